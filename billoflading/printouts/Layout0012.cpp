// Layout 0012: a bill of lading on a continuous form of 36 lines at 12 cpi and 6 lines per inch,
// with the ISS rate and amount.
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0012()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, int coluna, const Num &n) { return cell(linha, coluna, masked(MascaraValor, n)); };
        // Joins type, street and number of the party whose suffix is given, so the suffix must
        // complete three existing field names. City and state are separate cells here.
        const auto tres = [](const QString &s) {
            return linhaDeEndereco({fld("TipoDeEndereco" + s), fld("Endereco" + s), fld("Numero" + s)});
        };
        // Cuts a field to its first n characters without trimming it. The redispatch line relies
        // on these limits: its pieces, labels and separators come to 104 characters before the
        // state, so with a two-letter state the text runs from column 4 to column 109 of the 120.
        // Raising one limit uses up that margin.
        const auto corte = [](int n, const char *campo) { return first(n, fld(QLatin1String(campo))); };
        // Used directly for the consignatário and negated for the redispatch, so the two never
        // appear on the same bill. A bill with neither name still takes the second branch and
        // prints the "Redesp: " label with its separators.
        const Cond comConsignatario = !blank(fld("RazaoSocialConsig"));
        return TextLayout{
            paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis),
            {
                cell(6, 4, "TRANSPORTE"),
                cell(6, 20, fld("Cfop")),
                cell(6, 33, fld("CidadeFilOrigem")),
                cell(6, 52, fld("DataDeEmissao")),
                marca(6, 63, equals(fld("CifFob"), "CIF")),
                marca(6, 67, equals(fld("CifFob"), "FOB")),
                cell(6, 71, fld("FilialFilOrigem")),
                cell(8, 4, fld("RazaoSocialRemetente")),
                cell(9, 4, tres(QStringLiteral("Remetente"))),
                cell(10, 4, fld("CidadeRetente")),
                cell(10, 14, fld("UfRemetente")),
                cell(11, 4, "CNPJ:"),
                cell(11, 9, fld("CnpjRemetente")),
                cell(11, 29, "I.E:"),
                cell(11, 34, fld("InscricaoRemetente")),
                cell(8, 52, fld("RazaoSocialDestinatario")),
                cell(9, 52, tres(QStringLiteral("Destinatario"))),
                cell(10, 52, fld("CidadeDestinatario")),
                cell(10, 62, fld("UfDestinatario")),
                cell(11, 52, "CNPJ:"),
                cell(11, 57, fld("CnpjDestinatario")),
                cell(11, 77, "I.E:"),
                cell(11, 81, fld("InscricaoDestinatario")),
                // The consignatário's name on line 13, its address line and CNPJ on line 15: line 14
                // belongs to the goods, which stay legible.
                cell(13, 4, "Consig: " + fld("RazaoSocialConsig")).when(comConsignatario),
                cell(15, 4, first(60, tres(QStringLiteral("Consig")))).when(comConsignatario),
                cell(15, 66, "CNPJ: " + fld("CnpjConsignatario")).when(comConsignatario),
                cell(20, 4, "Redesp: " + corte(15, "EmpresaRedespacho") + " - " + corte(3, "TipoDeEnderecoRedespacho") + " "
                                + corte(30, "EnderecoRedespacho") + "," + corte(10, "NumeroRedespacho") + " " + corte(15, "BairroRedespacho")
                                + " " + corte(15, "CidadeRedespacho") + "-" + fld("UfRedespacho"))
                    .when(!comConsignatario),
                cell(14, 4, fld("Natureza")),
                cell(14, 28, fld("Volumes")),
                cell(14, 36, fld("Especie")),
                cell(14, 60, fld("Peso")),
                valor(14, 74, num("ValorDaNota")),
                cell(16, 23, fld("CidadeLocalColeta")),
                cell(16, 60, fld("CidadeLocalEntrega")),
                Pieces{.text = textoDaLista(NotasDoConhecimento, QStringLiteral("NotaFiscal"), {}, QStringLiteral("  ")), .length = 85,
                       .places = consecutive(18, 4, 2)},
                valor(22, 26, sum({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"})),
                valor(22, 40, num("FreteTaxas")),
                valor(22, 54, sum({"FreteValor", "FretePercentual"})),
                valor(22, 66, num("FreteCat")),
                valor(22, 76, num("FreteDespacho")),
                valor(22, 90, sum({"FreteGris", "FretePedagio"})),
                valor(24, 16, sum({"FreteOutros", "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteIcms"})),
                valor(24, 32, num("FreteTotal")),
                valor(24, 48, num("FreteBaseDeCalculo")),
                cell(24, 54, masked(MascaraAliquota, num("FreteAliquotaIss"))),
                valor(24, 70, num("FreteIss")),
                valor(24, 88, num("FreteTotal")),
                cell(25, 9, fld("Controle") + "   " + fld("Conhecimento")),
                observacoesDoConhecimento(26, 27, 9, 115),
                cell(34, 23, fld("DataDeEmissao")),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
