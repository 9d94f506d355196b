#pragma once
// The statements of the partner manifest exchange: the export list and its look-ups, the
// reception folder and branch, and the server's marks.

namespace cv::manifests::consulta {

// The export list; the screen adds its filters (all parameters) and the order clause.
inline constexpr auto ManifestosParaExportar =
    "Select ViaMan.*,Via.Placa,Via.Emissao,Via.Situacao,Via.Motorista, Mot.Nome from VIAGEMMANIFESTO ViaMan, VIAGEM Via, "
    "MOTORISTAPROPRIETARIO Mot where ViaMan.Filial=Via.Filial and ViaMan.NumeroDaViagem=Via.NumeroDaViagem and "
    "Mot.CnpjCpf=Via.Motorista and Via.Filial=:Origem and ViaMan.Situacao<>:Situacao ";
inline constexpr auto FiltroNaoExportados = " and ViaMan.ManifestoExportado=:ManifestoExportado ";
inline constexpr auto FiltroDestino = " and ViaMan.FilialDestino=:Destino ";
inline constexpr auto FiltroManifesto = " and ViaMan.Manifesto=:Manifesto ";
inline constexpr auto FiltroPeriodo = " and Via.Emissao>=:EmissaoDe and Via.Emissao<=:EmissaoAte ";
inline constexpr auto OrdemDosManifestos = " Order by ViaMan.Manifesto";
// The partner code by the manifest's full key: its number alone can be another branch's manifest.
inline constexpr auto ParceiroDoManifesto =
    "Select FDP.FilialDestinoParceiro from ViagemManifesto VM left join FilialDestinoParceiro FDP on "
    "(VM.FilialDestino=FDP.FilialDestino) where VM.Filial=:Filial and VM.NumeroDaViagem=:NumeroDaViagem and "
    "VM.Serie=:Serie and VM.Manifesto=:Manifesto";
inline constexpr auto DestinosDaExportacao = "Select Filial,Sigla from FILIAL Where not Filial in (:P0,:P1)";
// The reception folder of the branch; the folder is the second column of the first row.
inline constexpr auto PastaDeRecepcao =
    "Select Loc.* from INFORMACAOACLIENTE Inf, INFORMACAOACLIENTELOCAL Loc Where Loc.CodigoDaInformacao = "
    "Inf.CodigoDaInformacao and Inf.Modulo=:P0 and Inf.TipoDeInformacao=:P1 and Inf.Filial=:P2";
inline constexpr auto FilialQueRecebe = "Select Filial,Sigla from Filial where Filial=:Filial";

// Server side.
inline constexpr auto MarcaManifestoExportado =
    "Update ViagemManifesto set ManifestoExportado='SIM' where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and "
    "Serie=:Serie and Manifesto=:Manifesto";
inline constexpr auto FilialExiste = "Select Count(*) from FILIAL where Filial=:Filial";
inline constexpr auto EmViagemPeloParceiro =
    "Insert Into ConhecimentoAEmbarcar (FilialAtual,FilialLancamento,Controle,FilialOrigem,FilialDestino,Situacao,Filial,Serie,"
    "Numero) values (:FilialAtual,:FilialLancamento,:Controle,:FilialOrigem,:FilialDestino,'EM VIAGEM',:Filial,:Serie,:Numero)";

} // namespace cv::manifests::consulta
