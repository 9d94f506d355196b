/*
 * Moves fiscal documents between text and a set of linked datasets, in both directions.
 * CreateConverter picks a reader; the TX2 and XML readers take their input through SetFileName or
 * SetFileContent and fill the datasets in Execute. Writing belongs to the base class: GetXml
 * builds a tree through WriteDocument, WriteDataSet walks records and their details recursively,
 * and WriteFieldValue creates the missing steps of a field's path. Nodes found or made are
 * remembered in m_nos and m_cursor, which are valid for one document at a time. The dataset's
 * variant, CTe or MDFe, changes several look-ups and the exception type.
 */
#include "fiscaldocs/cte_mdfe/ConversoresXsd.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <libxml/tree.h>

namespace cv::fiscal {

using cv::xml::Node;

namespace {

// The pointer lives only as long as the byte array, which is why callers keep the UTF-8 bytes in a
// named variable until libxml2 has copied them.
const xmlChar *convXml(const QByteArray &bytes) { return reinterpret_cast<const xmlChar *>(bytes.constData()); }


// Both markers must touch the ends of the value, with no space around them. They cannot overlap,
// so a match has at least 12 characters, which the cutting in WriteFieldValue relies on.
bool convIsCData(const QString &v)
{
    return v.startsWith(QLatin1String("<![CDATA[")) && v.endsWith(QLatin1String("]]>"));
}

// The namespace `uri` with `prefix` in scope at `node`, declared on `declareOn` when missing.
xmlNsPtr convNamespaceFor(xmlNodePtr node, xmlNodePtr declareOn, const QString &uri, const QString &prefix)
{
    const QByteArray href = uri.toUtf8();
    // The walk goes from the node up to the root and stops at the document node, which is no
    // element. URI and prefix must both match; an empty prefix matches only a default declaration.
    // The node therefore has to be attached to its parent before this is called.
    for (xmlNodePtr n = node; n && n->type == XML_ELEMENT_NODE; n = n->parent)
        for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next)
            if (xmlStrEqual(ns->href, convXml(href))
                && (prefix.isEmpty() ? ns->prefix == nullptr
                                     : ns->prefix && QString::fromUtf8(reinterpret_cast<const char *>(ns->prefix)) == prefix))
                return ns;
    const QByteArray p = prefix.toUtf8();
    return xmlNewNs(declareOn, convXml(href), prefix.isEmpty() ? nullptr : convXml(p));
}

QStringList convSplitLines(const QString &text)
{
    // The two-character break comes first in the pattern, so it counts as one break and not two.
    // "a\r\nb\n" splits into "a", "b" and an empty piece, which is dropped, leaving two lines. An
    // empty text leaves no line at all, and the TX2 Execute then raises.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineBreak);
    // A final line break ends the last line; it opens no new one.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Only spaces count as blank, and so does an empty line. A line holding a tab is not blank and
// goes on to be read as a command or a field.
bool convBlank(const QString &line)
{
    for (QChar c : line)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// Handles are internal keys and links lead to other datasets; neither has a text of its own in the
// XML, so they take no part in the GenerateFieldInXML reset.
bool convIsValueField(const XsdField *f)
{
    return f->kind() != XsdField::Kind::Handle && f->kind() != XsdField::Kind::Link;
}

}  // namespace

// One pass, so "&amp;lt;" becomes "&lt;" and is not decoded twice.
QString DecodificarEntidadesUmaVez(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const std::pair<QLatin1String, QChar> entities[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')},   {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},    {QLatin1String("&quot;"), QLatin1Char('"')},
        {QLatin1String("&apos;"), QLatin1Char('\'')},
    };
    QString out;
    out.reserve(text.size());
    // In "a&lt;b" the loop copies the a, finds the entity at index 1, appends one character, jumps
    // to index 5 and copies the b. An ampersand that starts none of the five entities, such as
    // that of a numeric reference, is copied as it stands.
    for (qsizetype i = 0; i < text.size();) {
        bool done = false;
        if (text.at(i) == QLatin1Char('&'))
            for (const auto &[entity, ch] : entities)
                if (QStringView(text).mid(i).startsWith(entity)) {
                    out += ch;
                    i += entity.size();
                    done = true;
                    break;
                }
        if (!done)
            out += text.at(i++);
    }
    return out;
}

// --- base ------------------------------------------------------------------------------------

XsdConvertFactory::XsdConvertFactory(XsdCustomDataset *xsdDataSet)
    : m_xsdDataSet(xsdDataSet),
      m_variant(xsdDataSet ? xsdDataSet->variant() : XsdVariant::CTe),
      m_mappingFile(m_variant)
{
}

XsdConvertFactory::~XsdConvertFactory() = default;

// Both branches throw, so control never comes back. Callers depend on that: they use a pointer or
// an index right after the test that raises.
void XsdConvertFactory::raise(const QString &message) const
{
    if (m_variant == XsdVariant::MDFe)
        throw EfdXSDMDFeException(message);
    throw EfdXSDException(message);
}

// The result may be null: ftRec has no converter, and ftDatabase has one only for a dataset of the
// MDFe variant. The caller has to test the pointer before using it.
std::unique_ptr<XsdConvertFactory> XsdConvertFactory::CreateConverter(XsdFileType type, XsdCustomDataset *xsdDataSet)
{
    switch (type) {
    case XsdFileType::ftTx2:
        return std::make_unique<XsdConvertTx2ToDataSet>(xsdDataSet);
    case XsdFileType::ftXml:
        return std::make_unique<XsdConvertXmlToDataSet>(xsdDataSet);
    case XsdFileType::ftDatabase:
        if (xsdDataSet && xsdDataSet->variant() == XsdVariant::MDFe)
            return std::make_unique<XsdConvertDatasetToXsdDataSet>(xsdDataSet);
        return nullptr;
    case XsdFileType::ftRec:
        return nullptr;
    }
    return nullptr;
}

// The base refuses datasets; XsdConvertDatasetToXsdDataSet supplies the working version.
void XsdConvertFactory::ConvertDataSet(cv::data::ClientDataSet *)
{
    raise(QStringLiteral("Este conversor não converte datasets."));
}

void XsdConvertFactory::LoadMapping()
{
    // With no dataset or no mapping file name this returns quietly and the lists stay as they
    // were; the TX2 Execute raises later if the name is still missing.
    if (!m_xsdDataSet || m_xsdDataSet->MappingFileName().isEmpty())
        return;
    m_mappingFile.LoadFromFile(m_xsdDataSet->MappingFileName());
    m_mappingFile.SectionValues(QStringLiteral("comandos"), Commands);
    // The field names come from the section named after the root dataset.
    const QString root = m_xsdDataSet->RootDataSet() ? m_xsdDataSet->RootDataSet()->objectName() : QString();
    m_mappingFile.SectionValues(root, FieldNames);
    // Whole entries are lowered, names and values alike. ExecuteCommand can then compare
    // operations with "insert" and "post", and Execute lowers a field name before it looks it up.
    for (QString &line : Commands)
        line = line.toLower();
    for (QString &line : FieldNames)
        line = line.toLower();
}

// The tests go from the outside in, since each needs the one before it: the pointer, the generated
// state, a non-empty list, then the name. An empty name asks for the first three only, as
// WriteDocument does; IgnoreUnknownElements also turns the name test off.
void XsdConvertFactory::CheckDataSets(XsdCustomDataset *xsdDataSet, const QString &name) const
{
    if (!xsdDataSet)
        raise(QStringLiteral("Lista de datasets não está criada ou atribuída."));
    if (!xsdDataSet->Generated())
        raise(QStringLiteral("Datasets não foram gerados."));
    if (xsdDataSet->DataSets().Count() == 0)
        raise(QStringLiteral("Não há datasets na lista."));
    if (name.isEmpty() || xsdDataSet->IgnoreUnknownElements)
        return;
    bool found = xsdDataSet->DataSetByName(name) != nullptr;
    // An MDFe name may be given as a path, so a failed search by name is followed by one by XPath.
    if (!found && m_variant == XsdVariant::MDFe)
        found = xsdDataSet->DataSetByXPath(name) != nullptr;
    if (!found)
        raise(QStringLiteral("DataSet \"%1\" não encontrado na lista.").arg(name));
}

void XsdConvertFactory::SetAttribute(TfdXPath &, const QString &name, const Node &node, const QString &value) const
{
    if (node.isNull() || !node.isElement())
        raise(QStringLiteral("Erro desconhecido na geração do XML"));
    xmlNodePtr element = node.raw();
    // A namespace declaration is a declaration, not an attribute of that name.
    if (name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"))) {
        // The text "xmlns:" has 6 characters, so "xmlns:ds" gives the prefix "ds"; a bare "xmlns"
        // means the default namespace.
        const QString prefix = name == QLatin1String("xmlns") ? QString() : name.mid(6);
        const QByteArray href = value.toUtf8();
        for (xmlNsPtr ns = element->nsDef; ns; ns = ns->next) {
            const bool same = prefix.isEmpty() ? ns->prefix == nullptr
                                               : ns->prefix && QString::fromUtf8(reinterpret_cast<const char *>(ns->prefix)) == prefix;
            // A prefix already declared on this element gets its URI replaced in place, so
            // elements that point to that declaration follow the change. The string belongs to
            // libxml2, hence xmlFree and xmlStrdup.
            if (same) {
                xmlFree(const_cast<xmlChar *>(ns->href));
                ns->href = xmlStrdup(convXml(href));
                return;
            }
        }
        const QByteArray p = prefix.toUtf8();
        xmlNewNs(element, convXml(href), prefix.isEmpty() ? nullptr : convXml(p));
        return;
    }
    const QByteArray v = value.toUtf8();
    const int colon = int(name.indexOf(QLatin1Char(':')));
    // For "xsi:type" the prefix is "xsi" and the local name "type". When the prefix is not in
    // scope the code falls through and the attribute keeps the whole text, colon included, as its
    // name.
    if (colon > 0) {
        const QByteArray prefix = name.left(colon).toUtf8();
        if (xmlNsPtr ns = xmlSearchNs(element->doc, element, convXml(prefix))) {
            const QByteArray local = name.mid(colon + 1).toUtf8();
            xmlSetNsProp(element, ns, convXml(local), convXml(v));
            return;
        }
    }
    // xmlSetProp takes the value as text: the document escapes it when written.
    const QByteArray n = name.toUtf8();
    xmlSetProp(element, convXml(n), convXml(v));
}

// WriteDocument checks the dataset pointer before it is used here, and xml is assigned last, so a
// failure while writing leaves the caller's text untouched.
void XsdConvertFactory::GetXml(QString &xml)
{
    TfdXPath document;
    WriteDocument(document);
    Node top;
    document.RootNode(top);
    xml = m_xsdDataSet->XMLHeader + top.markup();
}

void XsdConvertFactory::WriteDocument(TfdXPath &document)
{
    CheckDataSets(m_xsdDataSet, QString());
    XsdCustomDataset &e = *m_xsdDataSet;
    // With no root dataset set, the first of the list stands in; CheckDataSets has already refused
    // an empty list.
    const QString root = e.RootDataSet() ? e.RootDataSet()->objectName() : e.DataSets().Items(0)->objectName();
    XsdClientDataSet *rootDataSet = e.RootDataSet() ? e.RootDataSet() : e.DataSets().Items(0);
    const QString uri = e.NamespaceOf(root);
    QString prefix, declaration;
    if (e.UseNamespacePrefixes) {
        prefix = e.PrefixOf(root, false);
        const QString name = e.XmlSchemas().Count() > 0 ? e.XmlSchemas().Items(0)->PrefixOfNamespace(uri) : QStringLiteral("xmlns");
        declaration = QStringLiteral(" %1=\"%2\"").arg(name, uri);
    } else {
        declaration = QStringLiteral(" xmlns=\"%1\"").arg(uri);
    }
    // A layout without a URI would give an empty default declaration, which says nothing on a root
    // element, so it is dropped.
    if (declaration.trimmed() == QLatin1String("xmlns=\"\""))
        declaration.clear();
    const QString rootText = QStringLiteral("<%1%2%3/>").arg(prefix, root, declaration);
    // The root's text is the same for every document of a layout: parsed once, then copied (a
    // parser set up for one empty element cost more than a CT-e's modal part).
    if (m_modeloDaRaiz.isNull() || rootText != m_textoDaRaiz) {
        // The model is emptied before the parse and its text stored after it. If the parse throws,
        // the next call finds a null model and parses again instead of copying a stale one.
        m_modeloDaRaiz = cv::xml::Document();
        document.LoadXml(rootText);
        m_modeloDaRaiz = document.document().copy();
        m_textoDaRaiz = rootText;
    } else {
        document.LoadDocument(m_modeloDaRaiz.copy());
    }
    // Both tables hold nodes of the tree written before; they must be empty before the first
    // look-up in this one.
    m_nos.clear();
    m_cursor.clear();
    // a batch of 50 CT-e finds some thousands of paths: grown step by step it was rehashed often
    m_nos.reserve(m_nosDoUltimoDocumento);
    m_documentoDosNos = &document;
    m_escrevendoXml = true;
    // A scope guard: a field or hook that throws in mid-write must not leave the converter in
    // writing mode, where look-ups take shortcuts that hold only while elements are made in order.
    // The cursor goes too, since it points into this document's nodes.
    struct FimDaEscrita
    {
        XsdConvertFactory *f;
        ~FimDaEscrita()
        {
            f->m_escrevendoXml = false;
            f->m_cursor.clear();
        }
    } fimDaEscrita{this};
    // The parser takes an unbound prefix as a mere name; as a document it is not XML.
    Node top;
    document.RootNode(top);
    if (!prefix.isEmpty() && !top.isNull() && !top.raw()->ns)
        throw cv::xml::XmlError(QStringLiteral("could not load xml Namespace prefix %1 is not defined [%2]")
                                    .arg(prefix.chopped(1), rootText));

    // In XPath 1.0 a name without a prefix belongs to no namespace, so the default namespace needs
    // a prefix to be found by a query. The entry named xmlns is therefore bound as xmlns:default,
    // and the others keep their names.
    QStringList bindings;
    for (const QString &entry : e.UsedNamespaces) {
        const int eq = int(entry.indexOf(QLatin1Char('=')));
        QString name = eq < 0 ? entry : entry.left(eq);
        if (name == QLatin1String("xmlns"))
            name = QStringLiteral("xmlns:default");
        bindings << name + (eq < 0 ? QString() : entry.mid(eq));
    }
    const QString declarations = bindings.join(QLatin1Char(' ')).trimmed();
    // Parsed again only when the text changes. The flag covers the first call with no namespaces,
    // when the empty text would equal the stored one although nothing was parsed yet.
    if (declarations != m_textoDosPrefixos || !m_temPrefixos) {
        m_prefixosLigados = cv::xml::parseNamespaces(declarations);
        m_textoDosPrefixos = declarations;
        m_temPrefixos = true;
    }
    document.SelectionNamespaces(m_prefixosLigados);

    document.SelectSingleNode(QStringLiteral("*"));
    // Each line is split at its first equals sign and loses its double quotes: versao="4.00" sets
    // versao to 4.00. This runs before any field is written, so that a prefix declared here is
    // already in scope when convNamespaceFor looks for one.
    for (const QString &line : e.RootAttributes) {
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (line.trimmed().isEmpty())
            continue;
        QString value = eq < 0 ? QString() : line.mid(eq + 1);
        value.remove(QLatin1Char('"'));
        SetAttribute(document, eq < 0 ? line : line.left(eq), document.CurrentNode(), value);
    }
    document.SelectSingleNode(QStringLiteral("*"));
    WriteDataSet(rootDataSet, document, QString());
    // The count is kept as the size to reserve for the next document. The nodes are then
    // forgotten, because the document belongs to the caller and may be gone before the next call.
    m_nosDoUltimoDocumento = m_nos.size();
    m_nos.clear();
    m_documentoDosNos = nullptr;
}

// Gives the node of a query, or a null node. Only nodes that were found are remembered; a miss is
// not, since WriteFieldValue often creates the element just after asking for it.
cv::xml::Node XsdConvertFactory::NoDoCaminho(TfdXPath &document, const QString &query)
{
    if (m_documentoDosNos != &document) {
        m_nos.clear();
        m_documentoDosNos = &document;
    }
    if (const auto it = m_nos.constFind(query); it != m_nos.constEnd())
        return *it;
    // While a document is written its occurrences are made in order: the k-th of a name, when
    // the one before it is known, is the next sibling of that name or none. Walking from the
    // first made every key of a manifest cost as much as all the keys before it.
    if (m_escrevendoXml && query.endsWith(QLatin1Char(']'))) {
        const qsizetype abre = query.lastIndexOf(QLatin1Char('['));
        bool ok = false;
        // The position is read only from a bracket in the last step. For a query ending in
        // "det[3]" k is 3, and the key looked up is the same text ending in "det[2]". A first
        // occurrence, or a predicate that is no number, goes on to the ordinary search.
        const int k = abre > query.lastIndexOf(QLatin1Char('/')) ? QStringView(query).mid(abre + 1, query.size() - abre - 2).toInt(&ok) : 0;
        const auto anterior = ok && k > 1 ? m_nos.constFind(query.left(abre + 1) + QString::number(k - 1) + QLatin1Char(']'))
                                          : m_nos.constEnd();
        if (anterior != m_nos.constEnd() && !anterior->isNull()) {
            const xmlNodePtr n = anterior->raw();
            // Namespaces are compared by pointer first and then by URI, because two siblings may
            // each carry their own declaration of the same namespace.
            for (xmlNodePtr irmao = n->next; irmao; irmao = irmao->next)
                if (irmao->type == XML_ELEMENT_NODE && xmlStrEqual(irmao->name, n->name)
                    && (irmao->ns == n->ns || (irmao->ns && n->ns && xmlStrEqual(irmao->ns->href, n->ns->href))))
                    return *m_nos.insert(query, Node(irmao));
            return {};
        }
    }
    // Below a node already found only the last step is looked for, among that node's children:
    // walked from the document, every field of a batch went again through the CT-e before its own.
    // The writer makes one element of a name below a node of a path without positions, so the
    // first match below that node is the document's first match.
    if (m_escrevendoXml) {
        const qsizetype barra = query.lastIndexOf(QLatin1Char('/'));
        const auto pai = barra > 0 ? m_nos.constFind(query.left(barra)) : m_nos.constEnd();
        bool achado = false;
        // Two answers come back: the return value says whether the search from the parent could be
        // made, and achado whether it found something. Only when it could not be made does the
        // query go on to the whole document.
        if (pai != m_nos.constEnd() && !pai->isNull() && document.SelectSingleNodeFrom(*pai, query.mid(barra + 1), achado)) {
            if (!achado)
                return {};
            return *m_nos.insert(query, document.CurrentNode());
        }
    }
    if (!document.SelectSingleNode(query))
        return {};
    m_nos.insert(query, document.CurrentNode());
    return document.CurrentNode();
}

// Writes the records of one dataset and, at each link field, calls itself for the detail before
// going on with the next field. The order of the fields is thus the order of the elements in the
// XML. associationName is passed by value, so what a detail does to it does not reach its caller.
void XsdConvertFactory::WriteDataSet(XsdClientDataSet *dataSet, TfdXPath &document, QString associationName)
{
    if (!dataSet)
        raise(QStringLiteral("DataSet deve estar instanciado."));
    XsdCustomDataset &e = *m_xsdDataSet;
    dataSet->first();
    while (!dataSet->eof()) {
        // Must come before the fields are walked, because it settles which of them this record
        // writes.
        BeforeReadRecord(dataSet);
        // The record's indexed path is the same for each of its fields; it is worked out again
        // only after a detail was written, whose filters might have moved a master.
        QString indexado;
        bool temIndexado = false;
        for (int i = 0; i < dataSet->xsdFieldCount(); ++i) {
            XsdField *f = dataSet->xsdField(i);
            if (f->kind() == XsdField::Kind::Handle)
                continue;
            if (f->XPath().isEmpty())
                raise(QStringLiteral("XPath para o campo \"%1\" está vazio.").arg(f->name()));
            if (f->kind() == XsdField::Kind::Link) {
                const QString link = f->XPath().constLast();
                // In the MDFe variant two datasets may link to each other. The link named after
                // the dataset the writing came from is skipped; following it would send the
                // recursion back and forth without end.
                if (m_variant == XsdVariant::MDFe && f->Bidirecional) {
                    // The link back to where the writing came from.
                    if (f->name().compare(associationName, Qt::CaseInsensitive) == 0)
                        continue;
                    associationName = dataSet->objectName();
                }
                // MDFe looks up the link's whole path, while the CTe variant uses only its last
                // step: "infCte/ide" leads to the dataset "ide".
                XsdClientDataSet *detail = m_variant == XsdVariant::MDFe
                                               ? e.DataSetByXPath(link)
                                               : e.DataSetByName(link.mid(link.lastIndexOf(QLatin1Char('/')) + 1));
                // A link beside an associative dataset may lead nowhere: nothing to write.
                if (!detail)
                    continue;
                if (m_variant == XsdVariant::MDFe && !detail->AssociationName.isEmpty()) {
                    XsdClientDataSet *assoc = e.DataSetByName(detail->AssociationName);
                    if (assoc && assoc->MasterName != detail->objectName()) {
                        try {
                            const QString id = dataSet->handleFieldName();
                            cv::data::Field *own = dataSet->findField(id);
                            if (own && !own->isNull()) {
                                // The associative dataset holds pairs of handles. It is first
                                // narrowed to the pairs of the current record, and the handles on
                                // the other side then become the detail's filter. If record 7 is
                                // paired with 2 and 5, the filter reads "id = 2 or id = 5", with
                                // the real handle name in place of id.
                                assoc->setFilter(QStringLiteral("%1%2 = %3").arg(assoc->handlePrefix(), dataSet->objectName())
                                                     .arg(own->asInteger()));
                                assoc->setFiltered(true);
                            }
                            QStringList conditions;
                            cv::data::Field *toDetail = assoc->fieldByName(assoc->handlePrefix() + detail->objectName());
                            for (assoc->first(); !assoc->eof(); assoc->next())
                                if (!toDetail->isNull())
                                    conditions << QStringLiteral("%1 = %2").arg(id).arg(toDetail->asInteger());
                            detail->setFilter(conditions.join(QStringLiteral(" or ")));
                            detail->setFiltered(!conditions.isEmpty());
                        } catch (const std::exception &) {
                            raise(QStringLiteral("Erro ao filtrar associação bidirecional"));
                        }
                    }
                }
                WriteDataSet(detail, document, associationName);
                // The detail's walk may have moved a master, so the indexed path is worked out
                // again for the next field.
                temIndexado = false;
                continue;
            }
            // This flag alone decides whether a field is left out; an empty value does not
            // suppress its element.
            if (!f->GenerateFieldInXML)
                continue;
            int index = 0;
            ChooseXPath(f, index);
            if (!temIndexado && !dataSet->XPath.isEmpty()) {
                indexado = IndexedXPath(dataSet);
                temIndexado = true;
            }
            WriteFieldValue(dataSet->XPath, f->XPath().at(index), dataSet, document, f, temIndexado ? &indexado : nullptr);
        }
        dataSet->next();
    }
}

// Builds the path of the current record with a position for the dataset and each master above it.
// With "CTe/det/item" at record 2 and master "CTe/det" at record 3, "CTe/det/item[2]" loses the
// master's path, becoming "/item[2]", and the master's own "CTe/det[3]" goes in front:
// "CTe/det[3]/item[2]". Record numbers serve as positions because XPath counts from 1.
QString XsdConvertFactory::IndexedXPath(XsdClientDataSet *dataSet) const
{
    if (!dataSet)
        return {};
    QString out;
    if (!dataSet->XPath.isEmpty())
        out = QStringLiteral("%1[%2]").arg(dataSet->XPath).arg(dataSet->recNo());
    if (auto *master = dynamic_cast<XsdClientDataSet *>(dataSet->masterSource())) {
        if (!master->XPath.isEmpty())
            out.remove(master->XPath);
        out.prepend(IndexedXPath(master));
    }
    return out;
}

// Makes sure that each step of the field's path exists for the current record and puts the value
// in the last one. Steps already there are left as they are, so when the whole path exists nothing
// is written; the positions in the indexed path are what give a second record its own elements.
void XsdConvertFactory::WriteFieldValue(const QString &dataSetXPath, const QString &fieldXPath, XsdClientDataSet *dataSet,
                                        TfdXPath &document, XsdField *field, const QString *indexedXPath)
{
    XsdCustomDataset &e = *m_xsdDataSet;
    // What depends only on the two paths is worked out once per field, not once per record.
    auto caminho = m_caminhosDosCampos.constFind({dataSetXPath, fieldXPath});
    if (caminho == m_caminhosDosCampos.constEnd()) {
        CaminhoDoCampo c;
        // For dataset "CTe/det" and field "CTe/det/item/valor", rest is "/item/valor", plain holds
        // the four names, and paths holds "CTe", "CTe/det", "CTe/det/item" and the full path.
        // Neither has positions: namespaces and prefixes are asked for by plain path.
        if (!dataSetXPath.isEmpty()) {
            c.rest = fieldXPath;
            c.rest.remove(dataSetXPath);
        }
        c.plain = (dataSetXPath.isEmpty() ? fieldXPath : dataSetXPath + c.rest).split(QLatin1Char('/'));
        QString path;
        for (qsizetype i = 0; i < c.plain.size(); ++i) {
            if (i > 0)
                path += QLatin1Char('/');
            path += c.plain.at(i);
            c.paths << path;
        }
        c.restFromSlash = c.rest.startsWith(QLatin1Char('/'));
        if (c.restFromSlash)
            c.restSteps = c.rest.mid(1).split(QLatin1Char('/'));
        caminho = m_caminhosDosCampos.insert({dataSetXPath, fieldXPath}, c);
    }
    const QStringList &plain = caminho->plain;
    // The query's steps: the record's indexed steps, split once per record, then the field's own.
    QStringList dividida;
    const QStringList *inicio = &dividida;
    const QStringList *resto = nullptr;
    if (dataSetXPath.isEmpty()) {
        inicio = &plain;
    } else if (indexedXPath && (caminho->restFromSlash || caminho->rest.isEmpty())) {
        // Fields of one record share the indexed path, so it is split again only when its text
        // changes.
        if (*indexedXPath != m_indexadoDoRegistro || m_passosDoRegistro.isEmpty()) {
            m_indexadoDoRegistro = *indexedXPath;
            m_passosDoRegistro = indexedXPath->split(QLatin1Char('/'));
        }
        inicio = &m_passosDoRegistro;
        resto = &caminho->restSteps;
    } else {
        dividida = ((indexedXPath ? *indexedXPath : IndexedXPath(dataSet)) + caminho->rest).split(QLatin1Char('/'));
    }
    // Indexed and plain steps are read side by side by the same number, so the shorter of the two
    // bounds the loops.
    const qsizetype passos = std::min(inicio->size() + (resto ? resto->size() : 0), plain.size());
    const auto passo = [inicio, resto](qsizetype i) -> const QString & {
        return i < inicio->size() ? inicio->at(i) : resto->at(i - inicio->size());
    };
    const QString raw = field->field() ? field->field()->asString() : QString();
    const bool cdata = m_variant == XsdVariant::MDFe && convIsCData(raw);
    // Stored text may already hold entities, and libxml2 escapes text again when it is written;
    // decoding once on request avoids a double escape. A CDATA value is kept raw, since entities
    // mean nothing inside it.
    const QString value = cdata || !e.DecodeEntitiesOnce ? raw : DecodificarEntidadesUmaVez(raw);

    const auto unknown = [this]() { raise(QStringLiteral("Erro desconhecido na geração do XML")); };
    const auto criar = [&](const Node &parent, qsizetype i, bool ultimo) {
        const QString &path = caminho->paths.at(i);
        const QString uri = e.NamespaceOf(path);
        QString prefix;
        if (e.UseNamespacePrefixes && e.RootDataSet()) {
            prefix = e.PrefixOf(path, true);
            prefix.chop(1);   // the colon; ":" alone stands for the default namespace
        }
        const QByteArray local = plain.at(i).toUtf8();
        // No content is passed here because xmlNewDocNode would read entity references in it. The
        // text is added below through xmlNewDocText, which takes it literally.
        xmlNodePtr element = xmlNewDocNode(parent.raw()->doc, nullptr, convXml(local), nullptr);
        xmlAddChild(parent.raw(), element);
        if (!uri.isEmpty()) {
            xmlNodePtr top = xmlDocGetRootElement(parent.raw()->doc);
            // The element is already attached, as the search through its ancestors needs. With
            // prefixes a missing declaration goes on the root, so later elements find and share
            // it; without them it goes on the element itself as a default namespace.
            xmlSetNs(element, convNamespaceFor(element, e.UseNamespacePrefixes ? top : element, uri, prefix));
        } else if (xmlNsPtr inherited = xmlSearchNs(parent.raw()->doc, parent.raw(), nullptr);
                   inherited && inherited->href && *inherited->href) {
            // An element of no namespace under a default one needs it undone.
            xmlNewNs(element, convXml(QByteArray()), nullptr);
        }
        if (cdata) {
            // The opening marker takes 9 characters and the closing one 3, hence 12 in all: a
            // 15-character value has 3 characters of content. libxml2 writes the markers back
            // itself.
            const QByteArray inner = raw.mid(9, raw.size() - 12).toUtf8();
            xmlAddChild(element, xmlNewCDataBlock(element->doc, convXml(inner), inner.size()));
        } else if (ultimo) {
            const QByteArray text = value.toUtf8();
            xmlAddChild(element, xmlNewDocText(element->doc, convXml(text)));
        }
        return Node(element);
    };
    // Gives the step as a query must name it, with prefix and position. Attribute steps get no
    // prefix, since an unprefixed attribute is in no namespace.
    const auto nomeDoPasso = [&](qsizetype i) {
        if (plain.at(i).startsWith(QLatin1Char('@')))
            return passo(i);
        return e.PrefixOf(caminho->paths.at(i), false) + passo(i);
    };

    // Outside WriteDocument elements may be made in any order, so each step is looked up by its
    // full query: q is the path so far and qp that of its parent. A missing first step is created
    // below the root element.
    if (!m_escrevendoXml) {
        QString q, qp;
        // below an element this call created nothing exists yet: no search needed
        bool paiCriado = false;
        for (qsizetype i = 0; i < passos; ++i) {
            const QString name = nomeDoPasso(i);
            if (!q.isEmpty())
                q += QLatin1Char('/');
            q += name;
            bool criado = false;
            if (paiCriado || NoDoCaminho(document, q).isNull()) {
                const Node parent = NoDoCaminho(document, i == 0 ? QStringLiteral("*") : qp);
                if (parent.isNull())
                    unknown();
                if (plain.at(i).startsWith(QLatin1Char('@'))) {
                    SetAttribute(document, plain.at(i).mid(1), parent, value);
                } else {
                    m_nos.insert(q, criar(parent, i, i == passos - 1));
                    criado = true;
                }
                if (!criado && NoDoCaminho(document, q).isNull())
                    unknown();
            }
            paiCriado = criado;
            if (!qp.isEmpty())
                qp += QLatin1Char('/');
            qp += name;
        }
        return;
    }

    // While a document is written the steps of the last field's path are kept with their nodes:
    // the next field shares most of them, and each step it does not share is looked for below the
    // node of the step before, so no look-up grows with the document. The writer makes one element
    // of a name below a node of a path without positions, so the first match below the node of
    // the step before is the document's first match of the whole path.
    if (m_documentoDosNos != &document) {
        m_nos.clear();
        m_cursor.clear();
        m_documentoDosNos = &document;
    }
    Node atual;
    bool divergiu = false;
    bool paiCriado = false;
    for (qsizetype i = 0; i < passos; ++i) {
        const QString &p = passo(i);
        // After a field "CTe[1]/infCte/ide/cUF", the field "CTe[1]/infCte/ide/cCT" takes its first
        // three nodes from the cursor and searches only for the last. Once one step differs the
        // rest of the cursor is not trusted, because an equal name further down would hang from
        // another parent.
        if (!divergiu && i < qsizetype(m_cursor.size()) && m_cursor[size_t(i)].passo == p) {
            atual = m_cursor[size_t(i)].no;
            continue;
        }
        const bool primeiroDiferente = !divergiu;
        divergiu = true;
        const bool attribute = plain.at(i).startsWith(QLatin1Char('@'));
        const QString name = nomeDoPasso(i);
        // Looked for below the step before; none of that call's own creations has children yet.
        const auto procurar = [&]() -> Node {
            if (i == 0)
                return NoDoCaminho(document, name);
            bool achado = false;
            if (document.SelectSingleNodeFrom(atual, name, achado))
                return achado ? document.CurrentNode() : Node();
            // When no search from the current node is possible, the full query is put together
            // from the names kept for the steps before this one.
            QString q;
            for (qsizetype j = 0; j < i; ++j)
                q += m_cursor[size_t(j)].nome + QLatin1Char('/');
            return NoDoCaminho(document, q + name);
        };
        Node no;
        if (!paiCriado) {
            bool resolvido = false;
            // The k-th occurrence of a name, when the step before was the (k-1)-th below the same
            // node: the next sibling of that name, or none.
            if (primeiroDiferente && i > 0 && i < qsizetype(m_cursor.size()) && p.endsWith(QLatin1Char(']'))) {
                const qsizetype abre = p.lastIndexOf(QLatin1Char('['));
                const QString &anterior = m_cursor[size_t(i)].passo;
                bool ok = false, okAnterior = false;
                const int k = abre > 0 ? QStringView(p).mid(abre + 1, p.size() - abre - 2).toInt(&ok) : 0;
                if (ok && k > 1 && anterior.size() > abre + 1 && anterior.endsWith(QLatin1Char(']'))
                    && QStringView(anterior).left(abre + 1) == QStringView(p).left(abre + 1)
                    && QStringView(anterior).mid(abre + 1, anterior.size() - abre - 2).toInt(&okAnterior) == k - 1 && okAnterior) {
                    const xmlNodePtr n = m_cursor[size_t(i)].no.raw();
                    for (xmlNodePtr irmao = n->next; irmao && no.isNull(); irmao = irmao->next)
                        if (irmao->type == XML_ELEMENT_NODE && xmlStrEqual(irmao->name, n->name)
                            && (irmao->ns == n->ns || (irmao->ns && n->ns && xmlStrEqual(irmao->ns->href, n->ns->href))))
                            no = Node(irmao);
                    // Set even when no sibling was found: the occurrence does not exist yet, and a
                    // search would only confirm it.
                    resolvido = true;
                }
            }
            if (!resolvido)
                no = procurar();
        }
        bool criado = false;
        if (no.isNull()) {
            const Node parent = i == 0 ? NoDoCaminho(document, QStringLiteral("*")) : atual;
            if (parent.isNull())
                unknown();
            if (attribute) {
                // The first character of the step is the at sign, which is no part of the
                // attribute's name. The look-up that follows fetches the new attribute's node for
                // the cursor and raises if it is not there.
                SetAttribute(document, plain.at(i).mid(1), parent, value);
                no = procurar();
                if (no.isNull())
                    unknown();
            } else {
                no = criar(parent, i, i == passos - 1);
                // First steps are looked up through NoDoCaminho, so the new node has to be in its
                // table to be found again.
                if (i == 0)
                    m_nos.insert(name, no);
                criado = true;
            }
        }
        paiCriado = criado;
        // Cuts off what the previous field left below this step before storing the new node; those
        // entries belong to another branch.
        m_cursor.resize(size_t(i) + 1);
        m_cursor[size_t(i)] = {p, name, no};
        atual = no;
    }
}

// The caller passes index 0 and has already refused a field with no path, so without a hook a
// single path needs no choice. Several paths need OnBeforeGenerateNode to pick one; -1 from it
// means that none was chosen, and an index outside the list is refused.
void XsdConvertFactory::ChooseXPath(XsdField *field, int &index) const
{
    const int count = int(field->XPath().size());
    if (!m_xsdDataSet || !m_xsdDataSet->OnBeforeGenerateNode) {
        if (count > 1)
            raise(QStringLiteral("Campo \"%1\" possui mais de um XPath.").arg(field->name()));
        return;
    }
    m_xsdDataSet->OnBeforeGenerateNode(field->field(), index);
    if (index == -1)
        raise(QStringLiteral("XPath não escolhido para o campo \"%1\".").arg(field->name()));
    if (index < 0 || index >= count)
        raise(QStringLiteral("XPath escolhido para o campo \"%1\" inexistente.").arg(field->name()));
}

// A hook takes over completely: the flags are then not reset, and a field keeps the
// GenerateFieldInXML of an earlier record unless the hook sets it. Without a hook each value field
// is switched on.
void XsdConvertFactory::BeforeReadRecord(XsdClientDataSet *dataSet) const
{
    if (m_xsdDataSet && m_xsdDataSet->OnBeforeReadRecord) {
        m_xsdDataSet->OnBeforeReadRecord(dataSet);
        return;
    }
    for (int i = 0; i < dataSet->xsdFieldCount(); ++i)
        if (convIsValueField(dataSet->xsdField(i)))
            dataSet->xsdField(i)->GenerateFieldInXML = true;
}

// --- TX2 -------------------------------------------------------------------------------------

XsdConvertTx2ToDataSet::XsdConvertTx2ToDataSet(XsdCustomDataset *xsdDataSet) : XsdConvertFactory(xsdDataSet)
{
    // The mapping is read at construction, so its file name has to be set on the dataset before
    // the converter is made; otherwise there are no commands for Execute to recognise.
    LoadMapping();
}

void XsdConvertTx2ToDataSet::SetFileName(const QString &fileName)
{
    XsdConvertFactory::SetFileName(fileName);
    // Emptied before the file is tested, so that a missing file does not leave the lines of an
    // earlier one to be executed.
    Lines.clear();
    if (!QFileInfo(fileName).isFile())
        raise(QStringLiteral("Arquivo %1 não encontrado").arg(fileName));
    Utilitarios utilitarios;
    Lines = convSplitLines(utilitarios.ReadText(fileName));
}

void XsdConvertTx2ToDataSet::SetFileContent(const QString &text)
{
    XsdConvertFactory::SetFileContent(text);
    Lines = convSplitLines(text);
}

bool XsdConvertTx2ToDataSet::IsCommandLine(int index) const
{
    return index >= 0 && index < Lines.size() && IndexOfValue(Commands, Lines.at(index)) >= 0;
}

// The entry's left side names the dataset and the operation: "ide.insert" gives "ide" and
// "insert". An operation other than insert or post changes nothing, but the dataset still becomes
// the current one, because its index is returned.
int XsdConvertTx2ToDataSet::ExecuteCommand(int commandIndex)
{
    const QString &entry = Commands.at(commandIndex);
    const QString name = entry.left(entry.indexOf(QLatin1Char('=')));
    const QString dataSetName = name.left(name.indexOf(QLatin1Char('.')));
    QString operation = name;
    operation.remove(dataSetName + QLatin1Char('.'));
    CheckDataSets(XsdDataSet(), dataSetName);
    XsdDataSetList &list = XsdDataSet()->DataSets();
    for (int i = 0; i < list.Count(); ++i) {
        XsdClientDataSet *ds = list.Items(i);
        const bool match = ds->objectName().compare(dataSetName, Qt::CaseInsensitive) == 0
                           || (variant() == XsdVariant::MDFe && ds->XPath.compare(dataSetName, Qt::CaseInsensitive) == 0);
        if (!match)
            continue;
        if (operation == QLatin1String("insert"))
            ds->append();
        else if (operation == QLatin1String("post"))
            ds->post();
        return i;
    }
    // One past the last index, meaning that no dataset matched; Execute tests for it and skips the
    // fields that follow.
    return list.Count();
}

void XsdConvertTx2ToDataSet::SetFieldValue(int dataSetIndex, const QString &line)
{
    CheckDataSets(XsdDataSet(), QString());
    const int eq = int(line.indexOf(QLatin1Char('=')));
    const QString name = (eq < 0 ? line : line.left(eq)).trimmed();
    // Only the first equals sign separates: "obs=a=b" stores "a=b". The value keeps its spaces,
    // while the name is trimmed.
    const QString value = eq < 0 ? QString() : line.mid(eq + 1);
    XsdClientDataSet *ds = XsdDataSet()->DataSets().Items(dataSetIndex);
    XsdField *f = ds->findXsdField(name);
    if (!f || !f->field())
        raise(QStringLiteral("Campo \"%1\" não encontrado no DataSet \"%2\".").arg(name, ds->objectName()));
    f->field()->setAsString(value);
}

void XsdConvertTx2ToDataSet::Execute()
{
    if (Lines.isEmpty())
        raise(QStringLiteral("Arquivo Tx2 não atribuído."));
    if (!XsdDataSet() || XsdDataSet()->MappingFileName().isEmpty())
        raise(QStringLiteral("Arquivo de mapeamento não atribuído."));
    // Lines before the first command are skipped without being checked, so a text may open with
    // other content.
    int start = 0;
    while (start < Lines.size() && !IsCommandLine(start))
        ++start;
    if (start == Lines.size())
        raise(QStringLiteral("Nenhum comando encontrado no texto TX2."));

    QStringList knownNames;
    for (const QString &entry : std::as_const(FieldNames))
        knownNames << entry.left(entry.indexOf(QLatin1Char('=')));
    int current = -1;
    for (int i = start; i < Lines.size(); ++i) {
        const QString &line = Lines.at(i);
        if (convBlank(line))
            continue;
        try {
            const int command = IndexOfValue(Commands, line);
            if (command >= 0) {
                current = ExecuteCommand(command);
                continue;
            }
            const int eq = int(line.indexOf(QLatin1Char('=')));
            // A line without an equals sign gets an empty name, and so is refused as unknown or,
            // with IgnoreUnknownElements, passed over.
            const QString name = eq < 0 ? QString() : line.left(eq);
            if (!knownNames.contains(name.toLower())) {
                if (XsdDataSet()->IgnoreUnknownElements)
                    continue;
                // The counter starts at 0, so 1 is added to report the line as a text editor
                // numbers it.
                raise(QStringLiteral("Campo inválido: %1\rLinha %2").arg(name).arg(i + 1));
            }
            if (current == -1)
                raise(QStringLiteral("Campo não pode ser gravado sem atribuir um comando antes."));
            // The command named a dataset the engine ignores: so are its fields.
            if (current >= XsdDataSet()->DataSets().Count())
                continue;
            SetFieldValue(current, line);
        } catch (const EfdXSDTx2EmptyParent &) {
            // Already in the TX2 form, so it passes unchanged; the handler below gives a plain
            // EfdXSDEmptyParent the text that says a TX2 file was being loaded.
            throw;
        } catch (const EfdXSDEmptyParent &failure) {
            throw EfdXSDTx2EmptyParent(QStringLiteral("Erro ao carregar o arquivo Tx2: \r\n") + failure.message());
        }
    }
}

// --- XML -------------------------------------------------------------------------------------

XsdConvertXmlToDataSet::XsdConvertXmlToDataSet(XsdCustomDataset *xsdDataSet) : XsdConvertFactory(xsdDataSet) {}

void XsdConvertXmlToDataSet::SetFileName(const QString &fileName)
{
    XsdConvertFactory::SetFileName(fileName);
    // An empty name is accepted and leaves the document as it was; the TX2 reader raises in that
    // case.
    if (fileName.isEmpty())
        return;
    if (!QFileInfo(fileName).isFile())
        raise(QStringLiteral("Arquivo %1 não encontrado").arg(fileName));
    Utilitarios utilitarios;
    m_document.LoadXml(utilitarios.ReadText(fileName));
}

void XsdConvertXmlToDataSet::SetFileContent(const QString &text)
{
    XsdConvertFactory::SetFileContent(text);
    m_document.LoadXml(text);
}

// A leaf has exactly one child, a text or a CDATA section. Text mixed with elements or comments
// does not qualify, nor does an empty element. Attributes pass the test as well, since libxml2
// keeps their value as a text child.
bool XsdConvertXmlToDataSet::IsLeafNode(const Node &node) const
{
    if (node.isNull())
        return false;
    xmlNodePtr first = node.raw()->children;
    if (!first || first->next)
        return false;
    return first->type == XML_TEXT_NODE || first->type == XML_CDATA_SECTION_NODE;
}

XsdClientDataSet *XsdConvertXmlToDataSet::FindDataSetFor(const QString &name, const QString &xpath) const
{
    XsdDataSetList &list = XsdDataSet()->DataSets();
    for (int i = 0; i < list.Count(); ++i) {
        XsdClientDataSet *ds = list.Items(i);
        // The CTe variant goes by local name alone, wherever the element stands; MDFe compares the
        // full path and uses the name only for a dataset without one. The first match in list
        // order wins.
        if (variant() == XsdVariant::CTe) {
            if (ds->objectName() == name)
                return ds;
        } else if (ds->XPath.isEmpty() ? ds->objectName() == name : ds->XPath == xpath) {
            return ds;
        }
    }
    return nullptr;
}

void XsdConvertXmlToDataSet::ReadNode(const Node &node, const QString &xpath)
{
    if (node.isNull())
        return;
    xmlNodePtr raw = node.raw();
    const bool isElement = raw->type == XML_ELEMENT_NODE;
    const bool hasAttributes = isElement && raw->properties;
    // A node without children carries no value, so its field is not touched. The MDFe variant
    // still goes on when the element has attributes to read.
    if (!raw->children && (variant() == XsdVariant::CTe || !hasAttributes))
        return;
    const auto childPath = [&xpath](const QString &local) { return xpath.isEmpty() ? local : xpath + QLatin1Char('/') + local; };
    const auto attributePath = [&xpath](const QString &local) {
        return xpath.isEmpty() ? QLatin1Char('@') + local : xpath + QStringLiteral("/@") + local;
    };

    if (XsdClientDataSet *ds = isElement ? FindDataSetFor(node.localName(), xpath) : nullptr) {
        // Datasets nest in the XML, so the outer one is put back after the inner element has been
        // read; fields that follow it belong to the outer record again.
        XsdClientDataSet *previous = CurrentDataSet;
        CurrentDataSet = ds;
        ds->append();
        for (xmlAttrPtr a = raw->properties; a; a = a->next) {
            const Node attr(reinterpret_cast<xmlNodePtr>(a));
            ReadNode(attr, attributePath(attr.localName()));
        }
        for (xmlNodePtr c = raw->children; c; c = c->next) {
            const Node child(c);
            ReadNode(child, childPath(child.localName()));
        }
        ds->post();
        CurrentDataSet = previous;
        return;
    }
    if (IsLeafNode(node)) {
        if (XsdField *f = FieldByXPath(CurrentDataSet, xpath); f && f->field()) {
            QString text = node.text();
            // The markers are put back around the text so that convIsCData recognises the value
            // when the dataset is written as XML again.
            if (variant() == XsdVariant::MDFe && raw->children->type == XML_CDATA_SECTION_NODE)
                text = QStringLiteral("<![CDATA[%1]]>").arg(text);
            f->field()->setAsString(text);
        }
        return;
    }
    // An element that is neither dataset nor leaf is a mere container: its children and attributes
    // go to the current dataset under the longer path. A path without a matching field is passed
    // over silently.
    for (xmlNodePtr c = raw->children; c; c = c->next) {
        const Node child(c);
        ReadNode(child, childPath(child.localName()));
    }
    if (!CurrentDataSet || !isElement)
        return;
    for (xmlAttrPtr a = raw->properties; a; a = a->next) {
        const Node attr(reinterpret_cast<xmlNodePtr>(a));
        if (XsdField *f = FieldByXPath(CurrentDataSet, attributePath(attr.localName())); f && f->field())
            f->field()->setAsString(attr.text());
    }
}

void XsdConvertXmlToDataSet::Execute()
{
    if (!XsdDataSet() || XsdDataSet()->DataSets().Count() == 0)
        raise(QStringLiteral("Dataset ainda não foi criado"));
    if (m_document.Xml().isEmpty())
        raise(QStringLiteral("XML está vazio."));
    Node top;
    m_document.RootNode(top);
    XsdClientDataSet *root = XsdDataSet()->RootDataSet() ? XsdDataSet()->RootDataSet() : XsdDataSet()->DataSets().Items(0);
    // Compared by local name, so a prefix on the root does not matter. The type thrown is
    // EfdXSDEmptyParent for both variants, not the one raise would choose.
    if (top.isNull() || top.localName() != root->objectName())
        throw EfdXSDEmptyParent(QStringLiteral("Estrutura do XML não corresponde à estrutura da lista de datasets gerada"));
    CurrentDataSet = nullptr;
    // The path starts with the root's name and no leading slash, the form in which paths are
    // compared below it.
    ReadNode(top, top.localName());
}

// --- dataset ---------------------------------------------------------------------------------

void XsdConvertDatasetToXsdDataSet::Execute()
{
    raise(QStringLiteral("O conversor de datasets converte por ConvertDataSet; não há arquivo a converter."));
}

void XsdConvertDatasetToXsdDataSet::ConvertDataSet(cv::data::ClientDataSet *source)
{
    LoadMapping();
    if (!source || !XsdDataSet())
        return;
    // Source and target are paired by object name; with no dataset of that name nothing is copied
    // and no error is raised.
    XsdClientDataSet *target = XsdDataSet()->DataSetByName(source->objectName());
    if (!target)
        return;
    for (source->first(); !source->eof(); source->next()) {
        for (int i = 0; i < source->fieldCount(); ++i) {
            cv::data::Field *from = source->field(i);
            if (from->isNull())
                continue;
            cv::data::Field *to = target->findField(from->fieldName());
            if (!to)
                continue;
            // Appending waits for the first value to copy; the later fields of the same source row
            // find the target already in edit state and go into the same record.
            if (!target->isEditing())
                target->append();
            to->setValue(from->value());
        }
        target->post();
    }
}

}  // namespace cv::fiscal
