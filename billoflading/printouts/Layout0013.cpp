// Layout 0013: a bill of lading on a form of 48 lines by 142 columns at 12 cpi and 8 lines per
// inch; the emission date in words, the amounts on one line, the tax transparency text and the
// payer's seller.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"
#include "shell/Diversos.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// The form's month names, without cedilla, by characters 4-5 of the date's text.
Text mesPorExtenso0013(const Text &data)
{
    // The date expression is captured by value: this closure runs after the function has returned,
    // when the reference parameter may no longer exist.
    return Text([data](const LayoutContext &c) {
        static const char *const meses[] = {"JANEIRO", "FEVEREIRO", "MARCO",    "ABRIL",   "MAIO",     "JUNHO",
                                            "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
        // This is QString::mid, which takes a start counted from 0 and a length, unlike the
        // layout's own mid, which takes first and last positions counted from 1. In a text such as
        // dd/03/yyyy it yields "03".
        const QString mes = data(c).mid(3, 2);
        // The number is compared as two digits with a leading zero: "03" matches m = 3 and gives
        // meses[2], "MARCO", while a bare "3" would match nothing.
        for (int m = 1; m <= 12; ++m)
            if (mes == QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')))
                return QString::fromLatin1(meses[m - 1]);
        // An empty date or a month outside 01 to 12 ends here and leaves the month blank, without
        // ever indexing the table.
        return QString();
    });
}

// Type cut to 3, street to 26, number to 5, each trimmed.
Text enderecoCurto0013(const char *tipo, const char *rua, const char *numero)
{
    // Takes three complete field names instead of a suffix because the redispatch fields used on
    // this form, such as RedespachoTipoDeEnderecoNovo, carry the party's name in front.
    return linhaDeEndereco({first(3, fld(QLatin1String(tipo))), first(26, fld(QLatin1String(rua))), first(5, fld(QLatin1String(numero)))});
}

// Delays the call to TextoLeiDaTransparencia until a bill is at hand, so the text follows the
// freight, ICMS and rate of that bill.
Text transparencia0013()
{
    // The tax regime comes from the session and not from the bill, yet it is still an expression
    // evaluated with the context, so it is not frozen when the layout is built.
    const Text regime = daSessao(QStringLiteral("RegimeDeApuracao"));
    return Text([regime](const LayoutContext &c) {
        return shell::TextoLeiDaTransparencia(regime(c), c.source.number(QStringLiteral("FreteTotal")),
                                              c.source.number(QStringLiteral("FreteIcms")),
                                              c.source.number(QStringLiteral("FreteAliquotaIcms")));
    });
}

} // namespace

const TextLayout &layout0013()
{
    static const TextLayout l = [] {
        // The returned string is the handle for the payer's seller: daConsulta reads columns 0 and
        // 1 through it and achou tests it. The query is tied to the bill by
        // CnpjResponsavelPeloFrete, and without a result the whole "VENDEDOR" line is left out.
        const QString vendedor = consultaGeralDoCnh(QStringLiteral("VendedorDoPagador"), consulta::VendedorDoPagador,
                                                    {{"Cnpj", "CnpjResponsavelPeloFrete"}});
        const Text emissao = fld("DataDeEmissao");
        const Text primeiraObservacao = trim(rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao")));
        const Text demaisNotas = notasJuntas(1, -1, [](const QString &n) { return QStringLiteral("-") + n.trimmed(); });
        const Text lei = transparencia0013();
        // False only when the ICMS amount is exactly zero. The base and the rate are then printed
        // as zeros even if the bill holds other values for them, so the three ICMS boxes agree.
        // Each of those two boxes has a cell for either case at the same column, and the pairs
        // must keep opposite conditions.
        const Cond comIcms = !Cond([](const LayoutContext &c) { return c.source.number(QStringLiteral("FreteIcms")) == 0; });
        const auto nome = [](const char *campo) { return first(33, fld(QLatin1String(campo))); };
        const auto valor = [](int coluna, const Num &n, const QString &mascara) { return cell(34, coluna, masked(mascara, n)); };
        // Room for four digits before the decimal point, for the boxes that stand close together.
        const QString mascaraCurta = QStringLiteral("#,##0.00");
        return TextLayout{
            paginaDoConhecimento(48, 142, Pitch::S12cpp, LinesPerInch::Oito),
            {
                cell(5, 88, fld("Conhecimento")),
                cell(6, 63, "TRANSPORTE"),
                cell(6, 78, fld("ClasseCfop") + "." + fld("Cfop")),
                cell(7, 66, mid(1, 2, emissao)),
                cell(7, 73, mesPorExtenso0013(emissao)),
                cell(7, 90, mid(7, 10, emissao)),
                cell(9, 12, nome("RazaoSocialRemetente")),
                cell(11, 12, enderecoCurto0013("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
                cell(13, 12, fld("CidadeRetente")),
                cell(13, 39, fld("UfRemetente")),
                cell(15, 10, fld("CnpjRemetente")),
                cell(15, 34, fld("InscricaoRemetente")),
                cell(9, 62, nome("RazaoSocialDestinatario")),
                cell(11, 62, enderecoCurto0013("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
                cell(13, 62, fld("CidadeDestinatario")),
                cell(13, 89, fld("UfDestinatario")),
                cell(15, 59, fld("CnpjDestinatario")),
                cell(15, 82, fld("InscricaoDestinatario")),
                cell(18, 62, "LOCAL DE ENTREGA").when(!isNull(QStringLiteral("TipoDeEnderecoEndEntrega"))),
                cell(19, 62, enderecoCurto0013("TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega"))
                    .when(!isNull(QStringLiteral("TipoDeEnderecoEndEntrega"))),
                cell(20, 62, trim(first(20, fld("CidadeLocalEntrega")) + "-" + fld("UfLocalEntrega")))
                    .when(!isNull(QStringLiteral("TipoDeEnderecoEndEntrega"))),
                cell(17, 13, nome("RazaoSocialConsig")).when(pagadorSeparado()),
                cell(19, 13, enderecoCurto0013("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")).when(pagadorSeparado()),
                cell(21, 13, fld("CidadeConsig")).when(pagadorSeparado()),
                cell(21, 39, fld("UfConsig")).when(pagadorSeparado()),
                cell(19, 62, nome("RedespachoRazaoSocialNovo")),
                cell(21, 62, enderecoCurto0013("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo")),
                cell(23, 62, fld("RedespachoCidadeNovo")),
                cell(23, 89, fld("RedespachoUfNovo")),
                cell(25, 62, fld("CnpjRedespachoNovo")),
                cell(25, 84, fld("RedespachoInscricaoNovo")),
                cell(23, 10, first(8, fld("Cobranca"))),
                marca(23, 43, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
                marca(23, 24, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
                cell(25, 14, first(25, fld("CidadeAte")) + "-" + fld("UfAte")),
                cell(29, 6, fld("Natureza")),
                cell(29, 25, fld("Volumes")),
                cell(29, 31, first(3, fld("Especie"))),
                cell(29, 39, fld("Peso")),
                cell(29, 44, fld("PesoCubado")),
                cell(29, 56, rowField(NotasDoConhecimento, 0, QStringLiteral("NotaFiscal"))),
                cell(29, 67, masked(MascaraValor, num("ValorDaNota"))),
                valor(6, sum({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"}), MascaraValor),
                valor(20, sum({"FreteValor", "FretePercentual"}), MascaraValor),
                valor(27, num("FreteCat"), mascaraCurta),
                valor(35, num("FreteGris"), QStringLiteral("##0.00")),
                valor(39, num("FreteDespacho"), mascaraCurta),
                valor(46, num("FretePedagio"), mascaraCurta),
                valor(53, sum({"FreteOutros", "FreteTaxas", "FreteColeta", "FreteEntrega"}), mascaraCurta),
                valor(64, num("FreteTotal"), MascaraValor),
                valor(74, num("FreteBaseDeCalculo"), MascaraValor).when(comIcms),
                valor(74, 0.0, MascaraValor).when(!comIcms),
                valor(85, num("FreteAliquotaIcms"), QStringLiteral("##")).when(comIcms),
                valor(85, 0.0, QStringLiteral("00")).when(!comIcms),
                valor(89, num("FreteIcms"), mascaraCurta),
                cell(37, 46, mid(1, 41, primeiraObservacao)),
                cell(38, 46, mid(42, 82, primeiraObservacao)),
                cell(37, 90, first(8, fld("CidadeLocalColeta"))),
                cell(40, 90, first(8, fld("CidadeLocalEntrega"))),
                cell(39, 46, mid(1, 36, demaisNotas)),
                cell(40, 46, mid(37, 72, demaisNotas)),
                cell(42, 46, mid(1, 40, lei)),
                cell(43, 46, mid(41, 80, lei)),
                cell(41, 46, "VENDEDOR " + trim(daConsulta(vendedor, 0)) + "-" + trim(daConsulta(vendedor, 1))).when(achou(vendedor)),
            }};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
