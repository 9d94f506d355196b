/*
 * Holds the SQL of the production, driver, vehicle, campaign and sector reports as compile-time
 * strings; nothing is run here. The long statements are put together by joining adjacent literals,
 * with macros that take the table aliases as arguments and are undefined after use, so they do not
 * reach the files that include this one. Some constants are whole statements, while others are
 * heads, filters, groupings and orders that a caller joins in SQL order. A fragment fits only a
 * head that declares its aliases: RE, for instance, exists in the vehicle statements by list and
 * not in those by bill. Spaces, commas and "and" at the edges of a fragment are part of how the
 * pieces fit.
 */
#pragma once
// The production reports' statements, each by name and in the dialect both engines speak; the
// screens give every value as a parameter (:Filial a code or "%", the period's whole days).

namespace cv::loads::reports::consulta {

// Includes every branch, as FiliaisDoVeiculo does; FiliaisDoMotorista is the one that leaves 'FR'
// out.
inline constexpr auto Filiais = "Select Filial, Sigla From FILIAL Order By Filial";

// The joins every production statement shares: a list's bills, the branch's share of their
// freight, the routing group of their sector on the list's branch.
#define CV_PRODUCAO_JUNCOES(re, rc, c, f, g)                                                                          \
    " inner join RelacaoDeEntregaConhecimento " rc " on " rc ".Filial=" re ".Filial and " rc ".Serie=" re ".Serie"   \
    " and " rc ".RelacaoDeEntrega=" re ".RelacaoDeEntrega"                                                            \
    " inner join Conhecimento " c " on " c ".FilialLancamento=" rc ".FilialLancamento and " c ".Controle=" rc ".Controle" \
    " left join ConhecimentoFrete " f " on " f ".FilialLancamento=" c ".FilialLancamento and " f ".Controle=" c ".Controle" \
    " and " f ".FilialDestino=" rc ".Filial"                                                                          \
    " left join GrupoSetor " g " on " g ".ChaveDoSetor=" c ".ChaveDoSetor and " g ".Filial=" re ".Filial"

// The occurrence posted on a bill through the list; none counts as the client's and payable.
#define CV_PRODUCAO_OCORRENCIA(re, c, cre, co, oco)                                                                   \
    " left join ConhecimentoOcorrenciaRE " cre " on " cre ".FilialLancamento=" c ".FilialLancamento and " cre         \
    ".Controle=" c ".Controle and " cre ".Filial=" re ".Filial and " cre ".Serie=" re ".Serie and " cre                \
    ".RelacaoDeEntrega=" re ".RelacaoDeEntrega"                                                                       \
    " left join ConhecimentoOcorrencia " co " on " co ".FilialLancamento=" c ".FilialLancamento and " co              \
    ".Controle=" c ".Controle and " co ".Filial=" cre ".FilialOcorrencia and " co ".Lancamento=" cre ".Lancamento"    \
    " left join Ocorrencia " oco " on " oco ".SerieDaOcorrencia=" co ".SerieDaOcorrencia and " oco                    \
    ".CodigoDaOcorrencia=" co ".CodigoDaOcorrencia"

// Both ends are included, so DataFinal has to carry the end of its day: with midnight of 15 June a
// list issued that day at 09:30 would be left out. The text begins with a space and has no "and"
// of its own; the statements write one before it. A statement may use it twice, under two aliases,
// with the same parameters.
#define CV_PRODUCAO_PERIODO(re) " " re ".Emissao >= :DataInicial and " re ".Emissao <= :DataFinal and " re ".Filial like :Filial"
// The branch's share comes first, then the whole freight of the bill, then zero. A bill of 100
// with a share of 40 counts 40 and without a share row counts 100. A share of 0 is a value and not
// a null, so it stays 0.
#define CV_PRODUCAO_FRETE(c, f) "coalesce(coalesce(" f ".ValorDoFrete, " c ".FreteTotal), 0.0)"

// Every list not cancelled: its bills (by routing group in the analytic form), its driver's pay
// table, its totals, the longest distance of its groups and its current-account movements.
#define CV_PRODUCAO_LISTAS(grupo, agrupamento)                                                                        \
    "Select re.Motorista, mot.Nome as NomeMotorista, re.Filial, re.Serie, re.RelacaoDeEntrega, max(re.Emissao) as Emissao," \
    " max(re.Situacao) as Situacao, max(re.Placa) as Placa, max(coalesce(vei.CapacidadeEmKg, 0.0)) as CapacidadeEmKg, " \
    grupo                                                                                                             \
    ", max(coalesce(tpa.ValorPorEntrega, 0.0)) as ValorPorEntrega, max(coalesce(tpa.ValorPorColeta, 0.0)) as ValorPorColeta," \
    " max(coalesce(tpa.ValorPorKm, 0.0)) as ValorPorKm, max(coalesce(tpa.ValorPorKilo, 0.0)) as ValorPorKilo,"        \
    " max(coalesce(tpa.ValorMinimo, 0.0)) as ValorMinimoPeso, max(coalesce(tpa.Diaria, 0.0)) as Diaria,"              \
    " count(cnh.Conhecimento) as Notas, max(coalesce(grpsts.ValorAdicional, 0.0)) as Ad_Percurso,"                    \
    " count(distinct cnh.CnpjRemetente || cnh.CnpjDestinatario) as Entregas,"                                         \
    " (Select count(col.Controle) From RelacaoDeEntregaColeta rec left join Coleta col on col.FilialLancamento=rec.FilialLancamento" \
    " and col.Controle=rec.Controle where rec.Filial=re.Filial and rec.Serie=re.Serie and rec.RelacaoDeEntrega=re.RelacaoDeEntrega)" \
    " as Coletas, sum(coalesce(cnh.Peso, 0.0)) as Peso, sum(coalesce(cnh.ValorDaNota, 0.0)) as ValorDaNota,"         \
    " sum(" CV_PRODUCAO_FRETE("cnh", "cnhfrt") ") as Frete, max(tot.FreteTotal) as FreteTotal, max(tot.NumGrupos) as NumGrupos," \
    " max(tot.PesoTotal) as PesoTotal, max(tot.Ad_PercursoEntregue) as Ad_PercursoEntregue,"                          \
    " (Select coalesce(max(gs.DistanciaEmKm), 0) From RelacaoDeEntregaConhecimento rcd inner join Conhecimento cd on"  \
    " cd.FilialLancamento=rcd.FilialLancamento and cd.Controle=rcd.Controle inner join GrupoSetor gs on gs.Filial=re.Filial" \
    " and gs.ChaveDoSetor=cd.ChaveDoSetor where rcd.Filial=re.Filial and rcd.Serie=re.Serie and rcd.RelacaoDeEntrega=re.RelacaoDeEntrega" \
    " and coalesce(gs.DistanciaEmKm, 0) > 0) as DistanciaPercorrida,"                                                \
    " (Select coalesce(sum(macc.Debito), 0) From MovimentoDeAutonomo ma left join MovimentoDeAutonomoCC macc on"       \
    " macc.FilialLancamento=ma.FilialLancamento and macc.Lancamento=ma.Lancamento where ma.Filial=re.Filial and ma.Serie=re.Serie" \
    " and ma.RelacaoDeEntrega=re.RelacaoDeEntrega) as Debitos,"                                                        \
    " (Select coalesce(sum(macc.Credito), 0) From MovimentoDeAutonomo ma left join MovimentoDeAutonomoCC macc on"      \
    " macc.FilialLancamento=ma.FilialLancamento and macc.Lancamento=ma.Lancamento where ma.Filial=re.Filial and ma.Serie=re.Serie" \
    " and ma.RelacaoDeEntrega=re.RelacaoDeEntrega) as Creditos"                                                        \
    " From RelacaoDeEntrega re" CV_PRODUCAO_JUNCOES("re", "recnh", "cnh", "cnhfrt", "grpsts")                         \
    " left join Grupo grp on grp.ChaveDoGrupo=grpsts.ChaveDoGrupo and grp.Filial=grpsts.Filial"                        \
    " left join MotoristaProprietario mot on mot.CnpjCpf=re.Motorista left join Veiculo vei on vei.Placa=re.Placa"     \
    " left join TabelaPagamentoAutonomos tpa on tpa.Filial=re.Filial and tpa.Codigo=re.CodigoTabelaPagto"              \
    " left join (Select re2.Filial, re2.Serie, re2.RelacaoDeEntrega, sum(" CV_PRODUCAO_FRETE("c2", "f2") ") as FreteTotal," \
    " count(distinct coalesce(g2.ChaveDoGrupo, '@')) as NumGrupos, sum(coalesce(c2.Peso, 0.0)) as PesoTotal,"          \
    " max(coalesce(g2.ValorAdicional, 0.0)) as Ad_PercursoEntregue From RelacaoDeEntrega re2"                          \
    CV_PRODUCAO_JUNCOES("re2", "rc2", "c2", "f2", "g2")                                                                \
    " where re2.Situacao <> 'CANCELADA' and" CV_PRODUCAO_PERIODO("re2")                                                \
    " group by re2.Filial, re2.Serie, re2.RelacaoDeEntrega) tot on tot.Filial=re.Filial and tot.Serie=re.Serie"         \
    " and tot.RelacaoDeEntrega=re.RelacaoDeEntrega"                                                                    \
    " where re.Situacao <> 'CANCELADA' and" CV_PRODUCAO_PERIODO("re")                                                  \
    " group by re.Motorista, mot.Nome, re.Filial, re.Serie, re.RelacaoDeEntrega, re.Situacao" agrupamento               \
    " order by re.Motorista, mot.Nome, re.Filial, re.Serie, re.RelacaoDeEntrega"

// The key and branch of the group are plain columns here, so a statement that uses this text must
// also add both to its Group By. Bills whose sector has no group on the list's branch come out
// together under a null key, with the fixed name. There is no comma at the end, as the statements
// write their own.
#define CV_PRODUCAO_GRUPO_ANALITICO                                                                                   \
    "grpsts.ChaveDoGrupo, grpsts.Filial as FilialGrupo, max(coalesce(grp.NomeDoGrupo, 'GRUPO NAO DEFINIDO')) as NomeDoGrupo"
// Gives the same three column names as the analytic form, so both results are read alike. They are
// constants with their type set by the casts, and need no place in the Group By.
#define CV_PRODUCAO_GRUPO_SINTETICO                                                                                   \
    "cast('' as varchar(10)) as ChaveDoGrupo, cast('' as varchar(2)) as FilialGrupo, cast('' as varchar(60)) as NomeDoGrupo"

// One row for each group of a list. Notas, Entregas, Peso, ValorDaNota and Frete belong to the
// group, but Coletas, DistanciaPercorrida, Debitos, Creditos and the columns taken from tot belong
// to the whole list and repeat on each of its rows. A list with debits of 50 and two groups shows
// 50 twice, so these must be taken once a list and not summed over the rows.
inline constexpr auto ProducaoAnalitica = CV_PRODUCAO_LISTAS(CV_PRODUCAO_GRUPO_ANALITICO, ", grpsts.ChaveDoGrupo, grpsts.Filial");
// Nothing is added to the Group By, so a list comes out once and Ad_Percurso is the largest among
// its groups. NumGrupos counts "no group" as one: bills in A, A and none give 2. The bills are
// inner joined in both forms, so a list that carries pickups alone gives no row.
inline constexpr auto ProducaoSintetica = CV_PRODUCAO_LISTAS(CV_PRODUCAO_GRUPO_SINTETICO, "");

// The written-off lists, only what the driver is paid for: deliveries whose occurrence lets him
// be paid, pickups likewise; in the analytic form the freight of the row's group that the
// client pays.
#define CV_PRODUCAO_PAGAVEL(oco) "coalesce(" oco ".PagarEntrega, 'SIM')='SIM'"
// The occurrence is left joined and a missing PagarEntrega reads as 'SIM', so a bill without an
// occurrence counts and one marked otherwise is dropped from the row's own sums. Coletas counts
// distinct senders here: two pickups at the same sender are one, while CV_PRODUCAO_LISTAS counts
// both. The subqueries use aliases of their own, such as creD and ocoD, because cre, co and oco
// already belong to the outer query. The frete argument is a whole column with its name and
// follows a comma.
#define CV_PRODUCAO_BAIXADAS(grupo, frete, agrupamento)                                                               \
    "Select re.Motorista, re.Filial, re.Serie, re.RelacaoDeEntrega, " grupo                                           \
    ", count(cnh.Conhecimento) as Notas, max(coalesce(grpsts.ValorAdicional, 0.0)) as Ad_Percurso,"                   \
    " count(distinct cnh.CnpjRemetente || cnh.CnpjDestinatario) as Entregas,"                                         \
    " (Select count(distinct col.CnpjRemetente) From RelacaoDeEntregaColeta rec inner join Coleta col on"              \
    " col.FilialLancamento=rec.FilialLancamento and col.Controle=rec.Controle left join ColetaOcorrencia cocol on"     \
    " cocol.FilialLancamento=col.FilialLancamento and cocol.Controle=col.Controle and cocol.Filial=re.Filial"          \
    " left join Ocorrencia ocol on ocol.SerieDaOcorrencia=cocol.SerieDaOcorrencia and ocol.CodigoDaOcorrencia=cocol.CodigoDaOcorrencia" \
    " where rec.Filial=re.Filial and rec.Serie=re.Serie and rec.RelacaoDeEntrega=re.RelacaoDeEntrega"                 \
    " and re.Situacao='BAIXADA' and " CV_PRODUCAO_PAGAVEL("ocol") ") as Coletas,"                                     \
    " sum(coalesce(cnh.Peso, 0.0)) as Peso, sum(coalesce(cnh.ValorDaNota, 0.0)) as ValorDaNota,"                      \
    " (Select coalesce(max(gs.DistanciaEmKm), 0) From RelacaoDeEntregaConhecimento rcd inner join Conhecimento cd on"  \
    " cd.FilialLancamento=rcd.FilialLancamento and cd.Controle=rcd.Controle inner join GrupoSetor gs on gs.Filial=re.Filial" \
    " and gs.ChaveDoSetor=cd.ChaveDoSetor" CV_PRODUCAO_OCORRENCIA("re", "cd", "creD", "coD", "ocoD")                  \
    " where rcd.Filial=re.Filial and rcd.Serie=re.Serie and rcd.RelacaoDeEntrega=re.RelacaoDeEntrega"                 \
    " and coalesce(gs.DistanciaEmKm, 0) > 0 and " CV_PRODUCAO_PAGAVEL("ocoD") ") as DistanciaPercorrida, " frete      \
    " From RelacaoDeEntrega re" CV_PRODUCAO_JUNCOES("re", "recnh", "cnh", "cnhfrt", "grpsts")                         \
    " left join Grupo grp on grp.ChaveDoGrupo=grpsts.ChaveDoGrupo and grp.Filial=grpsts.Filial"                        \
    CV_PRODUCAO_OCORRENCIA("re", "cnh", "cre", "co", "oco")                                                            \
    " where re.Situacao = 'BAIXADA' and" CV_PRODUCAO_PERIODO("re") " and " CV_PRODUCAO_PAGAVEL("oco")                 \
    " group by re.Motorista, re.Filial, re.Serie, re.RelacaoDeEntrega, re.Situacao" agrupamento                        \
    " order by re.Motorista, re.Filial, re.Serie, re.RelacaoDeEntrega"

// Reads the list's bills again instead of summing the outer ones, because the outer filter has
// dropped those the driver is not paid for, and the client may still owe their freight. A bill of
// 100 that is the client's but not payable is missing from Notas and still adds 100 here. The '@'
// stands in for a null group on both sides: null never equals null in SQL, so without it the row
// without a group would get no freight.
#define CV_PRODUCAO_FRETE_DO_GRUPO                                                                                    \
    "(Select coalesce(sum(" CV_PRODUCAO_FRETE("cf", "ff") "), 0.0) From RelacaoDeEntregaConhecimento rcf"              \
    " inner join Conhecimento cf on cf.FilialLancamento=rcf.FilialLancamento and cf.Controle=rcf.Controle"             \
    " left join ConhecimentoFrete ff on ff.FilialLancamento=cf.FilialLancamento and ff.Controle=cf.Controle"           \
    " and ff.FilialDestino=rcf.Filial left join GrupoSetor gf on gf.ChaveDoSetor=cf.ChaveDoSetor and gf.Filial=re.Filial" \
    CV_PRODUCAO_OCORRENCIA("re", "cf", "creF", "coF", "ocoF")                                                          \
    " where rcf.Filial=re.Filial and rcf.Serie=re.Serie and rcf.RelacaoDeEntrega=re.RelacaoDeEntrega"                 \
    " and coalesce(gf.ChaveDoGrupo, '@')=coalesce(grpsts.ChaveDoGrupo, '@') and coalesce(gf.Filial, '@')=coalesce(grpsts.Filial, '@')" \
    " and coalesce(ocoF.Responsavel, 'CLIENTE')='CLIENTE') as Frete"

// The freight subquery refers to grpsts.ChaveDoGrupo and grpsts.Filial of the outer row, which is
// allowed because both are in the Group By passed here. Change one and the other has to follow.
inline constexpr auto BaixadasAnalitica =
    CV_PRODUCAO_BAIXADAS(CV_PRODUCAO_GRUPO_ANALITICO, CV_PRODUCAO_FRETE_DO_GRUPO, ", grpsts.ChaveDoGrupo, grpsts.Filial");
// Frete is a constant zero that keeps the column in place: the subquery by group cannot be used
// without the group in the Group By. The freight of a whole list is in TotaisDasBaixadas, matched
// by Filial, Serie and RelacaoDeEntrega.
inline constexpr auto BaixadasSintetica = CV_PRODUCAO_BAIXADAS(CV_PRODUCAO_GRUPO_SINTETICO, "sum(0.0) as Frete", "");

// The totals of the written-off lists of the period, one row a list: the freight the client
// pays, the groups, weight and largest additional value of what the driver is paid for.
inline constexpr auto TotaisDasBaixadas =
    "Select re.Filial, re.Serie, re.RelacaoDeEntrega,"
    " sum(case when coalesce(oco.Responsavel, 'CLIENTE')='CLIENTE' then " CV_PRODUCAO_FRETE("cnh", "cnhfrt") " else 0.0 end) as FreteTotal,"
    " count(distinct case when " CV_PRODUCAO_PAGAVEL("oco") " then coalesce(grpsts.ChaveDoGrupo, '@') end) as NumGrupos,"
    " sum(case when " CV_PRODUCAO_PAGAVEL("oco") " then coalesce(cnh.Peso, 0.0) else 0.0 end) as PesoTotal,"
    " sum(coalesce(cnh.ValorDaNota, 0.0)) as ValorDaNota,"
    " coalesce(max(case when " CV_PRODUCAO_PAGAVEL("oco") " then grpsts.ValorAdicional end), 0.0) as Ad_PercursoEntregue"
    " From RelacaoDeEntrega re" CV_PRODUCAO_JUNCOES("re", "recnh", "cnh", "cnhfrt", "grpsts")
    CV_PRODUCAO_OCORRENCIA("re", "cnh", "cre", "co", "oco")
    " where re.Situacao = 'BAIXADA' and" CV_PRODUCAO_PERIODO("re")
    " and (coalesce(oco.Responsavel, 'CLIENTE')='CLIENTE' or " CV_PRODUCAO_PAGAVEL("oco") ")"
    " group by re.Filial, re.Serie, re.RelacaoDeEntrega";

#undef CV_PRODUCAO_JUNCOES
#undef CV_PRODUCAO_OCORRENCIA
#undef CV_PRODUCAO_PERIODO
#undef CV_PRODUCAO_FRETE
#undef CV_PRODUCAO_LISTAS
#undef CV_PRODUCAO_GRUPO_ANALITICO
#undef CV_PRODUCAO_GRUPO_SINTETICO
#undef CV_PRODUCAO_PAGAVEL
#undef CV_PRODUCAO_BAIXADAS
#undef CV_PRODUCAO_FRETE_DO_GRUPO

// Production by driver: one row a list not cancelled nor awaiting print, then per branch,
// driver and plate; the rates are the largest of the driver's lists, applied to his summed
// quantities. Every count is correlated on the list, so no join multiplies another.
#define CV_MOTORISTA_DA_LISTA(x) " where " x ".Filial=re.Filial and " x ".Serie=re.Serie and " x ".RelacaoDeEntrega=re.RelacaoDeEntrega"
// Begins at "From" and ends after a join, so further joins may follow, and then the where of
// CV_MOTORISTA_DA_LISTA. The aliases are fixed, which is why that macro is called with "rc" after
// this one.
#define CV_MOTORISTA_NOTAS                                                                                            \
    " From RelacaoDeEntregaConhecimento rc inner join Conhecimento c on c.FilialLancamento=rc.FilialLancamento"        \
    " and c.Controle=rc.Controle"
// Adds the way from a bill to its occurrence. The link is matched on the key of the list as well,
// so an occurrence posted through another list that carried the same bill does not count here. The
// joins are left ones and filter nothing by themselves; CV_MOTORISTA_PAGAVEL does that after the
// where.
#define CV_MOTORISTA_NOTAS_PAGAVEIS                                                                                   \
    CV_MOTORISTA_NOTAS " left join ConhecimentoOcorrenciaRE cre on cre.FilialLancamento=c.FilialLancamento and"        \
    " cre.Controle=c.Controle and cre.Filial=re.Filial and cre.Serie=re.Serie and cre.RelacaoDeEntrega=re.RelacaoDeEntrega" \
    " left join ConhecimentoOcorrencia co on co.FilialLancamento=c.FilialLancamento and co.Controle=c.Controle"         \
    " and co.Filial=cre.FilialOcorrencia and co.Lancamento=cre.Lancamento left join Ocorrencia oco on"                \
    " oco.SerieDaOcorrencia=co.SerieDaOcorrencia and oco.CodigoDaOcorrencia=co.CodigoDaOcorrencia"
// Begins with "and", so it has to come after a where, and it needs an occurrence under the alias
// oco. The bills and the pickups both use that alias, so one text serves the two. Without an
// occurrence the coalesce yields 'SIM' and the row is paid.
#define CV_MOTORISTA_PAGAVEL " and coalesce(oco.PagarEntrega, 'SIM')='SIM'"
// An inner join: bills whose sector has no group on the list's branch leave the subquery. It goes
// between the bills and the where, and the maximum taken over it falls to 0 through its coalesce
// when no bill is left.
#define CV_MOTORISTA_GRUPO " inner join GrupoSetor gs on gs.Filial=re.Filial and gs.ChaveDoSetor=c.ChaveDoSetor"
// Gives zero for a list not yet written off, so that the planned and the carried out figures can
// be summed side by side over the same rows.
#define CV_MOTORISTA_BAIXADA(x) "case when re.Situacao='BAIXADA' then " x " else 0 end"
// The parentheses make the subquery a plain number that can be multiplied and compared. The
// coalesce is outside the sum because a sum over no rows is null.
#define CV_MOTORISTA_PESO "(Select coalesce(sum(c.Peso), 0)" CV_MOTORISTA_NOTAS CV_MOTORISTA_DA_LISTA("rc") ")"
// The same weight, but of the payable bills alone and of lists already written off.
#define CV_MOTORISTA_PESO_PAGO                                                                                        \
    CV_MOTORISTA_BAIXADA("(Select coalesce(sum(c.Peso), 0)" CV_MOTORISTA_NOTAS_PAGAVEIS CV_MOTORISTA_DA_LISTA("rc") CV_MOTORISTA_PAGAVEL ")")
// The pay table is left joined, so a list without one has null rates. Zero keeps the comparison
// and the sums defined; one null would turn the driver's whole amount into null.
#define CV_MOTORISTA_KILO "coalesce(tpa.ValorPorKilo, 0)"
// The floor of the payment by weight: at 0.10 a kilo with a minimum of 80, 500 kg pay 80 and 1000
// kg pay 100. Without a pay table both sides are 0 and the result is 0.
#define CV_MOTORISTA_MINIMO "coalesce(tpa.ValorMinimo, 0)"

// The inner query, relatorio, gives the figures of each list and the outer one adds them up. Lists
// with 3 deliveries at 10 and 5 at 12 pay 8 times 12, that is 96, while the daily rate and the
// payment by weight are settled within each list and then summed. The period is :DataIni and
// :DataFim here, not the names of the production statements. Motorista and Placa also take "%",
// but a null driver or plate matches no pattern, so such a list does not appear.
inline constexpr auto ProducaoPorMotorista =
    "Select Filial, Motorista, Nome, Placa, sum(entregas) as Entregas, sum(coletas) as Coletas,"
    " sum(ad_percurso) + sum(entregas) * max(valorporentrega) + sum(coletas) * max(valorporcoleta)"
    " + sum(distancia_percorrida) * max(valorporkm) + sum(diaria) + sum(vlrpeso) as VlrPrevisto,"
    " sum(entregas_efetuadas) as EntregasEfetuadas, sum(coletas_efetuadas) as ColetasEfetuadas,"
    " sum(ad_percurso_entregue) + sum(entregas_efetuadas) * max(valorporentrega) + sum(coletas_efetuadas) * max(valorporcoleta)"
    " + sum(distancia_percorrida_entregue) * max(valorporkm) + sum(diariabx) + sum(vlrpeso_entregue) as VlrCalculado,"
    " sum(debitos) as Debitos, sum(creditos) as Creditos, sum(totre) as QtdRelacaoDeEntrega,"
    " sum(qtdbaixada) as QtdRelacaoDeEntregaBaixada From ("
    "Select re.Filial, re.Motorista, mot.Nome, re.Placa, 1 as totre, " CV_MOTORISTA_BAIXADA("1") " as qtdbaixada,"
    " coalesce(tpa.ValorPorEntrega, 0) as valorporentrega, coalesce(tpa.ValorPorColeta, 0) as valorporcoleta,"
    " coalesce(tpa.ValorPorKm, 0) as valorporkm, coalesce(tpa.Diaria, 0) as diaria,"
    " " CV_MOTORISTA_BAIXADA("coalesce(tpa.Diaria, 0)") " as diariabx,"
    " (Select count(distinct c.CnpjRemetente || c.CnpjDestinatario)" CV_MOTORISTA_NOTAS CV_MOTORISTA_DA_LISTA("rc") ") as entregas,"
    " (Select count(distinct rcol.Controle) From RelacaoDeEntregaColeta rcol" CV_MOTORISTA_DA_LISTA("rcol") ") as coletas,"
    " case when " CV_MOTORISTA_KILO " * " CV_MOTORISTA_PESO " > " CV_MOTORISTA_MINIMO " then " CV_MOTORISTA_KILO " * " CV_MOTORISTA_PESO
    " else " CV_MOTORISTA_MINIMO " end as vlrpeso,"
    " (Select coalesce(max(gs.DistanciaEmKm), 0)" CV_MOTORISTA_NOTAS CV_MOTORISTA_GRUPO CV_MOTORISTA_DA_LISTA("rc")
    " and gs.DistanciaEmKm > 0) as distancia_percorrida,"
    " (Select coalesce(max(gs.ValorAdicional), 0)" CV_MOTORISTA_NOTAS CV_MOTORISTA_GRUPO CV_MOTORISTA_DA_LISTA("rc")
    " and gs.ValorAdicional > 0) as ad_percurso,"
    " " CV_MOTORISTA_BAIXADA("(Select count(distinct c.CnpjRemetente || c.CnpjDestinatario)" CV_MOTORISTA_NOTAS_PAGAVEIS
                             CV_MOTORISTA_DA_LISTA("rc") CV_MOTORISTA_PAGAVEL ")") " as entregas_efetuadas,"
    " " CV_MOTORISTA_BAIXADA("(Select count(distinct col.CnpjRemetente) From RelacaoDeEntregaColeta rcol inner join Coleta col on"
                             " col.FilialLancamento=rcol.FilialLancamento and col.Controle=rcol.Controle left join ColetaOcorrencia cocol on"
                             " cocol.FilialLancamento=col.FilialLancamento and cocol.Controle=col.Controle and cocol.Filial=re.Filial"
                             " left join Ocorrencia oco on oco.SerieDaOcorrencia=cocol.SerieDaOcorrencia and"
                             " oco.CodigoDaOcorrencia=cocol.CodigoDaOcorrencia" CV_MOTORISTA_DA_LISTA("rcol") CV_MOTORISTA_PAGAVEL ")")
    " as coletas_efetuadas,"
    " case when " CV_MOTORISTA_KILO " * " CV_MOTORISTA_PESO_PAGO " > " CV_MOTORISTA_MINIMO " then " CV_MOTORISTA_KILO " * "
    CV_MOTORISTA_PESO_PAGO " else " CV_MOTORISTA_MINIMO " end as vlrpeso_entregue,"
    " " CV_MOTORISTA_BAIXADA("(Select coalesce(max(gs.DistanciaEmKm), 0)" CV_MOTORISTA_NOTAS_PAGAVEIS CV_MOTORISTA_GRUPO
                             CV_MOTORISTA_DA_LISTA("rc") CV_MOTORISTA_PAGAVEL " and gs.DistanciaEmKm > 0)") " as distancia_percorrida_entregue,"
    " " CV_MOTORISTA_BAIXADA("(Select coalesce(max(gs.ValorAdicional), 0)" CV_MOTORISTA_NOTAS_PAGAVEIS CV_MOTORISTA_GRUPO
                             CV_MOTORISTA_DA_LISTA("rc") CV_MOTORISTA_PAGAVEL " and gs.ValorAdicional > 0)") " as ad_percurso_entregue,"
    " (Select coalesce(sum(macc.Debito), 0) From MovimentoDeAutonomo ma left join MovimentoDeAutonomoCC macc on"
    " macc.FilialLancamento=ma.FilialLancamento and macc.Lancamento=ma.Lancamento" CV_MOTORISTA_DA_LISTA("ma") ") as debitos,"
    " (Select coalesce(sum(macc.Credito), 0) From MovimentoDeAutonomo ma left join MovimentoDeAutonomoCC macc on"
    " macc.FilialLancamento=ma.FilialLancamento and macc.Lancamento=ma.Lancamento" CV_MOTORISTA_DA_LISTA("ma") ") as creditos"
    " From RelacaoDeEntrega re left join MotoristaProprietario mot on mot.CnpjCpf=re.Motorista"
    " left join TabelaPagamentoAutonomos tpa on tpa.Filial=re.Filial and tpa.Codigo=re.CodigoTabelaPagto"
    " where re.Situacao not in ('CANCELADA', 'AGUARDANDO IMPRESSAO') and re.Emissao >= :DataIni and re.Emissao <= :DataFim"
    " and re.Filial like :Filial and re.Motorista like :Motorista and re.Placa like :Placa"
    ") relatorio group by Filial, Motorista, Nome, Placa order by Filial, Nome, Placa";

#undef CV_MOTORISTA_DA_LISTA
#undef CV_MOTORISTA_NOTAS
#undef CV_MOTORISTA_NOTAS_PAGAVEIS
#undef CV_MOTORISTA_PAGAVEL
#undef CV_MOTORISTA_GRUPO
#undef CV_MOTORISTA_BAIXADA
#undef CV_MOTORISTA_PESO
#undef CV_MOTORISTA_PESO_PAGO
#undef CV_MOTORISTA_KILO
#undef CV_MOTORISTA_MINIMO

// The branches of the driver report: every one but the freight branch for those who see them all.
inline constexpr auto FiliaisDoMotorista = "Select Filial, Sigla From FILIAL where Filial <> 'FR' Order By Filial";

// Production by vehicle: the printed bills of the branch (":FilialLancamento" a code or "%") by
// the vehicle on the bill or by the vehicle and driver of the lists that carry it (once a list);
// the carrier's freight from the bill's tariff row. The synthetic form sums by vehicle (and
// driver) in one grouping, which gives what the old per-row subqueries gave.
#define CV_VEICULO_TARIFA                                                                                             \
    " left join TabelaDeFreteTarifa TFT on C.Tabela=TFT.Tabela and C.Vigencia=TFT.Vigencia and C.Rota=TFT.Rota"        \
    " and C.Tarifa=TFT.Tarifa"
// This is where the where clause of the vehicle statements begins. It has to follow all the joins,
// and what comes after it, the period and the optional vehicle, begins with "and".
#define CV_VEICULO_IMPRESSOS                                                                                          \
    " where C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc and C.FilialLancamento like :FilialLancamento"
// The plate is an argument because it comes from the bill in one form and from the list in the
// other; the alias gives both the same column name. The other columns need Cli, Des, MT and TFT,
// so the clients and the tariff have to be joined in any statement that uses this.
#define CV_VEICULO_COLUNAS(placa)                                                                                     \
    "Select C.FilialLancamento, C.Controle, C.Conhecimento, C.DataDeEmissao, C.CnpjRemetente, C.Volumes, " placa      \
    " as PlacaDoVeiculo, C.Peso, C.ValorDaNota, C.FreteTotal, Cli.RazaoSocial, MT.Nome, Des.RazaoSocial as Destinatario," \
    " TFT.FreteCarreteiro, MT.CnpjCpf"
// The same table is joined twice, as Cli for the sender and Des for the recipient. They are left
// joins, so a bill with a party missing from CLIENTE still appears, with an empty name.
#define CV_VEICULO_CLIENTES                                                                                           \
    " left join CLIENTE Cli on Cli.Cnpj=C.CnpjRemetente left join CLIENTE Des on Des.Cnpj=C.CnpjDestinatario"
// The inner joins leave out bills that are on no list. A bill carried by two lists comes out
// twice, so a freight of 100 adds 100 to the vehicle of each. The driver is the one of the list,
// whoever the vehicle is registered to.
#define CV_VEICULO_PELA_LISTA                                                                                         \
    " From Conhecimento C inner join RelacaoDeEntregaConhecimento REC on REC.FilialLancamento=C.FilialLancamento"      \
    " and REC.Controle=C.Controle inner join RelacaoDeEntrega RE on RE.Filial=REC.Filial and RE.Serie=REC.Serie"       \
    " and RE.RelacaoDeEntrega=REC.RelacaoDeEntrega left join VEICULO V on V.Placa=RE.Placa"                           \
    " left join MOTORISTAPROPRIETARIO MT on MT.CnpjCpf=RE.Motorista"
// The driver is reached through the vehicle, since V.Motorista is what leads to MT here. The left
// joins keep bills without a plate or with an unregistered vehicle, with no driver's name.
#define CV_VEICULO_PELO_CTE                                                                                           \
    " From Conhecimento C left join VEICULO V on V.Placa=C.PlacaDoVeiculo"                                            \
    " left join MOTORISTAPROPRIETARIO MT on MT.CnpjCpf=V.Motorista"
// Begins with a comma because it follows the last plain column of the select. A sum passes over
// nulls and is itself null when a vehicle has no value at all, which is why the orders below wrap
// these sums in coalesce.
#define CV_VEICULO_SOMAS                                                                                              \
    ", sum(C.Volumes) as Volumes, sum(C.Peso) as Peso, sum(C.ValorDaNota) as ValorDaNota, sum(C.FreteTotal) as FreteTotal," \
    " sum(TFT.FreteCarreteiro) as FreteCarreteiro"

// The period is on the date of the bill. The statement stops after it, without an order, so that
// VeiculoDoCte and then OrdemAnaliticaPeloCte can follow.
inline constexpr auto VeiculoAnaliticoPeloCte =
    CV_VEICULO_COLUNAS("C.PlacaDoVeiculo") CV_VEICULO_PELO_CTE CV_VEICULO_CLIENTES CV_VEICULO_TARIFA CV_VEICULO_IMPRESSOS
    " and C.DataDeEmissao >= :Inicio and C.DataDeEmissao <= :Fim";
// The period is on the date of the list. A bill of 31 May carried by a list of 2 June belongs to
// June here and to May in the form by bill, so the totals of the two forms need not agree.
inline constexpr auto VeiculoAnaliticoPelaLista =
    CV_VEICULO_COLUNAS("RE.Placa") CV_VEICULO_PELA_LISTA CV_VEICULO_CLIENTES CV_VEICULO_TARIFA CV_VEICULO_IMPRESSOS
    " and RE.Emissao >= :Inicio and RE.Emissao <= :Fim";
// Narrows a statement by bill to one plate. The test is an equality, so "%" does not mean every
// vehicle here; leaving the fragment out does, and it keeps the bills without a plate too.
inline constexpr auto VeiculoDoCte = " and C.PlacaDoVeiculo=:PlacaDoVeiculo";
// The counterpart for the statements by list. It names RE, which the statements by bill do not
// have.
inline constexpr auto VeiculoDaLista = " and RE.Placa=:PlacaDoVeiculo";
// Engines differ on where nulls sort, so the coalesce gives bills without a plate one fixed place.
// Rows of a plate stay together, which a break by vehicle depends on.
inline constexpr auto OrdemAnaliticaPeloCte = " Order by coalesce(C.PlacaDoVeiculo, ''), C.FilialLancamento, C.Controle";
// One plate may have run with several drivers, so the driver comes right after it, and the lists
// of each driver follow by date.
inline constexpr auto OrdemAnaliticaPelaLista =
    " Order by coalesce(RE.Placa, ''), coalesce(MT.CnpjCpf, ''), RE.Emissao, C.FilialLancamento, C.Controle";

// Head, joins and period of the sums by vehicle. The optional vehicle comes next, then
// GrupoSinteticoPeloCte and last an order. CLIENTE is not joined, as no party is among the
// columns.
inline constexpr auto VeiculoSinteticoPeloCte =
    "Select C.PlacaDoVeiculo as PlacaDoVeiculo, MT.Nome" CV_VEICULO_SOMAS CV_VEICULO_PELO_CTE CV_VEICULO_TARIFA CV_VEICULO_IMPRESSOS
    " and C.DataDeEmissao >= :Inicio and C.DataDeEmissao <= :Fim";
// Pairs with VeiculoDaLista, GrupoSinteticoPelaLista and PlacaDaLista, which all name RE.
inline constexpr auto VeiculoSinteticoPelaLista =
    "Select RE.Placa as PlacaDoVeiculo, MT.Nome" CV_VEICULO_SOMAS CV_VEICULO_PELA_LISTA CV_VEICULO_TARIFA CV_VEICULO_IMPRESSOS
    " and RE.Emissao >= :Inicio and RE.Emissao <= :Fim";
// Covers the two plain columns of VeiculoSinteticoPeloCte. It goes after the optional vehicle
// filter, which belongs to the where.
inline constexpr auto GrupoSinteticoPeloCte = " Group by C.PlacaDoVeiculo, MT.Nome";
// Groups by the driver's code as well as his name, so two drivers of the same name on one plate
// stay two rows. In the form by bill the driver depends on the plate and the name is enough.
inline constexpr auto GrupoSinteticoPelaLista = " Group by RE.Placa, RE.Motorista, MT.Nome";
// The synthetic orders after the plate expression of the source; "Frete Carreteiro" and "Frete"
// by the row's own sums, the largest first.
inline constexpr auto PlacaDoCte = "coalesce(C.PlacaDoVeiculo, '')";
// Appended to one of the orders below. It is built on RE.Placa, a column of the Group By, as an
// order over grouped rows requires.
inline constexpr auto PlacaDaLista = "coalesce(RE.Placa, '')";
// Ends in a comma, so a plate expression has to follow: with PlacaDaLista it reads "desc,
// coalesce(RE.Placa, '')". The coalesce makes a vehicle without a tariff count as 0; a bare null
// would come first in some engines when sorting downwards. The plate settles ties.
inline constexpr auto OrdemPorCarreteiro = " Order by coalesce(sum(TFT.FreteCarreteiro), 0) desc, ";
// Works as the order above, on the freight of the bills instead of the carrier's.
inline constexpr auto OrdemPorFrete = " Order by coalesce(sum(C.FreteTotal), 0) desc, ";
// Vehicles without a known driver are kept together by the coalesce, and the plate orders the rows
// of one driver.
inline constexpr auto OrdemPorMotorista = " Order by coalesce(MT.Nome, ''), ";
// Not complete by itself: the plate expression added after it is the whole order.
inline constexpr auto OrdemPorPlaca = " Order by ";

#undef CV_VEICULO_TARIFA
#undef CV_VEICULO_IMPRESSOS
#undef CV_VEICULO_COLUNAS
#undef CV_VEICULO_CLIENTES
#undef CV_VEICULO_PELA_LISTA
#undef CV_VEICULO_PELO_CTE
#undef CV_VEICULO_SOMAS

// The branches of the vehicle report for those who see them all.
inline constexpr auto FiliaisDoVeiculo = "Select Filial, Sigla From FILIAL Order By Filial";

// The campaign printouts. The materials of one campaign of the session's branch, summed.
inline constexpr auto ProdutosDaCampanha =
    "Select CP.CodigoDoProduto, sum(CP.Quantidade) as Quantidade, P.DescricaoDoProduto, C.DescricaoDaCampanha, C.Usuario,"
    " C.UsuarioImp, C.CampanhaLiberada, C.DataDeEmissao, Cli.RazaoSocial From CampanhaProdutos CP"
    " left join ProdutoVRK P on (CP.Filial=P.Filial and CP.CodigoDoProduto=P.CodigoDoProduto)"
    " left join CampanhaVRK C on (CP.Filial=C.Filial and CP.CodigoDaCampanha=C.CodigoDaCampanha)"
    " left join Cliente Cli on (C.Cnpj=Cli.Cnpj) where CP.Filial=:Filial and CP.CodigoDaCampanha=:CodigoDaCampanha"
    " group by CP.CodigoDoProduto, P.DescricaoDoProduto, C.DescricaoDaCampanha, C.Usuario, C.UsuarioImp, C.CampanhaLiberada,"
    " C.DataDeEmissao, Cli.RazaoSocial order by CP.CodigoDoProduto";
// The two tables are joined in the where, as an inner join: a branch whose company is not in
// EMPRESA gives no row at all.
inline constexpr auto EnderecoDaFilial =
    "Select Emp.RazaoSocial, Fil.Cnpj, Fil.Sigla, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, Fil.Uf, Fil.Cep,"
    " Fil.Fone From EMPRESA Emp, FILIAL Fil where Emp.Empresa=Fil.Empresa and Fil.Filial=:Filial";
// CodigoDaBandeira is the value that LojasDasBandeiras compares with its list of flags.
inline constexpr auto Bandeiras = "Select CodigoDaBandeira, Descricao From Bandeira Order By CodigoDaBandeira";
// The active stores of the chosen flags (":B0", ":B1", ... follow), the empty routes first.
inline constexpr auto LojasDasBandeiras =
    "Select C.CodigoDaBandeira, C.NumeroDoRoteiro, C.Fantasia, C.Cidade, C.Uf, B.Descricao, C.NumeroDaLoja, C.Bairro From Cliente C"
    " inner join Bandeira B on (C.CodigoDaBandeira=B.CodigoDaBandeira) where C.Ativo=:Ativo and C.CodigoDaBandeira in ";
// Goes after the closing parenthesis of the flags, as in "in (:B0, :B1) order by". At least one
// flag is needed before it, since standard SQL has no empty list. The coalesce makes a missing
// route sort like a blank one instead of wherever the engine puts nulls.
inline constexpr auto OrdemDasLojas = " order by coalesce(C.NumeroDoRoteiro, ''), C.Cidade, C.Uf, C.NumeroDaLoja";
// The campaign stores not yet delivered, once a bill that carries their material.
inline constexpr auto CampanhasSemData =
    "Select REC.RelacaoDeEntrega, CD.CodigoDaCampanha, C.DescricaoDaCampanha, C.DataDeEmissao, C.Usuario, CD.CnpjDestinatario,"
    " Cli.NumeroDaLoja, Cli.Fantasia, Cli.Cidade, Cli.Uf From CampanhaDestino CD"
    " left join CampanhaVRK C on (CD.Filial=C.Filial and CD.CodigoDaCampanha=C.CodigoDaCampanha)"
    " left join Cliente Cli on (CD.CnpjDestinatario=Cli.Cnpj)"
    " left join Conhecimento CNH on (C.Filial=CNH.FilialVRK and C.CodigoDaCampanha=CNH.CodigoDaCampanhaVRK"
    " and CD.CnpjDestinatario=CNH.CnpjDestinatario)"
    " left join RelacaoDeEntregaConhecimento REC on (CNH.FilialLancamento=REC.FilialLancamento and CNH.Controle=REC.Controle)"
    " left join RelacaoDeEntrega RE on (REC.Filial=RE.Filial and REC.Serie=RE.Serie and REC.RelacaoDeEntrega=RE.RelacaoDeEntrega)"
    " where CD.Filial=:Filial and CD.DataDeEntrega is null ";
// The optional filters carry a space at both ends, so they can be joined in any number and order
// after CampanhasSemData, whose where is already open.
inline constexpr auto SemDataDaCampanha = " and CD.CodigoDaCampanha=:CodigoDaCampanha ";
// C is the left joined campaign, so a store whose campaign row is missing drops out once this is
// added.
inline constexpr auto SemDataDoUsuario = " and C.Usuario=:Usuario ";
// The list is left joined too: without this filter, stores whose material is on no list yet are
// shown with an empty RelacaoDeEntrega, and with it they disappear, as a null plate equals
// nothing.
inline constexpr auto SemDataDoVeiculo = " and RE.Placa=:Placa ";
// Has no space in front and relies on the one that ends the statement or the last filter. Branch
// and control of the bill come last, so the several bills of one store keep a steady order.
inline constexpr auto OrdemSemData = "order by CD.CodigoDaCampanha, Cli.NumeroDaLoja, CD.CnpjDestinatario, CNH.FilialLancamento, CNH.Controle";

} // namespace cv::loads::reports::consulta

namespace cv::loads::reports::consulta {

// The invoices per sector: a client as the look-up chose it, the series offered for a client
// (the general ones and its own), and the head and tail of the two grouped statements; the
// screens splice between them only placeholders (:Gf<n>, :Cnpj<n>, :Serie<n>_<m>) and the
// level columns of their fixed table.
inline constexpr auto ClienteDoSetor =
    "Select Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From CLIENTE where Cnpj=:Cnpj";
// The coalesce takes in the series whose Cnpj is null, which a plain comparison would pass over.
// The client goes in :P0, not in :Cnpj as in the statement above.
inline constexpr auto SeriesDoCliente =
    "Select SerieDoConhecimento From ConhecimentoSerie where coalesce(Cnpj, '')='' or Cnpj=:P0 Order By SerieDoConhecimento";

// These columns are not in the Group By, so each needs an aggregate. Within one paying client the
// address is the same on all rows and max merely picks it. There is no comma at the end because "
// From" follows.
#define CV_POR_SETOR_CLIENTE                                                                                          \
    " max(Grp.NomeDoGrupo) as NomeDoGrupo, max(Cli.RazaoSocial) as ClienteRazaoSocial,"                               \
    " max(Cli.TipoDeEndereco) as ClienteTipoDeEndereco, max(Cli.Endereco) as ClienteEndereco,"                        \
    " max(Cli.Numero) as ClienteNumero, max(Cli.Bairro) as ClienteBairro, max(Cli.Cidade) as ClienteCidade,"          \
    " max(Cli.Uf) as ClienteUf"
// Entregas counts distinct pairs of sender and recipient: two bills from A to B and one from A to
// C are 3 Notas and 2 Entregas. A null on either side makes the joined text null, and that bill is
// not counted as a delivery. It ends in a comma, so CV_POR_SETOR_CLIENTE has to follow.
#define CV_POR_SETOR_SOMAS                                                                                            \
    " Count(Cnh.Conhecimento) as Notas, Count(Distinct Cnh.CnpjRemetente || Cnh.CnpjDestinatario) as Entregas,"      \
    " Sum(coalesce(Cnh.Peso, 0.0)) as Peso, Sum(coalesce(Cnh.ValorDaNota, 0.0)) as ValorDaNota,"                      \
    " Sum(coalesce(Cnh.FreteTotal, 0.0)) as FreteTotal, max(Cnh.DataDeEmissao) as DataDeEmissao,"

// The five plain columns are the ones of AgrupamentoPorSetor. A column added here without an
// aggregate must be added to both groupings below as well.
inline constexpr auto NotasPorSetor =
    "Select Cnh.CnpjResponsavelPeloFrete, Cnh.FilialDestino, Cnh.ChaveDoSetor, St.Bairro, St.CodigoDoSetor,"
    CV_POR_SETOR_SOMAS CV_POR_SETOR_CLIENTE " From CONHECIMENTO Cnh";
// Every column is an aggregate, so the statement is valid with whatever level columns a screen
// groups by. SetorImpressao joins name and code, "CENTRO" and "000123" giving "CENTRO 000123"; the
// coalesces keep one missing part from making the whole text null. It reads Fil.Sigla and
// therefore needs FilialDoSetorNovo.
inline constexpr auto NotasPorSetorNovo =
    "Select max(Cnh.CnpjResponsavelPeloFrete) as CnpjResponsavelPeloFrete, max(Cnh.FilialDestino) as FilialDestino,"
    " max(Cnh.ChaveDoSetor) as ChaveDoSetor, max(St.Bairro) as Bairro, max(Grp.ChaveDoGrupo) as ChaveDoGrupo,"
    " max(St.CodigoDoSetor) as CodigoDoSetor,"
    " coalesce(max(St.Bairro), '') || ' ' || coalesce(max(St.CodigoDoSetor), '') as SetorImpressao,"
    " max(Fil.Sigla) as Sigla," CV_POR_SETOR_SOMAS CV_POR_SETOR_CLIENTE " From CONHECIMENTO Cnh";
// The joins, after the group branches' placeholders are spliced in place of %1.
inline constexpr auto JuncoesPorSetor =
    " Left Join Setor St On (Cnh.ChaveDoSetor=St.ChaveDoSetor)"
    " Left Join GrupoSetor GS on (GS.ChaveDoSetor=St.ChaveDoSetor and GS.Filial in (%1))"
    " Left Join Grupo Grp on (Grp.ChaveDoGrupo=GS.ChaveDoGrupo and Grp.Filial in (%1))"
    " Left Join Cliente Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete)";
// Goes after JuncoesPorSetor and before PeriodoPorSetor, as a join cannot follow the where.
// NotasPorSetor does not use Fil and can do without it.
inline constexpr auto FilialDoSetorNovo = " Left Join Filial Fil on (Fil.Filial=Cnh.FilialDestino)";
// "between" includes both ends, so DataFim needs the end of its day if the bills carry a time.
// With "%" as :Destino every branch matches, though not a bill whose FilialDestino is null.
// Further conditions can follow with "and".
inline constexpr auto PeriodoPorSetor =
    " where (Cnh.DataDeEmissao between :DataIni and :DataFim) and (Cnh.FilialDestino like :Destino)";
// One row for each client, destination and sector over the whole period; DataDeEmissao is then the
// date of the latest bill in the row.
inline constexpr auto AgrupamentoPorSetor =
    " Group by Cnh.CnpjResponsavelPeloFrete, Cnh.FilialDestino, Cnh.ChaveDoSetor, St.Bairro, St.CodigoDoSetor";
// With the date among the keys, a sector gets a row for each distinct DataDeEmissao, and the max
// in the select simply gives that date. Bills of 1 and 3 June are two rows here and one in the
// grouping above.
inline constexpr auto AgrupamentoPorSetorEData =
    " Group by Cnh.CnpjResponsavelPeloFrete, Cnh.DataDeEmissao, Cnh.FilialDestino, Cnh.ChaveDoSetor, St.Bairro, St.CodigoDoSetor";

#undef CV_POR_SETOR_CLIENTE
#undef CV_POR_SETOR_SOMAS

} // namespace cv::loads::reports::consulta
