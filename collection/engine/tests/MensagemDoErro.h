#pragma once
// The engine's message of a call, or "(nenhum erro)" when the call raised none.
#include "collection/engine/Rotinas.h"

#include <QString>

#include <functional>

namespace cv::collection::teste {

inline QString mensagemDoErro(const std::function<void()> &chamada)
{
    try {
        chamada();
    } catch (const ErroDeCobranca &e) {
        return e.mensagem();
    }
    return QStringLiteral("(nenhum erro)");
}

}  // namespace cv::collection::teste
