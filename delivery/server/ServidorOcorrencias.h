#pragma once
// The occurrence catalogue's part of the application server: the series and code providers with
// the catalogue's table rule, the ROC lists' provider and its method, the menu rows and the
// standard and demo codes.

#include "appserver/db/Providers.h"

#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::delivery::server {

inline constexpr auto ProviderRoc = "DataSetProvider_ROC";

// DataSetProvider_OcorrenciaSerie (operational identity): "Select * from OCORRENCIASERIE"; a new
// series takes the next free three-digit code of the server's numbering.
db::ProviderDef providerDeOcorrenciaSerie();
// DataSetProvider_Ocorrencia (operational identity): the code register's statements; a code's key
// never changes once stored.
db::ProviderDef providerDeOcorrencia();
// Ocorrencia only through its provider: a series holds one "DATA DE ENTREGA" code at most,
// which is never deleted; a code that posted occurrences is not deleted; each column keeps to its
// values; a new code takes "AMBOS", "NAO", "NAO" where it sends none.
db::TableRule regraDosCodigos();
// OCORRENCIASERIE only through its provider; a series holding codes is not deleted.
db::TableRule regraDasSeries();
// DataSetProvider_ROC (general data identity): the ROCs ConsultaRoc chose for the session's user.
db::ProviderDef providerDeRoc();

// The ROC list of the user `userId`: sent ("ENVIADO") or received ("RECEBIDO"), by the day of
// posting ("LANCAMENTO") or of the occurrence ("OCORRENCIA"); the statement and its parameters.
struct ConsultaDeRoc {
    QString sql;
    cv::data::Params params;
};
ConsultaDeRoc consultaDeRoc(const QString &userId, const QString &lado, const QString &tipoDeData, QDate dia);

QStringList telasDoCatalogo();
QStringList telasDosRoc();

// Menu rows of the catalogue and the ROC lists; on the demo database the demo codes and ROCs.
void semeiaOcorrencias(db::Connection &c);

} // namespace cv::delivery::server
