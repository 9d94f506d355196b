#pragma once
// Opening the customer freight-contract screen for a trip, as the manifest screens do: created
// from the screen registry (or brought to front when open) and driven through its published
// members in the order it expects them.

class QWidget;
class QString;

namespace cv::manifests {

// `tela`: the screen that asks (its MDI area holds the contract screen); nothing happens when
// the contract screen is not registered.
void abreContratoDaViagem(QWidget *tela, const QString &numeroDaViagem);

} // namespace cv::manifests
