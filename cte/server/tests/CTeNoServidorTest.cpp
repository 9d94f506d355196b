// The CT-e batch screen's server part through the in-process server and the real wire, on SQLite
// or a fresh database of the test command's PostgreSQL cluster: the searches of ImpressaoCTe over
// DataSetProvider_ImpCTe with its columns and nested rows, the DACTE marked printed, the return
// to awaiting sending with its status rules, rights and history line, and the bill deletion with
// the batch deletion on top of it.
#include "appserver/db/Database.h"
#include "billoflading/server/ExclusaoDeConhecimento.h"
#include "cte/Consultas.h"
#include "cte/server/ServidorCTe.h"
#include "invoices/server/ServidorLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "cte/server/NumeracaoDoCTe.h"

#include <QMap>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

data::Param pc(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// The bills of a batch as the screen sends them: one text, the controls separated by ";".
QVariant lista(std::initializer_list<QString> controles) { return QStringList(controles).join(u';'); }

// One bill to insert. A null lote is stored as NULL, and a null dacte also leaves the protocol and
// both XML columns NULL. The texts are borrowed pointers, so whatever they point to must live
// until cte() has run.
struct CteDoTeste {
    const char *filial, *controle, *serie, *status, *lote, *calculo;
    QDate cadastro;
    const char *dacte = nullptr;
};

// The day of the server's clock in these tests, and the end of most of the periods searched.
const QDate kHoje(2026, 12, 17);

// Runs the server in the test process on a fresh database. Tests put bills in with cte(), call the
// server's methods through one client session with chama(), and read the result directly through
// db.
class CTeNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        abre(banco.opcoes);
    }
    // Separate from SetUp because one test builds the fixture again for other users. It empties
    // the bills and adds the two clients the tests refer to.
    void abre(test::ServerFixtureOptions opcoes)
    {
        // The connection belongs to the fixture about to be replaced and has to be given back
        // before it goes.
        db = {};
        f = std::make_unique<test::ServerFixture>(opcoes);
        db = f->connection();
        // Fixes the server's time at 10:30 on kHoje. The CT-e date texts and the numbering answers
        // are compared with it to the second.
        f->setClock(QDateTime(kHoje, QTime(10, 30, 0)));
        // the demo's own bills stay out of the way
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The city codes matter: 000002 and 000003 are what the joins turn into CAMPINAS and
        // SANTOS and their IBGE codes in the column test. The contact inserted below supplies the
        // sender's telephone.
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Inscricao, Cidade, Uf, CodigoDaCidade) "
                                "VALUES ('11.111.111/0001-11', 'REMETENTE TESTE LTDA', 'REMTESTE', '110.042.490.114', 'CAMPINAS', "
                                "'SP', '000002')"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf, CodigoDaCidade) "
                                "VALUES ('22.222.222/0001-22', 'DESTINO TESTE SA', 'DESTESTE', 'SANTOS', 'SP', '000003')"));
        db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato) VALUES "
                                "('11.111.111/0001-11', 'TELEFONE COMERCIAL', '(19)3232-1000')"));
    }
    // The connection goes back before the fixture ends. After a test that has already released
    // both, these lines do nothing.
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    // The bill number is made from the last four digits of the control: 000000000006 becomes
    // 00000006. The entry time is 15:00, so a search whose last day ended at midnight would miss
    // the bill. The branch is both the one of entry and the one of origin.
    void cte(const CteDoTeste &c)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "DataDeCadastro, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, NumeroDoLote, "
                                "DACTE, FreteTotal, Volumes, NumeroDoProtocolo, XML_CTe, XMLFisco) VALUES (:F, :C, '01', :F, '02', :S, "
                                ":N, '11.111.111/0001-11', '22.222.222/0001-22', '11.111.111/0001-11', 'CIF', :D, :K, "
                                "'AGUARDANDO IMPRESSAO', :E, :L, :X, 150.25, 3, :P, :XML, :XML)"),
                 {pc("F", QLatin1String(c.filial)), pc("C", QLatin1String(c.controle)), pc("S", QLatin1String(c.serie)),
                  pc("N", QStringLiteral("0000") + QLatin1String(c.controle).right(4)),
                  data::Param{QStringLiteral("D"), QDateTime(c.cadastro, QTime(15, 0)), data::FieldType::DateTime},
                  pc("K", QLatin1String(c.calculo)), pc("E", QLatin1String(c.status)),
                  pc("L", c.lote ? QVariant(QLatin1String(c.lote)) : QVariant()),
                  pc("X", c.dacte ? QVariant(QLatin1String(c.dacte)) : QVariant()),
                  pc("P", c.dacte ? QVariant(QStringLiteral("135260000012345")) : QVariant()),
                  pc("XML", c.dacte ? QVariant(QStringLiteral("<cteProc>") + QLatin1String(c.dacte) + QStringLiteral("</cteProc>"))
                                    : QVariant())});
    }
    // one session: the search and the open that follows it
    remote::ConnectionBroker &operacional()
    {
        // The broker is kept because the server remembers the search by session: another session
        // opening the provider would not get its rows. The pointer belongs to the current fixture
        // and must be cleared whenever f is replaced.
        if (!m_operacional)
            m_operacional = &f->broker(remote::identity::Operacional);
        return *m_operacional;
    }
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return operacional().appServer().call(QLatin1String(metodo), args);
    }
    void pesquisa(ClientDataSet &ds, const remote::Args &args)
    {
        // The search comes first and returns no rows itself; the provider is then opened without a
        // command text and serves what the search selected in this session.
        chama("ImpressaoCTe", args);
        ds.setRemoteServer(&operacional());
        ds.setProviderName(QLatin1String(cte::ProviderImpCTe));
        ds.open();
    }
    // Keeps the order in which the rows were served, so the comparisons check the sorting of each
    // kind of search as well as its content.
    QStringList controles(const remote::Args &args)
    {
        ClientDataSet ds;
        pesquisa(ds, args);
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        return out;
    }
    QString texto(const QString &sql, const data::Params &p = {}) { return db->scalar(sql, p).toString().trimmed(); }
    QString statusDe(const char *controle, const char *filial = "01")
    {
        return texto(QStringLiteral("SELECT CodigoDoErroCte FROM CONHECIMENTO WHERE FilialLancamento=:F AND Controle=:C"),
                     {pc("F", QLatin1String(filial)), pc("C", QLatin1String(controle))});
    }
    int conta(const QString &sql) { return db->scalar(sql).toInt(); }

    // Declared before the fixture and the connection, and so destroyed after both: the database
    // outlasts those who use it.
    test::BancoDoTeste banco{"cvcte_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Not owned. Null means that no session has been opened yet on the current fixture.
    remote::ConnectionBroker *m_operacional = nullptr;
};

TEST_F(CTeNoServidor, eachSearchKindFindsTheBranchsBillsOfItsStatusPeriodAndSeries)
{
    const QDate d10(2026, 12, 10), d15(2026, 12, 15), d16(2026, 12, 16);
    // Each bill misses the first search for a reason of its own, apart from the first bill, which
    // meets every condition. Those of batch 000000077 have keys, since that search sorts by them.
    const CteDoTeste ctes[] = {
        {"01", "000000000001", "UNI", "000", nullptr, "FRETE CALCULADO", d15},
        {"01", "000000000002", "UNI", "000", nullptr, "AGUARDANDO CALCULO", d15},   // freight not calculated
        {"01", "000000000003", "UNI", "000", nullptr, "INFORMADO", d10},            // before the period
        {"01", "000000000004", "NF", "000", nullptr, "FRETE CALCULADO", d15},       // other series
        {"02", "000000000005", "UNI", "000", nullptr, "FRETE CALCULADO", d15},      // other branch
        {"01", "000000000006", "UNI", "539", "000000077", "FRETE CALCULADO", d16, "35261211111111000111570010000000061000000061"},
        {"01", "000000000007", "UNI", "225", "000000077", "FRETE CALCULADO", d16, "35261211111111000111570010000000071000000072"},
        {"01", "000000000008", "UNI", "100", "000000077", "FRETE CALCULADO", d16, "35261211111111000111570010000000081000000083"},
        {"01", "000000000009", "UNI", "997", "000000078", "FRETE CALCULADO", d16},  // prepared for voiding, no rejection
        {"01", "000000000010", "UNI", "105", "000000078", "FRETE CALCULADO", d16},
        {"02", "000000000011", "UNI", "539", "000000077", "FRETE CALCULADO", d16},  // other branch's batch
        {"01", "000000000012", "UNI", "ENV", nullptr, "FRETE CALCULADO", d16},
    };
    for (const CteDoTeste &c : ctes)
        cte(c);
    const QDate d14(2026, 12, 14);
    struct Caso {
        const char *nome;
        remote::Args args;
        QStringList esperados;
    };
    // The arguments are kind, first day, last day, branch, batch and series. For the period 14 to
    // 17 only bill 1 remains: 2 has no freight calculated, 3 entered on the 10th, 4 is of series
    // NF, 5 of branch 02 and 12 has status ENV. Widening the period to the whole month brings back
    // bill 3.
    const Caso casos[] = {
        {"awaiting, the period 14-17", {"AguardandoEnvio", d14, kHoje, "01", "", "UNI"}, {"000000000001"}},
        {"awaiting, the whole month", {"AguardandoEnvio", QDate(2026, 12, 1), kHoje, "01", "", "UNI"}, {"000000000001", "000000000003"}},
        {"awaiting, one day is the whole day", {"AguardandoEnvio", d15, d15, "01", "", "UNI"}, {"000000000001"}},
        {"awaiting, series NF", {"AguardandoEnvio", d14, kHoje, "01", "", "NF"}, {"000000000004"}},
        {"awaiting, branch 02", {"AguardandoEnvio", d14, kHoje, "02", "", "UNI"}, {"000000000005"}},
        {"awaiting, old clients' day count", {"AguardandoEnvio", double(QDate(1899, 12, 30).daysTo(d14)),
                                              double(QDate(1899, 12, 30).daysTo(kHoje)), "01", "", "UNI"}, {"000000000001"}},
        {"rejected", {"Rejeitados", d14, kHoje, "01", "", "UNI"}, {"000000000006", "000000000007"}},
        {"rejected, another period", {"Rejeitados", d10, d15, "01", "", "UNI"}, {}},
        {"batch, ordered by access key", {"PorLote", d14, d14, "01", " 000000077 ", "UNI"},
         {"000000000006", "000000000007", "000000000008"}},
        {"batch of branch 02", {"PorLote", d14, d14, "02", "000000077", ""}, {"000000000011"}},
        {"unknown kind", {"Outro", d14, kHoje, "01", "000000077", "UNI"}, {}},
        {"no dates", {"AguardandoEnvio", QVariant(), QVariant(), "01", "", "UNI"}, {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(controles(c.args), c.esperados) << c.nome;
}

// The accounting files' two kinds: the branch's bills of the series entered, or issued, in the
// period (a bill issued late on the last day included), by number whatever their status; the
// earlier kinds keep their order.
TEST_F(CTeNoServidor, theAccountingKindsListByEntryOrByIssueDateInNumberOrder)
{
    const QDate d15(2026, 12, 15), d16(2026, 12, 16);
    // The statuses differ on purpose, 000, 100 and 135, because these two kinds do not filter by
    // status. Bill 25 entered on the 1st and appears only when the whole month is asked for.
    const CteDoTeste ctes[] = {
        {"01", "000000000021", "UNI", "100", nullptr, "FRETE CALCULADO", d15, "35261211111111000111570010000000211000000211"},
        {"01", "000000000022", "UNI", "000", nullptr, "AGUARDANDO CALCULO", d16},
        {"01", "000000000023", "NF", "100", nullptr, "FRETE CALCULADO", d16},
        {"02", "000000000024", "UNI", "100", nullptr, "FRETE CALCULADO", d16},
        {"01", "000000000025", "UNI", "135", nullptr, "FRETE CALCULADO", QDate(2026, 12, 1)},
    };
    for (const CteDoTeste &c : ctes)
        cte(c);
    // issued a day after their entry, the second one late on the 17th; numbers in reverse
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEmissao=DataDeCadastro"));
    // Bill 22 now has the lowest number, the latest issue date and an hour near midnight. It
    // therefore comes before bill 21 in number order, and is found on the 17th only if the last
    // day counts to its end.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DataDeEmissao=:D, Conhecimento='00000001' WHERE Controle='000000000022'"),
             {data::Param{QStringLiteral("D"), QDateTime(kHoje, QTime(23, 30)), data::FieldType::DateTime}});
    const struct {
        const char *nome;
        remote::Args args;
        QStringList esperados;
    } casos[] = {
        {"entered 15-17, by number", {"DataDeCadastro", d15, kHoje, "01", "", "UNI"}, {"000000000022", "000000000021"}},
        {"issued 16-17, by number", {"DataDeEmissao", d16, kHoje, "01", "", "UNI"}, {"000000000022"}},
        {"issued in the month, by number", {"DataDeEmissao", QDate(2026, 12, 1), kHoje, "01", "", "UNI"},
         {"000000000022", "000000000021", "000000000025"}},
        {"series NF", {"DataDeCadastro", d15, kHoje, "01", "", "NF"}, {"000000000023"}},
        {"branch 02", {"DataDeEmissao", d15, kHoje, "02", "", "UNI"}, {"000000000024"}},
        {"no dates", {"DataDeEmissao", QVariant(), QVariant(), "01", "", "UNI"}, {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(controles(c.args), c.esperados) << c.nome;
    // the columns the accounting files read come with the rows
    ClientDataSet ds;
    pesquisa(ds, {"DataDeCadastro", d15, kHoje, "01", "", "UNI"});
    // Checks presence only: a column dropped from the provider's select fails here by name.
    for (const char *coluna : {"Percentual", "RazaoSocialRFrete", "InscricaoRFrete", "TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete",
                               "BairroRFrete", "IBGERemetente", "IBGEDestinatario", "IBGERemOriginal", "InscricaoRemetente",
                               "InscricaoDestinatario", "CnpjConsignatario", "CnpjRedespacho", "FreteAdeme", "RazaoSocialRemetente"})
        EXPECT_NE(ds.findField(QLatin1String(coluna)), nullptr) << coluna;
}

// The search's right reaches the two accounting screens; the CT-e's other methods keep theirs.
TEST(CTeDireitos, theAccountingScreensSearchButDoNothingElseOfTheCTe)
{
    test::BancoDoTeste banco{"cvcte_"};
    CV_REQUIRE_ENGINE();
    // An ordinary user of branch 01, so that the rights table decides, and not a special login.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    db::ConnectionHandle semCTe = f.connection();
    // Takes the CT-e screen from every profile, so that the first search is refused and whatever
    // passes later comes from the accounting screen just granted.
    semCTe->exec(QStringLiteral("DELETE FROM PerfisAcessos WHERE Form='Form_CTe'"));
    auto db = f.connection();
    remote::ConnectionBroker &op = f.broker(remote::identity::Operacional);
    const remote::Args busca{"DataDeEmissao", kHoje, kHoje, "01", "", "UNI"};
    EXPECT_THROW(op.appServer().call(QStringLiteral("ImpressaoCTe"), busca), data::RemoteError) << "no screen of the CT-e yet";
    for (const char *tela : {"Form_Sped", "Form_SpedPhoenix"}) {
        // Removes the grant of the previous round: each accounting screen has to open the search
        // on its own. The same session is used throughout, so the new right counts without another
        // login.
        db->exec(QStringLiteral("DELETE FROM PerfisAcessos WHERE Id='9999'"));
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '0001', '9999', '0600', :F)"),
                 {pc("F", QLatin1String(tela))});
        EXPECT_NO_THROW(op.appServer().call(QStringLiteral("ImpressaoCTe"), busca)) << tela;
        // Searching does not carry the right to change bills: marking as printed and returning for
        // sending are still refused.
        EXPECT_THROW(op.appServer().call(QStringLiteral("CTeImpresso"), {"01", "000000000001"}), data::RemoteError) << tela;
        EXPECT_THROW(op.appServer().call(QStringLiteral("RetornaCTeParaEnvio"), {"01", "000000000001", ""}), data::RemoteError) << tela;
    }
}

// The branch the workstation names is read only for a user who sees every branch: anyone else
// lists his session's own branch's bills whatever branch he names.
TEST_F(CTeNoServidor, aUserOfOneBranchListsOnlyHisBranchsBillsWhicheverBranchHeNames)
{
    // Both users belong to branch 01 and both ask for branch 02. JOAO, of level 1, gets his own
    // branch's bill 1; MARIA, of level 3, gets bill 5 of the branch she named.
    for (const auto &[nome, nivel, esperados] :
         {std::tuple{"JOAO", "1", QStringList{QStringLiteral("000000000001")}},
          std::tuple{"MARIA", "3", QStringList{QStringLiteral("000000000005")}}}) {
        SCOPED_TRACE(nome);
        // each user on a database of his own (on PostgreSQL the test's database outlives a fixture)
        db = {};
        f.reset();
        test::BancoDoTeste proprio{"cvcte_"};
        test::ServerFixtureOptions opcoes = proprio.opcoes;
        opcoes.user = appserver::UserIdentity{QLatin1String(nome), QLatin1String(nivel), QStringLiteral("01")};
        // The old broker went with its fixture; leaving the pointer would send the next call
        // through a destroyed object.
        m_operacional = nullptr;
        abre(opcoes);
        // the CT-e screen's right for both demo profiles
        db->exec(QStringLiteral("DELETE FROM PerfisAcessos WHERE Id='1440'"));
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '0001', '1440', "
                                "'1210', 'Form_CTe'), ('02', '0002', '1440', '1210', 'Form_CTe')"));
        cte({"01", "000000000001", "UNI", "000", nullptr, "FRETE CALCULADO", kHoje});
        cte({"02", "000000000005", "UNI", "000", nullptr, "FRETE CALCULADO", kHoje});
        EXPECT_EQ(controles({"AguardandoEnvio", kHoje, kHoje, "02", "", "UNI"}), esperados);
        // The fixture is a member while this user's database is local to the loop, so it has to be
        // released here, before the database goes out of scope.
        db = {};
        f.reset();
        m_operacional = nullptr;
    }
}

TEST_F(CTeNoServidor, theProviderServesEveryColumnTheBuildAndTheCheckListReadWithTheNestedRows)
{
    cte({"01", "000000000001", "UNI", "000", nullptr, "FRETE CALCULADO", kHoje});
    // Removing the bill's own status text leaves the one in the status table as the only source
    // for DescricaoDoErro. The two places feed the columns of the collection and delivery cities.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DescricaoDoErroCte=NULL, LocalDeColeta='000002', LocalDeEntrega='000003'"));
    // The notes, like the observation lines below, go in with the higher number first. They come
    // back in ascending order only if the nested queries sort them.
    for (const char *nf : {"00004712", "00004711"})
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                "ValorDaNota, Conteudo, DANFE) VALUES ('01', '000000000001', '11.111.111/0001-11', :N, '1', '01', 10.5, "
                                "'PECAS', '35261211111111000111550010000047111000047110')"),
                 {pc("N", QLatin1String(nf))});
    db->exec(QStringLiteral("INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES "
                            "('01', '000000000001', '002', 'segunda'), ('01', '000000000001', '001', 'primeira')"));
    ClientDataSet ds;
    pesquisa(ds, {"AguardandoEnvio", kHoje, kHoje, "01", "", "UNI"});
    ASSERT_EQ(ds.recordCount(), 1);

    using data::FieldType;
    // The two engines need not declare a column with exactly the same type, so the test compares
    // families: any text, any number, any date. A type that is none of these counts as a memo.
    enum class Tipo { Texto, Numero, Data, Memo };
    auto tipoDe = [](FieldType t) {
        switch (t) {
        case FieldType::String: case FieldType::FixedChar: return Tipo::Texto;
        case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Currency: case FieldType::Decimal:
            return Tipo::Numero;
        case FieldType::Date: case FieldType::DateTime: return Tipo::Data;
        default: return Tipo::Memo;
        }
    };
    // The names are those the readers ask for, letter by letter; spellings such as CidadeRetente
    // and FatasiaRFrete are part of the contract and must not be tidied on one side alone.
    const QStringList textos = QStringLiteral(
        "FilialLancamento Controle SerieDoConhecimento Conhecimento DACTE CodigoDoErroCte DescricaoDoErro ReEnvia Marcada "
        "NumeroDoLote NumeroDoRecibo NumeroDoProtocolo SituacaoDaImpressaoDoCtrc Servico DescricaoDoServico Modal ClasseCfop Cfop "
        "CifFob Natureza Especie CnpjRemetente CnpjDestinatario CnpjResponsavelPeloFrete CnpjConsignatario CnpjRedespacho "
        "InscricaoRemetente RazaoSocialRemetente FantasiaRemetente RemetenteFone TipoDeEnderecoRemetente EnderecoRemetente "
        "NumeroRemetente ComplementoEnderecoRem BairroRemetente CidadeRetente UfRemetente CepRemetente IBGERemetente IBGERemOriginal "
        "InscricaoDestinatario RazaoSocialDestinatario FantasiaDestinatario DestinatarioFone TipoDeEnderecoDestinatario "
        "EnderecoDestinatario NumeroDestinatario ComplementoEnderecoDes BairroDestinatario CidadeDestinatario UfDestinatario "
        "CepDestinatario IBGEDestinatario IBGEDesOriginal RedespachoInscricao RedespachoRazaoSocial FantasiaRedespacho RedespachoFone "
        "RedespachoTipoDeEndereco RedespachoEndereco RedespachoNumero RedespachoComplementoEndereco RedespachoBairro RedespachoCidade "
        "RedespachoUf RedespachoCep IBGERedespacho InscricaoConsig RazaoSocialConsig ConsigFone TipoDeEnderecoConsig EnderecoConsig "
        "NumeroConsig ComplementoEnderecoConsig BairroConsig CidadeConsig UfConsig CepConsig InscricaoRFrete FatasiaRFrete "
        "RazaoSocialRFrete TipoDeEnderecoRFrete EnderecoRFrete NumeroRFrete BairroRFrete CidadeRFrete UfRFrete CepRFrete RespFreteFone "
        "CidadeLocalColeta UfLocalColeta CidadeLocalEntrega FilialOrigem FilialDestino Rota PlacaDoVeiculo Tabela Vigencia Tarifa "
        "CodigoDoProduto FilialCotacao ControleCotacao ColetaFilial ColetaControle DACTEOrigemComplemento VersaoManualCTe")
                                   .split(u' ');
    const QStringList numeros = QStringLiteral(
        "FretePeso FreteValor FreteCat FreteGris FretePedagio FreteSeguro FreteColeta FreteEntrega FreteDespacho FretePercentual "
        "FretePesoExcedente FretePorNotaFiscal FreteTaxas FreteOutros FreteAdeme FreteTotal FreteIcms FreteAliquotaIcms ValorDaNota "
        "Peso PesoCubado Volumes")
                                    .split(u' ');
    for (const QString &n : textos) {
        const data::Field *c = ds.fieldByName(n);
        // Stops the test at the first absent column, since the next line reads its definition.
        ASSERT_NE(c, nullptr) << n.toStdString();
        EXPECT_EQ(tipoDe(c->def().type), Tipo::Texto) << n.toStdString();
    }
    for (const QString &n : numeros) {
        ASSERT_NE(ds.fieldByName(n), nullptr) << n.toStdString();
        EXPECT_EQ(tipoDe(ds.fieldByName(n)->def().type), Tipo::Numero) << n.toStdString();
    }
    for (const char *n : {"DataDeCadastro", "PrevisaoDeEntrega"})
        EXPECT_EQ(tipoDe(ds.fieldByName(QLatin1String(n))->def().type), Tipo::Data) << n;
    for (const char *n : {"XML_CTe", "XMLFisco"})
        ASSERT_NE(ds.fieldByName(QLatin1String(n)), nullptr) << n;
    // The width counts as well as the name: a status text from SEFAZ has to fit in the first
    // column, and SIM or NAO in the second.
    EXPECT_GE(ds.fieldByName(QStringLiteral("DescricaoDoErro"))->def().size, 250);
    EXPECT_GE(ds.fieldByName(QStringLiteral("Marcada"))->def().size, 3);

    // the status text falls back to the table's, the joins reach parties, cities and the phone
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DescricaoDoErro"))->asString().trimmed(), QStringLiteral("Aguardando Envio para o SEFAZ"));
    // ReEnvia comes from the status table's entry for code 000, and Marcada starts as NAO for each
    // row that a search brings.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ReEnvia"))->asString().trimmed(), QStringLiteral("SIM"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("NAO"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CidadeRetente"))->asString().trimmed(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("IBGERemetente"))->asString().trimmed(), QStringLiteral("35.095.02"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("IBGEDestinatario"))->asString().trimmed(), QStringLiteral("35.485.00"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("RemetenteFone"))->asString().trimmed(), QStringLiteral("(19)3232-1000"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("FatasiaRFrete"))->asString().trimmed(), QStringLiteral("REMTESTE"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("CidadeLocalEntrega"))->asString().trimmed(), QStringLiteral("SANTOS"));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("FreteTotal"))->asFloat(), 150.25);

    // The invoices and observations are nested datasets reached through a field of the bill's row,
    // and show the rows of the current bill.
    ClientDataSet *nf = ds.fieldByName(QStringLiteral("SQLDataSet_ImpCTeNf"))->nestedDataSet();
    ASSERT_NE(nf, nullptr);
    QStringList notas;
    for (nf->first(); !nf->eof(); nf->next())
        notas << nf->fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed() + u'/' +
                     nf->fieldByName(QStringLiteral("Conteudo"))->asString().trimmed();
    EXPECT_EQ(notas, (QStringList{QStringLiteral("00004711/PECAS"), QStringLiteral("00004712/PECAS")}));
    for (const char *n : {"SerieDaNota", "Servico", "Volumes", "Peso", "ValorDaNota", "Unidades", "QuantidadeDePalete",
                          "OrdemDeCompraAlternativo", "PedidoDeCompra", "DANFE"})
        EXPECT_NE(nf->fieldByName(QLatin1String(n)), nullptr) << n;
    ClientDataSet *obs = ds.fieldByName(QStringLiteral("SQLDataSet_ImpCTeObs"))->nestedDataSet();
    ASSERT_NE(obs, nullptr);
    QStringList linhas;
    for (obs->first(); !obs->eof(); obs->next())
        linhas << obs->fieldByName(QStringLiteral("Observacao"))->asString().trimmed();
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("primeira"), QStringLiteral("segunda")}));

    // a status text the last answer stored wins over the table's
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET DescricaoDoErroCte='Rejeicao: texto do SEFAZ'"));
    ClientDataSet de_novo;
    pesquisa(de_novo, {"AguardandoEnvio", kHoje, kHoje, "01", "", "UNI"});
    EXPECT_EQ(de_novo.fieldByName(QStringLiteral("DescricaoDoErro"))->asString().trimmed(), QStringLiteral("Rejeicao: texto do SEFAZ"));
}

// The demo stores its bills 000000009001 to 000000009006 and the delivery lists' 000000009101 and
// 000000009102 itself, and the accounting files' six take 000000009103 to 000000009108 from the
// counter: the branch's counter is left past them, so the next new bill never takes one (even
// once the demo rows are gone).
TEST_F(CTeNoServidor, theDemosSeededBillsLeaveTheBranchCounterPastThem)
{
    // The fixture has deleted the demo's bills, so these numbers come from the counter and not
    // from the highest row. The second call sees the first one's advance within the same open
    // transaction.
    db::Transaction tx(*db);
    EXPECT_EQ(invoices::server::proximoControleDoConhecimento(*db, QStringLiteral("01")), QStringLiteral("000000009109"));
    EXPECT_EQ(invoices::server::proximoControleDoConhecimento(*db, QStringLiteral("01")), QStringLiteral("000000009110"));
}

TEST_F(CTeNoServidor, theNamedStatementsRunOnThisEngine)
{
    // The one parameter, Filial, is bound for each of them. The content does not matter here, only
    // that the engine accepts the text.
    for (const char *sql : {cte::consulta::LoteVazio, cte::consulta::PastaDeAverbacao, cte::consulta::ConfiguracaoDoEnviador})
        EXPECT_NO_THROW(db->query(QString::fromUtf8(sql), {pc("Filial", QStringLiteral("01"))})) << sql;
    ClientDataSet vazio;
    vazio.setRemoteServer(&operacional());
    vazio.setProviderName(QLatin1String(cte::ProviderImpCTe));
    vazio.open();   // before any search: nothing
    EXPECT_EQ(vazio.recordCount(), 0);
}

// The status table holds every code the CT-e screens name, and only awaiting sending and the
// data rejections may be sent again.
TEST_F(CTeNoServidor, theStatusTableSaysWhichCodesMayBeSentAgain)
{
    const data::DataPacket p = db->query(QStringLiteral("SELECT CodigoDoErro, ReEnvia, DescricaoDoErro FROM SpedErros WHERE Sped='CT-e'"));
    // A QMap is walked in key order, so the list built from it below is sorted whatever order the
    // engine returned the rows in.
    QMap<QString, QString> reenvia;
    for (const data::Row &r : p.rows) {
        reenvia.insert(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
        EXPECT_FALSE(r.value(2).toString().trimmed().isEmpty()) << r.value(0).toString().toStdString();
    }
    // The codes the screens refer to; one without a row in the table would leave a bill with no
    // status text and no answer on sending again.
    for (const char *c : {"000", "100", "101", "102", "103", "104", "105", "135", "204", "225", "539", "997", "ENV", "CAN"})
        EXPECT_TRUE(reenvia.contains(QLatin1String(c))) << c;
    QStringList sim;
    for (auto it = reenvia.cbegin(); it != reenvia.cend(); ++it)
        if (it.value() == QLatin1String("SIM"))
            sim << it.key();
    // 996: refused by the server sender's pre-send checks, sent again once corrected
    EXPECT_EQ(sim, (QStringList{QStringLiteral("000"), QStringLiteral("217"), QStringLiteral("225"), QStringLiteral("297"),
                                QStringLiteral("996")}));
}

TEST_F(CTeNoServidor, cteImpressoMarksOnlyAnAuthorisedBillAwaitingPrintOnceForTheSessionsUser)
{
    // Three situations: bill 1 is authorised, bill 2 rejected, and bill 3 authorised for the call
    // that sends a login.
    cte({"01", "000000000001", "UNI", "100", "000000077", "FRETE CALCULADO", kHoje, "35261211111111000111570010000000011000000019"});
    cte({"01", "000000000002", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje});
    cte({"01", "000000000003", "UNI", "100", "000000077", "FRETE CALCULADO", kHoje, "35261211111111000111570010000000031000000034"});
    const QString historicos = QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Controle=");

    EXPECT_EQ(chama("CTeImpresso", {"01", "000000000001"}), QVariant(true));
    EXPECT_EQ(texto(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO WHERE Controle='000000000001'")),
              QStringLiteral("DOCUMENTO IMPRESSO"));
    // The second call is not an error but a false: the bill no longer awaits printing, so it gets
    // no second history line.
    EXPECT_EQ(chama("CTeImpresso", {"01", "000000000001"}), QVariant(false));   // again: nothing changes
    EXPECT_EQ(conta(historicos + QStringLiteral("'000000000001'")), 1);

    // the three-argument form: the login sent is not who is recorded
    EXPECT_EQ(chama("CTeImpresso", {"01", "000000000003", "JOAO"}), QVariant(true));
    EXPECT_EQ(texto(QStringLiteral("SELECT Usuario FROM ConhecimentoHistoricoNova WHERE Controle='000000000003'")),
              QStringLiteral("MASTER"));

    // Status 539 is not an authorisation, so the call answers false, and neither the print status
    // nor the history moves.
    EXPECT_EQ(chama("CTeImpresso", {"01", "000000000002"}), QVariant(false));
    EXPECT_EQ(texto(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO WHERE Controle='000000000002'")),
              QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(conta(historicos + QStringLiteral("'000000000002'")), 0);
}

TEST(CTeRegras, theStatusRulesOfEachReturnAndOfTheDeletion)
{
    using cte::server::ModoDeRetorno;
    struct Caso {
        const char *status;
        bool registro, todos, master, exclusaoImpedida;
    };
    // The columns are the single return, the return of all, the MASTER return, and whether
    // deletion is barred. For 225 only the single return is closed; for 100 every return is closed
    // and so is deletion. The last line, " 539 ", shows that padding around a status does not
    // change the result.
    const Caso casos[] = {
        {"103", true, true, true, true},    {"104", true, true, true, false},  {"105", true, true, true, true},
        {"539", true, true, true, false},   {"204", true, true, true, false},  {"225", false, true, true, false},
        {"000", false, false, true, false}, {"100", false, false, false, true}, {"101", false, false, true, true},
        {"102", false, false, true, true},  {"135", false, false, true, true}, {"ENV", false, false, true, true},
        {"CAN", false, false, true, true},  {"215", false, false, true, false}, {" 539 ", true, true, true, false},
    };
    for (const Caso &c : casos) {
        const QString s = QLatin1String(c.status);
        EXPECT_EQ(cte::server::statusPermiteRetorno(s, ModoDeRetorno::Registro), c.registro) << c.status;
        EXPECT_EQ(cte::server::statusPermiteRetorno(s, ModoDeRetorno::Todos), c.todos) << c.status;
        EXPECT_EQ(cte::server::statusPermiteRetorno(s, ModoDeRetorno::Master), c.master) << c.status;
        EXPECT_EQ(cte::server::statusImpedeExclusao(s), c.exclusaoImpedida) << c.status;
    }
    // The mode is read without regard to surrounding spaces or case, and an empty text means the
    // single return, the mode with the fewest rights.
    EXPECT_EQ(cte::server::modoDeRetorno(QStringLiteral(" master ")), ModoDeRetorno::Master);
    EXPECT_EQ(cte::server::modoDeRetorno(QStringLiteral("TODOS")), ModoDeRetorno::Todos);
    EXPECT_EQ(cte::server::modoDeRetorno(QString()), ModoDeRetorno::Registro);
}

TEST_F(CTeNoServidor, theReturnClearsTheCTeWritesItsHistoryAndRefusesWhatItsModeForbids)
{
    struct Caso {
        const char *controle, *status, *modo;
        bool aceito;
    };
    const Caso casos[] = {
        {"000000000001", "539", "", true},
        {"000000000002", "225", "", false},
        {"000000000003", "225", "TODOS", true},
        {"000000000004", "225", "MASTER", true},
        {"000000000005", "000", "", false},
        {"000000000006", "000", "MASTER", true},
        {"000000000007", "100", "MASTER", false},
        {"000000000008", "100", "TODOS", false},
    };
    int n = 0;
    for (const Caso &c : casos) {
        const QString dacte = QStringLiteral("352612111111110001115700100000000%1100000001").arg(++n, 2, 10, QLatin1Char('0'));
        // CteDoTeste keeps only a pointer, so the bytes of the key need a variable that lives
        // until the insertion on the next line is done.
        const QByteArray d = dacte.toLatin1();
        cte({"01", c.controle, "UNI", c.status, "000000077", "FRETE CALCULADO", kHoje, d.constData()});
    }
    for (const Caso &c : casos) {
        // The tail shared by the queries on this bill, so that each check names only its column.
        const QString onde = QStringLiteral(" FROM CONHECIMENTO WHERE Controle='%1'").arg(QLatin1String(c.controle));
        if (c.aceito) {
            EXPECT_EQ(chama("RetornaCTeParaEnvio", {"01", c.controle, c.modo}), QVariant(true)) << c.controle;
            EXPECT_EQ(statusDe(c.controle), QStringLiteral("000")) << c.controle;
            // The return has to leave nothing of the former CT-e: the key, XML, batch and protocol
            // go back to NULL, and not merely to an empty text.
            EXPECT_TRUE(db->scalar(QStringLiteral("SELECT DACTE") + onde).isNull()) << c.controle;
            EXPECT_TRUE(db->scalar(QStringLiteral("SELECT XML_CTe") + onde).isNull()) << c.controle;
            EXPECT_TRUE(db->scalar(QStringLiteral("SELECT NumeroDoLote") + onde).isNull()) << c.controle;
            EXPECT_TRUE(db->scalar(QStringLiteral("SELECT NumeroDoProtocolo") + onde).isNull()) << c.controle;
            EXPECT_EQ(texto(QStringLiteral("SELECT Conhecimento") + onde), QLatin1String(c.controle));
            EXPECT_EQ(texto(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc") + onde), QStringLiteral("AGUARDANDO IMPRESSAO"));
            EXPECT_EQ(texto(QStringLiteral("SELECT Historico FROM ConhecimentoHistoricoNova WHERE Controle='%1'")
                                .arg(QLatin1String(c.controle))),
                      QLatin1String(cte::server::HistoricoDoRetorno));
        } else {
            try {
                chama("RetornaCTeParaEnvio", {"01", c.controle, c.modo});
                ADD_FAILURE() << c.controle << " was returned";
            } catch (const data::RemoteError &e) {
                // The wording depends on the mode: MASTER has a message of its own and the other
                // two share one.
                EXPECT_EQ(e.message(), QLatin1String(c.modo) == QLatin1String("MASTER")
                                           ? QString::fromUtf8("Status do registro não permite esta operação!")
                                           : QString::fromUtf8("O Status deste registro não permite esta ação!"))
                    << c.controle;
            }
            // A refusal leaves the status, the key and the history exactly as before the call.
            EXPECT_EQ(statusDe(c.controle), QLatin1String(c.status)) << c.controle;
            EXPECT_FALSE(db->scalar(QStringLiteral("SELECT DACTE") + onde).isNull()) << c.controle;
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Controle='%1'")
                                .arg(QLatin1String(c.controle))),
                      0);
        }
    }
    // a bill of another branch is not this session's to return
    cte({"02", "000000000009", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje});
    // Status 539 would allow this return, so the refusal can only come from the bill belonging to
    // branch 02.
    EXPECT_THROW(chama("RetornaCTeParaEnvio", {"02", "000000000009", ""}), data::RemoteError);
    EXPECT_EQ(statusDe("000000000009", "02"), QStringLiteral("539"));
}

TEST_F(CTeNoServidor, theMasterReturnOfACancelledCTeKeepsItsFiscalRecord)
{
    const char *dacte = "35261211111111000111570010000000011000000019";
    cte({"01", "000000000001", "UNI", "101", "000000077", "FRETE CALCULADO", kHoje, dacte});
    // Adds what a cancelled CT-e has beyond an authorised one, the cancellation protocol and its
    // XML, so that the kept record can be checked for both.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET ProtocoloDeCancelamento='135260000099999', XML_CTeCancelada='<procEventoCTe/>'"));
    EXPECT_EQ(chama("RetornaCTeParaEnvio", {"01", "000000000001", "MASTER"}), QVariant(true));
    EXPECT_EQ(statusDe("000000000001"), QStringLiteral("000"));
    // The return clears these columns in the bill, so the row in ConhecimentoCTeAnterior is where
    // they are still found. It must show the values from before the return, including status 101,
    // and the user who made it.
    const data::DataPacket anterior = db->query(QStringLiteral(
        "SELECT DACTE, Conhecimento, NumeroDoProtocolo, ProtocoloDeCancelamento, XML_CTe, XMLFisco, XML_CTeCancelada, "
        "CodigoDoErroCte, Usuario FROM ConhecimentoCTeAnterior WHERE FilialLancamento='01' AND Controle='000000000001'"));
    ASSERT_EQ(anterior.rows.size(), 1);
    const data::Row &r = anterior.rows.first();
    EXPECT_EQ(r.value(0).toString().trimmed(), QLatin1String(dacte));
    EXPECT_EQ(r.value(1).toString().trimmed(), QStringLiteral("00000001"));
    EXPECT_EQ(r.value(2).toString().trimmed(), QStringLiteral("135260000012345"));
    EXPECT_EQ(r.value(3).toString().trimmed(), QStringLiteral("135260000099999"));
    EXPECT_EQ(r.value(4).toString(), QStringLiteral("<cteProc>") + QLatin1String(dacte) + QStringLiteral("</cteProc>"));
    EXPECT_EQ(r.value(5).toString(), r.value(4).toString());
    EXPECT_EQ(r.value(6).toString(), QStringLiteral("<procEventoCTe/>"));
    EXPECT_EQ(r.value(7).toString().trimmed(), QStringLiteral("101"));
    EXPECT_EQ(r.value(8).toString().trimmed(), QStringLiteral("MASTER"));

    // a rejected CT-e was never a fiscal document: nothing to keep
    cte({"01", "000000000002", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje});
    // The same operation on status 539 adds no row to that table.
    chama("RetornaCTeParaEnvio", {"01", "000000000002", ""});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoCTeAnterior WHERE Controle='000000000002'")), 0);
}

TEST_F(CTeNoServidor, aReturnAndItsHistoryLineAreWrittenTogetherOrNotAtAll)
{
    cte({"01", "000000000001", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje, "35261211111111000111570010000000011000000019"});
    // the history line fails: the return must not stay
    if (db->backend() == db::Backend::SQLite)
        db->execScript(QStringLiteral("CREATE TRIGGER falha_historico BEFORE INSERT ON ConhecimentoHistoricoNova "
                                      "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END;"));
    else
        db->execScript(QStringLiteral("CREATE FUNCTION falha_historico() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                      "RAISE EXCEPTION 'falha injetada'; END $$; CREATE TRIGGER falha_historico BEFORE INSERT ON "
                                      "ConhecimentoHistoricoNova FOR EACH ROW EXECUTE FUNCTION falha_historico();"));
    EXPECT_THROW(chama("RetornaCTeParaEnvio", {"01", "000000000001", ""}), data::RemoteError);
    // The bill keeps its old status and key although the return itself was permitted: the change
    // of the bill is undone along with the line that could not be written.
    EXPECT_EQ(statusDe("000000000001"), QStringLiteral("539"));
    EXPECT_FALSE(db->scalar(QStringLiteral("SELECT DACTE FROM CONHECIMENTO WHERE Controle='000000000001'")).isNull());
}

TEST_F(CTeNoServidor, gerarHistoricoCTeNovoWritesTheLineForTheSessionsUser)
{
    cte({"01", "000000000001", "UNI", "000", nullptr, "FRETE CALCULADO", kHoje});
    // The call claims branch 02 and user JOAO, and both are ignored: the line is stored with
    // MASTER and branch 01, taken from the session. Only the text comes from the caller.
    chama("GerarHistoricoCTeNovo", {"01", "000000000001", "02", "JOAO", "CT-e Retornado para o Status de Aguardando Envio.", "", "", "", ""});
    const data::DataPacket h = db->query(QStringLiteral("SELECT Usuario, Filial, Historico FROM ConhecimentoHistoricoNova"));
    ASSERT_EQ(h.rows.size(), 1);
    EXPECT_EQ(h.rows[0].value(0).toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(h.rows[0].value(2).toString(), QStringLiteral("CT-e Retornado para o Status de Aguardando Envio."));
    // There is no bill with this control, so no history line may be made for it.
    EXPECT_THROW(chama("GerarHistoricoCTeNovo", {"01", "000000009999", "01", "MASTER", "x", "", "", "", ""}), data::RemoteError);
}

// Rows of every table that hangs on a bill, and a pickup order that points at it.
void penduraTudo(db::Connection &c, const char *controle)
{
    const data::Params k{pc("F", QStringLiteral("01")), pc("C", QLatin1String(controle))};
    // The same two parameters, branch and control, serve for every insertion. The last row is a
    // pickup order with a control of its own, 999999990001, tied to the bill only through
    // FilialCte and ControleCte; deleting the bill has to clear that link and keep the order.
    const char *insercoes[] = {
        "INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES (:F, 'UNI', '00000001', :F, :C)",
        "INSERT INTO ConhecimentoAEmbarcar (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES (:F, :C, '001')",
        "INSERT INTO ConhecimentoColeta (FilialLancamento, Controle, Coleta) VALUES (:F, :C, '00000001')",
        "INSERT INTO ConhecimentoContaCorrente (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO ConhecimentoCubagem (FilialLancamento, Controle, Ordem) VALUES (:F, :C, '001')",
        "INSERT INTO ConhecimentoFrete (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO ConhecimentoGrupo (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo) VALUES (:F, :C, '01', '000000000777')",
        "INSERT INTO ConhecimentoHistorico (FilialLancamento, Controle, Historico) VALUES (:F, :C, 'antigo')",
        "INSERT INTO ConhecimentoLocalDeEntrega (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO ConhecimentoLocalDeSaida (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) VALUES (:F, :C, '11.111.111/0001-11', '00000001', '1', '01')",
        "INSERT INTO ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES (:F, :C, '001', 'obs')",
        "INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle) VALUES (:F, :C, :F, :C)",
        "INSERT INTO ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha, Historico) VALUES (:F, :C, '001', 'hst')",
        "INSERT INTO ConhecimentoRedespacho (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO MercadoriaEmbarcada (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO MercadoriaDesembarcada (FilialLancamento, Controle) VALUES (:F, :C)",
        "INSERT INTO ConhecimentoHistoricoNova (FilialLancamento, Controle, Historico) VALUES (:F, :C, 'nova')",
        "INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, CadastroDestinatario, "
        "CnpjRemetente, FilialCte, ControleCte) VALUES (:F, '999999990001', '01', :F, '99999001', '2026-12-01', '2026-12-01', 'CADASTRADO', "
        "'11.111.111/0001-11', :F, :C)",
    };
    for (const char *sql : insercoes)
        c.exec(QString::fromUtf8(sql), k);
}

int linhasPenduradas(db::Connection &c, const char *controle)
{
    int n = 0;
    // Walks the table list the deletion itself uses, so a table added there is counted here too.
    for (const QString &t : billoflading::server::tabelasDoConhecimento()) {
        // This table may be absent from the database, and counting in it would then fail. The
        // catalogue is asked first, in each engine's own way, and the table is passed over when it
        // is not found.
        if (t == QLatin1String("ViagemManifestoConhecimento") &&
            c.scalar(c.backend() == db::Backend::SQLite
                         ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE name='ViagemManifestoConhecimento'")
                         : QStringLiteral("SELECT 1 FROM information_schema.tables WHERE lower(table_name)='viagemmanifestoconhecimento'"))
                .isNull())
            continue;
        // The occurrence history has no Controle column; penduraTudo stores the bill's control in
        // its Lancamento.
        const QString onde = t == QLatin1String("ConhecimentoOcorrenciaHst") ? QStringLiteral("Lancamento") : QStringLiteral("Controle");
        n += c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=:C").arg(t, onde), {pc("C", QLatin1String(controle))}).toInt();
    }
    return n;
}

TEST_F(CTeNoServidor, theBillDeletionTakesEveryDependentRowFreesThePickupAndLeavesAnAuditRow)
{
    cte({"01", "000000000001", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje, "35261211111111000111570010000000011000000019"});
    cte({"01", "000000000002", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje});
    penduraTudo(*db, "000000000001");
    const int antes = linhasPenduradas(*db, "000000000001");
    // Makes sure there is something to delete, for a count of zero afterwards would prove nothing
    // if it had been near zero before.
    EXPECT_GE(antes, 20);
    // The neighbour's count is taken before the deletion, to show later that the condition on the
    // control did not reach other bills.
    const int daOutra = linhasPenduradas(*db, "000000000002");

    {
        // The deletion works inside a transaction opened and committed by its caller; it does not
        // close it itself.
        db::Transaction tx(*db);
        billoflading::server::excluiConhecimento(*db, {QStringLiteral("01"), QStringLiteral("000000000001"), QStringLiteral("MASTER"),
                                                       QDateTime(kHoje, QTime(11, 0))});
        tx.commit();
    }
    EXPECT_EQ(linhasPenduradas(*db, "000000000001"), 0);
    EXPECT_EQ(linhasPenduradas(*db, "000000000002"), daOutra);
    // The pickup order is still there, with both halves of its link to the bill empty, so it can
    // be used for another bill.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Coleta WHERE Controle='999999990001' AND FilialCte IS NULL AND ControleCte IS NULL")), 1);
    // One row keeps what identified the deleted bill, together with who deleted it and when. The
    // time is the 11:00 passed in the request, not the 10:30 of the server's clock.
    const data::DataPacket audit = db->query(QStringLiteral(
        "SELECT Conhecimento, SerieDoConhecimento, DACTE, CodigoDoErroCte, Usuario, DataDaExclusao FROM ConhecimentoExcluido"));
    ASSERT_EQ(audit.rows.size(), 1);
    EXPECT_EQ(audit.rows[0].value(0).toString().trimmed(), QStringLiteral("00000001"));
    EXPECT_EQ(audit.rows[0].value(1).toString().trimmed(), QStringLiteral("UNI"));
    EXPECT_EQ(audit.rows[0].value(2).toString().trimmed(), QStringLiteral("35261211111111000111570010000000011000000019"));
    EXPECT_EQ(audit.rows[0].value(3).toString().trimmed(), QStringLiteral("539"));
    EXPECT_EQ(audit.rows[0].value(4).toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(audit.rows[0].value(5).toDateTime(), QDateTime(kHoje, QTime(11, 0)));

    // an invoiced bill stays: billing would point at nothing
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle) VALUES ('01', '000000000002')"));
    // The transaction is committed after the refusal on purpose: anything the call had already
    // deleted would then be gone for good, so finding the bill with its status proves that nothing
    // was kept of the attempt.
    db::Transaction tx(*db);
    EXPECT_THROW(billoflading::server::excluiConhecimento(*db, {QStringLiteral("01"), QStringLiteral("000000000002"),
                                                                QStringLiteral("MASTER"), QDateTime(kHoje, QTime(11, 0))}),
                 data::RemoteError);
    tx.commit();
    EXPECT_EQ(statusDe("000000000002"), QStringLiteral("539"));
}

TEST_F(CTeNoServidor, aFailureHalfWayLeavesTheBillAndAllItsRowsAsTheyWere)
{
    cte({"01", "000000000001", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje});
    penduraTudo(*db, "000000000001");
    const int antes = linhasPenduradas(*db, "000000000001");
    // The failure is set on one of the dependent tables, so the deletion breaks while it is at
    // work and not at its opening checks.
    if (db->backend() == db::Backend::SQLite)
        db->execScript(QStringLiteral("CREATE TRIGGER falha_exclusao BEFORE DELETE ON MercadoriaEmbarcada "
                                      "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END;"));
    else
        db->execScript(QStringLiteral("CREATE FUNCTION falha_exclusao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                      "RAISE EXCEPTION 'falha injetada'; END $$; CREATE TRIGGER falha_exclusao BEFORE DELETE ON "
                                      "MercadoriaEmbarcada FOR EACH ROW EXECUTE FUNCTION falha_exclusao();"));
    {
        db::Transaction tx(*db);
        // The error comes from the database and not from a rule, so any exception type will do
        // here.
        EXPECT_ANY_THROW(billoflading::server::excluiConhecimento(
            *db, {QStringLiteral("01"), QStringLiteral("000000000001"), QStringLiteral("MASTER"), QDateTime(kHoje, QTime(11, 0))}));
        tx.commit();   // the caller's other work may go on: the deletion undid its own
    }
    EXPECT_EQ(linhasPenduradas(*db, "000000000001"), antes);
    // The pickup must still point at the bill, and no audit row may tell of a deletion that did
    // not happen.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Coleta WHERE Controle='999999990001' AND ControleCte='000000000001'")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoExcluido")), 0);

    // through the batch deletion the bill is named and stays
    const QString msg = chama("DeletarLoteCTe", {lista({QStringLiteral("000000000001")})}).toString();
    EXPECT_TRUE(msg.contains(QStringLiteral("000000000001"))) << msg.toStdString();
    EXPECT_EQ(linhasPenduradas(*db, "000000000001"), antes);
}

TEST_F(CTeNoServidor, theBatchDeletionKeepsWhatSefazHoldsAndNamesIt)
{
    // Statuses 100, 101 and 105 bar deletion, while 539 allows it. The fifth bill would also be
    // deletable by its status, but belongs to another branch.
    cte({"01", "000000000001", "UNI", "100", "000000077", "FRETE CALCULADO", kHoje, "35261211111111000111570010000000011000000019"});
    cte({"01", "000000000002", "UNI", "101", "000000077", "FRETE CALCULADO", kHoje, "35261211111111000111570010000000021000000024"});
    cte({"01", "000000000003", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje});
    cte({"01", "000000000004", "UNI", "105", "000000077", "FRETE CALCULADO", kHoje});
    cte({"02", "000000000005", "UNI", "539", "000000077", "FRETE CALCULADO", kHoje});   // not the session's branch
    const QString msg =
        chama("DeletarLoteCTe", {lista({QStringLiteral("000000000001"), QStringLiteral("000000000002"),
                                              QStringLiteral("000000000003"), QStringLiteral("000000000004"),
                                              QStringLiteral("000000000005")})})
            .toString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle='000000000003'")), 0);
    for (const char *mantido : {"000000000001", "000000000002", "000000000004"}) {
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle='%1'").arg(QLatin1String(mantido))), 1);
        EXPECT_TRUE(msg.contains(QLatin1String(mantido))) << mantido;
    }
    // The text names what stayed, so the deleted bill must not appear in it. The bill of branch 02
    // is checked in its table only.
    EXPECT_FALSE(msg.contains(QStringLiteral("000000000003")));
    EXPECT_EQ(statusDe("000000000005", "02"), QStringLiteral("539"));
    // An empty list is accepted and answered with an empty text, the same answer as when there is
    // nothing to report.
    EXPECT_EQ(chama("DeletarLoteCTe", {lista({})}).toString(), QString());
}

// A user who may use the screen but is not MASTER: the MASTER repairs are refused by the server.
TEST(CTeDireitos, theMasterRepairsAreRefusedToAnyOtherLogin)
{
    test::BancoDoTeste banco{"cvcte_"};
    CV_REQUIRE_ENGINE();
    // The login has the highest level used in these tests, 9, and is still not MASTER: the repairs
    // depend on the name and not on the level.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // The statuses are chosen so that they would not stand in the way: 000 may be returned in
    // MASTER mode and 539 may be deleted. What is refused below is therefore the login.
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, CodigoDoErroCte) VALUES ('01', '000000000001', '01', '01', '02', "
                            "'UNI', '00000001', '000'), ('01', '000000000002', '01', '01', '02', 'UNI', '00000002', '539')"));
    remote::ConnectionBroker &op = f.broker(remote::identity::Operacional);
    EXPECT_THROW(op.appServer().call(QStringLiteral("RetornaCTeParaEnvio"), {"01", "000000000001", "MASTER"}), data::RemoteError);
    EXPECT_THROW(op.appServer().call(QStringLiteral("DeletarLoteCTe"), {lista({QStringLiteral("000000000002")})}),
                 data::RemoteError);
    // Both bills are still there and the first keeps its status, so the refusals came before any
    // change.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO")).toInt(), 2);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CodigoDoErroCte FROM CONHECIMENTO WHERE Controle='000000000001'")).toString().trimmed(),
              QStringLiteral("000"));
    // the ordinary return stays open to the same user
    EXPECT_EQ(op.appServer().call(QStringLiteral("RetornaCTeParaEnvio"), {"01", "000000000002", ""}), QVariant(true));
}

} // namespace

// ---- CT-e numbering --------------------------------------------------------------------------

namespace {

// The key's check digit computed here, apart from the component's routine.
QString digitoModulo11(const QString &base)
{
    // Works from the last digit back with weights 2 to 9, starting again at 2. For "123" the sum
    // is 3*2 + 2*3 + 1*4 = 16, the remainder by 11 is 5, and the digit is 11 - 5 = 6.
    int soma = 0, peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

} // namespace

// Adds to the bills' fixture a branch with a known CNPJ and state, and helpers that create
// unnumbered bills and ask the server to number them.
class NumeracaoDoCTe : public CTeNoServidor {
protected:
    void SetUp() override
    {
        CTeNoServidor::SetUp();
        if (IsSkipped())
            return;
        // These two values enter the key: SP becomes 35, and the CNPJ goes in without punctuation
        // as 11222333000181. The base SetUp has to come first, as it creates the database.
        db->exec(QStringLiteral("UPDATE FILIAL SET Cnpj='11.222.333/0001-81', Uf='SP' WHERE Filial='01'"));
    }
    void aguardando(const QString &controle, const char *filial = "01")
    {
        // The bill is inserted under a control of zeros and renamed at once, so the control may be
        // a text made at run time. Its number stays 00000000, the mark of a bill without a number
        // yet, which a later test expects to find after a refusal.
        cte({filial, "000000000000", "UNI", "000", nullptr, "FRETE CALCULADO", kHoje});
        db->exec(QStringLiteral("UPDATE CONHECIMENTO SET Controle=:C WHERE Controle='000000000000'"), {pc("C", controle)});
    }
    QString numera(const QString &controle, const char *versao, QString *uf = nullptr)
    {
        // The state code is returned through this argument. Starting from "99" shows that the
        // server really wrote it.
        QString codigoUF = QStringLiteral("99");
        // The batch is sent with spaces around it, and the answer has to hold it trimmed.
        const QString r = chama("ControleDeNumeracaoCTe", {"01", controle, "UNI", remote::Arg::ref(codigoUF), " 000000123 ", versao})
                              .toString();
        if (uf)
            *uf = codigoUF;
        return r;
    }
};

TEST_F(NumeracaoDoCTe, theAnswerHoldsKeyNumberCodeAndDateAtTheirPositionsAndTheBillKeepsThem)
{
    // a CT-e of the series already issued: the counter continues after it
    cte({"01", "000000000050", "UNI", "100", "000000100", "FRETE CALCULADO", kHoje, "35261211222333000181570010000000411000000417"});
    // cte() numbered this bill 00000050 after its control; it is set to 41 to agree with its key,
    // so the next numbers of the series must be 42 and 43.
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET Conhecimento='00000041' WHERE Controle='000000000050'"));
    aguardando(QStringLiteral("000000000051"));
    aguardando(QStringLiteral("000000000052"));

    struct Caso {
        const char *controle, *versao, *numero;
        int digitosDoCodigo;
    };
    // The two versions differ in the numeric code: vm200 has 8 digits and vm103 has 9. The numbers
    // expected also depend on the order in which the bills are handled.
    for (const Caso &k : {Caso{"000000000051", "vm200", "000000042", 8}, Caso{"000000000052", "vm103", "000000043", 9}}) {
        SCOPED_TRACE(k.versao);
        QString uf;
        const QString r = numera(QLatin1String(k.controle), k.versao, &uf);
        // The answer is one text of fixed positions: key 44, batch 9, number 9, code 9, and date
        // with time 19, which make 90. The cuts below start at 0, 44, 53, 62 and 71.
        ASSERT_EQ(r.size(), 90) << r.toStdString();
        EXPECT_EQ(uf, QStringLiteral("35"));
        const QString chave = r.left(44);
        EXPECT_EQ(r.mid(44, 9), QStringLiteral("000000123"));
        EXPECT_EQ(r.mid(53, 9), QLatin1String(k.numero));
        // The field is nine wide in both versions; taking digits from the right drops the filler
        // in front of an eight-digit code.
        const QString codigo = r.mid(62, 9).right(k.digitosDoCodigo);
        // The code must not repeat the CT-e's number. They are compared as numbers because their
        // widths differ.
        EXPECT_NE(codigo.toLongLong(), QString::fromLatin1(k.numero).toLongLong());
        EXPECT_EQ(r.mid(71, 10), QStringLiteral("2026-12-17"));
        EXPECT_EQ(r.mid(71, 19), QStringLiteral("2026-12-17T10:30:00"));
        // state, YYMM, CNPJ, model, series, number, [type], code, check digit
        EXPECT_EQ(chave.left(20), QStringLiteral("35261211222333000181"));
        EXPECT_EQ(chave.mid(20, 5), QStringLiteral("57001"));
        EXPECT_EQ(chave.mid(25, 9), QLatin1String(k.numero));
        // Nine places of the key follow the number in either version: a type digit 1 and an
        // eight-digit code, or a nine-digit code alone. The check digit therefore stays at the
        // 44th place.
        if (k.digitosDoCodigo == 8)
            EXPECT_EQ(chave.mid(34, 9), QStringLiteral("1") + codigo);
        else
            EXPECT_EQ(chave.mid(34, 9), codigo);
        EXPECT_EQ(chave.right(1), digitoModulo11(chave.left(43)));

        const data::Params c{pc("C", QLatin1String(k.controle))};
        const data::DataPacket bill = db->query(QStringLiteral("SELECT Conhecimento, DACTE, CodigoNumerico, NumeroDoLote, VersaoManualCTe, "
                                                                "CodigoDoErroCte FROM CONHECIMENTO WHERE FilialLancamento='01' AND Controle=:C"),
                                                 c);
        ASSERT_EQ(bill.rows.size(), 1);
        // The answer gives the number with nine digits and the bill stores the last eight:
        // 000000042 becomes 00000042.
        EXPECT_EQ(bill.rows[0].value(0).toString().trimmed(), QString::fromLatin1(k.numero).right(8));
        EXPECT_EQ(bill.rows[0].value(1).toString().trimmed(), chave);
        EXPECT_EQ(bill.rows[0].value(2).toString().trimmed(), codigo);
        EXPECT_EQ(bill.rows[0].value(3).toString().trimmed(), QStringLiteral("000000123"));
        EXPECT_EQ(bill.rows[0].value(4).toString().trimmed(), QLatin1String(k.versao));
        // The number is also kept in a table of its own by branch, series and control, with the
        // same key as the bill.
        EXPECT_EQ(texto(QStringLiteral("SELECT DACTE FROM CTeNumeroGerado WHERE Filial='01' AND Serie='UNI' AND Controle=:C"), c), chave);
    }
}

TEST_F(NumeracaoDoCTe, aBillOfAnotherBranchOrAlreadyNumberedIsRefusedAndUsesNoNumber)
{
    aguardando(QStringLiteral("000000000061"), "02");
    cte({"01", "000000000062", "UNI", "225", "000000100", "FRETE CALCULADO", kHoje, "35261211222333000181570010000000621000000627"});
    aguardando(QStringLiteral("000000000063"));
    // Three reasons for refusal: the first bill is of branch 02, the second already has a key, and
    // the third does not exist.
    for (const char *controle : {"000000000061", "000000000062", "000000009999"}) {
        QString uf;
        // Picks the branch by the control's last digit: only 000000000061 ends in 1 and is asked
        // for under its real branch, 02, which is not the session's.
        EXPECT_THROW(chama("ControleDeNumeracaoCTe", {controle[11] == '1' ? "02" : "01", controle, "UNI", remote::Arg::ref(uf),
                                                       "1", "vm200"}),
                     data::RemoteError)
            << controle;
    }
    // An unknown version is refused for a bill that could otherwise be numbered, as the next call
    // on the same bill shows.
    EXPECT_THROW(numera(QStringLiteral("000000000063"), "vm999"), data::RemoteError);
    // continues after the rejected CT-e 00000062 of the series; the refusals used no number
    EXPECT_EQ(numera(QStringLiteral("000000000063"), "vm104").mid(53, 9), QStringLiteral("000000063"));
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado")), 1);
    // The answer joins the date alone and the date with time without a separator: the first 10
    // characters are one and the remaining 19 the other.
    EXPECT_EQ(chama("DataDoCTe", {"01"}).toString(), QStringLiteral("2026-12-172026-12-17T10:30:00"));
}

// The bill's column keeps 8 digits: the last number that fits is given, the next is refused.
TEST_F(NumeracaoDoCTe, aNumberPastEightDigitsIsRefusedBeforeAnythingIsStored)
{
    aguardando(QStringLiteral("000000000071"));
    aguardando(QStringLiteral("000000000072"));
    // Sets the counter of branch 01 and series UNI one step before the limit, so the first request
    // gets 99999999 and the second would get 100000000.
    db->exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES ('CTe.01.UNI', 99999998)"));
    // The answer has nine places and still shows a leading zero, while the bill's column is
    // already full with eight nines.
    EXPECT_EQ(numera(QStringLiteral("000000000071"), "vm200").mid(53, 9), QStringLiteral("099999999"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Conhecimento FROM CONHECIMENTO WHERE Controle='000000000071'"), {}), QStringLiteral("99999999"));
    try {
        numera(QStringLiteral("000000000072"), "vm200");
        ADD_FAILURE() << "a ninth digit was given";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Numeração de CT-e esgotada na série UNI: o número 100000000 passa de 99.999.999. "
                                                 "Cadastre uma nova série para a filial 01."));
    }
    const data::DataPacket bill = db->query(QStringLiteral("SELECT Conhecimento, DACTE FROM CONHECIMENTO WHERE Controle='000000000072'"));
    ASSERT_EQ(bill.rows.size(), 1);
    // The refused bill looks as it did when inserted: number of zeros and no key.
    EXPECT_EQ(bill.rows[0].value(0).toString().trimmed(), QStringLiteral("00000000"));
    EXPECT_TRUE(bill.rows[0].value(1).toString().trimmed().isEmpty());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado")), 1);
    // The counter stays at the last number given: the refused request did not leave it at
    // 100000000.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Ultimo FROM Numeracao WHERE Nome='CTe.01.UNI'")).toLongLong(), 99999999);
}

TEST_F(NumeracaoDoCTe, concurrentSessionsNeverShareANumberOrAKey)
{
    constexpr int sessoes = 20, porSessao = 50;
    // A thousand bills, each with a control worked out from session and position: session 3,
    // position 4 gives 3*50 + 4 + 1 = 155, stored as 000000000155. The threads repeat this
    // calculation, so no two of them handle the same bill and the only thing they contend for is
    // the number.
    for (int s = 0; s < sessoes; ++s)
        for (int i = 0; i < porSessao; ++i)
            aguardando(QStringLiteral("%1").arg(s * porSessao + i + 1, 12, 10, QLatin1Char('0')));
    // The connections are all taken before the first thread starts; the vector does not change
    // size while the threads read it.
    std::vector<db::ConnectionHandle> conexoes;
    for (int s = 0; s < sessoes; ++s)
        conexoes.push_back(f->connection());
    std::vector<std::thread> threads;
    std::atomic<int> falhas{0};
    // The session index is captured by value, since the loop changes it while earlier threads are
    // running.
    for (int s = 0; s < sessoes; ++s)
        threads.emplace_back([&, s] {
            for (int i = 0; i < porSessao; ++i) {
                try {
                    // One transaction for each bill, so a session holds the series' counter only
                    // while it numbers that bill and the others take turns with it.
                    db::Transaction tx(*conexoes[s]);
                    cte::server::numeraCTe(*conexoes[s],
                                           {QStringLiteral("01"), QStringLiteral("%1").arg(s * porSessao + i + 1, 12, 10, QLatin1Char('0')),
                                            QStringLiteral("UNI"), QStringLiteral("7"), QStringLiteral("vm200")},
                                           QStringLiteral("01"), QDateTime(kHoje, QTime(11, 0)));
                    tx.commit();
                } catch (...) {
                    ++falhas;
                }
            }
        });
    for (auto &t : threads)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    const int total = sessoes * porSessao;
    // Counting distinct values and comparing with the total shows both that every bill was
    // numbered and that no number was given twice; the next line does the same for the keys.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT Conhecimento) FROM CONHECIMENTO WHERE DACTE IS NOT NULL")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT DACTE) FROM CONHECIMENTO WHERE DACTE IS NOT NULL")), total);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM CTeNumeroGerado")), total);
    for (const auto &linha : db->query(QStringLiteral("SELECT DACTE FROM CONHECIMENTO WHERE DACTE IS NOT NULL")).rows) {
        const QString k = linha.value(0).toString().trimmed();
        // The digit is recomputed for each key, so a key mixed from two sessions' data would be
        // likely to show here even when it is unique.
        ASSERT_EQ(k.right(1), digitoModulo11(k.left(43))) << k.toStdString();
    }
}
