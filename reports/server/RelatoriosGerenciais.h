#pragma once
// The management reports each topic declares on the registry (RegistroDeRelatorios.h), and the
// menu rows of their screens under the "Gerencial" node.

namespace cv::db { class Connection; }

namespace cv::reports::server {

inline constexpr auto TelaConhecimentosEmitidos = "Form_RelatorioConhecimentosEmitidos";
inline constexpr auto TelaPesoPorDestino = "Form_PesoPorDestino";
inline constexpr auto TelaEmitidosPorFilial = "Form_RelatorioConhecimentosEmitidosFilial";
inline constexpr auto TelaClientesAciduo = "Form_RelatorioClientesAciduo";
inline constexpr auto TelaEmbarquesEfetuados = "Form_RelatoriodeEmbarquesEfetuados";
inline constexpr auto TelaFreteFilial = "Form_RelatorioFreteFilial";
inline constexpr auto TelaEmitidosCifFob = "Form_RelatorioConhecimentosEmitidosCifFob";

// The report types of the bills per origin and destination, in the screen's order.
inline const char *const TiposDosEmitidosPorFilial[] = {"Quebra por Data de Emissão", "Sem Quebra por Ordem CTRC",
                                                        "Sem Quebra por Ordem de Remetente", "Sem Quebra por Ordem de Destinatário"};
// The orders of the loading frequency.
inline const char *const OrdensDaFrequencia[] = {"CNPJ", "Frete", "Nome do Vendedor", "Razao Social", "Cidade", "Filial Emissão"};

void declaraRelatoriosDeConhecimentos();
void declaraRelatoriosDeClientes();
void semeiaMenuDosRelatorios(db::Connection &c);

} // namespace cv::reports::server
