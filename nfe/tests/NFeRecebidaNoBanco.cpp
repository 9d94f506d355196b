// The received NF-e store over the wire (GravaNFeRecebida on the operational server), on the demo
// database of SQLite or of the test command's PostgreSQL: each XML of the table with the answer
// the store gives it, one row per key, the protocol only from inside the nfeProc, and no write to
// the table through client SQL.
#include "appserver/db/Database.h"
#include "nfe/MontagemDaNFe.h"
#include "nfe/NFeRecebida.h"
#include "nfe/server/ServidorNFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// An NF-e of the test PKI's company (its certificate's CNPJ) to a recipient in Rio.
nfe::DadosDaNFe dadosDeTeste(const QString &numero = QStringLiteral("123"))
{
    // Everything except the number is fixed, so two calls with different numbers give documents
    // with different keys and otherwise the same content. tpAmb keeps the struct's default; the
    // production case overrides it itself.
    nfe::DadosDaNFe d;
    d.emitente = {test::testPki().validCnpj, QStringLiteral("INDUSTRIA DE TESTE LTDA"), {}, QStringLiteral("111111111111"),
                  QStringLiteral("RUA DAS FLORES"), QStringLiteral("100"), {}, QStringLiteral("CENTRO"), QStringLiteral("3550308"),
                  QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("01001000"), {}};
    d.destinatario = {QStringLiteral("33445566000186"), QStringLiteral("COMERCIO DE TESTE LTDA"), {}, {},
                      QStringLiteral("AVENIDA BRASIL"), QStringLiteral("200"), {}, QStringLiteral("JARDIM"), QStringLiteral("3304557"),
                      QStringLiteral("RIO DE JANEIRO"), QStringLiteral("RJ"), QStringLiteral("20040002"), {}};
    d.numero = numero;
    // One day before the clock that SetUp gives the server, so the document is never dated in the
    // server's future.
    d.emissao = QDateTime(QDate(2026, 6, 14), QTime(10, 0));
    // The first test reads these amounts back from the stored row, and one of its cases searches
    // the XML for the literal <vNF>1500.00</vNF>. Changing them here means changing them there
    // too.
    d.valor = 1500;
    d.peso = 320.5;
    d.volumes = 4;
    d.produto = QStringLiteral("PECAS DE REPOSICAO");
    return d;
}

// Builds the XML, lets the caller's function alter it, and signs last. An alteration made through
// antes is therefore covered by a good signature, and the refusal it provokes comes from the check
// under test, not from the signature. A caller that changes the key inside the XML must pass the
// same key as chave.
QString assinada(const nfe::DadosDaNFe &d, const std::function<void(QString &)> &antes = {}, QString chave = {})
{
    if (chave.isEmpty())
        chave = nfe::chaveDaNFe(d);
    QString x = nfe::montaNFe(d);
    // This has to stay before the signing; the same edit made afterwards would turn every such
    // case into a signature failure.
    if (antes)
        antes(x);
    return nfe::assinaNFe(x, chave, test::testPki().validP12, test::testPki().password);
}

// The number in nProt is the same for every key, and the protocol test compares the stored column
// with it. The status is what varies: 100 stands for an authorised document, and the test passes
// 110 for one that was denied.
QString protocoloDe(const QString &chave, const char *cStat = "100")
{
    return QStringLiteral("<protNFe versao=\"3.10\"><infProt><tpAmb>2</tpAmb><verAplic>HOMOLOGACAO</verAplic><chNFe>%1</chNFe>"
                          "<dhRecbto>2026-06-14T10:05:00-03:00</dhRecbto><nProt>135260000000123</nProt>"
                          "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>%2</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo>"
                          "</infProt></protNFe>")
        .arg(chave, QLatin1String(cStat));
}

// Gives each test its own home directory, database and server, so that counts over the whole table
// are exact and no test sees the rows of another.
class NFeRecebidaNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // the installation trusts the test CA, as a carrier trusts the roots its shippers sign under
        QDir(os_home.path()).mkpath(QStringLiteral("Certificados"));
        // QFile::copy refuses to overwrite, so a file already there would make the copy below
        // fail.
        QFile::remove(QDir(os_home.path()).filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
        ASSERT_TRUE(QFile::copy(test::testPki().caPem, QDir(os_home.path()).filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The fixed time is the one the first test expects to find in GravadaEm.
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        // Branch 01 is the one grava sends with each XML. The case of the production document
        // depends on this branch being in homologation.
        db->exec(QString::fromUtf8("Update FILIAL set Ambiente='Homologação' where Filial='01'"));
    }
    void TearDown() override
    {
        // The connection came from the fixture, so the handle is let go before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    // Sends one XML through the remote call, as a client program would, and joins the two halves
    // of the answer: the situation is the return value, while the message comes back through the
    // by-reference argument.
    QVariantMap grava(const QString &xml)
    {
        QString mensagem;
        const QString situacao = f->broker(remote::identity::Operacional)
                                     .appServer()
                                     .call(QLatin1String(nfe::server::MetodoGravaNFeRecebida), {xml, QStringLiteral("01"), remote::Arg::ref(mensagem)})
                                     .toString();
        return QVariantMap{{QStringLiteral("Situacao"), situacao}, {QStringLiteral("Mensagem"), mensagem}};
    }
    // Counts straight on the database connection, without passing through the call under test.
    int linhas(const QString &chave)
    {
        return db->scalar(QStringLiteral("Select Count(*) from NFeRecebida where Chave=:C"), {data::Param{QStringLiteral("C"), chave}}).toInt();
    }

    // Members are destroyed in reverse order, so the home directory outlives the database and the
    // server, which are declared after it.
    test::TemporaryHome os_home;
    test::BancoDoTeste banco{"cvnfer_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// The ten cases share one database and run in table order. The first eight must leave nothing
// behind; the ninth stores the document and the tenth sends the same text again, so the last two
// cannot be swapped or separated.
TEST_F(NFeRecebidaNoBanco, eachXmlGetsItsAnswerAndOnlyTheGoodOneIsKept)
{
    const nfe::DadosDaNFe boa = dadosDeTeste();
    const QString chave = nfe::chaveDaNFe(boa);
    // Signed without alteration. The cases that edit this string change it after signing, unlike
    // those that pass a function to assinada.
    const QString valida = assinada(boa);
    // the same document under a key whose number is 124 (its own digit): the signature covers it
    QString outraChave = chave;
    {
        nfe::DadosDaNFe d = boa;
        d.numero = QStringLiteral("124");
        outraChave = nfe::chaveDaNFe(d);
    }
    // Position 43 is the last of the 44 digits, the check digit. Adding 1 modulo 10 always gives
    // another digit: 4 becomes 5, and 9 becomes 0.
    QString digitoErrado = chave;
    digitoErrado[43] = QChar(u'0' + (chave.at(43).digitValue() + 1) % 10);
    nfe::DadosDaNFe producao = dadosDeTeste(QStringLiteral("777"));
    producao.tpAmb = QStringLiteral("1");
    QString grande = valida;
    // The filler is 3 * 1024 * 1024 = 3145728 characters, above the 2 MB that the expected message
    // names. It sits in an XML comment, so it adds size without adding an element.
    grande.insert(grande.indexOf(QLatin1String("</infNFe>")), QStringLiteral("<!--%1-->").arg(QString(3 * 1024 * 1024, u'x')));

    struct Caso {
        const char *nome;
        QString xml;
        const char *situacao;
        const char *trecho;   // what the message says
    };
    // Each replace depends on the exact text that montaNFe writes. If that text changes, the
    // replace finds nothing, the document stays valid and the case fails by being stored.
    const Caso casos[] = {
        {"DOCTYPE", QStringLiteral("<!DOCTYPE NFe [<!ENTITY x \"y\">]>") + valida, nfe::server::SituacaoRecusada, "DOCTYPE"},
        {"3 MB", grande, nfe::server::SituacaoRecusada, "2 MB"},
        {"wrong namespace", QString(valida).replace(QStringLiteral("http://www.portalfiscal.inf.br/nfe"), QStringLiteral("http://exemplo.com/nfe")),
         nfe::server::SituacaoRecusada, "não é uma NF-e"},
        {"schema error", assinada(boa, [](QString &x) { x.replace(QStringLiteral("<natOp>VENDA</natOp>"), QString()); }),
         nfe::server::SituacaoRecusada, "esquema da NF-e 3.10"},
        {"vNF altered by one byte", QString(valida).replace(QStringLiteral("<vNF>1500.00</vNF>"), QStringLiteral("<vNF>1500.01</vNF>")),
         nfe::server::SituacaoRecusada, "assinatura do NF-e não confere"},
        {"key digit wrong", assinada(boa, [&](QString &x) { x.replace(QStringLiteral("NFe") + chave, QStringLiteral("NFe") + digitoErrado); }, digitoErrado),
         nfe::server::SituacaoRecusada, "dígito verificador"},
        {"key fields disagree with ide", assinada(boa, [&](QString &x) {
             // The Id and the cDV are both moved to the other key, so the digit is right for that
             // key and the number is what disagrees: 124 in the key against 123 in the ide group.
             x.replace(QStringLiteral("NFe") + chave, QStringLiteral("NFe") + outraChave);
             x.replace(QStringLiteral("<cDV>%1</cDV>").arg(chave.right(1)), QStringLiteral("<cDV>%1</cDV>").arg(outraChave.right(1)));
         }, outraChave),
         nfe::server::SituacaoRecusada, "não confere com a NF-e (número)"},
        {"production on a homologation branch", assinada(producao), nfe::server::SituacaoRecusada, "é de produção"},
        {"valid", valida, nfe::server::SituacaoGravada, "gravada"},
        {"the same key twice", valida, nfe::server::SituacaoJaGravada, "já gravada"},
    };
    for (const Caso &c : casos) {
        // Names the case in the output of a failure, since all of them fail on the same two lines.
        SCOPED_TRACE(c.nome);
        const QVariantMap r = grava(c.xml);
        // The message is printed on failure because it tells which check answered in place of the
        // expected one.
        EXPECT_EQ(r.value(QStringLiteral("Situacao")).toString(), QLatin1String(c.situacao)) << r.value(QStringLiteral("Mensagem")).toString().toStdString();
        EXPECT_TRUE(r.value(QStringLiteral("Mensagem")).toString().contains(QString::fromUtf8(c.trecho)))
            << r.value(QStringLiteral("Mensagem")).toString().toStdString();
    }
    // The second sending was answered as already stored, and must not have added a row.
    EXPECT_EQ(linhas(chave), 1);
    EXPECT_EQ(linhas(outraChave) + linhas(digitoErrado) + linhas(nfe::chaveDaNFe(producao)), 0);
    // Counting the whole table also catches a refused document stored under a key that the lines
    // above do not ask for.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from NFeRecebida")).toInt(), 1);
    // The values are read below by position, 0 to 12 in the order of this list, so a column added
    // in the middle shifts all the checks after it.
    const data::DataPacket p = db->query(QStringLiteral("Select Emitente, Destinatario, NumeroNF, Serie, ValorTotal, Peso, Volumes, Produtos, "
                                                        "ModalidadeDoFrete, Protocolo, GravadaPor, Xml, GravadaEm from NFeRecebida"));
    // This one stops the test, because first() on an empty list is not valid.
    ASSERT_EQ(p.rows.size(), 1);
    const auto &l = p.rows.first();
    EXPECT_EQ(l.value(0).toString().trimmed(), test::testPki().validCnpj);
    EXPECT_EQ(l.value(1).toString().trimmed(), QStringLiteral("33445566000186"));
    EXPECT_EQ(l.value(2).toString().trimmed(), QStringLiteral("123"));
    EXPECT_EQ(l.value(3).toString().trimmed(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(l.value(4).toDouble(), 1500.0);
    EXPECT_DOUBLE_EQ(l.value(5).toDouble(), 320.5);
    EXPECT_EQ(l.value(6).toInt(), 4);
    EXPECT_EQ(l.value(7).toString().trimmed(), QStringLiteral("PECAS DE REPOSICAO"));
    EXPECT_EQ(l.value(8).toString().trimmed(), QStringLiteral("0"));
    EXPECT_TRUE(l.value(9).toString().trimmed().isEmpty()) << "an NFe alone carries no protocol";
    EXPECT_EQ(l.value(10).toString().trimmed(), QStringLiteral("MASTER"));
    // Compared without trimming: the text must come back exactly as it was sent, or the signature
    // in it could no longer be checked.
    EXPECT_EQ(l.value(11).toString(), valida);
    EXPECT_EQ(l.value(12).toDateTime(), QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
}

TEST_F(NFeRecebidaNoBanco, theProtocolIsKeptOnlyAsTheNfeProcCarriesItAuthorised)
{
    // Two numbers give two keys, so both documents can be stored in the same table.
    const nfe::DadosDaNFe autorizada = dadosDeTeste(QStringLiteral("501"));
    const nfe::DadosDaNFe denegada = dadosDeTeste(QStringLiteral("502"));
    const QString ka = nfe::chaveDaNFe(autorizada), kd = nfe::chaveDaNFe(denegada);
    EXPECT_EQ(grava(nfe::nfeProc(assinada(autorizada), protocoloDe(ka))).value(QStringLiteral("Situacao")).toString(),
              QLatin1String(nfe::server::SituacaoGravada));
    // A denied document is still stored; what changes is its protocol column, checked below.
    EXPECT_EQ(grava(nfe::nfeProc(assinada(denegada), protocoloDe(kd, "110"))).value(QStringLiteral("Situacao")).toString(),
              QLatin1String(nfe::server::SituacaoGravada));
    // Coalesce makes a null and an empty protocol read alike, so the test does not depend on which
    // of them the store writes.
    const auto protocolo = [&](const QString &k) {
        return db->scalar(QStringLiteral("Select Coalesce(Protocolo, '') from NFeRecebida where Chave=:C"), {data::Param{QStringLiteral("C"), k}})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(protocolo(ka), QStringLiteral("135260000000123"));
    EXPECT_EQ(protocolo(kd), QString()) << "a protocol that did not authorise is not kept as one";
}

TEST_F(NFeRecebidaNoBanco, clientSqlCannotWriteTheStore)
{
    // One row is stored first, so that the Delete and the Update have something to hit. It is sent
    // without an nfeProc, so it starts with no protocol.
    const QVariantMap r = grava(assinada(dadosDeTeste()));
    EXPECT_EQ(r.value(QStringLiteral("Situacao")).toString(), QLatin1String(nfe::server::SituacaoGravada))
        << r.value(QStringLiteral("Mensagem")).toString().toStdString();
    // This is the same server identity that grava uses, so what is refused below is the statement
    // and not the connection.
    remote::ConnectionBroker &b = f->broker(remote::identity::Operacional);
    const QString geral = QStringLiteral("DataSetProvider_Geral");
    for (const char *sql : {"Delete from NFeRecebida", "Update NFeRecebida set Protocolo='135000000000001'",
                            "Insert into NFeRecebida (Chave, Emitente, NumeroNF, Serie, Xml, GravadaEm, GravadaPor) "
                            "values ('1', '1', '1', '1', '<x/>', '2026-01-01', 'X')"}) {
        SCOPED_TRACE(sql);
        data::OpenRequest r;
        r.provider = geral;
        r.commandText = QLatin1String(sql);
        // The statement goes in as the command text of an open, the way a client dataset sends its
        // SQL.
        EXPECT_THROW(b.open(r), data::RemoteError);
    }
    // An exception alone would not prove that nothing ran. One row left rules out both the Delete
    // and the Insert, and the next line rules out the Update.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from NFeRecebida")).toInt(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from NFeRecebida where Protocolo is not null and Protocolo<>''")).toInt(), 0);
    // reading is open: the access-key windows look NF-e up through client SQL
    data::OpenRequest leitura;
    leitura.provider = geral;
    leitura.commandText = QStringLiteral("Select Chave from NFeRecebida");
    EXPECT_EQ(b.open(leitura).packet.rows.size(), 1);
}

}  // namespace
