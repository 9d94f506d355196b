#pragma once
// The money values the boxed contract layouts print, as plain functions over the print data
// (TForm_Cfv): credit and debit totals of the contract's entries joined to their kinds, the
// balance and the paid value, the amount in words in two printed pieces and the payment
// deadline. Any layout that prints these reads them here.

#include <QDate>
#include <QString>
#include <QStringList>

namespace cv::contracts::consulta {

// Entries whose code has no kind are left out of both totals.
inline constexpr auto CreditoTotalDoContrato =
    "Select Sum(CFL.Credito) from ContratoDeFreteLancamento CFL, ContaCorrenteParaFrete CCPF where CFL.CodigoDoLancamento "
    "= CCPF.CodigoDoLancamento and Filial = :P0 and Controle = :P1";
inline constexpr auto DebitoTotalDoContrato =
    "Select Sum(CFL.Debito) from ContratoDeFreteLancamento CFL, ContaCorrenteParaFrete CCPF where CFL.CodigoDoLancamento "
    "= CCPF.CodigoDoLancamento and Filial = :P0 and Controle = :P1";

} // namespace cv::contracts::consulta

namespace cv::contracts::printouts {

class TForm_Cfv;

struct TotaisDoContrato {
    double credito = 0;   // C
    double debito = 0;    // D
    double saldo() const { return credito - debito; }
    double pago() const { return debito; }
};

// Both sums through ClientDataSet_Geral for the loaded contract, 0 when empty, kept to four
// decimals.
TotaisDoContrato totaisDoContrato(TForm_Cfv &form);

// The amount in words as printed on two lines: characters 1 to 82 and 83 to 164 (a longer
// text is cut, a shorter one leaves the second piece empty).
QStringList extensoEmDuasLinhas(const QString &extenso);
// ValorPorExtenso of the entries' aggregate TotalCredito, in those two pieces.
QStringList extensoDoContrato(const TForm_Cfv &form);

// Issue date plus 30 days, "dd/MM/yyyy"; empty without a date.
QString prazoDePagamento(const QDate &emissao);
QString prazoDePagamentoDoContrato(const TForm_Cfv &form);

} // namespace cv::contracts::printouts
