// Layout 0039: a bill of lading at the percentage the reprint asks for, on a form of 33 lines by
// 120 columns at 12 cpi and 6 lines per inch: amounts, weights and values times the percentage
// over 100 (all of them when it is 0 or less), each freight group rounded to the cent, the ICMS
// worked out again from the reduced total.
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// Prints a bill whose amounts follow a factor known only at print time. fatorDaReimpressao yields
// a Num, and the lambdas call it with the context of the bill being printed, so the layout can be
// built once and still serve reprints at different percentages. Freight goes through the scaled
// groups, then the total, then the ICMS; weights and the invoice value are multiplied one by one
// through vezesOFatorDe0039. Items are kept in printing order, which matters where several of them
// share a line.
Num vezesOFatorDe0039(const char *campo)
{
    // A QString of its own, since the lambda is called long after the caller's pointer was handed
    // over.
    const QString nome = QLatin1String(campo);
    const Num fator = fatorDaReimpressao();
    // Both captures are copies because the locals are gone by the time a bill is printed. The
    // product is not rounded here: a weight of 80 at a factor of 0.5 gives 40, and the mask shapes
    // the text.
    return Num([nome, fator](const LayoutContext &c) { return c.source.number(nome) * fator(c); });
}

} // namespace

const TextLayout &layout0039()
{
    // The builder runs on the first call only. Nothing that depends on one bill or one reprint may
    // be worked out directly in it, or the first value would stay for all later prints.
    static const TextLayout l = [] {
        const Num fator = fatorDaReimpressao();
        // Captures fator by reference, which holds because grupo is called only inside this
        // builder, while fator is alive.
        const auto grupo = [&](std::initializer_list<const char *> campos) { return scaled(sum(campos), fator); };
        // The order here is the order on paper, as the position in the list decides the printed
        // line. Each freight field is in one group only, so none is counted twice in the total.
        const QList<Num> grupos{
            grupo({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"}),
            grupo({"FreteValor", "FretePercentual"}),
            grupo({"FreteTaxas", "FreteCat", "FreteDespacho"}),
            grupo({"FreteColeta"}),
            grupo({"FreteEntrega"}),
            grupo({"FretePedagio"}),
            grupo({"FreteOutros", "FreteGris", "FreteSeguro", "FreteIcmsIss"}),
        };
        // Adds the groups after scaling, so the total matches the seven amounts printed above it.
        const Num total = somaDe(grupos);
        // Worked from the reduced total: groups adding up to 100.00 with a rate of 12 give 12.00.
        // The FreteIcms field is not used.
        const Num icms([total](const LayoutContext &c) { return c.source.number(QStringLiteral("FreteAliquotaIcms")) * total(c) / 100; });
        const QString mascaraDoPeso = QStringLiteral("######0.00");
        const auto completa = [](std::initializer_list<const char *> campos) { return linhaDeEnderecoDe(campos); };
        QList<LayoutItem> itens{
            cell(4, 59, cfopDoConhecimento()),
            cell(4, 65, "TRANSPORTE"),
            cell(4, 87, first(8, fld("Conhecimento"))),
            cell(5, 69, fld("DataDeEmissao")),
            cell(5, 82, first(12, fld("CidadeFilOrigem"))),
            cell(7, 75, fld("CidadeLocalColeta")),
            cell(8, 75, fld("CidadeLocalEntrega")),
            cell(9, 75, fld("CidadeAte")),
            marca(11, 68, equals(fld("CifFob"), "CIF")),
            marca(11, 77, equals(fld("CifFob"), "FOB")),
            cell(7, 6, fld("RazaoSocialRemetente")),
            cell(8, 6, completa({"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", "BairroRemetente", "CidadeRetente",
                                 "UfRemetente"})),
            cell(9, 6, fld("CnpjRemetente")),
            cell(9, 30, "I.E:"),
            cell(9, 35, fld("InscricaoRemetente")),
            cell(11, 6, fld("RazaoSocialDestinatario")),
            cell(12, 6, completa({"TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario", "BairroDestinatario",
                                  "CidadeDestinatario", "UfDestinatario"})),
            cell(13, 6, fld("CnpjDestinatario")),
            cell(13, 30, "I.E:"),
            cell(13, 35, fld("InscricaoDestinatario")),
            cell(15, 6, fld("RazaoSocialRFrete")).when(pagadorSeparado()),
            cell(16, 6, completa({"TipoDeEnderecoRFrete", "EnderecoRFrete", "NumeroRFrete", "BairroRFrete", "CidadeRFrete", "UfRFrete"}))
                .when(pagadorSeparado()),
            cell(17, 6, fld("CnpjResponsavelPeloFrete")).when(pagadorSeparado()),
            cell(17, 30, "I.E:").when(pagadorSeparado()),
            cell(17, 35, fld("InscricaoRFrete")).when(pagadorSeparado()),
            // printed after the payer, over the same lines
            cell(15, 6, fld("RazaoSocialConsig")),
            cell(16, 6, completa({"TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig", "BairroConsig", "CidadeConsig", "UfConsig"})),
            cell(17, 6, fld("CnpjConsignatario")),
            cell(17, 30, "I.E:"),
            cell(17, 35, fld("InscricaoConsig")),
            cell(18, 6, completa({"TipoDeEnderecoEndEntrega", "EnderecoEndEntrega", "NumeroEndEntrega", "BairroEndEntrega",
                                  "CidadeEndEntrega", "UfEndEntrega"}))
                .when(!temRedespacho()),
            cell(17, 6, fld("EmpresaRedespacho")).when(temRedespacho()),
            cell(18, 6, completa({"TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho", "BairroRedespacho",
                                  "CidadeRedespacho", "UfRedespacho"}))
                .when(temRedespacho()),
            cell(19, 6, completa({"BairroRedespacho", "FoneRedespacho"})).when(temRedespacho()),
        };
        for (int i = 0; i < grupos.size(); ++i)
            itens << cell(13 + i, 85, masked(MascaraValor, grupos[i]));
        // Appended after the groups because these cells close the amount column with the total,
        // the ICMS and the total again. The rate and Volumes are printed as stored; both weights
        // and ValorDaNota pass through the factor.
        itens << QList<LayoutItem>{
            cell(20, 85, masked(MascaraValor, total)),
            cell(21, 65, masked(MascaraValor, num("FreteAliquotaIcms"))),
            cell(21, 85, masked(MascaraValor, icms)),
            cell(22, 85, masked(MascaraValor, total)),
            // seven a line, seven columns apart: a short list on line 24, a longer one from 23
            Grid{.list = NotasDoConhecimento, .item = trim(col("NotaFiscal")), .firstLine = 23, .lastLine = 24, .column = 12,
                 .perLine = 7, .step = 7, .fewOnLastLine = true},
            cell(25, 10, fld("Natureza")),
            cell(25, 44, fld("Volumes")),
            cell(25, 58, masked(mascaraDoPeso, vezesOFatorDe0039("Peso"))),
            cell(26, 10, fld("Especie")),
            cell(26, 37, masked(MascaraValor, vezesOFatorDe0039("ValorDaNota"))),
            cell(26, 58, masked(mascaraDoPeso, vezesOFatorDe0039("PesoCubado"))),
            observacoesDoConhecimento(28, 31, 6, 44),
        };
        return TextLayout{paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
