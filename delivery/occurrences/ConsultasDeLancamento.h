/*
 * Keeps the SQL for occurrences as compile-time strings whose values are bound by parameter name
 * or, in the solution screen's queries, as P0 to P3. Two keys run through them: Filial with
 * Lancamento identifies an occurrence, and FilialLancamento with Controle identifies the bill or
 * pickup it belongs to. ConhecimentoOcorrenciaRE ties an occurrence to a delivery list, and there
 * Filial is the list's branch while FilialOcorrencia is the occurrence's. ConhecimentoAEmbarcar
 * holds where a bill stands, and posting, solving and reversing move it between waiting and out
 * for delivery.
 */
#pragma once
// The named SQL texts of posting, solving, reversing and printing occurrences on bills and
// pickups: the server's rules and methods and the screens that read through them.

namespace cv::delivery {

inline constexpr auto ProviderConsultaOcorrencia = "DataSetProvider_ConsultaOcorrencia";
inline constexpr auto ProviderConsultaREColeta = "DataSetProvider_ConsultaREColeta";
inline constexpr auto ProviderConhecOcorrencia = "DataSetProvider_ConhecOcorrencia";
inline constexpr auto NotasDaOcorrencia = "SQLDataSet_ConhecOcorrenciaNf";
inline constexpr auto HistoricoDaOcorrencia = "SQLDataSet_ConhecOcorrenciaHst";

inline constexpr auto TelaDeLancamento = "Form_OcorrenciaComNotaFiscalNovo";
inline constexpr auto TelaDeSolucao = "Form_OcorrenciaSolucao";
inline constexpr auto TelaDeEstorno = "Form_EstornoOcorrencia";

} // namespace cv::delivery

namespace cv::delivery::consulta {

// The code to leave out is a parameter, so the caller decides which one it is. Binding null to
// either parameter returns no rows, because a comparison with null is never true.
inline constexpr auto CodigosParaLancamento =
    "Select SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, RestringirCarregamento, Sistema, Responsavel, PagarEntrega, "
    "Ambiente from Ocorrencia where SerieDaOcorrencia=:SerieDaOcorrencia and CodigoDaOcorrencia<>:CodigoDaOcorrencia "
    "Order by CodigoDaOcorrencia";
// Returns every delivery list that holds the pickup, whatever its situation; Situacao comes along
// so that the caller can tell them apart. The oldest emission comes first, and the list number
// settles ties.
inline constexpr auto ListasDaColeta =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega, R.Situacao from RelacaoDeEntregaColeta C inner join RelacaoDeEntrega R on "
    "(R.Filial=C.Filial and R.Serie=C.Serie and R.RelacaoDeEntrega=C.RelacaoDeEntrega) where "
    "C.FilialLancamento=:FilialLancamento and C.Controle=:Controle Order by R.Emissao, R.RelacaoDeEntrega";
inline constexpr auto CodigoDaOcorrencia =
    "Select Descricao, Sistema, RestringirCarregamento from Ocorrencia where SerieDaOcorrencia=:SerieDaOcorrencia and "
    "CodigoDaOcorrencia=:CodigoDaOcorrencia";
inline constexpr auto EntregaDoConhecimento =
    "Select DataDeEntrega from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto ListaParaOcorrencia =
    "Select Situacao from RelacaoDeEntrega where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega";
// Starts from the link table, so it finds only occurrences posted for this bill through this very
// list. The left join keeps an occurrence whose code is not in the catalogue, with a null
// Descricao. Desc applies to Lancamento alone: branches come in ascending order and, within each,
// the highest posting number comes first.
inline constexpr auto OcorrenciaNaLista =
    "Select O.Descricao, CO.DataDaOcorrencia, CO.SituacaoDaOcorrencia from ConhecimentoOcorrenciaRE CORE inner join "
    "ConhecimentoOcorrencia CO on (CO.Filial=CORE.FilialOcorrencia and CO.Lancamento=CORE.Lancamento) left join Ocorrencia O "
    "on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where "
    "CORE.FilialLancamento=:FilialLancamento and CORE.Controle=:Controle and CORE.Filial=:Filial and CORE.Serie=:Serie and "
    "CORE.RelacaoDeEntrega=:RelacaoDeEntrega Order by CO.Filial, CO.Lancamento Desc";
// This row is what lets OcorrenciaNaLista find the occurrence and LigacaoDaOcorrencia tell which
// list it came through; without it the occurrence counts as having no list.
inline constexpr auto LigaOcorrenciaNaLista =
    "Insert into ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, FilialOcorrencia, "
    "Lancamento) values (:FilialLancamento, :Controle, :Filial, :Serie, :RelacaoDeEntrega, :FilialOcorrencia, :Lancamento)";
// A bill held by an occurrence posted through its printed list waits at the list's branch.
inline constexpr auto DevolveDaEntrega =
    "Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO ENTREGA', FilialAtual=:Filial, Filial=NULL, Serie=NULL, "
    "Numero=NULL where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao='EM ENTREGA' and "
    "Filial=:Filial and Serie=:Serie and Numero=:RelacaoDeEntrega";
inline constexpr auto NotasDoConhecimento =
    "Select NotaFiscal, SerieDaNota from ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle Order by NotaFiscal, SerieDaNota";
// One row per invoice the occurrence covers. The printout matches both NotaFiscal and SerieDaNota
// against the bill's invoices, so the two values must be stored as they stand in
// ConhecimentoNotaFiscal.
inline constexpr auto InsereNotaDaOcorrencia =
    "Insert into ConhecimentoOcorrenciaNf (Filial, Lancamento, NotaFiscal, SerieDaNota) values (:Filial, :Lancamento, "
    ":NotaFiscal, :SerieDaNota)";

inline constexpr auto ColetaParaOcorrencia =
    "Select SituacaoDaColeta, Pedido from Coleta where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Open means Solucionada is exactly 'NAO', so a null there does not count as open. The inner join
// also drops an occurrence whose code is missing from the catalogue, where OcorrenciaNaLista would
// keep it.
inline constexpr auto OcorrenciaEmAbertoDaColeta =
    "Select O.Descricao, CO.DataDaOcorrencia, CO.SituacaoDaOcorrencia from ColetaOcorrencia CO inner join Ocorrencia O on "
    "(CO.SerieDaOcorrencia=O.SerieDaOcorrencia and CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) where "
    "CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle and CO.Solucionada='NAO'";
// No list is named in the filter, so the pickup leaves all the lists that hold it at once.
inline constexpr auto TiraColetaDasListas =
    "Delete from RelacaoDeEntregaColeta where FilialLancamento=:FilialLancamento and Controle=:Controle";

// The %1 is a place for the table name, to be filled in before the text is sent, because SQL
// cannot bind an identifier as a parameter. With ConhecimentoOcorrencia it reads "from
// ConhecimentoOcorrencia where Filial=:Filial"; ColetaOcorrencia has the same columns, so one text
// can serve bills and pickups.
inline constexpr auto OcorrenciaParaSolucao =
    "Select FilialLancamento, Controle, SituacaoDaOcorrencia, Solucionada from %1 where Filial=:Filial and "
    "Lancamento=:Lancamento";
// Both columns change together because the open-occurrence queries look at them: the one for bills
// filters on SituacaoDaOcorrencia and Solucionada, the ones for pickups on Solucionada alone. The
// old state is not tested here; OcorrenciaParaSolucao is the query that reads it.
inline constexpr auto SolucionaOcorrencia =
    "Update %1 set SituacaoDaOcorrencia='OCORRENCIA SOLUCIONADA', Solucionada='SIM' where Filial=:Filial and "
    "Lancamento=:Lancamento";
// One row per line of text. HistoricoParaImpressao sorts by Linha, so the numbers given here
// decide the printed order.
inline constexpr auto InsereHistoricoDaOcorrencia =
    "Insert into %1 (Filial, Lancamento, Linha, Historico) values (:Filial, :Lancamento, :Linha, :Historico)";
inline constexpr auto EmbarqueParaSolucao =
    "Select Situacao from ConhecimentoAEmbarcar where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Puts the bill back to waiting at the given branch and clears Filial, Serie and Numero, which tie
// it to a delivery list. Unlike DevolveDaEntrega, it sets no condition on the former situation or
// list. A bill with no row in this table is left untouched, which is the case
// CriaEmbarqueParaReentrega covers.
inline constexpr auto DisponibilizaParaReentrega =
    "Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO ENTREGA', FilialAtual=:FilialAtual, Filial=NULL, Serie=NULL, "
    "Numero=NULL where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The origin and destination branches are copied from the bill itself. If the bill does not exist
// the Select yields nothing, and nothing is inserted, without an error. Filial, Serie and Numero
// are not named, so the new row is tied to no list unless the table sets defaults for them.
inline constexpr auto CriaEmbarqueParaReentrega =
    "Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, Situacao) Select "
    ":FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, 'AGUARDANDO ENTREGA' from Conhecimento where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto TiraEmbarque =
    "Delete from ConhecimentoAEmbarcar where FilialLancamento=:FilialLancamento and Controle=:Controle";

// The parameter :Filial is the occurrence's branch, compared with FilialOcorrencia, while the
// Filial column returned is the list's. For a reversal this must be read before
// ApagaLigacaoDaOcorrencia runs, since afterwards nothing here tells which list it was.
inline constexpr auto LigacaoDaOcorrencia =
    "Select Filial, Serie, RelacaoDeEntrega from ConhecimentoOcorrenciaRE where FilialOcorrencia=:Filial and "
    "Lancamento=:Lancamento";
// Live lists other than the occurrence's own that hold the bill now.
inline constexpr auto OutraListaViva =
    "Select R.Filial, R.RelacaoDeEntrega from RelacaoDeEntregaConhecimento C inner join RelacaoDeEntrega R on "
    "(R.Filial=C.Filial and R.Serie=C.Serie and R.RelacaoDeEntrega=C.RelacaoDeEntrega) where "
    "C.FilialLancamento=:FilialLancamento and C.Controle=:Controle and R.Situacao in ('AGUARDANDO IMPRESSAO','DOCUMENTO "
    "IMPRESSO') and not (R.Filial=:Filial and R.Serie=:Serie and R.RelacaoDeEntrega=:RelacaoDeEntrega)";
// Undoes DevolveDaEntrega: the bill is out for delivery again on the given list, and FilialAtual
// and Filial both take that list's branch. It overwrites whatever situation the row has, so
// OutraListaViva is the query to ask first whether another live list now holds the bill.
inline constexpr auto VoltaParaEntrega =
    "Update ConhecimentoAEmbarcar set Situacao='EM ENTREGA', FilialAtual=:Filial, Filial=:Filial, Serie=:Serie, "
    "Numero=:RelacaoDeEntrega where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The history, link and invoice rows hang on the occurrence's key, so they go before
// ApagaOcorrencia removes the occurrence itself; otherwise they would be left pointing at nothing,
// or be refused by a foreign key if there is one.
inline constexpr auto ApagaHistoricoDaOcorrencia = "Delete from ConhecimentoOcorrenciaHst where Filial=:Filial and Lancamento=:Lancamento";
// Keyed by FilialOcorrencia, unlike the deletes around it: Filial in this table is the list's
// branch, and filtering on it could hit links of other occurrences.
inline constexpr auto ApagaLigacaoDaOcorrencia =
    "Delete from ConhecimentoOcorrenciaRE where FilialOcorrencia=:Filial and Lancamento=:Lancamento";
inline constexpr auto ApagaNotasDaOcorrencia = "Delete from ConhecimentoOcorrenciaNf where Filial=:Filial and Lancamento=:Lancamento";
inline constexpr auto ApagaOcorrencia = "Delete from ConhecimentoOcorrencia where Filial=:Filial and Lancamento=:Lancamento";

// The bulletin: the occurrence, its bill, parties and branch; the invoices it covers and its history.
inline constexpr auto OcorrenciaParaImpressao =
    "Select CO.Filial, CO.Lancamento, CO.DataDaOcorrencia, CO.CodigoDaOcorrencia, O.Descricao, C.FilialLancamento, C.Controle, "
    "C.Conhecimento, C.DataDeEmissao, C.CnpjRemetente, R.RazaoSocial RazaoSocialRemetente, R.TipoDeEndereco "
    "TipoDeEnderecoRementente, R.Endereco EnderecoRemetente, R.Numero NumeroRemetente, R.Bairro BairroRemetente, R.Cidade "
    "CidadeRemetente, R.Uf UfRemetente, R.Cep CepRemetente, R.Inscricao InscricaoR, C.CnpjDestinatario, D.RazaoSocial "
    "RazaoSocialDestinatario, D.TipoDeEndereco TipoDeEnderecoDestinatario, D.Endereco EnderecoDestinatario, D.Numero "
    "NumeroDestinatario, D.Bairro BairroDestinatario, D.Cidade CidadeDestinatario, D.Uf UfDestinatario, D.Cep CepDestinatario, "
    "D.Inscricao InscricaoD, E.RazaoSocial, F.Cnpj, F.TipoDeEndereco, F.Endereco, F.Numero, F.Cidade, F.Cep, F.Uf UF from "
    "ConhecimentoOcorrencia CO inner join Conhecimento C on (C.FilialLancamento=CO.FilialLancamento and C.Controle=CO.Controle) "
    "left join Ocorrencia O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) left "
    "join CLIENTE R on (R.Cnpj=C.CnpjRemetente) left join CLIENTE D on (D.Cnpj=C.CnpjDestinatario) left join FILIAL F on "
    "(F.Filial=CO.Filial) left join EMPRESA E on (E.Empresa=F.Empresa) where CO.Filial=:Filial and CO.Lancamento=:Lancamento";
// Goes from the invoices recorded for the occurrence, through the occurrence, to the bill's
// invoices, where volumes, weight and value are kept. An invoice that is no longer on the bill
// drops out. The series is part of the match, so invoice 100 of series 1 is not mixed up with
// invoice 100 of series 2.
inline constexpr auto NotasDaOcorrenciaParaImpressao =
    "Select N.NotaFiscal, N.SerieDaNota, N.Volumes, N.Peso, N.ValorDaNota from ConhecimentoOcorrenciaNf ONF inner join "
    "ConhecimentoOcorrencia CO on (CO.Filial=ONF.Filial and CO.Lancamento=ONF.Lancamento) inner join ConhecimentoNotaFiscal N "
    "on (N.FilialLancamento=CO.FilialLancamento and N.Controle=CO.Controle and N.NotaFiscal=ONF.NotaFiscal and "
    "N.SerieDaNota=ONF.SerieDaNota) where ONF.Filial=:Filial and ONF.Lancamento=:Lancamento Order by N.NotaFiscal";
inline constexpr auto HistoricoParaImpressao =
    "Select Historico from ConhecimentoOcorrenciaHst where Filial=:Filial and Lancamento=:Lancamento Order by Linha";

} // namespace cv::delivery::consulta

namespace cv::delivery::consulta {

// The reversal screen: one row per invoice of the bill and occurrence the session's branch posted.
inline constexpr auto OcorrenciasParaEstorno =
    "Select CNF.NotaFiscal, CNF.SerieDaNota, CO.DataDaOcorrencia, CO.SituacaoDaOcorrencia, CO.Solucionada, O.Descricao, "
    "CORE.Filial, CORE.Serie, CORE.RelacaoDeEntrega, CORE.FilialLancamento, CORE.Controle, CO.Filial FilialOcorrencia, "
    "CO.Lancamento from CONHECIMENTONOTAFISCAL CNF left join CONHECIMENTOOCORRENCIA CO on (CO.FilialLancamento="
    "CNF.FilialLancamento and CO.Controle=CNF.Controle) left join OCORRENCIA O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia "
    "and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) left join CONHECIMENTOOCORRENCIARE CORE on (CORE.FilialOcorrencia="
    "CO.Filial and CORE.Lancamento=CO.Lancamento) where CNF.FilialLancamento=:FilialLancamento and CNF.Controle=:Controle "
    "and CO.Filial=:Filial Order by CO.Lancamento, CNF.NotaFiscal";

} // namespace cv::delivery::consulta

namespace cv::delivery::consulta {

// The solution screen's open occurrences of the branch: bills (one row per invoice) and pickups.
inline constexpr auto OcorrenciasSemSolucao =
    "Select O.Descricao,O.PagarEntrega,O.RestringirCarregamento,CO.Filial,CO.Lancamento,CO.FilialLancamento,CO.Controle,"
    "CO.DataDaOcorrencia,CO.SituacaoDaOcorrencia,C.Conhecimento, CNF.NotaFiscal,C.ValorDaNota,C.FreteTotal, R.RazaoSocial "
    "RazaoSocialRemetente , D.RazaoSocial RazaoSocialDestinatario from OCORRENCIA O, CONHECIMENTOOCORRENCIA CO, CONHECIMENTO C, "
    "CLIENTE R, CLIENTE D,CONHECIMENTONOTAFISCAL CNF where O.SerieDaOcorrencia=CO.SerieDaOcorrencia and "
    "O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia and CO.FilialLancamento=C.FilialLancamento and C.Controle=CO.Controle and "
    "C.CnpjRemetente=R.Cnpj and C.CnpjDestinatario=D.Cnpj and C.FilialLancamento=CNF.FilialLancamento and "
    "C.Controle=CNF.Controle and CO.Filial=:P0 and CO.SituacaoDaOcorrencia=:P1 and CO.Solucionada=:P2 ";
// Meant to be added to the end of OcorrenciasSemSolucao, whose last character is a space so that
// "and" does not run into :P2. The three filters all use :P3, the next parameter after the base
// text's three, so they are alternatives and not to be combined.
inline constexpr auto SemSolucaoPelaNota = "and CNF.NotaFiscal=:P3";
// The doubled backslash is C++ escaping; the server sees a single one. The text adds no wildcard,
// so the bound value must bring its own and escape the literal ones: 50% typed as plain text has
// to arrive as 50\%.
inline constexpr auto SemSolucaoPeloRemetente = "and R.RazaoSocial like :P3 ESCAPE '\\'";
inline constexpr auto SemSolucaoPeloDestinatario = "and D.RazaoSocial like :P3 ESCAPE '\\'";
// The parameters shift against OcorrenciasSemSolucao: here :P1 is Solucionada, while there :P1 is
// the situation and :P2 is Solucionada. The tables are joined in the where clause, so a pickup
// whose sender is not in CLIENTE does not appear.
inline constexpr auto OcorrenciasDeColetaSemSolucao =
    "Select O.Descricao,O.PagarEntrega,O.RestringirCarregamento,CO.Filial,CO.Lancamento,CO.FilialLancamento,CO.Controle,"
    "CO.DataDaOcorrencia,CO.SituacaoDaOcorrencia,C.Coleta,C.PedidoDataHora,C.Volumes,C.Peso, CLI.RazaoSocial from OCORRENCIA "
    "O, COLETAOCORRENCIA CO, CLIENTE CLI,  COLETA C where O.SerieDaOcorrencia=CO.SerieDaOcorrencia and "
    "O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia and  CO.FilialLancamento=C.FilialLancamento and C.CnpjRemetente=CLI.Cnpj and "
    "C.Controle=CO.Controle and CO.Filial=:P0 and CO.Solucionada=:P1";

} // namespace cv::delivery::consulta
