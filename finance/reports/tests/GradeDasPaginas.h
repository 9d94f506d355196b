#pragma once
// The reports' pages read back as grids: the text at each (line, column) of 4 mm by 1 mm.

#include "platform/print/PageModel.h"

#include <QStringList>

#include <cmath>
#include <map>

namespace cv::finance::relatorios::teste {

using PaginaEmGrade = std::map<std::pair<int, int>, QString>;

inline PaginaEmGrade emGrade(const print::Page &p)
{
    PaginaEmGrade g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left()))}] = i.text.trimmed();
    return g;
}

// "<nada>" where nothing stands.
inline QString naGrade(const PaginaEmGrade &g, int linha, int coluna)
{
    const auto i = g.find({linha, coluna});
    return i == g.end() ? QStringLiteral("<nada>") : i->second;
}

// Every text at a column below the page heading (line 8), page after page.
inline QStringList naColunaDasPaginas(const print::PageDocument &doc, int coluna)
{
    QStringList r;
    for (const print::Page &p : doc.pages)
        for (const auto &[k, v] : emGrade(p))
            if (k.second == coluna && k.first > 8)
                r << v;
    return r;
}

// The texts of the items of a name, page after page (the banded reports name their items).
inline QStringList itensDasPaginas(const print::PageDocument &doc, const char *nome)
{
    QStringList r;
    for (const print::Page &p : doc.pages)
        for (const print::PageItem &i : p.items)
            if (i.name == QLatin1String(nome))
                r << i.text;
    return r;
}

} // namespace cv::finance::relatorios::teste
