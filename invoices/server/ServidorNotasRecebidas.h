#pragma once
// The server part of the search of bills by shipper invoice number and of the received-invoices
// report: the per-session list of bills NFMaisDeUma prepares, and the reports' menu rows.

#include "appserver/db/Providers.h"

namespace cv::db { class Connection; }

namespace cv::invoices::server {

inline constexpr auto ProviderCNFMaisDeUma = "DataSetProvider_CNFMaisDeUma";

// The SQL NFMaisDeUma sets for a mode: "" every bill with the number, "BO" those not delivered,
// "RE" those still on their embarkation row and not delivered. Any other mode lists nothing.
QString selecaoDoNFMaisDeUma(const QString &modo);

// Read-only and empty until NFMaisDeUma sets its query for the session.
db::ProviderDef providerDeCNFMaisDeUma();

// The report screens' rows of the "Operacional" menu. Runs in the caller's transaction.
void semeiaMenuDeNotasRecebidas(db::Connection &c);

} // namespace cv::invoices::server
