#pragma once
// Keystrokes sent to a widget as if typed (the keyboard navigator and screen tests use them).

#include <QString>
#include <Qt>

class QWidget;

namespace cv::ui {

void pressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {});
void typeText(QWidget *target, const QString &text);

} // namespace cv::ui
