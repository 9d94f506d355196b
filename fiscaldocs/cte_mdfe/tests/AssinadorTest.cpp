/*
 * Exercises Assinador from the outside: signing, certificate checks, choice from a certificate
 * store, reports, and SOAP posts to a fake tax authority. The fixture gives every test a temporary
 * home and a fresh signer that starts with a valid certificate file and an explicit file of
 * trusted authorities; a test then changes just the settings it is about. Failures are expected as
 * AssinadorError, and where the reason matters the start of the message is compared too.
 */
#include "fiscaldocs/cte_mdfe/Assinador.h"

#include "platform/os/InstallFolder.h"

#include "SefazEnvelopes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using cv::fiscal::Assinador;
using cv::fiscal::AssinadorError;
using cv::test::FakeSefaz;
using Kind = cv::xml::CertificateKind;
namespace sz = cv::test::sefaz;

namespace {

// A PKCS#12 holding only the certificate, as an export without the key gives it.
QString writeCertificateWithoutKey(const QString &folder)
{
    const auto &pki = cv::test::testPki();
    FILE *in = fopen(QFile::encodeName(pki.validPem).constData(), "rb");
    X509 *cert = PEM_read_X509(in, nullptr, nullptr, nullptr);
    fclose(in);
    const QByteArray pass = pki.password.toUtf8();
    // The null key is what leaves the private key out of the file. The zeros leave the algorithms
    // and iteration counts to the library's defaults.
    PKCS12 *p12 = PKCS12_create(pass.constData(), "sem-chave", nullptr, cert, nullptr, 0, 0, 0, 0, 0);
    const QString path = QDir(folder).filePath(QStringLiteral("sem-chave.pfx"));
    FILE *out = fopen(QFile::encodeName(path).constData(), "wb");
    i2d_PKCS12_fp(out, p12);
    fclose(out);
    PKCS12_free(p12);
    // PKCS12_create does not take over the certificate, so it is freed on its own beside the
    // PKCS12 object.
    X509_free(cert);
    return path;
}

// Stands in for a real report renderer and notes each call. Every override appends to both lists,
// so the entry at one index of calls belongs to the same index of settings.
struct RecordingRenderer : cv::fiscal::RenderizadorRelatorio
{
    QStringList calls;
    QList<cv::fiscal::PrintSettings> settings;
    void imprimir(const cv::fiscal::PrintSettings &s) override { calls << "imprimir"; settings << s; }
    void visualizar(const cv::fiscal::PrintSettings &s) override { calls << "visualizar"; settings << s; }
    void editarModelo(const cv::fiscal::PrintSettings &s) override { calls << "editarModelo"; settings << s; }
    void exportar(const cv::fiscal::PrintSettings &s) override { calls << "exportar"; settings << s; }
};

class AssinadorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        configure(cv::test::testPki().validP12, cv::test::testPki().password);
        // Naming the file here spares most tests from installing one in the temporary home; the
        // test that clears this setting shows where the signer looks instead.
        a.programSettings().arquivoCAsConfiaveis = cv::test::testPki().caPem;
    }
    // As the components push them: the same name, PIN and kind into both settings objects.
    void configure(const QString &name, const QString &pin, Kind kind = Kind::File)
    {
        a.signerSettings().nomeCertificado = name;
        a.signerSettings().pin = pin;
        a.signerSettings().tipoCertificado = kind;
        a.signerSettings().versao = 3;
        a.httpSettings().nomeCertificado = name;
        a.httpSettings().pin = pin;
        a.httpSettings().tipoCertificado = kind;
    }
    // Sends one document through the whole SOAP path. The action, result element and namespace
    // come from the fake for the same service as the URL, so a test cannot mix them up. A refused
    // connection or certificate surfaces as AssinadorError.
    QString post(const FakeSefaz &sefaz, FakeSefaz::Service service, const QString &document, const QString &version)
    {
        return a.SendSoap(sefaz.url(service), sz::envelope(service, document, version), FakeSefaz::actionOf(service),
                          FakeSefaz::resultElementOf(service), FakeSefaz::namespaceOf(service));
    }

    // Declared before the signer on purpose: members are built in this order and destroyed in
    // reverse, so the home exists for the signer's whole life.
    cv::test::TemporaryHome m_home;
    Assinador a;
};

}  // namespace

TEST_F(AssinadorTest, SignsTheElementOfTheIdAndTheIndependentToolAcceptsIt)
{
    cv::fiscal::Utilitarios u;
    const QString xml = u.PrepareForSigning(sz::fixture("cte_v2.00.xml"));
    // The Id joins the prefix "CTe" and the access key, and must match the one carried by the
    // infCte element of the fixture.
    const QString id = QStringLiteral("CTe") + sz::kCteKey;
    a.signerSettings().elementoAssinar = QStringLiteral("infCte");
    const QString signedXml = a.Sign(xml, id);
    const QString file = QDir(m_home.path()).filePath(QStringLiteral("assinado.xml"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(signedXml.toUtf8());
    // Closing flushes the buffered text; the verifier reads the file from disk and would otherwise
    // see it incomplete.
    f.close();
    QString out;
    // The verdict comes from a tool apart from the signer, so a mistake that signing and checking
    // might share would still show. Its output is printed on failure.
    EXPECT_TRUE(cv::test::xmlsecVerifies(file, sz::kCte + QStringLiteral(":infCte"), cv::test::testPki().caPem, &out))
        << out.toStdString();
}

TEST_F(AssinadorTest, SignRefusesAnIdOfAnotherElementOrNone)
{
    const QString xml = cv::fiscal::Utilitarios().PrepareForSigning(sz::fixture("inutCTe_v2.00.xml"));
    const QString id = QStringLiteral("ID351122233300018157001000000200000000210");
    // The Id is that of the infInut element. Without a configured element the Id alone decides;
    // with one, both have to agree, so the same Id is refused under infCte.
    const struct { const char *what; QString element, id; bool signs; } cases[] = {
        {"configured element", "infInut", id, true},
        {"no element configured", "", id, true},
        {"element of another document", "infCte", id, false},
        {"unknown Id", "infInut", "ID000", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        a.signerSettings().elementoAssinar = c.element;
        if (c.signs) {
            // Only the presence of a signature value is checked here; that a signature verifies is
            // the matter of the test above.
            EXPECT_TRUE(a.Sign(xml, c.id).contains(QStringLiteral("<SignatureValue>")));
        } else {
            EXPECT_THROW(a.Sign(xml, c.id), AssinadorError);
        }
    }
}

TEST_F(AssinadorTest, CheckCertificateSaysWhyACertificateCannotBeUsed)
{
    const auto &pki = cv::test::testPki();
    const QString withoutKey = writeCertificateWithoutKey(m_home.path());
    // Each failing row spoils one thing and keeps the rest usable, so the message can be pinned to
    // that cause. The texts are prefixes, because some messages go on with details, and an empty
    // text marks the row that must be accepted.
    const struct { const char *what; QString name, pin; QString message; } cases[] = {
        {"missing file", QDir(m_home.path()).filePath(QStringLiteral("nao-existe.pfx")), pki.password, "Arquivo do certificado não encontrado"},
        {"wrong PIN", pki.validP12, QStringLiteral("errado"), "PIN do certificado incorreto"},
        {"expired", pki.expiredP12, pki.password, "Certificado vencido em"},
        {"no private key", withoutKey, pki.password, "O certificado não possui chave privada"},
        {"no certificate configured", QString(), pki.password, "Nenhum certificado foi informado."},
        {"healthy", pki.validP12, pki.password, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        configure(c.name, c.pin);
        // Fresh for each row, so a subject reported for an earlier certificate cannot satisfy a
        // later check. The callback refers to this variable and is therefore assigned again in
        // each round.
        QString checked;
        a.OnCertificateChecked = [&](const QString &name) { checked = name; };
        try {
            a.CheckCertificate();
            // A row that expects a refusal fails here, since getting past the call means that the
            // certificate was accepted.
            EXPECT_TRUE(c.message.isEmpty()) << "accepted";
            EXPECT_EQ(checked, pki.validSubject);
        } catch (const AssinadorError &e) {
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.what();
            // Every string starts with the empty one, so the check above would let a refusal of
            // the healthy certificate pass; this one catches it.
            EXPECT_FALSE(c.message.isEmpty());
            // The callback must stay silent for a certificate that was refused.
            EXPECT_TRUE(checked.isEmpty());
        }
    }
}

TEST_F(AssinadorTest, ListsAndSelectsTheCertificatesOfTheStore)
{
    const auto &pki = cv::test::testPki();
    QTemporaryDir store;
    // The expired certificate and the one from another authority go in as well, because the
    // listing is expected to show them all, usable or not.
    for (const QString &f : {pki.validP12, pki.expiredP12, pki.otherCaP12})
        ASSERT_TRUE(QFile::copy(f, QDir(store.path()).filePath(QFileInfo(f).fileName())));
    a.programSettings().pastaCertificados = store.path();
    // No certificate is chosen yet. The PIN is set already, as it is the one that opens the three
    // files of the folder.
    configure(QString(), pki.password, Kind::LocalMachine);

    QStringList names = a.Certificates();
    // Both lists are sorted because the order in which the store is listed is not part of the
    // contract.
    names.sort();
    QStringList expected{pki.validSubject, pki.expiredSubject, pki.otherSubject};
    expected.sort();
    EXPECT_EQ(names, expected);

    // An unknown subject is answered with false, not with an exception.
    EXPECT_FALSE(a.SelectCertificate(QStringLiteral("NINGUEM:00000000000000")));
    // The expired certificate is picked on purpose: selecting does not judge validity, and its
    // expiry date tells it from the others.
    ASSERT_TRUE(a.SelectCertificate(pki.expiredSubject));
    // The choice has to land in both settings objects, or signing and posting would use different
    // certificates.
    EXPECT_EQ(a.signerSettings().nomeCertificado, pki.expiredSubject);
    EXPECT_EQ(a.httpSettings().nomeCertificado, pki.expiredSubject);
    EXPECT_EQ(a.CertificateExpiry(), cv::xml::Certificate::openPkcs12(pki.expiredP12, pki.password).notAfter().toLocalTime());
}

TEST_F(AssinadorTest, ReportsGoToTheRendererWithThePrintSettings)
{
    // Without a renderer a report raises; this has to run before one is set.
    EXPECT_THROW(a.PreviewReport(), AssinadorError);
    // Shared ownership lets the test read the recorded calls while the signer holds the same
    // object.
    auto renderer = std::make_shared<RecordingRenderer>();
    a.setRenderizador(renderer);
    a.printSettings().xmlDocumento = QStringLiteral("<cteProc/>");
    a.printSettings().parametros = QStringLiteral("QtdeCopias=2");
    a.printSettings().impressora = QStringLiteral("Laser");
    a.PrintReport();
    a.PreviewReport();
    a.DesignReport();
    a.ExportReport();
    EXPECT_EQ(renderer->calls, (QStringList{"imprimir", "visualizar", "editarModelo", "exportar"}));
    // The comparison above has proved four calls, and each call records its settings, so this loop
    // cannot pass by being empty.
    for (const auto &s : renderer->settings) {
        EXPECT_EQ(s.xmlDocumento, QStringLiteral("<cteProc/>"));
        EXPECT_EQ(s.parametros, QStringLiteral("QtdeCopias=2"));
        EXPECT_EQ(s.impressora, QStringLiteral("Laser"));
    }
}

TEST_F(AssinadorTest, AnUnknownServerIsRefusedEvenWhenInvalidCertificatesAreToBeIgnored)
{
    // The fake presents a server certificate other than its default one, which the trusted file of
    // the fixture does not vouch for.
    FakeSefaz sefaz(cv::test::testPki().otherServerPem, cv::test::testPki().otherServerKeyPem);
    a.httpSettings().ignorarCertificadosInvalidos = true;
    EXPECT_THROW(post(sefaz, FakeSefaz::Service::CteStatusServico, sz::cteStatusRequest(), QStringLiteral("2.00")), AssinadorError);
    // No request was recorded, so the refusal came before any document left the client.
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST_F(AssinadorTest, TheServerIsCheckedAgainstTheInstallationsTrustedFile)
{
    FakeSefaz sefaz;
    // With no file named, the signer falls back to the one of the installation, which a fresh home
    // does not have yet.
    a.programSettings().arquivoCAsConfiaveis.clear();
    try {
        post(sefaz, FakeSefaz::Service::CteStatusServico, sz::cteStatusRequest(), QStringLiteral("2.00"));
        // Without this line a post that wrongly succeeded would end the block quietly.
        ADD_FAILURE() << "posted without a trusted file";
    } catch (const AssinadorError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Arquivo das autoridades certificadoras confiáveis não encontrado"))) << e.what();
    }
    EXPECT_TRUE(sefaz.requests().isEmpty());

    const QString folder = cv::os::installSubFolder(QStringLiteral("Certificados"));
    // The same signer and server now succeed, so the trusted file is looked for again at each post
    // and the earlier failure is not remembered.
    ASSERT_TRUE(QFile::copy(cv::test::testPki().caPem, QDir(folder).filePath(QStringLiteral("ac-confiaveis.pem"))));
    const QString answer = post(sefaz, FakeSefaz::Service::CteStatusServico, sz::cteStatusRequest(), QStringLiteral("2.00"));
    EXPECT_EQ(sz::tag(answer, QStringLiteral("cStat")), QStringLiteral("107"));
}

TEST_F(AssinadorTest, ASignedBatchIsAuthorisedThroughTheFakeTaxAuthority)
{
    FakeSefaz sefaz;
    // One query is to find the batch still pending: the first query below answers 105 and the
    // second 104.
    sefaz.setPendingQueries(1);
    cv::fiscal::Utilitarios u;
    a.signerSettings().elementoAssinar = QStringLiteral("infCte");
    const QString signedCte = a.Sign(u.PrepareForSigning(sz::fixture("cte_v2.00.xml")), QStringLiteral("CTe") + sz::kCteKey);
    cv::xml::Document doc = cv::xml::Document::parse(signedCte);
    // Taken from the signed text before sending, to be compared with the digest in the protocol at
    // the end. Using local-name() avoids binding the signature's namespace to a prefix.
    const QString digest = doc.evaluateString(QStringLiteral("string(//*[local-name()='DigestValue'])"));
    ASSERT_FALSE(digest.isEmpty());

    // Only the root element goes into the batch, because an XML declaration may not stand inside
    // another document.
    const QString sent = post(sefaz, FakeSefaz::Service::CteRecepcao, sz::cteBatch(doc.root().markup()), QStringLiteral("2.00"));
    ASSERT_EQ(sz::tag(sent, QStringLiteral("cStat")), QStringLiteral("103")) << sent.toStdString();
    const QString nRec = sz::tag(sent, QStringLiteral("nRec"));
    // Asserted because both queries below depend on this receipt number.
    ASSERT_EQ(nRec.size(), 15);

    const QString pending = post(sefaz, FakeSefaz::Service::CteRetRecepcao, sz::receiptQuery(false, nRec), QStringLiteral("2.00"));
    EXPECT_EQ(sz::tag(pending, QStringLiteral("cStat")), QStringLiteral("105"));

    const QString done = post(sefaz, FakeSefaz::Service::CteRetRecepcao, sz::receiptQuery(false, nRec), QStringLiteral("2.00"));
    EXPECT_EQ(sz::tag(done, QStringLiteral("cStat")), QStringLiteral("104"));
    // The answer holds two cStat values, one for the batch and one for the document. Cutting at
    // the protCTe element leaves the second: 104 stands before the cut and 100 after it.
    const QString protocol = done.section(QStringLiteral("<protCTe"), 1);
    EXPECT_EQ(sz::tag(protocol, QStringLiteral("cStat")), QStringLiteral("100"));
    EXPECT_EQ(sz::tag(protocol, QStringLiteral("chCTe")), sz::kCteKey);
    EXPECT_EQ(sz::tag(protocol, QStringLiteral("digVal")), digest);
    EXPECT_EQ(sz::tag(protocol, QStringLiteral("nProt")).size(), 15);
    // One post for the batch and two queries.
    EXPECT_EQ(sefaz.requests().size(), 3);
}

TEST_F(AssinadorTest, ThePinReachesNoFileOfTheRun)
{
    const auto &pki = cv::test::testPki();
    FakeSefaz sefaz;
    const QString wrongPin = QStringLiteral("PIN-ERRADO-7391");
    QStringList messages;
    // Collects the message of a failure and lets the test go on. A step that succeeds adds
    // nothing, which the count of three below turns into an error.
    auto attempt = [&](const std::function<void()> &f) {
        try {
            f();
        } catch (const AssinadorError &e) {
            messages << e.message();
        }
    };
    cv::fiscal::Utilitarios u;
    // Set only so that the search through the files has this secret to look for as well.
    a.httpSettings().senhaProxy = QStringLiteral("SENHA-PROXY-5521");
    // The work a component does: sign, post, keep request and answer as logs; then the
    // failures with a PIN that does not open the file.
    const QString signedCte = a.Sign(u.PrepareForSigning(sz::fixture("cte_v2.00.xml")), QStringLiteral("CTe") + sz::kCteKey);
    u.WriteLog(signedCte, QStringLiteral("env-lot"), QStringLiteral("1"), {}, QStringLiteral("Log"));
    const QString answer = post(sefaz, FakeSefaz::Service::CteStatusServico, sz::cteStatusRequest(), QStringLiteral("2.00"));
    u.WriteLog(answer, QStringLiteral("sta"), QString(), {}, QStringLiteral("Log"));
    // The wrong PIN goes into both settings objects, so the post fails as well as the check and
    // the signature.
    configure(pki.validP12, wrongPin);
    attempt([&] { a.CheckCertificate(); });
    attempt([&] { a.Sign(signedCte, QStringLiteral("CTe") + sz::kCteKey); });
    attempt([&] { post(sefaz, FakeSefaz::Service::CteStatusServico, sz::cteStatusRequest(), QStringLiteral("2.00")); });
    ASSERT_EQ(messages.size(), 3);

    int files = 0;
    // Walks the whole temporary home with its subfolders, so logs and whatever else the run wrote
    // there are searched.
    for (QDirIterator it(m_home.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray content = f.readAll();
        ++files;
        for (const QString &secret : {pki.password, wrongPin, QStringLiteral("SENHA-PROXY-5521")})
            EXPECT_FALSE(content.contains(secret.toUtf8())) << f.fileName().toStdString();
    }
    // The two logs written above must be among the files; with none found the search would prove
    // nothing.
    EXPECT_GE(files, 2);
    for (const QString &m : messages)
        for (const QString &secret : {pki.password, wrongPin})
            EXPECT_FALSE(m.contains(secret)) << m.toStdString();
}

// The certificate opened once is used again only while nothing that chose it changed.
TEST_F(AssinadorTest, TheOpenedCertificateIsKeptOnlyWhileItsNamePinAndFileStay)
{
    const auto &pki = cv::test::testPki();
    a.signerSettings().tipoCertificado = Kind::File;
    // A copy is used because the test replaces and deletes the file, while the original is shared
    // with other tests.
    const QString copia = QDir(m_home.path()).filePath(QStringLiteral("certificado.pfx"));
    ASSERT_TRUE(QFile::copy(pki.validP12, copia));
    a.signerSettings().nomeCertificado = copia;
    a.signerSettings().pin = pki.password;
    QString sujeito;
    a.OnCertificateChecked = [&](const QString &s) { sujeito = s; };
    a.CheckCertificate();
    EXPECT_EQ(sujeito, pki.validSubject);

    // A wrong PIN after the right one is refused, not served from the kept certificate.
    a.signerSettings().pin = QStringLiteral("pin-errado");
    EXPECT_THROW(a.CheckCertificate(), AssinadorError);
    a.signerSettings().pin = pki.password;
    // The right PIN works again, so one refusal does not block the certificate for good.
    a.CheckCertificate();

    // Another certificate written over the same file is read again.
    QFile::remove(copia);
    // QFile::copy does not overwrite, which is why the old file is removed first. Name and PIN
    // stay the same; just the content differs.
    ASSERT_TRUE(QFile::copy(pki.expiredP12, copia));
    // The copy takes over the permissions of its source, and changing the file time below needs it
    // open for writing.
    QFile::setPermissions(copia, QFile::ReadOwner | QFile::WriteOwner);
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Two files written within the same tick could carry equal times. Moving this one 60 seconds
    // ahead makes the change visible whatever the resolution of the file system.
    f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    f.close();
    try {
        a.CheckCertificate();
        ADD_FAILURE() << "the expired certificate was not read again";
    } catch (const AssinadorError &e) {
        // Only the new content can give this message, since the certificate kept from before is
        // valid.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Certificado vencido"))) << e.message().toStdString();
    }
    // A file that is gone is gone.
    QFile::remove(copia);
    // Name and PIN are unchanged here too, so a signer that skipped looking at the file would
    // wrongly accept.
    EXPECT_THROW(a.CheckCertificate(), AssinadorError);
}
