// The operation accounts against the in-process server on SQLite or PostgreSQL: the stored-sum
// rule of a new cost centre, the copy to other branches by InsereConta, the delete of a link with
// its rows in one apply, and the lists the screen opens with.
#include "appserver/db/Database.h"
#include "finance/accounts/ContaCentroDeCusto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/RecusaDaGravacao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::contas;
using data::ClientDataSet;

namespace {

// Gives each test its own server fixture and opens the screen with its look-ups replaced by fixed
// answers. What the server refuses is collected in recusas and what the screen says in mensagens,
// so tests can check both without a dialog.
class Associacoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        // This handler belongs to the class, not to one dataset, and captures the fixture, so
        // TearDown has to clear it before the fixture goes away.
        ClientDataSet::setDefaultReconcileHandler([this](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Cancel;
        });
    }
    void TearDown() override
    {
        ClientDataSet::setDefaultReconcileHandler({});
        // The handle came from the server fixture, so it is let go before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    std::unique_ptr<TForm_ContaCentroDeCusto> abre()
    {
        auto t = std::make_unique<TForm_ContaCentroDeCusto>(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        // Hands out the queued ids one by one and then an empty text, so a test has to fill
        // centros before each NovoCentroDeCusto.
        t->escolheCentro = [this] { return centros.isEmpty() ? QString() : centros.takeFirst(); };
        t->escolheConta = [] { return QStringLiteral("0004"); };
        t->show();
        QApplication::processEvents();
        return t;
    }
    // Positions on branch 01's cash link (demo: account 0012).
    void vaiParaOCaixa(TForm_ContaCentroDeCusto &t)
    {
        // The items start with the branch code, as in "01-", so matching the start finds the
        // branch whatever its name.
        t.ComboBox_PesquisaFilial->setCurrentIndex(t.ComboBox_PesquisaFilial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        t.Pesquisar();
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // still recorded.
        ASSERT_TRUE(t.ClientDataSet_Contas->locate(QStringLiteral("Sistema"), QStringLiteral("CAIXA")));
    }
    int quantos(const QString &sql) { return db->scalar(sql).toInt(); }
    void centro(const char *filial, const char *id, double p)
    {
        // Writes straight to the table, past the screen, so the stored sum changes while the
        // screen is open. The first arg call fills both texts together and the second puts p in
        // the place that is left.
        db->exec(QStringLiteral("Insert into ContaPagarContaCentroDeCusto (Filial, Conta, Sistema, CentroDeCusto, Percentual) values "
                                "('%1', '0012', 'CAIXA', '%2', %3)")
                     .arg(QLatin1String(filial), QLatin1String(id))
                     .arg(p));
    }
    // Reads the percentage proposed for a new centre and cancels the row, so nothing is stored and
    // the next call starts from the same state.
    double percentualNovo(TForm_ContaCentroDeCusto &t)
    {
        centros = {QStringLiteral("0007")};
        t.NovoCentroDeCusto();
        const double p = t.ClientDataSet_CentroDeCusto->fieldByName(QStringLiteral("Percentual"))->asFloat();
        t.ClientDataSet_CentroDeCusto->cancel();
        return p;
    }

    // Declared before f, so it is destroyed after it: the server fixture is built on banco.opcoes.
    test::BancoDoTeste banco{"cvassoc_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QStringList recusas, centros;
};

TEST_F(Associacoes, AbreComAsListas)
{
    auto t = abre();
    EXPECT_EQ(t->ComboBox_PesquisaFilial->itemText(0), QStringLiteral("TODAS"));
    EXPECT_EQ(t->ComboBox_CopiarFilial->itemText(0), QStringLiteral("TODAS"));
    // Greater than 0 checks two things: findText gives -1 for a missing item, and index 0 is
    // "TODAS".
    EXPECT_TRUE(t->ComboBox_PesquisaFilial->findText(QStringLiteral("01-"), Qt::MatchStartsWith) > 0);
    EXPECT_EQ(t->ComboBox_Operacao->itemText(0), QStringLiteral("JUROS RECEBIDO"));
    EXPECT_EQ(t->ComboBox_Operacao->itemText(11), QStringLiteral("FOLHA DE PAGAMENTO"));
    // the provider's opening query lists every link, as "TODAS" does
    EXPECT_EQ(t->ClientDataSet_Contas->recordCount(), quantos(QStringLiteral("Select Count(*) from ContaPagarConta")));
    t->ComboBox_PesquisaFilial->setCurrentIndex(t->ComboBox_PesquisaFilial->count() - 1);
    // Whether the last branch has links depends on the demo data, so the message is checked only
    // when the table holds none for it.
    if (quantos(QStringLiteral("Select Count(*) from ContaPagarConta where Filial='%1'").arg(t->ComboBox_PesquisaFilial->currentText().left(2))) == 0) {
        t->Pesquisar();
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não Existe Contas Associadas para a Pesquisa Filial")});
    }
}

// The proposal is 100 minus the sum in the table. The rows written by centro after the screen was
// positioned count at once, and a sum above 100 gives a negative proposal: 100 - (60 + 60) = -20.
TEST_F(Associacoes, OPercentualPelaSomaGuardada)
{
    auto t = abre();
    vaiParaOCaixa(*t);
    // none stored: 100; stored 60: 40; stored 120: -20
    EXPECT_DOUBLE_EQ(percentualNovo(*t), 100.0);
    centro("01", "0003", 60);
    EXPECT_DOUBLE_EQ(percentualNovo(*t), 40.0);
    centro("01", "0004", 60);
    EXPECT_DOUBLE_EQ(percentualNovo(*t), -20.0);
    // Brings the stored sum back to 0, so the next centre is proposed with 100 again.
    db->exec(QStringLiteral("Delete from ContaPagarContaCentroDeCusto"));
    // the first centre takes 100 and, once stored, a second is refused
    t->Pesquisar();
    vaiParaOCaixa(*t);
    centros = {QStringLiteral("0003")};
    t->NovoCentroDeCusto();
    ASSERT_TRUE(t->Confirmar()) << recusas.join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("Select Percentual from ContaPagarContaCentroDeCusto where Filial='01'")).toDouble(), 100.0);
    mensagens.clear();
    centros = {QStringLiteral("0004")};
    t->NovoCentroDeCusto();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Impossível...Percentual já atingiu 100%")});
    // The refusal comes before a row is opened: nothing is in edit and no change is left pending
    // on the link.
    EXPECT_FALSE(t->ClientDataSet_CentroDeCusto->isEditing());
    EXPECT_EQ(t->ClientDataSet_Contas->changeCount(), 0);
}

// Neither centre is in the table when the other is proposed, so the stored sum is 0 both times and
// each gets 100. Confirming then stores both rows as they stand.
TEST_F(Associacoes, DoisCentrosAntesDeConfirmarTem100Cada)
{
    auto t = abre();
    t->Novo();
    t->DBLookupComboBox_Filial->setCurrentIndex(t->DBLookupComboBox_Filial->findText(QStringLiteral("01")));
    // The field is set as well as the combo box, so the row's branch does not depend on the box
    // passing its choice on.
    t->ClientDataSet_Contas->fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
    t->EscolheConta();
    t->ComboBox_Operacao->setCurrentText(QStringLiteral("JUROS PAGO"));
    for (const char *id : {"0003", "0004"}) {
        centros = {QLatin1String(id)};
        t->NovoCentroDeCusto();
        EXPECT_DOUBLE_EQ(t->ClientDataSet_CentroDeCusto->fieldByName(QStringLiteral("Percentual"))->asFloat(), 100.0);
        t->ClientDataSet_CentroDeCusto->post();
    }
    ASSERT_TRUE(t->Confirmar()) << recusas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarContaCentroDeCusto where Filial='01' and Conta='0004' and "
                                     "Sistema='JUROS PAGO' and Percentual=100")),
              2);
}

TEST_F(Associacoes, CopiaParaTodasAsFiliais)
{
    // Two centres on the source link, 70 and 30, so the copy can be checked for the link and for
    // its rows.
    centro("01", "0003", 70);
    centro("01", "0004", 30);
    // branch 02 already has the link: it keeps it as it is
    db->exec(QStringLiteral("Insert into ContaPagarConta (Filial, Conta, Sistema) values ('02', '0012', 'CAIXA')"));
    auto t = abre();
    vaiParaOCaixa(*t);
    // The target is the source branch itself, which has to be refused with a message.
    t->ComboBox_CopiarFilial->setCurrentIndex(t->ComboBox_CopiarFilial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
    t->Copiar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Você Deve Selecionar uma Filial Válida!")});
    mensagens.clear();
    vaiParaOCaixa(*t);
    // Index 0 is "TODAS", the copy to the other branches.
    t->ComboBox_CopiarFilial->setCurrentIndex(0);
    t->Copiar();
    EXPECT_EQ(mensagens.texts().value(0), QStringLiteral("Registro(s) adicionado(s)."));
    // Counts the branches expected to receive the copy: 'FR' is no target, 01 is the source and 02
    // already has the link. With three such branches there would be 3 new links and 2 * 3 = 6 new
    // centre rows.
    const int outras = quantos(QStringLiteral("Select Count(*) from FILIAL where Filial not in ('FR', '01', '02')"));
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarConta where Conta='0012' and Sistema='CAIXA' and Filial not in ('01', '02')")),
              outras);
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarContaCentroDeCusto where Conta='0012' and Filial not in ('01', '02')")),
              2 * outras);
    // Branch 02 had the link without centres, and the copy must not add 01's centres to it.
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarContaCentroDeCusto where Filial='02'")), 0);
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarConta where Filial='FR'")), 0);
}

// A trigger makes the delete of the link fail. The centre row must then survive as well, which
// shows that both deletes stand or fall together.
TEST_F(Associacoes, UmaExclusaoQueFalhaDeixaTudo)
{
    centro("01", "0003", 100);
    // PostgreSQL needs a function for the trigger to call, while SQLite takes the failing
    // statement in the trigger's own body.
    if (test::onPostgres()) {
        db->exec(QStringLiteral("CREATE FUNCTION falha_assoc() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falhou'; END $$ LANGUAGE plpgsql"));
        db->exec(QStringLiteral("CREATE TRIGGER falha BEFORE DELETE ON ContaPagarConta FOR EACH ROW EXECUTE FUNCTION falha_assoc()"));
    } else {
        db->exec(QStringLiteral("CREATE TRIGGER falha BEFORE DELETE ON ContaPagarConta BEGIN SELECT RAISE(ABORT, 'falhou'); END"));
    }
    auto t = abre();
    vaiParaOCaixa(*t);
    mensagens.answerYes();
    t->Deletar();
    // The failure may arrive through the reconcile handler or as a message. The question before
    // deleting is itself one message, hence more than 1.
    EXPECT_TRUE(!recusas.isEmpty() || mensagens.texts().size() > 1);
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarConta where Filial='01' and Sistema='CAIXA'")), 1);
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarContaCentroDeCusto where Filial='01'")), 1);
    // PostgreSQL wants the table named when a trigger is dropped; SQLite takes the trigger's name
    // alone.
    db->exec(QStringLiteral("DROP TRIGGER falha") + (test::onPostgres() ? QStringLiteral(" ON ContaPagarConta") : QString()));
    // Queries again, so the second delete starts from stored rows and not from what the refused
    // one left on the screen.
    t->Pesquisar();
    vaiParaOCaixa(*t);
    mensagens.answerYes();
    t->Deletar();
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarConta where Filial='01' and Sistema='CAIXA'")), 0);
    EXPECT_EQ(quantos(QStringLiteral("Select Count(*) from ContaPagarContaCentroDeCusto where Filial='01'")), 0);
}

// The links name a branch's cash accounts: neither the generic provider nor client SQL may
// write them; the screen's provider still does.
TEST_F(Associacoes, SoOProvedorDaTelaGravaOsVinculos)
{
    const QString contas = QStringLiteral("Select count(*) from ContaPagarConta where Filial='02' and Conta='0099'");
    // Appends one link through the given provider and returns the refusal's text, empty when the
    // row was stored.
    const auto insere = [&](const char *provider) -> QString {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QLatin1String(provider));
        ds.setCommandText(QStringLiteral("Select * From ContaPagarConta"));
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("02"));
        ds.fieldByName(QStringLiteral("Conta"))->setValue(QStringLiteral("0099"));
        ds.fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("CAIXA"));
        ds.post();
        return test::recusaDaGravacao(ds);
    };
    EXPECT_FALSE(insere("DataSetProvider_Geral").isEmpty());
    EXPECT_EQ(quantos(contas), 0);
    for (const char *sql : {"Insert into ContaPagarConta (Filial, Conta, Sistema) values ('02', '0099', 'CAIXA')",
                            "Update ContaPagarConta set Conta='0099' where Filial='02' and Sistema='CAIXA'",
                            "Delete from ContaPagarConta where Filial='02'"}) {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QLatin1String(sql));
        EXPECT_THROW(ds.open(), data::RemoteError) << sql;
    }
    EXPECT_EQ(quantos(contas), 0);
    // The demo's own link of branch 02 is still there with account 0013: the update would have
    // changed its account and the delete would have removed it.
    EXPECT_EQ(quantos(QStringLiteral("Select count(*) from ContaPagarConta where Filial='02' and Conta='0013' and Sistema='CAIXA'")), 1);
    // The same row through the screen's provider is stored, so the refusals above came from the
    // provider used and not from the data.
    EXPECT_EQ(insere("DataSetProvider_ContaPagarConta"), QString());
    EXPECT_EQ(quantos(contas), 1);
}

} // namespace
