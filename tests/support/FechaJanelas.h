#pragma once
// Deletes the top-level windows a test left open that `escolhe` picks. They are chosen first and
// deleted afterwards, guarded: deleting one window also deletes its own top-level children
// (popups, tool-bar extensions), which a single pass over the list would then touch.

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace cv::test {

inline void fechaJanelas(const std::function<bool(QWidget *)> &escolhe)
{
    QList<QPointer<QWidget>> escolhidas;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (escolhe(w))
            escolhidas << w;
    for (const QPointer<QWidget> &w : escolhidas)
        delete w.data();
}

} // namespace cv::test
