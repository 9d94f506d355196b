#pragma once
// The bank files' tables on the shared record engine (platform/text/FixedWidth.h): loaded once
// per process from the compiled-in tables of collection/banks/layouts, with Formatar as the
// normaliser, and the engine's failures told as the collection's messages.
#include "collection/engine/Rotinas.h"
#include "platform/text/FixedWidth.h"

#include <QString>

namespace cv::collection {

class TbolTitulo;

// The resource folder of the shipped tables.
inline constexpr char16_t kPastaDosLayouts[] = u":/collection/layouts";

// The table ":/collection/layouts/<nome>.layout"; a table that fails its check raises.
const text::FileLayout &layoutDeArquivo(const QString &nome);
// Loads a table with the collection's normaliser (no cache): the check of every shipped table.
std::shared_ptr<const text::FileLayout> carregaLayout(const QString &caminho);

// The record engine's failure as the message the screens show.
ErroDeCobranca erroDoRegistro(const text::FixedWidthError &e);

template <class F>
auto comRegistros(F &&f)
{
    try {
        return f();
    } catch (const text::FixedWidthError &e) {
        throw erroDoRegistro(e);
    }
}

// How a written record names its title in a message.
QString identificacaoDoTitulo(const TbolTitulo &t);

}  // namespace cv::collection
