#pragma once
// A page model as text lines for the golden files of the load printouts: each text at its grid
// cell (1 mm a column), each rule as "=", a form feed between pages.
#include "platform/print/PageModel.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <map>

namespace cv::loads {

// The page as text lines: each text at its grid cell (1 mm a column), each rule as "=".
inline QStringList gradeDaPagina(const print::Page &p, double passo)
{
    QStringList linhas;
    const auto poe = [&](int linha, int coluna, const QString &texto) {
        while (linhas.size() <= linha)
            linhas.append(QString());
        QString &l = linhas[linha];
        if (l.size() < coluna + texto.size())
            l = l.leftJustified(coluna + texto.size());
        l.replace(coluna, texto.size(), texto);
    };
    for (const print::PageItem &i : p.items) {
        if (i.kind == print::PageItem::Kind::Text)
            poe(int(std::lround(i.rectMm.top() / passo)), int(std::lround(i.rectMm.left())) - 1, i.text);
        else if (i.kind == print::PageItem::Kind::Line)
            poe(int(std::lround(i.rectMm.top() / passo + 1 / 3.6)), int(std::lround(i.rectMm.left())) - 1,
                QString(int(std::lround(i.rectMm.width())) + 1, u'='));
    }
    for (QString &l : linhas)
        l = l.trimmed().isEmpty() ? QString() : l.replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
    return linhas;
}

inline QStringList gradeDoDocumento(const print::PageDocument &d, double passo)
{
    QStringList out;
    for (qsizetype i = 0; i < d.pages.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("\f");
        out << gradeDaPagina(d.pages[i], passo);
    }
    return out;
}

// For layouts that print between the lines (subtotals a fraction of a line up): one text line
// per distinct height, to a tenth of `passo`, in page order, so nothing overwrites anything.
inline QStringList gradePorAltura(const print::PageDocument &d, double passo)
{
    QStringList out;
    for (qsizetype n = 0; n < d.pages.size(); ++n) {
        if (n > 0)
            out << QStringLiteral("\f");
        std::map<long, QString> linhas;
        const auto poe = [&](long altura, int coluna, const QString &texto) {
            QString &l = linhas[altura];
            if (l.size() < coluna + texto.size())
                l = l.leftJustified(coluna + texto.size());
            l.replace(coluna, texto.size(), texto);
        };
        for (const print::PageItem &i : d.pages[n].items) {
            const long altura = std::lround(i.rectMm.top() * 10 / passo);
            if (i.kind == print::PageItem::Kind::Text)
                poe(altura, int(std::lround(i.rectMm.left())) - 1, i.text);
            else if (i.kind == print::PageItem::Kind::Line)
                poe(altura, int(std::lround(i.rectMm.left())) - 1, QString(int(std::lround(i.rectMm.width())) + 1, u'='));
        }
        for (const auto &[altura, l] : linhas)
            out << QStringLiteral("%1 ").arg(altura / 10.0, 5, 'f', 1) + QString(l).replace(QRegularExpression(QStringLiteral("\\s+$")), QString());
    }
    return out;
}

} // namespace cv::loads
