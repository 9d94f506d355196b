// The romaneio provider on each engine: the server's eight-digit numbers under concurrent
// sessions, the bills' boarding marks set and cleared with the rows, a bill moved off another
// romaneio in the packet's own transaction, the branch guard; and GerarViagemManifesto over the
// wire.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "manifests/ConsultasDoRomaneio.h"
#include "manifests/RegrasDoRomaneio.h"
#include "manifests/server/ServidorRomaneio.h"
#include "manifests/server/ServidorViagem.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::P;
using data::ClientDataSet;

namespace {

// Pads `n` with zeros to twelve digits, so 5 gives 000000000005. The inserts, lookups and
// comparisons below go through it, which keeps the key identical in seeding and checking.
QString controleDoRomaneio(int n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// Bills 1 to 5 of branch 01 waiting at 01 for 02; bill 5 on a trip.
void semeiaConhecimentos(db::Connection &c)
{
    // The control and the bill number come from the same index: bill 3 has control 000000000003
    // and, from its last eight digits, Conhecimento 00000003.
    for (int i = 1; i <= 5; ++i) {
        c.exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                              "SerieDoConhecimento, Conhecimento, Peso, PesoCubado, ValorDaNota, FreteTotal, Volumes) "
                              "VALUES ('01', :C, '01', '01', '02', 'UNI', :N, 10.5, 12, 1000, 150, 3)"),
               {P("C", controleDoRomaneio(i)), P("N", controleDoRomaneio(i).right(8))});
        // The boarding row is inserted without Filial, Serie and Numero, so an unmarked bill reads
        // back as an empty mark. Bill 5 alone starts as EM VIAGEM, which makes it the one a
        // romaneio must refuse.
        c.exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                              "FilialDestino, Situacao) VALUES ('01', '01', :C, '01', '02', :S)"),
               {P("C", controleDoRomaneio(i)), P("S", i == 5 ? QStringLiteral("EM VIAGEM") : QStringLiteral("AGUARDANDO EMBARQUE"))});
    }
}

// Drives the provider through sessions made directly on the test's registry, with no server
// between. The helpers split one save into steps: abre() opens a dataset, novo() posts the
// romaneio, poe() adds bills, and the test itself calls applyUpdates(). The tests then read the
// tables through `conn`, past the dataset.
class RomaneioNoBanco : public manifests::test::ProvedoresNoBanco {
protected:
    void SetUp() override
    {
        ProvedoresNoBanco::SetUp();
        // A skip raised in the base SetUp ends that function but not this one, so the seeding
        // below has to be left out here.
        if (IsSkipped())
            return;
        // sessao() hands this value to the writer when it makes a session, so it must be set
        // before the first session is opened.
        agoraDoEscritor = QDateTime(QDate(2026, 12, 17), QTime(14, 35, 2));
        registry->add(manifests::server::providerDeRomaneio());
        registry->addTableRule(manifests::server::regraDoRomaneio());
        semeiaConhecimentos(*conn);
    }

    // Without `numero` the dataset opens on the empty query, ready for a new romaneio, and `serie`
    // is ignored. With it, the stored romaneio of branch 01 is searched by series and number.
    void abre(ClientDataSet &ds, db::ProviderSession &s, const QString &serie = {}, const QString &numero = {})
    {
        ds.setRemoteServer(&s);
        // Messages pile up in the fixture's `recusas` across every dataset opened here, so a test
        // that wants just the later ones has to clear the list first.
        manifests::test::anotaRecusas(ds, recusas);
        ds.setProviderName(QLatin1String(manifests::server::ProviderRomaneio));
        if (numero.isEmpty()) {
            ds.setCommandText(manifests::romaneioVazio(manifests::TipoDeRomaneio::Viagem));
        } else {
            const auto p = manifests::pesquisaDeRomaneio(manifests::TipoDeRomaneio::Viagem, manifests::ModoDeRomaneio::Numero,
                                                         QStringLiteral("01"), serie, numero, {}, {});
            ds.setCommandText(p.sql);
            for (const auto &par : p.params)
                ds.setParam(par.name, par.value);
        }
        ds.open();
    }

    // Returns the bills nested in the current romaneio record, so `ds` must be open and standing
    // on the romaneio meant.
    static ClientDataSet *linhas(ClientDataSet &ds)
    {
        ClientDataSet *n = ds.fieldByName(manifests::server::MovimentoDoRomaneio)->nestedDataSet();
        // Opening just when inactive leaves a dataset already in use as it is, so several poe()
        // calls add to the same rows.
        if (!n->active())
            n->open();
        return n;
    }

    // A new romaneio as the screen posts it: the clock's digits as its number.
    static void novo(ClientDataSet &ds, const char *serie = "ROM", const char *provisorio = "143502")
    {
        // The record is posted in the dataset and nothing reaches the database until
        // applyUpdates().
        ds.append();
        ds.fieldByName("Filial")->setValue("01");
        ds.fieldByName("Serie")->setValue(QLatin1String(serie));
        // The default 143502 is the 14:35:02 of the fixture's clock. It is a placeholder key:
        // after the apply the tests expect an eight-digit number such as 00000001 in its place.
        ds.fieldByName("Romaneio")->setValue(QLatin1String(provisorio));
        ds.fieldByName("FilialDestino")->setValue("02");
        ds.fieldByName("Placa")->setValue("RMN-4321");
        ds.fieldByName("SituacaoDoRomaneio")->setValue("ABERTO");
        ds.post();
    }

    // Needs the romaneio record to exist already, since the row copies its key from there.
    static void poe(ClientDataSet &ds, int controle)
    {
        ClientDataSet *l = linhas(ds);
        l->append();
        // The copied number is still the provisional one when the romaneio is new. The stored rows
        // must end up with the final number, which the boarding marks and guardados() reveal.
        for (const char *k : {"Filial", "Serie", "Romaneio"})
            l->fieldByName(k)->setValue(ds.fieldByName(k)->asString());
        l->fieldByName("FilialLancamento")->setValue("01");
        l->fieldByName("Controle")->setValue(controleDoRomaneio(controle));
        l->post();
    }

    // On success the cursor stays on the matching row, so the caller can remove it straight away.
    // On failure it is left at the end.
    static bool vaiParaOControle(ClientDataSet *l, int controle)
    {
        for (l->first(); !l->eof(); l->next())
            if (l->fieldByName("Controle")->asString().trimmed() == controleDoRomaneio(controle))
                return true;
        return false;
    }

    // Filial, Serie, Numero of a bill's boarding row.
    QString marca(int controle)
    {
        // A missing boarding row and a row with null columns both give an empty string, because
        // value() falls back to defaults and null converts to empty text.
        const data::DataPacket pk = conn->query(QStringLiteral("SELECT Filial, Serie, Numero FROM ConhecimentoAEmbarcar "
                                                               "WHERE FilialLancamento='01' AND Controle=:C"),
                                                {P("C", controleDoRomaneio(controle))});
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << pk.rows.value(0).value(i).toString().trimmed();
        // Three empty parts join into two blanks, which the trim reduces to "". A marked bill
        // gives, for example, "01 ROM 00000001".
        return out.join(u' ').trimmed();
    }
    // The controls each stored romaneio holds, "Romaneio:control,control".
    QStringList guardados()
    {
        // The last digit of the control is enough to tell bills 1 to 5 apart: bill 1 on romaneio
        // 00000002 is listed as "00000002:1". A romaneio with no rows does not appear.
        QStringList out;
        for (const auto &r : conn->query(QStringLiteral("SELECT Romaneio, Controle FROM RomaneioMovimento ORDER BY Romaneio, "
                                                        "Controle")).rows)
            out << r.value(0).toString().trimmed() + u':' + r.value(1).toString().trimmed().right(1);
        return out;
    }
};

TEST_F(RomaneioNoBanco, concurrentSessionsGetEightDigitNumbersOfTheirBranchAndSeries)
{
    // Twelve sessions are divided by k % 3: k = 0, 3, 6 and 9 use ROMCARGA, and the other eight
    // use ROM.
    constexpr int sessoes = 12;
    std::atomic<int> erros{0};
    auto trabalho = [&](int k) {
        // Each thread takes its own connection, session and dataset, so the sessions meet in the
        // database and not in shared client state.
        auto c = db->acquire();
        auto s = sessao(*c);
        ClientDataSet ds;
        abre(ds, *s);
        // every workstation made its romaneio in the same second
        novo(ds, k % 3 == 0 ? "ROMCARGA" : "ROM");
        // applyUpdates() returns the number of refused rows. The counter is atomic because the
        // threads add to it at the same time.
        erros += ds.applyUpdates(0);
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < sessoes; ++k)
        threads.emplace_back(trabalho, k);
    // Joining comes before the assertion, since a failed ASSERT returns from the test and
    // destroying a thread that is still joinable terminates the process.
    for (auto &t : threads)
        t.join();
    ASSERT_EQ(erros.load(), 0);
    // Sets make a repeated number visible: two sessions given the same one would leave fewer
    // entries than sessions.
    QSet<QString> rom, carga;
    for (const auto &r : conn->query(QStringLiteral("SELECT Serie, Romaneio, Data, SituacaoDoRomaneio FROM Romaneio")).rows) {
        (r.value(0).toString().trimmed() == QLatin1String("ROM") ? rom : carga).insert(r.value(1).toString());
        EXPECT_EQ(r.value(2).toDateTime(), QDateTime(QDate(2026, 12, 17), QTime(14, 35, 2)));   // the server's clock
        EXPECT_EQ(r.value(3).toString().trimmed(), "ABERTO");
    }
    // Eight distinct ROM numbers and four distinct ROMCARGA numbers match the split of the twelve
    // sessions.
    EXPECT_EQ(rom.size(), 8);
    EXPECT_EQ(carga.size(), 4);
    // each series counts on its own, from one
    EXPECT_TRUE(rom.contains(QStringLiteral("00000008")));
    // With four numbers in the set, 00000004 present and 00000005 absent show that the eight ROM
    // romaneios did not advance this series.
    EXPECT_TRUE(carga.contains(QStringLiteral("00000004")));
    EXPECT_FALSE(carga.contains(QStringLiteral("00000005")));
}

TEST_F(RomaneioNoBanco, theBoardingMarkFollowsTheRows)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novo(ds);
    poe(ds, 1);
    poe(ds, 2);
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // the new number reached the rows and the marks
    EXPECT_EQ(ds.fieldByName("Romaneio")->asString(), "00000001");
    // The mark holds the branch, series and final number, not the provisional 143502 that poe()
    // copied into the row.
    EXPECT_EQ(marca(1), "01 ROM 00000001");
    EXPECT_EQ(marca(2), "01 ROM 00000001");
    EXPECT_EQ(marca(3), "");

    ds.close();
    // Reopening by number loads the stored romaneio, so the removal below is tested against saved
    // rows and not against pending inserts.
    abre(ds, *s, QStringLiteral("ROM"), QStringLiteral("00000001"));
    ClientDataSet *l = linhas(ds);
    ASSERT_EQ(l->recordCount(), 2);
    // This check also places the cursor: the remove() that follows deletes whatever row it stands
    // on.
    ASSERT_TRUE(vaiParaOControle(l, 1));
    l->remove();
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(marca(1), "");
    EXPECT_EQ(marca(2), "01 ROM 00000001");

    // a romaneio deleted takes its rows and their marks with it
    ds.remove();
    // Bill 2 was still on the romaneio and the test does not remove its row, so clearing it falls
    // to the server side.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(marca(2), "");
    EXPECT_TRUE(guardados().isEmpty());
}

TEST_F(RomaneioNoBanco, aBillMovesOffTheOtherRomaneioInTheSameTransaction)
{
    auto s = sessao(*conn);
    // Three datasets share one session: `a` stores bill 1, `b` tries to take it together with a
    // refused bill, and `c` takes it alone.
    ClientDataSet a;
    abre(a, *s);
    novo(a);
    poe(a, 1);
    ASSERT_EQ(a.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    // a packet that also holds a bill on a trip is refused whole: bill 1 stays where it was
    ClientDataSet b;
    abre(b, *s);
    novo(b);
    poe(b, 1);
    poe(b, 5);
    // Bill 1 could have moved and bill 5 could not. The checks of both rows and marks that follow
    // show that the acceptable half was not kept either.
    EXPECT_GT(b.applyUpdates(0), 0);
    EXPECT_EQ(guardados(), QStringList({"00000001:1"}));
    EXPECT_EQ(marca(1), "01 ROM 00000001");

    // the edit cancelled on the workstation leaves both as they were
    b.cancelUpdates();
    EXPECT_EQ(guardados(), QStringList({"00000001:1"}));

    // Emptied so that a failure message below shows the refusals of `c` and not those left by `b`.
    recusas.clear();
    ClientDataSet c;
    abre(c, *s);
    novo(c);
    poe(c, 1);
    ASSERT_EQ(c.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // the failed packet gave its number back
    EXPECT_EQ(guardados(), QStringList({"00000002:1"}));
    EXPECT_EQ(marca(1), "01 ROM 00000002");
}

TEST_F(RomaneioNoBanco, billsOnATripAndOtherBranchesAreRefused)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novo(ds);
    // Bill 5 was seeded as EM VIAGEM without a manifest number.
    poe(ds, 5);
    EXPECT_GT(ds.applyUpdates(0), 0);
    // Stops the test before first() is called on an empty list.
    ASSERT_FALSE(recusas.isEmpty());
    // The comparison ends at "Nr:", so it does not depend on what the message says of a bill
    // seeded without a number.
    EXPECT_TRUE(recusas.first().startsWith(QString::fromUtf8("Esta nota já está no Manifesto de Viagem Nr:")))
        << recusas.first().toStdString();
    // Discards what is left of the refused romaneio, so the next apply carries just the one
    // holding bill 2.
    ds.cancelUpdates();
    novo(ds);
    poe(ds, 2);
    ASSERT_EQ(ds.applyUpdates(0), 0);

    // branch 02 reads branch 01's romaneio but cannot change or delete it
    auto outra = sessao(*conn, "02");
    ClientDataSet de02;
    abre(de02, *outra, QStringLiteral("ROM"), QStringLiteral("00000001"));
    ASSERT_EQ(de02.recordCount(), 1);
    de02.remove();
    // The branch guard surfaces as an exception, while a refused bill above comes back as an error
    // count with a message in `recusas`.
    EXPECT_THROW(de02.applyUpdates(0), data::RemoteError);
    EXPECT_EQ(guardados(), QStringList({"00000001:2"}));


    // nor does any provider but the romaneio's write its rows
    ClientDataSet g;
    // Uses the session of branch 01, which owns the romaneio, so the branch guard cannot be what
    // refuses this deletion.
    manifests::test::abrePeloGenerico(g, s.get(), QStringLiteral("Select * from RomaneioMovimento"), recusas);
    ASSERT_EQ(g.recordCount(), 1);
    g.remove();
    // One row was deleted and one error returns. The row and its mark are then read from the
    // tables to show that both remain.
    EXPECT_EQ(g.applyUpdates(0), 1);
    EXPECT_EQ(guardados(), QStringList({"00000001:2"}));
    EXPECT_EQ(marca(2), "01 ROM 00000001");
}

TEST_F(RomaneioNoBanco, everyRomaneioStatementRuns)
{
    namespace q = manifests::consulta;
    // The list is kept by hand, so a new statement is covered once it is added here, along with
    // any parameter name it introduces below.
    const char *const consultas[] = {
        q::MovimentoDoRomaneio, q::SerieDoRomaneioDeViagem, q::DestinosDeCarga, q::DestinosDeViagem, q::MotoristaDoVeiculo,
        q::NomeDoMotorista, q::EmbarquePorConhecimento, q::EmbarquePorControle, q::EmbarquePorCodigoDeBarras,
        q::EmbarqueDeCargaPorConhecimento, q::EmbarqueDeCargaPorControle, q::EmbarqueDeCargaPorChave, q::NotaDoRomaneio,
        q::DetalheDoConhecimento, q::ExibicaoDoConhecimento, q::MarcaDoRomaneio, q::TiraDoOutroRomaneio, q::MarcaNoRomaneio,
        q::LimpaMarcaDoRomaneio, q::RomaneioGravado, q::ConhecimentosDoRomaneio};
    // A common pool of parameters. The values need not find rows, because the test checks that a
    // statement is accepted and not what it returns.
    const data::Params valores{P("P0", "01"), P("P1", "UNI"), P("P2", "00000001"), P("P3", "01"), P("P4", "1"),
                               P("Filial", "01"), P("Serie", "ROM"), P("Romaneio", "00000001"), P("Numero", "00000001"),
                               P("Placa", "ABC-1234"), P("CnpjCpf", "1"), P("FilialLancamento", "01"), P("Controle", "1")};
    for (const char *sql : consultas) {
        QString texto = QString::fromUtf8(sql);
        // This compares addresses and not text, which works because the array was filled with that
        // same constant. The extra filter is appended so both pieces run as one statement.
        if (sql == q::NotaDoRomaneio)
            texto += QString::fromUtf8(q::NotaDoRomaneioDoCnpj);
        data::Params usados;
        // Passes just the names the text uses. The word boundary keeps :Filial from matching
        // inside :FilialLancamento and :P1 from matching inside a longer name.
        for (const data::Param &p : valores)
            if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                usados.append(p);
        // The rollback undoes statements that write, and it also lets the loop go on after a
        // failure, since PostgreSQL rejects further commands in a transaction that has had an
        // error.
        conn->begin();
        EXPECT_NO_THROW(conn->query(texto, usados)) << sql;
        conn->rollback();
    }
    // and every search of both screens
    for (auto tipo : {manifests::TipoDeRomaneio::Viagem, manifests::TipoDeRomaneio::Carga}) {
        EXPECT_NO_THROW(conn->query(manifests::romaneioVazio(tipo)));
        for (auto modo : {manifests::ModoDeRomaneio::Numero, manifests::ModoDeRomaneio::Periodo, manifests::ModoDeRomaneio::Abertos}) {
            // The same arguments serve the three modes, number and period together, so each search
            // must take what it needs from them. Two types by three modes give six searches,
            // besides the two empty queries.
            const auto p = manifests::pesquisaDeRomaneio(tipo, modo, QStringLiteral("01"), QStringLiteral("ROM"),
                                                         QStringLiteral("00000001"), QDate(2026, 12, 1), QDate(2026, 12, 31));
            EXPECT_NO_THROW(conn->query(p.sql, p.params)) << p.sql.toStdString();
        }
    }
}

// GerarViagemManifesto on the in-process server, over the wire.
class ViagemDoRomaneioPeloServidor : public manifests::test::ServidorDoTeste {
protected:
    ViagemDoRomaneioPeloServidor() : ServidorDoTeste("cvromaneio_") {}
    void SetUp() override
    {
        abreServidor(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        // abreServidor() can skip the test, in which case `c` was not set and must not be used.
        if (IsSkipped())
            return;
        // Clears the bills already in the database so that controls 1 to 5 can be inserted without
        // meeting an existing key.
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        semeiaConhecimentos(*c);
        // The trip is expected to carry a driver and an owner that the romaneio does not hold; the
        // vehicle with its plate, RMN-4321, supplies them.
        c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('321.654.987-00', 'JOSE')"));
        c->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Motorista, Proprietario) VALUES ('RMN-4321', '321.654.987-00', "
                               "'98.765.432/0001-00')"));
    }
    void TearDown() override
    {
        fechaServidor();
    }

    // Romaneio 00000003 of ROMCARGA holding bills 1 to 3, saved through the provider.
    void romaneioGravado(ClientDataSet &ds)
    {
        // The same dataset code as in the other fixture, but its provider is reached through the
        // broker's connection.
        remote::ConnectionBroker &b = f->broker(remote::identity::Operacional);
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(manifests::server::ProviderRomaneio));
        ds.setCommandText(manifests::romaneioVazio(manifests::TipoDeRomaneio::Carga));
        ds.open();
        ds.append();
        ds.fieldByName("Filial")->setValue("01");
        ds.fieldByName("Serie")->setValue("ROMCARGA");
        // The provisional number repeats the server clock set in SetUp, 10:30:00.
        ds.fieldByName("Romaneio")->setValue("103000");
        ds.fieldByName("FilialDestino")->setValue("02");
        ds.fieldByName("Placa")->setValue("RMN-4321");
        // SituacaoDoRomaneio is left unset here, and the trip test later reads it back as ABERTO.
        ds.post();
        ClientDataSet *l = ds.fieldByName(manifests::server::MovimentoDoRomaneio)->nestedDataSet();
        l->open();
        for (int i = 1; i <= 3; ++i) {
            l->append();
            for (const char *k : {"Filial", "Serie", "Romaneio"})
                l->fieldByName(k)->setValue(ds.fieldByName(k)->asString());
            l->fieldByName("FilialLancamento")->setValue("01");
            l->fieldByName("Controle")->setValue(controleDoRomaneio(i));
            l->post();
        }
        // A failed ASSERT leaves this helper but not the test that called it, and it requires the
        // function to return void.
        ASSERT_EQ(ds.applyUpdates(0), 0);
    }
    // Sends the romaneio and its rows as the dataset holds them after saving, so `ds` must still
    // be open on it. The trip's number is the result, and a refusal arrives as a RemoteError.
    QVariant gera(ClientDataSet &ds)
    {
        ClientDataSet *l = ds.fieldByName(manifests::server::MovimentoDoRomaneio)->nestedDataSet();
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("GerarViagemManifesto"),
                  {QVariant::fromValue(ds.data()), QVariant::fromValue(l->data()), QString()});
    }
    QString texto(const QString &sql) { return c->scalar(sql).toString().trimmed(); }
};

TEST_F(ViagemDoRomaneioPeloServidor, aTripWithOneManifestTakesEveryBillOnce)
{
    ClientDataSet ds;
    romaneioGravado(ds);
    const QString numero = ds.fieldByName("Romaneio")->asString().trimmed();
    // Eight characters show that the six-digit provisional 103000 was replaced in the dataset,
    // which is what gera() then sends.
    ASSERT_EQ(numero.size(), 8);
    const QString viagem = gera(ds).toString();
    ASSERT_EQ(viagem.size(), 8);

    const data::DataPacket v = c->query(QStringLiteral("SELECT Situacao, Placa, Motorista, Proprietario, Emissao FROM Viagem "
                                                       "WHERE Filial='01' AND NumeroDaViagem=:V"),
                                        {P("V", viagem)});
    // Driver and owner below must equal those registered for the vehicle, and the emission date
    // must be that of the server clock.
    ASSERT_EQ(v.rows.size(), 1);
    EXPECT_EQ(v.rows[0].value(0).toString().trimmed(), "AGUARDANDO LIBERACAO");
    EXPECT_EQ(v.rows[0].value(1).toString().trimmed(), "RMN-4321");
    EXPECT_EQ(v.rows[0].value(2).toString().trimmed(), "321.654.987-00");
    EXPECT_EQ(v.rows[0].value(3).toString().trimmed(), "98.765.432/0001-00");
    EXPECT_EQ(v.rows[0].value(4).toDateTime().date(), QDate(2026, 12, 17));

    const data::DataPacket m =
        c->query(QStringLiteral("SELECT Serie, Manifesto, FilialDestino, Situacao FROM ViagemManifesto WHERE NumeroDaViagem=:V"),
                 {P("V", viagem)});
    // The three bills share destination 02 and must land on a single manifest.
    ASSERT_EQ(m.rows.size(), 1);
    EXPECT_EQ(m.rows[0].value(0).toString().trimmed(), "VIA");
    EXPECT_EQ(m.rows[0].value(2).toString().trimmed(), "02");
    // waits for its print, so the printing screens can mark it
    EXPECT_EQ(m.rows[0].value(3).toString().trimmed(), "AGUARDANDO IMPRESSAO");
    const QString manifesto = m.rows[0].value(1).toString().trimmed();
    // Weight 10.5 and 3 volumes are the seeded values. The cubed weight was seeded as 12, so a
    // manifest row filled from that column would not be counted.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE NumeroDaViagem=:V AND "
                                       "Manifesto=:M AND Usuario='MASTER' AND Peso=10.5 AND Volumes=3"),
                        {P("V", viagem), P("M", manifesto)})
                  .toInt(),
              3);
    // Bill 5 is also EM VIAGEM but has no manifest number, so the filter leaves just the three
    // bills of this trip.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Situacao='EM VIAGEM' AND Filial='01' "
                                       "AND Serie='VIA' AND Numero=:M"),
                        {P("M", manifesto)})
                  .toInt(),
              3);
    // the romaneio keeps its rows and stays open
    EXPECT_EQ(texto(QStringLiteral("SELECT SituacaoDoRomaneio FROM Romaneio")), "ABERTO");

    // a second call finds the bills on the trip: refused, nothing more written
    try {
        gera(ds);
        ADD_FAILURE() << "a second trip was generated";
    } catch (const data::RemoteError &e) {
        // The refusal must name the manifest that already holds the bills, so the user can find
        // it.
        EXPECT_TRUE(e.message().contains(manifesto)) << e.message().toStdString();
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Viagem")).toInt(), 1);
}

TEST_F(ViagemDoRomaneioPeloServidor, aRefusedBillLeavesNoTripBehind)
{
    ClientDataSet ds;
    romaneioGravado(ds);
    // another session delivered bill 3 meanwhile
    c->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='EM ENTREGA' WHERE Controle=:C"), {P("C", controleDoRomaneio(3))});
    // Bills 1 and 2 are still free, so this checks that one refused bill stops the whole trip.
    EXPECT_THROW(gera(ds), data::RemoteError);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Viagem")).toInt(), 0);
    // The one remaining is bill 5, seeded that way. Had bills 1 and 2 been left marked, the count
    // would be 3.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Situacao='EM VIAGEM'")).toInt(), 1);
}

} // namespace
