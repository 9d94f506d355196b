/*
 * Unlocks a view's model and sets its edit triggers, so the model must already be attached.
 */
#include "freight/telas/GradeEditavel.h"

#include "platform/data/DataSetModel.h"

#include <QTableView>

namespace cv::freight {

void GradeEditavel(QTableView *grade)
{
    // With another model type, or none, only the triggers change.
    if (auto *m = qobject_cast<data::DataSetModel *>(grade->model()))
        m->setReadOnly(false);
    grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

} // namespace cv::freight
