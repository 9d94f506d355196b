// The warehouse's providers, table rules, methods and demo rows on the logistics identity.

#include "warehouse/server/ServidorArmazem.h"
#include "warehouse/server/ComumDoServidor.h"
#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Password.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"
#include "shell/ConsultaComum.h"
#include "warehouse/Consultas.h"
#include "warehouse/RegrasDoArmazem.h"

#include <QSet>

namespace cv::warehouse::server {

using data::FieldType;
using data::Param;
using data::RemoteError;
using data::UpdateKind;

namespace detail {

// SQL constants are read as UTF-8, so accented text in a statement survives.
QString q(const char *sql) { return QString::fromUtf8(sql); }
// The text is passed as it came; trimming and cutting to the column's width are left to the
// caller.
Param texto(const char *nome, const QString &v) { return Param{QString::fromLatin1(nome), v, FieldType::String}; }
// Column names are compared without regard to case and the first match wins. An absent column and
// a null value both read as empty text, so callers cannot tell them apart.
QString valorDe(const data::Params &p, const char *coluna)
{
    for (const Param &x : p)
        if (x.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return x.value.toString().trimmed();
    return {};
}
// An absent column, a null and a text that is not a number all read as 0, which is why the rule on
// kit quantities refuses 0 and below.
double numeroDe(const data::Params &p, const char *coluna)
{
    for (const Param &x : p)
        if (x.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return x.value.toDouble();
    return 0;
}
void defineValor(data::Params &p, const char *coluna, const QVariant &v, data::FieldType tipo)
{
    for (Param &x : p)
        if (x.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            // A column already in the row keeps its declared type; only the value changes. The
            // tipo argument counts just for a column appended below.
            x.value = v;
            return;
        }
    p.append(Param{QString::fromLatin1(coluna), v, tipo});
}
// True when the statement returns at least one row; the values of that row do not matter.
bool existe(db::Connection &c, const char *sql, const data::Params &p) { return !c.query(q(sql), p).rows.isEmpty(); }

// Twelve digits with leading zeros, so the text order of the codes is also their numeric order: 7
// becomes 000000000007.
QString doze(qint64 n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// Makes callers that store entry invoices wait for one another. The name carries no branch, so
// there is a single queue for the whole database, matching the duplicate check, which also spans
// branches.
void travaNumeroDasNotasDeEntrada(db::Connection &c)
{
    const data::Params trava{texto("Nome", QStringLiteral("NotaFiscalDeEntrada.SerieENumero"))};
    // A row that does not exist cannot be locked, so it is created first. When another session has
    // already created it, the conflict clause leaves that row alone.
    c.exec(QStringLiteral("INSERT INTO Numeracao (Nome, Ultimo) VALUES (:Nome, 0) ON CONFLICT (Nome) DO NOTHING"), trava);
    db::lockRow(c, QStringLiteral("Numeracao"), trava);
}

// Rows of another branch are neither changed nor deleted, and a new one is the session's.
void daFilialDaSessao(const data::Delta &delta, const db::ProviderWriter &w, const char *tabela, const char *coluna)
{
    // Checks the column's value before and after each written row against the session's branch,
    // and throws on the first row that breaks the rule.
    for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(coluna))) {
        const QString propria = w.branch.trimmed();
        if (r.kind == UpdateKind::Insert) {
            // A blank branch on an insert is allowed because the provider stamps the session's
            // branch on it. With session branch 01, blank and 01 pass and 02 is denied.
            const QString dada = r.after.toString().trimmed();
            if (!dada.isEmpty() && dada != propria)
                throw RemoteError(QStringLiteral("denied"), QStringLiteral("Somente a filial do usuário"));
            continue;
        }
        // A change or delete that does not carry the branch column is refused, since its owner
        // cannot be told. On a change both values must be the session's, so a row can be neither
        // taken from another branch nor moved to one.
        if (!r.carried || r.before.toString().trimmed() != propria
            || (r.kind == UpdateKind::Modify && r.after.toString().trimmed() != propria))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Somente a filial do usuário"));
    }
}

// Columns the server alone writes: sent on an insert or changed on a stored row.
void colunaDoServidor(const data::Delta &delta, const char *tabela, const char *coluna, bool zeroNaInclusao)
{
    for (const db::WrittenRow &r : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(coluna))) {
        // With zeroNaInclusao a 0 counts as not sent, because a screen may fill a numeric column
        // with its default. A new product with Estoque 0 passes and one with Estoque 5 is denied.
        const bool vazio = r.after.isNull() || r.after.toString().trimmed().isEmpty() || (zeroNaInclusao && r.after.toDouble() == 0);
        // A changed row passes when the column was not carried or when it differs only in outer
        // spaces.
        if ((r.kind == UpdateKind::Insert && !vazio)
            || (r.kind == UpdateKind::Modify && r.carried && r.before.toString().trimmed() != r.after.toString().trimmed()))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("%1 é gravado pelo servidor").arg(QLatin1String(coluna)));
    }
}

// Describes one detail set of a provider. Each link pairs a column of the master with the detail
// column that must hold the same value, in that order.
db::DetailDef detalhe(const char *campo, const char *sqlTexto, std::initializer_list<std::pair<const char *, const char *>> ligacoes)
{
    db::DetailDef d{QString::fromLatin1(campo), q(sqlTexto), {}, {}};
    for (const auto &[mestre, detalhe] : ligacoes)
        d.links.append({QString::fromLatin1(mestre), QString::fromLatin1(detalhe)});
    return d;
}

// A field whose number comes from the server's counter even when the client sends one. With
// porCampo the numbers run separately for each value of that field, as user codes do per Cnpj.
db::NumberedField sempreNumerado(const char *campo, const char *contador, const char *porCampo)
{
    db::NumberedField n{QString::fromLatin1(campo), QString::fromLatin1(contador), QString::fromLatin1(porCampo)};
    n.always = true;
    return n;
}

// Inserts the row only when its key columns find none, so seeding again on a later start keeps
// what users changed in the demo rows. The values are matched to the columns by position.
void semeia(db::Connection &c, const char *tabela, const QStringList &chaves, const QStringList &colunas, const QVariantList &valores)
{
    db::insertIfMissing(c, QLatin1String(tabela), chaves, colunas, valores);
}

// The one source of the branch for the methods registered below. It is trimmed because stored
// branches are compared as trimmed text.
QString filialDaSessao(appserver::CallContext &ctx) { return ctx.session().user().branch.trimmed(); }

} // namespace detail

namespace {

using namespace detail;

// --- rights the deltas carry -------------------------------------------------------------

void direitosDoProduto(const data::Delta &delta, const db::ProviderWriter &w)
{
    // Runs before a product delta is written; the first breach throws and refuses the delta. The
    // product's branch is checked first, then the columns the server keeps for itself, in the
    // master and in its details.
    daFilialDaSessao(delta, w, "PRODUTO");
    colunaDoServidor(delta, "PRODUTO", "NossoCodigo", false);
    colunaDoServidor(delta, "PRODUTO", "Estoque", true);
    colunaDoServidor(delta, "ProdutoResponsavel", "Saldo", true);
    // a photo's number is the server's, and stays with the photo
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("ProdutoFoto"), QStringLiteral("Sequencia")))
        if (r.kind == UpdateKind::Modify && r.carried && r.before != r.after)
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Sequencia é gravado pelo servidor"));
    // The details are linked by CodigoDoProduto, so changing it on a stored product would cut it
    // off from its packagings, kit, photos and balances. A code sent on an insert is not refused
    // here, because the counter replaces it.
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("PRODUTO"), QStringLiteral("CodigoDoProduto")))
        if (r.kind == UpdateKind::Modify && r.carried && r.before != r.after)
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("CodigoDoProduto é gravado pelo servidor"));
}

void direitosDaPosicao(const data::Delta &delta, const db::ProviderWriter &w)
{
    // Positions follow the same rule as products: only the session's branch, and a stored code
    // never changes. Palettes and position items refer to a position by that code.
    daFilialDaSessao(delta, w, "LOCALIZACAO");
    for (const db::WrittenRow &r : db::writtenRows(delta, QStringLiteral("LOCALIZACAO"), QStringLiteral("CodigoDeLocalizacao")))
        if (r.kind == UpdateKind::Modify && r.carried && r.before != r.after)
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("CodigoDeLocalizacao é gravado pelo servidor"));
}

// --- rules of the stored rows ----------------------------------------------------------------

// A product's stock history stays: no delete while a pallet holds balance, a balance is not
// zero, or a movement names it.
QString motivoParaManterOProduto(db::Connection &c, const QString &codigo)
{
    // The three checks share one key and the first that finds something gives the message. An
    // empty answer means the product may be deleted.
    const data::Params k{texto("C", codigo)};
    if (existe(c, sql::PaleteComSaldo, k))
        return QStringLiteral("O produto não pode ser excluído pois existe palete com saldo para ele.");
    if (existe(c, sql::SaldoDoProduto, k))
        return QStringLiteral("O produto não pode ser excluído pois tem saldo em estoque.");
    if (existe(c, sql::MovimentoDoProduto, k))
        return QStringLiteral("O produto não pode ser excluído pois existe movimento para ele.");
    return {};
}

// Decides whether a row may be written: an empty text lets it pass and any other text is the
// message that refuses it. Table names are compared without regard to case, since providers and
// statements spell them differently.
QString regraDoArmazem(db::Connection &c, const QString &tabela, UpdateKind kind, const data::Params &v)
{
    const bool grava = kind == UpdateKind::Insert || kind == UpdateKind::Modify;
    if (tabela.compare(QLatin1String("PRODUTO"), Qt::CaseInsensitive) == 0) {
        // A delete is judged by the stock history alone; the picking rules below do not apply to
        // it.
        if (kind == UpdateKind::Delete)
            return motivoParaManterOProduto(c, valorDe(v, "CodigoDoProduto"));
        if (!grava || kind == UpdateKind::Modify)
            return {};   // a change is checked again with its new values as an insert
        // Only a product moved by PICKING needs a collection area. For another kind of movement
        // the area is not looked at, even when one is sent.
        if (valorDe(v, "Movimentacao") == u"PICKING") {
            const QString area = valorDe(v, "AreaDeColeta");
            if (area.isEmpty())
                return mensagemCadastroNaoEfetuado({QStringLiteral("- informe o picking (área de coleta) do produto")});
            // The area must be a picking position of the product's own branch; a position that
            // exists elsewhere or is not for picking is refused with its code in the message.
            if (!existe(c, sql::PosicaoDePickingDaFilial, {texto("F", valorDe(v, "Filial")), texto("C", area)}))
                return QStringLiteral("A posição %1 não é uma área de coleta desta filial").arg(area);
        }
        return {};
    }
    if (tabela.compare(QLatin1String("ProdutoEmbalagem"), Qt::CaseInsensitive) == 0) {
        // Deleting a packaging is not restricted here. A change comes back as an insert with its
        // new values, so it is still checked.
        if (kind != UpdateKind::Insert)
            return {};
        // The packaging rule lives in a shared function that sees just the unit, the factor and
        // the minimum-unit mark. A missing Fator reaches it as 0.
        return erroDaEmbalagem(valorDe(v, "Unidade"), numeroDe(v, "Fator"), valorDe(v, "UnidadeMinima"));
    }
    if (tabela.compare(QLatin1String("PRODUTOKIT"), Qt::CaseInsensitive) == 0) {
        if (kind != UpdateKind::Insert)
            return {};
        // The checks that need no query come first. A missing or unreadable quantity reads as 0
        // and is refused too.
        if (numeroDe(v, "Quantidade") <= 0)
            return QString::fromUtf8(MsgQuantidadeInvalida);
        const QString kit = valorDe(v, "CodigoDoProdutoKit"), usado = valorDe(v, "CodigoDoProdutoUtilizado");
        if (kit == usado)
            return QString::fromUtf8(MsgKitDeSiMesmo);
        // The kit's client is read from the stored product and not from the row being written, so
        // the client cannot choose which owner the component is compared with.
        const QVariant cliente = c.scalar(QStringLiteral("Select Cliente From PRODUTO where CodigoDoProduto = :C"), {texto("C", kit)});
        if (!existe(c, sql::ComponenteDoKit, {texto("P0", usado), texto("P1", cliente.toString())}))
            return QString::fromUtf8(MsgKitDeOutroCliente);
        return {};
    }
    if (tabela.compare(QLatin1String("ProdutoResponsavel"), Qt::CaseInsensitive) == 0) {
        // A person is identified by branch, client and code together, since the same code can
        // belong to different people under another client.
        const data::Params k{texto("P0", valorDe(v, "Filial")), texto("P1", valorDe(v, "Cnpj")), texto("P2", valorDe(v, "CodigoDoResponsavel"))};
        if (kind == UpdateKind::Delete && existe(c, sql::MovimentoDoResponsavel, k))
            return QStringLiteral("O Responsável não pode ser excluído pois existe movimento para ele.");
        if (kind == UpdateKind::Insert) {
            // only a person of the product's own client at its branch
            const data::DataPacket p = c.query(q(sql::ProdutoGuardado), {texto("C", valorDe(v, "CodigoDoProduto"))});
            // ProdutoGuardado returns the branch in column 0 and the client in column 1. A product
            // not found leaves both empty.
            const QString cliente = p.rows.isEmpty() ? QString() : p.rows.first().value(1).toString().trimmed();
            const QString filial = p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
            // The row's Cnpj and Filial must equal the product's before the person is looked up.
            // Otherwise a person who exists, but under another client, would be accepted for this
            // product.
            if (cliente != valorDe(v, "Cnpj") || filial != valorDe(v, "Filial")
                || !existe(c, sql::NomeDoResponsavel, {texto("P0", cliente), texto("P1", filial), texto("P2", valorDe(v, "CodigoDoResponsavel"))}))
                return QStringLiteral("Responsável não encontrado para esse cliente");
        }
        return {};
    }
    // Only a delete is checked for positions: one that still holds a palette with balance stays.
    // ExcluiLocalizacoes makes the same check for deletes that come through its method, so the two
    // must agree.
    if (tabela.compare(QLatin1String("LOCALIZACAO"), Qt::CaseInsensitive) == 0 && kind == UpdateKind::Delete) {
        if (existe(c, sql::PaleteNaPosicao, {texto("F", valorDe(v, "Filial")), texto("C", valorDe(v, "CodigoDeLocalizacao"))}))
            return QStringLiteral("A posição %1 tem palete com saldo e não pode ser excluída").arg(valorDe(v, "Descricao"));
        return {};
    }
    // A web user can be given just a stock group that exists for the same client.
    if (tabela.compare(QLatin1String("ClienteUsuarioResponsavel"), Qt::CaseInsensitive) == 0 && kind == UpdateKind::Insert) {
        if (!existe(c, "Select CodigoDoResponsavel From CLIENTERESPONSAVEL where Cnpj = :J and CodigoDoResponsavel = :R",
                    {texto("J", valorDe(v, "Cnpj")), texto("R", valorDe(v, "CodigoDoResponsavel"))}))
            return QStringLiteral("Grupo de estoque não encontrado para esse cliente");
        return {};
    }
    // The menu item must exist before it can be granted, or the grant would point at nothing.
    if (tabela.compare(QLatin1String("ClienteUsuarioAcesso"), Qt::CaseInsensitive) == 0 && kind == UpdateKind::Insert) {
        if (!existe(c, "Select CodigoDoMenu From ClienteUsuarioMenu where CodigoDoMenu = :M", {texto("M", valorDe(v, "CodigoDoMenu"))}))
            return QStringLiteral("Item de menu %1 não existe").arg(valorDe(v, "CodigoDoMenu"));
        return {};
    }
    return {};
}

// What follows a stored row: a new product's NossoCodigo and dates, a stored one without a code
// gets it now; a web user's grant or group already held is replaced by the new row, never
// doubled. A deleted row's details travel in the same delta as their own deletes.
QString seguimentoDoArmazem(db::Connection &c, const QString &tabela, UpdateKind kind, data::Params &v, const db::ProviderWriter &w)
{
    // Only the product's own table is handled here. The values set in v go into the row being
    // stored, while an already stored product is updated by a statement of its own.
    if (tabela.compare(QLatin1String("PRODUTO"), Qt::CaseInsensitive) == 0) {
        if (kind == UpdateKind::Insert) {
            // Values the client may have sent for these columns are overwritten, not just
            // completed. direitosDoProduto has already refused a code or a balance other than
            // zero, so what is replaced here is blank or 0.
            defineValor(v, "NossoCodigo", ProximoNossoCodigo(c, valorDe(v, "Cliente"), valorDe(v, "TipoDeMaterial")));
            defineValor(v, "Estoque", 0.0, FieldType::Float);
            defineValor(v, "Cadastro", w.now, FieldType::DateTime);
            // Ativo is the exception among these columns: a value sent by the user is kept and
            // only a blank becomes SIM.
            if (valorDe(v, "Ativo").isEmpty())
                defineValor(v, "Ativo", QStringLiteral("SIM"));
        } else if (kind == UpdateKind::Modify && valorDe(v, "NossoCodigo").isEmpty()) {
            const QString codigo = ProximoNossoCodigo(c, valorDe(v, "Cliente"), valorDe(v, "TipoDeMaterial"));
            // No code can be made without a client or when the numbering gives none. The product
            // then stays without one, and its next change tries again.
            if (!codigo.isEmpty())
                c.exec(q(sql::GravaNossoCodigo),
                       {texto("N", codigo), texto("C", valorDe(v, "CodigoDoProduto")), texto("F", valorDe(v, "Filial"))});
        }
        return {};
    }
    if (kind == UpdateKind::Insert && tabela.compare(QLatin1String("ClienteUsuarioAcesso"), Qt::CaseInsensitive) == 0) {
        // The delete uses the new row's own key, so it must run before the insert; run afterwards
        // it would remove the row just stored.
        c.exec(QStringLiteral("Delete From ClienteUsuarioAcesso where Cnpj = :J and CodigoDoUsuario = :U and CodigoDoMenu = :M"),
               {texto("J", valorDe(v, "Cnpj")), texto("U", valorDe(v, "CodigoDoUsuario")), texto("M", valorDe(v, "CodigoDoMenu"))});
        return {};
    }
    if (kind == UpdateKind::Insert && tabela.compare(QLatin1String("ClienteUsuarioResponsavel"), Qt::CaseInsensitive) == 0) {
        // Same replacement as for menu grants, keyed here by the stock group.
        c.exec(QStringLiteral("Delete From ClienteUsuarioResponsavel where Cnpj = :J and CodigoDoUsuario = :U and CodigoDoResponsavel = :R"),
               {texto("J", valorDe(v, "Cnpj")), texto("U", valorDe(v, "CodigoDoUsuario")), texto("R", valorDe(v, "CodigoDoResponsavel"))});
        return {};
    }
    return {};
}



void registraProviders(appserver::DbService &db)
{
    // Everything below is registered on the logistics identity. Each provider joins the select it
    // serves, the fields the server numbers or stamps, the check run on a delta and the menu
    // entries that allow writing.
    db::ProviderRegistry &r = db.providers(kLogistica);

    // the searches of the register are the screen's own statements, guarded as client SQL
    db::ProviderDef produto{QString::fromLatin1(ProviderProduto), q(sql::ProdutoDoProvider), true, false, {}, {}};
    // The kit links its CodigoDoProdutoKit to the product's code, so the detail lists what this
    // product is made of and not the kits that use it. The other three details link by the same
    // column name on both sides.
    produto.details << detalhe("SQLDataSet_ProdutoEmbalagem", sql::EmbalagensDoProduto, {{"CodigoDoProduto", "CodigoDoProduto"}})
                    << detalhe("SQLDataSet_ProdutoKit", sql::KitDoProduto, {{"CodigoDoProduto", "CodigoDoProdutoKit"}})
                    << detalhe("SQLDataSet_ProdutoFoto", sql::FotosDoProduto, {{"CodigoDoProduto", "CodigoDoProduto"}})
                    << detalhe("SQLDataSet_ClienteResp", sql::ResponsaveisDoProduto, {{"CodigoDoProduto", "CodigoDoProduto"}});
    // one counter for every branch: the details are keyed by the code alone
    produto.numbered << sempreNumerado("CodigoDoProduto", "CodigoDoProduto");
    // Photos are numbered within their product, and the field belongs to a detail set, not to the
    // product row. Both flags are needed to say so; direitosDoProduto then keeps a stored number
    // from changing.
    db::NumberedField foto = sempreNumerado("Sequencia", "ProdutoFoto");
    foto.perMaster = true;
    foto.inDetails = true;
    produto.numbered << foto;
    // The branch is filled in from the session. This is what lets daFilialDaSessao accept a new
    // product whose Filial is blank.
    produto.stamped << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch};
    produto.checkWrite = direitosDoProduto;
    produto.writeMenu = {QStringLiteral("Form_CadastroDeProdutos")};
    r.add(produto);

    db::ProviderDef grupoTipo{QString::fromLatin1(ProviderGrupoTipo), QStringLiteral("Select * From PRODUTOGRUPOTIPO"), false, false, {}, {}};
    // the kinds are levels in code order: a new one takes the next code, after every other
    grupoTipo.numbered << sempreNumerado("Codigo", "PRODUTOGRUPOTIPO");
    grupoTipo.writeMenu = {QStringLiteral("Form_TipoDeGrupo")};
    r.add(grupoTipo);

    db::ProviderDef material{QString::fromLatin1(ProviderTipoDeMaterial), QStringLiteral("Select * From TIPODEMATERIAL"), false, false, {}, {}};
    // Two screens maintain this table, so holding either menu entry is enough to write.
    material.writeMenu = {QStringLiteral("Form_TipoDeMaterial"), QStringLiteral("Form_TipoDeMercadoria")};
    r.add(material);

    db::ProviderDef posicao{QString::fromLatin1(ProviderLocalizacao), q(sql::PosicaoComItens), true, false, {}, {}};
    // A position's code is unique only within its branch, so its items are linked by both columns.
    // With the code alone, items of another branch's position would show up here.
    posicao.details << detalhe("SQLDataSet_LocalizacaoItem", sql::ItensDaPosicao, {{"Filial", "Filial"}, {"CodigoDeLocalizacao", "CodigoDeLocalizacao"}});
    // Codes run per branch, as they do for the positions GeraLocalizacoes makes.
    posicao.numbered << sempreNumerado("CodigoDeLocalizacao", "CodigoDeLocalizacao", "Filial");
    posicao.stamped << db::StampedField{QStringLiteral("Filial"), db::StampedField::From::Branch};
    posicao.checkWrite = direitosDaPosicao;
    posicao.writeMenu = {QStringLiteral("Form_Localizacao")};
    r.add(posicao);

    db::ProviderDef tipoPosicao{QString::fromLatin1(ProviderLocalizacaoTipo), QStringLiteral("Select * From LOCALIZACAOTIPO"), false, false, {}, {}};
    tipoPosicao.numbered << sempreNumerado("TipoDeLocalizacao", "LOCALIZACAOTIPO");
    tipoPosicao.writeMenu = {QStringLiteral("Form_TipoDeLocalizacao")};
    r.add(tipoPosicao);

    // the password is not among the served columns: GravaSenhaDoUsuarioWeb alone writes it
    db::ProviderDef usuario{QString::fromLatin1(ProviderUsuario), q(sql::UsuariosDoCliente), false, false, {}, {}};
    // User codes are numbered per client, so 000001 exists under many clients. Both details
    // therefore need the Cnpj as well as the code.
    usuario.details << detalhe("SQLDataSet_UsuarioMenu", sql::AcessosDoUsuario, {{"Cnpj", "Cnpj"}, {"CodigoDoUsuario", "CodigoDoUsuario"}})
                    << detalhe("SQLDataSet_UsuarioResponsavel", sql::GruposDoUsuario, {{"Cnpj", "Cnpj"}, {"CodigoDoUsuario", "CodigoDoUsuario"}});
    usuario.numbered << sempreNumerado("CodigoDoUsuario", "ClienteUsuario", "Cnpj");
    usuario.writeMenu = {QStringLiteral("Form_Usuario")};
    r.add(usuario);

    // regraDoArmazem and seguimentoDoArmazem are called for the tables named here. A new case in
    // either function has no effect until its table is added to this list.
    db.addTableRule({{QStringLiteral("PRODUTO"), QStringLiteral("ProdutoEmbalagem"), QStringLiteral("PRODUTOKIT"), QStringLiteral("ProdutoFoto"),
                      QStringLiteral("ProdutoResponsavel"), QStringLiteral("LOCALIZACAO"), QStringLiteral("ClienteUsuario"),
                      QStringLiteral("ClienteUsuarioAcesso"), QStringLiteral("ClienteUsuarioResponsavel")},
                     {}, regraDoArmazem, {}, seguimentoDoArmazem});
}

// --- demo rows -------------------------------------------------------------------------------


void semeiaDemo(db::Connection &c)
{
    // A database that is not the demo gets none of these rows.
    if (!db::isDemoDatabase(c))
        return;
    // The demo rows are stored together by the commit at the end; a failure on the way leaves none
    // of them half done.
    db::Transaction tx(c);
    const QString cliente = QStringLiteral("61.234.567/0001-17");
    // The client's abbreviation is set only when blank, so one chosen by a user stays. It is the
    // start of the demo products' NossoCodigo: METPAU + MP + 0001.
    c.exec(QStringLiteral("Update CLIENTE set SiglaDoCliente = 'METPAU' where Cnpj = :J and (SiglaDoCliente is null or SiglaDoCliente = '')"),
           {texto("J", cliente)});
    const QStringList resp{QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("CodigoDoResponsavel"), QStringLiteral("Parente"),
                           QStringLiteral("Nivel"), QStringLiteral("Responsavel")};
    const QStringList kResp{QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("CodigoDoResponsavel")};
    // The second person names the first as Parente and sits one level below, which gives the demo
    // a small tree to show.
    semeia(c, "CLIENTERESPONSAVEL", kResp, resp, {QStringLiteral("01"), cliente, QStringLiteral("000001"), QStringLiteral("000000"), QStringLiteral("01"), QStringLiteral("ESTOQUE CENTRAL")});
    semeia(c, "CLIENTERESPONSAVEL", kResp, resp, {QStringLiteral("01"), cliente, QStringLiteral("000002"), QStringLiteral("000001"), QStringLiteral("02"), QStringLiteral("ANA PEREIRA")});

    for (const auto &[u, d] : {std::pair{"UN", "UNIDADE"}, std::pair{"CX", "CAIXA"}, std::pair{"PC", "PECA"}}) {
        semeia(c, "UNIDADEMEDIDA", {QStringLiteral("UnidadeDeMedida")}, {QStringLiteral("UnidadeDeMedida"), QStringLiteral("Descricao"), QStringLiteral("Tipo")},
               {QLatin1String(u), QLatin1String(d), QStringLiteral("VOLUME")});
        // semeia does not touch a unit that is already there, so a unit stored earlier without a
        // Tipo gets it from this update.
        c.exec(QStringLiteral("Update UNIDADEMEDIDA set Tipo = 'VOLUME' where UnidadeDeMedida = :U and Tipo is null"), {texto("U", QLatin1String(u))});
    }
    for (const auto &[t, d] : {std::pair{"MP", "MATERIA PRIMA"}, std::pair{"AC", "ACABADO"}})
        semeia(c, "TipoDeMaterial", {QStringLiteral("TipoDeMaterial")}, {QStringLiteral("TipoDeMaterial"), QStringLiteral("Descricao")},
               {QLatin1String(t), QLatin1String(d)});

    for (const auto &[t, d] : {std::pair{"000001", "FAMILIA"}, std::pair{"000002", "LINHA"}})
        semeia(c, "PRODUTOGRUPOTIPO", {QStringLiteral("Codigo")}, {QStringLiteral("Codigo"), QStringLiteral("Descricao")}, {QLatin1String(t), QLatin1String(d)});
    // Codes 1 and 2 were written directly, without drawing from the counter. It is moved past
    // them, or the next kind would be given a code already in use.
    db::advanceCounter(c, QStringLiteral("PRODUTOGRUPOTIPO"), 2);
    const QStringList grupo{QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("Codigo"), QStringLiteral("CodigoDoTipo"),
                            QStringLiteral("Conteudo"), QStringLiteral("Parente"), QStringLiteral("Imagem")};
    const QStringList kGrupo{QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("Codigo")};
    // The parent goes in before its child. PARAFUSOS is of type 000002 and its parent FERRAGENS of
    // type 000001, which is the order of types GravaGrupoDeProduto demands.
    semeia(c, "PRODUTOGRUPO", kGrupo, grupo, {QStringLiteral("01"), cliente, QStringLiteral("000001"), QStringLiteral("000001"), QStringLiteral("FERRAGENS"), QStringLiteral("000000"), QStringLiteral("1")});
    semeia(c, "PRODUTOGRUPO", kGrupo, grupo, {QStringLiteral("01"), cliente, QStringLiteral("000002"), QStringLiteral("000002"), QStringLiteral("PARAFUSOS"), QStringLiteral("000001"), QStringLiteral("1")});
    // The name must be built exactly as GravaGrupoDeProduto builds it, with the branch and then
    // the client, or the counter moved here would not be the one used there.
    db::advanceCounter(c, QStringLiteral("PRODUTOGRUPO.01.") + cliente, 2);

    for (const auto &[t, d] : {std::pair{"000001", "RUA"}, std::pair{"000002", "PREDIO"}, std::pair{"000003", "NIVEL"}})
        semeia(c, "LOCALIZACAOTIPO", {QStringLiteral("TipoDeLocalizacao")}, {QStringLiteral("TipoDeLocalizacao"), QStringLiteral("Descricao")},
               {QLatin1String(t), QLatin1String(d)});
    // Three types were seeded by hand, so the next one must start after 3.
    db::advanceCounter(c, QStringLiteral("LOCALIZACAOTIPO"), 3);
    // Positions are generated only while branch 01 has none. GeraLocalizacoes takes new codes on
    // each call, so without this count each start of the server would add the same positions again
    // under new codes.
    if (c.scalar(QStringLiteral("Select Count(*) From LOCALIZACAO where Filial = '01'")).toLongLong() == 0)
        GeraLocalizacoes(c, QStringLiteral("01"), {{QStringLiteral("000001"), QStringLiteral("01"), QStringLiteral("01")},
                                                   {QStringLiteral("000002"), QStringLiteral("01"), QStringLiteral("02")},
                                                   {QStringLiteral("000003"), QStringLiteral("01"), QStringLiteral("03")}});
    // Read after the positions are generated, because the first demo product needs a real picking
    // position as its AreaDeColeta. The lowest code is taken.
    const QString picking = c.scalar(QStringLiteral("Select Min(CodigoDeLocalizacao) From LOCALIZACAO where Filial = '01' and AreaDeColeta = 'SIM'")).toString();

    // The value lists below follow this order one for one. Adding a column here means adding a
    // value at the same place in both products.
    const QStringList prod{QStringLiteral("Filial"), QStringLiteral("CodigoDoProduto"), QStringLiteral("Cliente"), QStringLiteral("NossoCodigo"),
                           QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("Descricao"), QStringLiteral("ValorUnitario"),
                           QStringLiteral("TipoDeMaterial"), QStringLiteral("Movimentacao"), QStringLiteral("AreaDeColeta"), QStringLiteral("UnidadePalete"),
                           QStringLiteral("ImprimeKitNaNf"), QStringLiteral("ProdutoPerecivel"), QStringLiteral("SujeitoAValidade"),
                           QStringLiteral("PossuiLoteProprio"), QStringLiteral("Ativo"), QStringLiteral("GrupoFilial"), QStringLiteral("GrupoCnpj"),
                           QStringLiteral("GrupoCodigo"), QStringLiteral("Estoque")};
    const QStringList kProd{QStringLiteral("Filial"), QStringLiteral("CodigoDoProduto")};
    const QString nao = QStringLiteral("NAO"), sim = QStringLiteral("SIM");
    // Moved by PICKING, so it carries a collection area, as regraDoArmazem requires of products
    // entered on the screen.
    semeia(c, "PRODUTO", kProd, prod, {QStringLiteral("01"), QStringLiteral("0000000001"), cliente, QStringLiteral("METPAUMP0001"), QStringLiteral("PAR-10"),
                                       QStringLiteral("PARAFUSO SEXTAVADO 10MM"), 0.35, QStringLiteral("MP"), QStringLiteral("PICKING"), picking,
                                       QStringLiteral("CX"), nao, nao, nao, nao, sim, QStringLiteral("01"), cliente, QStringLiteral("000002"), 0.0});
    // The second product is a kit moved from ESTOQUE, which needs no collection area. It is made
    // of 50 pieces of the first one.
    semeia(c, "PRODUTO", kProd, prod, {QStringLiteral("01"), QStringLiteral("0000000002"), cliente, QStringLiteral("METPAUAC0001"), QStringLiteral("KIT-FIX"),
                                       QStringLiteral("KIT DE FIXACAO 50 PECAS"), 19.9, QStringLiteral("AC"), QStringLiteral("ESTOQUE"), QString(),
                                       QStringLiteral("UN"), sim, nao, nao, nao, sim, QStringLiteral("01"), cliente, QStringLiteral("000001"), 0.0});
    // Both codes were written by hand, and product codes share one counter across branches.
    db::advanceCounter(c, QStringLiteral("CodigoDoProduto"), 2);
    const QStringList emb{QStringLiteral("CodigoDoProduto"), QStringLiteral("Unidade"), QStringLiteral("Conteudo"), QStringLiteral("CodigoDeBarras"),
                          QStringLiteral("Ean13"), QStringLiteral("Fator"), QStringLiteral("FatorUnidade"), QStringLiteral("UnidadeMinima"),
                          QStringLiteral("UnidadeMaxima"), QStringLiteral("PesoBruto"), QStringLiteral("PesoLiquido")};
    const QStringList kEmb{QStringLiteral("CodigoDoProduto"), QStringLiteral("Unidade")};
    // The piece is the minimum unit, with factor 1. The box that follows holds 100 of them and is
    // the maximum unit, the one the product uses in UnidadePalete.
    semeia(c, "ProdutoEmbalagem", kEmb, emb, {QStringLiteral("0000000001"), QStringLiteral("PC"), QStringLiteral("1"), QStringLiteral("7891234567895"),
                                              QStringLiteral("7891234567895"), 1.0, 1.0, sim, nao, 0.01, 0.01});
    semeia(c, "ProdutoEmbalagem", kEmb, emb, {QStringLiteral("0000000001"), QStringLiteral("CX"), QStringLiteral("100"), QStringLiteral("17891234567892"),
                                              QString(), 100.0, 0.0, nao, sim, 1.1, 1.0});
    semeia(c, "ProdutoEmbalagem", kEmb, emb, {QStringLiteral("0000000002"), QStringLiteral("UN"), QStringLiteral("1"), QStringLiteral("7891234567901"),
                                              QStringLiteral("7891234567901"), 1.0, 1.0, sim, sim, 0.6, 0.5});
    // The component is counted in PC, a unit for which the first product has a packaging.
    semeia(c, "PRODUTOKIT", {QStringLiteral("CodigoDoProdutoKit"), QStringLiteral("CodigoDoProdutoUtilizado")},
           {QStringLiteral("CodigoDoProdutoKit"), QStringLiteral("CodigoDoProdutoUtilizado"), QStringLiteral("Unidade"), QStringLiteral("Descricao"), QStringLiteral("Quantidade")},
           {QStringLiteral("0000000002"), QStringLiteral("0000000001"), QStringLiteral("PC"), QStringLiteral("PARAFUSO SEXTAVADO 10MM"), 50.0});
    semeia(c, "ProdutoResponsavel", {QStringLiteral("CodigoDoProduto"), QStringLiteral("CodigoDoResponsavel")},
           {QStringLiteral("CodigoDoProduto"), QStringLiteral("CodigoDoResponsavel"), QStringLiteral("Filial"), QStringLiteral("Cnpj"), QStringLiteral("Saldo")},
           {QStringLiteral("0000000001"), QStringLiteral("000001"), QStringLiteral("01"), cliente, 0.0});

    for (const auto &[s, n] : {std::pair{"000001", "PORTAL DO CLIENTE"}, std::pair{"000002", "ARMAZEM WEB"}})
        semeia(c, "SistemaWeb", {QStringLiteral("CodigoDoSistema")}, {QStringLiteral("CodigoDoSistema"), QStringLiteral("NomeDoSistema")},
               {QLatin1String(s), QLatin1String(n)});
    // The menu rows differ only in these four texts; SIM for Ativo is added when they are
    // inserted.
    struct Item { const char *codigo, *sistema, *descricao, *modulo; };
    static const Item itens[] = {{"000001", "000001", "RASTREAMENTO DE NOTAS", ""}, {"000002", "000001", "SEGUNDA VIA DE FATURA", ""},
                                 {"000003", "000002", "SALDO DE ESTOQUE", "ESTOQUE"}, {"000004", "000002", "PEDIDOS", "PEDIDOS"},
                                 {"000005", "000002", "MOVIMENTO DO PRODUTO", "ESTOQUE"}};
    const QStringList colunasDoMenu{QStringLiteral("CodigoDoMenu"), QStringLiteral("CodigoDoSistema"), QStringLiteral("Descricao"),
                                    QStringLiteral("Modulo"), QStringLiteral("Ativo")};
    // Each item names its SistemaWeb row by code, so the systems above are seeded first.
    for (const Item &i : itens)
        semeia(c, "ClienteUsuarioMenu", {QStringLiteral("CodigoDoMenu")}, colunasDoMenu,
               {QLatin1String(i.codigo), QLatin1String(i.sistema), QLatin1String(i.descricao), QLatin1String(i.modulo), QStringLiteral("SIM")});
    // the two profiles and every item they grant, so both can be granted on the demo
    semeia(c, "ClienteUsuarioMenu", {QStringLiteral("CodigoDoMenu")}, colunasDoMenu,
           {QStringLiteral("000081"), QStringLiteral("000001"), QStringLiteral("PERFIL BASICO DO PORTAL"), QString(), sim});
    semeia(c, "ClienteUsuarioMenu", {QStringLiteral("CodigoDoMenu")}, colunasDoMenu,
           {QStringLiteral("000000"), QStringLiteral("000001"), QStringLiteral("PERFIL GERAL"), QString(), sim});
    // The two profiles may grant the same item. The second insert then finds the row and does
    // nothing, and items already seeded above keep their own description.
    for (const QString &perfil : {QStringLiteral("000081"), QStringLiteral("000000")})
        for (const QString &item : itensDoPerfilWeb(perfil))
            semeia(c, "ClienteUsuarioMenu", {QStringLiteral("CodigoDoMenu")}, colunasDoMenu,
                   {item, QStringLiteral("000002"), QStringLiteral("ARMAZEM WEB - ITEM ") + item, QStringLiteral("ARMAZEM"), sim});
    semeia(c, "ClienteUsuario", {QStringLiteral("Cnpj"), QStringLiteral("CodigoDoUsuario")},
           {QStringLiteral("Cnpj"), QStringLiteral("CodigoDoUsuario"), QStringLiteral("Nome"), QStringLiteral("Usuario"), QStringLiteral("Ativo"), QStringLiteral("Master")},
           {cliente, QStringLiteral("000001"), QStringLiteral("ANA PEREIRA"), QStringLiteral("ANA"), sim, nao});
    // User codes are counted per client, so the client's number is part of the counter's name.
    // User 000001 was written by hand.
    db::advanceCounter(c, QStringLiteral("ClienteUsuario.") + cliente, 1);
    // Grants item 000003, SALDO DE ESTOQUE, to the demo user. User and menu item are both in place
    // by now.
    semeia(c, "ClienteUsuarioAcesso", {QStringLiteral("Cnpj"), QStringLiteral("CodigoDoUsuario"), QStringLiteral("CodigoDoMenu")},
           {QStringLiteral("Cnpj"), QStringLiteral("CodigoDoUsuario"), QStringLiteral("CodigoDoMenu"), QStringLiteral("Descicao")},
           {cliente, QStringLiteral("000001"), QStringLiteral("000003"), QStringLiteral("SALDO DE ESTOQUE")});

    // the Logistica module's rows in a warehouse profile of its own, which the demo's
    // administrator holds at branch 01 (a clerk gets it from the user register)
    registers::server::SemeiaMenuDoModulo(c, "Logistica", {
        {"2200", "0650", "Armazém", "001.022", ""},
        {"2201", "2200", "Cadastro de Produtos", "001.022.001", "Form_CadastroDeProdutos"},
        {"2202", "2200", "Tipos de Grupo de Produtos", "001.022.002", "Form_TipoDeGrupo"},
        {"2203", "2200", "Tipos de Material", "001.022.003", "Form_TipoDeMaterial"},
        {"2204", "2200", "Tipos de Localização", "001.022.004", "Form_TipoDeLocalizacao"},
        {"2205", "2200", "Composição da Localização", "001.022.005", "Form_Localizacao"},
        {"2206", "2200", "Usuários do Sistema Web", "001.022.006", "Form_Usuario"},
        {"2207", "2200", "Grupos de Produtos", "001.022.007", "Form_ProdutoGrupo"},
        {"2208", "2200", "Saldo por Responsável", "001.022.008", "Form_ProdutoResponsavel"},
        {"2209", "2200", "Produtos Divergentes", "001.022.009", "Form_ProdutosDivergentes"},
        {"2210", "2200", "Curva ABC das Posições", "001.022.010", "Form_CadastroABCLocalizacao"},
        {"2740", "2200", "Entrada de Notas Fiscais", "001.022.040", "Form_NotaFiscaldeEntrada"},
        {"2741", "2200", "Agendamento de Notas Fiscais", "001.022.041", "Form_Agendamento_Nota_Fiscal"},
        {"2742", "2200", "Consulta de Notas Fiscais de Entrada", "001.022.042", "Form_ConsultaNFEntrada"},
        {"3020", "2200", "Consulta de Produtos", "001.022.070", "Form_ProdutoConsulta"},
        {"3021", "2200", "Mapa de posições", "001.022.071", "Form_MapaDePosicoes"},
        {"3022", "2200", "Posições por produto", "001.022.072", "Form_PosicaoPorProduto"},
        {"3023", "2200", "Consulta Localização", "001.022.073", "Form_ProdutoPorLocalizacao"},
        {"3024", "2200", "Curva ABC de produtos Vendidos", "001.022.074", "Form_CurvaAbcVendidos"},
        {"3025", "2200", "Quantidade de posições utilizadas por produto", "001.022.075", "Form_QuantiadePallets"},
    });
    // The profile is found again by its description and not by a fixed code, because the code was
    // drawn from a counter and can differ between databases.
    QString perfil = c.scalar(QStringLiteral("Select CodigoDoPerfil From Perfis where Filial = '01' and NomeDoModulo = 'Logistica' and "
                                             "DescricaoDoPerfil = 'ARMAZEM'")).toString().trimmed();
    if (perfil.isEmpty()) {
        // the launcher's counter, so its next profile comes after this one
        perfil = QStringLiteral("%1").arg(db::nextFreeNumber(c, QStringLiteral("Perfis"), {QStringLiteral("Perfis"), QStringLiteral("CodigoDoPerfil"), 4}),
                                          4, 10, QLatin1Char('0'));
        // The number drawn above is padded to four digits. The variable perfil then holds the code
        // for the grants that follow, whether the profile was found or has just been made.
        semeia(c, "Perfis", {QStringLiteral("Filial"), QStringLiteral("CodigoDoPerfil"), QStringLiteral("NomeDoModulo")},
               {QStringLiteral("Filial"), QStringLiteral("CodigoDoPerfil"), QStringLiteral("NomeDoModulo"), QStringLiteral("DescricaoDoPerfil"),
                QStringLiteral("CadastraUsuario")},
               {QStringLiteral("01"), perfil, QStringLiteral("Logistica"), QStringLiteral("ARMAZEM"), nao});
    }
    // These ids repeat the menu rows seeded above, together with 0650, the parent of 2200. An
    // entry added to the menu must be added here as well, or the profile will not show it.
    for (const char *id : {"0650", "2200", "2201", "2202", "2203", "2204", "2205", "2206", "2207", "2208", "2209", "2210", "2740", "2741", "2742", "3020", "3021", "3022", "3023",
                           "3024", "3025"})
        c.exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Comentario, Form, Conta) "
                              "SELECT '01', :p, M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Comentario, M.Form, M.Conta FROM Menu M "
                              "WHERE M.Id = :id AND NOT EXISTS (SELECT 1 FROM PerfisAcessos PA WHERE PA.Filial = '01' AND PA.CodigoDoPerfil = :p AND PA.Id = :id)"),
               {texto("p", perfil), texto("id", QLatin1String(id))});
    // Links the user to the profile at branch 01. It needs perfil filled in, hence its place after
    // the lookup.
    semeia(c, "UsuariosAcessos", {QStringLiteral("UserId"), QStringLiteral("Filial"), QStringLiteral("CodigoDoPerfil")},
           {QStringLiteral("UserId"), QStringLiteral("Filial"), QStringLiteral("CodigoDoPerfil")}, {QStringLiteral("0002"), QStringLiteral("01"), perfil});
    // The demo invoices are stored before the commit so that they stand or fall with the products
    // and clients they use.
    semeiaNotasDeEntradaDaDemo(c);
    tx.commit();
}

void registraServidorArmazem(appserver::Server &server, appserver::DbService *database)
{
    // Without a database service there are no providers and no demo rows, but the methods below
    // are still registered.
    if (database) {
        registraProviders(*database);
        // One connection, taken once the providers are in place, serves both the seeding and the
        // question of whether to write the sample file.
        auto c = database->database().acquire();
        semeiaDemo(*c);
        if (db::isDemoCompanyDatabase(*c))
            gravaAmostraDaImportacao();
    }
    // Entry invoices register themselves with the same server. They get the pointer as it is, so
    // they must cope with a null database.
    registraNotasDeEntrada(server, database);
    registraDetalheDaNotaDeEntrada(server, database);
    auto &m = server.methods();
    using appserver::MethodRight;
    // The branch is always the session's: the Filial argument the screens send is not trusted.
    m.add(kLogistica, QStringLiteral("GravaGrupoDeProduto"), MethodRight::menu({QStringLiteral("Form_ProdutoGrupo")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
              // Argument 0 is the branch the screen sends and is skipped. Arguments 1 to 6 are the
              // client, the group's code, its type, the content, the parent and the client's own
              // code; a blank group code means a new group.
              return QVariant(GravaGrupoDeProduto(ctx.db(), filialDaSessao(ctx), a.text(1), a.text(2), a.text(3), a.text(4), a.text(5), a.text(6)));
          });
    m.add(kLogistica, QStringLiteral("ExcluiGrupoDeProduto"), MethodRight::menu({QStringLiteral("Form_ProdutoGrupo")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
              // Argument 0 is skipped here too; 1 is the client and 2 the group to delete with its
              // descendants.
              return QVariant(ExcluiGrupoDeProduto(ctx.db(), filialDaSessao(ctx), a.text(1), a.text(2)));
          });
    // GeraLocalizacoes(type, start, end, type, start, end, ...): the levels in order.
    m.add(kLogistica, QStringLiteral("GeraLocalizacoes"), MethodRight::menu({QStringLiteral("Form_Localizacao")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
              QList<NivelDeGeracao> niveis;
              // Here the levels start at argument 0, with no branch ahead of them. Only complete
              // groups of three are taken: with 7 arguments the loop reads those at 0 and 3 and
              // leaves the last one out.
              for (qsizetype i = 0; i + 2 < a.size(); i += 3)
                  niveis.append({a.text(i), a.text(i + 1), a.text(i + 2)});
              return QVariant(GeraLocalizacoes(ctx.db(), filialDaSessao(ctx), niveis));
          });
    m.add(kLogistica, QStringLiteral("ExcluiLocalizacoes"), MethodRight::menu({QStringLiteral("Form_Localizacao")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
              QStringList codigos;
              // Each argument is a position's code, from the first on, in a list of any length.
              for (qsizetype i = 0; i < a.size(); ++i)
                  codigos << a.text(i);
              return QVariant(ExcluiLocalizacoes(ctx.db(), filialDaSessao(ctx), codigos));
          });
    // (Filial, CodigoDoProduto, Lote, LoteDeOrigem): a pallet of the session's branch only
    m.add(kLogistica, QStringLiteral("GravaLoteDeOrigem"), MethodRight::menu({QString::fromLatin1(FormProdutoConsulta)}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
              return QVariant(GravaLoteDeOrigem(ctx.db(), filialDaSessao(ctx), a.text(1), a.text(2), a.text(3)));
          });
    m.add(kLogistica, QStringLiteral("GravaSenhaDoUsuarioWeb"), MethodRight::menu({QStringLiteral("Form_Usuario")}),
          [](appserver::CallContext &ctx, appserver::CallArgs &a) {
              // Web users belong to a client and not to a branch, so argument 0 is the Cnpj and no
              // session branch is passed.
              return QVariant(GravaSenhaDoUsuarioWeb(ctx.db(), a.text(0), a.text(1), a.text(2)));
          });
}

} // namespace

// Makes the next product code of a client for one kind of material: the client's abbreviation and
// the material's code form the prefix, and the highest stored code with that prefix gives the
// number. Empty text means no code could be made.
QString ProximoNossoCodigo(db::Connection &c, const QString &cliente, const QString &tipoDeMaterial)
{
    if (cliente.trimmed().isEmpty())
        return {};
    const QString sigla = c.scalar(q(sql::SiglaDoCliente), {texto("P0", cliente.trimmed())}).toString().trimmed();
    const QString prefixo = sigla + tipoDeMaterial.trimmed();
    // the client's row queues two sessions making a code for one client
    db::lockRow(c, QStringLiteral("CLIENTE"), {texto("Cnpj", cliente.trimmed())});
    // The highest code is read only after the lock; read before it, two sessions could see the
    // same maximum and make the same code. The prefix is escaped so that a % or _ in it is matched
    // as a plain character and not as a wildcard.
    const QString maximo = c.scalar(q(sql::MaiorNossoCodigo), {texto("P0", cliente.trimmed()), texto("P1", shell::EscapaLike(prefixo) + u'%')}).toString();
    return proximoNossoCodigo(prefixo, maximo).value_or(QString());
}

QString GravaGrupoDeProduto(db::Connection &c, const QString &filial, const QString &cnpj, const QString &codigo, const QString &codigoDoTipo,
                            const QString &conteudo, const QString &parente, const QString &codigoNoCliente)
{
    // Covers both saving a new group and changing a stored one: the type and the parent are
    // checked in the same way for both, and only then does the code decide which it is.
    const QString tipo = codigoDoTipo.trimmed();
    if (!existe(c, sql::TipoDeGrupo, {texto("C", tipo)}))
        throw RemoteError(QStringLiteral("denied"), QStringLiteral("Tipo de grupo %1 não cadastrado").arg(tipo));
    // A type with none before it is the top level, and its groups always get parent 000000,
    // whatever parent was sent. With the demo types, 000001 is the top and a group of type 000002
    // needs a parent of type 000001.
    const QString anterior = c.scalar(q(sql::TipoAnterior), {texto("C", tipo)}).toString().trimmed();
    QString pai = QStringLiteral("000000");
    if (!anterior.isEmpty()) {
        pai = parente.trimmed();
        // The parent is looked up within the same branch and client, so a group of another client
        // cannot be a parent. A null answer means there is no such group.
        const QVariant tipoDoPai = c.scalar(q(sql::GrupoGuardado), {texto("F", filial), texto("J", cnpj), texto("C", pai)});
        if (tipoDoPai.isNull() || tipoDoPai.toString().trimmed() != anterior)
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("O grupo pai precisa ser do tipo anterior ao do grupo"));
    }
    // The two free texts are cut to 60 and 10 characters. The code is left out for now, because
    // its value depends on the path taken below.
    data::Params p{texto("F", filial), texto("J", cnpj), texto("T", tipo), texto("Conteudo", conteudo.left(60)), texto("Parente", pai),
                   texto("CodigoNoCliente", codigoNoCliente.left(10))};
    if (!codigo.trimmed().isEmpty()) {
        // The type check alone would miss this case. Changing group 000001 from type 000001 to
        // 000002 with itself as parent passes, since its stored type is still the previous one.
        if (pai == codigo.trimmed())
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("O grupo não pode ser pai dele mesmo"));
        p << texto("C", codigo.trimmed());
        // An update that touches no row means the code is unknown for this branch and client, so
        // the caller gets an error and not a false success.
        if (c.exec(q(sql::AlteraGrupo), p) == 0)
            throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Grupo %1 não existe").arg(codigo.trimmed()));
        return codigo.trimmed();
    }
    // New codes run separately for each branch and client. The counter's name and the filter on
    // stored rows must describe the same set, and the demo seeding uses the same name.
    const qint64 n = db::nextFreeNumber(c, QStringLiteral("PRODUTOGRUPO.%1.%2").arg(filial.trimmed(), cnpj.trimmed()),
                                        {QStringLiteral("PRODUTOGRUPO"), QStringLiteral("Codigo"), 6,
                                         {texto("Filial", filial), texto("Cnpj", cnpj)}});
    const QString novo = QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    // Padding never shortens a number: 999999 still fits in six digits, while 1000000 gives seven
    // and is refused before anything is inserted.
    if (novo.size() > 6)
        throw RemoteError(QStringLiteral("sql"), QStringLiteral("Códigos de grupo esgotados"));
    p << texto("C", novo);
    c.exec(q(sql::InsereGrupo), p);
    return novo;
}

int ExcluiGrupoDeProduto(db::Connection &c, const QString &filial, const QString &cnpj, const QString &codigo)
{
    // Deletes the group and its descendants level by level, using a list of codes still to visit.
    // For the demo's FERRAGENS it first queues PARAFUSOS and then deletes both, returning 2.
    QStringList pendentes{codigo.trimmed()};
    QSet<QString> vistos;
    int n = 0;
    while (!pendentes.isEmpty()) {
        const QString g = pendentes.takeFirst();
        // Codes already handled are skipped, so groups that point at each other in a circle cannot
        // keep the loop running.
        if (vistos.contains(g))
            continue;
        vistos.insert(g);
        // The children are collected before the group itself is deleted, while the rows are still
        // there to be read through their parent.
        for (const auto &row : c.query(q(sql::FilhosDoGrupo), {texto("F", filial), texto("J", cnpj), texto("C", g)}).rows)
            pendentes << row.value(0).toString().trimmed();
        // Counts the rows really deleted, so an unknown group gives 0 and no error.
        n += int(c.exec(q(sql::ExcluiGrupo), {texto("F", filial), texto("J", cnpj), texto("C", g)}));
    }
    return n;
}

int GeraLocalizacoes(db::Connection &c, const QString &filial, const QList<NivelDeGeracao> &niveis)
{
    // The levels and their types are all checked before the first position is written, so a wrong
    // level cannot leave part of the positions behind.
    if (const QString erro = erroDosNiveis(niveis); !erro.isEmpty())
        throw RemoteError(QStringLiteral("denied"), erro);
    for (const NivelDeGeracao &n : niveis)
        if (!existe(c, sql::TipoDeLocalizacaoExiste, {texto("T", n.tipo.trimmed())}))
            throw RemoteError(QStringLiteral("denied"), QStringLiteral("Tipo de localização %1 não cadastrado").arg(n.tipo.trimmed()));
    // The counter's name and the filter in onde both use the trimmed branch, so each branch has
    // its own run of codes.
    const QString contador = QStringLiteral("CodigoDeLocalizacao.") + filial.trimmed();
    const db::NumberedColumn onde{QStringLiteral("LOCALIZACAO"), QStringLiteral("CodigoDeLocalizacao"), 6, {texto("Filial", filial.trimmed())}};
    int feitas = 0;
    // geraPosicoes calls this block for each position it makes. The block captures by reference,
    // so feitas and the counter's description are shared between calls.
    geraPosicoes(niveis, [&](const PosicaoGerada &p) {
        const QString codigo = QStringLiteral("%1").arg(db::nextFreeNumber(c, contador, onde), 6, 10, QLatin1Char('0'));
        // The seventh digit shows that the branch has run out of six-digit codes. The exception
        // also ends the generation.
        if (codigo.size() > 6)
            throw RemoteError(QStringLiteral("sql"), QStringLiteral("Códigos de localização esgotados"));
        c.exec(q(sql::InserePosicao), {texto("F", filial.trimmed()), texto("C", codigo), texto("D", p.nome.left(60)),
                                       texto("A", p.picking ? QStringLiteral("SIM") : QStringLiteral("NAO"))});
        // One item row per level, with type and value taken at the same index: p.valores must hold
        // as many values as niveis has levels, in the same order.
        for (int i = 0; i < niveis.size(); ++i)
            c.exec(q(sql::InsereItemDaPosicao), {texto("F", filial.trimmed()), texto("C", codigo), texto("T", niveis[i].tipo.trimmed()),
                                                 texto("V", p.valores[i])});
        ++feitas;
    });
    return feitas;
}

int GravaLoteDeOrigem(db::Connection &c, const QString &filial, const QString &produto, const QString &lote, const QString &loteDeOrigem)
{
    // The branch and the product are trimmed for the key, but the lot is passed exactly as
    // received. It is trimmed only for the error message.
    const data::Params chave{texto("Filial", filial.trimmed()), texto("Produto", produto.trimmed()), texto("Lote", lote)};
    if (!existe(c, sql::PaleteDaFilial, chave))
        throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Palete %1 não encontrado nesta filial").arg(lote.trimmed()));
    // The origin lot is cut to 30 characters, the same limit used when an imported invoice item is
    // stored. The result is the number of rows changed.
    return int(c.exec(q(sql::GravaLoteDeOrigem), chave + data::Params{texto("LoteDeOrigem", loteDeOrigem.trimmed().left(30))}));
}

int ExcluiLocalizacoes(db::Connection &c, const QString &filial, const QStringList &codigos)
{
    int n = 0;
    for (const QString &codigo : codigos) {
        const data::Params k{texto("F", filial.trimmed()), texto("C", codigo.trimmed())};
        const QVariant nome = c.scalar(q(sql::PosicaoDaFilial), k);
        // A code that is not a position of this branch is passed over without an error and without
        // being counted, so the result can be smaller than the list.
        if (nome.isNull())
            continue;
        // A position with a palette that still has balance is an error, not a skip: the method
        // throws, and the codes after it in the list are not visited.
        if (existe(c, sql::PaleteNaPosicao, k))
            throw RemoteError(QStringLiteral("denied"),
                              QStringLiteral("A posição %1 tem palete com saldo e não pode ser excluída").arg(nome.toString().trimmed()));
        // The items go before the position they belong to, so no item is left without its
        // position. Only the position's own row is counted.
        c.exec(q(sql::ExcluiItensDaPosicao), k);
        n += int(c.exec(q(sql::ExcluiPosicao), k));
    }
    return n;
}

bool GravaSenhaDoUsuarioWeb(db::Connection &c, const QString &cnpj, const QString &codigoDoUsuario, const QString &senha)
{
    const data::Params k{texto("J", cnpj.trimmed()), texto("U", codigoDoUsuario.trimmed())};
    // The login is read from the database because it takes part in the hash, and the caller
    // identifies the user only by client and code. A null answer means there is no such user.
    const QVariant login = c.scalar(q(sql::LoginDoUsuarioWeb), k);
    // an empty password would open the web systems to anyone who knows the login
    if (login.isNull() || senha.trimmed().isEmpty())
        return false;
    // The login and the trimmed, upper-cased password are hashed together.
    // ConfereSenhaDoUsuarioWeb prepares both in the same way, so a change to either must be made
    // in both places, or stored passwords stop matching. A change of login likewise calls for the
    // password to be saved again.
    c.exec(q(sql::GravaSenhaDoUsuarioWeb), k + data::Params{texto("S", db::hashPassword(login.toString().trimmed(), senha.trimmed().toUpper()))});
    return true;
}

bool ConfereSenhaDoUsuarioWeb(db::Connection &c, const QString &cnpj, const QString &usuario, const QString &senha)
{
    // Looks the user up by login, unlike GravaSenhaDoUsuarioWeb, which uses the user's code. A
    // missing user or an unset password gives null and is refused without comparing anything.
    const QVariant guardada = c.scalar(q(sql::SenhaDoUsuarioWeb), {texto("J", cnpj.trimmed()), texto("U", usuario.trimmed())});
    return !guardada.isNull() && db::verifyPassword(guardada.toString(), usuario.trimmed(), senha.trimmed().toUpper());
}

QStringList TelasDoArmazem()
{
    // The names match the Form column of the menu rows seeded above, letter for letter, odd
    // spellings included, since a right is looked up by this text. A new screen needs an entry in
    // both lists.
    return {QStringLiteral("Form_CadastroDeProdutos"), QStringLiteral("Form_TipoDeGrupo"), QStringLiteral("Form_TipoDeMaterial"),
            QStringLiteral("Form_TipoDeLocalizacao"), QStringLiteral("Form_Localizacao"), QStringLiteral("Form_Usuario"), QStringLiteral("Form_ProdutoGrupo"),
            QStringLiteral("Form_ProdutoResponsavel"), QStringLiteral("Form_ProdutosDivergentes"), QStringLiteral("Form_CadastroABCLocalizacao"),
            QString::fromLatin1(FormNotaFiscalDeEntrada), QString::fromLatin1(FormAgendamentoNotaFiscal),
            QString::fromLatin1(FormConsultaNFEntrada), QString::fromLatin1(FormProdutoConsulta),
            QStringLiteral("Form_MapaDePosicoes"), QStringLiteral("Form_PosicaoPorProduto"), QStringLiteral("Form_ProdutoPorLocalizacao"),
            QStringLiteral("Form_CurvaAbcVendidos"), QStringLiteral("Form_QuantiadePallets")};
}

} // namespace cv::warehouse::server

#include "appserver/Modules.h"
// The registering function sits in an unnamed namespace, so it can be named only within this
// source; the macro has to stay here with it.
CV_SERVER_MODULE(warehouse, cv::warehouse::server::registraServidorArmazem)
