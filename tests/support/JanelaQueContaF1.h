#pragma once
// Stands for the main window in tests of the help key: F1 reaching it would start the remote
// assistance, so a screen that names F1 as its own help key must stop it first.

#include <QKeyEvent>
#include <QWidget>

namespace cv::test {

class JanelaQueContaF1 : public QWidget {
public:
    int f1 = 0;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_F1)
            ++f1;
        QWidget::keyPressEvent(e);
    }
};

} // namespace cv::test
