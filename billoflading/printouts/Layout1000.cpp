// Layout 1000: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch, with the month in words, the fiscal seal, the payer's status, its seller and the
// tax-transparency text.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/GrupoDe142Colunas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Built once and shared by later calls, so both queries are only described here, with the payer's
// CNPJ named as a field and not read.
const TextLayout &layout1000()
{
    static const TextLayout l = [] {
        using namespace grupo142;
        // The returned string identifies the query to daConsulta() and achou(). It runs on
        // ClientDataSet_Geral1 while the seller's uses ClientDataSet_Geral, so the two results
        // don't replace each other.
        const QString situacao = consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral1"), consulta::SituacaoDoPagador,
                                                    {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        const QString vendedor = consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral"), consulta::VendedorDoPagador,
                                                    {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        // Trimmed before comparing, so a value padded with blanks still matches.
        const Cond aVista = equals(trim(daConsulta(situacao, 1)), "A VISTA");
        const Cond bloqueado = equals(trim(daConsulta(situacao, 2)), "SIM");
        const auto valor = [](std::initializer_list<const char *> campos, int coluna) {
            return cell(34, coluna, masked(MascaraValor, sum(campos)));
        };
        QList<LayoutItem> itens = blocosDe1000e1001();
        itens << QList<LayoutItem>{
            valor({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"}, 4),
            valor({"FreteValor", "FretePercentual"}, 17),
            valor({"FreteCat"}, 23),
            valor({"FreteGris"}, 28),
            valor({"FreteDespacho"}, 35),
            valor({"FretePedagio"}, 41),
            valor({"FreteOutros", "FreteTaxas", "FreteColeta", "FreteEntrega"}, 49),
            valor({"FreteTotal"}, 61),
            valor({"FreteBaseDeCalculo"}, 72),
            cell(34, 85, masked(QStringLiteral("##"), num("FreteAliquotaIcms"))),
            cell(34, 87, masked(QStringLiteral("##,##0.00"), num("FreteIcms"))),
            cell(41, 47, daConsulta(seloEVeiculo(), 0)),
            cell(41, 7, "CLIENTE NAO CADASTRADO - FRETE A VISTA", print::Bold | print::Expanded).when(aVista),
            cell(41, 7, "CLIENTE COM BLOQUEIO FINANCEIRO", print::Bold | print::Expanded).when(!aVista && bloqueado),
            // one column left of the seal
            cell(41, 46, "VENDEDOR " + trim(daConsulta(vendedor, 0)) + "-" + trim(daConsulta(vendedor, 1))).when(achou(vendedor)),
            Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(42, 46, 2)},
        };
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
