// The campaign entry's provider on each engine over the wire on the demo: a new campaign with its
// brands, stores and materials takes the server's numbers, orders, sequences, stamps and states;
// the materials' rules; numbers and orders unique when workstations store at once; and the locks of a released, an invoiced campaign and a store with a
// printed invoice, whoever writes.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "sales/campaigns/Consultas.h"
#include "sales/server/ProvedorDaCampanha.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

using namespace cv;
using data::ClientDataSet;
using data::Param;
namespace sql = cv::sales::consultas;

namespace {

// Decodes the literal as UTF-8, so accented text such as "não" compares equal to the server's
// message; the same bytes read as Latin-1 would not match.
QString cn(const char *s) { return QString::fromUtf8(s); }
// The clock both fixtures give the server. Its time of day is not midnight, so a DataDeEmissao
// stored at 00:00 shows that the time was cut off and not merely absent.
const QDateTime kAgoraDaCampanha(QDate(2026, 12, 21), QTime(11, 45));

// Drives the campaign provider through the server fixture's broker. A test opens the campaign with
// abre, walks to a nested level with nivel, edits it with the row helpers and sends the whole tree
// with aplica, which answers with the refusal text. What was really stored is then read over c, a
// direct connection that does not pass through the provider.
class CampanhaPeloFio : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // Set before any row is written, because the stamps the tests compare come from this
        // clock.
        f->setClock(kAgoraDaCampanha);
        c = f->connection();
        // A client of a second brand, with a name in the register that differs from the one the
        // loja helper types. The tests use it as the store of brand 00002 and as a store that
        // campaign 0000000001 does not have yet.
        c->exec(cn("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, NumeroDaLoja, CodigoDaBandeira, Ativo) values "
                   "('44.555.666/0001-06', 'SUPERBOM ALIMENTOS LTDA', 'SUPERBOM CENTRO', '0000000201', '00002', 'SIM')"));
        // With its price at zero, 009704 exists in the branch but fails the unit value rule, which
        // sets its case apart from 009799, refused as not registered.
        c->exec(cn("Update ProdutoVRK set ValorUnitario=0 where Filial='01' and CodigoDoProduto='009704'"));
    }
    void TearDown() override
    {
        // The connection goes before the server fixture it was taken from. Both lines also work on
        // empty members, which matters because the framework runs TearDown even when SetUp stops
        // early.
        c = {};
        f.reset();
    }
    // The campaign list opened by one of its named searches, every field writable on the client.
    std::unique_ptr<ClientDataSet> abre(const char *texto, const data::Params &params = {})
    {
        auto ds = std::make_unique<ClientDataSet>();
        // Keeps the message of a refused row and gives its change up. The handler writes to the
        // fixture's recusas through this, so the data set must not outlive the test object.
        ds->onReconcileError = [this](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Cancel;
        };
        ds->setRemoteServer(&f->broker(remote::identity::Comercial));
        ds->setProviderName(QLatin1String(sql::ProviderCampanhaVRK));
        ds->setCommandText(QLatin1String(texto));
        for (const Param &p : params)
            ds->setParam(p.name, p.value);
        ds->open();
        // Done after the open, when the fields and their nested sets are there to be walked.
        solta(ds.get());
        return ds;
    }
public:
    // Clears the required flag on the fields of this level and, by recursion, of the brands,
    // stores and materials below. Without it the client could stop a post with missing columns
    // before the server had its say. It is static and public because the workstation fixture
    // further down uses it too.
    static void solta(ClientDataSet *ds)
    {
        for (int i = 0; i < ds->fieldCount(); ++i) {
            ds->field(i)->setRequired(false);
            if (ClientDataSet *n = ds->field(i)->nestedDataSet())
                solta(n);
        }
    }
    // The nested set belongs to the field of its parent, so the caller must not delete it. Its
    // rows are those of the parent's current row: fetch it again after appending or moving in the
    // parent.
    static ClientDataSet *nivel(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->nestedDataSet(); }
    // The refusal, empty when every row went through.
    QString aplica(ClientDataSet &ds)
    {
        // The list lives in the fixture, so refusals of an earlier apply would otherwise be mixed
        // into this answer.
        recusas.clear();
        try {
            // Tolerates no error. A refusal can come back in two ways, as an exception for the
            // whole call or as a message per row through the reconcile handler, and both end up as
            // the returned text.
            ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            ds.cancelUpdates();
            return e.message();
        }
        if (!recusas.isEmpty())
            ds.cancelUpdates();
        // Several refusals are joined line by line, and since the tests compare the whole text,
        // one unexpected extra refusal fails them.
        return recusas.join(u'\n');
    }
    static void material(ClientDataSet *produtos, const char *codigo, double quantidade)
    {
        produtos->append();
        // A throwaway number: the server is expected to put its own sequence in place, counting
        // from 0001 in each store.
        produtos->fieldByName(cn("Sequencia"))->setValue(cn("9999"));
        produtos->fieldByName(cn("CodigoDoProduto"))->setValue(QLatin1String(codigo));
        produtos->fieldByName(cn("Quantidade"))->setValue(quantidade);
        produtos->post();
    }
    static void loja(ClientDataSet *lojas, const char *cnpj)
    {
        lojas->append();
        lojas->fieldByName(cn("CnpjDestinatario"))->setValue(QLatin1String(cnpj));
        // Typed so that a test can tell it from the register's name, which is the one that must be
        // stored.
        lojas->fieldByName(cn("Fantasia"))->setValue(cn("DIGITADA"));
        lojas->post();
    }
    static void bandeira(ClientDataSet *bandeiras, const char *codigo)
    {
        bandeiras->append();
        bandeiras->fieldByName(cn("CodigoDaBandeira"))->setValue(QLatin1String(codigo));
        bandeiras->post();
    }
protected:
    // Trimmed because a fixed-width character column may come back padded with blanks.
    QString v(const QString &consulta) { return c->scalar(consulta).toString().trimmed(); }

    // Members are destroyed in reverse order, so the database declared first outlives the server
    // fixture and the connection that use it.
    test::BancoDoTeste banco{"cvcamp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    QStringList recusas;
};

// Sends a campaign with values the server has to overrule (branch, number, released flag, user and
// store names) and checks the stored rows at the four levels.
TEST_F(CampanhaPeloFio, aNewCampaignTakesTheServersNumbersStampsAndStates)
{
    auto ds = abre(sql::CampanhaNenhuma);
    ds->append();
    // Another branch than the session's 01, to be replaced on the way in.
    ds->fieldByName(cn("Filial"))->setValue(cn("02"));
    ds->fieldByName(cn("CodigoDaCampanha"))->setValue(cn("1766312345"));   // the tick counter's
    ds->fieldByName(cn("Cnpj"))->setValue(cn("61.234.567/0001-17"));
    ds->fieldByName(cn("DescricaoDaCampanha"))->setValue(cn("CAMPANHA DE VERAO"));
    ds->fieldByName(cn("TipoDeCampanha"))->setValue(cn("PAGANTE"));
    ds->fieldByName(cn("CampanhaLiberada"))->setValue(cn("SIM"));
    ds->fieldByName(cn("Usuario"))->setValue(cn("OUTRO"));
    ds->post();
    ClientDataSet *bandeiras = nivel(ds.get(), sql::NivelDasBandeiras);
    bandeira(bandeiras, "00001");
    ClientDataSet *lojas = nivel(bandeiras, sql::NivelDasLojas);
    // Typed before 0001-04, so order 00001 on this store shows that Ordem follows the typing and
    // not the CNPJ.
    loja(lojas, "73.444.555/0002-87");
    material(nivel(lojas, sql::NivelDosProdutos), "009701", 30);
    material(nivel(lojas, sql::NivelDosProdutos), "009702", 4);
    loja(lojas, "73.444.555/0001-04");
    material(nivel(lojas, sql::NivelDosProdutos), "009701", 10);   // the same material at another store
    bandeira(bandeiras, "00002");
    // Fetched again from the brands because the current brand has changed; the earlier lojas was
    // taken while 00001 was current.
    loja(nivel(bandeiras, sql::NivelDasLojas), "44.555.666/0001-06");
    ASSERT_EQ(aplica(*ds), QString());

    // the demo's campaign 0000000001 was stored outside the counter: passed over
    const data::DataPacket k = c->query(cn("Select Filial, CodigoDaCampanha, Usuario, DataDeEmissao, SituacaoDaCampanha, NFGerada, "
                                           "CampanhaLiberada, Avulso, Carona, Senha from CampanhaVRK where DescricaoDaCampanha='CAMPANHA DE VERAO'"));
    ASSERT_EQ(k.rows.size(), 1);
    const data::Row &r = k.rows.first();
    // Sent as 02/1766312345 and stored as 01/0000000002, so neither half of the typed key
    // survives.
    EXPECT_EQ(r.value(0).toString().trimmed() + u'/' + r.value(1).toString().trimmed(), cn("01/0000000002"));
    EXPECT_EQ(r.value(2).toString().trimmed(), cn("MASTER"));
    EXPECT_EQ(r.value(3).toDateTime(), QDateTime(kAgoraDaCampanha.date(), QTime(0, 0)));
    QStringList estados;
    // Columns 4 to 8 run from SituacaoDaCampanha to Carona. The third of them, CampanhaLiberada,
    // was sent as SIM and must be stored as NAO.
    for (int i = 4; i <= 8; ++i)
        estados << r.value(i).toString().trimmed();
    EXPECT_EQ(estados, (QStringList{cn("AGUARDANDO IMPRESSAO"), cn("NAO"), cn("NAO"), cn("NAO"), cn("NAO")}));
    // Nothing was sent for this column; the test fixes its length alone, not its content.
    EXPECT_EQ(r.value(9).toString().trimmed().size(), 10);

    // stores in typing order over the campaign, materials in sequence per store, names the register's
    const data::DataPacket l = c->query(cn("Select D.CodigoDaBandeira, D.Ordem, D.Fantasia, B.Descricao from CampanhaDestino D join "
                                           "CampanhaBandeira B on (B.Filial=D.Filial and B.CodigoDaCampanha=D.CodigoDaCampanha and "
                                           "B.CodigoDaBandeira=D.CodigoDaBandeira) where D.CodigoDaCampanha='0000000002' Order by D.Ordem"));
    QStringList vistas;
    for (const data::Row &x : l.rows)
        vistas << QStringList{x.value(0).toString().trimmed(), x.value(1).toString().trimmed(), x.value(2).toString().trimmed(),
                              x.value(3).toString().trimmed()}
                      .join(u'|');
    // The order does not restart with the brand: the first store of 00002 takes 00003. The brand
    // descriptions were not sent either, so they too are filled in on the server.
    EXPECT_EQ(vistas, (QStringList{cn("00001|00001|LOJA NORTE|MAGAZINE"), cn("00001|00002|LOJA SE|MAGAZINE"),
                                   cn("00002|00003|SUPERBOM CENTRO|SUPERBOM")}));
    const data::DataPacket p = c->query(cn("Select CnpjDestinatario, Sequencia, CodigoDoProduto from CampanhaProdutos where "
                                           "CodigoDaCampanha='0000000002' Order by CnpjDestinatario, Sequencia"));
    QStringList itens;
    // The last seven characters tell the stores apart: 73.444.555/0002-87 gives 0002-87. The
    // sequence starts again at 0001 in the second store, and the rows come sorted by CNPJ, not in
    // typing order.
    for (const data::Row &x : p.rows)
        itens << x.value(0).toString().trimmed().right(7) + u'|' + x.value(1).toString().trimmed() + u'|' + x.value(2).toString().trimmed();
    EXPECT_EQ(itens, (QStringList{cn("0001-04|0001|009701"), cn("0002-87|0001|009701"), cn("0002-87|0002|009702")}));
}

TEST_F(CampanhaPeloFio, aMaterialIsOneOfTheBranchWithAValueOncePerStoreInAQuantity)
{
    // One material to add and the exact refusal expected; an empty text means the row must be
    // stored.
    struct Caso {
        const char *codigo;
        double quantidade;
        const char *recusa;
    };
    const Caso casos[] = {
        {"009799", 5, "Produto não Cadastrado!"},
        {"009704", 5, "Valor Unitário do produto não é válido! Produto 009704-DISPLAY DE BALCAO"},
        {"009701", 5, "Produto já esta Cadastrado nesta Campanha!"},   // the demo store has it
        {"009702", 0, "Você precisa digitar uma Quantidade Válida para este Campo!"},
        {"009703", 8, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.codigo);
        // A fresh data set per case, so a refused row left by one case cannot reach the next.
        auto ds = abre(sql::CampanhaPorNumero, {Param{cn("CodigoDaCampanha"), cn("0000000001")}});
        ASSERT_EQ(ds->recordCount(), 1);
        ClientDataSet *lojas = nivel(nivel(ds.get(), sql::NivelDasBandeiras), sql::NivelDasLojas);
        ASSERT_EQ(lojas->recordCount(), 2);
        lojas->first();   // 73.444.555/0001-04: 009701 and 009703 already
        // Wrapped in a QByteArray because comparing two plain char pointers would compare
        // addresses, not text.
        if (QByteArray(k.codigo) == "009703")
            lojas->next();   // the other store has no 009703
        material(nivel(lojas, sql::NivelDosProdutos), k.codigo, k.quantidade);
        EXPECT_EQ(aplica(*ds), cn(k.recusa));
    }
    // Four rows were there before and one case of the five is accepted, so 5 also shows that the
    // four refused ones left nothing behind.
    EXPECT_EQ(v(cn("Select Count(*) from CampanhaProdutos where CodigoDaCampanha='0000000001'")), cn("5"));
}

// The delivery columns of a store and the printing user are the delivery and protocol methods'
// business: the entry's provider refuses them on a stored store and drops them from a new one.
TEST_F(CampanhaPeloFio, theDeliveryColumnsAndThePrintingUserAreNotTheEntrysToWrite)
{
    // One column at a time on a newly opened campaign, so the message names exactly the column
    // that was touched.
    for (const char *coluna : {"DataDeEntrega", "Recebedor", "ComprovanteEntregue"}) {
        SCOPED_TRACE(coluna);
        auto ds = abre(sql::CampanhaPorNumero, {Param{cn("CodigoDaCampanha"), cn("0000000001")}});
        ClientDataSet *lojas = nivel(nivel(ds.get(), sql::NivelDasBandeiras), sql::NivelDasLojas);
        lojas->edit();
        // The date column needs a real date; the other two take text.
        lojas->fieldByName(QLatin1String(coluna))
            ->setValue(QByteArray(coluna) == "DataDeEntrega" ? QVariant(QDateTime(QDate(2026, 12, 20), QTime(0, 0))) : QVariant(cn("SIM")));
        lojas->post();
        EXPECT_EQ(aplica(*ds), cn("O campo %1 é gravado somente pelo servidor").arg(QLatin1String(coluna)));
    }
    // The same refusal one level up, on the campaign row itself.
    auto ds = abre(sql::CampanhaPorNumero, {Param{cn("CodigoDaCampanha"), cn("0000000001")}});
    ds->edit();
    ds->fieldByName(cn("UsuarioImp"))->setValue(cn("OUTRO"));
    ds->post();
    EXPECT_EQ(aplica(*ds), cn("O campo UsuarioImp é gravado somente pelo servidor"));

    auto nova = abre(sql::CampanhaPorNumero, {Param{cn("CodigoDaCampanha"), cn("0000000001")}});
    ClientDataSet *lojas = nivel(nivel(nova.get(), sql::NivelDasBandeiras), sql::NivelDasLojas);
    lojas->append();
    lojas->fieldByName(cn("CnpjDestinatario"))->setValue(cn("44.555.666/0001-06"));
    lojas->fieldByName(cn("DataDeEntrega"))->setValue(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
    lojas->fieldByName(cn("ComprovanteEntregue"))->setValue(cn("SIM"));
    lojas->post();
    ASSERT_EQ(aplica(*nova), QString());
    // Counts the store with both columns null: 1 means that the row was stored and the values sent
    // with it were dropped.
    EXPECT_EQ(v(cn("Select Count(*) from CampanhaDestino where CodigoDaCampanha='0000000001' and CnpjDestinatario='44.555.666/0001-06' and "
                   "DataDeEntrega is null and ComprovanteEntregue is null")),
              cn("1"));
}

TEST_F(CampanhaPeloFio, releasedInvoicedAndPrintedStoresLockTheirRows)
{
    // Opens the campaign anew for each change, because the test alters its state in the database
    // between calls and an earlier copy would still carry the old one.
    auto altera = [&](const std::function<void(ClientDataSet *)> &mudanca) {
        auto ds = abre(sql::CampanhaPorNumero, {Param{cn("CodigoDaCampanha"), cn("0000000001")}});
        mudanca(ds.get());
        return aplica(*ds);
    };
    auto descricao = [](ClientDataSet *ds) {
        ds->edit();
        ds->fieldByName(cn("DescricaoDaCampanha"))->setValue(cn("OUTRA"));
        ds->post();
    };
    // Takes the current row at each level, which after the open is the first: the first material
    // of the first store, 73.444.555/0001-04, the store the invoice below is addressed to.
    auto tiraProduto = [](ClientDataSet *ds) { nivel(nivel(nivel(ds, sql::NivelDasBandeiras), sql::NivelDasLojas), sql::NivelDosProdutos)->remove(); };
    auto tiraLoja = [](ClientDataSet *ds) { nivel(nivel(ds, sql::NivelDasBandeiras), sql::NivelDasLojas)->remove(); };
    auto tiraCampanha = [](ClientDataSet *ds) { ds->remove(); };
    // the state columns are the server's, whoever asks
    EXPECT_EQ(altera([](ClientDataSet *ds) {
                  ds->edit();
                  ds->fieldByName(cn("CampanhaLiberada"))->setValue(cn("SIM"));
                  ds->post();
              }),
              cn("O campo CampanhaLiberada é gravado somente pelo servidor"));

    // A printed invoice tied to the campaign by branch and number and to the store by its CNPJ.
    // The campaign is neither released nor marked as invoiced at this point, so the two refusals
    // come from this row alone.
    c->exec(cn("Insert into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Destinatario, Situacao, FilialVRK, "
               "CodigoDaCampanhaVRK) values ('01', '000000009710', '01', 'NF', '000123', '73.444.555/0001-04', 'NOTA FISCAL IMPRESSA', '01', "
               "'0000000001')"));
    EXPECT_EQ(altera(tiraProduto), cn("Não é mais posível excluir este produto desta Loja, a mesma já foi gerado e impresso NF-e nº 000123"));
    EXPECT_EQ(altera(tiraLoja), cn("Não é mais posível excluir Lojas desta Campanha, a mesma já foi gerado e impresso NF-e nº 000123"));
    // Removed again so that the next refusals can come from the released flag and not from the
    // invoice.
    c->exec(cn("Delete from NOTAFISCALDESAIDA where Controle='000000009710'"));

    // Written straight to the table, since the provider has just refused this column to the entry.
    c->exec(cn("Update CampanhaVRK set CampanhaLiberada='SIM' where CodigoDaCampanha='0000000001'"));
    EXPECT_EQ(altera(descricao), cn("Não é mais possível Alterar a Campanha, a mesma já foi Liberada!"));
    EXPECT_EQ(altera(tiraProduto),
              cn("Produto não pode ser retirado desta Campanha!\rA Campanha já foi Liberada para entrada de saldo de produtos..."));
    EXPECT_EQ(altera(tiraLoja), cn("Não é mais possível Alterar a Campanha, a mesma já foi Liberada!"));
    EXPECT_EQ(altera(tiraCampanha), cn("Não é mais possível Remover esta Campanha, a mesma já foi Liberada!"));
    // The released flag is still SIM here, so the message expected next shows that the invoiced
    // state is reported before the released one.
    c->exec(cn("Update CampanhaVRK set NFGerada='SIM' where CodigoDaCampanha='0000000001'"));
    EXPECT_EQ(altera(descricao), cn("Não é mais possível alterar esta Campanha, as Notas Fiscais já foram geradas!"));
    // The refused changes left the four materials and the old description as they were.
    EXPECT_EQ(v(cn("Select Count(*) from CampanhaProdutos where CodigoDaCampanha='0000000001'")), cn("4"));
    EXPECT_EQ(v(cn("Select DescricaoDaCampanha from CampanhaVRK where CodigoDaCampanha='0000000001'")), cn("CAMPANHA DE NATAL"));

    // open again, the campaign goes with its rows
    c->exec(cn("Update CampanhaVRK set NFGerada='NAO', CampanhaLiberada='NAO' where CodigoDaCampanha='0000000001'"));
    // With both flags back to NAO, removing the campaign row alone takes its stores and materials
    // along; the client does not delete them one by one.
    EXPECT_EQ(altera(tiraCampanha), QString());
    EXPECT_EQ(v(cn("Select Count(*) from CampanhaProdutos where CodigoDaCampanha='0000000001'")), cn("0"));
    EXPECT_EQ(v(cn("Select Count(*) from CampanhaDestino where CodigoDaCampanha='0000000001'")), cn("0"));
}

// ---- workstations storing at once, on each engine

class CampanhaNoServidor : public cv::db::test::DbTest {
protected:
    // Sets up the concurrent test without the wire: the provider and its table rule are registered
    // here, and each workstation later opens its own session on them.
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base class ends that function alone, so without this return the lines
        // below would run with no engine set up.
        if (IsSkipped())
            return;
        auto r = std::make_shared<db::ProviderRegistry>();
        r->add(sales::server::provedorCampanhaVRK());
        r->addTableRule(sales::server::regraDaCampanha());
        // Held as const from here on, because the twenty threads share this one registry.
        registro = r;
        conn->exec(cn("Insert into Bandeira (CodigoDaBandeira, Descricao) values ('00001', 'MAGAZINE')"));
        conn->exec(cn("Insert into ProdutoVRK (Filial, CodigoDoProduto, DescricaoDoProduto, ValorUnitario, Saldo) values "
                      "('01', '009701', 'CANETA', 1, 0)"));
        // The campaign starts with a brand and no store, so twenty new stores must take the orders
        // 00001 to 00020 exactly.
        conn->exec(cn("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, CampanhaLiberada, NFGerada) values "
                      "('01', '0000000001', 'MUITAS LOJAS', 'NAO', 'NAO')"));
        conn->exec(cn("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values "
                      "('01', '0000000001', '00001', 'MAGAZINE')"));
        // Twenty clients keyed LOJA00 to LOJA19, one for each thread, so that no two workstations
        // add the same store.
        for (int i = 0; i < 20; ++i)
            conn->exec(cn("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, CodigoDaBandeira) values (:C, 'LOJA', 'LOJA', '00001')"),
                       {Param{cn("C"), QStringLiteral("LOJA%1").arg(i, 2, 10, QLatin1Char('0'))}});
    }
    // One workstation: its own connection and provider session; the refusal or empty.
    QString grava(const std::function<void(ClientDataSet &)> &mudanca, const char *texto, const data::Params &params = {})
    {
        // A connection of its own per call, so the writes really meet in the database instead of
        // queueing on one connection. It is declared before the session and so outlives it.
        auto conexao = db->acquire();
        db::ProviderSession s(*conexao, registro);
        db::ProviderWriter w;
        // The identity the wire would otherwise supply. The menu right is granted to whoever asks,
        // which leaves the numbering as the thing under test.
        w.login = cn("MASTER");
        w.level = cn("9");
        w.branch = cn("01");
        w.now = kAgoraDaCampanha;
        w.menuRight = [](db::Connection &, const QStringList &) { return true; };
        s.setWriter(w);
        ClientDataSet ds;
        QStringList erros;
        ds.onReconcileError = [&](data::ReconcileEvent &e) {
            erros << e.error.message;
            return data::ReconcileAction::Cancel;
        };
        ds.setRemoteServer(&s);
        ds.setProviderName(QLatin1String(sql::ProviderCampanhaVRK));
        ds.setCommandText(QLatin1String(texto));
        for (const Param &p : params)
            ds.setParam(p.name, p.value);
        ds.open();
        CampanhaPeloFio::solta(&ds);
        mudanca(ds);
        // An exception that left a thread's function would end the whole process, so the refusal
        // is turned into text here.
        try {
            ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            erros << e.message();
        }
        return erros.join(u'\n');
    }
    std::shared_ptr<const db::ProviderRegistry> registro;
};

// Twenty threads each add a store to one shared campaign and then store a new campaign, so the
// store order and the campaign number are both contended for.
TEST_F(CampanhaNoServidor, twentyWorkstationsAtOnceNeverShareACampaignNumberOrAStoreOrder)
{
    std::mutex m;
    QStringList erros;
    std::vector<std::thread> estacoes;
    for (int i = 0; i < 20; ++i)
        estacoes.emplace_back([&, i] {
            const QString lojaNova = grava(
                [i](ClientDataSet &ds) {
                    ClientDataSet *lojas = ds.fieldByName(QLatin1String(sql::NivelDasBandeiras))->nestedDataSet()->fieldByName(
                        QLatin1String(sql::NivelDasLojas))->nestedDataSet();
                    lojas->append();
                    lojas->fieldByName(cn("CnpjDestinatario"))->setValue(QStringLiteral("LOJA%1").arg(i, 2, 10, QLatin1Char('0')));
                    lojas->post();
                    CampanhaPeloFio::material(lojas->fieldByName(QLatin1String(sql::NivelDosProdutos))->nestedDataSet(), "009701", 1);
                },
                sql::CampanhaPorNumero, {Param{cn("CodigoDaCampanha"), cn("0000000001")}});
            const QString campanhaNova = grava(
                [](ClientDataSet &ds) {
                    ds.append();
                    // All twenty send the same number, so they can be stored side by side only if
                    // the server replaces it.
                    ds.fieldByName(cn("CodigoDaCampanha"))->setValue(cn("1766312345"));
                    ds.fieldByName(cn("DescricaoDaCampanha"))->setValue(cn("AO MESMO TEMPO"));
                    ds.post();
                },
                sql::CampanhaNenhuma);
            // Taken after both writes: it guards the shared error list and must not put the writes
            // themselves in a queue.
            std::lock_guard<std::mutex> g(m);
            for (const QString &e : {lojaNova, campanhaNova})
                if (!e.isEmpty())
                    erros << e;
        });
    // The threads use locals of this test by reference, so they must be finished before the
    // results are read and before those locals go.
    for (std::thread &t : estacoes)
        t.join();
    EXPECT_EQ(erros, QStringList());
    // Gives the number of distinct values and the last one in query order. Twenty distinct orders
    // ending at 00020 leave no room for a duplicate or a gap.
    auto distintos = [&](const char *consulta) {
        QStringList l;
        for (const data::Row &r : conn->query(QLatin1String(consulta)).rows)
            l << r.value(0).toString().trimmed();
        return std::pair{int(std::set<QString>(l.begin(), l.end()).size()), l.isEmpty() ? QString() : l.last()};
    };
    EXPECT_EQ(distintos("Select Ordem from CampanhaDestino where CodigoDaCampanha='0000000001' Order by Ordem"),
              (std::pair{20, cn("00020")}));
    // The campaign of the setup already holds 0000000001, so twenty new ones must end at
    // 0000000021.
    EXPECT_EQ(distintos("Select CodigoDaCampanha from CampanhaVRK where DescricaoDaCampanha='AO MESMO TEMPO' Order by CodigoDaCampanha"),
              (std::pair{20, cn("0000000021")}));
}

} // namespace
