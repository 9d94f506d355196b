/*
 * Holds the SQL texts, screen, provider and method names and stored state words of the campaign
 * area as compile-time strings; nothing here runs by itself. Statements for one job are meant to
 * be used in sequence: a read finds the row and its state, then updates or inserts keyed by the
 * same parameters change it. Families that differ in a filter or an order share a macro joined to
 * its tail by literal concatenation, so the spaces at the seams are part of the SQL. The compiler
 * checks neither column nor parameter names, so a renamed parameter must be changed wherever it is
 * bound.
 */
#pragma once
// The campaign materials' statements and names, shared by the screens and the sales server:
// every search a named statement of its provider, every value a parameter.

namespace cv::sales::consultas {

// screens (menu Form names) and the rights they carry on the server
inline constexpr auto TelaProdutoVRK = "Form_ProdutoVRK";
inline constexpr auto TelaEntradaDeMateriais = "Form_EntradaDeMateriais";
inline constexpr auto TelaAcertoSaldo = "Form_AcertoSaldo";
inline constexpr auto TelaRelatorioDeMateriais = "Form_RelatorioDeMateriais";
inline constexpr auto TelaBandeira = "Form_Bandeira";
inline constexpr auto TelaAlteraBandeira = "Form_AlteraBandeira";
inline constexpr auto TelaCampanhaVRK = "Form_CampanhaVRK";

inline constexpr auto ProviderProdutoVRK = "DataSetProvider_ProdutoVRK";
inline constexpr auto ProviderEntradaVRK = "DataSetProvider_EntradaVRK";
// Names the nested level of the entry provider that holds the items. It is matched as text at run
// time, so a different spelling still compiles and shows up when the level is looked for.
inline constexpr auto NivelDosItens = "SQLDataSet_EntradaVRKItem";
inline constexpr auto MetodoConfirmarEntrada = "ConfirmarEntradaVRK";
inline constexpr auto MetodoAcertoDeSaldo = "AcertoDeSaldoVRK";
inline constexpr auto ProviderBandeira = "DataSetProvider_Bandeira";
inline constexpr auto MetodoLiberaCampanha = "LiberaCampanhaVRK";
inline constexpr auto ProviderCampanhaVRK = "DataSetProvider_CampanhaVRK";
inline constexpr auto NivelDasBandeiras = "SQLDataSet_CampanhaBandeira";
inline constexpr auto NivelDasLojas = "SQLDataSet_CampanhaDestino";
inline constexpr auto NivelDosProdutos = "SQLDataSet_CampanhaProdutos";
inline constexpr auto CampanhaAguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto DocumentoImpresso = "DOCUMENTO IMPRESSO";
inline constexpr auto MetodoAlterarBandeira = "AlterarBandeiraDeCamapnha";   // spelled so on the server

// These words are stored in EntradaVRK.Situacao and compared there as plain text. Changing a
// constant does not change rows already written: entries saved under the old word would stop
// matching EntradasAguardando until the data is converted too.
inline constexpr auto AguardandoConfirmacao = "AGUARDANDO CONFIRMACAO";
inline constexpr auto EntradaConfirmada = "ENTRADA CONFIRMADA";

// ---- the material register (DataSetProvider_ProdutoVRK, commercial server)
inline constexpr auto ProdutoNenhum = "Select * from ProdutoVRK where Filial is Null";
// The C++ literal '\\' reaches the database as a single backslash, which becomes the escape sign
// of the LIKE. The binder must put it before any %, _ or backslash the user typed and add its own
// wildcard afterwards: a prefix search for 50% is bound as 50\%%. Without the escape, a typed %
// would match any text.
inline constexpr auto ProdutosPorDescricao =
    "Select * from PRODUTOVRK where DescricaoDoProduto Like :DescricaoDoProduto ESCAPE '\\' and Filial=:Filial";
// Materials are looked up by branch and code together. The balance sits on that row, so one code
// registered in two branches means two rows with separate balances, and leaving out Filial would
// mix them.
inline constexpr auto ProdutoPorCodigo = "Select * from PRODUTOVRK where CodigoDoProduto=:CodigoDoProduto and Filial=:Filial";
inline constexpr auto ProdutosPorCodigoDoCliente =
    "Select * from PRODUTOVRK where CodigoDoCliente Like :CodigoDoCliente ESCAPE '\\' and Filial=:Filial";

// ---- look-ups of the entry and adjustment screens (generic provider, commercial server)
inline constexpr auto ProdutoDaEntrada =
    "Select DescricaoDoProduto,ValorUnitario from ProdutoVRK where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
// Reads what ProdutoDaEntrada reads plus Saldo, because an adjustment starts from the present
// balance. The value is a snapshot: another transaction may move the balance between this read and
// the write, so code that writes should read SaldoDoProduto again in its own transaction.
inline constexpr auto ProdutoDoAcerto =
    "Select DescricaoDoProduto,ValorUnitario, Saldo from ProdutoVRK where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
// The parameter is spelled :RazaSocial while the column is RazaoSocial. Binding goes by the
// parameter's name, so callers must use that spelling; RemetentesPorNome has the same one.
inline constexpr auto FornecedoresPorNome = "Select Cnpj, RazaoSocial from CLIENTE where RazaoSocial Like :RazaSocial ESCAPE '\\'";
inline constexpr auto FornecedorPorCnpj = "Select Cnpj, RazaoSocial from CLIENTE where Cnpj=:Cnpj";

// ---- the entries (DataSetProvider_EntradaVRK, logistics server), items nested
#define CV_ENTRADAS_VRK "Select EC.*, C.RazaoSocial from EntradaVRK EC left join Cliente C on (EC.Cnpj=C.Cnpj) where EC.FilialLancamento=:FilialLancamento and "
// The shared prefix ends in "and ", so each tail starts directly with its condition. The left join
// keeps an entry whose Cnpj has no Cliente row and returns its RazaoSocial as null. NotaFiscal
// carries no table alias, which works as long as Cliente has no column of that name.
inline constexpr auto EntradasPorNotaFiscal = CV_ENTRADAS_VRK "NotaFiscal=:NotaFiscal";
// Both bounds are inclusive. If a bound value carries a time of day, :Fim has to be the last
// moment wanted: an end bound as midnight leaves out entries stamped later on that same day.
inline constexpr auto EntradasDoPeriodo = CV_ENTRADAS_VRK "DataDeEntrada>=:Inicio and DataDeEntrada<=:Fim";
inline constexpr auto EntradasAguardando = CV_ENTRADAS_VRK "Situacao=:Situacao";
#undef CV_ENTRADAS_VRK
inline constexpr auto ItensDaEntrada =
    "Select * from EntradaVRKItem where FilialLancamento=:FilialLancamento and Controle=:Controle Order by Item";

// ---- what the server reads and writes
inline constexpr auto EntradaGravada = "Select Situacao, Cnpj, DataDeEntrada, NotaFiscal from EntradaVRK where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Each item has its own Filial beside the entry's FilialLancamento. The item's Filial, with
// CodigoDoProduto, is the key of the ProdutoVRK row whose balance SomaSaldo raises, so the entry's
// branch must not be put in its place.
inline constexpr auto ItensGravados =
    "Select Item, Filial, CodigoDoProduto, Quantidade from EntradaVRKItem where FilialLancamento=:FilialLancamento and Controle=:Controle Order by Item";
inline constexpr auto SaldoDoProduto = "Select Saldo from ProdutoVRK where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
// The addition happens in the database, so two entries confirmed together both count: a balance of
// 10 raised by 5 and by 3 ends at 18. COALESCE makes a null balance start at 0, since null plus 5
// would stay null. A material that is not registered updates zero rows without an error, so the
// caller has to look at the affected count to notice it.
inline constexpr auto SomaSaldo =
    "Update ProdutoVRK set Saldo=COALESCE(Saldo,0)+:Quantidade where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
// Saldo is stored with the movement and does not follow ProdutoVRK afterwards, so the value bound
// here is what the report shows for that movement from then on. To record the balance left by the
// movement, SaldoDoProduto has to be read after the balance update and in the same transaction.
// Entrada and Saida are separate columns, so the direction is given by which of them is filled.
inline constexpr auto NovoMovimento =
    "Insert into MovimentoDeMateriaisVRK (FilialLancamento, Controle, Cnpj, TipoDeMovimento, DataDeEntrada, DataDoMovimento, Filial, "
    "CodigoDoProduto, Entrada, Saida, Saldo, FilialControle, ControleControle, Observacao, Usuario) values (:FilialLancamento, :Controle, "
    ":Cnpj, :TipoDeMovimento, :DataDeEntrada, :DataDoMovimento, :Filial, :CodigoDoProduto, :Entrada, :Saida, :Saldo, :FilialControle, "
    ":ControleControle, :Observacao, :Usuario)";
// The where clause has the key alone, so the row changes whatever state it is in and a second run
// succeeds as well. Refusing an entry that is already confirmed therefore rests on reading
// EntradaGravada first; otherwise its items would be added to the balances twice.
inline constexpr auto ConfirmaEntrada =
    "Update EntradaVRK set Situacao=:Situacao where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Counts stored rows, so an item that is already saved counts itself. Before a new item is
// inserted, 0 means the material is free in this entry; for a saved item that keeps its material,
// 1 is the normal answer.
inline constexpr auto ItemRepetido =
    "Select Count(*) from EntradaVRKItem where FilialLancamento=:FilialLancamento and Controle=:Controle and CodigoDoProduto=:CodigoDoProduto";

// ---- the movement report (generic provider, commercial server): every branch of the period;
// the end is the last millisecond of the last day, so a movement stamped that afternoon is listed
inline constexpr auto MovimentoDoPeriodo =
    "Select MMC.*,C.RazaoSocial, P.DescricaoDoProduto  from MovimentoDeMateriaisVRK MMC left join Cliente C on (MMC.Cnpj=C.Cnpj)  "
    "left join ProdutoVRK P on (MMC.Filial=P.Filial and MMC.CodigoDoProduto=P.CodigoDoProduto)  where MMC.DataDoMovimento>=:Inicio and "
    "DataDoMovimento<=:Fim Order by MMC.FilialLancamento,MMC.Controle ";

// ---- the store brands (DataSetProvider_Bandeira, commercial server): names beginning with the
// text as typed, or every brand
inline constexpr auto BandeiraNenhuma = "Select * from Bandeira where CodigoDaBandeira is Null";
inline constexpr auto BandeirasPorNome = "Select * from BANDEIRA where Descricao Like :Descricao ESCAPE '\\'";
inline constexpr auto TodasAsBandeiras = "Select * from BANDEIRA";

// ---- the brand change (generic provider and method, operational server); the brands of a
// campaign in code order, so "the first row" is the same on both engines
inline constexpr auto BandeirasDaCampanhaAAlterar =
    "Select C.CodigoDaCampanha,C.DescricaoDaCampanha,B.Descricao,B.CodigoDaBandeira from CampanhaVRK C left join CampanhaBandeira CB on "
    "(C.Filial=CB.Filial and C.CodigoDaCampanha=CB.CodigoDaCampanha) left join Bandeira B on (CB.CodigoDaBandeira=B.CodigoDaBandeira) "
    "where C.Filial=:Filial and C.CodigoDaCampanha=:CodigoDaCampanha Order by CB.CodigoDaBandeira";
// Offers the brands a campaign can be moved to by leaving out its present one. The comparison with
// a null :CodigoDaBandeira is never true, so without a current brand the list comes back empty.
inline constexpr auto OutrasBandeiras =
    "Select CodigoDaBandeira,Descricao from Bandeira where CodigoDaBandeira<>:CodigoDaBandeira Order by CodigoDaBandeira";
// Uses the same key and brand order as BandeirasDaCampanhaAAlterar, so the first row the server
// reads corresponds to the first row the screen showed, unless the brands changed in between.
inline constexpr auto BandeirasGravadasDaCampanha =
    "Select CodigoDaBandeira from CampanhaBandeira where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha Order by CodigoDaBandeira";
inline constexpr auto BandeiraCadastrada = "Select Descricao from Bandeira where CodigoDaBandeira=:CodigoDaBandeira";
// Shared tail of the two moves below; it touches the rows of one brand of one campaign. With
// :Atual 3 and :Nova 7, stores and materials under brand 3 pass to 7 while those under brand 5
// stay. The leading space separates it from the table name in front of it.
#define CV_DA_BANDEIRA_ATUAL " set CodigoDaBandeira=:Nova where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDaBandeira=:Atual"
inline constexpr auto MoveProdutosDaBandeira = "Update CampanhaProdutos" CV_DA_BANDEIRA_ATUAL;
inline constexpr auto MoveLojasDaBandeira = "Update CampanhaDestino" CV_DA_BANDEIRA_ATUAL;
#undef CV_DA_BANDEIRA_ATUAL
// CampanhaBandeira keeps its own copy of the brand's description and logo, so both are fetched
// again along with the new code. If :Nova is not registered, the two subselects give null and wipe
// the copies, which is why BandeiraCadastrada has to find the brand first. This update and the two
// moves above belong in one transaction: stores are read by campaign and brand, so a partial
// change leaves stores or materials under a brand the campaign no longer lists.
inline constexpr auto MoveBandeiraDaCampanha =
    "Update CampanhaBandeira set CodigoDaBandeira=:Nova, Descricao=(Select B.Descricao from Bandeira B where B.CodigoDaBandeira=:Nova), "
    "Logo=(Select B.Logo from Bandeira B where B.CodigoDaBandeira=:Nova) where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and "
    "CodigoDaBandeira=:Atual";

// ---- the campaign entry (DataSetProvider_CampanhaVRK, commercial server): its searches, none of
// them restricted to a branch, and its three nested levels
#define CV_CAMPANHAS "Select CC.*, C.RazaoSocial from CampanhaVRK CC Left join Cliente C on (CC.Cnpj=C.Cnpj) where "
// Opens the campaign dataset with its full set of columns and no rows, because a saved campaign
// has a branch. It shares the column list of the searches through the macro, so a dataset opened
// with it has the same fields after a real search.
inline constexpr auto CampanhaNenhuma = CV_CAMPANHAS "CC.Filial is Null";
inline constexpr auto CampanhasDoPeriodo = CV_CAMPANHAS "CC.DataDeEmissao>=:Inicio and CC.DataDeEmissao<=:Fim Order By CC.DataDeEmissao ";
// The client is matched by exact Cnpj, so the name typed on a screen must first be resolved to one
// client. The period applies as well: a campaign of that client issued outside it does not appear.
inline constexpr auto CampanhasDoCliente =
    CV_CAMPANHAS "CC.Cnpj=:Cnpj and CC.DataDeEmissao>=:Inicio and CC.DataDeEmissao<=:Fim Order By CC.DataDeEmissao ";
inline constexpr auto CampanhasPorDescricao =
    CV_CAMPANHAS "CC.DescricaoDaCampanha like :DescricaoDaCampanha ESCAPE '\\' Order By CC.DataDeEmissao ";
// Campaign numbers are paired with a branch everywhere a single campaign is read or changed. This
// search goes by number alone, so number 120 used in two branches returns two rows, and the caller
// must take Filial from the chosen row and not assume its own.
inline constexpr auto CampanhaPorNumero = CV_CAMPANHAS "CC.CodigoDaCampanha=:CodigoDaCampanha  ";
// Both flags are parameters, so the caller decides which combination counts as open. Avulso has no
// alias; adding a column of that name to Cliente would make the reference ambiguous and break the
// search.
inline constexpr auto CampanhasAbertas = CV_CAMPANHAS "CC.CampanhaLiberada=:CampanhaLiberada and Avulso=:Avulso Order By CC.DataDeEmissao ";
#undef CV_CAMPANHAS
// First of three nested reads whose keys grow by one column per level: the brand level takes
// branch and campaign, LojasDaBandeira adds CodigoDaBandeira and ProdutosDaLoja adds
// CnpjDestinatario. The parameters are named after the parent's columns, so each level can be
// filled from the parent row.
inline constexpr auto BandeirasDaCampanha =
    "Select * from CampanhaBandeira where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha Order by CodigoDaBandeira";
// Ordem is the typing order of the stores inside the campaign, and sorting by it makes the grid
// show them as they were entered. The store's full key includes the brand, so one CNPJ may stand
// under two brands as two separate rows.
inline constexpr auto LojasDaBandeira =
    "Select * from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDaBandeira=:CodigoDaBandeira Order by Ordem";
// Description, price and balance come from the register at the moment of reading and are not
// columns of the campaign's line. A price changed later therefore changes the value shown for an
// old campaign. A material without a register row still appears, with those three columns null.
inline constexpr auto ProdutosDaLoja =
    "Select CP.*, P.DescricaoDoProduto, P.ValorUnitario, P.Saldo from CampanhaProdutos CP left join ProdutoVRK P on (P.Filial=CP.Filial and "
    "P.CodigoDoProduto=CP.CodigoDoProduto) where CP.Filial=:Filial and CP.CodigoDaCampanha=:CodigoDaCampanha and "
    "CP.CodigoDaBandeira=:CodigoDaBandeira and CP.CnpjDestinatario=:CnpjDestinatario Order by CP.Sequencia";
// what the server reads to guard a campaign's rows
inline constexpr auto EstadoDaCampanha =
    "Select CampanhaLiberada, NFGerada from CampanhaVRK where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// The campaign's branch is compared with both FilialVRK and FilialLancamento, so an invoice
// launched by another branch does not count here. The state and series are written into the text
// and repeat NotaFiscalImpressa and SerieDasNotasDaCampanha; if either constant changes, this
// statement has to change with it.
inline constexpr auto NotaImpressaDaLoja =
    "Select NotaFiscal from NotaFiscalDeSaida where FilialVRK=:Filial and CodigoDaCampanhaVRK=:CodigoDaCampanha and "
    "Destinatario=:CnpjDestinatario and FilialLancamento=:Filial and Situacao='NOTA FISCAL IMPRESSA' and SerieDaNotaFiscal='NF'";
inline constexpr auto ProdutoDaCampanha =
    "Select DescricaoDoProduto,ValorUnitario from ProdutoVRK where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto";
// Uniqueness is checked within one store of one brand, so the same material may go to any number
// of other stores. As it counts stored rows, a line that is already saved is included in its own
// count.
inline constexpr auto ProdutoRepetidoNaLoja =
    "Select Count(*) from CampanhaProdutos where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDaBandeira=:CodigoDaBandeira "
    "and CnpjDestinatario=:CnpjDestinatario and CodigoDoProduto=:CodigoDoProduto";
// These four columns are also stored in CampanhaDestino, so a store added to a campaign can take a
// copy of them. Later changes in Cliente do not reach that copy; statements that join Cliente show
// the new values instead.
inline constexpr auto LojaDoCliente = "Select Fantasia, RazaoSocial, NumeroDaLoja, NumeroDoRoteiro from CLIENTE where Cnpj=:Cnpj";
inline constexpr auto BandeiraEscolhida = "Select Descricao, Logo from Bandeira where CodigoDaBandeira=:CodigoDaBandeira";

// ---- the release of a campaign for the stock write-off (LiberaCampanhaVRK, commercial server)
inline constexpr auto CampanhaALiberar =
    "Select CampanhaLiberada, Avulso, SituacaoDaCampanha, NFGerada, Cnpj, DescricaoDaCampanha from CampanhaVRK where Filial=:Filial and "
    "CodigoDaCampanha=:CodigoDaCampanha";
// each material of the campaign with its total and the balance of the campaign's branch
inline constexpr auto TotaisDaCampanha =
    "Select CP.CodigoDoProduto, Sum(CP.Quantidade) Total, Max(P.Saldo) Saldo, Count(P.CodigoDoProduto) Cadastrado from CampanhaProdutos CP "
    "left join ProdutoVRK P on (P.Filial=CP.Filial and P.CodigoDoProduto=CP.CodigoDoProduto) where CP.Filial=:Filial and "
    "CP.CodigoDaCampanha=:CodigoDaCampanha Group by CP.CodigoDoProduto Order by CP.CodigoDoProduto";
// lowers a balance only while it covers the quantity, so two releases at once never take it below 0
inline constexpr auto BaixaSaldo =
    "Update ProdutoVRK set Saldo=Saldo-:Quantidade where Filial=:Filial and CodigoDoProduto=:CodigoDoProduto and Saldo>=:Quantidade";
// ---- the campaign entry's look-ups (generic provider, commercial server); stores in CNPJ order,
// so "the first row" the activity check looks at is the same on both engines
inline constexpr auto RemetentesPorNome =
    "Select Cnpj, RazaoSocial, Ativo from CLIENTE where RazaoSocial Like :RazaSocial ESCAPE '\\' Order by RazaoSocial, Cnpj";
// Ativo comes back with the client instead of being filtered in the query, so the caller can tell
// an inactive sender from one that does not exist: the first gives a row, the second none.
inline constexpr auto RemetentePorCnpj = "Select Cnpj, RazaoSocial, Ativo from CLIENTE where Cnpj=:Cnpj";
// A store number is not unique: the same number can belong to several CNPJs, even inside one
// brand. No row means the number is unknown there, one row settles the store, and more than one
// needs a choice by the user. LojasDoNumero asks the same without the brand.
inline constexpr auto LojasDoNumeroNaBandeira =
    "Select Cnpj, RazaoSocial, Fantasia, Ativo from CLIENTE where NumeroDaLoja=:NumeroDaLoja and CodigoDaBandeira=:CodigoDaBandeira Order by Cnpj";
inline constexpr auto LojasDoNumero = "Select Cnpj, RazaoSocial, Fantasia, Ativo from CLIENTE where NumeroDaLoja=:NumeroDaLoja Order by Cnpj";
inline constexpr auto LojasComOMesmoNumero =
    "Select Cnpj,Fantasia,RazaoSocial,Cidade,Uf,Ativo from Cliente where NumeroDaLoja=:NumeroDaLoja Order by Cnpj";
// An aggregate without Group by returns one row even for an empty campaign, with ItensGeral 0 but
// TotalGeral null, so the reader has to turn that null into 0. ItensGeral counts lines, not
// different materials: one material sent to three stores with 10, 10 and 5 gives a total of 25 and
// 3 items.
inline constexpr auto TotaisDaCampanhaNaTela =
    "Select Sum(Quantidade) TotalGeral, Count(*) ItensGeral from CampanhaProdutos where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// Asks the same question as NotaImpressaDaLoja, with state, series and both branches as
// parameters, and also brings the XML and lot number needed to open the invoice view. FilialVRK is
// the campaign's branch and FilialLancamento the one that launched the invoice; they are bound
// separately.
inline constexpr auto NotaImpressaDaLojaNaTela =
    "Select SerieDaNotaFiscal,NotaFiscal,Emissao,TextoXML,NumeroDoLote from NotaFiscalDeSaida where FilialVRK=:FilialVRK and "
    "CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and Destinatario=:Destinatario and FilialLancamento=:FilialLancamento and Situacao=:Situacao "
    "and SerieDaNotaFiscal=:SerieDaNotaFiscal";
inline constexpr auto CampanhaAvulsaOuLiberada =
    "Select CampanhaLiberada, Avulso from CampanhaVRK where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";

// ---- the entry's views (commercial server): a brand's stores with their materials nested, in
// one of three orders each a statement of its own, and the campaign's balance list
inline constexpr auto ProviderCampDestinoImp = "DataSetProvider_CampDestinoImp";
inline constexpr auto NivelDosProdutosImp = "SQLDataSet_CampanhaProdImp";
inline constexpr auto ProviderCampanhaProdutosRecebido = "DataSetProvider_CampanhaProdutosRecebido";
// The where clause tests Cam, which is reached through the store row, so a brand without stores
// yields nothing although the joins are left joins. Address, name and number come from Cliente as
// it is now and not from the copies kept in CampanhaDestino. The text ends with a space so that a
// further condition or an Order by can follow.
#define CV_LOJAS_IMP                                                                                                                   \
    "Select Cli.NumeroDoRoteiro,Cam.DescricaoDaCampanha,Cam.DataDeEmissao,B.Descricao,Des.Filial,Des.CodigoDaCampanha,"              \
    "Des.CodigoDaBandeira,Des.CnpjDestinatario,Des.Ordem,Des.DataDeEntrega,Des.HoraDeEntrega,Des.Recebedor,Des.Cargo,"                \
    "Des.ComprovanteEntregue,Cli.Fantasia, Cli.TipoDeEndereco, Cli.Endereco,Cli.Numero,Cli.Bairro,Cli.Cidade,Cli.Uf,Cli.Cep,"          \
    "Cli.NumeroDaLoja from CampanhaBandeira Ban left join CampanhaDestino Des on (Ban.Filial=Des.Filial and "                          \
    "Ban.CodigoDaCampanha=Des.CodigoDaCampanha and Des.CodigoDaBandeira=Ban.CodigoDaBandeira) left join Cliente Cli on "              \
    "(Des.CnpjDestinatario=Cli.Cnpj) left join CampanhaVRK Cam on (Cam.Filial=Des.Filial and Cam.CodigoDaCampanha=Des.CodigoDaCampanha) " \
    "left join Bandeira B on (Ban.CodigoDaBandeira=B.CodigoDaBandeira) where Cam.Filial=:Filial and Cam.CodigoDaCampanha=:CodigoDaCampanha " \
    "and Ban.CodigoDaBandeira=:CodigoDaBandeira "
// Returns no rows whatever is bound: a null Ban.Filial joins no store, so Cam is null too and
// fails the earlier conditions. It still contains the three parameters of the prefix, which need a
// value when the dataset is opened.
inline constexpr auto LojasImpNenhuma = CV_LOJAS_IMP "and Ban.Filial is Null";
// The three orders are separate statements because a bound parameter stands for a value and cannot
// name a sort column. They share one column list, so the dataset can switch between them without
// changing its fields.
inline constexpr auto LojasImpPorDigitacao = CV_LOJAS_IMP " Order by Des.Ordem ";
inline constexpr auto LojasImpPorNome = CV_LOJAS_IMP " Order by Cli.Fantasia ";
inline constexpr auto LojasImpPorNumero = CV_LOJAS_IMP " Order by Cli.NumeroDaLoja ";
#undef CV_LOJAS_IMP
// Nested under each store by the four columns of its key, which are also selected so that a row
// can be tied to its parent. The description is null when the material is missing from the
// branch's register.
inline constexpr auto ProdutosImpDaLoja =
    "Select CP.Filial, CP.CodigoDaCampanha, CP.CodigoDaBandeira, CP.CnpjDestinatario, CP.Sequencia, CP.CodigoDoProduto, P.DescricaoDoProduto, "
    "CP.Quantidade from CampanhaProdutos CP left join ProdutoVRK P on (CP.Filial=P.Filial and CP.CodigoDoProduto=P.CodigoDoProduto) where "
    "CP.Filial=:Filial and CP.CodigoDaCampanha=:CodigoDaCampanha and CP.CodigoDaBandeira=:CodigoDaBandeira and "
    "CP.CnpjDestinatario=:CnpjDestinatario Order by CP.Sequencia";
// one row per material of the campaign: what the campaign takes of it and its balance now
inline constexpr auto SaldosDaCampanha =
    "Select Distinct C.Filial, C.CodigoDaCampanha,P.CodigoDoProduto, P.Saldo,C.DescricaoDaCampanha, P.DescricaoDoProduto, "
    "sum(CP.Quantidade) QuantidadeSaida from CampanhaVRK C left join CampanhaProdutos CP on (C.Filial=CP.Filial and "
    "C.CodigoDaCampanha=CP.CodigoDaCampanha) left join ProdutoVRK P on (CP.Filial=P.Filial and CP.CodigoDoProduto=P.CodigoDoProduto) "
    "where CP.Filial=:Filial and CP.CodigoDaCampanha=:CodigoDaCampanha group by C.Filial, C.CodigoDaCampanha,P.CodigoDoProduto,P.Saldo,"
    "C.DescricaoDaCampanha, P.DescricaoDoProduto Order by P.CodigoDoProduto";
// the materials received for a campaign (written by the delivery's return)
inline constexpr auto RecebidosDaCampanha =
    "Select * from CampanhaProdutosRecebido where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha Order by CodigoDoProduto";

// ---- the campaign's invoices, re-opening and re-activation (generic provider and methods,
// commercial server)
inline constexpr auto TelaGerarNotaFiscal = "Form_GerarNotaFiscal";
inline constexpr auto TelaAbrirCampanha = "Form_AbrirCampanha";
inline constexpr auto TelaReAtivarCampanha = "Form_ReAtivarCampanha";
inline constexpr auto MetodoGeracaoDeNF = "GeracaoDeNFVRK";
inline constexpr auto MetodoAbrirCampanha = "AbrirCampanha";
inline constexpr auto MetodoReAtivarCampanha = "ReAtivarCampanha";
inline constexpr auto SerieDasNotasDaCampanha = "NF";
inline constexpr auto NotaFiscalImpressa = "NOTA FISCAL IMPRESSA";
// the stores to invoice, one row per store; a brand without stores finds nothing (inner join).
// The screen's order is the server's: by brand and typing order, the same on both engines
inline constexpr auto LojasAFaturar =
    "Select C.NFGerada,C.Filial,C.CodigoDaCampanha,C.Cnpj,R.RazaoSocial,C.DescricaoDaCampanha,CD.CodigoDaBandeira, CD.CnpjDestinatario,"
    "D.Fantasia, D.Cidade,D.Uf from CampanhaVRK C left join CampanhaDestino CD on (C.Filial=CD.Filial and "
    "C.CodigoDaCampanha=CD.CodigoDaCampanha) inner join CampanhaBandeira CB on (CD.Filial=CB.Filial and "
    "CD.CodigoDaCampanha=CB.CodigoDaCampanha and CD.CodigoDaBandeira=CB.CodigoDaBandeira) left join Cliente R on (C.Cnpj=R.Cnpj) "
    "left join Cliente D on (CD.CnpjDestinatario=D.Cnpj) where C.Filial=:Filial and C.CodigoDaCampanha=:CodigoDaCampanha "
    "Order by CD.CodigoDaBandeira, CD.Ordem, CD.CnpjDestinatario";
inline constexpr auto CfopsDeOperacao = "Select Cfop,Descricao from CFOP where TipoDeOperacao=:TipoDeOperacao order by Cfop";
// Starts from CampanhaProdutosRecebido, so a campaign with nothing received gives an empty list
// even though it exists. CampanhaLiberadaDaTela is what tells such a campaign from an unknown
// number.
inline constexpr auto RecebidosParaAbrir =
    "Select CPR.*, C.DescricaoDaCampanha, P.DescricaoDoProduto from CampanhaProdutosRecebido CPR left join CampanhaVRK C on "
    "(CPR.Filial=C.Filial and CPR.CodigoDaCampanha=C.CodigoDaCampanha) left join ProdutoVRK P on (CPR.Filial=P.Filial and "
    "CPR.CodigoDoProduto=P.CodigoDoProduto) where CPR.Filial=:Filial and CPR.CodigoDaCampanha=:CodigoDaCampanha Order by CPR.CodigoDoProduto";
inline constexpr auto CampanhaLiberadaDaTela = "Select CampanhaLiberada from CampanhaVRK where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// The sum is null, not 0, when the campaign has no received rows, so the result must be read as
// nothing received before it is compared with a number.
inline constexpr auto SomaRecebida =
    "Select sum(QuantidadeRecebida) from CampanhaProdutosRecebido where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
inline constexpr auto CampanhaAReAtivar =
    "Select CodigoDaCampanha,DescricaoDaCampanha, NFGerada from CampanhaVRK where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// Counts printed invoices whichever branch launched them, since FilialLancamento is not tested;
// NotaImpressaDaLoja is narrower in that respect and looks at one store. An answer of 0 is still
// one row, so finding a row proves nothing and the value has to be read.
inline constexpr auto NotasImpressasDaCampanha =
    "Select COUNT(*) Qtde from NotaFiscalDeSaida where FilialVRK=:FilialVRK and CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and "
    "Situacao=:Situacao and SerieDaNotaFiscal=:SerieDaNotaFiscal";
// what the methods read and write
inline constexpr auto CampanhaAFaturar =
    "Select NFGerada, Cnpj, CampanhaLiberada, Avulso from CampanhaVRK where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
inline constexpr auto UfDaFilial = "Select Uf from FILIAL where Filial=:Filial";
// Works as an existence check: a row comes back when the code exists and is registered for exit.
// It belongs before NovoCfopDaNotaDaCampanha, which writes 'SAIDA' as a fixed type whatever code
// it is given.
inline constexpr auto CfopDeSaida = "Select Cfop from CFOP where Cfop=:Cfop and TipoDeOperacao='SAIDA'";
// a store's materials, one line per material in the order they were first typed
inline constexpr auto MateriaisDaLojaAFaturar =
    "Select CP.CodigoDoProduto, Sum(CP.Quantidade) Quantidade, Max(P.ValorUnitario) ValorUnitario, Max(P.Icms) Icms, Max(P.Unidade) Unidade, "
    "Min(CP.Sequencia) Primeira from CampanhaProdutos CP left join ProdutoVRK P on (P.Filial=CP.Filial and P.CodigoDoProduto=CP.CodigoDoProduto) "
    "where CP.Filial=:Filial and CP.CodigoDaCampanha=:CodigoDaCampanha and CP.CodigoDaBandeira=:CodigoDaBandeira and "
    "CP.CnpjDestinatario=:CnpjDestinatario Group by CP.CodigoDoProduto Order by Min(CP.Sequencia), CP.CodigoDoProduto";
// NotaFiscal is not among the columns, so this insert gives the invoice no number;
// FilialLancamento and Controle identify it. The ICMS rate and IPI of the header are fixed at 0,
// while the ICMS value is bound and the rates stand on the items. FilialVRK and
// CodigoDaCampanhaVRK tie the invoice to its campaign, and the later checks and deletions find it
// through them.
inline constexpr auto NovaNotaDaCampanha =
    "Insert into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, Emissao, Cliente, Remetente, Destinatario, "
    "Situacao, Observacao, FilialVRK, CodigoDaCampanhaVRK, AliquotaDeIcms, ValorDoIcms, Ipi) values (:FilialLancamento, :Controle, :Filial, "
    ":SerieDaNotaFiscal, :Emissao, :Cliente, :Remetente, :Destinatario, :Situacao, :Observacao, :FilialVRK, :CodigoDaCampanhaVRK, 0, :ValorDoIcms, 0)";
// Price, total, rate and unit are stored on the item, so a later change in ProdutoVRK leaves the
// invoice as it was. The database does not work out TotalDoItem here; the caller binds it, and it
// has to agree with quantity and price: 3 at 2.50 is 7.50.
inline constexpr auto NovoItemDaNotaDaCampanha =
    "Insert into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, ValorUnitario, TotalDoItem, "
    "AliquotaDeIcms, Icms, Unidade) values (:FilialLancamento, :Controle, :Sequencia, :CodigoDoProduto, :Quantidade, :ValorUnitario, "
    ":TotalDoItem, :AliquotaDeIcms, :Icms, :Unidade)";
inline constexpr auto NovoCfopDaNotaDaCampanha =
    "Insert into NOTAFISCALDESAIDACFOP (FilialLancamento, Controle, TipoDeOperacao, ClasseCfop, Cfop) values (:FilialLancamento, :Controle, "
    "'SAIDA', :ClasseCfop, :Cfop)";
// The flag's value is a parameter, so the same statement can set the mark when invoices are made
// and take it back when they are undone. It does not look at the invoices, so it belongs in the
// transaction that creates or removes them.
inline constexpr auto MarcaNFGerada = "Update CampanhaVRK set NFGerada=:NFGerada where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// Gives one total per material over all brands and stores: 4 in one store and 6 in another make a
// single row of 10. There is no join with the register, so a material no longer registered is
// still listed. The rows come in the same code order as TotaisDaCampanha; loops over the two then
// touch the balances in one order, which lowers the chance of two transactions blocking each
// other.
inline constexpr auto TotaisDaCampanhaAbertos =
    "Select CodigoDoProduto, Sum(Quantidade) Total from CampanhaProdutos where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha "
    "Group by CodigoDoProduto Order by CodigoDoProduto";
// Writes the flag alone, without testing its old value or touching any balance. EstadoDaCampanha
// has to be read first, because giving the stock back for a campaign that was not released would
// raise the balances for nothing.
inline constexpr auto MarcaCampanhaAberta =
    "Update CampanhaVRK set CampanhaLiberada='NAO' where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// The separate null test is needed because null<>:Situacao is not true in SQL, so an invoice
// without a state would otherwise be left out. NotaFiscal comes along so the caller can tell
// invoices that already took a number, and ProtocoloNFe shows whether a protocol is recorded.
inline constexpr auto NotasNaoImpressasDaCampanha =
    "Select FilialLancamento, Controle, Filial, NotaFiscal, ProtocoloNFe from NOTAFISCALDESAIDA where FilialVRK=:FilialVRK and CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and "
    "SerieDaNotaFiscal=:SerieDaNotaFiscal and (Situacao is Null or Situacao<>:Situacao) Order by FilialLancamento, Controle";

// Keeps a number on record once its invoice is deleted, so the gap in the series can be explained.
// Its key and number come from NotasNaoImpressasDaCampanha; a row without NotaFiscal has no number
// to record.
inline constexpr auto CancelaNumeroDaNota =
    "Insert Into NotaFiscalDeSaidaCancelada (Filial, SerieDaNotaFiscal, NotaFiscal, FilialLancamento, Controle, DataDoCancelamento, Usuario) "
    "Values (:Filial, :SerieDaNotaFiscal, :NotaFiscal, :FilialLancamento, :Controle, :DataDoCancelamento, :Usuario)";
// Deletion order: items, CFOPs and the other dependent rows come before the invoice header, so a
// foreign key to the header is not violated halfway. A table name cannot be a bound parameter, so
// these fixed names are what gets joined into the statement text. A new dependent table goes
// before the last entry.
inline constexpr const char *TabelasDaNota[] = {"NOTAFISCALDESAIDAITEM", "NOTAFISCALDESAIDACFOP", "NotaFiscalDeSaidaNfEntrada",
                                                "NotaFiscalDeSaidaObs", "NOTAFISCALDESAIDA"};

// ---- the grouping of two campaigns (DataSetProvider_CampanhaVRK and method, commercial server)
inline constexpr auto TelaAgrupamentoDeCampanha = "Form_AgrupamentoDeCampanha";
inline constexpr auto TelaEntrada = "Form_Entrada";
inline constexpr auto MetodoAgruparCampanha = "AgruparCampanha";
// the protocol screen's campaign list, which the grouping shows too: the session branch's only
#define CV_PROTOCOLOS                                                                                                                  \
    "Select CC.*, C.RazaoSocial,C.Fantasia,C.TipoDeEndereco,C.Endereco,C.Numero,C.Bairro,C.Cidade,C.Uf,C.Cep from CampanhaVRK CC Left join " \
    "Cliente C on (CC.Cnpj=C.Cnpj) where "
inline constexpr auto CampanhaAgrupadaNenhuma = CV_PROTOCOLOS "CC.Filial is null";
// Restricted to one branch, unlike CampanhaPorNumero, so the number identifies a single campaign
// here. The client's address comes along because the protocol screen uses the same column list.
inline constexpr auto CampanhaAgrupadaPorNumero =
    CV_PROTOCOLOS "CC.Filial=:Filial and CC.CodigoDaCampanha=:CodigoDaCampanha Order By CC.DataDeEmissao ";
inline constexpr auto ProtocolosDoPeriodo =
    CV_PROTOCOLOS "CC.Filial=:Filial and CC.DataDeEmissao>=:Inicio and CC.DataDeEmissao<=:Fim Order By CC.DataDeEmissao ";
inline constexpr auto ProtocolosDoCliente =
    CV_PROTOCOLOS "CC.Filial=:Filial and CC.Cnpj=:Cnpj and CC.DataDeEmissao>=:Inicio and CC.DataDeEmissao<=:Fim Order By CC.DataDeEmissao ";
// The text needs the same escaping as in the other LIKE searches, with the wildcards added by the
// caller. There is no period here, so an old campaign of the branch is found as well.
inline constexpr auto ProtocolosPorDescricao =
    CV_PROTOCOLOS "CC.Filial=:Filial and CC.DescricaoDaCampanha like :DescricaoDaCampanha ESCAPE '\\' Order By CC.DataDeEmissao ";
#undef CV_PROTOCOLOS
inline constexpr auto CampanhaAAdicionar =
    "Select Filial,CodigoDaCampanha,DescricaoDaCampanha from CampanhaVRK where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// the typed campaign's stores in their typing order, so "its first store" is the same on both engines
inline constexpr auto BandeiraDasLojasAAdicionar =
    "Select CodigoDaBandeira from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha Order by Ordem, CnpjDestinatario";
// what the method reads and writes
inline constexpr auto ConhecimentosDaCampanha =
    "Select Count(*) from Conhecimento where FilialVRK=:Filial and CodigoDaCampanhaVRK=:CodigoDaCampanha";
// Counts invoices in any state and of any series, so even one that is not printed shows that the
// campaign has gone further. NotasImpressasDaCampanha would answer 0 in that case.
inline constexpr auto NotasDaCampanhaAAgrupar =
    "Select Count(*) from NOTAFISCALDESAIDA where FilialVRK=:Filial and CodigoDaCampanhaVRK=:CodigoDaCampanha";
// Walks the stores of the campaign being absorbed in their typing order, with the CNPJ to settle
// equal Ordem values. For each store LojaNaCampanha then decides: 0 in the receiving campaign
// means the store is copied, otherwise its materials are merged into the store already there.
inline constexpr auto LojasAAgrupar =
    "Select CodigoDaBandeira, CnpjDestinatario from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha "
    "Order by Ordem, CnpjDestinatario";
inline constexpr auto LojaNaCampanha =
    "Select Count(*) from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDaBandeira=:CodigoDaBandeira "
    "and CnpjDestinatario=:CnpjDestinatario";
// :Receptora is the campaign that gains the store and :CodigoDaCampanha the one it is read from;
// swapping them copies the wrong way. :Ordem is bound and not copied, because the old position may
// already be taken in the receiving campaign. The delivery columns are left out, so the new row
// does not inherit a delivery date. The source row stays, and a source that is not found inserts
// nothing without an error.
inline constexpr auto CopiaLojaAgrupada =
    "Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem, Fantasia, RazaoSocial, NumeroDaLoja, "
    "NumeroDoRoteiro) Select Filial, :Receptora, CodigoDaBandeira, CnpjDestinatario, :Ordem, Fantasia, RazaoSocial, NumeroDaLoja, "
    "NumeroDoRoteiro from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDaBandeira=:CodigoDaBandeira "
    "and CnpjDestinatario=:CnpjDestinatario";
inline constexpr auto MateriaisDaLojaAAgrupar =
    "Select Sequencia, CodigoDoProduto, Quantidade from CampanhaProdutos where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and "
    "CodigoDaBandeira=:CodigoDaBandeira and CnpjDestinatario=:CnpjDestinatario Order by Sequencia, CodigoDoProduto";
// Decides between the two statements that follow: a row gives the Sequencia for
// SomaMaterialAgrupado, no row leads to NovoMaterialAgrupado. If the material stands on several
// lines of the store, the order makes the lowest Sequencia the one that receives the quantity.
inline constexpr auto MaterialDaLojaReceptora =
    "Select Sequencia from CampanhaProdutos where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDaBandeira=:CodigoDaBandeira "
    "and CnpjDestinatario=:CnpjDestinatario and CodigoDoProduto=:CodigoDoProduto Order by Sequencia";
// Sequencia is part of the condition so that one line is raised and not each line with that
// material. With 5 in the receiving store and 3 arriving the line ends at 8, and a null quantity
// counts as 0.
inline constexpr auto SomaMaterialAgrupado =
    "Update CampanhaProdutos set Quantidade=COALESCE(Quantidade,0)+:Quantidade where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and "
    "CodigoDaBandeira=:CodigoDaBandeira and CnpjDestinatario=:CnpjDestinatario and Sequencia=:Sequencia and CodigoDoProduto=:CodigoDoProduto";
// Sequencia has to be a value not yet used in the receiving store. The number the line had in its
// old campaign may clash with one already there, so it cannot simply be carried over.
inline constexpr auto NovoMaterialAgrupado =
    "Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, Quantidade) values "
    "(:Filial, :CodigoDaCampanha, :CodigoDaBandeira, :CnpjDestinatario, :Sequencia, :CodigoDoProduto, :Quantidade)";
// Order for deleting the absorbed campaign: materials before stores, stores before brands, and the
// campaign itself last, so no row loses its parent while it still exists. All five tables carry
// Filial and CodigoDaCampanha, so one condition serves the whole loop. It must run after the
// stores and materials are copied, since those statements read from these tables.
inline constexpr const char *TabelasDaCampanhaAgrupada[] = {"CampanhaProdutos", "CampanhaDestino", "CampanhaBandeira",
                                                            "CampanhaProdutosRecebido", "CampanhaVRK"};

// ---- the delivery protocols (commercial server)
inline constexpr auto TelaImpressaoDeProtocolo = "Form_ImpressaoDeProtocolo";
inline constexpr auto MetodoRegistraImpressaoDeProtocolo = "RegistraImpressaoDeProtocolo";
// Counts one protocol per store row, so a CNPJ that stands under two brands counts twice, matching
// LojaDoProtocolo, which is read by brand and CNPJ.
inline constexpr auto TotalDeProtocolos =
    "Select Count(*) TotalDeProtocolos from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// one store as the protocol prints it (DataSetProvider_CampDestinoImp, its materials nested)
inline constexpr auto LojaDoProtocolo =
    "Select Cli.NumeroDoRoteiro,Cam.DescricaoDaCampanha,Cam.DataDeEmissao,B.Descricao,Des.*,Cli.Fantasia, Cli.TipoDeEndereco, "
    "Cli.Endereco,Cli.Numero,Cli.Bairro,Cli.Cidade,Cli.Uf,Cli.Cep,Cli.NumeroDaLoja from CampanhaBandeira Ban left join CampanhaDestino Des "
    "on (Ban.Filial=Des.Filial and Ban.CodigoDaCampanha=Des.CodigoDaCampanha and Des.CodigoDaBandeira=Ban.CodigoDaBandeira) left join "
    "Cliente Cli on (Des.CnpjDestinatario=Cli.Cnpj) left join CampanhaVRK Cam on (Cam.Filial=Des.Filial and "
    "Cam.CodigoDaCampanha=Des.CodigoDaCampanha) left join Bandeira B on (Ban.CodigoDaBandeira=B.CodigoDaBandeira) where "
    "Cam.Filial=:Filial and Cam.CodigoDaCampanha=:CodigoDaCampanha and Ban.CodigoDaBandeira=:CodigoDaBandeira and "
    "Des.CnpjDestinatario=:CnpjDestinatario ";
// Nome and TelefoneCelular each appear twice, so the columns have to be read by position: 0 and 1
// are the user who entered the campaign, 2 the remark, 3 and 4 the user in UsuarioImp. Until
// MarcaUsuarioImp has run for the campaign, the last two may be null.
inline constexpr auto PessoasDaCampanha =
    "Select U.Nome,U.TelefoneCelular,C.Observacao,I.Nome,I.TelefoneCelular from CampanhaVRK C left join Usuario U on (U.Login=C.Usuario) "
    "left join Usuario I on (I.Login=C.UsuarioImp) where C.Filial=:Filial and C.CodigoDaCampanha=:CodigoDaCampanha ";
inline constexpr auto UsuarioQueImprime = "Select Nome,TelefoneCelular from Usuario where Login=:Login";
inline constexpr auto ComplementoDaLoja = "Select ComplementoEndereco from Cliente where Cnpj=:Cnpj";
// May return several rows, and without an Order by the database decides which comes first. No row
// means the store has no contact of that type.
inline constexpr auto TelefoneDaLoja = "Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato";
// Replaces whoever was recorded before, so the campaign remembers its latest printing user and not
// a history. PessoasDaCampanha sees the new name when it is read after this update.
inline constexpr auto MarcaUsuarioImp =
    "UpDate CampanhaVRK set UsuarioImp=:UsuarioImp where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";

// ---- the delivery dates (DataSetProvider_CampEntrega and methods, operational server)
inline constexpr auto TelaDataDeEntregaVRK = "Form_DataDeEntregaVRK";
inline constexpr auto ProviderCampEntrega = "DataSetProvider_CampEntrega";
inline constexpr auto NivelDasRelacoes = "SQLDataSet_EntregaRE";
inline constexpr auto NivelDasLojasDaRelacao = "SQLDataSet_EntregaRELojas";
inline constexpr auto NivelDeTodasAsLojas = "SQLDataSet_TodasLojas";
inline constexpr auto MetodoLancarDataEntrega = "LancarDataEntregaVRK";
inline constexpr auto MetodoEstornoDataDeEntrega = "EstornoDataDeEntregaVRK";
// Has the same column list as CampanhaDaEntrega, written out in both because they share no macro.
// A column added to one has to be added to the other, or the dataset's fields would differ between
// the empty screen and a loaded campaign.
inline constexpr auto CampanhaDaEntregaNenhuma =
    "Select C.Filial,C.CodigoDaCampanha, C.Cnpj,C.DescricaoDaCampanha,C.DataDeEmissao, R.RazaoSocial from CampanhaVRK C left join Cliente R "
    "on (C.Cnpj=R.Cnpj) where C.Filial is Null";
inline constexpr auto CampanhaDaEntrega =
    "Select C.Filial,C.CodigoDaCampanha, C.Cnpj,C.DescricaoDaCampanha,C.DataDeEmissao, R.RazaoSocial from CampanhaVRK C left join Cliente R "
    "on (C.Cnpj=R.Cnpj) where C.Filial=:Filial and C.CodigoDaCampanha=:CodigoDaCampanha";
// the delivery lists holding a bill of the campaign, with their driver and vehicle
inline constexpr auto RelacoesDaCampanha =
    "Select Distinct R.Filial, R.Serie, R.RelacaoDeEntrega, R.Emissao, R.Placa, R.Motorista, M.Nome NomeMotorista, M.Telefone, M.Celular, "
    "M.Nextel, M.CnpjCpf, VM.Descricao DescricaoMarca, VT.Descricao DescricaoTipo, C.CodigoDaCampanhaVRK, C.FilialVRK Campanha_Filial from "
    "RelacaoDeEntrega R join RelacaoDeEntregaConhecimento REC on (REC.Filial=R.Filial and REC.Serie=R.Serie and "
    "REC.RelacaoDeEntrega=R.RelacaoDeEntrega) join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) "
    "left join MotoristaProprietario M on (M.CnpjCpf=R.Motorista) left join Veiculo V on (V.Placa=R.Placa) left join VeiculoMarca VM on "
    "(VM.Marca=V.Marca) left join VeiculoTipo VT on (VT.Tipo=V.Tipo) where C.FilialVRK=:Filial and C.CodigoDaCampanhaVRK=:CodigoDaCampanha "
    "Order by R.Filial, R.Serie, R.RelacaoDeEntrega";
// the campaign's stores a list carries a bill to, with their delivery columns
inline constexpr auto LojasDaRelacao =
    "Select Distinct CD.Filial, CD.CodigoDaCampanha, CD.CodigoDaBandeira, CD.CnpjDestinatario, REC.Serie, REC.RelacaoDeEntrega, "
    "L.Fantasia FAntasia, L.NumeroDaLoja, L.Cidade, L.Uf, L.Cnpj, CD.DataDeEntrega, CD.HoraDeEntrega, CD.Recebedor, CD.Cargo, "
    "CD.ComprovanteEntregue from RelacaoDeEntregaConhecimento REC join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and "
    "C.Controle=REC.Controle) join CampanhaDestino CD on (CD.Filial=C.FilialVRK and CD.CodigoDaCampanha=C.CodigoDaCampanhaVRK and "
    "CD.CnpjDestinatario=C.CnpjDestinatario) left join Cliente L on (L.Cnpj=CD.CnpjDestinatario) where REC.Filial=:Filial and "
    "REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega and C.FilialVRK=:Campanha_Filial and C.CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK "
    "Order by L.NumeroDaLoja, CD.CnpjDestinatario";
// Lists each store of the campaign whether or not a delivery list carries it, while LojasDaRelacao
// needs a bill on the list. Comparing the two shows which stores have not been loaded.
inline constexpr auto TodasAsLojasDaEntrega =
    "Select CD.CodigoDaBandeira, CD.CnpjDestinatario, L.Fantasia, L.NumeroDaLoja from CampanhaDestino CD left join Cliente L on "
    "(L.Cnpj=CD.CnpjDestinatario) where CD.Filial=:Filial and CD.CodigoDaCampanha=:CodigoDaCampanha Order by CD.Ordem, CD.CnpjDestinatario";
// what the methods read and write
inline constexpr auto LojaDaCampanhaNaRelacao =
    "Select Count(*) from RelacaoDeEntregaConhecimento REC join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and "
    "C.Controle=REC.Controle) where REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega and C.FilialVRK=:Filial and "
    "C.CodigoDaCampanhaVRK=:CodigoDaCampanha and C.CnpjDestinatario=:CnpjDestinatario";
// Read before a delivery is written: no row means the store is not in that campaign and brand, and
// otherwise it gives the receipt flag as it stands, which LancaEntrega would overwrite.
inline constexpr auto LojaDaEntrega =
    "Select ComprovanteEntregue from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and "
    "CodigoDaBandeira=:CodigoDaBandeira and CnpjDestinatario=:CnpjDestinatario";
// The four columns together identify one store of a campaign; without the brand, a CNPJ under two
// brands would have both rows changed. The text starts with a space because it directly follows
// the last assignment.
#define CV_DA_LOJA " where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDaBandeira=:CodigoDaBandeira and CnpjDestinatario=:CnpjDestinatario"
// Sets all five columns at once. To change just one of them the caller has to bind the present
// values of the others, since a parameter bound as null clears its column.
inline constexpr auto LancaEntrega =
    "Update CampanhaDestino set DataDeEntrega=:DataDeEntrega, HoraDeEntrega=:HoraDeEntrega, Recebedor=:Recebedor, Cargo=:Cargo, "
    "ComprovanteEntregue=:ComprovanteEntregue" CV_DA_LOJA;
// Clears date, time, receiver and role but leaves ComprovanteEntregue as it was. The store then
// drops out of LojasComDataDeEntrega and shows up again in FaltantesSemData.
inline constexpr auto EstornaEntrega =
    "Update CampanhaDestino set DataDeEntrega=Null, HoraDeEntrega=Null, Recebedor=Null, Cargo=Null" CV_DA_LOJA;
#undef CV_DA_LOJA
// the screen's spreadsheet and the missing protocols (generic provider, operational server)
inline constexpr auto LojasDaPlanilha =
    "Select Distinct CD.Filial,CD.CodigoDaCampanha,CD.CodigoDaBandeira,CD.CnpjDestinatario,L.FAntasia, L.NumeroDaLoja,L.Cidade,L.Uf,L.Cnpj,"
    "CD.DataDeEntrega,CD.HoraDeEntrega,CD.Recebedor,CD.Cargo  from RelacaoDeEntregaConhecimento REC left join Conhecimento C on "
    "(REC.FilialLancamento=C.FilialLancamento and REC.Controle=C.Controle) left join Cliente L on (C.CnpjDestinatario=L.Cnpj) left join "
    "CampanhaDestino CD on (CD.CnpjDestinatario=L.Cnpj) where CD.Filial=:Filial and CD.CodigoDaCampanha=:CodigoDaCampanha Order by L.NumeroDaLoja";
inline constexpr auto LojasDaCampanhaContadas = "Select Count(*) from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";
// Read beside LojasDaCampanhaContadas, which has the same conditions without the date: 40 stores
// and 38 dated leave 2 to deliver.
inline constexpr auto LojasComDataDeEntrega =
    "Select Count(*) from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and DataDeEntrega is not null";
// The chain of left joins keeps a store that has no bill yet, or a bill on no delivery list; its
// RelacaoDeEntrega is then null. There is no Distinct, so a store with bills on two lists gives
// two rows. The end of the text is inside the where clause, so each tail goes on with "and".
#define CV_FALTANTES                                                                                                                   \
    "Select REC.RelacaoDeEntrega,CD.CodigoDaCampanha, C.DescricaoDaCampanha, C.DataDeEmissao,C.Usuario, CD.CnpjDestinatario,Cli.NumeroDaLoja, " \
    "Cli.Fantasia,Cli.Cidade,Cli.Uf,CD.ComprovanteEntregue from CampanhaDestino CD left join CampanhaVRK C on (CD.Filial=C.Filial and "   \
    "CD.CodigoDaCampanha=C.CodigoDaCampanha) left join Cliente Cli on (CD.CnpjDestinatario=Cli.Cnpj) left join Conhecimento CNH on "        \
    "(C.Filial=CNH.FilialVRK and C.CodigoDaCampanha=CNH.CodigoDaCampanhaVRK and CD.CnpjDestinatario=CNH.CnpjDestinatario) left join "       \
    "RelacaoDeEntregaConhecimento REC on (CNH.FilialLancamento=REC.FilialLancamento and CNH.Controle=REC.Controle) where "                \
    "CD.Filial=:Filial and C.CodigoDaCampanha=:CodigoDaCampanha "
inline constexpr auto FaltantesSemData = CV_FALTANTES " and CD.DataDeEntrega is null  Order by Cli.Fantasia ";
inline constexpr auto FaltantesSemComprovante = CV_FALTANTES " and CD.ComprovanteEntregue=:ComprovanteEntregue  Order by Cli.Fantasia ";
// A null RelacaoDeEntrega after the left joins means that no list was found for the store, whether
// the bill is missing or merely not loaded. An inner join in the shared part would make this list
// empty.
inline constexpr auto FaltantesSemSaida = CV_FALTANTES " and REC.RelacaoDeEntrega is Null  Order by Cli.Fantasia ";
#undef CV_FALTANTES
// The condition on M.CnpjCpf drops vehicles without a driver row despite the left join. The
// driver's name is selected twice, so the result has a second text column, Marcada, which starts
// out holding the name.
inline constexpr auto ListaDoMotorista =
    "Select M.CnpjCpf,V.Placa,M.Nome, M.Nome Marcada from Veiculo V left join MotoristaProprietario M on (M.CnpjCpf=V.Motorista) where "
    "M.CnpjCpf=:CnpjCpf and V.Placa=:Placa";

// ---- the loading list (generic provider, operational server): the campaigns chosen, each code a
// parameter of its own in the IN list the screen builds from their count
inline constexpr auto TelaRomaneioVRK = "Form_RomaneioVRK";
// Ends in "and ", so every tail has to supply a condition. The branch is fixed here, which means
// the chosen campaigns can be identified by code alone afterwards.
#define CV_CAMPANHAS_DO_ROMANEIO                                                                                                      \
    "Select C.Filial,C.CodigoDaCampanha,C.DescricaoDaCampanha,C.DataDeEmissao,R.RazaoSocial from CampanhaVRK C left join Cliente R on " \
    "(C.Cnpj=R.Cnpj) where C.Filial=:Filial and "
inline constexpr auto CampanhaDoRomaneio = CV_CAMPANHAS_DO_ROMANEIO "C.CodigoDaCampanha=:CodigoDaCampanha ";
inline constexpr auto CampanhasDoRomaneioNoPeriodo = CV_CAMPANHAS_DO_ROMANEIO "C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim ";
#undef CV_CAMPANHAS_DO_ROMANEIO
inline constexpr auto RoteirosDosClientes = "Select Distinct NumeroDoRoteiro from Cliente order by NumeroDoRoteiro ";
// Stops right after "in ", so the text is not valid until a list in parentheses follows, such as
// (:C1,:C2) for two campaigns. An empty list is a syntax error on common engines, so at least one
// campaign must be chosen. The left joins keep a campaign without stores, with null store and
// material columns, unless a route is asked for.
#define CV_ROMANEIO_DE                                                                                                                 \
    " from CampanhaVRK C left join Cliente Rem on (Rem.Cnpj=C.Cnpj) left join CampanhaDestino CD on (CD.Filial=C.Filial and "          \
    "CD.CodigoDaCampanha=C.CodigoDaCampanha) left join CampanhaProdutos CDP on (CD.Filial=CDP.Filial and "                               \
    "CD.CodigoDaCampanha=CDP.CodigoDaCampanha and CD.CodigoDaBandeira=CDP.CodigoDaBandeira and CD.CnpjDestinatario=CDP.CnpjDestinatario) " \
    "left join ProdutoVRK P on (P.Filial=CDP.Filial and P.CodigoDoProduto=CDP.CodigoDoProduto) left join Cliente L on "                \
    "(L.Cnpj=CD.CnpjDestinatario) where C.Filial=:Filial and C.CodigoDaCampanha in "
// The full statement is this start, the IN list, optionally RomaneioDoRoteiro, then
// RomaneioSinteticoFim. Quantities are summed per campaign, route and material: stores on route 12
// taking 4 and 6 give one row of 10, while a store on route 15 gives a row of its own.
inline constexpr auto RomaneioSinteticoInicio =
    "Select Distinct C.Filial,C.CodigoDaCampanha,C.Cnpj CnpjRemetente,C.DescricaoDaCampanha,C.DataDeEmissao,C.TipoDeCampanha, "
    "Rem.RazaoSocial,L.NumeroDoRoteiro,CDP.CodigoDoProduto, P.DescricaoDoProduto,P.ValorUnitario,P.Saldo,P.Localizacao,P.Unidade, "
    "Sum(CDP.Quantidade) QuantidadeTotal" CV_ROMANEIO_DE;
// Names each selected column that is not summed, as Group by requires. A column added to
// RomaneioSinteticoInicio has to be added here too, or the database rejects the statement.
inline constexpr auto RomaneioSinteticoFim =
    "Group by C.Filial,C.CodigoDaCampanha,C.Cnpj,C.DescricaoDaCampanha,C.DataDeEmissao,C.TipoDeCampanha, Rem.RazaoSocial,L.NumeroDoRoteiro,"
    "CDP.CodigoDoProduto, P.DescricaoDoProduto,P.ValorUnitario,P.Saldo,P.Localizacao,P.Unidade ";
// Put together like the summary form, but it keeps a row per store and material with that line's
// own quantity, so it needs no Group by. It ends with RomaneioAnaliticoFim; the summary's tail
// would not fit its columns.
inline constexpr auto RomaneioAnaliticoInicio =
    "Select Distinct C.Filial,C.CodigoDaCampanha,C.Cnpj CnpjRemetente,C.DescricaoDaCampanha,C.DataDeEmissao,C.TipoDeCampanha, "
    "Rem.RazaoSocial,L.NumeroDaLoja,L.Cnpj,L.Fantasia,L.NumeroDoRoteiro,CD.CnpjDestinatario,CDP.CodigoDoProduto,CDP.Quantidade, "
    "P.DescricaoDoProduto,P.ValorUnitario,P.Saldo,P.Localizacao,P.Unidade" CV_ROMANEIO_DE;
// The route comes first so that the rows of one route stay together across campaigns, followed by
// campaign, store and material. A report that breaks on these columns depends on this order.
inline constexpr auto RomaneioAnaliticoFim = "order by L.NumeroDoRoteiro, C.Filial, C.CodigoDaCampanha, L.Cnpj, CDP.CodigoDoProduto ";
#undef CV_ROMANEIO_DE
// Belongs between the IN list and the closing part, because it extends the where clause and cannot
// follow Group by or order by. It tests the route of the store in Cliente, so a campaign row
// without a store drops out.
inline constexpr auto RomaneioDoRoteiro = " and L.NumeroDoRoteiro=:NumeroDoRoteiro ";

// Counterpart of MarcaCampanhaAberta. It sets the flag whatever its old value, so the check
// through CampanhaALiberar and the reductions through BaixaSaldo have to share its transaction: a
// flag set without them would show a release that took nothing from stock.
inline constexpr auto MarcaCampanhaLiberada =
    "Update CampanhaVRK set CampanhaLiberada='SIM' where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha";

// ---- the package labels (generic provider, operational server): the branch's company, and the
// stores of a campaign of the branch
inline constexpr auto TelaImpressaoEtiquetaVrk = "Form_ImpressaoEtiquetaVrk";
inline constexpr auto RemetenteDaEtiqueta =
    "Select E.NomeFantasia,F.TipoDeEndereco,F.Endereco,F.Numero,F.Bairro,F.Cidade,F.Uf,F.Cep,E.RazaoSocial from Filial F left join Empresa E "
    "on (F.Empresa=E.Empresa) where Filial=:Filial";
// Leaves out the word Select so that DestinoDaEtiqueta can put a column in front of the shared
// list. There is no space at the end, so whatever follows has to begin with one.
#define CV_LOJAS_DA_ETIQUETA                                                                                                          \
    "CD.CnpjDestinatario,CC.Filial, CC.CodigoDaCampanha,C.Fantasia,C.RazaoSocial,C.TipoDeEndereco,C.Endereco,C.Numero,C.Bairro,"       \
    "C.Cidade,C.Uf,C.Cep from CampanhaVRK CC left join CampanhaDestino CD on (CC.Filial=CD.Filial and "                                \
    "CC.CodigoDaCampanha=CD.CodigoDaCampanha) left join Cliente C on (C.Cnpj=CD.CnpjDestinatario) where CC.Filial=:Filial and "         \
    "CC.CodigoDaCampanha=:CodigoDaCampanha"
// A campaign that exists but has no stores still returns one row, with CnpjDestinatario null,
// because the conditions test the campaign and the stores are left joined. A caller that counts
// labels by rows has to allow for that.
inline constexpr auto LojasDaEtiqueta = "Select " CV_LOJAS_DA_ETIQUETA;
inline constexpr auto DestinoDaEtiqueta = "Select C.NumeroDaLoja, " CV_LOJAS_DA_ETIQUETA " and CD.CnpjDestinatario=:CnpjDestinatario";
#undef CV_LOJAS_DA_ETIQUETA

// ---- the campaign follow-up report (operational server): the campaign by vehicle on
// DataSetProvider_ImpCamp (its delivery lists, every store each list carries with the campaign of
// the store's bill, and all the campaign's stores), by store on the generic provider
inline constexpr auto TelaRelatorioDeCampanha = "Form_RelatorioDeCampanha";
inline constexpr auto ProviderImpCamp = "DataSetProvider_ImpCamp";
inline constexpr auto NivelDasRelacoesDaImpressao = "SQLDataSet_ImpCampRE";
inline constexpr auto NivelDasLojasDaImpressao = "SQLDataSet_CampRELojas";
inline constexpr auto NivelDeTodasAsLojasDaImpressao = "SQLDataSet_TodasAsLojas";
// Has no campaign condition: it shows everything the list carries, and CodigoDaCampanhaVRK tells
// which campaign each bill belongs to, null for a bill outside any campaign. As that code is part
// of the Distinct, a store with bills of two campaigns on one list appears twice.
inline constexpr auto LojasDaRelacaoDaImpressao =
    "Select Distinct REC.Filial, REC.Serie, REC.RelacaoDeEntrega, L.Fantasia FAntasia, L.NumeroDaLoja, L.Cidade, L.Uf, L.Cnpj, "
    "C.CodigoDaCampanhaVRK from RelacaoDeEntregaConhecimento REC join Conhecimento C on (C.FilialLancamento=REC.FilialLancamento and "
    "C.Controle=REC.Controle) left join Cliente L on (L.Cnpj=C.CnpjDestinatario) where REC.Filial=:Filial and REC.Serie=:Serie and "
    "REC.RelacaoDeEntrega=:RelacaoDeEntrega Order by L.NumeroDaLoja, L.Cnpj";
// The two tables are joined in the where clause, which acts as an inner join: a branch whose
// company is missing gives no row. RemetenteDaEtiqueta uses a left join and would still return the
// branch.
inline constexpr auto FilialDoRelatorio =
    "Select Emp.RazaoSocial, Fil.Cnpj, Fil.Sigla, Fil.TipoDeEndereco,  Fil.Endereco, Fil.Numero, Fil.Bairro, Fil.Cidade, Fil.Uf, Fil.Cep, "
    "Fil.Fone From EMPRESA Emp, FILIAL Fil where  Emp.Empresa=Fil.Empresa and Fil.Filial=:Filial";
// The test on RE.Situacao removes the bills that are on no delivery list, since a null state does
// not satisfy <>. Those stores are what LojasAguardandoEmbarque returns, so the report needs both
// statements to cover the campaign.
#define CV_CAMPANHA_POR_LOJA                                                                                                            \
    "Select RE.Filial,RE.Serie,RE.RelacaoDeEntrega, RE.Emissao,RE.Placa,RE.Motorista ,M.Nome NomeMotorista,Mar.Descricao DescricaoMarca, " \
    "T.Descricao DescricaoTipo,L.Fantasia, L.NumeroDaLoja, L.Cidade, L.Uf,M.Telefone,M.Celular from Conhecimento C left join "              \
    "RelacaoDeEntregaConhecimento REC on (C.FilialLancamento=REC.FilialLancamento and C.Controle=REC.Controle) left join RelacaoDeEntrega " \
    "RE on (REC.Filial=RE.Filial and REC.Serie=RE.Serie and REC.RelacaoDeEntrega=RE.RelacaoDeEntrega) left join MotoristaProprietario M " \
    "on (RE.Motorista=M.CnpjCpf) left join Veiculo V on (RE.Placa=V.Placa) left join VeiculoMarca Mar on (V.Marca=Mar.Marca) left join "  \
    "VeiculoTipo T on (V.Tipo=T.Tipo) left join Cliente L on (C.CnpjDestinatario=L.Cnpj) where C.FilialVRK=:FilialVRK and "              \
    "C.CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and RE.Situacao<>:Situacao "
// the eight exit orders, chosen by name; a second key keeps both engines on one order
inline constexpr auto PorLojaPelaPlaca = CV_CAMPANHA_POR_LOJA " Order by RE.Placa, L.NumeroDaLoja";
inline constexpr auto PorLojaPelaLoja = CV_CAMPANHA_POR_LOJA " Order by L.NumeroDaLoja, RE.RelacaoDeEntrega";
inline constexpr auto PorLojaPelaFantasia = CV_CAMPANHA_POR_LOJA " Order by L.Fantasia, L.NumeroDaLoja";
inline constexpr auto PorLojaPeloMotorista = CV_CAMPANHA_POR_LOJA " Order by M.Nome, L.NumeroDaLoja";
inline constexpr auto PorLojaPelaCidade = CV_CAMPANHA_POR_LOJA " Order by L.Cidade, L.NumeroDaLoja";
inline constexpr auto PorLojaPelaRelacao = CV_CAMPANHA_POR_LOJA " Order by RE.RelacaoDeEntrega, L.NumeroDaLoja";
inline constexpr auto PorLojaPelaUf = CV_CAMPANHA_POR_LOJA " Order by L.Uf, L.NumeroDaLoja";
inline constexpr auto PorLojaPelaSaida = CV_CAMPANHA_POR_LOJA " Order by RE.Emissao, L.NumeroDaLoja";
#undef CV_CAMPANHA_POR_LOJA
// Finds bills without a delivery list by testing the joined key for null, so the selected
// REC.Filial is null on each row. It complements the report by store, whose rows need a list.
inline constexpr auto LojasAguardandoEmbarque =
    "Select REC.Filial,L.FAntasia, L.NumeroDaLoja,L.Cidade,L.Uf from Conhecimento C left join RelacaoDeEntregaConhecimento REC on "
    "(REC.FilialLancamento=C.FilialLancamento and REC.Controle=C.Controle) left join Cliente L on (C.CnpjDestinatario=L.Cnpj) where "
    "C.FilialVRK=:FilialVRK and C.CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK and REC.Filial is Null Order by L.NumeroDaLoja";
// Counts by store number and not by CNPJ, so it answers for all stores that share the number in
// this campaign. The conditions on C and L make the left joins act as inner ones, and a result of
// 0 means nothing with that number has been loaded.
inline constexpr auto EmbarquesDaLoja =
    "Select Count(*) Qtde from RelacaoDeEntregaConhecimento REC left join Conhecimento C on (REC.FilialLancamento=C.FilialLancamento and "
    "REC.Controle=C.Controle) left join Cliente L on (C.CnpjDestinatario=L.Cnpj) where L.NumeroDaLoja=:NumeroDaLoja and "
    "C.FilialVRK=:FilialVRK and C.CodigoDaCampanhaVRK=:CodigoDaCampanhaVRK";
inline constexpr auto EntregaDaLojaNoRelatorio =
    "Select DataDeEntrega,HoraDeEntrega,Recebedor,Cargo from CampanhaDestino where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha "
    "and CodigoDaBandeira=:CodigoDaBandeira and CnpjDestinatario=:CnpjDestinatario";
inline constexpr auto DescricaoDaBandeira = "Select Descricao from Bandeira where CodigoDaBandeira=:CodigoDaBandeira";

// ---- the campaign cost reports (generic provider, operational server)
inline constexpr auto TelaRelatorioCustoDeCampanha = "Form_RelatorioCustoDeCampanha";
inline constexpr auto TelaRelatorioCustoDeCampanhaNovo = "Form_RelatorioCustoDeCampanhaNovo";
// This macro is used inside the next one and is expanded where that one is used, not where it is
// defined. Both must therefore stay defined until RelacoesImpressasDaCampanha, the last statement
// that needs them.
#define CV_VEICULO_DA_RELACAO                                                                                                          \
    " left join MotoristaProprietario Mot on (Mot.CnpjCpf=RE.Motorista) left join Veiculo Vei on (Vei.Placa=RE.Placa) left join "     \
    "VeiculoTipo T on (Vei.Tipo=T.Tipo) left join VeiculoMarca M on (Vei.Marca=M.Marca) "
// Goes from the campaign through its bills to their delivery lists, which yields one row per bill.
// Both users select Distinct to get back to one row per list, and both add a test on RE.Situacao,
// which also drops bills that are on no list.
#define CV_RELACOES_DA_CAMPANHA                                                                                                        \
    " from CampanhaVRK Camp left join Cliente Rem on (Camp.Cnpj=Rem.Cnpj) left join Conhecimento C on (Camp.Filial=C.FilialVRK and "   \
    "Camp.CodigoDaCampanha=C.CodigoDaCampanhaVRK) left join RelacaoDeEntregaConhecimento REC on (C.FilialLancamento=REC.FilialLancamento " \
    "and C.Controle=REC.Controle) left join RelacaoDeEntrega RE on (REC.Filial=RE.Filial and REC.Serie=RE.Serie and "                  \
    "REC.RelacaoDeEntrega=RE.RelacaoDeEntrega)" CV_VEICULO_DA_RELACAO "where Camp.Filial=:Filial and Camp.CodigoDaCampanha=:CodigoDaCampanha "
// a campaign's delivery lists printed or written off, in their order
inline constexpr auto RelacoesDoCusto =
    "Select Distinct Camp.TipoDeCampanha,Camp.CodigoDaCampanha,Camp.DescricaoDaCampanha,Camp.DataDeEmissao,Rem.RazaoSocial Remetente,"
    "RE.Filial,RE.Serie,RE.RelacaoDeEntrega,RE.Emissao,RE.Placa,RE.Motorista,RE.FilialContrato,RE.ControleContrato,Mot.Nome, "
    "Vei.ProprioParticular, T.Descricao Tipo, M.Descricao Marca" CV_RELACOES_DA_CAMPANHA
    "and (RE.Situacao=:Situacao or RE.Situacao=:Situacao2) Order by RE.Emissao, RE.Filial, RE.Serie, RE.RelacaoDeEntrega";
// Sums the credits of the whole contract behind the list and does not divide them among lists. If
// two lists share a contract of 500, each returns 500, so adding them up would give 1000;
// FilialContrato and ControleContrato show when the contract is the same. The result is null when
// there is no contract or credit.
inline constexpr auto FreteDaRelacao =
    "Select Sum(CFL.Credito) Frete from ContratoDeFreteLancamento CFL left join ContratoDeFrete CF on (CFL.Filial=CF.Filial and "
    "CFL.Controle=CF.Controle) left join RelacaoDeEntrega RE on (CF.Filial=RE.FilialContrato and CF.Controle=RE.ControleContrato) where "
    "RE.Filial=:Filial and RE.Serie=:Serie and RE.RelacaoDeEntrega=:RelacaoDeEntrega";
// A list has many bills of the same campaign, hence the Distinct: 30 bills from 2 campaigns of the
// type count as 2. The test on TipoDeCampanha leaves out bills without a campaign, whose type is
// null.
inline constexpr auto CampanhasDoTipoNaRelacao =
    "Select Count(Distinct C.CodigoDaCampanhaVRK) Qtde from RelacaoDeEntregaConhecimento REC left join Conhecimento C on "
    "(REC.FilialLancamento=C.FilialLancamento and REC.Controle=C.Controle) left join CampanhaVRK Camp on (Camp.Filial=C.FilialVRK and "
    "Camp.CodigoDaCampanha=C.CodigoDaCampanhaVRK) where REC.Filial=:Filial and REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega "
    "and Camp.TipoDeCampanha=:TipoDeCampanha";
// Bills outside any campaign are removed by the null test. The type, date and value of each
// campaign come along, so a cost can be set against all campaigns that shared the trip and not
// just the one being reported.
inline constexpr auto CampanhasDaRelacao =
    "Select Distinct C.CodigoDaCampanhaVRK, C.FilialVRK, Camp.TipoDeCampanha, Camp.DescricaoDaCampanha,Camp.DataDeEmissao,"
    "Camp.ValorDaCampanha from RelacaoDeEntregaConhecimento REC left join Conhecimento C on (REC.FilialLancamento=C.FilialLancamento and "
    "REC.Controle=C.Controle) left join CampanhaVRK Camp on (Camp.Filial=C.FilialVRK and Camp.CodigoDaCampanha=C.CodigoDaCampanhaVRK) "
    "where REC.Filial=:Filial and REC.Serie=:Serie and REC.RelacaoDeEntrega=:RelacaoDeEntrega and C.CodigoDaCampanhaVRK is not null "
    "order by C.CodigoDaCampanhaVRK";
// the trip contract a paying campaign bears: its first bill, that bill's first list, the
// contract of that trip, the contract's credits
inline constexpr auto PrimeiroConhecimentoDaCampanha =
    "Select C.FilialLancamento,C.Controle from CampanhaVRK Camp join Conhecimento C on (C.FilialVRK=Camp.Filial and "
    "C.CodigoDaCampanhaVRK=Camp.CodigoDaCampanha) where Camp.Filial=:Filial and Camp.CodigoDaCampanha=:CodigoDaCampanha "
    "Order by C.FilialLancamento, C.Controle";
// Takes the bill found by PrimeiroConhecimentoDaCampanha. A bill can be on more than one list, and
// the caller uses the first row, so the full key in the Order by keeps that choice the same from
// run to run.
inline constexpr auto PrimeiraRelacaoDoConhecimento =
    "Select Filial,Serie,RelacaoDeEntrega from RelacaoDeEntregaConhecimento where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "Order by Filial, Serie, RelacaoDeEntrega";
inline constexpr auto ContratoDaViagem =
    "Select Filial,Controle from ContratoDeFrete where FilialViagem=:FilialViagem and NumeroDaViagem=:NumeroDaViagem Order by Filial, Controle";
// Last step of the chain: it takes the Filial and Controle that ContratoDaViagem returned. Custo
// is null when the contract has no entries, which has to be read as 0 before it is added to other
// costs.
inline constexpr auto CreditosDoContrato = "Select SUM(Credito) Custo from ContratoDeFreteLancamento where Filial=:Filial and Controle=:Controle";
inline constexpr auto CampanhasDoCustoNoPeriodo =
    "Select Camp.Filial,Camp.CodigoDaCampanha, Camp.Cnpj,Camp.DescricaoDaCampanha,Camp.DataDeEmissao,Camp.ValorDaCampanha,"
    "Camp.TipoDeCampanha from CampanhaVRK Camp left join Cliente Rem on (Camp.Cnpj=Rem.Cnpj)  where Camp.Filial=:Filial and "
    "Camp.DataDeEmissao>=:Inicio and Camp.DataDeEmissao<=:Fim and Camp.SituacaoDaCampanha=:Situacao order by Camp.Filial,Camp.CodigoDaCampanha";
// Accepts one state, while RelacoesDoCusto accepts either of two, so the two can return different
// lists for the same campaign. Distinct turns 30 bills on 2 lists into 2 rows; without it the
// freight of a list would be added once per bill.
inline constexpr auto RelacoesImpressasDaCampanha =
    "Select Distinct RE.Filial,RE.Serie,RE.RelacaoDeEntrega,RE.FilialContrato,RE.ControleContrato" CV_RELACOES_DA_CAMPANHA
    "and RE.Situacao=:Situacao";
#undef CV_RELACOES_DA_CAMPANHA
#undef CV_VEICULO_DA_RELACAO

} // namespace cv::sales::consultas
