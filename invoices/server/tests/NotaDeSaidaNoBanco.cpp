// The outgoing invoices' print data and statements on each back end (SQLite here, PostgreSQL
// with the test command's cluster): the invoice with its items joined to product, packaging
// and campaign product, its CFOPs and order nested; the observations with their lines.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "invoices/Consultas.h"
#include "invoices/server/NotaDeSaidaServidor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;

namespace {

// Each test gets its own registry and session over the connection that DbTest supplies. The
// datasets reach the tables through the session's providers, while exec and conn go straight to
// the database, so a test can store rows and check them without the providers.
class NotaDeSaidaNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        // The base must run first because the session below dereferences conn. A skip raised
        // inside the base only returns from the base's own SetUp, so without the IsSkipped check
        // the rest of this method would still run.
        DbTest::SetUp();
        if (IsSkipped())
            return;
        registry->add(invoices::server::providerDeImpressaoDeNotaDeSaida());
        registry->add(invoices::server::providerDeObservacaoDeNotaFiscal());
        sessao = std::make_unique<db::ProviderSession>(*conn, registry);
        sessao->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01")});
    }
    void exec(const QString &sql, const data::Params &p = {}) { conn->exec(sql, p); }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    std::unique_ptr<db::ProviderSession> sessao;
};

} // namespace

TEST_F(NotaDeSaidaNoBanco, theInvoiceComesWithItsJoinedItemsCfopsAndOrder)
{
    // The invoice belongs to branch 01 but its order to branch 02, so the nested order is found
    // only through FilialLancamentoPedido and ControlePedido. A lookup by the invoice's own branch
    // would miss PED-5.
    exec("Insert Into NOTAFISCALDESAIDA (FilialLancamento, Controle, NotaFiscal, FilialLancamentoPedido, ControlePedido, Observacao) "
         "Values ('01', '000000000077', '00000123', '02', '000000000005', 'FRAGIL')");
    // The items go in as 002 and then 001, so finding P1 on the first row shows that the provider
    // sorts them and does not rely on insertion order.
    exec("Insert Into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, TotalDoItem, Unidade) "
         "Values ('01', '000000000077', '002', 'P2', 1, 2, 'UN'), ('01', '000000000077', '001', 'P1', 3, 4.5, 'CX')");
    // P1 exists in two branches. A product join without the branch would return the item of P1
    // twice, giving three rows where two are expected, or show OUTRA.
    exec("Insert Into PRODUTO (Filial, CodigoDoProduto, CodigoDoProdutoCliente, Descricao, ImprimeKitNaNf) Values "
         "('01', 'P1', 'CLI-1', 'CHAPA', 'SIM'), ('02', 'P1', 'OUTRA FILIAL', 'OUTRA', 'NAO')");
    // The item of P1 is sold in CX, so only the CX packaging may join. Matching on the product
    // code alone would also bring in the UN row and double the item.
    exec("Insert Into ProdutoEmbalagem (CodigoDoProduto, Unidade, Conteudo) Values ('P1', 'CX', 'CX 10'), ('P1', 'UN', 'UNIDADE')");
    exec("Insert Into ProdutoVRK (Filial, CodigoDoProduto, CodigoDoCliente, DescricaoDoProduto) Values ('01', 'P1', 'VRK-1', 'KIT')");
    // The same code 102 stands for a sale and for a purchase. The nested CFOP must match
    // TipoDeOperacao as well, leaving the single row VENDA.
    exec("Insert Into CFOP (Cfop, TipoDeOperacao, Descricao) Values ('102', 'SAIDA', 'VENDA'), ('102', 'ENTRADA', 'COMPRA')");
    exec("Insert Into NOTAFISCALDESAIDACFOP (FilialLancamento, Controle, TipoDeOperacao, Cfop) Values ('01', '000000000077', 'SAIDA', '102')");
    exec("Insert Into Pedido (FilialLancamento, Controle, Pedido) Values ('02', '000000000005', 'PED-5')");

    ClientDataSet nota;
    nota.setRemoteServer(sessao.get());
    nota.setProviderName(invoices::server::ProviderNFSaidaImp);
    nota.setParam("FilialLancamento", "01");
    nota.setParam("Controle", "000000000077");
    nota.open();
    ASSERT_EQ(nota.recordCount(), 1);
    EXPECT_EQ(nota.fieldByName("Observacao")->asString(), "FRAGIL");

    ClientDataSet itens, cfops, pedido;
    // The three nested datasets read from fields of the invoice's current record, so the invoice
    // has to be open and positioned before they hold anything.
    itens.setDataSetField(&nota, "SQLDataSet_NFSaidaImpItem");
    cfops.setDataSetField(&nota, "SQLDataSet_NFSaidaImpCfop");
    pedido.setDataSetField(&nota, "SQLDataSet_NFSaidaImpPedido");
    ASSERT_EQ(itens.recordCount(), 2);
    itens.first();
    EXPECT_EQ(itens.fieldByName("CodigoDoProduto")->asString(), "P1");
    EXPECT_EQ(itens.fieldByName("CodigoDoProdutoCliente")->asString(), "CLI-1");
    EXPECT_EQ(itens.fieldByName("Conteudo")->asString(), "CX 10");
    EXPECT_EQ(itens.fieldByName("CodigoDoCliente")->asString(), "VRK-1");
    EXPECT_EQ(itens.fieldByName("ImprimeKitNaNf")->asString(), "SIM");
    itens.next();
    // P2 has no product row at all, yet its item is still listed with null joined columns. An
    // inner join would drop it and the invoice would print one item short.
    EXPECT_TRUE(itens.fieldByName("Descricao")->isNull());   // no product of its branch
    ASSERT_EQ(cfops.recordCount(), 1);
    EXPECT_EQ(cfops.fieldByName("Descricao")->asString(), "VENDA");
    ASSERT_EQ(pedido.recordCount(), 1);
    EXPECT_EQ(pedido.fieldByName("Pedido")->asString(), "PED-5");

    // The dataset is closed so that reopening it fetches with the new parameter. An unknown key
    // gives an empty dataset, not an error.
    nota.close();
    nota.setParam("Controle", "000000000078");
    nota.open();
    EXPECT_EQ(nota.recordCount(), 0);
}

TEST_F(NotaDeSaidaNoBanco, observationsWithTheirLinesAndNoWritesThroughEitherProvider)
{
    exec("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0001', 'ENTREGA'), ('0002', 'FRAGIL')");
    exec("Insert Into OBSERVACAONOTAFISCALLINHA (CodigoDaObs, Sequencia, Linha) Values ('0002', '002', 'B'), ('0002', '001', 'A')");
    ClientDataSet obs, linhas;
    obs.setRemoteServer(sessao.get());
    obs.setProviderName(invoices::server::ProviderObsNotaFiscal);
    obs.open();
    linhas.setDataSetField(&obs, "SQLDataSet_ObsNotaFiscalLinha");
    // Moving the master moves the nested lines with it: 0001 has none and 0002 has two, stored in
    // reverse so that the sort by Sequencia shows.
    ASSERT_TRUE(obs.locate("CodigoDaObs", "0002"));
    ASSERT_EQ(linhas.recordCount(), 2);
    linhas.first();
    EXPECT_EQ(linhas.fieldByName("Linha")->asString(), "A");
    // Editing and posting change only the client's copy. The refusal comes when applyUpdates sends
    // the change, as an exception and not as an error count.
    obs.edit();
    obs.fieldByName("Observacao")->setValue("MUDOU");
    obs.post();
    EXPECT_THROW(obs.applyUpdates(0), data::RemoteError);
    EXPECT_EQ(conn->scalar("Select Observacao From OBSERVACAONOTAFISCAL where CodigoDaObs='0002'").toString(), "FRAGIL");
}

// The service invoice screen numbers lines 0, 1, ... unpadded; as text "10" sorts before "2".
TEST_F(NotaDeSaidaNoBanco, observationLinesComeInNumericOrderPaddedOrNot)
{
    exec("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0003', 'LONGA')");
    // The shuffled order contains 10 and 11 next to 1 and 2, so neither insertion order nor text
    // order, which would give 0, 1, 10, 11, 2, can pass for the numeric one.
    for (int i : {11, 2, 0, 10, 1, 3, 4, 5, 6, 7, 8, 9})
        exec("Insert Into OBSERVACAONOTAFISCALLINHA (CodigoDaObs, Sequencia, Linha) Values ('0003', :S, :L)",
             {P("S", QString::number(i)), P("L", QStringLiteral("L%1").arg(i))});
    exec("Insert Into NOTAFISCALDESAIDA (FilialLancamento, Controle) Values ('01', '000000000091')");
    exec("Insert Into NotaFiscalDeSaidaObs (FilialLancamento, Controle, Sequencia, CodigoDaObs) Values ('01', '000000000091', "
         "'001', '0003')");
    const auto esperada = [] {
        QStringList l;
        for (int i = 0; i <= 11; ++i)
            l << QStringLiteral("L%1").arg(i);
        return l;
    }();
    // The three readers must agree on the order. The first and third start from the observation's
    // code, under different parameter names; the second starts from the invoice and reaches the
    // lines through NotaFiscalDeSaidaObs, which is why an invoice is stored above.
    const struct {
        const char *sql;
        data::Params params;
    } leitores[] = {
        {invoices::consulta::notasaida::LinhasDaObservacao, {P("CodigoDaObs", "0003")}},
        {invoices::consulta::notasaida::ObservacoesImp, {P("FilialLancamento", "01"), P("Controle", "000000000091")}},
        {invoices::consulta::nfsimprime::LinhasDaObservacao, {P("P0", "0003")}},
    };
    for (const auto &l : leitores) {
        QStringList linhas;
        const auto resultado = conn->query(QString::fromUtf8(l.sql), l.params);
        const int coluna = resultado.indexOf(QStringLiteral("Linha"));
        for (const auto &r : resultado.rows)
            linhas << r.value(coluna).toString();
        EXPECT_EQ(linhas, esperada) << l.sql;
    }
}

TEST_F(NotaDeSaidaNoBanco, everyStatementOfTheOutgoingInvoicesRunsOnTheEngine)
{
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    for (const char *texto : invoices::consulta::notasaida::Todas) {
        const QString sql = QString::fromUtf8(texto);
        data::Params ps;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            // A name used several times in a statement is bound once: two uses of :Controle still
            // give one parameter.
            if (!std::any_of(ps.begin(), ps.end(), [&](const data::Param &p) { return p.name == nome; }))
                ps.append(P(nome, QStringLiteral("01")));
        }
        // Only acceptance by the engine is checked, such as table names, columns and syntax. The
        // rows returned are ignored, so the value 01 need not match anything.
        EXPECT_NO_THROW(conn->query(sql, ps)) << texto;
    }
}
