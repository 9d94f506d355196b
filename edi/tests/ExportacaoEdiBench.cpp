// An OCOREN 3.0A run of 50,000 queued occurrences on SQLite against its limit: the selection over
// the wire, the records, the file through the one writer and the confirmation that flags every
// row, within 10 s ("ocoren_s", goal "ocoren_goal_s"), reported as rows per second.
#include "appserver/db/Database.h"
#include "edi/export/EdiExportar.h"
#include "edi/export/Ocoren.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/TextFile.h"
#include "tests/support/ServerFixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace cv;

namespace {

// Used to fill the queue, to check each run and to work out the rate, so the three agree when it
// is changed.
constexpr int kOcorrencias = 50000;
// In seconds. Missing it does not fail the run; it only sets the "met" counter to 0.
constexpr double kMetaDoOcoren = 10.0;
constexpr char kCliente[] = "41.522.007/0001-50";

// Registers the client with its counter at 0, then queues the occurrences as not yet transferred.
// One transaction holds all the inserts, which spares a commit per row.
void filaDeOcorrencias(db::Connection &c)
{
    db::Transaction tx(c);
    c.exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia, Ocoren) VALUES (:C, '001', '0')"),
           {data::Param{QStringLiteral("C"), QLatin1String(kCliente)}});
    // The entry number and the invoice both come from i, so no two rows are alike: 1 gives
    // 000000000001 and 100001, 50000 gives 000000050000 and 150000.
    for (int i = 1; i <= kOcorrencias; ++i)
        c.exec(QStringLiteral("INSERT INTO CONHECIMENTOOCORRENCIAEDI (Filial, Lancamento, Cnpj, Transferido, FilialLancamento, Controle, "
                              "SerieDaOcorrencia, CodigoDaOcorrencia, DataDaOcorrencia, HoraDaOcorrencia, SerieDaNota, NotaFiscal, "
                              "OcorrenciaFilial, OcorrenciaLancamento) VALUES ('01', :L, :C, 'N', '01', :L, '001', '0000000002', :D, "
                              "'08:05', '1', :N, '01', :L)"),
               {data::Param{QStringLiteral("L"), QString::number(i).rightJustified(12, u'0')},
                data::Param{QStringLiteral("C"), QLatin1String(kCliente)},
                data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 6, 14), QTime(8, 5)), data::FieldType::DateTime},
                data::Param{QStringLiteral("N"), QString::number(100000 + i)}});
    tx.commit();
}

// The server and the queue are prepared before the loop, so only selection, writing and
// confirmation are timed.
void BM_Ocoren30ASqlite(benchmark::State &state)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    test::ServerFixture f(o);
    f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
    filaDeOcorrencias(*f.connection());
    remote::ConnectionBroker &b = f.broker(remote::identity::Edi);
    QTemporaryDir pasta;
    double segundos = 0;
    // Goes up with each iteration, so every file has its own number: 00001, then 00002.
    int numero = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // resending: every iteration reports all of them again
        const data::DataPacket p = edi::linhasDaConsulta(&b, edi::exporta::selecaoOcoren(false, QStringLiteral("CARROVELOX"), false, true),
                                                         {{"Cnpj", QString::fromLatin1(kCliente)}});
        edi::exporta::ContextoOcoren ctx;
        ctx.instalacao = QStringLiteral("CARROVELOX");
        ctx.agora = b.appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        ctx.numero = QString::number(++numero).rightJustified(5, u'0');
        const edi::exporta::ArquivoEdi a = edi::exporta::escreveOcoren30(ctx, {QLatin1String(kCliente)}, edi::ocorrenciasDaSelecao(p));
        // The writer returns an error text, empty when the file was written.
        if (const QString erro = text::writeTextFile(pasta.filePath(QStringLiteral("OCO.TXT")), a.linhas); !erro.isEmpty())
            state.SkipWithError("the file was not written");
        b.appServer().call(QLatin1String(edi::server::MetodoConfirmaArquivoEdi),
                           {QStringLiteral("OCOREN"), QString::fromLatin1(kCliente), ctx.numero, a.chaves.join(u'\n') + u'\n', QStringLiteral("SIM")});
        // Added before the check below, so the check is not part of the time.
        segundos += double(t.nsecsElapsed()) / 1e9;
        // The first run flags every row as sent. The second must still find all 50,000, which
        // holds only because the selection asks for resending.
        if (a.chaves.size() != kOcorrencias)
            state.SkipWithError("not every occurrence was written");
    }
    // The mean of the runs. At 8 s, for example, rows_per_s is 6250 and met is 1.
    const double porVez = segundos / double(state.iterations());
    state.counters["ocoren_s"] = porVez;
    state.counters["ocoren_goal_s"] = kMetaDoOcoren;
    state.counters["rows_per_s"] = kOcorrencias / porVez;
    state.counters["met"] = porVez <= kMetaDoOcoren ? 1 : 0;
}
// Two runs are the least that also cover the resending. Real time is used to match the elapsed
// time summed in the loop.
BENCHMARK(BM_Ocoren30ASqlite)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
