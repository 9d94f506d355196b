// Layout 0008: a bill of lading on a continuous form of 33 lines at 12 cpi and 6 lines per inch,
// with two fixed lines for the origin branches "08" and "06" whose wording is the installation's:
// CARROVELOX_CONHECIMENTO0008_FILIAL08_LINHA1 and _LINHA2 (and FILIAL06), neutral texts when unset.
#include "billoflading/printouts/FormulariosDoConhecimento.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::Cpi17;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

QString linhaDaFilialDeOrigem0008(const QString &filialOrigem, int linha)
{
    // the firm's new state registration and address; neutral wording unless the installation sets it
    const QString variavel = QStringLiteral("CARROVELOX_CONHECIMENTO0008_FILIAL%1_LINHA%2").arg(filialOrigem).arg(linha);
    if (qEnvironmentVariableIsSet(variavel.toLatin1().constData()))
        return qEnvironmentVariable(variavel.toLatin1().constData());
    return linha == 1 ? QStringLiteral("FILIAL %1 - NOVA INSCRICAO ESTADUAL").arg(filialOrigem)
                      : QStringLiteral("FILIAL %1 - NOVO ENDERECO").arg(filialOrigem);
}

} // namespace

const TextLayout &layout0008()
{
    static const TextLayout l = [] {
        const auto valor = [](int linha, const Num &n) { return cell(linha, 85, masked(MascaraValor, n)); };
        const auto seis = [](const QString &s) {
            return linhaDeEndereco({fld("TipoDeEndereco" + s), fld("Endereco" + s), fld("Numero" + s), fld("Bairro" + s),
                                    fld(s == u"Remetente" ? QStringLiteral("CidadeRetente") : "Cidade" + s), fld("Uf" + s)});
        };
        const auto filialDeOrigem = [](const char *f) { return equals(fld("FilialOrigem"), QLatin1String(f)); };
        const Cond linhasDaFilial = filialDeOrigem("08") || filialDeOrigem("06");
        const Cond comObservacao = hasRows(ObservacoesDoConhecimento);
        const Text linhaDaFilial1([](const LayoutContext &c) {
            return linhaDaFilialDeOrigem0008(c.source.text(QStringLiteral("FilialOrigem")), 1);
        });
        const Text linhaDaFilial2([](const LayoutContext &c) {
            return linhaDaFilialDeOrigem0008(c.source.text(QStringLiteral("FilialOrigem")), 2);
        });
        QList<LayoutItem> itens{
            cell(4, 59, fld("ClasseCfop") + "." + fld("Cfop")),
            cell(4, 65, "TRANSPORTE"),
            cell(4, 87, first(8, fld("Conhecimento"))),
            cell(5, 69, fld("DataDeEmissao")),
            cell(5, 82, first(12, fld("CidadeFilOrigem"))),
            cell(7, 75, fld("CidadeLocalColeta")),
            cell(8, 75, fld("CidadeLocalEntrega")),
            cell(9, 75, fld("CidadeAte")),
            marca(11, 78, pagadorSeparado()),
            marca(11, 67, !pagadorSeparado() && equals(fld("CifFob"), "CIF")),
            marca(11, 73, !pagadorSeparado() && equals(fld("CifFob"), "FOB")),
            marca(19, 62, equals(fld("CifFob"), "CIF")),
            marca(20, 62, equals(fld("CifFob"), "FOB")),
            cell(7, 6, fld("RazaoSocialRemetente")),
            cell(8, 6, first(60, seis(QStringLiteral("Remetente")))),
            cell(9, 6, fld("CnpjRemetente")),
            cell(9, 30, "I.E:"),
            cell(9, 35, fld("InscricaoRemetente")),
            cell(11, 6, fld("RazaoSocialDestinatario")),
            cell(12, 6, seis(QStringLiteral("Destinatario"))),
            cell(13, 6, fld("CnpjDestinatario")),
            cell(13, 30, "I.E:"),
            cell(13, 35, fld("InscricaoDestinatario")),
            // payer, consignatário and redispatch share lines 15 to 19 at the anchors of the form:
            // written in this order, a later text overstrikes an earlier one
            cell(15, 6, fld("RazaoSocialRFrete")).when(pagadorSeparado()),
            cell(16, 6, seis(QStringLiteral("RFrete"))).when(pagadorSeparado()),
            cell(17, 6, fld("CnpjResponsavelPeloFrete")).when(pagadorSeparado()),
            cell(17, 30, "I.E:").when(pagadorSeparado()),
            cell(17, 35, fld("InscricaoRFrete")).when(pagadorSeparado()),
            cell(15, 6, fld("RazaoSocialConsig")),
            cell(16, 6, seis(QStringLiteral("Consig"))),
            cell(17, 6, fld("CnpjConsignatario")),
            cell(17, 30, "I.E:"),
            cell(17, 35, fld("InscricaoConsig")),
            cell(17, 6, fld("EmpresaRedespacho")).when(temRedespacho()),
            cell(18, 6, seis(QStringLiteral("Redespacho"))).when(temRedespacho()),
            cell(19, 6, linhaDeEnderecoDe({"BairroRedespacho", "FoneRedespacho"})).when(temRedespacho()),
            cell(18, 6, seis(QStringLiteral("EndEntrega"))).when(!temRedespacho()),
            valor(13, sum({"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
            valor(14, sum({"FreteValor", "FretePercentual"})),
            valor(15, sum({"FreteTaxas", "FreteCat", "FreteDespacho"})),
            valor(16, num("FreteColeta")),
            valor(17, num("FreteEntrega")),
            valor(18, num("FretePedagio")),
            valor(19, sum({"FreteOutros", "FreteGris", "FreteSeguro", "FreteIcmsIss"})),
            valor(20, num("FreteBaseDeCalculo")),
            cell(21, 73, masked(MascaraAliquota, num("FreteAliquotaIcms"))),
            valor(21, num("FreteIcms")),
            valor(22, num("FreteTotal")),
            // seven a line: up to seven on line 24, more from line 23, fourteen at most
            Grid{.list = NotasDoConhecimento, .item = col("NotaFiscal"), .firstLine = 23, .lastLine = 24, .column = 12, .perLine = 7,
                 .step = 7, .fewOnLastLine = true},
            cell(25, 10, fld("Natureza")),
            cell(25, 44, fld("Volumes")),
            cell(25, 61, fld("Peso")),
            cell(26, 10, fld("Especie")),
            cell(26, 37, masked(MascaraValor, num("ValorDaNota"))),
            cell(26, 58, fld("PesoCubado")),
            cell(28, 6, first(44, rowField(ObservacoesDoConhecimento, 0, QStringLiteral("Observacao")))).when(comObservacao),
        };
        // From line 28, one line each: the first observation (when there is one), the origin
        // branch's two lines, then each further observation in pieces of 44 (three at most, a
        // blank later piece leaving its line to the next observation) up to line 32.
        for (const int obs : {0, 1})
            for (const int filial : {0, 1}) {
                const Cond aqui = (obs ? comObservacao : !comObservacao) && (filial ? linhasDaFilial : !linhasDaFilial);
                const int linha = 28 + obs;
                if (filial)
                    itens << cell(linha, 6, linhaDaFilial1).when(aqui) << cell(linha + 1, 6, linhaDaFilial2, Cpi17).when(aqui);
                itens << Lines{.list = ObservacoesDoConhecimento, .item = col("Observacao"), .firstLine = linha + 2 * filial,
                               .lastLine = 32, .column = 6, .width = 44, .prefixes = {"", "", ""}, .blankPieceKeepsLine = false,
                               .condition = aqui, .firstRow = 1};
            }
        return TextLayout{paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
