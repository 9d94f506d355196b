#include "billoflading/printouts/LayoutsDoConhecimento.h"

#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include <QHash>

namespace cv::billoflading::printouts {

namespace {

// One line per built text layout.
const QHash<QString, const print::layout::TextLayout &(*)()> &tabelasDeTexto()
{
    static const QHash<QString, const print::layout::TextLayout &(*)()> tabelas{
        {QStringLiteral("0001"), layout0001},
        {QStringLiteral("0002"), layout0002}, {QStringLiteral("0003"), layout0003}, {QStringLiteral("0004"), layout0004},
        {QStringLiteral("0005"), layout0005}, {QStringLiteral("0007"), layout0007}, {QStringLiteral("0008"), layout0008},
        {QStringLiteral("0011"), layout0011}, {QStringLiteral("0012"), layout0012},
    };
    return tabelas;
}

// The layouts that read the holder's general datasets (FormulariosDoConhecimento.h).
bool leConsultasGerais(const QString &codigo)
{
    static const QStringList codigos{QStringLiteral("0002"), QStringLiteral("0003"), QStringLiteral("0011")};
    return codigos.contains(codigo);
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
        return leConsultasGerais(codigo) ? layoutDeTextoComConsultas(f) : layoutDeTexto(f);
    return {};
}

} // namespace cv::billoflading::printouts
