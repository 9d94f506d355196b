// The contract packet on each engine (SQLite here, PostgreSQL with the test command's cluster):
// a new contract under the server's numbers pointing its trip or delivery list to it in the same
// ApplyUpdates, numbering under concurrent sessions, the guards (no delete, frozen states,
// server-owned columns, one contract in force per trip) and the month's statements.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "contracts/Consultas.h"
#include "contracts/EntradasDoDataSet.h"
#include "contracts/LancamentosDoContrato.h"
#include "contracts/server/ServidorContrato.h"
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

// Drives the freight contract through a client dataset, a provider session and a real database,
// then reads the tables back with plain SQL to see what was stored. The fixture registers the
// contract's provider and table rule and seeds trips and one delivery list. A test opens a
// session, opens a dataset on it, appends a contract with its nested entries and sends everything
// with one applyUpdates. Refusals reach the tests either as an error count with messages gathered
// in recusas, or as a RemoteError. The function below grants every screen permission, so no
// refusal here comes from missing rights.
bool podeUsarAsTelasDoContrato(db::Connection &, const QStringList &) { return true; }

// Gives the nested dataset of the contract row ds stands on, opening it on first use. Callers use
// the pointer only while ds lives and do not delete it.
ClientDataSet *nivelDoContrato(ClientDataSet &ds, const char *nome)
{
    ClientDataSet *n = ds.fieldByName(nome)->nestedDataSet();
    if (!n->active())
        n->open();
    return n;
}

// Shared ground of the contract tests: the seeded rows, the helpers that act as the screen, and
// the readers that look straight into the tables.
class ContratoNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself or
        // it would go on seeding without a usable database.
        if (IsSkipped())
            return;
        registry->add(sv::providerDeContratoDeFrete());
        registry->addTableRule(sv::regraDoContrato());
        // Trips 00000001 to 00000025, padded to eight digits. The concurrency test needs a
        // separate trip for each of its 20 sessions, because a trip holds one contract in force.
        for (int i = 1; i <= 25; ++i)
            conn->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Proprietario, Situacao) VALUES "
                                      "('01', :N, 'ABC1234', '123.456.789-01', 'AGUARDANDO LIBERACAO')"),
                       {P("N", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')))});
        // The delivery list carries the same number as trip 00000007 on purpose: the test of
        // origin RE can then tell which of the two tables was pointed to the contract.
        conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Placa, Situacao) VALUES "
                                  "('01', 'REC', '00000007', 'ABC1234', 'EMITIDA')"));
    }

    // Builds a session that writes as ANA of the given branch. The connection is a parameter
    // because the concurrent test gives each thread its own, while the others pass the fixture's.
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, const char *filial = "01")
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QLatin1String(filial), podeUsarAsTelasDoContrato});
        return s;
    }

    // Opens ds on one contract of branch 01. No contract here is stored under the default "?", so
    // ds opens without rows but with its fields and nested levels, ready for an append.
    void abre(ClientDataSet &ds, db::ProviderSession &s, const QString &controle = QStringLiteral("?"))
    {
        ds.setRemoteServer(&s);
        // Keeps each refusal's text for the assertions and cancels the change. The list is not
        // guarded by a lock, so this helper fits only tests that run on one thread.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(sv::ProviderContratoDeFrete));
        ds.setCommandText(QString::fromUtf8(contracts::consulta::ContratoPorChave));
        ds.setParam("P0", QStringLiteral("01"));
        ds.setParam("P1", controle);
        ds.open();
    }

    // A new contract as the screen appends it: the time-of-day digits in both numbers.
    static void novoContrato(ClientDataSet &ds, const char *viagem = "00000001", const char *origem = "VIAGEM")
    {
        ds.append();
        // Both numbers and the status are values the server is expected to replace: 143512 becomes
        // a number of its own and DOCUMENTO IMPRESSO becomes AGUARDANDO IMPRESSAO. With origem
        // "RE", NumeroDaViagem holds the number of a delivery list instead of a trip.
        const std::pair<const char *, QVariant> campos[] = {
            {"Filial", "01"}, {"Controle", "143512"}, {"Contrato", "143512"}, {"Serie", "CF"},
            {"Placa", "ABC1234"}, {"Proprietario", "123.456.789-01"}, {"Motorista", "123.456.789-01"},
            {"Situacao", "DOCUMENTO IMPRESSO"}, {"FilialViagem", "01"}, {"NumeroDaViagem", viagem},
            {"Emissao", QDateTime(QDate(2026, 12, 17), QTime(0, 0))}, {"OrigemDoContrato", origem}};
        for (const auto &[campo, valor] : campos)
            ds.fieldByName(campo)->setValue(valor);
        ds.post();
    }

    // Appends one entry to the contract ds stands on, so the contract must already be there. Its
    // key is copied from the header, which on a new contract is still the provisional 143512; the
    // server's number has to reach the entries too.
    static void lancamento(ClientDataSet &ds, const char *sequencia, const char *codigo, double debito, double credito)
    {
        ClientDataSet *l = nivelDoContrato(ds, sv::NivelLancamentos);
        l->append();
        l->fieldByName("Filial")->setValue(ds.fieldByName("Filial")->asString());
        l->fieldByName("Controle")->setValue(ds.fieldByName("Controle")->asString());
        l->fieldByName("Sequencia")->setValue(QLatin1String(sequencia));
        l->fieldByName("CodigoDoLancamento")->setValue(QLatin1String(codigo));
        // A side that is zero is left unset instead of written as 0. With debito 22 and credito 0,
        // only Debito gets a value.
        if (debito > 0)
            l->fieldByName("Debito")->setValue(debito);
        if (credito > 0)
            l->fieldByName("Credito")->setValue(credito);
        l->post();
    }

    // First row of a query as trimmed text, which evens out padded character columns. A null
    // column reads as "", the same as empty text, and a query without rows gives an empty list.
    QStringList linha(const QString &sql)
    {
        const data::DataPacket pk = conn->query(sql);
        QStringList out;
        if (!pk.rows.isEmpty())
            for (const QVariant &v : pk.rows.first())
                out << v.toString().trimmed();
        return out;
    }
    int conta(const QString &sql) { return conn->scalar(sql).toInt(); }

    // Sessions share this registry, those of the threads included; it is filled in SetUp, before
    // the first session is made.
    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Collects over the whole test, across datasets. A test that reads value(0) after an earlier
    // refusal has to clear it first.
    QStringList recusas;
};

TEST_F(ContratoNoBanco, umContratoNovoTemOsNumerosDoServidorEATuaViagemApontaParaEle)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novoContrato(ds);
    lancamento(ds, "001", "001", 0, 1000);
    lancamento(ds, "002", "006", 22, 0);
    // The observation is a second nested level of the same contract. It also goes in under the
    // provisional number, to show that the renumbering reaches both levels.
    ClientDataSet *obs = nivelDoContrato(ds, sv::NivelObservacoes);
    obs->append();
    obs->fieldByName("Filial")->setValue("01");
    obs->fieldByName("Controle")->setValue("143512");
    obs->fieldByName("Linha")->setValue("001");
    obs->fieldByName("Observacao")->setValue("ENTREGAR ATE SEXTA");
    obs->post();
    // Zero tolerated errors, and the result is the number of errors met. Header, entries and
    // observation travel in this one call; the messages are printed only if it fails.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    // The first contract of an empty table gets number 1 padded to twelve digits, in both columns,
    // and the status sent by the client is not kept.
    EXPECT_EQ(linha(QStringLiteral("SELECT Controle, Contrato, Situacao, FilialCF FROM ContratoDeFrete")),
              QStringList({"000000000001", "000000000001", "AGUARDANDO IMPRESSAO", ""}));
    EXPECT_EQ(linha(QStringLiteral("SELECT FilialContrato, ControleContrato FROM Viagem WHERE NumeroDaViagem='00000001'")),
              QStringList({"01", "000000000001"}));
    // Counting under the server's number proves that the children moved along with the header;
    // rows left under 143512 would not be found.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFreteLancamento WHERE Controle='000000000001'")), 2);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFreteObservacao WHERE Controle='000000000001'")), 1);

    // a second opening finds it through the trip
    ClientDataSet achado;
    abre(achado, *s);
    // The helper is used for its session, handler and provider; the dataset is then closed to take
    // another command and its parameters.
    achado.close();
    achado.setCommandText(QString::fromUtf8(contracts::consulta::ContratoDaViagem));
    achado.setParam("P0", QStringLiteral("01"));
    achado.setParam("P1", QStringLiteral("00000001"));
    achado.open();
    ASSERT_EQ(achado.recordCount(), 1);
    EXPECT_EQ(achado.fieldByName("Controle")->asString().trimmed(), "000000000001");
    EXPECT_EQ(nivelDoContrato(achado, sv::NivelLancamentos)->recordCount(), 2);
}

TEST_F(ContratoNoBanco, aRelacaoDeEntregaApontaParaOContratoDeOrigemRE)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    // The same number exists as a trip and as a delivery list, so only the origin tells the server
    // which one is meant.
    novoContrato(ds, "00000007", "RE");
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(linha(QStringLiteral("SELECT FilialContrato, ControleContrato FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000007'")),
              QStringList({"01", "000000000001"}));
    // Trip 00000007 has to stay without a contract. A link made by number alone, ignoring the
    // origin, would show up here.
    EXPECT_EQ(linha(QStringLiteral("SELECT ControleContrato FROM Viagem WHERE NumeroDaViagem='00000007'")), QStringList({""}));
}

TEST_F(ContratoNoBanco, umaViagemComContratoEmVigorNaoGanhaOutro)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novoContrato(ds);
    ASSERT_EQ(ds.applyUpdates(0), 0);
    ClientDataSet outro;
    abre(outro, *s);
    // Same trip as the first contract, which is still waiting to be printed and therefore in
    // force.
    novoContrato(outro);
    // This rule is reported as one failed row through the reconcile handler, not as an exception,
    // so the user's message can be read from recusas.
    EXPECT_EQ(outro.applyUpdates(0), 1);
    EXPECT_EQ(recusas.value(0), "Esta Viagem já tem um Contrato de Frete");

    // once cancelled, the trip gets a new contract
    conn->exec(QStringLiteral("UPDATE ContratoDeFrete SET Situacao='CANCELADO'"));
    ClientDataSet novo;
    abre(novo, *s);
    novoContrato(novo);
    EXPECT_EQ(novo.applyUpdates(0), 0);
    // The new contract is number 2, so the refused attempt used up no number, and the trip now
    // points to the new contract instead of the cancelled one.
    EXPECT_EQ(linha(QStringLiteral("SELECT ControleContrato FROM Viagem WHERE NumeroDaViagem='00000001'")),
              QStringList({"000000000002"}));
}

TEST_F(ContratoNoBanco, semViagemNaoHaContrato)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    // Only trips 00000001 to 00000025 are seeded, so this number matches none.
    novoContrato(ds, "99999999");
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(recusas.value(0), "Viagem não Localizada!");
    // The refusal must leave nothing behind: a contract row without its trip would be counted
    // here.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFrete")), 0);
}

TEST_F(ContratoNoBanco, contratoNaoSeExcluiEOFechadoNaoMuda)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novoContrato(ds);
    lancamento(ds, "001", "001", 0, 1000);
    ASSERT_EQ(ds.applyUpdates(0), 0);
    ds.close();
    // Opened again under the number the server gave, so that the changes below act on a stored row
    // and not on a fresh append.
    abre(ds, *s, QStringLiteral("000000000001"));
    ASSERT_EQ(ds.recordCount(), 1);

    ds.remove();
    // Deleting the contract makes the whole call throw, unlike the rules that come back as an
    // error count.
    EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFrete")), 1);
    // The refused deletion is still pending in the dataset. Without dropping it, the next
    // applyUpdates would send it again and throw for the wrong reason.
    ds.cancelUpdates();

    // the status and the payable's key are the server methods'
    ds.edit();
    // Even a status the system knows is refused when it comes as a plain edit of the row.
    ds.fieldByName("Situacao")->setValue("CANCELADO");
    ds.post();
    EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);
    ds.cancelUpdates();
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM ContratoDeFrete")), QStringList({"AGUARDANDO IMPRESSAO"}));

    // entries of an open contract change; of a printed one they do not
    lancamento(ds, "002", "002", 100, 0);
    EXPECT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // Written past the dataset, which knows nothing of this change. The refusal that follows
    // therefore has to rest on the status stored in the table.
    conn->exec(QStringLiteral("UPDATE ContratoDeFrete SET Situacao='DOCUMENTO IMPRESSO'"));
    // Makes value(0) below the message of this refusal and no earlier one.
    recusas.clear();
    lancamento(ds, "003", "003", 0, 50);
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(recusas.value(0), contracts::mensagemDeContratoFechado(contracts::kSituacaoImpresso));
    // Entries 001 and 002 were saved while the contract was open; 003 must be missing.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFreteLancamento")), 2);
}

TEST_F(ContratoNoBanco, outroProviderNaoGravaContratos)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    ds.setRemoteServer(s.get());
    ds.onReconcileError = [this](data::ReconcileEvent &e) {
        recusas.append(e.error.message);
        return data::ReconcileAction::Cancel;
    };
    // The same query and the same new contract as elsewhere, but sent through the general
    // provider.
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QString::fromUtf8(contracts::consulta::ContratoPorChave));
    ds.setParam("P0", QStringLiteral("01"));
    ds.setParam("P1", QStringLiteral("?"));
    bool recusado = false;
    // The refusal may come at opening, as an exception on saving or as an error count. Each of
    // them passes, as long as no contract is stored.
    try {
        ds.open();
        novoContrato(ds);
        recusado = ds.applyUpdates(0) != 0;
    } catch (const data::RemoteError &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFrete")), 0);
}

TEST_F(ContratoNoBanco, sessoesConcorrentesNuncaDividemUmNumero)
{
    constexpr int sessoes = 20;
    std::atomic<int> erros{0};
    // One workstation: its own connection, session and dataset, and trip k + 1, so that the
    // sessions compete for numbers and not for a trip. Session 0 takes trip 00000001 and session
    // 19 takes 00000020.
    auto trabalho = [&](int k) {
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        // The handler counts in an atomic instead of using abre, whose message list must not be
        // appended to from several threads.
        ds.onReconcileError = [&](data::ReconcileEvent &) {
            ++erros;
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(sv::ProviderContratoDeFrete));
        ds.setCommandText(QString::fromUtf8(contracts::consulta::ContratoPorChave));
        ds.setParam("P0", QStringLiteral("01"));
        ds.setParam("P1", QStringLiteral("?"));
        ds.open();
        // every workstation sends the same time digits
        novoContrato(ds, QStringLiteral("%1").arg(k + 1, 8, 10, QLatin1Char('0')).toLatin1().constData());
        lancamento(ds, "001", "001", 0, 1000);
        // A refused row may be counted twice, by the handler and by the result. That does no harm,
        // since the test only asks whether the total is zero.
        erros += ds.applyUpdates(0);
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < sessoes; ++k)
        threads.emplace_back(trabalho, k);
    // All threads must have ended before the counter and the tables are read, and before the
    // locals they captured by reference go away.
    for (auto &t : threads)
        t.join();
    ASSERT_EQ(erros.load(), 0);
    // Sets drop repeated values, so a size of 20 below means that no two contracts share a number.
    QSet<QString> controles, contratos;
    for (const auto &r : conn->query(QStringLiteral("SELECT Controle, Contrato FROM ContratoDeFrete")).rows) {
        controles.insert(r.value(0).toString());
        contratos.insert(r.value(1).toString());
        EXPECT_EQ(r.value(0).toString().size(), 12);
    }
    EXPECT_EQ(controles.size(), sessoes);
    EXPECT_EQ(contratos.size(), sessoes);
    // Twenty saves starting from an empty table reach exactly number 20 when none is skipped on
    // the way.
    EXPECT_TRUE(controles.contains(QStringLiteral("000000000020")));
    // Of the 25 seeded trips, only the 20 used by the sessions may have a link.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem WHERE ControleContrato IS NOT NULL")), sessoes);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFreteLancamento")), sessoes);
}

TEST_F(ContratoNoBanco, osSomatoriosDoMesDeixamDeForaOContratoEditado)
{
    // Stores a contract by direct SQL, since the provider would choose number and status itself.
    // It gets three entries: freight as credit 001, INSS as debit 006 and IRRF as debit 009, a
    // tenth of the INSS.
    auto contrato = [&](const char *controle, const char *situacao, const QDateTime &emissao, double frete, double inss) {
        conn->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Placa, Proprietario, Situacao, Emissao) "
                                  "VALUES ('01', :C, 'ABC1234', '123.456.789-01', :S, :E)"),
                   {P("C", QLatin1String(controle)), P("S", QLatin1String(situacao)), data::Param{"E", emissao, data::FieldType::DateTime}});
        conn->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Credito) "
                                  "VALUES ('01', :C, '001', '001', :V)"),
                   {P("C", QLatin1String(controle)), data::Param{"V", frete, data::FieldType::Float}});
        conn->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito) "
                                  "VALUES ('01', :C, '002', '006', :V)"),
                   {P("C", QLatin1String(controle)), data::Param{"V", inss, data::FieldType::Float}});
        conn->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito) "
                                  "VALUES ('01', :C, '003', '009', :V)"),
                   {P("C", QLatin1String(controle)), data::Param{"V", inss / 10, data::FieldType::Float}});
    };
    const QDateTime hoje(QDate(2026, 12, 17), QTime(10, 0));
    // Only the first two belong to the sum. The others fail one condition each: cancelled, the
    // month before, and the same month of another year. Each amount is double the one before, so a
    // wrong total shows which contract slipped in.
    contrato("000000000001", "AGUARDANDO IMPRESSAO", QDateTime(QDate(2026, 12, 1), QTime(8, 0)), 1000, 22);
    // Late on the last day of the month and after "hoje": the sum covers the whole month, not just
    // the days up to now.
    contrato("000000000002", "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 31), QTime(23, 0)), 2000, 44);
    contrato("000000000003", "CANCELADO", QDateTime(QDate(2026, 12, 5), QTime(8, 0)), 4000, 88);
    contrato("000000000004", "AGUARDANDO IMPRESSAO", QDateTime(QDate(2026, 11, 30), QTime(8, 0)), 8000, 176);
    contrato("000000000005", "AGUARDANDO IMPRESSAO", QDateTime(QDate(2025, 12, 10), QTime(8, 0)), 16000, 352);

    // Returns freight and INSS of the month without the contract named by filial and controle. A
    // query without rows would read as 0 for both.
    auto mes = [&](const char *filial, const char *controle) {
        const data::DataPacket pk = conn->query(
            QString::fromUtf8(contracts::consulta::FreteEInssDoMes),
            {data::Param{"Hoje", hoje, data::FieldType::DateTime}, P("Cancelado", "CANCELADO"), P("Placa", "ABC1234"),
             P("Proprietario", "123.456.789-01"), P("Frete", "001"), P("Inss", "006"), P("Filial", QLatin1String(filial)),
             P("Controle", QLatin1String(controle))});
        return std::pair{pk.rows.value(0).value(0).toDouble(), pk.rows.value(0).value(1).toDouble()};
    };
    // Empty keys match no contract, so nothing is left out: 1000 + 2000 = 3000 and 22 + 44 = 66.
    EXPECT_EQ(mes("", ""), std::pair(3000.0, 66.0));
    // Leaving out contract 2 keeps only contract 1, with 1000 and 22.
    EXPECT_EQ(mes("01", "000000000002"), std::pair(1000.0, 22.0));

    const data::DataPacket irrf = conn->query(
        QString::fromUtf8(contracts::consulta::IrrfDoMes),
        {data::Param{"Hoje", hoje, data::FieldType::DateTime}, P("Cancelado", "CANCELADO"), P("Placa", "ABC1234"),
         P("Proprietario", "123.456.789-01"), P("Irrf", "009"), P("Filial", "01"), P("Controle", "000000000001")});
    // With contract 1 left out, the IRRF of contract 2 remains: 44 / 10 = 4.4. That value has no
    // exact binary form, hence the tolerance.
    EXPECT_NEAR(irrf.rows.value(0).value(0).toDouble(), 4.4, 1e-9);
}

// What a contract screen does: open the parameter tables, create the contract of a seeded trip,
// post freight and advance through the entry rules over the nested dataset, save, and find it
// again through the trip with the deductions the tables give.
TEST_F(ContratoNoBanco, oContratoDaViagemComFreteAdiantamentoEDeducoes)
{
    // With these values a freight of 5000 has a base of 20 percent, 1000, and 11 percent of it is
    // 110, under a ceiling of 500.
    conn->exec(QStringLiteral("INSERT INTO Inss (Codigo, BaseDeCalculo, Aliquota, LimiteMaximo) VALUES ('001', 20, 11, 500)"));
    conn->exec(QStringLiteral("INSERT INTO Irrf (Codigo, ValorMinimoRetencao) VALUES ('001', 10)"));
    // stored out of order: the lowest bracket that covers the base decides all the same
    conn->exec(QStringLiteral("INSERT INTO IrrfFaixa (Codigo, Ate, Aliquota, Deduzir) VALUES ('003', 999999999, 27.5, 869.36)"));
    conn->exec(QStringLiteral("INSERT INTO IrrfFaixa (Codigo, Ate, Aliquota, Deduzir) VALUES ('002', 3000, 7.5, 142.80)"));
    conn->exec(QStringLiteral("INSERT INTO IrrfFaixa (Codigo, Ate, Aliquota, Deduzir) VALUES ('001', 1000, 0, 0)"));
    conn->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, INSSRecolhe) VALUES ('123.456.789-01', 'JOSE', 'SIM')"));
    // this month's other contract of plate and owner already withheld 490.00
    conn->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Placa, Proprietario, Situacao, Emissao) "
                              "VALUES ('02', '000000000099', 'ABC1234', '123.456.789-01', 'DOCUMENTO IMPRESSO', :E)"),
               {data::Param{"E", QDateTime(QDate(2026, 12, 2), QTime(9, 0)), data::FieldType::DateTime}});
    // Stored under branch 02 while the new contract is of branch 01: the month's ceiling has to
    // count across branches. It leaves 500 - 490 = 10.
    conn->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito) "
                              "VALUES ('02', '000000000099', '001', '006', 490)"));
    const QDateTime hoje(QDate(2026, 12, 17), QTime(10, 0));

    auto s = sessao(*conn);
    auto tabela = [&](ClientDataSet &t, const char *sql) {
        t.setRemoteServer(s.get());
        t.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        t.setCommandText(QLatin1String(sql));
        t.open();
    };
    ClientDataSet inss, irrf, faixas;
    tabela(inss, "Select * from Inss");
    tabela(irrf, "Select * from Irrf");
    tabela(faixas, "Select * from IrrfFaixa");

    ClientDataSet ds;
    abre(ds, *s);
    novoContrato(ds, "00000003");
    // The appended row says DOCUMENTO IMPRESSO and carries no time of day. It is set to the open
    // status and to the moment the month's query uses, as the entry rules work on an open
    // contract.
    ds.edit();
    ds.fieldByName("Situacao")->setValue(contracts::kSituacaoAguardando);
    ds.fieldByName("Emissao")->setValue(hoje);
    ds.post();

    contracts::ContextoDoContrato ctx;
    ctx.situacao = contracts::kSituacaoAguardando;
    ctx.placa = ds.fieldByName("Placa")->asString();
    ctx.proprietario = ds.fieldByName("Proprietario")->asString();
    ctx.proprietarioDaViagem = ctx.proprietario;
    ctx.inss = contracts::parametrosInss(inss);
    ctx.irrf = contracts::parametrosIrrf(irrf, faixas);
    // Both callbacks query the database when the rules ask, and hold ds and hoje by reference, so
    // these have to outlive the rules object.
    ctx.inssRecolhe = [&](const QString &p) {
        return conn->scalar(QStringLiteral("Select INSSRecolhe from MOTORISTAPROPRIETARIO where CnpjCpf=:P0"), {P("P0", p)}).toString();
    };
    // Leaves out the contract being edited by its provisional key. It is not stored yet, so the
    // result is the 490 of the other contract, taken from the second column.
    ctx.inssNoMes = [&](const QString &placa, const QString &p) {
        const data::DataPacket pk = conn->query(
            QString::fromUtf8(contracts::consulta::FreteEInssDoMes),
            {data::Param{"Hoje", hoje, data::FieldType::DateTime}, P("Cancelado", "CANCELADO"), P("Placa", placa),
             P("Proprietario", p), P("Frete", "001"), P("Inss", "006"), P("Filial", ds.fieldByName("Filial")->asString()),
             P("Controle", ds.fieldByName("Controle")->asString())});
        return pk.rows.value(0).value(1).toDouble();
    };
    ClientDataSet *lct = nivelDoContrato(ds, sv::NivelLancamentos);
    // Writes through to the nested dataset of ds, so what the rules post is sent together with the
    // header by the applyUpdates below.
    contracts::EntradasDoDataSet entradas(*lct, QStringLiteral("01"), ds.fieldByName("Controle")->asString());
    contracts::LancamentosDoContrato regras(entradas, ctx);
    // An empty text means the entry was accepted. The test posts only freight and advance; the 006
    // entry expected at the end is the work of the rules.
    EXPECT_TRUE(regras.lanca(QStringLiteral("001-C-FRETE"), 5000).isEmpty());
    EXPECT_TRUE(regras.lanca(QStringLiteral("002-D-ADIANTAMENTO"), 1000).isEmpty());
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    ClientDataSet achado;
    abre(achado, *s);
    achado.close();
    achado.setCommandText(QString::fromUtf8(contracts::consulta::ContratoDaViagem));
    achado.setParam("P0", QStringLiteral("01"));
    achado.setParam("P1", QStringLiteral("00000003"));
    achado.open();
    ASSERT_EQ(achado.recordCount(), 1);
    QMap<QString, double> valores;
    ClientDataSet *salvos = nivelDoContrato(achado, sv::NivelLancamentos);
    // Each entry fills one side and the empty one counts as 0, so the sum gives the amount without
    // asking whether it is credit or debit.
    for (salvos->first(); !salvos->eof(); salvos->next())
        valores[salvos->fieldByName("CodigoDoLancamento")->asString().trimmed()] =
            salvos->fieldByName("Credito")->asFloat() + salvos->fieldByName("Debito")->asFloat();
    // INSS 110.00 cut to the 10.00 left under the month's ceiling; IRRF 150.00 - 142.80 = 7.20 is
    // below the 10.00 minimum, so none
    const QMap<QString, double> esperado{{"001", 5000}, {"002", 1000}, {"006", 10}};
    // Comparing whole maps also proves what is absent: an IRRF entry of any amount would add a key
    // and fail.
    EXPECT_EQ(valores, esperado);
}

} // namespace
