// The quotation's server part through the in-process server: the nested quotation packet with
// server-assigned keys, the write-off of quotations bills already took, and the freight
// recalculation of bills written all at once or not at all.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Every test gets its own server fixture. Rows are set up and checked by direct SQL on `db`, while
// the work under test goes through the server's connections, so the checks see what was really
// stored.
class ServidorCotacao : public ::testing::Test {
protected:
    // A fixed clock keeps whatever the server dates by it independent of the day the tests run.
    void SetUp() override { f.setClock(QDateTime(QDate(2026, 6, 10), QTime(9, 30))); }
    void exec(const QString &sql) { db->exec(sql); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Trimmed so that a column padded with blanks compares equal to the plain text.
    QString texto(const QString &sql) { return scalar(sql).toString().trimmed(); }
    // Writes the quotation and one item in the same state, so a test can tell whether closing
    // reaches the items too.
    void cotacao(const char *controle, const char *situacao)
    {
        exec(QStringLiteral("INSERT INTO Cotacao (FilialLancamento, Controle, Situacao, CnpjDoCliente) VALUES ('01', '%1', '%2', "
                            "'61.234.567/0001-17')").arg(QLatin1String(controle), QLatin1String(situacao)));
        exec(QStringLiteral("INSERT INTO CotacaoItem (FilialLancamento, Controle, Sequencia, Situacao) VALUES ('01', '%1', '000001', "
                            "'%2')").arg(QLatin1String(controle), QLatin1String(situacao)));
    }
    // The control number doubles as the bill number. Without `cotacao` the bill names no
    // quotation, which suits the recalculation tests.
    void conhecimento(const char *controle, double valor, double total, const char *cotacao = "")
    {
        // Each arg() fills the lowest placeholder left: the control number takes both %1, then
        // value, total and quotation take %2, %3 and %4. The order of the calls is the order of
        // the numbers.
        exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, ValorDaNota, FreteTotal, FilialCotacao, ControleCotacao) "
                            "VALUES ('01', '%1', '01', '01', '01', 'UNI', '%1', %2, %3, '01', '%4')")
                 .arg(QLatin1String(controle)).arg(valor).arg(total).arg(QLatin1String(cotacao)));
    }
    // `linhas` holds one bill per line as control number, percentage and freight, parted by
    // semicolons: "000000000001;2.5;30.864".
    QVariant grava(const QString &filial, const QString &linhas)
    {
        return f.socket(remote::identity::Operacional).appServer().call("GravarRecalculoDeFrete", {filial, linhas});
    }

    // Must stay above `db`: members are initialized in order of declaration, and `db` is taken
    // from this fixture.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
};

// Two quotations with two items each are posted without keys and sent in one go, which shows both
// the numbering and the link from item to quotation.
TEST_F(ServidorCotacao, newQuotationGetsItsNumberFromTheServerAndItsItemsFollowIt)
{
    ClientDataSet ds;
    ds.setRemoteServer(&f.broker(remote::identity::Licenca));
    ds.setProviderName("DataSetProvider_Cotacao");
    ds.setCommandText("Select C.*, Cli.RazaoSocial from Cotacao C left join Cliente Cli on (C.CnpjDoCliente=Cli.Cnpj) "
                      "where C.FilialLancamento=:FilialLancamento and C.Situacao=:Situacao ");
    ds.setParam("FilialLancamento", "01");
    ds.setParam("Situacao", "ABERTA");
    // Opened on an empty table: this brings the fields and the nested item set, without which
    // nothing could be appended.
    ds.open();
    ASSERT_TRUE(ds.isEmpty());
    ClientDataSet *itens = ds.fieldByName("SQLDataSet_CotacaoItem")->nestedDataSet();
    // The items travel as a field of the quotation's row; a null here would mean the provider sent
    // no nested detail.
    ASSERT_NE(itens, nullptr);
    // keys the server hands out, as the screen leaves them
    ds.fieldByName("Controle")->setRequired(false);
    for (const char *k : {"FilialLancamento", "Controle", "Sequencia"})
        itens->fieldByName(k)->setRequired(false);

    // Each quotation takes items of 100 and 50, so 150 under one number proves that it got one of
    // each.
    for (int n = 0; n < 2; ++n) {
        ds.append();
        ds.fieldByName("FilialLancamento")->setValue("01");
        ds.fieldByName("Situacao")->setValue("ABERTA");
        ds.fieldByName("CnpjDoCliente")->setValue("61.234.567/0001-17");
        ds.post();
        for (double peso : {100.0, 50.0}) {
            itens->append();
            itens->fieldByName("Peso")->setValue(peso);
            itens->post();
        }
    }
    // No error is tolerated, and the result is the number of errors, so 0 means everything was
    // written.
    ASSERT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Cotacao").toInt(), 2);
    EXPECT_EQ(texto("SELECT MIN(Controle) FROM Cotacao"), "000000000001");
    EXPECT_EQ(texto("SELECT MAX(Controle) FROM Cotacao"), "000000000002");
    // each item under its own quotation, numbered to six digits, none twice
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoItem WHERE Controle='000000000002'").toInt(), 2);
    // Four different numbers for four items: the sequence runs on across quotations and does not
    // restart at each one.
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT Sequencia) FROM CotacaoItem").toInt(), 4);
    EXPECT_EQ(texto("SELECT MIN(Sequencia) FROM CotacaoItem"), "000001");
    EXPECT_DOUBLE_EQ(scalar("SELECT SUM(Peso) FROM CotacaoItem WHERE Controle='000000000001'").toDouble(), 150.0);
    // the screen sees the numbers it was given
    ds.first();
    EXPECT_EQ(ds.fieldByName("Controle")->asString().trimmed(), "000000000001");
}

// Covers an open quotation with bills, an open one without, and a closed one with a bill; only the
// first may change.
TEST_F(ServidorCotacao, baixarCotacaoClosesOnlyQuotationsABillTook)
{
    cotacao("000000000010", "ABERTA");
    cotacao("000000000011", "ABERTA");
    cotacao("000000000012", "FECHADA");
    conhecimento("000000000001", 1000, 50, "000000000010");
    conhecimento("000000000002", 1000, 50, "000000000010");   // two bills of one quotation
    conhecimento("000000000003", 1000, 50, "000000000012");

    const QVariant fechadas = f.socket(remote::identity::Licenca).appServer().call("BaixarCotacao");
    // Counts quotations, not bills: two bills took number 10, yet the result is 1.
    EXPECT_EQ(fechadas.toInt(), 1);
    EXPECT_EQ(texto("SELECT Situacao FROM Cotacao WHERE Controle='000000000010'"), "FECHADA");
    EXPECT_EQ(texto("SELECT Situacao FROM CotacaoItem WHERE Controle='000000000010'"), "FECHADA");
    EXPECT_EQ(texto("SELECT Situacao FROM Cotacao WHERE Controle='000000000011'"), "ABERTA");
    // Two bills still leave a single history row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoHistorico WHERE Controle='000000000010'").toInt(), 1);
    EXPECT_EQ(texto("SELECT Usuario FROM CotacaoHistorico"), "MASTER");
    // A quotation closed beforehand is not written to the history, even though a bill took it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CotacaoHistorico WHERE Controle='000000000012'").toInt(), 0);

    // a second call finds nothing left to close
    EXPECT_EQ(f.socket(remote::identity::Licenca).appServer().call("BaixarCotacao").toInt(), 0);
}

TEST_F(ServidorCotacao, recalculatedFreightIsWrittenToFourDecimals)
{
    conhecimento("000000000001", 1234.56, 10);
    conhecimento("000000000002", 1000, 10);
    // The result is the number of bills written; the line break at the end does not count as a
    // third.
    EXPECT_EQ(grava("01", "000000000001;2.5;30.864\n000000000002;5.00004;50.00005\n").toInt(), 2);
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000001'").toDouble(), 30.864);
    EXPECT_DOUBLE_EQ(scalar("SELECT FretePercentual FROM CONHECIMENTO WHERE Controle='000000000001'").toDouble(), 2.5);
    // ties at the fifth decimal go to the even fourth
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000002'").toDouble(), 50.0);
    // 5.00004 is no tie: its fifth decimal is a 4, so it simply rounds down to 5.0000.
    EXPECT_DOUBLE_EQ(scalar("SELECT FretePercentual FROM CONHECIMENTO WHERE Controle='000000000002'").toDouble(), 5.0);
}

// In each case the first line names a bill that exists, with a readable amount. Its freight
// staying at 10 shows that nothing was kept, whether the fault lies in a later line or in the
// branch.
TEST_F(ServidorCotacao, recalculationWritesNothingWhenOneBillFails)
{
    conhecimento("000000000001", 1000, 10);
    conhecimento("000000000002", 1000, 20);
    const struct { const char *caso, *filial, *linhas; } casos[] = {
        {"bill of another branch", "01", "000000000001;3;30\n000000000009;3;30"},
        {"unreadable amount", "01", "000000000001;3;30\n000000000002;x;30"},
        {"no branch", "", "000000000001;3;30"},
    };
    for (const auto &c : casos) {
        // The fault must reach the client as a RemoteError; a count lower than the number of lines
        // would not do.
        EXPECT_THROW(grava(QString::fromLatin1(c.filial), QString::fromLatin1(c.linhas)), data::RemoteError) << c.caso;
        EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle='000000000001'").toDouble(), 10.0) << c.caso;
    }
}

TEST_F(ServidorCotacao, quotationScreensHaveMenuRows)
{
    for (const char *form : {"Form_CotacaoDeFrete", "Form_RecalcularFrete"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT NomeDoModulo FROM Menu WHERE Form='%1'").arg(QLatin1String(form))).toString(),
                  "Comercial") << form;
    // numbered after the rows already there, none twice
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Menu").toInt(), scalar("SELECT COUNT(DISTINCT Id) FROM Menu").toInt());
}

} // namespace
