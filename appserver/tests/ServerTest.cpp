/*
 * Drives the server from client sockets over three transports (in process, TCP and compressed TCP)
 * with a fake database behind it. ServerTest starts a Server for each test, registers small
 * methods on it and hands out sockets. A call travels from a socket to its server session and into
 * the method, while the fake session database writes transaction steps and provider requests into
 * one shared Journal that the tests empty and compare. A session is set up by conectar and then
 * login; until then little is served. ServerFaultTest reuses all this for broken connections, and
 * the last test checks background work on a plain Server.
 */
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/SessionDatabase.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/Frame.h"
#include "platform/remote/Protocol.h"
#include "platform/remote/ServerIdentities.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::appserver;
using cv::data::RemoteError;
using cv::remote::Arg;
using cv::remote::ConnectionBroker;
using cv::remote::SocketConnection;

namespace {

// A database that records what the server asked of it.
struct Journal {
    // Guards events, which the server's threads append to while the test thread reads.
    std::mutex m;
    QStringList events;
    void add(const QString &e)
    {
        std::lock_guard l(m);
        events.append(e);
    }
    // Returns and empties the list under one lock, so no event falls between the two. Tests call
    // it once to discard what the set-up recorded, and again to compare only what followed.
    QStringList take()
    {
        std::lock_guard l(m);
        return std::exchange(events, {});
    }
    // Polls every 5 ms and lets go of the lock before sleeping, so writers can get in. An event
    // recorded earlier counts too, so empty the journal first. The event stays in the list for a
    // later take().
    bool waitFor(const QString &e, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            {
                std::lock_guard l(m);
                if (events.contains(e))
                    return true;
            }
            QThread::msleep(5);
        }
        return false;
    }
};

// Answers provider requests without running any SQL, so a refusal seen by a client can only come
// from the server in front of it.
class FakeProviders final : public data::ProviderConnection {
public:
    explicit FakeProviders(Journal &j) : m_journal(j) {}
    data::OpenResult open(const data::OpenRequest &r) override
    {
        m_journal.add(QStringLiteral("open ") + r.commandText);
        data::OpenResult res;
        data::FieldDef f;
        f.name = QStringLiteral("Texto");
        f.size = 200;
        res.packet.fields = {f};
        // The first row echoes the command text and each parameter adds a row: a request with
        // three parameters returns four rows, with the first parameter's value in row 1.
        res.packet.rows = {{r.commandText}};
        for (const auto &p : r.params)
            res.packet.rows.append({p.value});
        // Claims more rows under a fixed cursor, so that a session has a cursor it really opened
        // and may fetch from.
        res.more = true;
        res.cursor = 77;
        return res;
    }
    // Accepts whatever cursor it is given and returns an empty result; telling a session's own
    // cursors from others is left to the server.
    data::OpenResult fetchMore(const QString &, qint64 cursor, int) override
    {
        m_journal.add(QStringLiteral("fetch %1").arg(cursor));
        return {};
    }
    data::ApplyResult applyUpdates(const QString &provider, const data::Delta &delta, int) override
    {
        // Records the provider and the number of changed rows, such as "apply
        // DataSetProvider_Cliente 1".
        m_journal.add(QStringLiteral("apply %1 %2").arg(provider).arg(delta.rows.size()));
        return {};
    }

private:
    Journal &m_journal;
};

class FakeSessionDatabase final : public SessionDatabase {
public:
    // The providers get the same journal, so transaction steps and provider requests appear in one
    // list in the order they happened.
    explicit FakeSessionDatabase(Journal &j) : m_journal(j), m_providers(j) {}
    void begin() override { m_journal.add(QStringLiteral("begin")); }
    void commit() override { m_journal.add(QStringLiteral("commit")); }
    void rollback() override { m_journal.add(QStringLiteral("rollback")); }
    // No real connection stands behind the fake, so methods registered in these tests must not use
    // the call's database.
    db::Connection *connection() override { return nullptr; }
    data::ProviderConnection &providers() override { return m_providers; }
    // Null as well: the requests the journal records arrive through providers().
    db::ProviderSession *providerSession() override { return nullptr; }

private:
    // Owned by the database service, which must outlive the sessions it opens.
    Journal &m_journal;
    FakeProviders m_providers;
};

class FakeDatabaseService final : public DatabaseService {
public:
    Journal journal;
    // Ignores the identity. Each session gets its own object, but all of them write to one
    // journal, so a test with several sockets sees their events mixed.
    std::unique_ptr<SessionDatabase> openSession(const remote::ServerIdentity &) override
    {
        return std::make_unique<FakeSessionDatabase>(journal);
    }
};

enum class Transport { InProcess, Tcp, TcpCompressed };

// Becomes the suffix of each test's name, where googletest takes only letters, digits and
// underscores.
std::string transportName(const ::testing::TestParamInfo<Transport> &i)
{
    switch (i.param) {
    case Transport::InProcess: return "InProcess";
    case Transport::Tcp: return "Tcp";
    case Transport::TcpCompressed: return "TcpCompressed";
    }
    return {};
}

class ServerTest : public ::testing::TestWithParam<Transport> {
protected:
    void SetUp() override
    {
        ServerConfig config;
        // The test keeps its own share of the service, to read the journal while the server uses
        // it.
        config.database = db;
        server = std::make_unique<Server>(config);
        // A stand-in for the credential check: "senha certa" logs in as MASTER.
        server->methods().add(QStringLiteral("*"), QStringLiteral("ExisteLoginSenha"), MethodRight::beforeLogin(), [](CallContext &ctx, CallArgs &args) -> QVariant {
            // A wrong password is an ordinary false answer, not an error, and leaves the session
            // anonymous.
            if (args.text(0) != QLatin1String("senha certa"))
                return false;
            // This, not the returned true, is what logs the session in.
            ctx.session().authenticate({QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01")});
            return true;
        });
        // Hands every argument back, doubled where it can, and says who ran it.
        server->methods().add(QStringLiteral("*"), QStringLiteral("Eco"), MethodRight::anyUser(), [](CallContext &ctx, CallArgs &args) -> QVariant {
            for (qsizetype i = 0; i < args.size(); ++i) {
                const QVariant v = args.value(i);
                // Chooses by the type that arrives, not the one the caller declared: an int
                // arrives as LongLong, so -21 is doubled to -42 there.
                switch (v.metaType().id()) {
                case QMetaType::QString: args.set(i, v.toString() + v.toString()); break;
                case QMetaType::LongLong: args.set(i, v.toLongLong() * 2); break;
                case QMetaType::Double: args.set(i, v.toDouble() * 2); break;
                case QMetaType::Bool: args.set(i, !v.toBool()); break;
                case QMetaType::QDateTime: args.set(i, v.toDateTime().addDays(1)); break;
                case QMetaType::QDate: args.set(i, v.toDate().addDays(1)); break;
                // Null ends here and comes back as a string, which shows that an argument passed
                // by reference may change its type.
                default: args.set(i, QStringLiteral("era nulo")); break;
                }
            }
            // Gives a text like "MASTER em <identity> sessao <id>". Tests look at its start to see
            // who is logged in, and compare whole texts to tell two sessions apart.
            return QStringLiteral("%1 em %2 sessao %3").arg(ctx.session().user().login, ctx.session().identityName()).arg(ctx.session().id());
        });
        // A RemoteError reaches the client with its own code and message.
        server->methods().add(QStringLiteral("*"), QStringLiteral("Falha"), MethodRight::anyUser(), [](CallContext &, CallArgs &) -> QVariant {
            throw RemoteError(QStringLiteral("conflict"), QStringLiteral("Fatura já gerada"));
        });
        // Any other standard exception reaches the client under the general code "error", with
        // what() as its message.
        server->methods().add(QStringLiteral("*"), QStringLiteral("Quebra"), MethodRight::anyUser(), [](CallContext &, CallArgs &) -> QVariant {
            throw std::runtime_error("divisão por zero");
        });
        // Registered under one identity's name instead of "*", so sockets of other identities must
        // not find it.
        server->methods().add(QLatin1String(remote::identity::Coleta.progId), QStringLiteral("SoNaColeta"), MethodRight::anyUser(),
                              [](CallContext &, CallArgs &) -> QVariant { return 1; });
        if (GetParam() != Transport::InProcess) {
            QString error;
            // Port 0 lets the system pick a free port, which socket() then reads from the server,
            // so runs side by side do not collide. A failure here keeps the test body from
            // running.
            ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();
        }
    }

    void TearDown() override
    {
        // The sockets go first: an in-process socket was given a plain pointer to the server, and
        // must not be left in use when the server is gone.
        sockets.clear();
        server->stop();
    }

    // Returns a socket that is set up but not opened, so a test can still change its identity,
    // host or interceptor. The reference stays valid when more sockets are added, since the vector
    // holds pointers.
    SocketConnection &socket(const remote::ServerIdentity &id = remote::identity::Acesso)
    {
        auto s = std::make_unique<SocketConnection>();
        s->setServerName(QLatin1String(id.progId));
        s->setServerGuid(QLatin1String(id.guid));
        if (GetParam() == Transport::InProcess) {
            s->setInProcessServer(server.get());
        } else {
            s->setHost(QStringLiteral("127.0.0.1"));
            s->setPort(server->serverPort());
        }
        if (GetParam() == Transport::TcpCompressed)
            s->setInterceptName(QLatin1String(remote::kCompressorName));
        sockets.push_back(std::move(s));
        return *sockets.back();
    }

    // Conectar as the start-up does, proving `ticket` with `key` when given; returns the ticket
    // the server handed back, and its key in `key`.
    QString conectar(SocketConnection &s, QString ticket = QStringLiteral("senha do Host.Ini"), const QString &key = {})
    {
        // Variables instead of literals, because Arg::ref writes the server's reply back into
        // them.
        QString host = QStringLiteral("servidor"), banco = QStringLiteral("BANCO"), modulo = QStringLiteral("Coleta");
        int porta = 211;
        // The answer to the challenge is worked out below, and the challenge exists only on an
        // open connection.
        if (!s.connected())
            s.open();
        ticket = remote::proto::presentTicket(ticket, key, s.challenge());
        // The ticket goes in by reference and is overwritten by the reply, so the value returned
        // is the server's. When the call throws, lastKey keeps the key of the previous success.
        lastKey = s.appServer()
                      .call(QStringLiteral("Conectar"), {Arg::ref(host), Arg::ref(porta), QStringLiteral("MASTER"), Arg::ref(ticket),
                                                         Arg::ref(banco), Arg::ref(modulo)})
                      .toString();
        return ticket;
    }
    // Shared by all sockets of the test: copy it before calling conectar on another one.
    QString lastKey;

    // A failed ASSERT leaves only this helper; the calling test runs on, with the failure
    // recorded.
    void login(SocketConnection &s)
    {
        ASSERT_TRUE(s.appServer().call(QStringLiteral("ExisteLoginSenha"), {QStringLiteral("senha certa"), QString()}).toBool());
    }

    // Members are destroyed in reverse order, so keep the sockets after the server and the server
    // after db.
    std::shared_ptr<FakeDatabaseService> db = std::make_shared<FakeDatabaseService>();
    std::unique_ptr<Server> server;
    std::vector<std::unique_ptr<SocketConnection>> sockets;
};

TEST_P(ServerTest, EveryValueTypeRoundTripsByValueAndByReference)
{
    SocketConnection &s = socket();
    conectar(s);
    login(s);
    QString text = QStringLiteral("Ação ");
    // Needs more than 32 bits, so a cut to int anywhere on the way would show. Doubled, it is 2^41
    // + 6.
    qint64 integer = (qint64(1) << 40) + 3;
    int small = -21;
    // Exact in binary, as is its double 2469.125, so plain equality is a fair test.
    double real = 1234.5625;
    bool flag = true;
    // The 250 ms show that the time is not rounded to whole seconds on the way.
    QDateTime stamp(QDate(2015, 7, 22), QTime(16, 30, 15, 250));
    // A leap day: one day later must be 1 March.
    QDate day(2024, 2, 29);
    QVariant null;
    const QVariant result = s.appServer().call(QStringLiteral("Eco"), {Arg::ref(text), Arg::ref(integer), Arg::ref(small), Arg::ref(real),
                                                                       Arg::ref(flag), Arg::ref(stamp), Arg::ref(day), Arg::ref(null),
                                                                       QStringLiteral("por valor")});
    EXPECT_EQ(text, QStringLiteral("Ação Ação "));
    EXPECT_EQ(integer, (qint64(1) << 41) + 6);
    EXPECT_EQ(small, -42);
    EXPECT_EQ(real, 2469.125);
    EXPECT_FALSE(flag);
    EXPECT_EQ(stamp, QDateTime(QDate(2015, 7, 23), QTime(16, 30, 15, 250)));
    EXPECT_EQ(day, QDate(2024, 3, 1));
    EXPECT_EQ(null, QVariant(QStringLiteral("era nulo")));
    EXPECT_TRUE(result.toString().startsWith(QStringLiteral("MASTER em ServidorCarrovelox30.ServidorAcesso"))) << result.toString().toStdString();
}

TEST_P(ServerTest, LargeAnswersSurviveTheWire)
{
    SocketConnection &s = socket();
    conectar(s);
    login(s);
    QString big(3 * 1024 * 1024, QLatin1Char('x'));
    // One odd character makes a shifted or swapped piece visible. In the doubled answer it must
    // stand at 12345 and again at 3145728 + 12345 = 3158073.
    big[12345] = QLatin1Char('y');
    const QString sent = big;
    s.appServer().call(QStringLiteral("Eco"), {Arg::ref(big)});
    EXPECT_EQ(big, sent + sent);
}

TEST_P(ServerTest, ConectarHandsOutATicketAndADisplayNameNeverTheDatabase)
{
    SocketConnection &s = socket();
    QString host = QStringLiteral("servidor"), senha = QStringLiteral("senha do Host.Ini"), banco = QStringLiteral("BANCO");
    int porta = 3050;
    // The five-argument form (the general data server's).
    s.appServer().call(QStringLiteral("Conectar"), {Arg::ref(host), Arg::ref(porta), QStringLiteral("MASTER"), Arg::ref(senha), Arg::ref(banco)});
    EXPECT_EQ(host, QStringLiteral("servidor"));
    EXPECT_EQ(porta, 3050);
    // The client's database name is replaced by a display name, and the password's slot comes back
    // holding the ticket.
    EXPECT_EQ(banco, QStringLiteral("Carrovelox"));
    EXPECT_NE(senha, QStringLiteral("senha do Host.Ini"));
    EXPECT_GE(senha.size(), 24);
    // Asked again, the same connection keeps its ticket and key; another connection gets others.
    EXPECT_EQ(conectar(s), senha);
    // Kept aside, because conectar on the second socket below overwrites lastKey.
    const QString key = lastKey;
    EXPECT_GE(key.size(), 40);
    EXPECT_EQ(conectar(s), senha);
    EXPECT_EQ(lastKey, key);
    EXPECT_NE(conectar(socket()), senha);
    EXPECT_NE(lastKey, key);
    // Two arguments fit neither the five- nor the six-argument form, and the call is refused.
    EXPECT_THROW(s.appServer().call(QStringLiteral("Conectar"), {QString(), 1}), RemoteError);
}

TEST_P(ServerTest, OnlyTheSessionSetUpIsServedBeforeTheLogin)
{
    SocketConnection &s = socket();
    conectar(s);
    // Stops the server's clock at a known moment, so both answers below can be compared exactly.
    server->clock().set(QDateTime(QDate(2015, 7, 22), QTime(16, 30)));
    EXPECT_EQ(s.appServer().call(QStringLiteral("DataDoServidor")), QVariant(QDate(2015, 7, 22)));
    EXPECT_EQ(s.appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime(), QDateTime(QDate(2015, 7, 22), QTime(16, 30)));

    ConnectionBroker broker;
    broker.setConnection(&s);
    const QString loginList = QStringLiteral("Select Login from USUARIO where Filial=:P0 or Filial=:P1 or Nivel=:P2 Order By Login");
    const auto request = [](const QString &provider, const QString &sql) {
        data::OpenRequest r;
        r.provider = provider;
        r.commandText = sql;
        return r;
    };
    data::OpenRequest allowed = request(QStringLiteral("DataSetProvider_Geral"), loginList);
    allowed.params = {{QStringLiteral("P0"), QStringLiteral("01")}, {QStringLiteral("P1"), QStringLiteral("00")}, {QStringLiteral("P2"), QStringLiteral("9")}};
    const auto res = broker.open(allowed);
    // One row for the SQL text and three for the parameters; row 1 therefore holds P0.
    ASSERT_EQ(res.packet.rows.size(), 4);
    EXPECT_EQ(res.packet.rows[1][0], QVariant(QStringLiteral("01")));
    // This session opened the cursor itself, so it may go on reading it before the login. The
    // refused list below tries cursor 5, which it did not open.
    EXPECT_NO_THROW(broker.fetchMore(QStringLiteral("DataSetProvider_Geral"), res.cursor, 10));

    // Each action runs before the login, where it must be denied. Those marked servedAfterLogin
    // run once more after it, to show that the login was what they lacked.
    struct Refused {
        const char *what;
        std::function<void()> act;
        bool servedAfterLogin;
    } refused[] = {
        {"a method", [&] { s.appServer().call(QStringLiteral("Eco"), {1}); }, true},
        {"another query", [&] { broker.open(request(QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select Senha from USUARIO"))); }, true},
        {"an allowed text on another provider", [&] { broker.open(request(QStringLiteral("DataSetProvider_Usuario"), loginList)); }, false},
        {"an allowed text with more after it", [&] { broker.open(request(QStringLiteral("DataSetProvider_Geral"), loginList + QStringLiteral(";delete from USUARIO"))); }, false},
        {"a cursor it did not open", [&] { broker.fetchMore(QStringLiteral("DataSetProvider_Geral"), 5, 10); }, true},
        {"ApplyUpdates", [&] { broker.applyUpdates(QStringLiteral("DataSetProvider_Geral"), {}, 0); }, true},
    };
    // Clears the allowed open and fetch, so that whatever is found after the loop was caused by a
    // refused request.
    db->journal.take();
    for (const auto &r : refused) {
        try {
            r.act();
            ADD_FAILURE() << r.what << " was served before the login";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << r.what;
        }
    }
    // Not even a "begin" may appear: the refusal comes before a transaction is started.
    EXPECT_EQ(db->journal.take(), QStringList()) << "a refused request reached the database";

    EXPECT_FALSE(s.appServer().call(QStringLiteral("ExisteLoginSenha"), {QStringLiteral("senha errada"), QString()}).toBool());
    // The failed attempt must not have opened the session.
    EXPECT_THROW(s.appServer().call(QStringLiteral("Eco"), {1}), RemoteError);
    login(s);
    // After it the fake providers serve anything; the real ones guard the SQL themselves.
    for (const auto &r : refused) {
        if (r.servedAfterLogin) {
            EXPECT_NO_THROW(r.act()) << r.what;
        }
    }
}

TEST_P(ServerTest, TheTicketLogsInTheClientsOtherConnectionsOnly)
{
    SocketConnection &acesso = socket(remote::identity::Acesso);
    const QString ticket = conectar(acesso);
    const QString key = lastKey;
    SocketConnection &coleta = socket(remote::identity::Coleta);
    // The ticket belongs to no user yet at this point, so the later login on the first connection
    // has to reach this one as well.
    conectar(coleta, ticket, key);   // linked before the login, as the launcher does
    EXPECT_EQ(lastKey, key);
    login(acesso);
    EXPECT_NO_THROW(coleta.appServer().call(QStringLiteral("SoNaColeta")));

    SocketConnection &later = socket(remote::identity::Operacional);
    // Linked after the login, this connection is logged in at once, and it is handed the same
    // ticket instead of a new one.
    EXPECT_EQ(conectar(later, ticket, key), ticket);
    EXPECT_TRUE(later.appServer().call(QStringLiteral("Eco")).toString().startsWith(QStringLiteral("MASTER")));

    SocketConnection &stranger = socket(remote::identity::Operacional);
    // Changes the last character, A to B and anything else to A, so the ticket keeps its length
    // but always differs. Conectar itself does not fail on this unknown ticket; the connection
    // just stays anonymous, as the next line shows.
    conectar(stranger, ticket.left(ticket.size() - 1) + QLatin1Char(ticket.endsWith(QLatin1Char('A')) ? 'B' : 'A'), key);
    EXPECT_THROW(stranger.appServer().call(QStringLiteral("Eco")), RemoteError);
}

// The ticket names the login; only its key's answer to the connection's own challenge links
// another connection to it: the ticket alone, an answer made for another connection or by
// another key is refused, and the refused connection stays anonymous.
TEST_P(ServerTest, ATicketWithoutItsKeysAnswerLinksNothing)
{
    SocketConnection &acesso = socket(remote::identity::Acesso);
    const QString ticket = conectar(acesso);
    const QString key = lastKey;
    SocketConnection &other = socket(remote::identity::Operacional);
    // Opened by hand, because the refused answers below are built from its challenge before the
    // first conectar.
    other.open();
    // Only lends its challenge, for an answer that is correct but meant for another connection.
    SocketConnection &spare = socket(remote::identity::Operacional);
    spare.open();
    ASSERT_FALSE(other.challenge().isEmpty());
    // If two connections shared a challenge, an answer made for one would also open the other.
    EXPECT_NE(other.challenge(), spare.challenge());
    const struct {
        const char *what;
        QString slot;
    } refused[] = {
        {"the ticket alone", ticket},
        {"an answer to another connection's challenge", remote::proto::presentTicket(ticket, key, spare.challenge())},
        {"another key's answer", remote::proto::presentTicket(ticket, remote::proto::newTicketKey(), other.challenge())},
        {"the key itself", ticket + QLatin1Char('.') + key},
    };
    // First round, before anyone has logged in: a bad answer is denied for itself, whether or not
    // the ticket already carries a login.
    for (const auto &r : refused) {
        try {
            conectar(other, r.slot);
            ADD_FAILURE() << r.what << " was accepted";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << r.what;
        }
    }
    // Second round, with a user now behind the ticket. Each refusal must also leave the connection
    // unable to call Eco.
    login(acesso);
    for (const auto &r : refused) {
        EXPECT_THROW(conectar(other, r.slot), RemoteError) << r.what;
        EXPECT_THROW(other.appServer().call(QStringLiteral("Eco")), RemoteError) << r.what;
    }
    // the same connection, answering its own challenge, is linked
    EXPECT_EQ(conectar(other, ticket, key), ticket);
    EXPECT_TRUE(other.appServer().call(QStringLiteral("Eco")).toString().startsWith(QStringLiteral("MASTER")));
}

TEST_P(ServerTest, MethodsAreFoundPerIdentityAndByNameInAnyCase)
{
    SocketConnection &acesso = socket(remote::identity::Acesso);
    conectar(acesso);
    login(acesso);
    try {
        acesso.appServer().call(QStringLiteral("SoNaColeta"));
        ADD_FAILURE() << "a Coleta method ran on the access server";
    } catch (const RemoteError &e) {
        // The user is logged in, so the answer is "not-found" and not "denied": the method does
        // not exist for this identity.
        EXPECT_EQ(e.code(), QStringLiteral("not-found"));
    }
    EXPECT_NO_THROW(acesso.appServer().call(QStringLiteral("dataDOservidor")));
}

TEST_P(ServerTest, TwoSocketsOfOneIdentityGetTwoSessions)
{
    SocketConnection &edi = socket(remote::identity::Edi);
    SocketConnection &servidorEdi = socket(remote::identity::ServidorEdi);
    conectar(edi);
    login(edi);
    conectar(servidorEdi);
    login(servidorEdi);
    const QString a = edi.appServer().call(QStringLiteral("Eco")).toString();
    const QString b = servidorEdi.appServer().call(QStringLiteral("Eco")).toString();
    EXPECT_TRUE(a.contains(QStringLiteral("ServidorEdi")));
    // Both sockets log in as the same user, so the session id at the end of the text is what sets
    // them apart.
    EXPECT_NE(a, b);
    EXPECT_EQ(server->sessionCount(), 2);
}

TEST_P(ServerTest, UnknownIdentitiesAndInterceptorsAreRefused)
{
    // The first two cases give only a name or only a GUID that no server has; the third gives both
    // and is refused as well. The fourth names a known server but an unknown interceptor, and so
    // fails with another code.
    struct Case {
        const char *progId, *guid, *interceptor, *code;
    } cases[] = {
        {"ServidorCarrovelox30.ServidorNenhum", "", "", "unknown-server"},
        {"", "{00000000-0000-0000-0000-000000000000}", "", "unknown-server"},
        {"ServidorCarrovelox30.ServidorColeta", "{A372EC80-4363-48A7-8BA7-B65197CD0098}", "", "unknown-server"},
        {"ServidorCarrovelox30.ServidorAcesso", "", "intrcpt.Outro", "protocol"},
    };
    for (const auto &c : cases) {
        SocketConnection &s = socket();
        // Replaces the valid identity that socket() filled in.
        s.setServerName(QLatin1String(c.progId));
        s.setServerGuid(QLatin1String(c.guid));
        s.setInterceptName(QLatin1String(c.interceptor));
        try {
            s.open();
            ADD_FAILURE() << c.progId << c.guid << " was accepted";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QLatin1String(c.code)) << c.progId << c.guid;
        }
        EXPECT_FALSE(s.connected());
    }
    // A refused open must leave no session behind on the server.
    EXPECT_EQ(server->sessionCount(), 0);
}

TEST_P(ServerTest, EachCallIsOneTransaction)
{
    SocketConnection &s = socket();
    conectar(s);
    login(s);
    // Drops what conectar and login recorded; the comparison below is with the exact list of
    // events.
    db->journal.take();
    s.appServer().call(QStringLiteral("Eco"), {1});
    EXPECT_EQ(db->journal.take(), QStringList({QStringLiteral("begin"), QStringLiteral("commit")}));

    // One declared error and one unexpected exception: they reach the client with different codes,
    // but the transaction must end the same way.
    struct Case {
        const char *method, *code, *message;
    } cases[] = {
        {"Falha", "conflict", "Fatura já gerada"},
        {"Quebra", "error", "divisão por zero"},
    };
    for (const auto &c : cases) {
        try {
            s.appServer().call(QString::fromLatin1(c.method));
            ADD_FAILURE() << c.method << " did not fail";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QLatin1String(c.code));
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        // The exact list also shows that no commit came before or after the rollback.
        EXPECT_EQ(db->journal.take(), QStringList({QStringLiteral("begin"), QStringLiteral("rollback")})) << c.method;
    }
    // The session goes on after a failed call.
    EXPECT_NO_THROW(s.appServer().call(QStringLiteral("Eco")));
}

TEST_P(ServerTest, BrokerAndSocketShareTheSession)
{
    SocketConnection &s = socket();
    ConnectionBroker broker;
    broker.setConnection(&s);
    // Connecting through the broker opens the socket under it; there is no second connection.
    broker.setConnected(true);
    EXPECT_TRUE(s.connected());
    conectar(s);
    login(s);
    EXPECT_TRUE(broker.appServer().call(QStringLiteral("Eco")).toString().startsWith(QStringLiteral("MASTER")));
    data::Delta delta;
    // An empty row is enough, since the fake counts the rows and does not read them.
    delta.rows.append(data::DeltaRow{});
    EXPECT_NO_THROW(broker.applyUpdates(QStringLiteral("DataSetProvider_Cliente"), delta, 0));
    // Looks for one entry instead of the whole list, because the journal still holds the events of
    // the set-up.
    EXPECT_TRUE(db->journal.take().contains(QStringLiteral("apply DataSetProvider_Cliente 1")));
    broker.setConnected(false);
    EXPECT_FALSE(s.connected());
}

TEST_P(ServerTest, BeforeConnectRunsBeforeEveryConnect)
{
    SocketConnection &s = socket();
    int runs = 0;
    const QString realHost = s.host();
    // Names under .invalid never resolve, so over TCP the open can succeed only if the hook puts
    // the real host back before it is used.
    s.setHost(QStringLiteral("host.que.nao.existe.invalid"));
    s.setBeforeConnect([&](SocketConnection &c) {
        ++runs;
        c.setHost(realHost);
        // Set inside the hook, so compressed() below proves that the interceptor too is read after
        // the hook has run, on every transport.
        c.setInterceptName(QLatin1String(remote::kCompressorName));
    });
    s.open();
    EXPECT_TRUE(s.compressed());
    s.close();
    EXPECT_FALSE(s.connected());
    conectar(s);   // a call on a closed socket connects it again
    // One run for the open and one for the new connection after the close.
    EXPECT_EQ(runs, 2);
}

INSTANTIATE_TEST_SUITE_P(Transports, ServerTest,
                         ::testing::Values(Transport::InProcess, Transport::Tcp, Transport::TcpCompressed), transportName);

// --- Faults on the wire (TCP only) ---------------------------------------------------------

class ServerFaultTest : public ServerTest {};

// Builds a valid opening request by hand for tests that write to a plain QTcpSocket. Put in front
// of bad bytes, it gets them past the greeting, so that they are judged as a later frame.
QByteArray helloFrame()
{
    QCborMap m;
    m[QLatin1String("op")] = QStringLiteral("hello");
    m[QLatin1String("id")] = 1;
    m[QLatin1String("v")] = remote::kProtocolVersion;
    m[QLatin1String("server")] = QLatin1String(remote::identity::Acesso.progId);
    return remote::encodeFrame(m, false);
}

TEST_P(ServerFaultTest, ABadFrameClosesOnlyItsOwnConnection)
{
    // A healthy, logged-in bystander on the same server: it must still be served after each bad
    // connection.
    SocketConnection &good = socket();
    conectar(good);
    login(good);
    char huge[4];
    // A frame starts with its length as four big-endian bytes. This one announces 2147483647
    // bytes, of which the case sends 100.
    qToBigEndian(quint32(0x7fffffff), huge);
    // Garbage fails on its length too: "GET " read as a number is 0x47455420, or 1195725856. The
    // bad CBOR case has an honest length of 4 and fails on its content; its size is given
    // explicitly because a zero byte would otherwise end the string.
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("GET / HTTP/1.0\r\n\r\n")},
        {"oversized", helloFrame() + QByteArray(huge, 4) + QByteArray(100, 'x')},
        {"bad CBOR after hello", helloFrame() + QByteArray("\x00\x00\x00\x04\x00\xff\xff\xff", 8)},
        {"request before hello", remote::encodeFrame(QCborMap{{QStringLiteral("op"), QStringLiteral("call")}, {QStringLiteral("id"), 1}}, false)},
    };
    for (const auto &c : cases) {
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, server->serverPort());
        ASSERT_TRUE(raw.waitForConnected(5000)) << c.name;
        raw.write(c.bytes);
        raw.flush();
        // The state is tested first because the server may already have hung up, and
        // waitForDisconnected returns false on a socket that is no longer connected.
        EXPECT_TRUE(raw.state() == QAbstractSocket::UnconnectedState || raw.waitForDisconnected(5000)) << c.name << " left open";
        EXPECT_TRUE(good.appServer().call(QStringLiteral("Eco")).toString().startsWith(QStringLiteral("MASTER"))) << c.name;
    }
    // a dropped connection's session ends on the server's own thread once its socket is gone, which
    // on a busy machine may come a moment after the client saw the disconnection
    QElapsedTimer t;
    t.start();
    while (server->sessionCount() != 1 && t.elapsed() < 5000)
        QThread::msleep(5);
    EXPECT_EQ(server->sessionCount(), 1);
}

TEST_P(ServerFaultTest, AClientThatLeavesMidCallLeavesNothingCommitted)
{
    std::atomic<bool> sawLeave{false};
    server->methods().add(QStringLiteral("*"), QStringLiteral("Lento"), MethodRight::anyUser(), [&](CallContext &ctx, CallArgs &) -> QVariant {
        QElapsedTimer t;
        t.start();
        while (!ctx.clientGone() && t.elapsed() < 5000)
            QThread::msleep(5);
        // Tells a loop that ended because the client left from one that ran into its 5 s limit.
        sawLeave = ctx.clientGone();
        return true;
    });
    SocketConnection &s = socket();
    conectar(s);
    login(s);
    // Shorter than the method's 5 s, so the client gives up during the call.
    s.setCallTimeout(200);
    db->journal.take();
    try {
        s.appServer().call(QStringLiteral("Lento"));
        ADD_FAILURE() << "the call came back";
    } catch (const RemoteError &e) {
        // A timed-out call closes the connection and is reported as a disconnection; that closing
        // is what the server then notices.
        EXPECT_EQ(e.code(), QStringLiteral("disconnected"));
    }
    EXPECT_FALSE(s.connected());
    // The rollback comes after the client has already given up, so it has to be waited for. The
    // method sets sawLeave before it returns, so the flag is settled once the rollback is
    // recorded.
    ASSERT_TRUE(db->journal.waitFor(QStringLiteral("rollback"), 5000));
    EXPECT_TRUE(sawLeave);
    // waitFor left the events in place, so this looks at everything since the call began. The
    // method returned normally, and the client's leaving is the only reason not to commit.
    EXPECT_FALSE(db->journal.take().contains(QStringLiteral("commit")));
}

TEST_P(ServerFaultTest, ServerGoneRaisesDisconnectedAndSignalsTheLoss)
{
    SocketConnection &s = socket();
    conectar(s);
    int lost = 0;
    // Runs inside processEvents below, on the test's own thread, so a plain int is enough.
    QObject::connect(&s, &SocketConnection::connectionLost, [&] { ++lost; });
    server->stop();
    QElapsedTimer t;
    t.start();
    // The socket notices the loss without this thread's event loop; only the signal needs the
    // loop.
    while (s.connected() && t.elapsed() < 5000)
        QThread::msleep(5);
    EXPECT_FALSE(s.connected());
    // The signal reaches the socket's thread through its event loop.
    t.restart();
    while (lost == 0 && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(lost, 1);
    try {
        s.appServer().call(QStringLiteral("DataDoServidor"));
        ADD_FAILURE() << "a call went through with the server stopped";
    } catch (const RemoteError &e) {
        // With the server gone, a new call must fail with the same code as a lost connection.
        EXPECT_EQ(e.code(), QStringLiteral("disconnected"));
    }
    // Closing it now is deliberate: no second loss.
    s.close();
    // Gives a wrongly queued second signal the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(lost, 1);
}

// The in-process transport is left out: these tests need a listening port and a connection that
// can break.
INSTANTIATE_TEST_SUITE_P(Transports, ServerFaultTest, ::testing::Values(Transport::Tcp, Transport::TcpCompressed), transportName);

// Work a module added runs only once the server is told to start it, once however often it is
// told, and is stopped with the server, before it goes.
TEST(BackgroundWorkTest, StartsWhenToldOnceAndStopsWithTheServer)
{
    struct Contador : BackgroundWork {
        int inicios = 0, paradas = 0;
        void start() override { ++inicios; }
        void stop() override { ++paradas; }
    };
    // The test keeps its own shares, so the counters can still be read after the server is
    // destroyed.
    auto a = std::make_shared<Contador>(), b = std::make_shared<Contador>();
    {
        Server server;
        server.addBackgroundWork(a);
        server.addBackgroundWork(b);
        EXPECT_EQ(a->inicios, 0);   // added is not started
        server.startBackgroundWork();
        server.startBackgroundWork();
        EXPECT_EQ(a->inicios, 1);
        EXPECT_EQ(b->inicios, 1);
        server.stop();
        EXPECT_EQ(a->paradas, 1);
        EXPECT_EQ(b->paradas, 1);
    }
    // the destructor's stop does not stop what is no longer running
    EXPECT_EQ(a->paradas, 1);

    // The other way out: no explicit stop() here, so the count must come from the destructor
    // alone.
    auto c = std::make_shared<Contador>();
    {
        Server server;
        server.addBackgroundWork(c);
        server.startBackgroundWork();
    }
    EXPECT_EQ(c->paradas, 1);   // a server going away stops its work
}

} // namespace
