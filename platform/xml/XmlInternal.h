#pragma once
// Shared by the xml layer's sources only.
#include <QList>
#include <QString>

#include <libxml/xmlerror.h>

namespace cv::xml::detail {

struct CapturedError
{
    QString message;
    int line = 0;
    int column = 0;
};

// Collects libxml2's errors of this thread while it lives, instead of letting them reach
// stderr; the previous handlers come back when it ends.
class ErrorCapture
{
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture &) = delete;
    ErrorCapture &operator=(const ErrorCapture &) = delete;
    QList<CapturedError> errors;
    QString firstMessage() const;

private:
    void *m_prevStructuredCtx;
    xmlStructuredErrorFunc m_prevStructured;
    void *m_prevGenericCtx;
    xmlGenericErrorFunc m_prevGeneric;
};

CapturedError toCaptured(const xmlError *error);

// While it lives, the entity loader of this thread reads files inside `folder` (schema
// includes and imports); nothing else, ever.
class AllowedFolder
{
public:
    explicit AllowedFolder(const QString &folder);
    ~AllowedFolder();
    AllowedFolder(const AllowedFolder &) = delete;
    AllowedFolder &operator=(const AllowedFolder &) = delete;

private:
    QString m_previous;
};

}  // namespace cv::xml::detail
