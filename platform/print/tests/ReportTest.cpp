/*
 * Lays out band reports and canvas drawings in memory and checks the resulting pages by item name,
 * text and position, without a printer or a file. Most report tests share one route: bills() makes
 * a packet, a row source wraps it, the report gets a pointer to that source, and prepare() returns
 * the pages that pageTexts() reads. Totals are not computed by the engine but by print callbacks
 * that change variables of the test, so the order in which bands print is part of what is checked.
 * Tests that go through preview() or print() replace process-wide hooks and must put the earlier
 * ones back before they end.
 */
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::print;
using cv::data::DataPacket;
using cv::data::FieldDef;
using cv::data::FieldType;


namespace {

FieldDef field(const QString &name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Bills of lading of a manifest: city (grouping), number, weight, freight; each with its invoices.
DataPacket bills(int count)
{
    // The rows are fully determined by their index, and the expected texts in the tests below are
    // worked out from these formulas. Changing one of them changes those expectations.
    DataPacket p;
    p.fields = {field("Cidade", FieldType::String, 30), field("Conhecimento", FieldType::String, 12),
                field("Peso", FieldType::Float), field("FreteTotal", FieldType::Float),
                field("DataDeEmissao", FieldType::DateTime), field("Notas", FieldType::Nested)};
    // The nested layout is declared on the field itself as well as in each row's packet, so it is
    // known even when there are no rows or a row has no invoices.
    p.fields.last().nestedFields = std::make_shared<QList<FieldDef>>(QList<FieldDef>{field("NotaFiscal", FieldType::String, 12)});
    for (int i = 0; i < count; ++i) {
        DataPacket notes;
        notes.fields = {field("NotaFiscal", FieldType::String, 12)};
        // Rows have 0, 1, 2, 0, 1, 2... invoices, which covers the empty nested set too. Row 5
        // gets NF5-0 and NF5-1.
        for (int n = 0; n < i % 3; ++n)
            notes.rows.append({QString("NF%1-%2").arg(i).arg(n)});
        // The halves keep each city's rows together, as grouping needs; with 3 rows the split is 1
        // and 2. Numbers are padded to six digits, so row 0 is 001000. Even rows are stamped
        // midnight and odd rows 14:30, to show both forms of a date-time.
        p.rows.append({i < count / 2 ? "CAMPINAS" : "SANTOS", QString("%1").arg(1000 + i, 6, 10, QChar('0')),
                       10.5 + i, 100.25, QDateTime(QDate(2024, 6, 3), QTime(i % 2 ? 14 : 0, 30 * (i % 2))),
                       QVariant::fromValue(notes)});
    }
    return p;
}

// A manifest-like report: header each page, title, detail lines, freight sum in the summary
// kept by print callbacks, "x de y" in the footer.
struct ManifestReport {
    // The callbacks set in the constructor capture this, so an instance must not be copied or
    // moved: the copy's report would still update the totals of the original.
    Report report;
    double freightSum = 0;
    int rowsPrinted = 0;

    ManifestReport()
    {
        report.setup = PageSetup::a4(true);
        report.setup.title = "Manifesto Interno de Viagem 000123";
        report.setClock(QDateTime(QDate(2024, 6, 3), QTime(8, 15, 0)));
        // Runs at the start of each layout pass. Without the reset, a print after a preview would
        // add its rows to the totals the preview left behind.
        report.beforePrint = [this] {
            freightSum = 0;
            rowsPrinted = 0;
        };
        report.pageHeader.enabled = true;
        report.pageHeader.heightMm = 15;
        report.pageHeader.items = {ReportItem::label("Empresa", {0, 0, 100, 5}, "TRANSPORTES TESTE LTDA", {"Arial", 10, true}),
                                   ReportItem::systemData("Data", {200, 0, 40, 5}, SystemData::Date, "Emissão ")};
        Band title{BandType::Title};
        title.name = "Titulo";
        title.heightMm = 10;
        title.items = {ReportItem::label("Titulo", {100, 0, 80, 8}, "MANIFESTO INTERNO DE VIAGEM", {"Courier New", 10, true})};
        report.titles = {title};
        report.detail.heightMm = 4;
        ReportItem frete = ReportItem::dataField("Frete", {240, 0, 20, 4}, "FreteTotal", "###,##0.00");
        frete.align = Qt::AlignRight | Qt::AlignTop;
        // Adds the constant that bills() puts in every row instead of reading the text. It is
        // exactly representable in binary, so the sum has no rounding error to allow for.
        frete.onPrint = [this](QString &, bool &) {
            freightSum += 100.25;
            ++rowsPrinted;
        };
        report.detail.items = {ReportItem::dataField("Conhecimento", {0, 0, 20, 4}, "Conhecimento"),
                               ReportItem::dataField("Emissao", {20, 0, 30, 4}, "DataDeEmissao"),
                               ReportItem::dataField("Peso", {60, 0, 20, 4}, "Peso", "0.000"), frete};
        report.summary.enabled = true;
        report.summary.heightMm = 10;
        ReportItem total = ReportItem::label("TotalFrete", {240, 0, 20, 4}, QString());
        // The text is filled in while the summary prints, after the last detail row, when the sum
        // is complete. QString::number writes a decimal point, hence 10025.00 here beside 100,25
        // in the detail lines.
        total.onPrint = [this](QString &text, bool &) { text = QString::number(freightSum, 'f', 2); };
        report.summary.items = {total};
        report.pageFooter.enabled = true;
        report.pageFooter.heightMm = 6;
        report.pageFooter.items = {ReportItem::systemData("Pagina", {230, 0, 40, 5}, SystemData::PageOfPages, "Página ")};
    }
};

// Returns one entry for each time the named item was printed, in page order, so the size of the
// list tells how often its band appeared. An item that never printed gives an empty list.
QStringList pageTexts(const PageDocument &doc, const QString &item)
{
    QStringList out;
    for (const Page &p : doc.pages)
        for (const PageItem &i : p.items)
            if (i.name == item)
                out << i.text;
    return out;
}

} // namespace

TEST(Report, PaginatesWithHeadersFootersAndPageCount)
{
    const DataPacket data = bills(100);
    PacketRowSource rows(data);
    ManifestReport m;
    m.report.setData(&rows);
    const PageDocument &doc = m.report.prepare();

    // A4 landscape: 190 mm printable, less header 15 and footer 6: 169 mm; the first page
    // also has the title (10 mm): 39 lines, then 42 per page.
    ASSERT_EQ(doc.pages.size(), 3);
    // The first page already names the total, which is known only once all rows are placed. Pages
    // one and two take 39 + 42 = 81 rows; the 19 left use 76 mm, so the summary still fits on page
    // three.
    EXPECT_EQ(pageTexts(doc, "Pagina"), QStringList({"Página 1 de 3", "Página 2 de 3", "Página 3 de 3"}));
    EXPECT_EQ(pageTexts(doc, "Empresa").size(), 3);
    EXPECT_EQ(pageTexts(doc, "Titulo").size(), 1);
    EXPECT_EQ(pageTexts(doc, "Data").first(), "Emissão 03/06/2024");
    EXPECT_EQ(pageTexts(doc, "Conhecimento").size(), 100);
    EXPECT_EQ(pageTexts(doc, "Conhecimento").first(), "001000");
    EXPECT_EQ(pageTexts(doc, "Frete").first(), "100,25");
    // Row 2 weighs 10.5 + 2 = 12.5, and the mask asks for three decimals.
    EXPECT_EQ(pageTexts(doc, "Peso")[2], "12,500");
    // date-times print the time only when it is not midnight
    EXPECT_EQ(pageTexts(doc, "Emissao")[0], "03/06/2024");
    EXPECT_EQ(pageTexts(doc, "Emissao")[1], "03/06/2024 14:30:00");

    // The 6 is the footer band's height, which is anchored to the bottom of the printable area
    // even on the last page, where the rows end well above it.
    const double footerTop = doc.setup.printableMm().bottom() - 6;
    for (const Page &p : doc.pages) {
        const PageItem *footer = p.find("Pagina");
        ASSERT_NE(footer, nullptr);
        EXPECT_NEAR(footer->rectMm.top(), footerTop, 1e-6);
        for (const PageItem &i : p.items) {
            if (i.name == "Conhecimento") {
                // The 4 is the height of a detail line: a row must end above the footer, not
                // merely start above it.
                EXPECT_LE(i.rectMm.top() + 4, footerTop + 1e-6);
            }
        }
    }
    // 100 rows of 100.25. A single entry also shows that the summary printed once, not on each
    // page.
    EXPECT_EQ(pageTexts(doc, "TotalFrete"), QStringList({"10025.00"}));
}

TEST(Report, TotalsDoNotDoubleWhenPrintedAfterPreview)
{
    const DataPacket data = bills(30);
    PacketRowSource rows(data);
    ManifestReport m;
    m.report.setData(&rows);

    QList<PageDocument> shown;
    QList<PageDocument> printed;
    // The hooks take the place of the preview window and the printer, and the pages are copied
    // because later passes lay the report out again.
    PagePreviewHook prevPreview = setPagePreviewHook([&](const PageDocument &d) { shown.append(d); });
    PagePrintHook prevPrint = setPagePrintHook([&](const PageDocument &d, const QString &) {
        printed.append(d);
        return true;
    });
    m.report.preview();
    EXPECT_TRUE(m.report.print());
    m.report.print();
    // The hooks are restored before the first ASSERT, since a failed ASSERT leaves the function at
    // once and would leave global hooks pointing at local variables that no longer exist.
    setPagePreviewHook(prevPreview);
    setPagePrintHook(prevPrint);

    ASSERT_EQ(shown.size(), 1);
    ASSERT_EQ(printed.size(), 2);
    // 30 rows of 100.25 make 3007.50. Had the sum run on, the second pass would show 6015.00.
    EXPECT_EQ(pageTexts(shown[0], "TotalFrete"), QStringList({"3007.50"}));
    EXPECT_EQ(pageTexts(printed[0], "TotalFrete"), QStringList({"3007.50"}));
    EXPECT_EQ(pageTexts(printed[1], "TotalFrete"), QStringList({"3007.50"}));
    // Three passes were made, so a count without the reset would be 90.
    EXPECT_EQ(m.rowsPrinted, 30);
}

// Bands printed before the rows start (title, headers) read the first row on every pass, so a
// print after the preview shows the same title as the preview.
TEST(Report, TitleFieldsReadTheFirstRowOnEveryPass)
{
    const DataPacket data = bills(3);
    PacketRowSource rows(data);
    ManifestReport m;
    m.report.titles[0].items.append(ReportItem::dataField("PrimeiroCtrc", {0, 0, 30, 5}, "Conhecimento"));
    m.report.setData(&rows);
    QList<PageDocument> vistos;
    PagePreviewHook prevPreview = setPagePreviewHook([&](const PageDocument &d) { vistos.append(d); });
    PagePrintHook prevPrint = setPagePrintHook([&](const PageDocument &d, const QString &) {
        vistos.append(d);
        return true;
    });
    m.report.preview();
    m.report.print();
    setPagePreviewHook(prevPreview);
    setPagePrintHook(prevPrint);
    ASSERT_EQ(vistos.size(), 2);
    // A pass that started where the previous one stopped would show a later bill, such as 001002,
    // in the title.
    for (const PageDocument &d : vistos)
        EXPECT_EQ(pageTexts(d, "PrimeiroCtrc"), QStringList({"001000"}));
}

TEST(Report, GroupsSubDetailsAndSwitchedOffBands)
{
    const DataPacket data = bills(6);   // 3 in CAMPINAS, 3 in SANTOS; 0,1,2,0,1,2 invoices each
    PacketRowSource rows(data);
    Report r;
    r.setup = PageSetup::a4();
    QStringList order;
    double groupWeight = 0;

    Group g;
    g.field = "Cidade";
    g.header.heightMm = 5;
    g.header.items = {ReportItem::dataField("Cidade", {0, 0, 50, 5}, "Cidade")};
    // Returning true lets the band print. The weight is cleared here because a header precedes the
    // rows of its group, so each footer sums its own city.
    g.header.beforePrint = [&](Band &) { order << "H"; groupWeight = 0; return true; };
    g.footer.heightMm = 5;
    ReportItem sum = ReportItem::label("SomaPeso", {0, 0, 50, 5}, QString());
    sum.onPrint = [&](QString &t, bool &) { t = QString::number(groupWeight, 'f', 1); order << "F"; };
    g.footer.items = {sum};
    r.groups = {g};

    ReportItem peso = ReportItem::dataField("Peso", {0, 0, 20, 4}, "Peso");
    peso.onPrint = [&](QString &t, bool &) { groupWeight += t.replace(',', '.').toDouble(); order << "D"; };
    r.detail.items = {peso};
    r.detail.heightMm = 4;

    SubDetail sd;
    sd.nestedField = "Notas";
    sd.header.enabled = false;        // switched off at run time: never prints
    sd.header.items = {ReportItem::label("NotasCab", {0, 0, 20, 4}, "NOTAS")};
    sd.detail.heightMm = 4;
    sd.detail.items = {ReportItem::dataField("Nota", {10, 0, 30, 4}, "NotaFiscal")};
    sd.detail.beforePrint = [&](Band &) { order << "n"; return true; };
    sd.footer.enabled = false;
    r.subDetails = {sd};
    r.setData(&rows);

    const PageDocument &doc = r.prepare();
    ASSERT_EQ(doc.pages.size(), 1);
    // H and F are group header and footer, D a bill and n an invoice. Each city has bills with 0,
    // 1 and 2 invoices: D, then Dn, then Dnn. A footer must come before the next header, which
    // clears the weight it prints.
    EXPECT_EQ(order.join(""), "HDDnDnnFHDDnDnnF");
    EXPECT_EQ(pageTexts(doc, "Cidade"), QStringList({"CAMPINAS", "SANTOS"}));
    EXPECT_EQ(pageTexts(doc, "SomaPeso"), QStringList({"34.5", "43.5"}));   // 10.5+11.5+12.5, 13.5+14.5+15.5
    EXPECT_EQ(pageTexts(doc, "Nota"), QStringList({"NF1-0", "NF2-0", "NF2-1", "NF4-0", "NF5-0", "NF5-1"}));
    EXPECT_TRUE(pageTexts(doc, "NotasCab").isEmpty());
    // bands stack: each item sits below the previous band
    double lastTop = -1;
    // The strict comparison works because every band printed here holds exactly one item at its
    // top edge; a second item at the same height would fail it.
    for (const PageItem &i : doc.pages[0].items) {
        EXPECT_GT(i.rectMm.top(), lastTop);
        lastTop = i.rectMm.top();
    }
}

TEST(Report, FirstPageOnlyHeaderMemoAndEmptyData)
{
    // The packet has its fields but no rows. The report must still give one page with its header
    // and summary.
    DataPacket empty = bills(0);
    PacketRowSource rows(empty);
    Report r;
    r.setup = PageSetup::letter();
    r.pageHeader.enabled = true;
    r.pageHeader.firstPageOnly = true;
    r.pageHeader.items = {ReportItem::label("Cab", {0, 0, 50, 5}, "CABECALHO")};
    r.summary.enabled = true;
    ReportItem memo;
    memo.kind = ReportItem::Kind::Memo;
    memo.name = "Obs";
    memo.rectMm = {0, 2, 60, 5};
    memo.lines = {"Cubagem 2 VOL(s)", "Peso Cubado 1,500", "Retirar das 08:00 até as 17:00"};
    // Lets the box grow with its lines, and the band with the box; the designed 5 mm is then just
    // a starting height.
    memo.autoStretch = true;
    r.summary.heightMm = 8;
    r.summary.items = {memo};
    Band child(BandType::Child, 5);
    child.items = {ReportItem::label("Assinatura", {0, 0, 60, 5}, "Assinatura do Depósito")};
    r.summary.children = {child};
    r.setData(&rows);
    const PageDocument &doc = r.prepare();
    ASSERT_EQ(doc.pages.size(), 1);
    const PageItem *obs = doc.pages[0].find("Obs");
    ASSERT_NE(obs, nullptr);
    // Three lines are joined by two line breaks within one item.
    EXPECT_EQ(obs->text.count('\n'), 2);
    // three 10 pt lines need more than the 5 mm box: the band grew
    EXPECT_GT(obs->rectMm.height(), 10.0);
    // A box that has grown to hold its text has nothing to cut off.
    EXPECT_FALSE(obs->clip);
    EXPECT_EQ(pageTexts(doc, "Cab"), QStringList({"CABECALHO"}));
    // the child band follows its parent, below the grown memo
    const PageItem *sig = doc.pages[0].find("Assinatura");
    ASSERT_NE(sig, nullptr);
    EXPECT_GE(sig->rectMm.top(), obs->rectMm.bottom() - 1e-6);
}

TEST(Report, DisplayTextOfValues)
{
    struct Case { QVariant value; QString format; QString text; };
    // An empty format falls back to a default by type: 0.1 + 0.2, stored as 0.30000000000000004,
    // must show as 0,3, and a date-time at midnight loses its time. A null value stays empty even
    // with a number mask, rather than printing as zero, and trailing blanks in a text are kept.
    const Case cases[] = {
        {1234.5, "###,##0.00", "1.234,50"},
        {0.1 + 0.2, "", "0,3"},
        {42, "", "42"},
        {7, "0000", "0007"},
        {QDate(2024, 2, 29), "", "29/02/2024"},
        {QDate(2024, 2, 29), "dd 'de' mmmm 'de' yyyy", "29 de fevereiro de 2024"},
        {QDateTime(QDate(2024, 1, 2), QTime(0, 0)), "", "02/01/2024"},
        {QVariant(), "###,##0.00", ""},
        {"TEXTO  ", "", "TEXTO  "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(displayText(c.value, c.format), c.text) << c.format.toStdString();
}

TEST(Canvas, DrawsAndBreaksPagesWithHeader)
{
    int headers = 0;
    PageDocument doc = drawPages(PageSetup::a4(), [&](Canvas &c) {
        // Set when the first page is already open, so the header is drawn from the second page on,
        // which is why it is counted once.
        c.setHeader([&](Canvas &cc) {
            ++headers;
            cc.textAt(10, cc.y() + 4, "CABECALHO");
            // Moving the position down is what reserves room for the header; without it the first
            // line of the page would be printed over it.
            cc.setY(cc.y() + 8);
        });
        for (int i = 0; i < 100; ++i) {
            c.textAt(10, c.y(), QString("LINHA %1").arg(i));
            // Advancing may start a new page, so the text is drawn first and the next turn reads
            // the position again. The 100 lines split into 70 and 30.
            c.newLine(4);
        }
    });
    // 277 mm printable from y=10: 70 lines on the first page, 68 after the header
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(headers, 1);
    EXPECT_EQ(doc.pages[1].texts().first(), "CABECALHO");
    // 100 lines plus the one header.
    EXPECT_EQ(doc.pages[0].texts().size() + doc.pages[1].texts().size(), 101u);
}

TEST(Report, ReadsAClientDataSetWithItsFieldSettings)
{
    cv::data::ClientDataSet ds;
    ds.setData(bills(3));
    // Used for the item below that has no format of its own.
    ds.fieldByName("FreteTotal")->setDisplayFormat("R$ ##,##0.00");
    ds.last();   // the engine starts from the first row whatever the cursor

    DataSetRowSource rows(&ds);
    Report r;
    r.detail.items = {ReportItem::dataField("Frete", {0, 0, 30, 4}, "FreteTotal"),
                      ReportItem::dataField("Peso", {40, 0, 30, 4}, "Peso", "0.0")};   // the item's format wins
    SubDetail sd;
    sd.nestedField = "Notas";
    sd.detail.items = {ReportItem::dataField("Nota", {10, 0, 30, 4}, "NotaFiscal")};
    r.subDetails = {sd};
    r.setData(&rows);
    const PageDocument &doc = r.prepare();
    EXPECT_EQ(pageTexts(doc, "Frete"), QStringList({"R$ 100,25", "R$ 100,25", "R$ 100,25"}));
    EXPECT_EQ(pageTexts(doc, "Peso"), QStringList({"10,5", "11,5", "12,5"}));
    // The first bill has no invoices, so the list starts with the second one.
    EXPECT_EQ(pageTexts(doc, "Nota"), QStringList({"NF1-0", "NF2-0", "NF2-1"}));

    // a closed dataset prints no rows
    ds.close();
    // The same report is laid out again, so this also shows that prepare() reads the source anew
    // instead of returning the earlier pages.
    EXPECT_TRUE(pageTexts(r.prepare(), "Frete").isEmpty());
}
