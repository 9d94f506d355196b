// Layout 0004: a bill of lading on a continuous form of 36 lines at 12 cpi and 6 lines per inch,
// with a branch header and ICMS cells that depend on the installation (Instalacao.h).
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
        // name cut to 35, street cut to 28, then the address line of type, street and number
        const auto parte = [](int linha, int coluna, const char *campo, int corte = 0) {
            return cell(linha, coluna, corte > 0 ? first(corte, fld(QLatin1String(campo))) : fld(QLatin1String(campo)));
        };
        const auto endereco = [](int linha, int coluna, const char *tipo, const char *rua, const char *numero) {
            return cell(linha, coluna,
                        linhaDeEndereco({fld(QLatin1String(tipo)), first(28, fld(QLatin1String(rua))), fld(QLatin1String(numero))}));
        };
        const Cond cabecalho = daInstalacao(instalacao::cabecalhoDaFilial0004);
        const Cond lonverde = daInstalacao(instalacao::icmsEComissaoLonverde0004);
        const Cond felquiro = daInstalacao(instalacao::icmsFelquiro0004);
        // the invoices after the first, each trimmed after a blank
        const Text outrasNotas = textoDaLista(NotasDoConhecimento, QStringLiteral("NotaFiscal"), QStringLiteral(" "), {}, 1);
        const Cond comOutrasNotas = !blank(outrasNotas);
        const Num comissao([](const LayoutContext &c) {
            return c.source.number(QStringLiteral("FreteBaseDeCalculo")) - c.source.number(QStringLiteral("FreteIcms"));
        });
        QList<LayoutItem> itens{
            cell(3, 13, "End.: " + trim(daSessao(&T::TipoDeEndereco)) + " " + trim(daSessao(&T::Endereco)) + ", "
                            + trim(daSessao(&T::Numero)) + " - Bairro: " + trim(daSessao(&T::Bairro)), Cpi17)
                .when(cabecalho),
            cell(4, 13, "Cid.: " + trim(daSessao(&T::Cidade)) + " - UF: " + daSessao(&T::Uf) + " - Cep: " + trim(daSessao(&T::Cep))
                            + " - Fone: " + trim(daSessao(&T::Fone)), Cpi17)
                .when(cabecalho),
            cell(5, 13, "Cnpj: " + trim(daSessao(&T::CnpjFilial)) + " - I.E.: " + trim(daSessao(&T::Inscricao)), Cpi17).when(cabecalho),
            cell(6, 13, "E-mail: " + trim(daSessao(&T::EMail)) + " - Site: " + daSessao(&T::Site), Cpi17).when(cabecalho),
            cell(5, 78, fld("ClasseCfop") + "." + fld("Cfop")),
            cell(6, 73, fld("DataDeEmissao")),
            cell(8, 1, fld("DataDeEmissao")),
            cell(8, 15, fld("Usuario")),
            marca(8, 69, equals(fld("CifFob"), "CIF")),
            marca(8, 79, equals(fld("CifFob"), "FOB")),
            cell(8, 85, fld("Conhecimento")),
            // sender and consignee
            parte(10, 9, "RazaoSocialRemetente", 35),
            endereco(11, 9, "TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"),
            parte(12, 9, "CidadeRetente"),
            parte(12, 44, "UfRemetente"),
            parte(13, 9, "CnpjRemetente"),
            parte(13, 33, "InscricaoRemetente"),
            parte(10, 60, "RazaoSocialDestinatario", 35),
            endereco(11, 60, "TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario"),
            parte(12, 60, "CidadeDestinatario"),
            parte(12, 94, "UfDestinatario"),
            parte(13, 60, "CnpjDestinatario"),
            parte(13, 82, "InscricaoDestinatario"),
            // redispatch and consignatário, always
            parte(15, 9, "RedespachoRazaoSocialNovo", 35),
            endereco(16, 9, "RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo"),
            parte(17, 9, "RedespachoCidadeNovo"),
            parte(17, 44, "RedespachoUfNovo"),
            parte(18, 9, "CnpjRedespachoNovo"),
            parte(18, 33, "RedespachoInscricaoNovo"),
            parte(15, 60, "RazaoSocialConsig", 35),
            endereco(16, 60, "TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig"),
            parte(17, 60, "CidadeConsig"),
            parte(17, 94, "UfConsig"),
            parte(18, 60, "CnpjConsignatario"),
            parte(18, 82, "InscricaoConsig"),
            parte(20, 3, "CidadeLocalColeta"),
            parte(20, 21, "CidadeLocalEntrega"),
            parte(20, 86, "Natureza"),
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
            cell(26, 1, "VALOR BASE P/ COMISSAO R$ ").when(lonverde),
            valor(26, 24, comissao).when(lonverde),
        };
        // The tail starts on line 26, one line lower under LONVERDE; the observations follow the
        // transparency text and, when there are further invoices, their "NF - " line, up to line 29.
        for (const int desce : {0, 1}) {
            const Cond aqui = desce ? lonverde : !lonverde;
            const int l0 = 26 + desce;
            itens << Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(l0, 1, 2), .condition = aqui};
            itens << cell(l0 + 2, 1, "NF - " + first(35, outrasNotas)).when(aqui && comOutrasNotas);
            for (const int nf : {0, 1})
                itens << Lines{.list = ObservacoesDoConhecimento, .item = col("Observacao"), .firstLine = l0 + 2 + nf, .lastLine = 29,
                               .column = 1, .width = 50, .condition = aqui && (nf ? comOutrasNotas : !comOutrasNotas)};
        }
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
