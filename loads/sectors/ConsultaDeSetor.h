#pragma once
// "Consulta de Setores" (menu Form_ConsultaDeSetor): sectors of the session's branch or of none
// by code or name through DataSetProvider_Setor of ConnectionBroker_Operacional, with the groups
// they belong to and the clients fixed to them (DataSetProvider_Geral).

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::loads::sectors {

class TForm_ConsultaDeSetor : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConsultaDeSetor(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Setor, *ClientDataSet_Grupo, *ClientDataSet_Cliente;
    QComboBox *ComboBox_ConsultaPor;
    QLineEdit *Edit_Texto;
    QPushButton *Button_OK;
    QTableView *DBGrid_Setor, *DBGrid_Grupo, *DBGrid_Cliente;

    void Button_OKClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraDoSetor();
};

} // namespace cv::loads::sectors
