/*
 * Holds the SQL of the load screens as string constants, some complete and some meant to be
 * joined: a base select left open in its where or group by, then conditions, then an order. Macros
 * paste shared columns and sub-selects into several statements by literal concatenation and are
 * undefined after their last use, so they do not reach the files that include this one. Values
 * travel as named parameters, which the caller must bind by the exact names used here; `%1` marks
 * a spot where the caller puts a list into the text first. Several orders refer to columns by
 * position, so adding or moving a select column can silently change the sorting.
 */
#pragma once
// The load assembly screen's statements, in the common dialect of both engines. Loads are read
// through DataSetProvider_Carga, documents through the logistics server's generic provider.

namespace cv::loads::consulta {

// The load with its joined, read-only names; the screen adds its search's condition.
inline constexpr auto Cargas =
    "Select carga.*, mot.Nome NomeDoMotorista, vei.Motorista, vt.Descricao, par.RazaoSocial RazaoSocialParceiro from Carga carga "
    "left join Veiculo vei on (vei.Placa=carga.PlacaDoVeiculo) left join MotoristaProprietario mot on (mot.CnpjCpf=vei.Motorista) "
    "left join VeiculoTipo vt on (vt.Tipo=vei.Tipo) left join Cliente par on (par.Cnpj=carga.CnpjParceiro) where "
    "(carga.Tipo='ZERVO') and (carga.FilialLancamento=:Filial) ";
// This filter and the four after it start with " and " because Cargas ends inside its where
// clause. They rely on the aliases `carga` and `vei` of that statement and end in a space, so that
// several can be chained before OrdemDasCargas.
inline constexpr auto CargaPorNumero = " and (carga.NumeroDaCarga=:Numero) ";
// Both ends are included, and a first number above the last gives no rows. Where the number is
// held as text, as the varchar(12) placeholder of the waiting documents has it, the range follows
// text order: '9' sorts after '10' unless the numbers are padded to one width.
inline constexpr auto PorIntervalo = " and (carga.NumeroDaCarga between :CargaIni and :CargaFim) ";
// The driver is the one the vehicle's record holds now, as the load's own row is not asked for
// one. Since `vei` comes from a left join, a load whose plate has no vehicle record has a null
// driver here and drops out of this search, though it appears under the other filters.
inline constexpr auto PorMotorista = " and (vei.Motorista = :Motorista) ";
// Compares the load's own column, so it also finds loads whose plate is not among the vehicles.
inline constexpr auto PorVeiculo = " and (carga.PlacaDoVeiculo = :Placa) ";
// Takes in both dates; equal dates search a single day. A load with a null date is never found,
// because a comparison with null is not true.
inline constexpr auto PorData = " and (carga.Data between :DataInicial and :DataFinal) ";
// Goes last, after whichever filters were added: a condition placed behind the order would be
// invalid SQL. With no filter it follows Cargas directly.
inline constexpr auto OrdemDasCargas = " Order by carga.NumeroDaCarga";

// The chain's orders of each warehouse invoice, summed per invoice.
#define CV_PEDIDOS_DA_NOTA                                                                                                        \
    "(Select pnf.FilialLancamento, pnf.ControleNotaFiscal, Min(COALESCE(ped.SaidaDaMercadoria, :DataZero)) DataMaxima, "          \
    "Min(ped.ChegadaDaMercadoria) ChegadaDaMercadoria, Min(ped.SaidaDaMercadoria) SaidaDaMercadoria, "                            \
    "Sum(COALESCE(ped.ValorDoPedido, 0)) ValorDoPedido, Sum(COALESCE(ped.Peso, 0)) PesoPedido from PedidoNotaFiscalDeEntrada pnf " \
    "inner join Pedido ped on (ped.FilialLancamento=pnf.FilialLancamento and ped.Controle=pnf.ControlePedido) where "            \
    "(ped.TipoDePedido='ZERVO') Group by pnf.FilialLancamento, pnf.ControleNotaFiscal) p"

// Both statements give the documents with the same columns, in the same order; `:Data` is the
// load's loading date, `:DataZero` the database's zero date for an order without date. A store
// is named by its trade name, which tells a chain's stores apart (they share the legal name).
#define CV_COLUNAS_DOS_DOCUMENTOS(DATAMAXIMA, EMISSAO)                                                                                     \
    "Select Case when " DATAMAXIMA " < :Data then '0 - EM ATRASO' when " DATAMAXIMA " = :Data then '1 - HOJE' else "            \
    "'2 - POSTERIORES' end SituacaoDoEmbarque, " DATAMAXIMA " DataMaxima, COALESCE(p.ValorDoPedido, 0) ValorDoPedido, "         \
    "COALESCE(p.PesoPedido, 0) PesoPedido, p.ChegadaDaMercadoria, p.SaidaDaMercadoria, " EMISSAO " Emissao, "                             \
    "COALESCE(rem.RazaoSocial, '') NomeDoRemetente, COALESCE(NULLIF(des.Fantasia, ''), des.RazaoSocial, '') NomeDoDestinatario, "                          \
    "COALESCE(des.Grupo, '') Grupo, des.Endereco, des.Bairro, des.Cidade, des.Uf, nfe.Situacao situacaodanotafiscal, nfe.Cliente, "

// Invoices that can go into the load, plus those already in it: the test on `ci.NumeroDaCarga`
// keeps the latter visible even when they are no longer LIBERADO. A released invoice in another
// load of the branch is listed too, with that load's number. The where clause asks for a waiting
// situation of the bill, so an invoice without one is left out despite the left join. DataMaxima
// is the earliest departure among the orders: with one order on 10 May and one undated, it becomes
// the zero date. `Order by 1` sorts by the digit that opens the situation's text.
inline constexpr auto DocumentosDisponiveis =
    CV_COLUNAS_DOS_DOCUMENTOS("p.DataMaxima", "nfe.Emissao")
    "nfe.Controle, nfe.NotaFiscal Numero, nfe.SerieDaNotaFiscal Serie, nfe.FilialLancamento Filial, nfe.Remetente CnpjRemetente, "
    "nfe.Destinatario CnpjDestinatario, nfe.PesoBruto Peso, nfe.TotalDaNota Valor, nfe.QuantidadeDeVolumes Volumes, "
    "COALESCE(ci.FilialLancamento, '') FilialLancamento, COALESCE(ci.NumeroDaCarga, '') NumeroDaCarga, 'NF/CNH' TipoDeDocumento, "
    "'' ChaveDoSetor, '' SetorDoCliente, 'NAO' Exportado, '' ArquivoRetorno, cemb.Controle ControleCNH, "
    "cemb.FilialLancamento FilialLancamentoCNH, cemb.Situacao SituacaoCTRC, cnh.SerieDoConhecimento, cnh.Conhecimento, "
    "cnh.FreteValor, ci.DataEntrega from NotaFiscalDeEntrada nfe inner join " CV_PEDIDOS_DA_NOTA
    " on (p.FilialLancamento=nfe.FilialLancamento and p.ControleNotaFiscal=nfe.Controle) inner join "
    "NotaFiscalEntradaConhecimento nec on (nec.NfeFilialLancamento=nfe.FilialLancamento and nec.NfeControle=nfe.Controle) "
    "left join ConhecimentoAEmbarcar cemb on (cemb.FilialLancamento=nec.CnhFilialLancamento and cemb.Controle=nec.CnhControle) "
    "left join Conhecimento cnh on (cnh.FilialLancamento=nec.CnhFilialLancamento and cnh.Controle=nec.CnhControle) "
    "left join Cliente rem on (rem.Cnpj=nfe.Remetente) left join Cliente des on (des.Cnpj=nfe.Destinatario) "
    "left join CargaItem ci on (ci.FilialLancamento=:Filial and ci.TipoDeDocumento='NF/CNH' and ci.Filial=nfe.FilialLancamento "
    "and ci.Controle=nfe.Controle) "
    "where (nfe.FilialLancamento=:Filial) and ((COALESCE(nfe.SituacaoTransporte, '')='LIBERADO') or "
    "(ci.NumeroDaCarga=:NumeroDaCarga)) and (COALESCE(cemb.Situacao, '') in ('AGUARDANDO ENTREGA', 'AGUARDANDO EMBARQUE')) "
    "Order by 1, Grupo, NomeDoDestinatario, DataMaxima";

// The load's own items, with the same columns; an item of a typed bill has no warehouse invoice
// and dates by its bill.
inline constexpr auto ConteudoDaCarga =
    CV_COLUNAS_DOS_DOCUMENTOS("COALESCE(p.DataMaxima, cnh.DataDeCadastro, :DataZero)", "COALESCE(nfe.Emissao, ci.Emissao)")
    "ci.Controle, ci.Numero, ci.Serie, ci.Filial, ci.CnpjRemetente, ci.CnpjDestinatario, ci.Peso, ci.Valor, "
    "COALESCE(nfe.QuantidadeDeVolumes, ci.Volumes) Volumes, ci.FilialLancamento, ci.NumeroDaCarga, ci.TipoDeDocumento, "
    "ci.ChaveDoSetor, ci.SetorDoCliente, ci.Exportado, ci.ArquivoRetorno, ci.ControleCNH, ci.FilialLancamentoCNH, "
    "'' SituacaoCTRC, ci.SerieDoConhecimento, ci.Conhecimento, ci.FreteValor, ci.DataEntrega from CargaItem ci inner join "
    "Carga carga on (carga.FilialLancamento=ci.FilialLancamento and carga.NumeroDaCarga=ci.NumeroDaCarga) left join "
    "NotaFiscalDeEntrada nfe on (nfe.FilialLancamento=ci.Filial and nfe.Controle=ci.Controle) left join " CV_PEDIDOS_DA_NOTA
    " on (p.FilialLancamento=ci.Filial and p.ControleNotaFiscal=ci.Controle) left join Conhecimento cnh on "
    "(cnh.FilialLancamento=COALESCE(NULLIF(ci.FilialLancamentoCNH, ''), ci.FilialLancamento) and cnh.Controle=ci.ControleCNH) "
    "left join Cliente rem on (rem.Cnpj=ci.CnpjRemetente) left join Cliente des on (des.Cnpj=ci.CnpjDestinatario) "
    "where (ci.FilialLancamento=:Filial) and (ci.NumeroDaCarga=:NumeroDaCarga) and (carga.Tipo='ZERVO') "
    "Order by 1, Grupo, NomeDoDestinatario, DataMaxima";

#undef CV_COLUNAS_DOS_DOCUMENTOS
#undef CV_PEDIDOS_DA_NOTA

// The items' bills for the checks before a delivery list.
inline constexpr auto ItensParaARelacao =
    "select ci.Numero, ci.DataEntrega, cnh.FilialLancamento cnhfiliallancamento, cnh.Conhecimento, "
    "COALESCE(cnhe.Situacao, 'INDISPONIVEL PARA ENTREGA') situacaoembarque from CargaItem ci left join Conhecimento cnh on "
    "(cnh.FilialLancamento=COALESCE(NULLIF(ci.FilialLancamentoCNH, ''), ci.FilialLancamento) and cnh.Controle=ci.ControleCNH) "
    "left join ConhecimentoAEmbarcar cnhe on (cnhe.FilialLancamento=cnh.FilialLancamento and cnhe.Controle=cnh.Controle) "
    "where ci.FilialLancamento=:Filial and ci.NumeroDaCarga=:NumeroDaCarga";
// Gives one row, with 0 when the vehicle has no list in either of the two situations the caller
// binds. The parentheses matter: `and` binds tighter than `or`, so without them the lists of other
// plates in the second situation would be counted too. There is no branch condition, so lists of
// other branches count as well.
inline constexpr auto ListasAbertasDaPlaca =
    "Select Count(RelacaoDeEntrega) From RelacaoDeEntrega Where Placa = :Placa and (Situacao = :Situacao1 or Situacao = :Situacao2)";
// Goes from the item to its invoice, from there to the invoice's order links and on to the orders.
// `ci.Filial` is the document's branch and `ci.FilialLancamento` the load's, so the joins use the
// first and the where clause the second. The joins are inner: an invoice linked to three orders
// gives three rows with the same NotaFiscal, and an item linked to none gives no row. The
// parameters carry a leading `p` here, unlike those of the neighbouring statements.
inline constexpr auto PedidosDaCarga =
    "Select ci.Numero NotaFiscal, ped.Pedido, pnf.ControlePedido, ped.Status, ped.Situacao, ped.FilialLancamento from CargaItem ci "
    "inner join PedidoNotaFiscalDeEntrada pnf on (pnf.FilialLancamento=ci.Filial and pnf.ControleNotaFiscal=ci.Controle) inner "
    "join Pedido ped on (ped.FilialLancamento=pnf.FilialLancamento and ped.Controle=pnf.ControlePedido) where "
    "ci.FilialLancamento=:pFilialLancamento and ci.NumeroDaCarga=:pNumeroDaCarga Order by ci.Numero, ped.Pedido";

// The partner search by kind; the kind "CÓDIGO DO CLIENTE" opens the client look-up instead.
inline constexpr auto ParceiroPorFantasia = "Select Cnpj, Fantasia, RazaoSocial From CLIENTE where Fantasia Like :Fantasia ESCAPE '\\'";
// The parameter is spelled `:RazaSocial` and has to be bound under that name. The text adds no
// wildcard: the caller puts `%` in the value, and without one the whole name must match. In SQL
// the escape character is a single backslash, so a literal `%` or `_` in the typed text is sent as
// `\%` or `\_`.
inline constexpr auto ParceiroPorRazao = "Select Cnpj, Fantasia, RazaoSocial From CLIENTE where RazaoSocial Like :RazaSocial ESCAPE '\\'";
// An exact match, so the value must be written as the table stores it, punctuation included. It
// returns the same three columns in the same order as the two searches by name, which lets one
// piece of code read the result of any kind of search.
inline constexpr auto ParceiroPorCnpj = "Select Cnpj, Fantasia, RazaoSocial From CLIENTE where Cnpj = :Cnpj";
// Gives no row for a CNPJ that is not registered, so the caller has to allow for an empty result
// before reading the address.
inline constexpr auto EnderecoDoCliente = "Select Endereco, Bairro, Cidade, UF from Cliente where Cnpj=:Cnpj";

// The separation map of a load: the warehouse invoices of its items (inner: an item without
// invoice lines has nothing to pick) with the packaging's highest factor and the invoice's
// highest order number, each read apart so that neither multiplies the summed quantities.
// The analytic kind adds the product line to the grouping.
#define CV_MAPA_DE_SEPARACAO(PRODUTO, GRUPO_DO_PRODUTO, ORDEM_DO_PRODUTO)                                                                            \
    "select ci.FilialLancamento, ci.NumeroDaCarga, COALESCE(NULLIF(des.Fantasia, ''), des.RazaoSocial, '') NomeDoDestinatario, "  \
    "Max(ped.Pedido) Pedido, nfe.NotaFiscal, nfe.SerieDaNotaFiscal NotaFiscalSerie, nfe.Controle, carga.PlacaDoVeiculo, "          \
    "vei.Motorista, mot.Nome NomeDoMotorista, carga.CnpjParceiro, par.RazaoSocial NomeParceiroTransporte, "                        \
    "COALESCE(rem.RazaoSocial, '') NomeDoRemetente, Max(prod.CodigoDoProdutoCliente) CodigoDoProdutoCliente, "                     \
    "Max(ci.TipoDeDocumento) TipoDeDocumento, Max(nfe.PesoBruto) NotaFiscalPeso, Max(nfe.TotalDaNota) NotaFiscalValor, "           \
    "Max(nfe.Emissao) NotaFiscalEmissao, " PRODUTO " CodigoDoProduto, Max(prod.Descricao) Descricao, "                             \
    "Sum(COALESCE(nfei.Quantidade, 0)) Quantidade, Sum(COALESCE(nfei.QuantidadeUnidade, 0)) QuantidadeUnidade, "                   \
    "Sum(COALESCE(nfei.QuantidadeCaixa, 0)) QuantidadeCaixa, Max(nfei.Validade) Validade, Max(nfei.LoteDeOrigem) LoteDeOrigem, "   \
    "Max(nfei.Ean13) EAN13, Max(nfei.Dun14) Dun14, COALESCE(Max(emb.Fator), 1) Fator, '' SituacaoEmbarque "                        \
    "from CargaItem ci inner join Carga carga on (carga.FilialLancamento=ci.FilialLancamento and "                                 \
    "carga.NumeroDaCarga=ci.NumeroDaCarga) inner join NotaFiscalDeEntrada nfe on (nfe.FilialLancamento=ci.Filial and "             \
    "nfe.Controle=ci.Controle) inner join NotaFiscalDeEntradaItem nfei on (nfei.FilialLancamento=nfe.FilialLancamento and "        \
    "nfei.Controle=nfe.Controle) inner join Produto prod on (prod.CodigoDoProduto=nfei.CodigoDoProduto) "                          \
    "left join Cliente rem on (rem.Cnpj=nfe.Remetente) left join Cliente des on (des.Cnpj=nfe.Destinatario) "                      \
    "left join (Select CodigoDeBarras, Max(Fator) Fator from ProdutoEmbalagem group by CodigoDeBarras) emb on "                    \
    "(emb.CodigoDeBarras=COALESCE(NULLIF(nfei.Dun14, ''), nfei.Ean13)) "                                                           \
    "left join Veiculo vei on (vei.Placa=carga.PlacaDoVeiculo) left join MotoristaProprietario mot on (mot.CnpjCpf=vei.Motorista) " \
    "left join Cliente par on (par.Cnpj=carga.CnpjParceiro) "                                                                      \
    "left join (Select pnf.FilialLancamento, pnf.ControleNotaFiscal, Max(pd.Pedido) Pedido from PedidoNotaFiscalDeEntrada pnf "    \
    "inner join Pedido pd on (pd.FilialLancamento=pnf.FilialLancamento and pd.Controle=pnf.ControlePedido) "                        \
    "group by pnf.FilialLancamento, pnf.ControleNotaFiscal) ped on (ped.FilialLancamento=nfe.FilialLancamento and "                \
    "ped.ControleNotaFiscal=nfe.Controle) "                                                                                         \
    "where (ci.FilialLancamento = :Filial) and (ci.NumeroDaCarga between :CargaIni and :CargaFim) "                                \
    "group by ci.FilialLancamento, ci.NumeroDaCarga, des.Fantasia, des.RazaoSocial, nfe.NotaFiscal, nfe.SerieDaNotaFiscal, "       \
    "nfe.Controle, carga.PlacaDoVeiculo, vei.Motorista, mot.Nome, carga.CnpjParceiro, par.RazaoSocial, rem.RazaoSocial"            \
    GRUPO_DO_PRODUTO " order by ci.FilialLancamento, ci.NumeroDaCarga, NomeDoDestinatario, nfe.NotaFiscal, "                       \
    "nfe.SerieDaNotaFiscal, nfe.Controle, CodigoDoProdutoCliente" ORDEM_DO_PRODUTO

inline constexpr auto MapaDeSeparacaoAnalitico =
    CV_MAPA_DE_SEPARACAO("nfei.CodigoDoProduto", ", nfei.CodigoDoProduto, nfei.Sequencia", ", nfei.Sequencia");
// With empty arguments the grouping stops at the invoice, so the lines of 10 and 5 become one row
// of 15. Product code, description, expiry, lot and barcodes are then each the highest value among
// the lines, taken one by one, and may come from different products. They suit a single-product
// invoice but do not describe a mixed one. A missing packaging factor counts as 1 in both kinds.
inline constexpr auto MapaDeSeparacaoSintetico = CV_MAPA_DE_SEPARACAO("Max(nfei.CodigoDoProduto)", "", "");
#undef CV_MAPA_DE_SEPARACAO

// The branch's released invoices whose bills wait for delivery, by store, whatever the load.
inline constexpr auto PrevisaoDeCarregamento =
    "select nfe.FilialLancamento, nfe.NotaFiscal, nfe.Controle, nfe.QuantidadeDeVolumes, nfe.Cubagem, nfe.PesoBruto, nfe.PesoCubado, "
    "nfe.TotalDaNota, cnh.Conhecimento, COALESCE(rem.Fantasia, '') RemeFantasia, COALESCE(des.Fantasia, '') DestFantasia "
    "from NotaFiscalDeEntrada nfe left join Cliente rem on (rem.Cnpj=nfe.Remetente) left join Cliente des on (des.Cnpj=nfe.Destinatario) "
    "left join NotaFiscalEntradaConhecimento nec on (nec.NfeFilialLancamento=nfe.FilialLancamento and nec.NfeControle=nfe.Controle) "
    "inner join Conhecimento cnh on (cnh.FilialLancamento=nec.CnhFilialLancamento and cnh.Controle=nec.CnhControle) "
    "inner join ConhecimentoAEmbarcar caemb on (caemb.FilialLancamento=cnh.FilialLancamento and caemb.Controle=cnh.Controle and "
    "caemb.Situacao='AGUARDANDO ENTREGA') where (nfe.FilialLancamento=:FilialLancamento) and (nfe.SituacaoTransporte='LIBERADO') "
    "order by DestFantasia, nfe.NotaFiscal, nfe.Controle";

// The closed loads of a period: one row a load, or (analytic) a load, group and sector. A
// delivery is a distinct sender and recipient pair; a load without items counts none.
inline constexpr auto CargasFechadas =
    "select c.FilialLancamento, c.NumeroDaCarga, c.PlacaDoVeiculo, c.Data, c.Observacao, c.Situacao, c.Tipo, c.Doca, "
    "c.DataDeCarregamento, c.HorarioDeCarregamento, max(mot.Nome) NomeMotorista, max(ci.ChaveDoSetor) ChaveDoSetor, "
    "max(sts.CodigoDoSetor) CodigoDoSetor, sum(ci.Peso) Peso, sum(ci.Valor) Valor, "
    "coalesce(max(sts.Bairro), 'SETOR NAO DEFINIDO') NomeDoSetor, max(grpsts.ChaveDoGrupo) ChaveDoGrupo, "
    "coalesce(max(grp.NomeDoGrupo), 'GRUPO NAO DEFINIDO') NomeDoGrupo, "
    "count(distinct case when ci.NumeroDaCarga is null then null else "
    "coalesce(ci.CnpjRemetente, '') || '|' || coalesce(ci.CnpjDestinatario, '') end) Entregas "
    "from Carga c left join Veiculo vei on (vei.Placa=c.PlacaDoVeiculo) "
    "left join MotoristaProprietario mot on (mot.CnpjCpf=vei.Motorista) "
    "left join CargaItem ci on (ci.FilialLancamento=c.FilialLancamento and ci.NumeroDaCarga=c.NumeroDaCarga) "
    "left join GrupoSetor grpsts on (grpsts.Filial=c.FilialLancamento and grpsts.ChaveDoSetor=ci.ChaveDoSetor) "
    "left join Grupo grp on (grp.Filial=grpsts.Filial and grp.ChaveDoGrupo=grpsts.ChaveDoGrupo) "
    "left join Setor sts on (sts.ChaveDoSetor=ci.ChaveDoSetor) "
    "where c.FilialLancamento=:Filial and c.Data between :DataIni and :DataFim "
    "group by c.FilialLancamento, c.NumeroDaCarga, c.PlacaDoVeiculo, c.Data, c.Observacao, c.Situacao, c.Tipo, c.Doca, "
    "c.DataDeCarregamento, c.HorarioDeCarregamento";
// Appended straight to CargasFechadas, whose group by is still open; the leading comma continues
// it. Positions 18 and 16 are NomeDoGrupo and NomeDoSetor, so a column inserted before them in the
// select changes the order of the report without any error. Deliveries are counted within each
// row: a sender and recipient pair with items in two sectors counts once in each, and the rows of
// a load can add up to more than its synthetic count.
inline constexpr auto CargasFechadasAnalitico = ", grpsts.ChaveDoGrupo, ci.ChaveDoSetor order by 1, 2, 18, 16";
// Leaves the grouping at the load. Items for pairs A-X, A-X and A-Y then give 2 deliveries, while
// weight and value add up all three. The sector and group columns still come back, but each is
// only the highest among the load's items, so they cannot be taken as the load's single sector or
// group.
inline constexpr auto CargasFechadasSintetico = " order by 1, 2";

// --- the older load screen (TForm_Carga): loads of every kind but the chain's store loads ---------

inline constexpr auto CargasDaTelaAntiga =
    "Select carga.*, mot.Nome NomeMotorista from Carga carga left join Veiculo vei on (vei.Placa=carga.PlacaDoVeiculo) "
    "left join MotoristaProprietario mot on (mot.CnpjCpf=vei.Motorista) where (carga.FilialLancamento=:Filial) "
    "and (COALESCE(carga.Tipo, '') <> 'ZERVO') ";
// The tables are joined by the where clause, which acts as an inner join: an unknown plate, or a
// vehicle whose driver is not registered, gives no row rather than a row of nulls.
inline constexpr auto MotoristaDaPlaca =
    "Select Mot.Nome, Mot.Telefone, Mot.Celular, Mot.Bairro, Mot.Cidade, Mot.Uf From MotoristaProprietario Mot, Veiculo Vei "
    "Where Mot.CnpjCpf = Vei.Motorista and Vei.Placa = :Placa";

// The three kinds of documents share their columns, in this order; the group and sector joins
// are the same for all. A document already in a load of the branch is not offered again.
#define CV_GRUPO_DO_SETOR(SETOR)                                                                                             \
    "left join Setor Sts on (Sts.ChaveDoSetor=" SETOR ") "                                                                  \
    "left join GrupoSetor GrpSts on (GrpSts.ChaveDoSetor=Sts.ChaveDoSetor and GrpSts.Filial=:Filial) "                      \
    "left join Grupo Grp on (Grp.ChaveDoGrupo=GrpSts.ChaveDoGrupo) "
// Has to open the select list, as OrdemDosDocumentos counts from it: these are columns 1 to 4, so
// positions 1 and 3 are the group's and the sector's order, and 6, 8, 11 and 12 fall on the
// columns that follow. It ends in a comma, so another column must come after it. It needs the
// aliases `Grp`, `GrpSts` and `Sts`, which CV_GRUPO_DO_SETOR brings into the from clause.
#define CV_COLUNAS_DO_GRUPO "Grp.OrdemDoGrupo, Grp.NomeDoGrupo, GrpSts.OrdemDoSetor, Sts.CodigoDoSetor, "

// The freight bills now at the branch and in one of the situations put in place of `%1`; a single
// bound parameter cannot stand for a list, hence the text replacement. The bill is itself the
// document here, so Controle and ControleCNH hold the same value, as do Numero and Conhecimento.
// The load's branch and number are nulls cast to a type, which keeps these columns present and
// typed like those of the items already in a load. The where clause is left open for further
// conditions or for OrdemDosDocumentos.
inline constexpr auto ConhecimentosAguardando =
    "select " CV_COLUNAS_DO_GRUPO "Cnh.ChaveDoSetor, Cnh.SetorDoCliente, Sts.Bairro, Cnh.CnpjDestinatario, "
    "Cnh.FilialLancamento Filial, 'NF/CNH' TipoDeDocumento, Cnh.Conhecimento Numero, Cnh.SerieDoConhecimento Serie, Cnh.Controle, "
    "Cnh.ValorDaNota Valor, Cnh.Peso, Cli.Fantasia, Cli.RazaoSocial, Cnh.DataDeEmissao Emissao, Cnh.CnpjRemetente, "
    "Remet.Fantasia FantasiaRemetente, Remet.RazaoSocial RazaoRemetente, cast(null as varchar(2)) FilialCarga, "
    "cast(null as varchar(12)) NumeroDaCarga, Cnh.Controle ControleCNH, Cnh.FilialLancamento FilialLancamentoCNH, "
    "Cnh.Conhecimento, Cnh.SerieDoConhecimento, Cnh.Volumes, Cnh.FreteValor "
    "from ConhecimentoAEmbarcar Cemb left join Conhecimento Cnh on (Cnh.FilialLancamento=Cemb.FilialLancamento and "
    "Cnh.Controle=Cemb.Controle) " CV_GRUPO_DO_SETOR("Cnh.ChaveDoSetor")
    "left join Cliente Cli on (Cli.Cnpj=Cnh.CnpjDestinatario) left join Cliente Remet on (Remet.Cnpj=Cnh.CnpjRemetente) "
    "where (Cemb.Filial is Null) and (Cemb.FilialAtual = :Filial) and (Cemb.Situacao in (%1)) "
    "and not exists (select 1 from CargaItem ci where ci.TipoDeDocumento='NF/CNH' and ci.FilialLancamento=:Filial and "
    "ci.Controle=Cnh.Controle) ";
// The branch's orders that are in none of its loads, whatever their situation: there is no `%1` to
// fill here. An order has no freight bill, so the bill's columns, Volumes and FreteValor are typed
// nulls that hold their places; dropping one would break the match with the other two statements.
// An order is recognised in a load by sender, branch, number and series together, since different
// senders may use the same number.
inline constexpr auto PedidosAguardando =
    "select " CV_COLUNAS_DO_GRUPO "Ped.ChaveDoSetor, Ped.SetorDoCliente, Sts.Bairro, Ped.Destinatario CnpjDestinatario, "
    "Ped.FilialLancamento Filial, 'PEDIDO' TipoDeDocumento, Ped.Pedido Numero, Ped.SerieDoPedido Serie, Ped.Controle, "
    "Ped.ValorDaNota Valor, Ped.Peso, Cli.Fantasia, Cli.RazaoSocial, Ped.Emissao, Ped.Remetente CnpjRemetente, "
    "Remet.Fantasia FantasiaRemetente, Remet.RazaoSocial RazaoRemetente, cast(null as varchar(2)) FilialCarga, "
    "cast(null as varchar(12)) NumeroDaCarga, cast(null as varchar(12)) ControleCNH, cast(null as varchar(2)) FilialLancamentoCNH, "
    "cast(null as varchar(12)) Conhecimento, cast(null as varchar(12)) SerieDoConhecimento, cast(null as integer) Volumes, "
    "cast(null as float) FreteValor from LogisticaPedido Ped " CV_GRUPO_DO_SETOR("Ped.ChaveDoSetor")
    "left join Cliente Cli on (Cli.Cnpj=Ped.Destinatario) left join Cliente Remet on (Remet.Cnpj=Ped.Remetente) "
    "where (Ped.FilialLancamento = :Filial) and not exists (select 1 from CargaItem ci where ci.TipoDeDocumento='PEDIDO' and "
    "ci.FilialLancamento=:Filial and ci.CnpjRemetente=Ped.Remetente and ci.Filial=Ped.FilialLancamento and ci.Numero=Ped.Pedido "
    "and ci.Serie=Ped.SerieDoPedido) ";
// The documents already in one load, with FilialCarga and NumeroDaCarga filled, whereas the two
// waiting lists leave them null; that tells the two origins apart once the rows share a dataset.
// Weight, value, issue date and freight are the copies kept in the item, so a later change to the
// bill or order does not show here. Names, sector and group come from the joins and follow their
// tables.
inline constexpr auto ItensDaCargaAntiga =
    "select " CV_COLUNAS_DO_GRUPO "CI.ChaveDoSetor, CI.SetorDoCliente, Sts.Bairro, CI.CnpjDestinatario, CI.Filial, "
    "CI.TipoDeDocumento, CI.Numero, CI.Serie, CI.Controle, CI.Valor, CI.Peso, Cli.Fantasia, Cli.RazaoSocial, CI.Emissao, "
    "CI.CnpjRemetente, Remet.Fantasia FantasiaRemetente, Remet.RazaoSocial RazaoRemetente, CI.FilialLancamento FilialCarga, "
    "CI.NumeroDaCarga, CI.ControleCNH, CI.FilialLancamentoCNH, CI.Conhecimento, CI.SerieDoConhecimento, CI.Volumes, CI.FreteValor "
    "from CargaItem CI " CV_GRUPO_DO_SETOR("CI.ChaveDoSetor")
    "left join Cliente Cli on (Cli.Cnpj=CI.CnpjDestinatario) left join Cliente Remet on (Remet.Cnpj=CI.CnpjRemetente) "
    "where (CI.FilialLancamento = :Filial) and (CI.NumeroDaCarga = :NumeroDaCarga) ";
// OrdemDoGrupo, OrdemDoSetor, SetorDoCliente, CnpjDestinatario, Numero, Serie
inline constexpr auto OrdemDosDocumentos = " order by 1, 3, 6, 8, 11, 12";
#undef CV_COLUNAS_DO_GRUPO
#undef CV_GRUPO_DO_SETOR

// The counts of the checks before a delivery list or a manifest, over the saved items.
inline constexpr auto ItensDaCargaSalva = "select Count(Numero) From CargaItem Where FilialLancamento = :Filial and NumeroDaCarga = :Numero";
// Counts the items of one document type. Set against ItensDaCargaSalva it shows whether a load is
// mixed: 5 items of which 2 are PEDIDO leave 3 of other types. Both count saved rows only, so
// changes still pending on the screen are not seen.
inline constexpr auto PedidosDaCargaSalva =
    "select Count(Numero) From CargaItem Where FilialLancamento = :Filial and NumeroDaCarga = :Numero and TipoDeDocumento = :Tipo";
// Counts the bills of the load that are still at its branch and waiting. Compared with the load's
// number of NF/CNH items, a lower result, say 9 against 10, means that one of them has moved on.
// The join expects the item's Filial and Controle to be the bill's own, as ConhecimentosAguardando
// supplies them; rows of DocumentosDisponiveis have the same type but carry the invoice's
// Controle, with the bill's in ControleCNH.
inline constexpr auto ConhecimentosDisponiveisDaCarga =
    "Select Count(CI.Numero) From CargaItem CI inner join ConhecimentoAEmbarcar CE on (CE.FilialLancamento=CI.Filial and "
    "CE.Controle=CI.Controle and CE.FilialAtual=CI.FilialLancamento and CE.Situacao in ('AGUARDANDO EMBARQUE','AGUARDANDO ENTREGA')) "
    "Where CI.FilialLancamento = :Filial and CI.NumeroDaCarga = :Numero and CI.TipoDeDocumento = 'NF/CNH'";

// The shippers of the chosen loads' orders; the loads are placeholders the caller appends.
inline constexpr auto RemetentesDosPedidos =
    "Select distinct ci.CnpjRemetente, cli.Fantasia from CargaItem ci left join Cliente cli on (cli.Cnpj=ci.CnpjRemetente) "
    "where ci.TipoDeDocumento=:TipoDeDocumento and ci.FilialLancamento=:Filial and ci.NumeroDaCarga in (%1) order by 1";
// Sequencia fixes the order in which the caller receives the rule's CNPJs. A rule without entries
// gives an empty result, not an error.
inline constexpr auto CnpjsDaRegra = "Select Cnpj from CnpjDaRegra where Regra=:Regra order by Sequencia";

} // namespace cv::loads::consulta
