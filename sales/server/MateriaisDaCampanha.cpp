/*
 * Keeps the stock of campaign materials: what the screens may write to the materials and their
 * entries, and the operations that move a balance. The provider definitions and table rules work
 * as one, the first stamping and numbering rows, the second guarding the server's columns,
 * refusing changes to confirmed entries and filling in new rows. An entry is saved as waiting and
 * touches no balance until confirmaEntrada adds its items; acertaSaldo corrects a balance by hand.
 * Both lock a row, change the balance and then have gravaMovimento record the result, in that
 * order. They open no transaction, so the caller must hold one.
 */
#include "sales/server/MateriaisDaCampanha.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "platform/text/NumberFormat.h"
#include "sales/campaigns/Consultas.h"

namespace cv::sales::server {

namespace sql = consultas;
using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }
// Null and blank text both come out empty and padding is dropped, so values from fixed-width
// columns can be compared directly.
QString txt(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }
QString valor(const Params &p, const char *nome) { return txt(data::paramValue(p, QLatin1StringView(nome))); }
void poe(Params &p, const char *nome, const QVariant &v) { data::setParamValue(p, QLatin1StringView(nome), v); }
bool mesmaTabela(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Decides whether a resent value really changed, so that guardaColunas does not refuse a row
// merely for carrying a guarded column.
bool igual(const QVariant &a, const QVariant &b)
{
    // A null equals a blank text but not a zero: null against "  " gives true, null against 0.0
    // gives false, because "0" is not empty.
    const bool va = a.isNull() || !a.isValid(), vb = b.isNull() || !b.isValid();
    if (va || vb)
        return (va || txt(a).isEmpty()) == (vb || txt(b).isEmpty()) && txt(a) == txt(b);
    // One side being a number is enough to compare as numbers, so the text "5.0" equals 5. The
    // comparison is exact, with no tolerance.
    if (a.metaType().id() == QMetaType::Double || b.metaType().id() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    if (a.metaType().id() == QMetaType::QDateTime || b.metaType().id() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return txt(a) == txt(b);
}

// Every stored row a delta touches belongs to the session's branch, and a new one is stamped so.
void daFilialDaSessao(const data::Delta &delta, const char *tabela, const char *coluna, const db::ProviderWriter &w)
{
    // Inserts are skipped because the provider stamps their branch. A change or a deletion must
    // carry the stored branch, and a row that does not is refused like one of another branch.
    for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(coluna))) {
        if (r.kind == UpdateKind::Insert || r.kind == UpdateKind::Unmodified)
            continue;
        if (!r.carried || txt(r.before) != w.branch.trimmed())
            recusa(s("Este registro não pertence a esta Filial!"));
    }
}

const QString kLinhaDoSaldo = QString::fromUtf8("A Entrada já foi Confirmada e adicionada ao Saldo dos produtos...");

// The names serve twice: as columns when confirmaEntrada locks the row and as parameters of the
// entry's statements.
Params chaveDaEntrada(const QString &filial, const QString &controle)
{
    return {Param{s("FilialLancamento"), filial.trimmed()}, Param{s("Controle"), controle.trimmed()}};
}

// Empty when the entry is not stored. The situation is the first column of EntradaGravada, which
// confirmaEntrada also reads by position, so the order of that select matters to both.
QString situacaoDaEntrada(db::Connection &c, const Params &chave)
{
    const data::DataPacket r = c.query(QLatin1String(sql::EntradaGravada), chave);
    return r.rows.isEmpty() ? QString() : txt(r.rows.first().value(0));
}

// Judges a write by the entry's situation in the database, not by what the screen sent. An empty
// text accepts the write, anything else is the refusal.
QString checaMaterial(db::Connection &c, const QString &tabela, UpdateKind kind, const Params &v)
{
    if (mesmaTabela(tabela, "EntradaVRK")) {
        if (kind == UpdateKind::Insert)
            return {};
        if (situacaoDaEntrada(c, chaveDaEntrada(valor(v, "FilialLancamento"), valor(v, "Controle"))) == QLatin1String(sql::EntradaConfirmada))
            return (kind == UpdateKind::Delete ? s("Entrada não pode ser Excluida!") : s("Entrada não pode ser Alterada!")) + u'\n'
                   + kLinhaDoSaldo;
        return {};
    }
    // An item has no situation of its own and follows its entry's. A change of an item gets the
    // same message as a removal, and an entry not found gives an empty situation, which passes.
    if (mesmaTabela(tabela, "EntradaVRKItem")) {
        const QString situacao = situacaoDaEntrada(c, chaveDaEntrada(valor(v, "FilialLancamento"), valor(v, "Controle")));
        if (situacao == QLatin1String(sql::EntradaConfirmada))
            return (kind == UpdateKind::Insert ? s("Produto não pode ser incluído nesta Entrada!")
                                               : s("Produto não pode ser retirado desta Entrada!"))
                   + u'\n' + kLinhaDoSaldo;
    }
    return {};
}

// Completes a row through v, which is changed in place, and returns the refusal or an empty text.
// It serves the three tables, told apart by name.
QString segueMaterial(db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w)
{
    if (mesmaTabela(tabela, "ProdutoVRK")) {
        if (kind == UpdateKind::Insert) {
            // a new material holds nothing until an entry or an adjustment brings it in
            poe(v, "Saldo", 0.0);
            // The code is counted within the branch, so the branch is confirmed before a number is
            // taken: for "01" the counter is "ProdutoVRK.CodigoDoProduto.01", and 42 becomes
            // "000042".
            const QString filial = valor(v, "Filial");
            if (filial != w.branch.trimmed())
                return s("Este registro não pertence a esta Filial!");
            // six digits in a wider column, so the provider's numbering (padded to the column) is
            // not used; codes stored outside the counter are passed over
            const qint64 n = db::nextFreeNumber(c, s("ProdutoVRK.CodigoDoProduto.") + filial,
                                                {s("ProdutoVRK"), s("CodigoDoProduto"), 6, {Param{s("Filial"), filial}}});
            poe(v, "CodigoDoProduto", QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')));
        }
        return {};
    }
    if (mesmaTabela(tabela, "EntradaVRK")) {
        // Overwrites whatever situation was sent, so an entry cannot be born confirmed without its
        // items reaching the balance.
        if (kind == UpdateKind::Insert)
            poe(v, "Situacao", QLatin1String(sql::AguardandoConfirmacao));
        // The items go with their entry. Since checaMaterial refuses the deletion of a confirmed
        // entry, no quantity already in the balance is lost this way.
        if (kind == UpdateKind::Delete)
            c.exec(s("Delete from EntradaVRKItem where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                   chaveDaEntrada(valor(v, "FilialLancamento"), valor(v, "Controle")));
        return {};
    }
    if (mesmaTabela(tabela, "EntradaVRKItem") && kind == UpdateKind::Insert) {
        // the material is the entry's branch's, named once per entry, described as registered
        const QString filial = valor(v, "FilialLancamento");
        const QString codigo = valor(v, "CodigoDoProduto");
        // The branch and the description sent for the item are replaced, by the entry's branch and
        // the registered text.
        poe(v, "Filial", filial);
        const data::DataPacket p = c.query(QLatin1String(sql::ProdutoDaEntrada), {Param{s("Filial"), filial}, Param{s("CodigoDoProduto"), codigo}});
        if (p.rows.isEmpty())
            return s("Produto não Cadastrado!");
        poe(v, "DescricaoDoProduto", txt(p.rows.first().value(0)));
        // Counts the items already stored with this material, so it has to run before the new one
        // is written; afterwards the item would find itself.
        if (c.scalar(QLatin1String(sql::ItemRepetido), chaveDaEntrada(filial, valor(v, "Controle")) + Params{Param{s("CodigoDoProduto"), codigo}})
                       .toInt()
                   > 0)
            return s("Produto já esta Cadastrado nesta Entrada!");
    }
    return {};
}

db::NumberedField sempre(const char *campo, const char *contador, const char *por)
{
    db::NumberedField n{QLatin1String(campo), QLatin1String(contador), QLatin1String(por)};
    n.always = true;
    return n;
}

} // namespace

// Refuses a real change of a column the server owns. Inserts and deletions pass, as does a change
// that omits the column or repeats its value: a Saldo of 10 sent back as 10 is accepted, sent back
// as 12 it is denied.
void guardaColunas(const data::Delta &delta, const char *tabela, std::initializer_list<const char *> colunas)
{
    for (const char *col : colunas)
        for (const db::WrittenRow &w : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(col)))
            if (w.kind == UpdateKind::Modify && w.carried && !igual(w.before, w.after))
                recusa(s("O campo %1 é gravado somente pelo servidor").arg(QLatin1String(col)));
}

db::ProviderDef provedorProdutoVRK()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderProdutoVRK);
    def.sql = QLatin1String(sql::ProdutoNenhum);
    def.statements = {QLatin1String(sql::ProdutosPorDescricao), QLatin1String(sql::ProdutoPorCodigo), QLatin1String(sql::ProdutosPorCodigoDoCliente)};
    // the code is numbered by the table's rule (regraDosProdutos), six digits per branch
    def.stamped = {db::StampedField{s("Filial"), db::StampedField::From::Branch}};
    def.writeMenu = {QLatin1String(sql::TelaProdutoVRK)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    def.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &w) { daFilialDaSessao(delta, "ProdutoVRK", "Filial", w); };
    return def;
}

db::ProviderDef provedorEntradaVRK()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderEntradaVRK);
    def.sql = QLatin1String(sql::EntradasAguardando);
    def.statements = {QLatin1String(sql::EntradasPorNotaFiscal), QLatin1String(sql::EntradasDoPeriodo)};
    // Items are tied to their entry by both columns, because Controle is counted per branch and
    // can repeat between branches.
    def.details = {db::DetailDef{QLatin1String(sql::NivelDosItens), QLatin1String(sql::ItensDaEntrada),
                                 {{s("FilialLancamento"), s("FilialLancamento")}, {s("Controle"), s("Controle")}}, {}}};
    // The item number names no counter, as it is counted inside each entry and applies to the
    // detail rows, while Controle comes from a counter per branch.
    db::NumberedField item{s("Item"), {}};
    item.perMaster = true;
    item.always = true;
    item.inDetails = true;
    def.numbered = {sempre("Controle", "EntradaVRK.Controle", "FilialLancamento"), item};
    def.stamped = {db::StampedField{s("FilialLancamento"), db::StampedField::From::Branch},
                   db::StampedField{s("DataDeEntrada"), db::StampedField::From::Today}};
    def.writeMenu = {QLatin1String(sql::TelaEntradaDeMateriais)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    def.checkWrite = [](const data::Delta &delta, const db::ProviderWriter &w) {
        daFilialDaSessao(delta, "EntradaVRK", "FilialLancamento", w);
    };
    return def;
}

db::TableRule regraDosProdutos()
{
    db::TableRule regra;
    regra.tables = {s("ProdutoVRK")};
    regra.writers = {QLatin1String(sql::ProviderProdutoVRK)};
    regra.check = [](const data::Delta &delta, const db::ProviderWriter &) {
        // With Saldo guarded here and set to zero on insert by segueMaterial, the screen cannot
        // type a balance; it moves through confirmaEntrada and acertaSaldo, which leave a movement
        // behind.
        guardaColunas(delta, "ProdutoVRK", {"Filial", "CodigoDoProduto", "Saldo"});
    };
    regra.follow = segueMaterial;
    return regra;
}

db::TableRule regraDasEntradas()
{
    db::TableRule regra;
    regra.tables = {s("EntradaVRK"), s("EntradaVRKItem")};
    regra.writers = {QLatin1String(sql::ProviderEntradaVRK)};
    regra.check = [](const data::Delta &delta, const db::ProviderWriter &) {
        guardaColunas(delta, "EntradaVRK", {"FilialLancamento", "Controle", "Situacao", "DataDeEntrada"});
        // CodigoDoProduto is fixed once the item exists, because segueMaterial looks up the
        // material and tests for a repeated one on insert alone. To exchange a material, the item
        // is removed and another included.
        guardaColunas(delta, "EntradaVRKItem", {"FilialLancamento", "Controle", "Item", "Filial", "CodigoDoProduto", "DescricaoDoProduto"});
        // Zero and blank quantities pass, a blank one being read as 0; negative ones are refused,
        // since confirming them would take stock out through an entry.
        for (const db::WrittenRow &w : db::writtenRows(delta, s("EntradaVRKItem"), s("Quantidade")))
            if ((w.kind == UpdateKind::Insert || w.kind == UpdateKind::Modify) && w.after.toDouble() < 0)
                recusa(s("Você precisa digitar uma Quantidade Válida para este Campo!"));
    };
    regra.checkStored = checaMaterial;
    regra.follow = segueMaterial;
    return regra;
}

// Call it after the balance has been changed: it reads the balance back and stores it as the one
// after the movement. With 10 in stock and an entry of 5, the movement must show Entrada 5 and
// Saldo 15; called first, it would show 10.
void gravaMovimento(db::Connection &c, const Movimento &m, const QuemMovimenta &quem)
{
    const QString filial = quem.filial.trimmed();
    // Numbered by the branch of whoever makes the movement, with twelve digits; the material's own
    // branch is stored apart, in Filial.
    const QString controle = QStringLiteral("%1").arg(db::nextFreeNumber(c, s("MovimentoDeMateriaisVRK.Controle.") + filial,
                                                                         {s("MovimentoDeMateriaisVRK"), s("Controle"), 12,
                                                                          {Param{s("FilialLancamento"), filial}}}),
                                                      12, 10, QLatin1Char('0'));
    const QVariant saldo = c.scalar(QLatin1String(sql::SaldoDoProduto), {Param{s("Filial"), m.filial}, Param{s("CodigoDoProduto"), m.codigoDoProduto}});
    // An empty text is stored as a null that keeps its text type, for movements with no supplier
    // or no entry behind them.
    auto texto = [](const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); };
    c.exec(QLatin1String(sql::NovoMovimento),
           {Param{s("FilialLancamento"), filial}, Param{s("Controle"), controle}, Param{s("Cnpj"), texto(m.cnpj), FieldType::String},
            Param{s("TipoDeMovimento"), m.tipo}, Param{s("DataDeEntrada"), m.dataDeEntrada.isValid() ? m.dataDeEntrada : quem.agora, FieldType::DateTime},
            Param{s("DataDoMovimento"), quem.agora, FieldType::DateTime}, Param{s("Filial"), m.filial},
            Param{s("CodigoDoProduto"), m.codigoDoProduto}, Param{s("Entrada"), m.entrada, FieldType::Float},
            Param{s("Saida"), m.saida, FieldType::Float}, Param{s("Saldo"), saldo.toDouble(), FieldType::Float},
            Param{s("FilialControle"), texto(m.filialControle), FieldType::String},
            Param{s("ControleControle"), texto(m.controleControle), FieldType::String},
            Param{s("Observacao"), m.observacao.left(100)}, Param{s("Usuario"), quem.login.trimmed().left(15)}});
}

// False means the entry cannot be confirmed and nothing was written. A material missing halfway
// throws instead, because earlier items may already be in the balance and only the caller's
// rollback takes them out.
bool confirmaEntrada(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemMovimenta &quem)
{
    const Params chave = chaveDaEntrada(filialLancamento, controle);
    if (filialLancamento.trimmed() != quem.filial.trimmed() || controle.trimmed().isEmpty())
        return false;
    // a second confirmation queues behind the first and then finds it confirmed
    if (db::lockRow(c, s("EntradaVRK"), chave) == 0)
        return false;
    // Read after the lock, so the situation is current; an entry already confirmed ends here and
    // its items are not added twice.
    const data::DataPacket e = c.query(QLatin1String(sql::EntradaGravada), chave);
    if (e.rows.isEmpty() || txt(e.rows.first().value(0)) != QLatin1String(sql::AguardandoConfirmacao))
        return false;
    const QString cnpj = txt(e.rows.first().value(1));
    const QDateTime dataDeEntrada = e.rows.first().value(2).toDateTime();
    const QString nota = txt(e.rows.first().value(3));
    const data::DataPacket itens = c.query(QLatin1String(sql::ItensGravados), chave);
    for (const data::Row &r : itens.rows) {
        const QString filial = txt(r.value(1)), codigo = txt(r.value(2));
        const double quantidade = r.value(3).toDouble();
        // Exactly one material row must take the quantity. Zero rows means the material is no
        // longer registered, and going on would confirm an entry with part of its stock missing.
        if (c.exec(QLatin1String(sql::SomaSaldo), {Param{s("Quantidade"), quantidade, FieldType::Float}, Param{s("Filial"), filial},
                                                   Param{s("CodigoDoProduto"), codigo}})
            != 1)
            throw data::RemoteError(s("check"), s("Produto %1 não Cadastrado! Nenhum saldo foi alterado.").arg(codigo));
        gravaMovimento(c, {s("ENTRADA"), filial, codigo, cnpj, filialLancamento.trimmed(), controle.trimmed(),
                           nota.isEmpty() ? QString() : s("NF ") + nota, quantidade, 0, dataDeEntrada},
                       quem);
    }
    // Comes after the items; once it is written, checaMaterial refuses further changes to the
    // entry and its items.
    c.exec(QLatin1String(sql::ConfirmaEntrada), chave + Params{Param{s("Situacao"), QLatin1String(sql::EntradaConfirmada)}});
    return true;
}

// Refusals come back with their reason and before anything is written, so the caller has nothing
// to undo after a false.
ResultadoDoAcerto acertaSaldo(db::Connection &c, const QString &codigoDoProduto, const QString &tipo, const QString &observacao,
                              double quantidade, const QuemMovimenta &quem)
{
    const QString filial = quem.filial.trimmed(), codigo = codigoDoProduto.trimmed(), kind = tipo.trimmed();
    const bool entrada = kind == QLatin1String("ENTRADA");
    if (!entrada && kind != s("SAÍDA"))
        return {false, s("Você precisa escolher se este movimento é de entrada ou saida!")};
    // Written as a negation so that a value that is not a number is refused along with zero and
    // negatives.
    if (!(quantidade > 0))
        return {false, s("Você precisa digitar uma valor válido para o campo Acerto!")};
    if (observacao.trimmed().isEmpty())
        return {false, s("Você precisa digitar Observação referente a este acesro!")};
    const Params chave{Param{s("Filial"), filial}, Param{s("CodigoDoProduto"), codigo}};
    // The lock precedes the reading of the balance. With 10 in stock and two withdrawals of 7 at
    // once, the second waits, reads 3 and is refused; without it both could read 10 and leave -4.
    if (db::lockRow(c, s("ProdutoVRK"), chave) == 0)
        return {false, s("Produto não Cadastrado!")};
    const double saldo = c.scalar(QLatin1String(sql::SaldoDoProduto), chave).toDouble();
    if (!entrada && quantidade > saldo)
        return {false, s("Saldo insuficiente para esta saída! Saldo atual: %1").arg(text::formatFloat(u"0.000", saldo))};
    // The direction is in the sign here, a withdrawal of 7 adding -7, whereas the movement below
    // keeps 7 as a positive Saida. Withdrawing the whole balance is allowed and leaves zero.
    c.exec(QLatin1String(sql::SomaSaldo), chave + Params{Param{s("Quantidade"), entrada ? quantidade : -quantidade, FieldType::Float}});
    // The empty date makes gravaMovimento use the moment of the adjustment, and the empty supplier
    // and entry are stored as nulls. The note is put in capitals here and cut to 100 characters
    // there.
    gravaMovimento(c, {entrada ? s("ACERTO ENTRADA") : s("ACERTO SAIDA"), filial, codigo, {}, {}, {}, observacao.trimmed().toUpper(),
                       entrada ? quantidade : 0, entrada ? 0 : quantidade, {}},
                   quem);
    return {true, {}};
}

} // namespace cv::sales::server
