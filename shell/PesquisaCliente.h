#pragma once
// The small client look-up by company name.

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class MaskEdit; }

namespace cv::shell {

class TForm_PesquisaCliente : public QDialog {
    Q_OBJECT
public:
    explicit TForm_PesquisaCliente(QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cliente;
    ui::MaskEdit *MaskEdit_Cliente;
    QCheckBox *CheckBox_Incremental;
    QTableView *DBGrid_Cliente;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;

    void MaskEdit_ClienteExit();

    // OK fills both with the current client; anything else empties both.
    static void SelecionaCliente(QString &RazaoSocial, QString &Cnpj);
};

} // namespace cv::shell
