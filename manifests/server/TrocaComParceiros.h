#pragma once
// The partner manifest exchange on the server: the whole trip for the file
// (DataSetProvider_VXML), the exported mark, and the reception of a partner's file
// (ReceberManifestoXMLNovo).

#include "appserver/db/Providers.h"
#include "manifests/ArquivoDeManifesto.h"

#include <QDateTime>

namespace cv::db { class Connection; }

namespace cv::manifests::server {

inline constexpr auto ProviderVXML = cv::manifests::ProviderDoArquivoDeManifesto;

// The screens of the exchange, whose menu rows open the methods below.
inline constexpr auto TelaExportaManifesto = "Form_ExportaManifesto";
inline constexpr auto TelaRecebimentoManisfesto = "Form_RecebimentoManisfesto";

// DataSetProvider_VXML (register identity, read-only): the trip by Filial and NumeroDaViagem with
// every level of the file nested, served in the file's shape. Columns this installation does not
// keep go out empty; the vehicle's WAP password never leaves the server (the column goes empty).
// `c` reads which columns the local tables have.
db::ProviderDef providerVXML(db::Connection &c);

// The manifest written to a file: ManifestoExportado "SIM". False when there is no such manifest.
bool marcaManifestoExportado(db::Connection &c, const QString &filial, const QString &numeroDaViagem, const QString &serie,
                             const QString &manifesto);

// ReceberManifestoXMLNovo's work on the trip packet as the file holds it (everything nested in it),
// in the caller's transaction; `filialQueRecebe` must be a branch of this installation.
// Rules:
// - a file without every column of the exchange, or with another type or width, is refused;
// - so is a file whose trip, manifest or bill names a branch of this installation: a partner's
//   file carries the partner's documents only;
// - SEFAZ's answers, protocols and XML of its CT-e and MDF-e are never stored as ours (empty);
// - the cities, parties and vehicles it adds meet their tables' rules (`regras`);
// - the trip already here with the file's manifests is reported (RemoteError "conflict") and
//   changes nothing; a trip, manifest or bill key that belongs to another local record refuses the
//   whole file naming that key;
// - cities, parties, vehicle, driver and owner are inserted when missing and never overwrite the
//   local registers;
// - the bills with their invoices, places, history and observations, the trip with its
//   observations, the manifests and their bill rows are stored as they came, each row with the
//   columns this installation keeps; every bill goes "EM VIAGEM" on its manifest at the trip's
//   branch; the trip, manifest and manifest-bill rows carry `usuario` (the session's login) as
//   their Usuario, the bills and their history keep the origin's.
// Returns true when the trip was stored.
// The table rules the received rows meet as any writer's would, for the session's user.
struct RegrasDaTroca {
    const QList<db::TableRule> *regras = nullptr;
    db::ProviderWriter quem;
};
bool receberManifestoXml(db::Connection &c, const data::DataPacket &viagem, const QString &filialQueRecebe,
                         const QString &usuario, const RegrasDaTroca &regras = {});

} // namespace cv::manifests::server
