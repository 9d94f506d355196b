/*
 * Keeps correction letters of a CT-e on the server, from numbering to registration with SEFAZ.
 * Ordinary edits arrive as deltas through one provider and are judged by a table rule: once on the
 * delta alone, once against the stored row. The SEFAZ code and event XML move by another path,
 * direct SQL in registraRetornoDaCarta, which demands an event that proves the registration. A
 * workstation's report leaves the letter at "CON"; atualizaRetornoCCe must commit that before the
 * sender asks SEFAZ, and then rereads the row for its answer.
 */
#include "cte/server/CCeNoServidor.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "cte/ConsultasDaCartaDeCorrecao.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/server/EnviadorDeCTe.h"
#include "cte/server/ProvaDeAutorizacao.h"
#include "cte/server/RetornoDoCTe.h"
#include "fiscaldocs/cte_mdfe/XmlRecebido.h"
#include "appserver/Clock.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::cte::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

// The checks compare table names with these constants ignoring case, but the SQL texts in this
// file spell the names out, so a renamed table has to be changed in both places.
const QString kTabelaDaCarta = QStringLiteral("ConhecimentoCartaDeCorrecao");
const QString kTabelaDosItens = QStringLiteral("ConhecimentoCartaDeCorrecaoItens");

// Finds a column by name, ignoring case, and trims it. A missing column and a blank one both give
// an empty string, so callers can't tell them apart.
QString valorDaCarta(const Params &valores, const char *coluna)
{
    for (const Param &p : valores)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value.toString().trimmed();
    return {};
}

// Builds the three-part key of a letter, trimmed so that padded values from a workstation or a
// stored row match. The names must stay as the SQL texts bind them (:FilialLancamento, :Controle,
// :Lote); the same list also serves lockRow as its key.
Params chaveDaCarta(const QString &filialLancamento, const QString &controle, const QString &lote)
{
    return {Param{QStringLiteral("FilialLancamento"), filialLancamento.trimmed()}, Param{QStringLiteral("Controle"), controle.trimmed()},
            Param{QStringLiteral("Lote"), lote.trimmed()}};
}

// Reads the code as stored now, not as a delta claims it. A letter that isn't there gives an empty
// string, which matches neither "135" nor "CON" and so blocks nothing.
QString codigoGuardadoDaCarta(db::Connection &c, const Params &chave)
{
    return c.scalar(QStringLiteral("Select CodigoDoErroCCe from ConhecimentoCartaDeCorrecao where FilialLancamento=:FilialLancamento "
                                   "and Controle=:Controle and Lote=:Lote"),
                    chave)
        .toString()
        .trimmed();
}

// The SEFAZ code and the event XML are the server's: a new letter starts at "000" without XML,
// and no delta changes either.
void codigoSoPeloServidor(const data::Delta &delta, const db::ProviderWriter &)
{
    // One message serves the four refusals below. Deletes pass through this check untouched:
    // whether a letter may go depends on its stored code, which cartaRegistradaNaoMuda reads.
    const QString recusa = QString::fromUtf8("O status e o XML da Carta de Correção são gravados somente com a resposta do SEFAZ.");
    for (const db::WrittenRow &r : db::writtenRows(delta, kTabelaDaCarta, QStringLiteral("CodigoDoErroCCe"))) {
        if (r.kind == data::UpdateKind::Insert && r.after.toString().trimmed() != QLatin1String("000"))
            throw data::RemoteError(QStringLiteral("denied"), recusa);
        // Both sides are trimmed, so a code that only gained or lost padding on its way to the
        // workstation and back doesn't count as a change.
        if (r.kind == data::UpdateKind::Modify && r.after.toString().trimmed() != r.before.toString().trimmed())
            throw data::RemoteError(QStringLiteral("denied"), recusa);
    }
    for (const db::WrittenRow &r : db::writtenRows(delta, kTabelaDaCarta, QStringLiteral("XMLCCe"))) {
        if (r.kind == data::UpdateKind::Insert && !r.after.toString().trimmed().isEmpty())
            throw data::RemoteError(QStringLiteral("denied"), recusa);
        // Unlike the code above, the XML is compared without trimming: even a changed blank at its
        // end is refused.
        if (r.kind == data::UpdateKind::Modify && r.after.toString() != r.before.toString())
            throw data::RemoteError(QStringLiteral("denied"), recusa);
    }
}

// A letter SEFAZ registered is a fiscal record: it and its items stay as registered (deleting
// it would also hand its number, and so its event sequence, to the next letter).
QString cartaRegistradaNaoMuda(db::Connection &c, const QString &tabela, data::UpdateKind kind, const Params &valores)
{
    // The rule covers both tables, and only a new letter gets past the test below. A new item is
    // checked like a change or a delete, so nothing can be added to a registered letter.
    const bool daCarta = tabela.compare(kTabelaDaCarta, Qt::CaseInsensitive) == 0;
    if (daCarta && kind == data::UpdateKind::Insert)
        return {};   // a new letter takes a new number
    // Letter rows and item rows both carry these three columns, so the same lookup leads from an
    // item to the letter it belongs to.
    const Params chave =
        chaveDaCarta(valorDaCarta(valores, "FilialLancamento"), valorDaCarta(valores, "Controle"), valorDaCarta(valores, "Lote"));
    // "CON" blocks as "135" does: the letter is waiting for the server's query, and a change now
    // would part the stored text from what was reported as registered. An empty answer lets the
    // write go on, a text refuses it.
    if (const QString codigo = codigoGuardadoDaCarta(c, chave); codigo == QLatin1String("135") || codigo == QLatin1String(CodigoDaCartaAguardando))
        return QString::fromUtf8("Carta de Correção já registrada no SEFAZ não pode ser alterada nem excluída.");
    return {};
}

// Position of a field in the delta, ignoring case, or -1 when the delta doesn't carry it. Rows
// hold their values by position, so the index is found once and used for each row.
int indiceDaCarta(const QList<data::FieldDef> &campos, const char *nome)
{
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A letter leaves with all its items: a delta that deletes a letter but not every stored item
// would leave them to the next letter that takes its number.
void cartaSaiComOsItens(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &)
{
    const int filial = indiceDaCarta(delta.fields, "FilialLancamento"), controle = indiceDaCarta(delta.fields, "Controle"),
              lote = indiceDaCarta(delta.fields, "Lote");
    for (const data::DeltaRow &r : delta.rows) {
        if (r.kind != data::UpdateKind::Delete || filial < 0 || controle < 0 || lote < 0)
            continue;
        // Counts the deleted items nested under this letter. Changed or inserted items don't
        // count, since they would still be there once the letter is gone.
        int itensExcluidos = 0;
        for (const auto &[campo, detalhe] : r.details)
            for (const data::DeltaRow &item : detalhe.rows)
                itensExcluidos += item.kind == data::UpdateKind::Delete ? 1 : 0;
        // The key comes from oldValues because a deleted row is identified by what it held before.
        const int guardados = c.scalar(QStringLiteral("Select Count(*) from ConhecimentoCartaDeCorrecaoItens where "
                                                      "FilialLancamento=:FilialLancamento and Controle=:Controle and Lote=:Lote"),
                                       chaveDaCarta(r.oldValues.value(filial).toString(), r.oldValues.value(controle).toString(),
                                                    r.oldValues.value(lote).toString()))
                                  .toInt();
        // With three items stored, a delta deleting two is refused (2 < 3) and one deleting three
        // passes. A letter without items passes with 0 against 0.
        if (itensExcluidos < guardados)
            throw data::RemoteError(QStringLiteral("denied"),
                                    QString::fromUtf8("A Carta de Correção é excluída com todos os seus itens."));
    }
}

} // namespace

db::ProviderDef providerDaCartaDeCorrecao()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderCCe);
    def.sql = QString::fromUtf8(consulta::CartasDeCorrecao) + QString::fromUtf8(consulta::CodigoDaCartaVazio);
    // the screen searches with the letters list's own statement and its filters
    def.allowCommandText = true;
    // Items are tied to their letter by all three columns. Lote alone wouldn't do, since it starts
    // again at "001" for each CT-e.
    def.details = {db::DetailDef{QLatin1String(CampoDosItensDaCCe), QString::fromUtf8(consulta::ItensDaCarta),
                                 {{QStringLiteral("FilialLancamento"), QStringLiteral("FilialLancamento")},
                                  {QStringLiteral("Controle"), QStringLiteral("Controle")},
                                  {QStringLiteral("Lote"), QStringLiteral("Lote")}},
                                 {}}};
    // the workstation's MAX+1 letter number and its "001" for every item would collide between
    // two workstations and within a letter
    db::NumberedField lote{QStringLiteral("Lote"), {}, {}, false, true};
    // Numbers run within one CT-e: after "001" and "002" its next letter is "003", while another
    // CT-e begins at "001". sequenciaDaCarta relies on this, as the event sequence is cut out of
    // Lote.
    lote.groupBy = {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")};
    db::NumberedField ordem{QStringLiteral("OrdemDeAlteracao"), {}, {}, true, true};
    // The field belongs to the nested item rows, not to the letter's own row.
    ordem.inDetails = true;
    def.numbered = {lote, ordem};
    def.stamped = {{QStringLiteral("DataCadastro"), db::StampedField::From::Today}};
    auto calculado = [](const char *nome, FieldType tipo, int tamanho) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tamanho;
        return f;
    };
    // DACTE, for one, is a column of CONHECIMENTO, as the query in registraRetornoDaCarta shows,
    // so it is declared here as computed and not as the letter's own.
    def.computedFields = {calculado("RazaoSocialRem", FieldType::String, 60), calculado("RazaoSocialDes", FieldType::String, 60),
                          calculado("FreteTotal", FieldType::Float, 0),       calculado("DataDeEmissao", FieldType::DateTime, 0),
                          calculado("XML_CTe", FieldType::Memo, 0),           calculado("Conhecimento", FieldType::String, 12),
                          calculado("DACTE", FieldType::String, 50)};
    def.servedRowsOnly = true;
    // This check gets a connection because it has to count the stored items, which the delta alone
    // can't tell.
    def.checkWriteStored = cartaSaiComOsItens;
    // The same screen right guards AtualizaRetornoCCe in registraCCeNoServidor; change both
    // together.
    def.writeMenu = {QLatin1String(TelaCartaDeCorrecao)};
    return def;
}

db::TableRule regraDaCartaDeCorrecao()
{
    db::TableRule regra;
    // The items' table is listed too, so that a delta touching only items still meets
    // cartaRegistradaNaoMuda.
    regra.tables = {kTabelaDaCarta, kTabelaDosItens};
    // The first check sees only the delta, the second gets a connection and reads the stored code.
    // Neither replaces the other: a delta may leave the code alone and still edit a letter already
    // at "135".
    regra.check = codigoSoPeloServidor;
    regra.checkStored = cartaRegistradaNaoMuda;
    regra.writers = {QLatin1String(ProviderCCe)};
    regra.follow = [](db::Connection &c, const QString &tabela, data::UpdateKind kind, Params &valores,
                      const db::ProviderWriter &) -> QString {
        // Items need no lock here; only a new letter competes for a number. Without the lock, two
        // sessions could both read "002" as the last Lote and both take "003".
        if (tabela.compare(kTabelaDaCarta, Qt::CaseInsensitive) != 0)
            return {};
        // the CT-e's row queues two sessions numbering its letters (runs before the numbering)
        if (kind == data::UpdateKind::Insert)
            db::lockRow(c, QStringLiteral("CONHECIMENTO"),
                        {Param{QStringLiteral("FilialLancamento"), valorDaCarta(valores, "FilialLancamento")},
                         Param{QStringLiteral("Controle"), valorDaCarta(valores, "Controle")}});
        return {};
    };
    return regra;
}

RetornoDaCarta registraRetornoDaCarta(db::Connection &c, const QString &filialLancamento, const QString &controle,
                                      const QString &lote, const QString &xml, bool respostaDoServidor)
{
    const Params chave = chaveDaCarta(filialLancamento, controle, lote);
    // Locked before anything is read, so the code tested further down can't be changed by another
    // session before the update.
    db::lockRow(c, kTabelaDaCarta, chave);
    const data::DataPacket lido = c.query(
        QStringLiteral("Select C.DACTE, F.Cnpj from ConhecimentoCartaDeCorrecao CC left join CONHECIMENTO C on "
                       "(C.FilialLancamento=CC.FilialLancamento and C.Controle=CC.Controle) left join FILIAL F on "
                       "(F.Filial=CC.FilialLancamento) where CC.FilialLancamento=:FilialLancamento and CC.Controle=:Controle "
                       "and CC.Lote=:Lote"),
        chave);
    // The left joins keep the letter's row even when its CT-e or branch isn't found, so an empty
    // result means just one thing: no such letter.
    if (lido.rows.isEmpty())
        throw data::RemoteError(QStringLiteral("not-found"), QString::fromUtf8("Carta de Correção %1-%2-%3 não cadastrada.")
                                                                 .arg(filialLancamento.trimmed(), controle.trimmed(), lote.trimmed()));
    const QString sequencia = sequenciaDaCarta(lote);
    // The event is held against stored data, the CT-e's DACTE and the branch's Cnpj, and never
    // against values the caller supplies. Lote "012" asks for sequence "12".
    const ProvaDoEvento prova =
        provaDoEvento(xml, lido.rows.first().value(0).toString(), QStringLiteral("110110"), sequencia, lido.rows.first().value(1).toString());
    // Refused before any update, so a bad XML leaves the stored code and XML as they were.
    if (!prova.valida)
        throw data::RemoteError(QStringLiteral("refused"),
                                QString::fromUtf8("O XML não prova o registro da Carta de Correção %1 do CT-e: %2").arg(lote.trimmed(), prova.motivo));
    if (!respostaDoServidor) {
        // a letter SEFAZ registered stays as the server stored it
        if (codigoGuardadoDaCarta(c, chave) == QLatin1String("135"))
            return {QStringLiteral("135"), prova.tipo, prova.protocolo};
        // Has to come before the update: the server queries SEFAZ with the branch's certificate,
        // and without one the letter would stay at "CON" with nothing to confirm it.
        exigeCertificadoNoServidor(c, filialLancamento, QStringLiteral("135"), filialLancamento.trimmed() + u'-' + controle.trimmed());
        // SEFAZ's own event comes with the confirmation: nothing the workstation sent is kept
        c.exec(QStringLiteral("Update ConhecimentoCartaDeCorrecao set CodigoDoErroCCe=:Codigo, XMLCCe=Null where "
                              "FilialLancamento=:FilialLancamento and Controle=:Controle and Lote=:Lote"),
               chave + Params{Param{QStringLiteral("Codigo"), QLatin1String(CodigoDaCartaAguardando)}});
        // The protocol goes back empty because SEFAZ hasn't yet confirmed it to the server.
        return {QLatin1String(CodigoDaCartaAguardando), prova.tipo, QString()};
    }
    // The server's own answer is written whatever code the letter holds; this is how "CON" gives
    // way to the proven code together with its XML.
    c.exec(QStringLiteral("Update ConhecimentoCartaDeCorrecao set CodigoDoErroCCe=:Codigo, XMLCCe=:Xml where "
                          "FilialLancamento=:FilialLancamento and Controle=:Controle and Lote=:Lote"),
           chave + Params{Param{QStringLiteral("Codigo"), prova.cStat}, Param{QStringLiteral("Xml"), xml, FieldType::Memo}});
    return {prova.cStat, prova.tipo, prova.protocolo};
}

} // namespace cv::cte::server

namespace {

using namespace cv;

// AtualizaRetornoCCe(FilialLancamento, Controle, Lote, var status, var event type, var protocol,
// var XML): the by-reference status, type and protocol come back as the proof read them from the
// XML (not as the workstation sent them), the XML as stored. A refusal travels as an error.
// The reported letter is confirmed at once by the server's situation query of the CT-e, outside
// the call's transaction; the arguments then come back as stored: "135", the protocol and
// SEFAZ's event, or "CON" with no XML while SEFAZ could not be reached (the sender asks again).
QVariant atualizaRetornoCCe(appserver::CallContext &ctx, appserver::CallArgs &a, appserver::DbService *banco)
{
    const QString filial = a.text(0).trimmed(), controle = a.text(1).trimmed(), lote = a.text(2).trimmed();
    // The last parameter is left at its default, false, so what a workstation sends can never take
    // the branch that stores XML. Arguments 3 to 5 are not read on the way in.
    const cte::server::RetornoDaCarta r = cte::server::registraRetornoDaCarta(ctx.db(), filial, controle, lote, a.text(6));
    // The sender is given the Database, not this call's connection. Without the commit it would
    // not see "CON" and could meet the row lock still held here. A failure after this point leaves
    // the letter at "CON".
    ctx.commitNow();
    if (banco) {
        cte::server::OpcoesDoEnviador opcoes;
        // The user is waiting on this call, so it makes one query with no pause before it.
        opcoes.pausaAntesDaConsultaMs = 0;
        opcoes.consultasPorCiclo = 1;
        // The confirmation is asked for by branch and hands back nothing used here; the outcome
        // for this letter is learned only from the reread below.
        cte::server::EnviadorDeCTe(banco->database(), ctx.clock(), opcoes).confirmaAgora(filial);
    }
    const data::DataPacket p = ctx.readDb().query(
        QStringLiteral("Select CodigoDoErroCCe, XMLCCe from ConhecimentoCartaDeCorrecao where FilialLancamento=:F and Controle=:C and Lote=:L"),
        {data::Param{QStringLiteral("F"), filial}, data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("L"), lote}});
    // If the letter is gone by now, the code just recorded is answered, with no XML.
    const QString codigo = p.rows.isEmpty() ? r.cStat : p.rows.first().value(0).toString().trimmed();
    const QString xml = p.rows.isEmpty() ? QString() : p.rows.first().value(1).toString();
    a.set(3, codigo);
    a.set(4, r.tipoDoEvento);
    // Read from the stored XML, not from the workstation's proof, so a letter still at "CON"
    // answers without a protocol.
    a.set(5, xml.isEmpty() ? QString() : cte::respostaDoEvento(xml).nProt);
    a.set(6, xml);
    return true;
}

void registraCCeNoServidor(appserver::Server &server, appserver::DbService *database)
{
    using appserver::MethodRight;
    const QString operacional = QLatin1String(remote::identity::Operacional.progId);
    server.methods().add(operacional, QStringLiteral("AtualizaRetornoCCe"), MethodRight::menu({QLatin1String(cte::TelaCartaDeCorrecao)}),
                         [database](appserver::CallContext &ctx, appserver::CallArgs &a) { return atualizaRetornoCCe(ctx, a, database); },
                         fiscal::xmlNosArgumentos<appserver::CallArgs>({{6, fiscal::kXmlDeEvento}}));
    // Without a database the method stays registered, and atualizaRetornoCCe then skips the
    // immediate confirmation. The provider, the rule and the menu entry all need one.
    if (!database)
        return;
    database->providers(operacional).add(cte::server::providerDaCartaDeCorrecao());
    database->addTableRule(cte::server::regraDaCartaDeCorrecao());
    auto c = database->database().acquire();
    db::Transaction tx(*c);
    registers::server::SemeiaMenuOperacional(*c, {
        {"1480", "1210", "Emissão CC-e (Carta de Correção do CT-e)", "121.480", "Form_CartaDeCorrecaoCTe"},
    });
    tx.commit();
}

} // namespace

// The name differs by one word from cte_carta_correcao, the module of the paper letter that writes
// history lines; the two are separate.
CV_SERVER_MODULE(cte_carta_de_correcao, registraCCeNoServidor)
