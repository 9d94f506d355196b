#pragma once
// The manifest built sector by sector: the server makes the trip with its one manifest, then
// takes the shipper's bills one call at a time.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::manifests::server {

inline constexpr auto TelaDoManifestoPorGrupo = "Form_GeracaoDeManifestoPorGrupo";

// NovoManifestoGrupo: a trip "AGUARDANDO LIBERACAO" at `filial` for the registered vehicle
// `placa` (driver and owner from it, the day of `agora`) with one "VIA" manifest to
// `filialDestino`, another registered branch. Returns the manifest's number; refuses
// (cv::data::RemoteError) an unknown vehicle or destination. Needs the caller's transaction.
// With `serie` the manifest takes it (a load's manifest in the branch's series of its choice).
QString novoManifestoGrupo(db::Connection &c, const QString &filial, const QString &placa, const QString &filialDestino,
                           const QString &usuario, const QDateTime &agora, const QString &serie = QStringLiteral("VIA"));

// IncluirCnhManifesto: puts one bill on the manifest `manifesto` of `filial` by the trip rules.
// False, with nothing written, when the bill is not "AGUARDANDO EMBARQUE" at `filial` for the
// manifest's destination (or "FR"), or another session took it meanwhile; refuses
// (cv::data::RemoteError) an unknown manifest, one of a closed trip or one bound to its MDF-e.
bool incluirCnhManifesto(db::Connection &c, const QString &filial, const QString &manifesto, const QString &controle,
                         const QString &filialLancamento, const QString &usuario);

} // namespace cv::manifests::server
