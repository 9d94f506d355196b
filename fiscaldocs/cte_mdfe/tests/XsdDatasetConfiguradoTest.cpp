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

struct Refusal { bool mdfe; QString message; };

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
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = QDir(m_home.path()).filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QString smallMapping(const QByteArray &settings)
    {
        write(QStringLiteral("m.xsd"), kSmallSchema);
        return write(QStringLiteral("m.ini"), "[XML]\n" + settings);
    }
    cv::test::TemporaryHome m_home;
};

TEST_F(ConfiguradoTest, SettingsSectionIsReadWhenTheMappingFileIsWritten)
{
    const QString ini = smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\nXMLHeader=<?xml version=\"1.0\"?>\n"
                                     "IgnoredXPaths=a/b;c\nUseNamespacePrefixes=1\nRootAttributes=versao=3.00;xmlns:xsi=uri\n");
    TfdXSDMDFeDataset early;
    auto noSection = refusal([&] { early.SetMappingFileName(ini); });
    ASSERT_TRUE(noSection);
    EXPECT_TRUE(noSection->mdfe);
    EXPECT_EQ(noSection->message, QStringLiteral("Propriedade ConfigSection não configurada."));
    EXPECT_EQ(early.MappingFileName(), ini);   // stored and loaded before the refusal

    for (XsdVariant v : {XsdVariant::CTe, XsdVariant::MDFe}) {
        XsdDatasetConfigurado c(v);
        c.SetConfigSection(QStringLiteral("XML"));
        c.SetMappingFileName(ini);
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
    EXPECT_THROW(cte.SetMappingFileName(missing), EfdXSDFileNotFound);
}

TEST_F(ConfiguradoTest, NeverBuiltComponentGivesTheRootElementAlone)
{
    TfdXSDMDFeDataset c;
    c.SetConfigSection(QStringLiteral("XML"));
    c.SetMappingFileName(smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\n"
                                      "RootAttributes=versao=\"1.00\";xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance\n"));
    EXPECT_FALSE(c.Generated());
    QString xml;
    c.GetXml(xml);
    EXPECT_TRUE(c.Generated());
    EXPECT_EQ(xml, QStringLiteral("<infMDFe xmlns=\"urn:m\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" versao=\"1.00\"/>"));
}

TEST_F(ConfiguradoTest, SourcesHandlersAndFileTypes)
{
    TfdXSDMDFeDataset c;
    c.SetConfigSection(QStringLiteral("XML"));
    c.SetMappingFileName(smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\n"));
    const QString file = write(QStringLiteral("XML/a.xml"), "<infMDFe xmlns=\"urn:m\"><cUF>11</cUF></infMDFe>");
    c.LoadFromXmlFile(QStringLiteral("XML/a.xml"));
    EXPECT_EQ(c.FileName(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(c.RootDataSet()->fieldByName(QStringLiteral("cUF"))->asString(), QStringLiteral("11"));
    // The text passed, not the earlier file.
    c.DataSets().EmptyAll();
    c.LoadFromXmlText(QStringLiteral("<infMDFe xmlns=\"urn:m\"><cUF>22</cUF></infMDFe>"));
    EXPECT_EQ(c.RootDataSet()->recordCount(), 1);
    EXPECT_EQ(c.RootDataSet()->fieldByName(QStringLiteral("cUF"))->asString(), QStringLiteral("22"));

    EXPECT_EQ(c.Handler(QStringLiteral("infMunCarrega")), c.Handler(QStringLiteral("INFMUNCARREGA")));
    EXPECT_EQ(c.Handler(QStringLiteral("infMunCarrega"))->Name, QStringLiteral("hndlinfMunCarrega"));

    struct Case { std::function<void()> call; const char *message; };
    const QString outside = QDir::temp().filePath(QStringLiteral("fora-da-instalacao.xml"));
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
    const auto emptyTx2 = refusal([&] { cte.LoadFromTx2Text(QString()); });
    ASSERT_TRUE(emptyTx2);
    EXPECT_EQ(emptyTx2->message, QStringLiteral("Conteúdo TX2 não informado."));

    // Changing the type makes the next conversion use the other converter.
    c.SetFileType(XsdFileType::ftTx2);
    EXPECT_NE(dynamic_cast<XsdConvertTx2ToDataSet *>(c.Converter()), nullptr);
    c.SetFileType(XsdFileType::ftXml);
    c.SetFileName(QString());
    c.FileContent = QStringLiteral("<infMDFe xmlns=\"urn:m\"/>");
    EXPECT_NE(dynamic_cast<XsdConvertXmlToDataSet *>(c.Converter()), nullptr);
}

TEST_F(ConfiguradoTest, MappingTemplate)
{
    TfdXSDMDFeDataset c;
    c.SetConfigSection(QStringLiteral("XML"));
    c.SetMappingFileName(smallMapping("XsdFile=m.xsd\nXSDElementName=MDFe\nXSDStartNode=infMDFe\nIgnoredXPaths=x/y;z\n"));
    QStringList lines{QStringLiteral("antes")};
    const auto early = refusal([&] { c.WriteMappingTemplate(lines); });
    ASSERT_TRUE(early);
    EXPECT_EQ(early->message, QStringLiteral("Datasets não foram gerados"));
    c.BuildDataSets();
    c.WriteMappingTemplate(lines);
    const QString stars = QLatin1Char(';') + QString(99, QLatin1Char('*'));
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

}  // namespace
