// A printed delivery list of 300 bills (600 invoice rows) and 20 pickups written off and
// reversed through BaixarRelacaoDeEntrega and EstornoDeRE against the in-process operational
// server on SQLite: the delivery dates with their history lines, the boarding rows, the pickups,
// the totals and the carrier's pay. Reports milliseconds per call; the goal is under 250 each.
#include "appserver/db/Database.h"
#include "delivery/lists/RegrasDaBaixa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/ServerFixture.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// With two invoice rows inserted per bill, 300 gives 600 rows in the packet. Bill control numbers
// run from 500001 to 500300, and pacote() finds them by that leading 5.
constexpr int Conhecimentos = 300;
constexpr int Coletas = 20;
// A fixed day keeps runs comparable; the server's clock is set to it, and all the dates seeded
// here count back from it.
const QDate Hoje(2026, 12, 18);

// Writes the rows straight into the tables, past the provider's rules, so the states have to agree
// by hand: the list is printed, its bills are on delivery under its number and its pickups are
// still to be collected.
void preparaLista(test::ServerFixture &f)
{
    auto c = f.connection();
    // One transaction around the few thousand inserts; a commit per row would make the preparation
    // far slower on SQLite.
    db::Transaction tx(*c);
    c->exec("Insert Into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, TitularRPA, "
            "CodigoTabelaPagto, Situacao) Values ('01', 'REC', '00009999', :E, 'ABC-1234', '111.444.777-35', '11.444.777/0001-61', "
            "'111.444.777-35', '001', 'DOCUMENTO IMPRESSO')",
            {{"E", QDateTime(Hoje.addDays(-1), QTime(0, 0))}});
    for (int i = 1; i <= Conhecimentos; ++i) {
        // Padded to twelve digits: i = 1 gives 000000500001, and its last eight, 00500001, become
        // the bill's number.
        const QString controle = QStringLiteral("%1").arg(500000 + i, 12, 10, QLatin1Char('0'));
        // The bill's figures are the sums of its two invoices: 4 volumes, weight 121 and value
        // 2400 from 2, 60.5 and 1200 twice. The remainders spread the bills over 40 consignees and
        // 8 sectors.
        c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, ChaveDoSetor, Volumes, Peso, ValorDaNota, FreteTotal, "
                "SituacaoDaImpressaoDoCtrc) Values ('01', :C, '01', '01', '01', 'MINUTA', :N, :E, '11.111.111/0001-11', :D, :S, 4, "
                "121, 2400, 250, 'DOCUMENTO IMPRESSO')",
                {{"C", controle}, {"N", controle.right(8)}, {"E", QDateTime(Hoje.addDays(-3), QTime(8, 0))},
                 {"D", QStringLiteral("22.222.222/%1-22").arg(i % 40, 4, 10, QLatin1Char('0'))},
                 {"S", QStringLiteral("SET%1").arg(i % 8)}});
        for (int n = 1; n <= 2; ++n)
            c->exec("Insert Into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, "
                    "Peso, ValorDaNota) Values ('01', :C, '11.111.111/0001-11', :N, '1', '01', 2, 60.5, 1200)",
                    {{"C", controle}, {"N", QString::number(i * 10 + n)}});
        c->exec("Insert Into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, Situacao, Filial, Serie, Numero) Values "
                "('01', '01', :C, 'EM ENTREGA', '01', 'REC', '00009999')",
                {{"C", controle}});
        c->exec("Insert Into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) Values "
                "('01', 'REC', '00009999', '01', :C)",
                {{"C", controle}});
    }
    // Pickups start at 700001, so their control numbers neither meet the bills' nor match the
    // pattern used in pacote().
    for (int i = 1; i <= Coletas; ++i) {
        const QString controle = QStringLiteral("%1").arg(700000 + i, 12, 10, QLatin1Char('0'));
        c->exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao) Values ('01', :C, '01', '01', :N, :D, :D, "
                "'X', '11.111.111/0001-11', 'AGUARDANDO COLETAR', 'IMPRESSAO EFETUADA')",
                {{"C", controle}, {"N", controle.right(8)}, {"D", QDateTime(Hoje.addDays(-2), QTime(0, 0))}});
        c->exec("Insert Into RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) Values ('01', 'REC', "
                "'00009999', '01', :C)",
                {{"C", controle}});
    }
    // The keys SET0 to SET7 are those the bills received from i % 8; the additional values rise
    // from 0 to 17.5.
    for (int s = 0; s < 8; ++s)
        c->exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, ValorAdicional) Values ('01', :G, :S, :V)",
                {{"G", QStringLiteral("BG%1").arg(s)}, {"S", QStringLiteral("SET%1").arg(s)}, {"V", 2.5 * s}});
    tx.commit();
}

// The screen's packet: one row per invoice with today's date.
data::DataPacket pacote(test::ServerFixture &f)
{
    data::DataPacket p;
    p.fields = delivery::camposDoPacoteDaBaixa();
    auto c = f.connection();
    // The pattern is six zeros and a 5, which fits 000000500001 to 000000500300. The values
    // appended below go by position, so their order must follow camposDoPacoteDaBaixa(); the two
    // empty variants hold the places of fields not filled here.
    for (const data::Row &r : c->query("Select FilialLancamento, Controle, NotaFiscal, SerieDaNota from ConhecimentoNotaFiscal where "
                                       "Controle like '0000005%' Order by NotaFiscal")
                                  .rows)
        p.rows.append({QDateTime(Hoje, QTime(0, 0)), QVariant(), r.value(0), r.value(1), QVariant(), r.value(2), r.value(3)});
    return p;
}

// Holds the server and both packets for a whole benchmark. They are built once, before the loop,
// so neither seeding nor packet building enters the times. The broker pointer refers into the
// fixture and must not outlive it.
struct Lista {
    test::ServerFixture f;
    remote::ConnectionBroker *b = nullptr;
    data::DataPacket notas, listas;
    Lista()
    {
        // Set before any call, so that the write-off date sent by baixa() is not after the
        // server's own day.
        f.setClock(QDateTime(Hoje, QTime(17, 0)));
        preparaLista(f);
        b = &f.broker(remote::identity::Operacional);
        notas = pacote(f);
        data::FieldDef d;
        // The same definition is appended three times with a new name; its other attributes stay
        // at their defaults.
        for (const char *n : {"Filial", "Serie", "RelacaoDeEntrega"}) {
            d.name = QLatin1String(n);
            listas.fields.append(d);
        }
        listas.rows.append({QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00009999")});
    }
    // The plate, pay table, driver, owner and RPA holder repeat what preparaLista() stored, since
    // the write-off compares such values with the list and refuses stale ones.
    bool baixa()
    {
        return b->appServer()
            .call(QStringLiteral("BaixarRelacaoDeEntrega"),
                  {"01", "REC", "00009999", Hoje, "ABC-1234", "001", "111.444.777-35", "11.444.777/0001-61", "111.444.777-35", "MASTER",
                   QVariant::fromValue(notas)})
            .toBool();
    }
    // Puts the list back to printed, which is what lets the next baixa() of the same list go
    // through.
    bool estorno()
    {
        return b->appServer()
            .call(QStringLiteral("EstornoDeRE"),
                  {QVariant::fromValue(listas), QVariant::fromValue(data::DataPacket{}), QVariant::fromValue(data::DataPacket{})})
            .toBool();
    }
};

void baixaDe300Conhecimentos(benchmark::State &state)
{
    Lista l;
    int falhas = 0;
    for (auto _ : state) {
        if (!l.baixa())
            ++falhas;
        // A list can be written off once, so it is reversed between iterations with the timer
        // stopped.
        state.PauseTiming();
        if (!l.estorno())
            ++falhas;
        state.ResumeTiming();
    }
    // Reported beside the time because a refused call may return quickly; a time means something
    // only with this at 0.
    state.counters["failed"] = falhas;
}

void estornoDe300Conhecimentos(benchmark::State &state)
{
    Lista l;
    int falhas = 0;
    for (auto _ : state) {
        // The mirror of the benchmark above: here the write-off is the untimed preparation.
        state.PauseTiming();
        if (!l.baixa())
            ++falhas;
        state.ResumeTiming();
        if (!l.estorno())
            ++falhas;
    }
    state.counters["failed"] = falhas;
}

} // namespace

// The iteration count is fixed at ten, and wall time is reported, so waits outside the benchmark
// thread's CPU time count too.
BENCHMARK(baixaDe300Conhecimentos)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(estornoDe300Conhecimentos)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

int main(int argc, char **argv)
{
    // Made before the benchmarks run, so that the Qt objects of the fixture find an application
    // instance.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
