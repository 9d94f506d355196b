#pragma once
// "Envio de MDF-e (Sefaz)": turns a manifest of series "MDFe" into an authorised MDF-e (build,
// sign, send, receipt, capture), cancels it, queries a key, sends a closing event, imports an
// authorised XML and recovers one left in the local folder. The trip packet comes through
// DataSetProvider_Viagem of ConnectionBroker_Licenca (manifests with their CT-e and the
// observation lines nested); the other reads through DataSetProvider_Geral; the answers are
// stored only by the server methods AtualizaRetornoXMLMDFe, CancelarMDFe,
// RegistraEncerramentoMDFe and ImportaXmlMDFe; for a branch whose certificate the server keeps
// (CertificadoNoServidor), the server signs, sends, cancels and closes (EnviaMDFeNoServidor,
// CancelaMDFeNoServidor, EncerraMDFeNoServidor). Opened from the menu row whose Form is
// "Form_EnvioDeMDFe".

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; class Arg; }
namespace cv::fiscal::mdfe { class TfdMDFe; }

namespace cv::manifests::mdfe {

class TForm_EnvioDeMDFe : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_EnvioDeMDFe(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                               QWidget *parent = nullptr);
    ~TForm_EnvioDeMDFe() override;

    data::ClientDataSet *ClientDataSet_Viagem, *ClientDataSet_ViagemManifesto, *ClientDataSet_ViagemManifestoCTe,
        *ClientDataSet_ViagemOBS, *ClientDataSet_Geral;

    QToolBar *dxBarManager;
    QAction *dxBarButton_Enviar, *dxBarButton_ObeterREsultadoDoMDFe, *dxBarButton_Cancelar, *dxBarButton_EncerrarViagem,
        *dxBarButton_Ajuda, *dxBarButton_ImportarMDFe, *dxBarButton_ObterXMLLocal, *dxBarButton_Fechar;
    QComboBox *ComboBox_TipoDePesquisa;
    QWidget *Panel_Periodo, *Panel_Numero;
    QDateEdit *DateTimePicker_InicioEnvio, *DateTimePicker_FimEnvio;
    QLineEdit *Edit_CTe;
    QPushButton *BitBtn_Pesquisar, *btnCapturaValor;
    QTableView *DBGrid_Viagem, *DBGrid_Manifesto, *DBGrid_CTe;
    QTabWidget *PageControl_Envio;
    QPlainTextEdit *mFmtOutput, *Memo_Xml;
    QLineEdit *edtId, *edtRecibo, *edtProtocolo;
    QLabel *Label_Versao, *Label_Ambiente, *Label_VencimentoCertificado;

    QDate DataDoServidor;                 // read once at opening
    QDateTime ValidadeDoCertificado;      // invalid when it could not be read

    // The handlers, as the buttons call them.
    void TipoDePesquisaChange();
    bool SaidaDoNumero();   // false: the text was refused and the focus stays
    void Pesquisar();
    void ManifestoSelecionado();
    void Enviar();
    void ObterResultado();
    void CapturaValor();
    void Cancelar();
    void Encerrar();
    void Ajuda();
    void ImportarMDFe();
    void ObterXMLLocal();

    // The MDF-e component of the screen, set up from the session at opening.
    fiscal::mdfe::TfdMDFe &componente() { return *m_mdfe; }

    // Parts of other screens and of the desktop, replaceable by tests.
    // an input box: caption, prompt, the text it opens with; nullopt when cancelled
    std::function<std::optional<QString>(const QString &titulo, const QString &rotulo, const QString &inicial)> pedeTexto;
    std::function<QString()> escolheArquivo;   // empty: cancelled
    std::function<std::pair<QString, QString>()> solicitaUfCidade;
    std::function<void(const QString &xml)> visualizaDamdfe;

private:
    QString texto(const data::ClientDataSet *ds, const char *campo) const;
    QString montaLote();
    bool corrigeAsPartes();
    bool defineDestino();
    int quantidadeDeCTe();
    void mostraXml(const QString &xml);
    // Stores an answer through the server and, when it took it, in the manifest row.
    bool gravaRetorno(const QString &status, const QString &chave, const QString &recibo, const QString &protocolo,
                      const QString &xml);
    void poeNoManifesto(const QStringList &campos, const QStringList &valores);
    // The server's road: its answer shown, the row read back as the server stored it, and the
    // DAMDFE shown once authorised.
    void depoisDoServidor(const QString &retorno);
    // The manifest of the row (branch, trip, series, number) and one more argument.
    QList<remote::Arg> manifestoDaLinha(const QString &argumento);
    QDateTime dataHoraDoServidor();
    void habilita(bool enviar, bool resultado, bool cancelar);

    remote::ConnectionBroker *m_operacional;
    remote::ConnectionBroker *m_licenca;
    std::unique_ptr<fiscal::mdfe::TfdMDFe> m_mdfe;
    bool m_noServidor = false;   // the branch's certificate is kept on the server, which signs and sends
};

// Registers the screen for the menu dispatch.
void registraTelaDeEnvioDeMDFe();

} // namespace cv::manifests::mdfe
