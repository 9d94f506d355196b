#pragma once
// The management reports each topic declares on the registry (RegistroDeRelatorios.h), and the
// menu rows of their screens under the "Gerencial" node.

#include <QStringList>

namespace cv::db { class Connection; }
namespace cv::data { struct DataPacket; }
class QDate;

namespace cv::reports::server {

inline constexpr auto TelaConhecimentosEmitidos = "Form_RelatorioConhecimentosEmitidos";
inline constexpr auto TelaPesoPorDestino = "Form_PesoPorDestino";
inline constexpr auto TelaEmitidosPorFilial = "Form_RelatorioConhecimentosEmitidosFilial";
inline constexpr auto TelaClientesAciduo = "Form_RelatorioClientesAciduo";
inline constexpr auto TelaEmbarquesEfetuados = "Form_RelatoriodeEmbarquesEfetuados";
inline constexpr auto TelaFreteFilial = "Form_RelatorioFreteFilial";
inline constexpr auto TelaEmitidosCifFob = "Form_RelatorioConhecimentosEmitidosCifFob";
inline constexpr auto TelaExcelCTe = "Form_ExcelCTe";
inline constexpr auto TelaExcelManifesto = "Form_ExcelManifesto";
inline constexpr auto TelaExcelVeiculo = "Form_ExcelVeiculo";
inline constexpr auto TelaExcelMovCliente = "Form_ExcelMovCliente";
inline constexpr auto TelaMovimentoDeCliente = "Form_RelatorioMovimentoDeCliente";
inline constexpr auto TelaMovimentoDeClienteGestrova = "Form_RelatorioMovimentoDeClienteGestrova";
inline constexpr auto TelaMovimentoDeClienteNovo = "Form_RelatorioMovimentoDeClienteNovo";
inline constexpr auto TelaMovimentoDaFilial = "Form_RelatorioMovimentoDeClientes";
inline constexpr auto TelaOrigemDestino = "Form_RelatorioMovimentoOrigemDestino";
inline constexpr auto TelaOrigemDestino02 = "Form_RelatorioMovimentoOrigemDestino02";
inline constexpr auto TelaOrigemDestinoZemba = "Form_RelatorioMovimentoOrigemDestinoZemba";
inline constexpr auto TelaPainelGerencial = "Form_PainelGerencial";
inline constexpr auto TelaDesempenhoFilial = "Form_AnaliseDesempenhoFilial";
inline constexpr auto TelaClientePorCidade = "Form_AnaliseDeClientePorCidade";
inline constexpr auto TelaDemonstrativoFinanceiro = "Form_DemonstrativoFinanceiro";
inline constexpr auto TelaMargemBruta = "Form_MargemBrutaDesempenho";
inline constexpr auto TelaFaturamentoPorPeriodo = "Form_FaturamentoPorPeriodo";
inline constexpr auto TelaFaturamentoMensalAno = "Form_RelFaturamentoMensalAno";
inline constexpr auto TelaRankingFaturamento = "Form_RankingFaturamentoPorCliente";
inline constexpr auto TelaVendasPorVendedor = "Form_VendasPorVendedor";
inline constexpr auto TelaManutencaoClientes = "Form_ManutencaoClientes";
inline constexpr auto TelaAnaliseAnualVendas = "Form_AnaliseAnualVendas";

// The yearly sales analysis' eight datasets by the period they cover, the seller's the year.
struct PeriodoDaAnalise {
    const char *nome;
    int primeiroMes, ultimoMes;
};
inline constexpr PeriodoDaAnalise PeriodosDaAnalise[] = {{"Trimestre1", 1, 3}, {"Trimestre2", 4, 6}, {"Trimestre3", 7, 9}, {"Trimestre4", 10, 12},
                                                         {"Semestre1", 1, 6},  {"Semestre2", 7, 12}, {"Anual", 1, 12},     {"Vendedor", 1, 12}};

// The management panel's five views, in the order of its group bar.
inline const char *const ViewsDoPainel[] = {"PainelEmitidos", "PainelNaoFaturados", "PainelFaturados", "PainelNaoEmbarcados",
                                            "PainelNaoEntregues"};

// The month columns of the monthly freight per year, January first.
inline const char *const MesesDoAno[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SEP", "OCT", "NOV", "DEZ"};

// The report types of the bills per origin and destination, in the screen's order.
inline const char *const TiposDosEmitidosPorFilial[] = {"Quebra por Data de Emissão", "Sem Quebra por Ordem CTRC",
                                                        "Sem Quebra por Ordem de Remetente", "Sem Quebra por Ordem de Destinatário"};
// The orders of the loading frequency.
inline const char *const OrdensDaFrequencia[] = {"CNPJ", "Frete", "Nome do Vendedor", "Razao Social", "Cidade", "Filial Emissão"};

// The spreadsheets' orders and the client's roles, as their screens list them.
inline const char *const OrdensDoManifesto[] = {"Razão Socail Remetente", "Razão Socail Destinatário", "Número do CT-e"};
inline const char *const OrdensDoVeiculo[] = {"Nome do Motorista", "Tipo de Veículo", "Marca de Veículo", "Cadastro"};
inline const char *const MovimentosDoCliente[] = {"REMETENTE", "DESTINATARIO", "RESPONSAVEL PELO FRETE"};
// The movement with occurrences: its occurrence filters as the screen lists them, the choice that
// adds the latest occurrence's columns, and its two statements.
inline const char *const FiltrosDeOcorrencia[] = {"CTRC COM OCORRÊNCIAS SOLUCIONADAS", "CTRC COM OCORRÊNCIAS NÃO SOLUCIONADAS",
                                                  "AMBAS AS OCORRÊNCIAS (SOLUCIONAS OU NÃO)"};
inline constexpr auto ColunasComOcorrencia = "COM OCORRENCIA";
inline constexpr auto RelatorioMovimentoNovo = "MovimentoDoClienteNovo";
inline constexpr auto RelatorioNotasDoMovimentoNovo = "NotasDoMovimentoNovo";
inline constexpr auto MetodoMovimentoCliente = "GetMovimentoCliente";
// The branch movement's groupings and orders, as its screen lists them.
inline const char *const AgrupamentosDaFilial[] = {"PAGADOR DO FRETE", "REMETENTE", "DESTINATARIO"};
inline const char *const OrdensDaFilial[] = {"CLIENTE", "FRETE", "VOLUMES", "PESO", "VALOR DA NOTA"};

void declaraRelatoriosDeConhecimentos();
void declaraRelatoriosDeClientes();
void declaraRelatoriosDePlanilhas();
void declaraRelatoriosDoPainel();
void declaraRelatoriosDasAnalises();
void declaraRelatoriosDeVendas();
void declaraRelatoriosDeMovimento();
// The screens that number their reports with ProximoNumeroDeRelatorio and mail them.
QStringList telasDoMovimentoDoCliente();
// The movement with occurrences' rows as the screen reads them: each bill's invoice numbers
// (`notas`: FilialLancamento, Controle, NotaFiscal) in `NotaFiscal`, `FreteParceria`, `Dias` late
// against `hoje` while undelivered, and empty occurrence columns when `semOcorrencia`.
data::DataPacket completaMovimentoNovo(const data::DataPacket &linhas, const data::DataPacket &notas, const QDate &hoje,
                                       bool semOcorrencia);
void semeiaMenuDosRelatorios(db::Connection &c);
void semeiaMenuDasPlanilhas(db::Connection &c);
void semeiaMenuDasAnalises(db::Connection &c);
void semeiaMenuDeVendas(db::Connection &c);
void semeiaMenuDoMovimento(db::Connection &c);

} // namespace cv::reports::server
