// Layout 0037: a bill of lading printed at 20 per cent on a form of 36 lines by 140 columns at
// 12 cpi and 6 lines per inch: every amount, weight and value times 0.2, each freight group
// rounded to the cent, the ICMS worked out again from the reduced total.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"
#include "billoflading/printouts/MolduraDoConhecimento.h"
#include "platform/text/NumberFormat.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// Builds one layout object on the first call and returns that same object on later calls. The
// amounts and weights are not read while it is being built: they are functions of a LayoutContext,
// worked out when a bill is printed, so one object serves many bills. The factor is applied in
// three places: grupoDe0037 for freight, pesoReduzidoDe0037 for the two weights and a lambda for
// the invoice value. The five freight groups feed the total and the total feeds the ICMS, so a
// change to one group moves both.
constexpr double FatorDe0037 = 0.2;

// The weight read back from the field's text, reduced, in general form; empty when the text is
// not a number.
Text pesoReduzidoDe0037(const char *campo)
{
    // The name becomes a QString of its own because the lambda outlives this call and must not
    // lean on the caller's pointer.
    const QString nome = QLatin1String(campo);
    return Text([nome](const LayoutContext &c) {
        // The optional tells a missing number from a zero: a weight of 0 still goes through
        // floatToStr, and only text that does not parse leaves the cell blank. A weight of 125
        // becomes 25.
        const std::optional<double> peso = cv::text::parseNumber(c.source.text(nome));
        return peso ? cv::text::floatToStr(*peso * FatorDe0037) : QString();
    });
}

// Adds the fields first and applies the factor once to their sum: fields of 100.00 and 50.00 give
// 30.00.
Num grupoDe0037(std::initializer_list<const char *> campos) { return scaled(sum(campos), FatorDe0037); }

} // namespace

const TextLayout &layout0037()
{
    // Runs once, on the first call; C++ makes other threads that arrive meanwhile wait until the
    // object is complete.
    static const TextLayout l = [] {
        // The same text is the key for the five daConsulta values and for the lookup in that
        // cell's condition, so both must keep using this variable.
        const QString cubagem = consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral"), consulta::PrimeiraCubagem,
                                                   {{"P0", "FilialLancamento"}, {"P1", "Controle"}});
        // Each freight field is named in just one of the five groups. Naming one twice would count
        // it twice in the total.
        const Num a = grupoDe0037({"FretePeso", "FretePesoExcedente", "FretePorNotaFiscal"});
        const Num b = grupoDe0037({"FreteValor", "FretePercentual"});
        const Num cd = grupoDe0037({"FreteCat", "FreteDespacho"});
        const Num d = grupoDe0037({"FreteOutros", "FreteIcmsIss", "FreteColeta", "FreteTaxas", "FretePedagio", "FreteGris", "FreteSeguro"});
        const Num e = grupoDe0037({"FreteEntrega"});
        const Num total = somaDe({a, b, cd, d, e});
        // The rate is a percentage, hence the division by 100: 12 on a reduced total of 50.00
        // gives 6.00. The lambda holds its own copy of total, which is a local of the builder.
        const Num icms([total](const LayoutContext &c) { return c.source.number(QStringLiteral("FreteAliquotaIcms")) * total(c) / 100; });
        const Num valorDaNota([](const LayoutContext &c) { return c.source.number(QStringLiteral("ValorDaNota")) * FatorDe0037; });
        // Glues papel to the field names, so it fits only parties whose fields follow that
        // pattern. The byte arrays die when the lambda returns: the pointers taken from them are
        // good only during the call to linhaComVirgulaDe.
        const auto parte = [](int linha, const QString &papel) {
            const QByteArray tipo = ("TipoDeEndereco" + papel).toLatin1(), rua = ("Endereco" + papel).toLatin1(),
                             numero = ("Numero" + papel).toLatin1();
            return QList<LayoutItem>{
                cell(linha, 11, first(36, fld("RazaoSocial" + papel))),
                cell(linha, 51, linhaComVirgulaDe(tipo.constData(), rua.constData(), numero.constData())),
                cell(linha, 110, trim(fld("Uf" + papel))),
                cell(linha + 1, 11, fld("Cnpj" + papel)),
                cell(linha + 1, 51, fld("Inscricao" + papel)),
                cell(linha + 1, 78, trim(fld("Bairro" + papel))),
                cell(linha + 1, 99, fld("Cep" + papel)),
            };
        };
        // The two cities stand here and not in parte because the sender's field is CidadeRetente,
        // a name that papel would not produce. Cut to 14 characters from column 93, they end at
        // column 106, ahead of the Uf at 110.
        QList<LayoutItem> itens{
            cell(3, 88, fld("Conhecimento")),
            cell(4, 66, "TRANSPORTE"),
            cell(4, 81, cfopDoConhecimento()),
            cell(6, 24, fld("DataDeEmissao")),
            cell(6, 50, first(12, fld("CidadeAte"))),
            marca(6, 83, equals(fld("CifFob"), "CIF")),
            marca(6, 93, equals(fld("CifFob"), "FOB")),
            cell(6, 104, trim(fld("SiglaFilOrigem")) + "->" + trim(fld("SiglaFilDestino"))),
            cell(8, 93, first(14, trim(fld("CidadeRetente")))),
            cell(11, 93, first(14, trim(fld("CidadeDestinatario")))),
        };
        itens << parte(8, QStringLiteral("Remetente")) << parte(11, QStringLiteral("Destinatario"));
        // Without its condition the cubage cell would print the bare labels A, L, C, QT and CUB on
        // a bill with no cubage row. Volumes and the ICMS rate are printed unreduced.
        itens << QList<LayoutItem>{
            cell(14, 10, first(36, fld("RazaoSocialConsig"))),
            cell(14, 51, linhaComVirgulaDe("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")),
            cell(14, 92, first(14, fld("CidadeConsig"))),
            cell(14, 109, fld("UfConsig")),
            cell(16, 10, first(36, fld("EmpresaRedespacho"))),
            cell(16, 51, linhaComVirgulaDe("TipoDeEnderecoRedespacho", "EnderecoRedespacho", "NumeroRedespacho")),
            cell(16, 92, first(14, fld("CidadeRedespacho"))),
            cell(16, 109, fld("UfRedespacho")),
            cell(17, 8, " A: " + daConsulta(cubagem, 0) + " L: " + daConsulta(cubagem, 1) + " C: " + daConsulta(cubagem, 2) + " QT: "
                            + daConsulta(cubagem, 3) + " CUB : " + daConsulta(cubagem, 4))
                .when(Cond([cubagem](const LayoutContext &c) { return !c.source.lookup(cubagem).isEmpty(); })),
            cell(17, 64, "TBL:" + trim(fld("Tabela")) + "-" + "VIG:" + trim(fld("Vigencia")) + "-" + "ROT:" + trim(fld("Rota")) + "-"
                             + "TAR:" + trim(fld("Tarifa"))),
            cell(21, 3, first(18, fld("Natureza"))),
            cell(21, 24, first(8, primeiraNota())),
            cell(21, 37, masked(MascaraValor, valorDaNota)),
            cell(21, 51, pesoReduzidoDe0037("Peso")),
            cell(21, 57, pesoReduzidoDe0037("PesoCubado")),
            cell(21, 69, fld("Volumes")),
            cell(21, 74, first(5, fld("Especie"))),
            cell(25, 6, masked(MascaraValor, a)),
            cell(25, 22, masked(MascaraValor, b)),
            cell(25, 33, masked(MascaraValor, cd)),
            cell(25, 42, masked(MascaraValor, d)),
            cell(25, 53, masked(MascaraValor, e)),
            cell(25, 69, masked(MascaraValor, total)),
            cell(25, 86, masked(MascaraValor, total)),
            cell(25, 96, masked(QStringLiteral("##00"), num("FreteAliquotaIcms"))),
            cell(25, 100, masked(MascaraValor, icms)),
            cell(27, 30, first(7, fld("CidadeLocalColeta"))),
            cell(27, 43, first(23, fld("CidadeLocalEntrega"))),
            Pieces{.text = rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao")), .length = 55,
                   .places = consecutive(29, 3, 2)},
            Pieces{.text = notasJuntas(1, {}, QStringLiteral(" "), true), .length = 55, .places = consecutive(31, 3, 2)},
            cell(31, 95, "OP: " + fld("Usuario")),
        };
        return TextLayout{paginaDoConhecimento(36, 140, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
