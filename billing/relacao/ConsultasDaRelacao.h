/*
 * Keeps the SQL texts as constants whose values are bound by parameter name. RelacoesDoCliente
 * fills the grid, and the branch, series and number of a row then key the status, printout and
 * charge statements. For the charge, ConhecimentosACobrar treats an invoice link with no status as
 * invoiced, while a cancelled one does not hold the bill back. NotasDosAgrupados ends inside its
 * where clause and uses P0 to P2: one of the filters that begin with "and" is appended to it, then
 * NotasOrdem, so the filters number their parameters from P3.
 */
#pragma once
// The named statements of billing by delivery list: the screen's selection and printouts and
// the server's charge, in the common dialect.

namespace cv::billing::relacao {

// Supplies the client's name, registration and address for the printout heading. The CNPJ must
// match the stored text exactly, punctuation included.
inline constexpr auto ClienteParaCobranca =
    "Select Cnpj, Inscricao, RazaoSocial,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep From CLIENTE where Cnpj=:P0";
// Branch FR is never offered for choice. The order by code is also the order of the items in the
// combo.
inline constexpr auto FiliaisDoCombo = "Select Filial,Sigla from FILIAL where Filial<>'FR' Order by Filial";
// The company name comes from EMPRESA through an inner join, so a branch whose company is not
// registered returns no row and leaves the heading without data.
inline constexpr auto FilialParaCabecalho =
    "Select Emp.RazaoSocial, Fil.Cnpj, Fil.Sigla, Fil.TipoDeEndereco,  Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, "
    "Fil.Uf, Fil.Cep, Fil.Fone, Fil.Inscricao From EMPRESA Emp, FILIAL Fil where  Emp.Empresa=Fil.Empresa and Fil.Filial=:P0";
// The deliveries are the distinct sender and recipient pairs among the client's bills.
inline constexpr auto RelacoesDoCliente =
    "Select RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, RE.Placa, RE.Motorista, RE.CodigoTabelaPagto, "
    "RE.CodigoDoPeriodo,RE.ReFaturado,Mot.Nome,  Count(Distinct Cnh.CnpjRemetente || '|' || Cnh.CnpjDestinatario) Entregas,  "
    "Count(Cnh.CnpjDestinatario) Notas From RELACAODEENTREGA RE inner join RELACAODEENTREGACONHECIMENTO ReCnh on "
    "(ReCnh.Filial=RE.Filial and ReCnh.Serie=RE.Serie and ReCnh.RelacaoDeEntrega=RE.RelacaoDeEntrega) inner join "
    "CONHECIMENTO Cnh on (Cnh.FilialLancamento=ReCnh.FilialLancamento and Cnh.Controle=ReCnh.Controle) left join "
    "MOTORISTAPROPRIETARIO Mot on (Mot.CnpjCpf=RE.Motorista) where (RE.Filial=:Filial) and (RE.Emissao between :DataIni "
    "and :DataFim) and (Cnh.CnpjRemetente=:Remetente) group by RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, "
    "RE.Placa, RE.Motorista, RE.CodigoTabelaPagto, RE.CodigoDoPeriodo,RE.ReFaturado,Mot.Nome Order By RE.RelacaoDeEntrega ";
// Reads the status as it stands now. The grid's selection does not carry this column, so it has to
// be asked for by the list's full key.
inline constexpr auto SituacaoDaRelacao =
    "Select Situacao from RELACAODEENTREGA where Filial=:P0 and Serie=:P1 and RelacaoDeEntrega=:P2";
// The driver is joined strictly here: a list whose driver is missing from MOTORISTAPROPRIETARIO
// returns no row. RelacoesDoCliente uses a left join instead, so the same list still appears in
// the grid, with an empty name.
inline constexpr auto RelacaoParaImpressao =
    "Select RE.Situacao,RE.Filial,RE.Serie,RE.RelacaoDeEntrega,RE.Emissao,RE.Placa,RE.Motorista,RE.Proprietario,M.Nome,"
    "M.TipoDeEndereco,M.Endereco,M.Numero,M.Bairro, M.Cidade, M.Uf, M.Cep from RELACAODEENTREGA RE, MOTORISTAPROPRIETARIO M "
    "where RE.Motorista=M.CnpjCpf and RE.Filial=:P0 and RE.Serie=:P1 and RE.RelacaoDeEntrega=:P2";
// The list's bills the client pays, each with the occurrence posted for it through this list
// (description and responsible party joined here, not read bill by bill). %1: the order.
inline constexpr auto ConhecimentosDaRelacao =
    "Select CnhOcoRe.FilialOcorrencia, CnhOcoRe.Lancamento, Cnh.FilialLancamento, Cnh.Controle, Cnh.CnpjDestinatario, "
    "Cnh.Peso, Cnh.Volumes, Cnh.ValorDaNota, Cnh.FreteTotal, Cnh.Conhecimento, Cnh.DataDeEmissao, Des.RazaoSocial as "
    "Destinatario, O.Descricao, O.Responsavel From RELACAODEENTREGACONHECIMENTO RelCnh inner join CONHECIMENTO Cnh on "
    "(RelCnh.FilialLancamento=Cnh.FilialLancamento and RelCnh.Controle=Cnh.Controle) inner join CLIENTE Des on "
    "(Des.Cnpj=Cnh.CnpjDestinatario) left join CONHECIMENTOOCORRENCIARE CnhOcoRe on (CnhOcoRe.Filial=RelCnh.Filial and "
    "CnhOcoRe.Serie=RelCnh.Serie and CnhOcoRe.RelacaoDeEntrega=RelCnh.RelacaoDeEntrega and "
    "CnhOcoRe.FilialLancamento=RelCnh.FilialLancamento and CnhOcoRe.Controle=RelCnh.Controle) left join "
    "CONHECIMENTOOCORRENCIA CO on (CO.Filial=CnhOcoRe.FilialOcorrencia and CO.Lancamento=CnhOcoRe.Lancamento) left join "
    "OCORRENCIA O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where "
    "RelCnh.Filial=:Filial and RelCnh.Serie=:Serie and RelCnh.RelacaoDeEntrega=:RelacaoDeEntrega and "
    "Cnh.CnpjResponsavelPeloFrete=:CnpjResponsavelPeloFrete order by %1";
// Replaces %1 in ConhecimentosDaRelacao. An order by column cannot be passed as a bound parameter,
// so it goes in as text; use only fixed constants there, never typed input.
inline constexpr auto OrdemPorNota = "Cnh.Conhecimento";
// The bill number breaks ties, so several bills for one recipient come out in number order and not
// in whatever order the engine finds them.
inline constexpr auto OrdemPorDestinatario = "Des.RazaoSocial, Cnh.Conhecimento";
// The number of rows is the number of deliveries: three bills, two for one recipient and one for
// another, give two rows. The client is matched as sender, as in RelacoesDoCliente, so with P3
// fixed only the recipient varies between rows.
inline constexpr auto EntregasDaRelacao =
    "Select Distinct C.CnpjRemetente, C.CnpjDestinatario from RELACAODEENTREGACONHECIMENTO REC, CONHECIMENTO C where "
    "REC.FilialLancamento=C.FilialLancamento and REC.Controle=C.Controle and REC.Filial=:P0 and REC.Serie=:P1 and "
    "REC.RelacaoDeEntrega=:P2 and C.CnpjRemetente=:P3";

// --- the charge on the server -----------------------------------------------------------------
inline constexpr auto FaturadoDaRelacao =
    "select ReFaturado from RELACAODEENTREGA where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega";
// Gives the CNPJ and the company of the branch that issues the new bill.
inline constexpr auto FilialQueEmite = "select Cnpj, Empresa from FILIAL where Filial=:Filial";
// The summary's bills less the carrier's re-deliveries of this list and the bills already
// invoiced or already charged by another bill.
inline constexpr auto ConhecimentosACobrar =
    "select Cnh.FilialLancamento, Cnh.Controle, Cnh.CnpjDestinatario, Cnh.FreteTotal, Cnh.SerieDoConhecimento from "
    "RELACAODEENTREGACONHECIMENTO RelCnh inner join CONHECIMENTO Cnh on (RelCnh.FilialLancamento=Cnh.FilialLancamento and "
    "RelCnh.Controle=Cnh.Controle) where RelCnh.Filial=:Filial and RelCnh.Serie=:Serie and "
    "RelCnh.RelacaoDeEntrega=:RelacaoDeEntrega and Cnh.CnpjResponsavelPeloFrete=:Cliente and not exists (select 1 from "
    "CONHECIMENTOOCORRENCIARE CnhOcoRe inner join CONHECIMENTOOCORRENCIA CO on (CO.Filial=CnhOcoRe.FilialOcorrencia and "
    "CO.Lancamento=CnhOcoRe.Lancamento) inner join OCORRENCIA O on (O.SerieDaOcorrencia=CO.SerieDaOcorrencia and "
    "O.CodigoDaOcorrencia=CO.CodigoDaOcorrencia) where CnhOcoRe.Filial=RelCnh.Filial and CnhOcoRe.Serie=RelCnh.Serie and "
    "CnhOcoRe.RelacaoDeEntrega=RelCnh.RelacaoDeEntrega and CnhOcoRe.FilialLancamento=RelCnh.FilialLancamento and "
    "CnhOcoRe.Controle=RelCnh.Controle and O.Responsavel='TRANSPORTE') and not exists (select 1 from "
    "ContaReceberConhecimento Crc where Crc.FilialLancamento=Cnh.FilialLancamento and Crc.Controle=Cnh.Controle and "
    "COALESCE(Crc.Situacao, 'FATURADO')='FATURADO') and not exists (select 1 from ConhecimentoGrupo CG where "
    "CG.FilialLancamentoAntigo=Cnh.FilialLancamento and CG.ControleAntigo=Cnh.Controle) order by Cnh.Conhecimento";
// The last condition makes the mark a one-time change: on a list already at SIM the update touches
// no row, so the affected count tells whether this call was the one that marked it. COALESCE is
// needed because a null compared with SIM is neither true nor false, and such a list could never
// be marked.
inline constexpr auto MarcaRelacaoFaturada =
    "update RELACAODEENTREGA set ReFaturado='SIM' where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and COALESCE(ReFaturado, 'NAO')<>'SIM'";

} // namespace cv::billing::relacao

namespace cv::billing::relacao {

// --- the notes of grouped bills ---------------------------------------------------------------
// The destination is the former bill's delivery address when it has one, else the recipient's.
inline constexpr auto NotasDosAgrupados =
    "Select C.DataDeCadastro,C.Conhecimento,C.FilialLancamento,C.Controle,C.CnpjResponsavelPeloFrete,CA.FretePeso,"
    "CA.FreteValor,CA.FreteCat, CA.FreteDespacho,CA.FretePedagio,CA.FreteGris,CA.FreteOutros,CA.FreteBaseDeCalculo,"
    "CA.FreteIcmsIss, CA.FreteTaxas, CA.FreteIcms,CA.FreteTotal,CNF.NotaFiscal,CNF.Volumes,CNF.Peso,CNF.ValorDaNota, "
    "R.RazaoSocial, R.TipoDeEndereco, R.Endereco, R.Numero,R.Bairro,R.Cidade, R.Uf,D.RazaoSocial RazaoSocialDestino ,"
    "COALESCE(CLE.Cidade,D.Cidade) CidadeDestino, COALESCE(CLE.UF,D.Uf) UfDestino, CG.CnpjDestinatario,CS.Descricao "
    "DescricaoServico, CG.FilialLancamentoAntigo, CG.ControleAntigo, C.DataDeEmissao from Conhecimento C inner join "
    "ConhecimentoGrupo CG on (CG.FilialLancamento=C.FilialLancamento and CG.Controle=C.Controle) inner join Conhecimento CA "
    "on (CA.FilialLancamento=CG.FilialLancamentoAntigo and CA.Controle=CG.ControleAntigo) inner join CONHECIMENTONOTAFISCAL "
    "CNF on (CNF.FilialLancamento=CA.FilialLancamento and CNF.Controle=CA.Controle) inner join CLIENTE R on "
    "(R.Cnpj=C.CnpjRemetente) inner join CLIENTE D on (D.Cnpj=CG.CnpjDestinatario) inner join CONHECIMENTOSERVICO CS on "
    "(CS.Servico=C.Servico) left Join CONHECIMENTOLOCALDEENTREGA CLE on (CLE.FilialLancamento=CA.FilialLancamento and "
    "CLE.Controle=CA.Controle) Where C.FilialLancamento=:P0   and C.Servico<>:P1   and C.SerieDoConhecimento=:P2 ";
// The end date takes its whole day: the bound is the next day's start.
inline constexpr auto NotasPorPeriodo = " and (C.DataDeCadastro>=:P3 and C.DataDeCadastro<:P4) ";
// Both ends are included, unlike the period filter, whose upper bound is left out: a range from
// 00000010 to 00000012 takes three bills.
inline constexpr auto NotasPorNumero = " and (C.Conhecimento>=:P3 and C.Conhecimento<=:P4) ";
// The client takes P3, which moves the two dates to P4 and P5. The upper bound is again the start
// of the following day, so a period from 1 to 10 December binds 1 December and 11 December, both
// at midnight.
inline constexpr auto NotasPorCliente =
    " and C.CnpjResponsavelPeloFrete=:P3 and (C.DataDeCadastro>=:P4 and C.DataDeCadastro<:P5)";
// the notes of one former bill in their own order too: PostgreSQL otherwise hands them as its plan finds them
inline constexpr auto NotasOrdem = " Order By C.Conhecimento,C.CnpjRemetente,RazaoSocialDestino,CG.ControleAntigo,CNF.NotaFiscal";
// Count returns exactly one row, with zero for a bill that has no notes, so the caller reads a
// number and need not test for an empty result.
inline constexpr auto NotasDoConhecimento =
    "Select Count(*) from CONHECIMENTONOTAFISCAL where FilialLancamento=:P0 and Controle=:P1";

} // namespace cv::billing::relacao
