// The converters on a small schema: what the writer puts in the XML, how a TX2 text and an
// XML document reach the datasets, and the messages of each refusal.
#include "fiscaldocs/cte_mdfe/ConversoresXsd.h"
#include "fiscaldocs/cte_mdfe/XsdDatasetConfigurado.h"

#include "platform/xml/XmlDocument.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::fiscal;

namespace {

// doc/inf holds cUF, xObs, the repeating item (nItem, det/v, det/@tipo) and @versao.
const QByteArray kSchema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:t" targetNamespace="urn:t" elementFormDefault="qualified">
 <xs:element name="doc"><xs:complexType><xs:sequence>
  <xs:element name="inf"><xs:complexType>
   <xs:sequence>
    <xs:element name="cUF" type="xs:string"/>
    <xs:element name="xObs" type="xs:string" minOccurs="0"/>
    <xs:element name="item" maxOccurs="unbounded"><xs:complexType><xs:sequence>
     <xs:element name="nItem" type="xs:string"/>
     <xs:element name="det" minOccurs="0"><xs:complexType>
      <xs:sequence><xs:element name="v" type="xs:string" minOccurs="0"/></xs:sequence>
      <xs:attribute name="tipo" type="xs:string"/>
     </xs:complexType></xs:element>
    </xs:sequence></xs:complexType></xs:element>
   </xs:sequence>
   <xs:attribute name="versao" type="xs:string"/>
  </xs:complexType></xs:element>
 </xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

const QByteArray kMapping = R"([XML]
XsdFile=t.xsd
XSDElementName=doc
[comandos]
doc.Insert=INCLUIR
doc.Post=SALVAR
item.Insert=INCLUIRITEM
item.Post=SALVARITEM
[doc]
cUF=doc/inf/cUF
xObs=doc/inf/xObs
versao=doc/inf/@versao
nItem=doc/inf/item/nItem
v=doc/inf/item/det/v
tipo=doc/inf/item/det/@tipo
)";

struct Failure { QString type, message; };

std::optional<Failure> failure(const std::function<void()> &call)
{
    try {
        call();
    } catch (const EfdXSDTx2EmptyParent &e) {
        return Failure{QStringLiteral("EfdXSDTx2EmptyParent"), e.message()};
    } catch (const EfdXSDEmptyParent &e) {
        return Failure{QStringLiteral("EfdXSDEmptyParent"), e.message()};
    } catch (const EfdXSDMDFeException &e) {
        return Failure{QStringLiteral("EfdXSDMDFeException"), e.message()};
    } catch (const EfdXSDException &e) {
        return Failure{QStringLiteral("EfdXSDException"), e.message()};
    } catch (const cv::xml::XmlError &e) {
        return Failure{QStringLiteral("XmlError"), e.reason()};
    }
    return std::nullopt;
}

class ConversoresTest : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = QDir(m_home.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    std::unique_ptr<XsdDatasetConfigurado> component(XsdVariant v, const QByteArray &schema = kSchema)
    {
        write(QStringLiteral("t.xsd"), schema);
        auto c = std::make_unique<XsdDatasetConfigurado>(v);
        c->SetConfigSection(QStringLiteral("XML"));
        c->SetMappingFileName(write(QStringLiteral("t.ini"), kMapping));
        c->BuildDataSets();
        return c;
    }
    static cv::data::Field *field(XsdDatasetConfigurado &c, const char *dataSet, const char *name)
    {
        return c.DataSetByName(QString::fromLatin1(dataSet))->fieldByName(QString::fromLatin1(name));
    }
    static QString xmlOf(XsdDatasetConfigurado &c)
    {
        QString xml;
        c.GetXml(xml);
        return xml;
    }
    cv::test::TemporaryHome m_home;
};

const XsdVariant kVariants[] = {XsdVariant::CTe, XsdVariant::MDFe};

// --- writer ----------------------------------------------------------------------------------

TEST_F(ConversoresTest, EmptyRecordsWriteNothingAndDetailRecordsBecomeSiblingsInOrder)
{
    for (XsdVariant v : kVariants) {
        SCOPED_TRACE(int(v));
        auto c = component(v);
        XsdClientDataSetHandler *doc = c->Handler(QStringLiteral("doc"));
        XsdClientDataSetHandler *item = c->Handler(QStringLiteral("item"));
        doc->AppendIfBrowsing();
        doc->FieldByName(QStringLiteral("cUF"))->setAsString(QStringLiteral("35"));
        doc->PostIfEditing();
        // An item whose fields are all empty: not even its element.
        item->AppendIfBrowsing();
        item->PostIfEditing();
        EXPECT_EQ(xmlOf(*c), QStringLiteral("<doc xmlns=\"urn:t\"><inf><cUF>35</cUF></inf></doc>"));

        c->DataSets().EmptyAll();
        doc->AppendIfBrowsing();
        doc->FieldByName(QStringLiteral("cUF"))->setAsString(QStringLiteral("35"));
        doc->FieldByName(QStringLiteral("versao"))->setAsString(QStringLiteral("3.00"));
        doc->PostIfEditing();
        for (const char *n : {"1", "2"}) {
            item->AppendIfBrowsing();
            item->FieldByName(QStringLiteral("nItem"))->setAsString(QString::fromLatin1(n));
            item->FieldByName(QStringLiteral("v"))->setAsString(QStringLiteral("v") + QString::fromLatin1(n));
            item->PostIfEditing();
        }
        EXPECT_EQ(xmlOf(*c), QStringLiteral("<doc xmlns=\"urn:t\"><inf versao=\"3.00\"><cUF>35</cUF>"
                                            "<item><nItem>1</nItem><det><v>v1</v></det></item>"
                                            "<item><nItem>2</nItem><det><v>v2</v></det></item></inf></doc>"));

        // An attribute alone makes its element.
        c->DataSets().EmptyAll();
        item->AppendIfBrowsing();
        item->FieldByName(QStringLiteral("tipo"))->setAsString(QStringLiteral("A"));
        item->PostIfEditing();
        EXPECT_EQ(xmlOf(*c), QStringLiteral("<doc xmlns=\"urn:t\"><inf><item><det tipo=\"A\"/></item></inf></doc>"));
    }
}

TEST_F(ConversoresTest, RootAttributesLoseTheirQuotesAndNoNamespaceWritesNoXmlns)
{
    auto c = component(XsdVariant::MDFe);
    c->RootAttributes = QStringList{QStringLiteral("versao=\"3.00\""), QStringLiteral("xmlns:xsi=http://www.w3.org/2001/XMLSchema-instance")};
    EXPECT_EQ(xmlOf(*c), QStringLiteral("<doc xmlns=\"urn:t\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" versao=\"3.00\"/>"));

    QByteArray plain = kSchema;
    plain.replace(R"(xmlns="urn:t" targetNamespace="urn:t" elementFormDefault="qualified")", "");
    for (XsdVariant v : kVariants) {
        auto n = component(v, plain);
        n->XMLHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        n->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
        field(*n, "doc", "cUF")->setAsString(QStringLiteral("35"));
        n->DataSetByName(QStringLiteral("doc"))->post();
        EXPECT_EQ(xmlOf(*n), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><doc><inf><cUF>35</cUF></inf></doc>"));
    }
}

TEST_F(ConversoresTest, ValuesAreEscapedOnceAndCDataOnlyInTheMDFeVariant)
{
    struct Case { const char *value; const char *written; const char *read; };
    const Case cases[] = {
        {"diz \"oi\" & 'tchau' <b>", "diz \"oi\" &amp; 'tchau' &lt;b&gt;", "diz \"oi\" & 'tchau' <b>"},
        // RemoverAcentos' output: decoded once, so never "&amp;amp;".
        {"A &amp; B &quot;C&quot;", "A &amp; B \"C\"", "A & B \"C\""},
        {"&amp;lt;", "&amp;lt;", "&lt;"},
    };
    for (XsdVariant v : kVariants) {
        for (const Case &k : cases) {
            SCOPED_TRACE(k.value);
            auto c = component(v);
            c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
            field(*c, "doc", "xObs")->setAsString(QString::fromUtf8(k.value));
            const QString xml = xmlOf(*c);
            EXPECT_TRUE(xml.contains(QStringLiteral("<xObs>%1</xObs>").arg(QString::fromUtf8(k.written)))) << xml.toStdString();
            const auto doc = cv::xml::Document::parse(xml);
            EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//*[local-name()='xObs'])")), QString::fromUtf8(k.read));
        }
        auto c = component(v);
        c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
        field(*c, "doc", "xObs")->setAsString(QStringLiteral("<![CDATA[a<b & c]]>"));
        const QString xml = xmlOf(*c);
        if (v == XsdVariant::MDFe)
            EXPECT_TRUE(xml.contains(QStringLiteral("<xObs><![CDATA[a<b & c]]></xObs>"))) << xml.toStdString();
        else
            EXPECT_TRUE(xml.contains(QStringLiteral("<xObs>&lt;![CDATA[a&lt;b &amp; c]]&gt;</xObs>"))) << xml.toStdString();
    }
}

TEST_F(ConversoresTest, TheHandlerChoosesAmongSeveralXPaths)
{
    struct Case { bool handler; int chosen; const char *message; const char *element; };
    const Case cases[] = {
        {false, 0, "Campo \"cUF\" possui mais de um XPath.", nullptr},
        {true, 2, nullptr, "<inf versao=\"35\"/>"},
        {true, 1, nullptr, "<inf><xObs>35</xObs></inf>"},
        {true, 3, "XPath escolhido para o campo \"cUF\" inexistente.", nullptr},
        {true, -1, "XPath não escolhido para o campo \"cUF\".", nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.chosen);
        auto c = component(XsdVariant::MDFe);
        XsdField *cuf = c->RootDataSet()->findXsdField(QStringLiteral("cUF"));
        cuf->XPath() << QStringLiteral("doc/inf/xObs") << QStringLiteral("doc/inf/@versao");
        cv::data::Field *seen = nullptr;
        if (k.handler)
            c->OnBeforeGenerateNode = [&](cv::data::Field *f, int &index) {
                if (f == cuf->field()) {
                    seen = f;
                    index = k.chosen;
                }
            };
        c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
        cuf->field()->setAsString(QStringLiteral("35"));
        const auto failed = failure([&] { xmlOf(*c); });
        if (k.message) {
            ASSERT_TRUE(failed);
            EXPECT_EQ(failed->type, QStringLiteral("EfdXSDMDFeException"));
            EXPECT_EQ(failed->message, QString::fromUtf8(k.message));
        } else {
            ASSERT_FALSE(failed) << failed->message.toStdString();
            EXPECT_EQ(seen, cuf->field());
            EXPECT_EQ(xmlOf(*c), QStringLiteral("<doc xmlns=\"urn:t\">%1</doc>").arg(QString::fromUtf8(k.element)));
        }
    }
}

TEST_F(ConversoresTest, TwoFieldsOnOneXPathWriteTheFirst)
{
    auto c = component(XsdVariant::CTe);
    c->RootDataSet()->findXsdField(QStringLiteral("xObs"))->XPath() = QStringList{QStringLiteral("doc/inf/cUF")};
    c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
    field(*c, "doc", "cUF")->setAsString(QStringLiteral("35"));
    field(*c, "doc", "xObs")->setAsString(QStringLiteral("outro"));
    EXPECT_EQ(xmlOf(*c), QStringLiteral("<doc xmlns=\"urn:t\"><inf><cUF>35</cUF></inf></doc>"));
}

TEST_F(ConversoresTest, WriterRefusals)
{
    XsdConvertTx2ToDataSet none(nullptr);
    auto noEngine = failure([&] { QString x; none.GetXml(x); });
    ASSERT_TRUE(noEngine);
    EXPECT_EQ(noEngine->message, QStringLiteral("Lista de datasets não está criada ou atribuída."));

    TfdXSDMDFeDataset unbuilt;
    XsdConvertXmlToDataSet early(&unbuilt);
    auto notBuilt = failure([&] { QString x; early.GetXml(x); });
    ASSERT_TRUE(notBuilt);
    EXPECT_EQ(notBuilt->type, QStringLiteral("EfdXSDMDFeException"));
    EXPECT_EQ(notBuilt->message, QStringLiteral("Datasets não foram gerados."));

    auto c = component(XsdVariant::CTe);
    XsdConvertXmlToDataSet writer(c.get());
    auto unknown = failure([&] { writer.CheckDataSets(c.get(), QStringLiteral("nada")); });
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->message, QStringLiteral("DataSet \"nada\" não encontrado na lista."));
    c->IgnoreUnknownElements = true;
    EXPECT_FALSE(failure([&] { writer.CheckDataSets(c.get(), QStringLiteral("nada")); }));

    TfdXPath document;
    auto noDataSet = failure([&] { writer.WriteDataSet(nullptr, document, QString()); });
    ASSERT_TRUE(noDataSet);
    EXPECT_EQ(noDataSet->message, QStringLiteral("DataSet deve estar instanciado."));

    // A default namespace cannot be written as a prefix: the root element is not XML.
    c->UseNamespacePrefixes = true;
    auto prefixed = failure([&] { xmlOf(*c); });
    ASSERT_TRUE(prefixed);
    EXPECT_EQ(prefixed->type, QStringLiteral("XmlError"));
    EXPECT_TRUE(prefixed->message.contains(QStringLiteral("<default:doc xmlns=\"urn:t\"/>"))) << prefixed->message.toStdString();
    c->UseNamespacePrefixes = false;

    c->RootDataSet()->findXsdField(QStringLiteral("cUF"))->XPath().clear();
    c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
    auto noXPath = failure([&] { xmlOf(*c); });
    ASSERT_TRUE(noXPath);
    EXPECT_EQ(noXPath->message, QStringLiteral("XPath para o campo \"cUF\" está vazio."));
}

// One writer, documents whose root is written differently in turn: each document has the root
// its own settings give, not the one of the document before.
TEST_F(ConversoresTest, EachDocumentHasTheRootOfItsOwnSettings)
{
    QByteArray prefixed = kSchema;
    prefixed.replace(R"(xmlns="urn:t")", R"(xmlns="urn:outro" xmlns:t="urn:t")");
    for (XsdVariant v : kVariants) {
        SCOPED_TRACE(int(v));
        auto c = component(v, prefixed);
        c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
        field(*c, "doc", "cUF")->setAsString(QStringLiteral("35"));
        c->DataSetByName(QStringLiteral("doc"))->post();
        const QString plain = xmlOf(*c);
        EXPECT_TRUE(plain.startsWith(QStringLiteral("<doc xmlns=\"urn:t\">"))) << plain.toStdString();
        c->UseNamespacePrefixes = true;
        const QString withPrefix = xmlOf(*c);
        EXPECT_TRUE(withPrefix.startsWith(QStringLiteral("<t:doc xmlns:t=\"urn:t\">"))) << withPrefix.toStdString();
        EXPECT_TRUE(withPrefix.contains(QStringLiteral("<t:cUF>35</t:cUF>"))) << withPrefix.toStdString();
        c->UseNamespacePrefixes = false;
        EXPECT_EQ(xmlOf(*c), plain);
        c->UseNamespacePrefixes = true;
        EXPECT_EQ(xmlOf(*c), withPrefix);
    }
}

// The prefixes of the elements, and the datasets the handlers serve, come from the last build.
TEST_F(ConversoresTest, ARebuildFromAnotherSchemaWritesItsPrefixes)
{
    const auto schemaWith = [](const char *prefix) {
        QByteArray s = kSchema;
        s.replace(R"(xmlns="urn:t")", QByteArray(R"(xmlns="urn:outro" xmlns:)") + prefix + R"(="urn:t")");
        return s;
    };
    auto c = component(XsdVariant::CTe, schemaWith("t"));
    c->UseNamespacePrefixes = true;
    const auto fill = [&] {
        c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
        field(*c, "doc", "cUF")->setAsString(QStringLiteral("35"));
        c->DataSetByName(QStringLiteral("doc"))->post();
    };
    fill();
    EXPECT_EQ(xmlOf(*c), QStringLiteral("<t:doc xmlns:t=\"urn:t\"><t:inf><t:cUF>35</t:cUF></t:inf></t:doc>"));
    write(QStringLiteral("t.xsd"), schemaWith("u"));
    c->BuildDataSets();
    // the handler of a name serves the dataset of the new build
    EXPECT_EQ(c->Handler(QStringLiteral("doc"))->dataSet(), c->DataSetByName(QStringLiteral("doc")));
    fill();
    EXPECT_EQ(xmlOf(*c), QStringLiteral("<u:doc xmlns:u=\"urn:t\"><u:inf><u:cUF>35</u:cUF></u:inf></u:doc>"));
}

TEST_F(ConversoresTest, IndexedXPathNumbersEachLevel)
{
    auto c = component(XsdVariant::MDFe);
    XsdClientDataSet *item = c->DataSetByName(QStringLiteral("item"));
    c->Handler(QStringLiteral("doc"))->AppendIfBrowsing();
    c->RootDataSet()->post();
    for (int i = 0; i < 3; ++i) {
        item->append();
        item->post();
    }
    item->first();
    item->next();
    XsdConvertXmlToDataSet writer(c.get());
    EXPECT_EQ(writer.IndexedXPath(c->RootDataSet()), QString());
    EXPECT_EQ(writer.IndexedXPath(item), QStringLiteral("doc/inf/item[2]"));
}

TEST_F(ConversoresTest, BidirectionalAssociationWritesOnlyTheAssociatedRecords)
{
    // a holds b and b holds a: the engine links them through the associative dataset a_b.
    const QByteArray schema = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:t" targetNamespace="urn:t" elementFormDefault="qualified">
 <xs:complexType name="TA"><xs:sequence><xs:element name="nome" type="xs:string"/>
  <xs:element name="b" type="TB" maxOccurs="unbounded"/></xs:sequence></xs:complexType>
 <xs:complexType name="TB"><xs:sequence><xs:element name="cod" type="xs:string"/>
  <xs:element name="a" type="TA" maxOccurs="unbounded"/></xs:sequence></xs:complexType>
 <xs:element name="r"><xs:complexType><xs:sequence><xs:element name="a" type="TA" maxOccurs="unbounded"/></xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";
    TfdXSDMDFeDataset c;
    c.SetXsdFile(write(QStringLiteral("ab.xsd"), schema));
    c.BuildFromSchema(QStringLiteral("r"));
    XsdClientDataSet *a = c.DataSetByName(QStringLiteral("a"));
    XsdClientDataSet *b = c.DataSetByName(QStringLiteral("b"));
    XsdClientDataSet *ab = c.DataSetByName(QStringLiteral("a_b"));
    ASSERT_TRUE(a && b && ab);
    a->append();
    a->fieldByName(QStringLiteral("nome"))->setAsString(QStringLiteral("A1"));
    a->post();
    for (const char *cod : {"B1", "B2", "B3"}) {
        b->append();
        b->fieldByName(QStringLiteral("cod"))->setAsString(QString::fromLatin1(cod));
        b->post();
    }
    for (int bHandle : {3, 1}) {
        ab->append();
        ab->fieldByName(QStringLiteral("XSDDS_ID_a"))->setAsInteger(1);
        ab->fieldByName(QStringLiteral("XSDDS_ID_b"))->setAsInteger(bHandle);
        ab->post();
    }
    XsdConvertXmlToDataSet writer(&c);
    QString xml;
    writer.GetXml(xml);
    EXPECT_EQ(xml, QStringLiteral("<r xmlns=\"urn:t\"><a><nome>A1</nome><b><cod>B1</cod></b><b><cod>B3</cod></b></a></r>"));
}

// --- TX2 -------------------------------------------------------------------------------------

TEST_F(ConversoresTest, Tx2TextFillsTheDataSets)
{
    for (XsdVariant v : kVariants) {
        SCOPED_TRACE(int(v));
        auto c = component(v);
        c->LoadFromTx2Text(QStringLiteral("cabecalho qualquer\ncUF=99\n\nincluir\ncUF=35\nxObs=a=b\nVERSAO=3.00\n"
                                          "INCLUIRITEM\nnItem=1\nSALVARITEM\n  \nIncluirItem\nnItem=2\ntipo=X\nsalvaritem\nSALVAR\n"));
        EXPECT_EQ(xmlOf(*c), QStringLiteral("<doc xmlns=\"urn:t\"><inf versao=\"3.00\"><cUF>35</cUF><xObs>a=b</xObs>"
                                            "<item><nItem>1</nItem></item><item><nItem>2</nItem><det tipo=\"X\"/></item></inf></doc>"));
        EXPECT_EQ(c->RootDataSet()->recordCount(), 1);
    }
}

TEST_F(ConversoresTest, Tx2Refusals)
{
    struct Case { const char *text; bool ignoreUnknown; const char *message; };
    const Case cases[] = {
        {"INCLUIR\ncUF=35\nINCLUIR \nSALVAR", false, "Campo inválido: \rLinha 3"},
        {"INCLUIR\ncUF=35\nINCLUIR \nSALVAR", true, nullptr},
        {"INCLUIR\nnada=1\nSALVAR", false, "Campo inválido: nada\rLinha 2"},
        {"INCLUIR\nnada=1\ncUF=35\nSALVAR", true, nullptr},
        {"INCLUIR\nnItem=1\nSALVAR", false, "Campo \"nItem\" não encontrado no DataSet \"doc\"."},
        {"cUF=35\nxObs=1", false, "Nenhum comando encontrado no texto TX2."},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.text);
        auto c = component(XsdVariant::CTe);
        c->IgnoreUnknownElements = k.ignoreUnknown;
        const auto failed = failure([&] { c->LoadFromTx2Text(QString::fromUtf8(k.text)); });
        if (!k.message) {
            ASSERT_FALSE(failed) << failed->message.toStdString();
            EXPECT_EQ(field(*c, "doc", "cUF")->asString(), QStringLiteral("35"));
            continue;
        }
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->type, QStringLiteral("EfdXSDException"));
        EXPECT_EQ(failed->message, QString::fromUtf8(k.message));
    }

    auto c = component(XsdVariant::MDFe);
    XsdConvertTx2ToDataSet tx2(c.get());
    auto empty = failure([&] { tx2.Execute(); });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, QStringLiteral("Arquivo Tx2 não atribuído."));
    auto missing = failure([&] { tx2.SetFileName(QStringLiteral("/nao/existe.tx2")); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->message, QStringLiteral("Arquivo /nao/existe.tx2 não encontrado"));

    // Without a mapping file there are no commands to read.
    TfdXSDMDFeDataset bare;
    bare.SetXsdFile(write(QStringLiteral("t.xsd"), kSchema));
    bare.BuildFromSchema(QStringLiteral("doc"));
    XsdConvertTx2ToDataSet unmapped(&bare);
    unmapped.SetFileContent(QStringLiteral("INCLUIR"));
    auto noMapping = failure([&] { unmapped.Execute(); });
    ASSERT_TRUE(noMapping);
    EXPECT_EQ(noMapping->message, QStringLiteral("Arquivo de mapeamento não atribuído."));
}

TEST_F(ConversoresTest, Tx2CommandsAreWholeLinesAndLinesBeforeTheFirstAreSkipped)
{
    auto c = component(XsdVariant::MDFe);
    XsdConvertTx2ToDataSet tx2(c.get());
    tx2.SetFileContent(QStringLiteral("salvaritem\nSALVARITEM \ncUF=1"));
    EXPECT_TRUE(tx2.IsCommandLine(0));
    EXPECT_FALSE(tx2.IsCommandLine(1));
    EXPECT_FALSE(tx2.IsCommandLine(2));
    EXPECT_FALSE(tx2.IsCommandLine(3));
    EXPECT_EQ(tx2.Commands.size(), 4);
    EXPECT_TRUE(tx2.Commands.contains(QStringLiteral("item.insert=incluiritem")));

    // A field line before any command is one of the skipped lines.
    c->LoadFromTx2Text(QStringLiteral("cUF=11\nINCLUIR\nxObs=x\nSALVAR"));
    EXPECT_TRUE(field(*c, "doc", "cUF")->isNull());
    EXPECT_EQ(field(*c, "doc", "xObs")->asString(), QStringLiteral("x"));
}

// --- XML -------------------------------------------------------------------------------------

TEST_F(ConversoresTest, XmlDocumentFillsTheDataSetsAndComesBackTheSame)
{
    const QString xml = QStringLiteral("<doc xmlns=\"urn:t\"><inf versao=\"3.00\"><cUF>35</cUF><xObs>a &amp; b</xObs>"
                                       "<item><nItem>1</nItem><det tipo=\"A\"><v>x</v></det></item>"
                                       "<item><nItem>2</nItem></item></inf></doc>");
    for (XsdVariant v : kVariants) {
        SCOPED_TRACE(int(v));
        auto c = component(v);
        c->LoadFromXmlText(QStringLiteral("<?xml version=\"1.0\"?>\n<!-- lote -->\n") + xml);
        XsdClientDataSet *item = c->DataSetByName(QStringLiteral("item"));
        EXPECT_EQ(item->recordCount(), 2);
        item->first();
        // Each record carries its master's handle.
        EXPECT_EQ(item->fieldByName(item->handlePrefix() + QStringLiteral("doc"))->asInteger(),
                  c->RootDataSet()->fieldByName(c->RootDataSet()->handleFieldName())->asInteger());
        EXPECT_EQ(field(*c, "doc", "xObs")->asString(), QStringLiteral("a & b"));
        EXPECT_EQ(xmlOf(*c), xml);
    }
}

TEST_F(ConversoresTest, XmlReaderVariants)
{
    const QString xml = QStringLiteral("<doc xmlns=\"urn:t\"><inf><cUF>35</cUF><xObs><![CDATA[<b>x</b>]]></xObs>"
                                       "<item><nItem>1</nItem><det tipo=\"A\"/></item></inf></doc>");
    for (XsdVariant v : kVariants) {
        SCOPED_TRACE(int(v));
        auto c = component(v);
        c->LoadFromXmlText(xml);
        // The MDF-e reader keeps CDATA and reads an empty element's attributes.
        if (v == XsdVariant::MDFe) {
            EXPECT_EQ(field(*c, "doc", "xObs")->asString(), QStringLiteral("<![CDATA[<b>x</b>]]>"));
            EXPECT_EQ(field(*c, "item", "tipo")->asString(), QStringLiteral("A"));
            EXPECT_EQ(xmlOf(*c), xml);
        } else {
            EXPECT_EQ(field(*c, "doc", "xObs")->asString(), QStringLiteral("<b>x</b>"));
            EXPECT_TRUE(field(*c, "item", "tipo")->isNull());
        }
    }

    auto c = component(XsdVariant::MDFe);
    auto wrongRoot = failure([&] { c->LoadFromXmlText(QStringLiteral("<inf xmlns=\"urn:t\"><cUF>1</cUF></inf>")); });
    ASSERT_TRUE(wrongRoot);
    EXPECT_EQ(wrongRoot->type, QStringLiteral("EfdXSDEmptyParent"));
    EXPECT_EQ(wrongRoot->message, QStringLiteral("Estrutura do XML não corresponde à estrutura da lista de datasets gerada"));
    auto broken = failure([&] { c->LoadFromXmlText(QStringLiteral("<doc><inf>")); });
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->type, QStringLiteral("XmlError"));
    // An entity that would reach a file is never followed: its document type is refused.
    const QString secret = write(QStringLiteral("segredo.txt"), "SEGREDO");
    const QString withEntity = QStringLiteral("<!DOCTYPE doc [<!ENTITY s SYSTEM \"file://%1\">]>"
                                              "<doc xmlns=\"urn:t\"><inf><cUF>&s;</cUF></inf></doc>").arg(secret);
    const auto refused = failure([&] { c->LoadFromXmlText(withEntity); });
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->message.contains(QStringLiteral("document type"))) << refused->message.toStdString();
    c->DataSets().EmptyAll();
    QString depois;
    failure([&] { depois = xmlOf(*c); });
    EXPECT_FALSE(depois.contains(QStringLiteral("SEGREDO")));
}

// --- dataset ---------------------------------------------------------------------------------

TEST_F(ConversoresTest, DataSetConverterCopiesRecordsByFieldName)
{
    auto c = component(XsdVariant::MDFe);
    cv::data::ClientDataSet source;
    source.setObjectName(QStringLiteral("ITEM"));
    source.fieldDefs().append({QStringLiteral("nItem"), cv::data::FieldType::String, 10});
    source.fieldDefs().append({QStringLiteral("outro"), cv::data::FieldType::String, 10});
    source.createDataSet();
    source.appendRecord({QStringLiteral("1"), QStringLiteral("x")});
    source.appendRecord({QStringLiteral("2"), QVariant()});

    auto converter = XsdConvertFactory::CreateConverter(XsdFileType::ftDatabase, c.get());
    ASSERT_TRUE(converter);
    converter->ConvertDataSet(&source);
    XsdClientDataSet *item = c->DataSetByName(QStringLiteral("item"));
    ASSERT_EQ(item->recordCount(), 2);
    item->last();
    EXPECT_EQ(item->fieldByName(QStringLiteral("nItem"))->asString(), QStringLiteral("2"));
    EXPECT_EQ(item->state(), cv::data::DataSetState::Browse);

    // No dataset converter in the CT-e variant, none for ftRec.
    auto cte = component(XsdVariant::CTe);
    EXPECT_FALSE(XsdConvertFactory::CreateConverter(XsdFileType::ftDatabase, cte.get()));
    EXPECT_FALSE(XsdConvertFactory::CreateConverter(XsdFileType::ftRec, c.get()));
    auto tx2 = XsdConvertFactory::CreateConverter(XsdFileType::ftTx2, c.get());
    auto refused = failure([&] { tx2->ConvertDataSet(&source); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->type, QStringLiteral("EfdXSDMDFeException"));
}

}  // namespace
