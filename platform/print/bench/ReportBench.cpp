// A 1,000-row band report (header, detail with formatted fields, totals, footer with
// "x de y") laid out and written to PDF.
#include "platform/data/DataPacket.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

using namespace cv::print;

namespace {

cv::data::FieldDef field(const QString &name, cv::data::FieldType type, int size = 0)
{
    cv::data::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Values in a row are matched to p.fields by position, so a field added or moved here needs the
// same change in the append below.
cv::data::DataPacket rows(int n)
{
    using cv::data::FieldDef;
    using cv::data::FieldType;
    cv::data::DataPacket p;
    p.fields = {field("Conhecimento", FieldType::String, 12), field("DataDeEmissao", FieldType::Date),
                field("NomeDoRemente", FieldType::String, 60), field("NomeDoDestinatario", FieldType::String, 60),
                field("Peso", FieldType::Float), field("ValorDaNota", FieldType::Float),
                field("FreteTotal", FieldType::Float)};
    // The day stays between 1 and 28, so every date is valid for any n. Row 0 weighs 0 and row 2
    // weighs 24.69, while the freight cycles from 99.9 to 148.9 every 50 rows.
    for (int i = 0; i < n; ++i)
        p.rows.append({QString::number(100000 + i), QDate(2024, 6, 1 + i % 28), QString("REMETENTE %1 LTDA").arg(i),
                       QString("DESTINATARIO %1 S/A").arg(i), 12.345 * i, 1500.5 + i, 99.9 + i % 50});
    return p;
}

// The callbacks keep a reference to sum, so the caller's variable must live as long as the report
// may be laid out.
void setUp(Report &r, double &sum)
{
    r.setup = PageSetup::a4(true);
    r.setup.title = "Manifesto Interno de Viagem";
    // A fixed clock keeps the run's own date out of the report, so the pages do not vary from run
    // to run.
    r.setClock(QDateTime(QDate(2024, 6, 3), QTime(8, 0)));
    r.beforePrint = [&sum] { sum = 0; };
    r.pageHeader.enabled = true;
    r.pageHeader.heightMm = 20;
    r.pageHeader.items = {ReportItem::label("T", {0, 0, 150, 8}, "MANIFESTO INTERNO DE VIAGEM", {"Arial", 12, true}),
                          ReportItem::line({0, 18, 277, 0})};
    const FontSpec f{"Courier New", 7};
    ReportItem frete = ReportItem::dataField("Frete", {262, 0, 14, 4}, "FreteTotal", "###,##0.00", f);
    frete.align = Qt::AlignRight | Qt::AlignTop;
    // This counts printed freight cells rather than adding money. It stands for the running totals
    // that real reports keep in print callbacks, so the cost of the call is part of the
    // measurement.
    frete.onPrint = [&sum](QString &t, bool &) { sum += 1; (void)t; };
    r.detail.heightMm = 4;
    r.detail.items = {ReportItem::dataField("C", {0, 0, 15, 4}, "Conhecimento", {}, f),
                      ReportItem::dataField("E", {16, 0, 14, 4}, "DataDeEmissao", {}, f),
                      ReportItem::dataField("R", {88, 0, 40, 4}, "NomeDoRemente", {}, f),
                      ReportItem::dataField("D", {132, 0, 40, 4}, "NomeDoDestinatario", {}, f),
                      ReportItem::dataField("P", {215, 0, 12, 4}, "Peso", "0.000", f),
                      ReportItem::dataField("V", {245, 0, 14, 4}, "ValorDaNota", "###,##0.00", f), frete};
    r.summary.enabled = true;
    r.summary.heightMm = 10;
    r.summary.items = {ReportItem::label("Tot", {0, 0, 100, 5}, "TOTAIS")};
    r.pageFooter.enabled = true;
    r.pageFooter.heightMm = 6;
    r.pageFooter.items = {ReportItem::systemData("Pg", {230, 0, 47, 5}, SystemData::PageOfPages, "Página ")};
}

void BM_BandReport1000RowsToPdf(benchmark::State &state)
{
    // The packet is built before the loop, so generating the test rows is not timed.
    const cv::data::DataPacket data = rows(int(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        // Source and report are new in each iteration, so no laid-out pages carry over from the
        // one before. The source is declared first because the report holds a pointer to it and
        // must be destroyed before it.
        PacketRowSource src(data);
        Report r;
        double sum = 0;
        setUp(r, sum);
        r.setData(&src);
        const QString out = r.exportPdf(dir.filePath("manifesto"));
        // An empty path means that no file was written. Without this check a failed export would
        // show up as a very fast one.
        if (out.isEmpty())
            state.SkipWithError("PDF not written");
        benchmark::DoNotOptimize(sum);
    }
    // Iterations times rows makes the reported rate rows per second, not reports per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BandReport1000RowsToPdf)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_BandReport1000RowsLayoutOnly(benchmark::State &state)
{
    const cv::data::DataPacket data = rows(int(state.range(0)));
    for (auto _ : state) {
        PacketRowSource src(data);
        Report r;
        double sum = 0;
        setUp(r, sum);
        r.setData(&src);
        // Stops after layout, so the difference from the PDF benchmark is roughly the cost of
        // writing the file.
        benchmark::DoNotOptimize(r.prepare().pages.size());
    }
}
BENCHMARK(BM_BandReport1000RowsLayoutOnly)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TextJob1000LinesToEscP(benchmark::State &state)
{
    TextSettings s;
    s.lines = 66;
    s.columns = 132;
    s.pitch = Pitch::S17cpp;
    TextJob j(s);
    j.open();
    for (int i = 0; i < 1000; ++i) {
        if (i && i % 60 == 0)
            j.newPage();
        j.print(i % 60 + 3, 1, QString("%1 REMETENTE %2 LTDA").arg(100000 + i).arg(i));
        j.printNumber(i % 60 + 3, 100, "###,##0.00", 1234.5 + i);
    }
    // The job is filled once outside the loop, so the time measured is that of turning its stored
    // writes into printer bytes.
    for (auto _ : state)
        benchmark::DoNotOptimize(escpBytes(j.document()));
}
BENCHMARK(BM_TextJob1000LinesToEscP)->Unit(benchmark::kMillisecond);

} // namespace
