#pragma once
// The representatives on the commercial server: the two providers that alone write
// ClienteRepresentante, the rule its rows keep whoever sends them, and the removal of a
// representative with every firm it represents.

#include "appserver/db/Providers.h"

namespace cv::sales::server {

// DataSetProvider_Representante: the list (none, all or by name prefix); a new representative is
// its own represented firm, with no branch.
db::ProviderDef provedorRepresentante();
// DataSetProvider_Representado: a representative's firms, added with the session's branch and
// removed one by one.
db::ProviderDef provedorRepresentado();
// A pair needs both CNPJs; a representative's own row carries no branch; a firm is added only to
// a representative that exists.
db::TableRule regraDosRepresentantes();
// DeletaRepresentante: every row of the representative, in the caller's transaction; true when
// there was one.
bool deletaRepresentante(db::Connection &c, const QString &cnpj);

} // namespace cv::sales::server
