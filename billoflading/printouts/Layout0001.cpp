// Layout 0001: a bill of lading on a continuous form of 33 lines by 120 columns at 12 cpi and 6
// lines per inch.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::Cpi12;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Builds the print description of one form once and hands out the same object on later calls. The
// description pairs a page with a list of items: cells set at a line and column, marks, a grid of
// invoice numbers and the observations. Fields are named rather than read here, because one
// description has to serve many documents, and conditions attached with when() travel with their
// cells. The left side holds the parties, with the separate payer's details taken from a query,
// while the freight amounts run down one column on the right. Callers get a const reference and
// cannot alter the shared description.
const TextLayout &layout0001()
{
    // The lambda runs on the first call only, and C++ makes concurrent first callers wait for it.
    // A value looked up directly in here would therefore stay frozen for every later document, so
    // anything that varies must go in as a Text, Num or Cond.
    static const TextLayout l = [] {
        // Each pair gives the query's parameter first and the document field that fills it second:
        // Cnpj is filled from CnpjResponsavelPeloFrete.
        const QString pagador = consultaDoCnh(QStringLiteral("ClientDataSet_Consignatario"), {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        // Captures pagador by reference, which holds because this helper is used only while the
        // builder is still running.
        const auto doPagador = [&](ColunaDoCliente c) { return daConsulta(pagador, c); };
        const auto valor = [](const char *campo, int linha) { return cell(linha, 85, masked(MascaraValor, num(QLatin1String(campo)))); };
        return TextLayout{
            paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis),
            {
                cell(3, 60, "TRANSPORTE"),
                cell(3, 77, fld("Conhecimento")),
                cell(4, 72, fld("DataDeEmissao")),
                cell(6, 72, fld("ClasseCfop") + "." + fld("Cfop")),
                cell(7, 72, first(25, fld("CidadeLocalColeta"))),
                cell(8, 72, first(25, fld("CidadeLocalEntrega"))),
                cell(9, 76, first(20, fld("CidadeAte"))),
                marca(10, 69, equals(fld("CifFob"), "CIF")),
                marca(10, 76, equals(fld("CifFob"), "FOB")),
                marca(10, 85, pagadorSeparado()),
                cell(6, 6, fld("RazaoSocialRemetente")),
                cell(7, 6, linhaDeEnderecoDe({"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", "CidadeRetente",
                                              "UfRemetente"})),
                cell(8, 6, fld("CnpjRemetente")),
                cell(8, 38, fld("InscricaoRemetente")),
                cell(10, 6, fld("RazaoSocialDestinatario")),
                cell(11, 6, linhaDeEnderecoDe({"TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario",
                                               "CidadeDestinatario", "UfDestinatario"})),
                cell(12, 6, fld("CnpjDestinatario")),
                cell(12, 38, fld("InscricaoDestinatario")),
                cell(14, 6, doPagador(RazaoSocial)).when(pagadorSeparado()),
                cell(15, 6, linhaDeEndereco({doPagador(TipoDeEndereco), doPagador(Endereco), doPagador(Numero), doPagador(Cidade),
                                             doPagador(Uf)}))
                    .when(pagadorSeparado()),
                cell(16, 6, doPagador(Cnpj)).when(pagadorSeparado()),
                cell(16, 35, doPagador(Inscricao)).when(pagadorSeparado()),
                cell(17, 6, fld("EmpresaRedespacho")).when(temRedespacho()),
                cell(18, 6, linhaDeEnderecoDe({"TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho", "CidadeRedespacho",
                                               "UfRedespacho"}))
                    .when(temRedespacho()),
                cell(19, 6, linhaDeEnderecoDe({"BairroRedespacho", "FoneRedespacho"})).when(temRedespacho()),
                cell(18, 6, linhaDeEnderecoDe({"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega", "CidadeEndEntrega",
                                               "UfEndEntrega"}))
                    .when(!temRedespacho()),
                cell(12, 85, masked(MascaraValor, sum({"FretePeso", "FretePercentual", "FretePesoExcedente", "FretePorNotaFiscal"}))),
                valor("FreteValor", 13),
                cell(14, 85, masked(MascaraValor, sum({"FreteOutros", "FreteTaxas", "FreteCat", "FreteDespacho"}))),
                valor("FreteColeta", 15),
                valor("FreteEntrega", 16),
                valor("FretePedagio", 17),
                cell(18, 71, "(Gris)").when(maiorQueZero(QStringLiteral("FreteGris"))),
                valor("FreteGris", 18),
                valor("FreteBaseDeCalculo", 19),
                cell(20, 71, masked(MascaraAliquota, num("FreteAliquotaIcms"))),
                valor("FreteIcms", 20),
                valor("FreteTotal", 21),
                // six a line: a short list on line 22 alone, a longer one from line 21, twelve at most
                Grid{.list = NotasDoConhecimento, .item = trim(col("NotaFiscal")), .firstLine = 21, .lastLine = 22, .column = 12,
                     .perLine = 6, .step = 0, .fewOnLastLine = true},
                cell(24, 14, fld("Natureza")),
                cell(24, 41, fld("Volumes")),
                cell(24, 57, masked(MascaraPeso, num("Peso"))),
                cell(25, 14, fld("Especie")),
                cell(25, 34, masked(MascaraValorDaNota, num("ValorDaNota"))),
                cell(25, 57, masked(MascaraPeso, num("PesoCubado"))),
                observacoesDoConhecimento(27, 31, 5, 57, Cpi12),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
