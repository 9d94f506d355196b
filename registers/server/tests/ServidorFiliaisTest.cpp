/*
 * Runs the server's rules for postal code ranges, served cities, client regions and branch form
 * series against a real database. Some tests send SQL straight through the database connection, to
 * show that the database itself refuses a bad row. Others edit a ClientDataSet bound to a broker
 * and a provider: rows are posted locally, and applyUpdates then sends them to the server in one
 * go. The outcome is read back with scalar queries on the database connection, apart from what the
 * client dataset shows. The user's level and branch are fixed when a ServerFixture is built, so
 * tests about rights build one per case. The PostgreSQL tests create their own database and repeat
 * the main checks there.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "registers/server/ServidorFiliais.h"
#include "registers/server/tests/BancoPostgres.h"
#include "appserver/db/Schema.h"
#include "invoices/Consultas.h"
#include "tests/support/SemSetoresDaDemo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"


#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// GoogleTest builds a new object of this class for each TEST_F, so a test starts with its own
// server fixture and may delete or insert rows freely.
class ServidorFiliais : public ::testing::Test {
protected:
    void exec(const QString &sql) { db->exec(sql); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    remote::AppServer operacional() { return f.socket(remote::identity::Operacional).appServer(); }
    // The change stays in the dataset's current row, so the caller must have called append or edit
    // first, and post afterwards.
    static void set(ClientDataSet &ds, const char *campo, const QVariant &v) { ds.fieldByName(QString::fromLatin1(campo))->setValue(v); }
    // Runs before each test body. The tests compare absolute values, such as one row in SETORCEP
    // or the first key 0000000001, and these hold only if the sector tables start without rows.
    void SetUp() override { test::semSetoresDaDemo(*db); }

    // Must stay declared before db: members are initialised in declaration order and db is taken
    // from f. Destruction runs the other way round, so the connection handle goes before the
    // fixture it came from.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
};

} // namespace

// A CEP must fall in one sector only: every range that shares a CEP with a stored one is refused,
// whichever sector it is typed for; the stored range is 01000100-01000199.
TEST_F(ServidorFiliais, postalCodeRangeSharingAnyCepWithAStoredOneIsRefused)
{
    // Two sectors are needed because the stored range belongs to the first and the ranges under
    // test are typed for the second, so a check within one sector would miss the clash.
    exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
         "('0000000001','BAI','000001','000001','SE'), ('0000000002','BAI','000001','000002','LIBERDADE')");
    exec("INSERT INTO SETORCEP (CepInicial, CepFinal, ChaveDoSetor) VALUES ('01000100','01000199','0000000001')");
    struct Caso { const char *nome, *ini, *fim; bool aceita; };
    // Both ends of a range count as part of it: 01000199-01000250 shares the single CEP 01000199
    // and is refused, while 01000200-01000299 starts one past the end and is accepted. The
    // reversed range shares nothing with the stored one, so it must be refused for its order
    // alone.
    const Caso casos[] = {
        {"inside", "01000120", "01000130", false},
        {"same range", "01000100", "01000199", false},
        {"overlapping the start", "01000050", "01000100", false},
        {"overlapping the end", "01000199", "01000250", false},
        {"containing it", "01000000", "01000300", false},
        {"touching below", "01000000", "01000099", true},
        {"touching above", "01000200", "01000299", true},
        {"disjoint", "02000000", "02000999", true},
        {"reversed", "03000999", "03000000", false},
    };
    // Counts the accepted cases, so the check after the loop fails if the table loses one of its
    // three positive cases: touching below, touching above and disjoint.
    int n = 0;
    for (const Caso &c : casos) {
        const QString sql = QStringLiteral("INSERT INTO SETORCEP (CepInicial, CepFinal, ChaveDoSetor) VALUES ('%1','%2','0000000002')")
                                .arg(QLatin1String(c.ini), QLatin1String(c.fim));
        if (c.aceita) {
            EXPECT_NO_THROW(exec(sql)) << c.nome;
            ++n;
            exec(QStringLiteral("DELETE FROM SETORCEP WHERE ChaveDoSetor='0000000002'"));   // each case against the one stored range
        } else {
            EXPECT_THROW(exec(sql), std::exception) << c.nome;
        }
    }
    EXPECT_EQ(n, 3);
    // The accepted rows were deleted in the loop, so a count of one also shows that no refused
    // insert left a row behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SETORCEP").toInt(), 1);

    // moving a stored range onto another is refused too; moving it within itself is not
    exec("INSERT INTO SETORCEP (CepInicial, CepFinal, ChaveDoSetor) VALUES ('01000300','01000399','0000000002')");
    // Only the start moves, which makes the range 01000150-01000399 and lets it run over
    // 01000150-01000199 of the first sector.
    EXPECT_THROW(exec("UPDATE SETORCEP SET CepInicial='01000150' WHERE ChaveDoSetor='0000000002'"), std::exception);
    // The new extent 01000300-01000350 lies inside the row's own old one. The overlap check has to
    // leave out the row being updated, or no stored range could be shortened.
    EXPECT_NO_THROW(exec("UPDATE SETORCEP SET CepFinal='01000350' WHERE ChaveDoSetor='0000000002'"));
}

// Sector and ranges are edited as one parent with nested rows and sent by a single applyUpdates on
// the parent. The first round shows the keys being handed out, the second shows that a refused
// range takes its new sector down with it.
TEST_F(ServidorFiliais, sectorSentWithItsRangesGetsItsKeyAndCodeAndAnOverlapComesBackRefused)
{
    auto &broker = f.broker(remote::identity::Operacional);
    ClientDataSet setor;
    setor.setRemoteServer(&broker);
    setor.setProviderName(QStringLiteral("DataSetProvider_Setor"));
    setor.setCommandText(QStringLiteral("Select Se.*, Cid.Uf, Cid.Cidade from SETOR Se Left Join CIDADE Cid on (Se.CodigoDaCidade=Cid.CodigoDaCidade) "));
    ClientDataSet faixas;
    // Binds faixas to the nested field of setor, so it holds the ranges of the current sector. It
    // has no provider of its own, and its changes travel when setor applies its updates.
    faixas.setDataSetField(&setor, QStringLiteral("SETORCEP"));
    setor.open();
    // what the screen does: the server fills these
    setor.fieldByName("ChaveDoSetor")->setRequired(false);
    faixas.fieldByName("ChaveDoSetor")->setRequired(false);
    // ChaveDoSetor and CodigoDoSetor are left unset on purpose, since the checks below expect the
    // server to produce both.
    setor.append();
    set(setor, "TipoDeSetor", "BAI");
    set(setor, "CodigoDaCidade", "000001");
    set(setor, "Bairro", "CENTRO");
    setor.post();
    // The sector was posted just before and is still current, so this range is attached to it.
    faixas.append();
    set(faixas, "CepInicial", "01000000");
    set(faixas, "CepFinal", "01099999");
    faixas.post();
    // applyUpdates returns the number of refused rows. An assertion that stops the test is used
    // because the checks that follow read the stored row.
    ASSERT_EQ(setor.applyUpdates(0), 0);
    // Read from the range, not from the sector: the key made for the parent must also have reached
    // the nested row, where the client never set it.
    EXPECT_EQ(scalar("SELECT ChaveDoSetor FROM SETORCEP").toString().trimmed(), "0000000001");
    EXPECT_EQ(scalar("SELECT CodigoDoSetor FROM SETOR").toString(), "000001");
    // The generated key must come back into the client's own row without reopening the dataset.
    EXPECT_EQ(setor.fieldByName("ChaveDoSetor")->asString().trimmed(), "0000000001");

    setor.append();
    set(setor, "TipoDeSetor", "BAI");
    set(setor, "Bairro", "SE");
    setor.post();
    // 01050000-01150000 overlaps the stored 01000000-01099999 from 01050000 to 01099999, so the
    // server must refuse it.
    faixas.append();
    set(faixas, "CepInicial", "01050000");
    set(faixas, "CepFinal", "01150000");
    faixas.post();
    QString motivo;
    // Has to be assigned before applyUpdates, which calls it for a refused row. It keeps the
    // server's message for the check below.
    setor.onReconcileError = [&](data::ReconcileEvent &e) {
        motivo = e.error.message;
        return data::ReconcileAction::Cancel;
    };
    EXPECT_EQ(setor.applyUpdates(0), 1);
    EXPECT_TRUE(motivo.contains(QString::fromUtf8("Esta Faixa de Cep já existe no cadastro!"))) << motivo.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SETOR").toInt(), 1) << "the sector and its range go together or not at all";
}

TEST_F(ServidorFiliais, servedCityWithoutBranchIsRefused)
{
    exec("Delete From CidadeAtendidaPelaFilial");   // the demo's branches serve their own cities
    // The branch is two blanks, not NULL, so a plain NOT NULL rule would let it through.
    EXPECT_THROW(exec("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade, Regiao) VALUES ('  ','000001','000002')"), std::exception);
    EXPECT_NO_THROW(exec("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade, Regiao) VALUES ('01','000001','000002')"));
    EXPECT_THROW(exec("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade, Regiao) VALUES ('01','000001','000002')"), std::exception)
        << "a branch serves a city once";
}

TEST_F(ServidorFiliais, codesOnceMadeFromTheClockComeFromTheServerAtTheirWidths)
{
    // the generic region holds "000001"
    EXPECT_EQ(operacional().call("ProximoCodigoFiliais", {QStringLiteral("CodigoDaRegiao")}).toString(), "000002");
    // No region was stored between the two calls, yet the code moves on from 000002 to 000003. The
    // server therefore counts the codes it has handed out and does not just look at the highest
    // stored one.
    EXPECT_EQ(operacional().call("ProximoCodigoFiliais", {QStringLiteral("CodigoDaRegiao")}).toString(), "000003");
    // Menu is not a code this call hands out, and the refusal reaches the client as a RemoteError.
    EXPECT_THROW(operacional().call("ProximoCodigoFiliais", {QStringLiteral("Menu")}), data::RemoteError);

    auto &comercial = f.broker(remote::identity::Comercial);
    for (const char *provider : {"DataSetProvider_TipoDeCarga", "DataSetProvider_LIcencaParaTransporte"}) {
        ClientDataSet ds;
        ds.setRemoteServer(&comercial);
        ds.setProviderName(QString::fromLatin1(provider));
        ds.open();
        ds.field(0)->setRequired(false);   // the code the server hands out
        // Both rows go in the same applyUpdates, so the server must number them one after the
        // other within a single batch.
        for (int i = 0; i < 2; ++i) {
            ds.append();
            ds.field(1)->setValue(QStringLiteral("DESCRICAO %1").arg(i));
            ds.post();
        }
        ASSERT_EQ(ds.applyUpdates(0), 0) << provider;
        // The codes are read from the client's rows, which shows that they came back with the
        // update. Here they are three characters wide, against six for the region code.
        ds.first();
        EXPECT_EQ(ds.field(0)->asString(), "001") << provider;
        ds.next();
        EXPECT_EQ(ds.field(0)->asString(), "002") << provider;
    }
}

TEST_F(ServidorFiliais, genericRegionIsCreatedOnceWhenMissing)
{
    exec("DELETE FROM REGIOESNOME");
    exec("DELETE FROM REGIOES");
    // With both tables emptied, the first call has to create the generic region and the second has
    // to find it and add nothing.
    operacional().call("AbrirRegioes");
    operacional().call("AbrirRegioes");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOES WHERE Cliente='GENERICO'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT NomeDaRegiao FROM REGIOESNOME WHERE Cliente='GENERICO' AND CodigoDaRegiao='000001'").toString(), "GENERICO");
}

// A client row carries its regions, each carrying its cities; the three levels travel together.
TEST_F(ServidorFiliais, clientRegionsTravelAsThreeNestedLevels)
{
    auto &broker = f.broker(remote::identity::Operacional);
    ClientDataSet cliente;
    cliente.setRemoteServer(&broker);
    cliente.setProviderName(QStringLiteral("DataSetProvider_Regioes"));
    cliente.setCommandText(QStringLiteral("Select * From REGIOES Where Cliente = :P0"));
    cliente.setParam(QStringLiteral("P0"), QStringLiteral("11222333000144"));
    ClientDataSet regioes, cidades;
    // The nesting is a chain: cidades hangs on regioes, which hangs on cliente. Applying cliente
    // sends all three levels.
    regioes.setDataSetField(&cliente, QStringLiteral("REGIOESNOME"));
    cliente.open();
    cidades.setDataSetField(&regioes, QStringLiteral("REGIOESNOMECIDADE"));   // the regions have their fields once the client rows are read
    // No client has this number yet, so the parameterised query brings the fields but no rows, and
    // the client row is built from nothing.
    EXPECT_TRUE(cliente.isEmpty());
    cliente.append();
    set(cliente, "Cliente", "11222333000144");
    cliente.post();
    // the nested rows take their client and region from above when stored
    regioes.fieldByName("Cliente")->setRequired(false);
    // Gives the client region 000010 with city 000001 and region 000011 with city 000002.
    for (const auto &[codigo, nome, cidade] : {std::tuple{"000010", "CAPITAL", "000001"}, std::tuple{"000011", "INTERIOR", "000002"}}) {
        regioes.append();
        set(regioes, "CodigoDaRegiao", codigo);
        set(regioes, "NomeDaRegiao", nome);
        regioes.post();
        // The city goes under the region posted just above, which is still the current row of
        // regioes. The order inside the loop decides which region a city belongs to.
        cidades.append();
        cidades.fieldByName("Cliente")->setRequired(false);
        cidades.fieldByName("CodigoDaRegiao")->setRequired(false);
        set(cidades, "CodigoDaCidade", cidade);
        cidades.post();
    }
    ASSERT_EQ(cliente.applyUpdates(0), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOME WHERE Cliente='11222333000144'").toInt(), 2);
    // The client never set a region code on the city row. Finding 000011 there shows that the code
    // came from the parent row and not from the first region.
    EXPECT_EQ(scalar("SELECT CodigoDaRegiao FROM REGIOESNOMECIDADE WHERE Cliente='11222333000144' AND CodigoDaCidade='000002'").toString(), "000011");

    // the same city in a second region of that client is refused; another client may have it
    regioes.first();
    // After first() the new city hangs on the first region, while 000002 is already stored under
    // 000011 for the same client.
    cidades.append();
    set(cidades, "CodigoDaCidade", "000002");
    cidades.post();
    cliente.onReconcileError = [](data::ReconcileEvent &) { return data::ReconcileAction::Cancel; };
    EXPECT_EQ(cliente.applyUpdates(0), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOMECIDADE WHERE CodigoDaCidade='000002'").toInt(), 1);
    // A refusal would throw and fail the test, so this line proves that a city is unique per
    // client and not overall. Its row is also the one that must survive the deletion below.
    exec("INSERT INTO REGIOESNOMECIDADE (Cliente, CodigoDaRegiao, CodigoDaCidade) VALUES ('GENERICO','000001','000002')");

    // deleting the client row takes its regions and cities with it
    cliente.close();
    // Reads the client again with the same P0, which drops what is left of the refused city and
    // starts from the stored rows.
    cliente.open();
    // Only the top row is removed here; no region or city is deleted explicitly.
    cliente.remove();
    ASSERT_EQ(cliente.applyUpdates(0), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOME WHERE Cliente='11222333000144'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOMECIDADE WHERE Cliente='11222333000144'").toInt(), 0);
    // The one row left is the GENERICO city, so the deletion did not reach past its own client.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REGIOESNOMECIDADE").toInt(), 1);
}

// The branch rows a session reads are limited on the server by the user's level.
TEST(ServidorFiliaisNivel, branchLayoutRowsFollowTheUsersLevel)
{
    // The table gets one row for branch 01 and two for branch 02. Level 9 in branch 01 therefore
    // sees one and level 1 in branch 02 sees two, while level 3 sees all three, although its user
    // also belongs to branch 02.
    for (const auto &[nivel, filial, esperadas] : {std::tuple{"9", "01", 1}, std::tuple{"1", "02", 2}, std::tuple{"3", "02", 3}}) {
        test::ServerFixtureOptions o;
        o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QString::fromLatin1(nivel), QString::fromLatin1(filial)};
        test::ServerFixture f(o);
        f.connection()->exec(QStringLiteral("DELETE FROM FormularioSerieFilial"));   // the demo's pickup series aside
        f.connection()->exec(QStringLiteral("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
                                            "('01','UNI','CTRC','0001'), ('02','UNI','CTRC','0003'), ('02','COL','COLETA','0001')"));
        auto &broker = f.broker(remote::identity::Operacional);
        ClientDataSet ds;
        ds.setRemoteServer(&broker);
        ds.setProviderName(QStringLiteral("DataSetProvider_FormularioSerieFilial"));
        // For levels 9 and 1 the call answers with the user's own branch, the one the rows are
        // limited to.
        EXPECT_EQ(broker.appServer().call(QStringLiteral("AbrirFormularioSerieFilial")).toString(), nivel == QLatin1String("3") ? "" : filial);
        ds.open();
        EXPECT_EQ(ds.recordCount(), esperadas) << "level " << nivel;
        // the provider runs no statement of the client's own
        ClientDataSet outro;
        outro.setRemoteServer(&broker);
        outro.setProviderName(QStringLiteral("DataSetProvider_FormularioSerieFilial"));
        outro.setCommandText(QStringLiteral("Select * From FORMULARIOSERIEFILIAL"));
        // Without this refusal, a client could send its own SELECT and read past the branch limit.
        // It applies to level 3 as well, though that user may read every row.
        EXPECT_THROW(outro.open(), data::RemoteError);
    }
}

// The same guarantees on PostgreSQL, where they are a trigger function and constraints of their own.
TEST(ServidorFiliaisPostgres, rangesBranchesAndRegionsHoldOnPostgres)
{
    CV_REQUIRE_POSTGRES();
    auto database = registers::teste::bancoPostgresNovo(QStringLiteral("cvfiliais_"), false);
    auto c = database->acquire();
    c->exec(QStringLiteral("INSERT INTO SETORCEP (CepInicial, CepFinal, ChaveDoSetor) VALUES ('01000100','01000199','0000000001')"));
    // Shares just the CEP 01000199 with the stored range; the next insert starts at 01000200 and
    // goes in.
    EXPECT_THROW(c->exec(QStringLiteral("INSERT INTO SETORCEP (CepInicial, CepFinal, ChaveDoSetor) VALUES ('01000199','01000250','0000000002')")),
                 std::exception);
    EXPECT_NO_THROW(c->exec(QStringLiteral("INSERT INTO SETORCEP (CepInicial, CepFinal, ChaveDoSetor) VALUES ('01000200','01000250','0000000002')")));
    EXPECT_THROW(c->exec(QStringLiteral("UPDATE SETORCEP SET CepInicial='01000150' WHERE ChaveDoSetor='0000000002'")), std::exception);
    // The range grows from 01000250 to 01000260 and meets no other, so it must not clash with its
    // own old extent.
    EXPECT_NO_THROW(c->exec(QStringLiteral("UPDATE SETORCEP SET CepFinal='01000260' WHERE ChaveDoSetor='0000000002'")));
    EXPECT_THROW(c->exec(QStringLiteral("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade, Regiao) VALUES (' ','000001','000002')")),
                 std::exception);
    c->exec(QStringLiteral("INSERT INTO REGIOES (Cliente) VALUES ('X')"));
    c->exec(QStringLiteral("INSERT INTO REGIOESNOME (Cliente, CodigoDaRegiao, NomeDaRegiao) VALUES ('X','000009','NORTE')"));
    c->exec(QStringLiteral("INSERT INTO REGIOESNOMECIDADE (Cliente, CodigoDaRegiao, CodigoDaCidade) VALUES ('X','000009','000001')"));
    // Deletes the top level only. The city is two levels down, so the deletion has to pass through
    // the region to reach it.
    c->exec(QStringLiteral("DELETE FROM REGIOES WHERE Cliente='X'"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM REGIOESNOMECIDADE")).toInt(), 0);
    // Called twice because seeding must be repeatable: the second call may not add entries, and
    // the count stays at 15.
    registers::server::SemeiaMenuFiliais(*c);
    registers::server::SemeiaMenuFiliais(*c);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Menu WHERE Parent='0610'")).toInt(), 15);
}

// What the server takes from a client, whatever it checked: empty when the change was applied.
static QString gravado(ClientDataSet &ds)
{
    // A refusal can arrive in two ways: as a RemoteError, whose message is returned, or as a count
    // of refused rows, which gives a fixed text. A caller that compares the exact message thus
    // also checks that the server raised the error.
    try {
        return ds.applyUpdates(0) == 0 ? QString() : QStringLiteral("recusado pelo servidor");
    } catch (const data::RemoteError &e) {
        return e.message();
    }
}

// Level "3" writes the forms of every branch; any other user, level "9" included, only the rows
// of the own branch, before and after the change. The generic provider writes none.
TEST(ServidorFiliaisNivel, branchLayoutRowsAreWrittenOnlyForTheOwnBranchBelowLevelThree)
{
    struct Caso {
        const char *nivel, *acao;
        bool grava;
    };
    // The user always belongs to branch 02. For the "insere" actions, the last two characters are
    // the branch to write. "muda para 01" starts from an own row and ends in another branch, which
    // shows that the new value is checked too.
    const Caso casos[] = {
        {"1", "insere 02", true}, {"1", "insere 01", false}, {"1", "muda para 01", false},
        {"9", "insere 01", false}, {"3", "insere 01", true}, {"3", "muda para 01", true},
    };
    for (const Caso &k : casos) {
        const std::string onde = std::string("nivel ") + k.nivel + ": " + k.acao;
        test::ServerFixtureOptions o;
        o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QString::fromLatin1(k.nivel), QStringLiteral("02")};
        test::ServerFixture f(o);
        auto db = f.connection();
        db->exec(QStringLiteral("DELETE FROM FormularioSerieFilial"));   // the demo's pickup series aside
        // The single starting row, 02 with series UNI, is the one the "muda" cases edit and the
        // one that must be left unchanged after a refusal.
        db->exec(QStringLiteral("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
                                "('02','UNI','CTRC','0003')"));
        auto &broker = f.broker(remote::identity::Operacional);
        broker.appServer().call(QStringLiteral("AbrirFormularioSerieFilial"));
        ClientDataSet ds;
        ds.setRemoteServer(&broker);
        ds.setProviderName(QStringLiteral("DataSetProvider_FormularioSerieFilial"));
        ds.open();
        const QString acao = QString::fromLatin1(k.acao);
        if (acao.startsWith(u"insere")) {
            ds.append();
            ds.fieldByName(QStringLiteral("Filial"))->setValue(acao.right(2));
            ds.fieldByName(QStringLiteral("Serie"))->setValue(QStringLiteral("COL"));
            ds.fieldByName(QStringLiteral("TipoDeFormulario"))->setValue(QStringLiteral("COLETA"));
            ds.fieldByName(QStringLiteral("CodigoDoFormulario"))->setValue(QStringLiteral("0001"));
        } else {
            ASSERT_EQ(ds.recordCount(), 1) << onde;
            ds.edit();
            ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        }
        ds.post();
        const QString recusa = gravado(ds);
        EXPECT_EQ(recusa, k.grava ? QString() : QStringLiteral("Somente a filial do usuário")) << onde;
        // Joins branch and series of the rows into one ordered string, so a single comparison
        // shows additions, changes and losses. After level 1 inserts for 02 it reads 02COL,02UNI.
        const QString guardado = db->scalar(QStringLiteral("SELECT group_concat(Filial || Serie) FROM (SELECT Filial, Serie FROM "
                                                           "FormularioSerieFilial ORDER BY Filial, Serie)")).toString();
        const char *esperado = !k.grava ? "02UNI" : acao == u"insere 02" ? "02COL,02UNI" : acao == u"insere 01" ? "01COL,02UNI" : "01UNI";
        EXPECT_EQ(guardado, QString::fromLatin1(esperado)) << onde;

        // the same row through client SQL is refused to everyone
        ClientDataSet geral;
        geral.setRemoteServer(&broker);
        geral.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        geral.setCommandText(QStringLiteral("Select * From FORMULARIOSERIEFILIAL"));
        // Reading the table through this provider is allowed; it is the write below that must
        // fail, even for level 3.
        geral.open();
        geral.edit();
        geral.fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("OUTRA"));
        geral.post();
        EXPECT_FALSE(gravado(geral).isEmpty()) << onde;
        EXPECT_TRUE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM FormularioSerieFilial WHERE Descricao='OUTRA'")).toInt() == 0) << onde;
    }
}

namespace {

// The entry's rule for the destination branch: the branch that serves the recipient's city.
QString filialQueAtende(db::Connection &c, const char *cidade)
{
    // The city code is bound as parameter P0. When no branch serves the city the result is an
    // empty string, which the last check of cidadesDaDemo relies on.
    return c.scalar(QString::fromUtf8(invoices::consulta::FilialQueAtendeACidade), {data::Param{QStringLiteral("P0"), QLatin1String(cidade)}})
        .toString()
        .trimmed();
}

// Shared by the SQLite and PostgreSQL tests, and expects the served cities to be seeded already.
// It deletes one of them, so it cannot run twice on the same database.
void cidadesDaDemo(db::Connection &c)
{
    // a Campinas recipient goes to branch 02 (CPS), a Sao Paulo one to 01 (SPO)
    EXPECT_EQ(filialQueAtende(c, "000002"), QStringLiteral("02"));
    EXPECT_EQ(filialQueAtende(c, "000006"), QStringLiteral("02"));
    EXPECT_EQ(filialQueAtende(c, "000001"), QStringLiteral("01"));
    EXPECT_EQ(c.scalar(QStringLiteral("SELECT COUNT(*) FROM CidadeAtendidaPelaFilial WHERE CodigoDaCidade='000002'")).toInt(), 1);
    // once: a city the clerk took from a branch stays taken at the next start
    c.exec(QStringLiteral("DELETE FROM CidadeAtendidaPelaFilial WHERE Filial='02' AND CodigoDaCidade='000006'"));
    // Seeding again must not bring the deleted city back, so inserting whatever row is missing
    // would not be enough.
    registers::server::SemeiaCidadesAtendidasDaDemo(c);
    EXPECT_EQ(filialQueAtende(c, "000006"), QString());
}

} // namespace

// Nothing is seeded here, because the fixture's database already has the served cities; the
// PostgreSQL test below has to call the seeding itself.
TEST_F(ServidorFiliais, theDemosBranchesServeTheirCitiesSoACampinasRecipientGoesToBranch02)
{
    cidadesDaDemo(*db);
}

TEST(ServidorFiliaisPostgres, theDemosBranchesServeTheirCitiesOnPostgres)
{
    CV_REQUIRE_POSTGRES();
    auto database = registers::teste::bancoPostgresNovo(QStringLiteral("cvfiliais_"), true);
    auto c = database->acquire();
    registers::server::SemeiaCidadesAtendidasDaDemo(*c);
    cidadesDaDemo(*c);
}
