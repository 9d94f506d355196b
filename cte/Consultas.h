/*
 * Supplies the SQL text of CT-e issuing as compile-time constants, some whole statements and some
 * pieces to be joined. A bill search is ImpCTe, then one "where" piece, then one "order by" piece;
 * ImpCTe and the "where" pieces end in a space so that plain concatenation gives valid SQL, and
 * the pieces rely on ImpCTe's alias C. The other statements stand alone, and those on a single
 * bill find it by FilialLancamento and Controle together. Two of them form a pair:
 * GuardaCTeAnterior copies the columns that RetornaParaEnvio clears, so the old values survive
 * only when the copy runs first.
 */
#pragma once
// The named statements of CT-e issuing (screens and server), prepared on both engines by the
// tests.

namespace cv::cte {

// A plain string, so the compiler cannot check it against the name the provider is known by: a
// misspelling shows only at run time.
inline constexpr auto ProviderImpCTe = "DataSetProvider_ImpCTe";
inline constexpr auto TelaCTe = "Form_CTe";

namespace consulta {

// One row per bill with every column the batch screen, the pre-send checks, the build and the
// check list read; the parties from CLIENTE with their cities' IBGE codes, the phone from the
// client's first "TELEFONE" contact. The search's WHERE and the ORDER BY follow.
inline constexpr auto ImpCTe =
    "Select C.FilialLancamento, C.Controle, C.SerieDoConhecimento, C.Conhecimento, C.DataDeCadastro, C.DataDeEmissao, "
    "C.DACTE, C.CodigoDoErroCte, Coalesce(C.DescricaoDoErroCte, E.DescricaoDoErro, E.Descricao) DescricaoDoErro, E.ReEnvia, "
    "'NAO' Marcada, C.NumeroDoLote, C.NumeroDoRecibo, C.NumeroDoProtocolo, C.XML_CTe, C.XMLFisco, C.CodigoNumerico, "
    "C.VersaoManualCTe, C.SituacaoDaImpressaoDoCtrc, C.SituacaoDoCalculoDoFrete, C.Servico, S.Descricao DescricaoDoServico, "
    "C.Modal, C.ClasseCfop, C.Cfop, C.CifFob, C.Natureza, C.Especie, "
    "C.CnpjRemetente, C.CnpjDestinatario, C.CnpjResponsavelPeloFrete, C.CnpjConsignatario, C.CnpjRedespacho, "
    "Rem.Inscricao InscricaoRemetente, Rem.RazaoSocial RazaoSocialRemetente, Rem.Fantasia FantasiaRemetente, "
    "(Select Min(K.Contato) from CLIENTECONTATO K where K.Cnpj=C.CnpjRemetente and K.TipoDeContato like 'TELEFONE%') RemetenteFone, "
    "Rem.TipoDeEndereco TipoDeEnderecoRemetente, Rem.Endereco EnderecoRemetente, Rem.Numero NumeroRemetente, "
    "Rem.ComplementoEndereco ComplementoEnderecoRem, Rem.Bairro BairroRemetente, Rem.Cidade CidadeRetente, Rem.Uf UfRemetente, "
    "Rem.Cep CepRemetente, CRem.CodigoIBGE IBGERemetente, CRem.CodigoIBGE IBGERemOriginal, "
    "Des.Inscricao InscricaoDestinatario, Des.RazaoSocial RazaoSocialDestinatario, Des.Fantasia FantasiaDestinatario, "
    "(Select Min(K.Contato) from CLIENTECONTATO K where K.Cnpj=C.CnpjDestinatario and K.TipoDeContato like 'TELEFONE%') DestinatarioFone, "
    "Des.TipoDeEndereco TipoDeEnderecoDestinatario, Des.Endereco EnderecoDestinatario, Des.Numero NumeroDestinatario, "
    "Des.ComplementoEndereco ComplementoEnderecoDes, Des.Bairro BairroDestinatario, Des.Cidade CidadeDestinatario, "
    "Des.Uf UfDestinatario, Des.Cep CepDestinatario, CDes.CodigoIBGE IBGEDestinatario, CDes.CodigoIBGE IBGEDesOriginal, "
    "Red.Inscricao RedespachoInscricao, Red.RazaoSocial RedespachoRazaoSocial, Red.Fantasia FantasiaRedespacho, "
    "(Select Min(K.Contato) from CLIENTECONTATO K where K.Cnpj=C.CnpjRedespacho and K.TipoDeContato like 'TELEFONE%') RedespachoFone, "
    "Red.TipoDeEndereco RedespachoTipoDeEndereco, Red.Endereco RedespachoEndereco, Red.Numero RedespachoNumero, "
    "Red.ComplementoEndereco RedespachoComplementoEndereco, Red.Bairro RedespachoBairro, Red.Cidade RedespachoCidade, "
    "Red.Uf RedespachoUf, Red.Cep RedespachoCep, CRed.CodigoIBGE IBGERedespacho, "
    "Con.Inscricao InscricaoConsig, Con.RazaoSocial RazaoSocialConsig, "
    "(Select Min(K.Contato) from CLIENTECONTATO K where K.Cnpj=C.CnpjConsignatario and K.TipoDeContato like 'TELEFONE%') ConsigFone, "
    "Con.TipoDeEndereco TipoDeEnderecoConsig, Con.Endereco EnderecoConsig, Con.Numero NumeroConsig, "
    "Con.ComplementoEndereco ComplementoEnderecoConsig, Con.Bairro BairroConsig, Con.Cidade CidadeConsig, Con.Uf UfConsig, "
    "Con.Cep CepConsig, "
    "Rf.Inscricao InscricaoRFrete, Rf.Fantasia FatasiaRFrete, Rf.RazaoSocial RazaoSocialRFrete, "
    "Rf.TipoDeEndereco TipoDeEnderecoRFrete, Rf.Endereco EnderecoRFrete, Rf.Numero NumeroRFrete, Rf.Bairro BairroRFrete, "
    "Rf.Cidade CidadeRFrete, Rf.Uf UfRFrete, Rf.Cep CepRFrete, "
    "(Select Min(K.Contato) from CLIENTECONTATO K where K.Cnpj=C.CnpjResponsavelPeloFrete and K.TipoDeContato like 'TELEFONE%') RespFreteFone, "
    "Rf.Cobranca, "
    "LC.Cidade CidadeLocalColeta, LC.Uf UfLocalColeta, LE.Cidade CidadeLocalEntrega, C.FilialOrigem, C.FilialDestino, "
    "F.Cidade CidadeFilial, F.Uf UfFilial, CFil.CodigoIBGE IBGEFilial, "
    "C.FretePeso, C.FreteValor, C.FreteCat, C.FreteGris, C.FretePedagio, C.FreteSeguro, C.FreteColeta, C.FreteEntrega, "
    "C.FreteDespacho, C.FretePercentual, C.FretePesoExcedente, C.FretePorNotaFiscal, C.FreteTaxas, C.FreteOutros, C.FreteAdeme, "
    "C.FreteTotal, C.FreteIcms, C.FreteAliquotaIcms, C.Percentual, C.ValorDaNota, C.Peso, C.PesoCubado, C.Volumes, "
    "C.PrevisaoDeEntrega, C.PlacaDoVeiculo, C.Tabela, C.Vigencia, C.Rota, C.Tarifa, C.CodigoDoProduto, C.FilialCotacao, "
    "C.ControleCotacao, C.ColetaFilial, C.ColetaControle, C.DACTEOrigemComplemento "
    "from CONHECIMENTO C "
    "left join SpedErros E on (E.CodigoDoErro=C.CodigoDoErroCte and E.Sped='CT-e') "
    "left join CONHECIMENTOSERVICO S on (S.Servico=C.Servico) "
    "left join CLIENTE Rem on (Rem.Cnpj=C.CnpjRemetente) "
    "left join CIDADE CRem on (CRem.CodigoDaCidade=Rem.CodigoDaCidade) "
    "left join CLIENTE Des on (Des.Cnpj=C.CnpjDestinatario) "
    "left join CIDADE CDes on (CDes.CodigoDaCidade=Des.CodigoDaCidade) "
    "left join CLIENTE Red on (Red.Cnpj=C.CnpjRedespacho) "
    "left join CIDADE CRed on (CRed.CodigoDaCidade=Red.CodigoDaCidade) "
    "left join CLIENTE Con on (Con.Cnpj=C.CnpjConsignatario) "
    "left join CLIENTE Rf on (Rf.Cnpj=C.CnpjResponsavelPeloFrete) "
    "left join CIDADE LC on (LC.CodigoDaCidade=C.LocalDeColeta) "
    "left join CIDADE LE on (LE.CodigoDaCidade=C.LocalDeEntrega) "
    "left join FILIAL F on (F.Filial=C.FilialLancamento) "
    "left join CIDADE CFil on (CFil.Cidade=F.Cidade and CFil.Uf=F.Uf) ";

// The three searches (the branch always the caller's); rejections are the SEFAZ codes from
// "201" up, compared as text, without "997" (a number prepared for voiding).
inline constexpr auto PorLote = "where C.FilialLancamento=:Filial and C.NumeroDoLote=:Lote ";
// Code '000' is what RetornaParaEnvio writes, so a returned bill shows up here again. The Coalesce
// lets a bill with a null calculation status through; a bare null<>'AGUARDANDO CALCULO' is unknown
// in SQL and would drop it. The period is half open: for 1 to 31 March, :Fim is 1 April at 00:00,
// which takes in a bill entered on 31 March at 23:59 and leaves out one entered at midnight.
inline constexpr auto AguardandoEnvio =
    "where C.FilialLancamento=:Filial and C.SerieDoConhecimento=:Serie and C.CodigoDoErroCte='000' "
    "and Coalesce(C.SituacaoDoCalculoDoFrete, '')<>'AGUARDANDO CALCULO' "
    "and C.DataDeCadastro>=:Inicio and C.DataDeCadastro<:Fim ";
// Text comparison agrees with number order as long as the codes have three digits: '204' is
// listed, while '000', '100' and '101' sort below '201' and stay out. A bill with a null code
// fails the comparisons and is not listed either. :Fim is exclusive here too, so it takes the day
// after the last one wanted.
inline constexpr auto Rejeitados =
    "where C.FilialLancamento=:Filial and C.SerieDoConhecimento=:Serie and C.CodigoDoErroCte>='201' "
    "and C.CodigoDoErroCte<='999' and C.CodigoDoErroCte<>'997' "
    "and C.DataDeCadastro>=:Inicio and C.DataDeCadastro<:Fim ";
// The accounting files' searches: the branch's bills of the series entered, or issued, in the
// period, the last day whole.
inline constexpr auto PorCadastro =
    "where C.FilialLancamento=:Filial and C.SerieDoConhecimento=:Serie and C.DataDeCadastro>=:Inicio and C.DataDeCadastro<:Fim ";
// Differs from PorCadastro only in the date it tests, yet the two can put a bill in different
// months: entered on 31 March and issued on 1 April, it belongs to March there and to April here.
// A bill with no issue date matches no period.
inline constexpr auto PorEmissao =
    "where C.FilialLancamento=:Filial and C.SerieDoConhecimento=:Serie and C.DataDeEmissao>=:Inicio and C.DataDeEmissao<:Fim ";
// The number alone does not settle the order: RetornaParaEnvio sets Conhecimento to Controle, and
// that value may equal another bill's number. The branch and Controle break such ties, so repeated
// searches list the rows in the same order.
inline constexpr auto OrdemDoConhecimento = "order by C.Conhecimento, C.FilialLancamento, C.Controle";
// Never true, so the statement answers ImpCTe's columns without a row: a way to get the layout of
// the list without reading bills. LoteVazio gets the same effect by asking for a null branch.
inline constexpr auto Nenhum = "where 1=0 ";
// SQL leaves it to each engine whether nulls sort first or last. Turning a null DACTE into empty
// text puts the bills without a key ahead of those with one on both engines, and the branch and
// Controle then order the keyless bills among themselves.
inline constexpr auto OrdemDoDacte = "order by Coalesce(C.DACTE, ''), C.FilialLancamento, C.Controle";

// One row per invoice of the bill, and no row when it has none. The lookup uses the branch and
// Controle, not the bill's number, because Conhecimento can be rewritten when a bill goes back for
// sending. The fixed order gives the invoices the same sequence at each read.
inline constexpr auto NotasDoCTe =
    "Select NotaFiscal, SerieDaNota, Servico, Volumes, Peso, ValorDaNota, Conteudo, Unidades, QuantidadeDePalete, "
    "OrdemDeCompraAlternativo, PedidoDeCompra, DANFE from ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle order by NotaFiscal, SerieDaNota";
// The text is spread over rows, and Linha, which is sorted on but not returned, holds their
// sequence. Without the order by, the engine could return the lines shuffled and the joined text
// would change its meaning.
inline constexpr auto ObservacoesDoCTe =
    "Select Observacao from ConhecimentoObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "order by Linha";

// The batch list's layout: the columns the batch screen copies and the return processing sends.
inline constexpr auto LoteVazio =
    "Select CTe.XMLFisco,CTe.CTEAlterado, CTe.FilialLancamento,CTe.Controle,CTe.Conhecimento,CTe.CodigoDoErroCte,"
    "CTe.NumeroDoProtocolo,CTe.XML_CTe,CTe.DACTE,CTe.VersaoManualCTe,Erro.DescricaoDoErro,CTe.NumeroDoRecibo,CTe.NumeroDoLote,"
    "Rem.RazaoSocial RazaoRemetente, Des.RazaoSocial RazaoDestinatario, Erro.ReEnvia  from Conhecimento CTe  left join SpedErros "
    "Erro on (CTe.CodigoDoErroCte=Erro.CodigoDoErro and Sped='CT-e')  left join Cliente Rem on (CTe.CnpjRemetente=Rem.Cnpj)  "
    "left join Cliente Des on (CTe.CnpjDestinatario=Des.Cnpj)  where FilialLancamento is Null";

// An unknown branch gives no row, while a branch with no folder set gives one row with a null or
// empty value, so a reader has both cases to handle. The parameter is :Filial here, not
// :FilialLancamento.
inline constexpr auto PastaDeAverbacao = "Select PastaDeAverbacao from Filial where Filial=:Filial";

// The server's own sender: the settings the batch screen takes from its session, from the
// branch and company rows.
inline constexpr auto ConfiguracaoDoEnviador =
    "Select Fil.Filial, Fil.Uf, Fil.Cidade, Fil.Cnpj, Fil.Inscricao, Emp.RazaoSocial, Fil.TipoDeEndereco, Fil.Endereco, "
    "Fil.Numero, Fil.Bairro, Fil.Cep, Fil.Fone, Emp.NomeFantasia, Fil.VersaoManualCTe, Fil.Ambiente, Fil.TipoDeImpressao, "
    "Fil.OptanteSimplesNacional, Fil.RegimeDeApuracao, Emp.DiasDeTolerancia, Fil.TipoDeCobertura, Fil.NomeDaSeguradora, "
    "Fil.NumeroDaApolice from EMPRESA Emp, FILIAL Fil where Emp.Empresa=Fil.Empresa and Fil.Filial=:Filial";

// Server side.
inline constexpr auto CTeDoConhecimento =
    "Select CodigoDoErroCte, SituacaoDaImpressaoDoCtrc, Conhecimento, SerieDoConhecimento, DACTE, CodigoNumerico, "
    "NumeroDoLote, NumeroDoRecibo, NumeroDoProtocolo, ProtocoloDeCancelamento, VersaoManualCTe, XML_CTe, XMLFisco, "
    "XML_CTeCancelada from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The conditions on the old state make this harmless to repeat: the first run moves an authorised
// bill ('100') from awaiting print to printed, a second one matches nothing and updates zero rows.
// A bill with another code, such as '204', keeps its status even when its key is passed.
inline constexpr auto MarcaImpresso =
    "Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle and CodigoDoErroCte='100' and SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO'";
// Puts the bill back as if it had never been sent: the key, numeric code, batch, receipt,
// protocols and XML go, the code becomes '000', and the number falls back to Controle, so a bill
// with Controle 1234 and number 987 becomes number 1234. The series and VersaoManualCTe stay. The
// current code is not tested here, so whether a bill may return is for the caller to decide
// beforehand.
inline constexpr auto RetornaParaEnvio =
    "Update CONHECIMENTO set XML_CTe=Null, XMLFisco=Null, CodigoNumerico=Null, ProtocoloDeCancelamento=Null, "
    "NumeroDoProtocolo=Null, NumeroDoLote=Null, NumeroDoRecibo=Null, DACTE=Null, DescricaoDoErroCte=Null, "
    "CodigoDoErroCte='000', SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO', Conhecimento=Controle "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Copies the row inside the database, with the user and time added as parameters. Values are
// matched by position, not by name, so a column added to the insert list needs its value at the
// same place in the select list; swapping two text columns would raise no error.
// DescricaoDoErroCte and the print status are not kept. A key that matches no bill inserts nothing
// and reports no error.
inline constexpr auto GuardaCTeAnterior =
    "Insert into ConhecimentoCTeAnterior (FilialLancamento, Controle, Conhecimento, SerieDoConhecimento, DACTE, "
    "CodigoDoErroCte, CodigoNumerico, NumeroDoLote, NumeroDoRecibo, NumeroDoProtocolo, ProtocoloDeCancelamento, "
    "VersaoManualCTe, XML_CTe, XMLFisco, XML_CTeCancelada, Usuario, Data) "
    "Select FilialLancamento, Controle, Conhecimento, SerieDoConhecimento, DACTE, CodigoDoErroCte, CodigoNumerico, "
    "NumeroDoLote, NumeroDoRecibo, NumeroDoProtocolo, ProtocoloDeCancelamento, VersaoManualCTe, XML_CTe, XMLFisco, "
    "XML_CTeCancelada, :Usuario, :Data from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle";

} // namespace consulta
} // namespace cv::cte
