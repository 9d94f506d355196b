// The driver's release, a manifest's arrival and the reopening of a trip through the in-process
// server, on SQLite and, with the test command's cluster, on PostgreSQL: each method as a table
// of start situations, the provider the arrival screen reads and who may write the check-list.
#include "appserver/db/Database.h"
#include "manifests/ConsultasDaChegada.h"
#include "manifests/server/ChegadaDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>
#include <optional>

using namespace cv;

namespace {

// Builds a named parameter without stating a field type. Dates do not go through it: they are
// bound as data::Param with FieldType::DateTime spelled out, as for Emissao in inicia.
data::Param pt(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// The time the fixture's clock is set to. It is compared exactly with DataHoraSaida after a
// release and DataHoraChegada after an arrival, and its day is the one a vehicle's evaluation must
// carry to pass.
const QDateTime AgoraDoServidor(QDate(2026, 12, 17), QTime(10, 30, 0));

// Trip 01/00000005 issued 17/12/2026 with plate ABC-1234: manifests VIA 00000009 and 00000010 to
// branch 02 and the cancelled 00000011; on 00000009 the bills 1 (bound to 02) and 2 (bound to
// 03, travelling on), on 00000010 bill 3 (bound to 02); product 000001 on 00000009.
class ChegadaPeloServidor : public ::testing::Test {
protected:
    // Checks the engine and opens nothing: a test has no server, connection or database until it
    // calls inicia, so inicia must come before chama, texto or a use of c.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
    }
    void TearDown() override
    {
        // The order matters: the connection handle goes first, then the server it came from, then
        // the database under both. Running it with nothing open is harmless, which inicia relies
        // on at its first call and gtest at the end of a test.
        c = {};
        f.reset();
        banco.reset();
    }

    // Builds the whole start situation again, so a loop over cases can call it once per case and
    // nothing written by one case reaches the next. The first argument is the branch of the
    // logged-in user; the other two are the situations of the trip and of its two live manifests.
    void inicia(const char *filialDoUsuario = "01", const char *situacaoDaViagem = "AGUARDANDO LIBERACAO",
                const char *situacaoDosManifestos = "DOCUMENTO IMPRESSO")
    {
        // a fresh database for each start situation
        TearDown();
        banco.emplace("cvchegada_");
        test::ServerFixtureOptions o = banco->opcoes;
        // The session's branch is fixed when the server is created. A case that needs a user of
        // another branch has to call inicia again; changing a method's arguments does not move the
        // user.
        o.user = appserver::UserIdentity{QStringLiteral("MASTER"), QStringLiteral("9"), QLatin1String(filialDoUsuario)};
        f = std::make_unique<test::ServerFixture>(o);
        c = f->connection();
        f->setClock(AgoraDoServidor);
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Helpers such as situacaoDaViagem read these tables without a WHERE, so the trip inserted
        // below has to be the only one left.
        for (const char *t : {"ViagemManifestoConhecimento", "ViagemManifesto", "Viagem"})   // the demo's trip
            c->exec(QLatin1String("DELETE FROM ") + QLatin1String(t));
        // Control number and final destination of each bill. Manifests go to 02, so on arrival
        // there bills 1 and 3 are at their end while bill 2, bound to 03, has to board again.
        const std::pair<const char *, const char *> contas[] = {{"000000000001", "02"}, {"000000000002", "03"}, {"000000000003", "02"}};
        for (const auto &[controle, destino] : contas)
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento) VALUES ('01', :C, '01', '01', :D, 'UNI', :C)"),
                    {pt("C", QLatin1String(controle)), pt("D", QLatin1String(destino))});
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Emissao, Situacao) VALUES ('01', '00000005', "
                               "'ABC-1234', :E, :S)"),
                {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime},
                 pt("S", QLatin1String(situacaoDaViagem))});
        // Manifest 00000011 is CANCELADO whatever situation the caller asks for, so each start
        // situation also has a manifest that release, arrival and reopening must leave alone.
        for (const char *m : {"00000009", "00000010", "00000011"})
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) "
                                   "VALUES ('01', '00000005', 'VIA', :M, '02', :S)"),
                    {pt("M", QLatin1String(m)),
                     pt("S", QLatin1String(m) == QLatin1String("00000011") ? QStringLiteral("CANCELADO")
                                                                           : QString::fromLatin1(situacaoDosManifestos))});
        // Which bill travels on which manifest. With bills 1 and 2 on 00000009 and bill 3 on
        // 00000010, receiving the first manifest must move two boarding rows and leave the third
        // as it was.
        const std::pair<const char *, const char *> aBordo[] = {
            {"000000000001", "00000009"}, {"000000000002", "00000009"}, {"000000000003", "00000010"}};
        for (const auto &[controle, manifesto] : aBordo) {
            c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, "
                                   "FilialLancamento, Controle) VALUES ('01', '00000005', 'VIA', :M, '01', :C)"),
                    {pt("M", QLatin1String(manifesto)), pt("C", QLatin1String(controle))});
            // The boarding row says destination 02 for all three bills, bill 2 included. The 03 of
            // bill 2 stands only in CONHECIMENTO, so a result of AGUARDANDO EMBARQUE for it cannot
            // be derived from this row.
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao, Filial, Serie, Numero) VALUES ('01', '01', :C, '01', '02', 'EM VIAGEM', "
                                   "'01', 'VIA', :M)"),
                    {pt("M", QLatin1String(manifesto)), pt("C", QLatin1String(controle))});
        }
        // Four units sent and none written off yet. The arrival test receives 3 of them, and a
        // refused arrival must leave QuantidadeBaixada at 0.
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoProduto (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoProduto, "
                               "Descricao, Quantidade, ValorUnitario, Valor, Situacao, QuantidadeBaixada) VALUES ('01', '00000005', "
                               "'VIA', '00000009', '000001', 'PALETE', 4, 10, 40, 'EM ABERTO', 0)"));
    }

    // Calls the method through the broker as a client would, with arguments by position. A refusal
    // raised by the server comes out here as data::RemoteError; other refusals are a plain false
    // in the result.
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), args);
    }
    // Trimmed so that the padding of a fixed-width column does not break a comparison. A NULL
    // reads as an empty string, so callers that must tell the two apart use c->scalar and isNull.
    QString texto(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }
    QString situacaoDaViagem() { return texto(QStringLiteral("SELECT Situacao FROM Viagem")); }
    QString situacaoDoManifesto(const char *m)
    {
        return texto(QStringLiteral("SELECT Situacao FROM ViagemManifesto WHERE Manifesto=:M"), {pt("M", QLatin1String(m))});
    }
    // FilialAtual/Situacao/Numero of a bill's boarding row.
    QString embarque(const char *controle)
    {
        // The parts are joined with slashes, so a received bill 1 reads "02/AGUARDANDO ENTREGA/":
        // the empty end means the row no longer names a manifest. A missing row gives an empty
        // string, which differs from a row of empty columns, "//".
        const data::DataPacket r = c->query(QStringLiteral("SELECT FilialAtual, Situacao, Numero FROM ConhecimentoAEmbarcar WHERE "
                                                           "Controle=:C"),
                                            {pt("C", QLatin1String(controle))});
        if (r.rows.isEmpty())
            return {};
        const auto &l = r.rows.first();
        return l.value(0).toString().trimmed() + u'/' + l.value(1).toString().trimmed() + u'/' + l.value(2).toString().trimmed();
    }
    // Adds an evaluation of the trip's vehicle at branch 01. A null `viagem` is stored as NULL, an
    // evaluation not yet taken by a trip.
    void avaliacao(const QDateTime &data, const char *situacao, const char *viagem)
    {
        c->exec(QStringLiteral("INSERT INTO VeiculoAvaliacao (Filial, Placa, Data, NumeroDaViagem, Situacao) VALUES ('01', 'ABC-1234', "
                               ":D, :V, :S)"),
                {data::Param{QStringLiteral("D"), data, data::FieldType::DateTime}, pt("S", QLatin1String(situacao)),
                 pt("V", viagem ? QVariant(QLatin1String(viagem)) : QVariant())});
    }

    // Declared from the database up to the connection, so that plain destruction of the fixture
    // also runs in the order TearDown uses. The optional lets inicia build a new database within
    // the same test.
    std::optional<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

// Makes a packet by hand as a client would send it. Values are matched to `campos` by position, so
// every row must list them in the same order as the names.
data::DataPacket pacote(const QStringList &campos, const QList<data::Row> &linhas)
{
    data::DataPacket p;
    for (const QString &n : campos) {
        data::FieldDef d;
        d.name = n;
        // The one numeric column of these packets; everything else travels as text, including
        // codes such as "000001", whose leading zeros have to survive.
        d.type = n == QLatin1String("QuantidadeBaixada") ? data::FieldType::Float : data::FieldType::String;
        p.fields.append(d);
    }
    p.rows = linhas;
    return p;
}

// One product row that does belong to manifest 00000009, so the quantity alone decides whether it
// is accepted: 3 passes and -1 is refused.
data::DataPacket produtos(double quantidade)
{
    return pacote({"Filial", "NumeroDaViagem", "Serie", "Manifesto", "CodigoDoProduto", "QuantidadeBaixada"},
                  {{"01", "00000005", "VIA", "00000009", "000001", quantidade}});
}

// Two conditions, of which only PNEUS takes the given evaluation; FREIOS is sent with none, which
// is accepted and stored as NULL. The rows claim branch 99, neither the user's nor the
// destination, to show that the claim is not what gets stored.
data::DataPacket checkList(const char *avaliacao)
{
    return pacote({"Filial", "NumeroDaViagem", "FilialAvaliacao", "Condicao", "Avaliacao", "Observacao"},
                  {{"01", "00000005", "99", "PNEUS", QLatin1String(avaliacao), "SULCO BOM"}, {"01", "00000005", "99", "FREIOS", QVariant(), ""}});
}

// Arguments of ReceberManifesto in the order the method takes them: the manifest's key, the
// receiving branch, products, check-list and a login. The packets left out go as packets with no
// fields and no rows, which the method accepts. The login given differs from the session's MASTER.
remote::Args recebe(const char *manifesto, const char *filialRecebedora, const data::DataPacket &prd = {},
                    const data::DataPacket &chk = {})
{
    return {"01", "00000005", "VIA", manifesto, filialRecebedora, QVariant::fromValue(prd), QVariant::fromValue(chk), "INTRUSO"};
}

// One row of the release table. Without `data` no evaluation is written, and `situacao` and
// `viagemDaAvaliacao` are then not looked at.
struct CasoDeLiberacao {
    const char *nome;
    bool forcaCheckList;
    // the evaluation of the vehicle at branch 01: its date, situation and trip (none when null)
    std::optional<QDateTime> data;
    const char *situacao;
    const char *viagemDaAvaliacao;
    // The text is a fragment looked for inside the error message, so a case can check just the
    // part that matters, such as the plate or the number of the other trip.
    const char *recusa;   // null: released
};

// With the branch's switch on, release needs an approved evaluation of the vehicle dated on the
// day, free or already tied to this same trip. With the switch off evaluations are neither
// required nor touched.
TEST_F(ChegadaPeloServidor, releaseFollowsTheBranchesCheckListSwitch)
{
    // Midnight of the server's day. Adding 8 hours gives 08:00 on the 17th, which passes, and
    // taking a day off gives the 16th, which does not: the day is what counts, not the exact
    // moment.
    const QDateTime dia(QDate(2026, 12, 17), QTime(0, 0));
    const CasoDeLiberacao casos[] = {
        {"switch off, no evaluation", false, std::nullopt, nullptr, nullptr, nullptr},
        {"switch off, failed evaluation of another trip", false, dia, "REPROVADO", "00000007", nullptr},
        {"no evaluation", true, std::nullopt, nullptr, nullptr, "não passou no check-list"},
        {"evaluation of the day before", true, dia.addDays(-1), "APROVADO", nullptr, "não passou no check-list"},
        {"approved and free", true, dia, "APROVADO", nullptr, nullptr},
        {"approved later that day", true, dia.addSecs(8 * 3600), "APROVADO", nullptr, nullptr},
        {"approved, tied to another trip", true, dia, "APROVADO", "00000007", "já foi utilizado na viagem 00000007"},
        {"approved, tied to this trip", true, dia, "APROVADO", "00000005", nullptr},
        {"not approved", true, dia, "REPROVADO", nullptr, "ABC-1234 não passou no check-list"},
    };
    for (const CasoDeLiberacao &caso : casos) {
        SCOPED_TRACE(caso.nome);
        inicia();
        // Written in both cases, SIM or NAO, so the result does not depend on what the database
        // already holds for branch 01, the branch of the trip.
        c->exec(QStringLiteral("UPDATE FILIAL SET ForcarCheckList=:F WHERE Filial='01'"),
                {pt("F", caso.forcaCheckList ? QStringLiteral("SIM") : QStringLiteral("NAO"))});
        if (caso.data)
            avaliacao(*caso.data, caso.situacao, caso.viagemDaAvaliacao);
        if (caso.recusa) {
            try {
                chama("LiberarMotorista", {"01", "00000005", "INTRUSO"});
                ADD_FAILURE() << "released";
            } catch (const data::RemoteError &e) {
                // The expected text has accented letters in UTF-8, hence fromUtf8; reading it as
                // Latin-1 would turn "não" into other characters and the search would fail.
                EXPECT_TRUE(e.message().contains(QString::fromUtf8(caso.recusa))) << e.message().toStdString();
            }
            // A refusal must leave the trip, its manifest and the evaluation as they were. An
            // evaluation that was free is expected as an empty string, because texto reads NULL
            // that way.
            EXPECT_EQ(situacaoDaViagem(), "AGUARDANDO LIBERACAO");
            EXPECT_EQ(situacaoDoManifesto("00000009"), "DOCUMENTO IMPRESSO");
            if (caso.data)
                EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDaViagem FROM VeiculoAvaliacao")),
                          QLatin1String(caso.viagemDaAvaliacao ? caso.viagemDaAvaliacao : ""));
        } else {
            EXPECT_TRUE(chama("LiberarMotorista", {"01", "00000005", "INTRUSO"}).toBool());
            EXPECT_EQ(situacaoDaViagem(), "VIAGEM LIBERADA");
            // The departure is stamped with the server's clock; the call carries no time of its
            // own.
            EXPECT_EQ(c->scalar(QStringLiteral("SELECT DataHoraSaida FROM Viagem")).toDateTime(), AgoraDoServidor);
            EXPECT_EQ(situacaoDoManifesto("00000009"), "MANIFESTO LIBERADO");
            EXPECT_EQ(situacaoDoManifesto("00000010"), "MANIFESTO LIBERADO");
            EXPECT_EQ(situacaoDoManifesto("00000011"), "CANCELADO");
            // the evaluation that passed is the trip's from now on; without the switch none is taken
            if (caso.data)
                EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDaViagem FROM VeiculoAvaliacao")),
                          QLatin1String(caso.forcaCheckList ? "00000005" : caso.viagemDaAvaliacao));
        }
    }
}

// A trip in another situation, or one that does not exist (00000099), is answered with false and
// not with an error, and its situation stays the same.
TEST_F(ChegadaPeloServidor, onlyATripWaitingForReleaseIsReleased)
{
    for (const char *situacao : {"VIAGEM LIBERADA", "VIAGEM RECEBIDA", "CANCELADO"}) {
        SCOPED_TRACE(situacao);
        inicia("01", situacao, "MANIFESTO LIBERADO");
        EXPECT_FALSE(chama("LiberarMotorista", {"01", "00000005", "INTRUSO"}).toBool());
        EXPECT_EQ(situacaoDaViagem(), QLatin1String(situacao));
        EXPECT_FALSE(chama("LiberarMotorista", {"01", "00000099", "INTRUSO"}).toBool());
    }
}

// Both the user's branch and the branch in the call matter: a user of 01 is turned away even when
// naming 02, the manifest's real destination. The answer is false, without an exception.
TEST_F(ChegadaPeloServidor, aManifestIsReceivedOnlyAtItsDestination)
{
    struct Caso {
        const char *nome, *filialDoUsuario, *filialDada;
        bool recebe;
    } casos[] = {
        {"the destination branch", "02", "02", true},
        {"another branch", "01", "01", false},
        {"another branch naming the destination", "01", "02", false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        inicia(caso.filialDoUsuario, "VIAGEM LIBERADA", "MANIFESTO LIBERADO");
        EXPECT_EQ(chama("ReceberManifesto", recebe("00000009", caso.filialDada)).toBool(), caso.recebe);
        EXPECT_EQ(situacaoDoManifesto("00000009"), caso.recebe ? "MANIFESTO RECEBIDO" : "MANIFESTO LIBERADO");
        // On reception the boarding row moves to branch 02 and lets go of its manifest number;
        // otherwise it still shows bill 1 at 01, travelling on 00000009.
        EXPECT_EQ(embarque("000000000001"), caso.recebe ? "02/AGUARDANDO ENTREGA/" : "01/EM VIAGEM/00000009");
    }
}

TEST_F(ChegadaPeloServidor, billsArriveAndTheTripIsReceivedWithItsLastManifest)
{
    // The user belongs to 02 for the whole test, because both manifests are received there one
    // after the other on the same database, and the second step depends on what the first one
    // left.
    inicia("02", "VIAGEM LIBERADA", "MANIFESTO LIBERADO");
    ASSERT_TRUE(chama("ReceberManifesto", recebe("00000009", "02", produtos(3), checkList("ADEQUADO"))).toBool());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT DataHoraChegada FROM ViagemManifesto WHERE Manifesto='00000009'")).toDateTime(),
              AgoraDoServidor);
    // bound here: waits for delivery; bound elsewhere: waits to board again here
    EXPECT_EQ(embarque("000000000001"), "02/AGUARDANDO ENTREGA/");
    EXPECT_EQ(embarque("000000000002"), "02/AGUARDANDO EMBARQUE/");
    // Bill 3 travels on 00000010, so it stays in transit while 00000009 is received.
    EXPECT_EQ(embarque("000000000003"), "01/EM VIAGEM/00000010");
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT QuantidadeBaixada FROM ViagemManifestoProduto")).toDouble(), 3.0);
    // the check-list is the receiving branch's, whatever branch the rows claimed
    const data::DataPacket chk = c->query(QStringLiteral("SELECT FilialAvaliacao, Condicao, Avaliacao, Observacao FROM "
                                                         "ViagemManifestoCheckList ORDER BY Condicao"));
    // Sorted by Condicao, FREIOS is row 0 and PNEUS row 1, the reverse of the order in which
    // checkList sends them.
    ASSERT_EQ(chk.rows.size(), 2);
    EXPECT_EQ(chk.rows[1].value(0).toString().trimmed(), "02");
    EXPECT_EQ(chk.rows[1].value(1).toString(), "PNEUS");
    EXPECT_EQ(chk.rows[1].value(2).toString(), "ADEQUADO");
    EXPECT_EQ(chk.rows[1].value(3).toString(), "SULCO BOM");
    EXPECT_TRUE(chk.rows[0].value(2).isNull());
    // one manifest still on its way: the trip is not received yet
    EXPECT_EQ(situacaoDaViagem(), "VIAGEM LIBERADA");
    // Receiving the same manifest twice gives false the second time, so a repeated call cannot
    // stand in for the manifest still missing.
    EXPECT_FALSE(chama("ReceberManifesto", recebe("00000009", "02")).toBool());

    // the last one (the cancelled manifest does not count)
    ASSERT_TRUE(chama("ReceberManifesto", recebe("00000010", "02")).toBool());
    EXPECT_EQ(embarque("000000000003"), "02/AGUARDANDO ENTREGA/");
    // 00000009 and 00000010 are now both received and 00000011 is cancelled, so nothing is left on
    // its way and the same call that received the last manifest also closed the trip.
    EXPECT_EQ(situacaoDaViagem(), "VIAGEM RECEBIDA");
    EXPECT_EQ(situacaoDoManifesto("00000011"), "CANCELADO");
}

TEST_F(ChegadaPeloServidor, aRefusedArrivalWritesNothing)
{
    // `erro` separates two kinds of refusal: a manifest in the wrong situation returns false,
    // while bad contents (a negative quantity, an unknown evaluation, a product the manifest does
    // not have) raise RemoteError. The packet with product 999999 has just the code and the
    // quantity.
    struct Caso {
        const char *nome, *situacaoDosManifestos;
        data::DataPacket produtos, checkList;
        bool erro;
    } casos[] = {
        {"not released yet", "DOCUMENTO IMPRESSO", {}, {}, false},
        {"already received", "MANIFESTO RECEBIDO", {}, {}, false},
        {"negative quantity", "MANIFESTO LIBERADO", produtos(-1), {}, true},
        {"evaluation of no meaning", "MANIFESTO LIBERADO", {}, checkList("OTIMO"), true},
        {"product of another manifest",
         "MANIFESTO LIBERADO",
         pacote({"CodigoDoProduto", "QuantidadeBaixada"}, {{"999999", 1.0}}),
         {},
         true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        inicia("02", "VIAGEM LIBERADA", caso.situacaoDosManifestos);
        if (caso.erro)
            EXPECT_THROW(chama("ReceberManifesto", recebe("00000009", "02", caso.produtos, caso.checkList)), data::RemoteError);
        else
            EXPECT_FALSE(chama("ReceberManifesto", recebe("00000009", "02", caso.produtos, caso.checkList)).toBool());
        // Checked after both kinds of refusal: situation, arrival time, boarding row, written-off
        // quantity and check-list must all be untouched. An arrival that fails on its products or
        // its check-list may not leave the other steps stored.
        EXPECT_EQ(situacaoDoManifesto("00000009"), QLatin1String(caso.situacaoDosManifestos));
        EXPECT_TRUE(c->scalar(QStringLiteral("SELECT DataHoraChegada FROM ViagemManifesto WHERE Manifesto='00000009'")).isNull());
        EXPECT_EQ(embarque("000000000001"), "01/EM VIAGEM/00000009");
        EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT QuantidadeBaixada FROM ViagemManifestoProduto")).toDouble(), 0.0);
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoCheckList")).toInt(), 0);
    }
}

// Reopening needs the trip at VIAGEM LIBERADA and no manifest received yet. One received manifest
// is enough to block it, even though the trip itself still counts as released.
TEST_F(ChegadaPeloServidor, onlyAReleasedTripWithNothingReceivedIsReopened)
{
    struct Caso {
        const char *nome, *viagem, *manifestos;
        bool recebido;   // manifest 00000010 received
        bool reabre;
    } casos[] = {
        {"waiting for release", "AGUARDANDO LIBERACAO", "DOCUMENTO IMPRESSO", false, false},
        {"released", "VIAGEM LIBERADA", "MANIFESTO LIBERADO", false, true},
        {"received", "VIAGEM RECEBIDA", "MANIFESTO RECEBIDO", false, false},
        {"released, one manifest received", "VIAGEM LIBERADA", "MANIFESTO LIBERADO", true, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        inicia("01", caso.viagem, caso.manifestos);
        // Set directly in the table because this user is of branch 01 and could not receive a
        // manifest bound to 02 through the method.
        if (caso.recebido)
            c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='MANIFESTO RECEBIDO' WHERE Manifesto='00000010'"));
        EXPECT_EQ(chama("LiberaViagemAlteracao", {"01", "00000005"}).toBool(), caso.reabre);
        EXPECT_EQ(situacaoDaViagem(), caso.reabre ? "AGUARDANDO LIBERACAO" : caso.viagem);
        // Reopened manifests go back to AGUARDANDO IMPRESSAO, one step before the DOCUMENTO
        // IMPRESSO they had when waiting for release; the cancelled one does not come back.
        EXPECT_EQ(situacaoDoManifesto("00000009"), caso.reabre ? "AGUARDANDO IMPRESSAO" : caso.manifestos);
        EXPECT_EQ(situacaoDoManifesto("00000011"), "CANCELADO");
        TearDown();
    }
    inicia();
    EXPECT_FALSE(chama("LiberaViagemAlteracao", {"01", "00000099"}).toBool());
}

// Released, reopened and released again: the evaluation the trip took still passes.
TEST_F(ChegadaPeloServidor, aReopenedTripIsReleasedAgainWithItsEvaluation)
{
    inicia();
    c->exec(QStringLiteral("UPDATE FILIAL SET ForcarCheckList='SIM' WHERE Filial='01'"));
    // Starts free of any trip. The first release ties it to 00000005, and the second finds it tied
    // to that same trip, the case the release table accepts.
    avaliacao(QDateTime(QDate(2026, 12, 17), QTime(0, 0)), "APROVADO", nullptr);
    ASSERT_TRUE(chama("LiberarMotorista", {"01", "00000005", "X"}).toBool());
    ASSERT_TRUE(chama("LiberaViagemAlteracao", {"01", "00000005"}).toBool());
    // Reopening also clears the departure time, which the next release fills again.
    EXPECT_TRUE(c->scalar(QStringLiteral("SELECT DataHoraSaida FROM Viagem")).isNull());
    // The manifests are at AGUARDANDO IMPRESSAO here, where reopening left them, and the release
    // still goes through.
    EXPECT_TRUE(chama("LiberarMotorista", {"01", "00000005", "X"}).toBool());
    EXPECT_EQ(situacaoDaViagem(), "VIAGEM LIBERADA");
}

// What the arrival screen reads: a row per manifest with its four nested levels; the check-list
// to evaluate comes from the vehicle's check-list at the destination.
TEST_F(ChegadaPeloServidor, theArrivalProviderServesEachManifestWithItsLevels)
{
    inicia("02", "VIAGEM LIBERADA", "MANIFESTO LIBERADO");
    // Set on branch 02, the destination, since the level SQLDataSet_ViaBaixaFil is expected to
    // show the switch of the branch that receives.
    c->exec(QStringLiteral("UPDATE FILIAL SET ForcarCheckList='SIM' WHERE Filial='02'"));
    c->exec(QStringLiteral("INSERT INTO ViagemObservacao (Filial, NumeroDaViagem, Linha, Observacao) VALUES ('01', '00000005', '001', "
                           "'CARGA FRAGIL')"));
    // The next statements build a chain: the plate has list 91 at branch 02, the list has items
    // 901 and 902, and these lead to the texts PNEUS and FREIOS. The items' own descriptions are P
    // and F, so the names expected below can only come from this table.
    c->exec(QStringLiteral("INSERT INTO CheckListCondicao (Condicao, Descricao) VALUES (901, 'PNEUS'), (902, 'FREIOS')"));
    c->exec(QStringLiteral("INSERT INTO CheckList (Filial, Codigo, Descricao) VALUES ('02', 91, 'CHEGADA')"));
    c->exec(QStringLiteral("INSERT INTO CheckListItemCondicao (Filial, Codigo, Condicao, Descricao) VALUES ('02', 91, 901, 'P'), "
                           "('02', 91, 902, 'F')"));
    c->exec(QStringLiteral("INSERT INTO VeiculoCheckList (Placa, Filial, Codigo) VALUES ('ABC-1234', '02', 91)"));

    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Operacional));
    ds.setProviderName(QLatin1String(manifests::server::ProviderViaBaixa));
    ds.setCommandText(QString::fromUtf8(manifests::consulta::ManifestosAReceber));
    // P0 is the receiving branch and P1 the situation looked for. Two records come back because
    // the cancelled manifest does not match P1.
    ds.setParam(QStringLiteral("P0"), QStringLiteral("02"));
    ds.setParam(QStringLiteral("P1"), QStringLiteral("MANIFESTO LIBERADO"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2);
    ASSERT_TRUE(ds.locate(QStringLiteral("Manifesto"), QStringLiteral("00000009")));
    // Returns a nested level of the current record of ds, opening it when needed. The record must
    // be located before the call.
    auto nivel = [&ds](const char *nome) {
        data::ClientDataSet *n = ds.fieldByName(QLatin1String(nome))->nestedDataSet();
        if (!n->active())
            n->open();
        return n;
    };
    EXPECT_EQ(nivel("SQLDataSet_ViaBaixaObs")->fieldByName(QStringLiteral("Observacao"))->asString(), "CARGA FRAGIL");
    EXPECT_EQ(nivel("SQLDataSet_ViaBaixaPrd")->recordCount(), 1);
    EXPECT_EQ(nivel("SQLDataSet_ViaBaixaFil")->fieldByName(QStringLiteral("ForcarCheckList"))->asString().trimmed(), "SIM");
    data::ClientDataSet *chk = nivel("SQLDataSet_ViaBaixaChk");
    ASSERT_EQ(chk->recordCount(), 2);
    // FREIOS comes first although its code, 902, is the higher one.
    EXPECT_EQ(chk->fieldByName(QStringLiteral("Condicao"))->asString(), "FREIOS");
    EXPECT_EQ(chk->fieldByName(QStringLiteral("FilialAvaliacao"))->asString().trimmed(), "02");
    // Before reception the conditions are already listed with the destination as evaluating
    // branch, but the evaluation itself is still NULL.
    EXPECT_TRUE(chk->fieldByName(QStringLiteral("Avaliacao"))->isNull());

    // received, the evaluation shows beside its condition
    const data::DataPacket linhas = chk->data();
    ASSERT_TRUE(chama("ReceberManifesto", recebe("00000009", "02", {}, checkList("INADEQUADO"))).toBool());
    ds.close();
    // The first query filters by situation and would no longer find this manifest among the
    // released ones; this one looks it up by branch and number.
    ds.setCommandText(QString::fromUtf8(manifests::consulta::ManifestoAReceberPorNumero));
    c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('1', 'JOAO')"));
    // The trip had no driver until now, so the first list was served without one and this query is
    // run with one.
    c->exec(QStringLiteral("UPDATE Viagem SET Motorista='1'"));
    ds.setParam(QStringLiteral("P0"), QStringLiteral("02"));
    ds.setParam(QStringLiteral("P1"), QStringLiteral("00000009"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), "MANIFESTO RECEBIDO");
    // Taken again because ds was closed and reopened since the earlier level was read.
    chk = nivel("SQLDataSet_ViaBaixaChk");
    ASSERT_TRUE(chk->locate(QStringLiteral("Condicao"), QStringLiteral("PNEUS")));
    // The stored row holds the condition's text, not its code 901, so the evaluation finds its
    // place in the list through the name PNEUS.
    EXPECT_EQ(chk->fieldByName(QStringLiteral("Avaliacao"))->asString(), "INADEQUADO");
    EXPECT_EQ(linhas.rows.size(), 2);
}

// The check-list rows and the trip's situations change only through the server's methods.
TEST_F(ChegadaPeloServidor, clientsWriteNoCheckListNorSituation)
{
    inicia("02", "VIAGEM LIBERADA", "MANIFESTO LIBERADO");
    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Operacional));
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QStringLiteral("Select * from ViagemManifestoCheckList"));
    ds.open();
    ds.append();
    for (const auto &[campo, valor] : {std::pair{"Filial", "01"}, {"NumeroDaViagem", "00000005"}, {"FilialAvaliacao", "02"},
                                       {"Condicao", "PNEUS"}, {"Avaliacao", "ADEQUADO"}})
        ds.fieldByName(QLatin1String(campo))->setValue(QLatin1String(valor));
    ds.post();
    // A refusal may show itself as a reconcile event, as an error count above zero or as an
    // exception, and any of the three is accepted. The count in the table afterwards proves that
    // nothing was written.
    bool recusada = false;
    ds.onReconcileError = [&recusada](data::ReconcileEvent &) {
        recusada = true;
        return data::ReconcileAction::Cancel;
    };
    try {
        if (ds.applyUpdates(0) > 0)
            recusada = true;
    } catch (const std::exception &) {
        recusada = true;
    }
    EXPECT_TRUE(recusada);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoCheckList")).toInt(), 0);

    // the arrival provider gives nothing back
    data::ClientDataSet lista;
    lista.setRemoteServer(&f->broker(remote::identity::Operacional));
    lista.setProviderName(QLatin1String(manifests::server::ProviderViaBaixa));
    lista.setCommandText(QString::fromUtf8(manifests::consulta::ManifestosAReceber));
    lista.setParam(QStringLiteral("P0"), QStringLiteral("02"));
    lista.setParam(QStringLiteral("P1"), QStringLiteral("MANIFESTO LIBERADO"));
    lista.open();
    lista.edit();
    // Tries to receive the manifest by editing the list, going round ReceberManifesto. The
    // manifests start at MANIFESTO LIBERADO, so a single one found as received at the end would
    // mean the edit got through.
    lista.fieldByName(QStringLiteral("Situacao"))->setValue(QStringLiteral("MANIFESTO RECEBIDO"));
    lista.post();
    bool recusou = false;
    lista.onReconcileError = [&recusou](data::ReconcileEvent &) {
        recusou = true;
        return data::ReconcileAction::Cancel;
    };
    try {
        if (lista.applyUpdates(0) > 0)
            recusou = true;
    } catch (const std::exception &) {
        recusou = true;
    }
    EXPECT_TRUE(recusou);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto WHERE Situacao='MANIFESTO RECEBIDO'")).toInt(), 0);
}

// Every statement of the screens and the methods runs on this engine.
TEST_F(ChegadaPeloServidor, everyStatementRuns)
{
    // Looks just for statements the engine rejects, such as an unknown column or function; the
    // rows returned are not examined.
    inicia();
    namespace q = manifests::consulta;
    // The levels and the methods' statements take the manifest's key by name, whereas the screens'
    // lists above them use P0 and P1.
    const data::Params chave{pt("Filial", "01"), pt("NumeroDaViagem", "00000005"), pt("Serie", "VIA"), pt("Manifesto", "00000009")};
    for (const char *sql : {q::ViagensParaLiberar, q::ManifestosAReceber, q::ManifestoAReceberPorNumero, q::ViagemParaAbrir})
        EXPECT_NO_THROW(c->query(QString::fromUtf8(sql), {pt("P0", "01"), pt("P1", "X")})) << sql;
    for (const char *sql : {q::ObservacoesDaChegada, q::ProdutosDaChegada, q::CheckListDaChegada, q::ViagemALiberar,
                            q::ManifestosNaoRecebidos, q::ManifestosRecebidosDaViagem})
        EXPECT_NO_THROW(c->query(QString::fromUtf8(sql), chave)) << sql;
    EXPECT_NO_THROW(c->query(QString::fromUtf8(q::CheckListForcadoDaChegada), {pt("FilialDestino", "02")}));
}

} // namespace
