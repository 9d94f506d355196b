/*
 * Owns one socket and one broker for each application server and runs the login handshake on them.
 * A table drives both their creation and the look-up by name, so the two cannot drift apart.
 * Opening goes through conecta, which waits for the server with abre and then calls Conectar; the
 * answer is written into the shared configuration, where later connections read the host, port and
 * ticket. Screens reach all this through dmConexao or brokerDaTela, which connects a module's
 * server on first need.
 */
#include "shell/Conexao.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/remote/SocketConnection.h"
#include "platform/os/InstallFolder.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDialog>

namespace cv::shell {

namespace {
const char *const kInterceptador = "intrcpt.DataCompressor";
const char *const kInterceptadorGuid = "{B249776C-E429-11D1-AAA4-00C04FA35CFA}";

// One row per server. The pointers to members let a single loop fill or find SocketConnection_X
// and ConnectionBroker_X without naming each of them.
struct Par {
    const char *nome;
    const remote::ServerIdentity &identidade;
    remote::SocketConnection *TdmConexao::*socket;
    remote::ConnectionBroker *TdmConexao::*broker;
};

// Builds the text and both member names from one word: CV_PAR(Edi, ...) gives "Edi",
// SocketConnection_Edi and ConnectionBroker_Edi. A new server therefore needs the two members in
// the class as well as a row here, or it does not compile.
#define CV_PAR(n, id) Par{#n, remote::identity::id, &TdmConexao::SocketConnection_##n, &TdmConexao::ConnectionBroker_##n}
const Par kPares[] = {
    CV_PAR(Acesso, Acesso),
    CV_PAR(Licenca, Licenca),
    CV_PAR(Coleta, Coleta),
    CV_PAR(Operacional, Operacional),
    CV_PAR(OperacionalCadastro, OperacionalCadastro),
    CV_PAR(Faturamento, Faturamento),
    CV_PAR(Comercial, Comercial),
    CV_PAR(Logistica, Logistica),
    CV_PAR(Edi, Edi),
    CV_PAR(Envio, Envio),
    CV_PAR(LogGerencial, LogGerencial),
    CV_PAR(Promocional, Promocional),
    CV_PAR(ServidorEdi, ServidorEdi),
    CV_PAR(ServidorEdiVastrel, ServidorEdiVastrel),
    CV_PAR(TransferenciaXML, TransferenciaXML),
};
#undef CV_PAR

// The dialog is not deleted on closing, so the caller can still read the chosen file afterwards;
// it lives until its parent or the caller deletes it. The suffix is added to a name typed without
// one, so "lista" becomes "lista.xlsx".
QFileDialog *saveDialog(QWidget *parent, const QString &titulo, const QString &filtro, const QString &sufixo, bool confirmaSobrescrever)
{
    auto *d = new QFileDialog(parent, titulo, cv::os::installFolder(), filtro);
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setDefaultSuffix(sufixo);
    d->setOption(QFileDialog::DontUseNativeDialog);   // the modal runner can answer it in tests
    d->setOption(QFileDialog::DontConfirmOverwrite, !confirmaSobrescrever);
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    return d;
}
} // namespace

namespace {
// Conectar on an open socket; the ticket it hands back is the one the session's other sockets
// present from then on, each proving it with the ticket's key on its own challenge.
void chamaConectar(TConfig &config, remote::SocketConnection &socket, bool comModulo, const QString &sexto)
{
    // Conectar may rewrite its reference arguments, so it works on local copies. They reach the
    // configuration only after the call returns, and an exception leaves the old values whole.
    QString host = config.Host;
    int porta = config.Porta;
    QString senha = remote::proto::presentTicket(config.SenhaDoBancoDeDados, config.ChaveDoTicket, socket.challenge());
    QString banco = config.BancoDeDados;
    QString modulo = sexto.isEmpty() ? config.Modulo : sexto;
    remote::Args args{remote::Arg::ref(host), remote::Arg::ref(porta), config.Login, remote::Arg::ref(senha),
                      remote::Arg::ref(banco)};
    // Without a module the call has five arguments. With one, an empty sexto sends the configured
    // module by reference and keeps what comes back, while a given sexto goes by value and leaves
    // config.Modulo alone.
    if (comModulo)
        args.append(sexto.isEmpty() ? remote::Arg::ref(modulo) : remote::Arg(sexto));
    const QString chave = socket.appServer().call(QStringLiteral("Conectar"), args).toString();
    config.Host = host;
    config.Porta = porta;
    config.SenhaDoBancoDeDados = senha;
    config.ChaveDoTicket = chave;
    config.BancoDeDados = banco;
    if (comModulo && sexto.isEmpty())
        config.Modulo = modulo;
}

// Names of dynamic properties kept on each socket, recording how conecta last called Conectar so
// that a reopened connection can repeat the same call.
constexpr auto kComModulo = "cvConectarComModulo";
constexpr auto kSexto = "cvConectarSexto";
constexpr auto kConectando = "cvConectando";   // conecta() runs Conectar itself
} // namespace

TdmConexao::TdmConexao(QObject *parent)
    : QObject(parent)
    , m_config(Config())
{
    setObjectName(QStringLiteral("dmConexao"));
    for (const Par &p : kPares) {
        auto *s = new remote::SocketConnection(this);
        s->setObjectName(QStringLiteral("SocketConnection_") + QLatin1String(p.nome));
        s->setServerName(QString::fromLatin1(p.identidade.progId));
        s->setServerGuid(QString::fromLatin1(p.identidade.guid));
        // Only starting values: the before-connect handler puts the configured host and port in
        // their place each time.
        s->setHost(QStringLiteral("LocalHost"));
        s->setPort(211);
        s->setBeforeConnect([this](remote::SocketConnection &sc) { SocketConnection_LicencaBeforeConnect(sc); });
        // The server closes a connection still waiting for its login after a minute; a login
        // dialog left open longer opens it again on its next read or on OK. Conectar runs again
        // there, so the ticket the login is made on is the one every other socket presents.
        s->setOnReopen([this](remote::SocketConnection &sc) {
            // Conectar is repeated only on a socket that conecta has used before, not while
            // conecta is opening it, since it makes the call itself, and only while no login name
            // is set.
            if (sc.property(kComModulo).isValid() && !sc.property(kConectando).toBool() && m_config.Login.trimmed().isEmpty())
                chamaConectar(m_config, sc, sc.property(kComModulo).toBool(), sc.property(kSexto).toString());
        });
        auto *b = new remote::ConnectionBroker(this);
        b->setObjectName(QStringLiteral("ConnectionBroker_") + QLatin1String(p.nome));
        b->setConnection(s);
        this->*(p.socket) = s;
        this->*(p.broker) = b;
    }
}

TdmConexao::~TdmConexao() = default;

// Expects the full member name, prefix included, in either case: "socketconnection_edi" finds
// SocketConnection_Edi. An unknown name gives nullptr.
remote::SocketConnection *TdmConexao::socket(const QString &name) const
{
    for (const Par &p : kPares)
        if (name.compare(QStringLiteral("SocketConnection_") + QLatin1String(p.nome), Qt::CaseInsensitive) == 0)
            return this->*(p.socket);
    return nullptr;
}

remote::ConnectionBroker *TdmConexao::broker(const QString &name) const
{
    for (const Par &p : kPares)
        if (name.compare(QStringLiteral("ConnectionBroker_") + QLatin1String(p.nome), Qt::CaseInsensitive) == 0)
            return this->*(p.broker);
    return nullptr;
}

// Serves every socket, not just the licence one. It reads the configuration at each connection, so
// a host or port that Conectar returned earlier applies to the next socket opened.
void TdmConexao::SocketConnection_LicencaBeforeConnect(remote::SocketConnection &socket) const
{
    if (m_config.Compacta.trimmed() == QLatin1String("SIM")) {
        socket.setInterceptName(QString::fromLatin1(kInterceptador));
        socket.setInterceptGuid(QString::fromLatin1(kInterceptadorGuid));
    }
    socket.setHost(m_config.Host);
    socket.setPort(quint16(m_config.Porta));
}

namespace {
int g_esperaPeloServidorMs = 10000;

// A refusal is recognised only by the word "refused" in the exception text. Any other failure is
// passed on at once, without a retry.
bool recusada(const std::exception &e)
{
    return QString::fromUtf8(e.what()).contains(QLatin1String("refused"), Qt::CaseInsensitive);
}
} // namespace

void TdmConexao::setEsperaPeloServidor(int ms)
{
    g_esperaPeloServidorMs = ms;
}

// Tries at least once even with a waiting time of zero, because the deadline is looked at only
// after a failure. With the default 10000 ms and a 250 ms pause, immediate refusals allow about
// forty attempts.
void TdmConexao::abre(remote::SocketConnection &socket)
{
    // A server started a moment ago may still be applying its schema and seeding: a refused
    // connection is tried again for a few seconds, with the wait window, before giving up.
    QDeadlineTimer prazo(g_esperaPeloServidorMs);
    // Remembers whether this call put up the wait window, so that one already shown by somebody
    // else is neither replaced nor closed here.
    bool mostrou = false;
    for (;;) {
        try {
            socket.open();
            break;
        } catch (const std::exception &e) {
            if (!recusada(e) || prazo.hasExpired()) {
                if (mostrou)
                    FechaProcessa();
                throw;
            }
        }
        if (!Form_Processa()) {
            MostraProcessa(QStringLiteral("Aguarde! Conectando ao Servidor."));
            mostrou = true;
        }
        QDeadlineTimer pausa(250);
        // Events are processed during the pause so that the wait window repaints; user input is
        // held back, or a click could start another action in the middle of connecting.
        while (!pausa.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
    }
    if (mostrou)
        FechaProcessa();
}

// An open socket skips the opening, but Conectar runs on it again all the same.
void TdmConexao::conecta(remote::SocketConnection &socket, bool comModulo, const QString &sexto)
{
    if (!socket.connected()) {
        // Tells the reopen handler to stay out while abre works, otherwise a socket used before
        // could run Conectar twice. The flag is cleared on failure too, or later reopenings would
        // be ignored.
        socket.setProperty(kConectando, true);
        try {
            abre(socket);
        } catch (...) {
            socket.setProperty(kConectando, false);
            throw;
        }
        socket.setProperty(kConectando, false);
    }
    // Stored before the call, so a reopening that happens during or after it already knows which
    // form of Conectar to repeat.
    socket.setProperty(kComModulo, comModulo);
    socket.setProperty(kSexto, sexto);
    chamaConectar(m_config, socket, comModulo, sexto);
}

void TdmConexao::setInProcessServer(remote::StreamAcceptor *server)
{
    for (const Par &p : kPares)
        (this->*(p.socket))->setInProcessServer(server);
}

QFileDialog *TdmConexao::SaveDialog_Excel(QWidget *parent) const
{
    // Spreadsheets are written as .xlsx: no maintained library here writes the old .xls.
    return saveDialog(parent, QStringLiteral("Carrovelox - Salvar Excel"), QStringLiteral("Planilhas de Calculo (*.xlsx)"),
                      QStringLiteral("xlsx"), false);
}

QFileDialog *TdmConexao::SaveDialog_HTML(QWidget *parent) const
{
    return saveDialog(parent, QStringLiteral("Carrovelox - Salvar HTML"), QStringLiteral("Arquivos HTML (*.html)"),
                      QStringLiteral("html"), true);
}

QFileDialog *TdmConexao::SaveDialog_Ods(QWidget *parent) const
{
    return saveDialog(parent, QStringLiteral("Carrovelox - Salvar BrOffice"), QStringLiteral("Planilhas de Calculo (*.ods)"),
                      QStringLiteral("ods"), false);
}

// Created on first use and owned by the application object, which deletes it on its way out. The
// first call must come after the application exists, and the reference must not be used once it is
// gone.
TdmConexao &dmConexao()
{
    static TdmConexao *instance = new TdmConexao(QCoreApplication::instance());
    return *instance;
}

// A broker supplied by the caller is returned as it is, with no check of its connection. Otherwise
// modulo must be one of the names in kPares, such as "Edi", because the look-up results are used
// without a null test.
remote::ConnectionBroker *brokerDaTela(remote::ConnectionBroker *dado, const QString &modulo)
{
    if (dado)
        return dado;
    TdmConexao &dm = dmConexao();
    remote::ConnectionBroker *b = dm.broker(QStringLiteral("ConnectionBroker_") + modulo);
    if (!b->connection() || !b->connection()->connected())
        dm.conecta(*dm.socket(QStringLiteral("SocketConnection_") + modulo), true);
    return b;
}

// A null broker or any failure gives an invalid QDateTime, so callers test isValid() and need no
// exception handling.
QDateTime validadeDoCertificadoNoServidor(remote::ConnectionBroker *broker)
{
    if (!broker)
        return {};
    try {
        return broker->appServer().call(QStringLiteral("CertificadoNoServidor")).toDateTime();
    } catch (const std::exception &) {
        // without the right or the method: the workstation's own road
        return {};
    }
}

} // namespace cv::shell
