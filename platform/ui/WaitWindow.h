#pragma once
// A wait window stays on top of everything, so while a message box, question or other modal
// dialog is up it steps aside (runModal does this) and comes back once the dialog is answered.

class QWidget;

namespace cv::ui {

// Marks `window` as a wait window; unmarked when it is done, it is not brought back.
void markAsWaitWindow(QWidget *window, bool on = true);
bool isWaitWindow(const QWidget *window);

// Hides the visible wait windows for its lifetime; those still alive come back after.
class WaitWindowsAside {
public:
    WaitWindowsAside();
    ~WaitWindowsAside();
    WaitWindowsAside(const WaitWindowsAside &) = delete;
    WaitWindowsAside &operator=(const WaitWindowsAside &) = delete;
private:
    struct Hidden;
    Hidden *m_hidden;
};

} // namespace cv::ui
