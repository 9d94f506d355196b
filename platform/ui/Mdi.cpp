#include "platform/ui/Mdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace cv::ui {

namespace {

QString &unsavedChangesQuestion()
{
    static QString question;
    return question;
}

// Sees the close before the screen's own handler does; a "No" keeps the screen and its work.
class UnsavedChangesGuard : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != parent() || m_asking)
            return false;
        // A dialog screen goes on Escape by rejecting, without the close the question waits for.
        const bool escape = event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
                            && qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Close && !escape)
            return false;
        const QString &question = unsavedChangesQuestion();
        if (question.isEmpty() || !hasUnsavedChanges(static_cast<QWidget *>(watched)))
            return false;
        m_asking = true;
        const bool leave = askYesNo(question);
        m_asking = false;
        if (leave)
            return false;
        event->ignore();
        return true;   // "No": neither the close nor the Escape reaches the screen
    }

private:
    bool m_asking = false;
};

} // namespace

void setUnsavedChangesQuestion(const QString &question) { unsavedChangesQuestion() = question; }

bool hasUnsavedChanges(const QWidget *screen)
{
    const auto dataSets = screen->findChildren<data::ClientDataSet *>();
    for (const data::ClientDataSet *ds : dataSets)
        if (ds->active() && ds->isEditing() && ds->modified())
            return true;
    // Escape leaves the focus where it is: what was typed in a field is not in its dataset yet.
    const auto widgets = screen->findChildren<QWidget *>();
    for (QWidget *w : widgets)
        if (const DataControl *c = DataControl::of(w); c && c->holdsTypedValue() && c->dataSet() && c->dataSet()->isEditing())
            return true;
    return false;
}

QPoint centredOver(const QSize &size, const QRect &picture, const QRect &bounds)
{
    int x = picture.x() + (picture.width() - size.width()) / 2;
    int y = picture.y() + (picture.height() - size.height()) / 2;
    if (bounds.isValid()) {
        if (size.width() <= bounds.width())
            x = std::clamp(x, bounds.left(), bounds.right() + 1 - size.width());
        else
            x = bounds.left();
        if (size.height() <= bounds.height())
            y = std::clamp(y, bounds.top(), bounds.bottom() + 1 - size.height());
        else
            y = bounds.top();
    }
    return {x, y};
}

QMdiSubWindow *openInMdi(QMdiArea *area, QWidget *screen, const QRect &picture)
{
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->installEventFilter(new UnsavedChangesGuard(screen));
    QMdiSubWindow *sub = area->addSubWindow(screen);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A screen that closes itself takes its frame along.
    QObject::connect(screen, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
    sub->setWindowTitle(screen->windowTitle());
    sub->adjustSize();
    const QRect view = area->viewport()->rect();
    // A screen wider or taller than the area shrinks to it, so no part of it opens out of
    // reach: toolbars fold, tab bars and register pages scroll. Only a minimum the screen set
    // itself stops it.
    if (view.isValid() && (sub->width() > view.width() || sub->height() > view.height()))
        sub->resize(sub->size().boundedTo(view.size()).expandedTo(sub->minimumSize()));
    sub->move(centredOver(sub->size(), picture.isValid() ? picture : view, view));
    sub->show();
    area->setActiveSubWindow(sub);
    return sub;
}

QWidget *findOpenScreen(QMdiArea *area, const QString &className)
{
    QWidget *found = nullptr;
    const auto subs = area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subs)
        if (sub->widget() && screenIsA(sub->widget(), className))
            found = sub->widget();
    return found;
}

void bringToFront(QWidget *screen)
{
    if (!screen)
        return;
    auto *sub = qobject_cast<QMdiSubWindow *>(screen->parentWidget());
    QWidget *frame = sub ? static_cast<QWidget *>(sub) : screen;
    frame->showNormal();
    frame->raise();
    if (sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    else
        frame->activateWindow();
    screen->setFocus();
}

QWidget *openScreen(QMdiArea *area, const QString &className, const QRect &picture)
{
    if (QWidget *open = findOpenScreen(area, className)) {
        bringToFront(open);
        return open;
    }
    QWidget *screen = createScreen(className);
    if (!screen)
        return nullptr;
    openInMdi(area, screen, picture);
    return screen;
}

QWidget *openScreenBeside(QWidget *from, const QString &className)
{
    QMdiArea *area = nullptr;
    for (QWidget *w = from; w && !area; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            area = sub->mdiArea();
    QWidget *open = area ? findOpenScreen(area, className) : nullptr;
    if (!open && !area)
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && screenIsA(w, className))
                open = w;
    if (open) {
        bringToFront(open);
        open->showNormal();
        return open;
    }
    open = area ? openScreen(area, className) : createScreen(className);
    if (open && !area)
        open->show();
    return open;
}

} // namespace cv::ui
