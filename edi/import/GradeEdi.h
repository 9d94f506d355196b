#pragma once
// The read-only grid the EDI import screen's pages share: rows selected whole, the dataset
// following the selected row.
#include "platform/data/DataSetModel.h"

class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::edi {

QTableView *novaGrade(QWidget *pai, const char *nome, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas);

}  // namespace cv::edi
