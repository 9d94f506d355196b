// The dispatcher's table of layouts: each code's declaration and the order it prints its items.
#include "delivery/printouts/MolduraDaRE.h"

#include <QHash>

namespace cv::delivery {

// Maps a layout code to the order its items print in and to its definition, as two separate
// lookups: a code outside the table still gets an order, PorConhecimento, but a null definition,
// so a caller has to test the pointer.
OrdemDosItens ordemDoLayoutRE(const QString &codigo)
{
    if (codigo == QLatin1String("0002"))
        return OrdemDosItens::DoServidor;
    if (codigo == QLatin1String("0001") || codigo == QLatin1String("0007") || codigo == QLatin1String("0008")
        || codigo == QLatin1String("0009"))
        return OrdemDosItens::PorConhecimentoOuDestinatario;
    return OrdemDosItens::PorConhecimento;
}

const DefinicaoDaRE *definicaoDoLayoutRE(const QString &codigo)
{
    static const QHash<QString, const DefinicaoDaRE &(*)()> layouts{
        {QStringLiteral("0001"), &layoutRE0001}, {QStringLiteral("0002"), &layoutRE0002}, {QStringLiteral("0003"), &layoutRE0003},
        {QStringLiteral("0004"), &layoutRE0004}, {QStringLiteral("0005"), &layoutRE0005}, {QStringLiteral("0006"), &layoutRE0006},
        {QStringLiteral("0007"), &layoutRE0007}, {QStringLiteral("0008"), &layoutRE0008}, {QStringLiteral("0009"), &layoutRE0009}};
    // The table holds functions, not built definitions, so a lookup runs just the function of the
    // requested code.
    const auto f = layouts.value(codigo);
    return f ? &f() : nullptr;
}

} // namespace cv::delivery
