/*
 * Checks weekday names, month stepping, date differences and delivery deadlines against fixed
 * calendar dates. The deadline tests run on an in-memory source that holds cities, regions, terms
 * and holidays in maps and lists. A test fills that source, asks for the deadline from an origin
 * code, a destination code and a client, and compares the date. The region is keyed by client and
 * destination code, the term by the origin's name and state plus region and client, so both
 * entries have to be filled before a term is found.
 */
#include "shell/Datas.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace cv::shell;

// Stays in the global namespace, where QString is declared, because googletest finds PrintTo by
// argument-dependent lookup. Moved into the anonymous namespace it would be missed, and a failed
// comparison would not print as readable text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(DatasTest, WeekDayAndNextMonth)
{
    EXPECT_EQ(DiaDaSemana(QDate(2026, 3, 1)), QString::fromUtf8("Domingo 01/03/2026"));
    EXPECT_EQ(DiaDaSemana(QDate(2026, 3, 3)), QString::fromUtf8("Terça-Feira 03/03/2026"));
    // A day missing from the next month is lowered one at a time: 31 after January 2026 tries 31,
    // 30 and 29 before 28 fits. Starting from 40 the tries end at 36, so the result is a null
    // QDate, as it is for day 0.
    struct Case {
        int dia;
        QDate data, esperado;
    } cases[] = {
        {31, QDate(2026, 1, 15), QDate(2026, 2, 28)},
        {31, QDate(2024, 1, 15), QDate(2024, 2, 29)},
        {31, QDate(2025, 12, 10), QDate(2026, 1, 31)},
        {30, QDate(2026, 1, 31), QDate(2026, 2, 28)},
        {15, QDate(2026, 4, 30), QDate(2026, 5, 15)},
        {31, QDate(2026, 3, 31), QDate(2026, 4, 30)},
        {40, QDate(2026, 1, 1), QDate()},                     // five attempts, none exists
        {0, QDate(2026, 1, 1), QDate()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DiaDoProximoMes(c.dia, c.data), c.esperado) << c.dia << " " << c.data.toString().toStdString();
}

TEST(DatasTest, DifferencesBetweenDates)
{
    // The same pair of dates shows how the modes differ. Mode 0 subtracts field by field: 10-20,
    // 2-11 and 2026-2025. Mode 1 folds the year into the months, so -9 becomes 3, but leaves the
    // days negative. Mode 2 counts whole months first, from 20 November to 20 January, and then
    // the 21 days left to 10 February.
    struct Case {
        int modo;
        QDate de, ate;
        int dias, meses, anos;
    } cases[] = {
        {0, QDate(2025, 11, 20), QDate(2026, 2, 10), -10, -9, 1},
        {1, QDate(2025, 11, 20), QDate(2026, 2, 10), -10, 3, 0},
        {2, QDate(2025, 11, 20), QDate(2026, 2, 10), 21, 2, 0},
        {2, QDate(2024, 1, 15), QDate(2024, 3, 10), 24, 1, 0},
        {2, QDate(2020, 2, 29), QDate(2026, 2, 28), 30, 11, 5},
    };
    for (const Case &c : cases) {
        Diferenca r;
        DiferencaEntreDatas(c.modo, r, c.de, c.ate);
        EXPECT_EQ(r.Dias, c.dias) << c.modo;
        EXPECT_EQ(r.Meses, c.meses) << c.modo;
        EXPECT_EQ(r.Anos, c.anos) << c.modo;
    }
    EXPECT_EQ(DiasEntreDatas(QDate(2024, 2, 28), QDate(2024, 3, 1)), 2);
    // The order of the arguments does not matter: the count is never negative, and the leap day of
    // 2024 makes it 2.
    EXPECT_EQ(DiasEntreDatas(QDate(2024, 3, 1), QDate(2024, 2, 28)), 2);
    EXPECT_EQ(DiasEntreDatas(QDate(2026, 1, 1), QDate(2026, 1, 1)), 0);
}

// The tables behind the deadline, in memory.
class FonteFalsa : public FontePrazoDeEntrega {
public:
    QDate hoje{2026, 3, 4};   // a Wednesday
    QMap<QString, Cidade> cidades{{"1", {"SAO PAULO", "SP"}}, {"2", {"CAMPINAS", "SP"}},
                                  {"3", {"CURITIBA", "PR"}}};
    QMap<QString, QString> regioes;   // cliente|cidade -> região
    QMap<QString, int> prazos;        // cidade|uf|região|cliente -> prazo
    QList<Feriado> feriados;
    QDate pedidoDe, pedidoAte;

    QDate DataDoServidor() override { return hoje; }
    std::optional<Cidade> CidadePorCodigo(const QString &c) override
    {
        // Tested before the lookup because operator[] on a non-const QMap inserts a default value
        // for a missing key, which would turn "no such row" into an empty city.
        if (!cidades.contains(c))
            return std::nullopt;
        return cidades[c];
    }
    std::optional<QString> RegiaoDoCliente(const QString &cliente, const QString &cidade) override
    {
        const QString k = cliente + '|' + cidade;
        if (!regioes.contains(k))
            return std::nullopt;
        return regioes[k];
    }
    std::optional<int> Prazo(const QString &cidade, const QString &uf, const QString &regiao,
                             const QString &cliente) override
    {
        const QString k = cidade + '|' + uf + '|' + regiao + '|' + cliente;
        if (!prazos.contains(k))
            return std::nullopt;
        return prazos[k];
    }
    QList<Feriado> Feriados(QDate de, QDate ate) override
    {
        // The range is kept so that a test can check which days were asked for; both ends are
        // inclusive in the filter below.
        pedidoDe = de;
        pedidoAte = ate;
        QList<Feriado> r;
        for (const Feriado &f : feriados)
            if (f.Data >= de && f.Data <= ate)
                r << f;
        return r;
    }
};

TEST(DatasTest, DeadlineFromTheClientsRegion)
{
    FonteFalsa f;
    f.regioes["ACME|2"] = "R1";
    f.prazos["SAO PAULO|SP|R1|ACME"] = 3;          // Wednesday + 3 = Saturday
    EXPECT_EQ(CalculaPrazoDeEntrega(f, "1", "2", "ACME"), QDate(2026, 3, 9));   // Monday
    // The holidays are requested from the provisional date, Saturday the 7th, up to seven days
    // later, and not from today.
    EXPECT_EQ(f.pedidoDe, QDate(2026, 3, 7));
    EXPECT_EQ(f.pedidoAte, QDate(2026, 3, 14));
    f.feriados << Feriado{"NACIONAL", "", "", QDate(2026, 3, 9)};
    EXPECT_EQ(CalculaPrazoDeEntrega(f, "1", "2", "ACME"), QDate(2026, 3, 10));  // Tuesday

    // A term of zero gives back the server's date itself.
    f.prazos["SAO PAULO|SP|R1|ACME"] = 0;
    EXPECT_EQ(CalculaPrazoDeEntrega(f, "1", "2", "ACME"), f.hoje);
}

TEST(DatasTest, DeadlineFallsBackToTheGenericRegion)
{
    FonteFalsa f;
    // ACME has no region for city 2, so the lookup is repeated under GENERICO, and the term is
    // then read under that name as well.
    f.regioes["GENERICO|2"] = "G";
    f.prazos["SAO PAULO|SP|G|GENERICO"] = 1;
    EXPECT_EQ(CalculaPrazoDeEntrega(f, "1", "2", "ACME"), QDate(2026, 3, 5));
    // No region at all: the server's date.
    EXPECT_EQ(CalculaPrazoDeEntrega(f, "1", "3", "ACME"), f.hoje);
}

TEST(DatasTest, HolidaysThatApplyToTheDestination)
{
    // Today is Wednesday the 4th and the term is one day, so a holiday that does not apply leaves
    // Thursday the 5th and one that does moves the date to Friday. The blank after CAMPINAS must
    // not prevent the match.
    struct Case {
        Feriado feriado;
        QDate esperado;
    } cases[] = {
        {{"MUNICIPAL", "SAO PAULO", "SP", QDate(2026, 3, 5)}, QDate(2026, 3, 5)},   // another city
        {{"MUNICIPAL", "CAMPINAS ", "SP", QDate(2026, 3, 5)}, QDate(2026, 3, 6)},   // the destination
        {{"MUNICIPAL", "CAMPINAS", "MG", QDate(2026, 3, 5)}, QDate(2026, 3, 5)},    // same name elsewhere
        {{"ESTADUAL", "", "SP", QDate(2026, 3, 5)}, QDate(2026, 3, 6)},
        {{"ESTADUAL", "", "RJ", QDate(2026, 3, 5)}, QDate(2026, 3, 5)},
        {{"NACIONAL", "", "", QDate(2026, 3, 6)}, QDate(2026, 3, 5)},               // another day
    };
    for (const Case &c : cases) {
        FonteFalsa f;
        f.regioes["ACME|2"] = "R1";
        f.prazos["SAO PAULO|SP|R1|ACME"] = 1;
        f.feriados << c.feriado;
        EXPECT_EQ(CalculaPrazoDeEntrega(f, "1", "2", "ACME"), c.esperado)
            << c.feriado.Tipo.toStdString() << " " << c.feriado.Cidade.toStdString();
    }
    // A holiday on Friday then the weekend: Monday.
    const Cidade destino{"CAMPINAS", "SP"};
    EXPECT_EQ(AjustaDataDeEntrega(QDate(2026, 3, 4), 2, {{"NACIONAL", "", "", QDate(2026, 3, 6)}}, destino),
              QDate(2026, 3, 9));
    // Past the seventh day holidays are no longer looked at, only weekends.
    QList<Feriado> muitos;
    for (int i = 0; i < 20; ++i)
        muitos << Feriado{"NACIONAL", "", "", QDate(2026, 3, 5).addDays(i)};
    // The first candidate is the 5th and the holidays run to the 24th, yet the date stops on the
    // 13th, a Friday, because the holiday on that day is no longer consulted.
    EXPECT_EQ(AjustaDataDeEntrega(QDate(2026, 3, 4), 1, muitos, destino), QDate(2026, 3, 13));
}

}  // namespace
