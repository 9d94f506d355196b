#pragma once
// The campaign screens' texts are written in UTF-8 in the sources.

#include <QString>

namespace cv::sales {

inline QString u8(const char *t) { return QString::fromUtf8(t); }

} // namespace cv::sales
