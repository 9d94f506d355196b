// Layout 0045: a bill of lading on a form of 66 lines by 120 columns at 12 cpi and 6 lines per
// inch; the payer or the redispatcher in one block, the freight one figure every second line.
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0045()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        const Cond pagador = !temRedespacho();
        const Cond redespacho = temRedespacho();
        // Takes the three field names in the order type, street, number. They are plain strings,
        // so a swapped pair still compiles and shows up only on paper.
        const auto enderecoTodo = [](const char *tipo, const char *endereco, const char *numero) {
            return linhaDeEnderecoDe({tipo, endereco, numero});
        };
        const auto observacao = [](int linha) {
            return first(60, trim(rowField(ObservacoesDoConhecimento, linha, QStringLiteral("Observacao"))));
        };
        // The city lines join postcode and a cut city name in one cell and give the state its own
        // at column 60, so the state keeps its place whatever the city's length. The notes start
        // at index 0 here, since this form has no separate cell for the first one.
        QList<LayoutItem> itens{
            cell(1, 75, fld("Conhecimento")),
            cell(4, 86, fld("ClasseCfop") + "." + trim(fld("Cfop"))),
            cell(5, 86, "TRANSPORTE"),
            cell(8, 75, first(12, daSessao(CidadeDaSessao))),
            cell(8, 87, fld("DataDeEmissao")),
            cell(19, 75, first(15, fld("CidadeLocalColeta"))),
            cell(21, 75, first(15, fld("CidadeAte"))),
            marca(10, 76, equals(fld("CifFob"), "CIF")),
            marca(14, 76, equals(fld("CifFob"), "FOB")),
            cell(8, 13, fld("RazaoSocialRemetente")),
            cell(9, 13, enderecoTodo("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(10, 13, trim(fld("CepRemetente")) + " - " + first(25, fld("CidadeRetente"))),
            cell(10, 60, trim(fld("UfRemetente"))),
            cell(11, 13, fld("CnpjRemetente")),
            cell(11, 35, fld("InscricaoRemetente")),
            cell(13, 13, fld("RazaoSocialDestinatario")),
            cell(14, 13, enderecoTodo("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(15, 13, trim(fld("CepDestinatario")) + " - " + first(25, fld("CidadeDestinatario"))),
            cell(15, 60, trim(fld("UfDestinatario"))),
            cell(16, 13, fld("CnpjDestinatario")),
            cell(16, 35, fld("InscricaoDestinatario")),
            cell(19, 13, fld("RazaoSocialConsig")).when(pagador),
            cell(20, 13, enderecoTodo("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(pagador),
            cell(21, 13, trim(fld("CepConsig")) + " - " + first(25, fld("CidadeConsig"))).when(pagador),
            cell(21, 60, trim(fld("UfConsig"))).when(pagador),
            cell(22, 13, fld("CnpjConsignatario")).when(pagador),
            cell(22, 35, fld("InscricaoConsig")).when(pagador),
            cell(19, 13, fld("EmpresaRedespacho")).when(redespacho),
            cell(20, 13, enderecoTodo("TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho")).when(redespacho),
            cell(21, 13, trim(fld("CepRedespacho")) + " - " + trim(fld("CidadeRedespacho"))).when(redespacho),
            cell(21, 60, trim(fld("UfRedespacho"))).when(redespacho),
            cell(28, 13, trim(fld("TipoDeEnderecoEndEntrega")) + " " + first(35, fld("EnderecoEndEntrega")) + " "
                             + first(10, fld("NumeroEndEntrega"))),
            cell(29, 13, trim(fld("CepEndEntrega")) + " " + first(35, fld("CidadeEndEntrega"))),
            cell(29, 60, trim(fld("UfEndEntrega"))),
            cell(31, 5, fld("Natureza")),
            cell(31, 40, fld("Especie")),
            cell(31, 55, fld("Volumes")),
            cell(31, 62, fld("Peso")),
            cell(33, 5, first(72, notasJuntas(0, QStringLiteral("-")))),
            cell(33, 74, masked(MascaraValor, num("ValorDaNota"))),
            cell(37, 5, observacao(0)),
            cell(38, 5, observacao(1)),
        };
        // one figure every second line from 27
        int linha = 27;
        // Captures the list and the counter by reference: each call appends one cell at the
        // current line and moves on by two. Inserting or removing a call shifts the figures after
        // it by two lines on the preprinted form.
        const auto frete = [&](std::initializer_list<const char *> campos) {
            itens << cell(linha, 86, valor(MascaraValor, campos));
            linha += 2;
        };
        frete({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"});
        frete({"FreteValor", "FretePercentual"});
        frete({"FreteCat"});
        frete({"FreteDespacho"});
        frete({"FreteGris"});
        frete({"FretePedagio"});
        frete({"FreteOutros", "FreteTaxas", "FreteColeta", "FreteEntrega", "FreteSeguro"});
        frete({"FreteTotal"});
        frete({"FreteBaseDeCalculo"});
        // The rate passes through the same mask as the amounts and carries no percent sign.
        frete({"FreteAliquotaIcms"});
        frete({"FreteIcms"});
        // Has to follow the last frete call, because the layout takes the list as it stands here.
        // The page is 66 lines at 6 per inch, or 11 inches.
        return TextLayout{paginaDoConhecimento(66, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
