#pragma once
// Opening the customer freight-contract screen for a trip, as the manifest screens do: created
// from the screen registry (or brought to front when open) and driven through its published
// members in the order it expects them.

#include <QString>

class QWidget;

namespace cv::manifests {

// `tela`: the screen that asks (its MDI area holds the contract screen). `classe`: the customer
// screen, or the standard one the manifest search opens; `origem`: the origin text set first, none
// when empty. False, and nothing done, when that screen is not registered.
bool abreContratoDaViagem(QWidget *tela, const QString &numeroDaViagem,
                          const QString &classe = QStringLiteral("TForm_ContratoDeFreteVRK"),
                          const QString &origem = QStringLiteral("VIAGEM"));

} // namespace cv::manifests
