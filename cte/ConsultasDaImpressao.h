/*
 * Builds the print list from pieces: one base that already has its "where", then conditions that
 * each begin with " and ", then one order. The leading spaces matter, since
 * ImpressaoBaseViaContabil ends without one. Each piece added brings parameters that must be bound
 * with it.
 */
#pragma once
// The statements of the DACTE printing screen, in the common dialect, on the generic provider of
// the operational server: one of two bases, the conditions of the chosen search, the order.

namespace cv::cte::consulta {

// Marcada is Controle under another name, so a freshly read row holds the control number there,
// not a mark.
inline constexpr auto ImpressaoBase =
    "Select C.VersaoManualCTe,C.FreteIcms,C.FreteTotal, C.CTEAlterado,C.XMLFisco,C.CodigoDoErroCte,C.FilialLancamento,"
    "C.Controle,C.SituacaoDaImpressaoDoCtrc, C.Controle Marcada,C.Conhecimento, C.DataDeEmissao,Rem.RazaoSocial Remetente, "
    "Des.RazaoSocial Destinatario, C.XML_Cte from Conhecimento C left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) "
    "left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) where C.FilialLancamento=:FilialLancamento and "
    "C.CodigoDoErroCte=:CodigoDoErroCte ";
// The parentheses keep both codes under the branch and under conditions added later; without them
// "and" would bind tighter than "or".
inline constexpr auto ImpressaoBaseViaContabil =
    "Select C.VersaoManualCTe,C.FreteIcms,C.FreteTotal, C.CTEAlterado,C.XMLFisco,C.CodigoDoErroCte,C.FilialLancamento,"
    "C.Controle,C.SituacaoDaImpressaoDoCtrc,C.Controle Marcada,C.Conhecimento, C.DataDeEmissao,Rem.RazaoSocial Remetente, "
    "Des.RazaoSocial Destinatario, C.XML_Cte from Conhecimento C left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) "
    "left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) where C.FilialLancamento=:FilialLancamento and "
    "(C.CodigoDoErroCte=:CodigoDoErroCte or C.CodigoDoErroCte=:CodigoDoErroCte1)";
inline constexpr auto ImpressaoPorSituacao = " and SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc ";
// Both ends are included: with :Fim at 31 March 00:00, a bill issued that day at 10:00 is left
// out.
inline constexpr auto ImpressaoPorPeriodo = " and C.DataDeEmissao between :Inicio and :Fim ";
inline constexpr auto ImpressaoPorCTe = " and C.Conhecimento=:Conhecimento ";
inline constexpr auto ImpressaoOrdemDigitacao = " order by C.FilialLancamento,C.Controle ";
inline constexpr auto ImpressaoOrdemNumero = " order by C.FilialLancamento,C.Conhecimento ";

// Both parameters need a value; to exclude a single branch, bind it twice.
inline constexpr auto FiliaisDaImpressao = "Select Filial,Sigla from Filial where Filial<>:Filial1 and Filial<>:Filial2";
inline constexpr auto ConhecimentoDaImportacao =
    "Select FilialLancamento,XML_CTe from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";

} // namespace cv::cte::consulta
