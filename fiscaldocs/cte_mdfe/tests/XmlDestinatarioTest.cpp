// The service-taker and recipient files built from the logs of an exchange with the fake tax
// authority over HTTPS: what is written, which index files go, and that the files validate
// and their signatures verify.
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "fiscaldocs/cte_mdfe/XmlDestinatario.h"
#include "fiscaldocs/cte_mdfe/tests/SefazEnvelopes.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fiscaldocs/cte_mdfe/tests/Levantada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::fiscal;
using cv::test::FakeSefaz;
namespace sz = cv::test::sefaz;

namespace {

using cv::fiscal::test::Raised;
using cv::fiscal::test::raised;

// Exercises three classes: one writes a file per authorised key, one returns the text of a
// cancellation file, and one reads the logs both depend on. The fixture signs and posts a batch to
// the fake service, then leaves the log and index files a real sending would leave. The usual
// order is sendBatch, queryReceipt, then Gerar on an object made by tomador, whose callback
// records each file produced. Files that come out are read back from disk, validated against their
// schema and checked with xmlsec, so a change to the signed part while wrapping it would be
// noticed.
QString schema(const char *relative) { return QDir(cv::test::schemasDir()).filePath(QString::fromUtf8(relative)); }

// A file that cannot be opened and an empty one both give an empty string, so callers that care
// must test for existence separately.
QString readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString templateText(const char *version, const char *name)
{
    // CV_CTE_TEMPLATES has to be a string literal defined by the build, as it is joined to the
    // rest of the path at compile time.
    return readFile(QStringLiteral(CV_CTE_TEMPLATES "/%1/%2").arg(QLatin1String(version), QLatin1String(name)));
}

// The fixture's CT-e under another access key, signed.
QString signedCte(const QString &key)
{
    // The key goes in before signing because the signature covers infCte together with its Id;
    // changing it afterwards would break the digest.
    QString xml = sz::fixture("cte_v2.00.xml");
    xml.replace(QStringLiteral("Id=\"CTe") + sz::kCteKey, QStringLiteral("Id=\"CTe") + key);
    return sz::signedDocument(xml, QStringLiteral("infCte"));
}

// Overwrites the nine characters from index 25 with n padded by zeros, so 501 becomes 000000501
// and the key keeps its length. The characters around them stay those of the fixture's key. n must
// have at most nine digits, since a longer one would lengthen the key.
QString keyNumber(int n)
{
    QString key = sz::kCteKey;
    key.replace(25, 9, QStringLiteral("%1").arg(n, 9, 10, QLatin1Char('0')));
    return key;
}

class XmlDestinatarioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // WriteLog and the index files written by sendBatch use these folders, so they are made
        // before any test body runs.
        QDir(home()).mkpath(QStringLiteral("XML"));
        QDir(home()).mkpath(QStringLiteral("Log"));
        const auto &pki = cv::test::testPki();
        a.signerSettings().nomeCertificado = pki.validP12;
        a.signerSettings().pin = pki.password;
        a.signerSettings().versao = 3;
        // The same certificate signs the documents and identifies the client on the HTTPS
        // connection; the CA file lets the fake server's own certificate be accepted.
        a.httpSettings().nomeCertificado = pki.validP12;
        a.httpSettings().pin = pki.password;
        a.programSettings().arquivoCAsConfiaveis = pki.caPem;
        // queryReceipt asks only once and uses whatever comes back, so no query may be left
        // pending.
        sefaz.setPendingQueries(0);
    }
    QString home() const { return QDir(m_home.path()).absolutePath(); }
    // Ends with a slash because callers append file names directly.
    QString xmlDir() const { return home() + QStringLiteral("/XML/"); }
    QString logDir() const { return home() + QStringLiteral("/Log/"); }
    // Address, action, result element and namespace are all derived from the one service value, so
    // they cannot disagree.
    QString post(FakeSefaz::Service service, const QString &document)
    {
        return a.SendSoap(sefaz.url(service), sz::envelope(service, document, QStringLiteral("2.00")), FakeSefaz::actionOf(service),
                          FakeSefaz::resultElementOf(service), FakeSefaz::namespaceOf(service));
    }
    // As the component does after sending: the send log, and an index file for the receipt
    // and for every key of the batch. Gives the receipt number.
    QString sendBatch(const QStringList &keys, const QString &idLote)
    {
        QString ctes;
        for (const QString &k : keys)
            ctes += signedCte(k);
        const QString batch = sz::cteBatch(ctes, idLote);
        const QString sent = post(FakeSefaz::Service::CteRecepcao, batch);
        const QString nRec = sz::tag(sent, QStringLiteral("nRec"));
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a string.
        EXPECT_EQ(nRec.size(), 15) << sent.toStdString();
        const QString log = u.WriteLog(batch, QStringLiteral("env-lot"), idLote, {}, QStringLiteral("Log"));
        // Index files are named by the bare key or receipt number, without extension, and hold
        // only the name of the send log. A batch of three keys leaves four of them.
        const QStringList indexes = QStringList(keys) << nRec;
        for (const QString &name : indexes) {
            QFile f(xmlDir() + name);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("env-lot=" + QFileInfo(log).fileName().toUtf8() + "\r\n");
        }
        return nRec;
    }
    // Returns the name of the log file, not the answer; tests that need the text read it back.
    QString queryReceipt(const QString &nRec)
    {
        const QString answer = post(FakeSefaz::Service::CteRetRecepcao, sz::receiptQuery(false, nRec));
        return u.WriteLog(answer, QStringLiteral("rec"), nRec, {}, QStringLiteral("Log"));
    }
    // Either log may be given as a file name or as the XML text itself; the tests use both for the
    // situation log. An argument left out is set as an empty string.
    TfdCTeXmlTomadorServico tomador(const QString &receiptLog, const QString &situationLog = {})
    {
        TfdCTeXmlTomadorServico t;
        t.SetDiretorioXml(xmlDir());
        t.SetDiretorioLog(logDir());
        t.SetLogConsultaRecibo(receiptLog);
        t.SetLogConsultaSituacao(situationLog);
        t.SetTemplate(templateText("2.00", "envioxml_dest.xml"));
        // The callback captures the fixture, not t, so it stays valid when t is returned by value,
        // but the object must not outlive the test.
        t.OnGenerateXMLTomadorServico = [this](const QString &file, const QString &xml) { m_fired << file; m_firedXml << xml; };
        return t;
    }
    // A situation answer holding the protocol of `key` from a receipt answer.
    static QString situationAnswer(const QString &receiptAnswer, const QString &key, const QString &digVal = {})
    {
        TfdCTeXMLLogs logs;
        // The protocol is cut from a real receipt answer so that its values match the batch that
        // was sent. Passing digVal then swaps only the digest, which gives an otherwise correct
        // protocol for another content.
        QString prot = logs.ExtrairProtocoloDaChave(key, receiptAnswer);
        if (!digVal.isEmpty())
            prot.replace(sz::tag(prot, QStringLiteral("digVal")), digVal);
        return QStringLiteral("<retConsSitCTe xmlns=\"%1\" versao=\"2.00\"><tpAmb>2</tpAmb><verAplic>SP-CTe</verAplic><cStat>100</cStat>"
                              "<xMotivo>Autorizado o uso do CT-e</xMotivo><cUF>35</cUF>%2</retConsSitCTe>").arg(sz::kCte, prot);
    }
    // Checks the file as it lies on disk. The idElement is passed with its namespace because,
    // without a DTD, xmlsec has to be told which element carries the Id that the signature refers
    // to.
    void expectValidAndVerified(const QString &file, const char *xsd, const QString &idElement)
    {
        SCOPED_TRACE(file.toStdString());
        QString erros;
        EXPECT_FALSE(raised([&] { TfdCteXmlUtils::ValidarEsquema(readFile(file), sz::kCte, erros, schema(xsd)); })) << erros.toStdString();
        QString out;
        EXPECT_TRUE(cv::test::xmlsecVerifies(file, sz::kCte + QLatin1Char(':') + idElement, cv::test::testPki().caPem, &out))
            << out.toStdString();
    }

    // Members are built in this order and destroyed in reverse, so the temporary home exists
    // before the others and outlasts them.
    cv::test::TemporaryHome m_home;
    FakeSefaz sefaz;
    Assinador a;
    Utilitarios u;
    QStringList m_fired, m_firedXml;
};

TEST_F(XmlDestinatarioTest, ReceiptWritesTheAuthorisedAndConsumesTheirIndexFiles)
{
    const QString k1 = keyNumber(501), k2 = keyNumber(502), k3 = keyNumber(503);
    // k3 authorised before, so the second batch gets two authorisations and a duplicate.
    const QString first = sendBatch({k3}, QStringLiteral("1"));
    queryReceipt(first);
    // sendBatch writes k3's index again, but the index of the first receipt would stay behind and
    // upset the file count further down.
    QFile::remove(xmlDir() + k3);
    QFile::remove(xmlDir() + first);
    const QString nRec = sendBatch({k1, k2, k3}, QStringLiteral("2"));
    const QString receiptLog = queryReceipt(nRec);
    QStringList authorised;
    TfdCTeXMLLogs().ListarChavesPorStatus(receiptLog, 100, authorised);
    // Confirms the setup: k3 is in the receipt too, but not with status 100.
    ASSERT_EQ(authorised, (QStringList{k1, k2}));

    auto t = tomador(receiptLog);
    ASSERT_FALSE(raised([&] { t.Gerar(nRec); }));

    // One call per authorised key, in the order of the receipt.
    EXPECT_EQ(m_fired, (QStringList{xmlDir() + k1 + "-cte.xml", xmlDir() + k2 + "-cte.xml"}));
    for (const QString &k : {k1, k2}) {
        EXPECT_FALSE(QFile::exists(xmlDir() + k)) << "index of " << k.toStdString();
        expectValidAndVerified(xmlDir() + k + "-cte.xml", "CTe_2.00/procCTe_v2.00.xsd", QStringLiteral("infCte"));
        EXPECT_TRUE(readFile(xmlDir() + k + "-cte.xml").contains(QStringLiteral("<chCTe>%1</chCTe>").arg(k)));
    }
    // The receipt's index goes as well, while k3 keeps its own because no file was made for it.
    EXPECT_FALSE(QFile::exists(xmlDir() + nRec));
    EXPECT_TRUE(QFile::exists(xmlDir() + k3));
    EXPECT_FALSE(QFile::exists(xmlDir() + k3 + "-cte.xml"));
    // Four index files were there; three were removed and two documents written, which leaves
    // k1-cte.xml, k2-cte.xml and the index of k3.
    EXPECT_EQ(QDir(xmlDir()).entryList(QDir::Files).size(), 3);

    // The same receipt again: its index is gone, so nothing is written and nothing raised.
    m_fired.clear();
    // The object still holds the same receipt log, so only the missing index file can stop a
    // second writing.
    EXPECT_FALSE(raised([&] { t.Gerar(nRec); }));
    EXPECT_TRUE(m_fired.isEmpty());
}

TEST_F(XmlDestinatarioTest, NumbersThatAreNeitherReceiptNorKey)
{
    auto t = tomador({});
    // The last two have 15 characters, the length of a receipt number, so only a check for digits
    // can refuse them. The first two contain digits only and fail on their length.
    for (const QString &numero : {QStringLiteral("12345678901234567890"), QStringLiteral("123"),
                                  QStringLiteral("../../../etc/pa"), QStringLiteral("1234567890123a5")}) {
        SCOPED_TRACE(numero.toStdString());
        const auto r = raised([&] { t.Gerar(numero); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->className, QStringLiteral("EfdCTeXmlTomadorServico"));
        EXPECT_EQ(r->message, QStringLiteral(u"O Número informado: %1 não se refere nem a um Recibo e nem a uma Chave de CTe").arg(numero));
    }
    // The refusal comes before anything is written.
    EXPECT_TRUE(QDir(xmlDir()).entryList(QDir::Files).isEmpty());
}

TEST_F(XmlDestinatarioTest, SituationAnswerRebuildsTheProtocolAndADigestMismatchWritesTheErrorFile)
{
    const QString k1 = keyNumber(601), k2 = keyNumber(602);
    const QString receiptLog = queryReceipt(sendBatch({k1, k2}, QStringLiteral("3")));
    const QString receiptAnswer = readFile(receiptLog);

    // Status 100: the protocol rebuilt from its values, its Id made of the protocol number.
    const QString situation = u.WriteLog(situationAnswer(receiptAnswer, k1), QStringLiteral("sit"), k1, {}, QStringLiteral("Log"));
    auto t = tomador({}, situation);
    const QString prot = t.ProtocoloDoDocumento(k1);
    // k1 is the first key of the batch, and the number taken from the receipt answer is expected
    // to be the one of its protocol.
    const QString nProt = sz::tag(receiptAnswer, QStringLiteral("nProt"));
    // An empty number would reduce the expected Id below to the bare letters ID.
    ASSERT_EQ(nProt.size(), 15);
    EXPECT_TRUE(prot.startsWith(QStringLiteral("<protCTe versao=\"2.00\"><infProt Id=\"ID%1\"><tpAmb>2</tpAmb>").arg(nProt)))
        << prot.toStdString();
    EXPECT_TRUE(prot.endsWith(QStringLiteral("<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe>")));
    // Given a key and not a receipt number, Gerar handles that one document and removes its index
    // file.
    ASSERT_FALSE(raised([&] { t.Gerar(k1); }));
    expectValidAndVerified(xmlDir() + k1 + "-cte.xml", "CTe_2.00/procCTe_v2.00.xsd", QStringLiteral("infCte"));
    EXPECT_FALSE(QFile::exists(xmlDir() + k1));

    // Another status: no protocol.
    QString refused = situationAnswer(receiptAnswer, k1);
    // The searched text ends in the closing infProt tag, so only the protocol's own status
    // changes. The outer status of the answer stays 100, which shows that the inner one decides.
    refused.replace(QStringLiteral("<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt>"),
                    QStringLiteral("<cStat>101</cStat><xMotivo>Cancelamento de CT-e homologado</xMotivo></infProt>"));
    EXPECT_TRUE(tomador({}, refused).ProtocoloDoDocumento(k1).isEmpty());

    // A protocol whose digest is not the one sent: the error file, and processing goes on.
    const QString other = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    auto bad = tomador({}, situationAnswer(receiptAnswer, k2, other));
    // A digest mismatch is not raised; it is reported through the error file alone.
    ASSERT_FALSE(raised([&] { bad.Gerar(k2); }));
    EXPECT_FALSE(QFile::exists(xmlDir() + k2 + "-cte.xml"));
    // Signing the same document again gives the same digest, as it depends only on the content, so
    // this equals the value in the batch that was sent.
    const QString sentDigest = sz::tag(signedCte(k2), QStringLiteral("DigestValue"));
    ASSERT_FALSE(sentDigest.isEmpty());
    EXPECT_EQ(readFile(xmlDir() + "Erro-" + k2),
              QStringLiteral("O digVal encontrado no Xml de Envio %1 difere do digVal de processamento %2 \r\n").arg(sentDigest, other));
    // The callback fires for the error file too, so a caller sees it like any other output.
    EXPECT_EQ(m_fired.last(), xmlDir() + "Erro-" + k2);
}

TEST_F(XmlDestinatarioTest, CancellationFileOfARegisteredEvent)
{
    const QString k1 = keyNumber(701);
    queryReceipt(sendBatch({k1}, QStringLiteral("4")));
    const QString pedido = sz::cteEvent(QStringLiteral("110111"), k1);
    // The Id joins the event type 110111, the key and a final 01; Gerar compares the key in the
    // request with the one set, so the event has to carry k1.
    ASSERT_TRUE(pedido.contains(QStringLiteral("Id=\"ID110111") + k1 + QStringLiteral("01\"")));
    const QString retorno = post(FakeSefaz::Service::CteRecepcaoEvento, pedido);
    ASSERT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("135")) << retorno.toStdString();

    TfdCTeXmlCancelamentoDestinatario c;
    c.SetChave(k1);
    // The declaration is added so that the log looks like a whole file. It must not be carried
    // into the middle of the generated document, which would then no longer parse.
    c.SetLogPedido(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + pedido);
    c.SetLogRetorno(retorno);
    c.SetTemplate(templateText("2.00", "cancxml_dest.xml"));
    QString xml;
    // Unlike the service-taker class, this one returns the text and the test writes the file
    // itself.
    ASSERT_FALSE(raised([&] { xml = c.Gerar(); }));
    const QString file = xmlDir() + k1 + "-can.xml";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
    }
    expectValidAndVerified(file, "CTe_2.00/procEventoCTe_v2.00.xsd", QStringLiteral("infEvento"));

    // Each row spoils one input of the working set above. The last row also has no template, yet
    // expects the message about the key, which fixes the order: the key's form is checked before
    // the template.
    struct Case
    {
        const char *name;
        QString chave, pedido, retorno, modelo, message;
    } cases[] = {
        {"status 102", k1, pedido, QString(retorno).replace(QStringLiteral("<cStat>135</cStat>"), QStringLiteral("<cStat>102</cStat>")),
         templateText("2.00", "cancxml_dest.xml"), QStringLiteral(u"Não se trata de cancelamento de NF-e homologado.")},
        {"another key", keyNumber(702), pedido, retorno, templateText("2.00", "cancxml_dest.xml"),
         QStringLiteral(u"ID informado não confere com a chave do log de pedido de cancelamento.")},
        {"answer of another key", k1, pedido, QString(retorno).replace(k1, keyNumber(702)), templateText("2.00", "cancxml_dest.xml"),
         QStringLiteral(u"A chave do log de pedido de cancelamento não confere com a chave do log de retorno de cancelamento.")},
        {"no template", k1, pedido, retorno, {}, QStringLiteral(u"O arquivo de template não foi configurado.")},
        {"key not a number", QStringLiteral("N") + k1, pedido, retorno, {}, QStringLiteral(u"A Chave deve ser composta apenas por Números")},
    };
    for (const Case &cs : cases) {
        SCOPED_TRACE(cs.name);
        // A new object per row, so nothing set for one case can hide a fault in the next.
        TfdCTeXmlCancelamentoDestinatario d;
        d.SetChave(cs.chave);
        d.SetLogPedido(cs.pedido);
        d.SetLogRetorno(cs.retorno);
        d.SetTemplate(cs.modelo);
        // The setters stay outside raised because they must accept these logs; only Gerar is
        // expected to refuse them.
        const auto r = raised([&] { d.Gerar(); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->className, QStringLiteral("EfdCTeNotaCanceladaDestinatario"));
        EXPECT_EQ(r->message, cs.message);
    }

    TfdCTeXmlCancelamentoDestinatario d;
    // A log with the wrong root element is refused by the setter at once, without waiting for
    // Gerar.
    const auto r1 = raised([&] { d.SetLogPedido(QStringLiteral("<retConsSitCTe/>")); });
    ASSERT_TRUE(r1);
    EXPECT_EQ(r1->message, QStringLiteral(u"O conteúdo do Log de pedido de Cancelamento é inválido."));
    const auto r2 = raised([&] { d.SetLogRetorno(QStringLiteral("<retConsSitCTe/>")); });
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->message, QStringLiteral(u"O conteúdo fo Log de Retorno de Cancelamento é inválido"));
}

// The older request, identified by "ID" and the key, answered 101.
TEST_F(XmlDestinatarioTest, CancellationFileOfTheOlderLayout)
{
    const QString key = keyNumber(801);
    // Signed over infCanc. The Id here is only the letters ID and the key, with no event type
    // before it and no sequence after it as in the event layout.
    const QString pedido = sz::signedDocument(
        QStringLiteral("<cancCTe xmlns=\"%1\" versao=\"1.04\"><infCanc Id=\"ID%2\"><tpAmb>2</tpAmb><xServ>CANCELAR</xServ>"
                       "<chCTe>%2</chCTe><nProt>135000000000001</nProt><xJust>Servico nao prestado ao tomador</xJust></infCanc></cancCTe>")
            .arg(sz::kCte, key),
        QStringLiteral("infCanc"));
    // Written by hand and not fetched from the fake service. It carries a declaration and line
    // breaks that the generated text must not contain.
    const QString retorno = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<retCancCTe xmlns=\"%1\" versao=\"1.04\"><infCanc><tpAmb>2</tpAmb><cUF>35</cUF>"
        "<verAplic>SP-CTe</verAplic><cStat>101</cStat><xMotivo>Cancelamento de CT-e homologado</xMotivo><chCTe>%2</chCTe>"
        "<dhRecbto>2012-05-11T10:00:00</dhRecbto><nProt>135000000000009</nProt></infCanc></retCancCTe>\r\n").arg(sz::kCte, key);
    TfdCTeXmlCancelamentoDestinatario c;
    c.SetChave(key);
    c.SetLogPedido(pedido);
    c.SetLogRetorno(retorno);
    c.SetTemplate(templateText("1.04", "cancxml_dest.xml"));
    EXPECT_EQ(c.IdDoPedido(key, pedido), QStringLiteral("ID") + key);
    QString xml;
    ASSERT_FALSE(raised([&] { xml = c.Gerar(); }));
    EXPECT_FALSE(xml.contains(QStringLiteral("\r\n")));
    const QString file = xmlDir() + key + "-can.xml";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
    }
    // The package names an included file with other letter case than the file has; a copy
    // under the included name lets it compile on a case-sensitive file system.
    const QString package = home() + QStringLiteral("/Esquemas/CTe_1.04");
    QDir().mkpath(package);
    for (const QString &name : QDir(schema("CTe_1.04")).entryList({QStringLiteral("*.xsd")}, QDir::Files))
        QFile::copy(schema("CTe_1.04") + QLatin1Char('/') + name, package + QLatin1Char('/') + name);
    // Where the file system ignores letter case the name already exists; QFile::copy then returns
    // false without overwriting, and the include resolves anyway.
    QFile::copy(package + QStringLiteral("/cancCteTiposBasico_v1.04.xsd"), package + QStringLiteral("/cancCTeTiposBasico_v1.04.xsd"));
    QString erros;
    EXPECT_FALSE(raised([&] {
        TfdCteXmlUtils::ValidarEsquema(readFile(file), sz::kCte, erros, package + QStringLiteral("/procCancCTe_v1.04.xsd"));
    })) << erros.toStdString();
    QString out;
    // The signature was made on the request alone; that it still verifies shows the signed part
    // was carried over unchanged.
    EXPECT_TRUE(cv::test::xmlsecVerifies(file, sz::kCte + QStringLiteral(":infCanc"), cv::test::testPki().caPem, &out)) << out.toStdString();
}

TEST_F(XmlDestinatarioTest, LogReaders)
{
    TfdCTeXMLLogs logs;
    // Two protocols with different results, key 1 with status 100 and key 2 with 204, so that a
    // reader picking the wrong one is noticed.
    const QString log = u.WriteLog(QStringLiteral("<retConsReciCTe xmlns=\"%1\"><protCTe versao=\"2.00\"><infProt><chCTe>%2</chCTe><cStat>100</cStat></infProt></protCTe>"
                                                  "<protCTe versao=\"2.00\"><infProt><chCTe>%3</chCTe><cStat>204</cStat></infProt></protCTe></retConsReciCTe>")
                                       .arg(sz::kCte, keyNumber(1), keyNumber(2)),
                                   QStringLiteral("rec"), QStringLiteral("9"), {}, QStringLiteral("Log"));
    // A bare name found in the folder gives its text; one not found is taken as the text.
    EXPECT_EQ(logs.CarregarLog(QFileInfo(log).fileName(), QStringLiteral("Log")), readFile(log));
    EXPECT_EQ(logs.CarregarLog(QStringLiteral("nada.xml"), QStringLiteral("Log")), QStringLiteral("nada.xml"));
    // The same missing name with a path in front is an error, because it can only mean a file.
    const auto missing = raised([&] { logs.CarregarLog(home() + QStringLiteral("/nada.xml"), QStringLiteral("Log")); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->message, QStringLiteral(u"Arquivo de Log %1/nada.xml não existe.").arg(home()));
    // LerLog takes only a file name and has a message of its own, worded and spaced differently
    // from that of CarregarLog.
    const auto notFound = raised([&] { logs.LerLog(home() + QStringLiteral("/nada.xml")); });
    ASSERT_TRUE(notFound);
    EXPECT_EQ(notFound->message, QStringLiteral(u"Arquivo de Log:  %1/nada.xml não encontrado.").arg(home()));

    // The protocol comes out without the namespace declaration it inherits from the root, so it
    // has to be placed under an element that declares the same one, as situationAnswer does.
    EXPECT_EQ(logs.ExtrairProtocoloDaChave(keyNumber(2), log),
              QStringLiteral("<protCTe versao=\"2.00\"><infProt><chCTe>%1</chCTe><cStat>204</cStat></infProt></protCTe>").arg(keyNumber(2)));
    // A well-formed key that is not in the log gives an empty string, not an exception.
    EXPECT_TRUE(logs.ExtrairProtocoloDaChave(keyNumber(3), log).isEmpty());
    QStringList refused;
    logs.ListarChavesPorStatus(log, 204, refused);
    EXPECT_EQ(refused, QStringList{keyNumber(2)});

    // A key that is not made of digits is raised as an error, unlike an unknown number, so quotes
    // in it never take part in the search.
    const auto notDigits = raised([&] { logs.ExtrairProtocoloDaChave(QStringLiteral("1' or '1'='1"), log); });
    ASSERT_TRUE(notDigits);
    EXPECT_EQ(notDigits->className, QStringLiteral("EfdChaveCTeException"));
    // Text that does not parse is reported as an empty log, while a root that parses but has no
    // children, as below, gets a different message.
    const auto empty = raised([&] { logs.ExtrairDocumento(keyNumber(1), QStringLiteral("not xml")); });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, QStringLiteral("Arquivo de Log Vazio"));
    const auto noChildren = raised([&] { logs.ExtrairDocumento(keyNumber(1), QStringLiteral("<enviCTe/>")); });
    ASSERT_TRUE(noChildren);
    EXPECT_EQ(noChildren->message, QStringLiteral(u"Arquivo Log não contem Chave de CTe ou é inválido."));
}

}  // namespace
