#pragma once
// Drivers and owners by name (PesquisaMotoristaProprietario), read through
// DataSetProvider_MotoristaProprietario on ConnectionBroker_Operacional.

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::registers {

class TForm_ConsultaMotoristaProprietario : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaMotoristaProprietario(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QString Tipo;
    data::ClientDataSet *ClientDataSet_MotoristaProprietario;
    ui::MaskEdit *Edit_Pesquisa;
    QTableView *DBGrid_MotoristaProprietario;
    QPushButton *BitBtn_Pesquisar;
    QPushButton *BitBtn_Ok;
    QPushButton *BitBtn_Cancelar;

    // "Pesquisar": an empty text closes the dialog as cancelled.
    void BitBtn_PesquisarClick();
};

} // namespace cv::registers
