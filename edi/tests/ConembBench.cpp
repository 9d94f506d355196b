// CONEMB 3.0A for 20,000 bills of three invoices each on SQLite against its limit: the selection
// over the wire, the invoices read by runs of bills, the records, the file through the one writer
// and the confirmation that marks every bill, within 15 s ("conemb_s", goal "conemb_goal_s"),
// reported as bills per second. The trailer counts a file's bills in four digits, so the month is
// written as four weekly files of about 5,000 bills each.
#include "appserver/db/Database.h"
#include "edi/export/Conemb.h"
#include "edi/export/EdiExportar.h"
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

// Sets the bills inserted, the total each iteration must read back and the rate's numerator.
// Raising it also fills the weekly files, whose trailer has four digits for the count.
constexpr int kConhecimentos = 20000;
constexpr double kMetaDoConemb = 15.0;
constexpr char kEmbarcadorDoBench[] = "41.522.007/0001-50";

// Run once before the timed loop. One transaction covers the client, 20,000 bills and 60,000
// invoices, since SQLite would otherwise commit each insert on its own.
void conhecimentosDoBench(db::Connection &c)
{
    db::Transaction tx(c);
    // The stored counter starts at 0 because a confirmation is accepted only for the counter plus
    // one, so the first file must be number 1.
    c.exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia, Conemb) VALUES (:C, '001', '0')"),
           {data::Param{QStringLiteral("C"), QLatin1String(kEmbarcadorDoBench)}});
    for (int i = 1; i <= kConhecimentos; ++i) {
        // The fixed 12-digit base keeps every key the same length and its last eight digits
        // unique: i = 1 gives 700000000001 and bill number 00000001.
        const QString controle = QString::number(700000000000LL + i);
        // The client is both sender and payer, which lets the confirmation accept the bill as its
        // own. The day 1 + i % 28 spreads issues over 1 to 28 June, exactly the four weeks queried
        // below.
        c.exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                              "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, "
                              "FreteTotal, FreteAliquotaIcms, FreteIcms, ClasseCfop, Cfop, SituacaoDaImpressaoDoCtrc, RegistroTransferido) "
                              "VALUES ('01', :K, '01', '01', '02', 'UNI', :N, :D, :C, '63.204.118/0001-09', :C, 'CIF', 12.5, :F, 12, 1.5, "
                              "'6', '353', 'DOCUMENTO IMPRESSO', 'NAO')"),
               {data::Param{QStringLiteral("K"), controle}, data::Param{QStringLiteral("N"), controle.right(8)},
                data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 6, 1 + i % 28), QTime(10, 0)), data::FieldType::DateTime},
                data::Param{QStringLiteral("C"), QLatin1String(kEmbarcadorDoBench)}, data::Param{QStringLiteral("F"), 10.0 + (i % 100) / 10.0}});
        // Numbers i * 3 + n never repeat between bills: bill 1 gets 3, 4, 5 and bill 2 gets 6, 7,
        // 8.
        for (int n = 0; n < 3; ++n)
            c.exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                  "VALUES ('01', :K, :C, :N, '1', '01')"),
                   {data::Param{QStringLiteral("K"), controle}, data::Param{QStringLiteral("C"), QLatin1String(kEmbarcadorDoBench)},
                    data::Param{QStringLiteral("N"), QString::number(i * 3 + n)}});
    }
    tx.commit();
}

void BM_Conemb30ASqlite(benchmark::State &state)
{
    test::ServerFixtureOptions o;
    o.tcp = true;
    test::ServerFixture f(o);
    f.setClock(QDateTime(QDate(2026, 6, 30), QTime(9, 30)));
    conhecimentosDoBench(*f.connection());
    remote::ConnectionBroker &b = f.broker(remote::identity::Edi);
    QTemporaryDir pasta;
    double segundos = 0;
    // Mirrors the client's counter on the server, so it lives outside the loop: the second
    // iteration goes on from file 5, and restarting at 0 would have its files refused.
    int contador = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        // resending: every iteration takes all of them again, a week a file
        bool escrito = true;
        int lidos = 0;
        // The windows are 1-7, 8-14, 15-21 and 22-28 June, without gap or overlap, so each bill is
        // read once per iteration.
        for (int semana = 0; semana < 4; ++semana) {
            const edi::exporta::SelecaoConemb30 s =
                edi::exporta::selecaoConemb30(QStringLiteral("CARROVELOX"), false, false, QStringLiteral("CIF"));
            QList<std::pair<const char *, QVariant>> params{{"P0", QString::fromLatin1(kEmbarcadorDoBench)},
                                                            {"P1", QStringLiteral("%%%")},
                                                            {"DataIni", QDateTime(QDate(2026, 6, 1 + 7 * semana), QTime(0, 0))},
                                                            {"DataFim", QDateTime(QDate(2026, 6, 7 + 7 * semana), QTime(23, 59, 59))}};
            for (const auto &[nome, valor] : s.fixos)
                params.append({nome, valor});
            QList<edi::exporta::ConhecimentoConemb> k = edi::conhecimentosDaSelecao(edi::linhasDaConsulta(&b, s.sql, params));
            edi::leNotasDosConhecimentos(&b, k, false);
            lidos += k.size();
            // Emptiness is tested first because back() needs an element; only the last bill of the
            // week is checked.
            if (k.isEmpty() || k.back().notas.size() != 3)
                state.SkipWithError("a bill was read without its invoices");
            edi::exporta::ClienteEdi cliente;
            cliente.cnpj = QString::fromLatin1(kEmbarcadorDoBench);
            cliente.conemb = QString::number(contador).rightJustified(5, u'0');
            edi::exporta::ContextoConemb ctx;
            ctx.instalacao = QStringLiteral("CARROVELOX");
            ctx.agora = b.appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
            ctx.numero = edi::exporta::proximoNumero(cliente.conemb);
            try {
                const edi::exporta::ArquivoEdi a = edi::exporta::escreveConemb30(ctx, cliente, k);
                escrito = escrito && text::writeTextFile(pasta.filePath(QStringLiteral("CON.TXT")), a.linhas).isEmpty();
                // The final line feed ends the last key as the server's line splitting expects.
                // SIM is needed from the second iteration on, when the bills are already marked
                // sent.
                b.appServer().call(QLatin1String(edi::server::MetodoConfirmaArquivoEdi),
                                   {QStringLiteral("CONEMB"), cliente.cnpj, ctx.numero, a.chaves.join(u'\n') + u'\n', QStringLiteral("SIM")});
                // Advanced only after the server accepted the file; a refusal leaves its counter
                // unchanged too.
                ++contador;
            } catch (const std::exception &) {
                escrito = false;
            }
        }
        segundos += double(t.nsecsElapsed()) / 1e9;
        if (!escrito)
            state.SkipWithError("a file was not written and confirmed");
        // The weeks hold 5,004, 5,000, 4,998 and 4,998 bills, which add up to 20,000.
        if (lidos != kConhecimentos)
            state.SkipWithError("not every bill was written");
    }
    const double porVez = segundos / double(state.iterations());
    state.counters["conemb_s"] = porVez;
    state.counters["conemb_goal_s"] = kMetaDoConemb;
    state.counters["bills_per_s"] = kConhecimentos / porVez;
    // A missed goal is only reported as 0; it does not fail the run.
    state.counters["met"] = porVez <= kMetaDoConemb ? 1 : 0;
}
// Wall time is used because the client also waits on the server.
BENCHMARK(BM_Conemb30ASqlite)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
