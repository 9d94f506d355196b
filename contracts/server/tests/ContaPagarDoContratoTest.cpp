// The payable of a printed contract and the cancellation with its payable, on each engine: what
// is written, the refusals that write nothing, and the paid instalment that stops a cancellation.
#include "appserver/db/tests/DbFixture.h"
#include "contracts/server/ContaPagarDoContrato.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
namespace sv = cv::contracts::server;

namespace {

// Checks printing and cancelling at two levels. The fixture tests call the two functions on a
// database connection and read the resulting rows with plain SQL. The server tests go through the
// broker, where the menu right, the session's branch and the generic provider come into play. This
// fixed clock is one day after the issue date the fixture gives its contracts, so a date taken
// from the wrong source shows up in the assertions.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));

// Holds the builders for contracts and entries and the readers for results. Contracts live at
// branch "01" throughout, which the builders and the two calls rely on.
class ContaPagarDoContrato : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base set-up returns from that method alone, so it must be tested
        // again before the connection is used.
        if (IsSkipped())
            return;
        // The contracts below name this owner by the same document number; it is where the
        // payable's "JOSE DA SILVA" comes from.
        conn->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('123.456.789-01', 'JOSE DA SILVA')"));
    }

    // A null destination is stored as SQL NULL and a blank one as blanks, two forms the refusals
    // must treat alike. The contract number is ten zeros and the last two digits of the key, so it
    // stays distinct while those two digits differ.
    void contrato(const char *controle, const char *situacao = "AGUARDANDO IMPRESSAO", const char *destino = "02")
    {
        conn->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Serie, Contrato, FilialDestino, Emissao, Placa, "
                                  "Proprietario, Situacao, FilialViagem, NumeroDaViagem) VALUES ('01', :C, 'CF', :N, :D, :E, "
                                  "'ABC1234', '123.456.789-01', :S, '01', '00000001')"),
                   {P("C", QLatin1String(controle)), P("N", QStringLiteral("0000000000") + QLatin1String(controle).right(2)),
                    P("D", destino ? QVariant(QLatin1String(destino)) : QVariant()),
                    data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime},
                    P("S", QLatin1String(situacao))});
    }

    // Stores one entry with both amounts given; a test passes 0 for the side it does not use.
    void lancamento(const char *controle, const char *sequencia, double debito, double credito)
    {
        conn->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, "
                                  "Credito) VALUES ('01', :C, :S, '001', :D, :K)"),
                   {P("C", QLatin1String(controle)), P("S", QLatin1String(sequencia)),
                    data::Param{QStringLiteral("D"), debito, data::FieldType::Float},
                    data::Param{QStringLiteral("K"), credito, data::FieldType::Float}});
    }

    // The payable is entered at branch "03" while the contract belongs to "01", so a mix-up of the
    // two branches would show.
    bool gera(const char *controle, bool seisArgumentos = true)
    {
        db::Transaction tx(*conn);
        const bool ok = sv::geraContaPagarDoContrato(*conn, {QStringLiteral("01"), QLatin1String(controle), QStringLiteral("03"),
                                                             seisArgumentos},
                                                     kAgora);
        // Commits after a refusal too. Rows written before a false return would therefore stay and
        // be caught by the counts that follow.
        tx.commit();
        return ok;
    }

    // Like gera, it commits whatever the answer, so a partial cancellation would remain visible.
    bool cancela(const char *controle)
    {
        db::Transaction tx(*conn);
        const bool ok = sv::cancelaContratoDeFrete(*conn, QStringLiteral("01"), QLatin1String(controle));
        tx.commit();
        return ok;
    }

    // Returns the first row as trimmed text, which evens out padded columns. A query without rows
    // gives an empty list, so the comparison fails cleanly instead of reading past the end.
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
    // Accepts a date delivered as a date-time or as ISO text and drops the time of day, so one
    // assertion serves either form.
    QDate data(const QString &sql)
    {
        const QVariant v = conn->scalar(sql);
        const QDateTime d = v.toDateTime();
        return d.isValid() ? d.date() : QDateTime::fromString(v.toString().trimmed(), Qt::ISODate).date();
    }
};

TEST_F(ContaPagarDoContrato, oContratoImpressoGanhaUmPagarComOSaldoEUmaParcelaAberta)
{
    contrato("000000000001");
    // One credit and two debits: 1000 - 22.5 - 100 = 877.5, the amount expected in the purchase,
    // the instalment and its ledger entry.
    lancamento("000000000001", "001", 0, 1000);
    lancamento("000000000001", "002", 22.5, 0);
    lancamento("000000000001", "003", 100, 0);
    ASSERT_TRUE(gera("000000000001"));

    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagar")), 1);
    EXPECT_EQ(linha(QStringLiteral("SELECT FilialLancamento, Controle, TipoDeConta, Chave, Fornecedor, Diversos, Conta, Custo, "
                                   "Filial, Parcelas FROM ContaPagar")),
              QStringList({"03", "000000000001", "CONTRATO DE FRETE", "01 000000000001", "123.456.789-01", "JOSE DA SILVA", "0000",
                           "0000", "01", "1"}));
    EXPECT_DOUBLE_EQ(conn->scalar(QStringLiteral("SELECT ValorDaCompra FROM ContaPagar")).toDouble(), 877.5);
    // The purchase takes the contract's issue date, the 17th, while the registration on the next
    // line takes the clock's, the 18th.
    EXPECT_EQ(data(QStringLiteral("SELECT DataDaCompra FROM ContaPagar")), QDate(2026, 12, 17));
    EXPECT_EQ(data(QStringLiteral("SELECT DataDoCadastro FROM ContaPagar")), kAgora.date());

    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata")), 1);
    // The single instalment is numbered as the first of one.
    EXPECT_EQ(linha(QStringLiteral("SELECT Ordem, SituacaoDaDuplicata, RealOuEstimativa FROM ContaPagarDuplicata")),
              QStringList({"001/001", "ABERTA", "REAL"}));
    EXPECT_DOUBLE_EQ(conn->scalar(QStringLiteral("SELECT Valor FROM ContaPagarDuplicata")).toDouble(), 877.5);
    EXPECT_DOUBLE_EQ(conn->scalar(QStringLiteral("SELECT Saldo FROM ContaPagarDuplicata")).toDouble(), 877.5);
    // Thirty days from the 17th of December end on the 16th of January; counted from the print, it
    // would be the 17th.
    EXPECT_EQ(data(QStringLiteral("SELECT Vencimento FROM ContaPagarDuplicata")), QDate(2027, 1, 16));

    EXPECT_EQ(linha(QStringLiteral("SELECT Ordem, Sequencia, CodigoDeLancamento FROM ContaPagarDuplicataCC")),
              QStringList({"001/001", "001", "001"}));
    EXPECT_DOUBLE_EQ(conn->scalar(QStringLiteral("SELECT Debito FROM ContaPagarDuplicataCC")).toDouble(), 877.5);
    EXPECT_EQ(data(QStringLiteral("SELECT DataDoLancamento FROM ContaPagarDuplicataCC")), kAgora.date());

    // The number here is the payable's, not the contract's: both happen to be the first of their
    // kind. The branch "03" shows that the pointer names where the payable was entered.
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao, FilialCF, ControleCF FROM ContratoDeFrete")),
              QStringList({"DOCUMENTO IMPRESSO", "03", "000000000001"}));

    // a second print is refused and writes no second payable
    EXPECT_FALSE(gera("000000000001"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagar")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicataCC")), 1);
}

// A payable entered by the system must also have its cost-centre share: one row for the one
// instalment, holding the whole 500 under the "0000" account and centre, at the contract's own
// branch.
TEST_F(ContaPagarDoContrato, oPagarDoContratoEDoSistemaComSeuRateio)
{
    contrato("000000000002");
    lancamento("000000000002", "001", 0, 500);
    ASSERT_TRUE(gera("000000000002"));
    EXPECT_EQ(linha(QStringLiteral("SELECT LancadoPeloSistema FROM ContaPagar")), QStringList({"SIM"}));
    EXPECT_EQ(linha(QStringLiteral("SELECT Ordem, Conta, CentroDeCusto, Filial FROM ContaPagarCentroDeCusto")),
              QStringList({"001/001", "0000", "0000", "01"}));
    EXPECT_DOUBLE_EQ(conn->scalar(QStringLiteral("SELECT Valor FROM ContaPagarCentroDeCusto")).toDouble(), 500.0);
}

TEST_F(ContaPagarDoContrato, recusasNaoEscrevemNada)
{
    // Each case spoils one condition and leaves the rest in order, so a refusal can be tied to its
    // cause. With lanca false the contract gets no entries.
    struct Caso {
        const char *nome;
        const char *situacao;
        const char *destino;
        double debito;
        bool lanca;
        bool seisArgumentos;
    };
    // The negative case misses by one cent, 1000 - 1000.01 = -0.01, to pin the edge next to the
    // accepted zero balance.
    const Caso casos[] = {
        {"cancelado", "CANCELADO", "02", 0, true, true},
        {"ja impresso", "DOCUMENTO IMPRESSO", "02", 0, true, true},
        {"sem lancamentos", "AGUARDANDO IMPRESSAO", "02", 0, false, true},
        {"saldo negativo", "AGUARDANDO IMPRESSAO", "02", 1000.01, true, true},
        {"sem destino na forma de seis", "AGUARDANDO IMPRESSAO", nullptr, 0, true, true},
        {"destino em branco na forma de seis", "AGUARDANDO IMPRESSAO", "  ", 0, true, true},
    };
    int n = 0;
    for (const Caso &caso : casos) {
        // Adds the case's name to a failure message, as the assertions are shared by the whole
        // table.
        SCOPED_TRACE(caso.nome);
        // The array owns the text that the helpers take as a raw pointer, so it has to live
        // through the iteration. The rising number gives each case its own key.
        const QByteArray controle = QStringLiteral("%1").arg(++n, 12, 10, QLatin1Char('0')).toLatin1();
        contrato(controle.constData(), caso.situacao, caso.destino);
        if (caso.lanca) {
            lancamento(controle.constData(), "001", 0, 1000);
            if (caso.debito > 0)
                lancamento(controle.constData(), "002", caso.debito, 0);
        }
        EXPECT_FALSE(gera(controle.constData(), caso.seisArgumentos));
        // The status must still be the one inserted, whichever it was.
        EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Situacao FROM ContratoDeFrete WHERE Controle=:C"), {P("C", QString::fromLatin1(controle))})
                      .toString()
                      .trimmed(),
                  QLatin1String(caso.situacao));
    }
    // A key that matches no contract is refused at the row lock.
    EXPECT_FALSE(gera("999999999999"));
    // Counted once after the loop: a payable, instalment or pointer left by one of the refusals
    // would show here.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagar")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContratoDeFrete WHERE FilialCF IS NOT NULL")), 0);
}

TEST_F(ContaPagarDoContrato, aFormaComOrigemDispensaODestinoEOSaldoZeroGeraPagarDeZero)
{
    // The same missing destination that the previous test saw refused passes once the flag is
    // false, as in the call that names an origin.
    contrato("000000000001", "AGUARDANDO IMPRESSAO", nullptr);
    lancamento("000000000001", "001", 0, 500);
    EXPECT_TRUE(gera("000000000001", false));

    contrato("000000000002");
    lancamento("000000000002", "001", 0, 300);
    // Debit equals credit, 300 - 300 = 0. Only a balance below zero is refused, so a payable of
    // zero is written.
    lancamento("000000000002", "002", 300, 0);
    ASSERT_TRUE(gera("000000000002"));
    EXPECT_DOUBLE_EQ(conn->scalar(QStringLiteral("SELECT ValorDaCompra FROM ContaPagar WHERE Controle='000000000002'")).toDouble(), 0.0);
    // A zero instalment is still entered as open, not as already settled.
    EXPECT_EQ(linha(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata WHERE Controle='000000000002'")),
              QStringList({"ABERTA"}));
    // each payable its own number
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT ControleCF) FROM ContratoDeFrete")), 2);
}

TEST_F(ContaPagarDoContrato, cancelarLevaAsParcelasSalvoUmaLiquidada)
{
    // Contracts are printed in order on purpose: payables 1 and 2 then carry the same numbers as
    // contracts 1 and 2, and the statements below can pick either by that number.
    for (const char *c : {"000000000001", "000000000002"}) {
        contrato(c);
        lancamento(c, "001", 0, 1000);
        ASSERT_TRUE(gera(c));
    }
    contrato("000000000003");  // never printed: no payable to cancel

    // Settles the second payable's instalment directly in the table, standing in for a payment.
    conn->exec(QStringLiteral("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA' WHERE Controle='000000000002'"));
    EXPECT_FALSE(cancela("000000000002"));
    // Contract and instalment both keep their state, which shows that the test for settled
    // instalments runs before the writes.
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM ContratoDeFrete WHERE Controle='000000000002'")),
              QStringList({"DOCUMENTO IMPRESSO"}));
    EXPECT_EQ(linha(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata WHERE Controle='000000000002'")),
              QStringList({"LIQUIDADA"}));

    // The settled instalment belongs to the other contract and does not hold this one back.
    EXPECT_TRUE(cancela("000000000001"));
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM ContratoDeFrete WHERE Controle='000000000001'")), QStringList({"CANCELADO"}));
    EXPECT_EQ(linha(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata WHERE Controle='000000000001'")),
              QStringList({"CANCELADA"}));
    EXPECT_FALSE(cancela("000000000001"));  // already cancelled

    // With no payable to point to, cancelling changes the contract's status alone.
    EXPECT_TRUE(cancela("000000000003"));
    EXPECT_EQ(linha(QStringLiteral("SELECT Situacao FROM ContratoDeFrete WHERE Controle='000000000003'")), QStringList({"CANCELADO"}));
    EXPECT_FALSE(cancela("999999999999"));
}

// Over the wire: only a user holding a contract screen's menu row may print or cancel, and the
// payable's branch and the contract's state are the server's to decide.
TEST(ContaPagarDoContratoPeloServidor, osMetodosExigemATelaDoContrato)
{
    test::BancoDoTeste banco{"cvcontratocp_"};
    CV_REQUIRE_ENGINE();
    // An ordinary user whose session works at branch "01" and who has no menu row at first.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    f.setClock(kAgora);
    auto c = f.connection();
    c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Situacao, Proprietario) VALUES "
                           "('01', '000000000001', '000000000001', '02', 'AGUARDANDO IMPRESSAO', '123.456.789-01')"));
    // The debit is left out and so stored as null; the 750 expected further down shows that the
    // totals cope with that.
    c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Credito) VALUES "
                           "('01', '000000000001', '001', '001', 750)"));
    remote::ConnectionBroker &op = f.broker(remote::identity::Operacional);
    // the branch the caller names for the payable is not the one used: the session's is
    const remote::Args gera{"01", "000000000001", "99", "ABC1234", "01", "00000001"};
    // A missing right raises an error, unlike a refused contract, which answers false.
    EXPECT_THROW(op.appServer().call(QStringLiteral("GeraContaPagarContratoFrete"), gera), data::RemoteError);
    EXPECT_THROW(op.appServer().call(QStringLiteral("CancelaContratoDeFrete"), {"01", "000000000001", "01", "00000001", "", ""}),
                 data::RemoteError);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagar")).toInt(), 0);

    // One of the two contract screens is enough: this row opens both printing and cancelling.
    c->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                           "VALUES ('01', '0001', '1460', '0000', 'Contrato de Frete', 'OPERACIONAL', 'Form_ContratoDeFreteVRK')"));
    // The arguments are the ones refused above, so the new menu row alone makes the difference.
    EXPECT_TRUE(op.appServer().call(QStringLiteral("GeraContaPagarContratoFrete"), gera).toBool());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Situacao FROM ContratoDeFrete")).toString().trimmed(), "DOCUMENTO IMPRESSO");
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT ValorDaCompra FROM ContaPagar")).toDouble(), 750.0);
    // Branch "01" is the session's; the "99" in the call left no trace in the payable or in the
    // contract's pointer.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT FilialLancamento FROM ContaPagar")).toString().trimmed(), "01");
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT FilialCF FROM ContratoDeFrete")).toString().trimmed(), "01");
    // The contract is printed by now, so the repeated call comes back false and raises nothing.
    EXPECT_FALSE(op.appServer().call(QStringLiteral("GeraContaPagarContratoFrete"), gera).toBool());

    // the payable cancelled is the contract's own, whatever key the caller sends
    EXPECT_TRUE(op.appServer().call(QStringLiteral("CancelaContratoDeFrete"), {"01", "000000000001", "01", "00000001", "99", "X"}).toBool());
    // The last two arguments named a payable that does not exist, yet the contract and the
    // instalment it points to are both cancelled.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Situacao FROM ContratoDeFrete")).toString().trimmed(), "CANCELADO");
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata")).toString().trimmed(), "CANCELADA");
}

// A workstation cannot settle, reopen or invent payables through the generic provider or its own
// statements, even as the administrator: an instalment is "LIQUIDADA" only through finance.
TEST(ContaPagarDoContratoPeloServidor, oProviderGeralNaoGravaOPagar)
{
    test::BancoDoTeste banco{"cvcontratocp_"};
    CV_REQUIRE_ENGINE();
    test::ServerFixture f(banco.opcoes);
    f.setClock(kAgora);
    auto c = f.connection();
    c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Situacao) VALUES "
                           "('01', '000000000001', '000000000001', '02', 'AGUARDANDO IMPRESSAO')"));
    c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Credito) VALUES "
                           "('01', '000000000001', '001', '001', 750)"));
    remote::ConnectionBroker &op = f.broker(remote::identity::Operacional);
    // Plate and trip may be blank, since the server does not read them from the call. The payable
    // this creates is the target of the two attempts below.
    ASSERT_TRUE(op.appServer().call(QStringLiteral("GeraContaPagarContratoFrete"), {"01", "000000000001", "01", "", "", ""}).toBool());

    data::ClientDataSet ds;
    ds.setRemoteServer(&op);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QStringLiteral("Select * from ContaPagarDuplicata"));
    // A refusal may arrive as an exception or as a count of rejected rows, and either form sets
    // this flag.
    bool recusado = false;
    try {
        ds.open();
        // There is one instalment to edit, so the update that follows really carries a change.
        ASSERT_EQ(ds.recordCount(), 1);
        ds.edit();
        ds.fieldByName(QStringLiteral("SituacaoDaDuplicata"))->setValue(QStringLiteral("LIQUIDADA"));
        ds.post();
        // With no errors tolerated, a result other than zero means the change was turned down.
        recusado = ds.applyUpdates(0) != 0;
    } catch (const std::exception &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);

    data::ClientDataSet sql;
    sql.setRemoteServer(&op);
    sql.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The second attempt sends an update as the command text of a query, bypassing the row editing
    // tried above.
    sql.setCommandText(QStringLiteral("Update ContaPagarDuplicata set SituacaoDaDuplicata='LIQUIDADA'"));
    EXPECT_THROW(sql.open(), std::exception);
    // Read through the server's own connection after both attempts: the instalment is still open,
    // so neither reached the table.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata")).toString().trimmed(), "ABERTA");
}

} // namespace
