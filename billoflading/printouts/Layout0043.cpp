// Layout 0043: a bill of lading on a form of 44 lines by 142 columns at 12 cpi and 8 lines per
// inch, the bill's number below the header and the notes on one line.
#include "billoflading/printouts/GrupoDe142Colunas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Describes the form once as a list of positioned cells and hands the same object back on later
// calls. The cells hold expressions over field names, not values, so the bill's data is read when
// a print evaluates them. Shared conditions switch the payer and redispatch blocks, and the
// group's helpers supply the delivery place, the notes and the observations. Positions are
// absolute, so a blank or suppressed cell moves nothing else.
const TextLayout &layout0043()
{
    static const TextLayout l = [] {
        using namespace grupo142;
        // One condition governs the four payer cells at column 7 and the next one the four
        // redispatch cells at column 56, so a block appears or stays off the form as a whole.
        const Cond separado = pagadorSeparado();
        const Cond redespacho = temRedespacho();
        const auto valor = [](int linha, std::initializer_list<const char *> campos, int coluna) {
            return cell(linha, coluna, masked(MascaraValor, sum(campos)));
        };
        QList<LayoutItem> itens{
            cell(3, 50, cfopDoConhecimento()),
            cell(3, 60, "TRANSPORTE"),
            cell(5, 50, fld("DataDeEmissao")),
            cell(9, 7, first(33, fld("RazaoSocialRemetente"))),
            cell(10, 7, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(11, 7, fld("BairroRemetente")),
            cell(12, 7, fld("CidadeRetente")),
            cell(12, 42, fld("UfRemetente")),
            cell(13, 7, fld("CnpjRemetente")),
            cell(13, 34, fld("InscricaoRemetente")),
            cell(9, 56, first(33, fld("RazaoSocialDestinatario"))),
            cell(10, 56, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(11, 56, fld("BairroDestinatario")),
            cell(12, 56, fld("CidadeDestinatario")),
            cell(12, 89, fld("UfDestinatario")),
            cell(13, 56, fld("CnpjDestinatario")),
            cell(13, 82, fld("InscricaoDestinatario")),
            marca(15, 88, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(15, 78, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(16, 80, fld("Conhecimento")),
            cell(17, 7, first(33, fld("RazaoSocialConsig"))).when(separado),
            cell(18, 7, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(19, 7, fld("CidadeConsig")).when(separado),
            cell(19, 39, fld("UfConsig")).when(separado),
            cell(17, 56, first(33, fld("EmpresaRedespacho"))).when(redespacho),
            cell(18, 56, linhaCurtaDe("TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho")).when(redespacho),
            cell(19, 56, fld("CidadeRedespacho")).when(redespacho),
            cell(19, 89, fld("UfRedespacho")).when(redespacho),
        };
        itens << localDeEntrega(18, 62);
        // The further notes start at index 1 because primeiraNota already gives the first. Their
        // 26 characters keep the text clear of the value at column 39: a first note of 9
        // characters, a blank and 26 more fill columns 2 to 37.
        itens << QList<LayoutItem>{
            cell(24, 46, first(3, fld("Especie"))),
            cell(24, 57, fld("Natureza")),
            cell(24, 74, fld("Volumes")),
            cell(24, 85, fld("Peso")),
            cell(27, 2, trim(primeiraNota()) + " " + first(26, trim(notasJuntas(1, QStringLiteral(" "))))),
            cell(27, 39, masked(MascaraValor, num("ValorDaNota"))),
            cell(27, 60, first(20, fld("CidadeLocalColeta"))),
            cell(29, 2, first(20, fld("CidadeLocalEntrega"))),
            cell(29, 38, destino()),
            valor(29, {"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"}, 85),
            valor(31, {"FreteValor", "FretePercentual"}, 7),
            valor(31, {"FreteCat"}, 22),
            valor(31, {"FreteColeta"}, 62),
            valor(31, {"FreteEntrega"}, 85),
            valor(33, {"FreteOutros", "FreteTaxas", "FreteDespacho", "FretePedagio", "FreteGris"}, 7),
            valor(33, {"FreteBaseDeCalculo"}, 22),
            cell(33, 42, masked(QStringLiteral("##"), num("FreteAliquotaIcms"))),
            cell(33, 45, "%"),
            cell(33, 46, masked(QStringLiteral("##,##0.00"), num("FreteIcms"))),
            valor(33, {"FreteTotal"}, 85),
            Lines(observacoesEmPartes(37, 41, 7, 36, 2)),
        };
        // At 8 lines per inch the 44 lines make 5.5 inches of paper, so the line count and the
        // spacing have to change together.
        return TextLayout{paginaDoConhecimento(44, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
