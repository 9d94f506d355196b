/*
 * Exercises the register server's remote methods and dataset providers from the client side and
 * reads the outcome back with plain SQL. Tests seed rows through the fixture's own connection, act
 * through a remote session or a ClientDataSet, and then compare the stored values, so both routes
 * have to reach the same database. Steps inside a test build on each other: row counts carry over,
 * a trigger stays in place once created, and a stored hash is kept for a later comparison.
 */
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "appserver/db/Schema.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "registers/server/ServidorCadastros.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using data::Param;

namespace {

// Googletest builds a new object for each test, so each works with its own ServerFixture, and
// SetUp runs before the test body.
class ServidorCadastros : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handle has to be taken first, because the deletes below and both helpers go through
        // it.
        db = f.connection();
        // the sellers and their links are the tests' own, not the demo's
        for (const char *tabela : {"ClienteVendedor", "VENDEDOR"})
            db->exec(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    }
    void exec(const QString &sql) { db->exec(sql); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Asks the fixture for a socket on each call, so tests must not count on state kept in one
    // session between two calls.
    remote::AppServer comercial() { return f.socket(remote::identity::Comercial).appServer(); }

    // Declared before db, so it is destroyed after it: the handle is released while the fixture
    // still exists.
    test::ServerFixture f;
    db::ConnectionHandle db;
};

} // namespace

TEST_F(ServidorCadastros, lancarVendedoresReplacesOnlyTheLinksItMakesInOneTransaction)
{
    // City and state both matter to the expected result: TERESINA/PI earns 30, PARNAIBA/PI earns
    // 35, and TERESINA/SP earns no link although the city name is the same.
    exec("INSERT INTO CLIENTE (Cnpj, Cidade, Uf) VALUES ('11.111.111/0001-11', 'TERESINA', 'PI'), "
         "('22.222.222/0001-22', 'PARNAIBA', 'PI'), ('33.333.333/0001-33', 'TERESINA', 'SP')");
    // The first payer has two bills at branch 01 and must still end up with one link; the last
    // bill belongs to branch 02, outside the call's argument.
    exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, SerieDoConhecimento, CnpjResponsavelPeloFrete, Servico, FilialOrigem, FilialDestino, Conhecimento) VALUES ('01','000000000002','UNI','11.111.111/0001-11','01','01','01','000002'), ('01','000000000003','UNI','11.111.111/0001-11','01','01','01','000003'), "
         "('01','000000000004','UNI','22.222.222/0001-22','01','01','01','000004'), ('01','000000000005','UNI','33.333.333/0001-33','01','01','01','000005'), ('02','000000000006','UNI','22.222.222/0001-22','01','02','02','000006')");
    // links of other branches, other sellers and the old link of one payer
    exec("INSERT INTO ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) VALUES ('02','99.999.999/0001-99','004',5), ('01','11.111.111/0001-11','002',3), "
         "('01','11.111.111/0001-11','001',99)");

    EXPECT_THROW(comercial().call("LancarVendedores", {QStringLiteral("01")}), data::RemoteError);   // another installation
    // The refusal came before any link was touched: the three seeded rows are still there.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ClienteVendedor").toInt(), 3);
    exec("UPDATE EMPRESA SET NomeFantasia='TAVRIX'");
    // Two links for four bills of the branch: one for each PI payer, none for the SP one.
    EXPECT_EQ(comercial().call("LancarVendedores", {QStringLiteral("01")}).toInt(), 2);
    // Three links before, minus the replaced 001 link of the first payer, plus two new ones, gives
    // 4.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ClienteVendedor").toInt(), 4);
    // The seeded value was 99, so 30 shows that the old link was replaced and not kept beside the
    // new one.
    EXPECT_EQ(scalar("SELECT Comissao FROM ClienteVendedor WHERE Cnpj='11.111.111/0001-11' AND Vendedor='001'").toDouble(), 30);
    EXPECT_EQ(scalar("SELECT Comissao FROM ClienteVendedor WHERE Cnpj='22.222.222/0001-22' AND Vendedor='001'").toDouble(), 35);
    EXPECT_EQ(scalar("SELECT Comissao FROM ClienteVendedor WHERE Vendedor='004'").toDouble(), 5);
    EXPECT_EQ(scalar("SELECT Comissao FROM ClienteVendedor WHERE Vendedor='002'").toDouble(), 3);

    // a failure halfway leaves every link as it was
    exec("CREATE TRIGGER falha BEFORE INSERT ON ClienteVendedor WHEN NEW.Cnpj = '22.222.222/0001-22' "
         "BEGIN SELECT RAISE(ABORT, 'falhou'); END");
    // RAISE(ABORT) undoes just the failing statement in SQLite. Whatever the call had already
    // deleted or inserted comes back only if the server rolls back its own transaction.
    EXPECT_THROW(comercial().call("LancarVendedores", {QStringLiteral("01")}), data::RemoteError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ClienteVendedor").toInt(), 4);

    // No bill was seeded for branch 77, so the trigger, which waits for one particular payer, does
    // not explain this refusal: the branch itself is turned down.
    EXPECT_THROW(comercial().call("LancarVendedores", {QStringLiteral("77")}), data::RemoteError);
}

TEST_F(ServidorCadastros, inconsistentClientsAreRecordedClearedAndInactivated)
{
    // The time is passed in as an argument, so the stored Cadastro can be compared exactly without
    // setting the server's clock.
    const QDateTime quando(QDate(2025, 3, 4), QTime(10, 0));
    // Only the key varies, which makes the second call below an exact repeat of the first.
    auto inclui = [&](const char *cnpj) {
        return comercial().call("IncluirCnpjInscricaoErrado", {QStringLiteral("01"), QString::fromLatin1(cnpj), QStringLiteral("123"),
                                                                QStringLiteral("FULANO"), QStringLiteral("SP"), quando, QStringLiteral("SIM"),
                                                                QStringLiteral("SIM"), QStringLiteral("NAO")});
    };
    EXPECT_TRUE(inclui("11.111.111/0001-00").toBool());
    // In SQL a null in any part makes the whole concatenation null, so this one string proves that
    // all three columns were filled.
    EXPECT_EQ(scalar("SELECT CnpjErrado || InscricaoErrada || Filial FROM CNPJINSCRICAOERRADO").toString(), "SIMNAO01");
    EXPECT_EQ(scalar("SELECT Cadastro FROM CNPJINSCRICAOERRADO").toDateTime(), quando);
    EXPECT_THROW(inclui("11.111.111/0001-00"), data::RemoteError);   // the same client twice
    comercial().call("LimparCnpjInscricaoErrado");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CNPJINSCRICAOERRADO").toInt(), 0);

    // wrong CNPJ, right CNPJ with a wrong registration, CPF typed into the CNPJ mask, empty
    exec("INSERT INTO CLIENTE (Cnpj, Inscricao, Uf, Ativo) VALUES ('11.222.333/0001-99', '', 'SP', 'SIM'), "
         "('11.222.333/0001-81', '999', 'SP', 'SIM'), ('529.982.247-25', '', 'SP', 'SIM'), ('52.998.224/725 -  ', '', 'SP', 'SIM'), "
         "(' ', '', 'SP', 'SIM')");
    // Inactivated are the key ending in 99, whose check digits should be 81, and the blank one. A
    // wrong registration alone does not count, and both CPF spellings pass because they hold the
    // same digits, 52998224725.
    EXPECT_EQ(comercial().call("InativarClientesCnpjErrado").toInt(), 2);
    // The list covers the whole table, so no other client may be inactive. A blank sorts before
    // digits, which puts the empty key first.
    EXPECT_EQ(scalar("SELECT group_concat(Cnpj, '|') FROM (SELECT Cnpj FROM CLIENTE WHERE Ativo='NAO' ORDER BY Cnpj)").toString(),
              " |11.222.333/0001-99");
}

TEST_F(ServidorCadastros, ibgeCodesReachCitiesByEitherName)
{
    // The same city name in SP and RJ shows that the state takes part in the match.
    exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('900001','SP','VILA DO TESTE'), ('900002','SP','EMBU DAS ARTES'), "
         "('900003','RJ','VILA DO TESTE')");
    // Builds one fixed-width record of 209 characters, with offsets counted from 0: state at 0,
    // seven-digit code at 133, first name at 141, second name at 179, blanks elsewhere.
    auto linha = [](const char *uf, const char *codigo7, const char *nome, const char *outro) {
        QString l = QString(209, u' ');
        l.replace(0, 2, QString::fromLatin1(uf));
        l.replace(133, 7, QString::fromLatin1(codigo7));
        // As many characters are replaced as are put in, so later columns keep their offsets. The
        // first name has room for 38 characters before the second one starts at 179.
        l.replace(141, int(strlen(nome)), QString::fromLatin1(nome));
        l.replace(179, int(strlen(outro)), QString::fromLatin1(outro));
        return l;
    };
    // The first record matches by its first name, the second reaches EMBU DAS ARTES through its
    // second name, and the third matches nothing and is passed over without an error, hence 2.
    const QString arquivo = linha("SP", "3509502", "VILA DO TESTE", "") + u'\n' + linha("SP", "3515004", "EMBU", "EMBU DAS ARTES") + u'\n'
                            + linha("SP", "3599999", "LUGAR NENHUM", "OUTRO NENHUM") + u'\n';
    EXPECT_EQ(comercial().call("AtualizarCodigosIbge", {arquivo}).toInt(), 2);
    // The seven digits are stored in groups of two, three and two: 3509502 becomes 35.095.02.
    EXPECT_EQ(scalar("SELECT CodigoIBGE FROM CIDADE WHERE CodigoDaCidade='900001'").toString(), "35.095.02");
    EXPECT_EQ(scalar("SELECT CodigoIBGE FROM CIDADE WHERE CodigoDaCidade='900002'").toString(), "35.150.04");
    EXPECT_TRUE(scalar("SELECT CodigoIBGE FROM CIDADE WHERE CodigoDaCidade='900003'").isNull());
}

TEST_F(ServidorCadastros, sellersGetServerCodesAndHashedPasswordsThatNeverTravel)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&f.broker(remote::identity::Comercial));
    ds.setProviderName(QStringLiteral("DataSetProvider_Vendedor"));
    ds.params().append(Param{QStringLiteral("Nome"), QStringLiteral("%")});
    ds.open();
    EXPECT_EQ(ds.findField(QStringLiteral("Senha")), nullptr);
    ds.fieldByName(QStringLiteral("Vendedor"))->setRequired(false);   // the server fills it
    // Both rows wait in the dataset and travel in one applyUpdates, so the server has to number
    // them apart within a single batch. SetUp emptied VENDEDOR, which is why the codes start at
    // 001.
    for (const char *nome : {"ANA", "BETO"}) {
        ds.append();
        ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Nome"))->setValue(QString::fromLatin1(nome));
        ds.post();
    }
    ASSERT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(scalar("SELECT group_concat(Vendedor || Nome, ',') FROM (SELECT * FROM VENDEDOR ORDER BY Vendedor)").toString(), "001ANA,002BETO");

    EXPECT_TRUE(comercial().call("GravarSenhaVendedor", {QStringLiteral("002"), QStringLiteral("segredo")}).toBool());
    // An unknown seller is answered with false, not with an exception.
    EXPECT_FALSE(comercial().call("GravarSenhaVendedor", {QStringLiteral("555"), QStringLiteral("x")}).toBool());
    const QString guardada = scalar("SELECT Senha FROM VENDEDOR WHERE Vendedor='002'").toString();
    EXPECT_FALSE(guardada.contains("segredo"));
    // The seller's code goes into the check together with the password.
    EXPECT_TRUE(db::verifyPassword(guardada, QStringLiteral("002"), QStringLiteral("segredo")));
    // the hash is a credential: client SQL neither reads nor overwrites it
    for (const char *sql : {"Select Senha from VENDEDOR", "Select * from VENDEDOR where Senha is not null"}) {
        data::OpenRequest geral;
        geral.provider = QStringLiteral("DataSetProvider_Geral");
        geral.commandText = QString::fromLatin1(sql);
        // The second statement does not list the column but filters on it, which would still tell
        // the client something about the hash, so it has to be refused too.
        EXPECT_THROW(f.broker(remote::identity::Comercial).open(geral), data::RemoteError) << sql;
    }
    data::OpenRequest todos;
    todos.provider = QStringLiteral("DataSetProvider_Geral");
    todos.commandText = QStringLiteral("Select * from VENDEDOR");
    // Either outcome passes: a refusal, or a packet whose field names, compared in upper case, do
    // not include the hash column.
    try {
        for (const auto &fd : f.broker(remote::identity::Comercial).open(todos).packet.fields)
            EXPECT_NE(fd.name.toUpper(), "SENHA");
    } catch (const data::RemoteError &) {
        // refusing the whole statement keeps the hash in too
    }
    EXPECT_EQ(scalar("SELECT Senha FROM VENDEDOR WHERE Vendedor='002'").toString(), guardada);
}

TEST_F(ServidorCadastros, newCitiesContinueAfterTheRegisteredCodes)
{
    // Read before the insert, since afterwards the new city itself would be the highest.
    const QString maior = scalar("SELECT MAX(CodigoDaCidade) FROM CIDADE").toString();
    data::ClientDataSet ds;
    ds.setRemoteServer(&f.broker(remote::identity::Comercial));
    ds.setProviderName(QStringLiteral("DataSetProvider_Cidade"));
    ds.setCommandText(QStringLiteral("Select * From CIDADE where CodigoDaCidade is Null"));
    ds.open();
    // The row is posted with this column empty, because the number is given by the server when the
    // update arrives.
    ds.fieldByName(QStringLiteral("CodigoDaCidade"))->setRequired(false);
    ds.append();
    ds.fieldByName(QStringLiteral("Uf"))->setValue(QStringLiteral("SP"));
    ds.fieldByName(QStringLiteral("Cidade"))->setValue(QStringLiteral("NOVA"));
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // toInt drops the leading zeros and the padding to six digits restores them: a highest code of
    // 000041 would make the new one 000042.
    EXPECT_EQ(scalar("SELECT CodigoDaCidade FROM CIDADE WHERE Cidade='NOVA'").toString(),
              QStringLiteral("%1").arg(maior.toInt() + 1, 6, 10, QLatin1Char('0')));
}

TEST_F(ServidorCadastros, masterHelpLinksMissingPayersAndSkipsRefusedOnes)
{
    exec("DELETE FROM CONHECIMENTO");   // the demo's own bills stay out of the way
    // The first client belongs to branch 02 while its bill is entered at 01; the link is expected
    // under the client's branch.
    exec("INSERT INTO CLIENTE (Cnpj, Filial) VALUES ('11.111.111/0001-11', '02'), ('22.222.222/0001-22', '01')");
    exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, SerieDoConhecimento, CnpjResponsavelPeloFrete, Servico, FilialOrigem, FilialDestino, Conhecimento) VALUES ('01','000000000007','UNI','11.111.111/0001-11','01','01','01','000007'), ('01','000000000008','UNI','22.222.222/0001-22','01','01','01','000008'), "
         "('01','000000000009','UNI','33.333.333/0001-33','01','01','01','000009'), ('01','000000000010','UNI','','01','01','01','000010'), ('01','000000000011','UNI','22.222.222/0001-22','01','01','01','000011')");
    exec("INSERT INTO ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) VALUES ('01','22.222.222/0001-22','002',9)");
    // a payer without a client row has no branch: its link is refused, the others stay
    EXPECT_EQ(comercial().call("AjudaVendedores").toInt(), 4);
    // Read as branch, seller and commission: the link already there stays 01, 002, 9.0, and the
    // one added is 02, 003, 3.0. The 4 returned above is therefore not the number of new links;
    // four of the five bills name a payer.
    EXPECT_EQ(scalar("SELECT group_concat(Filial || Vendedor || Comissao, ',') FROM (SELECT * FROM ClienteVendedor ORDER BY Filial, Vendedor)").toString(),
              "010029.0,020033.0");
}
