// Layout 0067: a bill of lading on a form of 44 lines by 138 columns at 17 cpi and 8 lines per
// inch; the parties' postcodes and the delivery notices.
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using namespace formas55;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Returns one shared table, built on the first call. It takes no bill, so its cells must hold
// expressions such as fld() and num() that are worked out when a bill prints, never a bill's own
// values.
const TextLayout &layout0067()
{
    static const TextLayout l = [] {
        const Cond temEntrega = temLocalDeEntrega();
        // Fixes the freight line at 30 and takes column, number, mask, while masked() wants the
        // mask first. For example, valor(88, num("FreteTotal"), MascaraValor) becomes cell(30, 88,
        // masked(MascaraValor, num("FreteTotal"))).
        const auto valor = [](int coluna, const Num &n, const QString &mascara) { return cell(30, coluna, masked(mascara, n)); };
        const QString curta = QStringLiteral("#,##0.00");
        // Positions are line, then column. Field names are plain strings that the compiler can't
        // check, so CidadeRetente must keep this spelling, which the page in Minuta.cpp also uses.
        // A CifFob equal to neither CIF nor FOB leaves both marks off.
        QList<LayoutItem> itens{
            cell(3, 107, cfopDoConhecimento() + " - SERV. TRANSPORTE"),
            cell(6, 107, fld("DataDeEmissao")),
            marca(13, 64, equals(fld("CifFob"), "CIF")),
            marca(13, 137, equals(fld("CifFob"), "FOB")),
            cell(10, 13, first(33, fld("RazaoSocialRemetente"))),
            cell(11, 13, enderecoDe0066("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(12, 13, fld("CidadeRetente")),
            cell(12, 45, fld("UfRemetente")),
            cell(12, 56, fld("CepRemetente")),
            cell(13, 13, fld("CnpjRemetente")),
            cell(13, 45, fld("InscricaoRemetente")),
            cell(10, 79, first(33, fld("RazaoSocialDestinatario"))),
            cell(11, 79, enderecoDe0066("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(12, 79, fld("CidadeDestinatario")),
            cell(12, 122, fld("UfDestinatario")),
            cell(12, 130, fld("CepDestinatario")),
            cell(13, 79, fld("CnpjDestinatario")),
            cell(13, 108, fld("InscricaoDestinatario")),
            cell(18, 62, "LOCAL DE ENTREGA").when(temEntrega),
            cell(19, 62, enderecoDe0066("TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega")).when(temEntrega),
            cell(20, 62, trim(first(20, fld("CidadeLocalEntrega")) + "-" + fld("UfLocalEntrega"))).when(temEntrega),
        };
        itens << pagadorDe0066e0067();
        // Several components can share one box: a FretePeso of 50 and a FretePorNotaFiscal of 20
        // print as a single 70 at column 3. A component left out of these sums would still count
        // in FreteTotal, which is read from its own field and not added up here.
        itens << QList<LayoutItem>{
            cell(16, 82, "CONFIRA SUA MERCADORIA NO ATO DA ENTREGA!!!"),
            cell(17, 82, "NAO RECEBEMOS RECLAMACOES POSTERIORES"),
            Pieces{.text = textoDaTransparencia(), .length = 40, .places = consecutive(19, 92, 2)},
            cell(22, 113, fld("Conhecimento")),
            cell(26, 8, fld("Natureza")),
            cell(26, 37, fld("Volumes")),
            cell(26, 44, first(3, fld("Especie"))),
            cell(26, 57, fld("Peso")),
            cell(26, 65, primeiraNota()),
            cell(26, 85, masked(MascaraValor, num("ValorDaNota"))),
            valor(3, sum({"FretePeso", "FretePorNotaFiscal"}), MascaraValor),
            valor(16, sum({"FreteValor", "FretePesoExcedente", "FreteSeguro", "FretePercentual"}), MascaraValor),
            valor(34, num("FreteCat"), curta),
            valor(48, num("FreteDespacho"), curta),
            valor(60, num("FretePedagio"), curta),
            valor(71, sum({"FreteOutros", "FreteAdeme_1", "FreteGris", "FreteColeta", "FreteTaxas", "FreteEntrega"}), curta),
            valor(88, num("FreteTotal"), MascaraValor),
            cell(30, 109, celulaDaBase(MascaraValor, num("FreteTotal"))),
            cell(30, 124, celulaDaAliquota()),
            valor(128, num("FreteIcms"), curta),
            cell(32, 9, "NF(s) " + trim(notasJuntas(1, QStringLiteral("-")))),
            observacaoEmDuasPartes(33, 9),
        };
        // The size has to match the paper: 44 lines at 8 per inch make 5.5 inches, and 138 columns
        // at 17 per inch about 8.1.
        return TextLayout{paginaDoConhecimento(44, 138, Pitch::S17cpp, LinesPerInch::Oito), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
