/*
 * Holds SQL texts as compile-time constants and gathers them in one list at the end; nothing here
 * runs a query. Most statements address a bill by the pair FilialLancamento and Controle, while
 * the searches by number go by FilialOrigem, series and number instead. The reads fetch a bill's
 * state, invoices, notes, service and billing block, and the writes touch a few columns, drop a
 * billing row or add an observation line. Values enter through named parameters, :P0 style in some
 * texts and descriptive names in others, so the binding code must use the names of the text at
 * hand. A new constant reaches the tests only once it is added to the list as well.
 */
#pragma once
// The named SQL of the by-number operations, the correction screens and their server methods, in
// the dialect both back ends share. The server tests prepare every statement on SQLite and
// PostgreSQL.

#include <initializer_list>

namespace cv::billoflading::operacoes {

// Both joins are left joins, so the bill still comes back when it has no billing row or no block;
// CodigoDeBloqueio and Descricao are then null. An empty result therefore means that the bill
// itself does not exist.
inline constexpr auto SqlEstadoDoCtrc =
    "Select C.SituacaoDaImpressaoDoCtrc, C.DataDeEntrega, C.SerieDoConhecimento, C.CodigoDoErroCte, C.DACTE, C.FilialOrigem, "
    "C.Conhecimento, C.DataDeEmissao, C.CnpjResponsavelPeloFrete, CAF.CodigoDeBloqueio, Blq.Descricao "
    "from CONHECIMENTO C "
    "left join ConhecimentoAFaturar CAF on (CAF.FilialLancamento=C.FilialLancamento and CAF.Controle=C.Controle) "
    "left join FATURAMENTOBLOQUEIO Blq on (Blq.CodigoDeBloqueio=CAF.CodigoDeBloqueio) "
    "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle";
// A null Situacao counts as FATURADO, so a link with no status is still returned, while one with
// any other status is left out. Links whose Fatura is null or only spaces are dropped too.
inline constexpr auto SqlFaturaDoCtrc =
    "Select Empresa, Fatura, SerieDaFatura from ContaReceberConhecimento "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle and COALESCE(TRIM(Fatura), '')<>'' "
    "and COALESCE(Situacao, 'FATURADO')='FATURADO' Order by Empresa, Fatura";
// The three columns are cleared together, so that no entry date or count of days outlives the
// delivery date it belongs to.
inline constexpr auto SqlEstornaEntrega =
    "Update CONHECIMENTO set DataDeEntrega=NULL, DataLactoDataDeEntrega=NULL, DiasGastosNaEntrega=NULL "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The row stays and only its status changes, so the bill's number is still found by
// SqlNumeroUsado, which does not look at the status.
inline constexpr auto SqlCancela =
    "Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc=:Situacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The block code lives in this row and goes with it: afterwards SqlEstadoDoCtrc returns a null
// CodigoDeBloqueio for the bill.
inline constexpr auto SqlTiraDoFaturamento =
    "Delete from ConhecimentoAFaturar where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Uniqueness is tested within the origin branch and series, not the FilialLancamento that keys the
// bill. Any row means the number is taken.
inline constexpr auto SqlNumeroUsado =
    "Select FilialLancamento From Conhecimento where FilialOrigem=:P0 and SerieDoConhecimento=:P1 and Conhecimento=:P2";
// Nothing here checks that the new number is free; SqlNumeroUsado answers that and has to be asked
// first.
inline constexpr auto SqlRenumera =
    "Update CONHECIMENTO set Conhecimento=:Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto SqlNovaEmissao =
    "UpDate Conhecimento set DataDeEmissao=:DataDeEmissao where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto SqlServico =
    "Select Servico, Descricao, PercentualValorDoServico from ConhecimentoServico where Servico=:Servico";
inline constexpr auto SqlBloqueio =
    "Select CodigoDeBloqueio, Descricao from FATURAMENTOBLOQUEIO where CodigoDeBloqueio=:Codigo";
// Changes an existing billing row only. For a bill without one it updates zero rows and raises no
// error.
inline constexpr auto SqlNovoBloqueio =
    "Update CONHECIMENTOAFATURAR set CodigoDeBloqueio=:P0 where FilialLancamento=:P1 and Controle=:P2";
inline constexpr auto SqlClienteDoPagador =
    "Select Cnpj, RazaoSocial from Cliente where Cnpj=:Cnpj";
inline constexpr auto SqlNovoPagador =
    "Update CONHECIMENTO set CnpjResponsavelPeloFrete=:Cnpj where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Both columns are written each time, so the caller must bind :Codigo even when only the series
// changes; whatever is bound replaces the stored error code.
inline constexpr auto SqlNovaSerie =
    "Update CONHECIMENTO set SerieDoConhecimento=:Serie, CodigoDoErroCte=:Codigo "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// the deletion's gate: any link, a cancelled invoice's too, keeps the bill
inline constexpr auto SqlContaReceberDoCtrc =
    "Select Empresa from ContaReceberConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The comma joins need a client row for both sender and recipient. A bill lacking either is not
// found here, although SqlCtrcExiste does find it.
inline constexpr auto SqlCtoPorNumero =
    "Select Cnh.SituacaoDaImpressaoDoCtrc,Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.DataDeEmissao, "
    "Cnh.FreteTotal, Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario From Conhecimento Cnh, Cliente Rem, "
    "Cliente Des where Cnh.FilialOrigem=:P0 and Cnh.SerieDoConhecimento=:P1 and Cnh.Conhecimento=:P2 and "
    "Cnh.CnpjRemetente=Rem.Cnpj and Cnh.CnpjDestinatario=Des.Cnpj";
// Returns the same columns as SqlCtoPorNumero, so one reader can handle both; keep the two lists
// alike.
inline constexpr auto SqlCtoPorChave =
    "Select Cnh.SituacaoDaImpressaoDoCtrc,Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.DataDeEmissao, "
    "Cnh.FreteTotal, Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario From Conhecimento Cnh, Cliente Rem, "
    "Cliente Des where Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1 and Cnh.CnpjRemetente=Rem.Cnpj and "
    "Cnh.CnpjDestinatario=Des.Cnpj";
inline constexpr auto SqlNotasDoCto =
    "Select NotaFiscal,SerieDaNota,Servico,Volumes,Peso,ValorDaNota From ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Looser than SqlFaturaDoCtrc, since a link with a blank invoice number counts here too, and
// stricter than SqlContaReceberDoCtrc, which ignores the status.
inline constexpr auto SqlFaturaDoCto =
    "Select Empresa from ContaReceberConhecimento where FilialLancamento=:P0 and Controle=:P1 and "
    "COALESCE(Situacao, 'FATURADO')='FATURADO'";
// Controle has no alias in the condition, which works only while neither CLIENTE nor
// CONHECIMENTOSERVICO has a column of that name. The left joins keep a bill whose sender or
// service is unknown.
inline constexpr auto SqlCtrcDaSerie =
    "Select C.SituacaoDaImpressaoDoCtrc,C.FilialLancamento,C.Controle,C.SerieDoConhecimento,C.CnpjRemetente,CLI.RazaoSocial, "
    "CS.Descricao from CONHECIMENTO C left join CLIENTE CLI on (C.CnpjRemetente=CLI.Cnpj) left join CONHECIMENTOSERVICO CS on "
    "(C.Servico=CS.Servico) where C.FilialLancamento=:P0 and Controle=:P1";
inline constexpr auto SqlNotasDaSerie =
    "Select NotaFiscal,Volumes,Peso,ValorDaNota, SerieDaNota from ConhecimentoNotaFiscal where FilialLancamento=:P0 and Controle=:P1";
inline constexpr auto SqlCtrcExiste =
    "Select FilialLancamento from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Stores one line of text per row; the caller supplies Linha, as nothing here numbers the lines.
inline constexpr auto SqlObservacaoNova =
    "Insert into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) "
    "values (:FilialLancamento, :Controle, :Linha, :Observacao)";
inline constexpr auto SqlServicosDoDocumento =
    "Select * from ConhecimentoServico";
inline constexpr auto SqlBloqueiosDeFaturamento =
    "Select * From FATURAMENTOBLOQUEIO";

// Every statement above, for the tests that prepare them.
inline constexpr std::initializer_list<const char *> todasAsConsultasDasOperacoes = {
    SqlEstadoDoCtrc,
    SqlFaturaDoCtrc,
    SqlEstornaEntrega,
    SqlCancela,
    SqlTiraDoFaturamento,
    SqlNumeroUsado,
    SqlRenumera,
    SqlNovaEmissao,
    SqlServico,
    SqlBloqueio,
    SqlNovoBloqueio,
    SqlClienteDoPagador,
    SqlNovoPagador,
    SqlNovaSerie,
    SqlContaReceberDoCtrc,
    SqlCtoPorNumero,
    SqlCtoPorChave,
    SqlNotasDoCto,
    SqlFaturaDoCto,
    SqlCtrcDaSerie,
    SqlNotasDaSerie,
    SqlCtrcExiste,
    SqlObservacaoNova,
    SqlServicosDoDocumento,
    SqlBloqueiosDeFaturamento};

} // namespace cv::billoflading::operacoes
