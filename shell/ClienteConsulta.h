#pragma once
// Everything the system keeps about a client on one read-only screen: search, main data,
// billing, contacts, sellers, e-mail notifications, credit history and a map of the address.

#include <QUrl>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class MaskEdit; class DBEdit; }

namespace cv::shell {

class TForm_ClienteConsultaCompleta : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ClienteConsultaCompleta(QWidget *parent = nullptr);

    enum PesquisaPor { PorCnpj = 0, PorFantasia = 1, PorRazaoSocial = 2 };

    data::ClientDataSet *ClientDataSet_Cliente;
    data::ClientDataSet *ClientDataSet_Contato;
    data::ClientDataSet *ClientDataSet_Coleta;
    data::ClientDataSet *ClientDataSet_Serasa;
    data::ClientDataSet *ClientDataSet_Filial;
    data::ClientDataSet *ClientDataSet_CliVen;
    data::ClientDataSet *ClientDataSet_ContatoSistema;

    QTabWidget *PageControl_Clientes;
    QComboBox *ComboBox_PesquisarPor;
    ui::MaskEdit *MaskEdit_Pesquisa;
    QComboBox *ComboBox_Filial;
    QTableView *DBGrid_Clientes;
    ui::DBEdit *DBEdit_Cnpj;
    ui::DBEdit *DBEdit_Filial;
    QPushButton *Button_FilialEmBranco;
    QTableView *DBGrid_Contatos, *DBGrid_Vendedores, *DBGrid_ContatoSistema, *DBGrid_Serasa;
    QPlainTextEdit *Memo_Historico;
    QLabel *Label_Mapa;
    QPushButton *Button_AbreMapa;

    void ComboBox_PesquisarPorChange();
    void MaskEdit_PesquisaExit();
    void DBEdit_CnpjExit();
    void Button_FilialEmBrancoClick();
    // The map service's address of the current client.
    QUrl EnderecoDoMapa() const;
    void AbreMapa();

    // How URLs reach the desktop's browser; tests put their own.
    static std::function<bool(const QUrl &)> &AbridorDeUrl();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void aoMudarDeCliente();
    void mostraLista(const QString &sql, const QList<QPair<QString, QVariant>> &params);
};

} // namespace cv::shell
