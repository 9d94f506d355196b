// Layout 0048: a bill of lading on a form of 36 lines by 120 columns at 12 cpi and 6 lines per
// inch; at one installation a telephone and a commission line that move the tail down.
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// Observations at column 55 from the running line, two lines a row while the line is at most 30.
Custom observacoes0048()
{
    // Works on c.line, the running line shared by the items of one print, so the SetLine items
    // before it in the list decide where it begins. It needs no captured state.
    return custom(QStringLiteral("observacoes0048"), [](LayoutContext &c) {
        const int observacoes = c.source.rowCount(ObservacoesDoConhecimento);
        // The line is tested before a row and moves by two after it, leaving c.line below the last
        // row printed. Starting at 28, rows go to 28 and 30; starting at 29, one row goes to 29
        // and the loop stops at 31. The extra line at the one installation can therefore cost an
        // observation.
        for (int r = 0; r < observacoes && c.line <= 30; ++r, c.line += 2) {
            const QString obs = c.source.rowText(ObservacoesDoConhecimento, r, QStringLiteral("Observacao"));
            c.job.print(c.line, 55, obs.mid(0, 50));
            // An observation of 50 characters or fewer leaves this line empty but still occupies
            // it, since the step is two either way.
            c.job.print(c.line + 1, 55, obs.mid(50, 50));
        }
    });
}

} // namespace

const TextLayout &layout0048()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        const Cond lonverde = named(QStringLiteral("telefoneEComissao0048"));
        const Text outrasNotas = notasJuntas(1, QStringLiteral(" "));
        const auto parte = [](int linha, int coluna, const QString &nome, const QString &tipo, const QString &rua, const QString &numero,
                              const QString &cidade, const QString &uf, const QString &cnpj, const QString &inscricao) {
            return QList<LayoutItem>{
                cell(linha, coluna, first(35, fld(nome))),
                cell(linha + 1, coluna, linhaDeEndereco({first(3, fld(tipo)), first(27, fld(rua)), first(5, fld(numero))})),
                cell(linha + 2, coluna, trim(fld(cidade)) + " " + trim(fld(uf))),
                cell(linha + 3, coluna, fld(cnpj)),
                cell(linha + 3, coluna + 22, fld(inscricao)),
            };
        };
        QList<LayoutItem> itens{
            cell(3, 21, daSessao(QStringLiteral("Telefone0048"))).when(lonverde),
            cell(5, 78, cfopDoConhecimento()),
            cell(6, 73, fld("DataDeEmissao")),
            cell(8, 1, fld("DataDeEmissao")),
            cell(8, 20, fld("Usuario")),
            marca(8, 69, equals(fld("CifFob"), "CIF")),
            marca(8, 79, equals(fld("CifFob"), "FOB")),
            cell(8, 85, fld("Conhecimento")),
        };
        itens << parte(10, 9, "RazaoSocialRemetente", "TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", "CidadeRetente",
                       "UfRemetente", "CnpjRemetente", "InscricaoRemetente");
        itens << parte(10, 60, "RazaoSocialDestinatario", "TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario",
                       "CidadeDestinatario", "UfDestinatario", "CnpjDestinatario", "InscricaoDestinatario");
        itens << parte(15, 9, "RedespachoRazaoSocialNovo", "RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo",
                       "RedespachoCidadeNovo", "RedespachoUfNovo", "CnpjRedespachoNovo", "RedespachoInscricaoNovo");
        itens << parte(15, 60, "RazaoSocialConsig", "TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig", "CidadeConsig", "UfConsig",
                       "CnpjConsignatario", "InscricaoConsig");
        const Num baseDaComissao = somaDe({num(QStringLiteral("FreteTotal")), Num([](const LayoutContext &c) {
                                               return -c.source.number(QStringLiteral("FreteIcms"));
                                           })});
        itens << QList<LayoutItem>{
            cell(20, 1, first(15, fld("CidadeLocalColeta"))),
            cell(20, 20, first(15, fld("CidadeLocalEntrega"))),
            cell(20, 86, fld("Natureza")),
            cell(22, 1, primeiraNota()),
            cell(22, 14, valor(MascaraValor, {"ValorDaNota"})),
            cell(22, 26, fld("Peso")),
            cell(22, 36, fld("PesoCubado")),
            cell(22, 46, fld("Volumes")),
            cell(22, 52, fld("Especie")),
            cell(22, 62, valor(MascaraValor, {"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
            cell(22, 74, valor(MascaraValor, {"FreteValor", "FretePercentual"})),
            cell(24, 1, valor(MascaraValor, {"FreteCat"})),
            cell(24, 11, valor(MascaraValor, {"FreteGris"})),
            cell(24, 21, valor(MascaraValor, {"FretePedagio"})),
            cell(24, 31, valor(MascaraValor, {"FreteOutros", "FreteTaxas", "FreteDespacho", "FreteSeguro", "FreteColeta"})),
            cell(24, 41, valor(MascaraValor, {"FreteEntrega"})),
            cell(24, 51, masked(MascaraValor, baseDaComissao)),
            cell(24, 61, valor(MascaraValor, {"FreteTotal"})),
            cell(24, 71, valor(MascaraValor, {"FreteBaseDeCalculo"})),
            cell(24, 81, valor(MascaraValor, {"FreteAliquotaIcms"})),
            cell(24, 91, valor(MascaraValor, {"FreteIcms"})),
            SetLine{26},
            cell(26, 1, "VALOR BASE P/ COMISSAO R$ " + masked(MascaraValor, baseDaComissao)).when(lonverde),
            SetLine{27, lonverde},
            Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(run(0), 1, 2)},
            SetLine{run(2)},
            cell(run(0), 1, "NF - " + first(35, outrasNotas)).when(!blank(outrasNotas)),
            observacoes0048(),
        };
        // The 36 lines at 6 per inch are 6 inches of paper, and the 120 columns at 12 per inch are
        // 10.
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
