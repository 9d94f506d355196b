/*
 * Prints the payment table with hooks in place of the settings dialog and the output, then checks
 * the captured document as a grid of text lines. SetUp installs the two hooks and TearDown puts
 * the previous ones back, so a test only builds rows, calls imprimeTabelaDePagamento and reads
 * documento, saidas or grade. The checks cover the page break, the repeated header, the
 * right-aligned columns and a cancelled dialog.
 */
#include "contracts/ImpressaoTabelaPagamento.h"

#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts;

namespace {

class ImpressaoTabelaPagamentoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both hooks capture this, so the ones they replace are kept and put back in TearDown;
        // left installed, they would point at a destroyed fixture.
        m_setup = print::setTextSetupHook([this](print::TextSettings &) { return confirma; });
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            documento = d;
            ++saidas;
            return true;
        });
    }
    void TearDown() override
    {
        print::setTextSetupHook(m_setup);
        print::setTextOutputHook(m_saida);
    }

    // The branch changes to "02" at row 53, the first row that no longer fits on page one, so the
    // second page's header can be told from the first.
    static QList<LinhaDaTabelaDePagamento> linhas(int n)
    {
        QList<LinhaDaTabelaDePagamento> out;
        for (int i = 1; i <= n; ++i)
            out.append({i <= 52 ? "01" : "02", QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("CAMINHAO TRUCK TRES EIXOS"), 1234.5 * i, 80, 12.3, 7, 0.15, 999999.99});
        return out;
    }
    QStringList grade(int pagina) const { return print::textGrid(documento.pages.at(pagina), documento.settings); }

    const QDateTime agora{QDate(2026, 12, 17), QTime(14, 35, 12)};
    bool confirma = true;
    int saidas = 0;
    print::TextDocument documento;

private:
    print::TextSetupHook m_setup;
    print::TextOutputHook m_saida;
};

TEST_F(ImpressaoTabelaPagamentoTest, cinquentaEDuasLinhasEnchemAPrimeiraPagina)
{
    ASSERT_TRUE(imprimeTabelaDePagamento(linhas(53), agora));
    ASSERT_EQ(documento.pages.size(), 2);
    EXPECT_EQ(documento.settings.columns, 96);
    EXPECT_EQ(documento.settings.lines, 66);
    EXPECT_EQ(documento.settings.pitch, print::Pitch::S12cpp);
    EXPECT_TRUE(documento.settings.preview.enabled);
    EXPECT_EQ(documento.settings.title, "Relatório de Tabela de Preço (Pagamento de Autônomos)");

    const QStringList p1 = grade(0), p2 = grade(1);
    EXPECT_TRUE(p1[0].trimmed() == "RELATORIO DE TABELA DE PREÇO (PAGAMENTO DE AUTONOMOS)");
    EXPECT_TRUE(p1[1].startsWith("17/12/2026 14:35:12"));
    EXPECT_TRUE(p1[1].endsWith("Pagina : 1"));
    EXPECT_EQ(p1[1].size(), 96);
    EXPECT_EQ(p1[4], "FILIAL: 01");
    EXPECT_EQ(p1[5], QString(96, u'-'));
    EXPECT_EQ(p1[7], QString(9, u' ') + QString(87, u'-'));
    EXPECT_EQ(p1[8].mid(9, 3), "001");
    EXPECT_EQ(p1[59].mid(9, 3), "052");
    EXPECT_TRUE(p1[60].isEmpty());

    // the header again, with the branch of the page's first row
    EXPECT_EQ(p2[0], p1[0]);
    EXPECT_TRUE(p2[1].endsWith("Pagina : 2"));
    EXPECT_EQ(p2[4], "FILIAL: 02");
    EXPECT_EQ(p2[6], p1[6]);
    EXPECT_EQ(p2[8].mid(9, 3), "053");
    EXPECT_TRUE(p2[9].isEmpty());
}

TEST_F(ImpressaoTabelaPagamentoTest, valoresAlinhadosADireitaNasColunasDoRelatorio)
{
    ASSERT_TRUE(imprimeTabelaDePagamento(linhas(2), agora));
    const QString l = grade(0)[9];   // the second row: daily rate 2469.00
    EXPECT_EQ(l.mid(18, 17), "CAMINHAO TRUCK TR");
    // fim is the column just after the last character: "2.469,00" has 8 characters, so it is read
    // from 45 - 8 = 37.
    struct { int fim; const char *texto; } campos[] = {
        {45, "2.469,00"}, {57, "80,00"}, {68, "12,30"}, {78, "7,00"}, {86, "0,15"}, {96, "999.999,99"}};
    for (const auto &c : campos) {
        const QString t = QLatin1String(c.texto);
        EXPECT_EQ(l.mid(c.fim - t.size(), t.size()), t) << c.fim;
        // The ten-character amount starts at 96 - 10 = 86, exactly where "0,15" ends, so there is
        // no blank before it to check.
        if (t.size() < 10)
            EXPECT_EQ(l.at(c.fim - t.size() - 1), u' ') << c.fim;
    }
    EXPECT_EQ(l.size(), 96);
}

TEST_F(ImpressaoTabelaPagamentoTest, cancelarODialogoNaoImprime)
{
    confirma = false;
    EXPECT_FALSE(imprimeTabelaDePagamento(linhas(3), agora));
    EXPECT_EQ(saidas, 0);
}

} // namespace
