#pragma once
// The daily balance rows of a bank account's statement, on the financial server. A balance row
// is the account's Caixa row whose OrdemDeLancamento is "9999999999"; its SaldoDiario is the
// account's balance at the end of its day. Movements are the account's other rows except the
// closing's "999999"/"000000" carriers; each adds its Credito less its Debito (nulls as zero).
//   - AcertoExtratoBancario(conta, data, saldo): `saldo` is the balance at the start of `data`.
//     From that day to the server's day, every day with movements gets its balance row
//     (created when missing, in the branch of that day's last movement, with the cash book's
//     Controle counter of the account and branch), and every balance row of those days holds
//     the running balance at the end of its day. Rows before `data` are left alone. Answers the
//     balance at the end of the server's day.
//   - AcertoDeSaldoExtrato(conta, inicio, fim, saldo), for the login MASTER only: the balance
//     rows of the period go to zero, then each movement of the period, in the order of Data and
//     OrdemDeLancamento, sets every balance row from its day to `fim` to the running balance
//     from `saldo`; balance rows before the period's first movement keep zero. Creates no row.
//     Answers the closing balance.
// Both lock the account's ContaBancaria row, refuse an unknown account, and write in the call's
// transaction, so a failure leaves the balance rows as they were.

#include <QDate>

namespace cv::db { class Connection; }
class QString;

namespace cv::finance::caixa::server {

inline constexpr auto MetodoAcertoExtratoBancario = "AcertoExtratoBancario";
inline constexpr auto MetodoAcertoDeSaldoExtrato = "AcertoDeSaldoExtrato";
inline constexpr auto TelaExtrato = "Form_CaixaExtrato";
inline constexpr auto OrdemSaldoDiario = "9999999999";

// Throw finance::server::ErroDoFinanceiro with the user's message to refuse.
double acertoExtratoBancario(db::Connection &c, const QString &conta, const QDate &data, double saldo, const QDate &hoje);
double acertoDeSaldoExtrato(db::Connection &c, const QString &conta, const QDate &inicio, const QDate &fim, double saldo);

} // namespace cv::finance::caixa::server
