// Layout 0058: a bill of lading on a form of 36 lines by 120 columns at 12 cpi and 6 lines per
// inch, with the branch header on bills of series "UNI" and ICMS cells of the installation's
// own (Instalacao.h).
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

namespace formas55 {

QList<LayoutItem> blocosDe0058e0059()
{
    // A corte of 0, the default, prints the whole field; a positive one keeps that many leading
    // characters. The 35 used for company names ends a name begun at column 9 at column 43, short
    // of the neighbouring box at 60.
    const auto parte = [](int linha, int coluna, const char *campo, int corte = 0) {
        return cell(linha, coluna, corte > 0 ? first(corte, fld(QLatin1String(campo))) : fld(QLatin1String(campo)));
    };
    const auto aparada = [](int linha, int coluna, const char *campo) { return cell(linha, coluna, trim(fld(QLatin1String(campo)))); };
    const auto endereco = [](int linha, int coluna, const char *tipo, const char *rua, const char *numero) {
        return cell(linha, coluna, enderecoCortado(tipo, rua, numero, 0, 28, 0));
    };
    const Cond lonverde = daInstalacao(instalacao::icmsEComissaoLonverde0004);
    // The list starts from 1, where 0060 passes 0 for the whole list, because both layouts print
    // the first note in its own cell through primeiraNota().
    const Text outrasNotas = notasJuntas(1, QStringLiteral(" "));
    const Cond comOutrasNotas = !blank(outrasNotas);
    // A FreteBaseDeCalculo of 1000.00 less a FreteIcms of 120.00 gives 880.00. The subtraction
    // runs on the bill being printed, not while the list is built.
    const Num comissao([](const LayoutContext &c) {
        return c.source.number(QStringLiteral("FreteBaseDeCalculo")) - c.source.number(QStringLiteral("FreteIcms"));
    });
    QList<LayoutItem> itens{
        cell(5, 78, cfopDoConhecimento()),
        cell(6, 73, fld("DataDeEmissao")),
        cell(8, 1, fld("DataDeEmissao")),
        cell(8, 15, fld("Usuario")),
        marca(8, 69, equals(fld("CifFob"), "CIF")),
        marca(8, 79, equals(fld("CifFob"), "FOB")),
        cell(8, 85, fld("Conhecimento")),
        parte(10, 9, "RazaoSocialRemetente", 35),
        endereco(11, 9, "TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"),
        aparada(12, 9, "CidadeRetente"),
        aparada(12, 44, "UfRemetente"),
        parte(13, 9, "CnpjRemetente"),
        parte(13, 33, "InscricaoRemetente"),
        parte(10, 60, "RazaoSocialDestinatario", 35),
        endereco(11, 60, "TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario"),
        aparada(12, 60, "CidadeDestinatario"),
        aparada(12, 94, "UfDestinatario"),
        parte(13, 60, "CnpjDestinatario"),
        parte(13, 82, "InscricaoDestinatario"),
        // redispatch and consignatário on every bill, whoever pays
        parte(15, 9, "RedespachoRazaoSocialNovo", 35),
        endereco(16, 9, "RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo"),
        aparada(17, 9, "RedespachoCidadeNovo"),
        parte(17, 44, "RedespachoUfNovo"),
        parte(18, 9, "CnpjRedespachoNovo"),
        parte(18, 33, "RedespachoInscricaoNovo"),
        parte(15, 60, "RazaoSocialConsig", 35),
        endereco(16, 60, "TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig"),
        aparada(17, 60, "CidadeConsig"),
        aparada(17, 94, "UfConsig"),
        parte(18, 60, "CnpjConsignatario"),
        parte(18, 82, "InscricaoConsig"),
        parte(20, 3, "CidadeLocalColeta"),
        parte(20, 21, "CidadeLocalEntrega"),
        parte(20, 86, "Natureza"),
        cell(26, 1, "VALOR BASE P/ COMISSAO R$ ").when(lonverde),
        cell(26, 24, masked(MascaraValor, comissao)).when(lonverde),
    };
    // The tail starts on line 26, one lower under LONVERDE; the observations, as stored, fill
    // what is left above line 30.
    for (const int desce : {0, 1}) {
        // The two passes have opposite conditions, so just one of them prints. A plain if on the
        // installation would not do here, because this loop runs once, when the list is built.
        const Cond aqui = desce ? lonverde : !lonverde;
        const int a = 26 + desce;
        itens << Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(a, 1, 2), .condition = aqui};
        // The five characters of "NF - " and 35 of notes make 40, the same width as the pieces
        // above.
        itens << cell(a + 2, 1, "NF - " + first(35, outrasNotas)).when(aqui && comOutrasNotas);
        for (const int nf : {0, 1})
            itens << Lines{.list = ObservacoesDoConhecimento, .item = col("Observacao"), .firstLine = a + 2 + nf, .lastLine = 29,
                           .column = 1, .width = 50, .condition = aqui && (nf ? comOutrasNotas : !comOutrasNotas)};
    }
    return itens;
}

} // namespace formas55

const TextLayout &layout0058()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, int coluna, const Num &n, const QString &mascara = MascaraValor) {
            return cell(linha, coluna, masked(mascara, n));
        };
        const Cond uni = equals(fld("SerieDoConhecimento"), "UNI");
        // The ICMS rate and value cells below all hang on this condition or the next, so an
        // installation that meets neither prints no rate and no ICMS value.
        const Cond lonverde = daInstalacao(instalacao::icmsEComissaoLonverde0004);
        const Cond felquiro = daInstalacao(instalacao::icmsFelquiro0004);
        // The mask is nine characters long, and columns 1 and 10, like 20 and 29, are exactly nine
        // apart, so a longer mask would reach into the next cell.
        const QString menor = QStringLiteral("##,##0.00");
        // daSessao takes a pointer to the session member and not its present value; a value read
        // here would be frozen into the static for later bills.
        QList<LayoutItem> itens{
            cell(2, 30, trim(daSessao(&T::TipoDeEndereco)) + " " + trim(daSessao(&T::Endereco)) + ", " + trim(daSessao(&T::Numero)), Cpi17)
                .when(uni),
            cell(3, 30, trim(daSessao(&T::Bairro)) + " - " + trim(daSessao(&T::Cidade)) + "-" + daSessao(&T::Uf), Cpi17).when(uni),
            cell(4, 30, trim("Cep: " + daSessao(&T::Cep)) + " - Fone: " + trim(daSessao(&T::Fone)), Cpi17).when(uni),
            cell(5, 30, "Cnpj: " + trim(daSessao(&T::CnpjFilial)), Cpi17).when(uni),
            cell(6, 30, "I.E.: " + trim(daSessao(&T::Inscricao)), Cpi17).when(uni),
        };
        itens << formas55::blocosDe0058e0059();
        // Each freight component stands in one cell only, alone or inside a sum. One taken out of
        // a sum needs a cell of its own, or it vanishes from the form while still counting in
        // FreteTotal.
        itens << QList<LayoutItem>{
            cell(23, 3, primeiraNota()),
            valor(23, 14, num("ValorDaNota")),
            cell(23, 30, fld("Peso")),
            cell(23, 57, fld("Volumes")),
            cell(23, 65, fld("Especie")),
            valor(23, 71, sum({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
            valor(23, 86, sum({"FreteValor", "FretePercentual"})),
            valor(25, 1, num("FreteCat"), menor),
            valor(25, 10, num("FreteGris"), menor),
            valor(25, 20, num("FretePedagio"), menor),
            valor(25, 29, num("FreteOutros"), menor),
            valor(25, 39, sum({"FreteTaxas", "FreteDespacho", "FreteSeguro", "FreteColeta", "FreteEntrega"}), menor),
            valor(25, 59, num("FreteTotal")),
            valor(25, 69, num("FreteBaseDeCalculo")),
            valor(24, 86, num("FreteAliquotaIcms")).when(lonverde),
            valor(24, 93, num("FreteIcms")).when(lonverde),
            valor(25, 86, num("FreteAliquotaIcms"), QStringLiteral("##")).when(felquiro),
            cell(25, 88, "%").when(felquiro),
            valor(25, 88, num("FreteIcms"), QStringLiteral("#,##0.00")).when(felquiro),
        };
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
