// The open duplicatas report over 50,000 instalments grouped by due date, laid out and written to
// a PDF. Reports seconds a report; the goal is under 10 s on one core.
#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/print/PageRender.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

// Builds the rows in memory, so no database time enters the figure. The values of each row must
// follow the order of the field names, since they are matched by position.
data::DataPacket cinquentaMilDuplicatas()
{
    data::DataPacket p;
    for (const char *n : {"Empresa", "Fatura", "SerieDaFatura", "Cnpj", "Emissao", "Desconto", "SituacaoDaFatura", "Descricao", "Ordem",
                          "Portador", "Vencimento", "ValorDaDuplicata", "Saldo", "RazaoSocial"}) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        p.fields.append(f);
    }
    for (int i = 0; i < 50000; ++i) {
        // Forty rows share a due date, giving 1,250 dates in ascending order, so each group is
        // contiguous.
        const QDateTime vencimento(QDate(2026, 1, 1).addDays(i / 40), QTime(0, 0));
        // Three instalments make an invoice: i = 7 gives invoice 00000002, instalment 002/003,
        // discount 12.5 and a value of 107.
        p.rows.append({QStringLiteral("01"), QStringLiteral("%1").arg(i / 3, 8, 10, QLatin1Char('0')), QStringLiteral("F01"),
                       QStringLiteral("11.111.111/0001-11"), QDateTime(QDate(2025, 12, 1), QTime(0, 0)), i % 7 ? 0.0 : 12.5,
                       QStringLiteral("ATIVA"), QStringLiteral("BANCO ALFA COBRANCA"), QStringLiteral("%1/003").arg(i % 3 + 1, 3, 10, QLatin1Char('0')),
                       QStringLiteral("101"), vencimento, 100.0 + i % 50, 100.0 + i % 50, QStringLiteral("CLIENTE %1 LTDA").arg(i % 500)});
    }
    return p;
}

void duplicatasAbertasEmPdf(benchmark::State &state)
{
    QTemporaryDir pasta;
    // Built before the loop, so only layout and PDF writing are timed.
    const data::DataPacket linhas = cinquentaMilDuplicatas();
    CriteriosDasAbertas c;
    c.quebra = QuebraDasAbertas::Vencimento;
    int paginas = 0;
    for (auto _ : state) {
        const print::PageDocument doc = relatorioDasAbertas(linhas, c);
        paginas = int(doc.pages.size());
        // An empty result from exportPdf counts as a failed write and marks the run as an error.
        if (print::exportPdf(doc, pasta.filePath(QStringLiteral("abertas.pdf"))).isEmpty())
            state.SkipWithError("o PDF nao foi gravado");
    }
    state.counters["paginas"] = paginas;
}

} // namespace

// One iteration, so the time shown is that of a single report.
BENCHMARK(duplicatasAbertasEmPdf)->Unit(benchmark::kSecond)->Iterations(1);
