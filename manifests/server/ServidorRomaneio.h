#pragma once
// The romaneios' part of the application server: DataSetProvider_Romaneio with its nested
// rows, the rule that numbers a romaneio and keeps the bills' boarding marks in step with its
// rows, and GerarViagemManifesto.

#include "appserver/db/Providers.h"

#include <QDateTime>

namespace cv::db { class Connection; }

namespace cv::manifests::server {

inline constexpr auto ProviderRomaneio = "DataSetProvider_Romaneio";
inline constexpr auto MovimentoDoRomaneio = "SQLDataSet_RomaneioMovimento";

// The screens whose users write romaneios; the load romaneio generates trips.
QStringList telasDoRomaneio();
inline constexpr auto TelaDoRomaneioDeCarga = "Form_RomaneioDeEntrega";

// DataSetProvider_Romaneio (operational identity): the client's romaneio statement with the
// bill rows nested. A romaneio is written whole or not at all, at the session's branch only.
db::ProviderDef providerDeRomaneio();

// For the romaneio provider, the only writer of both tables, in the write transaction:
//  - a new romaneio takes the next number of its branch and series (eight digits), the
//    session's branch, the server's clock as Data and "ABERTO" when sent without situation,
//    whatever number the workstation sent;
//  - a bill row stored marks the bill's boarding row with the romaneio (Filial, Serie, Numero),
//    taking the bill off the romaneio that held it; a bill on a trip manifest or a delivery
//    list, or with no boarding row, is refused;
//  - a bill row deleted clears the mark while it still names this romaneio.
db::TableRule regraDoRomaneio();

// GerarViagemManifesto: the stored romaneio `filial` + `serie` + `romaneio` (the session's
// branch) becomes a trip "AGUARDANDO LIBERACAO" for its plate with one "VIA" manifest to its
// destination holding every bill of its rows, the bills "EM VIAGEM" on it. Refused
// (cv::data::RemoteError) for an unknown romaneio, one with no bills, one whose bills are
// already on a trip, and for any bill the trip rules refuse: then nothing is written. The
// romaneio itself stays as it was ("ABERTO"): its bills' boarding rows now name the manifest.
// Returns the trip's number and the manifest's.
struct ViagemDoRomaneio {
    QString numeroDaViagem, manifesto;
};
ViagemDoRomaneio gerarViagemManifesto(db::Connection &c, const QString &filial, const QString &serie, const QString &romaneio,
                                      const QString &usuario, const QDateTime &agora);

} // namespace cv::manifests::server
