// Layout 0032: a warehousing document on a form of 48 lines by 80 columns at 12 cpi and 8 lines
// per inch: the client from the sender fields, the total three times and the observations.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0032()
{
    static const TextLayout l = [] {
        QList<LayoutItem> itens{
            cell(4, 75, fld("Conhecimento")),
            cell(6, 65, "73.82"),
            cell(7, 65, "ENTREPOSTAGEM"),
            cell(9, 65, fld("DataDeEmissao")),
            cell(12, 10, fld("RazaoSocialRemetente")),
            cell(13, 10, linhaDeEnderecoDe({"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"}) + " CEP: "
                             + fld("CepRemetente")),
            cell(14, 10, fld("CidadeRetente") + " " + fld("UfRemetente")),
            cell(15, 10, fld("CnpjRemetente")),
            cell(15, 51, fld("InscricaoRemetente")),
        };
        for (int linha : {20, 40, 43})
            itens << cell(linha, 75, masked(MascaraValor, num("FreteTotal")));
        // two lines each from line 20 while the first is 37 at most: nine observations
        for (int o = 0, linha = 20; linha <= 37; ++o, linha += 2) {
            const Text obs = rowField(ObservacoesDoConhecimento, o, QStringLiteral("Observacao"));
            itens << cell(linha, 10, mid(1, 58, obs)) << cell(linha + 1, 12, mid(59, 116, obs));
        }
        return TextLayout{paginaDoConhecimento(48, 80, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
