/*
 * Holds the SQL text that the payables maintenance works with: one list query, Base, that the
 * caller completes with a condition, and whole statements that read a payable's details, fill the
 * account and cost centre trees and choice lists, and count instalments. What varies travels as
 * parameters, so a caller has to set the names its statement uses, :P0 style in some and column
 * names in others. FilialLancamento with Controle identifies a payable, and Ordem added to them
 * one of its instalments.
 */
#pragma once
// The payables maintenance's named statements, in the common dialect of both engines.

namespace cv::finance::manutencao::consultas {

// The result list, one row per instalment; the search's condition follows.
inline constexpr auto Base =
    "Select DP.FilialLancamento, DP.Controle, DP.Ordem, DP.Vencimento, DP.Valor, DP.DataDaLiquidacao, DP.SituacaoDaDuplicata, "
    "CP.TipoDeConta, CP.Chave, CP.Filial, CP.Fornecedor,CP.Diversos, CP.Conta as ID, CP.DataDaCompra, PL.Conta, PL.Descricao, "
    "CP.ValorDaCompra, CP.Parcelas, CP.MultaPorAtraso, CP.JurosAoDia From CONTAPAGAR CP   left join CONTAPAGARDUPLICATA DP on "
    "(DP.FilialLancamento=CP.FilialLancamento and DP.Controle=CP.Controle) left join PLANODECONTAS PL on (CP.Conta=PL.ID) "
    "left join CLIENTE F on (CP.Fornecedor=F.Cnpj) ";
// The loaded payable through DataSetProvider_CP, with its account and cost centre.
inline constexpr auto Conta =
    "Select CP.*,PC.Id IDPC, PC.Conta ContaPC,PC.Descricao DescricaoPC, CC.Id IDCC, CC.Conta ContaCC,CC.Descricao DescricaoCC  From "
    "CONTAPAGAR CP left join PlanoDeContas PC on (PC.Id=CP.Conta) left join CentroDeCusto CC on (CC.Id=CP.Custo) where "
    "FilialLancamento=:P0 and Controle=:P1 ";
inline constexpr auto DescricaoDoLancamento = "Select Descricao From CONTAPAGARTIPODELANCAMENTO where CodigoDoLancamento=:P0";
// The order by Linha keeps a note's lines in sequence; without it the engine may return them in
// any order.
inline constexpr auto Observacoes =
    "Select Observacao from ContaPagarObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle order by Linha";
// ID '0000' is what the entry screen stores when no account is chosen, so it is not offered as a
// branch of the tree.
inline constexpr auto ArvoreDoPlano = "Select * from PLANODECONTAS where Tipo='SAIDAS' and ID<>'0000' Order By Conta";
inline constexpr auto ArvoreDoCentro = "Select * from CENTRODECUSTO where id<>'0000' Order By Conta";
inline constexpr auto Filiais = "Select Filial, Sigla From FILIAL where Filial <> :Filial order by Filial";
inline constexpr auto Tipos = "Select * From CONTAPAGARTIPODECONTA";
// Counts the payable's instalments in one situation, given as a parameter; set against Parcelas,
// which counts them all, it tells whether none, some or all are in it.
inline constexpr auto Liquidadas =
    "Select COUNT(*) from ContaPagarDuplicata where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "SituacaoDaDuplicata=:SituacaoDaDuplicata";
inline constexpr auto Parcelas = "Select COUNT(*) from ContaPagarDuplicata where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto Abertas =
    "Select count(*) from ContaPagarDuplicata where SituacaoDaDuplicata=:SituacaoDaDuplicata and  FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";
// The instalment's reversible postings not yet reversed.
inline constexpr auto Estornaveis =
    "Select CPTL.Descricao,CPD.Credito,CPD.Sequencia,CPD.CodigoDeLancamento from CONTAPAGARDUPLICATACC CPD,CONTAPAGARTIPODELANCAMENTO "
    "CPTL where CPD.CodigoDeLancamento=CPTL.CodigoDoLancamento and CPTL.Estorno=:P0 and CPD.FilialLancamento=:P1 and "
    "CPD.Controle=:P2 and CPD.Ordem=:P3 and CPD.Estornado=:P4 order by CPD.Sequencia";

} // namespace cv::finance::manutencao::consultas
