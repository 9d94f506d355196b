/*
 * Builds small schemas, mapping files and datasets in a temporary folder and checks how an XML
 * schema becomes a tree of linked client datasets. The early tests take the parts one at a time:
 * fields, handles, master links, mapping table, namespace table. The walk tests then set a schema
 * file and options on a component, run BuildFromSchema and compare dataset names, field names and
 * paths in order. Many of them contrast the CTe and MDFe variants, which differ in default names,
 * exception classes and the moment a fault is reported. The last test builds from the published
 * schemas and compares the result with names read straight from the files.
 */
#include "fiscaldocs/cte_mdfe/XsdDataSets.h"

#include "platform/os/InstallFolder.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv::fiscal;

namespace {

class XsdTest : public ::testing::Test
{
protected:
    // Returns the full path of the file. The text reaches the disk when f is destroyed at the
    // return, which closes it, so a caller can load the path at once. A second call with the same
    // name replaces the content, and tests that write main.xsd twice rely on that. EXPECT is used
    // because ASSERT cannot be used in a function that returns a value.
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
        // The extra bytes land among the attributes of the root element, so they carry settings
        // such as elementFormDefault, while body goes between the tags. Bodies can refer to their
        // own types as t:Name, because t is bound to the same namespace as targetNamespace.
        return write(name, "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                           "xmlns:t=\"urn:t\" targetNamespace=\"urn:t\" " + extra + ">" + body + "</xs:schema>");
    }
    cv::test::TemporaryHome m_home;
    // The folder and its files are removed when the fixture goes, so paths from write() hold for
    // one test.
    QTemporaryDir m_files;
};

// The dataset comes back before finish(), so that a test can still add fields, allowed values or a
// master link. Callers that append records call finish() first.
std::unique_ptr<XsdClientDataSet> plainDataSet(XsdVariant v, const QString &name = QStringLiteral("ds"))
{
    auto ds = std::make_unique<XsdClientDataSet>(v);
    ds->setObjectName(name);
    // A handle field that links to its own dataset is that dataset's own key; one that links to
    // another dataset holds the master's handle. The raw pointer stays good when the unique_ptr is
    // moved out, since the object itself does not move.
    ds->addXsdField(ds->handleFieldName(), XsdField::Kind::Handle)->LinkedDataSet = ds.get();
    ds->addXsdField(QStringLiteral("x"), XsdField::Kind::String, 10);
    return ds;
}

// Names come in field order, and tests compare the whole list, so a field too many, a missing one
// or a changed order fails as well as a wrong name.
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
    // An empty text passes even where the list has no empty piece, as with "01,02,03". An empty
    // piece inside a list, as in "a,,b", does not open it to other values: "c" is still refused.
    struct Case { const char *allowed; const char *text; bool ok; };
    const Case cases[] = {
        {"01,02,03", "02", true}, {"01,02,03", "", true}, {"01,02,03", "04", false},
        {"A,b", "a", true}, {"A,b", "B", true}, {"", "anything", true}, {"a,,b", "c", false},
    };
    for (XsdVariant v : {XsdVariant::CTe, XsdVariant::MDFe}) {
        for (const Case &c : cases) {
            // A new dataset for each case, because AdicionarValoresPermitidos adds to what is
            // there and values from the case before would still be accepted.
            auto ds = plainDataSet(v);
            XsdField *f = ds->findXsdField(QStringLiteral("x"));
            f->DisplayLabel = QStringLiteral("Rótulo");
            f->Dica = QStringLiteral("use 01");
            if (*c.allowed)   // no call at all: no allowed values
                f->AdicionarValoresPermitidos(QString::fromUtf8(c.allowed));
            // The platform field behind f is used after this point: finish() comes first, then a
            // record is opened, then the text is set and checked.
            ds->finish();
            ds->append();
            f->field()->setAsString(QString::fromUtf8(c.text));
            SCOPED_TRACE(std::string(c.allowed) + " / " + c.text);
            if (c.ok) {
                EXPECT_NO_THROW(f->ValidarConteudo());
                continue;
            }
            // With the text "04" the message begins "Conteúdo 04 é inválido para o campo x
            // [Rótulo]." and the hint follows on a second line after a CR LF pair. It therefore
            // needs the field name, DisplayLabel and Dica together.
            const QString expected = QStringLiteral("Conteúdo %1 é inválido para o campo x [Rótulo].\r\nDica: use 01")
                                         .arg(QString::fromUtf8(c.text));
            // Each variant reports through its own exception class, so the two catches are kept
            // apart. An exception of another type passes the catch and fails the test.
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
    // The two calls add up. "a,,b" gives three lines with a blank one in the middle, and "c," adds
    // just c, since the comma at its end leaves no further line in the text.
    f->AdicionarValoresPermitidos(QStringLiteral("a,,b"));
    f->AdicionarValoresPermitidos(QStringLiteral("c,"));
    EXPECT_EQ(f->ValoresPermitidos(), QStringLiteral("a\n\nb\nc"));
}

TEST_F(XsdTest, XPathTextJoinsWithoutQuotes)
{
    // No dataset is needed here, so the owner is null. The space in "c d" is the point of the
    // case: the piece must come out bare, joined by a comma.
    XsdField f(nullptr, QStringLiteral("x"), XsdField::Kind::String, 10);
    f.XPath() << QStringLiteral("a/b") << QStringLiteral("c d");
    EXPECT_EQ(f.XPathText(), QStringLiteral("a/b,c d"));
}

TEST_F(XsdTest, HandlesCountOnAndNeverRestartOnEmpty)
{
    for (XsdVariant v : {XsdVariant::CTe, XsdVariant::MDFe}) {
        auto ds = plainDataSet(v);
        ds->finish();
        // Three records take handles 1, 2 and 3. After emptyDataSet() the next record takes 4, so
        // a handle that was given out once does not come back for a different record.
        QList<int> handles;
        for (int i = 0; i < 3; ++i) {
            ds->append();
            // The handle is read between append() and post(), which shows that it is set as soon
            // as the record is opened. The field's name depends on the variant, hence
            // handleFieldName().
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
    // Two handle fields in the detail: XSDDS_ID is its own key and XSDDS_ID_m holds the key of the
    // master record it belongs to. Both are added, and the link to the master made, before either
    // dataset is finished.
    detail->addXsdField(QStringLiteral("XSDDS_ID"), XsdField::Kind::Handle)->LinkedDataSet = detail.get();
    detail->addXsdField(QStringLiteral("XSDDS_ID_m"), XsdField::Kind::Handle)->LinkedDataSet = master.get();
    detail->linkToMaster(master.get());
    detail->finish();
    master->finish();
    ASSERT_EQ(master->recordCount(), 0);
    // The master has no record yet, so appending to the detail first creates one there. That
    // record takes handle 1, which is then carried into XSDDS_ID_m; without it the detail would
    // have no parent to point to.
    detail->append();
    detail->post();
    EXPECT_EQ(master->recordCount(), 1);
    EXPECT_EQ(master->fieldByName(QStringLiteral("XSDDS_ID"))->asInteger(), 1);
    EXPECT_EQ(detail->fieldByName(QStringLiteral("XSDDS_ID_m"))->asInteger(), 1);
    EXPECT_EQ(detail->fieldByName(QStringLiteral("XSDDS_ID"))->asInteger(), 1);
    // A second master record shows none of the first one's details.
    master->append();
    master->post();
    // The detail shows the rows of the current master record. The new master record is now current
    // and the one detail row carries handle 1, so none is visible.
    EXPECT_EQ(detail->recordCount(), 0);
    // Going back to the first master record brings the row back, which proves it was hidden and
    // not deleted.
    master->first();
    EXPECT_EQ(detail->recordCount(), 1);
}

TEST_F(XsdTest, HandlerForGivesOneHandlerPerDataSet)
{
    // The names differ in case alone. A lookup that ignored case would give both datasets the same
    // handler.
    auto a = plainDataSet(XsdVariant::CTe, QStringLiteral("ide"));
    auto b = plainDataSet(XsdVariant::CTe, QStringLiteral("Ide"));
    XsdClientDataSetHandlerList list;
    XsdClientDataSetHandler *h = list.HandlerFor(a.get());
    EXPECT_EQ(list.HandlerFor(a.get()), h);
    // The handler's name is "hndl" followed by the dataset's object name. FindHandler compares it
    // exactly, so "HNDLIDE" finds nothing although "hndlide" is in the list.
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
    // Names are matched without regard to case, so "X" finds x. The two failures differ: HANDLE
    // exists but is not a text field and ends in std::bad_cast, while an unknown name is a
    // DataSetError.
    EXPECT_EQ(h.FieldByName(QStringLiteral("X"))->fieldName(), QStringLiteral("x"));
    EXPECT_THROW(h.FieldByName(QStringLiteral("HANDLE")), std::bad_cast);
    EXPECT_THROW(h.FieldByName(QStringLiteral("nada")), cv::data::DataSetError);
}

TEST_F(XsdTest, FieldByXPathAndIndexOfValue)
{
    auto ds = plainDataSet(XsdVariant::MDFe);
    // A field can hold several paths and is found by each of them, here by the second, again
    // without regard to case.
    ds->findXsdField(QStringLiteral("x"))->XPath() << QStringLiteral("a/B") << QStringLiteral("a/c");
    EXPECT_EQ(FieldByXPath(ds.get(), QStringLiteral("A/c")), ds->findXsdField(QStringLiteral("x")));
    EXPECT_EQ(FieldByXPath(ds.get(), QStringLiteral("a/d")), nullptr);

    // The value is what follows the first equals sign, so "b=x=y" has the value "x=y". An entry
    // without a sign has no value and cannot be found, not even by its whole text. Ignoring case,
    // "um" first meets "a=Um" at 1; with case it is "c=um" at 3.
    const QStringList list = {QStringLiteral("semSeparador"), QStringLiteral("a=Um"), QStringLiteral("b=x=y"),
                              QStringLiteral("c=um")};
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("um")), 1);
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("um"), Qt::CaseSensitive), 3);
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("x=y")), 2);
    EXPECT_EQ(IndexOfValue(list, QStringLiteral("semSeparador")), -1);
}

TEST_F(XsdTest, FieldKindForEachPlatformType)
{
    using cv::data::FieldType;
    using K = XsdField::Kind;
    // Several platform types fall together: Float, Currency and Decimal become Currency, and the
    // three date and time types become DateTime. LargeInt goes to Other and not to Integer, which
    // is easy to miss when a type is added.
    const std::pair<FieldType, K> cases[] = {
        {FieldType::String, K::String}, {FieldType::Memo, K::String}, {FieldType::FixedChar, K::String},
        {FieldType::Integer, K::Integer}, {FieldType::Float, K::Currency}, {FieldType::Currency, K::Currency},
        {FieldType::Decimal, K::Currency}, {FieldType::Date, K::DateTime}, {FieldType::Time, K::DateTime},
        {FieldType::DateTime, K::DateTime}, {FieldType::Boolean, K::Other}, {FieldType::LargeInt, K::Other},
    };
    for (const auto &[type, kind] : cases)
        EXPECT_EQ(xsdFieldKindFor(type), kind) << int(type);
}

// --- mapping file ----------------------------------------------------------------------------

TEST_F(XsdTest, MappingFileNamesByExactSectionAndValue)
{
    // The text mixes what the reader must cope with: an entry ahead of the first section, a
    // comment line, both kinds of line end and a blank line. The loose entry and the comment are
    // dropped, which leaves three entries in file order: cUF_B02, Outro and z.
    const QString ini = write(QStringLiteral("map.ini"),
                              "solta=fora\n[enviMDFe]\n; comentario=nao\ncUF_B02=enviMDFe/MDFe/infMDFe/ide/cUF\r\nOutro=X\n\n[dois]\nz=w\n");
    XsdMappingFile map(XsdVariant::MDFe);
    map.LoadFromFile(ini);
    EXPECT_FALSE(map.IsEmpty());
    // The lookup runs from value to name: the path is the key and the field name is the answer.
    // Section and path must both match, the section with its case, and a miss gives an empty
    // string instead of an error.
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
    // Both variants read the same file. The name of 120 characters is cut to 50 for CTe and kept
    // whole for MDFe, while the lookup by value works for both.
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
    // A mapping file that does not exist is no error: the load returns quietly and the table stays
    // empty.
    EXPECT_NO_THROW(map.LoadFromFile(QDir(m_files.path()).filePath(QStringLiteral("nao-existe.ini"))));
    EXPECT_TRUE(map.IsEmpty());
}

TEST_F(XsdTest, BareMappingNameIsLookedForInTheSchemaFolder)
{
    // The file goes into the Schemas folder of the installation, not into m_files, because the
    // name is later given without any folder.
    QFile f(QDir(cv::os::installSubFolder(QStringLiteral("Schemas"))).filePath(QStringLiteral("m.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[a]\nn=v\n");
    // f lives until the end of the test, so it must be closed here; otherwise the text could still
    // sit in its buffer when the mapping file is loaded.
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
    // The schema declares two prefixes and no default, so a default entry for the target namespace
    // is put in front and makes three. That is why a name without a prefix resolves to urn:t.
    ASSERT_EQ(s.namespaces().size(), 3);
    EXPECT_EQ(s.namespaces()[0].NsPrefix, QStringLiteral("xmlns"));
    EXPECT_EQ(s.namespaces()[0].Namespace, QStringLiteral("urn:t"));
    EXPECT_EQ(s.namespaces()[1].NsPrefix, QStringLiteral("xmlns:xs"));
    EXPECT_EQ(s.NamespaceOfPrefix(QString()), QStringLiteral("urn:t"));
    EXPECT_EQ(s.NamespaceOfPrefix(QStringLiteral("t")), QStringLiteral("urn:t"));
    // The two lookups do not mirror each other: NamespaceOfPrefix takes the bare prefix, such as
    // "t", while PrefixOfNamespace returns the whole attribute name, "xmlns:xs".
    EXPECT_EQ(s.PrefixOfNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema")), QStringLiteral("xmlns:xs"));
    EXPECT_EQ(s.TargetNamespace(), QStringLiteral("urn:t"));
    // Without elementFormDefault the form is unqualified, which is the default of XML Schema
    // itself.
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
    // The default namespace is declared here, so nothing is added: two entries in the order in
    // which they are written.
    ASSERT_EQ(s.namespaces().size(), 2);
    EXPECT_EQ(s.namespaces()[0].NsPrefix, QStringLiteral("xmlns:xsd"));
    EXPECT_EQ(s.PrefixOfNamespace(QStringLiteral("urn:d")), QStringLiteral("xmlns"));
    EXPECT_FALSE(s.ElementFormUnqualified());
}

TEST_F(XsdTest, ResolveExistingFile)
{
    const QString path = write(QStringLiteral("a.xsd"), "<a/>");
    QString resolved = QStringLiteral("antes");
    // An empty name leaves the result as it was, so a caller keeps the path it had. An existing
    // file is written to the result, and a missing one throws.
    XsdSchemaList::ResolveExistingFile(QString(), resolved);
    EXPECT_EQ(resolved, QStringLiteral("antes"));
    XsdSchemaList::ResolveExistingFile(path, resolved);
    EXPECT_EQ(resolved, path);
    EXPECT_THROW(XsdSchemaList::ResolveExistingFile(path + QStringLiteral(".nada"), resolved), EfdXSDFileNotFound);
}

// --- the walk --------------------------------------------------------------------------------

class XsdWalkTest : public XsdTest
{
protected:
    // File and StartNode are set before BuildFromSchema, which reads them. An exception from the
    // build passes through to the test, and the caller owns the component that comes back.
    std::unique_ptr<XsdCustomDataset> build(XsdVariant v, const QByteArray &body, const QString &element = QStringLiteral("r"),
                                            const QString &startNode = {})
    {
        // Both arms are turned into a pointer to the base class first, since the conditional
        // operator needs one common type.
        auto e = v == XsdVariant::CTe ? std::unique_ptr<XsdCustomDataset>(new TfdCTeCustomXsdDataset)
                                      : std::unique_ptr<XsdCustomDataset>(new TfdMDFeCustomXsdDataset);
        e->SetXsdFile(schema(QStringLiteral("main.xsd"), body));
        e->StartNode = startNode;
        e->BuildFromSchema(element);
        return e;
    }
};

TEST_F(XsdWalkTest, OnlyRepeatingElementsGetDataSets)
{
    struct Case { const char *maxOccurs; bool ownDataSet; };
    // "abc" is not a number and counts as not repeating, like "1". From "2" on, the element gets a
    // dataset of its own.
    for (const Case c : {Case{"1", false}, Case{"abc", false}, Case{"2", true}, Case{"unbounded", true}}) {
        SCOPED_TRACE(c.maxOccurs);
        auto e = build(XsdVariant::MDFe,
                       "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
                       "<xs:element name=\"a\" maxOccurs=\"" + QByteArray(c.maxOccurs) + "\"><xs:complexType><xs:sequence>"
                       "<xs:element name=\"v\" type=\"xs:string\"/></xs:sequence></xs:complexType></xs:element>"
                       "</xs:sequence></xs:complexType></xs:element>");
        ASSERT_TRUE(e->Generated());
        XsdClientDataSet *root = e->RootDataSet();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->objectName(), QStringLiteral("r"));
        // The root dataset has an empty XPath although the paths of its fields begin with r/. A
        // lookup with an empty path therefore finds the root.
        EXPECT_TRUE(root->XPath.isEmpty());
        if (!c.ownDataSet) {
            EXPECT_EQ(dataSetNames(*e), QStringList{QStringLiteral("r")});
            // An element that does not repeat is folded into its parent's dataset: v becomes a
            // field of r, and the full path r/a/v still tells where it came from.
            EXPECT_EQ(fieldNames(root), (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("v")}));
            EXPECT_EQ(FieldByXPath(root, QStringLiteral("r/a/v"))->name(), QStringLiteral("v"));
            continue;
        }
        EXPECT_EQ(dataSetNames(*e), (QStringList{QStringLiteral("r"), QStringLiteral("a")}));
        XsdClientDataSet *a = e->DataSetByXPath(QStringLiteral("R/A"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->MasterName, QStringLiteral("r"));
        EXPECT_EQ(a->masterSource(), root);
        // The order is fixed: own handle, master's handle, then the values. The master's handle
        // carries the path of the detail, r/a, not the path of the master.
        EXPECT_EQ(fieldNames(a), (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("XSDDS_ID_r"), QStringLiteral("v")}));
        EXPECT_EQ(a->findXsdField(QStringLiteral("XSDDS_ID_r"))->XPathText(), QStringLiteral("r/a"));
        // The root keeps a link field in the place where the element stands, named after it and
        // with the same path as the detail dataset.
        EXPECT_EQ(fieldNames(root), (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("a")}));
        const XsdField *link = root->findXsdField(QStringLiteral("a"));
        EXPECT_EQ(link->kind(), XsdField::Kind::Link);
        EXPECT_EQ(link->XsdType, QStringLiteral("FieldLink"));
        EXPECT_EQ(link->XPathText(), QStringLiteral("r/a"));
        EXPECT_TRUE(root->active() && a->active());
        // The detail hangs off the root by its handle.
        a->append();
        a->findXsdField(QStringLiteral("v"))->field()->setAsString(QStringLiteral("x"));
        a->post();
        EXPECT_EQ(root->recordCount(), 1);
        EXPECT_EQ(a->fieldByName(QStringLiteral("XSDDS_ID_r"))->asInteger(), 1);
    }
}

TEST_F(XsdWalkTest, NothingAboveTheStartElementOrAfterItsEnd)
{
    // The start element s sits inside a repeating element and has neighbours before and after it.
    // None of pre, post, after or rep may leave a field or a dataset, and rep must not become the
    // master of s.
    auto e = build(XsdVariant::MDFe,
                   "<xs:element name=\"top\"><xs:complexType><xs:sequence>"
                   "<xs:element name=\"rep\" maxOccurs=\"unbounded\"><xs:complexType><xs:sequence>"
                   "<xs:element name=\"pre\" type=\"xs:string\"/>"
                   "<xs:element name=\"s\"><xs:complexType><xs:sequence><xs:element name=\"v\" type=\"xs:string\"/>"
                   "</xs:sequence><xs:attribute name=\"Id\" type=\"xs:ID\"/></xs:complexType></xs:element>"
                   "<xs:element name=\"post\" type=\"xs:string\"/>"
                   "</xs:sequence></xs:complexType></xs:element>"
                   "<xs:element name=\"after\" type=\"xs:string\"/>"
                   "</xs:sequence></xs:complexType></xs:element>",
                   QStringLiteral("top"), QStringLiteral("s"));
    EXPECT_EQ(dataSetNames(*e), QStringList{QStringLiteral("s")});
    // What lies above the start element is kept here and not in the field paths, which begin anew
    // at s. The full path of v is thus top/rep followed by s/v.
    EXPECT_EQ(e->RootParentXPath(), QStringLiteral("top/rep"));
    const XsdClientDataSet *s = e->RootDataSet();
    EXPECT_EQ(fieldNames(s), (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("v"), QStringLiteral("Id")}));
    EXPECT_EQ(s->findXsdField(QStringLiteral("v"))->XPathText(), QStringLiteral("s/v"));
    // Attributes become fields like elements do, and the @ in the last step of the path tells them
    // apart.
    EXPECT_EQ(s->findXsdField(QStringLiteral("Id"))->XPathText(), QStringLiteral("s/@Id"));
    EXPECT_EQ(s->findXsdField(QStringLiteral("Id"))->XsdType, QStringLiteral("xs:ID"));
    EXPECT_TRUE(e->Finished());
}

TEST_F(XsdWalkTest, SameNameSiblingsAndTheDefaultNamesOfEachVariant)
{
    const QByteArray body = "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
                            "<xs:element name=\"x\" type=\"xs:string\"/><xs:element name=\"x\" type=\"xs:string\"/>"
                            "<xs:element name=\"x\" type=\"xs:string\"/></xs:sequence></xs:complexType></xs:element>";
    auto mdfe = build(XsdVariant::MDFe, body);
    // MDFe takes the element's name and adds a number when it is already in use, so three elements
    // named x give x, x1 and x2.
    EXPECT_EQ(fieldNames(mdfe->RootDataSet()),
              (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("x"), QStringLiteral("x1"), QStringLiteral("x2")}));
    auto cte = build(XsdVariant::CTe, body);
    // CTe numbers its fields by position and counts the handle as the first, so the first element
    // is Campo2. The element's name is then found in the display label.
    EXPECT_EQ(fieldNames(cte->RootDataSet()),
              (QStringList{QStringLiteral("HANDLE"), QStringLiteral("Campo2"), QStringLiteral("Campo3"), QStringLiteral("Campo4")}));
    EXPECT_EQ(cte->RootDataSet()->findXsdField(QStringLiteral("Campo3"))->field()->displayLabel(), QStringLiteral("x"));
    EXPECT_TRUE(cte->RootDataSet()->findXsdField(QStringLiteral("Campo3"))->XsdType.isEmpty());
}

TEST_F(XsdWalkTest, SimpleTypesUnionListAndFieldLength)
{
    // Four ways to a length: a limit that fits a string field, one of 2000 that turns the field
    // into a memo, a type derived from T60 without a limit of its own, and a union. The list
    // element l gives no field at all.
    const QByteArray body =
        "<xs:simpleType name=\"T60\"><xs:restriction base=\"xs:string\"><xs:maxLength value=\"60\"/></xs:restriction></xs:simpleType>"
        "<xs:simpleType name=\"T2000\"><xs:restriction base=\"xs:string\"><xs:maxLength value=\"2000\"/></xs:restriction></xs:simpleType>"
        "<xs:simpleType name=\"TDer\"><xs:restriction base=\"t:T60\"/></xs:simpleType>"
        "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
        "<xs:element name=\"a\" type=\"t:T60\"/><xs:element name=\"b\" type=\"t:T2000\"/><xs:element name=\"d\" type=\"t:TDer\"/>"
        "<xs:element name=\"u\"><xs:simpleType><xs:union memberTypes=\"xs:int xs:date\"/></xs:simpleType></xs:element>"
        "<xs:element name=\"l\"><xs:simpleType><xs:list itemType=\"xs:int\"/></xs:simpleType></xs:element>"
        "</xs:sequence></xs:complexType></xs:element>";
    auto e = std::make_unique<TfdMDFeCustomXsdDataset>();
    e->SetXsdFile(schema(QStringLiteral("main.xsd"), body));
    // Set before the build because field sizes are decided during the walk; this is why the test
    // does not use build().
    e->UseFieldLength = true;
    e->BuildFromSchema(QStringLiteral("r"));
    const XsdClientDataSet *r = e->RootDataSet();
    EXPECT_EQ(fieldNames(r), (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("d"), QStringLiteral("u")}));
    EXPECT_EQ(r->findXsdField(QStringLiteral("a"))->field()->size(), 60);
    // The element is declared as t:T60, but XsdType names the built-in type that the chain of
    // restrictions ends in.
    EXPECT_EQ(r->findXsdField(QStringLiteral("a"))->XsdType, QStringLiteral("xs:string"));
    EXPECT_EQ(r->findXsdField(QStringLiteral("b"))->kind(), XsdField::Kind::Memo);
    EXPECT_EQ(r->findXsdField(QStringLiteral("d"))->field()->size(), 60);
    // A union has no single length or base type, so it becomes a string of 255 characters with the
    // type "string", without a prefix.
    EXPECT_EQ(r->findXsdField(QStringLiteral("u"))->field()->size(), 255);
    EXPECT_EQ(r->findXsdField(QStringLiteral("u"))->XsdType, QStringLiteral("string"));
    EXPECT_EQ(r->findXsdField(QStringLiteral("a"))->field()->displayWidth(), 20);

    // Without the switch every value field is 255 characters.
    e->UseFieldLength = false;
    // A second build on the same component replaces the datasets of the first, so the checks below
    // ask RootDataSet() again and do not go through r.
    e->BuildFromSchema(QStringLiteral("r"));
    EXPECT_EQ(e->RootDataSet()->findXsdField(QStringLiteral("b"))->kind(), XsdField::Kind::String);
    EXPECT_EQ(e->RootDataSet()->findXsdField(QStringLiteral("a"))->field()->size(), 255);
}

TEST_F(XsdWalkTest, ChoiceSimpleContentAndIgnoredXPaths)
{
    const QByteArray body =
        "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
        "<xs:choice><xs:element name=\"CNPJ\" type=\"xs:string\"/><xs:element name=\"CPF\" type=\"xs:string\"/></xs:choice>"
        "<xs:element name=\"sc\"><xs:complexType><xs:simpleContent><xs:extension base=\"xs:string\">"
        "<xs:attribute name=\"unit\" type=\"xs:string\"/></xs:extension></xs:simpleContent></xs:complexType></xs:element>"
        "<xs:element name=\"infAdic\" minOccurs=\"0\"><xs:complexType><xs:sequence>"
        "<xs:element name=\"obs\" type=\"xs:string\" maxOccurs=\"5\"/></xs:sequence></xs:complexType></xs:element>"
        "</xs:sequence></xs:complexType></xs:element>";
    auto e = std::make_unique<TfdMDFeCustomXsdDataset>();
    e->SetXsdFile(schema(QStringLiteral("main.xsd"), body));
    e->BuildFromSchema(QStringLiteral("r"));
    // Both branches of the choice become fields, since a record may hold either. Neither sc, which
    // has simple content, nor its attribute gives a field. infAdic does not repeat, so the link to
    // obs sits in the root.
    EXPECT_EQ(fieldNames(e->RootDataSet()),
              (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("obs")}));
    EXPECT_EQ(dataSetNames(*e), (QStringList{QStringLiteral("r"), QStringLiteral("obs")}));

    // An ignored path takes everything below it out as well, here the link field and the obs
    // dataset. It is compared without regard to case.
    e->IgnoredXPaths = QStringList{QStringLiteral("R/INFADIC")};
    e->BuildFromSchema(QStringLiteral("r"));
    EXPECT_EQ(fieldNames(e->RootDataSet()),
              (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("CNPJ"), QStringLiteral("CPF")}));
    EXPECT_EQ(dataSetNames(*e), QStringList{QStringLiteral("r")});
    // The list belongs to the caller: a rebuild clears the generated datasets but leaves this as
    // it was set.
    EXPECT_EQ(e->IgnoredXPaths, QStringList{QStringLiteral("R/INFADIC")});
}

TEST_F(XsdWalkTest, IncludesAreLoadedOnceAndOnlyFromThePackage)
{
    // The foreign schema must really exist, so that it is left out for its place outside the
    // package folder and not for being missing.
    QTemporaryDir outside;
    QFile foreign(QDir(outside.path()).filePath(QStringLiteral("fora.xsd")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"urn:t\"/>");
    foreign.close();
    // This file includes main.xsd back, which makes a circle; a loader that did not remember its
    // files would go round in it.
    schema(QStringLiteral("tipos.xsd"), "<xs:include schemaLocation=\"main.xsd\"/>"
                                        "<xs:simpleType name=\"T\"><xs:restriction base=\"xs:string\"/></xs:simpleType>");
    // The includes cover the file itself, the same file twice, one that is missing and one outside
    // the folder. Two schemas remain, and the missing include does not stop the build.
    const QString main = schema(QStringLiteral("main.xsd"),
                                "<xs:include schemaLocation=\"main.xsd\"/><xs:include schemaLocation=\"tipos.xsd\"/>"
                                "<xs:include schemaLocation=\"tipos.xsd\"/><xs:include schemaLocation=\"falta.xsd\"/>"
                                "<xs:include schemaLocation=\"" + QFile::encodeName(QDir(m_files.path()).relativeFilePath(foreign.fileName())) + "\"/>"
                                "<xs:element name=\"r\"><xs:complexType><xs:sequence><xs:element name=\"a\" type=\"t:T\"/>"
                                "</xs:sequence></xs:complexType></xs:element>");
    TfdMDFeCustomXsdDataset e;
    e.SetXsdFile(main);
    e.BuildFromSchema(QStringLiteral("r"));
    ASSERT_EQ(e.XmlSchemas().Count(), 2);
    EXPECT_EQ(e.XmlSchemas().Items(0)->FileName, QStringLiteral("main.xsd"));
    EXPECT_EQ(e.XmlSchemas().Items(1)->FileName, QStringLiteral("tipos.xsd"));
    // The type T is declared in tipos.xsd, so resolving it proves that the included file took part
    // in the build and was not just listed.
    EXPECT_EQ(e.RootDataSet()->findXsdField(QStringLiteral("a"))->XsdType, QStringLiteral("xs:string"));
}

TEST_F(XsdWalkTest, FailingBuildsLeaveTheComponentCleared)
{
    const QByteArray good = "<xs:element name=\"r\"><xs:complexType><xs:sequence><xs:element name=\"a\" type=\"xs:string\"/>"
                            "</xs:sequence></xs:complexType></xs:element>";
    const QByteArray badRef = "<xs:element name=\"r\"><xs:complexType><xs:sequence><xs:element name=\"a\" type=\"t:Nada\"/>"
                              "</xs:sequence></xs:complexType></xs:element>";
    struct Case { QByteArray body; QString element; QString start; QString message; };
    const Case cases[] = {
        {badRef, QStringLiteral("r"), {}, QStringLiteral("Referência \"t:Nada\" não encontrada")},
        {good, QStringLiteral("x"), {}, QStringLiteral("Nome do elemento \"x\" não encontrado no Schema XML")},
        {good, QStringLiteral("r"), QStringLiteral("zz"), QStringLiteral("Nó de início \"zz\" não encontrado no Schema XML")},
        {"<xs:element name=\"r\"><xs:complexType><xs:sequence><xs:element name=\"a\" type=\"q:T\"/>"
         "</xs:sequence></xs:complexType></xs:element>", QStringLiteral("r"), {}, QStringLiteral("Referência \"q:T\" não encontrada")},
    };
    for (XsdVariant v : {XsdVariant::CTe, XsdVariant::MDFe}) {
        for (const Case &c : cases) {
            auto e = v == XsdVariant::CTe ? std::unique_ptr<XsdCustomDataset>(new TfdCTeCustomXsdDataset)
                                          : std::unique_ptr<XsdCustomDataset>(new TfdMDFeCustomXsdDataset);
            // A good build comes first so that the failing one has datasets and schemas to clear;
            // on a new component the checks at the end would pass without any clearing.
            e->SetXsdFile(schema(QStringLiteral("ok.xsd"), good));
            e->BuildFromSchema(QStringLiteral("r"));
            ASSERT_TRUE(e->Generated());
            e->SetXsdFile(schema(QStringLiteral("bad.xsd"), c.body));
            e->StartNode = c.start;
            SCOPED_TRACE(c.message.toStdString());
            try {
                e->BuildFromSchema(c.element);
                ADD_FAILURE() << "built";
            } catch (const EfdXSDException &ex) {
                // For an unknown prefix CTe fails while it looks up the namespace, and MDFe
                // reports the whole reference as not found. The other messages are the same for
                // both.
                if (v == XsdVariant::CTe && c.message.startsWith(QStringLiteral("Referência \"q")))
                    EXPECT_EQ(ex.message(), QStringLiteral("Não foi encontrado namespace com o prefixo \"q\""));
                else
                    EXPECT_EQ(ex.message(), c.message);
            }
            EXPECT_FALSE(e->Generated());
            EXPECT_EQ(e->DataSets().Count(), 0);
            EXPECT_EQ(e->RootDataSet(), nullptr);
            EXPECT_EQ(e->XmlSchemas().Count(), 0);
        }
    }
    TfdMDFeCustomXsdDataset empty;
    try { empty.BuildFromSchema(QStringLiteral("r")); ADD_FAILURE(); }
    catch (const EfdXSDMDFeException &ex) { EXPECT_EQ(ex.message(), QStringLiteral("Arquivo XSD não configurado.")); }
    TfdCTeCustomXsdDataset cte;
    // CTe looks for the file as soon as it is set, while MDFe accepts the path and fails when the
    // build starts.
    EXPECT_THROW(cte.SetXsdFile(QDir(m_files.path()).filePath(QStringLiteral("nada.xsd"))), EfdXSDFileNotFound);
    TfdMDFeCustomXsdDataset mdfe;
    EXPECT_NO_THROW(mdfe.SetXsdFile(QDir(m_files.path()).filePath(QStringLiteral("nada.xsd"))));
    EXPECT_THROW(mdfe.BuildFromSchema(QStringLiteral("r")), EfdXSDFileNotFound);
}

TEST_F(XsdWalkTest, MappedNamesReplaceTheDefaultNames)
{
    const QByteArray body = "<xs:element name=\"top\"><xs:complexType><xs:sequence>"
                            "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
                            "<xs:element name=\"cUF\" type=\"xs:string\"/><xs:element name=\"cMun\" type=\"xs:string\"/>"
                            "<xs:element name=\"x\" type=\"xs:string\"/>"
                            "</xs:sequence></xs:complexType></xs:element></xs:sequence></xs:complexType></xs:element>";
    // The two sections are named after the element given to the build, top, and after the start
    // element, r. MDFe takes its names from the first and CTe from the second. A value is either
    // the full path from the top, or the path from the start element with a slash in front.
    const QString ini = write(QStringLiteral("map.ini"),
                              "[top]\ncUF_B02=top/r/cUF\nmun_B03=/r/cMun\n[r]\nCTeUF=top/r/cUF\n");
    TfdMDFeCustomXsdDataset mdfe;
    mdfe.SetXsdFile(schema(QStringLiteral("main.xsd"), body));
    mdfe.SetMappingFileName(ini);
    mdfe.StartNode = QStringLiteral("r");
    mdfe.BuildFromSchema(QStringLiteral("top"));
    EXPECT_EQ(fieldNames(mdfe.RootDataSet()),
              (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("cUF_B02"), QStringLiteral("mun_B03"), QStringLiteral("x")}));
    // Mapping changes the name alone; the path still starts at the start element.
    EXPECT_EQ(mdfe.RootDataSet()->findXsdField(QStringLiteral("cUF_B02"))->XPathText(), QStringLiteral("r/cUF"));

    TfdCTeCustomXsdDataset cte;
    cte.SetXsdFile(schema(QStringLiteral("main.xsd"), body));
    cte.SetMappingFileName(ini);
    cte.StartNode = QStringLiteral("r");
    cte.BuildFromSchema(QStringLiteral("top"));
    // Fields without a mapping keep the default name for their position, so cMun is Campo3
    // although the field before it has a mapped name.
    EXPECT_EQ(fieldNames(cte.RootDataSet()),
              (QStringList{QStringLiteral("HANDLE"), QStringLiteral("CTeUF"), QStringLiteral("Campo3"), QStringLiteral("Campo4")}));
}

TEST_F(XsdWalkTest, TypesThatHoldEachOtherMakeAnAssociativeDataSet)
{
    // TA holds many b of type TB, and TB holds many a of type TA: a many-to-many relation. A walk
    // that simply followed the types would go from TA to TB and back without end.
    const QByteArray body =
        "<xs:complexType name=\"TA\"><xs:sequence><xs:element name=\"nome\" type=\"xs:string\"/>"
        "<xs:element name=\"b\" type=\"TB\" maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType>"
        "<xs:complexType name=\"TB\"><xs:sequence><xs:element name=\"cod\" type=\"xs:string\"/>"
        "<xs:element name=\"a\" type=\"TA\" maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType>"
        "<xs:element name=\"r\"><xs:complexType><xs:sequence>"
        "<xs:element name=\"a\" type=\"TA\" maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType></xs:element>";
    auto mdfe = build(XsdVariant::MDFe, body);
    EXPECT_EQ(dataSetNames(*mdfe), (QStringList{QStringLiteral("r"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a_b")}));
    XsdClientDataSet *a = mdfe->DataSetByName(QStringLiteral("a"));
    XsdClientDataSet *b = mdfe->DataSetByName(QStringLiteral("b"));
    XsdClientDataSet *ab = mdfe->DataSetByName(QStringLiteral("a_b"));
    EXPECT_EQ(a->masterSource(), mdfe->RootDataSet());
    // The bidirectional dataset hangs from no master and has no master handle.
    EXPECT_EQ(b->masterSource(), nullptr);
    // Since b hangs from no master, there is no XSDDS_ID_a here. Its rows are tied to those of a
    // through the records of a_b.
    EXPECT_EQ(fieldNames(b), (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("cod"), QStringLiteral("a")}));
    EXPECT_TRUE(b->findXsdField(QStringLiteral("a"))->Bidirecional);
    EXPECT_TRUE(a->findXsdField(QStringLiteral("b"))->Bidirecional);
    EXPECT_EQ(a->AssociationName, QStringLiteral("a_b"));
    EXPECT_EQ(b->AssociationName, QStringLiteral("a_b"));
    EXPECT_TRUE(ab->Associativo);
    EXPECT_EQ(ab->TypeName, QStringLiteral("TA_TB"));
    EXPECT_EQ(ab->MasterName, QStringLiteral("a"));
    EXPECT_EQ(ab->masterSource(), a);
    // Each record of the associative dataset is one pair: its own handle, then the handle of a and
    // that of b. It is a detail of a, so it follows the current record there.
    EXPECT_EQ(fieldNames(ab), (QStringList{QStringLiteral("XSDDS_ID"), QStringLiteral("XSDDS_ID_a"), QStringLiteral("XSDDS_ID_b")}));
    EXPECT_TRUE(ab->active());

    // Without associations the same schema would be walked for ever.
    try {
        build(XsdVariant::CTe, body);
        ADD_FAILURE() << "built";
    } catch (const EfdXSDException &e) {
        // The CTe walk stops with an error when it meets TA again inside TB, and names the type
        // that closes the circle.
        EXPECT_EQ(e.message(), QStringLiteral("Referência \"TA\" recursiva no Schema XML"));
    }
}

TEST_F(XsdWalkTest, NamespacesOfQualifiedElements)
{
    const QByteArray body = "<xs:element name=\"r\"><xs:complexType><xs:sequence><xs:element name=\"a\" type=\"xs:string\"/>"
                            "</xs:sequence></xs:complexType></xs:element>";
    TfdMDFeCustomXsdDataset unq;
    unq.SetXsdFile(schema(QStringLiteral("u.xsd"), body));
    unq.BuildFromSchema(QStringLiteral("r"));
    // In the unqualified form the global element r is in the target namespace, while the local
    // element a is in none and so gets an empty prefix below.
    EXPECT_EQ(unq.NamespaceOf(QStringLiteral("r")), QStringLiteral("urn:t"));
    EXPECT_EQ(unq.NamespaceOf(QStringLiteral("r/a")), QString());
    EXPECT_EQ(unq.UsedNamespaces, QStringList{QStringLiteral("xmlns=\"urn:t\"")});
    // For the default namespace the flag chooses between a bare colon and the word default before
    // it.
    EXPECT_EQ(unq.PrefixOf(QStringLiteral("r"), true), QStringLiteral(":"));
    EXPECT_EQ(unq.PrefixOf(QStringLiteral("r"), false), QStringLiteral("default:"));
    EXPECT_EQ(unq.PrefixOf(QStringLiteral("r/a"), false), QString());

    TfdMDFeCustomXsdDataset q;
    q.SetXsdFile(schema(QStringLiteral("q.xsd"), body, "elementFormDefault=\"qualified\""));
    q.BuildFromSchema(QStringLiteral("r"));
    EXPECT_EQ(q.NamespaceOf(QStringLiteral("r/a")), QStringLiteral("urn:t"));
}

// --- the published schemas ----------------------------------------------------------------------

QString schemasFolder() { return cv::test::schemasDir(); }

// Every element and attribute declared in the package, read straight from the files.
struct PackageNames
{
    QSet<QString> elements, attributes, repeating;
};

// Reads the package by plain XPath queries, without the classes under test, so that a fault in the
// walk cannot hide in the expected names. Just the files directly in the folder are read.
PackageNames readPackage(const QString &folder)
{
    PackageNames names;
    const cv::xml::Namespaces ns{{QStringLiteral("xs"), QStringLiteral("http://www.w3.org/2001/XMLSchema")}};
    for (const QString &file : QDir(folder).entryList({QStringLiteral("*.xsd")})) {
        const auto doc = cv::xml::Document::parseFile(QDir(folder).filePath(file));
        for (const auto &n : doc.select(QStringLiteral("//xs:element[@name]"), ns))
            names.elements.insert(n.attribute(QStringLiteral("name")));
        for (const auto &n : doc.select(QStringLiteral("//xs:attribute[@name]"), ns))
            names.attributes.insert(n.attribute(QStringLiteral("name")));
        // The two conditions are both needed: number('unbounded') is NaN, and a comparison with
        // NaN is false. An element without maxOccurs is left out for the same reason.
        for (const auto &n : doc.select(QStringLiteral("//xs:element[@maxOccurs='unbounded' or number(@maxOccurs) > 1]"), ns))
            names.repeating.insert(n.attribute(QStringLiteral("name")));
    }
    return names;
}

TEST_F(XsdTest, PublishedBatchSchemasBuildIntoDataSetsThatNameTheirNodes)
{
    struct Case { XsdVariant variant; const char *file; const char *element; const char *someDataSet; const char *someField;
                  const char *fieldDataSet; };
    // The last column says where the cUF field must be. In the CTe batch the document itself
    // repeats, so the field is in the dataset enviCTe/CTe. In the MDFe batch it is in the root,
    // which is found by the empty path.
    const Case cases[] = {
        {XsdVariant::CTe, "CTe_2.00/enviCTe_v2.00.xsd", "enviCTe", "enviCTe/CTe/infCte/infCTeNorm/infCarga/infQ",
         "enviCTe/CTe/infCte/ide/cUF", "enviCTe/CTe"},
        {XsdVariant::MDFe, "MDFe_1.00/enviMDFe_v1.00.xsd", "enviMDFe",
         "enviMDFe/MDFe/infMDFe/infDoc/infMunDescarga", "enviMDFe/MDFe/infMDFe/ide/cUF", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(schemasFolder()).filePath(QString::fromUtf8(c.file));
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        auto e = c.variant == XsdVariant::CTe ? std::unique_ptr<XsdCustomDataset>(new TfdCTeCustomXsdDataset)
                                              : std::unique_ptr<XsdCustomDataset>(new TfdMDFeCustomXsdDataset);
        e->SetXsdFile(path);
        e->BuildFromSchema(QString::fromUtf8(c.element));
        ASSERT_TRUE(e->Generated());
        EXPECT_GT(e->DataSets().Count(), 3);
        EXPECT_NE(e->DataSetByXPath(QString::fromUtf8(c.someDataSet)), nullptr);
        EXPECT_NE(FieldByXPath(e->DataSetByXPath(QString::fromUtf8(c.fieldDataSet)), QString::fromUtf8(c.someField)), nullptr);
        // An element that occurs once gets no dataset, so its fields have to be looked for further
        // up.
        EXPECT_EQ(e->DataSetByXPath(QStringLiteral("enviCTe/CTe/infCte/ide")), nullptr);
        const PackageNames names = readPackage(QFileInfo(path).path());
        int values = 0;
        for (int i = 0; i < e->DataSets().Count(); ++i) {
            const XsdClientDataSet *ds = e->DataSets().Items(i);
            EXPECT_TRUE(ds->active());
            if (ds != e->RootDataSet()) {
                // The comparison uses the last step of the path, such as infQ, because
                // declarations inside named types do not know the full path at which they are
                // used.
                const QString last = ds->XPath.section(QLatin1Char('/'), -1);
                EXPECT_TRUE(names.repeating.contains(last)) << ds->XPath.toStdString();
            }
            for (int f = 0; f < ds->xsdFieldCount(); ++f) {
                const XsdField *x = ds->xsdField(f);
                // Handles and links tie datasets together and hold no value from the document, so
                // they are neither checked nor counted.
                if (x->kind() == XsdField::Kind::Handle || x->kind() == XsdField::Kind::Link)
                    continue;
                ++values;
                // An ASSERT, because first() below must not be called on an empty list.
                ASSERT_EQ(x->XPath().size(), 1);
                const QString last = x->XPath().first().section(QLatin1Char('/'), -1);
                if (last.startsWith(QLatin1Char('@')))
                    EXPECT_TRUE(names.attributes.contains(last.mid(1))) << x->XPathText().toStdString();
                else
                    EXPECT_TRUE(names.elements.contains(last)) << x->XPathText().toStdString();
                EXPECT_TRUE(x->XPath().first().startsWith(QString::fromUtf8(c.element) + QLatin1Char('/')));
            }
        }
        // Guards the loops above, which would pass without checking anything if the build had
        // produced no value fields.
        EXPECT_GT(values, 100);
        // Nothing of the signature that follows the document.
        EXPECT_EQ(FieldByXPath(e->RootDataSet(), QStringLiteral("DigestValue")), nullptr);
    }
}

}  // namespace
