/*
 * Pairs the fixed SQL of the delivery-list and occurrence reports with their parameter lists;
 * execution is left to the caller. Some texts use named placeholders and others P0, P1 and so on,
 * and in both cases the names given in a function must agree with its constant. Dates are widened
 * to whole days, and where the SQL compares with `like` a blank filter becomes "%". The occurrence
 * summary is chosen by a mode built from two flags, and its totals come from separate counts that
 * repeat its conditions. A last function gathers the selections with sample values.
 */
#include "delivery/reports/ConsultasDeResumos.h"

#include "shell/PainelDePesquisa.h"

namespace cv::delivery::resumos {

namespace {

// For codes, names and status words; the field type is the default of `Param`.
data::Param txtDoResumo(const char *nome, const QString &valor) { return {QLatin1String(nome), valor}; }
// Start of the day, so a row stamped at any time on the first date passes a >= test.
data::Param inicioDoResumo(const char *nome, const QDate &d) { return {QLatin1String(nome), shell::inicioDoDia(d), data::FieldType::DateTime}; }
// End of the day, so a <= test takes in the whole last date. With a bare date, rows stamped later
// on that day would be lost.
data::Param fimDoResumo(const char *nome, const QDate &d) { return {QLatin1String(nome), shell::fimDoDia(d), data::FieldType::DateTime}; }
// Gives the fallback for a blank text and otherwise the trimmed one: "  " with "%" gives "%", and
// " 01 " gives "01". The "%" fallback works only where the SQL compares with `like`; with `=` it
// would be looked up literally.
QString ou(const QString &valor, const char *todos) { return valor.trimmed().isEmpty() ? QLatin1String(todos) : valor.trimmed(); }

// One row per delivery list; left joins and COALESCE keep a list without bills, with zero sums.
// Invoices are counted in a subquery because joining them would repeat the bills: one of 100 kg
// with three invoices would add 300. `EntregasGrupo` counts distinct sender and consignee pairs,
// so A|X, A|X and B|X make 2. A column added to the select must also go into the Group by. The
// text ends inside its Order By, so only further sort columns can follow.
constexpr auto kResumoDeRelacoes =
    "Select RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, RE.Placa, RE.Motorista,  RE.CodigoTabelaPagto,"
    " RE.CodigoDoPeriodo, Mot.Nome, RE.CtrcNotas, RE.Entregas, RE.Volumes,  RE.Peso, RE.ValorDaNota, RE.Frete,"
    " COALESCE(Sum(CNH.Volumes), 0) ValorVolumeTotal, COALESCE(Sum(CNH.Peso), 0) ValorPesoTotal,"
    " COALESCE(Sum(CNH.ValorDaNota), 0) ValorDaNotaTotal, COALESCE(Sum(CNH.FreteTotal), 0) ValorFreteTotal,"
    "  (select count(CNHNF.NotaFiscal)   from RELACAODEENTREGACONHECIMENTO RECNF"
    "   left join CONHECIMENTONOTAFISCAL CNHNF on (RECNF.FilialLancamento=CNHNF.FilialLancamento and RECNF.Controle=CNHNF.Controle)"
    "   where RECNF.Filial=RE.Filial and RECNF.Serie=RE.Serie and RECNF.RelacaoDeEntrega=RE.RelacaoDeEntrega) QuantTotalNotas,"
    "  Count(Distinct Cnh.CnpjRemetente || '|' || Cnh.CnpjDestinatario) EntregasGrupo, RE.Situacao"
    "  From RELACAODEENTREGA RE  left join MOTORISTAPROPRIETARIO Mot on (RE.Motorista=Mot.CnpjCpf)"
    "  left join RELACAODEENTREGACONHECIMENTO RECNH on (RE.Filial=RECNH.Filial    and RE.Serie=RECNH.Serie and"
    " RE.RelacaoDeEntrega=RECNH.RelacaoDeEntrega)"
    "  left join CONHECIMENTO CNH on (RECNH.FilialLancamento=CNH.FilialLancamento and RECNH.Controle=CNH.Controle)"
    "  where (RE.Filial like :Filial) and (RE.Emissao >= :DataIni and RE.Emissao <= :DataFim) and"
    " (:TodosOsMotoristas = 'S' or RE.Motorista = :Motorista) and  RE.Situacao<>:Situacao  "
    " Group by RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, RE.Placa, RE.Motorista,  "
    "RE.CodigoTabelaPagto, RE.CodigoDoPeriodo, Mot.Nome, RE.CtrcNotas, RE.Entregas, RE.Volumes,  "
    "RE.Peso, RE.ValorDaNota, RE.Frete, RE.Situacao "
    "Order By RE.Filial, RE.Emissao";

// Distinct is needed because the join yields one row per bill, and a list with four bills of the
// sender would come out four times. The driver is joined inwardly here, so a list whose driver has
// no matching record is left out, while the general summary keeps it.
constexpr auto kRelacoesDoCliente =
    "Select Distinct RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, RE.Placa, RE.Motorista, RE.CodigoTabelaPagto,"
    " RE.CodigoDoPeriodo, Mot.Nome From RELACAODEENTREGA RE, RELACAODEENTREGACONHECIMENTO ReCnh, CONHECIMENTO Cnh,"
    " MOTORISTAPROPRIETARIO Mot where (RE.Filial like :Filial and RE.Emissao >=:DataIni and RE.Emissao <=:DataFim and"
    " (RE.Motorista=Mot.CnpjCpf)) and (Re.Filial=ReCnh.Filial and Re.Serie=ReCnh.Serie and"
    " Re.RelacaoDeEntrega=ReCnh.RelacaoDeEntrega) and (ReCnh.FilialLancamento=Cnh.FilialLancamento and"
    " ReCnh.Controle=Cnh.Controle) and (Cnh.CnpjRemetente=:Cnpj) and RE.Situacao<>:Situacao Order By RE.Filial, RE.Emissao,"
    " RE.RelacaoDeEntrega";

// The occurrence's responsible comes along, so a list's bills take one statement.
constexpr auto kConhecimentosDaRelacao =
    "Select CnhOcoRe.FilialOcorrencia, CnhOcoRe.Lancamento, Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.Volumes,"
    " Cnh.Peso, Cnh.ValorDaNota, Cnh.FreteTotal, O.Descricao, O.Responsavel From RELACAODEENTREGACONHECIMENTO RelCnh"
    " Inner Join CONHECIMENTO Cnh on (RelCnh.FilialLancamento=Cnh.FilialLancamento and RelCnh.Controle=Cnh.Controle)"
    " Left Outer Join  CONHECIMENTOOCORRENCIARE CnhOcoRe On (CnhOcoRe.Filial=RelCnh.Filial and CnhOcoRe.Serie=RelCnh.Serie and"
    " CnhOcoRe.RelacaoDeEntrega=RelCnh.RelacaoDeEntrega and RelCnh.FilialLancamento=CnhOcoRe.FilialLancamento and"
    " RelCnh.Controle=CnhOcoRe.Controle)"
    " Left Join CONHECIMENTOOCORRENCIA CO on (CO.Filial=CnhOcoRe.FilialOcorrencia and CO.Lancamento=CnhOcoRe.Lancamento)"
    " Left Join OCORRENCIA O on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia)"
    " where RelCnh.Filial=:Filial and RelCnh.Serie=:Serie and RelCnh.RelacaoDeEntrega=:RelacaoDeEntrega and"
    " Cnh.CnpjResponsavelPeloFrete=:Cnpj Order By Cnh.Conhecimento, Cnh.Controle";

// The tariff is found by four columns together: table, validity, route and tariff. When no tariff
// matches, the bill stays in the result with a null `FreteCarreteiro`.
constexpr auto kFreteCarreteiro =
    "Select REC.FilialLancamento, REC.Controle, C.FatorDivisorio, TFT.FreteCarreteiro from RelacaoDeEntregaConhecimento REC"
    " left join Conhecimento C on (REC.FilialLancamento=C.FilialLancamento and REC.Controle=C.Controle)"
    " left join TabelaDeFreteTarifa TFT on (TFT.Tabela=C.Tabela and TFT.Vigencia=C.Vigencia and TFT.Rota=C.Rota and"
    " TFT.Tarifa=C.Tarifa) where REC.Filial=:Filial and REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega";

// The optional filters are switched off inside the SQL: a blank `:Codigo` or `:Placa` makes its
// condition true. The vehicle is tested with `exists` and not with a join, so an occurrence tied
// to two delivery lists of the same plate still appears once. The bill is required, but a missing
// sender or occurrence description only leaves nulls.
constexpr auto kOcorrenciasDaFilial =
    "Select CO.FilialLancamento, CO.Controle, CO.DataDaOcorrencia, CO.SerieDaOcorrencia, CO.CodigoDaOcorrencia,"
    " CO.SituacaoDaOcorrencia, O.Descricao, O.PagarEntrega, O.RestringirCarregamento, C.Conhecimento, C.Volumes, C.Peso,"
    " C.ValorDaNota, R.RazaoSocial From CONHECIMENTOOCORRENCIA CO"
    " Inner Join CONHECIMENTO C on (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle)"
    " Left Join OCORRENCIA O on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia)"
    " Left Join CLIENTE R on (C.CnpjRemetente=R.Cnpj)"
    " where CO.Filial=:Filial and CO.DataDaOcorrencia>=:DataInicial and CO.DataDaOcorrencia<=:DataFinal"
    " and (:Codigo='' or (CO.SerieDaOcorrencia=:Serie and CO.CodigoDaOcorrencia=:Codigo))"
    " and (:Placa='' or exists (Select 1 From CONHECIMENTOOCORRENCIARE CR Inner Join RELACAODEENTREGA RE on"
    " (RE.Filial=CR.Filial and RE.Serie=CR.Serie and RE.RelacaoDeEntrega=CR.RelacaoDeEntrega)"
    " where CR.FilialOcorrencia=CO.Filial and CR.Lancamento=CO.Lancamento and RE.Placa=:Placa))"
    " Order By CO.CodigoDaOcorrencia, CO.DataDaOcorrencia, CO.FilialLancamento, CO.Controle";

// P0 and P1 are the two halves of the bill's key, the issuing branch and the control number.
constexpr auto kNotasDoConhecimento =
    "Select NotaFiscal From CONHECIMENTONOTAFISCAL where FilialLancamento=:P0 and Controle=:P1 Order By NotaFiscal";
// Takes the bill's latest delivery list that is not cancelled; for equal emission the higher list
// number wins. The plate is returned even when the driver has no matching record, since only the
// name comes from the left join.
constexpr auto kMotoristaDoConhecimento =
    "Select RE.Placa, Mot.Nome From RELACAODEENTREGACONHECIMENTO REC Inner Join RELACAODEENTREGA RE on (RE.Filial=REC.Filial and"
    " RE.Serie=REC.Serie and RE.RelacaoDeEntrega=REC.RelacaoDeEntrega) Left Join MOTORISTAPROPRIETARIO Mot on"
    " (RE.Motorista=Mot.CnpjCpf) where REC.FilialLancamento=:P0 and REC.Controle=:P1 and RE.Situacao<>'CANCELADA'"
    " Order By RE.Emissao Desc, RE.RelacaoDeEntrega Desc LIMIT 1";

// Starts from the occurrence kinds with left joins, but the conditions added by
// ocorrenciasSemSolucao on `CO` drop kinds that never occurred. A bill with two invoices gives two
// rows. The trailing space is needed, as the next piece begins directly with "Where".
constexpr auto kSemSolucaoEntregas =
    "Select CO.CodigoDaOcorrencia, O.Descricao, CO.DataDaOcorrencia, CO.Filial, C.Conhecimento, CNF.NotaFiscal, CO.Controle,"
    " R.RazaoSocial RazaoSocialRemetente, D.RazaoSocial RazaoSocialDestinatario from OCORRENCIA O Left Join"
    " CONHECIMENTOOCORRENCIA CO on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and   O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia)"
    " Left Join CONHECIMENTO C on (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle) Left Join CLIENTE R on"
    " (C.CnpjRemetente=R.Cnpj) Left Join CLIENTE D on (C.CnpjDestinatario=D.Cnpj) Left Join CONHECIMENTONOTAFISCAL CNF on"
    " (C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle) ";
// Pickups have no invoice table here, so an empty `NotaFiscal` column holds its place and the
// columns keep the same positions as in the delivery text. The document number is `Coleta` in
// place of `Conhecimento`. The aliases `CO`, `R` and `D` match as well, which lets both texts take
// the same conditions.
constexpr auto kSemSolucaoColetas =
    "Select CO.CodigoDaOcorrencia, O.Descricao, CO.DataDaOcorrencia, CO.Filial, C.Coleta, '' NotaFiscal, CO.Controle,"
    " R.RazaoSocial RazaoSocialRemetente, D.RazaoSocial RazaoSocialDestinatario from OCORRENCIA O Left Join COLETAOCORRENCIA CO"
    " on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) Left Join COLETA C on"
    " (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle) Left Join CLIENTE R on (C.CnpjRemetente=R.Cnpj)"
    " Left Join CLIENTE D on (C.CnpjDestinatario=D.Cnpj) ";

constexpr auto kOcorrenciasDoCliente =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.CnpjDestinatario, Cnh.CnpjResponsavelPeloFrete,        Cnh.Conhecimento,"
    " Cnh.DataDeEmissao, Cnh.Volumes, Cnh.Peso, Cnh.ValorDaNota, Cnh.FreteTotal,"
    " Case When Cnh.CnpjResponsavelPeloFrete = :ClienteDoPercentual Then Cnh.ValorDaNota * 0.065 Else Cnh.FreteTotal End Frete,"
    "        CliDest.RazaoSocial as Destinatario, CnhOco.DataDaOcorrencia, CnhOco.SerieDaOcorrencia,"
    "        CnhOco.CodigoDaOcorrencia, Oco.Descricao,        CnhOcoRE.Filial, CnhOcoRE.Serie, CnhOcoRE.RelacaoDeEntrega"
    " From Conhecimento Cnh inner join ConhecimentoOcorrencia CnhOco on (CnhOco.FilialLancamento=Cnh.FilialLancamento and"
    " CnhOco.Controle=Cnh.Controle) inner join Cliente CliResp on (CliResp.Cnpj=Cnh.CnpjResponsavelPeloFrete) inner join"
    " Cliente CliDest on (CliDest.Cnpj=Cnh.CnpjDestinatario) inner join Ocorrencia Oco on"
    " (Oco.SerieDaOcorrencia=CnhOco.SerieDaOcorrencia and Oco.CodigoDaOcorrencia=CnhOco.CodigoDaOcorrencia) left join"
    " ConhecimentoOcorrenciaRE CnhOcoRE on (CnhOcoRE.FilialLancamento=Cnh.FilialLancamento and CnhOcoRE.Controle=Cnh.Controle"
    "                   and CnhOcoRE.FilialOcorrencia=CnhOco.Filial and CnhOcoRE.Lancamento=CnhOco.Lancamento) where"
    " (Cnh.CnpjResponsavelPeloFrete = :Responsavel)   and (CnhOco.Filial=:FilialOcorrencia)   and (Cnh.DataDeEmissao >= :DataIni"
    " and Cnh.DataDeEmissao <= :DataFim)   and (Oco.Responsavel='CLIENTE')   and not (Oco.Descricao like '%REALIZADA NORMALMENTE')"
    " Order By Oco.Descricao, Cnh.Conhecimento ";

// The normal-delivery codes carry `Sistema`; a blank one counts as none.
constexpr auto kS1 =
    "Select CO.Filial,F.Sigla,CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia, Count(CO.CodigoDaOcorrencia)"
    " QuantidadeOcorrencia ,   (select Count(CnhO.CodigoDaOcorrencia)    from CONHECIMENTOOCORRENCIA CnhO    left join CONHECIMENTO"
    " Cnh on (Cnh.FilialLancamento=CnhO.FilialLancamento and Cnh.Controle=CnhO.Controle)    left join OCORRENCIA Oco   on"
    " (Oco.SerieDaOcorrencia=CnhO.SerieDaOcorrencia and Oco.CodigoDaOcorrencia=CnhO.CodigoDaOcorrencia)    where"
    " CnhO.Filial=CO.Filial and (Cnh.DataDeEmissao between :P0 and :P1)      and CnhO.CodigoDaOcorrencia<>:P2      and"
    " COALESCE(Oco.Sistema, '')=''    ) COLUMN1,    (select count(Cnh.FilialLancamento)     from CONHECIMENTO Cnh     where"
    " Cnh.FilialLancamento=CO.Filial       and (Cnh.DataDeEmissao between :P3 and :P4)       and"
    " Cnh.SituacaoDaImpressaoDoCtrc<>:P5   ) COLUMN2 from CONHECIMENTO C left join CONHECIMENTOOCORRENCIA CO on"
    " (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle                                         and"
    " CO.CodigoDaOcorrencia<>:P6) left join OCORRENCIA O   on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and"
    " CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) left join FILIAL F       on (CO.Filial=F.Filial) where C.DataDeEmissao>=:P7"
    "   and C.DataDeEmissao<=:P8   and CO.Filial like :P9   and COALESCE(O.Sistema, '')='' Group by"
    " CO.Filial,F.Sigla,CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia Order By CO.Filial,QuantidadeOcorrencia Desc,"
    " CO.CodigoDaOcorrencia";

// Groups by code without the branch, so 3 occurrences in branch 01 and 2 in branch 02 show as one
// row of 5. The conditions on `C` discard occurrences whose bill is not found. A code that has no
// row in OCORRENCIA still counts, because its null `Sistema` is read as blank.
constexpr auto kS2 =
    "Select CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia,Count(CO.CodigoDaOcorrencia) QuantidadeOcorrencia from"
    " CONHECIMENTOOCORRENCIA CO left join CONHECIMENTO C on (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle)"
    " left join OCORRENCIA O   on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia)"
    " where C.DataDeEmissao>=:P0 and C.DataDeEmissao<=:P1 and CO.CodigoDaOcorrencia<>:P2 and COALESCE(O.Sistema, '')=''"
    " Group by CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia Order By QuantidadeOcorrencia Desc, CO.CodigoDaOcorrencia";

// The pickup form of `kS1`, with the order date in place of the emission date and the same ten
// placeholders. `COLUMN1` is the branch's number of occurrences in the period and `COLUMN2` the
// number of its pickups not cancelled. Both depend only on the branch, so they repeat on each of
// its rows: codes counted 3 and 2 both carry 5 in `COLUMN1`. A change to the outer conditions must
// also be made in the first subquery, or the parts no longer add up to it.
constexpr auto kS3 =
    "Select CO.Filial,F.Sigla,CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia, Count(CO.CodigoDaOcorrencia)"
    " QuantidadeOcorrencia,(select Count(COLO.CodigoDaOcorrencia) from COLETAOCORRENCIA COLO left join COLETA COL on"
    " (COL.FilialLancamento=COLO.FilialLancamento and COL.Controle=COLO.Controle) left join OCORRENCIA Oco on"
    " (Oco.SerieDaOcorrencia=COLO.SerieDaOcorrencia and Oco.CodigoDaOcorrencia=COLO.CodigoDaOcorrencia) where"
    " COLO.Filial=CO.Filial and (COL.Pedido between :P0 and :P1) and COLO.CodigoDaOcorrencia<>:P2 and"
    " COALESCE(Oco.Sistema, '')='' ) COLUMN1, (select count(COL.FilialLancamento) from COLETA COL  where"
    " COL.FilialLancamento=CO.Filial and (COL.Pedido between :P3 and :P4) and COL.SituacaoDaColeta<>:P5 ) COLUMN2 from"
    " COLETA C left join COLETAOCORRENCIA CO on (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle and"
    " CO.CodigoDaOcorrencia<>:P6) left join OCORRENCIA O   on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and"
    " CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) left join FILIAL F on (CO.Filial=F.Filial) where C.Pedido>=:P7 and"
    " C.Pedido<=:P8 and CO.Filial like :P9 and COALESCE(O.Sistema, '')='' Group by"
    " CO.Filial,F.Sigla,CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia Order By CO.Filial,QuantidadeOcorrencia Desc,"
    " CO.CodigoDaOcorrencia";

// The pickup form of `kS2`: same result columns and same three placeholders, so
// resumoDeOcorrencias can swap the two texts without touching the parameters.
constexpr auto kS4 =
    "Select CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia,Count(CO.CodigoDaOcorrencia) QuantidadeOcorrencia from"
    " COLETAOCORRENCIA CO left join COLETA C on (CO.FilialLancamento=C.FilialLancamento and CO.Controle=C.Controle) left join"
    " OCORRENCIA O on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) where"
    " C.Pedido>=:P0 and C.Pedido<=:P1 and CO.CodigoDaOcorrencia<>:P2 and COALESCE(O.Sistema, '')='' Group by"
    " CO.CodigoDaOcorrencia,O.Descricao,O.TipoDeOcorrencia Order By QuantidadeOcorrencia Desc, CO.CodigoDaOcorrencia";

// The cancelled status is bound as P2 because bills and pickups spell it differently;
// documentosEmitidos supplies the right word.
constexpr auto kConhecimentosEmitidos =
    "Select Count(*) from Conhecimento where DataDeEmissao>=:P0 and DataDeEmissao<=:P1 and SituacaoDaImpressaoDoCtrc<>:P2";
// Counts by the order date `Pedido`, the same date the pickup summaries filter by.
constexpr auto kColetasEmitidas = "Select Count(*) from COLETA where Pedido>=:P0 and Pedido<=:P1 and SituacaoDaColeta<>:P2";
// Uses the conditions of `kS2`, so this count matches the sum of its groups. A condition changed
// in one has to be changed in the other.
constexpr auto kOcorrenciasDeConhecimentos =
    "Select Count(*) from CONHECIMENTOOCORRENCIA CO left join CONHECIMENTO C on (CO.FilialLancamento=C.FilialLancamento and"
    " CO.Controle=C.Controle) left join OCORRENCIA O   on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and"
    " CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) left join FILIAL F       on (CO.Filial=F.Filial) where C.DataDeEmissao>=:P0 and"
    " C.DataDeEmissao<=:P1 and CO.CodigoDaOcorrencia<>:P2 and COALESCE(O.Sistema, '')=''";
// Stands to `kS4` as the count above stands to `kS2`, and has to be kept in step with it in the
// same way.
constexpr auto kOcorrenciasDeColetas =
    "Select Count(*) from COLETAOCORRENCIA CO left join COLETA C on (CO.FilialLancamento=C.FilialLancamento and"
    " CO.Controle=C.Controle) left join OCORRENCIA O   on (CO.SerieDaOcorrencia=O.SerieDaOcorrencia and"
    " CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) left join FILIAL F       on (CO.Filial=F.Filial) where C.Pedido>=:P0 and"
    " C.Pedido<=:P1 and CO.CodigoDaOcorrencia<>:P2 and COALESCE(O.Sistema, '')=''";

// The code left out by the `CodigoDaOcorrencia<>` tests. The groups, the branch totals and the
// overall counts all take it from here, so they exclude the same rows.
constexpr auto kCodigoNulo = "0000000000";

} // namespace

// The driver filter is a switch and not a pattern. A blank driver binds 'S', which makes the
// condition true even for a list with a null driver; a "%" pattern would drop that list.
Selecao resumoDeRelacoes(const QString &filial, const QDate &inicio, const QDate &fim, const QString &motorista,
                         bool ordemAlfabetica)
{
    // The fixed text already ends in "Order By RE.Filial, RE.Emissao", so each addition starts
    // with a comma. The driver's name therefore sorts only within one branch and one emission
    // moment.
    Selecao s{QString::fromUtf8(kResumoDeRelacoes)
                  + (ordemAlfabetica ? QStringLiteral(", Mot.Nome , RE.RelacaoDeEntrega") : QStringLiteral(", RE.RelacaoDeEntrega")),
              {txtDoResumo("Filial", ou(filial, "%")), inicioDoResumo("DataIni", inicio), fimDoResumo("DataFim", fim),
               txtDoResumo("TodosOsMotoristas", motorista.trimmed().isEmpty() ? QStringLiteral("S") : QStringLiteral("N")),
               txtDoResumo("Motorista", motorista.trimmed()), txtDoResumo("Situacao", QStringLiteral("CANCELADA"))}};
    return s;
}

// A blank branch takes all branches, but the CNPJ is compared for equality, so it has to be the
// complete text as stored.
Selecao relacoesDoCliente(const QString &filial, const QDate &inicio, const QDate &fim, const QString &cnpj)
{
    return {QString::fromUtf8(kRelacoesDoCliente),
            {txtDoResumo("Filial", ou(filial, "%")), inicioDoResumo("DataIni", inicio), fimDoResumo("DataFim", fim),
             txtDoResumo("Cnpj", cnpj.trimmed()), txtDoResumo("Situacao", QStringLiteral("CANCELADA"))}};
}

// The three parts of the list's key are compared exactly, so a pattern is no use here. A bill with
// two occurrences on the same list comes back twice, while one without any comes back once with
// null occurrence columns.
Selecao conhecimentosDaRelacaoDoCliente(const QString &filial, const QString &serie, const QString &relacao, const QString &cnpj)
{
    return {QString::fromUtf8(kConhecimentosDaRelacao),
            {txtDoResumo("Filial", filial.trimmed()), txtDoResumo("Serie", serie.trimmed()), txtDoResumo("RelacaoDeEntrega", relacao.trimmed()),
             txtDoResumo("Cnpj", cnpj.trimmed())}};
}

// Covers all bills of the list, without a client filter.
Selecao freteCarreteiroDaRelacao(const QString &filial, const QString &serie, const QString &relacao)
{
    return {QString::fromUtf8(kFreteCarreteiro),
            {txtDoResumo("Filial", filial.trimmed()), txtDoResumo("Serie", serie.trimmed()), txtDoResumo("RelacaoDeEntrega", relacao.trimmed())}};
}

// All values are bound, blank ones too, since the SQL itself decides whether a filter applies. The
// series has an effect only together with a code; on its own it does not narrow the result.
Selecao ocorrenciasDaFilial(const FiltroDaOcorrencia &f)
{
    return {QString::fromUtf8(kOcorrenciasDaFilial),
            {txtDoResumo("Filial", f.filial.trimmed()), inicioDoResumo("DataInicial", f.inicio), fimDoResumo("DataFinal", f.fim),
             txtDoResumo("Serie", f.serie.trimmed()), txtDoResumo("Codigo", f.codigo.trimmed()), txtDoResumo("Placa", f.placa.trimmed())}};
}

// The parameter order is issuing branch, then control number. Both are text, so exchanging them
// would raise no error and simply find nothing or another bill.
Selecao notasDoConhecimento(const QString &filialLancamento, const QString &controle)
{
    return {QString::fromUtf8(kNotasDoConhecimento), {txtDoResumo("P0", filialLancamento.trimmed()), txtDoResumo("P1", controle.trimmed())}};
}

// Gives at most one row, and none when the bill is only on cancelled lists.
Selecao motoristaDoConhecimento(const QString &filialLancamento, const QString &controle)
{
    return {QString::fromUtf8(kMotoristaDoConhecimento),
            {txtDoResumo("P0", filialLancamento.trimmed()), txtDoResumo("P1", controle.trimmed())}};
}

// Deliveries and pickups share the conditions and parameters and differ in the base text and the
// sort. The client is compared with either the consignee or the sender, never with both.
Selecao ocorrenciasSemSolucao(const FiltroSemSolucao &f)
{
    // The sort by invoice number is added only for deliveries, because the pickup text has no
    // `CNF` table to sort by.
    QString sql = QString::fromUtf8(f.coletas ? kSemSolucaoColetas : kSemSolucaoEntregas)
                  + QStringLiteral("Where CO.Filial like :Filial and CO.SituacaoDaOcorrencia='AGUARDANDO SOLUCAO' and "
                                   "(CO.DataDaOcorrencia between :DataInicial and :DataFinal) ")
                  // a bill whose sender or receiver is no client is still everyone's
                  + (f.destinatario ? QStringLiteral("and COALESCE(D.Cnpj, '') Like :Cliente and ")
                                    : QStringLiteral("and COALESCE(R.Cnpj, '') Like :Cliente and "))
                  + QStringLiteral("O.Descricao Like :Ocorrencia ")
                  + (f.coletas ? QStringLiteral("Order by CO.CodigoDaOcorrencia, CO.DataDaOcorrencia, CO.Controle ")
                               : QStringLiteral("Order by CO.CodigoDaOcorrencia, CO.DataDaOcorrencia, CO.Controle, CNF.NotaFiscal "));
    // A description without wildcards has to match as a whole: "AVARIA" does not find "AVARIA
    // PARCIAL". An occurrence with a null description is left out even by "%".
    return {sql,
            {txtDoResumo("Filial", ou(f.filial, "%")), inicioDoResumo("DataInicial", f.inicio), fimDoResumo("DataFinal", f.fim),
             txtDoResumo("Cliente", ou(f.cliente, "%")), txtDoResumo("Ocorrencia", ou(f.descricao, "%"))}};
}

// All rows belong to the one responsible client given in `cnpj`, so the percentage applies to the
// whole result when `cnpjDoPercentual` is that same CNPJ and to none of it otherwise. The branch
// is the one that recorded the occurrence, not the one that issued the bill.
Selecao ocorrenciasDoCliente(const QString &cnpj, const QString &filialDaSessao, const QDate &inicio, const QDate &fim,
                             const QString &cnpjDoPercentual)
{
    return {QString::fromUtf8(kOcorrenciasDoCliente),
            {txtDoResumo("ClienteDoPercentual", cnpjDoPercentual.trimmed()), txtDoResumo("Responsavel", cnpj.trimmed()),
             txtDoResumo("FilialOcorrencia", filialDaSessao.trimmed()), inicioDoResumo("DataIni", inicio), fimDoResumo("DataFim", fim)}};
}

// Folds two independent choices into one mode: pickups without grouping, for instance, give
// ColetasPorFilial. The functions agrupado and deColetas recover the two flags.
ModoDoResumo modoDoResumo(bool coletas, bool agrupar)
{
    if (coletas)
        return agrupar ? ModoDoResumo::ColetasAgrupadas : ModoDoResumo::ColetasPorFilial;
    return agrupar ? ModoDoResumo::EntregasAgrupadas : ModoDoResumo::EntregasPorFilial;
}

// Lists the grouped modes by name, so a new grouped mode that is not added here would be treated
// as one by branch.
bool agrupado(ModoDoResumo m) { return m == ModoDoResumo::EntregasAgrupadas || m == ModoDoResumo::ColetasAgrupadas; }
// Decides both the tables read and the spelling of the cancelled status, so a new pickup mode has
// to be added here too.
bool deColetas(ModoDoResumo m) { return m == ModoDoResumo::ColetasPorFilial || m == ModoDoResumo::ColetasAgrupadas; }

// The two helper tests pick one of four texts, and each pair of texts shares a parameter list.
Selecao resumoDeOcorrencias(ModoDoResumo m, const QString &filial, const QDate &inicio, const QDate &fim)
{
    const QString nulo = QLatin1String(kCodigoNulo);
    // The grouped texts have no branch condition, so `filial` is ignored and the result covers all
    // branches.
    if (agrupado(m))
        return {QString::fromUtf8(deColetas(m) ? kS4 : kS2),
                {inicioDoResumo("P0", inicio), fimDoResumo("P1", fim), txtDoResumo("P2", nulo)}};
    // The same period is bound three times, as P0 and P1, P3 and P4, and P7 and P8, because each
    // subquery and the outer select name their own placeholders. They must stay equal, or the
    // branch totals would refer to other days than the rows beside them. P2 and P6 likewise carry
    // the same excluded code.
    return {QString::fromUtf8(deColetas(m) ? kS3 : kS1),
            {inicioDoResumo("P0", inicio), fimDoResumo("P1", fim), txtDoResumo("P2", nulo), inicioDoResumo("P3", inicio),
             fimDoResumo("P4", fim), txtDoResumo("P5", deColetas(m) ? QStringLiteral("CANCELADA") : QStringLiteral("CANCELADO")),
             txtDoResumo("P6", nulo), inicioDoResumo("P7", inicio), fimDoResumo("P8", fim), txtDoResumo("P9", ou(filial, "%"))}};
}

// Counts over all branches. Bills are marked 'CANCELADO' and pickups 'CANCELADA'; with the wrong
// form the cancelled ones would be counted.
Selecao documentosEmitidos(bool coletas, const QDate &inicio, const QDate &fim)
{
    return {QString::fromUtf8(coletas ? kColetasEmitidas : kConhecimentosEmitidos),
            {inicioDoResumo("P0", inicio), fimDoResumo("P1", fim),
             txtDoResumo("P2", coletas ? QStringLiteral("CANCELADA") : QStringLiteral("CANCELADO"))}};
}

// The overall number of occurrences, taken over the same period bounds and excluded code as the
// grouped summaries.
Selecao ocorrenciasContadas(bool coletas, const QDate &inicio, const QDate &fim)
{
    return {QString::fromUtf8(coletas ? kOcorrenciasDeColetas : kOcorrenciasDeConhecimentos),
            {inicioDoResumo("P0", inicio), fimDoResumo("P1", fim), txtDoResumo("P2", QLatin1String(kCodigoNulo))}};
}

// Gathers the selections of this unit with sample values, so that text and parameters can be gone
// through together. Nothing is collected automatically: a new selection, or a new variant of one,
// appears only when it is added here.
QList<Selecao> todasAsSelecoes()
{
    const QDate d(2026, 12, 1), e(2026, 12, 31);
    // The samples mix blank and filled filters on purpose of coverage: the first call takes the
    // "%" and 'S' paths, and the unsolved occurrences come once as deliveries and once as pickups.
    // The filters in braces are filled by position, so reordering the fields of their structs
    // would change which value goes where.
    QList<Selecao> l{resumoDeRelacoes(QString(), d, e, QString(), true),
                     relacoesDoCliente(QStringLiteral("01"), d, e, QStringLiteral("11.111.111/0001-11")),
                     conhecimentosDaRelacaoDoCliente(QStringLiteral("01"), QStringLiteral("UNI"), QStringLiteral("00000001"),
                                                     QStringLiteral("11.111.111/0001-11")),
                     freteCarreteiroDaRelacao(QStringLiteral("01"), QStringLiteral("UNI"), QStringLiteral("00000001")),
                     ocorrenciasDaFilial({QStringLiteral("01"), d, e, QStringLiteral("001"), QStringLiteral("0000000001"), QStringLiteral("ABC-1234")}),
                     notasDoConhecimento(QStringLiteral("01"), QStringLiteral("000000000001")),
                     motoristaDoConhecimento(QStringLiteral("01"), QStringLiteral("000000000001")),
                     ocorrenciasSemSolucao({false, QString(), d, e, QString(), false, QString()}),
                     ocorrenciasSemSolucao({true, QStringLiteral("01"), d, e, QStringLiteral("11.111.111/0001-11"), true, QStringLiteral("AVARIA")}),
                     ocorrenciasDoCliente(QStringLiteral("11.111.111/0001-11"), QStringLiteral("01"), d, e, QString())};
    // Goes through the modes by name; a mode added to the enumeration has to be added to this list
    // as well.
    for (const ModoDoResumo m : {ModoDoResumo::EntregasPorFilial, ModoDoResumo::EntregasAgrupadas, ModoDoResumo::ColetasPorFilial,
                                 ModoDoResumo::ColetasAgrupadas})
        l.append(resumoDeOcorrencias(m, QString(), d, e));
    // Both values of the flag are needed, since each one selects a different constant in the two
    // functions.
    for (const bool coletas : {false, true}) {
        l.append(documentosEmitidos(coletas, d, e));
        l.append(ocorrenciasContadas(coletas, d, e));
    }
    // Wraps a constant statement that has no builder function. The list is taken by value and
    // moved into the result, so the braces at the calls below are not copied a second time.
    const auto fixa = [](const char *sql, data::Params p) { return Selecao{QString::fromUtf8(sql), std::move(p)}; };
    // The names given here must be those written in the statements: some use P0 and P1, others a
    // field name such as `CnpjCpf`. An empty list goes with a statement that has no placeholders.
    l << fixa(consultas::TodasAsFiliais, {}) << fixa(consultas::EnderecoDaFilial, {txtDoResumo("P0", QStringLiteral("01"))})
      << fixa(consultas::NomeDoMotorista, {txtDoResumo("CnpjCpf", QStringLiteral("111.111.111-11"))})
      << fixa(consultas::Cliente, {txtDoResumo("Cnpj", QStringLiteral("11.111.111/0001-11"))}) << fixa(consultas::CodigosDeOcorrencia, {})
      << fixa(consultas::DescricoesAguardandoSolucao, {})
      << fixa(consultas::EmissaoDoConhecimento, {txtDoResumo("P0", QStringLiteral("01")), txtDoResumo("P1", QStringLiteral("000000000001"))})
      << fixa(consultas::FiliaisMenosFR, {txtDoResumo("P0", QStringLiteral("FR"))});
    return l;
}

} // namespace cv::delivery::resumos
