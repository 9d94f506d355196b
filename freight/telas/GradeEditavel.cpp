#include "freight/telas/GradeEditavel.h"

#include "platform/data/DataSetModel.h"

#include <QDoubleSpinBox>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>

namespace cv::freight {

namespace {

class EditorBrasileiro : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *e = QStyledItemDelegate::createEditor(parent, option, index);
        if (e)
            e->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        // Percentages and measures carry more than two decimals.
        if (auto *d = qobject_cast<QDoubleSpinBox *>(e))
            d->setDecimals(4);
        return e;
    }
};

} // namespace

void GradeEditavel(QTableView *grade)
{
    if (auto *m = qobject_cast<data::DataSetModel *>(grade->model()))
        m->setReadOnly(false);
    grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grade->setItemDelegate(new EditorBrasileiro(grade));
}

} // namespace cv::freight
