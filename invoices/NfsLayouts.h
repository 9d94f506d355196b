#pragma once
// The dot-matrix forms of the service invoices, as text layouts over the invoice's print data.
// The record is the invoice row; its parties and lists come in by name (see lista below).

#include "platform/print/PageModel.h"
#include "platform/print/TextLayout.h"

namespace cv::invoices::nfservico {

namespace lista {
inline constexpr auto Itens = "Itens";                 // CodigoDoServico, UnidadeDeMedida, Unitario, Quantidade, TotalDoItem, DescricaoDoServico
inline constexpr auto Complementos = "Complementos";   // CodigoDoServico, Complemento, in order
inline constexpr auto Duplicatas = "Duplicatas";       // Vencimento, Valor; the first is the one printed
inline constexpr auto Cliente = "Cliente";             // one CLIENTE row with Contato
inline constexpr auto Filial = "Filial";               // one row: the invoice's branch
inline constexpr auto Observacoes = "Observacoes";     // Linha of the invoice's observations, codes and lines in order
} // namespace lista
namespace consulta {
inline constexpr auto CondicaoDeFaturamento = "CondicaoDeFaturamento";   // {Descricao}, or none
inline constexpr auto AliquotaDeIcms = "AliquotaDeIcms";                 // {AliquotaContribuinte}, or none
} // namespace consulta

const print::layout::TextLayout &layoutNfs0001();
const print::layout::TextLayout &layoutNfs0002();
// Needs the ICMS rate: the caller checks the look-up first (no rate, nothing is printed).
const print::layout::TextLayout &layoutNfs0004();

// "0003": the page report drawn through TImpressao on a grid of 4 mm lines and 1 mm columns.
print::PageDocument paginaNfs0003(const print::layout::LayoutSource &fonte);

// The text layout of a code, or null ("0003" is a page report, other codes print nothing).
const print::layout::TextLayout *layoutDeNotaDeServico(const QString &codigo);

} // namespace cv::invoices::nfservico
