// Layout 0060: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch; the whole note list cut to 20 and two observations in pieces.
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using namespace formas55;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Describes the whole page in one list, without the shared blocks of 0058, and leaves the variable
// parts to conditions tested against each bill. The payer's box appears only under
// pagadorSeparado(), and the second observation only when the bill has one. The helper lambdas
// serve only to shorten the list while it is being built. The finished page sits in a static, so
// later calls return it without building it again.
const TextLayout &layout0060()
{
    static const TextLayout l = [] {
        const Cond separado = pagadorSeparado();
        // A name of 33 characters begun at column 9 ends at column 41, clear of the recipient's at
        // 61.
        const auto nome = [](const char *campo) { return first(33, fld(QLatin1String(campo))); };
        // The mask has no default here, so each call must say whether it wants MascaraValor or the
        // shorter one.
        const auto valor = [](int linha, int coluna, const Num &n, const QString &mascara) { return cell(linha, coluna, masked(mascara, n)); };
        const QString curta = QStringLiteral("#,##0.00");
        const Text observacao2 = trim(rowField(ObservacoesDoConhecimento, 1, QStringLiteral("Observacao")));
        // The cut to 20 falls on characters, not on whole notes: "1001-1002-1003-1004-1005" prints
        // as "1001-1002-1003-1004-". The page is 48 lines at 8 per inch, which makes 6 inches, so
        // changing either number alone changes the height of the form.
        return TextLayout{
            paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito),
            {
                cell(8, 82, "CTRC - " + fld("Conhecimento")),
                cell(11, 60, "TRANSPORTE"),
                cell(11, 80, cfopDoConhecimento()),
                cell(12, 75, fld("DataDeEmissao")),
                cell(14, 9, nome("RazaoSocialRemetente")),
                cell(16, 9, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
                cell(17, 9, fld("CidadeRetente")),
                cell(17, 43, fld("UfRemetente")),
                cell(18, 9, fld("CnpjRemetente")),
                cell(18, 34, fld("InscricaoRemetente")),
                cell(15, 61, nome("RazaoSocialDestinatario")),
                cell(16, 61, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
                cell(17, 61, fld("CidadeDestinatario")),
                cell(17, 94, fld("UfDestinatario")),
                cell(18, 61, fld("CnpjDestinatario")),
                cell(18, 84, fld("InscricaoDestinatario")),
                cell(20, 61, nome("RazaoSocialConsig")).when(separado),
                cell(21, 61, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
                cell(22, 61, fld("CidadeConsig")).when(separado),
                cell(22, 94, fld("UfConsig")).when(separado),
                cell(23, 61, fld("CnpjResponsavelPeloFrete")).when(separado),
                // the box above the delivery city takes the pickup city, printed nowhere else
                cell(26, 68, first(20, fld("CidadeLocalColeta"))),
                marca(28, 32, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
                marca(28, 41, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
                cell(28, 68, first(20, fld("CidadeLocalEntrega"))),
                valor(30, 86, num("ValorDaNota"), MascaraValor),
                cell(32, 1, first(8, fld("Natureza"))),
                cell(32, 12, first(8, fld("Especie"))),
                cell(32, 30, fld("Volumes")),
                cell(32, 40, fld("Peso")),
                valor(32, 50, num("PesoCubado"), QStringLiteral("####0")),
                cell(32, 60, first(20, notasJuntas(0, QStringLiteral("-")))),
                valor(36, 2, sum({"FretePeso", "FretePesoExcedente"}), MascaraValor),
                valor(36, 23, num("FreteValor"), curta),
                valor(36, 36, num("FreteCat"), curta),
                valor(36, 51, num("FreteEntrega"), curta),
                valor(36, 66, num("FretePedagio"), curta),
                valor(36, 77, num("FreteGris"), curta),
                valor(36, 88, num("FreteDespacho"), curta),
                valor(39, 2, num("FreteTotal"), MascaraValor),
                cell(39, 31, celulaDaBase(MascaraValor, num("FreteBaseDeCalculo"))),
                cell(39, 67, celulaDaAliquota()),
                valor(39, 77, num("FreteIcms"), curta),
                valor(39, 86, sum({"FreteOutros", "FretePercentual", "FreteColeta", "FreteTaxas", "FretePorNotaFiscal"}), MascaraValor),
                observacaoEmDuasPartes(41, 1),
                Pieces{.text = observacao2, .length = 41, .places = consecutive(43, 1, 2),
                       .condition = Cond([](const LayoutContext &c) { return c.source.rowCount(ObservacoesDoConhecimento) > 1; })},
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
