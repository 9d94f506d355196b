/*
 * Defines how complaints and their types are read, numbered, checked and closed on the server. The
 * two provider functions describe the statements, details and numbering, and the two rule
 * functions return the callbacks that judge and complete a write. A new complaint gets its state,
 * dates and document key in the follow callback; from then on its Situacao moves through encerra,
 * which both closing methods share, while the check callback refuses a change to it sent by the
 * screen. The rules answer with an empty text to accept and a message to refuse, or throw through
 * recusa.
 */
#include "service/server/Reclamacoes.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "service/Consultas.h"
#include "service/server/Comum.h"

namespace cv::service::server {

namespace sql = consultas;
using data::Param;
using data::Params;
using data::UpdateKind;
using namespace comum;

namespace {

QString valor(const Params &p, const char *nome) { return txt(data::paramValue(p, QLatin1StringView(nome))); }
void poe(Params &p, const char *nome, const QVariant &v) { data::setParamValue(p, QLatin1StringView(nome), v); }
// Decides whether a column really changed. Null, invalid and blank count as the same value, so
// null against "" is no change but null against "0" is.
bool igual(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull() || !a.isValid() || !b.isValid())
        return (a.isNull() || !a.isValid() || txt(a).isEmpty()) == (b.isNull() || !b.isValid() || txt(b).isEmpty())
               && txt(a) == txt(b);
    // Dates are compared as moments, since the same moment may arrive in another type or text
    // form.
    if (a.metaType().id() == QMetaType::QDateTime || b.metaType().id() == QMetaType::QDateTime)
        return a.toDateTime() == b.toDateTime();
    return txt(a) == txt(b);
}

// The columns of a complaint that only the server writes, on a change.
void guardaColunas(const data::Delta &delta, const char *tabela, std::initializer_list<const char *> colunas, const QString &motivo)
{
    // Inserts are left alone, because the follow callback fills these columns itself on a new
    // complaint. On a change, a column that is sent along with its old value passes; a different
    // value throws and so ends the write.
    for (const char *col : colunas)
        for (const db::WrittenRow &w : db::writtenRows(delta, QLatin1String(tabela), QLatin1String(col)))
            if (w.kind == UpdateKind::Modify && w.carried && !igual(w.before, w.after))
                recusa(motivo.arg(QLatin1String(col)));
}

// The stored document a complaint refers to (its key), by kind, branch and number.
std::pair<QString, QString> chaveDoDocumento(db::Connection &c, const QString &tipo, const QString &filial, const QString &documento)
{
    // A complaint without a document, or of a kind other than COLETA and CTRC, has no key to find,
    // and the empty pair is returned without a query. A document that is not stored gives the same
    // empty pair, so callers cannot tell the two apart.
    if (documento.isEmpty() || (tipo != QLatin1String("COLETA") && tipo != QLatin1String("CTRC")))
        return {};
    const data::DataPacket r = c.query(QLatin1String(tipo == QLatin1String("COLETA") ? sql::ColetaDoDocumento : sql::ConhecimentoDoDocumento),
                                       {Param{s("P0"), filial}, Param{s("P1"), documento}});
    if (r.rows.isEmpty())
        return {};
    // The second text is the one the callers compare with, or store in, ControleCtrcOuColeta; the
    // query's column order must keep it there.
    return {txt(r.rows.first().value(0)), txt(r.rows.first().value(1))};
}

// The day at midnight, for the columns that keep only the day beside a second one with the full
// moment.
QDateTime dia(const QDateTime &agora) { return QDateTime(agora.date(), QTime(0, 0)); }

// The shared way to close a complaint; situacao is the final state. Answers false, with nothing
// written, when the complaint does not exist, no longer awaits its solution or belongs to another
// branch.
bool encerra(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemEncerra &quem, const char *situacao)
{
    const Params chave{Param{s("FilialLancamento"), filialLancamento.trimmed()}, Param{s("Controle"), controle.trimmed()}};
    // Locked before it is read, so that the state tested is still the state when the update runs.
    // Of two closings at once, the later one then reads the state left by the first and gets
    // false.
    db::lockRow(c, s("CLIENTERECLAMACAO"), chave);
    const data::DataPacket r = c.query(QLatin1String(sql::ReclamacaoGravada), chave);
    if (r.rows.isEmpty())
        return false;
    // Relies on the column order of ReclamacaoGravada: the state first, the branch second. The
    // delete branch of the follow callback reads the same two positions.
    if (txt(r.rows.first().value(0)) != QLatin1String(AguardandoSolucao) || txt(r.rows.first().value(1)) != quem.filial.trimmed())
        return false;
    // Both conclusion columns come from the one moment in quem.agora, the first cut to the day.
    // The login is cut to 30 characters, as it is for information requests recorded already
    // solved.
    c.exec(s("Update CLIENTERECLAMACAO set Situacao=:Situacao, ResponsavelConclusao=:Login, DataDaConclusao=:Dia, "
             "DataHoraDaConclusao=:Agora where FilialLancamento=:FilialLancamento and Controle=:Controle"),
           chave + Params{Param{s("Situacao"), QLatin1String(situacao)}, Param{s("Login"), quem.login.trimmed().left(30)},
                          Param{s("Dia"), dia(quem.agora), data::FieldType::DateTime},
                          Param{s("Agora"), quem.agora, data::FieldType::DateTime}});
    return true;
}

// Either branch will do: the one that recorded the complaint or the one it is addressed to.
bool daFilial(const Params &reclamacao, const db::ProviderWriter &w)
{
    const QString filial = w.branch.trimmed();
    return valor(reclamacao, "FilialLancamento") == filial || valor(reclamacao, "FilialDestinoDaReclamacao") == filial;
}

// A complaint (or its lines) is changed while it awaits its solution, by the branch that recorded
// it or the one it is addressed to, as stored (the delta's old values are the client's). An
// information request is ended as it is recorded, so it takes the lines sent with it (and, as
// nothing here tells one write from another, new lines later too).
QString podeMudar(db::Connection &c, UpdateKind kind, const Params &linha, const db::ProviderWriter &w)
{
    // Only the key is taken from the row being written; state, kind and branches are read from the
    // database.
    const data::DataPacket r = c.query(s("Select Situacao, FilialDestinoDaReclamacao, InfomacaoOuReclamacao, FilialLancamento from CLIENTERECLAMACAO "
                                         "where FilialLancamento=:FilialLancamento and Controle=:Controle"),
                                       {Param{s("FilialLancamento"), valor(linha, "FilialLancamento")},
                                        Param{s("Controle"), valor(linha, "Controle")}});
    // A line is refused unless its complaint is already stored, so a new complaint has to be
    // written before its lines.
    if (r.rows.isEmpty())
        return s("Linha de uma reclamação que não existe");
    const data::Row &m = r.rows.first();
    // The two stored branches are put under their column names so that daFilial can judge them
    // like any complaint row.
    const Params reclamacao{Param{s("FilialLancamento"), m.value(3)}, Param{s("FilialDestinoDaReclamacao"), m.value(1)}};
    if (!daFilial(reclamacao, w))
        return s("Esta Reclamação não é Destinada a esta Filial!");
    // The exception covers inserts alone: a line of a solved information request can be added, but
    // not changed or deleted. For the complaint itself it does not come into play, as the follow
    // callback asks here only about its changes.
    const bool informacao = kind == UpdateKind::Insert && txt(m.value(2)) == QLatin1String("INFORMACAO");
    if (txt(m.value(0)) != QLatin1String(AguardandoSolucao) && !informacao)
        return s("Somente uma reclamação aguardando solução pode ser alterada");
    return {};
}

} // namespace

// ---- types

db::ProviderDef provedorTiposDeReclamacao()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderTipoReclamacao);
    def.sql = QLatin1String(sql::Tipos);
    def.statements = {QLatin1String(sql::TiposPorDescricao), QLatin1String(sql::TiposDoDocumento), QLatin1String(sql::TipoPorCodigo)};
    // the screen's tick-counter code is replaced: counted from "001", past the codes stored
    def.numbered = {db::NumberedField{s("CodigoDaReclamacao"), s("ClienteTipoReclamacao"), {}, false, true}};
    def.writeMenu = {QLatin1String(sql::TelaTipos)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    return def;
}

db::TableRule regraDosTipos()
{
    db::TableRule regra;
    regra.tables = {s("CLIENTETIPODERECLAMACAO")};
    regra.writers = {QLatin1String(sql::ProviderTipoReclamacao)};
    regra.checkStored = [](db::Connection &, const QString &, UpdateKind kind, const Params &v) -> QString {
        // Code "000" is the type the server gives to each new complaint of kind OUTROS, so its row
        // must neither disappear nor change its meaning.
        const QString codigo = valor(v, "CodigoDaReclamacao");
        if (kind == UpdateKind::Delete && codigo == QLatin1String("000"))
            return s("Tipo Cadastrado pelo Sistema não pode ser Excluido");
        if (kind == UpdateKind::Modify && codigo == QLatin1String("000"))
            return s("Tipo Cadastrado pelo Sistema não pode ser Alterado");
        // CTRC and COLETA are the kinds of document a complaint can point to; AMBOS stands for a
        // type that fits both.
        if (kind == UpdateKind::Insert) {
            const QString doc = valor(v, "ColetaOuCtrc");
            if (doc != QLatin1String("CTRC") && doc != QLatin1String("COLETA") && doc != QLatin1String("AMBOS"))
                return s("Ctrc/Coleta deve ser CTRC, COLETA ou AMBOS");
        }
        return {};
    };
    return regra;
}

// ---- complaints

db::ProviderDef provedorReclamacao()
{
    // A complaint is known by branch and Controle together, so its lines are joined on both;
    // Controle alone could match a complaint of another branch.
    const QList<db::DetailDef::Link> chave{{s("FilialLancamento"), s("FilialLancamento")}, {s("Controle"), s("Controle")}};
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderReclamacao);
    def.sql = QLatin1String(sql::ReclamacoesAguardando);
    def.statements = {QLatin1String(sql::ReclamacaoPorNumero), QLatin1String(sql::ReclamacaoPorChave), QLatin1String(sql::ReclamacoesDoCliente),
                      QLatin1String(sql::ReclamacoesDoDocumento), QLatin1String(sql::ReclamacoesDoPeriodo),
                      QLatin1String(sql::ReclamacaoNenhuma)};
    def.details = {db::DetailDef{s("SQLDataSet_ReclamacaoLinhaR"), QLatin1String(sql::LinhasR), chave, {}},
                   db::DetailDef{s("SQLDataSet_ReclamacaoLinhaS"), QLatin1String(sql::LinhasS), chave, {}}};
    db::NumberedField controle{s("Controle"), s("Reclamacao.Controle"), s("FilialLancamento")};
    controle.always = true;
    // the tick counter's three digits repeat: each kind's lines count "001", "002"... under the complaint
    db::NumberedField sequencia{s("Sequencia"), {}};
    sequencia.perMaster = true;
    sequencia.always = true;
    sequencia.inDetails = true;
    // With two RECLAMACAO lines and one SOLUCAO line, the numbers are 001 and 002 for the first
    // kind and 001 for the second.
    sequencia.groupBy = {s("ReclamacaoSolucao")};
    def.numbered = {controle, sequencia};
    // The recording branch comes from the session. podeMudar later reads it from the stored row to
    // decide who may change the complaint.
    def.stamped = {db::StampedField{s("FilialLancamento"), db::StampedField::From::Branch}};
    def.writeMenu = {QLatin1String(sql::TelaReclamacoes), QLatin1String(sql::TelaCentralDeAtendimento)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    // a changed document: its key is the one the server finds for the kind, branch and number
    def.checkWriteStored = [](db::Connection &c, const data::Delta &delta, const db::ProviderWriter &) {
        // Finds a column's position in the delta by name, ignoring case, or gives -1 when the
        // delta does not have it.
        auto idx = [&](const char *nome) {
            for (int i = 0; i < delta.fields.size(); ++i)
                if (delta.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        };
        const int tipo = idx("Tipo"), filial = idx("FilialLancamentoCtrcOuColeta"), doc = idx("Documento"), ctrl = idx("ControleCtrcOuColeta");
        if (tipo < 0 || filial < 0 || doc < 0 || ctrl < 0)
            return;
        for (const data::DeltaRow &r : delta.rows) {
            // New complaints need no comparison: the follow callback looks the key up and
            // overwrites whatever was sent.
            if (r.kind != UpdateKind::Modify)
                continue;
            // The value the row will have after the write: the new one where the column's changed
            // bit is set, otherwise the old one. The size test covers a bit array shorter than the
            // field list.
            auto novo = [&](int i) { return i < r.changed.size() && r.changed.testBit(i) ? r.newValues.value(i) : r.oldValues.value(i); };
            bool mudou = false;
            for (int i : {tipo, filial, doc, ctrl})
                mudou = mudou || (i < r.changed.size() && r.changed.testBit(i));
            // Rows that leave all four columns alone are not looked up again, and neither are
            // those that end up without a document number.
            if (!mudou || txt(novo(doc)).isEmpty())
                continue;
            // The four columns have to move together. If only Documento is changed, the lookup
            // finds the new document's key while ControleCtrcOuColeta still holds the old one, and
            // the write is refused. A number that is not found gives an empty key, which fails
            // against any filled-in control.
            const auto k = chaveDoDocumento(c, txt(novo(tipo)), txt(novo(filial)), txt(novo(doc)));
            if (k.second != txt(novo(ctrl)))
                recusa(s("O documento da reclamação não confere com %1 %2-%3").arg(txt(novo(tipo)), txt(novo(filial)), txt(novo(doc))));
        }
    };
    return def;
}

db::TableRule regraDasReclamacoes()
{
    db::TableRule regra;
    regra.tables = {s("CLIENTERECLAMACAO"), s("CLIENTERECLAMACAOLINHA")};
    regra.writers = {QLatin1String(sql::ProviderReclamacao)};
    // These are the columns set when the complaint is recorded or closed. encerra updates the
    // table with its own statement, so this check on the delta does not stand in its way.
    regra.check = [](const data::Delta &delta, const db::ProviderWriter &) {
        guardaColunas(delta, "CLIENTERECLAMACAO",
                      {"FilialLancamento", "Controle", "Situacao", "ResponsavelConclusao", "DataDaConclusao", "DataHoraDaConclusao", "Data",
                       "DataHora", "InfomacaoOuReclamacao"},
                      s("O campo %1 da reclamação é gravado somente pelo servidor"));
    };
    regra.checkStored = [](db::Connection &, const QString &tabela, UpdateKind kind, const Params &v) -> QString {
        // The kind also decides the count that numbers the line, so a line without a valid one is
        // refused.
        if (tabela.compare(QLatin1String("CLIENTERECLAMACAOLINHA"), Qt::CaseInsensitive) == 0 && kind == UpdateKind::Insert) {
            const QString k = valor(v, "ReclamacaoSolucao");
            if (k != QLatin1String("RECLAMACAO") && k != QLatin1String("SOLUCAO"))
                return s("Linha de reclamação sem o tipo RECLAMACAO ou SOLUCAO");
        }
        return {};
    };
    // The row's values come by reference and are completed in place: what poe puts here replaces
    // what the screen sent.
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        // Lines of any kind of write are judged by the state and branches of the complaint they
        // hang on, not by their own values.
        if (tabela.compare(QLatin1String("CLIENTERECLAMACAOLINHA"), Qt::CaseInsensitive) == 0)
            return podeMudar(c, kind, v, w);
        if (tabela.compare(QLatin1String("CLIENTERECLAMACAO"), Qt::CaseInsensitive) != 0)
            return {};
        if (kind == UpdateKind::Modify)
            return podeMudar(c, kind, v, w);
        if (kind == UpdateKind::Delete) {
            // the service centre deletes an open complaint of its own branch, with its lines
            const Params chave{Param{s("FilialLancamento"), valor(v, "FilialLancamento")}, Param{s("Controle"), valor(v, "Controle")}};
            // A complaint that is not found is refused with the same message as one already
            // closed.
            const data::DataPacket r = c.query(QLatin1String(sql::ReclamacaoGravada), chave);
            if (r.rows.isEmpty() || txt(r.rows.first().value(0)) != QLatin1String(AguardandoSolucao))
                return s("Somente uma reclamação aguardando solução pode ser excluída");
            if (txt(r.rows.first().value(1)) != w.branch.trimmed())
                return s("Esta Reclamação não é Destinada a esta Filial!");
            // Reached only after both refusals above, so a complaint that may not be deleted keeps
            // its lines. The complaint's own row is not deleted here; the empty answer lets its
            // delete go on.
            c.exec(s("Delete from CLIENTERECLAMACAOLINHA where FilialLancamento=:FilialLancamento and Controle=:Controle"), chave);
            return {};
        }
        if (kind != UpdateKind::Insert)
            return {};
        // One moment serves all the stamps of this insert, so the recording and conclusion dates
        // of an information request agree. The server's clock steps in when the writer brings no
        // valid time.
        const QDateTime agora = w.now.isValid() ? w.now : QDateTime::currentDateTime();
        QString tipo = valor(v, "Tipo");
        if (tipo.isEmpty())
            tipo = s("OUTROS");
        poe(v, "Tipo", tipo);
        // A complaint addressed to nobody stays with the branch that records it.
        if (valor(v, "FilialDestinoDaReclamacao").isEmpty())
            poe(v, "FilialDestinoDaReclamacao", w.branch.trimmed());
        poe(v, "Data", dia(agora));
        poe(v, "DataHora", agora);
        // OUTROS means a complaint about no document, so the type is fixed to "000" and the
        // document columns are cleared, even if the screen sent values. A blank kind was turned
        // into OUTROS above and takes this path too.
        if (tipo == QLatin1String("OUTROS")) {
            poe(v, "CodigoDaReclamacao", s("000"));
            poe(v, "FilialLancamentoCtrcOuColeta", QVariant(QMetaType(QMetaType::QString)));
            poe(v, "ControleCtrcOuColeta", QVariant(QMetaType(QMetaType::QString)));
            poe(v, "Documento", QVariant(QMetaType(QMetaType::QString)));
        } else {
            // The control the screen sent is dropped in favour of the one found for kind, branch
            // and number. When none is found the column becomes null and the insert goes on.
            const auto k = chaveDoDocumento(c, tipo, valor(v, "FilialLancamentoCtrcOuColeta"), valor(v, "Documento"));
            poe(v, "ControleCtrcOuColeta", k.second.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(k.second));
        }
        // One of the two words is required; a blank is refused as well. The values set so far do
        // no harm then, as the message stops the insert.
        const bool informacao = valor(v, "InfomacaoOuReclamacao") == QLatin1String("INFORMACAO");
        if (!informacao && valor(v, "InfomacaoOuReclamacao") != QLatin1String("RECLAMACAO"))
            return s("Inf ou Reclamação deve ser INFORMACAO ou RECLAMACAO");
        if (informacao) {
            // an information request is answered when it is recorded
            poe(v, "Situacao", QLatin1String(Solucionada));
            poe(v, "DataDaConclusao", dia(agora));
            poe(v, "DataHoraDaConclusao", agora);
            poe(v, "ResponsavelConclusao", w.login.trimmed().left(30));
            // Cleared only now because the lookup above needs the number; done earlier,
            // ControleCtrcOuColeta would come out null.
            poe(v, "Documento", QString());
        } else {
            // A new complaint starts open, and the conclusion columns are set to null so that
            // nothing sent by the screen can make it look closed.
            poe(v, "Situacao", QLatin1String(AguardandoSolucao));
            poe(v, "DataDaConclusao", QVariant(QMetaType(QMetaType::QDateTime)));
            poe(v, "DataHoraDaConclusao", QVariant(QMetaType(QMetaType::QDateTime)));
            poe(v, "ResponsavelConclusao", QVariant(QMetaType(QMetaType::QString)));
        }
        return {};
    };
    return regra;
}

// Ends an open complaint as solved. The result is false if it was already solved or cancelled, so
// a second call changes neither the date nor the person recorded.
bool concluiReclamacao(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemEncerra &quem)
{
    return encerra(c, filialLancamento, controle, quem, Solucionada);
}

// Cancels under the same conditions as a conclusion: a complaint already solved cannot be
// cancelled afterwards. The person and date of the cancelling go into the conclusion columns.
bool cancelaReclamacao(db::Connection &c, const QString &filialLancamento, const QString &controle, const QuemEncerra &quem)
{
    return encerra(c, filialLancamento, controle, quem, Cancelada);
}

} // namespace cv::service::server
