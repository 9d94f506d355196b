// Billing's registers against the in-process server on SQLite or PostgreSQL: codes given by the
// server (bank accounts from "001", bearers and user codes from "051", one key space for both
// kinds of account, boleto settings under their account), the write rules through the named
// providers and the generic one, and the screens offscreen.
#include "appserver/db/Database.h"
#include "billing/registers/CadastroDeBancos.h"
#include "billing/registers/CadastroDeContaBancaria.h"
#include "billing/registers/CadastroPortador.h"
#include "billing/registers/CadastrosDeCobranca.h"
#include "billing/registers/CodigoDeLancamentoEmFaturas.h"
#include "billing/registers/FaturamentoCodigo.h"
#include "billing/registers/FaturamentoGrupo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Decodes the accented literals of this file, such as the refusal messages. QLatin1String would
// turn each UTF-8 byte into a character of its own, so it is kept for plain ASCII text.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Shared steps of the register tests: inicia starts a server for one user, abre opens a dataset on
// a provider, aplica sends its changes and returns the refusal, and exec and texto go straight to
// the database. Results are mostly read back through texto or db, so a test judges what was stored
// and not just what the client's dataset shows.
class CadastrosDeCobranca : public ::testing::Test {
protected:
    // Starts no server, because the tests need different users. Until a test calls inicia, f and
    // db are null, and financeiro, exec and texto must not be used.
    void SetUp() override { CV_REQUIRE_ENGINE(); }
    void TearDown() override
    {
        // The connection handle is let go before the server it came from. RegrasDeGravacao also
        // calls this method between its runs, so it has to work when nothing was started and when
        // it runs twice.
        db = {};
        f.reset();
    }
    // The login is set in two places, the server's identity and the shell's configuration, so both
    // sides see the same user. The identity has to be in banco.opcoes before the ServerFixture is
    // built from it; another user therefore needs a new server.
    void inicia(const char *login = "MASTER", const char *nivel = "9")
    {
        banco.opcoes.user = appserver::UserIdentity{QLatin1String(login), QLatin1String(nivel), QStringLiteral("01")};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::Config().Login = QLatin1String(login);
    }
    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }
    void exec(const QString &sql) { db->exec(sql); }
    // The first column of the first row as text, so that a count compares as "2". Trimming keeps
    // blanks around a stored code from failing a comparison.
    QString texto(const QString &sql) { return db->scalar(sql).toString().trimmed(); }

    // A dataset on `provider` with the reconcile refusals kept in `recusas`.
    std::unique_ptr<ClientDataSet> abre(const char *provider, const QString &sql, remote::ConnectionBroker &b)
    {
        auto ds = std::make_unique<ClientDataSet>();
        // The handler writes to the fixture's own list, which all open datasets share; aplica
        // empties it before each send. A dataset from abre must therefore not outlive the test
        // that opened it.
        ds->onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        // Server, provider and command text must all be in place before open, which uses them to
        // fetch the rows.
        ds->setRemoteServer(&b);
        ds->setProviderName(QLatin1String(provider));
        ds->setCommandText(sql);
        ds->open();
        // The server gives these codes, so a new record has to pass post with its code still
        // empty. One list serves all the registers: findField gives null for a column the dataset
        // does not have, and that name is passed over.
        for (const char *k : {"CodigoDaConta", "Grupo", "CodigoDeBloqueio", "CodigoDoLancamento"})
            if (data::Field *c = ds->findField(QLatin1String(k)))
                c->setRequired(false);
        return ds;
    }
    // Sends the change log; the refusal's message, empty when all went through.
    QString aplica(ClientDataSet &ds)
    {
        // A refusal can come back in two ways: as a RemoteError for the whole call, or row by row
        // through onReconcileError into recusas. Both end up as the returned text, so callers need
        // only one check.
        recusas.clear();
        try {
            ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return recusas.join(u'\n');
    }
    QString novaConta(remote::ConnectionBroker &b, const char *tipo, const char *descricao)
    {
        // The new record gets the same Tipo as the filter and no CodigoDaConta at all.
        auto ds = abre("DataSetProvider_ContaBancaria", QStringLiteral("Select * From CONTABANCARIA where Tipo='%1'").arg(QLatin1String(tipo)), b);
        ds->append();
        ds->fieldByName(QStringLiteral("Tipo"))->setValue(QLatin1String(tipo));
        ds->fieldByName(QStringLiteral("Descricao"))->setValue(QLatin1String(descricao));
        ds->post();
        const QString erro = aplica(*ds);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a function that returns a QString.
        EXPECT_EQ(erro, QString());
        // Read from the same dataset without opening it again, so this also proves that the code
        // given by the server comes back into the client's record.
        return ds->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed();
    }
    // Empties both tables so that the number series start from their first codes. The boleto
    // settings go first because they belong to an account through CodigoDaConta.
    void semContas()
    {
        exec(QStringLiteral("Delete from CONTABANCARIABLOQUETO"));
        exec(QStringLiteral("Delete from CONTABANCARIA"));
    }

    // Declared before f and so destroyed after it: the server is built on this database's options
    // and must go first.
    test::BancoDoTeste banco{"cvcob_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QStringList recusas;
};

TEST_F(CadastrosDeCobranca, OServidorDaOsCodigosDasContasNumEspacoSo)
{
    inicia();
    semContas();
    // With both tables empty, the two kinds of account start at different codes, 001 and 051,
    // although they share one table and one key.
    EXPECT_EQ(novaConta(financeiro(), "BANCO", "PRIMEIRA CONTA"), QStringLiteral("001"));
    EXPECT_EQ(novaConta(financeiro(), "CARTEIRA", "PRIMEIRO PORTADOR"), QStringLiteral("051"));
    // fifty bank accounts and the bearer "051": the next account passes over the bearer's code
    for (int i = 2; i <= 50; ++i)
        exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao) values ('%1', 'BANCO', 'C')")
                 .arg(i, 3, 10, QLatin1Char('0')));
    // The loop filled 002 to 050 beside the 001 made above, so the account series has reached the
    // bearer's 051. Going on from 050 would give a duplicate key; the expected code is the next
    // free one, 052.
    EXPECT_EQ(novaConta(financeiro(), "BANCO", "CONTA 51"), QStringLiteral("052"));
    // The account has just taken 052, so the bearer series has to skip it in turn.
    EXPECT_EQ(novaConta(financeiro(), "CARTEIRA", "SEGUNDO PORTADOR"), QStringLiteral("053"));

    // two workstations add a bearer at once: two codes
    auto a = abre("DataSetProvider_ContaBancaria", QStringLiteral("Select * From CONTABANCARIA where Tipo='CARTEIRA'"), financeiro());
    // Both datasets are opened before either sends anything, so neither holds the other's new row.
    auto b = abre("DataSetProvider_ContaBancaria", QStringLiteral("Select * From CONTABANCARIA where Tipo='CARTEIRA'"), financeiro());
    for (ClientDataSet *ds : {a.get(), b.get()}) {
        ds->append();
        ds->fieldByName(QStringLiteral("Tipo"))->setValue(QStringLiteral("CARTEIRA"));
        ds->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("AO MESMO TEMPO"));
        // The highest code stored so far is 053, hence 054 in both datasets.
        ds->fieldByName(QStringLiteral("CodigoDaConta"))->setValue(QStringLiteral("054"));   // what a client-side max + 1 proposes
        ds->post();
    }
    EXPECT_EQ(aplica(*a), QString());
    EXPECT_EQ(aplica(*b), QString());
    // Only the difference between the codes is checked, not which ones the server chose. The count
    // below then shows that both rows were stored and neither replaced the other.
    EXPECT_NE(a->fieldByName(QStringLiteral("CodigoDaConta"))->asString(), b->fieldByName(QStringLiteral("CodigoDaConta"))->asString());
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTABANCARIA where Descricao='AO MESMO TEMPO'")), QStringLiteral("2"));
}

TEST_F(CadastrosDeCobranca, UmBoletoNovoTomaUmNumeroQueNenhumOutroDaContaTem)
{
    inicia();
    semContas();
    exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco) values ('001', 'BANCO', 'CONTA', '999')"));
    for (const char *s : {"001", "002", "003"})
        exec(QStringLiteral("Insert into CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia, Carteira) values ('001', '%1', '09')").arg(QLatin1String(s)));
    auto conta = abre("DataSetProvider_ContaBancaria", QStringLiteral("Select * From CONTABANCARIA where Tipo='BANCO'"), financeiro());
    // The settings travel inside the account's record: the test never applies this dataset, only
    // conta, and its changes go along.
    ClientDataSet *boletos = data::conjuntoAninhado(conta.get(), "Bloquetos", "SQLDataSet_CtaBancariaBloqueto");
    ASSERT_EQ(boletos->recordCount(), 3);
    boletos->first();   // the first setting is current: its number plus one is "002", which exists
    // The account is put in edit before the nested append, and the posts run from the inside out:
    // first the setting, then the account that carries it, then the send.
    conta->edit();
    boletos->append();
    boletos->fieldByName(QStringLiteral("CodigoDaConta"))->setValue(QStringLiteral("001"));
    boletos->fieldByName(QStringLiteral("Sequencia"))->setValue(QStringLiteral("002"));
    boletos->fieldByName(QStringLiteral("Carteira"))->setValue(QStringLiteral("17"));
    boletos->post();
    conta->post();
    EXPECT_EQ(aplica(*conta), QString());
    // The settings 001, 002 and 003 exist and the client proposed 002, so the stored number has to
    // be the highest plus one, 004. Carteira 17 finds the new row, as the three others have 09.
    EXPECT_EQ(texto(QStringLiteral("Select Sequencia from CONTABANCARIABLOQUETO where Carteira='17'")), QStringLiteral("004"));
}

TEST_F(CadastrosDeCobranca, OsCodigosDoUsuarioComecamEm051)
{
    inicia();
    // Clients drop their group first, so that none points at a group deleted by the next
    // statement.
    exec(QStringLiteral("Update CLIENTE set FaturamentoGrupo=null"));
    exec(QStringLiteral("Delete from FATURAMENTOGRUPO"));
    auto ds = abre("DataSetProvider_FaturamentoGrupo", QStringLiteral("Select * From FATURAMENTOGRUPO"), financeiro());
    // The table is empty, so 051 can only be the start of the user series and not the highest code
    // plus one. The second pass uses the same dataset without reopening it and must go on to 052.
    for (const char *esperado : {"051", "052"}) {
        ds->append();
        ds->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("GRUPO DO USUARIO"));
        ds->fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("USUARIO"));
        ds->post();
        EXPECT_EQ(aplica(*ds), QString());
        EXPECT_EQ(ds->fieldByName(QStringLiteral("Grupo"))->asString().trimmed(), QLatin1String(esperado));
    }
    EXPECT_EQ(texto(QStringLiteral("Select Sistema from FATURAMENTOGRUPO where Grupo='052'")), QStringLiteral("USUARIO"));
}

// Each refusal through the register's provider and through the generic one.
struct Recusa {
    // The sql must select exactly one row: the test asserts that count and compares the row before
    // and after. For a delete, coluna is empty and not read.
    const char *caso, *login, *tabela, *sql, *codigo, *coluna, *valor;   // valor null: delete
    const char *mensagem;   // null: allowed through the named provider
};

TEST_F(CadastrosDeCobranca, RegrasDeGravacao)
{
    // Seven cases run through two providers, 14 runs in all. The last case is where the providers
    // differ: MASTER may delete a user's entry through its named provider, while the generic one
    // must still refuse it.
    const Recusa casos[] = {
        {"grupo do sistema alterado", "MASTER", "DataSetProvider_FaturamentoGrupo", "Select * From FATURAMENTOGRUPO where Grupo='001'",
         "001", "Descricao", "OUTRO", "Os itens de Sistema não podem ser alterados"},
        {"bloqueio do sistema apagado", "MASTER", "DataSetProvider_FaturamentoBloqueio",
         "Select * From FATURAMENTOBLOQUEIO where CodigoDeBloqueio='010'", "010", "", nullptr, "Os itens de Sistema não podem ser alterados"},
        {"lançamento apagado por JOAO", "JOAO", "DataSetProvider_CTReceberLancamento",
         "Select * From CONTARECEBERTIPODELANCAMENTO where CodigoDoLancamento='051'", "051", "", nullptr,
         "Somente o usuário Master pode alterar este campo"},
        {"código de lançamento mudado por JOAO", "JOAO", "DataSetProvider_CTReceberLancamento",
         "Select * From CONTARECEBERTIPODELANCAMENTO where CodigoDoLancamento='051'", "051", "CodigoDoLancamento", "077",
         "Somente o usuário Master pode alterar este campo"},
        {"débito ou crédito X", "MASTER", "DataSetProvider_CTReceberLancamento",
         "Select * From CONTARECEBERTIPODELANCAMENTO where CodigoDoLancamento='051'", "051", "DebitoCredito", "X",
         "Informe \"D\" ou \"C\" para o campo Débito ou Crédito"},
        {"portador em uso apagado", "MASTER", "DataSetProvider_ContaBancaria", "Select * From CONTABANCARIA where CodigoDaConta='051'",
         "051", "", nullptr, "Conta em uso em duplicatas ou clientes: não pode ser excluída"},
        {"lançamento apagado por MASTER", "MASTER", "DataSetProvider_CTReceberLancamento",
         "Select * From CONTARECEBERTIPODELANCAMENTO where CodigoDoLancamento='051'", "051", "", nullptr, nullptr},
    };
    for (const Recusa &c : casos) {
        for (const bool geral : {true, false}) {
            // Names the case and the provider in any failure, since all the runs share the same
            // assertions.
            SCOPED_TRACE(std::string(c.caso) + (geral ? " (generic provider)" : ""));
            // Each run gets a new server, because the user is fixed when the server is built. On
            // the first run there is nothing to stop yet.
            TearDown();
            inicia(c.login);
            exec(QStringLiteral("Delete from ContaReceberTipoDeLancamento where CodigoDoLancamento='051'"));   // PostgreSQL keeps one database
            exec(QStringLiteral("Insert into ContaReceberTipoDeLancamento (CodigoDoLancamento, DebitoCredito, Descricao, Sistema) "
                                "values ('051', 'D', 'TAXA DO USUARIO', 'USUARIO')"));
            // Puts the bearer 051 in use by every client, which is what the case of the deleted
            // bearer depends on.
            exec(QStringLiteral("Update CLIENTE set Portador='051'"));
            auto ds = abre(geral ? "DataSetProvider_Geral" : c.tabela, u8(c.sql), financeiro());
            ASSERT_EQ(ds->recordCount(), 1);
            // Taken after the seeding and before the edit, straight from the database, as the
            // state a refused write has to leave behind.
            const data::Row antes = db->query(u8(c.sql)).rows.value(0);
            if (c.valor) {
                ds->edit();
                ds->fieldByName(QLatin1String(c.coluna))->setValue(QLatin1String(c.valor));
                ds->post();
            } else {
                ds->remove();
            }
            const QString erro = aplica(*ds);
            const QList<data::Row> depois = db->query(u8(c.sql)).rows;
            // The one combination that is allowed: the row must be gone, and the checks below,
            // which expect it untouched, are skipped.
            if (!c.mensagem && !geral) {
                EXPECT_EQ(erro, QString());
                EXPECT_TRUE(depois.isEmpty());
                continue;
            }
            // A part of the text is enough, so words put around the message do not matter. With no
            // message given, which happens here only for the generic provider, any refusal will
            // do.
            if (c.mensagem)
                EXPECT_TRUE(erro.contains(u8(c.mensagem))) << erro.toStdString();
            else
                EXPECT_FALSE(erro.isEmpty());
            // A refusal must also leave the data alone: the row is still there and equal to the
            // earlier one in every column.
            ASSERT_EQ(depois.size(), 1);
            EXPECT_EQ(depois.first(), antes);
        }
    }
}

TEST_F(CadastrosDeCobranca, AsTelasMostramOCodigoDoServidorEGuardamOsItensDeSistema)
{
    inicia();
    ui::RecordingMessageSink mensagens;
    // Questions are answered with Yes without a user, so a confirmation cannot hold up the test or
    // be what prevents a delete.
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    // Leaves no code above 050, so the record added below has to get 051. Comparing as text works
    // because the codes have three digits with leading zeros.
    exec(QStringLiteral("Delete from FATURAMENTOBLOQUEIO where CodigoDeBloqueio > '050'"));

    auto *bloqueio = new billing::TForm_FaturamentoCodigo(&financeiro());
    bloqueio->show();
    ASSERT_TRUE(bloqueio->dataSet()->active());
    ASSERT_TRUE(bloqueio->dataSet()->locate(QStringLiteral("CodigoDeBloqueio"), QStringLiteral("001")));
    bloqueio->deletar();
    // Exactly one message is expected, the refusal itself, so the list must still be empty when
    // deletar is called.
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages.first().text, u8("Os itens de Sistema não podem ser alterados"));
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from FATURAMENTOBLOQUEIO where CodigoDeBloqueio='001'")), QStringLiteral("1"));
    bloqueio->novo();
    auto *descricao = qobject_cast<QLineEdit *>(bloqueio->control(QStringLiteral("Descricao")));
    ASSERT_TRUE(descricao);
    QTest::keyClicks(descricao, QStringLiteral("aguardando comprovante"));
    bloqueio->confirmar();
    EXPECT_EQ(bloqueio->dataSet()->fieldByName(QStringLiteral("CodigoDeBloqueio"))->asString().trimmed(), QStringLiteral("051"));
    // The description was typed in small letters and is stored in capitals.
    EXPECT_EQ(texto(QStringLiteral("Select Descricao from FATURAMENTOBLOQUEIO where CodigoDeBloqueio='051'")),
              QStringLiteral("AGUARDANDO COMPROVANTE"));
    bloqueio->close();
    delete bloqueio;

    // a typed bank number "1" shows "001"; letters stay as typed
    auto *bancos = new billing::TForm_CadastroDeBancos(&financeiro());
    bancos->show();
    // Keeps running the event loop until the dataset is active, as it need not be open yet when
    // show returns.
    QTRY_VERIFY(bancos->dataSet()->active());
    bancos->novo();
    auto *codigo = qobject_cast<QLineEdit *>(bancos->control(QStringLiteral("Codigo")));
    ASSERT_TRUE(codigo);
    codigo->setFocus();
    QTest::keyClicks(codigo, QStringLiteral("1"));
    // Typed keys alone do not finish the edit, so the signal that brings the zeros is sent by
    // hand.
    emit codigo->editingFinished();
    EXPECT_EQ(codigo->text(), QStringLiteral("001"));
    EXPECT_EQ(billing::CodigoComZeros(QStringLiteral("1A")), QStringLiteral("1A"));
    // Drops the record begun by novo, so no bank is left in the table.
    bancos->cancelar();
    delete bancos;
}

TEST_F(CadastrosDeCobranca, ContaBancariaEPortadorPelasTelas)
{
    inicia();
    semContas();
    ui::RecordingMessageSink mensagens;
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    auto *portador = new billing::TForm_CadastroPortador(&financeiro());
    portador->show();
    QTRY_VERIFY(portador->dataSet()->active());
    portador->novo();
    QTest::keyClicks(qobject_cast<QLineEdit *>(portador->control(QStringLiteral("Descricao"))), QStringLiteral("carteira simples"));
    portador->confirmar();
    EXPECT_EQ(portador->dataSet()->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed(), QStringLiteral("051"));
    // The test typed only a description; the type that marks the account as a bearer comes from
    // the screen.
    EXPECT_EQ(texto(QStringLiteral("Select Tipo from CONTABANCARIA where CodigoDaConta='051'")), QStringLiteral("CARTEIRA"));
    delete portador;

    auto *conta = new billing::TForm_CadastroDeContaBancaria(&financeiro());
    conta->show();
    QTRY_VERIFY(conta->dataSet()->active());
    conta->novo();
    auto *banco = qobject_cast<QLineEdit *>(conta->control(QStringLiteral("Banco")));
    banco->setFocus();
    QTest::keyClicks(banco, QStringLiteral("999"));
    emit banco->editingFinished();
    QTest::keyClicks(qobject_cast<QLineEdit *>(conta->control(QStringLiteral("Descricao"))), QStringLiteral("conta de cobranca"));
    conta->confirmar();
    EXPECT_EQ(conta->dataSet()->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed(), QStringLiteral("001"));
    // The bank's digit was never typed. It follows from the bank number 999 entered above and is
    // stored with the account.
    EXPECT_EQ(texto(QStringLiteral("Select DigitoDoBanco from CONTABANCARIA where CodigoDaConta='001'")), QStringLiteral("9"));
    // a boleto setting, numbered under the account
    conta->pageControl()->setCurrentWidget(conta->TabSheet_Boleto);
    conta->NovoBloqueto();
    conta->ClientDataSet_Bloqueto->fieldByName(QStringLiteral("CodigoDoCedente"))->setValue(QStringLiteral("123"));
    conta->ClientDataSet_Bloqueto->post();
    conta->confirmar();
    // Settings are numbered within their account, so the first one is 001.
    EXPECT_EQ(texto(QStringLiteral("Select Sequencia from CONTABANCARIABLOQUETO where CodigoDaConta='001'")), QStringLiteral("001"));
    // F8 on the boleto tab deletes nothing
    conta->deletar();
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTABANCARIA where CodigoDaConta='001'")), QStringLiteral("1"));
    delete conta;
}

} // namespace
