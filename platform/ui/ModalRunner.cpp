/*
 * Shows modal dialogs either through the installed runner or, when there is none, by placing the
 * dialog over its window and calling exec(). The runner lives in one function-local static that
 * setModalRunner and ScopedModalRunner both change.
 */
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/WaitWindow.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

namespace cv::ui {

namespace {
ModalRunner &current()
{
    static ModalRunner runner;
    return runner;
}
} // namespace

void placeOverParent(QDialog &dialog)
{
    QWidget *over = dialog.parentWidget() ? dialog.parentWidget()->window() : QApplication::activeWindow();
    if (over == &dialog)
        over = nullptr;
    QScreen *screen = over ? over->screen() : dialog.screen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
    // A dialog nobody has resized yet has no meaningful size, so its hint is used for centring.
    QSize size = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
    if (work.isValid() && (size.width() > work.width() || size.height() > work.height())) {
        size = size.boundedTo(work.size());
        dialog.resize(size);
    }
    // Without a window to sit over, Qt's own placement (centre of the screen) stands.
    if (over && over->isVisible())
        dialog.move(centredOver(size, over->geometry(), work));
}

int runModal(QDialog &dialog)
{
    const WaitWindowsAside aside;
    // An installed runner gets the dialog as built: it is neither placed nor shown here.
    if (const auto &r = current())
        return r(dialog);
    placeOverParent(dialog);
    return dialog.exec();
}

void setModalRunner(ModalRunner runner)
{
    current() = std::move(runner);
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner)
    : m_previous(current())
{
    // The wrapper captures this to count calls, so the object must stay where it is until its
    // destructor puts the previous runner back.
    current() = [this, runner = std::move(runner)](QDialog &d) {
        ++m_calls;
        return runner(d);
    };
}

ScopedModalRunner::~ScopedModalRunner()
{
    current() = std::move(m_previous);
}

} // namespace cv::ui
