// Schema validation of CT-e batches and events: every reason reported, the first one raised,
// schema locations confined to the schema folder, threads that agree.
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/cte_mdfe/tests/SefazEnvelopes.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fiscaldocs/cte_mdfe/tests/Levantada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

using namespace cv::fiscal;
namespace sefaz = cv::test::sefaz;

namespace {

using cv::fiscal::test::Raised;
using cv::fiscal::test::raised;

// Runs the schema checks of TfdCteXmlUtils, either with a namespace and schema file given by the
// caller or with a folder in which the document's own schemaLocation names the schema. Helper
// functions build a signed batch, spoil three of its values or add a location to its root. Most
// tests make the call inside raised, which hands back the exception's class and message, or
// nothing. They then compare these with the erros text that the call fills by reference. That text
// has to be right even when the call throws, so it is read after the exception has been caught.
QString cte200() { return QDir(cv::test::schemasDir()).filePath(QStringLiteral("CTe_2.00")); }
QString enviCTe() { return QDir(cte200()).filePath(QStringLiteral("enviCTe_v2.00.xsd")); }

QString validBatch() { return sefaz::cteBatch(sefaz::signedDocument(sefaz::fixture("cte_v2.00.xml"), QStringLiteral("infCte"))); }

// Signed after the faults were made, so only the three values are wrong.
QString batchWithThreeFaults()
{
    QString xml = sefaz::fixture("cte_v2.00.xml");
    // Each replace matches exact fixture text and does nothing if that text is absent, so a
    // changed fixture shows up as fewer than three reasons. The tests expect the reasons in the
    // order CFOP, UFIni, vRec.
    xml.replace(QStringLiteral("<CFOP>5353</CFOP>"), QStringLiteral("<CFOP>53X3</CFOP>"));
    xml.replace(QStringLiteral("<UFIni>SP</UFIni>"), QStringLiteral("<UFIni>ZZ</UFIni>"));
    xml.replace(QStringLiteral("<vRec>150.00</vRec>"), QStringLiteral("<vRec>150,00</vRec>"));
    return sefaz::cteBatch(sefaz::signedDocument(xml, QStringLiteral("infCte")));
}

// Adds a schemaLocation pair, namespace then location, to the root. It works only on a batch whose
// root starts with exactly this text; otherwise the batch comes back unchanged. The location goes
// in unescaped, so it must not hold quotes, ampersands or angle brackets.
QString withLocation(const QString &batch, const QString &location)
{
    QString xml = batch;
    xml.replace(QStringLiteral("<enviCTe xmlns=\"%1\"").arg(sefaz::kCte),
                QStringLiteral("<enviCTe xmlns=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                               "xsi:schemaLocation=\"%1 %2\"")
                    .arg(sefaz::kCte, location));
    return xml;
}

class ValidadorEsquemaTest : public ::testing::Test
{
protected:
    QString home() const { return QDir(m_home.path()).absolutePath(); }
    // The CT-e 2.00 schemas copied to a folder of the installation.
    QString copySchemas(const QString &relative)
    {
        const QString target = QDir(home()).filePath(relative);
        // The folder has to exist first, because QFile::copy does not create it.
        QDir().mkpath(target);
        for (const QString &name : QDir(cte200()).entryList({QStringLiteral("*.xsd")}, QDir::Files))
            QFile::copy(QDir(cte200()).filePath(name), QDir(target).filePath(name));
        return target;
    }
    // GoogleTest builds a new fixture object for each test, so schemas copied by one test are not
    // seen by the next.
    cv::test::TemporaryHome m_home;
};

TEST_F(ValidadorEsquemaTest, ValidBatchGivesNoErrors)
{
    // Starts non-empty on purpose: an empty string would pass even if a successful call never
    // touched it.
    QString erros = QStringLiteral("left from before");
    EXPECT_FALSE(raised([&] { TfdCteXmlUtils::ValidarEsquema(validBatch(), sefaz::kCte, erros, enviCTe()); }));
    EXPECT_TRUE(erros.isEmpty()) << erros.toStdString();
}

TEST_F(ValidadorEsquemaTest, EveryReasonListedAndTheFirstRaised)
{
    QString erros;
    const auto r = raised([&] { TfdCteXmlUtils::ValidarEsquema(batchWithThreeFaults(), sefaz::kCte, erros, enviCTe()); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, QStringLiteral("EfdCTeSchemaValidationException"));
    // What the component keeps in its error list although the call raised.
    const QStringList errosValidador = erros.split(QLatin1Char('\n'));
    // Reasons are joined by a line break with none at the end; a trailing one would make split
    // give a fourth, empty item.
    ASSERT_EQ(errosValidador.size(), 3) << erros.toStdString();
    EXPECT_TRUE(errosValidador[0].contains(QStringLiteral("CFOP")));
    EXPECT_TRUE(errosValidador[1].contains(QStringLiteral("UFIni")));
    EXPECT_TRUE(errosValidador[2].contains(QStringLiteral("vRec")));
    // The message is a fixed prefix plus only the first reason; the others are found in erros
    // alone.
    EXPECT_EQ(r->message, QStringLiteral(u"O arquivo contém 1 ou mais erros no de validação de esquema ") + errosValidador[0]);
}

TEST_F(ValidadorEsquemaTest, ArgumentsCheckedBeforeAnyParse)
{
    // Not well formed, so any parse would fail. The first three cases still expect their own
    // exception, which proves that the arguments are checked first; the last has good arguments
    // and so reaches XmlError.
    const QString notXml = QStringLiteral("<enviCTe><unclosed>");
    const QString missing = QDir(home()).filePath(QStringLiteral("nada.xsd"));
    const QString noFolder = QDir(home()).filePath(QStringLiteral("semPasta"));
    struct Case
    {
        const char *name;
        std::function<void(QString &)> call;
        QString className, message;
    } cases[] = {
        {"schema file missing", [&](QString &e) { TfdCteXmlUtils::ValidarEsquema(notXml, sefaz::kCte, e, missing); },
         QStringLiteral("EfdCTeFileNotFoundException"), QStringLiteral(u"Arquivo de esquema: %1 não encontrado.").arg(missing)},
        {"empty namespace", [&](QString &e) { TfdCteXmlUtils::ValidarEsquema(notXml, {}, e, enviCTe()); },
         QStringLiteral("EfdCTeCheckParams"), QStringLiteral(u"URI deve ser informado para realizar a validação de Esquema")},
        {"schema folder missing", [&](QString &e) { TfdCteXmlUtils::ValidarEsquemaPorPasta(notXml, noFolder, e); },
         QStringLiteral("EfdCTeSchemaNotFoundException"), QStringLiteral(u"Invalid Schema Folder %1. Directory doesn´t exist.").arg(noFolder)},
        {"document does not load", [&](QString &e) { TfdCteXmlUtils::ValidarEsquema(notXml, sefaz::kCte, e, enviCTe()); },
         QStringLiteral("XmlError"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Old text must be gone even when the call is refused before any validation.
        QString erros = QStringLiteral("old");
        const auto r = raised([&] { c.call(erros); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->className, c.className);
        // An empty message in the table means that only the class is compared.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(r->message, c.message);
        }
        EXPECT_TRUE(erros.isEmpty());
    }
}

TEST_F(ValidadorEsquemaTest, RelativeSchemaFolderIsUnderTheInstallationAndTheCurrentFolderStays)
{
    const QString pasta = copySchemas(QStringLiteral("Esquemas"));
    const QString before = QDir::currentPath();

    TfdSchemaValidator validador;
    validador.SetPastaEsquemas(QStringLiteral("Esquemas"));
    // The getter gives the resolved, cleaned absolute path, not the relative name that was set.
    EXPECT_EQ(validador.PastaEsquemas(), QDir::cleanPath(pasta));

    QString erros;
    EXPECT_FALSE(raised([&] {
        TfdCteXmlUtils::ValidarEsquemaPorPasta(withLocation(validBatch(), QStringLiteral("enviCTe_v2.00.xsd")), QStringLiteral("Esquemas"), erros);
    }));
    EXPECT_TRUE(erros.isEmpty()) << erros.toStdString();
    const auto r = raised([&] {
        TfdCteXmlUtils::ValidarEsquemaPorPasta(withLocation(batchWithThreeFaults(), QStringLiteral("enviCTe_v2.00.xsd")), QStringLiteral("Esquemas"), erros);
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, QStringLiteral("EfdCTeSchemaValidationException"));
    // Two line breaks stand for three reasons, the same count as when the schema file is given
    // directly.
    EXPECT_EQ(erros.count(QLatin1Char('\n')), 2);
    // The current folder belongs to the whole process, so changing it to resolve included schemas
    // would disturb other threads.
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(ValidadorEsquemaTest, SchemaLocationsOutsideTheFolderAreRefused)
{
    const QString pasta = copySchemas(QStringLiteral("Esquemas"));
    // A schema that accepts anything, beside the folder, and a link to it from inside.
    QDir().mkpath(QDir(home()).filePath(QStringLiteral("etc")));
    const QString outside = QDir(home()).filePath(QStringLiteral("etc/x.xsd"));
    {
        // The inner block closes the file, so its content is on disk before anything can load it.
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"%1\">"
                               "<xs:element name=\"enviCTe\"><xs:complexType><xs:sequence><xs:any processContents=\"skip\" maxOccurs=\"unbounded\"/>"
                               "</xs:sequence><xs:anyAttribute processContents=\"skip\"/></xs:complexType></xs:element></xs:schema>")
                    .arg(sefaz::kCte)
                    .toUtf8());
    }
    ASSERT_TRUE(QFile::link(outside, QDir(pasta).filePath(QStringLiteral("link.xsd"))));
    // If one of the locations below led to the permissive schema, this faulty batch would pass and
    // nothing would be raised; the missing exception would give it away.
    const QString faulty = batchWithThreeFaults();
    // Covers climbing paths with both kinds of slash, an absolute path, URLs, a drive letter, a
    // link that sits inside the folder but points out of it, and a plain name that does not exist.
    const QString locations[] = {
        QStringLiteral("../etc/x.xsd"),
        QStringLiteral("../../etc/x.xsd"),
        QStringLiteral("..\\etc\\x.xsd"),
        outside,
        QStringLiteral("file://") + outside,
        QStringLiteral("http://127.0.0.1:1/x.xsd"),
        QStringLiteral("C:\\x.xsd"),
        QStringLiteral("link.xsd"),
        QStringLiteral("naoexiste.xsd"),
    };
    for (const QString &location : locations) {
        SCOPED_TRACE(location.toStdString());
        QString erros;
        const auto r = raised([&] { TfdCteXmlUtils::ValidarEsquemaPorPasta(withLocation(faulty, location), pasta, erros); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->className, QStringLiteral("EfdCTeFileNotFoundException"));
        // A refused location is reported just like a missing file, and the message repeats it as
        // written in the document, not as a resolved path.
        EXPECT_EQ(r->message, QStringLiteral(u"Arquivo de esquema: %1 não encontrado.").arg(location));
    }
    // A document that names no schema is not taken as valid.
    QString erros;
    const auto r = raised([&] { TfdCteXmlUtils::ValidarEsquemaPorPasta(validBatch(), pasta, erros); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, QStringLiteral("EfdCTeSchemaValidationException"));
}

TEST_F(ValidadorEsquemaTest, EightThreadsAgreeWithOne)
{
    const QString pasta = copySchemas(QStringLiteral("Esquemas"));
    const QString documents[] = {validBatch(), batchWithThreeFaults(),
                                 withLocation(batchWithThreeFaults(), QStringLiteral("enviCTe_v2.00.xsd"))};
    // Schema failures are swallowed because erros already holds the result to compare. Any other
    // exception leaves the lambda, and inside a thread that would end the process. Only document 2
    // names a schema, so only it goes through the folder.
    const auto run = [&](int i) {
        QString erros;
        try {
            if (i == 2)
                TfdCteXmlUtils::ValidarEsquemaPorPasta(documents[i], pasta, erros);
            else
                TfdCteXmlUtils::ValidarEsquema(documents[i], sefaz::kCte, erros, enviCTe());
        } catch (const EfdCTeSchemaValidationException &) {
        }
        return erros;
    };
    QString expected[3];
    for (int i = 0; i < 3; ++i)
        expected[i] = run(i);
    // These checks keep the threaded comparison from passing on wrong but equal texts, and show
    // that both ways of finding the schema give the same reasons.
    ASSERT_TRUE(expected[0].isEmpty());
    ASSERT_EQ(expected[1].count(QLatin1Char('\n')), 2);
    ASSERT_EQ(expected[2], expected[1]);

    // Each thread writes only its own row, so no lock is needed.
    QString got[8][6];
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            // The offset t makes neighbouring threads start on different documents: thread 0 runs
            // 0, 1, 2, 0, 1, 2 and thread 1 runs 1, 2, 0, 1, 2, 0. Each thread validates every
            // document twice.
            for (int k = 0; k < 6; ++k)
                got[t][k] = run((t + k) % 3);
        });
    // The results may be read only after all threads have been joined.
    for (auto &th : threads)
        th.join();
    for (int t = 0; t < 8; ++t)
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(got[t][k], expected[(t + k) % 3]) << "thread " << t << " run " << k;
}

}  // namespace
