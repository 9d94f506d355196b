/*
 * Saves pickup orders that arrive as a delta and records their prints, inside the transaction of
 * the remote call. For a save, the provider applies the delta first, ordensDoDelta then works out
 * which orders it touched, and the follow-up routines read those orders back from the database, so
 * they work from what was stored and not from what the workstation sent. FilialLancamento plus
 * Controle is the key that links the steps. A print takes a shorter path: the method checks the
 * kind and the time, and registraImpressao locks the order before it decides anything.
 * Registration also adds a table rule that guards certain observation lines.
 */
#include "pickups/server/CadastroDeColeta.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "pickups/ClienteColetaRegras.h"
#include "pickups/Coleta.h"
#include "pickups/ColetaCadastroRegras.h"
#include "pickups/Consultas.h"
#include "pickups/server/ServidorColeta.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ServerIdentities.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QSet>

namespace cv::pickups::server {

namespace {

using cv::data::Param;
using cv::data::Params;

Param pc(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }

// The values are bound as given, with no trimming here, so callers pass keys already trimmed, as
// ordensDoDelta and metodoRegistraImpressao do.
Params chaveDaOrdem(const QString &filial, const QString &controle)
{
    return {pc("FilialLancamento", filial), pc("Controle", controle)};
}

// Being noreturn, it lets registraImpressao go straight on after the lock test with no return
// value for that branch.
[[noreturn]] void ordemNaoEncontrada(const QString &filial, const QString &controle)
{
    throw db::DbError(QStringLiteral("not-found"), QStringLiteral("Coleta %1/%2 não encontrada").arg(filial, controle));
}

} // namespace

std::optional<ImpressaoDaColeta> impressaoDaColeta(const QString &texto)
{
    // " lote " becomes "LOTE" and is accepted, but the match is otherwise exact: "REIMPRESSÃO"
    // with its accent gives nullopt, which metodoRegistraImpressao turns into a refusal.
    const QString t = texto.trimmed().toUpper();
    if (t == u"PRIMEIRA") return ImpressaoDaColeta::Primeira;
    if (t == u"REIMPRESSAO") return ImpressaoDaColeta::Reimpressao;
    if (t == u"LOTE") return ImpressaoDaColeta::Lote;
    return std::nullopt;
}

QString registraImpressao(db::Connection &c, const QString &filialLancamento, const QString &controle, ImpressaoDaColeta tipo,
                          const QDateTime &hora, const QString &login)
{
    const Params k = chaveDaOrdem(filialLancamento, controle);
    // The lock comes before the status is read. Two workstations printing the same order are thus
    // taken one after the other, and the second sees the first one's mark. Without it both could
    // find the order awaiting print and both write a first print. A count of zero means the order
    // does not exist.
    if (db::lockRow(c, QStringLiteral("Coleta"), k) == 0)
        ordemNaoEncontrada(filialLancamento, controle);
    // Every status other than ImpressaoEfetuada counts as awaiting print.
    const bool aguardando =
        situacaoImpressao(c.scalar(QStringLiteral("Select SituacaoImpressao From Coleta where FilialLancamento=:FilialLancamento "
                                                  "and Controle=:Controle"), k).toString())
        != SituacaoImpressao::ImpressaoEfetuada;
    // Decides whether the order row is written at all. A batch marks it whatever its status, so a
    // second batch print moves DataHoraImpressao forward; a first print marks it only while it is
    // still waiting, so a late "PRIMEIRA" keeps the earlier print time.
    const bool marca = tipo == ImpressaoDaColeta::Lote || (tipo == ImpressaoDaColeta::Primeira && aguardando);
    if (marca)
        c.exec(QStringLiteral("Update Coleta Set SituacaoImpressao=:SituacaoImpressao, DataHoraImpressao=:DataHoraImpressao "
                              "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
               {pc("SituacaoImpressao", texto(SituacaoImpressao::ImpressaoEfetuada)), pc("DataHoraImpressao", hora),
                pc("FilialLancamento", filialLancamento), pc("Controle", controle)});
    // Starts from the reprint text, which stays for a reprint and for a first print that came too
    // late. For example, Primeira on an order already printed leaves marca false and reaches
    // criaHistorico with Reimpressa, while Lote on the same order gives RecoletaImpressa.
    const char *linha = historico::Reimpressa;
    if (tipo == ImpressaoDaColeta::Lote)
        linha = aguardando ? historico::Impressa : historico::RecoletaImpressa;
    else if (marca)
        linha = historico::Impressa;
    criaHistorico(c, filialLancamento, controle, login, QString::fromUtf8(linha));
    return QString::fromUtf8(linha);
}

// Calculates each row's volume again and stores the total on the order. It must run after the
// cubage rows are stored, since it reads them from the table. An order with no rows still gets its
// PesoCubado written, from a sum of zero, so removing the last row does not leave the old total
// behind.
void recalculaCubagem(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    const Params k = chaveDaOrdem(filialLancamento, controle);
    const data::DataPacket linhas = c.query(
        QStringLiteral("Select Ordem, Largura, Altura, Comprimento, Quantidade, MetragemCubica From ColetaCubagem "
                       "where FilialLancamento=:FilialLancamento and Controle=:Controle"), k);
    double soma = 0;
    for (const data::Row &r : linhas.rows) {
        const double m = metragemCubica(r.value(1).toDouble(), r.value(2).toDouble(), r.value(3).toDouble(), r.value(4).toInt());
        // The sum takes the value just calculated, not the stored one, so the total is right even
        // for rows that are corrected in this same pass.
        soma += m;
        // Null is tested apart because it converts to 0: a row whose volume works out as 0 would
        // otherwise look equal and keep its null. The comparison is exact, so rows that already
        // hold the same value cost no update.
        if (r.value(5).isNull() || r.value(5).toDouble() != m)
            c.exec(QStringLiteral("Update ColetaCubagem Set MetragemCubica=:M where FilialLancamento=:FilialLancamento and "
                                  "Controle=:Controle and Ordem=:Ordem"),
                   {pc("M", m), pc("FilialLancamento", filialLancamento), pc("Controle", controle), pc("Ordem", r.value(0))});
    }
    c.exec(QStringLiteral("Update Coleta Set PesoCubado=:P where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           {pc("P", cadastro::somaDaCubagem(soma)), pc("FilialLancamento", filialLancamento), pc("Controle", controle)});
}

// Reads the order back and carries its data to the sender in three steps: address, then the
// remembered contact, then a new contact if none exists. An order that is gone or has no sender
// CNPJ changes nothing. The column positions used here follow the select list of
// OrdemParaOCliente, so a change to that list must be matched here and in
// atualizaContatoDaCentral.
void atualizaClienteDaColeta(db::Connection &c, const QString &filialLancamento, const QString &controle,
                             const QString &telefoneLembrado)
{
    const data::DataPacket p = c.query(QLatin1String(consulta::OrdemParaOCliente), chaveDaOrdem(filialLancamento, controle));
    if (p.rows.isEmpty())
        return;
    const data::Row &o = p.rows.first();
    const QString cnpj = o.value(0).toString().trimmed();
    if (cnpj.isEmpty())
        return;
    c.exec(QLatin1String(consulta::AtualizaClienteColeta),
           {pc("TipoDeEndereco", o.value(1)), pc("Endereco", o.value(2)), pc("Numero", o.value(3)), pc("Bairro", o.value(4)),
            pc("Cidade", o.value(5)), pc("Uf", o.value(6)), pc("Cep", o.value(7)), pc("ColetaComplemento", o.value(8)),
            pc("Cnpj", cnpj)});
    const QString telefone = o.value(9).toString().trimmed();
    const QVariant pessoa = o.value(10);
    const QString tipo = QLatin1String(TelefoneDeColeta);
    // Counts contacts of the pickup-telephone type for this sender only, so the same number under
    // another client or another contact type does not matter.
    const auto existe = [&](const QString &contato) {
        return c.scalar(QLatin1String(consulta::ContatoDeColetaDoCliente),
                        {pc("Contato", contato), pc("Cnpj", cnpj), pc("TipoDeContato", tipo)}).toInt() > 0;
    };
    // An empty remembered telephone skips the renaming step. With 1111 remembered and 2222 on the
    // order, contact 1111 becomes 2222 if 2222 is free and stays if another contact has it. With
    // 1111 on both, the number stays and only the person's name is refreshed.
    const QString lembrado = telefoneLembrado.trimmed();
    // a telephone that another contact of the client already has stays as it was: the order is kept
    if (!lembrado.isEmpty() && existe(lembrado) && (telefone == lembrado || !existe(telefone)))
        c.exec(QLatin1String(consulta::RenomeiaContatoDeColeta),
               {pc("Contato", telefone), pc("Nome", pessoa), pc("Cnpj", cnpj), pc("TipoDeContato", tipo), pc("Contato1", lembrado)});
    // This count runs after the renaming, so a contact just renamed is included and no second one
    // is inserted beside it. A sender that has some other pickup contact gets no new one, even if
    // its number differs from the order's.
    if (!telefone.isEmpty()
        && c.scalar(QLatin1String(consulta::ContatosDeColetaDoCliente), {pc("P0", cnpj), pc("P1", tipo)}).toInt() == 0)
        c.exec(QLatin1String(consulta::InsereContatoDeColeta), {pc("P0", cnpj), pc("P1", tipo), pc("P2", telefone), pc("P3", pessoa)});
}

// Unlike atualizaClienteDaColeta it needs no remembered telephone: the first row of the query is
// the contact that changes. A blank CNPJ or telephone ends it before any write, so an existing
// contact is never overwritten with an empty number.
void atualizaContatoDaCentral(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    const data::DataPacket p = c.query(QLatin1String(consulta::OrdemParaOCliente), chaveDaOrdem(filialLancamento, controle));
    if (p.rows.isEmpty())
        return;
    const data::Row &o = p.rows.first();
    const QString cnpj = o.value(0).toString().trimmed();
    const QString telefone = o.value(9).toString().trimmed();
    const QVariant pessoa = o.value(10);
    const QString tipo = QLatin1String(TelefoneDeColeta);
    if (cnpj.isEmpty() || telefone.isEmpty())
        return;
    const data::DataPacket contatos =
        c.query(QLatin1String(consulta::ContatosDeColetaPorTexto), {pc("Cnpj", cnpj), pc("TipoDeContato", tipo)});
    if (contatos.rows.isEmpty()) {
        c.exec(QLatin1String(consulta::InsereContatoDeColeta), {pc("P0", cnpj), pc("P1", tipo), pc("P2", telefone), pc("P3", pessoa)});
        return;
    }
    // Kept exactly as read, without trimming, because it goes back into the update as the key of
    // the contact to change. The loop below starts at 1 for the same contact's sake: with contacts
    // 1111 and 2222, a telephone of 1111 just refreshes the name, 2222 changes nothing, and 3333
    // replaces 1111.
    const QString primeiro = contatos.rows.first().value(0).toString();
    // the contact key holds the number: one another contact already has would collide with it
    for (int i = 1; i < contatos.rows.size(); ++i)
        if (contatos.rows[i].value(0).toString().trimmed() == telefone)
            return;
    c.exec(QLatin1String(consulta::RenomeiaContatoDeColeta),
           {pc("Contato", telefone), pc("Nome", pessoa), pc("Cnpj", cnpj), pc("TipoDeContato", tipo), pc("Contato1", primeiro)});
}

// The rule is tied to the table and not to one provider, so it also covers observation rows
// written through other screens.
db::TableRule regraDaObservacaoProtegida()
{
    db::TableRule r;
    r.tables = {QStringLiteral("ColetaObservacao")};
    // Nothing is judged from the delta itself, since the text that decides is the stored one;
    // checkStored does the work.
    r.check = [](const cv::data::Delta &, const db::ProviderWriter &) {};
    r.checkStored = [](db::Connection &, const QString &, cv::data::UpdateKind kind, const Params &valores) -> QString {
        // Inserts and deletes pass: the protection is against changing a line. An empty answer
        // lets the row through and a text is the message of the refusal.
        if (kind != cv::data::UpdateKind::Modify)
            return {};
        for (const Param &v : valores)
            if (v.name.compare(u"Observacao", Qt::CaseInsensitive) == 0 && cadastro::linhaProtegida(v.value.toString()))
                return QString::fromUtf8(cadastro::MensagemLinhaProtegida);
        return {};
    };
    return r;
}

} // namespace cv::pickups::server

namespace {

using namespace cv;
using namespace cv::pickups::server;

// The same guard the server puts on a delta that comes through ApplyUpdates: a row never names
// more changed columns than the delta has fields.
struct OrdemGravada {
    QString filial, controle;
    bool mudouOCliente = false;   // new, or its pickup address, reference or telephone changed
};

bool colunaQueMudaOCliente(const QString &nome)
{
    // These columns feed the sender's record or contact in atualizaClienteDaColeta. A column added
    // to that routine belongs here too, or a change to it alone would not reach the sender.
    static const char *const colunas[] = {"TipoDeEnderecoRemetente", "EnderecoRemetente", "NumeroRemetente", "BairroRemetente",
                                          "CidadeRemetente", "UfRemetente", "CepRemetente", "ColetaComplemento", "TelefoneRemetente",
                                          "CnpjRemetente"};
    for (const char *c : colunas)
        if (nome.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The keys of the orders a delta wrote: a new order's as the server numbered it.
QList<OrdemGravada> ordensDoDelta(const data::Delta &delta, const data::ApplyResult &r)
{
    // Both key columns must be among the delta's fields. If either is absent no order can be
    // identified, the list is empty and no follow-up runs.
    int iFilial = -1, iControle = -1;
    for (int i = 0; i < delta.fields.size(); ++i) {
        if (delta.fields[i].name.compare(u"FilialLancamento", Qt::CaseInsensitive) == 0) iFilial = i;
        if (delta.fields[i].name.compare(u"Controle", Qt::CaseInsensitive) == 0) iControle = i;
    }
    QList<OrdemGravada> ordens;
    if (iFilial < 0 || iControle < 0)
        return ordens;
    for (const data::DeltaRow &linha : delta.rows) {
        // A deleted order has no row left to recompute or to read the sender's data from.
        if (linha.kind == data::UpdateKind::Delete)
            continue;
        // A modified row is identified by its old values, with a key column replaced only if it
        // was changed. The size test comes before testBit because the bit array may be shorter
        // than the field list.
        data::Row valores = linha.kind == data::UpdateKind::Insert ? linha.newValues : linha.oldValues;
        if (linha.kind == data::UpdateKind::Modify)
            for (int i : {iFilial, iControle})
                if (i < linha.changed.size() && linha.changed.testBit(i)) valores[i] = linha.newValues.value(i);
        // Values the server assigned win over those sent, matched by row id and limited to
        // top-level rows by the empty path. A new order sent with a null Controle thus takes the
        // number the provider gave it; null applied values leave the sent key in place.
        for (const data::AppliedRow &a : r.applied)
            if (a.rowId == linha.rowId && a.path.isEmpty())
                for (int i : {iFilial, iControle})
                    if (!a.values.value(i).isNull()) valores[i] = a.values.value(i);
        OrdemGravada o{valores.value(iFilial).toString().trimmed(), valores.value(iControle).toString().trimmed(),
                       linha.kind == data::UpdateKind::Insert};
        // An insert already has the flag set and skips this loop; for a modified row it stops at
        // the first matching column. An order whose flag stays false is still listed, as its
        // cubage has to be recomputed.
        for (int i = 0; !o.mudouOCliente && linha.kind == data::UpdateKind::Modify && i < delta.fields.size(); ++i)
            o.mudouOCliente = i < linha.changed.size() && linha.changed.testBit(i) && colunaQueMudaOCliente(delta.fields[i].name);
        if (o.filial.isEmpty() || o.controle.isEmpty())
            continue;
        bool ja = false;
        for (OrdemGravada &outra : ordens)
            if (outra.filial == o.filial && outra.controle == o.controle) {
                // The same order may appear in several rows. It is kept once, and one row that
                // touched the sender's data is enough to set the flag.
                outra.mudouOCliente = outra.mudouOCliente || o.mudouOCliente;
                ja = true;
            }
        if (!ja)
            ordens.append(o);
    }
    return ordens;
}

// (delta of DataSetProvider_Coleta as CBOR bytes, maxErrors, complement as CBOR map bytes) ->
// the apply result as CBOR bytes. The order, its cubage, observation and history rows go through
// the provider with all its rules, then each order's cubic metres are recomputed, all in this
// call's transaction; a refused row comes back for the reconcile dialog and, with maxErrors 0,
// nothing is stored. The complement carries "TelefoneLembrado", the sender's pickup telephone as
// it was when the sender was chosen; an order that is new or whose pickup address, reference or
// telephone changed updates its sender from what was stored (atualizaClienteDaColeta). The
// service centre sends "ContatoDaCentral" instead: every order saved gives its telephone and
// requester to the sender's first pickup-telephone contact (atualizaContatoDaCentral) and no
// pickup address is written.
QVariant metodoGravaColeta(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const QCborValue cbor = QCborValue::fromCbor(args.value(0).toByteArray());
    // The counts are checked on the raw CBOR before deltaFromCbor builds the rows from it.
    data::checkDeltaCounts(cbor);
    const data::Delta delta = data::deltaFromCbor(cbor);
    const int maxErros = args.value(1).isNull() ? 0 : int(args.integer(1));
    const appserver::UserIdentity &u = ctx.session().user();
    db::ProviderSession &providers = ctx.providers();
    // The writer is set before applyUpdates so that the rows are applied under the identity of
    // this call.
    providers.setWriter(appserver::providerWriter(ctx));
    db::Connection &c = ctx.db();
    const data::ApplyResult r = providers.applyUpdates(QLatin1String(ProviderColeta), delta, maxErros);
    // A complement that is empty or lacks a key gives an empty telephone and false, which leads to
    // the ordinary path with no contact renamed.
    const QCborMap complemento = QCborValue::fromCbor(args.value(2).toByteArray()).toMap();
    const QString telefoneLembrado = complemento.value(QLatin1String("TelefoneLembrado")).toString();
    const bool daCentral = complemento.value(QLatin1String("ContatoDaCentral")).toBool();
    // The follow-ups run only while the transaction is still open, so they are never written apart
    // from the order they belong to.
    if (c.inTransaction())
        for (const OrdemGravada &o : ordensDoDelta(delta, r)) {
            recalculaCubagem(c, o.filial, o.controle);
            // With some rows refused but tolerated by maxErrors, the cubage is still recomputed
            // for the orders listed, but the sender's record and contacts are left alone.
            if (r.errorCount != 0)
                continue;
            if (daCentral)
                atualizaContatoDaCentral(c, o.filial, o.controle);
            else if (o.mudouOCliente)
                atualizaClienteDaColeta(c, o.filial, o.controle, telefoneLembrado);
        }
    return data::toCbor(r).toCbor();
}

// (FilialLancamento, Controle, "PRIMEIRA" | "REIMPRESSAO" | "LOTE", print time) -> the history text
// written. A missing time is the server's now; a time ahead of the server's clock is refused.
QVariant metodoRegistraImpressao(appserver::CallContext &ctx, appserver::CallArgs &args)
{
    const auto tipo = impressaoDaColeta(args.text(2));
    if (!tipo)
        throw data::RemoteError(QStringLiteral("invalid"), QStringLiteral("Tipo de impressão inválido: ") + args.text(2));
    // The clock is read once, so a missing time becomes exactly this value and passes the check
    // below. With the server at 10:00, a print time of 09:55 or 10:00 is accepted and 10:01 is
    // refused.
    const QDateTime agora = ctx.clock().now();
    QDateTime hora = args.value(3).toDateTime();
    if (!hora.isValid())
        hora = agora;
    if (hora > agora)
        throw data::RemoteError(QStringLiteral("invalid"), QStringLiteral("Hora de impressão posterior à do servidor"));
    return registraImpressao(ctx.db(), args.text(0).trimmed(), args.text(1).trimmed(), *tipo, hora, ctx.session().user().login);
}

void registraCadastroDeColeta(appserver::Server &server, appserver::DbService *database)
{
    const QString coleta = QLatin1String(remote::identity::Coleta.progId);
    using appserver::MethodRight;
    const QString central = QStringLiteral("Form_CentralDeAtendimento");
    server.methods().add(coleta, QStringLiteral("GravaColeta"), MethodRight::menu({QStringLiteral("Form_ColetaCadastro"), central}),
                         metodoGravaColeta);
    server.methods().add(coleta, QStringLiteral("RegistraImpressaoDeColeta"),
                         MethodRight::menu({QStringLiteral("Form_ColetaCadastro"), QStringLiteral("Form_ColetaAguardandoImpressao"), central}),
                         metodoRegistraImpressao);
    // The methods are registered even without a database service; the observation rule needs one
    // to attach to.
    if (database)
        database->addTableRule(regraDaObservacaoProtegida());
}

} // namespace

CV_SERVER_MODULE(pickups_cadastro, registraCadastroDeColeta)
