/*
 * Validates XML documents against XSD files, keeping each compiled schema for later calls. A call
 * resolves the schema name to its canonical path, fetches or compiles the schema under the mutex,
 * then validates outside it with a context of its own. The mutex guards both maps, the compiled
 * schemas and the resolved names. Validation errors come back as a list sorted by line, while a
 * missing or uncompilable schema raises XmlError.
 */
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlInternal.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <libxml/xmlschemas.h>

#include <algorithm>

namespace cv::xml {

struct SchemaCache::Private
{
    mutable QMutex mutex;
    QHash<QString, xmlSchemaPtr> schemas;
    // The canonical path of each absolute name asked for: resolving it walks every folder of
    // the path, on every validation.
    QHash<QString, QString> canonical;

    // Schemas are freed only here. No entry is removed earlier, so a pointer fetched under the
    // lock stays usable after the lock is released.
    ~Private()
    {
        for (xmlSchemaPtr s : std::as_const(schemas))
            xmlSchemaFree(s);
    }
};

SchemaCache::SchemaCache() : d(std::make_unique<Private>()) {}
SchemaCache::~SchemaCache() = default;

SchemaCache &SchemaCache::instance()
{
    static SchemaCache cache;
    return cache;
}

int SchemaCache::compiledCount() const
{
    QMutexLocker lock(&d->mutex);
    return int(d->schemas.size());
}

// Runs with the cache's mutex held by validate. On failure it throws before anything is inserted,
// so the next call for that path tries again.
static xmlSchemaPtr compile(const QString &path)
{
    detail::ErrorCapture capture;
    detail::AllowedFolder allowed(QFileInfo(path).absolutePath());
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(QFile::encodeName(path).constData());
    xmlSchemaPtr schema = parser ? xmlSchemaParse(parser) : nullptr;
    if (parser)
        xmlSchemaFreeParserCtxt(parser);
    if (!schema) {
        QStringList why;
        for (const auto &e : std::as_const(capture.errors))
            why << e.message;
        throw XmlError(QStringLiteral("cannot compile schema %1: %2").arg(path, why.isEmpty() ? QStringLiteral("unknown reason") : why.join(QStringLiteral("; "))));
    }
    return schema;
}

static void collectValidity(void *ctx, xmlErrorPtr error)
{
    if (!error)
        return;
    auto *list = static_cast<QList<ValidationError> *>(ctx);
    // libxml2 ends its messages with a line break, which trimmed removes.
    list->append({error->line, QString::fromUtf8(error->message ? error->message : "invalid").trimmed()});
}

QList<ValidationError> SchemaCache::validate(const Document &document, const QString &schemaFile)
{
    const QFileInfo info(schemaFile);
    // Tested on every call, so a schema file that has since been deleted is reported as not found
    // even if its compiled form is cached.
    if (!info.isFile())
        throw XmlError(QStringLiteral("schema file not found: %1").arg(schemaFile));
    QString path;
    {
        // The lock covers only the lookup; the path is resolved outside it. Two threads may
        // resolve the same name at once, and the later insert simply replaces the earlier.
        QMutexLocker lock(&d->mutex);
        path = d->canonical.value(schemaFile);
    }
    if (path.isEmpty()) {
        path = info.canonicalFilePath();
        if (path.isEmpty())
            throw XmlError(QStringLiteral("schema file not found: %1").arg(schemaFile));
        // A relative name depends on the current folder of the moment.
        if (info.isAbsolute()) {
            QMutexLocker lock(&d->mutex);
            d->canonical.insert(schemaFile, path);
        }
    }
    if (document.isNull())
        throw XmlError(QStringLiteral("no document loaded"));

    xmlSchemaPtr schema = nullptr;
    {
        // Compiling under the lock keeps two threads from compiling the same file twice;
        // validation itself runs unlocked on the shared, read-only schema.
        QMutexLocker lock(&d->mutex);
        // The key is the canonical path, so a symbolic link and its target share one compiled
        // schema.
        schema = d->schemas.value(path);
        if (!schema) {
            schema = compile(path);
            d->schemas.insert(path, schema);
        }
    }

    detail::ErrorCapture capture;
    QList<ValidationError> errors;
    xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
    xmlSchemaSetValidStructuredErrors(valid, collectValidity, &errors);
    const int rc = xmlSchemaValidateDoc(valid, document.raw());
    xmlSchemaFreeValidCtxt(valid);
    if (rc != 0 && errors.isEmpty())
        errors.append({0, rc < 0 ? QStringLiteral("internal validation error") : QStringLiteral("document is not valid")});
    std::stable_sort(errors.begin(), errors.end(), [](const ValidationError &a, const ValidationError &b) { return a.line < b.line; });
    return errors;
}

QList<ValidationError> SchemaCache::validate(const QByteArray &xml, const QString &schemaFile)
{
    // The temporary Document lives until the call returns, and the returned errors hold their own
    // strings.
    return validate(Document::parse(xml), schemaFile);
}

}  // namespace cv::xml
