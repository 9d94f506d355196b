// The received duplicatas screens offscreen against the in-process server on SQLite or
// PostgreSQL: an invoice's two instalments each showing the whole invoice's sums, "P/A" and 0 in
// the D/A column, a reversed discount and a reversed-only settlement left out, the period of 3 to
// 4 April read by date parameters, the bearer groups and the one-bearer rule for additions and
// receipts.
#include "billing/relatorios/CampoDoCliente.h"
#include "billing/relatorios/RelatorioDuplicatasRecebidas.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

// Seeds four settled invoices around a period of 3 to 4 April: 00000040 and 00000041 belong in the
// report, 00000042 and 00000043 must stay out. Invoice 00000040 is split between bearers 101 and
// 102, which is what separates sums over the whole invoice from sums over one bearer's
// instalments.
class DuplicatasRecebidas : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        test::LivroDeReceber::SetUp();
        if (IsSkipped())
            return;
        const QString a = QStringLiteral("00000040"), b = QStringLiteral("00000041"), c = QStringLiteral("00000042"),
                      d = QStringLiteral("00000043"), e1 = QStringLiteral("01"), e2 = QStringLiteral("02");
        // Inside SetUp this name hides the inherited em that reads a page position; here it builds
        // a moment in April 2026.
        const auto em = [](int dia, int hora = 0) { return QDateTime(QDate(2026, 4, dia), QTime(hora, 0)); };
        fatura(e1, a, QStringLiteral("11.111.111/0001-11"), QDate(2026, 3, 1), 10);
        // Due on the 5th and settled on the 3rd, so paid ahead ("P/A"); the next instalment is due
        // and settled on the 4th, which gives 0 days.
        duplicata(e1, a, QStringLiteral("001/002"), em(5), 100, 0, QStringLiteral("101"), QStringLiteral("LIQUIDADA"), em(3));
        duplicata(e1, a, QStringLiteral("002/002"), em(4), 100, 0, QStringLiteral("102"), QStringLiteral("LIQUIDADA"), em(4));
        lancamento(e1, a, QStringLiteral("001/002"), QStringLiteral("001"), QStringLiteral("001"), em(1), 100, 0);
        lancamento(e1, a, QStringLiteral("001/002"), QStringLiteral("002"), QStringLiteral("002"), em(2), 0, 10);
        // Marked "SIM" as reversed. If it were counted, the discount of 00000040 would be 50
        // instead of 10.
        lancamento(e1, a, QStringLiteral("001/002"), QStringLiteral("003"), QStringLiteral("006"), em(2), 0, 40, QStringLiteral("SIM"));
        lancamento(e1, a, QStringLiteral("001/002"), QStringLiteral("004"), QStringLiteral("005"), em(3, 15), 0, 100);
        lancamento(e1, a, QStringLiteral("002/002"), QStringLiteral("001"), QStringLiteral("001"), em(1), 100, 0);
        // The addition of 5 sits on the instalment of bearer 102; the test with bearer 101 alone
        // relies on that.
        lancamento(e1, a, QStringLiteral("002/002"), QStringLiteral("002"), QStringLiteral("003"), em(4), 0, 5);
        // settled in the afternoon of the period's last day
        lancamento(e1, a, QStringLiteral("002/002"), QStringLiteral("003"), QStringLiteral("005"), em(4, 16), 0, 100);
        // two days late, on another company
        fatura(e2, b, QStringLiteral("22.222.222/0001-22"), QDate(2026, 3, 2));
        duplicata(e2, b, QStringLiteral("001/001"), em(1), 300, 0, QStringLiteral("102"), QStringLiteral("LIQUIDADA"), em(3));
        lancamento(e2, b, QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("005"), em(3, 9), 0, 300);
        // its only settlement reversed
        fatura(e1, c, QStringLiteral("22.222.222/0001-22"), QDate(2026, 3, 2));
        // The instalment itself is LIQUIDADA on the 3rd, inside the period, so the reversed entry
        // is the one thing that keeps it off the list.
        duplicata(e1, c, QStringLiteral("001/001"), em(3), 70, 0, QStringLiteral("101"), QStringLiteral("LIQUIDADA"), em(3));
        lancamento(e1, c, QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("005"), em(3), 0, 70, QStringLiteral("SIM"));
        // settled after the period
        fatura(e1, d, QStringLiteral("22.222.222/0001-22"), QDate(2026, 3, 2));
        duplicata(e1, d, QStringLiteral("001/001"), em(5), 80, 0, QStringLiteral("101"), QStringLiteral("LIQUIDADA"), em(5));
        // Midnight of the 5th is the first moment after the period. An end bound that included it
        // would list this row, while one set at midnight of the 4th would lose the receipt of
        // 16:00 above.
        lancamento(e1, d, QStringLiteral("001/001"), QStringLiteral("001"), QStringLiteral("005"), em(5, 0), 0, 80);
    }
    // The caller deletes the form. The period set here is the one the expected rows and totals are
    // worked out for.
    template <class T> T *abre()
    {
        auto *t = new T(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        t->DateTimePicker_Inicio->setDate(QDate(2026, 4, 3));
        t->DateTimePicker_Fim->setDate(QDate(2026, 4, 4));
        return t;
    }
};

TEST_F(DuplicatasRecebidas, CadaParcelaMostraAsSomasDaFaturaInteiraEODiaDoPagamento)
{
    auto *tela = abre<TForm_RelatorioDuplicatasRecebidas>();
    EXPECT_TRUE(tela->CheckBox_Tudo->isChecked());
    tela->BitBtn_Imprimir->click();
    // Two instalments of 00000040 and one of 00000041.
    EXPECT_EQ(tela->ClientDataSet_CRDCC->recordCount(), 3);
    delete tela;
    ASSERT_TRUE(visto.has_value());
    ASSERT_EQ(visto->pages.size(), 1);
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 7, 3), QStringLiteral("10/04/2026"));   // the server's date
    EXPECT_EQ(em(p, 57, 3), QString::fromUtf8("Relatório de Duplicatas Recebidas"));
    EXPECT_EQ(em(p, 7, 5), QStringLiteral("TRANSPORTADORA DEMO LTDA"));
    EXPECT_EQ(em(p, 75, 5), QString::fromUtf8("Período de : 03/04/2026 até 04/04/2026"));
    // One printed row and the texts expected in its columns. The amounts are compared with their
    // padding, ten characters wide, so a change of alignment fails too.
    struct Linha {
        int linha;
        const char *fatura, *ordem, *da, *desconto, *acrescimo, *recebido;
    };
    // Both rows of 00000040 show 205,00: receipts of 100+100 plus the addition of 5, though each
    // instalment was worth 100. Invoice 00000041 was due on the 1st and paid on the 3rd, hence 2
    // days, and its zero discount and addition print blank.
    for (const Linha &l : {Linha{11, "00000040", "001/002", "P/A", "     10,00", "      5,00", "    205,00"},
                           Linha{12, "00000040", "002/002", " 0", "     10,00", "      5,00", "    205,00"},
                           Linha{13, "00000041", "001/001", " 2", "", "", "    300,00"}}) {
        SCOPED_TRACE(l.linha);
        EXPECT_EQ(em(p, 68, l.linha), QLatin1String(l.fatura));
        EXPECT_EQ(em(p, 82, l.linha), QLatin1String(l.ordem));
        EXPECT_EQ(em(p, 130, l.linha), QLatin1String(l.da));
        EXPECT_EQ(em(p, 153, l.linha), QLatin1String(l.desconto));
        EXPECT_EQ(em(p, 171, l.linha), QLatin1String(l.acrescimo));
        EXPECT_EQ(em(p, 189, l.linha), QLatin1String(l.recebido));
    }
    EXPECT_EQ(em(p, 35, 13), QStringLiteral("BETA MOVEIS S/A"));
    EXPECT_EQ(em(p, 95, 11), QStringLiteral("05/04/2026"));
    EXPECT_EQ(em(p, 113, 11), QStringLiteral("03/04/2026"));
    EXPECT_EQ(em(p, 7, 15), QStringLiteral("Total Recebido no Periodo >>"));
    EXPECT_EQ(em(p, 85, 15), QStringLiteral("  3"));
    // The instalments' own values, 100+100+300. Discount and addition are added up row by row, so
    // those of 00000040 count twice: 10+10 and 5+5.
    EXPECT_EQ(em(p, 139, 15), QStringLiteral("    500,00"));
    EXPECT_EQ(em(p, 153, 15), QStringLiteral("     20,00"));
    EXPECT_EQ(em(p, 171, 15), QStringLiteral("     10,00"));
    // receipts plus additions, discounts not taken off
    EXPECT_EQ(em(p, 189, 15), QStringLiteral("    710,00"));
}

TEST_F(DuplicatasRecebidas, UmClienteSoEOPeriodoSemRecebimentoAvisa)
{
    auto *tela = abre<TForm_RelatorioDuplicatasRecebidas>();
    tela->CheckBox_Tudo->setChecked(false);
    // The CNPJ is set without leaving the field, so printing has to take it from the mask itself.
    // Beta also owns 00000042 and 00000043, which stay out for their own reasons.
    tela->Cliente->MaskEdit_Cnpj->setValue(QStringLiteral("22.222.222/0001-22"));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(tela->ClientDataSet_CRDCC->recordCount(), 1);
    ASSERT_TRUE(visto.has_value());
    EXPECT_EQ(em(visto->pages[0], 68, 11), QStringLiteral("00000041"));
    // Cleared so that the later check for no printout speaks of the second click.
    visto.reset();
    // The last seeded settlement is on the 5th, so nothing falls between the 6th and the 9th.
    tela->DateTimePicker_Inicio->setDate(QDate(2026, 4, 6));
    tela->DateTimePicker_Fim->setDate(QDate(2026, 4, 9));
    tela->BitBtn_Imprimir->click();
    delete tela;
    EXPECT_FALSE(visto.has_value());
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Recebimento neste Período"));
}

TEST_F(DuplicatasRecebidas, PorPortadorAgrupaESomaCadaPortador)
{
    auto *tela = abre<TForm_RelatorioDuplicatasRecebidasPorPortador>();
    EXPECT_EQ(tela->ComboBox_Portador->itemText(0), QStringLiteral("TODOS OS PORTADORES"));
    tela->BitBtn_Imprimir->click();
    delete tela;
    ASSERT_TRUE(visto.has_value());
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 53, 3), QString::fromUtf8("Relatório de Duplicatas Recebidas Por Portador"));
    EXPECT_EQ(em(p, 7, 11), QStringLiteral("BANCO ALFA COBRANCA"));
    EXPECT_EQ(em(p, 35, 13), QStringLiteral("ALFA PECAS LTDA"));
    EXPECT_EQ(em(p, 100, 13), QStringLiteral("001/002"));
    // Without a bearer chosen, the row still shows the whole invoice, including the 100 received
    // through bearer 102.
    EXPECT_EQ(em(p, 182, 13), QStringLiteral("    205,00"));
    EXPECT_EQ(em(p, 7, 15), QStringLiteral("Total Recebido no Periodo >>"));
    EXPECT_EQ(em(p, 85, 15), QStringLiteral("  1"));
    EXPECT_EQ(em(p, 115, 15), QStringLiteral("    100,00"));
    EXPECT_EQ(em(p, 7, 17), QStringLiteral("BANCO BETA CARTEIRA"));
    // two clients of the bearer: each named on its first row
    EXPECT_EQ(em(p, 35, 19), QStringLiteral("ALFA PECAS LTDA"));
    EXPECT_EQ(em(p, 35, 20), QStringLiteral("BETA MOVEIS S/A"));
    EXPECT_EQ(em(p, 85, 22), QStringLiteral("  2"));
    // 100 from 00000040 and 300 from 00000041. The discount of 10 comes from the first of them
    // alone.
    EXPECT_EQ(em(p, 115, 22), QStringLiteral("    400,00"));
    EXPECT_EQ(em(p, 140, 22), QStringLiteral("     10,00"));
    EXPECT_EQ(em(p, 7, 26), QStringLiteral("Total Geral Recebido no Periodo >>"));
    EXPECT_EQ(em(p, 85, 26), QStringLiteral("  3"));
    // 205 in the first group and 205+300 in the second, the same total as the report without
    // groups.
    EXPECT_EQ(em(p, 182, 26), QStringLiteral("    710,00"));
}

TEST_F(DuplicatasRecebidas, ComUmPortadorSoContamAcrescimosERecebimentosDasSuasParcelas)
{
    auto *tela = abre<TForm_RelatorioDuplicatasRecebidasPorPortador>();
    // The items are found by the bearer's code at the start of their text.
    tela->ComboBox_Portador->setCurrentIndex(tela->ComboBox_Portador->findText(QStringLiteral("101"), Qt::MatchStartsWith));
    tela->BitBtn_Imprimir->click();
    delete tela;
    ASSERT_TRUE(visto.has_value());
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 7, 11), QStringLiteral("BANCO ALFA COBRANCA"));
    // the discount is the invoice's; the addition sat on the other bearer's instalment
    EXPECT_EQ(em(p, 140, 13), QStringLiteral("     10,00"));
    // A zero addition is blank on the row but prints as 0,00 in the group's total two lines below.
    EXPECT_EQ(em(p, 160, 13), QString());
    // Just the 100 received on this bearer's own instalment, against 205,00 when all bearers are
    // listed.
    EXPECT_EQ(em(p, 182, 13), QStringLiteral("    100,00"));
    EXPECT_EQ(em(p, 160, 15), QStringLiteral("      0,00"));
    EXPECT_EQ(em(p, 7, 19), QStringLiteral("Total Geral Recebido no Periodo >>"));
}

} // namespace
