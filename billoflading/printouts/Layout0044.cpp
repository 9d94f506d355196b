// Layout 0044: a bill of lading on a form of 58 lines by 162 columns at 12 cpi and 8 lines per
// inch; the month in words, the vehicle's city, and notes and observations that run down from
// line 43.
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/GrupoDe142Colunas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// "NF(s) " and the further notes on line 43, then the observations in halves of 50 from the
// next line, each row's halves printed before the stop at a line past 50 is looked at.
Custom notasEObservacoes0044()
{
    const Text outras = notasJuntas(1, QStringLiteral(" "));
    // The expression is captured by copy because the callback is kept in the static layout and
    // runs long after this function has returned.
    return custom(QStringLiteral("notasEObservacoes0044"), [outras](LayoutContext &c) {
        const QString notas = outras(c);
        int linha = 43;
        if (!notas.trimmed().isEmpty()) {
            c.job.print(43, 2, QStringLiteral("NF(s) ") + notas.left(50));
            linha = 44;
        }
        const int observacoes = c.source.rowCount(ObservacoesDoConhecimento);
        if (observacoes == 0) {
            c.job.print(linha, 2, notas.left(53));
            return;
        }
        for (int r = 0; r < observacoes; ++r) {
            const QString obs = c.source.rowText(ObservacoesDoConhecimento, r, QStringLiteral("Observacao"));
            // A blank half takes no line, so the text below closes up. An observation of 120
            // characters gives positions 0 to 49 and 50 to 99, and the last 20 are not printed.
            // For a text of 50 or fewer, mid returns an empty second half.
            for (const QString &metade : {obs.mid(0, 50), obs.mid(50, 50)})
                if (!metade.trimmed().isEmpty())
                    c.job.print(++linha, 2, metade);
            // Because the test follows the whole row, a row that begins with linha at 50 still
            // prints on 51 and 52. That is the furthest the block can reach, within the form's 58
            // lines.
            if (linha > 50)
                break;
        }
    });
}

} // namespace

// Joins three runs of items: the heading with sender and recipient, the shared delivery place, and
// the rest of the form. The custom block comes last; it keeps its own line counter, so the cells
// before it do not affect where it starts.
const TextLayout &layout0044()
{
    // The lambda runs on the first call and its result is kept for the life of the program, so
    // callers may hold the returned reference.
    static const TextLayout l = [] {
        using namespace grupo0044;
        const Cond separado = pagadorSeparado();
        // The redispatch block depends on its CNPJ field being non-null, not on the temRedespacho
        // test other layouts use. The negation builds a new condition that is evaluated at print
        // time.
        const Cond novoRedespacho = !isNull(QStringLiteral("CnpjRedespachoNovo"));
        // The same string goes to both daConsulta calls in the vehicle cell, so the 11-character
        // piece and the 2-character piece after the plate come from one query. A change here
        // affects both.
        const QString veiculo = grupo142::seloEVeiculo();
        const QString mascara = QStringLiteral("##,##0.00");
        const auto frete = [&](int linha, int coluna, std::initializer_list<const char *> campos) {
            return cell(linha, coluna, valor(mascara, campos));
        };
        // The date of issue is split over three cells, with positions counted from 1. For the text
        // 05/03/2024, column 73 gets 05, column 78 the month in words and column 93 gets 2024. A
        // date text in another order would put the wrong parts in these boxes.
        QList<LayoutItem> itens{
            cell(4, 73, "TRANSPORTE"),
            cell(4, 93, trim(fld("ClasseCfop")) + trim(fld("Cfop"))),
            cell(5, 73, mid(1, 2, fld("DataDeEmissao"))),
            cell(5, 78, mesPorExtenso(fld("DataDeEmissao"))),
            cell(5, 93, mid(7, 10, fld("DataDeEmissao"))),
            cell(8, 6, first(33, fld("RazaoSocialRemetente"))),
            cell(10, 6, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(13, 6, fld("CidadeRetente")),
            cell(13, 50, fld("UfRemetente")),
            cell(15, 6, fld("CnpjRemetente")),
            cell(15, 30, fld("InscricaoRemetente")),
            cell(8, 67, first(33, fld("RazaoSocialDestinatario"))),
            cell(10, 67, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(13, 67, fld("CidadeDestinatario")),
            cell(13, 111, fld("UfDestinatario")),
            cell(15, 67, fld("CnpjDestinatario")),
            cell(15, 91, fld("InscricaoDestinatario")),
        };
        itens << grupo142::localDeEntrega(18, 67);
        // The vehicle's plate and the two queried pieces share one cell, so a shorter plate pulls
        // what follows to the left. The freight figures stand in their own cells twelve columns
        // apart, at 2, 14, 26 and 38, and do not shift.
        itens << QList<LayoutItem>{
            cell(17, 6, first(33, fld("RazaoSocialConsig"))).when(separado),
            cell(19, 6, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(21, 6, fld("CidadeConsig")).when(separado),
            cell(21, 50, fld("UfConsig")).when(separado),
            cell(19, 67, first(33, fld("RedespachoRazaoSocialNovo"))).when(novoRedespacho),
            cell(21, 67, linhaCurtaDe("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo"))
                .when(novoRedespacho),
            cell(23, 67, fld("RedespachoCidadeNovo")).when(novoRedespacho),
            cell(23, 111, fld("RedespachoUfNovo")).when(novoRedespacho),
            marca(29, 6, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            marca(29, 16, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            cell(29, 30, grupo142::destino()),
            cell(29, 92, fld("Conhecimento")),
            cell(34, 2, fld("Volumes")),
            cell(34, 9, first(3, fld("Especie"))),
            cell(34, 14, fld("Peso")),
            cell(34, 24, fld("PesoCubado")),
            cell(34, 34, primeiraNota()),
            cell(34, 47, masked(MascaraValor, num("ValorDaNota"))),
            cell(34, 58, "       " + fld("PlacaDoVeiculo") + "   " + first(11, daConsulta(veiculo, 1)) + "   "
                             + first(2, daConsulta(veiculo, 2))),
            frete(38, 2, {"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"}),
            frete(38, 14, {"FreteValor", "FretePercentual"}),
            frete(38, 26, {"FreteCat"}),
            frete(38, 38, {"FreteDespacho"}),
            frete(41, 2, {"FretePedagio"}),
            frete(41, 14, {"FreteOutros", "FreteGris", "FreteTaxas", "FreteColeta", "FreteEntrega", "FreteIcmsIss"}),
            frete(41, 26, {"FreteTotal"}),
            frete(41, 38, {"FreteBaseDeCalculo"}),
            cell(41, 50, masked(QStringLiteral("##"), num("FreteAliquotaIcms")) + "%"),
            frete(41, 55, {"FreteIcms"}),
            cell(38, 87, first(18, fld("CidadeLocalColeta"))),
            cell(40, 87, first(18, fld("CidadeLocalEntrega"))),
            notasEObservacoes0044(),
        };
        // The 58 lines at 8 per inch are 7.25 inches, and the 162 columns at 12 per inch are 13.5
        // inches.
        return TextLayout{paginaDoConhecimento(58, 162, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
