/*
 * Holds SQL text as compile-time constants, some complete and some meant to be joined at run time.
 * A joined statement starts with a head that ends in an open where clause and a trailing space;
 * condition fragments follow, and the piece carrying Order By has to come last. The fragments
 * share the table aliases of their head, so renaming an alias or dropping a joined table in a head
 * breaks its fragments. Parameter names differ from statement to statement, and the numbered ones
 * do not keep one meaning throughout.
 */
#pragma once
// The named statements of collection's boleto print: the duplicata with its invoice, the payer,
// the bearer's account with its boleto settings and company, the company's logo, and the
// invoice's bills of lading and service invoices for the detail area of the personalised boleto.
// Every value travels as a parameter.

namespace cv::collection::consultas {

// P0 is the company code. The logo is read on its own here; ContaDoBloqueto also reaches EMPRESA
// but leaves LogoTipo out of its columns.
inline constexpr auto LogoTipoDaEmpresa = "Select LogoTipo from EMPRESA where Empresa=:P0";

// P0 to P3 are company, series, invoice and instalment, in that order. ConhecimentosDoBloqueto
// takes the invoice before the series, so the same list of values cannot be bound to both. Both
// tables have to hold the key: an invoice without that Ordem gives no row.
inline constexpr auto DuplicataDoBloqueto =
    "Select Dup.ValorDoJuros,Dup.Multa,Fat.Cnpj, Fat.NumeroDoLote, Fat.Emissao, Fat.SituacaoImpressao, Fat.Refaturado, "
    "Fat.TaxaDeJurosAoDia, Fat.MultaPorAtraso, Dup.Empresa, Dup.Fatura, Dup.SerieDaFatura, Dup.Ordem, Dup.Vencimento, "
    "Dup.ValorDaDuplicata, Dup.Desconto, Dup.ValorDaMulta, Dup.Saldo, Dup.ValorJurosAoDia, Dup.Portador, Dup.Bloqueto, "
    "Dup.NossoNumero, Dup.ValorTaxaBancaria From CONTARECEBER Fat, CONTARECEBERDUPLICATA Dup where (Fat.Empresa=:P0 and "
    "Fat.SerieDaFatura=:P1 and Fat.Fatura =:P2 ) and (Fat.Empresa=Dup.Empresa and Fat.Fatura=Dup.Fatura and "
    "Fat.SerieDaFatura=Dup.SerieDaFatura and Dup.Ordem=:P3 )";

// Reads the Cob address columns of the client, as BloquetoDoCliente does; PlanilhaDaTransferencia
// reads the ones without that prefix. The Cnpj to bind is among the columns of
// DuplicataDoBloqueto.
inline constexpr auto SacadoDoBloqueto =
    "Select Cnpj, Inscricao, RazaoSocial, CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep "
    "From CLIENTE where Cnpj=:Cnpj";

// P0 is the account and P1 the Sequencia of its settings row, so an account with several settings
// rows yields just the requested one. The joins are inner: if the settings row or the account's
// company is missing, the result is empty rather than partly filled.
inline constexpr auto ContaDoBloqueto =
    "Select Emp.Cnpj, Emp.RazaoSocial, Cta.CodigoDaConta, Cta.Banco,Cta.DigitoDoBanco,Cta.Agencia,Cta.DigitoDaAgencia,"
    "Cta.ContaCorrente,Cta.DigitoDaContaCorrente,Cta.Descricao,Blq.Carteira,Blq.Especie,Blq.Aceite,Blq.CodigoDoCedente, "
    "Blq.Sequencia, Blq.DigitoDoCedente, Blq.Convenio,Blq.NossoNumero,Blq.InstrucaoCodificada, Blq.TipoImpressao, "
    "Blq.InstrucaoLivre01,Blq.InstrucaoLivre02,Blq.InstrucaoLivre03,Blq.InstrucaoLivre04,Blq.InstrucaoLivre05,Cta.Sacador, "
    "Blq.TipoDeBloqueto From CONTABANCARIA Cta, CONTABANCARIABLOQUETO Blq, EMPRESA Emp where (Cta.CodigoDaConta=:P0) and "
    "(Cta.CodigoDaConta=Blq.CodigoDaConta) and (Blq.Sequencia=:P1) and (Cta.Empresa=Emp.Empresa)";

// P0 is the company, P1 the invoice and P2 the series. The join to CONHECIMENTONOTAFISCAL
// multiplies a bill by its notes, and the grouping folds them back: a bill with notes 101, 102 and
// 105 gives NotaFiscal 101 and QtdeNF 3. A bill without notes stays in the list with a null
// NotaFiscal and QtdeNF 0, because count skips nulls. A plain column added to the select has to be
// added to Group by too.
inline constexpr auto ConhecimentosDoBloqueto =
    "Select C.CifFob,C.Conhecimento,C.Volumes,C.Peso,C.ValorDaNota,C.FreteTotal,FilOri.Sigla SiglaOrigem, FilDes.Sigla "
    "SiglaDestino, Rem.RazaoSocial RazaoSocialRemetente,Des.RazaoSocial RazaoSocialDestinatario, Min(CNF.NotaFiscal) "
    "NotaFiscal, count(CNF.NotaFiscal) QtdeNF from CONTARECEBERCONHECIMENTO CRC left join CONHECIMENTO C on "
    "(CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) left join CONHECIMENTONOTAFISCAL CNF on "
    "(CRC.FilialLancamento=CNF.FilialLancamento and CRC.Controle=CNF.Controle) left join FILIAL FilOri on "
    "(C.FilialOrigem=FilOri.Filial) left join FILIAL FilDes  on (C.FilialDestino=FilDes.Filial) left join CLIENTE Rem on "
    "(C.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (C.CnpjDestinatario=Des.Cnpj) where CRC.Empresa=:P0 and "
    "CRC.Fatura=:P1 and CRC.SerieDaFatura=:P2 Group by C.CifFob,C.Conhecimento,C.Volumes,C.Peso,C.ValorDaNota,"
    "C.FreteTotal,FilOri.Sigla, FilDes.Sigla, Rem.RazaoSocial,Des.RazaoSocial Order By C.Conhecimento";

// The invoice's key was spliced into this text as quoted literals; it travels as parameters.
inline constexpr auto NotasDeServicoDoBloqueto =
    "select NFS.SerieDaNotaFiscal, NFS.NotaFiscal, Coalesce(C.Fantasia,C.RazaoSocial) as Cliente, NFS.Emissao, "
    "NFS.TotalDaNota, NFS.AliquotaDoiss, NFS.TotalDOIss, NFS.ClasseCFOP, NFS.Cfop \r"
    "From ContaReceberNOtaFiscalServico CRNFS \r"
    "left join NotaFiscalDeServico NFS on (CRNFS.FilialLancamento=NFS.FilialLancamento and CRNFS.Controle=NFS.Controle) \r"
    "left join CLIENTE C on (Nfs.Cnpj = C.Cnpj) \r"
    "where CRNFS.Empresa=:Empresa and CRNFS.Fatura= :Fatura and CRNFS.SerieDaFatura= :SerieDaFatura\r"
    "Order By NFS.NotaFiscal";

}  // namespace cv::collection::consultas

namespace cv::collection::consultas {

// The remittance window: the bearer's open duplicatas (the mode's condition follows), the
// bearer, the account, its boleto settings with the remittance numbering, and the invoice's bills.
inline constexpr auto DuplicatasDaRemessa =
    "Select CRD.IdentificacaoDaOcorrencia, CR.Empresa, CR.Fatura, CR.SerieDaFatura, CR.Cnpj, CR.Emissao, CR.ValorDaFatura, "
    "CRD.ValorDaDuplicata, CRD.Vencimento, CRD.Ordem, CRD.Portador, CRD.Bloqueto, CRD.NossoNumero, CRD.Saldo, CRD.ValorJurosAoDia, "
    "C.RazaoSocial, CRD.ValorTaxaBancaria, C.Instrucao, CRD.InstrucaoCodificada, CRD.ComplementoInstrucaoCodificada, "
    "CRD.InstrucaoLivre01 From CONTARECEBER CR join CONTARECEBERDUPLICATA CRD on (CR.Empresa=CRD.Empresa and CR.Fatura=CRD.Fatura "
    "and CR.SerieDaFatura=CRD.SerieDaFatura) join CLIENTE C on (C.Cnpj=CR.Cnpj) where CRD.Portador=:Portador and "
    "CRD.GeraRemessa like '%%%' and CR.SituacaoDaFatura='ATIVA' and CR.ValorDaFatura>0 and CRD.SituacaoDaDuplicata='ABERTA' ";
// Follows DuplicatasDaRemessa, whose text ends in a space so that this "and" can be appended
// directly. Both ends are included: 100 and 100 select invoice number 100, in whichever company
// and series it occurs for the bearer, unless TransferenciaDaEmpresa stands in between.
inline constexpr auto RemessaPorFatura = "and CR.Fatura between :Inicial and :Final Order By CR.Empresa, CR.Fatura, CRD.Ordem";
// Takes the same parameter names as the other two modes, but here Inicial and Final are issue
// dates, so the type of the bound values has to change with the mode.
inline constexpr auto RemessaPorEmissao = "and CR.Emissao between :Inicial and :Final Order By CR.Empresa, CR.Fatura, CRD.Ordem";
inline constexpr auto RemessaPorManutencao =
    "and (Select H.UltimaAlteracao from ContaReceberHistorico H where H.Empresa=CR.Empresa and H.Fatura=CR.Fatura and "
    "H.SerieDaFatura=CR.SerieDaFatura Order By H.Linha desc LIMIT 1) between :Inicial and :Final "
    "Order By CR.Empresa, CR.Fatura, CRD.Ordem";

// The left join keeps an account that has no settings row, with Sequencia, Carteira and Aceite
// null. An account with two settings rows comes back twice, as Sequencia is not restricted here.
inline constexpr auto PortadorDaRemessa =
    "Select Cta.Banco, Cta.CodigoDaConta, Cta.Empresa, Cta.Filial, Cta.Tipo, Cta.Descricao, Blq.Sequencia, Blq.Carteira, Blq.Aceite "
    "From CONTABANCARIA Cta left join CONTABANCARIABLOQUETO Blq on (Blq.CodigoDaConta=Cta.CodigoDaConta) where Cta.Tipo='BANCO' and "
    "Cta.CodigoDaConta=:Conta";

// All four values have to match, so a right account number with another Filial or Tipo gives no
// row. PortadorDaRemessa returns these same four columns.
inline constexpr auto ContaDaRemessa =
    "Select CodigoDaConta, Empresa, Filial, Tipo, Banco, DigitoDoBanco, Agencia, DigitoDaAgencia, ContaCorrente, DigitoDaContaCorrente "
    "From CONTABANCARIA where CodigoDaConta=:Conta and Empresa=:Empresa and Filial=:Filial and Tipo=:Tipo";

// Works on settings row '001' only; the value is text, so its leading zeros count. The inner join
// also demands a RemessaBanco row with TipoDeOperacao 'REMESSA': an account with settings but
// without that numbering row returns nothing.
inline constexpr auto BloquetoDaRemessa =
    "Select Blq.Sequencia, Blq.Carteira, Blq.Especie, Blq.Aceite, Blq.CodigoDoCedente, Blq.DigitoDoCedente, Blq.Convenio, "
    "Blq.NossoNumero, Blq.InstrucaoCodificada, Blq.InstrucaoLivre01, RB.NumeroDaRemessa, RB.ExtensaoDoArquivo, "
    "RB.VarianteNomeArquivo, RB.FormatoNumeroSequencial From CONTABANCARIABLOQUETO Blq join RemessaBanco RB on "
    "(RB.CodigoDaConta=Blq.CodigoDaConta and RB.TipoDeOperacao='REMESSA') where Blq.CodigoDaConta=:Conta and Blq.Sequencia='001'";

// Takes company, invoice and series in the same order as ConhecimentosDoBloqueto. The join is
// inner, so a link whose bill is absent is dropped here, while that statement keeps it with null
// columns.
inline constexpr auto ConhecimentosDaRemessa =
    "Select C.Conhecimento From CONTARECEBERCONHECIMENTO CRC join CONHECIMENTO C on (CRC.FilialLancamento=C.FilialLancamento and "
    "CRC.Controle=C.Controle) where CRC.Empresa=:P0 and CRC.Fatura=:P1 and CRC.SerieDaFatura=:P2 Order By C.Conhecimento";

}  // namespace cv::collection::consultas

namespace cv::collection::consultas {

// The bloqueto screen: the boleto accounts, the 50 newest batches and the duplicata list (the
// selection's condition follows, then the order).
inline constexpr auto ContasDoBloqueto =
    "Select Cta.CodigoDaConta, Cta.Descricao, Cta.Banco, Cta.Agencia, Cta.ContaCorrente, Cta.Empresa, Cta.Filial, Cta.Tipo, "
    "Blq.Sequencia, Blq.Carteira, Blq.TipoImpressao, Blq.TipoDeBloqueto, Blq.InstrucaoLivre01, Blq.InstrucaoLivre02, "
    "Blq.InstrucaoLivre03, Blq.InstrucaoLivre04 From CONTABANCARIA Cta join CONTABANCARIABLOQUETO Blq on "
    "(Blq.CodigoDaConta=Cta.CodigoDaConta and Blq.Sequencia='001') where Cta.Tipo='BANCO' Order By Cta.CodigoDaConta";

// The descending sort is applied before LIMIT, so newest means highest number: with batches 1 to
// 120 the list runs from 120 down to 71.
inline constexpr auto LotesDoBloqueto = "Select NumeroDoLote From FATURAMENTOLOTE Order By NumeroDoLote desc LIMIT 50";

// Conta is compared with Dup.Portador, so it takes a CodigoDaConta such as those ContasDoBloqueto
// lists. Only open duplicatas pass, whichever of the four conditions below is appended; each of
// them brings its own Order By, so exactly one can follow.
inline constexpr auto DuplicatasDoBloquetoLista =
    "Select Fat.NumeroDoLote, Dup.Empresa, Dup.Fatura, Dup.SerieDaFatura, Dup.Ordem, Dup.Vencimento, Dup.ValorDaDuplicata, Dup.Saldo, "
    "Dup.Portador, Dup.SituacaoImpressaoBloqueto, Cli.RazaoSocial, Fat.Emissao, Dup.NossoNumero From CONTARECEBER Fat join "
    "CONTARECEBERDUPLICATA Dup on (Fat.Empresa=Dup.Empresa and Fat.Fatura=Dup.Fatura and Fat.SerieDaFatura=Dup.SerieDaFatura) "
    "join CLIENTE Cli on (Cli.Cnpj=Fat.Cnpj) where Dup.Portador=:Conta and Dup.SituacaoDaDuplicata='ABERTA' ";
// Needs no parameter beyond the head's Conta.
inline constexpr auto BloquetosNaoImpressos = "and Dup.SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO' Order By Dup.Empresa, Dup.Fatura";
// Sets no condition on SituacaoImpressaoBloqueto, so duplicatas already printed are listed too.
// The range is inclusive and stays within one company and series.
inline constexpr auto BloquetosPorFatura =
    "and Fat.Empresa=:Empresa and Fat.SerieDaFatura=:Serie and Fat.Fatura between :Inicial and :Final Order By Dup.Empresa, Dup.Fatura";
// The print state is checked along with the batch: if 3 of a batch's 10 duplicatas are already
// printed, the other 7 appear only while they are 'AGUARDANDO IMPRESSAO'.
inline constexpr auto BloquetosPorLote =
    "and Fat.NumeroDoLote=:Lote and Dup.SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO' Order By Dup.Empresa, Dup.Fatura";
// Accepts only printed duplicatas whose GeraRemessa is exactly 'SIM'. This is narrower than the
// pattern in DuplicatasDaRemessa, which matches any text that is not null.
inline constexpr auto BloquetosParaRemessa =
    "and Fat.Empresa=:Empresa and Fat.SerieDaFatura=:Serie and Fat.Fatura between :Inicial and :Final and "
    "Dup.SituacaoImpressaoBloqueto='BLOQUETO IMPRESSO' and Dup.GeraRemessa='SIM' Order By Dup.Empresa, Dup.Fatura";

}  // namespace cv::collection::consultas

namespace cv::collection::consultas {

// The installation's own bloqueto: one duplicata with its invoice, payer, the account's
// instructions and the invoice's first bill of lading.
inline constexpr auto BloquetoDoCliente =
    "Select Dup.Vencimento, Fat.Emissao, Dup.Fatura, Dup.SerieDaFatura, Dup.Saldo, Dup.ValorJurosAoDia, Cli.RazaoSocial, Cli.Cnpj, "
    "Cli.CobTipoDeEndereco, Cli.CobEndereco, Cli.CobNumero, Cli.CobCidade, Cli.CobUf, Cli.CobCep, Blq.InstrucaoLivre01, "
    "Blq.InstrucaoLivre02, Blq.InstrucaoLivre03, Blq.InstrucaoLivre04, (Select Min(C.Conhecimento) From CONTARECEBERCONHECIMENTO CRC "
    "join CONHECIMENTO C on (CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) where CRC.Empresa=Dup.Empresa and "
    "CRC.Fatura=Dup.Fatura and CRC.SerieDaFatura=Dup.SerieDaFatura) as PrimeiroConhecimento From CONTARECEBERDUPLICATA Dup join "
    "CONTARECEBER Fat on (Fat.Empresa=Dup.Empresa and Fat.Fatura=Dup.Fatura and Fat.SerieDaFatura=Dup.SerieDaFatura) join CLIENTE Cli "
    "on (Cli.Cnpj=Fat.Cnpj) left join CONTABANCARIABLOQUETO Blq on (Blq.CodigoDaConta=:Conta and Blq.Sequencia='001') where "
    "Dup.Empresa=:Empresa and Dup.SerieDaFatura=:Serie and Dup.Fatura=:Fatura and Dup.Ordem=:Ordem";

}  // namespace cv::collection::consultas

namespace cv::collection::consultas {

// The bank expenses report: the bank accounts, the occurrence codes of the chosen account's bank
// in both occurrence registers, and the occurrences recorded against the duplicatas (the fixed
// part; the selection's condition, the expenses condition and the order follow).
inline constexpr auto BancosDasDespesas =
    "Select B.Codigo,B.Digito, B.Nome, BC.CodigoDaConta,BC.Descricao from BANCO B, CONTABANCARIA BC where B.Codigo=BC.Banco and "
    "BC.Tipo='BANCO' Order By BC.Descricao";

// P0 and P1 both receive the same bank, once for each half. Union removes rows that are equal in
// all three columns, so a code described differently in the two registers appears twice. The text
// has no Order By, so callers cannot count on an order.
inline constexpr auto OcorrenciasDasDespesas =
    "Select Banco, Codigo, Descricao from BancoOcorrenciaRetorno where Banco=:P0 Union Select Banco, Codigo, Descricao from "
    "BancoOcorrenciaRemessa where Banco=:P1";

// P0 and P1 are the values of TipoDeOcorrencia that stand for return and remittance, and P2 is the
// bank. The type is tested inside the join conditions, so each occurrence looks up its code in the
// matching register only; the case then takes whichever description was found. Moving those tests
// to the where clause would drop rows instead of leaving the description null. The text ends in
// "and ", so a selection condition has to follow at once.
inline constexpr auto DespesasBancarias =
    "Select CRDRR.Empresa,CRDRR.Fatura,CRDRR.SerieDaFatura,CRDRR.Ordem,CRDRR.CodigoDaConta,CRDRR.Banco,CRDRR.CodigoDaOcorrencia,"
    "CRDRR.TipoDeOcorrencia, case   when not BOR.Descricao is null then      BOR.Descricao   else BOR4.Descricao end "
    "DescricaoDaOcorrenciaRemessa, CRDRR.DataDaOcorrencia,CRDRR.DebitoCreditoEmConta,CRDRR.DataDeProcessamento,CRDRR.Usuario,"
    "CRDRR.ValorDaDespesa,CRDRR.OutrasDespesas,CRDRR.Iof, C.RazaoSocial, BOR1.Descricao DescricaoRejeicao1, BOR2.Descricao "
    "DescricaoRejeicao2,BOR3.Descricao DescricaoRejeicao3, CRD.ValorDaDuplicata,CRD.Saldo,CRD.Vencimento,CRD.Liquidacao,"
    "CRD.SituacaoDaDuplicata from CONTARECEBERDUPLICATAREMRET CRDRR left join CONTARECEBERDUPLICATA CRD on "
    "(CRDRR.Empresa=CRD.Empresa and CRDRR.Fatura=CRD.Fatura and CRDRR.SerieDaFatura=CRD.SerieDaFatura and CRDRR.Ordem=CRD.Ordem) "
    "left join CONTARECEBER CR on (CRDRR.Empresa=CR.Empresa and CRDRR.Fatura=CR.Fatura and CRDRR.SerieDaFatura=CR.SerieDaFatura) "
    "left join CLIENTE C on (CR.Cnpj=C.Cnpj) left join BANCOOCORRENCIARETORNO BOR on (CRDRR.Banco=BOR.Banco and "
    "CRDRR.CodigoDaOcorrencia=BOR.Codigo and CRDRR.TipoDeOcorrencia=:P0) left join BANCOOCORRENCIAREMESSA BOR4 on "
    "(CRDRR.Banco=BOR4.Banco and CRDRR.CodigoDaOcorrencia=BOR4.Codigo and CRDRR.TipoDeOcorrencia=:P1) left join "
    "BANCOOCORRENCIAREJEICAO BOR1 on (CRDRR.Banco=BOR1.Banco and CRDRR.CodigoRejeicao1=BOR1.CodigoRejeicao) left join "
    "BANCOOCORRENCIAREJEICAO BOR2 on (CRDRR.Banco=BOR2.Banco and CRDRR.CodigoRejeicao2=BOR2.CodigoRejeicao) left join "
    "BANCOOCORRENCIAREJEICAO BOR3 on (CRDRR.Banco=BOR3.Banco and CRDRR.CodigoRejeicao3=BOR3.CodigoRejeicao) where CRDRR.Banco=:P2 and ";
// The session's company with every series and instalment; a period runs to the end of its last
// day. All occurrences compare the occurrence date, one occurrence the date of the account entry.
inline constexpr auto DespesasPorFatura = "CRDRR.Empresa=:Empresa and (CRDRR.Fatura>=:FaturaInicial and CRDRR.Fatura<=:FaturaFinal) ";
// Stands in the same place as DespesasPorFatura, directly after the head and without a leading
// "and". Since Fim is compared with <=, its value has to carry the end of the day: with Fim at
// midnight, an occurrence stamped 14:30 that day would be left out.
inline constexpr auto DespesasPorPeriodo = "CRDRR.Empresa=:Empresa and (CRDRR.DataDaOcorrencia>=:Inicio and CRDRR.DataDaOcorrencia<=:Fim) ";
// Replaces DespesasPorPeriodo rather than adding to it. Occurrences with a null
// DebitoCreditoEmConta do not match and stay out of the result.
inline constexpr auto DespesasDaOcorrenciaPorPeriodo =
    "CRDRR.Empresa=:Empresa and (CRDRR.DebitoCreditoEmConta>=:Inicio and CRDRR.DebitoCreditoEmConta<=:Fim) ";
// Begins with "and", so it can only come after one of the selection conditions, and before
// DespesasOrdem.
inline constexpr auto DespesasDaOcorrencia = "and CRDRR.CodigoDaOcorrencia=:Ocorrencia ";
// COALESCE is needed because a sum with one null is null and would fail the test. With Iof null,
// ValorDaDespesa 2.50 and OutrasDespesas null the sum is 2.50 and the row stays; with all three
// null it is 0 and the row goes.
inline constexpr auto SomenteDespesas =
    " and (COALESCE(CRDRR.Iof,0)+COALESCE(CRDRR.ValorDaDespesa,0)+COALESCE(CRDRR.OutrasDespesas,0)>0) ";
// each duplicata's occurrences in the order they were recorded
inline constexpr auto DespesasOrdem = "Order by CRDRR.Empresa,CRDRR.Fatura,CRDRR.SerieDaFatura,CRDRR.Ordem,CRDRR.Linha";

}  // namespace cv::collection::consultas

namespace cv::collection::consultas {

// The bank movement transfer: the boleto accounts (one row per settings row, through the
// accounts' provider), the remittance selection of one company and series (the mode's condition
// of the remittance window follows), the CT-e of an invoice range (a bill once per duplicata of
// its invoice) and the spreadsheet's rows.
inline constexpr auto PortadoresDaTransferencia =
    "Select Cta.Banco, Cta.CodigoDaConta, Cta.Empresa, Cta.Filial, Cta.Tipo, Cta.Descricao, Blq.Sequencia, Blq.Carteira, Blq.Aceite, "
    "Cta.EmailFactoring From CONTABANCARIA Cta join CONTABANCARIABLOQUETO Blq on (Blq.CodigoDaConta=Cta.CodigoDaConta) where "
    "Cta.Tipo='BANCO' Order By Cta.CodigoDaConta, Blq.Sequencia";
// Goes between DuplicatasDaRemessa and the mode's condition. The mode's text ends in Order By, so
// placing this after it would make the statement invalid.
inline constexpr auto TransferenciaDaEmpresa = "and CRD.Empresa=:Empresa and CRD.SerieDaFatura=:Serie ";

// CRD is joined only to test the bearer, and its matches multiply the bills: an invoice with three
// duplicatas, two of them at this Portador, returns each bill twice. The state of the duplicata is
// not tested, so settled ones count as well. Bills with a null XML_CTe are skipped.
inline constexpr auto CTesDaTransferencia =
    "Select C.Dacte, C.XML_CTe, C.VersaoManualCTe, C.Conhecimento From Conhecimento C join ContaReceberConhecimento CRC on "
    "(CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) join ContaReceberDuplicata CRD on "
    "(CRD.Empresa=CRC.Empresa and CRD.SerieDaFatura=CRC.SerieDaFatura and CRD.Fatura=CRC.Fatura) where CRC.Empresa=:Empresa and "
    "CRC.SerieDaFatura=:SerieDaFatura and CRC.Fatura between :Fatura1 and :Fatura2 and C.XML_CTe is not null and "
    "CRD.Portador=:Portador Order By CRC.Fatura, C.Conhecimento";

// Gives one row per open duplicata, so an invoice with three of them repeats its own columns three
// times. Empresa and SerieDaFatura are compared with like: '%' selects every non-null value, a
// value without wildcards just itself. The conditions on CtaRecDup discard invoices without
// duplicatas despite the left join, whereas a missing client only leaves the Cli columns null. The
// state conditions mirror those of DuplicatasDaRemessa and should change together with them, or
// the spreadsheet and the remittance would select different duplicatas.
inline constexpr auto PlanilhaDaTransferencia =
    "Select Cli.RazaoSocial, Cli.Cnpj, CtaRec.Empresa, CtaRec.Fatura, CtaRec.SerieDaFatura, CtaRec.Cadastro, CtaRec.Emissao, "
    "CtaRecDup.Ordem, CtaRecDup.Vencimento, CtaRecDup.ValorDaDuplicata, CtaRecDup.Portador, Cli.TipoDeEndereco, Cli.Endereco, "
    "Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep From ContaReceber CtaRec left join Cliente Cli on (Cli.Cnpj=CtaRec.Cnpj) "
    "left join ContaReceberDuplicata CtaRecDup on (CtaRecDup.Empresa=CtaRec.Empresa and CtaRecDup.Fatura=CtaRec.Fatura and "
    "CtaRecDup.SerieDaFatura=CtaRec.SerieDaFatura) where CtaRec.Fatura between :FaturaInicial and :FaturaFinal and CtaRec.Empresa "
    "like :Empresa and CtaRec.SerieDaFatura like :SerieDaFatura and CtaRecDup.GeraRemessa like '%%%' and "
    "CtaRec.SituacaoDaFatura='ATIVA' and CtaRec.ValorDaFatura>0 and CtaRecDup.SituacaoDaDuplicata='ABERTA' and "
    "CtaRecDup.Portador=:Portador Order By CtaRec.Empresa, CtaRec.Fatura, CtaRecDup.Ordem";

}  // namespace cv::collection::consultas
