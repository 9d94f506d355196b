#pragma once
// The customer-service screen's server part: the bill and pickup searches built here from the
// screen's options (never from its SQL), the two read-only providers with their nested sets,
// and the internal history line of a bill.

#include "appserver/db/Providers.h"
#include "platform/data/Provider.h"

#include <QDate>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::service::server {

struct PesquisaDoSAC {
    QString aba, modo, texto;
    QDate inicio, fim;
};

struct ConsultaMontada {
    QString provider, sql;
    data::Params params;
};

// RemoteError "input" for an unknown tab or mode, or an empty text.
ConsultaMontada montaPesquisaDoSAC(const PesquisaDoSAC &p);

db::ProviderDef provedorSAC();
db::ProviderDef provedorSACColeta();

} // namespace cv::service::server
