#pragma once
// A transfer between two of the company's accounts, on the financial server:
// TransferenciaDeValores(origem, destino, filial, "", "", "", "", data, valor, login, "",
// tipoDeTransacao, tipoDeConta) writes, in the call's transaction and through the cash book's
// routine, a debit of `valor` on `origem` and a credit on `destino` in branch `filial` on
// `data`, with the transaction kind and document kind sent and the session's login.
//   - Refused: the same account on both sides, an amount not above zero, a date after the
//     server's day or missing, a missing branch, an account not in ContaBancaria.
//   - `data` comes as the workstation's day number (days since 30/12/1899), a date or ISO text.

#include <QDate>
#include <QString>
#include <QVariant>

namespace cv::db { class Connection; }

namespace cv::finance::caixa::server {

inline constexpr auto MetodoTransferenciaDeValores = "TransferenciaDeValores";
inline constexpr auto TelaTransferencia = "Form_TransferenciaEmpresa";

struct Transferencia {
    QString origem, destino, filial;
    QDate data;
    double valor = 0;
    QString tipoDeTransacao, tipoDeConta;
    QString usuario;   // the session's login
    QDate hoje;        // the server's day
    QString nivel, filialDaSessao;   // the session's: below level "3" only its own branch
};

// Throws finance::server::ErroDoFinanceiro with the user's message to refuse.
void transfereValores(db::Connection &c, const Transferencia &t);

// A day sent as the workstation's day number, a date, a date-time or ISO text.
QDate diaDaTransferencia(const QVariant &v);

} // namespace cv::finance::caixa::server
