// The delivery-efficiency printouts as page grids: branch headings, sub-totals and the total
// at the foot of a page, invoices one a line, the summary page and the page report's lines.
#include "delivery/reports/ImpressaoDeEficiencia.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::eficiencia;

namespace {

// Page n of the document becomes element n-1 of the result, laid out with the job's own settings.
// Cell styles such as bold are lost in the grid, so a test on style has to read the cells.
QList<QStringList> grades(const print::TextJob &job)
{
    QList<QStringList> p;
    for (const print::TextPage &page : job.document().pages)
        p.append(print::textGrid(page, job.settings()));
    return p;
}

// A sample bill whose values are chosen to show cuts and formats. The recipient is longer than its
// 14-character column, and the weight of 10.4 prints as 10 in one layout and as 10,400 in the
// other. The sender stays unset, so a test that prints it must fill it in.
ConhecimentoListado bill(const char *filial, int numero, QStringList notas = {})
{
    ConhecimentoListado b;
    b.filialDestino = QLatin1String(filial);
    b.destinatario = QStringLiteral("DESTINO SA MUITO COMPRIDO");
    b.uf = QStringLiteral("SP");
    b.cidade = QStringLiteral("CAMPINAS");
    b.conhecimento = QString::number(numero);
    b.volumes = 2;
    b.peso = 10.4;
    b.valorDaNota = 1000;
    b.notas = notas;
    b.emissao = QDateTime(QDate(2026, 12, 10), QTime(0, 0));
    b.entrega = QDateTime(QDate(2026, 12, 12), QTime(0, 0));
    b.dias = 2;
    // The text proper starts after 13 characters: a ten-character padded code and then 901. The
    // listing must print CLIENTE AUSENTE without that prefix.
    b.ocorrencia = QStringLiteral("C1        901CLIENTE AUSENTE");
    return b;
}

QList<ConhecimentoListado> bills(const char *filial, int quantos, int primeiro)
{
    QList<ConhecimentoListado> l;
    for (int i = 0; i < quantos; ++i)
        l.append(bill(filial, primeiro + i));
    return l;
}

class ImpressaoDeEficiencia : public ::testing::Test {
protected:
    // Opens the fixture's job and prints into it, so call it once per test; a second call would
    // work on the same job. GoogleTest builds a new fixture for each test, which keeps page
    // numbers starting from 1.
    QList<QStringList> paginas(const ExecucaoImpressa &e, const QList<ConhecimentoListado> &b)
    {
        job.open();
        imprimeListagem(job, e, cabecalho, b);
        return grades(job);
    }
    // Page and line count from 1, as on paper. A page or line that does not exist reads as an
    // empty string, so an isEmpty check proves nothing unless the page count was asserted first.
    static QString linha(const QList<QStringList> &p, int pagina, int linha) { return p.value(pagina - 1).value(linha - 1); }
    // Counts lines that contain the text, not occurrences: a line holding it twice still adds 1.
    static int conta(const QStringList &pagina, const QString &texto)
    {
        int n = 0;
        for (const QString &l : pagina)
            n += l.contains(texto);
        return n;
    }

    print::TextJob job{configuracaoDoRelatorio()};
    CabecalhoDoRelatorio cabecalho{QStringLiteral("18/12/2026 10:30:00"), QDate(2026, 12, 10), QDate(2026, 12, 12),
                                   linhasDoCliente(QStringLiteral("REMETENTE LTDA"), QStringLiteral("RUA"),
                                                   QStringLiteral("DAS FLORES"), QStringLiteral("12"),
                                                   QStringLiteral("CAMPINAS"), QStringLiteral("SP"),
                                                   QStringLiteral("11111111000111"))};
};

TEST_F(ImpressaoDeEficiencia, ListagemDaPagina)
{
    const auto p = paginas({}, {bill("02", 1, {QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333"),
                                               QStringLiteral("444")}),
                                bill("02", 2)});
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(linha(p, 1, 1).mid(156), QStringLiteral("Pagina: 1"));
    EXPECT_TRUE(linha(p, 1, 1).contains(QStringLiteral("RELATORIO DE DESEMPENHO DE ENTREGAS")));
    EXPECT_EQ(linha(p, 1, 5), QStringLiteral("RUA DAS FLORES 12"));
    EXPECT_EQ(linha(p, 1, 6), QStringLiteral("CAMPINAS SP"));
    EXPECT_EQ(linha(p, 1, 11), QStringLiteral("FILIAL: 02"));
    // Offsets passed to mid count from 0, while page lines count from 1. Numbers are compared with
    // their leading blanks, so a shift of one column to either side fails the test.
    const QString primeira = linha(p, 1, 13);
    EXPECT_EQ(primeira.mid(7, 14), QStringLiteral("DESTINO SA MUI"));
    EXPECT_EQ(primeira.mid(23, 11), QStringLiteral("SP CAMPINAS"));
    EXPECT_EQ(primeira.mid(48, 5), QStringLiteral("    2"));
    EXPECT_EQ(primeira.mid(54, 6), QStringLiteral("    10"));
    EXPECT_EQ(primeira.mid(62, 10), QStringLiteral("  1.000,00"));
    EXPECT_EQ(primeira.mid(74, 3), QStringLiteral("111"));
    EXPECT_EQ(primeira.mid(84, 10), QStringLiteral("10/12/2026"));
    EXPECT_EQ(primeira.mid(121, 10), QStringLiteral("12/12/2026"));
    EXPECT_EQ(primeira.mid(137), QStringLiteral("CLIENTE AUSENTE"));
    // four invoices take four lines; the next bill starts below them
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(linha(p, 1, 13 + i).trimmed(), QString::number(111 * (i + 1))) << i;
    EXPECT_EQ(linha(p, 1, 17).mid(39, 1), QStringLiteral("2"));
    EXPECT_EQ(linha(p, 1, 18), QString(163, u'-'));
    EXPECT_TRUE(linha(p, 1, 19).startsWith(QStringLiteral("TOTAL")));
    // Totals over both bills: 2 bills, 2 + 2 = 4 volumes and 1000 + 1000 = 2.000,00 in value. The
    // four invoices do not raise the bill count.
    EXPECT_EQ(linha(p, 1, 19).mid(34, 6), QStringLiteral("     2"));
    EXPECT_EQ(linha(p, 1, 19).mid(46, 7), QStringLiteral("      4"));
    EXPECT_EQ(linha(p, 1, 19).mid(62, 10), QStringLiteral("  2.000,00"));
}

// A branch whose last bill lands on the last usable line gets no sub-total on that page, and the
// next branch opens the new page directly.
TEST_F(ImpressaoDeEficiencia, FilialQueTerminaNaLinha60NaoTemSubTotal)
{
    // 48 bills fill lines 13 to 60
    const auto p = paginas({}, bills("02", 48, 1) + bills("03", 2, 100) + bills("04", 1, 200));
    ASSERT_EQ(p.size(), 2);
    EXPECT_FALSE(linha(p, 1, 60).isEmpty());
    EXPECT_EQ(conta(p[0], QStringLiteral("SUB TOTAL")), 0);
    // Page 2 runs: heading on 11, two bills on 13 and 14, sub-total on 16, next heading on 19, its
    // bill on 21 and the total on 23.
    EXPECT_EQ(linha(p, 2, 11), QStringLiteral("FILIAL: 03"));
    EXPECT_EQ(linha(p, 2, 16).left(20), QStringLiteral("SUB TOTAL FILIAL: 03"));
    EXPECT_EQ(linha(p, 2, 16).mid(34, 6), QStringLiteral("     2")); // only its own bills
    EXPECT_EQ(linha(p, 2, 19), QStringLiteral("FILIAL: 04"));
    EXPECT_EQ(conta(p[1], QStringLiteral("SUB TOTAL FILIAL: 04")), 0); // the last branch has none
    EXPECT_TRUE(linha(p, 2, 23).startsWith(QStringLiteral("TOTAL")));
    // 48 + 2 + 1 = 51: the bills of branch 02 still count in the grand total although that branch
    // printed no sub-total.
    EXPECT_EQ(linha(p, 2, 23).mid(34, 6), QStringLiteral("    51"));
}

TEST_F(ImpressaoDeEficiencia, TituloDaFilialNaLinha59VoltaNaPaginaSeguinte)
{
    // 42 bills to line 54, the sub-total on 55 and 56, the next heading on 59
    const auto p = paginas({}, bills("02", 42, 1) + bills("03", 1, 100));
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(linha(p, 1, 56).startsWith(QStringLiteral("SUB TOTAL FILIAL: 02")));
    EXPECT_EQ(linha(p, 1, 59), QStringLiteral("FILIAL: 03"));
    EXPECT_TRUE(linha(p, 1, 60).isEmpty());
    EXPECT_EQ(linha(p, 2, 1).mid(156), QStringLiteral("Pagina: 2"));
    EXPECT_EQ(linha(p, 2, 11), QStringLiteral("FILIAL: 03"));
    // The bill number is left-aligned from column 39, so three characters are enough to recognise
    // bill 100.
    EXPECT_EQ(linha(p, 2, 13).mid(39, 3), QStringLiteral("100"));
}

TEST_F(ImpressaoDeEficiencia, NotasDoUltimoConhecimentoContinuamNaPaginaSeguinte)
{
    QList<ConhecimentoListado> b = bills("02", 47, 1);
    b.append(bill("02", 99, {QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333")}));
    const auto p = paginas({}, b);
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(linha(p, 1, 60).mid(74, 3), QStringLiteral("111"));
    EXPECT_TRUE(linha(p, 1, 61).isEmpty());
    EXPECT_EQ(linha(p, 2, 11), QStringLiteral("FILIAL: 02"));
    // The branch heading is repeated on the new page but the bill's own columns are not, hence the
    // comparison of the whole trimmed line.
    EXPECT_EQ(linha(p, 2, 13).trimmed(), QStringLiteral("222"));
    EXPECT_EQ(linha(p, 2, 14).trimmed(), QStringLiteral("333"));
    EXPECT_TRUE(linha(p, 2, 16).startsWith(QStringLiteral("TOTAL")));
}

// The altered layout has its own offsets, so none of the columns of the plain listing can be
// reused. The number starts at 37 instead of 39, the weight gains three decimals, and the days
// come after both dates.
TEST_F(ImpressaoDeEficiencia, ListagemAlteradaEDoRemetente)
{
    ExecucaoImpressa e;
    e.variante = Variante::EmissaoAlterada;
    e.papel = Papel::Destinatario;
    ConhecimentoListado b = bill("02", 7, {QStringLiteral("555")});
    // With the role set to Destinatario the first column shows the sender, which bill() leaves
    // unset.
    b.remetente = QStringLiteral("REMETENTE LTDA");
    const auto p = paginas(e, {b});
    EXPECT_EQ(linha(p, 1, 8), QString(163, u'-'));
    EXPECT_TRUE(linha(p, 1, 9).contains(QStringLiteral("CTRC/CONTROLE")));
    const QString l = linha(p, 1, 13);
    EXPECT_EQ(l.left(14), QStringLiteral("REMETENTE LTDA"));
    EXPECT_EQ(l.mid(37, 1), QStringLiteral("7"));
    EXPECT_EQ(l.mid(56, 12), QStringLiteral("      10,400"));
    EXPECT_EQ(l.mid(88, 3), QStringLiteral("555"));
    EXPECT_EQ(l.mid(101, 10), QStringLiteral("10/12/2026"));
    EXPECT_EQ(l.mid(133, 10), QStringLiteral("12/12/2026"));
    EXPECT_EQ(l.mid(146, 4), QStringLiteral("   2"));
    // The occurrence is cut to ten characters here, whereas the plain listing prints CLIENTE
    // AUSENTE whole.
    EXPECT_EQ(l.mid(154), QStringLiteral("CLIENTE AU"));
}

// Five bills make each one worth 20%. The fifth state gets none on purpose, so that a zero line, 0
// and 0,00%, is tested too.
Contadores cincoConhecimentos()
{
    Contadores c;
    for (Estado e : {Estado::NoPrazo, Estado::NoPrazo, Estado::AtrasoComOcorrencia, Estado::ForaDoPrazo,
                     Estado::NaoEntregueNoPrazo})
        c.conta(e);
    return c;
}

// One region with two of its columns set, and the rest left unset to test blanks. Columns are nine
// characters apart: index 3 starts at 60, and index 10 at 60 + 7 * 9 = 123.
QList<LinhaDeColunas> umaRegiao()
{
    LinhaDeColunas d{QStringLiteral("01"), QStringLiteral("02"), {}, {}, QStringLiteral("CAPITAL E GRANDE SAO PAULO"), {}};
    d.colunas[3] = 1;
    d.colunas[10] = 12;
    return {d};
}

TEST_F(ImpressaoDeEficiencia, ResumoSozinhoEhAPagina1)
{
    job.open();
    // The last argument is true when no listing came before, and the summary then takes page 1.
    // The test that prints a listing first passes false and expects page 2.
    imprimeResumo(job, cabecalho, umaRegiao(), cincoConhecimentos(), true);
    const auto p = grades(job);
    ASSERT_EQ(p.size(), 1);
    EXPECT_EQ(linha(p, 1, 1).mid(156), QStringLiteral("Pagina: 1"));
    EXPECT_TRUE(linha(p, 1, 1).contains(QStringLiteral("RESUMO DAS ENTREGAS")));
    EXPECT_EQ(linha(p, 1, 8), QString(130, u'-'));
    const QString r = linha(p, 1, 11);
    // The region name is cut to 22 characters, here in the middle of PAULO.
    EXPECT_EQ(r.left(33), QStringLiteral("01   02    CAPITAL E GRANDE SAO P"));
    EXPECT_EQ(r.mid(34, 9), QStringLiteral("         ")); // blank columns stay blank
    EXPECT_EQ(r.mid(60, 7), QStringLiteral("      1"));
    EXPECT_EQ(r.mid(123), QStringLiteral("     12"));
    EXPECT_EQ(linha(p, 1, 12), QString(130, u'-'));
    // The accumulated column adds up 40, then 40 + 20 = 60, then 60 + 20 = 80. Deliveries made
    // late without an occurrence add nothing and leave their cell blank, so the total ends at
    // 80,00% and not at 100.
    const QStringList esperado{
        QStringLiteral("Entregas efetuadas dentro do prazo                       2          40,00%                   40,00%"),
        QStringLiteral("Entregas efetuadas com atraso(BO)                        1          20,00%                   60,00%"),
        QStringLiteral("Entregas efetuadas fora do prazo                         1          20,00%"),
        QStringLiteral("Entregas nao efetuadas, ainda dentro do prazo            1          20,00%                   80,00%"),
        QStringLiteral("Entregas nao efetuadas, já fora do prazo                 0           0,00%"),
    };
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(linha(p, 1, 15 + i), esperado[i]) << i;
    EXPECT_EQ(linha(p, 1, 22), QStringLiteral("Totais                                                   5                                   80,00%"));
}

TEST_F(ImpressaoDeEficiencia, ResumoComMuitasRegioesContinuaNaPaginaSeguinte)
{
    job.open();
    imprimeListagem(job, {}, cabecalho, bills("02", 1, 1));
    const QList<LinhaDeColunas> regioes(46, umaRegiao().first());
    imprimeResumo(job, cabecalho, regioes, cincoConhecimentos(), false);
    const auto p = grades(job);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(linha(p, 2, 1).mid(156), QStringLiteral("Pagina: 2"));
    EXPECT_TRUE(linha(p, 2, 55).startsWith(QStringLiteral("01   02")));
    EXPECT_EQ(linha(p, 2, 56), QString());
    EXPECT_EQ(linha(p, 3, 9).left(3), QStringLiteral("Ori"));
    EXPECT_TRUE(linha(p, 3, 11).startsWith(QStringLiteral("01   02")));
    EXPECT_TRUE(linha(p, 3, 22).startsWith(QStringLiteral("Totais")));
}

// The same figures as plain lines, made without a print job. Labels keep their accents here, and
// the counts of the states sit one column further right than on the printed page, so the two
// expected texts are not interchangeable.
TEST_F(ImpressaoDeEficiencia, LinhasDoResumoEmPagina)
{
    const QStringList l = linhasDoResumoEmPagina(umaRegiao(), cincoConhecimentos());
    ASSERT_EQ(l.size(), 15);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Ori  Dest  Região")));
    EXPECT_EQ(l[3].mid(35, 8), QStringLiteral("        "));
    EXPECT_EQ(l[3].mid(61, 6), QStringLiteral("     1"));
    EXPECT_EQ(l[3].mid(124, 6), QStringLiteral("    12"));
    EXPECT_EQ(l[6], QStringLiteral("Resumo das operações                              Total Cnh      Percentual     Eficiencia Acumulada"));
    EXPECT_EQ(l[7], QStringLiteral("Entregas efetuadas dentro do prazo                        2          40,00%                   40,00%"));
    EXPECT_EQ(l[11].left(45), QStringLiteral("Entregas não efetuadas, já fora do prazo     "));
    EXPECT_EQ(l[14], QStringLiteral("Totais                                                    5                                   80,00%"));
}

} // namespace

namespace {

class Simplificado : public ::testing::Test {
protected:
    // The buckets are passed apart from the bills and are not checked against them. The tests rely
    // on this: one gives buckets without bills, the other 47 bills with empty buckets.
    QList<QStringList> imprime(bool sintetico, const QList<ConhecimentoSimplificado> &bills, const Baldes &todas,
                               const Baldes &comOcorrencia)
    {
        job.open();
        imprimeSimplificado(job, cabecalho, sintetico, bills, todas, comOcorrencia);
        return grades(job);
    }

    print::TextJob job{configuracaoDoSimplificado()};
    CabecalhoSimplificado cabecalho{QStringLiteral("TRANSPORTES DEMO LTDA"), QDate(2026, 12, 18),
                                    linhasDoClienteSimplificado(QStringLiteral("11111111000111"), QStringLiteral("REMETENTE LTDA"),
                                                                QStringLiteral("RUA "), QStringLiteral("DAS FLORES"),
                                                                QStringLiteral(" 12 "), QStringLiteral("CENTRO"),
                                                                QStringLiteral("CAMPINAS "), QStringLiteral("SP"),
                                                                QStringLiteral("13000-000")),
                                    QDate(2026, 12, 10), QDate(2026, 12, 12), QStringLiteral("Data Entrega")};
};

TEST_F(Simplificado, SinteticoEhUmaPagina001ESemOcorrenciasDaZeros)
{
    Baldes todas;
    // One note took 1 day, one took 9, and two have no delivery. Of 4 notes that is 25%, 25% and
    // 50%, accumulating to 25, 50 and 100, and 1 + 1 = 2 count as delivered.
    todas.conta(QDateTime(QDate(2026, 12, 11), QTime(0, 0)), 1);
    todas.conta(QDateTime(QDate(2026, 12, 11), QTime(0, 0)), 9);
    todas.conta({}, std::nullopt);
    todas.conta({}, std::nullopt);
    // The second block gets no notes at all. Its total is 0, and each percentage must still print
    // as 0,00%.
    const auto p = imprime(true, {}, todas, Baldes{});
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p[0];
    EXPECT_EQ(g[0].mid(109), QStringLiteral("Pagina            :001"));
    EXPECT_EQ(g[1].mid(109), QStringLiteral("Impresso em 18/12/2026"));
    EXPECT_EQ(g[5], QStringLiteral(" RUA DAS FLORES 12"));
    EXPECT_EQ(g[7].left(15), QStringLiteral(" CAMPINAS-SP"));
    EXPECT_EQ(g[8].mid(97), QStringLiteral("Periodo de 10/12/2026 a 12/12/2026"));
    EXPECT_FALSE(g[8].contains(QStringLiteral("Order de Saida")));
    EXPECT_EQ(g[15], QStringLiteral("NOTAS SEM OCORRENCIA"));
    EXPECT_EQ(g[18], QStringLiteral(" Hum dia                 -> 1               25,00%                                            25,00%"));
    EXPECT_EQ(g[24], QStringLiteral(" Mais que Seis dias      -> 1               25,00%                                            50,00%"));
    EXPECT_EQ(g[25], QStringLiteral(" Notas nao Entregue      -> 2               50,00%                                           100,00%"));
    EXPECT_EQ(g[27], QStringLiteral(" Notas Entregue          -> 2"));
    EXPECT_EQ(g[28], QStringLiteral(" Total  Notas no Periodo -> 4"));
    EXPECT_EQ(g[30], QStringLiteral("NOTAS COM OCORRENCIA"));
    // The nine rows of the second block, 15 lines below those of the first. Here l counts from 1
    // and g from 0, hence l - 1.
    for (int l = 33; l <= 41; ++l) {
        EXPECT_TRUE(g[l - 1].contains(QStringLiteral("-> 0 "))) << l;
        EXPECT_EQ(g[l - 1].mid(45, 5), QStringLiteral("0,00%")) << l;
    }
    EXPECT_EQ(g[43], QStringLiteral(" Total Notas no Periodo  -> 0"));
    // the bold block titles
    bool negrito = false;
    // The text grid does not show style, so the bold flag is looked for in the page's cells; one
    // matching bold cell is enough.
    for (const print::TextCell &cell : job.document().pages[0].cells)
        negrito |= cell.text == QLatin1String("NOTAS COM OCORRENCIA") && (cell.style & print::Bold);
    EXPECT_TRUE(negrito);
}

TEST_F(Simplificado, DetalhadoListaOsConhecimentosAntesDoResumo)
{
    QList<ConhecimentoSimplificado> bills;
    // A page takes 46 bills, at indexes 12 to 57, so the 47th goes alone to page 2. The summary
    // still starts on a page of its own, the third.
    for (int i = 1; i <= 47; ++i) {
        ConhecimentoSimplificado b{QStringLiteral("01"), QString::number(1000 + i), QStringLiteral("5551"),
                                   QStringLiteral("DESTINATARIO DE NOME MUITO MAS MUITO COMPRIDO"),
                                   QDateTime(QDate(2026, 12, 10), QTime(0, 0)), QDateTime(QDate(2026, 12, 11), QTime(0, 0)),
                                   QDateTime(QDate(2026, 12, 12), QTime(0, 0)), 1, QStringLiteral("NAO IMPRIME")};
        // The second bill has neither delivery date nor days, and its occurrence is printed. The
        // others were delivered, and their text NAO IMPRIME must stay out of the row.
        if (i == 2) {
            b.entrega = {};
            b.diasAlterado.reset();
            b.ocorrencia = QStringLiteral("AVARIA DE TESTE");
        }
        bills.append(b);
    }
    const auto p = imprime(false, bills, Baldes{}, Baldes{});
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0][8].mid(49, 30), QStringLiteral("Order de Saida -> Data Entrega"));
    EXPECT_TRUE(p[0][10].startsWith(QStringLiteral(" FL CTRC")));
    // Comparing the whole row proves that nothing follows the day count, and that the name is cut
    // to 30 characters.
    EXPECT_EQ(p[0][12], QStringLiteral(" 01 1001      5551      DESTINATARIO DE NOME MUITO MAS   10/12/2026   11/12/2026   12/12/2026   1"));
    // Offset 83 is where the delivery date would start. The 18 blanks cover the missing date and
    // days, and the occurrence begins at 101.
    EXPECT_EQ(p[0][13].mid(83), QStringLiteral("                  AVARIA DE TESTE"));
    EXPECT_TRUE(p[0][57].startsWith(QStringLiteral(" 01 1046")));
    EXPECT_TRUE(p[1][12].startsWith(QStringLiteral(" 01 1047")));
    EXPECT_EQ(p[2][0].mid(109), QStringLiteral("Pagina            :003"));
    EXPECT_EQ(p[2][15], QStringLiteral("NOTAS SEM OCORRENCIA"));
}

} // namespace
