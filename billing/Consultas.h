/*
 * Keeps SQL as string constants that callers pick by name and bind through colon parameters, some
 * named after their columns and others numbered P0, P1 and so on. The ledger statements work in
 * sequence: LeFatura locks and reads the invoice, LeDuplicatas reads its instalments and entries,
 * and the insert and update texts write the result back under that lock. The macro above the
 * namespace is a condition to be spliced into a statement by literal concatenation, with the table
 * alias as its argument. Arrays after the groups pair names with texts, so statements can be
 * walked in a loop.
 */
#pragma once
// Billing's SQL texts, each by name, in the common dialect of both engines. The nested levels of
// the invoice providers carry by join what the screens show beside each row (the bill's origin,
// number, emission and freight; the entry type's wording), so no screen queries row by row.

#include "billoflading/ConsultasDoConhecimento.h"

#include <initializer_list>
#include <utility>

// Only documents the authority took are billed: a bill whose CT-e exists (an access key, or a
// CT-e status past "000" awaiting sending) is billable only at "100"; a paper bill, with no CT-e,
// as it always was. `a` is the alias of CONHECIMENTO in the statement.
#define CV_DOCUMENTO_FATURAVEL(a)                                                                         \
    "(Coalesce(" a ".CodigoDoErroCte,'000')='100' or (Coalesce(" a ".CodigoDoErroCte,'000')='000' and " \
    "Coalesce(" a ".DACTE,'')=''))"

namespace cv::billing::consultas {

// These are provider names rather than SQL, which is why they appear in none of the arrays below.
// Each must match the name the server uses; the compiler cannot notice a misspelling.
inline constexpr auto ProviderCR = "DataSetProvider_CR";
inline constexpr auto ProviderCRImp = "DataSetProvider_CRImp";
inline constexpr auto ProviderContaBancaria = "DataSetProvider_ContaBancaria";
inline constexpr auto ProviderBanco = "DataSetProvider_Banco";
inline constexpr auto ProviderFaturamentoGrupo = "DataSetProvider_FaturamentoGrupo";
inline constexpr auto ProviderFaturamentoBloqueio = "DataSetProvider_FaturamentoBloqueio";
inline constexpr auto ProviderTipoDeLancamento = "DataSetProvider_CTReceberLancamento";

// --- the invoice with its details (DataSetProvider_CR) -------------------------------------
inline constexpr auto FaturaVazia = "Select * From CONTARECEBER where Empresa is Null";
// Company, number and series together identify an invoice throughout these texts. The number alone
// is not enough, as numbering runs per company and series (see MaiorFatura).
inline constexpr auto FaturaPorChave =
    "Select * From CONTARECEBER where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura";
// The left join keeps a link whose bill is not found, with the Cnh columns null. Situacao is
// returned but not filtered, so links that no longer count as invoiced come too. Adjacent literals
// join without a separator: drop the blank after FreteTotal and the text reads "FreteTotalFrom".
inline constexpr auto ConhecimentosDaFatura =
    "Select CRC.Empresa, CRC.Fatura, CRC.SerieDaFatura, CRC.FilialLancamento, CRC.Controle, CRC.Situacao, "
    "Cnh.FilialOrigem, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.FreteTotal "
    "From CONTARECEBERCONHECIMENTO CRC left join CONHECIMENTO Cnh on (Cnh.FilialLancamento=CRC.FilialLancamento and "
    "Cnh.Controle=CRC.Controle) where CRC.Empresa=:Empresa and CRC.Fatura=:Fatura and CRC.SerieDaFatura=:SerieDaFatura "
    "Order By CRC.FilialLancamento, CRC.Controle";
// The instalments and their entries (every one, reversed ones and their mirrors included): the
// bill query's invoice view reads the same rows, so the texts live with it, in the folder below.
inline constexpr auto DuplicatasDaFatura = billoflading::consultaconhecimento::DuplicatasDaFatura;
inline constexpr auto LancamentosDaDuplicata = billoflading::consultaconhecimento::LancamentosDaDuplicata;
// Returns the history in line order, with lines of any Sistema value; HistoricoParaImpressao is
// the filtered counterpart.
inline constexpr auto HistoricoDaFatura =
    "Select * From ContaReceberHistorico where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura "
    "Order By Linha";

// --- the invoice as the prints read it (DataSetProvider_CRImp) ------------------------------
inline constexpr auto FaturaParaImpressao =
    "Select CR.*, C.Cnpj, C.Inscricao, C.RazaoSocial, C.TipoDeEndereco, C.Endereco, C.Numero, C.Bairro, C.Cidade, C.Uf, "
    "C.Cep, C.CobTipoDeEndereco, C.CobEndereco, C.CobNumero, C.CobBairro, C.CobCidade, C.CobUf, C.CobCep "
    "From CONTARECEBER CR left join CLIENTE C on (CR.Cnpj=C.Cnpj) "
    "where CR.Empresa=:Empresa and CR.SerieDaFatura=:SerieDaFatura and CR.Fatura=:Fatura";
// CB.Banco is renamed because D.* already brings a Banco column, and two columns of one name could
// not be told apart by name. The left join keeps an instalment without a matching account, with
// its bank fields null.
inline constexpr auto DuplicatasParaImpressao =
    "Select D.*, CB.Descricao, CB.Banco BancoDoPortador, CB.Agencia, CB.DigitoDaAgencia, CB.ContaCorrente, "
    "CB.DigitoDaContaCorrente From CONTARECEBERDUPLICATA D left join CONTABANCARIA CB on (CB.CodigoDaConta=D.Portador) "
    "where D.Empresa=:Empresa and D.Fatura=:Fatura and D.SerieDaFatura=:SerieDaFatura Order By D.Ordem";
// Adds the parties, weights and values a print shows to the columns of ConhecimentosDaFatura. It
// sorts by origin branch and bill number, where that one sorts by the internal key of
// FilialLancamento and Controle.
inline constexpr auto ConhecimentosParaImpressao =
    "Select CRC.Empresa, CRC.Fatura, CRC.SerieDaFatura, CRC.FilialLancamento, CRC.Controle, CRC.Situacao, "
    "Cnh.FilialOrigem, Cnh.FilialDestino, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.CifFob, "
    "Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.CnpjResponsavelPeloFrete, Cnh.Volumes, Cnh.Peso, Cnh.ValorDaNota, "
    "Cnh.FretePeso, Cnh.FreteTotal From CONTARECEBERCONHECIMENTO CRC left join CONHECIMENTO Cnh on "
    "(Cnh.FilialLancamento=CRC.FilialLancamento and Cnh.Controle=CRC.Controle) where CRC.Empresa=:Empresa and "
    "CRC.Fatura=:Fatura and CRC.SerieDaFatura=:SerieDaFatura Order By Cnh.FilialOrigem, Cnh.Conhecimento";
// Lets through only lines whose Sistema is exactly 'NAO'. A null there also fails the comparison
// and keeps the line off the print.
inline constexpr auto HistoricoParaImpressao =
    "Select * From ContaReceberHistorico where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura "
    "and Sistema='NAO' Order By Linha";

// --- registers ----------------------------------------------------------------------------
inline constexpr auto ContasBancarias = "Select * From CONTABANCARIA Order By CodigoDaConta";
// One account can hold several slip setups, told apart by Sequencia. PortadorDaDuplicata and
// PortadoresDaGeracao repeat the account for each of them.
inline constexpr auto BloquetosDaConta =
    "Select * From CONTABANCARIABLOQUETO where CodigoDaConta=:CodigoDaConta Order By Sequencia";
// This and the next three read whole registers, sorted by their code, without parameters.
inline constexpr auto Bancos = "Select * From BANCO Order By Codigo";
inline constexpr auto GruposDeFaturamento = "Select * From FATURAMENTOGRUPO Order By Grupo";
inline constexpr auto CodigosDeBloqueio = "Select * From FATURAMENTOBLOQUEIO Order By CodigoDeBloqueio";
inline constexpr auto TiposDeLancamento = "Select * From CONTARECEBERTIPODELANCAMENTO Order By CodigoDoLancamento";

// --- statements the screens send, as quoted ---------------------------------------------------
inline constexpr auto FaturasDoLote = "Select Fatura from ContaReceber where NumeroDoLote=:NumeroDoLote";
// Being an aggregate without grouping, it returns one row even for a batch without invoices, with
// both values null. The range may have gaps: invoices 101, 102 and 105 give 101 and 105, while
// FaturasDoLote lists the three.
inline constexpr auto FaixaDoLote = "Select Min(Fatura),Max(Fatura) from ContaReceber where NumeroDoLote=:NumeroDoLote";
inline constexpr auto DescricaoDoLancamento = "Select Descricao from CONTARECEBERTIPODELANCAMENTO where CodigoDoLancamento=:P0";
// The row limit is itself a parameter, so the caller must bind it before opening; the batch
// cancellation form sends 10. The descending sort is what turns the limit into the latest numbers.
inline constexpr auto LotesRecentes = "Select NumeroDoLote from FATURAMENTOLOTE Order By NumeroDoLote Desc LIMIT :Limite";

// --- the ledger's repository ---------------------------------------------------------------
// the invoice's row lock taken by the statement that reads it: an update that changes nothing
inline constexpr auto LeFatura =
    "Update CONTARECEBER set Empresa=Empresa where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura "
    "Returning ValorDaFatura, Desconto, Refaturado, SituacaoDaFatura";
// read once the lock is held: each instalment with its entries, one row per entry (one with no
// entry for an instalment without), and the last line of the invoice's history
inline constexpr auto LeDuplicatas =
    "Select D.Ordem, D.Vencimento, D.Liquidacao, D.ValorDaDuplicata, D.Saldo, D.Desconto, D.SituacaoDaDuplicata, D.Portador, "
    "D.Banco, D.ArquivoRemessa, D.IdentificacaoDaOcorrencia, D.GeraRemessa, L.OrdemDeLancamento, L.CodigoDeLancamento, "
    "L.DataDoProcessamento, L.DataDoLancamento, L.Debito, L.Credito, L.Estornado, (Select Max(H.Linha) From "
    "ContaReceberHistorico H where H.Empresa=:Empresa and H.Fatura=:Fatura and H.SerieDaFatura=:SerieDaFatura) "
    "From CONTARECEBERDUPLICATA D left join "
    "CONTARECEBERDUPLICATACC L on (L.Empresa=D.Empresa and L.Fatura=D.Fatura and L.SerieDaFatura=D.SerieDaFatura and "
    "L.Ordem=D.Ordem) where D.Empresa=:Empresa and D.Fatura=:Fatura and D.SerieDaFatura=:SerieDaFatura "
    "Order By D.Ordem, L.OrdemDeLancamento";
// OrdemDeLancamento is supplied by the caller, not assigned here. LeDuplicatas returns the orders
// already used in the instalment, from which a free one can be chosen while the invoice is locked.
inline constexpr auto InsereLancamento =
    "Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
    "DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values (:Empresa, :Fatura, :SerieDaFatura, :Ordem, "
    ":OrdemDeLancamento, :CodigoDeLancamento, :DataDoProcessamento, :DataDoLancamento, :Debito, :Credito, :Estornado)";
// A reversed entry is flagged and stays in the table. The key is the instalment's four columns
// plus the entry's order, so one row is marked.
inline constexpr auto MarcaEstornado =
    "Update CONTARECEBERDUPLICATACC set Estornado='SIM' where Empresa=:Empresa and Fatura=:Fatura and "
    "SerieDaFatura=:SerieDaFatura and Ordem=:Ordem and OrdemDeLancamento=:OrdemDeLancamento";
// Writes its seven columns together, changed or not, so the caller must pass back the values
// LeDuplicatas read for those it leaves alone. Vencimento, Portador, Banco and ArquivoRemessa are
// read there but not written here.
inline constexpr auto GravaDuplicata =
    "Update CONTARECEBERDUPLICATA set ValorDaDuplicata=:ValorDaDuplicata, Saldo=:Saldo, Desconto=:Desconto, "
    "SituacaoDaDuplicata=:SituacaoDaDuplicata, Liquidacao=:Liquidacao, IdentificacaoDaOcorrencia=:IdentificacaoDaOcorrencia, "
    "GeraRemessa=:GeraRemessa where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem";
// Writes back three of the four values LeFatura returned. ValorDaFatura is left out, so this
// statement cannot change the invoice's amount.
inline constexpr auto GravaFatura =
    "Update CONTARECEBER set Desconto=:Desconto, Refaturado=:Refaturado, SituacaoDaFatura=:SituacaoDaFatura where "
    "Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura";
// Gives a single null when the invoice has no history yet, which the caller must treat as no line
// rather than as a number. LeDuplicatas returns the same maximum beside its rows.
inline constexpr auto UltimaLinha =
    "Select Max(Linha) From ContaReceberHistorico where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura";
// Linha comes from the caller: with 7 as the last line, 8 is the next free one. Reading the last
// line and inserting under the lock of LeFatura keeps two writers of one invoice from choosing the
// same number.
inline constexpr auto InsereHistorico =
    "Insert into ContaReceberHistorico (Empresa, Fatura, SerieDaFatura, Linha, Observacao, Sistema, UltimaAlteracao) "
    "values (:Empresa, :Fatura, :SerieDaFatura, :Linha, :Observacao, :Sistema, :UltimaAlteracao)";
// A row means the bill is waiting to be invoiced, and its value is the blocking code. No row means
// it is not in the queue, which differs from a row with an empty code.
inline constexpr auto NaFila = "Select CodigoDeBloqueio From CONHECIMENTOAFATURAR where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Takes the bill's key and no invoice, so it finds a link from any invoice. Links with another
// Situacao are ignored, which is how a bill released from one invoice can be taken by another.
inline constexpr auto FaturadoPorAlguma =
    "Select Fatura From CONTARECEBERCONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Situacao='FATURADO'";
// Deleting a bill that is not queued affects zero rows and raises no error, so a caller that needs
// to know must look at the row count or ask NaFila first.
inline constexpr auto TiraDaFila = "Delete From CONHECIMENTOAFATURAR where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The bill enters the queue with the fixed blocking code '001', which is what NaFila then returns
// for it.
inline constexpr auto PoeNaFila =
    "Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values (:FilialLancamento, :Controle, '001')";
// Changes the status of a link and keeps the row, so the invoice still shows which bills it once
// held. The value must be spelled 'FATURADO' for FaturadoPorAlguma to count the link.
inline constexpr auto MudaVinculo =
    "Update CONTARECEBERCONHECIMENTO set Situacao=:Situacao where Empresa=:Empresa and Fatura=:Fatura and "
    "SerieDaFatura=:SerieDaFatura and FilialLancamento=:FilialLancamento and Controle=:Controle";
// The status is a parameter here too, so a new link counts as invoiced only if the caller sends
// 'FATURADO'.
inline constexpr auto InsereVinculo =
    "Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) values "
    "(:FilialLancamento, :Controle, :Empresa, :Fatura, :SerieDaFatura, :Situacao)";
// Finds an occurrence code by its wording within one bank. The comparison is exact, so the
// description sent has to match the stored text.
inline constexpr auto OcorrenciaDoBanco =
    "Select Codigo From BANCOOCORRENCIAREMESSA where Banco=:Banco and Descricao=:Descricao";
// Each company and series has its own maximum: series A at 500 does not affect series B at 20. The
// result is null for a series without invoices.
inline constexpr auto MaiorFatura =
    "Select Max(Fatura) From CONTARECEBER where Empresa=:Empresa and SerieDaFatura=:SerieDaFatura";

// --- finding and showing an invoice (maintenance, query, receipt) ---------------------------
inline constexpr auto FaturaDaManutencao =
    "Select Fat.TaxaDeJurosAoDia,Fat.Desconto,Fat.ReFaturado,Fat.ValorDaFatura,Fat.SituacaoDaFatura,Fat.Empresa, Fat.Fatura,"
    "Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Bairro, "
    "Cli.Cidade, Cli.Uf, Cli.Cep, CC.Contato || ' ' || CC.Nome Contato From CONTARECEBER Fat left join CLIENTE Cli on "
    "(Fat.Cnpj=Cli.Cnpj) left join CLIENTECONTATO CC on (Cli.Cnpj=CC.Cnpj and TipoDeContato='TELEFONE DE COBRANCA') where "
    "(Fat.Empresa=:P0 and Fat.Fatura=:P1 and Fat.SerieDaFatura=:P2) ";
// P0, P1 and P2 are company, number and series here, while FaturaDaBaixaAntiga takes the series as
// P1 and the number as P2; a binding copied from one to the other would look up the wrong invoice.
// The join is an inner one, so a discount whose bill is not found is left out.
inline constexpr auto DescontosDaFatura =
    "Select Descto.DataDoLancamento, Descto.ValorDoDesconto, Descto.SolicitadoPor, Descto.Observacao1, Descto.Observacao2, "
    "Cnh.Conhecimento From DESCONTO Descto, CONHECIMENTO Cnh where ((Descto.Empresa=:P0 and Descto.Fatura=:P1 and "
    "Descto.SerieDaFatura=:P2) and (Descto.FilialLancamento=Cnh.FilialLancamento and Descto.Controle=Cnh.Controle))";
// Returns one row per slip setup of the account: two setups give two rows, and an account without
// any still gives one, with Sequencia and Carteira null.
inline constexpr auto PortadorDaDuplicata =
    "Select Ct.CodigoDaConta, Ct.Empresa, Ct.Filial, Ct.Tipo, Ct.Descricao,Ct.Banco,Ct.DigitoDoBanco,Ct.Agencia,"
    "Ct.DigitoDaAgencia,Ct.ContaCorrente,Ct.DigitoDaContaCorrente, Bl.Sequencia, Bl.Carteira From (CONTABANCARIA Ct Left "
    "Outer Join CONTABANCARIABLOQUETO Bl on (Ct.CodigoDaconta=Bl.CodigoDaConta)) where Ct.CodigoDaConta=:P0";
// Searches by number alone, so invoices of several companies or series can come back; the row
// carries the full key for the caller to choose by.
inline constexpr auto FaturasPorNumero =
    "Select Cli.RazaoSocial, Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, Fat.ValorDaFatura From "
    "CLIENTE Cli, CONTARECEBER Fat where (Fat.Fatura=:P0) and (Fat.Cnpj=Cli.Cnpj)";
// The date bound is inclusive: an invoice issued on P1 itself is returned.
inline constexpr auto FaturasPorCliente =
    "Select Cli.RazaoSocial, Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, Fat.ValorDaFatura From "
    "CLIENTE Cli, CONTARECEBER Fat where (Fat.Cnpj=:P0) and (Fat.Cnpj=Cli.Cnpj) and Fat.Emissao>=:P1";
// Gives one row per instalment, with the invoice's columns repeated. An invoice of 900.00 in three
// instalments comes three times, so adding up ValorDaFatura over the rows would give 2700.00.
inline constexpr auto DuplicatasPorNumero =
    "Select Cli.RazaoSocial, Fat.Empresa, Fat.Fatura, Fat.TaxaDeJurosAoDia, Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, "
    "Fat.ValorDaFatura,CRD.Vencimento from CLIENTE Cli, CONTARECEBER Fat, ContaReceberDuplicata CRD where (Fat.Fatura=:P0) "
    "and (Fat.Cnpj=Cli.Cnpj) and (Fat.Empresa=CRD.Empresa and Fat.Fatura=CRD.Fatura and Fat.SerieDaFatura=CRD.SerieDaFatura) ";
// Has the same columns and repetition as DuplicatasPorNumero, but selects by payer and by issue
// date from P1 on.
inline constexpr auto DuplicatasPorCliente =
    "Select Cli.RazaoSocial, Fat.Empresa, Fat.Fatura, Fat.TaxaDeJurosAoDia, Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, "
    "Fat.ValorDaFatura,CRD.Vencimento from CLIENTE Cli, CONTARECEBER Fat, ContaReceberDuplicata CRD where (Fat.Cnpj=:P0 and "
    "Fat.Emissao>=:P1) and (Fat.Cnpj=Cli.Cnpj) and (Fat.Empresa=CRD.Empresa and Fat.Fatura=CRD.Fatura and "
    "Fat.SerieDaFatura=CRD.SerieDaFatura) ";
// Starting from the bill with a left join separates two cases: no row means the bill does not
// exist, while a row with null invoice columns means it has no link to an invoice. Situacao is not
// filtered, so a bill linked more than once returns several rows.
inline constexpr auto FaturaDoConhecimento =
    "Select C.Conhecimento, CRC.* from Conhecimento C left join ContaReceberConhecimento CRC on "
    "(C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle) where C.FilialLancamento=:FilialLancamento and  "
    "C.SerieDoConhecimento=:SerieDoConhecimento and C.Conhecimento=:Conhecimento ";
// Returns the invoice number without company or series, which the caller has to know from
// elsewhere to open the invoice by its key.
inline constexpr auto FaturaPeloNossoNumero = "Select Fatura from CONTARECEBERDUPLICATA where NossoNumero=:P0";
// Has no Order By, so the rows come in whatever order the database chooses.
inline constexpr auto PortadoresDoRecebimento = "Select CodigoDaConta,Descricao from ContaBancaria";

// The interest update of a late instalment, on the server.
inline constexpr auto DadosDosJurosDaDuplicata =
    "Select Vencimento, ValorJurosAoDia, ValorDaMulta, ValorTaxaBancaria from CONTARECEBERDUPLICATA where Empresa=:Empresa and "
    "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem";
// Overwrites the due date, so whatever depends on the old one must be worked out from
// DadosDosJurosDaDuplicata before this runs. It also sets Multa to 'NAO', whatever was there.
inline constexpr auto VencimentoComJuros =
    "Update CONTARECEBERDUPLICATA set ValorDoJuros=:ValorDoJuros, Multa='NAO', Vencimento=:Vencimento where Empresa=:Empresa and "
    "Fatura=:Fatura and SerieDaFatura=:SerieDaFatura and Ordem=:Ordem";
// The earlier receipt screen's look-up.
inline constexpr auto FaturaDaBaixaAntiga =
    "Select Fat.Fatura, Fat.Emissao, Fat.ValorDaFatura, Fat.Desconto, Fat.CondicaoDeFaturamento, Fat.Refaturado, Fat.TaxaDeJurosAoDia, "
    "Fat.MultaPorAtraso, Fat.NumeroDoLote, Fat.SituacaoDaFatura, Fat.SituacaoImpressao, Fat.SerieDaFatura, Fat.Empresa, "
    "Cli.RazaoSocial From ContaReceber Fat, Cliente Cli Where (Cli.Cnpj = Fat.Cnpj) and Fat.Empresa = :P0 and "
    "Fat.SerieDaFatura = :P1 and Fat.Fatura = :P2 ";

// Every statement above by name, for the test that prepares each on both engines.
inline constexpr std::pair<const char *, const char *> todas[] = {
    {"FaturaVazia", FaturaVazia}, {"FaturaPorChave", FaturaPorChave}, {"ConhecimentosDaFatura", ConhecimentosDaFatura},
    {"DuplicatasDaFatura", DuplicatasDaFatura}, {"LancamentosDaDuplicata", LancamentosDaDuplicata},
    {"HistoricoDaFatura", HistoricoDaFatura}, {"FaturaParaImpressao", FaturaParaImpressao},
    {"DuplicatasParaImpressao", DuplicatasParaImpressao}, {"ConhecimentosParaImpressao", ConhecimentosParaImpressao},
    {"HistoricoParaImpressao", HistoricoParaImpressao}, {"ContasBancarias", ContasBancarias},
    {"BloquetosDaConta", BloquetosDaConta}, {"Bancos", Bancos}, {"GruposDeFaturamento", GruposDeFaturamento},
    {"CodigosDeBloqueio", CodigosDeBloqueio}, {"TiposDeLancamento", TiposDeLancamento}, {"FaturasDoLote", FaturasDoLote},
    {"FaixaDoLote", FaixaDoLote}, {"DescricaoDoLancamento", DescricaoDoLancamento}, {"LotesRecentes", LotesRecentes},
    {"LeFatura", LeFatura}, {"LeDuplicatas", LeDuplicatas},
    {"InsereLancamento", InsereLancamento}, {"MarcaEstornado", MarcaEstornado}, {"GravaDuplicata", GravaDuplicata},
    {"GravaFatura", GravaFatura}, {"UltimaLinha", UltimaLinha}, {"InsereHistorico", InsereHistorico}, {"NaFila", NaFila},
    {"FaturadoPorAlguma", FaturadoPorAlguma}, {"TiraDaFila", TiraDaFila}, {"PoeNaFila", PoeNaFila},
    {"MudaVinculo", MudaVinculo}, {"InsereVinculo", InsereVinculo}, {"OcorrenciaDoBanco", OcorrenciaDoBanco},
    {"MaiorFatura", MaiorFatura},
    {"FaturaDaManutencao", FaturaDaManutencao}, {"DescontosDaFatura", DescontosDaFatura},
    {"PortadorDaDuplicata", PortadorDaDuplicata}, {"FaturasPorNumero", FaturasPorNumero}, {"FaturasPorCliente", FaturasPorCliente},
    {"DuplicatasPorNumero", DuplicatasPorNumero}, {"DuplicatasPorCliente", DuplicatasPorCliente},
    {"FaturaDoConhecimento", FaturaDoConhecimento}, {"FaturaPeloNossoNumero", FaturaPeloNossoNumero},
    {"PortadoresDoRecebimento", PortadoresDoRecebimento},
    {"DadosDosJurosDaDuplicata", DadosDosJurosDaDuplicata}, {"VencimentoComJuros", VencimentoComJuros},
    {"FaturaDaBaixaAntiga", FaturaDaBaixaAntiga},
};

// --- the generation screen and the batch screens ---------------------------------------------
// rows of one payer kept together, so each payer is one block of the address list
inline constexpr auto MovimentoDoLote =
    "Select C.Cnpj, C.RazaoSocial, C.CobTipoDeEndereco, C.CobEndereco, C.CobNumero, C.CobBairro, C.CobCidade, C.CobUf, C.CobCep, "
    "CR.Fatura, CNH.FilialLancamento, CNH.Conhecimento, CNH.FreteTotal, CR.Empresa, CR.SerieDaFatura, CR.Emissao "
    "from CLIENTE C, CONTARECEBER CR, CONTARECEBERDUPLICATA CRD, CONTARECEBERCONHECIMENTO CRDC, CONHECIMENTO CNH "
    "where C.Cnpj=CR.Cnpj and CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura and "
    "CR.Empresa=CRDC.Empresa and CR.Fatura=CRDC.Fatura and CR.SerieDaFatura=CRDC.SerieDaFatura and "
    "CRDC.FilialLancamento=CNH.FilialLancamento and CRDC.Controle=CNH.Controle and CR.NumeroDoLote=:P0 and "
    "CR.SituacaoImpressao=:P1 and CR.SituacaoDaFatura=:P2 Order By C.Cnpj, CR.Empresa, CR.Fatura, CR.SerieDaFatura, "
    "CNH.FilialLancamento, CNH.Conhecimento";
// Gives one row per matching instalment: an invoice with two open instalments and one paid gives
// two rows when P2 is 'ABERTA'. The cancellation form sums ValorDaDuplicata over these rows, so a
// join added here that multiplies them would inflate its total.
inline constexpr auto DuplicatasAbertasDoLote =
    "Select CR.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Emissao, CRD.ValorDaDuplicata, CRD.Ordem, CRD.NossoNumero, C.RazaoSocial "
    "from CONTARECEBER CR, CONTARECEBERDUPLICATA CRD, CLIENTE C where CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura and "
    "CR.SerieDaFatura=CRD.SerieDaFatura and CR.Cnpj=C.Cnpj and CR.NumeroDoLote=:P0 and CR.SituacaoDaFatura=:P1 and "
    "CRD.SituacaoDaDuplicata=:P2";
// Collapses repeated batch numbers and has no limit, unlike LotesRecentes, so the list grows with
// the table.
inline constexpr auto LotesDoFaturamento = "Select Distinct(NumeroDoLote) from FaturamentoLote Order By NumeroDoLote Desc";
// The service left out is whatever the caller binds to :Servico; the text itself does not fix the
// 99 of the name. A row with a null Servico is left out as well, since the comparison with null is
// not true.
inline constexpr auto ServicosSem99 = "Select Servico,Descricao from CONHECIMENTOSERVICO where Servico<>:Servico Order by Servico";
// As with the services, the branch to leave out comes from the caller through P0.
inline constexpr auto FiliaisSemFR = "Select Filial, Sigla from FILIAL where Filial<>:P0 Order by Filial";
// The trailing blank lets a clause be appended directly; the texts for groups and carriers below
// end the same way, but those for companies and states do not.
inline constexpr auto ProdutosDoConhecimento = "Select CodigoDoProduto,Descricao from ConhecimentoProduto ";
inline constexpr auto BloqueiosDoFaturamento = "Select CodigoDeBloqueio,Descricao from FAturamentoBloqueio Order By CodigoDeBloqueio";
inline constexpr auto GruposDaGeracao = "Select Grupo,Descricao From FATURAMENTOGRUPO ";
inline constexpr auto EmpresasDaGeracao = "Select Empresa,RazaoSocial From EMPRESA";
inline constexpr auto EstadosDaGeracao = "Select Uf From ESTADO";
// An empty result means the CNPJ is not in the customer register.
inline constexpr auto ClienteDaGeracao = "Select RazaoSocial,DataMeiorMenor From CLIENTE where Cnpj=:Cnpj";
// Reads accounts as PortadorDaDuplicata does, but without a filter and with the print type and
// slip type. An account repeats for each of its slip setups, so CodigoDaConta alone does not
// identify a row; Sequencia completes it.
inline constexpr auto PortadoresDaGeracao =
    "Select Ct.CodigoDaConta, Ct.Empresa, Ct.Filial, Ct.Tipo, Ct.Descricao, Bl.Sequencia, Bl.Carteira,Bl.TipoImpressao,Bl.TipoDeBloqueto "
    "From (CONTABANCARIA Ct Left Outer Join CONTABANCARIABLOQUETO Bl on (Ct.CodigoDaconta=Bl.CodigoDaConta)) ";
// Looks up which CNPJ is billed in place of the one given. No row means that no redirection is
// stored for it.
inline constexpr auto RedirecaoDoGrupo = "Select CnpjBase,CnpjAFaturar from ClienteGrupoFaturamento where CnpjBase=:P0";

// Holds the statements of this group separately from todas. Nothing ties a constant to its entry,
// so a statement added above must be entered here by hand or a loop over the array will miss it.
inline constexpr std::pair<const char *, const char *> daGeracao[] = {
    {"MovimentoDoLote", MovimentoDoLote}, {"DuplicatasAbertasDoLote", DuplicatasAbertasDoLote},
    {"LotesDoFaturamento", LotesDoFaturamento}, {"ServicosSem99", ServicosSem99}, {"FiliaisSemFR", FiliaisSemFR},
    {"ProdutosDoConhecimento", ProdutosDoConhecimento}, {"BloqueiosDoFaturamento", BloqueiosDoFaturamento},
    {"GruposDaGeracao", GruposDaGeracao}, {"EmpresasDaGeracao", EmpresasDaGeracao}, {"EstadosDaGeracao", EstadosDaGeracao},
    {"ClienteDaGeracao", ClienteDaGeracao}, {"PortadoresDaGeracao", PortadoresDaGeracao}, {"RedirecaoDoGrupo", RedirecaoDoGrupo},
};

// --- the shipper's freight divergence report --------------------------------------------------
// A bill number of the group's payers (four CNPJ roots "99.999.999", unused ones empty) issued
// after 2002, with the invoice that holds it.
inline constexpr auto ConhecimentoDivergente =
    "Select Cnh.Empresa, Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.FreteTotal, Cnh.CnpjResponsavelPeloFrete, "
    "Cont.SerieDaFatura, Cont.Fatura From Conhecimento Cnh Left Join ContaReceberConhecimento Cont On (Cnh.Empresa = Cont.Empresa "
    "And Cnh.FilialLancamento = Cont.FilialLancamento And Cnh.Controle = Cont.Controle) Where Cnh.Conhecimento = :Conhecimento "
    "And substr(Cnh.CnpjResponsavelPeloFrete, 1, 10) in (:R1, :R2, :R3, :R4) And year(Cnh.DataDeEmissao) > 2002 "
    "Order By Cnh.FilialLancamento, Cnh.Controle";
// The parameter is :Filial although the column is FilialLancamento. The two values come from
// FilialLancamento and Controle of a row of ConhecimentoDivergente, since the bill number alone
// can match several bills.
inline constexpr auto NotasDoConhecimentoDivergente =
    "Select * From ConhecimentoNotaFiscal Where FilialLancamento = :Filial And Controle = :Controle";

// Lists the report's two statements by name, in the same pair form as the arrays above, so one
// loop body can serve the three.
inline constexpr std::pair<const char *, const char *> daDivergencia[] = {
    {"ConhecimentoDivergente", ConhecimentoDivergente}, {"NotasDoConhecimentoDivergente", NotasDoConhecimentoDivergente},
};

} // namespace cv::billing::consultas
