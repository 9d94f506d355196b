#pragma once
// The freight contracts' part of the application server: the nested contract packet
// (DataSetProvider_ContratoDeFrete, operational identity) and the rule that keeps its tables to
// that provider.

#include "appserver/db/Providers.h"

namespace cv::contracts::server {

inline constexpr auto ProviderContratoDeFrete = "DataSetProvider_ContratoDeFrete";
inline constexpr auto NivelLancamentos = "SQLDataSet_ContratoDeFreteLcto";
inline constexpr auto NivelObservacoes = "SQLDataSet_ContratoDeFreteObs";

// The screens whose users write contracts.
QStringList telasDoContrato();

// The contract with its entries and observation lines nested. A new contract is stored at the
// session's branch "AGUARDANDO IMPRESSAO" with Controle from the branch's counter and Contrato from
// the branch and series' counter, twelve digits each, whatever the workstation sent; in the same
// transaction its trip (or, for origin "RE", its delivery list of series "REC") points to it. A
// trip or list whose contract is still in force gets no second one. Contracts are never deleted;
// a printed or cancelled contract does not change; the status and the payable's key are the
// server methods' only. A packet is stored whole or not at all.
db::ProviderDef providerDeContratoDeFrete();

// Only the contract provider writes the contract tables, and it numbers and links through this.
db::TableRule regraDoContrato();

inline constexpr auto SerieDaRelacaoDeEntrega = "REC";

} // namespace cv::contracts::server
