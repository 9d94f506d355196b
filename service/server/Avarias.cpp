/*
 * Keeps damage processes (Avaria) and their invoice lines (AvariaNFe) consistent, from entry to
 * payment. A delta sent to the provider is checked against the stored rows by guardaDasAvarias,
 * completed by the table rule's follow step, and its totals are then recomputed from the lines by
 * totalDasAvarias. Outside the provider, gerarPagamentoDeAvaria turns an open process into an
 * account payable, avariaPaga closes it once that account is paid, and deletarCadastroDeAvaria
 * removes it while it is still unpaid. Situacao carries the state between these steps, and
 * FilialContaPagar with ControleContaPagar links a process to its payable.
 */
#include "service/server/Avarias.h"

#include "appserver/db/CamposDoDelta.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Manutencao.h"
#include "service/Consultas.h"
#include "service/server/Comum.h"

#include <QSet>

namespace cv::service::server {

namespace sql = consultas;
using data::Param;
using data::Params;
using data::UpdateKind;
using namespace comum;

namespace {

// The parameter names match the :Filial and :Lancamento placeholders of the statements below, so
// one helper serves them all. Both parts are trimmed, so padding around a value does not make it
// miss its row.
Params chave(const QString &filial, const QString &lancamento)
{
    return {Param{s("Filial"), filial.trimmed()}, Param{s("Lancamento"), lancamento.trimmed()}};
}

int campo(const data::Delta &d, const char *nome) { return db::campoDoDelta(d, nome); }
QVariant novo(const data::Delta &d, const data::DeltaRow &r, const char *nome) { return db::valorGravado(d, r, nome); }
bool mudou(const data::Delta &d, const data::DeltaRow &r, const char *nome) { return db::campoMudou(d, r, nome); }

// Reads the status from the table, not from the client's delta. A process that is not there gives
// no status, so callers that compare with AvariaAberta turn it down too.
QString situacaoGravada(db::Connection &c, const QString &filial, const QString &lancamento)
{
    // Lock first, then read: in the other order another session could change the status between
    // the two statements.
    db::lockRow(c, s("Avaria"), chave(filial, lancamento));
    return txt(c.scalar(s("Select Situacao from Avaria where Filial=:Filial and Lancamento=:Lancamento"), chave(filial, lancamento)));
}

// The stored bill ("UNI") of a process: its sender and recipient, empty when none.
std::pair<QString, QString> partesDoConhecimento(db::Connection &c, const QString &filialLancamento, const QString &controle)
{
    const data::DataPacket r = c.query(s("Select CnpjRemetente, CnpjDestinatario from CONHECIMENTO where FilialLancamento=:F and "
                                         "Controle=:C and SerieDoConhecimento='UNI'"),
                                       {Param{s("F"), filialLancamento}, Param{s("C"), controle}});
    if (r.rows.isEmpty())
        return {};
    return {txt(r.rows.first().value(0)), txt(r.rows.first().value(1))};
}

// Every row of the delta: only Avaria and AvariaNFe are written here; a process's lines only
// while it is open and only with the bill's own invoices.
void guardaDasAvarias(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &w)
{
    // The provider also serves SQLDataSet_AvariaCTeNFe, the bill's own invoices, for display. Its
    // rows may travel back unmodified, but one changed row in it, or in any nested set other than
    // SQLDataSet_AvariaNFe, refuses the delta before the processes are looked at.
    for (const data::FieldDef &f : delta.fields)
        if (f.type == data::FieldType::Nested && f.name.compare(QLatin1String("SQLDataSet_AvariaNFe"), Qt::CaseInsensitive) != 0)
            for (const data::DeltaRow &r : delta.rows)
                for (const auto &d : r.details)
                    if (d.first >= 0 && d.first < delta.fields.size() && delta.fields[d.first].name == f.name && !d.second.rows.isEmpty())
                        for (const data::DeltaRow &x : d.second.rows)
                            if (x.kind != UpdateKind::Unmodified)
                                recusa(s("As notas do CT-e não são alteradas pela Avaria"));
    for (const data::DeltaRow &r : delta.rows) {
        // These start as the values the delta gives. For an insert they stay so; for a stored
        // process fl and ct are replaced further down by what the table holds, and the later
        // checks use those.
        const QString filial = txt(novo(delta, r, "Filial")), lancamento = txt(novo(delta, r, "Lancamento"));
        QString fl = txt(novo(delta, r, "FilialLancamento")), ct = txt(novo(delta, r, "Controle"));
        bool linhasMudam = false;
        for (const auto &[indice, linhas] : r.details)
            for (const data::DeltaRow &l : linhas.rows)
                linhasMudam = linhasMudam || l.kind != UpdateKind::Unmodified;
        // An insert has no stored row to compare with. A master that is itself Unmodified still
        // comes in here when one of its lines changed, because writing a line alters the process
        // just as much.
        if (r.kind != UpdateKind::Insert && (r.kind != UpdateKind::Unmodified || linhasMudam)) {
            // the process as stored, found by the key the write goes to: its branch and bill are
            // not the client's to say (an unchanged master's old values come from the client too)
            const QString chaveFilial = txt(r.oldValues.value(campo(delta, "Filial")));
            const QString chaveLancamento = txt(r.oldValues.value(campo(delta, "Lancamento")));
            db::lockRow(c, s("Avaria"), chave(chaveFilial, chaveLancamento));
            const data::DataPacket g = c.query(s("Select Filial, FilialLancamento, Controle from Avaria where Filial=:Filial and "
                                                 "Lancamento=:Lancamento"),
                                               chave(chaveFilial, chaveLancamento));
            // The code below relies on recusa not returning: with no row found, g.rows.first()
            // would read from an empty list.
            if (g.rows.isEmpty())
                recusa(s("Avaria não encontrada"));
            // another branch's process is its own branch's to change
            if (txt(g.rows.first().value(0)) != w.branch.trimmed())
                recusa(s("Avaria de outra filial"));
            fl = txt(g.rows.first().value(1));
            ct = txt(g.rows.first().value(2));
        }
        // Changing or deleting the master needs the process open. Lines changed under an
        // unmodified master do not pass through here, so their status is tested again further
        // down.
        if (r.kind == UpdateKind::Modify || r.kind == UpdateKind::Delete) {
            const QString sit = situacaoGravada(c, txt(r.oldValues.value(campo(delta, "Filial"))), txt(r.oldValues.value(campo(delta, "Lancamento"))));
            if (sit != QLatin1String(AvariaAberta))
                recusa(r.kind == UpdateKind::Delete ? s("Avaria não pode mais ser excluida, possivelmente\ra mesma já foi baixada pelo setor Financeiro...")
                                                    : s("Avaria %1 não pode mais ser alterada").arg(sit));
            // These columns are the key, the link to the bill, and values set by the insert rule,
            // the total, or the payment steps. Inserts are not tested because follow overwrites
            // their status, dates, total and payable link anyway.
            for (const char *col : {"Filial", "Lancamento", "FilialLancamento", "Controle", "Situacao", "ValorDaIndenizacao", "Pagamento",
                                    "FilialContaPagar", "ControleContaPagar", "Emissao"})
                if (mudou(delta, r, col))
                    recusa(s("O campo %1 da Avaria é gravado somente pelo servidor").arg(QLatin1String(col)));
        }
        // An update that leaves CnpjIndenizado alone skips the lookup of the bill. The parties
        // come from the stored bill found by fl and ct, so the payee must be one of the two names
        // on it.
        if (r.kind == UpdateKind::Insert || mudou(delta, r, "CnpjIndenizado")) {
            const auto partes = partesDoConhecimento(c, fl, ct);
            // One known party is enough to go on; only when both are empty is the bill taken as
            // not registered.
            if (partes.first.isEmpty() && partes.second.isEmpty())
                recusa(s("CT-e não Cadastrado!"));
            const QString indenizado = txt(novo(delta, r, "CnpjIndenizado"));
            if (indenizado != partes.first && indenizado != partes.second)
                recusa(s("O indenizado deve ser o remetente ou o destinatário do CT-e"));
        }
        // Runs on inserts only, since an existing process would find itself. Any value returned by
        // the lookup for this bill refuses the new one.
        if (r.kind == UpdateKind::Insert
            && c.scalar(QLatin1String(sql::AvariaDoConhecimento), {Param{s("FilialLancamento"), fl}, Param{s("Controle"), ct}}).isNull() == false)
            recusa(s("Avaria já cadastrada para este CT-e!"));
        // indice is the position of the nested field in delta.fields, so the set is recognised by
        // that field's name and the others are passed over.
        for (const auto &[indice, linhas] : r.details) {
            if (indice < 0 || indice >= delta.fields.size()
                || delta.fields[indice].name.compare(QLatin1String("SQLDataSet_AvariaNFe"), Qt::CaseInsensitive) != 0)
                continue;
            bool algumaMuda = false;
            for (const data::DeltaRow &l : linhas.rows)
                algumaMuda = algumaMuda || l.kind != UpdateKind::Unmodified;
            // Lines that merely travel along with an edited master are left alone; without this
            // test they would all be looked up again.
            if (!algumaMuda)
                continue;
            // A process being inserted has no stored status yet, so only existing ones are asked
            // for it.
            if (r.kind != UpdateKind::Insert) {
                const QString sit = situacaoGravada(c, filial, lancamento);
                if (sit != QLatin1String(AvariaAberta))
                    recusa(s("Avaria %1 não recebe notas").arg(sit));
            }
            for (const data::DeltaRow &l : linhas.rows) {
                // Deleted lines carry nothing new to check; the total is recomputed from the lines
                // that remain.
                if (l.kind != UpdateKind::Insert && l.kind != UpdateKind::Modify)
                    continue;
                const QString nota = txt(novo(linhas, l, "NotaFiscal"));
                // The invoice is looked up under the bill held in fl and ct. For an existing
                // process that is the stored bill, so naming another bill in the delta does not
                // bring in its invoices.
                const bool daNota = c.scalar(QLatin1String(sql::NotaDoConhecimento),
                                             {Param{s("FilialLancamento"), fl}, Param{s("Controle"), ct}, Param{s("NotaFiscal"), nota}})
                                        .isNull() == false;
                if (!daNota)
                    recusa(s("NF-e não pertence ao CT-e informado..."));
                // The type may be left empty or be exactly PARCIAL; any other text is refused.
                const QString tipo = txt(novo(linhas, l, "TipoDeAvaria"));
                if (!tipo.isEmpty() && tipo != QLatin1String("PARCIAL"))
                    recusa(s("Tipo de avaria inválido: %1").arg(tipo));
                // Zero is accepted, so a line can be entered before its amount is known; a
                // negative amount would lower the process total.
                if (novo(linhas, l, "Valor").toDouble() < 0)
                    recusa(s("Valor Indenizado negativo"));
            }
        }
    }
}

// The total of each process the delta touched is the sum of its lines, whatever the client sent.
void totalDasAvarias(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &)
{
    // Bills already handled, so two rows of the same bill cost one update. The bar keeps the parts
    // apart: branch 1 with control 23 and branch 12 with control 3 would otherwise both read 123.
    QSet<QString> feitos;
    for (const data::DeltaRow &r : delta.rows) {
        // A deleted process has no total left to keep.
        if (r.kind == UpdateKind::Delete)
            continue;
        const QString fl = txt(novo(delta, r, "FilialLancamento")), ct = txt(novo(delta, r, "Controle"));
        if (fl.isEmpty() || feitos.contains(fl + u'|' + ct))
            continue;
        feitos.insert(fl + u'|' + ct);
        // The process is found by its bill, so the update does not depend on the Lancamento in the
        // delta, which the numbering replaces on insert. The subquery ties each process to its own
        // lines: 100.00 and 50.50 store 150.50, and COALESCE stores 0 instead of null once the
        // last line is gone.
        c.exec(s("Update Avaria set ValorDaIndenizacao=(Select COALESCE(Sum(N.Valor),0) from AvariaNFe N where N.Filial=Avaria.Filial "
                 "and N.Lancamento=Avaria.Lancamento) where FilialLancamento=:F and Controle=:C"),
               {Param{s("F"), fl}, Param{s("C"), ct}});
    }
}

} // namespace

// Ties the steps together: the guard judges the delta, the numbering and the branch stamp supply
// the key, and the total follows the write. The name must stay the one regraDasAvarias lists as
// writer.
db::ProviderDef provedorAvaria()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderAvaria);
    def.sql = QLatin1String(sql::AvariasAbertas);
    def.statements = {QLatin1String(sql::AvariaPesquisa), QLatin1String(sql::AvariaSomenteAbrir)};
    // Two nested sets hang on different keys: the damage lines on the process (Filial,
    // Lancamento), and the bill's invoices on the bill (FilialLancamento, Controle). The field
    // names given here are the ones guardaDasAvarias compares with, so renaming the first would
    // make it refuse every changed line.
    def.details = {db::DetailDef{s("SQLDataSet_AvariaNFe"), QLatin1String(sql::AvariaNFe), {{s("Filial"), s("Filial")}, {s("Lancamento"), s("Lancamento")}}, {}},
                   db::DetailDef{s("SQLDataSet_AvariaCTeNFe"), QLatin1String(sql::AvariaCTeNFe),
                                 {{s("FilialLancamento"), s("FilialLancamento")}, {s("Controle"), s("Controle")}}, {}}};
    // the screen's tick count gives way to the branch's counter, twelve digits as the search pads
    db::NumberedField lancamento{s("Lancamento"), s("Avaria.Lancamento"), s("Filial")};
    lancamento.always = true;
    def.numbered = {lancamento};
    // The branch comes from the session, which is also what the guard later compares a stored
    // process with.
    def.stamped = {db::StampedField{s("Filial"), db::StampedField::From::Branch}};
    def.checkWriteStored = guardaDasAvarias;
    def.afterWrite = totalDasAvarias;
    def.writeMenu = {QLatin1String(sql::TelaAvaria)};
    def.allOrNothing = true;
    def.servedRowsOnly = true;
    return def;
}

// A lookup of the CT-e only: read-only, so it needs no guard, numbering or total.
db::ProviderDef provedorConsultaCTe()
{
    db::ProviderDef def;
    def.name = QLatin1String(sql::ProviderConsultaCTe);
    def.sql = QLatin1String(sql::ConsultaCTe);
    def.readOnly = true;
    return def;
}

// Covers both tables but acts on Avaria rows alone: a delete takes the lines with it, and an
// insert gets its starting values. Updates pass unchanged, the guard having refused the server's
// columns already.
db::TableRule regraDasAvarias()
{
    db::TableRule regra;
    regra.tables = {s("Avaria"), s("AvariaNFe")};
    regra.writers = {QLatin1String(sql::ProviderAvaria)};
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        if (tabela.compare(QLatin1String("Avaria"), Qt::CaseInsensitive) != 0)
            return {};
        if (kind == UpdateKind::Delete) {
            // The lines are found only by the process key, so any left behind would belong to no
            // process, yet still count for a later one with the same key.
            c.exec(s("Delete from AvariaNFe where Filial=:Filial and Lancamento=:Lancamento"),
                   chave(txt(data::paramValue(v, QLatin1StringView("Filial"))), txt(data::paramValue(v, QLatin1StringView("Lancamento")))));
            return {};
        }
        if (kind != UpdateKind::Insert)
            return {};
        // Uses the writer's clock when it has one and the machine's otherwise. Only the day is
        // kept for Emissao: an insert at 14:35 is stored as 00:00 of that date.
        const QDateTime agora = w.now.isValid() ? w.now : QDateTime::currentDateTime();
        data::setParamValue(v, QLatin1StringView("Situacao"), QLatin1String(AvariaAberta));
        data::setParamValue(v, QLatin1StringView("Emissao"), QDateTime(agora.date(), QTime(0, 0)));
        data::setParamValue(v, QLatin1StringView("ValorDaIndenizacao"), 0.0);
        // Cleared whatever the client sent, so a new process cannot start out paid or linked to an
        // existing payable.
        for (const char *col : {"Pagamento", "FilialContaPagar", "ControleContaPagar"})
            data::setParamValue(v, QLatin1StringView(col), QVariant());
        return {};
    };
    return regra;
}

// Every test that returns false comes before the first write, so a refusal leaves the process and
// the accounts as they were. The status test also stops a second call: after the first one the
// process is no longer open.
bool gerarPagamentoDeAvaria(db::Connection &c, const QString &filial, const QString &lancamento, const QString &filialDaSessao,
                            const QDateTime &agora)
{
    // a branch pays its own processes only
    if (filial.trimmed() != filialDaSessao.trimmed() || situacaoGravada(c, filial, lancamento) != QLatin1String(AvariaAberta))
        return false;
    const data::DataPacket a = c.query(s("Select CnpjIndenizado, ValorDaIndenizacao, FilialLancamento, Controle from Avaria where "
                                         "Filial=:Filial and Lancamento=:Lancamento"),
                                       chave(filial, lancamento));
    // Summed afresh from the lines, so the payable does not hang on the ValorDaIndenizacao stored
    // in the process.
    const double total = c.scalar(s("Select COALESCE(Sum(Valor),0) from AvariaNFe where Filial=:Filial and Lancamento=:Lancamento"),
                                  chave(filial, lancamento)).toDouble();
    // Half a cent is the limit because the sum is a floating-point number: 0.00 or a tiny rounding
    // remainder creates no payable, while 0.01 does.
    if (a.rows.isEmpty() || total <= 0.005)
        return false;
    // The branch's automatic posting for AVARIA supplies the account plan, cost centre and
    // instalment terms. Without such a row, or with either of the first two empty, no payment is
    // generated.
    const data::DataPacket regra = c.query(s("Select IdPlanoDeConta, IdCentroDeCusto, NumeroDeParcelas, PrazoPrimeiraParcela, MaisDias from "
                                             "LancamentoAutomaticoContaECusto where Filial=:Filial and TipoDeLancamento='AVARIA'"),
                                           {Param{s("Filial"), filialDaSessao.trimmed()}});
    if (regra.rows.isEmpty() || txt(regra.rows.first().value(0)).isEmpty() || txt(regra.rows.first().value(1)).isEmpty())
        return false;
    const data::Row &r = regra.rows.first();
    finance::server::NovaContaPagar n;
    n.filialLancamento = n.filial = filialDaSessao.trimmed();
    n.tipoDeConta = s("AVARIA");
    n.chave = filial.trimmed() + lancamento.trimmed();   // the process key
    n.fornecedor = txt(a.rows.first().value(0));
    n.diversos = s("INDENIZACAO DE AVARIA %1-%2").arg(filial.trimmed(), lancamento.trimmed());
    n.valor = total;
    // Empty or zero settings fall back to usable terms. With NumeroDeParcelas 0,
    // PrazoPrimeiraParcela 10 and MaisDias 0, a call on 1 March asks for one instalment due on 11
    // March, with an interval of 30 days.
    n.parcelas = std::max(1, r.value(2).toInt());
    n.primeiroVencimento = agora.date().addDays(r.value(3).toInt());
    n.intervaloEmDias = r.value(4).toInt() > 0 ? r.value(4).toInt() : 30;
    n.conta = txt(r.value(0));
    n.centroDeCusto = txt(r.value(1));
    // The payable comes first because its control number goes into the process. The two writes
    // belong together: a payable without the update below would leave the process open, and a
    // later call would create another.
    const QString controle = finance::server::geraContaPagar(c, n, agora);
    c.exec(s("Update Avaria set Situacao=:Situacao, ValorDaIndenizacao=:Valor, FilialContaPagar=:FCP, ControleContaPagar=:CCP where "
             "Filial=:Filial and Lancamento=:Lancamento"),
           chave(filial, lancamento) + Params{Param{s("Situacao"), QLatin1String(AvariaAguardandoPagamento)},
                                              Param{s("Valor"), total, data::FieldType::Float}, Param{s("FCP"), n.filialLancamento},
                                              Param{s("CCP"), controle}});
    return true;
}

// Deletes an open process directly, and one awaiting payment only once its payable is gone. False
// means the process itself was not deleted.
bool deletarCadastroDeAvaria(db::Connection &c, const QString &filial, const QString &lancamento, const QString &filialDaSessao)
{
    if (filial.trimmed() != filialDaSessao.trimmed())
        return false;
    const QString sit = situacaoGravada(c, filial, lancamento);
    if (sit == QLatin1String(AvariaAguardandoPagamento)) {
        const data::DataPacket k = c.query(s("Select FilialContaPagar, ControleContaPagar from Avaria where Filial=:Filial and Lancamento=:Lancamento"),
                                           chave(filial, lancamento));
        // value(0) on a missing row gives empty values instead of failing. An empty branch means
        // no payable is linked, so there is nothing to remove first.
        const QString fl = txt(k.rows.value(0).value(0)), ct = txt(k.rows.value(0).value(1));
        // If the payable cannot be removed, the process stays, since deleting it would leave an
        // account to pay with no process behind it.
        if (!fl.isEmpty() && !finance::server::apagaContaSemPagamento(c, fl, ct))
            return false;
    } else if (sit != QLatin1String(AvariaAberta)) {
        // Reached by a paid process and by a key that matches no process.
        return false;
    }
    // Lines go before their master, as the delete through the provider also does.
    c.exec(s("Delete from AvariaNFe where Filial=:Filial and Lancamento=:Lancamento"), chave(filial, lancamento));
    c.exec(s("Delete from Avaria where Filial=:Filial and Lancamento=:Lancamento"), chave(filial, lancamento));
    return true;
}

// Finds the process by the payable's key, not its own. Since the update asks for the awaiting
// status, repeating the call changes nothing and keeps the first payment date; a payable that
// belongs to no process matches no row and passes silently.
void avariaPaga(db::Connection &c, const QString &filialLancamento, const QString &controle, const QDate &data)
{
    c.exec(s("Update Avaria set Situacao=:Situacao, Pagamento=:Pagamento where FilialContaPagar=:F and ControleContaPagar=:C and "
             "Situacao=:Aguardando"),
           {Param{s("Situacao"), QLatin1String(AvariaPagamentoEfetuado)}, Param{s("Pagamento"), QDateTime(data, QTime(0, 0)), data::FieldType::DateTime},
            Param{s("F"), filialLancamento.trimmed()}, Param{s("C"), controle.trimmed()}, Param{s("Aguardando"), QLatin1String(AvariaAguardandoPagamento)}});
}

} // namespace cv::service::server
