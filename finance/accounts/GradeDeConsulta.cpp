/*
 * Builds a read-only table view on a dataset and keeps the two on the same row. Dataset scrolls
 * and model resets move the grid's current row, and a new current row in the grid moves the
 * dataset; each direction first compares positions, which stops them from calling each other
 * endlessly. The model and the connections live with the grid, so the caller only places the
 * widget.
 */
#include "finance/accounts/GradeDeConsulta.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"

#include <QHeaderView>
#include <QTableView>

namespace cv::finance::contas {

QTableView *gradeDeConsulta(data::ClientDataSet *ds, const QList<ColunaDaGrade> &colunas, const char *nome, QWidget *pai)
{
    auto *grade = new QTableView(pai);
    grade->setObjectName(QLatin1String(nome));
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *modelo = new data::DataSetModel(grade);
    modelo->setReadOnly(true);
    QList<data::DataSetModel::Column> cs;
    for (const ColunaDaGrade &c : colunas)
        cs << data::DataSetModel::Column{QLatin1String(c.campo), QString::fromUtf8(c.titulo), c.largura, {}};
    modelo->setColumns(cs);
    modelo->setDataSet(ds);
    grade->setModel(modelo);
    const auto segue = [grade, modelo] {
        // the model lets go of a dataset being destroyed, and says so with a reset
        const data::ClientDataSet *d = modelo->dataSet();
        // recNo counts from 1 and model rows from 0, so record 3 is row 2. A closed or released
        // dataset gives -1 and leaves the grid alone.
        const int r = d && d->active() ? d->recNo() - 1 : -1;
        if (r >= 0 && r < modelo->rowCount() && grade->currentIndex().row() != r)
            grade->setCurrentIndex(modelo->index(r, 0));
    };
    // the declared widths, again whenever the rows are read anew (the view resets its sections)
    QList<int> larguras;
    for (const ColunaDaGrade &c : colunas)
        larguras << c.largura;
    const auto largura = [grade, larguras] {
        for (int i = 0; i < larguras.size(); ++i)
            if (larguras[i] > 0)
                grade->setColumnWidth(i, larguras[i]);
    };
    largura();
    // Connected after setModel, so this runs after the view's own reset handling and the widths
    // are not lost again.
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, largura);
    QObject::connect(ds, &data::ClientDataSet::scrolled, grade, segue);
    QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, segue);
    // setModel creates the selection model, so this connection must follow it. While the dataset
    // is editing, a click does not move it and the pending row stays current.
    QObject::connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, grade, [ds](const QModelIndex &i) {
        if (i.isValid() && ds->active() && !ds->isEditing() && ds->recNo() != i.row() + 1)
            ds->setRecNo(i.row() + 1);
    });
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, grade, [ds, modelo](int c) {
        // Only stored fields can serve as an index; a click on a calculated or lookup column does
        // nothing.
        if (const data::Field *f = modelo->fieldAt(c); f && f->fieldKind() == data::FieldKind::Data)
            ds->setIndexFieldNames(f->fieldName());
    });
    return grade;
}

} // namespace cv::finance::contas
