#pragma once
// Every modal dialog is shown through runModal, so tests can answer dialogs without
// blocking: a test runner receives the built dialog, acts on it and returns its result.

#include <functional>

class QDialog;

namespace cv::ui {

using ModalRunner = std::function<int(QDialog &)>;

// Shows `dialog` modally with the runner in force and returns the dialog's result code.
int runModal(QDialog &dialog);

// Centres `dialog` over its parent's window (the active window when it has none), no larger
// than the screen's work area. runModal does it before showing a dialog.
void placeOverParent(QDialog &dialog);

// Replaces the runner; an empty function puts back the default (QDialog::exec).
void setModalRunner(ModalRunner runner);

// Installs a runner for the lifetime of the object, then restores the previous one.
class ScopedModalRunner {
public:
    explicit ScopedModalRunner(ModalRunner runner);
    ~ScopedModalRunner();
    ScopedModalRunner(const ScopedModalRunner &) = delete;
    ScopedModalRunner &operator=(const ScopedModalRunner &) = delete;
    int calls() const { return m_calls; }
private:
    ModalRunner m_previous;
    int m_calls = 0;
};

} // namespace cv::ui
