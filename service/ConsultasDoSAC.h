#pragma once
// The customer-service screen's names shared with its server part: the two read-only
// providers, the search method that builds their statement from the screen's options, the
// history line and the search modes as they travel.

namespace cv::service::sac {

inline constexpr auto ProviderSAC = "DataSetProvider_SAC";
inline constexpr auto ProviderSACColeta = "DataSetProvider_SACColeta";
inline constexpr auto TelaSAC = "Form_SAC";

// PesquisaSAC(Aba, Modo, Texto, Inicio, Fim): the next open of the tab's provider serves that
// search; the text travels as typed, the server binds it.
inline constexpr auto MetodoPesquisa = "PesquisaSAC";
// CnhHistoricoNovo(FilialLancamento, Controle, Texto, Interno, Login) -> Boolean.
inline constexpr auto MetodoHistoricoNovo = "CnhHistoricoNovo";

inline constexpr auto AbaCTe = "CTE";
inline constexpr auto AbaColeta = "COLETA";

inline constexpr auto ModoRazao = "RAZAO";
inline constexpr auto ModoCTe = "CTE";
inline constexpr auto ModoNFe = "NFE";
inline constexpr auto ModoControle = "CONTROLE";
inline constexpr auto ModoCnpj = "CNPJ";
inline constexpr auto ModoFatura = "FATURA";
inline constexpr auto ModoColeta = "COLETA";

} // namespace cv::service::sac
