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

} // namespace cv::finance::relatorios::consultas
