#pragma once
// Small pieces the bloqueto and boleto screens both build with.
#include "shell/Formatacao.h"

#include <QString>

namespace cv::collection::screens::apoio {

template <class W>
W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// An invoice number to eight digits; what the user typed stays when it is no number.
inline QString zeros8(const QString &s)
{
    try {
        return shell::IncrementaComZeros(s.trimmed(), 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return s;   // errors leaving the invoice edits are ignored
    }
}

} // namespace cv::collection::screens::apoio
