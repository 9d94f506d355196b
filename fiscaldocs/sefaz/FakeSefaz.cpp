/*
 * Plays the tax authority inside the running process: a thread accepts TLS connections on the
 * loopback interface, reads one HTTP request from each and hands it to respond, which picks the
 * service by path, screens the message and builds the SOAP answer. CT-e and MDF-e are answered in
 * respond, NF-e in respondNfe, and both work on the same receipts and authorised documents. A
 * batch must be received before its receipt is queried, and that query authorises its documents.
 * One mutex guards this state and the switches the setters change. An optional second thread
 * proxies to the same port.
 */
#include "fiscaldocs/sefaz/FakeSefaz.h"

#include "platform/os/IniFile.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace cv::sefaz {

namespace {

// These document namespaces are also the stems of the service namespaces: namespaceOf appends
// /wsdl/ and the service's name to them.
const QString kCte = QStringLiteral("http://www.portalfiscal.inf.br/cte");
const QString kMdfe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
const QString kNfe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kSoap12 = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kVerAplic = QStringLiteral("SP-FAKE-1.0");

// The schemas and the root of the authority running in this process (one per process: the
// tests' fakes all share the test PKI).
std::mutex identidadeMutex;
// Kept outside the class because schemaFile and signatureValid are free functions. A later
// FakeSefaz overwrites both values for the ones already running. The accessors return copies, so
// callers need not hold the lock.
QString identidadeSchemas, identidadeRaiz;
QString schemasDir() { std::lock_guard l(identidadeMutex); return identidadeSchemas; }
QString raizPem() { std::lock_guard l(identidadeMutex); return identidadeRaiz; }

// A row with both flags false is a CT-e service. iniKey is separate from name because the two can
// differ, as in RecepcaoEvento, whose key is RecepcaoEvento3.
struct ServiceInfo
{
    FakeSefaz::Service service;
    bool mdfe;
    bool nfe;
    const char *name;        // the WSDL's service name, also the path and the INI key's stem
    const char *iniKey;
    const char *operation;
    const char *result;
};

// Paths, namespaces, actions and server lists are all derived from this table. A new enumerator
// needs a row here, or info throws, and a branch in the switch of respond or respondNfe, or the
// service answers with a fault.
const ServiceInfo kServices[] = {
    {FakeSefaz::Service::CteStatusServico, false, false, "CteStatusServico", "CteStatusServico", "cteStatusServicoCT", "cteStatusServicoCTResult"},
    {FakeSefaz::Service::CteRecepcao, false, false, "CteRecepcao", "CTeRecepcao", "cteRecepcaoLote", "cteRecepcaoLoteResult"},
    {FakeSefaz::Service::CteRetRecepcao, false, false, "CteRetRecepcao", "CTeRetRecepcao", "cteRetRecepcao", "cteRetRecepcaoResult"},
    {FakeSefaz::Service::CteInutilizacao, false, false, "CteInutilizacao", "CTeInutilizacao", "cteInutilizacaoCT", "cteInutilizacaoCTResult"},
    {FakeSefaz::Service::CteRecepcaoEvento, false, false, "CteRecepcaoEvento", "CTeRecepcaoEvento", "cteRecepcaoEvento", "cteRecepcaoEventoResult"},
    {FakeSefaz::Service::CteConsulta, false, false, "CteConsulta", "CTeConsulta", "cteConsultaCT", "cteConsultaCTResult"},
    {FakeSefaz::Service::MdfeRecepcao, true, false, "MDFeRecepcao", "MDFeRecepcao", "mdfeRecepcaoLote", "mdfeRecepcaoLoteResult"},
    {FakeSefaz::Service::MdfeRetRecepcao, true, false, "MDFeRetRecepcao", "MDFeRetRecepcao", "mdfeRetRecepcao", "mdfeRetRecepcaoResult"},
    {FakeSefaz::Service::MdfeConsulta, true, false, "MDFeConsulta", "MDFeConsulta", "mdfeConsultaMDF", "mdfeConsultaMDFResult"},
    {FakeSefaz::Service::MdfeRecepcaoEvento, true, false, "MDFeRecepcaoEvento", "MDFeRecepcaoEvento", "mdfeRecepcaoEvento", "mdfeRecepcaoEventoResult"},
    {FakeSefaz::Service::NfeStatusServico, false, true, "NfeStatusServico2", "NfeStatusServico2", "nfeStatusServicoNF2", "nfeStatusServicoNF2Result"},
    {FakeSefaz::Service::NfeRecepcao, false, true, "NfeRecepcao2", "NfeRecepcao2", "nfeRecepcaoLote2", "nfeRecepcaoLote2Result"},
    {FakeSefaz::Service::NfeRetRecepcao, false, true, "NfeRetRecepcao2", "NfeRetRecepcao2", "nfeRetRecepcao2", "nfeRetRecepcao2Result"},
    {FakeSefaz::Service::NfeConsulta, false, true, "NfeConsulta2", "NfeConsulta2", "nfeConsultaNF2", "nfeConsultaNF2Result"},
    {FakeSefaz::Service::NfeCancelamento, false, true, "NfeCancelamento2", "NfeCancelamento2", "nfeCancelamentoNF2", "nfeCancelamentoNF2Result"},
    {FakeSefaz::Service::NfeRecepcaoEvento, false, true, "RecepcaoEvento", "RecepcaoEvento3", "nfeRecepcaoEvento", "nfeRecepcaoEventoResult"},
    {FakeSefaz::Service::NfeConsultaDest, false, true, "NfeConsultaDest", "nfeConsultaNFDest", "nfeConsultaNFDest", "nfeConsultaNFDestResult"},
    {FakeSefaz::Service::NfeDistribuicaoDFe, false, true, "NFeDistribuicaoDFe", "nfeDistDFeInteresse", "nfeDistDFeInteresse", "nfeDistDFeInteresseResult"},
    {FakeSefaz::Service::NfeAutorizacao, false, true, "NfeAutorizacao", "NfeAutorizacao", "nfeAutorizacaoLote", "nfeAutorizacaoLoteResult"},
    {FakeSefaz::Service::NfeRetAutorizacao, false, true, "NfeRetAutorizacao", "NfeRetAutorizacao", "nfeRetAutorizacaoLote", "nfeRetAutorizacaoLoteResult"},
    {FakeSefaz::Service::NfeConsultaProtocolo, false, true, "NfeConsultaProtocolo", "NfeConsultaProtocolo", "nfeConsultaNF", "nfeConsultaNFResult"},
    {FakeSefaz::Service::NfeInutilizacao, false, true, "NfeInutilizacao2", "NfeInutilizacao", "nfeInutilizacaoNF2", "nfeInutilizacaoNF2Result"},
};

// A service without a row is a programming error and not bad input, hence the exception;
// infoByPath, which looks at what a client sent, returns null instead.
const ServiceInfo &info(FakeSefaz::Service s)
{
    for (const ServiceInfo &i : kServices)
        if (i.service == s)
            return i;
    throw std::logic_error("unknown service");
}

// Compares the whole path, ignoring case. Null makes respond answer 404.
const ServiceInfo *infoByPath(const QString &path)
{
    for (const ServiceInfo &i : kServices)
        if (path.compare(FakeSefaz::pathOf(i.service), Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// The value is escaped, so markup must not go through here; callers join nested elements by hand.
// Both arguments are substituted in one pass, so a value that itself contains %1 stays as it is.
QString el(const QString &name, const QString &value)
{
    return QStringLiteral("<%1>%2</%1>").arg(name, esc(value));
}

// Local time without an offset, as used in the CT-e and MDF-e answers; the NF-e ones use nfeStamp.
QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The schema file of a root element in a version's package; the packages spell the
// element's case differently from version to version.
QString schemaFile(bool mdfe, const QString &version, const QString &root)
{
    const QDir dir(QDir(schemasDir()).filePath((mdfe ? QStringLiteral("MDFe_") : QStringLiteral("CTe_")) + version));
    const QString wanted = root + QStringLiteral("_v") + version + QStringLiteral(".xsd");
    // Reads the folder and compares names without case, so asking for enviCTe in version 2.00 also
    // finds a file spelt enviCte_v2.00.xsd on a case-sensitive file system.
    for (const QString &f : dir.entryList({QStringLiteral("*.xsd")}, QDir::Files))
        if (f.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    // Empty when the version has no such schema, which schemaValid turns into a failed validation.
    return {};
}

// Takes the first element of that name anywhere in the document, in document order, whatever its
// namespace. A missing element and an empty one both give an empty string. In a batch this reads
// the first document's value, so per-document values are taken from a standalone copy. The name
// goes into the XPath unquoted and must be a plain element name.
QString text(const xml::Document &doc, const QString &localName)
{
    return doc.evaluateString(QStringLiteral("normalize-space((//*[local-name()='%1'])[1])").arg(localName));
}

QString textOr(const xml::Document &doc, const QString &localName, const QString &fallback)
{
    const QString t = text(doc, localName);
    return t.isEmpty() ? fallback : t;
}

// A document as the authority knows it. Empty fields have meaning: without protocol or digest the
// protocol markup omits nProt or digVal, and without received it takes the time of the answer.
struct Stored
{
    QString key, digest, protocol, received;
    bool mdfe = false;
    bool nfe = false;
    bool cancelled = false;
    // Set by the MDF-e event 110112 and read by the MDF-e situation query.
    bool closed = false;
    QStringList events;          // procEventoCTe/procEventoMDFe markup of each event registered, in order
};

// A batch between reception and processing. pending counts the "in process" answers still to give.
// An empty protocols list means the batch has not been processed; once filled, later queries
// repeat the same list.
struct Receipt
{
    bool mdfe = false;
    bool nfe = false;
    QString cUF;
    int pending = 0;
    QList<Stored> documents;     // the batch's documents; processed at the first 104
    QStringList protocols;       // protCTe/protMDFe markup once processed
};

}  // namespace

// The socket, port, TLS context and recusaProducao are set in the constructor before the server
// thread starts, so they are read without the lock. The counters, maps and switches behind the
// setters are used with mutex held.
struct FakeSefaz::Private
{
    SSL_CTX *ctx = nullptr;
    int listenFd = -1;
    // A pipe the server thread polls beside its socket; the destructor writes a byte to it, since
    // that poll has no timeout.
    int wake[2] = {-1, -1};
    quint16 port = 0;
    std::thread thread;
    // Atomic because the server and proxy loops read it without taking the mutex.
    std::atomic<bool> stopping{false};

    mutable std::mutex mutex;
    // Lets the destructor cut short an answer that is being held back by delayMs.
    std::condition_variable wakeUp;
    int status = 107;
    // Copied into a Receipt when its batch arrives, so a later change affects new batches and not
    // those already received.
    int pendingQueries = 1;
    int delayMs = 0;
    QString fault;
    int notFoundAnswers = 0;
    bool refuse = false;
    QList<Request> requests;
    qint64 receiptCounter = 0;
    qint64 protocolCounter = 0;
    // Receipts and keys of the three document kinds share these maps, so a lookup must also
    // compare the mdfe and nfe flags before using what it found.
    QHash<QString, Receipt> receipts;
    QHash<QString, Stored> authorised;
    // Codes for successive CT-e voiding requests: 102 accepts, another positive code rejects with
    // that number, a negative one gives a SOAP Fault. Requests beyond the list are accepted.
    QList<int> voidingScript;
    int voidingRequests = 0;

    // Lets handle, which runs on the server thread, call respond on the outer object.
    FakeSefaz *owner = nullptr;
    bool recusaProducao = true;
    bool keepRequests = true;

    // The proxy in front of the fake.
    int proxyFd = -1;
    std::thread proxyThread;
    QByteArray proxyAuthorization;
    // Appended by the proxy thread and read by proxyRequests, both under mutex.
    QStringList proxyHeads;
    void serveProxy();
    void tunnel(int client);

    // MDF-e: the status of the protocols of a processed batch (100 authorises).
    int mdfeProtocolStatus = 100;
    // 0 means that events are not refused this way.
    int mdfeEventRejection = 0;
    bool mdfeReceiptWithoutStatus = false;
    // CT-e: Id on infProt; the rejected position of a batch and its code.
    bool cteProtocolIds = false;
    // Counted from 0 within the batch; -1 rejects none.
    int cteRejectedPosition = -1;
    int cteRejectionStatus = 0;
    // A template because the callable passed in is a lambda local to respond, whose type has no
    // name.
    template <typename Protocol>
    QString mdfeProtocolOtherThanAuthorised(const Stored &s, const Protocol &protocol) const
    {
        return protocol(s, mdfeProtocolStatus, QStringLiteral("MDF-e nao autorizado (%1)").arg(mdfeProtocolStatus));
    }

    // NF-e: keys denied with their code (110, 301, 302); the code of a registered cancellation
    // event (135, or 155 out of time).
    QHash<QString, int> nfeDenials;
    int nfeCancellationStatus = 135;
    // Entries are written as series/number, for example 1/15. The series goes through an integer
    // first, so 001 and 1 give the same entry.
    QStringList nfeVoided;
    QByteArray respondNfe(const ServiceInfo &service, const QByteArray &body, QString &document, int &httpStatus);

    // Takes the mutex itself, so it must not be called from respond or respondNfe, which run with
    // it held. An existing entry for the key is replaced, with its cancellation and events. Digest
    // and reception time stay empty, so later protocols carry no digVal and use the time of the
    // query.
    void addAuthorised(const QString &key, const QString &protocol, bool mdfe, bool nfe)
    {
        std::lock_guard l(mutex);
        Stored s;
        s.key = key;
        s.protocol = protocol;
        s.mdfe = mdfe;
        s.nfe = nfe;
        authorised.insert(key, s);
    }

    void serve();
    void handle(int fd);
    // 15 digits each, with the state's code in them, as the authority numbers them.
    QString nextProtocol(const QString &cUF)
    {
        // State 35 with the counter at 1 gives 135000000000001: a 1, the state padded or cut to
        // two characters, then twelve digits. The counter is a plain integer, so callers hold the
        // mutex.
        return QStringLiteral("1%1%2").arg(cUF.rightJustified(2, QLatin1Char('0')).left(2)).arg(++protocolCounter, 12, 10, QLatin1Char('0'));
    }
    QString nextReceipt(const QString &cUF)
    {
        // Here the 1 comes after the state, so the first receipt of state 35 is 351000000000001.
        // Receipts have a counter of their own.
        return QStringLiteral("%1%2").arg(cUF.rightJustified(2, QLatin1Char('0')).left(2) + QLatin1Char('1')).arg(++receiptCounter, 12, 10, QLatin1Char('0'));
    }
};

// Publishes the identity, prepares TLS, opens the listening socket and starts the thread last,
// because the thread uses everything set before it. A failure in TLS or socket set-up throws
// before the thread exists.
FakeSefaz::FakeSefaz(const Identidade &identidade) : d(std::make_unique<Private>())
{
    const QString &serverPem = identidade.serverPem, &serverKeyPem = identidade.serverKeyPem, &caPem = identidade.caPem;
    {
        std::lock_guard l(identidadeMutex);
        identidadeSchemas = identidade.schemasDir;
        identidadeRaiz = caPem;
    }
    d->recusaProducao = identidade.recusaProducao;
    // A client that gave up on a late answer must not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    d->ctx = SSL_CTX_new(TLS_server_method());
    if (!d->ctx
        || SSL_CTX_use_certificate_chain_file(d->ctx, QFile::encodeName(serverPem).constData()) != 1
        || SSL_CTX_use_PrivateKey_file(d->ctx, QFile::encodeName(serverKeyPem).constData(), SSL_FILETYPE_PEM) != 1
        || SSL_CTX_load_verify_locations(d->ctx, QFile::encodeName(caPem).constData(), nullptr) != 1)
        throw std::runtime_error("FakeSefaz: TLS set-up failed");
    // The CA names are sent in the handshake so that a client can pick a matching certificate. The
    // context takes ownership of the list.
    SSL_CTX_set_client_CA_list(d->ctx, SSL_load_client_CA_file(QFile::encodeName(caPem).constData()));
    // With SSL_VERIFY_PEER alone, a client that presents no certificate would still be let in.
    SSL_CTX_set_verify(d->ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);

    d->listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Allows a fixed port to be bound again shortly after an earlier instance closed it.
    const int reuse = 1;
    ::setsockopt(d->listenFd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which it was.
    addr.sin_port = htons(identidade.porta);
    socklen_t len = sizeof addr;
    if (d->listenFd < 0 || ::bind(d->listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0
        || ::listen(d->listenFd, 16) != 0 || ::getsockname(d->listenFd, reinterpret_cast<sockaddr *>(&addr), &len) != 0
        || ::pipe(d->wake) != 0)
        throw std::runtime_error("FakeSefaz: cannot listen on 127.0.0.1");
    d->port = ntohs(addr.sin_port);
    // Must be set before the thread starts, since the first request already goes through it.
    d->owner = this;
    d->thread = std::thread([p = d.get()] { p->serve(); });
}

// The proxy is stopped first, then the server thread. Each thread is joined before its descriptors
// are closed and before the TLS context is freed, so neither works on something already released.
FakeSefaz::~FakeSefaz()
{
    if (d->proxyFd >= 0) {
        // The flag ends a running tunnel, and the shutdown of the socket makes the blocked accept
        // in serveProxy return.
        d->stopping = true;
        ::shutdown(d->proxyFd, SHUT_RDWR);
        if (d->proxyThread.joinable())
            d->proxyThread.join();
        ::close(d->proxyFd);
    }
    d->stopping = true;
    // Wakes a held-back answer, while the byte written to the pipe wakes the poll; the thread can
    // be waiting in either place.
    d->wakeUp.notify_all();
    const char byte = 0;
    (void)!::write(d->wake[1], &byte, 1);
    if (d->thread.joinable())
        d->thread.join();
    ::close(d->listenFd);
    ::close(d->wake[0]);
    ::close(d->wake[1]);
    SSL_CTX_free(d->ctx);
}

// Handles connections one after another on this thread, so a delayed answer or a slow client also
// holds up whoever connects next.
void FakeSefaz::Private::serve()
{
    while (!stopping) {
        // Waits on the listening socket and the pipe together, without a timeout.
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (stopping || (fds[1].revents & POLLIN))
            break;
        const int fd = ::accept(listenFd, nullptr, nullptr);
        if (fd < 0)
            continue;
        // The switch is copied and the lock released before the connection is handled, because
        // respond takes the same mutex.
        bool refuseNow;
        {
            std::lock_guard lock(mutex);
            refuseNow = refuse;
        }
        // The connection is accepted and closed at once, so the client sees it break before any
        // TLS handshake.
        if (refuseNow) {
            ::close(fd);
            continue;
        }
        handle(fd);
        ::close(fd);
    }
}

// Serves one request: handshake, read up to the announced length, respond, optional delay, answer,
// close. The caller closes the descriptor; this method frees the SSL object on each way out.
void FakeSefaz::Private::handle(int fd)
{
    // Ten seconds per read or write, so a client that falls silent cannot block the thread, and
    // with it the destructor's join, for good.
    timeval tv{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    SSL *ssl = SSL_new(ctx);
    SSL_set_fd(ssl, fd);
    // A client without a certificate of the test CA ends here.
    if (SSL_accept(ssl) != 1) {
        // OpenSSL keeps errors in a queue per thread; entries left from this connection would be
        // mistaken for errors of the next.
        ERR_clear_error();
        SSL_free(ssl);
        return;
    }
    QByteArray in;
    // -1 stands for "not known yet" here and in contentLength; both are settled together once the
    // blank line has arrived.
    qsizetype headerEnd = -1;
    qsizetype contentLength = -1;
    char buffer[16384];
    while (true) {
        // The 4 is the blank line's CR LF CR LF. With the headers ending at 200 and a
        // Content-Length of 50, reading stops at 254 bytes.
        if (headerEnd >= 0 && contentLength >= 0 && in.size() >= headerEnd + 4 + contentLength)
            break;
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0)
            break;
        in.append(buffer, n);
        // Searches the whole buffer again after each read, because the blank line can be split
        // between two reads.
        if (headerEnd < 0 && (headerEnd = in.indexOf("\r\n\r\n")) >= 0) {
            static const QRegularExpression lengthRe(QStringLiteral("^content-length:\\s*(\\d+)"),
                                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
            const auto m = lengthRe.match(QString::fromLatin1(in.left(headerEnd)));
            // A request that announces no length is taken to have no body.
            contentLength = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        }
    }
    if (headerEnd < 0) {
        SSL_free(ssl);
        return;
    }
    const QString head = QString::fromLatin1(in.left(headerEnd));
    const QByteArray body = in.mid(headerEnd + 4);
    // The second word of the request line, for example the path in a POST line.
    const QString path = head.section(QLatin1Char(' '), 1, 1);
    QString action;
    static const QRegularExpression actionRe(QStringLiteral("action=\"([^\"]*)\""), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression soapActionRe(QStringLiteral("^soapaction:\\s*\"?([^\"\\r\\n]*)"),
                                                 QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    // SOAP 1.2 puts the action in the Content-Type header and SOAP 1.1 in a header of its own; the
    // first takes precedence. With neither, the action stays empty and respond answers with a
    // fault.
    if (const auto m = actionRe.match(head); m.hasMatch())
        action = m.captured(1);
    else if (const auto m2 = soapActionRe.match(head); m2.hasMatch())
        action = m2.captured(1);

    int status = 200;
    // respond locks and releases the mutex itself, so the lock must not be held here.
    const QByteArray answer = owner->respond(path, action, body, &status);
    int delay;
    {
        // The delay comes after the request was processed: a client that gives up waiting has
        // still had its batch or event registered. wait_for releases the mutex meanwhile, so the
        // setters keep working.
        std::unique_lock lock(mutex);
        delay = delayMs;
        if (delay > 0)
            wakeUp.wait_for(lock, std::chrono::milliseconds(delay), [this] { return stopping.load(); });
    }
    const QByteArray reason = status == 200 ? "OK" : status == 500 ? "Internal Server Error" : "Error";
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n"
                     "Content-Type: application/soap+xml; charset=utf-8\r\n"
                     "Content-Length: " + QByteArray::number(answer.size()) + "\r\n"
                     "Connection: close\r\n\r\n" + answer;
    SSL_write(ssl, out.constData(), int(out.size()));
    SSL_shutdown(ssl);
    ERR_clear_error();
    SSL_free(ssl);
}

// Starts the proxy on a free port and returns its host and port. It can be started once; a second
// call throws.
QString FakeSefaz::startProxy(const QString &user, const QString &password)
{
    if (d->proxyFd >= 0)
        throw std::logic_error("FakeSefaz: the proxy is already running");
    // Encoded once in the form of a Basic credential, so tunnel can compare it with the header
    // text directly. It is set before the thread that reads it starts.
    d->proxyAuthorization = (user + QLatin1Char(':') + password).toUtf8().toBase64();
    d->proxyFd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (d->proxyFd < 0 || ::bind(d->proxyFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0
        || ::listen(d->proxyFd, 8) != 0 || ::getsockname(d->proxyFd, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
        throw std::runtime_error("FakeSefaz: cannot listen for the proxy");
    d->proxyThread = std::thread([p = d.get()] { p->serveProxy(); });
    return QStringLiteral("127.0.0.1:%1").arg(ntohs(addr.sin_port));
}

QStringList FakeSefaz::proxyRequests() const { std::lock_guard l(d->mutex); return d->proxyHeads; }

// Serves one tunnel at a time. accept fails once the destructor has shut the socket down, and that
// ends the loop.
void FakeSefaz::Private::serveProxy()
{
    while (!stopping) {
        const int client = ::accept(proxyFd, nullptr, nullptr);
        if (client < 0)
            break;
        tunnel(client);
        ::close(client);
    }
}

// Reads the client's CONNECT request, checks it, then copies bytes both ways without looking into
// them: TLS runs between the client and the server thread.
void FakeSefaz::Private::tunnel(int client)
{
    timeval tv{10, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    QByteArray in;
    char buf[16384];
    while (!in.contains("\r\n\r\n")) {
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        in.append(buf, n);
    }
    const QByteArray head = in.left(in.indexOf("\r\n\r\n"));
    {
        // Recorded before the check, so refused attempts also appear in proxyRequests.
        std::lock_guard lock(mutex);
        proxyHeads << QString::fromLatin1(head);
    }
    const QString target = QString::fromLatin1(head).section(QLatin1Char(' '), 1, 1);
    // Needs the CONNECT method, the expected credentials and this authority's own port as target.
    // From a target written host:8443 the part after the colon is compared; the host is not.
    const bool authorised = head.startsWith("CONNECT ")
                            && head.contains("\r\nProxy-Authorization: Basic " + proxyAuthorization)
                            && target.section(QLatin1Char(':'), 1, 1).toUShort() == port;
    // Stays -1 for a refused request, so the test below sends the same 407 for a refusal and for a
    // failed connection.
    const int upstream = authorised ? ::socket(AF_INET, SOCK_STREAM, 0) : -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    if (upstream < 0 || ::connect(upstream, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        static const char refused[] = "HTTP/1.1 407 Proxy Authentication Required\r\n"
                                      "Proxy-Authenticate: Basic realm=\"fake\"\r\nContent-Length: 0\r\n\r\n";
        ::send(client, refused, sizeof refused - 1, MSG_NOSIGNAL);
        if (upstream >= 0)
            ::close(upstream);
        return;
    }
    static const char ok[] = "HTTP/1.1 200 Connection established\r\n\r\n";
    ::send(client, ok, sizeof ok - 1, MSG_NOSIGNAL);
    pollfd fds[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
    // Ends when either side closes, a send falls short, ten seconds pass without traffic, or the
    // object is being destroyed.
    for (bool open = true; open && !stopping && ::poll(fds, 2, 10000) > 0;) {
        for (int i = 0; i < 2 && open; ++i) {
            // A hang-up is read as well: recv then returns 0, which closes the tunnel.
            if (!(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
            // The two entries are each other's counterpart: what arrives on i goes out on 1 - i.
            open = n > 0 && ::send(fds[1 - i].fd, buf, size_t(n), MSG_NOSIGNAL) == n;
        }
    }
    ::close(upstream);
}

quint16 FakeSefaz::port() const { return d->port; }

// Service NfeRecepcaoEvento, for example, gives /nfe/RecepcaoEvento. infoByPath compares against
// this result, so the two cannot drift apart.
QString FakeSefaz::pathOf(Service service)
{
    const ServiceInfo &i = info(service);
    return (i.nfe ? QStringLiteral("/nfe/") : i.mdfe ? QStringLiteral("/mdfe/") : QStringLiteral("/cte/")) + QLatin1String(i.name);
}

QString FakeSefaz::namespaceOf(Service service)
{
    const ServiceInfo &i = info(service);
    return (i.nfe ? kNfe : i.mdfe ? kMdfe : kCte) + QStringLiteral("/wsdl/") + QLatin1String(i.name);
}

// The service namespace followed by the operation, as in the part
// /nfe/wsdl/NfeRecepcao2/nfeRecepcaoLote2. respond checks the part up to the service's name.
QString FakeSefaz::actionOf(Service service)
{
    return namespaceOf(service) + QLatin1Char('/') + QLatin1String(info(service).operation);
}

QString FakeSefaz::resultElementOf(Service service) { return QLatin1String(info(service).result); }

QString FakeSefaz::url(Service service) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(d->port).arg(pathOf(service));
}

// Writes one section per state, with the same address for each state: this instance stands in for
// all of them.
void FakeSefaz::writeCteServerList(const QString &fileName, const QStringList &states) const
{
    os::IniFile ini(fileName);
    for (const QString &uf : states)
        for (const ServiceInfo &i : kServices)
            if (!i.mdfe && !i.nfe)
                ini.writeString(uf, QLatin1String(i.iniKey), url(i.service));
    if (!ini.save())
        throw std::runtime_error("FakeSefaz: cannot write the server list");
}

void FakeSefaz::writeMdfeServerList(const QString &fileName, const QStringList &states) const
{
    os::IniFile ini(fileName);
    for (const QString &uf : states)
        for (const ServiceInfo &i : kServices)
            if (i.mdfe)
                ini.writeString(uf, QLatin1String(i.iniKey), url(i.service));
    if (!ini.save())
        throw std::runtime_error("FakeSefaz: cannot write the server list");
}

void FakeSefaz::writeNfeServerList(const QString &fileName, const QStringList &states) const
{
    os::IniFile ini(fileName);
    QStringList sections = states;
    // Added whatever states were asked for, so a client that switches to one of these sections
    // also ends up here.
    sections << QStringLiteral("SVCAN") << QStringLiteral("SVCRS");
    for (const QString &section : sections) {
        for (const ServiceInfo &i : kServices)
            if (i.nfe)
                ini.writeString(section, QLatin1String(i.iniKey), url(i.service));
        // The events component's other names of the same services.
        ini.writeString(section, QStringLiteral("nfeRecepcaoEvento"), url(Service::NfeRecepcaoEvento));
        ini.writeString(section, QStringLiteral("nfeConsultaDFe"), url(Service::NfeDistribuicaoDFe));
        // A namespace and not an address, unlike the other entries.
        ini.writeString(section, QStringLiteral("TargetNamespaceCCe"), namespaceOf(Service::NfeRecepcaoEvento));
    }
    if (!ini.save())
        throw std::runtime_error("FakeSefaz: cannot write the server list");
}

// Looked up when a receipt is processed, so it has to be set before the query that would answer
// 104; a batch already processed keeps its protocols.
void FakeSefaz::setNfeDenial(const QString &key, int cStat) { std::lock_guard l(d->mutex); d->nfeDenials.insert(key, cStat); }
void FakeSefaz::setNfeCancellationStatus(int cStat) { std::lock_guard l(d->mutex); d->nfeCancellationStatus = cStat; }
void FakeSefaz::addAuthorisedNfe(const QString &key, const QString &protocol) { d->addAuthorised(key, protocol, false, true); }
QStringList FakeSefaz::voidedNfeNumbers() const { std::lock_guard l(d->mutex); return d->nfeVoided; }

void FakeSefaz::setMdfeProtocolStatus(int cStat) { std::lock_guard l(d->mutex); d->mdfeProtocolStatus = cStat; }
void FakeSefaz::setMdfeEventRejection(int cStat) { std::lock_guard l(d->mutex); d->mdfeEventRejection = cStat; }
void FakeSefaz::setMdfeReceiptWithoutStatus(bool without) { std::lock_guard l(d->mutex); d->mdfeReceiptWithoutStatus = without; }
void FakeSefaz::setCteProtocolIds(bool withIds) { std::lock_guard l(d->mutex); d->cteProtocolIds = withIds; }
// Both values change under one lock, so a batch is not processed with the new position and the old
// code.
void FakeSefaz::setCteRejection(int position, int cStat)
{
    std::lock_guard l(d->mutex);
    d->cteRejectedPosition = position;
    d->cteRejectionStatus = cStat;
}
void FakeSefaz::setServiceStatus(int cStat) { std::lock_guard l(d->mutex); d->status = cStat; }
void FakeSefaz::setPendingQueries(int count) { std::lock_guard l(d->mutex); d->pendingQueries = count; }
void FakeSefaz::setAnswerDelayMs(int ms) { std::lock_guard l(d->mutex); d->delayMs = ms; }
void FakeSefaz::setFault(const QString &reason) { std::lock_guard l(d->mutex); d->fault = reason; }
void FakeSefaz::setNotFoundAnswers(int count) { std::lock_guard l(d->mutex); d->notFoundAnswers = count; }
void FakeSefaz::addAuthorisedCte(const QString &key, const QString &protocol) { d->addAuthorised(key, protocol, false, false); }
void FakeSefaz::addAuthorisedMdfe(const QString &key, const QString &protocol) { d->addAuthorised(key, protocol, true, false); }
// Restarts the count, so the first code applies to the next voiding request.
void FakeSefaz::setVoidingScript(const QList<int> &codes)
{
    std::lock_guard l(d->mutex);
    d->voidingScript = codes;
    d->voidingRequests = 0;
}
// Read once per accepted connection; a request already being handled is still answered.
void FakeSefaz::setRefuseConnections(bool refuse) { std::lock_guard l(d->mutex); d->refuse = refuse; }
QList<FakeSefaz::Request> FakeSefaz::requests() const { std::lock_guard l(d->mutex); return d->requests; }
// With keeping off, requests are answered as usual but not recorded; those already recorded stay.
void FakeSefaz::setKeepRequests(bool keep) { std::lock_guard l(d->mutex); d->keepRequests = keep; }
void FakeSefaz::clearRequests() { std::lock_guard l(d->mutex); d->requests.clear(); }

namespace {

// The SOAP frame of the CT-e and MDF-e answers; respondNfe builds its own. content is markup and
// goes in unescaped. The seven parts are substituted in one call, so percent signs inside content
// are left alone.
QByteArray envelope(const ServiceInfo &i, const QString &cUF, const QString &version, const QString &content)
{
    const QString wsdl = (i.mdfe ? kMdfe : kCte) + QStringLiteral("/wsdl/") + QLatin1String(i.name);
    const QString cabec = i.mdfe ? QStringLiteral("mdfeCabecMsg") : QStringLiteral("cteCabecMsg");
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                           "<soap12:Envelope xmlns:soap12=\"%1\"><soap12:Header><%2 xmlns=\"%3\"><cUF>%4</cUF>"
                           "<versaoDados>%5</versaoDados></%2></soap12:Header><soap12:Body><%6 xmlns=\"%3\">%7</%6>"
                           "</soap12:Body></soap12:Envelope>")
                .arg(kSoap12, cabec, wsdl, cUF, version, QLatin1String(i.result), content))
        .toUtf8();
}

QByteArray faultEnvelope(const QString &reason)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"%1\"><soap12:Body>"
                           "<soap12:Fault><soap12:Code><soap12:Value>soap12:Receiver</soap12:Value></soap12:Code>"
                           "<soap12:Reason><soap12:Text xml:lang=\"pt-BR\">%2</soap12:Text></soap12:Reason></soap12:Fault>"
                           "</soap12:Body></soap12:Envelope>")
                .arg(kSoap12, esc(reason)))
        .toUtf8();
}

// The fiscal document inside a SOAP body (`document` its markup, `doc` it as a document of its
// own) and the header's cUF; a SOAP Fault to answer when there is none.
QByteArray bodyDocument(const QByteArray &body, const QString &ns, QString &document, QString &headerUF, xml::Document &doc)
{
    try {
        const xml::Document env = xml::Document::parse(body);
        // The first element in the document namespace below Body. The wrapper around it is in the
        // service's namespace, so it is passed over whatever its name.
        const xml::Node node = env.selectOne(QStringLiteral("(//*[local-name()='Body']//*[namespace-uri()='%1'])[1]").arg(ns));
        if (node.isNull())
            return faultEnvelope(QStringLiteral("Documento não encontrado no corpo da mensagem"));
        document = node.markup();
        headerUF = env.evaluateString(QStringLiteral("normalize-space((//*[local-name()='Header']//*[local-name()='cUF'])[1])"));
        doc = xml::Document::parse(node.markup());
    } catch (const xml::XmlError &e) {
        return faultEnvelope(QStringLiteral("XML mal formado: ") + e.reason());
    }
    // Empty means success here; anything else is the fault to send back.
    return {};
}

// Any code other than 108 and 109 gets the text for a service in operation, including the default
// 107.
QString motivoDoStatus(int cStat)
{
    return cStat == 108 ? QStringLiteral("Serviço Paralisado Momentaneamente (curto prazo)")
           : cStat == 109 ? QStringLiteral("Serviço Paralisado sem Previsão")
                          : QStringLiteral("Serviço em Operação");
}

// What a protocol holds after the document's key, alike in the three documents.
QString protocoloAposChave(const Stored &s, const QString &stamp, int cStat, const QString &motivo)
{
    // The elements are joined in the order the protocol layouts fix, and the optional ones are
    // left out rather than written empty.
    QString inner = el(QStringLiteral("dhRecbto"), s.received.isEmpty() ? stamp : s.received);
    if (!s.protocol.isEmpty())
        inner += el(QStringLiteral("nProt"), s.protocol);
    if (!s.digest.isEmpty())
        inner += el(QStringLiteral("digVal"), s.digest);
    return inner + el(QStringLiteral("cStat"), QString::number(cStat)) + el(QStringLiteral("xMotivo"), motivo);
}

// A copy of an element as a document of its own (the signature check reads the first one).
xml::Document standalone(const xml::Node &node)
{
    return xml::Document::parse(node.markup());
}

// A document without a Signature is refused before the check runs. The root passed to the check is
// the test authority's own, so a certificate from elsewhere does not pass. The document should
// hold a single signed element, as standalone makes it.
bool signatureValid(const xml::Document &doc)
{
    if (doc.select(QStringLiteral("//*[local-name()='Signature']")).isEmpty())
        return false;
    return xml::verifySignature(doc, {raizPem()}).valid;
}

QString digestOf(const xml::Document &doc)
{
    return text(doc, QStringLiteral("DigestValue"));
}

// No schema found counts as invalid, so a message in an unknown version is rejected.
bool schemaValid(const xml::Document &doc, bool mdfe, const QString &version, const QString &root)
{
    const QString file = schemaFile(mdfe, version, root);
    if (file.isEmpty())
        return false;
    return xml::SchemaCache::instance().validate(doc, file).isEmpty();
}

// MDF-e events as the authority screens them before anything else: the envelope by its
// schema, and the detail of the events this fake knows by the detail's own schema. Empty
// when both pass.
QString mdfeEventSchemaRejection(const xml::Document &doc)
{
    if (!schemaValid(doc, true, QStringLiteral("1.00"), QStringLiteral("eventoMDFe")))
        return QStringLiteral("Rejeição: Falha no Schema XML do evento");
    static const QHash<QString, QString> details{{QStringLiteral("110111"), QStringLiteral("evCancMDFe")},
                                                 {QStringLiteral("110112"), QStringLiteral("evEncMDFe")},
                                                 {QStringLiteral("110114"), QStringLiteral("evIncCondutorMDFe")}};
    // Types missing from the table have passed once the envelope did.
    const QString expected = details.value(text(doc, QStringLiteral("tpEvento")));
    if (expected.isEmpty())
        return {};
    const QString fault = QStringLiteral("Rejeição: Falha no Schema XML específico do evento");
    // The first element under detEvento must be the one that belongs to the event type; a valid
    // detail of another type is refused.
    const xml::Node detail = doc.selectOne(QStringLiteral("//*[local-name()='detEvento']/*[1]"));
    if (detail.isNull() || detail.localName() != expected)
        return fault;
    // The detail inherits its namespace from the event: as a document of its own it says so.
    QString markup = detail.markup();
    // The namespace is inserted right after the element name: for evCancMDFe, ten characters long,
    // at position 11. Without it the detail parsed alone would be in no namespace and fail its
    // schema.
    if (!markup.startsWith(QLatin1Char('<') + expected + QStringLiteral(" xmlns=")))
        markup.insert(1 + expected.size(), QStringLiteral(" xmlns=\"%1\"").arg(kMdfe));
    try {
        if (!schemaValid(xml::Document::parse(markup), true, QStringLiteral("1.00"), expected))
            return fault;
    } catch (const xml::XmlError &) {
        return fault;
    }
    return {};
}

// A CT-e correction letter's detail as the authority screens it: an evCCeCTe by its own schema
// (other details of that type are left alone). Empty when it passes.
QString cteCorrectionSchemaRejection(const xml::Document &doc)
{
    const xml::Node detail = doc.selectOne(QStringLiteral("//*[local-name()='detEvento']/*[1]"));
    if (detail.isNull() || detail.localName() != QLatin1String("evCCeCTe"))
        return {};
    // The detail's schema version comes from versaoEvento, not from the envelope's versao; without
    // one, 2.00 is assumed.
    QString version = doc.evaluateString(QStringLiteral("string(//*[local-name()='detEvento']/@versaoEvento)")).trimmed();
    if (version.isEmpty())
        version = QStringLiteral("2.00");
    QString markup = detail.markup();
    // 9 is the length of the opening bracket plus evCCeCTe, so the declaration lands directly
    // after the name.
    if (!markup.startsWith(QStringLiteral("<evCCeCTe xmlns=")))
        markup.insert(9, QStringLiteral(" xmlns=\"%1\"").arg(kCte));
    try {
        if (!schemaValid(xml::Document::parse(markup), false, version, QStringLiteral("evCCeCTe")))
            return QStringLiteral("Rejeição: Falha no Schema XML específico do evento");
    } catch (const xml::XmlError &) {
        return QStringLiteral("Rejeição: Falha no Schema XML específico do evento");
    }
    return {};
}

}  // namespace

// Checks run in a fixed order: forced 404s, forced fault, path, action, document in the body,
// environment, then the service itself. The mutex is held from start to end, so nothing called
// from here may use the setters, addAuthorised or another method that locks it.
QByteArray FakeSefaz::respond(const QString &path, const QString &action, const QByteArray &body, int *httpStatus)
{
    std::lock_guard lock(d->mutex);
    Request request{path, action, body, {}, {}};
    // The way out for each answer: it records the request together with its answer and sets the
    // HTTP status. request.document is filled in before this runs, as far as a document was found.
    auto finish = [&](const QByteArray &answer, int status) {
        request.answer = answer;
        if (d->keepRequests)
            d->requests.append(request);
        *httpStatus = status;
        return answer;
    };
    // Used up by requests to any path, known or not; later requests are answered normally.
    if (d->notFoundAnswers > 0) {
        --d->notFoundAnswers;
        return finish("<html><body>404 Not Found</body></html>", 404);
    }
    if (!d->fault.isEmpty())
        return finish(faultEnvelope(d->fault), 500);
    const ServiceInfo *service = infoByPath(path);
    if (!service)
        return finish("<html><body>404 Not Found</body></html>", 404);
    // The action must name the same service as the path. The operation after it is not compared.
    if (!action.contains(QStringLiteral("/wsdl/") + QLatin1String(service->name), Qt::CaseInsensitive))
        return finish(faultEnvelope(QStringLiteral("Ação SOAP não reconhecida: ") + action), 500);
    // NF-e leaves here, so the code below deals with CT-e and MDF-e only and mdfe alone tells them
    // apart. request.document is passed by reference so that the record still gets the document.
    if (service->nfe) {
        int status = 200;
        const QByteArray answer = d->respondNfe(*service, body, request.document, status);
        return finish(answer, status);
    }

    xml::Document doc;
    QString headerUF;
    if (const QByteArray fault = bodyDocument(body, service->mdfe ? kMdfe : kCte, request.document, headerUF, doc); !fault.isEmpty())
        return finish(fault, 500);

    const bool mdfe = service->mdfe;
    const QString docName = mdfe ? QStringLiteral("MDF-e") : QStringLiteral("CT-e");
    const QString ns = mdfe ? kMdfe : kCte;
    // The root's versao attribute first, then an element of that name, then the default layout of
    // the document kind. The answer repeats this version.
    QString version = doc.root().attribute(QStringLiteral("versao"));
    if (version.isEmpty())
        version = text(doc, QStringLiteral("versao"));
    if (version.isEmpty())
        version = mdfe ? QStringLiteral("1.00") : QStringLiteral("2.00");
    // A message without tpAmb counts as homologation, so it is not refused as production below.
    const QString tpAmb = textOr(doc, QStringLiteral("tpAmb"), QStringLiteral("2"));
    // From the document, else from the SOAP header, else 35. Not const because the event branch
    // replaces it, and answer, which captures it by reference, then writes the new value to the
    // header.
    QString cUF = textOr(doc, QStringLiteral("cUF"), headerUF.isEmpty() ? QStringLiteral("35") : headerUF);
    const QString stamp = now();
    auto answer = [&](const QString &root, const QString &inner) {
        const QString doc = QStringLiteral("<%1 xmlns=\"%2\" versao=\"%3\">%4</%1>").arg(root, ns, version, inner);
        return finish(envelope(*service, cUF, version, doc), 200);
    };
    auto head = [&](int cStat, const QString &motivo) {
        return el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
               + el(QStringLiteral("cStat"), QString::number(cStat)) + el(QStringLiteral("xMotivo"), motivo);
    };
    // Refused before any service code runs, so a production message leaves no receipt, event or
    // counter changed.
    if (d->recusaProducao && tpAmb == QLatin1String("1")) {
        static const QMap<Service, QString> roots{
            {Service::CteStatusServico, QStringLiteral("retConsStatServCte")}, {Service::CteRecepcao, QStringLiteral("retEnviCte")},
            {Service::CteRetRecepcao, QStringLiteral("retConsReciCTe")}, {Service::CteInutilizacao, QStringLiteral("retInutCTe")},
            {Service::CteRecepcaoEvento, QStringLiteral("retEventoCTe")}, {Service::CteConsulta, QStringLiteral("retConsSitCTe")},
            {Service::MdfeRecepcao, QStringLiteral("retEnviMDFe")},
            {Service::MdfeRetRecepcao, QStringLiteral("retConsReciMDFe")}, {Service::MdfeConsulta, QStringLiteral("retConsSitMDFe")},
            {Service::MdfeRecepcaoEvento, QStringLiteral("retEventoMDFe")}};
        // Voiding and event answers carry their fields inside an inner element; the others have
        // them directly under the root.
        const QString wrapper = service->service == Service::CteInutilizacao ? QStringLiteral("infInut")
                                : service->service == Service::CteRecepcaoEvento || service->service == Service::MdfeRecepcaoEvento
                                    ? QStringLiteral("infEvento")
                                    : QString();
        QString inner = head(252, QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento"))
                        + el(QStringLiteral("cUF"), cUF);
        if (!wrapper.isEmpty())
            inner = QStringLiteral("<%1>%2</%1>").arg(wrapper, inner);
        return answer(roots.value(service->service), inner);
    }
    auto protocol = [&](const Stored &s, int cStat, const QString &motivo) {
        const QString tag = mdfe ? QStringLiteral("protMDFe") : QStringLiteral("protCTe");
        const QString inner = el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
                        + el(mdfe ? QStringLiteral("chMDFe") : QStringLiteral("chCTe"), s.key)
                        + protocoloAposChave(s, stamp, cStat, motivo);
        // infProt gets an Id for CT-e when the switch is on and a protocol number exists, so
        // rejected documents go without one.
        const QString id = !mdfe && d->cteProtocolIds && !s.protocol.isEmpty() ? QStringLiteral(" Id=\"CTe%1\"").arg(s.protocol) : QString();
        return QStringLiteral("<%1 versao=\"%2\"><infProt%4>%3</infProt></%1>").arg(tag, version, inner, id);
    };

    switch (service->service) {
    case Service::CteStatusServico: {
        QString inner = head(d->status, motivoDoStatus(d->status)) + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("dhRecbto"), stamp);
        if (d->status == 107)
            inner += el(QStringLiteral("tMed"), QStringLiteral("1"));
        return answer(QStringLiteral("retConsStatServCte"), inner);
    }
    case Service::CteRecepcao:
    case Service::MdfeRecepcao: {
        const QString root = mdfe ? QStringLiteral("retEnviMDFe") : QStringLiteral("retEnviCte");
        const QString docTag = mdfe ? QStringLiteral("MDFe") : QStringLiteral("CTe");
        const QString infTag = mdfe ? QStringLiteral("infMDFe") : QStringLiteral("infCte");
        // Only documents directly under the batch's root are taken, not elements of that name
        // further down.
        const QList<xml::Node> nodes = doc.select(QStringLiteral("/*/*[local-name()='%1']").arg(docTag));
        auto rejected = [&](int cStat, const QString &motivo) {
            return answer(root, el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("cUF"), cUF)
                                    + el(QStringLiteral("verAplic"), kVerAplic) + el(QStringLiteral("cStat"), QString::number(cStat))
                                    + el(QStringLiteral("xMotivo"), motivo));
        };
        // An empty batch is refused with the same code as one that fails its schema.
        if (nodes.isEmpty() || !schemaValid(doc, mdfe, version, mdfe ? QStringLiteral("enviMDFe") : QStringLiteral("enviCTe")))
            return rejected(225, QStringLiteral("Rejeição: Falha no Schema XML do lote de ") + docName);
        Receipt receipt;
        receipt.mdfe = mdfe;
        receipt.cUF = cUF;
        receipt.pending = d->pendingQueries;
        for (const xml::Node &n : nodes) {
            const xml::Document one = standalone(n);
            // One bad signature refuses the whole batch. Nothing is stored by then, because the
            // receipt is inserted after the loop.
            if (!signatureValid(one))
                return rejected(297, QStringLiteral("Rejeição: Assinatura difere do calculado"));
            Stored s;
            s.mdfe = mdfe;
            // Cuts the element's name off the Id: three characters for CTe and four for MDFe,
            // which leaves the bare key.
            s.key = one.evaluateString(QStringLiteral("string((//*[local-name()='%1'])[1]/@Id)").arg(infTag)).mid(docTag.size());
            s.digest = digestOf(one);
            receipt.documents.append(s);
        }
        const QString nRec = d->nextReceipt(cUF);
        d->receipts.insert(nRec, receipt);
        return answer(root, el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("verAplic"), kVerAplic)
                                + el(QStringLiteral("cStat"), QStringLiteral("103")) + el(QStringLiteral("xMotivo"), QStringLiteral("Lote recebido com sucesso"))
                                + QStringLiteral("<infRec>") + el(QStringLiteral("nRec"), nRec) + el(QStringLiteral("dhRecbto"), stamp)
                                + el(QStringLiteral("tMed"), QStringLiteral("1")) + QStringLiteral("</infRec>"));
    }
    case Service::CteRetRecepcao:
    case Service::MdfeRetRecepcao: {
        const QString root = mdfe ? QStringLiteral("retConsReciMDFe") : QStringLiteral("retConsReciCTe");
        const QString nRec = text(doc, QStringLiteral("nRec"));
        auto it = d->receipts.find(nRec);
        auto reply = [&](int cStat, const QString &motivo, const QString &protocols) {
            return answer(root, el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
                                    + el(QStringLiteral("nRec"), nRec) + el(QStringLiteral("cStat"), QString::number(cStat))
                                    + el(QStringLiteral("xMotivo"), motivo) + el(QStringLiteral("cUF"), cUF) + protocols);
        };
        // A receipt of another document kind is treated as unknown.
        if (it == d->receipts.end() || it->mdfe != mdfe || it->nfe)
            return reply(106, QStringLiteral("Lote não localizado"), {});
        // Tested before pending, so this answer comes back even for a batch still in process and
        // uses up none of its waiting answers.
        if (mdfe && d->mdfeReceiptWithoutStatus)
            return answer(root, el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
                                    + el(QStringLiteral("nRec"), nRec) + el(QStringLiteral("cUF"), cUF));
        // With pendingQueries at 1, the first query answers 105 and the second 104.
        if (it->pending > 0) {
            --it->pending;
            return reply(105, QStringLiteral("Lote em processamento"), {});
        }
        // Documents are authorised at the first query that gets this far. Later queries skip the
        // loop and repeat the stored protocols, so asking again neither numbers nor authorises
        // anything twice.
        if (it->protocols.isEmpty()) {
            for (qsizetype i = 0; i < it->documents.size(); ++i) {
                Stored &s = it->documents[i];
                if (!mdfe && i == d->cteRejectedPosition) {
                    // Works on a copy, and the key is not stored as authorised, so the same CT-e
                    // can be sent again later.
                    Stored rejeitado = s;
                    rejeitado.received = stamp;
                    it->protocols << protocol(rejeitado, d->cteRejectionStatus,
                                              QStringLiteral("Rejeição: CT-e rejeitado (%1)").arg(d->cteRejectionStatus));
                    continue;
                }
                // Covers keys from earlier batches and a key repeated in this one, since the first
                // occurrence has just been inserted.
                if (d->authorised.contains(s.key)) {
                    Stored dup = s;
                    dup.received = stamp;
                    it->protocols << protocol(dup, 204, QStringLiteral("Rejeição: Duplicidade de ") + docName);
                    continue;
                }
                s.protocol = d->nextProtocol(it->cUF);
                s.received = stamp;
                // The document gets a protocol number but is not stored as authorised, so a later
                // query or event for it answers 217.
                if (mdfe && d->mdfeProtocolStatus != 100) {
                    it->protocols << d->mdfeProtocolOtherThanAuthorised(s, protocol);
                    continue;
                }
                // Stored after protocol number and time were set, because the map keeps a copy and
                // situation queries read them from there.
                d->authorised.insert(s.key, s);
                it->protocols << protocol(s, 100, QStringLiteral("Autorizado o uso do ") + docName);
            }
        }
        return reply(104, QStringLiteral("Lote processado"), it->protocols.join(QString()));
    }
    case Service::CteInutilizacao: {
        if (!schemaValid(doc, false, version, QStringLiteral("inutCTe")))
            return answer(QStringLiteral("retInutCTe"), QStringLiteral("<infInut>") + head(225, QStringLiteral("Rejeição: Falha no Schema XML"))
                                                            + el(QStringLiteral("cUF"), cUF) + QStringLiteral("</infInut>"));
        if (!signatureValid(doc))
            return answer(QStringLiteral("retInutCTe"), QStringLiteral("<infInut>") + head(297, QStringLiteral("Rejeição: Assinatura difere do calculado"))
                                                            + el(QStringLiteral("cUF"), cUF) + QStringLiteral("</infInut>"));
        // The post-increment steps through the script, and value falls back to 102 past its end.
        // With the script -1, 102 the first request gets a fault and the following ones succeed.
        // Requests refused above do not use up a code.
        const int scripted = d->voidingScript.value(d->voidingRequests++, 102);
        if (scripted < 0)
            return finish(faultEnvelope(QStringLiteral("Falha interna do serviço de inutilização")), 500);
        if (scripted != 102)
            return answer(QStringLiteral("retInutCTe"), QStringLiteral("<infInut>") + head(scripted, QStringLiteral("Rejeição: Número já inutilizado"))
                                                            + el(QStringLiteral("cUF"), cUF) + QStringLiteral("</infInut>"));
        QString inner = head(102, QStringLiteral("Inutilização de número homologado")) + el(QStringLiteral("cUF"), cUF);
        for (const char *tag : {"ano", "CNPJ", "mod", "serie", "nCTIni", "nCTFin"})
            inner += el(QLatin1String(tag), text(doc, QLatin1String(tag)));
        // The protocol number is drawn on success only, so rejected requests leave no gap in the
        // numbering.
        inner += el(QStringLiteral("dhRecbto"), stamp) + el(QStringLiteral("nProt"), d->nextProtocol(cUF));
        return answer(QStringLiteral("retInutCTe"), QStringLiteral("<infInut>") + inner + QStringLiteral("</infInut>"));
    }
    case Service::CteRecepcaoEvento:
    case Service::MdfeRecepcaoEvento: {
        const QString root = mdfe ? QStringLiteral("retEventoMDFe") : QStringLiteral("retEventoCTe");
        const QString keyTag = mdfe ? QStringLiteral("chMDFe") : QStringLiteral("chCTe");
        const QString key = text(doc, keyTag);
        const QString type = text(doc, QStringLiteral("tpEvento"));
        const QString sequence = text(doc, QStringLiteral("nSeqEvento"));
        QString orgao = text(doc, QStringLiteral("cOrgao"));
        // Without cOrgao the state is taken from the first two digits of the key. The result also
        // replaces cUF, which the SOAP header shows.
        if (orgao.isEmpty())
            orgao = key.left(2);
        cUF = orgao;
        // the CT-e whose event is registered keeps it for its situation query
        Stored *holder = nullptr;
        // A registered event takes the next protocol number, which also forms the Id of infEvento.
        // A rejection has neither, and without a key the event's own fields are left out too.
        auto reply = [&](int cStat, const QString &motivo, bool registered) {
            static const QHash<QString, QString> names{{QStringLiteral("110111"), QStringLiteral("Cancelamento")},
                                                       {QStringLiteral("110110"), QStringLiteral("Carta de Correcao")},
                                                       {QStringLiteral("110112"), QStringLiteral("Encerramento")},
                                                       {QStringLiteral("110113"), QStringLiteral("EPEC - Evento Previo de Emissao em Contingencia")},
                                                       {QStringLiteral("110114"), QStringLiteral("Inclusao Condutor")}};
            QString inner = el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic) + el(QStringLiteral("cOrgao"), orgao)
                            + el(QStringLiteral("cStat"), QString::number(cStat)) + el(QStringLiteral("xMotivo"), motivo);
            QString id;
            if (!key.isEmpty()) {
                inner += el(keyTag, key) + el(QStringLiteral("tpEvento"), type) + el(QStringLiteral("xEvento"), names.value(type, type))
                         + el(QStringLiteral("nSeqEvento"), sequence) + el(QStringLiteral("dhRegEvento"), stamp);
                if (registered) {
                    const QString prot = d->nextProtocol(orgao);
                    inner += el(QStringLiteral("nProt"), prot);
                    id = QStringLiteral(" Id=\"ID%1\"").arg(prot);
                }
            }
            const QString ret = QStringLiteral("<infEvento%1>%2</infEvento>").arg(id, inner);
            // holder is null until the document has been found, so the contingency event, answered
            // before that, is confirmed but not kept.
            if (registered && holder)
                holder->events << QStringLiteral("<procEvento%5 xmlns=\"%1\" versao=\"%2\">%3<%6 versao=\"%2\">%4</%6></procEvento%5>")
                                      .arg(ns, version, doc.root().markup(), ret, mdfe ? QStringLiteral("MDFe") : QStringLiteral("CTe"), root);
            return answer(root, ret);
        };
        // The schema is judged before the signature, so an event wrong in both gets 215 and not
        // 297.
        if (mdfe)
            if (const QString rejection = mdfeEventSchemaRejection(doc); !rejection.isEmpty())
                return reply(215, rejection, false);
        if (!mdfe && type == QLatin1String("110110"))
            if (const QString rejection = cteCorrectionSchemaRejection(doc); !rejection.isEmpty())
                return reply(215, rejection, false);
        if (!signatureValid(doc))
            return reply(297, QStringLiteral("Rejeição: Assinatura difere do calculado"), false);
        auto known = d->authorised.find(key);
        const QString linked = QStringLiteral("Evento registrado e vinculado a ") + docName;
        if (type == QLatin1String("110113"))     // the contingency event comes before any authorisation
            return reply(135, linked, true);
        // The order of the refusals is visible to clients: an unknown document gives 217 even when
        // mdfeEventRejection is set.
        if (known == d->authorised.end() || known->mdfe != mdfe || known->nfe)
            return reply(217, QStringLiteral("Rejeição: %1 não consta na base de dados da SEFAZ").arg(docName), false);
        if (mdfe && d->mdfeEventRejection != 0)
            return reply(d->mdfeEventRejection, QStringLiteral("Rejeição: evento de MDF-e recusado (%1)").arg(d->mdfeEventRejection),
                         false);
        // Points into the map. That holds until reply has used it, because nothing is inserted
        // into authorised on the way.
        holder = &*known;
        if (type == QLatin1String("110111")) {
            // A second cancellation is refused with 218 and adds no event.
            if (known->cancelled)
                return reply(218, QStringLiteral("Rejeição: %1 já está cancelado na base de dados da SEFAZ").arg(docName), false);
            known->cancelled = true;
        } else if (type == QLatin1String("110112")) {
            known->closed = true;
        }
        return reply(135, linked, true);
    }
    case Service::CteConsulta: {
        const QString key = text(doc, QStringLiteral("chCTe"));
        auto known = d->authorised.find(key);
        if (known == d->authorised.end() || known->mdfe || known->nfe)
            return answer(QStringLiteral("retConsSitCTe"), head(217, QStringLiteral("Rejeição: CT-e não consta na base de dados da SEFAZ"))
                                                               + el(QStringLiteral("cUF"), cUF));
        const QString motivo = known->cancelled ? QStringLiteral("Cancelamento de CT-e homologado") : QStringLiteral("Autorizado o uso do CT-e");
        // The situation turns to 101 after a cancellation while the protocol inside still says
        // 100: it is the record of the original authorisation. The events follow it in the order
        // they were registered.
        return answer(QStringLiteral("retConsSitCTe"), head(known->cancelled ? 101 : 100, motivo) + el(QStringLiteral("cUF"), cUF)
                                                           + protocol(*known, 100, QStringLiteral("Autorizado o uso do CT-e"))
                                                           + known->events.join(QString()));
    }
    case Service::NfeStatusServico:
    case Service::NfeRecepcao:
    case Service::NfeRetRecepcao:
    case Service::NfeConsulta:
    case Service::NfeCancelamento:
    case Service::NfeRecepcaoEvento:
    case Service::NfeConsultaDest:
    case Service::NfeDistribuicaoDFe:
    case Service::NfeAutorizacao:
    case Service::NfeRetAutorizacao:
    case Service::NfeConsultaProtocolo:
    case Service::NfeInutilizacao:
        break;   // answered by respondNfe
    case Service::MdfeConsulta: {
        const QString key = text(doc, QStringLiteral("chMDFe"));
        auto known = d->authorised.find(key);
        if (known == d->authorised.end() || !known->mdfe)
            return answer(QStringLiteral("retConsSitMDFe"), head(217, QStringLiteral("Rejeição: MDF-e não consta na base de dados da SEFAZ"))
                                                                + el(QStringLiteral("cUF"), cUF));
        // Cancellation wins over closing when an MDF-e has had both.
        const int cStat = known->cancelled ? 101 : known->closed ? 132 : 100;
        const QString motivo = cStat == 101 ? QStringLiteral("Cancelamento de MDF-e homologado")
                               : cStat == 132 ? QStringLiteral("Encerramento de MDF-e homologado")
                                              : QStringLiteral("Autorizado o uso do MDF-e");
        return answer(QStringLiteral("retConsSitMDFe"), head(cStat, motivo) + el(QStringLiteral("cUF"), cUF)
                                                            + protocol(*known, 100, QStringLiteral("Autorizado o uso do MDF-e"))
                                                            + known->events.join(QString()));
    }
    }
    return finish(faultEnvelope(QStringLiteral("Serviço não atendido")), 500);
}

// ---- NF-e ---------------------------------------------------------------------------------

namespace {

// The schema of a root element in the NF-e packages ("1.07" answers are of layout 1.10,
// "2.01" of 2.00).
QString nfeSchemaFile(const QString &root, const QString &version)
{
    const QString wanted = root + QStringLiteral("_v") + version + QStringLiteral(".xsd");
    // Looks through the layout folders in turn and takes the first that holds the file, so a
    // version such as 2.01, which has no folder of its own, is still found.
    for (const char *package : {"NFe_1.10", "NFe_2.00", "NFe_3.10"}) {
        const QDir dir(QDir(schemasDir()).filePath(QLatin1String(package)));
        if (dir.exists(wanted))
            return dir.filePath(wanted);
    }
    return {};
}

// The event packages by type: cancellation and correction letter.
QString nfeEventSchemaFile(const QString &type, bool answer)
{
    const QDir base(schemasDir());
    if (type == QLatin1String("110111"))
        return base.filePath(answer ? QStringLiteral("NFe_Evento_Canc_1.00/retEnvEventoCancNFe_v1.00.xsd")
                                    : QStringLiteral("NFe_Evento_Canc_1.00/envEventoCancNFe_v1.00.xsd"));
    // Other event types fall through to an empty path, which nfeSchemaValid refuses; the event
    // service then answers 215.
    if (type == QLatin1String("110110"))
        return base.filePath(answer ? QStringLiteral("NFe_Evento_CCe_1.00/retEnvCCe_v1.00.xsd")
                                    : QStringLiteral("NFe_Evento_CCe_1.00/envCCe_v1.00.xsd"));
    return {};
}

// An empty path and a file that is not there both count as invalid, without asking the schema
// cache.
bool nfeSchemaValid(const xml::Document &doc, const QString &file)
{
    return !file.isEmpty() && QFileInfo(file).isFile() && xml::SchemaCache::instance().validate(doc, file).isEmpty();
}

// The authority's clock as its answers write it: Brasília time with its offset.
QString nfeStamp()
{
    // Computed from UTC with a fixed three hours, so the machine's own time zone plays no part:
    // 15:00 UTC is written as 12:00:00-03:00.
    return QDateTime::currentDateTimeUtc().addSecs(-3 * 3600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           + QStringLiteral("-03:00");
}

// A resNFe of a document issued to the asking company, as the distribution hands it out
// (gzip, base64).
const char kResumoDistribuido[] =
    "H4sIAAAAAAACA3VR72uDMBD9V8TvmouabZQzUGqEjWGLlX23Nk7BX2io/fOXqKMM1kfIu9y9lwsXHOWUxNK6t003hXal1LAjZJ5nd+hHlTdlPRV549Zd"
    "6V5G0pXStm5ynPI+tKkLYHMsKu3nPqMBMEo9z/N9HwDoG2VMEywI2Avd+JUiWT14SE4f/K8HyZLEe9K3ksfHNBEHER1TKxJWJs6ZsD6zaI9kreO70P4H"
    "kOgEXivR1twDGjjAHA8yCjswywFf70hWAaohibn2LIw3c2DgGoGJ8Vp/f+UN3z9HqK9aRbpnKouL6v9pyx5tNw12p7FXnC5D+4V+yJrG4lwrMx8zqC1E"
    "sv4T/wH2wqi3sAEAAA==";

}  // namespace

// Called from respond with the mutex held, so it uses the maps and counters directly and must not
// lock again. httpStatus is written only when a fault is returned; the caller starts it at 200.
QByteArray FakeSefaz::Private::respondNfe(const ServiceInfo &service, const QByteArray &body, QString &document,
                                          int &httpStatus)
{
    xml::Document doc;
    QString headerUF;
    if (const QByteArray fault = bodyDocument(body, kNfe, document, headerUF, doc); !fault.isEmpty()) {
        httpStatus = 500;
        return fault;
    }

    // The 3.10 services answer as the older ones of the same work (the answers' roots are alike).
    Service kind = service.service;
    if (kind == Service::NfeAutorizacao)
        kind = Service::NfeRecepcao;
    else if (kind == Service::NfeRetAutorizacao)
        kind = Service::NfeRetRecepcao;
    else if (kind == Service::NfeConsultaProtocolo)
        kind = Service::NfeConsulta;
    QString version = doc.root().attribute(QStringLiteral("versao"));
    if (version.isEmpty())
        version = QStringLiteral("2.00");
    // 1.07 is grouped with 1.10 because both shape their answers the older way.
    const bool v110 = version == QLatin1String("1.10") || version == QLatin1String("1.07");
    const bool v310 = version == QLatin1String("3.10");
    // The NF-e's own layout, which protocols carry (a 2.01 situation query is of layout 2.00).
    const QString layout = version == QLatin1String("1.07") ? QStringLiteral("1.10")
                           : version == QLatin1String("2.01") ? QStringLiteral("2.00")
                                                              : version;
    const QString tpAmb = textOr(doc, QStringLiteral("tpAmb"), QStringLiteral("2"));
    QString cUF = textOr(doc, QStringLiteral("cUF"), headerUF.isEmpty() ? QStringLiteral("35") : headerUF);
    // Empty for messages that name no key, such as a batch; the first one when there are several.
    const QString key = text(doc, QStringLiteral("chNFe"));
    const QString stamp = nfeStamp();
    const QString wsdl = kNfe + QStringLiteral("/wsdl/") + QLatin1String(service.name);

    // Wraps the answer in its root and the SOAP envelope. answerVersion is for the answers whose
    // version is their own and not the request's, such as 1.00 for events.
    auto reply = [&](const QString &root, const QString &inner, const QString &answerVersion = {}) {
        const QString v = answerVersion.isEmpty() ? version : answerVersion;
        const QString ret = QStringLiteral("<%1 xmlns=\"%2\" versao=\"%3\">%4</%1>").arg(root, kNfe, v, inner);
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"%1\"><soap12:Header>"
                              "<nfeCabecMsg xmlns=\"%2\"><cUF>%3</cUF><versaoDados>%4</versaoDados></nfeCabecMsg></soap12:Header>"
                              "<soap12:Body><%5 xmlns=\"%2\">%6</%5></soap12:Body></soap12:Envelope>")
            .arg(kSoap12, wsdl, cUF, v, QLatin1String(service.result), ret)
            .toUtf8();
    };
    auto head = [&](int cStat, const QString &motivo) {
        return el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
               + el(QStringLiteral("cStat"), QString::number(cStat)) + el(QStringLiteral("xMotivo"), motivo);
    };
    // The document's cOrgao, else the state in the key, else the state of the message.
    QString orgao = text(doc, QStringLiteral("cOrgao"));
    if (orgao.isEmpty())
        orgao = key.isEmpty() ? cUF : key.left(2);
    // The shortest answer of each service the schema of its layout accepts: rejections.
    auto minimal = [&](int cStat, const QString &motivo) -> QByteArray {
        // Lets each check below leave with a code and a reason, whatever the service. It also
        // serves answers that are not rejections but carry no more than this, such as 105, 106 and
        // 137.
        switch (kind) {
        case Service::NfeStatusServico:
            return reply(QStringLiteral("retConsStatServ"),
                         head(cStat, motivo) + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("dhRecbto"), stamp));
        case Service::NfeRecepcao:
            // Layout 1.10 has no dhRecbto at this place.
            return reply(QStringLiteral("retEnviNFe"), head(cStat, motivo) + el(QStringLiteral("cUF"), cUF)
                                                           + (v110 ? QString() : el(QStringLiteral("dhRecbto"), stamp)));
        case Service::NfeRetRecepcao: {
            static const QRegularExpression recibo(QStringLiteral("^[0-9]{15}$"));
            QString nRec = text(doc, QStringLiteral("nRec"));
            // A receipt number that is not 15 digits would make the answer itself fail its schema,
            // so zeros take its place.
            if (!recibo.match(nRec).hasMatch())
                nRec = QStringLiteral("000000000000000");
            return reply(QStringLiteral("retConsReciNFe"),
                         el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic) + el(QStringLiteral("nRec"), nRec)
                             + el(QStringLiteral("cStat"), QString::number(cStat)) + el(QStringLiteral("xMotivo"), motivo)
                             + el(QStringLiteral("cUF"), cUF) + (v310 ? el(QStringLiteral("dhRecbto"), stamp) : QString()));
        }
        case Service::NfeConsulta:
            // Layout 1.10 keeps the whole answer inside infProt; the later ones have the fields
            // directly under the root.
            if (v110)
                return reply(QStringLiteral("retConsSitNFe"), QStringLiteral("<infProt>") + head(cStat, motivo)
                                                                  + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("chNFe"), key)
                                                                  + QStringLiteral("</infProt>"));
            return reply(QStringLiteral("retConsSitNFe"), head(cStat, motivo) + el(QStringLiteral("cUF"), cUF)
                                                              + (v310 ? el(QStringLiteral("dhRecbto"), stamp) : QString())
                                                              + el(QStringLiteral("chNFe"), key));
        case Service::NfeCancelamento:
            return reply(QStringLiteral("retCancNFe"), QStringLiteral("<infCanc>") + head(cStat, motivo) + el(QStringLiteral("cUF"), cUF)
                                                           + el(QStringLiteral("chNFe"), key) + QStringLiteral("</infCanc>"));
        case Service::NfeRecepcaoEvento: {
            // Needed by the answer's layout even when the request was too malformed to give one.
            QString idLote = text(doc, QStringLiteral("idLote"));
            if (idLote.isEmpty())
                idLote = QStringLiteral("0");
            return reply(QStringLiteral("retEnvEvento"),
                         el(QStringLiteral("idLote"), idLote) + el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
                             + el(QStringLiteral("cOrgao"), orgao) + el(QStringLiteral("cStat"), QString::number(cStat))
                             + el(QStringLiteral("xMotivo"), motivo),
                         QStringLiteral("1.00"));
        }
        case Service::NfeInutilizacao:
            return reply(QStringLiteral("retInutNFe"), QStringLiteral("<infInut>") + head(cStat, motivo) + el(QStringLiteral("cUF"), cUF)
                                                           + el(QStringLiteral("dhRecbto"), stamp) + QStringLiteral("</infInut>"));
        case Service::NfeConsultaDest:
            return reply(QStringLiteral("retConsNFeDest"), head(cStat, motivo) + el(QStringLiteral("dhResp"), stamp)
                                                               + el(QStringLiteral("indCont"), QStringLiteral("0"))
                                                               + el(QStringLiteral("ultNSU"), QStringLiteral("0")),
                         QStringLiteral("1.01"));
        // What remains here is NfeDistribuicaoDFe: respond passes in NF-e services only, and the
        // three 3.10 variants were mapped above.
        default:
            return reply(QStringLiteral("retDistDFeInt"), head(cStat, motivo) + el(QStringLiteral("dhResp"), stamp),
                         QStringLiteral("1.00"));
        }
    };
    // Comes after minimal because the refusal has to have the shape of the service that was
    // called; nothing has been changed yet.
    if (recusaProducao && tpAmb == QLatin1String("1"))
        return minimal(252, QStringLiteral("Rejeição: Ambiente informado diverge do Ambiente de recebimento"));

    // The version written is the document's layout, not the query's: a 2.01 query gets a protocol
    // of version 2.00.
    auto protocol = [&](const Stored &s, int cStat, const QString &motivo) {
        const QString inner = el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
                        + el(QStringLiteral("chNFe"), s.key) + protocoloAposChave(s, stamp, cStat, motivo);
        return QStringLiteral("<protNFe versao=\"%1\"><infProt>%2</infProt></protNFe>").arg(layout, inner);
    };

    switch (kind) {
    case Service::NfeStatusServico: {
        QString inner = head(this->status, motivoDoStatus(this->status)) + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("dhRecbto"), stamp);
        if (this->status == 107)
            inner += el(QStringLiteral("tMed"), QStringLiteral("1"));
        return reply(QStringLiteral("retConsStatServ"), inner);
    }
    case Service::NfeRecepcao: {
        const QList<xml::Node> nodes = doc.select(QStringLiteral("/*/*[local-name()='NFe']"));
        // An empty batch and one that fails the schema of its version get the same 225.
        if (nodes.isEmpty() || !nfeSchemaValid(doc, nfeSchemaFile(QStringLiteral("enviNFe"), version)))
            return minimal(225, QStringLiteral("Rejeição: Falha no Schema XML da NF-e"));
        Receipt receipt;
        receipt.nfe = true;
        receipt.cUF = cUF;
        receipt.pending = pendingQueries;
        for (const xml::Node &n : nodes) {
            const xml::Document one = standalone(n);
            // Returns from the middle of the loop, but nothing is stored yet: the receipt goes
            // into the map only after the last document has passed.
            if (!signatureValid(one))
                return minimal(297, QStringLiteral("Rejeição: Assinatura difere do calculado"));
            Stored s;
            s.nfe = true;
            // Drops the three letters NFe in front of the 44 digits.
            s.key = one.evaluateString(QStringLiteral("string((//*[local-name()='infNFe'])[1]/@Id)")).mid(3);
            s.digest = digestOf(one);
            receipt.documents.append(s);
        }
        const QString nRec = nextReceipt(cUF);
        receipts.insert(nRec, receipt);
        // The reception time stands inside infRec in layout 1.10 and before it in the later ones.
        const QString recibo = v110 ? QStringLiteral("<infRec>") + el(QStringLiteral("nRec"), nRec) + el(QStringLiteral("dhRecbto"), stamp)
                                          + el(QStringLiteral("tMed"), QStringLiteral("1")) + QStringLiteral("</infRec>")
                                    : el(QStringLiteral("dhRecbto"), stamp) + QStringLiteral("<infRec>") + el(QStringLiteral("nRec"), nRec)
                                          + el(QStringLiteral("tMed"), QStringLiteral("1")) + QStringLiteral("</infRec>");
        return reply(QStringLiteral("retEnviNFe"),
                     head(103, QStringLiteral("Lote recebido com sucesso")) + el(QStringLiteral("cUF"), cUF) + recibo);
    }
    case Service::NfeRetRecepcao: {
        const QString nRec = text(doc, QStringLiteral("nRec"));
        auto it = receipts.find(nRec);
        if (it == receipts.end() || !it->nfe)
            return minimal(106, QStringLiteral("Lote não localizado"));
        // Each query uses up one waiting answer; with none left, the batch is processed on that
        // same query.
        if (it->pending > 0) {
            --it->pending;
            return minimal(105, QStringLiteral("Lote em processamento"));
        }
        // An empty list marks a batch not yet processed, so a repeated query returns the same
        // protocols and draws no new numbers.
        if (it->protocols.isEmpty()) {
            for (Stored &s : it->documents) {
                s.received = stamp;
                // Denial is tested before duplication. A denied NF-e gets a protocol number but
                // does not enter authorised, so a later situation query answers 217.
                if (const auto denial = nfeDenials.constFind(s.key); denial != nfeDenials.constEnd()) {
                    Stored denied = s;
                    denied.protocol = nextProtocol(it->cUF);
                    it->protocols << protocol(denied, *denial, QStringLiteral("Uso Denegado : Irregularidade fiscal"));
                    continue;
                }
                if (authorised.contains(s.key)) {
                    Stored dup = s;
                    // With digest and protocol number empty, the duplicate's protocol carries
                    // neither digVal nor nProt.
                    dup.digest.clear();
                    it->protocols << protocol(dup, 204, QStringLiteral("Rejeição: Duplicidade de NF-e"));
                    continue;
                }
                s.protocol = nextProtocol(it->cUF);
                // The copy is stored once number and time are set; consultation, cancellation and
                // events all work on that stored copy.
                authorised.insert(s.key, s);
                it->protocols << protocol(s, 100, QStringLiteral("Autorizado o uso da NF-e"));
            }
        }
        return reply(QStringLiteral("retConsReciNFe"),
                     el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic) + el(QStringLiteral("nRec"), nRec)
                         + el(QStringLiteral("cStat"), QStringLiteral("104")) + el(QStringLiteral("xMotivo"), QStringLiteral("Lote processado"))
                         + el(QStringLiteral("cUF"), cUF) + (v310 ? el(QStringLiteral("dhRecbto"), stamp) : QString())
                         + it->protocols.join(QString()));
    }
    case Service::NfeConsulta: {
        auto known = authorised.find(key);
        if (known == authorised.end() || !known->nfe)
            return minimal(217, QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ"));
        const int cStat = known->cancelled ? 101 : 100;
        const QString motivo = known->cancelled ? QStringLiteral("Cancelamento de NF-e homologado")
                                                : QStringLiteral("Autorizado o uso da NF-e");
        // In layout 1.10 the protocol's fields are merged into the answer's infProt instead of
        // following as a protNFe.
        if (v110) {
            QString inner = head(cStat, motivo) + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("chNFe"), key)
                            + el(QStringLiteral("dhRecbto"), known->received.isEmpty() ? stamp : known->received)
                            + el(QStringLiteral("nProt"), known->protocol);
            if (!known->digest.isEmpty())
                inner += el(QStringLiteral("digVal"), known->digest);
            return reply(QStringLiteral("retConsSitNFe"), QStringLiteral("<infProt>") + inner + QStringLiteral("</infProt>"));
        }
        // The outer status may be 101 while the protocol keeps 100, since it documents the
        // authorisation and not the present situation.
        return reply(QStringLiteral("retConsSitNFe"), head(cStat, motivo) + el(QStringLiteral("cUF"), cUF)
                                                          + (v310 ? el(QStringLiteral("dhRecbto"), stamp) : QString())
                                                          + el(QStringLiteral("chNFe"), key)
                                                          + protocol(*known, 100, QStringLiteral("Autorizado o uso da NF-e")));
    }
    case Service::NfeCancelamento: {
        if (!nfeSchemaValid(doc, nfeSchemaFile(QStringLiteral("cancNFe"), version)))
            return minimal(225, QStringLiteral("Rejeição: Falha no Schema XML"));
        if (!signatureValid(doc))
            return minimal(297, QStringLiteral("Rejeição: Assinatura difere do calculado"));
        auto known = authorised.find(key);
        if (known == authorised.end() || !known->nfe)
            return minimal(217, QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ"));
        // Tested before the change, so a repeated request draws no protocol number.
        if (known->cancelled)
            return minimal(218, QStringLiteral("Rejeição: NF-e já está cancelada na base de dados da SEFAZ"));
        known->cancelled = true;
        return reply(QStringLiteral("retCancNFe"),
                     QStringLiteral("<infCanc>") + head(101, QStringLiteral("Cancelamento de NF-e homologado"))
                         + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("chNFe"), key) + el(QStringLiteral("dhRecbto"), stamp)
                         + el(QStringLiteral("nProt"), nextProtocol(cUF)) + QStringLiteral("</infCanc>"));
    }
    case Service::NfeRecepcaoEvento: {
        // The first event's type picks the schema for the whole batch.
        const QString type = text(doc, QStringLiteral("tpEvento"));
        if (!nfeSchemaValid(doc, nfeEventSchemaFile(type, false)))
            return minimal(215, QStringLiteral("Rejeição: Falha no schema XML"));
        const QList<xml::Node> eventos = doc.select(QStringLiteral("/*/*[local-name()='evento']"));
        // The signatures are checked in a loop of their own, before the first event is registered:
        // one bad signature refuses the batch and leaves no NF-e cancelled.
        for (const xml::Node &n : eventos)
            if (!signatureValid(standalone(n)))
                return minimal(297, QStringLiteral("Rejeição: Assinatura difere do calculado"));
        QString retornos;
        for (const xml::Node &n : eventos) {
            const xml::Document one = standalone(n);
            const QString chave = text(one, QStringLiteral("chNFe"));
            const QString tipo = text(one, QStringLiteral("tpEvento"));
            const QString sequencia = text(one, QStringLiteral("nSeqEvento"));
            const QString orgaoDoEvento = text(one, QStringLiteral("cOrgao"));
            // Builds one event's result from that event's own fields, and not from the batch-wide
            // values read above. Registration adds the protocol number and the Id made from it.
            auto retEvento = [&](int cStat, const QString &motivo, bool registered) {
                QString inner = el(QStringLiteral("tpAmb"), tpAmb) + el(QStringLiteral("verAplic"), kVerAplic)
                                + el(QStringLiteral("cOrgao"), orgaoDoEvento) + el(QStringLiteral("cStat"), QString::number(cStat))
                                + el(QStringLiteral("xMotivo"), motivo) + el(QStringLiteral("chNFe"), chave)
                                + el(QStringLiteral("tpEvento"), tipo)
                                + el(QStringLiteral("xEvento"), tipo == QLatin1String("110111") ? QStringLiteral("Cancelamento registrado")
                                                                                                : QStringLiteral("Carta de Correcao registrada"))
                                + el(QStringLiteral("nSeqEvento"), sequencia) + el(QStringLiteral("dhRegEvento"), stamp);
                QString id;
                if (registered) {
                    const QString prot = nextProtocol(orgaoDoEvento);
                    inner += el(QStringLiteral("nProt"), prot);
                    id = QStringLiteral(" Id=\"ID%1\"").arg(prot);
                }
                return QStringLiteral("<retEvento versao=\"1.00\"><infEvento%1>%2</infEvento></retEvento>").arg(id, inner);
            };
            auto known = authorised.find(chave);
            if (known == authorised.end() || !known->nfe) {
                retornos += retEvento(217, QStringLiteral("Rejeição: NF-e não consta na base de dados da SEFAZ"), false);
            } else if (tipo == QLatin1String("110111")) {
                // A second cancellation as an event gives 573, where the older cancellation
                // service gives 218. Both share the cancelled flag, so a cancellation through one
                // is seen by the other.
                if (known->cancelled) {
                    retornos += retEvento(573, QStringLiteral("Rejeição: Duplicidade de Evento"), false);
                } else {
                    known->cancelled = true;
                    retornos += retEvento(nfeCancellationStatus,
                                          nfeCancellationStatus == 155 ? QStringLiteral("Cancelamento homologado fora de prazo")
                                                                       : QStringLiteral("Evento registrado e vinculado a NF-e"),
                                          true);
                }
            } else {
                retornos += retEvento(135, QStringLiteral("Evento registrado e vinculado a NF-e"), true);
            }
        }
        // 128 says that the batch was processed, even if single events were refused; their outcome
        // is in each retEvento.
        return reply(QStringLiteral("retEnvEvento"),
                     el(QStringLiteral("idLote"), text(doc, QStringLiteral("idLote"))) + el(QStringLiteral("tpAmb"), tpAmb)
                         + el(QStringLiteral("verAplic"), kVerAplic) + el(QStringLiteral("cOrgao"), orgao)
                         + el(QStringLiteral("cStat"), QStringLiteral("128")) + el(QStringLiteral("xMotivo"), QStringLiteral("Lote de Evento Processado"))
                         + retornos,
                     QStringLiteral("1.00"));
    }
    case Service::NfeInutilizacao: {
        if (!nfeSchemaValid(doc, nfeSchemaFile(QStringLiteral("inutNFe"), version)))
            return minimal(225, QStringLiteral("Rejeição: Falha no Schema XML"));
        if (!signatureValid(doc))
            return minimal(297, QStringLiteral("Rejeição: Assinatura difere do calculado"));
        const QString cnpj = text(doc, QStringLiteral("CNPJ"));
        const QString serie = text(doc, QStringLiteral("serie"));
        // Number ranges are compared as integers. In the key
        // 35140512345678000195550010000001231000045674 the issuer's CNPJ is the 14 digits from
        // position 6, the series 001 is at 22 and the number 000000123 at 25, counting from 0, so
        // a range from 100 to 200 would meet it.
        const int inicio = text(doc, QStringLiteral("nNFIni")).toInt(), fim = text(doc, QStringLiteral("nNFFin")).toInt();
        // a number an authorised NF-e of the issuer carries is not voided
        for (const Stored &s : std::as_const(authorised))
            if (s.nfe && s.key.mid(6, 14) == cnpj && s.key.mid(22, 3).toInt() == serie.toInt()
                && s.key.mid(25, 9).toInt() >= inicio && s.key.mid(25, 9).toInt() <= fim)
                return minimal(241, QStringLiteral("Rejeição: Um número da faixa já foi utilizado"));
        // The whole range is checked before the loop below records any of it, so a refused request
        // leaves no part of its range voided.
        for (int n = inicio; n <= fim; ++n) {
            const QString numero = QStringLiteral("%1/%2").arg(serie.toInt()).arg(n);
            if (nfeVoided.contains(numero))
                return minimal(256, QStringLiteral("Rejeição: Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ"));
        }
        for (int n = inicio; n <= fim; ++n)
            nfeVoided << QStringLiteral("%1/%2").arg(serie.toInt()).arg(n);
        return reply(QStringLiteral("retInutNFe"),
                     QStringLiteral("<infInut>") + head(102, QStringLiteral("Inutilização de número homologado"))
                         + el(QStringLiteral("cUF"), cUF) + el(QStringLiteral("ano"), text(doc, QStringLiteral("ano")))
                         + el(QStringLiteral("CNPJ"), cnpj) + el(QStringLiteral("mod"), text(doc, QStringLiteral("mod")))
                         + el(QStringLiteral("serie"), serie) + el(QStringLiteral("nNFIni"), text(doc, QStringLiteral("nNFIni")))
                         + el(QStringLiteral("nNFFin"), text(doc, QStringLiteral("nNFFin"))) + el(QStringLiteral("dhRecbto"), stamp)
                         + el(QStringLiteral("nProt"), nextProtocol(cUF)) + QStringLiteral("</infInut>"));
    }
    // There is no list of documents by recipient, so the answer is 137 whatever was asked.
    case Service::NfeConsultaDest:
        return minimal(137, QStringLiteral("Nenhum documento localizado para o Destinatario"));
    // Answers with the same single summary whatever was asked, under NSU 1, which is also the
    // highest one reported.
    case Service::NfeDistribuicaoDFe:
        return reply(QStringLiteral("retDistDFeInt"),
                     head(138, QStringLiteral("Documento localizado")) + el(QStringLiteral("dhResp"), stamp)
                         + el(QStringLiteral("ultNSU"), QStringLiteral("000000000000001"))
                         + el(QStringLiteral("maxNSU"), QStringLiteral("000000000000001"))
                         + QStringLiteral("<loteDistDFeInt><docZip NSU=\"000000000000001\" schema=\"resNFe_v1.00.xsd\">%1</docZip>"
                                          "</loteDistDFeInt>")
                               .arg(QLatin1String(kResumoDistribuido)),
                     QStringLiteral("1.00"));
    default:
        break;
    }
    httpStatus = 500;
    return faultEnvelope(QStringLiteral("Serviço não atendido"));
}

// Sends one signed NF-e through reception and receipt query by calling respond directly, without a
// connection, and returns the protNFe markup, or an empty string when no protocol was obtained.
// The requests are recorded like those of a client. It must run without the mutex held, as respond
// takes it for each call.
QString FakeSefaz::autorizaNFe(const QString &nfeAssinada)
{
    // An XML declaration may stand only at the start of a document, so it has to go before the
    // NF-e is placed inside enviNFe.
    QString nfe = nfeAssinada.trimmed();
    if (nfe.startsWith(QLatin1String("<?xml")))
        nfe = nfe.mid(nfe.indexOf(QLatin1String("?>")) + 2);
    const auto pede = [this](Service servico, const QString &documento) {
        const QString envelope =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"%1\"><soap12:Header>"
                           "<nfeCabecMsg xmlns=\"%2\"><cUF>35</cUF><versaoDados>3.10</versaoDados></nfeCabecMsg></soap12:Header>"
                           "<soap12:Body><nfeDadosMsg xmlns=\"%2\">%3</nfeDadosMsg></soap12:Body></soap12:Envelope>")
                .arg(kSoap12, namespaceOf(servico), documento);
        int status = 0;
        const QByteArray resposta = respond(pathOf(servico), actionOf(servico), envelope.toUtf8(), &status);
        // Anything but HTTP 200 becomes a null document, which both callers below test for.
        return status == 200 ? xml::Document::parse(resposta) : xml::Document();
    };
    const xml::Document lote = pede(Service::NfeRecepcao, QStringLiteral("<enviNFe xmlns=\"%1\" versao=\"3.10\"><idLote>1</idLote>"
                                                                          "<indSinc>0</indSinc>%2</enviNFe>")
                                                               .arg(kNfe, nfe));
    if (lote.isNull())
        return {};
    // A rejected batch answers without nRec, and the method then returns empty.
    const QList<xml::Node> recibo = lote.elementsByLocalName(QStringLiteral("nRec"), 1);
    if (recibo.isEmpty())
        return {};
    const QString consulta = QStringLiteral("<consReciNFe xmlns=\"%1\" versao=\"3.10\"><tpAmb>2</tpAmb><nRec>%2</nRec></consReciNFe>")
                                 .arg(kNfe, recibo.first().text().trimmed());
    // the receipt may answer "in process" first, as setPendingQueries asks
    for (int vez = 0; vez < 10; ++vez) {
        // Ten tries cover up to nine "in process" answers; with ten or more set, the result is
        // empty.
        const xml::Document r = pede(Service::NfeRetRecepcao, consulta);
        if (r.isNull())
            return {};
        // The protocol is returned whatever its status, so a denial or a duplicate also comes back
        // as markup and the caller has to read cStat.
        if (const QList<xml::Node> prot = r.elementsByLocalName(QStringLiteral("protNFe"), 1); !prot.isEmpty())
            return prot.first().markup();
    }
    return {};
}

}  // namespace cv::sefaz
