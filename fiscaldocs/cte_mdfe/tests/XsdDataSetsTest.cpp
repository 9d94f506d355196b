#include "fiscaldocs/cte_mdfe/XsdDataSets.h"

#include "platform/os/InstallFolder.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::fiscal;

namespace {

class XsdTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldHome = qgetenv("CARROVELOX_HOME");
        qputenv("CARROVELOX_HOME", QFile::encodeName(m_home.path()));
    }
    void TearDown() override
    {
        if (m_oldHome.isEmpty())
            qunsetenv("CARROVELOX_HOME");
        else
            qputenv("CARROVELOX_HOME", m_oldHome);
    }
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = QDir(m_files.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // A schema with the xs prefix, a target namespace and no default namespace.
    QString schema(const QString &name, const QByteArray &body, const QByteArray &extra = {})
    {
        return write(name, "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                           "xmlns:t=\"urn:t\" targetNamespace=\"urn:t\" " + extra + ">" + body + "</xs:schema>");
    }
    QTemporaryDir m_home;
    QTemporaryDir m_files;
    QByteArray m_oldHome;
};

std::unique_ptr<XsdClientDataSet> plainDataSet(XsdVariant v, const QString &name = QStringLiteral("ds"))
{
    auto ds = std::make_unique<XsdClientDataSet>(v);
    ds->setObjectName(name);
    ds->addXsdField(ds->handleFieldName(), XsdField::Kind::Handle)->LinkedDataSet = ds.get();
    ds->addXsdField(QStringLiteral("x"), XsdField::Kind::String, 10);
    return ds;
}

QStringList fieldNames(const XsdClientDataSet *ds)
{
    QStringList names;
    for (int i = 0; i < ds->xsdFieldCount(); ++i)
        names << ds->xsdField(i)->name();
    return names;
}

QStringList dataSetNames(XsdCustomDataset &e)
{
    QStringList names;
    for (int i = 0; i < e.DataSets().Count(); ++i)
        names << e.DataSets().Items(i)->objectName();
    return names;
}

// --- fields and datasets ---------------------------------------------------------------------

TEST_F(XsdTest, AllowedValuesAcceptAndRejectWithoutRegardToCase)
{
    struct Case { const char *allowed; const char *text; bool ok; };
    const Case cases[] = {
        {"01,02,03", "02", true}, {"01,02,03", "", true}, {"01,02,03", "04", false},
        {"A,b", "a", true}, {"A,b", "B", true}, {"", "anything", true}, {"a,,b", "c", false},
    };
    for (XsdVariant v : {XsdVariant::CTe, XsdVariant::MDFe}) {
        for (const Case &c : cases) {
            auto ds = plainDataSet(v);
            XsdField *f = ds->findXsdField(QStringLiteral("x"));
            f->DisplayLabel = QStringLiteral("Rótulo");
            f->Dica = QStringLiteral("use 01");
            if (*c.allowed)   // no call at all: no allowed values
                f->AdicionarValoresPermitidos(QString::fromUtf8(c.allowed));
            ds->finish();
            ds->append();
            f->field()->setAsString(QString::fromUtf8(c.text));
            SCOPED_TRACE(std::string(c.allowed) + " / " + c.text);
            if (c.ok) {
                EXPECT_NO_THROW(f->ValidarConteudo());
                continue;
            }
            const QString expected = QStringLiteral("Conteúdo %1 é inválido para o campo x [Rótulo].\r\nDica: use 01")
                                         .arg(QString::fromUtf8(c.text));
            if (v == XsdVariant::CTe) {
                try { f->ValidarConteudo(); ADD_FAILURE() << "no exception"; }
                catch (const EfdDataSetException &e) { EXPECT_EQ(e.message(), expected); }
            } else {
                try { f->ValidarConteudo(); ADD_FAILURE() << "no exception"; }
                catch (const EfdMDFeDataSetException &e) { EXPECT_EQ(e.message(), expected); }
            }
        }
    }
}

TEST_F(XsdTest, AllowedValuesListOnePerLineKeepingEmptyPieces)
{
    auto ds = plainDataSet(XsdVariant::CTe);
    XsdField *f = ds->findXsdField(QStringLiteral("x"));
    f->AdicionarValoresPermitidos(QStringLiteral("a,,b"));
    f->AdicionarValoresPermitidos(QStringLiteral("c,"));
    EXPECT_EQ(f->ValoresPermitidos(), QStringLiteral("a\n\nb\nc"));
}

TEST_F(XsdTest, XPathTextJoinsWithoutQuotes)
{
    XsdField f(nullptr, QStringLiteral("x"), XsdField::Kind::String, 10);
    f.XPath() << QStringLiteral("a/b") << QStringLiteral("c d");
    EXPECT_EQ(f.XPathText(), QStringLiteral("a/b,c d"));
}

TEST_F(XsdTest, HandlesCountOnAndNeverRestartOnEmpty)
{
    for (XsdVariant v : {XsdVariant::CTe, XsdVariant::MDFe}) {
        auto ds = plainDataSet(v);
        ds->finish();
        QList<int> handles;
        for (int i = 0; i < 3; ++i) {
            ds->append();
            handles << ds->fieldByName(ds->handleFieldName())->asInteger();
            ds->post();
        }
        ds->emptyDataSet();
        ds->append();
        handles << ds->fieldByName(ds->handleFieldName())->asInteger();
        ds->post();
        EXPECT_EQ(handles, (QList<int>{1, 2, 3, 4}));
        EXPECT_EQ(ds->LastHandle(), 4);
    }
}

TEST_F(XsdTest, DetailInsertIntoEmptyMasterMakesMasterRecordOneAndCarriesItsHandle)
{
    auto master = plainDataSet(XsdVariant::MDFe, QStringLiteral("m"));
    auto detail = std::make_unique<XsdClientDataSet>(XsdVariant::MDFe);
    detail->setObjectName(QStringLiteral("d"));
    detail->addXsdField(QStringLiteral("XSDDS_ID"), XsdField::Kind::Handle)->LinkedDataSet = detail.get();
    detail->addXsdField(QStringLiteral("XSDDS_ID_m"), XsdField::Kind::Handle)->LinkedDataSet = master.get();
    detail->linkToMaster(master.get());
    detail->finish();
    master->finish();
    ASSERT_EQ(master->recordCount(), 0);
    detail->append();
    detail->post();
    EXPECT_EQ(master->recordCount(), 1);
    EXPECT_EQ(master->fieldByName(QStringLiteral("XSDDS_ID"))->asInteger(), 1);
    EXPECT_EQ(detail->fieldByName(QStringLiteral("XSDDS_ID_m"))->asInteger(), 1);
    EXPECT_EQ(detail->fieldByName(QStringLiteral("XSDDS_ID"))->asInteger(), 1);
    // A second master record shows none of the first one's details.
    master->append();
    master->post();
    EXPECT_EQ(detail->recordCount(), 0);
    master->first();
    EXPECT_EQ(detail->recordCount(), 1);
}

TEST_F(XsdTest, HandlerForGivesOneHandlerPerDataSet)
{
    auto a = plainDataSet(XsdVariant::CTe, QStringLiteral("ide"));
    auto b = plainDataSet(XsdVariant::CTe, QStringLiteral("Ide"));
    XsdClientDataSetHandlerList list;
    XsdClientDataSetHandler *h = list.HandlerFor(a.get());
    EXPECT_EQ(list.HandlerFor(a.get()), h);
    EXPECT_EQ(h->Name, QStringLiteral("hndlide"));
    EXPECT_NE(list.HandlerFor(b.get()), h);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindHandler(QStringLiteral("HNDLIDE")), nullptr);
}

TEST_F(XsdTest, HandlerFieldByNameWantsATextField)
{
    auto ds = plainDataSet(XsdVariant::CTe);
    ds->finish();
    XsdClientDataSetHandler h(ds.get());
    EXPECT_EQ(h.FieldByName(QStringLiteral("X"))->fieldName(), QStringLiteral("x"));
    EXPECT_THROW(h.FieldByName(QStringLiteral("HANDLE")), std::bad_cast);
    EXPECT_THROW(h.FieldByName(QStringLiteral("nada")), cv::data::DataSetError);
}

TEST_F(XsdTest, FieldByXPathAndIndexOfValue)
{
    auto ds = plainDataSet(XsdVariant::MDFe);
    ds->findXsdField(QStringLiteral("x"))->XPath() << QStringLiteral("a/B") << QStringLiteral("a/c");
    EXPECT_EQ(FieldByXPath(ds.get(), QStringLiteral("A/c")), ds->findXsdField(QStringLiteral("x")));
    EXPECT_EQ(FieldByXPath(ds.get(), QStringLiteral("a/d")), nullptr);

    const QStringList list = {QStringLiteral("semSeparador"), QStringLiteral("a=Um"), QStringLiteral("b=x=y"),
                              QStringLiteral("c=um")};
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("um")), 1);
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("um"), Qt::CaseSensitive), 3);
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("x=y")), 2);
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("semSeparador")), -1);
}

// --- mapping file ----------------------------------------------------------------------------

TEST_F(XsdTest, MappingFileNamesByExactSectionAndValue)
{
    const QString ini = write(QStringLiteral("map.ini"),
                              "[enviMDFe]\ncUF_B02=enviMDFe/MDFe/infMDFe/ide/cUF\nOutro=X\n[dois]\nz=w\n");
    XsdMappingFile map(XsdVariant::MDFe);
    map.LoadFromFile(ini);
    EXPECT_FALSE(map.IsEmpty());
    EXPECT_EQ(map.NameOf(QStringLiteral("enviMDFe"), QStringLiteral("enviMDFe/MDFe/infMDFe/ide/cUF")), QStringLiteral("cUF_B02"));
    EXPECT_EQ(map.NameOf(QStringLiteral("ENVIMDFE"), QStringLiteral("enviMDFe/MDFe/infMDFe/ide/cUF")), QString());
    EXPECT_EQ(map.NameOf(QStringLiteral("enviMDFe"), QStringLiteral("x")), QString());
    QStringList values;
    map.SectionValues(QStringLiteral("enviMDFe"), values);
    EXPECT_EQ(values, (QStringList{QStringLiteral("cUF_B02=enviMDFe/MDFe/infMDFe/ide/cUF"), QStringLiteral("Outro=X")}));
    ASSERT_EQ(map.entries().size(), 3);
    EXPECT_EQ(map.entries()[2].Section, QStringLiteral("dois"));
}

TEST_F(XsdTest, MappingFileCutsTextsToTheVariantsSizes)
{
    const QByteArray longName(120, 'n');
    const QString ini = write(QStringLiteral("long.ini"), "[s]\n" + longName + "=v\n");
    XsdMappingFile cte(XsdVariant::CTe), mdfe(XsdVariant::MDFe);
    cte.LoadFromFile(ini);
    mdfe.LoadFromFile(ini);
    EXPECT_EQ(cte.NameOf(QStringLiteral("s"), QStringLiteral("v")).size(), 50);
    EXPECT_EQ(mdfe.NameOf(QStringLiteral("s"), QStringLiteral("v")).size(), 120);
}

TEST_F(XsdTest, MissingMappingFileGivesAnEmptyTable)
{
    XsdMappingFile map(XsdVariant::CTe);
    EXPECT_NO_THROW(map.LoadFromFile(QDir(m_files.path()).filePath(QStringLiteral("nao-existe.ini"))));
    EXPECT_TRUE(map.IsEmpty());
}

TEST_F(XsdTest, BareMappingNameIsLookedForInTheSchemaFolder)
{
    QFile f(QDir(cv::os::installSubFolder(QStringLiteral("Schemas"))).filePath(QStringLiteral("m.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[a]\nn=v\n");
    f.close();
    XsdMappingFile map(XsdVariant::MDFe);
    map.LoadFromFile(QStringLiteral("m.ini"));
    EXPECT_EQ(map.NameOf(QStringLiteral("a"), QStringLiteral("v")), QStringLiteral("n"));
}

// --- namespaces ------------------------------------------------------------------------------

TEST_F(XsdTest, NamespaceTableStartsWithTheTargetNamespaceWhenNoDefaultIsDeclared)
{
    XsdSchema s(XsdVariant::MDFe);
    s.Load(QStringLiteral("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:t=\"urn:t\" "
                          "targetNamespace=\"urn:t\"/>"));
    ASSERT_EQ(s.namespaces().size(), 3);
    EXPECT_EQ(s.namespaces()[0].NsPrefix, QStringLiteral("xmlns"));
    EXPECT_EQ(s.namespaces()[0].Namespace, QStringLiteral("urn:t"));
    EXPECT_EQ(s.namespaces()[1].NsPrefix, QStringLiteral("xmlns:xs"));
    EXPECT_EQ(s.NamespaceOfPrefix(QString()), QStringLiteral("urn:t"));
    EXPECT_EQ(s.NamespaceOfPrefix(QStringLiteral("t")), QStringLiteral("urn:t"));
    EXPECT_EQ(s.PrefixOfNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema")), QStringLiteral("xmlns:xs"));
    EXPECT_EQ(s.TargetNamespace(), QStringLiteral("urn:t"));
    EXPECT_TRUE(s.ElementFormUnqualified());
    try { s.NamespaceOfPrefix(QStringLiteral("q")); ADD_FAILURE(); }
    catch (const EfdXSDMDFeException &e) { EXPECT_EQ(e.message(), QStringLiteral("Não foi encontrado namespace com o prefixo \"q\"")); }
    try { s.PrefixOfNamespace(QStringLiteral("urn:x")); ADD_FAILURE(); }
    catch (const EfdXSDException &e) { EXPECT_EQ(e.message(), QStringLiteral("Não foi encontrado prefixo para o namespace \"urn:x\"")); }
}

TEST_F(XsdTest, DeclaredDefaultNamespaceAndQualifiedForm)
{
    XsdSchema s(XsdVariant::CTe);
    s.Load(QStringLiteral("<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns=\"urn:d\" "
                          "targetNamespace=\"urn:d\" elementFormDefault=\"qualified\"/>"));
    ASSERT_EQ(s.namespaces().size(), 2);
    EXPECT_EQ(s.namespaces()[0].NsPrefix, QStringLiteral("xmlns:xsd"));
    EXPECT_EQ(s.PrefixOfNamespace(QStringLiteral("urn:d")), QStringLiteral("xmlns"));
    EXPECT_FALSE(s.ElementFormUnqualified());
}

TEST_F(XsdTest, ResolveExistingFile)
{
    const QString path = write(QStringLiteral("a.xsd"), "<a/>");
    QString resolved = QStringLiteral("antes");
    XsdSchemaList::ResolveExistingFile(QString(), resolved);
    EXPECT_EQ(resolved, QStringLiteral("antes"));
    XsdSchemaList::ResolveExistingFile(path, resolved);
    EXPECT_EQ(resolved, path);
    EXPECT_THROW(XsdSchemaList::ResolveExistingFile(path + QStringLiteral(".nada"), resolved), EfdXSDFileNotFound);
}

}  // namespace
