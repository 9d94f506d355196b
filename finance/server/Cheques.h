#pragma once
// The cheques on the financial server:
//   - `provedorCheque()`: DataSetProvider_Cheque, one cheque with its payable links, invoice
//     links and history, stored in one transaction; IDCheque is the database's on insert and
//     reaches the details; its guards (`regraDosCheques`) keep the states to their owners;
//   - `novoCheque`, `deleteCheque`, `cancelaCheque`: the methods NovoCheque, DeleteCheque and
//     CancelarCheque, each in the caller's write transaction, throwing ErroDoFinanceiro to refuse
//     (the caller rolls back, so a refusal writes nothing).

#include "appserver/db/Providers.h"
#include "finance/server/Manutencao.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::finance::server {

// The screens whose users write cheques.
QStringList telasDosCheques();

db::ProviderDef provedorCheque();
db::TableRule regraDosCheques();

// Who asks and when: the session's user and branch, the server's clock.
using QuemNoCheque = Correcao;

// The re-issue: a cheque on the same account with `numero`, the old one's payee, amount, dates and
// bank texts, the links moved to it, a "SISTEMA" line on both. Returns the new IDCheque; throws
// for a number that is not a positive integer or is already on the account.
qint64 novoCheque(db::Connection &c, const QuemNoCheque &q, qint64 idCheque, const QString &numero);

// Refused for a compensated cheque and for one whose links still carry a payment or receipt
// not reversed; otherwise the cheque and its details go.
void deleteCheque(db::Connection &c, qint64 idCheque);

// The cancellation as one operation: with `novoNumero` the re-issue first (as novoCheque), else
// the reversal of every payable link (EstornoLancamentoCP's cheque form) and every invoice link
// (billing's EstornoLancamentoFatura plus the counter cash-book movement); then the history line
// and "CHEQUE CANCELADO". Returns the new IDCheque of a re-issue, 0 otherwise.
qint64 cancelaCheque(db::Connection &c, const QuemNoCheque &q, qint64 idCheque, const QString &motivo, const QString &novoNumero);

// The print's mark (MarcaChequeImpresso), called once a cheque's job went out: "AGUARDANDO
// IMPRESSAO" becomes "CHEQUE IMPRESSO" with the "SISTEMA" line "CHEQUE IMPRESSO EM: ..."; a cheque
// already printed keeps its state and gets "CHEQUE REIMPRESSO EM: ..."; any other state is
// refused (a cancelled, cleared or returned cheque is not made printed again).
void marcaChequeImpresso(db::Connection &c, const QuemNoCheque &q, const QString &conta, qint64 numero);

// A written cheque stored or re-issued moves UltimoCheque of the active book of its branch and
// account whose range holds the number up to that number, never back.
void sobeUltimoCheque(db::Connection &c, const QString &filial, const QString &conta, qint64 numero);

// GetNumeroChequeFilial: the next number of the branch's active book of the account, after its
// UltimoCheque and past the numbers already on the account; 0 without such a book or with the
// book used up.
qint64 numeroChequeFilial(db::Connection &c, const QString &filial, const QString &conta);

// The demo's cheques waiting for their print on the bank account "002" and branch 01's cheque book
// of that account, once each.
void semeiaChequesDaEmissao(db::Connection &c);

} // namespace cv::finance::server
