#pragma once
// The insurers' selections, in the common dialect of both engines; branches, periods, series,
// situations and the SulAmérica limit are parameters (a test prepares each on SQLite and
// PostgreSQL).

namespace cv::exports::consulta {

#define CV_SULAMERICA_COLUNAS                                                                                                 \
    "Select N.NotaFiscal, N.ValorDaNota, Rem.TipoDeProduto, Rem.Embalagem, Des.Cidade CidadeDestino, Des.Uf UfDestino, "      \
    "C.FilialLancamento, C.Controle, "
#define CV_SULAMERICA_CONDICOES(data)                                                                                         \
    " join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"                 \
    " where " data ">=:Inicio and " data "<=:Fim and Rem.SeguroProprio=:SeguroProprio and C.FilialLancamento=:FilialLancamento" \
    " and N.ValorDaNota<=:Limite"

// The invoices of the branch's bills carried on the period's trips and delivery lists for senders
// with their own insurance, each no more than the limit; a bill on both (or on two manifests)
// comes once per carrying, as the insurer is told each carrying. Ordered so both engines list
// alike.
inline constexpr auto NotasSulamerica =
    "Select * from (" CV_SULAMERICA_COLUNAS "V.Emissao Data from Conhecimento C"
    " join ConhecimentoNotaFiscal N on (N.FilialLancamento=C.FilialLancamento and N.Controle=C.Controle)"
    " join ViagemManifestoConhecimento M on (M.FilialLancamento=C.FilialLancamento and M.Controle=C.Controle)"
    " join Viagem V on (V.Filial=M.Filial and V.NumeroDaViagem=M.NumeroDaViagem)" CV_SULAMERICA_CONDICOES("V.Emissao")
    " union all " CV_SULAMERICA_COLUNAS "L.Emissao Data from Conhecimento C"
    " join ConhecimentoNotaFiscal N on (N.FilialLancamento=C.FilialLancamento and N.Controle=C.Controle)"
    " join RelacaoDeEntregaConhecimento R on (R.FilialLancamento=C.FilialLancamento and R.Controle=C.Controle)"
    " join RelacaoDeEntrega L on (L.Filial=R.Filial and L.Serie=R.Serie and L.RelacaoDeEntrega=R.RelacaoDeEntrega)"
    CV_SULAMERICA_CONDICOES("L.Emissao") ") X order by Data, FilialLancamento, Controle, NotaFiscal";

#define CV_SEGURO_COLUNAS                                                                                                     \
    "Select C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, C.PlacaDoVeiculo, C.DataDeEmissao,"        \
    " C.ValorDaNota, C.CnpjRemetente, Col.Uf UfColeta, Ent.Uf UfEntrega from Conhecimento C"                                \
    " left join Cidade Col on (Col.CodigoDaCidade=C.LocalDeColeta) left join Cidade Ent on (Ent.CodigoDaCidade=C.LocalDeEntrega)"

// Allianz and Mapfre: the printed bills of a series with goods, of every branch, each once.
inline constexpr auto ConhecimentosAllianz = CV_SEGURO_COLUNAS
    " where C.SituacaoDaImpressaoDoCtrc=:Situacao and C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim"
    " and C.SerieDoConhecimento=:Serie and C.ValorDaNota>0 order by C.FilialLancamento, C.Controle";

// Porto Seguro: the branch's printed bills of two series with goods.
inline constexpr auto ConhecimentosPortoSeguro = CV_SEGURO_COLUNAS
    " where C.FilialLancamento=:FilialLancamento and C.SituacaoDaImpressaoDoCtrc=:Situacao and C.DataDeEmissao>=:Inicio"
    " and C.DataDeEmissao<=:Fim and (C.SerieDoConhecimento=:Serie1 or C.SerieDoConhecimento=:Serie2) and C.ValorDaNota>0"
    " order by C.FilialLancamento, C.Controle";

// Porto Seguro (Novo): the branch's bills of three series but those awaiting print (cancelled ones
// are declared too), with the redispatch party's and the recipient's states.
inline constexpr auto ConhecimentosPortoSeguroNovo =
    "Select C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, C.PlacaDoVeiculo, C.DataDeEmissao,"
    " C.ValorDaNota, C.CnpjRemetente, Red.Uf UfRed, Des.Uf UfDes from Conhecimento C"
    " left join Cliente Red on (Red.Cnpj=C.CnpjRedespacho) left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario)"
    " where C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim"
    " and C.SituacaoDaImpressaoDoCtrc<>:Situacao and (C.SerieDoConhecimento=:Serie1 or C.SerieDoConhecimento=:Serie2"
    " or C.SerieDoConhecimento=:Serie3) order by C.Conhecimento, C.FilialLancamento, C.Controle";

inline constexpr auto CnpjDaFilial = "Select Cnpj from Filial where Filial=:Filial";

#undef CV_SULAMERICA_COLUNAS
#undef CV_SEGURO_COLUNAS

}  // namespace cv::exports::consulta
