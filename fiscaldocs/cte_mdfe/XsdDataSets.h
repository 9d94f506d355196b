#pragma once
// Nested in-memory datasets whose shape comes from a published XSD: value fields that know
// the XPath of their node, datasets that number their records and link details to their
// master, the mapping file that names fields, the loaded schema with its namespace table,
// and the engine that walks a schema into datasets.
//
// One implementation serves the CT-e and the MDF-e documents; XsdVariant switches the few
// places where the two differ (handle names, default field names, constructs understood,
// associations, field sizes, file checks). The CT-e and MDF-e class names are thin types
// over it.
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "platform/data/ClientDataSet.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace cv::fiscal {

enum class XsdVariant { CTe, MDFe, NFe };

// --- exceptions: no log line ---------------------------------------------------------------
class EfdXSDException : public EfdException
{
public:
    using EfdException::EfdException;
};
class EfdXSDMDFeException : public EfdXSDException
{
public:
    using EfdXSDException::EfdXSDException;
};
class EfdXSDFileNotFound : public EfdXSDException
{
public:
    using EfdXSDException::EfdXSDException;
};
class EfdXSDStartNodeNotFound : public EfdXSDException
{
public:
    using EfdXSDException::EfdXSDException;
};
class EfdXSDEmptyParent : public EfdXSDException
{
public:
    using EfdXSDException::EfdXSDException;
};
class EfdXSDTx2EmptyParent : public EfdXSDEmptyParent
{
public:
    using EfdXSDEmptyParent::EfdXSDEmptyParent;
};
// Raised by the MDF-e validating field. The MDF-e family with its own log is not built yet,
// so this one writes no log line.
class EfdMDFeDataSetException : public EfdException
{
public:
    using EfdException::EfdException;
};

class XsdClientDataSet;

// What a dataset field knows beyond the platform field: its XML node(s) and how it is written.
class XsdField
{
public:
    enum class Kind { String, Memo, Integer, Currency, DateTime, Link, Handle, Other };

    XsdField(XsdClientDataSet *owner, const QString &name, Kind kind, int size);

    const QString &name() const { return m_name; }
    Kind kind() const { return m_kind; }
    int size() const { return m_size; }
    // Before the dataset is created (OnBeforeCreateNewDataSet): the size its field gets.
    void SetSize(int size) { m_size = size; }
    XsdClientDataSet *owner() const { return m_owner; }
    // The platform field once the dataset is created; null before.
    cv::data::Field *field() const;

    QStringList &XPath() { return m_xpath; }
    const QStringList &XPath() const { return m_xpath; }
    void SetXPath(const QStringList &list) { m_xpath = list; }
    QString XPathText() const;
    QString XsdType;
    bool GeraTagVazia = false;
    bool GenerateFieldInXML = true;
    bool Bidirecional = false;
    QString Dica;
    QString DisplayLabel;
    // NF-e dictionary fields: element or attribute, the dictionary's "rec", required and written.
    QString TipoNo, Rec;
    bool Requerido = false, Visivel = true;
    // The dataset whose handle a handle field copies into a new record.
    XsdClientDataSet *LinkedDataSet = nullptr;

    // Validating string field.
    void AdicionarValoresPermitidos(const QString &text);
    QString ValoresPermitidos() const { return m_allowed.join(QLatin1Char('\n')); }
    const QStringList &ListaDeValoresPermitidos() const { return m_allowed; }
    void ValidarConteudo() const;

private:
    friend class XsdClientDataSet;
    cv::data::Field *m_field = nullptr;
    XsdClientDataSet *m_owner;
    QString m_name;
    Kind m_kind;
    int m_size;
    QStringList m_xpath;
    QStringList m_allowed;
};

// The field kind a platform field type gets.
XsdField::Kind xsdFieldKindFor(cv::data::FieldType type);

class XsdClientDataSet : public cv::data::ClientDataSet
{
public:
    explicit XsdClientDataSet(XsdVariant variant, QObject *parent = nullptr);

    XsdVariant variant() const { return m_variant; }
    QString handleFieldName() const;   // "HANDLE" / "XSDDS_ID"
    QString handlePrefix() const { return handleFieldName() + QLatin1Char('_'); }

    QString XPath;
    QString TypeName, MasterName, AssociationName;
    bool Abstrato = false;
    bool Associativo = false;
    int LastHandle() const { return m_lastHandle; }

    // Declares a field before the dataset is created.
    XsdField *addXsdField(const QString &name, XsdField::Kind kind, int size = 0);
    int xsdFieldCount() const { return int(m_fields.size()); }
    XsdField *xsdField(int i) const { return m_fields[size_t(i)].get(); }
    XsdField *findXsdField(const QString &name) const;   // any case
    XsdField *xsdFieldOf(const cv::data::Field *f) const;
    // Creates the in-memory table from the declared fields (active, empty).
    void finish();

    // Detail of `master` by its handle.
    void linkToMaster(XsdClientDataSet *master);

private:
    void beforeInsertStep();
    void newRecordStep();

    XsdVariant m_variant;
    int m_lastHandle = 0;
    XsdClientDataSet *m_masterLink = nullptr;
    std::vector<std::unique_ptr<XsdField>> m_fields;
};

// The first field of `dataSet`, in field order, whose XPath list holds `xpath` (any case).
XsdField *FieldByXPath(const XsdClientDataSet *dataSet, const QString &xpath);

class XsdClientDataSetHandler
{
public:
    explicit XsdClientDataSetHandler(XsdClientDataSet *dataSet) : m_dataSet(dataSet) {}
    XsdClientDataSet *dataSet() const { return m_dataSet; }
    QString Name;
    // A text field of that name (any case); a missing field or one of another kind raises.
    cv::data::Field *FieldByName(const QString &name) const;
    int RecordCount() const { return m_dataSet->recordCount(); }
    void EditIfBrowsing();
    void AppendIfBrowsing();
    void PostIfEditing();
    bool Eof() const { return m_dataSet->eof(); }
    void First() { m_dataSet->first(); }
    void Last() { m_dataSet->last(); }
    void Next() { m_dataSet->next(); }
    void Prior() { m_dataSet->prior(); }

private:
    XsdClientDataSet *m_dataSet;
};

class XsdClientDataSetHandlerList
{
public:
    XsdClientDataSetHandler *FindHandler(const QString &name) const;
    XsdClientDataSetHandler *HandlerFor(XsdClientDataSet *dataSet);
    int Count() const { return int(m_items.size()); }

private:
    std::vector<std::unique_ptr<XsdClientDataSetHandler>> m_items;
};

// Owns its datasets, in the order they were added.
class XsdDataSetList
{
public:
    void Add(std::unique_ptr<XsdClientDataSet> dataSet);
    XsdClientDataSet *FindByName(const QString &name) const;
    XsdClientDataSet *Items(int i) const { return m_items[size_t(i)].get(); }
    int Count() const { return int(m_items.size()); }
    void EmptyAll();
    void CancelAll();
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<XsdClientDataSet>> m_items;
};

// Index of the first name=value entry whose value equals `value`; -1 when none.
int IndexOfValue(const QStringList &strings, const QString &value,
                 Qt::CaseSensitivity cs = Qt::CaseInsensitive, QChar separator = QLatin1Char('='));

// Resolves a configured file name: "\" as a separator, a bare name inside the installation's
// schema folder, a relative path under the installation folder.
QString ResolveXsdPath(const QString &path);

class XsdMappingFile
{
public:
    struct Entry
    {
        QString Section, Name, Value;
    };
    explicit XsdMappingFile(XsdVariant variant) : m_variant(variant) {}

    void LoadFromFile(const QString &fileName);
    QString NameOf(const QString &section, const QString &value) const;
    bool IsEmpty() const { return m_entries.isEmpty(); }
    void SectionValues(const QString &section, QStringList &strings) const;
    const QList<Entry> &entries() const { return m_entries; }

private:
    XsdVariant m_variant;
    QList<Entry> m_entries;
    QHash<QString, QString> m_byValue;   // section + '\n' + value -> first name
};

class XsdSchema : public TfdXPath
{
public:
    explicit XsdSchema(XsdVariant variant) : m_variant(variant) {}
    struct NamespaceRecord
    {
        QString NsPrefix, Namespace;
    };

    // Loads the schema text and rebuilds the namespace table; queries bind "xsd".
    void Load(const QString &text);
    QString FileName;     // the name part, as loaded
    QString FullPath;     // resolved path

    const QList<NamespaceRecord> &namespaces() const { return m_table; }
    QString NamespaceOfPrefix(const QString &prefix) const;
    QString PrefixOfNamespace(const QString &ns) const;
    bool ElementFormUnqualified() const;
    QString TargetNamespace() const;

    cv::xml::Node selectOne(const QString &xpath) const { return m_document.selectOne(xpath, m_namespaces); }
    QList<cv::xml::Node> select(const QString &xpath) const { return m_document.select(xpath, m_namespaces); }

private:
    [[noreturn]] void raise(const QString &message) const;
    XsdVariant m_variant;
    QList<NamespaceRecord> m_table;
    QString m_target;
    bool m_unqualified = true;
};

class XsdSchemaList
{
public:
    XsdSchema *Items(int i) const { return m_items[size_t(i)].get(); }
    int Count() const { return int(m_items.size()); }
    void Add(std::unique_ptr<XsdSchema> schema) { m_items.push_back(std::move(schema)); }
    void Clear() { m_items.clear(); }
    // Nothing for an empty path; otherwise the resolved path must be an existing file.
    static void ResolveExistingFile(const QString &path, QString &resolved);

private:
    std::vector<std::unique_ptr<XsdSchema>> m_items;
};

// The engine.
class XsdCustomDataset
{
public:
    using DataSetNotifyEvent = std::function<void(XsdClientDataSet *)>;
    using BeforeGenerateNode = std::function<void(cv::data::Field *, int &chosenPath)>;

    explicit XsdCustomDataset(XsdVariant variant);
    virtual ~XsdCustomDataset();
    XsdVariant variant() const { return m_variant; }

    QString XsdFile() const { return m_xsdFile; }
    void SetXsdFile(const QString &path);
    QString MappingFileName() const { return m_mappingFileName; }
    void SetMappingFileName(const QString &path);
    QStringList IgnoredXPaths;
    QString StartNode;
    QString XMLHeader;
    QStringList RootAttributes;
    QString RootAttributesText() const;
    bool UseNamespacePrefixes = false;
    bool IgnoreUnknownElements = false;
    bool UseFieldLength = false;          // MDF-e only
    QString FieldNamesSection;            // MDF-e only
    // Values that may carry the predefined entities (free text through RemoverAcentos) are
    // decoded once before they are written; off where every value is plain text.
    bool DecodeEntitiesOnce = true;
    DataSetNotifyEvent OnBeforeCreateNewDataSet;
    BeforeGenerateNode OnBeforeGenerateNode;
    DataSetNotifyEvent OnBeforeReadRecord;
    // Kept off: the walk's indented trace, for looking at a schema by hand.
    bool Debug = false;
    QStringList DebugTrace;

    QStringList UsedNamespaces;
    XsdSchemaList &XmlSchemas() { return m_schemas; }
    XsdDataSetList &DataSets() { return m_dataSets; }
    XsdMappingFile &MappingFile() { return m_mapping; }
    bool Generated() const { return m_generated; }
    QString ElementName() const { return m_elementName; }
    XsdClientDataSet *RootDataSet() const { return m_root; }
    XsdClientDataSet *MasterDataSet() const { return m_master; }
    XsdClientDataSet *CurrentDataSet() const { return m_current; }
    XsdSchema *CurrentSchema() const { return m_currentSchema; }
    QString RootParentXPath() const { return m_rootParentXPath; }
    bool Finished() const { return m_finished; }
    int Depth() const { return m_depth; }

    void BuildFromSchema(const QString &elementName);
    void Clear();
    XsdClientDataSet *DataSetByName(const QString &name) const { return m_dataSets.FindByName(name); }
    XsdClientDataSet *DataSetByXPath(const QString &xpath) const;
    QString NamespaceOf(const QString &xpath) const { return m_nodeNamespaces.value(xpath); }
    QString PrefixOf(const QString &xpath, bool forCreation) const;

    static QString LocalName(const QString &qualifiedName);
    static QString NamespacePrefix(const QString &qualifiedName);
    static bool IsBuiltInType(const QString &typeName);
    static QString JoinXPath(const QString &parent, const QString &name);
    static QString NameAttribute(const cv::xml::Node &node) { return node.attribute(QStringLiteral("name")); }
    bool IsSimpleContent(const cv::xml::Node &node) const;
    bool NeedsOwnDataSet(const cv::xml::Node &node, const QString &startNode) const;
    bool IsQualified(const QString &name) const;

protected:
    void AddSchemaFile(const QString &fileName);
    cv::xml::Node FindTypeReference(const QString &qualifiedName);
    void WalkNode(const cv::xml::Node &node, const QString &name, QString parentXPath);
    void CreateField(XsdClientDataSet *dataSet, const QString &name, int size, bool bidirecional,
                     const QString &xpath, const QString &fieldType);
    void CreateDataSet(const QString &name, const QString &xpath, bool bidirecional, const QString &typeName);
    void FinishDataSet(XsdClientDataSet *dataSet);

private:
    struct Saved;
    bool understood(const QString &localName) const;
    int fieldSize(const cv::xml::Node &node) const;
    bool enterElement(const cv::xml::Node &element, const QString &name, const QString &type, bool bidirecional,
                      QString &parentXPath, Saved &saved);
    void leaveElement(const Saved &saved);
    void walkElement(const cv::xml::Node &node, QString parentXPath);
    bool isBidirectional(const QString &type, const QString &name);
    void recordNamespace(const QString &xpath);
    QString fieldName(XsdClientDataSet *dataSet, const QString &name, const QString &xpath) const;
    [[noreturn]] void raise(const QString &message) const;
    void trace(const QString &line);

    XsdVariant m_variant;
    QString m_xsdFile, m_mappingFileName, m_packageFolder;
    XsdSchemaList m_schemas;
    XsdDataSetList m_dataSets;
    XsdMappingFile m_mapping;
    QHash<QString, QString> m_nodeNamespaces;
    // PrefixOf of each path (without, with forCreation): the writer asks it for every element of
    // every document. Forgotten whenever a namespace of a path or a schema is recorded.
    mutable QHash<QString, QString> m_prefixosPorCaminho[2];
    void esquecerPrefixos();
    QString m_elementName, m_rootParentXPath;
    int m_depth = 0;
    bool m_generated = false, m_finished = false;
    XsdClientDataSet *m_root = nullptr, *m_master = nullptr, *m_current = nullptr;
    XsdSchema *m_currentSchema = nullptr;
    QSet<QString> m_ignored;   // lower case
    QStringList m_typeStack;   // named types being walked, outermost first
};

// The two variants' public names.
class TfdCTeCustomXsdDataset : public XsdCustomDataset
{
public:
    TfdCTeCustomXsdDataset() : XsdCustomDataset(XsdVariant::CTe) {}
};
class TfdMDFeCustomXsdDataset : public XsdCustomDataset
{
public:
    TfdMDFeCustomXsdDataset() : XsdCustomDataset(XsdVariant::MDFe) {}
};
using TZazXSDClientDataSetCTe = XsdClientDataSet;
using TZazXSDMDFeClientDataSet = XsdClientDataSet;
using TfdCTeXsdClientDatasetHandler = XsdClientDataSetHandler;
using TZazXSDMDFeClientDataSetHandler = XsdClientDataSetHandler;
using TfdXsdClientDatasetHandlerList = XsdClientDataSetHandlerList;
using TZazXSDMDFeClientDataSetHandlerList = XsdClientDataSetHandlerList;
using TfdXsdDatasetList = XsdDataSetList;
using TfdXsdMDFeDatasetList = XsdDataSetList;
using TfdMappingFile = XsdMappingFile;
using TfdMDFeMappingFile = XsdMappingFile;
using TfdXmlSchema = XsdSchema;
using TfdMDFeXmlSchema = XsdSchema;
using TfdXmlSchemaList = XsdSchemaList;
using TfdMDFeXmlSchemaList = XsdSchemaList;

}  // namespace cv::fiscal
