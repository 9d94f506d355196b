#pragma once
// The choices of a combo box read from the database: a branch list ("01-SPO"), the sellers of
// a branch, the logins.

#include "platform/data/Provider.h"

#include <QStringList>

namespace cv::freight {

// Each row of `sql`, read through the generic provider, as its first `colunas` columns trimmed
// and joined by `separador`. Throws data::RemoteError as the read does.
QStringList ItensDaConsulta(data::ProviderConnection &c, const QString &sql, const data::Params &params, int colunas = 2,
                            QChar separador = u'-');

} // namespace cv::freight
