// GravaColeta as the service centre calls it, on each engine: the sender's pickup telephone kept
// in the order's own transaction, its first contact only, a number another contact holds, a
// refused order, and the centre's menu row as the right.
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCborMap>
#include <QCborValue>
#include <gtest/gtest.h>

namespace grava_coleta_da_central {

using namespace cv;
using data::ClientDataSet;
using data::Param;

QString s(const char *t) { return QString::fromUtf8(t); }

const char *const kComContato = "77.889.900/0001-66";   // the demo's sender with its pickup telephone
const char *const kSemContato = "61.234.567/0001-17";

class GravaColetaDaCentral : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
    }
    void TearDown() override
    {
        c = {};
        f.reset();
    }

    // The order's delta goes through GravaColeta with the centre's key; the errors it reported.
    int grava(ClientDataSet &ds)
    {
        QCborMap extra;
        extra.insert(QStringLiteral("ContatoDaCentral"), true);
        const QVariant r = coleta->appServer().call(
            s("GravaColeta"), {QVariant(data::toCbor(ds.delta()).toCbor()), 0, QVariant(extra.toCborValue().toCbor())});
        const data::ApplyResult a = data::applyResultFromCbor(QCborValue::fromCbor(r.toByteArray()));
        for (const data::ReconcileError &e : a.errors)
            ADD_FAILURE() << e.message.toStdString();
        return a.errorCount;
    }
    void abre(ClientDataSet &ds, const QString &sql)
    {
        // the delta goes back on the session that opened it
        if (!coleta)
            coleta = &f->broker(remote::identity::Coleta);
        ds.setRemoteServer(coleta);
        ds.setProviderName(s("DataSetProvider_Coleta"));
        ds.setCommandText(sql);
        ds.open();
        for (const char *k : {"FilialLancamento", "Controle", "Coleta"})
            ds.fieldByName(k)->setRequired(false);
    }
    int novaOrdem(const char *remetente, const char *telefone, const char *pessoa)
    {
        ClientDataSet ds;
        abre(ds, s("Select * From Coleta where FilialLancamento is Null"));
        ds.append();
        const std::pair<const char *, QVariant> valores[] = {
            {"Empresa", s("01")}, {"FilialOrigem", s("01")}, {"Pedido", QDateTime(QDate::currentDate(), QTime(0, 0))},
            {"DataParaColeta", QDateTime(QDate::currentDate(), QTime(0, 0))},
            {"CadastroDestinatario", s("NÃO INFORMADO")}, {"CnpjRemetente", s(remetente)}, {"TelefoneRemetente", s(telefone)},
            {"Pessoa", s(pessoa)}, {"EnderecoRemetente", s("RUA DA CENTRAL")}, {"SituacaoImpressao", s("AGUARDANDO IMPRESSAO")}};
        for (const auto &[campo, valor] : valores)
            ds.fieldByName(QLatin1String(campo))->setValue(valor);
        ds.post();
        return grava(ds);
    }
    // Contato=Nome of the sender's pickup telephones, by text.
    QStringList contatos(const char *cnpj)
    {
        QStringList l;
        for (const data::Row &r : c->query(s("Select Contato, Nome From CLIENTECONTATO where Cnpj=:C and TipoDeContato='TELEFONE DE COLETA' "
                                             "Order By Contato"),
                                           {Param{s("C"), s(cnpj)}})
                                      .rows)
            l << r.value(0).toString().trimmed() + u'=' + r.value(1).toString().trimmed();
        return l;
    }
    QString enderecoDeColeta(const char *cnpj)
    {
        return c->scalar(s("Select Endereco From ClienteColeta where Cnpj=:C"), {Param{s("C"), s(cnpj)}}).toString().trimmed();
    }

    test::BancoDoTeste banco{"cvgcc_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    remote::ConnectionBroker *coleta = nullptr;
};

TEST_F(GravaColetaDaCentral, theSendersFirstPickupTelephoneFollowsTheOrder)
{
    // no pickup telephone yet: one is made, and no pickup address for it
    ASSERT_EQ(novaOrdem(kSemContato, "(11)4000-8511", "ANA"), 0);
    EXPECT_EQ(contatos(kSemContato), QStringList{s("(11)4000-8511=ANA")});
    EXPECT_EQ(c->scalar(s("Select Count(*) From ClienteColeta where Cnpj=:C"), {Param{s("C"), s(kSemContato)}}).toInt(), 0);

    // two telephones: only the first by text takes the new number; the pickup address stays
    c->exec(s("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) Values (:C, 'TELEFONE DE COLETA', '(19)9999-8511', 'PEDRO')"),
            {Param{s("C"), s(kComContato)}});
    ASSERT_EQ(novaOrdem(kComContato, "(19)3000-8512", "JOSE"), 0);
    EXPECT_EQ(contatos(kComContato), (QStringList{s("(19)3000-8512=JOSE"), s("(19)9999-8511=PEDRO")}));
    EXPECT_EQ(enderecoDeColeta(kComContato), s("ANDRADE NEVES"));

    // the number another contact already holds: nobody changes
    ASSERT_EQ(novaOrdem(kComContato, "(19)9999-8511", "LUIZ"), 0);
    EXPECT_EQ(contatos(kComContato), (QStringList{s("(19)3000-8512=JOSE"), s("(19)9999-8511=PEDRO")}));

    // the first's own number again: the requester's name follows
    ASSERT_EQ(novaOrdem(kComContato, "(19)3000-8512", "RITA"), 0);
    EXPECT_EQ(contatos(kComContato), (QStringList{s("(19)3000-8512=RITA"), s("(19)9999-8511=PEDRO")}));
}

TEST_F(GravaColetaDaCentral, aRefusedOrderLeavesTheContactsAsTheyWere)
{
    // the demo's order used by a bill is refused by the store, row by row
    ClientDataSet ds;
    abre(ds, s("Select * From Coleta where FilialLancamento='01' and NotaFiscal='00001003'"));
    ASSERT_EQ(ds.recordCount(), 1);
    ds.edit();
    ds.fieldByName("TelefoneRemetente")->setValue(s("(19)3000-8513"));
    ds.post();
    const QStringList antes = contatos(kComContato);
    EXPECT_THROW(grava(ds), data::RemoteError);
    EXPECT_EQ(contatos(kComContato), antes);
    EXPECT_EQ(c->scalar(s("Select TelefoneRemetente From Coleta where FilialLancamento='01' and NotaFiscal='00001003'")).toString().trimmed(),
              s("(19)3232-4545"));
}

class GravaColetaDaCentralNivelUm : public GravaColetaDaCentral {
public:
    void SetUp() override
    {
        banco.opcoes.user = appserver::UserIdentity{s("JOAO"), s("1"), s("01")};
        GravaColetaDaCentral::SetUp();
    }
};

TEST_F(GravaColetaDaCentralNivelUm, needsTheCentresMenuRow)
{
    EXPECT_THROW(novaOrdem(kSemContato, "(11)4000-8514", "ANA"), data::RemoteError);
    EXPECT_TRUE(contatos(kSemContato).isEmpty());
    c->exec(s("INSERT INTO UsuariosAcessos (UserId, Filial, CodigoDoPerfil) Select UserId, '01', '8514' from USUARIO where Login='JOAO'"));
    c->exec(s("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '8514', '3000', '0810', "
              "'Form_CentralDeAtendimento')"));
    EXPECT_EQ(novaOrdem(kSemContato, "(11)4000-8514", "ANA"), 0);
    EXPECT_EQ(contatos(kSemContato), QStringList{s("(11)4000-8514=ANA")});
    const QString controle = c->scalar(s("Select Max(Controle) From Coleta where FilialLancamento='01'")).toString();
    EXPECT_EQ(coleta->appServer()
                  .call(s("RegistraImpressaoDeColeta"), {s("01"), controle, s("PRIMEIRA"), remote::Arg::null()})
                  .toString(),
              s("COLETA IMPRESSA"));
}

} // namespace grava_coleta_da_central
