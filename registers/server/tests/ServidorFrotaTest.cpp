/*
 * Checks the fleet side of the server: existence lookups, product stock movements, vehicles with
 * their history lines, and the generic vehicle type. Requests go through an AppServer call or a
 * ClientDataSet, and the result is then read directly from the database. A stock movement answers
 * with a text, where empty means done and anything else is the reason for refusal. The concurrency
 * and generic type checks are plain functions that take a database or a connection, so the same
 * steps run on SQLite and on PostgreSQL.
 */
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "registers/server/ServidorFrota.h"
#include "registers/server/tests/BancoPostgres.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace cv;
using data::ClientDataSet;

namespace {

class ServidorFrota : public ::testing::Test {
protected:
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Returns 0 when the branch has no stock row, because a null value converts to 0. The movement
    // table below depends on this for branch 02 before its first entry.
    double saldo(const char *filial, const char *produto)
    {
        return db->scalar(QStringLiteral("Select Saldo from CHECKLISTPRODUTOESTOQUE where Filial='%1' and CodigoDoProduto='%2'")
                              .arg(QLatin1String(filial), QLatin1String(produto)))
            .toDouble();
    }
    remote::AppServer servidor(const remote::ServerIdentity &id) { return f.socket(id).appServer(); }

    // Declared before db, which is initialised from it and must be released first.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
};

// Many threads on two connections move one product back and forth and in and out; every exit
// that was refused must be one that the stock could not cover, and the final balance must be
// the sum of the movements that went through.
void movimentosConcorrentes(db::Database &database)
{
    {
        // The inner block gives the connection back before the threads start. Branch 01 begins
        // with 50 units and branch 02 with no row at all, so the row for 02 has to be created
        // while the threads compete.
        auto c = database.acquire();
        c->exec(QStringLiteral("Delete from CHECKLISTPRODUTOESTOQUE"));
        c->exec(QStringLiteral("Insert into CHECKLISTPRODUTOESTOQUE (Filial, CodigoDoProduto, Saldo) values ('01', '000001', 50)"));
    }
    constexpr int threads = 8, porThread = 40;
    // Atomic because all threads count into them. Refusals and exceptions are kept apart: a
    // refusal is a valid answer, an exception is not.
    std::atomic<int> entradas02{0}, saidas01{0}, transferencias{0}, recusas{0}, falhas{0};
    std::vector<std::thread> ts;
    for (int t = 0; t < threads; ++t) {
        ts.emplace_back([&, t] {
            // Each thread opens its own connection, so the movements really meet in the database
            // and not in a shared handle.
            auto c = database.connect();
            for (int i = 0; i < porThread; ++i) {
                QString r;
                // Shifts the kind of movement by thread: at i = 0, thread 0 makes an entry of 1
                // into branch 02, thread 1 an exit of 2 from 01, and thread 2 a transfer of 1 from
                // 02 to 01. Different kinds thus compete from the start.
                const int tipo = (t + i) % 3;
                try {
                    if (tipo == 0)
                        r = registers::server::MovimentaProduto(*c, QStringLiteral("000001"), {}, QStringLiteral("02"), 1, QStringLiteral("E"),
                                                                QStringLiteral("T"), QDateTime::currentDateTime());
                    else if (tipo == 1)
                        r = registers::server::MovimentaProduto(*c, QStringLiteral("000001"), QStringLiteral("01"), {}, 2, QStringLiteral("S"),
                                                                QStringLiteral("T"), QDateTime::currentDateTime());
                    else
                        r = registers::server::MovimentaProduto(*c, QStringLiteral("000001"), QStringLiteral("02"), QStringLiteral("01"), 1,
                                                                QStringLiteral("T"), QStringLiteral("T"), QDateTime::currentDateTime());
                } catch (const std::exception &) {
                    // A lock or transaction error would end up here. The movement is counted
                    // neither as done nor as refused, and the check after the join allows none of
                    // these.
                    ++falhas;
                    continue;
                }
                if (!r.isEmpty()) {
                    // The branches, the product and the quantities are valid in every call, so too
                    // little stock is the one acceptable reason for refusal.
                    EXPECT_EQ(r, QStringLiteral("Quantidade informada é superior a existente no estoque"));
                    ++recusas;
                } else if (tipo == 0) {
                    ++entradas02;
                } else if (tipo == 1) {
                    ++saidas01;
                } else {
                    ++transferencias;
                }
            }
        });
    }
    for (auto &t : ts)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    auto c = database.acquire();
    const double s01 = c->scalar(QStringLiteral("Select Saldo from CHECKLISTPRODUTOESTOQUE where Filial='01'")).toDouble();
    const double s02 = c->scalar(QStringLiteral("Select Saldo from CHECKLISTPRODUTOESTOQUE where Filial='02'")).toDouble();
    // With 30 exits and 20 transfers done, branch 01 must hold 50 - 60 + 20 = 10. Comparing
    // doubles exactly is fine here, since the quantities are small whole numbers.
    EXPECT_EQ(s01, 50 - 2 * saidas01 + transferencias);
    EXPECT_EQ(s02, entradas02 - transferencias);
    EXPECT_GE(s01, 0);
    EXPECT_GE(s02, 0);
    // A completed movement writes one line, a transfer included, and a refused one writes none.
    EXPECT_EQ(c->scalar(QStringLiteral("Select COUNT(*) from CHECKLISTPRODUTOMOVIMENTO")).toInt(), entradas02 + saidas01 + transferencias);
    // Accounts for all 8 * 40 = 320 attempts, so no outcome can be lost without notice.
    EXPECT_EQ(entradas02 + saidas01 + transferencias + recusas, threads * porThread);
}

} // namespace

TEST_F(ServidorFrota, existenceChecksAndTheColetaClock)
{
    remote::AppServer licenca = servidor(remote::identity::Licenca);
    // Kept in a variable because it is passed by reference and the server could write to it; the
    // check after the call makes sure that it comes back unchanged.
    QString chave = QStringLiteral("111.444.777-35");
    EXPECT_TRUE(licenca.call("ExisteMotoristaProprietario", {remote::Arg::ref(chave)}).toBool());
    EXPECT_EQ(chave, "111.444.777-35");
    chave = QStringLiteral("111.444.777-36");
    EXPECT_FALSE(licenca.call("ExisteMotoristaProprietario", {remote::Arg::ref(chave)}).toBool());

    remote::AppServer operacional = servidor(remote::identity::Operacional);
    EXPECT_TRUE(operacional.call("VerificaVeiculo", {QStringLiteral("ABC-1234")}).toBool());
    // The plate is sent with trailing blanks, which the lookup must ignore.
    EXPECT_TRUE(operacional.call("VerificaVeiculo", {QStringLiteral("BRA2E19   ")}).toBool());
    EXPECT_FALSE(operacional.call("VerificaVeiculo", {QStringLiteral("XYZ-0000")}).toBool());

    const QDateTime agora(QDate(2026, 3, 4), QTime(15, 16, 17));
    // Fixing the server's clock lets the returned time be compared exactly.
    f.setClock(agora);
    EXPECT_EQ(servidor(remote::identity::Coleta).call("DataEHoraDoServidor").toDateTime(), agora);
}

TEST_F(ServidorFrota, movimentoProdutoRulesAndBalances)
{
    remote::AppServer cad = servidor(remote::identity::OperacionalCadastro);
    // An empty origin makes the movement an entry, an empty destination an exit, and both filled a
    // transfer. No user is sent.
    const auto mov = [&](const char *produto, const char *origem, const char *destino, double qtde) {
        return cad.call("MovimentoProduto", {QString::fromLatin1(produto), QString::fromLatin1(origem), QString::fromLatin1(destino), qtde,
                                             QStringLiteral("REF")})
            .toString();
    };
    const QString superior = QStringLiteral("Quantidade informada é superior a existente no estoque");
    // s01 and s02 are the balances of branches 01 and 02 after the case. The cases share one
    // database and build on each other: from 10 and 0, an entry of 4 gives 10 and 4, a transfer of
    // 10 gives 0 and 14, and an exit of 14 gives 0 and 0. Reordering them changes the expected
    // balances.
    const struct {
        const char *produto, *origem, *destino;
        double qtde;
        QString resposta;
        double s01, s02;
    } casos[] = {
        {"000001", "01", "", 0, QStringLiteral("Quantidade informada é invalida"), 10, 0},
        {"000001", "01", "", -3, QStringLiteral("Quantidade informada é invalida"), 10, 0},
        {"000001", "02", "", 1, superior, 10, 0},                  // exit from a branch without a stock row
        {"000001", "01", "", 10.5, superior, 10, 0},
        {"999999", "", "01", 1, QStringLiteral("Produto não cadastrado"), 10, 0},
        {"000001", "", "FR", 1, QStringLiteral("Filial FR não cadastrada"), 10, 0},
        {"000001", "01", "01", 1, QStringLiteral("Filial de origem e de destino não podem ser a mesma"), 10, 0},
        {"000001", "", "", 1, QStringLiteral("Informe a filial de origem ou de destino"), 10, 0},
        {"000001", "", "02", 4, QString(), 10, 4},                  // entry with an empty origin creates the row
        {"000001", "01", "02", 10, QString(), 0, 14},               // the whole stock may leave
        {"000001", "01", "", 1, superior, 0, 14},
        {"000001", "02", "", 14, QString(), 0, 0},
    };
    int feitos = 0;
    for (const auto &c : casos) {
        EXPECT_EQ(mov(c.produto, c.origem, c.destino, c.qtde), c.resposta) << c.origem << ">" << c.destino << " " << c.qtde;
        EXPECT_EQ(saldo("01", "000001"), c.s01);
        EXPECT_EQ(saldo("02", "000001"), c.s02);
        // Adds one for each case that expects no refusal, three in all, to be compared with the
        // number of movement lines written.
        feitos += c.resposta.isEmpty();
    }
    EXPECT_EQ(scalar("Select COUNT(*) from CHECKLISTPRODUTOMOVIMENTO").toInt(), feitos);
    // Picks the entry of 4 by its quantity. Its empty origin must be stored as NULL, shown here as
    // "-"; without COALESCE the whole joined text would be NULL. MASTER was not sent by the
    // caller, so the server supplied it. Blanks are removed so that column padding does not
    // matter.
    EXPECT_EQ(scalar("Select Usuario || '|' || COALESCE(FilialOrigem, '-') || '|' || FilialDestino || '|' || Referente "
                     "from CHECKLISTPRODUTOMOVIMENTO where Quantidade=4")
                  .toString()
                  .remove(u' '),
              "MASTER|-|02|REF");
}

TEST_F(ServidorFrota, concurrentMovementsKeepTheBalanceExactOnSqlite)
{
    movimentosConcorrentes(f.database().database());
}

TEST(ServidorFrotaPg, concurrentMovementsKeepTheBalanceExactOnPostgres)
{
    CV_REQUIRE_POSTGRES();
    auto database = registers::teste::bancoPostgresNovo(QStringLiteral("cvfrota_"), true);
    {
        // The movements need the demo's products and branches. The connection is released at the
        // end of this block, before the threads open theirs.
        auto c = database->acquire();
        registers::server::SemeiaFrotaDeDemonstracao(*c);
    }
    movimentosConcorrentes(*database);
}

TEST_F(ServidorFrota, vehicleWithJoinedNamesSavesAndHistoryLinesComeFromTheServer)
{
    remote::ConnectionBroker &op = f.broker(remote::identity::Operacional);
    ClientDataSet ds;
    ds.setRemoteServer(&op);
    ds.setProviderName(QStringLiteral("DataSetProvider_Veiculo"));
    // The query adds two joined names that are not columns of VEICULO. Saving the vehicle must
    // leave them out of the update, or the statement would fail.
    ds.setCommandText(QStringLiteral("Select Vei.*, Pro.Nome NomeProprietario, Mot.Nome NomeMotorista from VEICULO Vei "
                                     "left join MOTORISTAPROPRIETARIO Mot on (Vei.Motorista=Mot.CnpjCpf) "
                                     "left join MOTORISTAPROPRIETARIO Pro on (Vei.Proprietario=Pro.CnpjCpf) where Vei.Placa=:P0"));
    ds.setParam(QStringLiteral("P0"), QStringLiteral("ABC-1234"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName("NomeProprietario")->asString(), "TRANSPORTES MODELO LTDA");
    ds.edit();
    ds.fieldByName("Cor")->setValue(QStringLiteral("PRATA"));
    ds.post();
    // The history lines are a nested dataset of the vehicle row. The pointer is borrowed from the
    // field, so it must not be deleted here or used after ds is gone.
    ClientDataSet *hist = ds.fieldByName("SQLDataSet_VeiculoHistorico")->nestedDataSet();
    ASSERT_NE(hist, nullptr);
    for (const char *obs : {"PRIMEIRA", "SEGUNDA"}) {
        // The line number is left empty for the server to fill, so the field may not be required
        // when the row is posted.
        hist->fieldByName("LinhaDeObservacao")->setRequired(false);
        hist->append();
        hist->fieldByName("Placa")->setValue(QStringLiteral("ABC-1234"));
        hist->fieldByName("Observacao")->setValue(QString::fromLatin1(obs));
        hist->fieldByName("Usuario")->setValue(QStringLiteral("MASTER"));
        hist->post();
    }
    QString recusa;
    // Keeps the server's message so that a failure below prints the reason and not just a count.
    ds.onReconcileError = [&](data::ReconcileEvent &e) {
        recusa = e.error.message;
        return data::ReconcileAction::Abort;
    };
    EXPECT_EQ(ds.applyUpdates(0), 0) << recusa.toStdString();
    EXPECT_EQ(scalar("Select Cor from Veiculo where Placa='ABC-1234'").toString(), "PRATA");
    // Both lines were sent in one update, so the server must number them apart within the batch.
    EXPECT_EQ(scalar("Select COUNT(DISTINCT LinhaDeObservacao) from VeiculoHistorico where Placa='ABC-1234'").toInt(), 2);
    EXPECT_EQ(scalar("Select MIN(LinhaDeObservacao) from VeiculoHistorico").toString(), "000001");
}

TEST_F(ServidorFrota, newTypeAndMakeKeysComeFromTheServerAtTheirWidth)
{
    remote::ConnectionBroker &op = f.broker(remote::identity::Operacional);
    for (const char *provider : {"DataSetProvider_VeiculoTipo", "DataSetProvider_VeiculoMarca"}) {
        ClientDataSet ds;
        ds.setRemoteServer(&op);
        ds.setProviderName(QString::fromLatin1(provider));
        ds.open();
        // Without this the empty key would count as a missing required value.
        ds.field(0)->setRequired(false);   // the key the server hands out
        ds.append();
        ds.fieldByName("Descricao")->setValue(QStringLiteral("NOVO"));
        ds.post();
        EXPECT_EQ(ds.applyUpdates(0), 0) << provider;
    }
    // The key is found by its description, since the client never chose it; it must be padded with
    // zeros to three characters.
    EXPECT_EQ(scalar("Select Tipo from VeiculoTipo where Descricao='NOVO'").toString(), "005");
    EXPECT_EQ(scalar("Select Marca from VeiculoMarca where Descricao='NOVO'").toString(), "003");
}

// Whatever the screen does, the generic type cannot be removed or renamed through a provider.
void tipoGenericoProtegido(db::Connection &c)
{
    // Plain SQL on the connection, with no provider in between, so the refusal has to come from
    // the database itself.
    EXPECT_THROW(c.exec(QStringLiteral("Delete from VeiculoTipo where Tipo='000'")), std::exception);
    EXPECT_THROW(c.exec(QStringLiteral("Update VeiculoTipo set Descricao='OUTRO' where Tipo='000'")), std::exception);
    EXPECT_EQ(c.scalar(QStringLiteral("Select Descricao from VeiculoTipo where Tipo='000'")).toString(), "GENERICO");
    // exec returns the number of rows changed. Getting 1 here and for the deletion below shows
    // that the protection covers type 000 and leaves the other types free. Type 003 is gone
    // afterwards.
    EXPECT_EQ(c.exec(QStringLiteral("Update VeiculoTipo set Descricao='CARRETA LS' where Tipo='003'")), 1);
    EXPECT_EQ(c.exec(QStringLiteral("Delete from VeiculoTipo where Tipo='003'")), 1);
}

TEST_F(ServidorFrota, genericVehicleTypeIsKeptByTheDatabase)
{
    tipoGenericoProtegido(*db);
    ClientDataSet ds;
    ds.setRemoteServer(&f.broker(remote::identity::Operacional));
    ds.setProviderName(QStringLiteral("DataSetProvider_VeiculoTipo"));
    ds.open();
    // Stops the test if the generic type is not found, as remove would otherwise act on whichever
    // row is current.
    ASSERT_TRUE(ds.locate(QStringLiteral("Tipo"), QStringLiteral("000")));
    ds.remove();
    QString recusa;
    ds.onReconcileError = [&](data::ReconcileEvent &e) {
        recusa = e.error.message;
        return data::ReconcileAction::Cancel;
    };
    // The removal was local until now. The database refuses it, the handler receives the reason,
    // and the one refused row is counted.
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_TRUE(recusa.contains(QStringLiteral("Tipo de Veículo Genérico não pode ser Excluido"))) << recusa.toStdString();
}

TEST(ServidorFrotaPg, genericVehicleTypeIsKeptOnPostgres)
{
    CV_REQUIRE_POSTGRES();
    auto database = registers::teste::bancoPostgresNovo(QStringLiteral("cvfrota_"), true);
    auto c = database->acquire();
    registers::server::SemeiaFrotaDeDemonstracao(*c);
    tipoGenericoProtegido(*c);
}

// A history line is removed only by MASTER, ADMINISTRADOR or level "9", and removed or changed
// only by the login that wrote it, whatever the client sends.
TEST(ServidorFrotaDireitos, historyLinesAreRemovedOrChangedOnlyAsTheUsersRightsAllow)
{
    // autor is the login stored on the history line, which may differ from the login that makes
    // the change.
    struct Caso {
        const char *login, *nivel, *acao, *autor;
        const char *recusa;   // nullptr: applied
    };
    // Removal needs two things, the right to remove and being the line's author. JOAO at level 1
    // may change his own line but not remove it; at level 9 he may remove his own but not MARIA's.
    // ADMINISTRADOR gets the right from the login, even at level 1.
    const Caso casos[] = {
        {"JOAO", "1", "altera", "JOAO", nullptr},
        {"JOAO", "1", "altera", "MARIA", "Esta Observação não foi cadastrada pelo Usuário JOAO e não poderá ser alterada"},
        {"JOAO", "1", "exclui", "JOAO", "Somente MASTER, ADMINISTRADOR ou nível 9 excluem o histórico do veículo"},
        {"JOAO", "9", "exclui", "JOAO", nullptr},
        {"JOAO", "9", "exclui", "MARIA", "Esta Observação não foi cadastrada pelo Usuário JOAO e não poderá ser Excluida do sistema "},
        {"ADMINISTRADOR", "1", "exclui", "ADMINISTRADOR", nullptr},
    };
    for (const Caso &k : casos) {
        const std::string onde = std::string(k.login) + " nivel " + k.nivel + ": " + k.acao + " linha de " + k.autor;
        test::ServerFixtureOptions o;
        // The login and level belong to the fixture, so each case starts its own server with a
        // fresh database.
        o.user = appserver::UserIdentity{QString::fromLatin1(k.login), QString::fromLatin1(k.nivel), QStringLiteral("01")};
        test::ServerFixture f(o);
        auto db = f.connection();
        // Inserted directly, past the server's rules, so that the line can carry another author.
        // The fixed number 900001 lets the case find exactly this line again.
        db->exec(QStringLiteral("INSERT INTO VeiculoHistorico (Placa, LinhaDeObservacao, Usuario, Observacao) VALUES ('ABC-1234', '900001', '%1', 'ANTES')")
                     .arg(QLatin1String(k.autor)));
        ClientDataSet ds;
        ds.setRemoteServer(&f.broker(remote::identity::Operacional));
        ds.setProviderName(QStringLiteral("DataSetProvider_Veiculo"));
        ds.setCommandText(QStringLiteral("Select * from VEICULO where Placa=:P0"));
        ds.setParam(QStringLiteral("P0"), QStringLiteral("ABC-1234"));
        ds.open();
        ClientDataSet *hist = ds.fieldByName("SQLDataSet_VeiculoHistorico")->nestedDataSet();
        ASSERT_TRUE(hist->locate(QStringLiteral("LinhaDeObservacao"), QStringLiteral("900001"))) << onde;
        if (QLatin1String(k.acao) == QLatin1String("exclui")) {
            hist->remove();
        } else {
            hist->edit();
            hist->fieldByName("Observacao")->setValue(QStringLiteral("DEPOIS"));
            hist->post();
        }
        QString recusa;
        // The refusal of rights is thrown as a RemoteError and not returned as a count, so the
        // equality check inside is reached only when the server accepted the change.
        try {
            EXPECT_EQ(ds.applyUpdates(0), 0) << onde;
        } catch (const data::RemoteError &e) {
            recusa = e.message();
        }
        EXPECT_EQ(recusa, k.recusa ? QString::fromUtf8(k.recusa) : QString()) << onde;
        const QVariant obs = db->scalar(QStringLiteral("Select Observacao from VeiculoHistorico where LinhaDeObservacao='900001'"));
        // A refused line must still hold ANTES and a changed one DEPOIS. After a removal the query
        // finds no row, and its null result reads as an empty string.
        const char *esperada = k.recusa ? "ANTES" : QLatin1String(k.acao) == QLatin1String("exclui") ? "" : "DEPOIS";
        EXPECT_EQ(obs.toString(), QString::fromLatin1(esperada)) << onde;
    }
}
