// Layout 0047: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch; a fixed place of issue, the redispatch block with its own CIF/FOB marks and the cubed
// weight.
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/GrupoDe142Colunas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0047()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        const Cond separado = pagadorSeparado();
        const Cond redespacho = temRedespacho();
        const Cond cubado = maiorQueZero(QStringLiteral("PesoCubado"));
        const Text outrasNotas = notasJuntas(1, QStringLiteral("-"));
        const Text observacao = trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao")));
        const QString centavos = QStringLiteral("#,##0.00");
        QList<LayoutItem> itens{
            cell(5, 75, "TRANSPORTE"),
            cell(5, 90, cfopDoConhecimento()),
            cell(6, 75, "ZIDUDIZIR,"),
            cell(6, 85, fld("DataDeEmissao")),
            cell(10, 9, first(33, fld("RazaoSocialRemetente"))),
            cell(12, 9, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(13, 9, fld("CidadeRetente")),
            cell(13, 45, fld("UfRemetente")),
            cell(14, 9, fld("CnpjRemetente")),
            cell(14, 30, fld("InscricaoRemetente")),
            cell(10, 59, first(33, fld("RazaoSocialDestinatario"))),
            cell(12, 59, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(13, 59, fld("CidadeDestinatario")),
            cell(13, 95, fld("UfDestinatario")),
            cell(14, 59, fld("CnpjDestinatario")),
            cell(14, 80, fld("InscricaoDestinatario")),
            cell(17, 13, first(33, fld("RazaoSocialConsig"))).when(separado),
            cell(19, 13, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(21, 13, fld("CidadeConsig")).when(separado),
            cell(21, 50, fld("UfConsig")).when(separado),
        };
        itens << grupo142::localDeEntrega(18, 62);
        itens << QList<LayoutItem>{
            marca(17, 76, redespacho && equals(fld("RedespachoCifFob"), "CIF"), QStringLiteral("XX")),
            marca(17, 89, redespacho && equals(fld("RedespachoCifFob"), "FOB"), QStringLiteral("XX")),
            cell(19, 62, first(33, fld("EmpresaRedespacho"))).when(redespacho),
            cell(21, 62, linhaCurtaDe("TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho")).when(redespacho),
            cell(23, 62, fld("CidadeRedespacho")).when(redespacho),
            cell(23, 98, fld("UfRedespacho")).when(redespacho),
            cell(25, 62, fld("CnpjRedespacho")).when(redespacho),
            cell(25, 83, fld("InscricaoRedespacho")).when(redespacho),
            marca(21, 40, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(21, 21, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(23, 88, fld("Conhecimento")),
            cell(26, 1, fld("Natureza")),
            cell(26, 22, primeiraNota()),
            cell(26, 35, valor(MascaraValor, {"ValorDaNota"})),
            cell(26, 47, fld("Peso")),
            cell(26, 57, fld("Volumes")),
            cell(26, 63, first(3, fld("Especie"))),
            cell(26, 68, valor(centavos, {"FreteTaxas"})),
            cell(31, 1, valor(MascaraValor, {"FretePeso", "FretePesoExcedente", "FreteGris", "FretePercentual", "FreteOutros",
                                             "FreteColeta", "FretePorNotaFiscal"})),
            cell(31, 13, valor(centavos, {"FreteValor"})),
            cell(31, 23, valor(centavos, {"FreteCat"})),
            cell(31, 33, valor(centavos, {"FreteDespacho", "FreteEntrega"})),
            cell(31, 43, valor(centavos, {"FretePedagio"})),
            cell(31, 53, valor(MascaraValor, {"FreteTotal"})),
            cell(35, 1, baseDoIcms(MascaraValor)),
            cell(35, 13, aliquotaDoIcms()),
            cell(35, 17, valor(centavos, {"FreteIcms"})),
            cell(35, 28, first(15, fld("CidadeLocalColeta"))),
            cell(35, 45, first(15, fld("CidadeLocalEntrega"))),
            cell(37, 46, mid(1, 41, observacao)),
            cell(38, 46, mid(42, 82, observacao)),
            cell(39, 4, "NF,s " + first(50, outrasNotas)).when(!blank(outrasNotas)),
            cell(40, 4, "PESO CUBADO -> ").when(cubado),
            cell(40, 19, masked(QStringLiteral("###0.000"), num("PesoCubado"))).when(cubado),
            cell(41, 4, "MERCADORIA COLETADA.").when(cubado && maiorQueZero(QStringLiteral("FreteColeta"))),
        };
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
