// The pickup query's statements on each engine: every one runs, and a period counts orders of
// both its first and its last day.

#include "appserver/db/tests/DbFixture.h"
#include "pickups/ConsultasDaColetaConsulta.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;

namespace {

// Four orders stand around the period of 1 to 10 December 2026: one exactly on each end and one a
// single day outside each end, so an error of one day at either edge changes the result.
class ColetaConsultaNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be checked here before conn is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // AXB and A_B differ only in the place where the pattern has its underscore; a search that
        // took the underscore as a wildcard would return both.
        conn->exec("INSERT INTO CLIENTE (Cnpj, Fantasia, RazaoSocial) VALUES ('11.111.111/0001-11', 'FLORES', 'FLORES LTDA'), "
                   "('44.444.444/0001-44', 'AXB', 'AXB COMERCIO'), ('44.444.444/0002-44', 'A_B', 'A_B COMERCIO')");
        const std::pair<const char *, QDate> ordens[] = {{"00000001", QDate(2026, 11, 30)}, {"00000002", QDate(2026, 12, 1)},
                                                         {"00000003", QDate(2026, 12, 10)}, {"00000004", QDate(2026, 12, 11)}};
        for (const auto &[numero, dia] : ordens)
            conn->exec("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                       "CadastroDestinatario, CnpjRemetente) VALUES ('02', :C, '01', '02', :N, :D, :D, 'NÃO INFORMADO', "
                       "'11.111.111/0001-11')",
                       {P("C", QStringLiteral("0000") + QLatin1String(numero)), P("N", QLatin1String(numero)),
                        P("D", QDateTime(dia, QTime(0, 0)))});
    }
    // Reads one column by position, not by name. The default 3 is where the order statements
    // return the order number, so a change in their column order shows up here.
    QStringList coluna(const char *sql, const data::Params &ps, int c = 3)
    {
        QStringList r;
        for (const auto &linha : conn->query(QString::fromUtf8(sql), ps).rows)
            r << linha.value(c).toString().trimmed();
        return r;
    }
};

} // namespace

TEST_F(ColetaConsultaNoBanco, everyNamedStatementRuns)
{
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    for (const char *texto : pickups::consulta::TodasDaColetaConsulta) {
        const QString sql = QString::fromUtf8(texto);
        data::Params ps;
        QSet<QString> vistos;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            // A parameter used twice in a statement is bound once.
            if (vistos.contains(nome))
                continue;
            vistos.insert(nome);
            // Just these two names need a date. The rest take "01", which is enough because the
            // test looks at whether the statement runs and not at its rows.
            const bool data = nome == QLatin1String("Inicio") || nome == QLatin1String("DiaSeguinte");
            ps.append(P(nome, data ? QVariant(QDate(2026, 12, 1)) : QVariant(QStringLiteral("01"))));
        }
        EXPECT_NO_THROW(conn->query(sql, ps)) << texto;
    }
}

TEST_F(ColetaConsultaNoBanco, periodHoldsBothEndsAndNamesTakeWildcardsLiterally)
{
    // The upper bound is the day after the last day: 10 December becomes 11 December at midnight.
    // The order dated exactly then must stay out, so the bound is exclusive.
    const data::Params periodo{P("FilialLancamento", QStringLiteral("02")), P("Inicio", QDate(2026, 12, 1)),
                               P("DiaSeguinte", QDate(2026, 12, 10).addDays(1))};
    EXPECT_EQ(coluna(pickups::consulta::ConsultaPorPeriodo, periodo), (QStringList{"00000002", "00000003"}));
    // The four orders share this sender, so adding the sender must leave the period's result as it
    // was.
    data::Params remetente = periodo;
    remetente.append(P("Cnpj", QStringLiteral("11.111.111/0001-11")));
    EXPECT_EQ(coluna(pickups::consulta::ConsultaPorRemetente, remetente), (QStringList{"00000002", "00000003"}));
    EXPECT_EQ(coluna(pickups::consulta::ConsultaPorNumero, {P("FilialLancamento", QStringLiteral("02")), P("Coleta", QStringLiteral("00000003"))}),
              QStringList{"00000003"});

    // The C++ literal reaches the database as A\_B%, where the escaped underscore stands for
    // itself and the percent sign is still a wildcard.
    EXPECT_EQ(coluna(pickups::consulta::ClientesPorFantasia, {P("Texto", QStringLiteral("A\\_B%"))}, 1), QStringList{"A_B"});
    // A lower case letter must find the upper case names. A_B comes before AXB, although in plain
    // byte order X (88) would sort before the underscore (95).
    EXPECT_EQ(coluna(pickups::consulta::ClientesPorFantasia, {P("Texto", QStringLiteral("a%"))}, 1), (QStringList{"A_B", "AXB"}));
}
