/*
 * Supplies the queries that find a bill, store or pickup, tell whether it may go on a delivery
 * list, and add or remove what goes with it. NotasDaInclusao is a template: one of the Embarque
 * expressions replaces %1 and one of the Pel conditions replaces %2 before parameters are bound,
 * and a null ControleEmb means the bill does not qualify in that mode. Later checks work by the
 * pair FilialLancamento and Controle, looking at other lists, open occurrences and the boarding
 * row. Cancelling a list changes its status and keeps its items, so queries about who holds an
 * item must look at the list's Situacao.
 */
#pragma once
// The named SQL texts of putting bills, invoices, stores and pickups on a delivery list: the
// server's methods and the checks the entry screens send through DataSetProvider_Geral.

namespace cv::delivery::consulta {

// ConsultaNota: the bills carrying an invoice, ControleEmb (%1) by mode, rows chosen by %2.
inline constexpr auto NotasDaInclusao =
    "Select CNF.FilialLancamento, CNF.Controle, CNF.NotaFiscal, CNF.Volumes, CNF.Peso, CNF.ValorDaNota, CNF.Cnpj, %1 ControleEmb, "
    "Emb.FilialAtual from ConhecimentoNotaFiscal CNF inner join Conhecimento C on (C.FilialLancamento=CNF.FilialLancamento and "
    "C.Controle=CNF.Controle) left join ConhecimentoAEmbarcar Emb on (Emb.FilialLancamento=CNF.FilialLancamento and "
    "Emb.Controle=CNF.Controle) where %2 and COALESCE(C.SituacaoDaImpressaoDoCtrc,'')<>'CANCELADO' "
    "Order by C.DataDeEmissao, CNF.FilialLancamento, CNF.Controle, CNF.NotaFiscal";
// An open occurrence whose code holds the bill back from loading.
#define CV_RE_BLOQUEADO                                                                                                       \
    "exists (Select 1 from ConhecimentoOcorrencia CO inner join Ocorrencia O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia " \
    "and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where CO.FilialLancamento=CNF.FilialLancamento and "                 \
    "CO.Controle=CNF.Controle and CO.Solucionada='NAO' and O.RestringirCarregamento='SIM')"
// The argument has to be a string literal, because the text is built by joining adjacent literals:
// "'BAIXADA'" becomes R.Situacao in ('BAIXADA'). It relies on the alias CNF of NotasDaInclusao.
// EmbarqueExplicado uses it twice, so a bill on a written-off list is shown even while an
// occurrence blocks it, and one on a list still open is not.
#define CV_RE_EM_LISTA(situacoes)                                                                                            \
    "exists (Select 1 from RelacaoDeEntregaConhecimento REC inner join RelacaoDeEntrega R on (R.Filial=REC.Filial and "   \
    "R.Serie=REC.Serie and R.RelacaoDeEntrega=REC.RelacaoDeEntrega) where REC.FilialLancamento=CNF.FilialLancamento and " \
    "REC.Controle=CNF.Controle and R.Situacao in (" situacoes "))"
// Offered: boarding row neither written off nor held by a blocking occurrence.
inline constexpr auto EmbarqueOferecido =
    "case when Emb.Controle is not null and COALESCE(Emb.Situacao,'')<>'BAIXADO' and C.DataDeEntrega is null and not "
    CV_RE_BLOQUEADO " then Emb.Controle end";
// After the occurrence test: also the bills a list holds, so the checks say why they stay.
inline constexpr auto EmbarqueExplicado =
    "case when (" CV_RE_EM_LISTA("'AGUARDANDO IMPRESSAO','DOCUMENTO IMPRESSO','BAIXADA'") " and not " CV_RE_BLOQUEADO
    ") or " CV_RE_EM_LISTA("'BAIXADA'") " then CNF.Controle end";
// Tests neither status nor occurrences: ControleEmb is null just when the bill has no boarding
// row, and a row already 'BAIXADO' still counts.
inline constexpr auto EmbarqueDaFilial = "Emb.Controle";
#undef CV_RE_BLOQUEADO
#undef CV_RE_EM_LISTA
// An invoice number is not unique across senders, so two senders' invoice 100 gives two rows; the
// Cnpj column tells them apart.
inline constexpr auto PelaNota = "CNF.NotaFiscal=:NotaFiscal";
// Gives one row per invoice, three for a bill with three. A bill without invoices gives none, as
// the query starts from ConhecimentoNotaFiscal.
inline constexpr auto PeloConhecimento = "CNF.FilialLancamento=:FilialLancamento and CNF.Controle=:Controle";
// Testing a column of the left-joined Emb in the where drops bills without a boarding row, so here
// that join acts as an inner one.
inline constexpr auto PelaNotaNaFilial = "CNF.NotaFiscal=:NotaFiscal and Emb.FilialAtual=:FilialAtual";

// Turns the number a user knows (branch, series, bill) into the FilialLancamento and Controle that
// the other texts ask for. Cancelled bills are not filtered out here, unlike in NotasDaInclusao.
inline constexpr auto ConsultaCnh =
    "Select C.FilialOrigem, C.SerieDoConhecimento, C.Conhecimento, C.FilialLancamento, C.Controle, C.Volumes, C.Peso, "
    "C.ValorDaNota ValorDANota, C.FreteTotal, C.PlacaDoVeiculo from Conhecimento C where C.FilialOrigem=:FilialOrigem and "
    "C.SerieDoConhecimento=:Serie and C.Conhecimento=:Conhecimento";
// The opposite way to ConsultaCnh: from the internal key to the bill's number and series.
inline constexpr auto ConhecimentoDaNota =
    "select conhecimento, seriedoconhecimento, filialorigem, volumes, peso, valordanota, filiallancamento, controle from "
    "conhecimento where filiallancamento=:filiallancamento and controle=:controle ";
// Cancelled lists first, then by issue: the last row is the list that holds the bill now.
inline constexpr auto ListasDoConhecimento =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega, R.Situacao from RelacaoDeEntregaConhecimento C inner join RelacaoDeEntrega "
    "R on (R.Filial=C.Filial and R.Serie=C.Serie and R.RelacaoDeEntrega=C.RelacaoDeEntrega) where "
    "C.FilialLancamento=:FilialLancamento and C.Controle=:Controle Order by case when R.Situacao='CANCELADA' then 0 else 1 "
    "end, R.Emissao, R.RelacaoDeEntrega";
// The COALESCE keeps rows whose Situacao is null; a bare <> would compare to null and drop them.
// Rows 'EM ENTREGA' are returned too, so the caller still has to look at the status.
inline constexpr auto EmbarqueAEntregar =
    "Select FilialAtual, FilialDestino, Situacao, Historico from ConhecimentoAEmbarcar where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle and COALESCE(Situacao,'')<>'BAIXADO'";
// Printed lists on which the bill is still out: no occurrence posted through the list that is
// solved or does not hold loading back.
inline constexpr auto ListasEmEntrega =
    "Select Count(*) from RelacaoDeEntregaConhecimento REC inner join RelacaoDeEntrega R on (R.Filial=REC.Filial and "
    "R.Serie=REC.Serie and R.RelacaoDeEntrega=REC.RelacaoDeEntrega) where REC.FilialLancamento=:FilialLancamento and "
    "REC.Controle=:Controle and R.Situacao='DOCUMENTO IMPRESSO' and not exists (Select 1 from ConhecimentoOcorrenciaRE CORE "
    "inner join ConhecimentoOcorrencia CO on (CO.Filial=CORE.FilialOcorrencia and CO.Lancamento=CORE.Lancamento) left join "
    "Ocorrencia O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where "
    "CORE.FilialLancamento=REC.FilialLancamento and CORE.Controle=REC.Controle and CORE.Filial=R.Filial and "
    "CORE.Serie=R.Serie and CORE.RelacaoDeEntrega=R.RelacaoDeEntrega and (CO.Solucionada='SIM' or "
    "COALESCE(O.RestringirCarregamento,'NAO')<>'SIM'))";
// The same condition as CV_RE_BLOQUEADO, returning the reason instead of a yes or no. Change both
// together, or a bill could be held back with no reason to show. An empty result means nothing
// blocks.
inline constexpr auto OcorrenciaQueBloqueia =
    "Select O.Descricao from ConhecimentoOcorrencia CO inner join Ocorrencia O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia "
    "and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle "
    "and CO.Solucionada='NAO' and O.RestringirCarregamento='SIM'";
// Embarques counts boarding rows of every status, 'BAIXADO' included, so 0 means the bill was
// never given one that still exists. No row at all means there is no such bill.
inline constexpr auto ConhecimentoParaDisponibilizar =
    "Select C.FilialOrigem, C.SituacaoDaImpressaoDoCtrc, C.DataDeEntrega, (Select Count(*) from ConhecimentoAEmbarcar E where "
    "E.FilialLancamento=C.FilialLancamento and E.Controle=C.Controle) Embarques from Conhecimento C where "
    "C.FilialLancamento=:FilialLancamento and C.Controle=:Controle";
// A plain insert with no test for an existing row: read Embarques from
// ConhecimentoParaDisponibilizar first, which also supplies FilialOrigem.
inline constexpr auto DisponibilizaConhecimento =
    "Insert Into CONHECIMENTOAEMBARCAR (FilialAtual,FilialLancamento,Controle,FilialOrigem,FilialDestino,Situacao) values "
    "(:FilialAtual,:FilialLancamento,:Controle,:FilialOrigem,:FilialDestino,:Situacao) ";

// The items of a list, by the item's key.
inline constexpr auto ConhecimentoNaLista =
    "Select Count(*) from RelacaoDeEntregaConhecimento where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and FilialLancamento=:FilialLancamento and Controle=:Controle";
// Removes the link alone; the bill and its boarding row keep their state. The list's status is not
// tested, and an item that is not there simply affects no row.
inline constexpr auto TiraConhecimentoDaLista =
    "Delete from RelacaoDeEntregaConhecimento where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega and "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";
// Pickups have their own item table, so a bill with the same key on the list is not touched.
inline constexpr auto TiraColetaDaLista =
    "Delete from RelacaoDeEntregaColeta where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega and "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";
// The live lists holding an item, other than the one being stored.
inline constexpr auto OutrasListasDoConhecimento =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega, R.Situacao from RelacaoDeEntregaConhecimento C inner join RelacaoDeEntrega R "
    "on (R.Filial=C.Filial and R.Serie=C.Serie and R.RelacaoDeEntrega=C.RelacaoDeEntrega) where C.FilialLancamento="
    ":FilialLancamento and C.Controle=:Controle and R.Situacao in ('AGUARDANDO IMPRESSAO','DOCUMENTO IMPRESSO') and not "
    "(R.Filial=:Filial and R.Serie=:Serie and R.RelacaoDeEntrega=:RelacaoDeEntrega)";
// The exclusion negates the whole key. While list 10 of series A is stored, list 10 of series B is
// still reported; three separate <> tests joined by "and" would miss it, because the number is
// equal. Cancelled and written-off lists do not count as holding the pickup.
inline constexpr auto OutrasListasDaColeta =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega, R.Situacao from RelacaoDeEntregaColeta C inner join RelacaoDeEntrega R on "
    "(R.Filial=C.Filial and R.Serie=C.Serie and R.RelacaoDeEntrega=C.RelacaoDeEntrega) where C.FilialLancamento="
    ":FilialLancamento and C.Controle=:Controle and R.Situacao in ('AGUARDANDO IMPRESSAO','DOCUMENTO IMPRESSO') and not "
    "(R.Filial=:Filial and R.Serie=:Serie and R.RelacaoDeEntrega=:RelacaoDeEntrega)";
// Covers lists not yet printed. For a printed one OcorrenciasDaColeta decides, and its two sums
// are null, not 0, when the pickup has no occurrence.
inline constexpr auto ListaAbertaDaColeta =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega from RelacaoDeEntregaColeta C inner join RelacaoDeEntrega R on "
    "(R.Filial=C.Filial and R.Serie=C.Serie and R.RelacaoDeEntrega=C.RelacaoDeEntrega) where C.FilialLancamento="
    ":FilialLancamento and C.Controle=:Controle and R.Situacao='AGUARDANDO IMPRESSAO'";
// A pickup on a printed list goes out again only after a solved occurrence and none open.
inline constexpr auto OcorrenciasDaColeta =
    "Select Sum(case when Solucionada='NAO' then 1 else 0 end), Sum(case when Solucionada='SIM' then 1 else 0 end) from "
    "ColetaOcorrencia where FilialLancamento=:FilialLancamento and Controle=:Controle";

// An agreement holds for one login, type, item and target list together: one given for list 10
// does not answer for list 11. Zero means the user has not agreed.
inline constexpr auto ConcordanciaDaMudanca =
    "Select Count(*) from RelacaoDeEntregaMudanca where Login=:Login and Tipo=:Tipo and FilialLancamento=:FilialLancamento and "
    "Controle=:Controle and Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega";
// Leaves the list out of the key on purpose of scope: it clears the user's agreements on the item
// for every list. Run before GuardaMudanca, it keeps one row per login, type and item.
inline constexpr auto EsqueceMudanca =
    "Delete from RelacaoDeEntregaMudanca where Login=:Login and Tipo=:Tipo and FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";
// Momento is stored but ConcordanciaDaMudanca does not compare it, so an agreement counts until
// EsqueceMudanca removes it.
inline constexpr auto GuardaMudanca =
    "Insert into RelacaoDeEntregaMudanca (Login, Tipo, FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, Momento) "
    "values (:Login, :Tipo, :FilialLancamento, :Controle, :Filial, :Serie, :RelacaoDeEntrega, :Momento)";

// An existence test: the selected column only repeats the parameter, and what matters is whether a
// row comes back before CriaTabelaGenerica inserts the same pair.
inline constexpr auto TabelaGenerica =
    "Select Filial from TabelaPagamentoAutonomos where Filial=:Filial and Codigo=:Codigo";
// Diaria, Ajudantes and ValorPorEntrega are not given, so they take the table's defaults;
// TabelaDaBaixa later reads those columns for the pay.
inline constexpr auto CriaTabelaGenerica =
    "Insert into TabelaPagamentoAutonomos (Filial,Codigo,TipoDeVeiculo,Descricao) values "
    "(:Filial,:Codigo,:TipoDeVeiculo,:Descricao)";
// A written-off list matches no row; it has to go through ReabreARE first, which brings it back to
// 'DOCUMENTO IMPRESSO'. The items stay on the cancelled list.
inline constexpr auto CancelaRE =
    "Update RelacaoDeEntrega set Situacao='CANCELADA' where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and Situacao in ('AGUARDANDO IMPRESSAO','DOCUMENTO IMPRESSO')";
// Reads status and contract in one row, so both describe the same moment.
inline constexpr auto ContratoERecibo =
    "Select Situacao, FilialContrato, ControleContrato from RelacaoDeEntrega where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega";
// The series is not part of the test, so the count can exceed 1; compare with zero.
inline constexpr auto ExisteColeta = "Select Count(*) from Coleta where FilialOrigem=:FilialOrigem and Coleta=:Coleta";
// The editable menu rows of the customer screen in the user's profile (the read-only row
// "0010" shares their Form).
inline constexpr auto DireitoDeGravarRE =
    "Select PA.Id from USUARIO U join UsuariosAcessos UA on (UA.UserId=U.UserId) join PerfisAcessos PA on "
    "(PA.Filial=UA.Filial and PA.CodigoDoPerfil=UA.CodigoDoPerfil) where U.Login=:Login and PA.Id in ('0151','0315') and "
    "PA.Form in ('Form_RelacaoDeEntregaNovoVRK','TForm_RelacaoDeEntregaNovoVRK')";

// The checks the screens run through DataSetProvider_Geral.
inline constexpr auto OcorrenciaDaNotaNaRE =
    "Select O.Descricao, CO.DataDaOcorrencia, CORE.Filial,CORE.Serie,CORE.RelacaoDeEntrega from OCORRENCIA O, "
    "CONHECIMENTOOCORRENCIA CO, CONHECIMENTOOCORRENCIARE CORE, CONHECIMENTONOTAFISCAL CNF where "
    "O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia and "
    "CORE.FilialLancamento=CO.FilialLancamento and CORE.Controle=CO.Controle and CORE.FilialOcorrencia=CO.Filial and "
    "CORE.Lancamento=CO.lancamento and CO.FilialLancamento=CNF.FilialLancamento and CO.Controle=CNF.Controle and "
    "Solucionada=:P0 and CNF.NotaFiscal=:P1";
// Desc applies to Lancamento alone: branches ascend, and inside each the highest number comes
// first, as in 01/7, 01/3, 02/9.
inline constexpr auto OcorrenciasDoConhecimento =
    "Select O.Descricao, CO.DataDaOcorrencia,CO.SituacaoDaOcorrencia from OCORRENCIA O,CONHECIMENTOOCORRENCIA CO where "
    "O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia and CO.FilialLancamento=:P0 and "
    "CO.Controle=:P1 Order by Filial,Lancamento Desc";
// The comma join is an inner one: a pickup whose sender is not in CLIENTE gives no row. An empty
// result does not prove the pickup is missing; ExisteColeta answers that.
inline constexpr auto ColetaParaARE =
    "Select Col.FilialLancamento,Col.Controle,Col.FilialOrigem,Col.Coleta,Col.SerieDaColeta,Col.CnpjRemetente,Col.Peso,"
    "Col.Volumes,Col.SituacaoDaColeta,Cli.RazaoSocial from COLETA Col, CLIENTE Cli where Col.CnpjRemetente=Cli.Cnpj and "
    "FilialOrigem=:P0 and Coleta=:P1 and SerieDaColeta=:P2 ";
// Occurrences and lists multiply each other, and the order with LIMIT 1 picks one row: the highest
// list number, then 'NAO' before 'SIM'. A pickup on lists 12 and 15 with one solved and one open
// occurrence makes four rows, and the one returned is list 15 with the open occurrence. Without
// the order the row kept would be arbitrary.
inline constexpr auto ColetaComListaDaRE =
    "Select Col.FilialLancamento,Col.Controle,Col.FilialOrigem, Col.Coleta,Col.SerieDaColeta,Col.CnpjRemetente,Col.Peso,"
    "Col.Volumes,Col.SituacaoDaColeta, Cli.RazaoSocial,CO.Solucionada, O.Descricao, REC.Filial, REC.RelacaoDeEntrega, "
    "REL.Situacao from COLETA Col left join CLIENTE Cli on (Col.CnpjRemetente=Cli.Cnpj) left join ColetaOcorrencia CO on "
    "(CO.FilialLancamento=Col.FilialLancamento and CO.Controle=Col.Controle) left join Ocorrencia O on "
    "(O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) left join "
    "RelacaoDeEntregaColeta REC on (REC.FilialLancamento=Col.FilialLancamento and REC.Controle=Col.Controle) left join "
    "RelacaoDeEntrega REL on (REL.Filial=REC.Filial and REL.Serie=REC.Serie and REL.RelacaoDeEntrega=REC.RelacaoDeEntrega) "
    "where Col.FilialOrigem=:FilialOrigem and Col.Coleta=:Coleta Order by REC.RelacaoDeEntrega Desc, CO.Solucionada LIMIT 1";
// The text does not fix which occurrences it finds: :P2 is compared with Solucionada, and 'NAO'
// gives the open ones.
inline constexpr auto OcorrenciaAbertaDaColeta =
    "Select O.Descricao from COLETAOCORRENCIA CO, OCORRENCIA O where CO.SerieDaOcorrencia=O.SerieDaOcorrencia and "
    "CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia and FilialLancamento=:P0 and Controle=:P1 and Solucionada=:P2";
// Here the first row is the one to use, whereas in ListasDoConhecimento it is the last. With list
// 20 cancelled and lists 18 and 15 not, the order is 18, 15, 20. A first row that is cancelled
// means all of them are.
inline constexpr auto ListaDaColeta =
    "Select RelEntCol.Filial, RelEntCol.Serie, Rel.RelacaoDeEntrega, Rel.Situacao from RELACAODEENTREGACOLETA RelEntCol, "
    "RELACAODEENTREGA Rel where RelEntCol.Filial=Rel.Filial and RelEntCol.Serie=Rel.Serie and "
    "RelEntCol.RelacaoDeEntrega=Rel.RelacaoDeEntrega and RelEntCol.FilialLancamento=:P0 and RelEntCol.Controle=:P1 "
    "Order by case when Rel.Situacao='CANCELADA' then 1 else 0 end, Rel.RelacaoDeEntrega Desc";
// The partner list holding a pickup (only a pickup's line: a bill's with the same key is not it).
inline constexpr auto ParceriaDaColeta =
    "Select RE.Filial, RE.Serie, RE.NumeroRE, RE.Situacao from REParceriaConhecimento L inner join REParceria RE on (L.Filial=RE.Filial "
    "and L.Serie=RE.Serie and L.NumeroRE=RE.NumeroRE) where L.FilialLancamento=:FilialLancamento and L.Controle=:Controle and "
    "Coalesce(L.Coleta, '')<>''";
// The parameter is called :RelacaoDeEntrega although the column is NumeroRE; TiraColetaDaParceria
// names it :NumeroRE, so the two are bound differently.
inline constexpr auto EstadoDaParceria =
    "Select Situacao from REParceria where Filial=:Filial and Serie=:Serie and NumeroRE=:RelacaoDeEntrega";
// Takes its key from the row of ParceriaDaColeta. The partner list itself stays, even if this was
// its last line.
inline constexpr auto TiraColetaDaParceria =
    "Delete from REParceriaConhecimento where Filial=:Filial and Serie=:Serie and NumeroRE=:NumeroRE and "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";
// Nothing limits this to one row, since stores of different CodigoDaBandeira can share a number;
// MaisDeUmaLoja narrows it.
inline constexpr auto PegarLoja = "Select Cnpj,NumeroDaLoja from Cliente where NumeroDaLoja=:NumeroDaLoja";
// Returns names and city so that a user can choose when several stores still match.
inline constexpr auto MaisDeUmaLoja =
    "Select Cnpj,Fantasia,RazaoSocial,Cidade,Uf from Cliente where NumeroDaLoja=:NumeroDaLoja and "
    "CodigoDaBandeira=:CodigoDaBandeira";
// Supplies the CodigoDaBandeira that MaisDeUmaLoja needs; no row means the campaign has none
// recorded.
inline constexpr auto BandeiraDaCampanha =
    "Select CodigoDaBandeira from CampanhaBandeira where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// The campaign is bound twice, once against the bill and once against CampanhaDestino. The tests
// on CD in the where make its left join act as an inner one, so a bill whose recipient is not a
// destination of the campaign is left out.
inline constexpr auto ConhecimentosDaLoja =
    "Select C.FilialOrigem,C.Conhecimento,C.SerieDoConhecimento,C.FilialLancamento,C.Controle,C.Volumes,C.Peso,C.ValorDANota, "
    "C.PlacaDoVeiculo from Conhecimento C left join Cliente L on (L.Cnpj=C.CnpjDestinatario) left join CampanhaDestino CD on "
    "(CD.CnpjDestinatario=C.CnpjDestinatario) where C.FilialVRK=:FilialVRK and C.CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and "
    "C.CnpjDestinatario=:CnpjDestinatario and CD.Filial=:Filial and CD.CodigoDaCampanha=:CodigoDaCampanha";

// The customer screen's own reads.
inline constexpr auto HistoricoDoVeiculo =
    "Select DataEHoraDaObs,Usuario,Observacao from VeiculoHistorico where Placa=:Placa order by DataEHoraDaObs Desc";
// The test on CE.Situacao drops bills without a boarding row, while the pay table stays optional:
// its columns are null when none matches. The table is looked up in the branch where the bill is
// now (CE.FilialAtual), not in its branch of origin, as a code is read together with its branch.
inline constexpr auto ConhecimentosAutomaticos =
    "Select C.FilialOrigem,C.SerieDoConhecimento,C.FilialLancamento,C.Controle,C.Conhecimento,TPA.Codigo,TPA.TipoDeVeiculo,"
    "TPA.Descricao,TPA.Diaria from Conhecimento C left join ConhecimentoAEmbarcar CE on (C.FilialLancamento=CE.FilialLancamento "
    "and C.Controle=CE.Controle) left join Veiculo V on (C.PlacaDoVeiculo=V.Placa) left join TabelaPagamentoAutonomos TPA on "
    "(C.TabelaDoVeiculo=TPA.Codigo and TPA.Filial=CE.FilialAtual) where C.PlacaDoVeiculo=:PlacaDoVeiculo and "
    "CE.Situacao=:Situacao and C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc Order by C.FilialLancamento, C.Controle";
// No row means the list does not exist; a row with a null value means it has no contract recorded.
inline constexpr auto ContratoDaListaRE =
    "Select ControleContrato from RelacaoDeEntrega where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega ";

} // namespace cv::delivery::consulta
