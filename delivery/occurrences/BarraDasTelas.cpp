/*
 * Builds the named buttons and date fields that the delivery screens place on themselves, and
 * handles the keys they have in common. Each builder hands its widget to a parent or a bar that
 * owns it, so callers delete nothing. teclaDoRelatorio tries its own two keys first and leaves the
 * rest to capturaPelaTecla.
 */
#include "delivery/occurrences/BarraDasTelas.h"
#include "platform/ui/DateEdit.h"

#include "platform/ui/Mdi.h"

#include <QDateEdit>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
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

QPushButton *botaoDaTela(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QDateEdit *campoDeData(QWidget *pai, const char *nome, const QDate &data)
{
    auto *d = new cv::ui::DateEdit(data, pai);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    // In Qt's format MM is the month; mm would mean minutes.
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

bool capturaPelaTecla(QWidget *tela, const QKeyEvent *e)
{
    // The modifier test is a mask, so Ctrl+Shift+K counts as well.
    if (e->key() != Qt::Key_K || !(e->modifiers() & Qt::ControlModifier))
        return false;
    // With no hook installed nothing is captured, yet the key still counts as handled.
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
