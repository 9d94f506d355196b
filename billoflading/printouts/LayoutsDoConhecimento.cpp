#include "billoflading/printouts/LayoutsDoConhecimento.h"

#include "billoflading/printouts/MolduraDoConhecimento.h"

#include <QHash>

namespace cv::billoflading::printouts {

namespace {

// One line per built text layout.
const QHash<QString, const print::layout::TextLayout &(*)()> &tabelasDeTexto()
{
    static const QHash<QString, const print::layout::TextLayout &(*)()> tabelas{
        {QStringLiteral("0001"), layout0001},
        {QStringLiteral("0013"), layout0013}, {QStringLiteral("0023"), layout0023}, {QStringLiteral("0027"), layout0027},
        {QStringLiteral("0028"), layout0028}, {QStringLiteral("0029"), layout0029}, {QStringLiteral("0030"), layout0030},
        {QStringLiteral("0031"), layout0031}, {QStringLiteral("0032"), layout0032}, {QStringLiteral("0033"), layout0033},
        {QStringLiteral("0035"), layout0035},
        {QStringLiteral("0036"), layout0036},
        {QStringLiteral("0037"), layout0037},
        {QStringLiteral("0038"), layout0038},
        {QStringLiteral("0039"), layout0039},
        {QStringLiteral("0040"), layout0040},
        {QStringLiteral("0041"), layout0041},
        {QStringLiteral("1000"), layout1000},
        {QStringLiteral("1001"), layout1001},
        {QStringLiteral("0042"), layout0042},
        {QStringLiteral("0043"), layout0043},
    };
    return tabelas;
}

} // namespace

const print::layout::TextLayout *tabelaDoConhecimento(const QString &codigo)
{
    const auto f = tabelasDeTexto().value(codigo);
    return f ? &f() : nullptr;
}

LayoutDeConhecimento layoutDoConhecimentoConstruido(const QString &codigo)
{
    if (const auto f = tabelasDeTexto().value(codigo))
        return layoutDeTexto(f);
    return {};
}

} // namespace cv::billoflading::printouts
