#pragma once
// "When the user leaves this field": Tab, Shift+Tab, a click or a shortcut elsewhere in the
// window, as the original screens' exit handlers ran; not when the program moves the focus,
// when another window takes it, or on a click on one of `except` (a button that runs the same
// action itself).

#include <QList>
#include <functional>

class QWidget;

namespace cv::ui {

void onFieldExit(QWidget *field, std::function<void()> action, QList<QWidget *> except = {});

} // namespace cv::ui
