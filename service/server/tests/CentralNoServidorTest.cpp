// The service centre's searches through the wire, on each engine, over the demo and a few rows of
// their own: each area's situations, the delivery list found by its own series (not the branch
// code), the list number shown for a pickup also on a partner list, numbers that are no numbers,
// the branch a user below level 3 is held to, and the menu right.
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "service/Consultas.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCborMap>
#include <QCborValue>
#include <gtest/gtest.h>

#include <set>

namespace central_no_servidor {

using namespace cv;
using data::ClientDataSet;
using data::Param;
namespace sql = cv::service::consultas;

// Decodes as UTF-8, so accented literals such as "Não" reach the server intact whatever the local
// code page.
QString s(const char *t) { return QString::fromUtf8(t); }

// Yesterday at ten lies inside the pickup period the first test asks for, which runs from
// yesterday 00:00 to today 23:59:59.
const QDateTime kOntem(QDate::currentDate().addDays(-1), QTime(10, 0));

// Googletest builds a new fixture object for each test, so the rows one test deletes or updates
// are seeded again for the next.
class CentralNoServidor : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The server is built from banco.opcoes as they stand here. A derived fixture that wants
        // another user must change them before it calls this SetUp.
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
        semeia();
    }
    void TearDown() override
    {
        // The connection came from the server fixture, so the handle is let go before the fixture
        // is destroyed.
        c = {};
        f.reset();
    }

    // The seeded keys end in 8451 and 8452, while the expectations also name 91xx and 92xx keys
    // that are not inserted here. That keeps a test's own rows apart from the demo's in the
    // results.
    void semeia()
    {
        // two bills out for delivery from branch 01 on a list whose series ("REX") is not the
        // branch code; the second already delivered
        for (const char *controle : {"000000008451", "000000008452"}) {
            // Only 000000008452 gets a delivery date. For 000000008451 an empty QVariant is bound,
            // with the field type given explicitly because a null value carries none. The bill
            // number is the last eight digits of the key: 000000008451 becomes 00008451.
            const bool entregue = QByteArray(controle).endsWith('2');
            c->exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, "
                      "DataDeCadastro, DataDeEmissao, DataDeEntrega, CnpjRemetente, CnpjDestinatario, SituacaoDaImpressaoDoCtrc, FreteTotal) "
                      "values ('01', :C, '01', '01', '01', 'UNI', :N, :D, :D, :E, '61.234.567/0001-17', '33.445.566/0001-86', 'DOCUMENTO IMPRESSO', 50)"),
                    {Param{s("C"), s(controle)}, Param{s("N"), s(controle).right(8)}, Param{s("D"), kOntem, data::FieldType::DateTime},
                     Param{s("E"), entregue ? QVariant(kOntem) : QVariant(), data::FieldType::DateTime}});
            // Both shipment rows say EM ENTREGA, the delivered bill's too. The delivery date in
            // CONHECIMENTO is therefore all that separates them when the searches expect 8451
            // under EM ENTREGA and 8452 under BAIXADO.
            c->exec(s("Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, Situacao, "
                      "Filial, Serie, Numero) values ('01', '01', :C, '01', '01', 'EM ENTREGA', '01', 'REX', '00008451')"),
                    {Param{s("C"), s(controle)}});
        }
        // Plate and driver stand on this header alone. A search by either reaches the bills only
        // through the shipment's Filial, Serie and Numero: '01', 'REX', '00008451'.
        c->exec(s("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) values "
                  "('01', 'REX', '00008451', :D, 'KXY-8451', '845.100.000-00', 'IMPRESSA')"),
                {Param{s("D"), kOntem, data::FieldType::DateTime}});
        // a quotation of branch 01 to branch 02, released and already taken into a bill
        c->exec(s("Insert into Cotacao (FilialLancamento, Controle, FilialOrigem, FilialDestino, Data, Hora, CnpjDoCliente, PessoaCliente, "
                  "Fone, Situacao, StatusCotacao, Validade) values ('01', '000000008451', '01', '02', :D, '10:00:00', '61.234.567/0001-17', "
                  "'JOSE CARLOS', '(11) 3333-5555', 'BAIXADA', 'LIBERADA', :D)"),
                {Param{s("D"), kOntem, data::FieldType::DateTime}});
        // a pickup ordered yesterday on an own list and on a partner list
        c->exec(s("Insert into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, CadastroDestinatario, "
                  "PedidoDataHora, CnpjRemetente, Peso, Volumes, SituacaoDaColeta) values ('01', '000000008451', '01', '01', '00008451', :D, :D, "
                  "'CADASTRADO', :D, '61.234.567/0001-17', 10, 1, 'AGUARDANDO COLETAR')"),
                {Param{s("D"), kOntem, data::FieldType::DateTime}});
        // The two lists carry different numbers, 00008460 here and 00008470 on the partner list,
        // so a test can tell from the number which one was shown.
        c->exec(s("Insert into RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, Coleta) values "
                  "('01', 'REC', '00008460', '01', '000000008451', '00008451')"));
        c->exec(s("Insert into REParceriaConhecimento (Filial, NumeroRE, Serie, FilialLancamento, Controle, Coleta) values "
                  "('01', '00008470', 'UNI', '01', '000000008451', '00008451')"));
    }

    // The search as the screen sends it, then the area's provider opened on the same session.
    std::set<QString> pesquisa(const char *area, const QVariantMap &op, const char *campo = "Controle")
    {
        // Each area is searched under the identity that serves it. An area matching neither test,
        // an unknown one included, goes out as Operacional, so the refusal of "OUTRA" comes from
        // the server and not from this helper.
        const remote::ServerIdentity &id = QByteArray(area) == sql::AreaColeta        ? remote::identity::Coleta
                                           : QByteArray(area) == sql::AreaAtendimento ? remote::identity::Licenca
                                                                                      : remote::identity::Operacional;
        remote::SocketConnection &sock = f->socket(id);
        // The options travel as one CBOR byte array. The call's own result is not used, since the
        // rows come from the provider opened below. A refused search throws here, before any data
        // set is opened.
        sock.appServer().call(QLatin1String(sql::MetodoPesquisaDaCentral),
                              {QString::fromLatin1(area), QVariant(QCborValue(QCborMap::fromVariantMap(op)).toCbor())});
        // The data set is given the broker's address, so the broker is declared first and outlives
        // it.
        remote::ConnectionBroker broker;
        broker.setConnection(&sock);
        ClientDataSet ds;
        ds.setRemoteServer(&broker);
        const char *provider = QByteArray(area) == sql::AreaColeta        ? sql::ProviderCentralColeta
                               : QByteArray(area) == sql::AreaEntrega     ? sql::ProviderCentralRE
                               : QByteArray(area) == sql::AreaAtendimento ? sql::ProviderReclamacao
                                                                          : sql::ProviderCentralCotacao;
        ds.setProviderName(QLatin1String(provider));
        ds.open();
        // A set keeps the distinct values in ascending order. It tells which keys came back, not
        // how many rows held them.
        std::set<QString> r;
        // Values are trimmed so that blanks padding a column don't spoil the comparison with the
        // expected keys.
        for (ds.first(); !ds.eof(); ds.next())
            r.insert(ds.fieldByName(QLatin1String(campo))->asString().trimmed());
        return r;
    }
    // An empty set gives an empty string and a single value gives just that value. Comparing the
    // result with one number therefore also proves that no other value came.
    static QString lista(const std::set<QString> &r)
    {
        QStringList l(r.begin(), r.end());
        return l.join(u',');
    }

    // Members are destroyed in reverse order: the connection, then the server, then the database
    // both of them use. Keep this order of declaration.
    test::BancoDoTeste banco{"cvcent_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

// Builds the options of one search. A key given twice keeps its last value, and an option left out
// is simply not sent.
QVariantMap op(std::initializer_list<std::pair<const char *, QVariant>> v)
{
    QVariantMap m;
    for (const auto &[k, x] : v)
        m.insert(QLatin1String(k), x);
    return m;
}

TEST_F(CentralNoServidor, eachSituationOfEachAreaFindsItsRows)
{
    // The lists are not exhaustive: keys in achados must be found and keys in ausentes must not,
    // while other rows may come back without failing the case.
    struct Caso {
        const char *area;
        QVariantMap opcoes;
        std::vector<const char *> achados, ausentes;
    };
    const QVariantMap periodoDaColeta{{s("Periodo"), s("Para Coleta")},
                                      {s("Inicio"), QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0))},
                                      {s("Fim"), QDateTime(QDate::currentDate(), QTime(23, 59, 59))}};
    QVariantMap comPeriodo = periodoDaColeta;
    comPeriodo.insert(s("Filial"), s("01"));
    // The expectations fix how stored values map to situations. Pickup 8451 stands on lists, so it
    // is Alocado and not Pendente, although its own column says AGUARDANDO COLETAR. A typed 8451
    // must match the stored 00008451. The quotation is BAIXADA in Situacao and LIBERADA in
    // StatusCotacao, and the search for LIBERADA has to find it. It goes from 01 to 02, so asking
    // for destination 01 must miss it.
    const Caso casos[] = {
        // the defaults: the session branch's pickups ordered yesterday or today, every situation
        {sql::AreaColeta, comPeriodo, {"000000008451"}, {"000000009201"}},
        {sql::AreaColeta, op({{"Filial", s("01")}, {"Situacao", s("Pendente")}}), {"000000009201"}, {"000000008451"}},
        {sql::AreaColeta, op({{"Filial", s("01")}, {"Situacao", s("Alocado")}}), {"000000008451"}, {"000000009201"}},
        {sql::AreaColeta, op({{"Situacao", s("Cancelado")}}), {}, {"000000008451", "000000009201"}},
        {sql::AreaColeta, op({{"De", s("8451")}, {"Ate", s("8451")}}), {"000000008451"}, {"000000009201"}},
        // out for delivery and waiting for it only while not delivered
        {sql::AreaEntrega, op({{"Situacao", s("EM ENTREGA")}}), {"000000008451", "000000009105"}, {"000000008452", "000000009103"}},
        {sql::AreaEntrega, op({{"Situacao", s("AGUARDANDO ENTREGA")}}), {"000000009103"}, {"000000008451", "000000009104"}},
        {sql::AreaEntrega, op({{"Situacao", s("EM VIAGEM")}}), {"000000009104"}, {"000000009101"}},
        {sql::AreaEntrega, op({{"Situacao", s("BAIXADO")}}), {"000000008452"}, {"000000008451"}},
        // the list's own series: driver, plate and list number find it
        {sql::AreaEntrega, op({{"Motorista", s("845.100.000-00")}}), {"000000008451", "000000008452"}, {"000000009105"}},
        {sql::AreaEntrega, op({{"Placa", s("KXY-8451")}}), {"000000008451"}, {"000000009103"}},
        {sql::AreaEntrega, op({{"REDe", s("8451")}, {"REAte", s("8451")}}), {"000000008451"}, {"000000009105"}},
        {sql::AreaEntrega, op({{"Filial", s("02")}}), {"000000009104"}, {"000000009103"}},
        {sql::AreaAtendimento, op({{"Situacao", s("Não")}, {"Coleta", s("9201")}}), {"01"}, {}},
        {sql::AreaAtendimento, op({{"Situacao", s("Sim")}}), {}, {"01"}},
        {sql::AreaCotacao, op({{"Filial", s("01")}, {"Situacao", s("LIBERADA")}}), {"000000008451"}, {}},
        {sql::AreaCotacao, op({{"Situacao", s("BLOQUEADA")}}), {}, {"000000008451"}},
        {sql::AreaCotacao, op({{"FilialDestino", s("01")}}), {}, {"000000008451"}},
    };
    for (const Caso &k : casos) {
        // Attendance rows are checked by the branch of their bill or pickup, so "01" in those
        // cases is a branch code and not a bill key.
        const bool atend = QByteArray(k.area) == sql::AreaAtendimento;
        const std::set<QString> r = pesquisa(k.area, k.opcoes, atend ? "FilialLancamentoCtrcOuColeta" : "Controle");
        // The text names the area, the options and the keys found. The checks below don't stop the
        // loop, so one run reports every failing case.
        const std::string onde = std::string(k.area) + " " + QCborValue(QCborMap::fromVariantMap(k.opcoes)).toDiagnosticNotation().toStdString()
                                 + " -> " + lista(r).toStdString();
        for (const char *a : k.achados)
            EXPECT_TRUE(r.count(s(a))) << onde << " misses " << a;
        for (const char *a : k.ausentes)
            EXPECT_FALSE(r.count(s(a))) << onde << " has " << a;
    }
}

TEST_F(CentralNoServidor, aPickupOnBothListsShowsItsDeliveryList)
{
    // Exactly one distinct number may come back: with both lists present, the partner's 00008470
    // must not show up as well.
    EXPECT_EQ(lista(pesquisa(sql::AreaColeta, op({{"De", s("8451")}, {"Ate", s("8451")}}), "RelacaoDeEntrega")), s("00008460"));
    // With the own list's line gone, the partner list is the only one left and its number takes
    // the place of the other.
    c->exec(s("Delete from RelacaoDeEntregaColeta where Controle='000000008451'"));
    EXPECT_EQ(lista(pesquisa(sql::AreaColeta, op({{"De", s("8451")}, {"Ate", s("8451")}}), "RelacaoDeEntrega")), s("00008470"));
}

TEST_F(CentralNoServidor, aTextWhereANumberGoesIsRefusedAndChangesNothing)
{
    // The text begins with a digit, so a conversion that stopped at the first bad character would
    // read it as 1. The whole text has to be refused.
    const QString ataque = s("1 or 1=1");
    for (const char *area : {sql::AreaColeta, sql::AreaEntrega, sql::AreaAtendimento, sql::AreaCotacao}) {
        try {
            pesquisa(area, op({{"De", ataque}}));
            ADD_FAILURE() << area << ": searched";
        } catch (const data::RemoteError &e) {
            // Code and wording are both compared, so changing the server's message means changing
            // it here too.
            EXPECT_EQ(e.code(), s("input")) << area;
            EXPECT_EQ(e.message(), s("Digite apenas número para este campo!")) << area;
        }
    }
    // a typed quote travels as a value: it finds nothing, it breaks nothing
    EXPECT_TRUE(pesquisa(sql::AreaColeta, op({{"Remetente", s("x' or '1'='1")}})).empty());
    // An unknown situation or area must raise an error. It must not be taken for a missing filter,
    // which would return rows of every situation.
    EXPECT_THROW(pesquisa(sql::AreaEntrega, op({{"Situacao", s("QUALQUER")}})), data::RemoteError);
    EXPECT_THROW(pesquisa("OUTRA", {}), data::RemoteError);
}

TEST_F(CentralNoServidor, theBillDetailReadsABillTheDeliverySearchServedWithItsNestedSets)
{
    // The detail is asked under Licenca, while pesquisa runs the delivery search under
    // Operacional. What a search served must therefore be known beyond the connection that made
    // it.
    remote::ConnectionBroker &licenca = f->broker(remote::identity::Licenca);
    // The branch is fixed to 01, so this helper reaches only the seeded bills. The demo's bill of
    // branch 02 is asked for with a direct call further down.
    const auto detalhe = [&](const char *controle, const char *modo = "NCC") {
        licenca.appServer().call(QStringLiteral("ConsultaCtrcNovo"),
                                 {s("01"), s(controle), QString(), QString(), QString(), s(modo)});
    };
    // nothing searched yet: no bill by key
    EXPECT_THROW(detalhe("000000008451"), data::RemoteError);
    pesquisa(sql::AreaEntrega, op({{"Filial", s("01")}, {"Situacao", s("EM ENTREGA")}}));
    // Having been served by the search is not enough: the same bill asked in the mode "CTRC" is
    // still refused.
    EXPECT_THROW(detalhe("000000008451", "CTRC"), data::RemoteError);
    EXPECT_THROW(detalhe("000000008452"), data::RemoteError);   // delivered: not in that search
    detalhe("000000008451");
    ClientDataSet ctrc, listas, notas, historico, ocorrencias, tabela;
    ctrc.setRemoteServer(&licenca);
    ctrc.setProviderName(s("DataSetProvider_Ctrc"));
    // The nested sets take their rows from fields of the bill's row, so they are tied to it before
    // it opens and are never opened themselves. Opening the bill again refreshes them all.
    listas.setDataSetField(&ctrc, s("SQLDataSet_CtrcRelacao"));
    notas.setDataSetField(&ctrc, s("SQLDataSet_CtrcNf"));
    historico.setDataSetField(&ctrc, s("SQLDataSet_CtrcHistorico"));
    ocorrencias.setDataSetField(&ctrc, s("SQLDataSet_CtrcOcorrencia"));
    tabela.setDataSetField(&ctrc, s("SQLDataSet_CtrcTabela"));
    ctrc.open();
    // The fields below are read from the current row, so the test stops here if there is none.
    ASSERT_EQ(ctrc.recordCount(), 1);
    EXPECT_EQ(ctrc.fieldByName(s("Conhecimento"))->asString().trimmed(), s("00008451"));
    EXPECT_EQ(ctrc.fieldByName(s("RazaoSocialRem"))->asString().trimmed().isEmpty(), false);
    EXPECT_NE(ctrc.findField(s("FreteTotal")), nullptr);
    EXPECT_EQ(listas.recordCount(), 0);   // its shipment row names the list, no list line holds it
    EXPECT_EQ(notas.recordCount(), 0);
    EXPECT_TRUE(historico.active());
    EXPECT_TRUE(ocorrencias.active());
    // a bill on a list with its line: the demo's out on list 00000002
    pesquisa(sql::AreaEntrega, op({{"Situacao", s("EM ENTREGA")}}));
    licenca.appServer().call(QStringLiteral("ConsultaCtrcNovo"), {s("02"), s("000000009105"), QString(), QString(), QString(), s("NCC")});
    // The data set still holds the former bill's rows. Only closing and opening it fetches the
    // bill just asked for.
    ctrc.close();
    ctrc.open();
    ASSERT_EQ(ctrc.recordCount(), 1);
    EXPECT_EQ(listas.recordCount(), 1);
    EXPECT_EQ(listas.fieldByName(s("RelacaoDeEntrega"))->asString().trimmed(), s("00000002"));
    EXPECT_EQ(notas.fieldByName(s("NotaFiscal"))->asString().trimmed(), s("00005005"));

    // the tariff the bill was calculated from comes nested (not its neighbour); a bill of no table
    // has none
    c->exec(s("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, ChaveOrigem, Produto, Cubagem, Observacao) "
              "VALUES ('TAB8451', '001', '00002', 'FILIAL', '01', 'CARGA GERAL', 300, 'ROTA DA CENTRAL')"));
    c->exec(s("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, De, Ate, UnidadeDeMedida, Operador, Valor, ValorDaNota) "
              "VALUES ('TAB8451', '001', '00002', '00003', 101, 500, 'KG', 'X', 0.42, 7)"));
    // This neighbour shares table, validity and route with the bill's tariff and differs in its
    // number. A link that left out Tarifa would give two rows where one is expected.
    c->exec(s("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, De, Ate, Valor) "
              "VALUES ('TAB8451', '001', '00002', '00004', 501, 900, 9)"));
    c->exec(s("Update CONHECIMENTO set Tabela='TAB8451', Vigencia='001', Rota='00002', Tarifa='00003' "
              "where FilialLancamento='02' and Controle='000000009105'"));
    // ConsultaCtrcNovo is not called again: the session keeps its bill, and reopening reads that
    // bill's changed data.
    ctrc.close();
    ctrc.open();
    ASSERT_EQ(ctrc.recordCount(), 1);
    ASSERT_EQ(tabela.recordCount(), 1);
    EXPECT_EQ(tabela.fieldByName(s("Tarifa"))->asString().trimmed(), s("00003"));
    EXPECT_DOUBLE_EQ(tabela.fieldByName(s("De"))->asFloat(), 101);
    EXPECT_DOUBLE_EQ(tabela.fieldByName(s("Valor"))->asFloat(), 0.42);
    EXPECT_EQ(tabela.fieldByName(s("UnidadeDeMedida"))->asString().trimmed(), s("KG"));
    // The tariff's ValorDaNota is served under the name ValorDaNotaTFT. Product, cubage and
    // remark, checked next, come from the route row and not from the tariff.
    EXPECT_DOUBLE_EQ(tabela.fieldByName(s("ValorDaNotaTFT"))->asFloat(), 7);
    EXPECT_EQ(tabela.fieldByName(s("Produto"))->asString().trimmed(), s("CARGA GERAL"));
    EXPECT_DOUBLE_EQ(tabela.fieldByName(s("Cubagem"))->asFloat(), 300);
    EXPECT_EQ(tabela.fieldByName(s("Observacao"))->asString().trimmed(), s("ROTA DA CENTRAL"));
    // The nested tariff must not multiply the list lines.
    EXPECT_EQ(listas.recordCount(), 1);
    // the payer's billing address, the first commercial contact of the sender (two of them: one
    // row still), the branches' short names
    c->exec(s("Update CLIENTE set CobEndereco='RUA DA COBRANCA' where Cnpj=(Select CnpjResponsavelPeloFrete from CONHECIMENTO "
              "where FilialLancamento='02' and Controle='000000009105')"));
    // The sender's existing commercial phones are removed, so the two inserted below are the only
    // candidates.
    c->exec(s("Delete from CLIENTECONTATO where TipoDeContato='TELEFONE COMERCIAL' and Cnpj=(Select CnpjRemetente from CONHECIMENTO "
              "where FilialLancamento='02' and Controle='000000009105')"));
    // The number ending in 0002 goes in first, yet 0001 is expected below, so the first contact is
    // the lowest one and not the earliest inserted. A single arg() fills both %1 places, which
    // ties each name to its number.
    for (const char *contato : {"(11) 5555-0002", "(11) 5555-0001"})
        c->exec(s("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) Select CnpjRemetente, 'TELEFONE COMERCIAL', '%1', "
                  "'CONTATO %1' from CONHECIMENTO where FilialLancamento='02' and Controle='000000009105'")
                    .arg(s(contato)));
    ctrc.close();
    ctrc.open();
    ASSERT_EQ(ctrc.recordCount(), 1);
    EXPECT_EQ(ctrc.fieldByName(s("CobEnderecoRF"))->asString().trimmed(), s("RUA DA COBRANCA"));
    EXPECT_EQ(ctrc.fieldByName(s("ContatoCCRem"))->asString().trimmed(), s("(11) 5555-0001"));
    EXPECT_EQ(ctrc.fieldByName(s("NomeCCRem"))->asString().trimmed(), s("CONTATO (11) 5555-0001"));
    EXPECT_FALSE(ctrc.fieldByName(s("SiglaOrigem"))->asString().trimmed().isEmpty());
    // With the four link columns null the bill itself must still come, one row with an empty
    // tariff set.
    c->exec(s("Update CONHECIMENTO set Tabela=null, Vigencia=null, Rota=null, Tarifa=null "
              "where FilialLancamento='02' and Controle='000000009105'"));
    ctrc.close();
    ctrc.open();
    ASSERT_EQ(ctrc.recordCount(), 1);
    EXPECT_EQ(tabela.recordCount(), 0);
}

// Runs the same server and rows for JOAO, a user of level 1 in branch 01.
class CentralDeNivelUm : public CentralNoServidor {
public:
    void SetUp() override
    {
        // The user has to be in the options before the base SetUp, which builds the server from
        // them.
        banco.opcoes.user = appserver::UserIdentity{s("JOAO"), s("1"), s("01")};
        CentralNoServidor::SetUp();
    }
    // Grants the screen in two steps: the user gets profile 8451 in branch 01, and that profile
    // gets the form. It needs the open connection, and it stays out of SetUp so that a test can
    // first see the refusal.
    void daDireito()
    {
        c->exec(s("INSERT INTO UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select UserId, '01', '8451' from USUARIO where Login='JOAO'"));
        c->exec(s("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '8451', '3000', '0810', "
                  "'Form_CentralDeAtendimento')"));
    }
};

TEST_F(CentralDeNivelUm, needsTheMenuRowAndGetsOnlyTheOwnBranch)
{
    // The right is missing at first. It is then granted while the server runs, and the next search
    // must already honour it.
    EXPECT_THROW(pesquisa(sql::AreaEntrega, op({{"Filial", s("02")}})), data::RemoteError);
    daDireito();
    // Branch 02 is asked for, yet the answer is branch 01's: 9103 belongs to 01 and 9104 to 02.
    // The requested branch is replaced, not refused.
    const std::set<QString> r = pesquisa(sql::AreaEntrega, op({{"Filial", s("02")}}));
    EXPECT_TRUE(r.count(s("000000009103"))) << lista(r).toStdString();
    EXPECT_FALSE(r.count(s("000000009104"))) << lista(r).toStdString();
    // "TODAS" asked: still the own branch
    EXPECT_FALSE(pesquisa(sql::AreaEntrega, {}).count(s("000000009104")));
}

} // namespace central_no_servidor
