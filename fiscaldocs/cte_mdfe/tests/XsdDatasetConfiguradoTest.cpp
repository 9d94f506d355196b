// The configured component: its settings section, sources, handlers and mapping template;
// and whole CT-e and MDF-e batches on the official schemas, from XML and from TX2, back to
// XML that the schemas accept once signed.
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::fiscal;

namespace {

// Outcome of a call that threw: mdfe is true when the exception was EfdXSDMDFeException and false
// when it was EfdXSDException. The tests thus check the class of the refusal as well as its text.
struct Refusal { bool mdfe; QString message; };

// Runs the call and turns the two component exceptions into a value. An empty result means that
// the call returned normally, so a test must assert the optional before it reads the message.
// Exceptions of other types pass through to the test.
std::optional<Refusal> refusal(const std::function<void()> &call)
{
    try {
        call();
    } catch (const EfdXSDMDFeException &e) {
        return Refusal{true, e.message()};
    } catch (const EfdXSDException &e) {
        return Refusal{false, e.message()};
    }
    return std::nullopt;
}

// Smallest schema that still gives a master and a detail: infMDFe holds cUF and the versao
// attribute, while infMunCarrega may occur 50 times and so becomes a dataset of its own. The
// expected XML, handler names and template lines below all depend on these names and on urn:m.
const QByteArray kSmallSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:m" targetNamespace="urn:m" elementFormDefault="qualified">
 <xs:element name="MDFe"><xs:complexType><xs:sequence>
  <xs:element name="infMDFe"><xs:complexType><xs:sequence>
   <xs:element name="cUF" type="xs:string"/>
   <xs:element name="infMunCarrega" maxOccurs="50"><xs:complexType><xs:sequence>
    <xs:element name="cMunCarrega" type="xs:string"/>
   </xs:sequence></xs:complexType></xs:element>
  </xs:sequence><xs:attribute name="versao" type="xs:string"/></xs:complexType></xs:element>
 </xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

class ConfiguradoTest : public ::testing::Test
{
protected:
    // Creates the file below the temporary home, with its folders, and returns the full path. The
    // open is checked with EXPECT because the ASSERT macros return without a value and don't
    // compile in a function that returns one. The text reaches the disk when f is destroyed at the
    // return.
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = QDir(m_home.path()).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // Puts the schema and the mapping file in the same folder, so that the bare name in
    // XsdFile=m.xsd can be resolved. The settings go straight under [XML] and must bring their own
    // line ends.
    QString smallMapping(const QByteArray &settings)
    {
        write(QStringLiteral("m.xsd"), kSmallSchema);
        return write(QStringLiteral("m.ini"), "[XML]\n" + settings);
    }
    // GoogleTest builds a new fixture object for each test, so files written by one test don't
    // show up in another.
    cv::test::TemporaryHome m_home;
};

TEST_F(ConfiguradoTest, SettingsSectionIsReadWhenTheMappingFileIsWritten)
{
    // The two lists are split at semicolons: "a/b;c" gives two paths, and RootAttributes gives
    // "versao=3.00" and "xmlns:xsi=uri", with the equals sign kept inside the entry.
    const QString ini = smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\nXMLHeader=<?xml version=\"1.0\"?>\n"
                                     "IgnoredXPaths=a/b;c\nUseNamespacePrefixes=1\nRootAttributes=versao=3.00;xmlns:xsi=uri\n");
    TfdXSDMDFeDataset early;
    auto noSection = refusal([&] { early.SetMappingFileName(ini); });
    ASSERT_TRUE(noSection);
    EXPECT_TRUE(noSection->mdfe);
    EXPECT_EQ(noSection->message, QStringLiteral("Propriedade ConfigSection não configurada."));
    EXPECT_EQ(early.MappingFileName(), ini);   // stored and loaded before the refusal

    // Both variants must read the same values from the same file. The one difference expected here
    // is FieldNamesSection, which is "MDFe" for the MDF-e variant and empty for the CT-e one.
    for (XsdVariant v : {XsdVariant::CTe, XsdVariant::MDFe}) {
        XsdDatasetConfigurado c(v);
        c.SetConfigSection(QStringLiteral("XML"));
        c.SetMappingFileName(ini);
        // Canonical paths are compared so that a temporary folder reached through a symbolic link
        // still matches. The function returns an empty string for a file that doesn't exist, so
        // the check relies on m.xsd having been written.
        EXPECT_EQ(QFileInfo(c.XsdFile()).canonicalFilePath(), QFileInfo(QDir(m_home.path()).filePath(QStringLiteral("m.xsd"))).canonicalFilePath());
        EXPECT_EQ(c.XSDElementName, QStringLiteral("MDFe"));
        EXPECT_EQ(c.XSDStartNode, QStringLiteral("infMDFe"));
        EXPECT_EQ(c.XMLHeader, QStringLiteral("<?xml version=\"1.0\"?>"));
        EXPECT_EQ(c.IgnoredXPaths, (QStringList{QStringLiteral("a/b"), QStringLiteral("c")}));
        EXPECT_TRUE(c.UseNamespacePrefixes);
        EXPECT_EQ(c.RootAttributes, (QStringList{QStringLiteral("versao=3.00"), QStringLiteral("xmlns:xsi=uri")}));
        EXPECT_EQ(c.FieldNamesSection, v == XsdVariant::MDFe ? QStringLiteral("MDFe") : QString());

        // A section the file does not have changes nothing.
        c.SetConfigSection(QStringLiteral("OUTRA"));
        EXPECT_EQ(c.XSDElementName, QStringLiteral("MDFe"));
        EXPECT_TRUE(c.UseNamespacePrefixes);
        EXPECT_EQ(c.RootAttributes.size(), 2);
    }

    // The CT-e variant wants the schema to exist.
    const QString missing = write(QStringLiteral("x.ini"), "[XML]\nXsdFile=nada.xsd\n");
    TfdXSDDatasetCTe cte;
    cte.SetConfigSection(QStringLiteral("XML"));
    // The refusal comes from setting the mapping name itself, not from a later build or load.
    EXPECT_THROW(cte.SetMappingFileName(missing), EfdXSDFileNotFound);
}

TEST_F(ConfiguradoTest, NeverBuiltComponentGivesTheRootElementAlone)
{
    TfdXSDMDFeDataset c;
    c.SetConfigSection(QStringLiteral("XML"));
    // One value is written with quotes in the settings and the other without. Both must come out
    // quoted exactly once.
    c.SetMappingFileName(smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\n"
                                      "RootAttributes=versao=\"1.00\";xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance\n"));
    EXPECT_FALSE(c.Generated());
    QString xml;
    // GetXml has to build the datasets by itself here, since nothing was loaded or built before;
    // Generated goes from false to true across this call.
    c.GetXml(xml);
    EXPECT_TRUE(c.Generated());
    // The text is compared exactly, so attribute order counts: the default namespace, then
    // xmlns:xsi, then versao, although the settings list versao first. cUF and infMunCarrega have
    // no value and leave no empty elements.
    EXPECT_EQ(xml, QStringLiteral("<infMDFe xmlns=\"urn:m\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" versao=\"1.00\"/>"));
}

TEST_F(ConfiguradoTest, SourcesHandlersAndFileTypes)
{
    TfdXSDMDFeDataset c;
    c.SetConfigSection(QStringLiteral("XML"));
    c.SetMappingFileName(smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\n"));
    const QString file = write(QStringLiteral("XML/a.xml"), "<infMDFe xmlns=\"urn:m\"><cUF>11</cUF></infMDFe>");
    // The name is relative to the temporary home, not to the working directory, and FileName then
    // gives the absolute path.
    c.LoadFromXmlFile(QStringLiteral("XML/a.xml"));
    EXPECT_EQ(c.FileName(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(c.RootDataSet()->fieldByName(QStringLiteral("cUF"))->asString(), QStringLiteral("11"));
    // The text passed, not the earlier file.
    c.DataSets().EmptyAll();
    // The component still has the file name of the previous load. A value of 11 here would mean
    // that the old file was read again, and a count of 2 that the new record was added to old
    // ones.
    c.LoadFromXmlText(QStringLiteral("<infMDFe xmlns=\"urn:m\"><cUF>22</cUF></infMDFe>"));
    EXPECT_EQ(c.RootDataSet()->recordCount(), 1);
    EXPECT_EQ(c.RootDataSet()->fieldByName(QStringLiteral("cUF"))->asString(), QStringLiteral("22"));

    // Lookup ignores case and must return the same object for both spellings, not a second
    // handler. The handler's name is "hndl" followed by the dataset's name as the schema spells
    // it.
    EXPECT_EQ(c.Handler(QStringLiteral("infMunCarrega")), c.Handler(QStringLiteral("INFMUNCARREGA")));
    EXPECT_EQ(c.Handler(QStringLiteral("infMunCarrega"))->Name, QStringLiteral("hndlinfMunCarrega"));

    struct Case { std::function<void()> call; const char *message; };
    const QString outside = QDir::temp().filePath(QStringLiteral("fora-da-instalacao.xml"));
    // The calls share one component and run in this order, so state carries over: the last two
    // change the file type and leave it at ftDatabase. Anything after the loop has to set the type
    // again before it converts.
    const Case cases[] = {
        {[&] { c.Handler(QStringLiteral("nada")); }, "DataSet nada não foi encontrado"},
        {[&] { c.LoadFromXmlText(QString()); }, "XML não informado."},
        {[&] { c.LoadFromXmlFile(QStringLiteral("XML/b.xml")); }, "O arquivo XML \"XML/b.xml\" não foi encontrado."},
        {[&] { c.LoadFromTx2File(QStringLiteral("b.tx2")); }, "O arquivo TX2 \"b.tx2\" não foi encontrado."},
        {[&] { c.SetFileName(QStringLiteral("XML/b.xml")); }, "Arquivo não encontrado: \"XML/b.xml\""},
        // A path that leaves the installation folder is not read.
        {[&] { c.SetFileName(QStringLiteral("../../etc/passwd")); }, "Arquivo não encontrado: \"../../etc/passwd\""},
        {[&] { c.SetFileType(XsdFileType::ftRec); c.Convert(); }, "Não há conversor para o tipo de arquivo configurado."},
        {[&] { c.SetFileType(XsdFileType::ftDatabase); c.Convert(); },
         "O tipo de arquivo ftDatabase converte por ConvertDataSet do conversor."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.message);
        const auto r = refusal(k.call);
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->mdfe);
        EXPECT_EQ(r->message, QString::fromUtf8(k.message));
    }
    TfdXSDDatasetCTe cte;
    // This component has neither section nor mapping file, so the empty text must be refused
    // before either of them is needed.
    const auto emptyTx2 = refusal([&] { cte.LoadFromTx2Text(QString()); });
    ASSERT_TRUE(emptyTx2);
    EXPECT_EQ(emptyTx2->message, QStringLiteral("Conteúdo TX2 não informado."));

    // Changing the type makes the next conversion use the other converter.
    c.SetFileType(XsdFileType::ftTx2);
    // The cast gives null when the converter is of another class, so this checks which converter
    // was chosen without running a conversion.
    EXPECT_NE(dynamic_cast<XsdConvertTx2ToDataSet *>(c.Converter()), nullptr);
    c.SetFileType(XsdFileType::ftXml);
    // An empty name is accepted, unlike the names without a file in the cases above. It clears the
    // earlier file, which leaves FileContent as the source for the next converter.
    c.SetFileName(QString());
    c.FileContent = QStringLiteral("<infMDFe xmlns=\"urn:m\"/>");
    EXPECT_NE(dynamic_cast<XsdConvertXmlToDataSet *>(c.Converter()), nullptr);
}

TEST_F(ConfiguradoTest, MappingTemplate)
{
    TfdXSDMDFeDataset c;
    c.SetConfigSection(QStringLiteral("XML"));
    c.SetMappingFileName(smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\nIgnoredXPaths=x/y;z\n"));
    // The list starts with a line of its own to show that the template replaces the contents:
    // "antes" is absent from the expected lines.
    QStringList lines{QStringLiteral("antes")};
    const auto early = refusal([&] { c.WriteMappingTemplate(lines); });
    ASSERT_TRUE(early);
    EXPECT_EQ(early->message, QStringLiteral("Datasets não foram gerados"));
    c.BuildDataSets();
    c.WriteMappingTemplate(lines);
    // A semicolon and 99 asterisks, 100 characters in total. The semicolon makes the line a
    // comment in the mapping file.
    const QString stars = QLatin1Char(';') + QString(99, QLatin1Char('*'));
    // Lists compare by order and length, so the blank lines count too. The root dataset has the
    // plain commands INCLUIR and SALVAR; the detail adds its name in capitals, as in
    // INCLUIRINFMUNCARREGA. Attributes are marked with @ in their path, and the ignored paths are
    // joined again with semicolons.
    const QStringList expected{
        stars, QStringLiteral(";        ARQUIVO DE MAPEAMENTO"), stars, QString(),
        stars, QStringLiteral(";Configurações para a geração do XML"), stars,
        QStringLiteral("[XML]"), QStringLiteral("XSDElementName=MDFe"), QStringLiteral("XSDFile=m.xsd"),
        QStringLiteral("XSDStartNode=infMDFe"), QStringLiteral("IgnoredXPaths=x/y;z"), QStringLiteral("UseNamespacePrefixes=0"),
        QStringLiteral("XMLHeader="), QStringLiteral("RootAttributes="), QString(),
        stars, QStringLiteral(";Nomes dos comandos para os respectivos datasets (para uso nos arquivos TX2)"), stars,
        QStringLiteral("[comandos]"), QStringLiteral("infMDFe.Insert=INCLUIR"), QStringLiteral("infMDFe.Post=SALVAR"),
        QStringLiteral("infMunCarrega.Insert=INCLUIRINFMUNCARREGA"), QStringLiteral("infMunCarrega.Post=SALVARINFMUNCARREGA"),
        QString(),
        stars, QStringLiteral(";Nomes dos Campos do XML"), stars,
        QStringLiteral("[infMDFe]"), QStringLiteral("cUF=infMDFe/cUF"), QStringLiteral("versao=infMDFe/@versao"),
        QStringLiteral("cMunCarrega=infMDFe/infMunCarrega/cMunCarrega"),
    };
    EXPECT_EQ(lines, expected);
}

// --- whole batches on the official schemas --------------------------------------------------

struct Batch
{
    // These parts are combined into file names: enviCTe and 2.00 give the schema enviCTe_v2.00.xsd
    // inside package. The version also serves as versaoModal, so a new batch needs the same number
    // for its layout and its modal.
    const char *fixture, *package, *element, *modalSchema, *idElement, *version;
    QString ns;
};

// A package name that starts with "MDFe" selects the MDF-e variant in the test, and another name
// selects CT-e. Both entries use the road modal, because the test looks for a rodo element.
const Batch kBatches[] = {
    {"cte_v2.00.xml", "CTe_2.00", "enviCTe", "cteModalRodoviario_v2.00.xsd", "infCte", "2.00",
     QStringLiteral("http://www.portalfiscal.inf.br/cte")},
    {"mdfe_v1.00.xml", "MDFe_1.00", "enviMDFe", "mdfeModalRodoviario_v1.00.xsd", "infMDFe", "1.00",
     QStringLiteral("http://www.portalfiscal.inf.br/mdfe")},
};

// Throws instead of asserting because it has to return a text. CV_FISCAL_FIXTURES must be a string
// literal, as it is joined to "/" while compiling.
QString fixtureText(const char *name)
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/") + QString::fromUtf8(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture");
    return QString::fromUtf8(f.readAll());
}

// Reduces XML to a form that can be compared as text: attribute order and the difference between
// <a/> and <a></a> disappear. Both sides of a comparison go through the same preparation, so its
// changes affect them equally.
QString canonicalOf(const QString &xml)
{
    Utilitarios u;
    return QString::fromUtf8(cv::xml::Document::parse(u.PrepareForSigning(xml)).canonical());
}

// The TX2 text of what the datasets hold, with the template's command words.
void tx2Of(XsdDatasetConfigurado &c, XsdClientDataSet *ds, QStringList &out)
{
    // Finds the dataset's position in the component. The search has no other end, so ds must be
    // one of c's own datasets. Position 0 is the root, whose commands have no suffix.
    int index = 0;
    while (c.DataSets().Items(index) != ds)
        ++index;
    const QString suffix = index == 0 ? QString() : ds->objectName().toUpper();
    // For the small schema the result would be INCLUIR, cUF=11, INCLUIRINFMUNCARREGA,
    // cMunCarrega=..., SALVARINFMUNCARREGA, SALVAR. Details are thus nested between the two
    // commands of their parent record.
    for (ds->first(); !ds->eof(); ds->next()) {
        out << QStringLiteral("INCLUIR") + suffix;
        // A field line belongs to the last command's dataset: the record's own fields first.
        QList<XsdClientDataSet *> details;
        for (int i = 0; i < ds->xsdFieldCount(); ++i) {
            XsdField *f = ds->xsdField(i);
            if (f->kind() == XsdField::Kind::Link) {
                const QString link = f->XPath().constLast();
                // The MDF-e variant finds the detail by the whole link path, the CT-e one by its
                // last step: a path ending in "/infQ" gives "infQ". With no slash, lastIndexOf
                // returns -1 and the whole text is taken.
                XsdClientDataSet *detail = c.variant() == XsdVariant::MDFe
                                               ? c.DataSetByXPath(link)
                                               : c.DataSetByName(link.mid(link.lastIndexOf(QLatin1Char('/')) + 1));
                if (detail)
                    details << detail;
            } else if (f->kind() != XsdField::Kind::Handle && !f->field()->asString().isEmpty()) {
                out << f->name() + QLatin1Char('=') + f->field()->asString();
            }
        }
        // The recursion runs while ds still stands on the parent record. Walking the details after
        // the loop would lose the link between the second infMunDescarga and its own two infCTe.
        for (XsdClientDataSet *detail : details)
            tx2Of(c, detail, out);
        out << QStringLiteral("SALVAR") + suffix;
    }
}

class LoteTest : public ConfiguradoTest
{
protected:
    // The package copied into the installation folder, with a mapping file beside it.
    QString package(const Batch &b, const QString &iniName, const QString &xsd, const QString &element)
    {
        // Copies the whole folder, since a schema can include others of its package by relative
        // name. The test calls this several times for the same batch, so files already copied are
        // skipped.
        const QString from = QDir(cv::test::schemasDir()).filePath(QString::fromUtf8(b.package));
        const QString to = QDir(m_home.path()).filePath(QStringLiteral("Schemas/") + QString::fromUtf8(b.package));
        QDir().mkpath(to);
        for (const QString &name : QDir(from).entryList(QDir::Files))
            if (!QFileInfo::exists(QDir(to).filePath(name)))
                QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
        // The mapping file goes beside the schemas, which lets XsdFile be a bare file name. Both
        // values are filled in by one arg call, so a percent sign in the first isn't taken as a
        // place marker.
        return write(QStringLiteral("Schemas/%1/%2").arg(QString::fromUtf8(b.package), iniName),
                     QStringLiteral("[XML]\nXsdFile=%1\nXSDElementName=%2\n").arg(xsd, element).toUtf8());
    }
    static std::unique_ptr<XsdDatasetConfigurado> configured(XsdVariant v, const QString &ini)
    {
        // The section must be set before the mapping file name, because setting the name reads the
        // section at once and is refused without one.
        auto c = std::make_unique<XsdDatasetConfigurado>(v);
        c->SetConfigSection(QStringLiteral("XML"));
        c->SetMappingFileName(ini);
        return c;
    }
};

TEST_F(LoteTest, BatchesGoThroughTheDataSetsAndBackToValidSignedXml)
{
    Utilitarios u;
    const auto &pki = cv::test::testPki();
    for (const Batch &b : kBatches) {
        SCOPED_TRACE(b.fixture);
        const XsdVariant v = QByteArray(b.package).startsWith("MDFe") ? XsdVariant::MDFe : XsdVariant::CTe;
        QString document = fixtureText(b.fixture);
        // The document is about to be nested in a batch, and an XML declaration is allowed only at
        // the very start of a text. The declaration must therefore have the first line to itself;
        // without a line break, indexOf gives -1 and nothing is removed.
        document.remove(0, document.indexOf(QLatin1Char('\n')) + 1);   // its declaration
        // More records of the repeating groups (each fixture has one of the two): a second
        // quantity of the CT-e; a second place of unloading with two documents in the MDF-e.
        document.replace(QStringLiteral("</infCarga>"),
                         QStringLiteral("<infQ><cUnid>03</cUnid><tpMed>UNIDADES</tpMed><qCarga>10.0000</qCarga></infQ></infCarga>"));
        // Replacing a text that the fixture lacks does nothing, so both replacements can run on
        // both documents. Two infCTe under the new infMunDescarga exercise a repeating group
        // inside another one.
        document.replace(QStringLiteral("</infDoc>"),
                         QStringLiteral("<infMunDescarga><cMunDescarga>3543402</cMunDescarga><xMunDescarga>RIBEIRAO PRETO</xMunDescarga>"
                                        "<infCTe><chCTe>35120511222333000181570010000001241000004568</chCTe></infCTe>"
                                        "<infCTe><chCTe>35120511222333000181570010000001251000004573</chCTe></infCTe>"
                                        "</infMunDescarga></infDoc>"));
        const qsizetype modalStart = document.indexOf(QStringLiteral("<rodo>"));
        // 7 is the length of "</rodo>", so the cut includes the closing tag.
        const qsizetype modalEnd = document.indexOf(QStringLiteral("</rodo>")) + 7;
        ASSERT_GT(modalStart, 0);
        // Inside the batch rodo inherits the default namespace from its ancestors. Cut out alone
        // it would have none and wouldn't match the modal schema, so the declaration is added.
        const QString modal = QString(document.mid(modalStart, modalEnd - modalStart))
                                  .replace(QStringLiteral("<rodo>"), QStringLiteral("<rodo xmlns=\"%1\">").arg(b.ns));
        // One arg call with four values replaces the markers in a single pass. With chained calls,
        // a percent sign and digit inside the document would be taken for a marker.
        const QString batch = QStringLiteral("<%1 xmlns=\"%2\" versao=\"%3\"><idLote>1</idLote>%4</%1>")
                                  .arg(QString::fromUtf8(b.element), b.ns, QString::fromUtf8(b.version), document);

        // Batch and modal have separate schemas, hence two components with their own mapping
        // files. The batch component is expected to write infModal empty, and the modal's XML is
        // inserted afterwards.
        auto lote = configured(v, package(b, QStringLiteral("lote.ini"), QString::fromUtf8(b.element) + QStringLiteral("_v%1.xsd").arg(QString::fromUtf8(b.version)),
                                          QString::fromUtf8(b.element)));
        lote->LoadFromXmlText(batch);
        auto rodo = configured(v, package(b, QStringLiteral("rodo.ini"), QString::fromUtf8(b.modalSchema), QStringLiteral("rodo")));
        rodo->LoadFromXmlText(modal);
        QString loteXml, rodoXml;
        lote->GetXml(loteXml);
        rodo->GetXml(rodoXml);
        EXPECT_EQ(canonicalOf(rodoXml), canonicalOf(modal));

        // The modal document goes inside infModal, as the layout dataset puts it.
        const QString emptyModal = QStringLiteral("<infModal versaoModal=\"%1\"/>").arg(QString::fromUtf8(b.version));
        // Checked before the replacement, which would otherwise do nothing without notice and
        // leave the modal out.
        ASSERT_TRUE(loteXml.contains(emptyModal)) << loteXml.toStdString();
        QString whole = loteXml;
        // chopped(2) removes the closing "/>", so <infModal versaoModal="2.00"/> becomes an open
        // tag around the modal's XML.
        whole.replace(emptyModal, emptyModal.chopped(2) + QLatin1Char('>') + rodoXml + QStringLiteral("</infModal>"));
        // The inserted rodo repeats the namespace of its ancestors. Canonical XML drops such a
        // repeated declaration, so the two sides can still be equal.
        EXPECT_EQ(canonicalOf(whole), canonicalOf(batch));

        // Signed, the written batch passes its schema.
        const QString prepared = u.PrepareForSigning(whole);
        QString id;
        // local-name() matches the element whatever its namespace, so no prefix has to be
        // registered. The Id found tells the signature which element it refers to.
        u.SelectNode(prepared, QStringLiteral("//*[local-name()='%1']/@Id").arg(QString::fromUtf8(b.idElement)), {}, -1, id);
        ASSERT_FALSE(id.isEmpty());
        cv::xml::Document signedDoc = cv::xml::Document::parse(prepared);
        cv::xml::signEnveloped(signedDoc, id, cv::xml::Certificate::openPkcs12(pki.validP12, pki.password));
        QStringList reasons;
        const QString schema = QDir(cv::test::schemasDir())
                                   .filePath(QStringLiteral("%1/%2_v%3.xsd").arg(QString::fromUtf8(b.package), QString::fromUtf8(b.element),
                                                                                  QString::fromUtf8(b.version)));
        // Validation comes after signing because the layout requires the signature. The reasons
        // are joined only when the check fails, by which time the call has filled them.
        EXPECT_NO_THROW(u.ValidateSchema(signedDoc.toString(), b.ns, schema, &reasons)) << reasons.join('\n').toStdString();

        // The same documents from TX2 give the same XML.
        for (auto *source : {lote.get(), rodo.get()}) {
            QStringList mapping, tx2;
            source->WriteMappingTemplate(mapping);
            // Called here for the path alone: the two empty values are overwritten with the
            // template below. The file still has to be in the package folder, where the schema
            // name in the template can be resolved.
            const QString ini = package(b, QStringLiteral("tx2.ini"), QString(), QString());
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(mapping.join(QStringLiteral("\r\n")).toUtf8());
            // Closing writes out the buffered text before another component reads the file.
            f.close();
            tx2Of(*source, source->RootDataSet(), tx2);
            // Guards against a walk that found nothing. Even a single empty record gives two
            // lines, INCLUIR and SALVAR, so more than 2 means that the modal has at least one
            // further line.
            EXPECT_GT(tx2.size(), source == lote.get() ? 40 : 2);
            auto fromTx2 = configured(v, ini);
            fromTx2->LoadFromTx2Text(tx2.join(QStringLiteral("\r\n")));
            QString expected, got;
            source->GetXml(expected);
            fromTx2->GetXml(got);
            // Compared as plain text, not in canonical form: both sides come from the same writer,
            // so order and spelling must match too.
            EXPECT_EQ(got, expected);
        }
    }
}

}  // namespace
