/*
 * Keeps the state collection documents and the revenue codes consistent on the server. Ordinary
 * edits arrive as deltas through the providers: a check function compares them with the stored
 * rows and throws to refuse, and a table rule then fixes the values the server decides. A change
 * of state takes another path, through pagarDae, estornarDae and cancelarDae, which return a
 * refusal as a value. Both paths read the state through the same locking function, so they need a
 * transaction that lasts from that read to the write.
 */
#include "tax/server/Dae.h"

#include "appserver/db/CamposDoDelta.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "shell/Formatacao.h"
#include "tax/dae/ConsultasDoDae.h"

namespace cv::tax::server {

namespace sql = dae;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }
// Null and blank both come out as an empty string, so the checks below need one isEmpty test for
// either.
QString txt(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
// Throws, so a check that calls it stops there and needs no return after it. The state changes use
// recusada instead, which hands the text back.
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// Trims both parts, so a key padded with blanks by the caller finds the same row in the lock, the
// query and the update.
Params chave(const QString &filial, const QString &lancamento)
{
    return {Param{s("Filial"), filial.trimmed()}, Param{s("Lancamento"), lancamento.trimmed()}};
}

int campo(const data::Delta &d, const char *nome) { return db::campoDoDelta(d, nome); }
QVariant novo(const data::Delta &d, const data::DeltaRow &r, const char *nome) { return db::valorGravado(d, r, nome); }
bool mudou(const data::Delta &d, const data::DeltaRow &r, const char *nome) { return db::campoMudou(d, r, nome); }

// The stored state, the row locked for the rest of the transaction; empty when there is no DAE.
QString situacaoTravada(db::Connection &c, const QString &filial, const QString &lancamento)
{
    // The lock comes before the read: with the order reversed, two sessions could both read an
    // open DAE and both go on to change it.
    db::lockRow(c, s("DocArrecadacaoEstadual"), chave(filial, lancamento));
    const data::DataPacket r =
        c.query(s("Select Situacao from DocArrecadacaoEstadual where Filial=:Filial and Lancamento=:Lancamento"), chave(filial, lancamento));
    // Three answers: empty for no row, "?" for a row whose Situacao is blank, otherwise the
    // trimmed state. The "?" keeps a blank state from being taken for a missing DAE, and it equals
    // neither the open nor the paid state, so pagarDae, estornarDae and cancelarDae all refuse
    // such a row.
    return r.rows.isEmpty() ? QString() : txt(r.rows.first().value(0)).isEmpty() ? s("?") : txt(r.rows.first().value(0));
}

// A CT-e takes one open DAE: its bill row is locked first, so two sessions recording one queue
// and the second sees the first's DAE.
void umAbertoPorCTe(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    const Params cte{Param{s("FilialLancamento"), filialLancamento}, Param{s("Controle"), controle}};
    db::lockRow(c, s("CONHECIMENTO"), cte);
    if (c.scalar(s("Select 1 from CONHECIMENTO where FilialLancamento=:FilialLancamento and Controle=:Controle"), cte).isNull())
        recusa(s("CT-e não Cadastrado!"));
    // Looks only for an open DAE, so a CT-e whose earlier ones are paid or cancelled can take a
    // new one. When an existing DAE moves to another CT-e, the key searched is the new one.
    if (!c.scalar(QLatin1String(sql::DaeAbertoDoCTe), cte + Params{Param{s("Situacao"), QLatin1String(sql::Aberto)}}).isNull())
        recusa(s("Já existe um DAE em aberto para este CT-e"));
}

// Checks every row of the delta against the stored data and throws at the first breach.
// provedorDae installs it as checkWriteStored, so it covers edits through the provider and not the
// three state changes.
void guardaDosDae(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &)
{
    for (const data::DeltaRow &r : delta.rows) {
        // the invoices are the CT-e's, shown and never written here
        for (const auto &[indice, linhas] : r.details)
            for (const data::DeltaRow &l : linhas.rows)
                if (l.kind != UpdateKind::Unmodified)
                    recusa(s("As notas do CT-e não são alteradas pelo DAE"));
        // An insert may not bring a state or a payment date, even a correct one; regraDosDae fills
        // them. Lancamento is not tested here because the provider numbers it itself.
        if (r.kind == UpdateKind::Insert) {
            for (const char *col : {"Situacao", "DataDepagto"})
                if (!txt(novo(delta, r, col)).isEmpty())
                    recusa(s("O campo %1 do DAE é gravado somente pelo servidor").arg(QLatin1String(col)));
            const QString filial = txt(novo(delta, r, "Filial"));
            if (c.scalar(s("Select 1 from FILIAL where Filial=:Filial and Filial<>'FR'"), {Param{s("Filial"), filial}}).isNull())
                recusa(s("Filial não Cadastrada!"));
            umAbertoPorCTe(c, txt(novo(delta, r, "FilialLancamento")), txt(novo(delta, r, "Controle")));
            // A new DAE has no stored row, so the checks on the stored state below do not apply to
            // it.
            continue;
        }
        if (r.kind == UpdateKind::Unmodified)
            continue;
        // The stored row is found by the key as it was before the edit. A key changed in the delta
        // would point at another row or at none, and the loop below refuses such a change.
        const QString filial = txt(r.oldValues.value(campo(delta, "Filial")));
        const QString lancamento = txt(r.oldValues.value(campo(delta, "Lancamento")));
        const QString sit = situacaoTravada(c, filial, lancamento);
        if (sit.isEmpty())
            recusa(s("DAE não Cadastrado!"));
        if (r.kind == UpdateKind::Delete) {
            // a paid DAE is in the state's list: its payment is reversed first
            if (sit == QLatin1String(sql::Pago))
                recusa(s("Este DAE já foi pago, para excluí-lo você deverá estornar o pagamento primeiro"));
            // Open and cancelled DAEs may be deleted; the paid state is the one that blocks it.
            continue;
        }
        for (const char *col : {"Filial", "Lancamento", "Situacao", "DataDepagto"})
            if (mudou(delta, r, col))
                recusa(s("O campo %1 do DAE é gravado somente pelo servidor").arg(QLatin1String(col)));
        // Either half of the key names another CT-e, so a change in one is enough to require an
        // open DAE and to run the one-open check on the new CT-e.
        if (mudou(delta, r, "FilialLancamento") || mudou(delta, r, "Controle")) {
            if (sit != QLatin1String(sql::Aberto))
                recusa(s("O CT-e de um DAE %1 não muda").arg(sit));
            umAbertoPorCTe(c, txt(novo(delta, r, "FilialLancamento")), txt(novo(delta, r, "Controle")));
        }
    }
}

MudancaDoDae recusada(const char *m) { return {false, QString::fromUtf8(m)}; }

// Writes state and payment date in one statement so that they cannot disagree. A null date clears
// the column, and the explicit DateTime type still tells the database what the null is. It checks
// nothing: the caller must already hold the row lock and have approved the change.
void gravaSituacao(db::Connection &c, const QString &filial, const QString &lancamento, const char *situacao, const QVariant &data)
{
    c.exec(s("Update DocArrecadacaoEstadual set DataDepagto=:DataDepagto, Situacao=:Situacao where Filial=:Filial and "
             "Lancamento=:Lancamento"),
           chave(filial, lancamento) + Params{Param{s("DataDepagto"), data, data::FieldType::DateTime},
                                              Param{s("Situacao"), QLatin1String(situacao)}});
}

}  // namespace

QString codigoDaReceitaGravado(const QString &digitado)
{
    const QString t = digitado.trimmed();
    // The empty test is needed because all_of is true for an empty range. The comparison with '0'
    // to '9' also turns away signs, decimal points and digits of other scripts, which
    // QChar::isDigit would accept.
    if (t.isEmpty() || !std::all_of(t.cbegin(), t.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return {};
    try {
        const QString seis = shell::IncrementaComZeros(t, 0, 6);
        // "25" becomes "000025"; a number that needs more than six digits, such as "1234567",
        // gives an empty result instead of being cut.
        return seis.size() == 6 ? seis : QString();
    } catch (const shell::ErroDeConversao &) {
        return {};
    }
}

db::ProviderDef provedorDae()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderDae);
    def.sql = QLatin1String(sql::DaeVazio);
    def.statements = QStringList{QLatin1String(sql::DaePorChave), QLatin1String(sql::DaePorCTe)} + sql::listasDeDae();
    // The invoices are linked by both columns of the CT-e's key, since Controle alone could match
    // a bill of another branch. guardaDosDae refuses changes to these rows.
    def.details = {db::DetailDef{s("SQLDataSet_NFe"), QLatin1String(sql::NotasDoDae),
                                 {{s("FilialLancamento"), s("FilialLancamento")}, {s("Controle"), s("Controle")}}, {}}};
    // the workstation's tick count gives way to the branch's counter, twelve digits
    db::NumberedField lancamento{s("Lancamento"), s("DocArrecadacaoEstadual.Lancamento"), s("Filial")};
    lancamento.always = true;
    def.numbered = {lancamento};
    def.computedFields = db::servedFields(nullptr, {{"Contato", 60}});
    def.checkWriteStored = guardaDosDae;
    def.writeMenu = {QLatin1String(sql::TelaInclusaoDae)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    return def;
}

db::ProviderDef provedorConsultaDae()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderConsultaDae);
    // The same query that umAbertoPorCTe runs, so the look-up and the check at recording agree on
    // what counts as an open DAE.
    def.sql = QLatin1String(sql::DaeAbertoDoCTe);
    def.statements = {QLatin1String(sql::FiliaisDoDae), QLatin1String(sql::CTeDoDae), QLatin1String(sql::NotasDoDae),
                      QLatin1String(sql::CodigosDaReceita)};
    def.readOnly = true;
    return def;
}

db::ProviderDef provedorCodigoDaReceita()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderCodigoDaReceita);
    def.sql = QLatin1String(sql::CodigosDaReceita);
    def.writeMenu = {QLatin1String(sql::TelaCodigoReceita)};
    def.checkWriteStored = [](db::Connection &, const data::Delta &delta, const db::ProviderWriter &) {
        // an insert is padded by the table's rule; a changed key must come padded already
        for (const data::DeltaRow &r : delta.rows) {
            const QString enviado = txt(novo(delta, r, "CodigoDaReceita"));
            const QString seis = codigoDaReceitaGravado(enviado);
            // Inserting "25" passes, because regraDosCodigosDaReceita stores it as "000025".
            // Changing a key to "46" is refused while "000046" passes, since that rule pads
            // inserts only. An edit that leaves the code alone meets neither condition.
            if ((r.kind == UpdateKind::Insert && seis.isEmpty()) || (mudou(delta, r, "CodigoDaReceita") && seis != enviado))
                recusa(s("Código da Receita deve ser um número de até seis dígitos"));
        }
    };
    def.allOrNothing = true;
    return def;
}

db::TableRule regraDosDae()
{
    db::TableRule regra;
    regra.tables = {s("DocArrecadacaoEstadual")};
    regra.writers = {QLatin1String(sql::ProviderDae)};
    // Sets the values whatever the insert carried. An empty return means the row is accepted; a
    // text, as in the rule for the revenue codes, is the refusal.
    regra.follow = [](db::Connection &, const QString &, UpdateKind kind, Params &v, const db::ProviderWriter &) -> QString {
        // every search looks for "ABERTO": a new DAE reads so until it is paid or cancelled
        if (kind == UpdateKind::Insert) {
            data::setParamValue(v, QLatin1StringView("Situacao"), QLatin1String(sql::Aberto));
            data::setParamValue(v, QLatin1StringView("DataDepagto"), QVariant());
        }
        return {};
    };
    return regra;
}

db::TableRule regraDosCodigosDaReceita()
{
    db::TableRule regra;
    regra.tables = {s("CodigoDaReceita")};
    regra.writers = {QLatin1String(sql::ProviderCodigoDaReceita)};
    regra.follow = [](db::Connection &, const QString &, UpdateKind kind, Params &v, const db::ProviderWriter &) -> QString {
        if (kind != UpdateKind::Insert)
            return {};
        const QString seis = codigoDaReceitaGravado(txt(data::paramValue(v, QLatin1StringView("CodigoDaReceita"))));
        if (seis.isEmpty())
            return s("Código da Receita deve ser um número de até seis dígitos");
        data::setParamValue(v, QLatin1StringView("CodigoDaReceita"), seis);
        return {};
    };
    return regra;
}

// Pays an open DAE. The tests run from the state to the date, so a DAE already paid or cancelled
// gets that answer even when the date is bad too. Nothing is committed here: the caller's
// transaction must cover the lock and the update.
MudancaDoDae pagarDae(db::Connection &c, const QString &filial, const QString &lancamento, const QDateTime &data)
{
    const QString sit = situacaoTravada(c, filial, lancamento);
    if (sit.isEmpty())
        return recusada("DAE não Cadastrado!");
    if (sit == QLatin1String(sql::Pago))
        return recusada("Este DAE já foi paga...");
    // a cancelled DAE is never paid, from the register or the customer-service screen
    if (sit != QLatin1String(sql::Aberto))
        return recusada("Este DAE foi cancelado e não pode ser pago...");
    if (!data.isValid())
        return recusada("Data de pagamento inválida");
    gravaSituacao(c, filial, lancamento, sql::Pago, data);
    return {true, {}};
}

MudancaDoDae estornarDae(db::Connection &c, const QString &filial, const QString &lancamento)
{
    const QString sit = situacaoTravada(c, filial, lancamento);
    if (sit.isEmpty())
        return recusada("DAE não Cadastrado!");
    if (sit != QLatin1String(sql::Pago))
        return recusada("Este DAE ainda não foi pago...");
    // Returns the DAE to open and clears the payment date, after which it can be paid again,
    // cancelled or deleted.
    gravaSituacao(c, filial, lancamento, sql::Aberto, QVariant());
    return {true, {}};
}

MudancaDoDae cancelarDae(db::Connection &c, const QString &filial, const QString &lancamento)
{
    const QString sit = situacaoTravada(c, filial, lancamento);
    if (sit.isEmpty())
        return recusada("DAE não Cadastrado!");
    // Tested before the general case so that a paid DAE gets the message telling the user to
    // reverse the payment; any other state that is not open falls to the next refusal.
    if (sit == QLatin1String(sql::Pago))
        return recusada("Este DAE já foi pago, para cancelá-lo você deverá estornar o pagamento primeiro");
    if (sit != QLatin1String(sql::Aberto))
        return recusada("Este DAE já foi cancelado...");
    gravaSituacao(c, filial, lancamento, sql::Cancelado, QVariant());
    return {true, {}};
}

}  // namespace cv::tax::server
