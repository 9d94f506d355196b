/*
 * Offers a search screen's key press to the shared keys first, then moves one record back or
 * forward in the data set.
 */
#include "loads/sectors/TeclasDaConsulta.h"

#include "platform/data/ClientDataSet.h"
#include "shell/DiversosTela.h"

#include <QKeyEvent>
#include <QWidget>

namespace cv::loads::sectors {

bool teclaDaConsulta(QWidget *tela, const QKeyEvent *e, data::ClientDataSet *ds, int anterior, int proxima)
{
    if (shell::TeclaComumDaTela(tela, e))
        return true;
    // An inactive data set or a held modifier leaves the key to the caller.
    if (!ds || !ds->active() || e->modifiers() != Qt::NoModifier || (e->key() != anterior && e->key() != proxima))
        return false;
    if (e->key() == anterior)
        ds->prior();
    else
        ds->next();
    return true;
}

} // namespace cv::loads::sectors
