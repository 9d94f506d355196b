// One generation batch of 500 payers with 10 waiting bills each, over loopback TCP against the
// in-process finance server: GerarLoteFaturamento, then one GerarFatura per payer. On SQLite, and
// on PostgreSQL when CARROVELOX_TEST_PG names a cluster. Reports invoices per second; the goal
// is at least 100 on both.
#include "appserver/db/Database.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Measures invoicing throughput by seeding a database once and then running the same batch through
// the broker in each iteration: open a batch, invoice the payers one by one with their own packets
// of bill keys, cancel the batch. prepara and pacote both take their keys from cnpj and controle,
// so the rows waiting in the database and the keys sent over the wire agree without shared state.
// The cancellation must close an iteration, because the next one invoices the same bills again.
constexpr int Pagadores = 500;
constexpr int PorPagador = 10;
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 0));

// The number starts at 10 and is padded to three digits: payer 0 is 010.000.000/0001-00 and payer
// 499 is 509.000.000/0001-00, so no two payers of the batch share one.
QString cnpj(int i) { return QStringLiteral("%1.000.000/0001-00").arg(10 + i, 3, 10, QLatin1Char('0')); }
// Keys run on from payer to payer: bill 7 of payer 3 is 800000 + 3 * 10 + 7 = 800037, written
// 000000800037. They are unique only while k stays below PorPagador, since k = 10 would be the
// next payer's first bill.
QString controle(int i, int k) { return QStringLiteral("%1").arg(800000 + i * PorPagador + k, 12, 10, QLatin1Char('0')); }

void prepara(test::ServerFixture &f)
{
    auto c = f.connection();
    // One transaction holds all 10,500 inserts, so the seeding pays for one commit instead of one
    // per row.
    db::Transaction tx(*c);
    for (int i = 0; i < Pagadores; ++i) {
        c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) values (:C, 'PAGADOR', 'SAO PAULO', 'SP')"),
                {{QStringLiteral("C"), cnpj(i)}});
        for (int k = 0; k < PorPagador; ++k) {
            const QString ctl = controle(i, k);
            // The bill's number is the last eight digits of its key, 00800037 for 000000800037,
            // and the payer stands in all three party columns.
            c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                   "CnpjResponsavelPeloFrete, CifFob, FreteTotal, Empresa, SituacaoDaImpressaoDoCtrc) values ('01', :C, "
                                   "'01', '01', '02', 'UNI', :N, :E, :P, :P, :P, 'CIF', 123.45, '01', 'DOCUMENTO IMPRESSO')"),
                    {{QStringLiteral("C"), ctl}, {QStringLiteral("N"), ctl.right(8)},
                     {QStringLiteral("E"), Agora.addDays(-3), data::FieldType::DateTime}, {QStringLiteral("P"), cnpj(i)}});
            c->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
                    {{QStringLiteral("C"), ctl}});
        }
    }
    tx.commit();
}

// Rows are positional: their values must follow the order of the field definitions, the branch
// first and the key second.
data::DataPacket pacote(int i)
{
    data::DataPacket p;
    for (const char *n : {"FilialLancamento", "Controle"}) {
        data::FieldDef d;
        d.name = QLatin1String(n);
        d.size = 12;
        p.fields << d;
    }
    for (int k = 0; k < PorPagador; ++k)
        p.rows << data::Row{QStringLiteral("01"), controle(i, k)};
    return p;
}

void lote(benchmark::State &state, bool postgres)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    QString banco;
    if (postgres) {
        banco = test::bancoPostgresNovo(QStringLiteral("cvbenchfat_"), true);
        o.databaseUrl = test::urlNoCluster(banco);
        o.databasePrepared = true;
    }
    {
        // The inner block ends the fixture, and with it the server's use of the database, before
        // the PostgreSQL database is dropped.
        test::ServerFixture f(o);
        f.setClock(Agora);
        prepara(f);
        remote::ConnectionBroker &b = f.broker(remote::identity::Faturamento);
        const QString login = QStringLiteral("MASTER").leftJustified(15);
        // Built ahead of the loop, so assembling the packets does not count in the rate.
        QList<data::DataPacket> pacotes;
        for (int i = 0; i < Pagadores; ++i)
            pacotes << pacote(i);
        int falhas = 0, faturas = 0;
        for (auto _ : state) {
            // Passed by reference to the opening call; whatever it holds afterwards names the
            // batch in the invoices and in the cancellation.
            QString numero = QStringLiteral("2026/12/19 10:00:00");
            if (!b.appServer().call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(numero)}).toBool())
                ++falhas;
            for (int i = 0; i < Pagadores; ++i) {
                double total = 0, referencia = 0;
                const QString r =
                    b.appServer()
                        .call(QStringLiteral("GerarFatura"),
                              {QStringLiteral("01"), QStringLiteral("01"), cnpj(i), Agora, remote::Arg::ref(total), numero, 0.33, 2.0,
                               QStringLiteral("002"), QStringLiteral("001"), 0.0, QDateTime(QDate(2027, 1, 18), QTime(0, 0)),
                               QVariant::fromValue(pacotes[i]), 0, 0, QStringLiteral("REGISTRADO"), QStringLiteral("LASER"), QString(),
                               QString(), QString(), QStringLiteral("Faturamento Geral"), remote::Arg::ref(referencia),
                               QStringLiteral("NAO") + login + QStringLiteral("00000")})
                        .toString();
                // An empty answer counts as an invoice made, any text as a failure.
                r.isEmpty() ? ++faturas : ++falhas;
            }
            state.PauseTiming();
            // the batch's cancellation puts the bills back for the next iteration
            b.appServer().call(QStringLiteral("CancelaLoteFaturamento"), {numero, QStringLiteral("MASTER")});
            state.ResumeTiming();
        }
        // faturas adds up over the iterations, 1,000 for two without failures, and kIsRate divides
        // it by the measured time.
        state.counters["invoices_per_second"] = benchmark::Counter(faturas, benchmark::Counter::kIsRate);
        state.counters["failed"] = falhas;
    }
    if (!banco.isEmpty())
        test::apagaBancoPostgres(banco);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Real time is measured because the calling thread spends much of a call waiting for the
    // answer, which its CPU time would leave out.
    benchmark::RegisterBenchmark("loteDe500PagadoresSqlite", [](benchmark::State &s) { lote(s, false); })
        ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
    if (!test::postgresUrl().isEmpty())
        benchmark::RegisterBenchmark("loteDe500PagadoresPostgres", [](benchmark::State &s) { lote(s, true); })
            ->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
