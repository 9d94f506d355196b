// Layout 0050: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch; at one installation the payer's seller moves the transparency text down a line.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

const TextLayout &layout0050()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        const Cond separado = pagadorSeparado();
        // What is kept here is the key of the query, not its result; the same key goes to achou,
        // which tests for a row, and to daConsulta, which reads column 0. The query's Cnpj
        // parameter is fed from the field CnpjResponsavelPeloFrete.
        const QString vendedor = consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral"), consulta::VendedorNaFilialDoCliente,
                                                         {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        // Both halves must hold: the named switch for this layout and a seller found. This same
        // condition prints the line and moves the text below it, so the two can't disagree.
        const Cond comVendedor = named(QStringLiteral("vendedorNoConhecimento0050")) && achou(vendedor);
        // The row is trimmed before the cells cut it, so leading blanks don't use up places in the
        // first piece.
        const auto observacao = [](int linha) { return trim(rowField(ObservacoesDoConhecimento, linha, QStringLiteral("Observacao"))); };
        const QString centavos = QStringLiteral("#,##0.00");
        QList<LayoutItem> itens{
            cell(6, 82, "CTRC - " + fld("Conhecimento")),
            cell(9, 60, "TRANSPORTE"),
            cell(9, 80, cfopDoConhecimento()),
            cell(10, 75, fld("DataDeEmissao")),
            cell(13, 9, first(33, fld("RazaoSocialRemetente"))),
            cell(14, 9, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(15, 9, fld("CidadeRetente")),
            cell(15, 45, fld("UfRemetente")),
            cell(16, 9, fld("CnpjRemetente")),
            cell(16, 30, fld("InscricaoRemetente")),
            cell(13, 61, first(33, fld("RazaoSocialDestinatario"))),
            cell(14, 61, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(15, 61, fld("CidadeDestinatario")),
            cell(15, 97, fld("UfDestinatario")),
            cell(16, 61, fld("CnpjDestinatario")),
            cell(16, 82, fld("InscricaoDestinatario")),
            cell(18, 61, first(33, fld("RazaoSocialConsig"))).when(separado),
            cell(19, 61, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(20, 61, fld("CidadeConsig")).when(separado),
            cell(20, 97, fld("UfConsig")).when(separado),
            cell(21, 61, fld("CnpjResponsavelPeloFrete")).when(separado),
            cell(24, 68, first(20, fld("CidadeLocalEntrega"))),
            cell(26, 68, first(20, fld("CidadeLocalEntrega"))),
            marca(26, 32, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            marca(26, 41, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            cell(30, 1, first(8, fld("Natureza"))),
            cell(30, 10, first(8, fld("Especie"))),
            cell(30, 19, fld("Volumes")),
            cell(30, 25, fld("Peso")),
            cell(30, 35, masked(QStringLiteral("####0"), num("PesoCubado"))),
            cell(30, 42, first(20, notasJuntas(0, QStringLiteral("-")))),
            cell(30, 64, valor(MascaraValor, {"ValorDaNota"})),
            cell(34, 1, valor(MascaraValor, {"FretePeso", "FretePesoExcedente"})),
            cell(34, 12, valor(centavos, {"FreteValor"})),
            cell(34, 21, valor(centavos, {"FreteCat"})),
            cell(34, 30, valor(centavos, {"FreteEntrega"})),
            cell(34, 39, valor(centavos, {"FretePedagio"})),
            cell(34, 48, valor(centavos, {"FreteGris"})),
            cell(34, 57, valor(centavos, {"FreteAdeme_1"})),
            cell(37, 1, valor(MascaraValor, {"FreteTotal"})),
            cell(37, 12, baseDoIcms(MascaraValor)),
            cell(37, 23, aliquotaDoIcms()),
            cell(37, 26, valor(centavos, {"FreteIcms"})),
            cell(37, 35, valor(MascaraValor, {"FretePercentual", "FreteOutros", "FreteColeta", "FreteTaxas", "FretePorNotaFiscal"})),
            SetLine{39},
            cell(39, 1, "CODIGO DO VENDEDOR " + daConsulta(vendedor, 0)).when(comVendedor),
            SetLine{40, comVendedor},
            cell(run(0), 1, textoDaTransparencia()),
            cell(run(1), 1, mid(1, 41, observacao(0))),
            cell(run(2), 1, mid(42, 82, observacao(0))),
            cell(run(3), 1, mid(1, 41, observacao(1))),
            cell(run(4), 1, mid(42, 82, observacao(1))),
        };
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
