/*
 * Holds SQL text as compile-time C string pointers and executes nothing, so binding, transactions
 * and order of calls belong to the callers. Rows hang together by key: FilialLancamento plus
 * Controle identify a payable, Ordem adds the instalment and Sequencia the posting. Postings carry
 * debits and credits from which an instalment's balance is summed, and the instalment row stores
 * copies of those results that callers write back. A payment reads the sums, inserts postings,
 * updates the instalment and then writes the cash-book movement with its cost-centre split.
 * Corrections count or read rows first, then change them, and removal goes from the nested rows
 * outwards.
 */
#pragma once
// Finance's named statements, in the common dialect of both engines, dates as parameters. The
// payables provider's statements, the pay method's reads and writes and the cash book's rows.

namespace cv::finance::consultas {

// A provider name rather than SQL; it must not be passed where a statement is expected.
inline constexpr auto ProviderCP = "DataSetProvider_CP";

// The payable as the entry screen opens it; the maintenance's text joins the chart as well.
inline constexpr auto ContaPagarDoCP = "Select * From CONTAPAGAR where FilialLancamento=:P0 and Controle=:P1";
// The parameters carry the names of the payable's key columns, unlike the positional :P0 and :P1
// of ContaPagarDoCP, so the binding differs between the two.
inline constexpr auto DuplicatasDoCP =
    "Select * from CONTAPAGARDUPLICATA where FilialLancamento=:FilialLancamento and Controle=:Controle order by Ordem";
// One level deeper than the instalments: Ordem is needed here too, otherwise the postings of all
// the payable's instalments would come back mixed, since Sequencia only orders them within one.
inline constexpr auto LancamentosDoCP =
    "Select * from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem "
    "order by Sequencia";
// Notes belong to the payable as a whole, so there is no Ordem in the key; Linha gives their
// reading order.
inline constexpr auto ObservacoesDoCP =
    "Select * from ContaPagarObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle order by Linha";
// The display columns come from the chart and are never written.
inline constexpr auto RateioDoCP =
    "Select CC.FilialLancamento, CC.Controle, CC.Filial, CC.Conta, CC.CentroDeCusto, CC.Ordem, CC.Valor, PC.Id IdConta, "
    "PC.ContaReduzida ContaReduzidaConta, PC.Descricao DescricaoConta, CU.Id IdCusto, CU.ContaReduzida ContaReduzidaCusto, "
    "CU.Descricao DescricaoCusto, PC.Conta ContaConta, CU.Conta ContaCusto from ContaPagarCentroDeCusto CC "
    "left join PlanoDeContas PC on (PC.Id=CC.Conta) left join CentroDeCusto CU on (CU.Id=CC.CentroDeCusto) "
    "where CC.FilialLancamento=:FilialLancamento and CC.Controle=:Controle order by CC.Ordem, CC.CentroDeCusto";

// LancadoPeloSistema is fixed to 'SIM' here and read back by ParcelaDaManutencao and
// ContaDaManutencao, which lets a caller tell these payables from others. Penalty, daily interest
// and discount start at zero rather than null.
inline constexpr auto NovaContaPagar =
    "Insert into ContaPagar (FilialLancamento, Controle, TipoDeConta, Chave, Fornecedor, Diversos, Conta, Custo, Filial, "
    "DataDaCompra, ValorDaCompra, Parcelas, MultaPorAtraso, JurosAoDia, DataDoCadastro, LancadoPeloSistema, Desconto) values "
    "(:FilialLancamento, :Controle, :TipoDeConta, :Chave, :Fornecedor, :Diversos, :Conta, :Custo, :Filial, :DataDaCompra, "
    ":ValorDaCompra, :Parcelas, 0, 0, :DataDoCadastro, 'SIM', 0)";
inline constexpr auto NovaDuplicata =
    "Insert into ContaPagarDuplicata (FilialLancamento, Controle, Ordem, Vencimento, Valor, SituacaoDaDuplicata, Saldo, "
    "Adiantamento, Desconto, Juros, RealOuEstimativa, Estornado) values (:FilialLancamento, :Controle, :Ordem, :Vencimento, "
    ":Valor, 'ABERTA', :Valor, 0, 0, 0, 'REAL', 'NAO')";
// The caller supplies Sequencia, normally from the greatest one returned by the sum statements. A
// debit raises what is owed and a credit lowers it. Codes used in this header are '001' for the
// initial posting, '002' payment, '003' interest, '004' discount and '005' the counter-posting of
// a reversal.
inline constexpr auto NovoLancamento =
    "Insert into ContaPagarDuplicataCC (FilialLancamento, Controle, Ordem, Sequencia, CodigoDeLancamento, DataDoLancamento, "
    "Debito, Credito, Estornado) values (:FilialLancamento, :Controle, :Ordem, :Sequencia, :Codigo, :Data, :Debito, :Credito, "
    "'NAO')";
// Ordem ties the share to one instalment, which is what lets ApagaRateioDaParcela remove it
// without touching the others.
inline constexpr auto NovoRateio =
    "Insert into ContaPagarCentroDeCusto (FilialLancamento, Controle, Filial, Conta, CentroDeCusto, Ordem, Valor) values "
    "(:FilialLancamento, :Controle, :Filial, :Conta, :CentroDeCusto, :Ordem, :Valor)";
// The flag is read per type, while MaioresDocumentos searches per type and branch, so each branch
// has its own run of numbers. That search compares text, and a value such as '1234A678' can fall
// between its bounds, hence several candidates instead of just the greatest.
inline constexpr auto TipoNumerado = "Select AutoNumeracaoDoc from ContaPagarTipoDeConta where TipoDeConta=:TipoDeConta";
// The greatest eight-character documents of a type and branch that may be numbers, greatest first.
inline constexpr auto MaioresDocumentos =
    "Select Chave from ContaPagar where TipoDeConta=:TipoDeConta and Filial=:Filial and Length(Chave)=8 and "
    "Chave between '00000000' and '99999999' order by Chave desc limit 50";
// Yields no row when the branch has no setting for that kind of posting; nothing is defaulted
// here.
inline constexpr auto LancamentoAutomatico =
    "Select IdPlanoDeConta, IdCentroDeCusto from LancamentoAutomaticoContaECusto where Filial=:Filial and "
    "TipoDeLancamento=:TipoDeLancamento";

// The pay method's reads: the instalment under its lock, its balance and its discounts posted.
// The instalment to pay with its payable and its postings: balance, discounts and interest
// (reversed postings left out) and the greatest Sequencia.
// A reversed posting stays and its "005" counter-posting balances it, so the balance sums every
// posting, while the discounts and interest leave the reversed ones out.
#define CV_SOMA_DA_DUPLICATA(expr) \
    "(Select Coalesce(Sum(" expr "), 0) from CONTAPAGARDUPLICATACC L where L.FilialLancamento=DP.FilialLancamento and " \
    "L.Controle=DP.Controle and L.Ordem=DP.Ordem and Coalesce(L.Estornado, 'NAO')<>'SIM')"
// The four computed columns have no alias, so they are read by position: balance, discounts,
// interest, greatest Sequencia, at zero-based 9 to 12. Adding a column before them shifts them.
// Subqueries keep one row per instalment without grouping. Example: debit 100 ('001'), a reversed
// discount credit 10 ('004') and its '005' debit 10 give balance 100 and discounts 0. Without
// postings the sums are 0 but the greatest Sequencia is null.
inline constexpr auto DuplicataParaPagar =
    "Select DP.SituacaoDaDuplicata, DP.Valor, DP.RealOuEstimativa, DP.Adiantamento, CP.Conta, CP.Custo, CP.TipoDeConta, "
    "CP.Chave, CP.Diversos, "
    "(Select Coalesce(Sum(Coalesce(L.Debito, 0) - Coalesce(L.Credito, 0)), 0) from CONTAPAGARDUPLICATACC L where "
    "L.FilialLancamento=DP.FilialLancamento and L.Controle=DP.Controle and L.Ordem=DP.Ordem), "
    CV_SOMA_DA_DUPLICATA("case when L.CodigoDeLancamento='004' then Coalesce(L.Credito, 0) else 0 end") ", "
    CV_SOMA_DA_DUPLICATA("case when L.CodigoDeLancamento='003' then Coalesce(L.Debito, 0) else 0 end") ", "
    "(Select Max(S.Sequencia) from CONTAPAGARDUPLICATACC S where S.FilialLancamento=DP.FilialLancamento and "
    "S.Controle=DP.Controle and S.Ordem=DP.Ordem) from CONTAPAGARDUPLICATA DP inner join CONTAPAGAR CP on "
    "(CP.FilialLancamento=DP.FilialLancamento and CP.Controle=DP.Controle) where DP.FilialLancamento=:FilialLancamento and "
    "DP.Controle=:Controle and DP.Ordem=:Ordem";
#undef CV_SOMA_DA_DUPLICATA
// The same sums alone, after an estimate took its new value.
inline constexpr auto ContasDaDuplicata =
    "Select Coalesce(Sum(Coalesce(Debito, 0) - Coalesce(Credito, 0)), 0), "
    "Coalesce(Sum(case when Coalesce(Estornado, 'NAO')<>'SIM' and CodigoDeLancamento='004' then Coalesce(Credito, 0) else 0 end), 0), "
    "Coalesce(Sum(case when Coalesce(Estornado, 'NAO')<>'SIM' and CodigoDeLancamento='003' then Coalesce(Debito, 0) else 0 end), 0), "
    "Max(Sequencia) from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem";
// Also turns the estimate into 'REAL', so a later read no longer sees it as one. Saldo is left
// alone and the postings still hold the old amount until DebitoDoLancamentoInicial runs.
inline constexpr auto NovoValorDaEstimativa =
    "Update CONTAPAGARDUPLICATA set Valor=:Valor, RealOuEstimativa='REAL' where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle and Ordem=:Ordem";
// Needed beside NovoValorDaEstimativa because the balance comes from postings. If an estimate of
// 100 becomes 120, this debit must become 120 before ContasDaDuplicata is read, or the balance
// would still start from 100.
inline constexpr auto DebitoDoLancamentoInicial =
    "Update CONTAPAGARDUPLICATACC set Debito=:Debito where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Ordem=:Ordem and CodigoDeLancamento='001'";
// Values replace the stored ones and are not added to them, so the caller passes totals: after
// payments of 40 and 30, Adiantamento must arrive as 70 if it is to hold both.
inline constexpr auto DuplicataPaga =
    "Update CONTAPAGARDUPLICATA set SituacaoDaDuplicata=:Situacao, DataDaLiquidacao=:Liquidacao, Saldo=:Saldo, "
    "Adiantamento=:Adiantamento, Desconto=:Desconto, Juros=:Juros, ContaBancaria=:ContaBancaria, Usuario=:Usuario where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem";
// May return several accounts; the ordering makes the first one the same on each run.
inline constexpr auto ContaCaixaDaFilial =
    "Select Conta from ContaPagarConta where Filial=:Filial and Sistema='CAIXA' order by Conta";
// The Situacao test makes this a conditional change: a cheque in another state, or one already
// cleared, matches no row and keeps its clearing date. The affected-row count tells the caller
// which happened.
inline constexpr auto ChequeCompensado =
    "Update Cheque set Situacao='COMPENSADO', DataDeCompensacao=:Data where IDCheque=:IDCheque and Situacao='CHEQUE IMPRESSO'";
// Reads the bank account whatever the cheque's Situacao, and gives no row for an unknown cheque.
inline constexpr auto ContaDoCheque = "Select ContaBancaria from Cheque where IDCheque=:IDCheque";

// The cash book.
inline constexpr auto NovoMovimentoDeCaixa =
    "Insert into Caixa (ContaCaixa, Filial, Controle, OrdemDeLancamento, TipoDeConta, Documento, Conta, CentroDeCusto, Data, "
    "Debito, Credito, ClienteFornecedorTransacao, Historico1, Sistema, CPFilial, CPControle, CPOrdem, CREmpresa, CRFatura, "
    "CRSerieDaFatura, CROrdem, TipoDeTransacao, Usuario) values (:ContaCaixa, :Filial, :Controle, :OrdemDeLancamento, "
    ":TipoDeConta, :Documento, :Conta, :CentroDeCusto, :Data, :Debito, :Credito, :ClienteFornecedorTransacao, :Historico1, "
    "'SIM', :CPFilial, :CPControle, :CPOrdem, :CREmpresa, :CRFatura, :CRSerieDaFatura, :CROrdem, :TipoDeTransacao, :Usuario)";
// Returns the shares of all instalments, so a caller working on one must pick its rows by Ordem;
// the sort keeps them together.
inline constexpr auto RateioDaConta =
    "Select Ordem, CentroDeCusto, Conta, Valor from ContaPagarCentroDeCusto where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle order by Ordem, CentroDeCusto";
// Here Controle follows ContaCaixa and Filial as the cash movement's own key. The payable's number
// goes into CPControle of the movement, and the two must not be swapped.
inline constexpr auto NovoRateioDoCaixa =
    "Insert into CaixaCentroDeCusto (ContaCaixa, Filial, Controle, CentroDeCusto, Valor, Conta) values (:ContaCaixa, :Filial, "
    ":Controle, :CentroDeCusto, :Valor, :Conta)";


// The maintenance's corrections (finance/server/Manutencao).
inline constexpr auto ParcelaDaManutencao =
    "Select DP.SituacaoDaDuplicata, DP.RealOuEstimativa, DP.Vencimento, CP.DataDaCompra, CP.LancadoPeloSistema, DP.Adiantamento, "
    "CP.Conta, CP.Custo, CP.TipoDeConta, CP.Chave, CP.Diversos, DP.ContaBancaria from CONTAPAGARDUPLICATA DP inner join "
    "CONTAPAGAR CP on (CP.FilialLancamento=DP.FilialLancamento and CP.Controle=DP.Controle) where "
    "DP.FilialLancamento=:FilialLancamento and DP.Controle=:Controle and DP.Ordem=:Ordem";
// Works for a payable without instalments, where ParcelaDaManutencao would find nothing. No row
// means the payable does not exist.
inline constexpr auto ContaDaManutencao =
    "Select LancadoPeloSistema from CONTAPAGAR where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Counts instalments in whatever state, cancelled ones included, and gives 0 rather than no row
// for an unknown payable.
inline constexpr auto ParcelasDaConta =
    "Select Count(*) from CONTAPAGARDUPLICATA where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Compared with ParcelasDaConta it shows whether all instalments share a state: 3 and 3 means yes,
// 2 and 3 means one differs. Both are 0 when there are no instalments, so equality alone does not
// prove that any exist.
inline constexpr auto ParcelasNaSituacao =
    "Select Count(*) from CONTAPAGARDUPLICATA where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "SituacaoDaDuplicata=:SituacaoDaDuplicata";
// Payment postings ("002"), reversed or not: a payable that moved money keeps its trail.
inline constexpr auto PagamentosDaConta =
    "Select Count(*) from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "CodigoDeLancamento='002'";
// Reversed payments count here too, as in PagamentosDaConta.
inline constexpr auto PagamentosDaParcela =
    "Select Count(*) from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Ordem=:Ordem and CodigoDeLancamento='002'";
// A posting with its kind's reversibility.
inline constexpr auto LancamentoParaEstornar =
    "Select CPD.CodigoDeLancamento, CPD.Debito, CPD.Credito, CPD.Estornado, CPTL.Estorno, CPD.DataDoLancamento from "
    "CONTAPAGARDUPLICATACC CPD left join CONTAPAGARTIPODELANCAMENTO CPTL on (CPTL.CodigoDoLancamento=CPD.CodigoDeLancamento) "
    "where CPD.FilialLancamento=:FilialLancamento and CPD.Controle=:Controle and CPD.Ordem=:Ordem and CPD.Sequencia=:Sequencia";
// A null Estornado counts as not reversed. Several postings can match, and they come oldest
// Sequencia first.
inline constexpr auto LancamentosDoCodigo =
    "Select Sequencia from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Ordem=:Ordem and CodigoDeLancamento=:CodigoDeLancamento and Coalesce(Estornado, 'NAO')<>'SIM' order by Sequencia";
// Only sets the mark; amounts stay and still enter the balance. With debit 100 and payment 40 the
// balance is 60, and marking the payment leaves it at 60 until a '005' debit of 40 brings it back
// to 100. The paid total, which skips marked rows, drops at once, so both writes belong together.
inline constexpr auto LancamentoEstornado =
    "Update CONTAPAGARDUPLICATACC set Estornado='SIM' where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Ordem=:Ordem and Sequencia=:Sequencia";
// The instalment's columns recomputed from its postings after a discount or a reversal.
inline constexpr auto DuplicataRecalculada =
    "Update CONTAPAGARDUPLICATA set SituacaoDaDuplicata=:Situacao, DataDaLiquidacao=:Liquidacao, Saldo=:Saldo, "
    "Adiantamento=:Adiantamento, Desconto=:Desconto where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Ordem=:Ordem";
// Like ContasDaDuplicata, except that the third column is payments ('002') and not interest, so
// the two results are not interchangeable by position. Debit 200, payment 50 and discount 10 give
// 140, 10, 50. An instalment without postings still yields one row: zeros and a null Sequencia.
inline constexpr auto SomasDaParcela =
    "Select Coalesce(Sum(Coalesce(Debito, 0) - Coalesce(Credito, 0)), 0), "
    "Coalesce(Sum(case when Coalesce(Estornado, 'NAO')<>'SIM' and CodigoDeLancamento='004' then Coalesce(Credito, 0) else 0 end), 0), "
    "Coalesce(Sum(case when Coalesce(Estornado, 'NAO')<>'SIM' and CodigoDeLancamento='002' then Coalesce(Credito, 0) else 0 end), 0), "
    "Max(Sequencia) from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem";
// The cash-book movement a payment of the instalment wrote, newest first.
inline constexpr auto CaixaDoPagamento =
    "Select ContaCaixa, Filial, Conta, CentroDeCusto, TipoDeConta, Documento, ClienteFornecedorTransacao, Debito from Caixa where "
    "CPFilial=:FilialLancamento and CPControle=:Controle and CPOrdem=:Ordem and TipoDeTransacao=:TipoDeTransacao "
    "order by Data desc, Controle desc";
// Touches one instalment; the others keep their due dates.
inline constexpr auto NovoVencimento =
    "Update CONTAPAGARDUPLICATA set Vencimento=:Vencimento where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Ordem=:Ordem";
// The purchase date lives on the payable, so a change applies to all its instalments at once and
// must suit each of their due dates.
inline constexpr auto NovaEmissao =
    "Update CONTAPAGAR set DataDaCompra=:DataDaCompra where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Instalments in other states keep both state and balance. Only the Saldo column goes to zero: the
// postings stay, so summing them again would still give the old balance.
inline constexpr auto ParcelasDesativadas =
    "Update CONTAPAGARDUPLICATA set SituacaoDaDuplicata='CANCELADA', Saldo=0 where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle and SituacaoDaDuplicata='ABERTA'";
// An unknown Id and '0000' both give no row, so one emptiness test rejects either before the Id is
// written by NovoPlanoDaConta.
inline constexpr auto FolhaDoPlano = "Select ContaReduzida, Descricao from PLANODECONTAS where Id=:Id and Id<>'0000'";
inline constexpr auto FolhaDoCentro = "Select ContaReduzida, Descricao from CENTRODECUSTO where Id=:Id and Id<>'0000'";
// The account is stored on the payable and again on its allocation rows, so NovoPlanoDoRateio has
// to follow or the two disagree.
inline constexpr auto NovoPlanoDaConta =
    "Update CONTAPAGAR set Conta=:Id where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Overwrites the account on all the payable's allocation rows, across instalments. Shares of 60
// and 40 on different accounts keep their amounts but end on the same account.
inline constexpr auto NovoPlanoDoRateio =
    "Update ContaPagarCentroDeCusto set Conta=:Id where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Pairs with NovoCentroDoRateio for the same reason as the account statements: the cost centre is
// held in both places.
inline constexpr auto NovoCentroDaConta =
    "Update CONTAPAGAR set Custo=:Id where FilialLancamento=:FilialLancamento and Controle=:Controle";
// RateioDaConta reads these rows, so later cash-book splits take the new cost centre; splits
// already copied to CaixaCentroDeCusto are unchanged.
inline constexpr auto NovoCentroDoRateio =
    "Update ContaPagarCentroDeCusto set CentroDeCusto=:Id where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Linha comes from the caller and decides where ObservacoesDoCP shows the note. Sistema is fixed
// to 'SIM', marking the line as written by the program.
inline constexpr auto NovaLinhaDoHistorico =
    "Insert into ContaPagarObservacao (FilialLancamento, Controle, Linha, Observacao, Sistema) values (:FilialLancamento, "
    ":Controle, :Linha, :Observacao, 'SIM')";
// Removal of a payable's rows, the nested ones first; the instalment's own rows by Ordem.
inline constexpr auto ApagaLancamentosDaConta =
    "Delete from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Runs after ApagaLancamentosDaConta, since postings refer to the instalments by Ordem and would
// be left without a parent.
inline constexpr auto ApagaParcelasDaConta =
    "Delete from CONTAPAGARDUPLICATA where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto ApagaObservacoesDaConta =
    "Delete from ContaPagarObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto ApagaRateioDaConta =
    "Delete from ContaPagarCentroDeCusto where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Clears a table that the other statements here neither read nor fill, so this step is easily
// overlooked when removing a payable.
inline constexpr auto ApagaContabilDaConta =
    "Delete from ContaPagarContaContabil where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Goes last, because the rows removed by the statements above carry this payable's key.
inline constexpr auto ApagaConta = "Delete from CONTAPAGAR where FilialLancamento=:FilialLancamento and Controle=:Controle";
// With the next two statements this removes a single instalment; the payable, its notes and its
// other instalments remain.
inline constexpr auto ApagaLancamentosDaParcela =
    "Delete from CONTAPAGARDUPLICATACC where FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem";
inline constexpr auto ApagaRateioDaParcela =
    "Delete from ContaPagarCentroDeCusto where FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem";
// Comes after the postings and shares of the same Ordem. Remaining instalments keep their Ordem,
// so gaps such as 1, 3 can appear.
inline constexpr auto ApagaParcela =
    "Delete from CONTAPAGARDUPLICATA where FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem";

} // namespace cv::finance::consultas
