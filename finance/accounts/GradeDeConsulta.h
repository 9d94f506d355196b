#pragma once
// A read-only grid over a dataset for the Finance trees' screens and pickers: the grid and the
// dataset's current row follow each other, and a click on a title sorts by that column.

#include <QList>
#include <QString>

class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::finance::contas {

struct ColunaDaGrade {
    const char *campo, *titulo;
    int largura;
};
QTableView *gradeDeConsulta(cv::data::ClientDataSet *ds, const QList<ColunaDaGrade> &colunas, const char *nome, QWidget *pai);

} // namespace cv::finance::contas
