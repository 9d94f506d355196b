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
