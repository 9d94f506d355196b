/*
 * Enforces the life of a freight discount and of the discount types through functions handed to
 * the generic data provider, which calls them around each write. checaDescontos examines the rows
 * before they are stored, the follow functions fill in or replace values of new rows, and
 * segueDescontos adjusts the balance and the authorisation afterwards. A request starts as
 * AguardandoAutorizacao and can be answered once, with AguardandoFaturamento or NaoAutorizado; no
 * write through here may move it to Efetuado. Decisions rest on the stored row, read under a lock,
 * and not on the old values the workstation sends.
 */
#include "sales/server/Descontos.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "billing/SituacaoDoDesconto.h"
#include "sales/discounts/Consultas.h"

#include <algorithm>
#include <cmath>

namespace cv::sales::server::regrasdodesconto {

namespace dsql = cv::sales::descontos;
namespace situacao = cv::billing::desconto;
using data::Delta;
using data::DeltaRow;
using data::Param;
using data::Params;
using data::UpdateKind;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }
// Null and blank become the same empty text, so a field going from one to the other does not count
// as changed in the comparisons below.
QString txt(const QVariant &v) { return v.toString().trimmed(); }
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }
bool ehTabela(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }
// Reads a row's value from the parameter list, which is the form the follow and checkStored
// functions receive, where the delta checks use Linha.
QString valor(const Params &p, const char *nome) { return txt(data::paramValue(p, QLatin1StringView(nome))); }
void poe(Params &p, const char *nome, const QVariant &v) { data::setParamValue(p, QLatin1StringView(nome), v); }

// The two prefixes are the only mark of a line written by the system. Lines already stored are
// recognised by this text, so changing it would open them to editing.
const QString kPrefixoAutorizado = s("Autorizado por:");
const QString kPrefixoNaoAutorizado = s("Não Autorizado por:");
const QString kAcimaDoFrete = s("Desconto está acima do valor Total do Frete");
const QString kInformeOValor = s("Informe o valor do desconto");
const QString kHistoricoDoSistema = s("Histórico lançado pelo sistema não pode ser alterado");
const QString kTipoDoSistema = s("Registros de Sistema não podem serem alterados");

// The match is on the start of the text and is case-sensitive. The refusal prefix does not begin
// with the authorising one, so the two are never confused.
bool linhaDoSistema(const QString &h) { return h.startsWith(kPrefixoAutorizado) || h.startsWith(kPrefixoNaoAutorizado); }

// One row of a delta read by its origin columns: the value it will have, and the stored one.
struct Linha {
    // Only references are held, so a Linha must not outlive the delta it reads; the callers create
    // it inside their loops.
    const Delta &delta;
    const DeltaRow &row;
    // The origin column decides; the field's own name counts only when no origin is given. So an
    // aliased field is found by the table column it writes to.
    int col(const char *c) const
    {
        for (int i = 0; i < delta.fields.size(); ++i)
            if (delta.fields[i].originColumn.compare(QLatin1String(c), Qt::CaseInsensitive) == 0
                || (delta.fields[i].originColumn.isEmpty() && delta.fields[i].name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0))
                return i;
        return -1;
    }
    // Null for an inserted row, which has no stored values. This is why the key of a new discount
    // reads as empty in checaDescontos.
    QVariant antes(const char *c) const
    {
        const int i = col(c);
        return i < 0 || row.kind == UpdateKind::Insert ? QVariant() : row.oldValues.value(i);
    }
    // On an insert every column the delta has counts as changed; on a deleted or unmodified row
    // none does.
    bool mudou(const char *c) const
    {
        const int i = col(c);
        return i >= 0 && (row.kind == UpdateKind::Insert || (row.kind == UpdateKind::Modify && row.changed.testBit(i)));
    }
    // For a field the user left alone this gives the old value, so the caller sees the whole row
    // as it will be. A column absent from the delta gives null.
    QVariant depois(const char *c) const
    {
        const int i = col(c);
        if (i < 0)
            return {};
        return mudou(c) ? row.newValues.value(i) : row.oldValues.value(i);
    }
};

// The parameter names differ from those of doConhecimento, which lets checaFrete put both keys in
// one list.
Params chave(const QString &filial, const QString &lancamento) { return {Param{s("Filial"), filial}, Param{s("Lancamento"), lancamento}}; }
Params doConhecimento(const QString &filial, const QString &controle)
{
    return {Param{s("FilialLancamento"), filial}, Param{s("Controle"), controle}};
}
// Sums of doubles carry binary errors: 0.1 + 0.2 is slightly more than 0.3, and rounding both
// sides to cents makes them equal.
double centavos(double v) { return std::round(v * 100.0) / 100.0; }

// A bill discount: the bill exists, is in no invoice and its freight covers the open total of
// its other discounts (refused ones left out) with this value. The bill's row is locked first,
// so two requests on one bill are checked one after the other.
void checaFrete(db::Connection &c, const QString &filial, const QString &lancamento, const QString &filialK, const QString &controle,
                double valorNovo)
{
    if (filialK.isEmpty() && controle.isEmpty())
        return;   // a discount on the client alone has no freight to cover
    const Params k = doConhecimento(filialK, controle);
    db::lockRow(c, s("CONHECIMENTO"), k);
    const data::DataPacket frete = c.query(QLatin1String(dsql::FreteDoConhecimento), k);
    if (frete.rows.isEmpty())
        recusa(s("Conhecimento não Encontrado"));
    const data::DataPacket fatura = c.query(QLatin1String(dsql::FaturaDoConhecimento), k);
    // An invoiced bill takes no further discount; the message names the invoice from the three
    // columns of the query.
    if (!fatura.rows.isEmpty()) {
        const data::Row &f = fatura.rows.first();
        recusa(s("Conhecimento já esta Faturado na Fatura nº ") + txt(f.value(0)) + u'-' + txt(f.value(1)) + u'-' + txt(f.value(2)));
    }
    // The discount's own key goes along so that its stored value is not counted beside the new
    // one. A new discount passes empty keys and so excludes none.
    const double outros =
        c.scalar(QLatin1String(dsql::OutrosDescontosDoConhecimento),
                 k + Params{Param{s("Situacao"), QLatin1String(situacao::NaoAutorizado)}} + chave(filial, lancamento))
            .toDouble();
    // With freight 500 and other discounts of 300, a value of 200 passes and 200.01 is refused.
    if (centavos(frete.rows.first().value(0).toDouble()) < centavos(outros + valorNovo))
        recusa(kAcimaDoFrete);
}

// The history lines of one discount in the delta: a line the system wrote is never changed nor
// removed, and one the workstation says the system wrote comes only with the state it records.
void checaHistorico(const DeltaRow &master, const QString &situacaoNova, bool situacaoMudou)
{
    // Every nested delta of the row is treated as history, which holds while the provider declares
    // a single detail level.
    for (const auto &d : master.details) {
        const Delta &h = d.second;
        for (const DeltaRow &r : h.rows) {
            const Linha l{h, r};
            if (r.kind == UpdateKind::Unmodified)
                continue;
            // Judged by the old text, so a system line cannot escape by being rewritten in the
            // same change.
            if ((r.kind == UpdateKind::Modify || r.kind == UpdateKind::Delete) && linhaDoSistema(txt(l.antes("Historico"))))
                recusa(kHistoricoDoSistema);
            // The opposite case: a line typed by a user cannot be edited into one that looks like
            // the system's.
            if (r.kind == UpdateKind::Modify && linhaDoSistema(txt(l.depois("Historico"))))
                recusa(kHistoricoDoSistema);
            // A new line with a system prefix needs the matching change of state in the same
            // delta: "Autorizado por:" passes only when the discount moves to
            // AguardandoFaturamento now. Its name and date are replaced later by the follow
            // function.
            if (r.kind == UpdateKind::Insert) {
                const QString t = txt(l.depois("Historico"));
                const bool autorizou = t.startsWith(kPrefixoAutorizado), negou = t.startsWith(kPrefixoNaoAutorizado);
                if ((autorizou && !(situacaoMudou && situacaoNova == QLatin1String(situacao::AguardandoFaturamento)))
                    || (negou && !(situacaoMudou && situacaoNova == QLatin1String(situacao::NaoAutorizado))))
                    recusa(kHistoricoDoSistema);
            }
        }
    }
}

// Every discount row of a delta, in the write transaction before anything is stored.
void checaDescontos(db::Connection &c, const Delta &delta, const db::ProviderWriter &w)
{
    for (const DeltaRow &r : delta.rows) {
        const Linha l{delta, r};
        // The old key values identify the stored row even if the delta carries altered ones.
        const QString filial = txt(l.antes("Filial")), lancamento = txt(l.antes("Lancamento"));
        if (r.kind == UpdateKind::Insert) {
            // Written as a negated comparison so that a NaN is refused together with zero, a
            // negative and a missing value.
            if (!(l.depois("ValorDoDesconto").toDouble() > 0))
                recusa(kInformeOValor);
            // the number is the server's: nothing stored can share it yet
            checaFrete(c, QString(), QString(), txt(l.depois("FilialLancamento")), txt(l.depois("Controle")),
                       l.depois("ValorDoDesconto").toDouble());
            // No change of state is reported, so a new request cannot bring a line saying that it
            // was already answered.
            checaHistorico(r, QString(), false);
            continue;
        }
        // An unmodified discount is skipped only when it has no details: its history lines may
        // have changed and still need the check.
        if (r.kind == UpdateKind::Unmodified && r.details.isEmpty())
            continue;
        const Params k = chave(filial, lancamento);
        // The lock comes before the read, so two answers to one request are judged in turn and the
        // second sees the state left by the first.
        db::lockRow(c, s("Desconto"), k);
        const data::DataPacket g = c.query(QLatin1String(dsql::DescontoGuardado), k);
        if (g.rows.isEmpty())
            recusa(s("Desconto não encontrado"));
        const QString guardada = txt(g.rows.first().value(0));
        const bool usado = guardada == QLatin1String(situacao::Efetuado);
        // The value and the bill are frozen from the authorisation on, not only once an invoice
        // has used the discount.
        const bool travado = usado || guardada == QLatin1String(situacao::AguardandoFaturamento);
        // Only a used discount is kept from deletion, and the message names its invoice; an
        // authorised one not yet used may still go.
        if (r.kind == UpdateKind::Delete) {
            if (usado)
                recusa(s("Desconto já utilizado na Fatura nº ") + txt(g.rows.first().value(5)) + u'-' + txt(g.rows.first().value(6)) + u'-'
                       + txt(g.rows.first().value(7)));
            continue;
        }
        const QString situacaoNova = r.kind == UpdateKind::Modify && l.mudou("Situacao") ? txt(l.depois("Situacao")) : guardada;
        // Compared with the stored state, so a delta that merely repeats it is no change and needs
        // no authorising right.
        const bool situacaoMudou = situacaoNova != guardada;
        if (situacaoMudou) {
            // only an authoriser answers a request, and only once
            const bool resposta = situacaoNova == QLatin1String(situacao::AguardandoFaturamento)
                                  || situacaoNova == QLatin1String(situacao::NaoAutorizado);
            // Only one step is possible, from AguardandoAutorizacao to one of the two answers.
            // Going from NaoAutorizado back to AguardandoFaturamento, for example, is refused.
            if (!resposta || guardada != QLatin1String(situacao::AguardandoAutorizacao))
                recusa(s("A situação deste desconto não pode passar de %1 para %2").arg(guardada, situacaoNova));
            // The provider lets in writers from the registration screen as well, so the right to
            // authorise is asked for here. When no function to test it was supplied, the answer is
            // refused.
            if (!w.menuRight || !w.menuRight(c, {QLatin1String(dsql::TelaAutorizar)}))
                recusa(s("Usuário sem permissão para autorizar descontos"));
        }
        checaHistorico(r, situacaoNova, situacaoMudou);
        // From here on the checks concern the discount's own columns, which a row present only for
        // its history does not alter.
        if (r.kind != UpdateKind::Modify)
            continue;
        // Compared in cents, so a value that returns from the screen with a tiny rounding
        // difference is not taken as a change and does not trip the lock below.
        const bool valorMudou = l.mudou("ValorDoDesconto") && centavos(l.depois("ValorDoDesconto").toDouble()) != centavos(g.rows.first().value(1).toDouble());
        // Moving the discount to another bill matters as much as a new value, since the freight it
        // must fit in is then a different one.
        const bool conhecimentoMudou = (l.mudou("FilialLancamento") && txt(l.depois("FilialLancamento")) != txt(g.rows.first().value(2)))
                                       || (l.mudou("Controle") && txt(l.depois("Controle")) != txt(g.rows.first().value(3)));
        if (travado && (valorMudou || conhecimentoMudou))
            recusa(s("O valor de um desconto autorizado não pode ser alterado"));
        if (!(l.depois("ValorDoDesconto").toDouble() > 0))
            recusa(kInformeOValor);
        // Only a new value or another bill can break the freight limit, so other edits skip the
        // check and its lock on the bill.
        if (valorMudou || conhecimentoMudou)
            checaFrete(c, filial, lancamento, txt(l.depois("FilialLancamento")), txt(l.depois("Controle")), l.depois("ValorDoDesconto").toDouble());
    }
}

// After the rows were stored: the balance follows the value while the discount is unused, and an
// answered request carries who answered it and when, as the server knows them.
void segueDescontos(db::Connection &c, const Delta &delta, const db::ProviderWriter &w)
{
    // Only modified rows need this; a new discount gets its balance and empty answer from the
    // follow function in regraDosDescontos.
    for (const DeltaRow &r : delta.rows) {
        if (r.kind != UpdateKind::Modify)
            continue;
        const Linha l{delta, r};
        const Params k = chave(txt(l.antes("Filial")), txt(l.antes("Lancamento")));
        // The state is tested in the database row as just stored. Once the discount is Efetuado
        // the balance no longer follows the value.
        c.exec(s("Update Desconto set Saldo=ValorDoDesconto where Filial=:Filial and Lancamento=:Lancamento and Situacao<>:Usado"),
               k + Params{Param{s("Usado"), QLatin1String(situacao::Efetuado)}});
        // Only the move to AguardandoFaturamento fills these two columns, with the session's login
        // and the server's time whatever the workstation sent.
        if (l.mudou("Situacao") && txt(l.depois("Situacao")) == QLatin1String(situacao::AguardandoFaturamento))
            c.exec(s("Update Desconto set AutorizadoPor=:Por, AutorizadoEm=:Em where Filial=:Filial and Lancamento=:Lancamento"),
                   k + Params{Param{s("Por"), w.login.trimmed()}, Param{s("Em"), w.now, data::FieldType::DateTime}});
    }
}

} // namespace

db::ProviderDef provedorCadastroDesconto()
{
    db::ProviderDef def;
    def.name = QLatin1String(dsql::ProviderCadastroDesconto);
    def.sql = QLatin1String(dsql::DescontosNaSituacao);
    // History lines belong to a discount by branch and number together; the number alone does not
    // identify it.
    def.details = {db::DetailDef{QLatin1String(dsql::NivelDoHistorico), QLatin1String(dsql::HistoricoDoDesconto),
                                 {{s("Filial"), s("Filial")}, {s("Lancamento"), s("Lancamento")}}, {}}};
    // The number is assigned even if the screen sent one, which is why checaDescontos can pass an
    // empty key for a new discount.
    db::NumberedField lancamento{s("Lancamento"), s("Desconto.Lancamento"), s("Filial")};
    lancamento.always = true;
    // The line number counts within its own discount, so it names no shared counter.
    db::NumberedField linha{s("Linha"), {}};
    linha.perMaster = true;
    linha.always = true;
    linha.inDetails = true;
    def.numbered = {lancamento, linha};
    // The branch and the requester come from the session, so a user cannot file a request for
    // another branch or in another's name.
    def.stamped = {db::StampedField{s("Filial"), db::StampedField::From::Branch}, db::StampedField{s("SolicitadoPor"), db::StampedField::From::Login}};
    // Either screen may write, because the answer to a request is saved through this same
    // provider; checaDescontos tells the two rights apart.
    def.writeMenu = {QLatin1String(dsql::TelaCadastro), QLatin1String(dsql::TelaAutorizar)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    // The checks run before the rows are stored and the follow-up after, since segueDescontos
    // computes from the stored values.
    def.checkWriteStored = checaDescontos;
    def.afterWrite = segueDescontos;
    return def;
}

// Has no numbering of its own: the type's code and the protection of the system's types are in
// regraDosTiposDeDesconto.
db::ProviderDef provedorTipoDeDesconto()
{
    db::ProviderDef def;
    def.name = QLatin1String(dsql::ProviderTipoDeDesconto);
    def.sql = QLatin1String(dsql::TiposDeDesconto);
    def.writeMenu = {QLatin1String(dsql::TelaTipos)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    return def;
}

db::TableRule regraDosDescontos()
{
    // Both tables share one rule, so the functions below have to tell by name which table a row
    // belongs to.
    db::TableRule regra;
    regra.tables = {s("Desconto"), s("DescontoHistorico")};
    regra.writers = {QLatin1String(dsql::ProviderCadastroDesconto)};
    // Only a real difference is refused; a screen that sends back the same value passes. Inserts
    // are let through because the follow function or the numbering sets such columns on new rows.
    regra.check = [](const Delta &delta, const db::ProviderWriter &) {
        // what only the server writes: the keys, the requester, the answer and the invoice
        for (const char *col : {"Filial", "Lancamento", "DataDoLancamento", "SolicitadoPor", "AutorizadoPor", "AutorizadoEm", "Saldo",
                                "Empresa", "Fatura", "SerieDaFatura"})
            for (const db::WrittenRow &r : db::writtenRows(delta, s("Desconto"), QLatin1String(col)))
                if (r.kind == UpdateKind::Modify && r.carried && txt(r.before) != txt(r.after))
                    recusa(s("O campo %1 é gravado somente pelo servidor").arg(QLatin1String(col)));
        for (const char *col : {"Filial", "Lancamento", "Linha"})
            for (const db::WrittenRow &r : db::writtenRows(delta, s("DescontoHistorico"), QLatin1String(col)))
                if (r.kind == UpdateKind::Modify && r.carried && txt(r.before) != txt(r.after))
                    recusa(s("O campo %1 é gravado somente pelo servidor").arg(QLatin1String(col)));
    };
    // a new request: its state, balance and answer are the server's, its client the bill's payer;
    // a line the system writes names the session's user and the server's date
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        if (kind != UpdateKind::Insert)
            return {};
        if (ehTabela(tabela, "Desconto")) {
            // Whatever state the workstation sent is overwritten, so a request can never be born
            // authorised.
            poe(v, "Situacao", QLatin1String(situacao::AguardandoAutorizacao));
            poe(v, "Saldo", data::paramValue(v, QLatin1StringView("ValorDoDesconto")));
            // The writer's time is preferred and the machine's clock serves only when none was
            // given.
            poe(v, "DataDoLancamento", w.now.isValid() ? QVariant(w.now) : QVariant(QDateTime::currentDateTime()));
            // Cleared on purpose: a new request has no answer and no invoice, even if it was
            // copied from one that had.
            for (const char *col : {"AutorizadoPor", "AutorizadoEm", "Empresa", "Fatura", "SerieDaFatura"})
                poe(v, col, QVariant());
            if (valor(v, "TipoDeDesconto").isEmpty())
                poe(v, "TipoDeDesconto", QLatin1String(dsql::TipoPadrao));
            // With a bill, its second column replaces the client the user sent; a discount without
            // a bill keeps the client as sent.
            const QString filialK = valor(v, "FilialLancamento"), controle = valor(v, "Controle");
            if (!filialK.isEmpty() || !controle.isEmpty()) {
                const data::DataPacket k = c.query(QLatin1String(dsql::FreteDoConhecimento), doConhecimento(filialK, controle));
                if (!k.rows.isEmpty())
                    poe(v, "Cnpj", k.rows.first().value(1));
            }
            return {};
        }
        // What remains is a history line. Only those with a system prefix are rewritten, and
        // everything after the prefix is replaced, giving "Autorizado por: login em dd/MM/yyyy";
        // other texts stay as typed.
        const QString h = valor(v, "Historico");
        const QString dia = (w.now.isValid() ? w.now : QDateTime::currentDateTime()).toString(s("dd/MM/yyyy"));
        if (h.startsWith(kPrefixoAutorizado))
            poe(v, "Historico", kPrefixoAutorizado + u' ' + w.login.trimmed() + s(" em ") + dia);
        else if (h.startsWith(kPrefixoNaoAutorizado))
            poe(v, "Historico", kPrefixoNaoAutorizado + u' ' + w.login.trimmed() + s(" em ") + dia);
        return {};
    };
    return regra;
}

db::TableRule regraDosTiposDeDesconto()
{
    db::TableRule regra;
    regra.tables = {s("DescontoTipo")};
    regra.writers = {QLatin1String(dsql::ProviderTipoDeDesconto)};
    // The code is fixed once the type exists, since a new number could bring a user's type in
    // among the system's.
    regra.check = [](const Delta &delta, const db::ProviderWriter &) {
        for (const db::WrittenRow &r : db::writtenRows(delta, s("DescontoTipo"), s("Tipo")))
            if (r.kind == UpdateKind::Modify && r.carried && txt(r.before) != txt(r.after))
                recusa(s("O campo Tipo é gravado somente pelo servidor"));
    };
    // Modifying or deleting a type numbered up to UltimoTipoDoSistema is refused with the returned
    // text; an empty text lets the row through. Inserts are skipped because the follow function
    // gives them a higher number.
    regra.checkStored = [](db::Connection &, const QString &, UpdateKind kind, const Params &v) -> QString {
        if (kind == UpdateKind::Insert)
            return {};
        const QString tipo = valor(v, "Tipo");
        return tipo.toInt() <= dsql::UltimoTipoDoSistema ? kTipoDoSistema : QString();
    };
    // a new type after the highest stored one, never among the system's: the seeded first type's
    // row is held so two registers numbering at once queue
    regra.follow = [](db::Connection &c, const QString &, UpdateKind kind, Params &v, const db::ProviderWriter &) -> QString {
        if (kind != UpdateKind::Insert)
            return {};
        db::lockRow(c, s("DescontoTipo"), {Param{s("Tipo"), QLatin1String(dsql::TipoPadrao)}});
        // With no type stored the text is empty and toInt() gives 0, so the first number comes
        // from the system limit below.
        const int maior = txt(c.scalar(QLatin1String(dsql::MaiorTipo))).toInt();
        // If the system's last type were 5, a highest stored code of 12 would give "013" and a
        // highest of 3 would give "006". The zeros keep the text order equal to the numeric one up
        // to 999.
        poe(v, "Tipo", QStringLiteral("%1").arg(std::max(maior + 1, dsql::UltimoTipoDoSistema + 1), 3, 10, QLatin1Char('0')));
        return {};
    };
    return regra;
}

} // namespace cv::sales::server::regrasdodesconto

namespace cv::sales::server {

// These four forward to the functions of the same names in the inner namespace, so callers use the
// outer one while the helpers and aliases stay apart from the rest of the server's code.
db::ProviderDef provedorCadastroDesconto() { return regrasdodesconto::provedorCadastroDesconto(); }
db::ProviderDef provedorTipoDeDesconto() { return regrasdodesconto::provedorTipoDeDesconto(); }
db::TableRule regraDosDescontos() { return regrasdodesconto::regraDosDescontos(); }
db::TableRule regraDosTiposDeDesconto() { return regrasdodesconto::regraDosTiposDeDesconto(); }

} // namespace cv::sales::server
