#pragma once
// The moves of a trip after its emission, made only here: the driver's release at the origin
// (LiberarMotorista), the arrival of a manifest at its destination (ReceberManifesto, with the
// provider DataSetProvider_ViaBaixa that lists what arrives) and the reopening of a released trip
// (LiberaViagemAlteracao). Each runs in the call's transaction; a refusal writes nothing.

#include "appserver/db/Providers.h"

#include <QDateTime>

namespace cv::db { class Connection; }
namespace cv::data { struct DataPacket; }

namespace cv::manifests::server {

inline constexpr auto ProviderViaBaixa = "DataSetProvider_ViaBaixa";

// The menu rows whose users may call each method.
inline constexpr auto TelaDeLiberacao = "Form_LiberacaoDeViagem";
inline constexpr auto TelaDeChegada = "Form_ConfirmacaoChegadaVeiculo";
inline constexpr auto TelaDeReabertura = "Form_LiberarViagem";

// The refusals of the check-list, the same texts the release screen shows.
inline constexpr auto MensagemVeiculoEmOutraViagem =
    "Esse veículo já foi utilizado na viagem %1.\rÉ necessário escolher outro veículo e fazer seu check-list para liberação "
    "desta viagem.";
inline constexpr auto MensagemVeiculoReprovado = "A viagem não poderá ser liberada pois o veículo %1 não passou no check-list.";

// LiberarMotorista: false unless the trip waits for release. Where the trip's branch forces the
// check-list, the vehicle's evaluation of that branch on the trip's emission day must exist, be
// "APROVADO" and not be tied to another trip, or cv::data::RemoteError with the screen's text;
// the evaluation then records the trip. The trip becomes "VIAGEM LIBERADA" (departure stamped
// with `agora`), its manifests not cancelled "MANIFESTO LIBERADO".
bool liberarMotorista(db::Connection &c, const QString &filial, const QString &numeroDaViagem, const QDateTime &agora);

// ReceberManifesto: false unless the manifest is "MANIFESTO LIBERADO" and bound to
// `filialRecebedora`. Stores the delivered quantities of `produtos` (CodigoDoProduto,
// QuantidadeBaixada) on the manifest's products and `checkList` (Condicao, Avaliacao,
// Observacao) as the receiving branch's evaluation of the trip; the manifest becomes
// "MANIFESTO RECEBIDO" at `agora`; its bills on board wait at the receiving branch, for delivery
// when bound there and for boarding otherwise; the last manifest received makes the trip
// "VIAGEM RECEBIDA". A product not on the manifest, a negative quantity or an evaluation other
// than "ADEQUADO"/"INADEQUADO" is a cv::data::RemoteError.
bool receberManifesto(db::Connection &c, const QString &filial, const QString &numeroDaViagem, const QString &serie,
                      const QString &manifesto, const QString &filialRecebedora, const data::DataPacket &produtos,
                      const data::DataPacket &checkList, const QDateTime &agora);

// LiberaViagemAlteracao: false unless the trip is "VIAGEM LIBERADA" with no manifest received;
// the trip goes back to "AGUARDANDO LIBERACAO" and its released manifests to "AGUARDANDO
// IMPRESSAO", to be printed again after the alteration. The evaluation keeps the trip.
bool liberaViagemAlteracao(db::Connection &c, const QString &filial, const QString &numeroDaViagem);

// DataSetProvider_ViaBaixa (operational identity, read-only): the client's manifest list with,
// per manifest, the trip's observations (SQLDataSet_ViaBaixaObs), its products
// (SQLDataSet_ViaBaixaPrd), the destination's ForcarCheckList (SQLDataSet_ViaBaixaFil) and the
// check-list to evaluate there (SQLDataSet_ViaBaixaChk).
db::ProviderDef providerDeViaBaixa();
// ViagemManifestoCheckList is written by ReceberManifesto alone.
db::TableRule regraDoCheckListDaChegada();

} // namespace cv::manifests::server
