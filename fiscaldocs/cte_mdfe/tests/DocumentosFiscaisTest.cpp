// The fiscal documents through the utility operations and the XML layer: the official
// schemas accept what we write and sign, and an independent tool verifies the signatures.
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/Signature.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using cv::fiscal::Utilitarios;
using cv::fiscal::UtilitariosError;

namespace {

const QString kCteNs = QStringLiteral("http://www.portalfiscal.inf.br/cte");
const QString kMdfeNs = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");

// One kind of document: its sample file, the element whose Id is signed, its schema under the
// schemas folder, and its namespace.
struct Kind
{
    const char *fixture;
    const char *idElement;
    const char *schema;
    QString ns;
};

// Copies the namespace strings above while the program starts. Objects of one source file are
// initialised from top to bottom, so this table must stay below them.
const Kind kKinds[] = {
    {"cte_v2.00.xml", "infCte", "CTe_2.00/cte_v2.00.xsd", kCteNs},
    {"evCancCTe_v2.00.xml", "infEvento", "CTe_2.00/eventoCTe_v2.00.xsd", kCteNs},
    {"inutCTe_v2.00.xml", "infInut", "CTe_2.00/inutCTe_v2.00.xsd", kCteNs},
    {"mdfe_v1.00.xml", "infMDFe", "MDFe_1.00/mdfe_v1.00.xsd", kMdfeNs},
};

QString fixture(const char *name)
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/") + QString::fromUtf8(name));
    // Throws instead of returning empty text, so a missing sample is reported as such and not as a
    // schema or signature error.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture");
    return QString::fromUtf8(f.readAll());
}

QString schema(const char *relative) { return QDir(cv::test::schemasDir()).filePath(QString::fromUtf8(relative)); }

// The components' sequence: the one-line form, then the signature on the element's Id.
QString signedXml(Utilitarios &u, const QString &xml, const QString &idElement, bool compact = true)
{
    // Without compacting, the line breaks of the sample stay and validation errors carry its line
    // numbers.
    const QString prepared = compact ? u.PrepareForSigning(xml) : xml;
    QString id;
    // Matching by local-name() finds the element in either namespace without binding a prefix. The
    // Id is read from the same text that is parsed and signed below.
    u.SelectNode(prepared, QStringLiteral("//*[local-name()='%1']/@Id").arg(idElement), {}, -1, id);
    cv::xml::Document doc = cv::xml::Document::parse(prepared);
    const auto &pki = cv::test::testPki();
    cv::xml::signEnveloped(doc, id, cv::xml::Certificate::openPkcs12(pki.validP12, pki.password));
    return doc.toString();
}

// The tests share the two members below but no results: each test gets a new home folder and a new
// Utilitarios.
class DocumentosFiscaisTest : public ::testing::Test
{
protected:
    cv::test::TemporaryHome m_home;
    Utilitarios u;
};

TEST_F(DocumentosFiscaisTest, SignedDocumentsPassTheirSchemasAndTheIndependentCheck)
{
    const auto &pki = cv::test::testPki();
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.fixture);
        const QString xml = fixture(k.fixture);
        // The official layouts require the signature.
        QStringList reasons;
        // Exactly one reason, and about the signature, shows that the samples are otherwise valid.
        // Errors found after signing would then come from the signing itself.
        EXPECT_THROW(u.ValidateSchema(xml, k.ns, schema(k.schema), &reasons), UtilitariosError);
        ASSERT_EQ(reasons.size(), 1);
        EXPECT_TRUE(reasons.first().contains(QStringLiteral("Signature")));

        const QString signedText = signedXml(u, xml, QString::fromUtf8(k.idElement));
        // The list still holds the reason from the unsigned run, so it must be cleared by a
        // validation that passes.
        EXPECT_NO_THROW(u.ValidateSchema(signedText, k.ns, schema(k.schema), &reasons));
        EXPECT_TRUE(reasons.isEmpty()) << reasons.join('\n').toStdString();

        // The outside tool checks the file in the log and not the text in memory, so this also
        // proves that logging does not alter the signed content.
        const QString logged = u.WriteLog(signedText, QStringLiteral("env-lot"), QStringLiteral("1"), {}, QStringLiteral("Log"));
        // The form the tool takes to know which element carries the Id: namespace, colon, element
        // name.
        const QString idNode = k.ns + QLatin1Char(':') + QString::fromUtf8(k.idElement);
        QString out;
        EXPECT_TRUE(cv::test::xmlsecVerifies(logged, idNode, pki.caPem, &out)) << out.toStdString();

        // One character of a signed value changed.
        QString tampered = signedText;
        const qsizetype at = tampered.indexOf(QStringLiteral("<tpAmb>2</tpAmb>"));
        ASSERT_GT(at, 0);
        // The 16 characters are the length of the whole tag with its value. The replacement is
        // just as long and the XML stays well formed, so only the signature can reveal the change.
        tampered.replace(at, 16, QStringLiteral("<tpAmb>1</tpAmb>"));
        // Written under another number, because the log of the untouched document is still needed
        // for the digest comparison below.
        const QString bad = u.WriteLog(tampered, QStringLiteral("env-lot"), QStringLiteral("2"), {}, QStringLiteral("Log"));
        EXPECT_FALSE(cv::test::xmlsecVerifies(bad, idNode, pki.caPem, &out));
        // Our own check must agree with the outside tool, refusing the changed text and accepting
        // the original.
        EXPECT_FALSE(cv::xml::verifySignature(cv::xml::Document::parse(tampered), {pki.caPem}).valid);
        EXPECT_TRUE(cv::xml::verifySignature(cv::xml::Document::parse(signedText), {pki.caPem}).valid);

        // The digest the answer will echo is the one in the send log.
        const QString answer = QStringLiteral("<retConsSitCTe><protCTe><infProt><digVal>%1</digVal></infProt></protCTe></retConsSitCTe>")
                                   .arg(u.TagValue(QStringLiteral("DigestValue"), signedText));
        EXPECT_TRUE(u.CompareDigests(logged, answer));
        // A base64 digest of 20 or 32 bytes ends in one "=", and the answer has no other.
        // Replacing it changes a single character of the digest, which is enough to make the
        // comparison fail.
        EXPECT_FALSE(u.CompareDigests(logged, QString(answer).replace(QLatin1Char('='), QLatin1Char('A'))));
    }

    // Nothing written during the run holds the certificate password.
    const QByteArray needle = pki.password.toUtf8();
    // The test certificates' own folder is searched too, with all the subfolders of both.
    for (const QString &folder : {m_home.path(), pki.folder}) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_FALSE(f.readAll().contains(needle)) << f.fileName().toStdString();
        }
    }
}

// Three faults on known lines of the indented CT-e: three errors, in document order.
QString cteWithThreeFaults(int *lines)
{
    QString xml = fixture("cte_v2.00.xml");
    // Lines count from 1: the line breaks before the first occurrence, plus one. The replacements
    // contain no line break, so a number taken early stays right after the later ones.
    const auto lineOf = [&](const QString &text) { return int(xml.left(xml.indexOf(text)).count(QLatin1Char('\n'))) + 1; };
    // A letter among the digits, a state that does not exist and a decimal comma. Each tag has to
    // occur once with this value in the sample, otherwise the number of errors would not be three.
    xml.replace(QStringLiteral("<CFOP>5353</CFOP>"), QStringLiteral("<CFOP>53X3</CFOP>"));
    lines[0] = lineOf(QStringLiteral("<CFOP>"));
    xml.replace(QStringLiteral("<UFIni>SP</UFIni>"), QStringLiteral("<UFIni>ZZ</UFIni>"));
    lines[1] = lineOf(QStringLiteral("<UFIni>"));
    xml.replace(QStringLiteral("<vRec>150.00</vRec>"), QStringLiteral("<vRec>150,00</vRec>"));
    lines[2] = lineOf(QStringLiteral("<vRec>"));
    return xml;
}

TEST_F(DocumentosFiscaisTest, EveryErrorWithItsLine)
{
    int lines[3];
    // Signed after the faults are put in, as a missing signature would be a fourth error. It is
    // not compacted, since the one-line form would put all the faults on the same line.
    const QString xml = signedXml(u, cteWithThreeFaults(lines), QStringLiteral("infCte"), false);
    QStringList reasons;
    try {
        u.ValidateSchema(xml, kCteNs, schema("CTe_2.00/cte_v2.00.xsd"), &reasons);
        FAIL() << "a document with three faults passed";
    } catch (const UtilitariosError &e) {
        // The exception carries the same list as the output argument, so a caller may read either
        // one.
        EXPECT_EQ(e.reasons(), reasons);
    }
    // Fatal, because the lines below index the list.
    ASSERT_EQ(reasons.size(), 3) << reasons.join('\n').toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(reasons[i].startsWith(QStringLiteral("line %1: ").arg(lines[i]))) << reasons[i].toStdString();
    EXPECT_TRUE(reasons[0].contains(QStringLiteral("CFOP")));
    EXPECT_TRUE(reasons[1].contains(QStringLiteral("UFIni")));
    EXPECT_TRUE(reasons[2].contains(QStringLiteral("vRec")));
}

TEST_F(DocumentosFiscaisTest, WrongNamespaceOrMissingArgumentsRaise)
{
    const QString xml = signedXml(u, fixture("mdfe_v1.00.xml"), QStringLiteral("infMDFe"));
    QStringList reasons;
    // With the wrong namespace there is a single reason, and it names the namespace the document
    // really has.
    EXPECT_THROW(u.ValidateSchema(xml, kCteNs, schema("MDFe_1.00/mdfe_v1.00.xsd"), &reasons), UtilitariosError);
    ASSERT_EQ(reasons.size(), 1);
    EXPECT_TRUE(reasons.first().contains(kMdfeNs));
    // An empty namespace, a schema file that does not exist and XML cut short all raise the same
    // exception type as a failed validation.
    EXPECT_THROW(u.ValidateSchema(xml, QString(), schema("MDFe_1.00/mdfe_v1.00.xsd")), UtilitariosError);
    EXPECT_THROW(u.ValidateSchema(xml, kMdfeNs, schema("MDFe_1.00/nao-existe.xsd")), UtilitariosError);
    EXPECT_THROW(u.ValidateSchema(QStringLiteral("<MDFe"), kMdfeNs, schema("MDFe_1.00/mdfe_v1.00.xsd")), UtilitariosError);
}

TEST_F(DocumentosFiscaisTest, EightThreadsGiveTheSingleThreadedResults)
{
    struct Job { QByteArray xml; QString schema; };
    QList<Job> jobs;
    for (const Kind &k : kKinds) {
        // Two jobs for each of the four kinds, eight in all: signed ones at even positions,
        // unsigned ones at odd positions.
        jobs.append({signedXml(u, fixture(k.fixture), QString::fromUtf8(k.idElement)).toUtf8(), schema(k.schema)});
        jobs.append({fixture(k.fixture).toUtf8(), schema(k.schema)});   // unsigned: one error
    }
    int lines[3];
    // The unsigned CT-e gives way to the one with three faults, so one thread has to return a
    // longer list of errors while the others work.
    jobs[1] = {signedXml(u, cteWithThreeFaults(lines), QStringLiteral("infCte"), false).toUtf8(), schema("CTe_2.00/cte_v2.00.xsd")};
    ASSERT_EQ(jobs.size(), 8);

    auto &cache = cv::xml::SchemaCache::instance();
    // Filled on this thread before the others start, so the threads then work with schemas the
    // shared cache has already been through.
    QList<QList<cv::xml::ValidationError>> expected;
    for (const Job &j : jobs)
        expected.append(cache.validate(j.xml, j.schema));
    EXPECT_EQ(expected[1].size(), 3);
    EXPECT_TRUE(expected[0].isEmpty());

    // Sized beforehand so that each thread appends only to its own entry and needs no lock. The
    // outer list must not grow or be copied while they run, since that could move or detach its
    // entries.
    QList<QList<QList<cv::xml::ValidationError>>> got(8);
    std::vector<std::thread> threads;
    // Each thread takes its own copy of t, as the loop goes on changing the variable while the
    // threads run.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 5; ++round)
                got[t].append(cv::xml::SchemaCache::instance().validate(jobs[t].xml, jobs[t].schema));
        });
    // All threads must have ended before their results are read.
    for (auto &th : threads)
        th.join();
    for (int t = 0; t < 8; ++t)
        for (const auto &r : got[t])
            EXPECT_EQ(r, expected[t]) << "thread " << t;
}

}  // namespace
