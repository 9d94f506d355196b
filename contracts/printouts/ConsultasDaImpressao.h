/*
 * Holds the SQL texts for the contract's print data as compile-time constants. Most take
 * positional parameters :P0, :P1 and so on, whose order is part of the contract with the caller;
 * the manifest look-ups take named ones. Column names and aliases are also what the layouts ask
 * for, so renaming one changes what they find.
 */
#pragma once
// The statements the contract print holder sends through the general provider, positional as
// the layouts expect them.

namespace cv::contracts::consulta {

inline constexpr auto ContratoParaImpressao = "Select * From CONTRATODEFRETE where Filial =:P0 and Controle = :P1";
// The series is :P2 although it is the first column after the branch in the list, so parameters go
// in as branch, trip, series. The ordering decides the sequence in which the manifests are
// printed.
inline constexpr auto ManifestosDoContrato =
    "Select Filial,Serie,NumeroDaViagem,FilialDestino,Manifesto from VIAGEMMANIFESTO where Filial=:P0 and NumeroDaViagem=:P1 "
    "and Serie=:P2 Order By Manifesto";
// An inner join: a branch whose company is not registered gives no row at all.
inline constexpr auto FilialDoContrato =
    "Select Emp.Cnpj, Emp.RazaoSocial, Fil.Filial, Fil.Sigla, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, "
    "Fil.Cidade, Fil.Uf, Fil.Cep, Fil.Fone, Fil.Fax From EMPRESA Emp, FILIAL Fil where Fil.Filial=:P0 and "
    "Fil.Empresa=Emp.Empresa";
// Serves both the driver and the owner, who live in the same table.
inline constexpr auto PessoaDoContrato = "Select * From MOTORISTAPROPRIETARIO where CnpjCpf=:P0";
// Brand and type are inner joins, so a vehicle with an unregistered brand or type gives no row.
// The layouts read the aliases MarcaVeiculo and TipoVeiculo.
inline constexpr auto VeiculoDoContrato =
    "Select V.Placa,V.Cidade,V.Uf,V.Ano,V.Cor,V.CapacidadeCubica,V.Marca,V.Tipo,V.Chassi,V.Certificado,V.Registro,"
    "M.Descricao MarcaVeiculo,T.Descricao TipoVeiculo from VEICULO V, VEICULOMARCA M, VEICULOTIPO T where V.Marca=M.Marca "
    "and V.Tipo=T.Tipo and V.Placa=:P0";
inline constexpr auto ViagemDoContrato =
    "Select Filial, NumeroDaViagem, Placa, Emissao, DataSaida, HoraSaida, DataPrevisaoChegada, HoraPrevisaoChegada, "
    "Conferente from VIAGEM where Filial = :P0 and NumeroDaViagem = :P1";
inline constexpr auto MarcaDoVeiculo = "Select Descricao from VEICULOMARCA Where Marca = :P0";
// The last condition names Filial without a table, which works as long as EMPRESA has no column of
// that name.
inline constexpr auto FilialDaSessao =
    "Select Fil.Inscricao,Fil.Empresa,Fil.Filial,Fil.Cnpj,Fil.Sigla,Fil.TipoDeEndereco,Fil.Endereco,Fil.Numero,Fil.Bairro,"
    "Fil.Cidade,Fil.Uf,Fil.Cep,Fil.Fone,Fil.Fax,Emp.RazaoSocial from FILIAL Fil, EMPRESA Emp where Fil.Empresa=Emp.Empresa "
    "and Filial=:P0";
// Left joins keep the manifest's row even if a branch is not registered; its abbreviation is then
// null.
inline constexpr auto OrigemDestinoDoManifesto =
    "Select FO.Sigla SiglaOrigem, FD.Sigla SiglaDestino, VM.Manifesto from ViagemManifesto VM left join Filial FO on "
    "(FO.Filial=VM.Filial) left join Filial FD on (FD.Filial=VM.FilialDestino) where VM.Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto";
// Sums without grouping give one row in any case, with null weights when nothing matches.
inline constexpr auto PesosDoManifesto =
    "Select Sum(C.Peso) Peso, Sum(C.PesoCubado) PesoCubado from Conhecimento C left join ViagemManifestoConhecimento VMC on "
    "(VMC.FilialLancamento=C.FilialLancamento and VMC.Controle=C.Controle) where Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem and Serie=:Serie and Manifesto=:Manifesto";

// The page report's own look-ups: an entry's description and, from the contract data, the
// trip's manifests (each after a blank).
inline constexpr auto DescricaoDoLancamento = "Select Descricao from CONTACORRENTEPARAFRETE where CodigoDoLancamento=:P0";
// The conditions on CF discard trips of other contracts. A trip without manifests still gives one
// row, with a null Manifesto.
inline constexpr auto ManifestosDaViagemDoContrato =
    "Select VM.Manifesto from Viagem V left join ViagemManifesto VM on (V.Filial=VM.Filial and "
    "V.NumeroDaViagem=VM.NumeroDaViagem) left join ContratoDeFrete CF on (V.FilialContrato=CF.Filial and "
    "V.ControleContrato=CF.Controle) where CF.Filial=:Filial and CF.Controle=:Controle Order By VM.Manifesto";

} // namespace cv::contracts::consulta
