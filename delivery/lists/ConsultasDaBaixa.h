/*
 * Keeps the SQL of a list's write-off and its reversal as compile-time strings with named
 * parameters; nothing here runs by itself, so the order of the steps is the caller's. A write-off
 * reads the list, its bills and pickups, marks the boarding rows and items, computes the totals
 * and then moves the list from 'DOCUMENTO IMPRESSO' to 'BAIXADA'. The reversal finds the pay
 * movements through the list's key, deletes them and moves the list back. Both status updates
 * repeat the expected old status in their where clause, so a list in another state matches no row
 * and the affected-row count tells the caller.
 */
#pragma once
// The named SQL texts of a delivery list's write-off and reversal: the write-off screen's and
// the server's.

namespace cv::delivery::consulta {

// DataSetProvider_ConsultaREBaixa: one list by number ("R", printed or written off) or every
// printed list of the branch and series ("T"), with its invoices and pickups nested.
#define CV_RE_BAIXA_CAMPOS                                                                                                      \
    "Select RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, RE.Placa, RE.Situacao, M.Nome, RE.Motorista, "             \
    "RE.Proprietario, RE.CodigoTabelaPagto, RE.TitularRPA from RelacaoDeEntrega RE left join MotoristaProprietario M on "      \
    "(M.CnpjCpf=RE.Motorista) where RE.Filial=:Filial and RE.Serie=:Serie "
// The macro's text ends in a space, which keeps the appended "and" apart from :Serie. A list
// awaiting print or cancelled gives no row, the same answer as a number that does not exist.
// M.Nome is null when the driver has no registration, because that join is a left one.
inline constexpr auto REBaixaPorNumero =
    CV_RE_BAIXA_CAMPOS "and RE.RelacaoDeEntrega=:RelacaoDeEntrega and RE.Situacao in ('DOCUMENTO IMPRESSO','BAIXADA')";
// Takes no :RelacaoDeEntrega, so the parameters to bind differ from those of REBaixaPorNumero.
// Lists already written off are left out here and can be reached by number.
inline constexpr auto REBaixaTodas = CV_RE_BAIXA_CAMPOS "and RE.Situacao='DOCUMENTO IMPRESSO' Order by RE.RelacaoDeEntrega";
#undef CV_RE_BAIXA_CAMPOS

// One row per invoice of each bill (a bill without invoices gives one), with the occurrence
// posted on the bill through this list when it covers the invoice (all invoices, or this one).
inline constexpr auto NotasDaREBaixa =
    "Select C.DataDeEntrega, CO.DataDaOcorrencia, CO.SituacaoDaOcorrencia, O.Descricao, NF.NotaFiscal, NF.SerieDaNota, "
    "NF.Volumes, NF.Peso, NF.ValorDaNota, R.RazaoSocial, C.DataDeEmissao, C.DataDeEntrega DataDeEntregaApoio, "
    "REC.FilialLancamento, REC.Controle, C.SituacaoDaImpressaoDoCtrc from RelacaoDeEntregaConhecimento REC inner join "
    "Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) left join "
    "ConhecimentoNotaFiscal NF on (NF.FilialLancamento=REC.FilialLancamento and NF.Controle=REC.Controle) left join Cliente "
    "R on (R.Cnpj=C.CnpjRemetente) left join ConhecimentoOcorrenciaRE CR on (CR.FilialLancamento=REC.FilialLancamento and "
    "CR.Controle=REC.Controle and CR.Filial=REC.Filial and CR.Serie=REC.Serie and CR.RelacaoDeEntrega=REC.RelacaoDeEntrega) "
    "left join ConhecimentoOcorrencia CO on (CO.Filial=CR.FilialOcorrencia and CO.Lancamento=CR.Lancamento and "
    "(COALESCE(CO.TodasNfs,'SIM')<>'NAO' or CO.Nfs=NF.NotaFiscal)) left join Ocorrencia O on "
    "(O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where REC.Filial=:Filial and "
    "REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega Order by COALESCE(NF.NotaFiscal,''), REC.FilialLancamento, "
    "REC.Controle";
// The pickups with their latest open occurrence.
inline constexpr auto ColetasDaREBaixa =
    "Select RC.Filial, RC.Serie, RC.RelacaoDeEntrega, RC.FilialLancamento, RC.Controle, RC.FilialOrigem, RC.Coleta, "
    "RC.CnpjRemetente, RC.Peso, RC.Volumes, COALESCE(CL.SituacaoImpressao, RC.SituacaoImpressao) SituacaoImpressao, "
    "COALESCE(CL.SituacaoDaColeta, RC.SituacaoDaColeta) SituacaoDaColeta, COALESCE(R.RazaoSocial, RC.Remetente) Remetente, "
    "CO.Solucionada, O.Descricao from RelacaoDeEntregaColeta RC left join Coleta CL on "
    "(CL.FilialLancamento=RC.FilialLancamento and CL.Controle=RC.Controle) left join Cliente R on (R.Cnpj=RC.CnpjRemetente) "
    "left join ColetaOcorrencia CO on (CO.FilialLancamento=RC.FilialLancamento and CO.Controle=RC.Controle and "
    "CO.Solucionada='NAO' and CO.Lancamento=(Select Max(C2.Lancamento) from ColetaOcorrencia C2 where "
    "C2.FilialLancamento=RC.FilialLancamento and C2.Controle=RC.Controle and C2.Solucionada='NAO')) left join Ocorrencia O "
    "on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where RC.Filial=:Filial "
    "and RC.Serie=:Serie and RC.RelacaoDeEntrega=:RelacaoDeEntrega Order by RC.Coleta";

// The write-off's reads, the list locked by the caller.
inline constexpr auto ListaParaBaixa =
    "Select Situacao, Placa, CodigoTabelaPagto, Motorista, Proprietario, TitularRPA, FilialContrato, Emissao, "
    "CodigoDoPeriodo from RelacaoDeEntrega where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega";
// The two counts are subqueries and not joins, so a bill stays on one row however many occurrences
// it has. Both look at occurrences linked through this list alone: a bill with two of them here,
// one of a code with PagarEntrega='SIM', and a third posted through another list gives
// Ocorrencias=2 and PagaEntrega=1. ChaveDoSetor is the value AdicionalDoSetor filters on.
inline constexpr auto ConhecimentosParaBaixa =
    "Select REC.FilialLancamento, REC.Controle, C.DataDeEmissao, C.DataDeEntrega, C.CnpjDestinatario, C.ChaveDoSetor, "
    "(Select Count(*) from ConhecimentoOcorrenciaRE CR where CR.FilialLancamento=REC.FilialLancamento and "
    "CR.Controle=REC.Controle and CR.Filial=REC.Filial and CR.Serie=REC.Serie and CR.RelacaoDeEntrega=REC.RelacaoDeEntrega) "
    "Ocorrencias, (Select Count(*) from ConhecimentoOcorrenciaRE CR inner join ConhecimentoOcorrencia CO on "
    "(CO.Filial=CR.FilialOcorrencia and CO.Lancamento=CR.Lancamento) inner join Ocorrencia O on "
    "(O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where "
    "CR.FilialLancamento=REC.FilialLancamento and CR.Controle=REC.Controle and CR.Filial=REC.Filial and CR.Serie=REC.Serie "
    "and CR.RelacaoDeEntrega=REC.RelacaoDeEntrega and O.PagarEntrega='SIM') PagaEntrega, REC.DataDeEntregaDaBaixa from "
    "RelacaoDeEntregaConhecimento REC inner join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and "
    "C.Controle=REC.Controle) where REC.Filial=:Filial and REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega "
    "Order by REC.FilialLancamento, REC.Controle";
// Coleta is joined by a left join, so a pickup line without its Coleta row still comes back, with
// SituacaoDaColeta null; in ConhecimentosParaBaixa the inner join drops a line without its bill.
// Ocorrencias counts the links that LigacaoDaColetaNaRE writes.
inline constexpr auto ColetasParaBaixa =
    "Select RC.FilialLancamento, RC.Controle, CL.SituacaoDaColeta, (Select Count(*) from COLETAOCORRENCIARE CR where "
    "CR.FilialLancamento=RC.FilialLancamento and CR.Controle=RC.Controle and CR.Filial=RC.Filial and CR.Serie=RC.Serie and "
    "CR.RelacaoDeEntrega=RC.RelacaoDeEntrega) Ocorrencias, RC.DataDaColetaDaBaixa from RelacaoDeEntregaColeta RC left join "
    "Coleta CL on (CL.FilialLancamento=RC.FilialLancamento and CL.Controle=RC.Controle) where RC.Filial=:Filial and "
    "RC.Serie=:Serie and RC.RelacaoDeEntrega=:RelacaoDeEntrega Order by RC.FilialLancamento, RC.Controle";

// A delivered bill leaves the deposit for good; the list keeps what it wrote.
inline constexpr auto EmbarqueBaixado =
    "Update ConhecimentoAEmbarcar set Situacao='BAIXADO' where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Situacao='EM ENTREGA' and Filial=:Filial and Serie=:Serie and Numero=:Numero";
// Puts the date on the list's item and not on the bill, since one bill can stand on several lists;
// that is why the key takes both the list's three columns and the bill's two.
// ConhecimentosParaBaixa reads it back beside the bill's own C.DataDeEntrega. ReabreARE does not
// touch it; binding :Data as null clears it.
inline constexpr auto EntregaDaBaixaNoItem =
    "Update RelacaoDeEntregaConhecimento set DataDeEntregaDaBaixa=:Data where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and FilialLancamento=:FilialLancamento and Controle=:Controle";
// The same for a pickup line, read back by ColetasParaBaixa.
inline constexpr auto ColetaDaBaixaNoItem =
    "Update RelacaoDeEntregaColeta set DataDaColetaDaBaixa=:Data where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and FilialLancamento=:FilialLancamento and Controle=:Controle";
// The totals the summaries compute live, stored at the write-off.
inline constexpr auto TotaisDaBaixa =
    "Select (Select Count(NF.NotaFiscal) from RelacaoDeEntregaConhecimento R2 inner join ConhecimentoNotaFiscal NF on "
    "(NF.FilialLancamento=R2.FilialLancamento and NF.Controle=R2.Controle) where R2.Filial=:Filial and R2.Serie=:Serie and "
    "R2.RelacaoDeEntrega=:RelacaoDeEntrega) CtrcNotas, Count(Distinct COALESCE(C.CnpjRemetente,'') || '|' || "
    "COALESCE(C.CnpjDestinatario,'')) Entregas, Sum(C.Volumes) Volumes, Sum(C.Peso) Peso, Sum(C.ValorDaNota) ValorDaNota, "
    "Sum(C.FreteTotal) Frete from RelacaoDeEntregaConhecimento REC inner join Conhecimento C on "
    "(C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) where REC.Filial=:Filial and REC.Serie=:Serie and "
    "REC.RelacaoDeEntrega=:RelacaoDeEntrega";
// Needs the row of TotaisDaBaixa first, as its six totals are bound here. Entregas there counts
// distinct sender and recipient pairs: three bills, two from A to B and one from A to C, give 2.
// On a list without bills the counts are 0 but the sums are null, and null is then what gets
// stored. A second write-off finds the status changed and updates no row.
inline constexpr auto FechaABaixa =
    "Update RelacaoDeEntrega set Situacao='BAIXADA', DataDaBaixa=:DataDaBaixa, UsuarioDaBaixa=:Usuario, CtrcNotas=:CtrcNotas, "
    "Entregas=:Entregas, Volumes=:Volumes, Peso=:Peso, ValorDaNota=:ValorDaNota, Frete=:Frete where Filial=:Filial and "
    "Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega and Situacao='DOCUMENTO IMPRESSO'";

// The carrier's pay for the list.
inline constexpr auto TabelaDaBaixa =
    "Select Diaria, Ajudantes, ValorPorEntrega from TabelaPagamentoAutonomos where Filial=:Filial and Codigo=:Codigo";
// An aggregate without grouping returns one row even when nothing matches, so a sector in no group
// shows as a null value and not as an empty result. A sector in two groups worth 5 and 8 gives 8;
// the amounts are not added.
inline constexpr auto AdicionalDoSetor =
    "Select Max(ValorAdicional) from GrupoSetor where Filial=:Filial and ChaveDoSetor=:ChaveDoSetor";
// RegistroDeSistema='SIM' and the list's key are what MovimentosDaBaixa searches by, so changing
// either here would hide the movement from the reversal.
inline constexpr auto InsereMovimentoDaRE =
    "Insert into MovimentoDeAutonomo (FilialLancamento, Lancamento, Veiculo, Periodo, RegistroDeSistema, Situacao, Filial, "
    "Serie, RelacaoDeEntrega, Titular, InicioDoPeriodo, FimDoPeriodo) values (:FilialLancamento, :Lancamento, :Veiculo, "
    ":Periodo, 'SIM', 'EM ABERTO', :Filial, :Serie, :RelacaoDeEntrega, :Titular, :InicioDoPeriodo, :FimDoPeriodo)";
// Shares FilialLancamento and Lancamento with the movement inserted before it. The sequence is
// fixed at '00001', which fits one credit per movement. :Codigo has to be the code later given to
// MovimentosDaBaixa, whose exists test finds the movement through this line.
inline constexpr auto InsereCreditoDaRE =
    "Insert into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, DataDoLancamento, "
    "Credito, Observacao) values (:FilialLancamento, :Lancamento, '00001', :Codigo, :DataDoLancamento, :Credito, "
    ":Observacao)";

// The reversal's reads and writes.
inline constexpr auto MovimentosDaBaixa =
    "Select M.FilialLancamento, M.Lancamento, M.Situacao from MovimentoDeAutonomo M where M.Filial=:Filial and "
    "M.Serie=:Serie and M.RelacaoDeEntrega=:RelacaoDeEntrega and M.RegistroDeSistema='SIM' and exists (Select 1 from "
    "MovimentoDeAutonomoCC I where I.FilialLancamento=M.FilialLancamento and I.Lancamento=M.Lancamento and "
    "I.CodigoDoLancamento=:Codigo) Order by M.FilialLancamento, M.Lancamento";
// Removes every line of the movement, whatever its code. MovimentosDaBaixa recognises a movement
// by these lines, so its rows must be fetched before this runs.
inline constexpr auto ApagaItensDoMovimento =
    "Delete from MovimentoDeAutonomoCC where FilialLancamento=:FilialLancamento and Lancamento=:Lancamento";
// Goes by key alone, with no test of the status; a decision that depends on the movement still
// being 'EM ABERTO' has to be taken from the Situacao that MovimentosDaBaixa returns.
inline constexpr auto ApagaMovimento =
    "Delete from MovimentoDeAutonomo where FilialLancamento=:FilialLancamento and Lancamento=:Lancamento";
// Mirrors FechaABaixa: the columns that one fills are set to null here, so a column added to one
// belongs in the other too. It changes the list's own row and leaves items, boarding rows and pay
// movements to their own texts.
inline constexpr auto ReabreARE =
    "Update RelacaoDeEntrega set Situacao='DOCUMENTO IMPRESSO', DataDaBaixa=NULL, UsuarioDaBaixa=NULL, CtrcNotas=NULL, "
    "Entregas=NULL, Volumes=NULL, Peso=NULL, ValorDaNota=NULL, Frete=NULL where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and Situacao='BAIXADA'";

// DataSetProvider_ColOco: the insert set of pickup occurrences and their history lines. The
// columns that name the user and the list are the table's own, so each field has one origin.
inline constexpr auto OcorrenciasDeColeta =
    "Select Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, SerieDaOcorrencia, CodigoDaOcorrencia, "
    "SituacaoDaOcorrencia, Solucionada, Usuario, FilialRE, Serie, RelacaoDeEntrega from COLETAOCORRENCIA where Lancamento "
    "is Null";
// Linha puts the pieces of the text back in order. For the insert set the parent query asks for
// Lancamento null, which opens it with the right columns and no stored occurrence.
inline constexpr auto HistoricoDaOcorrenciaDeColeta =
    "Select Filial, Lancamento, Linha, Historico from COLETAOCORRENCIAHST where Filial=:Filial and Lancamento=:Lancamento "
    "Order by Linha";
// Inserts from a select so that the where can stop a repeat: a second call with the same five
// values adds no row. Several occurrences of one pickup on one list therefore share a single link,
// and the count in ColetasParaBaixa says whether there was an occurrence, not how many.
inline constexpr auto LigacaoDaColetaNaRE =
    "Insert into COLETAOCORRENCIARE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega) Select :FilialLancamento, "
    ":Controle, :Filial, :Serie, :RelacaoDeEntrega where not exists (Select 1 from COLETAOCORRENCIARE where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle and Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega)";

// The branch's delivery-list series, as the write-off screen reads it.
inline constexpr auto SerieDaREDaFilial = "Select Serie from FORMULARIOSERIEFILIAL where Filial=:P0 and TipoDeFormulario=:P1";

} // namespace cv::delivery::consulta
