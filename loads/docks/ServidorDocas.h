#pragma once
// The dock schedule and the batch labels on the server: CriarAgendaDeDocas creates a period's
// free slots of the branch's docks, ReservaLotesDeEtiqueta reserves the numbers a label run
// prints. Both run in the call's transaction, so a refusal or a failure leaves nothing written.

#include "loads/docks/RegrasDasDocas.h"

#include <QString>
#include <QStringList>

namespace cv::appserver { class Server; class DbService; }
namespace cv::db { class Connection; }

namespace cv::loads::docas {

inline constexpr auto TelaDaAgenda = "Form_Agenda";
inline constexpr auto TelaDasEtiquetas = "Form_ImpressaoEtiquetas";
// Agenda.Chave's counter: one numbering for every branch, as the key is the table's alone.
inline constexpr auto ContadorDaAgenda = "Agenda";

// The slots of `p` for the docks of `filial`, each keyed by the counter. Refuses
// (cv::data::RemoteError "denied") a request the rules refuse, a dock the branch does not have,
// and a period in which any chosen dock already has a slot. Returns the number of slots written.
int criaAgendaDeDocas(db::Connection &c, const QString &filial, const PedidoDeAgenda &p);

// `quantidade` new batch numbers of `filial` (capped at MaximoDeEtiquetas), each written as a
// batch not yet tied to a product, in order.
QStringList reservaLotesDeEtiqueta(db::Connection &c, const QString &filial, int quantidade);

void registraServidorDocas(appserver::Server &server, appserver::DbService *database);

} // namespace cv::loads::docas
