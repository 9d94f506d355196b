/*
 * Checks what the server does with client, group, sector and login data when the client side
 * cannot be relied on to have checked anything. The first group of tests shares a fixture class
 * and covers numbering, imports, ordering and password storage under the fixture's default user.
 * The second group builds a ServerFixture for a chosen login, level and branch, often one per
 * table row, and compares the server's answer with the row left in the database. Updates there
 * mostly go through a ClientDataSet and gravado, which turns the outcome into a text that is empty
 * on success.
 */
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/SemSetoresDaDemo.h"
#include "tests/support/ServerFixture.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Tests using this class run as the fixture's default user; those that need other rights build a
// second ServerFixture with comoUsuario.
class ServidorClientes : public ::testing::Test {
protected:
    void exec(const QString &sql) { db->exec(sql); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    remote::AppServer em(const remote::ServerIdentity &id) { return f.socket(id).appServer(); }

    // Runs before each test body, so expected counts and first codes rest on what this leaves in
    // the tables.
    void SetUp() override { test::semSetoresDaDemo(*db); }

    test::ServerFixture f;
    // Initialised from f, so f must stay declared above it; members are built in declaration
    // order.
    db::ConnectionHandle db = f.connection();
};

// The three texts are login, level and branch, in that order. All are plain strings, so swapping
// two of them would compile and quietly test another user.
test::ServerFixtureOptions comoUsuario(const char *login, const char *nivel, const char *filial)
{
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{QString::fromLatin1(login), QString::fromLatin1(nivel), QString::fromLatin1(filial)};
    return o;
}

} // namespace

TEST_F(ServidorClientes, proposedKeysAreHandedOutOnceAndStayAboveTheTable)
{
    exec("DELETE FROM CLIENTE");
    exec("INSERT INTO CLIENTE (Cnpj) VALUES ('45.789.123/0001-91'), ('123.456.789-09'), ('33.445.566/0001-86')");
    // Two sockets stand for two sessions that ask the same server for keys.
    auto &a = f.socket(remote::identity::Comercial);
    auto &b = f.socket(remote::identity::Comercial);
    const QString primeira = a.appServer().call("ProximaChaveCliente").toString();
    const QString segunda = b.appServer().call("ProximaChaveCliente").toString();
    // The highest key is raised by one in its last digits, 91 to 92. Proposals are plain
    // successors and not keys with computed check digits, since two neighbouring numbers cannot
    // both be valid for one base.
    EXPECT_EQ(primeira, "45.789.123/0001-92");
    // The first proposal was never inserted into CLIENTE, so the table alone could not have led to
    // 93: the server has to remember what it handed out.
    EXPECT_EQ(segunda, "45.789.123/0001-93");   // the other session never gets the same proposal

    exec("INSERT INTO CLIENTE (Cnpj) VALUES ('88.000.000/0001-00')");
    // The table is consulted as well: a higher key stored in the meantime, ending in 00, moves the
    // next proposal to 01 after it.
    EXPECT_EQ(a.appServer().call("ProximaChaveCliente").toString(), "88.000.000/0001-01");
}

TEST_F(ServidorClientes, regionAndLoginCodesDifferAcrossSessionsAndSkipCodesInUse)
{
    // Code 000002 must exist for the gap expected below; the condition lets the insert work
    // whether or not the row is already there.
    exec("INSERT INTO REGIAO (Regiao, Descricao) SELECT '000002', 'FEITA PELO RELOGIO' WHERE NOT EXISTS (SELECT 1 FROM REGIAO WHERE Regiao='000002')");
    auto &a = f.socket(remote::identity::Comercial);
    auto &b = f.socket(remote::identity::Comercial);
    QSet<QString> vistos;
    QStringList ordem;
    for (int i = 0; i < 3; ++i) {
        // The sessions take turns, three rounds of two, so a counter kept per session would repeat
        // a code in the very first round.
        for (auto *s : {&a, &b}) {
            const QString c = s->appServer().call("ProximoCodigoClientes", {QStringLiteral("Regiao")}).toString();
            EXPECT_EQ(c.size(), 6);
            EXPECT_FALSE(vistos.contains(c)) << c.toStdString();
            vistos.insert(c);
            ordem << c;
        }
    }
    // None of these codes is stored in REGIAO, yet each call moves on; only 000002, taken in the
    // table, is left out.
    EXPECT_EQ(ordem, QStringList({"000001", "000003", "000004", "000005", "000006", "000007"}));
    // logins count on their own
    EXPECT_EQ(a.appServer().call("ProximoCodigoClientes", {QStringLiteral("ClienteAcessoLogin")}).toString(), "000001");
    // The argument selects which sequence is counted, and a name outside those served is refused
    // instead of starting a new one.
    EXPECT_THROW(a.appServer().call("ProximoCodigoClientes", {QStringLiteral("Cliente")}), data::RemoteError);
}

TEST_F(ServidorClientes, renumberingStartsAtOneOnAnEmptyCodeAndIsMasterOnly)
{
    exec("DELETE FROM CLIENTE");
    exec("INSERT INTO CLIENTE (Cnpj) VALUES ('45.789.123/0001-91'), ('123.456.789-09'), ('33.445.566/0001-86')");
    // None of the three inserts gave a code, so numbering begins at 1 and the return value is the
    // number of clients numbered.
    EXPECT_EQ(em(remote::identity::Comercial).call("RenumerarCodigosClientes").toInt(), 3);
    EXPECT_EQ(scalar("SELECT MIN(CodigoDoCliente) || '-' || MAX(CodigoDoCliente) FROM CLIENTE").toString(), "000000000001-000000000003");
    // Three distinct codes between 1 and 3 leave no room for a gap or a duplicate.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT CodigoDoCliente) FROM CLIENTE").toInt(), 3);
    // a second run puts every client above the codes it gave
    em(remote::identity::Comercial).call("RenumerarCodigosClientes");
    // Starting after the highest existing code, 3, gives 4 to 6, so no new code can equal one that
    // has not been replaced yet.
    EXPECT_EQ(scalar("SELECT MIN(CodigoDoCliente) || '-' || MAX(CodigoDoCliente) FROM CLIENTE").toString(), "000000000004-000000000006");

    // Neither this login nor level 9 is enough here, although either of them opens the seller
    // links in a later test.
    test::ServerFixture outro(comoUsuario("ADMINISTRADOR", "9", "01"));
    EXPECT_THROW(outro.socket(remote::identity::Comercial).appServer().call("RenumerarCodigosClientes"), data::RemoteError);
}

TEST_F(ServidorClientes, loginPasswordIsStoredHashedAndNeverServed)
{
    exec("INSERT INTO CLIENTEACESSOLOGIN (Codigo, Login) VALUES ('000001', 'METPAU')");
    auto app = em(remote::identity::Comercial);
    EXPECT_TRUE(app.call("GravarSenhaClienteAcesso", {QStringLiteral("000001"), QStringLiteral("segredo")}).toBool());
    // No login row has this code: the answer is false and nothing is thrown.
    EXPECT_FALSE(app.call("GravarSenhaClienteAcesso", {QStringLiteral("000009"), QStringLiteral("x")}).toBool());
    // Read without a condition, which works because the table holds the single row inserted above.
    const QString guardada = scalar("SELECT Senha FROM CLIENTEACESSOLOGIN").toString();
    EXPECT_FALSE(guardada.contains("SEGREDO", Qt::CaseInsensitive));
    // Saved in lower case and verified in upper case, so the case typed by the user does not
    // matter. The name given to the check is the login, METPAU, and not the row's code; a change
    // to either side must keep them in step.
    EXPECT_TRUE(db::verifyPassword(guardada, "METPAU", "SEGREDO"));

    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_ClienteLogin");
    r.params = {data::Param{QStringLiteral("Login"), QStringLiteral("%")}};
    const data::DataPacket p = f.broker(remote::identity::Comercial).open(r).packet;
    // Makes sure that the login really was served, so the missing password column below is not
    // just the result of an empty answer.
    ASSERT_EQ(p.rows.size(), 1);
    for (const auto &fd : p.fields)
        EXPECT_NE(fd.name.toUpper(), "SENHA");
    // nor through the client's own SQL
    data::OpenRequest geral;
    geral.provider = QStringLiteral("DataSetProvider_Geral");
    geral.commandText = QStringLiteral("Select Senha from CLIENTEACESSOLOGIN");
    EXPECT_THROW(f.broker(remote::identity::Comercial).open(geral), data::RemoteError);
}

TEST_F(ServidorClientes, groupOrderWritesOnlyWhatChangedAndStaysInTheOwnBranch)
{
    // The fourth group is in branch 02 and has the same order number as NORTE, which makes it the
    // intruder in the mixed list further down.
    exec("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('0000000001','01','0000000001','NORTE'), "
         "('0000000002','01','0000000002','SUL'), ('0000000003','01','0000000003','LESTE'), ('0000000004','02','0000000001','CENTRO')");
    auto app = em(remote::identity::OperacionalCadastro);
    // The list holds keys in their new order, separated by line breaks. It equals the stored order
    // here, so no row is written and the count is 0.
    EXPECT_EQ(app.call("GravarOrdemDosGrupos", {QStringLiteral("01"), QStringLiteral("0000000001\n0000000002\n0000000003")}).toInt(), 0);
    // Moving LESTE to the front shifts all three positions, so all three rows are written.
    EXPECT_EQ(app.call("GravarOrdemDosGrupos", {QStringLiteral("01"), QStringLiteral("0000000003\n0000000001\n0000000002")}).toInt(), 3);
    EXPECT_EQ(scalar("SELECT NomeDoGrupo FROM Grupo WHERE Filial='01' AND OrdemDoGrupo='0000000001'").toString(), "LESTE");
    // a key of another branch undoes the whole order
    EXPECT_THROW(app.call("GravarOrdemDosGrupos", {QStringLiteral("01"), QStringLiteral("0000000001\n0000000004")}), data::RemoteError);
    // NORTE stood first in the refused list. Had its row been kept, it would hold position 1 now;
    // LESTE still there shows the rollback.
    EXPECT_EQ(scalar("SELECT NomeDoGrupo FROM Grupo WHERE Filial='01' AND OrdemDoGrupo='0000000001'").toString(), "LESTE");

    // This fixture brings its own server and connection, so the group of branch 02 is inserted
    // again for it.
    test::ServerFixture joao(comoUsuario("JOAO", "1", "01"));
    auto c = joao.connection();
    c->exec("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('0000000004','02','0000000001','CENTRO')");
    auto japp = joao.socket(remote::identity::OperacionalCadastro).appServer();
    // The list is valid for branch 02 itself; what is refused is a level 1 user of branch 01
    // writing there.
    EXPECT_THROW(japp.call("GravarOrdemDosGrupos", {QStringLiteral("02"), QStringLiteral("0000000004")}), data::RemoteError);
    EXPECT_THROW(japp.call("ExcluirGrupo", {QStringLiteral("0000000004")}), data::RemoteError);
    EXPECT_FALSE(c->scalar("SELECT ChaveDoGrupo FROM Grupo WHERE ChaveDoGrupo='0000000004'").isNull());
    // The default user may delete, so the refusal above depends on the user's rights and not on
    // the method.
    EXPECT_TRUE(app.call("ExcluirGrupo", {QStringLiteral("0000000002")}).toBool());
    EXPECT_TRUE(scalar("SELECT ChaveDoGrupo FROM Grupo WHERE ChaveDoGrupo='0000000002'").isNull());
}

TEST_F(ServidorClientes, importedClientComesWholeOrNotAtAll)
{
    // The clock is fixed because this import takes the registration date from the server, checked
    // below as 2026-03-02.
    f.setClock(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    auto app = em(remote::identity::Comercial);
    // Cnpj, Inscricao, Nome, Endereco, Bairro, Cidade, Uf, Cep, Telefone, Contato
    remote::Args k{QStringLiteral("11.444.777/0001-61"), QString(), QStringLiteral("CASA DAS FERRAGENS LTDA"), QStringLiteral("RUA A 10"),
                   QStringLiteral("CENTRO"), QStringLiteral("CIDADE QUE NAO HA"), QStringLiteral("XX"), QStringLiteral("01001000"),
                   QString(), QString()};
    app.call("ImportarCliente", k);
    // Substitutions to expect: the unregistered city and state become SAO PAULO and SP, the empty
    // registration becomes ISENTO, and the short name is the first ten characters of the full one,
    // "CASA DAS F".
    EXPECT_EQ(scalar("SELECT Cidade || '/' || Uf || '/' || Inscricao || '/' || Fantasia || '/' || CobCidade FROM CLIENTE "
                     "WHERE Cnpj='11.444.777/0001-61'").toString(),
              "SAO PAULO/SP/ISENTO/CASA DAS F/SAO PAULO");
    EXPECT_EQ(scalar("SELECT Cidade FROM ClienteColeta WHERE Cnpj='11.444.777/0001-61'").toString(), "SAO PAULO");
    // Telephone and contact were both empty, so no contact row is created.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTECONTATO WHERE Cnpj='11.444.777/0001-61'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT substr(Cadastro, 1, 10) FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").toString(), "2026-03-02");

    // a pickup row already there refuses the second row: the client row goes back too
    exec("INSERT INTO ClienteColeta (Cnpj) VALUES ('22.333.444/0001-81')");
    k[0] = remote::Arg(QStringLiteral("22.333.444/0001-81"));
    // With a telephone given, a contact row is now due as well, which lets the last check show
    // that it is undone or never written.
    k[8] = remote::Arg(QStringLiteral("(11)3333-4444"));
    EXPECT_THROW(app.call("ImportarCliente", k), data::RemoteError);
    // A null result means that no such row exists, since the key itself is selected.
    EXPECT_TRUE(scalar("SELECT Cnpj FROM CLIENTE WHERE Cnpj='22.333.444/0001-81'").isNull());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTECONTATO WHERE Cnpj='22.333.444/0001-81'").toInt(), 0);
}

TEST_F(ServidorClientes, basicRegisterProviderBringsContactsAndPickupAddressNested)
{
    data::OpenRequest r;
    // The client used here is not inserted by the test; it has to come with the fixture's data.
    r.provider = QStringLiteral("DataSetProvider_ClienteCol");
    r.commandText = QStringLiteral("Select Filial, Cnpj, Inscricao, Fantasia, RazaoSocial from CLIENTE where Cnpj=:Cnpj");
    r.params = {data::Param{QStringLiteral("Cnpj"), QStringLiteral("61.234.567/0001-17")}};
    const data::DataPacket p = f.broker(remote::identity::Coleta).open(r).packet;
    ASSERT_EQ(p.rows.size(), 1);
    QStringList nomes;
    for (const auto &fd : p.fields)
        nomes << fd.name;
    // Nested datasets arrive as extra fields of the client row, named after the server's datasets.
    // Only their presence is checked, not their contents.
    EXPECT_TRUE(nomes.contains("SQLDataSet_ClienteColContato"));
    EXPECT_TRUE(nomes.contains("SQLDataSet_ClienteColEndereco"));
}

TEST_F(ServidorClientes, specialClientSectorIsWrittenOnlyForAClient)
{
    auto app = em(remote::identity::Operacional);
    EXPECT_TRUE(app.call("GravarSetorDoCliente", {QStringLiteral("61.234.567/0001-17"), QStringLiteral("CLI"), QStringLiteral("000010"),
                                                   QStringLiteral("000001")})
                    .toBool());
    // Type, sector and city codes are read as one text: CLI, 000010, 000001.
    EXPECT_EQ(scalar("SELECT TipoDeSetor || CodigoDoSetor || CodigoDaCidade FROM CLIENTE WHERE Cnpj='61.234.567/0001-17'").toString(),
              "CLI000010000001");
    // No client has this key, so there is no row to write and the answer is false.
    EXPECT_FALSE(app.call("GravarSetorDoCliente", {QStringLiteral("99.999.999/0001-99"), QStringLiteral("CLI"), QStringLiteral("1"),
                                                    QStringLiteral("1")})
                     .toBool());
}

TEST_F(ServidorClientes, formerVersionClientKeepsItsColumnsAndGetsClassification353WithoutCfop)
{
    auto app = em(remote::identity::Comercial);
    // Arguments are matched by position: 18 texts at 0 to 17, then the payment term at 18, the
    // CFOP at 19 and the registration date at 20. The replacements further down rely on these
    // indexes.
    remote::Args v;
    for (const char *x : {"11.444.777/0001-61", "ISENTO", "FERRAGENS", "FERRAGENS LTDA", "RUA", "DAS PALMEIRAS", "12", "CENTRO",
                          "SANTOS", "SP", "11010140", "AV", "ANA COSTA", "300", "GONZAGA", "SANTOS", "SP", "11060000"})
        v << remote::Arg(x);
    v << remote::Arg(28) << remote::Arg(QString()) << remote::Arg(QDate(2009, 7, 15));
    app.call("ImportarClienteAntigo", v);
    // The empty CFOP gives classification 353. The date is the one passed in, unlike in
    // ImportarCliente, which uses the server's clock.
    EXPECT_EQ(scalar("SELECT ClassificacaoFiscal || '/' || Prazo || '/' || CobEndereco || '/' || substr(Cadastro, 1, 10) FROM CLIENTE "
                     "WHERE Cnpj='11.444.777/0001-61'").toString(),
              "353/28/ANA COSTA/2009-07-15");
    v[19] = remote::Arg("5102");
    v[0] = remote::Arg("22.333.444/0001-81");
    app.call("ImportarClienteAntigo", v);
    EXPECT_EQ(scalar("SELECT ClassificacaoFiscal FROM CLIENTE WHERE Cnpj='22.333.444/0001-81'").toString(), "5102");
    // the same key again is refused, and the row stays as it was
    v[2] = remote::Arg("OUTRA");
    // Position 2 was changed first, so an overwrite would show up as OUTRA in the next check.
    EXPECT_THROW(app.call("ImportarClienteAntigo", v), data::RemoteError);
    EXPECT_EQ(scalar("SELECT Fantasia FROM CLIENTE WHERE Cnpj='22.333.444/0001-81'").toString(), "FERRAGENS");
}

TEST_F(ServidorClientes, sectorKeysAndCodesOfTwoWorkstationsNeverMeet)
{
    // Two brokers play the two workstations, each with a dataset of its own.
    auto &a = f.broker(remote::identity::Operacional);
    auto &b = f.broker(remote::identity::Operacional);
    data::ClientDataSet da, dbb;
    // The tuples are copied but hold pointers, so the loop still works on da and dbb themselves.
    for (auto [ds, broker, nome] : {std::tuple{&da, &a, "ZONA A"}, std::tuple{&dbb, &b, "ZONA B"}}) {
        ds->setRemoteServer(broker);
        ds->setProviderName(QStringLiteral("DataSetProvider_SetorCliente_Novo"));
        ds->setParam(QStringLiteral("ChaveDoSetor"), QStringLiteral("."));
        ds->open();
        // Both columns are left empty by the client and filled by the server when the update is
        // applied.
        for (const char *c : {"ChaveDoSetor", "CodigoDoSetor"})
            ds->fieldByName(QString::fromLatin1(c))->setRequired(false);
        ds->append();
        ds->fieldByName("TipoDeSetor")->setValue("CLI");
        ds->fieldByName("Bairro")->setValue(QString::fromLatin1(nome));
        ds->post();
    }
    // both are open before either is stored: the numbers are handed out when the rows arrive
    EXPECT_EQ(da.applyUpdates(0), 0);
    EXPECT_EQ(dbb.applyUpdates(0), 0);
    const data::DataPacket r = db->query("SELECT ChaveDoSetor, CodigoDoSetor FROM SETOR WHERE Bairro IN ('ZONA A', 'ZONA B') ORDER BY Bairro");
    // Stops the test before rows[1] is read if one of the two sectors is missing.
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_NE(r.rows[0].value(0).toString(), r.rows[1].value(0).toString());
    EXPECT_NE(r.rows[0].value(1).toString(), r.rows[1].value(1).toString());
    // Trimmed first, so padding in the column would not count towards the six digits.
    EXPECT_EQ(r.rows[0].value(1).toString().trimmed().size(), 6);
}

namespace {

// What the server takes from a client, whatever it checked: empty when the change was applied.
QString gravado(data::ClientDataSet &ds)
{
    // Folds three outcomes into one text: no errors gives an empty string, a count of failed rows
    // gives a fixed phrase, and an exception gives the server's own message. Callers can thus
    // compare exact wording or just test for empty.
    try {
        return ds.applyUpdates(0) == 0 ? QString() : QStringLiteral("recusado pelo servidor");
    } catch (const data::RemoteError &e) {
        return e.message();
    }
}

} // namespace

TEST(ServidorClientesDireitos, sellerLinksAreChangedOnlyByAdministratorsOrLevelNineWhateverTheClientChecked)
{
    struct Caso {
        const char *login, *nivel;
        bool grava;
    };
    // Login and level are varied separately: level 3 is not enough, CHEFE passes by level 9 alone,
    // and ADMINISTRADOR passes by name at level 1.
    const Caso casos[] = {{"JOAO", "1", false}, {"JOAO", "3", false}, {"CHEFE", "9", true}, {"ADMINISTRADOR", "1", true}};
    for (const Caso &k : casos) {
        const std::string onde = std::string(k.login) + " nivel " + k.nivel;
        // A new fixture for each case keeps a commission changed by one user from reaching the
        // next.
        test::ServerFixture f(comoUsuario(k.login, k.nivel, "01"));
        auto db = f.connection();
        // Seeded directly in the database, past the rights under test, so the link exists for
        // users who could not create it.
        db->exec("INSERT INTO CLIENTE (Cnpj, Filial, RazaoSocial) VALUES ('61.222.333/0001-44', '01', 'ACME')");
        db->exec("INSERT INTO VENDEDOR (Vendedor, Filial, Nome) VALUES ('701', '01', 'PAULO')");
        db->exec("INSERT INTO ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) VALUES ('01', '61.222.333/0001-44', '701', 2)");
        auto &broker = f.broker(remote::identity::Comercial);
        data::ClientDataSet links;
        links.setRemoteServer(&broker);
        links.setProviderName(QStringLiteral("DataSetProvider_CliVenCadastro"));
        links.setParam(QStringLiteral("Cnpj"), QStringLiteral("61.222.333/0001-44"));
        links.open();
        ASSERT_EQ(links.recordCount(), 1) << onde;
        links.edit();
        links.fieldByName(QStringLiteral("Comissao"))->setValue(5.0);
        links.post();
        EXPECT_EQ(gravado(links), k.grava ? QString() : QStringLiteral("O usuário atual não tem autorização para alterar esta tela."))
            << onde;
        // The stored value is checked besides the message: 5 when accepted, still 2 when refused.
        EXPECT_EQ(db->scalar("SELECT Comissao FROM ClienteVendedor WHERE Vendedor='701'").toDouble(), k.grava ? 5.0 : 2.0) << onde;

        // nor through client SQL, for anyone
        data::ClientDataSet geral;
        geral.setRemoteServer(&broker);
        geral.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        geral.setCommandText(QStringLiteral("Select * from ClienteVendedor where Vendedor='701'"));
        geral.open();
        geral.remove();
        // Even those allowed above are refused on this route. The wording is left open; only the
        // presence of a refusal counts.
        EXPECT_FALSE(gravado(geral).isEmpty()) << onde;
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM ClienteVendedor WHERE Vendedor='701'").toInt(), 1) << onde;
    }
}

// A new client takes the session's branch unless the user may choose it; a client's branch is
// changed only by those who may, and emptied ("Filial Branco") only by MASTER, ADMINISTRADOR or
// on a client of the session's branch. Every user here works at branch 01.
TEST(ServidorClientesDireitos, clientBranchIsWrittenAsTheUsersRightsAllowWhateverTheClientChecked)
{
    // The action is a small text split at blanks: "insere 02" has its branch in word 1, "muda 02
    // para 01" has the old branch in word 1 and the new one in word 3.
    struct Caso {
        const char *login, *nivel, *acao;
        bool grava;
    };
    // Emptying is judged apart from moving: CHEFE at level 3 may move a client from 02 to 01, yet
    // at level 9 may not blank a client of 02, while JOAO may blank one of his own branch 01 and
    // may give a branch to a client without one.
    const Caso casos[] = {
        {"JOAO", "1", "insere 02", false},         {"JOAO", "1", "insere 01", true},          {"CHEFE", "9", "insere 02", true},
        {"JOAO", "1", "muda 02 para 01", false},   {"CHEFE", "3", "muda 02 para 01", true},   {"JOAO", "1", "muda 02 para branco", false},
        {"CHEFE", "9", "muda 02 para branco", false}, {"ADMINISTRADOR", "1", "muda 02 para branco", true},
        {"JOAO", "1", "muda 01 para branco", true}, {"JOAO", "1", "muda branco para 02", true},
    };
    const QString chave = QStringLiteral("61.222.333/0001-44");
    for (const Caso &k : casos) {
        const std::string onde = std::string(k.login) + " nivel " + k.nivel + ": " + k.acao;
        test::ServerFixture f(comoUsuario(k.login, k.nivel, "01"));
        auto db = f.connection();
        const QStringList acao = QString::fromLatin1(k.acao).split(u' ');
        // Translates the word "branco" into an empty branch; other words are taken as they are.
        const auto filial = [](const QString &t) { return t == u"branco" ? QString() : t; };
        data::ClientDataSet cli;
        cli.setRemoteServer(&f.broker(remote::identity::Comercial));
        cli.setProviderName(QStringLiteral("DataSetProvider_ClienteCadastro"));
        cli.setCommandText(QStringLiteral("Select * from CLIENTE where Cnpj=:Cnpj"));
        cli.setParam(QStringLiteral("Cnpj"), chave);
        QString antes;
        // For an insert the query finds no client, and the dataset is opened just to get its
        // fields; a change needs the row in the table before open.
        if (acao[0] == u"insere") {
            cli.open();
            cli.append();
            cli.fieldByName(QStringLiteral("Cnpj"))->setValue(chave);
            cli.fieldByName(QStringLiteral("Filial"))->setValue(acao[1]);
        } else {
            antes = filial(acao[1]);
            // A blank branch is seeded as SQL NULL, not as an empty string.
            db->exec("INSERT INTO CLIENTE (Cnpj, Filial, RazaoSocial) VALUES ('" + chave + "', " + (antes.isEmpty() ? QStringLiteral("NULL") : u'\'' + antes + u'\'')
                     + ", 'ACME')");
            cli.open();
            ASSERT_EQ(cli.recordCount(), 1) << onde;
            cli.edit();
            cli.fieldByName(QStringLiteral("Filial"))->setValue(filial(acao[3]));
        }
        cli.post();
        const QString recusa = gravado(cli);
        EXPECT_EQ(recusa, k.grava ? QString() : QStringLiteral("O usuário atual não pode mudar a filial deste cliente")) << onde;
        // COALESCE separates two cases: a null result means that there is no row, while an
        // existing client without a branch yields an empty string.
        const QVariant guardada = db->scalar("SELECT COALESCE(Filial, '') FROM CLIENTE WHERE Cnpj='" + chave + "'");
        // An accepted case expects the requested branch and a refused change expects the old one:
        // JOAO's "muda 02 para 01" must leave 02. A refused insert must leave no row at all, so
        // the branch is not silently corrected to 01.
        const QString esperada = acao[0] == u"insere" ? (k.grava ? acao[1] : QString()) : k.grava ? filial(acao[3]) : antes;
        if (acao[0] == u"insere" && !k.grava)
            EXPECT_TRUE(guardada.isNull()) << onde;
        else
            EXPECT_EQ(guardada.toString().trimmed(), esperada) << onde;
    }
}

// Below level "3" a user keeps the own branch's routing groups and deletes none, through the
// register's provider as through its methods.
TEST(ServidorClientesDireitos, routingGroupsBelowLevelThreeStayInTheOwnBranchAndAreNotDeleted)
{
    struct Caso {
        const char *nivel, *acao;
        const char *recusa;   // nullptr: applied
    };
    // Levels 2 and 3 mark the border: both may insert at 01, as far as their level goes, but only
    // level 3 is expected to insert at 02 or delete.
    const Caso casos[] = {
        {"2", "insere 01", nullptr},
        {"2", "insere 02", "Somente a filial do usuário"},
        {"1", "exclui", "Somente Usuário com direitos de Administrador está autorizado a deletar Setores"},
        {"3", "insere 02", nullptr},
        {"3", "exclui", nullptr},
    };
    for (const Caso &k : casos) {
        const std::string onde = std::string("nivel ") + k.nivel + ": " + k.acao;
        test::ServerFixture f(comoUsuario("JOAO", k.nivel, "01"));
        auto db = f.connection();
        // Must come before the insert: the final count covers the whole table and expects NORTE to
        // be the only group at the start.
        test::semSetoresDaDemo(*db);
        db->exec("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('0000000901','01','0000000001','NORTE')");
        data::ClientDataSet g;
        g.setRemoteServer(&f.broker(remote::identity::OperacionalCadastro));
        g.setProviderName(QStringLiteral("DataSetProvider_Grupo_Novo"));
        g.setCommandText(QStringLiteral("Select * from GRUPO where ChaveDoGrupo='0000000901'"));
        g.open();
        ASSERT_EQ(g.recordCount(), 1) << onde;
        const QString acao = QString::fromLatin1(k.acao);
        if (acao == u"exclui") {
            g.remove();
        } else {
            // The key is numbered by the server, so the row is posted without it.
            g.fieldByName(QStringLiteral("ChaveDoGrupo"))->setRequired(false);
            g.append();
            // The last two characters of the action are the branch, "insere 02" giving 02.
            g.fieldByName(QStringLiteral("Filial"))->setValue(acao.right(2));
            g.fieldByName(QStringLiteral("NomeDoGrupo"))->setValue(QStringLiteral("SUL"));
        }
        g.post();
        // The expected texts contain accented letters and are read as UTF-8, unlike the plain
        // action words.
        EXPECT_EQ(gravado(g), k.recusa ? QString::fromUtf8(k.recusa) : QString()) << onde;
        // Starting from one group: a delete leaves 0 if applied and 1 if refused, an insert leaves
        // 2 or 1.
        const int esperados = acao == u"exclui" ? (k.recusa ? 1 : 0) : (k.recusa ? 1 : 2);
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM Grupo").toInt(), esperados) << onde;
    }
}

// Sectors are deleted by level "9" and MASTER only; a level "3" user of the sector register is refused.
TEST(ServidorClientesDireitos, sectorsAreDeletedOnlyByLevelNineOrMaster)
{
    struct Caso {
        const char *login, *nivel;
        bool exclui;
    };
    // The same login is refused at level 3 and accepted at level 9, and MASTER is accepted at
    // level 1, so either the level or the name is enough.
    for (const Caso &k : {Caso{"JOAO", "3", false}, Caso{"JOAO", "9", true}, Caso{"MASTER", "1", true}}) {
        const std::string onde = std::string(k.login) + " nivel " + k.nivel;
        test::ServerFixture f(comoUsuario(k.login, k.nivel, "01"));
        auto db = f.connection();
        db->exec("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDoSetor, Bairro) VALUES ('0000000901', 'CLI', '900001', 'ACME')");
        // Stays empty when the call does not throw, which is what the accepted cases expect.
        QString recusa;
        try {
            f.socket(remote::identity::Operacional).appServer().call(QStringLiteral("ExcluirSetor"), {QStringLiteral("0000000901")});
        } catch (const data::RemoteError &e) {
            recusa = e.message();
        }
        EXPECT_EQ(recusa, k.exclui ? QString() : QStringLiteral("Somente Usuário com direitos de Administrador está autorizado a deletar Setores")) << onde;
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM SETOR WHERE ChaveDoSetor='0000000901'").toInt(), k.exclui ? 0 : 1) << onde;
    }
}

// A party registered on the spot goes in only for users of the screens that offer it.
TEST(ServidorClientesDireitos, aClientIsRegisteredOnTheSpotOnlyByUsersOfTheScreensThatOfferIt)
{
    test::ServerFixture f(comoUsuario("JOAO", "1", "01"));
    auto db = f.connection();
    // Registers one client through the pickup provider and returns whether it was stored; a
    // reported error and an exception both count as false.
    auto grava = [&](const char *cnpj) {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f.broker(remote::identity::Coleta));
        ds.setProviderName(QStringLiteral("DataSetProvider_ClienteCol"));
        ds.setCommandText(QStringLiteral("Select Filial, Cnpj, Fantasia, RazaoSocial from CLIENTE where Cnpj=:Cnpj"));
        ds.setParam(QStringLiteral("Cnpj"), QLatin1String(cnpj));
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("Filial"))->setAsString(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Cnpj"))->setAsString(QLatin1String(cnpj));
        ds.fieldByName(QStringLiteral("RazaoSocial"))->setAsString(QStringLiteral("NOVO NA HORA LTDA"));
        ds.post();
        try {
            return ds.applyUpdates(0) == 0;
        } catch (const data::RemoteError &) {
            return false;
        }
    };
    // Asks the database directly, so a false answer from grava is confirmed by the absence of the
    // row.
    auto existe = [&](const char *cnpj) {
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj=:C"), {data::Param{QStringLiteral("C"), QLatin1String(cnpj)}})
                   .toInt() == 1;
    };
    // the demo's JOAO holds the client register; without it he holds none of those screens
    db->exec(QStringLiteral("DELETE FROM PerfisAcessos WHERE Form='Form_ClienteCadastro'"));
    EXPECT_FALSE(grava("11.444.777/0001-61"));
    EXPECT_FALSE(existe("11.444.777/0001-61"));

    // The grant is copied from the Menu row of that screen. If Menu had no such row, nothing would
    // be inserted and the next expectation would fail.
    db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                            "WHERE M.Form='Form_ColetaCadastro'"));
    // The same key that was refused now goes in, so the screen right is the only thing that
    // changed between the two attempts.
    EXPECT_TRUE(grava("11.444.777/0001-61"));
    EXPECT_TRUE(existe("11.444.777/0001-61"));
}

// The code the accounting files name a client by is the server's: the register's delta may
// change the client's other columns, never type or change its code.
TEST(ServidorClientesDireitos, theRegisterNeitherTypesNorChangesAClientCode)
{
    test::ServerFixture f;
    auto db = f.connection();
    const QString chave = QStringLiteral("61.222.444/0001-44");
    db->exec("INSERT INTO CLIENTE (Cnpj, Filial, RazaoSocial, CodigoDoCliente) VALUES ('" + chave + "', '01', 'ACME', '000000000007')");
    // The first case shows that the provider does accept edits to this client; the other two try
    // to replace the code and to empty it.
    const struct {
        const char *campo, *valor;
        bool grava;
    } casos[] = {{"RazaoSocial", "ACME LTDA", true}, {"CodigoDoCliente", "000000000001", false}, {"CodigoDoCliente", "", false}};
    for (const auto &k : casos) {
        // A new dataset for each case, so a refused change does not stay pending and travel with
        // the next one.
        data::ClientDataSet cli;
        cli.setRemoteServer(&f.broker(remote::identity::Comercial));
        cli.setProviderName(QStringLiteral("DataSetProvider_ClienteCadastro"));
        cli.setCommandText(QStringLiteral("Select * from CLIENTE where Cnpj=:Cnpj"));
        cli.setParam(QStringLiteral("Cnpj"), chave);
        cli.open();
        cli.edit();
        cli.fieldByName(QLatin1String(k.campo))->setValue(QString::fromLatin1(k.valor));
        cli.post();
        EXPECT_EQ(gravado(cli).isEmpty(), k.grava) << k.campo << " " << k.valor;
        // Checked after each case, including the accepted one: changing the name must not disturb
        // the code.
        EXPECT_EQ(db->scalar("SELECT CodigoDoCliente FROM CLIENTE WHERE Cnpj='" + chave + "'").toString().trimmed(),
                  QStringLiteral("000000000007"));
    }
    // a new client arrives without a code
    data::ClientDataSet novo;
    novo.setRemoteServer(&f.broker(remote::identity::Comercial));
    novo.setProviderName(QStringLiteral("DataSetProvider_ClienteCadastro"));
    novo.setCommandText(QStringLiteral("Select * from CLIENTE where Cnpj=:Cnpj"));
    novo.setParam(QStringLiteral("Cnpj"), QStringLiteral("61.222.555/0001-55"));
    novo.open();
    novo.append();
    novo.fieldByName(QStringLiteral("Cnpj"))->setValue(QStringLiteral("61.222.555/0001-55"));
    novo.fieldByName(QStringLiteral("CodigoDoCliente"))->setValue(QStringLiteral("000000000009"));
    novo.post();
    // A code typed into a new row gets the update refused, instead of being dropped while the rest
    // is stored.
    EXPECT_FALSE(gravado(novo).isEmpty());
}
