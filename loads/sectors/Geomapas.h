#pragma once
// "Consulta Cadastro Geomapas" (menu Form_Geomapas): streets of the Geomapas file by postal
// code or name, read through DataSetProvider_Geral of ConnectionBroker_Operacional; nothing is
// sent back.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::loads::sectors {

class TForm_Geomapas : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Geomapas(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Logra;
    QComboBox *ComboBox_ConsultarPor;
    QLineEdit *Edit_Texto;
    QPushButton *Button_Pesquisar;
    QTableView *DBGrid_Logra;

    void Button_PesquisarClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace cv::loads::sectors
