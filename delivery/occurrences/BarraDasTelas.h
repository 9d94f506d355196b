#pragma once
// The tool-bar buttons, fields and the capture key the delivery screens share.

#include <QDate>
#include <QString>

class QDateEdit;
class QAbstractButton;
class QKeyEvent;
class QPushButton;
class QToolBar;
class QToolButton;
class QWidget;

namespace cv::delivery {

// A button named `nome` with its caption, appended to the bar.
QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const QString &texto);
// A named push button, and a "dd/mm/yyyy" date edit with its calendar.
QPushButton *botaoDaTela(QWidget *pai, const char *nome, const QString &texto);
QDateEdit *campoDeData(QWidget *pai, const char *nome, const QDate &data = QDate::currentDate());
// Ctrl+K: the screen capture of `tela`; true when the key was that one.
bool capturaPelaTecla(QWidget *tela, const QKeyEvent *e);
// The report screens' keys: Escape closes `tela`, F1 clicks `ajuda`, Ctrl+K captures it; true
// (and the key accepted) when the key was one of them.
bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e, QAbstractButton *ajuda);

} // namespace cv::delivery
