/*
 * Exercises the NF-e signer and its companion helpers from end to end: signing, certificate
 * checks, SOAP transport, schema validation and reading a value out of XML. The test PKI supplies
 * the certificates, a local fake authority answers the SOAP calls, and xmlsec judges the
 * signatures, so the signer is not its own witness. A shared fixture gives each test its own home
 * and output folder, builds configured signers, writes the files that a test needs on disk and
 * searches both folders for text that must not have been left there.
 */
#include "fiscaldocs/nfe/base/ServidoresNFe.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/nfe/tests/NFeDeTeste.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;

namespace {

// GoogleTest builds a new fixture for each test, so both folders start fresh and a search finds
// only what the current test wrote.
class ServidoresNFeTest : public ::testing::Test
{
protected:
    QString gravar(const QString &nome, const QString &texto) const
    {
        // Writes UTF-8 and returns the full path. The local QFile closes when the function
        // returns, so the content is complete on disk before a caller passes the path on. EXPECT
        // is used because ASSERT needs a function returning void.
        const QString arquivo = QDir(m_saida.path()).filePath(nome);
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return arquivo;
    }
    TfdAssinadorNFe assinador() const
    {
        // Sets only the certificate and its PIN; a test that talks to a server must add the
        // trusted CA file itself.
        TfdAssinadorNFe a;
        a.NomeCertificado = cv::test::testPki().validP12;
        a.PinCode = cv::test::testPki().password;
        return a;
    }
    // Every file under the installation and the output folder holding `texto`.
    QStringList arquivosCom(const QString &texto) const
    {
        // The text must not be empty, since an empty one would match every file that opens.
        QStringList achados;
        for (const QString &raiz : {m_home.path(), m_saida.path()}) {
            QDirIterator it(raiz, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto.toUtf8()))
                    achados << f.fileName();
            }
        }
        return achados;
    }
    cv::test::TemporaryHome m_home;
    QTemporaryDir m_saida;
};

TEST_F(ServidoresNFeTest, TheSharedSignerSignsAnInfNFeThatXmlsecVerifies)
{
    TfdAssinadorNFe a = assinador();
    a.VerificarCertificado();
    const QString id = QStringLiteral("NFe") + cv::test::kChaveNFe;
    const QString assinada = a.Assinar(cv::test::nfeDeTeste(QStringLiteral("2.00")), id);
    EXPECT_TRUE(PossuiAssinatura(assinada));
    // xmlsec takes namespace:element to learn which node's Id attribute the signature refers to;
    // without a DTD it can't tell that Id is an identifier.
    const QString idNode = kNamespaceNFe + QStringLiteral(":infNFe");
    QString saida;
    EXPECT_TRUE(cv::test::xmlsecVerifies(gravar("nfe.xml", assinada), idNode, cv::test::testPki().caPem, &saida))
        << saida.toStdString();
    // One cent more in the total must break the digest. This shows that the success above depends
    // on the signed content and not merely on a signature being present.
    QString alterada = assinada;
    alterada.replace(QStringLiteral("<vNF>150.00</vNF>"), QStringLiteral("<vNF>150.01</vNF>"));
    // A replace that finds nothing changes nothing, so this stops the test before it would judge
    // an unaltered document.
    ASSERT_NE(alterada, assinada);
    EXPECT_FALSE(cv::test::xmlsecVerifies(gravar("alterada.xml", alterada), idNode, cv::test::testPki().caPem));

    QString erros;
    EXPECT_NO_THROW(ValidaEsquemaNFe(assinada, kNamespaceNFe, QStringLiteral("nfe_v2.00.xsd"),
                                     cv::test::schemasDir() + QStringLiteral("/NFe_2.00"), erros))
        << erros.toStdString();
    // Another element than infNFe is refused.
    EXPECT_THROW(a.Assinar(cv::test::nfeDeTeste(QStringLiteral("2.00")), id, QStringLiteral("infEvento")),
                 EfdSignatureException);
}

TEST_F(ServidoresNFeTest, CertificateFailuresKeepTheirMessagesAndNeverThePin)
{
    // The expected text is only the beginning of the message, because a path, a date or other
    // detail follows it.
    struct Caso { QString arquivo, pin, comeco; };
    const Caso casos[] = {
        {cv::test::testPki().validP12, QStringLiteral("pin-errado-7319"), QStringLiteral("PIN do certificado incorreto: ")},
        {cv::test::testPki().expiredP12, cv::test::testPki().password, QStringLiteral("Certificado vencido em ")},
        {QStringLiteral("/nao/existe.pfx"), QStringLiteral("pin-errado-7319"),
         QStringLiteral("Arquivo do certificado não encontrado: ")},
    };
    for (const Caso &c : casos) {
        TfdAssinadorNFe a;
        a.NomeCertificado = c.arquivo;
        a.PinCode = c.pin;
        try {
            a.VerificarCertificado();
            // Reached only when the check raised nothing, which is a failure for each of these
            // rows.
            ADD_FAILURE() << c.arquivo.toStdString();
        } catch (const EfdCertStoreException &e) {
            EXPECT_TRUE(e.message().startsWith(c.comeco)) << e.message().toStdString();
        }
        // Only the expired row carries the right password, so this comparison singles it out.
        if (c.pin == cv::test::testPki().password)
            continue;   // an expired certificate still signs: the check above is what stops it
        // The same bad PIN or missing file surfaces here as a signature exception, not as the
        // certificate store exception caught above.
        EXPECT_THROW(a.Assinar(cv::test::nfeDeTeste(QStringLiteral("2.00")), QStringLiteral("NFe") + cv::test::kChaveNFe),
                     EfdSignatureException);
    }
    // The log has to exist first, otherwise finding no PIN in the files would prove nothing.
    EXPECT_TRUE(QFile::exists(QDir(m_home.path()).filePath(QStringLiteral("nfe_exception.log"))));
    EXPECT_TRUE(arquivosCom(QStringLiteral("pin-errado-7319")).isEmpty());
    EXPECT_TRUE(arquivosCom(cv::test::testPki().password).isEmpty());
}

TEST_F(ServidoresNFeTest, SoapReachesTheAuthorityOnlyWhenItsServerIsTrusted)
{
    using Service = cv::test::FakeSefaz::Service;
    // Both %1 marks take the same service namespace, as a single arg() call replaces each
    // occurrence of the mark.
    const QString envelope = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
        "<soap12:Header><nfeCabecMsg xmlns=\"%1\"><cUF>35</cUF><versaoDados>2.00</versaoDados></nfeCabecMsg></soap12:Header>"
        "<soap12:Body><nfeDadosMsg xmlns=\"%1\"><consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
        "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ></nfeDadosMsg></soap12:Body></soap12:Envelope>")
                                 .arg(cv::test::FakeSefaz::namespaceOf(Service::NfeStatusServico));
    // Each call uses a new signer that trusts just the test root, so the two servers below differ
    // only in the certificate they present.
    const auto chamar = [&](cv::test::FakeSefaz &sefaz) {
        TfdAssinadorNFe a = assinador();
        a.ArquivoCAsConfiaveis = cv::test::testPki().caPem;
        return a.EnviarSoap(sefaz.url(Service::NfeStatusServico), envelope, cv::test::FakeSefaz::actionOf(Service::NfeStatusServico),
                            cv::test::FakeSefaz::resultElementOf(Service::NfeStatusServico),
                            cv::test::FakeSefaz::namespaceOf(Service::NfeStatusServico));
    };
    cv::test::FakeSefaz sefaz;
    // The chosen status has to travel back through the reply; reading 108 from cStat shows that
    // the result element was really extracted.
    sefaz.setServiceStatus(108);
    const QString resposta = chamar(sefaz);
    EXPECT_EQ(ValorDaTag(QStringLiteral("cStat"), resposta), "108") << resposta.toStdString();
    // Fatal on purpose: at(0) below needs a recorded request.
    ASSERT_EQ(sefaz.requests().size(), 1);
    EXPECT_EQ(sefaz.requests().at(0).path, cv::test::FakeSefaz::pathOf(Service::NfeStatusServico));

    // A server of a root nobody trusts is never talked to.
    cv::test::FakeSefaz estranha(cv::test::testPki().otherServerPem, cv::test::testPki().otherServerKeyPem);
    EXPECT_THROW(chamar(estranha), EfdNFeAddressException);
    // An empty request list shows that the refusal came before the envelope was sent, not after a
    // reply.
    EXPECT_TRUE(estranha.requests().isEmpty());
}

TEST_F(ServidoresNFeTest, SchemasComeOnlyFromTheSchemaFolder)
{
    QString erros;
    const QString pasta = cv::test::schemasDir() + QStringLiteral("/NFe_2.00");
    // A relative name that climbs out of the folder is refused.
    EXPECT_THROW(ValidaEsquemaNFe(cv::test::nfeDeTeste("2.00"), kNamespaceNFe, "../NFe_3.10/nfe_v3.10.xsd", pasta, erros),
                 EfdFileNotFoundException);
    // Even the full path of a schema inside the folder is refused, so callers pass the bare file
    // name.
    EXPECT_THROW(ValidaEsquemaNFe(cv::test::nfeDeTeste("2.00"), kNamespaceNFe, pasta + "/nfe_v2.00.xsd", pasta, erros),
                 EfdFileNotFoundException);
    // Unsigned: the schema wants the signature.
    EXPECT_THROW(ValidaEsquemaNFe(cv::test::nfeDeTeste("2.00"), kNamespaceNFe, "nfe_v2.00.xsd", pasta, erros),
                 EfdSchemaValidationException);
    // The error text is filled in although the call throws, and it names the element that is
    // missing.
    EXPECT_TRUE(erros.contains(QStringLiteral("Signature"))) << erros.toStdString();
}

TEST_F(ServidoresNFeTest, AnExternalEntityIsNeverRead)
{
    // The entity points at a file that exists and can be read, so an absent text can't be
    // explained by a bad path. The file name does not contain the word searched for.
    const QString segredo = gravar("segredo.txt", QStringLiteral("conteudo-secreto-do-disco"));
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE NFe [<!ENTITY e SYSTEM \"file://%1\">]>"
                                       "<NFe><infNFe Id=\"NFe1\"><xNome>&e;</xNome></infNFe></NFe>")
                            .arg(segredo);
    QString valor;
    try {
        cv::fiscal::Utilitarios().SelectNode(xml, QStringLiteral("//xNome"), {}, -1, valor);
    } catch (const std::exception &) {
        // Refusing the document is as good as not expanding it.
    }
    // Stands outside the try so that it runs on both outcomes; after an exception that left the
    // value untouched, it is still empty and passes.
    EXPECT_FALSE(valor.contains(QStringLiteral("secreto")));
    QString id;
    try {
        id = IdDoXml(xml);
    } catch (const std::exception &) {
    }
    EXPECT_FALSE(id.contains(QStringLiteral("secreto")));
}

}  // namespace
