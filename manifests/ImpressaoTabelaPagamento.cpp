/*
 * Prints the pay table as fixed-column text, one printed line per table row, through a
 * print::TextJob. imprimeTabelaDePagamento opens the job, runs the set-up dialog, then walks the
 * rows while a line counter decides when the page is full. cabecalhoDaTabela fills the top eight
 * lines and must run after the page change, because it prints the job's current page number.
 */
#include "manifests/ImpressaoTabelaPagamento.h"

#include "platform/print/TextJob.h"

namespace cv::manifests {

namespace {

constexpr int kPrimeiraLinhaDaTabela = 9;
constexpr int kUltimaLinhaDaTabela = 60;

void cabecalhoDaTabela(print::TextJob &rel, const QString &filial, const QString &agora)
{
    rel.printCentered(1, 49, QStringLiteral("RELATORIO DE TABELA DE PREÇO (PAGAMENTO DE AUTONOMOS)"));
    rel.print(2, 1, agora);
    rel.printRight(2, 96, QStringLiteral("Pagina : %1").arg(rel.currentPage()), print::RightEdge::EndsAt);
    rel.print(5, 1, QStringLiteral("FILIAL: ") + filial.left(2));
    rel.print(6, 1, QString(96, u'-'));
    rel.print(7, 1, QStringLiteral("         CODIGO   DESCRICAO VEICULO    DIARIA    AJUDANTE    ENTREGA    COLETA    KILO    MINIMO"));
    rel.print(8, 1, QString(9, u' ') + QString(87, u'-'));
}

} // namespace

bool imprimeTabelaDePagamento(const QList<LinhaDaTabelaDePagamento> &linhas, const QDateTime &agoraNoServidor)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S12cpp, 66, 96, QStringLiteral("Relatório de Tabela de Preço (Pagamento de Autônomos)"));
    print::TextJob rel(s);
    rel.open();
    if (!rel.setup()) {
        rel.abandon();
        return false;
    }
    const QString agora = agoraNoServidor.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QString mascara = QStringLiteral("###,##0.00");
    int linha = kPrimeiraLinhaDaTabela;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaDaTabelaDePagamento &r = linhas[i];
        if (i == 0) {
            cabecalhoDaTabela(rel, r.filial, agora);
        } else if (linha > kUltimaLinhaDaTabela) {
            rel.newPage();
            cabecalhoDaTabela(rel, r.filial, agora);
            linha = kPrimeiraLinhaDaTabela;
        }
        rel.print(linha, 10, r.codigo);
        // Cut to 17 characters, columns 19 to 35, just before the ten-character daily-rate field
        // at 36 to 45.
        rel.print(linha, 19, r.descricao.left(17));
        // ten-character fields ending at these columns; the kilogram field overlaps the pickup
        // field by two columns, so only the digits are written and its blanks never hide them
        const std::pair<double, int> valores[] = {{r.diaria, 45}, {r.ajudantes, 57}, {r.entrega, 68},
                                                  {r.coleta, 78}, {r.kilo, 86}, {r.minimo, 96}};
        for (const auto &[valor, fim] : valores)
            rel.printRight(linha, fim, print::maskedNumber(mascara, valor).trimmed(), print::RightEdge::EndsAt);
        ++linha;
    }
    // An empty list still gives one page, with the header and a blank branch.
    if (linhas.isEmpty())
        cabecalhoDaTabela(rel, QString(), agora);
    return rel.close();
}

} // namespace cv::manifests
