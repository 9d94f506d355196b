// Attacks on the wire itself from raw sockets: oversized, compressed and deeply nested frames,
// unfinished frames, silent and flooding connections, forged delta counts and a fuzz run of
// mutated frames. Each ends with the server still serving a logged-in user.

#include "appserver/tests/RawClient.h"
#include "appserver/tests/SecureServer.h"
#include "shell/Cifras.h"

#include <QCborArray>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <new>
#include <vector>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

using namespace cv;
using test::RawClient;
using test::SecureServer;

QByteArray frameOf(const QByteArray &body, quint8 flags)
{
    QByteArray f(4, Qt::Uninitialized);
    qToBigEndian(quint32(body.size() + 1), f.data());
    f.append(char(flags));
    f.append(body);
    return f;
}

QByteArray deflated(const QByteArray &raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

// A CBOR map {"op": "call", "id": 1, "m": "DataDoServidor", "a": <payload>} with the payload's raw bytes.
QByteArray callWithPayload(const QByteArray &payload)
{
    QCborMap head;
    head[QLatin1String("op")] = QLatin1String("call");
    head[QLatin1String("id")] = 1;
    head[QLatin1String("m")] = QLatin1String("DataDoServidor");
    QByteArray body = head.toCborValue().toCbor();
    body[0] = char(0xa4);                    // the same map, one pair more
    body += QCborValue(QLatin1String("a")).toCbor();
    body += payload;
    return body;
}

QByteArray nestedArrays(int depth)
{
    return QByteArray(depth, char(0x81)) + QByteArray(1, char(0x00));   // [[[...[0]...]]]
}

QByteArray manyItems(qsizetype n)
{
    QByteArray b;
    b.append(char(0x9a));                    // array, 32-bit length
    char len[4];
    qToBigEndian(quint32(n), len);
    b.append(len, 4);
    b.append(QByteArray(n, char(0x00)));
    return b;
}

class SecurityWire : public ::testing::Test {
protected:
    void start(appserver::ServerConfig config = {})
    {
        srv = std::make_unique<SecureServer>(db::Backend::SQLite, db::DatabaseOptions{}, config);
    }
    quint16 port() { return srv->server().serverPort(); }

    // A raw connection logged in as JOAO.
    std::unique_ptr<RawClient> loggedIn(bool compress = false)
    {
        auto c = std::make_unique<RawClient>(port());
        EXPECT_TRUE(c->hello(compress));
        const QString ticket = c->conectar(QStringLiteral("JOAO"));
        srv->server().findTicket(ticket)->authenticate({QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")});
        EXPECT_TRUE(clockAnswers(*c));   // as a client's first call after its login
        return c;
    }
    static bool clockAnswers(RawClient &c)
    {
        return c.request(RawClient::call(QStringLiteral("DataHoraDoServidor")), 10000).value(QLatin1String("ok")).toBool();
    }
    // Serving still: the old logged-in user and a new connection both get the clock.
    void stillServing(RawClient &old)
    {
        EXPECT_TRUE(clockAnswers(old));
        auto fresh = loggedIn();
        EXPECT_TRUE(clockAnswers(*fresh));
    }
    std::unique_ptr<SecureServer> srv;
};

// Frames the server must refuse by closing only the connection that sent them, before or after
// the login: each case states whether it comes from a logged-in connection.
TEST_F(SecurityWire, OversizedAndBombFramesCloseOnlyTheirConnection)
{
    start();
    auto user = loggedIn();
    struct Case { const char *what; bool afterLogin; QByteArray bytes; };
    const QByteArray zeros = QByteArray(100 * 1024 * 1024, char(0));
    const QList<Case> cases = {
        // 100 MB of zeros deflate to ~100 KB: far past the pre-login limit once inflated
        {"compressed bomb before login", false, frameOf(deflated(zeros), 1)},
        {"plain frame over the pre-login size", false, frameOf(QByteArray(64 * 1024, 'x'), 0)},
        {"announced frame of 200 MB before login", false, QByteArray::fromHex("0c800000") + QByteArray(1024, 'x')},
        {"compressed bomb after login", true, frameOf(deflated(zeros), 1)},
        {"nesting deeper than the limit", true, frameOf(callWithPayload(nestedArrays(100000)), 0)},
        {"more items than the limit", true, frameOf(deflated(callWithPayload(manyItems(20 * 1024 * 1024))), 1)},
        {"unknown flag bits", true, frameOf(QByteArray("\xa0", 1), 0x80)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<RawClient> attacker = c.afterLogin ? loggedIn() : std::make_unique<RawClient>(port());
        if (!c.afterLogin)
            ASSERT_TRUE(attacker->hello());
        attacker->sendBytes(c.bytes);
        EXPECT_TRUE(attacker->closedByServer(20000));
        stillServing(*user);
    }
}

// An unfinished frame is held only up to the limit of the connection's state: before the login a
// few KB, so a connection that promises a large frame is dropped as soon as it says so.
TEST_F(SecurityWire, UnfinishedFramesAreBoundedByTheLoginState)
{
    start();
    auto user = loggedIn();
    std::vector<std::unique_ptr<RawClient>> attackers;
    for (int i = 0; i < 3; ++i) {
        auto a = std::make_unique<RawClient>(port());
        a->sendBytes(frameOf(QByteArray(200 * 1024, 'x'), 0).left(100 * 1024));   // never finished
        attackers.push_back(std::move(a));
    }
    for (auto &a : attackers)
        EXPECT_TRUE(a->closedByServer(20000));
    // a logged-in connection may send large frames: one just under its limit is accepted
    const auto limits = srv->server().config().limits;
    QCborMap big = RawClient::call(QStringLiteral("DataDoServidor"), {QString(4 * 1024 * 1024, u'x')});
    EXPECT_TRUE(user->request(big).value(QLatin1String("ok")).toBool());
    EXPECT_GT(limits.wire, 4 * 1024 * 1024);
    stillServing(*user);
}

// Connections that never say hello, or never log in, are dropped at their deadline; the logged-in
// user is not.
TEST_F(SecurityWire, SilentConnectionsAreDroppedAtTheLoginDeadline)
{
    // each deadline on its own: the other one far away
    for (const bool hello : {false, true}) {
        SCOPED_TRACE(hello ? "said hello, never logged in" : "never said a word");
        appserver::ServerConfig config;
        (hello ? config.loginDeadlineMs : config.helloDeadlineMs) = 500;
        start(config);
        auto user = loggedIn();
        std::vector<std::unique_ptr<RawClient>> silent;
        for (int i = 0; i < 6; ++i) {
            silent.push_back(std::make_unique<RawClient>(port()));
            if (hello)
                EXPECT_TRUE(silent.back()->hello());
        }
        for (auto &s : silent)
            EXPECT_TRUE(s->closedByServer(20000));
        stillServing(*user);
    }
}

// A faulty machine whose connections say hello and never log in does not keep its address out:
// with the address at its cap, the next workstation behind it is served at once, logs in, and
// the oldest of the silent connections is the one closed for it.
TEST_F(SecurityWire, IdleHellosNeverLockTheirAddressOut)
{
    const appserver::ServerConfig defaults;
    EXPECT_EQ(defaults.loginDeadlineMs, 60 * 1000);
    EXPECT_EQ(defaults.maxPendingPerAddress, 32);
    appserver::ServerConfig config;
    config.helloOnlyDeadlineMs = 60 * 1000;   // none of them goes by a deadline during the test
    start(config);
    std::vector<std::unique_ptr<RawClient>> faulty;
    for (int i = 0; i < config.maxPendingPerAddress; ++i) {
        faulty.push_back(std::make_unique<RawClient>(port()));
        ASSERT_TRUE(faulty.back()->hello()) << i;
    }
    RawClient workstation(port());
    ASSERT_TRUE(workstation.connected());
    ASSERT_TRUE(workstation.hello()) << "the address was kept out";
    const QCborMap r = workstation.request(RawClient::call(
        QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QStringLiteral("MARIA"), QStringLiteral("MARIA")), QString()}));
    EXPECT_TRUE(r.value(QLatin1String("ok")).toBool() && r.value(QLatin1String("res")).toBool());
    EXPECT_TRUE(faulty.front()->closedByServer(20000)) << "the oldest silent connection gives its place";
    EXPECT_TRUE(clockAnswers(workstation));
    // the logged-in workstation no longer counts, and is never the one closed for a newcomer
    std::vector<std::unique_ptr<RawClient>> more;
    for (int i = 0; i < 3; ++i) {
        more.push_back(std::make_unique<RawClient>(port()));
        ASSERT_TRUE(more.back()->hello()) << i;
    }
    EXPECT_TRUE(faulty[2]->closedByServer(20000));   // the list of 31 filled again, then two given up, oldest first
    EXPECT_TRUE(clockAnswers(workstation));
}

// A connection that says hello and nothing more goes at the short deadline, a minute before the
// login's; one that asked something after its hello (a login dialog) keeps the login's minute.
TEST_F(SecurityWire, AHelloAloneHasSecondsNotTheLoginsMinute)
{
    appserver::ServerConfig config;
    config.helloOnlyDeadlineMs = 300;
    start(config);
    RawClient dialog(port());
    ASSERT_TRUE(dialog.hello());
    dialog.request(RawClient::call(QStringLiteral("DataDoServidor"), {}));   // refused before the login, but said
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 4; ++i) {
        silent.push_back(std::make_unique<RawClient>(port()));
        ASSERT_TRUE(silent.back()->hello());
    }
    for (auto &c : silent)
        EXPECT_TRUE(c->closedByServer(20000));
    // its own short deadline has passed too (it said hello first): it is still served
    const QCborMap r = dialog.request(RawClient::call(
        QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(QStringLiteral("MARIA"), QStringLiteral("MARIA")), QString()}));
    EXPECT_TRUE(r.value(QLatin1String("ok")).toBool() && r.value(QLatin1String("res")).toBool());
}

// A flood of connections from one address is refused past its cap at once, while the logged-in
// user goes on being served.
TEST_F(SecurityWire, FloodFromOneAddressIsCappedAndUsersAreStillServed)
{
    appserver::ServerConfig config;
    config.maxPendingPerAddress = 8;
    start(config);
    auto user = loggedIn();
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int i = 0; i < 40; ++i)
        flood.push_back(std::make_unique<RawClient>(port()));
    // every connection watched over the same 1.5 s, and once more after them: those the server
    // kept are still open then
    std::vector<bool> closed(flood.size(), false);
    QElapsedTimer watch;
    watch.start();
    for (bool last = false; !last;) {
        last = watch.elapsed() >= 1500;
        for (size_t i = 0; i < flood.size(); ++i)
            if (!closed[i])
                closed[i] = !flood[i]->connected() || flood[i]->closedByServer(1);
    }
    EXPECT_EQ(std::count(closed.begin(), closed.end(), false), 8);
    EXPECT_TRUE(clockAnswers(*user));
    flood.clear();
    // once the flood is gone the address may connect again
    bool served = false;
    for (int i = 0; i < 50 && !served; ++i) {
        RawClient again(port());
        served = again.hello();
        if (!served)
            QThread::msleep(100);
    }
    EXPECT_TRUE(served);
}

// A logged-in connection left silent past the idle limit is closed; one that keeps talking is not.
TEST_F(SecurityWire, IdleLoggedInConnectionIsClosedWhenConfigured)
{
    appserver::ServerConfig config;
    config.idleTimeoutMs = 400;
    start(config);
    auto idle = loggedIn();
    auto busy = loggedIn();
    // the busy one talks throughout, for longer than the idle limit
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(clockAnswers(*busy)) << i;
        QThread::msleep(100);
    }
    EXPECT_TRUE(idle->closedByServer(20000));
    auto fresh = loggedIn();
    EXPECT_TRUE(clockAnswers(*fresh));
}

// A delta whose row claims more changed columns than it has fields is refused before any memory
// is set aside for it; the connection stays usable.
TEST_F(SecurityWire, DeltaCountsBeyondTheirFieldsAreRefused)
{
    start();
    auto user = loggedIn();
    struct Case { const char *what; qint64 count; };
    for (const Case &c : {Case{"huge", 0x7fffffff}, Case{"negative", -5}, Case{"one past the fields", 2}}) {
        SCOPED_TRACE(c.what);
        QCborMap row;
        row[QLatin1String("id")] = 1;
        row[QLatin1String("k")] = 2;
        row[QLatin1String("cn")] = c.count;
        QCborMap field;
        field[QLatin1String("n")] = QLatin1String("Fone");
        QCborMap delta;
        delta[QLatin1String("f")] = QCborArray{field};
        delta[QLatin1String("r")] = QCborArray{row};
        QCborMap apply;
        apply[QLatin1String("op")] = QLatin1String("apply");
        apply[QLatin1String("p")] = QLatin1String("DataSetProvider_Geral");
        apply[QLatin1String("d")] = delta;
        apply[QLatin1String("x")] = 0;
        const QCborMap r = user->request(apply);
        EXPECT_FALSE(r.value(QLatin1String("ok")).toBool());
        EXPECT_EQ(r.value(QLatin1String("code")).toString(), QStringLiteral("protocol"));
    }
    stillServing(*user);
}

// A failure that escapes a request (memory exhausted, anything thrown) ends only the connection
// that made it.
TEST_F(SecurityWire, FailureEscapingARequestClosesOnlyItsConnection)
{
    start();
    struct Case { const char *provider; std::function<void()> fail; };
    const QList<Case> cases = {
        {"DataSetProvider_SemMemoria", [] { throw std::bad_alloc(); }},
        {"DataSetProvider_Excecao", [] { throw 42; }},
    };
    for (const auto &c : cases) {
        db::ProviderDef def;
        def.name = QLatin1String(c.provider);
        def.sql = QStringLiteral("select Filial, Fone from FILIAL");
        def.checkWrite = [fail = c.fail](const data::Delta &, const db::ProviderWriter &) { fail(); };
        srv->providers().add(def);
    }
    auto user = loggedIn();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.provider);
        auto attacker = loggedIn();
        QCborMap row;
        row[QLatin1String("id")] = 1;
        row[QLatin1String("k")] = 2;
        row[QLatin1String("cn")] = 1;
        row[QLatin1String("o")] = QCborArray{QStringLiteral("01")};
        row[QLatin1String("n")] = QCborArray{QStringLiteral("02")};
        row[QLatin1String("c")] = QCborArray{0};
        QCborMap field;
        field[QLatin1String("n")] = QLatin1String("Filial");
        QCborMap delta;
        delta[QLatin1String("f")] = QCborArray{field};
        delta[QLatin1String("r")] = QCborArray{row};
        QCborMap apply;
        apply[QLatin1String("op")] = QLatin1String("apply");
        apply[QLatin1String("p")] = QLatin1String(c.provider);
        apply[QLatin1String("d")] = delta;
        apply[QLatin1String("x")] = 0;
        attacker->send(apply);
        EXPECT_TRUE(attacker->closedByServer(20000));
        stillServing(*user);
    }
}

// Mutated frames of real requests, from a fixed seed, sent by logged-in and anonymous
// connections alike: whatever each does to its own connection, the server ends alive and serving.
TEST_F(SecurityWire, FuzzedFramesLeaveTheServerServing)
{
    start();
    auto user = loggedIn();
    QRandomGenerator rng(20261217);
    QList<QByteArray> seeds;
    {
        QCborMap hello;
        hello[QLatin1String("op")] = QLatin1String("hello");
        hello[QLatin1String("id")] = 1;
        hello[QLatin1String("v")] = 1;
        hello[QLatin1String("server")] = QLatin1String(remote::identity::Acesso.progId);
        hello[QLatin1String("guid")] = QLatin1String(remote::identity::Acesso.guid);
        seeds.append(hello.toCborValue().toCbor());
        QCborMap open = RawClient::open(QStringLiteral("select Filial, Sigla from FILIAL"), 5);
        open[QLatin1String("id")] = 2;
        seeds.append(open.toCborValue().toCbor());
        QCborMap call = RawClient::call(QStringLiteral("Conectar"), {QStringLiteral("h"), 211, QStringLiteral("JOAO"), QString(), QString()},
                                        {0, 1, 3, 4});
        call[QLatin1String("id")] = 3;
        seeds.append(call.toCborValue().toCbor());
        QCborMap fetch;
        fetch[QLatin1String("op")] = QLatin1String("fetch");
        fetch[QLatin1String("id")] = 4;
        fetch[QLatin1String("p")] = QLatin1String("DataSetProvider_Geral");
        fetch[QLatin1String("c")] = 1;
        fetch[QLatin1String("n")] = -1;
        seeds.append(fetch.toCborValue().toCbor());
    }
    auto mutate = [&](QByteArray b) {
        const int edits = 1 + int(rng.bounded(6));
        for (int e = 0; e < edits; ++e) {
            const int pos = int(rng.bounded(quint32(b.size())));
            switch (rng.bounded(4)) {
            case 0: b[pos] = char(rng.bounded(256)); break;
            case 1: b[pos] = char(b[pos] ^ (1 << rng.bounded(8))); break;
            case 2: b.insert(pos, char(rng.bounded(256))); break;
            default: b.remove(pos, 1 + int(rng.bounded(4))); break;
            }
            if (b.isEmpty())
                b = "\xa0";
        }
        return b;
    };
    std::unique_ptr<RawClient> anon, logged;
    const int frames = 3000;
    int sent = 0;
    while (sent < frames) {
        const bool asUser = rng.bounded(2) == 0;
        std::unique_ptr<RawClient> &c = asUser ? logged : anon;
        if (!c || c->closedByServer(0)) {
            c = asUser ? loggedIn() : std::make_unique<RawClient>(port());
            if (!asUser)
                c->hello();
        }
        QByteArray body = mutate(seeds[rng.bounded(qsizetype(seeds.size()))]);
        const quint8 flags = rng.bounded(10) == 0 ? quint8(1) : quint8(0);
        if (flags)
            body = rng.bounded(2) ? deflated(body) : body;
        QByteArray frame = frameOf(body, flags);
        if (rng.bounded(20) == 0)
            frame = frame.left(int(rng.bounded(quint32(frame.size()))));   // a cut frame
        c->sendBytes(frame);
        ++sent;
        if (sent % 50 == 0)
            c->closedByServer(5);   // let replies drain
    }
    EXPECT_EQ(sent, frames);
    stillServing(*user);
}

} // namespace
