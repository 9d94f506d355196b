#pragma once
// The server part of the query screen's detail views of one bill: methods that set the session's
// query of a named read-only provider (freight table applied, history, invoice with its bills,
// entries, instalments and observations, occurrences) and the fixed query of an occurrence's
// history.

#include "appserver/db/Providers.h"

#include <QList>

namespace cv::billoflading::server {

// The screens whose menu right lets a user read the detail views.
const QStringList &telasDosDetalhes();

QList<db::ProviderDef> providersDosDetalhes();

} // namespace cv::billoflading::server
