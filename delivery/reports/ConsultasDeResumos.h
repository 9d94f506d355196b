#pragma once
// The selections of the delivery-list summaries, the occurrence listings and the occurrence
// summary (the vehicle departures share the fleet's, delivery/reports/Saidas.h). Fixed texts only: branches, dates, clients, codes and
// plates travel as parameters; every period takes its whole final day.

#include "delivery/reports/ConsultasDeEficiencia.h"

#include <QDate>

namespace cv::delivery::resumos {

using eficiencia::Selecao;

// ---- delivery-list summaries ----
// `filial` empty: every branch; `motorista` empty: every driver. Cancelled lists left out; the
// live sums of the bills beside the totals stored at write-off.
Selecao resumoDeRelacoes(const QString &filial, const QDate &inicio, const QDate &fim, const QString &motorista,
                         bool ordemAlfabetica);
// The lists of the period carrying a bill the client sent (`filial` empty: every branch).
Selecao relacoesDoCliente(const QString &filial, const QDate &inicio, const QDate &fim, const QString &cnpj);
// The bills of one list whose freight the client pays, with the responsible of the occurrence
// posted on each through that list (empty when none).
Selecao conhecimentosDaRelacaoDoCliente(const QString &filial, const QString &serie, const QString &relacao,
                                        const QString &cnpj);
// The carrier's freight of each bill of a list ("ZANQUESA"): the tariff's `FreteCarreteiro`
// and the bill's `FatorDivisorio`.
Selecao freteCarreteiroDaRelacao(const QString &filial, const QString &serie, const QString &relacao);

// ---- occurrence listings ----
struct FiltroDaOcorrencia {
    QString filial;
    QDate inicio, fim;
    QString serie, codigo;   // both empty: every code
    QString placa;           // empty: every vehicle
};
// The occurrences posted at the branch in the period, by code then date (what
// RelatorioDeOcorrencia prepares on the server).
Selecao ocorrenciasDaFilial(const FiltroDaOcorrencia &f);
// The invoices of a bill; the plate and driver of its latest delivery list.
Selecao notasDoConhecimento(const QString &filialLancamento, const QString &controle);
Selecao motoristaDoConhecimento(const QString &filialLancamento, const QString &controle);

struct FiltroSemSolucao {
    bool coletas = false;
    QString filial;          // empty: every branch
    QDate inicio, fim;
    QString cliente;         // empty: every client
    bool destinatario = false;
    QString descricao;       // empty: every description
};
// Occurrences awaiting solution, one row per invoice of each bill (pickups without invoice).
Selecao ocorrenciasSemSolucao(const FiltroSemSolucao &f);

// The re-deliveries a client answers for, posted at `filialDaSessao`; the freight is 6.5 % of the
// invoice value for the paying client `cnpjDoPercentual` (empty: nobody).
Selecao ocorrenciasDoCliente(const QString &cnpj, const QString &filialDaSessao, const QDate &inicio, const QDate &fim,
                             const QString &cnpjDoPercentual);

// ---- occurrence summary ----
enum class ModoDoResumo { EntregasPorFilial, EntregasAgrupadas, ColetasPorFilial, ColetasAgrupadas };
ModoDoResumo modoDoResumo(bool coletas, bool agrupado);
bool agrupado(ModoDoResumo m);
bool deColetas(ModoDoResumo m);
// The code lines (with the branch's two totals as COLUMN1 and COLUMN2 per branch); `filial`
// empty: every branch.
Selecao resumoDeOcorrencias(ModoDoResumo m, const QString &filial, const QDate &inicio, const QDate &fim);
// The grouped modes' two totals: documents issued and not cancelled, occurrences counted.
Selecao documentosEmitidos(bool coletas, const QDate &inicio, const QDate &fim);
Selecao ocorrenciasContadas(bool coletas, const QDate &inicio, const QDate &fim);

namespace consultas {
inline constexpr auto TodasAsFiliais = "Select Filial, Sigla From FILIAL Order By Filial";
inline constexpr auto FiliaisMenosFR = "Select Filial,Sigla from FILIAL where Filial<>:P0 Order By Filial";
inline constexpr auto EnderecoDaFilial =
    "Select Emp.RazaoSocial, Fil.Cnpj, Fil.Filial,Fil.Sigla, Fil.TipoDeEndereco,  Fil.Endereco, Fil.Numero, Fil.Bairro,"
    " Fil.Cidade, Fil.Uf, Fil.Cep, Fil.Fone From EMPRESA Emp, FILIAL Fil where  Emp.Empresa=Fil.Empresa and Fil.Filial=:P0";
inline constexpr auto NomeDoMotorista = "select Nome from MotoristaProprietario where CnpjCpf = :CnpjCpf ";
inline constexpr auto Cliente =
    "Select Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From CLIENTE where Cnpj=:Cnpj";
inline constexpr auto CodigosDeOcorrencia =
    "Select SerieDaOcorrencia, CodigoDaOcorrencia, Descricao  From OCORRENCIA Order By SerieDaOcorrencia, CodigoDaOcorrencia";
inline constexpr auto DescricoesAguardandoSolucao =
    "Select Distinct O.Descricao From Ocorrencia O Inner join ConhecimentoOcorrencia CO on"
    " (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia and"
    " CO.SituacaoDaOcorrencia='AGUARDANDO SOLUCAO') Order By Descricao";
inline constexpr auto EmissaoDoConhecimento =
    "Select C.DataDeEmissao from Conhecimento C where C.FilialLancamento=:P0 and C.Controle=:P1 ";
} // namespace consultas

// Server methods and providers of the daily occurrence report.
inline constexpr auto MetodoRelatorioDeOcorrencia = "RelatorioDeOcorrencia";
inline constexpr auto ProviderRelOcorrencia = "DataSetProvider_RelOcorrencia";
inline constexpr auto MetodoConsultaNota = "ConsultaNota";
inline constexpr auto ProviderConsultaNota = "DataSetProvider_ConsultaNota";
inline constexpr auto MetodoConsultaMotorista = "ConsultaMotorista";
inline constexpr auto ProviderConsultaMotorista = "DataSetProvider_ConsultaMotorista";
inline constexpr auto ProviderAcertoCanhoto = "DataSetProvider_AcertoCanhoto";

// Every selection above with sample arguments, for the test that prepares them on each engine.
QList<Selecao> todasAsSelecoes();

} // namespace cv::delivery::resumos
