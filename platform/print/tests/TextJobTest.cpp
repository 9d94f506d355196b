#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace cv::print;


namespace {

// Records messages and closed jobs instead of showing or printing them.
class TextJobFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_prevMsg = setPrintMessageHook([this](const QString &m) { messages << m; });
        m_prevOut = setTextOutputHook([this](const TextDocument &d) { closed.append(d); return true; });
        m_prevSetup = setTextSetupHook([this](TextSettings &s) { s.queue = "fila"; return setupAnswer; });
    }
    void TearDown() override
    {
        setPrintMessageHook(m_prevMsg);
        setTextOutputHook(m_prevOut);
        setTextSetupHook(m_prevSetup);
    }
    static TextJob job(int lines, int cols, Pitch pitch)
    {
        TextSettings s;
        s.lines = lines;
        s.columns = cols;
        s.pitch = pitch;
        s.title = "CTRC NR: 000123";
        TextJob j(s);
        j.open();
        return j;
    }

    QStringList messages;
    QList<TextDocument> closed;
    bool setupAnswer = true;

private:
    MessageHook m_prevMsg;
    TextOutputHook m_prevOut;
    TextSetupHook m_prevSetup;
};

QString grid(const TextJob &j, int page = 0)
{
    return textGrid(j.document().pages[page], j.document().settings).join(u'\n');
}

} // namespace

TEST_F(TextJobFixture, SampleFormGridKeepsEveryWriteInOrder)
{
    TextJob j = job(6, 40, Pitch::S12cpp);
    j.print(1, 5, "TRANSPORTE");
    j.print(1, 10, "X");                              // overstrikes the P
    j.printNumber(2, 1, "###,##0.00", 1234.5);        // 10 wide: ends in column 10
    j.printNumber(3, 1, "###,##0.00", 0.0);
    j.printNumber(4, 1, "##0.00", 123456.789);        // longer than the mask: printed whole
    j.printRight(2, 30, "FIM", RightEdge::EndsAt);    // 28..30
    j.printRight(3, 30, "FIM", RightEdge::EndsBefore); // 27..29
    j.printCentered(5, 20, "MEIO");                   // 18..21
    j.print(6, 38, "PASSA DA MARGEM");               // past column 40: kept
    j.print(8, 1, "ALEM DA ULTIMA LINHA");           // past line 6: kept

    const QStringList expected = {
        "    TRANSXORTE",
        "  1.234,50                 FIM",
        "      0,00                FIM",
        "123456,79",
        "                 MEIO",
        "                                     PASSA DA MARGEM",
        "",
        "ALEM DA ULTIMA LINHA",
    };
    EXPECT_EQ(grid(j), expected.join(u'\n'));
    ASSERT_EQ(j.document().pages[0].cells.size(), 10);
    EXPECT_EQ(j.document().pages[0].cells[1].text, "X");   // the overwritten write is still there
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(TextJobFixture, MasksAlignNumbersOfOneColumn)
{
    struct Case { QString mask; double value; QString text; };
    const Case cases[] = {
        {"###,##0.00", 0.5, "      0,50"},
        {"###,##0.00", -1234.56, " -1.234,56"},
        {"#####0.000", 12.3456, "    12,346"},
        {"###,##0", 1234.6, "  1.235"},
        {"000", 7, "007"},
        {"#,###,##0.00;(#,##0.00)", 10, "       10,00"},   // width up to the ';'
        {"##0", 123456, "123456"},
    };
    for (const Case &c : cases) {
        TextJob j = job(3, 80, Pitch::S10cpp);
        j.printNumber(1, 3, c.mask, c.value);
        ASSERT_EQ(j.document().pages[0].cells.size(), 1);
        EXPECT_EQ(j.document().pages[0].cells[0].text, c.text) << c.mask.toStdString();
        EXPECT_EQ(j.document().pages[0].cells[0].column, 3);
    }
}

TEST_F(TextJobFixture, OtherPitchesTakeTheirOwnWidth)
{
    // On a 12 cpi form, 6 characters at 17 cpi take ceil(6*12/17) = 5 cells, expanded 12 cpi twice as many.
    EXPECT_EQ(widthInCells("ABCDEF", Cpi17, Pitch::S12cpp), 5);
    EXPECT_EQ(widthInCells("ABCDEF", Expanded, Pitch::S12cpp), 12);
    EXPECT_EQ(widthInCells("ABCDEF", Bold | Expanded | Cpi10, Pitch::S12cpp), 15);
    EXPECT_EQ(widthInCells("ABCDEF", 0, Pitch::S12cpp), 6);
    EXPECT_DOUBLE_EQ(charsPerInch(Bold, Pitch::S20cpp), 20.0);

    TextJob j = job(10, 80, Pitch::S12cpp);
    j.printRight(1, 40, "ABCDEF", RightEdge::EndsAt, Expanded);      // 12 cells: 29..40
    j.printRight(2, 40, "ABCDEF", RightEdge::EndsBefore, Cpi17);     // 5 cells: 35..39
    j.printCentered(3, 40, "ABCDEF", Expanded | Bold);                // 12 cells from 34
    const auto &cells = j.document().pages[0].cells;
    EXPECT_EQ(cells[0].column, 29);
    EXPECT_EQ(cells[1].column, 35);
    EXPECT_EQ(cells[2].column, 34);
    EXPECT_EQ(cells[2].style, Expanded | Bold);
}

TEST_F(TextJobFixture, PositionsOutsideTheFormAreReportedNotPrinted)
{
    TextJob j = job(10, 40, Pitch::S10cpp);
    j.print(0, 5, "A");
    j.print(3, 0, "B");
    j.print(-1, -1, "C");
    j.printRight(4, 2, "LONGO", RightEdge::EndsAt);    // would start at column -2
    j.print(2, 2, "OK");
    EXPECT_EQ(messages.size(), 4);
    EXPECT_TRUE(messages.first().contains("linha 0"));
    ASSERT_EQ(j.document().pages[0].cells.size(), 1);
    EXPECT_EQ(j.document().pages[0].cells[0].text, "OK");
}

TEST_F(TextJobFixture, PagesCloseAbandonAndSetup)
{
    TextJob j = job(5, 40, Pitch::S10cpp);
    j.print(1, 1, "PAGINA 1");
    j.newPage();
    j.print(1, 1, "PAGINA 2");
    EXPECT_EQ(j.currentPage(), 2);
    EXPECT_TRUE(j.close());
    ASSERT_EQ(closed.size(), 1);
    ASSERT_EQ(closed[0].pages.size(), 2);
    EXPECT_EQ(textGrid(closed[0].pages[1], closed[0].settings).first(), "PAGINA 2");
    EXPECT_FALSE(j.close());     // already closed: nothing goes out twice

    TextJob k = job(5, 40, Pitch::S10cpp);
    k.print(1, 1, "DESCARTADO");
    k.abandon();
    EXPECT_FALSE(k.close());
    EXPECT_EQ(closed.size(), 1);

    TextJob s = job(5, 40, Pitch::S10cpp);
    EXPECT_TRUE(s.setup());
    EXPECT_EQ(s.settings().queue, "fila");
    setupAnswer = false;
    EXPECT_FALSE(s.setup());
}

TEST_F(TextJobFixture, EscpBytesOfASmallJob)
{
    TextSettings st;
    st.lines = 3;
    st.columns = 40;
    st.pitch = Pitch::S12cpp;
    st.lpi = LinesPerInch::Seis;
    st.accents = Accents::Keep;
    TextJob j(st);
    j.open();
    j.print(1, 3, "AB");
    j.print(1, 1, "Z", Bold);          // written later but further left
    j.print(2, 11, QString::fromUtf8("É"), Expanded | Cpi17);
    j.newPage();
    j.print(1, 1, "X");

    QByteArray want;
    want += "\x1b@";              // reset
    want += "\x1b" "2";           // 6 lpi
    want += QByteArray("\x1b" "C", 2) + char(3);   // 3 lines per page
    want += "\x1bM\x12";          // 12 cpi, condensed off
    // line 1: column 1 (bold), then column 3 at 2 * 1/12" = 10/60"
    want += QByteArray("\x1b$\0\0", 4) + "\x1b" "E" "Z" "\x1b" "F";
    want += QByteArray("\x1b$\x0a\0", 4) + "AB";
    want += "\r\n";
    // line 2: column 11 at 10 * 5/60"; 17 cpi expanded, the letter in Windows-1252
    want += QByteArray("\x1b$\x32\0", 4) + "\x1bP\x0f" + QByteArray("\x1bW\x01", 3) + "\xc9" +
            QByteArray("\x1bW\x00", 3) + "\x1bM\x12";
    want += "\r\n";
    want += "\f";
    want += QByteArray("\x1b$\0\0", 4) + "X" + "\r\n" + "\f";
    EXPECT_EQ(escpBytes(j.document()).toHex(' '), want.toHex(' '));
}

TEST_F(TextJobFixture, AccentHandlingOfPrinterAndTextFile)
{
    struct Case { Accents accents; QByteArray escp; QByteArray text; };
    const Case cases[] = {
        {Accents::Keep, "S\xc3O", "S\xc3O"},
        {Accents::WithoutAccents, "SAO", "SAO"},
        {Accents::Transliterate, "SA\b~O", "SAO"},
    };
    for (const Case &c : cases) {
        TextSettings st;
        st.lines = 1;
        st.accents = c.accents;
        TextJob j(st);
        j.open();
        j.print(1, 1, QString::fromUtf8("SÃO"));
        EXPECT_TRUE(escpBytes(j.document()).contains(c.escp)) << int(c.accents);
        EXPECT_EQ(plainText(j.document()), c.text + "\r\n") << int(c.accents);
    }
}

TEST_F(TextJobFixture, PlainTextFileSeparatesPagesWithFormFeed)
{
    TextJob j = job(2, 20, Pitch::S10cpp);
    j.print(1, 3, "UM");
    j.newPage();
    j.print(2, 1, "DOIS");
    EXPECT_EQ(plainText(j.document()), QByteArray("  UM\r\n\r\n\fDOIS\r\n").replace("\fDOIS", "\f\r\nDOIS"));
}

TEST_F(TextJobFixture, TextPrinterFileCutsAtEachWriteAndFillsPages)
{
    TextSettings st;
    st.lines = 4;
    st.columns = 20;
    st.pitch = Pitch::S17cpp;
    TextJob j(st);
    j.open();
    j.print(1, 1, QString::fromUtf8("RELATÇRIO"), Bold);
    j.print(1, 15, "P");
    j.print(3, 1, "AB XXXXX");
    j.print(3, 4, "123");
    j.newPage();
    j.print(1, 4, "FIM");
    PlainTextOptions o;
    o.cutAtEachWrite = true;
    o.fillPages = true;
    o.formFeed = false;
    o.codePage = CodePage::Oem850;
    QFile esperado(cv::test::sourceDir() + QStringLiteral("/platform/print/tests/golden/texto-de-impressora.txt"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(plainText(j.document(), o).toHex(' '), esperado.readAll().toHex(' '));
    // the grid keeps what a later write leaves standing; the default file is unchanged
    EXPECT_TRUE(plainText(j.document()).contains("AB 123XX\r\n"));
}

// The text-file form of the campaign reports: a header written right side first keeps both
// sides, every page but the last is padded, and bold leaves no trace.
TEST(TextoEmArquivo, writesInColumnOrderPadEveryPageButTheLastAndKeepNoAttributes)
{
    TextSettings st;
    st.lines = 4;
    st.columns = 30;
    TextJob j(st);
    j.open();
    j.print(1, 12, QString::fromUtf8("RELATÓRIO"), Bold);
    j.print(1, 1, "EMPRESA", Bold);
    j.print(2, 5, "XX");
    j.newPage();
    j.print(2, 1, "FIM", Bold | Expanded);
    PlainTextOptions o;
    o.cutAtEachWrite = true;
    o.fillPages = true;
    o.formFeed = false;
    o.columnOrder = true;
    o.fillLastPage = false;
    const QStringList esperadas{QString::fromUtf8("EMPRESA    RELATÓRIO"), QStringLiteral("    XX"), QString(), QString(), QString(), QStringLiteral("FIM")};
    EXPECT_EQ(plainTextLines(j.document(), o), esperadas);
    // in write order the later, left write cuts the title
    o.columnOrder = false;
    EXPECT_EQ(plainTextLines(j.document(), o).first(), QStringLiteral("EMPRESA"));
    // padded to the last page as well when asked, and the bytes are those lines
    o.columnOrder = true;
    o.fillLastPage = true;
    EXPECT_EQ(plainTextLines(j.document(), o).size(), 8);
    EXPECT_EQ(plainText(j.document(), o).count("\r\n"), 8);
}

TEST_F(TextJobFixture, RawOutputToFileAndQueueFailures)
{
    QTemporaryDir dir;
    TextJob j = job(2, 20, Pitch::S10cpp);
    j.print(1, 1, "ABC");
    TextDocument d = j.document();
    d.settings.copies = 2;
    d.settings.rawFile = dir.filePath("lpt1.prn");
    ASSERT_TRUE(sendRaw(d));
    QFile f(d.settings.rawFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), escpBytes(d) + escpBytes(d));
    EXPECT_TRUE(messages.isEmpty());

    // a file that cannot be created, then a queue that does not exist (or no spooler at all)
    d.settings.rawFile = dir.filePath("nao/existe.prn");
    EXPECT_FALSE(sendRaw(d));
    d.settings.rawFile.clear();
    d.settings.queue = "fila-que-nao-existe; rm -rf /tmp/x";   // reaches lp as one argument
    EXPECT_FALSE(sendRaw(d));
    EXPECT_EQ(messages.size(), 2);
    // with the port test on, a queue that is not there is refused before sending
    d.settings.testPort = true;
    d.settings.queue = "fila-que-nao-existe";
    EXPECT_FALSE(sendRaw(d));
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages.last(), "A impressora fila-que-nao-existe não está pronta.");
}

namespace {

// How closeAndTell reports a job: direct, from the preview, or not printed at all.
TEST_F(TextJobFixture, CloseAndTellSaysHowThePagesWentOut)
{
    struct Case {
        bool open, preview;
        int choice;   // -1: no preview choice hook; 0/1 the user's answer
        TextJob::Outcome expected;
        int delivered;   // jobs the output hook received
    };
    const Case cases[] = {
        {false, false, -1, TextJob::Outcome::NotPrinted, 0},
        {true, false, -1, TextJob::Outcome::Printed, 1},
        {true, true, -1, TextJob::Outcome::NotPrinted, 1},   // a preview seen, nothing printed
        {true, true, 0, TextJob::Outcome::NotPrinted, 1},
        {true, true, 1, TextJob::Outcome::PrintedFromPreview, 1},
        {true, false, 1, TextJob::Outcome::Printed, 1},      // no preview: the choice is not asked
    };
    for (const Case &c : cases) {
        closed.clear();
        int asked = 0;
        const TextPreviewChoiceHook prev = setTextPreviewChoiceHook(
            c.choice < 0 ? TextPreviewChoiceHook() : TextPreviewChoiceHook([&asked, &c](const TextDocument &) {
                ++asked;
                return c.choice == 1;
            }));
        TextSettings s;
        s.preview.enabled = c.preview;
        TextJob j(s);
        if (c.open) {
            j.open();
            j.print(1, 1, "x");
        }
        EXPECT_EQ(j.closeAndTell(), c.expected) << c.open << c.preview << c.choice;
        EXPECT_EQ(int(closed.size()), c.delivered);
        EXPECT_EQ(asked, c.preview && c.choice >= 0 ? 1 : 0);
        EXPECT_FALSE(j.isOpen());
        setTextPreviewChoiceHook(prev);
    }
    // a failed direct output is no print
    const TextOutputHook out = setTextOutputHook([](const TextDocument &) { return false; });
    TextJob j;
    j.open();
    EXPECT_EQ(j.closeAndTell(), TextJob::Outcome::NotPrinted);
    setTextOutputHook(out);
}

} // namespace
