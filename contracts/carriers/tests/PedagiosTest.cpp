// The toll registers against the in-process server on the demo database (and PostgreSQL with
// the test command's cluster): the plaza's category buttons, the server's codes, the route's
// plaza rows and the toll-voucher total over them, and the guards of the providers.
#include "contracts/carriers/Km.h"
#include "contracts/carriers/Pedagio.h"
#include "contracts/carriers/RotasDePedagio.h"
#include "platform/ui/DataNavigator.h"
#include <QLineEdit>
#include "contracts/carriers/ValoresContratoDeFrete.h"
#include "contracts/carriers/ValoresDoPedagio.h"
#include "contracts/Consultas.h"
#include "contracts/ManifestoViagemPedagios.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace cv;
using contracts::carriers::TForm_Pedagio;
using data::ClientDataSet;

namespace {

// Runs the toll screens and providers against a real server inside the test process, with the toll
// tables emptied first. Edits go through client data sets and the brokers, as on a workstation,
// while the results are mostly read back over a direct connection, so a value that stayed in the
// client's memory would not pass. Input boxes are replaced by a queue of prepared answers and
// messages by a recording sink, so no test waits for a user. TearDown gives back the shared input
// box and then lets go of the server.
class Pedagios : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        c = f->connection();
        // The plazas of routes go first because they refer to both other tables. Empty tables let
        // the tests compare exact row counts.
        c->exec(QStringLiteral("DELETE FROM PedagioRota"));
        c->exec(QStringLiteral("DELETE FROM Rota"));
        c->exec(QStringLiteral("DELETE FROM Pedagio"));
        // The screens take their broker from this shared object, so it must point at this test's
        // server before any of them is opened.
        shell::dmConexao().ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        shell::Config().Filial = QStringLiteral("01");
        // The input box is shared by all the forms of this class, so the handler found here is
        // kept and put back at the end.
        m_caixa = TForm_Pedagio::caixaDeEntrada();
        TForm_Pedagio::caixaDeEntrada() = [this](const QString &titulo, const QString &pergunta, const QString &padrao) -> std::optional<QString> {
            perguntas << titulo + u'|' + pergunta + u'|' + padrao;
            // An empty queue behaves like a cancelled box, the same as a nullopt placed in it on
            // purpose.
            if (respostas.empty())
                return std::nullopt;
            std::optional<QString> r = respostas.front();
            respostas.pop_front();
            return r;
        };
    }
    void TearDown() override
    {
        TForm_Pedagio::caixaDeEntrada() = m_caixa;
        // The connection came from the fixture, so it is released before the server behind it is
        // destroyed.
        c = {};
        f.reset();
    }

    // Opens a data set of the given provider and lifts the required mark from the code columns.
    // The same loop serves plazas and routes because findField() gives null for a column the data
    // set lacks. Inside it, f is the field and hides the server fixture of the same name.
    ClientDataSet *dataSet(remote::ConnectionBroker &b, const char *provider, const QString &sql)
    {
        ClientDataSet *ds = registers::novoDataSet(&dono, "ClientDataSet_Teste", &b, QLatin1String(provider), sql);
        ds->open();
        // the codes are the server's, as the screens leave them
        for (const char *codigo : {"CodigoDoPedagio", "CodigoDaRota"})
            if (data::Field *f = ds->findField(QLatin1String(codigo)))
                f->setRequired(false);
        return ds;
    }
    // Adds one plaza with a price in Categoria02 alone and returns its code. The post() only
    // closes the row in the client; applyUpdates() sends it.
    QString novoPedagio(ClientDataSet *ds, const char *descricao, double categoria2)
    {
        ds->append();
        ds->fieldByName(QStringLiteral("Descricao"))->setValue(QLatin1String(descricao));
        ds->fieldByName(QStringLiteral("Sentido"))->setValue(QStringLiteral("IDA"));
        ds->fieldByName(QStringLiteral("Tipo"))->setValue(QStringLiteral("FEDERAL"));
        ds->fieldByName(QStringLiteral("Categoria02"))->setValue(categoria2);
        ds->post();
        // A count of zero errors means the server took the row. EXPECT is used because ASSERT
        // cannot return from a function that gives back a value.
        EXPECT_EQ(ds->applyUpdates(0), 0);
        // The code must be read after the update, since the server chooses it then.
        return ds->fieldByName(QStringLiteral("CodigoDoPedagio"))->asString().trimmed();
    }
    // Reads one price straight from the table. The number becomes part of the column name, so i
    // must lie between 1 and 6.
    double categoria(const QString &codigo, int i)
    {
        return c->scalar(QStringLiteral("Select Categoria0%1 from Pedagio where CodigoDoPedagio=:P0").arg(i),
                         {data::Param{QStringLiteral("P0"), codigo}})
            .toDouble();
    }
    // Works out a route's toll through the same query and the same sum that the program offers, so
    // the tests cover both together.
    double totalDaRota(const QString &rota, int eixos)
    {
        const data::DataPacket p = registers::consulta(&f->broker(remote::identity::Operacional),
                                                       QString::fromUtf8(contracts::consulta::PracasDaRota),
                                                       {data::Param{QStringLiteral("CodigoDaRota"), rota}});
        QList<contracts::PracaDePedagio> pracas;
        for (const data::Row &r : p.rows) {
            // The fields are taken by position: 2 holds the number of passes and 7 to 12 the six
            // category prices. A change in the query's column order has to be followed here.
            contracts::PracaDePedagio pr;
            pr.vezes = r.value(2).toInt();
            for (int i = 0; i < 6; ++i)
                pr.categorias[i] = r.value(7 + i).toDouble();
            pracas << pr;
        }
        return contracts::totalDaRota(pracas, eixos);
    }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    // Keeps each message so its text can be compared. Where a step asks a question, answerYes()
    // has to be called before that step.
    ui::RecordingMessageSink sink;
    QObject dono;
    // Answers are used from the front, one for each box opened; nullopt stands for Cancel.
    std::deque<std::optional<QString>> respostas;
    QStringList perguntas;
    std::function<std::optional<QString>(const QString &, const QString &, const QString &)> m_caixa;
};

TEST_F(Pedagios, osBotoesDeValorPreenchemAsCategoriasOuNadaMudam)
{
    auto *tela = new TForm_Pedagio;
    tela->show();
    tela->abre();
    tela->novo();
    // A new plaza starts with these values already filled in, before the user types anything.
    EXPECT_EQ(tela->ClientDataSet_Pedagio->fieldByName("Tipo")->asString().trimmed(), "ESTADUAL");
    EXPECT_EQ(tela->ClientDataSet_Pedagio->fieldByName("Sentido")->asString().trimmed(), "IDA");
    EXPECT_EQ(tela->ClientDataSet_Pedagio->fieldByName("Concessionaria")->asString().trimmed(), "SEM");
    tela->ClientDataSet_Pedagio->fieldByName("Descricao")->setValue(QStringLiteral("PRACA NOVA"));
    respostas = {QStringLiteral("2,50")};
    // The button multiplies the amount by the number of axles and also stores the new row: the
    // code read below exists only because the row has reached the server.
    tela->ValorEixo();
    // Title, question and default are joined by bars. Comparing the whole list also proves that
    // the box opened just once.
    EXPECT_EQ(perguntas, QStringList{"Carrovelox|Digite o Valor por Eixo|0,00"});
    const QString codigo = tela->ClientDataSet_Pedagio->fieldByName("CodigoDoPedagio")->asString().trimmed();
    ASSERT_EQ(codigo.size(), 5);
    // 2.50 per axle, times 1 to 6.
    const double porEixo[] = {2.5, 5.0, 7.5, 10.0, 12.5, 15.0};
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(categoria(codigo, i), porEixo[i - 1]) << i;
    EXPECT_EQ(tela->ClientDataSet_Pedagio->fieldByName("Categoria04")->displayText(), "10,00");

    // a letter, then a cancelled box: the stored values stay
    respostas = {QStringLiteral("3a"), std::nullopt};
    // Takes the "3a" from the queue: one message, and no price is touched.
    tela->ValorUnico();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.last().text, "Valor Invalido, Digite apenas Numeros para este Campo...");
    // Takes the nullopt: a cancelled box ends quietly, so the message count stays at 1.
    tela->ValorUnico();
    EXPECT_EQ(sink.messages.size(), 1);
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(categoria(codigo, i), porEixo[i - 1]) << i;
    // Neither refusal may leave the row open for editing, or a later step would work on a
    // half-made change.
    EXPECT_FALSE(tela->ClientDataSet_Pedagio->isEditing());

    respostas = {QStringLiteral("7,25")};
    // A valid amount goes unchanged into all six categories, replacing the values per axle.
    tela->ValorUnico();
    for (int i = 1; i <= 6; ++i)
        EXPECT_DOUBLE_EQ(categoria(codigo, i), 7.25) << i;
    // The screen works through the test's server, so it goes before TearDown takes that away.
    delete tela;
}

TEST_F(Pedagios, codigosDoServidorUnicosComDuasSessoes)
{
    ClientDataSet *a = dataSet(f->broker(remote::identity::OperacionalCadastro), contracts::carriers::ProviderPedagio,
                               QStringLiteral("Select * from PEDAGIO"));
    ClientDataSet *b = dataSet(f->broker(remote::identity::OperacionalCadastro), contracts::carriers::ProviderPedagio,
                               QStringLiteral("Select * from PEDAGIO"));
    // both rows are typed before either is sent, each with the code a workstation would guess
    a->append();
    b->append();
    for (ClientDataSet *ds : {a, b}) {
        // Both rows carry the same code on purpose. If the server kept what the client sent, the
        // second would clash with the first.
        ds->fieldByName(QStringLiteral("CodigoDoPedagio"))->setValue(QStringLiteral("00001"));
        ds->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("PRACA"));
        ds->post();
    }
    EXPECT_EQ(a->applyUpdates(0), 0);
    EXPECT_EQ(b->applyUpdates(0), 0);
    // The codes compared are those in the client's own rows, so this also checks that the server's
    // choice came back to each of them.
    EXPECT_NE(a->fieldByName(QStringLiteral("CodigoDoPedagio"))->asString(), b->fieldByName(QStringLiteral("CodigoDoPedagio"))->asString());
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(Distinct CodigoDoPedagio) from Pedagio")).toInt(), 2);

    ClientDataSet *ra = dataSet(f->broker(remote::identity::OperacionalCadastro), contracts::carriers::ProviderRota, QString());
    ClientDataSet *rb = dataSet(f->broker(remote::identity::OperacionalCadastro), contracts::carriers::ProviderRota, QString());
    ra->append();
    rb->append();
    // The routes are sent without any code, where the plazas above had a wrong one; in both cases
    // the server has to supply it.
    for (ClientDataSet *ds : {ra, rb}) {
        ds->fieldByName(QStringLiteral("Rota"))->setValue(QStringLiteral("ROTA"));
        ds->post();
    }
    EXPECT_EQ(ra->applyUpdates(0), 0);
    EXPECT_EQ(rb->applyUpdates(0), 0);
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(Distinct CodigoDaRota) from Rota")).toInt(), 2);
    EXPECT_EQ(ra->fieldByName(QStringLiteral("CodigoDaRota"))->asString().trimmed().size(), 5);
}

TEST_F(Pedagios, idaEVoltaContaDuasVezesEAMesmaPracaDuasLinhas)
{
    ClientDataSet *ped = dataSet(f->broker(remote::identity::OperacionalCadastro), contracts::carriers::ProviderPedagio,
                                 QStringLiteral("Select * from PEDAGIO"));
    const QString p1 = novoPedagio(ped, "PRACA 1", 8.5);
    const QString p2 = novoPedagio(ped, "PRACA 2", 6.0);
    ClientDataSet *rota = dataSet(f->broker(remote::identity::OperacionalCadastro), contracts::carriers::ProviderRota, QString());
    rota->append();
    rota->fieldByName(QStringLiteral("Rota"))->setValue(QStringLiteral("SAO PAULO - CAMPINAS"));
    rota->fieldByName(QStringLiteral("FilialOrigem"))->setValue(QStringLiteral("01"));
    rota->post();
    ASSERT_EQ(rota->applyUpdates(0), 0);
    const QString r = rota->fieldByName(QStringLiteral("CodigoDaRota"))->asString().trimmed();
    // The route's plazas are a data set nested in a field of the route. Their changes travel with
    // the route, so it is rota that gets applyUpdates().
    ClientDataSet *pracas = rota->fieldByName(QStringLiteral("SQLDataSet_RotaPedagio"))->nestedDataSet();
    // These rows leave the sequence empty, so it must not be required when they are posted.
    pracas->fieldByName(QStringLiteral("Sequencia"))->setRequired(false);
    // Each row is sent at once, so a refusal points to the call that caused it. The ASSERT leaves
    // the lambda only, not the whole test.
    auto adiciona = [&](const QString &p, int sentido) {
        pracas->append();
        pracas->fieldByName(QStringLiteral("CodigoDaRota"))->setValue(r);
        pracas->fieldByName(QStringLiteral("CodigoDoPedagio"))->setValue(p);
        pracas->fieldByName(QStringLiteral("Sentido"))->setValue(sentido);
        pracas->post();
        ASSERT_EQ(rota->applyUpdates(0), 0);
    };
    // Direction 2 means there and back and counts as two passes; direction 1 counts as one.
    adiciona(p1, 2);
    adiciona(p2, 1);
    // The repeated call is intended: a second row for the same plaza must be kept and paid again,
    // not merged with the first.
    adiciona(p2, 1);
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from PedagioRota where CodigoDaRota=:P0 and CodigoDoPedagio=:P1"),
                        {data::Param{QStringLiteral("P0"), r}, data::Param{QStringLiteral("P1"), p2}})
                  .toInt(),
              2);
    // two axles: 2 x 8,50 + 6,00 + 6,00
    EXPECT_DOUBLE_EQ(totalDaRota(r, 2), 29.0);

    // a direction other than 1 or 2 is refused
    pracas->append();
    pracas->fieldByName(QStringLiteral("CodigoDoPedagio"))->setValue(p1);
    pracas->fieldByName(QStringLiteral("CodigoDaRota"))->setValue(r);
    pracas->fieldByName(QStringLiteral("Sentido"))->setValue(3);
    // The client accepts the wrong direction; the refusal comes when the row is sent.
    pracas->post();
    EXPECT_ANY_THROW(rota->applyUpdates(0));
    // The three rows added before are still there, so the refused one left nothing behind.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from PedagioRota")).toInt(), 3);
    // Without this the refused row would stay pending and go out again with the next update of the
    // route.
    pracas->cancelUpdates();

    // the plaza on the route stays; the route goes with its plaza rows, and then the plaza may go
    ped->first();
    ped->remove();
    // Here the refusal comes back as a count of errors, not as an exception as with the direction
    // above.
    EXPECT_GT(ped->applyUpdates(0), 0);
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from Pedagio")).toInt(), 2);
    // Brings the plaza back into the client's list, so the deletion is not still waiting when it
    // is tried again below.
    ped->cancelUpdates();
    rota->refresh();
    rota->first();
    rota->remove();
    // Should the server refuse the deletion, the handler reports its message, the kind of change
    // and the data set, which the bare error count would not tell.
    rota->onReconcileError = [](data::ReconcileEvent &e) { ADD_FAILURE() << e.error.message.toStdString() << " " << int(e.kind) << " " << (e.dataSet ? e.dataSet->objectName().toStdString() : ""); return data::ReconcileAction::Skip; };
    ASSERT_EQ(rota->applyUpdates(0), 0);
    // No plaza row was deleted by hand: they went with the route.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from PedagioRota")).toInt(), 0);
    // The list is read again first, and now the same deletion passes, as no route uses the plaza
    // any more.
    ped->refresh();
    ped->first();
    ped->remove();
    EXPECT_EQ(ped->applyUpdates(0), 0);
}

TEST_F(Pedagios, sentidoETipoDoPedagioSoOsDaLista)
{
    ClientDataSet *ped = dataSet(f->broker(remote::identity::OperacionalCadastro), contracts::carriers::ProviderPedagio,
                                 QStringLiteral("Select * from PEDAGIO"));
    // Each round spoils one column and leaves the other unset, so the refusal can be put down to
    // the value under test.
    for (const auto &[coluna, valor] : {std::pair{"Sentido", "NORTE"}, std::pair{"Tipo", "MUNICIPAL"}}) {
        SCOPED_TRACE(coluna);
        ped->append();
        ped->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("PRACA"));
        ped->fieldByName(QLatin1String(coluna))->setValue(QLatin1String(valor));
        ped->post();
        EXPECT_ANY_THROW(ped->applyUpdates(0));
        // The bad row must be dropped before the next round, or it would be sent again together
        // with the new one and cause the exception by itself.
        ped->cancelUpdates();
    }
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from Pedagio")).toInt(), 0);
}

} // namespace

namespace {

// Adds a small set of plazas and routes and the open route screen to the toll fixture. The base
// SetUp has to run first, since it starts the server and empties the tables, and the rows must be
// in place before the screen loads them. On the way out the screen is deleted while its server
// still exists.
class DialogoDaRota : public Pedagios {
protected:
    void SetUp() override
    {
        Pedagios::SetUp();
        // The order by description is A, B, C, while the order by state (PR, SC, SP) is C, A, B,
        // so the list shows which of the two was used.
        c->exec(QStringLiteral("INSERT INTO Pedagio (CodigoDoPedagio, Rodovia, Descricao, Cidade, Uf, Sentido, Tipo, Categoria02) VALUES "
                               "('00011', 'BR 116', 'PRACA B', 'REGISTRO', 'SP', 'IDA', 'FEDERAL', 8.5), "
                               "('00012', 'BR 101', 'PRACA A', 'JOINVILLE', 'SC', 'IDA E VOLTA', 'FEDERAL', 6), "
                               "('00013', 'BR 376', 'PRACA C', 'CURITIBA', 'PR', 'VOLTA', 'FEDERAL', 4)"));
        // One route has no origin branch and the other starts at 01; this decides how the dialog
        // sorts its plazas.
        c->exec(QStringLiteral("INSERT INTO Rota (CodigoDaRota, Rota, FilialOrigem, FilialDestino) VALUES "
                               "('00001', 'SEM ORIGEM', NULL, NULL), ('00002', 'DA MATRIZ', '01', '02')"));
        tela = new contracts::carriers::TForm_RotasDePedagio;
        tela->show();
        tela->abre();
    }
    void TearDown() override
    {
        delete tela;
        Pedagios::TearDown();
    }
    // Reads the descriptions in the order the data set shows them. It goes by row number and
    // leaves the current row alone, which the tests rely on when they check the position
    // afterwards.
    QStringList descricoes(ClientDataSet *ds)
    {
        QStringList r;
        for (int i = 0; i < ds->recordCount(); ++i)
            r << ds->valueAt(i, ds->fieldByName(QStringLiteral("Descricao"))).toString().trimmed();
        return r;
    }
    contracts::carriers::TForm_RotasDePedagio *tela = nullptr;
};

TEST_F(DialogoDaRota, semOrigemPelaDescricaoComOrigemNoEstadoDaFilial)
{
    ASSERT_EQ(tela->ClientDataSet_Rota->recordCount(), 2);
    {
        // The inner block ends this dialog before the second one opens.
        contracts::carriers::TForm_PostosPedagioRotas_ADD d(tela);
        EXPECT_EQ(d.DBEdit_Rota->text(), "SEM ORIGEM");
        EXPECT_EQ(descricoes(d.ClientDataSet_Pedagio), QStringList({"PRACA A", "PRACA B", "PRACA C"}));
        EXPECT_EQ(d.ClientDataSet_Pedagio->fieldByName("Descricao")->asString().trimmed(), "PRACA A");
        // The search is by the start of the text and ignores case and outer blanks: " br 37" finds
        // "BR 376".
        d.Localiza(QStringLiteral("Rodovia"), QStringLiteral(" br 37"));
        EXPECT_EQ(d.ClientDataSet_Pedagio->fieldByName("Descricao")->asString().trimmed(), "PRACA C");
        // the order comes from the grid's own column, after the question
        sink.answerYes();
        // Column 2 of the grid is the city: Curitiba, Joinville, Registro, again C, A, B. The yes
        // prepared above lets the sort go ahead.
        d.OrdenaPelaColuna(2);
        EXPECT_EQ(sink.messages.last().text, "Deseja ordenar pela coluna: Cidade");
        EXPECT_EQ(descricoes(d.ClientDataSet_Pedagio), QStringList({"PRACA C", "PRACA A", "PRACA B"}));
        // The dialog moves the screen's own route, so the next dialog opens on DA MATRIZ.
        d.DBNavigator_Rota->click(ui::DataNavigator::Next);
        EXPECT_EQ(d.DBEdit_Rota->text(), "DA MATRIZ");
    }
    // the demo branch 01 lies in SP: the list by state, on the first plaza of SP
    contracts::carriers::TForm_PostosPedagioRotas_ADD d(tela);
    EXPECT_EQ(descricoes(d.ClientDataSet_Pedagio), QStringList({"PRACA C", "PRACA A", "PRACA B"}));
    EXPECT_EQ(d.ClientDataSet_Pedagio->fieldByName("Descricao")->asString().trimmed(), "PRACA B");
    // Adds the plaza the list stands on, PRACA B, with two passes. The second call adds another
    // row, since a plaza may appear more than once.
    d.Adiciona(2);
    d.Adiciona(2);
    d.Localiza(QStringLiteral("Descricao"), QStringLiteral("PRACA A"));
    d.Adiciona(1);
    // The rows are already in the table although nobody pressed a save button: each addition is
    // stored at once.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from PedagioRota where CodigoDaRota='00002'")).toInt(), 3);
    ClientDataSet *pracas = tela->pracas();
    ASSERT_EQ(pracas->recordCount(), 3);
    EXPECT_EQ(pracas->fieldByName("SentidoPedagio")->asString().trimmed().isEmpty(), false);
    // two passes twice of 8,50 and one of 6,00
    EXPECT_DOUBLE_EQ(totalDaRota(QStringLiteral("00002"), 2), 40.0);

    sink.answerYes();
    pracas->first();
    // The name is read before the removal, because afterwards the current row is another one.
    const QString primeira = pracas->fieldByName("Descricao")->asString().trimmed();
    tela->RemoverPedagio();
    EXPECT_EQ(sink.messages.last().text, QStringLiteral("Deseja Remover o Pedagio \"%1\" da Rota  DA MATRIZ").arg(primeira));
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) from PedagioRota where CodigoDaRota='00002'")).toInt(), 2);
}

} // namespace
