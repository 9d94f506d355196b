#pragma once
// The SQL texts of the MDF-e sending screen and of the MDF-e content, each with its name, in
// the common dialect of both engines; typed values travel as parameters.

namespace cv::manifests::consulta {

// The sending search (DataSetProvider_Viagem): one row per trip and manifest of series "MDFe",
// with the vehicle, owner and branch columns the content reads. Followed by one of the
// Envio* conditions below. Parameters: Sped1 "Ambos", Sped2 "MDF-e", Filial, Serie "MDFe".
inline constexpr auto EnvioMDFe =
    "Select V.*, Mot.Nome NomeDoMotorista, Pro.Nome NomeDoProprietario, Ori.Sigla SiglaOri, Des.Sigla SiglaDes, "
    "VMA.XML_MDFe, SE.DescricaoDoErro,VMA.Manifesto,VMA.Situacao, IO.CodigoIBGE, Ori.RNTRC, Vei.CapacidadeEmKg,"
    "Vei.CapacidadeCubica,Vei.RNTRC RNTRCVeiculo, VeiReb.CapacidadeEmKg CapacidadeEmKgReb,VeiReb.CapacidadeCubica "
    "CapacidadeCubicaReb,VeiReb.RNTRC RNTRCVeiculoReb, Vei.Tara, VeiReb.Tara TaraReb, VMA.CodigoDoErroMDFe,  "
    "VMA.NumeroDoRecibo, VMA.NumeroDoProtocolo, VMA.DAMDFE, VMA.UfDestino, ID.CodigoIBGE IBGEDestino, VMA.CidadeDestino, "
    "Pro.IE IEProprietario,SPro.IE IESegundoProprietario, SPro.Nome NomeSegundoProprietario, SPro.Uf "
    "UfSegundoProprietario, Pro.Uf UfProprietario, Vei.Uf UfVeiculo, VeiReb.Uf UfVeiculoReboque, VeiReb.Motorista "
    "CpfSegundoMotorista from Viagem V left join ViagemManifesto VMA on (V.Filial=VMA.Filial and "
    "V.NumeroDaViagem=VMA.NumeroDaViagem) left join MotoristaProprietario Mot on (Mot.CnpjCpf=V.Motorista) left join "
    "MotoristaProprietario Pro on (Pro.CnpjCpf=V.Proprietario) left join MotoristaProprietario SPro on "
    "(SPro.CnpjCpf=V.SegundoProprietario) left join Veiculo Vei on (Vei.Placa=V.Placa) left join Veiculo VeiReb  on "
    "(VeiReb.Placa=V.SegundaPlaca) left join VeiculoMarca VM on (VM.Marca=Vei.Marca) left join VeiculoTipo VT on "
    "(VT.Tipo=Vei.Tipo) left join Filial Ori on (V.Filial=Ori.Filial) left join Filial Des on "
    "(VMA.FilialDestino=Des.Filial) inner join Cidade IO on (IO.Cidade=Ori.Cidade and IO.Uf=Ori.Uf) left join Cidade ID "
    "on (VMA.CidadeDestino=ID.Cidade and VMA.UfDestino=ID.Uf) left join SpedErros SE on "
    "(VMA.CodigoDoErroMDFe=SE.CodigoDoErro and (SE.Sped=:Sped1 or SE.Sped=:Sped2)) where V.Filial=:Filial and "
    "VMA.Serie=:Serie and ";
// The search modes, in the combo's order.
inline constexpr auto EnvioPorManifesto = " VMA.Manifesto=:Manifesto ";
inline constexpr auto EnvioAguardando =
    " VMA.CodigoDoErroMDFe=:CodigoDoErroMDFe and V.Emissao between :Inicio and :Fim ";
inline constexpr auto EnvioPorEmissao = " V.Emissao between :Inicio and :Fim ";
inline constexpr auto EnvioRejeitados =
    " (VMA.CodigoDoErroMDFe>=:Rejeicao1 and VMA.CodigoDoErroMDFe<=:Rejeicao2) and V.Emissao between :Inicio and :Fim ";
inline constexpr auto EnvioPorViagem = " V.NumeroDaViagem=:NumeroDaViagem ";

// The manifest's totals and CT-e keys (Filial, NumeroDaViagem, Serie, Manifesto). Volumes and
// weight are the bill's, as the trip's totals take them: both tables have the two columns.
inline constexpr auto TotalGeralDoManifesto =
    "Select Sum(C.FreteTotal) FreteTotal ,Sum(C.ValorDaNota) ValorDaNota, Sum(C.Volumes) Volumes, Sum(C.Peso) Peso from "
    "ViagemManifestoConhecimento VMC left join Conhecimento C on (VMC.FilialLancamento=C.FilialLancamento and "
    "VMC.Controle=C.Controle) join ViagemManifesto VM on (VMC.Filial=VM.Filial and VMC.NumeroDaViagem=VM.NumeroDaViagem "
    "and VMC.Serie=VM.Serie and VMC.Manifesto=VM.Manifesto) where VMC.Filial=:Filial and "
    "VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie and VM.Manifesto=:Manifesto";
inline constexpr auto ChavesDosCTeDoManifesto =
    "Select C.DACTE from Conhecimento C left join ViagemManifestoConhecimento VMC on "
    "(C.FilialLancamento=VMC.FilialLancamento and C.Controle=VMC.Controle) where VMC.Filial=:Filial and "
    "VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie and VMC.Manifesto=:Manifesto "
    "Order By VMC.FilialLancamento, VMC.Controle";
inline constexpr auto QuantidadeDeCTeDoManifesto =
    "Select Count(*) Quantidade from ViagemManifestoConhecimento where Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto";
// Every observation line of the trip, in its order.
inline constexpr auto ObservacoesDoMDFe =
    "Select Linha, Observacao from ViagemObservacao where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem "
    "Order By Linha";
// The states crossed between two states (UfOrigem, UfDestino).
inline constexpr auto PercursoDoMDFe =
    "Select * from FilialPercursoMDFe where UfOrigem=:UfOrigem and UfDestino=:UfDestino order by Ordem";
inline constexpr auto StatusDoMDFe = "Select DescricaoDoErro from SpedErros where CodigoDoErro=:CodigoDoErro and Sped=:Sped";

} // namespace cv::manifests::consulta
