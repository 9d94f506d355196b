#pragma once
// The receipt of an instalment and the interest of a late one, as plain rules: the receipt
// screen and BaixaFatura take the same kind from the same comparison, and the maintenance
// screen's interest fill is a function of the instalment's figures.

#include <QDateTime>
#include <QString>

namespace cv::billing::recebimento {

inline constexpr auto Parcial = "1";            // below the balance, the instalment stays open
inline constexpr auto ParcialLiquidando = "2";  // below the balance, the rest as a discount
inline constexpr auto Exato = "3";
inline constexpr auto ComAcrescimo = "4";       // above the balance, the excess as interest

inline constexpr auto PerguntaDeLiquidar = "O Valor Pago é Menor do que o Saldo da Duplicata.\rDeseja Liquidar a Duplicata?";

// The amount received against the balance, both rounded to cents half to even: -1, 0 or 1.
int comparaComSaldo(double valor, double saldo);
// The kind of the table; `liquidar` is the answer to PerguntaDeLiquidar (asked only below).
QString tipoDaBaixa(double valor, double saldo, bool liquidar);
// Whether a kind sent fits the amount against the balance.
bool tipoConfere(const QString &tipo, double valor, double saldo);

// The screen's checks 1 to 4, in their order; empty when the receipt may go on.
QString recusaDaBaixa(const QString &situacaoDaDuplicata, const QString &serieDaFatura, double saldo, double valor);

} // namespace cv::billing::recebimento

namespace cv::billing::juros {

struct DadosDosJuros {
    QDateTime vencimento;
    QDateTime ate;              // "calculate up to"
    double jurosAoDia = 0, multa = 0, taxaBancaria = 0, despesas = 0, saldo = 0;
};

struct CalculoDosJuros {
    QDateTime ate;              // moved to the due date when it lay before it
    double despesas = 0;        // a negative expense becomes 0
    double dias = 0;            // may hold a fraction of a day
    double juros = 0, jurosMaisDespesas = 0, valorAPagar = 0;
};

// PreencheCalculoDeJuros over one instalment; money with four decimals.
CalculoDosJuros preencheCalculoDeJuros(const DadosDosJuros &d);

} // namespace cv::billing::juros
