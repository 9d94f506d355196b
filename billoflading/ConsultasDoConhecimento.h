/*
 * Supplies the provider and method names and the SQL texts behind the bill search, its tabs and
 * its printouts, all as string constants. A bill search returns rows carrying FilialLancamento and
 * Controle, and most tab statements take that pair as :P0 and :P1. Other tabs work from values
 * read earlier, such as the two CNPJs, the four city codes or the three parts of an invoice key.
 * Parameters are numbered from :P0, except in the nested detail statements, which name the columns
 * of their parent row. Text shared by several statements sits in macros that are undefined after
 * their last use, so they do not leak into including files.
 */
#pragma once
// The named SQL of the bill of lading query screen and of its printouts, in the dialect both back
// ends share. The screen names a statement and sends its values; the server binds them (dates as
// dates, typed names as LIKE prefixes with their own wildcards escaped) and serves the rows.
// Implicit joins stay inner joins: a bill whose party has no client row is not listed. Lists
// without an order of their own come in key order, so both engines agree.

namespace cv::billoflading::consultaconhecimento {

inline constexpr auto ProviderConsulta = "DataSetProvider_ConhecimentoConsulta";
inline constexpr auto ProviderOcorrencias = "DataSetProvider_CnhOcoConsulta";
inline constexpr auto ProviderFatura = "DataSetProvider_CR";
inline constexpr auto MetodoConsulta = "ConsultaDeConhecimento";
inline constexpr auto MetodoBloqueio = "BloqueiaFaturamentoDoConhecimento";

// A macro rather than a constant, because the compiler joins adjacent string literals but cannot
// join a literal to a const char pointer. The text ends in "and ", so every use must go on with a
// condition. PorControle, for one, continues it with "Cnh.FilialLancamento=:P0 and
// Cnh.Controle=:P1" and then the order clause. The aliases Cnh, Rem and Des are what those
// conditions may refer to.
#define CV_RESULTADO_DO_CONHECIMENTO                                                                                          \
    "Select Cnh.FilialLancamento,Cnh.Controle,Cnh.CnpjResponsavelPeloFrete,Cnh.FilialOrigem,Cnh.SerieDoConhecimento,"       \
    "Cnh.Conhecimento,Cnh.DataDeEmissao,Cnh.SituacaoDaImpressaoDoCtrc,Cnh.CnpjRemetente,Cnh.CnpjDestinatario,"              \
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario from CONHECIMENTO Cnh, CLIENTE Rem, CLIENTE Des "        \
    "where Cnh.CnpjRemetente=Rem.Cnpj and Cnh.CnpjDestinatario=Des.Cnpj and "
// The leading space matters: without it a condition ending in :P2 would run on as ":P2Order By",
// and the parameter would be read as P2Order.
#define CV_ORDEM_DO_CONHECIMENTO " Order By Cnh.FilialLancamento, Cnh.Controle"

// The bill searches; the bar code uses the control's statement with its two parts.
inline constexpr auto PorConhecimento = CV_RESULTADO_DO_CONHECIMENTO
    "Cnh.FilialLancamento=:P0 and Cnh.SerieDoConhecimento=:P1 and Cnh.Conhecimento=:P2" CV_ORDEM_DO_CONHECIMENTO;
// The condition already fixes both order columns, so the order clause changes nothing here; it is
// kept for uniformity with the other searches.
inline constexpr auto PorControle =
    CV_RESULTADO_DO_CONHECIMENTO "Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1" CV_ORDEM_DO_CONHECIMENTO;
// The parentheses around the or are essential, since and binds tighter. Without them the sender's
// bills would ignore the dates, and the recipient's branch would lose the join conditions and pair
// each bill with unrelated clients. Binding one CNPJ to both :P0 and :P1 finds a client in either
// role. Both date limits are inclusive: with 1 March and 31 March, bills dated on those two days
// are listed.
inline constexpr auto PorCnpjRemDes = CV_RESULTADO_DO_CONHECIMENTO
    "(Cnh.CnpjRemetente=:P0 or Cnh.CnpjDestinatario=:P1) and Cnh.DataDeEmissao>=:P2 and Cnh.DataDeEmissao<=:P3"
    CV_ORDEM_DO_CONHECIMENTO;
// Selects the same rows as PorCnpjRemDes for the same values, as the extra parentheses around the
// dates do not alter the logic. A change to the condition of one should be weighed for the other.
inline constexpr auto DoCliente = CV_RESULTADO_DO_CONHECIMENTO
    "(Cnh.CnpjRemetente=:P0 or Cnh.CnpjDestinatario=:P1) and (Cnh.DataDeEmissao>=:P2 and Cnh.DataDeEmissao<=:P3)"
    CV_ORDEM_DO_CONHECIMENTO;

// Starts from the notes, so it returns one row per matching note and a bill can appear more than
// once. Only the note number is tested, with no series, sender or date, so bills of unrelated
// senders can come back together. SerieDaNota closes the order, to settle rows of one bill whose
// notes share a number.
inline constexpr auto PorNotaFiscal =
    "Select Nf.NotaFiscal,Nf.FilialLancamento,Nf.Controle,Cnh.FilialOrigem,Cnh.CnpjResponsavelPeloFrete,"
    "Cnh.SerieDoConhecimento,Cnh.Conhecimento,Cnh.DataDeEmissao, Cnh.SituacaoDaImpressaoDoCtrc,Cnh.CnpjRemetente,"
    "Cnh.CnpjDestinatario,Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario from CONHECIMENTONOTAFISCAL Nf, "
    "CONHECIMENTO Cnh, CLIENTE Rem, CLIENTE Des where Nf.FilialLancamento=Cnh.FilialLancamento and Nf.Controle=Cnh.Controle "
    "and Cnh.CnpjRemetente=Rem.Cnpj  and Cnh.CnpjDestinatario=Des.Cnpj and Nf.NotaFiscal=:P0"
    " Order By Nf.FilialLancamento, Nf.Controle, Nf.SerieDaNota";

// P0 is a LIKE pattern with '\' as its escape.
inline constexpr auto ClientesPorRazaoSocial =
    "Select Cnpj,RazaoSocial,TipoDeEndereco,Endereco,Cidade,Uf from CLIENTE where RazaoSocial Like :P0 ESCAPE '\\' "
    "Order By Cnpj";
// The second column is Fantasia here and RazaoSocial in the statement above, so a reader cannot
// use one column name for both. In the C++ text '\\' is a single backslash, which is what SQL
// receives. The pattern 50\%% thus matches names that begin with 50%, the first percent sign being
// literal and the second the wildcard.
inline constexpr auto ClientesPorFantasia =
    "Select Cnpj,Fantasia,TipoDeEndereco,Endereco,Cidade,Uf from CLIENTE where Fantasia Like :P0 ESCAPE '\\' Order By Cnpj";

// Spelled out instead of using the shared opening, because the payer needs a third CLIENTE in the
// from clause, ahead of the where. It can still take the shared order clause, since it keeps the
// alias Cnh. A bill whose payer has no client row is not listed, even when sender and recipient
// have theirs.
inline constexpr auto PorResponsavel =
    "Select Cnh.FilialLancamento,Cnh.Controle,Cnh.FilialOrigem, Cnh.SerieDoConhecimento,Cnh.Conhecimento,Cnh.DataDeEmissao, "
    "Cnh.SituacaoDaImpressaoDoCtrc,Cnh.CnpjRemetente,Cnh.CnpjDestinatario, Cnh.CnpjResponsavelPeloFrete,"
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Res.RazaoSocial as Responsavel from CONHECIMENTO Cnh, "
    "CLIENTE Rem, CLIENTE Des, CLIENTE Res where Cnh.CnpjRemetente=Rem.Cnpj and Cnh.CnpjDestinatario=Des.Cnpj and "
    "Cnh.CnpjResponsavelPeloFrete=Res.Cnpj and Res.RazaoSocial like :P0 ESCAPE '\\' and Cnh.DataDeEmissao>=:P1 and "
    "Cnh.DataDeEmissao<=:P2" CV_ORDEM_DO_CONHECIMENTO;

#undef CV_RESULTADO_DO_CONHECIMENTO
#undef CV_ORDEM_DO_CONHECIMENTO

// The tabs, each read with the current bill.
inline constexpr auto RemetenteDestinatario =
    "Select Rem.Cnpj as RemCnpj,Rem.Inscricao as RemInscricao,Rem.Fantasia as RemFantasia,Rem.RazaoSocial as RemRazaoSocial,"
    "Rem.TipoDeEndereco as RemTipoDeEndereco,Rem.Endereco as RemEndereco,Rem.Numero as RemNumero, Rem.Bairro as RemBairro,"
    "Rem.Cidade as RemCidade,Rem.Uf as RemUf,Rem.Cep as RemCep,Des.Cnpj as DesCnpj,Des.Inscricao as DesInscricao,"
    "Des.Fantasia as DesFantasia,Des.RazaoSocial as DesRazaoSocial,Des.TipoDeEndereco as DesTipoDeEndereco,"
    "Des.Endereco as DesEndereco,Des.Numero as DesNumero,Des.Bairro as DesBairro,Des.Cidade as DesCidade,Des.Uf as DesUf,"
    "Des.Cep as DesCep from CLIENTE Rem, CLIENTE Des where Rem.Cnpj=:P0 and Des.Cnpj=:P1";

// Uses left joins throughout, unlike the searches, so the bill opens even when a branch, a party
// or a billing row is missing; only the looked-up columns are then null. DescricaoBloqueio is
// reached in two steps, through the billing row to the block's description, and is null when
// either step finds nothing. The aliases keep the looked-up names apart from the bill's own
// columns, which Cnh.* brings in whole.
inline constexpr auto ConhecimentoCompleto =
    "Select FB.Descricao DescricaoBloqueio, Cnh.*, FilLan.Sigla as SiglaLancamento, FilOri.Sigla as SiglaOrigem, "
    "FilDes.Sigla as SiglaDestino,Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, "
    "Res.RazaoSocial as Responsavel, Res.TipoDeEndereco as ResTipoDeEndereco, Res.Endereco as ResEndereco, "
    "Res.Numero as ResNumero, Res.Cidade as ResCidade, Res.Uf as ResUf, Res.Cep as ResCep, Res.Inscricao as ResInscricao "
    "from CONHECIMENTO Cnh left join FILIAL FilLan on (FilLan.Filial=Cnh.FilialLancamento) "
    "left join FILIAL FilOri on (Cnh.FilialOrigem=FilOri.Filial) left join FILIAL FilDes on (Cnh.FilialDestino=FilDes.Filial) "
    "left join CLIENTE Rem on (Cnh.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (Cnh.CnpjDestinatario=Des.Cnpj) "
    "left join CLIENTE Res on (Cnh.CnpjResponsavelPeloFrete=Res.Cnpj) "
    "left join CONHECIMENTOAFATURAR CF on (CF.FilialLancamento=Cnh.FilialLancamento and CF.Controle=Cnh.Controle) "
    "left join FATURAMENTOBLOQUEIO FB on (FB.CodigoDeBloqueio=CF.CodigoDeBloqueio) "
    "where Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1 ";

// No row when any of the four codes is missing.
inline constexpr auto LocalCalculoDaCidade =
    "Select LocCol.Cidade as CidadeLocalColeta, LocCol.Uf as UfLocalColeta, LocEnt.Cidade as CidadeLocalEntrega,"
    "LocEnt.Uf as UfLocalEntrega, CalDe.Cidade as CidadeCalculadoDe, CalDe.Uf as UfCalculadoDe,"
    "CalAte.Cidade as CidadeCalculadoAte, CalAte.Uf as UfCalculadoAte from CIDADE LocCol, CIDADE LocEnt, CIDADE CalDe, "
    "CIDADE CalAte where LocCol.CodigoDaCidade=:P0 and LocEnt.CodigoDaCidade=:P1 and CalDe.CodigoDaCidade=:P2 and "
    "CalAte.CodigoDaCidade=:P3";

// SerieDaNota settles the order of notes with the same number but is not returned, so two such
// rows can differ only in their other values.
inline constexpr auto NotasDoConhecimento =
    "Select NotaFiscal,Volumes,Peso,ValorDaNota,DANFE from CONHECIMENTONOTAFISCAL where FilialLancamento=:P0 and Controle=:P1 "
    "Order By NotaFiscal, SerieDaNota";

// All the joins are inner, so a trip is shown only when its owner, driver, vehicle, vehicle type,
// brand and both branches are all on file. MOTORISTAPROPRIETARIO is joined twice, once as owner
// and once as driver, which also works when one person is both. A bill carried on several trips
// gives rows for each, in order of branch and trip number.
inline constexpr auto ViagemManifestoCnh =
    "Select ViaManCnh.*,ViaMan.FilialDestino,Via.Placa, Via.SegundaPlaca, Via.Motorista, Via.Proprietario, Via.Emissao,"
    "Via.DataSaida,Via.HoraSaida, Via.DataPrevisaoChegada, Via.HoraPrevisaoChegada, Via.Conferente,Via.Arrumador, "
    "Via.Situacao, Pro.Nome as NomeProprietario, Mot.Nome as NomeMotorista, Mot.Telefone, Mot.Celular, Vei.Cor,"
    "Tip.Descricao as DescricaoTipo, Mar.Descricao as DescricaoMarca, FilOri.Sigla as SiglaOrigem, "
    "FilDes.Sigla as SiglaDestino from VIAGEMMANIFESTO ViaMan, VIAGEMMANIFESTOCONHECIMENTO ViaManCnh, FILIAL FilOri, "
    "FILIAL FilDes, VIAGEM Via, MOTORISTAPROPRIETARIO Pro, MOTORISTAPROPRIETARIO Mot, VEICULO Vei, VEICULOTIPO Tip, "
    "VEICULOMARCA Mar where Via.Filial=ViaMan.Filial and Via.NumeroDaViagem=ViaMan.NumeroDaViagem and "
    "ViaMan.Filial=FilOri.Filial and ViaMan.FilialDestino=FilDes.Filial and ViaManCnh.Filial=Via.Filial and "
    "ViaManCnh.NumeroDaViagem=Via.NumeroDaViagem and Pro.CnpjCpf=Via.Proprietario and Mot.CnpjCpf=Via.Motorista and "
    "Via.Placa=Vei.Placa and Vei.Tipo=Tip.Tipo and Vei.Marca=Mar.Marca and ViaManCnh.FilialLancamento=:P0 and "
    "ViaManCnh.Controle=:P1 Order By ViaManCnh.Filial, ViaManCnh.NumeroDaViagem";

// A delivery list is identified by branch, series and number together, so all three parts are
// compared; dropping one would attach the bill to other lists that share the rest. As with the
// trips, a list whose driver, owner, vehicle or branch is not on file does not appear.
inline constexpr auto RelacaoDeEntrega =
    "Select RelEntCnh.FilialLancamento,RelEntCnh.Controle, RelEnt.*,Pro.Nome as NomeProprietario, Mot.Nome as NomeMotorista, "
    "Mot.Telefone, Mot.Celular, Vei.Cor,Tip.Descricao as DescricaoTipo, Mar.Descricao as DescricaoMarca, Fil.Sigla "
    "from RELACAODEENTREGA RelEnt, RELACAODEENTREGACONHECIMENTO RelEntCnh,MOTORISTAPROPRIETARIO Pro, "
    "MOTORISTAPROPRIETARIO Mot, VEICULO Vei, VEICULOTIPO Tip, VEICULOMARCA Mar, FILIAL Fil where "
    "RelEntCnh.Filial=RelEnt.Filial and RelEntCnh.Serie=RelEnt.Serie and RelEntCnh.RelacaoDeEntrega=RelEnt.RelacaoDeEntrega "
    "and Pro.CnpjCpf=RelEnt.Proprietario and Mot.CnpjCpf=RelEnt.Motorista and  RelEnt.Placa=Vei.Placa and "
    "Vei.Tipo=Tip.Tipo and Vei.Marca=Mar.Marca and RelEnt.Filial=Fil.Filial and RelEntCnh.FilialLancamento=:P0 and "
    "RelEntCnh.Controle=:P1 Order By RelEnt.Filial, RelEnt.Serie, RelEnt.RelacaoDeEntrega";

// Shared so that the bill's list and the re-read of a single occurrence return identical columns.
// An occurrence type is matched on series and code together, and an occurrence whose type is not
// in OCORRENCIA is left out. The text ends in "and ", so a condition must follow.
#define CV_OCORRENCIAS_DO_CONHECIMENTO                                                                                      \
    "Select CO.Filial, CO.Lancamento,CO.FilialLancamento, CO.Controle, CO.DataDaOcorrencia,CO.SerieDaOcorrencia,"           \
    "CO.CodigoDaOcorrencia,CO.SituacaoDaOcorrencia, O.Descricao, O.PagarEntrega, O.RestringirCarregamento from "          \
    "CONHECIMENTOOCORRENCIA CO, OCORRENCIA O where CO.SerieDaOcorrencia=O.SerieDaOcorrencia and "                          \
    "CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia and "
// Controle is fixed by :P1, so in effect the rows run by branch and then by Lancamento.
inline constexpr auto OcorrenciasDoConhecimento =
    CV_OCORRENCIAS_DO_CONHECIMENTO "CO.FilialLancamento=:P0 and CO.Controle=:P1 Order By CO.Controle, CO.Filial, CO.Lancamento";
// The bulletin's re-read of one occurrence.
inline constexpr auto OcorrenciaPorLancamento =
    CV_OCORRENCIAS_DO_CONHECIMENTO "CO.Filial=:P0 and CO.Lancamento=:P1 Order By CO.Controle";
#undef CV_OCORRENCIAS_DO_CONHECIMENTO
// Nested in each occurrence row.
inline constexpr auto HistoricoDaOcorrencia =
    "Select Filial, Lancamento, Linha, Historico from ConhecimentoOcorrenciaHst where Filial=:Filial and "
    "Lancamento=:Lancamento Order By Linha";

// Does not filter on Situacao, so a link appears here whatever its status. The three columns
// returned are the key that ConsultaFatura and Fatura expect as :P0, :P1 and :P2, in the same
// order.
inline constexpr auto FaturaDoConhecimento =
    "Select Empresa,Fatura,SerieDaFatura from CONTARECEBERCONHECIMENTO where FilialLancamento=:P0 and Controle=:P1 "
    "Order By Empresa, Fatura, SerieDaFatura";
inline constexpr auto ConsultaFatura =
    "Select Cli.RazaoSocial, Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, Fat.ValorDaFatura From "
    "CLIENTE Cli, CONTARECEBER Fat where (Fat.Empresa=:P0 and Fat.Fatura=:P1 and Fat.SerieDaFatura=:P2) and "
    "(Fat.Cnpj=Cli.Cnpj)";
// Takes the same key as ConsultaFatura but returns the client's address in place of ValorDaFatura.
// An invoice whose Cnpj has no client row returns nothing in either.
inline constexpr auto Fatura =
    "Select Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, Cli.RazaoSocial, Cli.TipoDeEndereco, "
    "Cli.Endereco, Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep From CONTARECEBER Fat, CLIENTE Cli where "
    "((Fat.Empresa=:P0 and Fat.Fatura=:P1 and Fat.SerieDaFatura=:P2) and (Fat.Cnpj=Cli.Cnpj))";
// the invoice's instalments and entries; billing's own invoice provider nests the same texts
inline constexpr auto DuplicatasDaFatura =
    "Select * From CONTARECEBERDUPLICATA where Empresa=:Empresa and Fatura=:Fatura and SerieDaFatura=:SerieDaFatura "
    "Order By Ordem";
// every entry, reversed ones and their mirrors included
inline constexpr auto LancamentosDaDuplicata =
    "Select CC.Empresa, CC.Fatura, CC.SerieDaFatura, CC.Ordem, CC.OrdemDeLancamento, CC.CodigoDeLancamento, "
    "CC.DataDoProcessamento, CC.DataDoLancamento, CC.Debito, CC.Credito, CC.Estornado, TL.Descricao "
    "From CONTARECEBERDUPLICATACC CC left join CONTARECEBERTIPODELANCAMENTO TL on (TL.CodigoDoLancamento=CC.CodigoDeLancamento) "
    "where CC.Empresa=:Empresa and CC.Fatura=:Fatura and CC.SerieDaFatura=:SerieDaFatura and CC.Ordem=:Ordem "
    "Order By CC.OrdemDeLancamento";
// An account with no CONTABANCARIABLOQUETO row for sequence :P1 returns nothing: Bl.Sequencia is
// tested after the left join, and a null there never equals the bound value.
inline constexpr auto Portador =
    "Select Ct.CodigoDaConta, Ct.Empresa, Ct.Filial, Ct.Tipo, Ct.Descricao,Ct.Banco,Ct.DigitoDoBanco,Ct.Agencia,"
    "Ct.DigitoDaAgencia,Ct.ContaCorrente,Ct.DigitoDaContaCorrente, Bl.Sequencia, Bl.Carteira From (CONTABANCARIA Ct "
    "Left Outer Join CONTABANCARIABLOQUETO Bl on (Ct.CodigoDaconta=Bl.CodigoDaConta)) where Ct.CodigoDaConta=:P0 and "
    "Bl.Sequencia=:P1";
// The type table spells its key CodigoDoLancamento, while the entries table has
// CodigoDeLancamento; the two are not interchangeable in a statement.
inline constexpr auto DescricaoDoLancamento =
    "Select Descricao from CONTARECEBERTIPODELANCAMENTO where CodigoDoLancamento=:P0";

// The printouts.
inline constexpr auto ContatoDoCliente =
    "Select Contato, Nome from ClienteContato where Cnpj=:P0 and TipoDeContato=:P1 Order By Contato";
// The company name comes from EMPRESA and the other columns from the branch, so a branch whose
// company row is missing returns nothing.
inline constexpr auto FilialDaSessao =
    "Select Emp.RazaoSocial, Fil.Cnpj, Fil.Sigla, Fil.TipoDeEndereco,  Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, "
    "Fil.Uf, Fil.Cep, Fil.Fone From EMPRESA Emp, FILIAL Fil where  Emp.Empresa=Fil.Empresa and Fil.Filial=:P0";
// Reads the bill alone, without joining clients, so it returns a row even when a party is not on
// file. It gives CNPJs and no names.
inline constexpr auto ConhecimentoDoBoletim =
    "Select FilialLancamento,Controle, CnpjRemetente,CnpjDestinatario, CnpjResponsavelPeloFrete, Conhecimento,"
    "DataDeEmissao,Volumes,Peso,ValorDaNota from CONHECIMENTO where FilialLancamento=:P0 and Controle=:P1";

// The billing block of the "Ajuda" key (server only).
inline constexpr auto BloqueioExistente =
    "Select CodigoDeBloqueio from CONHECIMENTOAFATURAR where FilialLancamento=:P0 and Controle=:P1";
// Looks only at the bill table, so it also answers for a bill that has no billing row yet.
inline constexpr auto ConhecimentoExiste = "Select Controle from CONHECIMENTO where FilialLancamento=:P0 and Controle=:P1";
// For a bill that has no billing row yet, so BloqueioExistente should have come back empty first;
// a row with a null code still counts as existing. An existing row is changed by SqlNovoBloqueio
// in the operations' statements, whose parameters run in another order. To put block 7 on bill
// 3/120, this one takes 3, 120, 7 and that one takes 7, 3, 120.
inline constexpr auto InsereBloqueio =
    "Insert Into CONHECIMENTOAFATURAR (FilialLancamento,Controle,CodigoDeBloqueio) values (:P0, :P1, :P2)";

} // namespace cv::billoflading::consultaconhecimento
