#pragma once
// The small helpers the service methods and providers share.

#include "platform/data/Provider.h"

#include <QString>
#include <QVariant>

namespace cv::service::server::comum {

inline QString s(const char *t) { return QString::fromUtf8(t); }
inline QString txt(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
[[noreturn]] inline void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

} // namespace cv::service::server::comum
