// The customer-service name search over 100,000 bills on SQLite, through the wire as the screen
// asks it: 200 bills of the named sender come back with every nested set; the goal is under
// 500 ms a search.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "service/ConsultasDoSAC.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace cv;
using data::FieldType;
using data::Param;

namespace {

// Seeds the bills once, then times the remote search together with the opening of its provider, as
// one round of the screen. The clock is fixed here because the bills' dates are counted back from
// it and must fall within the period searched.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));

void semeia(db::Connection &c)
{
    // One transaction for some 200,000 inserts; with a commit for each, the seeding would take far
    // longer than the measurement.
    db::Transaction tx(c);
    c.exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values ('74.123.654/0001-49', 'BANCADA ALVO DA PESQUISA LTDA')"));
    c.exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values ('74.123.655/0001-93', 'OUTRA EMPRESA QUALQUER LTDA')"));
    for (int i = 0; i < 100000; ++i) {
        // True for 0, 500, 1000 and so on up to 99,500, which makes the 200 bills expected below.
        const bool alvo = i % 500 == 0;
        // Stays at twelve digits, and the last eight give the bill number: i = 500 gives
        // 700000000500 and 00000500.
        const QString controle = QStringLiteral("%1").arg(700000000000LL + i);
        const data::Params k{Param{QStringLiteral("C"), controle}, Param{QStringLiteral("N"), controle.right(8)},
                             Param{QStringLiteral("R"), alvo ? QStringLiteral("74.123.654/0001-49") : QStringLiteral("74.123.655/0001-93")},
                             Param{QStringLiteral("D"), kAgora.addSecs(-i * 5), FieldType::DateTime}};
        // Bills lie five seconds apart, so the last is 499,995 seconds back, on 12 December, still
        // inside the period from the 1st to the 18th.
        c.exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                              "Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, DataDeCadastro, "
                              "SituacaoDaImpressaoDoCtrc, FreteTotal) values ('01', :C, '01', '01', '02', 'UNI', :N, :R, "
                              "'74.123.655/0001-93', '74.123.655/0001-93', :D, 'DOCUMENTO IMPRESSO', 100)"),
               k);
        c.exec(QStringLiteral("Insert into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes) "
                              "values ('01', :C, :R, :N, '1', '01', 1)"),
               k);
    }
    tx.commit();
}

void pesquisaPorNome(benchmark::State &state)
{
    // Fixture and seeding stay outside the timed loop.
    test::ServerFixture f;
    f.setClock(kAgora);
    semeia(*f.connection());
    remote::SocketConnection &licenca = f.socket(remote::identity::Licenca);
    remote::ConnectionBroker broker;
    broker.setConnection(&licenca);
    int linhas = 0;
    for (auto _ : state) {
        licenca.appServer().call(QLatin1String(service::sac::MetodoPesquisa),
                                 {QStringLiteral("CTE"), QStringLiteral("RAZAO"), QStringLiteral("bancada alvo"), QDate(2026, 12, 1),
                                  QDate(2026, 12, 18)});
        // A new data set for each round, so no rows are left over from the last one.
        data::ClientDataSet ds;
        ds.setRemoteServer(&broker);
        ds.setProviderName(QLatin1String(service::sac::ProviderSAC));
        ds.open();
        linhas = ds.recordCount();
    }
    if (linhas != 200)
        state.SkipWithError("a search that does not find the 200 bills measures nothing");
}

} // namespace

// Real time, because waiting on the socket hardly counts as this thread's CPU time.
BENCHMARK(pesquisaPorNome)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

int main(int argc, char **argv)
{
    // Qt's event handling needs the application object before the sockets are used.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
