// Layout 0049: a bill of lading on a form of 36 lines by 120 columns at 12 cpi and 6 lines per
// inch; observations in a short and a long piece from line 27.
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// Characters 1-38 at column 9, then 39-84 at column 1 of the next line, while the line is at
// most 30.
Custom observacoes0049()
{
    // Each observation takes two lines that start in different columns, so this item does its own
    // printing: it reads the rows from c.source and writes to c.job when the layout is printed,
    // and captures nothing from the building of it.
    return custom(QStringLiteral("observacoes0049"), [](LayoutContext &c) {
        const int observacoes = c.source.rowCount(ObservacoesDoConhecimento);
        for (int r = 0, linha = 27; r < observacoes && linha <= 30; ++r, linha += 2) {
            const QString obs = c.source.rowText(ObservacoesDoConhecimento, r, QStringLiteral("Observacao"));
            c.job.print(linha, 9, obs.mid(0, 38));
            // QString::mid counts from 0 and takes a length, so (38, 46) is characters 39 to 84
            // and the rest is dropped. With 38 characters or fewer this piece is empty.
            c.job.print(linha + 1, 1, obs.mid(38, 46));
        }
    });
}

} // namespace

const TextLayout &layout0049()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        // Field names arrive as plain char literals and are wrapped in QLatin1String, so they must
        // stay within Latin-1.
        const auto endereco = [](const char *tipo, const char *rua, const char *numero) {
            return linhaDeEndereco({fld(QLatin1String(tipo)), first(28, fld(QLatin1String(rua))), fld(QLatin1String(numero))});
        };
        const auto cidade = [](const char *c, const char *uf) { return trim(fld(QLatin1String(c))) + " " + trim(fld(QLatin1String(uf))); };
        QList<LayoutItem> itens{
            cell(3, 64, "TRANSP."),
            cell(3, 74, cfopDoConhecimento()),
            cell(3, 87, fld("Conhecimento")),
            cell(4, 61, fld("DataDeEmissao")),
            marca(6, 67, equals(fld("CifFob"), "CIF")),
            marca(6, 77, equals(fld("CifFob"), "FOB")),
            cell(9, 9, first(30, fld("RazaoSocialRemetente"))),
            cell(10, 9, endereco("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(11, 9, cidade("CidadeRetente", "UfRemetente")),
            cell(12, 9, fld("CnpjRemetente")),
            cell(12, 31, fld("InscricaoRemetente")),
            cell(9, 60, first(30, fld("RazaoSocialDestinatario"))),
            cell(10, 60, endereco("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(11, 60, cidade("CidadeDestinatario", "UfDestinatario")),
            cell(12, 60, fld("CnpjDestinatario")),
            cell(12, 82, fld("InscricaoDestinatario")),
            cell(14, 9, first(15, fld("CidadeLocalColeta"))),
            cell(14, 30, first(15, fld("CidadeLocalEntrega"))),
            cell(14, 60, first(14, fld("CidadeAte"))),
            cell(22, 1, fld("Natureza")),
            cell(22, 30, primeiraNota()),
            cell(22, 43, valor(MascaraValor, {"ValorDaNota"})),
            cell(22, 56, fld("Peso")),
            cell(22, 68, fld("Volumes")),
            cell(25, 1, valor(MascaraValor, {"FretePeso", "FretePorNotaFiscal", "FretePesoExcedente"})),
            cell(25, 11, valor(MascaraValor, {"FreteValor", "FretePercentual"})),
            cell(25, 21, valor(MascaraValor, {"FreteCat"})),
            cell(25, 31, valor(MascaraValor, {"FreteDespacho"})),
            cell(25, 41, valor(MascaraValor, {"FretePedagio"})),
            cell(25, 51, valor(MascaraValor, {"FreteOutros", "FreteTaxas", "FreteGris", "FreteSeguro", "FreteColeta", "FreteEntrega"})),
            cell(25, 61, valor(MascaraValor, {"FreteTotal"})),
            cell(25, 71, valor(MascaraValor, {"FreteTotal"})),
            cell(25, 81, valor(MascaraValor, {"FreteAliquotaIcms"})),
            cell(25, 91, valor(MascaraValor, {"FreteIcms"})),
            observacoes0049(),
        };
        // 36 lines at 6 to the inch make a form 6 inches high, and 120 columns at 12 cpi are 10
        // inches wide; the size and the spacing must change together.
        return TextLayout{paginaDoConhecimento(36, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
