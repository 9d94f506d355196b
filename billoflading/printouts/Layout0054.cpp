// Layout 0054: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch; the month in words, CEPs beside the states and the freight at the reprint's percentage.
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/GrupoDe142Colunas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Joins three parts into one form: the fixed cells of the heading and the two parties, the
// delivery place made by a helper of another group, and the rest, with the optional payer and
// redispatch blocks. The result is built once and reused. The positions passed to the helper
// belong to this form, so they have to move with the cells around them.
const TextLayout &layout0054()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        const QString centavos = QStringLiteral("#,##0.00");
        // The payer's cells stand at columns 13 and 45 and the redispatch's from column 62, so the
        // two conditions can hold at once.
        const Cond separado = pagadorSeparado();
        const Cond novoRedespacho = !isNull(QStringLiteral("CnpjRedespachoNovo"));
        const Text observacao = trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao")));
        const Text outrasNotas = notasJuntas(1, QStringLiteral("-"));
        // The date is taken apart by position and must therefore be a text of the form dd/mm/yyyy:
        // from 05/03/2024, mid(1, 2) gives 05 and mid(7, 10) gives 2024, with both ends counted,
        // while mesPorExtenso supplies the month between them.
        QList<LayoutItem> itens{
            cell(5, 88, fld("Conhecimento")),
            cell(6, 63, "TRANSPORTE"),
            cell(6, 78, cfopDoConhecimento()),
            cell(7, 63, mid(1, 2, fld("DataDeEmissao"))),
            cell(7, 73, mesPorExtenso(fld("DataDeEmissao"))),
            cell(7, 90, mid(7, 10, fld("DataDeEmissao"))),
            cell(9, 12, first(33, fld("RazaoSocialRemetente"))),
            cell(11, 12, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(11, 48, first(9, fld("BairroRemetente"))),
            cell(13, 12, fld("CidadeRetente")),
            cell(13, 42, fld("UfRemetente")),
            cell(13, 47, first(8, fld("CepRemetente"))),
            cell(15, 12, fld("CnpjRemetente")),
            cell(15, 33, fld("InscricaoRemetente")),
            cell(9, 62, first(33, fld("RazaoSocialDestinatario"))),
            cell(11, 62, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(11, 98, first(9, fld("BairroDestinatario"))),
            cell(13, 62, fld("CidadeDestinatario")),
            cell(13, 92, fld("UfDestinatario")),
            cell(13, 97, first(8, fld("CepDestinatario"))),
            cell(15, 62, fld("CnpjDestinatario")),
            cell(15, 83, fld("InscricaoDestinatario")),
        };
        itens << grupo142::localDeEntrega(18, 62);
        itens << QList<LayoutItem>{
            cell(17, 13, first(33, fld("RazaoSocialConsig"))).when(separado),
            cell(19, 13, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(21, 13, fld("CidadeConsig")).when(separado),
            cell(21, 45, fld("UfConsig")).when(separado),
            cell(19, 62, first(33, fld("RedespachoRazaoSocialNovo"))).when(novoRedespacho),
            cell(21, 62, linhaCurtaDe("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo"))
                .when(novoRedespacho),
            cell(21, 98, first(9, fld("RedespachoBairroNovo"))).when(novoRedespacho),
            cell(23, 62, fld("RedespachoCidadeNovo")).when(novoRedespacho),
            cell(23, 92, fld("RedespachoUfNovo")).when(novoRedespacho),
            cell(23, 97, first(8, fld("RedespachoCepNovo"))).when(novoRedespacho),
            cell(25, 62, fld("CnpjRedespachoNovo")).when(novoRedespacho),
            cell(25, 83, fld("RedespachoInscricaoNovo")).when(novoRedespacho),
            cell(23, 10, first(8, fld("Cobranca"))),
            marca(23, 24, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            marca(23, 43, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            cell(25, 14, grupo142::destino()),
            cell(29, 1, fld("Natureza")),
            cell(29, 22, fld("Volumes")),
            cell(29, 29, first(3, fld("Especie"))),
            cell(29, 34, fld("Peso")),
            cell(29, 44, fld("PesoCubado")),
            cell(29, 54, primeiraNota()),
            cell(29, 68, valorComPercentual(MascaraValor, {"ValorDaNota"})),
            cell(34, 1, valorComPercentual(MascaraValor, {"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"})),
            cell(34, 12, valorComPercentual(MascaraValor, {"FreteValor", "FretePercentual"})),
            cell(34, 23, valorComPercentual(centavos, {"FreteCat"})),
            cell(34, 32, valorComPercentual(QStringLiteral("##0.00"), {"FreteGris"})),
            cell(34, 39, valorComPercentual(centavos, {"FreteDespacho"})),
            cell(34, 48, valorComPercentual(centavos, {"FretePedagio"})),
            cell(34, 57, valorComPercentual(centavos, {"FreteOutros", "FreteTaxas", "FreteColeta", "FreteEntrega"})),
            cell(34, 66, valorComPercentual(MascaraValor, {"FreteTotal"})),
            cell(34, 77, baseDoIcms(MascaraValor, true)),
            cell(34, 88, aliquotaDoIcms()),
            cell(34, 91, valorComPercentual(centavos, {"FreteIcms"})),
            cell(37, 46, mid(1, 41, observacao)),
            cell(38, 46, mid(42, 82, observacao)),
            cell(37, 90, first(8, fld("CidadeLocalColeta"))),
            cell(40, 90, first(8, fld("CidadeLocalEntrega"))),
            Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(39, 46, 2)},
            cell(41, 46, mid(1, 36, outrasNotas)),
            cell(42, 46, mid(37, 72, outrasNotas)),
        };
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
