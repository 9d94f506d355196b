#pragma once
// "Inclusão do Vendedor e Comissão no Cliente": a client found by its register's search, then
// the sellers of its own branch linked to it with their rate and the nineteen switches of what
// they are paid on. The links travel through DataSetProvider_CliVenCadastro, whose write check
// on the server decides who may change them and refuses a link without a seller; the address
// number goes back through DataSetProvider_ClienteCadastro. Menu row Form_IndicarVendedor.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBLookupComboBox; }

namespace cv::sales {

inline constexpr auto MsgNenhumCliente = "Nenhum Cliente foi Encontrado com esta Pesquisa";
inline constexpr auto MsgSemVinculo = "Não há Vinculo com Vendedor para ser Deletados";
inline constexpr auto PerguntaExcluirVinculo = "Deseja Excluir o Vínculo do Vendedor com este Cliente?";

class TForm_IndicarVendedor : public QWidget {
    Q_OBJECT
public:
    explicit TForm_IndicarVendedor(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cliente, *ClientDataSet_CliVen, *ClientDataSet_Vendedor;
    QTabWidget *PageControl;
    QComboBox *ComboBox_TipoDePesquisa, *ComboBox_Filial;
    QLineEdit *Edit_Pesquisa;
    QCheckBox *CheckBox_Incremental;
    QPushButton *BitBtn_Ok;
    QTableView *DBGrid_Cliente, *DBGrid_Vendedor;
    ui::DBEdit *DBEdit_Numero, *DBEdit_Comissao;
    ui::DBLookupComboBox *DBLookupComboBox_Vendedor;
    QPushButton *BitBtn_Novo, *BitBtn_Gravar, *BitBtn_Cancelar, *BitBtn_Deletar;
    QPushButton *BitBtn_TodosSim, *BitBtn_TodosNao, *BitBtn_ConfigBasica;
    QPushButton *BitBtn_Anterior, *BitBtn_Proximo, *BitBtn_Ajuda, *BitBtn_Fechar;

    void TipoDePesquisaChange();
    // OK: false when nothing was searched or nothing found.
    bool Pesquisar();
    void NovoVinculo();
    void GravaVinculo();
    // "SIM" or "NAO" to every switch; empty: the basic scheme.
    void Esquema(const QString &valor);
    void Deletar();
    // The renumbering of the client codes, for "MASTER" alone (the server checks it again).
    void Ajuda();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void clienteMudou();
    void gravaNumero();
    void aplicaVinculos();
    remote::ConnectionBroker *m_comercial;
};

} // namespace cv::sales
