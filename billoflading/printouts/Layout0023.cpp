// Layout 0023: a bill of lading on a form of 32 lines by 120 columns at 12 cpi and 8 lines per
// inch, the branch city and date at 17 cpi, "CIF" or "FOB" in words and the amounts in column
// 105; the blocks it shares with its sister form 0031 are here too.
#include "billoflading/printouts/Forma0023.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::Cpi17;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace forma0023 {


// Assembles the form from blocks, each a function that returns a list of items, which layout0023
// appends to its own cells and wraps in a page. What may differ between forms is a parameter of
// the block, a column, a starting line or a condition; the coordinates written inside a block are
// common to every form that uses it, so changing one moves them all. The finished layout is built
// on the first call and kept.
QList<LayoutItem> fretesNaColuna105(int primeiraLinha)
{
    const auto valor = [](int linha, const Num &n) { return cell(linha, 105, masked(MascaraValor, n)); };
    return {
        valor(primeiraLinha, sum({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"})),
        valor(primeiraLinha + 2, sum({"FreteValor", "FretePercentual"})),
        valor(primeiraLinha + 4, num("FreteCat")),
        valor(primeiraLinha + 6, num("FreteDespacho")),
        valor(15, num("FreteGris")),
        valor(17, num("FretePedagio")),
        valor(19, sum({"FreteOutros", "FreteTaxas", "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteIcmsIss"})),
        valor(21, num("FreteBaseDeCalculo")),
        valor(23, num("FreteAliquotaIcms")),
        valor(25, num("FreteIcms")),
        valor(27, num("FreteTotal")),
    };
}

QList<LayoutItem> cabecalho(int conhecimento, int transporte, int cfop, int cidade, int data)
{
    return {
        cell(1, conhecimento, fld("Conhecimento")),
        cell(3, transporte, "TRANSPORTE"),
        cell(3, cfop, fld("ClasseCfop") + fld("Cfop")),
        cell(4, cidade, trim(daSessao(QStringLiteral("Cidade"))), Cpi17),
        cell(4, data, fld("DataDeEmissao"), Cpi17),
        cell(4, 89, "CIF").when(equals(fld("CifFob"), "CIF")),
        cell(4, 89, "FOB").when(equals(fld("CifFob"), "FOB")),
        cell(6, 10, fld("RazaoSocialRemetente")),
        cell(6, 64, fld("CnpjRemetente")),
        cell(7, 10, linhaDeEnderecoDe({"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente"})),
        cell(7, 64, fld("InscricaoRemetente")),
        cell(8, 10, fld("CidadeRetente")),
        cell(8, 40, fld("UfRemetente")),
        cell(8, 64, fld("CepRemetente")),
    };
}

// Applies one condition to the whole addressee block, so its cells appear or vanish together.
QList<LayoutItem> destinatario(const Cond &quando)
{
    QList<LayoutItem> itens{
        cell(10, 11, fld("RazaoSocialDestinatario")),
        cell(10, 64, fld("CnpjDestinatario")),
        cell(11, 11, linhaDeEnderecoDe({"TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario"})),
        cell(11, 64, fld("InscricaoDestinatario")),
        cell(12, 11, fld("CidadeDestinatario")),
        cell(12, 40, fld("UfDestinatario")),
        cell(12, 64, fld("CepDestinatario")),
    };
    // The loop goes by reference to change the items in place. std::get throws
    // std::bad_variant_access for any other kind of item, so this list must hold nothing but
    // cells.
    for (LayoutItem &i : itens)
        std::get<Cell>(i).when(quando);
    return itens;
}

// Occupies three lines from linha on, which the caller has to keep free at column 11.
QList<LayoutItem> redespacho(int linha)
{
    return {
        cell(linha, 11, fld("EmpresaRedespacho")),
        cell(linha + 1, 11, linhaDeEnderecoDe({"TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho"})),
        cell(linha + 2, 11, fld("CidadeRedespacho")),
        cell(linha + 2, 22, fld("UfRedespacho")),
    };
}

} // namespace forma0023


const TextLayout &layout0023()
{
    static const TextLayout l = [] {
        const Text demaisNotas = notasJuntas(1, -1, [](const QString &n) { return QStringLiteral(" ") + n.trimmed(); });
        QList<LayoutItem> itens = forma0023::cabecalho(85, 65, 89, 65, 73);
        itens << forma0023::destinatario(Cond()) << forma0023::redespacho(15);
        itens << cell(15, 59, first(34, fld("RazaoSocialRFrete")))
              << cell(16, 59, linhaDeEnderecoDe({"TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete"}))
              << cell(17, 59, fld("CidadeRFrete")) << cell(17, 70, fld("UfRFrete"));
        itens << cell(17, 83, fld("CidadeAte")) << cell(19, 13, fld("CidadeEndEntrega")) << cell(19, 62, fld("CidadeLocalColeta"))
              << cell(20, 31, fld("Peso")) << cell(20, 65, masked(MascaraValor, num("ValorDaNota"))) << cell(21, 15, fld("Volumes"))
              << cell(22, 10, fld("Natureza")) << cell(22, 58, fld("Especie"))
              << cell(23, 10, rowField(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal")))
              // the further notes, forty characters a line below the first one, eight lines at most
              << Pieces{.text = demaisNotas, .length = 40, .places = consecutive(24, 11, 8)};
        itens << forma0023::fretesNaColuna105(5);
        itens << observacoesDoConhecimento(25, 28, 60, 32);
        return TextLayout{paginaDoConhecimento(32, 120, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
