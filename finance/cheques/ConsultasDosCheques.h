/*
 * Supplies SQL as compile-time text, some of it whole statements and some of it fragments that a
 * caller joins end to end. Appended fragments begin with a blank, conditions begin with And and so
 * need a Where before them, and a sort has to come last. Values travel as named parameters, so a
 * caller binds the ones belonging to the fragments it really appended. Two keys run through the
 * statements: IDCheque ties a cheque to its links and history, while the column Cheque is the
 * written number, which is looked up together with ContaBancaria.
 */
#pragma once
// The cheques' named statements, shared by the cheque screens, the compensation tab and the
// financial server's cheque methods, in the common dialect of both engines.

namespace cv::finance::cheques::consultas {

inline constexpr auto ProviderCheque = "DataSetProvider_Cheque";
inline constexpr auto ProviderBanco = "DataSetProvider_Banco";

// The register's cheque with its account; the screen appends its condition. The account's
// columns come as texts of their own, so a delta of the cheque never aims at the account.
inline constexpr auto Cheque =
    " Select Ch.*, Coalesce(CB.CodigoDaConta, '') as CodigoDaConta, Coalesce(CB.Banco, '') as Banco, Coalesce(CB.DigitoDoBanco, '') as "
    "DigitoDoBanco, Coalesce(CB.Descricao, '') as Descricao, Coalesce(CB.Agencia, '') as Agencia, Coalesce(CB.DigitoDaAgencia, '') as "
    "DigitoDaAgencia, Coalesce(CB.ContaCorrente, '') as ContaCorrente, Coalesce(CB.DigitoDaContaCorrente, '') as DigitoDaContaCorrente  "
    "from Cheque Ch  left join ContaBancaria CB on (CB.CodigoDaConta = Ch.ContaBancaria) ";
// Here :Cheque carries the IDCheque, whereas in PesquisaNumero the same parameter name carries the
// written number as a text pattern. Binding one where the other is meant finds the wrong cheque or
// none.
inline constexpr auto PorIdCheque = " Where Ch.IDCheque = :Cheque";
inline constexpr auto ChequeConta = "Select * from ChequeConta where IDCheque=:IDCheque order by IDChequeConta";
// IdChequeConta is ChequeFatura's own row key here, in spite of its name; it does not point to the
// rows of ChequeConta.
inline constexpr auto ChequeFaturas = "Select * from ChequeFatura where IdCheque=:IdCheque order by IdChequeConta";
// Linha sets the history's order, and IncluiHistoricoDoCheque works out the next one from the
// greatest it finds, so two lines of one cheque should not share a value.
inline constexpr auto ChequeObservacao = "Select * from ChequeObservacao where IdCheque=:IdCheque order by Linha";

// The register's search, in the order its parts are appended.
inline constexpr auto Pesquisa =
    " Select Ch.IdCheque, Ch.Cheque, Ch.Filial, Ch.DataDeLancamento, Ch.Portador, Ch.Valor, Ch.Vencimento, Ch.Situacao, "
    "Ch.DataDeCompensacao  From Cheque Ch ";
// Goes between Pesquisa and PesquisaOnde. Being a left join, it keeps a cheque whose ContaBancaria
// matches no account.
inline constexpr auto PesquisaComConta = " Left Join ContaBancaria CB on (CB.CodigoDaConta = Ch.ContaBancaria) ";
// Always true, so that each optional condition can start with And whichever of them comes first,
// and the text stays valid when none is appended.
inline constexpr auto PesquisaOnde = " Where (1 = 1) ";
// The number is compared as text so that a pattern works: '12%' finds 12, 120 and 1234, while '12'
// without a wildcard finds only 12.
inline constexpr auto PesquisaNumero = " And CAST(Ch.Cheque AS VARCHAR(20)) like :Cheque ";
// Both ends count as inside. If a stored value has a time of day, a DataFinal at midnight leaves
// out the rest of that last day.
inline constexpr auto PesquisaPeriodo = " And (Ch.DataDeLancamento >= :DataInicial And Ch.DataDeLancamento <= :DataFinal) ";
// A '%' lets any state through except null, because Like on a null is not true.
inline constexpr auto PesquisaSituacao = " And Ch.Situacao Like :Situacao ";
// The literal has to stay equal to the one ChequeImpresso writes; a change in one alone would make
// printed cheques vanish from this filter.
inline constexpr auto PesquisaNaoCompensados = " And  Ch.Situacao = 'CHEQUE IMPRESSO' and Ch.DataDeCompensacao Is Null ";
inline constexpr auto PesquisaTipo = " And Ch.ChequeTipo = :Tipo ";
inline constexpr auto PesquisaUsuario = " AND Ch.Usuario = :Usuario ";
inline constexpr auto PesquisaConta = " And Ch.ContaBancaria = :Conta ";
inline constexpr auto PesquisaFilial = " and Ch.Filial = :Filial ";
// Sorts by the cheque's number. Equal numbers on different accounts come in no fixed order among
// themselves.
inline constexpr auto PesquisaOrdem = " Order by Cheque";

// The register's lists.
inline constexpr auto ContasDoCheque =
    "Select CodigoDaConta, Descricao, Banco, DigitoDoBanco, Agencia, DigitoDaAgencia, ContaCorrente, DigitoDaContaCorrente From "
    "ContaBancaria where Tipo=:Tipo order by CodigoDaConta";
// The digits come out as DigitoBanco, DigitoAgencia and DigitoCC, not under the column names that
// ContasDoCheque keeps, so a reader of one list can't simply be pointed at the other. An account
// with a null TIPO is left out too, since the <> test is not true for it.
inline constexpr auto ContasDoFiltro =
    "Select   CodigoDaConta,   ltrim(rtrim(Banco)) as Banco, ltrim(rtrim(DigitoDoBanco)) as DigitoBanco,   ltrim(rtrim(Descricao)) as "
    "Descricao,   ltrim(rtrim(Agencia)) as Agencia, ltrim(rtrim(DigitoDaAgencia)) as DigitoAgencia,   ltrim(rtrim(ContaCorrente)) as "
    "ContaCorrente, DigitoDaContaCorrente as DigitoCC From ContaBancaria Where TIPO <> 'CARTEIRA' Order By CodigoDaConta ";
inline constexpr auto Filiais = "Select Filial, Sigla From FILIAL where Filial <> 'FR' order by Filial";
// The two link tables are joined to the cheque but not to each other, so their rows multiply: 2
// rows in ChequeConta and 3 in ChequeFatura give 6 rows. A cheque without links still gives one
// row, with nulls in the link columns. Anyone adding up or listing from this result has to drop
// the repeats.
inline constexpr auto Vinculos =
    "Select Ch.IdCheque, Ch.Cheque, Chc.FilialLancamento, Chc.Controle, Chf.Empresa, Chf.Fatura From Cheque Ch Left Outer Join "
    "ChequeConta Chc On (Ch.IDCheque = Chc.IDCheque) Left Outer Join ChequeFatura Chf On (Ch.IDCheque = Chf.IDCheque) Where "
    "Ch.IDCheque = :IdCheque ";
// A bank may have several accounts; the order makes the first row the lowest CodigoDaConta.
inline constexpr auto ContaDoBanco = "Select CodigoDaConta From ContaBancaria Where Banco = :Banco order by CodigoDaConta";
// The instalment a payable link names; the serial's condition goes in between when known.
inline constexpr auto ParcelaDoVinculo =
    "Select Fat.FilialLancamento, Fat.Controle, Fat.Ordem, CpCC.Sequencia,   Cp.Chave, Fornecedor.RazaoSocial, Fat.Valor, "
    "Fat.Vencimento, Fat.SituacaoDaDuplicata From ContaPagarDuplicata Fat Inner Join Filial Fl On (Fat.FilialLancamento = "
    "Fl.Filial) Inner Join ContaPagar Cp On (Fat.FilialLancamento = Cp.FilialLancamento And Fat.Controle = Cp.Controle) Inner "
    "Join Cliente Fornecedor On (Cp.Fornecedor = Fornecedor.Cnpj) Inner Join ContaPagarDuplicataCC CpCC On   "
    "(Fat.FilialLancamento = CpCC.FilialLancamento And Fat.Controle = CpCC.Controle And Fat.Ordem = CpCC.Ordem) Where   "
    "CP.FilialLancamento = :Filial And ";
// Ends in And because ParcelaDoVinculoFim always follows. ParcelaDoVinculo ends in And as well, so
// the text is valid with this piece or without it.
inline constexpr auto ParcelaDoVinculoControle = " CP.Controle = :Controle And ";
// Closes the condition and has to be appended in both cases. Ordem picks the instalment and
// Sequencia one of its CC rows; as the joins are inner, an instalment with no CC row or no
// matching supplier is not found.
inline constexpr auto ParcelaDoVinculoFim = "  CP.Chave Like :Chave  And Fat.Ordem = :Ordem And CpCC.Sequencia = :Sequencia ";
// Empresa is returned but is not a condition, so the same number and series in two companies gives
// two rows.
inline constexpr auto FaturaDoVinculo =
    "Select Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, Fat.Cnpj, Cli.RazaoSocial  From CONTARECEBER Fat Inner JOIN Cliente Cli On "
    "(Fat.Cnpj = Cli.Cnpj) Where Fat.Fatura = :Fatura And Fat.SerieDaFatura = :Serie ";

// The receipt posting a received cheque's invoice link reverses.
inline constexpr auto RecebimentoDaFatura =
    "Select Coalesce(C.Fantasia, C.RazaoSocial) as Cliente, FatDup.Portador, max(FatCC.OrdemDeLancamento) as CodigoDeLancamento "
    "from ContaReceberDuplicata FatDup inner join ContaReceberDuplicataCC FatCC on (FatCC.Empresa = FatDup.Empresa and "
    "FatCC.Fatura = FatDup.Fatura and FatCC.SerieDaFatura = FatDup.SerieDaFatura and FatCC.Ordem = FatDup.Ordem) inner join "
    "ContaReceber Fat on (Fat.Empresa = FatDup.Empresa and Fat.Fatura = FatDup.Fatura and Fat.SerieDaFatura = "
    "FatDup.SerieDaFatura) left join Cliente C on (C.Cnpj = Fat.Cnpj) where FatCC.CodigoDeLancamento = '005' and "
    "Coalesce(FatCC.Estornado, 'NAO') <> 'SIM' and FatCC.Empresa = :Empresa and FatCC.Fatura = :Fatura and FatCC.SerieDaFatura = "
    ":SerieDaFatura and FatCC.Ordem = :Ordem group by Coalesce(C.Fantasia, C.RazaoSocial), FatDup.Portador";

// The compensation tab of the payment screen.
inline constexpr auto ContasDaCompensacao =
    "Select CodigoDaConta,  ltrim(rtrim(Banco)) || coalesce(ltrim(rtrim('-' || DigitoDoBanco)) || '  ' ,' ') || "
    "ltrim(rtrim(Descricao))as  Banco, ltrim(rtrim(Agencia)) || coalesce(ltrim(rtrim('-' || DigitoDaAgencia)) || '  ' ,' ') as "
    "Agencia, ltrim(rtrim(ContaCorrente)) || '-' || coalesce(DigitoDaContaCorrente, '') as ContaCorrente From ContaBancaria Where "
    "TIPO <> 'CARTEIRA' order by CodigoDaConta";
// Vencimento comes out as BomPara and the account as CodigoDaConta, the names ImprimeCheques reads
// from its list. With '%' for :ContaBancaria all accounts pass, but a cheque whose ContaBancaria
// is null does not.
inline constexpr auto ChequesDaCompensacao =
    " Select Ch.Controle,Ch.Ordem,Ch.IdCheque, Ch.Filial, Ch.Cheque, Ch.DataDeLancamento, Ch.Portador, Ch.Valor, Ch.Vencimento as "
    "BomPara, Ch.Situacao, CB.CodigoDaConta, Ch.DataDeCompensacao  from Cheque Ch  left join ContaBancaria CB on "
    "(CB.CodigoDaConta = Ch.ContaBancaria)  where CAST(Ch.Cheque AS VARCHAR(20)) like :Cheque and Ch.ContaBancaria like :ContaBancaria  and "
    "DataDeLancamento between :DataInicial and :DataFinal  and Ch.Situacao like :Situacao ";
inline constexpr auto ChequesDaCompensacaoFilial = " and Ch.Filial = :Filial ";
inline constexpr auto ChequesDaCompensacaoOrdem = " order by cheque";
// Gives the same columns as ChequesDaCompensacao, but the number must match exactly and neither
// period nor state limits it, so a search by number also finds a cheque outside the chosen dates.
inline constexpr auto ChequeDaCompensacaoPorNumero =
    " Select Ch.Controle,Ch.Ordem,Ch.IdCheque, Ch.Filial, Ch.Cheque, Ch.DataDeLancamento, Ch.Portador, Ch.Valor, Ch.Vencimento as "
    "BomPara, Ch.Situacao, CB.CodigoDaConta, Ch.DataDeCompensacao  from Cheque Ch  left join ContaBancaria CB on "
    "(CB.CodigoDaConta = Ch.ContaBancaria)  where Ch.Cheque = :Cheque and Ch.ContaBancaria like :ContaBancaria ";

// The issue screen's search: the compensation's text with these parts, in the Part's order.
inline constexpr auto EmissaoUsuario = " AND Ch.Usuario = :Usuario ";
inline constexpr auto EmissaoNaoCompensados = " AND Ch.Situacao = 'CHEQUE IMPRESSO' and DataDeCompensacao is null";
// Has a parameter name of its own because the text it is added to already binds :Situacao. Both
// conditions hold at once, so :Situacao has to be wide enough, such as '%', to let the chosen
// state through.
inline constexpr auto EmissaoSituacao = " AND Ch.Situacao = :SituacaoEscolhida ";
// Looks at the date alone, so it keeps uncompensated cheques of any state, where
// EmissaoNaoCompensados keeps just the printed ones.
inline constexpr auto EmissaoSemCompensacao = " and DataDeCompensacao is null ";

// The server's cheque methods.
inline constexpr auto ChequeDoServidor =
    "Select IDCheque, ContaBancaria, Cheque, DataDeLancamento, Vencimento, DataDeCompensacao, Portador, Valor, Situacao, ChequeTipo, "
    "ChequeBanco, ChequeAgencia, ChequeDigitoAgencia, ChequeConta, ChequeDigitoConta, Filial, Controle, Ordem, Usuario from Cheque "
    "where IDCheque=:IDCheque";
// Zero means the number is still free on that account; the same number on another account does not
// count.
inline constexpr auto NumeroNaConta = "Select Count(*) from Cheque where ContaBancaria=:ContaBancaria and Cheque=:Cheque";
// For a cheque that already exists, which would otherwise count itself as a duplicate. It needs a
// real IDCheque: against a null the <> test is not true, and the count would be 0 whatever the
// table holds.
inline constexpr auto NumeroNaContaDeOutro =
    "Select Count(*) from Cheque where ContaBancaria=:ContaBancaria and Cheque=:Cheque and IDCheque<>:IDCheque";
// Copies the old row on the server, with only number, state and user given anew. IDCheque and
// DataDeCompensacao are not in the column list, so the copy does not take over the old cheque's
// key or its compensation date. An IDCheque that matches no row inserts nothing and raises no
// error.
inline constexpr auto NovoChequeReemitido =
    "Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, Portador, Valor, Situacao, ChequeTipo, ChequeBanco, "
    "ChequeAgencia, ChequeDigitoAgencia, ChequeConta, ChequeDigitoConta, Filial, Controle, Ordem, Usuario) Select ContaBancaria, "
    ":Numero, DataDeLancamento, Vencimento, Portador, Valor, :Situacao, ChequeTipo, ChequeBanco, ChequeAgencia, ChequeDigitoAgencia, "
    "ChequeConta, ChequeDigitoConta, Filial, Controle, Ordem, :Usuario from Cheque where IDCheque=:IDCheque";
// Finds a cheque's key from account and number, for instance after NovoChequeReemitido, which
// returns none. It yields a single row only while the number is not repeated on the account.
inline constexpr auto IdDoNumero = "Select IDCheque from Cheque where ContaBancaria=:ContaBancaria and Cheque=:Cheque";
inline constexpr auto UsaChequeEmitido = "Select UsaChequeEmitidoSistema from FILIAL where Filial=:Filial";
// Points all of a cheque's payable links to :Novo at once. The new cheque's key has to be known
// first, and afterwards a read by the old IDCheque finds no links.
inline constexpr auto MoveVinculosCP = "Update ChequeConta set IDCheque=:Novo where IDCheque=:IDCheque";
inline constexpr auto MoveVinculosCR = "Update ChequeFatura set IdCheque=:Novo where IdCheque=:IDCheque";
inline constexpr auto VinculosCP =
    "Select IDChequeConta, FilialLancamento, Controle, Ordem, Sequencia, Documento from ChequeConta where IDCheque=:IDCheque order by "
    "IDChequeConta";
inline constexpr auto VinculosCR =
    "Select IdChequeConta, Empresa, Fatura, SerieDaFatura, Ordem, Cliente from ChequeFatura where IdCheque=:IDCheque order by "
    "IdChequeConta";
inline constexpr auto ApagaVinculosCR = "Delete from ChequeFatura where IdCheque=:IDCheque";
inline constexpr auto NovaLinhaDoHistorico =
    "Insert into ChequeObservacao (IdCheque, Linha, Observacao, Tipo, Usuario) values (:IdCheque, :Linha, :Observacao, :Tipo, :Usuario)";
// Sets the state whatever it was before, so checks such as the one for a compensated cheque have
// to come first.
inline constexpr auto ChequeCancelado = "Update Cheque set Situacao='CHEQUE CANCELADO' where IDCheque=:IDCheque";
// A null Estornado counts as not reversed: of three rows holding null, 'NAO' and 'SIM', two are
// counted.
inline constexpr auto PagamentosNaoEstornados =
    "Select Count(*) from ContaPagarDuplicataCC where FilialLancamento=:FilialLancamento and Controle=:Controle and Ordem=:Ordem "
    "and CodigoDeLancamento='002' and Coalesce(Estornado, 'NAO') <> 'SIM'";
// Uses the same code and Estornado test as RecebimentoDaFatura; the two should change together, or
// the count and the posting found would disagree.
inline constexpr auto RecebimentosNaoEstornados =
    "Select Count(*) from ContaReceberDuplicataCC where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and "
    "Ordem=:Ordem and CodigoDeLancamento='005' and Coalesce(Estornado, 'NAO') <> 'SIM'";
// Credito 100 with a null Debito gives 100, with Debito 30 it gives 70; a null Credito gives null.
// OrdemDeLancamento picks the single entry, and it is the value RecebimentoDaFatura returns under
// the alias CodigoDeLancamento.
inline constexpr auto ValorDoRecebimento =
    "Select Credito - Coalesce(Debito, 0) from ContaReceberDuplicataCC where Empresa=:Empresa and Fatura=:Fatura and "
    "SerieDaFatura=:SerieDaFatura and Ordem=:Ordem and OrdemDeLancamento=:OrdemDeLancamento";
// Names the cheque's row alone; its payable links, invoice links and history have their own
// deletes, all by the same IDCheque.
inline constexpr auto ApagaCheque = "Delete from Cheque where IDCheque=:IDCheque";
inline constexpr auto ApagaVinculosCP = "Delete from ChequeConta where IDCheque=:IDCheque";
inline constexpr auto ApagaHistorico = "Delete from ChequeObservacao where IdCheque=:IDCheque";

// The print's mark and the cheque books' last number.
inline constexpr auto ChequeImpresso = "Update Cheque set Situacao='CHEQUE IMPRESSO' where IDCheque=:IDCheque";
// Only ever raises the last number, so cheques printed out of order do no harm. In a book from 100
// to 200 with UltimoCheque 103, printing 105 stores 105, and printing 104 afterwards changes
// nothing. A null counts as 0, so a new book takes its first number.
inline constexpr auto SobeUltimoCheque =
    "Update ChequeTaloes set UltimoCheque=:Cheque where Ativo='SIM' and FilialDestino=:Filial and ContaBancaria=:ContaBancaria and "
    "ChequeInicial <= :Cheque and ChequeFinal >= :Cheque and Coalesce(UltimoCheque, 0) < :Cheque";
// The branch's own numbering: its active book of the account and the numbers already on the account.
inline constexpr auto TalaoAtivoDaFilial =
    "Select ChequeInicial, ChequeFinal, UltimoCheque from ChequeTaloes where Ativo='SIM' and FilialDestino=:Filial and "
    "ContaBancaria=:ContaBancaria Order By ChequeInicial";
// Both ends of the book are included. The ascending order lets a gap show in one pass: 101, 102,
// 104 leaves 103 free.
inline constexpr auto NumerosNoTalao =
    "Select Cheque from Cheque where ContaBancaria=:ContaBancaria and Cheque >= :Inicial and Cheque <= :Final Order By Cheque";

} // namespace cv::finance::cheques::consultas
