// The dock schedule and the batch numbers on each engine: a creation is refused whole when a
// chosen dock has a slot in the period, two creations at once never share a key nor both pass
// for one dock; batch numbers per branch pass over stored ones and two sessions never share one.
#include "appserver/db/Numbering.h"
#include "appserver/db/tests/DbFixture.h"
#include "loads/docks/ServidorDocas.h"
#include "platform/data/Provider.h"

#include <QSet>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::P;
namespace dc = cv::loads::docas;

namespace {

class DocasNoBanco : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        for (const auto &[filial, doca] : {std::pair{"01", 1}, {"01", 2}, {"01", 3}, {"02", 1}})
            conn->exec(QStringLiteral("Insert into Doca (Filial, Doca, Disponivel) values (:F, :D, 'SIM')"),
                       {P("F", QLatin1String(filial)), P("D", doca)});
    }
    // Monday to Friday, 08:00 to 18:00 every 30 minutes
    static dc::PedidoDeAgenda semana(QList<int> docas)
    {
        dc::PedidoDeAgenda p;
        p.docas = std::move(docas);
        p.dataInicial = QDate(2026, 12, 14);
        p.dataFinal = QDate(2026, 12, 18);
        p.horaInicial = QTime(8, 0);
        p.horaFinal = QTime(18, 0);
        return p;
    }
    int cria(db::Connection &c, const dc::PedidoDeAgenda &p, const char *filial = "01")
    {
        db::Transaction tx(c);
        const int n = dc::criaAgendaDeDocas(c, QLatin1String(filial), p);
        tx.commit();
        return n;
    }
    QString recusaDe(const dc::PedidoDeAgenda &p, const char *filial = "01")
    {
        try {
            cria(*conn, p, filial);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    int horarios(const char *onde = "1=1")
    {
        return conn->scalar(QStringLiteral("Select Count(*) from Agenda where ") + QLatin1String(onde)).toInt();
    }
    QStringList reserva(db::Connection &c, int n, const char *filial = "01")
    {
        db::Transaction tx(c);
        const QStringList l = dc::reservaLotesDeEtiqueta(c, QLatin1String(filial), n);
        tx.commit();
        return l;
    }
};

} // namespace

TEST_F(DocasNoBanco, umaSemanaEmDuasDocasComChavesDaNumeracao)
{
    EXPECT_EQ(cria(*conn, semana({1, 2})), 210);
    EXPECT_EQ(horarios(), 210);
    EXPECT_EQ(horarios("Doca=1 and Filial='01'"), 105);
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(Distinct Chave) from Agenda")).toInt(), 210);
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Min(Chave) from Agenda")).toInt(), 1);
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Max(Chave) from Agenda")).toInt(), 210);
    EXPECT_EQ(horarios("Disponivel='SIM' and Fornecedor is null and CodigoAgendamento is null"), 210);
    const data::DataPacket ultimo =
        conn->query(QStringLiteral("Select Data, Hora from Agenda where Doca=2 Order by Data desc LIMIT 1"));
    ASSERT_EQ(ultimo.rows.size(), 1);
    EXPECT_EQ(ultimo.rows[0].value(0).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(18, 0)));
    EXPECT_EQ(ultimo.rows[0].value(1).toString().trimmed(), QStringLiteral("18:00"));
    // the month query of the agenda in the common dialect: the five week days
    EXPECT_EQ(conn->query(QStringLiteral("Select Distinct Day(Data) Dia from Agenda where Filial='01' and Month(Data)=12 and "
                                         "Year(Data)=2026 Order by 1"))
                  .rows.size(),
              5);
}

TEST_F(DocasNoBanco, umPeriodoComHorarioEmUmaDasDocasERecusadoInteiro)
{
    dc::PedidoDeAgenda quarta = semana({2});
    quarta.dataInicial = quarta.dataFinal = QDate(2026, 12, 16);
    ASSERT_EQ(cria(*conn, quarta), 21);
    EXPECT_EQ(recusaDe(semana({1, 2})), QString::fromUtf8(dc::MensagemAgendaExistente));
    EXPECT_EQ(horarios("Doca=1"), 0);
    // the same dock number of another branch is another dock
    EXPECT_EQ(cria(*conn, semana({1}), "02"), 105);
    // a dock the branch does not have, an interval out of range, a start after the end
    EXPECT_EQ(recusaDe(semana({9})), QString::fromUtf8("A doca 9 não pertence à filial 01"));
    dc::PedidoDeAgenda invertido = semana({3});
    invertido.dataInicial = QDate(2026, 12, 19);
    EXPECT_EQ(recusaDe(invertido), QString::fromUtf8(dc::MensagemDataInicialMaior));
    EXPECT_EQ(horarios("Filial='01' and Doca=3"), 0);
}

TEST_F(DocasNoBanco, duasCriacoesAoMesmoTempoNuncaDividemChave)
{
    // the same two docks asked in either order, and another dock at the same time
    const QList<int> docas[] = {{1, 2}, {2, 1}, {3}};
    std::vector<int> feitos(3, 0);
    std::vector<QString> falhas(3);
    std::vector<std::thread> pool;
    for (int t = 0; t < 3; ++t)
        pool.emplace_back([&, t] {
            try {
                auto c = db->acquire();
                feitos[t] = cria(*c, semana(docas[t]));
            } catch (const data::RemoteError &e) {
                falhas[t] = e.message();
            } catch (const std::exception &e) {
                falhas[t] = QString::fromUtf8(e.what());
            }
        });
    for (auto &th : pool)
        th.join();
    // of the two creations for docks 1 and 2 exactly one passes; the other finds its slots
    EXPECT_EQ(feitos[0] + feitos[1], 210);
    EXPECT_EQ(QSet<QString>({falhas[0], falhas[1]}), QSet<QString>({QString(), QString::fromUtf8(dc::MensagemAgendaExistente)}));
    EXPECT_EQ(feitos[2], 105) << qPrintable(falhas[2]);
    EXPECT_EQ(horarios(), 315);
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(Distinct Chave) from Agenda")).toInt(), 315);
}

TEST_F(DocasNoBanco, lotesDaFilialPassamPelosGuardados)
{
    EXPECT_EQ(reserva(*conn, 2), QStringList({"000000000001", "000000000002"}));
    // another branch counts on its own
    EXPECT_EQ(reserva(*conn, 1, "02"), QStringList({"000000000001"}));
    // a product's batches stored by the warehouse are passed over
    conn->exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote) values ('01', '000001', "
                              "'000000000003'), ('01', '000002', '000000000004')"));
    EXPECT_EQ(reserva(*conn, 1), QStringList({"000000000005"}));
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(*) from PRODUTOESTOQUELOTE where Filial='01' and CodigoDoProduto=''")).toInt(),
              3);
    // after 99 comes 100, still twelve digits
    conn->exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote) values ('03', '000001', "
                              "'000000000099')"));
    {
        db::Transaction tx(*conn);
        db::setLastNumber(*conn, QStringLiteral("ProdutoEstoqueLote.03"), 98);
        tx.commit();
    }
    EXPECT_EQ(reserva(*conn, 1, "03"), QStringList({"000000000100"}));
    // the run is capped, and nothing is reserved for a quantity of none
    EXPECT_TRUE(reserva(*conn, 0).isEmpty());
    EXPECT_EQ(reserva(*conn, dc::MaximoDeEtiquetas + 50).size(), dc::MaximoDeEtiquetas);
}

TEST_F(DocasNoBanco, duasSessoesReservandoAoMesmoTempoTemLotesDisjuntos)
{
    constexpr int sessoes = 4, porSessao = 25;
    std::vector<QStringList> lotes(sessoes);
    std::vector<std::thread> pool;
    for (int t = 0; t < sessoes; ++t)
        pool.emplace_back([&, t] {
            try {
                auto c = db->acquire();
                for (int i = 0; i < 5; ++i)
                    lotes[t] += reserva(*c, porSessao / 5);
            } catch (const data::RemoteError &e) {
                lotes[t] << e.message();
            } catch (const std::exception &e) {
                lotes[t] << QString::fromUtf8(e.what());
            }
        });
    for (auto &th : pool)
        th.join();
    QSet<QString> todos;
    for (const QStringList &l : lotes) {
        EXPECT_EQ(l.size(), porSessao);
        todos.unite(QSet<QString>(l.cbegin(), l.cend()));
    }
    EXPECT_EQ(todos.size(), sessoes * porSessao);
    EXPECT_TRUE(todos.contains(QStringLiteral("000000000100")));
    EXPECT_EQ(conn->scalar(QStringLiteral("Select Count(*) from PRODUTOESTOQUELOTE where Filial='01'")).toInt(), sessoes * porSessao);
}
