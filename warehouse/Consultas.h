/*
 * Supplies the text of each query and write the warehouse screens and their server side run, as
 * compile-time strings with named parameters for the caller to bind. The texts follow the screens:
 * products, groups, positions, web users, balances, entry invoices, orders, product search and
 * stock reports. Several work in pairs, where a probe or a read supplies the keys for the write or
 * nested list that follows. Long select heads shared by several statements are macros, because
 * adjacent literals join at compile time and constexpr pointers do not, and each macro is
 * undefined after its last use. The table `todas` at the end pairs names with texts; the two
 * halves of the bill's detail are not in it, since neither can be prepared alone.
 */
#pragma once
// The warehouse's SQL texts, each with its name, in the common dialect of both engines; typed
// text travels as parameters and LIKE patterns escape their wildcards (shell::ClausulaEscape).
// A test prepares every one of them on SQLite and on PostgreSQL.

#include <utility>

namespace cv::warehouse::sql {

// The product register: the empty open, the three searches, one product, the client's name.
inline constexpr auto ProdutoVazio = "Select * From PRODUTO where CodigoDoProduto is Null";
// An exact match inside one branch. The code of a product that belongs to another branch gives no
// row, just like a code that does not exist.
inline constexpr auto ProdutoPorNossoCodigo = "Select * From PRODUTO Where Filial=:P0 and NossoCodigo = :P1";
inline constexpr auto ProdutoPorCodigoCliente = "Select * From PRODUTO Where Filial=:P0 and CodigoDoProdutoCliente = :P1";
// The C++ literal '\\' reaches the engine as a single backslash. PostgreSQL already escapes LIKE
// with a backslash but SQLite has no default, so the clause makes both read a pattern alike: a
// typed 50% bound as 50\%% finds descriptions that start with the text "50%". Without the clause
// SQLite would look for the backslash itself.
inline constexpr auto ProdutoPorDescricao = "Select * From PRODUTO Where Filial=:P0 and Descricao like :P1 ESCAPE '\\'";
inline constexpr auto ProdutoPorCodigo = "Select * From PRODUTO Where Filial=:P0 and CodigoDoProduto = :P1";
// Clients are found by CNPJ alone, with no branch condition, unlike the products and positions
// around it.
inline constexpr auto RazaoSocialDoCliente = "Select RazaoSocial From CLIENTE where CNPJ = :P0";
inline constexpr auto UnidadesDeVolume = "Select * from unidademedida Where tipo = :P0";
inline constexpr auto TiposDeMaterial = "Select * From TIPODEMATERIAL";
// The client-code warning covers every client of the branch.
inline constexpr auto CodigoDoClienteRepetido =
    "Select Pro.CodigoDoProdutoCliente, Pro.Filial, Cli.RazaoSocial From Produto Pro, CLiente Cli "
    "where Pro.CodigoDoProdutoCliente = :CodigoDoProdutoCliente and Pro.Cliente = Cli.Cnpj and Pro.Filial = :Filial";
// A group is identified by branch, client and code together. Two clients may both have a group
// with the same code, so dropping :P1 could show another client's group for a product.
inline constexpr auto GrupoDoProduto = "Select Conteudo, Parente From PRODUTOGRUPO Where Filial = :P0 and Cnpj = :P1 and Codigo = :P2";
// preencheArvore adds nodes in the order of the rows, so this Order by is what sorts siblings when
// the rows fill a tree. The select also brings Parente, which the tree needs to place each node.
inline constexpr auto GruposDoCliente = "Select * From PRODUTOGRUPO Where Filial = :P0 and Cnpj = :P1 Order by Codigo";
// The client condition makes a product of another client come back as no row, so a component typed
// by code is accepted on the same footing as one that exists only when both belong to the same
// client.
inline constexpr auto ComponenteDoKit =
    "Select CodigoDoProduto, NossoCodigo, Descricao From PRODUTO where CodigoDoProduto = :P0 and Cliente = :P1";
inline constexpr auto UnidadesDoProduto = "Select Unidade From PRODUTOEMBALAGEM where CodigoDoProduto = :P0 Order by Unidade";
inline constexpr auto NomeDoResponsavel =
    "Select Responsavel From CLIENTERESPONSAVEL Where Cnpj = :P0 and Filial = :P1 and CodigoDoResponsavel = :P2";
// Asks whether the person has a row for a product at all. Saldo is not tested, so a row whose
// balance is zero still counts as an answer.
inline constexpr auto MovimentoDoResponsavel =
    "Select CodigoDoProduto From ProdutoEstoqueResponsavel where Filial = :P0 and Cnpj = :P1 and CodigoDoResponsavel = :P2";
// AreaDeColeta on a position is a 'SIM' flag. The column of the same name on a product is
// different: there it holds the code of the product's picking position, as PaletesDoProduto
// compares it.
inline constexpr auto PosicoesDePicking =
    "Select CodigoDeLocalizacao, Descricao From LOCALIZACAO where Filial = :P0 and AreaDeColeta = 'SIM' Order By Descricao";

// The kit component look-up: one row per product and packaging unit.
inline constexpr auto ProdutosDoKit =
    "Select P.CodigoDoProduto, P.CodigoDoProdutoCliente, P.Descricao, P.ValorUnitario, PE.Unidade, PE.Conteudo, PE.Fator "
    "from Produto P, ProdutoEmbalagem PE where P.CodigoDoProduto = PE.CodigoDoProduto and P.Descricao Like :P0 ESCAPE '\\' "
    "and P.CodigoDoProduto Like :P1 ESCAPE '\\' and P.CodigoDoProdutoCliente Like :P2 ESCAPE '\\'";

// The product provider and its four details.
inline constexpr auto ProdutoDoProvider = "Select * From PRODUTO where CodigoDoProduto is Null";
// The details below bind their parameter under the column's own name, not as :P0, so a caller that
// fills parameters by position name has to tell the two styles apart.
inline constexpr auto EmbalagensDoProduto = "Select * From ProdutoEmbalagem where CodigoDoProduto = :CodigoDoProduto";
// The rows are found by the kit's own product code, CodigoDoProdutoKit. Filtering by
// CodigoDoProduto instead would ask in which kits a product takes part.
inline constexpr auto KitDoProduto = "Select * From PRODUTOKIT where CodigoDoProdutoKit = :CodigoDoProdutoKit";
inline constexpr auto FotosDoProduto = "Select CodigoDoProduto, Sequencia, Foto From ProdutoFoto where CodigoDoProduto = :CodigoDoProduto";
inline constexpr auto ResponsaveisDoProduto =
    "Select CodigoDoProduto, CodigoDoResponsavel, Filial, Cnpj, Saldo From ProdutoResponsavel where CodigoDoProduto = :CodigoDoProduto";

// The server's own reads and writes.
inline constexpr auto SiglaDoCliente = "Select SiglaDoCliente From Cliente Where Cnpj = :P0";
// Max compares the codes as text, so it gives the highest number only while the digits after the
// prefix have equal width: ABC0010 is above ABC0009, but ABC10 is below ABC9. With no matching
// code the aggregate still returns one row, holding null, so the caller must test the value and
// not the row count.
inline constexpr auto MaiorNossoCodigo =
    "Select Max(NossoCodigo) From Produto Where Cliente = :P0 and NossoCodigo Like :P1 ESCAPE '\\'";
// The code is written only while the product has none, null or empty. If two sessions number the
// same product, the second update finds the column filled and changes no row, so the count of
// affected rows tells whether this write took effect. A code once given is not replaced by this
// statement.
inline constexpr auto GravaNossoCodigo = "Update PRODUTO set NossoCodigo = :N where CodigoDoProduto = :C and Filial = :F and (NossoCodigo is null or NossoCodigo = '')";
// Branch and client come back as columns instead of being conditions. The caller can therefore
// tell a product stored under another branch from one that does not exist, which a filtered query
// would answer alike with no row.
inline constexpr auto ProdutoGuardado = "Select Filial, Cliente, NossoCodigo, Estoque From PRODUTO where CodigoDoProduto = :C";
// No row covers three cases at once: the position does not exist, it belongs to another branch, or
// it is not flagged for picking.
inline constexpr auto PosicaoDePickingDaFilial =
    "Select CodigoDeLocalizacao From LOCALIZACAO where Filial = :F and CodigoDeLocalizacao = :C and AreaDeColeta = 'SIM'";
// This probe and the next two ask different things about the same product. Here a pallet must hold
// a positive balance, so emptied pallets that still have their row do not count.
inline constexpr auto PaleteComSaldo =
    "Select Lote From PRODUTOESTOQUELOTE where CodigoDoProduto = :C and Saldo > 0";
// The test is <> 0 and not > 0, so a negative overall balance is found too.
inline constexpr auto SaldoDoProduto = "Select Saldo From ProdutoSaldo where CodigoDoProduto = :C and Saldo <> 0";
// One past movement is enough for a row, even when the balance has since returned to zero. A
// product that received 10 and shipped 10 gives no row in SaldoDoProduto but does give rows here.
inline constexpr auto MovimentoDoProduto = "Select Sequencia From ProdutoSaldoMov where CodigoDoProduto = :C";

inline constexpr auto TipoDeGrupo = "Select Codigo From PRODUTOGRUPOTIPO Where Codigo = :C";
// Finds the nearest lower code, whether or not the codes are consecutive: with types 1, 2 and 4,
// asking for 4 gives 2. For the lowest type, 1, the aggregate returns a single row with null.
inline constexpr auto TipoAnterior = "Select Max(Codigo) From PRODUTOGRUPOTIPO Where Codigo < :C";
inline constexpr auto GrupoGuardado = "Select CodigoDoTipo From PRODUTOGRUPO Where Filial = :F and Cnpj = :J and Codigo = :C";
// Imagem is always inserted as 1 and has no parameter. AlteraGrupo does not touch it, so editing a
// group leaves the stored value alone.
inline constexpr auto InsereGrupo =
    "Insert Into PRODUTOGRUPO (Filial, Cnpj, Codigo, CodigoDoTipo, Conteudo, Parente, Imagem, CodigoNoCliente) "
    "Values (:F, :J, :C, :T, :Conteudo, :Parente, 1, :CodigoNoCliente)";
// Branch, client and code appear only in the where, so an edit cannot change a group's key. Its
// children point to it through Parente with that code, and renaming it here would detach them.
// Parente itself can change, which moves the group together with everything below it.
inline constexpr auto AlteraGrupo =
    "Update PRODUTOGRUPO set CodigoDoTipo = :T, Conteudo = :Conteudo, Parente = :Parente, CodigoNoCliente = :CodigoNoCliente "
    "where Filial = :F and Cnpj = :J and Codigo = :C";
// Returns direct children, one level down. For groups 1, 1.1 under 1, and 1.1.1 under 1.1, asking
// for 1 gives just 1.1; reaching 1.1.1 takes a second run with 1.1.
inline constexpr auto FilhosDoGrupo = "Select Codigo From PRODUTOGRUPO Where Filial = :F and Cnpj = :J and Parente = :C";
// Deletes one row and does not look at its children, so FilhosDoGrupo is the question to ask
// first. A child left with a parent that is gone would be drawn by preencheArvore as a top node.
inline constexpr auto ExcluiGrupo = "Delete From PRODUTOGRUPO where Filial = :F and Cnpj = :J and Codigo = :C";

inline constexpr auto TiposDeLocalizacao = "Select * From LOCALIZACAOTIPO Order By TipoDeLocalizacao";
inline constexpr auto TipoDeLocalizacaoExiste = "Select TipoDeLocalizacao From LOCALIZACAOTIPO Where TipoDeLocalizacao = :T";
// A new position starts active, since Ativo is the fixed text 'SIM'. PosicoesAtivasDaLinha counts
// on exactly that value.
inline constexpr auto InserePosicao =
    "Insert Into LOCALIZACAO (Filial, CodigoDeLocalizacao, Descricao, AreaDeColeta, Ativo) Values (:F, :C, :D, :A, 'SIM')";
// A position's address is kept as one row per location type, with the content of that level in
// Conteudo. The row carries the position's branch and code, so both must equal what InserePosicao
// received or ItensDaPosicao will not find it.
inline constexpr auto InsereItemDaPosicao =
    "Insert Into LOCALIZACAOITEM (Filial, CodigoDeLocalizacao, TipoDeLocalizacao, Conteudo) Values (:F, :C, :T, :V)";
inline constexpr auto PosicaoDaFilial = "Select Descricao From LOCALIZACAO where Filial = :F and CodigoDeLocalizacao = :C";
// An emptied pallet keeps its row and may still name the position, so Saldo > 0 is what separates
// an occupied position from one that was merely used.
inline constexpr auto PaleteNaPosicao = "Select Lote From PRODUTOESTOQUELOTE where Filial = :F and Localizacao = :C and Saldo > 0";
// Removing a position takes this statement and ExcluiPosicao, bound to the same pair. Items go
// first, the order that a foreign key from item to position would demand; deleting only the
// position would otherwise leave items that belong to nothing.
inline constexpr auto ExcluiItensDaPosicao = "Delete from Localizacaoitem where CodigoDeLocalizacao = :C and Filial = :F";
inline constexpr auto ExcluiPosicao = "Delete from Localizacao where CodigoDeLocalizacao = :C and Filial = :F";
inline constexpr auto PosicoesPorNome = "Select * From LOCALIZACAO where Filial = :Filial and Descricao Like :Descricao ESCAPE '\\'";
// AreaDeColeta is compared with like so that one text serves a choice of 'SIM' or 'NAO' and also
// "%" for both. A position whose flag is null is left out even with "%", because like on null is
// never true.
inline constexpr auto PosicoesDePickingPorNome =
    "Select * From LOCALIZACAO where Filial = :Filial and Descricao Like :Descricao ESCAPE '\\' and AreaDeColeta like :AreaDeColeta";
// The inner select finds the names used more than once in the branch and the outer one lists each
// position that bears them. With A-01 at codes 5 and 9 and B-02 at code 7, the result is A-01/5
// and A-01/9, side by side thanks to the order. :Filial occurs twice and both places must receive
// the same value.
inline constexpr auto PosicoesRepetidas =
    "Select Filial, CodigoDeLocalizacao, Descricao from Localizacao where Filial = :Filial and Descricao in "
    "(Select Descricao from Localizacao where Filial = :Filial group by Filial, Descricao having Count(*) > 1) "
    "Order By Descricao, CodigoDeLocalizacao";
// Opens with the columns but no rows, given that stored positions have a code. The branch
// parameter still has to be bound although it cannot change the result.
inline constexpr auto PosicaoComItens =
    "Select * From LOCALIZACAO where Filial = :Filial and CodigoDeLocalizacao is Null";
// A position code is unique only together with its branch here, so both parts are needed to avoid
// mixing in the items of another branch's position.
inline constexpr auto ItensDaPosicao =
    "Select * From LOCALIZACAOITEM where Filial = :Filial and CodigoDeLocalizacao = :CodigoDeLocalizacao";

// The web users of a client with their grants and stock groups; the password never travels.
inline constexpr auto UsuariosDoCliente =
    "Select Cnpj, CodigoDoUsuario, Nome, Usuario, Ativo, Master From ClienteUsuario where Cnpj = :Cnpj";
// Grants are tied to the pair of client and user code. The user code alone is not enough, as the
// parent list is itself read per client and carries both columns.
inline constexpr auto AcessosDoUsuario =
    "Select Cnpj, CodigoDoUsuario, CodigoDoMenu, Descicao From ClienteUsuarioAcesso where Cnpj = :Cnpj and CodigoDoUsuario = :CodigoDoUsuario";
inline constexpr auto GruposDoUsuario =
    "Select Cnpj, CodigoDoUsuario, CodigoDoResponsavel From ClienteUsuarioResponsavel where Cnpj = :Cnpj and CodigoDoUsuario = :CodigoDoUsuario";
inline constexpr auto LoginDoUsuarioWeb = "Select Usuario From ClienteUsuario where Cnpj = :J and CodigoDoUsuario = :U";
// :S is stored exactly as bound. The form written here must be the same one that the reader of
// SenhaDoUsuarioWeb compares with, so the two sides have to change together.
inline constexpr auto GravaSenhaDoUsuarioWeb = "Update ClienteUsuario set Senha = :S where Cnpj = :J and CodigoDoUsuario = :U";
// The user is found by the login typed, not by code as in LoginDoUsuarioWeb. Ativo = 'SIM' makes a
// deactivated user give no row, which looks the same as an unknown login.
inline constexpr auto SenhaDoUsuarioWeb = "Select Senha From ClienteUsuario where Cnpj = :J and Usuario = :U and Ativo = 'SIM'";

// The basic product look-up of the loads and entry invoices: by the client's code, a packaging
// bar code or a part of the description, with the client's name.
// The basic product look-up: one row per product and packaging with its owner's name, each kind
// of search binding its own parameter and the others "%". A product without packaging, or a
// packaging without a bar code, passes any bar code typed.
inline constexpr auto ProdutoBasico =
    "Select Pro.CodigoDoProduto, Pro.Cliente, Pro.CodigoDoProdutoCliente, Pro.Filial, Pro.Descricao, Pro.Cadastro, Pro.ValorUnitario, "
    "Pro.UltimaAtualizacao, Cli.RazaoSocial From PRODUTO Pro left join PRODUTOEMBALAGEM ProEmb on (ProEmb.CodigoDoProduto = "
    "Pro.CodigoDoProduto) inner join CLIENTE Cli on (Cli.CNPJ = Pro.Cliente) where (Pro.CodigoDoProdutoCliente like :CodigoDoProdutoCliente) "
    "and (Pro.Descricao like :Descricao) and (ProEmb.CodigoDeBarras is null or ProEmb.CodigoDeBarras like :CodigoDeBarras) "
    "Order By Pro.Descricao, Pro.CodigoDoProduto, ProEmb.Unidade";

// The balances of a product per responsible person, in its stock unit.
inline constexpr auto SaldoPorResponsavel =
    "Select Per.Saldo, Cli.Responsavel, Pro.Descricao, Pemb.Unidade from PRODUTOESTOQUERESPONSAVEL Per, CLIENTERESPONSAVEL Cli, "
    "PRODUTO Pro, PRODUTOEMBALAGEM Pemb where Per.CodigoDoResponsavel = Cli.CodigoDoResponsavel and Per.Filial = Cli.Filial "
    "and Cli.Cnpj = Per.Cnpj and Pro.CodigoDoProduto = Per.CodigoDoProduto and Pro.CodigoDoProduto = Pemb.CodigoDoProduto "
    "and Pemb.UnidadeMinima = :P0 and Pro.CodigoDoProduto = :P2";

// The client's products whose overall balance disagrees with their pallets in stock units, or
// (the second form) with the persons' balances outside the base or the pallets' plain sum.
#define CV_SALDOS_DIVERGENTES                                                                                              \
    "Select ProS.CodigoDoProduto, Pro.CodigoDoProdutoCliente, ProS.Saldo As SaldoDoProduto, "                              \
    "COALESCE((Select Sum(Saldo) From ProdutoEstoqueResponsavel Resp where Resp.CodigoDoProduto = Pro.CodigoDoProduto "   \
    "and Resp.Base = 'NAO'), 0) As SaldoDoResponsavel, "                                                                    \
    "COALESCE((Select Sum(Saldo) From ProdutoEstoqueLote Lot where ProS.CodigoDoProduto = Lot.CodigoDoProduto), 0) As SaldoDoDeposito, " \
    "COALESCE((Select Sum(COALESCE(Pel.Saldo, 0) * COALESCE(Emb.Fator, 0)) From ProdutoEstoqueLote Pel Inner Join ProdutoEmbalagem Emb " \
    "on (Pel.CodigoDoProduto = Emb.CodigoDoProduto and Pel.Unidade = Emb.Unidade) where Pel.CodigoDoProduto = ProS.CodigoDoProduto), 0) " \
    "As SaldoDoDepositoXfator From Produto Pro Inner Join ProdutoSaldo ProS on (Pro.CodigoDoProduto = ProS.CodigoDoProduto) "  \
    "where (Pro.Cliente = :Cliente) and ("
// The shared head ends in an open parenthesis that this part closes. Each pallet is converted to
// stock units first: 2 boxes of factor 12 plus 5 single units make 29, so an overall balance of 29
// is left out and 30 is listed. COALESCE turns the missing sum of a product without pallets into
// 0; with null the <> would never be true, and a balance of 10 with no pallet would go unlisted.
inline constexpr auto DivergentesPeloFator = CV_SALDOS_DIVERGENTES
    "ProS.Saldo <> COALESCE((Select Sum(COALESCE(Pel.Saldo, 0) * COALESCE(Emb.Fator, 0)) From ProdutoEstoqueLote Pel "
    "Inner Join ProdutoEmbalagem Emb on (Pel.CodigoDoProduto = Emb.CodigoDoProduto and Pel.Unidade = Emb.Unidade) "
    "where Pel.CodigoDoProduto = ProS.CodigoDoProduto), 0))";
// Either disagreement is enough. The parenthesis opened in the head keeps this `or` under the
// client condition; without it the second test would list products of all clients. The pallets'
// sum applies no factor here, so 2 boxes and 5 single units count as 7, not 29 as in the form
// above.
inline constexpr auto DivergentesPeloResponsavel = CV_SALDOS_DIVERGENTES
    "ProS.Saldo <> COALESCE((Select Sum(Saldo) From ProdutoEstoqueResponsavel Resp where Resp.CodigoDoProduto = Pro.CodigoDoProduto "
    "and Resp.Base = 'NAO'), 0) or ProS.Saldo <> COALESCE((Select Sum(Saldo) From ProdutoEstoqueLote Lot "
    "where ProS.CodigoDoProduto = Lot.CodigoDoProduto), 0))";
#undef CV_SALDOS_DIVERGENTES

// There is no branch condition, so positions of all branches come in one sequence. Positions
// without an OrdemABC sort first on SQLite and last on PostgreSQL, whose defaults for null differ.
inline constexpr auto PosicoesPorCurvaABC = "select CodigoDeLocalizacao, Descricao, OrdemABC From Localizacao Order By OrdemABC";

// The entry-invoice detail: the order/invoice list by either key, the invoice, its parties,
// its bill link, receiving list and load, and the bill's waiting-to-embark row.
#define CV_LISTA_DA_NOTA_DE_ENTRADA                                                                                          \
    "Select Ped.FilialLancamento, Ped.Controle ControlePedido, Ped.Pedido, Ped.Emissao, Ped.Situacao StatusPedido, "         \
    "NFE.NotaFiscal, NFE.Emissao EmissaoNF, NFE.Situacao StatusNF, NFE.Controle ControleNF, Ped.Remetente CNPJRemetente, "  \
    "Rem.RazaoSocial Remetente, Ped.Destinatario CNPJDestinatario, Des.RazaoSocial Destinatario From Pedido Ped "           \
    "Left Join PedidoNotaFiscalDeEntrada PNF on (PNF.FilialLancamento = Ped.FilialLancamento and PNF.ControlePedido = Ped.Controle) " \
    "Left Join NotaFiscalDeEntrada NFE on (NFE.FilialLancamento = PNF.FilialLancamento and NFE.Controle = PNF.ControleNotaFiscal) " \
    "Left Join Cliente Rem on (Rem.Cnpj = Ped.Remetente) Left Join Cliente Des on (Des.Cnpj = Ped.Destinatario) "
// The joins are outer, so an order without invoices still gives one row, with the invoice columns
// null, and an order with three invoices gives three rows that repeat the order's data. The column
// names match those of PedidoDaNota, so one list can show the result of either; a column added to
// one belongs in the other too.
inline constexpr auto NotasDoPedido =
    CV_LISTA_DA_NOTA_DE_ENTRADA "Where Ped.FilialLancamento = :FilialLancamento and Ped.Controle = :Controle Order by NFE.NotaFiscal";
// An invoice entered without an order still lists, with its own parties.
inline constexpr auto PedidoDaNota =
    "Select NFE.FilialLancamento, Ped.Controle ControlePedido, Ped.Pedido, Ped.Emissao, Ped.Situacao StatusPedido, "
    "NFE.NotaFiscal, NFE.Emissao EmissaoNF, NFE.Situacao StatusNF, NFE.Controle ControleNF, "
    "Coalesce(Ped.Remetente, NFE.Remetente) CNPJRemetente, Rem.RazaoSocial Remetente, "
    "Coalesce(Ped.Destinatario, NFE.Destinatario) CNPJDestinatario, Des.RazaoSocial Destinatario From NotaFiscalDeEntrada NFE "
    "Left Join PedidoNotaFiscalDeEntrada PNF on (PNF.FilialLancamento = NFE.FilialLancamento and PNF.ControleNotaFiscal = NFE.Controle) "
    "Left Join Pedido Ped on (Ped.FilialLancamento = PNF.FilialLancamento and Ped.Controle = PNF.ControlePedido) "
    "Left Join Cliente Rem on (Rem.Cnpj = Coalesce(Ped.Remetente, NFE.Remetente)) "
    "Left Join Cliente Des on (Des.Cnpj = Coalesce(Ped.Destinatario, NFE.Destinatario)) "
    "Where NFE.FilialLancamento = :FilialLancamento and NFE.Controle = :Controle Order by Ped.Pedido";
#undef CV_LISTA_DA_NOTA_DE_ENTRADA
// FilialLancamento and Controle together are the key of an invoice, and the same pair of names is
// also the key of orders and bills. The values are not interchangeable: an invoice's Controle says
// nothing about the order with that number.
inline constexpr auto NotaDeEntradaDaFilial =
    "Select * From NOTAFISCALDEENTRADA Where FilialLancamento = :FilialLancamento and Controle = :Controle";
// The three aliases of Cliente are not joined to each other; each is pinned to one CNPJ, which
// gives a single row with all the names. If one of the three clients is not found the whole row
// disappears, including the names that do exist. The same CNPJ may be bound to more than one
// parameter.
inline constexpr auto NomesDasPartes =
    "Select Cli.RazaoSocial as CliNome, Rem.RazaoSocial as RemNome, Des.RazaoSocial as DesNome, Des.Fantasia as DesFantasia "
    "From Cliente Cli, Cliente Rem, Cliente Des where Cli.Cnpj = :Cli and Rem.Cnpj = :Rem and Des.Cnpj = :Des";
// Here the link is read from the invoice's side (Nfe columns) to the bill's side (Cnh columns). An
// invoice may have more than one row, and the order makes the first row the same on each run and
// each engine.
inline constexpr auto CtrcDaNotaDeEntrada =
    "Select CnhFilialLancamento, CnhControle From NotaFiscalEntradaConhecimento "
    "Where NfeFilialLancamento = :FilialLancamento and NfeControle = :Controle Order by CnhFilialLancamento, CnhControle";
inline constexpr auto RomaneioDaNotaDeEntrada =
    "Select ControleRomaneio From RomaneioEntradaItem "
    "Where FilialLancamento = :FilialLancamento and ControleNotaFiscaldeEntrada = :ControleNotaFiscaldeEntrada";
// Gives the number of the load that holds the invoice, which TiraNotaDaCarga then needs. No row
// means the invoice is not in a load.
inline constexpr auto CargaDaNotaDeEntrada =
    "Select FilialLancamento, NumeroDaCarga From CargaItem Where FilialLancamento = :FilialLancamento and Controle = :Controle";
inline constexpr auto SituacaoDoCtrcAEmbarcar =
    "Select Situacao From ConhecimentoAEmbarcar Where FilialLancamento = :FilialLancamento and Controle = :Controle";
// What the release and the withdrawal write, the bill's key taken from the link, never the screen.
inline constexpr auto NotaDeEntradaDaSessao =
    "Select Controle From NOTAFISCALDEENTRADA Where FilialLancamento = :FilialLancamento and Controle = :Controle";
// Removes one invoice from one load and leaves the load itself. It also requires Filial, which
// CargaDaNotaDeEntrada does not test or return, so a row found there may still not match here; the
// count of affected rows shows whether the invoice really left the load.
inline constexpr auto TiraNotaDaCarga =
    "Delete From CargaItem Where FilialLancamento = :FilialLancamento and NumeroDaCarga = :NumeroDaCarga and Filial = :Filial "
    "and Controle = :Controle";
// Changes the invoice's transport status, a column of its own beside Situacao, which stays as it
// was.
inline constexpr auto SituacaoTransporteDaNota =
    "Update NotaFiscalDeEntrada Set SituacaoTransporte = :Situacao Where FilialLancamento = :FilialLancamento and Controle = :Controle";
// Writes the same row that SituacaoDoCtrcAEmbarcar reads. If the bill has no waiting-to-embark
// row, no row is affected and none is created.
inline constexpr auto SituacaoDoCtrcAEmbarcarGrava =
    "Update ConhecimentoAEmbarcar Set Situacao = :Situacao Where FilialLancamento = :FilialLancamento and Controle = :Controle";
// The delivery date lives in Conhecimento and the waiting status in ConhecimentoAEmbarcar, under
// the same key. Putting a bill back to waiting therefore takes two updates, and running them in
// one transaction keeps the two tables in agreement.
inline constexpr auto LimpaEntregaDoCtrc =
    "Update Conhecimento Set DataDeEntrega = Null Where FilialLancamento = :FilialLancamento and Controle = :Controle";
// The invoice's items as the detail shows them: the product's codes and description, the
// packaging's factor and measures, the order's number.
inline constexpr auto ItensDaNotaNoDetalhe =
    "Select I.FilialLancamento, I.Controle, I.Sequencia, I.ControlePedido, Ped.Pedido, Pro.CodigoDoFornecedor, Pro.CodigoDoProdutoCliente, "
    "Pro.Descricao Item_Descicao, I.Quantidade, I.Unidade, I.QuantidadeUnidade, PE.Fator, I.QuantidadeCaixa, I.ValorUnitario, "
    "I.TotalDoItem, PE.Cubagem Metragem, PE.PesoCubadoRodoviario, PE.PesoBruto, PE.Altura, PE.Largura, PE.Comprimento, I.Ean13, I.Dun14 "
    "From NotaFiscalDeEntradaItem I Left Join PRODUTO Pro on (Pro.CodigoDoProduto = I.CodigoDoProduto) "
    "Left Join ProdutoEmbalagem PE on (PE.CodigoDoProduto = I.CodigoDoProduto and PE.Unidade = I.Unidade) "
    "Left Join Pedido Ped on (Ped.FilialLancamento = I.FilialLancamento and Ped.Controle = I.ControlePedido) "
    "Where I.FilialLancamento = :FilialLancamento and I.Controle = :Controle Order by I.Sequencia";
// The bill's nested lists the detail shows beside the bill's own invoices, observations,
// occurrences and history: its invoices with series, volumes and weight, its trips with the
// manifest, and its delivery lists with their occurrences of this bill.
inline constexpr auto NotasDoCtrcNaEntrada =
    "Select FilialLancamento, Controle, NotaFiscal, SerieDaNota, Volumes, Peso, ValorDaNota From ConhecimentoNotaFiscal "
    "Where FilialLancamento = :FilialLancamento and Controle = :Controle Order by NotaFiscal, SerieDaNota";
// A manifest is matched by four columns, and leaving out the series or the manifest number would
// pair the bill with other manifests of the same trip. The trip itself needs just branch and
// number. Both joins are inner, so a link whose manifest or trip is absent is not shown, and a
// bill that went through two manifests gives two rows.
inline constexpr auto ViagensDoCtrc =
    "Select VMC.Filial Origem, VM.FilialDestino Destino, VMC.NumeroDaViagem Viagem, VMC.Serie, VMC.Manifesto, V.Placa Veiculo, "
    "VM.Emissao, V.Motorista, V.Situacao SituacaoDaViagem, V.DataSaida, V.HoraSaida, VM.DataPrevisaoChegada, VM.DataHoraChegada, "
    "V.Proprietario, V.Conferente, V.Arrumador From ViagemManifestoConhecimento VMC "
    "Join ViagemManifesto VM on (VM.Filial = VMC.Filial and VM.NumeroDaViagem = VMC.NumeroDaViagem and VM.Serie = VMC.Serie "
    "and VM.Manifesto = VMC.Manifesto) Join Viagem V on (V.Filial = VMC.Filial and V.NumeroDaViagem = VMC.NumeroDaViagem) "
    "Where VMC.FilialLancamento = :FilialLancamento and VMC.Controle = :Controle Order by VM.Emissao, VMC.NumeroDaViagem";
// Each row carries what the nested list needs: Filial, Serie and RelacaoDeEntrega of the delivery
// list plus FilialLancamento and Controle of the bill are the five parameters of
// OcorrenciasDaRelacaoDoCtrc. Removing one of these columns from the select would leave that query
// without a value.
inline constexpr auto RelacoesDoCtrc =
    "Select RE.Filial, RE.Serie, RE.RelacaoDeEntrega, RE.Emissao, RE.Placa Veiculo, RE.Motorista, RE.Situacao, "
    "RE.UsuarioDaBaixa, REC.FilialLancamento, REC.Controle From RelacaoDeEntregaConhecimento REC "
    "Join RelacaoDeEntrega RE on (RE.Filial = REC.Filial and RE.Serie = REC.Serie and RE.RelacaoDeEntrega = REC.RelacaoDeEntrega) "
    "Where REC.FilialLancamento = :FilialLancamento and REC.Controle = :Controle Order by RE.Emissao, RE.RelacaoDeEntrega";
// The bill's row as the detail shows it: the bill's own statement taken whole between these two
// (so it reads the same bill columns as every by-number screen), with the payer's billing
// address, the parties' first contact of the kind, the redispatch telephone, the branches' short
// names (the tariff it was calculated from is a nested set).
#define CV_CONTATO_DO_CTRC(cnpj, tipo, coluna)                                                                                  \
    "(Select Min(CC." coluna ") From CLIENTECONTATO CC Where CC.Cnpj = X." cnpj " and CC.TipoDeContato = '" tipo "' and "      \
    "CC.Contato = (Select Min(C2.Contato) From CLIENTECONTATO C2 Where C2.Cnpj = X." cnpj " and C2.TipoDeContato = '" tipo "')) "
// The text stops at an open parenthesis, where the bill's statement is inserted, and
// DetalheDoCtrcDepois closes it. That statement must return the CNPJ, branch and key columns used
// through X, and must not end in a semicolon. For each contact the smallest Contato of the kind is
// chosen, then the name stored with it: from 3333/Ana and 2222/Rui come 2222 and Rui, where two
// separate minimums would pair 2222 with Ana. A party without such a contact gets null in both.
inline constexpr auto DetalheDoCtrcAntes =
    "Select X.*, RF.RazaoSocial RazaoSocialRespFrete, RF.Inscricao InscricaoRF, RF.CobTipoDeEndereco CobTipoDeEnderecoRF, "
    "RF.CobEndereco CobEnderecoRF, RF.CobNumero CobNumeroRF, RF.CobBairro CobBairroRF, RF.CobCidade CobCidadeRF, RF.CobUf CobUfRF, "
    "RF.CobCep CobCepRF, "
    CV_CONTATO_DO_CTRC("CnpjRemetente", "TELEFONE COMERCIAL", "Nome") "NomeCCRem, "
    CV_CONTATO_DO_CTRC("CnpjRemetente", "TELEFONE COMERCIAL", "Contato") "ContatoCCRem, "
    CV_CONTATO_DO_CTRC("CnpjDestinatario", "TELEFONE COMERCIAL", "Nome") "NomeCCDes, "
    CV_CONTATO_DO_CTRC("CnpjDestinatario", "TELEFONE COMERCIAL", "Contato") "ContatoCCDes, "
    CV_CONTATO_DO_CTRC("CnpjResponsavelPeloFrete", "TELEFONE DE COBRANCA", "Nome") "NomeCCRes, "
    CV_CONTATO_DO_CTRC("CnpjResponsavelPeloFrete", "TELEFONE DE COBRANCA", "Contato") "ContatoCCRes, "
    "Red.Fone FoneRedespacho, FO.Sigla SiglaOrigem, FD.Sigla SiglaDestino From (";
#undef CV_CONTATO_DO_CTRC
// Continues right after the inserted statement and names it X. All joins are outer, so a bill
// without payer, redispatch or a known branch still shows, with those columns null. FILIAL is
// joined twice because origin and destination each need a short name of their own. No parameter
// appears in either half; those to bind are the ones of the inserted statement.
inline constexpr auto DetalheDoCtrcDepois =
    ") X Left Join CLIENTE RF on (RF.Cnpj = X.CnpjResponsavelPeloFrete) "
    "Left Join ConhecimentoRedespacho Red on (Red.FilialLancamento = X.FilialLancamento and Red.Controle = X.Controle) "
    "Left Join FILIAL FO on (FO.Filial = X.FilialOrigem) Left Join FILIAL FD on (FD.Filial = X.FilialDestino) "
    "Order by X.FilialLancamento, X.Controle";
// The bill and the delivery list are both conditions. A bill that went out on two lists has its
// occurrences divided between them, and without the three RE columns each list would show them
// all. The outer join keeps an occurrence whose code has no description.
inline constexpr auto OcorrenciasDaRelacaoDoCtrc =
    "Select CO.DataDaOcorrencia, CO.SerieDaOcorrencia, CO.CodigoDaOcorrencia, CO.SituacaoDaOcorrencia, O.Descricao, CO.Filial, "
    "CO.Lancamento From ConhecimentoOcorrencia CO Left Join Ocorrencia O on (O.SerieDaOcorrencia = CO.SerieDaOcorrencia and "
    "O.CodigoDaOcorrencia = CO.CodigoDaOcorrencia) Where CO.FilialLancamento = :FilialLancamento and CO.Controle = :Controle "
    "and CO.FilialRE = :Filial and CO.SerieRE = :Serie and CO.RelacaoDeEntregaRE = :RelacaoDeEntrega "
    "Order by CO.DataDaOcorrencia, CO.Filial, CO.Lancamento";

// The order view and print: the order, its items (the view's packaging by the DUN-14, the
// print's by the EAN-13), its history (the view's with the EDI file it came from), a party,
// the sector's name and the order's entry invoices.
inline constexpr auto PedidoDaConsulta = "Select * From Pedido where FilialLancamento=:FilialLancamento and Controle=:Controle";
// Saldo is ordered minus received: 100 ordered and 30 received give 70, and receiving 110 gives
// -10. It is null when either quantity is null. The packaging is the one whose bar code equals the
// item's DUN-14; without a match the item still lists, with factor and measures null. The aliases
// vary between Pedi and PedI, which both engines treat as one name because it is not quoted.
inline constexpr auto ItensDaConsultaDePedido =
    "Select Pedi.Unidade, Pedi.ValorUnitario, Pedi.TotalDoItem, Pedi.QuantidadeLiberada As QuantidadeOriginal, Pedi.QuantidadePedida, "
    "Pedi.QuantidadeRecebida, Pedi.QuantidadePedida - Pedi.QuantidadeRecebida As Saldo, Pedi.UM As UnidadeTulvo, Pedi.UF As "
    "UnidadeFornecedor, Pedi.Ean13, Pedi.Dun14, Prod.CodigoDoFornecedor, Prod.CodigoDoProdutoCliente, Prod.Descricao, Emb.CodigoDeBarras, "
    "Emb.Altura, Emb.Largura, Emb.Comprimento, Emb.Fator From PedidoItem Pedi Left Join Produto Prod on (Prod.CodigoDoProduto=PedI.CodigoDoProduto) "
    "Left Join ProdutoEmbalagem Emb on (PedI.CodigoDoProduto=Emb.CodigoDoProduto and PedI.Dun14=Emb.CodigoDeBarras) Where "
    "PedI.FilialLancamento=:FilialLancamento and PedI.Controle=:Controle Order by PedI.CodigoDoProduto";
// The join on the EAN-13 can pick a different packaging from the view's. With the DUN-14 on a box
// of 12 and the EAN-13 on the single unit, Fator is 12 in the view and 1 in the print for the same
// item.
inline constexpr auto ItensDaImpressaoDePedido =
    "Select PedI.CodigoDoProduto, PedI.Unidade, PedI.QuantidadePedida, PedI.ValorUnitario, PedI.TotalDoItem, PedI.Ean13, PedI.Dun14, "
    "Pro.CodigoDoFornecedor, Pro.CodigoDoProdutoCliente, Pro.Descricao, Emb.Fator From PedidoItem PedI Left Join Produto Pro on "
    "(Pro.CodigoDoProduto=PedI.CodigoDoProduto) Left Join ProdutoEmbalagem Emb on (PedI.CodigoDoProduto=Emb.CodigoDoProduto and "
    "PedI.Ean13=Emb.CodigoDeBarras) where PedI.FilialLancamento=:FilialLancamento and PedI.Controle=:Controle Order by PedI.CodigoDoProduto";
// The outer join keeps history lines that did not come from a file, with Arquivo null. An inner
// join would hide what users did by hand.
inline constexpr auto HistoricoDaConsultaDePedido =
    "SELECT PHi.Sequencia, PHi.DataHoraLancamento, PHi.Usuario, PHi.Linha, ARe.Arquivo FROM PedidoHistorico PHi LEFT JOIN ArquivoClienteEdi "
    "ARe ON (ARe.ChaveRegistro=PHi.ChaveRegistro) WHERE PHi.FilialLancamento=:FilialLancamento AND PHi.Controle=:Controle ORDER BY PHi.Sequencia";
// Lines without a sequence are left out here, while the view's history shows them, so the two may
// differ in length for one order.
inline constexpr auto HistoricoDaImpressaoDePedido =
    "Select Sequencia, DataHoraLancamento, Usuario, Linha from PedidoHistorico where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle and Sequencia is not null ORDER BY Sequencia";
// One text serves each party of an order; the caller runs it again with another CNPJ.
inline constexpr auto ParteDoPedido =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From Cliente where Cnpj=:Cnpj";
// The sector's name is stored in the column Bairro, not in one named after the sector.
inline constexpr auto SetorDoPedido = "Select Bairro From Setor where ChaveDoSetor=:ChaveDoSetor";
// The last condition undoes the effect of the outer joins: an order without invoices gives no rows
// at all, where NotasDoPedido would give one row with a null invoice. The print can therefore list
// each row without testing for null.
inline constexpr auto NotasDaImpressaoDePedido =
    "Select Nfe.NotaFiscal From Pedido Ped Left Join PedidoNotaFiscalDeEntrada PNF On (Ped.FilialLancamento=Pnf.FilialLancamento and "
    "Ped.Controle=Pnf.ControlePedido) Left Join NotaFiscalDeEntrada Nfe On (Nfe.FilialLancamento=Pnf.FilialLancamento and "
    "Nfe.Controle=Pnf.ControleNotaFiscal) where Ped.FilialLancamento=:FilialLancamento and Ped.Controle=:Controle and Nfe.NotaFiscal is not null "
    "Order by Nfe.NotaFiscal";

// The product search: the product of the session's branch by one of five kinds (the bar code of
// any of its packagings), then what the pages show of the current product and pallet.
#define CV_PRODUTO_DA_CONSULTA \
    "Select Pro.*, Cli.Cnpj, Cli.RazaoSocial From PRODUTO Pro, CLIENTE Cli Where Cli.CNPJ = Pro.Cliente and Pro.Filial=:filial"
// The shared head already contains its where, so each kind of search adds one more condition. The
// space before "and" is needed: joined directly, the head's last parameter would read as
// :filialand. All five kinds name their value :Parametro, so the caller can change the text
// without changing how it binds. A product whose client is not registered is not found by any of
// them.
inline constexpr auto ConsultaProdutoPorCodigoDoCliente = CV_PRODUTO_DA_CONSULTA " and Pro.CodigoDoProdutoCliente = :Parametro";
inline constexpr auto ConsultaProdutoPorNossoCodigo = CV_PRODUTO_DA_CONSULTA " and Pro.NossoCodigo = :Parametro";
inline constexpr auto ConsultaProdutoPorFornecedor = CV_PRODUTO_DA_CONSULTA " and Pro.CodigoDoFornecedor = :Parametro";
// The bar code is looked for in a subquery and not in a join, so a product with the same code on
// two packagings comes back once and not twice.
inline constexpr auto ConsultaProdutoPorCodigoDeBarras = CV_PRODUTO_DA_CONSULTA
    " and Pro.CodigoDoProduto in (Select Emb.CodigoDoProduto From ProdutoEmbalagem Emb where Emb.CodigoDeBarras = :Parametro)";
// The one search of the five that takes a pattern. The wildcards come from the caller inside the
// bound value; without them like demands the entire description.
inline constexpr auto ConsultaProdutoPorDescricao = CV_PRODUTO_DA_CONSULTA " and Pro.Descricao like :Parametro ESCAPE '\\'";
#undef CV_PRODUTO_DA_CONSULTA
// The product is joined on its code and also on the pallet's position being its picking position,
// so AreaDeColeta is filled only for pallets standing there and null for the rest. It works as a
// mark on the row; moving that condition to the where would drop the other pallets. Emptied
// pallets are excluded, and the earliest expiry comes first.
inline constexpr auto PaletesDoProduto =
    "Select Lot.Filial, Lot.Lote, Lot.Validade, Lot.LoteDeOrigem, Lot.Localizacao, Lot.UltimaLocalizacao, Lot.Saldo, Lot.Unidade, "
    "Lot.ValorUnitario, Loc.Descricao As NomeLocalizacao, Pro.AreaDeColeta, UltLoc.Descricao As NomeUltimaLocalizacao "
    "From ProdutoEstoqueLote Lot Left Join Localizacao Loc on (Lot.Filial=Loc.Filial and Lot.Localizacao=Loc.CodigoDeLocalizacao) "
    "Left Join Localizacao UltLoc on (Lot.Filial=UltLoc.Filial and Lot.UltimaLocalizacao=UltLoc.CodigoDeLocalizacao) "
    "Left Join Produto Pro on (Lot.CodigoDoProduto=Pro.CodigoDoProduto and Lot.Localizacao=Pro.AreaDeColeta) "
    "where Lot.CodigoDoProduto=:P0 and Lot.Saldo > 0 Order By Lot.Validade, Lot.Localizacao";
inline constexpr auto NomeDaPosicao = "Select Descricao From Localizacao where Filial=:P0 and CodigoDeLocalizacao=:P1";
// Quantities in different units are not added together: pallets of 10 and 5 boxes and one of 7
// single units give 15 boxes in 2 and 7 units in 1. Posicoes counts pallets, so two pallets in the
// same position count as 2.
inline constexpr auto SaldoPorUnidadeDoProduto =
    "Select Sum(Lot.Saldo) as Saldo, Lot.Unidade, count(*) As Posicoes From ProdutoEstoqueLote Lot "
    "where Lot.CodigoDoProduto=:P0 and Lot.Saldo > 0 Group By Lot.Unidade";
// Brings all pallets to one unit: 15 boxes of factor 12 and 7 single units make 187. A unit
// without packaging or factor counts with factor 1 here, whereas DivergentesPeloFator gives it 0,
// so the totals of the two can differ. For a product without positive pallets the single row holds
// null.
inline constexpr auto SaldoDepositoDoProduto =
    "Select Sum(Lot.Saldo * coalesce(PEmb.Fator,1)) as SaldoDeposito From ProdutoEstoqueLote Lot Left Join ProdutoEmbalagem PEmb "
    "on (PEmb.CodigoDoProduto = Lot.CodigoDoProduto and PEmb.Unidade = Lot.Unidade) where Lot.CodigoDoProduto=:produto and Lot.Saldo > 0";
// The outer join means a product without a material type gives a row with a null description,
// while no row means that the product itself did not match all four conditions.
inline constexpr auto TipoDeMaterialDoProduto =
    "Select TipoMat.Descricao From Produto Prod left join TipoDeMaterial TipoMat on (Prod.TipoDeMaterial=TipoMat.TipoDeMaterial) "
    "Where Prod.CodigoDoProduto=:CodigoDoProduto and Prod.Cliente=:Cliente and Prod.CodigoDoProdutoCliente=:CodigoDoProdutoCliente "
    "and Prod.Filial=:Filial";
// All three comparisons after "on" belong to the join, although only the first is next to it. In
// the where, the branch and client tests on Grupo would discard products without a group.
inline constexpr auto GrupoDoProdutoDaConsulta =
    "Select Grupo.Conteudo From Produto Prod left join ProdutoGrupo Grupo on (Prod.GrupoCodigo=Grupo.Codigo) and "
    "(Prod.Filial=Grupo.Filial) and (Prod.Cliente=Grupo.Cnpj) Where Prod.CodigoDoProduto=:CodigoDoProduto and Prod.Cliente=:Cliente "
    "and Prod.CodigoDoProdutoCliente=:CodigoDoProdutoCliente and Prod.Filial=:Filial";
inline constexpr auto SaldoGeralDoProduto = "Select * From ProdutoSaldo where CodigoDoProduto=:CodigoDoProduto";
// The packaging is not limited to the smallest unit, as it is in SaldoPorResponsavel, so each
// person's balance repeats for each packaging: 40 held by one person on a product with two
// packagings gives two rows of 40. Adding up the rows would count it twice.
inline constexpr auto SaldoPorResponsavelDaConsulta =
    "Select Per.Base, Per.Saldo, Cli.Responsavel, Pemb.Unidade, Per.CodigoDoResponsavel From ProdutoEstoqueResponsavel Per, "
    "ClienteResponsavel Cli, Produto Pro, ProdutoEmbalagem Pemb where Per.CodigoDoResponsavel = Cli.CodigoDoResponsavel and "
    "Per.Filial = Cli.Filial and Cli.Cnpj = Per.Cnpj and Pro.CodigoDoProduto = Per.CodigoDoProduto and "
    "Pro.CodigoDoProduto = Pemb.CodigoDoProduto and Pro.CodigoDoProduto = :P0";
// The order is by type code, which puts the levels of the address in sequence. An item whose type
// is not registered is left out by the inner join.
inline constexpr auto ItensDaPosicaoDoPalete =
    "Select Tipo.Descricao, LocItem.Conteudo From LocalizacaoItem LocItem, LocalizacaoTipo Tipo where LocItem.Filial=:P0 and "
    "LocItem.CodigoDeLocalizacao=:P1 and LocItem.TipoDeLocalizacao=Tipo.TipoDeLocalizacao Order by LocItem.TipoDeLocalizacao";
inline constexpr auto EmbalagensDaConsulta = "Select * From ProdutoEmbalagem where CodigoDoProduto = :P0 Order by Unidade";
inline constexpr auto FantasiaDoCliente = "Select Fantasia From Cliente where Cnpj=:P0";
// Asks for the packaging that is the smallest and not also the largest. A product with a single
// packaging flagged as both gives no row here nor in MaiorUnidadeDaEtiqueta, so the caller needs
// an answer for that case.
inline constexpr auto MenorUnidadeDaEtiqueta =
    "Select Unidade, Conteudo From ProdutoEmbalagem where CodigoDoProduto=:P0 and UnidadeMinima='SIM' and UnidadeMaxima='NAO'";
inline constexpr auto MaiorUnidadeDaEtiqueta =
    "Select Fator, Conteudo, Unidade From ProdutoEmbalagem where CodigoDoProduto=:P0 and UnidadeMinima='NAO' and UnidadeMaxima='SIM'";
// Looks at the factors alone and ignores the smallest and largest flags. A product without
// packaging gives one row with null.
inline constexpr auto MaiorFatorDoProduto = "Select Max(Fator) From ProdutoEmbalagem where CodigoDoProduto=:P0";
// Both ends of the period are included. The filter uses Data and not the DataHora that is shown:
// against a value with a time, an end date of the 31st would stop at midnight and lose that day's
// movements. Sequencia gives the order in which the balance column reads as a running total; "%"
// as the type brings all of them.
inline constexpr auto MovimentosDaFicha =
    "Select CodigoDoProduto, Sequencia, EntradaSaida, TipoDeMovimento, DataHora, QuantidadeMovimentada, UnidadeMovimentada, Unidade, "
    "Quantidade, Saldo, Historico, Origem, ChaveDoDocumento From ProdutoSaldoMov where (CodigoDoProduto = :Produto) and "
    "(Data between :DataIni and :DataFim) and (TipoDeMovimento like :TipoMovimento ESCAPE '\\') Order by Sequencia";
// The server's correction of a pallet's client batch, only on a pallet of the session's branch;
// a batch still null takes the typed one too (an inequality with null is never true).
inline constexpr auto PaleteDaFilial = "Select Lote From ProdutoEstoqueLote where Filial=:Filial and CodigoDoProduto=:Produto and Lote=:Lote";
// Typing the batch the pallet already has changes no row, so an update without effect does not by
// itself mean that the pallet is missing; PaleteDaFilial answers that with the same three keys.
// :LoteDeOrigem is used twice, in the set and in the comparison, and needs one value in both.
inline constexpr auto GravaLoteDeOrigem =
    "Update ProdutoEstoqueLote set LoteDeOrigem=:LoteDeOrigem where Filial=:Filial and CodigoDoProduto=:Produto and Lote=:Lote and "
    "(LoteDeOrigem is null or LoteDeOrigem <> :LoteDeOrigem)";

// The stock position reports, read only. A line is the content of a position's first-level item.
inline constexpr auto LinhasDoMapa =
    "Select Distinct LocItem.Conteudo From LOCALIZACAO Loc, LOCALIZACAOITEM LocItem where Loc.Filial=LocItem.Filial and "
    "Loc.CodigoDeLocalizacao=LocItem.CodigoDeLocalizacao and LocItem.TipoDeLocalizacao='000001' and Loc.Filial=:P0 and "
    "LocItem.Conteudo >= :P1 and LocItem.Conteudo <= :P2 Order by LocItem.Conteudo";
// Counts the active positions whose first-level content is the line asked for. Lines come from
// LinhasDoMapa, which does not look at Ativo, so a line made up of inactive positions appears
// there and counts 0 here.
inline constexpr auto PosicoesAtivasDaLinha =
    "Select Count(*) From Localizacao Loc, LocalizacaoItem LocI where Loc.Filial=:P0 and Loc.Filial=LocI.Filial and "
    "Loc.CodigoDeLocalizacao=LocI.CodigoDeLocalizacao and LocI.TipoDeLocalizacao='000001' and LocI.Conteudo=:P1 and Loc.Ativo='SIM'";
// The count is of pallets with balance, not of distinct positions: three pallets in two positions
// give 3. Inactive positions are included as well, so the figure can be greater than
// PosicoesAtivasDaLinha for the same line. :P0 appears twice and takes the same branch in both
// places.
inline constexpr auto PosicoesOcupadasDaLinha =
    "Select Count(*) as Quantidade From ProdutoEstoqueLote Lot where (Lot.Filial=:P0) and (Lot.Saldo > 0) and (Localizacao in "
    "(Select Loc.CodigoDeLocalizacao From Localizacao Loc, LocalizacaoItem LocI where Loc.Filial=:P0 and Loc.Filial=LocI.Filial and "
    "Loc.CodigoDeLocalizacao=LocI.CodigoDeLocalizacao and LocI.TipoDeLocalizacao='000001' and LocI.Conteudo=:P1))";
// The limit itself is excluded: with :P1 at 3, a product on 3 pallets is left out and one on 4 is
// listed. Only the client is a condition, so pallets from all its branches are counted together.
inline constexpr auto PosicoesPorProduto =
    "Select Pro.CodigoDoProdutoCliente, Pro.Descricao, Count(*) As Posicoes From ProdutoEstoqueLote Lot, Produto Pro where Lot.Saldo > 0 "
    "and Lot.CodigoDoProduto=Pro.CodigoDoProduto and Pro.Cliente=:P0 Group by Pro.CodigoDoProdutoCliente, Pro.Descricao "
    "having Count(*) > :P1 order by Count(*), Pro.CodigoDoProdutoCliente";
// An exact name can still give more than one row, as PosicoesRepetidas exists to show, so the
// caller cannot take the first row as the only one.
inline constexpr auto PosicaoPeloNome =
    "Select Descricao, AreaDeColeta, CodigoDeLocalizacao From LOCALIZACAO Where Filial = :P0 and Descricao = :P1 Order by Descricao";
// The percent sign is part of the bound value: to find names that begin with A-0, bind A-0%. The
// statement does not add it.
inline constexpr auto PosicaoPeloInicioDoNome =
    "Select Descricao, AreaDeColeta, CodigoDeLocalizacao From LOCALIZACAO Where Filial = :P0 and Descricao like :P1 ESCAPE '\\' "
    "Order by Descricao";
// Invoice, product, parties and last position are all outer joins, so a pallet that is physically
// there is listed even when it has no entry invoice. Sender and recipient come from that invoice,
// and are null together with it.
inline constexpr auto PaletesDaPosicao =
    "Select Lot.Filial, Lot.Lote, Lot.CodigoDoProduto, Lot.Validade, Lot.Localizacao, Lot.UltimaLocalizacao, Lot.Saldo, Lot.Unidade, "
    "Lot.ValorUnitario, Nfe.SerieDaNotaFiscal, Lot.EntradaFilialLancamento, Lot.EntradaControle, Nfe.NotaFiscal, Nfe.Entrada, "
    "Pro.CodigoDoProdutoCliente, Pro.Descricao, Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, "
    "UltLoc.Descricao as NomeUltimaLocalizacao From ProdutoEstoqueLote Lot "
    "Left Join NotaFiscalDeEntrada Nfe on (Lot.EntradaFilialLancamento=Nfe.FilialLancamento and Lot.EntradaControle=Nfe.Controle) "
    "Left Join Produto Pro on (Lot.CodigoDoProduto=Pro.CodigoDoProduto) "
    "Left Join Cliente Rem on (Nfe.Remetente=Rem.Cnpj) Left Join Cliente Des on (Nfe.Destinatario=Des.Cnpj) "
    "Left Join Localizacao UltLoc on (Lot.Filial=UltLoc.Filial and Lot.UltimaLocalizacao=UltLoc.CodigoDeLocalizacao) "
    "where Lot.Filial=:P0 and Lot.Localizacao=:P1 and Lot.Saldo > 0 Order by Lot.Lote";
// Sales are grouped by product and unit, so a product sold by the box and by the piece takes two
// rows. QtdMenorUnidade and MenorUnidade start as copies of Quantidade and Unidade with no factor
// applied: 3 boxes of 12 read as 3. Turning them into the smallest unit is left to whoever reads
// the rows. Both dates are included in the period.
inline constexpr auto ProdutosVendidos =
    "Select Item.CodigoDoProduto, Pro.Descricao, Pro.CodigoDoProdutoCliente, Sum(Item.Quantidade) As Quantidade, "
    "Sum(Item.Quantidade) As QtdMenorUnidade, Item.Unidade As MenorUnidade, Item.Unidade From NotaFiscalDeSaida Nfs, "
    "NotaFiscalDeSaidaItem Item, Produto Pro where (Nfs.FilialLancamento=:P0 and Nfs.Emissao >= :DataIni and Nfs.Emissao <= :DataFim and "
    "Nfs.Cliente=:P3) and (Nfs.FilialLancamento=Item.FilialLancamento and Nfs.Controle=Item.Controle) and "
    "(Item.CodigoDoProduto=Pro.CodigoDoProduto) Group By Item.CodigoDoProduto, Item.Unidade, "
    "Pro.Descricao, Pro.CodigoDoProdutoCliente Order By Sum(Item.Quantidade) Desc, Item.CodigoDoProduto, Item.Unidade";
// The flag is a parameter here, where the label queries have it fixed; 'SIM' asks for the largest
// unit.
inline constexpr auto FatorDaUnidadeMaxima = "Select Fator From ProdutoEmbalagem where CodigoDoProduto=:P0 and UnidadeMaxima=:P1";
inline constexpr auto UnidadeMinimaDoProduto = "Select Unidade From ProdutoEmbalagem where CodigoDoProduto=:P0 and UnidadeMinima=:P1";
// Adds the unit to the question, so a row means that the given unit is itself the flagged one. For
// a product sold by the piece and boxed by 12, the box gives 12 and the piece gives no row.
inline constexpr auto FatorDaUnidadeMaximaNaUnidade =
    "Select Fator From ProdutoEmbalagem where CodigoDoProduto=:P0 and UnidadeMaxima=:P1 and Unidade=:P2";
// A product without a picking position has every pallet outside it.
inline constexpr auto PaletesForaDoPicking =
    "Select Pro.CodigoDoProdutoCliente, Pro.Descricao, Sum(Lot.Saldo) as Saldo, Count(*) as Quantidade From ProdutoEstoqueLote Lot "
    "Left join Produto Pro on (Lot.CodigoDoProduto=Pro.CodigoDoProduto) where Lot.Filial=:P0 and Pro.Cliente=:P1 and "
    "(Pro.AreaDeColeta is null or Pro.AreaDeColeta <> Lot.Localizacao) and Lot.Saldo > 0 group by Pro.CodigoDoProdutoCliente, "
    "Pro.Descricao Order by Count(*) Desc, Pro.CodigoDoProdutoCliente";
inline constexpr auto ClienteDoRelatorio = "Select Cnpj, RazaoSocial From Cliente where Cnpj=:P0";
// Lists the branches with no condition, so the caller receives all of them and not just the
// session's.
inline constexpr auto FiliaisDoArmazem = "Select Filial, Sigla From FILIAL order by Filial";

// Every statement above by its name, for the test that runs each one on both engines.
inline constexpr std::pair<const char *, const char *> todas[] = {
    {"ProdutoVazio", ProdutoVazio}, {"ProdutoPorNossoCodigo", ProdutoPorNossoCodigo},
    {"ProdutoPorCodigoCliente", ProdutoPorCodigoCliente}, {"ProdutoPorDescricao", ProdutoPorDescricao},
    {"ProdutoPorCodigo", ProdutoPorCodigo}, {"RazaoSocialDoCliente", RazaoSocialDoCliente},
    {"UnidadesDeVolume", UnidadesDeVolume}, {"TiposDeMaterial", TiposDeMaterial},
    {"CodigoDoClienteRepetido", CodigoDoClienteRepetido}, {"GrupoDoProduto", GrupoDoProduto},
    {"GruposDoCliente", GruposDoCliente}, {"ComponenteDoKit", ComponenteDoKit}, {"UnidadesDoProduto", UnidadesDoProduto},
    {"NomeDoResponsavel", NomeDoResponsavel}, {"MovimentoDoResponsavel", MovimentoDoResponsavel},
    {"PosicoesDePicking", PosicoesDePicking}, {"ProdutosDoKit", ProdutosDoKit}, {"ProdutoDoProvider", ProdutoDoProvider},
    {"EmbalagensDoProduto", EmbalagensDoProduto}, {"KitDoProduto", KitDoProduto}, {"FotosDoProduto", FotosDoProduto},
    {"ResponsaveisDoProduto", ResponsaveisDoProduto}, {"SiglaDoCliente", SiglaDoCliente},
    {"MaiorNossoCodigo", MaiorNossoCodigo}, {"GravaNossoCodigo", GravaNossoCodigo}, {"ProdutoGuardado", ProdutoGuardado},
    {"PosicaoDePickingDaFilial", PosicaoDePickingDaFilial}, {"PaleteComSaldo", PaleteComSaldo},
    {"SaldoDoProduto", SaldoDoProduto}, {"MovimentoDoProduto", MovimentoDoProduto},
    {"TipoDeGrupo", TipoDeGrupo}, {"TipoAnterior", TipoAnterior}, {"GrupoGuardado", GrupoGuardado},
    {"InsereGrupo", InsereGrupo}, {"AlteraGrupo", AlteraGrupo}, {"FilhosDoGrupo", FilhosDoGrupo},
    {"ExcluiGrupo", ExcluiGrupo}, {"TiposDeLocalizacao", TiposDeLocalizacao},
    {"TipoDeLocalizacaoExiste", TipoDeLocalizacaoExiste}, {"InserePosicao", InserePosicao},
    {"InsereItemDaPosicao", InsereItemDaPosicao}, {"PosicaoDaFilial", PosicaoDaFilial}, {"PaleteNaPosicao", PaleteNaPosicao},
    {"ExcluiItensDaPosicao", ExcluiItensDaPosicao}, {"ExcluiPosicao", ExcluiPosicao}, {"PosicoesPorNome", PosicoesPorNome},
    {"PosicoesDePickingPorNome", PosicoesDePickingPorNome}, {"PosicoesRepetidas", PosicoesRepetidas},
    {"PosicaoComItens", PosicaoComItens}, {"ItensDaPosicao", ItensDaPosicao}, {"UsuariosDoCliente", UsuariosDoCliente},
    {"AcessosDoUsuario", AcessosDoUsuario}, {"GruposDoUsuario", GruposDoUsuario},
    {"LoginDoUsuarioWeb", LoginDoUsuarioWeb},
    {"ProdutoBasico", ProdutoBasico}, {"SaldoPorResponsavel", SaldoPorResponsavel},
    {"PedidoDaConsulta", PedidoDaConsulta}, {"ItensDaConsultaDePedido", ItensDaConsultaDePedido},
    {"ItensDaImpressaoDePedido", ItensDaImpressaoDePedido}, {"HistoricoDaConsultaDePedido", HistoricoDaConsultaDePedido},
    {"HistoricoDaImpressaoDePedido", HistoricoDaImpressaoDePedido}, {"ParteDoPedido", ParteDoPedido}, {"SetorDoPedido", SetorDoPedido},
    {"NotasDaImpressaoDePedido", NotasDaImpressaoDePedido},
    {"DivergentesPeloFator", DivergentesPeloFator}, {"DivergentesPeloResponsavel", DivergentesPeloResponsavel},
    {"PosicoesPorCurvaABC", PosicoesPorCurvaABC},
    {"GravaSenhaDoUsuarioWeb", GravaSenhaDoUsuarioWeb}, {"SenhaDoUsuarioWeb", SenhaDoUsuarioWeb},
    {"NotasDoPedido", NotasDoPedido}, {"ItensDaNotaNoDetalhe", ItensDaNotaNoDetalhe},
    {"PedidoDaNota", PedidoDaNota},
    {"NotaDeEntradaDaFilial", NotaDeEntradaDaFilial},
    {"NomesDasPartes", NomesDasPartes},
    {"CtrcDaNotaDeEntrada", CtrcDaNotaDeEntrada},
    {"RomaneioDaNotaDeEntrada", RomaneioDaNotaDeEntrada},
    {"CargaDaNotaDeEntrada", CargaDaNotaDeEntrada},
    {"SituacaoDoCtrcAEmbarcar", SituacaoDoCtrcAEmbarcar},
    {"NotaDeEntradaDaSessao", NotaDeEntradaDaSessao},
    {"TiraNotaDaCarga", TiraNotaDaCarga},
    {"SituacaoTransporteDaNota", SituacaoTransporteDaNota},
    {"SituacaoDoCtrcAEmbarcarGrava", SituacaoDoCtrcAEmbarcarGrava},
    {"LimpaEntregaDoCtrc", LimpaEntregaDoCtrc},
    {"NotasDoCtrcNaEntrada", NotasDoCtrcNaEntrada},
    {"ViagensDoCtrc", ViagensDoCtrc},
    {"RelacoesDoCtrc", RelacoesDoCtrc},
    {"OcorrenciasDaRelacaoDoCtrc", OcorrenciasDaRelacaoDoCtrc},
    {"ConsultaProdutoPorCodigoDoCliente", ConsultaProdutoPorCodigoDoCliente}, {"ConsultaProdutoPorNossoCodigo", ConsultaProdutoPorNossoCodigo},
    {"ConsultaProdutoPorFornecedor", ConsultaProdutoPorFornecedor}, {"ConsultaProdutoPorCodigoDeBarras", ConsultaProdutoPorCodigoDeBarras},
    {"ConsultaProdutoPorDescricao", ConsultaProdutoPorDescricao}, {"PaletesDoProduto", PaletesDoProduto}, {"NomeDaPosicao", NomeDaPosicao},
    {"SaldoPorUnidadeDoProduto", SaldoPorUnidadeDoProduto}, {"SaldoDepositoDoProduto", SaldoDepositoDoProduto},
    {"TipoDeMaterialDoProduto", TipoDeMaterialDoProduto}, {"GrupoDoProdutoDaConsulta", GrupoDoProdutoDaConsulta},
    {"SaldoGeralDoProduto", SaldoGeralDoProduto}, {"SaldoPorResponsavelDaConsulta", SaldoPorResponsavelDaConsulta},
    {"ItensDaPosicaoDoPalete", ItensDaPosicaoDoPalete}, {"EmbalagensDaConsulta", EmbalagensDaConsulta}, {"FantasiaDoCliente", FantasiaDoCliente},
    {"MenorUnidadeDaEtiqueta", MenorUnidadeDaEtiqueta}, {"MaiorUnidadeDaEtiqueta", MaiorUnidadeDaEtiqueta},
    {"MaiorFatorDoProduto", MaiorFatorDoProduto}, {"MovimentosDaFicha", MovimentosDaFicha}, {"PaleteDaFilial", PaleteDaFilial},
    {"GravaLoteDeOrigem", GravaLoteDeOrigem},
    {"LinhasDoMapa", LinhasDoMapa}, {"PosicoesAtivasDaLinha", PosicoesAtivasDaLinha}, {"PosicoesOcupadasDaLinha", PosicoesOcupadasDaLinha},
    {"PosicoesPorProduto", PosicoesPorProduto}, {"PosicaoPeloNome", PosicaoPeloNome}, {"PosicaoPeloInicioDoNome", PosicaoPeloInicioDoNome},
    {"PaletesDaPosicao", PaletesDaPosicao}, {"ProdutosVendidos", ProdutosVendidos}, {"FatorDaUnidadeMaxima", FatorDaUnidadeMaxima},
    {"UnidadeMinimaDoProduto", UnidadeMinimaDoProduto}, {"FatorDaUnidadeMaximaNaUnidade", FatorDaUnidadeMaximaNaUnidade},
    {"PaletesForaDoPicking", PaletesForaDoPicking}, {"ClienteDoRelatorio", ClienteDoRelatorio}, {"FiliaisDoArmazem", FiliaisDoArmazem},
};

} // namespace cv::warehouse::sql
