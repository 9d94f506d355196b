#pragma once
// Installation-specific rules of the management reports, each one named predicate over the
// session record (the installation name, trimmed, compared exactly).

#include "shell/Config.h"

namespace cv::reports::instalacao {

// The bills per origin and destination start on the flat listing by number.
inline bool emitidosPorFilialSemQuebra(const shell::TConfig &c) { return c.NomeFantasia.trimmed() == QLatin1String("CABRUNEL"); }

} // namespace cv::reports::instalacao
