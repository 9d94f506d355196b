#pragma once
// The outgoing invoices' part of the logistics server: the print data of one invoice and the
// invoice observations the look-up lists.

#include "appserver/db/Providers.h"

namespace cv::invoices::server {

inline constexpr auto ProviderNFSaidaImp = "DataSetProvider_NFSaidaImp";
inline constexpr auto ProviderObsNotaFiscal = "DataSetProvider_ObsNotaFiscal";
inline constexpr auto ContadorDaObservacao = "ObservacaoNotaFiscal.CodigoDaObs";

// One invoice by FilialLancamento + Controle with its items (product, packaging and campaign
// product joined in), its CFOPs with their descriptions and its order; read-only.
db::ProviderDef providerDeImpressaoDeNotaDeSaida();

// Every observation with its lines nested, kept by the observation register: a new one takes its
// code from the server's numbering, its lines with it.
db::ProviderDef providerDeObservacaoDeNotaFiscal();

} // namespace cv::invoices::server
