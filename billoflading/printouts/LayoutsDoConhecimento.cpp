/*
 * Finds the printable layout for a bill of lading code. layoutDoConhecimentoConstruido() tries the
 * text drafts, then the page drafts, and last a map from code to layout function, whose result it
 * wraps for the dispatcher. Three codes get a different wrapper because they need the general
 * datasets. tabelaDoConhecimento() looks in the map alone and hands back the bare table, so it
 * returns null for a code that exists only as a draft.
 */
#include "billoflading/printouts/LayoutsDoConhecimento.h"

#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/MinutaCtrc01.h"
#include "billoflading/printouts/MinutasDeTexto.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

#include <QHash>

namespace cv::billoflading::printouts {

namespace {

// One line per built text layout.
const QHash<QString, const print::layout::TextLayout &(*)()> &tabelasDeTexto()
{
    // Holds function addresses, so filling the map builds no layout. Keys are matched as exact
    // text: "0067" is found, "67" is not.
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
        {QStringLiteral("0002"), layout0002}, {QStringLiteral("0003"), layout0003}, {QStringLiteral("0004"), layout0004},
        {QStringLiteral("0005"), layout0005}, {QStringLiteral("0007"), layout0007}, {QStringLiteral("0008"), layout0008},
        {QStringLiteral("0011"), layout0011}, {QStringLiteral("0012"), layout0012},
        {QStringLiteral("0044"), layout0044}, {QStringLiteral("0045"), layout0045}, {QStringLiteral("0046"), layout0046},
        {QStringLiteral("0047"), layout0047}, {QStringLiteral("0048"), layout0048}, {QStringLiteral("0049"), layout0049},
        {QStringLiteral("0050"), layout0050},
        {QStringLiteral("0052"), layout0052}, {QStringLiteral("0053"), layout0053}, {QStringLiteral("0054"), layout0054},
        {QStringLiteral("0055"), layout0055},
        {QStringLiteral("0057"), layout0057},
        {QStringLiteral("0058"), layout0058},
        {QStringLiteral("0059"), layout0059},
        {QStringLiteral("0060"), layout0060},
        {QStringLiteral("0061"), layout0061},
        {QStringLiteral("0064"), layout0064},
        {QStringLiteral("0066"), layout0066},
        {QStringLiteral("0067"), layout0067},
        {QStringLiteral("0026"), layout0026}, {QStringLiteral("0034"), layout0034}, {QStringLiteral("0056"), layout0056},
        {QStringLiteral("0062"), layout0062},
    };
    return tabelas;
}

// The layouts that read the holder's general datasets (FormulariosDoConhecimento.h).
bool leConsultasGerais(const QString &codigo)
{
    // Consulted only after a code was found in the map, so a code listed here also needs its entry
    // there.
    static const QStringList codigos{QStringLiteral("0002"), QStringLiteral("0003"), QStringLiteral("0011")};
    return codigos.contains(codigo);
}

} // namespace

const print::layout::TextLayout *tabelaDoConhecimento(const QString &codigo)
{
    // value() gives a null function pointer for an unknown code, so it has to be tested before the
    // call.
    const auto f = tabelasDeTexto().value(codigo);
    return f ? &f() : nullptr;
}

// The order decides: a code known to a draft lookup never reaches the map, even if it has an entry
// there.
LayoutDeConhecimento layoutDoConhecimentoConstruido(const QString &codigo)
{
    if (LayoutDeConhecimento minuta = layoutDeMinutaDeTexto(codigo))
        return minuta;
    if (LayoutDeConhecimento minuta = layoutDeMinutaDePagina(codigo))
        return minuta;
    // Passes on the function itself, not the table it returns, so choosing a layout doesn't call
    // it here.
    if (const auto f = tabelasDeTexto().value(codigo))
        return leConsultasGerais(codigo) ? layoutDeTextoComConsultas(f) : layoutDeTexto(f);
    // An empty layout tells the caller that no lookup knew the code.
    return {};
}

} // namespace cv::billoflading::printouts
