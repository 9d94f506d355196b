#pragma once
// The carriers' current account on the server: the movement provider with its items nested
// (DataSetProvider_MovDeAutonomo), the items for reads (DataSetProvider_MovDeAutonomoCC), the
// posting-code register (DataSetProvider_ContaCorrenteParaFrete), their table rules, and the
// automatic posting LanctoAutomaticoMAutonomo of the financial identity.

#include "appserver/db/Providers.h"

namespace cv::appserver {
class CallContext;
class CallArgs;
}

namespace cv::contracts::carriers::server {

inline constexpr auto ProviderMovDeAutonomo = "DataSetProvider_MovDeAutonomo";
inline constexpr auto ProviderMovDeAutonomoCC = "DataSetProvider_MovDeAutonomoCC";
inline constexpr auto ProviderContaCorrenteParaFrete = "DataSetProvider_ContaCorrenteParaFrete";
inline constexpr auto NestedItens = "SQLDataSet_MovDeAutonomoCC";
inline constexpr auto TelaContaCorrente = "Form_ContaCorrente";
inline constexpr auto TelaContaCorrenteFrete = "Form_ContaCorrenteFrete";
inline constexpr auto TelaLancamentoAutomatico = "Form_LacamentoAutomaticoMA";

db::ProviderDef providerDeMovimentos();
db::ProviderDef providerDeItens();
db::ProviderDef providerDeCodigos();
db::TableRule regraDosMovimentos();
db::TableRule regraDosCodigos();

// LanctoAutomaticoMAutonomo: true once the schedule and its instalments are stored; a refusal
// raises data::RemoteError("refused") with the reason.
QVariant lanctoAutomaticoMAutonomo(appserver::CallContext &ctx, appserver::CallArgs &args);

} // namespace cv::contracts::carriers::server
