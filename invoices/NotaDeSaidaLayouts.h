#pragma once
// The three pre-printed forms of the carrier's outgoing invoices, as text layouts over the
// invoice's print data. The record is the invoice row (provider DataSetProvider_NFSaidaImp,
// with its items, CFOPs and order data nested); the other parties and lists come in by name.

#include "platform/print/TextLayout.h"

namespace cv::invoices::notasaida {

// Lists and look-ups a layout reads besides the invoice's own fields.
namespace lista {
inline constexpr auto Itens = "SQLDataSet_NFSaidaImpItem";        // items with product, packaging, campaign data
inline constexpr auto Cfops = "SQLDataSet_NFSaidaImpCfop";        // Cfop, Descricao
inline constexpr auto Pedidos = "SQLDataSet_NFSaidaImpPedido";    // Pedido
inline constexpr auto Destinatario = "Destinatario";              // one CLIENTE row
inline constexpr auto Cliente = "Cliente";                        // one CLIENTE row (Prazo)
inline constexpr auto Transportadora = "Transportadora";          // one CLIENTE row, or none
inline constexpr auto Observacoes = "Observacoes";                // Linha, in order
inline constexpr auto NotasDeEntrada = "NotasDeEntrada";          // origin invoices with their product
} // namespace lista
namespace consulta {
inline constexpr auto DataDoServidor = "DataDoServidor";          // {"dd/mm/yyyy"}
inline constexpr auto UfDaFilial = "UfDaFilial";                  // {the session branch's Uf}
} // namespace consulta

const print::layout::TextLayout &layout0001();
// Previews only for a reprint: the source's predicate "Reimpressao".
const print::layout::TextLayout &layout0002();
const print::layout::TextLayout &layout0003();

// The layout of a code, or null for a code that has none.
const print::layout::TextLayout *layoutDeNotaDeSaida(const QString &codigo);

} // namespace cv::invoices::notasaida
