/*
 * Finds the bills to void or cancel and the documents that refer to them. The cancellation list is
 * ListaDoCancelamento plus one search condition and the order, while the voiding list is a whole
 * statement. The invoice, manifest and delivery lookups take one bill's key and answer no row when
 * nothing refers to it.
 */
#pragma once
// The statements of the CT-e voiding and cancellation screens, in the common dialect; both run
// on the generic provider of the operational server.

namespace cv::cte::consulta {

inline constexpr auto UltimaEmissaoAutorizada =
    "Select DataDeEmissao from Conhecimento where FilialLancamento=:FilialLancamento and CodigoDoErroCte=:CodigoDoErroCte "
    "order by DataDeEmissao desc LIMIT 1";

// An aggregate without grouping answers one row even when no bill matches, with Minimo and Maximo
// null, so test for null and not for an empty result. The two values are only the ends of the
// range: bills of 10, 11 and 15 give 10 and 15.
inline constexpr auto FaixaDoPeriodo =
    "Select MIN(Conhecimento) Minimo, MAX(Conhecimento) Maximo from Conhecimento where FilialLancamento=:FilialLancamento "
    "and SerieDoConhecimento=:SerieDoConhecimento and DataDeEmissao between :Inicio and :Fim and CodigoDoErroCte<>:CodigoDoErroCte";

// The join to SpedErros matches the code alone, so the Sped condition is what keeps a bill from
// appearing once per kind of document sharing its code. It also drops a bill whose code has no
// text for that kind.
inline constexpr auto ListaDaInutilizacao =
    "Select C.VersaoManualCTe, C.DataDeCadastro, C.FilialLancamento,C.Controle,C.SituacaoDaImpressaoDoCtrc,C.Controle Marcada,"
    "C.Conhecimento, C.DataDeEmissao, Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario, C.XML_Cte, SE.DescricaoDoErro, "
    "C.CodigoDoErroCte from Conhecimento C left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on "
    "(C.CnpjDestinatario=Des.Cnpj) left join SpedErros SE on (C.CodigoDoErroCte=SE.CodigoDoErro) where "
    "C.FilialLancamento=:FilialLancamento and SerieDoConhecimento=:SerieDoConhecimento and SE.Sped=:Sped and "
    "CodigoDoErroCte=:CodigoDoErroCte and C.DataDeCadastro between :Inicio and :Fim order by C.Conhecimento ";

inline constexpr auto ListaDoCancelamento =
    "Select C.VersaoManualCTe,C.FreteTotal, C.XML_CTeCancelada,C.DACTE,C.NumeroDoProtocolo,C.DataDeCadastro, "
    "C.FilialLancamento,C.Controle,C.SituacaoDaImpressaoDoCtrc,C.Controle Marcada,C.Conhecimento, C.DataDeEmissao, "
    "Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario, C.XML_Cte, SE.DescricaoDoErro, C.CodigoDoErroCte from "
    "Conhecimento C left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) "
    "left join SpedErros SE on (C.CodigoDoErroCte=SE.CodigoDoErro) where C.FilialLancamento=:FilialLancamento and "
    "SerieDoConhecimento=:SerieDoConhecimento and Sped=:Sped ";
// Tests the issue date, whereas ListaDaInutilizacao tests the entry date.
inline constexpr auto CancelamentoPorPeriodo = " and C.DataDeEmissao between :Inicio and :Fim  ";
inline constexpr auto CancelamentoPorCTe = " and C.Conhecimento=:Conhecimento ";
inline constexpr auto CancelamentoPorLote = " and C.NumeroDoLote=:NumeroDoLote ";
inline constexpr auto OrdemDoCancelamento = " order by C.Conhecimento ";

// A null Situacao counts as invoiced; any text other than 'FATURADO' hides the row.
inline constexpr auto FaturaDoCTe =
    "Select Empresa,Fatura,SerieDaFatura from ContaReceberConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "and COALESCE(Situacao, 'FATURADO')='FATURADO'";
inline constexpr auto ManifestoDoCTe =
    "Select Filial,NumeroDaViagem,Serie,Manifesto from ViagemManifestoConhecimento where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";
inline constexpr auto RelacaoDoCTe =
    "Select Filial, Serie, RelacaoDeEntrega from RelacaoDeEntregaConhecimento where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";
// The CT-e's own text: the MDF-e's codes share numbers with the CT-e's (204, 215, 217, ...).
inline constexpr auto TextoDoCodigo = "Select DescricaoDoErro from SpedErros where CodigoDoErro=:CodigoDoErro and Sped='CT-e'";

} // namespace cv::cte::consulta
