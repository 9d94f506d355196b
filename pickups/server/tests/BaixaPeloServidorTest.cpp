// The write-off, cancellation and reversal methods over the wire: what travels (a date or
// none, the remark), the session's login in the lines, and the menu right each one asks.
#include "appserver/db/Database.h"
#include "platform/data/Provider.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Stores the order with DataDaColeta already set to 10/12/2026, the same :D as Pedido and
// DataParaColeta. A test that expects the date to become null therefore proves that the call
// cleared it, not that it was empty from the start.
void ordemNoDemo(db::Connection &c, const char *situacao)
{
    c.exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                          "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, DataDaColeta) "
                          "VALUES ('01', '000000000951', '01', '01', '00000951', :D, :D, 'NÃO INFORMADO', '77.889.900/0001-66', :S, "
                          "'IMPRESSAO EFETUADA', :D)"),
           {{QStringLiteral("D"), QDateTime(QDate(2026, 12, 10), QTime(0, 0))}, {QStringLiteral("S"), QLatin1String(situacao)}});
}

TEST(BaixaPeloServidor, writeOffWithoutDateTakesTheDateBackAsNull)
{
    test::ServerFixture f;
    // The clock is fixed before the call because the expected remark holds both its time,
    // 08:01:02, and its day, 17/12/2026.
    f.setClock(QDateTime(QDate(2026, 12, 17), QTime(8, 1, 2)));
    auto db = f.connection();
    ordemNoDemo(*db, "AGUARDANDO COLETAR");
    // The null QVariant stands for "no date" and turns the write-off into a reversal of the date.
    // The remark sent with it must not reach the stored line, which is checked as a whole below.
    f.socket(remote::identity::Coleta).appServer().call("BaixarColeta", {"01", "000000000951", QVariant(), "IGNORADA"});
    EXPECT_TRUE(db->scalar(QStringLiteral("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000951'")).isNull());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Observacao FROM ColetaObservacao WHERE Controle='000000000951'")).toString(),
              "17/12/2026 08:01:02 DATA ESTORNADA MANUALMENTE POR: MASTER EM :17/12/2026");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Historico FROM ColetaHistorico WHERE Controle='000000000951'")).toString(),
              "DATA DE COLETA ESTORNADA");

    // a date travels as a date; a refusal comes back with the screen's message
    f.socket(remote::identity::Coleta).appServer().call("BaixarColeta", {"01", "000000000951", QDate(2026, 12, 12), ""});
    // This stored date is the starting point of the refusal below: the next call repeats the same
    // arguments, so just the order's state differs.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000951'")).toDateTime().date(),
              QDate(2026, 12, 12));
    try {
        f.socket(remote::identity::Coleta).appServer().call("BaixarColeta", {"01", "000000000951", QDate(2026, 12, 12), ""});
        ADD_FAILURE() << "a collected order was written off again";
    } catch (const data::RemoteError &e) {
        // The code tells a refusal over the order's state from "denied", which the next test
        // expects for a missing menu right.
        EXPECT_EQ(e.code(), "refused");
    }
}

TEST(BaixaPeloServidor, eachMethodAsksItsScreensMenuRight)
{
    test::ServerFixtureOptions o;
    // Replaces the fixture's default user with one to whom this test grants no menu right.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    auto db = f.connection();
    ordemNoDemo(*db, "CANCELADA");
    struct Caso { const char *metodo; QVariantList args; };
    const Caso casos[] = {{"BaixarColeta", {"01", "000000000951", QDate(2026, 12, 12), ""}},
                          {"CancelarColeta", {"01", "000000000951", ""}},
                          {"EstornarColeta", {"01", "000000000951", ""}}};
    for (const Caso &c : casos) {
        try {
            remote::Args args;
            // Each value is wrapped singly because the argument lists differ in length: four for
            // BaixarColeta, three for the other two.
            for (const QVariant &v : c.args)
                args << remote::Arg(v);
            f.socket(remote::identity::Coleta).appServer().call(QLatin1String(c.metodo), args);
            ADD_FAILURE() << c.metodo << " ran without the menu right";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), "denied") << c.metodo;
        }
    }
    // A denied call must leave no trace: the state is still the one inserted, and no observation
    // line exists for the order.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000951'")).toString(), "CANCELADA");
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ColetaObservacao WHERE Controle='000000000951'")).toInt(), 0);
}

} // namespace
