#pragma once
// The sector screens' statements, each by name: the grids and the printouts read the same text.

namespace cv::loads::sectors::consulta {

// "Notas sem setor": the bills waiting for boarding at the session's branch (or entered there),
// with their sector, shippers and recipients; the screen's condition and the order follow.
inline constexpr auto NotasSemSetor =
    "Select Cnh.ChaveDoSetor, St.Bairro, Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario, Dest.TipoDeEndereco, "
    "Dest.Endereco, Dest.Numero, Dest.Bairro as BairroDestinatario, Dest.Cep as CepDestinatario, Cnh.CnpjRemetente, "
    "Cnh.Conhecimento, Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.SetorDoCliente, Cnh.LocalDeEntrega, "
    "Cnh.CnpjDestinatario, Cnh.CepParaSetorizar, Cid.Cidade, Cid.Uf From  ConhecimentoAEmbarcar CaEmb "
    "Left Join Conhecimento Cnh on (Cnh.FilialLancamento=Caemb.FilialLancamento and Cnh.Controle=Caemb.Controle) "
    "Left Join Cliente Reme On (Cnh.CnpjRemetente   =Reme.Cnpj) Left Join Cliente Dest On (Cnh.CnpjDestinatario=Dest.Cnpj) "
    "Left Join Setor St On (Cnh.ChaveDoSetor=St.ChaveDoSetor) Left Join Cidade Cid on (Cnh.LocalDeEntrega=Cid.CodigoDaCidade) "
    "Left Join SetorCliente SC on (Cnh.CnpjDestinatario=SC.Cnpj) ";
inline constexpr auto NotasSemSetorDaFilial = " and (CaEmb.FilialAtual=:Filial or Cnh.FilialLancamento=:Filial)";
inline constexpr auto CondicaoRoteirizarNovamente = "where (St.Bairro is null and SC.ChaveDoSetor is Null)";
inline constexpr auto CondicaoSetorizarNotas = "where (St.Bairro is null and SC.ChaveDoSetor is Null or St.Bairro=:Bairro)";
inline constexpr auto OrdemNotasSemSetor = " order by Cid.Cidade, Cid.Uf";
inline constexpr auto SetoresParaEscolher =
    "Select ChaveDoSetor, TipoDeSetor, CodigoDoSetor, Bairro From Setor where TipoDeSetor <> 'BAI' Order by TipoDeSetor, Bairro";

// The zone query: the postal service's directory (A) and the Geomapas file (B) by code or
// street, and the cities each branch serves.
inline constexpr auto ZonaCepBrasil =
    "Select L.*, S.CodigoDoSetor,S.Bairro from SETOR S Left join SETORCEP SC on (S.ChaveDoSetor=SC.ChaveDoSetor) Left join "
    "LOGRADOURO L on (L.CepDoLogradouro>=SC.CepInicial and L.CepDoLogradouro<=SC.CepFinal) ";
inline constexpr auto ZonaGeomapas =
    "Select L.*, S.CodigoDoSetor,S.Bairro from SETOR S Left join SETORCEP SC on (S.ChaveDoSetor=SC.ChaveDoSetor) Left join "
    "LOGRA L on (L.Cep>=SC.CepInicial and L.Cep<=SC.CepFinal) ";
inline constexpr auto ZonaCepBrasilPorCep = " where L.CepDoLogradouro=:P0";
inline constexpr auto ZonaGeomapasPorCep = " where L.Cep=:P0";
inline constexpr auto ZonaCepBrasilPorRua = " where L.NomeOficialDoLogradouro like :P0 ESCAPE '\\'";
inline constexpr auto ZonaGeomapasPorRua = " where L.Nome like :P0 ESCAPE '\\'";
inline constexpr auto ZonaCidade =
    "Select Cid.Uf,Cid.Cidade,Cid.CepDaLocalidade,Cid.TipoDeLocalidade,Fil.Filial,Fil.Sigla from CIDADEATENDIDAPELAFILIAL Ate, CIDADE Cid, "
    "FILIAL Fil where Ate.CodigoDaCidade=Cid.CodigoDaCidade and Ate.Filial=Fil.Filial and Cid.Uf=:P0 and Cid.Cidade Like :P1 ESCAPE '\\'";

// The Geomapas street file.
inline constexpr auto RuasGeomapasPorCep = "Select Tipo, Nome, Cep, RefGeo, Municipio, Regiao From LOGRA where Cep = :P0";
inline constexpr auto RuasGeomapasPorNome = "Select Tipo, Nome, Cep, RefGeo, Municipio, Regiao From LOGRA where Nome Like :P0 ESCAPE '\\'";
inline constexpr auto RuasGeomapas = "Select Cep, RefGeo, Municipio From LOGRA Order By Cep";
inline constexpr auto MunicipiosGeomapas = "Select Distinct Municipio From LOGRA ";
inline constexpr auto CidadeDeSaoPaulo = "Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1";

// The sector search screen: sectors of the session's branch or of none, their groups and clients.
inline constexpr auto SetorPorCodigo = "Select * From SETOR where CodigoDoSetor=:P0 and (Filial is null or Filial=:Filial)";
inline constexpr auto SetorPorNome = "Select * From SETOR where Bairro Like :P0 ESCAPE '\\' and (Filial is null or Filial=:Filial)";
inline constexpr auto GruposDoSetor =
    "Select Fl.Sigla, G.NomeDoGrupo From GRUPOSETOR GS, GRUPO G, FILIAL Fl where GS.ChaveDoGrupo=G.ChaveDoGrupo and G.Filial=Fl.Filial "
    "and ChaveDoSetor=:P0";
inline constexpr auto ClientesDoSetor =
    "Select SC.Cnpj, C.RazaoSocial, Trim(Trim(Trim(Trim(Trim(Coalesce(C.TipoDeEndereco, '')) || ' ' || Trim(Coalesce(C.Endereco, ''))) "
    "|| ' ' || Trim(Coalesce(C.Numero, ''))) || ' ' || Trim(Coalesce(C.Uf, ''))) || ' ' || Trim(Coalesce(C.Cidade, ''))) as EnderecoCompleto "
    "From SetorCliente SC "
    "Left Join CLIENTE C on (C.Cnpj=SC.Cnpj) where SC.ChaveDoSetor=:P0 Order By SC.Cnpj";

} // namespace cv::loads::sectors::consulta
