// A Bradesco return of 5,000 liquidations imported through ProcessaArquivoRetornoBanco over
// loopback TCP against the in-process finance server: the whole file read, looked up, settled
// through the receipt and recorded in one transaction. On SQLite, and on PostgreSQL when
// CARROVELOX_TEST_PG names a cluster. Reports the time of one import; the goal is under 10 s.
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

// Seeds 5,000 open duplicatas, builds a return file that pays them and times the remote call that
// settles them. Seeding and file are tied only through Detalhes and numeroDaFatura, so both must
// walk the same indexes or the server cannot match the details. importa does setup, measurement
// and clean-up for one engine, with the preparation ahead of the timed loop. main registers it for
// SQLite and, when a cluster is named, for PostgreSQL too.
constexpr int Detalhes = 5000;
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 0));
constexpr auto Cliente = "71.987.654/0001-71";

// Padding to eight characters keeps the key's width fixed in the record: index 0 gives 00100000
// and index 4999 gives 00104999.
QString numeroDaFatura(int i) { return QStringLiteral("%1").arg(100000 + i, 8, 10, QLatin1Char('0')); }

// Each index gets an invoice, its single duplicata with a balance of 150 and the matching opening
// debit of 150, so 15,000 rows hang on one client. One transaction around them spares a commit per
// insert.
void prepara(test::ServerFixture &f)
{
    auto c = f.connection();
    db::Transaction tx(*c);
    c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, 'METALURGICA')"), {{QStringLiteral("C"), QLatin1String(Cliente)}});
    const data::Param dia{QStringLiteral("D"), Agora.addDays(-40), data::FieldType::DateTime};
    for (int i = 0; i < Detalhes; ++i) {
        const data::Param fatura{QStringLiteral("F"), numeroDaFatura(i)};
        c->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                               "Refaturado, SituacaoImpressao, SituacaoDaFatura) values ('01', :F, 'F01', :C, :D, :D, 150, 0, 0, "
                               "'FATURA IMPRESSA', 'ATIVA')"),
                {fatura, {QStringLiteral("C"), QLatin1String(Cliente)}, dia});
        c->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, "
                               "Desconto, Acrescimo, Portador, SituacaoDaDuplicata, Banco) values ('01', :F, 'F01', '001/001', :D, 150, 150, "
                               "0, 0, '002', 'ABERTA', '237')"),
                {fatura, dia});
        c->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                               "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values ('01', :F, "
                               "'F01', '001/001', '001', '001', :D, :D, 150, 0, 'NAO')"),
                {fatura, dia});
    }
    tx.commit();
}

// Positions are 1-based columns, hence the minus one. Each text overwrites as many blanks as it
// has characters, so the record stays 400 bytes plus CR LF as long as no text runs past column
// 400.
QByteArray linha(std::initializer_list<std::pair<int, QByteArray>> campos)
{
    QByteArray l(400, ' ');
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l + "\r\n";
}

// Every duplicata paid in full on the 18th, credited on the 19th.
QByteArray retorno()
{
    QByteArray a = linha({{1, "02RETORNO01COBRANCA"}, {77, "237"}, {80, "BRADESCO"}, {95, "191226"}, {109, "00001"}});
    // The key from column 38 is 20 characters: 01, the invoice number, F01 and 001/001, the same
    // values prepara stored. The 0000000015000 at column 254 is 150.00 with two implied decimals,
    // the whole seeded balance.
    for (int i = 0; i < Detalhes; ++i)
        a += linha({{1, "1"}, {38, "01" + numeroDaFatura(i).toLatin1() + "F01001/001"}, {109, "06181226"}, {176, "0000000000250"},
                    {189, "0000000000000"}, {215, "0000000000000"}, {254, "0000000015000"}, {267, "0000000000000"}, {296, "191226"}});
    return a + linha({{1, "9"}});
}

void importa(benchmark::State &state, bool postgres)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    QString banco;
    if (postgres) {
        banco = test::bancoPostgresNovo(QStringLiteral("cvbenchret_"), true);
        o.databaseUrl = test::urlNoCluster(banco);
        o.databasePrepared = true;
    }
    {
        // This inner block ends the fixture's life before the PostgreSQL database is dropped
        // below.
        test::ServerFixture f(o);
        f.setClock(Agora);
        prepara(f);
        remote::ConnectionBroker &b = f.broker(remote::identity::Faturamento);
        const QByteArray conteudo = retorno();
        int baixadas = 0, falhas = 0;
        for (auto _ : state) {
            try {
                const data::DataPacket log = b.appServer()
                                                 .call(QStringLiteral("ProcessaArquivoRetornoBanco"),
                                                       {QStringLiteral("CB191201.RET"), QVariant(conteudo)})
                                                 .value<data::DataPacket>();
                // Column 4 of the returned log tells whether a detail was settled; a value other
                // than SIM counts as a failure.
                for (const data::Row &r : log.rows)
                    r.value(4).toString() == QLatin1String("SIM") ? ++baixadas : ++falhas;
            } catch (const std::exception &) {
                // An exception adds a single failure for the whole file, so "failed" at 1 with
                // "settled" at 0 means the import itself was refused.
                ++falhas;
            }
        }
        state.counters["settled"] = baixadas;
        state.counters["failed"] = falhas;
    }
    // PostgreSQL will not drop a database that still has sessions, so this must follow the
    // fixture's destruction. On SQLite the name stays empty and the step is skipped.
    if (!banco.isEmpty())
        test::apagaBancoPostgres(banco);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // one import: a second run of the same file is refused by its hash
    benchmark::RegisterBenchmark("retornoDe5000DetalhesSqlite", [](benchmark::State &s) { importa(s, false); })
        ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    // UseRealTime reports wall-clock time, which includes the server's work done outside the
    // calling thread.
    if (!test::postgresUrl().isEmpty())
        benchmark::RegisterBenchmark("retornoDe5000DetalhesPostgres", [](benchmark::State &s) { importa(s, true); })
            ->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
