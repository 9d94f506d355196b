// Layout 0036: a bill of lading on a form of 33 lines by 120 columns at 12 cpi and 6 lines per
// inch; CNPJs as digits, the payer from its client row, "DIFERIDO" for an ICMS of zero.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0036()
{
    static const TextLayout l = [] {
        // The payer's details come from a client row found by CnpjResponsavelPeloFrete, not from
        // the bill's own RFrete fields as in 0028. Only the lookup is set up here: this
        // initialiser runs once, before any particular bill is known, and the string is handed to
        // daConsulta together with a column.
        const QString pagador = consultaDoCnh(QStringLiteral("ClientDataSet_ResponsavelPeloFrete"), {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        const auto doPagador = [&](ColunaDoCliente c) { return daConsulta(pagador, c); };
        // A single field is passed as a list of one, so every call reads the same. The ICMS amount
        // is written out as a cell of its own further down because "DIFERIDO" can take its place.
        const auto valor = [](std::initializer_list<const char *> campos, int coluna, const QString &mascara = MascaraValor) {
            return cell(25, coluna, masked(mascara, sum(campos)));
        };
        const Cond icmsZero([](const LayoutContext &c) { return c.source.number(QStringLiteral("FreteIcms")) == 0; });
        const QString mascaraLarga = QStringLiteral("###,###0.00");
        return TextLayout{
            paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis),
            {
                cell(3, 74, fld("Conhecimento")),
                cell(4, 64, "TRANSPORTE"),
                cell(4, 82, cfopDoConhecimento()),
                cell(5, 68, fld("CidadeFilOrigem")),
                cell(5, 80, fld("DataDeEmissao")),
                cell(7, 9, fld("RazaoSocialRemetente")),
                cell(8, 9, linhaDeEnderecoDe({"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"})),
                cell(9, 9, linhaDeEnderecoDe({"CidadeRetente", "UfRemetente"})),
                cell(10, 9, fld("InscricaoRemetente")),
                cell(10, 26, documentoSemMascara(fld("CnpjRemetente"))),
                cell(7, 54, fld("RazaoSocialDestinatario")),
                cell(8, 54, linhaDeEnderecoDe({"TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario"})),
                cell(9, 54, linhaDeEnderecoDe({"CidadeDestinatario", "UfDestinatario"})),
                cell(10, 54, fld("InscricaoDestinatario")),
                cell(10, 71, documentoSemMascara(fld("CnpjDestinatario"))),
                // the payer's block, from its client row, for every bill
                cell(16, 9, doPagador(RazaoSocial)),
                cell(17, 9, linhaDeEndereco({doPagador(TipoDeEndereco), doPagador(Endereco), doPagador(Numero)})),
                cell(18, 9, linhaDeEndereco({doPagador(Cidade), doPagador(Uf)})),
                cell(18, 6, linhaDeEnderecoDe({"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega", "CidadeEndEntrega",
                                               "UfEndEntrega"}))
                    .when(!temRedespacho()),
                cell(17, 6, fld("EmpresaRedespacho")).when(temRedespacho()),
                cell(18, 6, linhaDeEnderecoDe({"TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho", "CidadeRedespacho",
                                               "UfRedespacho"}))
                    .when(temRedespacho()),
                cell(19, 6, linhaDeEnderecoDe({"BairroRedespacho", "FoneRedespacho"})).when(temRedespacho()),
                marca(18, 6, equals(fld("CifFob"), "CIF")),
                marca(18, 13, equals(fld("CifFob"), "FOB")),
                marca(18, 21, equals(fld("CifFob"), "CON")),
                cell(18, 45, fld("CidadeAte")),
                cell(18, 59, fld("CidadeLocalColeta")),
                cell(18, 75, fld("CidadeLocalEntrega")),
                cell(21, 2, fld("Natureza")),
                cell(21, 28, fld("Volumes")),
                cell(21, 33, fld("Especie")),
                cell(21, 40, fld("Peso")),
                cell(21, 44, fld("PesoCubado")),
                cell(21, 50, primeiraNota()),
                cell(21, 60, masked(MascaraValor, num("ValorDaNota"))),
                valor({"FretePeso", "FretePercentual", "FretePesoExcedente", "FretePorNotaFiscal"}, 1),
                valor({"FreteValor"}, 5),
                valor({"FreteCat"}, 12, mascaraLarga),
                valor({"FreteDespacho"}, 20, mascaraLarga),
                valor({"FretePedagio"}, 27),
                valor({"FreteOutros", "FreteSeguro", "FreteGris", "FreteColeta", "FreteEntrega"}, 35),
                valor({"FreteTotal"}, 55),
                valor({"FreteBaseDeCalculo"}, 65),
                valor({"FreteAliquotaIcms"}, 72),
                cell(25, 85, masked(MascaraValor, num("FreteIcms"))).when(!icmsZero),
                cell(25, 85, "DIFERIDO").when(icmsZero),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
