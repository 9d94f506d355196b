// Layout 0059: the form of 0058 with LONVERDE's branch header on its branches "02" and "05",
// goods on line 22 and the freight on line 24.
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/Instalacao.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "shell/Config.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::Cpi17;
using cv::print::LinesPerInch;
using cv::print::Pitch;
using T = cv::shell::TConfig;

const TextLayout &layout0059()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, int coluna, const Num &n, const QString &mascara = MascaraValor) {
            return cell(linha, coluna, masked(mascara, n));
        };
        const Cond cabecalho = daInstalacao(instalacao::cabecalhoDaFilial0004);
        const Cond lonverde = daInstalacao(instalacao::icmsEComissaoLonverde0004);
        const Cond felquiro = daInstalacao(instalacao::icmsFelquiro0004);
        QList<LayoutItem> itens{
            cell(3, 13, "End.: " + trim(daSessao(&T::TipoDeEndereco)) + " " + trim(daSessao(&T::Endereco)) + ", "
                            + trim(daSessao(&T::Numero)) + " - Bairro: " + trim(daSessao(&T::Bairro)), Cpi17)
                .when(cabecalho),
            cell(4, 13, "Cid.: " + trim(daSessao(&T::Cidade)) + " - UF: " + daSessao(&T::Uf) + " - Cep: " + trim(daSessao(&T::Cep))
                            + " - Fone: " + trim(daSessao(&T::Fone)), Cpi17)
                .when(cabecalho),
            cell(5, 13, "Cnpj: " + trim(daSessao(&T::CnpjFilial)) + " - I.E.: " + trim(daSessao(&T::Inscricao)), Cpi17).when(cabecalho),
            cell(6, 13, "E-mail: " + trim(daSessao(&T::EMail)) + " - Site: " + daSessao(&T::Site), Cpi17).when(cabecalho),
        };
        itens << formas55::blocosDe0058e0059();
        // The same freight components as in 0058, grouped otherwise: FreteDespacho has its own
        // cell here, while FreteGris and FreteOutros go into the sum at column 29. For FELQUIRO
        // the two-digit rate fills columns 86 and 87, so a rate of 12 meets the sign at 88 as
        // "12%" and the value follows at 89.
        itens << QList<LayoutItem>{
            cell(22, 5, primeiraNota()),
            valor(22, 14, num("ValorDaNota")),
            cell(22, 34, fld("Peso")),
            cell(22, 44, fld("PesoCubado")),
            cell(22, 57, fld("Volumes")),
            cell(22, 65, fld("Especie")),
            valor(22, 74, sum({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
            valor(22, 87, sum({"FreteValor", "FretePercentual"})),
            valor(24, 1, num("FreteCat")),
            valor(24, 7, num("FreteDespacho")),
            valor(24, 19, num("FretePedagio")),
            valor(24, 29, sum({"FreteOutros", "FreteTaxas", "FreteGris", "FreteSeguro", "FreteColeta", "FreteEntrega"})),
            valor(24, 59, num("FreteTotal")),
            valor(24, 69, num("FreteBaseDeCalculo")),
            valor(24, 81, num("FreteAliquotaIcms")).when(lonverde),
            valor(24, 88, num("FreteIcms")).when(lonverde),
            valor(24, 86, num("FreteAliquotaIcms"), QStringLiteral("##")).when(felquiro),
            cell(24, 88, "%").when(felquiro),
            valor(24, 89, num("FreteIcms"), QStringLiteral("#,##0.00")).when(felquiro),
        };
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
