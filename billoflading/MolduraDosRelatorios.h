#pragma once
// What the bills' text-report screens share around their own selections: the print bar (the
// set-up, preview and help buttons of these dot-matrix reports stay disabled), one printed bill
// a step of the progress bar, and their keys.

#include <functional>

class QBoxLayout;
class QKeyEvent;
class QProgressBar;
class QPushButton;
class QWidget;

namespace cv::billoflading {

// Lays the bar into `raiz`; "&Fechar" closes `tela`. Returns "Imprimir".
QPushButton *barraDoRelatorio(QWidget *tela, QBoxLayout *raiz);
// Starts `barra` at 0 of `total` and returns the step the printing calls after each bill.
std::function<void()> passosDoProgresso(QProgressBar *barra, int total);
// Escape closes `tela`, Ctrl+K captures it; false for any other key.
bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e);

} // namespace cv::billoflading
