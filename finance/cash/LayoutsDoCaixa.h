#pragma once
// The two cash movement reports laid out on the text-print helper's character grid (Courier New
// 6, columns of 1 mm, lines of 4 mm, A4): the page header, the rows by date with their day
// totals and the end lines. Amounts are summed in ten-thousandths.

#include "platform/print/PageModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace cv::shell { class TImpressao; }

namespace cv::finance::caixa {

struct LinhaDoRelatorio {
    QDate data;
    QString numeroConta, descricaoConta, documento, historico1;
    std::optional<double> debito, credito;   // unset: the column stays empty
};

struct DadosDoRelatorio {
    QString razaoSocial;
    QDate emissao, inicio, fim;
    double saldoAnterior = 0;
    bool achouSaldo = false;    // a carried-balance row was found on or before the start
    QList<LinhaDoRelatorio> linhas;
};

cv::print::PageDocument RelatorioDeCaixa(const DadosDoRelatorio &d);

// The heading of lines 3 to 7 the finance grid reports share: company, bold title at column 87,
// page number, emission date and period, and the column captions between two rules.
struct TituloDaColuna { const char *texto; int coluna; };
void CabecalhoDaGrade(cv::shell::TImpressao &imp, const QString &razaoSocial, const QString &titulo, int pagina, const QDate &emissao,
                      const QDate &inicio, const QDate &fim, const QList<TituloDaColuna> &colunas);
cv::print::PageDocument RelatorioCaixaCentroDeCustos(const DadosDoRelatorio &d);

inline constexpr auto TituloRelatorioDeCaixa = "Relatorio de Movimento de Caixa";
inline constexpr auto TituloRelatorioPorCentro = "Relatorio de Movimento de Caixa por Centro de Custo";

} // namespace cv::finance::caixa
