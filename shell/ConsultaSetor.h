#pragma once
// The sector look-up (Form_ConsultaSetor, "Consulta de Setores"): sectors by name, city or kind
// through DataSetProvider_Geral of ConnectionBroker_Operacional. Made on first use and kept for
// the program's life with its choice, text, rows and current row.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::shell {

class TForm_ConsultaSetor : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaSetor(remote::ConnectionBroker *operacional, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Setor;
    QComboBox *ComboBox_ConsultarPor;
    QLineEdit *Edit_Texto;
    QPushButton *Button_Pesquisar, *Button_OK, *Button_Cancelar;
    QTableView *DBGrid_Setor;

    void Button_PesquisarClick();
    // The current row as code (6), city code (6) and kind (3); empty without a row.
    QString escolhido() const;

    // The program's one dialog; `operacional` serves it when it is made (null: dmConexao's).
    static TForm_ConsultaSetor *instancia(remote::ConnectionBroker *operacional = nullptr);
};

// OK: the chosen sector as code (6) + city code (6) + kind (3), always 15 characters; any other
// close, or OK with no row found yet, the empty text.
QString SelecionaSetor(remote::ConnectionBroker *operacional = nullptr);

} // namespace cv::shell
