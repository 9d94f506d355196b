/*
 * Holds the SQL of the cash screens, the reports, the closing and the bank statement as text
 * constants whose values arrive as named parameters. Balances live in the same table as the
 * movements and are told apart by OrdemDeLancamento: '000000' and '999999' for a closing,
 * '9999999999' for the statement's daily balance. The filters on that column keep a balance from
 * being counted as a movement. Some constants are whole statements, others are tails to be joined
 * to MovimentoDoCaixa.
 */
#pragma once
// The named SQL of the cash screens, the closing and the cash movement reports.

namespace cv::finance::caixa::consultas {

// The balance rows of a closing and how the readers tell them apart.
inline constexpr auto OrdemSaldoAnterior = "000000";
// Compared as text, "000000" comes before an order such as "000123" and "999999" after it, so
// sorting by date and order puts the opening balance ahead of the day's movements and the closing
// balance behind them.
inline constexpr auto OrdemSaldo = "999999";
inline constexpr auto HistoricoSaldo = "SALDO";
inline constexpr auto HistoricoSaldoAnterior = "SALDO ANTERIOR";

// The cash accounts of the branches (every branch; with ContasCaixaDaFilial one branch).
inline constexpr auto ContasCaixa =
    "Select Cta.Filial, Cta.Conta As IDConta, Pla.Conta, Pla.Descricao From CONTAPAGARCONTA Cta, PLANODECONTAS Pla where "
    "Cta.Sistema='CAIXA' and Cta.Conta=Pla.Id";
// Differs from ContasCaixa only by the :Filial filter, so that parameter is set for this text
// alone. The columns of both have to stay the same, as encheListaDeCaixas reads them by name.
inline constexpr auto ContasCaixaDaFilial =
    "Select Cta.Filial, Cta.Conta As IDConta, Pla.Conta, Pla.Descricao From CONTAPAGARCONTA Cta, PLANODECONTAS Pla where "
    "Cta.Sistema='CAIXA' and Cta.Conta=Pla.Id and Cta.Filial=:Filial";

// The closing (server).
inline constexpr auto ContaCaixaRegistrada =
    "Select Count(*) from ContaPagarConta where Filial=:Filial and Conta=:ContaCaixa and Sistema='CAIXA'";
// The closing's own rows only: what a user types never moves the last closing.
inline constexpr auto UltimoFechamento =
    "Select Max(Data) as DataFechamento From CAIXA where ContaCaixa=:ContaCaixa and Fechamento='SIM' and OrdemDeLancamento=:Ordem";
// Shares the alias DataFechamento with UltimoFechamento, so either result is read under one field
// name. Min and Max answer one row holding null when nothing matches, not an empty result.
inline constexpr auto PrimeiroMovimento = "Select Min(Data) as DataFechamento From CAIXA where ContaCaixa=:ContaCaixa";
// Both ends of the period count. Balance rows come along with the movements, and OrdemDeLancamento
// and Fechamento are selected so that the reader can tell them apart.
inline constexpr auto MovimentoDoFechamento =
    "Select Credito, Debito, OrdemDeLancamento, Fechamento from CAIXA where ContaCaixa=:ContaCaixa and Filial=:Filial and "
    "Data>=:Inicio and Data<=:Fim";
// Fechamento is fixed to 'SIM', the mark UltimoFechamento searches for; a balance written without
// it would not count as a closing.
inline constexpr auto NovoSaldo =
    "Insert Into CAIXA (ContaCaixa, Filial, Controle, Historico1, Data, Debito, Credito, OrdemDeLancamento, Fechamento) Values "
    "(:ContaCaixa, :Filial, :Controle, :Historico1, :Data, :Debito, :Credito, :OrdemDeLancamento, 'SIM')";

// The cash movement reports' opening balance.
inline constexpr auto SaldoTransportado =
    "Select Data, Debito, Credito from CAIXA where OrdemDeLancamento = :P0 and ContaCaixa = :P1 and Filial = :P2 and Data <= :P3 "
    "order by data desc LIMIT 1";
// The start date counts and the end date does not: with P4 at 1 March and P5 at 15 March, the 1st
// to the 14th are added. A sum over no rows is null, not 0.
inline constexpr auto SomaDosDebitos =
    "select sum(Debito) From caixa where OrdemDeLancamento <> :P0 and OrdemDeLancamento <> :P1 and ContaCaixa = :P2 and Filial = :P3 "
    "and Data >= :P4 and Data < :P5";
// The filters and parameter order match SomaDosDebitos; changing one alone would make the two sums
// cover different movements.
inline constexpr auto SomaDosCreditos =
    "select sum(Credito) From caixa where OrdemDeLancamento <> :P0 and OrdemDeLancamento <> :P1 and ContaCaixa = :P2 and Filial = :P3 "
    "and Data >= :P4 and Data < :P5";
// The movements of each report, in runs of one date (the chart's number once: the cash book has a
// Conta of its own).
inline constexpr auto MovimentoDoRelatorio =
    "Select Cx.*, Pc.Descricao, Pc.Conta as NumeroConta From Caixa Cx Left Join PlanoDeContas Pc on (Cx.Conta=Pc.Id) "
    "where Cx.OrdemDeLancamento <> '000000' and Cx.OrdemDeLancamento <> '999999' and Cx.Filial = :P1 and Cx.ContaCaixa = :P2 and "
    "Cx.Data >= :P3 and Cx.Data <= :P4 order by Cx.Data, Cx.OrdemDeLancamento, Cx.Controle";
// The parameters are numbered differently from MovimentoDoRelatorio: here P2 is the account and P3
// the branch, there P1 is the branch and P2 the account. A movement without a chart account keeps
// its row, with a null NumeroConta from the subselect.
inline constexpr auto MovimentoDoRelatorioPorCentro =
    "Select cx.*, (Select cont.Conta From PlanoDeContas cont Where Cont.Id = cx.Conta) as NumeroConta From caixa cx where "
    "OrdemDeLancamento <> :P0 and OrdemDeLancamento <> :P1 and ContaCaixa = :P2 and Filial = :P3 and Data >= :P4 and Data <= :P5 "
    "order by cx.Data, cx.OrdemDeLancamento, cx.Controle";

// The cash book's provider: the movement with its chart and cost-centre joins and its nested
// apportionment rows; the search adds the period and the account.
inline constexpr auto ProviderCaixa = "DataSetProvider_Caixa";
inline constexpr auto TelaCaixa = "Form_Caixa";
// Has no where of its own; one of the two tails below is appended, and each begins with a blank to
// keep the words apart. The left joins keep movements that lack a chart account or a cost centre.
inline constexpr auto MovimentoDoCaixa =
    "Select C.*, PC.Parent, PC.Conta as ContaPC, PC.Descricao as DescricaoPC, PC.Tipo, CC.Parent as ParentCC, CC.Conta as ContaCC, "
    "CC.Descricao as DescricaoCC from Caixa C left join PlanoDeContas PC on (C.Conta=PC.Id) left join CentroDeCusto CC on "
    "(C.CentroDeCusto=CC.Id)";
// Gives the dataset its columns without loading the movements of an account.
inline constexpr auto MovimentoVazio = " where C.ContaCaixa is null Order by C.Data, C.OrdemDeLancamento";
inline constexpr auto MovimentoDoPeriodo =
    " where C.Data Between :Inicio AND :Fim and C.ContaCaixa=:ContaCaixa  Order by C.Data, C.OrdemDeLancamento ";
inline constexpr auto RateioDoCaixa =
    "Select * from CaixaCentroDeCusto where ContaCaixa=:ContaCaixa and Filial=:Filial and Controle=:Controle";
// Uses the same three-part key as RateioDoCaixa: ContaCaixa, Filial and Controle together pick the
// movement.
inline constexpr auto SistemaDoMovimento =
    "Select Sistema, Fechamento from Caixa where ContaCaixa=:ContaCaixa and Filial=:Filial and Controle=:Controle";
inline constexpr auto AutoNumeracaoDoTipo = "Select AutoNumeracaoDoc from ContaPagarTipoDeConta where TipoDeConta=:TipoDeConta";
// The screen's look-ups.
inline constexpr auto ContasBancarias =
    "Select CodigoDaConta, Tipo, Banco, DigitoDoBanco, Agencia, Descricao, ContaCorrente, CodigoDaConta || ' ' || "
    "COALESCE(Banco, '') || ' ' || COALESCE(ContaCorrente, '') || ' ' || COALESCE(Descricao, '') as Exibicao from ContaBancaria "
    "order by CodigoDaConta";
inline constexpr auto TiposDeDocumento =
    "Select TipoDeConta, AutoNumeracaoDoc from ContaPagarTipoDeConta where TipoDeConta<>'CONTRATO DE FRETE' and TipoDeConta<>'AVARIA' "
    "and TipoDeConta<>'RECIBO DE COMISSAO' order by TipoDeConta";
inline constexpr auto ContaDoPlano = "Select Conta, Descricao from PlanoDeContas where Id=:P0";
inline constexpr auto ContaDoCentro = "Select Conta, Descricao from CentroDeCusto where Id=:P0";
// Matches :Data exactly and does not look further back, so a day without such a row gives no
// result.
inline constexpr auto SaldoDoDiaAnterior =
    "Select ClienteFornecedorTransacao,SaldoDiario from Caixa where ContaCaixa=:ContaCaixa and Data=:Data and "
    "OrdemDeLancamento=:OrdemDeLancamento";

// The bank statement's daily balance rows (server).
inline constexpr auto ContaBancariaExiste = "Select Count(*) from ContaBancaria where CodigoDaConta=:CodigoDaConta";
// All three balance orders are left out so that an earlier balance is not added in again. Controle
// comes last in the sort to break ties within one date and order.
inline constexpr auto MovimentosDoExtrato =
    "Select Data, Debito, Credito, Filial from Caixa where ContaCaixa=:ContaCaixa and Data>=:Inicio and Data<:Fim and "
    "OrdemDeLancamento<>'9999999999' and OrdemDeLancamento<>'999999' and OrdemDeLancamento<>'000000' "
    "order by Data, OrdemDeLancamento, Controle";
// Supplies the Filial and Controle by which GravaSaldoDiario updates a balance row that already
// exists.
inline constexpr auto SaldosDiariosDoExtrato =
    "Select Data, Filial, Controle from Caixa where ContaCaixa=:ContaCaixa and OrdemDeLancamento='9999999999' and Data>=:Inicio and "
    "Data<:Fim";
inline constexpr auto GravaSaldoDiario =
    "Update Caixa set SaldoDiario=:Valor where ContaCaixa=:ContaCaixa and Filial=:Filial and Controle=:Controle";
// As text '9999999999' sorts after '999999', which puts this row last in its day. The amount goes
// into SaldoDiario and not into Debito or Credito, where sums of movements would meet it.
inline constexpr auto NovoSaldoDiario =
    "Insert Into Caixa (ContaCaixa, Filial, Controle, OrdemDeLancamento, Data, ClienteFornecedorTransacao, SaldoDiario, Sistema) "
    "Values (:ContaCaixa, :Filial, :Controle, '9999999999', :Data, 'SALDO DO DIA', :Valor, 'SIM')";
inline constexpr auto ZeraSaldosDoPeriodo =
    "UpDate Caixa set SaldoDiario=0 where ContaCaixa=:ContaCaixa and OrdemDeLancamento='9999999999' and Data>=:Inicio and Data<:Fim";
// Writes one value to every daily balance row of the span, Fim excluded: Inicio on the 5th and Fim
// on the 8th reach the 5th, 6th and 7th.
inline constexpr auto SaldoDesdeODia =
    "UpDate Caixa Set SaldoDiario=:Valor where ContaCaixa=:ContaCaixa and Data>=:Inicio and Data<:Fim and "
    "OrdemDeLancamento='9999999999'";

} // namespace cv::finance::caixa::consultas
