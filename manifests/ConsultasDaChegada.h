#pragma once
// The statements of the trip release, the manifests' arrival and the reopening of a trip: the
// screens' lists (sent to the providers of the operational identity) and the server's reads and
// writes behind LiberarMotorista, ReceberManifesto, LiberaViagemAlteracao and
// DataSetProvider_ViaBaixa.

namespace cv::manifests::consulta {

// --- the screens ---------------------------------------------------------------------------
// Trips of the branch waiting for release, with the vehicle's evaluation of that day.
inline constexpr auto ViagensParaLiberar =
    "Select V.Filial,V.NumeroDaViagem,V.Placa,V.Emissao,V.Situacao,M.Nome,VA.NumeroDaViagem VeiculoViagemLiberada, VA.Situacao "
    "SituacaoVeiculo from VIAGEM V left join MOTORISTAPROPRIETARIO M on (M.Cnpjcpf=V.Motorista) left join VEICULOAVALIACAO VA on "
    "(VA.Placa=V.Placa and VA.Filial=V.Filial and VA.Data=V.Emissao) where V.Filial =:P0 and V.Situacao=:P1";
// The manifests on their way to the branch.
inline constexpr auto ManifestosAReceber =
    "Select V.Filial,V.NumeroDaViagem,V.DataSaida,V.HoraSaida,V.DataPrevisaoChegada,V.Placa, "
    "VM.Serie,VM.Manifesto,VM.FilialDestino,VM.Situacao,M.Nome from VIAGEM V inner join VIAGEMMANIFESTO VM on "
    "(VM.Filial=V.Filial and VM.NumeroDaViagem=V.NumeroDaViagem) left join MOTORISTAPROPRIETARIO M on (M.CnpjCpf=V.Motorista) "
    "where VM.FilialDestino=:P0 and VM.Situacao=:P1";
// One manifest destined to the branch by its number, whatever its situation.
inline constexpr auto ManifestoAReceberPorNumero =
    "Select V.Filial,V.NumeroDaViagem,V.DataSaida,V.HoraSaida,V.DataPrevisaoChegada,V.Placa, "
    "VM.Serie,VM.Manifesto,VM.FilialDestino,VM.Situacao,M.Nome from VIAGEM V, VIAGEMMANIFESTO VM, MOTORISTAPROPRIETARIO M "
    "where  V.Filial=VM.Filial and V.NumeroDaViagem=VM.NumeroDaViagem and V.Motorista=M.CnpjCpf and VM.FilialDestino=:P0 and "
    "VM.Manifesto=:P1";
// The trip the reopen screen shows.
inline constexpr auto ViagemParaAbrir =
    "Select Filial,NumeroDaViagem,Emissao,Placa,Situacao from VIAGEM where Filial=:P0 and NumeroDaViagem=:P1";

// --- DataSetProvider_ViaBaixa's nested levels ----------------------------------------------
inline constexpr auto ObservacoesDaChegada =
    "Select Observacao from ViagemObservacao where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem order by Linha";
inline constexpr auto ProdutosDaChegada =
    "Select Filial,NumeroDaViagem,Serie,Manifesto,CodigoDoProduto,Descricao,Quantidade,ValorUnitario,Situacao,QuantidadeBaixada "
    "from ViagemManifestoProduto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and "
    "Manifesto=:Manifesto order by CodigoDoProduto";
inline constexpr auto CheckListForcadoDaChegada = "Select ForcarCheckList from FILIAL where Filial=:FilialDestino";
// The conditions of the vehicle's check-list at the destination, with what was evaluated there
// for the trip (nothing before the arrival).
inline constexpr auto CheckListDaChegada =
    "Select VM.Filial, VM.NumeroDaViagem, VM.FilialDestino FilialAvaliacao, CLC.Descricao Condicao, VMC.Avaliacao, "
    "VMC.Observacao from ViagemManifesto VM inner join Viagem V on (V.Filial=VM.Filial and V.NumeroDaViagem=VM.NumeroDaViagem) "
    "inner join VeiculoCheckList VCL on (VCL.Placa=V.Placa and VCL.Filial=VM.FilialDestino) inner join CheckListItemCondicao "
    "CLIC on (CLIC.Filial=VCL.Filial and CLIC.Codigo=VCL.Codigo) inner join CheckListCondicao CLC on "
    "(CLC.Condicao=CLIC.Condicao) left join ViagemManifestoCheckList VMC on (VMC.Filial=VM.Filial and "
    "VMC.NumeroDaViagem=VM.NumeroDaViagem and VMC.FilialAvaliacao=VM.FilialDestino and VMC.Condicao=CLC.Descricao) where "
    "VM.Filial=:Filial and VM.NumeroDaViagem=:NumeroDaViagem and VM.Serie=:Serie and VM.Manifesto=:Manifesto order by "
    "CLC.Descricao";

// --- the server's methods ------------------------------------------------------------------
inline constexpr auto ViagemALiberar =
    "Select Situacao, Placa, Emissao from Viagem where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem";
inline constexpr auto FilialForcaCheckList = "Select ForcarCheckList from FILIAL where Filial=:Filial";
// The vehicle's evaluations of the branch on the trip's day.
inline constexpr auto AvaliacoesDoDia =
    "Select Data, NumeroDaViagem, Situacao from VeiculoAvaliacao where Filial=:Filial and Placa=:Placa and Data>=:De and "
    "Data<:Ate order by Data";
// Taken by this trip unless another took it meanwhile.
inline constexpr auto VinculaAvaliacao =
    "Update VeiculoAvaliacao set NumeroDaViagem=:NumeroDaViagem where Filial=:Filial and Placa=:Placa and Data=:Data and "
    "(NumeroDaViagem is null or NumeroDaViagem='' or NumeroDaViagem=:NumeroDaViagem)";
inline constexpr auto LiberaAViagem =
    "Update Viagem set Situacao='VIAGEM LIBERADA', DataHoraSaida=:Agora where Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem and Situacao='AGUARDANDO LIBERACAO'";
inline constexpr auto LiberaOsManifestos =
    "Update ViagemManifesto set Situacao='MANIFESTO LIBERADO' where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "(Situacao is null or Situacao<>'CANCELADO')";

inline constexpr auto RecebeOManifesto =
    "Update ViagemManifesto set Situacao='MANIFESTO RECEBIDO', DataHoraChegada=:Agora where Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto and Situacao='MANIFESTO LIBERADO' and "
    "FilialDestino=:FilialRecebedora";
inline constexpr auto BaixaProdutoDoManifesto =
    "Update ViagemManifestoProduto set QuantidadeBaixada=:QuantidadeBaixada where Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto and CodigoDoProduto=:CodigoDoProduto";
inline constexpr auto ApagaCheckListDaChegada =
    "Delete from ViagemManifestoCheckList where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "FilialAvaliacao=:FilialAvaliacao";
inline constexpr auto GravaCheckListDaChegada =
    "Insert into ViagemManifestoCheckList (Filial, NumeroDaViagem, FilialAvaliacao, Condicao, Avaliacao, Observacao) values "
    "(:Filial, :NumeroDaViagem, :FilialAvaliacao, :Condicao, :Avaliacao, :Observacao)";
// The bills of the manifest arrive: waiting for delivery where they are bound, for boarding
// where they travel on.
inline constexpr auto ChegamOsConhecimentos =
    "Update ConhecimentoAEmbarcar set FilialAtual=:FilialRecebedora, Situacao=case when exists (select 1 from CONHECIMENTO C "
    "where C.FilialLancamento=ConhecimentoAEmbarcar.FilialLancamento and C.Controle=ConhecimentoAEmbarcar.Controle and "
    "C.FilialDestino=:FilialRecebedora) then 'AGUARDANDO ENTREGA' else 'AGUARDANDO EMBARQUE' end, Filial=NULL, Serie=NULL, "
    "Numero=NULL where Situacao='EM VIAGEM' and Filial=:Filial and Serie=:Serie and Numero=:Manifesto and exists (select 1 "
    "from ViagemManifestoConhecimento VMC where VMC.FilialLancamento=ConhecimentoAEmbarcar.FilialLancamento and "
    "VMC.Controle=ConhecimentoAEmbarcar.Controle and VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and "
    "VMC.Serie=:Serie and VMC.Manifesto=:Manifesto)";
inline constexpr auto ManifestosNaoRecebidos =
    "Select count(*) from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and (Situacao is null or "
    "Situacao not in ('MANIFESTO RECEBIDO','CANCELADO'))";
inline constexpr auto RecebeAViagem =
    "Update Viagem set Situacao='VIAGEM RECEBIDA' where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "Situacao='VIAGEM LIBERADA'";

inline constexpr auto ManifestosRecebidosDaViagem =
    "Select count(*) from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "Situacao='MANIFESTO RECEBIDO'";
inline constexpr auto ReabreAViagem =
    "Update Viagem set Situacao='AGUARDANDO LIBERACAO', DataHoraSaida=NULL where Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem and Situacao='VIAGEM LIBERADA'";
// Reopened for alteration, its manifests wait to be printed again.
inline constexpr auto ReabreOsManifestos =
    "Update ViagemManifesto set Situacao='AGUARDANDO IMPRESSAO' where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "Situacao='MANIFESTO LIBERADO'";

} // namespace cv::manifests::consulta
