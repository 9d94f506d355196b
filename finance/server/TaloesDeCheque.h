#pragma once
// The cheque books on the financial server: DataSetProvider_ChequeTaloes (IDTalao the database's
// on insert, the registering branch and user the session's), whose guard runs the books' two
// checks again inside the save's transaction, after locking the account's row so two
// workstations saving books of one account queue instead of both passing.

#include "appserver/db/Providers.h"

namespace cv::finance::server {

db::ProviderDef provedorChequeTaloes();
db::TableRule regraDosTaloes();

} // namespace cv::finance::server
