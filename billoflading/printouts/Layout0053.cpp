// Layout 0053: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch; the invoices' value and the freight at the reprint's percentage.
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0053()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        const QString centavos = QStringLiteral("#,##0.00");
        QList<LayoutItem> itens{
            cell(3, 82, "CTRC - " + fld("Conhecimento")),
            cell(4, 80, cfopDoConhecimento()),
            cell(5, 63, fld("DataDeEmissao")),
            cell(9, 9, first(33, fld("RazaoSocialRemetente"))),
            cell(10, 9, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(11, 9, fld("CidadeRetente")),
            cell(11, 45, fld("UfRemetente")),
            cell(12, 9, fld("CnpjRemetente")),
            cell(12, 30, first(12, fld("InscricaoRemetente"))),
            cell(9, 61, first(33, fld("RazaoSocialDestinatario"))),
            cell(10, 61, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(11, 61, fld("CidadeDestinatario")),
            cell(11, 97, fld("UfDestinatario")),
            cell(12, 61, fld("CnpjDestinatario")),
            cell(12, 82, first(13, fld("InscricaoDestinatario"))),
            marca(18, 7, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(18, 11, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(23, 1, first(8, fld("Natureza"))),
            cell(23, 11, fld("Volumes")),
            cell(23, 18, first(8, fld("Especie"))),
            cell(23, 28, fld("Peso")),
            cell(23, 40, first(20, notasJuntas(0, QStringLiteral("-")))),
            cell(23, 62, valorComPercentual(MascaraValor, {"ValorDaNota"})),
            cell(27, 1, valorComPercentual(MascaraValor, {"FretePeso", "FretePesoExcedente"})),
            cell(27, 13, valorComPercentual(centavos, {"FreteValor"})),
            cell(27, 23, valorComPercentual(centavos, {"FreteCat"})),
            cell(27, 33, valorComPercentual(centavos, {"FreteDespacho", "FreteEntrega"})),
            cell(27, 43, valorComPercentual(centavos, {"FretePedagio"})),
            cell(27, 53, valorComPercentual(centavos, {"FreteGris", "FretePercentual", "FreteOutros", "FreteColeta", "FreteTaxas",
                                                       "FretePorNotaFiscal"})),
            cell(27, 86, valorComPercentual(MascaraValor, {"FreteTotal"})),
            cell(32, 68, baseDoIcms(MascaraValor, true)),
            cell(32, 84, aliquotaDoIcms()),
            cell(32, 86, valorComPercentual(MascaraValor, {"FreteIcms"})),
            cell(35, 55, first(20, fld("CidadeLocalEntrega"))),
            cell(37, 55, first(20, fld("CidadeLocalEntrega"))),
            cell(36, 72, mid(1, 27, trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao"))))),
            cell(37, 72, mid(28, 54, trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao"))))),
        };
        // 142 columns at 12 cpi come to a little under 12 inches, and 48 lines at 8 to the inch to
        // 6 inches.
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    // The reference stays valid after the return because the object is static; callers share it
    // and can't change it.
    return l;
}

} // namespace cv::billoflading::printouts
