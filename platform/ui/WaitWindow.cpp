/*
 * Flags a widget as a wait window through a dynamic property, and hides the flagged visible ones
 * for as long as a WaitWindowsAside object lives. The constructor records what it hid, so the
 * destructor brings back nothing else.
 */
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace cv::ui {

namespace {
const char *const kProperty = "cvWaitWindow";
}

struct WaitWindowsAside::Hidden {
    // QPointer turns null when its window is deleted meanwhile, so the destructor can skip it.
    QList<QPointer<QWidget>> windows;
};

void markAsWaitWindow(QWidget *window, bool on)
{
    if (window)
        window->setProperty(kProperty, on);
}

bool isWaitWindow(const QWidget *window)
{
    return window && window->property(kProperty).toBool();
}

WaitWindowsAside::WaitWindowsAside()
    : m_hidden(new Hidden)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (isWaitWindow(w) && w->isVisible()) {
            m_hidden->windows.append(w);
            w->hide();
        }
}

WaitWindowsAside::~WaitWindowsAside()
{
    // A wait window closed while the dialog was up stays closed.
    for (const QPointer<QWidget> &w : std::as_const(m_hidden->windows))
        if (w && isWaitWindow(w) && w->isHidden()) {
            w->show();
            w->raise();
        }
    delete m_hidden;
}

} // namespace cv::ui
