// The address check list's page items in both variants.
#include "billing/ListaDeConferenciaDeEnderecos.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;

namespace {

// Feeds the check list from memory and inspects the resulting page items instead of a rendered
// page. bloco() builds a payer with its total, Fonte hands the blocks to the report, and onde()
// turns an item's rectangle into column and line, so expectations read as grid positions. The last
// test begins one step earlier, passing a data packet through blocosDoLote() before the same
// report.
struct Fonte : FonteDaConferencia {
    QList<BlocoDaConferencia> lista;
    QList<BlocoDaConferencia> blocos() override { return lista; }
};

// Everything but the payer's number and bills is fixed. The total is the sum of the freights, so
// expected figures follow from the bills passed in.
BlocoDaConferencia bloco(const QString &cnpj, QList<ConhecimentoDaConferencia> ks)
{
    BlocoDaConferencia b;
    b.cnpj = cnpj;
    b.razaoSocial = QStringLiteral("METALURGICA PAULISTA INDUSTRIA E COMERCIO LTDA");
    b.cobTipoDeEndereco = QStringLiteral("RUA");
    b.cobEndereco = QStringLiteral("DOS METALURGICOS");
    b.cobNumero = QStringLiteral("250");
    b.cobBairro = QStringLiteral("BRAS");
    b.cobCidade = QStringLiteral("SAO PAULO");
    b.cobUf = QStringLiteral("SP");
    b.cobCep = QStringLiteral("03010000");
    b.conhecimentos = std::move(ks);
    // Reads the member and not ks, which has just been moved from.
    for (const auto &k : b.conhecimentos)
        b.total += k.freteTotal;
    return b;
}

// Where a text sits, in grid units (column step 1 mm, line step 4 mm); {-1, -1} when absent.
std::pair<double, double> onde(const print::Page &pagina, const QString &texto)
{
    for (const print::PageItem &it : pagina.items)
        if (it.kind == print::PageItem::Kind::Text && it.text.trimmed() == texto)
            return {it.rectMm.left(), it.rectMm.top() / 4.0};
    // No printed item has a negative position, so an absent text fails any comparison with a real
    // one.
    return {-1, -1};
}

TEST(ListaDeConferencia, beforeGenerationListsEachPayerWithItsBillsAndTotals)
{
    Fonte f;
    f.lista = {bloco(QStringLiteral("61.234.567/0001-17"), {{QStringLiteral("01"), QStringLiteral("00001001"), 100},
                                                           {QStringLiteral("01"), QStringLiteral("00001002"), 200},
                                                           {QStringLiteral("01"), QStringLiteral("00001003"), 1300.5}})};
    const print::PageDocument doc = ListaDeConferenciaDeEnderecos(f, MomentoDaConferencia::AntesDaGeracao);
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Lote de Faturamento para Conferência de Endereços"));
    const print::Page &p = doc.pages[0];
    const auto titulo = onde(p, QString::fromUtf8("LOTE DE FATURAMENTO PARA CONFERÊNCIA DE ENDEREÇOS"));
    EXPECT_EQ(titulo, (std::pair<double, double>{24, 2}));
    EXPECT_EQ(onde(p, QStringLiteral("61.234.567/0001-17")), (std::pair<double, double>{2, 7}));
    // The name is cut at 30 characters, which drops the rest of the seeded company name.
    EXPECT_EQ(onde(p, QStringLiteral("METALURGICA PAULISTA INDUSTRIA")), (std::pair<double, double>{2, 8}));
    EXPECT_EQ(onde(p, QStringLiteral("RUA DOS METALURGICOS No 250 - BRAS")), (std::pair<double, double>{2, 9}));
    EXPECT_EQ(onde(p, QStringLiteral("SAO PAULO-SP Cep 03010000")), (std::pair<double, double>{2, 10}));
    // The bills start on the line of the payer's city and go down one line each: 10, 11 and 12.
    EXPECT_EQ(onde(p, QStringLiteral("00001001")), (std::pair<double, double>{147, 10}));
    EXPECT_EQ(onde(p, QStringLiteral("00001003")), (std::pair<double, double>{147, 12}));
    EXPECT_EQ(onde(p, QStringLiteral("TOTAL GERAL")).first, 2);
    // the block total and the grand total are the same figure, a line apart from the last bill
    int totais = 0;
    // Accepts both ways of writing 1600.50, since the separators depend on the locale. The sum is
    // 100 + 200 + 1300.50.
    for (const print::PageItem &it : p.items)
        if (it.text.contains(QStringLiteral("1.600,50")) || it.text.contains(QStringLiteral("1,600.50")))
            ++totais;
    EXPECT_EQ(totais, 2);
}

TEST(ListaDeConferencia, aBlockIsNeverStartedBelowLineSeventy)
{
    Fonte f;
    // Nine payers, numbered 0 to 8, with one bill each.
    for (int i = 0; i < 9; ++i)
        f.lista << bloco(QStringLiteral("11.111.111/000%1-00").arg(i), {{QStringLiteral("01"), QStringLiteral("0000200%1").arg(i), 10}});
    const print::PageDocument doc = ListaDeConferenciaDeEnderecos(f, MomentoDaConferencia::AntesDaGeracao);
    ASSERT_EQ(doc.pages.size(), 2);
    // blocks of one bill take eight lines: 7, 15, ... 63 on the first page, the ninth on a new one
    EXPECT_EQ(onde(doc.pages[0], QStringLiteral("11.111.111/0007-00")).second, 63);
    EXPECT_EQ(onde(doc.pages[1], QStringLiteral("11.111.111/0008-00")).second, 7);
    // The new page repeats the title at its usual line.
    EXPECT_EQ(onde(doc.pages[1], QString::fromUtf8("LOTE DE FATURAMENTO PARA CONFERÊNCIA DE ENDEREÇOS")).second, 2);
}

TEST(ListaDeConferencia, afterGenerationAnInvoiceOfThreeInstalmentsListsEachBillOnce)
{
    data::DataPacket m;
    // The order of these names must match the order of the values in the rows below, because a row
    // holds values by position.
    for (const char *c : {"Cnpj", "RazaoSocial", "CobTipoDeEndereco", "CobEndereco", "CobNumero", "CobBairro", "CobCidade", "CobUf",
                          "CobCep", "Fatura", "FilialLancamento", "Conhecimento", "FreteTotal", "Empresa", "SerieDaFatura", "Emissao"}) {
        data::FieldDef d;
        d.name = QLatin1String(c);
        m.fields << d;
    }
    // Three instalments by two bills give six rows, as a join would. The instalment is the outer
    // loop, so repeats of a bill are not adjacent and comparing with the previous row would not
    // remove them.
    for (int parcela = 0; parcela < 3; ++parcela)
        for (const auto &[numero, frete] : {std::pair{"00001001", 100.0}, std::pair{"00001002", 250.0}})
            m.rows << data::Row{QStringLiteral("61.234.567/0001-17"), QStringLiteral("METALURGICA"), QStringLiteral("RUA"),
                                QStringLiteral("DOS METALURGICOS"), QStringLiteral("250"), QStringLiteral("BRAS"), QStringLiteral("SAO PAULO"),
                                QStringLiteral("SP"), QStringLiteral("03010000"), QStringLiteral("00000045"), QStringLiteral("01"),
                                QLatin1String(numero), frete, QStringLiteral("01"), QStringLiteral("F01 "),
                                QDateTime(QDate(2026, 12, 19), QTime(0, 0))};
    const QList<BlocoDaConferencia> blocos = blocosDoLote(m);
    ASSERT_EQ(blocos.size(), 1);
    EXPECT_EQ(blocos[0].conhecimentos.size(), 2);
    // 100 + 250, counted once; adding up all six rows would give 1050.
    EXPECT_DOUBLE_EQ(blocos[0].total, 350.0);
    Fonte f;
    f.lista = blocos;
    const print::PageDocument doc = ListaDeConferenciaDeEnderecos(f, MomentoDaConferencia::DepoisDaGeracao, QStringLiteral("2026/12/19 10:30:00"));
    ASSERT_EQ(doc.pages.size(), 1);
    const print::Page &p = doc.pages[0];
    EXPECT_EQ(doc.setup.title, QStringLiteral("Lote de Faturamento 2026/12/19 10:30:00"));
    EXPECT_EQ(onde(p, QStringLiteral("LOTE DE FATURAMENTO 2026/12/19 10:30:00")), (std::pair<double, double>{45, 2}));
    // In this variant the address line ends at the number, without the district that the list
    // before generation adds. The comparison is on the whole text, so a district would make it
    // fail.
    EXPECT_EQ(onde(p, QStringLiteral("RUA DOS METALURGICOS No 250")), (std::pair<double, double>{2, 9}));
    // Company, invoice and series, with the series trimmed: the row carries it as "F01 ".
    EXPECT_EQ(onde(p, QStringLiteral("01/00000045/F01")), (std::pair<double, double>{68, 10}));
    EXPECT_EQ(onde(p, QStringLiteral("19/12/2026")), (std::pair<double, double>{107, 10}));
    EXPECT_EQ(onde(p, QStringLiteral("00001002")), (std::pair<double, double>{149, 11}));
    int vezes = 0;
    // Adds 1 for each matching item, as a true comparison counts as one.
    for (const print::PageItem &it : p.items)
        vezes += it.text.trimmed() == QLatin1String("00001001");
    EXPECT_EQ(vezes, 1);
}

} // namespace
