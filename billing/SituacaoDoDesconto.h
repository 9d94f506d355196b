#pragma once
// The states of a discount request (table Desconto), which the sales register writes and the
// invoices use up: one text for each, here, so the generation, the bill added to an invoice and
// the register agree on what a used discount is called.

namespace cv::billing::desconto {

inline constexpr auto AguardandoAutorizacao = "AGUARDANDO AUTORIZACAO";
inline constexpr auto AguardandoFaturamento = "AGUARDANDO FATURAMENTO";
inline constexpr auto NaoAutorizado = "NAO AUTORIZADO";
// used on an invoice: the invoice's key is on the row and its balance is 0
inline constexpr auto Efetuado = "DESCONTO EFETUADO";

} // namespace cv::billing::desconto
