#pragma once
// TForm_EdiExportar, "Exportação de Movimento ": the EDI files the carrier sends its EDI clients,
// one page per kind of file over one client list (OCORRENCIACLIENTE with the client's name, on the
// EDI server's generic provider). The OCOREN and CONEMB 3.0A/3.1/4.0 pages write their files here
// (edi/export/Ocoren.h, edi/export/Conemb.h), and the batch writes every client's OCOREN 3.0A or
// CONEMB 3.0A into its folder; the other pages are laid out for the writers that hang on them
// later. A file is written whole under a temporary name, then ConfirmaArquivoEdi stores its number
// and flags its rows (or marks its bills sent) in one transaction; a refusal removes the file.
#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

#include "platform/data/Provider.h"

class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QRadioButton;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::edi::exporta { struct OcorrenciaEdi; struct ConhecimentoConemb; struct ConhecimentoConemb40; struct ContextoOcoren; struct ContextoConemb; struct ClienteEdi; struct ArquivoEdi; struct DuplicataDoccob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::edi {

// Every row of a query on the generic provider of `broker`, its parameters by name.
data::DataPacket linhasDaConsulta(remote::ConnectionBroker *broker, const QString &sql,
                                  const QList<std::pair<const char *, QVariant>> &params);
data::DataPacket linhasDaConsultaPorParametros(remote::ConnectionBroker *broker, const QString &sql, const data::Params &params);
// The rows of an OCOREN selection (exporta::selecaoOcoren) as the writers take them.
QList<exporta::OcorrenciaEdi> ocorrenciasDaSelecao(const data::DataPacket &selecao);
// The bills of a CONEMB selection as the writers take them (their invoices not yet read).
QList<exporta::ConhecimentoConemb> conhecimentosDaSelecao(const data::DataPacket &selecao);

// A batch client's folder from its register's `Diretorio`: trimmed, a separator added, placed in
// the installation folder as the system places its paths. Refused (empty, `recusa` says why): an
// empty value, a relative path, "..", a control character or a place outside the installation.
QString pastaDoLote(const QString &diretorio, QString *recusa);

// Each bill's invoices in the order read (and its CT-e key and protocol when `comChave`), read for
// runs of consecutive bills of a branch rather than one bill at a time; `passo` hears the bills done.
void leNotasDosConhecimentos(remote::ConnectionBroker *broker, QList<exporta::ConhecimentoConemb> &conhecimentos, bool comChave,
                             const std::function<void(int)> &passo = {});

// What CONEMB 4.0 reads of each bill besides its invoices (read already): its tax-substitution
// observation, its invoices' loading lists from its sender's NOTFIS files and its consignee (each
// consignee read once per run).
QList<exporta::ConhecimentoConemb40> leConhecimentosDoConemb40(remote::ConnectionBroker *broker,
                                                               const QList<exporta::ConhecimentoConemb> &conhecimentos,
                                                               const std::function<void(int)> &passo = {});

// The located instalments of a collection file with their collecting accounts, bills (and, under
// the special regime, each grouping bill's former bills) and shipper invoices: each account and
// each invoice's bills read once per run, an invoice's shipper invoices in one reading.
// `duplicatas` hears the instalments done, `conhecimentos` the bills of the current one (done, of).
struct PassosDaCobranca {
    std::function<void(int)> duplicatas;
    std::function<void(int, int)> conhecimentos;
};
QList<exporta::DuplicataDoccob> leDuplicatasDaCobranca(remote::ConnectionBroker *broker, QList<exporta::DuplicataDoccob> duplicatas,
                                                       bool regimeEspecial, const PassosDaCobranca &passos = {});

class TForm_EdiExportar : public QWidget {
    Q_OBJECT
public:
    // `edi`: a test's broker; otherwise the data module's EDI connection, connected on opening.
    explicit TForm_EdiExportar(remote::ConnectionBroker *edi = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl = nullptr;
    data::ClientDataSet *ClientDataSet_Cliente = nullptr;
    QCheckBox *CheckBox_ReenviarDocumentos = nullptr, *CheckBox_OcoremPorFatura = nullptr;
    QWidget *Panel_OcoFat = nullptr;
    QLineEdit *Edit_EmpOcoFat = nullptr, *Edit_SerieOcoFat = nullptr, *Edit_FaturaInicioOcoFat = nullptr, *Edit_FaturaFimOcoFat = nullptr;
    QLineEdit *Edit_Filial = nullptr, *Edit_Serie = nullptr, *Edit_Empresa31 = nullptr, *Edit_Serie31 = nullptr,
              *Edit_Emrpresa40 = nullptr, *Edit_Serie40 = nullptr;
    QLineEdit *Edit_NomeArqOco = nullptr, *Edit_NomeArqOco31 = nullptr, *Edit_Diretorio = nullptr;
    QPushButton *BitBtn_ExecOco = nullptr, *BitBtn_ExecOco31 = nullptr, *Button_ExecutarTodos = nullptr;
    QProgressBar *ProgressBar_Oco = nullptr, *ProgressBar_Oco31 = nullptr;
    // "Conemb 3.0A"
    QRadioButton *RadioButton_Periodo30 = nullptr, *RadioButton_Fatura30 = nullptr, *RadioButton_Remetente = nullptr,
                 *RadioButton_Destinatario = nullptr;
    QDateEdit *DateEdit_Inicial30 = nullptr, *DateEdit_Final30 = nullptr;
    QWidget *Panel_Periodo30 = nullptr, *Panel_Fatura30 = nullptr;
    QLineEdit *Edit_FaturaInicia = nullptr, *Edit_FaturaFim = nullptr, *Edit_Conemb = nullptr;
    QComboBox *ComboBox_CIFFOB = nullptr;
    QPushButton *BitBtn_Conemb = nullptr;
    QProgressBar *ProgressBar_Conemb = nullptr, *ProgressBar_Lote = nullptr;
    // "Conemb 3.1"
    QRadioButton *RadioButton_Periodo31 = nullptr, *RadioButton_Fatura31 = nullptr, *RadioButton_VersaoRevisada = nullptr,
                 *RadioButton_VersaoNaoRevisada = nullptr;
    QDateEdit *DateEdit_DataIni31 = nullptr, *DateEdit_DataFim31 = nullptr;
    QWidget *Panel_Periodo31 = nullptr, *Panel_Fatura31 = nullptr;
    QLineEdit *Edit_FaturaInicio31 = nullptr, *Edit_FaturaFim31 = nullptr, *Edit_NomeArqCon31 = nullptr;
    QPushButton *BitBtn_Conemb31 = nullptr;
    QProgressBar *ProgressBar_Con31 = nullptr;
    // "Conemb 4.0"
    QRadioButton *RadioButton_Periodo40 = nullptr, *RadioButton_Fatura40 = nullptr;
    QDateEdit *DateEdit_IniConemb40 = nullptr, *DateEdit_FimConemb40 = nullptr;
    QWidget *Panel_Periodo40 = nullptr, *Panel_Fatura40 = nullptr;
    QLineEdit *Edit_FaturaInicial40 = nullptr, *Edit_FaturaFinal40 = nullptr, *Edit_Conemb40 = nullptr;
    QPushButton *BitBtn_Conemb40 = nullptr;
    QProgressBar *ProgressBar_Conemb40 = nullptr;
    // "Doccob 3.0A": the invoice list as last located
    QLineEdit *Edit_FaturaInicial = nullptr, *Edit_FaturaFinal = nullptr, *Edit_DocCob = nullptr;
    QPushButton *BitBtn_LocalizarFatura = nullptr, *BitBtn_DocCob = nullptr;
    QTableWidget *DBGrid_Fatura = nullptr;
    QProgressBar *ProgressBar_DocCob = nullptr;
    // "Concob 1.0", "Doccob Reg. Especial", "Concob Reg. Especial": the same list, their own edits
    QLineEdit *Edit_Ini = nullptr, *Edit_Fim = nullptr, *Edit_Concob = nullptr;
    QPushButton *BitBtn_LocalizaConcob10 = nullptr, *BitBtn_ConCob = nullptr;
    QTableWidget *DBGrid_Concob = nullptr;
    QProgressBar *ProgressBar_Concob = nullptr, *ProgressBar_ConcobConhecimentos = nullptr;
    QLineEdit *Edit_FatInicial = nullptr, *Edit_FatFinal = nullptr, *Edit_DocCobRegEsp = nullptr;
    QPushButton *BitBtn_LocalizaRegEsp = nullptr, *BitBtn_DocCobRegEspecial = nullptr;
    QTableWidget *DBGrid_FaturaRegEsp = nullptr;
    QProgressBar *ProgressBar_DocCobRegEsp = nullptr;
    QLineEdit *Edit_ConcobIni = nullptr, *Edit_ConcobFim = nullptr, *Edit_ConCobRegEsp = nullptr;
    QPushButton *BitBtn_ConcobEsp = nullptr, *BitBtn_ConCobRegEsp = nullptr;
    QTableWidget *DBGrid_ConcobEsp = nullptr;
    QProgressBar *ProgressBar_ConCobRegEsp = nullptr, *ProgressBar_ConCobRegEspConhecimentos = nullptr;
    // "Manemb" (one installation's page)
    QLineEdit *Edit_Manifesto = nullptr, *Edit_ArqManifesto = nullptr;
    QPushButton *BitBtn_Manemb = nullptr;
    QProgressBar *ProgressBar_Manifesto = nullptr;

    // "Executar" of the OCOREN pages.
    void ExecutaOcoren(bool versao31);
    // "Executar Todos Clientes": the page chosen now, for every client of the list in order.
    void ExecutaTodosClientes();
    // "Executar" of "Conemb 3.1" and "Conemb 3.0A".
    void ExecutaConemb31();
    void ExecutaConemb30();
    // "Executar" of "Conemb 4.0".
    void ExecutaConemb40();
    // The four pages that write a client's invoices from the one list located on any of them.
    enum class Cobranca { Doccob30, Concob10, DoccobRegimeEspecial, ConcobRegimeEspecial };
    // "Localizar" and "Executar" of "Doccob 3.0A".
    void LocalizaFaturas() { LocalizaFaturas(Cobranca::Doccob30); }
    void ExecutaDoccob30() { ExecutaCobranca(Cobranca::Doccob30); }
    // "Localizar" and "Executar" of any of the four.
    void LocalizaFaturas(Cobranca pagina);
    void ExecutaCobranca(Cobranca pagina);
    // "Executar" of "Manemb": the session branch's manifest typed, for the current client.
    void ExecutaManemb();

    // What one writer did for the current client, as the clerk is told.
    struct Resultado {
        enum Estado { Gravado, SemMovimento, Recusado, Cancelado } estado = Cancelado;
        QString mensagem;
    };
    // The writers for the current client; `destino` empty: the clerk chooses the file.
    Resultado exportaOcoren(bool versao31, const QString &destino = {});
    Resultado exportaConemb30(const QString &destino = {});
    Resultado exportaDoccob30(const QString &destino = {}) { return exportaCobranca(Cobranca::Doccob30, destino); }
    Resultado exportaCobranca(Cobranca pagina, const QString &destino = {});
    // Shows the client list's current row on every page.
    void MostraCliente();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *pagina(const char *nome, const QString &titulo);
    // The current client's row with its counters as stored now, and the file's context.
    exporta::ClienteEdi clienteAtual();
    void leContexto(exporta::ContextoOcoren &ctx);
    // Each bill's invoices (and its CT-e key when a variant needs it), the wait window following them.
    void leNotasDosConhecimentos(QList<exporta::ConhecimentoConemb> &conhecimentos, bool comChave, QProgressBar *barra);
    void mostra(const Resultado &r);
    // "Executar" of a CONEMB page that selects the client's bills as sender (3.1 and 4.0): the
    // selection, the file made whole by `escreve` (which reads what its version needs) with its
    // proposed name, the save dialog, the server's confirmation and the page's message.
    struct PaginaDoConemb {
        QRadioButton *porFatura;
        QDateEdit *inicial, *final;
        QList<QLineEdit *> fatura;   // company, series, first and last invoice
        QLineEdit *arquivo;
        QPushButton *executar;
        QProgressBar *barra;
        const char *titulo;
    };
    using EscritaDoConemb = std::function<std::pair<exporta::ArquivoEdi, QString>(
        const exporta::ContextoConemb &, const exporta::ClienteEdi &, QList<exporta::ConhecimentoConemb>)>;
    void executaConembDoRemetente(const PaginaDoConemb &p, const std::function<void(exporta::ContextoConemb &)> &versao,
                                  const EscritaDoConemb &escreve);
    // The bills of a CONEMB 3.1 or 4.0 selection (the two read alike): ZANQUESA's CIF bills of the
    // period, else the client's by period or by the invoice range of the page's edits.
    data::DataPacket selecaoConembDoRemetente(const exporta::ClienteEdi &cliente, bool porFatura, const QDate &inicial, const QDate &final,
                                              const QList<QLineEdit *> &fatura);
    // The file written whole under `caminho`, then confirmed by the server; why not, when either
    // failed (the file then removed).
    QString gravaEConfirma(const QString &tipo, const QString &caminho, const exporta::ArquivoEdi &conteudo, const QString &cliente,
                        const QString &numero, bool reenvio, QProgressBar *barra);
    struct PaginaDeCobranca {
        QLineEdit *inicial, *final, *arquivo;
        QPushButton *executar;
        QTableWidget *grade;
        QProgressBar *barra, *barraDosConhecimentos;   // the second: the bills of the instalment
        const char *naoEncontrada, *tipo, *gerado;
    };
    PaginaDeCobranca paginaDeCobranca(Cobranca pagina) const;
    remote::ConnectionBroker *m_edi = nullptr;
    std::shared_ptr<QList<exporta::DuplicataDoccob>> m_faturas;   // one per instalment, as located
    QList<QLineEdit *> m_camposDoCliente;   // per page: Cnpj, Razão Social, the two mailboxes
};

}  // namespace cv::edi
