// The list's methods over the wire on the demo database: the list chosen by
// ConsultaRelacaoDeEntregaNova and stored through DataSetProvider_RENova, the vehicle and its pay
// tables, the pickup weights all or none, and the rights the methods ask.
#include "appserver/db/Database.h"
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

// Sends one method call through the broker and hands back its answer as a QVariant. A refusal by
// the server comes out of here as data::RemoteError, which is what the EXPECT_THROW lines below
// rely on.
QVariant chama(remote::ConnectionBroker &b, const char *metodo, const remote::Args &args)
{
    return b.appServer().call(QLatin1String(metodo), args);
}

// Each dataset is read in two steps: a Consulta method makes the choice on the server, then a
// ClientDataSet opened on the matching provider through the same broker fetches the rows. Swapping
// the two would read before anything was chosen.
TEST(RelacaoDeEntregaPeloFio, listaGravadaComNumeroDoServidorEPesosDasColetas)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvre_"};
    test::ServerFixture f(banco.opcoes);
    f.setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
    db::ConnectionHandle c = f.connection();
    // The pickup starts with weight 7, so the later checks can tell an untouched weight (7) from a
    // stored one (12.5). Its Controle is the key that the list's nested line and the weight call
    // both use.
    c->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                           "CadastroDestinatario, CnpjRemetente, Peso) VALUES ('01', '000000000077', '01', '01', '00000077', :D, :D, "
                           "'CADASTRADO', '61.234.567/0001-17', 7)"),
            {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime}});
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);

    // An unknown mode in the last argument must raise an error, not quietly give an empty list.
    EXPECT_THROW(chama(b, "ConsultaRelacaoDeEntregaNova", {"", "", "", "XX"}), data::RemoteError);
    chama(b, "ConsultaVeiculo", {"ABC-1234"});
    ClientDataSet veiculo;
    veiculo.setRemoteServer(&b);
    veiculo.setProviderName(QStringLiteral("DataSetProvider_ConsultaVeiculo"));
    veiculo.open();
    ASSERT_EQ(veiculo.recordCount(), 1);
    EXPECT_EQ(veiculo.fieldByName("NomeMotorista")->asString().trimmed(), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(veiculo.fieldByName("Tipo")->asString().trimmed(), QStringLiteral("002"));
    EXPECT_EQ(veiculo.fieldByName("ProprioParticular")->asString().trimmed(), QStringLiteral("PARTICULAR"));
    // The second argument is the Tipo just read from the vehicle, 002.
    chama(b, "ConsultaTabPagtoAut", {"01", "002"});
    ClientDataSet tabelas;
    tabelas.setRemoteServer(&b);
    tabelas.setProviderName(QStringLiteral("DataSetProvider_ConsultaTabPagAut"));
    tabelas.open();
    // Other pay tables may exist, so only a minimum count is asked. The first row must be 001, the
    // code the new list carries in CodigoTabelaPagto.
    ASSERT_GE(tabelas.recordCount(), 1);
    EXPECT_EQ(tabelas.fieldByName("Codigo")->asString().trimmed(), QStringLiteral("001"));

    // Blank keys with mode RE match no list, which gives an empty dataset that still has its
    // fields and can take a new record.
    chama(b, "ConsultaRelacaoDeEntregaNova", {"", "", "", "RE"});
    ClientDataSet lista;
    lista.setRemoteServer(&b);
    lista.setProviderName(QStringLiteral("DataSetProvider_RENova"));
    lista.open();
    EXPECT_TRUE(lista.isEmpty());
    EXPECT_EQ(lista.fieldByName("Serie")->size(), 12);
    lista.append();
    // Two of these values are sent in order to be overruled: number 54321987 comes back as
    // 00000006, and user OUTRO is stored as MASTER. A client therefore cannot pick either one.
    for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"Filial", "01"}, {"Serie", "REC"}, {"RelacaoDeEntrega", "54321987"}, {"Placa", "ABC-1234"},
             {"Emissao", QDateTime(QDate(2026, 12, 18), QTime(0, 0))}, {"Situacao", "AGUARDANDO IMPRESSAO"},
             {"TipoDeVeiculo", "Nada"}, {"Motorista", "Nada"}, {"Proprietario", "Nada"}, {"Usuario", "OUTRO"},
             {"CodigoTabelaPagto", "001"}})
        lista.fieldByName(campo)->setValue(valor);
    lista.post();
    // The pickup line lives in a dataset nested in the list's record, so the list is posted first
    // and both go to the server in the single applyUpdates below.
    ClientDataSet *coletas = lista.fieldByName("SQLDataSet_RECLNova")->nestedDataSet();
    if (!coletas->active())
        coletas->open();
    coletas->append();
    coletas->fieldByName("FilialLancamento")->setValue("01");
    coletas->fieldByName("Controle")->setValue("000000000077");
    coletas->fieldByName("Coleta")->setValue("00000077");
    coletas->post();
    // Zero errors are tolerated and zero must be reported. The number is then read from the same
    // dataset without reopening it, so the server's value has to come back with the update.
    ASSERT_EQ(lista.applyUpdates(0), 0);
    // the demo's four lists took 1 to 4, its list to write off 5
    const QString numero = lista.fieldByName("RelacaoDeEntrega")->asString();
    EXPECT_EQ(numero, QStringLiteral("00000006"));
    // Read from the table itself, because the dataset could still show what the client typed.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Usuario FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N"), {data::Param{QStringLiteral("N"), numero}})
                  .toString()
                  .trimmed(),
              QStringLiteral("MASTER"));

    // After the list's three keys the arguments run in groups of three: branch, Controle and
    // weight. The second group names 000000000099, which was never put on this list, so the whole
    // call is refused and the valid 12.5 before it must not stay behind.
    EXPECT_THROW(chama(b, "GravaPesoDasColetasDaRE", {"01", "REC", numero, "01", "000000000077", 12.5, "01", "000000000099", 3.0}),
                 data::RemoteError);
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT Peso FROM Coleta WHERE Controle='000000000077'")).toDouble(), 7);
    // The same first group sent alone is accepted, which shows that the refusal above came from
    // the second group.
    EXPECT_TRUE(chama(b, "GravaPesoDasColetasDaRE", {"01", "REC", numero, "01", "000000000077", 12.5}).toBool());
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT Peso FROM Coleta WHERE Controle='000000000077'")).toDouble(), 12.5);
}

TEST(RelacaoDeEntregaPeloFio, listasDaFilialNaSituacaoComSuasLinhasEDestino)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvsi_"};
    test::ServerFixture f(banco.opcoes);
    db::ConnectionHandle c = f.connection();
    // a partner's list awaiting printing, newer than the demo's, with a bill and a pickup
    c->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia) VALUES ('05.570.714/0001-59', 'PARCEIRA LTDA', "
                           "'PARCEIRA EXPRESSO')"));
    c->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao, NomeDoMotorista, "
                           "CnpjParceiro) VALUES ('01', 'REC', '00000081', :E, 'AGUARDANDO IMPRESSAO', 'MARIA SOUZA', "
                           "'05.570.714/0001-59')"),
            {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 30), QTime(0, 0)), data::FieldType::DateTime}});
    // The bill line inserted next holds no city, so the CAMPINAS-SP expected later has to be built
    // from this customer's Cidade and Uf.
    c->exec(QStringLiteral("UPDATE CLIENTE SET Cidade='CAMPINAS', Uf='SP' WHERE Cnpj='33.445.566/0001-86'"));
    c->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, "
                           "Conhecimento) VALUES ('01', 'REC', '00000081', '02', '000000009101', '00009101')"));
    c->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, Coleta, "
                           "Remetente) VALUES ('01', 'REC', '00000081', '01', '000000009201', '00009201', 'REMETENTE DA COLETA')"));
    // Read from the database so that the expected text follows the demo's data. It is the
    // destination of a list without a partner, while list 00000081 shows its partner's Fantasia.
    const QString sigla = c->scalar(QStringLiteral("SELECT Sigla FROM FILIAL WHERE Filial='01'")).toString().trimmed();
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);

    // With SI the third argument is a situation, and the choice may bring several lists.
    chama(b, "ConsultaRelacaoDeEntregaNova", {"01", "REC", "AGUARDANDO IMPRESSAO", "SI"});
    ClientDataSet listas;
    listas.setRemoteServer(&b);
    listas.setProviderName(QStringLiteral("DataSetProvider_RENova"));
    listas.open();
    // only the lists awaiting printing, newest first; the printed, written-off and cancelled not
    QStringList vistas;
    // Each row becomes number, destination and driver in one string, so a single comparison checks
    // the count, the order and the contents.
    for (listas.first(); !listas.eof(); listas.next())
        vistas << listas.fieldByName("RelacaoDeEntrega")->asString().trimmed() + u'|' + listas.fieldByName("Destino")->asString().trimmed()
                      + u'|' + listas.fieldByName("nomedomotorista")->asString().trimmed();
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("00000081|PARCEIRA EXPRESSO|MARIA SOUZA"),
                                   QStringLiteral("00000001|%1|JOSE DA SILVA").arg(sigla)}));
    // The loop left the cursor past the last row. The nested datasets belong to the current
    // record, so it must go back to list 00000081 before its lines are read.
    listas.first();
    ClientDataSet *cnh = listas.fieldByName("SQLDataSet_RECNova")->nestedDataSet();
    ClientDataSet *col = listas.fieldByName("SQLDataSet_RECLNova")->nestedDataSet();
    ASSERT_EQ(cnh->recordCount(), 1);
    EXPECT_EQ(cnh->fieldByName("Cidade")->asString().trimmed(), QStringLiteral("CAMPINAS-SP"));
    ASSERT_EQ(col->recordCount(), 1);
    EXPECT_EQ(col->fieldByName("Remetente")->asString().trimmed(), QStringLiteral("REMETENTE DA COLETA"));

    // another branch's, another state's: none of branch 01's
    chama(b, "ConsultaRelacaoDeEntregaNova", {"02", "REC", "AGUARDANDO IMPRESSAO", "SI"});
    // The open dataset keeps the rows it already fetched; only closing and reopening brings the
    // new choice.
    listas.close();
    listas.open();
    EXPECT_TRUE(listas.isEmpty());
    chama(b, "ConsultaRelacaoDeEntregaNova", {"01", "REC", "BAIXADA", "SI"});
    listas.close();
    listas.open();
    ASSERT_EQ(listas.recordCount(),
              c->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntrega WHERE Filial='01' and Serie='REC' and Situacao='BAIXADA'")).toInt());
    // Without this, zero rows on both sides would satisfy the count and the loop below would check
    // nothing.
    ASSERT_FALSE(listas.isEmpty());
    for (listas.first(); !listas.eof(); listas.next())
        EXPECT_EQ(listas.fieldByName("Situacao")->asString().trimmed(), QStringLiteral("BAIXADA"));
    EXPECT_THROW(chama(b, "ConsultaRelacaoDeEntregaNova", {"01", "REC", "BAIXADA", "SX"}), data::RemoteError);
}

TEST(RelacaoDeEntregaPeloFio, semODireitoDaTelaOsMetodosRecusam)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvrd_"};
    // The options are copied so that only the user changes and the server still runs on this
    // test's own database.
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);
    // All three methods get the same arguments, though GravaPesoDasColetasDaRE takes weights in
    // groups of three after the number. Getting "denied" even so shows that the missing right is
    // reported ahead of any complaint about the arguments.
    for (const char *m : {"ConsultaRelacaoDeEntregaNova", "LiberaREAlteracao", "GravaPesoDasColetasDaRE"}) {
        try {
            chama(b, m, {"01", "REC", "00000002", "RE"});
            // A call that simply returned would otherwise let the test pass.
            ADD_FAILURE() << m << " not refused";
        } catch (const data::RemoteError &e) {
            // Bad arguments also arrive as RemoteError, so the code is what proves the refusal was
            // about rights.
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << m;
        }
    }
    // An error alone does not prove that nothing was written, so the list's situation is read back
    // and must still be the printed one.
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000002'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("DOCUMENTO IMPRESSO"));
}

} // namespace
