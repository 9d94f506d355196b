#pragma once
// The statements of the bills awaiting a trip in routing order, in the dialect both engines
// speak. The bill names its routing group by the group's key (Grupo) and its sector by type,
// city and code; the inner joins leave out a bill whose group or sector has no row, so the
// printout lists only what the routing can place. The destination's city name comes along,
// for the lines of the bills without sector.

namespace cv::loads::reports::consulta {

#define CV_VIAGEM_COLUNAS(t)                                                                                          \
    t ".FilialDestino, " t ".CnpjDestinatario, " t ".DataDeEmissao, " t ".ValorDaNota, " t ".Peso, " t ".FreteTotal, " \
    t ".LocalDeEntrega, " t ".TipoDeSetor, " t ".CodigoDaCidade, " t ".CodigoDoSetor, " t ".FilialGrupo, " t ".Grupo," \
    " Gru.OrdemDoGrupo, Gru.NomeDoGrupo, GruSt.OrdemDoSetor, St.Bairro, Cid.Cidade as NomeDaCidade"
#define CV_VIAGEM_JUNCOES(t)                                                                                          \
    " inner join GRUPO Gru on (" t ".FilialGrupo=Gru.Filial and " t ".Grupo=Gru.ChaveDoGrupo)"                        \
    " inner join SETOR St on (" t ".TipoDeSetor=St.TipoDeSetor and " t ".CodigoDaCidade=St.CodigoDaCidade and "       \
    t ".CodigoDoSetor=St.CodigoDoSetor)"                                                                              \
    " left outer join GRUPOSETOR GruSt on (GruSt.Filial=" t ".FilialGrupo and GruSt.ChaveDoGrupo=" t ".Grupo and "    \
    "GruSt.ChaveDoSetor=St.ChaveDoSetor)"                                                                             \
    " left outer join CIDADE Cid on (Cid.CodigoDaCidade=" t ".LocalDeEntrega)"

// The bills waiting at :Origem; the destination's condition follows.
inline constexpr auto ViagemRoteirizada =
    "Select Cnh.FilialLancamento, Cnh.Controle, " CV_VIAGEM_COLUNAS("Cnh")
    " From CONHECIMENTOAEMBARCAR CAEmb"
    " inner join CONHECIMENTO Cnh on (CAEmb.FilialLancamento=Cnh.FilialLancamento and CAEmb.Controle=Cnh.Controle)"
    CV_VIAGEM_JUNCOES("Cnh") " where ";
// One destination, waiting for boarding.
inline constexpr auto ViagemParaDestino =
    "(CAEmb.FilialAtual=:Origem and CAEmb.FilialDestino=:Destino and CAEmb.Situacao=:Situacao)";
// The pseudo-branch "FR": whatever the bill's situation.
inline constexpr auto ViagemParaFR = "(CAEmb.FilialAtual=:Origem and CAEmb.FilialDestino=:Destino)";
// "TODAS": every other branch waiting for boarding, and "FR" in any situation.
inline constexpr auto ViagemParaTodas =
    "((CAEmb.FilialAtual=:Origem and CAEmb.FilialDestino <> :Origem and CAEmb.Situacao=:Situacao) or"
    " (CAEmb.FilialAtual=:Origem and CAEmb.FilialDestino=:FR))";

// The orders the order exchange received from :Origem, joined as the bills are.
inline constexpr auto PedidosDaViagem =
    " Union All Select Null, Null, " CV_VIAGEM_COLUNAS("Ped") " From EDIKELPAQUIB Ped" CV_VIAGEM_JUNCOES("Ped")
    " where Ped.FilialOrigem=:Origem and ";
inline constexpr auto PedidosParaDestino = "Ped.FilialDestino=:Destino";
inline constexpr auto PedidosParaTodas = "Ped.FilialDestino <> :Origem";

// The invoices of one bill, read by the analytic choice.
inline constexpr auto NotasDoConhecimentoDaViagem =
    "Select NotaFiscal, Volumes, Peso, ValorDaNota From CONHECIMENTONOTAFISCAL where FilialLancamento=:P0 and Controle=:P1";

#undef CV_VIAGEM_COLUNAS
#undef CV_VIAGEM_JUNCOES

} // namespace cv::loads::reports::consulta
