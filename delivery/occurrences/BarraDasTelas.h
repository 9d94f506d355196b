#pragma once
// The tool-bar buttons and the capture key the occurrence screens share.

#include <QString>

class QKeyEvent;
class QToolBar;
class QToolButton;
class QWidget;

namespace cv::delivery {

// A button named `nome` with its caption, appended to the bar.
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const QString &texto);
// Ctrl+K: the screen capture of `tela`; true when the key was that one.
bool capturaPelaTecla(QWidget *tela, const QKeyEvent *e);

} // namespace cv::delivery
