#pragma once
// The delivery of orders and bills per sector: the bills waiting in the branch and the typed
// orders, each with its sector, routing group and the load item that holds it, in the same
// columns so "AMBOS" is one union. Every value the screen gives is a parameter; the two
// waiting states are two parameters (the same state twice when only one is ticked).

namespace cv::loads::reports::consulta {

inline constexpr auto ClienteDaEntrega = "select cnpj, razaosocial from cliente where cnpj = :cnpj";

#define CV_ENTREGA_COLUNAS(doc, tipo, numero, serie, valor, remetente, destinatario)                                   \
    "Select coalesce(Grp.OrdemDoGrupo, '') as OrdemDoGrupo, coalesce(Grp.NomeDoGrupo, '') as NomeDoGrupo,"           \
    " GS.OrdemDoSetor, coalesce(" doc ".ChaveDoSetor, '') as ChaveDoSetor, " doc ".SetorDoCliente,"                  \
    " coalesce(St.Bairro, '') as Bairro, " destinatario " as CnpjDestinatario, " doc ".FilialLancamento as Filial,"  \
    " cast('" tipo "' as varchar(6)) as TipoDeDocumento, " numero " as Numero, " serie " as Serie, " doc ".Controle,"  \
    " " valor " as Valor, " doc ".Peso, Dest.Fantasia as FantasiaDestinatario, Dest.RazaoSocial as RazaoDestinatario,"  \
    " " remetente " as CnpjRemetente, Reme.Fantasia as FantasiaRemetente, Reme.RazaoSocial as RazaoRemetente,"        \
    " CI.FilialLancamento as FilialCarga, CI.NumeroDaCarga, Dest.Cidade as CidadeDestinatario,"                       \
    " Dest.Bairro as BairroDestinatario"

#define CV_ENTREGA_JUNCOES(doc, filial, tipo, remetente, destinatario)                                                \
    " left join Setor St on (St.ChaveDoSetor=" doc ".ChaveDoSetor)"                                                   \
    " left join GrupoSetor GS on (GS.ChaveDoSetor=" doc ".ChaveDoSetor and GS.Filial=" filial ")"                     \
    " left join Grupo Grp on (Grp.ChaveDoGrupo=GS.ChaveDoGrupo)"                                                      \
    " left join Cliente Dest on (Dest.Cnpj=" destinatario ")"                                                         \
    " left join Cliente Reme on (Reme.Cnpj=" remetente ")"                                                            \
    " left join CargaItem CI on (CI.TipoDeDocumento='" tipo "' and CI.FilialLancamento=" filial                       \
    " and CI.Filial=" doc ".FilialLancamento and CI.Controle=" doc ".Controle)"

// Bills not yet on a trip, of the chosen waiting states, in the branch now.
inline constexpr auto NotasDaEntregaPorSetor =
    CV_ENTREGA_COLUNAS("Cnh", "NF/CNH", "Cnh.Conhecimento", "Cnh.SerieDoConhecimento", "Cnh.ValorDaNota", "Cnh.CnpjRemetente",
                       "Cnh.CnpjDestinatario")
    ", Cnh.DataDeEmissao as Emissao From ConhecimentoAEmbarcar CAEmb"
    " inner join Conhecimento Cnh on (Cnh.FilialLancamento=CAEmb.FilialLancamento and Cnh.Controle=CAEmb.Controle)"
    CV_ENTREGA_JUNCOES("Cnh", "CAEmb.FilialAtual", "NF/CNH", "Cnh.CnpjRemetente", "Cnh.CnpjDestinatario")
    " where CAEmb.Filial is null and CAEmb.Situacao in (:Situacao1, :Situacao2) and CAEmb.FilialAtual=:Filial"
    " and Cnh.DataDeEmissao between :DataInicial and :DataFinal"
    " and Cnh.CnpjRemetente like :Remetente and Cnh.CnpjDestinatario like :Destinatario";

// The branch's typed orders, on a load or not.
inline constexpr auto PedidosDaEntregaPorSetor =
    CV_ENTREGA_COLUNAS("Ped", "PEDIDO", "Ped.Pedido", "Ped.SerieDoPedido", "Ped.ValorDaNota", "Ped.Remetente", "Ped.Destinatario")
    ", Ped.Emissao From LogisticaPedido Ped"
    CV_ENTREGA_JUNCOES("Ped", "Ped.FilialLancamento", "PEDIDO", "Ped.Remetente", "Ped.Destinatario")
    " where Ped.FilialLancamento=:Filial and Ped.Emissao between :DataInicial and :DataFinal"
    " and Ped.Remetente like :Remetente and Ped.Destinatario like :Destinatario";

inline constexpr auto UniaoDaEntrega = " union all ";

#undef CV_ENTREGA_COLUNAS
#undef CV_ENTREGA_JUNCOES

} // namespace cv::loads::reports::consulta
