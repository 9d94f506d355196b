// Layout 0042: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch, with the place and day of issue, the month in words and the vehicle.
#include "billoflading/printouts/GrupoDe142Colunas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Puts the page together in three steps: the heading and the parties, the items returned by
// localDeEntrega, then cargo, freight and remarks. They are gathered in a local list and handed to
// TextLayout only when complete, inside a builder that runs on the first call. The amounts come
// from stored fields, ICMS and total included, and are added only where several fields share a
// box. Helpers from grupo142 are visible inside the builder alone, as the using directive sits in
// it.
const TextLayout &layout0042()
{
    static const TextLayout l = [] {
        using namespace grupo142;
        const Cond separado = pagadorSeparado();
        // Governs the four redispatcher cells on the same lines at the right, so that either block
        // can appear without the other.
        const Cond redespacho = temRedespacho();
        // Adds the fields, then applies the money mask. The toll and the ICMS at column 26 do not
        // use it, because they have a mask of their own.
        const auto valor = [](int linha, std::initializer_list<const char *> campos, int coluna) {
            return cell(linha, coluna, masked(MascaraValor, sum(campos)));
        };
        // The date is cut by position, the day from 1 and the year from 7, so DataDeEmissao must
        // come as dd/mm/yyyy. The city is cut to 15 characters: with a blank and the two digits of
        // the day it takes 18 columns from 15 and ends at 32, ahead of the month at 35.
        QList<LayoutItem> itens{
            cell(7, 15, "TRANSPORTE"),
            cell(7, 45, cfopDoConhecimento()),
            cell(7, 76, fld("Conhecimento")),
            cell(8, 15, first(15, daSessao(CidadeDaSessao)) + " " + mid(1, 2, fld("DataDeEmissao"))),
            cell(8, 35, mesPorExtenso(fld("DataDeEmissao"))),
            cell(8, 46, mid(7, 10, fld("DataDeEmissao"))),
            marca(8, 51, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(8, 70, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(10, 7, first(33, fld("RazaoSocialRemetente"))),
            cell(11, 7, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(12, 7, fld("CidadeRetente")),
            cell(12, 42, fld("UfRemetente")),
            cell(13, 7, fld("CnpjRemetente")),
            cell(13, 34, fld("InscricaoRemetente")),
            cell(10, 56, first(33, fld("RazaoSocialDestinatario"))),
            cell(11, 56, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(12, 56, fld("CidadeDestinatario")),
            cell(12, 89, fld("UfDestinatario")),
            cell(13, 56, fld("CnpjDestinatario")),
            cell(13, 82, fld("InscricaoDestinatario")),
            cell(17, 7, first(33, fld("RazaoSocialConsig"))).when(separado),
            cell(18, 7, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(19, 7, fld("CidadeConsig")).when(separado),
            cell(19, 39, fld("UfConsig")).when(separado),
            cell(17, 56, first(33, fld("EmpresaRedespacho"))).when(redespacho),
            cell(18, 56, linhaCurtaDe("TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho")).when(redespacho),
            cell(19, 56, fld("CidadeRedespacho")).when(redespacho),
            cell(19, 89, fld("UfRedespacho")).when(redespacho),
        };
        // Added as a group between the two lists, since localDeEntrega supplies its own items and
        // takes only a line and a column.
        itens << localDeEntrega(18, 62);
        // The vehicle cell is printed only when its query finds a row. The rate is printed with a
        // mask of two digits and the percent sign is a cell of its own, so the sign appears
        // whatever the rate is.
        itens << QList<LayoutItem>{
            cell(20, 10, destino()),
            cell(24, 2, fld("Natureza")),
            cell(24, 15, fld("Volumes")),
            cell(24, 22, first(3, fld("Especie"))),
            cell(24, 30, fld("Peso")),
            cell(24, 39, fld("MetragemCubica")),
            cell(24, 46, masked(MascaraValor, num("ValorDaNota"))),
            cell(25, 78, textoDoVeiculo()).when(achou(seloEVeiculo())),
            cell(27, 2, primeiraNota()),
            valor(32, {"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"}, 2),
            valor(32, {"FreteValor", "FretePercentual"}, 12),
            cell(32, 26, masked(QStringLiteral("##,##0.00"), num("FretePedagio"))),
            valor(32, {"FreteDespacho"}, 39),
            valor(32, {"FreteOutros", "FreteTaxas", "FreteColeta", "FreteEntrega"}, 52),
            valor(32, {"FreteGris"}, 66),
            valor(32, {"FreteCat"}, 78),
            cell(35, 2, masked(QStringLiteral("##"), num("FreteAliquotaIcms"))),
            cell(35, 5, "%"),
            valor(35, {"FreteBaseDeCalculo"}, 12),
            cell(35, 26, masked(QStringLiteral("##,##0.00"), num("FreteIcms"))),
            valor(35, {"FreteTotal"}, 39),
            cell(35, 54, first(14, fld("CidadeLocalColeta"))),
            cell(35, 73, first(14, fld("CidadeLocalEntrega"))),
            Lines(observacoesEmPartes(38, 42, 7, 36, 2)),
        };
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
