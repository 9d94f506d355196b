/*
 * Decides from the module name which server sockets a module uses, connects them, and watches one
 * of them while the program runs. ConectaServidoresDoModulo and VigiaConexao both ask
 * socketsDoModulo, so the sockets connected and the one watched come from the same table. The
 * connection step belongs before the start of the watch, because a watched socket that is not
 * connected counts as dropped at the next tick. The small text functions build the caption and
 * status texts from the same TConfig.
 */
#include "shell/ModuloConexoes.h"

#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "shell/Sessao.h"

#include <QTimer>

namespace cv::shell {

namespace {
const char *const kMsgQueda =
    "O Carrovelox 3.0 não pode mais alcançar o Data Center.\rIsso ocorreu provavelmente por uma queda momentânea do sinal "
    "da Internet.\rO Menu do Carrovelox 3.0 será fechado, para acessar o sistema,\rnovamente, clique no Modulo desejado...Obrigado.";
// Same words as kMsgQueda; only the first line break moves, from before "Isso ocorreu" to after
// it.
const char *const kMsgQuedaOutros =
    "O Carrovelox 3.0 não pode mais alcançar o Data Center. Isso ocorreu \rprovavelmente por uma queda momentânea do sinal "
    "da Internet.\rO Menu do Carrovelox 3.0 será fechado, para acessar o sistema,\rnovamente, clique no Modulo desejado...Obrigado.";
} // namespace

bool InstalacaoVrkTransportes(const TConfig &c)
{
    return c.NomeFantasia.trimmed() == QLatin1String("VRK TRANSPORTES");
}

SocketsDoModulo socketsDoModulo(const QString &modulo, const TConfig &c)
{
    SocketsDoModulo s;
    s.seisArgumentos << QStringLiteral("SocketConnection_Comercial");
    if (InstalacaoVrkTransportes(c))
        s.seisArgumentos << QStringLiteral("SocketConnection_Logistica") << QStringLiteral("SocketConnection_Promocional");
    const QString m = modulo.trimmed();
    const QString coleta = QStringLiteral("SocketConnection_Coleta"), fat = QStringLiteral("SocketConnection_Faturamento"),
                  cad = QStringLiteral("SocketConnection_OperacionalCadastro"), op = QStringLiteral("SocketConnection_Operacional");
    // Names match exactly, case included, once trimmed: " Operacional " yields Comercial,
    // OperacionalCadastro and Operacional, with Operacional watched. An unknown name keeps the
    // common entries and leaves `vigiado` empty.
    if (m == QLatin1String("Coleta")) {
        s.seisArgumentos << coleta;
        s.vigiado = coleta;
    } else if (m == QLatin1String("Gerencial")) {
        s.seisArgumentos << coleta << fat << cad << op << QStringLiteral("SocketConnection_Edi");
        s.vigiado = coleta;
    } else if (m == QLatin1String("Financeiro") || m == QLatin1String("Faturamento")) {
        s.seisArgumentos << fat;
        s.vigiado = fat;
    } else if (m == QLatin1String("Operacional") || m == QLatin1String("Contabil") || m == QLatin1String("Distribuicao")) {
        s.seisArgumentos << cad << op;
        s.vigiado = op;
    } else if (m == QLatin1String("Comercial")) {
        s.vigiado = QStringLiteral("SocketConnection_Comercial");
    }
    return s;
}

bool ConectaServidoresDoModulo(TdmConexao &dm, TConfig &c, QDate &dataDoServidor)
{
    // Written into the caller's record, so the caption and the watch see "Financeiro" from here
    // on; both names select the same sockets.
    if (c.Modulo == QLatin1String("Faturamento"))
        c.Modulo = QStringLiteral("Financeiro");
    try {
        MostraProcessa(QStringLiteral("Estabelecendo a conexão com o Data Center Carrovelox 3.0!"));
        dm.conecta(*dm.SocketConnection_Licenca, false);
        // The loop binds to a member of the returned temporary, which keeps the whole temporary
        // alive until the loop ends. The first connection that throws skips the remaining ones.
        for (const QString &nome : socketsDoModulo(c.Modulo, c).seisArgumentos)
            dm.conecta(*dm.socket(nome), true);
    } catch (const std::exception &) {
        FechaProcessa();
        ui::showMessage(QString::fromUtf8(kMsgQueda));
        return false;
    }
    FechaProcessa();
    try {
        // Asked through the access connection, which this function does not connect itself. If the
        // call throws, `dataDoServidor` keeps the value the caller gave it.
        dataDoServidor = dm.SocketConnection_Acesso->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8(kMsgQueda));
        return false;
    }
    return true;
}

QString legendaDoMenu(const TConfig &c)
{
    return QStringLiteral("Carrovelox 3.0 - Módulo ") + QLatin1Char(' ') + c.Modulo.trimmed() + QStringLiteral(" - Versão 22/07/2015 as 16:30 hs");
}

QString textoFilial(const TConfig &c)
{
    return QStringLiteral("Filial - ") + c.Filial.trimmed() + QLatin1Char('-') + c.Sigla.trimmed();
}

QString textoUsuario(const TConfig &c)
{
    // The prefix takes 10 of the 25 characters, leaving 15 for the login: one of 20 characters
    // loses its last 5.
    return (QStringLiteral("Usuário - ") + c.Login).left(25);
}

QString textoConexao(const TConfig &c)
{
    // Our server hands back a display name, not a scrambled one: it is shown as it came.
    return QStringLiteral("Conectado em ") + c.Host.trimmed() + QStringLiteral(" - Banco de Dados ") + c.BancoDeDados.trimmed()
        + QStringLiteral(" - Porta ") + QString::number(c.Porta);
}

bool mostraTrocaDeFilial(const TConfig &c)
{
    const QString login = c.Login.trimmed();
    return login == QLatin1String("MASTER") || login == QLatin1String("ADMINISTRADOR") || c.Nivel == QLatin1String("8")
        || c.Nivel == QLatin1String("9");
}

// Holds references to `dm` and `c`, so both must outlive this object. The timer stays idle until
// `inicia`.
VigiaConexao::VigiaConexao(TdmConexao &dm, const TConfig &c, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_config(c)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Timer_VerificaConexao"));
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &VigiaConexao::VerificaConexaoDoModulo);
}

void VigiaConexao::inicia() { m_timer->start(); }
void VigiaConexao::para() { m_timer->stop(); }
bool VigiaConexao::ativo() const { return m_timer->isActive(); }

void VigiaConexao::VerificaConexaoDoModulo()
{
    const QString nome = socketsDoModulo(m_config.Modulo, m_config).vigiado;
    if (nome.isEmpty())
        return;
    remote::SocketConnection *s = m_dm.socket(nome);
    if (!s || s->connected())
        return;
    // Stopped before the user is told, so that a tick arriving while the message is open cannot
    // repeat the message and the termination request.
    para();
    const QString modulo = m_config.Modulo.trimmed();
    if (modulo != QLatin1String("Coleta"))
        emit statusPanel0(QStringLiteral("Carrovelox 3.0 Desconectado do Data Center"));
    ui::showMessage(QString::fromUtf8(modulo == QLatin1String("Operacional") ? kMsgQueda : kMsgQuedaOutros));
    SolicitaTermino();
}

} // namespace cv::shell
