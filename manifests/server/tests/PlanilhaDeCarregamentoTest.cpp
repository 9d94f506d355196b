// The loading sheet's calculation over the wire on each engine: the listing by the branch
// fields and the period (last day whole), the figures stored into the manifests, the carrier
// share from the trip's first contract, and the screen's right.
#include "manifests/server/PlanilhaDeCarregamento.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Stores trips with manifests, bills and freight contracts, then checks which manifests a period
// and two branch fields select and which figures are stored into them. The selection is read by
// calling listaDaPlanilha() directly, while the calculation goes through the server and answers
// with the number of manifests it handled. Both use the fixed period of 9 to 10 December 2026.
// Manifests start with 77 in Carreteiro and FreteCif, so one the calculation did not reach can be
// told from one it set to zero.
data::Param pp(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// Like pp() but with the field type stated, for the trips' date and time of issue.
data::Param pd(const char *n, const QDateTime &v) { return data::Param{QLatin1String(n), v, data::FieldType::DateTime}; }

// A pesoCubado of 0 stands for a bill without cubed weight, and cifFob may hold a text that is
// neither CIF nor FOB.
struct CnhDoTeste {
    const char *controle, *cifFob;
    double peso, pesoCubado, valor, frete, icms;
    const char *viagem, *manifesto;
};

class PlanilhaPeloServidor : public manifests::test::ServidorDoTeste {
protected:
    PlanilhaPeloServidor() : ServidorDoTeste("cvplanilha_") {}
    void SetUp() override
    {
        abreServidor();
        if (IsSkipped())
            return;
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Exactly one row must change. Without the states of the two branches the insurance rates
        // would not be found, and the failure would show up only later in the figures.
        ASSERT_EQ(c->exec(QStringLiteral("UPDATE FILIAL SET Uf=:U WHERE Filial=:F"), {pp("U", "SP"), pp("F", "01")}), 1);
        ASSERT_EQ(c->exec(QStringLiteral("UPDATE FILIAL SET Uf=:U WHERE Filial=:F"), {pp("U", "MG"), pp("F", "02")}), 1);
        // Clears the rates from both states so that the SP to MG row stored next is the only one a
        // calculation from these branches can find.
        c->exec(QStringLiteral("DELETE FROM ICMS WHERE UFOrigem IN ('SP','MG')"));
        c->exec(QStringLiteral("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaAcidente, AliquotaRoubo) VALUES ('SP','MG',0.3,0.5)"));
        c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('111.222.333-44', 'MARIA')"));
        struct Via {
            const char *filial, *numero;
            QDateTime emissao;
        };
        // trip 1 is stamped late on the last day of the period; trip 4 the day after
        for (const Via &v : {Via{"01", "00000001", QDateTime(QDate(2026, 12, 10), QTime(18, 30))},
                             Via{"01", "00000002", QDateTime(QDate(2026, 12, 9), QTime(0, 0))},
                             Via{"02", "00000003", QDateTime(QDate(2026, 12, 10), QTime(0, 0))},
                             Via{"01", "00000004", QDateTime(QDate(2026, 12, 11), QTime(0, 0))},
                             Via{"01", "00000005", QDateTime(QDate(2026, 12, 9), QTime(0, 0))}})
            c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Emissao, Situacao) VALUES "
                                   "(:F, :N, 'ABC-1234', '111.222.333-44', :E, 'AGUARDANDO LIBERACAO')"),
                    {pp("F", v.filial), pp("N", v.numero), pd("E", v.emissao)});
        struct Man {
            const char *filial, *viagem, *manifesto, *destino;
        };
        // The last two digits give trip and position: 00000012 is the second manifest of trip 1.
        // Manifest 00000013 gets no bills, and 00000041 belongs to the trip issued after the
        // period.
        for (const Man &m : {Man{"01", "00000001", "00000011", "02"}, Man{"01", "00000001", "00000012", "02"},
                             Man{"01", "00000001", "00000013", "02"}, Man{"01", "00000002", "00000021", "03"},
                             Man{"02", "00000003", "00000031", "01"}, Man{"01", "00000004", "00000041", "02"},
                             Man{"01", "00000005", "00000051", "02"}})
            c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, "
                                   "Carreteiro, FreteCif) VALUES (:F, :V, 'VIA', :M, :D, 77, 77)"),
                    {pp("F", m.filial), pp("V", m.viagem), pp("M", m.manifesto), pp("D", m.destino)});
        // Bill 2 has no cubed weight, bill 3 has an unknown CifFob and bill 5 weighs nothing; each
        // leads the totals into a special case.
        for (const CnhDoTeste &b : std::initializer_list<CnhDoTeste>{
                 {"000000000001", "CIF", 100, 150, 1000, 200, 24, "00000001", "00000011"},
                 {"000000000002", "FOB", 50, 0, 1001, 100, 12, "00000001", "00000011"},
                 {"000000000003", "X", 150, 160, 500, 60, 7.2, "00000001", "00000012"},
                 {"000000000004", "CIF", 10, 0, 100, 10, 1, "00000002", "00000021"},
                 {"000000000005", "CIF", 0, 0, 100, 10, 1, "00000005", "00000051"},
             }) {
            // The one :C fills both Controle and Conhecimento.
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, Peso, PesoCubado, CifFob, ValorDaNota, "
                                   "FreteTotal, FreteIcms) VALUES ('01', :C, '01', '01', '02', 'UNI', :C, :P, :PC, :CF, :V, :FT, :I)"),
                    {pp("C", b.controle), pp("P", b.peso), pp("PC", b.pesoCubado), pp("CF", b.cifFob), pp("V", b.valor),
                     pp("FT", b.frete), pp("I", b.icms)});
            c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, "
                                   "FilialLancamento, Controle) VALUES ('01', :V, 'VIA', :M, '01', :C)"),
                    {pp("V", b.viagem), pp("M", b.manifesto), pp("C", b.controle)});
        }
        // two contracts on trip 1: only the first by its key counts; one on trip 5
        struct Contrato {
            const char *controle, *viagem;
            double frete;
        };
        // The contract with the higher control is stored first. Choosing by order of storage would
        // give 5000 where the test expects 900.
        for (const Contrato &k : {Contrato{"000000000002", "00000001", 5000}, Contrato{"000000000001", "00000001", 900},
                                  Contrato{"000000000009", "00000005", 700}}) {
            c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, FilialViagem, NumeroDaViagem) VALUES "
                                   "('01', :C, '01', :V)"),
                    {pp("C", k.controle), pp("V", k.viagem)});
            c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, "
                                   "Credito) VALUES ('01', :C, '001', '001', :F)"),
                    {pp("C", k.controle), pp("F", k.frete)});
            // A second entry under another code, which must not count as freight. If it did,
            // manifest 00000011 would get 1023 / 300 x 150 = 511.50 and not 450.
            c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, "
                                   "Credito) VALUES ('01', :C, '002', '002', 123)"),
                    {pp("C", k.controle)});
        }
    }
    void TearDown() override
    {
        fechaServidor();
    }

    // Runs the calculation on the server and returns how many manifests it covered.
    int calcula(const char *origem, const char *destino)
    {
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("CalculaPlanilhaDeCarregamento"),
                  {QDate(2026, 12, 9), QDate(2026, 12, 10), QString::fromUtf8(origem), QString::fromUtf8(destino)})
            .toInt();
    }
    // Returns the manifest numbers in the order the listing gives them, unsorted, so the expected
    // lists check the order too.
    QStringList listados(const char *origem, const char *destino)
    {
        const data::DataPacket p = manifests::server::listaDaPlanilha(
            *c, {QDate(2026, 12, 9), QDate(2026, 12, 10), QString::fromUtf8(origem), QString::fromUtf8(destino)});
        QStringList r;
        // The seventh column of the listing is the manifest number, so a column added before it
        // would shift this index.
        for (const auto &row : p.rows)
            r << row.value(6).toString().trimmed();
        return r;
    }
    // Returns the figures in the order of the SELECT. The tests address some by position: 11 is
    // SeguroRoubo, 13 its rate and 14 Carreteiro.
    QList<double> figuras(const char *manifesto)
    {
        const data::DataPacket p = c->query(
            QStringLiteral("SELECT FreteCif, FreteFob, PesoCif, PesoFob, PesoCifCub, PesoFobCub, Icms, ValorNota, PesoReal, "
                           "PesoCubado, SeguroAcidente, SeguroRoubo, AliquotaSeguroAcidente, AliquotaSeguroRoubo, Carreteiro "
                           "FROM ViagemManifesto WHERE Manifesto=:M"),
            {pp("M", manifesto)});
        QList<double> r;
        // first() may not be called on an empty list, so a manifest that is not there gives an
        // empty result.
        if (p.rows.isEmpty())
            return r;
        // A NULL reads as 0.0 here, the same as a stored zero.
        for (const auto &v : p.rows.first())
            r << v.toDouble();
        return r;
    }
};

struct CasoDaLista {
    const char *origem, *destino;
    QStringList esperado;
};

TEST_F(PlanilhaPeloServidor, listsByTheBranchFieldsAndTheWholeLastDay)
{
    // Equal branches on both sides filter nothing, just like two blank fields. The branch may come
    // with or without its name, as "03" and "02 - FIL" show. Manifest 00000051 comes before
    // 00000021 because destination 02 is listed before 03.
    for (const CasoDaLista &k : std::initializer_list<CasoDaLista>{
             {"", "", {"00000011", "00000012", "00000013", "00000051", "00000021", "00000031"}},
             {"01 - MAT", "01 - MAT", {"00000011", "00000012", "00000013", "00000051", "00000021", "00000031"}},
             {"01 - MAT", "02 - FIL", {"00000011", "00000012", "00000013", "00000051"}},
             {"", "03", {"00000021"}},
             {"02", "", {"00000031"}},
         }) {
        EXPECT_EQ(listados(k.origem, k.destino), k.esperado) << k.origem << "/" << k.destino;
    }
}

TEST_F(PlanilhaPeloServidor, storesTheTotalsAndTheCarrierShare)
{
    // The four are 11, 12 and 13 of trip 1 and 51 of trip 5; the manifest without bills counts
    // too. For 11, the value of 2001 gives 6.003 and 10.005 of insurance, stored as 6.00 and
    // 10.00, where rounding halves up would give 10.01. Manifests 11 and 12 weigh 150 each, so
    // they share the 900 as 450 and 450.
    EXPECT_EQ(calcula("01 - MAT", "02 - FIL"), 4);
    // CIF + FOB (cubed 0 counts its weight), insurance 0.3% / 0.5% of 2001 rounded half to even;
    // the trip weighs 300: 900 (first contract by key) / 300 x 150
    EXPECT_EQ(figuras("00000011"),
              (QList<double>{200, 100, 100, 50, 150, 50, 36, 2001, 150, 200, 6.0, 10.0, 0.3, 0.5, 450}));
    // an unknown CifFob counts FOB
    EXPECT_EQ(figuras("00000012"), (QList<double>{0, 60, 0, 150, 0, 160, 7.2, 500, 150, 160, 1.5, 2.5, 0.3, 0.5, 450}));
    // no bills: zeros, the old figures gone
    EXPECT_EQ(figuras("00000013"), (QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.3, 0.5, 0}));
    // a trip whose bills weigh nothing: no share
    EXPECT_EQ(figuras("00000051").value(14), 0.0);
    // outside the list: untouched
    EXPECT_EQ(figuras("00000021").value(14), 77.0);
    // This one fits both branches, but its trip was issued on 11 December, one day after the
    // period.
    EXPECT_EQ(figuras("00000041").value(14), 77.0);
    // The manifests were inserted without an Emissao, so this value has to come from the trip,
    // time of day included.
    const data::DataPacket emissao =
        c->query(QStringLiteral("SELECT Emissao FROM ViagemManifesto WHERE Manifesto='00000011'"));
    EXPECT_EQ(emissao.rows.value(0).value(0).toDateTime(), QDateTime(QDate(2026, 12, 10), QTime(18, 30)));
}

TEST_F(PlanilhaPeloServidor, blankBranchesFindNoRatesAndATripWithoutContractGetsNoShare)
{
    // A blank origin still selects the manifest of branch 01 bound for 03, but gives no state from
    // which to look up the rates.
    EXPECT_EQ(calcula("", "03"), 1);
    const QList<double> m = figuras("00000021");
    // value() gives 0.0 for a position outside the list, so the checks for zero below would mean
    // nothing on a short result.
    ASSERT_EQ(m.size(), 15);
    // The CIF freight of bill 4 replaces the stored 77, which shows that the manifest was
    // calculated although it has no rates.
    EXPECT_EQ(m.value(0), 10.0);
    EXPECT_EQ(m.value(11), 0.0);   // no rate
    // Position 13 is the rate itself and 11 the amount worked out from it; both are stored as zero
    // when no rate is found.
    EXPECT_EQ(m.value(13), 0.0);
    EXPECT_EQ(m.value(14), 0.0);   // no contract: the old 77 is replaced by 0
}

TEST(PlanilhaDireito, aUserWithoutTheScreenIsRefused)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvplanilhad_"};
    test::ServerFixtureOptions o = banco.opcoes;
    // Set before the server fixture is built, so the session belongs to a user to whom this test
    // grants no screen.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    try {
        // The dates are valid and blank branches are accepted, as the tests above show, so the
        // missing right is what should stop this call.
        f.broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("CalculaPlanilhaDeCarregamento"), {QDate(2026, 12, 9), QDate(2026, 12, 10), "", ""});
        ADD_FAILURE() << "not refused";
    } catch (const data::RemoteError &e) {
        // Any other code would mean that the call failed for a different reason, and the message
        // is printed to show which.
        EXPECT_EQ(e.code(), "denied") << e.message().toStdString();
    }
}

} // namespace
