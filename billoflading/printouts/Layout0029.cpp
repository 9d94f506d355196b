// Layout 0029: 0027's sister form, with the consignatário always and neither destination, sector
// nor installation lines.
#include "billoflading/printouts/Forma0027.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0029()
{
    static const TextLayout l = [] {
        // The heading is this layout's own: the date, the origin city and the CIF and FOB marks
        // stand in other columns than in 0027. The blocks taken from forma0027 below are shared,
        // so an edit there changes both forms.
        QList<LayoutItem> itens{
            cell(4, 59, fld("ClasseCfop") + "." + fld("Cfop")),
            cell(4, 65, "TRANSPORTE"),
            cell(4, 87, first(8, fld("Conhecimento"))),
            cell(5, 69, fld("DataDeEmissao")),
            cell(5, 82, first(12, fld("CidadeFilOrigem"))),
            cell(7, 75, fld("CidadeLocalColeta")),
            cell(8, 75, fld("CidadeLocalEntrega")),
            cell(9, 75, fld("CidadeAte")),
            marca(11, 68, equals(fld("CifFob"), "CIF")),
            marca(11, 77, equals(fld("CifFob"), "FOB")),
        };
        itens << forma0027::partes();
        // printed over the payer's lines, as the form has it
        itens << cell(15, 6, fld("RazaoSocialConsig")) << cell(16, 6, forma0027::enderecoCompleto(QStringLiteral("Consig")))
              << cell(17, 6, fld("CnpjConsignatario")) << cell(17, 30, "I.E:") << cell(17, 35, fld("InscricaoConsig"));
        itens << forma0027::redespachoEFretes();
        itens << forma0027::gradeDeNotas(23, 24, true) << forma0027::carga(61);
        itens << observacoesDoConhecimento(28, 31, 6, 44);
        return TextLayout{paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
