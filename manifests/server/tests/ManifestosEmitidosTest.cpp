// The issued-manifest listing prepared by the server on each engine: the period (a trip stamped
// late on the last day included, the next day's left out), the branch and series filters with
// "%" and the empty series, a trip's rows adjacent whatever the order they were stored in, and
// each manifest's nested bills.
#include "manifests/server/ManifestosEmitidos.h"
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace cv;

namespace {

// Checks a listing that works in two steps: a remote call prepares it with period, branches and
// series, then a data set on the same broker opens the provider and walks the rows, each with its
// bills nested inside. The call has to come before open(), because the data set is given no
// parameters of its own. Rows are flattened into strings, so a whole listing is compared at once,
// order included. A small hand-made base serves the filters and day limits, a generated one the
// query plans and a larger comparison, and a third server the access right.
data::Param emitidoP(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Branch and number together name a trip: 01/00000001 and 02/00000001 are two different trips in
// the seed.
struct ViagemEmitida {
    const char *filial, *numero;
    QDateTime emissao;
};
// The manifest numbers differ in their last digit within a branch, so that digit is enough to name
// one in the expected strings.
struct ManifestoEmitido {
    const char *filial, *numero, *serie, *manifesto, *destino;
};

class ManifestosEmitidosPeloServidor : public manifests::test::ServidorDoTeste {
protected:
    ManifestosEmitidosPeloServidor() : ServidorDoTeste("cvemitidos_") {}
    void SetUp() override
    {
        abreServidor();
        // Without this return the inserts would run although abreServidor() had already given the
        // test up.
        if (IsSkipped())
            return;
        // First day of the default period of lista(), which ends nine days later. Trip 2 on 10
        // December at 23:59:30 is therefore in, trip 3 at midnight of the 11th is out, and trip 0,
        // one second before 1 December, is out as well.
        const QDate d(2026, 12, 1);
        for (const ViagemEmitida &v : std::initializer_list<ViagemEmitida>{
                 {"01", "00000002", QDateTime(d.addDays(9), QTime(23, 59, 30))},   // late on the last day
                 {"01", "00000001", QDateTime(d, QTime(0, 0))},
                 {"02", "00000001", QDateTime(d.addDays(4), QTime(10, 0))},
                 {"01", "00000003", QDateTime(d.addDays(10), QTime(0, 0))},        // the day after
                 {"01", "00000000", QDateTime(d.addDays(-1), QTime(23, 59, 59))},  // the day before
             })
            c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Emissao) VALUES (:F, :N, 'EMT-0001', :E)"),
                    {emitidoP("F", QLatin1String(v.filial)), emitidoP("N", QLatin1String(v.numero)),
                     data::Param{QStringLiteral("E"), v.emissao, data::FieldType::DateTime}});
        // stored out of order: the listing still brings a trip's manifests together
        for (const ManifestoEmitido &m : std::initializer_list<ManifestoEmitido>{
                 {"01", "00000001", "VIA", "00000002", "03"},
                 {"01", "00000002", "VIA", "00000004", "02"},
                 {"02", "00000001", "VIA", "00000001", "01"},
                 {"01", "00000001", "MDFe", "00000003", "02"},
                 {"01", "00000001", "VIA", "00000001", "02"},
                 {"01", "00000003", "VIA", "00000005", "02"},
                 {"01", "00000000", "VIA", "00000006", "02"},
             })
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) "
                                   "VALUES (:F, :N, :S, :M, :D)"),
                    {emitidoP("F", QLatin1String(m.filial)), emitidoP("N", QLatin1String(m.numero)),
                     emitidoP("S", QLatin1String(m.serie)), emitidoP("M", QLatin1String(m.manifesto)),
                     emitidoP("D", QLatin1String(m.destino))});
        // Control 9 is stored before control 3, yet the expected string has 3 first, so the nested
        // rows must come in order of control. Manifest 00000001 of branch 02 shares the number but
        // gets no bills, which shows that the branch is part of the link.
        for (const char *controle : {"000000000009", "000000000003"})
            c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, "
                                   "FilialLancamento, Controle) VALUES ('01', '00000001', 'VIA', '00000001', '01', :C)"),
                    {emitidoP("C", QLatin1String(controle))});
    }
    void TearDown() override
    {
        fechaServidor();
    }

    // Each row as "branch/trip/series/manifest>destination", bills listed after a colon.
    QStringList lista(const QString &origem, const QString &serie, const QString &destino,
                      QDate inicio = QDate(2026, 12, 1), QDate fim = QDate(2026, 12, 10))
    {
        remote::ConnectionBroker &b = f->broker(remote::identity::Operacional);
        // The server takes the period between the origin and the series, while lista() has it last
        // with defaults. Keep the two orders apart when adding a filter.
        b.appServer().call(QLatin1String(manifests::server::MetodoManifestosEmitidos),
                           {origem, inicio, fim, serie, destino});
        data::ClientDataSet ds;
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(manifests::server::ProviderManifestosEmitidos));
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            const auto t = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString().trimmed(); };
            // Trip and manifest are cut to their last digit to keep the expected strings short;
            // trip 00000001 shows as 1.
            QString linha = t("Filial") + u'/' + t("NumeroDaViagem").right(1) + u'/' + t("Serie") + u'/' +
                            t("Manifesto").right(1) + u'>' + t("FilialDestino");
            // The nested data set belongs to the row the outer one stands on, so it is asked for
            // again on each pass.
            data::ClientDataSet *cnh = ds.fieldByName(QStringLiteral("SQLDataSet_ViaRelCnh"))->nestedDataSet();
            QStringList bills;
            for (cnh->first(); !cnh->eof(); cnh->next())
                bills << cnh->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed() + u'-' +
                             cnh->fieldByName(QStringLiteral("Controle"))->asString().trimmed().right(1);
            // A manifest without bills gets no colon, which makes a missing nested set visible in
            // the comparison.
            if (!bills.isEmpty())
                linha += u':' + bills.join(u',');
            out << linha;
        }
        return out;
    }
};

TEST_F(ManifestosEmitidosPeloServidor, FiltersByPeriodBranchesAndSeriesWithATripsRowsTogether)
{
    struct Caso {
        const char *origem, *serie, *destino;
        QStringList esperado;
    };
    // The only manifest with bills. It is shared by the three cases whose filters let it through.
    const QString primeiro = QStringLiteral("01/1/VIA/1>02:01-3,01-9");
    // In trip 01/1 the MDFe manifest 3 comes after VIA manifests 1 and 2, so rows inside a trip
    // follow the manifest number and not the series. Branch 03 occurs only as a destination, so
    // asking for it as origin gives an empty list.
    for (const Caso &k : std::initializer_list<Caso>{
             {"%", "", "%", {primeiro, "01/1/VIA/2>03", "01/1/MDFe/3>02", "01/2/VIA/4>02", "02/1/VIA/1>01"}},
             {"01", "VIA", "%", {primeiro, "01/1/VIA/2>03", "01/2/VIA/4>02"}},
             {"%", "", "02", {primeiro, "01/1/MDFe/3>02", "01/2/VIA/4>02"}},
             {"02", "", "%", {"02/1/VIA/1>01"}},
             {"%", "MDFe", "%", {"01/1/MDFe/3>02"}},
             {"03", "", "%", {}},
             {"%", "VIA", "01", {"02/1/VIA/1>01"}},
         }) {
        // Names the three filters in a failure message, since the cases all run through the same
        // EXPECT.
        SCOPED_TRACE(QStringLiteral("%1|%2|%3").arg(QLatin1String(k.origem), QLatin1String(k.serie), QLatin1String(k.destino))
                         .toStdString());
        EXPECT_EQ(lista(QLatin1String(k.origem), QLatin1String(k.serie), QLatin1String(k.destino)), k.esperado);
    }
}

TEST_F(ManifestosEmitidosPeloServidor, APeriodOfOneDayHoldsTheWholeDay)
{
    // With start and end on the same day, the trip at 23:59:30 is found only if the end reaches up
    // to the next midnight.
    EXPECT_EQ(lista(QStringLiteral("%"), QString(), QStringLiteral("%"), QDate(2026, 12, 10), QDate(2026, 12, 10)),
              QStringList{QStringLiteral("01/2/VIA/4>02")});
    // The last second of 30 November still counts as that day, while trip 1, stamped at midnight
    // right after it, must not come along.
    EXPECT_EQ(lista(QStringLiteral("%"), QString(), QStringLiteral("%"), QDate(2026, 11, 30), QDate(2026, 11, 30)),
              QStringList{QStringLiteral("01/0/VIA/6>02")});
}

TEST_F(ManifestosEmitidosPeloServidor, ATextCannotReachTheStatement)
{
    // a quote in a branch or series is a value like any other: nothing matches, nothing breaks
    EXPECT_TRUE(lista(QStringLiteral("01' or '1'='1"), QString(), QStringLiteral("%")).isEmpty());
    // Read as SQL, this text would end the literal and widen the condition. An empty listing shows
    // that it was compared as a plain series that no manifest has.
    EXPECT_TRUE(lista(QStringLiteral("%"), QStringLiteral("VIA' or 1=1 --"), QStringLiteral("%")).isEmpty());
}

// Three thousand trips of two months, two manifests each with one bill, and no statistics: the
// listing's statements choose their indexes by their own shape on SQLite (the period's trips by
// their day of issue, a trip's manifests by the trip's key, a manifest's bills by the
// manifest's), and both engines list the same rows.
class ManifestosEmitidosEmVolume : public manifests::test::ServidorDoTeste {
protected:
    // With 60 days of issue this gives 50 trips a day. The 300 rows expected further down depend
    // on it.
    static constexpr int Viagens = 3000;
    ManifestosEmitidosEmVolume() : ServidorDoTeste("cvemitidosv_") {}
    void SetUp() override
    {
        abreServidor();
        if (IsSkipped())
            return;
        // The window is compared row by row, so no trip other than the generated ones may remain
        // in it.
        manifests::test::semViagensDaDemo(*c);
        // One transaction holds all 15,000 inserts: 3,000 trips, 6,000 manifests and 6,000 bills.
        // Left alone, SQLite would commit each statement separately, which is far slower.
        db::Transaction tx(*c);
        for (int v = 0; v < Viagens; ++v) {
            // Branches go round 01, 02, 03 while the trip number keeps rising, so no number
            // repeats even between branches.
            const QString filial = QStringLiteral("%1").arg(1 + v % 3, 2, 10, QLatin1Char('0'));
            const QString numero = QStringLiteral("%1").arg(v + 1, 8, 10, QLatin1Char('0'));
            // Days go round every 60 trips and the hours run from 8 to 17. For v = 61 this is
            // branch 02, trip 00000062, 2 October 2026 at 09:00.
            c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Emissao) VALUES (:F, :N, 'EMT-0001', :E)"),
                    {emitidoP("F", filial), emitidoP("N", numero),
                     data::Param{QStringLiteral("E"), QDateTime(Inicio.addDays(v % 60), QTime(8 + v % 10, 0)), data::FieldType::DateTime}});
            for (int m = 0; m < 2; ++m) {
                // Numbers run on across trips: v = 61 gets manifests 00000123 and 00000124.
                const QString manifesto = QStringLiteral("%1").arg(v * 2 + m + 1, 8, 10, QLatin1Char('0'));
                // The two manifests of a trip go to the two branches that are not its own. For v =
                // 61, from branch 02, they go to 03 and 01.
                c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) "
                                       "VALUES (:F, :N, 'VIA', :M, :D)"),
                        {emitidoP("F", filial), emitidoP("N", numero), emitidoP("M", manifesto),
                         emitidoP("D", QStringLiteral("%1").arg(1 + (v + m + 1) % 3, 2, 10, QLatin1Char('0')))});
                // The single :F fills both Filial and FilialLancamento. The control is the
                // manifest's number padded to twelve digits, so each manifest has exactly one bill
                // that can be worked out again.
                c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, "
                                       "FilialLancamento, Controle) VALUES (:F, :N, 'VIA', :M, :F, :C)"),
                        {emitidoP("F", filial), emitidoP("N", numero), emitidoP("M", manifesto),
                         emitidoP("C", QStringLiteral("%1").arg(v * 2 + m + 1, 12, 10, QLatin1Char('0')))});
            }
        }
        // Other connections, such as those opened by plano(), can see the rows only after this
        // commit.
        tx.commit();
    }
    void TearDown() override { fechaServidor(); }

    // What SQLite plans for `sql` on a connection that has never seen statistics.
    QStringList plano(const QString &sql, const data::Params &params)
    {
        // Asks whether the statistics table exists before emptying it, because a DELETE on a
        // missing table is an error in SQLite.
        auto novo = f->database().database().connect();
        if (novo->scalar(QStringLiteral("select count(*) from sqlite_master where name = 'sqlite_stat1'")).toInt() > 0)
            novo->exec(QStringLiteral("DELETE FROM sqlite_stat1"));
        // SQLite loads its statistics along with the schema, so the connection that deleted them
        // may still plan by the old ones. A new connection starts without them.
        novo = f->database().database().connect();
        QStringList passos;
        // EXPLAIN QUERY PLAN returns four columns, and the last one holds the readable text of the
        // step.
        for (const auto &r : novo->query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params).rows)
            passos << r.value(3).toString();
        return passos;
    }

    // First day of issue of the generated trips. Days 10 to 12 after it, used by both tests, are
    // 11 to 13 October.
    const QDate Inicio{2026, 10, 1};
};

TEST_F(ManifestosEmitidosEmVolume, TheListingsStatementsTakeTheirKeysIndexesWithoutStatistics)
{
    // The plan texts compared below are SQLite's own wording and mean nothing on the other engine.
    if (c->backend() != db::Backend::SQLite)
        GTEST_SKIP() << "PostgreSQL keeps statistics of its own";
    manifests::server::FiltroDosEmitidos filtro{QStringLiteral("%"), QString(), QStringLiteral("%"), Inicio.addDays(10), Inicio.addDays(12)};
    // The plan is taken from the statement and parameters that the server's header supplies, not
    // from a copy, so a change to that SQL is tested here as well.
    const QStringList mestre = plano(manifests::server::sqlDosEmitidos(), manifests::server::parametrosDosEmitidos(filtro));
    const QString texto = mestre.join(QStringLiteral(" | "));
    // the period's trips first, by their day of issue, then each trip's manifests by its key:
    // nothing read whole, however long the history
    EXPECT_FALSE(texto.contains(QStringLiteral("SCAN "))) << texto.toStdString();
    // Both limits must sit on the index; with one alone the search would run on to one end of the
    // history. SQLite prints > and < here for >= and <= too.
    EXPECT_TRUE(texto.contains(QStringLiteral("SEARCH V USING INDEX IX_Viagem_EmissaoDaViagem (Emissao>? AND Emissao<?)")))
        << texto.toStdString();
    // The name is the one SQLite gives to the index it builds for a key constraint of the table.
    // Another order of constraints or another alias in the statement would change this text.
    EXPECT_TRUE(texto.contains(QStringLiteral("SEARCH M USING INDEX sqlite_autoindex_ViagemManifesto_1 (Filial=? AND NumeroDaViagem=?)")))
        << texto.toStdString();
    const QStringList detalhe = plano(manifests::server::sqlDosConhecimentosEmitidos(),
                                      {emitidoP("Filial", QStringLiteral("01")), emitidoP("NumeroDaViagem", QStringLiteral("00000001")),
                                       emitidoP("Serie", QStringLiteral("VIA")), emitidoP("Manifesto", QStringLiteral("00000001"))});
    const QString textoDoDetalhe = detalhe.join(QStringLiteral(" | "));
    // Here the index may have any name; what counts is that all four columns of the manifest's key
    // are matched by equality.
    EXPECT_TRUE(textoDoDetalhe.contains(QStringLiteral("(Filial=? AND NumeroDaViagem=? AND Serie=? AND Manifesto=?)")))
        << textoDoDetalhe.toStdString();
}

TEST_F(ManifestosEmitidosEmVolume, AThreeDayWindowListsTheSameManifestsOnEitherEngine)
{
    // Built from the same formulas as SetUp, which have to be changed in both places. The numbers
    // are zero-padded to a fixed width, so sorting the strings gives the same order as sorting by
    // branch, trip and manifest.
    QStringList esperado;
    for (int v = 0; v < Viagens; ++v) {
        // The remainder is the trip's day. Days 10, 11 and 12 are kept: 3 days of 50 trips with 2
        // manifests each make 300 rows.
        if (v % 60 < 10 || v % 60 > 12)
            continue;
        const QString filial = QStringLiteral("%1").arg(1 + v % 3, 2, 10, QLatin1Char('0'));
        for (int m = 0; m < 2; ++m)
            esperado << QStringLiteral("%1/%2/%3>%4:%5")
                            .arg(filial, QStringLiteral("%1").arg(v + 1, 8, 10, QLatin1Char('0')),
                                 QStringLiteral("%1").arg(v * 2 + m + 1, 8, 10, QLatin1Char('0')),
                                 QStringLiteral("%1").arg(1 + (v + m + 1) % 3, 2, 10, QLatin1Char('0')),
                                 QStringLiteral("%1").arg(v * 2 + m + 1, 12, 10, QLatin1Char('0')));
    }
    // the listing's order: branch, trip, manifest
    std::sort(esperado.begin(), esperado.end());
    remote::ConnectionBroker &b = f->broker(remote::identity::Operacional);
    b.appServer().call(QLatin1String(manifests::server::MetodoManifestosEmitidos),
                       {QStringLiteral("%"), Inicio.addDays(10), Inicio.addDays(12), QString(), QStringLiteral("%")});
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QLatin1String(manifests::server::ProviderManifestosEmitidos));
    ds.open();
    QStringList lido;
    for (ds.first(); !ds.eof(); ds.next()) {
        const auto t = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString().trimmed(); };
        data::ClientDataSet *cnh = ds.fieldByName(QStringLiteral("SQLDataSet_ViaRelCnh"))->nestedDataSet();
        QStringList bills;
        for (cnh->first(); !cnh->eof(); cnh->next())
            bills << cnh->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        // Numbers are written in full here, as last digits would repeat many times among 300 rows.
        lido << t("Filial") + u'/' + t("NumeroDaViagem") + u'/' + t("Manifesto") + u'>' + t("FilialDestino") + u':' + bills.join(u',');
    }
    // Stops on a wrong count before the lists are compared, so a failure shows the number and not
    // two long listings.
    ASSERT_EQ(lido.size(), 300);
    EXPECT_EQ(lido, esperado);
}

// Only a user holding one of the two listing screens may have the query prepared.
TEST(DireitoDosEmitidos, OnlyAUserOfEitherListingScreenPreparesIt)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvemitidosd_"};
    // The options get the user before the fixture is built from them, so the session starts as
    // this user.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto c = f.connection();
    // Kept as a lambda because the same call is made twice, before and after the right is granted.
    // It only prepares the listing and opens no data set.
    const auto prepara = [&] {
        f.broker(remote::identity::Operacional)
            .appServer()
            .call(QLatin1String(manifests::server::MetodoManifestosEmitidos),
                  {QStringLiteral("%"), QDate(2026, 12, 1), QDate(2026, 12, 2), QString(), QStringLiteral("%")});
    };
    try {
        prepara();
        ADD_FAILURE() << "a user without the screens had the listing prepared";
    } catch (const data::RemoteError &e) {
        // The code separates a missing right from an error in preparing the listing.
        EXPECT_EQ(e.code(), "denied");
    }
    // The right is stored while the server is already running and has refused once. The second
    // call must see it, so the first refusal may not be remembered.
    c->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '0001', '1601', "
                           "'1220', 'Form_RelacaoDeManifestosEmitidosParaAFilial')"));
    EXPECT_NO_THROW(prepara());
}

} // namespace
