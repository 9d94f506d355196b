#pragma once
// The statements of the routed delivery reports, in the dialect both engines speak; every value
// is a parameter, a list of ticked branches or firms one parameter per item.
//
// The older screen places a bill by the older zoning columns: its group by the group key the
// bill's Grupo holds, its sector by code in the routing sector list; the joins are inner, so a
// bill or order the list cannot place is left out. The orders join the sector list by the key
// the order exchange writes in RoteiroChaveDoSetor, with or without the bills beside them.
//
// The newer screen places every document by its sector key and the branch's group of that
// sector, all left joins: a document without sector or group is listed under an empty group.

namespace cv::loads::reports::consulta {

#define CV_ENTREGA_NOMES                                                                                              \
    " Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario, Gru.OrdemDoGrupo, Gru.NomeDoGrupo, Sto.NomeDoSetor"

inline constexpr auto EntregaDasNotas =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.DataDeEmissao, Cnh.ValorDaNota,"
    " Cnh.Peso, Cnh.LocalDeEntrega, Cnh.FilialGrupo, Cnh.Grupo, Cnh.ChaveDoSetor, Cnh.CodigoDoSetor," CV_ENTREGA_NOMES
    " From CONHECIMENTOAEMBARCAR CAEmb, CONHECIMENTO Cnh, GRUPO Gru, SETORES Sto, CLIENTE Reme, CLIENTE Dest"
    " where (CAEmb.FilialAtual=:Filial) and (CAEmb.Situacao=:Entrega or CAEmb.Situacao=:Embarque)"
    " and (CAEmb.FilialLancamento=Cnh.FilialLancamento and CAEmb.Controle=Cnh.Controle)"
    " and (Cnh.CnpjRemetente=Reme.Cnpj) and (Cnh.CnpjDestinatario=Dest.Cnpj)"
    " and (Cnh.FilialGrupo=Gru.Filial and Cnh.Grupo=Gru.ChaveDoGrupo) and (Cnh.CodigoDoSetor=Sto.Setor)";

// The branch's condition follows.
inline constexpr auto EntregaDosPedidos =
    "Select cast('' as char(2)) FilialLancamento, cast('' as char(12)) Controle, Ped.CnpjRemetente, Ped.CnpjDestinatario,"
    " Ped.DataDeEmissao, Ped.ValorDaNota, Ped.Peso, Ped.LocalDeEntrega, Ped.RoteiroFilialDestino as FilialGrupo,"
    " Ped.RoteiroGrupo as Grupo, Ped.RoteiroChaveDoSetor as ChaveDoSetor, Ped.RoteiroSetor as CodigoDoSetor," CV_ENTREGA_NOMES
    " From EDIKELPAQUIB Ped, GRUPO Gru, SETORES Sto, CLIENTE Reme, CLIENTE Dest"
    " where (Ped.CnpjRemetente=Reme.Cnpj) and (Ped.CnpjDestinatario=Dest.Cnpj)"
    " and (Ped.RoteiroFilialDestino=Gru.Filial and Ped.RoteiroGrupo=Gru.ChaveDoGrupo) and (Ped.RoteiroChaveDoSetor=Sto.Chave) and ";
inline constexpr auto PedidosDaFilial = "(Ped.FilialDestino=:Filial)";
// One firm's orders, those it addressed to the pseudo-branch "FR" too.
inline constexpr auto PedidosDaEmpresa = "((Ped.FilialDestino=:Filial) or (Ped.FilialDestino=:FR)) and (Ped.CnpjRemetente=:Empresa)";
inline constexpr auto UniaoDaEntregaRoteirizada = " Union All ";

// The firms of the order exchange.
inline constexpr auto EmpresasDosPedidos =
    "Select Cli.Cnpj, Cli.RazaoSocial From CLIENTE Cli, EDIKELPAQUIBCLIENTE Edi where Edi.Cnpj=Cli.Cnpj order by Cli.RazaoSocial";

#undef CV_ENTREGA_NOMES

// ---- the newer screen ----

#define CV_ROTEIRO_LUGAR                                                                                              \
    " Sts.CodigoDoSetor, Sts.Bairro NomeDoSetor, Reme.RazaoSocial Remetente, Dest.RazaoSocial Destinatario,"          \
    " Grp.ChaveDoGrupo, Grp.NomeDoGrupo, Grp.Filial FilialGrupo, Grp.OrdemDoGrupo"
#define CV_ROTEIRO_JUNCOES(t)                                                                                         \
    " left join CLIENTE Reme on (Reme.Cnpj=" t ".CnpjRemetente) left join CLIENTE Dest on (Dest.Cnpj=" t ".CnpjDestinatario)" \
    " left join SETOR Sts on (Sts.ChaveDoSetor=" t ".ChaveDoSetor) left join GRUPOSETOR GrpSts on (GrpSts.ChaveDoSetor=Sts.ChaveDoSetor and "

// The bills; the group's branch, the rest of the joins and the part's condition follow.
inline constexpr auto RoteiroDasNotas =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.CepParaSetorizar, Cnh.CnpjRemetente, Cnh.CnpjDestinatario,"
    " Cnh.DataDeEmissao, Cnh.ValorDaNota, Cnh.Peso, Cnh.LocalDeEntrega, CAEmb.Situacao, Cnh.ChaveDoSetor," CV_ROTEIRO_LUGAR
    " From CONHECIMENTOAEMBARCAR CAEmb left join CONHECIMENTO Cnh on (Cnh.FilialLancamento=CAEmb.FilialLancamento and"
    " Cnh.Controle=CAEmb.Controle)" CV_ROTEIRO_JUNCOES("Cnh");
// The same places of the bills issued before :DataDeEmissao, for the marks.
inline constexpr auto RoteiroAntigoDasNotas =
    "Select Grp.ChaveDoGrupo, Cnh.ChaveDoSetor, Sts.CodigoDoSetor From CONHECIMENTOAEMBARCAR CAEmb inner join CONHECIMENTO Cnh on"
    " (Cnh.FilialLancamento=CAEmb.FilialLancamento and Cnh.Controle=CAEmb.Controle and Cnh.DataDeEmissao<:DataDeEmissao)"
    CV_ROTEIRO_JUNCOES("Cnh");
inline constexpr auto RoteiroAgrupadoDasNotas = " group by Grp.ChaveDoGrupo, Cnh.ChaveDoSetor, Sts.CodigoDoSetor";

inline constexpr auto RoteiroDosPedidos =
    "Select cast('' as char(2)) FilialLancamento, Cast('' As Char(12)) Controle, Ped.Cep as CepParaSetorizar,"
    " Ped.CnpjRemetente, Ped.CnpjDestinatario, Ped.EmissaoPedido as DataDeEmissao, Ped.ValorDaNota, Ped.Peso,"
    " Ped.LocalDeEntrega, cast('' as char(30)) Situacao, Ped.ChaveDoSetor," CV_ROTEIRO_LUGAR
    " From EDIKELPAQUIB Ped" CV_ROTEIRO_JUNCOES("Ped");
// An order counts as old by the day it was loaded.
inline constexpr auto RoteiroAntigoDosPedidos =
    "Select Grp.ChaveDoGrupo, Ped.ChaveDoSetor, Sts.CodigoDoSetor From EDIKELPAQUIB Ped" CV_ROTEIRO_JUNCOES("Ped");
inline constexpr auto RoteiroAgrupadoDosPedidos = " group by Grp.ChaveDoGrupo, Ped.ChaveDoSetor, Sts.CodigoDoSetor";
inline constexpr auto PedidoAntigo = " and Ped.DataDeEmissao<:DataDeEmissao";

inline constexpr auto GrupoNaFilialAtual = "GrpSts.Filial=CAEmb.FilialAtual)";
inline constexpr auto GrupoNaFilialDestino = "GrpSts.Filial=CAEmb.FilialDestino)";
inline constexpr auto GrupoNaFilialDoPedido = "GrpSts.Filial=Ped.FilialDestino)";
inline constexpr auto JuncaoDoGrupo = " left join GRUPO Grp on (Grp.ChaveDoGrupo=GrpSts.ChaveDoGrupo) where ";

inline constexpr auto NotasNaMinhaFilial = "CAEmb.FilialAtual=:Filial and CAEmb.Situacao in (:Entrega, :Embarque)";
// The branches' list follows, then NotasParaMinhaFilial.
inline constexpr auto NotasEmOutrasFiliais = "CAEmb.FilialAtual in (";
inline constexpr auto NotasParaMinhaFilial = ") and CAEmb.FilialDestino=:Filial and CAEmb.Situacao=";
inline constexpr auto PedidosParaMinhaFilial = "Ped.FilialDestino=:Filial and Ped.CnpjRemetente in (";
inline constexpr auto UniaoDoRoteiro = " union ";

// The branch's letterhead.
inline constexpr auto TimbreDaFilial =
    "Select Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, Fil.Uf, Fil.Cep, Cli.RazaoSocial, Cli.Cnpj,"
    " Cli.Inscricao From Filial Fil Left Join Cliente Cli on (Fil.Cnpj=Cli.Cnpj) Where Fil.Filial=:Filial";

#undef CV_ROTEIRO_LUGAR
#undef CV_ROTEIRO_JUNCOES

} // namespace cv::loads::reports::consulta
