// The day's automatic pickup orders on each back end (SQLite here, PostgreSQL with the test
// command's cluster): the values of each order, the branch's clients only, the day allowed,
// repeated runs, all or nothing, and two workstations generating at once.
#include "appserver/db/Numbering.h"
#include "appserver/db/tests/DbFixture.h"
#include "pickups/server/ColetasAutomaticas.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"

#include <QSet>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using pickups::server::PedidoDeColetasAutomaticas;

namespace {

// The server's "now" handed to every generation. Its time of 07:15 is not midnight, so
// PedidoDataHora can be told apart from Pedido and DataParaColeta, which hold a day at 00:00.
const QDateTime kAgoraAutomatica(QDate(2026, 12, 17), QTime(7, 15, 0));

class ColetasAutomaticasNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised inside DbTest::SetUp only returns from that function, so it is checked
        // here before conn is used.
        if (IsSkipped())
            return;
        // Branch 01 belongs to company 07, two different values, so an order that took its company
        // from the branch code would be noticed.
        exec("Insert Into Filial (Empresa, Filial, Sigla) Values ('07', '01', 'SPO')");
        exec("Insert Into FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) Values ('01', 'UNI', 'COLETA', "
             "'0011')");
        // Six clients, of which three qualify: the fourth is marked but belongs to branch 02, the
        // fifth is marked NAO, and the sixth has an empty mark that is stored as null. This is
        // where the 3 in the tests comes from.
        for (const auto &[cnpj, filial, marca] : {std::tuple{"11.111.111/0001-11", "01", "SIM"}, std::tuple{"22.222.222/0001-22", "01", "SIM"},
                                                  std::tuple{"33.333.333/0001-33", "01", "SIM"}, std::tuple{"44.444.444/0001-44", "02", "SIM"},
                                                  std::tuple{"55.555.555/0001-55", "01", "NAO"}, std::tuple{"66.666.666/0001-66", "01", ""}})
            exec("Insert Into Cliente (Cnpj, Filial, RazaoSocial, ColetaAutomatica) Values (:C, :F, 'CLIENTE', :M)",
                 {P("C", cnpj), P("F", filial), P("M", *marca ? QVariant(marca) : QVariant())});
    }

    void exec(const QString &sql, const data::Params &p = {}) { conn->exec(sql, p); }

    // Runs one generation in a transaction of its own and returns the number of orders made. An
    // exception leaves before the commit, which is what the all-or-nothing test relies on. A
    // thread passes its own connection in c; otherwise the fixture's is used.
    int gera(const QDate &dia, db::Connection *c = nullptr)
    {
        db::Connection &alvo = c ? *c : *conn;
        db::Transaction tx(alvo);
        const int n = pickups::server::geraColetasAutomaticas(alvo, {"01", "MARIA", dia, kAgoraAutomatica});
        tx.commit();
        return n;
    }
    // Counts the whole table, so rows a test inserts by hand are included.
    int ordens() { return conn->scalar("Select Count(*) From Coleta").toInt(); }
};

} // namespace

TEST_F(ColetasAutomaticasNoBanco, oneOrderPerMarkedClientOfTheBranchWithTheDaysValues)
{
    EXPECT_EQ(pickups::server::clientesDaColetaAutomatica(*conn, "01"), 3);
    // The day asked for is the 18th while the clock stands on the 17th, so the requested day and
    // the moment of the request cannot be confused.
    const QDate amanha = kAgoraAutomatica.date().addDays(1);
    ASSERT_EQ(gera(amanha), 3);
    // The checks below find columns by their position in this list, so a new column belongs at the
    // end. The ordering makes row i match remetentes[i].
    const data::DataPacket pk = conn->query(
        "Select CnpjRemetente, FilialLancamento, FilialOrigem, Empresa, Controle, Coleta, ColetaAutomatica, Pedido, DataParaColeta, "
        "PedidoDataHora, RetirarAte, CifFob, SituacaoImpressao, CadastroDestinatario, Natureza, Especie, SerieDaColeta, Usuario, "
        "SituacaoDaColeta, RetirarDas, Almoco, DataHoraImpressao From Coleta Order By CnpjRemetente");
    ASSERT_EQ(pk.rows.size(), 3);
    // Sets drop duplicates, so three entries at the end prove three distinct values.
    QSet<QString> controles, numeros;
    const QStringList remetentes{"11.111.111/0001-11", "22.222.222/0001-22", "33.333.333/0001-33"};
    for (int i = 0; i < 3; ++i) {
        const data::Row &r = pk.rows[i];
        SCOPED_TRACE(r.value(0).toString().toStdString());
        EXPECT_EQ(r.value(0).toString().trimmed(), remetentes[i]);
        // Pairs of column position and expected text, compared after trimming because fixed-width
        // columns may come back padded.
        const QList<std::pair<int, QString>> textos = {
            {1, "01"}, {2, "01"}, {3, "07"}, {6, "SIM"}, {10, "18:00"}, {11, "CIF"}, {12, "AGUARDANDO IMPRESSAO"},
            {13, QString::fromUtf8("NÃO INFORMADO")}, {14, "PRODS DIVS"}, {15, "VOLUMES"}, {16, "UNI"}, {17, "MARIA"},
            {18, "AGUARDANDO COLETAR"}};
        for (const auto &[col, esperado] : textos)
            EXPECT_EQ(r.value(col).toString().trimmed(), esperado) << pk.fields[col].name.toStdString();
        EXPECT_EQ(r.value(7).toDateTime(), QDateTime(amanha, QTime(0, 0)));
        EXPECT_EQ(r.value(8).toDateTime(), QDateTime(amanha, QTime(0, 0)));
        EXPECT_EQ(r.value(9).toDateTime(), kAgoraAutomatica);
        // RetirarDas, Almoco and DataHoraImpressao must be null, not merely empty.
        for (int col : {19, 20, 21})
            EXPECT_TRUE(r.value(col).isNull()) << pk.fields[col].name.toStdString();
        EXPECT_EQ(r.value(4).toString().size(), 12);
        EXPECT_EQ(r.value(5).toString().size(), 8);
        controles.insert(r.value(4).toString());
        numeros.insert(r.value(5).toString());
    }
    EXPECT_EQ(controles.size(), 3);
    EXPECT_EQ(numeros.size(), 3);
}

TEST_F(ColetasAutomaticasNoBanco, theServersDayIsAcceptedTheDayBeforeRefusedAndASecondRunMakesMore)
{
    try {
        gera(kAgoraAutomatica.date().addDays(-1));
        ADD_FAILURE() << "the day before was accepted";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(pickups::server::MensagemDiaAnterior));
    }
    EXPECT_EQ(ordens(), 0);
    EXPECT_EQ(gera(kAgoraAutomatica.date()), 3);
    // Nothing prevents a repeat for the same day: 3 + 3 gives the 6 orders counted next, each with
    // its own number.
    EXPECT_EQ(gera(kAgoraAutomatica.date()), 3);
    EXPECT_EQ(ordens(), 6);
    EXPECT_EQ(conn->scalar("Select Count(Distinct Coleta) From Coleta").toInt(), 6);

    exec("Update Cliente Set ColetaAutomatica='NAO'");
    EXPECT_EQ(pickups::server::clientesDaColetaAutomatica(*conn, "01"), 0);
    // With no marked client left the run succeeds and returns 0, and the six earlier orders stay.
    EXPECT_EQ(gera(kAgoraAutomatica.date()), 0);
    EXPECT_EQ(ordens(), 6);
}

TEST_F(ColetasAutomaticasNoBanco, aFailureInTheMiddleStoresNone)
{
    // the second order's number is already taken: the insert fails after the first went in
    exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, CadastroDestinatario, "
         "CnpjRemetente) Values ('01', '000000000002', '07', '01', '00000099', :D, :D, 'X', '99')",
         {P("D", kAgoraAutomatica)});
    EXPECT_ANY_THROW(gera(kAgoraAutomatica.date()));
    // The one row left is the order inserted by hand above. Had the first generated order survived
    // the failure, the count would be 2.
    EXPECT_EQ(ordens(), 1);
}

TEST_F(ColetasAutomaticasNoBanco, twoWorkstationsAtOnceGetDistinctNumbers)
{
    constexpr int rodadas = 20;
    std::atomic<int> erros{0};
    auto trabalho = [&] {
        // Each thread holds its own connection for all its rounds, so the two transactions really
        // compete in the database.
        auto c = db->acquire();
        for (int i = 0; i < rodadas; ++i) {
            try {
                gera(kAgoraAutomatica.date(), &*c);
            } catch (const std::exception &) {
                // An exception that escaped a thread's function would end the whole program, so
                // failures are counted here and checked after the joins. The counter is atomic
                // because both threads may raise it.
                ++erros;
            }
        }
    };
    std::thread a(trabalho), b(trabalho);
    // Both threads use locals of this test by reference, so they must finish before the results
    // are read.
    a.join();
    b.join();
    EXPECT_EQ(erros.load(), 0);
    // 2 threads x 20 rounds x 3 clients = 120 orders. The two distinct counts must reach the same
    // 120, which fails if any number was handed out twice.
    EXPECT_EQ(ordens(), 2 * rodadas * 3);
    EXPECT_EQ(conn->scalar("Select Count(Distinct Controle) From Coleta").toInt(), 2 * rodadas * 3);
    EXPECT_EQ(conn->scalar("Select Count(Distinct Coleta) From Coleta").toInt(), 2 * rodadas * 3);
}
