// The service invoices and their registers through the in-process server and the real wire, on
// the demo database (SQLite, or a fresh database of the test command's PostgreSQL cluster): the
// invoice packet under the server's key and day, the four query kinds, and the codes the
// registers receive from the server.
#include "appserver/db/Database.h"
#include "invoices/Consultas.h"
#include "invoices/server/NotaDeSaidaServidor.h"
#include "invoices/server/ServidorNotaServico.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "shell/Formatacao.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {


// The first client must exist in the demo database under exactly this punctuated text, because a
// test below expects its name to be joined to the invoice.
constexpr auto Metalurgica = "61.234.567/0001-17";
constexpr auto Algodao = "77.889.900/0001-66";

// The tests act as clients through brokers and sockets, then look at the stored rows through db, a
// connection that bypasses the providers. What a client sees and what was written are thus checked
// separately.
class NotaServicoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The server's clock is fixed so that days stamped by the server can be compared exactly.
        // The time is deliberately not midnight in effect: a stamp that kept 10:20:30 would fail
        // the tests that expect midnight.
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 20, 30)));
    }
    void TearDown() override
    {
        // The broker belongs to the server fixture, so the pointer is cleared and the database
        // handle released before the fixture goes.
        operacional = nullptr;
        db = {};
        f.reset();
    }
    QVariant scalar(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p); }
    void exec(const QString &sql) { db->exec(sql); }

    // Refused records are cancelled and their messages kept in recusas, which the assertions print
    // when a save fails unexpectedly. The handler captures the fixture, so a dataset using it must
    // not outlive the test.
    void recolhe(ClientDataSet &ds)
    {
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
    }
    void notas(ClientDataSet &ds)
    {
        recolhe(ds);
        // The broker is chosen on first use and then kept, so that the query method and the
        // dataset that opens afterwards share one session.
        if (!operacional)
            operacional = &f->broker(remote::identity::Operacional);
        ds.setRemoteServer(operacional);
        ds.setProviderName(QLatin1String(invoices::server::ProviderNotaFiscalDeServico));
    }
    // an invoice stored by hand, issued on `emissao`
    void notaGravada(const char *controle, const char *numero, const char *cnpj, QDate emissao, const char *filial = "01")
    {
        // An empty number is stored as null with the status of an invoice waiting to be printed;
        // any other number is stored as already printed. The parameters F and E are each used
        // twice: the branch is also the branch of origin, and the issue day is also the
        // registration day.
        db->exec(QStringLiteral("Insert Into NOTAFISCALDESERVICO (FilialLancamento, Controle, FilialOrigem, NotaFiscal, Cnpj, "
                                "Emissao, DataCadastro, SerieDaNotaFiscal, SituacaoImpressao) Values (:F, :C, :F, :N, :J, :E, :E, 'NFS', :S)"),
                 {{QStringLiteral("F"), QLatin1String(filial)}, {QStringLiteral("C"), QLatin1String(controle)},
                  {QStringLiteral("N"), *numero ? QVariant(QLatin1String(numero)) : QVariant()},
                  {QStringLiteral("J"), QLatin1String(cnpj)},
                  {QStringLiteral("E"), QDateTime(emissao, QTime(0, 0))},
                  {QStringLiteral("S"), *numero ? QStringLiteral("DOCUMENTO IMPRESSO") : QStringLiteral("AGUARDANDO IMPRESSAO")}});
    }
    // Runs one query kind and returns the controls in the order the server sends them, so the
    // comparisons with expected lists check order as well as content.
    QStringList consulta(const QStringList &args)
    {
        ClientDataSet ds;
        remote::Args a;
        for (const QString &t : args)
            a.append(t);
        // This has to come before the call, since it is what sets operacional. The call in turn
        // has to come before open, because it prepares what the provider will return to this
        // session.
        notas(ds);
        operacional->appServer().call(QStringLiteral("ConsultaNotaFiscalServico"), a);
        ds.open();
        QStringList r;
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.fieldByName("Controle")->asString().trimmed();
        return r;
    }

    // Declared before the fixture and the handle, and so destroyed after them: the database
    // outlives everything connected to it.
    test::BancoDoTeste banco{"cvnfs_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QStringList recusas;
    // one session: the query method prepares the provider for the session that called it
    remote::ConnectionBroker *operacional = nullptr;
};

TEST_F(NotaServicoNoServidor, aNewInvoiceTravelsWholeAndComesBackUnderTheServersControlAndDay)
{
    ClientDataSet ds;
    notas(ds);
    // No invoice exists on this day yet, so the statement opens an empty dataset that still
    // carries the fields and nested datasets needed to append.
    ds.setCommandText(QString::fromUtf8(invoices::consulta::notaservico::NotasDoDia));
    ds.setParam("P0", QDate(2026, 12, 17));
    ds.open();
    ASSERT_TRUE(ds.isEmpty());
    ds.append();
    for (const auto &[campo, valor] : {std::pair<const char *, const char *>{"FilialLancamento", "01"}, {"FilialOrigem", "01"},
                                       {"Controle", "9999"}, {"Cnpj", Metalurgica}, {"SerieDaNotaFiscal", "NFS"},
                                       {"CodigoDeFaturamento", "001"}, {"SituacaoImpressao", "AGUARDANDO IMPRESSAO"}})
        ds.fieldByName(campo)->setValue(QLatin1String(valor));
    ds.fieldByName("Emissao")->setValue(QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    ds.fieldByName("TotalDaNota")->setValue(1234.56);
    ds.post();
    // The nested datasets belong to fields of the invoice's record, so everything appended to them
    // travels inside the invoice's own packet.
    ClientDataSet *itens = ds.fieldByName("SQLDataSet_NFServicoItem")->nestedDataSet();
    ClientDataSet *duplicatas = ds.fieldByName("SQLDataSet_NotaFiscalDuplicatas")->nestedDataSet();
    itens->open();
    duplicatas->open();
    for (const char *servico : {"000001", "000002"}) {
        itens->append();
        // The rows below the invoice repeat its provisional key 9999. The server replaces it in
        // the whole tree when the packet is saved.
        itens->fieldByName("FilialLancamento")->setValue("01");
        itens->fieldByName("Controle")->setValue("9999");
        itens->fieldByName("CodigoDoServico")->setValue(QLatin1String(servico));
        itens->fieldByName("Quantidade")->setValue(2);
        itens->fieldByName("Unitario")->setValue(10.0);
        itens->post();
        // Taken again for each item after its post, because the complement lines hang from the
        // current item and not from the invoice.
        ClientDataSet *compto = itens->fieldByName("SQLDataSet_NFServicoItemCompto")->nestedDataSet();
        compto->open();
        // The line number is left blank here, and a required field would stop the post on the
        // client before the server could fill it.
        compto->fieldByName("Linha")->setRequired(false);   // numbered by the server
        for (const char *texto : {"PRIMEIRA LINHA", "SEGUNDA LINHA"}) {
            compto->append();
            compto->fieldByName("FilialLancamento")->setValue("01");
            compto->fieldByName("Controle")->setValue("9999");
            compto->fieldByName("CodigoDoServico")->setValue(QLatin1String(servico));
            compto->fieldByName("Complemento")->setValue(QLatin1String(texto));
            compto->post();
        }
    }
    // The instalments fall on 16/01, 15/02 and 17/03/2027. The last one carries the odd cent:
    // 33.33 + 33.33 + 33.34 = 100.00.
    for (int prazo : {30, 60, 90}) {
        duplicatas->append();
        duplicatas->fieldByName("FilialLancamento")->setValue("01");
        duplicatas->fieldByName("Controle")->setValue("9999");
        duplicatas->fieldByName("Vencimento")->setValue(QDateTime(QDate(2026, 12, 17).addDays(prazo), QTime(0, 0)));
        duplicatas->fieldByName("Valor")->setValue(prazo == 90 ? 33.34 : 33.33);
        duplicatas->post();
    }
    // One call sends the invoice, items, complement lines and instalments together. The argument 0
    // tolerates no errors, and the result is the number of records refused.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    // Read from the same dataset without reopening it: the save brings the server's key back into
    // the client's record in place of 9999.
    const QString controle = ds.fieldByName("Controle")->asString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{12}$")).match(controle).hasMatch()) << controle.toStdString();
    // The client never set DataCadastro. The server stamped it from its clock, with 10:20:30 cut
    // down to midnight, which is what lets the day's list find the invoice by equality.
    EXPECT_EQ(ds.fieldByName("DataCadastro")->asDateTime(), QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    const data::Params chave{{QStringLiteral("C"), controle}};
    EXPECT_EQ(scalar("Select Count(*) From NOTAFISCALDESERVICOITEM where Controle=:C", chave).toInt(), 2);
    // Two items with two lines each make four. The numbering starts again for each item, so the
    // highest line of the second item is 002; numbering across the invoice would have reached 004.
    EXPECT_EQ(scalar("Select Count(*) From NOTAFISCALDESERVICOITEMCOMPTO where Controle=:C", chave).toInt(), 4);
    EXPECT_EQ(scalar("Select Count(*) From NOTAFISCALDESERVICODUPLICATAS where Controle=:C", chave).toInt(), 3);
    // Nothing may remain under the provisional key, or the items would be orphans of an invoice
    // that has another control.
    EXPECT_EQ(scalar("Select Count(*) From NOTAFISCALDESERVICOITEM where Controle='9999'").toInt(), 0);
    // the complement lines are numbered under their item
    EXPECT_EQ(scalar("Select Max(Linha) From NOTAFISCALDESERVICOITEMCOMPTO where Controle=:C and CodigoDoServico='000002'", chave)
                  .toString().trimmed(), "002");

    // the day's list, as the screen opens it, finds the invoice by its stamped day
    ClientDataSet hoje;
    notas(hoje);
    hoje.setCommandText(QString::fromUtf8(invoices::consulta::notaservico::NotasDoDia));
    hoje.setParam("P0", QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    hoje.open();
    ASSERT_EQ(hoje.recordCount(), 1);
    // The client's name and the branch's abbreviation were never sent with the invoice; the list
    // joins them from their own tables.
    EXPECT_EQ(hoje.fieldByName("RazaoSocial")->asString().trimmed(), "METALURGICA PAULISTA LTDA");
    EXPECT_EQ(hoje.fieldByName("SiglaLancamento")->asString().trimmed(),
              scalar("Select Sigla From FILIAL where Filial='01'").toString().trimmed());

    // a second invoice of the branch takes the next control
    ds.append();
    for (const auto &[campo, valor] : {std::pair<const char *, const char *>{"FilialLancamento", "01"}, {"FilialOrigem", "01"},
                                       {"Controle", "9999"}, {"Cnpj", Algodao}})
        ds.fieldByName(campo)->setValue(QLatin1String(valor));
    // The same dataset is saved a second time. Only the new invoice is pending, and four fields
    // are enough for it to be accepted.
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // Compared as numbers because the controls are padded text, and as 64-bit because twelve
    // digits do not fit in an int.
    EXPECT_EQ(ds.fieldByName("Controle")->asString().toLongLong(), controle.toLongLong() + 1);
}

TEST_F(NotaServicoNoServidor, eachQueryKindListsItsInvoices)
{
    // The four rows differ in client, day, branch and number so that each query kind has something
    // to leave out: 101 and 102 are numbered, 103 and 104 are not, and 104 alone belongs to branch
    // 02.
    notaGravada("000000000101", "00000123", Metalurgica, QDate(2026, 11, 3));
    notaGravada("000000000102", "00000124", Algodao, QDate(2026, 11, 20));
    notaGravada("000000000103", "", Metalurgica, QDate(2026, 12, 1));
    notaGravada("000000000104", "", Algodao, QDate(2026, 12, 2), "02");
    const QString vazio;
    struct Caso {
        const char *nome;
        QStringList args;
        QStringList controles;
    };
    // The arguments are positional: the kind, the document type, the number or client, then the
    // first and last day. The period from 03/11 to 01/12 includes the invoices of both end days
    // and leaves out 104, issued on 02/12. In the last case the client matches 104 but the day
    // does not, so the list is empty.
    const Caso casos[] = {
        {"number", {"1", "NOTA FISCAL", "00000123", vazio, vazio, vazio, vazio, vazio}, {"000000000101"}},
        {"not issued, the session's branch only", {"0", "NOTA FISCAL", vazio, vazio, vazio, vazio, vazio, vazio}, {"000000000103"}},
        {"period, both days whole", {"2", "NOTA FISCAL", vazio, "03/11/2026", "01/12/2026", vazio, vazio, vazio},
         {"000000000101", "000000000102", "000000000103"}},
        {"client and period", {"3", "NOTA FISCAL", Metalurgica, "01/11/2026", "30/11/2026", vazio, vazio, vazio}, {"000000000101"}},
        {"client and period, nothing", {"3", "NOTA FISCAL", Algodao, "01/12/2026", "01/12/2026", vazio, vazio, vazio}, {}},
    };
    // The cases run one after another in the same session, so each call must replace the selection
    // left by the one before.
    for (const Caso &c : casos)
        EXPECT_EQ(consulta(c.args), c.controles) << c.nome;
    // a date that is no date refuses the query
    EXPECT_THROW(consulta({"2", "NOTA FISCAL", vazio, "31/02/2026", "01/03/2026", vazio, vazio, vazio}), data::RemoteError);
}

TEST_F(NotaServicoNoServidor, newServicesConditionsAndObservationsTakeTheServersCodes)
{
    // two services proposed with the same code of the day
    ClientDataSet servicos;
    recolhe(servicos);
    servicos.setRemoteServer(&f->broker(remote::identity::Operacional));
    servicos.setProviderName(QLatin1String(invoices::server::ProviderServico));
    servicos.setCommandText(QString::fromUtf8(invoices::consulta::notaservico::ServicoVazio));
    servicos.open();
    QStringList codigos;
    for (const char *descricao : {"LAVAGEM", "PESAGEM"}) {
        servicos.append();
        // Both services propose the same code, as two workstations could on the same day. The
        // server treats it as provisional, so the second save does not collide with the first.
        servicos.fieldByName("CodigoDoServico")->setValue("171220");
        servicos.fieldByName("DescricaoDoServico")->setValue(QLatin1String(descricao));
        servicos.fieldByName("UnidadeDeMedida")->setValue("UN");
        servicos.fieldByName("Preco")->setValue(0.0);
        servicos.post();
        ASSERT_EQ(servicos.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
        // The code is read after the save, when the record already holds the one given by the
        // server.
        codigos << servicos.fieldByName("CodigoDoServico")->asString();
    }
    ASSERT_EQ(codigos.size(), 2);
    EXPECT_NE(codigos[0], codigos[1]);
    EXPECT_NE(codigos[0], "171220");
    EXPECT_EQ(codigos[0].size(), 6);
    // past the demo's own codes
    EXPECT_GT(codigos[0].toInt(), 3);
    // a negative price is refused by the table too
    servicos.edit();
    // The dataset still stands on the last service saved. A price refused by the table is reported
    // through the reconcile handler and counted, so applyUpdates returns 1 and does not throw.
    servicos.fieldByName("Preco")->setValue(-1.0);
    servicos.post();
    EXPECT_EQ(servicos.applyUpdates(0), 1);

    ClientDataSet condicoes;
    recolhe(condicoes);
    condicoes.setRemoteServer(&f->broker(remote::identity::Operacional));
    condicoes.setProviderName(QLatin1String(invoices::server::ProviderCondicaoDeFaturamento));
    condicoes.open();
    // The code is left blank for the server to give, so the client must not insist on it.
    condicoes.fieldByName("CodigoDeFaturamento")->setRequired(false);
    condicoes.append();
    condicoes.fieldByName("Descricao")->setValue("28 DIAS  ");
    condicoes.fieldByName("Parcelas")->setValue(1);
    condicoes.post();
    ClientDataSet *prazos = condicoes.fieldByName("SQLDataSet_CondicaoPrazo")->nestedDataSet();
    prazos->open();
    // The term's copy of the code is blank too. The server fills it from the condition above it,
    // which the lookup of the 28 days under the new code confirms.
    prazos->fieldByName("CodigoDeFaturamento")->setRequired(false);
    prazos->append();
    prazos->fieldByName("Prazo")->setValue(28);
    prazos->post();
    ASSERT_EQ(condicoes.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    const QString condicao = condicoes.fieldByName("CodigoDeFaturamento")->asString();
    // This value follows from the conditions already in the demo database, so adding one there
    // changes it.
    EXPECT_EQ(condicao, "003");
    EXPECT_EQ(scalar("Select Prazo From CONDICAOPRAZO where CodigoDeFaturamento=:C", {{QStringLiteral("C"), condicao}}).toInt(), 28);
    // trailing blanks of a description stay as typed
    EXPECT_EQ(scalar("Select Descricao From CONDICAODEFATURAMENTO where CodigoDeFaturamento=:C", {{QStringLiteral("C"), condicao}})
                  .toString(), "28 DIAS  ");

    // a code stored by hand before the counter: the server's code goes past it
    exec(QStringLiteral("Insert Into OBSERVACAONOTAFISCAL (CodigoDaObs, Observacao) Values ('0001', 'ENTREGA')"));
    {
        // The counter is adjusted in a transaction of its own and committed before the client
        // saves, so that the server's numbering sees it. With 0001 already stored, the next code
        // is 0002.
        db::Transaction tx(*db);
        invoices::server::acertaContador(*db, QLatin1String(invoices::server::ContadorDaObservacao),
                                         QStringLiteral("OBSERVACAONOTAFISCAL"), QStringLiteral("CodigoDaObs"));
        tx.commit();
    }
    ClientDataSet obs, linhas;
    recolhe(obs);
    // Observations are saved through another server identity than the services and conditions
    // above.
    obs.setRemoteServer(&f->broker(remote::identity::Logistica));
    obs.setProviderName(QLatin1String(invoices::server::ProviderObsNotaFiscal));
    obs.setCommandText(QString::fromUtf8(invoices::consulta::notaservico::ObservacoesDaNota));
    obs.open();
    linhas.setDataSetField(&obs, "SQLDataSet_ObsNotaFiscalLinha");
    obs.append();
    // A provisional code that only links the observation to its lines within the packet. The line
    // below repeats it, and both come back under the server's code.
    obs.fieldByName("CodigoDaObs")->setValue("NOVA");
    obs.fieldByName("Observacao")->setValue("FRAGIL");
    obs.post();
    linhas.append();
    linhas.fieldByName("CodigoDaObs")->setValue("NOVA");
    linhas.fieldByName("Sequencia")->setValue("0");
    linhas.fieldByName("Linha")->setValue("MANUSEAR COM CUIDADO");
    linhas.post();
    ASSERT_EQ(obs.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    const QString codigo = obs.fieldByName("CodigoDaObs")->asString();
    EXPECT_EQ(codigo, "0002");
    // The line is found under the new code with its Sequencia still 0: here the client's numbering
    // is kept, unlike the complement lines of a service invoice, which the server numbers.
    EXPECT_EQ(scalar("Select Linha From OBSERVACAONOTAFISCALLINHA where CodigoDaObs=:C and Sequencia='0'",
                     {{QStringLiteral("C"), codigo}}).toString().trimmed(), "MANUSEAR COM CUIDADO");
    EXPECT_EQ(scalar("Select Count(*) From OBSERVACAONOTAFISCAL where CodigoDaObs='NOVA'").toInt(), 0);
}

TEST_F(NotaServicoNoServidor, everyStatementOfTheServiceInvoicesRunsOnTheEngine)
{
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    // Binds each parameter found in the text and runs the statement. A name compared with
    // DataCadastro gets a typed date and the others the text 1, because PostgreSQL does not
    // compare a timestamp column with a text parameter.
    auto roda = [&](const QString &sql) {
        data::Params p;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            // the day's list compares a date
            if (sql.contains(QStringLiteral("DataCadastro=:") + nome))
                p.append({nome, QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime});
            else
                p.append({nome, QStringLiteral("1")});
        }
        EXPECT_NO_THROW(db->query(sql, p)) << sql.toStdString();
    };
    for (const char *texto : invoices::consulta::notaservico::Todas)
        roda(QString::fromUtf8(texto));
    // These statements are built at run time from the kind and its arguments, so the list of fixed
    // statements does not cover them. The last argument is the branch the selection is made for.
    for (const char *kind : {"0", "1", "2", "3"}) {
        const auto s = invoices::server::selecaoDeNotasDeServico(
            {QLatin1String(kind), QStringLiteral("NOTA FISCAL"), QStringLiteral("1"), QStringLiteral("01/01/2026"),
             QStringLiteral("02/01/2026")}, QStringLiteral("01"));
        EXPECT_NO_THROW(db->query(s.sql, s.params)) << kind;
    }
}

} // namespace

namespace {

// The number a session's call answers, or the refusal's code and text.
struct RespostaDaNumeracao {
    // Either numero is filled and the other two are empty, or the reverse, so an empty codigo
    // means the number was given.
    QString numero, codigo, mensagem;
};

// Asks for a number on behalf of branch 01, whatever invoice is named, which is how the tests
// reach the case of another branch's invoice.
RespostaDaNumeracao numera(remote::SocketConnection &sessao, const char *controle, const QString &proposto)
{
    // The proposal goes in by reference and the same variable comes back with the number actually
    // given, which may differ from it in padding or altogether.
    QString numero = proposto;
    try {
        sessao.appServer().call(QStringLiteral("NumeraNotaFiscalServico"), {"01", QString::fromLatin1(controle), remote::Arg::ref(numero)});
        return {numero, {}, {}};
    } catch (const data::RemoteError &e) {
        return {{}, e.code(), e.message()};
    }
}

} // namespace

TEST_F(NotaServicoNoServidor, theNextNumberFollowsTheHighestOfTheSeries)
{
    // Computes the proposal from the highest number of the branch and series. With no invoice yet
    // the result is null, which becomes empty text and increments to 00000001.
    const auto proximo = [this] {
        const QVariant ultima = scalar(QString::fromUtf8(invoices::consulta::nfsimprime::UltimaNota),
                                       {{QStringLiteral("FilialOrigem"), QStringLiteral("01")},
                                        {QStringLiteral("SerieDaNotaFiscal"), QStringLiteral("NFS")}});
        return shell::IncrementaComZeros(ultima.toString().trimmed(), 1, 8);
    };
    EXPECT_EQ(proximo(), "00000001");
    notaGravada("000000000007", "00000041", Metalurgica, QDate(2026, 12, 1));
    // Stored after 41 but lower, so the next number must come from the highest one and not from
    // the latest invoice. The 99 of branch 02 does not count either, and the answer is 42.
    notaGravada("000000000008", "00000039", Metalurgica, QDate(2026, 12, 1));
    notaGravada("000000000009", "00000099", Metalurgica, QDate(2026, 12, 1), "02");   // another branch's series
    EXPECT_EQ(proximo(), "00000042");
}

TEST_F(NotaServicoNoServidor, numberingGivesTheProposedNumberOnceAndRefusesItToTheSecondSession)
{
    notaGravada("000000000007", "00000041", Metalurgica, QDate(2026, 12, 1));
    notaGravada("000000000010", "", Metalurgica, QDate(2026, 12, 15));
    notaGravada("000000000011", "", Algodao, QDate(2026, 12, 15));
    // Two separate sockets give two sessions, so the number is contested between clients as it
    // would be between workstations.
    remote::SocketConnection &primeira = f->socket(remote::identity::Operacional);
    remote::SocketConnection &segunda = f->socket(remote::identity::Operacional);

    // both workstations listed the series and propose 42; the first to apply gets it
    const RespostaDaNumeracao a = numera(primeira, "000000000010", QStringLiteral("42"));
    // The proposal 42 comes back padded to eight digits, so the second session's 00000042 is
    // recognised as the same number.
    EXPECT_EQ(a.numero, "00000042") << a.mensagem.toStdString();
    const RespostaDaNumeracao b = numera(segunda, "000000000011", QStringLiteral("00000042"));
    EXPECT_EQ(b.codigo, "refused");
    EXPECT_EQ(b.mensagem, "Número de Nota Fiscal: 00000042 já existente");
    // A refusal leaves the invoice unnumbered, ready for another attempt with a different
    // proposal.
    EXPECT_TRUE(scalar("Select NotaFiscal From NOTAFISCALDESERVICO where Controle='000000000011'").isNull());

    // numbered, dated by the server's clock, still waiting until the print was handed over
    const data::Params chave{{QStringLiteral("C"), QStringLiteral("000000000010")}};
    EXPECT_EQ(scalar("Select SituacaoImpressao From NOTAFISCALDESERVICO where Controle=:C", chave).toString().trimmed(),
              "AGUARDANDO IMPRESSAO");
    // The invoice was stored with 15/12 as its issue day; numbering moves it to the server's day,
    // 17/12, at midnight.
    EXPECT_EQ(scalar("Select Emissao From NOTAFISCALDESERVICO where Controle=:C", chave).toDateTime(),
              QDateTime(QDate(2026, 12, 17), QTime(0, 0)));

    // a print that failed: printing again keeps the invoice's number whatever is proposed
    EXPECT_EQ(numera(segunda, "000000000010", QStringLiteral("00000043")).numero, "00000042");

    // a number behind the counter is refused even where no invoice holds it; the next one is given
    EXPECT_EQ(numera(segunda, "000000000011", QStringLiteral("00000040")).mensagem, "Número de Nota Fiscal: 00000040 já existente");
    // The 43 proposed earlier for the invoice that already had 42 was not used up, so it is still
    // the next number and can be given here.
    EXPECT_EQ(numera(segunda, "000000000011", QStringLiteral("00000043")).numero, "00000043");

    const struct {
        const char *controle, *proposto, *codigo;
    } recusas[] = {
        {"000000000099", "00000050", "not-found"},   // no such invoice
        {"000000000012", "00000050", "not-found"},   // another branch's invoice
        {"000000000013", "12A", "check"},            // not a number
        {"000000000013", "", "check"},
    };
    // Stored just before the loop that needs them. Control 99 is left out on purpose, to be the
    // invoice that does not exist.
    notaGravada("000000000012", "", Metalurgica, QDate(2026, 12, 15), "02");
    notaGravada("000000000013", "", Metalurgica, QDate(2026, 12, 15));
    for (const auto &r : recusas)
        EXPECT_EQ(numera(primeira, r.controle, QLatin1String(r.proposto)).codigo, r.codigo) << r.controle << " " << r.proposto;
    // Neither failed proposal may leave anything in the invoice's number.
    EXPECT_TRUE(scalar("Select NotaFiscal From NOTAFISCALDESERVICO where Controle='000000000013'").isNull());
}

TEST_F(NotaServicoNoServidor, onlyANumberedInvoiceIsMarkedPrinted)
{
    notaGravada("000000000010", "", Metalurgica, QDate(2026, 12, 15));
    remote::SocketConnection &sessao = f->socket(remote::identity::Operacional);
    // Returns empty text when the invoice was marked and the refusal's code otherwise, so both
    // outcomes are compared as plain text.
    const auto marca = [&]() -> QString {
        try {
            sessao.appServer().call(QStringLiteral("MarcaNotaServicoImpressa"), {"01", "000000000010"});
            return {};
        } catch (const data::RemoteError &e) {
            return e.code();
        }
    };
    const auto situacao = [this] {
        return scalar("Select SituacaoImpressao From NOTAFISCALDESERVICO where Controle='000000000010'").toString().trimmed();
    };
    // Marking depends on numbering: without a number the call is refused and the status stays as
    // it was. Once numbered, the same call succeeds.
    EXPECT_EQ(marca(), "refused");
    EXPECT_EQ(situacao(), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(numera(sessao, "000000000010", QStringLiteral("1")).numero, "00000001");
    EXPECT_EQ(marca(), "");
    EXPECT_EQ(situacao(), "DOCUMENTO IMPRESSO");
    // a re-print numbers nothing anew
    EXPECT_EQ(numera(sessao, "000000000010", QStringLiteral("5")).numero, "00000001");
    // Asking for a number again returns the existing one and does not put the printed invoice back
    // to waiting.
    EXPECT_EQ(situacao(), "DOCUMENTO IMPRESSO");
}

// The number and the print status travel only through the numbering and printing methods: a
// save that changes either is refused and nothing of it is stored; other columns still save.
TEST_F(NotaServicoNoServidor, aSaveCannotNumberOrMarkAnInvoicePrinted)
{
    notaGravada("000000000071", "", Metalurgica, QDate(2026, 12, 17));
    const struct {
        const char *campo, *valor;
    } casos[] = {{"NotaFiscal", "00000099"}, {"SituacaoImpressao", "DOCUMENTO IMPRESSO"}};
    // Each case starts with a fresh dataset, so the change refused in the first is not still
    // pending in the second.
    for (const auto &c : casos) {
        ClientDataSet ds;
        notas(ds);
        // Kind 0 lists the invoices still waiting, so the one stored above is the only record. The
        // remaining arguments may be left out for this kind.
        operacional->appServer().call(QStringLiteral("ConsultaNotaFiscalServico"), remote::Args{QStringLiteral("0")});
        ds.open();
        ASSERT_EQ(ds.recordCount(), 1);
        ds.edit();
        ds.fieldByName(c.campo)->setValue(QLatin1String(c.valor));
        ds.post();
        // The whole save is refused with an exception, unlike a record that the table rejects,
        // which is counted and handed to the reconcile handler.
        EXPECT_THROW(ds.applyUpdates(0), data::RemoteError) << c.campo;
    }
    EXPECT_TRUE(scalar("Select NotaFiscal From NOTAFISCALDESERVICO where Controle='000000000071'").toString().trimmed().isEmpty());
    EXPECT_EQ(scalar("Select SituacaoImpressao From NOTAFISCALDESERVICO where Controle='000000000071'").toString().trimmed(),
              "AGUARDANDO IMPRESSAO");
    ClientDataSet ds;
    notas(ds);
    operacional->appServer().call(QStringLiteral("ConsultaNotaFiscalServico"), remote::Args{QStringLiteral("0")});
    ds.open();
    ds.edit();
    // The same invoice, opened the same way, accepts a change of its total. This shows that the
    // refusals above come from the two columns and not from the provider being read-only.
    ds.fieldByName("TotalDaNota")->setValue(10.0);
    ds.post();
    EXPECT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
}
