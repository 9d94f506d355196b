#pragma once
// The MDF-e component as the trip screens set it up from the session: one place for the
// environment, certificate, servers files, DAMDFE templates and the issuer's picture; and the
// columns of the trips both MDF-e screens list.

#include "platform/data/DataSetModel.h"

#include <QDateTime>
#include <QString>

namespace cv::fiscal::mdfe { class TfdMDFe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests::mdfe {

// The issuer's picture of the DACTE and DAMDFE under the installation folder, or the blank one.
QString logoDoEmitente();

// The DAMDFE's portrait and landscape templates and the issuer's picture.
void modelosDoDamdfe(fiscal::mdfe::TfdMDFe &componente);

// Environment, certificate, state, CNPJ, servers files, recipients' folder and the DAMDFE of the
// session; the certificate's password asked of the server once per session (it stays in memory).
void preparaComponenteDoMDFe(fiscal::mdfe::TfdMDFe &componente, remote::ConnectionBroker *operacional);


// The trips of the emission screen's search and of the sending screen: trip, manifest,
// emission, plate, driver, destination and the MDF-e's status.
QList<data::DataSetModel::Column> colunasDasViagensDoMDFe();
// The pictures of a manifest's bill weights and amounts, the same in every MDF-e grid.
inline constexpr auto MascaraDoPeso = "0.000";
inline constexpr auto MascaraDoValor = "###,##0.00";

} // namespace cv::manifests::mdfe
