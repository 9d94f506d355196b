/*
 * Supplies provider names and parameterised selects as compile-time strings; nothing here runs a
 * query. The statements share a few keys: FilialLancamento with Controle finds a bill, Empresa
 * with Fatura and SerieDaFatura finds an invoice. OcorrenciasDoCtrc also returns the Filial and
 * Lancamento that HistoricoDaOcorrencia takes as parameters, so the first has to run before the
 * second. Column names and aliases are part of the contract with whoever reads the rows, so
 * renaming one changes more than the SQL.
 */
#pragma once
// The named SQL of the query screen's detail views (freight table applied, history, invoice,
// occurrences) and of their server part, in the dialect both back ends share.

namespace cv::billoflading {

// auto deduces const char *, so == between two of these names compares addresses, not text. Build
// a string object before comparing.
inline constexpr auto ProviderTabelaPraticada = "DataSetProvider_TabelaPraticada";
inline constexpr auto ProviderConhecimentoHistorico = "DataSetProvider_ConhecimentoHistorico";
inline constexpr auto ProviderCRVantorel = "DataSetProvider_CRVantorel";
inline constexpr auto ProviderCtrcOcorVantorel = "DataSetProvider_CtrcOcorVantorel";
inline constexpr auto ProviderCtrcOcorenciaHst = "DataSetProvider_CtrcOcorenciaHst";

namespace consulta {

// The tariff line a bill was priced with, its route, validity, table header and the payer the
// table belongs to (a table per payer is named after the payer's CNPJ).
inline constexpr auto TabelaPraticada =
    "Select T.Cadastro, T.Observacao1, T.Observacao2, R.AcessarOrigem, R.AcessarDestino, R.ChaveOrigem, R.ChaveDestino, "
    "R.Produto, R.Observacao, R.PropriaOuFobDirigido, R.Cubagem, R.ObservacaoRota, TT.TipoDeTabela, TT.De, TT.Ate, "
    "TT.UnidadeDeMedida, TT.Operador, TT.Valor, TT.ValorMinimo, TT.ValorExcedente, TT.PesoExcedente, TT.FreteValorAte, "
    "TT.FreteValorAcima, TT.ValorDaNota ValorDaNotaTFT, TT.FreteValorMinimo, TT.Cat, TT.Despacho, TT.PedagioAte, "
    "TT.PedagioPeso, TT.PedagioAcima, TT.Gris, TT.GrisMinimo, TT.Seguro, TT.Outros, TT.Taxas, TT.ValorPorNotaFiscal, "
    "TT.TaxaDeColeta, TT.TaxaDeEntrega, V.PeriodoInicial, V.PeriodoFinal, TT.ValorMinimoDoFrete, TT.TabelaMaisIcms, "
    "TT.Rota, TT.Tarifa, C.RazaoSocial, R.DivisaoDaTabela, TT.ValorDaNota, TT.Tabela, TT.Ademe, TT.AdemeMinimo "
    "from TabelaDeFreteTarifa TT "
    "left join TabelaDeFrete T on (T.Tabela=TT.Tabela) "
    "left join TabelaDeFreteVigencia V on (V.Tabela=TT.Tabela and V.Vigencia=TT.Vigencia) "
    "left join TabelaDeFreteRota R on (R.Tabela=TT.Tabela and R.Vigencia=TT.Vigencia and R.Rota=TT.Rota) "
    "left join CLIENTE C on (C.Cnpj=TT.Tabela) "
    "where TT.Tabela=:Tabela and TT.Vigencia=:Vigencia and TT.Rota=:Rota and TT.Tarifa=:Tarifa";

// The lines older workstations wrote first, then the server's lines in the order written.
inline constexpr auto HistoricoDoCtrc =
    "Select 0 Origem, 0 Sequencia, Historico from ConhecimentoHistorico "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "union all "
    "Select 1 Origem, Sequencia, Historico from ConhecimentoHistoricoNova "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "Order by 1, 2";

// The left join keeps the invoice when its client is not registered; the name, the billing address
// and Inscricao then come back null. All three key parts are compared with =, so a null bound to
// any of them finds no row.
inline constexpr auto FaturaDoCtrc =
    "Select CR.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Cnpj, CR.Cadastro, CR.Emissao, CR.ValorDaFatura, CR.Desconto, "
    "CR.TaxaDeJurosAoDia, CR.MultaPorAtraso, CR.NumeroDoLote, CR.SituacaoImpressao, CR.SituacaoDaFatura, C.RazaoSocial, "
    "C.CobTipoDeEndereco, C.CobEndereco, C.CobNumero, C.CobBairro, C.CobCidade, C.CobUf, C.CobCep, C.Inscricao "
    "from ContaReceber CR left join CLIENTE C on (C.Cnpj=CR.Cnpj) "
    "where CR.Empresa=:Empresa and CR.Fatura=:Fatura and CR.SerieDaFatura=:SerieDaFatura";
// The inner join drops a link whose bill does not exist, while the two left joins keep a bill
// whose sender or recipient is not registered. CLIENTE is joined twice, so the aliases Remetente
// and Destinatario are what tell the two RazaoSocial columns apart. Branch and Controle after the
// bill number keep the order stable when two branches used the same number.
inline constexpr auto ConhecimentosDaFatura =
    "Select CRC.Empresa, CRC.Fatura, CRC.SerieDaFatura, CNH.Conhecimento, CNH.FreteTotal, CNH.DataDeEmissao, "
    "CNH.DataDeEntrega, CNH.CifFob, Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario "
    "from ContaReceberConhecimento CRC "
    "join CONHECIMENTO CNH on (CNH.FilialLancamento=CRC.FilialLancamento and CNH.Controle=CRC.Controle) "
    "left join CLIENTE Rem on (Rem.Cnpj=CNH.CnpjRemetente) left join CLIENTE Des on (Des.Cnpj=CNH.CnpjDestinatario) "
    "where CRC.Empresa=:Empresa and CRC.Fatura=:Fatura and CRC.SerieDaFatura=:SerieDaFatura "
    "Order by CNH.Conhecimento, CRC.FilialLancamento, CRC.Controle";
// The join column is spelled differently on the two sides, CodigoDeLancamento in the entries and
// CodigoDoLancamento in the types. An entry of an unregistered type still appears, with a null
// Descricao. Rows run instalment by instalment (Ordem), then by the entry's place within it;
// neither sort column is returned.
inline constexpr auto LancamentosDaFatura =
    "Select CC.Empresa, CC.Fatura, CC.SerieDaFatura, CC.CodigoDeLancamento, CC.DataDoProcessamento, CC.DataDoLancamento, "
    "CC.Debito, CC.Credito, TL.Descricao "
    "from ContaReceberDuplicataCC CC left join ContaReceberTipoDeLancamento TL on (TL.CodigoDoLancamento=CC.CodigoDeLancamento) "
    "where CC.Empresa=:Empresa and CC.Fatura=:Fatura and CC.SerieDaFatura=:SerieDaFatura "
    "Order by CC.Ordem, CC.OrdemDeLancamento";
// The instalment's bearer account answers Empresa and Filial of its own.
inline constexpr auto DuplicatasDaFatura =
    "Select D.Empresa EmpresaDaFatura, D.Fatura, D.SerieDaFatura, D.Ordem, D.NossoNumero, D.Vencimento, D.Liquidacao, "
    "D.ValorDaDuplicata, D.Desconto, D.Saldo, D.ValorJurosAoDia, D.ValorDaMulta, D.Portador, D.Bloqueto, "
    "D.SituacaoDaDuplicata, D.SituacaoImpressaoBloqueto, D.ValorTaxaBancaria, CB.Descricao, CB.Empresa, CB.Filial, "
    "CB.Tipo, CB.Banco, CB.DigitoDoBanco, CB.Agencia, CB.DigitoDaAgencia, CB.ContaCorrente, CB.DigitoDaContaCorrente, "
    "CB.LimiteDeCredito, CB.Gerente, CB.Fone "
    "from ContaReceberDuplicata D left join CONTABANCARIA CB on (CB.CodigoDaConta=D.Portador) "
    "where D.Empresa=:Empresa and D.Fatura=:Fatura and D.SerieDaFatura=:SerieDaFatura Order by D.Ordem";
// The text is stored one row per line, so the order by Linha is what makes it readable from top to
// bottom.
inline constexpr auto ObservacoesDaFatura =
    "Select Empresa, Fatura, SerieDaFatura, Linha, Observacao from ContaReceberHistorico "
    "where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura Order by Linha";

// An occurrence code is matched together with its series; joining on the code alone could repeat a
// row for each series that uses it. FilialLancamento and Controle select the bill, whereas the
// returned Filial and Lancamento identify the occurrence itself. They also settle the order of
// occurrences that share a date.
inline constexpr auto OcorrenciasDoCtrc =
    "Select CO.DataDaOcorrencia, CO.SerieDaOcorrencia, CO.CodigoDaOcorrencia, CO.SituacaoDaOcorrencia, CO.Solucionada, "
    "O.Descricao, CO.Filial, CO.Lancamento "
    "from ConhecimentoOcorrencia CO left join Ocorrencia O on "
    "(O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) "
    "where CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle "
    "Order by CO.DataDaOcorrencia, CO.Filial, CO.Lancamento";
// Takes the key of the occurrence, not of the bill. Only the text is returned, sorted by a Linha
// the caller does not see, so rows must be used in the order they arrive.
inline constexpr auto HistoricoDaOcorrencia =
    "Select Historico from ConhecimentoOcorrenciaHst where Filial=:Filial and Lancamento=:Lancamento Order by Linha";

// The invoices of a purchase order or an order code typed in part (F11, F12); the typed text is
// matched literally.
inline constexpr auto NotasPorOrdemDeCompra =
    "Select CNF.FilialLancamento,CNF.Controle,CNF.NotaFiscal,C.RazaoSocial, CNH.Conhecimento from CONHECIMENTONOTAFISCAL CNF "
    "left join CLIENTE C on (CNF.Cnpj=C.Cnpj) left join CONHECIMENTO CNH on (CNF.FilialLancamento=CNH.FilialLancamento and "
    "CNF.Controle=CNH.Controle) where CNF.OrdemDeCompraAlternativo like :OrdemDeCompraAlternativo ESCAPE '\\' "
    "Order by CNF.Controle Desc ";
// The caller has to put a backslash before %, _ and the backslash itself in the typed text, then
// add its own wildcards: 50_A with a trailing wildcard is bound as 50\_A%. Unescaped, the _ would
// match any character. The doubled backslash is C++ escaping; the database receives a single one.
// Invoices whose client or bill is not found stay in the list with null names or numbers, highest
// Controle first.
inline constexpr auto NotasPorPedido =
    "Select CNF.FilialLancamento,CNF.Controle,CNF.NotaFiscal,C.RazaoSocial, CNH.Conhecimento from CONHECIMENTONOTAFISCAL CNF "
    "left join CLIENTE C on (CNF.Cnpj=C.Cnpj) left join CONHECIMENTO CNH on (CNF.FilialLancamento=CNH.FilialLancamento and "
    "CNF.Controle=CNH.Controle) where CNF.PedidoDeCompra like :PedidoDeCompra ESCAPE '\\' Order by CNF.Controle Desc ";

} // namespace consulta

} // namespace cv::billoflading
