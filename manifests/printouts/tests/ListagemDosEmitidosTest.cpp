// The issued-manifest listings laid out on pages: trip columns once per run of a trip (also
// across pages), the CIF/FOB/total rule, the masks at their right edges, the page breaks of
// each listing and the closing block kept whole on a new page.
#include "manifests/printouts/ListagemDosEmitidos.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::manifests::printouts;

namespace {

// Prints issued-manifest listings into memory and checks the resulting text grids cell by cell and
// against golden files. SetUp swaps the process-wide print hooks for ones that accept the set-up
// and keep the finished document, and TearDown puts the earlier hooks back. A test builds rows
// with linha, daViagem or tresEUm and passes them to imprime, which empties docs, runs the listing
// inside its page frame and returns one grid per page. Tests may therefore read docs[0] for the
// printer settings only after imprime. Positions given to em count from 1, as on paper.
class ListagemDosEmitidosNaPagina : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Setting a hook returns the one it replaces, which is kept for TearDown. Returning true
        // stands for the user accepting the set-up, so no dialog is needed.
        antes.setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        // The document is copied into docs because the reference is only good for the call;
        // returning true reports the output as done.
        antes.saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            docs.append(d);
            return true;
        });
    }
    void TearDown() override
    {
        // The output hook captured this fixture, so leaving it installed would let a later test
        // write into a destroyed object.
        print::setTextSetupHook(antes.setup);
        print::setTextOutputHook(antes.saida);
    }

    static ManifestoDaListagem linha(const char *viagem, const char *manifesto, const char *serie = "VIA")
    {
        ManifestoDaListagem r;
        r.filial = QStringLiteral("01");
        r.viagem = QLatin1String(viagem);
        r.placa = QStringLiteral("ABC-1234");
        r.serie = QLatin1String(serie);
        r.manifesto = QLatin1String(manifesto);
        r.destino = QStringLiteral("02");
        r.emissao = QDate(2026, 12, 3);
        return r;
    }
    // Builds n manifests of one trip with consecutive numbers from primeiro. Each carries one CIF
    // bill of weight 10, so a listing of n rows must total 10 * n, which the closing-block test
    // relies on.
    static QList<ManifestoDaListagem> daViagem(const char *viagem, int n, int primeiro = 1)
    {
        QList<ManifestoDaListagem> l;
        for (int i = 0; i < n; ++i) {
            ManifestoDaListagem r = linha(viagem, "");
            // Pads to eight digits, the width of the number column: 58 becomes "00000058".
            r.manifesto = QStringLiteral("%1").arg(primeiro + i, 8, 10, QLatin1Char('0'));
            r.soma(QStringLiteral("CIF"), 10, 1, 100);
            l << r;
        }
        return l;
    }
    QList<QStringList> imprime(ListagemDosEmitidos tipo, const QList<ManifestoDaListagem> &linhas)
    {
        docs.clear();
        // Counts the per-row callback. The listing has to call it exactly once for each row,
        // whatever page breaks fall between them, and the check after printing holds it to that.
        int avancos = 0;
        MolduraDoManifesto m(configuracaoDosEmitidos(tipo), false);
        m.imprime(int(linhas.size()), [&](MolduraDoManifesto &mm) {
            // The last two dates are the ends of the period, which come back in the total line as
            // "01/12/2026 A 10/12/2026".
            imprimeListagemDosEmitidos(mm, tipo,
                                       {QStringLiteral("18/12/2026 07:30:15"), QStringLiteral("01"), QStringLiteral("TODAS"),
                                        QDate(2026, 12, 1), QDate(2026, 12, 10)},
                                       linhas, [&] { ++avancos; });
        });
        EXPECT_EQ(avancos, linhas.size());
        QList<QStringList> paginas;
        // Unless exactly one document came out the list stays empty, so the caller's size
        // assertion fails before any page is indexed.
        if (docs.size() == 1)
            for (const print::TextPage &p : docs[0].pages)
                paginas << print::textGrid(p, docs[0].settings);
        return paginas;
    }
    // Line and column count from 1. A line past the end of the grid gives an empty string instead
    // of an error, so blank areas can be checked without knowing how many lines the page holds.
    static QString em(const QStringList &g, int linha, int coluna, int n) { return g.value(linha - 1).mid(coluna - 1, n); }
    static QStringList juntas(const QList<QStringList> &paginas)
    {
        QStringList g;
        for (qsizetype p = 0; p < paginas.size(); ++p) {
            if (p > 0)
                g << QStringLiteral("\f");
            g << paginas[p];
        }
        return g;
    }
    // A trip of three manifests (bills "CIF", "FOB" and neither on the first), then another trip.
    static QList<ManifestoDaListagem> tresEUm()
    {
        // The three bills of this row add up to weight 1550.4, freight 1344.49 and goods 55821.10;
        // the page test looks for these as 1550, 1.344,49 and 55.821,10.
        ManifestoDaListagem a = linha("00000041", "00000101");
        a.soma(QStringLiteral("CIF"), 1200.4, 1234.5, 54321.1);
        a.soma(QStringLiteral("FOB"), 300, 99.99, 1000);
        a.soma(QStringLiteral(""), 50, 10, 500);
        // The series has six characters on purpose: the second listing has room for five and
        // prints "MDFe-".
        ManifestoDaListagem b = linha("00000041", "00000102", "MDFe-X");
        b.soma(QStringLiteral("FOB"), 7, 0.5, 12.25);
        // A manifest without bills still takes a row and still counts in the closing number of
        // manifests.
        ManifestoDaListagem c = linha("00000041", "00000103");
        ManifestoDaListagem d = linha("00000042", "00000104");
        d.placa = QStringLiteral("XYZ-9876");
        // Large figures fill the masks to their full width, so a column too narrow for them would
        // show in the golden files.
        d.soma(QStringLiteral("CIF"), 99999, 99999.99, 9999999.99);
        return {a, b, c, d};
    }

    // The hooks found by SetUp, held until TearDown reinstalls them.
    struct {
        print::TextSetupHook setup;
        print::TextOutputHook saida;
    } antes;
    QList<print::TextDocument> docs;
};

TEST(SomaDosEmitidos, CifAndFobGoToTheirColumnsAnythingElseToTheTotalsOnly)
{
    struct Caso {
        const char *tipo;
        double pesoCif, pesoFob, freteCif, freteFob;
    };
    // "cif " shows that case and trailing blanks do not matter, while "CFO" shows that a near miss
    // is not taken for either kind. All five cases must still reach the three totals.
    for (const Caso &k : std::initializer_list<Caso>{
             {"CIF", 10, 0, 2, 0}, {"FOB", 0, 10, 0, 2}, {"cif ", 10, 0, 2, 0}, {"", 0, 0, 0, 0}, {"CFO", 0, 0, 0, 0}}) {
        SCOPED_TRACE(k.tipo);
        ManifestoDaListagem r;
        r.soma(QLatin1String(k.tipo), 10, 2, 30);
        EXPECT_EQ(r.pesoCif, k.pesoCif);
        EXPECT_EQ(r.pesoFob, k.pesoFob);
        EXPECT_EQ(r.freteCif, k.freteCif);
        EXPECT_EQ(r.freteFob, k.freteFob);
        EXPECT_EQ(r.pesoTotal, 10);
        EXPECT_EQ(r.freteTotal, 2);
        EXPECT_EQ(r.valorDaMercadoria, 30);
    }
}

TEST_F(ListagemDosEmitidosNaPagina, FirstListingPageGrid)
{
    const QList<QStringList> p = imprime(ListagemDosEmitidos::DaFilial, tresEUm());
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(test::matchesGolden(p[0], QStringLiteral("manifests/printouts/tests/golden/emitidos-da-filial.txt")));
    ASSERT_EQ(docs[0].settings.columns, 137);
    EXPECT_EQ(docs[0].settings.printer, print::PrinterModel::Grafico);
    EXPECT_EQ(docs[0].settings.title, "Manifestos Emitidos");
    // trip columns on the trip's first row only, and again for the next trip
    EXPECT_EQ(em(p[0], 7, 1, 37), "01   00000041  03/12/2026  ABC-1234  ");
    EXPECT_EQ(em(p[0], 8, 1, 37).trimmed(), "");
    EXPECT_EQ(em(p[0], 9, 1, 37).trimmed(), "");
    EXPECT_EQ(em(p[0], 10, 1, 37), "01   00000042  03/12/2026  XYZ-9876  ");
    EXPECT_EQ(em(p[0], 8, 38, 12), "00000102  02");
    // figures end at their edges; a bill neither CIF nor FOB counts in the totals only
    EXPECT_EQ(em(p[0], 7, 55, 7), "   1200");
    // The weight masks have no decimals: 1200.4 prints as 1200, and the total 1550.4 as 1550.
    EXPECT_EQ(em(p[0], 7, 64, 7), "    300");
    EXPECT_EQ(em(p[0], 7, 73, 7), "   1550");
    // Cutting the line at a column and testing its ending checks the right edge of a figure
    // without depending on the blanks before it. The edges here are 93, 107, 122 and 137.
    EXPECT_TRUE(p[0][6].mid(0, 93).endsWith(QStringLiteral("1.234,50")));
    EXPECT_TRUE(p[0][6].mid(0, 107).endsWith(QStringLiteral("99,99")));
    EXPECT_TRUE(p[0][6].mid(0, 122).endsWith(QStringLiteral("1.344,49")));
    EXPECT_TRUE(p[0][6].endsWith(QStringLiteral("55.821,10")));
    EXPECT_EQ(p[0][6].size(), 137);
    // closing block straight after the rows, the count from column 50
    EXPECT_EQ(em(p[0], 11, 1, 137), QString(137, u'-'));
    EXPECT_TRUE(em(p[0], 12, 1, 137).startsWith(QStringLiteral("TOTAL GERAL NO PERIODO DE: 01/12/2026 A 10/12/2026")));
    // 1344.49 + 0.50 + 0 + 99999.99 gives 101344.98, so the untyped bill's freight of 10 is
    // included.
    EXPECT_TRUE(em(p[0], 12, 1, 122).endsWith(QStringLiteral(" 101.344,98")));
    EXPECT_EQ(em(p[0], 13, 1, 137), QString(137, u'-'));
    EXPECT_EQ(em(p[0], 14, 1, 56), "TOTAL GERAL DE MANIFESTOS NESTE RELATORIO:            4");
}

TEST_F(ListagemDosEmitidosNaPagina, SecondListingPageGrid)
{
    const QList<QStringList> p = imprime(ListagemDosEmitidos::ParaAFilial, tresEUm());
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(test::matchesGolden(p[0], QStringLiteral("manifests/printouts/tests/golden/emitidos-para-a-filial.txt")));
    EXPECT_EQ(docs[0].settings.printer, print::PrinterModel::Epson);
    EXPECT_EQ(docs[0].settings.title, "Manifesto Emitidos");
    EXPECT_EQ(em(p[0], 8, 52, 5), "MDFe-");
    // This listing has its own edges, 66, 77, 85 and 97, for the same figures as the first one.
    EXPECT_TRUE(p[0][6].left(66).endsWith(QStringLiteral("1200")));
    EXPECT_TRUE(p[0][6].left(77).endsWith(QStringLiteral("300")));
    EXPECT_TRUE(p[0][6].left(85).endsWith(QStringLiteral("1550")));
    EXPECT_TRUE(p[0][6].left(97).endsWith(QStringLiteral("1.234,50")));
    // no count and no closing rule after the total line
    EXPECT_TRUE(em(p[0], 12, 1, 30).startsWith(QStringLiteral("TOTAL GERAL NO PERIODO")));
    EXPECT_EQ(em(p[0], 13, 1, 137).trimmed(), "");
}

TEST_F(ListagemDosEmitidosNaPagina, ANewPageRepeatsTheTripColumnsOnlyForANewTrip)
{
    struct Caso {
        ListagemDosEmitidos tipo;
        int porPagina;
    };
    for (const Caso &k : {Caso{ListagemDosEmitidos::DaFilial, 58}, Caso{ListagemDosEmitidos::ParaAFilial, 54}}) {
        SCOPED_TRACE(k.porPagina);
        // the first trip fills page 1 and goes on to page 2; the next trip starts on page 2
        QList<ManifestoDaListagem> l = daViagem("00000007", k.porPagina + 1);
        // Numbered from 500 so that this row cannot be mistaken for one of the first trip.
        l += daViagem("00000008", 1, 500);
        const QList<QStringList> p = imprime(k.tipo, l);
        ASSERT_EQ(p.size(), 2);
        EXPECT_EQ(em(p[0], 6 + k.porPagina, 38, 8), QStringLiteral("%1").arg(k.porPagina, 8, 10, QLatin1Char('0')));
        EXPECT_EQ(em(p[0], 7 + k.porPagina, 1, 137).trimmed(), "");
        EXPECT_EQ(em(p[1], 1, 124, 14), "     Pagina: 2");
        // The row continues a trip begun on page 1, so its trip columns stay blank even at the top
        // of the page; only the manifest number is printed.
        EXPECT_EQ(em(p[1], 7, 1, 37).trimmed(), "");
        EXPECT_EQ(em(p[1], 7, 38, 8), QStringLiteral("%1").arg(k.porPagina + 1, 8, 10, QLatin1Char('0')));
        EXPECT_EQ(em(p[1], 8, 6, 8), "00000008");
    }
}

TEST_F(ListagemDosEmitidosNaPagina, TheClosingBlockMovesWholeToANewPageWhenItWouldNotFit)
{
    struct Caso {
        ListagemDosEmitidos tipo;
        int linhas;
        int paginas;
        int regua;   // the line of the closing block's first rule on the last page
    };
    for (const Caso &k : std::initializer_list<Caso>{
             {ListagemDosEmitidos::DaFilial, 56, 1, 63},    // last row on 62: the block ends on 66
             {ListagemDosEmitidos::DaFilial, 57, 2, 7},     // last row on 63: the count would be on 67
             {ListagemDosEmitidos::DaFilial, 58, 2, 7},     // the page full
             {ListagemDosEmitidos::ParaAFilial, 53, 1, 60}, // last row on 59
             {ListagemDosEmitidos::ParaAFilial, 54, 2, 7},  // last row on 60
         }) {
        SCOPED_TRACE(k.linhas);
        const QList<QStringList> p = imprime(k.tipo, daViagem("00000009", k.linhas));
        ASSERT_EQ(p.size(), k.paginas);
        const QStringList &g = p.last();
        EXPECT_EQ(em(g, k.regua, 1, 137), QString(137, u'-'));
        EXPECT_TRUE(em(g, k.regua + 1, 1, 27) == QStringLiteral("TOTAL GERAL NO PERIODO DE: "));
        // The right edge of the total weight, which differs between the listings. With 56 rows of
        // weight 10 the text up to column 79 must end in 560.
        const int bordaDoPeso = k.tipo == ListagemDosEmitidos::DaFilial ? 79 : 85;
        EXPECT_TRUE(em(g, k.regua + 1, 1, bordaDoPeso).endsWith(QString::number(10 * k.linhas)));
        if (k.paginas == 2)
            EXPECT_EQ(em(g, 5, 1, 3), "ORI");
        if (k.tipo == ListagemDosEmitidos::DaFilial)
            EXPECT_EQ(em(g, k.regua + 3, 50, 6).trimmed(), QString::number(k.linhas));
    }
}

} // namespace
