/*
 * Wraps libxml2 trees in documents that own their tree and nodes that only point into it. Text
 * becomes UTF-8 bytes, goes through one parser context that refuses a document type, and ends as a
 * document or an XmlError carrying the position. XPath queries run on a context kept per thread,
 * while lookups by local name or id walk the tree directly. Thread-local state also holds the
 * doctype flag and the folder the entity loader may read. An ErrorCapture comes first in parsing
 * and evaluation, because its constructor initialises the library and its lifetime bounds the
 * errors collected.
 */
#include "platform/xml/XmlDocument.h"
#include "platform/xml/XmlInternal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <libxml/c14n.h>
#include <libxml/dict.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <limits>
#include <mutex>

namespace cv::xml {

namespace {

// No network, no external DTD or entity, entities left as references.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;

// No document this system reads has a document type; one could declare entities that swell
// to gigabytes when referenced, so the parser stops at the declaration, before its subset.
thread_local bool t_doctypeSeen = false;

// Runs as the parser's internalSubset callback, where the context argument is the parser context
// itself. The flag outlives the stopped parser, so parse() can tell a refused document type from
// any other failure and word the error accordingly.
void refuseDoctype(void *ctx, const xmlChar *, const xmlChar *, const xmlChar *)
{
    t_doctypeSeen = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
}

// Canonical path set by AllowedFolder; while it is empty the loader refuses whatever it is asked
// for.
thread_local QString t_allowedFolder;

// Copies the text and frees nothing: a caller that received an allocated string still has to pass
// it to xmlFree.
QString fromXml(const xmlChar *text) { return text ? QString::fromUtf8(reinterpret_cast<const char *>(text)) : QString(); }
// The pointer is borrowed from the array. A temporary array lasts until the end of the full
// expression, so bytes(x.toUtf8()) fits only as an argument the called function does not keep.
const xmlChar *bytes(const QByteArray &b) { return reinterpret_cast<const xmlChar *>(b.constData()); }

// The published schema packages were written on a file system blind to case: an include may
// spell a file name in another case than the file has.
QString existingPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // Only the last part of the path is matched without regard to case: sub/TYPES.xsd finds
    // sub/types.xsd, but the folder itself must be spelled as the file system knows it.
    const QDir folder = info.absoluteDir();
    const QStringList same = folder.entryList({info.fileName()}, QDir::Files);   // filters ignore case
    // Exactly one match counts. With both Types.xsd and types.xsd in the folder, a request for
    // TYPES.xsd is ambiguous and gives a null path, as does no match.
    return same.size() == 1 ? QFileInfo(folder.filePath(same.first())).canonicalFilePath() : QString();
}

// Called for loads on any thread of the process; the folder it compares with is the calling
// thread's own. The requested name is reduced to a local path, then to the canonical path of an
// existing file, and only that result is opened.
xmlParserInputPtr guardedLoader(const char *url, const char *, xmlParserCtxtPtr ctxt)
{
    if (url && !t_allowedFolder.isEmpty()) {
        const QString text = QString::fromUtf8(url);
        QString path;
        const QUrl parsed(text);
        // A file URL and a plain path both end up in path. The absolute path test catches drive
        // letters, which parse as a scheme; an http URL matches neither branch, leaves path empty
        // and is refused.
        if (parsed.scheme() == QLatin1String("file"))
            path = parsed.toLocalFile();
        else if (parsed.scheme().isEmpty() || QDir::isAbsolutePath(text))
            path = text;
        if (!path.isEmpty()) {
            // Links and ".." are resolved before the comparison, so a path that starts inside the
            // folder but leads out of it is judged by where it ends.
            const QString canonical = existingPath(path);
            // The added slash keeps the match on whole folder names: with /a/pkg allowed,
            // /a/pkg/sub/types.xsd passes and /a/pkg2/types.xsd does not.
            if (!canonical.isEmpty() && canonical.startsWith(t_allowedFolder + QLatin1Char('/')))
                return xmlNewInputFromFile(ctxt, QFile::encodeName(canonical).constData());
        }
    }
    // Refused: the parser reports the entity as not loaded.
    return nullptr;
}

// Stands in for the default generic handler, which prints to stderr.
void silentGeneric(void *, const char *, ...) {}

// The context is the ErrorCapture that registered itself. The error belongs to libxml2 and is
// reused for the next one, so its contents are copied here.
void collect(void *ctx, xmlErrorPtr error)
{
    if (ctx && error)
        static_cast<detail::ErrorCapture *>(ctx)->errors.append(detail::toCaptured(error));
}

// Blank text goes only from nodes that hold at least one element, which takes a first pass to find
// out. Two spaces around a child element are removed, but an element whose whole content is one
// space keeps it, since there the space is the value.
void removeBlankText(xmlNodePtr node)
{
    bool hasElement = false;
    for (xmlNodePtr c = node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            hasElement = true;
    for (xmlNodePtr c = node->children; c;) {
        // Read before the node may be freed, as its next pointer goes with it.
        xmlNodePtr next = c->next;
        if (hasElement && c->type == XML_TEXT_NODE && xmlIsBlankNode(c)) {
            xmlUnlinkNode(c);
            xmlFreeNode(c);
        } else if (c->type == XML_ELEMENT_NODE) {
            removeBlankText(c);
        }
        c = next;
    }
}

xmlNsPtr asNs(xmlNodePtr n) { return reinterpret_cast<xmlNsPtr>(n); }
// Works on a cast xmlNs because both structures hold their type right after one leading pointer.
// The other fields do not line up, so methods test this before they read anything else from the
// node.
bool isNs(xmlNodePtr n) { return n && n->type == XML_NAMESPACE_DECL; }

// XPath hands out copies of namespace nodes that die with the result; keep the
// declaration they stand for instead.
xmlNodePtr keepable(xmlDocPtr doc, xmlNodePtr n)
{
    if (!isNs(n))
        return n;
    xmlNsPtr copy = asNs(n);
    // In the copies XPath makes, the next field holds the element the namespace node was found on,
    // not another declaration. Anything but an element there gives null, and select() leaves that
    // entry out.
    xmlNodePtr owner = reinterpret_cast<xmlNodePtr>(copy->next);
    if (!owner || owner->type != XML_ELEMENT_NODE)
        return nullptr;
    // Searches from the element upwards, so a declaration inherited from an ancestor is found too.
    // The result belongs to the tree and lives as long as the document.
    xmlNsPtr original = xmlSearchNs(doc, owner, copy->prefix);
    return reinterpret_cast<xmlNodePtr>(original);
}

// A new context registers every XPath function again, which costs more than most of the
// expressions: each thread keeps one and points it at the document of each run.
struct XPathContextoDaThread
{
    xmlXPathContextPtr ctx = xmlXPathNewContext(nullptr);
    ~XPathContextoDaThread() { xmlXPathFreeContext(ctx); }
};

// Holds what one evaluation leaves behind: the result object is owned, the context is borrowed
// from the thread. The caller creates it before evaluate(), so its destructor also cleans up when
// evaluate() throws.
struct XPathRun
{
    xmlXPathContextPtr ctx = nullptr;
    xmlXPathObjectPtr obj = nullptr;
    bool nomesRegistrados = false;
    ~XPathRun()
    {
        if (obj)
            xmlXPathFreeObject(obj);
        // The context serves later runs on this thread, which must not see the prefixes of this
        // one.
        if (ctx && nomesRegistrados)
            xmlXPathRegisteredNsCleanup(ctx);
    }
};

void evaluate(XPathRun &run, xmlDocPtr doc, const QString &xpath, const Namespaces &namespaces)
{
    if (!doc)
        throw XmlError(QStringLiteral("no document loaded"));
    // Comes before the thread's context is made, since its constructor initialises libxml2.
    detail::ErrorCapture capture;
    thread_local XPathContextoDaThread contexto;
    run.ctx = contexto.ctx;
    run.ctx->doc = doc;
    // The document itself is the context node, so relative paths ("./a", ".//b") find its nodes.
    run.ctx->node = reinterpret_cast<xmlNodePtr>(doc);
    // Prefixes are looked up in this array before the registered ones, so it is emptied to let the
    // bindings passed in decide.
    run.ctx->namespaces = nullptr;
    run.ctx->nsNr = 0;
    // Registration copies both strings, so the temporary arrays may go at once. A prefix listed
    // twice ends up with its last URI.
    for (const auto &[prefix, uri] : namespaces)
        xmlXPathRegisterNs(run.ctx, bytes(prefix.toUtf8()), bytes(uri.toUtf8()));
    run.nomesRegistrados = !namespaces.isEmpty();
    run.obj = xmlXPathEvalExpression(bytes(xpath.toUtf8()), run.ctx);
    if (!run.obj) {
        const QString why = capture.firstMessage();
        throw XmlError(QStringLiteral("invalid XPath expression %1: %2").arg(xpath, why.isEmpty() ? QStringLiteral("evaluation failed") : why));
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------

namespace detail {

// The handlers in force are saved before this object's own replace them, so captures nest: the
// inner one takes the errors and the outer one is put back when it ends. The object's address is
// registered with libxml2, so it must stay where it is.
ErrorCapture::ErrorCapture()
    : m_prevStructuredCtx(xmlStructuredErrorContext), m_prevStructured(xmlStructuredError),
      m_prevGenericCtx(xmlGenericErrorContext), m_prevGeneric(xmlGenericError)
{
    initialise();
    xmlSetGenericErrorFunc(nullptr, silentGeneric);
    xmlSetStructuredErrorFunc(this, collect);
}

ErrorCapture::~ErrorCapture()
{
    xmlSetStructuredErrorFunc(m_prevStructuredCtx, m_prevStructured);
    xmlSetGenericErrorFunc(m_prevGenericCtx, m_prevGeneric);
}

QString ErrorCapture::firstMessage() const { return errors.isEmpty() ? QString() : errors.first().message; }

CapturedError toCaptured(const xmlError *error)
{
    CapturedError c;
    // Parser messages end with a line break, which trimming removes.
    c.message = QString::fromUtf8(error->message ? error->message : "unknown error").trimmed();
    c.line = error->line;
    // For parser errors libxml2 keeps the column in int2.
    c.column = error->int2;
    return c;
}

// The old value is saved first, so scopes can nest. The folder is stored in canonical form because
// guardedLoader() compares canonical paths; a folder that does not exist gives an empty one, which
// allows nothing.
AllowedFolder::AllowedFolder(const QString &folder) : m_previous(t_allowedFolder)
{
    t_allowedFolder = QFileInfo(folder).canonicalFilePath();
}

AllowedFolder::~AllowedFolder() { t_allowedFolder = m_previous; }

}  // namespace detail

// ---------------------------------------------------------------------------------------

void initialise()
{
    // Concurrent first callers wait here until the loader is installed, so none of them goes on
    // with the default one.
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(guardedLoader);
    });
}

XmlError::XmlError(const QString &reason, int line, int column)
    : std::runtime_error(
          (line > 0 ? QStringLiteral("line %1, column %2: %3").arg(line).arg(column).arg(reason) : reason).toStdString()),
      m_reason(reason), m_line(line), m_column(column)
{
}

// Gathers the bindings in the order written, duplicates included, and passes over text that does
// not fit the pattern without an error.
Namespaces parseNamespaces(const QString &declarations)
{
    static const QRegularExpression re(QStringLiteral(R"re(xmlns:([A-Za-z_][\w.\-]*)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"));
    Namespaces out;
    auto it = re.globalMatch(declarations);
    while (it.hasNext()) {
        const auto m = it.next();
        // Group 2 is the URI in double quotes and group 3 the one in single quotes; the group that
        // took no part in the match is null.
        out.append({m.captured(1), m.captured(2).isNull() ? m.captured(3) : m.captured(2)});
    }
    return out;
}

// ---------------------------------------------------------------------------------------

bool Node::isElement() const { return m_node && m_node->type == XML_ELEMENT_NODE; }

QString Node::name() const
{
    if (!m_node)
        return {};
    if (isNs(m_node))
        return fromXml(asNs(m_node)->prefix);
    // An element bound to prefix p with local name a gives "p:a"; one in a default namespace has
    // no prefix to show and gives just "a".
    if (m_node->ns && m_node->ns->prefix && (m_node->type == XML_ELEMENT_NODE || m_node->type == XML_ATTRIBUTE_NODE))
        return fromXml(m_node->ns->prefix) + QLatin1Char(':') + fromXml(m_node->name);
    return fromXml(m_node->name);
}

QString Node::localName() const
{
    if (!m_node)
        return {};
    return isNs(m_node) ? fromXml(asNs(m_node)->prefix) : fromXml(m_node->name);
}

QString Node::namespaceUri() const
{
    if (!m_node || isNs(m_node))
        return {};
    return m_node->ns ? fromXml(m_node->ns->href) : QString();
}

QString Node::text() const
{
    if (!m_node)
        return {};
    if (isNs(m_node))
        return fromXml(asNs(m_node)->href);
    // For an element this joins the text of the whole subtree: x followed by a child holding y
    // gives "xy". The string is allocated for the caller and freed once copied.
    xmlChar *content = xmlNodeGetContent(m_node);
    const QString out = fromXml(content);
    xmlFree(content);
    return out;
}

QString Node::markup() const
{
    if (!m_node)
        return {};
    if (isNs(m_node)) {
        const QString prefix = fromXml(asNs(m_node)->prefix);
        return (prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix) + QStringLiteral("=\"") + text() + QLatin1Char('"');
    }
    xmlBufferPtr buf = xmlBufferCreate();
    if (m_node->type == XML_ELEMENT_NODE && m_node->parent && m_node->parent->type == XML_ELEMENT_NODE) {
        // Copied out of its tree, the element declares the namespaces it inherited, so its
        // markup stands as a document of its own.
        xmlDocPtr holder = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
        xmlNodePtr copy = xmlDocCopyNode(m_node, holder, 1);
        // From here the copy belongs to the holder, so freeing the holder frees both.
        xmlDocSetRootElement(holder, copy);
        xmlNodeDump(buf, holder, copy, 0, 0);
        xmlFreeDoc(holder);
    } else {
        xmlNodeDump(buf, m_node->doc, m_node, 0, 0);
    }
    QString out = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    // libxml2 writes an attribute with the space that separates it from what precedes it.
    if (m_node->type == XML_ATTRIBUTE_NODE)
        out = out.trimmed();
    return out;
}

QString Node::attribute(const QString &name) const
{
    if (!isElement())
        return {};
    // Matches the local name whatever namespace the attribute is in, so a prefixed name finds
    // nothing. Use hasAttribute() to tell a missing attribute from an empty one.
    xmlChar *v = xmlGetProp(m_node, bytes(name.toUtf8()));
    const QString out = fromXml(v);
    xmlFree(v);
    return out;
}

bool Node::hasAttribute(const QString &name) const
{
    return isElement() && xmlHasProp(m_node, bytes(name.toUtf8())) != nullptr;
}

QList<Node> Node::childElements() const
{
    QList<Node> out;
    if (!isElement())
        return out;
    for (xmlNodePtr c = m_node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            out.append(Node(c));
    return out;
}

Node Node::firstChildElement() const
{
    if (!isElement())
        return {};
    for (xmlNodePtr c = m_node->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE)
            return Node(c);
    return {};
}

int Node::line() const
{
    return m_node && !isNs(m_node) ? int(xmlGetLineNo(m_node)) : 0;
}

// The root's parent in the tree is the document, not an element, so it gives a null node and a
// climb towards the root ends there.
Node Node::parent() const
{
    if (!m_node || isNs(m_node) || !m_node->parent || m_node->parent->type != XML_ELEMENT_NODE)
        return {};
    return Node(m_node->parent);
}

// ---------------------------------------------------------------------------------------

Document::Document() = default;
Document::~Document()
{
    if (m_doc)
        xmlFreeDoc(m_doc);
}
// Emptying the source leaves one owner, so the tree is freed once.
Document::Document(Document &&other) noexcept : m_doc(std::exchange(other.m_doc, nullptr)) {}
Document &Document::operator=(Document &&other) noexcept
{
    // Without this test, a document moved onto itself would free its tree and then keep the
    // pointer to it.
    if (this != &other) {
        if (m_doc)
            xmlFreeDoc(m_doc);
        m_doc = std::exchange(other.m_doc, nullptr);
    }
    return *this;
}

Document Document::parse(const QByteArray &text)
{
    detail::ErrorCapture capture;
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw XmlError(QStringLiteral("out of memory"));
    // The parser takes the length as an int, so a larger size would not survive the cast below.
    if (text.size() > std::numeric_limits<int>::max()) {
        xmlFreeParserCtxt(ctxt);
        throw XmlError(QStringLiteral("document too large"));
    }
    // The handler table belongs to this context, so other parses keep theirs.
    ctxt->sax->internalSubset = refuseDoctype;
    // An earlier refusal on this thread leaves the flag set, which would condemn the next document
    // too.
    t_doctypeSeen = false;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, text.constData(), int(text.size()), nullptr, nullptr, kParseOptions);
    if (t_doctypeSeen) {
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw XmlError(QStringLiteral("document type declarations are not accepted"));
    }
    if (!doc || !ctxt->wellFormed) {
        detail::CapturedError why;
        // The context's own last error is preferred, then the first one captured, then a message
        // made here. The error lives in the context, so it is copied before the context is freed.
        if (const xmlError *e = xmlCtxtGetLastError(ctxt); e && e->message)
            why = detail::toCaptured(e);
        else if (!capture.errors.isEmpty())
            why = capture.errors.first();
        else
            why.message = text.trimmed().isEmpty() ? QStringLiteral("empty document") : QStringLiteral("not well-formed");
        if (doc)
            xmlFreeDoc(doc);
        xmlFreeParserCtxt(ctxt);
        throw XmlError(why.message, why.line, why.column);
    }
    xmlFreeParserCtxt(ctxt);
    return Document(doc);
}

Document Document::parse(const QString &text)
{
    // A declared encoding would lie about the UTF-8 we hand over.
    // The declaration is found by hand: a pattern over the text checked the whole document
    // before it looked at its first characters, and documents are parsed many times a batch.
    QString t = text;
    qsizetype i = 0;
    // Skips the space and the characters from tab to carriage return (9 to 13) in front of the
    // declaration.
    while (i < t.size() && (t[i] == u' ' || (t[i] >= u'\t' && t[i] <= u'\r')))
        ++i;
    if (QStringView(t).mid(i).startsWith(u"<?xml")) {
        const qsizetype fim = t.indexOf(u'>', i + 5);
        // The ">" must close a "?>" beyond the opening five characters. In "<?xml?>" it sits at 6
        // with the "?" at 5 and passes; in "<?xml>" it sits at 5 and fails; a missing one is -1
        // and fails as well.
        if (fim > i + 5 && t[fim - 1] == u'?') {
            QString head = t.left(fim + 1);
            if (head.contains(QLatin1String("encoding"))) {
                // The back-reference makes the closing quote the same kind as the opening one.
                static const QRegularExpression enc(QStringLiteral(R"re(encoding\s*=\s*(["'])[^"']*\1)re"));
                head.replace(enc, QStringLiteral("encoding=\"UTF-8\""));
                t.replace(0, fim + 1, head);
            }
        }
    }
    return parse(t.toUtf8());
}

Document Document::parseFile(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw XmlError(QStringLiteral("cannot read %1: %2").arg(fileName, f.errorString()));
    // The raw bytes go to the byte overload, so an encoding declared in the file is honoured, not
    // rewritten.
    return parse(f.readAll());
}

// Says whether parse() accepts the text, so a well-formed document with a document type also gives
// false.
bool Document::isWellFormed(const QByteArray &text)
{
    try {
        parse(text);
        return true;
    } catch (const XmlError &) {
        return false;
    }
}

Document Document::copy() const
{
    if (!m_doc)
        return {};
    xmlDocPtr doc = xmlCopyDoc(m_doc, 1);
    if (!doc)
        throw XmlError(QStringLiteral("out of memory"));
    return Document(doc);
}

Node Document::root() const { return m_doc ? Node(xmlDocGetRootElement(m_doc)) : Node(); }

namespace {
// The document written in the given encoding; every format but "as written" drops the blank
// text between elements first, on a copy.
QByteArray serialise(xmlDocPtr source, Document::Format format, const char *encoding)
{
    xmlDocPtr doc = source;
    if (format != Document::Format::AsWritten) {
        doc = xmlCopyDoc(source, 1);
        if (xmlNodePtr root = xmlDocGetRootElement(doc))
            removeBlankText(root);
    }
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, encoding, format == Document::Format::Indented ? XML_SAVE_FORMAT : 0);
    xmlSaveDoc(save, doc);
    // Closing flushes the remaining output into the buffer, so the buffer is read only afterwards.
    xmlSaveClose(save);
    QByteArray out(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    if (doc != source)
        xmlFreeDoc(doc);
    return out;
}
} // namespace

QByteArray Document::toBytes(Format format) const
{
    if (!m_doc)
        return {};
    // Keeps the declared encoding, so the bytes match the declaration written with them.
    return serialise(m_doc, format, m_doc->encoding ? reinterpret_cast<const char *>(m_doc->encoding) : "UTF-8");
}

QString Document::toString(Format format) const
{
    // Text is UTF-8 whatever the document declared.
    if (!m_doc)
        return {};
    return QString::fromUtf8(serialise(m_doc, format, "UTF-8"));
}

QByteArray Document::canonical() const
{
    if (!m_doc)
        return {};
    xmlChar *out = nullptr;
    // A null node set means the whole document, and the 0 leaves comments out.
    const int size = xmlC14NDocDumpMemory(m_doc, nullptr, XML_C14N_1_0, nullptr, 0, &out);
    if (size < 0)
        throw XmlError(QStringLiteral("canonicalisation failed"));
    QByteArray result(reinterpret_cast<const char *>(out), size);
    xmlFree(out);
    return result;
}

QList<Node> Document::select(const QString &xpath, const Namespaces &namespaces) const
{
    XPathRun run;
    evaluate(run, m_doc, xpath, namespaces);
    QList<Node> out;
    // A string, number or boolean result gives an empty list, not an error; evaluateString() is
    // the way to read those.
    if (run.obj->type == XPATH_NODESET && run.obj->nodesetval) {
        // keepable() has to run while the result is alive, because it reads the namespace copies
        // that are freed with it.
        for (int i = 0; i < run.obj->nodesetval->nodeNr; ++i)
            if (xmlNodePtr n = keepable(m_doc, run.obj->nodesetval->nodeTab[i]))
                out.append(Node(n));
    }
    return out;
}

Node Document::selectOne(const QString &xpath, const Namespaces &namespaces) const
{
    const QList<Node> all = select(xpath, namespaces);
    return all.isEmpty() ? Node() : all.first();
}

QString Document::evaluateString(const QString &xpath, const Namespaces &namespaces) const
{
    XPathRun run;
    evaluate(run, m_doc, xpath, namespaces);
    // A node set converts to the string value of its first node in document order, or to an empty
    // string when it has none; count(/r/a) over two such elements gives "2".
    xmlChar *s = xmlXPathCastToString(run.obj);
    const QString out = fromXml(s);
    xmlFree(s);
    return out;
}

// Appends a node before going into its children, which yields document order. The list is shared
// by all levels, so with a limit of 1 the first match makes the loops at every depth stop.
static void collectByLocalName(xmlNodePtr node, const QByteArray &name, int limit, QList<Node> &out)
{
    for (xmlNodePtr n = node; n && (limit <= 0 || out.size() < limit); n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (name == reinterpret_cast<const char *>(n->name))
            out.append(Node(n));
        collectByLocalName(n->children, name, limit, out);
    }
}

// Raises an error without a document, as the XPath methods do, whereas elementById() returns a
// null node.
QList<Node> Document::elementsByLocalName(const QString &localName, int limit) const
{
    if (!m_doc)
        throw XmlError(QStringLiteral("no document loaded"));
    QList<Node> out;
    collectByLocalName(m_doc->children, localName.toUtf8(), limit, out);
    return out;
}

// Goes depth first, so among duplicate ids the first in document order wins. Only an attribute in
// no namespace is considered, and its value must equal the id byte for byte.
static xmlNodePtr findById(xmlNodePtr node, const xmlChar *attr, const QByteArray &id)
{
    for (xmlNodePtr n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (xmlChar *v = xmlGetNoNsProp(n, attr)) {
            const bool match = id == reinterpret_cast<const char *>(v);
            xmlFree(v);
            if (match)
                return n;
        }
        if (xmlNodePtr found = findById(n->children, attr, id))
            return found;
    }
    return nullptr;
}

// Moves the nodes themselves, not a copy: Node handles into the element stay on the same nodes,
// whose life now follows the returned document. Taking the root leaves this document without one.
Document Document::takeOut(const Node &element)
{
    xmlNodePtr n = element.raw();
    if (!m_doc || !n || n->doc != m_doc || n->type != XML_ELEMENT_NODE)
        return {};
    // Must happen while the element is still in place: its namespace may be declared on an
    // ancestor that stays behind. Taking p:b out of a p:a that declares p gives a p:b with its own
    // declaration of p.
    if (n->ns) {
        bool declared = false;
        for (xmlNsPtr d = n->nsDef; d && !declared; d = d->next)
            declared = d == n->ns;
        if (!declared)
            xmlSetNs(n, xmlNewNs(n, n->ns->href, n->ns->prefix));
    }
    xmlDocPtr alone = xmlNewDoc(reinterpret_cast<const xmlChar *>("1.0"));
    // The names of the nodes moved belong to this document's dictionary.
    if (m_doc->dict) {
        alone->dict = m_doc->dict;
        // Both documents release the dictionary when freed; without a second reference, the first
        // to go could take the other's names with it.
        xmlDictReference(alone->dict);
    }
    xmlUnlinkNode(n);
    xmlDocSetRootElement(alone, n);
    // What pointed at a declaration left behind points at the one the element now carries.
    xmlReconciliateNs(alone, n);
    return Document(alone);
}

Node Document::elementById(const QString &id, const QString &attributeName) const
{
    if (!m_doc)
        return {};
    return Node(findById(xmlDocGetRootElement(m_doc), bytes(attributeName.toUtf8()), id.toUtf8()));
}

}  // namespace cv::xml
