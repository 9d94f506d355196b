#pragma once
// The trips' part of the application server: the nested trip packet in its two shapes (the
// manifest screens' and the MDF-e screens'), the rule that keeps the bills' boarding state in
// step with the manifests and guards contracts and authorised MDF-e, and the methods
// GerarHistoricoCTeNovo, CancelarViagem, AlteraPesoDoConhecimento, DisponibilizaConhecimento and
// AtualizaSituacaoManifesto.

#include "appserver/db/Providers.h"

#include <QDateTime>

namespace cv::db { class Connection; }

namespace cv::manifests::server {

inline constexpr auto ProviderViagemNovo = "DataSetProvider_ViagemNovo";
inline constexpr auto ProviderViagem = "DataSetProvider_Viagem";
inline constexpr auto ProviderViagemImp = "DataSetProvider_ViagemImp";
inline constexpr auto ProviderViagemManifestoImp = "DataSetProvider_ViagemManifestoImp";

// The screens whose users write trips, and those that call the history and cancel methods.
QStringList telasDaViagem();
QStringList telasDaViagemMDFe();

// DataSetProvider_ViagemNovo (operational identity): the client's trip statement with the
// manifests (bills and products under each) and the observation lines nested. New trips take
// NumeroDaViagem from the branch's counter, new manifests Manifesto from one counter per branch
// across all series, observation lines Linha under their trip; whatever placeholder the
// workstation sent, and every nested row follows its master's final key. A packet is stored
// whole or not at all.
db::ProviderDef providerDeViagemNovo();
// DataSetProvider_Viagem (general-data identity): the same records for the MDF-e screens, the
// bill level with the bill's own columns beside the manifest row's (read-only).
db::ProviderDef providerDeViagem();

// The print data of a trip (register identity, read-only): DataSetProvider_ViagemImp the trip by
// Filial and NumeroDaViagem with its driver, owner and vehicle, its observation lines nested
// (SQLDataSet_ViagemObs); DataSetProvider_ViagemManifestoImp its manifests by position (branch,
// trip, series, number; "%" matches any), with both branches' addresses and the bills nested
// (SQLDataSet_ViagemManifestoCImp). Both serve the same record on every engine.
db::ProviderDef providerDeViagemImp();
db::ProviderDef providerDeViagemManifestoImp();

// For every writer: a bill stored on a manifest goes "EM VIAGEM" on that manifest, one already
// on another manifest or on a delivery list is refused; a bill row deleted (alone, with its
// manifest or with its trip) goes back to "AGUARDANDO EMBARQUE" at the trip's branch; a trip
// with a freight contract is not deleted; a manifest bound to its MDF-e is not deleted and its
// bills do not change. Only the two trip providers write these tables.
db::TableRule regraDaViagem();

// GerarHistoricoCTeNovo: with a bill key, one history line on that bill; without one, the line
// on every bill of the trip `filialViagem` + `numeroDaViagem`, or only of its manifest
// `manifesto` when given (the series is not looked at: a manifest number is unique per branch).
// `filial` and `usuario` are the session's. Returns the number of lines written.
int gerarHistorico(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &filial,
                   const QString &usuario, const QString &texto, const QString &filialViagem, const QString &numeroDaViagem,
                   const QString &manifesto, const QDateTime &agora);

// DisponibilizaConhecimento: a bill with no boarding row gets one, "AGUARDANDO EMBARQUE" at
// `filialAtual` (the session's branch) for `filialDestino`, origin its FilialLancamento; false
// when it had one already; cv::data::RemoteError for an unknown bill.
bool disponibilizaParaEmbarque(db::Connection &c, const QString &filialLancamento, const QString &controle,
                               const QString &filialAtual, const QString &filialDestino);

// CancelarViagem: false for an unknown trip or one "CANCELADO" or "VIAGEM RECEBIDA"; refuses
// (cv::data::RemoteError) while a manifest holds an MDF-e in force; otherwise trip and
// manifests "CANCELADO" and their bills back on the boarding list at the trip's branch.
bool cancelarViagem(db::Connection &c, const QString &filial, const QString &numeroDaViagem);

// AtualizaSituacaoManifesto: a manifest in "AGUARDANDO IMPRESSAO" becomes "DOCUMENTO IMPRESSO"
// and the answer is true; any other situation, or no such manifest, changes nothing and answers
// false. Only the situation column changes, so a manifest bound to its MDF-e is marked too.
bool atualizaSituacaoManifesto(db::Connection &c, const QString &filial, const QString &numeroDaViagem, const QString &serie,
                               const QString &manifesto);
// The screens that mark a manifest printed.
QStringList telasQueMarcamImpressao();

// A trip made by the server for a vehicle (the load romaneio's generation, the manifests by
// group): "AGUARDANDO LIBERACAO" at `filial` for `placa`, driver and owner from the vehicle,
// emission the day of `agora`, with one manifest of `serie` ("VIA") to `filialDestino`; both
// numbers from the counters the trip provider uses. Needs the caller's write transaction.
struct ViagemGerada {
    QString numeroDaViagem, manifesto;
};
ViagemGerada geraViagemComManifesto(db::Connection &c, const QString &filial, const QString &placa, const QString &filialDestino,
                                    const QString &usuario, const QDateTime &agora, const QString &serie = QStringLiteral("VIA"));
// Puts one bill on a stored manifest by the same rules as the trip provider: the bill's copies
// (number, weight, goods value, freight, packages) on the manifest row, the boarding row "EM
// VIAGEM" on it. Empty when loaded; otherwise the refusal and nothing written.
QString incluiConhecimentoNoManifesto(db::Connection &c, const QString &filial, const QString &numeroDaViagem,
                                      const QString &serie, const QString &manifesto, const QString &filialLancamento,
                                      const QString &controle, const QString &usuario);

inline constexpr auto MensagemMDFeEmVigor =
    "Viagem com MDF-e autorizado no Manifesto %1. Cancele ou encerre o MDF-e antes de cancelar a Viagem.";

} // namespace cv::manifests::server
