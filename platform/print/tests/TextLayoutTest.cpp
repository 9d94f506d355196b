/*
 * Builds one-record data sets in memory, renders small layouts over them and compares the
 * resulting text grid, cells or settings with what is written out here. A Record supplies the data
 * through a DataSetLayoutSource, page() wraps items in a six-line form, and rendered() turns the
 * grid into one string for the table-driven cases. The tests after the table cover what a trimmed
 * grid would not show: styles, write order, page settings, page breaks, errors, the result of
 * printing, and a whole form held in a golden file.
 */
#include "platform/print/DataSetLayoutSource.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextRender.h"

#include "platform/data/ClientDataSet.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::print;
using namespace cv::print::layout;
using cv::data::ClientDataSet;
using cv::data::DataPacket;
using cv::data::FieldDef;
using cv::data::FieldType;

namespace {

// The size stays 0 for the types declared here without a length, such as Float, DateTime and
// Nested.
FieldDef def(const char *name, FieldType type, int size = 0)
{
    return FieldDef{QString::fromUtf8(name), type, size};
}

// Builds a one-column packet with a row per value. An empty list still yields a packet that
// declares its field, so a record without invoices has a real list with no rows rather than no
// list.
DataPacket listOf(const char *field, const QStringList &values)
{
    DataPacket p;
    p.fields = {def(field, FieldType::String, 100)};
    for (const QString &v : values)
        p.rows.append({v});
    return p;
}

// Declares a field whose value is itself a packet. Only the column definitions are copied here;
// the rows travel in the record's own value, so the same packet must be given both to this
// function and to the row.
FieldDef nested(const char *name, const DataPacket &p)
{
    FieldDef f = def(name, FieldType::Nested);
    f.nestedFields = std::make_shared<QList<FieldDef>>(p.fields);
    return f;
}

// One record as a print-data holder would carry it, with its invoice and observation lists.
struct Record {
    // Both lists are optional, so a case that needs neither gets them present but empty.
    explicit Record(int notas = 0, const QStringList &obs = {})
    {
        QStringList numeros;
        for (int i = 1; i <= notas; ++i)
            numeros << QString::number(100 * i + i);   // "101", "202", ... lengths vary past 9
        const DataPacket n = listOf("NotaFiscal", numeros);
        const DataPacket o = listOf("Observacao", obs);
        DataPacket p;
        p.fields = {def("Coleta", FieldType::FixedChar, 10), def("Nome", FieldType::String, 60),
                    def("Tipo", FieldType::String, 26), def("Vazio", FieldType::String, 20),
                    def("CifFob", FieldType::FixedChar, 3), def("Peso", FieldType::Float),
                    def("Frete1", FieldType::Float), def("Frete2", FieldType::Float), def("Base", FieldType::Float),
                    def("Data", FieldType::DateTime), def("DataHora", FieldType::DateTime),
                    def("Quantidade", FieldType::Integer), def("Volumes", FieldType::Float),
                    def("Longo", FieldType::String, 200), nested("Notas", n), nested("Obs", o)};
        // 15 runs of ten equal letters, A to O, make 150 characters. The letters show where a
        // piece was cut: pieces of 20 read as ten A and ten B, then ten C and ten D.
        QString longo;
        for (int i = 0; i < 15; ++i)
            longo += QString(10, QChar(u'A' + i));
        // The values go by position and must stay in the order of p.fields. Several are chosen for
        // their edges: Coleta is padded to its 10 characters, Nome has two spaces on both sides so
        // that trimming shows, and Vazio is null. Data falls on midnight and is expected to print
        // without a time, while DataHora prints 14:30:00.
        p.rows.append({QStringLiteral("00123     "), QStringLiteral("  Transportes Acme  "), QStringLiteral("RUA"), QVariant(),
                       QStringLiteral("CIF"), 1234.5, 1.005, 2.0, 2.5, QDateTime(QDate(2026, 3, 5), QTime(0, 0)),
                       QDateTime(QDate(2026, 3, 5), QTime(14, 30)), 42, 7.0, longo, QVariant::fromValue(n),
                       QVariant::fromValue(o)});
        ds.setData(p);
        source = std::make_unique<DataSetLayoutSource>(&ds);
        // The fixed names the layouts refer to: one predicate for each answer, a lookup that finds
        // a row of two columns, and one that finds nothing, whose columns are expected to read as
        // empty text.
        source->addPredicate("sim", [] { return true; });
        source->addPredicate("nao", [] { return false; });
        source->addLookup("setor", [] { return QStringList{"S01", "CENTRO"}; });
        source->addLookup("nenhum", [] { return QStringList{}; });
    }
    // Declared before source because members are destroyed in reverse order: the source is built
    // on the address of this data set and has to go first.
    ClientDataSet ds;
    std::unique_ptr<DataSetLayoutSource> source;
};

TextLayout page(QList<LayoutItem> items)
{
    LayoutPage p;
    p.lines = 6;
    p.columns = 60;
    return TextLayout{p, std::move(items)};
}

// The grid without the empty lines at its end.
QString rendered(const TextLayout &l, const LayoutSource &s)
{
    // Only the empty lines at the very end go, so expected texts can be short. Empty lines inside
    // the grid stay, including those that fill a first page before the "\f" entry of a page break.
    QStringList g = layoutGrid(l, s);
    while (!g.isEmpty() && g.last().isEmpty())
        g.removeLast();
    return g.join(u'\n');
}

// notas is the number of invoice rows to generate and obs holds the observation rows; expected is
// the grid joined with line breaks, as rendered() returns it.
struct Case {
    const char *name;
    int notas;
    QStringList obs;
    QList<LayoutItem> items;
    QString expected;
};

// Positions count from 1, and mid takes a first and a last position, not a length: mid(3, 6) of
// "Transportes Acme" is "ansp". With column 20, RightEndsAt puts "FIM" in 18 to 20 and
// RightEndsBefore in 17 to 19; "MEIO" centred on 10 starts at 8. In the case of two pieces per
// item, "KLMN" uses one line because its blank second piece gives its line up, and "YZ" is lost
// because two prefixes allow two pieces of five.
QList<Case> cases()
{
    return {
        {"cuts, trims and upper case of a to z only", 0, {},
         {cell(1, 1, first(5, fld("Nome")) + "|"), cell(2, 1, trim(fld("Nome"))), cell(3, 1, mid(3, 6, trim(fld("Nome")))),
          cell(4, 1, upper(lit("ação xyz"))), cell(5, 1, fld("Coleta") + "|"), cell(6, 1, mid(55, 70, fld("Nome")) + "|")},
         "  Tra|\nTransportes Acme\nansp\nAçãO XYZ\n00123     |\n|"},
        {"joins keep the separator of an empty part", 0, {},
         {cell(1, 1, join(" ", {trim(fld("Tipo")), trim(fld("Vazio")), "45", "SP"})), cell(2, 1, join(" - ", {"", "B", fld("Vazio")}))},
         "RUA  45 SP\n - B -"},
        {"field texts: dates, reals and integers", 0, {},
         {cell(1, 1, fld("Data")), cell(2, 1, fld("DataHora")), cell(3, 1, fld("Peso")), cell(3, 20, fld("Volumes")),
          cell(4, 1, fld("Quantidade")), cell(4, 20, fld("Frete1")), cell(5, 1, fld("Vazio") + fld("Inexistente") + "."),
          cell(6, 1, dayOf(fld("DataHora")) + " de " + monthNameOf(fld("DataHora")) + " de " + yearOf(fld("DataHora")))},
         "05/03/2026\n05/03/2026 14:30:00\n1234,5             7\n42                 1,005\n.\n05 de março de 2026"},
        {"masks pad to their length and never cut", 0, {},
         {cell(1, 1, masked("###,##0.00", num("Peso")) + "|"), cell(2, 1, masked("##", num("Peso")) + "|"),
          cell(3, 1, masked("00", num("Volumes")) + "|"), cell(4, 1, masked("#,##0.00", sum({"Frete1", "Frete2"})) + "|"),
          cell(5, 1, masked("0.00", scaled(num("Base"), 0.01)) + "|"), cell(5, 10, masked("0.00", scaled(num("Base"), 0.014)) + "|"),
          cell(6, 1, masked("##", 3.0) + "|")},
         "  1.234,50|\n1235|\n07|\n    3,01|\n0,02|    0,04|\n 3|"},
        {"alignments: centred and right in both conventions", 0, {},
         {cell(1, 20, "FIM").align(Align::RightEndsAt), cell(2, 20, "FIM").align(Align::RightEndsBefore),
          cell(3, 10, "MEIO").align(Align::Center), cell(4, 10, masked("###,##0.00", num("Peso"))).align(Align::RightEndsAt)},
         "                 FIM\n                FIM\n       MEIO\n  1.234,50"},
        {"conditions by name and on values", 0, {},
         {cell(1, 1, "A").when(named("sim")), cell(1, 3, "B").when(named("nao")), cell(1, 5, "C").when(!named("nao")),
          cell(2, 1, "X").when(equals(fld("CifFob"), "CIF")), cell(2, 3, "Y").when(!equals(fld("CifFob"), "CIF")),
          cell(3, 1, "V").when(blank(fld("Vazio")) && isNull("Vazio")), cell(3, 3, "W").when(isNull("Nome") || named("nao")),
          cell(4, 1, "N").when(hasRows("Notas")), cell(4, 3, lookupColumn("setor", 1) + "|" + lookupColumn("nenhum", 0) + "|")},
         "A   C\nX\nV\n  CENTRO||"},
        {"grid of six stays on the last line", 6, {},
         {Grid{.list = "Notas", .item = col("NotaFiscal"), .firstLine = 2, .lastLine = 3, .column = 2, .perLine = 6,
                .fewOnLastLine = true}},
         "\n\n 101 202 303 404 505 606"},
        {"grid of seven starts a line earlier", 7, {},
         {Grid{.list = "Notas", .item = col("NotaFiscal"), .firstLine = 2, .lastLine = 3, .column = 2, .perLine = 6,
                .fewOnLastLine = true}},
         "\n 101 202 303 404 505 606\n 707"},
        {"grid of thirteen leaves the thirteenth out; fixed step", 13, {},
         {Grid{.list = "Notas", .item = col("NotaFiscal"), .firstLine = 2, .lastLine = 3, .column = 1, .perLine = 6,
                .step = 6, .fewOnLastLine = true}},
         "\n101   202   303   404   505   606\n707   808   909   1010  1111  1212"},
        {"grid without the last-line rule fills from the first line", 7, {},
         {Grid{.list = "Notas", .item = col("NotaFiscal"), .firstLine = 2, .lastLine = 5, .column = 1, .perLine = 4}},
         "\n101 202 303 404\n505 606 707"},
        {"one text cut into pieces at consecutive lines and at listed places", 0, {},
         {Pieces{.text = fld("Longo"), .length = 20, .places = consecutive(1, 1, 2)},
          Pieces{.text = trim(fld("Nome")), .length = 6,
                  .places = {Place{4, 1, "OBS: "}, Place{5, 1, "     "}, Place{5, 30, "> "}}}},
         "AAAAAAAAAABBBBBBBBBB\nCCCCCCCCCCDDDDDDDDDD\n\nOBS: Transp\n     ortes                   > Acme"},
        {"bounded lines cut to width, stop at the first blank item", 0, {"PRIMEIRA LINHA LONGA", "SEGUNDA", "  ", "DEPOIS DO BRANCO"},
         {Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 1, .lastLine = 6, .column = 3, .width = 8,
                 .stopAtBlank = true}},
         "  PRIMEIRA\n  SEGUNDA"},
        {"lines from a later row skip the rows before it and still stop at a blank one", 0,
         {"PRIMEIRA", "SEGUNDA", "TERCEIRA", " ", "QUINTA"},
         {Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 1, .lastLine = 6, .column = 1,
                 .stopAtBlank = true, .firstRow = 1}},
         "SEGUNDA\nTERCEIRA"},
        {"bounded lines leave out what passes the last line", 0, {"L1", "L2", "L3", "L4", "L5", "L6"},
         {Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 2, .lastLine = 4, .column = 1}},
         "\nL1\nL2\nL3"},
        {"two pieces per item; a blank second piece leaves its line to the next item", 0,
         {"ABCDEFGHIJ", "KLMN", "OPQRSTUVWXYZ"},
         {Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 1, .lastLine = 5, .column = 1, .width = 5,
                 .prefixes = {"OBS: ", "     "}, .blankPieceKeepsLine = false}},
         "OBS: ABCDE\n     FGHIJ\nOBS: KLMN\nOBS: OPQRS\n     TUVWX"},
        {"the running line moves with the data", 0, {"A", "B"},
         {SetLine{2}, cell(run(0), 1, "TOPO"),
          Lines{.list = "Obs", .item = col("Observacao"), .firstLine = run(1), .column = 3, .movesRunning = true},
          cell(run(0), 1, "FIM"), SetLine{run(-4)}, cell(run(0), 10, "VOLTA"),
          custom("passo", [](LayoutContext &c) { c.job.print(c.line + 5, 1, "CUSTOM " + QString::number(c.line)); })},
         "         VOLTA\nTOPO\n  A\n  B\nFIM\nCUSTOM 1"},
        {"a field of a list row read outside the list; a missing row is empty", 2, {"PRIMEIRA", "SEGUNDA"},
         {cell(1, 1, rowField("Obs", 0, "Observacao") + "|" + rowField("Notas", 1, "NotaFiscal")),
          cell(2, 1, rowField("Obs", 2, "Observacao") + "|" + rowField("Obs", -1, "Observacao") + "|")},
         "PRIMEIRA|202\n||"},
        {"formatted numbers padded to a width shorter or longer than their mask, never cut", 0, {},
         {cell(1, 1, padLeft(9, formatted("###,##0.0000", num("Peso"))) + "|"),
          cell(2, 1, padLeft(3, formatted("###", num("Volumes"))) + "|"), cell(3, 1, padLeft(2, fld("Nome")) + "|")},
         "1.234,5000|\n  7|\n  Transportes Acme  |"},
        {"a custom step repeats a block on a new page", 0, {},
         {custom("paginas", [](LayoutContext &c) {
             const QList<LayoutItem> topo{cell(1, 1, trim(fld("Nome"))), cell(2, 3, fld("CifFob"))};
             renderItems(topo, c);
             c.job.newPage();
             renderItems(topo, c);
         })},
         "Transportes Acme\n  CIF\n\n\n\n\n\f\nTransportes Acme\n  CIF"},
        {"overstrike: later writes land over earlier ones", 0, {},
         {cell(1, 1, "(   ) CIF"), cell(1, 3, "X"), cell(1, 8, "F").when(named("nao"))},
         "( X ) CIF"},
    };
}

// The parameter is an index into cases(), not the case itself.
class TextLayoutRules : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(TextLayoutRules, rendersTheExpectedGrid)
{
    // This has to be a copy: cases() returns a temporary list, and a reference into it would
    // dangle after this statement.
    const Case c = cases()[GetParam()];
    // Adds the case's name to a failure message, as the test name itself shows just the index.
    SCOPED_TRACE(c.name);
    Record r(c.notas, c.obs);
    EXPECT_EQ(rendered(page(c.items), *r.source), c.expected);
}

// The upper bound is exclusive and taken from the list, so an added case is run without a change
// here. Inserting one in the middle shifts the index in the names of the tests after it.
INSTANTIATE_TEST_SUITE_P(Rules, TextLayoutRules, ::testing::Range(0, int(cases().size())));

// "X" lands on column 3, over the D of "ORDEM", yet both writes must remain as separate cells with
// their own styles. A grid comparison could not show this, since it holds only the character that
// ends up visible.
TEST(TextLayout, stylesAndWriteOrderAreKeptInTheJob)
{
    Record r;
    const TextLayout l = page({cell(1, 1, "ORDEM", Bold | Expanded), cell(1, 3, "X", Cpi17), cell(2, 1, "N", Bold)});
    const TextJob job = renderLayout(l, *r.source, false);
    const QList<TextCell> &cells = job.document().pages.first().cells;
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0].text, "ORDEM");
    EXPECT_EQ(cells[0].style, Bold | Expanded);
    EXPECT_EQ(cells[1].text, "X");
    EXPECT_EQ(cells[1].style, int(Cpi17));
    EXPECT_EQ(cells[2].style, int(Bold));
}

TEST(TextLayout, pageSettingsFollowTheirNamedPredicates)
{
    Record r;
    LayoutPage p;
    p.lines = 33;
    // A setting is a base value followed by pairs of predicate name and replacement. "nao" is
    // false, so the 10 is passed over and 93 stands.
    p.columns = {93, {{"nao", 10}}};
    p.lpi = LinesPerInch::Oito;
    p.pitch = Pitch::S12cpp;
    // The false "nao" must be skipped and the search go on to "sim", which gives Grafico; stopping
    // at the first pair would leave Epson.
    p.printer = {PrinterModel::Epson, {{"nao", PrinterModel::HP}, {"sim", PrinterModel::Grafico}}};
    p.zoom = 98;
    p.copies = {1, {{"sim", 2}}};
    p.title = lit("COLETA NR: ") + fld("Coleta");
    const TextJob job = renderLayout(TextLayout{p, {}}, *r.source, true);
    const TextSettings &s = job.settings();
    EXPECT_EQ(s.lines, 33);
    EXPECT_EQ(s.columns, 93);
    EXPECT_EQ(s.lpi, LinesPerInch::Oito);
    EXPECT_EQ(s.pitch, Pitch::S12cpp);
    EXPECT_EQ(s.printer, PrinterModel::Grafico);
    EXPECT_EQ(s.copies, 2);
    // The title is built from the untrimmed field, so the five padding spaces of Coleta are kept.
    EXPECT_EQ(s.title, "COLETA NR: 00123     ");
    EXPECT_TRUE(s.preview.enabled);
    EXPECT_EQ(s.preview.zoom, 98);
    // Nothing set on p above names these two, so they check what a layout page gives by default.
    EXPECT_FALSE(s.testPort);
    EXPECT_TRUE(s.useSpooler);

    // The last argument asks for no preview here, so the preview can only come from the page's own
    // setting. With that setting off as well, the next check expects none.
    p.alwaysPreview = {false, {{"sim", true}}};
    EXPECT_TRUE(renderLayout(TextLayout{p, {}}, *r.source, false).settings().preview.enabled);
    p.alwaysPreview = false;
    EXPECT_FALSE(renderLayout(TextLayout{p, {}}, *r.source, false).settings().preview.enabled);
}

// Uses layoutGrid directly because the empty lines that fill a page matter here. "TOPO" is
// expected on the first page alone: the list opens the new page by itself, and items before it are
// not repeated.
TEST(TextLayout, aListWithoutALastLineGoesOnOnANewPageFromItsLine)
{
    QStringList obs;
    for (int i = 1; i <= 9; ++i)
        obs << QStringLiteral("L%1").arg(i);
    Record r(0, obs);
    // six lines a page: four on the first from line 3, five on the next from line 2
    const QStringList grid = layoutGrid(page({cell(1, 1, "TOPO"), Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 3,
                                                                         .column = 1, .nextPageLine = 2}}),
                                        *r.source);
    EXPECT_EQ(grid, QStringList({"TOPO", "", "L1", "L2", "L3", "L4", "\f", "", "L5", "L6", "L7", "L8", "L9"}));
    // pieces of one row split across the break as well
    Record longa(0, {"AAAABBBBCCCC"});
    const QStringList pecas = layoutGrid(page({Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 5, .column = 1,
                                                     .width = 4, .prefixes = {"1:", "2:", "3:"}, .nextPageLine = 1}}),
                                         *longa.source);
    EXPECT_EQ(pecas, QStringList({"", "", "", "", "1:AAAA", "2:BBBB", "\f", "3:CCCC", "", "", "", "", ""}));
}

// Both mistakes must throw, unlike an unknown field name read with fld or a row number outside a
// list in rowField, which the table above expects to give empty text.
TEST(TextLayout, anUnknownPredicateOrListReadOutsideAListIsAnError)
{
    Record r;
    EXPECT_THROW(layoutGrid(page({cell(1, 1, "A").when(named("quem"))}), *r.source), LayoutError);
    EXPECT_THROW(layoutGrid(page({cell(1, 1, col("NotaFiscal"))}), *r.source), LayoutError);
}

TEST(TextLayout, printingHandsTheClosedJobToTheOutputAndReportsItsResult)
{
    Record r(2);
    QList<TextDocument> closed;
    bool answer = false;
    // The hook captures closed and answer by reference, so changing answer between the calls
    // changes what the next print reports.
    const TextOutputHook prev = setTextOutputHook([&](const TextDocument &d) { closed << d; return answer; });
    const TextLayout l = page({cell(1, 1, fld("Coleta"))});
    EXPECT_FALSE(printLayout(l, *r.source, false));
    answer = true;
    EXPECT_TRUE(printLayout(l, *r.source, true));
    // Restored before the ASSERT below, which leaves the function when it fails; the hook would
    // otherwise stay installed with references to dead locals.
    setTextOutputHook(prev);
    ASSERT_EQ(closed.size(), 2);
    EXPECT_FALSE(closed[0].settings.preview.enabled);
    EXPECT_TRUE(closed[1].settings.preview.enabled);
    EXPECT_EQ(closed[1].pages.first().cells.first().text, "00123     ");
}

TEST(TextLayout, sampleFormMatchesItsGoldenFile)
{
    Record r(7, {"PORTARIA 2 - PROCURAR ALMOXARIFADO", "ENTREGA SOMENTE PELA MANHA"});
    LayoutPage p;
    p.lines = 12;
    p.columns = 60;
    const TextLayout l{p,
                       {
                           cell(1, 1, "ORDEM DE COLETA", Bold | Expanded),
                           cell(1, 40, lit("NR: ") + trim(fld("Coleta")), Bold),
                           cell(2, 1, QString(60, u'-')),
                           cell(3, 1, lit("Razao Social : ") + trim(fld("Nome"))),
                           cell(4, 1, lit("Endereco     : ") + join(" ", {trim(fld("Tipo")), trim(fld("Vazio")), "45"})),
                           cell(3, 45, lit("(   ) CIF")), cell(3, 47, "X").when(equals(fld("CifFob"), "CIF")),
                           cell(4, 60, masked("###,##0.00", num("Peso"))).align(Align::RightEndsAt),
                           Grid{.list = "Notas", .item = col("NotaFiscal"), .firstLine = 6, .lastLine = 7, .column = 1,
                                 .perLine = 6, .fewOnLastLine = true},
                           Lines{.list = "Obs", .item = col("Observacao"), .firstLine = 9, .lastLine = 11, .column = 1,
                                  .width = 20},
                           cell(12, 30, lit("EMISSAO ") + fld("DataHora")).align(Align::Center),
                       }};
    // The grid is compared with a stored file, so a change to the record's values or to the items
    // above needs the same change in that file.
    EXPECT_TRUE(cv::test::matchesGolden(layoutGrid(l, *r.source), "platform/print/tests/golden/exemplo.txt"));
}
