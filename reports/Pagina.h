#pragma once
// How the management reports place a text on their pages: centred on a column it starts half
// its length before it, never before column 1 (a full-width rule centred on the middle column
// starts at 1).

#include "platform/print/TextJob.h"

#include <algorithm>

namespace cv::reports {

// The management reports' job: 66 lines at six per inch through the spooler, no port test, in
// the preview; `listrada`: fitted to the window on striped pages.
inline print::TextSettings folhaGerencial(print::Pitch pitch, int colunas, const QString &titulo,
                                          print::PrinterModel modo = print::PrinterModel::Epson, bool listrada = true)
{
    print::TextSettings s = print::previewedReport(pitch, 66, colunas, titulo);
    s.printer = modo;
    s.useSpooler = true;
    s.testPort = false;
    if (listrada) {
        s.preview.zoom = -1;
        s.preview.look = print::PageLook::Striped;
    }
    return s;
}

inline void centraNaColuna(print::TextJob &job, int linha, int coluna, const QString &texto, int estilo = 0)
{
    job.print(linha, std::max(1, coluna - print::widthInCells(texto, estilo, job.settings().pitch) / 2), texto, estilo);
}

} // namespace cv::reports
