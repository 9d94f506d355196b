#pragma once
// A written .xlsx read back as a peer would: the workbook unzipped, its first sheet's cells
// parsed, shared strings resolved; each cell as its text (a number as written in the file).
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::test {

struct PlanilhaLida {
    QList<QStringList> linhas;      // by row, then column (A = 0); empty text for a missing cell
    QList<QStringList> tipos;       // the cells' "t" attribute ("s" shared text, "" number)
    QString celula(int linha, int coluna) const { return linhas.value(linha).value(coluna); }
};

// Empty when the file is no readable workbook.
PlanilhaLida lePlanilha(const QString &arquivo);

} // namespace cv::test
