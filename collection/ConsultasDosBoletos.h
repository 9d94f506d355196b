/*
 * Holds SQL text as compile-time constants, some complete and some made to be joined end to end.
 * The invoice list opens with FaturasDoComponente, takes a mode condition and closes with
 * FaturasAtivas; the remittance list opens with RemessaDoComponente and takes one of its two
 * endings. Both openings end in a space and their continuations start with "and", so the pieces
 * join without a separator. Callers depend on the parameter and column names, so a rename here
 * must reach them too.
 */
#pragma once
// The named statements of the boleto component screen (TForm_ImpressaoDeBoletos): its accounts
// with their boleto settings, kind and coded instruction, the 50 newest batches, the duplicata
// list (the mode's condition and the order follow), the remittance list (the option's condition
// follows), one duplicata, its payer, the invoice's bills and service invoices, the logo, the
// counter and the remittance numbering. Every value travels as a parameter.

namespace cv::collection::consultas {

// The inner joins leave out an account with no boleto settings, or whose Especie has no row for
// its bank. The left join keeps one without a matching coded instruction, with Instrucao and
// Complemento null. An account with two settings gives two rows, in the order of Sequencia.
inline constexpr auto ContasDoComponente =
    "Select Emp.Cnpj CnpjFilial, Emp.RazaoSocial RazaoSocialEmpresa, Cta.CodigoDaConta, Cta.Banco, Cta.Agencia, Cta.DigitoDaAgencia, "
    "Cta.ContaCorrente, Cta.DigitoDaContaCorrente, Cta.Descricao, Blq.Sequencia, Blq.Carteira, BE.Descricao DescricaoEspecie, "
    "Blq.Aceite, Blq.CodigoDoCedente, Blq.DigitoDoCedente, Blq.NossoNumero, Blq.InstrucaoCodificada, BI.Descricao Instrucao, "
    "BI.Complemento, Blq.InstrucaoLivre01, Blq.InstrucaoLivre02 From CONTABANCARIA Cta join CONTABANCARIABLOQUETO Blq on "
    "(Blq.CodigoDaConta=Cta.CodigoDaConta) join EMPRESA Emp on (Emp.Empresa=Cta.Empresa) join BANCOESPECIE BE on "
    "(BE.Banco=Cta.Banco and BE.Codigo=Blq.Especie) left join BANCOINSTRUCAO BI on (BI.Banco=Cta.Banco and "
    "BI.Codigo=Blq.InstrucaoCodificada) where Cta.Tipo='BANCO' Order By Cta.CodigoDaConta, Blq.Sequencia";

// Repeated batch numbers stay repeated, as the list always showed them.
inline constexpr auto LotesDoComponente = "Select NumeroDoLote From ContaReceber order by NumeroDoLote Desc LIMIT 50";

// The coded instruction is looked up by the duplicata's own Banco, while the filter is on
// Portador; without a match the row stays and the description is null. The text stops inside the
// where clause so that conditions can still be appended.
inline constexpr auto FaturasDoComponente =
    "Select Fat.NumeroDoLote, Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, Dup.Ordem, Dup.Vencimento, Dup.ValorDaDuplicata, Dup.Saldo, "
    "Dup.Portador, Dup.SituacaoImpressaoBloqueto, Dup.NossoNumero, Cli.RazaoSocial, Fat.Emissao, Fat.Cnpj, Dup.InstrucaoCodificada, "
    "BI.Descricao DescricaoInstrucaoCodificada, Dup.ComplementoInstrucaoCodificada, Dup.InstrucaoLivre01, Dup.InstrucaoLivre02 "
    "From CONTARECEBER Fat join CONTARECEBERDUPLICATA Dup on (Fat.Empresa=Dup.Empresa and Fat.Fatura=Dup.Fatura and "
    "Fat.SerieDaFatura=Dup.SerieDaFatura) join CLIENTE Cli on (Cli.Cnpj=Fat.Cnpj) left join BANCOINSTRUCAO BI on "
    "(BI.Codigo=Dup.InstrucaoCodificada and BI.Banco=Dup.Banco) where Dup.Portador = :Portador ";
// Both ends are included: 100 and 100 pick the single invoice 100 of that company and series.
inline constexpr auto FaturasPorNumero =
    "and Fat.Empresa = :Empresa and Fat.SerieDaFatura = :SerieDaFatura and Fat.Fatura between :FaturaInicial and :FaturaFinal ";
// The literal is the same text as AguardandoImpressao in NossoNumero.h, and the two must change
// together.
inline constexpr auto FaturasNaoImpressas = "and Dup.SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO'  ";
// The batch was spliced into the LIKE in quotes; it travels as a parameter.
inline constexpr auto FaturasDoLote = "and Fat.NumeroDoLote like :NumeroDoLote ";
// Must come last, because a condition appended after its order by would not be valid SQL.
inline constexpr auto FaturasAtivas = "and Fat.SituacaoDaFatura = 'ATIVA' order by Cli.RazaoSocial, Dup.Fatura ";

// ValorDaFatura is compared with a strict greater-than, so binding 0 leaves out invoices of zero
// value.
inline constexpr auto RemessaDoComponente =
    "Select CRD.IdentificacaoDaOcorrencia, CR.Empresa, CR.Fatura, CR.SerieDaFatura, CRD.Ordem, CR.Emissao, CR.ValorDaFatura, "
    "CRD.ValorDaDuplicata, CRD.Saldo, CRD.Vencimento, CRD.ValorJurosAoDia, CRD.ValorTaxaBancaria, CRD.Portador, CRD.Bloqueto, "
    "CRD.NossoNumero, C.Cnpj, C.RazaoSocial, C.Instrucao, CRD.InstrucaoCodificada, CRD.ComplementoInstrucaoCodificada, "
    "CRD.InstrucaoLivre01, CRD.InstrucaoLivre02 From CONTARECEBER CR join CONTARECEBERDUPLICATA CRD on (CR.Empresa=CRD.Empresa and "
    "CR.Fatura=CRD.Fatura and CR.SerieDaFatura=CRD.SerieDaFatura) join CLIENTE C on (C.Cnpj=CR.Cnpj) where CRD.Portador = :Portador "
    "and CRD.GeraRemessa = :GeraRemessa and CRD.SituacaoImpressaoBloqueto = :SituacaoImpressaoBloqueto and CR.SituacaoDaFatura = "
    ":SituacaoDaFatura and CR.ValorDaFatura > :ValorDaFatura and CRD.SituacaoDaDuplicata = :SituacaoDaDuplicata ";
inline constexpr auto RemessaPorFaturas = "  and (CR.Fatura>=:FaturaInicial and CR.Fatura<=:FaturaFinal)";
inline constexpr auto RemessaPorEmissaoDaFatura = "  and CR.Emissao>=:EmissaoInicial and CR.Emissao<=:EmissaoFinal";

// P1 is the series and P2 the invoice, the reverse of the selected columns; values bound in the
// column order would find another row or none.
inline constexpr auto DuplicataDoComponente =
    "Select Fat.Cnpj, Fat.Emissao, Dup.Empresa, Dup.Fatura, Dup.SerieDaFatura, Dup.Ordem, Dup.Vencimento, Dup.Saldo, "
    "Dup.ValorJurosAoDia, Dup.Desconto, Dup.NossoNumero, Dup.SituacaoImpressaoBloqueto From CONTARECEBER Fat join "
    "CONTARECEBERDUPLICATA Dup on (Fat.Empresa=Dup.Empresa and Fat.Fatura=Dup.Fatura and Fat.SerieDaFatura=Dup.SerieDaFatura) "
    "where Dup.Empresa=:P0 and Dup.SerieDaFatura=:P1 and Dup.Fatura=:P2 and Dup.Ordem=:P3";

inline constexpr auto ClienteDoComponente =
    "Select Cnpj, Inscricao, RazaoSocial, CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep, OBSFatura "
    "From CLIENTE where Cnpj=:Cnpj";

// CRNFS.* grows with its table and shifts the positions of the N columns after it, so those should
// be read by name.
inline constexpr auto NotasDoDemonstrativo =
    "Select CRNFS.*, N.SerieDaNotaFiscal, N.DataCadastro, N.FilialOrigem, N.NotaFiscal, N.TotalDaNota From "
    "CONTARECEBERNOTAFISCALSERVICO CRNFS, NOTAFISCALDESERVICO N where CRNFS.FilialLancamento=N.FilialLancamento and "
    "CRNFS.Controle=N.Controle and CRNFS.Empresa= :Empresa and CRNFS.Fatura= :Fatura and CRNFS.SerieDaFatura= :SerieDaFatura "
    "Order by N.NotaFiscal";

inline constexpr auto LogoDoComponente = "Select LogoTipo from EMPRESA where Empresa = :Empresa";
// Filters by account alone, so an account with several Sequencia rows returns one counter for
// each.
inline constexpr auto ContadorDoComponente = "Select NossoNumero From CONTABANCARIABLOQUETO where CodigoDaConta = :CodigoDaConta";
inline constexpr auto NumeracaoDaRemessaDoComponente =
    "Select NumeroDaRemessa from remessabanco where CodigoDaConta = :CodigoDaConta and TipoDeOperacao = 'REMESSA' ";

}  // namespace cv::collection::consultas
