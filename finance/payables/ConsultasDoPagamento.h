#pragma once
// The payment screen's named statements, in the common dialect of both engines.

namespace cv::finance::pagamento::consultas {

// The result list: open instalments with their payable and account; a condition follows.
inline constexpr auto Base =
    "Select DP.RealOuEstimativa,DP.FilialLancamento, DP.Controle, DP.Ordem, DP.Vencimento, DP.Valor, DP.DataDaLiquidacao, "
    "DP.SituacaoDaDuplicata, CP.TipoDeConta, CP.Chave, CP.Filial, CP.Fornecedor,CP.Diversos, CP.Conta as ID, CP.DataDaCompra, "
    "PL.Conta, PL.Descricao, CP.ValorDaCompra, CP.Parcelas, CP.MultaPorAtraso, CP.JurosAoDia, DP.RealOuEstimativa Marcada, "
    "DP.Desconto, DP.Juros,DP.Saldo,DP.Adiantamento From CONTAPAGAR CP   left join CONTAPAGARDUPLICATA DP on "
    "(DP.FilialLancamento=CP.FilialLancamento and DP.Controle=CP.Controle) left join PLANODECONTAS PL on (CP.Conta=PL.ID) "
    "left join CLIENTE F on (CP.Fornecedor=F.Cnpj) ";
inline constexpr auto PorFilial = "where (CP.FilialLancamento=:FilialLancamento) ";
inline constexpr auto VencimentoInicial = " and DP.Vencimento >=:VencimentoInicia ";
inline constexpr auto VencimentoFinal = " and DP.Vencimento <=:VencimentoFinal ";
inline constexpr auto PorSituacao = " and DP.SituacaoDaDuplicata like :SituacaoDaDuplicata order by CP.Diversos";
inline constexpr auto PorChave =
    "where (CP.FilialLancamento=:FilialLancamento and CP.Controle=:Controle and DP.Ordem=:Ordem) order by CP.Diversos";

inline constexpr auto Observacoes =
    "Select Observacao from ContaPagarObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto SaldoAnterior =
    "select Sum(Debito) As Debito, Sum(Credito) As Credito From CONTAPAGARDUPLICATACC where FilialLancamento=:P0 and "
    "Controle=:P1 and Ordem =:P2";
// The discount postings of every instalment of the payable.
inline constexpr auto Descontos =
    "Select Sum(Credito) from ContaPagarDuplicataCC where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "CodigoDeLancamento=:CodigoDeLancamento";
// Each active invoice counted once when one of its instalments falls due up to the date: joined
// by company, number and series, so neither the instalment count nor another series inflates it.
inline constexpr auto PrevisaoDeRecebimento =
    "Select sum(CR.ValorDaFatura) PrevisaoRecebimento from ContaReceber CR where CR.SituacaoDaFatura=:SituacaoDaFatura and "
    "exists (select 1 from ContaReceberDuplicata CRD where CRD.Empresa=CR.Empresa and CRD.Fatura=CR.Fatura and "
    "CRD.SerieDaFatura=CR.SerieDaFatura and CRD.Vencimento<=:Vencimento)";
inline constexpr auto ContasBancarias =
    "Select CB.ChequeFormularioContinuo,CB.NumeroUltimoCheque,CB.CodigoDaConta, CB.Descricao, CB.Banco, CB.DigitoDoBanco, "
    "CB.Agencia, CB.DigitoDaAgencia, CB.ContaCorrente, CB.DigitoDaContaCorrente,F.Sigla,B.Nome From CONTABANCARIA CB left "
    "join Filial F on (CB.Filial=F.Filial) left join Banco B on (CB.Banco=B.Codigo) where CB.Filial like :Filial ";
// in the branch order the original engine returned them, so the first item is the same on both
inline constexpr auto Filiais = "Select Filial,Sigla from Filial where Filial<>:Filial order by Filial";

} // namespace cv::finance::pagamento::consultas

namespace cv::finance::pagamento::consultas {
// The receipt's paying branch; a missing part of the address leaves the rest.
inline constexpr auto FilialDoRecibo =
    "SELECT Filial.Cnpj, Empresa.RazaoSocial, COALESCE(TRIM(Filial.TipoDeEndereco), '') || ' ' || COALESCE(TRIM(Filial.Endereco), '') || "
    "', ' || COALESCE(TRIM(Filial.Numero), '') || ' ' || COALESCE(TRIM(Filial.Bairro), '') || ' - ' || COALESCE(TRIM(Filial.Cidade), '') || "
    "' - ' || COALESCE(TRIM(Filial.Uf), '') || '   ' || COALESCE(TRIM(Filial.Cep), '') AS endereco FROM Filial INNER JOIN Empresa ON "
    "Filial.Empresa = Empresa.Empresa WHERE (Filial.Filial = :P0)";
} // namespace cv::finance::pagamento::consultas
