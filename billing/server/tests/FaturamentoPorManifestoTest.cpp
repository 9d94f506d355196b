// Billing by trip manifest on the finance identity, over the wire, on SQLite or PostgreSQL: which
// manifests the search finds, the bills each carries as its nested detail, the destination a
// branch user is held to, and the lists the chosen manifests make.
#include "appserver/db/Database.h"
#include "billing/ConsultasDoManifesto.h"
#include "billing/RegrasDoManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <map>

using namespace cv;
using data::ClientDataSet;
using data::FieldType;
using data::Param;

namespace {

// Both payers are inserted as CLIENTE rows by inicia. The columns may come back padded, so the
// tests trim a CNPJ before comparing it with these constants.
constexpr auto PagadorA = "41.111.111/0001-01";
constexpr auto PagadorB = "42.222.222/0001-02";
// The server clock is pinned to this moment, and conhecimento dates bill n that many days before
// it, so bill 3 is issued on 2026-12-16.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// The fixture leaves the server start to each test, because the user differs between them. A test
// calls inicia first, as f and db are empty until then, and next writes its manifests and bills
// straight into the database. It then reads them back over the wire with pesquisa.
class FaturamentoPorManifesto : public ::testing::Test {
protected:
    void SetUp() override { CV_REQUIRE_ENGINE(); }
    // The user must be in banco.opcoes before the ServerFixture is built from it, so a test that
    // needs another identity passes it here rather than changing it afterwards. The default is
    // MASTER of branch 01.
    void inicia(appserver::UserIdentity usuario = {QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01")})
    {
        banco.opcoes.user = usuario;
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // The links go first, then the manifests, then the trips, so no row is left pointing at a
        // deleted parent. Clearing them also keeps other manifests out of the searches, whose
        // results are counted exactly.
        for (const char *t : {"ViagemManifestoConhecimento", "VIAGEMMANIFESTO", "VIAGEM"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        for (const auto &[cnpj, nome] : {std::pair{PagadorA, "PAGADOR A LTDA"}, std::pair{PagadorB, "PAGADOR B S.A."}})
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf, Condicao, Prazo, FaturamentoGrupo, CobCidade) "
                                    "values (:C, :N, 'SAO PAULO', 'SP', '001', 30, '001', 'SAO PAULO')"),
                     {p("C", QLatin1String(cnpj)), p("N", QLatin1String(nome))});
        // This one trip is the parent of each row that manifesto inserts, which is why its branch
        // and number are repeated as literals there and in the links.
        db->exec(QStringLiteral("Insert into VIAGEM (Filial, NumeroDaViagem, Placa, Emissao, DataSaida) values ('01', '00000500', "
                                "'ABC1234', :E, :E)"),
                 {Param{QStringLiteral("E"), Agora, FieldType::DateTime}});
    }
    void TearDown() override
    {
        // The handle came from the server fixture, so it is let go before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }

    // Branch, trip and series are fixed, so `numero` alone tells two manifests apart and must not
    // repeat within a test. The destination matters just to the branch-user test; elsewhere it
    // stays at 02.
    void manifesto(const char *numero, const char *situacao, const char *destino = "02")
    {
        db->exec(QStringLiteral("Insert into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) values "
                                "('01', '00000500', 'UNI', :M, :D, :S)"),
                 {p("M", QLatin1String(numero)), p("D", QLatin1String(destino)), p("S", QLatin1String(situacao))});
    }
    // Bill n (control 0000000080nn) of `pagador`, in the queue under `bloqueio`, on `manifestos`.
    void conhecimento(int n, const char *pagador, std::initializer_list<const char *> manifestos, const char *bloqueio = "001",
                      const char *cifFob = "CIF", double frete = 100)
    {
        // The same number fills two columns at different widths: n = 3 gives control 000000008003
        // and bill number 00008003.
        const QString controle = QStringLiteral("%1").arg(8000 + n, 12, 10, QLatin1Char('0'));
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal) values ('01', :C, '01', '01', '01', '02', 'UNI', :N, :E, "
                                ":P, :P, :P, :CF, :V)"),
                 {p("C", controle), p("N", QStringLiteral("%1").arg(8000 + n, 8, 10, QLatin1Char('0'))),
                  Param{QStringLiteral("E"), Agora.addDays(-n), FieldType::DateTime}, p("P", QLatin1String(pagador)),
                  p("CF", QLatin1String(cifFob)), p("V", frete)});
        // A null `bloqueio` leaves the bill without a queue row at all. That is a different case
        // from a code such as 010, where the bill is in the queue but blocked.
        if (bloqueio)
            db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, :B)"),
                     {p("C", controle), p("B", QLatin1String(bloqueio))});
        // A bill may be linked to several manifests, which is how a test puts one bill under two
        // chosen ones. With an empty list it is on none.
        for (const char *m : manifestos)
            db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                    "Controle) values ('01', '00000500', 'UNI', :M, '01', :C)"),
                     {p("M", QLatin1String(m)), p("C", controle)});
    }
    // It has to build the same text as the control in conhecimento, since the tests look up and
    // compare bills through it.
    static QString controle(int n) { return QStringLiteral("%1").arg(8000 + n, 12, 10, QLatin1Char('0')); }

    // The search as the screen runs it: the method, then the provider; manifest -> its bills' controls.
    std::map<QString, QStringList> pesquisa(const QString &destino = QStringLiteral("TODAS"), const QString &cifFob = QStringLiteral("TODOS"),
                                            QList<billing::manifesto::ManifestoEscolhido> *escolhidos = nullptr)
    {
        // The criteria travel in the method call and the dataset sends none, so the provider is
        // opened after the call and on the same broker. The call itself returns just true; the
        // manifests come from the provider.
        remote::ConnectionBroker &b = f->broker(remote::identity::Faturamento);
        EXPECT_TRUE(b.appServer()
                        .call(QStringLiteral("PesquisaManifestoFaturamento"), {QStringLiteral("1"), QStringLiteral("99999999"), destino, cifFob})
                        .toBool());
        ClientDataSet ds;
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(billing::consultas::ProviderFaturamentoManifesto));
        ds.open();
        std::map<QString, QStringList> out;
        // The detail is one dataset object fetched once. Its rows follow the current row of `ds`,
        // so it is rewound with first() for each manifest in the loop below.
        ClientDataSet *k = ds.fieldByName(QStringLiteral("SQLDataSet_FaturamentoManCtrc"))->nestedDataSet();
        for (ds.first(); !ds.eof(); ds.next()) {
            // This field is the selection mark of the search result and not the manifest's stored
            // state, which is a text such as MANIFESTO LIBERADO. Each manifest arrives already
            // marked SIM.
            EXPECT_EQ(ds.fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), "SIM");
            // The subscript creates the entry even when the detail is empty. A manifest found
            // without bills would therefore still count in the size checks instead of vanishing
            // from the map.
            QStringList &lista = out[ds.fieldByName(QStringLiteral("Manifesto"))->asString().trimmed()];
            billing::manifesto::ManifestoEscolhido m;
            for (k->first(); !k->eof(); k->next()) {
                // The map gets the trimmed control, while the structure filled below keeps the
                // field text as it arrived. That is why the tests trim again what
                // listasDosManifestos returns.
                lista << k->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
                billing::manifesto::ConhecimentoDoManifesto c;
                c.conhecimento.filialLancamento = k->fieldByName(QStringLiteral("FilialLancamento"))->asString();
                c.conhecimento.controle = k->fieldByName(QStringLiteral("Controle"))->asString();
                c.conhecimento.empresa = k->fieldByName(QStringLiteral("Empresa"))->asString();
                c.conhecimento.cnpjResponsavelPeloFrete = k->fieldByName(QStringLiteral("CnpjResponsavelPeloFrete"))->asString();
                c.conhecimento.desconto = k->fieldByName(QStringLiteral("Desconto"))->asFloat();
                c.pagador.razaoSocial = k->fieldByName(QStringLiteral("RazaoSocial"))->asString();
                m.conhecimentos << c;
            }
            // The list is appended to and not cleared, and it keeps the provider's order, on which
            // the tests rely when they pick a manifest by index.
            if (escolhidos)
                *escolhidos << m;
        }
        return out;
    }

    // Members are destroyed in reverse order, so the database options declared first outlive the
    // server and the handle.
    test::BancoDoTeste banco{"cvfatman_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// Each bill n sits alone on manifest n, so a wrong result names the rule that failed. Manifests 3
// and 4 fail by their state, 5 by a blocked bill, 6 by an invoiced one and 7 by a bill with no
// queue row.
TEST_F(FaturamentoPorManifesto, OnlyReleasedOrReceivedManifestsWithAWaitingBillAreFound)
{
    inicia();
    manifesto("00000001", "MANIFESTO LIBERADO");
    manifesto("00000002", "MANIFESTO RECEBIDO");
    manifesto("00000003", "AGUARDANDO LIBERACAO");
    manifesto("00000004", "DOCUMENTO IMPRESSO");
    manifesto("00000005", "MANIFESTO LIBERADO");   // its only bill is blocked
    manifesto("00000006", "MANIFESTO LIBERADO");   // its only bill is invoiced
    manifesto("00000007", "MANIFESTO LIBERADO");   // its only bill left the queue
    conhecimento(1, PagadorA, {"00000001"});
    conhecimento(2, PagadorA, {"00000002"});
    conhecimento(3, PagadorA, {"00000003"});
    conhecimento(4, PagadorA, {"00000004"});
    conhecimento(5, PagadorA, {"00000005"}, "010");
    conhecimento(6, PagadorA, {"00000006"});
    // Bill 6 is still in the queue under 001, and no invoice header is inserted. The FATURADO link
    // alone has to keep its manifest out.
    db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                            "values ('01', :C, '01', '00000077', 'F01', 'FATURADO')"),
             {p("C", controle(6))});
    conhecimento(7, PagadorA, {"00000007"}, nullptr);
    const auto achados = pesquisa();
    ASSERT_EQ(achados.size(), 2u);
    EXPECT_EQ(achados.at(QStringLiteral("00000001")), QStringList{controle(1)});
    EXPECT_EQ(achados.at(QStringLiteral("00000002")), QStringList{controle(2)});
}

TEST_F(FaturamentoPorManifesto, TheDetailHoldsTheManifestsWaitingBillsUnderTheChosenCifFob)
{
    inicia();
    manifesto("00000001", "MANIFESTO LIBERADO");
    conhecimento(1, PagadorA, {"00000001"}, "001", "CIF");
    conhecimento(2, PagadorB, {"00000001"}, "001", "FOB");
    conhecimento(3, PagadorB, {"00000001"}, "010", "FOB");   // blocked: not billed from here
    // a cancelled invoice's link does not count as invoiced
    db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                            "values ('01', :C, '01', '00000078', 'F01', 'CANCELADO')"),
             {p("C", controle(2))});
    // Bill 2 gets three discounts, two of them waiting. The detail must add those, 12.5 + 7.5 =
    // 20, and leave out the 100 that is already DESCONTO EFETUADO.
    db->exec(QStringLiteral("Insert into DESCONTO (Filial, Lancamento, FilialLancamento, Controle, Saldo, Situacao) values ('01', '000000000001', '01', :C, 12.5, "
                            "'AGUARDANDO FATURAMENTO')"),
             {p("C", controle(2))});
    db->exec(QStringLiteral("Insert into DESCONTO (Filial, Lancamento, FilialLancamento, Controle, Saldo, Situacao) values ('01', '000000000002', '01', :C, 7.5, "
                            "'AGUARDANDO FATURAMENTO')"),
             {p("C", controle(2))});
    db->exec(QStringLiteral("Insert into DESCONTO (Filial, Lancamento, FilialLancamento, Controle, Saldo, Situacao) values ('01', '000000000003', '01', :C, 100, "
                            "'DESCONTO EFETUADO')"),
             {p("C", controle(2))});
    QList<billing::manifesto::ManifestoEscolhido> escolhidos;
    EXPECT_EQ(pesquisa(QStringLiteral("TODAS"), QStringLiteral("TODOS"), &escolhidos).at(QStringLiteral("00000001")),
              (QStringList{controle(1), controle(2)}));
    ASSERT_EQ(escolhidos.size(), 1);
    // Bill 1 has no discount row, and its field has to read as 0. Index 1 is bill 2, as the list
    // compared above shows.
    EXPECT_DOUBLE_EQ(escolhidos[0].conhecimentos[0].conhecimento.desconto, 0);
    EXPECT_DOUBLE_EQ(escolhidos[0].conhecimentos[1].conhecimento.desconto, 20);
    // Bills 2 and 3 are both FOB, but 3 is blocked, so the filter leaves bill 2.
    EXPECT_EQ(pesquisa(QStringLiteral("TODAS"), QStringLiteral("FOB")).at(QStringLiteral("00000001")), QStringList{controle(2)});
}

TEST_F(FaturamentoPorManifesto, ABranchUserSearchesOnlyTowardsTheOwnBranch)
{
    inicia({QStringLiteral("JOAO"), QStringLiteral("3"), QStringLiteral("01")});
    // The row gives branch 01 the screen that the search asks for. The refusal test below inserts
    // no such row and expects the call to be denied.
    db->exec(QStringLiteral("Insert into PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) values ('01', '0001', '0402', '0400', "
                            "'Form_GerarFatura')"));
    manifesto("00000001", "MANIFESTO LIBERADO", "01");
    manifesto("00000002", "MANIFESTO LIBERADO", "02");
    conhecimento(1, PagadorA, {"00000001"});
    conhecimento(2, PagadorA, {"00000002"});
    // Asking for all destinations, for another branch and for the own one must give the same
    // answer, the manifest bound for 01. A request for 02 is neither refused nor answered with an
    // empty list.
    for (const char *destino : {"TODAS", "02", "01"}) {
        SCOPED_TRACE(destino);
        const auto achados = pesquisa(QLatin1String(destino));
        ASSERT_EQ(achados.size(), 1u);
        EXPECT_EQ(achados.begin()->first, "00000001");
    }
}

TEST_F(FaturamentoPorManifesto, AUserWithoutTheGenerationScreenIsRefused)
{
    inicia({QStringLiteral("SEMTELAS"), QStringLiteral("1"), QStringLiteral("01")});
    // The refusal comes back as a RemoteError with a code, not as a false result. ADD_FAILURE is
    // reached when the call returns normally, so a search that is let through fails the test.
    try {
        f->broker(remote::identity::Faturamento)
            .appServer()
            .call(QStringLiteral("PesquisaManifestoFaturamento"), {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("TODAS"),
                                                                   QStringLiteral("TODOS")});
        ADD_FAILURE() << "searched without the screen's right";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "denied");
    }
}

// The selection reads manifest 1 with bills 1 and 3, manifest 2 with bills 2 and 3, and manifest 3
// with bill 4. With the third one off, payer B stays listed through bill 3 while bill 4 drops out.
TEST_F(FaturamentoPorManifesto, ChosenManifestsGiveOnePayerRowAndEachBillOnce)
{
    inicia();
    manifesto("00000001", "MANIFESTO LIBERADO");
    manifesto("00000002", "MANIFESTO LIBERADO");
    manifesto("00000003", "MANIFESTO LIBERADO");
    conhecimento(1, PagadorA, {"00000001"});
    conhecimento(2, PagadorA, {"00000002"});
    conhecimento(3, PagadorB, {"00000001", "00000002"});   // on two chosen manifests
    conhecimento(4, PagadorB, {"00000003"});               // its manifest set to "NAO"
    QList<billing::manifesto::ManifestoEscolhido> escolhidos;
    const auto achados = pesquisa(QStringLiteral("TODAS"), QStringLiteral("TODOS"), &escolhidos);
    ASSERT_EQ(escolhidos.size(), 3);
    EXPECT_EQ(achados.at(QStringLiteral("00000002")), (QStringList{controle(2), controle(3)}));
    // Index 2 is manifest 00000003, as the search returns them in number order. The other two are
    // left as built, which shows that a manifest counts as chosen by default.
    escolhidos[2].escolhido = false;
    const billing::manifesto::ListasDoManifesto l = billing::manifesto::listasDosManifestos(escolhidos);
    ASSERT_EQ(l.pagadores.size(), 2);
    EXPECT_EQ(l.pagadores[0].cnpj.trimmed(), PagadorA);
    EXPECT_EQ(l.pagadores[0].razaoSocial.trimmed(), "PAGADOR A LTDA");
    EXPECT_EQ(l.pagadores[1].cnpj.trimmed(), PagadorB);
    QStringList listados;
    for (const auto &k : l.conhecimentos)
        listados << k.controle.trimmed();
    // The order is that of the first meeting, not of the control: manifest 1 gives bills 1 and 3,
    // then manifest 2 adds bill 2 and its repeated bill 3 is skipped.
    EXPECT_EQ(listados, (QStringList{controle(1), controle(3), controle(2)}));
}

} // namespace
