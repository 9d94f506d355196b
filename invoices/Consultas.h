/*
 * Keeps SQL as compile-time text, grouped in namespaces by the screen or server method that uses
 * it. Some constants are whole statements; others are fragments that callers join to a base, so a
 * leading or trailing blank, an opening "where" or a closing "and" is part of the contract. Macros
 * hold column lists shared by several constants and are undefined after their last use. Parameters
 * are bound by name, so a renamed parameter or column alias has to change in the calling code too.
 * The Todas arrays gather whole statements so that they can be run through in a loop.
 */
#pragma once
// The invoice entry's SQL texts, in the dialect both engines take: parameters by name, dates as
// parameters, typed text in LIKE escaped by the caller (shell::EscapaLike, escape "\"), and
// "semacento(a) like semacento(b)" where a comparison ignores case and accents.

namespace cv::invoices::consulta {

// --- the bill and its look-ups ------------------------------------------------------------

inline constexpr auto Conhecimento =
    "Select * From CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The city is joined by name and state, without an outer join: a branch whose city is not in
// CIDADE under the same spelling gives no row at all, not a row with an empty code.
inline constexpr auto FilialOrigem =
    "Select Fil.Cidade, Fil.UF, Fil.NotaFiscalServico, Fil.NotaFiscalFormulario, Cid.CodigoDaCidade, Fil.RoteirizarPeloGeomapas "
    "From FILIAL Fil, CIDADE Cid where (Fil.Filial=:Filial) and (Fil.Uf=Cid.Uf and Fil.Cidade=Cid.Cidade)";
inline constexpr auto FilialDestino = "Select Sigla From FILIAL where Filial=:Filial";
// Returns the form type beside the series, because one branch can have rows for several of the
// four types and the caller has to tell them apart.
inline constexpr auto Serie =
    "Select TipoDeFormulario, Serie From FORMULARIOSERIEFILIAL where ((Filial=:Filial) and (TipoDeFormulario='CTRC' or "
    "TipoDeFormulario='MINUTA' or TipoDeFormulario='NFST' or TipoDeFormulario='NF'))";
// Rows with a null Servico drop out as well as those with '99', since a comparison with null is
// not true.
inline constexpr auto CtrcServico = "Select * from CONHECIMENTOSERVICO where Servico<>'99'";
inline constexpr auto ConhecimentoProduto = "Select * from ConhecimentoProduto";
inline constexpr auto TabelaDoVeiculo = "Select * From TABELAPAGAMENTOAUTONOMOS where Filial=:Filial";
// Takes no parameter and does not remove duplicates, so a client with several rows in the table
// appears several times.
inline constexpr auto ClienteEdi = "Select Cnpj From OCORRENCIACLIENTE";
// Reads CIDADE twice under two aliases to get both places in one row. There is no join between
// them: each is fixed by its own code, and if either code is unknown the result is empty, even
// when the other exists.
inline constexpr auto LocalColetaEntrega =
    "Select Col.Uf as UfCol, Col.Cidade as CidadeCol, Ent.Uf as UfEnt, Ent.Cidade as CidadeEnt From CIDADE Col, CIDADE Ent "
    "where Col.CodigoDaCidade=:Coleta and Ent.CodigoDaCidade=:Entrega";
// Same shape as LocalColetaEntrega, for the two ends of a calculation; again both codes must exist
// for a row to come back.
inline constexpr auto CalcularDeAte =
    "Select De.Uf as UfDe, De.Cidade as CidadeDe, Ate.Uf as UfAte, Ate.Cidade as CidadeAte From CIDADE De, CIDADE Ate "
    "where De.CodigoDaCidade=:De and Ate.CodigoDaCidade=:Ate";
// The repeated-invoice warning: the bills that already carry the sender's invoice.
inline constexpr auto ExisteNf =
    "Select C.FilialLancamento,C.Controle,C.Conhecimento,CNF.SerieDaNota,CNF.Servico,C.SituacaoDaImpressaoDoCtrc "
    "from Conhecimento C left join ConhecimentoNotaFiscal CNF on (C.FilialLancamento=CNF.FilialLancamento and "
    "C.Controle=CNF.Controle) where CNF.Cnpj=:Cnpj and CNF.Servico=:Servico and CNF.NotaFiscal=:NotaFiscal and "
    "CNF.SerieDaNota=:SerieDaNota";
// An existence test: the answer repeats the key that was sent, so what counts is whether a row
// comes.
inline constexpr auto CTeComplementar = "Select DACTE from Conhecimento where DACTE=:DACTE";
inline constexpr auto CotacaoItens = "Select * From CotacaoItem where FilialLancamento=:FilialLancamento and Controle=:Controle";

// --- parties ---------------------------------------------------------------------------------

inline constexpr auto Remetente =
    "Select AgruparCtrc, Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "ClassificacaoFiscal, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Ativo, ClienteBloqueado, BloqueioIndividual From CLIENTE "
    "where Cnpj=:Cnpj";
// Unlike the sender's row it has no AgruparCtrc, but it carries FilialRotaAlternativa; code shared
// between the parties can't count on either column.
inline constexpr auto Destinatario =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ClassificacaoFiscal, "
    "TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Ativo, ClienteBloqueado, FilialRotaAlternativa, BloqueioIndividual From CLIENTE "
    "where Cnpj=:Cnpj";
// The recipient's columns without BloqueioIndividual, so that field can't be read from a
// consignee's row.
inline constexpr auto Consignatario =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ClassificacaoFiscal, "
    "TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Ativo, ClienteBloqueado, FilialRotaAlternativa From CLIENTE where Cnpj=:Cnpj";
inline constexpr auto ResponsavelPeloFrete = "Select RazaoSocial, Condicao From CLIENTE where Cnpj=:Cnpj";

// --- searches of stored bills ----------------------------------------------------------------

#define CV_LANCAMENTO_PESQUISA                                                                                        \
    "Select Cnh.SituacaoDaImpressaoDoCtrc, Cnh.Volumes, Cnh.FilialLancamento, Cnh.Controle, Cnh.DataDeCadastro, "    \
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Cnh.Conhecimento, Cnh.SerieDoConhecimento "      \
    "From CONHECIMENTO Cnh left join CLIENTE Rem on (Rem.Cnpj=Cnh.CnpjRemetente) "                                   \
    "left join CLIENTE Des on (Des.Cnpj=Cnh.CnpjDestinatario) "
// The macro ends in a blank after its last join, so the condition can follow directly. Its left
// joins keep a bill in the list, with an empty name, when a party is not registered.
inline constexpr auto PesquisaPorControle = CV_LANCAMENTO_PESQUISA
    "where Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle";
// No branch or series is asked for, so one number can bring several bills; the list's
// FilialLancamento and SerieDoConhecimento columns tell them apart.
inline constexpr auto PesquisaPorDocumento = CV_LANCAMENTO_PESQUISA "where Cnh.Conhecimento=:Conhecimento";
// Both limits are included. The upper one is named DataDeCadastro1, and the two have to be bound
// separately.
inline constexpr auto PesquisaPorPeriodo = CV_LANCAMENTO_PESQUISA
    "where Cnh.FilialLancamento=:FilialLancamento and Cnh.DataDeCadastro>=:DataDeCadastro and "
    "Cnh.DataDeCadastro<=:DataDeCadastro1 Order by Cnh.DataDeCadastro, Cnh.Controle";
#undef CV_LANCAMENTO_PESQUISA

// Differs from the macro above in more than its parameters: the parties are inner joined, so a
// bill whose sender or recipient is not in CLIENTE is missing here though PesquisaPorPeriodo would
// list it. The text ends in "and ", which obliges the constant using it to add a condition.
#define CV_LANCAMENTO_PESQUISA_CLIENTE                                                                                \
    "Select Cnh.SituacaoDaImpressaoDoCtrc, Cnh.Volumes, Cnh.FilialLancamento, Cnh.Controle, Cnh.DataDeCadastro, "    \
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Cnh.Conhecimento, Cnh.SerieDoConhecimento "      \
    "From CONHECIMENTO Cnh, CLIENTE Rem, CLIENTE Des where Cnh.FilialLancamento=:FilialLancamento and "              \
    "Cnh.DataDeCadastro>=:DataInicial and Cnh.DataDeCadastro<=:DataFinal and Cnh.CnpjRemetente=Rem.Cnpj and "        \
    "Cnh.CnpjDestinatario=Des.Cnpj and "
inline constexpr auto PesquisaPorRemetente = CV_LANCAMENTO_PESQUISA_CLIENTE "Cnh.CnpjRemetente=:CnpjRemetente";
// The parameter keeps the name CnpjRemetente although it is compared with the recipient. Callers
// can therefore bind the same names for both searches; renaming it would break that.
inline constexpr auto PesquisaPorDestinatario = CV_LANCAMENTO_PESQUISA_CLIENTE "Cnh.CnpjDestinatario=:CnpjRemetente";
#undef CV_LANCAMENTO_PESQUISA_CLIENTE

// The client of a name search: the typed text escaped, followed by "%".
inline constexpr auto ClientePorFantasia =
    "Select AgruparCtrc, Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "ClassificacaoFiscal, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Ativo, ClienteBloqueado, BloqueioIndividual From CLIENTE "
    "where Fantasia Like :Fantasia ESCAPE '\\'";
// The doubled backslash is C++ escaping; the database sees a single one. A typed "50%" goes in as
// "50\%" plus the closing "%", and so finds names that begin with "50%" literally. Neither side is
// converted, so case and accents count as the database's own collation has them.
inline constexpr auto ClientePorRazaoSocial =
    "Select AgruparCtrc, Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "ClassificacaoFiscal, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Ativo, ClienteBloqueado, BloqueioIndividual From CLIENTE "
    "where RazaoSocial Like :RazaoSocial ESCAPE '\\'";

// --- set-up ----------------------------------------------------------------------------------

inline constexpr auto TabelaDeNaoCadastrados = "Select Tabela From TABELADEFRETE where ClienteNaoCadastrado=:ClienteNaoCadastrado";
// Written as a left join from Cidade, but the condition on Fil.Filial discards the unmatched
// cities, so it acts as an inner join. A branch without a delivery-term city, or with one not
// found in Cidade, gives no row.
inline constexpr auto CidadeDoPrazoDaFilial =
    "Select Cid.CodigoDaCidade From Cidade Cid Left Join Filial Fil on (Fil.UFPrazoDeEntrega=Cid.Uf and "
    "Fil.CidadePrazoDeEntrega=Cid.Cidade) where Fil.Filial=:Filial";
// The same look-up narrowed to one city: it returns the code when the given state and city are the
// branch's own delivery-term city, and nothing otherwise.
inline constexpr auto CidadeDoPrazoDaFilialNaCidade =
    "Select Cid.CodigoDaCidade From Cidade Cid Left Join Filial Fil on (Fil.UFPrazoDeEntrega=Cid.Uf and "
    "Fil.CidadePrazoDeEntrega=Cid.Cidade) where Fil.Filial=:Filial and (Fil.UFPrazoDeEntrega=:Uf and "
    "Fil.CidadePrazoDeEntrega=:Cidade)";
// The state is part of the search because the same city name can occur in more than one state.
inline constexpr auto CodigoDaCidade = "Select CodigoDaCidade from Cidade where Cidade=:Cidade and Uf=:Uf";
inline constexpr auto AidfDaFilial = "Select AIDF from Filial where Filial=:Filial";

// --- the confirm -----------------------------------------------------------------------------

// A served city of the recipient: its name ignoring case and accents, "%" + name + "%" escaped.
inline constexpr auto CidadeAtendida =
    "Select C.Cidade, C.Uf from CidadeAtendidaPelaFilial CAPF left join Cidade C on (CAPF.CodigoDaCidade=C.CodigoDaCidade) "
    "where C.Uf=:Uf and semacento(C.Cidade) like semacento(:Cidade) ESCAPE '\\'";
// A null Situacao counts as 'FATURADO'. With three rows holding null, 'FATURADO' and some other
// text the count is 2. Being a count, it answers with one row even when there is nothing to count,
// so test the value and not the presence of a row.
inline constexpr auto ContasAReceberDoConhecimento =
    "Select Count(*) from ContaReceberConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "COALESCE(Situacao, 'FATURADO')='FATURADO'";
// Looks by origin branch, number and series, not by the bill's key. A bill that is already stored
// finds itself, so the returned Controle matters and not just the fact that a row came.
inline constexpr auto DocumentoJaCadastrado =
    "Select Controle From CONHECIMENTO where FilialOrigem=:FilialOrigem and Conhecimento=:Conhecimento and "
    "SerieDoConhecimento=:SerieDoConhecimento";
// Closes one item, hence the Sequencia; without it the whole quotation's items would be closed
// together.
inline constexpr auto FechaItemDaCotacao =
    "Update CotacaoItem Set Situacao='FECHADA' where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "Sequencia=:Sequencia";
// Tells whether a quotation still has work left. With items 1 and 2 open, closing item 1 leaves
// one row here; closing item 2 as well leaves none.
inline constexpr auto ItensAbertosDaCotacao =
    "Select Controle From CotacaoItem where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao='ABERTA'";
// Closes the header without looking at the items. Whether any is still open has to be learned
// beforehand from ItensAbertosDaCotacao.
inline constexpr auto FechaCotacao =
    "Update Cotacao Set Situacao='FECHADA' where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto PercentualIcmsDoPagador = "Select PercentualICMS from Cliente where Cnpj=:Cnpj";
// Used by presence: a row means the client is on the list, and its columns add nothing to that.
inline constexpr auto NaoDeveReduzir = "Select * from CNPJQueNaoDeveReduzir where Cnpj=:Cnpj";
// Sums without grouping, so one row comes back even for a bill with no invoices, and its three
// values are then null and not zero. The aliases match the parameter names of GravaTotais.
inline constexpr auto TotaisDasNotas =
    "Select sum(Peso) Peso, Sum(Volumes) Volumes, Sum(ValorDaNota) ValorDaNota from ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// What the server's confirm reads and writes besides the totals.
inline constexpr auto InstalacaoDaFilial =
    "Select Emp.NomeFantasia, Fil.ICMSLiberado from EMPRESA Emp, FILIAL Fil where Emp.Empresa=Fil.Empresa and Fil.Filial=:Filial";
// Reads the stored CTEAlterado and Percentual, both of which GravaTotais overwrites, so they must
// be read before it runs if the old values are needed.
inline constexpr auto MarcasGravadas =
    "Select CTEAlterado, Percentual, CnpjResponsavelPeloFrete, CnpjRemetente from CONHECIMENTO "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Holds two keys: the values set are the pickup's branch and number, the condition is the bill's.
// Swapping the pairs would mark the wrong bill.
inline constexpr auto GravaColetaDoConhecimento =
    "Update CONHECIMENTO set ColetaFilial=:ColetaFilial, ColetaControle=:ColetaControle "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The parameters have the same names as in the bill's statements, but here they stand for the
// pickup's key, the pair that GravaColetaDoConhecimento stores as ColetaFilial and ColetaControle.
inline constexpr auto ColetaParaOConhecimento =
    "Select CnpjRemetente, SituacaoDaColeta, FilialOrigem From COLETA where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Overwrites all five columns in one go, so each needs a value bound. A caller that wants to keep
// CTEAlterado or Percentual as they were has to send back what it read.
inline constexpr auto GravaTotais =
    "Update Conhecimento set Peso=:Peso, Volumes=:Volumes, ValorDaNota=:ValorDaNota, CTEAlterado=:CTEAlterado, "
    "Percentual=:Percentual where FilialLancamento=:FilialLancamento and Controle=:Controle";

// --- CT-e lock and deletion --------------------------------------------------------------------

inline constexpr auto ReEnviaDoErro =
    "Select ReEnvia from SpedErros where CodigoDoErro=:CodigoDoErro and (Sped=:Sped1 or Sped=:Sped2)";
// Asks the database for the status as stored at this moment, which may differ from the copy in an
// open data set.
inline constexpr auto SituacaoGravada =
    "Select SituacaoDaImpressaoDoCtrc from Conhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle";
// What the server's guards read of a stored bill.
inline constexpr auto TravaDoConhecimento =
    "Select SerieDoConhecimento, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc from CONHECIMENTO "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

// --- history and redispatch ----------------------------------------------------------------------

inline constexpr auto InsereHistorico =
    "Insert into ConhecimentoHistoricoNova (FilialLancamento,Controle,Filial,Data,Usuario,Historico) "
    "values (:FilialLancamento,:Controle,:Filial,:Data,:Usuario,:Historico)";
// The pair has a direction: the carrier from branch 01 to 02 is a different row from the one for
// 02 to 01.
inline constexpr auto RedespachoDaFilial =
    "Select CnpjRedespacho from FilialRedespacho where FilialOrigem=:FilialOrigem and FilialDestino=:FilialDestino";

// --- pickups -------------------------------------------------------------------------------------

inline constexpr auto ObservacoesDaColeta =
    "Select FilialLancamento, Controle, Linha, Observacao From ColetaObservacao "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle Order By Linha";

} // namespace cv::invoices::consulta

// --- outgoing invoices: print data and the shared look-ups -----------------------------------------

namespace cv::invoices::consulta::notasaida {

// The key is the invoice's branch and number of entry, not the printed invoice number, which can
// still be empty.
inline constexpr auto NotaImp = "Select * from NOTAFISCALDESAIDA where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Each item with what the forms print of its product, packaging and campaign product.
inline constexpr auto ItensImp =
    "Select I.FilialLancamento, I.Controle, I.Sequencia, I.CodigoDoProduto, I.Quantidade, I.ValorUnitario, I.TotalDoItem, "
    "I.AliquotaDeIcms, I.Icms, I.Unidade, P.CodigoDoProdutoCliente, P.Descricao, P.ImprimeKitNaNf, E.Conteudo, "
    "V.DescricaoDoProduto, V.CodigoDoCliente From NOTAFISCALDESAIDAITEM I "
    "left join PRODUTO P on (P.Filial=I.FilialLancamento and P.CodigoDoProduto=I.CodigoDoProduto) "
    "left join ProdutoEmbalagem E on (E.CodigoDoProduto=I.CodigoDoProduto and E.Unidade=I.Unidade) "
    "left join ProdutoVRK V on (V.Filial=I.FilialLancamento and V.CodigoDoProduto=I.CodigoDoProduto) "
    "where I.FilialLancamento=:FilialLancamento and I.Controle=:Controle Order By I.Sequencia";
// A Cfop's description depends on its operation type too, so both columns are in the join; leaving
// one out could repeat a line for each type. The left join keeps a code that has no description.
inline constexpr auto CfopsImp =
    "Select NFC.Cfop, C.Descricao From NOTAFISCALDESAIDACFOP NFC left join CFOP C on (C.Cfop=NFC.Cfop and "
    "C.TipoDeOperacao=NFC.TipoDeOperacao) where NFC.FilialLancamento=:FilialLancamento and NFC.Controle=:Controle "
    "Order By NFC.TipoDeOperacao, NFC.Cfop";
// The branch and number bound here are the order's. The invoice row holds them in
// FilialLancamentoPedido and ControlePedido; its own key would find some other order or none.
inline constexpr auto PedidoImp = "Select Pedido From Pedido where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto Cliente =
    "Select Cnpj, Inscricao, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, Prazo, NumeroDaLoja, "
    "NumeroDoRoteiro From CLIENTE Where Cnpj=:Cnpj";
// Carriers' names and addresses are read from CLIENTE, not from TRANSPORTADORAS, which is joined
// to it by Cnpj elsewhere in this group.
inline constexpr auto Transportadora =
    "Select RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cnpj, Inscricao From CLIENTE Where Cnpj=:Cnpj";
// Sequencia sorts by length first and text second, which puts "2" before "10" where plain text
// order would not. The length is also a selected column because a "Distinct" query may sort by
// selected expressions alone; removing TamanhoDaSequencia from the list would break the statement.
inline constexpr auto ObservacoesImp =
    "Select Distinct NFSOBS.CodigoDaObs, OBSLinha.Sequencia, OBSLinha.Linha, Length(Trim(OBSLinha.Sequencia)) as TamanhoDaSequencia "
    "From NOTAFISCALDESAIDAOBS NFSOBS, OBSERVACAONOTAFISCALLINHA OBSLinha where NFSOBS.FilialLancamento=:FilialLancamento and "
    "NFSOBS.Controle=:Controle and NFSOBS.CodigoDaObs=OBSLinha.CodigoDaObs "
    "Order By NFSOBS.CodigoDaObs, TamanhoDaSequencia, OBSLinha.Sequencia";
// The product is matched by code and branch together, since product rows belong to a branch. An
// origin invoice whose product is missing is still listed, without code and description.
inline constexpr auto NotasDeEntradaImp =
    "Select NFE.NotaFiscal, NFE.Emissao, NFE.Unidade, NFE.Quantidade, NFE.ValorUnitario, NFE.ValorDaNota, "
    "PRO.CodigoDoProdutoCliente, PRO.Descricao From NotaFiscalDeSaidaNfEntrada NFE left join PRODUTO PRO on "
    "(PRO.CodigoDoProduto=NFE.CodigoDoProduto and PRO.Filial=NFE.FilialLancamento) "
    "where NFE.FilialLancamento=:FilialLancamento and NFE.Controle=:Controle Order By NFE.Sequencia";

inline constexpr auto Observacoes = "Select * from OBSERVACAONOTAFISCAL";
// The same ordering by length and then text as in ObservacoesImp, so lines "1", "2" and "10" print
// in that order.
inline constexpr auto LinhasDaObservacao =
    "Select * from OBSERVACAONOTAFISCALLINHA where CodigoDaObs=:CodigoDaObs Order By Length(Trim(Sequencia)), Sequencia";
// An inner join: a carrier that has no row in CLIENTE has no name to show and is left out of the
// choice.
inline constexpr auto Transportadoras =
    "Select Cli.Cnpj, Cli.RazaoSocial From CLIENTE Cli, TRANSPORTADORAS Trans Where Trans.Cnpj = Cli.Cnpj Order by Cli.RazaoSocial";
// The typed description goes in escaped (shell::EscapaLike), between "%".
inline constexpr auto CfopPorDescricao =
    "Select Cfop,TipoDeOperacao,Descricao from CFOP where Descricao Like :Descricao escape '\\' and TipoDeOperacao=:TipoDeOperacao";
// Needs the operation type along with the code, since the pair identifies a Cfop throughout these
// tables.
inline constexpr auto HistoricoDoCfop = "Select Historico from CFOPHISTORICO where Cfop=:Cfop and TipoDeOperacao=:TipoDeOperacao";
// The tree needs no password: the columns are named so Senha never leaves the server.
inline constexpr auto Responsaveis =
    "Select Filial, Cnpj, CodigoDoResponsavel, Parente, Nivel, EfetuaLogin, Responsavel From CLIENTERESPONSAVEL "
    "Where Filial=:Filial and Cnpj=:Cnpj";
// Returns codes without names; the names belonging to them are in the Responsavel column that
// Responsaveis reads for the same branch and client.
inline constexpr auto ResponsaveisDoProduto =
    "Select CodigoDoResponsavel From PRODUTOESTOQUERESPONSAVEL Where Filial=:Filial and Cnpj=:Cnpj and "
    "CodigoDoProduto=:CodigoDoProduto";

// Contains each statement of this namespace. The list is kept by hand: a statement added above is
// not covered by a loop over the array until it is named here too.
inline constexpr const char *Todas[] = {NotaImp, ItensImp, CfopsImp, PedidoImp, Cliente, Transportadora, ObservacoesImp,
                                        NotasDeEntradaImp, Observacoes, LinhasDaObservacao, Transportadoras,
                                        CfopPorDescricao, HistoricoDoCfop, Responsaveis, ResponsaveisDoProduto};

} // namespace cv::invoices::consulta::notasaida
// --- bills by shipper invoice number and the received-invoices report --------------------------

namespace cv::invoices::consulta {

// The bills carrying one invoice number, with their parties, service, embarkation row and
// delivery date; the server appends the mode's condition and the order.
inline constexpr auto NFMaisDeUma =
    "Select CNF.FilialLancamento, CNF.Controle, CNF.Cnpj, CNF.NotaFiscal, CNF.SerieDaNota, CNF.ValorDaNota, CNF.Volumes, "
    "CNF.Peso, C.DataDeEmissao, Rem.RazaoSocial as RazaoSocialRem, Des.RazaoSocial as RazaoSocialDes, Emb.Situacao, "
    "C.DataDeEntrega, Emb.FilialAtual, Srv.Descricao as DescricaoServico "
    "from ConhecimentoNotaFiscal CNF inner join Conhecimento C on (C.FilialLancamento=CNF.FilialLancamento and "
    "C.Controle=CNF.Controle) left join Cliente Rem on (Rem.Cnpj=C.CnpjRemetente) "
    "left join Cliente Des on (Des.Cnpj=C.CnpjDestinatario) "
    "left join ConhecimentoAEmbarcar Emb on (Emb.FilialLancamento=C.FilialLancamento and Emb.Controle=C.Controle) "
    "left join ConhecimentoServico Srv on (Srv.Servico=C.Servico) "
    "where CNF.NotaFiscal=:NotaFiscal";
// Fragments for NFMaisDeUma, which already has its "where" and ends without a blank; hence the
// blank and the "and" in front.
inline constexpr auto NFMaisDeUmaNaoEntregue = " and C.DataDeEntrega is null";
// The embarkation table is left joined, so a non-null Emb.Controle means that the bill has a row
// in it. The date test then excludes bills already delivered.
inline constexpr auto NFMaisDeUmaEmEmbarque = " and Emb.Controle is not null and C.DataDeEntrega is null";
// Goes last, after whichever condition was chosen. Branch and number settle the order among bills
// issued on the same date.
inline constexpr auto NFMaisDeUmaOrdem = " Order by C.DataDeEmissao, CNF.FilialLancamento, CNF.Controle";

// The bill's unsolved occurrence that its state shows.
inline constexpr auto OcorrenciaNaoSolucionada =
    "Select O.Descricao from ConhecimentoOcorrencia CO, Ocorrencia O where CO.SerieDaOcorrencia=O.SerieDaOcorrencia and "
    "CO.CodigoDaOcorrencia=O.CodigoDaOcorrencia and CO.FilialLancamento=:P0 and CO.Controle=:P1 and CO.Solucionada=:P2";

// One statement for either party of the report: run it once for each Cnpj.
inline constexpr auto ParteDoRelatorio =
    "Select Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From CLIENTE where Cnpj=:Cnpj";
// Nome is selected twice, the first time under the name Marcada. That gives the rows an extra text
// column as wide as the name, which starts out holding the name itself.
inline constexpr auto ContatosDoRelatorio =
    "Select Nome Marcada,Nome,Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato";

// Received invoices, current version: the conditions, dates and order are appended.
inline constexpr auto NotasRecebidas =
    "Select C.Controle,C.DataDeCadastro,C.DataDeEmissao,C.Conhecimento,C.FreteTotal,CNF.OrdemDeCompraAlternativo,CNF.Cnpj,"
    "CNF.NotaFiscal,CNF.Volumes,CNF.Peso,CNF.ValorDaNota from ConhecimentoNotaFiscal CNF left join Conhecimento C on "
    "(CNF.Filiallancamento=C.FilialLancamento and CNF.Controle=C.Controle) ";
// Brings its own "where", as the base stops after the join with a blank. Its conditions on C
// discard invoices without a bill, which the left join alone would have kept.
inline constexpr auto NotasRecebidasPorPar =
    "where C.CnpjRemetente=:CnpjRemetente and C.CnpjDestinatario=:CnpjDestinatario and CNF.MinutaGerada=:MinutaGerada and "
    " C.SerieDoConhecimento=:SerieDoConhecimento ";
// "Loja" with "Notas em Depósito": the recipient is compared with both parties.
inline constexpr auto NotasRecebidasLojaEmDeposito =
    "where C.CnpjDestinatario=:CnpjRemetente and C.CnpjDestinatario=:CnpjDestinatario and CNF.MinutaGerada=:MinutaGerada and "
    "C.SerieDoConhecimento=:SerieDoConhecimento ";
// The two limits are separate fragments, so either can be left out: with Inicio alone the period
// is open at the end. Both include the day given.
inline constexpr auto NotasRecebidasInicio = " and C.DataDeCadastro>=:Inicio ";
inline constexpr auto NotasRecebidasFim = "  and C.DataDeCadastro<=:Fim ";

// Received invoices, older version.
inline constexpr auto NotasRecebidasAntigo =
    "Select C.Conhecimento,C.FreteTotal,CNF.OrdemDeCompraAlternativo,CNF.Cnpj,CNF.NotaFiscal,CNF.Volumes,CNF.Peso,"
    "CNF.ValorDaNota from ConhecimentoNotaFiscal CNF left join Conhecimento C on (CNF.FilialLancamento=C.FilialLancamento "
    "and CNF.Controle=C.Controle) where C.CnpjDestinatario=:Cnpj  and SerieDoConhecimento=:SerieDoConhecimento ";
// Unlike the current version, this one takes both limits or neither; the constant below does the
// same by registration date, with the same parameter names.
inline constexpr auto NotasRecebidasAntigoEmissao = " and C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim ";
inline constexpr auto NotasRecebidasAntigoCadastro = " and C.DataDeCadastro>=:Inicio and C.DataDeCadastro<=:Fim ";
// The blanks at both ends let it follow the base directly or after either of the date fragments.
inline constexpr auto NotasRecebidasAntigoOrdem = " Order by C.Conhecimento ";
inline constexpr auto FreteRecebidoAntigo =
    "Select Sum(FreteTotal) FreteTotal from Conhecimento where CnpjDestinatario=:Cnpj and SerieDoConhecimento=:SerieDoConhecimento ";
// The column names have no "C." in front because the freight query uses no alias; the fragments of
// the list and those of the sum can't be exchanged. Use the same date column in both, or list and
// total cover different bills.
inline constexpr auto FreteRecebidoAntigoEmissao = " and DataDeEmissao>=:Inicio and DataDeEmissao<=:Fim ";
inline constexpr auto FreteRecebidoAntigoCadastro = " and DataDeCadastro>=:Inicio and DataDeCadastro<=:Fim ";

} // namespace cv::invoices::consulta

// --- forwarding carriers -----------------------------------------------------------------------

namespace cv::invoices::consulta::redespacho {

// The register's two searches: the typed text escaped for LIKE, then "%"; any case.
inline constexpr auto PorFantasia = "Select * From REDESPACHO where upper(Fantasia) Like upper(:Empresa) ESCAPE '\\'";
// Shares the parameter name :Empresa with PorFantasia, so the caller can switch between the two
// texts without changing its binding. Raising the pattern to upper case leaves "%" and the escape
// sign as they are; accents still have to match.
inline constexpr auto PorEmpresa = "Select * From REDESPACHO where upper(Empresa) Like upper(:Empresa) ESCAPE '\\'";

} // namespace cv::invoices::consulta::redespacho

// --- the entry's party searches ----------------------------------------------------------------

namespace cv::invoices::consulta {

// The sender's and the recipient's client row; the search kind's condition follows
// (invoices::condicaoDaParte), none for the client code.
inline constexpr auto SelecaoDoRemetente =
    "Select AgruparCtrc, Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "ClassificacaoFiscal, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Ativo, ClienteBloqueado,BloqueioIndividual From CLIENTE ";
// Ends in a blank after the table with no "where", so the appended condition must supply the word
// itself. The columns are the recipient's: no AgruparCtrc, but FilialRotaAlternativa.
inline constexpr auto SelecaoDoDestinatario =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ClassificacaoFiscal, "
    "TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Ativo, ClienteBloqueado, FilialRotaAlternativa,BloqueioIndividual  From CLIENTE ";

} // namespace cv::invoices::consulta

// --- the outgoing-invoice printing screen and its server methods ------------------------------------

namespace cv::invoices::consulta::nfimprime {

// The list: every invoice column with the recipient's store, route and name; Marcada is the
// batch mark, carried in a column wide enough for "SIM".
#define CV_NFIMPRIME_LISTA                                                                                                   \
    "Select NF.*,C.NumeroDoRoteiro, C.RazaoSocial , C.NumeroDaLoja, C.Fantasia,C.NumeroDoRoteiro Marcada from NOTAFISCALDESAIDA " \
    "NF, CLIENTE C where NF.Destinatario=C.Cnpj "
// The branch is fixed in the text and there are no parameters, so this list opens without anything
// being bound.
inline constexpr auto ListaInicial = CV_NFIMPRIME_LISTA "and NF.FilialLancamento='01'";
// A base that can be extended: the status fragment may follow and the order fragment comes last.
// The order is kept apart because a condition can't be added after "Order by".
inline constexpr auto ListaDoPedido =
    CV_NFIMPRIME_LISTA "and NF.Filial=:Filial  and FilialVRK=:FilialVRK and CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK";
// Optional; leaving it out lists the campaign's invoices in whatever status they have.
inline constexpr auto ListaDoPedidoNaoImpressas = " and NF.Situacao=:Situacao ";
inline constexpr auto ListaDoPedidoOrdem = " Order by NF.NotaFiscal ";
// Complete as it stands, with its own order. Both ends of the number range are included, so equal
// limits pick one invoice; the series is needed because numbers repeat between series.
inline constexpr auto ListaDaFaixa =
    CV_NFIMPRIME_LISTA "and NF.Filial=:P0 and NF.NotaFiscal>=:P1 and NF.NotaFiscal<=:P2 and NF.SerieDaNotaFiscal=:P3 "
                       "Order By NF.NotaFiscal";
#undef CV_NFIMPRIME_LISTA
inline constexpr auto ItensDaNota =
    "Select * from NOTAFISCALDESAIDAITEM where FilialLancamento=:FilialLancamento and Controle=:Controle Order By Sequencia";
// The left join keeps items that have no campaign product, with an empty description. The match is
// by branch and code, so a product of another branch does not lend its description.
inline constexpr auto ItensDaCampanha =
    "Select I.FilialLancamento, I.Controle, I.Sequencia, I.CodigoDoProduto, V.DescricaoDoProduto, I.Quantidade, I.Unidade, "
    "I.ValorUnitario, I.TotalDoItem From NOTAFISCALDESAIDAITEM I left join ProdutoVRK V on (V.Filial=I.FilialLancamento and "
    "V.CodigoDoProduto=I.CodigoDoProduto) where I.FilialLancamento=:FilialLancamento and I.Controle=:Controle "
    "Order By I.Sequencia";

// Asks for nothing but the branch that was sent: a row means the campaign exists.
inline constexpr auto Campanha = "Select Filial from CampanhaVRK where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha ";
// Takes the lowest number by sorting and keeping one row. When no invoice has the given status
// there is no row, unlike the Max queries, which answer with a null.
inline constexpr auto PrimeiraImpressa =
    "Select NotaFiscal from NotaFiscalDeSaida where FilialLancamento=:FilialLancamento and "
    "CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and Situacao=:Situacao Order By NotaFiscal LIMIT 1";
// The same search sorted downwards, giving the upper end of the range that PrimeiraImpressa
// begins.
inline constexpr auto UltimaImpressa =
    "Select NotaFiscal from NotaFiscalDeSaida where FilialLancamento=:FilialLancamento and "
    "CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and Situacao=:Situacao Order By NotaFiscal Desc LIMIT 1";
// One row comes back in any case; its value is null for a series that has no number yet, which the
// reader has to treat apart from a real number.
inline constexpr auto MaiorNumero =
    "Select Max(NotaFiscal) from NOTAFISCALDESAIDA where Filial=:P0 and SerieDaNotaFiscal=:P1";
inline constexpr auto CfopsDaNota = "Select * from NOTAFISCALDESAIDACFOP where FilialLancamento=:P0 and Controle=:P1";
// The inner join drops origin invoices whose product is not registered in the same branch, so this
// can return fewer rows than the table holds for the invoice.
inline constexpr auto NotasDeOrigem =
    "Select NFE.*, PRO.CodigoDoProdutoCliente From NotaFiscalDeSaidaNFEntrada NFE, Produto PRO Where "
    "NFE.CodigoDoProduto=PRO.CodigoDoProduto and NFE.FilialLancamento=PRO.Filial and NFE.FilialLancamento=:P0 and "
    "NFE.Controle=:P1";
// FilialLancamento and Controle carry no alias, which works as long as ObservacaoNotaFiscal has no
// columns of those names; adding them there would make the statement ambiguous.
inline constexpr auto ObservacoesDaNota =
    "Select NFSO.*, ONF.Observacao From NotaFiscalDeSaidaObs NFSO, ObservacaoNotaFiscal ONF where "
    "(NFSO.CodigoDaObs=ONF.CodigoDaObs)and FilialLancamento=:P0 and Controle=:P1";
inline constexpr auto GerarCtrcDaTransportadora = "Select GerarCtrc From Transportadoras Where Cnpj = :P0";
inline constexpr auto NomeDaTransportadora = "Select RazaoSocial From CLIENTE Where Cnpj = :P0";
// The quantity parameter occurs twice, and the total is worked out by the database from the stored
// unit price: quantity 5 at 2.50 stores 12.50. The row is chosen by product and not by Sequencia,
// so an invoice that lists one product on two lines has both changed.
inline constexpr auto AlteraQuantidade =
    "UpDate NotaFiscalDeSaidaItem set Quantidade=:Quantidade, TotalDoItem=(ValorUnitario*:Quantidade) where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle and CodigoDoProduto=:CodigoDoProduto";
// Gives the last sequence in use, or null when the invoice has no origin rows yet; a caller that
// adds one must handle the null first.
inline constexpr auto MaiorSequenciaDeOrigem =
    "Select Max(Sequencia) from NotaFiscalDeSaidaNfEntrada where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The same for the invoice's observations, which are numbered independently of the origin rows.
inline constexpr auto MaiorSequenciaDeObservacao =
    "Select Max(Sequencia) from NotaFiscalDeSaidaObs where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Searches by NossoCodigo and returns CodigoDoProduto, the code the other tables join on. P0 is
// the code and P1 the branch, the reverse of the usual order.
inline constexpr auto ProdutoPeloCodigo =
    "Select CodigoDoProduto,CodigoDoProdutoCliente,Descricao,ValorUnitario from PRODUTO where NossoCodigo=:P0 and Filial=:P1";
// The typed description goes in escaped (shell::EscapaLike), between "%".
inline constexpr auto ProdutoPelaDescricao =
    "Select NossoCodigo, CodigoDoProduto, Descricao from PRODUTO where Filial=:Filial and Descricao Like :Descricao escape '\\' "
    "Order By Descricao";
// Weights belong to a product in a given unit, so both are in the join; an item without such a
// packaging row comes with null weights. The casts fix three decimals, so a stored 0.1234 arrives
// as 0.123, and the values have to be multiplied by Quantidade to get an item's weight.
inline constexpr auto PesosDosItens =
    "Select NFSItem.CodigoDoProduto, NFSItem.Quantidade, cast(ProdEmb.PesoCubadoRodoviario as numeric(10,3)) "
    "PesoCubadoRodoviario, cast(ProdEmb.PesoCubadoAereo as numeric(10,3)) PesoCubadoAereo, cast(ProdEmb.PesoBruto as "
    "numeric(10,3)) PesoBruto, cast(ProdEmb.PesoLiquido as numeric(10,3)) PesoLiquido From NotaFiscalDeSaidaItem NFSItem "
    "left join ProdutoEmbalagem ProdEmb on (ProdEmb.CodigoDoProduto=NFSItem.CodigoDoProduto and  "
    "ProdEmb.Unidade=NFSItem.Unidade) where NFSItem.FilialLancamento=:FilialLancamento and NFSItem.Controle=:Controle";
inline constexpr auto UfDoCliente = "Select Uf From CLIENTE Where Cnpj = :P0";
inline constexpr auto CidadeDoCliente = "Select Cidade, Uf From CLIENTE Where Cnpj = :P0";

// The server methods' own statements.
inline constexpr auto NotaDoMetodo =
    "Select Filial, SerieDaNotaFiscal, NotaFiscal, Situacao, FilialConhecimento, ControleConhecimento, Transportadora, "
    "FilialLancamentoPedido, ControlePedido From NOTAFISCALDESAIDA where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";
// Answers 0, not an empty result, for an invoice without items.
inline constexpr auto QuantidadeDeItens =
    "Select Count(*) from NOTAFISCALDESAIDAITEM where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Looks at numbers still held by invoices. Numbers that were taken back are not here, so this
// alone may be lower than the highest number ever used.
inline constexpr auto MaiorNumeroDaSerie =
    "Select Max(NotaFiscal) from NOTAFISCALDESAIDA where Filial=:Filial and SerieDaNotaFiscal=:SerieDaNotaFiscal";
// Complements MaiorNumeroDaSerie: with 120 as the highest there and 121 cancelled here, 121 is the
// highest number used. Either query can return null on its own.
inline constexpr auto MaiorNumeroCancelado =
    "Select Max(NotaFiscal) from NotaFiscalDeSaidaCancelada where Filial=:Filial and SerieDaNotaFiscal=:SerieDaNotaFiscal";
// Sets the number without testing whether it is taken; uniqueness within branch and series has to
// be settled before this runs.
inline constexpr auto GravaNumero =
    "Update NOTAFISCALDESAIDA set NotaFiscal=:NotaFiscal where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto GravaSituacao =
    "Update NOTAFISCALDESAIDA set Situacao=:Situacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Clears the number in the same statement that changes the status, so the invoice is never left
// with a new status and its old number. Read the number first if it is to be recorded, since
// afterwards the row no longer has it.
inline constexpr auto VoltaParaImpressao =
    "Update NOTAFISCALDESAIDA set Situacao=:Situacao, NotaFiscal=NULL where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";
// Keeps the number together with the invoice's key, so a number that VoltaParaImpressao removes or
// ExcluiNota deletes can still be found and counted by MaiorNumeroCancelado.
inline constexpr auto RegistraCancelada =
    "Insert Into NotaFiscalDeSaidaCancelada (Filial, SerieDaNotaFiscal, NotaFiscal, FilialLancamento, Controle, "
    "DataDoCancelamento, Usuario) Values (:Filial, :SerieDaNotaFiscal, :NotaFiscal, :FilialLancamento, :Controle, "
    ":DataDoCancelamento, :Usuario)";
inline constexpr auto Libera =
    "Update NOTAFISCALDESAIDA set LiberadaParaCarregamento=:LiberadaParaCarregamento where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";
// The key is the order's, which NotaDoMetodo returns as FilialLancamentoPedido and ControlePedido;
// binding the invoice's key would change an unrelated order.
inline constexpr auto ReabrePedido =
    "Update Pedido set Situacao=:Situacao Where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Names the header table alone; items, Cfops, observations and origin rows are in tables of their
// own. Anything needed from the row, such as its number or its order, must be read before.
inline constexpr auto ExcluiNota = "Delete From NOTAFISCALDESAIDA where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto TransportadoraGeraCtrc = "Select GerarCtrc From TRANSPORTADORAS Where Cnpj=:Cnpj";
// Gathers in one row what a freight bill needs from an invoice. The goods' total comes from a
// subquery over the items, which avoids a join that would repeat the invoice per item; with no
// items it is null.
inline constexpr auto NotaParaConhecimento =
    "Select NF.Filial, NF.NotaFiscal, NF.SerieDaNotaFiscal, NF.Cliente, NF.Remetente, NF.Destinatario, NF.CifFob, "
    "NF.ModalDeTransporte, NF.ValorDoFrete, NF.Placa, NF.Volumes, NF.Especie, NF.PesoBruto, NF.PesoCubado, NF.MetragemCubica, "
    "NF.FretePeso, NF.FreteValor, NF.FretePercentual, NF.FretePesoExcedente, NF.FreteCat, NF.FreteDespacho, "
    "NF.FretePorNotaFiscal, NF.FreteTaxas, NF.FreteGris, NF.FretePedagio, NF.FreteSeguro, NF.FreteColeta, NF.FreteEntrega, "
    "NF.FreteOutros, NF.FreteIcmsIss, NF.FreteBaseDeCalculo, NF.FreteAliquotaIcms, NF.FreteIcms, NF.FreteAliquotaIss, "
    "NF.FreteIss, (Select Sum(I.TotalDoItem) From NOTAFISCALDESAIDAITEM I where I.FilialLancamento=NF.FilialLancamento and "
    "I.Controle=NF.Controle) TotalDaNota From NOTAFISCALDESAIDA NF where NF.FilialLancamento=:FilialLancamento and "
    "NF.Controle=:Controle";
// Columns and values pair up by position, so a new column has to go into the same place in both
// lists. Several names differ from those read by NotaParaConhecimento: Placa there becomes
// PlacaDoVeiculo here, and ModalDeTransporte becomes Modal. FreteTotal is not among the columns
// read and has to be supplied.
inline constexpr auto InsereConhecimento =
    "Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
    "Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Especie, "
    "Peso, ValorDaNota, FretePeso, FreteValor, FretePercentual, FretePesoExcedente, FretePorNotaFiscal, FreteCat, "
    "FreteDespacho, FreteTaxas, FreteGris, FreteSeguro, FreteColeta, FreteEntrega, FretePedagio, FreteOutros, FreteIcmsIss, "
    "FreteBaseDeCalculo, FreteAliquotaIcms, FreteAliquotaIss, FreteIss, FreteIcms, FreteTotal, Volumes, Usuario, PesoCubado, "
    "MetragemCubica, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, PlacaDoVeiculo, Modal, CodigoDoProduto) Values "
    "(:FilialLancamento, :Controle, :Servico, :FilialOrigem, :FilialDestino, :SerieDoConhecimento, :Conhecimento, "
    ":DataDeCadastro, :DataDeEmissao, :CnpjRemetente, :CnpjDestinatario, :CnpjResponsavelPeloFrete, :CifFob, :Especie, :Peso, "
    ":ValorDaNota, :FretePeso, :FreteValor, :FretePercentual, :FretePesoExcedente, :FretePorNotaFiscal, :FreteCat, "
    ":FreteDespacho, :FreteTaxas, :FreteGris, :FreteSeguro, :FreteColeta, :FreteEntrega, :FretePedagio, :FreteOutros, "
    ":FreteIcmsIss, :FreteBaseDeCalculo, :FreteAliquotaIcms, :FreteAliquotaIss, :FreteIss, :FreteIcms, :FreteTotal, :Volumes, "
    ":Usuario, :PesoCubado, :MetragemCubica, :SituacaoDoCalculoDoFrete, :SituacaoDaImpressaoDoCtrc, :PlacaDoVeiculo, :Modal, "
    ":CodigoDoProduto)";
// Uses the key of the bill inserted by InsereConhecimento, which joins the two. ExisteNf searches
// by Cnpj, Servico, NotaFiscal and SerieDaNota, so a row with one of them null would not be found
// by that warning.
inline constexpr auto InsereNotaDoConhecimento =
    "Insert Into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
    "ValorDaNota) Values (:FilialLancamento, :Controle, :Cnpj, :NotaFiscal, :SerieDaNota, :Servico, :Volumes, :Peso, "
    ":ValorDaNota)";
// Ties the invoice to its bill: the values set are the bill's key and the condition is the
// invoice's. NotaDoMetodo reads the same two columns back.
inline constexpr auto LigaConhecimento =
    "Update NOTAFISCALDESAIDA set FilialConhecimento=:FilialConhecimento, ControleConhecimento=:ControleConhecimento where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";

// Holds statements that are complete by themselves. ListaDoPedido and the two fragments made for
// it are not in the array, so a loop over it does not run them.
inline constexpr const char *Todas[] = {
    ListaInicial, ListaDaFaixa, ItensDaNota, ItensDaCampanha, Campanha, PrimeiraImpressa, UltimaImpressa, MaiorNumero,
    CfopsDaNota, NotasDeOrigem, ObservacoesDaNota, GerarCtrcDaTransportadora, NomeDaTransportadora, AlteraQuantidade,
    MaiorSequenciaDeOrigem, MaiorSequenciaDeObservacao, ProdutoPeloCodigo, ProdutoPelaDescricao, PesosDosItens, UfDoCliente,
    CidadeDoCliente, NotaDoMetodo, QuantidadeDeItens, MaiorNumeroDaSerie, MaiorNumeroCancelado, GravaNumero, GravaSituacao,
    VoltaParaImpressao, RegistraCancelada, Libera, ReabrePedido, ExcluiNota, TransportadoraGeraCtrc, NotaParaConhecimento,
    InsereConhecimento, InsereNotaDoConhecimento, LigaConhecimento};

} // namespace cv::invoices::consulta::nfimprime
// --- service invoices and their registers --------------------------------------------------------

namespace cv::invoices::consulta::notaservico {

// The invoices with their client and the short names of both branches. The screen opens the
// day's list with the whole text; the query method appends its own condition to the base. The
// client's Cnpj is the invoice's own by the join: a second Cnpj column would be a second field.
#define CV_NOTAS_DE_SERVICO                                                                                                  \
    "Select Nfs.*,FilLan.Sigla SiglaLancamento,FilOri.Sigla SiglaOrigem,Cli.Filial,Cli.Inscricao,"                            \
    "Cli.RazaoSocial,Cli.TipoDeEndereco,Cli.Endereco,Cli.Numero,Cli.Bairro,Cli.Cidade,Cli.Uf,Cli.Cep,"                        \
    "Cli.CobTipoDeEndereco,Cli.CobEndereco,Cli.CobNumero,Cli.CobBairro,Cli.CobCidade,Cli.CobUf,Cli.CobCep "                    \
    "from NOTAFISCALDESERVICO Nfs,CLIENTE Cli, FILIAL FilLan, FILIAL FilOri where Nfs.Cnpj=Cli.Cnpj and "                     \
    "(Nfs.FilialLancamento=FilLan.Filial and Nfs.FilialOrigem=FilOri.Filial)"
// Ends inside a finished "where", so each fragment below starts with " and". The tables are inner
// joined: an invoice whose client or either branch is not registered is not listed.
inline constexpr auto NotasBase = CV_NOTAS_DE_SERVICO;
inline constexpr auto NotasDoDia = CV_NOTAS_DE_SERVICO " and Nfs.DataCadastro=:P0";
#undef CV_NOTAS_DE_SERVICO
inline constexpr auto PorNumero = " and Nfs.NotaFiscal=:NotaFiscal";
// An invoice without a number may hold null or an empty text, so both are tested. The parameter is
// called Filial but is compared with the branch of entry, not of origin.
inline constexpr auto NaoEmitidas = " and Nfs.FilialLancamento=:Filial and (Nfs.NotaFiscal is null or Nfs.NotaFiscal='')";
// The lower limit is included and the upper one is not. To cover March whole, pass 1 March and 1
// April: an invoice issued on 31 March at 18:00 is then in, and one from midnight on 1 April is
// out.
inline constexpr auto PorPeriodo = " and Nfs.Emissao>=:Inicio and Nfs.Emissao<:Fim";
inline constexpr auto PorCliente = " and Nfs.Cnpj=:Cnpj";
// Invoices with no issue date yet come together at one end, which end being up to the database;
// branch and number then order them.
inline constexpr auto Ordem = " Order by Nfs.Emissao, Nfs.FilialLancamento, Nfs.Controle";

inline constexpr auto Itens =
    "Select * From NOTAFISCALDESERVICOITEM where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "Order by CodigoDoServico";
// The notes hang on one service of the invoice, so the service code completes the key; Linha keeps
// their text in reading order.
inline constexpr auto Complementos =
    "Select * From NOTAFISCALDESERVICOITEMCOMPTO where FilialLancamento=:FilialLancamento and Controle=:Controle and "
    "CodigoDoServico=:CodigoDoServico Order by Linha";
// Ordered by due date, so the instalments are listed in the order they fall due.
inline constexpr auto Duplicatas =
    "Select * From NOTAFISCALDESERVICODUPLICATAS where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "Order by Vencimento";
// Holds the codes chosen for the invoice, in a column named CodigoDaObservacao; the text is in
// ObservacaoNotaFiscalLinha, where the same code is called CodigoDaObs.
inline constexpr auto Observacoes =
    "Select * From notafiscaldeservicoobs where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "Order by CodigoDaObservacao";

// What the screen reads through the generic provider.
inline constexpr auto Series = "Select Serie From FORMULARIOSERIE where TipoDeFormulario='NOTA FISCAL DE SERVICOS' ";
inline constexpr auto Filiais = "Select Filial,Sigla from FILIAL";
inline constexpr auto ClientePorCnpj = "Select Filial, Cnpj, RazaoSocial From CLIENTE where Cnpj = :Cnpj";
inline constexpr auto LinhasDaObs = "Select * From ObservacaoNotaFiscalLinha  Where CodigoDaObs = :CodigoDaObs";
inline constexpr auto ServicoPorCodigo =
    "Select DescricaoDoServico,UnidadeDeMedida,Preco from SERVICO where CodigoDoServico=:CodigoDoServico";
// The typed text is taken literally: its % _ [ are escaped (shell::EscapaLike).
inline constexpr auto ServicosPorDescricao = "Select * from SERVICO where DescricaoDoServico Like :P0 escape '\\'";
inline constexpr auto TodosOsServicos = "Select * from Servico";
// Null, not zero, when the invoice has no instalments. It adds up what is stored, so changes not
// yet applied are not counted.
inline constexpr auto SomaDasDuplicatas =
    "Select Sum(Valor) from NOTAFISCALDESERVICODUPLICATAS where FilialLancamento=:P0 and Controle=:P1";

// The registers.
inline constexpr auto Servicos = "Select * from SERVICO ";
// Gives the columns without rows, as long as no service is stored without a code, so a data set
// can be opened for inserting without loading the register.
inline constexpr auto ServicoVazio = "Select * from SERVICO where CodigoDoServico Is Null";
// Follows Servicos, whose closing blank separates the two. This and the next fragment share
// :Parametro, but here it is a LIKE pattern to be escaped and there an exact code.
inline constexpr auto ServicoDescricao = "where DescricaoDoServico like :Parametro escape '\\'";
inline constexpr auto ServicoCodigo = "where CodigoDoServico=:Parametro";
inline constexpr auto Unidades = "Select * from UNIDADEMEDIDA";
inline constexpr auto Condicoes = "Select * from CONDICAODEFATURAMENTO";
// Sorted by term, so terms stored as 60, 30, 90 are listed 30, 60, 90; an instalment's position
// follows from its length and not from the order it was entered.
inline constexpr auto Prazos = "Select * from CONDICAOPRAZO where CodigoDeFaturamento=:CodigoDeFaturamento Order by Prazo";
// Two columns suffice for choosing a condition; the number of instalments has to be read through
// Condicoes.
inline constexpr auto EscolhaDeCondicao = "Select CodigoDeFaturamento,Descricao from CONDICAODEFATURAMENTO";
inline constexpr auto ObservacoesDaNota = "Select * from OBSERVACAONOTAFISCAL";

// Every whole statement above (the fragments are tried with the base in the tests).
inline constexpr const char *Todas[] = {NotasDoDia, Itens, Complementos, Duplicatas, Observacoes, Series, Filiais,
                                        ClientePorCnpj, LinhasDaObs, ServicoPorCodigo, ServicosPorDescricao,
                                        TodosOsServicos, SomaDasDuplicatas, ServicoVazio, Unidades, Condicoes, Prazos,
                                        EscolhaDeCondicao, ObservacoesDaNota};

} // namespace cv::invoices::consulta::notaservico

// --- the entry's places, sector, destination branch and route cubage -------------------------------

namespace cv::invoices::consulta {

// Needs no city name, since the code alone identifies the city.
inline constexpr auto UfDaCidade = "Select Uf from Cidade where CodigoDaCidade=:CodigoDaCidade";
inline constexpr auto CidadePeloCodigo = "Select CodigoDaCidade,Cidade,Uf From CIDADE where CodigoDaCidade=:CodigoDaCidade";
// The typed city name escaped for LIKE, then "%".
inline constexpr auto CidadesPeloNome =
    "Select CodigoDaCidade,Cidade,Uf From CIDADE where Uf=:Uf and Cidade like :Cidade ESCAPE '\\' Order By Cidade";
// Depends on direction, like RedespachoDaFilial: a transfer branch for one way says nothing about
// the way back, and no row means none is set for that pair.
inline constexpr auto Transbordo =
    "Select FilialTransbordo From FILIALTRANSBORDO where FilialOrigem=:FilialOrigem and FilialDestino=:FilialDestino";
// Searches by ChaveDoSetor and returns CodigoDoSetor, which are different columns; one can't be
// passed where the other is expected.
inline constexpr auto NomeDoSetor = "Select CodigoDoSetor, Bairro From SETOR where ChaveDoSetor=:P0";
// A city may be served by several branches, and then several rows come in no fixed order.
inline constexpr auto FilialQueAtendeACidade = "Select Filial From CidadeAtendidaPelaFilial where CodigoDaCidade=:P0";
// Starts from the sector, through GrupoSetor, where FilialQueAtendeACidade starts from the city.
// Several rows mean a choice has to be made; a group whose branch is not registered is dropped.
inline constexpr auto PossiveisFiliais =
    "Select Fil.Empresa, Fil.Filial, Fil.Sigla From Filial Fil, GrupoSetor Grs where Grs.ChaveDoSetor=:P0 and Grs.Filial=Fil.Filial";
// The city's code is found by name and state. The left join keeps the client when its address
// doesn't match a registered city, and CodigoDaCidade is then null.
inline constexpr auto RedespachoDoLocal =
    "Select Cli.RazaoSocial, Cli.Cidade, Cli.Uf,Cli.Cep,Cid.CodigoDaCidade from CLIENTE Cli left join Cidade Cid on "
    "(Cli.Cidade=Cid.Cidade and Cli.Uf=Cid.Uf) where Cli.Cnpj= :Cnpj";
// Picks the latest period that began on or before P1. With periods starting on 1 January and 1
// June, 15 March gives the January one. For a date before the first period the inner Max is null,
// nothing equals it, and no row comes. The table, P0, occurs twice because the inner search must
// stay within the same table.
inline constexpr auto VigenciaDaCubagem =
    "Select Vigencia From TabelaDeFreteVigencia where Tabela=:P0  and PeriodoInicial =    (select max(periodoinicial)     "
    "From TabelaDeFreteVigencia     where Tabela=:P0       and periodoinicial <= :P1) ";
// The first parameter is named Cnpj but is compared with Tabela, beside a P1 for the validity.
// "Distinct" reduces the many routes to the kinds of access in use, so more than one row means the
// table mixes them.
inline constexpr auto TiposDeAcessoDaRota =
    "Select Distinct AcessarOrigem,AcessarDestino From TABELADEFRETEROTA where Tabela=:Cnpj and Vigencia=:P1";
// The region as the branch has it for a city; the next query gives the paying client's own region
// for the same city, from another table.
inline constexpr auto RegiaoDaFilialDestino = "Select Regiao From CIDADEATENDIDAPELAFILIAL where Filial=:P0 and CodigoDaCidade=:P1";
inline constexpr auto CodigoDaRegiaoDoPagador =
    "Select CodigoDaRegiao From RegioesNomeCidade where Cliente=:P0 and CodigoDaCidade=:P1";

} // namespace cv::invoices::consulta

// --- service-invoice numbering and printing ------------------------------------------------------

namespace cv::invoices::consulta::nfsimprime {

// Returns the origin branch and series along with the number, because numbers are kept per origin
// branch and series and not per branch of entry.
inline constexpr auto NotaDoMetodo =
    "Select FilialLancamento, FilialOrigem, SerieDaNotaFiscal, NotaFiscal, SituacaoImpressao From NOTAFISCALDESERVICO "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Zero means the number is free. The invoice itself is not excluded, so one that already has the
// number counts itself and gives 1.
inline constexpr auto NumeroNaSerie =
    "Select Count(*) From NOTAFISCALDESERVICO where FilialOrigem=:FilialOrigem and SerieDaNotaFiscal=:SerieDaNotaFiscal "
    "and NotaFiscal=:NotaFiscal";
// Number and issue date are written together, so an invoice doesn't get one without the other.
inline constexpr auto GravaNumero =
    "Update NOTAFISCALDESERVICO set NotaFiscal=:NotaFiscal, Emissao=:Emissao where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";
inline constexpr auto GravaSituacao =
    "Update NOTAFISCALDESERVICO set SituacaoImpressao=:Situacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Null for a series with no numbered invoice yet. The key is the origin branch, as in
// NumeroNaSerie, so both look at the same range of numbers.
inline constexpr auto UltimaNota =
    "Select Max(NotaFiscal) as UltimaNota From NOTAFISCALDESERVICO where  FilialOrigem=:FilialOrigem and "
    "SerieDaNotaFiscal=:SerieDaNotaFiscal";

// No branch is asked for, so a series used by several branches would repeat; "distinct" leaves one
// row per series and form code.
inline constexpr auto Formularios =
    "Select distinct Serie, CodigoDoFormulario From FormularioSerieFilial where TipoDeFormulario='NOTA FISCAL DE SERVICOS'";
// The status is compared without regard to case: the stored text is upper case.
// The print's lists: a series of the branch, then the print state (and for a reprint the range).
#define CV_NOTAS_DA_SERIE                                                                                                    \
    "Select Nfs.*,FilLan.Sigla SiglaLancamento,FilOri.Sigla SiglaOrigem,Cli.Cnpj,Cli.Filial,Cli.Inscricao,Cli.RazaoSocial,"    \
    "Cli.TipoDeEndereco,Cli.Endereco,Cli.Numero,Cli.Bairro,Cli.Cidade,Cli.Uf,Cli.Cep,Cli.CobTipoDeEndereco,Cli.CobEndereco,"  \
    "Cli.CobNumero,Cli.CobBairro,Cli.CobCidade,Cli.CobUf,Cli.CobCep From NOTAFISCALDESERVICO Nfs, CLIENTE Cli, FILIAL FilLan, " \
    "FILIAL FilOri Where ((Nfs.FilialLancamento=:FilialLancamento) and (Nfs.SerieDaNotaFiscal=:SerieDaNotaFiscal)"
// The macro leaves its first parenthesis open on purpose, and the ")" here closes it. Both sides
// of the status test are raised to upper case, so the mixed-case literal still matches.
inline constexpr auto NaoImpressas =
    CV_NOTAS_DA_SERIE ") and Upper(Nfs.SituacaoImpressao)=Upper('Aguardando Impressao') and Nfs.Cnpj=Cli.Cnpj and "
                      "(Nfs.FilialLancamento=FilLan.Filial and Nfs.FilialOrigem=FilOri.Filial)";
// Adds the number range inside the macro's open parenthesis and then closes it. Both ends are
// included, and the status test limits the list to invoices already printed.
inline constexpr auto Reimpressao =
    CV_NOTAS_DA_SERIE " and (Nfs.NotaFiscal >= :NotaInicial and Nfs.NotaFiscal <= :NotaFinal)) and "
                      "Upper(Nfs.SituacaoImpressao)=Upper('DOCUMENTO IMPRESSO') and Nfs.Cnpj=Cli.Cnpj and "
                      "(Nfs.FilialLancamento=FilLan.Filial and Nfs.FilialOrigem=FilOri.Filial)";
#undef CV_NOTAS_DA_SERIE
inline constexpr auto NotaDaImpressao = "Select * From NOTAFISCALDESERVICO where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The tax number and address are the branch's, but the name printed is the company's, so a branch
// without its company gives no row.
inline constexpr auto FilialDaNota =
    "Select Fil.Cnpj, Emp.RazaoSocial, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro , Fil.Cidade, Fil.Uf, Fil.Fone, "
    "Fil.Cep From FILIAL Fil, EMPRESA Emp where Fil.Filial = :Filial and Fil.Empresa=Emp.Empresa ";
// The contact type is tested in the join and not in the "where": a client without a business
// telephone still comes, with Contato null. Moved to the "where", that test would drop the client.
// Several such telephones give several rows.
inline constexpr auto ClienteDaNota =
    "Select Cli.Cnpj, Cli.Inscricao, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Bairro, Cli.Cidade, "
    "Cli.Uf, Cli.Cep, Cli.CobTipoDeEndereco, Cli.CobEndereco, Cli.CobNumero, Cli.CobBairro, Cli.CobCidade, Cli.CobUf, "
    "Cli.CobCep, CC.Contato From CLIENTE Cli Left Join CLIENTECONTATO CC on (Cli.Cnpj=CC.Cnpj and "
    "CC.TipoDeContato='TELEFONE COMERCIAL') where Cli.Cnpj=:Cnpj";
// P0 is the invoice's Controle and P1 its branch, the reverse of most statements here; binding
// them by habit would find nothing or another invoice.
inline constexpr auto ObservacoesDaNota =
    "select CodigoDaObservacao from notafiscaldeservicoobs where controle = :P0 and FilialLancamento = :P1 order by CodigoDaObservacao";
inline constexpr auto LinhasDaObservacao = "Select * From OBSERVACAONOTAFISCALLINHA  Where CodigoDaObs = :P0 order by Length(Trim(Sequencia)), Sequencia";
inline constexpr auto DescricaoDaCondicao = "select Descricao from CondicaoDeFaturamento Where CodigoDeFaturamento = :P0";
// The rate depends on direction: origin SP with destination RJ is a different row from RJ to SP.
inline constexpr auto AliquotaDeIcms = "Select AliquotaContribuinte from ICMS where UFOrigem=:UFOrigem and UFDestino=:UFDestino";

} // namespace cv::invoices::consulta::nfsimprime

namespace cv::invoices::consulta::etiquetas {

// --- labels of a range of bills: in number order, the labels follow the bills ------------------
inline constexpr auto Conhecimentos =
    "Select Cnh.Volumes,Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.FilialOrigem, Cnh.FilialDestino, "
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Des.TipoDeEndereco, Des.Endereco, Des.Numero, Des.Cidade, "
    "Des.Uf, Des.Cep From CONHECIMENTO Cnh, CLIENTE Rem, CLIENTE Des where ((Cnh.FilialLancamento=:FilialLancamento) and "
    "(Cnh.Conhecimento>=:CtrcInicio and Cnh.Conhecimento<=:CtrcFim)) and (Cnh.CnpjRemetente=Rem.Cnpj) and "
    "(Cnh.CnpjDestinatario=Des.Cnpj) and Cnh.SerieDoConhecimento=:Serie Order by Cnh.Conhecimento, Cnh.Controle";
// Reads the branch table twice, without joining the two; the same branch at both ends works and
// gives its short name twice. If either is missing there is no row.
inline constexpr auto Rota =
    "Select Ori.Sigla as SiglaOrigem, Des.Sigla as SiglaDestino From Filial Ori, Filial Des where Ori.Filial=:Origem and "
    "Des.Filial=:Destino";
// One bill can have several invoices, each with its own volume count, so labels per invoice can't
// be taken from the bill's total.
inline constexpr auto Notas =
    "Select FilialLancamento,Controle, NotaFiscal,Volumes  From ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";

// --- one invoice row of a bill, as each label form reads it -----------------------------------
inline constexpr auto PorCopias =
    "Select C.DataDeEmissao,C.FilialLancamento, C.Controle, C.Conhecimento, CNF.Volumes, Rem.RazaoSocial Remetente, "
    "Des.RazaoSocial Destinatario,Des.Cidade,Des.Uf,Emp.RazaoSocial Empresa, Ori.Sigla FilialDeOrigem, FDes.Sigla FilialDeDestino, "
    "CNF.NotaFiscal from ConhecimentoNotaFiscal CNF  left join Conhecimento C on (C.FilialLancamento=CNF.FilialLancamento and "
    "C.Controle=CNF.Controle) left join Empresa Emp on (C.Empresa=Emp.Empresa)  left join Filial Ori on (C.FilialOrigem=Ori.Filial) "
    "left join Filial FDes on (C.FilialDestino=FDes.Filial) left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des "
    "on (C.CnpjDestinatario=Des.Cnpj) where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle and "
    "CNF.NotaFiscal=:NotaFiscal";
// The argument is pasted in by joining adjacent string literals, so it must be a literal and not a
// variable. City and state come from Cidade by matching the recipient's address, and are null when
// the spelling differs. The single row wanted is fixed by the bill's key plus the invoice number.
#define CV_ETIQUETA_NUMERADA(primeiro)                                                                                            \
    "Select " primeiro ",C.FilialLancamento,C.Controle,Rem.RazaoSocial RazaoSocialRem, Des.RazaoSocial RazaoSocialDes, "          \
    "CNF.NotaFiscal, CNF.Peso, CNF.Volumes, Cid.Cidade,Cid.uf, Fil.Sigla from Conhecimento C  left join ConhecimentoNotaFiscal "   \
    "CNF on (C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle) left join Cliente Rem on "                     \
    "(C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) LEFT join Cidade Cid on "                 \
    "(Cid.Cidade=Des.Cidade and Cid.Uf=Des.Uf) LEFT join Filial Fil On (Fil.Filial=C.FilialLancamento) where "                  \
    "C.FilialLancamento=:FilialLancamento and C.Controle=:Controle and CNF.NotaFiscal=:NotaFiscal"
// ZNQ prints the registration date, FELQUIRO the bill's number in its place.
inline constexpr auto Znq = CV_ETIQUETA_NUMERADA("C.DataDeCadastro");
// The first column's name changes with the argument: it is DataDeCadastro in Znq and Conhecimento
// here, so code shared by both labels can't read it by one name.
inline constexpr auto Felquiro = CV_ETIQUETA_NUMERADA("C.Conhecimento");
#undef CV_ETIQUETA_NUMERADA

// --- the label screen's list: the columns, then one condition per search kind -----------------
inline constexpr auto Lista =
    "Select C.Peso,C.DataDeEmissao,C.FilialLancamento, C.Controle, C.Conhecimento, CNF.Volumes,CNF.Volumes Qtde,"
    "C.SituacaoDaImpressaoDoCtrc , Rem.RazaoSocial Remetente, Des.RazaoSocial Destinatario, CNF.NotaFiscal from "
    "ConhecimentoNotaFiscal CNF left join Conhecimento C on (CNF.FilialLancamento=C.FilialLancamento and CNF.Controle=C.Controle) "
    "left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) where ";
// Lista already ends in "where ", so the search conditions start without an "and", and exactly one
// of them has to follow it. Both ends of the range are included.
inline constexpr auto PorConhecimento =
    "C.FilialLancamento=:FilialLancamento and C.Conhecimento>=:Conhecimento1 and C.Conhecimento<=:Conhecimento2";
inline constexpr auto PorPeriodo =
    "C.FilialLancamento=:FilialLancamento and C.DataDeEmissao>=:DataDeEmissaoInicio and C.DataDeEmissao<=:DataDeEmissaoFim";
inline constexpr auto PorControle = "C.FilialLancamento=:FilialLancamento and C.Controle=:Controle";
// No branch or sender is asked for, so invoices of different senders with the same number all
// come; the Remetente column tells them apart.
inline constexpr auto PorNotaFiscal = "CNF.NotaFiscal=:NotaFiscal";
// Its leading blank matters, since the conditions above end without one.
inline constexpr auto OrdemDaLista = " Order by C.Conhecimento ";

} // namespace cv::invoices::consulta::etiquetas
