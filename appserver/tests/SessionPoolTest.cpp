// Sessions and the database pool: a session holds a connection only while a request, a
// transaction or a cursor with rows left needs it, so more workstations than connections work
// side by side, each finding the query its method set; a workstation that dies gives back what
// it held. On both engines.

#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/SessionDatabase.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/tests/RawClient.h"
#include "platform/remote/Protocol.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace cv;
using test::RawClient;

namespace {

constexpr auto kProvider = "DataSetProvider_TesteDoPool";

// A server whose pool hands out at most `cap` connections, with a named provider whose query
// only a method sets for the session ("TESTE POOL <n> ..." rows of one session's number).
struct ServidorDoPool {
    explicit ServidorDoPool(int cap, int sessoes) : banco("cvpool_")
    {
        auto o = banco.opcoes;
        o.tcp = true;
        o.maxDbConnections = cap;
        o.dbAcquireWaitMs = 3000;
        f = std::make_unique<test::ServerFixture>(o);
        db::ProviderDef def;
        def.name = QLatin1String(kProvider);
        def.readOnly = true;
        f->providers(remote::identity::Acesso).add(def);
        f->server().methods().add(QStringLiteral("*"), QStringLiteral("PoeConsultaDoPool"), appserver::MethodRight::anyUser(),
                                  [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
            ctx.providers().setQuery(QLatin1String(kProvider),
                                     QStringLiteral("select Nome from Numeracao where Nome like :Nome order by Nome"),
                                     {{QStringLiteral("Nome"), QStringLiteral("TESTE POOL %1 %").arg(a.text(0))}});
            return true;
        });
        auto c = f->connection();
        for (int s = 0; s < sessoes; ++s)
            for (const char *l : {"A", "B", "C"})
                c->exec(QStringLiteral("insert into Numeracao (Nome, Ultimo) values (:n, 1)"),
                        {{QStringLiteral("n"), QStringLiteral("TESTE POOL %1 %2").arg(s).arg(QLatin1String(l))}});
        c = {};
        f->socket();   // the login the workstations join
    }
    db::Database &pool() { return f->database().database(); }
    int emUso() { return pool().poolUse().inUse; }

    // A workstation's session on its own TCP connection, logged in, its provider's query set.
    std::unique_ptr<RawClient> estacao(int n)
    {
        auto c = std::make_unique<RawClient>(f->server().serverPort());
        EXPECT_TRUE(c->hello());
        c->conectar(QStringLiteral("MASTER"), f->ticket(), f->ticketKey());
        const QCborMap r = c->request(RawClient::call(QStringLiteral("PoeConsultaDoPool"), {QString::number(n)}));
        EXPECT_TRUE(r.value(QLatin1String("ok")).toBool()) << r.value(QLatin1String("msg")).toString().toStdString();
        return c;
    }

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
};

QCborMap abre(int pacote)
{
    QCborMap m = RawClient::open(QString(), pacote);
    m[QLatin1String("p")] = QLatin1String(kProvider);
    return m;
}

QCborMap buscaMais(qint64 cursor)
{
    QCborMap m;
    m[QLatin1String("op")] = QLatin1String(remote::proto::OpFetch);
    m[QLatin1String("p")] = QLatin1String(kProvider);
    m[QLatin1String("c")] = cursor;
    m[QLatin1String("n")] = -1;
    return m;
}

// The names a reply carries, or the server's message when it refused.
QStringList nomes(const QCborMap &r)
{
    if (!r.value(QLatin1String("ok")).toBool())
        return {QStringLiteral("recusado: ") + r.value(QLatin1String("msg")).toString()};
    QStringList out;
    for (const auto &row : remote::proto::readOpenResult(r).packet.rows)
        out.append(row.value(0).toString().trimmed());
    return out;
}

QStringList daSessao(int n, std::initializer_list<const char *> letras)
{
    QStringList out;
    for (const char *l : letras)
        out.append(QStringLiteral("TESTE POOL %1 %2").arg(n).arg(QLatin1String(l)));
    return out;
}

template <typename F>
bool ate(F pronto, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!pronto() && t.elapsed() < ms)
        QThread::msleep(10);
    return pronto();
}

} // namespace

TEST(SessionPool, moreSessionsThanConnectionsWorkInTurnEachWithTheQueryItsMethodSet)
{
    CV_REQUIRE_ENGINE();
    constexpr int kSessoes = 6;
    ServidorDoPool s(2, kSessoes);
    std::vector<std::unique_ptr<RawClient>> estacoes;
    for (int n = 0; n < kSessoes; ++n)
        estacoes.push_back(s.estacao(n));
    // every session stays open while the others work; two rounds, so each query outlives the
    // connection it was set on
    for (int volta = 0; volta < 2; ++volta)
        for (int n = 0; n < kSessoes; ++n) {
            SCOPED_TRACE(testing::Message() << "round " << volta << ", session " << n);
            EXPECT_EQ(nomes(estacoes[n]->request(abre(-1))), daSessao(n, {"A", "B", "C"}));
            EXPECT_EQ(s.emUso(), 0) << "a session between requests holds no connection";
        }
    EXPECT_EQ(s.pool().poolUse().refused, 0);
}

TEST(SessionPool, aCursorWithRowsLeftKeepsItsConnectionUntilItsLastRowsAreRead)
{
    CV_REQUIRE_ENGINE();
    ServidorDoPool s(2, 3);
    auto a = s.estacao(0), b = s.estacao(1);
    const QCborMap primeiro = a->request(abre(1));
    EXPECT_EQ(nomes(primeiro), daSessao(0, {"A"}));
    ASSERT_TRUE(primeiro.value(QLatin1String("more")).toBool());
    EXPECT_EQ(s.emUso(), 1);
    // the other connection serves the other sessions meanwhile, however many requests they make
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nomes(b->request(abre(-1))), daSessao(1, {"A", "B", "C"}));
    auto c = s.estacao(2);
    EXPECT_EQ(nomes(c->request(abre(-1))), daSessao(2, {"A", "B", "C"}));
    EXPECT_EQ(s.emUso(), 1);
    EXPECT_EQ(nomes(a->request(buscaMais(primeiro.value(QLatin1String("c")).toInteger()))), daSessao(0, {"B", "C"}));
    EXPECT_EQ(s.emUso(), 0);
    // and the session's query is still its own on whatever connection it gets next
    EXPECT_EQ(nomes(a->request(abre(-1))), daSessao(0, {"A", "B", "C"}));
}

TEST(SessionPool, aTransactionOpenWhenARequestEndsKeepsItsConnectionUntilItEnds)
{
    CV_REQUIRE_ENGINE();
    ServidorDoPool s(2, 0);
    const auto contagem = [&s] {
        auto c = s.pool().acquire();
        return c->scalar(QStringLiteral("select count(*) from Numeracao where Nome = 'TESTE POOL TX'")).toInt();
    };
    auto sessao = s.f->database().openSession(remote::identity::Acesso);
    db::Connection *c = sessao->connection();   // outside a call: no transaction of the session's own
    c->begin();
    c->exec(QStringLiteral("insert into Numeracao (Nome, Ultimo) values ('TESTE POOL TX', 1)"));
    sessao->endRequest();
    EXPECT_EQ(s.emUso(), 1);
    EXPECT_EQ(contagem(), 0) << "nobody else sees the open transaction";
    // the next call finds its own row: the same connection, in the same transaction
    sessao->begin();
    EXPECT_EQ(sessao->connection(), c);
    EXPECT_EQ(c->scalar(QStringLiteral("select count(*) from Numeracao where Nome = 'TESTE POOL TX'")).toInt(), 1);
    sessao->commit();
    sessao->endRequest();
    EXPECT_EQ(s.emUso(), 0);
    EXPECT_EQ(contagem(), 1);
}

TEST(SessionPool, aWorkstationThatDiesGivesBackTheConnectionItsCursorHeld)
{
    CV_REQUIRE_ENGINE();
    ServidorDoPool s(1, 2);
    auto a = s.estacao(0);
    ASSERT_EQ(nomes(a->request(abre(1))), daSessao(0, {"A"}));
    EXPECT_EQ(s.emUso(), 1);
    a->close();   // no goodbye: the machine went off
    EXPECT_TRUE(ate([&s] { return s.emUso() == 0; })) << "the pool's only connection never came back";
    // the only connection serves the next workstation in full
    auto b = s.estacao(1);
    EXPECT_EQ(nomes(b->request(abre(-1))), daSessao(1, {"A", "B", "C"}));
    EXPECT_EQ(s.pool().poolUse().refused, 0);
}
