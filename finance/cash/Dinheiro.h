#pragma once
// Money as ten-thousandths: the sums of the closing and of the cash movement reports.

#include <QtGlobal>
#include <cmath>

namespace cv::finance::caixa {

inline qint64 emDezMilesimos(double v) { return std::llround(v * 10000.0); }
inline double deDezMilesimos(qint64 v) { return double(v) / 10000.0; }

} // namespace cv::finance::caixa
