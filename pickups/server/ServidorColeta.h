#pragma once
// The pickup orders' part of the application server: the order provider with its
// server-given numbers, and the routines other subsystems' methods call on an order.
//
// Contract of the routines below: each runs inside the caller's write transaction (it opens
// none, so the caller's rollback undoes all of it together with the caller's own work) and
// throws cv::db::DbError on failure ("not-found" for an order that does not exist).

#include "appserver/db/Providers.h"
#include "platform/data/DataPacket.h"

#include <QDate>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::pickups::server {

inline constexpr auto ProviderColeta = "DataSetProvider_Coleta";

// DataSetProvider_Coleta: the client's query (guarded) with the nested observation, history and
// cubage lines; Controle and Coleta from the entering branch's counters, line numbers as the
// order's greatest stored plus one; FilialLancamento and Usuario of a new order from the session;
// a change to an order a bill of lading uses is refused.
db::ProviderDef providerDeColeta();

// Every provider, the generic one included: an order whose stored FilialCte is not empty is
// neither changed nor deleted, and a change that leaves FilialCte out is refused (the stored
// row must agree with the FilialCte a change carries).
db::TableRule regraDaColetaUsadaPorCte();

// The order and its observation, history and cubage rows are written only through
// DataSetProvider_Coleta (its numbers, stamps and guards) and by server methods.
db::TableRule regraDaColetaSoPeloProvider();

// The pickup screens whose users may write orders and their history.
const QStringList &telasQueEscrevemHistorico();

// Appends one history line with the order's next Sequencia ("001" first), the order row locked
// so concurrent appends queue. Returns the Sequencia written.
QString criaHistorico(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &usuario,
                      const QString &historico);

// The invoice entry's write-off of an order a bill of lading brought: "COLETA EFETUADA" on
// `data` (the server's date) and the automatic write-off history line naming `login`, written
// by "SISTEMA".
void baixaColetaPeloCte(db::Connection &c, const QString &filialLancamento, const QString &controle, const QDate &data,
                        const QString &login);

// Links an order to the bill of lading that charged its pickup fee; the register then keeps
// it read-only.
void vinculaColetaAoCte(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &filialCte,
                        const QString &controleCte);

// Frees the orders a deleted bill of lading (or each bill of a deleted CT-e batch) used.
// Returns the number of orders freed.
int liberaColetasDoCte(db::Connection &c, const QString &filialCte, const QString &controleCte);

// The sender's open, printed orders, as the invoice entry's chooser lists them.
cv::data::DataPacket coletasPendentesImpressas(db::Connection &c, const QString &cnpjRemetente);

// Menu rows of the pickup screens and, on the demo database, its pickup data. Idempotent.
void semeiaColeta(db::Connection &c);

} // namespace cv::pickups::server
