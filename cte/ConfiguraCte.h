#pragma once
// TForm_ConfiguraCte, "Configurações Gerais do CT-e": the CT-e settings of the session's branch
// (DataSetProvider_FilialCTe), its certificate and mail account, the certificate's expiry and
// the SEFAZ service status. The two passwords are never read back: their edits start empty, an
// empty edit keeps the stored value, and a typed one goes to the server (GravaSegredosDoCTe).
// TfrmSelectCertificate lists the certificates of the installation's "Certificados" folder.

#include <QByteArray>
#include <QDateTime>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;

namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBComboBox; class DBEdit; class DBMemo; }

namespace cv::cte {

// The certificate a SEFAZ screen opens on this workstation for the session's branch: `nome`
// with the branch's PIN, or nothing at all when the server keeps the branch's certificate (its
// PIN never comes here: the server signs, sends and asks SEFAZ itself), whose expiry is then
// `validadeNoServidor`. Every screen that talks to SEFAZ asks it here, once at opening.
struct CertificadoDaEstacao {
    QString nome, senha;
    QDateTime validadeNoServidor;
    bool noServidor() const { return validadeNoServidor.isValid(); }
};

class TfrmSelectCertificate : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrRemover = 5;
    explicit TfrmSelectCertificate(QWidget *parent = nullptr);
    QListWidget *lbList = nullptr;
    QPushButton *Button_Selecionar = nullptr, *Button_Cancelar = nullptr, *Button_Remover = nullptr;
    QString FSelectedCertificateName;
private:
    void fecha(int resultado);
};

class TForm_ConfiguraCte : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConfiguraCte(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_ConfiguraCte() override;

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<fiscal::TfdCTeDataSet> zazCTeDataSet1;
    data::ClientDataSet *ClientDataSet_Filial = nullptr;

    QToolBar *ToolBar_Config = nullptr;
    QAction *Action_Confirmar = nullptr, *Action_Cancelar = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QTabWidget *PageControl_Config = nullptr;
    ui::DBComboBox *DBComboBox_Ambiente = nullptr;
    ui::DBEdit *DBEdit_Ambiente = nullptr;
    ui::DBComboBox *DBComboBox_VersaoManualCTe = nullptr;
    ui::DBEdit *DBEdit_CertificadoDigitalCaminho = nullptr;
    ui::DBEdit *DBEdit_OndePasta = nullptr;
    ui::DBMemo *DBMemo_CertificadoDigital = nullptr;
    QLineEdit *Edit_SenhaCertificado = nullptr;
    QLineEdit *Edit_SenhaSmtp = nullptr;
    QWidget *GroupBox_Proxy = nullptr;
    QLabel *Label_VencimentoCertificado = nullptr;
    QLabel *Image_LogoEmitente = nullptr;
    QPlainTextEdit *mStatus = nullptr, *mOutput = nullptr;
    QPushButton *Panel_StatusDoServico = nullptr;
    QPushButton *Button_Certificado = nullptr, *Button_RepositorioDeCertificados = nullptr;
    QPushButton *Button_PastaDeLog = nullptr, *Button_Logo = nullptr;

    // The dialogs, replaceable so the screen runs without a desktop. Empty result: cancelled.
    std::function<QString()> escolheArquivoDoCertificado;
    std::function<QString(const QString &inicio)> escolhePasta;
    std::function<QString()> escolheLogo;
    // Runs the certificate list modally; answers the dialog's result.
    std::function<int(TfrmSelectCertificate &)> mostraSelecaoDeCertificado;
    // Reloads the session record after a save.
    std::function<bool(const QString &login, const QString &filial)> carregaSessao;

    QString certificadoEscolhido;   // kept from the last "Selecionar"

    void Confirmar();
    void Cancelar();
    void SelecionaArquivoDoCertificado();
    void RepositorioDeCertificados();
    void SelecionaPastaDeLog();
    void SelecionaLogo();
    void VerificaStatusDoServico();
    // The status-memo rule: a new line clears the memo, or the text is appended to its last line.
    void status(const QString &texto, bool novaLinha);

private:
    void abre();
    void mostraLogo();
    remote::ConnectionBroker *m_operacional;
    CertificadoDaEstacao m_certificado;
};

void registraTelaConfiguraCte();

// The component as the settings and service-status screens set it for the branch row's
// certificate and environment: the batch screen's set-up with the company's CNPJ, then the
// program folder's default DACTE template and logo.
void preparaComponenteDaFilial(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, const QString &certificado,
                               const QString &ambiente, const QString &senha);
// The default DACTE logo, a neutral picture shipped in the installation's Templates/Dacte.
inline constexpr auto LogoPadraoDoDacte = "LogoPadrao.jpg";

// The certificate password for signing on this workstation: the session's when it holds one,
// else the branch's, asked of the server (SegredosDoCTe) and kept in memory only.
QString senhaDoCertificadoDaFilial(remote::ConnectionBroker &broker);

// The session's branch's certificate for this workstation (CertificadoDaEstacao above).
CertificadoDaEstacao certificadoDaEstacao(remote::ConnectionBroker &broker, const QString &nome);
// The certificate's expiry: the server's when it keeps it, else what `cte` opened here (throws
// as the component does when it cannot).
QDateTime validadeDoCertificado(fiscal::TfdCTe &cte, const CertificadoDaEstacao &certificado);
// SEFAZ's status-of-service answer for the branch: asked by the server with the certificate it
// keeps (StatusDoServicoNoServidor), else by `cte` from this workstation.
QString statusDoServico(fiscal::TfdCTe &cte, const CertificadoDaEstacao &certificado, remote::ConnectionBroker &broker);

} // namespace cv::cte
