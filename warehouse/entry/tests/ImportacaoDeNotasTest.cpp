// The shipper's invoice file read through its table and the reading's hooks: the CGC rebuild,
// amounts with and without implied decimals, order links, the tax type an IJ line sets, the
// numbering of invoices and items, an invoice without items, and a line that stops the reading.
#include "warehouse/entry/ImportacaoDeNotas.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using warehouse::leImportacaoDeNotas;
using warehouse::LeituraDaImportacao;

namespace importacao_de_notas {

// Joins the lines with CR LF, with none after the last, and encodes them as Latin-1, as the reader
// takes bytes. The branch and the depositor are the same for every test and come back in each
// invoice as filialLancamento and cliente.
LeituraDaImportacao le(const QStringList &linhas) { return leImportacaoDeNotas(linhas.join(QStringLiteral("\r\n")).toLatin1(), QStringLiteral("01"), QStringLiteral("61.234.567/0001-17")); }

TEST(ImportacaoDeNotas, cgcDeQuinzeDigitos)
{
    struct Caso { const char *digitos, *cnpj; };
    // Fifteen digits hold one more than a CNPJ. A leading zero is dropped, so 033445566000186
    // becomes 33.445.566/0001-86; a first digit other than zero is kept, giving a root of nine
    // digits. Only one zero goes: 000000000000191 still starts with 00.000.000.
    for (const Caso &c : {Caso{"033445566000186", "33.445.566/0001-86"}, Caso{"123456789000195", "123.456.789/0001-95"},
                          Caso{"000000000000191", "00.000.000/0001-91"}}) {
        SCOPED_TRACE(c.digitos);
        EXPECT_EQ(warehouse::cnpjDoCgc(QString::fromLatin1(c.digitos)), QLatin1String(c.cnpj));
        // The same digits now go through a file. The 01 line carries the same 13-digit numbers in
        // each case, so the expected sender can only come from the IGCGC line.
        const LeituraDaImportacao l = le({QStringLiteral("01 3344556600018 6123456700011"), QStringLiteral("IGCGC") + QLatin1String(c.digitos)});
        ASSERT_EQ(l.notas.size(), 1);
        EXPECT_EQ(l.notas[0].remetente, QLatin1String(c.cnpj));
    }
}

TEST(ImportacaoDeNotas, camposDoCabecalhoEDoItem)
{
    // The order of these lines matters: an IN176 amount goes to the tax named by the last IJ line
    // before it, so moving a line changes the expected taxes.
    const LeituraDaImportacao l = le({
        QStringLiteral("01 3344556600018 6123456700011"),
        QStringLiteral("IB   001234UNI "),
        QStringLiteral("IC13720261229"),
        QStringLiteral("IC13820250101"),           // another qualifier: not the invoice's date
        QStringLiteral("IGCNO1949"),
        QStringLiteral("IGON RA"),                 // a reference "RA" links no order
        QStringLiteral("IGON 009501"),
        QStringLiteral("IP6  FOB"),
        QStringLiteral("IH DP6123456700011"),
        QStringLiteral("IN1760000000009999"),      // before any IJ: no tax type, no tax value
        QStringLiteral("IN39 0000000012345"),
        QStringLiteral("IJ7  IPI"),
        QStringLiteral("IN1760000000000500"),
        QStringLiteral("IJ7  ICM"),
        QStringLiteral("IN1760000000001500"),
        QStringLiteral("IJ8  IPI"),                // resets the type and names none
        QStringLiteral("IN1760000000007777"),
        QStringLiteral("CNT7  0000000003280"),
        QStringLiteral("CNT11 0000000004800"),
        QStringLiteral("ZZ linha de outro tipo, contada e ignorada"),
        QStringLiteral("IT      17891234567892001"),
        QStringLiteral("IW   000000000003500"),
        QStringLiteral("IS   000000000000012CX "),
        QStringLiteral("IU   PAR-10-CX"),
    });
    ASSERT_TRUE(l.erro.isEmpty()) << l.erro.toStdString();
    // All 24 lines are counted, including the ZZ line that no rule reads.
    EXPECT_EQ(l.linhas, 24);
    ASSERT_EQ(l.notas.size(), 1);
    const warehouse::NotaImportada &n = l.notas[0];
    EXPECT_EQ(n.controle, QStringLiteral("1"));
    EXPECT_EQ(n.filialLancamento, QStringLiteral("01"));
    EXPECT_EQ(n.cliente, QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(n.situacao, QStringLiteral("AGUARDANDO IMPORTACAO"));
    EXPECT_EQ(n.origemDaNota, QStringLiteral("ELETRONICA"));
    EXPECT_EQ(n.notaFiscal, QStringLiteral("001234"));
    EXPECT_EQ(n.serieDaNotaFiscal, QStringLiteral("UNI"));
    // A single IC137 line fills both the issue and the entry date.
    EXPECT_EQ(n.emissao, QDate(2026, 12, 29));
    EXPECT_EQ(n.entrada, QDate(2026, 12, 29));
    EXPECT_EQ(n.cfop, QStringLiteral("1949"));
    EXPECT_EQ(n.pedidos, QStringList{QStringLiteral("009501")});
    // The FOB text of the IP6 line is stored as the code 2.
    EXPECT_EQ(n.freteCifFob, QStringLiteral("2"));
    // The recipient keeps its 13 digits as read; it is not rebuilt into a CNPJ as the sender is.
    EXPECT_EQ(n.destinatario, QStringLiteral("6123456700011"));
    // One IN39 line fills all three totals. Its last two digits are decimals: 0000000012345 is
    // 123.45.
    EXPECT_DOUBLE_EQ(n.totalDaNota, 123.45);
    EXPECT_DOUBLE_EQ(n.valorTotalDosProdutos, 123.45);
    EXPECT_DOUBLE_EQ(n.baseDeCalculoDoIcms, 123.45);
    // Of the four IN176 lines only two count: 500 after IJ7 IPI gives 5.00 and 1500 after IJ7 ICM
    // gives 15.00. The 9999 and the 7777 would show here as 99.99 or 77.77 if they were taken for
    // a tax.
    EXPECT_DOUBLE_EQ(n.valorDoIpi, 5.0);
    EXPECT_DOUBLE_EQ(n.valorDoIcms, 15.0);
    // The counters have two implied decimals as well: 3280 is 32.80 and 4800 is 48.00.
    EXPECT_DOUBLE_EQ(n.pesoBruto, 32.8);
    EXPECT_DOUBLE_EQ(n.quantidadeDeVolumes, 48.0);
    ASSERT_EQ(n.itens.size(), 1);
    const warehouse::ItemImportado &i = n.itens[0];
    EXPECT_EQ(i.sequencia, QStringLiteral("1"));
    // The bar code takes 14 characters from position 9 of the IT line, and the 001 right after it
    // is the product code.
    EXPECT_EQ(i.ean13, QStringLiteral("17891234567892"));
    EXPECT_EQ(i.codigoDoProduto, QStringLiteral("001"));
    EXPECT_DOUBLE_EQ(i.valorUnitario, 35.0);
    EXPECT_DOUBLE_EQ(i.quantidade, 12.0);   // no implied decimals
    EXPECT_EQ(i.unidade, QStringLiteral("CX"));
    EXPECT_EQ(i.codigoDoProdutoFornecedor, QStringLiteral("PAR-10-CX"));
}

TEST(ImportacaoDeNotas, notasEItensNumeradosESemItemFantasma)
{
    const auto item = [](const char *ean) { return QStringLiteral("IT      %1001").arg(QLatin1String(ean)); };
    // Each 01 line opens an invoice and starts the item count again at 1, so the fourth item of
    // the file is 2/1 and not 2/4.
    const LeituraDaImportacao l = le({QStringLiteral("01"), item("00000000000001"), item("00000000000002"), item("00000000000003"),
                                      QStringLiteral("01"), item("00000000000004"), item("00000000000005"),
                                      QStringLiteral("01"), QStringLiteral("IB   000077UNI"),   // no item lines at all
                                      QStringLiteral("IW   000000000000100")});                  // a value with no item to take it
    ASSERT_TRUE(l.erro.isEmpty()) << l.erro.toStdString();
    ASSERT_EQ(l.notas.size(), 3);
    // Counts the items of all the invoices together, 3 + 2 + 0.
    EXPECT_EQ(l.itens, 5);
    QStringList numeros;
    for (const auto &n : l.notas)
        for (const auto &i : n.itens)
            numeros << n.controle + u'/' + i.sequencia + u'/' + i.ean13;
    // The bar codes lose their leading zeros: 00000000000004 is read as 4.
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("1/1/1"), QStringLiteral("1/2/2"), QStringLiteral("1/3/3"), QStringLiteral("2/1/4"),
                                    QStringLiteral("2/2/5")}));
    EXPECT_EQ(l.notas[2].controle, QStringLiteral("3"));
    // The IW line after the third invoice's header is neither an error nor the start of an item;
    // its value is dropped. It must not reach the last item of the invoice before either.
    EXPECT_TRUE(l.notas[2].itens.isEmpty());
    EXPECT_EQ(l.notas[2].notaFiscal, QStringLiteral("000077"));
}

TEST(ImportacaoDeNotas, valorOuDataMalFormadosParamALeituraNaLinha)
{
    struct Caso { const char *linha, *erro; };
    // The faulty line is the third, after 01 and IT, and positions count from 1. A prefix of five
    // characters puts the value at 6, so the 13 characters of IN39 end at 18 and the 15 of IW at
    // 20. A typed comma is refused because the decimals are implied. A date that is missing
    // altogether is also an error, reported for positions 6-9.
    for (const Caso &c : {Caso{"IN39 00000001234X5", "Linha 3 do arquivo, posições 6-18: \"00000001234X5\" não é um valor válido"},
                          Caso{"IW   0000000000035,0", "Linha 3 do arquivo, posições 6-20: \"0000000000035,0\" não é um valor válido"},
                          Caso{"IC13720261332", "Linha 3 do arquivo, posições 6-13: \"20261332\" não é um valor válido"},
                          Caso{"IC137", "Linha 3 do arquivo, posições 6-9: \"\" não é um valor válido"}}) {
        SCOPED_TRACE(c.linha);
        const LeituraDaImportacao l = le({QStringLiteral("01"), QStringLiteral("IT      00000000000001001"), QLatin1String(c.linha),
                                          QStringLiteral("01"), QStringLiteral("IT      00000000000002001")});
        EXPECT_EQ(l.erro, QString::fromUtf8(c.erro));
        // what came after the line was not read
        EXPECT_EQ(l.notas.size(), 1);
    }
}

TEST(ImportacaoDeNotas, soOsOitentaPrimeirosCaracteresELinhasCurtas)
{
    // Five characters of prefix and 75 letters A fill the 80 that are read, which leaves the four
    // letters B at positions 81 to 84. The supplier's code takes the first 35 of the A's.
    const QString longa = QStringLiteral("IU   ") + QString(75, u'A') + QStringLiteral("BBBB");
    // The IT line ends right after the bar code and the IS line right after the quantity. The
    // fields beyond the end come out empty instead of stopping the reading.
    const LeituraDaImportacao l = le({QStringLiteral("01"), QStringLiteral("IT      00000000000001"), longa, QStringLiteral("IS   000000000000003")});
    ASSERT_TRUE(l.erro.isEmpty()) << l.erro.toStdString();
    // value(0) gives an empty invoice when none was read, so the test fails here instead of
    // indexing past the end.
    ASSERT_EQ(l.notas.value(0).itens.size(), 1);
    EXPECT_EQ(l.notas[0].itens[0].codigoDoProdutoFornecedor, QString(35, u'A'));
    EXPECT_EQ(l.notas[0].itens[0].codigoDoProduto, QString());
    EXPECT_DOUBLE_EQ(l.notas[0].itens[0].quantidade, 3.0);
    EXPECT_EQ(l.notas[0].itens[0].unidade, QString());
}

TEST(ImportacaoDeNotas, amostraDaDemo)
{
    // The sample is built for a given date, which comes back as the issue date of both invoices.
    const LeituraDaImportacao l = le(warehouse::amostraDaImportacaoDeNotas(QDate(2026, 12, 30)));
    ASSERT_TRUE(l.erro.isEmpty()) << l.erro.toStdString();
    ASSERT_EQ(l.notas.size(), 2);
    EXPECT_EQ(l.itens, 3);
    for (const auto &n : l.notas) {
        EXPECT_EQ(n.remetente, QStringLiteral("33.445.566/0001-86"));
        EXPECT_EQ(n.pedidoAtual(), QStringLiteral("009501"));
        EXPECT_EQ(n.emissao, QDate(2026, 12, 30));
        // The header total is read from its own line, so it is compared with the sum of quantity
        // times unit price. This keeps the sample consistent when someone edits an item.
        double total = 0;
        for (const auto &i : n.itens)
            total += i.quantidade * i.valorUnitario;
        EXPECT_DOUBLE_EQ(n.totalDaNota, total) << n.notaFiscal.toStdString();
    }
    EXPECT_EQ(l.notas[1].itens[1].ean13, QStringLiteral("7891234567901"));
}

} // namespace importacao_de_notas
