// Layout 0064: a bill of lading on a form of 50 lines by 142 columns at 12 cpi and 8 lines per
// inch; the freight line at the reprint's percentage, the consignatário whenever the bill names
// one, and QUENDORA's seller code above the tail.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "shell/Config.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using namespace formas55;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0064()
{
    static const TextLayout l = [] {
        // The seller is looked up by the CNPJ of whoever pays the freight, so another payer can
        // bring another code.
        const QString vendedor = consultaGeralDoCnh(QStringLiteral("VendedorNaFilialDoPagador"), consulta::VendedorNaFilialDoPagador,
                                                    {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        const Cond comVendedor = daInstalacao(instalacao::vendedorNoConhecimento0064) && achou(vendedor)
                                 && !blank(daConsulta(vendedor, 0));
        // This looks at the bill's own CNPJ field for null and not at pagadorSeparado(), so the
        // box does not depend on who pays.
        const Cond consignatario = !isNull(QStringLiteral("CnpjConsignatario"));
        const auto nome = [](const char *campo) { return first(33, fld(QLatin1String(campo))); };
        const auto escalado = [](int coluna, const Num &n, const QString &mascara) {
            return cell(32, coluna, masked(mascara, comPercentual(n)));
        };
        const QString curta = QStringLiteral("#,##0.00");
        // The rate has two cells with opposite conditions: the stored rate at column 81 under
        // comIcms(), and otherwise a literal zero, which the mask "00" shows as two digits at
        // column 79.
        QList<LayoutItem> itens{
            cell(4, 55, fld("Conhecimento"), print::Bold),
            cell(8, 49, daSessao(&shell::TConfig::Uf) + " " + fld("DataDeEmissao")),
            cell(8, 64, cfopDoConhecimento()),
            marca(3, 93, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            marca(3, 83, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            cell(11, 9, nome("RazaoSocialRemetente")),
            cell(12, 9, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(13, 9, fld("CidadeRetente")),
            cell(13, 43, fld("UfRemetente")),
            cell(14, 9, fld("CnpjRemetente")),
            cell(15, 9, fld("InscricaoRemetente")),
            cell(11, 61, nome("RazaoSocialDestinatario")),
            cell(12, 61, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(13, 61, fld("CidadeDestinatario")),
            cell(13, 90, fld("UfDestinatario")),
            cell(14, 61, fld("CnpjDestinatario")),
            cell(15, 61, fld("InscricaoDestinatario")),
            cell(18, 9, nome("RazaoSocialConsig")).when(consignatario),
            cell(19, 9, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(consignatario),
            cell(20, 9, fld("CidadeConsig")).when(consignatario),
            cell(20, 43, fld("UfConsig")).when(consignatario),
            cell(27, 1, first(8, fld("Natureza"))),
            cell(27, 20, fld("Volumes")),
            cell(27, 30, first(8, fld("Especie"))),
            cell(27, 45, fld("Peso")),
            // the cubed weight beside the weight, not over it
            cell(27, 55, masked(QStringLiteral("####0"), num("PesoCubado"))),
            cell(27, 70, first(9, primeiraNota())),
            cell(27, 83, masked(MascaraValor, num("ValorDaNota"))),
            cell(29, 2, first(20, notasJuntas(0, QStringLiteral("-")))),
            escalado(1, sum({"FretePeso", "FretePesoExcedente"}), MascaraValor),
            escalado(8, num("FreteValor"), curta),
            escalado(15, num("FreteCat"), curta),
            escalado(25, num("FreteDespacho"), curta),
            escalado(35, num("FretePedagio"), curta),
            escalado(45, num("FreteGris"), curta),
            escalado(55, num("FreteTotal"), MascaraValor),
            escalado(71, num("FreteTotal"), MascaraValor),
            cell(32, 81, masked(QStringLiteral("##"), num("FreteAliquotaIcms"))).when(comIcms()),
            cell(32, 79, masked(QStringLiteral("00"), 0.0)).when(!comIcms()),
            escalado(85, num("FreteIcms"), curta),
            cell(36, 63, first(20, fld("CidadeLocalColeta"))),
            cell(37, 1, first(20, fld("CidadeLocalEntrega"))),
            cell(39, 1, "CODIGO DO VENDEDOR " + daConsulta(vendedor, 0)).when(comVendedor),
        };
        // Both versions of the tail are in the list, and the seller's condition lets one through
        // for each bill.
        for (const int desce : {0, 1}) {
            const Cond aqui = desce ? comVendedor : !comVendedor;
            const int a = 39 + desce;
            itens << cell(a, 1, "DOCUMENTO EMIT. P/ EMPRESA OPTANTE PELO SIMPLES NACIONAL").when(aqui);
            itens << Lines{.list = ObservacoesDoConhecimento, .item = trim(col("Observacao")), .firstLine = a + 1, .lastLine = a + 3,
                           .column = 1, .width = 55, .condition = aqui};
        }
        // The page is 50 lines at 8 per inch, or 6.25 inches, and the lowest line a tail can reach
        // is 43.
        return TextLayout{paginaDoConhecimento(50, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
