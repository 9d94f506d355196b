// The entry's deletions on each back end: a bill refused by its stored state keeps every row, a
// bill deleted loses every detail row, the grouping deletion also drops the group links, and the
// removal of an invoice row rewrites the bill's totals or, failing half-way, changes nothing.
#include "appserver/db/tests/DbFixture.h"
#include "invoices/server/ExclusaoNoLancamento.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/Provider.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
namespace srv = invoices::server;

namespace {

// The author differs from BETO, who is stored on the bills, so the record of the deletion shows
// whose name was written.
const srv::AutorDaExclusao AutorDoTeste{QStringLiteral("ANA"), QDateTime(QDate(2026, 12, 17), QTime(10, 0))};

// Runs the entry's deletions on two identical bills: tests change the first and use the second to
// show that nothing else was touched. Calls go through recusaDe(), which wraps each in its own
// transaction and gives back the refusal text, empty when it was committed. The counting helpers
// then read the tables to see which rows are left.
class ExclusaoNoLancamento : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        conhecimento("000000000001");
        conhecimento("000000000002");
    }

    void exec(const char *sql, const data::Params &p = {}) { conn->exec(QString::fromUtf8(sql), p); }
    // Counts the rows stored under one control of branch 01. A table name can't be a bound
    // parameter, so it is put into the text and must be a literal of the test; the control is
    // bound.
    int conta(const char *tabela, const char *controle)
    {
        return conn->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(tabela)),
                            {P(QStringLiteral("C"), QLatin1String(controle))})
            .toInt();
    }
    // Returns the raw value of one column of the bill, so that a test can tell NULL from zero.
    QVariant doConhecimento(const char *coluna, const char *controle = "000000000001")
    {
        return conn->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(coluna)),
                            {P(QStringLiteral("C"), QLatin1String(controle))});
    }

    // A bill with two invoices, a cubage line, a remark and a group link on each side.
    void conhecimento(const char *controle)
    {
        const data::Params k{P(QStringLiteral("C"), QLatin1String(controle))};
        // The totals agree with the two invoices below: 10.5 + 20.0 = 30.5 in weight, 2 + 3 = 5
        // volumes and 500 + 1000 = 1500 in value. The bill starts in a state that allows deletion.
        exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, DACTE, SituacaoDaImpressaoDoCtrc, Peso, Volumes, ValorDaNota, FreteTotal, Usuario) VALUES "
             "('01', :C, '01', '01', '02', 'UNI', '00000000', '', 'AGUARDANDO IMPRESSAO', 30.5, 5, 1500.0, 87.25, 'BETO')",
             k);
        exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
             "ValorDaNota) VALUES ('01', :C, '11.111.111/0001-11', '1001', '1', '01', 2, 10.5, 500.0), "
             "('01', :C, '11.111.111/0001-11', '1002', '1', '01', 3, 20.0, 1000.0)",
             k);
        // The line is tied to invoice 1001, and its volume is 0.5 x 0.4 x 0.3 x 10 = 0.6.
        exec("INSERT INTO ConhecimentoCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, "
             "Quantidade, MetragemCubica) VALUES ('01', :C, '001', '1001', 0.5, 0.4, 0.3, 10, 0.6)",
             k);
        exec("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES ('01', :C, '001', 'FRAGIL')", k);
        // Here the bill is the group and names an older bill, 77.
        exec("INSERT INTO ConhecimentoGrupo (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo) "
             "VALUES ('01', :C, '01', '000000000077')",
             k);
        // Here the bill is the older one, named by group 88. Both bills of the fixture are linked
        // to that same group.
        exec("INSERT INTO ConhecimentoGrupo (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo) "
             "VALUES ('01', '000000000088', '01', :C)",
             k);
    }
    // A whole bill gives 2 invoices + 1 cubage line + 1 remark = 4. Group links are left out
    // because the tests count them side by side.
    int detalhes(const char *controle)
    {
        return conta("ConhecimentoNotaFiscal", controle) + conta("ConhecimentoCubagem", controle) +
               conta("ConhecimentoObservacao", controle);
    }
    // Counts the links that name the bill as grouped, which conta() doesn't see because it looks
    // at Controle.
    int gruposQueApontam(const char *controle)
    {
        return conn->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoGrupo WHERE ControleAntigo=:C"),
                            {P(QStringLiteral("C"), QLatin1String(controle))})
            .toInt();
    }
    // Runs f in a transaction and returns the message of a RemoteError, or an empty text after a
    // commit. Other exceptions pass through and fail the test.
    template <class F> QString recusaDe(F &&f)
    {
        try {
            // Declared inside the try block, so on a refusal the transaction ends without commit
            // before the message is returned and the tables are counted.
            db::Transaction tx(*conn);
            f();
            tx.commit();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
};

} // namespace

// Each stored state that forbids the deletion refuses it, whichever of the two methods runs,
// and the bill keeps all its rows.
TEST_F(ExclusaoNoLancamento, aStoredStateThatForbidsTheDeletionKeepsTheBillWhole)
{
    // The first three cases are refused for the print state. The last has a state that allows
    // deletion and is refused for the CT-e code 100 alone.
    struct Caso {
        const char *situacao, *codigoCte, *mensagem;
    } casos[] = {
        {"CANCELADO", "", "Este Conhecimento foi Cancelado e não poderá ser Excluido!"},
        {"DOCUMENTO IMPRESSO", "", "Este Conhecimento foi Impresso e não poderá ser Excluido!"},
        {"CTRC AGRUPADO", "", "Conhecimento foi Agrupado e não poderá ser Excluido"},
        {"AGUARDANDO IMPRESSAO", "100", "CT-e já enviado ao SEFAZ não pode mais ser alterado!"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.situacao);
        // Both columns are written in every round, so nothing from the previous case stays on the
        // bill.
        exec("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc=:S, CodigoDoErroCte=:E WHERE Controle='000000000001'",
             {P(QStringLiteral("S"), QString::fromUtf8(caso.situacao)), P(QStringLiteral("E"), QString::fromUtf8(caso.codigoCte))});
        const QString esperada = QString::fromUtf8(caso.mensagem);
        // The two deletions run one after the other on the same bill. This works because a refusal
        // changes nothing, so the second meets the same state as the first.
        EXPECT_EQ(recusaDe([&] { srv::excluiConhecimentoDoLancamento(*conn, "01", "000000000001", AutorDoTeste); }), esperada);
        EXPECT_EQ(recusaDe([&] { srv::deletarAgrupamento(*conn, "01", "000000000001", AutorDoTeste); }), esperada);
        EXPECT_EQ(conta("CONHECIMENTO", "000000000001"), 1);
        EXPECT_EQ(detalhes("000000000001"), 4);
        EXPECT_EQ(gruposQueApontam("000000000001"), 1);
    }
    // No bill has control 555, so the refusal is for a missing bill and not for a state.
    EXPECT_EQ(recusaDe([&] { srv::excluiConhecimentoDoLancamento(*conn, "01", "000000000555", AutorDoTeste); }),
              QString::fromUtf8("Conhecimento de Transporte não Cadastrado..."));
}

TEST_F(ExclusaoNoLancamento, theEntrysDeletionTakesTheBillAndEveryDetailRowAndNothingElse)
{
    // Fatal on a refusal, since the counts that follow mean something only after a commit.
    ASSERT_EQ(recusaDe([&] { srv::excluiConhecimentoDoLancamento(*conn, "01", "000000000001", AutorDoTeste); }), QString());
    EXPECT_EQ(conta("CONHECIMENTO", "000000000001"), 0);
    EXPECT_EQ(detalhes("000000000001"), 0);
    // Looks at the link in which the bill is the group. Links that name it as the older bill
    // belong to the next test.
    EXPECT_EQ(conta("ConhecimentoGrupo", "000000000001"), 0);
    // The deletion leaves one row in ConhecimentoExcluido under the bill's key. It is the table's
    // only row, so the next query needs no condition.
    EXPECT_EQ(conta("ConhecimentoExcluido", "000000000001"), 1);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Usuario FROM ConhecimentoExcluido")).toString().trimmed(), "ANA");
    // the other bill is untouched
    EXPECT_EQ(conta("CONHECIMENTO", "000000000002"), 1);
    EXPECT_EQ(detalhes("000000000002"), 4);
}

// The grouping deletion also drops the links of other groups that name the bill as grouped.
TEST_F(ExclusaoNoLancamento, theGroupingDeletionDropsTheLinksOnBothSides)
{
    // Proves that the link from group 88 is there beforehand, so the zero counted afterwards is
    // the work of the deletion.
    ASSERT_EQ(gruposQueApontam("000000000001"), 1);
    ASSERT_EQ(recusaDe([&] { srv::deletarAgrupamento(*conn, "01", "000000000001", AutorDoTeste); }), QString());
    EXPECT_EQ(conta("CONHECIMENTO", "000000000001"), 0);
    EXPECT_EQ(detalhes("000000000001"), 0);
    EXPECT_EQ(conta("ConhecimentoGrupo", "000000000001"), 0);
    EXPECT_EQ(gruposQueApontam("000000000001"), 0);
    // Group 88 also names the second bill. That link must survive, so the deletion has to select
    // by the older bill and not by the group.
    EXPECT_EQ(gruposQueApontam("000000000002"), 1);
    EXPECT_EQ(conta("ConhecimentoGrupo", "000000000002"), 1);
}

TEST_F(ExclusaoNoLancamento, removingInvoiceRowsRewritesOnlyTheTotals)
{
    // The fields are the invoice's key in the order branch, control, CNPJ, invoice number, series
    // and service, with the values stored by the fixture.
    const srv::NotaDoConhecimento primeira{"01", "000000000001", "11.111.111/0001-11", "1001", "1", "01"};
    ASSERT_EQ(recusaDe([&] { srv::excluiNotaDoConhecimento(*conn, primeira); }), QString());
    EXPECT_EQ(conta("ConhecimentoNotaFiscal", "000000000001"), 1);
    // What remains is invoice 1002, with weight 20.0, 3 volumes and value 1000.0.
    EXPECT_DOUBLE_EQ(doConhecimento("Peso").toDouble(), 20.0);
    EXPECT_EQ(doConhecimento("Volumes").toInt(), 3);
    EXPECT_DOUBLE_EQ(doConhecimento("ValorDaNota").toDouble(), 1000.0);

    // the last row: totals 0, the rest of the bill as it was
    srv::NotaDoConhecimento ultima = primeira;
    // The two invoices share the rest of the key, so changing the number is enough to name the
    // second.
    ultima.notaFiscal = QStringLiteral("1002");
    ASSERT_EQ(recusaDe([&] { srv::excluiNotaDoConhecimento(*conn, ultima); }), QString());
    EXPECT_EQ(conta("ConhecimentoNotaFiscal", "000000000001"), 0);
    EXPECT_DOUBLE_EQ(doConhecimento("Peso").toDouble(), 0.0);
    EXPECT_EQ(doConhecimento("Volumes").toInt(), 0);
    EXPECT_DOUBLE_EQ(doConhecimento("ValorDaNota").toDouble(), 0.0);
    EXPECT_FALSE(doConhecimento("Peso").isNull());
    EXPECT_DOUBLE_EQ(doConhecimento("FreteTotal").toDouble(), 87.25);
    EXPECT_EQ(doConhecimento("Usuario").toString().trimmed(), "BETO");
    // The cubage line names invoice 1001, which is gone by now, yet removing an invoice leaves the
    // cubage as it was.
    EXPECT_EQ(conta("ConhecimentoCubagem", "000000000001"), 1);
    EXPECT_EQ(conta("ConhecimentoNotaFiscal", "000000000002"), 2);
    EXPECT_DOUBLE_EQ(doConhecimento("Peso", "000000000002").toDouble(), 30.5);

    // a row that is no longer there
    EXPECT_EQ(recusaDe([&] { srv::excluiNotaDoConhecimento(*conn, ultima); }), QString::fromUtf8("NF-e não localizada neste Conhecimento!"));
}

TEST_F(ExclusaoNoLancamento, aLockedBillOrAFailureHalfWayLeavesTheRowAndTheTotals)
{
    const srv::NotaDoConhecimento nota{"01", "000000000001", "11.111.111/0001-11", "1001", "1", "01"};
    // Code 100 locks the bill against the removal of an invoice just as it does against deletion.
    exec("UPDATE CONHECIMENTO SET CodigoDoErroCte='100' WHERE Controle='000000000001'");
    EXPECT_EQ(recusaDe([&] { srv::excluiNotaDoConhecimento(*conn, nota); }),
              QString::fromUtf8("CT-e já enviado ao SEFAZ não pode mais ser alterado!"));
    EXPECT_EQ(conta("ConhecimentoNotaFiscal", "000000000001"), 2);
    // Lifts the lock, so that the next attempt gets past the check and reaches its writes.
    exec("UPDATE CONHECIMENTO SET CodigoDoErroCte='' WHERE Controle='000000000001'");

    // the totals' write fails after the row's delete ran
    if (backend() == db::Backend::SQLite) {
        // The trigger fires only for an update that names Peso. It is created after the lock was
        // cleared, and the rewrite of the totals is what sets it off.
        exec("CREATE TRIGGER FalhaNosTotais BEFORE UPDATE OF Peso ON CONHECIMENTO BEGIN SELECT RAISE(ABORT, 'falha forcada'); END");
    } else {
        // PostgreSQL takes a trigger's body from a separate function, so the same failure needs
        // two statements here.
        exec("CREATE FUNCTION falha_nos_totais() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha forcada'; END $$ LANGUAGE plpgsql");
        // FOR EACH ROW has to be written out, because PostgreSQL otherwise makes a statement
        // trigger.
        exec("CREATE TRIGGER FalhaNosTotais BEFORE UPDATE OF Peso ON CONHECIMENTO FOR EACH ROW EXECUTE FUNCTION falha_nos_totais()");
    }
    bool falhou = false;
    try {
        // recusaDe() can't serve here: it catches RemoteError alone, while this failure comes from
        // the engine and may arrive as another exception type.
        db::Transaction tx(*conn);
        srv::excluiNotaDoConhecimento(*conn, nota);
        tx.commit();
    } catch (const std::exception &) {
        falhou = true;
    }
    EXPECT_TRUE(falhou);
    // The invoice's delete had already run, so finding both rows again shows that it was undone
    // together with the failed totals.
    EXPECT_EQ(conta("ConhecimentoNotaFiscal", "000000000001"), 2);
    EXPECT_DOUBLE_EQ(doConhecimento("Peso").toDouble(), 30.5);
    EXPECT_EQ(doConhecimento("Volumes").toInt(), 5);
    EXPECT_DOUBLE_EQ(doConhecimento("ValorDaNota").toDouble(), 1500.0);
}
