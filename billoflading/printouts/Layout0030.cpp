// Layout 0030: 0028's sister form, with the tail of the notes on one line only when there is a
// fourth note and the cubed weight over the weight.
#include "billoflading/printouts/Forma0028.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0030()
{
    static const TextLayout l = [] {
        const forma0028::Colunas k{.cabecalho = 65, .conhecimento = 85, .cabeca = 81, .coleta = 72, .fantasia = 77, .volumes = 77,
                                   .especie = 82, .peso = 77, .pesoCubado = 77, .natureza = 77, .fretes = 85};
        const Cond quartaNota(
            [](const LayoutContext &c) { return c.source.rowCount(NotasDoConhecimento) > 3; });
        QList<LayoutItem> itens = forma0028::blocos(k);
        itens << cell(23, 3, "Notas: " + forma0028::caudaDasNotas()).when(quartaNota);
        for (const char *tipo : {"CON", "CIF", "FOB"})
            itens << cell(12, 77, tipo).when(equals(fld("CifFob"), QLatin1String(tipo)));
        itens << forma0028::cargaEFretes(k);
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
