/*
 * Holds SQL text as compile-time constants, each with named parameters that the caller binds
 * before running it. The bill search is the one statement built from pieces: CtrcVantorel, then
 * one where fragment, then optionally one order fragment, joined as plain text. The other
 * statements stand complete and are gathered in the list at the end, which is kept by hand, so a
 * new one must be added there too. FilialLancamento and Controle together tie a bill to its notes,
 * remarks, occurrences and delivery lists. Identifiers are unquoted, so CONHECIMENTO and
 * Conhecimento name the same table.
 */
#pragma once
// The named SQL of the by-number screens and of their server part, in the dialect both back ends
// share. Every statement is prepared on SQLite and PostgreSQL by the server tests.

#include <initializer_list>

namespace cv::billoflading {

inline constexpr auto ProviderCtrcVantorel = "DataSetProvider_CtrcVantorel";
inline constexpr auto ProviderCnhOcoNova = "DataSetProvider_CnhOcoNova";

namespace consulta {

// The bill as its printed form shows it: issuing branch, keys and state, parties, cargo, route,
// freight, the table used and the billing block and invoice. Each search appends its own where.
inline constexpr auto CtrcVantorel =
    "Select Fil.TipoDeEndereco TipoDeEnderecoFilial, Fil.Endereco EnderecoFilial, Fil.Numero NumeroFilial, "
    "Fil.Bairro BairroFilial, Fil.Cidade CidadeFilial, Fil.Uf UfFilial, Fil.Cep CepFilial, Fil.Fone FoneFilial, "
    "Fil.Fax FaxFilial, Fil.Cnpj CnpjFilial, Fil.Sigla, "
    "CNH.FilialLancamento, CNH.Controle, CNH.Servico, CNH.FilialOrigem, CNH.FilialDestino, CNH.SerieDoConhecimento, "
    "CNH.Conhecimento, CNH.DataDeCadastro, CNH.DataDeEmissao, CNH.DataDeEntrega, CNH.DataLactoDataDeEntrega, "
    "CNH.Agendamento, CNH.PrevisaoDeEntrega, CNH.SituacaoDaImpressaoDoCtrc, CNH.SituacaoDoCalculoDoFrete, CNH.ClasseCfop, CNH.Cfop, "
    "Ser.Descricao DescricaoServico, CNH.Natureza, CNH.Especie, "
    "CNH.CnpjRemetente, CNH.CnpjDestinatario, CNH.CnpjResponsavelPeloFrete, CNH.CnpjConsignatario, CNH.CifFob, "
    "Rem.Inscricao InscricaoRem, Rem.RazaoSocial RazaoSocialRem, Rem.TipoDeEndereco TipoDeEnderecoRem, "
    "Rem.Endereco EnderecoRem, Rem.Numero NumeroRem, Rem.Bairro BairroRem, Rem.Cidade CidadeRem, Rem.Uf UfRem, "
    "Rem.Cep CepRem, "
    "Des.Inscricao InscricaoDes, Des.RazaoSocial RazaoSocialDes, Des.TipoDeEndereco TipoDeEnderecoDes, "
    "Des.Endereco EnderecoDes, Des.Numero NumeroDes, Des.Bairro BairroDes, Des.Cidade CidadeDes, Des.Uf UfDes, "
    "Des.Cep CepDes, "
    "Con.Inscricao InscricaoCon, Con.RazaoSocial RazaoSocialCon, Con.TipoDeEndereco TipoDeEnderecoCon, "
    "Con.Endereco EnderecoCon, Con.Numero NumeroCon, Con.Bairro BairroCon, Con.Cidade CidadeCon, Con.Uf UfCon, "
    "Con.Cep CepCon, "
    "Red.Empresa EmpresaRed, Red.TipoDeEndereco TipoDeEnderecoRed, Red.Endereco EnderecoRed, Red.Numero NumeroRed, "
    "Red.Bairro BairroRed, Red.Cidade CidadeRed, Red.Uf UfRed, Red.Cep CepRed, "
    "CNH.Volumes, CNH.Peso, CNH.PesoCubado, CNH.MetragemCubica, CNH.ValorDaNota, "
    "LCol.Cidade CidadeLocalDeColeta, LCol.Uf UfLocalDeColeta, LEnt.Cidade CidadeLocalDeEntrega, "
    "LEnt.Uf UfLocalDeEntrega, LAte.Cidade CidadeCalculadoAte, LAte.Uf UfCalculadoAte, "
    "LDe.Cidade CidadeCalculadoDe, LDe.Uf UfCalculadoDE, "
    "CNH.FretePeso, CNH.FreteValor, CNH.FretePercentual, CNH.FretePesoExcedente, CNH.FreteCat, CNH.FreteDespacho, "
    "CNH.FretePorNotaFiscal, CNH.FreteTaxas, CNH.FreteGris, CNH.FretePedagio, CNH.FreteSeguro, CNH.FreteColeta, "
    "CNH.FreteEntrega, CNH.FreteOutros, CNH.FreteIcmsIss, CNH.FreteBaseDeCalculo, CNH.FreteAliquotaIcms, "
    "CNH.FreteIcms, CNH.FreteAliquotaIss, CNH.FreteIss, CNH.FreteTotal, CNH.FreteAdeme, "
    "CNH.Tabela, CNH.Vigencia, CNH.Rota, CNH.Tarifa, "
    "CAF.CodigoDeBloqueio, Blq.Descricao DescricaoBloqueio, CRC.Empresa, CRC.Fatura, CRC.SerieDaFatura "
    "from CONHECIMENTO CNH "
    "left join FILIAL Fil on (Fil.Filial=CNH.FilialLancamento) "
    "left join CONHECIMENTOSERVICO Ser on (Ser.Servico=CNH.Servico) "
    "left join CLIENTE Rem on (Rem.Cnpj=CNH.CnpjRemetente) "
    "left join CLIENTE Des on (Des.Cnpj=CNH.CnpjDestinatario) "
    "left join CLIENTE Con on (Con.Cnpj=CNH.CnpjConsignatario) "
    "left join ConhecimentoRedespacho Red on (Red.FilialLancamento=CNH.FilialLancamento and Red.Controle=CNH.Controle) "
    "left join CIDADE LCol on (LCol.CodigoDaCidade=CNH.LocalDeColeta) "
    "left join CIDADE LEnt on (LEnt.CodigoDaCidade=CNH.LocalDeEntrega) "
    "left join CIDADE LAte on (LAte.CodigoDaCidade=CNH.CalculadoAte) "
    "left join CIDADE LDe on (LDe.CodigoDaCidade=CNH.CalculadoDe) "
    "left join ConhecimentoAFaturar CAF on (CAF.FilialLancamento=CNH.FilialLancamento and CAF.Controle=CNH.Controle) "
    "left join FATURAMENTOBLOQUEIO Blq on (Blq.CodigoDeBloqueio=CAF.CodigoDeBloqueio) "
    "left join ContaReceberConhecimento CRC on (CRC.FilialLancamento=CNH.FilialLancamento and CRC.Controle=CNH.Controle) ";

// The where fragments rely on the space that ends CtrcVantorel, and end in a space themselves so
// that an order fragment can follow. Conhecimento is not tied to a branch or series here, so one
// number can return several bills.
inline constexpr auto PorNumero = "where CNH.Conhecimento=:Conhecimento ";
// Narrows by the origin branch, not by FilialLancamento. The series is not tested, so the caller
// still has to cope with more than one row.
inline constexpr auto PorNumeroDaOrigem = "where CNH.Conhecimento=:Conhecimento and CNH.FilialOrigem=:FilialOrigem ";
// Names one bill by the same pair the joins use. The result can still hold several rows, because a
// left join repeats the bill for each match: two rows in ContaReceberConhecimento give the bill
// twice, with different invoices.
inline constexpr auto PorChave = "where CNH.FilialLancamento=:FilialLancamento and CNH.Controle=:Controle ";
// Controle is only half of the key, so bills of different launching branches that share the value
// all come back.
inline constexpr auto PorControle = "where CNH.Controle=:Controle ";
// The doubled backslash is C++ escaping; SQL sees a single one as the escape character. A %, _ or
// backslash meant literally in Nome needs a backslash before it: 10\%% finds names that begin with
// 10%. The period includes Inicio and excludes Fim, so for all of March bind 1 March and 1 April,
// and a bill issued on the 31st at 18:00 is kept. Testing Rem drops bills whose sender has no
// CLIENTE row, despite the left join.
inline constexpr auto PorRemetente =
    "where Rem.RazaoSocial like :Nome ESCAPE '\\' and CNH.DataDeEmissao>=:Inicio and CNH.DataDeEmissao<:Fim ";
// Takes the same three parameters as PorRemetente, so a caller can switch between the two without
// changing its binding.
inline constexpr auto PorDestinatario =
    "where Des.RazaoSocial like :Nome ESCAPE '\\' and CNH.DataDeEmissao>=:Inicio and CNH.DataDeEmissao<:Fim ";
// Has no trailing space, since an order fragment closes the statement.
inline constexpr auto OrdemDaChave = "Order by CNH.FilialLancamento, CNH.Controle";
// Bills with the same issue date fall back to number and then key, which keeps their order the
// same from run to run.
inline constexpr auto OrdemDaEmissao = "Order by CNH.DataDeEmissao, CNH.Conhecimento, CNH.FilialLancamento, CNH.Controle";

// SerieDaNota is not returned but settles the order of notes that share a number.
inline constexpr auto NotasDoCtrc =
    "Select FilialLancamento, Controle, NotaFiscal, ValorDaNota from ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle Order by NotaFiscal, SerieDaNota";
// The text is stored one line per row, so the order by Linha is what puts it back together.
inline constexpr auto ObservacoesDoCtrc =
    "Select FilialLancamento, Controle, Linha, Observacao from ConhecimentoObservacao "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle Order by Linha";

// The screens' own statements (generic provider).
inline constexpr auto NotasDaPesquisa =
    "Select CNF.FilialLancamento,CNF.Controle,CNF.NotaFiscal,C.RazaoSocial, CNH.Conhecimento from CONHECIMENTONOTAFISCAL CNF "
    "left join CLIENTE C on (CNF.Cnpj=C.Cnpj) left join CONHECIMENTO CNH on (CNF.FilialLancamento=CNH.FilialLancamento and "
    "CNF.Controle=CNH.Controle) where CNF.NotaFiscal=:NotaFiscal Order by CNF.Controle Desc ";
// Same search as NotasDaPesquisa with the note's series and service added. The left joins keep a
// note whose client or bill is not found, with RazaoSocial or Conhecimento null. The highest
// Controle comes first.
inline constexpr auto NotasDaPesquisaOperacao =
    "Select CNF.SerieDaNota,CNF.Servico,CNF.FilialLancamento,CNF.Controle,CNF.NotaFiscal,C.RazaoSocial, CNH.Conhecimento "
    "from CONHECIMENTONOTAFISCAL CNF left join CLIENTE C on (CNF.Cnpj=C.Cnpj) left join CONHECIMENTO CNH on "
    "(CNF.FilialLancamento=CNH.FilialLancamento and CNF.Controle=CNH.Controle) where CNF.NotaFiscal=:NotaFiscal "
    "Order by CNF.Controle Desc ";
// Row order is not fixed, so the caller must use Empresa to tell which logo is whose. Binding the
// same company twice gives one row, not two.
inline constexpr auto LogoDuasEmpresas = "Select Empresa,LogoTipo from Empresa where Empresa=:Empresa01 or Empresa=:Empresa02";
// Returns the same columns as the two-company form, so both results can be read alike.
inline constexpr auto LogoUmaEmpresa = "Select Empresa,LogoTipo from Empresa where Empresa=:Empresa ";
inline constexpr auto LogoDaOperacao = "Select LogoTipo from Empresa where Empresa=:Empresa";
inline constexpr auto EmissaoAlterada =
    "Select EmissaoAlterada from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The where tests columns of C, which makes the left join act as an inner one: a bill whose
// FilialDestino matches no Filial row returns nothing.
inline constexpr auto DadosAdicionais =
    "Select F.Filial,F.Sigla,C.SeloFiscal from Filial F left join Conhecimento C on (F.Filial=C.FilialDestino) "
    "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle";
// A sum without grouping returns exactly one row even for a bill with no notes, and its value is
// then null, not zero. Null quantities are skipped: 4, null and 6 give 10.
inline constexpr auto DadosAdicionaisNota =
    "Select sum(QuantidadeDePalete) QuantidadeDePalete from ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Gives one row per note, with repeated order numbers left in and no fixed order.
inline constexpr auto OrdensDeCompra =
    "Select OrdemDeCompraAlternativo,PedidoDeCompra from ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Leaves out the branch bound to Filial. A null there makes the comparison unknown for each row,
// so the list comes back empty.
inline constexpr auto FiliaisDaOrigem = "Select Filial,Sigla from FILIAL where Filial<>:Filial Order by Filial";

// The delivery date's look-ups: the payer's EDI series, its delivery occurrence, the pending
// shipment and the unsolved occurrences of the bill.
inline constexpr auto SerieEdiDoCliente =
    "Select OcoCli.Cnpj,OcoCli.SerieDaOcorrencia,OcoSer.Descricao from OCORRENCIACLIENTE OcoCli, OCORRENCIASERIE OcoSer "
    "where OcoCli.SerieDaOcorrencia=OcoSer.SerieDaOcorrencia and Cnpj=:P0";
// Here P0 is the Sistema value and P1 the client's Cnpj, while in SerieEdiDoCliente P0 is the
// Cnpj. A client with no row in OCORRENCIACLIENTE gives no result.
inline constexpr auto OcorrenciaDeEntregaEdi =
    "Select Ser.SerieDaOcorrencia, Cod.CodigoDaOcorrencia from OCORRENCIACLIENTE Ser,OCORRENCIA Cod "
    "where Ser.SerieDaOcorrencia=Cod.SerieDaOcorrencia and Cod.Sistema=:P0 and Ser.Cnpj=:P1";
// The placeholder is spelled Filiallancamento, with a small l, unlike in the other statements;
// binding by exact name must use this spelling.
inline constexpr auto EmbarqueDoCtrc =
    "select FilialAtual,FilialDestino,Filial,Serie,Numero,Situacao from ConhecimentoAEmbarcar "
    "where Filiallancamento=:Filiallancamento and Controle=:Controle";
// Sistema belongs to OCORRENCIA, so the null test keeps occurrences whose code carries no Sistema
// value. It also keeps those whose code is not found, since the left join leaves Sistema null, and
// Descricao null with it.
inline constexpr auto OcorrenciasNaoSolucionadas =
    "Select CO.DataDaOcorrencia,O.Descricao from CONHECIMENTOOCORRENCIA CO left join OCORRENCIA O on "
    "(CO.SerieDaOcorrencia=O.SerieDaOcorrencia and CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia) "
    "where CO.FilialLancamento=:FilialLancamento and CO.Controle=:Controle and Sistema is Null and CO.Solucionada=:Solucionada "
    "Order by CO.DataDaOcorrencia,CO.Filial,CO.Lancamento";

// The server's delivery.
inline constexpr auto CtrcParaEntrega =
    "Select SituacaoDaImpressaoDoCtrc, DataDeEntrega, DataDeEmissao, CnpjResponsavelPeloFrete from CONHECIMENTO "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The days are bound, not computed in SQL, so the caller must work them out to agree with the
// DataDeEntrega it writes in the same update. An unknown key updates no row and raises no SQL
// error.
inline constexpr auto GravaEntrega =
    "Update CONHECIMENTO set DataDeEntrega=:DataDeEntrega, DataLactoDataDeEntrega=:DataLactoDataDeEntrega, "
    "DiasGastosNaEntrega=:DiasGastosNaEntrega where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Touches only the altered issue date and its own day count; DataDeEntrega and DiasGastosNaEntrega
// stay as they were.
inline constexpr auto GravaEmissaoAlterada =
    "Update CONHECIMENTO set EmissaoAlterada=:EmissaoAlterada, DiasGastosNaEntregaAlterado=:DiasGastosNaEntregaAlterado "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Filial and Lancamento identify the occurrence, FilialLancamento and Controle the bill it belongs
// to; mixing up the pairs attaches it to the wrong bill. Lancamento is bound, so the caller must
// have chosen it beforehand. Columns not named, such as FilialRE, take their defaults.
inline constexpr auto InsereOcorrenciaDeEntrega =
    "Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, SerieDaOcorrencia, "
    "CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, DataDeLancamento, TodasNfs, Nfs) values (:Filial, :Lancamento, "
    ":FilialLancamento, :Controle, :DataDaOcorrencia, :SerieDaOcorrencia, :CodigoDaOcorrencia, :SituacaoDaOcorrencia, "
    ":Solucionada, :DataDeLancamento, :TodasNfs, :Nfs)";
// Occurrences stored with a Filial never match, so this gives the columns for new records without
// loading the existing ones.
inline constexpr auto OcorrenciasNovas =
    "Select Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, SerieDaOcorrencia, CodigoDaOcorrencia, "
    "SituacaoDaOcorrencia, Solucionada, TodasNfs, Nfs, FilialRE, SerieRE, RelacaoDeEntregaRE, DataDeLancamento from "
    "ConhecimentoOcorrencia "
    "where Filial is Null";
// While Filial or Lancamento is bound as null, equality is never true and no lines come back.
inline constexpr auto HistoricoDaOcorrenciaNova =
    "Select Filial, Lancamento, Linha, Historico from ConhecimentoOcorrenciaHst where Filial=:Filial and Lancamento=:Lancamento "
    "Order by Linha";

// The occurrence screen's posting: the code of series "001", the bill, its delivery lists (the
// last one counts), the schedule, the history lines of one occurrence.
inline constexpr auto OcorrenciaDoCodigo =
    "Select Descricao,SerieDaOcorrencia,CodigoDaOcorrencia, RegistraAgendamento from Ocorrencia "
    "where SerieDaOcorrencia=:SerieDaOcorrencia and CodigoDaOcorrencia=:CodigoDaOcorrencia";
inline constexpr auto PrevisaoDoCtrc =
    "Select PrevisaoDeEntrega from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Adds the print state to what PrevisaoDoCtrc reads, so one query gives both values for the bill.
inline constexpr auto CtrcParaOcorrencia =
    "Select SituacaoDaImpressaoDoCtrc, PrevisaoDeEntrega from CONHECIMENTO "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Cancelled lists sort first, so the last row is the latest list still standing, and a cancelled
// one only when all are. With A cancelled on 10 May, B on 3 May and C on 7 May, the order is A, B,
// C and C counts; by date alone it would be A. Equal dates are settled by the higher
// RelacaoDeEntrega. A null Situacao counts as not cancelled.
inline constexpr auto ListasDoCtrcParaOcorrencia =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega, R.Situacao from RelacaoDeEntregaConhecimento C inner join RelacaoDeEntrega "
    "R on (R.Filial=C.Filial and R.Serie=C.Serie and R.RelacaoDeEntrega=C.RelacaoDeEntrega) where "
    "C.FilialLancamento=:FilialLancamento and C.Controle=:Controle Order by case when R.Situacao='CANCELADA' then 0 else 1 "
    "end, R.Emissao, R.RelacaoDeEntrega";
// Writes both columns each time, so a caller changing only the schedule must bind the present
// PrevisaoDeEntrega again or it is overwritten.
inline constexpr auto GravaAgendamento =
    "UpDate Conhecimento set Agendamento=:Agendamento,PrevisaoDeEntrega=:PrevisaoDeEntrega "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Extends InsereOcorrenciaDeEntrega with two user ids and the three RE columns, which correspond
// to the Filial, Serie and RelacaoDeEntrega read by ListasDoCtrcParaOcorrencia. Column and value
// lists match by position, so a new column must go at the same place in both.
inline constexpr auto InsereOcorrenciaPorNumero =
    "Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, SerieDaOcorrencia, "
    "CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, DataDeLancamento, UserIdRem, UserIdDes, TodasNfs, Nfs, FilialRE, "
    "SerieRE, RelacaoDeEntregaRE) values (:Filial, :Lancamento, :FilialLancamento, :Controle, :DataDaOcorrencia, "
    ":SerieDaOcorrencia, :CodigoDaOcorrencia, :SituacaoDaOcorrencia, :Solucionada, :DataDeLancamento, :UserIdRem, :UserIdDes, "
    ":TodasNfs, :Nfs, :FilialRE, :SerieRE, :RelacaoDeEntregaRE)";
// Count returns one row even when nothing matches, so test the value, not whether a row came back.
inline constexpr auto OcorrenciaExiste =
    "Select Count(*) from ConhecimentoOcorrencia where Filial=:Filial and Lancamento=:Lancamento";
// Has no order, so the highest Linha must be found by comparing the values, not by taking the last
// row.
inline constexpr auto LinhasDaOcorrencia =
    "Select Linha from ConhecimentoOcorrenciaHst where Filial=:Filial and Lancamento=:Lancamento";
// Inserts one line per run. Linha decides where the text appears when HistoricoDaOcorrenciaNova
// reads it back.
inline constexpr auto InsereHistoricoDaOcorrencia =
    "Insert into ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha, Historico) values (:Filial, :Lancamento, :Linha, :Historico)";
// Applies the same conditions as UsuariosDoRoc to a single user, so change both together or the
// list will offer users this check refuses. An unknown, inactive or excluded user gives zero. The
// ids are compared as text, so the leading zeros matter.
inline constexpr auto DestinatarioDoRoc =
    "Select Count(*) from Usuario where UserId=:UserId and UserId<>'0001' and UserId<>'0002' and Ativo='SIM'";
// A user whose Filial is not found stays in the list with a null Sigla.
inline constexpr auto UsuariosDoRoc =
    "Select U.UserId,U.Login,F.Sigla from Usuario U left join Filial F on (U.Filial=F.Filial) where UserId<>'0001' and "
    "UserId<>'0002' and Ativo='SIM' order by U.Login";

} // namespace consulta

// Every statement the by-number screens and their server run, for the tests that prepare them.
inline constexpr std::initializer_list<const char *> todasAsConsultasPorNumero = {
    consulta::NotasDoCtrc, consulta::ObservacoesDoCtrc, consulta::NotasDaPesquisa, consulta::NotasDaPesquisaOperacao,
    consulta::LogoDuasEmpresas, consulta::LogoUmaEmpresa, consulta::LogoDaOperacao, consulta::EmissaoAlterada,
    consulta::DadosAdicionais, consulta::DadosAdicionaisNota, consulta::OrdensDeCompra, consulta::FiliaisDaOrigem, consulta::EmbarqueDoCtrc,
    consulta::SerieEdiDoCliente, consulta::OcorrenciaDeEntregaEdi, consulta::OcorrenciasNaoSolucionadas,
    consulta::CtrcParaEntrega, consulta::GravaEntrega, consulta::GravaEmissaoAlterada, consulta::InsereOcorrenciaDeEntrega,
    consulta::OcorrenciasNovas, consulta::HistoricoDaOcorrenciaNova, consulta::OcorrenciaDoCodigo, consulta::PrevisaoDoCtrc,
    consulta::CtrcParaOcorrencia, consulta::ListasDoCtrcParaOcorrencia, consulta::GravaAgendamento,
    consulta::InsereOcorrenciaPorNumero, consulta::OcorrenciaExiste, consulta::LinhasDaOcorrencia,
    consulta::InsereHistoricoDaOcorrencia, consulta::DestinatarioDoRoc, consulta::UsuariosDoRoc};

} // namespace cv::billoflading
