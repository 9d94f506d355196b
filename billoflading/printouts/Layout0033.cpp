// Layout 0033: a bill of lading on a form of 36 lines by 120 columns at 12 cpi and 6 lines per
// inch, "X" marks for CIF, FOB and CON, the consignatário always, the vehicle plate and the notes
// in a grid from line 21.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// Type, street, number, city and UF.
Text endereco0033(const QString &sufixo, const QString &cidade)
{
    // The city field is passed in whole because the sender's, CidadeRetente, cannot be formed from
    // the suffix. The other four names are prefix plus suffix, so "Consig" reads
    // TipoDeEnderecoConsig to UfConsig.
    return linhaDeEndereco({fld(QStringLiteral("TipoDeEndereco") + sufixo), fld(QStringLiteral("Endereco") + sufixo),
                            fld(QStringLiteral("Numero") + sufixo), fld(cidade), fld(QStringLiteral("Uf") + sufixo)});
}

} // namespace

const TextLayout &layout0033()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, const Num &n, int coluna = 85) { return cell(linha, coluna, masked(MascaraValor, n)); };
        const Cond semRedespacho = isNull(QStringLiteral("FantasiaRedespacho"));
        const Text observacao = rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao"));
        QList<LayoutItem> itens{
            cell(1, 61, "TRANSPORTE"),
            cell(2, 69, fld("DataDeEmissao")),
            cell(2, 88, fld("Conhecimento")),
            cell(3, 73, fld("ClasseCfop") + "." + fld("Cfop")),
            cell(5, 76, fld("CidadeLocalColeta")),
            cell(6, 76, fld("CidadeLocalEntrega")),
            cell(7, 76, fld("CidadeAte")),
            marca(9, 69, equals(fld("CifFob"), "CIF")),
            marca(9, 77, equals(fld("CifFob"), "FOB")),
            marca(9, 87, equals(fld("CifFob"), "CON")),
            cell(3, 6, fld("RazaoSocialRemetente")),
            cell(4, 6, endereco0033(QStringLiteral("Remetente"), QStringLiteral("CidadeRetente"))),
            cell(5, 6, fld("CnpjRemetente")),
            cell(5, 39, fld("InscricaoRemetente")),
            cell(7, 6, fld("RazaoSocialDestinatario")),
            cell(8, 6, endereco0033(QStringLiteral("Destinatario"), QStringLiteral("CidadeDestinatario"))),
            cell(9, 6, fld("CnpjDestinatario")),
            cell(9, 39, fld("InscricaoDestinatario")),
            cell(11, 6, fld("RazaoSocialConsig")),
            cell(12, 6, endereco0033(QStringLiteral("Consig"), QStringLiteral("CidadeConsig"))),
            cell(13, 6, fld("CnpjConsignatario")),
            cell(13, 35, "I.E:"),
            cell(13, 39, fld("InscricaoConsig")),
            cell(16, 6, endereco0033(QStringLiteral("EndEntrega"), QStringLiteral("CidadeEndEntrega"))).when(semRedespacho),
            cell(15, 6, fld("EmpresaRedespacho")).when(!semRedespacho),
            cell(16, 6, endereco0033(QStringLiteral("Redespacho"), QStringLiteral("CidadeRedespacho"))).when(!semRedespacho),
            cell(17, 6, linhaDeEnderecoDe({"BairroRedespacho", "FoneRedespacho"})).when(!semRedespacho),
            valor(10, sum({"FretePeso", "FretePercentual", "FretePesoExcedente", "FretePorNotaFiscal"})),
            valor(11, num("FreteValor")),
            valor(12, sum({"FreteTaxas", "FreteCat", "FreteDespacho"})),
            valor(13, num("FreteColeta")),
            valor(14, num("FreteEntrega")),
            valor(15, num("FretePedagio")),
            valor(16, sum({"FreteOutros", "FreteSeguro", "FreteGris"})),
            valor(17, num("FreteBaseDeCalculo")),
            valor(18, num("FreteAliquotaIcms"), 68),
            valor(18, num("FreteIcms")),
            valor(19, num("FreteTotal")),
            cell(20, 45, fld("PlacaDoVeiculo")),
            Grid{.list = NotasDoConhecimento, .item = col(QStringLiteral("NotaFiscal")), .firstLine = 21, .lastLine = 22, .column = 12,
                 .perLine = 7, .step = 7},
            cell(23, 16, fld("Natureza")),
            cell(23, 41, fld("Volumes")),
            cell(23, 59, fld("Peso")),
            cell(24, 16, fld("Especie")),
            cell(24, 38, masked(MascaraValor, num("ValorDaNota"))),
            cell(24, 59, fld("PesoCubado")),
            Pieces{.text = observacao, .length = 28, .places = consecutive(26, 19, 3)},
        };
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
