// The reduced-ICMS report without a server: each row's amounts as a function of the bill and the
// branch's regime (the grossed-up ICMS, the unpaid part and the share due, each to cents), and
// the pages as the form shows them: 57 rows from line 10, the header again on the next page, the
// totals adding the printed cents, and the closing lines kept together on the form.
#include "tax/icms/IcmsReduzido.h"

#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <gtest/gtest.h>

using namespace cv::tax::icms;

namespace {

ConhecimentoReduzido contaDoCaso(int numero = 1)
{
    ConhecimentoReduzido c;
    c.conhecimento = QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'));
    c.pagador = QStringLiteral("INDUSTRIA DE MOVEIS SERRA AZUL LTDA");
    c.emissao = QDate(2026, 12, 10);
    c.frete = 1000;
    c.icms = 120;
    c.aliquota = 12;
    c.percentual = 50;
    c.componentes = 1000;
    return c;
}

CabecalhoDoReduzido cabecalhoDoCaso()
{
    CabecalhoDoReduzido h;
    h.razaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    h.filial = QStringLiteral("01-MTZ");
    h.inicio = QDate(2026, 12, 1);
    h.fim = QDate(2026, 12, 31);
    return h;
}

struct PaginasDoReduzido {
    QList<QStringList> paginas;
    int horasPedidas = 0;
};

PaginasDoReduzido imprimeReduzido(int quantas, const RegraDoReduzido &r = {})
{
    QList<ConhecimentoReduzido> linhas;
    for (int i = 1; i <= quantas; ++i)
        linhas << contaDoCaso(i);
    cv::print::TextJob job(configuracaoDoReduzido());
    job.open();
    PaginasDoReduzido p;
    imprimeIcmsReduzido(job, cabecalhoDoCaso(), r, linhas, [&p] {
        ++p.horasPedidas;
        return QStringLiteral("31/12/2026 09:30:00");
    });
    for (const cv::print::TextPage &pg : job.document().pages)
        p.paginas << cv::print::textGrid(pg, job.settings());
    return p;
}

}  // namespace

TEST(IcmsReduzido, eachRowsAmountsFromTheBillAndTheRegime)
{
    const struct {
        const char *caso;
        bool simples;
        double frete, icms, aliquota, percentual, componentes;
        double icmsReal, aliquotaImpressa, freteFiscal, icmsFiscal, naoRecolhido, saldo;
    } casos[] = {
        // the normal regime: the stored ICMS against the ICMS grossed up from the declared share
        {"normal", false, 1000, 120, 12, 50, 1000, 120, 12, 500, 68.18, 51.82, 10.36},
        // Simples Nacional: the rate typed on the screen, whatever the bill stored
        {"simples", true, 900, 55, 12, 50, 900, 100, 10, 450, 50, 50, 10},
        // a share of zero leaves the whole ICMS unpaid
        {"sem parte declarada", false, 200, 24, 12, 0, 200, 24, 12, 0, 0, 24, 4.8},
    };
    for (const auto &k : casos) {
        ConhecimentoReduzido c;
        c.frete = k.frete;
        c.icms = k.icms;
        c.aliquota = k.aliquota;
        c.percentual = k.percentual;
        c.componentes = k.componentes;
        const LinhaDoReduzido l = linhaDoReduzido(c, RegraDoReduzido{k.simples, 10, 20});
        EXPECT_DOUBLE_EQ(l.icmsReal, k.icmsReal) << k.caso;
        EXPECT_DOUBLE_EQ(l.aliquota, k.aliquotaImpressa) << k.caso;
        EXPECT_DOUBLE_EQ(l.freteFiscal, k.freteFiscal) << k.caso;
        EXPECT_DOUBLE_EQ(l.icmsFiscal, k.icmsFiscal) << k.caso;
        EXPECT_DOUBLE_EQ(l.naoRecolhido, k.naoRecolhido) << k.caso;
        EXPECT_DOUBLE_EQ(l.saldo, k.saldo) << k.caso;
    }
}

TEST(IcmsReduzido, theRowAndTheTotalsAsTheFormShowsThem)
{
    const PaginasDoReduzido p = imprimeReduzido(3);
    ASSERT_EQ(p.paginas.size(), 1);
    const QStringList &g = p.paginas[0];
    EXPECT_TRUE(g[0].startsWith(QStringLiteral("31/12/2026 09:30:00")));
    EXPECT_TRUE(g[0].endsWith(QStringLiteral("Pagina: 1"))) << g[0].toStdString();
    EXPECT_EQ(g[0].size(), 133);
    EXPECT_TRUE(g[5].contains(QStringLiteral("PERIODO DE: 01/12/2026 A 31/12/2026 - FILIAL 01-MTZ - CALCULADO SOBRE  20%")));
    EXPECT_EQ(g[9].left(31), QStringLiteral("00000001 INDUSTRIA DE MOVEIS   ")) << "the payer cut to 20";
    // Frete Real ends at 51, ICMS Fis at 100, VLR.N.Rec at 115, Saldo a Pagar at 133
    EXPECT_EQ(g[9].mid(42, 9), QStringLiteral(" 1.000,00"));
    EXPECT_EQ(g[9].mid(74, 2), QStringLiteral("50"));
    EXPECT_EQ(g[9].mid(92, 8), QStringLiteral("   68,18"));
    EXPECT_EQ(g[9].mid(105, 10), QStringLiteral("     51,82"));
    EXPECT_EQ(g[9].mid(124, 9), QStringLiteral("    10,36"));
    EXPECT_EQ(g[12], QString(133, u'-'));
    // three printed 10,36 make 31,08, not the 31,09 of the unrounded shares
    EXPECT_TRUE(g[13].startsWith(QStringLiteral("Total Geral")));
    EXPECT_EQ(g[13].mid(123, 10), QStringLiteral("     31,08")) << g[13].toStdString();
    EXPECT_EQ(g[13].mid(90, 10), QStringLiteral("    204,54"));
}

TEST(IcmsReduzido, pagesHoldFiftySevenRowsAndTheTotalsStayOnTheForm)
{
    const struct {
        int linhas, paginas, ultimaNaPagina, linhaDoTotal;   // lines counted from 1 on the last page
    } casos[] = {
        {55, 1, 64, 66},   // the last row on 64: dashes on 65, totals on 66
        {56, 2, 0, 11},    // the last row on 65 leaves no room for both: under the next page's header
        {57, 2, 0, 11},    // the last row on 66: the same
        {58, 2, 10, 12},   // the 58th row on line 10 of the second page
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.linhas);
        const PaginasDoReduzido p = imprimeReduzido(k.linhas);
        ASSERT_EQ(p.paginas.size(), k.paginas);
        EXPECT_EQ(p.horasPedidas, k.paginas) << "the server's time once per page";
        const QStringList &ultima = p.paginas.last();
        if (k.paginas > 1) {
            EXPECT_TRUE(ultima[0].endsWith(QStringLiteral("Pagina: 2")));
            EXPECT_TRUE(ultima[7].startsWith(QStringLiteral("CT-e     Tomador do Servico")));
            if (k.linhas >= 57)
                EXPECT_TRUE(p.paginas[0][65].startsWith(QStringLiteral("00000057"))) << "57 rows on the first page";
        }
        if (k.ultimaNaPagina > 0)
            EXPECT_TRUE(ultima[k.ultimaNaPagina - 1].startsWith(QStringLiteral("%1").arg(k.linhas, 8, 10, QLatin1Char('0'))));
        EXPECT_TRUE(ultima.value(k.linhaDoTotal - 1).startsWith(QStringLiteral("Total Geral"))) << ultima.join(u'\n').toStdString();
        EXPECT_EQ(ultima.value(k.linhaDoTotal - 2), QString(133, u'-'));
        EXPECT_LE(k.linhaDoTotal, 66);
    }
}
