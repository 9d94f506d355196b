#pragma once
// Keystrokes sent to a widget as if typed (the keyboard navigator and screen tests use them).

#include <QString>
#include <Qt>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace cv::ui {

// Enter or Return in a search text presses its search button (once: a dialog's default button
// does not run too). For texts where Enter means nothing else.
void searchOnEnter(QLineEdit *text, QAbstractButton *button);
// Enter or Return in `field` moves on as Tab does, rather than pressing the dialog's default
// button on a row the user did not choose yet.
void tabOnEnter(QWidget *field);
// Marks `field` as taking Enter itself (a key a bar-code scanner ends with Enter, say): the
// main window's Enter-as-Tab leaves its Enter to it. Arrows still move on as before.
inline constexpr char kOwnEnterProperty[] = "cvEnterProprio";
void keepOwnEnter(QWidget *field);

void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {});
void typeText(QWidget *target, const QString &text);

} // namespace cv::ui
