/*
 * Checks what a workstation may store through the cheque provider, and runs the operations that
 * editing rows can't do: re-issue, deletion, cancellation and the print mark. Provider writes pass
 * guardaDoCheque, and the table rule moves the last number of the cheque book when a cheque is
 * inserted. The operations work from leCheque, which locks the cheque and reads its state, and
 * except for the deletion they leave history lines. They open no transaction, so the caller must
 * hold one and roll back on a refusal; the demo seeding commits its own.
 */
#include "finance/server/Cheques.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "billing/server/ManutencaoDaFatura.h"
#include "finance/cheques/ConsultasDosCheques.h"
#include "finance/cheques/RegrasDosCheques.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/Manutencao.h"
#include "finance/server/Parametros.h"
#include "platform/text/NumberFormat.h"

#include <algorithm>

namespace cv::finance::server {

namespace sqlc = cheques::consultas;
namespace sit = cheques::situacao;
using data::FieldType;
using data::Params;
using data::UpdateKind;
using namespace parametros;

namespace {

// NULL and padded text both come out trimmed, NULL as the empty text, so the state and type
// comparisons below need no separate test for either.
QString t(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
Params doCheque(qint64 id) { return {pp("IDCheque", id, FieldType::Integer)}; }
// An exact, case-sensitive match: the caller trims the stored text with t() first, or a padded
// state would match no constant.
bool eh(const QString &a, const char *b) { return a == QString::fromUtf8(b); }

// The column's position in this delta, whatever the case of its name, or -1 when the delta doesn't
// carry it. The two readers below accept -1, so the guard can ask for a column without testing for
// it first.
int indiceNoDelta(const data::Delta &d, const char *nome)
{
    for (int i = 0; i < d.fields.size(); ++i)
        if (d.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
// A set bit is not enough: the new value must also differ from the old one. A screen that sends a
// column back with the same value has therefore not changed it, and an insert doesn't count as a
// change.
bool alterouNoDelta(const data::DeltaRow &r, int i)
{
    return r.kind == UpdateKind::Modify && i >= 0 && i < r.changed.size() && r.changed.testBit(i) && r.newValues.value(i) != r.oldValues.value(i);
}
// The value the row will have once written. An insert gives the new value; a modification gives
// the new value where its bit is set and the old one elsewhere. With the state at CHEQUE IMPRESSO
// and just the amount changed, asking for the state still gives CHEQUE IMPRESSO. A column missing
// from the delta gives an invalid value, which t() turns into empty text.
QVariant depoisNoDelta(const data::DeltaRow &r, int i)
{
    if (i < 0)
        return {};
    if (r.kind == UpdateKind::Insert)
        return r.newValues.value(i);
    if (r.kind == UpdateKind::Modify && i < r.changed.size() && r.changed.testBit(i))
        return r.newValues.value(i);
    return r.oldValues.value(i);
}
// Refusals of the provider's delta go out as a RemoteError with the code "denied", unlike the
// server methods below, which refuse through recusa. Being noreturn, it lets the guard go on after
// a test without an else.
[[noreturn]] void negaCheque(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// The guards of a cheque's delta, on the stored rows: a cancelled cheque takes no change; a
// workstation never deletes a cheque (DeleteCheque does) nor sets "CHEQUE CANCELADO" or
// "CHEQUE DESVINCULADO", nor marks a waiting cheque printed (MarcaChequeImpresso does); "COMPENSADO" comes only with its date and leaves only for "CHEQUE
// IMPRESSO" without it; its issuer is the server's; the amount of a linked cheque and the payable links are MASTER's; a
// "SISTEMA" history line is changed by MASTER alone; a number already on the account is
// refused with the constraint's name, which the register looks for.
void guardaDoCheque(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &w)
{
    const bool master = w.login.trimmed().compare(QLatin1String(cheques::Master), Qt::CaseInsensitive) == 0;
    const int iId = indiceNoDelta(delta, "IDCheque"), iSit = indiceNoDelta(delta, "Situacao"), iComp = indiceNoDelta(delta, "DataDeCompensacao"),
              iValor = indiceNoDelta(delta, "Valor"), iUsuario = indiceNoDelta(delta, "Usuario"), iNumero = indiceNoDelta(delta, "Cheque"), iConta = indiceNoDelta(delta, "ContaBancaria");
    for (const data::DeltaRow &r : delta.rows) {
        if (r.kind == UpdateKind::Delete)
            negaCheque(QString::fromUtf8("O cheque é excluído pela opção EXCLUIR"));
        // A new cheque has no stored row, so 0 stands for it: the lookup below is skipped and
        // antes stays empty.
        const qint64 id = r.kind == UpdateKind::Insert ? 0 : r.oldValues.value(iId).toLongLong();
        QString antes;
        if (id) {
            const data::DataPacket p = c.query(texto(sqlc::ChequeDoServidor), doCheque(id));
            if (p.rows.isEmpty())
                negaCheque(QString::fromUtf8("Cheque não encontrado"));
            // The state is taken from the database and not from the delta's old values, so a
            // workstation holding an old copy of the cheque is judged by what is stored now.
            antes = t(p.rows.first().value(8));
            if (eh(antes, sit::Cancelado))
                negaCheque(QString::fromUtf8("Cheque cancelado não aceita alterações"));
        }
        const QString depois = t(depoisNoDelta(r, iSit));
        const bool comData = !depoisNoDelta(r, iComp).isNull() && depoisNoDelta(r, iComp).isValid();
        // A new cheque may have no state, wait for its print, be printed or be received, and in
        // none of these cases may it bring a compensation date.
        if (r.kind == UpdateKind::Insert) {
            if (!(depois.isEmpty() || eh(depois, sit::AguardandoImpressao) || eh(depois, sit::Impresso) || eh(depois, sit::Recebido)) || comData)
                negaCheque(QString::fromUtf8("Cheque novo na situação %1: só a compensação e o cancelamento a gravam").arg(depois));
        } else if (r.kind == UpdateKind::Modify) {
            // The transition rules run when the state really moves. Saving other columns of a
            // received cheque, for instance, passes here because depois equals antes.
            if (depois != antes) {
                if (eh(depois, sit::Cancelado) || eh(depois, sit::Desvinculado) || eh(depois, sit::Recebido))
                    negaCheque(QString::fromUtf8("Situação %1 é gravada pelo servidor").arg(depois));
                // a cheque waiting for its print is marked printed by the print alone, once it went out
                if (eh(antes, sit::AguardandoImpressao) && eh(depois, sit::Impresso))
                    negaCheque(QString::fromUtf8("O cheque é marcado CHEQUE IMPRESSO pela sua impressão"));
                // Leaving COMPENSADO takes two things in the same delta: the state CHEQUE IMPRESSO
                // and an empty date. Going back to CHEQUE IMPRESSO with the date still filled in
                // is refused.
                if (eh(antes, sit::Compensado) && !(eh(depois, sit::Impresso) && !comData))
                    negaCheque(QString::fromUtf8("Cheque compensado só volta a CHEQUE IMPRESSO pelo estorno da baixa"));
            }
            if (alterouNoDelta(r, iUsuario))
                negaCheque(QString::fromUtf8("O usuário que emitiu o cheque é gravado pelo servidor"));
            if (eh(depois, sit::Compensado) && !comData)
                negaCheque(QString::fromUtf8("Informe a Data Da Compensação do Cheque!"));
            // Stops a date typed on a cheque that isn't being compensated. An old date that the
            // delta leaves as it was doesn't trigger this, and neither does clearing it.
            if (!eh(depois, sit::Compensado) && comData && alterouNoDelta(r, iComp))
                negaCheque(QString::fromUtf8("A data de compensação é gravada com a baixa do cheque"));
            if (alterouNoDelta(r, iValor) && !master) {
                const data::DataPacket v = c.query(texto(sqlc::Vinculos), {pp("IdCheque", id, FieldType::Integer)});
                // With no row found, value(0) gives an empty row whose four link columns read as
                // empty text, so the cheque counts as unlinked and its amount may change.
                const data::Row &l = v.rows.value(0);
                if (!(t(l.value(2)).isEmpty() && t(l.value(3)).isEmpty() && t(l.value(4)).isEmpty() && t(l.value(5)).isEmpty()))
                    negaCheque(QString::fromUtf8("O valor de um cheque vinculado só é alterado pelo usuário MASTER"));
            }
        }
        // The check also runs when just the account changes, because a number that is free on one
        // account may be taken on another. The cheque's own id goes along, 0 for an insert.
        if (r.kind == UpdateKind::Insert || alterouNoDelta(r, iNumero) || alterouNoDelta(r, iConta)) {
            const Params par{pp("ContaBancaria", t(depoisNoDelta(r, iConta))), pp("Cheque", depoisNoDelta(r, iNumero).toLongLong(), FieldType::Integer),
                             pp("IDCheque", id, FieldType::Integer)};
            if (c.scalar(texto(sqlc::NumeroNaContaDeOutro), par).toInt() > 0)
                throw data::RemoteError(QStringLiteral("key-violation"),
                                        QLatin1String(cheques::mensagem::UxCheque) + QStringLiteral(". Cannot insert duplicate key in object 'Cheque'."));
        }
        // Details are keyed by the position of their field in the master delta, so the name has to
        // be looked up before the right rule can be chosen.
        for (const auto &[campo, detalhe] : r.details) {
            const QString nome = delta.fields.value(campo).name;
            if (nome.compare(QLatin1String("SQLDataSet_ChequeConta"), Qt::CaseInsensitive) == 0 && !master && !detalhe.rows.isEmpty())
                negaCheque(QString::fromUtf8("Os pagamentos do cheque só são vinculados pelo usuário MASTER"));
            if (nome.compare(QLatin1String("SQLDataSet_ChequeObservacao"), Qt::CaseInsensitive) == 0 && !master) {
                const int iTipo = indiceNoDelta(detalhe, "Tipo");
                // The type is read from the old values: retyping a SISTEMA line as something else
                // in the same delta doesn't get round the rule.
                for (const data::DeltaRow &h : detalhe.rows)
                    if (h.kind != UpdateKind::Insert && eh(t(h.oldValues.value(iTipo)), cheques::tipo::Sistema))
                        negaCheque(QString::fromUtf8("Linha do histórico do SISTEMA só é alterada pelo usuário MASTER"));
            }
        }
    }
}

// The few columns of a stored cheque that the server methods decide on, with the texts already
// trimmed so that eh() can compare them.
struct ChequeGravado {
    qint64 id = 0;
    QString conta, situacao, tipo;
    qint64 numero = 0;
};

// Where the server methods get the cheque they act on. A missing cheque is refused here, so
// callers needn't test for one. The columns are taken by position in ChequeDoServidor, 1 the
// account, 2 the number, 8 the state and 9 the type; reordering that select breaks this method and
// the guard without a compile error.
ChequeGravado leCheque(db::Connection &c, qint64 id)
{
    // The lock comes before the read. The other way round, a second session could change the state
    // between the two, and the caller would decide on a state that no longer holds.
    db::lockRow(c, QStringLiteral("Cheque"), doCheque(id));
    const data::DataPacket p = c.query(texto(sqlc::ChequeDoServidor), doCheque(id));
    if (p.rows.isEmpty())
        recusa(QString::fromUtf8("Cheque não encontrado"));
    const data::Row &r = p.rows.first();
    return {id, t(r.value(1)), t(r.value(8)), t(r.value(9)), r.value(2).toLongLong()};
}

// Adds one line to the cheque's history, numbered within that cheque. Text beyond 150 characters
// and a login beyond 25 are cut. The parameter ends in an underscore because a plain texto would
// hide the texto() function that the body calls for its SQL.
void historicoDoCheque(db::Connection &c, qint64 id, const QString &texto_, const char *tipo, const QString &login)
{
    const Params g{pp("IdCheque", id, FieldType::Integer)};
    const QString linha = db::nextInGroup(c, QStringLiteral("ChequeObservacao"), QStringLiteral("Linha"), 3, g);
    c.exec(texto(sqlc::NovaLinhaDoHistorico), g + Params{pp("Linha", linha), pp("Observacao", texto_.left(150)), pp("Tipo", QLatin1String(tipo)),
                                                         pp("Usuario", login.trimmed().left(25))});
}

QString quando(const QuemNoCheque &q) { return q.agora.toString(QStringLiteral("dd/MM/yyyy hh:mm")); }

} // namespace

QStringList telasDosCheques() { return {QStringLiteral("Form_ChequeCadastro"), QStringLiteral("Form_Cheques")}; }

// One cheque is the master row, with its payable links, invoice links and history as details. The
// details are named here exactly as guardaDoCheque looks for them, so renaming one would switch
// off its rule.
db::ProviderDef provedorCheque()
{
    db::ProviderDef def;
    def.name = QLatin1String(sqlc::ProviderCheque);
    def.sql = texto(sqlc::Cheque);
    def.allowCommandText = true;
    // Two link lists are needed because the detail selects spell the key differently: IDCheque in
    // the payable links, IdCheque in the invoice links and the history.
    const QList<db::DetailDef::Link> id{{QStringLiteral("IDCheque"), QStringLiteral("IDCheque")}};
    const QList<db::DetailDef::Link> id2{{QStringLiteral("IDCheque"), QStringLiteral("IdCheque")}};
    def.details = {
        db::DetailDef{QStringLiteral("SQLDataSet_ChequeConta"), texto(sqlc::ChequeConta), id, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_ChequeFaturas"), texto(sqlc::ChequeFaturas), id2, {}},
        db::DetailDef{QStringLiteral("SQLDataSet_ChequeObservacao"), texto(sqlc::ChequeObservacao), id2, {}},
    };
    // The issuer comes from the login of the session, which is why the guard refuses a delta that
    // changes this column.
    def.stamped = {db::StampedField{QStringLiteral("Usuario"), db::StampedField::From::Login}};
    def.checkWriteStored = guardaDoCheque;
    def.servedRowsOnly = true;
    def.allOrNothing = true;
    def.writeMenu = telasDosCheques();
    return def;
}

// Ties the four cheque tables to the cheque provider as their writer and hooks the cheque book to
// the insert of a cheque.
db::TableRule regraDosCheques()
{
    db::TableRule regra;
    regra.tables = {QStringLiteral("Cheque"), QStringLiteral("ChequeConta"), QStringLiteral("ChequeFatura"), QStringLiteral("ChequeObservacao")};
    regra.writers = {QLatin1String(sqlc::ProviderCheque)};
    // a written cheque typed on the register uses its branch's book up to its number
    regra.follow = [](db::Connection &c, const QString &tabela, UpdateKind kind, Params &valores, const db::ProviderWriter &) {
        // Changing a stored cheque, or writing one of its details, leaves the book alone.
        if (kind != UpdateKind::Insert || tabela.compare(QLatin1String("Cheque"), Qt::CaseInsensitive) != 0)
            return QString();
        const QVariant filial = data::paramValue(valores, QLatin1StringView("Filial")), conta = data::paramValue(valores, QLatin1StringView("ContaBancaria")),
                       numero = data::paramValue(valores, QLatin1StringView("Cheque")), tipoDoCheque = data::paramValue(valores, QLatin1StringView("ChequeTipo"));
        // A cheque to be received doesn't use up a number of the branch's book, and a number of
        // zero or less belongs to no book.
        if (t(tipoDoCheque) != QLatin1String(cheques::tipo::Receber) && numero.toLongLong() > 0)
            sobeUltimoCheque(c, t(filial), t(conta), numero.toLongLong());
        return QString();
    };
    return regra;
}

// Re-issues a cheque under another number. The old row is locked, the number checked, the copy
// inserted and the links moved to it, and then each cheque gets a history line naming the other.
// The old cheque's state isn't touched here: cancelaCheque, which calls this, sets it afterwards.
qint64 novoCheque(db::Connection &c, const QuemNoCheque &q, qint64 idCheque, const QString &numero)
{
    const ChequeGravado v = leCheque(c, idCheque);
    bool ok = false;
    // Blanks around the number are accepted: " 105 " becomes 105. With "105A" the conversion fails
    // and ok is false, and "0" converts but isn't positive; both are refused.
    const qint64 n = numero.trimmed().toLongLong(&ok);
    if (!ok || n <= 0)
        recusa(QString::fromUtf8("Número de cheque inválido: %1").arg(numero.trimmed()));
    if (c.scalar(texto(sqlc::NumeroNaConta), {pp("ContaBancaria", v.conta), pp("Cheque", n, FieldType::Integer)}).toInt() > 0)
        recusa(QString::fromUtf8("Já existe um cheque com este número cadastrado para esta Conta Bancária."));
    const QString situacao = cheques::situacaoDoNovoCheque(eh(v.tipo, cheques::tipo::Receber),
                                                           t(c.scalar(texto(sqlc::UsaChequeEmitido), {pp("Filial", q.filial)})));
    c.exec(texto(sqlc::NovoChequeReemitido), doCheque(idCheque) + Params{pp("Numero", n, FieldType::Integer), pp("Situacao", situacao),
                                                                      pp("Usuario", q.usuario.trimmed().left(15))});
    // The new id is read back by account and number. That finds the right row because the check
    // above has just shown that no other cheque on the account had this number.
    const qint64 novo = c.scalar(texto(sqlc::IdDoNumero), {pp("ContaBancaria", v.conta), pp("Cheque", n, FieldType::Integer)}).toLongLong();
    const Params mover = doCheque(idCheque) << pp("Novo", novo, FieldType::Integer);
    // The branch is read from the new cheque and not from the session, so the book that moves is
    // that of the cheque's own branch even when a user of another branch re-issues it.
    sobeUltimoCheque(c, t(c.scalar(QStringLiteral("Select Filial from Cheque where IDCheque=:IDCheque"), doCheque(novo))), v.conta, n);
    c.exec(texto(sqlc::MoveVinculosCP), mover);
    c.exec(texto(sqlc::MoveVinculosCR), mover);
    historicoDoCheque(c, idCheque, QString::fromUtf8("CHEQUE SUBSTITUÍDO PELO CHEQUE %1 EM: %2 PELO USUÁRIO: %3").arg(n).arg(quando(q), q.usuario.trimmed()),
                      cheques::tipo::Sistema, q.usuario);
    historicoDoCheque(c, novo, QString::fromUtf8("CHEQUE EMITIDO EM SUBSTITUIÇÃO AO CHEQUE %1 EM: %2 PELO USUÁRIO: %3").arg(v.numero).arg(quando(q), q.usuario.trimmed()),
                      cheques::tipo::Sistema, q.usuario);
    return novo;
}

// Looks through both kinds of link before it deletes anything, so a refusal in the middle of the
// list leaves the cheque whole.
void deleteCheque(db::Connection &c, qint64 idCheque)
{
    const ChequeGravado v = leCheque(c, idCheque);
    if (eh(v.situacao, sit::Compensado))
        recusa(QString::fromUtf8("Esse cheque já foi compensado. \rNão é permitido excluir."));
    // One payment that still stands is enough to refuse. The message names the document and
    // instalment, so the user knows which payment keeps the cheque.
    for (const data::Row &l : c.query(texto(sqlc::VinculosCP), doCheque(idCheque)).rows)
        if (c.scalar(texto(sqlc::PagamentosNaoEstornados),
                     {pp("FilialLancamento", t(l.value(1))), pp("Controle", t(l.value(2))), pp("Ordem", t(l.value(3)))})
                .toInt() > 0)
            recusa(QString::fromUtf8("O pagamento do documento %1 parcela %2 não foi estornado: cancele o cheque antes de excluí-lo.")
                       .arg(t(l.value(5)), t(l.value(3))));
    for (const data::Row &l : c.query(texto(sqlc::VinculosCR), doCheque(idCheque)).rows)
        if (c.scalar(texto(sqlc::RecebimentosNaoEstornados), {pp("Empresa", t(l.value(1))), pp("Fatura", t(l.value(2))),
                                                               pp("SerieDaFatura", t(l.value(3))), pp("Ordem", t(l.value(4)))})
                .toInt() > 0)
            recusa(QString::fromUtf8("O recebimento da fatura %1 parcela %2 não foi estornado: cancele o cheque antes de excluí-lo.")
                       .arg(t(l.value(2)), t(l.value(4))));
    // The cheque goes last, after the history and links that refer to it.
    for (const char *s : {sqlc::ApagaHistorico, sqlc::ApagaVinculosCP, sqlc::ApagaVinculosCR, sqlc::ApagaCheque})
        c.exec(texto(s), doCheque(idCheque));
}

// Cancels in one of two ways. With a new number the links move to the re-issued cheque and the
// payments stand; without one, each link is reversed. Both ways end with the reason in the history
// and the cancelled state. An error at any link must undo the earlier ones too, which the caller's
// rollback does.
qint64 cancelaCheque(db::Connection &c, const QuemNoCheque &q, qint64 idCheque, const QString &motivo, const QString &novoNumero)
{
    // The reason is required before the cheque is locked or read, since it becomes part of the
    // history line.
    if (motivo.trimmed().isEmpty())
        recusa(QString::fromUtf8("Informe a observação!"));
    const ChequeGravado v = leCheque(c, idCheque);
    if (eh(v.situacao, sit::Compensado))
        recusa(QString::fromUtf8(cheques::mensagem::JaCompensado));
    // This stops a second cancellation from reversing the same links again. Two sessions
    // cancelling together meet at the lock in leCheque, and the later one finds the state already
    // set.
    if (eh(v.situacao, sit::Cancelado))
        recusa(QString::fromUtf8(cheques::mensagem::JaCancelado));
    qint64 novo = 0;
    if (!novoNumero.trimmed().isEmpty()) {
        novo = novoCheque(c, q, idCheque, novoNumero);
    } else {
        const Correcao &correcao = q;
        for (const data::Row &l : c.query(texto(sqlc::VinculosCP), doCheque(idCheque)).rows)
            estornoLancamentoCP(c, correcao, {t(l.value(1)), t(l.value(2)), t(l.value(3))}, QLatin1String(lancamento::Pagamento), true,
                                t(l.value(4)));
        for (const data::Row &l : c.query(texto(sqlc::VinculosCR), doCheque(idCheque)).rows) {
            Params dup{pp("Empresa", t(l.value(1))), pp("Fatura", t(l.value(2))), pp("SerieDaFatura", t(l.value(3))), pp("Ordem", t(l.value(4)))};
            const QString erro = QString::fromUtf8(cheques::mensagem::ErroEstornoFatura) + t(l.value(2));
            const data::DataPacket rec = c.query(texto(sqlc::RecebimentoDaFatura), dup);
            if (rec.rows.isEmpty())
                recusa(erro);
            const QString cliente = t(rec.rows.first().value(0)), portador = t(rec.rows.first().value(1)),
                          ordemDeLancamento = t(rec.rows.first().value(2));
            // The amount is read before the reversal below changes the receipt. The parameters are
            // copied because << appends in place, and dup is to stay the plain four-column key.
            const double valor = text::roundMoney(c.scalar(texto(sqlc::ValorDoRecebimento), Params(dup) << pp("OrdemDeLancamento", ordemDeLancamento)).toDouble());
            try {
                billing::server::estornoLancamentoFatura(c, {{t(l.value(1)), t(l.value(2)), t(l.value(3))}, t(l.value(4))}, ordemDeLancamento,
                                                         QStringLiteral("005"), {q.usuario, q.filial, q.agora});
            } catch (const billing::ErroDoRazao &e) {
                // The billing error is turned into a refusal of this module, with the invoice
                // number ahead of billing's own message, so callers have one kind of exception to
                // handle.
                recusa(erro + QLatin1Char('\r') + e.mensagem());
            }
            // A receipt without an amount gets no movement: lancaNoCaixa refuses one whose debit
            // and credit are both zero, and that would stop the whole cancellation.
            if (valor > 0.005) {
                // the money the receipt brought in leaves the account that collected it
                MovimentoDeCaixa m;
                // The account is the one recorded on the receipt; the cheque's own account serves
                // when the receipt names none.
                m.contaCaixa = portador.isEmpty() ? v.conta : portador;
                m.filial = q.filial;
                m.data = q.agora.date();
                m.credito = valor;
                m.tipoDeConta = QStringLiteral("FATURA");
                m.documento = t(l.value(2));
                m.historico = cliente;
                m.historico1 = QStringLiteral("ESTORNO RECEBIMENTO FATURA %1 DUPLICATA %2").arg(t(l.value(2)), t(l.value(4)));
                m.tipoDeTransacao = QStringLiteral("ESTORNO DE CONTA A RECEBER");
                m.usuario = q.usuario;
                m.crEmpresa = t(l.value(1));
                m.crFatura = t(l.value(2));
                m.crSerieDaFatura = t(l.value(3));
                m.crOrdem = t(l.value(4));
                lancaNoCaixa(c, m);
            }
        }
        // The invoice links go once their receipts are reversed. The payable links are not deleted
        // by this method.
        c.exec(texto(sqlc::ApagaVinculosCR), doCheque(idCheque));
    }
    historicoDoCheque(c, idCheque, cheques::historicoDaAcao(QStringLiteral("CANCELADO"), q.agora, q.usuario, motivo), cheques::tipo::Usuario, q.usuario);
    c.exec(texto(sqlc::ChequeCancelado), doCheque(idCheque));
    return novo;
}

// The cheque is found by account and number, since that is what the print knows, and is then read
// again under the lock. If two prints of a waiting cheque arrive together, the first marks it and
// the second is recorded as a reprint.
void marcaChequeImpresso(db::Connection &c, const QuemNoCheque &q, const QString &conta, qint64 numero)
{
    const qint64 id = c.scalar(texto(sqlc::IdDoNumero), {pp("ContaBancaria", conta.trimmed()), pp("Cheque", numero, FieldType::Integer)}).toLongLong();
    if (id <= 0)
        recusa(QString::fromUtf8("Cheque %1 não encontrado na conta %2").arg(numero).arg(conta.trimmed()));
    const ChequeGravado v = leCheque(c, id);
    const bool reimpressao = eh(v.situacao, sit::Impresso);
    if (!reimpressao && !eh(v.situacao, sit::AguardandoImpressao))
        recusa(QString::fromUtf8("O cheque %1 está %2 e não é marcado como impresso.").arg(numero).arg(v.situacao));
    // A reprint adds its history line and leaves the row of the cheque untouched.
    if (!reimpressao)
        c.exec(texto(sqlc::ChequeImpresso), doCheque(id));
    historicoDoCheque(c, id,
                      QString::fromUtf8("%1 EM: %2 PELO USUÁRIO: %3").arg(QLatin1String(reimpressao ? "CHEQUE REIMPRESSO" : "CHEQUE IMPRESSO"), quando(q), q.usuario.trimmed()),
                      cheques::tipo::Sistema, q.usuario);
}

// Does nothing outside a demo database or without the account 002. The book and the two cheques
// are looked for separately before each insert, so running it again adds just what is absent.
void semeiaChequesDaEmissao(db::Connection &c)
{
    if (!db::isDemoDatabase(c) || c.scalar(QStringLiteral("Select Count(*) from ContaBancaria where CodigoDaConta='002'")).toInt() == 0)
        return;
    db::Transaction tx(c);
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    // The book covers 100 to 150 with 102 as the last number used, so the demo cheques 103 and 104
    // are the next two. Once they are in, the last number is 104 and numeroChequeFilial offers
    // 105.
    if (c.scalar(QStringLiteral("Select Count(*) from ChequeTaloes where FilialDestino='01' and ContaBancaria='002'")).toInt() == 0)
        c.exec(QStringLiteral("Insert into ChequeTaloes (Filial, ChequeInicial, ChequeFinal, FilialDestino, ContaBancaria, Data, Usuario, "
                              "Observacao, Ativo, UltimoCheque) values ('01', 100, 150, '01', '002', :D, 'MASTER', 'TALAO DA MATRIZ', 'SIM', 102)"),
               {pp("D", hoje, FieldType::DateTime)});
    // bomParaEmDias is counted from today: 0 makes the cheque due on the day of the seeding, 15
    // makes it post-dated.
    struct Demo { int numero; const char *portador; double valor; int bomParaEmDias; };
    static const Demo demos[] = {
        {103, "TRANSPORTADORA IRMAOS RIBEIRO LTDA", 2345.67, 0},
        {104, "OFICINA DIESEL DO TREVO LTDA", 780.0, 15},
    };
    for (const Demo &d : demos) {
        if (c.scalar(texto(sqlc::NumeroNaConta), {pp("ContaBancaria", QStringLiteral("002")), pp("Cheque", d.numero, FieldType::Integer)}).toInt() > 0)
            continue;
        c.exec(QStringLiteral("Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, Portador, Valor, Situacao, ChequeTipo, "
                              "ChequeBanco, ChequeAgencia, ChequeDigitoAgencia, ChequeConta, ChequeDigitoConta, Filial, Usuario) values ('002', :N, "
                              ":D, :V, :P, :Valor, 'AGUARDANDO IMPRESSAO', 'PAGAR', '237', '1234', '5', '0012345', '6', '01', 'MASTER')"),
               {pp("N", d.numero, FieldType::Integer), pp("D", hoje, FieldType::DateTime), pp("V", hoje.addDays(d.bomParaEmDias), FieldType::DateTime),
                pp("P", QLatin1String(d.portador)), pp("Valor", d.valor, FieldType::Float)});
        sobeUltimoCheque(c, QStringLiteral("01"), QStringLiteral("002"), d.numero);
    }
    tx.commit();
}

void sobeUltimoCheque(db::Connection &c, const QString &filial, const QString &conta, qint64 numero)
{
    c.exec(texto(sqlc::SobeUltimoCheque), {pp("Cheque", numero, FieldType::Integer), pp("Filial", filial.trimmed()), pp("ContaBancaria", conta.trimmed())});
}

// Proposes a number without reserving it: nothing is written here, so two callers can get the same
// one. The last number moves when the cheque is stored or re-issued.
qint64 numeroChequeFilial(db::Connection &c, const QString &filial, const QString &conta)
{
    const Params daConta{pp("Filial", filial.trimmed()), pp("ContaBancaria", conta.trimmed())};
    const data::DataPacket talao = c.query(texto(sqlc::TalaoAtivoDaFilial), daConta);
    if (talao.rows.isEmpty())
        return 0;
    const data::Row &r = talao.rows.first();
    const qint64 fim = r.value(1).toLongLong();
    // Starts after the last number used, but not before the book begins. In a book from 100 to
    // 150, a last number of 102 gives 103; with none yet, the larger of 0 and 99 gives 100.
    qint64 n = std::max(r.value(2).isNull() ? 0 : r.value(2).toLongLong(), r.value(0).toLongLong() - 1) + 1;
    // numbers typed by hand inside the book are passed over
    for (const data::Row &usado : c.query(texto(sqlc::NumerosNoTalao), {pp("ContaBancaria", conta.trimmed()), pp("Inicial", n, FieldType::Integer),
                                                                        pp("Final", fim, FieldType::Integer)})
                                      .rows) {
        // The walk needs the used numbers in ascending order. From 103 with 103, 104 and 107 in
        // use, n moves to 104 and then 105; 107 is beyond it, so the loop ends and 105 is the
        // answer.
        if (usado.value(0).toLongLong() > n)
            break;
        if (usado.value(0).toLongLong() == n)
            ++n;
    }
    // A number past the end of the book becomes 0, the same answer as for a branch with no active
    // book.
    return n <= fim ? n : 0;
}

} // namespace cv::finance::server
