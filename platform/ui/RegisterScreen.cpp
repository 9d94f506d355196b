/*
 * Builds and runs a register screen from a RegisterConfig: a list page with a grid, an edit page
 * with data-bound controls, and a toolbar whose buttons and function keys lead to the same steps.
 * Work on the dataset runs inside guard, which turns exceptions into messages and a false result.
 * The dataset's state decides which buttons are enabled, through stateChanged and habilitaBotoes.
 * Saving goes from confirmar through post to aplica, which sends the pending changes on. A
 * separate list dataset, when configured, feeds the grid and is kept in step when the page
 * changes.
 */
#include "platform/ui/RegisterScreen.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/GridTitles.h"
#include "platform/ui/MessageSink.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::ui {

// Installed on the application rather than on the screen, so that it sees keys before the focused
// child widget does; it only forwards to teclaDaJanela.
class RegisterScreen::Teclas : public QObject {
public:
    explicit Teclas(RegisterScreen *tela) : QObject(tela), m_tela(tela) {}
    bool eventFilter(QObject *watched, QEvent *event) override { return m_tela->teclaDaJanela(watched, event); }

private:
    RegisterScreen *m_tela;
};


namespace {
// A scroll area that asks for its whole page: the window opens as large as the form wants and
// the work area allows, and scrolls only beyond that (Qt's own hint stops at a few hundred pixels).
class PaginaRolavel : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Adds the width of the vertical scroll bar to the page's own hint, so that a bar that appears
    // does not squeeze the form sideways, and the frame on both sides.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int f = 2 * frameWidth();
        return widget()->sizeHint() + QSize(f + verticalScrollBar()->sizeHint().width(), f);
    }
};
} // namespace

using cv::data::ClientDataSet;
using cv::data::Field;
using cv::data::FieldType;

// One set of hooks shared by all register screens. Each hook may be left empty, and the callers
// here test it before the call.
ScreenHooks &screenHooks()
{
    static ScreenHooks hooks;
    return hooks;
}

RegisterScreen::RegisterScreen(RegisterConfig config, QWidget *parent)
    : QWidget(parent), m_config(std::move(config))
{
    // Ownership: a missing dataset is created as a child of the screen, one without a parent is
    // adopted and dies with the screen, and one that already has a parent is left to it. The list
    // dataset is adopted by the same rule.
    if (!m_config.dataSet)
        m_config.dataSet = new ClientDataSet(this);
    else if (!m_config.dataSet->parent())
        m_config.dataSet->setParent(this);
    // Connection, provider and command are set only when the configuration names them, so a
    // dataset prepared by the caller keeps its own settings.
    if (m_config.connection)
        m_config.dataSet->setRemoteServer(m_config.connection);
    if (!m_config.provider.isEmpty())
        m_config.dataSet->setProviderName(m_config.provider);
    if (!m_config.commandText.isEmpty())
        m_config.dataSet->setCommandText(m_config.commandText);
    if (m_config.listDataSet && !m_config.listDataSet->parent())
        m_config.listDataSet->setParent(this);
    setObjectName(m_config.objectName);
    setWindowTitle(m_config.caption);
    setAttribute(Qt::WA_DeleteOnClose);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar_Navegacao"));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(m_toolBar);

    const auto &c = m_config.captions;
    // With the F9/F10 key set, the previous and next buttons carry these key names instead of the
    // configured captions.
    const bool f9 = m_config.keys == NavigationKeys::F9F10;
    connect(addToolButton("ToolButton_Novo", c.novo, "Incluir Novo Registro - F5"), &QToolButton::clicked, this, &RegisterScreen::novo);
    connect(addToolButton("ToolButton_Salvar", c.confirmar, "Salvar F6"), &QToolButton::clicked, this, &RegisterScreen::confirmar);
    connect(addToolButton("ToolButton_Cancelar", c.cancelar, "Cancelar F7"), &QToolButton::clicked, this, &RegisterScreen::cancelar);
    connect(addToolButton("ToolButton_Deletar", c.deletar, "Deletar F8"), &QToolButton::clicked, this, &RegisterScreen::deletar);
    connect(addToolButton("ToolButton_Anterior", f9 ? QStringLiteral("F9 ") : c.anterior, "Registro Anterior"),
            &QToolButton::clicked, this, &RegisterScreen::anterior);
    connect(addToolButton("ToolButton_Proximo", f9 ? QStringLiteral("F10 ") : c.proximo, "Próximo Registro"),
            &QToolButton::clicked, this, &RegisterScreen::proximo);
    connect(addToolButton("ToolButton_Sair", c.fechar, "Sair - Esc"), &QToolButton::clicked, this, &RegisterScreen::fechar);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_gridPage = new QWidget(m_pages);
    m_gridPage->setObjectName(QStringLiteral("TabSheet_Consulta"));
    // The edit page scrolls: a form taller than the work area keeps every field in reach.
    m_editTab = new PaginaRolavel(m_pages);
    m_editTab->setObjectName(QStringLiteral("ScrollBox_Cadastro"));
    m_editTab->setWidgetResizable(true);
    m_editTab->setFrameShape(QFrame::NoFrame);
    m_editPage = new QWidget;
    m_editPage->setObjectName(QStringLiteral("Panel_Cadastro"));
    m_editTab->setWidget(m_editPage);
    m_pages->addTab(m_gridPage, c.consulta);
    m_pages->addTab(m_editTab, c.cadastro);
    // Connected after both pages are in, because a tab widget also reports a page change when its
    // first page is added.
    connect(m_pages, &QTabWidget::currentChanged, this, &RegisterScreen::mudouDePagina);
    layout->addWidget(m_pages, 1);
    buildGrid();
    buildFields();

    // Editing can start without the Novo button, for instance by typing in a bound control, so the
    // buttons follow the dataset's state and not only the toolbar actions.
    connect(m_config.dataSet, &ClientDataSet::stateChanged, this, [this] {
        habilitaBotoes(!m_config.dataSet->isEditing());
    });
    habilitaBotoes(true);
    m_teclas = new Teclas(this);
    qApp->installEventFilter(m_teclas);
}

RegisterScreen::~RegisterScreen()
{
    // The filter object is a child and would be deleted only in the base destructor. Taking it off
    // first keeps application events from reaching teclaDaJanela while the members are already
    // gone.
    qApp->removeEventFilter(m_teclas);
}

void RegisterScreen::buildGrid()
{
    auto *gl = new QVBoxLayout(m_gridPage);
    gl->setContentsMargins(0, 0, 0, 0);
    m_grid = new QTableView(m_gridPage);
    m_grid->setObjectName(QStringLiteral("DBGrid_Consulta"));
    auto *model = new cv::data::DataSetModel(m_grid);
    // The grid only shows rows; changes are made through the controls of the edit page.
    model->setReadOnly(true);
    QList<cv::data::DataSetModel::Column> cols;
    for (const GridColumn &c : m_config.columns)
        cols << cv::data::DataSetModel::Column{c.field, c.caption, c.width, c.format};
    model->setColumns(cols);
    model->setDataSet(gridDataSet());
    m_grid->setModel(model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionsClickable(true);
    gl->addWidget(m_grid);

    // Runs now and again after each model reset, since widths fitted to content depend on the rows
    // just read.
    auto applyWidths = [this, model] {
        const auto cols = model->columns();
        for (int i = 0; i < model->columnCount(); ++i) {
            if (i < cols.size() && cols.at(i).width > 0) {
                m_grid->setColumnWidth(i, cols.at(i).width);
            } else {
                // Undeclared widths fit the rows read, within reason.
                m_grid->resizeColumnToContents(i);
                QFont bold = m_grid->horizontalHeader()->font();
                bold.setBold(true);
                const int title = QFontMetrics(bold).horizontalAdvance(model->headerData(i, Qt::Horizontal).toString()) + 16;
                // The wider of content and bold title counts, up to 320 pixels: content 90 and
                // title 120 give 120, content 500 gives 320.
                m_grid->setColumnWidth(i, std::min(std::max(m_grid->columnWidth(i), title), 320));
            }
        }
    };
    connect(model, &QAbstractItemModel::modelReset, this, applyWidths);
    applyWidths();
    keepTitlesWhole(m_grid->horizontalHeader());
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &RegisterScreen::ordenaPelaColuna);

    // The grid's row and the dataset's current row follow each other.
    auto follow = [this, model] {
        // the model lets go of a dataset being destroyed, and says so with a reset
        ClientDataSet *ds = model->dataSet();
        if (!ds)
            return;
        // recNo counts from 1 and grid rows from 0, so record 5 is row 4. A closed dataset gives
        // -1, which selects nothing.
        const int r = ds->active() ? ds->recNo() - 1 : -1;
        // The comparison with the current row here and the one with recNo in the handler below
        // stop the two from calling each other in a circle. The current column is kept, so the
        // grid does not jump sideways.
        if (r >= 0 && r < model->rowCount() && m_grid->currentIndex().row() != r)
            m_grid->setCurrentIndex(model->index(r, std::max(m_grid->currentIndex().column(), 0)));
    };
    connect(gridDataSet(), &ClientDataSet::scrolled, this, follow);
    connect(model, &QAbstractItemModel::modelReset, this, follow);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        ClientDataSet *ds = gridDataSet();
        if (!cur.isValid() || !ds->active() || ds->recNo() == cur.row() + 1)
            return;
        // Moving the record can throw, and an exception must not leave a slot called from Qt's
        // event handling.
        guard([&] { ds->setRecNo(cur.row() + 1); });
    });
}

// Creates one control per configured field, in the order of the configuration, and notes it in
// m_controls for control(). With no fields the edit page gets no layout here, which leaves it free
// for a screen that lays out its own.
void RegisterScreen::buildFields()
{
    if (m_config.fields.isEmpty())
        return;
    auto *form = new QFormLayout(m_editPage);
    ClientDataSet *ds = m_config.dataSet;
    for (const EditField &f : m_config.fields) {
        QWidget *w = nullptr;
        switch (f.kind) {
        case EditKind::Text:
        case EditKind::CnpjCpf: {
            auto *e = new DBEdit(m_editPage);
            // Each control gets its options before setDataField binds it. Upper case is applied to
            // plain text only, not to the CNPJ/CPF edit.
            e->setUpperCase(f.upperCase && f.kind == EditKind::Text);
            e->setCnpjCpf(f.kind == EditKind::CnpjCpf);
            e->setDataField(ds, f.field);
            w = e;
            break;
        }
        case EditKind::Date: {
            auto *e = new DBDateEdit(m_editPage);
            e->setDataField(ds, f.field);
            w = e;
            break;
        }
        case EditKind::Combo: {
            auto *e = new DBComboBox(m_editPage);
            e->addItems(f.items);
            e->setDataField(ds, f.field);
            w = e;
            break;
        }
        case EditKind::Check: {
            auto *e = new DBCheckBox(QString(), m_editPage);
            e->setValues(f.checked, f.unchecked);
            e->setDataField(ds, f.field);
            w = e;
            break;
        }
        case EditKind::Memo: {
            auto *e = new DBMemo(m_editPage);
            e->setDataField(ds, f.field);
            w = e;
            break;
        }
        case EditKind::Lookup: {
            auto *e = new LookupField(f.lookup, m_editPage);
            e->setConnection(m_config.connection);
            const LookupSpec spec = f.lookup;
            // lookupSearch and openRecord are read when the user acts, not now, so they can be
            // assigned after the screen is built. Without lookupSearch the empty result counts as
            // a cancelled search. The spec is captured by value and does not depend on the loop's
            // field.
            e->search = [this, spec](const QString &typed) {
                return lookupSearch ? lookupSearch(spec, typed) : QString();
            };
            e->openRecord = [this](const QString &screen, const QString &code) {
                if (openRecord)
                    openRecord(screen, code);
            };
            e->setDataField(ds, f.field);
            w = e;
            break;
        }
        }
        // The fallback prefix is the same for every kind of control: a check box on field "Ativo"
        // is also called "DBEdit_Ativo".
        w->setObjectName(f.objectName.isEmpty() ? QStringLiteral("DBEdit_") + f.field : f.objectName);
        form->addRow(f.label.isEmpty() ? f.field : f.label, w);
        m_controls.append({f.field, w});
    }
}

// Compares names without regard to case and returns the first match, so a field configured twice
// gives its first control; null when the field has none.
QWidget *RegisterScreen::control(const QString &field) const
{
    for (const auto &[name, w] : m_controls)
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// Adds a button ahead of ToolButton_Sair, so buttons a screen adds later still leave the exit
// button last.
QToolButton *RegisterScreen::addToolButton(const QString &objectName, const QString &text, const QString &hint)
{
    auto *b = new QToolButton(m_toolBar);
    b->setObjectName(objectName);
    b->setText(text);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::TabFocus);
    QAction *before = nullptr;
    // When the exit button itself is being added, this search already finds it by name, but no
    // toolbar action holds it yet; before stays null and it is appended.
    if (QToolButton *sair = button(QStringLiteral("ToolButton_Sair")))
        for (QAction *a : m_toolBar->actions())
            if (m_toolBar->widgetForAction(a) == sair)
                before = a;
    if (before)
        m_toolBar->insertWidget(before, b);
    else
        m_toolBar->addWidget(b);
    return b;
}

QToolButton *RegisterScreen::button(const QString &objectName) const
{
    return m_toolBar->findChild<QToolButton *>(objectName);
}

// Returns true only if the work ran to its end. Callers use the result to stop a sequence, so a
// refused step is not followed by the next one.
bool RegisterScreen::guard(const std::function<void()> &work)
{
    try {
        work();
        // SilentAbort ends the work without a message but still counts as a failure.
        return true;
    } catch (const cv::data::SilentAbort &) {
    } catch (const cv::data::DataSetError &e) {
        showMessage(e.message());
    } catch (const cv::data::RemoteError &e) {
        showMessage(e.message());
    } catch (const std::exception &e) {
        showMessage(QString::fromUtf8(e.what()));
    }
    return false;
}

// Browsing and editing enable opposite sets of buttons. Names without a button on this toolbar are
// skipped, so a screen may add ToolButton_Exportar, for example, and have it follow along.
void RegisterScreen::habilitaBotoes(bool navegando)
{
    m_navegando = navegando;
    for (const char *name : {"ToolButton_Novo", "ToolButton_Deletar", "ToolButton_Primeiro", "ToolButton_Anterior", "ToolButton_Proximo",
                             "ToolButton_Ultimo", "ToolButton_Exportar", "ToolButton_Sair"})
        if (auto *b = button(QString::fromLatin1(name)))
            b->setEnabled(navegando);
    for (const char *name : {"ToolButton_Salvar", "ToolButton_Cancelar"})
        if (auto *b = button(QString::fromLatin1(name)))
            b->setEnabled(!navegando);
}

// Reads the rows anew and goes back to the list page. Closing before opening makes this serve as a
// refresh as well as a first read.
void RegisterScreen::abre()
{
    ClientDataSet *ds = m_config.dataSet;
    auto &hooks = screenHooks();
    if (hooks.showWait)
        hooks.showWait(m_config.waitMessage);
    guard([&] {
        ds->close();
        ds->open();
        if (m_config.listDataSet) {
            m_config.listDataSet->close();
            m_config.listDataSet->open();
        }
    });
    // Placed after guard, which catches the failures of opening, so the wait message goes away
    // when the read fails too.
    if (hooks.hideWait)
        hooks.hideWait();
    m_pages->setCurrentIndex(0);
    habilitaBotoes(!ds->isEditing());
}

void RegisterScreen::novo()
{
    ClientDataSet *ds = m_config.dataSet;
    if (!ds->active())
        return;
    // The page changes before the append: mudouDePagina then still finds the dataset browsing and
    // can place it on the list's row.
    m_pages->setCurrentIndex(1);
    if (!guard([&] { ds->append(); })) {
        habilitaBotoes(!ds->isEditing());
        return;
    }
    emit afterNew();
    habilitaBotoes(false);
    QWidget *first = m_firstEdit;
    if (!first) {
        // Without a chosen first edit, the focus goes to the first data control that is enabled,
        // not hidden within the page and reachable by Tab; labels and plain containers are passed
        // over.
        for (QWidget *w : m_editPage->findChildren<QWidget *>())
            if (DataControl::of(w) && w->isEnabled() && w->isVisibleTo(m_editPage) && (w->focusPolicy() & Qt::TabFocus)) {
                first = w;
                break;
            }
    }
    if (first && first->isEnabled()) {
        first->setFocus();
        // On a form taller than the window the first field may be scrolled out of sight.
        m_editTab->ensureWidgetVisible(first);
    }
}

// Stores typed values, posts the row and, if configured, applies the changes. Each failing step
// ends the sequence there, so a value refused by its control never reaches post.
void RegisterScreen::confirmar()
{
    ClientDataSet *ds = m_config.dataSet;
    // What is being typed belongs to the row.
    if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f))
        if (DataControl *c = DataControl::of(f); c && !guard([&] { c->commit(); }))
            return;
    if (!guard([&] { commitDataControls(m_editPage); }))
        return;
    // Focus leaves the edit only after its value was stored; a refused value returned above with
    // the focus still in the field.
    m_toolBar->setFocus();
    if (!ds->active())
        return;
    // A field the row still refuses gets the focus back with its message.
    QString refused;
    if (ds->isEditing() && !guard([&] {
            // The inner try only notes which field was refused and throws on, so guard still shows
            // the message; the focus moves to the field once that message is closed.
            try {
                ds->post();
            } catch (const cv::data::DataSetError &e) {
                refused = e.fieldName();
                throw;
            }
        })) {
        focusFieldControl(this, refused);
        return;
    }
    // Also reached when nothing was being edited, which is how deletions made earlier are sent by
    // confirming.
    if (m_config.applyAfterPost)
        aplica();
    habilitaBotoes(!ds->isEditing());
}

// Success needs both no exception and no refused row: if applyUpdates returns 2, the result and
// the afterApply signal are false although nothing was thrown. With no pending changes nothing is
// sent and the result is true.
bool RegisterScreen::aplica()
{
    ClientDataSet *ds = m_config.dataSet;
    int refused = 0;
    const bool ok = guard([&] {
        if (ds->changeCount() > 0)
            refused = ds->applyUpdates(0);
    });
    emit afterApply(ok && refused == 0);
    return ok && refused == 0;
}

void RegisterScreen::cancelar()
{
    ClientDataSet *ds = m_config.dataSet;
    if (!ds->active())
        return;
    guard([&] { ds->cancel(); });
    habilitaBotoes(!ds->isEditing());
    emit afterCancel();
    // Going back to the list page also triggers mudouDePagina, which reads a separate list dataset
    // again.
    if (m_config.listPageAfterCancel) {
        m_pages->setCurrentIndex(0);
        m_grid->setFocus();
    }
}

void RegisterScreen::deletar()
{
    ClientDataSet *ds = m_config.dataSet;
    if (!ds->active() || ds->isEmpty())
        return;
    // A configured confirm function replaces the standard question, for screens that need their
    // own check or wording.
    const bool yes = m_config.confirm ? m_config.confirm(m_config.deleteQuestion) : askYesNo(m_config.deleteQuestion);
    if (!yes)
        return;
    // Applied only when the removal itself succeeded. Without applyAfterDelete the deletion stays
    // pending in the dataset until changes are applied.
    if (guard([&] { ds->remove(); }) && m_config.applyAfterDelete)
        aplica();
    habilitaBotoes(!ds->isEditing());
}

void RegisterScreen::mudouDePagina(int page)
{
    // The page left is taken from m_page, which must be updated before the early return below, or
    // the next change would start from a wrong page.
    const int saiu = m_page;
    m_page = page;
    ClientDataSet *lista = m_config.listDataSet;
    if (!lista || !m_config.dataSet->active())
        return;
    // Leaving the edit page reads the list again, so it shows what was saved there.
    if (saiu == 1 && page != 1) {
        guard([&] {
            lista->close();
            lista->open();
        });
    } else if (saiu == 0 && page != 0 && lista->active() && !lista->isEmpty() && !m_config.dataSet->isEditing()) {
        const QVariant chave = lista->fieldByName(m_config.listKey)->value();
        guard([&] { m_config.dataSet->locate(m_config.listKey, chave); });
    }
}

void RegisterScreen::anterior()
{
    ClientDataSet *ds = m_config.dataSet;
    if (ds->active())
        guard([&] { ds->prior(); });
}

void RegisterScreen::proximo()
{
    ClientDataSet *ds = m_config.dataSet;
    if (ds->active())
        guard([&] { ds->next(); });
}

void RegisterScreen::fechar()
{
    // The screen has WA_DeleteOnClose, so an accepted close also deletes it; pointers to it must
    // not be used afterwards.
    close();
}

void RegisterScreen::capturar()
{
    if (const auto &capture = screenHooks().capture)
        capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
}

void RegisterScreen::ordenaPelaColuna(int column)
{
    // The cast relies on buildGrid having given the grid a DataSetModel; a screen that sets
    // another model must not leave this slot connected.
    auto *model = static_cast<cv::data::DataSetModel *>(m_grid->model());
    if (column < 0 || column >= model->columnCount())
        return;
    const cv::data::Field *f = model->fieldAt(column);
    // Only fields of kind Data are used for sorting; a click on other columns does nothing.
    if (!f || f->fieldKind() != cv::data::FieldKind::Data)
        return;
    try {
        gridDataSet()->setIndexFieldNames(f->fieldName());
    } catch (...) {
        // A column that cannot be sorted is left as it is.
    }
}

// Asked before the standard keys. Returning true takes the key away from both the screen and the
// focused control; false lets the usual handling go on.
bool RegisterScreen::handleKey(int, Qt::KeyboardModifiers)
{
    return false;
}

bool RegisterScreen::eventFilter(QObject *watched, QEvent *event) { return QWidget::eventFilter(watched, event); }

// Called for events of the whole application, so it first narrows them down to this screen. True
// means the event is used up and its receiver never sees it.
bool RegisterScreen::teclaDaJanela(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish || event->type() == QEvent::Enter || event->type() == QEvent::Wheel) {
        // The wheel over a list or number box the user has not entered scrolls the form; it
        // must not change the value under the pointer (and put the row into edit). Such boxes
        // take the focus from the wheel itself, so they lose that habit before they show.
        auto *w = qobject_cast<QWidget *>(watched);
        if (!w || !(qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)) || !m_editPage->isAncestorOf(w))
            return false;
        if (w->focusPolicy() == Qt::WheelFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        if (event->type() == QEvent::Wheel && !w->hasFocus()) {
            // The wheel goes to the page's scroll bar and stops there. A box that already has the
            // focus keeps its wheel and changes its value as usual.
            QApplication::sendEvent(m_editTab->verticalScrollBar(), event);
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    // Keys of a dialog opened over the screen belong to the dialog.
    if (!w || (w != this && !isAncestorOf(w)) || w->window() != window())
        return false;
    auto *ke = static_cast<QKeyEvent *>(event);
    const int key = ke->key();
    // Keys of the numeric pad carry a modifier of their own, which must not count as Ctrl or Shift
    // would.
    const auto mods = ke->modifiers() & ~Qt::KeypadModifier;
    if (handleKey(key, mods))
        return true;
    if (mods == Qt::ControlModifier && key == Qt::Key_K) {
        capturar();
        return true;
    }
    // Combinations such as Shift+F5 or Alt+F8 are not shortcuts of the screen and go on to the
    // focused control.
    if (mods != Qt::NoModifier)
        return false;
    const bool f9 = m_config.keys == NavigationKeys::F9F10;
    // Pressing the button instead of calling the method makes the key obey the button's enabled
    // state. While a row is edited Escape does nothing, since ToolButton_Sair is disabled, yet the
    // key is still used up.
    auto click = [this](const char *name) {
        if (auto *b = button(QString::fromLatin1(name)); b && b->isEnabled())
            b->click();
    };
    switch (key) {
    case Qt::Key_Escape: click("ToolButton_Sair"); return true;
    case Qt::Key_F5: click("ToolButton_Novo"); return true;
    // Confirm and cancel also act while browsing: pending deletions go out with F6. While the
    // button is enabled F6 presses it, so whatever a screen hangs on the button runs on F6 too.
    case Qt::Key_F6:
        if (auto *b = button(QStringLiteral("ToolButton_Salvar")); b && b->isEnabled())
            b->click();
        else
            confirmar();
        return true;
    case Qt::Key_F7: cancelar(); return true;
    case Qt::Key_F8: click("ToolButton_Deletar"); return true;
    // With the F9/F10 set, F9 goes back and F10 forward; otherwise F10 goes back and F11 forward.
    // The key a set does not use, F11 or F9, passes through to the control.
    case Qt::Key_F9:
        if (f9) { anterior(); return true; }
        break;
    case Qt::Key_F10:
        f9 ? proximo() : anterior();
        return true;
    case Qt::Key_F11:
        if (!f9) { proximo(); return true; }
        break;
    default:
        break;
    }
    return false;
}

void RegisterScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show reads the rows, so hiding and showing the screen again keeps the current
    // record and any edit. With openOnShow off, the caller has to call abre.
    if (m_shownOnce || !m_config.openOnShow)
        return;
    m_shownOnce = true;
    // The rows are read once the window is on screen.
    QTimer::singleShot(0, this, [this] {
        repaint();
        abre();
    });
}

// Sets only field and caption; width and format keep the defaults of GridColumn and can be set on
// the result. The caption is read as UTF-8, so it may hold accents, while the field name is
// Latin-1.
GridColumn gridColumn(const char *field, const char *caption)
{
    GridColumn c;
    c.field = QString::fromLatin1(field);
    c.caption = QString::fromUtf8(caption);
    return c;
}

// Leaves objectName unset, so buildFields derives it from the field name; an empty label is
// likewise replaced there by the field name. A Lookup or Check field still needs its lookup or
// checked values set on the result.
EditField editField(const char *field, const char *label, EditKind kind, QStringList items, bool upperCase)
{
    EditField f;
    f.field = QString::fromLatin1(field);
    f.label = QString::fromUtf8(label);
    f.kind = kind;
    f.items = std::move(items);
    f.upperCase = upperCase;
    return f;
}

} // namespace cv::ui
