#pragma once
// The installation's data on the server (DadoDaInstalacao): the register's provider
// DataSetProvider_DadoDaInstalacao on the access identity, written by MASTER and ADMINISTRADOR
// only, and the copy of the values older installations kept in files.

#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::shell::server {

// Copies each value still found in its old file of the installation folder `pasta` (Host.Ini's
// [RelacaoDeEntrega] and [RPA], Divergencias/DivergenciaDeFrete.ini, ContaCorrente.ini) into
// the table when its key there is empty, logging each; returns the keys copied. Every start runs
// it, so a value is copied once and the register's value wins afterwards.
QStringList copiaDadosAntigosDaInstalacao(db::Connection &c, const QString &pasta);

} // namespace cv::shell::server
