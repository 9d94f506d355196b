#include "delivery/occurrences/BarraDasTelas.h"

#include "platform/ui/Mdi.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>

namespace cv::delivery {

QToolButton *botaoDaBarra(QToolBar *barra, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    barra->addWidget(b);
    return b;
}

bool capturaPelaTecla(QWidget *tela, const QKeyEvent *e)
{
    if (e->key() != Qt::Key_K || !(e->modifiers() & Qt::ControlModifier))
        return false;
    if (ui::screenHooks().capture)
        ui::screenHooks().capture(tela, tela->objectName() + QStringLiteral(" - ") + tela->windowTitle());
    return true;
}

bool teclaDoRelatorio(QWidget *tela, QKeyEvent *e, QAbstractButton *ajuda)
{
    if (e->key() == Qt::Key_Escape)
        tela->close();
    else if (e->key() == Qt::Key_F1)
        ajuda->click();
    else if (!capturaPelaTecla(tela, e))
        return false;
    e->accept();
    return true;
}

} // namespace cv::delivery
