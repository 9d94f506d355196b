#pragma once
// LiberaCampanhaVRK on the sales server: a campaign closed for the stock write-off, in the
// caller's transaction.

#include "sales/server/MateriaisDaCampanha.h"

namespace cv::sales::server {

// The campaign (its branch and number as the entry lists them, every branch's) must be open,
// not loose, its documents not printed and its invoices not generated; each of its materials
// then leaves the balance of the campaign's branch by the campaign's total of it, with one
// "CAMPANHA" movement each, and the campaign becomes released. False with the reason otherwise;
// a material the campaign needs more of than its balance refuses the release by name and
// nothing changes.
struct ResultadoDaLiberacao {
    bool ok = false;
    QString motivo;
};
ResultadoDaLiberacao liberaCampanha(db::Connection &c, const QString &filial, const QString &campanha, const QuemMovimenta &quem);

} // namespace cv::sales::server
