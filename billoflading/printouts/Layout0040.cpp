// Layout 0040: a bill of lading on a form of 38 lines by 120 columns at 12 cpi and 6 lines per
// inch, the new redispatcher's block on every bill, a new page before the job closes.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Prints the bill's amounts as they are stored: total, tax base, rate and ICMS come from their own
// fields, and the only arithmetic is adding up fields that share a box. The layout is built on the
// first call and kept in a static, so the returned reference stays valid and later calls cost
// nothing more. Its list is one braced set of items, with the parties first, then cargo, freight,
// remarks and the page feed.
const TextLayout &layout0040()
{
    static const TextLayout l = [] {
        const Cond separado = pagadorSeparado();
        // Adds the fields and prints the sum with the money mask: 80.00 and 20.00 give 100.00 in
        // one box. A single field takes the same path, and so does the ICMS rate, which therefore
        // gets the money mask too.
        const auto valor = [](int linha, std::initializer_list<const char *> campos, int coluna) {
            return cell(linha, coluna, masked(MascaraValor, sum(campos)));
        };
        // Passed to the four address lines, for sender, recipient, new redispatcher and payer, so
        // that they change together.
        constexpr int Rua = 27;
        return TextLayout{
            paginaDoConhecimento(38, 120, Pitch::S12cpp, LinesPerInch::Seis),
            {
                cell(5, 73, fld("DataDeEmissao")),
                cell(9, 13, first(15, fld("CidadeLocalColeta"))),
                cell(9, 32, first(10, fld("CidadeLocalEntrega"))),
                cell(9, 58, fld("Conhecimento")),
                cell(9, 77, "TRANSPORTE"),
                cell(9, 92, cfopDoConhecimento()),
                cell(11, 8, first(35, fld("RazaoSocialRemetente"))),
                cell(12, 8, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", Rua)),
                cell(13, 8, first(30, fld("CidadeRetente"))),
                cell(13, 32, fld("UfRemetente")),
                cell(13, 41, fld("CepRemetente")),
                cell(14, 8, fld("CnpjRemetente")),
                cell(14, 33, first(30, fld("InscricaoRemetente"))),
                cell(11, 59, first(35, fld("RazaoSocialDestinatario"))),
                cell(12, 59, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario", Rua)),
                cell(13, 57, first(30, fld("CidadeDestinatario"))),
                cell(13, 81, fld("UfDestinatario")),
                cell(13, 86, fld("CepDestinatario")),
                cell(14, 57, fld("CnpjDestinatario")),
                cell(14, 80, first(30, fld("InscricaoDestinatario"))),
                cell(15, 59, fld("RedespachoRazaoSocialNovo")),
                cell(16, 59, linhaCurtaDe("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo", Rua)),
                cell(17, 59, first(30, fld("RedespachoCidadeNovo"))),
                cell(17, 83, fld("RedespachoCepNovo")),
                cell(17, 94, fld("RedespachoUfNovo")),
                cell(16, 63, masked(MascaraValor, num("FreteTotal"))),
                cell(16, 83, first(12, fld("CidadeAte"))),
                cell(17, 8, fld("RazaoSocialRFrete")).when(separado),
                cell(18, 8, linhaCurtaDe("TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete", Rua)).when(separado),
                cell(18, 45, fld("UfRFrete")).when(separado),
                cell(19, 8, first(30, fld("CidadeRFrete"))).when(separado),
                cell(19, 41, fld("CepRFrete")).when(separado),
                cell(20, 8, fld("CnpjResponsavelPeloFrete")).when(separado),
                cell(20, 32, first(30, fld("InscricaoRFrete"))).when(separado),
                cell(20, 50, first(40, notasJuntas(0, QStringLiteral(" ")))),
                cell(22, 4, first(13, fld("Natureza"))),
                cell(22, 32, fld("Volumes")),
                cell(22, 39, first(7, fld("Especie"))),
                cell(22, 53, fld("Peso")),
                cell(22, 63, fld("PesoCubado")),
                cell(22, 79, masked(MascaraValor, num("ValorDaNota"))),
                valor(24, {"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"}, 14),
                valor(24, {"FreteValor", "FretePercentual"}, 32),
                valor(24, {"FreteCat"}, 46),
                valor(24, {"FreteDespacho"}, 60),
                valor(24, {"FretePedagio"}, 71),
                valor(26, {"FreteOutros", "FreteTaxas", "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteIcmsIss"}, 4),
                valor(26, {"FreteTotal"}, 34),
                valor(26, {"FreteBaseDeCalculo"}, 50),
                valor(26, {"FreteAliquotaIcms"}, 63),
                valor(26, {"FreteIcms"}, 80),
                observacoesEmPartes(28, 32, 4, 40, 2),
                novaPagina(),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
