#pragma once
// The named SQL of the payables reports.

namespace cv::finance::relatorios::consultas {

// The cash-book debits of one branch that paid payables in a period, one row per apportionment
// row, with the descriptions of the cost centre, the account and the supplier joined in. The
// apportionment rows belong to the paid instalment through its own key (FilialLancamento,
// Controle, Ordem), so a payment is listed once under each of its instalment's rows.
inline constexpr auto CentroCustoConta =
    "Select CP.FilialLancamento, CP.Diversos as Fornecedor, CPCC.Filial As FilialRateio, CPCC.Conta, CPCC.CentroDeCusto, "
    "CP.DataDaCompra, Cx.Data as DataDaLiquidacao, Cx.Debito As ValorRateio, CC.Descricao as DescricaoCentro, "
    "Pl.Descricao as DescricaoConta, Cl.RazaoSocial as NomeFornecedor From CAIXA Cx left join ContaPagar CP on "
    "(CP.FilialLancamento=Cx.CPFilial and CP.Controle=Cx.CPControle) inner join ContaPagarCentroDeCusto CPCC on "
    "(CPCC.FilialLancamento=Cx.CPFilial and CPCC.Controle=Cx.CPControle and CPCC.Ordem=Cx.CPOrdem) inner join PLANODECONTAS Pl on (CPCC.Conta=Pl.Id) "
    "inner join CENTRODECUSTO CC on (CPCC.CentroDeCusto=CC.Id) left join CLIENTE Cl on (Cl.Cnpj=CP.Diversos) where "
    "Cx.Data>=:DataInicio and Cx.Data<=:DataFim and (Cx.Filial=:Filial and Cx.Debito > 0) "
    "order by CPCC.Filial, CPCC.CentroDeCusto, CPCC.Conta, Cx.Data, Cx.Controle";
inline constexpr auto FiliaisMenosFR = "Select Filial,Sigla from FILIAL where Filial<>:P0 Order By Filial";

// The payables listings: one row per instalment with the supplier's name and the account's
// description, then the conditions each listing adds in its order.
inline constexpr auto ListagemContasPagar =
    "Select CP.DataDaCompra, CP.Conta, CP.TipoDeConta, CP.Chave, CPD.Ordem, CPD.Vencimento, CPD.Valor, "
    "(Select Cli.RazaoSocial From Cliente Cli Where Cli.Cnpj = Cp.Fornecedor) as Fornecedor, "
    "(Select Con.Descricao From PLANODECONTAS Con Where Con.Id = CP.Conta) as NomeDaConta From CONTAPAGAR CP, CONTAPAGARDUPLICATA CPD "
    "where (CP.FilialLancamento = CPD.FilialLancamento) and (CP.Controle = CPD.Controle)";
inline constexpr auto ListagemContasPagas =
    "Select CP.DataDaCompra, CP.Conta, CP.TipoDeConta, CP.Chave, CPD.Ordem, CPD.Vencimento, CPD.DataDaLiquidacao, CPD.Valor, "
    "(Select Cli.RazaoSocial From Cliente Cli Where Cli.Cnpj = Cp.Fornecedor) as Fornecedor, "
    "(Select Con.Descricao From PLANODECONTAS Con Where Con.Id = CP.Conta) as NomeDaConta From CONTAPAGAR CP, CONTAPAGARDUPLICATA CPD "
    "where (CP.FilialLancamento = CPD.FilialLancamento) and (CP.Controle = CPD.Controle)";
inline constexpr auto ListagemPeriodoDeVencimento = "(CPD.Vencimento>=:P0) and (CPD.Vencimento<=:P1)";
inline constexpr auto ListagemPeriodoDePagamento = "(CPD.DataDaLiquidacao>=:P0) and (CPD.DataDaLiquidacao<=:P1)";
inline constexpr auto ListagemFilial = "(CP.Filial=:P2)";
inline constexpr auto ListagemFilialLancamento = "(CP.FilialLancamento =:P2)";
inline constexpr auto ListagemConta = "(CP.Conta=:P3)";
inline constexpr auto ListagemSituacao = "CPD.SituacaoDaDuplicata=:SituacaoDaDuplicata";
inline constexpr auto ListagemOrdemPorConta = " Order By CP.Conta, CP.DataDaCompra";
inline constexpr auto ListagemOrdemPorPagamento = " Order By CPD.DataDaLiquidacao";
// the due-date listing sets every parameter: the widest period and "%" when nothing is chosen
inline constexpr auto ListagemPorVencimento =
    " and (CPD.Vencimento between :DataInicial and :DataFinal) and (CP.Filial like :FilialLancamento) and (CP.Conta like :Conta) "
    "Order By CPD.Vencimento";
inline constexpr auto ListagemFiliais = "Select Filial, Sigla From FILIAL where Filial <> :P0";
inline constexpr auto ListagemFiliaisFaturamento = "Select Sigla, Filial From Filial Where Filial <> :P0";
inline constexpr auto ListagemContasDoPlano = "Select  ID, Descricao from PLANODECONTAS where Substr(Conta,1,1)=:P0 Order By Descricao";

} // namespace cv::finance::relatorios::consultas
