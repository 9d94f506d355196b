// The invoice's dot-matrix layouts from fixture invoices against their golden files, with the
// page breaks, the amount in words and the job settings each code asks.
#include "billing/layouts/LayoutsDeTexto.h"

#include "platform/print/TextRender.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;

namespace {

// The tests fill it with designated initializers, which must follow the order of these fields. By
// default the net amount is 987654.32 - 10.00 = 987644.32.
struct Fixture {
    double valor = 987654.32;   // long enough in words to reach a second piece
    double desconto = 10.0;
    int conhecimentos = 0;
    // Counted from 0, so 1 marks the second bill; -1 marks none.
    int nfst = -1;              // the bill with series "NFST"
    int notas = 0;
};

// Builds the invoice in memory, with one instalment and as many bills and notes as asked. The bill
// at index i is numbered 4001 + i, so "00004030" in an expectation is the 30th bill.
DadosDaFatura fatura(const Fixture &x)
{
    DadosDaFatura d;
    const auto f = [&d](const char *c, const QVariant &v) { d.fatura.define(QLatin1String(c), v); };
    f("Empresa", "01");
    f("Fatura", "00000123");
    f("SerieDaFatura", "F01");
    f("Emissao", QDateTime(QDate(2026, 12, 1), QTime(0, 0)));
    f("ValorDaFatura", x.valor);
    f("Desconto", x.desconto);
    f("Refaturado", 0.0);
    f("Cnpj", "11.222.333/0001-44");
    f("Inscricao", "123.456.789.110");
    f("RazaoSocial", "LOJAS REUNIDAS LTDA");
    // Some address fields end in a blank, so the golden files also show which cells trim and which
    // do not.
    f("TipoDeEndereco", "RUA ");
    f("Endereco", "DAS FLORES ");
    f("Numero", "45");
    f("Bairro", "CENTRO");
    f("Cidade", "CAMPINAS ");
    f("Uf", "SP");
    f("Cep", "13010-000");
    f("CobTipoDeEndereco", "AV");
    f("CobEndereco", "BRASIL");
    f("CobNumero", "1000");
    f("CobBairro", "JARDINS");
    f("CobCidade", "SAO PAULO");
    f("CobUf", "SP");
    f("CobCep", "01430-000");
    RegistroDaFatura dup;
    dup.define("Ordem", "001/001");
    dup.define("Vencimento", QDateTime(QDate(2027, 1, 5), QTime(0, 0)));
    // Four decimals, while the layouts print the daily interest with two.
    dup.define("ValorJurosAoDia", 1.2345);
    d.duplicatas << dup;
    for (int i = 0; i < x.conhecimentos; ++i) {
        RegistroDaFatura k;
        k.define("FilialLancamento", "01");
        k.define("Controle", QStringLiteral("%1").arg(i + 1, 12, 10, QLatin1Char('0')));
        k.define("Conhecimento", QStringLiteral("%1").arg(4001 + i, 8, 10, QLatin1Char('0')));
        k.define("SerieDoConhecimento", i == x.nfst ? "NFST" : "UNI");
        k.define("DataDeEmissao", QDateTime(QDate(2026, 11, 20), QTime(0, 0)));
        k.define("FreteTotal", 100.0 + i + 0.125);   // four decimals: 0,125 rounds to even cents
        d.controle << k;
    }
    for (int i = 0; i < x.notas; ++i) {
        RegistroDaFatura h;
        // 98 characters: 8 for the number, 70 A and 20 B, so a cut in a long note can be seen from
        // the letters that remain.
        h.define("Observacao", QStringLiteral("NOTA %1 ").arg(i + 1, 2, 10, QLatin1Char('0')) + QString(70, u'A') + QString(20, u'B'));
        d.historico << h;
    }
    return d;
}

// Takes the place of EmitenteNoServidor so that no server is needed. It must keep the same ten
// columns in the same order, and like the real one it returns an empty list for an unknown
// company.
QStringList emitente(const QString &empresa)
{
    if (empresa != QLatin1String("01"))
        return {};
    return {"98.765.432/0001-10", "EMPRESA EMITENTE DOS RECIBOS DE FRETE LTDA", "RUA", "DO PORTO", "77", "CENTRO", "SANTOS", "SP",
            "11010-000", "13 3222-1111"};
}

class LayoutsDeTexto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session record is shared by the whole process; it is saved here and put back in
        // TearDown so that other tests do not see these values.
        anterior = shell::Config();
        shell::TConfig &c = shell::Config();
        c.RazaoSocial = QStringLiteral("TRANSPORTADORA CARROVELOX DE CARGAS E ENCOMENDAS LIMITADA ME");
        c.TipoDeEndereco = QStringLiteral("AVENIDA ");
        c.Endereco = QStringLiteral("DAS NACOES UNIDAS");
        c.Numero = QStringLiteral("1500");
        c.Cidade = QStringLiteral("SAO PAULO ");
        c.Uf = QStringLiteral("SP");
        c.Cep = QStringLiteral("04578-000");
        c.CnpjEmpresa = QStringLiteral("12.345.678/0001-90");
        c.NomeDaSeguradora = QStringLiteral("SEGURADORA DE CARGAS SA");
    }
    void TearDown() override { shell::Config() = anterior; }

    QStringList grade(const char *codigo, const Fixture &x)
    {
        // The invoice is stored in the fixture and not in a local, so it outlives the source built
        // on it. The next call to grade or job overwrites it.
        dados = fatura(x);
        const FonteDoLayout fonte(dados, emitente);
        return GradeDoLayout(QLatin1String(codigo), fonte);
    }
    // Gives the job with its settings and pages, not closed, for what the page grid does not show.
    print::TextJob job(const char *codigo, const Fixture &x)
    {
        dados = fatura(x);
        const FonteDoLayout fonte(dados, emitente);
        return MontaLayoutDeTexto(QLatin1String(codigo), fonte);
    }
    static QList<QStringList> paginas(const QStringList &grade)
    {
        // Starts with one empty page, because last() needs a page to append to before the first
        // form feed.
        QList<QStringList> p{{}};
        for (const QString &l : grade)
            if (l == QLatin1String("\f"))
                p.append(QStringList());
            else
                p.last() << l;
        return p;
    }

    shell::TConfig anterior;
    DadosDaFatura dados;
};

TEST_F(LayoutsDeTexto, invoice0001FillsLinesTwentyToTwentyEightAndGoesOnWithoutTheHeading)
{
    // Nine lines, 20 to 28, with three bills each make 27, the most that stay on one page.
    const QStringList g27 = grade("0001", {.conhecimentos = 27});
    EXPECT_TRUE(test::matchesGolden(g27, QStringLiteral("billing/layouts/tests/golden/0001-27.txt")));
    ASSERT_EQ(paginas(g27).size(), 1);
    EXPECT_TRUE(paginas(g27)[0][27].startsWith(QLatin1String("01 00004025")));   // line 28, the last three
    EXPECT_TRUE(paginas(g27)[0][29].startsWith(QLatin1String("RECONHECEMOS")));

    const QStringList g28 = grade("0001", {.conhecimentos = 28});
    EXPECT_TRUE(test::matchesGolden(g28, QStringLiteral("billing/layouts/tests/golden/0001-28.txt")));
    const auto p = paginas(g28);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[1][0], QStringLiteral("01 00004028      127,13"));   // the mask ends 9 places right of column 14
    EXPECT_TRUE(p[1][29].startsWith(QLatin1String("RECONHECEMOS")));
    EXPECT_TRUE(p[1][30].startsWith(QLatin1String("PAGAREMOS A TRANSPORTADORA CARROVELOX DE  A SUA ORDEM")));
    EXPECT_TRUE(p[0][29].isEmpty());
    EXPECT_FALSE(p[1][0].contains(QLatin1String("EMPRESA")));
}

TEST_F(LayoutsDeTexto, invoice0001CutsTheAmountInWordsIntoPiecesOfNinetyOne)
{
    struct Caso {
        double valor, desconto;
        QString linha17, linha18;
    } casos[] = {
        {1200.0, 0.0, QStringLiteral("UM MIL E DUZENTOS REAIS ").leftJustified(91, u'*'), QString(91, u'*')},
        {10.0, 10.0, QStringLiteral("ZERO"), QString()},
    };
    for (const Caso &c : casos) {
        const QStringList g = grade("0001", {.valor = c.valor, .desconto = c.desconto, .conhecimentos = 1});
        EXPECT_EQ(g[16], c.linha17) << c.valor;
        EXPECT_EQ(g[17], c.linha18) << c.valor;
    }
    const QStringList longo = grade("0001", {.conhecimentos = 1});
    const QString palavras = QStringLiteral("NOVECENTOS E OITENTA E SETE MIL E SEISCENTOS E QUARENTA E QUATRO REAIS E TRINTA E DOIS CENTAVOS");
    EXPECT_EQ(longo[16], palavras.left(91));
    EXPECT_EQ(longo[17], palavras.mid(91).leftJustified(91, u'*'));
}

TEST_F(LayoutsDeTexto, receipt0005PagesTheBillTableWithItsTotalsAndIssuer)
{
    const QStringList g29 = grade("0005", {.conhecimentos = 29, .nfst = 1});
    EXPECT_TRUE(test::matchesGolden(g29, QStringLiteral("billing/layouts/tests/golden/0005-29.txt")));
    EXPECT_EQ(paginas(g29).size(), 1);

    const QStringList g30 = grade("0005", {.conhecimentos = 30});
    EXPECT_TRUE(test::matchesGolden(g30, QStringLiteral("billing/layouts/tests/golden/0005-30.txt")));
    const auto p30 = paginas(g30);
    ASSERT_EQ(p30.size(), 2);
    EXPECT_TRUE(p30[0][0].endsWith(QLatin1String("Pagina:001")));
    EXPECT_TRUE(p30[1][0].endsWith(QLatin1String("Pagina:002")));
    EXPECT_TRUE(p30[1][5].startsWith(QLatin1String("CTRC  004030")));   // the 30th bill on line 6
    EXPECT_EQ(p30[0][59], QString());
    EXPECT_TRUE(p30[1][59].startsWith(QLatin1String("ECT ____/____/________")));

    const auto p75 = paginas(grade("0005", {.conhecimentos = 75}));
    ASSERT_EQ(p75.size(), 3);
    EXPECT_TRUE(p75[1][49].startsWith(QLatin1String("CTRC  004074")));   // 45 rows on the second page
    EXPECT_TRUE(p75[2][5].startsWith(QLatin1String("CTRC  004075")));
    EXPECT_TRUE(p75[2][0].endsWith(QLatin1String("Pagina:003")));
}

TEST_F(LayoutsDeTexto, receipt0014IsPreviewedFirstAndHasNoPostFooter)
{
    const QStringList g = grade("0014", {.conhecimentos = 30});
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("billing/layouts/tests/golden/0014-30.txt")));
    // Goes through the lines of both pages, as the postal line must be absent from the whole
    // receipt and not just from its last page.
    for (const QString &l : g)
        EXPECT_FALSE(l.startsWith(QLatin1String("ECT ")));
    const print::TextJob j = job("0014", {.conhecimentos = 30});
    const print::TextSettings &s = j.settings();
    // The preview and its zoom come from the layout table; the look, save button and caption come
    // from MontaLayoutDeTexto. Both have to reach the job's settings.
    EXPECT_TRUE(s.preview.enabled);
    EXPECT_EQ(s.preview.zoom, -1);
    EXPECT_EQ(s.preview.look, print::PageLook::Striped);
    EXPECT_TRUE(s.preview.showSave);
    EXPECT_EQ(s.preview.caption, QStringLiteral("FATURA NR: 00000123"));
    // The same items under "0005" go without a preview.
    EXPECT_FALSE(job("0005", {.conhecimentos = 1}).settings().preview.enabled);
    EXPECT_EQ(job("0005", {.conhecimentos = 1}).settings().title, QStringLiteral("FATURA No 00000123"));
}

TEST_F(LayoutsDeTexto, form0013MakesAContinuationPageWhenTheBillsPassLineFourteen)
{
    const QStringList g39 = grade("0013", {.conhecimentos = 39});
    EXPECT_TRUE(test::matchesGolden(g39, QStringLiteral("billing/layouts/tests/golden/0013-39.txt")));
    EXPECT_EQ(paginas(g39).size(), 1);

    const QStringList g40 = grade("0013", {.conhecimentos = 40});
    EXPECT_TRUE(test::matchesGolden(g40, QStringLiteral("billing/layouts/tests/golden/0013-40.txt")));
    const auto p = paginas(g40);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0][14].startsWith(QLatin1String("00004040")));
    // The grid counts from 0, so mid(27) is the text from column 28, where the continuation block
    // puts its asterisks.
    EXPECT_EQ(p[0][36].mid(27), QString(50, u'*'));
    EXPECT_EQ(p[0][25].mid(40, 8), QStringLiteral("    0,00"));
    // Nine characters from the same column 41, one more than the eight of the 0,00 above: a larger
    // amount grows to the right.
    EXPECT_EQ(p[1][25].mid(40, 9), QStringLiteral("987644,32"));
    // The second page has no bills of its own, yet the count is that of the invoice.
    EXPECT_TRUE(p[1][14].endsWith(QLatin1String("QTDE DE CTRC 40")));
    const print::TextJob j = job("0013", {.conhecimentos = 1});
    EXPECT_TRUE(j.settings().testPort);
    EXPECT_EQ(j.settings().lines, 48);
    EXPECT_EQ(j.settings().columns, 100);
}

TEST_F(LayoutsDeTexto, form0002RepeatsItsBlockPerPageAndMovesNotesPastLineSeventyFour)
{
    // Without bills the form stays blank: one page with no cells, even though there are three
    // notes.
    const print::TextJob vazio = job("0002", {.notas = 3});
    ASSERT_EQ(vazio.document().pages.size(), 1);
    EXPECT_TRUE(vazio.document().pages.first().cells.isEmpty());

    // Four bills to a line fill the 30 lines from 40 to 69 with 120 bills, the last line starting
    // at the 117th.
    const QStringList g = grade("0002", {.conhecimentos = 120, .notas = 4});
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("billing/layouts/tests/golden/0002-120-notas.txt")));
    const auto p = paginas(g);
    ASSERT_EQ(p.size(), 2);
    // bills on lines 40 to 69; the first note two lines below the next bill's line 70
    EXPECT_TRUE(p[0][68].startsWith(QLatin1String("   00004117")));
    EXPECT_TRUE(p[0][71].startsWith(QLatin1String("         NOTA 01")));
    EXPECT_TRUE(p[0][73].isEmpty());
    EXPECT_TRUE(p[1][39].startsWith(QLatin1String("         NOTA 02")));
    EXPECT_TRUE(p[1][43].startsWith(QLatin1String("         NOTA 04")));
    EXPECT_TRUE(p[1][13].isEmpty());   // no bills remain: no block

    const auto duas = paginas(grade("0002", {.conhecimentos = 150, .notas = 1}));
    ASSERT_GE(duas.size(), 2);
    EXPECT_TRUE(duas.last()[13].startsWith(QLatin1String("   00000123")));
    EXPECT_TRUE(duas.last()[39].startsWith(QLatin1String("   00004141")));
}

TEST_F(LayoutsDeTexto, onlyTheFiveCodesAreTextLayouts)
{
    for (const char *c : {"0001", "0002", "0005", "0013", "0014"})
        EXPECT_NE(LayoutDeTexto(QLatin1String(c)), nullptr) << c;
    // The blank after "0001" checks that codes are not trimmed, and the empty code must give null
    // too.
    for (const char *c : {"0003", "0000", "0001 ", "FARC", ""})
        EXPECT_EQ(LayoutDeTexto(QLatin1String(c)), nullptr) << c;
}

} // namespace
