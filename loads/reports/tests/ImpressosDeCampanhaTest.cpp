// The campaign printouts from fixture rows: 54 materials end on page 1 with no empty page, the
// 55th on page 2 under its head; a route heading on the page's last line repeated on the next
// page, the empty routes under "ROTEIRO EM BRANCO"; a store on two bills printed twice with
// their locations, the campaign line repeated over a page break; the letterheads by branch;
// golden pages.
#include "loads/reports/ImpressosDeCampanha.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::loads::reports;

namespace {

// Runs one printout into a fresh job and returns each page as its own list of text lines. The
// pages are taken from the job's document while it is still open. Index n of a list is printed
// line n + 1, which is how the line numbers in the tests below turn into value() arguments.
QList<QStringList> paginasDe(const print::TextSettings &s, const std::function<void(print::TextJob &)> &imprime)
{
    print::TextJob job(s);
    job.open();
    imprime(job);
    QList<QStringList> out;
    for (const print::TextPage &p : job.document().pages)
        out.append(print::textGrid(p, job.settings()));
    return out;
}

const CabecalhoDaCampanha kCampanha{QStringLiteral("01"), QStringLiteral("0000000001"), QStringLiteral("CAMPANHA DE NATAL"),
                                    QStringLiteral("RUA DAS FLORES 100"), QStringLiteral("SAO PAULO SP"), QStringLiteral("MASTER"),
                                    QStringLiteral("MASTER"), QDate(2026, 12, 20)};

// Codes run from 009701 and the quantity equals the position, so both are predictable: material 55
// has code 009755, and n materials add up to n(n + 1)/2.
QList<MaterialDaCampanha> materiais(int n)
{
    QList<MaterialDaCampanha> m;
    for (int i = 1; i <= n; ++i)
        m.append({QStringLiteral("%1").arg(9700 + i, 6, 10, QLatin1Char('0')), QStringLiteral("MATERIAL %1").arg(i), double(i)});
    return m;
}

TEST(ImpressosDeCampanha, MateriaisQueEnchemAPaginaNaoAbremOutra)
{
    struct Caso {
        int materiais, paginas, linhaDoTotal;
    } casos[] = {{54, 1, 62}, {55, 2, 9}, {53, 1, 61}};
    for (const Caso &c : casos) {
        const auto p = paginasDe(configuracaoDosProdutos(), [&](print::TextJob &j) { imprimeProdutosPorCampanha(j, kCampanha, materiais(c.materiais)); });
        // A wrong page count ends the whole test here, so last() never meets an empty list and
        // p[1] after the loop is reached only once the case of 55 has given two pages.
        ASSERT_EQ(p.size(), c.paginas) << c.materiais;
        const QStringList &ultima = p.last();
        EXPECT_TRUE(ultima.value(c.linhaDoTotal - 1).contains(QStringLiteral("TOTAL GERAL DOS PRODUTOS: "))) << c.materiais;
        // The total covers the whole campaign, not just its last page: 55 materials give 55 * 56 /
        // 2 = 1540, though page 2 holds only one of them.
        const double soma = c.materiais * (c.materiais + 1) / 2.0;
        EXPECT_EQ(ultima.value(c.linhaDoTotal - 1).mid(121).trimmed(), QString::number(soma, 'f', 0)) << c.materiais;
        // The page number is zero-filled to three digits in columns 130 to 132, "002" for 55
        // materials.
        EXPECT_EQ(ultima.value(0).mid(129, 3), QStringLiteral("%1").arg(c.paginas, 3, 10, QLatin1Char('0'))) << c.materiais;
    }
    const auto p = paginasDe(configuracaoDosProdutos(), [&](print::TextJob &j) { imprimeProdutosPorCampanha(j, kCampanha, materiais(55)); });
    EXPECT_TRUE(p[1].value(6).startsWith(QStringLiteral("009755       MATERIAL 55")));
}

TEST(ImpressosDeCampanha, TimbreDaFilial)
{
    EXPECT_EQ(timbreDaFilial(QStringLiteral("01")), QStringLiteral("VRK TRANSPORTES DAVU"));
    // A branch code padded with a trailing blank must still find its letterhead; an unlisted
    // branch gets an empty one.
    EXPECT_EQ(timbreDaFilial(QStringLiteral("02 ")), QStringLiteral("VRK LOGISTICA DAVU"));
    EXPECT_TRUE(timbreDaFilial(QStringLiteral("03")).isEmpty());
}

// The number also goes into the name, so a row can be recognised in print: 100 comes out as
// "100-LOJA 100".
LojaDaBandeira loja(const char *roteiro, int n)
{
    return {QLatin1String(roteiro), QStringLiteral("%1").arg(n), QStringLiteral("LOJA %1").arg(n), QStringLiteral("MAGAZINE"),
            QStringLiteral("CENTRO"), QStringLiteral("SAO PAULO"), QStringLiteral("SP")};
}

TEST(ImpressosDeCampanha, RoteiroNaUltimaLinhaSeRepeteNaPaginaSeguinte)
{
    // lines 7 to 62: the blank route's heading and 55 stores; route 10's heading falls on line 63
    QList<LojaDaBandeira> lojas;
    for (int i = 1; i <= 55; ++i)
        lojas.append(loja("", i));
    lojas.append(loja("10", 100));
    lojas.append(loja("10", 101));
    const auto p = paginasDe(configuracaoDosRoteiros(),
                             [&](print::TextJob &j) { imprimeRoteirosPorBandeira(j, QStringLiteral("01"), QStringLiteral("31/12/2026 09:30:00"), lojas); });
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].value(6), QStringLiteral("ROTEIRO EM BRANCO"));
    EXPECT_EQ(p[0].value(62), QStringLiteral("ROTEIRO 10"));
    EXPECT_EQ(p[1].value(6), QStringLiteral("ROTEIRO 10"));
    EXPECT_TRUE(p[1].value(7).startsWith(QStringLiteral("        100-LOJA 100")));
    EXPECT_TRUE(p[1].value(0).startsWith(QStringLiteral("VRK TRANSPORTES DAVU")));
    EXPECT_TRUE(p[1].value(0).endsWith(QStringLiteral("Pagina: 2")));
    EXPECT_EQ(p[1].value(9), QString(133, u'-'));
    EXPECT_TRUE(test::matchesGolden(p[1], QStringLiteral("loads/reports/tests/golden/RoteirosPorBandeira.txt")));
}

// An empty relacao prints the store as "LOCAL VRK", a filled one as "LOCAL EM VIAGEM".
LojaSemData semData(const char *campanha, const char *loja, const char *relacao)
{
    return {QLatin1String(relacao), QLatin1String(campanha), QStringLiteral("CAMPANHA DE NATAL"), QStringLiteral("MASTER"), QLatin1String(loja),
            QStringLiteral("LOJA SE"), QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QDateTime(QDate(2026, 12, 20), QTime(8, 0))};
}

TEST(ImpressosDeCampanha, LojaComDuasNotasSaiDuasVezesComSeuLocal)
{
    // The first two rows differ only in relacao and must stay two lines, 9 and 10, each with its
    // own location. The last row changes the campaign and so brings the second campaign line.
    const QList<LojaSemData> lojas{semData("0000000001", "0000000101", ""), semData("0000000001", "0000000101", "00009601"),
                                   semData("0000000001", "0000000102", ""), semData("0000000002", "0000000201", "")};
    const auto p = paginasDe(configuracaoSemData(), [&](print::TextJob &j) {
        imprimeCampanhasSemData(j, QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA"), QDate(2026, 12, 31), lojas);
    });
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p[0];
    EXPECT_EQ(g.filter(QStringLiteral("LOJA 0000000101")).size(), 2);
    EXPECT_EQ(g.value(8).mid(139).trimmed(), QStringLiteral("LOCAL VRK"));
    EXPECT_EQ(g.value(9).mid(139).trimmed(), QStringLiteral("LOCAL EM VIAGEM"));
    EXPECT_EQ(g.filter(QStringLiteral("CAMPANHA DE NATAL")).size(), 2);   // one line a campaign
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("loads/reports/tests/golden/CampanhasSemData.txt")));
}

TEST(ImpressosDeCampanha, CampanhaQuePassaDaPaginaRepeteSuaLinha)
{
    QList<LojaSemData> lojas;
    // Sixty identical rows also show that repeated stores are neither merged nor dropped: 55 + 5 =
    // 60.
    for (int i = 0; i < 60; ++i)
        lojas.append(semData("0000000001", "0000000101", ""));
    const auto p = paginasDe(configuracaoSemData(), [&](print::TextJob &j) { imprimeCampanhasSemData(j, QStringLiteral("X"), QDate(2026, 12, 31), lojas); });
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[1].value(7).startsWith(QStringLiteral("0000000001  CAMPANHA DE NATAL")));
    EXPECT_TRUE(p[1].value(3).endsWith(QStringLiteral("PAGINA  2")));
    // 55 stores on page 1 (lines 9 to 63), the other 5 on page 2
    EXPECT_EQ(p[0].filter(QStringLiteral("LOJA 0000000101")).size(), 55);
    EXPECT_EQ(p[1].filter(QStringLiteral("LOJA 0000000101")).size(), 5);
}

} // namespace
