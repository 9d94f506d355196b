#pragma once
// XSD validation. A schema file is compiled once and shared by every thread; its includes
// and imports are read only from inside its own folder (a schema package), never from
// another path or a URL. The process's current folder is never touched.
#include "platform/xml/XmlDocument.h"

#include <QList>
#include <QString>

#include <memory>

namespace cv::xml {

struct ValidationError
{
    int line = 0;
    QString message;
    bool operator==(const ValidationError &) const = default;
};

class SchemaCache
{
public:
    static SchemaCache &instance();

    // Every error of `document` against `schemaFile`, in document order; empty when
    // valid. Raises XmlError when the schema cannot be read or compiled.
    QList<ValidationError> validate(const Document &document, const QString &schemaFile);
    QList<ValidationError> validate(const QByteArray &xml, const QString &schemaFile);

    int compiledCount() const;

    SchemaCache();
    ~SchemaCache();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace cv::xml
