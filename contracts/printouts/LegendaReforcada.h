#pragma once
// Captions made darker on dot-matrix contracts: the caption alone, then the caption with its
// value at the same cell, so the caption is struck twice (the shorter text goes first).

#include "platform/print/TextLayout.h"

namespace cv::contracts::printouts {

inline QList<print::layout::LayoutItem> legendaReforcada(int linha, int coluna, const QString &legenda,
                                                         const print::layout::Text &valor, int estilo = 0)
{
    using namespace print::layout;
    return {cell(linha, coluna, lit(legenda), estilo), cell(linha, coluna, lit(legenda) + valor, estilo)};
}

// A caption without a value, struck twice.
inline QList<print::layout::LayoutItem> legendaDupla(int linha, int coluna, const QString &legenda, int estilo = 0)
{
    using namespace print::layout;
    return {cell(linha, coluna, lit(legenda), estilo), cell(linha, coluna, lit(legenda), estilo)};
}

} // namespace cv::contracts::printouts
