#pragma once
// The common screen of the ten screens that find one bill of lading by its printed number, a
// shipper's invoice, the control number, the sender or the recipient, and show it as the picture
// of its printed form. A screen declares its groups, titles and differences in a
// ConfiguracaoPorNumero; the operation screens add their inputs to Panel_Baixa and define
// LiberaOperacao. Reads DataSetProvider_CtrcVantorel (set by ConsultaCtrcVantorel) and the
// generic provider of the general data server; the menu right of each screen opens it.
//
// An operation screen is a configuration, its inputs and its gate, as TForm_BaixaCtrcVantorel:
//   ConfiguracaoPorNumero c = ConfiguracaoPorNumero::operacao(
//       "TForm_EstornoCtrcVantorel", caption, {title of group 0, 1, 2}, operation panel's title);
//   class TForm_EstornoCtrcVantorel : public TForm_CtrcPorNumero {
//       // constructor: add inputs to layoutDaOperacao(), connect RzBitBtn_Baixar
//       void LiberaOperacao() override;   // hide Panel_Baixa; show it when the bill allows it
//   };

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

// The groups of the navigation bar, by their index (F3 is group 0).
enum GrupoPorNumero {
    GrupoConhecimento = 0,
    GrupoNotaFiscal = 1,
    GrupoControle = 2,
    GrupoRemetente = 3,
    GrupoDestinatario = 4,
    GrupoImpressao = 5,
    GrupoEmail = 6,
    GrupoOutrasConsultas = 7,
};

struct GrupoDeNavegacao {
    int indice;
    QString legenda;   // "F3-Conhecimento"
    QString titulo;    // the window title while the group is active; empty: unchanged
    bool semPainel = false;   // a group that only hides the others' search panels
};

struct ConfiguracaoPorNumero {
    QString classe;                  // "TForm_ConsultaCtrcVantorel"
    QString legenda;                 // the window caption
    bool telaDeConsulta = false;     // the query screen: no operation panel, the query's own lines
    QList<GrupoDeNavegacao> grupos;
    bool listaDoGrupoZeroSegue = false;   // several bills by number still go on to the gate
    bool mostraAgendamento = false;       // the scheduled delivery in the observations
    bool seloFiscal = true;               // the installation's fiscal seal line
    QString tituloDaOperacao;             // Panel_Baixa's title bar
    QString legendaDoBotao = QStringLiteral("Baixar");
    QString dicaDoBotao;

    // An operation screen: groups 0 to 2 with their three titles (empty: the caption stays).
    static ConfiguracaoPorNumero operacao(const QString &classe, const QString &legenda, const QStringList &titulos,
                                          const QString &tituloDaOperacao);
};

class TForm_CtrcPorNumero : public QWidget {
    Q_OBJECT
public:
    TForm_CtrcPorNumero(ConfiguracaoPorNumero configuracao, remote::ConnectionBroker *licenca = nullptr,
                        remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_CtrcPorNumero() override;

    const ConfiguracaoPorNumero &configuracao() const { return m_config; }

    data::ClientDataSet *ClientDataSet_Ctrc = nullptr;
    data::ClientDataSet *ClientDataSet_Nota = nullptr;
    data::ClientDataSet *ClientDataSet_Logo = nullptr;
    data::ClientDataSet *ClientDataSet_EmissaoAlterada = nullptr;
    data::ClientDataSet *ClientDataSet_DadosAdicionais = nullptr;
    data::ClientDataSet *ClientDataSet_DadosAdicionaisNota = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;

    QFrame *dxNavBar_CtrcVantorel = nullptr;
    QList<QPushButton *> botoesDosGrupos;     // "dxNavBarGroup_<index>"

    QWidget *Panel_PesquisaConhecimento = nullptr;
    QLineEdit *Edit_Conhecimento = nullptr;
    QWidget *Panel_PesquisaNotaFiscal = nullptr;
    QLineEdit *Edit_NotaFiscal = nullptr;
    QCheckBox *CheckBox_OitoDigitos = nullptr;
    QWidget *Panel_MaisDeUmaNota = nullptr;
    QTableView *DBGrid_Nota = nullptr;
    QWidget *Panel_PesquisaControle = nullptr;
    QLineEdit *Edit_Controle = nullptr;
    QWidget *Panel_PesquisaRemetente = nullptr;
    QLineEdit *Edit_Remetente = nullptr;
    QDateEdit *DateTimePicker_RemetenteInicial = nullptr;
    QDateEdit *DateTimePicker_RemetenteFinal = nullptr;
    QCheckBox *CheckBox_EspecialRemetente = nullptr;
    QWidget *Panel_PesquisaDestinatario = nullptr;
    QLineEdit *Edit_Destinatario = nullptr;
    QDateEdit *DateTimePicker_DestinatarioInicial = nullptr;
    QDateEdit *DateTimePicker_DestinatarioFinal = nullptr;
    QCheckBox *CheckBox_EspecialDestinatario = nullptr;

    QWidget *Panel_MaisDeUmCtrc = nullptr;
    QWidget *Panel_MaisDeUmControle = nullptr;
    QWidget *Panel_MaisDeUmRemetente = nullptr;
    QWidget *Panel_MaisDeUmDestinatario = nullptr;

    // the picture
    QFrame *Panel_Imagem = nullptr;
    QLabel *Image_Logo = nullptr;
    QLabel *Label_Empresa = nullptr;
    QLabel *Label_Sigla = nullptr;
    QLabel *Label_Conhecimento = nullptr;
    QLabel *Label_Transporte = nullptr;
    QLabel *Label_Dia = nullptr;
    QLabel *Label_Mes = nullptr;
    QLabel *Label_Ano = nullptr;
    QLabel *Label_X = nullptr;
    QLabel *Label_FilialDestino = nullptr;
    QLabel *RzPanel_Cancelado = nullptr;
    QPlainTextEdit *Memo_CtrcNf = nullptr;
    QPlainTextEdit *Memo_CtrcObs = nullptr;

    // the operation panel
    QFrame *Panel_Baixa = nullptr;
    QLabel *Label_TituloDaBaixa = nullptr;
    QToolButton *SpeedButton_FechaBaixa = nullptr;
    QPushButton *RzBitBtn_Baixar = nullptr;

    int grupoAtivo() const { return m_grupo; }
    // The group before the last group click or key, shared by the instances of one screen class.
    static int &GrupoAnterior(const QString &classe);
    // The groups 5 to 7 the bill shown allows (the query screen's views, print and e-mail).
    const QList<int> &gruposLiberados() const { return m_gruposLiberados; }

    // Virtual: the query screen runs its print and detail groups (5 to 7) its own way.
    virtual void AtivaGrupo(int indice);
    void PesquisaConhecimento();
    void MostraConhecimento();
    void FocaPesquisa();
    void PreparaImagem();
    void RestauraImagem();

    // The inputs of each group: normalise, check and search.
    void pesquisaPorNumero();
    void pesquisaPorNota();
    void pesquisaPorControle();
    void pesquisaPorRemetente();
    void pesquisaPorDestinatario();

    bool teclaDaTela(QObject *alvo, QEvent *e);

protected:
    // The per-screen gate of the operation; the base only hides the panel.
    virtual void LiberaOperacao();
    // The query screen's hook after each display.
    virtual void RecarregaOutrasConsultas() {}
    // Ctrl+D; nothing in the base.
    virtual void ExcluiConhecimento() {}
    // Value 2 of the "CTRC" search (an origin branch); empty: every origin.
    virtual QString filtroDeOrigem() const { return {}; }
    // Before each search, once the bill set is closed (an empty result runs no gate).
    virtual void AntesDaPesquisa() {}
    // Where the operation screens put their inputs.
    QVBoxLayout *layoutDaOperacao() const { return m_layoutDaOperacao; }
    remote::ConnectionBroker *brokerLicenca() const { return m_licenca; }
    remote::ConnectionBroker *brokerOperacional() const { return m_operacional; }
    QWidget *painelDaPesquisa() const;   // the left column, for the screens' own controls
    QVBoxLayout *layoutDaPesquisa() const { return m_layoutDaPesquisa; }
    QString valorDoCtrc(const char *campo) const;
    // A dataset of the screen on a named provider, every row in one packet.
    data::ClientDataSet *conjuntoDaTela(const char *nome, remote::ConnectionBroker *broker, const char *provider);
    // The labels over a view of the bill shown: acronym, company, number box, the delivered
    // label (shown only for a delivered bill) and the freight type.
    void mostraCabecalhoDoCtrc(QLabel *sigla, QLabel *empresa, QLabel *numero, QLabel *entregue, QLabel *cifFob) const;

private:
    void montaNavegacao();
    void montaImagem();
    void montaBaixa();
    void abreLogo();
    void limpaImagem();
    void mostraNotas();
    void mostraObservacoes();
    void mostraListas(int linhas);
    QLineEdit *campoDoGrupo(int indice) const;

    ConfiguracaoPorNumero m_config;
    remote::ConnectionBroker *m_licenca;
    remote::ConnectionBroker *m_operacional;
    int m_grupo = -1;
    QList<int> m_gruposLiberados;
    bool m_abrindo = false;
    bool m_abrindoNotas = false;
    QList<QWidget *> m_paineisDePesquisa;   // by group index; null for a group without one
    QList<QLabel *> m_camposDaImagem;
    QWidget *m_colunaDaPesquisa = nullptr;
    QVBoxLayout *m_layoutDaPesquisa = nullptr;
    QVBoxLayout *m_layoutDaOperacao = nullptr;
    QWidget *m_caixasCifFob = nullptr;
};

} // namespace cv::billoflading
