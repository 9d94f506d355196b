// The issued invoices screen offscreen against the in-process server on SQLite or PostgreSQL: the
// bearer lines and sub-totals in invoice order, a cancelled invoice marked "C" and counted, the
// discount counted once per duplicata, an invoice issued on the end day, the bearer and branch
// choices, and a bearer group over a page break with one sub-total.
#include "billing/relatorios/FaturamentoRelatorio01.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

class FaturasEmitidas : public test::LivroDeReceber {
protected:
    // Sets only the period and leaves the bearer and branch at the screen's initial choices. The
    // caller deletes the screen.
    TForm_FaturamentoRelatorio01 *abre(const QDate &de, const QDate &ate)
    {
        auto *t = new TForm_FaturamentoRelatorio01(&f->broker(remote::identity::Faturamento));
        t->DateEdit_DataInicial->setDate(de);
        t->DateEdit_DataFinal->setDate(ate);
        return t;
    }
};

TEST_F(FaturasEmitidas, PorFaturaCadaTrocaDePortadorFechaOGrupo)
{
    const auto dia = [](int d) { return QDateTime(QDate(2026, 4, d), QTime(0, 0)); };
    // The discount belongs to the invoice, which has two duplicatas below; that is how it comes to
    // be counted twice in the sub-total.
    fatura(QStringLiteral("01"), QStringLiteral("00000050"), QStringLiteral("11.111.111/0001-11"), QDate(2026, 4, 3), 7.5);
    duplicata(QStringLiteral("01"), QStringLiteral("00000050"), QStringLiteral("001/002"), dia(20), 100, 100, QStringLiteral("101"));
    duplicata(QStringLiteral("01"), QStringLiteral("00000050"), QStringLiteral("002/002"), dia(30), 100, 100, QStringLiteral("101"));
    // The invoice is cancelled while its duplicata stays "ABERTA", so the "C" on the line reflects
    // the invoice's situation.
    fatura(QStringLiteral("01"), QStringLiteral("00000051"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 4, 4), 0,
           QStringLiteral("CANCELADA"));
    duplicata(QStringLiteral("01"), QStringLiteral("00000051"), QStringLiteral("001/001"), dia(20), 40, 40, QStringLiteral("102"));
    // issued on the 5th: out of the period
    fatura(QStringLiteral("01"), QStringLiteral("00000052"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 4, 5));
    duplicata(QStringLiteral("01"), QStringLiteral("00000052"), QStringLiteral("001/001"), dia(20), 40, 40, QStringLiteral("101"));
    auto *tela = abre(QDate(2026, 4, 3), QDate(2026, 4, 4));
    EXPECT_EQ(tela->ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    tela->BitBtn_Imprimir->click();
    // Two duplicatas of 50 and one of 51; the invoice of the 5th is left out.
    EXPECT_EQ(tela->ClientDataSet_Duplicata->recordCount(), 3);
    ASSERT_TRUE(visto.has_value());
    // Refers into `visto`, so it must not be used after the reset further down.
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 45, 2), QString::fromUtf8("Relatório de Faturas emitidas no período"));
    EXPECT_EQ(em(p, 3, 6), QStringLiteral("101"));
    EXPECT_EQ(em(p, 15, 6), QStringLiteral("BANCO ALFA COBRANCA"));
    EXPECT_EQ(em(p, 15, 7), QStringLiteral("ALFA PECAS LTDA"));
    EXPECT_EQ(em(p, 60, 7), QStringLiteral("00000050"));
    EXPECT_EQ(em(p, 96, 7), QStringLiteral("03/04/2026"));
    EXPECT_EQ(em(p, 125, 8), QStringLiteral("30/04/2026"));
    EXPECT_EQ(em(p, 148, 8), QStringLiteral("      7,50"));
    // rule on 9, the sub-total on 10 with the discount counted twice, a blank line, then bearer 102
    EXPECT_EQ(em(p, 15, 10), QStringLiteral("SubTotal do Portador"));
    // 7.50 for each of the two duplicatas: 2 x 7.50 = 15.00.
    EXPECT_EQ(em(p, 148, 10), QStringLiteral("     15,00"));
    EXPECT_EQ(em(p, 179, 10), QStringLiteral("    200,00"));
    EXPECT_EQ(em(p, 3, 12), QStringLiteral("102"));
    EXPECT_EQ(em(p, 60, 13), QStringLiteral("00000051"));
    EXPECT_EQ(em(p, 202, 13), QStringLiteral("C"));
    EXPECT_EQ(em(p, 15, 15), QStringLiteral("SubTotal do Portador"));
    // The cancelled invoice's 40 is still added to its bearer's sub-total.
    EXPECT_EQ(em(p, 179, 15), QStringLiteral("     40,00"));
    visto.reset();
    tela->ComboBox_Portador->setCurrentIndex(tela->ComboBox_Portador->findText(QStringLiteral("102"), Qt::MatchStartsWith));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(tela->ClientDataSet_Duplicata->recordCount(), 1);
    // Puts the bearer back to the first item, so that the next print is not still narrowed to 102.
    tela->ComboBox_Portador->setCurrentIndex(0);
    tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    // The print for bearer 102 may have filled `visto` again. It has to be empty before the click,
    // or the check that nothing was printed would see the older document.
    visto.reset();
    tela->BitBtn_Imprimir->click();
    delete tela;
    EXPECT_FALSE(visto.has_value());
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Faturas Emitidas para este período"));
}

TEST_F(FaturasEmitidas, UmPortadorQuePassaDaPaginaTemUmSoSubTotal)
{
    for (int i = 0; i < 70; ++i) {
        // Pads to eight digits, giving 00000060 to 00000129. Equal widths make text order the same
        // as numeric order.
        const QString n = QStringLiteral("%1").arg(60 + i, 8, 10, QLatin1Char('0'));
        fatura(QStringLiteral("01"), n, QStringLiteral("11.111.111/0001-11"), QDate(2026, 4, 3));
        duplicata(QStringLiteral("01"), n, QStringLiteral("001/001"), QDateTime(QDate(2026, 4, 20), QTime(0, 0)), 10, 10,
                  QStringLiteral("101"));
    }
    // A single day as both ends; the invoices are issued at 09:30 of that day and must still be
    // found.
    auto *tela = abre(QDate(2026, 4, 3), QDate(2026, 4, 3));
    tela->BitBtn_Imprimir->click();
    delete tela;
    ASSERT_TRUE(visto.has_value());
    // Has to be fatal, because `pages[1]` is read below.
    ASSERT_EQ(visto->pages.size(), 2);
    // bearer on 6, rows 7..70 (64), the bearer named again on the new page
    EXPECT_EQ(em(visto->pages[0], 60, 70), QStringLiteral("00000123"));
    EXPECT_EQ(em(visto->pages[1], 3, 6), QStringLiteral("101"));
    EXPECT_EQ(em(visto->pages[1], 60, 7), QStringLiteral("00000124"));
    EXPECT_EQ(conta(*visto, QStringLiteral("SubTotal do Portador")), 1);
    EXPECT_EQ(em(visto->pages[1], 15, 14), QStringLiteral("SubTotal do Portador"));
    // 70 x 10 = 700, so the sum carries over the page break; the second page alone would give 60.
    EXPECT_EQ(em(visto->pages[1], 179, 14), QStringLiteral("    700,00"));
}

} // namespace
