// The autonomous drivers' pay table on each engine: the register's list, the branch rule for
// every writer, the server's codes under concurrent inserts and empty amounts stored as 0.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "contracts/Consultas.h"
#include "contracts/server/ServidorTabelaPagamento.h"
#include "platform/data/ClientDataSet.h"

#include <QSet>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;
namespace sv = cv::contracts::server;

namespace {

// Checks the pay table through its own provider and table rule, and against the general provider,
// with the results read back by SQL. The fixture seeds two branches and two vehicle types; rows
// that must exist beforehand are written directly, past the provider. Each test then opens a
// session for a login and a branch, posts a row as the register does and looks at the stored codes
// and amounts. A refusal may arrive as an error count or as a RemoteError, and the tests accept
// both where the difference does not matter. The function below grants every permission, which
// leaves the branch rule as the one that separates the users.
bool podeUsarATabela(db::Connection &, const QStringList &) { return true; }

// Fixture of the pay table tests: seeded branches and vehicle types, a session per user, and
// helpers to write and read rows of a branch.
class TabelaPagamentoNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base may have skipped the test, which does not stop this function by itself.
        if (IsSkipped())
            return;
        registry->add(sv::providerDeTabelaPagtoAutonomo());
        registry->addTableRule(sv::regraDaTabelaPagtoAutonomo());
        // Inserted only where missing, so a branch that is already there neither fails the setup
        // nor appears twice.
        for (const char *f : {"01", "02"})
            conn->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, Sigla) SELECT :F, '01', :F WHERE NOT EXISTS "
                                      "(SELECT 1 FROM FILIAL WHERE Filial=:F)"),
                       {P("F", QLatin1String(f))});
        // Only TRU and TOC exist as types. A row stored with another type, such as XXX, has no
        // description to join.
        conn->exec(QStringLiteral("INSERT INTO VeiculoTipo (Tipo, Descricao) VALUES ('TRU', 'TRUCK')"));
        conn->exec(QStringLiteral("INSERT INTO VeiculoTipo (Tipo, Descricao) VALUES ('TOC', 'TOCO')"));
    }

    // Plain SQL chooses the code freely, which the provider would not allow, and can store a type
    // that is not registered.
    void linhaGravada(const char *filial, const char *codigo, const char *tipo)
    {
        conn->exec(QStringLiteral("INSERT INTO TabelaPagamentoAutonomos (Filial, Codigo, TipoDeVeiculo, Descricao, Diaria) "
                                  "VALUES (:F, :C, :T, 'LINHA', 100)"),
                   {P("F", QLatin1String(filial)), P("C", QLatin1String(codigo)), P("T", QLatin1String(tipo))});
    }

    // Login and branch are parameters because the branch rule depends on both.
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, const char *login = "ANA", const char *filial = "01")
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QLatin1String(login), QStringLiteral("1"), QLatin1String(filial), podeUsarATabela});
        return s;
    }

    void abre(ClientDataSet &ds, db::ProviderSession &s, const char *filial = "01")
    {
        ds.setRemoteServer(&s);
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(sv::ProviderTabelaPagtoAutonomo));
        // No command text is set; the provider brings its own list and takes these two values: the
        // code to leave out and the branch to show.
        ds.setParam("P0", QStringLiteral("000"));
        ds.setParam("P1", QLatin1String(filial));
        ds.open();
    }

    // A new row as the register posts it: the tick counter's digits as its code.
    static void novaLinha(ClientDataSet &ds, const char *filial = "01")
    {
        // Code 538 is only a placeholder that the server must replace. Diaria is the one amount
        // filled in, so the other amounts travel empty and show what is stored for them.
        ds.append();
        ds.fieldByName("Filial")->setValue(QLatin1String(filial));
        ds.fieldByName("Codigo")->setValue("538");
        ds.fieldByName("TipoDeVeiculo")->setValue("TRU");
        ds.fieldByName("DesTipoVeiculo")->setValue("TRUCK");
        ds.fieldByName("Descricao")->setValue("TRUCK");
        ds.fieldByName("Diaria")->setValue(150.0);
        ds.post();
    }

    // Codes of a branch read straight from the table, so code 000 and rows without a known type
    // appear here though the register's list hides them.
    QStringList codigos(const char *filial = "01")
    {
        QStringList out;
        for (const auto &r : conn->query(QStringLiteral("SELECT Codigo FROM TabelaPagamentoAutonomos WHERE Filial=:F ORDER BY Codigo"),
                                         {P("F", QLatin1String(filial))})
                                 .rows)
            out << r.value(0).toString().trimmed();
        return out;
    }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    QStringList recusas;
};

TEST_F(TabelaPagamentoNoBanco, aListaDeixaDeForaOCodigo000ETipoSemCadastro)
{
    // Three of the five rows must not show: 000 by its code, 002 for its unknown type XXX, and 004
    // because it belongs to branch 02.
    linhaGravada("01", "000", "TRU");
    linhaGravada("01", "001", "TRU");
    linhaGravada("01", "002", "XXX");
    linhaGravada("01", "003", "TOC");
    linhaGravada("02", "004", "TRU");
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    QStringList vistos;
    for (ds.first(); !ds.eof(); ds.next())
        vistos << ds.fieldByName("Codigo")->asString().trimmed() + u'/' + ds.fieldByName("DesTipoVeiculo")->asString().trimmed();
    // Sorted here so that the test does not depend on the order of the list.
    vistos.sort();
    EXPECT_EQ(vistos, QStringList({"001/TRUCK", "003/TOCO"}));
}

TEST_F(TabelaPagamentoNoBanco, aLinhaNovaTemOCodigoDoServidorEValoresVaziosZero)
{
    linhaGravada("01", "000", "TRU");
    linhaGravada("01", "001", "TRU");
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaLinha(ds);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // The highest stored code is 001, so the new row becomes 002 and nothing is left of the 538
    // that was posted.
    EXPECT_EQ(codigos(), QStringList({"000", "001", "002"}));
    const data::DataPacket pk = conn->query(QStringLiteral(
        "SELECT Diaria, Ajudantes, ValorPorEntrega, ValorPorColeta, ValorPorKilo, ValorMinimo, ValorPorKm FROM "
        "TabelaPagamentoAutonomos WHERE Codigo='002'"));
    ASSERT_EQ(pk.rows.size(), 1);
    EXPECT_DOUBLE_EQ(pk.rows[0].value(0).toDouble(), 150.0);
    // Starts after Diaria, the amount that was given. Null is tested apart because a null value
    // also converts to 0.0 and would pass the second check.
    for (int i = 1; i < 7; ++i) {
        EXPECT_FALSE(pk.rows[0].value(i).isNull()) << i;
        EXPECT_DOUBLE_EQ(pk.rows[0].value(i).toDouble(), 0.0) << i;
    }
}

TEST_F(TabelaPagamentoNoBanco, soOAdministradorGravaOutraFilial)
{
    linhaGravada("02", "001", "TRU");
    // Both users belong to branch 01 and write to branch 02, so only the login differs.
    struct { const char *login; bool aceito; } casos[] = {{"ANA", false}, {"ADMINISTRADOR", true}};
    for (const auto &c : casos) {
        auto s = sessao(*conn, c.login, "01");
        ClientDataSet ds;
        abre(ds, *s, "02");
        novaLinha(ds, "02");
        bool gravou = false;
        try {
            gravou = ds.applyUpdates(0) == 0;
        } catch (const data::RemoteError &) {
        }
        EXPECT_EQ(gravou, c.aceito) << c.login;
    }
    // Branch 02 had 001 and gains one row, the administrator's. Had ANA's been stored as well,
    // there would be a 003.
    EXPECT_EQ(codigos("02"), QStringList({"001", "002"}));

    // nor through the generic provider, nor by changing a row of the own branch
    auto s = sessao(*conn);
    ClientDataSet geral;
    geral.setRemoteServer(s.get());
    geral.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    geral.setCommandText(QStringLiteral("Select * from TabelaPagamentoAutonomos where Filial='02'"));
    geral.open();
    geral.first();
    geral.edit();
    // A value no other row has, so the count below finds the change if it got through.
    geral.fieldByName("Diaria")->setValue(1.0);
    geral.post();
    EXPECT_THROW(geral.applyUpdates(0), data::RemoteError);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT COUNT(*) FROM TabelaPagamentoAutonomos WHERE Diaria=1")).toInt(), 0);

    // the own branch's rows, too, go only through the register's provider, which numbers them
    ClientDataSet propria;
    propria.setRemoteServer(s.get());
    propria.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    propria.setCommandText(QStringLiteral("Select * from TabelaPagamentoAutonomos where Filial='01'"));
    propria.open();
    propria.append();
    propria.fieldByName("Filial")->setValue("01");
    // The code that the general provider would have stored as it came, outside the server's
    // sequence.
    propria.fieldByName("Codigo")->setValue("999");
    propria.fieldByName("TipoDeVeiculo")->setValue("TRU");
    propria.fieldByName("Descricao")->setValue("FORA DA NUMERACAO");
    propria.post();
    bool gravou = false;
    try {
        gravou = propria.applyUpdates(0) == 0;
    } catch (const data::RemoteError &) {
    }
    EXPECT_FALSE(gravou);
    // Nothing was ever stored for branch 01 in this test, so the list must be empty.
    EXPECT_EQ(codigos("01"), QStringList());
}

TEST_F(TabelaPagamentoNoBanco, insercoesConcorrentesNuncaRepetemOCodigo)
{
    constexpr int sessoes = 20;
    std::atomic<int> erros{0};
    // Each thread has its own connection and session, and all of them insert into branch 01, so
    // they compete for the same sequence of codes.
    auto trabalho = [&] {
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        // Counts in an atomic; the message list used by abre is not made for several threads.
        ds.onReconcileError = [&](data::ReconcileEvent &) {
            ++erros;
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(sv::ProviderTabelaPagtoAutonomo));
        ds.setParam("P0", QStringLiteral("000"));
        ds.setParam("P1", QStringLiteral("01"));
        ds.open();
        // every workstation sends the same tick digits
        novaLinha(ds);
        erros += ds.applyUpdates(0);
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < sessoes; ++k)
        threads.emplace_back(trabalho);
    // The counter and the table are read only after the last insert has ended.
    for (auto &t : threads)
        t.join();
    ASSERT_EQ(erros.load(), 0);
    const QStringList todos = codigos();
    EXPECT_EQ(todos.size(), sessoes);
    // Twenty rows, no repeated code, no 000 and 020 as the last: together the checks leave just
    // 001 to 020, without a gap.
    EXPECT_EQ(QSet<QString>(todos.begin(), todos.end()).size(), sessoes);
    EXPECT_FALSE(todos.contains(QStringLiteral("000")));
    EXPECT_EQ(todos.last(), QStringLiteral("020"));
}

} // namespace
