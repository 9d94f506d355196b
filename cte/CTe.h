#pragma once
// TForm_CTe, "Envio de CT-e (Sefaz) - Versão 2.0 ": the bills of the session's branch that wait
// for sending, were rejected or belong to one batch, marked up to fifty for the next batch, and
// the batch maintenance of the grid's menu. Reads DataSetProvider_ImpCTe (ImpressaoCTe) and the
// generic provider of the operational server; the returns and the deletion are the server's
// RetornaCTeParaEnvio and DeletarLoteCTe. A certificate the server keeps (CertificadoNoServidor)
// is neither asked for nor opened here. Opened from the menu row Form_CTe.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace cv::data { class ClientDataSet; class DataSetModel; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

enum class ModoDeRetorno;

class TForm_CTe : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CTe(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_CTe() override;

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<fiscal::TfdCTeDataSet> zazCTeDataSet1;

    data::ClientDataSet *ClientDataSet_CTe = nullptr;
    data::ClientDataSet *ClientDataSet_CloneCTe = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    data::ClientDataSet *ClientDataSet_CTeRemoto = nullptr;
    data::DataSetModel *modeloDaGrade = nullptr;

    QComboBox *ComboBox_TipoDePesquisa = nullptr;
    QWidget *Panel_Lote = nullptr;
    QLineEdit *Edit_Lote = nullptr;
    QWidget *Panel_PeriodoDoLote = nullptr;
    QDateEdit *DateTimePicker_LoteInicial = nullptr;
    QDateEdit *DateTimePicker_LoteFinal = nullptr;
    QWidget *Panel_AguardandoEnvio = nullptr;
    QDateEdit *DateTimePicker_AguardandoInicial = nullptr;
    QDateEdit *DateTimePicker_AguardandoFinal = nullptr;
    QWidget *Panel_Rejeitados = nullptr;
    QDateEdit *DateTimePicker_RejeitadoInicial = nullptr;
    QDateEdit *DateTimePicker_RejeitadoFinal = nullptr;
    QPushButton *Button_Pesquisar = nullptr;

    QTabWidget *PageControl_CTe = nullptr;
    QTableView *DBGrid_CTe = nullptr;
    QLabel *Label_Selecionados = nullptr;
    QLabel *Label_Encontrados = nullptr;
    QLabel *Label_Versao = nullptr;
    QLabel *Label_Ambiente = nullptr;
    QLabel *Label_Certificado = nullptr;
    QTabWidget *TabSet_Xml = nullptr;
    QPlainTextEdit *mmoLog = nullptr;
    QPlainTextEdit *mFmtOutput = nullptr;
    QPlainTextEdit *mOutput = nullptr;
    QPlainTextEdit *DBMemo_XMLCTe = nullptr;
    QPlainTextEdit *RzMemo_Erros = nullptr;
    QLabel *RzPanel_Erros = nullptr;
    QPlainTextEdit *mStatus = nullptr;
    QPlainTextEdit *Memo_LoteFalhaNoSchema = nullptr;   // the last batch XML, for the schema viewer

    QToolBar *ToolBar_CTe = nullptr;
    QAction *Action_Enviar = nullptr;
    QAction *Action_ObterResultado = nullptr;
    QAction *Action_SelecionarTudo = nullptr;
    QAction *Action_TirarSelecao = nullptr;
    QAction *Action_Dacte = nullptr;
    QAction *Action_CheckList = nullptr;
    QAction *Action_FalhaNoSchema = nullptr;
    QAction *Action_ObterXmlLocal = nullptr;
    QAction *Action_Fechar = nullptr;

    QMenu *PopupMenu_CTe = nullptr;
    QAction *MenuItem_RetornarRegistro = nullptr;
    QAction *MenuItem_ObterXmlDoCTe = nullptr;
    QAction *MenuItem_RetornarTodos = nullptr;
    QAction *MenuItem_RetornarMaster = nullptr;
    QAction *MenuItem_DeletarLote = nullptr;

    // What the screen holds while open.
    QString pastaDeAverbacao;
    QDate dataDoServidor;
    // The expiry of the certificate the server keeps for the branch (invalid when it keeps none):
    // such a certificate is neither asked for nor opened on this workstation.
    QDateTime validadeNoServidor;
    QString loteEmMaos, reciboEmMaos;
    int marcadas = 0;

    // The status line: with `limpa` emptied first; with `anexa` the text goes on the last line.
    void escreveStatus(const QString &texto, bool limpa, bool anexa);
    // The answer display: the XML as it came and its formatted form.
    void mostraRetorno(const QString &xml);

    void Pesquisar();
    void clicaNaGrade(int coluna);
    void SelecionarTudo();
    void TirarSelecao();
    void VisualizarDacte();
    void CheckList();
    void RetornarRegistro();
    void RetornarTodos();
    void RetornarMaster();
    void DeletarLote();
    // Builds the marked bills into the layout dataset, numbering the new ones on the server, and
    // appends them to the batch list; the batch XML also goes alone into Memo_LoteFalhaNoSchema.
    // A failure is thrown (nothing is to be signed or sent then).
    QString MontaLoteCTe(const QString &lote);
    // The sending, the return processing and the three queries (cte/CTeEnvio.cpp).
    void EnviarCTe();
    void CapturarValor();
    // SEFAZ asked for the batch's answer by its receipt, the answer taken into the list; false
    // (the failure shown, the wait window closed) when the query failed.
    bool consultaRecibo(const QString &recibo, const QString &lote);
    void ObterResultadoDoLote();
    void ObterXmlDesteCTe();
    void ObterXmlLocal();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void abertura();
    void trocaTipoDePesquisa(int indice);
    void saiDoLote();
    void linhaMudou();
    void atualizaContador();
    bool retornaNoServidor(ModoDeRetorno modo);
    remote::ConnectionBroker *m_operacional;
    bool m_aberta = false;
};

// Start-up: the batch screen in the screen registry.
void registraTelaCTe();

} // namespace cv::cte
