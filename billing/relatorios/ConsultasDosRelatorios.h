/*
 * Holds the SQL of the receivables and billing reports as compile-time strings: whole statements,
 * plus bases with the conditions, groupings and orders that complete them. A report appends text
 * to a base in SQL's own order, that is joins, conditions, grouping, then sort, and binds the
 * named parameters of the pieces it picked. Many fragments carry their own "and" in front or
 * behind, others none, so a piece fits only where its base leaves off. Text shared inside several
 * constants is a macro, because only literals can be pasted together at compile time, and these
 * macros are undefined after use. The table simples pairs names with statements that run as
 * written.
 */
#pragma once
// The receivables reports' statements, each by name, in the common dialect of both engines. A
// report composes its text from a base and the conditions its criteria pick; every value is a
// parameter and every date a date parameter, so no server's date order changes what is read.

#include <utility>

namespace cv::billing::relatorios::consultas {

// --- open duplicatas -------------------------------------------------------------------------
inline constexpr auto DuplicatasAbertas =
    "Select CR.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Cnpj, CR.Emissao, CR.Desconto, CR.SituacaoDaFatura, CB.Descricao, "
    "Dup.Ordem, Dup.Portador, Dup.Vencimento, Dup.ValorDaDuplicata, Dup.Saldo, Cli.RazaoSocial From CONTARECEBER CR, "
    "CONTARECEBERDUPLICATA Dup, CLIENTE Cli, CONTABANCARIA CB where Dup.SituacaoDaDuplicata=:Situacao and "
    "(CR.Empresa=Dup.Empresa and CR.Fatura=Dup.Fatura and CR.SerieDaFatura=Dup.SerieDaFatura) and (CR.Cnpj=Cli.Cnpj) and "
    "(Dup.Portador=CB.CodigoDaConta) ";
// Only an upper bound, so duplicatas overdue from any earlier date are read too; one due on the
// limit date itself counts. The leading "and" continues the where of DuplicatasAbertas.
inline constexpr auto AbertasAteOVencimento = " and Dup.Vencimento<=:VencimentoAte ";
// Takes the place of AbertasAteOVencimento rather than adding to it: both bind VencimentoAte. Both
// ends of the period are included.
inline constexpr auto AbertasNoPeriodo = " and Dup.Vencimento>=:VencimentoDe and Dup.Vencimento<=:VencimentoAte ";
// The base joins CB on the duplicata's own Portador, so this picks single duplicatas. An invoice
// split between two bearers shows only the part held by the chosen one.
inline constexpr auto AbertasDoPortador = " and CB.CodigoDaConta=:Portador ";
// Tests the state of the invoice, while Situacao in the base tests that of the duplicata, so the
// two are bound separately. An invoice whose state is null fails the comparison and drops out as
// well.
inline constexpr auto AbertasSemCanceladas = " and CR.SituacaoDaFatura<>:Cancelada ";
inline constexpr auto AbertasDoCliente = " and CR.Cnpj=:Cnpj ";
// the Parts' orders, then the duplicata's key, so ties read the same on both engines
inline constexpr auto AbertasPorVencimento = " Order By Dup.Vencimento, Cli.RazaoSocial, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
// Bearer first keeps the rows of one bearer together, which a group break while printing depends
// on.
inline constexpr auto AbertasPorPortador =
    " Order By Dup.Portador, Dup.Vencimento, Cli.RazaoSocial, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
// Cnpj right after the name keeps apart two clients with the same RazaoSocial; without it their
// duplicatas would interleave by due date and read as one client.
inline constexpr auto AbertasPorCliente = " Order By Cli.RazaoSocial, CR.Cnpj, Dup.Vencimento, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
// Leaves out name and Cnpj, which no longer vary once AbertasDoCliente has narrowed the rows to
// one client.
inline constexpr auto AbertasDoClientePorVencimento = " Order By Dup.Vencimento, CR.Fatura, CR.SerieDaFatura, Dup.Ordem";
// May return several rows for one client; TipoDeContato decides which kind of contact comes first,
// and Contato settles the order within a kind.
inline constexpr auto ContatoDoCliente = "Select Contato From CLIENTECONTATO where Cnpj=:P0 Order By TipoDeContato, Contato";
inline constexpr auto EnderecoDoCliente =
    " Select TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cnpj, RazaoSocial  From CLIENTE Where Cnpj=:P0";
inline constexpr auto Portadores = "Select CodigoDaConta,Descricao From CONTABANCARIA Order By CodigoDaConta";

// --- received duplicatas -----------------------------------------------------------------------
// The sum of one invoice's credits of some codes that were not reversed; null when it has none.
// `junta` narrows the entries to those of the chosen bearer's duplicatas.
#define CV_SOMA_DA_FATURA(codigos, junta)                                                                                     \
    "(Select Sum(X.Credito) From CONTARECEBERDUPLICATACC X" junta " where X.Empresa=CRDCC.Empresa and X.Fatura=CRDCC.Fatura " \
    "and X.SerieDaFatura=CRDCC.SerieDaFatura and X.Estornado='NAO' and X.CodigoDeLancamento in (" codigos "))"
// Ties each summed entry X to its own duplicata, Ordem included, and keeps it only if the chosen
// bearer holds that duplicata. The aliases XD and X live inside the sub-select, so they don't
// clash with the outer CRD and CRDCC.
#define CV_DO_PORTADOR                                                                                                        \
    " join CONTARECEBERDUPLICATA XD on (XD.Empresa=X.Empresa and XD.Fatura=X.Fatura and XD.SerieDaFatura=X.SerieDaFatura and " \
    "XD.Ordem=X.Ordem and XD.Portador=:Portador)"
// Joins and conditions shared by the two received reports; the statement around it must name the
// aliases CRDCC, CRD, CR and C in its From. The period is tested on the processing date of the
// entry, not on DataDoLancamento or the due date. It ends without a connector, so the text that
// follows must begin with "and".
#define CV_JUNCOES_DO_RECEBIMENTO                                                                                             \
    "(CRDCC.Empresa=CRD.Empresa and CRDCC.Fatura=CRD.Fatura and CRDCC.SerieDaFatura=CRD.SerieDaFatura and CRDCC.Ordem=CRD.Ordem) " \
    "and (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) and (CR.Cnpj=C.Cnpj) and "   \
    "CRDCC.Estornado=:Estornado and CRDCC.DataDoProcessamento>=:Inicio and CRDCC.DataDoProcessamento<=:Fim and "              \
    "CRD.SituacaoDaDuplicata=:Situacao "
// The three sums are taken per invoice, without Ordem, though there is a row per duplicata. With
// duplicatas 1 and 2 of one invoice receiving 100 each, both rows show Recebimentos 200, and
// adding the column up would give 400. Distinct folds two matching entries of one duplicata into a
// single row, since nothing selected tells them apart. A duplicata whose balance still equals its
// value is left out, and a sum with no matching entries is null, not zero.
inline constexpr auto DuplicatasRecebidas =
    "Select Distinct CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRD.ValorDaDuplicata, CRD.Saldo, "
    "CRD.Vencimento, CRD.Liquidacao, C.Cnpj, C.RazaoSocial, CRTL.Descricao, " CV_SOMA_DA_FATURA("'002','006','008'", "")
    " as Descontos, " CV_SOMA_DA_FATURA("'003','004'", "") " as Acrescimos, " CV_SOMA_DA_FATURA("'005','007'", "")
    " as Recebimentos From CONTARECEBERDUPLICATACC CRDCC, CONTARECEBERDUPLICATA CRD, CONTARECEBER CR, CLIENTE C, "
    "CONTARECEBERTIPODELANCAMENTO CRTL where " CV_JUNCOES_DO_RECEBIMENTO
    "and (CRDCC.CodigoDeLancamento=CRTL.CodigoDoLancamento) and CRD.ValorDaDuplicata<>CRD.Saldo and CRDCC.Credito is not null "
    "and CRTL.Descricao=:Liquidada ";
inline constexpr auto RecebidasDoCliente = " and CR.Cnpj=:Cnpj ";
// The four sort columns are also in the select list; several engines refuse to sort a Select
// Distinct by a column it doesn't return, so keep the two in step.
inline constexpr auto RecebidasPorFatura = " Order By CRDCC.Fatura, CRDCC.Empresa, CRDCC.SerieDaFatura, CRDCC.Ordem";
// not distinct: a duplicata with two settlement entries in the period is listed twice
#define CV_RECEBIDAS_POR_PORTADOR(junta)                                                                                     \
    "Select CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.OrdemDeLancamento, CRD.ValorDaDuplicata, " \
    "C.Cnpj, C.RazaoSocial, CB.Descricao as DescricaoPortador, " CV_SOMA_DA_FATURA("'002','006','008'", "")               \
    " as Descontos, " CV_SOMA_DA_FATURA("'003','004'", junta) " as Acrescimos, " CV_SOMA_DA_FATURA("'005','007'", junta)  \
    " as Recebimentos From CONTARECEBERDUPLICATACC CRDCC, CONTARECEBERDUPLICATA CRD, CONTARECEBER CR, CLIENTE C, "         \
    "CONTABANCARIA CB where " CV_JUNCOES_DO_RECEBIMENTO "and CB.CodigoDaConta=CRD.Portador and CRDCC.CodigoDeLancamento=:Liquidacao "
// An empty join argument leaves the sums over the whole invoice, so an invoice split between two
// bearers shows the same amounts under each of them.
inline constexpr auto RecebidasPorPortador = CV_RECEBIDAS_POR_PORTADOR("");
// Here additions and receipts count only the entries of the chosen bearer's duplicatas, while the
// discount sum is passed an empty join and stays on the whole invoice. Portador occurs three times
// in the finished text, once in each of the two narrowed sums and once in the closing condition,
// all under one name.
inline constexpr auto RecebidasDeUmPortador = CV_RECEBIDAS_POR_PORTADOR(CV_DO_PORTADOR) "and CB.CodigoDaConta=:Portador ";
// OrdemDeLancamento comes last because a duplicata with two settlement entries has two rows with
// the same key; only the entry's number fixes their order.
inline constexpr auto RecebidasPorPortadorOrdem =
    " Order By CB.Descricao, C.RazaoSocial, CRDCC.Fatura, CRDCC.Empresa, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.OrdemDeLancamento";
#undef CV_RECEBIDAS_POR_PORTADOR
#undef CV_JUNCOES_DO_RECEBIMENTO
#undef CV_DO_PORTADOR
#undef CV_SOMA_DA_FATURA

// --- issued invoices -------------------------------------------------------------------------
inline constexpr auto FaturasEmitidas =
    "Select CR.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Cnpj, CR.Emissao, CR.Desconto, CR.SituacaoDaFatura, CB.Descricao, "
    "Dup.Ordem, Dup.Portador, Dup.Vencimento, Dup.ValorDaDuplicata, Dup.Saldo, Cli.RazaoSocial From CONTARECEBER CR, "
    "CONTARECEBERDUPLICATA Dup, CLIENTE Cli, CONTABANCARIA CB where (CR.Emissao >=:Inicio and CR.Emissao <=:Fim) and "
    "(CR.Empresa=Dup.Empresa and CR.Fatura=Dup.Fatura and CR.SerieDaFatura=Dup.SerieDaFatura) and (CR.Cnpj=Cli.Cnpj) and "
    "(Dup.Portador=CB.CodigoDaConta) ";
inline constexpr auto EmitidasDoPortador = " and (Dup.Portador=:Portador) ";
// The branch is that of the bearer account, not of the invoice: an invoice is selected through the
// account that holds its duplicata.
inline constexpr auto EmitidasDaFilial = " and (CB.Filial=:Filial) ";
// The invoice number leads even across companies, so invoice 120 of company 01 and invoice 120 of
// company 02 come next to each other; Empresa and SerieDaFatura then keep their duplicatas from
// mixing when the client is the same.
inline constexpr auto EmitidasOrdem = " Order By CR.Fatura, Cli.RazaoSocial, CR.Empresa, CR.SerieDaFatura, Dup.Ordem";
inline constexpr auto Filiais = "Select Filial, Sigla From FILIAL Order By Filial";

// --- invoices by issue date and the billing summary by bearer ---------------------------------
inline constexpr auto FaturasPorEmissao =
    "Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Cnpj,CR.Emissao,C.RazaoSocial,CRD.Vencimento,CRD.Liquidacao,"
    "CRD.ValorDaDuplicata,CRD.Desconto,CRD.Acrescimo,CB.Descricao,CRD.SituacaoDaDuplicata,CB.CodigoDaConta from ContaReceber CR "
    "left join Cliente C on (CR.Cnpj=C.Cnpj) left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and "
    "CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) left join ContaBancaria CB on (CRD.Portador=CB.CodigoDaConta) "
    "where CR.Emissao>=:Inicio and CR.Emissao<=:Fim and CR.SituacaoDaFatura<>:SituacaoDaFatura ";
// each order as chosen, then the duplicata's key; a missing bearer sorts first on both engines
inline constexpr auto EmissaoPorFatura = " Order by CR.Fatura, CR.Empresa, CR.SerieDaFatura, CRD.Ordem";
inline constexpr auto EmissaoPorSacado = " Order by C.RazaoSocial, CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem";
inline constexpr auto EmissaoPorPortador =
    " Order by COALESCE(CB.CodigoDaConta, ''), CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem";
inline constexpr auto EmissaoPorEmissao = " Order by CR.Emissao, CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem";
// Ends in "and", so exactly one of the three period conditions below must follow, then
// ResumoAgrupado. Chosen by issue date, an invoice without duplicatas still joins, with a null
// bearer and nothing to add to the sum; the due and settlement conditions test CRD and so drop it.
inline constexpr auto ResumoPorPortador =
    "Select CB.CodigoDaConta,CB.Descricao,Sum(CRD.ValorDaDuplicata) ValorFaturado from ContaReceber CR left join "
    "ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) "
    "left join ContaBancaria CB on (CB.CodigoDaConta=CRD.Portador)  where CR.Empresa=:Empresa and ";
inline constexpr auto ResumoPorEmissao = " CR.Emissao>=:Inicio and CR.Emissao<=:Fim ";
// Counts each duplicata by its own due date: an invoice with duplicatas due in March and April
// adds only the March one to a March summary.
inline constexpr auto ResumoPorVencimento = " CRD.Vencimento>=:Inicio and CRD.Vencimento<=:Fim ";
// A null Liquidacao fails both comparisons, so duplicatas without a settlement date add nothing
// here.
inline constexpr auto ResumoPorLiquidacao = " CRD.Liquidacao>=:Inicio and CRD.Liquidacao<=:Fim ";
// Needed after any of the period conditions, because the base selects code and description beside
// a Sum. COALESCE gives the group without a bearer a comparable key, so its place doesn't hang on
// how an engine sorts nulls.
inline constexpr auto ResumoAgrupado = " group by CB.CodigoDaConta,CB.Descricao Order By COALESCE(CB.CodigoDaConta, '')";
inline constexpr auto Empresas = "Select Empresa,RazaoSocial from Empresa Order By Empresa";

// --- the client statement -------------------------------------------------------------------
inline constexpr auto DuplicatasDoExtrato =
    "Select CR.Empresa,CRD.Fatura, CRD.SerieDaFatura, CRD.Ordem, CR.Emissao, CRD.Vencimento, CRD.ValorDaDuplicata,CRD.Desconto,"
    "CRD.Saldo,CRD.Liquidacao,CRD.Banco,CRD.SituacaoDaDuplicata, CR.Refaturado,C.Cnpj, C.RazaoSocial, C.TipoDeEndereco, "
    "C.Endereco, C.Numero, C.Bairro, C.Cidade, C.Uf, C.Cep from ContaReceber CR Left join ContaReceberDuplicata CRD on "
    "(CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) left join CLIENTE C on "
    "(CR.Cnpj=C.Cnpj) where ";
// every entry of the statement's duplicatas at once, by duplicata and processing order
inline constexpr auto LancamentosDoExtrato =
    "Select CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.CodigoDeLancamento,CRDCC.DataDoProcessamento,"
    "CRDCC.DataDoLancamento,CRDCC.Debito,CRDCC.Credito,CRTL.Descricao from ContaReceberDuplicataCC CRDCC join "
    "ContaReceberTipoDeLancamento CRTL on (CRDCC.CodigoDeLancamento=CRTL.CodigoDoLancamento) join ContaReceberDuplicata CRD on "
    "(CRD.Empresa=CRDCC.Empresa and CRD.Fatura=CRDCC.Fatura and CRD.SerieDaFatura=CRDCC.SerieDaFatura and CRD.Ordem=CRDCC.Ordem) "
    "join ContaReceber CR on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) where ";
// First condition after either statement's open where, which is why it has no connector. The
// finished text runs: product, period, optionally base or whole Cnpj, one of the two state
// conditions, then the order. All of them use only CR and CRD, which both statements join, so the
// same selection serves duplicatas and entries alike.
inline constexpr auto ExtratoDoProduto = " CRD.CodigoDoProduto like :CodigoDoProduto ";
// Brings an "and" at both ends: one ties it to the product before it, the other expects a
// condition after it. Something must therefore follow even when no client is chosen; the state
// condition does that.
inline constexpr auto ExtratoDoPeriodo = " and (CR.Emissao >=:Inicio and CR.Emissao <=:Fim) and ";
// Matches by pattern, so the bound value needs its own wildcard to reach the other establishments
// of a CNPJ base. ExtratoDoCnpj takes the same parameter without a wildcard; use one or the other.
inline constexpr auto ExtratoDaBase = " (CR.Cnpj Like :Cnpj) and ";
inline constexpr auto ExtratoDoCnpj = " (CR.Cnpj = :Cnpj) and ";
// Closes the where, having no trailing connector. It shares its parameter name with
// ExtratoSemCanceladas but with the opposite test: here the value is the state to keep, there the
// state to leave out.
inline constexpr auto ExtratoNaSituacao = "  CRD.SituacaoDaDuplicata=:SituacaoDaDuplicata ";
inline constexpr auto ExtratoSemCanceladas = " CRD.SituacaoDaDuplicata<>:SituacaoDaDuplicata";
// Empresa, Fatura, SerieDaFatura, Ordem is also how LancamentosOrdem begins, so the duplicatas and
// their entries can be walked side by side in one pass. Change both orders together.
inline constexpr auto ExtratoOrdem = " Order By CR.Empresa, CRD.Fatura, CRD.SerieDaFatura, CRD.Ordem";
inline constexpr auto LancamentosOrdem =
    " Order By CRDCC.Empresa, CRDCC.Fatura, CRDCC.SerieDaFatura, CRDCC.Ordem, CRDCC.OrdemDeLancamento";
// Has neither an order nor a limit, so a client with several contacts of the type yields several
// rows.
inline constexpr auto ContatoDeCobranca = "Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato";
inline constexpr auto NomeDoCliente = "Select RazaoSocial from Cliente where Cnpj=:P0";
inline constexpr auto ProdutosDoExtrato = "Select CodigoDoProduto,Descricao from ConhecimentoProduto Order By CodigoDoProduto";

// --- client movement ----------------------------------------------------------------------------
inline constexpr auto ClientesPorRazao = "Select * from Cliente Where RazaoSocial Like :Texto ESCAPE '\\' Order By RazaoSocial, Cnpj";
// The doubled backslash is C++ spelling for the single one the SQL receives as escape character. A
// percent sign or underscore typed by the user must be escaped with it before binding, and the
// wildcards added afterwards: the pattern 10\%% finds names that start with "10%".
inline constexpr auto ClientesPorFantasia = "Select * from Cliente Where Fantasia Like :Texto ESCAPE '\\' Order By Fantasia, Cnpj";
inline constexpr auto ClientesPorBaseDoCnpj = "Select * from Cliente Where Cnpj Like :Texto ESCAPE '\\' Order By Cnpj";
// An equality, so Texto is bound here as the plain CNPJ, without the escapes and wildcards of the
// three searches above.
inline constexpr auto ClientesPorCnpj = "Select * from Cliente Where Cnpj =:Texto";
// The argument is pasted onto the column name: "Destinatario" turns Cnh.Cnpj into
// Cnh.CnpjDestinatario, so it must be a string literal. Des is the client on the side named,
// whichever that is. Name and state stand beside the sums ungrouped, so MovimentoAgrupado has to
// close the statement. A bill whose print state is null fails the test against Cancelado and isn't
// counted.
#define CV_MOVIMENTO(lado)                                                                                                    \
    " Select Des.RazaoSocial, Des.Uf,Count(*) As Conhecimento,  Sum(Cnh.Peso) As Peso,              Sum(Cnh.ValorDaNota) As Notas, " \
    "     Sum(Cnh.FreteIcmsIss) As Icms,      Sum(Cnh.Volumes) As Volumes,        Sum(Cnh.FreteTotal) As Frete,       "      \
    "Sum(Cnh.FretePeso) As Frete_Peso,   Sum(Cnh.FreteValor) As Frete_Valor  From Conhecimento Cnh "                           \
    " Inner Join Cliente Des On (Des.Cnpj=Cnh.Cnpj" lado ") "                                                                 \
    " Where Cnh.DataDeEmissao>=:Inicio And Cnh.DataDeEmissao<=:Fim And (Cnh.SituacaoDaImpressaoDoCtrc<>:Cancelado)"
// the chosen client sent the goods: its recipients
inline constexpr auto MovimentoDosDestinatarios = CV_MOVIMENTO("Destinatario");
// the chosen client received the goods: its senders
inline constexpr auto MovimentoDosRemetentes = CV_MOVIMENTO("Remetente");
#undef CV_MOVIMENTO
inline constexpr auto MovimentoCifFob = " And Cnh.CifFob=:CifFob";
// Goes with MovimentoDosDestinatarios: the filter fixes the sender while the join lists the
// recipients. Put with MovimentoDosRemetentes it would list the chosen client itself.
inline constexpr auto MovimentoDoRemetente = " And Cnh.CNPJRemetente =:Cnpj";
// The mirror case, for MovimentoDosRemetentes: the recipient is fixed and the senders are listed.
inline constexpr auto MovimentoDoDestinatario = " And Cnh.CNPJDestinatario=:Cnpj";
// Compares the first ten characters, which in a punctuated CNPJ are its root: 12.345.678/0001-95
// gives 12.345.678. Cnpj must be bound cut to that length and without a wildcard, since this is an
// equality; a full number would match nothing.
inline constexpr auto MovimentoDaBaseDoRemetente = " And substr(Cnh.CnpjRemetente, 1, 10)=:Cnpj";
inline constexpr auto MovimentoDaBaseDoDestinatario = " And substr(Cnh.CnpjDestinatario, 1, 10)=:Cnpj";
// Groups by name and state, not by Cnpj, so two establishments with the same RazaoSocial in the
// same state add up to one line, and Conhecimento counts the bills of both.
inline constexpr auto MovimentoAgrupado = " Group By Des.RazaoSocial, Des.Uf Order By Des.RazaoSocial, Des.Uf";


// --- receivable duplicatas: one row per invoice with the state of its duplicatas -------------------
inline constexpr auto ListaDeEmpresas = "Select Distinct Empresa, NomeFantasia from Empresa Order By Empresa";
inline constexpr auto FiliaisDaEmpresa = "Select Filial, Sigla From Filial Where Empresa=:Empresa Order By Filial";
// Returns Empresa as well, so a row still tells its company when branches of several are listed
// together.
inline constexpr auto TodasAsFiliais = "Select Empresa, Filial, Sigla From Filial Order By Filial";
inline constexpr auto PortadoresDaEmpresa = "Select CodigoDaConta, Descricao From ContaBancaria Where Empresa=:Empresa Order By CodigoDaConta";
inline constexpr auto TodosOsPortadores = "Select Empresa, CodigoDaConta, Descricao From ContaBancaria Order By CodigoDaConta";
// Read from the invoices themselves, so a series shows up only once an invoice uses it.
inline constexpr auto SeriesDasFaturas = "Select Distinct SerieDaFatura From ContaReceber Order By SerieDaFatura";
inline constexpr auto DescricaoDoPortador = "Select Descricao from ContaBancaria where CodigoDaConta=:CodigoDaConta";
// The order makes the single row repeatable: of several contacts of the type, the lowest Contato
// is taken.
inline constexpr auto TelefoneDoCliente =
    "Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato Order By Contato LIMIT 1";
inline constexpr auto ClienteDoRelatorioDeReceber =
    "Select Cnpj, Inscricao, RazaoSocial,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep From CLIENTE where Cnpj=:P0";
// The grouping leaves one row per invoice, so each other column goes through Max or Sum. Each Max
// is taken alone and a row can mix duplicatas: with Ordem 1 due 10 March, balance 50, and Ordem 2
// due 10 April, balance 0, it shows Ordem 2, 10 April and balance 50. Valor is the absolute net of
// the entries: debit 300 with credits 100 and 50 gives 150. The Estornado test stands in the join,
// not in a where, so an invoice whose entries were all reversed keeps its row.
inline constexpr auto DuplicatasAReceber =
    "Select Max(Cli.RazaoSocial) RazaoSocial, Max(Cli.Cnpj) CnpjCli,  Max(CtaRec.Empresa) Empresa, Max(CtaRec.Fatura) Fatura, "
    "Max(CtaRec.SerieDaFatura) SerieDaFatura, Max(CtaRec.Cnpj) Cnpj,  Max(CtaRec.Cadastro) Cadastro, Max(CtaRec.Emissao) Emissao, "
    "Max(CtaRec.CondicaoDeFaturamento) CondicaoDeFaturamento,  Max(CtaRec.ValorDaFatura) ValorDaFatura, Max(CtaRec.Desconto) DescontoFat, "
    "Max(CtaRec.Refaturado) Refaturado,  Max(CtaRec.TaxaDeJurosAoDia) TaxaDeJurosAoDia, Max(CtaRec.MultaPorAtraso) MultaPorAtraso, "
    "Max(CtaRec.NumeroDoLote) NumeroDoLote, Max(CtaRec.SituacaoImpressao) SituacaoImpressao, Max(CtaRec.SituacaoDaFatura) SituacaoDaFatura, "
    "Max(CtaRecDup.Ordem) Ordem, Max(CtaRecDup.NossoNumero) NossoNumero, Max(CtaRecDup.Vencimento) Vencimento, "
    "Max(CtaRecDup.Liquidacao) Liquidacao, Max(CtaRecDup.ValorDaDuplicata) ValorDaDuplicata, Max(CtaRecDup.Desconto) Desconto,  "
    "Max(CtaRecDup.Saldo) Saldo, Max(CtaRecDup.ValorJurosAoDia) ValorJurosAoDia, Max(CtaRecDup.ValorDaMulta) ValorDaMulta,  "
    "Max(CtaRecDup.Portador) Portador, Max(CtaRecDup.Bloqueto) Bloqueto, Max(CtaRecDup.SituacaoDaDuplicata) SituacaoDaDuplicata,  "
    "Max(CtaRecDup.ValorTaxaBancaria) ValorTaxaBancaria, Max(CtaRecDupCC.OrdemDeLancamento) OrdemDeLancamento,  "
    "Max(CtaRecDupCC.CodigoDeLancamento) CodigoDeLancamento, Max(CtaRecDupCC.DataDoProcessamento) DataDoProcessamento, "
    "Max(CtaRecDupCC.DataDoLancamento) DataDoLancamento, Max(CtaRecLan.Descricao) Descricao, Sum(CtaRecDupCC.Debito) Debito,  "
    "Sum(CtaRecDupCC.Credito) Credito, Abs(COALESCE(Sum(CtaRecDupCC.Debito),0) - COALESCE(Sum(CtaRecDupCC.Credito),0)) Valor  "
    "From ContaReceber CtaRec left join ContaReceberDuplicata CtaRecDup on (CtaRecDup.Empresa=CtaRec.Empresa And "
    "CtaRecDup.Fatura=CtaRec.Fatura And CtaRec.SerieDaFatura=CtaRecDup.SerieDaFatura) left join ContaReceberDuplicataCC CtaRecDupCC on "
    "(CtaRecDupCC.Empresa=CtaRecDup.Empresa And CtaRecDupCC.Fatura=CtaRecDup.Fatura And CtaRecDup.SerieDaFatura=CtaRecDupCC.SerieDaFatura "
    "And CtaRecDup.Ordem=CtaRecDupCC.Ordem and CtaRecDupCC.Estornado='NAO' ) left join ContaReceberTipoDeLancamento CtaRecLan on "
    "(CtaRecLan.CodigoDoLancamento=CtaRecDupCC.CodigoDeLancamento) left join Cliente Cli on (Cli.Cnpj=CtaRec.Cnpj) ";
// the conditions, each a parameter where the criteria give a value
inline constexpr auto ReceberDaEmpresa = "(CtaRec.Empresa = :Empresa)";
// These conditions carry no connector because DuplicatasAReceber ends after its joins: the
// composer writes "where" before the first and "and" between the rest. This one and
// ReceberDaFilial share a parameter, exact here and a pattern there, so only one of them can be
// used at a time.
inline constexpr auto ReceberDaSerieDaFilial = "(CtaRec.SerieDaFatura = :SerieDaFilial)";
inline constexpr auto ReceberDaFilial = "(CtaRec.SerieDaFatura Like :SerieDaFilial)";
// Applied before grouping, so the maxima and sums of an invoice split between bearers cover only
// the duplicatas of the chosen one.
inline constexpr auto ReceberDoPortador = "(CtaRecDup.Portador = :Portador)";
inline constexpr auto ReceberAtivasEBaixadas = "(CtaRec.SituacaoDaFatura in ('ATIVA','BAIXADA'))";
inline constexpr auto ReceberNaSituacao = "(CtaRec.SituacaoDaFatura = :SituacaoDaFatura)";
// Its parameter is named apart from SerieDaFilial, so a branch and a series can both be chosen in
// one statement.
inline constexpr auto ReceberDaSerie = "(CtaRec.SerieDaFatura = :SerieDaFatura)";
// Needs a wildcard in the bound value to cover the base; ReceberDoCnpj binds the same name to the
// whole number.
inline constexpr auto ReceberDaBaseDoCnpj = "(CtaRec.Cnpj like :Cnpj)";
inline constexpr auto ReceberDoCnpj = "(CtaRec.Cnpj = :Cnpj)";
// Removes entries, not invoices, before the sums: debit 300 with a 005 credit of 100 then shows
// Valor 300 instead of 200. An invoice left with no entry at all disappears, also one that never
// had any, because the comparison with its null code isn't true.
inline constexpr auto ReceberSemRecebimentos = "(CtaRecDupCC.CodigoDeLancamento<>'005')";
// Belongs after the last condition and before the order. The three columns are the invoice's key,
// and the orders below rely on its being unique in the result.
inline constexpr auto ReceberAgrupado = "  Group By CtaRec.Empresa, CtaRec.Fatura, CtaRec.SerieDaFatura ";
// the orders name the grouped output columns, which both engines resolve; the bearer order ends on
// the invoice so that ties read the same everywhere
inline constexpr auto ReceberPorEmissao = " Order By Empresa, Emissao, Fatura, SerieDaFatura, CodigoDeLancamento ";
// Vencimento is the grouped output column, so an invoice with duplicatas due in March and May is
// placed by May.
inline constexpr auto ReceberPorVencimento = " Order By Empresa, Vencimento, Fatura, SerieDaFatura, CodigoDeLancamento";
// Sorts by the latest settlement date of the invoice. Where no duplicata has one the value is
// null, and its place among the others is the engine's choice.
inline constexpr auto ReceberPorLiquidacao = " Order By Empresa, Liquidacao, Fatura, SerieDaFatura, CodigoDeLancamento";
inline constexpr auto ReceberPorCliente = " Order By Empresa, RazaoSocial, Fatura, SerieDaFatura, CodigoDeLancamento";
inline constexpr auto ReceberPorFatura = " Order By Empresa, Fatura, SerieDaFatura, CodigoDeLancamento";
inline constexpr auto ReceberPorPortador = " Order By Empresa, Portador, Fatura, SerieDaFatura ";
// One row per duplicata, each repeating the value of the invoice: 900 in three duplicatas gives
// three rows of 900, so a total must count each invoice once. An invoice without duplicatas stays,
// with a null due date.
inline constexpr auto PreFaturas =
    "Select CR.Emissao, CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.ValorDaFatura,CRD.Vencimento, C.RazaoSocial from ContaReceber CR "
    "left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) "
    "left join Cliente C on (CR.Cnpj=C.Cnpj) ";
// Opens the where, so either this or PreFaturasDeTodas has to come before PreFaturasDaEmpresa,
// which starts with "and".
inline constexpr auto PreFaturasDaFilial = " where CR.SerieDaFatura=:SerieDaFatura ";
inline constexpr auto PreFaturasDeTodas = " where CR.SerieDaFatura like :SerieDaFatura ";
inline constexpr auto PreFaturasDaEmpresa = " and CR.Empresa=:Empresa ";
inline constexpr auto PreFaturasOrdem = " Order By CR.Empresa, CR.SerieDaFatura, CR.Fatura, CRD.Ordem";


// --- the receivables fund file ------------------------------------------------------------------
// the three first columns are placeholders the screen fills; a missing part of the collection
// address leaves the others; name and contact come from the first commercial phone by contact
inline constexpr auto DuplicatasDoFundo =
    "Select CR.Empresa TipoDeRegistro,CR.Fatura TipoDeTitulo, CR.Fatura TipoDePessao, CR.Empresa,CR.Fatura, CR.SerieDaFatura, "
    "CRD.Vencimento, CR.Cnpj,CRD.ValorDaDuplicata-COALESCE(CRD.Desconto,0) Valor, C.RazaoSocial, "
    "COALESCE(C.CobTipoDeEndereco,'')||' '||COALESCE(C.CobEndereco,'')||' '||COALESCE(C.CobNumero,'') Endereco,C.CobBairro Bairro,"
    "C.CobCidade Cidade, C.CobUf Uf, C.CobCep Cep, (Select Nome from ClienteContato where Cnpj=CR.Cnpj and "
    "TipoDeContato='TELEFONE COMERCIAL' Order By Contato LIMIT 1) as Nome, (Select Contato from ClienteContato where Cnpj=CR.Cnpj "
    "and TipoDeContato='TELEFONE COMERCIAL' Order By Contato LIMIT 1) as Contato from ContaReceber CR left join Cliente C on "
    "(CR.Cnpj=C.Cnpj) left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and "
    "CR.SerieDaFatura=CRD.SerieDaFatura) where CR.SituacaoDaFatura=:SituacaoDaFatura and CRD.Portador=:Portador and "
    "CR.Emissao between :Inicio and  :Fim Order By CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem";
// A bearer with several CONTABANCARIABLOQUETO rows is listed once for each, in Sequencia order;
// one with none still appears once, with those columns null.
inline constexpr auto PortadoresDoFundo =
    "Select Ct.CodigoDaConta, Ct.Empresa, Ct.Filial, Ct.Tipo, Ct.Descricao, Bl.Sequencia, Bl.Carteira,Bl.TipoImpressao,Bl.TipoDeBloqueto "
    "From (CONTABANCARIA Ct Left Outer Join CONTABANCARIABLOQUETO Bl on (Ct.CodigoDaconta=Bl.CodigoDaConta)) "
    "Order By Ct.CodigoDaConta, Bl.Sequencia";


// --- issued duplicatas: one row per duplicata, or per duplicata and linked bill ------------------
// the duplicata's discount is named Desconto_1 beside the invoice's own
#define CV_EMITIDAS_COLUNAS                                                                                                    \
    "Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Cnpj,CR.Cadastro,CR.Emissao,CR.ValorDaFatura,CR.Desconto,CR.TaxaDeJurosAoDia," \
    "CR.MultaPorAtraso, CR.NumeroDoLote,CR.SituacaoImpressao,CR.SituacaoDaFatura, CRD.NossoNumero,CRD.Vencimento,CRD.Liquidacao,"  \
    "CRD.ValorDaDuplicata,CRD.Desconto Desconto_1,CRD.Saldo,CRD.ValorJurosAoDia,CRD.ValorDaMulta,CRD.Portador, CRD.Banco,"       \
    "CRD.SituacaoDaDuplicata,CRD.SituacaoImpressaoBloqueto,CRD.ValorDoJuros,CRD.Multa,CRD.Acrescimo, "
// Finishes the select list and opens the From, so it must follow text that ends in a comma. It
// already names Sac and E, which CV_EMITIDAS_FIM joins later; that works because aliases hold for
// the whole statement. Phone and seller come from sub-selects cut to one row, so a client with
// several never multiplies the duplicatas. The seller is the one with the lowest code among those
// assigned to the client in the client's own branch.
#define CV_EMITIDAS_DO_CLIENTE                                                                                                 \
    " Sac.RazaoSocial Sacado, Sac.Cidade, Sac.Uf, E.RazaoSocial as RazaoEmpresa, (Select Contato from ClienteContato where "    \
    "Cnpj=CR.Cnpj and TipoDeContato='TELEFONE COMERCIAL' Order By Contato LIMIT 1) as Contato, (Select V.Nome from Vendedor V " \
    "left join ClienteVendedor CV on (V.Vendedor=CV.Vendedor) where CV.Cnpj=CR.Cnpj and CV.Filial=Sac.Filial Order By "        \
    "V.Vendedor LIMIT 1) as Vendedor from ContaReceber CR left join ContaReceberDuplicata CRD on (CR.Empresa=CRD.Empresa and "  \
    "CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) "
// Adds the last joins and opens the where, so further joins go before it and further conditions
// after it. The three likes are always present; a lone percent sign stands for no choice. A null
// never matches a pattern, so invoices without a duplicata, or whose duplicata has no bearer, are
// left out in spite of the left join.
#define CV_EMITIDAS_FIM                                                                                                        \
    "left join Cliente Sac on (CR.Cnpj=Sac.Cnpj) left join ContaBancaria CB on (CRD.Portador=CB.CodigoDaConta) left join "     \
    "Empresa E on (CR.Empresa=E.Empresa) where CR.Empresa like :Empresa and CRD.Portador like :Portador and CR.SerieDaFatura "  \
    "like :SerieDaFatura "
// Doesn't join the bills, so an order or condition that names C can't be appended to it.
inline constexpr auto EmitidasSimples = CV_EMITIDAS_COLUNAS CV_EMITIDAS_DO_CLIENTE CV_EMITIDAS_FIM;
// Pairs each duplicata with each linked bill: 2 duplicatas and 3 bills give 6 rows, each with the
// full ValorDaFatura and ValorDaDuplicata. Totals can't be had by adding rows, which is why
// SomaDasEmitidas exists. Invoices without a linked bill are dropped by the last condition, and
// cancelled ones are already excluded.
inline constexpr auto EmitidasAgrupadas =
    CV_EMITIDAS_COLUNAS " C.FilialLancamento,C.Controle,C.Conhecimento,C.SerieDoConhecimento,C.FreteTotal, C.CnpjRemetente,"
    "Rem.RazaoSocial Remetente,C.CnpjDestinatario, Des.RazaoSocial Destinatario,C.DataDeEmissao, CB.Descricao," CV_EMITIDAS_DO_CLIENTE
    "left join ContaReceberConhecimento CRC on (CR.Empresa=CRC.Empresa and CR.Fatura=CRC.Fatura and CR.SerieDaFatura=CRC.SerieDaFatura) "
    "left join Conhecimento C on (CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) left join Cliente Rem on "
    "(C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) " CV_EMITIDAS_FIM
    "and CR.SituacaoDaFatura<>'CANCELADA' and C.FilialLancamento is not null ";
#undef CV_EMITIDAS_FIM
#undef CV_EMITIDAS_DO_CLIENTE
#undef CV_EMITIDAS_COLUNAS
// One of these three period conditions is picked; they bind the same Inicio and Fim, and between
// includes both days.
inline constexpr auto EmitidasPorEmissao = " and CR.Emissao between :Inicio and :Fim ";
inline constexpr auto EmitidasPorVencimento = " and CRD.Vencimento between :Inicio and :Fim ";
// Duplicatas with no settlement date fail the test and leave the list.
inline constexpr auto EmitidasPorLiquidacao = " and CRD.Liquidacao between :Inicio and :Fim ";
// The bound value must bring its own wildcard, as this matches a pattern; EmitidasDoCnpj is its
// exact counterpart under the same parameter name.
inline constexpr auto EmitidasDaBaseDoCnpj = " and CR.Cnpj like :Cnpj ";
inline constexpr auto EmitidasDoCnpj = " and CR.Cnpj=:Cnpj ";
inline constexpr auto EmitidasSemCanceladas = " and CR.SituacaoDaFatura<>'CANCELADA' ";
inline constexpr auto EmitidasNaSituacao = " and CR.SituacaoDaFatura=:SituacaoDaFatura ";
// The state is that of the invoiced client, not of a bill's sender or recipient.
inline constexpr auto EmitidasNaUf = " and Sac.Uf=:Uf ";
// each order as chosen, then the duplicata's key, so ties read the same on both engines
inline constexpr auto EmitidasOrdemFatura = " order by CR.Empresa, CR.SerieDaFatura, CR.Fatura, CRD.Ordem ";
// Company and series stay in front of the chosen column, so the client names run alphabetically
// within each series and start again at the next.
inline constexpr auto EmitidasOrdemSacado = " order by CR.Empresa, CR.SerieDaFatura, Sac.RazaoSocial, CR.Fatura, CRD.Ordem ";
inline constexpr auto EmitidasOrdemVencimento = " order by CR.Empresa, CR.SerieDaFatura, CRD.Vencimento, CR.Fatura, CRD.Ordem ";
inline constexpr auto EmitidasOrdemEmissao = " order by CR.Empresa, CR.SerieDaFatura, CR.Emissao, CR.Fatura, CRD.Ordem ";
inline constexpr auto EmitidasOrdemCidade = " order by CR.Empresa, Sac.UF, Sac.Cidade, CR.Fatura, CRD.Ordem ";
// Ends on C.Conhecimento, so it fits only EmitidasAgrupadas, where C is joined; the bill is needed
// there because one duplicata spans several rows. The next two orders have the same limit.
inline constexpr auto EmitidasOrdemPortador = " order by CR.Empresa, CRD.Portador, CR.Fatura, CR.SerieDaFatura, CRD.Ordem, C.Conhecimento ";
inline constexpr auto EmitidasOrdemCliente = " order by CR.Empresa, CR.Cnpj, CR.Fatura ,CR.SerieDaFatura, CRD.Ordem, C.Conhecimento ";
// the seller is the output column of the sub-select
inline constexpr auto EmitidasOrdemVendedor = " order by CR.Empresa, Vendedor, CR.Fatura, CR.SerieDaFatura, CRD.Ordem, C.Conhecimento ";
// a footer's sums in the synthetic model: the selection's conditions and the group's key, each
// invoice with a linked bill once, with the balance of its first duplicata, as the invoice lines
inline constexpr auto SomaDasEmitidas =
    "Select Sum(CR.ValorDaFatura), Sum(CRD.Saldo) from ContaReceber CR left join ContaReceberDuplicata CRD on "
    "(CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) left join Cliente Sac on "
    "(CR.Cnpj=Sac.Cnpj) where CR.Empresa=:EmpresaDoGrupo and CR.Empresa like :Empresa and CR.SerieDaFatura like :SerieDaFatura and "
    "CR.SituacaoDaFatura<>'CANCELADA' and exists (Select 1 from ContaReceberConhecimento CRC join Conhecimento C on "
    "(CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) where CRC.Empresa=CR.Empresa and CRC.Fatura=CR.Fatura and "
    "CRC.SerieDaFatura=CR.SerieDaFatura) and CRD.Ordem=(Select Min(D2.Ordem) from ContaReceberDuplicata D2 where "
    "D2.Empresa=CR.Empresa and D2.Fatura=CR.Fatura and D2.SerieDaFatura=CR.SerieDaFatura ";
// SomaDasEmitidas stops inside the sub-select that finds the first duplicata, so this and the next
// three conditions narrow D2 there, before SomaDasDuplicatas closes it. With duplicatas 1, 2 and 3
// and only 2 and 3 in the period, Min gives 2: the invoice's value is added once, with the balance
// of duplicata 2. If none fits, Min is null and the invoice isn't summed.
inline constexpr auto SomaDoPortador = " and D2.Portador=:PortadorDoGrupo ";
// The selection's bearer pattern, under a name different from PortadorDoGrupo, so a bearer footer
// can apply both at once.
inline constexpr auto SomaComPortador = " and D2.Portador like :Portador ";
// Has to match the period condition of the list. Tested on D2 and not on the outer invoice, it
// also decides whose balance is added.
inline constexpr auto SomaPorVencimento = " and D2.Vencimento between :Inicio and :Fim ";
inline constexpr auto SomaPorLiquidacao = " and D2.Liquidacao between :Inicio and :Fim ";
// Always needed, even when no duplicata condition was added, as it closes the parenthesis the base
// left open. Conditions on the invoice or client, those using CR or Sac, come after it.
inline constexpr auto SomaDasDuplicatas = ") ";
inline constexpr auto SomaDoSacado = " and CR.Cnpj=:CnpjDoGrupo ";
// Repeats the seller sub-select of the list's Vendedor column so that a footer sums the same
// invoices its group printed; change the two together. COALESCE turns a missing seller into a
// value that can be compared, since a null would equal nothing and the group without seller would
// sum to nothing. The match is by name, as in the list.
inline constexpr auto SomaDoVendedor =
    " and COALESCE((Select V.Nome from Vendedor V left join ClienteVendedor CV on (V.Vendedor=CV.Vendedor) where CV.Cnpj=CR.Cnpj and "
    "CV.Filial=Sac.Filial Order By V.Vendedor LIMIT 1), '')=:VendedorDoGrupo ";
inline constexpr auto EmpresasDasEmitidas = "Select Empresa,RazaoSocial from Empresa Order By Empresa";
inline constexpr auto PortadoresDasEmitidas = "Select CodigoDaConta,Descricao from ContaBancaria Order By CodigoDaConta";
inline constexpr auto SeriesDasEmitidas = "Select distinct(SerieDaFatura) SerieDaFatura from ContaReceber Order By SerieDaFatura";
// Leaves out the one state bound as Uf.
inline constexpr auto EstadosDasEmitidas = "Select * from Estado where Uf<>:Uf order by UF";

// Statements that need no further text, only their parameters. The name is typed by hand beside
// the constant, so renaming one means changing both, and the array can list only constants
// declared above it.
inline constexpr std::pair<const char *, const char *> simples[] = {
    {"EmpresasDasEmitidas", EmpresasDasEmitidas}, {"PortadoresDasEmitidas", PortadoresDasEmitidas}, {"SeriesDasEmitidas", SeriesDasEmitidas},
    {"PortadoresDoFundo", PortadoresDoFundo},
    {"ListaDeEmpresas", ListaDeEmpresas}, {"FiliaisDaEmpresa", FiliaisDaEmpresa}, {"TodasAsFiliais", TodasAsFiliais},
    {"PortadoresDaEmpresa", PortadoresDaEmpresa}, {"TodosOsPortadores", TodosOsPortadores}, {"SeriesDasFaturas", SeriesDasFaturas},
    {"DescricaoDoPortador", DescricaoDoPortador}, {"TelefoneDoCliente", TelefoneDoCliente}, {"ClienteDoRelatorioDeReceber", ClienteDoRelatorioDeReceber},
    {"ContatoDoCliente", ContatoDoCliente}, {"EnderecoDoCliente", EnderecoDoCliente}, {"Portadores", Portadores}, {"Filiais", Filiais}, {"Empresas", Empresas},
    {"ContatoDeCobranca", ContatoDeCobranca}, {"ClientesPorRazao", ClientesPorRazao},
    {"ClientesPorFantasia", ClientesPorFantasia}, {"ClientesPorBaseDoCnpj", ClientesPorBaseDoCnpj}, {"ClientesPorCnpj", ClientesPorCnpj}, {"NomeDoCliente", NomeDoCliente}, {"ProdutosDoExtrato", ProdutosDoExtrato},
};

} // namespace cv::billing::relatorios::consultas

namespace cv::billing::relatorios::consultas {

// --- the unbilled bills ------------------------------------------------------------------------
// The bill of each waiting row; the discount is its first request's. A statement is the
// variant's columns, then the rows waiting (with the sellers' joins for that variant), then the
// printed-bill condition.
inline constexpr auto NaoFaturadosColunasCliente =
    "Select Cnh.Servico,CS.Descricao DescricaoDoServico, Cli.Cnpj, Cli.Cobranca,Cli.RazaoSocial, Cnh.DataDeEmissao, "
    "Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.FreteTotal, CFat.CodigoDeBloqueio,Cod.Descricao, F.Sigla, Cast('' as "
    "VarChar(02)) FilialVendedor,Cast('' as VarChar(03)) Vendedor ,Cast(0 as Float) ComissaoCV,Cast('' as VarChar(20)) "
    "CnpjVendedor, Cast('' as VarChar(60)) NomeDoVendedor,Cast(0 as Float) ComissaoV, ";
// Returns the same column names in the same order as the client variant, which fills the seller
// columns with constants, so one reader serves both; add or move a column in the two together. CV
// and V exist only once NaoFaturadosDosVendedores is appended. The trailing comma is for the
// discount that opens NaoFaturadosDe.
inline constexpr auto NaoFaturadosColunasVendedor =
    "Select Cnh.Servico,CS.Descricao DescricaoDoServico, Cli.Cnpj,Cli.Cobranca,Cli.RazaoSocial, Cnh.DataDeEmissao, "
    "Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.FreteTotal, CFat.CodigoDeBloqueio,Cod.Descricao, F.Sigla,CV.Filial "
    "FilialVendedor, CV.Vendedor,CV.Comissao ComissaoCV,CV.Cnpj CnpjVendedor,V.Nome NomeDoVendedor,V.Comissao ComissaoV, ";
// The queue is joined to the bills by branch alone; the other half of the key, Controle, is
// compared in NaoFaturadosImpressos, which must therefore always follow. Without it, 3 waiting
// rows in a branch with 1000 bills would give 3000 rows. LIMIT 1 keeps the discount a single
// value, so a bill with several requests neither fails nor repeats. The client is the one who pays
// the freight, whichever side that is.
inline constexpr auto NaoFaturadosDe =
    "(Select ValorDoDesconto From Desconto Des Where Des.FilialLancamento=Cnh.FilialLancamento and "
    "Des.Controle=Cnh.Controle LIMIT 1) DESCONTO From CONHECIMENTOAFATURAR CFat left join CONHECIMENTO Cnh on "
    "(CFat.FilialLancamento=Cnh.FilialLancamento) left join CONHECIMENTOSERVICO CS on (Cnh.Servico=CS.Servico) left join "
    "CLIENTE Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join FATURAMENTOBLOQUEIO Cod on "
    "(CFat.CodigoDeBloqueio=Cod.CodigoDeBloqueio) left join FILIAL F on (Cnh.FilialLancamento=F.Filial) ";
// Goes between NaoFaturadosDe and the where. A payer with two sellers has each bill listed under
// both, so a freight of 100 counts in each seller's total and twice in a plain sum over the rows.
// A payer without a seller keeps its bills, with null seller columns.
inline constexpr auto NaoFaturadosDosVendedores =
    "left join CLIENTEVENDEDOR CV on (CV.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join VENDEDOR V on (CV.Filial=V.Filial and "
    "CV.Vendedor=V.Vendedor) ";
// Completes the join on Controle and opens the where, so it comes before the conditions below.
// Since it tests columns of Cnh, a queue row with no matching bill is dropped despite the left
// join.
inline constexpr auto NaoFaturadosImpressos =
    "where CFat.Controle=Cnh.Controle and Cnh.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc ";
// The two date limits are separate pieces, so a report can have only a start, only an end, both or
// neither; each includes its own day.
inline constexpr auto NaoFaturadosDesde = " and Cnh.DataDeEmissao>=:DataDeEmissaoInicio ";
inline constexpr auto NaoFaturadosAte = " and Cnh.DataDeEmissao<=:DataDeEmissaoFim ";
// Filters on the branch that entered the bill, the one F.Sigla also names; the FilialOrigem
// returned beside it is another column and may differ.
inline constexpr auto NaoFaturadosDaFilial = " and CFat.FilialLancamento=:FilialLancamento ";
inline constexpr auto NaoFaturadosDoBloqueio = " and CFat.CodigoDeBloqueio=:CodigoDeBloqueio ";
// RaizDoCnpj is the first ten characters of the punctuated number, compared for equality, so a
// whole CNPJ or a wildcard would find nothing. It replaces NaoFaturadosDoCliente when the entire
// base is wanted.
inline constexpr auto NaoFaturadosDaRaiz = " and (substr(Cnh.CnpjResponsavelPeloFrete,1,10)=:RaizDoCnpj)";
inline constexpr auto NaoFaturadosDoCliente = " and Cnh.CnpjResponsavelPeloFrete=:CnpjResponsavelPeloFrete ";
// Only for the seller variant, as it needs CV. A seller is known by branch and code together, as
// in the join to VENDEDOR, so the code alone could bring in a namesake code of another branch.
// Filial here is the seller's branch and can be bound beside FilialLancamento.
inline constexpr auto NaoFaturadosDoVendedor = " and CV.Filial=:Filial and CV.Vendedor=:Vendedor ";
inline constexpr auto NaoFaturadosDoServico = " and Cnh.Servico=:Servico ";
// Reads the bearer from the payer's client record, as no duplicata takes part in this statement.
inline constexpr auto NaoFaturadosDoPortador = " and Cli.Portador=:Portador ";
inline constexpr auto NaoFaturadosDoFrete = " and Cnh.CifFob=:CifFob ";
// Cnpj leads, so the bills of a payer stay together for its subtotal, and two payers with the same
// name remain separate groups.
inline constexpr auto NaoFaturadosOrdemCliente = " Order by Cli.Cnpj,Cli.RazaoSocial,Cnh.Conhecimento, Cnh.DataDeEmissao ";
// a payer without seller first, as its "00-000" says, on both engines
inline constexpr auto NaoFaturadosOrdemVendedor =
    " Order by COALESCE(CV.Filial, '00'), COALESCE(CV.Vendedor, '000'), Cnh.DataDeEmissao, Cnh.Conhecimento ";
inline constexpr auto BloqueiosDoFaturamento = "Select CodigoDeBloqueio, Descricao, Sistema from FATURAMENTOBLOQUEIO";
// Lists the branches except the one bound as Filial.
inline constexpr auto FiliaisNaoFaturados = "Select Filial,Sigla from Filial where Filial<>:Filial";
inline constexpr auto ServicosNaoFaturados = "Select Servico, Descricao from ConhecimentoServico Order by Servico";
// Offers only the accounts of one branch of one company; both parameters must be bound.
inline constexpr auto PortadoresNaoFaturados =
    "Select CodigoDaConta,Descricao from ContaBancaria where Empresa=:Empresa and Filial=:Filial";
inline constexpr auto RazaoDoClienteNaoFaturados = "Select RazaoSocial from Cliente where Cnpj=:P0";

} // namespace cv::billing::relatorios::consultas
