// The freight-table work of the server on each back end (SQLite here, PostgreSQL with the test
// command's cluster): copy and readjustment, and the transfer-price packet with identities the
// database hands out three levels down.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "freight/server/TabelasDeFrete.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;

namespace {

// Works on the bare connection of DbTest, without a server or remote calls, so the SQL of the
// freight functions is what gets exercised.
class TabelasNoBanco : public DbTest {
protected:
    void exec(const QString &sql) { conn->exec(sql); }
    QVariant scalar(const QString &sql) { return conn->scalar(sql); }
};

TEST_F(TabelasNoBanco, copyAndReadjustmentRunOnTheBackEnd)
{
    exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('ORIGEM', 'TABELA GERAL'), ('DESTINO', 'TABELA GERAL')");
    exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial) VALUES ('ORIGEM', '001', '2026-01-01 00:00:00'), "
         "('DESTINO', '001', '2026-01-01 00:00:00')");
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, Cubagem) VALUES ('ORIGEM', '001', '00001', 'UF', 300)");
    exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, Valor, ValorMinimo) VALUES ('ORIGEM', '001', '00001', '00001', 10, "
         "10.71)");
    exec("INSERT INTO TabelaDeFreteRotaDesconto (Tabela, Vigencia, Rota, FretePeso) VALUES ('ORIGEM', '001', '00001', 5)");
    {
        // Both functions are given the connection inside a transaction that the caller opens and
        // commits, so copy and readjustment take effect together.
        db::Transaction tx(*conn);
        // ORIGEM's validity began on 2026-01-01 and is therefore the current one on the date
        // passed; its rows go into DESTINO's validity 001.
        ASSERT_TRUE(freight::server::DuplicaTabela(*conn, "ORIGEM", "DESTINO", "001", QDate(2026, 6, 1)));
        freight::server::Reajuste r;
        r.tabela = "DESTINO";
        r.usuario = "MASTER";
        // Index 1 is ValorMinimo, as in the remote call's list of percentages.
        r.percentuais[1] = 50;
        EXPECT_EQ(freight::server::ReajustaTabela(*conn, r, QDateTime(QDate(2026, 6, 1), QTime(10, 0))), 1);
        tx.commit();
    }
    // 10.71 * 1.5 = 16.065, which half to even makes 16.06. Each back end has to give this same
    // figure, while the source keeps 10.71.
    EXPECT_DOUBLE_EQ(scalar("SELECT ValorMinimo FROM TabelaDeFreteTarifa WHERE Tabela='DESTINO'").toDouble(), 16.06);
    EXPECT_DOUBLE_EQ(scalar("SELECT ValorMinimo FROM TabelaDeFreteTarifa WHERE Tabela='ORIGEM'").toDouble(), 10.71);
    EXPECT_DOUBLE_EQ(scalar("SELECT FretePeso FROM TabelaDeFreteRotaDesconto WHERE Tabela='DESTINO'").toDouble(), 5);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TabelaDeFreteReajuste").toInt(), 1);
}

// Builds new rows on all levels at once, without any identity, and applies them in one call. The
// chain runs from the table to its brackets and clients, and from a client to that client's
// brackets.
TEST_F(TabelasNoBanco, transferPacketCarriesTheIdentitiesDown)
{
    auto registry = std::make_shared<db::ProviderRegistry>();
    registry->add(freight::server::ProviderFreteRed());
    db::ProviderSession session(*conn, registry);
    data::ClientDataSet red, faixas, clientes, faixasCli;
    red.setRemoteServer(&session);
    red.setProviderName("DataSetProvider_FreteRed");
    red.setParam("Origem", "01");
    red.setParam("Destino", "%");
    faixas.setDataSetField(&red, "SQLDataSet_FreteRedFx");
    clientes.setDataSetField(&red, "SQLDataSet_FreteRedCli");
    faixasCli.setDataSetField(&clientes, "SQLDataSet_FreteRedCliFx");
    red.open();
    for (data::ClientDataSet *d : {&faixas, &clientes, &faixasCli})
        d->open();
    // The identities are not known before the insert, so the client rows are posted without them.
    // A field still marked as required would stand in the way of that post.
    for (data::ClientDataSet *d : {&red, &faixas, &clientes, &faixasCli})
        for (int i = 0; i < d->fieldCount(); ++i)
            if (d->field(i)->fieldName().startsWith("ID_", Qt::CaseInsensitive))
                d->field(i)->setRequired(false);
    red.append();
    red.fieldByName("FilialOrigem")->setValue("01");
    red.fieldByName("FilialDestino")->setValue("02");
    // Each parent is posted before a row is added below it, so that the detail row has a parent to
    // belong to.
    red.post();
    faixas.append();
    faixas.fieldByName("Faixa")->setValue(100.0);
    faixas.post();
    clientes.append();
    clientes.fieldByName("Cliente")->setValue("61.234.567/0001-17");
    clientes.post();
    faixasCli.append();
    faixasCli.fieldByName("Faixa")->setValue(300.0);
    faixasCli.post();
    // Only the outermost dataset is applied, because it carries the changes of the three nested
    // ones. Zero means that no row was rejected.
    ASSERT_EQ(red.applyUpdates(-1), 0);
    // The identity is read back from the database and then used to find the rows below it; a
    // detail stored with any other identity would not be found.
    const qint64 id = scalar("SELECT ID_Tabela FROM RedespachoTabelaDeFrete").toLongLong();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RedespachoTabelaDeFreteFaixa WHERE ID_Tabela=%1").arg(id)).toInt(), 1);
    const qint64 cli = scalar(QStringLiteral("SELECT ID_TabelaCliente FROM RedespachoTabelaDeFreteCliente WHERE ID_Tabela=%1").arg(id)).toLongLong();
    // The client's bracket is 300 and the table's own is 100, so a bracket stored at the wrong
    // level would show.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Faixa FROM RedespachoTabelaDeFreteClienteFaixa WHERE ID_TabelaCliente=%1").arg(cli)).toDouble(), 300);
}

} // namespace
