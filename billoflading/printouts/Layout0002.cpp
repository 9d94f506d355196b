// Layout 0002: a bill of lading on a continuous form of 39 lines at 17 cpi and 6 lines per inch,
// its texts placed up to column 142; a new page before closing.
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Describes a form whose upper half sets the sender and payer on the left against the consignee
// and the delivery or redispatch party on the right, with invoices, observations and charges
// below. Two queries supply the vehicle and tariff texts near the foot, and the remaining helpers
// fix a column, a mask or a line range so that related cells stay aligned. The finished
// description is kept in a local static and shared by reference. Items are listed in a meaningful
// order, since cells that share a position are struck one over the other.
const TextLayout &layout0002()
{
    static const TextLayout l = [] {
        const QString veiculo = consultaDoCnh(QStringLiteral("ClientDataSet_Veiculo"), {{"P0", "PlacaDoVeiculo"}});
        const QString tarifa = consultaDoCnh(QStringLiteral("ClientDataSet_DescricaoZanquesaTabela"),
                                             {{"Tabela", "Tabela"}, {"Vigencia", "Vigencia"}, {"Rota", "Rota"}, {"Tarifa", "Tarifa"}});
        const auto valor = [](int linha, const Num &n) { return cell(linha, 130, masked(MascaraValor, n)); };
        // Joins street type, street and number only; city and state have cells of their own on the
        // line below, so they must not be added here as well.
        const auto endereco = [](const char *tipo, const char *rua, const char *numero) {
            return trim(linhaDeEnderecoDe({tipo, rua, numero}));
        };
        const Cond consignatarioSeparado = !mesmoTexto(QStringLiteral("CnpjConsignatario"), QStringLiteral("CnpjRemetente"))
                                        && !mesmoTexto(QStringLiteral("CnpjConsignatario"), QStringLiteral("CnpjDestinatario"));
        // CnpjRedespachoNovo alone decides whether there is a redispatch; the carrier's name and
        // address fields are not consulted.
        const Cond semRedespacho = isNull(QStringLiteral("CnpjRedespachoNovo"));
        const Cond entrega = semRedespacho && !isNull(QStringLiteral("EnderecoEndEntrega"));
        const auto nota = [](int coluna, const Text &t) {
            return Lines{.list = NotasDaTabelaDoConhecimento, .item = t, .firstLine = 21, .lastLine = 30, .column = coluna};
        };
        // Cut to ten characters where it is placed. The separator takes three, so a five-letter
        // first part and a two-letter second part just fit: 5 + 3 + 2 = 10.
        const Text cidadeDoVeiculo = daConsulta(veiculo, 3) + " - " + daConsulta(veiculo, 2);
        return TextLayout{
            paginaDoConhecimento(39, 120, Pitch::S17cpp, LinesPerInch::Seis),
            {
                cell(4, 100, fld("Conhecimento")),
                cell(6, 100, "TRANSPORTE"),
                cell(6, 133, fld("ClasseCfop") + "." + fld("Cfop")),
                cell(7, 110, fld("DataDeEmissao")),
                // sender
                cell(9, 20, fld("RazaoSocialRemetente")),
                cell(10, 20, endereco("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
                cell(11, 20, fld("CidadeRetente")),
                cell(11, 65, fld("UfRemetente")),
                cell(12, 7, fld("InscricaoRemetente")),
                cell(12, 42, fld("CnpjRemetente")),
                // a separate payer, then the consignatário on the same lines: the later one overstrikes
                cell(13, 20, fld("RazaoSocialRFrete")).when(pagadorSeparado()),
                cell(14, 20, endereco("TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete")).when(pagadorSeparado()),
                cell(15, 20, fld("CidadeRFrete")).when(pagadorSeparado()),
                cell(15, 68, fld("UfRFrete")).when(pagadorSeparado()),
                cell(13, 20, fld("RazaoSocialConsig")).when(consignatarioSeparado),
                cell(14, 20, endereco("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(consignatarioSeparado),
                cell(15, 20, fld("CidadeConsig")).when(consignatarioSeparado),
                cell(15, 68, fld("UfConsig")).when(consignatarioSeparado),
                // consignee
                cell(9, 94, fld("RazaoSocialDestinatario")),
                cell(10, 94, endereco("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
                cell(11, 94, fld("CidadeDestinatario")),
                cell(11, 138, fld("UfDestinatario")),
                cell(12, 83, fld("InscricaoDestinatario")),
                cell(12, 118, fld("CnpjDestinatario")),
                // the delivery address when there is no redispatch, else the redispatch carrier
                cell(13, 94, "Endereco de Entrega").when(entrega),
                cell(14, 94, linhaDeEnderecoDe({"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega"})).when(entrega),
                cell(15, 94, fld("CidadeEndEntrega")).when(entrega),
                cell(15, 138, fld("UfEndEntrega")).when(entrega),
                cell(13, 94, fld("RedespachoRazaoSocialNovo")).when(!semRedespacho),
                cell(14, 94, endereco("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo")).when(!semRedespacho),
                cell(15, 94, fld("RedespachoCidadeNovo")).when(!semRedespacho),
                cell(15, 138, fld("RedespachoUfNovo")).when(!semRedespacho),
                marca(16, 21, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
                marca(16, 40, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
                cell(16, 96, fld("CidadeAte")),
                // the invoices as the invoice table gives them, ten at most
                nota(2, col("NotaFiscal")),
                nota(21, masked(MascaraValor, numCol("ValorDaNota"))),
                nota(37, masked(QStringLiteral("##########"), numCol("Volumes"))),
                nota(97, masked(QStringLiteral("##########"), numCol("Peso"))),
                cell(32, 6, rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao"))),
                Lines{.list = ObservacoesDoConhecimento, .item = col("Observacao"), .firstLine = 22, .lastLine = 30, .column = 53,
                      .width = 45, .stopAtBlank = true, .firstRow = 1},
                valor(21, sum({"FretePeso", "FretePesoExcedente"})),
                valor(22, sum({"FreteValor", "FretePercentual"})),
                valor(23, num("FreteCat")),
                valor(24, num("FreteDespacho")),
                valor(25, num("FretePedagio")),
                valor(26, sum({"FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FreteSeguro", "FreteColeta", "FreteEntrega",
                               "FreteOutros", "FreteIcmsIss"})),
                valor(27, num("FreteTotal")),
                valor(28, num("FreteBaseDeCalculo")),
                cell(29, 135, masked(QStringLiteral("#####"), num("FreteAliquotaIcms"))),
                valor(30, num("FreteIcms")),
                cell(33, 5, "DOC. EMITIDO P/ OPTANTE PELO SIMPLES NACIONAL - NAO GERA CREDITO FISCAL DE ICMS"),
                cell(34, 9, trim(daConsulta(veiculo, 0))),
                cell(34, 57, trim(fld("PlacaDoVeiculo"))),
                cell(35, 37, trim(first(10, cidadeDoVeiculo))),
                cell(35, 62, trim(first(25, daConsulta(tarifa, 0)))),
                Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(36, 1, 2)},
                novaPagina(),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
