// The state collection documents through the wire, on each engine: the server's number and open
// state, one open DAE per CT-e even between two sessions, the searches, the columns only the
// methods write, the three state changes (a cancelled DAE is never paid) and the revenue codes
// stored as six digits, only through their register.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tax/dae/ConsultasDoDae.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
namespace daeSql = cv::tax::dae;

namespace {

QString daeS(const char *t) { return QString::fromUtf8(t); }

// Sends the pending changes and tells whether they were refused. A refusal may come as a count of
// errors or as an exception, and both give true, so an unrelated failure reads as a refusal too.
// Tests therefore also look at the stored rows where that matters.
bool daeRecusado(ClientDataSet &ds)
{
    bool recusa = false;
    try {
        recusa = ds.applyUpdates(0) > 0;
    } catch (const std::exception &) {
        recusa = true;
    }
    // Drops the refused change. Otherwise it would stay pending and go out again with the next row
    // of a dataset used more than once, as with the revenue codes.
    ds.cancelUpdates();
    return recusa;
}

// Tests write through two ways: datasets and method calls pass through the server and its rules,
// while the direct connection prepares rows and reads what was stored.
class DaeNoServidor : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
        // the demo's consignee of the bills keeps no contact: one row per DAE
        c->exec(daeS("Delete from ClienteContato where Cnpj='33.445.566/0001-86'"));
    }
    void TearDown() override
    {
        // The connection is released before the server that supplied it. Swapping the two lines
        // would leave a handle to a server already gone.
        c = {};
        f.reset();
    }
    // First column of the first row as trimmed text, since fixed-width columns may come back
    // padded. A null reads as an empty string, so tests that must tell a null from an empty value
    // ask the connection directly.
    QString v(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }

    // Opens one of the register's statements through the DAE provider. Changes made in the result
    // go through the provider's checks when they are applied. The broker is kept by pointer, so it
    // has to outlive the dataset.
    std::unique_ptr<ClientDataSet> daes(remote::ConnectionBroker &b, const char *statement,
                                        std::initializer_list<std::pair<const char *, QString>> params = {})
    {
        auto ds = std::make_unique<ClientDataSet>();
        ds->setRemoteServer(&b);
        ds->setProviderName(QLatin1String(daeSql::ProviderDae));
        ds->setCommandText(QLatin1String(statement));
        for (const auto &[k, x] : params)
            ds->setParam(QLatin1String(k), x);
        ds->open();
        // Done after the opening, when the fields exist. A column left out then doesn't stop the
        // row at the client, and it is the server that fills it in or refuses it.
        for (int i = 0; i < ds->fieldCount(); ++i)
            ds->field(i)->setRequired(false);
        return ds;
    }
    // A new DAE for a demo CT-e of branch 01 as the register sends it: the tick count as its number.
    void novo(ClientDataSet &ds, const char *controle, const char *situacao = nullptr)
    {
        ds.append();
        ds.fieldByName("Filial")->setValue("01");
        // A provisional number of six digits. The server has to replace it, so no test may look
        // the row up by it.
        ds.fieldByName("Lancamento")->setValue("734512");
        ds.fieldByName("FilialLancamento")->setValue("01");
        ds.fieldByName("Controle")->setValue(controle);
        ds.fieldByName("CodigoDaReceita")->setValue("000025");
        ds.fieldByName("Emissao")->setValue(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
        ds.fieldByName("ValorDaDAE")->setValue(31.5);
        // Left unset in the normal case, so that the open state comes from the server; a test
        // passes a state to see it refused.
        if (situacao)
            ds.fieldByName("Situacao")->setValue(situacao);
        // The row is now in the dataset's pending changes and nothing has been sent. The caller
        // applies it and checks the result.
        ds.post();
    }
    // The stored DAE of a CT-e in one state, its number.
    QString lancamentoDe(const char *controle, const char *situacao)
    {
        // The numbers are text padded to the same length, so the greatest one is also the latest.
        // When no DAE matches, Max gives null and the result is an empty string.
        return v(daeS("Select Max(Lancamento) from DocArrecadacaoEstadual where Filial='01' and Controle=:C and Situacao=:S"),
                 {data::Param{daeS("C"), QLatin1String(controle)}, data::Param{daeS("S"), QLatin1String(situacao)}});
    }
    // Puts a DAE in the wanted state straight into the table. It goes around the provider, which
    // takes no new DAE as paid, and gives back the number so that the caller addresses exactly
    // this row.
    QString gravaDae(const char *controle, const char *situacao)
    {
        // The number is the count of rows plus 8900, padded to twelve digits: with three rows
        // stored it is 000000008903. Each insert raises the count, so successive calls give
        // different numbers as long as no row is deleted between them.
        const QString l = QStringLiteral("%1").arg(c->scalar(daeS("Select Count(*) from DocArrecadacaoEstadual")).toInt() + 8900, 12, 10, QLatin1Char('0'));
        c->exec(daeS("Insert into DocArrecadacaoEstadual (Filial, Lancamento, FilialLancamento, Controle, CodigoDaReceita, Emissao, ValorDaDAE, "
                     "DataDepagto, Situacao) values ('01', :L, '01', :C, '000025', :E, 10, :P, :S)"),
                {data::Param{daeS("L"), l}, data::Param{daeS("C"), QLatin1String(controle)},
                 data::Param{daeS("E"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime},
                 data::Param{daeS("P"), QByteArray(situacao) == "PAGO" ? QVariant(QDateTime(QDate(2026, 12, 2), QTime(0, 0))) : QVariant(),
                             data::FieldType::DateTime},
                 data::Param{daeS("S"), QLatin1String(situacao)}});
        return l;
    }
    // Calls one of the server's methods over the billing socket. The arguments go by value,
    // followed by a string passed by reference, which the method fills with the reason when it
    // refuses. That string must come last and live until the call returns.
    QVariant chama(const char *metodo, QList<QVariant> args, QString *recusa = nullptr)
    {
        remote::Args a;
        for (const QVariant &x : args)
            a << remote::Arg(x);
        QString r;
        a << remote::Arg::ref(r);
        const QVariant ok = f->socket(remote::identity::Faturamento).appServer().call(QLatin1String(metodo), a);
        // Copied out when the caller asked for it; a test interested in the result alone leaves
        // the pointer null.
        if (recusa)
            *recusa = r;
        return ok;
    }

    test::BancoDoTeste banco{"cvdae_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(DaeNoServidor, aNewDaeIsNumberedByTheServerAndOpenWithItsCTesInvoices)
{
    auto ds = daes(f->broker(remote::identity::Faturamento), daeSql::DaeVazio);
    novo(*ds, "000000009007");
    // Asserted, because the checks below would otherwise run against a row that was not stored.
    ASSERT_EQ(ds->applyUpdates(0), 0);
    // The client doesn't know the number the server gave, so the row is found by its CT-e and
    // state.
    const QString l = lancamentoDe("000000009007", daeSql::Aberto);
    EXPECT_EQ(l.size(), 12) << l.toStdString();
    // The client's 734512 padded to twelve digits. A server that merely filled the number with
    // zeros would pass the length check and fail here.
    EXPECT_NE(l, QStringLiteral("000000734512"));
    // Read through the connection and not through v, which would turn a null date into an empty
    // text.
    EXPECT_TRUE(c->scalar(daeS("Select DataDepagto from DocArrecadacaoEstadual where Lancamento=:L"), {data::Param{daeS("L"), l}}).isNull());
    // read back by its key, the CT-e's columns and its invoice beside it
    auto lido = daes(f->broker(remote::identity::Faturamento), daeSql::DaePorChave,
                     {{"Filial", daeS("01")}, {"Lancamento", l}, {"Situacao", daeS("ABERTO")}});
    ASSERT_EQ(lido->recordCount(), 1);
    EXPECT_EQ(lido->fieldByName("Conhecimento")->asString().trimmed(), QStringLiteral("00000103"));
    // The CT-e's invoices come as a dataset inside a field of the DAE's row, so one opening brings
    // both. The pointer is checked before use because a plain field would have none.
    ClientDataSet *notas = lido->fieldByName("SQLDataSet_NFe")->nestedDataSet();
    ASSERT_NE(notas, nullptr);
    ASSERT_EQ(notas->recordCount(), 1);
    EXPECT_EQ(notas->fieldByName("NotaFiscal")->asString().trimmed(), QStringLiteral("00009007"));
}

TEST_F(DaeNoServidor, twoSessionsRecordingForOneCTeGetOneOpenDae)
{
    // Both datasets are opened before either writes, so neither has seen the other's row. A check
    // at the client could not catch the second DAE; it has to be made when the changes are
    // applied.
    auto a = daes(f->broker(remote::identity::Faturamento), daeSql::DaeVazio);
    auto b = daes(f->broker(remote::identity::Faturamento), daeSql::DaeVazio);
    novo(*a, "000000009008");
    novo(*b, "000000009008");
    ASSERT_EQ(a->applyUpdates(0), 0);
    EXPECT_TRUE(daeRecusado(*b));
    // Counted in the table, because a refusal reported after the row had been written would still
    // satisfy the line above.
    EXPECT_EQ(v(daeS("Select Count(*) from DocArrecadacaoEstadual where Controle='000000009008'")), QStringLiteral("1"));
    // once cancelled, the CT-e takes a new one
    ASSERT_TRUE(chama(daeSql::MetodoCancelar, {daeS("01"), lancamentoDe("000000009008", daeSql::Aberto)}).toBool());
    auto d = daes(f->broker(remote::identity::Faturamento), daeSql::DaeVazio);
    novo(*d, "000000009008");
    EXPECT_EQ(d->applyUpdates(0), 0);
}

TEST_F(DaeNoServidor, theBottomSearchFindsOpenAndPaidNeverCancelledOncePerContact)
{
    // the demo's open and paid DAE of CT-e 100, and one cancelled beside them
    gravaDae("000000009005", daeSql::Cancelado);
    // Opens a new dataset at each call, so the second use below sees the contacts inserted in the
    // meantime. The state given is the one to leave out, not the one to find.
    const auto porCTe = [&] {
        return daes(f->broker(remote::identity::Faturamento), daeSql::DaePorCTe,
                    {{"FilialLancamento", daeS("01")}, {"SerieDoConhecimento", daeS("UNI")}, {"Conhecimento", daeS("00000100")},
                     {"Situacao", daeS("CANCELADO")}});
    };
    auto ds = porCTe();
    QStringList estados;
    for (ds->first(); !ds->eof(); ds->next())
        estados << ds->fieldByName("Situacao")->asString().trimmed();
    // The order of the rows is not under test, so the states are sorted before the comparison.
    estados.sort();
    EXPECT_EQ(estados, (QStringList{daeS("ABERTO"), daeS("PAGO")}));
    // a consignee with two contacts: every DAE twice
    for (const char *contato : {"(11) 4000-1000", "(11) 4000-2000"})
        c->exec(daeS("Insert into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) values ('33.445.566/0001-86', 'TELEFONE COMERCIAL', :C, "
                     "'JOANA')"),
                {data::Param{daeS("C"), QLatin1String(contato)}});
    // Two DAEs times two contacts. The first search gave one row per DAE because SetUp had removed
    // this consignee's contacts.
    EXPECT_EQ(porCTe()->recordCount(), 4);
}

TEST_F(DaeNoServidor, theColumnsTheMethodsOwnAreRefusedInADelta)
{
    auto novoPago = daes(f->broker(remote::identity::Faturamento), daeSql::DaeVazio);
    // Everything else in the row is as in an accepted one, so the state is what gets it refused. A
    // paid DAE must come from the payment method, which also sets the date.
    novo(*novoPago, "000000009007", "PAGO");
    EXPECT_TRUE(daeRecusado(*novoPago));
    // A row of the demo data and not of this test. If it were missing, the cases below would have
    // nothing to edit.
    const QString aberto = lancamentoDe("000000009005", daeSql::Aberto);
    ASSERT_FALSE(aberto.isEmpty()) << "the demo's open DAE";
    const struct {
        const char *campo;
        QVariant valor;
    } casos[] = {{"Situacao", daeS("PAGO")}, {"Lancamento", daeS("000000000999")}, {"DataDepagto", QDateTime(QDate(2026, 12, 3), QTime(0, 0))},
                 {"Filial", daeS("02")}};
    for (const auto &k : casos) {
        // The row is read again for each case, so one column is changed at a time and a refusal
        // can't be due to the change before it.
        auto ds = daes(f->broker(remote::identity::Faturamento), daeSql::DaePorChave,
                       {{"Filial", daeS("01")}, {"Lancamento", aberto}, {"Situacao", daeS("ABERTO")}});
        ASSERT_FALSE(ds->isEmpty());
        ds->edit();
        ds->fieldByName(QLatin1String(k.campo))->setValue(k.valor);
        ds->post();
        EXPECT_TRUE(daeRecusado(*ds)) << k.campo;
    }
    // The refusals must also leave the stored row alone, and its number is still the one it had
    // before the attempt to change it.
    EXPECT_EQ(v(daeS("Select Situacao from DocArrecadacaoEstadual where Filial='01' and Lancamento=:L"), {data::Param{daeS("L"), aberto}}),
              QStringLiteral("ABERTO"));
    // the register's own columns still change
    auto ds = daes(f->broker(remote::identity::Faturamento), daeSql::DaePorChave,
                   {{"Filial", daeS("01")}, {"Lancamento", aberto}, {"Situacao", daeS("ABERTO")}});
    // The counterpart of the cases above: the same row by the same path, now with a column the
    // register may write. Without it, a provider refusing every change would pass the test.
    ds->edit();
    ds->fieldByName("IdentificacaoDaDAE")->setValue("8900000000099");
    ds->post();
    QString erro;
    // Keeps the server's message for the assertion's output, since applyUpdates itself gives just
    // a count, and drops the row in error.
    ds->onReconcileError = [&](data::ReconcileEvent &e) { erro = e.error.message; return data::ReconcileAction::Cancel; };
    EXPECT_EQ(ds->applyUpdates(0), 0) << erro.toStdString();
    // and the generic provider writes no DAE at all
    ClientDataSet geral;
    // The general provider runs any table's select, so it would be a way round the methods if it
    // accepted this change.
    geral.setRemoteServer(&f->broker(remote::identity::Faturamento));
    geral.setProviderName(daeS("DataSetProvider_Geral"));
    geral.setCommandText(daeS("Select * from DocArrecadacaoEstadual"));
    geral.open();
    ASSERT_FALSE(geral.isEmpty());
    geral.edit();
    geral.fieldByName("Situacao")->setValue("CANCELADO");
    geral.post();
    EXPECT_TRUE(daeRecusado(geral));
    // Counts the whole table, so it relies on the demo data having no cancelled DAE and on this
    // test not storing one.
    EXPECT_EQ(v(daeS("Select Count(*) from DocArrecadacaoEstadual where Situacao='CANCELADO'")), QStringLiteral("0"));
}

TEST_F(DaeNoServidor, theStateChangesAllowOnlyTheirOwnStartingState)
{
    // Each case gives the method, the starting state, whether the change is made, the state
    // afterwards and whether a payment date is then stored. Paying an open DAE leaves it paid with
    // a date, reversing a paid one opens it and clears the date, and a refused change leaves state
    // and date as they were.
    const struct {
        const char *metodo, *de;
        bool feita;
        const char *para;
        bool comData;
    } casos[] = {
        {daeSql::MetodoPagar, daeSql::Aberto, true, daeSql::Pago, true},
        {daeSql::MetodoPagar, daeSql::Pago, false, daeSql::Pago, true},
        // the fault the server closes: a cancelled DAE was payable from the register or the SAC
        {daeSql::MetodoPagar, daeSql::Cancelado, false, daeSql::Cancelado, false},
        {daeSql::MetodoEstornar, daeSql::Pago, true, daeSql::Aberto, false},
        {daeSql::MetodoEstornar, daeSql::Aberto, false, daeSql::Aberto, false},
        {daeSql::MetodoCancelar, daeSql::Aberto, true, daeSql::Cancelado, false},
        {daeSql::MetodoCancelar, daeSql::Pago, false, daeSql::Pago, true},
    };
    // Differs from the 2 December that gravaDae stores, so a refused second payment that still
    // wrote its date would be noticed.
    const QDateTime pagamento(QDate(2026, 12, 21), QTime(0, 0));
    for (const auto &k : casos) {
        // Every case has a row of its own on the same CT-e. The insert doesn't pass through the
        // provider, so an open DAE left by an earlier case doesn't get in the way.
        const QString l = gravaDae("000000009007", k.de);
        const QString antes = v(daeS("Select DataDepagto from DocArrecadacaoEstadual where Lancamento=:L"), {data::Param{daeS("L"), l}});
        QList<QVariant> args{daeS("01"), l};
        // Payment takes the date as a third argument; the other two methods take branch and
        // number. The order matters, as chama adds the refusal text after them.
        if (QByteArray(k.metodo) == daeSql::MetodoPagar)
            args << pagamento;
        QString recusa;
        const std::string caso = std::string(k.metodo) + " " + k.de;
        EXPECT_EQ(chama(k.metodo, args, &recusa).toBool(), k.feita) << caso;
        // The text and the result must agree: empty when the change was made, filled in when it
        // was refused.
        EXPECT_EQ(recusa.isEmpty(), k.feita) << caso << " " << recusa.toStdString();
        EXPECT_EQ(v(daeS("Select Situacao from DocArrecadacaoEstadual where Lancamento=:L"), {data::Param{daeS("L"), l}}), QLatin1String(k.para)) << caso;
        const QVariant data = c->scalar(daeS("Select DataDepagto from DocArrecadacaoEstadual where Lancamento=:L"), {data::Param{daeS("L"), l}});
        EXPECT_EQ(!data.isNull(), k.comData) << caso;
        // A refused change must leave the very date that was there, compared as text with an empty
        // string for null. A payment made must store the day passed in, and the time is not
        // compared.
        if (!k.feita)
            EXPECT_EQ(data.isNull() ? QString() : data.toString().trimmed(), antes) << caso;
        else if (k.comData)
            EXPECT_EQ(data.toDateTime().date(), pagamento.date()) << caso;
    }
}

TEST_F(DaeNoServidor, revenueCodesAreSixDigitsAndWrittenOnlyByTheirRegister)
{
    ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
    ds.setProviderName(QLatin1String(daeSql::ProviderCodigoDaReceita));
    ds.setCommandText(QLatin1String(daeSql::CodigosDaReceita));
    ds.open();
    ds.append();
    ds.fieldByName("CodigoDaReceita")->setValue("63");
    ds.fieldByName("Descricao")->setValue("ICMS DIFERENCIAL");
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // The code 63 was sent with two digits and must be found with four zeros in front. The row is
    // looked up by description, because the code is what is being checked.
    EXPECT_EQ(v(daeS("Select CodigoDaReceita from CodigoDaReceita where Descricao='ICMS DIFERENCIAL'")), QStringLiteral("000063"));
    // A letter, a sign and a decimal point: none of them is a plain run of digits, so padding must
    // not be applied to them. The same dataset serves all three, which works because daeRecusado
    // discards each refused row.
    for (const char *ruim : {"12A", "-5", "1.5"}) {
        ds.append();
        ds.fieldByName("CodigoDaReceita")->setValue(ruim);
        ds.fieldByName("Descricao")->setValue("RUIM");
        ds.post();
        EXPECT_TRUE(daeRecusado(ds)) << ruim;
    }
    ClientDataSet geral;
    geral.setRemoteServer(&f->broker(remote::identity::Faturamento));
    geral.setProviderName(daeS("DataSetProvider_Geral"));
    geral.setCommandText(daeS("Select * from CodigoDaReceita"));
    geral.open();
    geral.append();
    // Already six digits and well formed, so the refusal can't be put down to the format and must
    // come from the provider used.
    geral.fieldByName("CodigoDaReceita")->setValue("000077");
    geral.fieldByName("Descricao")->setValue("PELO GERAL");
    geral.post();
    EXPECT_TRUE(daeRecusado(geral));
    EXPECT_EQ(v(daeS("Select Count(*) from CodigoDaReceita where CodigoDaReceita='000077'")), QStringLiteral("0"));
}

}  // namespace
