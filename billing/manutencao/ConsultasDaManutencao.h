/*
 * Keeps parameterised SELECT statements as constants; none of them writes. The markers are part of
 * the contract with the callers: most are positional (P0, P1 and so on), the last two statements
 * use column names, and renaming one means changing the code that binds it.
 */
#pragma once
// The SQL texts of the maintenance operations' lists and reads, on DataSetProvider_Geral of
// the finance server.

namespace cv::billing::consultas {

// P0 filters on the entry's type, P5 on the entry itself, and P1 to P4 identify the instalment.
// With those four, OrdemDeLancamento completes the key that CreditoDoLancamento expects.
inline constexpr auto LancamentosAEstornar =
    "Select CRTL.Descricao,CRD.Credito,CRD.OrdemDeLancamento,CRD.CodigoDeLancamento from CONTARECEBERDUPLICATACC CRD, "
    "CONTARECEBERTIPODELANCAMENTO CRTL where CRD.CodigoDeLancamento=CRTL.CodigoDoLancamento and CRTL.Estorno=:P0 and "
    "CRD.Empresa=:P1 and CRD.Fatura=:P2 and CRD.SerieDaFatura=:P3 and CRD.Ordem=:P4 and CRD.Estornado=:P5";
inline constexpr auto InstrucoesDoBanco = "Select * from BANCOOCORRENCIAREMESSA where Banco=:P0";
// The outer join keeps accounts without a CONTABANCARIABLOQUETO row, with Sequencia and Carteira
// null. An account with three such rows appears three times, so CodigoDaConta alone does not
// identify a row.
inline constexpr auto PortadoresDisponiveis =
    "Select Ct.CodigoDaConta, Ct.Empresa, Ct.Filial, Ct.Tipo, Ct.Descricao,Ct.Banco,Ct.DigitoDoBanco,Ct.Agencia,"
    "Ct.DigitoDaAgencia,Ct.ContaCorrente,Ct.DigitoDaContaCorrente, Bl.Sequencia, Bl.Carteira From (CONTABANCARIA Ct Left "
    "Outer Join CONTABANCARIABLOQUETO Bl on (Ct.CodigoDaconta=Bl.CodigoDaConta)) where Ct.CodigoDaConta<>:P0";
// FilialLancamento and Controle are the pair FreteDoConhecimento takes.
inline constexpr auto ConhecimentosARefaturar =
    "Select C.FilialLancamento,C.Controle,C.Conhecimento from CONTARECEBERCONHECIMENTO CRC, CONHECIMENTO C where "
    "CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle and CRC.Empresa=:P0 and CRC.Fatura=:P1 and "
    "CRC.SerieDaFatura=:P2";
inline constexpr auto FreteDoConhecimento = "Select FreteTotal from CONHECIMENTO where FilialLancamento=:P0 and Controle=:P1";
inline constexpr auto CreditoDoLancamento =
    "Select Credito from CONTARECEBERDUPLICATACC where Empresa=:P0 and Fatura=:P1 and SerieDaFatura=:P2 and Ordem=:P3 and "
    "OrdemDeLancamento=:P4";
inline constexpr auto NovoPortador =
    "Select Banco,DigitoDoBanco,Agencia,DigitoDaAgencia,ContaCorrente,DigitoDaContaCorrente,Descricao from CONTABANCARIA "
    "where CodigoDaConta=:P0";
// The FATURADO test belongs in the join condition: a conhecimento with no such link still returns
// a row, with Empresa, SerieDaFatura and Fatura null. Moved to the where clause, it would drop
// that row.
inline constexpr auto ConhecimentoAAdicionar =
    "Select C.FilialLancamento,C.Controle,C.Conhecimento,C.SituacaoDaImpressaoDoCtrc,C.CnpjResponsavelPeloFrete,RES.RazaoSocial, "
    "CRC.Empresa,CRC.SerieDaFatura,CRC.FAtura from Conhecimento C left join ContaReceberConhecimento CRC on "
    "(C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle and CRC.Situacao='FATURADO') left join Cliente "
    "RES on "
    "(C.CnpjResponsavelPeloFrete=RES.Cnpj) where C.FilialLancamento=:FilialLancamento and C.Conhecimento=:Conhecimento and "
    "C.SerieDoConhecimento=:SerieDoConhecimento";
inline constexpr auto ClienteDoSacado = "Select Cnpj,RazaoSocial From CLIENTE where Cnpj=:Cnpj";

} // namespace cv::billing::consultas
