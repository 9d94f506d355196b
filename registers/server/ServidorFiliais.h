#pragma once
// The server part of the branch settings registers: forms and series, served cities,
// transshipment, client regions and deadlines, sectors, holidays, weeks and catalogues.

#include <QString>

namespace cv::appserver { class Server; class DbService; struct UserIdentity; }
namespace cv::db { class Connection; }

namespace cv::registers::server {

// The next code of a counter of this group at its column's width ("000002" for a region).
// Throws RemoteError("denied") for a counter that is not one of this group's.
QString ProximoCodigoFiliais(db::Connection &c, const QString &contador);

// Creates the client "GENERICO" and its region "000001" when the client is missing.
void GaranteRegiaoGenerica(db::Connection &c);

// The rows of the menu that open this group's screens (module "Operacional", ids 0610 to
// 0625), added when missing each time the server starts.
void SemeiaMenuFiliais(db::Connection &c);

// On the demo database only, once: the cities each demo branch serves (CidadeAtendidaPelaFilial).
void SemeiaCidadesAtendidasDaDemo(db::Connection &c);

// The statement that lists the branch layout rows a user may see: every branch for level "3",
// the user's own branch otherwise (the branch travels as the parameter "Filial").
QString ConsultaFormularioSerieFilial(const appserver::UserIdentity &usuario);

void registraServidorFiliais(appserver::Server &server, appserver::DbService *database);

} // namespace cv::registers::server
