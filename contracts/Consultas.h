#pragma once
// The SQL texts of the freight contracts and of their part of the server, each with its name, in
// the common dialect of both engines; dates travel as parameters (the server's clock).

#include "manifests/ConsultasDaTabelaDePagamento.h"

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
// The texts live with the trips' register of the table, in the folder below.
inline constexpr auto TabelaDePagamento = manifests::consultatabela::TabelaDePagamento;
inline constexpr auto TiposDeVeiculo = manifests::consultatabela::TiposDeVeiculo;
inline constexpr auto FiliaisDaTabela = manifests::consultatabela::FiliaisDaTabela;

} // namespace cv::contracts::consulta

namespace cv::contracts::consulta {

// --- the contract's payable (server) ---------------------------------------------------------
inline constexpr auto ContratoParaOPagar =
    "Select C.Situacao, C.FilialDestino, C.Emissao, C.Proprietario, C.Contrato, C.FilialCF, C.ControleCF, M.Nome "
    "from ContratoDeFrete C left join MotoristaProprietario M on (M.CnpjCpf=C.Proprietario) "
    "where C.Filial=:Filial and C.Controle=:Controle";
inline constexpr auto TotaisDoContrato =
    "Select Count(*), Sum(Credito), Sum(Debito) from ContratoDeFreteLancamento where Filial=:Filial and Controle=:Controle";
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

namespace cv::contracts::consulta {

// --- the contract screens --------------------------------------------------------------------
inline constexpr auto ContratoVazio = "Select * From CONTRATODEFRETE where Filial is Null";
inline constexpr auto ContratoSelecionado = "Select * From CONTRATODEFRETE where Filial=:P0 and Controle=:P1";
inline constexpr auto ContratoEmVigor = "Select * From CONTRATODEFRETE where Filial=:P0 and Controle=:P1 and Situacao<>:P2 ";
inline constexpr auto FiliaisMenosA = "Select Filial,Sigla From FILIAL where Filial <> :P0";
inline constexpr auto SoAFilial = "Select Filial,Sigla From FILIAL where Filial = :P0";
inline constexpr auto FiliaisDaPesquisa = "Select Filial,Sigla from FILIAL where Filial<>:P0";
inline constexpr auto NomesDoContrato =
    "Select Mot.Nome as NomeMotorista, Pro.Nome as NomeProprietario From MOTORISTAPROPRIETARIO Mot, MOTORISTAPROPRIETARIO Pro "
    "where Mot.CnpjCpf=:P0 and Pro.CnpjCpf=:P1";
inline constexpr auto SerieDoContrato =
    "Select Serie From FORMULARIOSERIEFILIAL where  Filial=:Filial and TipoDeFormulario='CONTRATO DE FRETE'";
inline constexpr auto FormularioDoContrato =
    "Select Serie, CodigoDoFormulario From FORMULARIOSERIEFILIAL where Filial=:Filial and TipoDeFormulario='CONTRATO DE FRETE'";
inline constexpr auto DescricaoDoLancamento = "Select DebitoCredito, Descricao From CONTACORRENTEPARAFRETE where CodigoDoLancamento=:P0";
inline constexpr auto TabelaInss = "Select * from Inss";
inline constexpr auto TabelaIrrf = "Select * from Irrf";
inline constexpr auto TabelaIrrfFaixa = "Select * from IrrfFaixa";
inline constexpr auto DadosDoProprietario = "Select Dependentes,INSSRecolhe from MOTORISTAPROPRIETARIO where CnpjCpf=:P0";
inline constexpr auto DependentesDoProprietario = "Select Dependentes from MOTORISTAPROPRIETARIO where CnpjCpf=:Proprietario";
inline constexpr auto EixosDoVeiculo = "Select Sum(QuatidadeDeEixos) QuatidadeDeEixos from VEICULO where Placa=:P0 or Placa=:Placa2 ";
inline constexpr auto TiposDeLancamento =
    "Select CodigoDoLancamento,DebitoCredito,Descricao From CONTACORRENTEPARAFRETE where TipoLancamento=:P0 and "
    "(CodigoDoLancamento<>:P1 and CodigoDoLancamento<>:P2 and CodigoDoLancamento<>:P3 and CodigoDoLancamento<>:P4)";
// The customer screen's lists; the first keeps its operator precedence as the installation knew it.
inline constexpr auto TiposDeLancamentoFreteEAdiantamento =
    "Select CodigoDoLancamento,DebitoCredito,Descricao From CONTACORRENTEPARAFRETE where TipoLancamento=:P0 and "
    "CodigoDoLancamento=:P1 or CodigoDoLancamento=:P2";
inline constexpr auto TiposDeLancamentoDaViagem =
    "Select CodigoDoLancamento,DebitoCredito,Descricao From CONTACORRENTEPARAFRETE where TipoLancamento=:P0 ";
inline constexpr auto TiposDeLancamentoFrete = "Select CodigoDoLancamento,Descricao From CONTACORRENTEPARAFRETE";
inline constexpr auto DuplicataPagaDoContrato =
    "Select FilialLancamento from CONTAPAGARDUPLICATA where FilialLancamento=:P0 and Controle=:P1 and SituacaoDaDuplicata=:P2";

// The search page: every mode selects the same columns over the contract and its driver.
inline constexpr auto PesquisaDeContratos =
    "Select CT.Filial, CT.Controle, CT.Serie, CT.Contrato,CT.FilialDestino, CT.Emissao,CT.Placa,CT.Motorista,CT.Situacao,Mot.Nome "
    "From CONTRATODEFRETE CT, MOTORISTAPROPRIETARIO MOT where ";
inline constexpr auto PesquisaVazia = "((CT.Filial=Null and CT.Contrato=Null) and (CT.Motorista=Mot.CnpjCpf))";
inline constexpr auto PesquisaPorNumero = "CT.Filial=:P0 and CT.Contrato=:P1 and CT.Motorista=Mot.CnpjCpf";
inline constexpr auto PesquisaPorPlaca = "CT.Filial =:P0 and CT.Placa=:P1 and CT.Motorista=Mot.CnpjCpf";
inline constexpr auto PesquisaPorViagem = "CT.Filial =:P0 and CT.NumeroDaViagem=:P1 and CT.Motorista=Mot.CnpjCpf";
inline constexpr auto PesquisaPorPeriodo = "CT.Filial =:P0 and CT.Emissao >= :P1 and CT.Emissao <= :P2 and CT.Motorista=Mot.CnpjCpf";
inline constexpr auto PesquisaPorPlacaEPeriodo =
    "CT.Filial =:P0 and CT.Emissao >= :P1 and CT.Emissao <= :P2 and CT.Placa=:P3 and CT.Motorista=Mot.CnpjCpf";

// The trip or delivery list a contract is made for.
inline constexpr auto ViagensDoContrato =
    "Select * from VIAGEM where Filial=:Filial  and ( (Placa like :Placa and Emissao between :DataInicial and :DataFinal) "
    "and NumeroDaViagem like :Viagem) ";
inline constexpr auto ViagemPorNumero = "Select * from VIAGEM where Filial=:Filial  and NumeroDaViagem = :Viagem  ";
inline constexpr auto RelacoesDoContrato =
    "Select Situacao,FilialContrato,ControleContrato,Filial,Serie,RelacaoDeEntrega,Placa,Motorista,Proprietario, SegundaPlaca,"
    "Emissao from RelacaoDeEntrega where Filial=:Filial  and ( (Placa like :Placa and Emissao between :DataInicial and "
    ":DataFinal) and RelacaoDeEntrega like :RelacaoDeEntrega) ";

// A delivery list's automatic freight. The carrier's freight of a bill whose divisor is zero or
// missing counts undivided; the pay-table row is the list branch's own (its key is branch + code).
inline constexpr auto FreteCarreteiroDaRelacao =
    "Select SUM(FreteCarreteiro/(case when C.FatorDivisorio is null or C.FatorDivisorio=0 then 1 else C.FatorDivisorio end)) "
    "from RelacaoDeEntregaConhecimento REC left join Conhecimento C on (REC.FilialLancamento=C.FilialLancamento and "
    "REC.Controle=C.Controle) left join TabelaDeFreteTarifa TFT on (TFT.Tabela=C.Tabela and TFT.Vigencia=C.Vigencia and "
    "TFT.Rota=C.Rota and TFT.Tarifa=C.Tarifa) where REC.Filial=:Filial and REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega";
inline constexpr auto DiariaDaRelacao =
    "Select Sum(TPA.Diaria) from RelacaoDeEntregaConhecimento REC left join Conhecimento C on (REC.FilialLancamento="
    "C.FilialLancamento and REC.Controle=C.Controle) left join RelacaoDeEntrega RE on (RE.Filial=REC.Filial and "
    "RE.Serie=REC.Serie and RE.RelacaoDeEntrega=REC.RelacaoDeEntrega) left join TabelaPagamentoAutonomos TPA on "
    "(TPA.Filial=RE.Filial and C.TabelaDoVeiculo=TPA.Codigo) where RE.Filial=:Filial and RE.Serie=:Serie and "
    "RE.RelacaoDeEntrega=:RelacaoDeEntrega ";

// The customer screen's cash check and its autonomous-receipt checks.
inline constexpr auto DebitosGravados =
    "Select Sum(CFL.Debito) from ContratoDeFreteLancamento CFL left join ContaCorrenteParaFrete CCPF on "
    "(CFL.CodigoDoLancamento=CCPF.CodigoDoLancamento) where Filial=:Filial and Controle=:Controle and "
    "CCPF.DebitoCredito=:DebitoCredito";
inline constexpr auto ReciboDoContrato =
    "Select NumeroDoRecibo from MovimentoDeAutonomoCC where FilialCVF=:FilialCVF and ControleCVF=:ControleCVF LIMIT 1";
inline constexpr auto ReciboDaRelacao =
    "Select Filial,NumeroDoRecibo from RPARelacaoDeEntrega where FilialRelacaoDeEntrega=:FilialRelacaoDeEntrega and "
    "SerieRelacaoDeEntrega=:SerieRelacaoDeEntrega and RelacaoDeEntrega=:RelacaoDeEntrega ";
inline constexpr auto ReciboPago =
    "Select CP.Filial from ContaPagar CP left join ContaPagarDuplicata CPD on (CP.FilialLancamento=CPD.FilialLancamento and "
    "CP.Controle=CPD.Controle)where CP.TipoDeConta=:TipoDeConta and CP.Chave=:Chave and CPD.SituacaoDaDuplicata=:SituacaoDaDuplicata ";
inline constexpr auto DuplicatasPagasDoContrato =
    "Select SituacaoDaDuplicata from ContaPagarDuplicata where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "SituacaoDaDuplicata=:SituacaoDaDuplicata";

} // namespace cv::contracts::consulta
