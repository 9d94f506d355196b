#pragma once
// The SQL texts of the freight contracts and of their part of the server, each with its name, in
// the common dialect of both engines; dates travel as parameters (the server's clock).

namespace cv::contracts::consulta {

// --- the contract packet ---------------------------------------------------------------------
inline constexpr auto ContratoPorChave = "Select * from ContratoDeFrete where Filial=:P0 and Controle=:P1";
inline constexpr auto ContratoDaViagem =
    "Select * from ContratoDeFrete where FilialViagem=:P0 and NumeroDaViagem=:P1 and Situacao<>'CANCELADO'";
inline constexpr auto LancamentosDoContrato =
    "Select * from ContratoDeFreteLancamento where Filial=:Filial and Controle=:Controle Order By Sequencia";
inline constexpr auto ObservacoesDoContrato =
    "Select * from ContratoDeFreteObservacao where Filial=:Filial and Controle=:Controle Order By Linha";

// --- the server's guards and links -----------------------------------------------------------
inline constexpr auto SituacaoDoContrato = "Select Situacao from ContratoDeFrete where Filial=:Filial and Controle=:Controle";
inline constexpr auto ContratoAtualDaViagem =
    "Select C.Situacao from Viagem V left join ContratoDeFrete C on (C.Filial=V.FilialContrato and C.Controle=V.ControleContrato) "
    "where V.Filial=:Filial and V.NumeroDaViagem=:Numero";
inline constexpr auto ContratoAtualDaRelacao =
    "Select C.Situacao from RelacaoDeEntrega R left join ContratoDeFrete C on (C.Filial=R.FilialContrato and "
    "C.Controle=R.ControleContrato) where R.Filial=:Filial and R.Serie=:Serie and R.RelacaoDeEntrega=:Numero";
inline constexpr auto ApontaViagemAoContrato =
    "Update Viagem set FilialContrato=:FilialContrato, ControleContrato=:ControleContrato where Filial=:Filial and "
    "NumeroDaViagem=:Numero";
inline constexpr auto ApontaRelacaoAoContrato =
    "Update RelacaoDeEntrega set FilialContrato=:FilialContrato, ControleContrato=:ControleContrato where Filial=:Filial and "
    "Serie=:Serie and RelacaoDeEntrega=:Numero";

// --- the month's withholdings of a plate and owner -------------------------------------------
// `Hoje` is the server's date; the contract being edited (`Filial` + `Controle`, empty for a new
// one) is left out, so a recalculation never counts its own earlier deductions.
inline constexpr auto FreteEInssDoMes =
    "Select Sum(Credito) FreteMes,Sum(Debito) InssMes from CONTRATODEFRETE CF, CONTRATODEFRETELANCAMENTO CFL "
    "where CF.Filial=CFL.Filial and CF.Controle=CFL.Controle and month(CF.Emissao) = month(:Hoje) and "
    "year(CF.Emissao) = year(:Hoje) and CF.Situacao <> :Cancelado and CF.Placa=:Placa and CF.Proprietario=:Proprietario "
    "and (CFL.CodigoDoLancamento=:Frete or CFL.CodigoDoLancamento=:Inss) and not (CF.Filial=:Filial and CF.Controle=:Controle)";
inline constexpr auto IrrfDoMes =
    "Select Sum(Debito) IrrfMes from CONTRATODEFRETE CF, CONTRATODEFRETELANCAMENTO CFL "
    "where CF.Filial=CFL.Filial and CF.Controle=CFL.Controle and month(CF.Emissao) = month(:Hoje) and "
    "year(CF.Emissao) = year(:Hoje) and CF.Situacao <> :Cancelado and CF.Placa=:Placa and CF.Proprietario=:Proprietario "
    "and CFL.CodigoDoLancamento=:Irrf and not (CF.Filial=:Filial and CF.Controle=:Controle)";

} // namespace cv::contracts::consulta

namespace cv::contracts::consulta {

// --- the autonomous drivers' pay table -------------------------------------------------------
// Code "000" is never listed; a row whose vehicle type has no VeiculoTipo row neither.
inline constexpr auto TabelaDePagamento =
    "Select Tab.*, Tip.Descricao DesTipoVeiculo from TABELAPAGAMENTOAUTONOMOS Tab, VEICULOTIPO Tip where "
    "Tab.TipoDeVeiculo=Tip.Tipo and Codigo<>:P0 and Filial=:P1";
inline constexpr auto TiposDeVeiculo = "Select * from VEICULOTIPO order by Descricao";
inline constexpr auto FiliaisDaTabela = "Select Filial, Sigla From FILIAL";

} // namespace cv::contracts::consulta

namespace cv::contracts::consulta {

// --- the contract's payable (server) ---------------------------------------------------------
inline constexpr auto ContratoParaOPagar =
    "Select C.Situacao, C.FilialDestino, C.Emissao, C.Proprietario, C.Contrato, C.FilialCF, C.ControleCF, M.Nome "
    "from ContratoDeFrete C left join MotoristaProprietario M on (M.CnpjCpf=C.Proprietario) "
    "where C.Filial=:Filial and C.Controle=:Controle";
inline constexpr auto TotaisDoContrato =
    "Select Count(*), Sum(Credito), Sum(Debito) from ContratoDeFreteLancamento where Filial=:Filial and Controle=:Controle";
inline constexpr auto NovaContaPagar =
    "Insert into ContaPagar (FilialLancamento, Controle, TipoDeConta, Chave, Fornecedor, Diversos, Conta, Custo, Filial, "
    "DataDaCompra, ValorDaCompra, Parcelas, MultaPorAtraso, JurosAoDia, DataDoCadastro) values (:FilialLancamento, :Controle, "
    ":TipoDeConta, :Chave, :Fornecedor, :Diversos, :Conta, :Custo, :Filial, :DataDaCompra, :ValorDaCompra, 1, 0, 0, :DataDoCadastro)";
inline constexpr auto NovaDuplicataDoContrato =
    "Insert into ContaPagarDuplicata (FilialLancamento, Controle, Ordem, Vencimento, Valor, SituacaoDaDuplicata, Saldo, "
    "Adiantamento, Desconto, Juros, RealOuEstimativa) values (:FilialLancamento, :Controle, :Ordem, :Vencimento, :Valor, "
    ":Situacao, :Valor, 0, 0, 0, :RealOuEstimativa)";
inline constexpr auto NovoLancamentoDaDuplicata =
    "Insert into ContaPagarDuplicataCC (FilialLancamento, Controle, Ordem, Sequencia, CodigoDeLancamento, DataDoLancamento, "
    "Debito, Credito) values (:FilialLancamento, :Controle, :Ordem, :Sequencia, :Codigo, :Data, :Debito, 0)";
inline constexpr auto ContratoImpresso =
    "Update ContratoDeFrete set Situacao=:Situacao, FilialCF=:FilialCF, ControleCF=:ControleCF where Filial=:Filial and "
    "Controle=:Controle";
inline constexpr auto DuplicatasLiquidadas =
    "Select Count(*) from ContaPagarDuplicata where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "SituacaoDaDuplicata=:Situacao";
inline constexpr auto CancelaDuplicatas =
    "Update ContaPagarDuplicata set SituacaoDaDuplicata=:Situacao where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";
inline constexpr auto CancelaContrato = "Update ContratoDeFrete set Situacao=:Situacao where Filial=:Filial and Controle=:Controle";

} // namespace cv::contracts::consulta

namespace cv::contracts::consulta {

// --- the toll route dialog -------------------------------------------------------------------
inline constexpr auto RotasDoPedagio =
    "Select * from Rota Where FilialOrigem Like :Origem And FilialDestino Like :Destino Order By Rota";
inline constexpr auto PracasDaRota =
    "Select Rot.CodigoDoPedagio, Rot.CodigoDaRota, Rot.Sentido as VSentido,Ped.Rodovia, Ped.Descricao, Ped.Cidade, Ped.Sentido,   "
    "Ped.Categoria01, Ped.Categoria02, Ped.Categoria03, Ped.Categoria04, Ped.Categoria05, Ped.Categoria06 From Pedagio Ped, "
    "PedagioRota Rot Where Ped.CodigoDoPedagio=Rot.CodigoDoPedagio And Rot.CodigoDaRota=:CodigoDaRota ";

} // namespace cv::contracts::consulta
