#pragma once
// Work screens live inside the main window's QMdiArea. A screen is opened once: asking for
// it again brings the open one to the front. Screens free themselves when closed.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace cv::ui {

// Top-left corner that centres a window of `size` over `picture`, kept inside `bounds`
// when the window fits there.
QPoint centredOver(const QSize &size, const QRect &picture, const QRect &bounds = {});

// Puts `screen` into `area` as a sub-window that is deleted with the screen on close,
// centred over `picture` (area coordinates; the whole area when empty), and shows it.
QMdiSubWindow *openInMdi(QMdiArea *area, QWidget *screen, const QRect &picture = {});

// Screens opened by openInMdi ask `question` (Yes leaves) before a close or Escape discards
// what the user changed: a dataset of the screen in edit or insert with a field changed since.
// Empty (the default): no question.
void setUnsavedChangesQuestion(const QString &question);
// Whether a dataset of `screen` holds such a change.
bool hasUnsavedChanges(const QWidget *screen);

// The last open screen of `className` (or of a class derived from it), else nullptr.
QWidget *findOpenScreen(QMdiArea *area, const QString &className);

// Restores `screen` to its normal size, brings it to the front and focuses it.
void bringToFront(QWidget *screen);

// Brings an open screen of `className` to the front, or creates one from the screen
// registry and opens it. Returns the screen, or nullptr when the class is unknown.
QWidget *openScreen(QMdiArea *area, const QString &className, const QRect &picture = {});

// The same asked from the screen `from`: in the main window `from` lives in, else among the
// top-level windows (the open one restored to normal size and brought forward, else a new one shown).
QWidget *openScreenBeside(QWidget *from, const QString &className);

} // namespace cv::ui
