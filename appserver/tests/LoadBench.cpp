// A branch's day in miniature: 20 workstations, each on its own connection over loopback TCP,
// working at once for a bounded time on one engine (SQLite, and PostgreSQL when
// CARROVELOX_TEST_PG names a cluster) with a mix of register opens, name searches, numbered
// document confirmations and a grouped report. Reports operations per second and the p50, p95
// and p99 of each kind in milliseconds, and the report's time alone (before the load). The
// machine may be busy with other work: compare the two engines of one run, not runs of
// different days. CARROVELOX_LOAD_SECONDS sets the time per engine (10 by default).

#include "appserver/DbService.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "appserver/tests/RawClient.h"
#include "platform/data/Provider.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace cv;
using test::RawClient;

namespace {

constexpr int kWorkstations = 20;
constexpr int kClients = 5000;
constexpr int kDocuments = 40000;

const char *const kCities[] = {"SÃO PAULO", "CAMPINAS", "SANTOS", "RIBEIRÃO PRETO", "SOROCABA", "JUNDIAÍ", "BAURU",
                               "PIRACICABA", "FRANCA", "MARÍLIA", "LIMEIRA", "ARAÇATUBA"};

const QString kOpen = QStringLiteral("select Codigo, Nome, Cidade, Uf from CargaCliente where Codigo = :P0");
const QString kSearch = QStringLiteral("select Codigo, Nome, Cidade from CargaCliente where Nome like :P0 order by Nome limit 50");
const QString kReport = QStringLiteral(
    "select c.Cidade, count(*), sum(d.Valor) from CargaDocumento d join CargaCliente c on c.Codigo = d.Cliente "
    "where d.Filial = :P0 group by c.Cidade order by c.Cidade");

enum Kind { Open, Search, Confirm, Report, Kinds };
const char *const kKindNames[] = {"open", "search", "confirm", "report"};

QString pgAdminUrl() { return qEnvironmentVariable("CARROVELOX_TEST_PG"); }

void fill(db::Connection &c)
{
    db::execSchemaText(c, QStringLiteral(
        "CREATE TABLE CargaCliente (Codigo VARCHAR(6) NOT NULL PRIMARY KEY, Nome VARCHAR(60), Cidade VARCHAR(40), Uf CHAR(2));\n"
        "CREATE INDEX CargaClienteNome ON CargaCliente (Nome);\n"
        "CREATE TABLE CargaDocumento (Filial VARCHAR(2) NOT NULL, Numero VARCHAR(12) NOT NULL, Cliente VARCHAR(6), "
        "Valor NUMERIC(12,2), Situacao VARCHAR(30), PRIMARY KEY (Filial, Numero));\n"));
    c.begin();
    for (int i = 0; i < kClients; ++i)
        c.exec(QStringLiteral("insert into CargaCliente values (:c, :n, :m, 'SP')"),
               {{QStringLiteral("c"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))},
                {QStringLiteral("n"), QStringLiteral("TRANSPORTADORA %1 %2 LTDA").arg(QChar(u'A' + i % 26)).arg(i)},
                {QStringLiteral("m"), QString::fromUtf8(kCities[i % std::size(kCities)])}});
    for (int i = 0; i < kDocuments; ++i)
        c.exec(QStringLiteral("insert into CargaDocumento values (:f, :n, :c, :v, 'AGUARDANDO IMPRESSAO')"),
               {{QStringLiteral("f"), i % 2 ? QStringLiteral("01") : QStringLiteral("02")},
                {QStringLiteral("n"), QStringLiteral("%1").arg(i + 1, 12, 10, QLatin1Char('0'))},
                {QStringLiteral("c"), QStringLiteral("%1").arg(i % kClients, 6, 10, QLatin1Char('0'))},
                {QStringLiteral("v"), 100 + i % 977}});
    c.commit();
    c.execScript(QStringLiteral("ANALYZE"));
}

struct Engine {
    std::unique_ptr<test::ServerFixture> fixture;
    QString pgDatabase;
};

std::unique_ptr<Engine> start(bool postgres)
{
    auto e = std::make_unique<Engine>();
    test::ServerFixtureOptions o;
    o.tcp = true;
    o.seedDemo = false;
    if (postgres) {
        e->pgDatabase = QStringLiteral("cvload_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        db::Database::open(pgAdminUrl())->acquire()->execScript(QStringLiteral("CREATE DATABASE %1").arg(e->pgDatabase));
        QUrl u(pgAdminUrl());
        u.setPath(u'/' + e->pgDatabase);
        o.databaseUrl = u.toString();
    }
    e->fixture = std::make_unique<test::ServerFixture>(o);
    fill(*e->fixture->connection());
    // A document confirmed as a bill is: its number from the branch's counter, the row, its
    // status read back.
    e->fixture->server().methods().add(QStringLiteral("*"), QStringLiteral("CargaConfirma"), appserver::MethodRight::anyUser(),
                                       [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        db::Connection &c = ctx.db();
        const QString filial = a.text(0);
        const qint64 n = db::nextFreeNumber(c, QStringLiteral("Carga.") + filial,
                                            {QStringLiteral("CargaDocumento"), QStringLiteral("Numero"), 12,
                                             {data::Param{QStringLiteral("Filial"), filial}}});
        const QString numero = QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
        c.exec(QStringLiteral("insert into CargaDocumento values (:Filial, :Numero, :Cliente, 250, 'AGUARDANDO IMPRESSAO')"),
               {{QStringLiteral("Filial"), filial}, {QStringLiteral("Numero"), numero}, {QStringLiteral("Cliente"), a.text(1)}});
        return c.scalar(QStringLiteral("select Situacao from CargaDocumento where Filial = :Filial and Numero = :Numero"),
                        {{QStringLiteral("Filial"), filial}, {QStringLiteral("Numero"), numero}});
    });
    e->fixture->socket();   // the login every workstation joins
    return e;
}

void stopEngine(std::unique_ptr<Engine> e)
{
    const QString pg = e->pgDatabase;
    e->fixture.reset();
    if (!pg.isEmpty())
        db::Database::open(pgAdminUrl())->acquire()->execScript(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pg));
}

QCborMap openWith(const QString &sql, const data::Params &params)
{
    QCborMap m = RawClient::open(sql);
    m[QLatin1String("pa")] = data::toCbor(params);
    return m;
}

bool ok(const QCborMap &r) { return r.value(QLatin1String("ok")).toBool(); }

struct Workstation {
    std::vector<double> ms[Kinds];
    qint64 failures = 0;
};

void run(Engine &e, int w, std::atomic<bool> &go, std::atomic<bool> &done, Workstation &out)
{
    RawClient c(e.fixture->server().serverPort());
    c.hello();
    c.conectar(QStringLiteral("MASTER"), e.fixture->ticket(), e.fixture->ticketKey());
    while (!go.load())
        std::this_thread::yield();
    quint32 seed = quint32(w * 7919 + 17);
    const auto rnd = [&seed](int n) { seed = seed * 1103515245u + 12345u; return int((seed >> 8) % quint32(n)); };
    const QString filial = w % 2 ? QStringLiteral("01") : QStringLiteral("02");
    for (int i = 0; !done.load(); ++i) {
        // the mix of a branch: mostly opens and searches, a confirmation now and then, a report rarely
        const int roll = rnd(100);
        const Kind kind = roll < 45 ? Open : roll < 80 ? Search : roll < 98 ? Confirm : Report;
        const QString client = QStringLiteral("%1").arg(rnd(kClients), 6, 10, QLatin1Char('0'));
        QCborMap request;
        switch (kind) {
        case Open: request = openWith(kOpen, {{QStringLiteral("P0"), client}}); break;
        case Search:
            request = openWith(kSearch, {{QStringLiteral("P0"), QStringLiteral("transportadora %1 %2%").arg(QChar(u'a' + rnd(26))).arg(rnd(50))}});
            break;
        case Confirm: request = RawClient::call(QStringLiteral("CargaConfirma"), {filial, client}); break;
        case Report: request = openWith(kReport, {{QStringLiteral("P0"), filial}}); break;
        case Kinds: break;
        }
        QElapsedTimer t;
        t.start();
        const bool answered = ok(c.request(request, 120000));
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (answered)
            out.ms[kind].push_back(ms);
        else
            ++out.failures;
    }
}

double percentile(std::vector<double> &v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

void Workstations(benchmark::State &state)
{
    const bool postgres = state.range(0) != 0;
    if (postgres && pgAdminUrl().isEmpty()) {
        state.SkipWithError("CARROVELOX_TEST_PG not set");
        return;
    }
    const int asked = qEnvironmentVariableIntValue("CARROVELOX_LOAD_SECONDS");
    const int seconds = asked > 0 ? asked : 10;
    auto e = start(postgres);
    // the report on its own first: the yardstick for the report under load
    std::vector<double> alone;
    {
        RawClient c(e->fixture->server().serverPort());
        c.hello();
        c.conectar(QStringLiteral("MASTER"), e->fixture->ticket(), e->fixture->ticketKey());
        for (int i = 0; i < 7; ++i) {
            QElapsedTimer t;
            t.start();
            c.request(openWith(kReport, {{QStringLiteral("P0"), QStringLiteral("01")}}));
            alone.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::vector<Workstation> ws(kWorkstations);
    double elapsed = 0;
    for (auto _ : state) {
        std::atomic<bool> go{false}, done{false};
        std::vector<std::thread> threads;
        for (int w = 0; w < kWorkstations; ++w)
            threads.emplace_back([&, w] { run(*e, w, go, done, ws[w]); });
        QElapsedTimer t;
        t.start();
        go = true;
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        done = true;
        for (auto &th : threads)
            th.join();
        elapsed = double(t.nsecsElapsed()) / 1e9;
    }
    qint64 total = 0, failures = 0;
    std::fprintf(stderr, "\n%s, %d workstations, %.1f s:\n", postgres ? "PostgreSQL" : "SQLite", kWorkstations, elapsed);
    for (int k = 0; k < Kinds; ++k) {
        std::vector<double> all;
        for (auto &w : ws)
            all.insert(all.end(), w.ms[k].begin(), w.ms[k].end());
        total += qint64(all.size());
        const double p50 = percentile(all, 0.50), p95 = percentile(all, 0.95), p99 = percentile(all, 0.99);
        std::fprintf(stderr, "  %-8s %7zu ops  p50 %8.2f ms  p95 %8.2f ms  p99 %8.2f ms\n", kKindNames[k], all.size(), p50, p95, p99);
        state.counters[std::string(kKindNames[k]) + "_p50_ms"] = p50;
        state.counters[std::string(kKindNames[k]) + "_p95_ms"] = p95;
        state.counters[std::string(kKindNames[k]) + "_p99_ms"] = p99;
    }
    for (auto &w : ws)
        failures += w.failures;
    const double reportAlone = percentile(alone, 0.5);
    std::fprintf(stderr, "  %.1f operations per second, %lld failed; the report alone p50 %.2f ms\n", double(total) / elapsed,
                 static_cast<long long>(failures), reportAlone);
    state.counters["ops_per_s"] = double(total) / elapsed;
    state.counters["failed"] = double(failures);
    state.counters["report_alone_ms"] = reportAlone;
    stopEngine(std::move(e));
}

} // namespace

BENCHMARK(Workstations)->Arg(0)->Arg(1)->ArgName("postgres")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
