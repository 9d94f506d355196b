// The load's separation map and the branch's loading forecast as page models over fixture
// rows: the analytic map with its product lines and the boxes total per invoice, the synthetic
// map without column titles, page breaks with numbered heads, and the forecast's store runs,
// sub-totals and general total across a page break; golden grids of each.
#include "loads/assembly/MapaDeSeparacao.h"
#include "loads/assembly/tests/GradeDaPagina.h"

#include "platform/text/NumberFormat.h"
#include "tests/support/GoldenGrid.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

using namespace cv;
using namespace cv::loads;

namespace {

// Lays out fixture rows with mapaDeSeparacao and previsaoDeCarregamento and reads the pages back
// in two ways. Item lookups show the font of a text, which a text grid can't carry; gradeDaPagina
// turns a page into lines where a position can be checked by line and column. Each layout has its
// own line step, and a grid must be made with the step of the layout that drew the page. The small
// cases also compare the full document with a golden file, while the cases of 70 rows check counts
// and sums across the page break.
const print::PageItem *itemDeTexto(const print::Page &p, const QString &texto)
{
    // Compares the whole text, padding included, and returns the address of an item inside the
    // page, so the page must outlive the pointer.
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && i.text == texto)
            return &i;
    return nullptr;
}

// Rounds just as gradeDaPagina does for texts, so the result can be used as an index into that
// grid. Rules are shifted by 1/3.6 of a line there and don't fit this formula.
int linhaDe(const print::PageItem &i, double passo) { return int(std::lround(i.rectMm.top() / passo)); }

// Units come before boxes and the DUN-14 before the EAN-13; the arguments of each pair have the
// same type, so a swap would compile. Load, series and shipper are the same for all rows.
LinhaDoMapa produto(const char *nota, const char *controle, const char *loja, const char *codigo, const char *descricao, double unidades,
                    double caixas, const char *dun, const char *ean, const char *pedido = "123")
{
    LinhaDoMapa l;
    l.filialLancamento = QStringLiteral("01");
    l.numeroDaCarga = QStringLiteral("000000000012");
    l.nomeDoDestinatario = QLatin1String(loja);
    l.pedido = QLatin1String(pedido);
    l.notaFiscal = QLatin1String(nota);
    l.notaFiscalSerie = QStringLiteral("1");
    l.controle = QLatin1String(controle);
    l.nomeDoRemetente = QStringLiteral("FABRICA DE PARAFUSOS LTDA");
    l.codigoDoProdutoCliente = QLatin1String(codigo);
    l.descricao = QLatin1String(descricao);
    l.quantidadeUnidade = unidades;
    l.quantidadeCaixa = caixas;
    l.dun14 = QLatin1String(dun);
    l.ean13 = QLatin1String(ean);
    return l;
}

// Three rows that cover the choices of the analytic map: a product with a DUN-14 only, one with an
// EAN-13 only, and one without boxes. The first two belong to invoice 00001001 and give 2 + 1 = 3
// boxes; the third is alone in invoice 00001002.
QList<LinhaDoMapa> linhasDoModelo()
{
    return {produto("00001001", "000000000101", "LOJA CENTRO", "PAR-10", "PARAFUSO SEXTAVADO 10MM", 200, 2, "17891234567892", ""),
            produto("00001001", "000000000101", "LOJA CENTRO", "KIT-FIX", "KIT DE FIXACAO 50 PECAS", 10, 1, "", "7891234567901"),
            produto("00001002", "000000000102", "LOJA NORTE", "PAR-10", "PARAFUSO SEXTAVADO 10MM", 50, 0, "", "7891234567895", "45")};
}

// Passed in as text, so the golden files don't depend on the day of the run.
const QString kDataHora = QStringLiteral("31/12/2026 09:30:00");

} // namespace

TEST(MapaDeSeparacao, analiticoPoeProdutosETotalDeCaixasPorNota)
{
    const print::PageDocument d = mapaDeSeparacao(linhasDoModelo(), true, kDataHora);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_TRUE(d.setup.landscape);
    const print::Page &p = d.pages[0];
    // The grid puts a text whose left edge is at x mm at index x - 1, so mid(171) below reads what
    // is printed from 172 mm on.
    const QStringList g = gradeDaPagina(p, kPassoDaLinhaDoMapa);
    // the column titles, the load's heading in bold and each invoice line in bold
    EXPECT_TRUE(g.value(4).startsWith(QStringLiteral("    PRODUTO")));
    const print::PageItem *carga = itemDeTexto(p, QStringLiteral("CARGA: 000000000012"));
    // The pointer is null when the text is not on the page, so this must stop the test before the
    // font is read.
    ASSERT_NE(carga, nullptr);
    EXPECT_TRUE(carga->font.bold);
    EXPECT_EQ(carga->font.pointSize, 10);
    const print::PageItem *nf1 = itemDeTexto(p, QStringLiteral("NF: 00001001"));
    const print::PageItem *nf2 = itemDeTexto(p, QStringLiteral("NF: 00001002"));
    ASSERT_TRUE(nf1 && nf2);
    EXPECT_TRUE(nf1->font.bold);
    EXPECT_EQ(nf1->font.pointSize, 8);
    // two product lines, then the first invoice's 3 boxes, a blank line, the next invoice
    const int l1 = linhaDe(*nf1, kPassoDaLinhaDoMapa);
    // Counted from the invoice line l1, the products are on l1 + 2 and l1 + 3, the boxes total on
    // l1 + 4, and the next invoice on l1 + 6.
    EXPECT_EQ(linhaDe(*nf2, kPassoDaLinhaDoMapa), l1 + 2 + 2 + 2);
    EXPECT_EQ(g.value(l1 + 4).mid(171).trimmed(), QStringLiteral("3"));
    // the DUN-14 where there is one, the EAN-13 otherwise; a line without boxes shows no "CX"
    EXPECT_EQ(g.value(l1 + 2).mid(141, 14), QStringLiteral("17891234567892"));
    EXPECT_EQ(g.value(l1 + 3).mid(141, 13), QStringLiteral("7891234567901"));
    const int l2 = linhaDe(*nf2, kPassoDaLinhaDoMapa);
    EXPECT_FALSE(g.value(l2 + 2).contains(QStringLiteral("CX")));
    // the last invoice had no boxes: no total after it
    EXPECT_TRUE(g.mid(l2 + 3).join(QString()).trimmed().isEmpty()) << g.join(u'\n').toStdString();
    // the order padded to 9 at its column, the shipper cut to 15
    EXPECT_EQ(g.value(l1).mid(175, 9), QStringLiteral("      123"));
    // The blank after PARA matters: an uncut name would go on with FUSOS there.
    EXPECT_TRUE(g.value(l1).contains(QStringLiteral("REM: FABRICA DE PARA ")));
    EXPECT_TRUE(test::matchesGolden(gradeDoDocumento(d, kPassoDaLinhaDoMapa), QStringLiteral("loads/assembly/tests/golden/MapaAnalitico.txt")));
}

// The rows carry the sums that the analytic rows would give: 200 + 10 = 210 units and 2 + 1 = 3
// boxes for the first invoice, 50 units and no boxes for the second.
TEST(MapaDeSeparacao, sinteticoSemTitulosUmaLinhaPorNota)
{
    // the synthetic statement gives one row per invoice with its summed quantities
    QList<LinhaDoMapa> notas{produto("00001001", "000000000101", "LOJA CENTRO", "", "", 210, 3, "", ""),
                             produto("00001002", "000000000102", "LOJA NORTE", "", "", 50, 0, "", "", "45")};
    const print::PageDocument d = mapaDeSeparacao(notas, false, kDataHora);
    ASSERT_EQ(d.pages.size(), 1);
    const QStringList g = gradeDaPagina(d.pages[0], kPassoDaLinhaDoMapa);
    // The lookup needs the exact text, hence the blanks before QTD; without them the check would
    // pass even with the title on the page.
    for (const char *titulo : {"PRODUTO", "DESCRICAO", "   QTD", "DUN14/EAN13", "SEPARACAO"})
        EXPECT_EQ(itemDeTexto(d.pages[0], QLatin1String(titulo)), nullptr) << titulo;
    EXPECT_FALSE(itemDeTexto(d.pages[0], QStringLiteral("NF: 00001001"))->font.bold);
    EXPECT_EQ(g.filter(QStringLiteral("NF: ")).size(), 2);
    const QString nota1 = g.filter(QStringLiteral("NF: 00001001")).value(0);
    // Quantities are right-aligned in 6 characters with their unit in a later column; an invoice
    // without boxes must not show the CX unit at all.
    EXPECT_EQ(nota1.mid(27, 6), QStringLiteral("   210"));
    EXPECT_EQ(nota1.mid(41, 2), QStringLiteral("UN"));
    EXPECT_EQ(nota1.mid(52, 6), QStringLiteral("     3"));
    EXPECT_EQ(nota1.mid(65, 2), QStringLiteral("CX"));
    EXPECT_FALSE(g.filter(QStringLiteral("NF: 00001002")).value(0).contains(QStringLiteral("CX")));
    EXPECT_TRUE(test::matchesGolden(gradeDoDocumento(d, kPassoDaLinhaDoMapa), QStringLiteral("loads/assembly/tests/golden/MapaSintetico.txt")));
}

TEST(MapaDeSeparacao, quebraDePaginaRepeteOCabecalhoNumerado)
{
    // one invoice of 70 product lines: the body runs past line 62
    QList<LinhaDoMapa> linhas;
    for (int i = 0; i < 70; ++i)
        linhas << produto("00001001", "000000000101", "LOJA CENTRO", "PAR-10", "PARAFUSO", 1, 1, "", "7891234567895");
    const print::PageDocument d = mapaDeSeparacao(linhas, true, kDataHora);
    ASSERT_EQ(d.pages.size(), 2);
    int itens = 0;
    for (qsizetype n = 0; n < d.pages.size(); ++n) {
        const QStringList g = gradeDaPagina(d.pages[n], kPassoDaLinhaDoMapa);
        EXPECT_TRUE(g.value(2).startsWith(QStringLiteral("    ROMANEIO DE SEPARACAO DE PRODUTOS"))) << n;
        // simplified() reduces the padding between the word and the number to one blank, so the
        // check holds whatever the width of the number field.
        EXPECT_EQ(g.value(2).mid(169).simplified(), QStringLiteral("PAGINA ") + QString::number(n + 1));
        EXPECT_TRUE(g.value(4).contains(QStringLiteral("DESCRICAO")));
        // A product line is known by its code at index 7. Counting over both pages proves that the
        // break neither drops nor repeats one of the 70 lines.
        for (qsizetype l = 0; l < g.size(); ++l)
            if (g[l].mid(7, 6) == QStringLiteral("PAR-10")) {
                ++itens;
                EXPECT_LE(l, 63) << "page " << n + 1;
            }
    }
    EXPECT_EQ(itens, 70);
    // the invoice's boxes after its last line, on the second page
    EXPECT_TRUE(gradeDaPagina(d.pages[1], kPassoDaLinhaDoMapa).join(u'\n').contains(QStringLiteral("    70")));
}

namespace {

// The cubed weight is derived as half the gross weight, for example 17.75 for 35.5, so the two
// weight columns can't be mistaken for each other. The cubage is the same for every invoice.
NotaDaPrevisao nota(const char *loja, const char *nf, double volumes, double peso, double valor)
{
    NotaDaPrevisao n;
    n.destinatario = QLatin1String(loja);
    n.remetente = QStringLiteral("FABRICA DE PARAFUSOS LTDA");
    n.conhecimento = QStringLiteral("00009106");
    n.notaFiscal = QLatin1String(nf);
    n.volumes = volumes;
    n.pesoBruto = peso;
    n.pesoCubado = peso / 2;
    n.cubagem = 0.25;
    n.valor = valor;
    return n;
}

// The value column of the lines that start with `rotulo` at column 75.
QStringList valoresDe(const QStringList &g, const char *rotulo)
{
    QStringList out;
    // mid(74) is column 75 counted from one. The label must begin right there, so asking for
    // "TOTAL GERAL" doesn't pick up the "SUB TOTAL" lines. One value comes back for each matching
    // line, from top to bottom, and an empty list if there is none.
    for (const QString &l : g)
        if (l.mid(74).startsWith(QLatin1String(rotulo)))
            out << l.mid(190).trimmed();
    return out;
}

} // namespace

TEST(PrevisaoDeCarregamento, lojaQuebradaRepeteONomeETotaisSomam)
{
    // One invoice per store, so each sub-total is the invoice's own value, and the general total
    // is 1250 + 100.25 = 1350.25.
    const QList<NotaDaPrevisao> duas{nota("LOJA CENTRO", "00007301", 3, 35.5, 1250), nota("LOJA NORTE", "00007302", 2, 10, 100.25)};
    const print::PageDocument pequena = previsaoDeCarregamento(duas, QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA"), QDate(2026, 12, 31));
    ASSERT_EQ(pequena.pages.size(), 1);
    EXPECT_FALSE(pequena.setup.landscape);
    const QStringList g = gradeDaPagina(pequena.pages[0], kPassoDaLinhaDaPrevisao);
    EXPECT_TRUE(g.value(2).startsWith(QStringLiteral("     TRANSPORTADORA DEMONSTRACAO LTDA")));
    EXPECT_EQ(g.value(2).mid(189), QStringLiteral("PAGINA:  1"));
    EXPECT_EQ(g.value(3).mid(189), QStringLiteral("31/12/2026"));
    EXPECT_EQ(g.value(7).left(20).trimmed(), QStringLiteral("LOJA CENTRO"));
    EXPECT_EQ(g.value(7).mid(124, 10), QStringLiteral("     35,50"));
    EXPECT_EQ(valoresDe(g, "SUB TOTAL"), (QStringList{QStringLiteral("1250,00"), QStringLiteral("100,25")}));
    EXPECT_EQ(valoresDe(g, "TOTAL GERAL"), QStringList{QStringLiteral("1350,25")});
    EXPECT_TRUE(test::matchesGolden(gradeDoDocumento(pequena, kPassoDaLinhaDaPrevisao),
                                    QStringLiteral("loads/assembly/tests/golden/PrevisaoDeCarregamento.txt")));

    // a store of 70 invoices runs over the page: its name again on top, one sub-total at its end
    QList<NotaDaPrevisao> muitas;
    double soma = 0;
    for (int i = 0; i < 70; ++i) {
        // Every invoice has a different value, so a line lost or added twice at the break would
        // change the total. The sum is 70 * 10.01 + (0 + 1 + ... + 69) = 700.70 + 2415 = 3115.70.
        muitas << nota("LOJA CENTRO", "00008000", 1, 1, 10.01 + i);
        soma += 10.01 + i;
    }
    muitas << nota("LOJA NORTE", "00008100", 1, 1, 5);
    const print::PageDocument d = previsaoDeCarregamento(muitas, QStringLiteral("TRANSPORTADORA"), QDate(2026, 12, 31));
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList p1 = gradeDaPagina(d.pages[0], kPassoDaLinhaDaPrevisao), p2 = gradeDaPagina(d.pages[1], kPassoDaLinhaDaPrevisao);
    EXPECT_EQ(p2.value(2).mid(189), QStringLiteral("PAGINA:  2"));
    EXPECT_TRUE(p2.value(5).startsWith(QStringLiteral("     DESTINATARIO")));
    EXPECT_EQ(p2.value(7).left(20).trimmed(), QStringLiteral("LOJA CENTRO"));
    // Within a page the name stands on the first line of the store's run only; the other invoices
    // leave that column blank.
    EXPECT_EQ(p1.filter(QStringLiteral("LOJA CENTRO")).size(), 1);
    EXPECT_EQ(p1.filter(QStringLiteral("00008000")).size() + p2.filter(QStringLiteral("00008000")).size(), 70);
    // The store goes on to the next page, so its sub-total must wait. One printed at the foot of
    // this page would cover part of the store.
    EXPECT_TRUE(valoresDe(p1, "SUB TOTAL").isEmpty());
    const QStringList subtotais = valoresDe(p2, "SUB TOTAL");
    ASSERT_EQ(subtotais.size(), 2);
    // The expected text uses the same number mask as the page, so rounding and the decimal sign
    // agree. LOJA NORTE then adds 5, which makes the general total 3120.70.
    EXPECT_EQ(subtotais[0], text::formatFloat(u"#######.00", soma));
    EXPECT_EQ(valoresDe(p2, "TOTAL GERAL"), QStringList{text::formatFloat(u"#######.00", soma + 5)});
}
