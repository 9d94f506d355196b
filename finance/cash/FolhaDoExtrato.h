#pragma once
// What the bank statement and the synthetic cash flow share: their report's pieces (labels,
// amounts with a point by the report's own formatter, so the program's separators stay as they
// are) and the spreadsheet written into the installation's "Planilhas" folder.

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "shell/PlanilhaDasLinhas.h"

#include <span>

namespace cv::finance::caixa::extrato {

inline constexpr double LarguraA4 = 190;

print::ReportItem rotulo(const QString &texto, double x, double y, double w, double pt = 7, bool negrito = false,
                         Qt::Alignment a = Qt::AlignLeft);
print::ReportItem expressao(double x, double y, double w, std::function<QString(const print::RowSource *)> e,
                            Qt::Alignment a = Qt::AlignLeft, bool negrito = false);
// "#######0.00" with the Brazilian decimal comma ("1770,50"); a null value prints nothing.
QString valorDaFolha(const QVariant &v);
QString dataDoPeriodo(const QDate &d);

// "Deseja gerar uma Planilha Excel destes Dados?", then <install>/Planilhas/<pasta>/<base>.xlsx
// with `colunas` of `linhas`, opened with the desktop's program. A file that cannot be written
// gives the two-line message naming it. Answers the file written, or empty.
QString geraPlanilhaDoExtrato(const QString &pasta, const QString &base, const data::DataPacket &linhas,
                              std::span<const shell::ColunaDaPlanilha> colunas);

} // namespace cv::finance::caixa::extrato
