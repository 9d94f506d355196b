/*
 * Holds SQL texts as compile-time constants with named placeholders; callers bind the values and
 * read columns by the aliases given, so renaming an alias or parameter breaks its reader. The
 * print statements start from one receipt and reach movement entries through the `FilialRecibo`
 * and `NumeroDoRecibo` stamped on them, since a receipt may take part of a movement. The last
 * group works earlier in the flow: it finds lists with a contract, finds or creates the holder's
 * open movement, links the list to it and copies the contract's entries in. The movement's number
 * must therefore be known before the linking and copying statements run.
 */
#pragma once
// The statements of the receipt's print data (TForm_ImpressaoRPA) and of the printed lists of
// receipts; parameters `Filial` and `NumeroDoRecibo` unless stated.

namespace cv::contracts::rpa::consulta {

// Layout "0001": the receipt with its holder; the company is the one of the branch in charge of
// the holder (`FilialResponsavel`) and its `Empresa`, empty when the holder has none.
inline constexpr auto CabecalhoDoRecibo =
    "select RPA.Filial, RPA.NumeroDoRecibo, RPA.Titular, RPA.DataDeCadastro, RPA.DataDeEmissao, RPA.DataDeAquisicao, "
    "RPA.ValorBruto, RPA.ValorLiquido, RPA.BaseCalculoINSS, RPA.AliquotaINSS, RPA.BaseCalculoIRRF, RPA.AliquotaIRRF, "
    "RPA.BaseCalculoSestSenat, RPA.AliquotaSestSenat, RPA.Situacao, RPA.Veiculo, Mot.CnpjCpf, Mot.Nome, Mot.PIS, Mot.RG, "
    "Mot.RgOrgaoEmissor, Mot.RgUf, Mot.FilialResponsavel, fr.Cnpj CnpjEmpresa, emp.RazaoSocial RazaoSocialEmpresa, "
    "fr.Cidade CidadeEmpresa from RPA left join MotoristaProprietario Mot on (Mot.CnpjCpf=RPA.Titular) left join FILIAL fr on "
    "(fr.Filial=Mot.FilialResponsavel) left join EMPRESA emp on (emp.Empresa=fr.Empresa) where RPA.Filial=:Filial and "
    "RPA.NumeroDoRecibo=:NumeroDoRecibo";
// Returns the whole table, where TabelaINSS stops at the first row of the same order. These are
// the table's present values: after a change of rates, a reprinted receipt still has its own base
// and rate in CabecalhoDoRecibo, but this set shows the new ones.
inline constexpr auto TabelaDoINSS = "select * from INSS order by Codigo";
// The test on `Credito` drops both zero and null amounts, so an entry with debit 50 and no credit
// is absent here and appears in DebitosDoRecibo. `Sequencia` keeps the order in which the entries
// were numbered when the receipt was written.
inline constexpr auto CreditosDoRecibo =
    "select * from RPALancamento where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo and Credito>0 order by Sequencia";
// Mirror of CreditosDoRecibo on the other column. The split follows the amounts stored in the
// entry, not the `DebitoCredito` of its code, so an unclassified code is still printed.
inline constexpr auto DebitosDoRecibo =
    "select * from RPALancamento where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo and Debito>0 order by Sequencia";

// DataSetProvider_ImpRPA (layout "0002"): the receipt with its holder, and its nested sets.
inline constexpr auto ImpRPA =
    "select RPA.Filial, RPA.NumeroDoRecibo, RPA.Titular, RPA.DataDeCadastro, RPA.DataDeEmissao, RPA.DataDeAquisicao, "
    "RPA.ValorBruto, RPA.ValorLiquido, RPA.BaseCalculoINSS, RPA.AliquotaINSS, RPA.BaseCalculoIRRF, RPA.AliquotaIRRF, "
    "RPA.BaseCalculoSestSenat, RPA.AliquotaSestSenat, RPA.RegistroDeSistema, RPA.Situacao, RPA.Veiculo, "
    "RPA.ContaPagarFilialLancamento, RPA.ContaPagarControle, Mot.Nome, Mot.TipoDeEndereco, Mot.Endereco, Mot.Numero, Mot.Bairro, "
    "Mot.Cidade, Mot.Uf, Mot.Cep, Mot.Telefone, Mot.Celular, Mot.INSSRecolhe, Mot.IRRFRecolhe, Mot.ISSRecolhe, "
    "Mot.SestSenatRecolhe, Mot.ISSAliquota, Mot.ContaBanco, Mot.ContaAgencia, Mot.ContaNumero, Mot.ContaTipo, "
    "Mot.AceitaCreditoEmConta, Mot.Agregado from RPA left join MotoristaProprietario Mot on (Mot.CnpjCpf=RPA.Titular) where "
    "RPA.Filial=:Filial and RPA.NumeroDoRecibo=:NumeroDoRecibo";
// Credits and debits come together, in entry order. The left join keeps an entry whose code is not
// registered in ContaCorrenteParaFrete, with null description and type; an inner join would drop
// its amount from the printed receipt.
inline constexpr auto ImpRPAL =
    "select l.CodigoDoLancamento, l.Debito, l.Credito, cc.DebitoCredito, cc.Sistema, cc.Descricao, cc.TipoLancamento, "
    "l.Historico from RPALancamento l left join ContaCorrenteParaFrete cc on (cc.CodigoDoLancamento=l.CodigoDoLancamento) "
    "where l.Filial=:Filial and l.NumeroDoRecibo=:NumeroDoRecibo order by l.Sequencia";
// The join on `FilialRecibo` and `NumeroDoRecibo` matters because one movement's entries can be
// spread over several receipts. If a movement has a credit of 100 taken by one receipt and 40 by
// another, the first sums 100 and the second 40; without that condition both would show 140.
// Having no grouping, it returns one row even for a receipt without movements, with both sums at
// 0.
inline constexpr auto ImpRPAMA =
    "select COALESCE(Sum(cc.Debito),0) Debito, COALESCE(Sum(cc.Credito),0) Credito from RPAMovimentoDeAutonomo rma inner join "
    "MovimentoDeAutonomoCC cc on (cc.FilialLancamento=rma.FilialLancamento and cc.Lancamento=rma.Lancamento and "
    "cc.FilialRecibo=rma.Filial and cc.NumeroDoRecibo=rma.NumeroDoRecibo) where rma.Filial=:Filial and "
    "rma.NumeroDoRecibo=:NumeroDoRecibo";
// `Credito` and `Debito` are the amounts InsereRelacao stored with the receipt, not a new sum of
// the contract's entries, so later contract changes do not alter the print. Once
// ApagaRelacoesDoRecibo has run for the receipt, this set is empty.
inline constexpr auto ImpRPARE =
    "select FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, RelacaoDeEntrega, Emissao, Credito, Debito from RPARelacaoDeEntrega "
    "where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo order by FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, "
    "RelacaoDeEntrega";
// the receipt's movements; `FilialRecibo` and `NumeroDoRecibo` link their entries
inline constexpr auto ImpMA =
    "select ma.FilialLancamento, ma.Lancamento, ma.Veiculo, ma.Situacao, ma.Titular, rma.Filial FilialRecibo, rma.NumeroDoRecibo, "
    "v.Marca, v.Tipo, v.ProprioParticular, v.Ano, v.Cor, v.Certificado, v.Registro, v.Cidade, v.Uf, v.TitularRPA, "
    "vm.Descricao DescricaoMarca, vt.Descricao DescricaoTipo from RPAMovimentoDeAutonomo rma inner join MovimentoDeAutonomo ma "
    "on (ma.FilialLancamento=rma.FilialLancamento and ma.Lancamento=rma.Lancamento) left join Veiculo v on (v.Placa=ma.Veiculo) "
    "left join VeiculoMarca vm on (vm.Marca=v.Marca) left join VeiculoTipo vt on (vt.Tipo=v.Tipo) where rma.Filial=:Filial and "
    "rma.NumeroDoRecibo=:NumeroDoRecibo order by ma.FilialLancamento, ma.Lancamento";
// a movement's entries that this receipt took
inline constexpr auto ImpMACC =
    "select cc.FilialLancamento, cc.Lancamento, cc.CodigoDoLancamento, cc.DataDoLancamento, cc.Debito, cc.Credito, cc.Observacao, "
    "cc.FilialCVF, cc.ControleCVF, cf.DebitoCredito, cf.Sistema, cf.Descricao, cf.TipoLancamento from MovimentoDeAutonomoCC cc "
    "left join ContaCorrenteParaFrete cf on (cf.CodigoDoLancamento=cc.CodigoDoLancamento) where "
    "cc.FilialLancamento=:FilialLancamento and cc.Lancamento=:Lancamento and cc.FilialRecibo=:FilialRecibo and "
    "cc.NumeroDoRecibo=:NumeroDoRecibo order by cc.DataDoLancamento, cc.Sequencia";

// Mode "Automatico".
inline constexpr auto RelacoesParaImpressao =
    "Select Filial,RelacaoDeEntrega from RPARelacaoDeEntrega where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo";
// Searches by the trip's branch and number and returns the pair that ConhecimentosDoContrato takes
// as `FilialCF` and `ControleCF`. No row means that no contract is registered for the trip; if
// several match, their order is not fixed.
inline constexpr auto ContratoDaRelacao =
    "Select FilialCF,ControleCF from ContratoDeFrete where FilialViagem=:FilialViagem and NumeroDaViagem=:NumeroDaViagem";
// Layout "0003": the bills of the delivery lists of one freight contract.
inline constexpr auto ConhecimentosDoContrato =
    "Select RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, C.Conhecimento, C.DataDeEmissao, TPA.Diaria, TPA.Codigo, "
    "TPA.TipoDeVeiculo, TPA.Descricao, Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario from RelacaoDeEntrega RE left "
    "join RelacaoDeEntregaConhecimento REC on (REC.Filial=RE.Filial and REC.Serie=RE.Serie and "
    "REC.RelacaoDeEntrega=RE.RelacaoDeEntrega) left join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and "
    "C.Controle=REC.Controle) left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) left join Cliente Des on "
    "(Des.Cnpj=C.CnpjDestinatario) left join TabelaPagamentoAutonomos TPA on (TPA.Filial=RE.Filial and "
    "TPA.Codigo=C.TabelaDoVeiculo) left join ContratoDeFrete CF on (CF.Filial=RE.FilialContrato and "
    "CF.Controle=RE.ControleContrato) where CF.FilialCF=:FilialCF and CF.ControleCF=:ControleCF order by RE.RelacaoDeEntrega, "
    "C.Conhecimento";
// All joins are left joins, so a receipt without a vehicle, or whose holder is not registered,
// still gives its row with those columns null.
inline constexpr auto TitularDoRecibo =
    "Select RPA.NumeroDoRecibo, RPA.DataDeAquisicao, RPA.Titular, RPA.Veiculo, vt.Descricao DescricaoTipo, vm.Descricao "
    "DescricaoMarca, Mot.Nome, Mot.Telefone, Mot.Celular from RPA left join MotoristaProprietario Mot on "
    "(Mot.CnpjCpf=RPA.Titular) left join Veiculo v on (v.Placa=RPA.Veiculo) left join VeiculoTipo vt on (vt.Tipo=v.Tipo) left "
    "join VeiculoMarca vm on (vm.Marca=v.Marca) where RPA.Filial=:Filial and RPA.NumeroDoRecibo=:NumeroDoRecibo";
// No date range is applied: the set is bounded by the receipt that took the entries, and the dates
// only order it. The bound `DebitoCredito` picks the side by the classification of the entry's
// code, not by its amounts. The inner join leaves out entries whose code is not registered.
inline constexpr auto DebitosNoPeriodo =
    "Select cc.CodigoDoLancamento, cc.DataDoLancamento, cc.Debito, cc.Observacao, cf.Descricao from MovimentoDeAutonomoCC cc "
    "inner join CONTACORRENTEPARAFRETE cf on (cf.CodigoDoLancamento=cc.CodigoDoLancamento) where cc.FilialRecibo=:FilialRecibo "
    "and cc.NumeroDoRecibo=:NumeroDoRecibo and cf.DebitoCredito=:DebitoCredito order by cc.DataDoLancamento, cc.Sequencia";
// One row per entry of the receipt, in no fixed order. Where the text of the first entry is
// wanted, EntradasDoRecibo picks it by the lowest `Sequencia`.
inline constexpr auto HistoricoDoRecibo =
    "Select Historico from RPALancamento where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo";
// The form type is matched as literal text, so it must equal the registered value exactly. A
// branch with no such form gives no row, and one with several series gives several.
inline constexpr auto FormularioDoRecibo =
    "Select Serie, CodigoDoFormulario From FormularioSerieFilial where Filial=:Filial and "
    "TipoDeFormulario='RECIBO DE PAGAMENTO AUTONOMO'";

// The page-report receipt: one row per movement entry the receipt took (each once), with the
// receipt and its holder; the receipt's own entries are read apart (EntradasDoRecibo).
inline constexpr auto ImpReciboNovo =
    "Select RPA.DataDeCadastro, RPA.Filial, RPA.NumeroDoRecibo, RPA.Titular, RPA.DataDeEmissao EmissaoRPA, RPA.Veiculo, Mot.Nome, "
    "Mot.Telefone, Mot.Celular, cc.CodigoDoLancamento, cc.Debito, cc.Credito, cc.Observacao, cc.DataDoLancamento, cf.Descricao, "
    "cf.DebitoCredito, vm.Descricao DescricaoMarca, vt.Descricao DescricaoTipo from RPA left join MotoristaProprietario Mot on "
    "(Mot.CnpjCpf=RPA.Titular) left join RPAMovimentoDeAutonomo rma on (rma.Filial=RPA.Filial and "
    "rma.NumeroDoRecibo=RPA.NumeroDoRecibo) left join MovimentoDeAutonomoCC cc on (cc.FilialLancamento=rma.FilialLancamento and "
    "cc.Lancamento=rma.Lancamento and cc.FilialRecibo=rma.Filial and cc.NumeroDoRecibo=rma.NumeroDoRecibo) left join "
    "ContaCorrenteParaFrete cf on (cf.CodigoDoLancamento=cc.CodigoDoLancamento) left join Veiculo v on (v.Placa=RPA.Veiculo) left "
    "join VeiculoMarca vm on (vm.Marca=v.Marca) left join VeiculoTipo vt on (vt.Tipo=v.Tipo) where RPA.Filial=:Filial and "
    "RPA.NumeroDoRecibo=:NumeroDoRecibo order by cc.DataDoLancamento, cc.FilialLancamento, cc.Lancamento, cc.Sequencia";
// Kept out of ImpReciboNovo because joining these entries there would multiply rows: 3 movement
// entries and 2 receipt entries would give 6 rows and inflate both totals. The sums have no
// grouping, so one row comes back even without entries, with totals 0 and a null `Historico`. The
// subquery takes the text of the entry with the lowest `Sequencia`.
inline constexpr auto EntradasDoRecibo =
    "Select COALESCE(Sum(l.Debito),0) DebitoTotal, COALESCE(Sum(l.Credito),0) CreditoTotal, (Select h.Historico from "
    "RPALancamento h where h.Filial=:Filial and h.NumeroDoRecibo=:NumeroDoRecibo order by h.Sequencia LIMIT 1) Historico from "
    "RPALancamento l where l.Filial=:Filial and l.NumeroDoRecibo=:NumeroDoRecibo";
// One row per bill on the receipt's lists. The inner joins make the set empty for a receipt that
// paid no list, and leave out lists without bills. `ValorBruto` belongs to the receipt and repeats
// on each row: with 3 bills, a gross of 1000 appears three times and must not be summed.
// `DestinoRemetente` carries the recipient's name, while `Remetente` carries the sender's. The
// redispatch columns are null when the bill has none.
inline constexpr auto ConhecimentosDoRecibo =
    "Select RPA.Filial, RPA.NumeroDoRecibo, RPA.Titular, RPA.DataDeEmissao EmissaoRPA, RPA.ValorBruto, RPA.Veiculo, Mot.Nome, "
    "Mot.Telefone, Mot.Celular, RPARE.FilialRelacaoDeEntrega, RPARE.SerieRelacaoDeEntrega, RPARE.RelacaoDeEntrega, "
    "CTe.Conhecimento, CTe.DataDeEmissao EmissaoCTe, Des.RazaoSocial DestinoRemetente, Des.Cidade DestinoCidade, Des.Uf DestinoUF, "
    "Red.RazaoSocial RazaoRedespacho, Red.Cidade CidadeRedespacho, Red.Uf UFRedespacho, Rem.RazaoSocial Remetente from RPA inner "
    "join RPARelacaoDeEntrega RPARE on (RPARE.Filial=RPA.Filial and RPARE.NumeroDoRecibo=RPA.NumeroDoRecibo) left join "
    "MotoristaProprietario Mot on (Mot.CnpjCpf=RPA.Titular) inner join RelacaoDeEntregaConhecimento REC on "
    "(REC.Filial=RPARE.FilialRelacaoDeEntrega and REC.Serie=RPARE.SerieRelacaoDeEntrega and "
    "REC.RelacaoDeEntrega=RPARE.RelacaoDeEntrega) inner join Conhecimento CTe on (CTe.FilialLancamento=REC.FilialLancamento and "
    "CTe.Controle=REC.Controle) left join Cliente Des on (Des.Cnpj=CTe.CnpjDestinatario) left join Cliente Red on "
    "(Red.Cnpj=CTe.CnpjRedespacho) left join Cliente Rem on (Rem.Cnpj=CTe.CnpjRemetente) where RPA.Filial=:Filial and "
    "RPA.NumeroDoRecibo=:NumeroDoRecibo order by RPARE.RelacaoDeEntrega, CTe.Conhecimento";

// Batch printing.
inline constexpr auto RecibosParaImpressao =
    "Select RPA.DataDeEmissao,RPA.Filial,RPA.NumeroDoRecibo,RPA.DataDeCadastro,Mot.Nome, RPA.Situacao from RPA left join "
    "MotoristaProprietario Mot on (Mot.CnpjCpf=RPA.Titular) where RPA.Filial=:Filial ";
// The receipt number is bound as `Recibo` here, unlike in the neighbouring statements. Rows come
// in no fixed order; LancamentosDoRecibo reads the same entries sorted by `Sequencia`.
inline constexpr auto LancamentosParaImpressao = "Select * from RPALancamento where Filial=:Filial and NumeroDoRecibo=:Recibo";
// the marking of the server: a waiting receipt of the session's branch becomes printed
inline constexpr auto MarcaImpresso =
    "Update RPA set Situacao='DOCUMENTO IMPRESSO' where Filial=:Filial and NumeroDoRecibo=:NumeroDoRecibo and "
    "Situacao='AGUARDANDO IMPRESSAO'";

// The report of receipts with a payable, set by SelecionaRelacaoDeRPA for DataSetProvider_RelacaoDeRPA.
inline constexpr auto RelacaoDeRPA =
    "select rpa.Filial, rpa.NumeroDoRecibo, rpa.DataDeCadastro, rpa.Titular, mot.Nome NomeDoTitular, fil.Sigla, "
    "rpa.BaseCalculoINSS, rpa.BaseCalculoIRRF, rpa.BaseCalculoSestSenat, rpa.ValorBruto, "
    "COALESCE(Sum(dcc.Debito),0)-COALESCE(Sum(dcc.Credito),0) ValorLiquido, COALESCE(Sum(dcc.Credito),0) Descontos, "
    "mot.ContaBanco, mot.ContaAgencia, mot.ContaNumero, mot.ContaTipo, mot.AceitaCreditoEmConta, "
    "COALESCE(Min(mot.ContaTitular),mot.Nome) TitularDaConta from RPA rpa inner join MotoristaProprietario mot on "
    "(mot.CnpjCpf=rpa.Titular) inner join RPAContaPagar rcp on (rcp.Filial=rpa.Filial and rcp.NumeroDoRecibo=rpa.NumeroDoRecibo) "
    "inner join ContaPagarDuplicataCC dcc on (dcc.FilialLancamento=rcp.FilialLancamento and dcc.Controle=rcp.Controle) inner "
    "join FILIAL fil on (fil.Filial=rpa.Filial) where rpa.Filial like :Filial and rpa.DataDeCadastro between :DataInicial and "
    ":DataFinal and rpa.Titular like :Titular group by rpa.Filial, rpa.NumeroDoRecibo, rpa.DataDeCadastro, rpa.Titular, mot.Nome, "
    "fil.Sigla, rpa.BaseCalculoINSS, rpa.BaseCalculoIRRF, rpa.BaseCalculoSestSenat, rpa.ValorBruto, mot.ContaBanco, "
    "mot.ContaAgencia, mot.ContaNumero, mot.ContaTipo, mot.AceitaCreditoEmConta";
// Lists every branch, unfiltered. RelacaoDeRPA compares the branch with `like`, so binding one
// code from here restricts the report to it, while "%" takes all branches.
inline constexpr auto FiliaisDoRelatorio = "Select Filial,Sigla from FILIAL";

// The customer screen's pay road (AcertaREMovimentoAutonomo): the branch's lists with a contract,
// up to the cut-off, paid by no receipt; an empty plate or holder takes every one.
inline constexpr auto RelacoesComContrato =
    "Select re.Filial, re.Serie, re.RelacaoDeEntrega, re.Emissao, re.Placa, re.TitularRPA, re.FilialContrato, re.ControleContrato "
    "from RelacaoDeEntrega re where re.Filial=:Filial and re.Emissao<=:DataFinal and COALESCE(re.ControleContrato,'')<>'' and "
    "COALESCE(re.TitularRPA,'')<>'' and COALESCE(re.Placa,'')<>'' and COALESCE(re.Situacao,'')<>'CANCELADA' and "
    "(:Placa='' or re.Placa=:Placa) and (:Titular='' or re.TitularRPA=:Titular) and not exists (Select 1 from "
    "RPARelacaoDeEntrega rre where rre.Filial=re.Filial and rre.FilialRelacaoDeEntrega=re.Filial and "
    "rre.SerieRelacaoDeEntrega=re.Serie and rre.RelacaoDeEntrega=re.RelacaoDeEntrega) order by re.Placa, re.TitularRPA, "
    "re.Emissao, re.RelacaoDeEntrega";
// Takes the lowest number when several movements are open: with 12 and 15 open, 12 is returned, so
// new lists keep gathering in the same movement until it closes. No row means the plate and holder
// have none open in the branch, the case NovoMovimentoDoTitular serves.
inline constexpr auto MovimentoEmAberto =
    "Select Lancamento from MovimentoDeAutonomo where FilialLancamento=:Filial and Veiculo=:Placa and Titular=:Titular and "
    "Situacao='EM ABERTO' order by Lancamento LIMIT 1";
// The number is the caller's to supply; nothing here generates it. The state must be written as
// "EM ABERTO", since MovimentoEmAberto and MovimentosDoVeiculo search for that exact text. The
// movement's own list columns are not set here but by RelacaoDoMovimento, and CondicaoDoVeiculo
// does not offer a movement until they point to a list.
inline constexpr auto NovoMovimentoDoTitular =
    "Insert into MovimentoDeAutonomo (FilialLancamento, Lancamento, Veiculo, RegistroDeSistema, Situacao, Titular) values "
    "(:Filial, :Lancamento, :Placa, 'SIM', 'EM ABERTO', :Titular)";
// The select without a table yields one row of bound values, or none when the same link already
// exists. Repeating it for a list is therefore harmless to the link table, and zero affected rows
// means already linked, not failed.
inline constexpr auto LigaRelacaoAoMovimento =
    "Insert into MovimentoDeAutonomoRE (FilialLancamento, Lancamento, Filial, Serie, RelacaoEntrega) Select :FilialLancamento, "
    ":Lancamento, :FilialRE, :SerieRE, :RE where not exists (Select 1 from MovimentoDeAutonomoRE where "
    "FilialLancamento=:FilialLancamento and Lancamento=:Lancamento and Filial=:FilialRE and Serie=:SerieRE and "
    "RelacaoEntrega=:RE)";
// A movement has room for one list in its own columns, while MovimentoDeAutonomoRE keeps them all.
// Each run overwrites the last: after lists 101 and 102, the movement names 102 and both remain
// linked. The list named here is the one whose issue date and payment the selections of open
// movements check.
inline constexpr auto RelacaoDoMovimento =
    "Update MovimentoDeAutonomo set Filial=:FilialRE, Serie=:SerieRE, RelacaoDeEntrega=:RE where "
    "FilialLancamento=:FilialLancamento and Lancamento=:Lancamento";
// Counts the contract's entries across all movements, not just the current one, by the origin that
// ItemDoContrato records. A contract with 3 entries gives 0 before copying and 3 after, so the
// check has to come before its first insert, or it would count the copy in progress.
inline constexpr auto ContratoJaLancado =
    "Select Count(*) from MovimentoDeAutonomoCC where FilialCVF=:FilialCVF and ControleCVF=:ControleCVF";
// `FilialCVF` and `ControleCVF` are the contract's key, returned by RelacoesComContrato as
// `FilialContrato` and `ControleContrato`. A contract without entries gives no rows, so nothing is
// there to copy and ContratoJaLancado stays at 0 for it.
inline constexpr auto LancamentosDoContratoDaLista =
    "Select CodigoDoLancamento, Debito, Credito, Historico from ContratoDeFreteLancamento where Filial=:FilialCVF and "
    "Controle=:ControleCVF order by Sequencia";
// The cast makes the maximum numeric: compared as text, "9" would beat "10" and the next number
// would repeat 10. A movement without entries gives 0, so counting on from it starts at 1. The
// numbering is per movement, so it has to be read again when the movement changes.
inline constexpr auto UltimaSequenciaDoMovimento =
    "Select COALESCE(Max(Cast(Sequencia as Integer)),0) from MovimentoDeAutonomoCC where FilialLancamento=:FilialLancamento and "
    "Lancamento=:Lancamento";
// The receipt columns are not filled, which leaves the entry open for MarcaItens to stamp later.
// `Data` decides when it can be paid: TotaisDoMovimento leaves out an entry dated after the
// cut-off. The contract's key must be written with each entry, because ContratoJaLancado
// recognises a copied contract by it alone.
inline constexpr auto ItemDoContrato =
    "Insert into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, DataDoLancamento, Debito, "
    "Credito, Observacao, FilialCVF, ControleCVF) values (:FilialLancamento, :Lancamento, :Sequencia, :Codigo, :Data, :Debito, "
    ":Credito, :Observacao, :FilialCVF, :ControleCVF)";
// The flag is returned as stored, so a null reaches the caller as null, and an unknown branch
// gives no row at all.
inline constexpr auto FilialUsaPlanoDeContas = "Select UsaPlanoDeContas from FILIAL where Filial=:Filial";
// The account and cost centre are set up per branch and kind of entry, with the kind bound by the
// caller. A branch without that setup gives no row, which is different from a row with null ids.
inline constexpr auto ContaDoRPA =
    "Select IdPlanoDeConta,IdCentroDeCusto from  LancamentoAutomaticoContaECusto where Filial=:Filial and "
    "TipoDeLancamento=:TipoDeLancamento";

} // namespace cv::contracts::rpa::consulta
