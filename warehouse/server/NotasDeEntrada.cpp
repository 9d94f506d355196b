// The entry invoices' provider, table rules, methods and demo rows on the logistics identity.

#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "warehouse/RegrasDoArmazem.h"
#include "warehouse/server/ComumDoServidor.h"

#include <optional>

namespace cv::warehouse::server {

using namespace detail;
using data::FieldType;
using data::Param;
using data::RemoteError;
using data::UpdateKind;

namespace {

// The messages hold accented letters in UTF-8; reading them as Latin-1 would split each such
// letter into two wrong ones.
QString s(const char *t) { return QString::fromUtf8(t); }
Param numero(const char *nome, double v) { return Param{QString::fromLatin1(nome), v, FieldType::Float}; }
// States the DateTime type with the value, as numero does for Float, so the type does not have to
// be inferred from the variant.
Param momento(const char *nome, const QDateTime &v) { return Param{QString::fromLatin1(nome), v, FieldType::DateTime}; }

const char *const MsgNotaJaExiste = "Numero de nota fiscal já existe!";
// Shared by the header's rule and the rule for its items, notes and order links, so a closed
// invoice gives one message whichever row was touched.
const char *const MsgNaoAlteraEfetuada = "Essa nota não pode ser alterada pois já foi efetuada a entrada da mesma!";
const char *const MsgOutroRomaneio = "Nota Adicionada em Outro Romaneio";
const char *const MsgProdutoDeOutroCliente =
    "Este produto não está disponível para o cliente selecionado! Verifique o cadastro do produto ou escolha um outro produto!";

// A refusal carries its reason and no number. It does not undo anything by itself: that happens
// when responde turns it into an error.
RespostaDoArmazem recusa(const QString &motivo) { return {false, motivo, {}}; }

// The situation of a stored invoice, its row locked for the rest of the caller's transaction;
// null when the branch has no such invoice.
QVariant situacaoTravada(db::Connection &c, const QString &filial, const QString &controle)
{
    const data::Params k{texto("FilialLancamento", filial.trimmed()), texto("Controle", controle.trimmed())};
    // No locked row means no invoice, and the invalid variant returned here is what callers test
    // with isNull.
    if (db::lockRow(c, QStringLiteral("NotaFiscalDeEntrada"), k) == 0)
        return {};
    // Coalesce keeps the two cases apart: a stored invoice whose Situacao is null answers with an
    // empty text, so null still means that the invoice does not exist.
    return c.scalar(QStringLiteral("Select Coalesce(Situacao, '') From NotaFiscalDeEntrada where FilialLancamento = :FilialLancamento and "
                                   "Controle = :Controle"),
                    k);
}

// Reads without a lock, for the write rules. A missing invoice and one with a null situation both
// come back empty, so this cannot tell whether the invoice exists; situacaoTravada can.
QString situacaoGuardada(db::Connection &c, const QString &filial, const QString &controle)
{
    return c.scalar(QStringLiteral("Select Situacao From NotaFiscalDeEntrada where FilialLancamento = :F and Controle = :C"),
                    {texto("F", filial), texto("C", controle)})
        .toString()
        .trimmed();
}

// The stock units one unit of `unidade` holds; empty when the product has no such packaging.
std::optional<double> fatorDa(db::Connection &c, const QString &produto, const QString &unidade)
{
    // The factor turns an invoice quantity into stock units: with a factor of 12, 5 boxes are 60
    // units. No row at all is a refusal for the callers, which is different from a row without a
    // usable factor.
    const data::DataPacket p = c.query(QStringLiteral("Select Fator From ProdutoEmbalagem where CodigoDoProduto = :P and Unidade = :U"),
                                       {texto("P", produto.trimmed()), texto("U", unidade.trimmed())});
    if (p.rows.isEmpty())
        return std::nullopt;
    const QVariant f = p.rows.first().value(0);
    // A null, zero or negative factor counts as 1, so the result is always above zero and can be
    // divided by.
    return f.isNull() || f.toDouble() <= 0 ? 1.0 : f.toDouble();
}

// The product's smallest packaging names the unit its balance is kept in. Min picks one when
// several are marked, and gives null when none is, in which case the unit passed as senao is used.
QString unidadeDeEstoque(db::Connection &c, const QString &produto, const QString &senao)
{
    const QString u = c.scalar(QStringLiteral("Select Min(Unidade) From ProdutoEmbalagem where CodigoDoProduto = :P and UnidadeMinima = 'SIM'"),
                               {texto("P", produto.trimmed())})
                          .toString()
                          .trimmed();
    return u.isEmpty() ? senao.trimmed() : u;
}

// --- rights and rules of the provider's rows ---------------------------------------------------

// A column whose stored value the client may not move (the key the server gave).
void naoMuda(const data::Delta &delta, const char *tabela, const char *coluna)
{
    // Modified rows are tested, and of those just the ones whose delta carries the column. Values
    // are compared trimmed, so padding from a fixed-width column is no change. Inserts pass
    // because the provisional key is replaced by the numbering.
    for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(coluna)))
        if (r.kind == UpdateKind::Modify && r.carried && r.before.toString().trimmed() != r.after.toString().trimmed())
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("%1 é gravado pelo servidor").arg(QLatin1String(coluna)));
}

// The rights test of the provider, run over the whole delta: a throw here refuses it. It asks
// whose rows these are and which columns were sent, while regraDaNota asks whether the invoice's
// state allows the change.
void direitosDaNota(const data::Delta &delta, const db::ProviderWriter &w)
{
    // The link table is tested by FilialLancamento like the other three; it has that column even
    // though it names the invoice's Controle differently.
    for (const char *t : {"NotaFiscalDeEntrada", "NotaFiscalDeEntradaItem", "NotaFiscalDeEntradaObs", "PedidoNotaFiscalDeEntrada"})
        daFilialDaSessao(delta, w, t, "FilialLancamento");
    naoMuda(delta, "NotaFiscalDeEntrada", "Controle");
    // a new invoice may say what the server writes anyway; a stored one's state moves only by the methods
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("NotaFiscalDeEntrada"), QStringLiteral("Situacao"))) {
        const QString depois = r.after.toString().trimmed();
        // A new invoice may leave the situation empty or say AguardandoRomaneio. A stored one may
        // send it back unchanged; any other value is refused, since a screen could otherwise mark
        // an entry as done with no stock booked.
        if ((r.kind == UpdateKind::Insert && !depois.isEmpty() && depois != QLatin1String(AguardandoRomaneio))
            || (r.kind == UpdateKind::Modify && r.carried && r.before.toString().trimmed() != depois))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Situacao é gravado pelo servidor"));
    }
    colunaDoServidor(delta, "NotaFiscalDeEntrada", "OrigemDaNota", false);
    colunaDoServidor(delta, "NotaFiscalDeEntrada", "CodigoAgendamento", true);
    // PalletGerado is set by seguimentoDaNota and MovimentacaoDeEntrada, and Divergencia by
    // ConferenciaNotaDeEntrada; a value from the screen would pass for their result.
    colunaDoServidor(delta, "NotaFiscalDeEntradaItem", "PalletGerado", false);
    colunaDoServidor(delta, "NotaFiscalDeEntradaItem", "Divergencia", true);
}

// Returns the reason for a refusal, or an empty text to accept. Deletes and changes are judged by
// the situation stored in the database and not by what the row says.
QString regraDoCabecalho(db::Connection &c, UpdateKind kind, const data::Params &v)
{
    const QString filial = valorDe(v, "FilialLancamento"), controle = valorDe(v, "Controle");
    if (kind == UpdateKind::Delete)
        return motivoParaNaoApagarANota(situacaoGuardada(c, filial, controle));
    // A stored invoice is held to its state alone: the required columns and the duplicate number
    // are tests for new ones.
    if (kind == UpdateKind::Modify)
        return notaFechada(situacaoGuardada(c, filial, controle)) ? s(MsgNaoAlteraEfetuada) : QString();
    if (kind != UpdateKind::Insert)
        return {};
    // The rule asks for values by column name through this lambda and so needs to know nothing of
    // the parameter list.
    if (const QString falta = faltaNoCabecalhoDaNota([&v](const char *coluna) { return valorDe(v, coluna); }); !falta.isEmpty())
        return falta;
    // a stored row's change comes here with its new values: only a new invoice is held to the test
    if (existe(c, "Select Controle From NotaFiscalDeEntrada where FilialLancamento = :F and Controle = :C", {texto("F", filial), texto("C", controle)}))
        return {};
    // two workstations storing one number queue here; an edit to a stored invoice is not held to it
    travaNumeroDasNotasDeEntrada(c);
    // This must run after the lock above: read before it, two sessions could both find the number
    // free. The branch is not part of the test, so a series and number stored in one branch is
    // refused in another.
    if (existe(c, "Select Controle From NotaFiscalDeEntrada where SerieDaNotaFiscal = :S and NotaFiscal = :N",
               {texto("S", valorDe(v, "SerieDaNotaFiscal")), texto("N", valorDe(v, "NotaFiscal"))}))
        return s(MsgNotaJaExiste);
    return {};
}

// The write rule of the four invoice tables. The header goes to regraDoCabecalho; for the others
// the state of the invoice they belong to decides first, and items then go through their own
// tests. An empty text accepts the row.
QString regraDaNota(db::Connection &c, const QString &tabela, UpdateKind kind, const data::Params &v)
{
    if (kind == UpdateKind::Unmodified)
        return {};
    // Table names are compared without regard to case here and below, so a delta may spell them
    // either way.
    if (tabela.compare(QLatin1String("NotaFiscalDeEntrada"), Qt::CaseInsensitive) == 0)
        return regraDoCabecalho(c, kind, v);
    const bool ligacao = tabela.compare(QLatin1String("PedidoNotaFiscalDeEntrada"), Qt::CaseInsensitive) == 0;
    const QString filial = valorDe(v, "FilialLancamento");
    // The order link calls the invoice's key ControleNotaFiscal. Reading Controle there would look
    // up the wrong invoice or none.
    const QString controle = valorDe(v, ligacao ? "ControleNotaFiscal" : "Controle");
    const QString situacao = situacaoGuardada(c, filial, controle);
    // A closed invoice refuses inserts, changes and deletes of its items, notes and links alike,
    // because its goods are already in stock.
    if (notaFechada(situacao))
        return s(MsgNaoAlteraEfetuada);
    // Notes, order links and deleted items need no more than an open invoice.
    if (tabela.compare(QLatin1String("NotaFiscalDeEntradaItem"), Qt::CaseInsensitive) != 0 || kind == UpdateKind::Delete)
        return {};
    // The item is put into the rule's own type, so the situation and the typed values are judged
    // together by recusaDoItemDeEntrada.
    ItemDigitado item;
    item.situacao = situacao;
    item.produto = valorDe(v, "CodigoDoProduto");
    item.quantidade = numeroDe(v, "Quantidade");
    item.valorUnitario = numeroDe(v, "ValorUnitario");
    if (const RecusaDoItem r = recusaDoItemDeEntrada(item); !r.mensagem.isEmpty())
        return r.mensagem;
    // The client is taken from the stored header, so the header has to be written before its items
    // are tested.
    const QString cliente = c.scalar(QStringLiteral("Select Cliente From NotaFiscalDeEntrada where FilialLancamento = :F and Controle = :C"),
                                     {texto("F", filial), texto("C", controle)})
                                .toString()
                                .trimmed();
    // The product must be registered for both this client and this branch; the same code under
    // another client is refused.
    if (!existe(c, "Select CodigoDoProduto From PRODUTO where CodigoDoProduto = :P and Cliente = :J and Filial = :F",
                {texto("P", valorDe(v, "CodigoDoProduto")), texto("J", cliente), texto("F", filial)}))
        return s(MsgProdutoDeOutroCliente);
    // The check and the stock entry both need the packaging's factor, so an item without one is
    // stopped while the user can still correct it. Both ask again later, since the packaging may
    // be gone by then.
    if (!fatorDa(c, valorDe(v, "CodigoDoProduto"), valorDe(v, "Unidade")))
        return QStringLiteral("O produto não tem a embalagem %1").arg(valorDe(v, "Unidade"));
    return {};
}

// Fills in what the server decides on a new row by changing v in place; changed and deleted rows
// are left as they are. The empty result means no refusal.
QString seguimentoDaNota(db::Connection &, const QString &tabela, UpdateKind kind, data::Params &v, const db::ProviderWriter &w)
{
    if (kind != UpdateKind::Insert)
        return {};
    if (tabela.compare(QLatin1String("NotaFiscalDeEntrada"), Qt::CaseInsensitive) == 0) {
        // The situation is set whatever the row said, so a new invoice starts at
        // AguardandoRomaneio, the one state EntradaSaldo accepts.
        defineValor(v, "Situacao", QLatin1String(AguardandoRomaneio));
        defineValor(v, "Cadastro", w.now, FieldType::DateTime);
    } else if (tabela.compare(QLatin1String("NotaFiscalDeEntradaItem"), Qt::CaseInsensitive) == 0) {
        defineValor(v, "PalletGerado", QStringLiteral("NAO"));
        // An item without a location gets 000000, the same default MovimentacaoDeEntrada uses when
        // it creates the lot.
        if (valorDe(v, "CodigoDeLocalizacao").isEmpty())
            defineValor(v, "CodigoDeLocalizacao", QStringLiteral("000000"));
    }
    return {};
}

void registraProvider(appserver::DbService &db)
{
    db::ProviderRegistry &r = db.providers(kLogistica);
    // the screen's searches are its own statements, guarded as client SQL
    db::ProviderDef nota{QString::fromLatin1(ProviderNFDeEntrada),
                         QStringLiteral("Select * From NotaFiscalDeEntrada Where FilialLancamento=:P0 and Situacao = :P1"), true, false, {}, {}};
    // The three lists follow the invoice's branch and Controle. In each pair the first name is the
    // invoice's column and the second the statement's parameter, which is why the order link pairs
    // Controle with ControleNotaFiscal.
    nota.details << detalhe("SQLDataSet_NFDeEntradaItem",
                            "Select * From NotaFiscalDeEntradaItem where FilialLancamento = :FilialLancamento and Controle = :Controle "
                            "order by Sequencia",
                            {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}})
                 << detalhe("SQLDataSet_NFDeEntradaObs",
                            "Select * From NotaFiscalDeEntradaObs where FilialLancamento = :FilialLancamento and Controle = :Controle "
                            "order by Sequencia",
                            {{"FilialLancamento", "FilialLancamento"}, {"Controle", "Controle"}})
                 << detalhe("SQLDataSet_PDNotaFiscalEntrada",
                            "Select * From PedidoNotaFiscalDeEntrada where FilialLancamento = :FilialLancamento and "
                            "ControleNotaFiscal = :ControleNotaFiscal",
                            {{"FilialLancamento", "FilialLancamento"}, {"Controle", "ControleNotaFiscal"}});
    // the workstation's provisional key never stays: one counter per branch, twelve digits
    nota.numbered << sempreNumerado("Controle", "NotaFiscalDeEntrada", "FilialLancamento");
    // Both branch columns are stamped. FilialLancamento is part of the key by which items, notes
    // and order links find their invoice, so it cannot be left to the screen.
    nota.stamped << db::StampedField{QStringLiteral("FilialLancamento"), db::StampedField::From::Branch}
                 << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch};
    nota.checkWrite = direitosDaNota;
    nota.writeMenu = {QString::fromLatin1(FormNotaFiscalDeEntrada)};
    nota.allOrNothing = true;
    r.add(nota);
    // Rules are attached by table name to the database service and not to this provider's
    // definition. The four names must match the tables regraDaNota and seguimentoDaNota
    // distinguish.
    db.addTableRule({{QStringLiteral("NotaFiscalDeEntrada"), QStringLiteral("NotaFiscalDeEntradaItem"), QStringLiteral("NotaFiscalDeEntradaObs"),
                      QStringLiteral("PedidoNotaFiscalDeEntrada")},
                     {}, regraDaNota, {}, seguimentoDaNota});
}

// --- the stock entry's steps -------------------------------------------------------------------

struct ItemDaNota {
    // One invoice item as the stock entry and the check use it. Quantidade is in the invoice's
    // unit; fator stays 1 until MovimentacaoDeEntrada fills it in, so multiplying the two before
    // that gives no stock quantity. An empty pedido means the item came without an order.
    QString sequencia, produto, unidade, lote, posicao, responsavel, pedido;
    double quantidade = 0, valor = 0, fator = 1;
    QVariant validade;
};

QList<ItemDaNota> itensDaNota(db::Connection &c, const QString &filial, const QString &controle)
{
    QList<ItemDaNota> out;
    // Values are read by position below, so a column added or moved in this statement changes the
    // indexes 0 to 9 with it.
    const data::DataPacket p = c.query(
        QStringLiteral("Select Sequencia, CodigoDoProduto, Unidade, LoteDeOrigem, CodigoDeLocalizacao, Responsavel, ControlePedido, Quantidade, "
                       "ValorUnitario, Validade From NotaFiscalDeEntradaItem where FilialLancamento = :F and Controle = :C order by Sequencia"),
        {texto("F", filial), texto("C", controle)});
    for (const auto &row : p.rows) {
        ItemDaNota i;
        i.sequencia = row.value(0).toString().trimmed();
        i.produto = row.value(1).toString().trimmed();
        i.unidade = row.value(2).toString().trimmed();
        i.lote = row.value(3).toString().trimmed();
        i.posicao = row.value(4).toString().trimmed();
        i.responsavel = row.value(5).toString().trimmed();
        i.pedido = row.value(6).toString().trimmed();
        i.quantidade = row.value(7).toDouble();
        i.valor = row.value(8).toDouble();
        // The expiry stays a variant so that a missing date is written to the lot as null and not
        // as some date.
        i.validade = row.value(9);
        out.append(i);
    }
    return out;
}

// The balance of the product after `quantidade` stock units came in; its row, locked, queues the
// sessions moving one product, so its movements' numbers never repeat.
double sobeSaldo(db::Connection &c, const QString &produto, const QString &unidade, double quantidade)
{
    const data::Params k{texto("CodigoDoProduto", produto)};
    // A product that never moved has no balance row to lock, so one is created with zero and
    // locked at once. The quantity is then added by the same update as for any other product.
    if (db::lockRow(c, QStringLiteral("ProdutoSaldo"), k) == 0) {
        c.exec(QStringLiteral("Insert into ProdutoSaldo (CodigoDoProduto, Saldo, Unidade) values (:CodigoDoProduto, 0, :U)"),
               k + data::Params{texto("U", unidade)});
        db::lockRow(c, QStringLiteral("ProdutoSaldo"), k);
    }
    // ProdutoSaldo and PRODUTO.Estoque rise by the same amount in one transaction; a change to one
    // must be made to the other or the two balances drift apart. A null balance counts as zero.
    c.exec(QStringLiteral("Update ProdutoSaldo set Saldo = Coalesce(Saldo, 0) + :Q where CodigoDoProduto = :CodigoDoProduto"),
           k + data::Params{numero("Q", quantidade)});
    c.exec(QStringLiteral("Update PRODUTO set Estoque = Coalesce(Estoque, 0) + :Q where CodigoDoProduto = :CodigoDoProduto"),
           k + data::Params{numero("Q", quantidade)});
    // Read back while the row is still locked, so this is the balance right after this movement:
    // 100 in stock and 60 coming in give 160, which is the figure the movement records.
    return c.scalar(QStringLiteral("Select Saldo From ProdutoSaldo where CodigoDoProduto = :CodigoDoProduto"), k).toDouble();
}

// The named responsible person's balance of the product, or the client's base row.
void sobeSaldoDoResponsavel(db::Connection &c, const QString &filial, const QString &cliente, const QString &produto,
                            const QString &responsavel, double quantidade)
{
    QString codigo = responsavel;
    QString base = QStringLiteral("NAO");
    if (codigo.isEmpty()) {
        base = QStringLiteral("SIM");
        // With nobody named, the quantity goes to the client's existing base row, whichever code
        // it has; Min settles on one if there are several.
        codigo = c.scalar(QStringLiteral("Select Min(CodigoDoResponsavel) From PRODUTOESTOQUERESPONSAVEL where Filial = :F and Cnpj = :J and "
                                         "CodigoDoProduto = :P and Base = 'SIM'"),
                          {texto("F", filial), texto("J", cliente), texto("P", produto)})
                     .toString()
                     .trimmed();
        // No base row exists yet, so the insert below creates it under 000000 with Base SIM.
        if (codigo.isEmpty())
            codigo = QStringLiteral("000000");
    }
    const data::Params k{texto("F", filial), texto("J", cliente), texto("P", produto), texto("R", codigo)};
    // The update comes first and its row count tells whether the row exists. On zero rows the
    // insert starts the balance at this quantity. Base is written by the insert alone, so an
    // existing row keeps its mark.
    if (c.exec(QStringLiteral("Update PRODUTOESTOQUERESPONSAVEL set Saldo = Coalesce(Saldo, 0) + :Q where Filial = :F and Cnpj = :J and "
                              "CodigoDoProduto = :P and CodigoDoResponsavel = :R"),
               k + data::Params{numero("Q", quantidade)})
        == 0)
        c.exec(QStringLiteral("Insert into PRODUTOESTOQUERESPONSAVEL (Filial, Cnpj, CodigoDoProduto, CodigoDoResponsavel, Saldo, Base) "
                              "values (:F, :J, :P, :R, :Q, :B)"),
               k + data::Params{numero("Q", quantidade), texto("B", base)});
}

// The order item's open quantity and the stock units one of its units holds.
struct ItemDoPedido {
    // Stays false when the order does not have the product; aberto is then 0 and fator 1, so
    // callers can calculate with the result without a test.
    bool existe = false;
    double aberto = 0, fator = 1;
};

// The open quantity is in the order item's own unit: 10 ordered and 2 received leave 8. It goes
// negative once more was received than ordered.
ItemDoPedido itemDoPedido(db::Connection &c, const QString &filial, const QString &pedido, const QString &produto)
{
    const data::DataPacket p = c.query(QStringLiteral("Select Coalesce(QuantidadePedida, 0) - Coalesce(QuantidadeRecebida, 0), Unidade From PedidoItem "
                                                      "where FilialLancamento = :F and Controle = :C and CodigoDoProduto = :P"),
                                       {texto("F", filial), texto("C", pedido), texto("P", produto)});
    if (p.rows.isEmpty())
        return {};
    const QString unidade = p.rows.first().value(1).toString().trimmed();
    // A blank unit, or one the product has no packaging for, counts as one stock unit each. Unlike
    // the invoice's unit, this is no reason to refuse.
    return {true, p.rows.first().value(0).toDouble(), unidade.isEmpty() ? 1.0 : fatorDa(c, produto, unidade).value_or(1.0)};
}

// --- the wire -----------------------------------------------------------------------------

// A refusal reaches the screen as an error with its reason; the call's transaction is undone.
QVariant responde(const RespostaDoArmazem &r)
{
    // Throwing matters here: a method may have written some rows before it refused, and a plain
    // false would let them be committed.
    if (!r.feito)
        throw RemoteError(QStringLiteral("denied"), r.motivo);
    return QVariant(true);
}

} // namespace

// Puts a waiting invoice on a receiving list of its own and moves it to AguardandoConferencia. The
// invoice's row is locked by the first statement, so of two sessions sending the same invoice the
// second waits, then finds the new state and is refused.
RespostaDoArmazem EntradaSaldo(db::Connection &c, const QString &filial, const QString &usuario, const QString &controle, const QDateTime &agora)
{
    const QVariant situacao = situacaoTravada(c, filial, controle);
    if (situacao.isNull())
        return recusa(QStringLiteral("Nota fiscal não encontrada nesta filial"));
    // Every state but AguardandoRomaneio gives this one message, including an invoice already
    // checked or entered.
    if (situacao.toString().trimmed() != QLatin1String(AguardandoRomaneio))
        return recusa(s(MsgOutroRomaneio));
    const data::Params k{texto("F", filial.trimmed()), texto("C", controle.trimmed())};
    if (!existe(c, "Select Sequencia From NotaFiscalDeEntradaItem where FilialLancamento = :F and Controle = :C", k))
        return recusa(QStringLiteral("A nota não tem itens e não pode ir para um romaneio"));
    // The counter has the branch in its name, as in RomaneioEntrada.01, so each branch counts for
    // itself; the table and column are passed along for the search of a free number. A result of
    // 57 becomes 000000000057.
    const QString romaneio = doze(db::nextFreeNumber(c, QStringLiteral("RomaneioEntrada.") + filial.trimmed(),
                                                     {QStringLiteral("RomaneioEntrada"), QStringLiteral("ControleRomaneio"), 12,
                                                      {texto("FilialLancamento", filial.trimmed())}}));
    c.exec(QStringLiteral("Insert into RomaneioEntrada (FilialLancamento, ControleRomaneio, DataHora, Usuario) values (:F, :R, :D, :U)"),
           k + data::Params{texto("R", romaneio), momento("D", agora), texto("U", usuario)});
    // The list is stored before the line that refers to it, and both before the invoice moves on,
    // so the state never speaks of a list that is not there.
    c.exec(QStringLiteral("Insert into RomaneioEntradaItem (FilialLancamento, ControleRomaneio, ControleNotaFiscaldeEntrada) values (:F, :R, :C)"),
           k + data::Params{texto("R", romaneio)});
    c.exec(QStringLiteral("Update NotaFiscalDeEntrada set Situacao = :S where FilialLancamento = :F and Controle = :C"),
           k + data::Params{texto("S", QLatin1String(AguardandoConferencia))});
    // The list's number goes back to a caller inside the server; responde does not pass it on, so
    // the screen gets true.
    return {true, {}, romaneio};
}

// Compares each item with what its order still has open and stores the difference, then moves a
// waiting invoice to AguardandoEntrada. No stock and no order quantity changes here, so it may be
// repeated.
RespostaDoArmazem ConferenciaNotaDeEntrada(db::Connection &c, const QString &filial, const QString &controle)
{
    const QVariant situacao = situacaoTravada(c, filial, controle);
    if (situacao.isNull())
        return recusa(QStringLiteral("Nota fiscal não encontrada nesta filial"));
    const QString f = filial.trimmed(), n = controle.trimmed();
    for (const ItemDaNota &i : itensDaNota(c, f, n)) {
        // An item without an order has nothing to be compared with; its Divergencia keeps the
        // value it had.
        if (i.pedido.isEmpty())
            continue;
        const std::optional<double> fator = fatorDa(c, i.produto, i.unidade);
        // Items before this one may already be updated, so a caller other than responde must roll
        // back on a refusal.
        if (!fator)
            return recusa(QStringLiteral("O produto %1 não tem a embalagem %2").arg(i.produto, i.unidade));
        const ItemDoPedido p = itemDoPedido(c, f, i.pedido, i.produto);
        // Both sides are turned into stock units first, since invoice and order may use different
        // packagings. With 8 boxes on the invoice, 10 open on the order and 12 units a box, the
        // result is 96 - 120 = -24, that is short. Above zero means more came than was open, and a
        // product not on the order shows its whole quantity.
        c.exec(QStringLiteral("Update NotaFiscalDeEntradaItem set Divergencia = :D where FilialLancamento = :F and Controle = :C and Sequencia = :S"),
               {numero("D", i.quantidade * *fator - p.aberto * p.fator), texto("F", f), texto("C", n), texto("S", i.sequencia)});
    }
    // Just an invoice in AguardandoConferencia moves on. In any other state the differences are
    // stored and the state stays, so a late check cannot reopen an entry already made.
    if (situacao.toString().trimmed() == QLatin1String(AguardandoConferencia))
        c.exec(QStringLiteral("Update NotaFiscalDeEntrada set Situacao = :S where FilialLancamento = :F and Controle = :C"),
               {texto("S", QLatin1String(AguardandoEntrada)), texto("F", f), texto("C", n)});
    return {true, {}, {}};
}

// Books an invoice's goods into stock, one item at a time: lot, product balance, movement,
// responsible person's balance, order, and last the invoice's state. Refusals come before the
// first booking. Everything runs in the caller's transaction under the invoice's lock, and an
// exception on the way needs that transaction undone.
RespostaDoArmazem MovimentacaoDeEntrada(db::Connection &c, const EntradaNoEstoque &e, const std::function<void(int)> &aposItem)
{
    if (e.entradaSaida.trimmed() != QLatin1String("ENTRADA"))
        return recusa(QStringLiteral("Somente a entrada de mercadorias é feita pela nota fiscal de entrada"));
    const QString filial = e.filial.trimmed(), controle = e.controle.trimmed();
    // The lock comes before the state is read, so a second call waits for the first and then sees
    // EntradaEfetuada.
    const QVariant situacao = situacaoTravada(c, filial, controle);
    if (situacao.isNull())
        return recusa(QStringLiteral("Nota fiscal não encontrada nesta filial"));
    // a second click booked the goods twice
    if (situacao.toString().trimmed() == QLatin1String(EntradaEfetuada))
        return recusa(QStringLiteral("A entrada desta nota já foi efetuada"));
    QList<ItemDaNota> itens = itensDaNota(c, filial, controle);
    if (itens.isEmpty())
        return recusa(QStringLiteral("A nota não tem itens"));
    // every unit is known before anything is booked
    for (ItemDaNota &i : itens) {
        const std::optional<double> fator = fatorDa(c, i.produto, i.unidade);
        if (!fator)
            return recusa(QStringLiteral("O produto %1 não tem a embalagem %2").arg(i.produto, i.unidade));
        // The factor is kept in the item, so the booking loop below uses the very value that was
        // tested here.
        i.fator = *fator;
    }
    const QString cliente = c.scalar(QStringLiteral("Select Cliente From NotaFiscalDeEntrada where FilialLancamento = :F and Controle = :C"),
                                     {texto("F", filial), texto("C", controle)})
                                .toString()
                                .trimmed();
    // The outer trim removes the joining space when either part is blank. The text is cut to 100
    // characters so that a long one does not stop the entry.
    const QString historico = (e.historico.trimmed() + u' ' + e.numeroESerie.trimmed()).trimmed().left(100);
    // The movement points to its document as branch and Controle joined: 01 and 000000009502 give
    // 01000000009502, the same form in which the screen sends the key.
    const QString chave = (filial + controle).left(30);
    // Data gets the day at midnight and DataHora the full moment, both from the one time passed
    // in, so all items of an entry share them.
    const QDateTime dia(e.agora.date(), QTime(0, 0));
    int n = 0;
    for (const ItemDaNota &i : itens) {
        // Stock units from here on: 5 boxes of 12 are 60. The lot and the moved quantity keep the
        // 5, while the balances and the movement's Quantidade take the 60.
        const double emEstoque = i.quantidade * i.fator;
        const QString lote = doze(db::nextFreeNumber(c, QStringLiteral("PRODUTOESTOQUELOTE.") + filial,
                                                     {QStringLiteral("PRODUTOESTOQUELOTE"), QStringLiteral("Lote"), 12, {texto("Filial", filial)}}));
        // The lot's balance and price stay in the invoice's unit, which is stored next to them.
        // Adding lot balances to ProdutoSaldo without the factor would mix boxes with units.
        c.exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote, Validade, LoteDeOrigem, Localizacao, Saldo, Unidade, "
                              "ValorUnitario, EntradaFilialLancamento, EntradaControle) values (:F, :P, :L, :V, :O, :Pos, :Q, :U, :Val, :F, :C)"),
               {texto("F", filial), texto("P", i.produto), texto("L", lote), Param{QStringLiteral("V"), i.validade, FieldType::DateTime},
                texto("O", i.lote), texto("Pos", i.posicao.isEmpty() ? QStringLiteral("000000") : i.posicao), numero("Q", i.quantidade),
                texto("U", i.unidade), numero("Val", i.valor), texto("C", controle)});
        // Found before the balance is raised, because a product's first entry creates its balance
        // row with this unit.
        const QString unidade = unidadeDeEstoque(c, i.produto, i.unidade);
        const double saldo = sobeSaldo(c, i.produto, unidade, emEstoque);
        // This has to follow sobeSaldo: the balance row it locked keeps another session from
        // taking the same sequence for this product.
        const QString sequencia = db::nextInGroup(c, QStringLiteral("ProdutoSaldoMov"), QStringLiteral("Sequencia"), 10,
                                                  {texto("CodigoDoProduto", i.produto)});
        // The movement holds both views of the quantity, as invoiced and in stock units, and the
        // balance it led to, so the product's history can be read without adding up earlier rows.
        c.exec(QStringLiteral("Insert into ProdutoSaldoMov (CodigoDoProduto, Sequencia, EntradaSaida, TipoDeMovimento, Data, DataHora, "
                              "QuantidadeMovimentada, UnidadeMovimentada, Quantidade, Unidade, Saldo, Historico, Origem, ChaveDoDocumento) "
                              "values (:P, :S, 'ENTRADA', :T, :D, :DH, :QM, :UM, :Q, :U, :Saldo, :H, :O, :K)"),
               {texto("P", i.produto), texto("S", sequencia), texto("T", e.tipoDeMovimento.trimmed().left(30)), momento("D", dia),
                momento("DH", e.agora), numero("QM", i.quantidade), texto("UM", i.unidade), numero("Q", emEstoque), texto("U", unidade),
                numero("Saldo", saldo), texto("H", historico), texto("O", e.historico.trimmed().left(30)), texto("K", chave)});
        // Takes stock units too, so that the responsible persons' balances can be compared with
        // the product's.
        sobeSaldoDoResponsavel(c, filial, cliente, i.produto, i.responsavel, emEstoque);
        if (!i.pedido.isEmpty()) {
            // An item may name an order that does not have its product; the goods still enter the
            // stock and the order is left alone.
            const ItemDoPedido p = itemDoPedido(c, filial, i.pedido, i.produto);
            if (p.existe)
                c.exec(QStringLiteral("Update PedidoItem set QuantidadeRecebida = Coalesce(QuantidadeRecebida, 0) + :Q where FilialLancamento = :F "
                                      "and Controle = :C and CodigoDoProduto = :P"),
                       {numero("Q", emEstoque / p.fator), texto("F", filial), texto("C", i.pedido), texto("P", i.produto)});
        }
        c.exec(QStringLiteral("Update NotaFiscalDeEntradaItem set PalletGerado = 'SIM' where FilialLancamento = :F and Controle = :C and Sequencia = :S"),
               {texto("F", filial), texto("C", controle), texto("S", i.sequencia)});
        // The optional callback gets the count of items booked so far, starting at 1, before the
        // invoice is closed. If it throws, the closing update below does not run.
        if (aposItem)
            aposItem(++n);
    }
    // The state changes last, after every item is booked, and it is what the test at the top reads
    // when the entry is asked for again.
    c.exec(QStringLiteral("Update NotaFiscalDeEntrada set Situacao = :S where FilialLancamento = :F and Controle = :C"),
           {texto("S", QLatin1String(EntradaEfetuada)), texto("F", filial), texto("C", controle)});
    return {true, {}, {}};
}

// Registers the invoice's three methods and, through the calls at the end, those for booking, mail
// and electronic invoices. Without a database the provider and its write rules are left out and
// the methods still added.
void registraNotasDeEntrada(appserver::Server &server, appserver::DbService *database)
{
    if (database)
        registraProvider(*database);
    auto &m = server.methods();
    using appserver::MethodRight;
    const MethodRight daTela = MethodRight::menu({QString::fromLatin1(FormNotaFiscalDeEntrada)});
    // The branch and the user are the session's: the arguments that name them are not trusted.
    m.add(kLogistica, QStringLiteral("EntradaSaldo"), daTela, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        // The session gives the branch and the login, the call just the Controle as argument 1;
        // the clock is read once so that the list carries a single moment.
        return responde(EntradaSaldo(ctx.db(), filialDaSessao(ctx), ctx.session().user().login, a.text(1), ctx.clock().now()));
    });
    // the import screen, opened from the dock booking, sends each invoice it stored to the check
    m.add(kLogistica, QStringLiteral("ConferenciaNotaDeEntrada"),
          MethodRight::menu({QString::fromLatin1(FormNotaFiscalDeEntrada), QString::fromLatin1(FormAgendamentoNotaFiscal)}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        return responde(ConferenciaNotaDeEntrada(ctx.db(), filialDaSessao(ctx), a.text(1)));
    });
    // (packet, "ENTRADA", kind, history, branch + Controle, number and series, login, client): the
    // items are read again from the database, the client from the invoice.
    m.add(kLogistica, QStringLiteral("MovimentacaoDeEntradaESaida"), daTela, [](appserver::CallContext &ctx, appserver::CallArgs &a) {
        const QString filial = filialDaSessao(ctx);
        // Branch and Controle arrive joined in argument 4. The prefix must be the session's branch
        // and is then cut off by its length: for branch 01, 01000000009502 leaves 000000009502.
        const QString chave = a.text(4).trimmed();
        if (!chave.startsWith(filial))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("A nota não é da filial do usuário"));
        // The values go in by position, so their order has to follow the fields of
        // EntradaNoEstoque: branch, key, direction, kind, history, number with series, moment.
        EntradaNoEstoque e{filial, chave.mid(filial.size()), a.text(1), a.text(2), a.text(3), a.text(5), ctx.clock().now()};
        return responde(MovimentacaoDeEntrada(ctx.db(), e));
    });
    registraAgendamentoDeNotas(server);
    registraCorreioDaNotaDeEntrada(server);
    registraNotasEletronicas(server);
}

// Stores one order and one invoice that brings part of it, so that receiving list, check and stock
// entry can be tried in turn. Parents are written before the rows that refer to them, and the keys
// are fixed so that a second run finds the rows in place.
void semeiaNotasDeEntradaDaDemo(db::Connection &c)
{
    const QString filial = QStringLiteral("01"), deposito = QStringLiteral("61.234.567/0001-17");
    const QString fornecedor = QStringLiteral("33.445.566/0001-86");
    const QString pedido = QStringLiteral("000000009501"), nota = QStringLiteral("000000009502");
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    // The order is found again by branch and Controle. Its dates are set by the separate update
    // below, which touches them just while the arrival is still null, so a later start does not
    // move them.
    semeia(c, "Pedido", {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
           {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Filial"), QStringLiteral("Pedido"),
            QStringLiteral("SerieDoPedido"), QStringLiteral("Emissao"), QStringLiteral("Cliente"), QStringLiteral("Remetente"),
            QStringLiteral("Destinatario"), QStringLiteral("Situacao"), QStringLiteral("Status"), QStringLiteral("TipoDePedido")},
           {filial, pedido, filial, QStringLiteral("009501"), QStringLiteral("UNI"), hoje.addDays(-2), deposito, fornecedor, deposito,
            QLatin1String(AguardandoRomaneio), QStringLiteral("ABERTO"), QStringLiteral("ARMAZEM")});
    // it arrives in three days: its invoice is offered the dock slots up to then
    c.exec(QStringLiteral("Update Pedido set ChegadaDaMercadoria = :D, SaidaDaMercadoria = :S, Entregar = :S where FilialLancamento = :F and "
                          "Controle = :C and ChegadaDaMercadoria is null"),
           {momento("D", hoje.addDays(3)), momento("S", hoje.addDays(5)), texto("F", filial), texto("C", pedido)});
    const QStringList colunasDoPedido{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDoProduto"),
                                      QStringLiteral("Unidade"), QStringLiteral("ValorUnitario"), QStringLiteral("TotalDoItem"),
                                      QStringLiteral("QuantidadeLiberada"), QStringLiteral("QuantidadePedida"), QStringLiteral("QuantidadeRecebida")};
    // The product is part of the order item's key, as itemDoPedido looks an item up by order and
    // product.
    const QStringList kPedido{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDoProduto")};
    // ten boxes of screws and forty kits, of which the demo invoice brings eight boxes and forty kits
    semeia(c, "PedidoItem", kPedido, colunasDoPedido,
           {filial, pedido, QStringLiteral("0000000001"), QStringLiteral("CX"), 35.0, 350.0, 10.0, 10.0, 0.0});
    // The totals follow from quantity and price: 10 x 35.00 = 350.00 for the boxes and 40 x 19.90
    // = 796.00 for the kits. Nothing is received yet, so both are fully open.
    semeia(c, "PedidoItem", kPedido, colunasDoPedido,
           {filial, pedido, QStringLiteral("0000000002"), QStringLiteral("UN"), 19.9, 796.0, 40.0, 40.0, 0.0});
    // The header has to agree with the items below: 280.00 + 796.00 = 1076.00, and 8 boxes with 40
    // kits make 48 volumes. It starts at AguardandoRomaneio, so EntradaSaldo can take it.
    semeia(c, "NotaFiscalDeEntrada", {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
           {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Filial"), QStringLiteral("SerieDaNotaFiscal"),
            QStringLiteral("NotaFiscal"), QStringLiteral("Emissao"), QStringLiteral("Entrada"), QStringLiteral("Cadastro"), QStringLiteral("Cliente"),
            QStringLiteral("Remetente"), QStringLiteral("Destinatario"), QStringLiteral("Situacao"), QStringLiteral("ValorTotalDosProdutos"),
            QStringLiteral("TotalDaNota"), QStringLiteral("QuantidadeDeVolumes"), QStringLiteral("PesoBruto"), QStringLiteral("Cfop")},
           {filial, nota, filial, QStringLiteral("UNI"), QStringLiteral("00009502"), hoje.addDays(-1), hoje, hoje, deposito, fornecedor, deposito,
            QLatin1String(AguardandoRomaneio), 1076.0, 1076.0, 48, 32.8, QStringLiteral("1949")});
    const QStringList colunasDoItem{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Sequencia"),
                                    QStringLiteral("CodigoDoProduto"), QStringLiteral("CodigoDeLocalizacao"), QStringLiteral("Quantidade"),
                                    QStringLiteral("Unidade"), QStringLiteral("ValorUnitario"), QStringLiteral("TotalDoItem"), QStringLiteral("Desconto"),
                                    QStringLiteral("LoteDeOrigem"), QStringLiteral("PalletGerado"), QStringLiteral("ControlePedido")};
    const QStringList kItem{QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Sequencia")};
    // Eight boxes against the ten ordered, at 35.00 each, give 280.00. The check therefore shows
    // this item short by two boxes, counted in stock units.
    semeia(c, "NotaFiscalDeEntradaItem", kItem, colunasDoItem,
           {filial, nota, QStringLiteral("001"), QStringLiteral("0000000001"), QStringLiteral("000000"), 8.0, QStringLiteral("CX"), 35.0, 280.0, 0.0,
            QStringLiteral("L2026-12"), QStringLiteral("NAO"), pedido});
    // The forty kits match the order, so this item's check comes out at zero. Both items name the
    // order in ControlePedido; without it the check would skip them.
    semeia(c, "NotaFiscalDeEntradaItem", kItem, colunasDoItem,
           {filial, nota, QStringLiteral("002"), QStringLiteral("0000000002"), QStringLiteral("000000"), 40.0, QStringLiteral("UN"), 19.9, 796.0, 0.0,
            QString(), QStringLiteral("NAO"), pedido});
    // The notes share the items' key columns, which is why kItem serves here too.
    semeia(c, "NotaFiscalDeEntradaObs", kItem,
           {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("Sequencia"), QStringLiteral("Observacao")},
           {filial, nota, QStringLiteral("001"), QStringLiteral("MERCADORIA PALETIZADA - CONFERIR LACRES")});
    semeia(c, "PedidoNotaFiscalDeEntrada", {QStringLiteral("FilialLancamento"), QStringLiteral("ControlePedido"), QStringLiteral("ControleNotaFiscal")},
           {QStringLiteral("FilialLancamento"), QStringLiteral("ControlePedido"), QStringLiteral("ControleNotaFiscal")}, {filial, pedido, nota});
    // The demo's key was written by hand and not drawn from the counter, so branch 01's counter is
    // moved up to 9502; otherwise the numbering could later reach a key already in use.
    db::advanceCounter(c, QStringLiteral("NotaFiscalDeEntrada.01"), 9502);
    semeiaConfiguracoesDaDemo(c);
}

} // namespace cv::warehouse::server
