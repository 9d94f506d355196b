/*
 * Posts, solves and reverses delivery occurrences on bills and pickups, and serves the look-ups
 * and the printed bulletin that go with them. A bill's occurrence is completed by a table rule
 * during its insert, which also ties it to a delivery list, records the invoices it covers and
 * notifies the followers. Solving and reversing arrive as remote methods: they take the author
 * from the session, lock the stored occurrence, check it, and only then move the bill's shipment
 * or the pickup. The query methods merely set a provider's query for the caller, and the rows are
 * read through that provider. Registration wires methods, providers and rule together, then seeds
 * menu and demo rows in one transaction.
 */
#include "delivery/server/LancamentoDeOcorrencias.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "billoflading/server/SeguidoresDaOcorrencia.h"
#include "billoflading/server/ServidorPorNumero.h"
#include "delivery/lists/ConsultasDaInclusao.h"
#include "delivery/occurrences/ConsultasDeLancamento.h"
#include "invoices/server/HistoricoDoConhecimento.h"
#include "pickups/server/BaixaDeColeta.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/text/DateFormat.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::delivery::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
using data::UpdateKind;

QString sqlL(const char *t) { return QString::fromUtf8(t); }
Param pl(const char *nome, const QVariant &v) { return Param{QLatin1String(nome), v}; }
// Solving and reversing refuse by throwing through here, while the two posting functions return
// the reason as text. Keep the two styles apart: a reason returned where a throw is expected would
// go unnoticed.
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("refused"), m); }

// A missing column and a null one both read as empty text, so callers can't tell them apart. Names
// match without regard to case, and the value comes back trimmed.
QString valorDe(const Params &v, const char *coluna)
{
    for (const Param &p : v)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value.toString().trimmed();
    return {};
}
// Keeps the value's own type, which the dates need; a column the row doesn't carry gives an
// invalid QVariant, and so an invalid date.
QVariant variantDe(const Params &v, const char *coluna)
{
    for (const Param &p : v)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
            return p.value;
    return {};
}
// Overwrites the column if the row already carries it, so no name appears twice. The given type
// counts only for a column that is appended; an existing one keeps the type it came with.
void poe(Params &v, const char *coluna, const QVariant &valor, FieldType tipo = FieldType::String)
{
    for (Param &p : v)
        if (p.name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
            p.value = valor;
            return;
        }
    v.append(Param{QLatin1String(coluna), valor, tipo});
}
// The row must exist, as at() does not check for an empty packet; callers test rows.isEmpty() or
// loop within the row count first.
QString campo(const data::DataPacket &p, int linha, const char *nome)
{
    return p.rows.at(linha).value(p.indexOf(QLatin1String(nome))).toString().trimmed();
}
// Padding and case don't count, so "01 " equals "01". Two empty texts are equal as well.
bool mesmoTexto(const QString &a, const QString &b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }
// For the messages about an occurrence already posted; a null or invalid date leaves a gap in the
// sentence instead of failing.
QString dataEHora(const QVariant &v)
{
    const QDateTime d = v.toDateTime();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

// One key serves bills and pickups alike, since both are found by these two parameter names.
// Values go in as given, so callers pass them already trimmed.
Params itemDaOcorrencia(const QString &filialLancamento, const QString &controle)
{
    return {pl("FilialLancamento", filialLancamento), pl("Controle", controle)};
}
// Trims because the key often comes straight from a remote call's arguments. The order is relied
// on: completaOcorrencia takes the branch as element 0 and the number as element 1.
Params chaveDaOcorrencia(const QString &filial, const QString &lancamento)
{
    return {pl("Filial", filial.trimmed()), pl("Lancamento", lancamento.trimmed())};
}

// The bill's occurrence as the insert carries it, checked and completed.
QString completaOcorrencia(db::Connection &c, Params &v, const db::ProviderWriter &w)
{
    // Refusals come back as text, and the last one, about an invoice foreign to the bill, comes
    // after the list link may have been written. A caller that gets a non-empty text must
    // therefore give up the whole transaction.
    const QString filialLancamento = valorDe(v, "FilialLancamento"), controle = valorDe(v, "Controle");
    const Params bill = itemDaOcorrencia(filialLancamento, controle);
    const data::DataPacket codigo =
        c.query(sqlL(consulta::CodigoDaOcorrencia),
                {pl("SerieDaOcorrencia", valorDe(v, "SerieDaOcorrencia")), pl("CodigoDaOcorrencia", valorDe(v, "CodigoDaOcorrencia"))});
    // An unknown code is refused before the bill is locked. Past this point row 0 exists, and its
    // Sistema column decides whether the occurrence is a delivery.
    if (codigo.rows.isEmpty())
        return QString::fromUtf8("Ocorrência %1-%2 não Cadastrada").arg(valorDe(v, "SerieDaOcorrencia"), valorDe(v, "CodigoDaOcorrencia"));
    // Locked before anything about the bill is read, so that two postings on the same bill follow
    // one another and the second sees the list link the first one wrote.
    db::lockRow(c, QStringLiteral("CONHECIMENTO"), bill);
    const data::DataPacket ctrc = c.query(sqlL(consulta::EntregaDoConhecimento), bill);
    if (ctrc.rows.isEmpty())
        return QString::fromUtf8("Conhecimento de Transporte não Cadastrado...");
    // the normal-delivery code is the delivery itself, posted with it
    const bool entregaNormal = mesmoTexto(campo(codigo, 0, "Sistema"), QStringLiteral("DATA DE ENTREGA"));
    // the occurrence screen by number records events on a delivered bill too
    const bool porNumero = valorDe(v, billoflading::server::MarcaDoLancamentoPorNumero) == QLatin1String("SIM");
    // Read by position: the delivery date must stay the first column of EntregaDoConhecimento.
    const QVariant dataDeEntrega = ctrc.rows.first().value(0);
    // A null date and an unreadable one both count as not delivered.
    const bool entregue = !dataDeEntrega.isNull() && dataDeEntrega.toDateTime().isValid();
    // The normal-delivery code skips both checks below. Otherwise a delivery date already on the
    // bill would refuse the very occurrence that records the delivery.
    if (!entregaNormal) {
        if (entregue && !porNumero)
            return QString::fromUtf8("Impossível Lançar Ocorrencia...\rEsta nota fiscal já foi entregue em ")
                   + dataDeEntrega.toDateTime().toString(QStringLiteral("dd/MM/yyyy")) + u'!';
        const data::DataPacket listas = c.query(sqlL(consulta::ListasDoConhecimento), bill);
        // Walks from the last row back, and the first list found of the session's branch decides
        // alone. With rows of branches 01, 01, 02 and a session at 01, the third is passed over,
        // the second is judged and the first is never looked at.
        for (int i = listas.rows.size() - 1; i >= 0; --i) {
            if (!mesmoTexto(campo(listas, i, "Filial"), w.branch))
                continue;
            if (mesmoTexto(campo(listas, i, "Situacao"), QStringLiteral("AGUARDANDO IMPRESSAO")))
                return QString::fromUtf8("Impossível Lançar Ocorrencia...\rRelação de Entrega está (AGUARDANDO IMPRESSAO)");
            break;
        }
    }
    // A normal delivery is stored as solved from the start, so ocorrenciaAberta will later refuse
    // to solve it; any other code starts out open. Whatever the entry screen sent in these columns
    // is replaced.
    poe(v, "SituacaoDaOcorrencia", entregaNormal ? QStringLiteral("OCORRENCIA SOLUCIONADA") : QStringLiteral("AGUARDANDO SOLUCAO"));
    poe(v, "Solucionada", entregaNormal ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    // The posting time is the writer's, not one the row brought along.
    poe(v, "DataDeLancamento", w.now, FieldType::DateTime);
    // The occurrence number must be in the row by now, because the list link and the invoice rows
    // below are stored under this key. That is why the numbering rule has to run earlier.
    const Params ocorrencia = chaveDaOcorrencia(valorDe(v, "Filial"), valorDe(v, "Lancamento"));

    QString numero = valorDe(v, "RelacaoDeEntregaRE");
    // by number, a delivered bill's occurrence stands on no list (tied to its written-off list it
    // would keep that list's reversal from taking the delivery back)
    if (porNumero && entregue)
        numero.clear();
    if (!numero.isEmpty()) {
        const QString filialRE = valorDe(v, "FilialRE");
        // These names don't clash with the bill's FilialLancamento and Controle, so the two sets
        // can be joined with + and bound in one statement.
        const Params lista{pl("Filial", filialRE), pl("Serie", valorDe(v, "SerieRE")), pl("RelacaoDeEntrega", numero)};
        if (!mesmoTexto(filialRE, w.branch))
            return QString::fromUtf8("Relação de Entrega de outra Filial");
        const QString situacao = c.scalar(sqlL(consulta::ListaParaOcorrencia), lista).toString().trimmed();
        // Membership is tested before the list's status, so a bill that isn't on the list hears
        // that, and not a remark about a list it has nothing to do with.
        if (c.scalar(sqlL(consulta::ConhecimentoNaLista), lista + bill).toInt() == 0)
            return QString::fromUtf8("Conhecimento %1-%2 não está na Relação de Entrega %3").arg(filialLancamento, controle, numero);
        // Only a printed or a written-off list can take an occurrence; an unknown list, whose
        // status reads as empty, is refused here too.
        if (situacao != QLatin1String("DOCUMENTO IMPRESSO") && situacao != QLatin1String("BAIXADA"))
            return QString::fromUtf8("Impossível Lançar Ocorrencia...\rRelação de Entrega está (%1)").arg(situacao);
        // A bill holds one occurrence link per list. This look-up decides between writing it,
        // posting without a list, and refusing with the details of the one already there.
        const data::DataPacket existente = c.query(sqlL(consulta::OcorrenciaNaLista), bill + lista);
        if (existente.rows.isEmpty()) {
            // The occurrence's branch travels as FilialOcorrencia because the name Filial is
            // already taken by the list's branch in the same statement.
            c.exec(sqlL(consulta::LigaOcorrenciaNaLista),
                   bill + lista + Params{pl("FilialOcorrencia", ocorrencia[0].value), ocorrencia[1]});
            // Only a list in print still has the bill out for delivery, so only then is it given
            // back. On a list already BAIXADA the link is written and the bill's shipment is left
            // alone.
            if (situacao == QLatin1String("DOCUMENTO IMPRESSO"))
                c.exec(sqlL(consulta::DevolveDaEntrega), bill + lista);
        } else if (porNumero) {
            // by number a bill takes several occurrences: the first one on the list holds it already
            numero.clear();
        } else {
            return QString::fromUtf8("Já Existe uma a Ocorrência ") + campo(existente, 0, "Descricao") + QString::fromUtf8(" Cadastrada para esta ")
                   + u'\r' + QString::fromUtf8("Nota Fiscal nº ") + valorDe(v, "Nfs") + QStringLiteral(" com a RE ") + filialRE + u'-'
                   + numero + u'\r' + QStringLiteral("em ") + dataEHora(existente.rows.first().value(1))
                   + QString::fromUtf8(" com a Seguinte Situação ") + campo(existente, 0, "SituacaoDaOcorrencia");
        }
    }
    // the row names the list it is tied to, or none
    if (numero.isEmpty())
        for (const char *coluna : {"FilialRE", "SerieRE", "RelacaoDeEntregaRE"})
            if (!valorDe(v, coluna).isEmpty())
                poe(v, coluna, QString());

    // the invoices covered: all the bill's, or the one named
    const data::DataPacket notas = c.query(sqlL(consulta::NotasDoConhecimento), bill);
    // With "SIM" every invoice of the bill is covered and Nfs doesn't matter.
    const bool todas = mesmoTexto(valorDe(v, "TodasNfs"), QStringLiteral("SIM"));
    const QString nomeada = valorDe(v, "Nfs");
    int cobertas = 0;
    for (int i = 0; i < notas.rows.size(); ++i) {
        // Compares the number only, not the series, so two invoices of the bill with the same
        // number under different series are both covered.
        if (!todas && !mesmoTexto(campo(notas, i, "NotaFiscal"), nomeada))
            continue;
        c.exec(sqlL(consulta::InsereNotaDaOcorrencia),
               ocorrencia + Params{pl("NotaFiscal", campo(notas, i, "NotaFiscal")), pl("SerieDaNota", campo(notas, i, "SerieDaNota"))});
        ++cobertas;
    }
    // With invoices 100 and 101 on the bill, naming 101 covers one and passes, while naming 999
    // covers none and is refused. Naming no invoice without asking for all of them passes and
    // stores no invoice rows.
    if (!todas && !nomeada.isEmpty() && cobertas == 0)
        return QString::fromUtf8("Nota Fiscal %1 não pertence ao Conhecimento %2-%3").arg(nomeada, filialLancamento, controle);
    // the shippers that follow their goods by EDI learn of it in the same transaction
    billoflading::server::ocorrenciaRegistrada(c, {valorDe(v, "Filial"), valorDe(v, "Lancamento"), filialLancamento, controle,
                                            valorDe(v, "SerieDaOcorrencia"), valorDe(v, "CodigoDaOcorrencia"),
                                            variantDe(v, "DataDaOcorrencia").toDateTime()});
    return {};
}

// The occurrence of the session's branch, locked, still open; its item key.
std::pair<QString, QString> ocorrenciaAberta(db::Connection &c, const char *tabela, const AutorDaOcorrencia &a, const QString &filial,
                                             const QString &lancamento)
{
    // Tested before the lock, so an occurrence of another branch is refused without its row being
    // held.
    if (!mesmoTexto(filial, a.filial))
        recusa(QString::fromUtf8("Ocorrência lançada em outra Filial não pode ser Solucionada aqui"));
    const Params chave = chaveDaOcorrencia(filial, lancamento);
    // The lock comes before the status is read: of two users solving the same occurrence, the
    // second waits, then finds it solved and is refused.
    db::lockRow(c, QLatin1String(tabela), chave);
    // A table name can't be bound as a parameter, so it is put into the text. Only fixed names
    // from this code may be passed here, never something a client sent.
    const data::DataPacket o = c.query(sqlL(consulta::OcorrenciaParaSolucao).arg(QLatin1String(tabela)), chave);
    if (o.rows.isEmpty())
        recusa(QString::fromUtf8("Ocorrência não Encontrada"));
    // Both columns must agree that it is open; either one saying solved is enough to refuse.
    if (campo(o, 0, "SituacaoDaOcorrencia") != QLatin1String("AGUARDANDO SOLUCAO") || campo(o, 0, "Solucionada") == QLatin1String("SIM"))
        recusa(QString::fromUtf8("Ocorrência já foi Solucionada..."));
    return {campo(o, 0, "FilialLancamento"), campo(o, 0, "Controle")};
}

void marcaSolucionada(db::Connection &c, const char *tabela, const char *tabelaDoHistorico, const Params &chave,
                      const QStringList &historico)
{
    c.exec(sqlL(consulta::SolucionaOcorrencia).arg(QLatin1String(tabela)), chave);
    for (const QString &h : historico) {
        if (h.trimmed().isEmpty())
            continue;
        // Drawn anew for each line, after the previous insert, as the next number depends on the
        // lines already stored.
        const QString linha = db::nextInGroup(c, QLatin1String(tabelaDoHistorico), QStringLiteral("Linha"), 3, chave);
        // Keeps the first 100 characters of the trimmed line, the length the bulletin serves for
        // Historico.
        c.exec(sqlL(consulta::InsereHistoricoDaOcorrencia).arg(QLatin1String(tabelaDoHistorico)),
               chave + Params{pl("Linha", linha), pl("Historico", h.trimmed().left(100))});
    }
}

} // namespace

// Ties completaOcorrencia to inserts into ConhecimentoOcorrencia made through a provider. The row
// is passed by reference, so the columns it fills in are the ones stored, and a non-empty text
// refuses the row.
db::TableRule regraDoLancamentoNoConhecimento()
{
    db::TableRule r;
    r.tables = {QStringLiteral("ConhecimentoOcorrencia")};
    r.follow = [](db::Connection &c, const QString &, UpdateKind kind, Params &v, const db::ProviderWriter &w) -> QString {
        // Changes and deletions pass untouched; running the checks on them would link the list and
        // insert the invoices a second time.
        if (kind != UpdateKind::Insert)
            return {};
        return completaOcorrencia(c, v, w);
    };
    return r;
}

// The pickup's counterpart of completaOcorrencia, though it ties the occurrence to no list. It
// checks and completes the row and takes the pickup off its lists, but leaves inserting the
// occurrence to the caller, who must do it in the same transaction.
QString lancaOcorrenciaDeColetaSemLista(db::Connection &c, Params &v, const db::ProviderWriter &w)
{
    const Params coleta = itemDaOcorrencia(valorDe(v, "FilialLancamento"), valorDe(v, "Controle"));
    // Holds the pickup while its status and open occurrences are checked, so that two postings
    // can't both find none open.
    db::lockRow(c, QStringLiteral("Coleta"), coleta);
    const data::DataPacket col = c.query(sqlL(consulta::ColetaParaOcorrencia), coleta);
    if (col.rows.isEmpty())
        return QString::fromUtf8("Coleta não encontrada");
    const QString situacao = campo(col, 0, "SituacaoDaColeta");
    if (situacao != QLatin1String("AGUARDANDO COLETAR"))
        return QString::fromUtf8("Impossível Efetuar o Lançamento...\rA Situação Atual da Coleta é ") + situacao;
    const QDate pedido = col.rows.first().value(1).toDateTime().date();
    const QDate dia = variantDe(v, "DataDaOcorrencia").toDateTime().date();
    // Compares days, not times: for a pickup ordered on the 10th at 14:00, an occurrence dated the
    // 10th at 00:00 passes and one of the 9th is refused. A missing occurrence date is refused as
    // well, but a pickup without an order date skips the check.
    if (pedido.isValid() && (!dia.isValid() || dia < pedido))
        return QString::fromUtf8("Data de Ocorrência Menor que a Data de Pedido da Coleta!");
    const data::DataPacket aberta = c.query(sqlL(consulta::OcorrenciaEmAbertoDaColeta), coleta);
    // One open occurrence at a time per pickup. The message shows the last eight characters of the
    // control number, so 000000009006 reads 00009006.
    if (!aberta.rows.isEmpty())
        return QString::fromUtf8("Já Existe uma a Ocorrência ") + campo(aberta, 0, "Descricao") + QString::fromUtf8(" Cadastrada para a ")
               + u'\r' + QString::fromUtf8("Coleta nº ") + valorDe(v, "Controle").right(8) + QStringLiteral(" em ")
               + dataEHora(aberta.rows.first().value(1)) + QString::fromUtf8(" com a Seguinte Situação ")
               + campo(aberta, 0, "SituacaoDaOcorrencia");
    // No code counts as solved at once here, unlike the normal delivery of a bill: a pickup's
    // occurrence starts open.
    poe(v, "SituacaoDaOcorrencia", QStringLiteral("AGUARDANDO SOLUCAO"));
    poe(v, "Solucionada", QStringLiteral("NAO"));
    poe(v, "DataDeLancamento", w.now, FieldType::DateTime);
    // in the posting's own transaction: a refused posting leaves the pickup on its lists
    c.exec(sqlL(consulta::TiraColetaDasListas), coleta);
    return {};
}

// Closes the occurrence and then decides the bill's fate: option "1" sends it out for delivery
// again, option "0" returns it to the sender. Refusals are thrown, and the writes belong in one
// transaction, since the occurrence is marked before the shipment is changed.
void solucionaOcorrencia(db::Connection &c, const AutorDaOcorrencia &a, const QString &filial, const QString &lancamento,
                         const QString &opcao, const QStringList &historico)
{
    const auto [filialLancamento, controle] = ocorrenciaAberta(c, "ConhecimentoOcorrencia", a, filial, lancamento);
    const QString o = opcao.trimmed();
    // Checked before anything is written, so an unknown option leaves the occurrence open.
    if (o != QLatin1String("0") && o != QLatin1String("1"))
        recusa(QString::fromUtf8("Opção de Solução inválida: %1").arg(o));
    const Params bill = itemDaOcorrencia(filialLancamento, controle);
    marcaSolucionada(c, "ConhecimentoOcorrencia", "ConhecimentoOcorrenciaHst", chaveDaOcorrencia(filial, lancamento), historico);
    // a client already told of it hears of the solution; one still waiting gets it once
    const data::DataPacket solucionada = c.query(sqlL("Select SerieDaOcorrencia, CodigoDaOcorrencia, DataDaOcorrencia from "
                                                      "ConhecimentoOcorrencia where Filial=:Filial and Lancamento=:Lancamento"),
                                                 chaveDaOcorrencia(filial, lancamento));
    // The code and date come from the stored row, not from the caller, who only knows the key.
    if (!solucionada.rows.isEmpty())
        billoflading::server::ocorrenciaRegistrada(c, {filial, lancamento, filialLancamento, controle, campo(solucionada, 0, "SerieDaOcorrencia"),
                                                campo(solucionada, 0, "CodigoDaOcorrencia"),
                                                solucionada.rows.first().value(2).toDateTime()});
    if (o == QLatin1String("1")) {
        const data::DataPacket emb = c.query(sqlL(consulta::EmbarqueParaSolucao), bill);
        // The bill becomes available at the branch that solves the occurrence, whichever branch
        // issued it.
        const Params filialAtual{pl("FilialAtual", a.filial.trimmed())};
        if (emb.rows.isEmpty())
            c.exec(sqlL(consulta::CriaEmbarqueParaReentrega), bill + filialAtual);
        // a bill already out again on a list stays on it
        else if (campo(emb, 0, "Situacao") != QLatin1String("EM ENTREGA"))
            c.exec(sqlL(consulta::DisponibilizaParaReentrega), bill + filialAtual);
        // Ends the redelivery case; what follows is for a return to the sender only.
        return;
    }
    // The bill's own history keeps the reason after its shipment is gone. The text ends with the
    // occurrence's key, as in "Ocorrência 01-000000000903".
    invoices::server::RegistraHistoricoDoConhecimento(
        c, filialLancamento, controle, a.filial, a.login,
        QString::fromUtf8("DEVOLUCAO P/ O REMETENTE - Ocorrência %1-%2").arg(filial.trimmed(), lancamento.trimmed()), a.agora);
    c.exec(sqlL(consulta::TiraEmbarque), bill);
}

// The options don't mean what they mean for a bill: here "0" only solves the occurrence and "1"
// also cancels the pickup. The shared helpers do the locking, checking and marking against the
// pickup's own tables.
void solucionaOcorrenciaDeColeta(db::Connection &c, const AutorDaOcorrencia &a, const QString &filial, const QString &lancamento,
                                 const QString &opcao, const QStringList &historico)
{
    const auto [filialLancamento, controle] = ocorrenciaAberta(c, "ColetaOcorrencia", a, filial, lancamento);
    const QString o = opcao.trimmed();
    if (o != QLatin1String("0") && o != QLatin1String("1"))
        recusa(QString::fromUtf8("Opção de Solução inválida: %1").arg(o));
    marcaSolucionada(c, "ColetaOcorrencia", "ColetaOcorrenciaHst", chaveDaOcorrencia(filial, lancamento), historico);
    if (o == QLatin1String("0"))
        return;   // solved, the pickup is offered again
    // The non-blank history lines, joined by a space, become the reason for cancelling: "CLIENTE",
    // "" and "FECHADO" give "CLIENTE FECHADO". If all are blank, a fixed text with the occurrence
    // number is used, so the reason is never empty.
    QStringList motivo;
    for (const QString &h : historico)
        if (!h.trimmed().isEmpty())
            motivo << h.trimmed();
    // The pickups module makes the cancellation, under the same branch, login and instant as the
    // solution. It runs after the occurrence was marked, so both must share a transaction.
    pickups::server::movimentaColeta(c, {a.filial, a.login, a.agora}, filialLancamento, controle,
                                     {pickups::MovimentoDeColeta::Cancelamento, {},
                                      motivo.isEmpty() ? QString::fromUtf8("CANCELADA NA SOLUÇÃO DA OCORRÊNCIA %1").arg(lancamento.trimmed())
                                                       : motivo.join(u' ')});
}

// Takes an occurrence back entirely: it puts the bill out on its printed list again where that
// applies, then deletes the occurrence with its dependents. Unlike solving, it doesn't require the
// occurrence to be still open.
void estornaOcorrencia(db::Connection &c, const AutorDaOcorrencia &a, const QString &filialOcorrencia, const QString &lancamento)
{
    if (!mesmoTexto(filialOcorrencia, a.filial))
        recusa(QString::fromUtf8("Ocorrência lançada em outra Filial não pode ser Estornada aqui"));
    const Params chave = chaveDaOcorrencia(filialOcorrencia, lancamento);
    // Keeps a solution or a second reversal from running on the same occurrence while this one
    // reads and deletes it.
    db::lockRow(c, QStringLiteral("ConhecimentoOcorrencia"), chave);
    const data::DataPacket o = c.query(sqlL(consulta::OcorrenciaParaSolucao).arg(QStringLiteral("ConhecimentoOcorrencia")), chave);
    if (o.rows.isEmpty())
        recusa(QString::fromUtf8("Ocorrência não Encontrada"));
    const Params bill = itemDaOcorrencia(campo(o, 0, "FilialLancamento"), campo(o, 0, "Controle"));
    // Must be read before the deletions below, which remove the link. An occurrence on no list has
    // nothing to put back and is simply deleted.
    const data::DataPacket ligacao = c.query(sqlL(consulta::LigacaoDaOcorrencia), chave);
    if (!ligacao.rows.isEmpty()) {
        const Params lista{pl("Filial", campo(ligacao, 0, "Filial")), pl("Serie", campo(ligacao, 0, "Serie")),
                           pl("RelacaoDeEntrega", campo(ligacao, 0, "RelacaoDeEntrega"))};
        // The occurrence being of this branch isn't enough; the list it is tied to must be as
        // well, since that list's state may change.
        if (!mesmoTexto(campo(ligacao, 0, "Filial"), a.filial))
            recusa(QString::fromUtf8("Impossível Estornar....Esta Ocorrência esta em uma RE que não pertence a esta Filial"));
        const QString situacao = c.scalar(sqlL(consulta::ListaParaOcorrencia), lista).toString().trimmed();
        // Undoes what posting did on a printed list. With the list in any other status, the link
        // goes and the shipment stays as it is.
        if (situacao == QLatin1String("DOCUMENTO IMPRESSO")) {
            const data::DataPacket outra = c.query(sqlL(consulta::OutraListaViva), bill + lista);
            // A bill can't be out on two lists: if it left on list 00000012 after the occurrence
            // was posted on 00000010, the reversal is refused and names 00000012.
            if (!outra.rows.isEmpty())
                recusa(QString::fromUtf8("Impossível Estornar....O Conhecimento está na Relação de Entrega %1-%2")
                           .arg(campo(outra, 0, "Filial"), campo(outra, 0, "RelacaoDeEntrega")));
            c.exec(sqlL(consulta::VoltaParaEntrega), bill + lista);
        }
    }
    // what no file reported yet goes with it; what a peer already read stays as it was sent
    billoflading::server::ocorrenciaEstornada(c, filialOcorrencia, lancamento);
    // Dependents first and the occurrence last, so that no history line, list link or invoice row
    // is left without its occurrence.
    for (const char *sql : {consulta::ApagaHistoricoDaOcorrencia, consulta::ApagaLigacaoDaOcorrencia, consulta::ApagaNotasDaOcorrencia,
                            consulta::ApagaOcorrencia})
        c.exec(sqlL(sql), chave);
}

// Holds no query of its own; ConsultaOcorrencia sets one before the client opens it. The shape
// fixes the columns served and their text lengths, and readOnly keeps the client from writing
// through it.
db::ProviderDef providerDeConsultaOcorrencia()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConsultaOcorrencia);
    def.readOnly = true;
    def.servedShape = db::servedFields(nullptr, {{"SerieDaOcorrencia", 3}, {"CodigoDaOcorrencia", 10}, {"Descricao", 100},
                                                 {"RestringirCarregamento", 3}, {"Sistema", 25}, {"Responsavel", 13},
                                                 {"PagarEntrega", 3}, {"Ambiente", 10}});
    return def;
}

// Works the same way, with ConsultaREColeta setting the query.
db::ProviderDef providerDeConsultaREColeta()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConsultaREColeta);
    def.readOnly = true;
    def.servedShape = db::servedFields(nullptr, {{"Filial", 2}, {"Serie", 12}, {"RelacaoDeEntrega", 8}, {"Situacao", 30}});
    return def;
}

// The bulletin is one occurrence row with two detail sets, its invoices and its history.
// PesquisaOcorrencia sets the query of the main row alone; the details have fixed queries and
// follow it by the link.
db::ProviderDef providerDeConhecOcorrencia()
{
    db::ProviderDef def;
    def.name = QLatin1String(ProviderConhecOcorrencia);
    def.readOnly = true;
    // Both details use this link, so the main query has to deliver Filial and Lancamento, or they
    // find no rows.
    const QList<db::DetailDef::Link> ligacao{{QStringLiteral("Filial"), QStringLiteral("Filial")},
                                             {QStringLiteral("Lancamento"), QStringLiteral("Lancamento")}};
    def.details = {db::DetailDef{QLatin1String(NotasDaOcorrencia), sqlL(consulta::NotasDaOcorrenciaParaImpressao), ligacao, {}},
                   db::DetailDef{QLatin1String(HistoricoDaOcorrencia), sqlL(consulta::HistoricoParaImpressao), ligacao, {}}};
    using T = FieldType;
    // Built in pieces because each call takes text fields with lengths and typed fields in
    // separate lists. The first argument names the detail set a field belongs to, nullptr being
    // the main row.
    def.servedShape =
        db::servedFields(nullptr, {{"Filial", 2}, {"Lancamento", 12}}, {{"DataDaOcorrencia", T::DateTime}})
        + db::servedFields(nullptr, {{"CodigoDaOcorrencia", 10}, {"Descricao", 100}, {"FilialLancamento", 2}, {"Controle", 12},
                                     {"Conhecimento", 12}}, {{"DataDeEmissao", T::DateTime}})
        + db::servedFields(nullptr, {{"CnpjRemetente", 20}, {"RazaoSocialRemetente", 60}, {"TipoDeEnderecoRementente", 26},
                                     {"EnderecoRemetente", 60}, {"NumeroRemetente", 40}, {"BairroRemetente", 60},
                                     {"CidadeRemetente", 60}, {"UfRemetente", 2}, {"CepRemetente", 9}, {"InscricaoR", 20}})
        + db::servedFields(nullptr, {{"CnpjDestinatario", 20}, {"RazaoSocialDestinatario", 60}, {"TipoDeEnderecoDestinatario", 26},
                                     {"EnderecoDestinatario", 60}, {"NumeroDestinatario", 40}, {"BairroDestinatario", 60},
                                     {"CidadeDestinatario", 60}, {"UfDestinatario", 2}, {"CepDestinatario", 9}, {"InscricaoD", 20}})
        + db::servedFields(nullptr, {{"RazaoSocial", 60}, {"Cnpj", 20}, {"TipoDeEndereco", 26}, {"Endereco", 60}, {"Numero", 10},
                                     {"Cidade", 60}, {"Cep", 9}, {"UF", 2}})
        + db::servedFields(NotasDaOcorrencia, {{"NotaFiscal", 12}, {"SerieDaNota", 12}},
                           {{"Volumes", T::Integer}, {"Peso", T::Float}, {"ValorDaNota", T::Float}})
        + db::servedFields(HistoricoDaOcorrencia, {{"Historico", 100}});
    return def;
}

} // namespace cv::delivery::server

namespace {

using cv::appserver::CallArgs;
using cv::appserver::CallContext;
using cv::data::Param;

// Branch and login come from the session, never from the call's arguments, so a client can't act
// for another branch. The time is taken once, so everything a call writes with it bears the same
// instant.
cv::delivery::server::AutorDaOcorrencia autorDe(CallContext &ctx)
{
    return {ctx.session().user().branch.trimmed(), ctx.session().user().login.trimmed(), ctx.clock().now()};
}

// ConsultaOcorrencia(series, excluded code): that series' codes but the excluded one, for
// DataSetProvider_ConsultaOcorrencia; the screen keeps the ones of its page.
QVariant consultaOcorrencia(CallContext &ctx, CallArgs &a)
{
    // The result true says only that the query was set; a series without codes shows up as an
    // empty provider, not as a failure.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderConsultaOcorrencia),
                             QString::fromUtf8(cv::delivery::consulta::CodigosParaLancamento),
                             {Param{QStringLiteral("SerieDaOcorrencia"), a.text(0).trimmed()},
                              Param{QStringLiteral("CodigoDaOcorrencia"), a.text(1).trimmed()}});
    return true;
}

// ConsultaREColeta(FilialLancamento, Controle): the lists holding the pickup, by issue.
QVariant consultaREColeta(CallContext &ctx, CallArgs &a)
{
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderConsultaREColeta),
                             QString::fromUtf8(cv::delivery::consulta::ListasDaColeta),
                             {Param{QStringLiteral("FilialLancamento"), a.text(0).trimmed()},
                              Param{QStringLiteral("Controle"), a.text(1).trimmed()}});
    return true;
}

// SolucionarOcorrencia(Filial, Lancamento, FilialLancamento, Controle, option, branch, "001",
// history 1..4): the occurrence's own bill counts, not arguments 3 and 4; the branch is the
// session's; argument 7 is kept nowhere. True once solved; a refusal travels as an error.
QVariant solucionarOcorrencia(CallContext &ctx, CallArgs &a)
{
    // Indexes count from zero: text(4) is the fifth argument, the option, and text(7) to text(10)
    // are the four history lines. Blank ones are dropped by marcaSolucionada.
    cv::delivery::server::solucionaOcorrencia(ctx.db(), autorDe(ctx), a.text(0), a.text(1), a.text(4),
                                              {a.text(7), a.text(8), a.text(9), a.text(10)});
    return true;
}

// SolucionarOcorrenciaColeta: the same twelve arguments, the twelfth a login that is not trusted.
QVariant solucionarOcorrenciaColeta(CallContext &ctx, CallArgs &a)
{
    cv::delivery::server::solucionaOcorrenciaDeColeta(ctx.db(), autorDe(ctx), a.text(0), a.text(1), a.text(4),
                                                      {a.text(7), a.text(8), a.text(9), a.text(10)});
    return true;
}

// EstornarOcorrencia(FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega,
// FilialOcorrencia, Lancamento): the stored occurrence and its stored list link count, not
// arguments 1 to 5.
QVariant estornarOcorrencia(CallContext &ctx, CallArgs &a)
{
    // Only the sixth and seventh arguments are read; the bill and the list are looked up from
    // them.
    cv::delivery::server::estornaOcorrencia(ctx.db(), autorDe(ctx), a.text(5), a.text(6));
    return true;
}

// PesquisaOcorrencia(Filial, Lancamento): the bulletin's occurrence for DataSetProvider_ConhecOcorrencia.
QVariant pesquisaOcorrencia(CallContext &ctx, CallArgs &a)
{
    // This one key is enough for the whole bulletin, as the invoices and the history follow
    // through the provider's links.
    ctx.providers().setQuery(QLatin1String(cv::delivery::server::ProviderConhecOcorrencia),
                             QString::fromUtf8(cv::delivery::consulta::OcorrenciaParaImpressao),
                             {Param{QStringLiteral("Filial"), a.text(0).trimmed()}, Param{QStringLiteral("Lancamento"), a.text(1).trimmed()}});
    return true;
}

// Runs once per server to announce the methods, then the providers, the table rule and the seed
// rows. The order matters for the last part, which needs a database connection.
void registraLancamentoDeOcorrencias(cv::appserver::Server &server, cv::appserver::DbService *database)
{
    using namespace cv::delivery::server;
    using cv::appserver::MethodRight;
    const QString operacional = QLatin1String(cv::remote::identity::Operacional.progId);
    const QString licenca = QLatin1String(cv::remote::identity::Licenca.progId);
    const QStringList lancamento{QLatin1String(TelaDeLancamento)};
    auto &m = server.methods();
    // Each right names the screens whose menu access opens the method: posting for the two
    // look-ups, solving and reversing for their own methods. The bulletin takes either of two
    // screens.
    m.add(operacional, QStringLiteral("ConsultaOcorrencia"), MethodRight::menu(lancamento), consultaOcorrencia);
    m.add(operacional, QStringLiteral("ConsultaREColeta"), MethodRight::menu(lancamento), consultaREColeta);
    m.add(operacional, QStringLiteral("SolucionarOcorrencia"), MethodRight::menu({QLatin1String(TelaDeSolucao)}), solucionarOcorrencia);
    m.add(operacional, QStringLiteral("SolucionarOcorrenciaColeta"), MethodRight::menu({QLatin1String(TelaDeSolucao)}),
          solucionarOcorrenciaColeta);
    m.add(operacional, QStringLiteral("EstornarOcorrencia"), MethodRight::menu({QLatin1String(TelaDeEstorno)}), estornarOcorrencia);
    m.add(licenca, QStringLiteral("PesquisaOcorrencia"),
          MethodRight::menu({QLatin1String(TelaDeLancamento), QStringLiteral("Form_OcorrenciaCtrcVantorel")}), pesquisaOcorrencia);
    // Without a database service the methods are still registered, but there are no providers, no
    // rule and no seeding.
    if (!database)
        return;
    // A provider has to sit under the same identity as the method that sets its query; hence the
    // bulletin's goes under the licence identity and the other two under the operational one.
    database->providers(operacional).add(providerDeConsultaOcorrencia());
    database->providers(operacional).add(providerDeConsultaREColeta());
    database->providers(licenca).add(providerDeConhecOcorrencia());
    // after the rule that numbers the occurrence, whose module's name comes first
    database->addTableRule(regraDoLancamentoNoConhecimento());
    // One connection and one transaction for menu and demo rows, so a failure halfway leaves
    // neither half stored.
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    cv::registers::server::SemeiaMenuOperacional(*c, {
        {"1795", "1790", "Estorno de Ocorrência", "179.005", "Form_EstornoOcorrencia"},
        {"1796", "1790", "Solucionar Ocorrência", "179.006", "Form_OcorrenciaSolucao"},
        {"1797", "1790", "Ocorrência com Nota Fiscal Entrega e Coleta", "179.007", "Form_OcorrenciaComNotaFiscalNovo"},
    });
    // on the demo: an open occurrence of the demo branch on its printed bill, on no list, for a
    // clerk to print, solve or reverse
    if (cv::db::isDemoDatabase(*c)
        && c->scalar(QStringLiteral("Select Count(*) from Conhecimento where FilialLancamento='01' and Controle='000000009006'")).toInt() > 0
        && c->scalar(QStringLiteral("Select Count(*) from ConhecimentoOcorrencia where Filial='01' and Lancamento='000000000903'")).toInt() == 0) {
        // Today at midnight; bound once as :D, it serves as both the occurrence's date and its
        // posting date.
        const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
        c->exec(QStringLiteral("Insert into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                               "SerieDaOcorrencia, CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, DataDeLancamento, TodasNfs) "
                               "values ('01', '000000000903', '01', '000000009006', :D, '001', '0000000006', 'AGUARDANDO SOLUCAO', "
                               "'NAO', :D, 'SIM')"),
                {Param{QStringLiteral("D"), hoje, cv::data::FieldType::DateTime}});
        // its lines each checked: a test may have cleared the occurrence and kept them
        cv::db::insertIfMissing(*c, QStringLiteral("ConhecimentoOcorrenciaHst"),
                                {QStringLiteral("Filial"), QStringLiteral("Lancamento"), QStringLiteral("Linha")},
                                {QStringLiteral("Filial"), QStringLiteral("Lancamento"), QStringLiteral("Linha"), QStringLiteral("Historico")},
                                {QStringLiteral("01"), QStringLiteral("000000000903"), QStringLiteral("001"),
                                 QStringLiteral("NUMERO 2000 NAO EXISTE NA AVENIDA; CLIENTE AVISADO POR TELEFONE")});
        // The occurrence is stored with TodasNfs 'SIM', so it needs a row for every invoice of the
        // bill. The not-exists test keeps rows left from an earlier seeding from being inserted
        // twice.
        c->exec(QStringLiteral("Insert into ConhecimentoOcorrenciaNf (Filial, Lancamento, NotaFiscal, SerieDaNota) Select '01', "
                               "'000000000903', N.NotaFiscal, N.SerieDaNota from ConhecimentoNotaFiscal N where N.FilialLancamento='01' "
                               "and N.Controle='000000009006' and not exists (Select 1 from ConhecimentoOcorrenciaNf X where "
                               "X.Filial='01' and X.Lancamento='000000000903' and X.NotaFiscal=N.NotaFiscal and "
                               "X.SerieDaNota=N.SerieDaNota)"));
        // The demo occurrence was inserted under a fixed number, past the counter. Moving the
        // counter of branch 01 to 903 keeps a later posting from drawing 000000000903 again.
        cv::db::advanceCounter(*c, QStringLiteral("ConhecimentoOcorrencia.Lancamento.01"), 903);
    }
    // Needed even when the demo part is skipped, as the menu rows are stored by this commit.
    tx.commit();
}

} // namespace

// The module's name also has a say in the order of registration: the table rule above counts on
// the numbering module's name coming first, so renaming this one could make the rule run before
// the occurrence has its number.
CV_SERVER_MODULE(relacao_de_entrega_lancamento_de_ocorrencias, registraLancamentoDeOcorrencias)
