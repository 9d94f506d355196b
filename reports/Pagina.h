#pragma once
// How the management reports place a text on their pages: centred on a column it starts half
// its length before it, never before column 1 (a full-width rule centred on the middle column
// starts at 1).

#include "platform/print/TextJob.h"

#include <algorithm>

namespace cv::reports {

inline void centraNaColuna(print::TextJob &job, int linha, int coluna, const QString &texto, int estilo = 0)
{
    job.print(linha, std::max(1, coluna - print::widthInCells(texto, estilo, job.settings().pitch) / 2), texto, estilo);
}

} // namespace cv::reports
