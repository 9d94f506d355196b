// The invoices by issue date and the billing summary by bearer offscreen against the in-process
// server on SQLite or PostgreSQL, compared as text pages: a three-instalment invoice gives three
// rows and the quantity counts them, bearer "001" under "A VISTA" and none under "A PRAZO", an
// invoice issued on the end day included and a cancelled one left out, the server's date on each
// page; the summary by issue, due and settlement date, a bearer-less group with empty code.
#include "billing/relatorios/FaturasEmissao.h"
#include "billing/relatorios/ResumoDeFaturamento.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/remote/ConnectionBroker.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

class FaturamentoNoPeriodo : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        test::LivroDeReceber::SetUp();
        if (IsSkipped())
            return;
        const auto dia = [](int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); };
        fatura(QStringLiteral("01"), QStringLiteral("00000070"), QStringLiteral("11.111.111/0001-11"), QDate(2026, 4, 3));
        for (int i = 1; i <= 3; ++i)
            duplicata(QStringLiteral("01"), QStringLiteral("00000070"), QStringLiteral("00%1/003").arg(i), dia(5, i), 100, 100,
                      QStringLiteral("101"));
        // cash, issued on the end day, settled on the 4th
        fatura(QStringLiteral("01"), QStringLiteral("00000071"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 4, 4));
        duplicata(QStringLiteral("01"), QStringLiteral("00000071"), QStringLiteral("001/001"), dia(4, 4), 1234.5, 0, QStringLiteral("001"),
                  QStringLiteral("LIQUIDADA"), dia(4, 4));
        // no bearer
        fatura(QStringLiteral("01"), QStringLiteral("00000072"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 4, 3));
        duplicata(QStringLiteral("01"), QStringLiteral("00000072"), QStringLiteral("001/001"), dia(4, 20), 50, 50, QString());
        fatura(QStringLiteral("01"), QStringLiteral("00000073"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 4, 3), 0,
               QStringLiteral("CANCELADA"));
        duplicata(QStringLiteral("01"), QStringLiteral("00000073"), QStringLiteral("001/001"), dia(4, 20), 999, 999, QStringLiteral("101"));
        // another company
        fatura(QStringLiteral("02"), QStringLiteral("00000074"), QStringLiteral("22.222.222/0001-22"), QDate(2026, 4, 3));
        duplicata(QStringLiteral("02"), QStringLiteral("00000074"), QStringLiteral("001/001"), dia(4, 3), 7, 7, QStringLiteral("102"));
    }
    QStringList pagina(int n = 0) const { return print::textGrid(impressos.last().pages[n], impressos.last().settings); }
    static QString linha(const QStringList &grade, int n) { return grade.value(n - 1).trimmed(); }
    // A line with each text at its column (from 1), trimmed as `linha` gives it.
    static QString compoe(std::initializer_list<std::pair<int, QString>> partes)
    {
        QString l;
        for (const auto &[coluna, texto] : partes) {
            if (l.size() < coluna - 1)
                l += QString(coluna - 1 - l.size(), u' ');
            l = l.left(coluna - 1) + texto;
        }
        return l.trimmed();
    }

    test::ImpressosDeTexto texto;
    QList<print::TextDocument> &impressos = texto.documentos;
};

TEST_F(FaturamentoNoPeriodo, FaturasPorEmissaoSeparamAVistaEAPrazo)
{
    auto *tela = new TForm_FaturasEmissao(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
    tela->DateTimePicker_Inicio->setDate(QDate(2026, 4, 3));
    tela->DateTimePicker_Fim->setDate(QDate(2026, 4, 4));
    tela->BitBtn_Imprimir->click();
    delete tela;
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(impressos[0].settings.columns, 132);
    EXPECT_EQ(impressos[0].settings.pitch, print::Pitch::S17cpp);
    const QStringList g = pagina();
    EXPECT_EQ(g.value(0).mid(109).trimmed(), QStringLiteral("Pagina         :   001"));
    EXPECT_EQ(g.value(1).mid(109).trimmed(), QStringLiteral("Impresso em 10/04/2026"));
    EXPECT_EQ(linha(g, 3), QString::fromUtf8("Período de 03/04/2026 Até 04/04/2026 - Ordenado por Fatura"));
    // the issue date as its field shows it, with its time; by invoice: three instalments of 00000070, then 00000071 (cash), 00000072 (no bearer), 00000074
    for (int l = 7; l <= 9; ++l)
        EXPECT_EQ(linha(g, l), compoe({{2, QStringLiteral("01-")}, {5, QStringLiteral("00000070-")}, {14, QStringLiteral("F01")},
                                       {20, QStringLiteral("11.111.111/0001-11")}, {40, QStringLiteral("ALFA PECAS LTDA")},
                                       {84, QStringLiteral("03/04/2026 09:30:00")}, {127, QStringLiteral("100,00")}}))
            << l;
    // the cash one ends at column 111 and leaves "A PRAZO" empty; the bearer-less one ends at 132
    EXPECT_EQ(g.value(9).left(111).right(8), QStringLiteral(" 1234,50"));
    EXPECT_EQ(g.value(9).mid(111).trimmed(), QString());
    EXPECT_EQ(g.value(10).mid(121, 11), QStringLiteral("      50,00"));
    EXPECT_EQ(g.value(11).mid(1, 12), QStringLiteral("02-00000074-"));
    EXPECT_FALSE(g.join(u'\n').contains(QStringLiteral("00000073")));
    EXPECT_EQ(linha(g, 13), QString(130, u'-'));
    EXPECT_EQ(g.value(13).left(25).trimmed(), QStringLiteral("Quantidade de Faturas 6"));
    EXPECT_EQ(g.value(13).mid(99, 12), QStringLiteral("    1.234,50"));
    EXPECT_EQ(g.value(13).mid(120, 12), QStringLiteral("      357,00"));
    EXPECT_EQ(linha(g, 15), compoe({{84, QStringLiteral("Faturamento Total ")}, {125, QStringLiteral("1.591,50")}}));
}

TEST_F(FaturamentoNoPeriodo, FaturasPorEmissaoSemMovimentoAvisa)
{
    auto *tela = new TForm_FaturasEmissao(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
    tela->DateTimePicker_Inicio->setDate(QDate(2026, 1, 1));
    tela->DateTimePicker_Fim->setDate(QDate(2026, 1, 2));
    tela->BitBtn_Imprimir->click();
    delete tela;
    EXPECT_TRUE(impressos.isEmpty());
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Movimento para o Período Informado"));
}

TEST_F(FaturamentoNoPeriodo, OResumoSomaPorPortadorConformeADataEscolhida)
{
    auto *tela = new TForm_ResumoDeFaturamento(&f->broker(remote::identity::Licenca));
    ASSERT_GE(tela->ComboBox_Empresa->count(), 1);
    tela->ComboBox_Empresa->setCurrentIndex(tela->ComboBox_Empresa->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    tela->DateTimePicker_Inicio->setDate(QDate(2026, 4, 3));
    tela->DateTimePicker_Fim->setDate(QDate(2026, 4, 4));
    struct Caso {
        int tipo;
        QStringList linhas;   // rows from line 8, then the total
    };
    const QString total = QStringLiteral("TOTAL FATURADO NO PERIODO ->");
    const auto caixa = compoe({{2, QStringLiteral("001")}, {8, QStringLiteral("CAIXA")}, {121, QStringLiteral("  1.234,50")}});
    const QList<Caso> casos{
        // by issue: the bearer-less group first, with empty code; a cancelled invoice counts too
        {0, {QStringLiteral("50,00"), caixa,
             compoe({{2, QStringLiteral("101")}, {8, QStringLiteral("BANCO ALFA COBRANCA")}, {121, QStringLiteral("  1.299,00")}}),
             compoe({{50, total}, {119, QStringLiteral("    2.583,50")}})}},
        // by due date: only the cash one falls due on the 4th
        {1, {caixa, compoe({{50, total}, {119, QStringLiteral("    1.234,50")}})}},
        // by settlement: the unpaid ones are absent
        {2, {caixa, compoe({{50, total}, {119, QStringLiteral("    1.234,50")}})}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        tela->ComboBox_Tipo->setCurrentIndex(c.tipo);
        tela->BitBtn_Imprimir->click();
        ASSERT_FALSE(impressos.isEmpty());
        const QStringList g = pagina();
        EXPECT_EQ(linha(g, 4).left(13 + tela->ComboBox_Tipo->currentText().size()),
                  QStringLiteral("Filtrado por ") + tela->ComboBox_Tipo->currentText());
        for (int i = 0; i + 1 < c.linhas.size(); ++i)
            EXPECT_EQ(linha(g, 8 + i), c.linhas[i]);
        EXPECT_EQ(linha(g, 8 + int(c.linhas.size())), c.linhas.last());
        impressos.clear();
    }
    tela->DateTimePicker_Inicio->setDate(QDate(2025, 1, 1));
    tela->DateTimePicker_Fim->setDate(QDate(2025, 1, 2));
    tela->BitBtn_Imprimir->click();
    delete tela;
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("Nenhum Movimento foi Encontrado para os dados informado."));
}

} // namespace
