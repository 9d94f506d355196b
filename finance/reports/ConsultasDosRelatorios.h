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
inline constexpr auto ListagemFiliaisFaturamento = "Select Sigla, Filial From Filial Where Filial <> :P0 Order By Filial";
inline constexpr auto ListagemContasDoPlano = "Select  ID, Descricao from PLANODECONTAS where Substr(Conta,1,1)=:P0 Order By Descricao";

// The payables by chart of accounts: the cash-book debits that paid a payable, one row per
// apportionment row, with the first remark line; and the apportioned amounts of open
// instalments. The chosen account code is compared with the cost centre's structured code.
inline constexpr auto ContasPagasPorPlano =
    "Select CPD.Vencimento,CPD.DataDaLiquidacao,Cx.cpordem, CX.Debito Valor, CPCC.Conta, CPCC.CentroDeCusto, Cx.TipoDeConta, Cx.Documento, "
    "Cx.Data, CP.Diversos Historico1, Pl.Conta As PLConta, Pl.Descricao As DescricaoPlanoDeContas, CC.Conta As CCConta, "
    "CC.Descricao As DescricaoCentroDeCusto, CPO.Observacao From CAIXA Cx left join ContaPagar CP on (CP.FilialLancamento=Cx.CPFilial and "
    "CP.Controle=Cx.CPControle) left join ContaPagarDuplicata CPD on (CPD.FilialLancamento=CP.FilialLancamento and CPD.Controle=CP.Controle "
    "and CPD.FilialLancamento=Cx.CPFilial and CPD.Controle=Cx.CPControle and CPD.Ordem=Cx.CPOrdem) inner join ContaPagarCentroDeCusto CPCC on "
    "(CPCC.Filial=Cx.CPFilial and CPCC.Controle=Cx.CPControle and CPCC.Ordem=Cx.CPOrdem and CPD.FilialLancamento=Cx.CPFilial and "
    "CPD.Controle=Cx.CPControle) inner join PLANODECONTAS Pl on (CPCC.Conta=PL.Id) inner join CENTRODECUSTO CC on (CPCC.CentroDeCusto=CC.Id) "
    "left join ContaPagarObservacao CPO on (Cx.CPFilial=CPO.FilialLancamento and Cx.CPControle=CPO.Controle and CPO.Linha=:Linha) "
    "where (Cx.Filial=:Filial and Cx.Debito > 0) and (Cx.Data >= :DataInicio and Cx.Data <= :DataFim) ";
inline constexpr auto ContasAPagarPorPlano =
    "Select CP.TipoDeConta, CP.Chave,CP.Fornecedor,CP.DataDaCompra,CP.ValorDaCompra,CP.Diversos, CPCC.Conta,CPCC.CentroDeCusto,CPCC.Valor, "
    "Pl.Conta As PLConta, Pl.Descricao As DescricaoPlanoDeContas, CC.Conta As CCConta, CC.Descricao As DescricaoCentroDeCusto, "
    "CPO.Observacao, CPD.Vencimento from ContaPagar CP left join ContaPagarCentroDeCusto CPCC on (CP.FilialLancamento=CPCC.FilialLancamento "
    "and CP.Controle=CPCC.Controle) left join ContaPagarDuplicata CPD on (CPD.FilialLancamento=CP.FilialLancamento and "
    "CPD.Controle=CP.Controle and CPCC.Ordem=CPD.Ordem) inner join PLANODECONTAS Pl on  (CPCC.Conta=PL.Id) inner join CENTRODECUSTO CC on "
    "(CPCC.CentroDeCusto=CC.Id) left join ContaPagarObservacao CPO on (CP.Filial=CPO.FilialLancamento and CP.Controle=CPO.Controle and "
    "CPO.Linha=:Linha) where (CP.Filial=:Filial) and CPD.SituacaoDaDuplicata=:SituacaoDaDuplicata and ";
inline constexpr auto PorPlanoDataDaCompra = " (CP.DataDaCompra >= :DataInicio and CP.DataDaCompra<=:DataFim) ";
inline constexpr auto PorPlanoVencimento = " (CPD.Vencimento >= :DataInicio and CPD.Vencimento<=:DataFim) ";
inline constexpr auto PorPlanoContaAnalitica = " and CC.Conta=:Conta";
inline constexpr auto PorPlanoContaPrincipal = " and Substr(CC.Conta,1,2)=:ContaPrincipal";
inline constexpr auto PorPlanoFaixaDeContas = " and CC.Conta>=:ContaInicio and CC.Conta<=:ContaFim";
inline constexpr auto PorPlanoFornecedor = " and CP.Fornecedor=:Fornecedor ";
inline constexpr auto PorPlanoOrdemPagas = " Order By CPCC.Conta, Cx.Data, CPCC.CentroDeCusto";
inline constexpr auto PorPlanoOrdemAPagar = " Order By CPCC.Conta, CPD.Vencimento, CPCC.CentroDeCusto";
inline constexpr auto PorPlanoCliente = "Select Cnpj, RazaoSocial From CLIENTE where Cnpj=:P0";
inline constexpr auto PorPlanoDaConta = "Select Descricao,ContaReduzida from PlanoDeContas where Conta=:Conta";

// The payable-instalments report: one row per posting of an instalment, then the conditions
// chosen, each value a parameter; each row carries its instalment's debit postings (Debitos), the
// amount printed, so the report needs no query per row.
inline constexpr auto DuplicatasPagar =
    "Select CtaPag.Diversos, Cli.RazaoSocial, Cli.Cnpj, CtaPag.FilialLancamento, CtaPag.Controle, CtaPag.TipoDeConta, CtaPag.Chave, "
    "CtaPag.Fornecedor, CtaPag.Conta, CtaPag.DataDaCompra, CtaPag.ValorDaCompra, CtaPag.Parcelas, CtaPag.MultaPorAtraso, CtaPag.JurosAoDia, "
    "CtaPagDup.Ordem, CtaPagDup.Vencimento, CtaPagDup.Valor, CtaPagDup.DataDaLiquidacao, CtaPagDup.SituacaoDaDuplicata, "
    "CtaPagDup.Saldo as SaldoContaPagarDup, CtaPagDupCC.Sequencia, CtaPagDupCC.CodigoDeLancamento, "
    "CtaPagDupCC.DataDoLancamento, CtaPagDupCC.Debito, CtaPagDupCC.Credito, CtaPagLan.CodigoDoLancamento, CtaPagLan.Descricao as DescricaoLancamento, "
    "Plano.Id, Plano.Descricao as DescricaoPlanoDeContas, (Select  Sum(CCSaldo.Debito-CCsaldo.Credito) as Saldo1  From ContaPagarDuplicataCC CCSaldo  "
    "Where CCSaldo.FilialLancamento=CtaPagDup.FilialLancamento And CCSaldo.Controle=CtaPagDup.Controle  And CCSaldo.Ordem=CtaPagDup.Ordem) as Saldo, "
    "(Select Sum(CCDeb.Debito) From ContaPagarDuplicataCC CCDeb Where CCDeb.FilialLancamento=CtaPagDup.FilialLancamento "
    "And CCDeb.Controle=CtaPagDup.Controle And CCDeb.Ordem=CtaPagDup.Ordem) as Debitos "
    "From ContaPagar CtaPag left join ContaPagarDuplicata CtaPagDup on (CtaPagDup.FilialLancamento=CtaPag.FilialLancamento And "
    "CtaPagDup.Controle=CtaPag.Controle) left join ContaPagarDuplicataCC CtaPagDupCC on (CtaPagDupCC.FilialLancamento=CtaPagDup.FilialLancamento "
    "And CtaPagDupCC.Controle=CtaPagDup.Controle And CtaPagDup.Ordem=CtaPagDupCC.Ordem) Left join ContaPagarTipoDeLancamento CtaPagLan on "
    "(CtaPagLan.CodigoDoLancamento=CtaPagDupCC.CodigoDeLancamento) Left Join Cliente Cli On (Cli.Cnpj = CtaPag.Fornecedor) "
    "Left Join PlanoDeContas Plano On (Plano.Id = CtaPag.Conta) ";
inline constexpr auto DuplicatasFornecedor =
    "Select Cnpj, Inscricao, RazaoSocial,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep From CLIENTE where Cnpj=:P0";
inline constexpr auto DuplicatasFiliais = "Select Empresa, Filial, Sigla From Filial Order By Filial";
inline constexpr auto DuplicatasEmpresa =
    "Select Emp.RazaoSocial From Empresa Emp  Inner Join Filial Fil on (Emp.Empresa=Fil.Empresa)  Where Filial=:Filial ";
inline constexpr auto DuplicatasPlanos = "Select Id, Descricao From PlanoDeContas Order By Id";
inline constexpr auto DuplicatasSituacoes = "Select Distinct SituacaoDaDuplicata From ContaPagarDuplicata Order By SituacaoDaDuplicata";
inline constexpr auto DuplicatasTipos = "Select Distinct TipoDeConta From ContaPagar Order By TipoDeConta";

// The payable instalments by unit: one row per instalment with the supplier, the descriptions of
// the cost centre, the account and the bank account, the abbreviations of both branches, the
// supplier's first commercial telephone and the payable's first remark; then the period of the
// chosen date, the supplier, the status and the order of the break. The day groups' keys are
// the dates as the report prints them.
inline constexpr auto DuplicatasAPagar =
    "Select CP.FilialLancamento,CP.Controle,CP.TipoDeConta,CP.Chave,CP.Filial,CP.Fornecedor,CP.Conta,CP.DataDaCompra,CP.ValorDaCompra,"
    "CP.Parcelas,CP.MultaPorAtraso,CP.JurosAoDia,CP.Diversos, CP.FreferenciaPagamento,CP.Observacao,CP.Desconto,CP.DataDoCadastro,"
    "CP.LancadoPeloSistema,CP.Custo, CPD.Ordem,CPD.Vencimento,CPD.Valor,CPD.DataDaLiquidacao,CPD.SituacaoDaDuplicata,CPD.Desconto Desconto_1,"
    "CPD.Saldo,CPD.RealOuEstimativa,CPD.Estornado,CPD.Usuario,CPD.Compromisso,CPD.ContaBancaria, CPD.Liberado,CPD.Juros,CPD.Adiantamento, "
    "C.RazaoSocial, C.Cidade,C.Uf, CC.Descricao DescricaoCentroDeCusto, PC.Descricao DescricaoPlanoDeContas, CB.Descricao DescricaoContaBancaria, "
    "FL.Sigla SiglaFilialLancamento, FC.Sigla SiglaFilialConta, (Select CCt.Contato from ClienteContato CCt where CCt.Cnpj=CP.Fornecedor and "
    "CCt.TipoDeContato=:TipoDeContato Order By CCt.Contato LIMIT 1) as Contato, (Select CPO.Observacao from ContaPagarObservacao CPO where "
    "CPO.FilialLancamento=CP.FilialLancamento and CPO.Controle=CP.Controle Order By CPO.Linha LIMIT 1) as Observacao_1 from ContaPagar CP "
    "left join ContaPagarDuplicata CPD on (CP.FilialLancamento=CPD.FilialLancamento and CP.Controle=CPD.Controle) left join Cliente C on "
    "(CP.Fornecedor=C.Cnpj) left join CentroDeCusto CC on (CP.Custo=CC.Id) left join PlanoDeContas PC on (CP.Conta=PC.Id) left join Filial FL "
    "on (CP.FilialLancamento=FL.Filial) left join Filial FC on (CP.Filial=FC.Filial) left join ContaBancaria CB on "
    "(CPD.ContaBancaria=CB.CodigoDaConta) where CP.Filial like :Filial ";
inline constexpr auto DuplicatasAPagarPorCompra = " and CP.DataDaCompra between :Inicio and :Fim ";
inline constexpr auto DuplicatasAPagarPorVencimento = " and CPD.Vencimento between :Inicio and :Fim ";
inline constexpr auto DuplicatasAPagarPorLiquidacao = " and CPD.DataDaLiquidacao between :Inicio and :Fim ";
inline constexpr auto DuplicatasAPagarPorCadastro = " and CP.DataDoCadastro between :Inicio and :Fim ";
inline constexpr auto DuplicatasAPagarDaBaseDoCnpj = " and CP.Fornecedor like :Cnpj ";
inline constexpr auto DuplicatasAPagarDoFornecedor = " and CP.Fornecedor=:Cnpj ";
inline constexpr auto DuplicatasAPagarSemCanceladas = " and CPD.SituacaoDaDuplicata<>:Cancelada ";
inline constexpr auto DuplicatasAPagarNaSituacao = " and CPD.SituacaoDaDuplicata=:SituacaoDaFatura ";
// each break's order, then the instalment's key so that equal keys print in one order everywhere
inline constexpr const char *DuplicatasAPagarOrdens[] = {" order by CP.Filial, CP.Chave ", " order by CP.Filial, CP.Diversos ",
                                                         " order by CP.Filial, CP.TipoDeConta ", " order by CP.Filial, CPD.Vencimento ",
                                                         " order by CP.Filial, CPD.DataDaLiquidacao "};
inline constexpr auto DuplicatasAPagarDesempate = ", CP.FilialLancamento, CP.Controle, CPD.Ordem";
inline constexpr auto DuplicatasAPagarPortadores = "Select CodigoDaConta,Descricao from ContaBancaria Order By CodigoDaConta";

// The financial report: one row per apportionment row of an instalment with the bank account it
// is paid from, then the conditions chosen (every value a parameter) and the order. The paying
// account's keys sort an instalment without one first on both engines.
inline constexpr auto RelatorioFinanceiro =
    "Select rtrim(CB.Descricao) as Conta, rtrim(CB.Banco) || '-' || rtrim(CB.DigitoDoBanco) as Banco, "
    "rtrim(CB.Agencia) || '-' || rtrim(CB.DigitoDaAgencia) as Agencia, "
    "rtrim(CB.ContaCorrente) || '-' || rtrim(CB.DigitoDaContaCorrente) as ContaCorrente, rtrim(CP.Chave) as Chave, CP.Diversos as Fantasia, "
    "PC.Descricao, CP.DataDaCompra, CPD.Vencimento, CPD.DataDaLiquidacao, CPD.Compromisso, CPD.Valor, CPD.Saldo, CPD.Adiantamento, "
    "CPD.Juros, CPD.Desconto, CP.Observacao\r"
    "From ContaPagarDuplicata CPD inner join ContaPagar CP on (CP.FilialLancamento = CPD.FilialLancamento and CP.Controle = CPD.Controle)\r"
    "inner join ContaPagarCentroDeCusto CPCC on (CPCC.FilialLancamento = CPD.FilialLancamento and CPCC.Controle = CPD.Controle and "
    "CPCC.Ordem = CPD.Ordem)\r"
    "left join PlanoDeContas PC on (CPCC.Conta = PC.Id) left join ContaBancaria CB on (CPD.ContaBancaria = CB.CodigoDaConta)\r"
    "left join Cliente C on (CP.Fornecedor = C.Cnpj)\r"
    "where CP.ValorDaCompra > 0 and CP.Filial like :filial and rtrim(CPD.SituacaoDaDuplicata) like :situacao\r";
inline constexpr auto FinanceiroFornecedor = " and C.Cnpj = :Cnpj\r";
inline constexpr auto FinanceiroGrupoDoPlano = " and PC.Conta like :ContaDoGrupo ESCAPE '\\'\r";
inline constexpr auto FinanceiroUsuario = " and CPD.Usuario = :Usuario\r";
// followed by the Ids' parameters and " ) "
inline constexpr auto FinanceiroConsiderar = " and PC.Id in (";
inline constexpr auto FinanceiroDesconsiderar = " and PC.Id not in (";
// the payable has an apportionment row on the cost centre of that reduced code
inline constexpr auto FinanceiroCentroDeCusto =
    " and exists (Select 1 From ContaPagarCentroDeCusto CCR inner join CentroDeCusto CC on (CCR.CentroDeCusto = CC.Id) where "
    "CCR.FilialLancamento = CP.FilialLancamento and CCR.Controle = CP.Controle and CC.ContaReduzida = :CentroDeCusto)\r";
inline constexpr auto FinanceiroPagamento = " and CPD.DataDaLiquidacao between :dtinicial and :dtfinal\r";
inline constexpr auto FinanceiroVencimento = " and CPD.Vencimento between :dtvctoinicial and :dtvctofinal\r";
inline constexpr auto FinanceiroEmissao = " and CP.DataDaCompra between :dtemissaoinicial and :dtemissaofinal\r";
inline constexpr auto FinanceiroCadastro = " and CP.DataDoCadastro between :dtcadinicial and :dtcadfinal\r";
inline constexpr auto FinanceiroLiberados = " and CPD.Liberado = 'SIM'";
inline constexpr auto FinanceiroBloqueados = " and CPD.Liberado = 'NAO'";
inline constexpr auto FinanceiroOrdem = " Order by 1 nulls first, 2 nulls first, 3 nulls first, ";
inline constexpr auto FinanceiroOrdemFim = " Cp.Chave";
inline constexpr auto FinanceiroFiliais = "Select Sigla, Filial From Filial Where Filial <> :P0 Order By Filial";
inline constexpr auto FinanceiroNomeDoFornecedor = "Select RazaoSocial from Cliente where Cnpj=:P0";
inline constexpr auto FinanceiroCentrosDeCusto =
    "SELECT ContaReduzida, Conta, Descricao FROM CentroDeCusto WHERE (ContaReduzida <> '') ORDER BY ContaReduzida";
inline constexpr auto FinanceiroUsuarios = "Select distinct Usuario From ContaPagarDuplicata";
inline constexpr auto FinanceiroArvore = "Select * from PLANODECONTAS Order By Conta";
inline constexpr auto FinanceiroContas = "Select  ID, ContaReduzida, Descricao from PLANODECONTAS where ContaReduzida <> '' Order By Descricao";
// "Ajuda" of the financial report, MASTER only: the bank-account posting of each payable for the
// account its instalments are paid from, where the payable has none yet for that account. The
// first instalment paid from the account gives the value (the rows are keyed by payable and
// account, so a later one finds the row and adds none); an instalment without an account gives
// none.
inline constexpr auto MetodoCompletaContaContabil = "CompletaContaPagarContaContabil";
inline constexpr auto CompletaContaContabil =
    "Insert into ContaPagarContaContabil (FilialLancamento, Controle, Filial, Conta, Valor) "
    "Select D.FilialLancamento, D.Controle, D.FilialLancamento, D.ContaBancaria, D.Valor From ContaPagarDuplicata D "
    "where D.ContaBancaria is not null and rtrim(D.ContaBancaria) <> '' and D.Ordem = (Select min(D2.Ordem) From ContaPagarDuplicata D2 "
    "where D2.FilialLancamento = D.FilialLancamento and D2.Controle = D.Controle and D2.ContaBancaria = D.ContaBancaria) "
    "and not exists (Select 1 From ContaPagarContaContabil K where K.FilialLancamento = D.FilialLancamento and K.Controle = D.Controle "
    "and K.Filial = D.FilialLancamento and K.Conta = D.ContaBancaria)";

} // namespace cv::finance::relatorios::consultas
