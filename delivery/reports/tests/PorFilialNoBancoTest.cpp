// Efficiency by branch on each engine: a manifest's bills in their four states against the
// server's clock, a bill on one of the branch's delivery lists counted on the list's line only
// (and on no line when that list lies after the period), cancelled manifests left out, the
// whole final day, and "%" for every branch.
#include "appserver/db/tests/DbFixture.h"
#include "delivery/reports/PorFilial.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::eficiencia;
using cv::db::test::P;

namespace {

// Gives a moment in December 2026 on a whole hour; with the hour left out it is midnight, so
// quando(12) is the very start of the 12th.
QDateTime quando(int d, int h = 0) { return QDateTime(QDate(2026, 12, d), QTime(h, 0)); }

// Seeds trips, manifests, bills and delivery lists before each test; the tests then differ only in
// the branch and the clock they hand to roda().
class PorFilialNoBanco : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised inside the base SetUp ends only that function, so it has to be tested here
        // before the inserts use conn.
        if (IsSkipped())
            return;
        // The third trip leaves at 18:00 on the 12th, the last day asked for: a period closed at
        // midnight on the 12th would lose it.
        struct Viagem { const char *numero; QDateTime saida; };
        for (const Viagem &v : {Viagem{"00000001", quando(10, 10)}, Viagem{"00000002", quando(11)}, Viagem{"00000003", quando(12, 18)}})
            conn->exec(QStringLiteral("Insert Into Viagem (Filial, NumeroDaViagem, DataSaida) Values ('01', :n, :s)"),
                       {P("n", QLatin1String(v.numero)), P("s", v.saida)});
        // A null situacao is stored as an SQL null, so the third manifest has no state at all and
        // must still be reported; only the second is CANCELADO.
        struct Manifesto { const char *viagem, *numero, *destino, *situacao; };
        for (const Manifesto &m : {Manifesto{"00000001", "00000001", "02", "ENCERRADO"}, Manifesto{"00000002", "00000002", "02", "CANCELADO"},
                                   Manifesto{"00000003", "00000003", "03", nullptr}})
            conn->exec(QStringLiteral("Insert Into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao)"
                                      " Values ('01', :v, 'UNI', :m, :d, :s)"),
                       {P("v", QLatin1String(m.viagem)), P("m", QLatin1String(m.numero)), P("d", QLatin1String(m.destino)),
                        P("s", m.situacao ? QVariant(QLatin1String(m.situacao)) : QVariant())});
        // The two dates are QVariant so that {} goes to the database as null: no forecast, or not
        // delivered.
        struct Cnh { const char *controle, *manifesto; QVariant previsao, entrega; double frete; };
        // Bills 1 to 3 make up the manifest's line: freight 100 + 50 + 25 = 175 and weight 3 x
        // 10.5 = 31.5. Changing a row here changes the sums expected below.
        const Cnh bills[] = {
            {"000000000001", "00000001", quando(12), quando(11), 100},   // on time
            {"000000000002", "00000001", quando(12), quando(14), 50},    // late
            {"000000000003", "00000001", {}, {}, 25},              // no forecast: emission plus one day
            {"000000000004", "00000001", quando(15), {}, 10},         // on a list of the branch issued on the 11th
            {"000000000005", "00000001", quando(15), {}, 10},         // on a list issued after the period
            {"000000000006", "00000002", quando(15), {}, 10},         // cancelled manifest
            {"000000000007", "00000003", quando(15), quando(13), 70},    // another branch, trip on the final evening
        };
        // Every bill is emitted on the 10th at 08:00, which puts the deadline of bill 3 at 08:00
        // on the 11th.
        for (const Cnh &b : bills) {
            conn->exec(QStringLiteral("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino,"
                                      " SerieDoConhecimento, Conhecimento, DataDeEmissao, PrevisaoDeEntrega, DataDeEntrega, Volumes, Peso, ValorDaNota,"
                                      " FreteTotal) Values ('01', :c, '01', '01', '02', 'UNI', :c, :e, :p, :d, 2, 10.5, 1000, :f)"),
                       {P("c", QLatin1String(b.controle)), P("e", quando(10, 8)), P("p", b.previsao), P("d", b.entrega),
                        P("f", b.frete)});
            // Trip and manifest carry the same number in this data, so :m fills both columns.
            conn->exec(QStringLiteral("Insert Into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto,"
                                      " FilialLancamento, Controle) Values ('01', :m, 'UNI', :m, '01', :c)"),
                       {P("m", QLatin1String(b.manifesto)), P("c", QLatin1String(b.controle))});
        }
        // Both lists belong to branch 02. The one of the 11th falls inside the period of the 10th
        // to the 12th, the one of the 20th after it.
        for (const auto &[lista, emissao, controle] : {std::tuple{"00000001", quando(11), "000000000004"},
                                                      std::tuple{"00000002", quando(20), "000000000005"}}) {
            conn->exec(QStringLiteral("Insert Into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao)"
                                      " Values ('02', 'RE', :r, :e, 'IMPRESSA')"),
                       {P("r", QLatin1String(lista)), P("e", emissao)});
            conn->exec(QStringLiteral("Insert Into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento,"
                                      " Controle) Values ('02', 'RE', :r, '01', :c)"),
                       {P("r", QLatin1String(lista)), P("c", QLatin1String(controle))});
        }
    }

    // Runs the whole path: build the selection, query the engine, turn the rows into lines and
    // sort them. The clock is a parameter, so a test can stand on either side of a deadline.
    QList<LinhaPorFilial> roda(const QString &filial, const QDateTime &agora)
    {
        const Selecao s = selecaoPorFilial(filial, QDate(2026, 12, 10), QDate(2026, 12, 12), agora);
        QList<LinhaPorFilial> l = linhasPorFilial(conn->query(s.sql, s.params));
        ordenaPorFilial(l, QStringLiteral("EMBARQUE"));
        return l;
    }
};

TEST_F(PorFilialNoBanco, ManifestoERelacaoDaFilial)
{
    struct Caso {
        QDateTime agora;
        double noPrazoPendente, foraDoPrazoPendente;
    } casos[] = {{quando(11, 7), 1, 0}, {quando(11, 9), 0, 1}};   // the bill without forecast is due at 08:00 on the 11th
    // Only the pending bill 3 moves between the two clocks: at 07:00 it still has an hour, at
    // 09:00 it is an hour late. The other expectations hold for both.
    for (const Caso &c : casos) {
        const auto l = roda(QStringLiteral("02"), c.agora);
        // One line for the manifest and one for the list of the 11th; bill 5 adds to neither.
        ASSERT_EQ(l.size(), 2);
        EXPECT_EQ(l[0].tipo, QStringLiteral("MANIFESTO"));
        EXPECT_EQ(l[0].manifesto, QStringLiteral("00000001"));
        EXPECT_EQ(l[0].filialDestino, QStringLiteral("02"));
        EXPECT_EQ(l[0].embarque, quando(10, 10));
        EXPECT_EQ(l[0].despachos, 3);
        EXPECT_DOUBLE_EQ(l[0].frete, 175);
        EXPECT_DOUBLE_EQ(l[0].peso, 31.5);
        EXPECT_EQ(l[0].entreguesNoPrazo, 1);
        EXPECT_EQ(l[0].entreguesForaDoPrazo, 1);
        EXPECT_EQ(l[0].naoEntreguesNoPrazo, c.noPrazoPendente);
        EXPECT_EQ(l[0].naoEntreguesForaDoPrazo, c.foraDoPrazoPendente);
        // Only bill 1 of the three was delivered on time. A pending bill still within its deadline
        // does not raise the percentage, which is why it is the same at both clocks.
        EXPECT_NEAR(l[0].percentual(), 100.0 / 3, 1e-9);
        EXPECT_EQ(l[1].tipo, QStringLiteral("REL.ENTR."));
        EXPECT_EQ(l[1].manifesto, QStringLiteral("00000001"));
        EXPECT_EQ(l[1].filial, QStringLiteral("02"));
        EXPECT_EQ(l[1].filialDestino, QStringLiteral("02"));
        EXPECT_EQ(l[1].despachos, 1);
        // Bill 4 is due on the 15th and undelivered, so it counts as pending in time and the
        // percentage is 0 of 1.
        EXPECT_EQ(l[1].naoEntreguesNoPrazo, 1);
        EXPECT_DOUBLE_EQ(l[1].percentual(), 0);
    }
}

TEST_F(PorFilialNoBanco, TodasAsFiliais)
{
    const auto l = roda(QStringLiteral("%"), quando(11, 7));
    // The two lines of branch 02 plus manifest 00000003; the cancelled manifest would have made a
    // fourth.
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2].filialDestino, QStringLiteral("03"));
    EXPECT_EQ(l[2].embarque, quando(12, 18));   // the whole final day
    EXPECT_EQ(l[2].entreguesNoPrazo, 1);
    EXPECT_DOUBLE_EQ(l[2].percentual(), 100);
    // the cancelled manifest's bill is on no line
    double despachos = 0;
    // Adds 3 bills of the manifest, 1 of the list and 1 of branch 03: five of the seven seeded.
    for (const auto &x : l)
        despachos += x.despachos;
    EXPECT_EQ(despachos, 5);
}

} // namespace
