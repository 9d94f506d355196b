#pragma once
// Invoices entered by hand through DataSetProvider_CR ("Cadastro de Contas a Receber"): a
// manual invoice (series "M" + branch) or a pre-invoice ("P" + branch) with one instalment
// "001/001", its opening "001" debit and history lines. The server numbers the invoice from the
// counter of its company and series, sets the states, the dates from its clock, the login of the
// opening history line from the session, and works the fine and daily interest out itself.
// Such an invoice may be changed or deleted only while it was not printed and has no entry
// beyond the opening one; every other write of invoices, instalments or entries through the
// provider is refused.

#include "appserver/db/Providers.h"

namespace cv::billing::server {

// The delta's shape: what a hand entry may insert or change (no database read).
void regraDoLancamentoManual(const data::Delta &delta, const db::ProviderWriter &writer);
// A deleted invoice goes with every stored row under it, and a changed one still holds together
// (value, balance, opening debit, fine and interest), checked before anything is written.
void exclusaoCompleta(db::Connection &c, const data::Delta &delta, const db::ProviderWriter &writer);
// The stored side: the same rules over the rows as stored, and the new rows completed.
db::TableRule regraDasFaturasManuais();
// Empty while a stored invoice (by the row's Empresa, Fatura, SerieDaFatura) is one entered by
// hand that may still change: not printed, active, no entry beyond the opening one.
QString recusaDaFaturaManual(db::Connection &c, const data::Params &valores);
// The first history line of a manual invoice, with the session's login.
QString linhaDaFaturaManual(const QString &login);
bool ehLinhaDeAberturaManual(const QString &texto);
bool serieManual(const QString &serie);

} // namespace cv::billing::server
