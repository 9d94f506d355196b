// Layout 0011: a bill of lading on a continuous form of 36 lines at 12 cpi and 6 lines per inch,
// with the freight per tonne, per cubic metre and per cent of the goods' value and the tariff's
// reference; the title carries the number trimmed.
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0011()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, int coluna, const Num &n) { return cell(linha, coluna, masked(MascaraValor, n)); };
        // The party is chosen by the suffix of the field names: "Consig" reads
        // TipoDeEnderecoConsig, EnderecoConsig and NumeroConsig. The sender's city does not follow
        // this pattern, since its field is CidadeRetente, so the cities are given by their full
        // names below.
        const auto tres = [](const QString &s) {
            return linhaDeEndereco({fld("TipoDeEndereco" + s), fld("Endereco" + s), fld("Numero" + s)});
        };
        // N: the net freight; T: the weight in tonnes
        const Num liquido([](const LayoutContext &c) {
            // Both numbers come from the context at each evaluation, because the layout outlives
            // any one bill and a captured value would be repeated on the next one. With FreteTotal
            // 600 and FreteIcms 100 the result is 500.
            return c.source.number(QStringLiteral("FreteTotal")) - c.source.number(QStringLiteral("FreteIcms"));
        });
        // Serves only as the divisor of the first ratio: a Peso of 2000 gives 2, so a net freight
        // of 500 is shown as 250 per tonne.
        const Num toneladas([](const LayoutContext &c) { return c.source.number(QStringLiteral("Peso")) / 1000; });
        const Cond comConsignatario = !blank(fld("RazaoSocialConsig"));
        const Cond freteInformado = equals(trim(fld("Tabela")), QStringLiteral("FRETE INFORMADO"));
        const Text servico = trim(fld("Servico")) + "-" + first(10, lookupColumn(DescricaoDoServicoDoConhecimento, 0))
                           + textoDaLista(NotasDoConhecimento, QStringLiteral("NotaFiscal"), {}, QStringLiteral(" "));
        LayoutPage pagina = paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis);
        // The title is replaced on a local page, before that page goes into the layout.
        pagina.title = tituloComNumeroAparado();
        return TextLayout{
            pagina,
            {
                cell(6, 4, "TRANSPORTE"),
                cell(6, 20, fld("ClasseCfop") + "." + fld("Cfop")),
                cell(6, 31, fld("CidadeFilOrigem")),
                cell(6, 49, fld("DataDeEmissao")),
                marca(6, 62, equals(fld("CifFob"), "CIF")),
                marca(6, 67, equals(fld("CifFob"), "FOB")),
                cell(6, 71, fld("FilialFilOrigem")),
                cell(6, 75, mid(3, 12, fld("Controle"))),
                cell(6, 88, mid(3, 8, fld("Conhecimento"))),
                cell(8, 4, first(44, fld("RazaoSocialRemetente"))),
                cell(9, 4, tres(QStringLiteral("Remetente"))),
                cell(10, 4, fld("CidadeRetente")),
                cell(10, 34, fld("UfRemetente")),
                cell(10, 40, fld("CepRemetente")),
                cell(11, 4, "CNPJ:"),
                cell(11, 9, fld("CnpjRemetente")),
                cell(11, 29, "I.E:"),
                cell(11, 33, fld("InscricaoRemetente")),
                cell(8, 49, fld("RazaoSocialDestinatario")),
                cell(9, 49, tres(QStringLiteral("Destinatario"))),
                cell(10, 49, fld("CidadeDestinatario")),
                cell(10, 82, fld("UfDestinatario")),
                cell(10, 88, fld("CepDestinatario")),
                cell(11, 49, "CNPJ:"),
                cell(11, 54, fld("CnpjDestinatario")),
                cell(11, 77, "I.E:"),
                cell(11, 81, fld("InscricaoDestinatario")),
                // the consignatário when it has a name, else the redispatch carrier
                cell(13, 4, "Consig: " + fld("RazaoSocialConsig")).when(comConsignatario),
                cell(14, 4, tres(QStringLiteral("Consig"))).when(comConsignatario),
                cell(15, 4, "CNPJ: " + fld("CnpjConsignatario")).when(comConsignatario),
                cell(13, 4, "Redesp: " + fld("EmpresaRedespacho")).when(!comConsignatario),
                cell(14, 4, tres(QStringLiteral("Redespacho"))).when(!comConsignatario),
                cell(15, 4, trim(first(15, fld("BairroRedespacho"))) + "-" + trim(first(15, fld("CidadeRedespacho"))) + "-"
                                + trim(fld("UfRedespacho")))
                    .when(!comConsignatario),
                cell(13, 48, lookupColumn(InicioDaVigenciaDaTabela, 0) + "-" + fld("Rota") + "/" + fld("Tarifa")).when(!freteInformado),
                cell(13, 48, "F.I").when(freteInformado),
                // a ratio whose divisor is zero is left out
                razao(14, 50, MascaraValor, liquido, toneladas),
                razao(14, 60, MascaraValor, liquido, num("MetragemCubica")),
                razao(14, 70, MascaraValor, liquido, num("ValorDaNota"), 100),
                cell(15, 48, fld("FilialDestino") + "-" + fld("SiglaFilDestino")),
                cell(15, 58, "M3= " + fld("MetragemCubica")),
                cell(15, 67, " P.Cubado= *").when(!numeroMenorQue(QStringLiteral("Peso"), QStringLiteral("PesoCubado"))),
                cell(15, 67, " P.Cubado= " + fld("PesoCubado")).when(numeroMenorQue(QStringLiteral("Peso"), QStringLiteral("PesoCubado"))),
                cell(17, 10, fld("Natureza")),
                cell(17, 29, fld("Volumes")),
                cell(17, 36, fld("Especie")),
                cell(17, 55, masked(QStringLiteral("######0.000"), num("Peso"))),
                valor(17, 73, num("ValorDaNota")),
                cell(19, 10, first(30, trim(fld("CidadeLocalColeta"))) + "-" + trim(fld("UfLocalColeta"))),
                cell(19, 50, first(25, trim(fld("CidadeLocalEntrega"))) + "-" + fld("UfLocalEntrega")),
                Pieces{.text = servico, .length = 85, .places = consecutive(20, 4, 3)},
                valor(24, 26, num("FretePeso")),
                valor(24, 40, sum({"FreteTaxas", "FretePesoExcedente", "FretePorNotaFiscal"})),
                valor(24, 54, num("FreteValor")),
                valor(24, 66, num("FreteCat")),
                valor(24, 76, num("FreteDespacho")),
                valor(24, 89, sum({"FreteGris", "FretePedagio"})),
                valor(26, 4, num("FretePercentual")),
                valor(26, 16, sum({"FreteOutros", "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteIcmsIss"})),
                valor(26, 33, liquido),
                valor(26, 48, num("FreteTotal")),
                cell(26, 54, masked(MascaraAliquota, num("FreteAliquotaIcms"))),
                valor(26, 70, num("FreteIcms")),
                valor(26, 86, num("FreteTotal")),
                // two observations, each in two pieces of 45 on consecutive lines
                Lines{.list = ObservacoesDoConhecimento, .item = col("Observacao"), .firstLine = 28, .lastLine = 31, .column = 4,
                      .width = 45, .prefixes = {"", ""}},
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
