// The write-off's methods over the wire on the demo database: the printed demo list read through
// ConsultaREBaixa, written off and reversed with the session's user, a refusal carrying its
// reason, the pickup occurrence stored with the server's number and its list link, and the
// rights the methods ask.
#include "appserver/db/Database.h"
#include "delivery/lists/RegrasDaBaixa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Drives the write-off of a printed delivery list, its reversal and the stored pickup occurrence
// through a client broker, then checks the outcome with SQL on the server fixture's own
// connection. ConsultaREBaixa comes first, because it selects what the provider of the same name
// then serves; the client dataset is opened after it, and closed and opened again after each new
// selection. The rows read that way supply the arguments of BaixarRelacaoDeEntrega, and the
// dataset's whole packet is what EstornoDeRE receives. Each test builds its own database and
// fixture, so none relies on rows another one left.
QVariant chamaBaixa(remote::ConnectionBroker &b, const char *metodo, const remote::Args &args)
{
    return b.appServer().call(QLatin1String(metodo), args);
}

// Finds the list through one of its bills, so the tests hold no list number of their own. With no
// such row the text is empty, and the first test stops on that before it calls the server.
QString numeroDaListaDeDemonstracao(db::ConnectionHandle &c)
{
    return c->scalar(QStringLiteral("SELECT RelacaoDeEntrega FROM RelacaoDeEntregaConhecimento WHERE Controle='000000009101'"))
        .toString()
        .trimmed();
}

// The packet the screen sends: one row per invoice row, the empty dates as null.
data::DataPacket pacoteDasNotas(ClientDataSet &nf, const QDate &dia)
{
    // The field definitions go in before createDataSet, which builds the columns from them. The
    // loop moves the cursor of nf and leaves it past the last row, so a caller that needs a
    // current row must position it again.
    ClientDataSet pacote;
    pacote.fieldDefs() = delivery::camposDoPacoteDaBaixa();
    pacote.createDataSet();
    for (nf.first(); !nf.eof(); nf.next()) {
        pacote.append();
        pacote.fieldByName(QStringLiteral("DataDeEntrega"))->setValue(QDateTime(dia, QTime(0, 0)));
        // These four values tell the server which invoice row the date belongs to. They are
        // trimmed so that padding from fixed-width columns does not travel as part of a key.
        for (const char *c : {"FilialLancamento", "Controle", "NotaFiscal", "SerieDaNota"})
            pacote.fieldByName(QLatin1String(c))->setValue(nf.fieldByName(QLatin1String(c))->asString().trimmed());
        pacote.post();
    }
    return pacote.data();
}

TEST(BaixaDaRelacaoPeloFio, ListaDeDemonstracaoBaixadaEEstornada)
{
    CV_REQUIRE_ENGINE();
    // Declared before the fixture, so it is destroyed after it and the database outlasts the
    // server that uses it.
    test::BancoDoTeste banco{"cvbx_"};
    test::ServerFixture f(banco.opcoes);
    // The date is read once and used for the server's clock, the write-off and every invoice, so a
    // run that crosses midnight still works with a single day.
    const QDate hoje = QDate::currentDate();
    f.setClock(QDateTime(hoje, QTime(11, 0)));
    db::ConnectionHandle c = f.connection();
    const QString numero = numeroDaListaDeDemonstracao(c);
    ASSERT_FALSE(numero.isEmpty());
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);

    // The last argument chooses the kind of selection: "T" and "R" are accepted below, and an
    // unknown letter must raise an error rather than return an empty list.
    EXPECT_THROW(chamaBaixa(b, "ConsultaREBaixa", {"01", "REC", numero, "X"}), data::RemoteError);
    // With "T" the number stays empty and the selection may hold several lists; each must still be
    // printed, and the demo list must be among them.
    chamaBaixa(b, "ConsultaREBaixa", {"01", "REC", "", "T"});
    ClientDataSet lista;
    lista.setRemoteServer(&b);
    lista.setProviderName(QStringLiteral("DataSetProvider_ConsultaREBaixa"));
    lista.open();
    QStringList impressas;
    for (lista.first(); !lista.eof(); lista.next()) {
        EXPECT_EQ(lista.fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), QStringLiteral("DOCUMENTO IMPRESSO"));
        impressas << lista.fieldByName(QStringLiteral("RelacaoDeEntrega"))->asString();
    }
    EXPECT_TRUE(impressas.contains(numero));
    lista.close();

    // With "R" and a number the same provider now serves that single list. The dataset was closed
    // just before, so the open below fetches the new selection.
    chamaBaixa(b, "ConsultaREBaixa", {"01", "REC", numero, "R"});
    lista.open();
    ASSERT_EQ(lista.recordCount(), 1);
    EXPECT_EQ(lista.fieldByName(QStringLiteral("Nome"))->asString().trimmed(), QStringLiteral("ANTONIO PEREIRA"));
    // size() is the declared width of the column, not the length of the value in this row.
    EXPECT_EQ(lista.fieldByName(QStringLiteral("TitularRPA"))->size(), 20);
    // The invoices and pickups travel inside the list's row as nested datasets, so they belong to
    // the row on which lista stands.
    ClientDataSet *nf = lista.fieldByName(QStringLiteral("SQLDataSet_ConsultaREBaixaNF"))->nestedDataSet();
    ClientDataSet *col = lista.fieldByName(QStringLiteral("SQLDataSet_ConsultaREBaixaCol"))->nestedDataSet();
    if (!nf->active())
        nf->open();
    if (!col->active())
        col->open();
    ASSERT_EQ(nf->recordCount(), 3);
    EXPECT_EQ(nf->fieldByName(QStringLiteral("Descricao"))->size(), 100);
    QStringList notas;
    for (nf->first(); !nf->eof(); nf->next())
        notas << nf->fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed();
    // The comparison covers the order as well as the content, so the invoices must arrive in this
    // sequence.
    EXPECT_EQ(notas, (QStringList{"910101", "910102", "910201"}));
    ASSERT_EQ(col->recordCount(), 1);
    EXPECT_EQ(col->fieldByName(QStringLiteral("SituacaoDaColeta"))->asString().trimmed(), QStringLiteral("AGUARDANDO COLETAR"));

    // Reads the current row at the moment of the call, so after lista is reopened the same lambda
    // returns the new values.
    const auto campo = [&](const char *n) { return lista.fieldByName(QLatin1String(n))->asString().trimmed(); };
    // Only the plate varies, so the refused call and the accepted one differ in nothing else.
    // "OUTRO" is sent on purpose: the stored UsuarioDaBaixa must be the session's MASTER, not a
    // name the client supplies.
    const auto argumentos = [&](const QString &placa) {
        return remote::Args{campo("Filial"), campo("Serie"), campo("RelacaoDeEntrega"), hoje, placa, campo("CodigoTabelaPagto"),
                            campo("Motorista"), campo("Proprietario"), campo("TitularRPA"), QStringLiteral("OUTRO"),
                            QVariant::fromValue(pacoteDasNotas(*nf, hoje))};
    };
    // A try block instead of EXPECT_THROW, because both the error's code and its message are
    // checked. Only the beginning of the message is compared, so text may follow it.
    try {
        chamaBaixa(b, "BaixarRelacaoDeEntrega", argumentos(QStringLiteral("ZZZ-0000")));
        ADD_FAILURE() << "a stale plate was written off";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("refused"));
        EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Placa da Relação de Entrega foi alterado(a)"))) << e.message().toStdString();
    }
    const data::Params chave{data::Param{QStringLiteral("N"), numero}};
    // Queries the table again on each call, which lets the same lambda show that the refusal
    // changed nothing and, later, that the reversal restored the status.
    const auto situacao = [&] {
        return c->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE Serie='REC' AND RelacaoDeEntrega=:N"), chave)
            .toString()
            .trimmed();
    };
    EXPECT_EQ(situacao(), QStringLiteral("DOCUMENTO IMPRESSO"));

    // The plate now comes from the selected row itself, so it agrees with what the server handed
    // out.
    EXPECT_TRUE(chamaBaixa(b, "BaixarRelacaoDeEntrega", argumentos(campo("Placa"))).toBool());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT UsuarioDaBaixa FROM RelacaoDeEntrega WHERE Serie='REC' AND RelacaoDeEntrega=:N"), chave)
                  .toString()
                  .trimmed(),
              QStringLiteral("MASTER"));
    // The write-off reaches past the list: both bills get a delivery date and the pickup changes
    // from AGUARDANDO COLETAR to COLETA EFETUADA.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Count(*) FROM Conhecimento WHERE Controle IN ('000000009101','000000009102') AND "
                                       "DataDeEntrega IS NOT NULL")).toInt(),
              2);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000009101'")).toString().trimmed(),
              QStringLiteral("COLETA EFETUADA"));
    // the truck's pay table: 180 + 40 + 12.50 for its one consignee
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT Sum(I.Credito) FROM MovimentoDeAutonomoCC I INNER JOIN MovimentoDeAutonomo M ON "
                                              "(M.FilialLancamento=I.FilialLancamento AND M.Lancamento=I.Lancamento) WHERE "
                                              "M.RelacaoDeEntrega=:N"),
                               chave)
                         .toDouble(),
                     232.5);

    // The dataset still holds the row from before the write-off. The selection is made again and
    // the dataset reopened, so that the reversal is sent a packet whose status is BAIXADA.
    chamaBaixa(b, "ConsultaREBaixa", {"01", "REC", numero, "R"});
    lista.close();
    lista.open();
    EXPECT_EQ(campo("Situacao"), QStringLiteral("BAIXADA"));
    EXPECT_TRUE(chamaBaixa(b, "EstornoDeRE", {QVariant::fromValue(lista.data()), QVariant::fromValue(data::DataPacket{}),
                                              QVariant::fromValue(data::DataPacket{})})
                    .toBool());
    // The reversal has to undo each effect: the status returns to printed, neither bill keeps a
    // delivery date and the driver's movement is gone.
    EXPECT_EQ(situacao(), QStringLiteral("DOCUMENTO IMPRESSO"));
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Count(*) FROM Conhecimento WHERE Controle IN ('000000009101','000000009102') AND "
                                       "DataDeEntrega IS NOT NULL")).toInt(),
              0);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Count(*) FROM MovimentoDeAutonomo WHERE RelacaoDeEntrega=:N"), chave).toInt(), 0);
}

TEST(BaixaDaRelacaoPeloFio, ReAgendamentoGuardaOcorrenciaSolucionadaComALista)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvbo_"};
    test::ServerFixture f(banco.opcoes);
    db::ConnectionHandle c = f.connection();
    const QString numero = numeroDaListaDeDemonstracao(c);
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);
    ClientDataSet oco;
    oco.setRemoteServer(&b);
    oco.setProviderName(QStringLiteral("DataSetProvider_ColOco"));
    // The condition on Lancamento serves to bring no rows, only the columns, so the dataset starts
    // empty and everything applied later is an insert.
    oco.setCommandText(QStringLiteral("Select Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, SerieDaOcorrencia, "
                                      "CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, Usuario, FilialRE, Serie, "
                                      "RelacaoDeEntrega from COLETAOCORRENCIA where Lancamento is Null"));
    oco.open();
    EXPECT_TRUE(oco.isEmpty());
    // Posts one occurrence locally; nothing reaches the server before applyUpdates. Filial "02",
    // Lancamento "1734567890" and Usuario "OUTRO" are values the server must replace, as the
    // checks at the end show.
    const auto linha = [&](const QString &lista) {
        oco.append();
        for (const auto &[n, v] : std::initializer_list<std::pair<const char *, QVariant>>{
                 {"Filial", "02"}, {"Lancamento", "1734567890"}, {"FilialLancamento", "01"}, {"Controle", "000000009101"},
                 {"DataDaOcorrencia", QDateTime(QDate(2026, 12, 18), QTime(0, 0))}, {"SerieDaOcorrencia", "001"},
                 {"CodigoDaOcorrencia", "20"}, {"SituacaoDaOcorrencia", "SOLUCIONADA"}, {"Solucionada", "SIM"}, {"Usuario", "OUTRO"},
                 {"FilialRE", "01"}, {"Serie", "REC"}, {"RelacaoDeEntrega", lista}})
            oco.fieldByName(QLatin1String(n))->setValue(v);
        oco.post();
    };
    // a list the pickup is not on is refused whole
    linha(QStringLiteral("00000001"));
    // A refusal may come back as a count of failed rows or as an exception for the whole packet;
    // both end up as a number above zero.
    int erros = 0;
    try {
        erros = oco.applyUpdates(0);
    } catch (const data::RemoteError &) {
        erros = 1;
    }
    EXPECT_GT(erros, 0);
    // the demo's own pickup occurrence is on another order
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Count(*) FROM ColetaOcorrencia WHERE Controle='000000009101'")).toInt(), 0);
    // Drops the refused row, which would otherwise still be pending and be sent again together
    // with the valid one.
    oco.cancelUpdates();

    linha(numero);
    ASSERT_EQ(oco.applyUpdates(0), 0);
    const data::DataPacket gravada =
        c->query(QStringLiteral("SELECT Filial, Lancamento, Usuario, Solucionada, CodigoDaOcorrencia FROM ColetaOcorrencia WHERE "
                                "Controle='000000009101'"));
    ASSERT_EQ(gravada.rows.size(), 1);
    // The stored row has branch "01" instead of the "02" sent, number 000000000001 instead of
    // 1734567890, and MASTER instead of OUTRO, while Solucionada keeps the client's SIM.
    EXPECT_EQ(gravada.rows.first().value(0).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(gravada.rows.first().value(1).toString().trimmed(), QStringLiteral("000000000001"));
    EXPECT_EQ(gravada.rows.first().value(2).toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(gravada.rows.first().value(3).toString().trimmed(), QStringLiteral("SIM"));
    // The link to the list is a row of its own in another table, so it is counted apart from the
    // occurrence.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Count(*) FROM COLETAOCORRENCIARE WHERE Controle='000000009101' AND "
                                       "RelacaoDeEntrega=:N"),
                        {data::Param{QStringLiteral("N"), numero}})
                  .toInt(),
              1);
    // another branch's lists are not read
    EXPECT_THROW(chamaBaixa(b, "ConsultaREBaixa", {"02", "REC", numero, "R"}), data::RemoteError);
}

TEST(BaixaDaRelacaoPeloFio, SemODireitoDaTelaOsMetodosRecusam)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvbd_"};
    test::ServerFixtureOptions o = banco.opcoes;
    // The options are copied and changed before the fixture is built, since the constructor is
    // what receives the user.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);
    // All three methods get the same four arguments, although a real write-off takes eleven and a
    // reversal three. The answer must still be "denied", so the right has to be checked before the
    // arguments are looked at.
    for (const char *m : {"ConsultaREBaixa", "BaixarRelacaoDeEntrega", "EstornoDeRE"}) {
        try {
            chamaBaixa(b, m, {"01", "REC", "00000002", "R"});
            ADD_FAILURE() << m << " not refused";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << m;
        }
    }
}

} // namespace
