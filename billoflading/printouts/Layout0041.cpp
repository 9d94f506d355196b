// Layout 0041: a bill of lading on a form of 36 lines by 120 columns at 12 cpi and 6 lines per
// inch, issued at the session branch's city; a separate payer's mark replaces CIF/FOB.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0041()
{
    static const TextLayout l = [] {
        // Used both plain and negated in the three marks, so that at most one is printed. With a
        // separate payer it is the one at 10/88; otherwise CifFob picks 11/71 or 11/79, and a
        // value that is neither CIF nor FOB leaves all three blank.
        const Cond separado = pagadorSeparado();
        const auto valor = [](int linha, std::initializer_list<const char *> campos, int coluna = 86) {
            return cell(linha, coluna, masked(MascaraValor, sum(campos)));
        };
        // The CFOP is joined from two fields: class 5 and code 353 give 5.353. The two
        // redispatcher cells carry the same condition and must keep it together, or an address
        // could appear without its name. Natureza, Volumes and the weights are printed as text,
        // just as the fields hold them, while ValorDaNota goes through the mask.
        return TextLayout{
            paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis),
            {
                cell(5, 60, fld("ClasseCfop") + "." + trim(fld("Cfop"))),
                cell(5, 67, "TRANSPORTE"),
                cell(5, 88, fld("Conhecimento")),
                cell(6, 69, trim(daSessao(CidadeDaSessao))),
                cell(6, 79, fld("DataDeEmissao")),
                cell(7, 79, first(17, fld("CidadeLocalColeta"))),
                cell(8, 79, first(17, fld("CidadeLocalEntrega"))),
                cell(9, 79, first(17, fld("CidadeAte"))),
                marca(10, 88, separado),
                marca(11, 71, !separado && equals(fld("CifFob"), "CIF")),
                marca(11, 79, !separado && equals(fld("CifFob"), "FOB")),
                cell(7, 10, fld("RazaoSocialRemetente")),
                cell(8, 10, linhaDeEnderecoDe({"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", "CidadeRetente",
                                               "UfRemetente"})),
                cell(9, 10, fld("CnpjRemetente")),
                cell(9, 41, fld("InscricaoRemetente")),
                cell(11, 10, fld("RazaoSocialDestinatario")),
                cell(12, 10, linhaDeEnderecoDe({"TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario",
                                                "CidadeDestinatario", "UfDestinatario"})),
                cell(13, 10, fld("CnpjDestinatario")),
                cell(13, 41, fld("InscricaoDestinatario")),
                cell(14, 10, fld("RazaoSocialConsig")),
                cell(15, 10, linhaDeEnderecoDe({"TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig", "CidadeConsig", "UfConsig"})),
                cell(16, 10, fld("CnpjConsignatario")),
                cell(16, 41, fld("InscricaoConsig")),
                cell(18, 10, fld("EmpresaRedespacho")).when(temRedespacho()),
                cell(19, 10, linhaDeEnderecoDe({"TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho", "CidadeRedespacho",
                                                "UfRedespacho"}))
                    .when(temRedespacho()),
                valor(14, {"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"}),
                valor(15, {"FreteValor", "FretePercentual"}),
                valor(16, {"FreteTaxas", "FreteCat", "FreteDespacho"}),
                valor(17, {"FreteColeta"}),
                valor(18, {"FreteEntrega"}),
                valor(19, {"FretePedagio"}),
                valor(20, {"FreteOutros", "FreteGris", "FreteSeguro"}),
                valor(21, {"FreteBaseDeCalculo"}),
                valor(22, {"FreteAliquotaIcms"}, 70),
                valor(22, {"FreteIcms"}),
                valor(25, {"FreteTotal"}),
                cell(22, 11, first(72, notasJuntas(0, QStringLiteral("-")))),
                cell(26, 10, fld("Natureza")),
                cell(26, 42, fld("Volumes")),
                cell(26, 60, fld("Peso")),
                cell(27, 10, fld("Especie")),
                cell(27, 36, masked(MascaraValor, num("ValorDaNota"))),
                cell(27, 60, fld("PesoCubado")),
                Pieces{.text = trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao"))), .length = 41,
                       .places = consecutive(29, 6, 2)},
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
