// The receipt kind and checks, and the interest fill, as tables of cases.
#include "billing/RegrasDoRecebimento.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::billing;

namespace {

TEST(RegrasDoRecebimento, theKindComesFromAmountAndBalanceRoundedToCents)
{
    // The kind follows from comparing the rounded amounts: "3" when equal, "4" when more is paid,
    // "1" when less is paid, and "2" when less is paid but the bill is to be settled. In the third
    // case 100.015 becomes 100.02, so 100.00 falls short. The flag changes nothing when the amount
    // is above the balance, as 110.00 against 100.00 shows.
    struct Caso {
        double valor, saldo;
        bool liquidar;
        const char *tipo;
    } casos[] = {
        {100.00, 100.004, false, "3"},   // both to cents first
        {100.00, 100.005, false, "3"},   // a half cent goes to the even cent
        {100.00, 100.015, false, "1"},
        {60.00, 100.00, false, "1"},
        {60.00, 100.00, true, "2"},
        {110.00, 100.00, true, "4"},
        {100.01, 100.00, false, "4"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.valor << " / " << c.saldo);
        EXPECT_EQ(recebimento::tipoDaBaixa(c.valor, c.saldo, c.liquidar), QLatin1String(c.tipo));
        // The check is not told about the settle flag, so for 60.00 against 100.00 it has to
        // accept both "1" and "2".
        EXPECT_TRUE(recebimento::tipoConfere(QLatin1String(c.tipo), c.valor, c.saldo));
    }
    // Kinds that contradict the amounts are refused, and so is "5", which is not a kind at all.
    EXPECT_FALSE(recebimento::tipoConfere(QStringLiteral("3"), 60, 100));
    EXPECT_FALSE(recebimento::tipoConfere(QStringLiteral("2"), 100, 100));
    EXPECT_FALSE(recebimento::tipoConfere(QStringLiteral("4"), 100, 100));
    EXPECT_FALSE(recebimento::tipoConfere(QStringLiteral("5"), 100, 100));
}

TEST(RegrasDoRecebimento, theChecksRunInTheirOrder)
{
    // The first row breaks several rules at once, so its message proves that the situation is
    // looked at before the series, the balance and the amount. The amount is judged in cents:
    // 0.004 rounds to 0.00 and is refused like a plain zero.
    struct Caso {
        const char *situacao, *serie;
        double saldo, valor;
        const char *mensagem;
    } casos[] = {
        {"LIQUIDADA", "P01", 0, 0, "Essa Duplicata já foi Liquidada"},
        {"ABERTA", "P01", 0, 0, "Não é possível efetuar recebimento em pré-fatura!"},
        {"ABERTA", "F01", 0, 0, "Essa Fatura não pode ser Baixada."},   // before the amount
        {"ABERTA", "F01", -5, 10, "Essa Fatura não pode ser Baixada."},
        {"ABERTA", "F01", 10, 0, "Valor Pago não é Válido"},
        {"ABERTA", "F01", 10, 0.004, "Valor Pago não é Válido"},
        {"ABERTA", "F01", 10, 5, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(recebimento::recusaDaBaixa(QLatin1String(c.situacao), QLatin1String(c.serie), c.saldo, c.valor), QString::fromUtf8(c.mensagem));
}

TEST(RegrasDoRecebimento, theInterestFill)
{
    const QDateTime ate(QDate(2026, 12, 19), QTime(0, 0));
    // With a daily rate of 1.25, ten days give 12.50. The fine of 20.00 and the bank fee of 3.50
    // bring that to 36.00, and the balance of 1000.00 makes 1036.00 to pay. Half a day gives
    // 0.625, which is not rounded to cents.
    struct Caso {
        const char *nome;
        QDateTime vencimento;
        double despesas;
        double dias, juros, jurosMaisDespesas, valorAPagar;
        QDateTime ateDepois;
    } casos[] = {
        {"ten days late", ate.addDays(-10), 0, 10, 12.50, 36.00, 1036.00, ate},
        {"a negative expense counts as 0", ate.addDays(-10), -7, 10, 12.50, 36.00, 1036.00, ate},
        {"expenses add up", ate.addDays(-10), 4.25, 10, 12.50, 40.25, 1040.25, ate},
        {"not due yet: no days, the date moves, the fine still counts", ate.addDays(5), 0, 0, 0, 23.50, 1023.50, ate.addDays(5)},
        {"half a day", ate.addSecs(-12 * 3600), 0, 0.5, 0.625, 24.125, 1024.125, ate},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        juros::DadosDosJuros d;
        d.vencimento = c.vencimento;
        d.ate = ate;
        d.jurosAoDia = 1.25;
        d.multa = 20.00;
        d.taxaBancaria = 3.50;
        d.despesas = c.despesas;
        d.saldo = 1000.00;
        const juros::CalculoDosJuros r = juros::preencheCalculoDeJuros(d);
        EXPECT_DOUBLE_EQ(r.dias, c.dias);
        EXPECT_DOUBLE_EQ(r.juros, c.juros);
        EXPECT_DOUBLE_EQ(r.jurosMaisDespesas, c.jurosMaisDespesas);
        EXPECT_DOUBLE_EQ(r.valorAPagar, c.valorAPagar);
        // For a bill not yet due the end date is moved forward to the due date, which is why the
        // date is compared as well.
        EXPECT_EQ(r.ate, c.ateDepois);
        // The cleaned expense is returned too: the case with -7 must not hand back a negative
        // value.
        EXPECT_GE(r.despesas, 0);
    }
}

} // namespace
