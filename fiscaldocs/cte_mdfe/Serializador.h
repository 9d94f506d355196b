#pragma once
// Report data for the document renderers: a list of master-detail datasets as one JSON text.
// Each top-level dataset gives {"Name", "Items"}; each record entry holds its field objects
// ({"Name", "Value", "Size", "Type": "string"}) and then, for each detail dataset, the detail's
// own object limited to that record, with "Type": "dataset", "IndexFieldNames" and
// "MasterFields".
//
// Details are the datasets of the list whose master source is the dataset, in list order.
// Members keep that order (a QJsonObject would sort them), so objects are assembled as text
// and only the values go through Qt's JSON writer.
#include <QList>
#include <QString>

namespace cv::data {
class ClientDataSet;
}

namespace cv::fiscal {

// An empty list leaves `texto` as it is.
void SerializarDataSets(const QList<cv::data::ClientDataSet *> &lista, QString &texto);
// `todos`: where its detail datasets are looked for.
// The dataset's object as JSON text.
QString DataSetParaJson(cv::data::ClientDataSet *dataSet, const QList<cv::data::ClientDataSet *> &todos = {});
bool EhDetalhe(const QList<cv::data::ClientDataSet *> &lista, const cv::data::ClientDataSet *dataSet);

}  // namespace cv::fiscal
