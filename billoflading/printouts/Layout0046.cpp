// Layout 0046: a bill of lading on a form of 33 lines by 120 columns at 12 cpi and 6 lines per
// inch; the print's time from the server, the parties' business telephones, the further notes
// in four groups and the observations after them.
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/GrupoDe0044a0054.h"
#include "billoflading/printouts/LayoutsDoConhecimento.h"

namespace cv::billoflading::printouts {

using namespace cv::print::layout;
using cv::print::LinesPerInch;
using cv::print::Pitch;

namespace {

// Notes of rows 2-5, 6-9, 10-14 and 15-18, each group "NF - " and its first 36 characters on
// the next line from 24; then the observations two lines a row while the line is below 36.
Custom notasEObservacoes0046()
{
    // Both bounds are row indexes from 0 and both are included, so grupo(1, 4) covers the second
    // to the fifth note. Each note is trimmed and given one leading blank, which keeps neighbours
    // apart once they are joined.
    const auto grupo = [](int desde, int ate) {
        return notasJuntas(desde, ate, [](const QString &nota) { return QStringLiteral(" ") + nota.trimmed(); });
    };
    const QList<Text> grupos{grupo(1, 4), grupo(5, 8), grupo(9, 13), grupo(14, 17)};
    // The list is copied into the callback, which outlives this function as part of the static
    // layout.
    return custom(QStringLiteral("notasEObservacoes0046"), [grupos](LayoutContext &c) {
        int linha = 24;
        for (const Text &g : grupos) {
            const QString notas = g(c);
            if (!notas.trimmed().isEmpty())
                c.job.print(linha++, 1, QStringLiteral("NF - ") + notas.left(36));
        }
        const int observacoes = c.source.rowCount(ObservacoesDoConhecimento);
        // Each row moves the line by two, even when its second half is empty, so observations
        // begin at even intervals below the notes. The limit is tested at the start of a row, not
        // between its two lines.
        for (int r = 0; r < observacoes && linha < 36; ++r, linha += 2) {
            const QString obs = c.source.rowText(ObservacoesDoConhecimento, r, QStringLiteral("Observacao"));
            c.job.print(linha, 1, obs.mid(0, 50));
            // For an observation of 70 characters this line gets the remaining 20. With 50 or
            // fewer mid returns an empty string, and characters past the hundredth are not
            // printed.
            c.job.print(linha + 1, 1, obs.mid(50, 50));
        }
    });
}

} // namespace

const TextLayout &layout0046()
{
    static const TextLayout l = [] {
        using namespace grupo0044;
        const QString foneDoRemetente =
            consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral"), consulta::TelefoneComercial, {{"Cnpj", "CnpjRemetente"}});
        const QString foneDoDestinatario =
            consultaComComandoDoCnh(QStringLiteral("ClientDataSet_Geral"), consulta::TelefoneComercial, {{"Cnpj", "CnpjDestinatario"}});
        // Cuts the street itself to 28 characters instead of cutting the finished line. A street
        // of 40 characters therefore loses its last 12, and the number after it still prints.
        const auto endereco = [](const char *tipo, const char *rua, const char *numero) {
            return linhaDeEndereco({fld(QLatin1String(tipo)), first(28, fld(QLatin1String(rua))), fld(QLatin1String(numero))});
        };
        // City and state are trimmed and joined by one blank in a single cell, so the state
        // follows the name directly and has no fixed column as in the layouts that give it a cell
        // of its own.
        const auto cidade = [](const char *c, const char *uf) { return trim(fld(QLatin1String(c))) + " " + trim(fld(QLatin1String(uf))); };
        const QString centavos = QStringLiteral("#,##0.00");
        QList<LayoutItem> itens{
            cell(3, 76, cfopDoConhecimento()),
            cell(4, 73, fld("DataDeEmissao") + " " + lookupColumn(HoraDoServidor, 0)),
            cell(6, 1, first(5, fld("DataDeEmissao"))),
            cell(6, 10, first(15, fld("Usuario"))),
            marca(6, 65, equals(fld("CifFob"), "CIF"), QStringLiteral("XX")),
            marca(6, 75, equals(fld("CifFob"), "FOB"), QStringLiteral("XX")),
            cell(6, 85, fld("Conhecimento"), print::Bold),
            cell(8, 6, first(35, fld("RazaoSocialRemetente"))),
            cell(9, 6, endereco("TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente")),
            cell(10, 6, cidade("CidadeRetente", "UfRemetente")),
            cell(11, 6, first(15, daConsulta(foneDoRemetente, 0))),
            cell(11, 30, trim(fld("CepRemetente"))),
            cell(12, 6, fld("CnpjRemetente")),
            cell(12, 30, fld("InscricaoRemetente")),
            cell(8, 57, first(35, fld("RazaoSocialDestinatario"))),
            cell(9, 57, endereco("TipoDeEnderecoDestinatario", "EnderecoDestinatario", "NumeroDestinatario")),
            cell(10, 57, cidade("CidadeDestinatario", "UfDestinatario")),
            cell(11, 57, first(15, daConsulta(foneDoDestinatario, 0))),
            cell(11, 81, trim(fld("CepDestinatario"))),
            cell(12, 57, fld("CnpjDestinatario")),
            cell(12, 81, fld("InscricaoDestinatario")),
            cell(13, 6, first(35, fld("RedespachoRazaoSocialNovo"))),
            cell(14, 6, endereco("RedespachoTipoDeEnderecoNovo", "RedespachoEnderecoNovo", "RedespachoNumeroNovo")),
            cell(15, 6, cidade("RedespachoCidadeNovo", "RedespachoUfNovo")),
            cell(16, 6, fld("CnpjRedespachoNovo")),
            cell(16, 30, fld("RedespachoInscricaoNovo")),
            cell(13, 57, first(35, fld("RazaoSocialConsig"))),
            cell(14, 57, endereco("TipoDeEnderecoConsig", "EnderecoConsig", "NumeroConsig")),
            cell(15, 57, cidade("CidadeConsig", "UfConsig")),
            cell(16, 57, fld("CnpjConsignatario")),
            cell(16, 81, fld("InscricaoConsig")),
            cell(18, 1, first(12, fld("CidadeLocalColeta"))),
            cell(18, 15, first(15, fld("CidadeLocalEntrega"))),
            cell(18, 32, first(8, fld("PlacaDoVeiculo"))),
            cell(18, 42, masked(QStringLiteral("###0"), num("TotalDePalete"))),
            cell(18, 48, first(11, fld("Natureza"))),
            cell(20, 1, primeiraNota()),
            cell(20, 14, valor(MascaraValor, {"ValorDaNota"})),
            cell(20, 26, fld("Peso")),
            cell(20, 36, fld("Volumes")),
            cell(20, 42, first(7, fld("Especie"))),
            cell(20, 50, valor(MascaraValor, {"FretePorNotaFiscal", "FretePesoExcedente"})),
            cell(20, 62, valor(MascaraValor, {"FretePeso"})),
            cell(20, 74, valor(MascaraValor, {"FreteValor", "FretePercentual"})),
            cell(22, 1, valor(centavos, {"FreteCat"})),
            cell(22, 10, valor(MascaraValor, {"FreteDespacho"})),
            cell(22, 21, valor(MascaraValor, {"FreteOutros", "FreteTaxas", "FreteGris", "FreteSeguro", "FreteColeta"})),
            cell(22, 32, valor(MascaraValor, {"FretePedagio"})),
            cell(22, 43, valor(MascaraValor, {"FreteTotal"})),
            cell(22, 67, valor(MascaraValor, {"FreteTotal"})),
            cell(22, 78, valor(MascaraValor, {"FreteAliquotaIcms"})),
            cell(22, 89, valor(MascaraValor, {"FreteIcms"})),
            notasEObservacoes0046(),
        };
        // The 33 lines at 6 per inch make 5.5 inches, the same paper length as 44 lines at 8 per
        // inch.
        return TextLayout{paginaDoConhecimento(33, 120, Pitch::S12cpp, LinesPerInch::Seis), itens};
    }();
    return l;
}

} // namespace cv::billoflading::printouts
