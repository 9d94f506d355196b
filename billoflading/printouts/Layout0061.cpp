// Layout 0061: a bill of lading on a form of 97 lines by 142 columns at 12 cpi and 8 lines per
// inch; the carrier's payment and the owners and drivers of the vehicle and its trailer.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "shell/Config.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using namespace formas55;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Prints the bill on the upper part of the form and, below it, the vehicle, the trailer and the
// carrier's payment, which come from three lookups and not from the bill's own fields. Each lookup
// is declared first and yields a name; the cells then use that name and a column number to reach
// its result. Totals are built as deferred numbers on top of those columns. The vehicle and
// trailer cells print only when their own lookup finds a row, so either can appear without the
// other.
const TextLayout &layout0061()
{
    static const TextLayout l = [] {
        const QString pagamento = consultaGeralDoCnh(QStringLiteral("PagamentoDoCarreteiro"), consulta::PagamentoDoCarreteiro,
                                                     {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}});
        // The plate is trimmed before it is used as the key, so padding in the stored field does
        // not become part of the search.
        const QString veiculo = consultaDoCnh(QStringLiteral("ClientDataSet_DadosDoVeiculo"), {{"Placa", "trimmed(PlacaDoVeiculo)"}});
        // the trailer's plate is the bill's stored SegundaPlaca, which the print record does not carry
        const QString reboque = consultaGeralDoCnh(QStringLiteral("DadosDoReboque"), consulta::DadosDoReboque,
                                                   {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}});
        // Column positions, from 0 for Proprietario to 5 for NomeMotorista. The vehicle and
        // trailer lookups are both read through them, so both queries must return these columns in
        // this order; the Motorista pair is read from the vehicle only.
        enum { Proprietario, Motorista, Cidade, Uf, NomeProprietario, NomeMotorista };
        const Num carreto = numeroDaConsulta(pagamento, 0);
        const Num pedagio = numeroDaConsulta(pagamento, 1);
        const Num adiantamento = numeroDaConsulta(pagamento, 2);
        const Num carretoEPedagio = somaDe({carreto, pedagio});
        // Continuing that example, an advance of 800.00 leaves 1350.00; an advance above the total
        // gives a negative balance. The two numbers are captured by value because the lambda is
        // kept in the layout after these locals are gone.
        const Num saldo([carretoEPedagio, adiantamento](const LayoutContext &c) { return carretoEPedagio(c) - adiantamento(c); });
        const Cond cif = equals(trim(fld("CifFob")), "CIF");
        const auto valor = [](int linha, int coluna, const Num &n, const QString &mascara = MascaraValor) {
            return cell(linha, coluna, masked(mascara, n));
        };
        const Cond comVeiculo = achou(veiculo);
        const Cond comReboque = achou(reboque);
        return TextLayout{
            paginaDoConhecimento(97, 142, Pitch::S12cpp, LinesPerInch::Oito),
            {
                cell(2, 85, fld("Conhecimento")),
                cell(10, 1, first(20, fld("CidadeRetente")) + "-" + fld("UfRemetente")),
                cell(10, 30, first(20, fld("CidadeDestinatario")) + "-" + fld("UfDestinatario")),
                cell(12, 1, first(33, fld("RazaoSocialRemetente"))),
                cell(15, 1, enderecoCortado("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", 3, 26, 0)),
                cell(17, 1, first(20, fld("CidadeRetente")) + "-" + fld("UfRemetente")),
                cell(20, 1, fld("CnpjRemetente")),
                cell(20, 25, fld("InscricaoRemetente")),
                cell(12, 50, first(33, fld("RazaoSocialDestinatario"))),
                cell(15, 50, enderecoCortado("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario", 3, 26, 0)),
                cell(17, 50, first(14, fld("CidadeDestinatario")) + "-" + fld("UfDestinatario")),
                cell(20, 50, fld("CnpjDestinatario")),
                cell(20, 75, fld("InscricaoDestinatario")),
                cell(23, 55, first(33, fld("RazaoSocialRemetente"))).when(cif),
                cell(23, 55, first(33, fld("RazaoSocialDestinatario"))).when(!cif),
                cell(25, 3, first(18, fld("Natureza"))),
                cell(25, 28, primeiraNota()),
                valor(25, 50, num("ValorDaNota")),
                cell(25, 66, fld("Volumes")),
                // the second box of the goods line takes the weight, printed nowhere else
                cell(25, 77, fld("Peso")),
                cell(25, 91, first(3, fld("Especie"))),
                valor(28, 1, num("FreteValor")),
                valor(28, 15, num("FretePedagio")),
                valor(28, 27, sum({"FretePeso", "FreteColeta", "FreteEntrega", "FreteOutros", "FreteCat", "FreteTaxas", "FreteDespacho",
                                   "FretePesoExcedente", "FretePorNotaFiscal", "FreteSeguro", "FretePercentual", "FreteGris",
                                   "FreteIcmsIss"})),
                valor(28, 40, num("FreteBaseDeCalculo")),
                valor(28, 48, num("FreteAliquotaIcms"), QStringLiteral("##")),
                valor(28, 55, num("FreteIcms"), QStringLiteral("#,##0.00")),
                valor(29, 82, num("FreteTotal")),
                valor(32, 1, num("ValorDaNota")),
                cell(32, 20, "EMPRESA OPTANTE SIMPLES NACIONAL LEI COMPL. 127/07 C/C ART.317 DO \"RICMS\""),
                Lines{.list = ObservacoesDoConhecimento, .item = first(60, trim(col("Observacao"))), .firstLine = 36, .lastLine = 97,
                      .column = 1},
                valor(73, 84, carreto),
                valor(74, 84, pedagio),
                valor(77, 84, carretoEPedagio),
                valor(79, 84, adiantamento),
                valor(86, 84, saldo),
                cell(45, 1, first(30, daConsulta(veiculo, NomeProprietario))).when(comVeiculo),
                cell(47, 1, first(30, daConsulta(veiculo, Proprietario))).when(comVeiculo),
                cell(45, 50, first(30, daConsulta(veiculo, NomeMotorista))).when(comVeiculo),
                cell(47, 50, first(30, daConsulta(veiculo, Motorista))).when(comVeiculo),
                cell(50, 50, fld("PlacaDoVeiculo")).when(comVeiculo),
                cell(50, 70, first(20, daConsulta(veiculo, Cidade))).when(comVeiculo),
                cell(50, 90, daConsulta(veiculo, Uf)).when(comVeiculo),
                cell(50, 1, first(30, daConsulta(reboque, NomeProprietario))).when(comReboque),
                cell(52, 1, first(30, daConsulta(reboque, Proprietario))).when(comReboque),
                cell(52, 50, daConsulta(pagamento, 3)).when(comReboque),
                cell(52, 70, first(20, daConsulta(reboque, Cidade))).when(comReboque),
                cell(52, 90, daConsulta(reboque, Uf)).when(comReboque),
                cell(55, 1, first(25, fld("CidadeLocalColeta"))),
                cell(55, 50, first(25, fld("CidadeLocalEntrega"))),
                cell(57, 6, "CAMPINHAS/SP"),
                cell(60, 6, fld("DataDeEmissao")),
                cell(63, 6, daSessao(&shell::TConfig::Login)),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
