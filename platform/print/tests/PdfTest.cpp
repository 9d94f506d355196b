#include "platform/office/Chart.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

using namespace cv::print;

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;   // points from the page's top-left
};

// Words with their boxes, read back by an independent PDF reader.
QList<Word> words(const QString &pdf, int page = 1)
{
    const QString html = run("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> out;
    for (auto m = re.globalMatch(html); m.hasNext();) {
        const auto g = m.next();
        out.append({g.captured(5), g.captured(1).toDouble(), g.captured(2).toDouble(), g.captured(3).toDouble(),
                    g.captured(4).toDouble()});
    }
    return out;
}

const Word *find(const QList<Word> &ws, const QString &text)
{
    for (const Word &w : ws)
        if (w.text == text)
            return &w;
    return nullptr;
}

} // namespace

TEST(Pdf, TextJobLandsOnItsGridPositions)
{
    QTemporaryDir dir;
    TextSettings s;
    s.lines = 33;
    s.columns = 120;
    s.pitch = Pitch::S12cpp;
    s.title = "CTRC NR: 000123";
    TextJob j(s);
    j.open();
    j.print(3, 60, "TRANSPORTE");
    j.print(10, 6, "REMETENTE");
    j.printNumber(21, 85, "###,##0.00", 1234.5);
    j.print(27, 5, "OBSERVACAO", Cpi17);
    j.newPage();
    j.print(1, 1, "SEGUNDA");
    const QString path = dir.filePath("ctrc.pdf");
    ASSERT_TRUE(writeTextPdf(j.document(), path));

    EXPECT_EQ(run("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+2")), true);
    const QList<Word> ws = words(path);
    // 12 cpi: 6 pt per column; 6 lpi: 12 pt per line
    const struct { QString text; int line; int column; } expected[] = {
        {"TRANSPORTE", 3, 60}, {"REMETENTE", 10, 6}, {"1.234,50", 21, 87}, {"OBSERVACAO", 27, 5}};
    for (const auto &e : expected) {
        const Word *w = find(ws, e.text);
        ASSERT_NE(w, nullptr) << e.text.toStdString();
        EXPECT_NEAR(w->xMin, (e.column - 1) * 6.0, 1.5) << e.text.toStdString();
        EXPECT_GT(w->yMax, (e.line - 1) * 12.0) << e.text.toStdString();
        EXPECT_LT(w->yMin, e.line * 12.0) << e.text.toStdString();
    }
    // the number ends in the mask's last column; the 17 cpi text is narrower than 12 cpi
    EXPECT_NEAR(find(ws, "1.234,50")->xMax, 94 * 6.0, 1.5);
    EXPECT_NEAR(find(ws, "OBSERVACAO")->xMax - find(ws, "OBSERVACAO")->xMin, 10 * 72.0 / 17, 1.5);
    EXPECT_NE(find(words(path, 2), "SEGUNDA"), nullptr);
}

// A text printed over the end of an earlier one replaces it there, as on the printer's line:
// the PDF shows the later text whole and what is left of the earlier one, not both overdrawn.
TEST(Pdf, LaterTextCoversAnEarlierOne)
{
    QTemporaryDir dir;
    TextSettings s;
    s.lines = 10;
    s.columns = 80;
    s.pitch = Pitch::S10cpp;
    TextJob j(s);
    j.open();
    j.print(2, 1, "PROPRIETARIO: TRANSPORTES DO DONO LTDA");
    j.print(2, 30, "VEICULO");
    const QString path = dir.filePath("sobre.pdf");
    ASSERT_TRUE(writeTextPdf(j.document(), path));
    const QString text = run("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(text.contains("PROPRIETARIO: TRANSPORTES DO VEICULODA")) << text.toStdString();
    EXPECT_EQ(QStringList(textGrid(j.document().pages.first(), s)).value(1),
              QStringLiteral("PROPRIETARIO: TRANSPORTES DO VEICULODA"));
}

TEST(Pdf, ReportExportAppendsExtensionAndCarriesTexts)
{
    QTemporaryDir dir;
    Report r;
    r.setup = PageSetup::letter();
    r.setup.title = "Minuta de Entrega";
    Band title{BandType::Title};
    title.heightMm = 30;
    title.items = {ReportItem::label("Titulo", {50, 0, 100, 8}, "AUTORIZAÇÃO DE COLETA", {"Arial", 12, true}),
                   ReportItem::label("Numero", {0, 10, 60, 6}, "COLETA NÚMERO 00012345", {"Courier New", 10}),
                   ReportItem::box({0, 0, 195.9, 28})};
    r.titles = {title};
    const QString written = r.exportPdf(dir.filePath("Coleta_00012345"));
    EXPECT_EQ(written, dir.filePath("Coleta_00012345.PDF"));
    ASSERT_TRUE(QFile::exists(written));
    const QString text = run("pdftotext", {"-layout", written, "-"});
    EXPECT_TRUE(text.contains("AUTORIZAÇÃO DE COLETA")) << text.toStdString();
    EXPECT_TRUE(text.contains("COLETA NÚMERO 00012345"));
    // metric-compatible free fonts stand in for the report's font names
    const QString fonts = run("pdffonts", {written});
    EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationMono")) << fonts.toStdString();
    EXPECT_TRUE(run("pdfinfo", {written}).contains("612 x 792"));   // Letter

    // a name with an extension is kept as given
    EXPECT_EQ(r.exportPdf(dir.filePath("x.pdf")), dir.filePath("x.pdf"));
    // a folder that does not exist: nothing written, the message hook told
    QStringList msgs;
    MessageHook prev = setPrintMessageHook([&](const QString &m) { msgs << m; });
    EXPECT_TRUE(r.exportPdf(dir.filePath("nao/existe")).isEmpty());
    setPrintMessageHook(prev);
    EXPECT_EQ(msgs.size(), 1);
}

TEST(Pdf, PrintedCodesDecodeBack)
{
    QTemporaryDir dir;
    const QString boleto = "23791123400000123451234567890123456789012345";
    const QString chave = "35240612345678000190570010000012341000012345";
    const QString qr = "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + chave + "&tpAmb=1";
    PageDocument doc = drawPages(PageSetup::a4(), [&](Canvas &c) {
        c.code({10, 20, 103, 13}, CodeKind::Interleaved2of5, boleto);
        c.code({10, 60, 100, 15}, CodeKind::Code128, chave);
        c.code({10, 100, 30, 30}, CodeKind::QrCode, qr);
    });
    const QString pdf = exportPdf(doc, dir.filePath("codes.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    run("pdftoppm", {"-r", "300", "-png", "-singlefile", pdf, dir.filePath("codes")});
    const QString found = run("zbarimg", {"-q", dir.filePath("codes.png")});
    EXPECT_TRUE(found.contains("I2/5:" + boleto)) << found.toStdString();
    EXPECT_TRUE(found.contains("CODE-128:" + chave)) << found.toStdString();
    EXPECT_TRUE(found.contains("QR-Code:" + qr)) << found.toStdString();
}

TEST(Pdf, ChartPrintsIntoAReport)
{
    QTemporaryDir dir;
    auto spec = std::make_shared<cv::office::ChartSpec>();
    spec->title = "Cotacoes por mes";
    spec->categories = {"Janeiro", "Fevereiro", "Marco"};
    spec->series = {{"Fechadas", cv::office::ChartSeries::Kind::Bar, {10, 25, 5}, true}};
    Report r;
    r.setup = PageSetup::a4(true);
    Band title{BandType::Title};
    title.heightMm = 120;
    ReportItem chart;
    chart.kind = ReportItem::Kind::Chart;
    chart.rectMm = {0, 0, 200, 110};
    chart.chart = spec;
    title.items = {chart};
    r.titles = {title};
    const QString pdf = r.exportPdf(dir.filePath("grafico.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = run("pdftotext", {pdf, "-"});
    for (const char *label : {"Cotacoes por mes", "Janeiro", "Fevereiro", "Marco", "Fechadas"})
        EXPECT_TRUE(text.contains(label)) << label << " in " << text.toStdString();
}

// An HTML item keeps to its box: its words land inside it in the PDF, bold and table cells
// are laid out (not printed as tags), and what passes the box's height is cut.
TEST(Pdf, RichTextLaysOutInItsBox)
{
    QTemporaryDir dir;
    PageDocument doc;
    doc.setup = PageSetup::a4();
    Page page;
    PageItem html;
    html.kind = PageItem::Kind::RichText;
    html.rectMm = QRectF(20, 30, 100, 20);
    html.font.pointSize = 8;
    html.text = QStringLiteral("<html><body><table><tr><td>CTRC</td><td align=\"right\">FRETE</td></tr>"
                               "<tr><td><b>000000123</b></td><td align=\"right\">1.234,56</td></tr></table>")
                + QStringLiteral("<br>").repeated(40) + QStringLiteral("ESCONDIDO</body></html>");
    page.items.append(html);
    doc.pages.append(page);
    const QString pdf = exportPdf(doc, dir.filePath("rico.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    const QList<Word> ws = words(pdf);
    constexpr double ptPorMm = 72.0 / 25.4;
    for (const char *palavra : {"CTRC", "FRETE", "000000123", "1.234,56"}) {
        const Word *w = find(ws, QLatin1String(palavra));
        ASSERT_NE(w, nullptr) << palavra;
        EXPECT_GE(w->xMin, 20 * ptPorMm - 1) << palavra;
        EXPECT_LE(w->xMax, 120 * ptPorMm + 1) << palavra;
        EXPECT_GE(w->yMin, 30 * ptPorMm - 1) << palavra;
        EXPECT_LE(w->yMax, 50 * ptPorMm + 1) << palavra;
    }
    EXPECT_EQ(find(ws, "<b>000000123</b>"), nullptr);
    EXPECT_EQ(find(ws, "ESCONDIDO"), nullptr);
    // the second cell is right of the first, the second row under the first
    EXPECT_GT(find(ws, "FRETE")->xMin, find(ws, "CTRC")->xMax);
    EXPECT_GT(find(ws, "000000123")->yMin, find(ws, "CTRC")->yMin);

    // the same page painted on a screen-sized image breaks its lines alike: the ink sits in the box
    QImage img(595, 842, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    paintPage(painter, QRectF(0, 0, img.width(), img.height()), doc.pages[0], doc.setup);
    painter.end();
    const double k = img.width() / 210.0;
    int dentro = 0, fora = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++(QRectF(20 * k - 1, 30 * k - 1, 100 * k + 2, 20 * k + 2).contains(x, y) ? dentro : fora);
    EXPECT_GT(dentro, 50);
    EXPECT_EQ(fora, 0);
}

// The plain-text renderer: a text on the cell nearest its visible start, a text the coarse grid
// would lay over another after it with a blank, two close baselines on lines of their own, and
// pages parted by a form feed.
TEST(PlainTextPages, PlacesTextsOnTheGridWithoutLosingAny)
{
    PageDocument doc = drawPages(PageSetup::a4(), [](Canvas &c) {
        c.setFont(FontSpec{QStringLiteral("Courier New"), 10});
        c.textAt(25.4, 25.4 / 6 * 2, QStringLiteral("PRIMEIRA"));            // column 11, line 2
        c.textAt(25.4 + 5, 25.4 / 6 * 2, QStringLiteral("COBERTA"));         // would start inside "PRIMEIRA"
        c.textAt(2.54 * 30, 25.4 / 6 * 2, QStringLiteral("   TRINTA"));      // its blanks are 10 pt letters wide
        c.textAt(2.54, 25.4 / 6 * 2 + 1.5, QStringLiteral("PERTO"));         // 1.5 mm below: a line of its own
        c.newPage();
        c.textAt(2.54, 25.4 / 6, QStringLiteral("SEGUNDA"));
    });
    const QList<QStringList> paginas = plainTextLines(doc);
    ASSERT_EQ(paginas.size(), 2);
    ASSERT_EQ(paginas[0].size(), 3);
    EXPECT_EQ(paginas[0][0], QString());
    const double blancos = 3 * 10 * 25.4 / 72 * 0.6;   // three letters of 10 pt
    const int trinta = int(std::lround((2.54 * 30 + blancos) / 2.54)) - 1;
    EXPECT_EQ(paginas[0][1], QStringLiteral("         PRIMEIRA COBERTA").leftJustified(trinta) + QStringLiteral("TRINTA"));
    EXPECT_EQ(paginas[0][2], QStringLiteral("PERTO"));
    EXPECT_EQ(paginas[1], QStringList{QStringLiteral("SEGUNDA")});
    EXPECT_EQ(plainTextOfPages(doc).count('\f'), 1);
    QTemporaryDir pasta;
    EXPECT_EQ(exportPlainText(doc, pasta.filePath(QStringLiteral("paginas"))), pasta.filePath(QStringLiteral("paginas.txt")));
}
