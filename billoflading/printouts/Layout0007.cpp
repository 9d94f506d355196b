// Layout 0007: a bill of lading on a continuous form of 36 lines at 12 cpi and 6 lines per inch;
// a new page before closing.
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "shell/Config.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::Bold;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Describes a form with the parties on the left, routing and charges on the right, and cargo, tax
// text and one observation at the foot. Small helpers produce the address lines, the cut texts and
// the amount cells, and the list then places them under conditions for a separate payer, a
// redispatch and tax substitution. One amount is worked out by a function that receives the print
// context, because it depends on another field of the document. The description is made once and
// shared by const reference.
const TextLayout &layout0007()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, const Num &n, int estilo = 0) { return cell(linha, 86, masked(MascaraValor, n), estilo); };
        // Builds all five field names from a suffix: "Consig" leads to TipoDeEnderecoConsig,
        // EnderecoConsig, NumeroConsig, CidadeConsig and UfConsig.
        const auto cinco = [](const QString &s) {
            // The sender's city is the exception to the pattern, its field being CidadeRetente;
            // any other suffix is simply appended to "Cidade".
            return linhaDeEndereco({fld("TipoDeEndereco" + s), fld("Endereco" + s), fld("Numero" + s),
                                    fld(s == u"Remetente" ? QStringLiteral("CidadeRetente") : "Cidade" + s), fld("Uf" + s)});
        };
        const auto cortado = [](int n, const char *campo) { return trim(first(n, fld(QLatin1String(campo)))); };
        const Cond semRedespacho = isNull(QStringLiteral("CnpjRedespachoNovo"));
        // Wrapped in a function because the layout outlives any single document: the rate and the
        // base are read from the context at printing, not while the layout is being built.
        const Num base([](const LayoutContext &c) {
            // The base counts only when there is a rate: a base of 1500 stays 1500 at a rate of 12
            // and becomes 0 at a rate of 0.
            return c.source.number(QStringLiteral("FreteAliquotaIcms")) != 0 ? c.source.number(QStringLiteral("FreteBaseDeCalculo")) : 0.0;
        });
        const Text observacao = trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao")));
        return TextLayout{
            paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis),
            {
                cell(5, 60, fld("ClasseCfop") + "." + trim(fld("Cfop"))),
                cell(5, 67, "TRANSPORTE"),
                cell(5, 91, fld("Conhecimento")),
                cell(6, 69, trim(daSessao(&shell::TConfig::Cidade))),
                cell(6, 79, fld("DataDeEmissao")),
                cell(8, 76, fld("CidadeLocalColeta")),
                cell(9, 76, fld("CidadeLocalEntrega")),
                cell(10, 80, fld("CidadeAte")),
                // a separate payer's mark replaces the freight mode
                marca(12, 88, pagadorSeparado()),
                marca(12, 71, !pagadorSeparado() && equals(fld("CifFob"), "CIF")),
                marca(12, 79, !pagadorSeparado() && equals(fld("CifFob"), "FOB")),
                cell(8, 10, fld("RazaoSocialRemetente")),
                cell(9, 10, cinco(QStringLiteral("Remetente"))),
                cell(10, 10, fld("CnpjRemetente")),
                cell(10, 41, fld("InscricaoRemetente")),
                cell(12, 10, fld("RazaoSocialDestinatario")),
                cell(13, 10, cinco(QStringLiteral("Destinatario"))),
                cell(14, 10, fld("CnpjDestinatario")),
                cell(14, 41, fld("InscricaoDestinatario")),
                cell(16, 10, fld("RazaoSocialConsig")),
                cell(17, 10, cinco(QStringLiteral("Consig"))),
                cell(18, 10, fld("CnpjConsignatario")),
                cell(18, 41, fld("InscricaoConsig")),
                // the delivery address ("LE-") without a redispatch, else the redispatch carrier
                cell(19, 10, "LE-" + cortado(3, "TipoDeEnderecoEndEntrega") + " " + cortado(30, "EnderecoEndEntrega") + " "
                                 + cortado(5, "NumeroEndEntrega"))
                    .when(semRedespacho),
                cell(20, 10, cortado(20, "BairroEndEntrega") + "-" + cortado(20, "CidadeEndEntrega") + "-" + cortado(2, "UfEndEntrega"))
                    .when(semRedespacho),
                cell(20, 10, fld("RedespachoRazaoSocialNovo")).when(!semRedespacho),
                cell(21, 10, linhaDeEnderecoDe({"RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo",
                                                "RedespachoCidadeNovo", "RedespachoUfNovo"}))
                    .when(!semRedespacho),
                valor(15, sum({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
                valor(16, sum({"FreteValor", "FretePercentual"})),
                valor(17, sum({"FreteTaxas", "FreteCat", "FreteDespacho"})),
                valor(18, num("FreteColeta")),
                valor(19, num("FreteEntrega")),
                valor(20, num("FretePedagio")),
                valor(21, sum({"FreteOutros", "FreteGris", "FreteSeguro"})),
                valor(22, base),
                cell(23, 73, masked(MascaraAliquota, num("FreteAliquotaIcms"))),
                valor(23, num("FreteIcms")),
                valor(25, num("FreteTotal")),
                // under tax substitution the net amount again, in bold
                cell(26, 67, "LIQ. PRESTACAO", Bold).when(!isNull(QStringLiteral("FreteTotalSubstituicao"))),
                valor(26, num("FreteTotal"), Bold).when(!isNull(QStringLiteral("FreteTotalSubstituicao"))),
                Grid{.list = NotasDoConhecimento, .item = col("NotaFiscal"), .firstLine = 24, .lastLine = 24, .column = 12, .perLine = 7,
                     .step = 9},
                cell(27, 10, fld("Natureza")),
                cell(27, 42, fld("Volumes")),
                cell(27, 63, fld("Peso")),
                cell(28, 10, fld("Especie")),
                cell(28, 36, masked(MascaraValor, num("ValorDaNota"))),
                cell(28, 63, fld("PesoCubado")),
                Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(30, 6, 2)},
                // the first observation only, trimmed, in pieces of 44, 44 and 12 each followed by a blank
                cell(33, 6, mid(1, 44, observacao) + " "),
                cell(34, 6, mid(45, 88, observacao) + " "),
                cell(35, 6, mid(89, 100, observacao) + " "),
                novaPagina(),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
