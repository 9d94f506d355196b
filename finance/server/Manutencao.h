#pragma once
// The corrections of a payable on the financial server, the maintenance screen's methods (and
// the cheque cancellation's reversal). Each routine runs in the caller's write transaction,
// locks the payable's instalments first, checks its rules on the stored rows before it writes
// and throws ErroDoFinanceiro with the reason to refuse; the caller then rolls back, so a
// refusal writes nothing. Every correction that leaves the payable standing appends to it a
// history line (Sistema "SIM") naming the operation, the session's user and the server's time.

#include "appserver/db/Database.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace cv::finance::server {

inline constexpr auto TelaManutencao = "Form_Manutencao";

// Who asks and when: the session's user and branch, the server's clock.
struct Correcao {
    QString usuario, filial;
    QDateTime agora;
};

struct ChaveDaParcela {
    QString filialLancamento, controle, ordem;
};

void descontoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, double valor);
void alterarVencimentoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const QDate &novoVencimento);
void alterarEmissaoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const QDate &novaEmissao);
// `cancelarCheque`: the cheque cancellation's form, whose fourth argument is the code of the
// payment postings the cheque made ("002") and which may reopen a settled instalment;
// `lancamentoDoCheque`, the Sequencia the cheque's link names, limits it to that posting.
void estornoLancamentoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, const QString &sequencia, bool cancelarCheque,
                         const QString &lancamentoDoCheque = {});
void deletarContaAPagar(db::Connection &c, const QString &filialLancamento, const QString &controle);
// A payable removed with its instalments, postings and apportionment while nothing of it is paid
// (the system's payables too: the document that made it takes it back); false, and nothing
// removed, once an instalment is settled or a payment posted.
bool apagaContaSemPagamento(db::Connection &c, const QString &filialLancamento, const QString &controle);
void deletarApenasUmaPrestacaoCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k);
// `somenteParcela` false: ReAtivarConta, for a payable of one instalment only.
void reAtivarParcela(db::Connection &c, const Correcao &q, const ChaveDaParcela &k, bool somenteParcela);
// Returns the instalments cancelled.
int desativarContaCP(db::Connection &c, const Correcao &q, const ChaveDaParcela &k);
// The payable of a document that is itself cancelled (a commission receipt): every instalment
// "CANCELADA", refused while any is anything but "ABERTA" or none exists, so a payable with a
// payment is never undone from the document's side.
void cancelaContaPagar(db::Connection &c, const Correcao &q, const QString &filialLancamento, const QString &controle);
void alterarPlanoDeContas(db::Connection &c, const Correcao &q, const QString &filialLancamento, const QString &controle, const QString &id);
void alterarCentroDeCusto(db::Connection &c, const Correcao &q, const QString &filialLancamento, const QString &controle, const QString &id);

} // namespace cv::finance::server
