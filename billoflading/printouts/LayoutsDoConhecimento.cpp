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
