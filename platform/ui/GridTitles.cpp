/*
 * Keeps table columns at least as wide as their titles. A filter on the application object sees a
 * horizontal table header being shown and hands it to keepTitlesWhole(), which widens it once and
 * connects to its signals so that later changes are corrected too. titleWidth() supplies the
 * minimum for both paths.
 */
#include "platform/ui/GridTitles.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTableView>

namespace cv::ui {

namespace {

// Dynamic property that marks a header as already connected.
const char *const kGuarded = "cvTitlesWhole";

void widen(QHeaderView *header)
{
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const int minimum = titleWidth(header, i);
        // Stretched sections get their size from the header itself, so setting one here would work
        // against it.
        if (header->sectionSize(i) < minimum && header->sectionResizeMode(i) != QHeaderView::Stretch)
            header->resizeSection(i, minimum);
    }
}

} // namespace

// Hooks the horizontal header of every table view the first time it is shown.
class Vigia : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *header = qobject_cast<QHeaderView *>(watched);
                header && header->orientation() == Qt::Horizontal && qobject_cast<QTableView *>(header->parentWidget()))
                keepTitlesWhole(header);
        return false;
    }
};

int titleWidth(const QHeaderView *header, int section)
{
    const QAbstractItemModel *model = header->model();
    if (!model)
        return 0;
    const QString title = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    if (title.isEmpty())
        return 0;
    // the header's own margins on both sides, and room for the sort arrow of a sorted column
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int largest = 0;
    for (const QString &line : title.split(QLatin1Char('\n')))
        largest = std::max(largest, header->fontMetrics().horizontalAdvance(line));
    // With a widest line of 80 pixels and a margin of 4 this gives 96, plus the arrow's size while
    // the header shows a sort indicator. The arrow's room is added for any section, sorted or not.
    return largest + 4 * margin + (header->isSortIndicatorShown() ? header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) : 0);
}

void keepTitlesWhole(QHeaderView *header)
{
    // Show events come again each time a header reappears; without the mark its signals would be
    // connected once more each time.
    if (!header || header->property(kGuarded).toBool())
        return;
    header->setProperty(kGuarded, true);
    QPointer<QHeaderView> h(header);
    auto again = [h] {
        if (h)
            widen(h);
    };
    QObject::connect(header, &QHeaderView::sectionResized, header, [h](int section, int, int size) {
        // Size 0 is what hiding a section reports, so it is let through. The resize emits this
        // signal again, but the new size is no longer below the minimum and the chain ends.
        if (h && size > 0 && size < titleWidth(h, section) && h->sectionResizeMode(section) != QHeaderView::Stretch)
            h->resizeSection(section, titleWidth(h, section));
    });
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, again);
    QObject::connect(header, &QHeaderView::geometriesChanged, header, again);
    widen(header);
}

} // namespace cv::ui

namespace {
void instalaVigiaDeTitulos()
{
    // An application without widgets has no headers to watch, so the filter is left out there. The
    // application object owns it.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        qApp->installEventFilter(new cv::ui::Vigia(qApp));
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(instalaVigiaDeTitulos)
