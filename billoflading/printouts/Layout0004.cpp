// Layout 0004: a bill of lading on a continuous form of 36 lines at 12 cpi and 6 lines per inch,
// with a branch header and ICMS cells that depend on the installation (Instalacao.h); the form
// 0058 and 0059 print on.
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

const TextLayout &layout0004()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, int coluna, const Num &n) { return cell(linha, coluna, masked(MascaraValor, n)); };
        const Cond cabecalho = daInstalacao(instalacao::cabecalhoDaFilial0004);
        const Cond lonverde = daInstalacao(instalacao::icmsEComissaoLonverde0004);
        const Cond felquiro = daInstalacao(instalacao::icmsFelquiro0004);
        const auto parte = [](int linha, int coluna, const char *campo) { return cell(linha, coluna, fld(QLatin1String(campo))); };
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
        // the parties, the LONVERDE commission and the tail are the continuous form's of 0058 and 0059
        itens << formas55::blocosDe0058e0059();
        itens << QList<LayoutItem>{
            // the first invoice as stored; the weights as text may run into each other
            cell(22, 5, rowField(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal"))),
            valor(22, 14, num("ValorDaNota")),
            parte(22, 34, "Peso"),
            parte(22, 44, "PesoCubado"),
            parte(22, 57, "Volumes"),
            parte(22, 65, "Especie"),
            valor(22, 74, sum({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
            valor(22, 87, sum({"FreteValor", "FretePercentual"})),
            valor(24, 1, num("FreteCat")),
            valor(24, 14, num("FreteDespacho")),
            valor(24, 26, sum({"FreteOutros", "FreteTaxas", "FreteGris", "FreteSeguro", "FreteColeta", "FreteEntrega"})),
            valor(24, 41, num("FretePedagio")),
            valor(24, 59, num("FreteTotal")),
            valor(24, 69, num("FreteBaseDeCalculo")),
            // LONVERDE: rate and amount by the amount mask, the amount overstriking the rate's last cells
            valor(24, 81, num("FreteAliquotaIcms")).when(lonverde),
            valor(24, 88, num("FreteIcms")).when(lonverde),
            cell(24, 86, masked(QStringLiteral("##"), num("FreteAliquotaIcms"))).when(felquiro),
            cell(24, 88, "%").when(felquiro),
            cell(24, 89, masked(QStringLiteral("#,##0.00"), num("FreteIcms"))).when(felquiro),
        };
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
