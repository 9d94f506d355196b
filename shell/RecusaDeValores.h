#pragma once
// Values that make no sense for a field (a negative rate, weight, volume or amount) are refused
// where they are typed, naming the field, and the field keeps what it had.

#include <QList>
#include <QPair>
#include <QString>

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

// "O valor de <rótulo> não pode ser negativo."
QString mensagemDeValorNegativo(const QString &rotulo);

// Each (field, label) of `ds` that exists refuses a value below zero; set again after every open,
// since opening makes the fields anew.
void RecusaNegativos(data::ClientDataSet &ds, const QList<QPair<QString, QString>> &campos);

}  // namespace cv::shell
