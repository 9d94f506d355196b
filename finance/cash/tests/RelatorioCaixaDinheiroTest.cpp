// The box of paper money's dot-matrix list as page grids: 55 rows on page 1 and the rest from
// line 9 of page 2 under its own header, the totals and the closing balance; the company name of
// line 1 at the VRK installation.
#include "finance/cash/RelatorioCaixaDinheiro.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::caixa;

namespace {

// Returns the cell itself so that its style can be checked as well as its text. The pointer refers
// into the page and is valid only as long as the page's cells are; null means that no cell starts
// there.
const print::TextCell *celulaDoDinheiro(const print::TextPage &p, int linha, int coluna)
{
    for (const print::TextCell &c : p.cells)
        if (c.line == linha && c.column == coluna)
            return &c;
    return nullptr;
}
QString textoEm(const print::TextPage &p, int linha, int coluna)
{
    const print::TextCell *c = celulaDoDinheiro(p, linha, coluna);
    return c ? c->text : QStringLiteral("<nada>");
}
// The number whose last figure stands just before `coluna`.
QString numeroAntesDe(const print::TextPage &p, int linha, int coluna)
{
    // Uses the untrimmed length, so a padded number is found by its right edge whatever its width.
    for (const print::TextCell &c : p.cells)
        if (c.line == linha && c.column + c.text.size() == coluna)
            return c.text.trimmed();
    return QStringLiteral("<nada>");
}

TEST(RelatorioCaixaDinheiro, SessentaLinhasEmDuasPaginas)
{
    const CabecalhoDoCaixaDinheiro cab{QStringLiteral("TRANSPORTES DEMO LTDA"), QStringLiteral("RUA DAS FLORES 100"), QStringLiteral("CAMPINAS SP"),
                                       QDate(2026, 4, 15), QDate(2026, 4, 1), QDate(2026, 4, 30)};
    QList<LinhaDoCaixaDinheiro> linhas;
    double saldo = 0;
    // Receipts of 10 and payments of 2.5 alternate, starting with a receipt, so the running
    // balance goes 10, 7.5, 17.5 and so on up to 225 after 30 of each.
    for (int i = 0; i < 60; ++i) {
        const bool entra = i % 2 == 0;
        saldo += entra ? 10.0 : -2.5;
        // The debit comes before the credit in the row, and the side that doesn't apply is 0.0.
        // The balance is worked out here and handed over with each row.
        linhas << LinhaDoCaixaDinheiro{QStringLiteral("02/04/2026"), entra ? QStringLiteral("201") : QStringLiteral("202"),
                                       QStringLiteral("SUPRIMENTO DE CAIXA COM UMA DESCRICAO LONGA %1").arg(i + 1), QStringLiteral("OBS %1").arg(i + 1),
                                       entra ? 0.0 : 2.5, entra ? 10.0 : 0.0, saldo};
    }
    // The argument switches the preview on; the check with false further down covers the other
    // setting.
    print::TextJob job(configuracaoDoCaixaDinheiro(true));
    job.open();
    RelatorioCaixaDinheiro(job, cab, linhas);
    const print::TextDocument &d = job.document();
    EXPECT_EQ(d.settings.columns, 132);
    EXPECT_EQ(d.settings.lines, 66);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(d.settings.printer, print::PrinterModel::Grafico);
    EXPECT_TRUE(d.settings.preview.enabled);
    EXPECT_FALSE(d.settings.preview.showRead);
    EXPECT_EQ(d.settings.preview.caption, QString::fromUtf8("Relatório de Controle de Caixa - Dinheiro"));
    EXPECT_FALSE(configuracaoDoCaixaDinheiro(false).preview.enabled);
    ASSERT_EQ(d.pages.size(), 2);
    const print::TextPage &p1 = d.pages[0], &p2 = d.pages[1];
    // The header is expected in full on both pages, with only the page number changing.
    for (const auto &[p, numero] : {std::pair{&p1, "001"}, std::pair{&p2, "002"}}) {
        SCOPED_TRACE(numero);
        const print::TextCell *nome = celulaDoDinheiro(*p, 1, 1);
        // The pointer is read just below, so a missing cell has to end the test here.
        ASSERT_NE(nome, nullptr);
        EXPECT_EQ(nome->text, QStringLiteral("TRANSPORTES DEMO LTDA"));
        // Tests the bold bit alone, so other styles may be present; the title further down is
        // compared for equality and allows bold and expanded only.
        EXPECT_TRUE(nome->style & print::Bold);
        EXPECT_EQ(textoEm(*p, 1, 130), QLatin1String(numero));
        EXPECT_EQ(textoEm(*p, 3, 99), QStringLiteral("EMISSAO EM............: 15/04/2026"));
        const print::TextCell *titulo = celulaDoDinheiro(*p, 5, 10);
        ASSERT_NE(titulo, nullptr);
        EXPECT_EQ(titulo->text, QString::fromUtf8("CONTROLE DE CAIXA - PERÍODO DE 01/04/2026 ATE 30/04/2026"));
        EXPECT_EQ(titulo->style, print::Bold | print::Expanded);
        EXPECT_TRUE(textoEm(*p, 7, 1).startsWith(QStringLiteral("DATA LANCT  COD  DESCRI")));
    }
    // 55 rows on lines 9 to 63 of page 1
    EXPECT_EQ(textoEm(p1, 9, 18), QStringLiteral("SUPRIMENTO DE CAIXA COM UMA "));   // 28 characters
    EXPECT_EQ(textoEm(p1, 9, 13), QStringLiteral("201"));
    // Each number is found by its right edge: debits end just before column 57, credits before 68
    // and balances before 79.
    EXPECT_EQ(numeroAntesDe(p1, 9, 68), QStringLiteral("10,00"));
    EXPECT_EQ(numeroAntesDe(p1, 9, 57), QStringLiteral("<nada>"));   // no debit printed
    EXPECT_EQ(numeroAntesDe(p1, 10, 57), QStringLiteral("2,50"));
    // The balance after the second row: 10 - 2.5.
    EXPECT_EQ(numeroAntesDe(p1, 10, 79), QStringLiteral("7,50"));
    EXPECT_EQ(textoEm(p1, 63, 81), QStringLiteral("OBS 55"));
    EXPECT_EQ(textoEm(p1, 64, 81), QStringLiteral("<nada>"));
    // the other 5 from line 9 of page 2, then the totals
    EXPECT_EQ(textoEm(p2, 9, 81), QStringLiteral("OBS 56"));
    EXPECT_EQ(textoEm(p2, 13, 81), QStringLiteral("OBS 60"));
    // The rule comes straight after the last row, so the totals move with the number of rows: last
    // row on 13, rule on 14, totals on 15, closing balance on 16.
    EXPECT_EQ(textoEm(p2, 14, 1), QString(132, u'-'));
    EXPECT_EQ(textoEm(p2, 15, 41), QStringLiteral("TOTAL"));
    // 30 payments of 2.5, and below it 30 receipts of 10, counted over both pages.
    EXPECT_EQ(numeroAntesDe(p2, 15, 57), QStringLiteral("75,00"));
    EXPECT_EQ(numeroAntesDe(p2, 15, 68), QStringLiteral("300,00"));
    // The date is the end of the period in the header, not the date of the last row, which is
    // 02/04/2026.
    EXPECT_EQ(textoEm(p2, 16, 41), QStringLiteral("SALDO EM 30/04/2026 -> "));
    // 300 - 75, which is also the running balance of the last row.
    EXPECT_EQ(numeroAntesDe(p2, 16, 79), QStringLiteral("225,00"));
}

TEST(RelatorioCaixaDinheiro, ANomeDaEmpresaNaVrk)
{
    struct Caso { const char *instalacao, *filial, *esperado; };
    // The installation and the branch decide together. At any other installation tested, branch
    // "02" still gets the session's name; at this one "01" keeps the session's name, "02" takes
    // the last argument and "03" gets an empty name. The spaces in the last case show that the
    // installation is compared trimmed, since otherwise the session's name would come back.
    const Caso casos[] = {
        {"OUTRA TRANSPORTES", "02", "EMPRESA DA SESSAO"},
        {"VRK TRANSPORTES", "01", "EMPRESA DA SESSAO"},
        {"VRK TRANSPORTES", "02", "SEGUNDA EMPRESA LTDA"},
        {" VRK TRANSPORTES ", "03", ""},
    };
    for (const Caso &c : casos) {
        // The std::string is needed for the joining, as two const char pointers can't be added.
        SCOPED_TRACE(std::string(c.instalacao) + c.filial);
        // The session's name is passed with spaces around it and expected without them.
        EXPECT_EQ(razaoDoCaixaDinheiro(QLatin1String(c.instalacao), QStringLiteral(" EMPRESA DA SESSAO "), QLatin1String(c.filial),
                                       QStringLiteral("SEGUNDA EMPRESA LTDA")),
                  QLatin1String(c.esperado));
    }
}

} // namespace
