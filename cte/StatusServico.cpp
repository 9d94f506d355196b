/*
 * Shows a window that asks whether SEFAZ's CT-e service is up and displays the answer. The
 * constructor does the preparation in a fixed order: broker, controls, the branch's row, the
 * certificate that row names, and last the CT-e component set up from both. Each press of the
 * check button then reuses that component, certificate and broker, so a change to the branch's
 * settings is seen when the window is opened again.
 */
#include "cte/StatusServico.h"

#include "cte/ConfiguraCte.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// A broker handed in is used as it is. Otherwise the application's shared one is returned, after
// connecting it if it has no live connection, because the constructor queries through it at once.
remote::ConnectionBroker *stsBroker(remote::ConnectionBroker *dado)
{
    if (dado)
        return dado;
    shell::TdmConexao &dm = shell::dmConexao();
    if (!dm.ConnectionBroker_Comercial->connection() || !dm.ConnectionBroker_Comercial->connection()->connected())
        dm.conecta(*dm.SocketConnection_Comercial, true);
    return dm.ConnectionBroker_Comercial;
}

} // namespace

// The broker is settled in the initialiser list because the branch query and the certificate
// lookup in the body both depend on it.
TForm_StatusServico::TForm_StatusServico(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(stsBroker(comercial))
{
    setObjectName(QStringLiteral("Form_StatusServico"));
    setWindowTitle(QString::fromUtf8("Verifica Status do Serviço (SEFAZ)"));
    // Closing destroys the window, so it must be created with new and no pointer to it may be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 460);
    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    zazCTeDataSet1 = std::make_unique<fiscal::TfdCTeDataSet>();

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    auto *barra = new QToolBar(this);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    Action_VerificarAgora = barra->addAction(QStringLiteral("Verificar Agora"));
    Action_VerificarAgora->setObjectName(QStringLiteral("Action_VerificarAgora"));
    Action_Ajuda = barra->addAction(QStringLiteral("Ajuda"));
    Action_Fechar = barra->addAction(QStringLiteral("&Fechar"));
    v->addWidget(barra);
    auto *grupo = new QGroupBox(QString::fromUtf8("Status do Serviço"), this);
    auto *gv = new QVBoxLayout(grupo);
    mStatus = new QPlainTextEdit(grupo);
    mStatus->setObjectName(QStringLiteral("mStatus"));
    mStatus->setReadOnly(true);
    mStatus->setMaximumHeight(50);
    mOutput = new QPlainTextEdit(grupo);
    mOutput->setObjectName(QStringLiteral("mOutput"));
    mOutput->setReadOnly(true);
    gv->addWidget(mStatus);
    gv->addWidget(mOutput, 1);
    v->addWidget(grupo, 1);
    connect(Action_VerificarAgora, &QAction::triggered, this, &TForm_StatusServico::VerificarAgora);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);

    ClientDataSet_Filial = new data::ClientDataSet(this);
    ClientDataSet_Filial->setObjectName(QStringLiteral("ClientDataSet_Filial"));
    ClientDataSet_Filial->setRemoteServer(m_comercial);
    ClientDataSet_Filial->setProviderName(QStringLiteral("DataSetProvider_FilialCTe"));
    ClientDataSet_Filial->setCommandText(QStringLiteral(
        "Select F.*,E.RazaoSocial,E.NomeFantasia from Filial F left join Empresa E on (F.Empresa=E.Empresa) where F.Filial=:Filial"));
    // The parameter has to be set before open(), which runs the query with it.
    ClientDataSet_Filial->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    ClientDataSet_Filial->open();
    // A branch that was not found, or a column missing from the result, reads as an empty string
    // instead of failing.
    auto campo = [this](const char *nome) {
        const data::Field *f = ClientDataSet_Filial->findField(QLatin1String(nome));
        return f && !ClientDataSet_Filial->isEmpty() ? f->asString() : QString();
    };
    // a certificate the server keeps is neither asked for nor opened here: the server asks SEFAZ
    m_certificado = certificadoDaEstacao(*m_comercial, campo("CertificadoDigital"));
    // Comes last because it needs the branch's row open and the certificate's name and password
    // already obtained.
    preparaComponenteDaFilial(*zazCTe1, *zazCTeDataSet1, m_certificado.nome, campo("Ambiente"), m_certificado.senha);
}

// Defined here, where the fiscal types are complete, as the unique_ptr members need in order to
// delete them.
TForm_StatusServico::~TForm_StatusServico() = default;

void TForm_StatusServico::VerificarAgora()
{
    mStatus->clear();
    mOutput->clear();
    mStatus->setPlainText(QStringLiteral("Verificando status..."));
    // Paints the waiting text immediately; an ordinary update would wait for the event loop, which
    // does not run again until this slot returns.
    mStatus->repaint();
    try {
        const QString retorno = statusDoServico(*zazCTe1, m_certificado, *m_comercial);
        mOutput->setPlainText(fiscal::FormatarXml(retorno));
        mStatus->setPlainText(QString::fromUtf8("Status do Serviço OK."));
    } catch (const std::exception &e) {
        // The success text is set after the calls that can throw, so the box still holds the
        // waiting text and ends as "Verificando status... falha", with the output box left empty.
        mStatus->setPlainText(mStatus->toPlainText() + QStringLiteral(" falha"));
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

// The factory keeps no pointer to the window it makes; the delete-on-close attribute set in the
// constructor is what frees it.
void registraTelaStatusServico()
{
    ui::registerScreen(QStringLiteral("TForm_StatusServico"), [] { return new TForm_StatusServico; });
}

} // namespace cv::cte
