// The Kelpa inconsistency report: two lines a row under the five header lines, a page break once
// a row would end past line 62, the page number right-aligned to column 125 on every page.
#include "loads/orders/EdiKelpa.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <gtest/gtest.h>

using namespace cv;

TEST(InconsistenciasKelpa, duasLinhasPorRegistroEQuebraDePaginaDepoisDaLinha62)
{
    QList<loads::orders::InconsistenciaKelpa> linhas;
    for (int i = 1; i <= 29; ++i)
        linhas.append({QString::number(7900 + i), QStringLiteral("KP%1").arg(7900 + i), QStringLiteral("73.444.555/0001-04"),
                       QStringLiteral("ISENTO"), QStringLiteral("MAGAZINE DEMONSTRACAO LTDA FILIAL %1").arg(i),
                       QStringLiteral("RUA DIREITA 15"), QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("01002000"),
                       QStringLiteral("SAO PAULO")});
    print::TextJob job(loads::orders::configuracaoDasInconsistencias());
    job.open();
    loads::orders::imprimeInconsistenciasKelpa(job, QDateTime(QDate(2026, 12, 15), QTime(10, 5, 9)), QStringLiteral("QUIB"),
                                               QStringLiteral("C:\\EDI\\KELPA_NOTAS_DEPOSITO.TXT"), linhas);
    const print::TextDocument &d = job.document();
    ASSERT_EQ(d.pages.size(), 2) << "28 rows fill lines 6 to 61; the 29th would end on line 63";
    EXPECT_EQ(d.settings.columns, 127);
    EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
    EXPECT_TRUE(test::matchesGolden(print::documentGrid(d), QStringLiteral("loads/orders/tests/golden/inconsistencias-kelpa.txt")));
}
