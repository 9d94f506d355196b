// Layout 0052: a bill of lading on a form of 52 lines by 142 columns at 12 cpi and 8 lines per
// inch, the freight at the reprint's percentage and the bill's cubage measures.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// "PESO CUBADO " over the measures, then at most six measures three to a line, the first of
// each line after "MEDIDAS "; nothing when the bill has no cubage row.
Custom medidasDaCubagem0052()
{
    // Both parameters, FilialLancamento and Controle, take their value from the bill's field of
    // the same name. The string returned is the key by which the lambda looks the query up later.
    const QString cubagem = consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral"), consulta::MedidasDaCubagem,
                                                    {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}});
    // The key is captured by value because the lambda outlives this function: the item stays in
    // the static layout, long after the local string is gone.
    return custom(QStringLiteral("medidasDaCubagem0052"), [cubagem](LayoutContext &c) {
        // An empty lookup ends the whole item, so even a bill with a cubed weight gets no PESO
        // CUBADO caption when it has no measures.
        if (c.source.lookup(cubagem).isEmpty())
            return;
        if (c.source.number(QStringLiteral("PesoCubado")) > 0)
            c.job.print(42, 40, QStringLiteral("PESO CUBADO ") + c.source.text(QStringLiteral("PesoCubado")));
        // The rows are read from this list and not through the key above, so the lookup comes
        // first and the list is used only after it has found something.
        const QString &lista = LinhasDaConsultaGeral;
        const int linhas = qMin(6, c.source.rowCount(lista));
        static const int colunas[] = {1, 30, 50};
        for (int r = 0; r < linhas; ++r) {
            QStringList partes;
            // The order of the names is the order on paper: values 10, 20, 30 and 4 give
            // 10X20X30X4.
            for (const char *campo : {"Altura", "Largura", "Comprimento", "Quantidade"})
                partes << c.source.rowText(lista, r, QLatin1String(campo));
            // The cut to 70 is made before the prefix is added, so MEDIDAS doesn't count towards
            // it.
            QString medida = partes.join(u'X').left(70).trimmed();
            if (r % 3 == 0)
                medida.prepend(QStringLiteral("MEDIDAS "));
            c.job.print(43 + r / 3, colunas[r % 3], medida);
        }
    });
}

} // namespace

const TextLayout &layout0052()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        // The payer's and the redispatch's conditions are independent: a bill may print both
        // blocks, either or neither.
        const Cond separado = pagadorSeparadoAparado();
        // A single field, CnpjRedespachoNovo, decides for all six redispatch cells; the name and
        // address fields are not tested themselves.
        const Cond novoRedespacho = !isNull(QStringLiteral("CnpjRedespachoNovo"));
        QList<LayoutItem> itens{
            cell(11, 86, fld("Conhecimento")),
            cell(6, 66, cfopDoConhecimento()),
            cell(6, 75, "ZIDUDIZIR,"),
            cell(6, 87, fld("DataDeEmissao")),
            marca(8, 63, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(8, 71, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(8, 75, first(20, fld("CidadeLocalEntrega"))),
            cell(14, 9, first(33, fld("RazaoSocialRemetente"))),
            cell(15, 9, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(17, 9, fld("CidadeRetente")),
            cell(17, 45, fld("UfRemetente")),
            cell(18, 9, fld("CnpjRemetente")),
            cell(18, 30, fld("InscricaoRemetente")),
            cell(14, 59, first(33, fld("RazaoSocialDestinatario"))),
            cell(15, 59, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(17, 59, fld("CidadeDestinatario")),
            cell(17, 95, fld("UfDestinatario")),
            cell(18, 59, fld("CnpjDestinatario")),
            cell(18, 80, fld("InscricaoDestinatario")),
            cell(22, 9, first(33, fld("RazaoSocialConsig"))).when(separado),
            cell(23, 9, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(24, 9, fld("CidadeConsig")).when(separado),
            cell(24, 45, fld("UfConsig")).when(separado),
            cell(25, 9, fld("CnpjConsignatario")).when(separado),
            cell(25, 30, fld("InscricaoConsig")).when(separado),
            cell(22, 59, first(33, fld("RedespachoRazaoSocialNovo"))).when(novoRedespacho),
            cell(23, 59, linhaCurtaDe("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo"))
                .when(novoRedespacho),
            cell(24, 59, fld("RedespachoCidadeNovo")).when(novoRedespacho),
            cell(24, 95, fld("RedespachoUfNovo")).when(novoRedespacho),
            cell(25, 59, fld("CnpjRedespachoNovo")).when(novoRedespacho),
            cell(25, 80, fld("RedespachoInscricaoNovo")).when(novoRedespacho),
            cell(30, 1, first(80, trim(primeiraNota()) + notasJuntas(1, QStringLiteral(" ")))),
            cell(33, 1, first(8, fld("Natureza"))),
            cell(33, 12, masked(MascaraValor, num("ValorDaNota"))),
            cell(33, 25, fld("Peso")),
            cell(33, 37, fld("Volumes")),
            cell(33, 45, first(8, fld("Especie"))),
            cell(36, 1, valorComPercentual(MascaraValor, {"FretePeso", "FretePesoExcedente"})),
            cell(36, 14, valorComPercentual(QStringLiteral("#,##0.00"), {"FreteValor"})),
            cell(36, 25, valorComPercentual(QStringLiteral("#,##0.00"), {"FreteCat"})),
            cell(36, 36, valorComPercentual(QStringLiteral("#,##0.00"), {"FreteEntrega", "FreteDespacho"})),
            cell(36, 47, valorComPercentual(QStringLiteral("#,##0.00"), {"FreteGris"})),
            cell(36, 58, valorComPercentual(QStringLiteral("#,##0.00"), {"FretePedagio"})),
            cell(39, 1, valorComPercentual(MascaraValor, {"FreteOutros"})),
            cell(39, 14, valorComPercentual(MascaraValor, {"FreteTotal"})),
            cell(39, 27, baseDoIcms(MascaraValor, true)),
            cell(39, 40, aliquotaDoIcms()),
            cell(39, 45, valorComPercentual(QStringLiteral("#,##0.00"), {"FreteIcms"})),
            cell(39, 56, valorComPercentual(MascaraValor, {"FretePercentual", "FreteColeta", "FreteTaxas", "FretePorNotaFiscal"})),
            medidasDaCubagem0052(),
            Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(45, 1, 2)},
        };
        // At 8 lines to the inch, 52 lines make a form of 6.5 inches; the line count has to match
        // the paper for the next form to start at its top.
        return TextLayout{paginaDoConhecimento(52, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
