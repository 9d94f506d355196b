#pragma once
// The SQL texts of a manifest's print data: the two print providers of the register server and
// the statements the print holder sends through the general provider.

namespace cv::manifests::consulta {

// DataSetProvider_ViagemImp: the trip with its driver, owner and vehicle.
inline constexpr auto ViagemImp =
    "Select V.Filial,V.NumeroDaViagem,V.Placa,V.SegundaPlaca,V.Motorista,V.Proprietario,V.Emissao,V.DataSaida,V.HoraSaida,"
    "V.DataPrevisaoChegada,V.HoraPrevisaoChegada,V.Conferente,M.Nome NomeDoMotorista,M.TipoDeEndereco,M.Endereco,M.Numero,"
    "M.Bairro,M.Cidade,M.Uf,M.Telefone,M.Celular,M.Cnh,M.ValidadeDaCnh,P.Nome NomeDoProprietario,V.Arrumador,V.Lacre,M.Cep,"
    "VE.Cor,VE.Ano,M.Rg,VE.Cidade CidadeVeiculo,Coalesce(VMa.Descricao,VE.Marca) Marca,"
    "P.TipoDeEndereco TipoDeEnderecoProprietario,P.Endereco EnderecoProprietario,P.Numero NumeroProprietario,"
    "P.Cidade CidadeProprietario,P.Uf UfProprietario,P.Telefone TelefoneProprietario,P.Celular CelularProprietario "
    "from Viagem V left join MotoristaProprietario M on (M.CnpjCpf=V.Motorista) "
    "left join MotoristaProprietario P on (P.CnpjCpf=V.Proprietario) left join Veiculo VE on (VE.Placa=V.Placa) "
    "left join VeiculoMarca VMa on (VMa.Marca=VE.Marca) where V.Filial=:Filial and V.NumeroDaViagem=:NumeroDaViagem";
inline constexpr auto ObservacoesDaViagemImp =
    "Select Filial,NumeroDaViagem,Linha,Observacao from ViagemObservacao where Filial=:Filial and "
    "NumeroDaViagem=:NumeroDaViagem Order By Linha";

// DataSetProvider_ViagemManifestoImp: the manifests by position (branch, trip, series, number;
// "%" in the last two matches any), with the origin and destination branches' addresses.
inline constexpr auto ManifestosImp =
    "Select VM.Filial,VM.NumeroDaViagem,VM.Manifesto,VM.Serie,VM.Situacao,VM.FilialDestino,"
    "FO.Sigla SiglaOrigem,FO.TipoDeEndereco TipoDeEnderecoOrigem,FO.Endereco EnderecoOrigem,FO.Numero NumeroOrigem,"
    "FO.Bairro BairroOrigem,FO.Cidade CidadeOrigem,FO.Uf UfOrigem,FO.Cep CepOrigem,FO.Fone FoneOrigem,"
    "FD.Sigla SiglaDestino,FD.TipoDeEndereco TipoDeEnderecoDestino,FD.Endereco EnderecoDestino,FD.Numero NumeroDestino,"
    "FD.Bairro BairroDestino,FD.Cidade CidadeDestino,FD.Uf UfDestino,FD.Cep CepDestino,FD.Fone FoneDestino "
    "from ViagemManifesto VM left join Filial FO on (FO.Filial=VM.Filial) left join Filial FD on (FD.Filial=VM.FilialDestino) "
    "where VM.Filial=:P0 and VM.NumeroDaViagem=:P1 and VM.Serie like :P2 and VM.Manifesto like :P3 "
    "Order By VM.Serie, VM.Manifesto";
// Its nested bills: sender and recipient names, the recipient's city, the first invoice and the
// number of invoices of each bill.
inline constexpr auto ConhecimentosImp =
    "Select VMC.Filial,VMC.NumeroDaViagem,VMC.Serie,VMC.Manifesto,Rem.RazaoSocial NomeDoRemente,"
    "Des.RazaoSocial NomeDoDestinatario,Des.Cidade,Des.Uf,VMC.FilialLancamento,VMC.Controle,C.Conhecimento,C.ValorDaNota,C.Peso,"
    "C.Volumes,C.PesoCubado,C.FreteTotal,C.CifFob,"
    "(Select Min(N.NotaFiscal) from ConhecimentoNotaFiscal N where N.FilialLancamento=VMC.FilialLancamento and "
    "N.Controle=VMC.Controle) NotaFiscal,"
    "(Select Count(*) from ConhecimentoNotaFiscal N where N.FilialLancamento=VMC.FilialLancamento and "
    "N.Controle=VMC.Controle) QtdeNf,"
    "(Select Min(N.Conteudo) from ConhecimentoNotaFiscal N where N.FilialLancamento=VMC.FilialLancamento and "
    "N.Controle=VMC.Controle) Conteudo,"
    "C.Natureza,C.Especie,C.DataDeEmissao,C.PrevisaoDeEntrega,C.CnpjRedespacho,Red.RazaoSocial NomeDoRedespacho "
    "from ViagemManifestoConhecimento VMC "
    "left join Conhecimento C on (C.FilialLancamento=VMC.FilialLancamento and C.Controle=VMC.Controle) "
    "left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario) "
    "left join Cliente Red on (Red.Cnpj=C.CnpjRedespacho) "
    "where VMC.Filial=:Filial and VMC.NumeroDaViagem=:NumeroDaViagem and VMC.Serie=:Serie and VMC.Manifesto=:Manifesto "
    "Order By VMC.FilialLancamento, VMC.Controle";

// One row per invoice of each bill of a manifest (a bill without invoices gives one row).
inline constexpr auto NotasDosConhecimentosDoManifesto =
    "select cnh.filiallancamento, cnh.conhecimento, cnh.controle, cnh.fretetotal, cnh.peso as pesoctrc, "
    "cnh.valordanota as valordanotactrc, fil.sigla, cnf.notafiscal, cnf.cnpj as cnpjremetente, remet.razaosocial as remetente, "
    "cnh.cnpjdestinatario, dest.razaosocial as destinatario, dest.uf as ufdestino, dest.cidade as cidadedestino, cnf.volumes, "
    "cnf.peso, cnf.valordanota, cast(substr(cnh.ciffob, 1, 1) as char(1)) as tipofrete, cnhfrt.valordofrete, "
    "(select count(ctrc.controle) from conhecimento ctrc left join conhecimentonotafiscal ctrcnf on "
    "(ctrcnf.filiallancamento=ctrc.filiallancamento and ctrcnf.controle=ctrc.controle) where "
    "ctrc.filiallancamento=cnh.filiallancamento and ctrc.controle=cnh.controle) as NumeroDeNotas "
    "from viagemmanifestoconhecimento vmc inner join conhecimento cnh on (cnh.controle=vmc.controle and "
    "cnh.filiallancamento=vmc.filiallancamento) "
    "left join conhecimentonotafiscal cnf on (cnf.controle=cnh.controle and cnf.filiallancamento=cnh.filiallancamento) "
    "left join conhecimentofrete cnhfrt on (cnhfrt.filial=vmc.filial and cnhfrt.numerodaviagem=vmc.numerodaviagem and "
    "cnhfrt.serie=vmc.serie and cnhfrt.manifesto=vmc.manifesto and cnhfrt.filiallancamento=vmc.filiallancamento and "
    "cnhfrt.controle=vmc.controle) "
    "left join cliente remet on (remet.cnpj=cnf.cnpj) left join cliente dest on (dest.cnpj=cnh.cnpjdestinatario) "
    "left join filial fil on (fil.filial=cnh.filiallancamento) "
    "where vmc.filial=:filial and vmc.numerodaviagem=:viagem and vmc.manifesto=:manifesto and vmc.serie=:serie "
    "order by cnh.filiallancamento, cnh.conhecimento, cnf.notafiscal";

// The trip's contract in force, the first by Controle.
inline constexpr auto ContratoDaViagemImp =
    "Select * From CONTRATODEFRETE where FilialViagem=:FilialViagem and NumeroDaViagem=:NumeroDaViagem  and "
    "Situacao<>:Situacao Order By Controle";
// The trip's electronic manifests the contract report lists.
inline constexpr auto ManifestosDaSerie =
    "Select Manifesto from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem and Serie=:Serie "
    "Order By Manifesto";
// The destination branch's tax number in the manifest's header.
inline constexpr auto CnpjDaFilial = "Select Cnpj from Filial where Filial=:Filial";

// A bill's delivery date, by its printed number ("0008").
inline constexpr auto DataDeEntregaDoConhecimento =
    "Select DataDeEntrega from Conhecimento where FilialLancamento=:FilialLancamento and Conhecimento=:Conhecimento";
// The driver's ANTT registration ("0001").
inline constexpr auto AnttDoMotorista = "Select Antt from MotoristaProprietario where CnpjCpf=:CnpjCpf";
// The ICMS part of a bill's freight ("0001" at the installations that print freight net of it).
inline constexpr auto FreteIcmsDoConhecimento =
    "Select FreteIcms from Conhecimento where FilialLancamento=:FilialLancamento and Conhecimento=:Conhecimento";

} // namespace cv::manifests::consulta
