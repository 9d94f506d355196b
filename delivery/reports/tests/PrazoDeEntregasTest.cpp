// The deadline table as a table of cases (within, excused, late, not delivered, no forecast,
// delivered the next month), the year typed, and the page report's rows and totals.
#include "delivery/reports/PrazoDeEntregas.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::comprovantes;

namespace {

// Gives a moment in 2026 on a whole hour, midnight unless told otherwise.
QDateTime noDia(int mes, int d, int h = 0) { return QDateTime(QDate(2026, mes, d), QTime(h, 0)); }

// One bill and the column it must fall in: exactly one of the three expected counts is 1. A {}
// date is an invalid QDateTime, standing for no forecast or no delivery.
struct Caso {
    const char *nome;
    QDateTime previsao, entrega;
    int ocorrencias;
    int noPrazo, foraPrazo, nentregues;
};

TEST(PrazoDeEntregas, CadaConhecimentoCaiNumaColuna)
{
    // Forecast and delivery are compared by day, so 17:00 on the due day is within. An occurrence
    // excuses a late delivery, but two of them do not turn an undelivered bill into one within the
    // deadline. Without a forecast a delivered bill counts as late.
    const Caso casos[] = {
        {"entregue no dia da previsao, mais tarde", noDia(3, 5), noDia(3, 5, 17), 0, 1, 0, 0},
        {"antes da previsao", noDia(3, 5), noDia(3, 4), 0, 1, 0, 0},
        {"atrasado com ocorrencia", noDia(3, 5), noDia(3, 6), 1, 1, 0, 0},
        {"atrasado sem ocorrencia", noDia(3, 5), noDia(3, 6), 0, 0, 1, 0},
        {"nao entregue", noDia(3, 5), {}, 2, 0, 0, 1},
        {"entregue sem previsao", {}, noDia(3, 6), 0, 0, 1, 0},
        {"entregue no mes seguinte", noDia(4, 2), noDia(4, 1), 0, 1, 0, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QList<DiaDoPrazo> dias = contaPrazos({{noDia(3, 2), c.previsao, c.entrega, c.ocorrencias}});
        ASSERT_EQ(dias.size(), 1);
        EXPECT_EQ(dias[0].emissao, noDia(3, 2));
        EXPECT_EQ(dias[0].quant, 1);
        EXPECT_EQ(dias[0].noPrazo, c.noPrazo);
        EXPECT_EQ(dias[0].foraPrazo, c.foraPrazo);
        EXPECT_EQ(dias[0].nentregues, c.nentregues);
    }
}

TEST(PrazoDeEntregas, DiasNaOrdemEmQueAparecemESomasQueFecham)
{
    // The days are interleaved, so rows must be gathered by day and not by runs. Day 2 has one on
    // time, one late and one excused by its 3 occurrences, giving 2 within and 1 late; day 3 has
    // one undelivered and one on time.
    const QList<ConhecimentoDoPrazo> bills{{noDia(3, 2), noDia(3, 4), noDia(3, 4), 0}, {noDia(3, 3), noDia(3, 4), {}, 0},
                                           {noDia(3, 2), noDia(3, 4), noDia(3, 9), 0}, {noDia(3, 2), noDia(3, 4), noDia(3, 9), 3},
                                           {noDia(3, 3, 17), noDia(3, 4), noDia(3, 4), 0}};
    const QList<DiaDoPrazo> dias = contaPrazos(bills);
    ASSERT_EQ(dias.size(), 2);
    EXPECT_EQ(dias[0].emissao, noDia(3, 2));
    EXPECT_EQ(dias[0].quant, 3);
    EXPECT_EQ(dias[0].noPrazo, 2);
    EXPECT_EQ(dias[0].foraPrazo, 1);
    // the bill stamped in the afternoon counts in its day's row
    EXPECT_EQ(dias[1].emissao, noDia(3, 3));
    EXPECT_EQ(dias[1].quant, 2);
    // Every bill falls in exactly one column, so the three always add up to the quantity.
    for (const DiaDoPrazo &d : dias)
        EXPECT_EQ(d.quant, d.noPrazo + d.foraPrazo + d.nentregues);

    RelatorioDePrazo r({QStringLiteral("02-CPS"), QStringLiteral("Março"), QStringLiteral("2026"), QDate(2026, 4, 10)}, dias);
    const print::PageDocument &doc = r.report().prepare();
    ASSERT_EQ(doc.pages.size(), 1);
    const QStringList textos = doc.pages[0].texts();
    for (const char *t : {"02-CPS", "2026", "Pagina", "10/04/2026", "Data", "CTRC", "No Prazo", "Fora Prazo", "Não Entregues",
                          "Observações", "02/03/2026", "03/03/2026", "TOTAIS", "Responsavel :_______________________________",
                          "Assinatura :________________________________", "Cód: TM 4.2.4.4"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    // the totals row: 5 bills, 3 within, 1 late, 1 not delivered
    const qsizetype i = textos.indexOf(QStringLiteral("TOTAIS"));
    // Stops here when the row is missing, since an index of -1 would make the next check read from
    // the start of the page.
    ASSERT_GE(i, 0);
    EXPECT_EQ(textos.mid(i + 1, 4), (QStringList{QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1")}));
    // a second preparation prints the same totals
    EXPECT_EQ(r.report().prepare().pages[0].texts(), textos);
}

TEST(PrazoDeEntregas, AnoDeQuatroDigitos)
{
    EXPECT_EQ(anoDoPrazo(QStringLiteral("2026")), 2026);
    EXPECT_EQ(anoDoPrazo(QStringLiteral(" 2026 ")), 2026);
    // After trimming, the year must be exactly four digits; short, long, blank and mixed texts
    // give no value.
    for (const char *t : {"", "    ", "26", "20a6", "20266"})
        EXPECT_FALSE(anoDoPrazo(QLatin1String(t)).has_value()) << t;
}

} // namespace
