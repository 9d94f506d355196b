// Layout 0055: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch; the money printed at the reprint's percentage (the rate and the transparency text as
// stored), the date in words and the payer's billing code.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/FormasDe0055a0067.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using namespace formas55;
using cv::print::LinesPerInch;
using cv::print::Pitch;

// Builds the form once and returns the same object afterwards. First come the query and the texts,
// conditions and small helpers that several cells share, then the cells in three groups: the
// heading with the parties, the delivery place, and all the rest. The groups keep that order
// because a later one may print over an earlier one.
const TextLayout &layout0055()
{
    static const TextLayout l = [] {
        const QString cobranca = consultaGeralDoCnh(QStringLiteral("CobrancaDoPagador"), consulta::SituacaoDoPagador,
                                                    {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        // Three cells use this date: characters 1 to 2 for the day, the month in words, and
        // characters 7 to 10 for the year, so 05/03/2024 gives 05 and 2024 at the ends. Another
        // date format would break the cuts.
        const Text emissao = fld("DataDeEmissao");
        const Text outrasNotas = notasJuntas(1, QStringLiteral("-"));
        const Text lei = textoDaTransparencia();
        // This condition governs the left block and temRedespacho the right one, so a bill can
        // carry both.
        const Cond separado = pagadorSeparado();
        const Cond redespacho = temRedespacho();
        // Party names are all held to 33 characters: from column 12 that ends at 44, and from
        // column 13 at 45, well before the right-hand block at 62.
        const auto nome = [](const char *campo) { return first(33, fld(QLatin1String(campo))); };
        // The line is fixed at 35, so the first argument is the column. The percentage is applied
        // to the number before the mask makes it text, and for a sum it is applied to the total.
        // The name is local to this builder and stands for this lambda in all the cells below.
        const auto valor = [](int coluna, const Num &n, const QString &mascara) { return cell(35, coluna, masked(mascara, comPercentual(n))); };
        // Used for charges with up to four whole digits; the larger sums and the total take
        // MascaraValor.
        const QString curta = QStringLiteral("#,##0.00");
        QList<LayoutItem> itens{
            cell(6, 88, fld("Conhecimento")),
            cell(7, 63, "TRANSPORTE"),
            cell(7, 78, cfopDoConhecimento()),
            cell(8, 63, mid(1, 2, emissao)),
            cell(8, 73, mesPorExtenso(emissao)),
            cell(8, 90, mid(7, 10, emissao)),
            cell(10, 12, nome("RazaoSocialRemetente")),
            cell(12, 12, linhaCurtaDe("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(14, 12, fld("CidadeRetente")),
            cell(14, 39, fld("UfRemetente")),
            cell(16, 10, fld("CnpjRemetente")),
            cell(16, 34, fld("InscricaoRemetente")),
            cell(10, 62, nome("RazaoSocialDestinatario")),
            cell(12, 62, linhaCurtaDe("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(14, 62, fld("CidadeDestinatario")),
            cell(14, 89, fld("UfDestinatario")),
            cell(16, 59, fld("CnpjDestinatario")),
            cell(16, 82, fld("InscricaoDestinatario")),
        };
        // the delivery place first: with a redispatch as well, its name goes over line 20
        itens << localDeEntregaEm(19, 62);
        itens << QList<LayoutItem>{
            cell(18, 13, nome("RazaoSocialConsig")).when(separado),
            cell(20, 13, linhaCurtaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(separado),
            cell(22, 13, fld("CidadeConsig")).when(separado),
            cell(22, 39, fld("UfConsig")).when(separado),
            cell(20, 62, nome("EmpresaRedespacho")).when(redespacho),
            cell(22, 62, linhaCurtaDe("TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho")).when(redespacho),
            cell(24, 62, fld("CidadeRedespacho")).when(redespacho),
            cell(24, 89, fld("UfRedespacho")).when(redespacho),
            cell(26, 62, fld("CnpjRedespacho")).when(redespacho),
            cell(26, 84, fld("InscricaoRedespacho")).when(redespacho),
            cell(24, 10, first(8, daConsulta(cobranca, 0))).when(achou(cobranca)),
            marca(24, 43, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(24, 24, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(26, 14, first(25, fld("CidadeAte")) + "-" + fld("UfAte")),
            cell(30, 6, fld("Natureza")),
            cell(30, 23, fld("Volumes")),
            cell(30, 29, first(3, fld("Especie"))),
            cell(30, 37, fld("Peso")),
            cell(30, 44, fld("PesoCubado")),
            cell(30, 53, primeiraNota()),
            cell(30, 65, masked(MascaraValor, comPercentual(num("ValorDaNota")))),
            valor(4, sum({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"}), MascaraValor),
            valor(17, sum({"FreteValor", "FretePercentual"}), MascaraValor),
            valor(26, num("FreteCat"), curta),
            valor(34, num("FreteGris"), QStringLiteral("##0.00")),
            valor(38, num("FreteDespacho"), curta),
            valor(45, num("FretePedagio"), curta),
            valor(52, sum({"FreteOutros", "FreteTaxas", "FreteColeta", "FreteEntrega"}), curta),
            valor(62, num("FreteTotal"), MascaraValor),
            cell(35, 74, celulaDaBase(MascaraValor, comPercentual(num("FreteBaseDeCalculo")))),
            cell(35, 85, celulaDaAliquota()),
            valor(89, num("FreteIcms"), curta),
            observacaoEmDuasPartes(38, 46),
            cell(39, 46, mid(1, 40, lei)),
            cell(40, 46, mid(41, 80, lei)),
            cell(41, 46, mid(1, 36, outrasNotas)),
            cell(42, 46, mid(37, 72, outrasNotas)),
            cell(38, 88, first(8, fld("CidadeLocalColeta"))),
            cell(41, 88, first(8, fld("CidadeLocalEntrega"))),
        };
        return TextLayout{paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito), itens};
    }();
    // The object is static, so the reference outlives the call and every caller reads the same
    // layout.
    return l;
}

} // namespace cv::billoflading::printouts
