// The proof-of-delivery printouts as page grids: the bills delivered per day (details, summary,
// a day across a page break, the cubed-weight total), the proof list (three a line, the break
// after line 58, the receipt block's page), the documents without delivery date (one bill
// line, the branch totals, the page counter per branch) and the memo.
#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::comprovantes;

namespace {

// Pages are rendered with the job's settings, giving one string per printed line; the line tests
// go through linha() and its numbering from 1.
QList<QStringList> gradesDoJob(const print::TextJob &job)
{
    QList<QStringList> p;
    for (const print::TextPage &page : job.document().pages)
        p.append(print::textGrid(page, job.settings()));
    return p;
}

// Page and line count from 1, as on paper. Anything out of range yields an empty string, so a
// missing page fails a text comparison without crashing, but an isEmpty() check alone cannot tell
// a blank line from an absent one.
QString linha(const QList<QStringList> &p, int pagina, int l) { return p.value(pagina - 1).value(l - 1); }

int conta(const QStringList &pagina, const QString &texto)
{
    int n = 0;
    for (const QString &l : pagina)
        n += l.contains(texto);
    return n;
}

QDateTime dia(int d, int h = 0) { return QDateTime(QDate(2026, 12, d), QTime(h, 0)); }

// The sub-totals are worked from these values: 2 volumes, weight 10,5, invoice value 1000 and
// freight 95,5. Only the cubed weight can be changed, because its total has a rule of its own.
ConhecimentoEntregue entregue(int numero, const QDateTime &entrega, double pesoCubado = 7.25)
{
    return {QStringLiteral("REMETENTE COM NOME MUITO LONGO"), QStringLiteral("DESTINATARIO SA"), QString::number(numero),
            QStringLiteral("CIF"), QStringLiteral("00001234"), entrega, 2, 10.5, pesoCubado, 1000, 95.5, false};
}

class Entregues : public ::testing::Test {
protected:
    QList<QStringList> imprime(const QList<ConhecimentoEntregue> &bills, bool sintetico)
    {
        job.open();
        int leituras = 0;
        // The time is handed over as a function, and each call adds a second. The first page shows
        // 10:30:00 and the second 10:30:01, which proves that it is read once for each page
        // heading and not once for the report.
        CabecalhoDosEntregues c{[&leituras] { return QStringLiteral("18/12/2026 10:30:%1").arg(leituras++, 2, 10, QChar(u'0')); },
                                QStringLiteral("02 CPS "), QDate(2026, 12, 10), QDate(2026, 12, 12)};
        imprimeEntregues(job, c, sintetico, bills);
        return gradesDoJob(job);
    }
    print::TextJob job{configuracaoDosEntregues()};
};

// The cancelled bill has its amounts at zero but remains a bill: it makes a day of its own, counts
// 1 in that day's sub-total and brings the general count to 3, while the value stays at 2 x
// 1.000,00.
TEST_F(Entregues, DetalheSubTotalETotalGeral)
{
    ConhecimentoEntregue cancelado = entregue(3, dia(11));
    cancelado.cancelado = true;
    cancelado.volumes = cancelado.peso = cancelado.valorDaNota = cancelado.freteTotal = 0;
    const auto p = imprime({entregue(1, dia(10)), entregue(2, dia(10), 0), cancelado}, false);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(linha(p, 1, 1).left(19), QStringLiteral("18/12/2026 10:30:00"));
    EXPECT_TRUE(linha(p, 1, 1).contains(QStringLiteral("RELATORIO DE CONHECIMENTOS ENTREGUES POR DIA PELA FILIAL 02 CPS")));
    EXPECT_EQ(linha(p, 1, 1).mid(124).trimmed(), QStringLiteral("Pagina: 1"));
    EXPECT_EQ(linha(p, 1, 1).size(), 133);
    EXPECT_EQ(linha(p, 1, 8), QStringLiteral("ENTREGAS DO DIA: 10/12/2026"));
    EXPECT_TRUE(linha(p, 1, 9).isEmpty());
    const QString b1 = linha(p, 1, 10);
    EXPECT_EQ(b1.mid(2, 18), QStringLiteral("REMETENTE COM NOME"));
    EXPECT_EQ(b1.mid(45, 1), QStringLiteral("1"));
    EXPECT_EQ(b1.mid(59, 6), QStringLiteral("     2"));
    EXPECT_EQ(b1.mid(65, 12), QStringLiteral("      10,500"));
    EXPECT_EQ(b1.mid(78, 12), QStringLiteral("       7,250"));
    EXPECT_EQ(b1.mid(93, 10), QStringLiteral("  1.000,00"));
    EXPECT_EQ(b1.mid(107, 10), QStringLiteral("     95,50"));
    EXPECT_EQ(b1.mid(120, 3), QStringLiteral("CIF"));
    EXPECT_EQ(b1.mid(124), QStringLiteral("00001234"));
    // a bill never cubed shows 0 but weighs its weight in the cubed total
    EXPECT_EQ(linha(p, 1, 11).mid(78, 12), QStringLiteral("       0,000"));
    EXPECT_EQ(linha(p, 1, 12).mid(25), QString(107, u'-'));
    const QString sub = linha(p, 1, 13);
    EXPECT_EQ(sub.mid(25, 20), QStringLiteral("Sub-Total 10/12/2026"));
    EXPECT_EQ(sub.mid(46, 7), QStringLiteral("      2"));
    EXPECT_EQ(sub.mid(59, 6), QStringLiteral("     4"));
    EXPECT_EQ(sub.mid(65, 12), QStringLiteral("      21,000"));
    // 7,25 from the first bill plus 10,5, the plain weight of the never-cubed second one, gives
    // 17,75. The row and the total therefore differ on purpose: the row shows 0,000.
    EXPECT_EQ(sub.mid(78, 12), QStringLiteral("      17,750"));
    EXPECT_EQ(linha(p, 1, 14), QStringLiteral("ENTREGAS DO DIA: 11/12/2026"));
    const QString c = linha(p, 1, 16);
    // a mask of optional digits prints nothing for 0
    EXPECT_EQ(c.mid(59, 6), QString(6, u' '));
    // The mark takes the place of the text "00001234" that an ordinary bill has in this column.
    EXPECT_EQ(c.mid(124), QStringLiteral("CANCELADO"));
    EXPECT_EQ(linha(p, 1, 18).mid(46, 7), QStringLiteral("      1"));
    EXPECT_EQ(linha(p, 1, 20).mid(25), QString(107, u'-'));
    const QString total = linha(p, 1, 21);
    EXPECT_EQ(total.mid(25, 11), QStringLiteral("Total Geral"));
    EXPECT_EQ(total.mid(46, 7), QStringLiteral("      3"));
    EXPECT_EQ(total.mid(93, 10), QStringLiteral("  2.000,00"));
}

// Days are told apart by the full stored date and time, so two deliveries at different hours of
// one day would not share a line. Here the days hold 2, 1 and 1 bills, and the total shows 4.
TEST_F(Entregues, SinteticoUmaLinhaPorDia)
{
    const auto p = imprime({entregue(1, dia(10)), entregue(2, dia(10)), entregue(3, dia(11)), entregue(4, dia(12, 15))}, true);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(linha(p, 1, 8).left(27), QStringLiteral("ENTREGAS DO DIA: 10/12/2026"));
    EXPECT_EQ(linha(p, 1, 8).mid(46, 7), QStringLiteral("      2"));
    EXPECT_EQ(linha(p, 1, 9).mid(46, 7), QStringLiteral("      1"));
    // the day is the stored value: a time shows with it
    EXPECT_EQ(linha(p, 1, 10).left(36), QStringLiteral("ENTREGAS DO DIA: 12/12/2026 15:00:00"));
    EXPECT_EQ(conta(p[0], QStringLiteral("REMETENTE")), 1);   // only the titles
    EXPECT_EQ(linha(p, 1, 13).mid(46, 7), QStringLiteral("      4"));
}

TEST_F(Entregues, DiaAtravessaAPaginaERepeteOTitulo)
{
    QList<ConhecimentoEntregue> bills;
    for (int i = 0; i < 60; ++i)
        bills.append(entregue(100 + i, dia(10)));
    const auto p = imprime(bills, false);
    ASSERT_EQ(p.size(), 2);
    // lines 10 to 60 hold 51 bills; the day goes on under its heading
    EXPECT_TRUE(linha(p, 1, 60).contains(QStringLiteral("150")));
    EXPECT_EQ(linha(p, 2, 8), QStringLiteral("ENTREGAS DO DIA: 10/12/2026"));
    EXPECT_TRUE(linha(p, 2, 10).contains(QStringLiteral("151")));
    EXPECT_EQ(linha(p, 2, 1).left(19), QStringLiteral("18/12/2026 10:30:01"));
    EXPECT_EQ(linha(p, 2, 1).mid(124).trimmed(), QStringLiteral("Pagina: 2"));
    // the sub-total counts the whole day
    EXPECT_EQ(linha(p, 2, 20).mid(25, 9), QStringLiteral("Sub-Total"));
    EXPECT_EQ(linha(p, 2, 20).mid(46, 7), QStringLiteral("     60"));
}

// The client is derived from the CNPJ alone, so invoices with the same one belong to the same
// client and a different one starts a new set of pages. The number is zero-filled to six digits,
// which the line checks search for.
NotaEntregue nota(const char *cnpj, int n)
{
    ClienteDoComprovante c{QLatin1String(cnpj), QStringLiteral("CLIENTE ") + QLatin1String(cnpj), QStringLiteral("RUA"),
                           QStringLiteral("DAS FLORES"), QStringLiteral("12"), QStringLiteral("CENTRO"),
                           QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("123.456")};
    return {c, QStringLiteral("%1").arg(n, 6, 10, QChar(u'0')), dia(15)};
}

// The company name is passed with a trailing blank: the heading still comes out 79 columns wide,
// and the receipt sentence shows the blank as a double space.
class Comprovantes : public ::testing::Test {
protected:
    QList<QStringList> imprime(const QList<NotaEntregue> &notas)
    {
        job.open();
        imprimeComprovantes(job, QStringLiteral("TRANSPORTES DEMO LTDA "), QDate(2026, 12, 18), notas);
        return gradesDoJob(job);
    }
    static QList<NotaEntregue> notas(const char *cnpj, int quantas)
    {
        QList<NotaEntregue> l;
        for (int i = 1; i <= quantas; ++i)
            l.append(nota(cnpj, i));
        return l;
    }
    print::TextJob job{configuracaoDosComprovantes()};
};

// Four invoices make one full line and one with a single entry. The receipt is placed relative to
// the last invoice line: rule two lines below it, signature line seven below and the client's name
// eight below, here 16, 21 and 22.
TEST_F(Comprovantes, TresPorLinhaEORecibo)
{
    const auto p = imprime(notas("11.111.111/0001-11", 4));
    ASSERT_EQ(p.size(), 1);
    // 21 characters of name, 49 blanks and the 9 of "Pagina: 1" fill the 79 columns.
    EXPECT_EQ(linha(p, 1, 1), QStringLiteral("TRANSPORTES DEMO LTDA") + QString(49, u' ') + QStringLiteral("Pagina: 1"));
    EXPECT_EQ(linha(p, 1, 3).trimmed(), QStringLiteral("RELACAO DE COMPROVANTES DE ENTREGA - ENTREGUE"));
    EXPECT_EQ(linha(p, 1, 5), QStringLiteral("CLIENTE :CLIENTE 11.111.111/0001-11"));
    EXPECT_TRUE(linha(p, 1, 6).startsWith(QStringLiteral("ENDERECO:RUA DAS FLORES, 12")));
    EXPECT_TRUE(linha(p, 1, 6).endsWith(QStringLiteral("Impresso em 18/12/2026")));
    EXPECT_EQ(linha(p, 1, 6).size(), 79);
    EXPECT_EQ(linha(p, 1, 7), QStringLiteral("CIDADE  :CENTRO - CAMPINAS - SP"));
    EXPECT_EQ(linha(p, 1, 8), QStringLiteral("CNPJ    :11.111.111/0001-11INSC: 123.456"));
    EXPECT_EQ(linha(p, 1, 13), QStringLiteral("000001    15/12/2026        000002    15/12/2026        000003    15/12/2026"));
    EXPECT_EQ(linha(p, 1, 14), QStringLiteral("000004    15/12/2026"));
    EXPECT_EQ(linha(p, 1, 16), QString(79, u'-'));
    EXPECT_EQ(linha(p, 1, 17), QStringLiteral("Recebemos da TRANSPORTES DEMO LTDA  os comprovantes de"));
    EXPECT_EQ(linha(p, 1, 18), QStringLiteral("entrega acima relacionados"));
    EXPECT_TRUE(linha(p, 1, 21).startsWith(QStringLiteral("______")));
    EXPECT_EQ(linha(p, 1, 22), QStringLiteral("CLIENTE 11.111.111/0001-11"));
}

TEST_F(Comprovantes, PassaDa58SobCabecalhoRepetidoECadaClienteEmSuasPaginas)
{
    // 46 full lines (13 to 58) and one more invoice
    const auto p = imprime(notas("11.111.111/0001-11", 46 * 3 + 1) + notas("22.222.222/0001-22", 1));
    ASSERT_EQ(p.size(), 3);
    EXPECT_TRUE(linha(p, 1, 58).startsWith(QStringLiteral("000136")));
    EXPECT_EQ(linha(p, 2, 5), QStringLiteral("CLIENTE :CLIENTE 11.111.111/0001-11"));
    EXPECT_TRUE(linha(p, 2, 1).endsWith(QStringLiteral("Pagina: 2")));
    EXPECT_EQ(linha(p, 2, 13), QStringLiteral("000139    15/12/2026"));
    EXPECT_EQ(linha(p, 2, 21), QStringLiteral("CLIENTE 11.111.111/0001-11"));
    // The second client has a single invoice and would fit below the first one's receipt, but must
    // start on a page of its own.
    EXPECT_EQ(linha(p, 3, 5), QStringLiteral("CLIENTE :CLIENTE 22.222.222/0001-22"));
    EXPECT_EQ(linha(p, 3, 21), QStringLiteral("CLIENTE 22.222.222/0001-22"));
}

TEST_F(Comprovantes, ListaQueTerminaNa48LevaOReciboAOutraPagina)
{
    struct Caso { int notas, paginas; };
    // lines 13 to 47 hold 105 invoices; one more ends the list on line 48
    for (const Caso &c : {Caso{105, 1}, Caso{106, 2}, Caso{108, 2}})
    {
        SCOPED_TRACE(c.notas);
        // The three cases share the fixture's job. The page counts of 1, 2 and 2 hold only because
        // opening the job again starts a new document.
        const auto p = imprime(notas("11.111.111/0001-11", c.notas));
        ASSERT_EQ(p.size(), c.paginas);
        const QStringList &ultima = p.last();
        EXPECT_EQ(conta(ultima, QStringLiteral("Recebemos da")), 1);
        if (c.paginas == 2) {
            EXPECT_EQ(linha(p, 2, 5), QStringLiteral("CLIENTE :CLIENTE 11.111.111/0001-11"));
            // The carried receipt begins where the invoices would, under the repeated heading of
            // the same client.
            EXPECT_EQ(linha(p, 2, 13), QString(79, u'-'));
            EXPECT_EQ(conta(p[0], QStringLiteral("Recebemos da")), 0);
        }
    }
}

// One row per invoice; filialLancamento and controle tell the bills apart, and the printed bill
// number is made from the control's last four digits. The term is fixed at 2 days, which the
// branch heading prints as "Entrega em:  2 Dias".
DocumentoAberto aberto(const char *destino, const char *controle, const char *nota, int dias = 3)
{
    DocumentoAberto d;
    d.filial = QStringLiteral("01");
    d.siglaOrigem = QStringLiteral("SPO");
    d.filialDestino = QLatin1String(destino);
    d.rsRemetente = QStringLiteral("REMETENTE DA DEMONSTRACAO LTDA");
    d.rsDestinatario = QStringLiteral("DESTINATARIO SA");
    d.filialLancamento = QStringLiteral("01");
    d.controle = QLatin1String(controle);
    d.notaFiscal = QLatin1String(nota);
    d.conhecimento = QStringLiteral("0000") + QLatin1String(controle).right(4);
    d.servico = QStringLiteral("01");
    d.cidadeDestino = QStringLiteral("RIBEIRAO PRETO");
    d.cadastro = dia(9);
    d.volumes = 2;
    d.peso = 12;
    d.valorDaNota = 150.5;
    d.prazo = 2;
    d.dias = dias;
    return d;
}

// The first two rows share a control and are one bill with two invoices, so destination 02 has 3
// rows but 2 bills. The 60 rows for destination 03 have a control each and overflow their page,
// which separates the counter per branch from the page count of the document.
TEST(ImpressaoDosAbertos, UmaLinhaPorNotaDespachosEPaginaPorDestino)
{
    print::TextJob job(configuracaoDosAbertos());
    job.open();
    DocumentoAberto comOcorrencia = aberto("02", "000000000001", "111");
    comOcorrencia.codigoDaOcorrencia = QStringLiteral("0000000005");
    QList<DocumentoAberto> docs{comOcorrencia, aberto("02", "000000000001", "112"), aberto("02", "000000000002", "113", -2)};
    for (int i = 0; i < 60; ++i)
        docs.append(aberto("03", qPrintable(QStringLiteral("00000000%1").arg(100 + i, 4, 10, QChar(u'0'))), "999"));
    // The start of the period is left empty, so the heading names only the limit, "até"
    // 17/12/2026.
    imprimeAbertos(job, {QStringLiteral("TRANSPORTES DEMO LTDA"), QStringLiteral("MASTER"), QDate(2026, 12, 18), std::nullopt,
                         QDate(2026, 12, 17)},
                   docs);
    const auto p = gradesDoJob(job);
    ASSERT_EQ(p.size(), 3);
    EXPECT_TRUE(linha(p, 1, 1).endsWith(QStringLiteral("Impresso em 18/12/2026")));
    EXPECT_EQ(linha(p, 1, 1).size(), 114);
    EXPECT_EQ(linha(p, 1, 5).mid(127), QStringLiteral("Pagina:  1"));
    EXPECT_EQ(linha(p, 1, 6), QString::fromUtf8("Comprovantes de Entrega Abertos até:  17/12/2026"));
    EXPECT_EQ(linha(p, 1, 11), QStringLiteral("Filial Destino: 02") + QString(21, u' ') + QStringLiteral("Entrega em:  2 Dias"));
    const QString primeira = linha(p, 1, 13);
    // The mark comes from the occurrence code set on this document.
    EXPECT_EQ(primeira.left(4), QStringLiteral("B.O."));
    // the invoice's column starts on the origin's last letter, as the titles have it
    EXPECT_EQ(primeira.mid(6, 5), QStringLiteral("01-SP"));
    EXPECT_EQ(primeira.mid(11, 3), QStringLiteral("111"));
    EXPECT_EQ(primeira.mid(19, 3), QStringLiteral("-01"));
    EXPECT_EQ(primeira.mid(23, 8), QStringLiteral("09/12/26"));
    EXPECT_EQ(primeira.mid(33, 25), QStringLiteral("REMETENTE DA DEMONSTRACAO"));
    EXPECT_EQ(primeira.mid(87, 10), QStringLiteral("RIBEIRAO P"));
    EXPECT_EQ(primeira.mid(97, 5), QStringLiteral("    2"));
    EXPECT_EQ(primeira.mid(114, 8), QStringLiteral("  150,50"));
    EXPECT_EQ(primeira.mid(122, 5), QStringLiteral("    3"));
    EXPECT_EQ(primeira.mid(130), QStringLiteral("0000001"));
    // the bill's second invoice: only the invoice's own columns
    EXPECT_EQ(linha(p, 1, 14).left(33).trimmed(), QStringLiteral("112"));
    // Negative days are printed with their sign, not cut to zero.
    EXPECT_EQ(linha(p, 1, 15).mid(122, 5), QStringLiteral("   -2"));
    EXPECT_EQ(linha(p, 1, 18), QString(137, u'-'));
    const QString total = linha(p, 1, 19);
    // Bills are counted once, but amounts are added for every invoice row: 3 x 2 = 6 volumes and 3
    // x 150,50 = 451,50, although rows 111 and 112 belong to one bill.
    EXPECT_EQ(total.left(30), QStringLiteral("Total Geral :    2  Despachos "));
    EXPECT_EQ(total.mid(97, 5), QStringLiteral("    6"));
    EXPECT_EQ(total.mid(114, 8), QStringLiteral("  451,50"));
    EXPECT_EQ(linha(p, 1, 21), QStringLiteral("Emitido por :    MASTER"));
    // the next branch starts on its own page, its counter from 1; 52 rows fill lines 13 to 64
    EXPECT_EQ(linha(p, 2, 11).left(18), QStringLiteral("Filial Destino: 03"));
    EXPECT_EQ(linha(p, 2, 5).mid(127), QStringLiteral("Pagina:  1"));
    EXPECT_FALSE(linha(p, 2, 64).isEmpty());
    EXPECT_EQ(linha(p, 3, 5).mid(127), QStringLiteral("Pagina:  2"));
    EXPECT_TRUE(linha(p, 3, 24).startsWith(QStringLiteral("Total Geral :    60  Despachos")));
}

// The client carries only its CNPJ and name; the rest of its address keeps the default values.
// Control and bill number both derive from n, so each n is a distinct bill.
ItemDoMemorando item(const char *cnpj, int n)
{
    return {ClienteDoComprovante{QLatin1String(cnpj), QStringLiteral("CLIENTE DO MEMORANDO LTDA")},
            QStringLiteral("01"), QStringLiteral("0000000000%1").arg(n, 2, 10, QChar(u'0')), QStringLiteral("0000%1").arg(n, 4, 10, QChar(u'0')),
            QStringLiteral("01"), dia(10), dia(14), n};
}

// Five items for one client and one for another give a page each, the second closing with its own
// greeting.
TEST(ImpressaoDoMemorando, CincoItensDoisPorLinhaEOFechamento)
{
    print::TextJob job(configuracaoDoMemorando());
    job.open();
    QList<ItemDoMemorando> itens;
    for (int i = 1; i <= 5; ++i)
        itens.append(item("33.333.333/0001-33", i));
    itens.append(item("44.444.444/0001-44", 6));
    imprimeMemorando(job, {QStringLiteral("TRANSPORTES DEMONSTRACAO DO BRASIL"), QStringLiteral("SAO JOSE DOS CAMPOS"),
                           QDate(2026, 12, 18), true, false, QDate(2026, 12, 1), QDate(2026, 12, 15),
                           QStringLiteral("Lancamento da Data de Entrega")},
                     itens);
    const auto p = gradesDoJob(job);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(test::matchesGolden(p[0], QStringLiteral("delivery/reports/tests/golden/Memorando.txt")));
    EXPECT_EQ(linha(p, 2, 4), QStringLiteral("CLIENTE DO MEMORANDO LTDA -  CNPJ 44.444.444/0001-44"));
    EXPECT_EQ(linha(p, 2, 32), QStringLiteral("CORDIAIS SAUDACOES."));
    // The list is passed twice over, 12 items, and 6 controls come back: repeated ones must be
    // dropped.
    EXPECT_EQ(controlesDoMemorando(itens + itens).size(), 6);
}

TEST(ImpressaoDoMemorando, PassaDa24NaMesmaPagina)
{
    print::TextJob job(configuracaoDoMemorando());
    job.open();
    QList<ItemDoMemorando> itens;
    for (int i = 1; i <= 27; ++i)
        itens.append(item("33.333.333/0001-33", i));
    imprimeMemorando(job, {QStringLiteral("EMPRESA"), QStringLiteral("CIDADE"), QDate(2026, 12, 18), false, true,
                           QDate(2026, 12, 1), QDate(2026, 12, 15), QString::fromUtf8("Data de Emissão")},
                     itens);
    const auto p = gradesDoJob(job);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(linha(p, 1, 1).trimmed().left(7), QStringLiteral("EMPRESA"));
    EXPECT_TRUE(linha(p, 1, 1).contains(QStringLiteral("MEMORANDO TODAS AS NFS")));
    // The period type was passed as "Data de Emissão", so the upper-casing has to handle the
    // accented letter too.
    EXPECT_TRUE(linha(p, 1, 2).endsWith(QString::fromUtf8("- TIPO DE PERIODO DATA DE EMISSÃO")));
    EXPECT_TRUE(linha(p, 1, 10).startsWith(QStringLiteral("NF       SV")));
    EXPECT_TRUE(linha(p, 1, 24).mid(44).startsWith(QStringLiteral("00000026/01")));
    EXPECT_TRUE(linha(p, 2, 12).startsWith(QStringLiteral("00000027/01")));
    // only the last page closes the memo
    EXPECT_EQ(conta(p[0], QStringLiteral("CORDIAIS")), 0);
    EXPECT_EQ(linha(p, 2, 31), QStringLiteral("PROTOCOLO: FAVOR DEVOLVER A SEGUNDA VIA ASSINADA."));
}

} // namespace
