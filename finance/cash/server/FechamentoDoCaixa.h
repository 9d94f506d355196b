#pragma once
// The cash closing on the financial server: the method FechaCaixa(conta, filial, data) closes the
// cash account `conta` (chart Id) of branch `filial` up to `data` in the call's transaction.
//   - The account must be one of the branch's cash accounts (ContaPagarConta, "CAIXA"); a user
//     below level "3" (compared as text, as the screens list them) closes only the session's branch.
//   - Two sessions closing one account queue on the account's row; the second then finds the
//     first's closing and is refused.
//   - The first closing writes the zero pair before the account's first movement (or before the
//     server's day when it has none); a date on or before the last closing is refused, since its
//     pair would fall inside a closed period.
//   - The period's balance is summed in ten-thousandths; the "SALDO"/"999999" row at the date
//     and the "SALDO ANTERIOR"/"000000" row on the next day carry it, in Credito when zero or
//     more, else in Debito as the negative amount. Controle comes from the cash book's counter
//     of the account and branch, as the movements' do.

#include <QDate>
#include <QString>
#include <QVariant>

namespace cv::db { class Connection; }

namespace cv::finance::caixa::server {

inline constexpr auto MetodoFechaCaixa = "FechaCaixa";
inline constexpr auto TelaFechamento = "Form_CaixaFechamento";

struct Fechamento {
    QString conta, filial;
    QDate data;
    QDate hoje;                    // the server's day
    QString nivel, filialDaSessao; // the session's user
};

// Throws finance::server::ErroDoFinanceiro with the user's message to refuse.
void fechaCaixa(db::Connection &c, const Fechamento &f);

// A date argument as the callers send it: a date, a date-time or ISO text.
QDate diaDoArgumento(const QVariant &v);

} // namespace cv::finance::caixa::server
