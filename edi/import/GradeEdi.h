#pragma once
// The read-only grid the EDI import screen's pages share: rows selected whole, the dataset
// following the selected row.
#include "platform/data/DataSetModel.h"

#include <QString>

class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::edi {

// A received file as the import methods take it: its Windows-1252 lines, each ended by a line
// feed (CR LF, LF or CR end a line in the file). False, with `erro`, when it cannot be opened.
bool leArquivoDaEstacao(const QString &nome, QString &linhas, QString &erro);

QTableView *novaGrade(QWidget *pai, const char *nome, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas);

}  // namespace cv::edi
