// The release of a campaign for the stock write-off, on each engine over the wire on the demo:
// each material's balance falls by the campaign's total with one movement, once; every state
// that keeps a campaign from being closed and a material short of its total refuse it with the
// reason and change nothing; two releases at once close it once.
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "sales/campaigns/Consultas.h"
#include "sales/server/LiberacaoDaCampanha.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace cv;
using data::Param;
namespace sql = cv::sales::consultas;

namespace {

QString lb(const char *s) { return QString::fromUtf8(s); }
// The server's clock is set to this moment, so the date stamped on a movement can be compared
// exactly.
const QDateTime kAgoraDaLiberacao(QDate(2026, 12, 20), QTime(15, 10));

// The releases go through a server socket or straight to the server function, while c is a
// separate direct connection that prepares rows and reads back what was stored. The expected
// figures are those of the demo data, and gtest builds a new fixture object for each test, so
// banco is constructed anew as well.
class LiberacaoPeloFio : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgoraDaLiberacao);
        c = f->connection();
    }
    void TearDown() override
    {
        // The handle came from the fixture, so it is given back before the fixture goes.
        c = {};
        f.reset();
    }
    // The call as the entry makes it, with the reason asked for: (result, reason).
    std::pair<bool, QString> libera(const char *campanha, const char *filial = "01")
    {
        // Passed by reference through the call: the server's reason comes back in it, and it stays
        // empty when the release goes through.
        QString motivo;
        const bool ok = f->socket(remote::identity::Comercial)
                            .appServer()
                            .call(QLatin1String(sql::MetodoLiberaCampanha),
                                  {remote::Arg(QString::fromLatin1(filial)), remote::Arg(QString::fromLatin1(campanha)),
                                   remote::Arg(lb("OUTRO")), remote::Arg::ref(motivo)})
                            .toBool();
        return {ok, motivo};
    }
    // The demo materials' balances, the campaign movements and the campaign's release mark.
    QString estado()
    {
        // Folding the state into one ordered string lets a single comparison catch a change in any
        // of the balances, an extra movement or a changed mark.
        QStringList t;
        for (const data::Row &r : c->query(lb("Select CodigoDoProduto, Saldo from ProdutoVRK where Filial='01' Order by CodigoDoProduto")).rows)
            t << r.value(0).toString().trimmed() + u'=' + QString::number(r.value(1).toDouble());
        t << lb("movimentos=") + c->scalar(lb("Select Count(*) from MovimentoDeMateriaisVRK where TipoDeMovimento='CAMPANHA'")).toString();
        t << lb("liberada=") + c->scalar(lb("Select CampanhaLiberada from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'"))
                                   .toString()
                                   .trimmed();
        return t.join(u' ');
    }
    // Declared first because f is built from its opcoes; members are destroyed in reverse order,
    // so it also outlives f and c.
    test::BancoDoTeste banco{"cvlib_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(LiberacaoPeloFio, theReleaseLowersEachBalanceByTheCampaignsTotalWithOneMovementOnce)
{
    // The later figures are worked out from this starting state, so the test stops here if the
    // demo data differ: 1200 - 250 = 950, 300 - 12 = 288 and 800 - 20 = 780.
    ASSERT_EQ(estado(), lb("009701=1200 009702=300 009703=800 009704=60 movimentos=0 liberada=NAO"));
    EXPECT_EQ(libera("0000000001"), (std::pair<bool, QString>{true, QString()}));
    // 009701 at both stores (100 + 150), 009702 and 009703 at one each; 009704 is not in it
    EXPECT_EQ(estado(), lb("009701=950 009702=288 009703=780 009704=60 movimentos=3 liberada=SIM"));
    // Ordered by material, so the first row is 009701, the one whose 250 is the sum over two
    // stores: one movement per material, not one per store.
    const data::DataPacket m = c->query(lb("Select CodigoDoProduto, Entrada, Saida, Saldo, Usuario, FilialControle, ControleControle, Cnpj, "
                                           "DataDoMovimento from MovimentoDeMateriaisVRK where TipoDeMovimento='CAMPANHA' Order by CodigoDoProduto"));
    ASSERT_EQ(m.rows.size(), 3);
    const data::Row &primeiro = m.rows.first();
    EXPECT_EQ(primeiro.value(0).toString().trimmed(), lb("009701"));
    EXPECT_EQ(primeiro.value(1).toDouble(), 0);
    EXPECT_EQ(primeiro.value(2).toDouble(), 250);
    EXPECT_EQ(primeiro.value(3).toDouble(), 950);   // the balance after it
    EXPECT_EQ(primeiro.value(4).toString().trimmed(), lb("MASTER"));   // the session's, not the argument's
    EXPECT_EQ(primeiro.value(5).toString().trimmed() + u'/' + primeiro.value(6).toString().trimmed(), lb("01/0000000001"));
    EXPECT_EQ(primeiro.value(7).toString().trimmed(), lb("61.234.567/0001-17"));
    EXPECT_EQ(primeiro.value(8).toDateTime(), kAgoraDaLiberacao);

    // A repeated release is an ordinary refusal, returned as false with a reason and not thrown.
    // Had it run again, 009701 would stand at 700 with six movements.
    const auto segunda = libera("0000000001");
    EXPECT_FALSE(segunda.first);
    EXPECT_EQ(segunda.second, lb("A Campanha já foi Liberada para baixa de estoque!"));
    EXPECT_EQ(estado(), lb("009701=950 009702=288 009703=780 009704=60 movimentos=3 liberada=SIM"));
}

TEST_F(LiberacaoPeloFio, everyStateThatKeepsACampaignOpenAndAShortMaterialRefuseItAndChangeNothing)
{
    const QString antes = estado();
    // One round of the loop: preparo puts the demo campaign in a state that must refuse the
    // release, motivo is the exact reason expected, and desfaz puts the data back for the next
    // case.
    struct Caso {
        const char *nome, *preparo, *desfaz, *campanha, *motivo;
    };
    // The reason lists just the materials that fall short, in code order and parted by semicolons,
    // with three decimals after a comma. In the first case 200 in stock does not cover 100 + 150.
    // The last case needs no preparation, so its two statements are plain selects that change
    // nothing.
    const Caso casos[] = {
        {"short", "Update ProdutoVRK set Saldo=200 where Filial='01' and CodigoDoProduto='009701'",
         "Update ProdutoVRK set Saldo=1200 where Filial='01' and CodigoDoProduto='009701'", "0000000001",
         "Saldo insuficiente para a baixa desta Campanha! Produtos: 009701 (na campanha 250,000, saldo 200,000)"},
        {"two short", "Update ProdutoVRK set Saldo=5 where Filial='01' and CodigoDoProduto in ('009702', '009703')",
         "Update ProdutoVRK set Saldo=CASE CodigoDoProduto WHEN '009702' THEN 300 ELSE 800 END where Filial='01' and CodigoDoProduto in "
         "('009702', '009703')",
         "0000000001",
         "Saldo insuficiente para a baixa desta Campanha! Produtos: 009702 (na campanha 12,000, saldo 5,000); 009703 (na campanha 20,000, "
         "saldo 5,000)"},
        {"loose", "Update CampanhaVRK set Avulso='SIM' where CodigoDaCampanha='0000000001'",
         "Update CampanhaVRK set Avulso='NAO' where CodigoDaCampanha='0000000001'", "0000000001",
         "Campanha de Protocolo Avulso não tem baixa de estoque!"},
        {"printed", "Update CampanhaVRK set SituacaoDaCampanha='DOCUMENTO IMPRESSO' where CodigoDaCampanha='0000000001'",
         "Update CampanhaVRK set SituacaoDaCampanha='AGUARDANDO IMPRESSAO' where CodigoDaCampanha='0000000001'", "0000000001",
         "Campanha Indisponível para Liberação... A Campanha esta DOCUMENTO IMPRESSO"},
        {"invoiced", "Update CampanhaVRK set NFGerada='SIM' where CodigoDaCampanha='0000000001'",
         "Update CampanhaVRK set NFGerada='NAO' where CodigoDaCampanha='0000000001'", "0000000001",
         "A Campanha já teve suas Notas Fiscais geradas!"},
        {"unregistered material",
         "Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, Quantidade) "
         "values ('01', '0000000001', '00001', '73.444.555/0001-04', '0003', '009799', 1)",
         "Delete from CampanhaProdutos where CodigoDoProduto='009799'", "0000000001",
         "Saldo insuficiente para a baixa desta Campanha! Produtos: 009799 não cadastrado"},
        {"unknown", "Select 1", "Select 1", "0000000999", "Campanha não encontrada!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        c->exec(QLatin1String(k.preparo));
        const auto r = libera(k.campanha);
        EXPECT_FALSE(r.first);
        EXPECT_EQ(r.second, lb(k.motivo));
        // The movements and the release mark are read before desfaz runs, while the refused state
        // still stands.
        EXPECT_EQ(c->scalar(lb("Select Count(*) from MovimentoDeMateriaisVRK where TipoDeMovimento='CAMPANHA'")).toInt(), 0);
        EXPECT_EQ(c->scalar(lb("Select CampanhaLiberada from CampanhaVRK where CodigoDaCampanha='0000000001'")).toString().trimmed(), lb("NAO"));
        // The undo touches just what preparo changed, so an equal estado() afterwards also shows
        // that the materials outside the case kept their balances.
        c->exec(QLatin1String(k.desfaz));
        EXPECT_EQ(estado(), antes);
    }
    // the branch the entry names: the demo campaign is branch 01's, none of that number at 02
    EXPECT_EQ(libera("0000000001", "02").second, lb("Campanha não encontrada!"));
    // After all the refusals the same campaign is still released normally, so none of them left it
    // half closed.
    EXPECT_EQ(libera("0000000001"), (std::pair<bool, QString>{true, QString()}));
}

TEST_F(LiberacaoPeloFio, twoReleasesAtOnceCloseTheCampaignOnce)
{
    // Both threads add to these counters, hence the atomics.
    std::atomic<int> liberadas{0}, recusadas{0};
    // Calls the server function directly, each thread on its own connection and transaction, so
    // the two releases can overlap in the database itself.
    auto uma = [&] {
        auto conexao = f->connection();
        try {
            db::Transaction tx(*conexao);
            const sales::server::ResultadoDaLiberacao r =
                sales::server::liberaCampanha(*conexao, lb("01"), lb("0000000001"), {lb("MASTER"), lb("01"), kAgoraDaLiberacao});
            // The result is counted after the commit and inside the try, so a release that the
            // engine turns down at commit time counts as refused, not as done.
            tx.commit();
            (r.ok ? liberadas : recusadas)++;
        } catch (const std::exception &) {
            recusadas++;   // a serialization refusal on one engine: it changed nothing
        }
    };
    // Which thread wins is left open; the test asks for one release and one refusal. Two
    // write-offs would leave 009701 at 700 instead of 950.
    std::thread a(uma), b(uma);
    a.join();
    b.join();
    EXPECT_EQ(liberadas.load(), 1);
    EXPECT_EQ(recusadas.load(), 1);
    EXPECT_EQ(estado(), lb("009701=950 009702=288 009703=780 009704=60 movimentos=3 liberada=SIM"));
}

} // namespace
