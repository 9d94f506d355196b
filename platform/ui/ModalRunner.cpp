#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitWindow.h"

#include <QDialog>

namespace cv::ui {

namespace {
ModalRunner &current()
{
    static ModalRunner runner;
    return runner;
}
} // namespace

int runModal(QDialog &dialog)
{
    const WaitWindowsAside aside;
    if (const auto &r = current())
        return r(dialog);
    return dialog.exec();
}

void setModalRunner(ModalRunner runner)
{
    current() = std::move(runner);
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner)
    : m_previous(current())
{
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
