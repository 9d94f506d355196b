/*
 * Moves the focus on Enter and the arrow keys through an event filter on the application object,
 * which sees a key press before the focused widget does. For such a press, eventFilter asks tecla,
 * which compares the kinds that tipoDoControle finds for the widget with the list for that key. On
 * a match the key is swallowed and a made-up Tab or Shift+Tab goes to the window, with a walk
 * along the focus chain as fallback. The lists are public and read at the moment of the key press,
 * so a change to them takes effect at once.
 */
#include "shell/NavegadorDeTeclas.h"

#include "platform/ui/KeyInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QWidget>

namespace cv::shell {

namespace {

QStringList linhas(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *s : l)
        r << QString::fromLatin1(s);
    return r;
}

// Qt classes and ours under the names the lists use.
const struct { const char *qt, *tipo; } kTipos[] = {
    {"cv::ui::DBEdit", "TDBEdit"},           {"cv::ui::MaskEdit", "TMaskEdit"},   {"cv::ui::DBComboBox", "TDBComboBox"},
    {"cv::ui::DBCheckBox", "TDBCheckBox"},   {"cv::ui::DBDateEdit", "TDBDateEdit"}, {"QLineEdit", "TEdit"},
    {"QComboBox", "TComboBox"},              {"QListWidget", "TListBox"},         {"QListView", "TListBox"},
    {"QCheckBox", "TCheckBox"},              {"QTabBar", "TPageControl"},         {"QPushButton", "TButton"},
    {"QDateEdit", "TDateEdit"},              {"QDateTimeEdit", "TDateTimePicker"}, {"QDoubleSpinBox", "TCurrencyEdit"},
    {"QSpinBox", "TNumEdit"},                {"QTableView", "TdxDBGrid"},         {"QTreeView", "TdxDBGrid"},
};

// Only the list side is trimmed, because entries such as "TEdit " carry trailing blanks. An empty
// list gives false, so its key is left to the control.
bool contem(const QStringList &lista, const QStringList &tipos)
{
    for (const QString &t : tipos)
        for (const QString &l : lista)
            if (l.trimmed().compare(t, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

} // namespace

NavegadorDeTeclas::NavegadorDeTeclas(QObject *parent) : QObject(parent)
{
    // MudaEsquerda and MudaDireita are not filled here: Left and Right stay with the control until
    // a caller adds kinds to those lists.
    MudaEnter = linhas({"TEdit ", "TNumEdit", "TDBNumEdit", "TMaskEdit ", "TRxCalcEdit", "TDBDateEdit", "TDateEdit  ",
                        "TCurrencyEdit ", "TComboBox", "TListBox", "TRxDBCalcEdit", "TRxCurrency", "TCurrency", "TDBCalcEdit",
                        "TRxCalcEdit", "TDBComboBox", "TDBEdit", "TRxDBComboBox", "TDBLookupComboBox", "TPageControl", "TabSheet",
                        "TCheckBox", "TDBCheckBox", "TComboEdit", "TDirectoryEdit", "TFileListBox", "TCheckListBox"});
    MudaCima = linhas({"TEdit", "TMaskEdit", "TRxCalcEdit", "TDBDateEdit", "TDateEdit", "TCurrencyEdit", "TComboBox", "TListBox",
                       "TRxDBCalcEdit", "TRxCurrency", "TCurrency", "TDBCalcEdit", "TRxCalcEdit", "TDBComboBox", "TDBComboEdit",
                       "TDBEdit", "TRxDBComboBox", "TDBLookupComboBox", "TPageControl", "TTabSheet", "TCheckBox", "TDBCheckBox",
                       "TRxDBComboEdit", "TBitBtn", "TButton"});
    // A copy, not a link: kinds added to MudaCima later do not reach MudaBaixo, so listasDoMenu
    // appends to both.
    MudaBaixo = MudaCima;
    setActive(true);
}

NavegadorDeTeclas::~NavegadorDeTeclas() { setActive(false); }

void NavegadorDeTeclas::listasDoMenu()
{
    MudaEnter << linhas({"TRzEdit", "TDateTimePicke", "TdxDBGrid", "TDateTimePicker", "TRzMaskEdit"});
    MudaCima << QStringLiteral("TRzEdit");
    MudaBaixo << QStringLiteral("TRzEdit");
}

void NavegadorDeTeclas::setActive(bool ativo)
{
    // Keeps installing and removing in pairs, and lets the destructor call this on a navigator
    // already switched off.
    if (ativo == m_ativo)
        return;
    m_ativo = ativo;
    if (auto *app = QCoreApplication::instance()) {
        if (ativo)
            app->installEventFilter(this);
        else
            app->removeEventFilter(this);
    }
}

QStringList NavegadorDeTeclas::tipoDoControle(const QWidget *w)
{
    QStringList tipos;
    // The property adds a kind ahead of those found by class; it does not replace them.
    const QVariant proprio = w->property("cvTipoDoControle");
    if (proprio.isValid())
        tipos << proprio.toString();
    // Climbs to the base classes, so a subclass missing from the table still answers to its
    // parent's kind. A QDateEdit gives "TDateEdit" and then, through QDateTimeEdit,
    // "TDateTimePicker".
    for (const QMetaObject *m = w->metaObject(); m; m = m->superClass())
        for (const auto &t : kTipos)
            if (qstrcmp(m->className(), t.qt) == 0)
                tipos << QString::fromLatin1(t.tipo);
    return tipos;
}

bool NavegadorDeTeclas::tecla(const QWidget *w, int key, bool &paraTras) const
{
    const QStringList tipos = tipoDoControle(w);
    paraTras = key == Qt::Key_Left || key == Qt::Key_Up;
    switch (key) {
    case Qt::Key_Return:
    // A widget with this property set to true keeps Enter for itself, whatever its kind.
    case Qt::Key_Enter: return !w->property(ui::kOwnEnterProperty).toBool() && contem(MudaEnter, tipos);
    case Qt::Key_Left: return contem(MudaEsquerda, tipos);
    case Qt::Key_Right: return contem(MudaDireita, tipos);
    case Qt::Key_Up: return contem(MudaCima, tipos);
    case Qt::Key_Down: return contem(MudaBaixo, tipos);
    default: return false;
    }
}

bool NavegadorDeTeclas::eventFilter(QObject *obj, QEvent *ev)
{
    if (ev->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(obj);
    QWidget *foco = QApplication::focusWidget();
    // An application filter also sees the press on its way to other receivers, such as a parent
    // after the child ignored it. Acting only on the focus widget avoids moving twice for one key.
    if (!w || !foco || w != foco)
        return false;
    const auto *k = static_cast<QKeyEvent *>(ev);
    // Shift is not tested, so Shift+Enter moves forward just as Enter does.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    bool paraTras = false;
    if (!tecla(foco, k->key(), paraTras))
        return false;
    // as Tab or Shift+Tab would move it on the active window
    QKeyEvent tab(QEvent::KeyPress, paraTras ? Qt::Key_Backtab : Qt::Key_Tab, paraTras ? Qt::ShiftModifier : Qt::NoModifier);
    // This Tab passes through the same filter, which lets it go: tecla has no case for Tab or
    // Backtab.
    QCoreApplication::sendEvent(foco->window(), &tab);
    if (QApplication::focusWidget() == foco) {
        // the window did not take the Tab (a child window inside the MDI area): move inside it
        QWidget *proximo = paraTras ? foco->previousInFocusChain() : foco->nextInFocusChain();
        // The focus chain is a ring. The walk stops at the first visible, enabled widget that
        // accepts Tab, or back at foco when there is none, and then the focus stays.
        while (proximo && proximo != foco && !(proximo->focusPolicy() & Qt::TabFocus && proximo->isVisible() && proximo->isEnabled()))
            proximo = paraTras ? proximo->previousInFocusChain() : proximo->nextInFocusChain();
        if (proximo && proximo != foco)
            proximo->setFocus(paraTras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    // The key counts as used even when no other widget could take the focus, so the control does
    // not get it.
    return true;
}

} // namespace cv::shell
