// Layout 0003: a service invoice on a continuous form of 39 lines at 17 cpi and 6 lines per inch,
// laid out as 0002 without freight-mode marks, ICMS figures or tax texts.
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Describes an invoice form with the parties at the top, invoice rows and observations in the
// middle, charges on the right and vehicle and tariff texts at the foot. The builder first names
// its two queries, then the conditions that choose between delivery address and redispatch
// carrier, then the helpers that keep columns aligned, and finally lists the items using all of
// them. Its line and column numbers are its own, so moving a cell in another layout has no effect
// here. The result lives in a local static and is returned by const reference.
const TextLayout &layout0003()
{
    static const TextLayout l = [] {
        const QString veiculo = consultaDoCnh(QStringLiteral("ClientDataSet_Veiculo"), {{"P0", "PlacaDoVeiculo"}});
        const QString tarifa = consultaDoCnh(QStringLiteral("ClientDataSet_DescricaoZanquesaTabela"),
                                             {{"Tabela", "Tabela"}, {"Vigencia", "Vigencia"}, {"Rota", "Rota"}, {"Tarifa", "Tarifa"}});
        const auto valor = [](int linha, const Num &n) { return cell(linha, 130, masked(MascaraValor, n)); };
        const auto endereco = [](const char *tipo, const char *rua, const char *numero) {
            return trim(linhaDeEnderecoDe({tipo, rua, numero}));
        };
        const Cond semRedespacho = isNull(QStringLiteral("CnpjRedespachoNovo"));
        // Also asks for a delivery street, so that the heading "Endereco de Entrega" is not
        // printed over an empty address.
        const Cond entrega = semRedespacho && !isNull(QStringLiteral("EnderecoEndEntrega"));
        // The range 18 to 28 includes both ends, which gives 28 - 18 + 1 = 11 rows. Number, value,
        // volumes and weight are separate lists that line up only because they share this range;
        // change it here and not in a single column.
        const auto nota = [](int coluna, const Text &t) {
            return Lines{.list = NotasDaTabelaDoConhecimento, .item = t, .firstLine = 18, .lastLine = 28, .column = coluna};
        };
        const Text cidadeDoVeiculo = daConsulta(veiculo, 3) + " - " + daConsulta(veiculo, 2);
        return TextLayout{
            paginaDoConhecimento(39, 120, Pitch::S17cpp, LinesPerInch::Seis),
            {
                cell(3, 118, fld("Conhecimento")),
                cell(6, 100, "TRANSPORTE"),
                cell(6, 110, fld("DataDeEmissao")),
                cell(6, 137, fld("ClasseCfop") + "." + fld("Cfop")),
                // sender
                cell(8, 18, fld("RazaoSocialRemetente")),
                cell(9, 18, endereco("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
                cell(10, 18, fld("CidadeRetente")),
                cell(10, 68, fld("UfRemetente")),
                cell(11, 7, fld("InscricaoRemetente")),
                cell(11, 42, fld("CnpjRemetente")),
                // a separate payer
                cell(12, 20, fld("RazaoSocialRFrete")).when(pagadorSeparado()),
                cell(13, 20, endereco("TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete")).when(pagadorSeparado()),
                cell(14, 20, fld("CidadeRFrete")).when(pagadorSeparado()),
                cell(14, 68, fld("UfRFrete")).when(pagadorSeparado()),
                // consignee
                cell(8, 94, fld("RazaoSocialDestinatario")),
                cell(9, 94, endereco("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
                cell(10, 94, fld("CidadeDestinatario")),
                cell(10, 142, fld("UfDestinatario")),
                cell(11, 83, fld("InscricaoDestinatario")),
                cell(11, 118, fld("CnpjDestinatario")),
                // the delivery address when there is no redispatch, else the redispatch carrier
                cell(12, 94, "Endereco de Entrega").when(entrega),
                cell(13, 94, linhaDeEnderecoDe({"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega"})).when(entrega),
                cell(14, 94, fld("CidadeEndEntrega")).when(entrega),
                cell(14, 142, fld("UfEndEntrega")).when(entrega),
                cell(12, 94, fld("RedespachoRazaoSocialNovo")).when(!semRedespacho),
                cell(13, 94, endereco("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo")).when(!semRedespacho),
                cell(14, 94, fld("RedespachoCidadeNovo")).when(!semRedespacho),
                cell(14, 142, fld("RedespachoUfNovo")).when(!semRedespacho),
                // the invoices as the invoice table gives them, eleven at most
                nota(3, col("NotaFiscal")),
                nota(22, masked(MascaraValor, numCol("ValorDaNota"))),
                nota(38, masked(QStringLiteral("##########"), numCol("Volumes"))),
                nota(100, masked(QStringLiteral("##########"), numCol("Peso"))),
                Pieces{.text = rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao")), .length = 65,
                       .places = consecutive(30, 10, 2)},
                Lines{.list = ObservacoesDoConhecimento, .item = col("Observacao"), .firstLine = 18, .lastLine = 28, .column = 53,
                      .width = 45, .stopAtBlank = true, .firstRow = 1},
                valor(18, sum({"FretePeso", "FretePesoExcedente"})),
                valor(20, num("FreteDespacho")),
                valor(22, sum({"FreteValor", "FretePercentual"})),
                valor(24, sum({"FretePorNotaFiscal", "FreteCat", "FretePedagio", "FreteTaxas", "FreteGris", "FreteSeguro", "FreteColeta",
                               "FreteEntrega", "FreteOutros", "FreteIcmsIss"})),
                valor(26, num("FreteTotal")),
                valor(30, num("FreteTotal")),
                cell(34, 9, trim(daConsulta(veiculo, 0))),
                cell(35, 9, trim(fld("PlacaDoVeiculo"))),
                cell(35, 38, trim(first(10, cidadeDoVeiculo))),
                cell(35, 69, trim(first(25, daConsulta(tarifa, 0)))),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
