#pragma once
// The autonomous drivers' pay table as its register (TForm_TabelaPagamentoAutonomos) and the
// contracts' provider DataSetProvider_TabelaPagtoAutonomo read it; here, below the contracts, as
// the lowest room both use.

namespace cv::manifests::consultatabela {

// Code "000" is never listed; a row whose vehicle type has no VeiculoTipo row neither.
inline constexpr auto TabelaDePagamento =
    "Select Tab.*, Tip.Descricao DesTipoVeiculo from TABELAPAGAMENTOAUTONOMOS Tab, VEICULOTIPO Tip where "
    "Tab.TipoDeVeiculo=Tip.Tipo and Codigo<>:P0 and Filial=:P1";
inline constexpr auto TiposDeVeiculo = "Select * from VEICULOTIPO order by Descricao";
inline constexpr auto FiliaisDaTabela = "Select Filial, Sigla From FILIAL";

} // namespace cv::manifests::consultatabela
