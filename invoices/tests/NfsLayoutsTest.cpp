// The service-invoice forms rendered from invoices made in memory, read back as the writes at
// the places the pre-printed forms have their boxes.
#include "invoices/NfsLayouts.h"

#include "platform/print/TextJob.h"
#include "shell/Diversos.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
namespace nfs = cv::invoices::nfservico;

namespace {

using Linhas = QList<QVariantMap>;

// An invoice record with its lists and look-ups in memory.
struct NotaEmMemoria : print::layout::LayoutSource {
    // Amounts are doubles and dates are ready-made text, and text() below treats the two
    // differently.
    QVariantMap campos{{"NotaFiscal", "00000042"}, {"Emissao", "17/12/2026"}, {"TotalDaNota", 1234.5}, {"TotalDoIss", 61.73}};
    // Some values carry stray blanks on purpose: "RUA ", "100 " and " CENTRO " have to print as
    // RUA DAS INDUSTRIAS 100 and CENTRO. Of the two instalments, the expected texts show the
    // first.
    QHash<QString, Linhas> listas{
        {QLatin1String(nfs::lista::Cliente),
         {{{"RazaoSocial", "METALURGICA PAULISTA LTDA"}, {"Cnpj", "61.234.567/0001-17"}, {"Inscricao", "110042490114"},
           {"TipoDeEndereco", "RUA "}, {"Endereco", "DAS INDUSTRIAS"}, {"Numero", "100 "}, {"Bairro", " CENTRO "},
           {"Cidade", "SAO PAULO"}, {"Uf", "SP"}, {"Cep", "01001-000"}, {"Contato", "11 5555-0000"}}}},
        {QLatin1String(nfs::lista::Duplicatas), {{{"Vencimento", "16/01/2027"}}, {{"Vencimento", "15/02/2027"}}}}};
    // Answers for lookup(), by query name. A name without an entry gives an empty list, as if the
    // query found nothing.
    QHash<QString, QStringList> consultas;

    // Appends n items of 85 x 2 = 170 and their complements, tied to the item by service code. It
    // adds to what is there, so a second call would repeat the codes.
    void itens(int n, int complementosPorItem)
    {
        for (int i = 1; i <= n; ++i) {
            // Pads the code to six digits: 1 becomes 000001.
            const QString codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            listas[nfs::lista::Itens] << QVariantMap{{"CodigoDoServico", codigo}, {"UnidadeDeMedida", "HR"}, {"Unitario", 85.0},
                                                {"Quantidade", 2}, {"TotalDoItem", 170.0},
                                                {"DescricaoDoServico", QStringLiteral("SERVICO %1").arg(i)}};
            // The two leading blanks show how each form treats them: 0001 prints COMPL 1.1 without
            // them, while 0002 and 0003 keep them.
            for (int k = 1; k <= complementosPorItem; ++k)
                listas[nfs::lista::Complementos] << QVariantMap{{"CodigoDoServico", codigo},
                                                           {"Complemento", QStringLiteral("  COMPL %1.%2").arg(i).arg(k)}};
        }
    }

    // A double comes out with a decimal comma, 1234.5 as 1234,5. QString::number keeps six
    // significant digits, so 1234567.89 would read 1,23457e+06; exact amounts come through
    // number().
    QString text(const QString &f) const override
    {
        const QVariant v = campos.value(f);
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble()).replace(u'.', u',') : v.toString();
    }
    double number(const QString &f) const override { return campos.value(f).toDouble(); }
    // Null means the key is absent; a field that holds an empty string is not null.
    bool isNull(const QString &f) const override { return !campos.contains(f); }
    int rowCount(const QString &l) const override { return int(listas.value(l).size()); }
    // A row or field that does not exist gives an empty string, since value() falls back to a
    // default at each step.
    QString rowText(const QString &l, int r, const QString &f) const override { return listas.value(l).value(r).value(f).toString(); }
    double rowNumber(const QString &l, int r, const QString &f) const override { return listas.value(l).value(r).value(f).toDouble(); }
    bool predicate(const QString &) const override { return false; }
    QStringList lookup(const QString &n) const override { return consultas.value(n); }

    // Renders against this object and returns a copy of the pages, so the result can outlive the
    // job.
    QList<print::TextPage> paginas(const print::layout::TextLayout &l) const
    {
        return print::layout::renderLayout(l, *this, false).document().pages;
    }
};

// One expected write; the line and column are where the text begins.
struct Escrito {
    int linha;
    int coluna;
    const char *texto;
};

// What was written last at (line, column) of the page; empty when nothing was.
QString nfsEscritoEm(const print::TextPage &p, int linha, int coluna)
{
    QString t;
    for (const print::TextCell &c : p.cells)
        if (c.line == linha && c.column == coluna)
            t = c.text;
    return t;
}

// Checks only the places listed, so extra writes elsewhere go unnoticed unless a test counts them.
// A mismatch does not stop the rest, and the message names the place.
void nfsConfere(const print::TextPage &p, std::initializer_list<Escrito> esperado)
{
    for (const Escrito &e : esperado)
        EXPECT_EQ(nfsEscritoEm(p, e.linha, e.coluna), QString::fromUtf8(e.texto)) << "line " << e.linha << " column " << e.coluna;
}

// Counts writes and not visible characters, so writing an empty text on the line would count as
// well.
int nfsEscritasNaLinha(const print::TextPage &p, int linha)
{
    int n = 0;
    for (const print::TextCell &c : p.cells)
        n += c.line == linha ? 1 : 0;
    return n;
}

} // namespace

TEST(LayoutNfs0001, headerAndItemsCutBelowLine38WithTheTotals)
{
    NotaEmMemoria n;
    n.itens(3, 1);
    const auto p = n.paginas(nfs::layoutNfs0001());
    ASSERT_EQ(p.size(), 1);
    nfsConfere(p[0], {
                         {1, 93, "00000042"},
                         {2, 61, "X"},
                         {6, 3, "PRESTACAO DE SERVICO"},
                         {9, 84, "17/12/2026"},
                         {11, 84, "17/12/2026"},
                         {9, 3, "METALURGICA PAULISTA LTDA"},
                         {11, 3, "RUA DAS INDUSTRIAS 100"},
                         {11, 50, "CENTRO"},
                         {13, 31, "11 5555-0000"},
                         {16, 3, "NF da Fatura: 00000042"},
                         {16, 38, "Total da NF: 1.234,50"},
                         {16, 72, "Vencimento: 16/01/2027"},
                         {35, 3, "SERVICO 1"},
                         {36, 3, "COMPL 1.1"},
                         {37, 3, "SERVICO 2"},
                         {36, 88, "     61,73"},
                         {38, 88, "  1.234,50"},
                         {43, 88, "  1.234,50"},
                         {62, 84, "00000042"},
                     });
    // the second item's complement and the third item would fall on line 38 and below
    for (int linha : {39, 40})
        EXPECT_EQ(nfsEscritasNaLinha(p[0], linha), 0) << linha;
    // line 38 holds only the total, written again with each printed item
    for (const print::TextCell &c : p[0].cells) {
        // Repeated writes of the total are allowed, so the column is checked and not the number of
        // cells.
        if (c.line == 38) {
            EXPECT_EQ(c.column, 88) << c.text.toStdString();
        }
    }
}

TEST(LayoutNfs0001, withoutItemsNoTotalsArePrinted)
{
    NotaEmMemoria n;
    const auto p = n.paginas(nfs::layoutNfs0001());
    ASSERT_EQ(p.size(), 1);
    for (int linha : {35, 36, 38, 43, 62})
        EXPECT_EQ(nfsEscritasNaLinha(p[0], linha), 0) << linha;
    // The header does not depend on the items and still prints.
    EXPECT_EQ(nfsEscritoEm(p[0], 1, 93), "00000042");
}

TEST(LayoutNfs0002, itemsWithoutLimitObservationsUpwardsAndTheTotalBelowThePage)
{
    NotaEmMemoria n;
    n.itens(2, 2);
    n.consultas[nfs::consulta::CondicaoDeFaturamento] = {"30/60/90 DIAS"};
    // two observations of three lines, codes and lines in order
    for (const char *l : {"OBS A1", "OBS A2", "OBS A3", "OBS B1", "OBS B2", "OBS B3"})
        n.listas[nfs::lista::Observacoes] << QVariantMap{{"Linha", l}};
    // Replaces COMPL 1.1 with a text wider than its column, to show that it is cut and does not
    // run into the unit price.
    n.listas[nfs::lista::Complementos][0]["Complemento"] = QStringLiteral("X").repeated(60);
    const auto p = n.paginas(nfs::layoutNfs0002());
    ASSERT_FALSE(p.isEmpty());
    nfsConfere(p[0], {
                         {10, 79, "17/12/2026"},
                         {14, 17, "METALURGICA PAULISTA LTDA"},
                         {16, 17, "RUA DAS INDUSTRIAS 100"},
                         {21, 17, "30/60/90 DIAS"},
                         {25, 7, "2"},
                         {25, 11, "HR"},
                         {25, 18, "SERVICO 1"},
                         {25, 76, "85,00"},
                         {25, 91, "170,00"},
                         {26, 18, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
                         {27, 18, "  COMPL 1.2"},
                         {28, 18, "SERVICO 2"},
                         {50, 18, "OBS B3"},
                         {49, 18, "OBS B2"},
                         {48, 18, "OBS B1"},
                         {47, 18, "OBS A3"},
                         {45, 18, "OBS A1"},
                     });
    EXPECT_EQ(nfsEscritasNaLinha(p[0], 44), 0);
    // the total goes out at line 52, past the 51-line page, as the text engine keeps it
    EXPECT_EQ(p.size(), 1);
    EXPECT_EQ(nfsEscritoEm(p[0], 52, 91), "1.234,50");
}

TEST(LayoutNfs0004, theRateAsAWholeNumberAndTheIcmsAmount)
{
    // The rate arrives as text with a decimal comma. 12,75 becomes 12, and 1234.5 x 12 / 100 =
    // 148,14. A zero rate prints the percent sign without a digit and an amount of 0,00.
    const struct {
        const char *aliquota, *coluna, *icms;
    } casos[] = {
        {"12,75", "12%", "    148,14"},   // the fraction is dropped
        {"0", "%", "      0,00"},
    };
    for (const auto &caso : casos) {
        NotaEmMemoria n;
        n.itens(16, 0);
        n.consultas[nfs::consulta::AliquotaDeIcms] = {QString::fromUtf8(caso.aliquota)};
        const auto p = n.paginas(nfs::layoutNfs0004());
        ASSERT_FALSE(p.isEmpty());
        // Adds the rate to failure messages, since both rounds check the same places.
        SCOPED_TRACE(caso.aliquota);
        nfsConfere(p[0], {
                             {2, 147, "00000042"},
                             {8, 3, "NOTA FISCAL DE VENDA"},
                             {23, 3, "SERVICO 1"},
                             {23, 87, "2"},
                             {23, 105, "85,00"},
                             {23, 130, "170,00"},
                             {23, 148, caso.coluna},
                             {37, 3, "SERVICO 15"},
                             {42, 10, "  1.234,50"},
                             {42, 40, caso.icms},
                             {44, 145, "  1.234,50"},
                             {63, 147, "00000042"},
                         });
        EXPECT_EQ(nfsEscritoEm(p[0], 38, 3), "");   // at most 15 items
    }
}

TEST(LayoutDeNotaDeServico, onlyTheTextCodesHaveALayout)
{
    // Addresses are compared, so the lookup has to return the very object that the layout function
    // gives and not a copy.
    EXPECT_EQ(nfs::layoutDeNotaDeServico("0001"), &nfs::layoutNfs0001());
    EXPECT_EQ(nfs::layoutDeNotaDeServico("0002"), &nfs::layoutNfs0002());
    EXPECT_EQ(nfs::layoutDeNotaDeServico("0004"), &nfs::layoutNfs0004());
    // 0003 has no text layout because it is built as a page document by paginaNfs0003.
    for (const char *c : {"0003", "0005", ""})
        EXPECT_EQ(nfs::layoutDeNotaDeServico(c), nullptr) << c;
}

TEST(LayoutNfs0003, eachTextSitsOnItsLineAndColumnAndTheValueInWordsGoesOnTwoLines)
{
    NotaEmMemoria n;
    n.itens(1, 1);
    // Large enough for the amount in words to need a second line; the size check below fails the
    // test if it ever does not.
    n.campos["TotalDaNota"] = 1234567.89;
    n.listas[QLatin1String(nfs::lista::Filial)] << QVariantMap{{"RazaoSocial", "TRANSPORTES DEMO LTDA"}, {"Cidade", "SAO PAULO"},
                                                              {"Uf", "SP"}, {"Cnpj", "12.345.678/0001-95"}};
    const print::PageDocument doc = nfs::paginaNfs0003(n);
    ASSERT_EQ(doc.pages.size(), 1);
    const QString extenso = shell::ValorPorExtenso(1234567.89);
    ASSERT_GT(extenso.size(), 73);
    // The words are cut after 73 characters, not at a word end. The second line starts with 19
    // blanks, the length of "VALOR POR EXTENSO: ", so it lines up under the first.
    const struct {
        int linha, coluna;
        QString texto;
    } casos[] = {
        {4, 75, "NOTA FISCAL N. 00000042"},
        {9, 4, "SAO PAULO - SP - 12.345.678/0001-95"},
        {13, 4, "NOTA FISCAL  : 00000042"},
        {13, 150, "VENCIMENTO : 16/01/2027"},
        {24, 4, "CNPJ         : 61.234.567/0001-17IE : 110042490114"},
        {28, 4, "VALOR POR EXTENSO: " + extenso.left(73)},
        {29, 4, QString(19, u' ') + extenso.mid(73, 73)},
        {36, 36, "SERVICO 1"},
        {36, 186, "170,00"},
        {37, 4, "  COMPL 1.1"},
    };
    // Items are found by their text and then measured; if a text occurs more than once, each
    // occurrence has to sit at the same place.
    for (const auto &c : casos) {
        bool achou = false;
        for (const print::PageItem &it : doc.pages[0].items) {
            if (it.text != c.texto)
                continue;
            achou = true;
            EXPECT_NEAR(it.rectMm.left(), c.coluna * 1.0, 0.01) << c.texto.toStdString();
            EXPECT_NEAR(it.rectMm.top(), c.linha * 4.0, 0.01) << c.texto.toStdString();
        }
        EXPECT_TRUE(achou) << c.texto.toStdString();
    }
    // The invoice number heading is the one text in bold italic Verdana; the other texts have to
    // be plain Courier New, whose fixed width keeps the columns aligned.
    for (const print::PageItem &it : doc.pages[0].items) {
        if (it.text.startsWith("NOTA FISCAL N. ")) {
            EXPECT_TRUE(it.font.bold && it.font.italic);
            EXPECT_EQ(it.font.family, "Verdana");
        } else if (it.kind == print::PageItem::Kind::Text) {
            EXPECT_EQ(it.font.family, "Courier New") << it.text.toStdString();
            EXPECT_FALSE(it.font.bold || it.font.italic) << it.text.toStdString();
        }
    }
}
