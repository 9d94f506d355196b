// The manifest by sector over the wire on each engine: the new manifest readable by branch and
// number, one call per bill with only waiting bills of the manifest's destination taken, a bill
// another session took meanwhile refused, the session's branch enforced.
#include "appserver/db/tests/DbFixture.h"
#include "manifests/server/ManifestoPorGrupo.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;

namespace {

// Calls NovoManifestoGrupo and IncluirCnhManifesto through the server and checks both the answer
// and the rows each call leaves behind. The fixture stores one vehicle and seven bills, each bill
// in CONHECIMENTO and in ConhecimentoAEmbarcar under the same 12-digit control, so a test can name
// a bill by a small number. The bill tests call novo() for a manifest number, pass it to inclui()
// one bill at a time, then read the tables with SQL. The last two tests take other paths: one
// opens two data set providers, the other calls as a user without the screen's right.
QString controleDoGrupo(int n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// One seeded bill. The three texts go into ConhecimentoAEmbarcar only; the CONHECIMENTO row has
// the same branches for all seven bills.
struct CnhDoGrupo {
    int controle;
    const char *filialAtual, *destino, *situacao;
};

class ManifestoPorGrupoPeloServidor : public manifests::test::ServidorDoTeste {
protected:
    ManifestoPorGrupoPeloServidor() : ServidorDoTeste("cvporgrupo_") {}
    void SetUp() override
    {
        // The date given here is the one the first test expects back in Viagem.Emissao, so the two
        // must change together. The time of day is not checked.
        abreServidor(QDateTime(QDate(2026, 12, 17), QTime(9, 15, 0)));
        // A skip raised inside abreServidor() returns only from that function, so SetUp has to
        // stop by itself before it touches the connection.
        if (IsSkipped())
            return;
        // Clearing the table leaves controls 1 to 7 free, and lets the zone search test update
        // CONHECIMENTO without a WHERE and still touch nothing but the seed.
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('111.222.333-44', 'MARIA')"));
        // The call for a new manifest passes only the plate. Driver and owner of the trip are
        // expected to be the two documents stored here.
        c->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Motorista, Proprietario) VALUES ('GRP-1234', '111.222.333-44', "
                               "'12.345.678/0001-90')"));
        // Bills 1, 2 and 3 can go into a manifest from 01 to 02, bill 3 through the destination
        // "FR". Each of the others misses one condition: 4 the current branch, 5 the destination,
        // 6 and 7 the situation.
        for (const CnhDoGrupo &b : std::initializer_list<CnhDoGrupo>{
                 {1, "01", "02", "AGUARDANDO EMBARQUE"},
                 {2, "01", "02", "AGUARDANDO EMBARQUE"},
                 {3, "01", "FR", "AGUARDANDO EMBARQUE"},
                 {4, "02", "02", "AGUARDANDO EMBARQUE"},   // waiting at another branch
                 {5, "01", "03", "AGUARDANDO EMBARQUE"},   // bound elsewhere
                 {6, "01", "02", "EM VIAGEM"},
                 {7, "01", "02", "AGUARDANDO ENTREGA"},
             }) {
            // The weight of 20 is read back later from the manifest's own line. Conhecimento takes
            // the last eight digits of the control, so bill 3 is stored as 000000000003 and
            // 00000003.
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, Peso, ValorDaNota, FreteTotal, Volumes) "
                                   "VALUES ('01', :C, '01', '01', '02', 'UNI', :N, 20, 500, 80, 2)"),
                    {P("C", controleDoGrupo(b.controle)), P("N", controleDoGrupo(b.controle).right(8))});
            // FilialDestino varies here while CONHECIMENTO says '02' for each bill. Bills 3 and 5
            // therefore show that the destination of this table decides.
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) VALUES (:A, '01', :C, '01', :D, :S)"),
                    {P("A", QLatin1String(b.filialAtual)), P("C", controleDoGrupo(b.controle)),
                     P("D", QLatin1String(b.destino)), P("S", QLatin1String(b.situacao))});
        }
    }
    void TearDown() override
    {
        fechaServidor();
    }

    // Opens a manifest from 01 to 02 and returns its number. A refusal arrives as
    // data::RemoteError, not as an empty string.
    QString novo() { return chama("NovoManifestoGrupo", {"01", "GRP-1234", "02"}).toString(); }
    // Answers true when the bill was taken and false when it is not available to this manifest. A
    // manifest that is unknown or closed raises data::RemoteError instead, so the tests have to
    // tell the two kinds of refusal apart.
    bool inclui(const QString &manifesto, int controle)
    {
        return chama("IncluirCnhManifesto", {"01", manifesto, controleDoGrupo(controle), "01", "02"}).toBool();
    }
    // Trimming drops the padding a fixed-width column may bring, so the same literal can be
    // compared on either engine.
    QString texto(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }
    // A control without a row gives an empty text, which the case of bill 99 relies on.
    QString situacao(int controle)
    {
        return texto(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle=:C"),
                     {P("C", controleDoGrupo(controle))});
    }
};

TEST_F(ManifestoPorGrupoPeloServidor, theNewManifestIsReadableByBranchAndNumber)
{
    const QString manifesto = novo();
    ASSERT_EQ(manifesto.size(), 8);
    // The lookup names neither trip nor series: exactly one row has to answer to branch and number
    // alone.
    const data::DataPacket m = c->query(QStringLiteral("SELECT NumeroDaViagem, Serie, FilialDestino, Situacao FROM ViagemManifesto "
                                                       "WHERE Filial='01' AND Manifesto=:M"),
                                        {P("M", manifesto)});
    // An ASSERT and not an EXPECT, because rows[0] is read right after and must exist.
    ASSERT_EQ(m.rows.size(), 1);
    EXPECT_EQ(m.rows[0].value(1).toString().trimmed(), "VIA");
    EXPECT_EQ(m.rows[0].value(2).toString().trimmed(), "02");
    EXPECT_EQ(m.rows[0].value(3).toString().trimmed(), "AGUARDANDO IMPRESSAO");
    // The trip is reached through the number stored in the manifest's row, so this also checks
    // that the two rows are tied together.
    const data::DataPacket v = c->query(QStringLiteral("SELECT Situacao, Placa, Motorista, Proprietario, Emissao, Usuario "
                                                       "FROM Viagem WHERE Filial='01' AND NumeroDaViagem=:V"),
                                        {P("V", m.rows[0].value(0))});
    ASSERT_EQ(v.rows.size(), 1);
    EXPECT_EQ(v.rows[0].value(0).toString().trimmed(), "AGUARDANDO LIBERACAO");
    EXPECT_EQ(v.rows[0].value(1).toString().trimmed(), "GRP-1234");
    EXPECT_EQ(v.rows[0].value(2).toString().trimmed(), "111.222.333-44");
    EXPECT_EQ(v.rows[0].value(3).toString().trimmed(), "12.345.678/0001-90");
    EXPECT_EQ(v.rows[0].value(4).toDateTime().date(), QDate(2026, 12, 17));
    // Only the presence of a user is required; the name depends on the session the fixture opens.
    EXPECT_FALSE(v.rows[0].value(5).toString().trimmed().isEmpty());
    // a second manifest never repeats the number
    EXPECT_NE(novo(), manifesto);
}

// A trip and a manifest stored with the numbers the counters would give next (an import, say):
// the new ones pass over them instead of failing on the key.
TEST_F(ManifestoPorGrupoPeloServidor, numbersStoredOutsideTheCountersArePassedOver)
{
    const QString manifesto = novo();
    const QString numeroDaViagem = texto(QStringLiteral("SELECT NumeroDaViagem FROM ViagemManifesto WHERE Filial='01' AND Manifesto=:M"),
                                         {P("M", manifesto)});
    // Adds to a zero-padded number and pads the result to eight digits again: "00000007" plus 2
    // gives "00000009".
    const auto seguinte = [](const QString &n, int mais) { return QStringLiteral("%1").arg(n.toInt() + mais, 8, 10, QLatin1Char('0')); };
    // Occupies the next trip number, and the statement below the next manifest number, so each of
    // the two counters meets a value already in use.
    c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem) VALUES ('01', :V)"), {P("V", seguinte(numeroDaViagem, 1))});
    c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto) VALUES ('01', :V, 'VIA', :M)"),
            {P("V", seguinte(numeroDaViagem, 1)), P("M", seguinte(manifesto, 1))});
    const QString outro = novo();
    // Both numbers have +1 taken, so manifest and trip must each land on +2. This holds only while
    // nothing else draws a number between the two calls to novo().
    EXPECT_EQ(outro, seguinte(manifesto, 2));
    EXPECT_EQ(texto(QStringLiteral("SELECT NumeroDaViagem FROM ViagemManifesto WHERE Filial='01' AND Manifesto=:M"), {P("M", outro)}),
              seguinte(numeroDaViagem, 2));
}

TEST_F(ManifestoPorGrupoPeloServidor, anUnknownVehicleOrDestinationIsRefusedAndNothingWritten)
{
    // The first case changes only the plate. The other two keep the good plate and change the
    // destination: first to the origin branch itself, then to 77.
    const QList<remote::Args> casos{{"01", "ZZZ-9999", "02"}, {"01", "GRP-1234", "01"}, {"01", "GRP-1234", "77"}};
    for (const remote::Args &args : casos) {
        EXPECT_THROW(chama("NovoManifestoGrupo", args), data::RemoteError) << args.value(1).value().toString().toStdString();
    }
    // The count has no filter, so 0 requires a base that starts without trips as well as three
    // refusals that leave none behind.
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM Viagem")), "0");
}

TEST_F(ManifestoPorGrupoPeloServidor, onlyBillsWaitingAtTheBranchForTheDestinationAreTaken)
{
    const QString manifesto = novo();
    struct Caso {
        int controle;
        bool tomado;
        // For a refused bill this is the situation it had before the call, which shows that a
        // refusal writes nothing to the waiting row.
        const char *situacaoDepois;
    };
    // The order matters: bill 1 comes twice, taken the first time and refused the second because
    // it is already "EM VIAGEM". Bill 99 was not stored, so it is refused with false and no error.
    for (const Caso &k : {Caso{1, true, "EM VIAGEM"}, Caso{3, true, "EM VIAGEM"}, Caso{4, false, "AGUARDANDO EMBARQUE"},
                          Caso{5, false, "AGUARDANDO EMBARQUE"}, Caso{6, false, "EM VIAGEM"},
                          Caso{7, false, "AGUARDANDO ENTREGA"}, Caso{1, false, "EM VIAGEM"}, Caso{99, false, ""}}) {
        EXPECT_EQ(inclui(manifesto, k.controle), k.tomado) << k.controle;
        EXPECT_EQ(situacao(k.controle), QLatin1String(k.situacaoDepois)) << k.controle;
    }
    // Eight calls must leave just two lines. The ORDER BY fixes which one is rows[0], as neither
    // engine promises an order without it.
    const data::DataPacket linhas = c->query(
        QStringLiteral("SELECT Controle, Peso, FreteTotal FROM ViagemManifestoConhecimento WHERE Filial='01' AND Manifesto=:M "
                       "ORDER BY Controle"),
        {P("M", manifesto)});
    ASSERT_EQ(linhas.rows.size(), 2);
    EXPECT_EQ(linhas.rows[0].value(0).toString().trimmed(), controleDoGrupo(1));
    EXPECT_EQ(linhas.rows[1].value(0).toString().trimmed(), controleDoGrupo(3));
    EXPECT_DOUBLE_EQ(linhas.rows[0].value(1).toDouble(), 20.0);
    // Taking a bill also writes the manifest's number into the waiting row, beside the new
    // situation.
    EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle=:C"), {P("C", controleDoGrupo(1))}),
              manifesto);
}

// Two manifests offered the same bill: the first takes it, the second is told no and keeps
// no row of it.
TEST_F(ManifestoPorGrupoPeloServidor, aBillTakenByAnotherManifestMeanwhileIsRefused)
{
    // Both manifests go from 01 to 02, so bill 2 fits either one and only the order of the two
    // calls decides.
    const QString primeiro = novo(), segundo = novo();
    EXPECT_TRUE(inclui(primeiro, 2));
    EXPECT_FALSE(inclui(segundo, 2));
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM ViagemManifestoConhecimento WHERE Manifesto=:M"), {P("M", segundo)}),
              "0");
    // The waiting row must still name the first manifest: the refused call may not overwrite the
    // number either.
    EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle=:C"), {P("C", controleDoGrupo(2))}),
              primeiro);
}

TEST_F(ManifestoPorGrupoPeloServidor, anotherBranchAnUnknownManifestAndAClosedOneAreRefused)
{
    const QString manifesto = novo();
    EXPECT_THROW(chama("NovoManifestoGrupo", {"02", "GRP-1234", "01"}), data::RemoteError);
    // Manifest and bill are good here and only the branch differs from what inclui() sends, so the
    // refusal can be put down to the branch.
    EXPECT_THROW(chama("IncluirCnhManifesto", {"02", manifesto, controleDoGrupo(1), "01", "02"}), data::RemoteError);
    // A manifest that cannot be found is an error, unlike a bill that cannot be taken, which is
    // answered with false.
    EXPECT_THROW(inclui(QStringLiteral("99999999"), 1), data::RemoteError);
    // This column alone closes the manifest for the test; its Situacao is left as it was.
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='100' WHERE Manifesto=:M"), {P("M", manifesto)});
    EXPECT_THROW(inclui(manifesto, 1), data::RemoteError);
    // Bill 1 was the one offered in each of the three refused inclusions and must still be
    // waiting.
    EXPECT_EQ(situacao(1), "AGUARDANDO EMBARQUE");
}

// The two zone searches' statements on each engine: the shipper's waiting bills by sector in the
// series asked, and the bills with their group, sector and place.
TEST_F(ManifestoPorGrupoPeloServidor, theZoneSearchesReadTheWaitingBills)
{
    // All seven bills get the same shipper, sector and group. The searches can then tell them
    // apart only by series, current branch, destination and situation.
    c->exec(QStringLiteral("UPDATE CONHECIMENTO SET CnpjRemetente='44.555.666/0001-77', SetorDoCliente='CENTRO', "
                           "FilialGrupo='01', Grupo='GT00000009', TipoDeSetor='BAI', CodigoDaCidade='000101', "
                           "CodigoDoSetor='000009'"));
    // The series 'OUT' drops bill 2 from the sector search. The group search is given no series,
    // so the same bill must still appear there.
    c->exec(QStringLiteral("UPDATE CONHECIMENTO SET SerieDoConhecimento='OUT' WHERE Controle=:C"), {P("C", controleDoGrupo(2))});
    c->exec(QStringLiteral("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('GT00000009', '01', '01', "
                           "'LESTE')"));
    c->exec(QStringLiteral("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
                           "('ST00000009', 'BAI', '000101', '000009', 'CENTRO')"));
    // Joins group and sector by their keys. The bills refer to the group by branch and key, and to
    // the sector by type, city and code, so these literals have to agree with the update of
    // CONHECIMENTO above.
    c->exec(QStringLiteral("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) VALUES ('01', 'GT00000009', "
                           "'ST00000009', 4)"));
    // Opens a provider with named parameters and returns the last digit of each control together
    // with the number of fields. One digit is enough while the controls stay below 10.
    const auto abre = [&](const char *provedor, const QList<std::pair<const char *, QString>> &params) {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QLatin1String(provedor));
        for (const auto &[n, v] : params)
            ds.setParam(QLatin1String(n), v);
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed().right(1);
        // Sorting leaves the provider's row order out of the test; only which bills come back is
        // compared.
        out.sort();
        return std::make_pair(out, ds.fieldCount());
    };
    // waiting at 01 for 02 or "FR", series UNI or RET: bills 1 and 3 (2 is of another series)
    const auto setor = abre("DataSetProvider_ManifestoGrupo",
                            {{"P0", "01"}, {"P1", "02"}, {"P2", "FR"}, {"P3", "AGUARDANDO EMBARQUE"}, {"P4", "UNI"},
                             {"P5", "RET"}, {"P6", "44.555.666/0001-77"}});
    EXPECT_EQ(setor.first, QStringList({"1", "3"}));
    // The field count pins the columns the provider sends, so adding or dropping one in its
    // statement means changing this number too.
    EXPECT_EQ(setor.second, 6);
    // waiting at 01 for elsewhere, or "FR" at 01: bills 1, 2, 3 and 5 (7 waits for delivery)
    const auto grupo = abre("DataSetProvider_RomaneioPorGrupo",
                            {{"P0", "01"}, {"P1", "01"}, {"P2", "01"}, {"P3", "AGUARDANDO EMBARQUE"}, {"P4", "FR"}});
    // Bill 4 stands at branch 02 and bill 6 is "EM VIAGEM", so both stay out along with 7.
    EXPECT_EQ(grupo.first, QStringList({"1", "2", "3", "5"}));
    EXPECT_EQ(grupo.second, 18);
}

TEST(ManifestoPorGrupoDireito, aUserWithoutTheScreenIsRefused)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvporgrupod_"};
    test::ServerFixtureOptions o = banco.opcoes;
    // The user has to be replaced in the options before the server fixture is built from them.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    // A try block is used because the code of the error matters, not just its type.
    try {
        f.broker(remote::identity::Operacional).appServer().call(QStringLiteral("NovoManifestoGrupo"), {"01", "GRP-1234", "02"});
        ADD_FAILURE() << "not refused";
    } catch (const data::RemoteError &e) {
        // The plate was not stored in this base, so the call could also fail for want of a
        // vehicle. The code "denied" shows that the right stopped it first.
        EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
    }
}

} // namespace
