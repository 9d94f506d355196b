#pragma once
// TForm_ColetaCadastro, "Cadastro de Coletas": finds a branch's pickup orders, enters a new one
// with the day's defaults, its order data, driver, cubage and observation lines, saves it with the
// number the server gives and prints it. The order goes through DataSetProvider_Coleta and is
// saved by the pickup server's GravaColeta (one call, one transaction); searches, branches,
// companies and the form series through DataSetProvider_Geral, the sender through
// DataSetProvider_ClienteCol, all on the pickup server; the server's date and time from the
// license server, as are the branch's "COLETA" mail account (ContaDeEmailDeEnvio, no password) and
// the sending (EnviarEmailDeEnvio). Opened from the menu row Form_ColetaCadastro, whose right
// GravaColeta checks.

#include <QCborMap>
#include "pickups/PesquisaDeColetas.h"

#include <QWidget>
#include <functional>
#include <initializer_list>

#include "platform/data/Provider.h"

class QComboBox;
class QGridLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QVBoxLayout;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBComboBox; class DBDateEdit; class DBEdit; class DBLookupComboBox; class MaskEdit; }

namespace cv::pickups {

// The order dataset's road to the server: opens and fetches as the broker does; applying an order
// calls GravaColeta with the delta and the complement the register adds (rows of other tables
// that belong to the same save), so everything lands in one transaction or not at all.
class GravacaoDaColeta : public data::ProviderConnection {
public:
    explicit GravacaoDaColeta(remote::ConnectionBroker *coleta) : m_coleta(coleta) {}
    data::OpenResult open(const data::OpenRequest &request) override;
    data::OpenResult fetchMore(const QString &provider, qint64 cursor, int packetRecords) override;
    data::ApplyResult applyUpdates(const QString &provider, const data::Delta &delta, int maxErrors) override;
    // What goes with the order on this save; empty when nothing does.
    std::function<QCborMap()> complemento;

private:
    remote::ConnectionBroker *m_coleta;
};

class TForm_ColetaCadastro : public QWidget, public PesquisaDeColetas {
    Q_OBJECT
public:
    explicit TForm_ColetaCadastro(remote::ConnectionBroker *coleta = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                  QWidget *parent = nullptr);
    ~TForm_ColetaCadastro() override;

    data::ClientDataSet *ClientDataSet_Coleta = nullptr;
    data::ClientDataSet *ClientDataSet_Observacao = nullptr;   // nested SQLDataSet_Observacao
    data::ClientDataSet *ClientDataSet_Cubagem = nullptr;      // nested SQLDataSet_ColetaCubagem
    data::ClientDataSet *ClientDataSet_Remetente = nullptr;
    data::ClientDataSet *ClientDataSet_Pesquisa = nullptr;
    data::ClientDataSet *ClientDataSet_Formulario = nullptr;
    data::ClientDataSet *ClientDataSet_Filial = nullptr;
    data::ClientDataSet *ClientDataSet_Empresa = nullptr;

    QTabWidget *PageControl = nullptr;
    QWidget *TabSheet_Pesquisa = nullptr;
    QWidget *TabSheet_RemetenteDestinatario = nullptr;
    QWidget *TabSheet_Dados = nullptr;
    QWidget *TabSheet_Motorista = nullptr;
    QWidget *TabSheet_Cubagem = nullptr;

    QPushButton *ToolButton_Novo = nullptr;
    QPushButton *ToolButton_Confirmar = nullptr;
    QPushButton *ToolButton_Cancelar = nullptr;
    QPushButton *ToolButton_Deletar = nullptr;
    QPushButton *ToolButton_Anterior = nullptr;
    QPushButton *ToolButton_Proximo = nullptr;
    QPushButton *ToolButton_Email = nullptr;
    QPushButton *ToolButton_Configurar = nullptr;
    QPushButton *ToolButton_Imprimir = nullptr;
    QPushButton *ToolButton_Ajuda = nullptr;
    QPushButton *ToolButton_Fechar = nullptr;

    // search page
    QTableView *DBGrid_Pesquisa = nullptr;

    // sender and consignee page
    QVBoxLayout *Layout_RemetenteDestinatario = nullptr;
    data::ClientDataSet *ClientDataSet_RemetenteContato = nullptr;    // nested SQLDataSet_ClienteColContato
    data::ClientDataSet *ClientDataSet_RemetenteEndereco = nullptr;   // nested SQLDataSet_ClienteColEndereco
    data::ClientDataSet *ClientDataSet_Destinatario = nullptr;
    data::ClientDataSet *ClientDataSet_DestinatarioContato = nullptr; // nested SQLDataSet_Contato
    QComboBox *ComboBox_PesquisaRemetente = nullptr;
    ui::MaskEdit *MaskEdit_Remetente = nullptr;
    ui::DBEdit *DBEdit_CnpjRemetente = nullptr;
    ui::DBEdit *DBEdit_FantasiaRemetente = nullptr;
    ui::DBEdit *DBEdit_RazaoSocialRemetente = nullptr;
    ui::DBEdit *DBEdit_TelefoneRemetente = nullptr;
    ui::DBEdit *DBEdit_TipoDeEnderecoRemetente = nullptr;
    ui::DBEdit *DBEdit_EnderecoRemetente = nullptr;
    ui::DBEdit *DBEdit_NumeroRemetente = nullptr;
    ui::DBEdit *DBEdit_BairroRemetente = nullptr;
    ui::DBEdit *DBEdit_CidadeRemetente = nullptr;
    ui::DBEdit *DBEdit_UfRemetente = nullptr;
    ui::DBEdit *DBEdit_CepRemetente = nullptr;
    ui::DBEdit *DBEdit_Pessoa = nullptr;
    ui::DBEdit *DBEdit_ColetaComplemento = nullptr;
    QComboBox *ComboBox_Destino = nullptr;
    QWidget *Panel_Destinatario = nullptr;
    QWidget *Panel_Cidade = nullptr;
    QComboBox *ComboBox_PesquisaDestinatario = nullptr;
    ui::MaskEdit *MaskEdit_Destinatario = nullptr;
    ui::DBEdit *DBEdit_CnpjDestinatario = nullptr;
    ui::DBEdit *DBEdit_FantasiaDestinatario = nullptr;
    ui::DBEdit *DBEdit_RazaoSocialDestinatario = nullptr;
    ui::DBEdit *DBEdit_EnderecoDestinatario = nullptr;
    ui::DBEdit *DBEdit_CidadeDestinatario = nullptr;
    ui::DBEdit *DBEdit_UfDestinatario = nullptr;
    ui::DBEdit *DBEdit_FoneDestinatario = nullptr;
    ui::DBEdit *DBEdit_Cidade = nullptr;
    ui::DBEdit *DBEdit_Uf = nullptr;
    QPushButton *SpeedButton_Dados = nullptr;
    QLabel *StatusBar_Email = nullptr;

    // order-data page
    ui::DBEdit *DBEdit_RazaoSocial = nullptr;
    ui::DBEdit *DBEdit_FilialLancamento = nullptr;
    ui::DBEdit *DBEdit_Usuario = nullptr;
    ui::DBLookupComboBox *DBLookupComboBox_FilialOrigem = nullptr;
    ui::DBEdit *DBEdit_Coleta = nullptr;
    ui::DBEdit *DBEdit_PedidoDataHora = nullptr;
    ui::DBComboBox *DBComboBox_CifFob = nullptr;
    ui::DBEdit *DBEdit_ColetaAutomatica = nullptr;
    ui::DBEdit *DBEdit_Natureza = nullptr;
    ui::DBEdit *DBEdit_Especie = nullptr;
    ui::DBEdit *DBEdit_RetirarAte = nullptr;
    ui::DBEdit *DBEdit_Volumes = nullptr;
    ui::DBEdit *DBEdit_NotaFiscal = nullptr;
    ui::DBDateEdit *DBDateEdit_DataParaColeta = nullptr;
    ui::DBEdit *DBEdit_Peso = nullptr;
    QTableView *DBGrid_Observacao = nullptr;
    QLineEdit *Edit_Regua = nullptr;
    QComboBox *ComboBox_Email = nullptr;   // the recipient: the sender's "E-MAIL COLETA" contacts, or typed
    ui::DBComboBox *DBComboBox_CobrarTarifaDeColeta = nullptr;
    ui::DBEdit *DBEdit_TarifaDeColeta = nullptr;
    ui::DBEdit *DBEdit_RetirarDas = nullptr;
    ui::DBEdit *DBEdit_Almoco = nullptr;

    // driver page
    ui::DBEdit *DBEdit_Placa = nullptr;
    ui::DBEdit *DBEdit_SegundaPlaca = nullptr;
    ui::DBEdit *DBEdit_Motorista = nullptr;
    ui::DBEdit *DBEdit_RG = nullptr;
    ui::DBEdit *DBEdit_CNH = nullptr;
    ui::DBEdit *DBEdit_Telefone = nullptr;
    ui::DBEdit *DBEdit_TipoDeVeiculo = nullptr;

    // cubage page
    ui::DBEdit *DBEdit_RazaoSocialCubagem = nullptr;
    ui::DBEdit *DBEdit_VolumesCubagem = nullptr;
    QTableView *DBGrid_Cubagem = nullptr;
    ui::DBEdit *DBEdit_Altura = nullptr;
    ui::DBEdit *DBEdit_Largura = nullptr;
    ui::DBEdit *DBEdit_Comprimento = nullptr;
    ui::DBEdit *DBEdit_Quantidade = nullptr;
    ui::DBEdit *DBEdit_PesoCubado = nullptr;
    QPushButton *DBNavigator_Inserir = nullptr;
    QPushButton *DBNavigator_Gravar = nullptr;

    // The road GravaColeta takes; the sender entry puts its complement here.
    GravacaoDaColeta *gravacao() const { return m_gravacao.get(); }

    // The deferred step of the first show: false when the branch has no pickup form series (the
    // window then closes).
    bool Abertura();

    // Search page
    // Loads the search list's current order; false when there is none.
    bool CarregaColeta();
    void anterior();
    void proximo();
    // Shows the loaded order's sender, consignee and destination mode.
    void MostraPartesDaColeta();

    // Sender and consignee page
    void mascaraDaBusca(bool destinatario);
    void saiDoRemetente();
    void saiDoDestinatario();
    void escolheModoDoDestino(int modo);
    void AlteraRemetente();     // F2
    void AlteraDestinatario();  // F3
    // The sender's pickup telephone as it was when the sender was chosen (sent with the save).
    QString telefoneLembrado() const { return m_telefoneLembrado; }

    // The client dialogs (mode or field, text, contact type or title, ...): CadastraClienteDaColeta
    // and PesquisaClienteDaColeta unless a caller puts others.
    std::function<QString(const QString &, const QString &, const QString &, const QString &, const QString &)> cadastraParte;
    std::function<QString(const QString &, const QString &, const QString &, const QString &, const QString &)> pesquisaParte;

    // Toolbar
    void Novo();
    bool Confirmar();
    void Cancelar();
    void Deletar();
    bool Imprimir();
    QString topicoDeAjuda() const;

    // "Enviar Email": the order as the PDF of layout 0011, sent through the branch's "COLETA"
    // account by the server (the account's password stays there). True once the server took it.
    bool EnviarEmail();
    // The account's line at the foot of the sender page, read when the register opens.
    void LeContaDeEmail();
    // The recipient list for the shown sender, first entry chosen.
    void PreencheEmails();

    // Order-data and driver rules, as the user leaves each box
    void saiDaNatureza();
    void saiDaEspecie();
    void saiDoPeso();
    bool saiDaNotaFiscal();
    void dataParaColetaEscolhida(const QDate &data);
    void saiDaPlaca();

    // Cubage page
    void novaCubagem();
    void saiDaAltura();
    void saiDaLargura();
    bool saiDaQuantidade();
    bool excluiCubagem();
    // Observation grid
    void novaObservacao();
    bool excluiObservacao();
    void saiDasObservacoes();

    bool temColeta() const;
    bool somenteLeitura() const { return m_somenteLeitura; }


    bool teclaDaTela(QObject *alvo, QEvent *e);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostraPagina(QWidget *pagina);
    void abreColeta(const QString &sql, const QString &filial, const QString &controle);
    void preparaColeta();
    void aplicaSomenteLeitura();
    void montaPaginaDasPartes();
    bool abreParte(data::ClientDataSet *ds, const char *sql, const QString &nome, const QVariant &valor);
    bool buscaParte(bool destinatario);
    void copiaRemetente();
    void poeNaColeta(const char *campo, const QVariant &v);
    void editaColeta();
    void mostraModoDoDestino();
    bool gravaColeta();
    void somaCubagem();
    double quantidadesPostadas() const;
    QDate dataDoServidor();
    QDateTime dataHoraDoServidor();

    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<GravacaoDaColeta> m_gravacao;
    QString m_sqlDaColeta;
    QString m_filialDaColeta, m_controleDaColeta;
    QString m_telefoneLembrado;
    bool m_aberta = false;
    bool m_somenteLeitura = false;
    int m_paginaAnterior = 0;
    double m_quantidadeAntes = 0;
    QString m_observacaoAntes;
    bool m_temContaDeEmail = false;
    QString m_assuntoDoEmail;
};

// One order printed as every screen that edits it prints it: the layout of `codigo` (previewed
// with `visualizar`), then, only once it printed, the print recorded on the pickup server in one
// call — the first marks the order with the server's time it printed, a later one writes the
// reprint line. False when nothing printed or the record failed (the user was told).
bool ImprimeERegistraAColeta(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca, const QString &filial,
                             const QString &controle, const QString &codigo, bool visualizar, const QString &situacaoImpressao);

// The sender found goes into the order: its CNPJ and the address to collect at, its pickup address
// when it has one (true then) or else its main one; no sender empties them.
bool copiaEnderecoDoRemetente(data::ClientDataSet *coleta, const data::ClientDataSet *remetente, const data::ClientDataSet *enderecoDeColeta);

// Posts what is being typed in the order and its lines and sends the changes in one apply that
// no row may fail (a refused row reaches the reconcile dialog and nothing is stored). False when
// it was refused or failed (the user was told); `gravada` says whether anything was stored.
bool aplicaAColeta(data::ClientDataSet *coleta, std::initializer_list<data::ClientDataSet *> linhas, bool &gravada);

// Drops the current line of an order's detail: one still being typed only goes away; a stored one
// is removed and waits for the order's save (true then). A refusal of the removal propagates.
bool retiraLinhaDaColeta(data::ClientDataSet *linhas);

// A label and its box bound to `campo` of `ds`, in row `linha` and label/box column pair `coluna`.
ui::DBEdit *campoDoCadastro(QGridLayout *g, int linha, int coluna, const QString &rotulo, const char *nome, data::ClientDataSet *ds,
                            const char *campo, bool soLeitura = false);

// The neighbourhood sector whose postal-code range holds a pickup CEP; null when none does.
QVariant ChaveDoSetorDaColeta(remote::ConnectionBroker *coleta, const QString &cep);

// Start-up: the register in the screen registry.
void registraColetaCadastro();

} // namespace cv::pickups
