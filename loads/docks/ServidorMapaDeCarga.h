#pragma once
// The load map on the server: the drivers of the branch's fleet with their open loads, open
// delivery lists, settlements and map rows (two read-only providers whose query the session's
// branch fixes), and the four changes the map makes, each checked and written in the call's
// transaction: a vehicle's availability, a load linked to a vehicle or taken back from it, and a
// load's loading date, hour and dock.

#include "loads/docks/RegrasDoMapa.h"

#include <QDateTime>
#include <QString>

namespace cv::appserver { class Server; class DbService; }
namespace cv::db { class Connection; struct ProviderDef; }

namespace cv::loads::mapa {

// The drivers' query of a branch for one availability ("SIM" or "NAO"), ordered by name, with
// the branch served as FilialDoMapa so the nested sets are the branch's only.
QString consultaDosMotoristas();
db::ProviderDef providerDosMotoristas(const char *nome);

// Each refuses (cv::data::RemoteError "denied") with the message the map shows: a vehicle
// outside the branch's fleet, a load of another branch, a load no longer open.
void alteraDisponibilidadeDoVeiculo(db::Connection &c, const QString &filialDaSessao, const QString &placa, const QString &disponivel);
void vinculaCargaAoVeiculo(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &carga,
                           const QString &placa);
void desvinculaCarga(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &carga);
void alteraDadosDeCarregamento(db::Connection &c, const QString &filialDaSessao, const QString &filial, const QString &carga,
                               const QDateTime &data, const QString &hora, const QString &doca);

void registraServidorMapaDeCarga(appserver::Server &server, appserver::DbService *database);

} // namespace cv::loads::mapa
