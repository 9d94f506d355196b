/*
 * Turns an XML Schema into a set of linked in-memory datasets: the start element becomes the root
 * dataset, an element that may repeat becomes a detail dataset, and simple elements and attributes
 * become fields that remember their XPath. BuildFromSchema loads the main schema with its imports
 * and includes, then WalkNode and walkElement call each other down the tree. They share the
 * current dataset, the master and the current schema, so whatever a step replaces must be put back
 * before the next sibling is read. enterElement opens a dataset and leaveElement finishes it,
 * details before their master. File names and the mapping must be set before building, and a new
 * build destroys the earlier datasets.
 */
#include "fiscaldocs/cte_mdfe/XsdDataSets.h"

#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libxml/tree.h>

#include <typeinfo>

namespace cv::fiscal {

using cv::data::DataSetState;
using cv::data::FieldType;
using cv::xml::Node;

namespace {

// Load binds this URI to the prefix `xsd`, so the queries written with `xsd:` match whatever
// prefix the schema file itself uses.
const QString kXsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");

// A quote would end the literal of the query; such a name names no schema node anyway.
bool quotable(const QString &name) { return !name.contains(QLatin1Char('\'')) && !name.contains(QLatin1Char('"')); }

}  // namespace

// --- fields ----------------------------------------------------------------------------------

XsdField::XsdField(XsdClientDataSet *owner, const QString &name, Kind kind, int size)
    : m_owner(owner), m_name(name), m_kind(kind), m_size(size)
{
    // Link and handle fields tie datasets together and hold no content of the document, so they
    // are kept out of the generated XML.
    if (kind == Kind::Link || kind == Kind::Handle)
        GenerateFieldInXML = false;
}

// Null until the owner's finish() has created the dataset and bound the field.
cv::data::Field *XsdField::field() const { return m_field; }

// A field holding the paths `a/b` and `a/c` gives `a/b,a/c`.
QString XsdField::XPathText() const
{
    // The delimited form only adds quotes, and those are all removed again.
    QString text = m_xpath.join(QLatin1Char(',')).trimmed();
    text.remove(QLatin1Char('"'));
    return text;
}

// Values are added to those of earlier calls; the list is not replaced. Pieces are not trimmed, so
// a space after a comma becomes part of the value.
void XsdField::AdicionarValoresPermitidos(const QString &text)
{
    // For MDFe the split is plain, so `1,2,` adds a third, empty value.
    if (m_owner && m_owner->variant() == XsdVariant::MDFe) {
        m_allowed += text.split(QLatin1Char(','));
        return;
    }
    // Here the text is made to end in one comma and the empty piece after it is dropped, so `1,2`
    // and `1,2,` both add exactly `1` and `2`.
    QString t = text;
    if (!t.endsWith(QLatin1Char(',')))
        t += QLatin1Char(',');
    QStringList pieces = t.split(QLatin1Char(','));
    pieces.removeLast();
    m_allowed += pieces;
}

// Checks the current record's text against the permitted values and throws on a mismatch. An empty
// text passes, so a missing mandatory value is not noticed here.
void XsdField::ValidarConteudo() const
{
    // Before finish() there is no bound field; the text is then empty and the check passes.
    const QString text = m_field ? m_field->asString() : QString();
    if (m_allowed.isEmpty() || text.isEmpty())
        return;
    // Whole values are compared without regard to case: `s` is accepted where `S` is listed, but
    // `S ` is not.
    if (m_allowed.contains(text, Qt::CaseInsensitive))
        return;
    const QString label = m_field ? m_field->displayLabel() : m_name;
    // The four texts go in with a single arg() call, so a `%1` typed by the user inside the
    // content is not itself replaced.
    const QString message = QStringLiteral("Conteúdo %1 é inválido para o campo %2 [%3].\r\nDica: %4")
                                .arg(text, m_name, label, Dica);
    if (m_owner && m_owner->variant() == XsdVariant::MDFe)
        throw EfdMDFeDataSetException(message);
    throw EfdDataSetException(message);
}

// Several storage types fall into one kind: fixed text and memo count as String, and the three
// fractional number types count as Currency. Types not listed become Other, which finish() stores
// as text.
XsdField::Kind xsdFieldKindFor(FieldType type)
{
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::FixedChar:
        return XsdField::Kind::String;
    case FieldType::Integer:
        return XsdField::Kind::Integer;
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal:
        return XsdField::Kind::Currency;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return XsdField::Kind::DateTime;
    default:
        return XsdField::Kind::Other;
    }
}

// --- dataset ---------------------------------------------------------------------------------

XsdClientDataSet::XsdClientDataSet(XsdVariant variant, QObject *parent)
    : ClientDataSet(parent), m_variant(variant)
{
    // The two hooks work in this order: the first makes sure a master record exists, the second
    // numbers the new record and copies the master's handle into it.
    beforeInsert = [this](ClientDataSet &) { beforeInsertStep(); };
    onNewRecord = [this](ClientDataSet &) { newRecordStep(); };
}

// The key field's name depends on the variant, and finish() and newRecordStep() find the key by
// this name, so a dataset and its master must be of the same variant.
QString XsdClientDataSet::handleFieldName() const
{
    if (m_variant == XsdVariant::NFe)
        return QStringLiteral("handle");
    return m_variant == XsdVariant::CTe ? QStringLiteral("HANDLE") : QStringLiteral("XSDDS_ID");
}

// Each field lives in its own allocation, so the returned pointer stays valid while more fields
// are added. Fields must be added before finish(), which reads this list to define the columns.
XsdField *XsdClientDataSet::addXsdField(const QString &name, XsdField::Kind kind, int size)
{
    m_fields.push_back(std::make_unique<XsdField>(this, name, kind, size));
    return m_fields.back().get();
}

// Case is ignored, so fieldName() treats `cnpj` and `CNPJ` as the same name when it looks for a
// free one.
XsdField *XsdClientDataSet::findXsdField(const QString &name) const
{
    for (const auto &f : m_fields)
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

// Compares addresses, not names, so it gives a result just for fields bound by finish() of this
// same dataset.
XsdField *XsdClientDataSet::xsdFieldOf(const cv::data::Field *field) const
{
    for (const auto &f : m_fields)
        if (f->m_field == field)
            return f.get();
    return nullptr;
}

// The link is merely remembered; finish() applies it, so this must be called first.
void XsdClientDataSet::linkToMaster(XsdClientDataSet *master) { m_masterLink = master; }

// Builds the real columns from the collected fields, creates the dataset, then binds each XsdField
// to its column. The order matters: columns cannot be found before createDataSet(), and settings
// such as the label need the bound column.
void XsdClientDataSet::finish()
{
    fieldDefs().clear();
    for (const auto &f : m_fields) {
        cv::data::FieldDef def;
        def.name = f->name();
        def.required = f->Requerido;
        switch (f->kind()) {
        case XsdField::Kind::String:
        case XsdField::Kind::Link:
        case XsdField::Kind::Other:
            def.type = FieldType::String;
            // A size of zero or less means none was given, as with handle fields, and falls back
            // to 255 characters.
            def.size = f->size() > 0 ? f->size() : 255;
            break;
        case XsdField::Kind::Memo:
            def.type = FieldType::Memo;
            break;
        case XsdField::Kind::Integer:
        case XsdField::Kind::Handle:
            def.type = FieldType::Integer;
            break;
        case XsdField::Kind::Currency:
            def.type = FieldType::Currency;
            def.precision = 2;
            break;
        case XsdField::Kind::DateTime:
            def.type = FieldType::DateTime;
            break;
        }
        fieldDefs().append(def);
    }
    createDataSet();
    for (const auto &f : m_fields) {
        // Without a column of that name the field stays unbound, and field() returns null for it.
        f->m_field = findField(f->name());
        if (!f->m_field)
            continue;
        if (!f->DisplayLabel.isEmpty())
            f->m_field->setDisplayLabel(f->DisplayLabel);
        if (f->kind() != XsdField::Kind::Link && f->kind() != XsdField::Kind::Handle)
            f->m_field->setDisplayWidth(20);
    }
    // The detail's foreign handle, named from the prefix and the master's name, is matched with
    // the master's own handle. CreateDataSet adds that column under the same composed name, so
    // both places must change together.
    if (m_masterLink) {
        setIndexFieldNames(handlePrefix() + m_masterLink->objectName());
        setMasterSource(m_masterLink, m_masterLink->handleFieldName());
    }
}

void XsdClientDataSet::beforeInsertStep()
{
    // A detail record needs a master record to belong to.
    auto *m = masterSource();
    // A master that already has records, or is itself being inserted or edited, is left as it is.
    if (m && m->recordCount() == 0 && m->state() == DataSetState::Browse) {
        m->append();
        m->post();
    }
}

void XsdClientDataSet::newRecordStep()
{
    // The counter only moves forward here, so a cancelled insert leaves a gap and its number is
    // not handed out again.
    ++m_lastHandle;
    if (auto *own = findField(handleFieldName()))
        own->setValue(m_lastHandle);
    for (const auto &f : m_fields) {
        // The dataset's own handle also has the Handle kind, but it links to `this` and was filled
        // just above.
        if (f->kind() != XsdField::Kind::Handle || !f->LinkedDataSet || f->LinkedDataSet == this || !f->m_field)
            continue;
        // If the master stands on handle 3, the new detail gets 3. A master with no handle yet, or
        // one of zero, leaves the column unset.
        auto *linked = f->LinkedDataSet->findField(f->LinkedDataSet->handleFieldName());
        if (linked && !linked->isNull() && linked->asInteger() > 0)
            f->m_field->setValue(linked->asInteger());
    }
}

// A field may hold several paths; one of them must equal the given path as a whole, case aside.
// With several matching fields the first one added wins.
XsdField *FieldByXPath(const XsdClientDataSet *dataSet, const QString &xpath)
{
    if (!dataSet)
        return nullptr;
    for (int i = 0; i < dataSet->xsdFieldCount(); ++i)
        if (dataSet->xsdField(i)->XPath().contains(xpath, Qt::CaseInsensitive))
            return dataSet->xsdField(i);
    return nullptr;
}

// --- handlers and lists ----------------------------------------------------------------------

cv::data::Field *XsdClientDataSetHandler::FieldByName(const QString &name) const
{
    // Memo and handle columns are refused as well as those that are no XsdField, with
    // std::bad_cast: CreateField makes a Memo of a text of 256 characters or more, so such a field
    // cannot be reached this way.
    cv::data::Field *f = m_dataSet->fieldByName(name);
    const XsdField *x = m_dataSet->xsdFieldOf(f);
    if (!x || (x->kind() != XsdField::Kind::String && x->kind() != XsdField::Kind::Link))
        throw std::bad_cast();
    return f;
}

// A record already being inserted or edited is kept, so several assignments in a row can each call
// this without losing what was typed.
void XsdClientDataSetHandler::EditIfBrowsing()
{
    if (m_dataSet->state() == DataSetState::Browse)
        m_dataSet->edit();
}

// While a record is being inserted or edited no further one is started; PostIfEditing must come
// between two records.
void XsdClientDataSetHandler::AppendIfBrowsing()
{
    if (m_dataSet->state() == DataSetState::Browse)
        m_dataSet->append();
}

void XsdClientDataSetHandler::PostIfEditing()
{
    if (m_dataSet->isEditing())
        m_dataSet->post();
}

// Unlike dataset names, handler names are compared with case.
XsdClientDataSetHandler *XsdClientDataSetHandlerList::FindHandler(const QString &name) const
{
    for (const auto &h : m_items)
        if (h->Name == name)
            return h.get();
    return nullptr;
}

// Gives one handler for each dataset name: `det` is served by `hndldet`. The dataset must not be
// null and must already have its object name.
XsdClientDataSetHandler *XsdClientDataSetHandlerList::HandlerFor(XsdClientDataSet *dataSet)
{
    const QString name = QStringLiteral("hndl") + dataSet->objectName();
    if (auto *h = FindHandler(name)) {
        // The datasets built again: the same handler now serves the new dataset of that name,
        // not the one that went with the old build.
        if (h->dataSet() != dataSet) {
            *h = XsdClientDataSetHandler(dataSet);
            // The assignment above replaced the whole object, name included. Without this line the
            // next FindHandler would miss it and a second handler would be added.
            h->Name = name;
        }
        return h;
    }
    m_items.push_back(std::make_unique<XsdClientDataSetHandler>(dataSet));
    m_items.back()->Name = name;
    return m_items.back().get();
}

// The list takes ownership, so raw pointers to a dataset last no longer than its place in the
// list.
void XsdDataSetList::Add(std::unique_ptr<XsdClientDataSet> dataSet) { m_items.push_back(std::move(dataSet)); }

XsdClientDataSet *XsdDataSetList::FindByName(const QString &name) const
{
    for (const auto &d : m_items)
        if (d->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return d.get();
    return nullptr;
}

// Datasets not yet created by finish() are skipped.
void XsdDataSetList::EmptyAll()
{
    for (const auto &d : m_items)
        if (d->active())
            d->emptyDataSet();
}

void XsdDataSetList::CancelAll()
{
    for (const auto &d : m_items)
        if (d->isEditing())
            d->cancel();
}

// Searches lines of the form name, separator, value by their value. The first separator splits the
// line, so with `=` the line `a=b=c` has the value `b=c`. Lines without a separator are passed
// over, and -1 means no match.
int IndexOfValue(const QStringList &strings, const QString &value, Qt::CaseSensitivity cs, QChar separator)
{
    for (int i = 0; i < strings.size(); ++i) {
        const int at = strings[i].indexOf(separator);
        if (at >= 0 && strings[i].mid(at + 1).compare(value, cs) == 0)
            return i;
    }
    return -1;
}

// A bare name such as `x.xsd` is looked for in the Schemas folder, a relative path with a folder
// is taken from the installation folder, and an absolute path stays where it points. Whether the
// file exists is left to the callers.
QString ResolveXsdPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    QString p = path;
    // Backslashes are turned first, since the tests that follow look for `/`.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.contains(QLatin1Char('/')))
        return QDir(cv::os::installSubFolder(QStringLiteral("Schemas"))).filePath(p);
    if (QDir::isRelativePath(p))
        return QDir::cleanPath(QDir(cv::os::installFolder()).filePath(p));
    return QDir::cleanPath(p);
}

// --- mapping file ----------------------------------------------------------------------------

void XsdMappingFile::LoadFromFile(const QString &fileName)
{
    // The old entries go before anything can fail, so after an empty path, a missing file or an
    // error the mapping is empty and no names of the former file linger.
    m_entries.clear();
    m_byValue.clear();
    const QString path = ResolveXsdPath(fileName);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // Opened just to tell an unreadable file from one without entries; the content is read through
    // IniFile below.
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        const QString message = QStringLiteral("Erro ao carregar arquivo de Mapping.");
        if (m_variant == XsdVariant::MDFe)
            throw EfdXSDMDFeException(message);
        throw EfdXSDException(message);
    }
    probe.close();
    const bool cte = m_variant == XsdVariant::CTe;
    // Longer texts are cut at load time. CTe keeps 50 characters of section and name, the others
    // 150 and 500, and the value is limited to 512 for all.
    const int sectionSize = cte ? 50 : 150, nameSize = cte ? 50 : 500, valueSize = 512;
    const cv::os::IniFile ini(path);
    for (const QString &section : ini.sections())
        for (const auto &[name, value] : ini.entries(section)) {
            // In an entry the name is the dataset field and the value is the XPath it stands for,
            // which is why the lookup index runs from value to name.
            Entry e{section.left(sectionSize), name.left(nameSize), value.left(valueSize)};
            m_entries.append(e);
        }
    // Walked backwards so the first entry of a value is the one kept.
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        m_byValue.insert(it->Section + QLatin1Char('\n') + it->Value, it->Name);
}

QString XsdMappingFile::NameOf(const QString &section, const QString &value) const
{
    // The line feed keeps section and value apart, since an INI line cannot contain one: `ab` with
    // `c` and `a` with `bc` give different keys. Without a match the result is empty, which
    // fieldName() reads as not mapped.
    return m_byValue.value(section + QLatin1Char('\n') + value);
}

// Entries come back in file order as `name=value`, including repeated values of which NameOf knows
// just the first.
void XsdMappingFile::SectionValues(const QString &section, QStringList &strings) const
{
    strings.clear();
    for (const Entry &e : m_entries)
        if (e.Section == section)
            strings.append(e.Name + QLatin1Char('=') + e.Value);
}

// --- loaded schema ---------------------------------------------------------------------------

void XsdSchema::raise(const QString &message) const
{
    if (m_variant == XsdVariant::MDFe)
        throw EfdXSDMDFeException(message);
    throw EfdXSDException(message);
}

// Parses the text and reads from it what later lookups need: the target namespace, the element
// form and the table of prefixes. The prefix `xsd` has to be registered before the first query
// that uses it.
void XsdSchema::Load(const QString &text)
{
    m_table.clear();
    LoadXml(text);
    SelectionNamespaces(QStringLiteral("xmlns:xsd=\"%1\"").arg(kXsdNamespace));
    const Node target = m_document.selectOne(QStringLiteral("//@targetNamespace"), m_namespaces);
    m_target = target.isNull() ? QString() : target.text();
    const Node form = m_document.selectOne(QStringLiteral("//@elementFormDefault"), m_namespaces);
    // A schema that does not state elementFormDefault is unqualified, as the XML Schema standard
    // has it.
    m_unqualified = form.isNull() || form.text() != QLatin1String("qualified");

    const Node root = m_document.selectOne(QStringLiteral("/xsd:schema"), m_namespaces);
    // With another root element the table stays empty, so any later lookup of a prefix or
    // namespace raises.
    if (root.isNull())
        return;
    QList<NamespaceRecord> declared;
    bool hasDefault = false;
    // libxml2 keeps namespace declarations in this linked list and not among the attributes, so
    // they are read from the raw node. A null prefix marks the default namespace.
    for (xmlNs *ns = root.raw()->nsDef; ns; ns = ns->next) {
        const QString prefix = ns->prefix ? QString::fromUtf8(reinterpret_cast<const char *>(ns->prefix)) : QString();
        hasDefault = hasDefault || prefix.isEmpty();
        declared.append({(prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix).left(20),
                         QString::fromUtf8(reinterpret_cast<const char *>(ns->href)).left(255)});
    }
    // Without a default namespace, unprefixed type names are read as belonging to the target
    // namespace. The entry goes in before the declared ones, so PrefixOfNamespace finds `xmlns`
    // for the target namespace ahead of a prefix such as `xmlns:tns`.
    if (!hasDefault)
        m_table.append({QStringLiteral("xmlns"), root.attribute(QStringLiteral("targetNamespace")).left(255)});
    m_table += declared;
}

// An empty prefix asks for the default namespace: it is looked up as `xmlns`, while `ds` is looked
// up as `xmlns:ds`.
QString XsdSchema::NamespaceOfPrefix(const QString &prefix) const
{
    const QString key = prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix;
    for (const auto &r : m_table)
        if (r.NsPrefix == key)
            return r.Namespace;
    raise(QStringLiteral("Não foi encontrado namespace com o prefixo \"%1\"").arg(prefix));
}

// Returns the whole declaration name, `xmlns:ds` and not `ds`. recordNamespace writes it as it is;
// PrefixOf strips it.
QString XsdSchema::PrefixOfNamespace(const QString &ns) const
{
    for (const auto &r : m_table)
        if (r.Namespace == ns)
            return r.NsPrefix;
    raise(QStringLiteral("Não foi encontrado prefixo para o namespace \"%1\"").arg(ns));
}

bool XsdSchema::ElementFormUnqualified() const { return m_unqualified; }

QString XsdSchema::TargetNamespace() const { return m_target; }

// `resolved` changes only on success: an empty path returns quietly and a missing file throws,
// both leaving the caller's value alone.
void XsdSchemaList::ResolveExistingFile(const QString &path, QString &resolved)
{
    if (path.isEmpty())
        return;
    const QString r = ResolveXsdPath(path);
    if (!QFileInfo(r).isFile())
        throw EfdXSDFileNotFound(QStringLiteral("Arquivo não encontrado: \"%1\"").arg(r));
    resolved = r;
}

// --- engine ----------------------------------------------------------------------------------

struct XsdCustomDataset::Saved
{
    // Set when enterElement opened a dataset. While false, leaveElement does nothing, so callers
    // can pair the two calls without testing.
    bool entered = false;
    // True for a nested dataset, which raised the trace depth; the root does not raise it, so
    // leaveElement must not lower it.
    bool deeper = false;
    // Borrowed pointers to what was active before the element; the dataset list owns the objects.
    XsdClientDataSet *master = nullptr;
    XsdClientDataSet *current = nullptr;
};

XsdCustomDataset::XsdCustomDataset(XsdVariant variant) : m_variant(variant), m_mapping(variant) {}

XsdCustomDataset::~XsdCustomDataset() = default;

void XsdCustomDataset::raise(const QString &message) const
{
    if (m_variant == XsdVariant::MDFe)
        throw EfdXSDMDFeException(message);
    throw EfdXSDException(message);
}

void XsdCustomDataset::trace(const QString &line)
{
    // Two spaces for each nested dataset: at depth 2 the line starts with four.
    if (Debug)
        DebugTrace.append(QString(m_depth * 2, QLatin1Char(' ')) + line);
}

void XsdCustomDataset::SetXsdFile(const QString &path)
{
    const QString resolved = ResolveXsdPath(path);
    // CTe reports a missing file here, at the assignment. The other variants accept the path and
    // find out in BuildFromSchema. An empty path is accepted by all and clears the setting.
    if (m_variant == XsdVariant::CTe && !resolved.isEmpty() && !QFileInfo(resolved).isFile())
        throw EfdXSDFileNotFound(QStringLiteral("Arquivo não encontrado: \"%1\"").arg(resolved));
    if (resolved != m_xsdFile)
        m_xsdFile = resolved;
}

void XsdCustomDataset::SetMappingFileName(const QString &path)
{
    const QString resolved = ResolveXsdPath(path);
    if (m_variant == XsdVariant::CTe && !resolved.isEmpty() && !QFileInfo(resolved).isFile())
        throw EfdXSDFileNotFound(QStringLiteral("Arquivo não encontrado: \"%1\"").arg(resolved));
    // The same path is not read again, so a file edited on disk needs another path, or an empty
    // one in between, to be reloaded.
    if (resolved == m_mappingFileName)
        return;
    m_mappingFileName = resolved;
    m_mapping.LoadFromFile(resolved);
}

QString XsdCustomDataset::RootAttributesText() const
{
    QString text = RootAttributes.join(QLatin1Char(';')).trimmed();
    text.remove(QLatin1Char('"'));
    return text;
}

// Drops everything a build produced. The configured files, StartNode and the loaded mapping stay
// for the next build.
void XsdCustomDataset::Clear()
{
    m_dataSets.Clear();
    m_schemas.Clear();
    UsedNamespaces.clear();
    m_nodeNamespaces.clear();
    esquecerPrefixos();
    m_depth = 0;
    // These pointed into the lists just emptied and would dangle otherwise.
    m_master = m_current = m_root = nullptr;
    m_currentSchema = nullptr;
    m_typeStack.clear();
    m_generated = false;
}

// The root dataset is created with an empty path and is the first in the list, so an empty
// argument finds the root.
XsdClientDataSet *XsdCustomDataset::DataSetByXPath(const QString &xpath) const
{
    for (int i = 0; i < m_dataSets.Count(); ++i)
        if (m_dataSets.Items(i)->XPath.compare(xpath, Qt::CaseInsensitive) == 0)
            return m_dataSets.Items(i);
    return nullptr;
}

// Gives the prefix, colon included, for the node at a path: `xmlns:ds` becomes `ds:`. Results are
// kept per path, so whatever changes the schemas or the recorded namespaces must call
// esquecerPrefixos().
QString XsdCustomDataset::PrefixOf(const QString &xpath, bool forCreation) const
{
    QHash<QString, QString> &feitos = m_prefixosPorCaminho[forCreation ? 1 : 0];
    if (const auto it = feitos.constFind(xpath); it != feitos.constEnd())
        return *it;
    const QString uri = NamespaceOf(xpath);
    // A path without a recorded namespace belongs to an unqualified node, and its prefix is empty.
    if (uri.isEmpty() || m_schemas.Count() == 0)
        return *feitos.insert(xpath, QString());
    // The main schema's table decides, even for a node defined in an imported file. It raises when
    // the main schema does not declare that namespace.
    QString p = m_schemas.Items(0)->PrefixOfNamespace(uri);
    const int x = p.indexOf(QLatin1String("xmlns"));
    if (x >= 0)
        p.remove(x, 5);
    const int c = p.indexOf(QLatin1Char(':'));
    if (c >= 0)
        p.remove(c, 1);
    if (!p.isEmpty())
        return *feitos.insert(xpath, p + QLatin1Char(':'));
    // The default namespace has no prefix of its own: `xmlns` is stripped to nothing. Creating a
    // node then gets a bare `:`, while a query gets `default:`, since XPath 1.0 reads an
    // unprefixed name as having no namespace.
    return *feitos.insert(xpath, forCreation ? QStringLiteral(":") : QStringLiteral("default:"));
}

void XsdCustomDataset::esquecerPrefixos()
{
    m_prefixosPorCaminho[0].clear();
    m_prefixosPorCaminho[1].clear();
}

// `ds:SignatureType` gives `SignatureType`; a name without a colon comes back whole.
QString XsdCustomDataset::LocalName(const QString &q)
{
    const int c = q.indexOf(QLatin1Char(':'));
    return c < 0 ? q : q.mid(c + 1);
}

// Returns an empty text without a colon, which NamespaceOfPrefix takes as the default namespace.
QString XsdCustomDataset::NamespacePrefix(const QString &q)
{
    const int c = q.indexOf(QLatin1Char(':'));
    return c < 0 ? QString() : q.left(c);
}

// The prefix is ignored: `xs:string` and `string` both count, and so does a schema's own type that
// bears one of these names.
bool XsdCustomDataset::IsBuiltInType(const QString &typeName)
{
    static const QSet<QString> names = {
        QStringLiteral("string"), QStringLiteral("normalizedString"), QStringLiteral("token"),
        QStringLiteral("base64Binary"), QStringLiteral("hexBinary"), QStringLiteral("integer"),
        QStringLiteral("positiveInteger"), QStringLiteral("negativeInteger"), QStringLiteral("nonNegativeInteger"),
        QStringLiteral("nonPositiveInteger"), QStringLiteral("long"), QStringLiteral("unsignedLong"),
        QStringLiteral("int"), QStringLiteral("unsignedInt"), QStringLiteral("short"),
        QStringLiteral("unsignedShort"), QStringLiteral("byte"), QStringLiteral("unsignedByte"),
        QStringLiteral("decimal"), QStringLiteral("float"), QStringLiteral("double"), QStringLiteral("boolean"),
        QStringLiteral("duration"), QStringLiteral("dateTime"), QStringLiteral("date"), QStringLiteral("time"),
        QStringLiteral("gYear"), QStringLiteral("gYearMonth"), QStringLiteral("gMonth"), QStringLiteral("gMonthDay"),
        QStringLiteral("gDay"), QStringLiteral("Name"), QStringLiteral("QName"), QStringLiteral("NCName"),
        QStringLiteral("anyURI"), QStringLiteral("language"), QStringLiteral("ID"), QStringLiteral("IDREF"),
        QStringLiteral("IDREFS"), QStringLiteral("ENTITY"), QStringLiteral("ENTITIES"), QStringLiteral("NOTATION"),
        QStringLiteral("NMTOKEN"), QStringLiteral("NMTOKENS")};
    return names.contains(LocalName(typeName));
}

// The slash goes in only between two non-empty parts. Joining `a` with an empty name gives `a`,
// which walkElement relies on for references that carry no name.
QString XsdCustomDataset::JoinXPath(const QString &parent, const QString &name)
{
    if (!parent.isEmpty() && !name.isEmpty())
        return parent + QLatin1Char('/') + name;
    return parent.isEmpty() ? name : parent;
}

// Decides what the walk descends into; other nodes, such as annotation, are passed over with all
// they contain. Type extension is followed for MDFe alone.
bool XsdCustomDataset::understood(const QString &n) const
{
    static const QSet<QString> cte = {QStringLiteral("simpleType"), QStringLiteral("complexType"),
                                      QStringLiteral("sequence"), QStringLiteral("choice"), QStringLiteral("all"),
                                      QStringLiteral("element"), QStringLiteral("attribute")};
    if (cte.contains(n))
        return true;
    return m_variant == XsdVariant::MDFe
           && (n == QLatin1String("complexContent") || n == QLatin1String("extension"));
}

// True for an element with nothing to walk into, for example one holding just an annotation; it
// becomes a plain text field. An inline simpleType makes this false, and the walk of that type
// creates the field.
bool XsdCustomDataset::IsSimpleContent(const Node &node) const
{
    for (const Node &c : node.childElements())
        if (understood(c.localName()))
            return false;
    return true;
}

bool XsdCustomDataset::NeedsOwnDataSet(const Node &node, const QString &startNode) const
{
    // Until the start node is reached nothing else opens a dataset, not even a repeating element
    // above it. enterElement then clears StartNode, and maxOccurs decides from there on.
    if (!startNode.isEmpty())
        return NameAttribute(node) == startNode;
    if (!node.hasAttribute(QStringLiteral("maxOccurs")))
        return false;
    const QString max = node.attribute(QStringLiteral("maxOccurs"));
    if (max == QLatin1String("unbounded"))
        return true;
    bool ok = false;
    const int n = max.toInt(&ok);
    // `990` gives true, `1` gives false, and a text that is no number counts as 1.
    return (ok ? n : 1) > 1;
}

// Tells whether the element's name carries a namespace. The main schema answers for all: if it is
// qualified every element is, otherwise just its own top-level elements are.
bool XsdCustomDataset::IsQualified(const QString &name) const
{
    if (m_schemas.Count() == 0)
        return false;
    const XsdSchema *first = m_schemas.Items(0);
    if (!first->ElementFormUnqualified())
        return true;
    return quotable(name)
           && !first->selectOne(QStringLiteral("/xsd:schema/xsd:element[@name=\"%1\"]").arg(name)).isNull();
}

int XsdCustomDataset::fieldSize(const Node &node) const
{
    // Outside MDFe, or with the option off, text fields have a fixed 255 characters.
    if (m_variant != XsdVariant::MDFe || !UseFieldLength)
        return 255;
    // The first maxLength facet below the node, in document order.
    QList<Node> pending = node.childElements();
    while (!pending.isEmpty()) {
        const Node n = pending.takeFirst();
        if (n.localName() == QLatin1String("maxLength") && n.hasAttribute(QStringLiteral("value"))) {
            bool ok = false;
            const int v = n.attribute(QStringLiteral("value")).trimmed().toInt(&ok);
            return ok ? v : 255;
        }
        // Children go in front of the waiting nodes, so a branch is searched to its end before its
        // next sibling.
        pending = n.childElements() + pending;
    }
    return 255;
}

void XsdCustomDataset::AddSchemaFile(const QString &fileName)
{
    QString normal = fileName;
    normal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = QFileInfo(normal).fileName();
    // A file is known by its bare name. This ends the recursion when two schemas include each
    // other, which works because a schema is added to the list before its own includes are
    // followed.
    for (int i = 0; i < m_schemas.Count(); ++i)
        if (m_schemas.Items(i)->FileName == name)
            return;
    const QString resolved = ResolveXsdPath(fileName);
    const QFileInfo info(resolved);
    // A missing or unreadable include is skipped without error; it shows later as a reference that
    // cannot be found. For the main schema BuildFromSchema checks the list itself.
    if (!info.isFile())
        return;
    // Includes and imports come only from the package the main schema lives in.
    const QString folder = info.canonicalPath();
    // The first file loaded fixes the folder. Canonical paths resolve `..` and links before the
    // comparison, and the added slash keeps a neighbour apart: with `/s/v4`, the folder `/s/v4/x`
    // is accepted and `/s/v40` is not.
    if (m_packageFolder.isEmpty())
        m_packageFolder = folder;
    else if (folder != m_packageFolder && !folder.startsWith(m_packageFolder + QLatin1Char('/')))
        return;
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto schema = std::make_unique<XsdSchema>(m_variant);
    schema->Load(QString::fromUtf8(file.readAll()));
    schema->FileName = name;
    schema->FullPath = info.canonicalFilePath();
    // Taken before the move, which leaves `schema` empty.
    XsdSchema *s = schema.get();
    m_schemas.Add(std::move(schema));
    esquecerPrefixos();
    // Locations are relative to the file that names them, hence `folder` and not the installation
    // folder.
    for (const QString &query : {QStringLiteral("xsd:schema/xsd:import"), QStringLiteral("xsd:schema/xsd:include")})
        for (const Node &n : s->select(query))
            if (n.hasAttribute(QStringLiteral("schemaLocation")))
                AddSchemaFile(folder + QLatin1Char('/') + n.attribute(QStringLiteral("schemaLocation")));
}

// Finds the global type or element behind a qualified name. On success the schema holding it
// becomes the current one, so that prefixes inside the definition are read there; a caller that
// goes on with its own node must restore the previous schema.
Node XsdCustomDataset::FindTypeReference(const QString &qualifiedName)
{
    const QString notFound = QStringLiteral("Referência \"%1\" não encontrada").arg(qualifiedName);
    QString uri;
    try {
        // The prefix has a meaning just in the schema where the reference is written, so it is
        // resolved before the search changes the current schema.
        uri = m_currentSchema->NamespaceOfPrefix(NamespacePrefix(qualifiedName));
    } catch (const EfdXSDException &) {
        if (m_variant == XsdVariant::MDFe)
            raise(notFound);
        throw;
    }
    const QString local = LocalName(qualifiedName);
    if (quotable(local))
        for (int i = 0; i < m_schemas.Count(); ++i) {
            // Several files may share a namespace through include, so the search goes on through
            // the other schemas when one with the right namespace lacks the name.
            XsdSchema *s = m_schemas.Items(i);
            if (s->TargetNamespace() != uri)
                continue;
            for (const char *kind : {"simpleType", "complexType", "element"}) {
                const Node hit = s->selectOne(
                    QStringLiteral("xsd:schema/xsd:%1[@name='%2']").arg(QLatin1String(kind), local));
                if (!hit.isNull()) {
                    m_currentSchema = s;
                    return hit;
                }
            }
        }
    raise(notFound);
}

// Chooses the column name for a schema node, from the mapping when it has one for the path,
// otherwise by a rule of the variant.
QString XsdCustomDataset::fieldName(XsdClientDataSet *dataSet, const QString &name, const QString &xpath) const
{
    const bool mapped = !xpath.isEmpty() && !m_mapping.IsEmpty();
    // Paths restart at the root dataset, while the mapping holds them from the top element. With
    // `CTe` above the start node `infCte`, the path `infCte/ide` is looked up as `CTe/infCte/ide`.
    const QString full = JoinXPath(m_rootParentXPath, xpath);
    if (m_variant == XsdVariant::CTe) {
        if (mapped && m_root) {
            const QString n = m_mapping.NameOf(m_root->objectName(), full);
            if (!n.isEmpty())
                return n;
        }
        // The number counts the handle columns too: the first unmapped field is `Campo2` in the
        // root, after its own handle, and `Campo3` in a detail, which also has its master's
        // handle.
        return QStringLiteral("Campo") + QString::number(dataSet->xsdFieldCount() + 1);
    }
    if (mapped) {
        QString n = m_mapping.NameOf(FieldNamesSection, full);
        // A mapping may also leave out the top element. With `MDFe`, the path `MDFe/infMDFe/ide`
        // is tried again as `/infMDFe/ide`, leading slash included.
        if (n.isEmpty() && !m_elementName.isEmpty() && full.startsWith(m_elementName)) {
            QString shorter = full;
            shorter.remove(shorter.indexOf(m_elementName), m_elementName.size());
            n = m_mapping.NameOf(FieldNamesSection, shorter);
        }
        if (!n.isEmpty())
            return n;
    }
    // A name already taken in this dataset gets a number: `CNPJ`, `CNPJ1`, `CNPJ2`. Mapped names
    // are returned above without this step.
    QString candidate = name;
    for (int i = 1; dataSet->findXsdField(candidate); ++i)
        candidate = name + QString::number(i);
    return candidate;
}

void XsdCustomDataset::CreateField(XsdClientDataSet *dataSet, const QString &name, int size, bool bidirecional,
                                   const QString &xpath, const QString &fieldType)
{
    // Above the start node there is no current dataset yet, so leaves met there create nothing.
    if (!dataSet)
        return;
    XsdField *f = nullptr;
    if (fieldType == QLatin1String("FieldLink")) {
        f = dataSet->addXsdField(name, XsdField::Kind::Link, 255);
        f->Bidirecional = bidirecional;
    } else if (fieldType == QLatin1String("HandleField")) {
        f = dataSet->addXsdField(name, XsdField::Kind::Handle);
        // An empty path marks the dataset's own handle; with a path the field refers to the master
        // current at this moment.
        f->LinkedDataSet = xpath.isEmpty() ? dataSet : m_master;
    } else {
        const bool cte = m_variant == XsdVariant::CTe;
        // With CTe fixed at 255 its schema fields are all String. An MDFe field with a maxLength
        // of 5000 becomes a Memo.
        const int fieldSize = cte ? 255 : size;
        f = dataSet->addXsdField(fieldName(dataSet, name, xpath),
                                 fieldSize >= 256 ? XsdField::Kind::Memo : XsdField::Kind::String, fieldSize);
    }
    // The schema's name is kept as the label even when the column got a mapped or numbered name.
    f->DisplayLabel = name;
    if (m_variant == XsdVariant::MDFe)
        f->XsdType = fieldType;
    f->XPath().append(xpath);
    trace(QStringLiteral("%1 [%2] %3").arg(f->name(), fieldType, xpath));
}

// Registers a new dataset, makes it current and gives it its handle columns. The columns are
// created later, by FinishDataSet, once the element's content has been walked.
void XsdCustomDataset::CreateDataSet(const QString &name, const QString &xpath, bool bidirecional,
                                     const QString &typeName)
{
    auto owned = std::make_unique<XsdClientDataSet>(m_variant);
    XsdClientDataSet *ds = owned.get();
    ds->setObjectName(name);
    ds->XPath = xpath;
    if (m_variant == XsdVariant::MDFe)
        ds->TypeName = typeName;
    m_dataSets.Add(std::move(owned));
    m_current = ds;
    trace(QStringLiteral("dataset %1 (%2)").arg(name, xpath));
    CreateField(ds, ds->handleFieldName(), 0, false, QString(), QStringLiteral("HandleField"));
    // The root has no path, and a bidirectional dataset is tied through an association, so neither
    // gets a master column here.
    if (!bidirecional && !xpath.isEmpty() && m_master) {
        CreateField(ds, ds->handlePrefix() + m_master->objectName(), 0, false, xpath, QStringLiteral("HandleField"));
        if (m_variant == XsdVariant::MDFe)
            ds->MasterName = m_master->objectName();
        ds->linkToMaster(m_master);
        // Must come last: CreateField and linkToMaster above still need the old master.
        m_master = ds;
    }
}

void XsdCustomDataset::FinishDataSet(XsdClientDataSet *dataSet)
{
    // The callback runs while the fields are still a plain list, the last moment at which a change
    // to them reaches the created columns.
    if (OnBeforeCreateNewDataSet)
        OnBeforeCreateNewDataSet(dataSet);
    dataSet->finish();
}

// Opens a dataset for the element if it needs one and records in `saved` what to restore. For the
// start node it also empties the caller's `parentXPath`, so the caller must compute its path after
// this call.
bool XsdCustomDataset::enterElement(const Node &element, const QString &name, const QString &type, bool bidirecional,
                                    QString &parentXPath, Saved &saved)
{
    if (!NeedsOwnDataSet(element, StartNode))
        return false;
    saved.entered = true;
    saved.master = m_master;
    saved.current = m_current;
    if (name != StartNode) {
        const QString xpath = JoinXPath(parentXPath, name);
        // The link field belongs to the parent dataset, so it is added before CreateDataSet
        // changes the current one.
        CreateField(m_current, name, 255, bidirecional, xpath, QStringLiteral("FieldLink"));
        ++m_depth;
        saved.deeper = true;
        CreateDataSet(name, xpath, bidirecional, type);
        return true;
    }
    CreateDataSet(name, QString(), false, type);
    // CreateDataSet leaves the master alone when the path is empty, so the root is made master
    // here; the details below attach to it.
    m_root = m_master = m_current;
    if (m_variant == XsdVariant::MDFe)
        m_root->Abstrato = element.attribute(QStringLiteral("abstract")).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    StartNode.clear();
    // The path above the root is kept for fieldName(), which needs full paths to search the
    // mapping.
    m_rootParentXPath = parentXPath;
    parentXPath.clear();
    return true;
}

void XsdCustomDataset::leaveElement(const Saved &saved)
{
    if (!saved.entered)
        return;
    // The current dataset must be the one this element opened. That holds because each nested
    // element has already restored it on leaving.
    FinishDataSet(m_current);
    m_current = saved.current;
    m_master = saved.master;
    if (saved.deeper)
        --m_depth;
}

// True when the element's type in turn holds an unbounded list of the current dataset's element,
// of the same type: each side lists the other, which one master link cannot express.
bool XsdCustomDataset::isBidirectional(const QString &type, const QString &name)
{
    if (m_variant != XsdVariant::MDFe || IsBuiltInType(type) || !m_current
        || m_current->objectName() == name)
        return false;
    // FindTypeReference moves the current schema. It is put back on success and on both error
    // paths, since the caller goes on reading its own node.
    XsdSchema *keep = m_currentSchema;
    try {
        const Node def = FindTypeReference(type);
        XsdSchema *where = m_currentSchema;
        m_currentSchema = keep;
        if (def.isNull() || !quotable(type) || !quotable(m_current->objectName()))
            return false;
        const Node hit = where->selectOne(QStringLiteral("/xsd:schema//xsd:complexType[@name='%1']//xsd:element[@name='%2']")
                                              .arg(type, m_current->objectName()));
        return !hit.isNull()
               && hit.attribute(QStringLiteral("type")).compare(m_current->TypeName, Qt::CaseInsensitive) == 0
               && hit.attribute(QStringLiteral("maxOccurs")).compare(QLatin1String("unbounded"), Qt::CaseInsensitive) == 0;
    } catch (const EfdException &e) {
        m_currentSchema = keep;
        raise(e.message());
    } catch (const std::exception &e) {
        m_currentSchema = keep;
        raise(QString::fromUtf8(e.what()));
    }
}

void XsdCustomDataset::recordNamespace(const QString &xpath)
{
    // Must run while the element's own schema is current, since that schema's target namespace is
    // what gets recorded for the path.
    const QString uri = m_currentSchema ? m_currentSchema->TargetNamespace() : QString();
    if (uri.isEmpty())
        return;
    m_nodeNamespaces.insert(xpath, uri);
    esquecerPrefixos();
    const QString declaration = m_schemas.Items(0)->PrefixOfNamespace(uri);
    const QString entry = declaration + QStringLiteral("=\"") + uri + QLatin1Char('"');
    // One line is kept for each declaration name; a namespace met again rewrites its line and adds
    // none. A line looks like `xmlns:ds="..."`.
    for (QString &line : UsedNamespaces)
        if (line.section(QLatin1Char('='), 0, 0) == declaration) {
            line = entry;
            return;
        }
    UsedNamespaces.append(entry);
}

// Handles an element in one of three forms: with a named type, as a reference to a global element,
// or with its content inline. `parentXPath` is a copy, so enterElement may clear it without
// touching the caller's path.
void XsdCustomDataset::walkElement(const Node &node, QString parentXPath)
{
    const QString name = NameAttribute(node);
    QString xpath = JoinXPath(parentXPath, name);
    // An ignored path drops the element with all below it. BuildFromSchema put the list in lower
    // case, so the path is lowered too.
    if (m_ignored.contains(xpath.toLower()))
        return;
    if (node.hasAttribute(QStringLiteral("type"))) {
        const QString type = node.attribute(QStringLiteral("type"));
        const bool bidirecional = isBidirectional(type, name);
        if (bidirecional) {
            // The other side already has its dataset, so a third one is placed between the two,
            // holding a handle of each. If the other side is not there yet, the code below creates
            // it as a dataset without a master.
            if (XsdClientDataSet *existing = m_dataSets.FindByName(name)) {
                XsdClientDataSet *c = m_current;
                const QString association = name + QLatin1Char('_') + c->objectName();
                c->AssociationName = association;
                existing->AssociationName = association;
                // The pair was joined by an earlier visit.
                if (m_dataSets.FindByName(association))
                    return;
                CreateField(c, name, 255, true, xpath, QStringLiteral("FieldLink"));
                auto owned = std::make_unique<XsdClientDataSet>(m_variant);
                XsdClientDataSet *a = owned.get();
                a->setObjectName(association);
                a->TypeName = type + QLatin1Char('_') + c->TypeName;
                a->Associativo = true;
                a->AssociationName = association;
                a->MasterName = name;
                a->linkToMaster(existing);
                m_dataSets.Add(std::move(owned));
                for (const QString &h : {a->handleFieldName(), a->handlePrefix() + name, a->handlePrefix() + c->objectName()}) {
                    XsdField *f = a->addXsdField(h, XsdField::Kind::Handle);
                    f->DisplayLabel = h;
                    f->XsdType = QStringLiteral("HandleField");
                    f->XPath().append(QString());
                    // The association's own handle points to itself, so newRecordStep() numbers it
                    // and does not copy it; the other two take the current handles of their sides.
                    f->LinkedDataSet = h == a->handleFieldName() ? a : (h.endsWith(name) ? existing : c);
                }
                FinishDataSet(a);
                return;
            }
        }
        Saved saved;
        enterElement(node, name, type, bidirecional, parentXPath, saved);
        // Computed again because enterElement may have emptied `parentXPath` for the start node.
        xpath = JoinXPath(parentXPath, name);
        if (IsBuiltInType(type)) {
            CreateField(m_current, name, fieldSize(node), bidirecional, xpath, type);
        } else {
            // A type that holds itself would be walked for ever.
            if (m_typeStack.contains(type))
                raise(QStringLiteral("Referência \"%1\" recursiva no Schema XML").arg(type));
            // The stack holds just the types being walked at this moment. A type is removed once
            // done, so siblings may share it; after an exception Clear() empties the stack.
            m_typeStack.append(type);
            XsdSchema *keep = m_currentSchema;
            const Node def = FindTypeReference(type);
            WalkNode(def, name, xpath);
            // recordNamespace below needs the schema of this element, not that of its type.
            m_currentSchema = keep;
            m_typeStack.removeLast();
        }
        leaveElement(saved);
    } else if (node.hasAttribute(QStringLiteral("ref"))) {
        XsdSchema *keep = m_currentSchema;
        // The referring node normally has no name, so the path passed on is still the parent's,
        // and the referenced element adds its own name to it.
        const Node def = FindTypeReference(node.attribute(QStringLiteral("ref")));
        WalkNode(def, name, xpath);
        m_currentSchema = keep;
    } else {
        Saved saved;
        enterElement(node, name, QString(), false, parentXPath, saved);
        xpath = JoinXPath(parentXPath, name);
        if (IsSimpleContent(node)) {
            CreateField(m_current, name, 255, false, xpath, QString());
        } else {
            for (const Node &c : node.childElements())
                WalkNode(c, name, xpath);
        }
        leaveElement(saved);
    }
    // Elements without a name or above the root, and whatever ends after the root is complete, get
    // no namespace record.
    if (name.isEmpty() || !m_root || m_finished)
        return;
    if (IsQualified(name))
        recordNamespace(xpath);
    // The root is active once leaveElement has finished it, so its whole content has been read.
    // The flag makes WalkNode return at once for the rest of the schema.
    if (m_root->active())
        m_finished = true;
}

void XsdCustomDataset::WalkNode(const Node &node, const QString &name, QString parentXPath)
{
    if (node.isNull() || m_finished || !node.isElement())
        return;
    // A type looked up below makes its schema current only for its own walk: the prefixes
    // of the nodes after this one are read in this node's schema.
    struct RestoreSchema
    {
        XsdSchema *&current;
        XsdSchema *saved;
        ~RestoreSchema() { current = saved; }
    } restore{m_currentSchema, m_currentSchema};
    const QString kind = node.localName();
    if (!understood(kind))
        return;
    if (kind == QLatin1String("element")) {
        walkElement(node, parentXPath);
        return;
    }
    if (kind == QLatin1String("attribute")) {
        const QString attr = NameAttribute(node);
        // An attribute path has an `@` before its last part, as in `infCte/@Id`.
        const QString xpath = parentXPath + QStringLiteral("/@") + attr;
        if (node.hasAttribute(QStringLiteral("type"))) {
            const QString type = node.attribute(QStringLiteral("type"));
            if (IsBuiltInType(type)) {
                CreateField(m_current, attr, 255, false, xpath, type);
            } else {
                const Node def = FindTypeReference(type);
                WalkNode(def, attr, xpath);
            }
        } else {
            // The type is written inside the attribute; its simpleType creates the field under the
            // attribute's name and path.
            for (const Node &c : node.childElements())
                WalkNode(c, attr, xpath);
        }
        return;
    }
    // `name` and `parentXPath` describe the element or attribute that uses the type, not the type
    // itself.
    if (kind == QLatin1String("simpleType")) {
        for (const Node &c : node.childElements()) {
            const QString ck = c.localName();
            if (ck == QLatin1String("restriction") && c.hasAttribute(QStringLiteral("base"))) {
                const QString base = c.attribute(QStringLiteral("base"));
                if (IsBuiltInType(base)) {
                    // Restrictions are followed down to a built-in type, and the size is read from
                    // the last type of that chain, the one whose base is built in.
                    CreateField(m_current, name, fieldSize(node), false, parentXPath, base);
                } else {
                    const Node def = FindTypeReference(base);
                    WalkNode(def, name, parentXPath);
                }
            } else if (ck == QLatin1String("union")) {
                // The members of a union may differ in type and length, so one 255-character text
                // field stands for all of them.
                CreateField(m_current, name, 255, false, parentXPath, QStringLiteral("string"));
                break;
            }
        }
        return;
    }
    if (kind == QLatin1String("extension")) {
        if (node.hasAttribute(QStringLiteral("base"))) {
            // The base type's fields come first, followed by those the extension adds.
            const Node def = FindTypeReference(node.attribute(QStringLiteral("base")));
            WalkNode(def, m_elementName, parentXPath);
        }
        for (const Node &c : node.childElements())
            WalkNode(c, QString(), parentXPath);
        return;
    }
    // complexType, sequence, choice, all, complexContent: a choice yields every alternative.
    for (const Node &c : node.childElements())
        WalkNode(c, QString(), parentXPath);
}

// Builds the datasets for one top-level element. Any failure clears what was built and passes the
// exception on, so callers see either a complete set or an empty one.
void XsdCustomDataset::BuildFromSchema(const QString &elementName)
{
    Clear();
    m_finished = false;
    m_packageFolder.clear();
    try {
        m_ignored.clear();
        for (const QString &x : IgnoredXPaths)
            m_ignored.insert(x.toLower());
        m_elementName = elementName;
        if (m_xsdFile.isEmpty())
            raise(QStringLiteral("Arquivo XSD não configurado."));
        if (!QFileInfo(ResolveXsdPath(m_xsdFile)).isFile())
            throw EfdXSDFileNotFound(QStringLiteral("Arquivo de Schema XML não encontrado"));
        // Loads the imported and included files too, before the walk, since a type may be defined
        // in any of them.
        AddSchemaFile(m_xsdFile);
        if (m_schemas.Count() == 0)
            throw EfdXSDFileNotFound(QStringLiteral("Arquivo de Schema XML não encontrado"));
        // The walk uses up StartNode, so a caller who starts below the top element must set it
        // again before each build.
        if (StartNode.isEmpty())
            StartNode = elementName;
        if (FieldNamesSection.isEmpty())
            FieldNamesSection = elementName;
        m_rootParentXPath.clear();
        m_root = nullptr;
        m_currentSchema = m_schemas.Items(0);
        if (StartNode != elementName) {
            bool found = false;
            // Without this check a wrong start node would let the walk end with no dataset and no
            // error.
            for (int i = 0; i < m_schemas.Count() && !found && quotable(StartNode); ++i)
                found = !m_schemas.Items(i)->select(QStringLiteral("/xsd:schema//xsd:element[@name='%1']").arg(StartNode)).isEmpty();
            if (!found)
                throw EfdXSDStartNodeNotFound(QStringLiteral("Nó de início \"%1\" não encontrado no Schema XML").arg(StartNode));
        }
        // The element has to be a global one of the main schema; those of imported files are not
        // considered.
        const Node top = quotable(elementName)
                             ? m_schemas.Items(0)->selectOne(QStringLiteral("xsd:schema/xsd:element[@name='%1']").arg(elementName))
                             : Node();
        if (top.isNull())
            raise(QStringLiteral("Nome do elemento \"%1\" não encontrado no Schema XML").arg(elementName));
        WalkNode(top, QString(), QString());
    } catch (...) {
        Clear();
        throw;
    }
    // Reached only after a full walk; Clear() had set it to false.
    m_generated = true;
}

}  // namespace cv::fiscal
