#pragma once
// The short text helper of the customer-service screens: their literals are UTF-8.

#include <QString>

namespace cv::service {

inline QString u8(const char *t) { return QString::fromUtf8(t); }

} // namespace cv::service
