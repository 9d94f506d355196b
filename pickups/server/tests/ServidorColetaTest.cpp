// The pickup server through the in-process server and the real wire: the order provider with
// its server numbers, the history method, the server clock and the demo pickups.
#include "appserver/db/Database.h"
#include "pickups/Coleta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// The tests here share the fixture's default user, whom the server records as MASTER, and a clock
// stopped at 9:30 on 17 December 2026. Expected times are compared with that instant, so they do
// not depend on the machine's clock.
class ServidorColeta : public ::testing::Test {
protected:
    void SetUp() override { f.setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 30))); }
    QVariant scalar(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p); }

    test::ServerFixture f;
    // Declared after f because it is initialised from it; members are destroyed in reverse order,
    // so the connection is released before the server goes.
    db::ConnectionHandle db = f.connection();
};

TEST_F(ServidorColeta, aWorkstationStoresAnOrderWithDetailsAndGetsItsNumbersBack)
{
    // The database already has demo orders, so the test compares with the count before instead of
    // with 1.
    const qint64 antes = scalar("SELECT COUNT(*) FROM Coleta").toLongLong();
    ClientDataSet ds;
    ds.setRemoteServer(&f.broker(remote::identity::Coleta));
    ds.setProviderName("DataSetProvider_Coleta");
    ds.setCommandText("Select * From Coleta where FilialLancamento=:FilialLancamento and Coleta=:Coleta");
    ds.setParam("FilialLancamento", "01");
    // The number "-" is not one that an order gets, so the set opens for its fields and nested
    // sets, ready for the append.
    ds.setParam("Coleta", "-");
    ds.open();
    // The server assigns these three while applying the updates. They are still empty at post(),
    // which would refuse them as required fields.
    for (const char *k : {"FilialLancamento", "Controle", "Coleta"})
        ds.fieldByName(k)->setRequired(false);
    ClientDataSet *cub = ds.fieldByName("SQLDataSet_ColetaCubagem")->nestedDataSet();
    ClientDataSet *obs = ds.fieldByName("SQLDataSet_Observacao")->nestedDataSet();
    cub->open();
    obs->open();
    // The same holds for the lines: the order's key and the line number are left empty here and
    // come from the server.
    for (const char *k : {"FilialLancamento", "Controle", "Ordem"}) cub->fieldByName(k)->setRequired(false);
    for (const char *k : {"FilialLancamento", "Controle", "Linha"}) obs->fieldByName(k)->setRequired(false);
    ds.append();
    ds.fieldByName("Empresa")->setValue("01");
    ds.fieldByName("FilialOrigem")->setValue("01");
    ds.fieldByName("Pedido")->setValue(QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    ds.fieldByName("DataParaColeta")->setValue(QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    ds.fieldByName("CadastroDestinatario")->setValue(QString::fromUtf8("DESTINATÁRIO INFORMADO"));
    ds.fieldByName("CnpjRemetente")->setValue("61.234.567/0001-17");
    ds.fieldByName("CnpjDestinatario")->setValue("33.445.566/0001-86");
    // A user other than the session's is sent on purpose; the stored row must say MASTER.
    ds.fieldByName("Usuario")->setValue("OUTRO");
    // The order is posted before its lines are appended, so that the nested sets have a current
    // record to belong to.
    ds.post();
    cub->append();
    cub->fieldByName("NotaFiscal")->setValue("????????");
    // 0.5 x 0.4 x 0.3 x 2 volumes gives 0.12, the value read back from ColetaCubagem below.
    cub->fieldByName("MetragemCubica")->setValue(pickups::metragemCubica(0.5, 0.4, 0.3, 2));
    cub->post();
    obs->append();
    obs->fieldByName("Observacao")->setValue("PORTARIA 2");
    obs->post();
    // Order and lines go to the server in this one call, with no error tolerated; the result is
    // the number of errors.
    ASSERT_EQ(ds.applyUpdates(0), 0);

    // Neither field was set by the test: applyUpdates() brought the server's values back into the
    // same record. Controle has 12 characters and Coleta 8, and the queries below use this
    // Controle to find what was stored.
    const QString controle = ds.fieldByName("Controle")->asString();
    const QString numero = ds.fieldByName("Coleta")->asString();
    ASSERT_EQ(controle.size(), 12);
    ASSERT_EQ(numero.size(), 8);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Coleta").toLongLong(), antes + 1);
    const data::Params k{{QStringLiteral("C"), controle}};
    EXPECT_EQ(scalar("SELECT Coleta FROM Coleta WHERE FilialLancamento='01' AND Controle=:C", k).toString(), numero);
    // The name is trimmed because a fixed-width column returns it padded with blanks.
    EXPECT_EQ(scalar("SELECT Usuario FROM Coleta WHERE Controle=:C", k).toString().trimmed(), "MASTER");
    EXPECT_EQ(scalar("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C", k).toString(), "AGUARDANDO COLETAR");
    // The line's number was left empty above, so "001" shows that the server counts the lines
    // itself.
    EXPECT_EQ(scalar("SELECT Ordem FROM ColetaCubagem WHERE Controle=:C", k).toString(), "001");
    EXPECT_DOUBLE_EQ(scalar("SELECT MetragemCubica FROM ColetaCubagem WHERE Controle=:C", k).toDouble(), 0.12);

    // the history a screen asks for names the session's user, whatever login it passes
    f.socket(remote::identity::Coleta).appServer().call("CriarHistoricoDeColeta", {"01", controle, "OUTRO", "COLETA IMPRESSA"});
    // A second entry for the same order shows the sequence going on from 001 to 002.
    f.socket(remote::identity::Coleta).appServer().call("CriarHistoricoDeColeta", {"01", controle, "OUTRO", "COLETA RE-IMPRESSA"});
    const data::DataPacket h = db->query(QStringLiteral("SELECT Sequencia, Usuario, Historico FROM ColetaHistorico WHERE Controle=:C "
                                                        "ORDER BY Sequencia"), k);
    // This has to be an assertion that stops the test, since the rows are indexed right after it.
    ASSERT_EQ(h.rows.size(), 2);
    EXPECT_EQ(h.rows[0].value(0).toString(), "001");
    EXPECT_EQ(h.rows[1].value(0).toString(), "002");
    EXPECT_EQ(h.rows[1].value(1).toString().trimmed(), "MASTER");
    EXPECT_EQ(h.rows[1].value(2).toString(), "COLETA RE-IMPRESSA");

    // read back with its lines, as the register does
    ClientDataSet lido;
    // A new dataset is used so that the lines come from the database and not from what ds still
    // holds. It looks the order up by Controle, and the two history entries must appear as a
    // nested set of the order.
    lido.setRemoteServer(&f.broker(remote::identity::Coleta));
    lido.setProviderName("DataSetProvider_Coleta");
    lido.setCommandText("Select * From Coleta where FilialLancamento=:FilialLancamento and Controle=:Controle");
    lido.setParam("FilialLancamento", "01");
    lido.setParam("Controle", controle);
    lido.open();
    ASSERT_EQ(lido.recordCount(), 1);
    ClientDataSet *hist = lido.fieldByName("SQLDataSet_Historico")->nestedDataSet();
    hist->open();
    EXPECT_EQ(hist->recordCount(), 2);
}

TEST_F(ServidorColeta, historyOfAMissingOrderIsAnErrorAndWritesNothing)
{
    // No order has this Controle. The count that follows matters as much as the error: a history
    // row written before the refusal would be left without an order.
    EXPECT_THROW(f.socket(remote::identity::Coleta).appServer().call("CriarHistoricoDeColeta", {"01", "999999999999", "X", "Y"}),
                 data::RemoteError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaHistorico WHERE Controle='999999999999'").toInt(), 0);
}

TEST_F(ServidorColeta, serverDateAndTimeOnThePickupIdentity)
{
    // Equal to the instant set in SetUp, so the answer comes from the server's own clock setting.
    EXPECT_EQ(f.socket(remote::identity::Coleta).appServer().call("DataEHoraDoServidor").toDateTime(),
              QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
}

TEST_F(ServidorColeta, demoHasThePickupFormAndOrdersInEachState)
{
    EXPECT_EQ(scalar("SELECT CodigoDoFormulario FROM FormularioSerieFilial WHERE Filial='01' AND TipoDeFormulario='COLETA'").toString(), "0001");
    // Each state needs at least one demo order; the exact number is left open, so more can be
    // added.
    for (const char *s : {"AGUARDANDO COLETAR", "COLETA EFETUADA", "CANCELADA"})
        EXPECT_GT(scalar("SELECT COUNT(*) FROM Coleta WHERE SituacaoDaColeta=:S", {{QStringLiteral("S"), QLatin1String(s)}}).toInt(), 0) << s;
    EXPECT_EQ(scalar("SELECT Form FROM Menu WHERE Id='0941'").toString(), "Form_ColetaCadastro");
    // The two contact types are counted together, so adding a demo contact of either type changes
    // this number.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTECONTATO WHERE TipoDeContato IN ('TELEFONE DE COLETA', 'E-MAIL COLETA')").toInt(), 2);
}

TEST_F(ServidorColeta, aPrintIsRecordedWithATimeNoLaterThanTheServersAndANamedKind)
{
    // MIN makes the choice the same on each run. With no order waiting it would give null, which
    // the assertion below catches as an empty text.
    const QString controle = scalar("SELECT MIN(Controle) FROM Coleta WHERE SituacaoImpressao='AGUARDANDO IMPRESSAO'").toString();
    ASSERT_FALSE(controle.isEmpty());
    const remote::AppServer servidor = f.socket(remote::identity::Coleta).appServer();
    // Each entry breaks one rule only: the first has a valid kind but a time one minute after the
    // server's 9:30, the second an earlier time but an unknown kind.
    const struct {
        const char *tipo;
        QDateTime hora;
    } recusados[] = {{"PRIMEIRA", QDateTime(QDate(2026, 12, 17), QTime(9, 31))}, {"OUTRA", QDateTime(QDate(2026, 12, 17), QTime(9, 0))}};
    for (const auto &r : recusados)
        EXPECT_THROW(servidor.call("RegistraImpressaoDeColeta", {"01", controle, r.tipo, r.hora}), data::RemoteError) << r.tipo;
    // The refused calls must leave no trace, and the single history row read at the end relies on
    // this order starting with none.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaHistorico WHERE Controle=:C", {{"C", controle}}).toInt(), 0);
    // no time given: the server's
    EXPECT_EQ(servidor.call("RegistraImpressaoDeColeta", {"01", controle, "PRIMEIRA", remote::Arg::null()}).toString(), "COLETA IMPRESSA");
    // The null time was replaced by the fixed clock, so the stored value can be compared exactly.
    EXPECT_EQ(scalar("SELECT DataHoraImpressao FROM Coleta WHERE Controle=:C", {{"C", controle}}).toDateTime(),
              QDateTime(QDate(2026, 12, 17), QTime(9, 30)));
    EXPECT_EQ(scalar("SELECT Usuario FROM ColetaHistorico WHERE Controle=:C", {{"C", controle}}).toString().trimmed(), "MASTER");
}

// A plain TEST, because the user has to be chosen before the server is built and the other tests'
// fixture uses the default one.
TEST(ServidorColetaDireitos, savingAndRecordingAPrintAskTheRegistersMenuRight)
{
    test::ServerFixtureOptions o;
    // Level 1 and no profile rows added, so JOAO has no menu right to either action.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    auto db = f.connection();
    const QString controle = db->scalar(QStringLiteral("SELECT MIN(Controle) FROM Coleta WHERE SituacaoImpressao='AGUARDANDO IMPRESSAO'")).toString();
    const remote::AppServer servidor = f.socket(remote::identity::Coleta).appServer();
    for (const char *metodo : {"GravaColeta", "RegistraImpressaoDeColeta"}) {
        try {
            // The order data is empty on purpose: the code "denied" then shows that the right is
            // checked before the content is looked at.
            if (QLatin1String(metodo) == QLatin1String("GravaColeta"))
                servidor.call(metodo, {QVariant(QByteArray()), 0, QVariant(QByteArray())});
            else
                servidor.call(metodo, {"01", controle, "PRIMEIRA", remote::Arg::null()});
            // Reached only if the call returned, that is, if the server did the work without the
            // right.
            ADD_FAILURE() << metodo << " ran without the menu right";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), "denied") << metodo;
        }
    }
    // The refusal must also leave the order as it was, still waiting for its print.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT SituacaoImpressao FROM Coleta WHERE Controle=:C"), {{"C", controle}}).toString(),
              "AGUARDANDO IMPRESSAO");
}

} // namespace
