// The freight-table methods through the in-process server: table copy, readjustment and the
// sender e-mail account, each one transaction.
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "freight/server/ContaDeEmail.h"
#include "freight/server/FreteProviders.h"
#include "platform/data/ClientDataSet.h"
#include "freight/server/TabelasDeFrete.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// kDemo is the client table the demo data already holds; kNova does not exist until
// novaTabelaVazia inserts it, and the refusal test counts on that. Both are spliced into SQL
// literals as they stand, so neither may contain a quote.
const QString kDemo = QStringLiteral("61.234.567/0001-17");
const QString kNova = QStringLiteral("99.888.777/0001-66");

// googletest builds a new instance for each TEST_F, so each test starts its own in-process server.
// The absolute row counts below, such as a readjustment log of zero rows, depend on no other
// test's rows being there.
class ServidorTabelas : public ::testing::Test {
protected:
    // The server's clock is fixed because results depend on it: the copy picks the validity
    // current on 2026-06-10, and the readjustment log must carry exactly 09:30 of that day.
    void SetUp() override { f.setClock(QDateTime(QDate(2026, 6, 10), QTime(9, 30))); }
    void exec(const QString &sql) { db->exec(sql); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    int conta(const QString &sql) { return scalar(sql).toInt(); }
    remote::AppServer comercial() { return f.socket(remote::identity::Comercial).appServer(); }
    // Creates the table header and validity 001, starting on the fixed day and without routes.
    // This is the state DuplicarTabela asks of its destination: the validity must exist and must
    // not have routes yet.
    void novaTabelaVazia()
    {
        exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('" + kNova + "', 'TABELA DE CLIENTE')");
        exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) VALUES ('" + kNova + "', '001', '2026-06-10')");
    }
    // Copies into validity 001 of the destination over a connection opened for this call. The
    // source goes by reference, so the const argument is first copied into a local that lives
    // until the call returns; whatever the server writes back to it is dropped.
    QVariant duplica(const QString &origem, const QString &destino = kNova)
    {
        QString o = origem;
        return comercial().call("DuplicarTabela", {remote::Arg::ref(o), destino, QStringLiteral("001")});
    }

    // The order of these two members matters: db is initialised from f, and as the later member it
    // is released before the server goes down.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
};

TEST_F(ServidorTabelas, demoHasACompleteClientTableAndMenuRows)
{
    // These counts are the base for the copy tests, which expect the same 3 routes in the
    // destination. A change to the demo data shows up here first.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota WHERE Tabela='" + kDemo + "'"), 3);
    // every route's scale ends at 28000
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteTarifa WHERE Tabela='" + kDemo + "' AND Ate=28000"), 3);
    EXPECT_EQ(scalar("SELECT Form FROM Menu WHERE Id='0541'").toString(), "Form_ReajusteDeTabelas");
}

// Two workstations adding to one table get different codes, after the stored ones, each in its
// own scope and width.
TEST_F(ServidorTabelas, detailCodesComeFromTheServersNumberingPerScope)
{
    novaTabelaVazia();
    // One stored route, 00007, gives the numbering something to continue from; brackets, divisions
    // and keys have nothing stored and start at 1.
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota) VALUES ('" + kNova + "', '001', '00007')");
    remote::AppServer a = comercial(), b = f.socket(remote::identity::Comercial).appServer();
    // The route is the last part of the scope and is given just for Tarifa, whose codes run per
    // route; for the other fields it stays empty.
    const auto codigo = [&](remote::AppServer &s, const char *campo, const char *rota = "") {
        return s.call("ProximoCodigoDaTabelaDeFrete", {campo, kNova, "001", rota}).toString();
    };
    // Neither client inserts a route between the two calls, yet b gets 00009 and not 00008 again.
    // A code is therefore taken once handed out, not only when a row with it is stored.
    EXPECT_EQ(codigo(a, "Rota"), "00008");
    EXPECT_EQ(codigo(b, "Rota"), "00009");
    EXPECT_EQ(codigo(a, "Tarifa", "00007"), "00001");
    EXPECT_EQ(codigo(b, "Tarifa", "00007"), "00002");
    // Route 00008 has its own bracket sequence, so it starts at 00001 although route 00007 has
    // already reached 00002.
    EXPECT_EQ(codigo(a, "Tarifa", "00008"), "00001");
    // Divisions and relationship keys are three digits wide, where routes and brackets have five.
    EXPECT_EQ(codigo(a, "DivisaoDaTabela"), "001");
    EXPECT_EQ(codigo(b, "Chave"), "001");
    // Validities are not numbered by this method; asking for one is an error and not an empty
    // code.
    EXPECT_THROW(codigo(a, "Vigencia"), data::RemoteError);
}

// The source first gets what the demo data is not relied on to have: a future validity with its
// own route, a division, a discount and a relationship with two items. Each is then looked for, or
// found absent, under the new key.
TEST_F(ServidorTabelas, duplicarCopiesRoutesBracketsDiscountsAndRelationshipsOfTheCurrentValidity)
{
    novaTabelaVazia();
    // a validity that starts after today is not the current one
    exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) VALUES ('" + kDemo + "', '002', '2026-12-01')");
    // Route 00009 exists in the future validity alone, so finding it in the destination would mean
    // that the wrong validity was copied.
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem) VALUES ('" + kDemo + "', '002', '00009', 'UF')");
    exec("INSERT INTO TabelaDeFreteDivisao (Tabela, DivisaoDaTabela, Descricao) VALUES ('" + kDemo + "', '002', 'X')");
    // Route 00002 gets one value that must travel (the note) and one that must not (the division
    // code).
    exec("UPDATE TabelaDeFreteRota SET DivisaoDaTabela='002', ObservacaoRota='LONGA' WHERE Tabela='" + kDemo + "' AND Rota='00002'");
    exec("INSERT INTO TabelaDeFreteRotaDesconto (Tabela, Vigencia, Rota, FretePeso) VALUES ('" + kDemo + "', '001', '00002', 7.5)");
    exec("INSERT INTO TabelaDeFreteRotaRelacionar VALUES ('" + kDemo + "', '001', '001')");
    exec("INSERT INTO TabelaDeFreteRotaRelacionarItem VALUES ('" + kDemo + "', '001', '001', '00001'), ('" + kDemo + "', '001', '001', '00003')");

    EXPECT_TRUE(duplica(kDemo).toBool());
    const QString onde = " WHERE Tabela='" + kNova + "' AND Vigencia='001'";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota" + onde), 3);
    // There is no filter on the table here: the single row is the source's own, which proves that
    // no copy of it was made.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota WHERE Rota='00009'"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteTarifa" + onde), 9);
    EXPECT_DOUBLE_EQ(scalar("SELECT Valor FROM TabelaDeFreteTarifa" + onde + " AND Rota='00003' AND Tarifa='00002'").toDouble(), 0.42 * 1.6);
    EXPECT_EQ(scalar("SELECT ChaveDestino FROM TabelaDeFreteRota" + onde + " AND Rota='00001'").toString(), "SP SANTOS");
    EXPECT_EQ(scalar("SELECT ObservacaoRota FROM TabelaDeFreteRota" + onde + " AND Rota='00002'").toString(), "LONGA");
    // Division rows carry the key of their table, and kNova has none. The copied route comes out
    // with a null division instead of a code that would point to nothing, while its note is kept.
    EXPECT_TRUE(scalar("SELECT DivisaoDaTabela FROM TabelaDeFreteRota" + onde + " AND Rota='00002'").isNull());
    EXPECT_DOUBLE_EQ(scalar("SELECT FretePeso FROM TabelaDeFreteRotaDesconto WHERE Tabela='" + kNova + "'").toDouble(), 7.5);
    // Both items keep relationship key 001, so they still belong to the copied relationship.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionarItem" + onde + " AND Chave='001'"), 2);
    // the source is untouched
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteTarifa WHERE Tabela='" + kDemo + "'"), 9);
}

// The order of the steps matters: the first two calls need kNova to be absent, the trigger needs
// the empty validity in place, and the last refusal needs a copy that has succeeded.
TEST_F(ServidorTabelas, duplicarRefusalsLeaveTheDestinationAsItWas)
{
    // The destination is missing at this point too, and the answer is still false rather than an
    // error: an unknown source counts as nothing to copy, whatever the state of the destination.
    EXPECT_FALSE(duplica(QStringLiteral("00.000.000/0000-00")).toBool()) << "no such source: nothing to copy";
    EXPECT_THROW(duplica(kDemo), data::RemoteError) << "destination validity missing";
    novaTabelaVazia();
    EXPECT_THROW(duplica(kDemo, kDemo), data::RemoteError) << "a table onto itself";

    // a failure after the routes were written undoes them
    exec("CREATE TRIGGER falha BEFORE INSERT ON TabelaDeFreteTarifa WHEN NEW.Tarifa = '00003' AND NEW.Tabela = '" + kNova +
         "' BEGIN SELECT RAISE(ABORT, 'falhou'); END");
    // The trigger stops the copy at a bracket numbered 00003, when routes are already written.
    // Zero routes afterwards shows that the whole copy was rolled back, not just the failing
    // insert.
    EXPECT_THROW(duplica(kDemo), data::RemoteError);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota WHERE Tabela='" + kNova + "'"), 0);
    // With the trigger gone the same copy must succeed, which also shows that the failed attempt
    // left nothing behind that would block it.
    exec("DROP TRIGGER falha");

    EXPECT_TRUE(duplica(kDemo).toBool());
    // Written out as try and catch because the text of the message is checked as well;
    // EXPECT_THROW would only check the type.
    try {
        duplica(kDemo);
        ADD_FAILURE() << "a validity that already has routes takes no copy";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains("já possui rotas")) << e.message().toStdString();
    }
    // Still 3 routes and not 6: the refused second copy added none.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota WHERE Tabela='" + kNova + "'"), 3);
}

// Builds the 23 arguments in the order the method takes them: table, new-validity flag, user name,
// 19 percentages and a date. The flag is passed by reference, so the caller's string must outlive
// the returned list. FULANO is a name the client merely claims; the log must not show it.
remote::Args argumentosDeReajuste(const QString &tabela, const std::array<double, 19> &p, QString &novaVigencia)
{
    remote::Args a{tabela, remote::Arg::ref(novaVigencia), QStringLiteral("FULANO")};
    for (double v : p)
        a.append(v);
    a.append(QDate(2026, 6, 10));
    return a;
}

TEST_F(ServidorTabelas, reajusteRaisesEachColumnByItsOwnPercentageAndLogsTheSessionUser)
{
    novaTabelaVazia();
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota) VALUES ('" + kNova + "', '001', '00001')");
    QStringList colunas, dez;
    // The percentages are matched to columns by position, so colunas[i] and p[i] must mean the
    // same column. The list from the server code supplies the order, and p needs at least as many
    // entries as it has names.
    for (const char *c : freight::server::ColunasDeReajuste) {
        colunas << QString::fromLatin1(c);
        dez << QStringLiteral("10");
    }
    // Each readjusted column starts at 10, so the result shows directly which percentage was
    // applied. PedagioPeso is not in the list and must keep its 100.
    exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, PedagioPeso, " + colunas.join(',') + ") VALUES ('" + kNova +
         "', '001', '00001', '00001', 100, " + dez.join(',') + ")");
    // second bracket: the rounding of each kind of column, and an empty column
    exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, Valor, ValorMinimo, Gris) VALUES ('" + kNova +
         "', '001', '00001', '00002', 0.3333335, 10.71, 0.12345)");

    std::array<double, 19> p{};
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = double(i + 1);   // 1 % for Valor ... 19 % for ValorMinimoDoFrete
    // Replaces the 2 % set by the loop, so that ValorMinimo of the second bracket lands exactly on
    // a half cent: 10.71 * 1.5 = 16.065.
    p[1] = 50;                  // ValorMinimo
    QString nova = QStringLiteral("NAO");
    // The result is the number of brackets changed, here the two inserted above.
    EXPECT_EQ(comercial().call("ReajustarTabelaDeFrete", argumentosDeReajuste(kNova, p, nova)).toInt(), 2);

    // For example, the first column goes from 10 to 10 * 1.01 = 10.1 and ValorMinimo to 10 * 1.5 =
    // 15. A percentage applied to a neighbouring column would give a different number.
    for (int i = 0; i < colunas.size(); ++i)
        EXPECT_NEAR(scalar("SELECT " + colunas[i] + " FROM TabelaDeFreteTarifa WHERE Tabela='" + kNova + "' AND Tarifa='00001'").toDouble(), 10 * (1 + p[size_t(i)] / 100),
                    1e-9)
            << colunas[i].toStdString();
    EXPECT_DOUBLE_EQ(scalar("SELECT PedagioPeso FROM TabelaDeFreteTarifa WHERE Tabela='" + kNova + "' AND Tarifa='00001'").toDouble(), 100) << "not a readjusted column";

    // The second bracket shows that the number of decimals depends on the column: six for Valor,
    // two for ValorMinimo, four for Gris. Half to even turns 16.065 into 16.06, where rounding
    // half up would give 16.07.
    const struct { const char *coluna; double esperado; } casos[] = {
        {"Valor", 0.336667},        // 0.33666683..., six decimals
        {"ValorMinimo", 16.06},     // 16.065: half to even
        {"Gris", 0.137},            // 0.1370295 (11 %), percentage kept to four decimals
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT %1 FROM TabelaDeFreteTarifa WHERE Tabela='%2' AND Tarifa='00002'").arg(c.coluna, kNova)).toDouble(), c.esperado)
            << c.coluna;
    // An empty column stays null after its percentage is applied; it does not become zero.
    EXPECT_TRUE(scalar("SELECT Despacho FROM TabelaDeFreteTarifa WHERE Tabela='" + kNova + "' AND Tarifa='00002'").isNull());

    // The log names the user of the session, not the FULANO sent in the arguments.
    EXPECT_EQ(scalar("SELECT Usuario FROM TabelaDeFreteReajuste WHERE Tabela='" + kNova + "'").toString(), "MASTER");
    // The log keeps the percentage that was applied, not the resulting price.
    EXPECT_DOUBLE_EQ(scalar("SELECT ValorMinimo FROM TabelaDeFreteReajuste").toDouble(), 50);
    EXPECT_EQ(scalar("SELECT DataReajuste FROM TabelaDeFreteReajuste").toDateTime(), QDateTime(QDate(2026, 6, 10), QTime(9, 30)));
}

TEST_F(ServidorTabelas, reajusteThatFailsHalfWayChangesNothing)
{
    // The update fails when it reaches route 00003, so brackets of other routes may already have
    // been raised inside the transaction.
    exec("CREATE TRIGGER falha BEFORE UPDATE ON TabelaDeFreteTarifa WHEN NEW.Rota = '00003' BEGIN SELECT RAISE(ABORT, 'falhou'); END");
    std::array<double, 19> p{};
    p[0] = 10;
    QString nova = QStringLiteral("NAO");
    EXPECT_THROW(comercial().call("ReajustarTabelaDeFrete", argumentosDeReajuste(kDemo, p, nova)), data::RemoteError);
    // With 10 % on Valor this bracket would read 53.79; 48.9 shows that the change was undone.
    EXPECT_DOUBLE_EQ(scalar("SELECT Valor FROM TabelaDeFreteTarifa WHERE Tabela='" + kDemo + "' AND Rota='00001' AND Tarifa='00001'").toDouble(),
                     48.9);
    // The log row belongs to the same transaction, so a failed readjustment leaves no trace in the
    // log either.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteReajuste"), 0);

    // An unknown table is an error here, whereas DuplicarTabela answers false to an unknown
    // source.
    EXPECT_THROW(comercial().call("ReajustarTabelaDeFrete", argumentosDeReajuste(QStringLiteral("NAO EXISTE"), p, nova)), data::RemoteError);
    QString sim = QStringLiteral("SIM");
    EXPECT_THROW(comercial().call("ReajustarTabelaDeFrete", argumentosDeReajuste(kDemo, p, sim)), data::RemoteError);
}

TEST_F(ServidorTabelas, mailAccountPasswordStoredEncryptedAndNeverHandedToTheClient)
{
    auto as = comercial();
    EXPECT_TRUE(as.call("GravarContaDeEmailDeEnvio", {"01", "TABELA DE FRETE", "tabelas@transportes.com.br", "TABELAS", "smtp.transportes.com.br",
                                                      "", 587, "tabelas", "s3nh@ forte", "Tabela de Frete", "SIM"})
                    .toBool());
    // Read straight from the table, because the remote method does not give the password back.
    const QString guardada = scalar("SELECT Senha FROM TipoDeInformacao WHERE Filial='01' AND TipoDeInformacao='TABELA DE FRETE'").toString();
    ASSERT_TRUE(guardada.startsWith("v1:")) << guardada.toStdString();
    EXPECT_FALSE(guardada.contains("s3nh")) << guardada.toStdString();
    using freight::server::VinculoDaSenha;
    // Decryption needs the same host, port and user the account was saved with. The loop below
    // changes one of the three at a time, so each of them is shown to matter on its own.
    EXPECT_EQ(freight::server::decifraSenhaVinculada(guardada, VinculoDaSenha{"smtp.transportes.com.br", 587, "tabelas"}), "s3nh@ forte");
    // stored for one host, port and user: read for any other it is no password at all
    for (const VinculoDaSenha &outro : {VinculoDaSenha{"mx.atacante.example", 587, "tabelas"}, VinculoDaSenha{"smtp.transportes.com.br", 25, "tabelas"},
                                        VinculoDaSenha{"smtp.transportes.com.br", 587, "outro"}})
        EXPECT_EQ(freight::server::decifraSenhaVinculada(guardada, outro), QString()) << outro.servidor.toStdString();
    EXPECT_NE(freight::server::cifraSegredo("x"), freight::server::cifraSegredo("x")) << "a fresh nonce each time";
    QString adulterada = guardada;
    // Puts B where there was an A and A anywhere else, so the character is certain to change.
    // Altered text raises an error, unlike a password read for another account, which comes back
    // empty.
    adulterada[adulterada.size() - 3] = adulterada[adulterada.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_THROW(freight::server::decifraSegredo(adulterada), data::RemoteError);

    // client SQL never reads the column
    data::OpenRequest r{QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select Senha from TipoDeInformacao"), {}, -1};
    EXPECT_THROW(f.broker(remote::identity::Comercial).open(r), data::RemoteError);

    // Each of these is passed by reference and filled by the server, so they must stay alive until
    // the call returns.
    QString email, nome, smtp, usuario, senha, assunto, segura;
    int porta = 0;
    EXPECT_TRUE(as.call("ContaDeEmailDeEnvio", {"TABELA DE FRETE", remote::Arg::ref(email), remote::Arg::ref(nome), remote::Arg::ref(smtp),
                                                 remote::Arg::ref(porta), remote::Arg::ref(usuario), remote::Arg::ref(senha),
                                                 remote::Arg::ref(assunto), remote::Arg::ref(segura)})
                    .toBool());
    EXPECT_EQ(senha, QString()) << "the server sends the mail itself";
    EXPECT_EQ(usuario, "tabelas");
    EXPECT_EQ(porta, 587);
    EXPECT_EQ(segura, "SIM");
    EXPECT_EQ(smtp, "smtp.transportes.com.br");
    // a kind the branch has no account of (the demo's own report account taken away first)
    db->exec("DELETE FROM TipoDeInformacao WHERE TipoDeInformacao='RELATORIO'");
    EXPECT_FALSE(as.call("ContaDeEmailDeEnvio", {"RELATORIO", remote::Arg::ref(email)}).toBool());
    // an account stored before passwords were encrypted and bound sends none until the server's
    // start binds it to the account it is stored with
    db->exec("UPDATE TipoDeInformacao SET Senha='antiga' WHERE TipoDeInformacao='TABELA DE FRETE'");
    // The row still holds plain text without a binding. The account itself is found, and only its
    // password reads as empty.
    EXPECT_EQ(freight::server::leContaDeEmail(*db, QStringLiteral("01"), QStringLiteral("TABELA DE FRETE"))->Senha, QString());
    // Rewrites the stored value bound to the host, port and user in the same row, after which the
    // old password can be read again.
    freight::server::vinculaSenhasAntigas(*db);
    const auto antiga = freight::server::leContaDeEmail(*db, QStringLiteral("01"), QStringLiteral("TABELA DE FRETE"));
    ASSERT_TRUE(antiga.has_value());
    EXPECT_EQ(antiga->Senha, "antiga");
    // Changing the host in the row breaks the binding made a moment ago, so the password reads as
    // empty again although its stored value was not touched.
    db->exec("UPDATE TipoDeInformacao SET ServidorSmtp='mx.atacante.example' WHERE TipoDeInformacao='TABELA DE FRETE'");
    EXPECT_EQ(freight::server::leContaDeEmail(*db, QStringLiteral("01"), QStringLiteral("TABELA DE FRETE"))->Senha, QString());
}

// The refusal has two halves: the call must throw, and no account row may be left behind.
TEST(ServidorTabelasAcesso, onlyLevelNineStoresAMailAccount)
{
    test::ServerFixtureOptions o;
    // Login, level and branch, in that order. They are set in the options because the fixture
    // takes its user when it is built, which is why these tests do not share the class above.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    EXPECT_THROW(f.socket(remote::identity::Comercial)
                     .appServer()
                     .call("GravarContaDeEmailDeEnvio", {"01", "TABELA DE FRETE", "a@b", "A", "smtp", "", 25, "u", "p", "s", "NAO"}),
                 data::RemoteError);
    EXPECT_TRUE(f.connection()->scalar(QStringLiteral("SELECT COUNT(*) FROM TipoDeInformacao WHERE TipoDeInformacao='TABELA DE FRETE'")).toInt() == 0);
}

TEST(ServidorTabelasAcesso, validityZeroIsChangedOnlyByBranch01OrLevelNineWhateverTheClientChecked)
{
    struct Caso {
        const char *login, *nivel, *filial, *vigencia;
        bool grava;
    };
    // The first two rows differ in the validity alone: level 1 of branch 02 may change 001 but not
    // 000. The last two show that branch 01 or level 9 is each enough without the other.
    const Caso casos[] = {
        {"JOAO", "1", "02", "000", false},
        {"JOAO", "1", "02", "001", true},
        {"MARIA", "1", "01", "000", true},
        {"CHEFE", "9", "02", "000", true},
    };
    // Each case needs its own server because the user is fixed when the fixture is built; the
    // table is therefore inserted anew each time as well.
    for (const Caso &k : casos) {
        const std::string onde = std::string(k.login) + " " + k.nivel + "/" + k.filial + " vigencia " + k.vigencia;
        test::ServerFixtureOptions o;
        o.user = appserver::UserIdentity{QString::fromLatin1(k.login), QString::fromLatin1(k.nivel), QString::fromLatin1(k.filial)};
        test::ServerFixture f(o);
        auto db = f.connection();
        const QString v = QString::fromLatin1(k.vigencia);
        db->exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('" + kNova + "', 'TABELA DE CLIENTE')");
        db->exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) VALUES ('" + kNova + "', '" + v + "', '2026-06-10')");
        db->exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, Produto) VALUES ('" + kNova + "', '" + v + "', '00001', 'A')");

        // straight through the provider, as any client could send it
        data::ClientDataSet t;
        t.setRemoteServer(&f.broker(remote::identity::Comercial));
        t.setProviderName(QLatin1String(freight::server::ProviderTabelaDeFrete));
        t.setParam(QStringLiteral("Tabela"), kNova);
        t.open();
        // The validities are a field of the table's row, and the routes a field of the validity's
        // row. An edit in rota thus becomes part of t's changes, and applying t sends all levels
        // together.
        data::ClientDataSet vig, rota;
        vig.setDataSetField(&t, QStringLiteral("SQLDataSet_TabelaFreteVigencia"));
        rota.setDataSetField(&vig, QStringLiteral("SQLDataSet_TabelaFreteRota"));
        // The edit below needs a current route, so the test stops here if the nested data did not
        // arrive.
        ASSERT_EQ(rota.recordCount(), 1) << onde;
        rota.edit();
        rota.fieldByName(QStringLiteral("Produto"))->setValue(QStringLiteral("B"));
        rota.post();
        if (k.grava) {
            EXPECT_EQ(t.applyUpdates(0), 0) << onde;
        } else {
            // A missing right surfaces as an exception with a code and a message for the user, not
            // as an error count returned by applyUpdates.
            try {
                t.applyUpdates(0);
                ADD_FAILURE() << onde << ": applied";
            } catch (const data::RemoteError &e) {
                EXPECT_EQ(e.code(), QStringLiteral("denied")) << onde;
                EXPECT_EQ(e.message(), QStringLiteral("Esta tabela pode ser alterada somente por usuários Administradores")) << onde;
            }
        }
        // The database has the last word: B only where the change was allowed, and A where it was
        // refused.
        EXPECT_EQ(db->scalar("SELECT Produto FROM TabelaDeFreteRota WHERE Tabela='" + kNova + "'").toString().trimmed(),
                  k.grava ? "B" : "A")
            << onde;
    }
}

// The right holds for the column the resolver writes, not for a field's name: a route change
// whose delta renames the validity, or leaves it out, is refused like any other.
TEST(ServidorTabelasAcesso, validityZeroHoldsWhenTheDeltaRenamesOrLeavesOutTheValidity)
{
    // The deltas are built by hand and given to a provider session directly, since a client
    // dataset would send the validity under its own name. The writer set below is the one whose
    // change to validity 000 must be refused.
    test::ServerFixture f;
    auto db = f.connection();
    db->exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('" + kNova + "', 'TABELA DE CLIENTE')");
    db->exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) VALUES ('" + kNova + "', '000', '2026-06-10')");
    db->exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, Produto) VALUES ('" + kNova + "', '000', '00001', 'A')");
    auto registry = std::make_shared<db::ProviderRegistry>();
    freight::server::registraProvidersDeFrete(*registry);
    db::ProviderSession sessao(*db, registry);
    sessao.setWriter({QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("02")});
    const QString provider = QLatin1String(freight::server::ProviderTabelaDeFrete);
    const data::DataPacket mestre =
        sessao.open(data::OpenRequest{provider, {}, {data::Param{QStringLiteral("Tabela"), kNova}}, -1}).packet;
    // Finds a column by name without regard to case and gives -1 if there is none. Positions are
    // needed because rows are plain lists and nested deltas are attached by the index of their
    // field.
    const auto indice = [](const data::DataPacket &p, const char *nome) {
        for (int i = 0; i < p.fields.size(); ++i)
            if (p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const int iv = indice(mestre, "SQLDataSet_TabelaFreteVigencia");
    ASSERT_GE(iv, 0);
    // A nested dataset travels as a packet inside the cell of its parent's row, so each level is
    // unpacked from the first row of the level above.
    const data::DataPacket vig = mestre.rows[0][iv].value<data::DataPacket>();
    const int ir = indice(vig, "SQLDataSet_TabelaFreteRota");
    ASSERT_GE(ir, 0);
    const data::DataPacket rota = vig.rows[0][ir].value<data::DataPacket>();
    ASSERT_EQ(rota.rows.size(), 1);
    for (const bool renomeia : {true, false}) {
        data::Delta dr;
        dr.fields = rota.fields;
        data::Row antes = rota.rows[0];
        const int colVig = indice(rota, "Vigencia");
        // Renaming keeps the value in its place under another name. Leaving it out must remove the
        // field and its value at the same index, or the remaining values would shift against their
        // fields.
        if (renomeia) {
            dr.fields[colVig].name = QStringLiteral("Outra");
        } else {
            dr.fields.removeAt(colVig);
            antes.removeAt(colVig);
        }
        // Looked up after the removal, because taking out a column moves the ones behind it down
        // by one.
        int colProduto = -1;
        for (int i = 0; i < dr.fields.size(); ++i)
            if (dr.fields[i].name == u"Produto") colProduto = i;
        ASSERT_GE(colProduto, 0);
        data::DeltaRow r;
        r.kind = data::UpdateKind::Modify;
        // Old and new values start out equal, and only Produto differs, with its bit set to mark
        // it as changed. The delta is then an ordinary change from A to B apart from the validity.
        r.oldValues = antes;
        r.newValues = antes;
        r.newValues[colProduto] = QStringLiteral("B");
        r.changed = QBitArray(dr.fields.size());
        r.changed.setBit(colProduto);
        dr.rows = {r};
        // The rows for the validity and the table carry no change of their own. They form the path
        // down to the route, each holding the next level under the index of its nested field.
        data::DeltaRow rv;
        rv.oldValues = vig.rows[0];
        rv.details = {{ir, dr}};
        data::Delta dv{vig.fields, {rv}};
        data::DeltaRow rm;
        rm.oldValues = mestre.rows[0];
        rm.details = {{iv, dv}};
        const data::Delta dm{mestre.fields, {rm}};
        EXPECT_THROW(sessao.applyUpdates(provider, dm, 0), data::RemoteError) << (renomeia ? "renamed" : "left out");
        // An unchanged A also means that the second round starts from the same stored row as the
        // first.
        EXPECT_EQ(db->scalar("SELECT Produto FROM TabelaDeFreteRota WHERE Tabela='" + kNova + "'").toString().trimmed(), "A")
            << (renomeia ? "renamed" : "left out");
    }
}

} // namespace
