// The invoice entry's providers through the in-process server and the real wire, on the demo
// database (SQLite, or a fresh database of the test command's PostgreSQL cluster): the bill
// under the server's key, the guards for the generic provider, and the party and pickup
// providers the entry opens.
#include "appserver/db/Database.h"
#include "invoices/Consultas.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/DataPacket.h"

#include <QCborMap>
#include <QCborValue>
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/ConsultaComum.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {


// Gives each test its own database and in-process server. The datasets a test opens are locals of
// that test, so they are gone before TearDown takes the connection and the server down.
class ServidorLancamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The server's clock stands still at 09:05:07 on 17 December 2026. Written as digits that
        // time is 090507, the value the first test sends as both Controle and Conhecimento.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 7)));
    }
    void TearDown() override
    {
        // The connection handle came from the server fixture, so it is let go before the fixture
        // is destroyed.
        db = {};
        f.reset();
    }
    QVariant scalar(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p); }

    // Keeps the message of each refused row in recusas, where a test can search it or print it on
    // failure. Cancel gives up the refused change. The handler captures the fixture, so the
    // dataset must not outlive it.
    void recolhe(ClientDataSet &ds)
    {
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
    }

    // Declared ahead of f because f is built from banco.opcoes; members are destroyed in reverse
    // order, so the database also outlasts the server.
    test::BancoDoTeste banco{"cvlanc_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QStringList recusas;
};

// Follows one bill through the whole trip: open empty, append, post with an invoice row, apply,
// then read the new key back from the same dataset and the stored rows from a second one.
TEST_F(ServidorLancamento, aBillTravelsWithItsDetailsAndComesBackUnderTheServersKey)
{
    ClientDataSet ds;
    recolhe(ds);
    ds.setRemoteServer(&f->broker(remote::identity::Operacional));
    ds.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
    ds.setCommandText("Select * From CONHECIMENTO where FilialLancamento= :FilialLancamento and Controle= :Controle");
    ds.setParam("FilialLancamento", "01");
    // No bill has this key, so the open brings the field layout without rows. The check on isEmpty
    // makes sure that the appended bill is the only one in the packet.
    ds.setParam("Controle", "000000000000");
    ds.open();
    ASSERT_TRUE(ds.isEmpty());
    ds.append();
    for (const auto &[campo, valor] : {std::pair<const char *, const char *>{"FilialLancamento", "01"}, {"Controle", "090507"},
                                       {"Servico", "01"}, {"FilialOrigem", "01"}, {"FilialDestino", "01"},
                                       {"SerieDoConhecimento", "UNI"}, {"Conhecimento", "090507"}, {"CodigoDoProduto", "00000"}})
        ds.fieldByName(campo)->setValue(QLatin1String(valor));
    ds.post();
    // The invoice rows live inside a field of the bill, so a single applyUpdates on the outer
    // dataset carries both levels.
    ClientDataSet *notas = ds.fieldByName("SQLDataSet_CnhNotaFiscal")->nestedDataSet();
    notas->open();
    // The invoice row is posted without its bill's key, which is not known until the server
    // assigns it. Both columns must stop being required first, or the post would be refused for
    // leaving them blank.
    for (const char *k : {"FilialLancamento", "Controle"})
        notas->fieldByName(k)->setRequired(false);
    notas->append();
    notas->fieldByName("Cnpj")->setValue("77.889.900/0001-66");
    notas->fieldByName("NotaFiscal")->setValue("00001002");
    notas->fieldByName("SerieDaNota")->setValue("UNI");
    notas->fieldByName("Servico")->setValue("01");
    notas->fieldByName("Volumes")->setValue(2);
    notas->post();
    // Zero tolerated errors and zero reported ones: the bill and its invoice row must both be
    // accepted. On failure the collected refusals are printed.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    // Read from the dataset that sent the bill, without reopening it, so this also proves that the
    // server's key came back into the client's record.
    const QString controle = ds.fieldByName("Controle")->asString();
    ASSERT_EQ(controle.size(), 12);
    // The size check alone is not enough: 090507 padded with six blanks is also 12 characters
    // long. This rules out the sent value coming back merely padded.
    EXPECT_NE(controle, "090507      ");
    EXPECT_EQ(ds.fieldByName("Usuario")->asString().trimmed(), "MASTER");
    // The invoice row has to be stored under the key given to the bill. The next count makes sure
    // that none was left under the 090507 that was sent.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE FilialLancamento='01' AND Controle=:C", {{QStringLiteral("C"), controle}}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE Controle='090507'").toInt(), 0);

    // A fresh dataset has nothing cached, so what it shows was read from the database.
    ClientDataSet de;
    de.setRemoteServer(&f->broker(remote::identity::Operacional));
    de.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
    // This text has no blank after the equals signs, while the first open had one. Both must be
    // accepted, so the provider may not insist on identical spacing.
    de.setCommandText("Select * From CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle");
    de.setParam("FilialLancamento", "01");
    de.setParam("Controle", controle);
    de.open();
    ASSERT_EQ(de.recordCount(), 1);
    // The bill's number was sent as 090507 too and must now equal the new key. The trim drops any
    // padding of the column.
    EXPECT_EQ(de.fieldByName("Conhecimento")->asString().trimmed(), controle);
    ClientDataSet *lidas = de.fieldByName("SQLDataSet_CnhNotaFiscal")->nestedDataSet();
    ASSERT_EQ(lidas->recordCount(), 1);
    EXPECT_EQ(lidas->fieldByName("NotaFiscal")->asString(), "00001002");

    // the provider serves its own statement only, not a wider one a workstation sends
    ClientDataSet todos;
    todos.setRemoteServer(&f->broker(remote::identity::Operacional));
    todos.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
    todos.setCommandText("Select * From CONHECIMENTO");
    EXPECT_THROW(todos.open(), std::exception);
}

// The generic provider meets the same guards as the entry's own.
TEST_F(ServidorLancamento, theGenericProviderCannotDeleteAPrintedBillNorEditASentOne)
{
    // Inserted straight on the connection, not through a provider. Each bill meets one guard only:
    // 901 is printed but has no CodigoDoErroCte, 902 has a code but still awaits printing.
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc) VALUES "
                            "('01', '000000000901', '01', '01', '01', 'UNI', '00000901', NULL, 'DOCUMENTO IMPRESSO'), "
                            "('01', '000000000902', '01', '01', '01', 'UNI', '00000902', '100', 'AGUARDANDO IMPRESSAO')"));
    ClientDataSet ds;
    recolhe(ds);
    ds.setRemoteServer(&f->broker(remote::identity::Operacional));
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The order matters, because the steps below go by position: 901 comes first and is removed,
    // which leaves the cursor on 902 for the edit.
    ds.setCommandText("Select * From CONHECIMENTO where Controle in ('000000000901', '000000000902') Order By Controle");
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2);
    ds.remove();   // the printed one
    ds.edit();     // the sent one
    ds.fieldByName("Natureza")->setValue("SUCATA");
    ds.post();
    // With -1 there is no limit on errors, so the server goes on after the first refusal and both
    // changes are tried. A limit of 0 would stop at the first, and only one message would arrive.
    EXPECT_EQ(ds.applyUpdates(-1), 2);
    EXPECT_TRUE(recusas.contains(QString::fromUtf8(invoices::server::MensagemImpresso))) << recusas.join(u'\n').toStdString();
    EXPECT_TRUE(recusas.contains(QString::fromUtf8(invoices::server::MensagemCteEnviado))) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle in ('000000000901', '000000000902')").toInt(), 2);
    // The insert left Natureza out, so NULL here means that the refused edit wrote nothing.
    EXPECT_TRUE(scalar("SELECT Natureza FROM CONHECIMENTO WHERE Controle='000000000902'").isNull());
}

// The parties and the sender's pending pickups, each on the server the entry opens it from.
TEST_F(ServidorLancamento, thePartyAndPickupProvidersAnswerOnTheirServers)
{
    ClientDataSet pagador;
    recolhe(pagador);
    pagador.setRemoteServer(&f->broker(remote::identity::Operacional));
    pagador.setProviderName(QLatin1String(invoices::server::ProviderResponsavelPeloFrete));
    pagador.setCommandText("Select RazaoSocial, Condicao From CLIENTE where Cnpj=:Cnpj");
    pagador.setParam("Cnpj", "77.889.900/0001-66");
    pagador.open();
    ASSERT_EQ(pagador.recordCount(), 1);
    EXPECT_FALSE(pagador.fieldByName("RazaoSocial")->asString().trimmed().isEmpty());
    // Asks the field for its size, not the text it holds, so the result does not depend on which
    // condition this client has.
    EXPECT_EQ(pagador.fieldByName("Condicao")->size(), 10);
    // the payer is read, never written through this provider
    pagador.edit();
    pagador.fieldByName("RazaoSocial")->setValue("OUTRA");
    pagador.post();
    // The refusal is expected as an exception from the call itself, not as a count of rejected
    // rows handed to the reconcile handler.
    EXPECT_THROW(pagador.applyUpdates(0), std::exception);

    ClientDataSet remetente;
    remetente.setRemoteServer(&f->broker(remote::identity::Licenca));
    remetente.setProviderName(QStringLiteral("DataSetProvider_ClienteLicenca"));
    remetente.setCommandText("Select AgruparCtrc, Cnpj, Inscricao, Fantasia, RazaoSocial From CLIENTE where Cnpj= :Cnpj");
    // The parameter is set as CNPJ while the statement says :Cnpj. The single row expected below
    // depends on the two matching whatever their case.
    remetente.setParam("CNPJ", "77.889.900/0001-66");
    remetente.open();
    ASSERT_EQ(remetente.recordCount(), 1);
    ClientDataSet *contato = remetente.fieldByName("SQLDataSet_Contato")->nestedDataSet();
    // Checked with ASSERT because the next line dereferences the pointer; an EXPECT would carry on
    // and crash.
    ASSERT_NE(contato, nullptr);
    EXPECT_GE(contato->recordCount(), 1);

    ClientDataSet coletas;
    coletas.setRemoteServer(&f->broker(remote::identity::OperacionalCadastro));
    coletas.setProviderName(QLatin1String(invoices::server::ProviderMostrarColeta));
    coletas.setCommandText("Select C.FilialLancamento, C.Controle, C.Coleta, C.NotaFiscal, C.CnpjRemetente From COLETA C "
                           "where C.CnpjRemetente=:CnpjRemetente and C.SituacaoImpressao=:SituacaoImpressao and "
                           "C.SituacaoDaColeta=:SituacaoDaColeta");
    coletas.setParam("CnpjRemetente", "77.889.900/0001-66");
    coletas.setParam("SituacaoImpressao", "IMPRESSAO EFETUADA");
    coletas.setParam("SituacaoDaColeta", "AGUARDANDO COLETAR");
    coletas.open();
    ASSERT_EQ(coletas.recordCount(), 1);
    EXPECT_EQ(coletas.fieldByName("NotaFiscal")->asString().trimmed(), "00001002");
    // The pickup's notes come nested in its record, as the contacts do for the sender, with no
    // second query from the client.
    ClientDataSet *obs = coletas.fieldByName("SQLDataSet_MostrarColetaObs")->nestedDataSet();
    ASSERT_EQ(obs->recordCount(), 1);
    EXPECT_EQ(obs->fieldByName("Observacao")->asString(), "PORTARIA 2 - PROCURAR ALMOXARIFADO");
}

} // namespace

namespace {

// The confirm's served-city check as a workstation sends it, through the generic provider.
TEST_F(ServidorLancamento, theServedCityCheckRunsAsClientSql)
{
    db->exec(QStringLiteral("DELETE FROM CidadeAtendidaPelaFilial"));   // the demo's branches serve their own cities
    db->exec(QStringLiteral("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('990002', 'SP', :C)"),
             {{QStringLiteral("C"), QString::fromUtf8("SÃO JOSÉ DOS CAMPOS")}});
    db->exec(QStringLiteral("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('01', '990002')"));
    // The first two show that case, accents and a partial name do not matter. The third holds an
    // underscore, which LIKE would take as any one character and so match the blank in JOSÉ DOS;
    // it must count as a plain underscore and find nothing.
    for (const auto &[digitado, linhas] : {std::pair<const char *, int>{"sao jose dos campos", 1}, {"SÃO JOSÉ", 1}, {"jose_dos", 0}}) {
        ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QString::fromUtf8(invoices::consulta::CidadeAtendida));
        ds.setParam("Uf", "SP");
        // Only the typed text is escaped. The outer percent signs are added afterwards so that
        // they stay wildcards and the text may stand anywhere in the name.
        ds.setParam("Cidade", QLatin1Char('%') + shell::EscapaLike(QString::fromUtf8(digitado)) + QLatin1Char('%'));
        ds.open();
        EXPECT_EQ(ds.recordCount(), linhas) << digitado;
    }
}

} // namespace

// The confirm answers over the wire only to users who hold the entry's menu row; whatever the
// workstation sends, a refused call stores nothing.
TEST(ServidorLancamentoConfirma, onlyUsersOfTheEntryScreenConfirmABill)
{
    CV_REQUIRE_ENGINE();
    // Each user gets a new database and server, so nothing the refused run does can reach the
    // accepted one.
    for (auto [login, nivel, aceito] : {std::tuple{"JOAO", "1", false}, {"MASTER", "9", true}}) {
        SCOPED_TRACE(login);
        test::BancoDoTeste banco{"cvconf_"};
        test::ServerFixtureOptions o = banco.opcoes;
        // The user has to be set before the fixture is built from these options.
        o.user = appserver::UserIdentity{QLatin1String(login), QLatin1String(nivel), QStringLiteral("01")};
        test::ServerFixture f(o);
        // With the table empty, the refused run can expect a count of exactly 0, and the open
        // below returns no rows whatever key it asks for.
        f.connection()->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));   // the demo's own bills
        // the workstation's packet, made as the entry makes it on the session that opened the bill
        remote::ConnectionBroker &broker = f.broker(remote::identity::Operacional);
        ClientDataSet ds;
        ds.setRemoteServer(&broker);
        ds.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
        ds.setCommandText(QLatin1String(invoices::consulta::Conhecimento));
        ds.setParam("FilialLancamento", "?");
        ds.setParam("Controle", "?");
        ds.open();
        ds.append();
        for (auto [nome, valor] : {std::pair{"FilialLancamento", "01"}, {"Controle", "090507"}, {"Servico", "01"}, {"FilialOrigem", "01"},
                                   {"FilialDestino", "01"}, {"SerieDoConhecimento", "UNI"}, {"Conhecimento", "090507"}})
            ds.fieldByName(nome)->setValue(QLatin1String(valor));
        ds.post();
        // The changes are taken as a packet after the post and passed to the method by hand.
        // applyUpdates is not called, so the confirm is the only way this bill can reach the
        // server.
        const data::Delta delta = ds.delta();
        const remote::Args args{QVariant(data::toCbor(delta).toCbor()), 0, QVariant(QCborMap().toCborValue().toCbor())};
        auto chama = [&] { return broker.appServer().call(QStringLiteral("ConfirmaConhecimento"), args); };
        if (!aceito) {
            try {
                chama();
                // Reached only if the call returns, which for this user is the failure. The code
                // checked below tells a refusal of rights from any other server error.
                ADD_FAILURE() << "not refused";
            } catch (const data::RemoteError &e) {
                EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
            }
            EXPECT_EQ(f.connection()->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")).toInt(), 0);
            continue;
        }
        // The reply is CBOR in two layers: the outer map holds the new Controle as text and
        // Resultado as bytes, which need decoding once more to give the apply result.
        const QCborMap r = QCborValue::fromCbor(chama().toByteArray()).toMap();
        const data::ApplyResult aplicado = data::applyResultFromCbor(QCborValue::fromCbor(r.value(QStringLiteral("Resultado")).toByteArray()));
        ASSERT_EQ(aplicado.errorCount, 0) << (aplicado.errors.isEmpty() ? std::string() : aplicado.errors.first().message.toStdString());
        const QString controle = r.value(QStringLiteral("Controle")).toString();
        EXPECT_EQ(controle.size(), 12);
        EXPECT_EQ(f.connection()->scalar(QStringLiteral("SELECT Conhecimento FROM CONHECIMENTO WHERE Controle=:C"),
                                         {{QStringLiteral("C"), controle}}).toString().trimmed(),
                  controle);
    }
}

// The entry's deletions answer over the wire only to users who hold the entry's menu row; a
// refused call deletes nothing.
TEST(ServidorLancamentoExclusao, onlyUsersOfTheEntryScreenDeleteABillOrAnInvoiceRow)
{
    CV_REQUIRE_ENGINE();
    for (auto [login, nivel, aceito] : {std::tuple{"JOAO", "1", false}, {"MASTER", "9", true}}) {
        SCOPED_TRACE(login);
        test::BancoDoTeste banco{"cvexcl_"};
        test::ServerFixtureOptions o = banco.opcoes;
        o.user = appserver::UserIdentity{QLatin1String(login), QLatin1String(nivel), QStringLiteral("01")};
        test::ServerFixture f(o);
        db::ConnectionHandle c = f.connection();
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // One bill for each of the three calls below, each with a single invoice row of weight
        // 4.0, so the effect of each call can be told apart.
        for (const char *controle : {"000000000031", "000000000032", "000000000033"}) {
            const data::Params k{{QStringLiteral("C"), QLatin1String(controle)}};
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, DACTE, SituacaoDaImpressaoDoCtrc, Peso) VALUES ('01', :C, '01', "
                                   "'01', '01', 'UNI', '00000000', '', 'AGUARDANDO IMPRESSAO', 4.0)"),
                    k);
            c->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                   "Servico, Volumes, Peso, ValorDaNota) VALUES ('01', :C, '11.111.111/0001-11', '77', '1', '01', 1, "
                                   "4.0, 50.0)"),
                    k);
        }
        remote::ConnectionBroker &broker = f.broker(remote::identity::Operacional);
        // Arguments go by position. The last call names the full key of the invoice row inserted
        // above: branch, Controle, Cnpj, number, series and service.
        const QList<std::pair<const char *, remote::Args>> chamadas{
            {"ExcluiConhecimentoDoLancamento", {QStringLiteral("01"), QStringLiteral("000000000031")}},
            {"DeletarAgrupamento", {QStringLiteral("01"), QStringLiteral("000000000032")}},
            {"ExcluiNotaDoConhecimento",
             {QStringLiteral("01"), QStringLiteral("000000000033"), QStringLiteral("11.111.111/0001-11"), QStringLiteral("77"),
              QStringLiteral("1"), QStringLiteral("01")}},
        };
        for (const auto &[metodo, args] : chamadas) {
            SCOPED_TRACE(metodo);
            // The try is inside the loop, so a refusal of the first call does not keep the other
            // two from being tested. A return is right only for the accepted user, an exception
            // only for the other.
            try {
                broker.appServer().call(QLatin1String(metodo), args);
                EXPECT_TRUE(aceito);
            } catch (const data::RemoteError &e) {
                EXPECT_FALSE(aceito) << e.message().toStdString();
                EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
            }
        }
        // For MASTER bills 31 and 32 go and 33 stays, since its call removes just the invoice row:
        // 3 - 2 = 1. The invoice rows all go, two with their bills and one by itself. For JOAO all
        // three of each remain.
        const int restantes = aceito ? 1 : 3;
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")).toInt(), restantes);
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal")).toInt(), aceito ? 0 : 3);
        // The bill's weight must follow its invoice rows: 33 starts at 4.0 and drops to 0.0 once
        // its only row is deleted.
        EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT Peso FROM CONHECIMENTO WHERE Controle='000000000033'")).toDouble(),
                         aceito ? 0.0 : 4.0);
    }
}
