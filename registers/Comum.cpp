/*
 * Shared building blocks for register screens: choosing a server connection, running one-off
 * queries, creating datasets and grids, and adding buttons, keys and behaviour to a
 * RegisterScreen. Most helpers connect signals and return, so their effect continues as the
 * dataset or the screen changes. Objects created here get a Qt parent that owns them, while
 * connections passed in are borrowed and must outlive whatever uses them. Dataset movements
 * started from the grid titles or the added navigation buttons are ignored while a record is being
 * edited.
 */
#include "registers/Comum.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "shell/Conexao.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QPointer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QToolBar>
#include <QShortcut>

namespace cv::registers {

remote::ConnectionBroker *conexao(remote::ConnectionBroker *dada, Servidor servidor)
{
    // A broker supplied by the caller wins, and the shared connection module is then not touched
    // at all.
    if (dada)
        return dada;
    shell::TdmConexao &m = shell::dmConexao();
    switch (servidor) {
    case Servidor::Comercial: return m.ConnectionBroker_Comercial;
    case Servidor::Licenca: return m.ConnectionBroker_Licenca;
    case Servidor::Operacional: return m.ConnectionBroker_Operacional;
    case Servidor::OperacionalCadastro: return m.ConnectionBroker_OperacionalCadastro;
    }
    // Reached only with a value outside the enumeration.
    return nullptr;
}

cv::ui::EditField campo(const char *field, const char *label, cv::ui::EditKind kind, QStringList items)
{
    return cv::ui::editField(field, label, kind, std::move(items));
}

// Opens the statement and hands back its packet without creating a dataset. A RemoteError goes
// through to the caller.
data::DataPacket consulta(data::ProviderConnection *c, const QString &sql, const data::Params &params)
{
    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_Geral");
    r.commandText = sql;
    r.params = params;
    return c->open(r).packet;
}

// The dataset belongs to `dono` and is returned configured but not opened.
data::ClientDataSet *novoDataSet(QObject *dono, const char *nome, remote::ConnectionBroker *c, const QString &provider, const QString &sql)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QString::fromLatin1(nome));
    ds->setRemoteServer(c);
    ds->setProviderName(provider);
    // An empty statement leaves the command text untouched.
    if (!sql.isEmpty())
        ds->setCommandText(sql);
    return ds;
}

QTableView *novaGrade(QWidget *pai, const char *nome, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas, LinhaAtual segue,
                      bool editavel)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    // The grid owns the model, but the dataset stays with the caller.
    auto *m = new data::DataSetModel(g);
    m->setDataSet(ds);
    m->setColumns(colunas);
    m->setReadOnly(!editavel);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    // A width of zero or less keeps the default; the last column stretches in any case.
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas[i].width > 0)
            g->setColumnWidth(i, colunas[i].width);
    // The selection model exists only once setModel has run, so this connection must come after
    // it. The current index can become invalid, for instance when the rows are reset, hence the
    // test.
    if (segue == LinhaAtual::PelaSelecao)
        QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g,
                         [m](const QModelIndex &i) { if (i.isValid()) m->setCurrentRow(i.row()); });
    else
        QObject::connect(g, &QTableView::clicked, g, [m](const QModelIndex &i) { m->setCurrentRow(i.row()); });
    return g;
}

void camposPorLinha(data::ClientDataSet *ds, data::ProviderConnection *c, const QString &chave, const QString &sql,
                    const QList<QPair<QString, int>> &campos, std::function<void(data::ClientDataSet &, const ColunaLida &)> calcula)
{
    for (const auto &[nome, tamanho] : campos) {
        data::FieldDef d;
        d.name = nome;
        d.type = data::FieldType::String;
        d.size = tamanho;
        ds->addField(d, data::FieldKind::Calculated);
    }
    // Runs one query per calculated record, so it suits small lists. The lambda keeps the bare
    // pointer `c`, which must stay valid as long as the dataset calculates.
    ds->onCalcFields = [c, chave, sql, calcula = std::move(calcula)](data::ClientDataSet &d) {
        const QVariant valor = d.fieldByName(chave)->value();
        data::DataPacket r;
        if (!valor.toString().trimmed().isEmpty()) {
            try {
                // The parameter takes the name of the key field, so the statement has to refer to
                // it by that same name.
                r = consulta(c, sql, {data::Param{chave, valor}});
            } catch (const data::RemoteError &) {
                // a row that cannot be read shows empty
            }
        }
        // The reader passed to `calcula` refers to the local packet: it may be called during
        // `calcula` but must not be stored. It looks at the first row, ignores case in column
        // names, and gives an invalid QVariant for a missing row or column.
        calcula(d, [&r](const QString &coluna) {
            if (r.rows.isEmpty())
                return QVariant();
            for (int i = 0; i < r.fields.size(); ++i)
                if (r.fields[i].name.compare(coluna, Qt::CaseInsensitive) == 0)
                    return r.rows.first().value(i);
            return QVariant();
        });
    };
}

void ordenaPeloTitulo(QTableView *grade)
{
    auto *m = qobject_cast<data::DataSetModel *>(grade->model());
    // A grid with another kind of model is left without title sorting.
    if (!m)
        return;
    // The conditions are tested at each click, so a title clicked during an edit does nothing.
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, m, [m](int coluna) {
        if (m->dataSet() && m->dataSet()->active() && !m->dataSet()->isEditing())
            m->sort(coluna);
    });
}

void gravaOCampo(QWidget *campo)
{
    // The mask edit finishes its pending typing first, so that the commit below works on the
    // completed text.
    if (auto *e = qobject_cast<ui::MaskEdit *>(campo))
        e->finishTyping();
    if (auto *c = ui::DataControl::of(campo))
        c->commit();
}

// `ajuste` runs once right away and again after each of these signals, several of which may follow
// a single action, so it must bear repetition. The screen is the connection context, which ends
// the calls when it is destroyed.
void aposCadaAtualizacao(ui::RegisterScreen *tela, std::function<void()> ajuste)
{
    data::ClientDataSet *ds = tela->dataSet();
    for (auto sinal : {&data::ClientDataSet::stateChanged, &data::ClientDataSet::scrolled, &data::ClientDataSet::dataSetChanged})
        QObject::connect(ds, sinal, tela, ajuste);
    QObject::connect(ds, &data::ClientDataSet::recordChanged, tela, ajuste);
    ajuste();
}

void controlesFechados(ui::RegisterScreen *tela, const QStringList &campos)
{
    // Disabling once would not last if a later refresh enabled the control again. Names without a
    // control on this screen are skipped.
    aposCadaAtualizacao(tela, [tela, campos] {
        for (const QString &c : campos)
            if (QWidget *w = tela->control(c))
                w->setEnabled(false);
    });
}

void registroNaGrade(ui::RegisterScreen *tela)
{
    QTableView *grade = tela->grid();
    auto *modelo = qobject_cast<data::DataSetModel *>(grade->model());
    ui::makeGridEditable(grade);
    // The index is -1 when the edit page is not in the page control. removeTab takes the page out
    // without deleting it, so its controls still exist.
    if (const int pagina = tela->pageControl()->indexOf(tela->editTab()); pagina >= 0)
        tela->pageControl()->removeTab(pagina);
    // With a single page left, the tab bar disappears.
    tela->pageControl()->setTabBarAutoHide(true);
    QObject::connect(tela, &ui::RegisterScreen::afterNew, grade, [grade, modelo] {
        grade->setFocus();
        // The row is -1 when there is no current record, and no cell is selected then.
        if (modelo && modelo->currentRow() >= 0)
            grade->setCurrentIndex(modelo->index(modelo->currentRow(), 0));
    });
}

QPushButton *novoBotao(QWidget *pai, const char *nome, const QString &texto, const QString &dica)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

// A server refusal is shown here and not passed on, so a caller cannot learn of it from this call.
void gravaPendentes(data::ClientDataSet *ds)
{
    try {
        if (ds->changeCount() > 0)
            ds->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

bool capturaNoCtrlK(QWidget *tela, const QKeyEvent *e)
{
    // Other modifiers held together with Ctrl are accepted too.
    if (e->key() != Qt::Key_K || !(e->modifiers() & Qt::ControlModifier))
        return false;
    if (const auto &capture = ui::screenHooks().capture)
        capture(tela, tela->objectName() + QStringLiteral(" - ") + tela->windowTitle());
    // The key counts as handled even when no capture hook is installed.
    return true;
}

bool fechaOuCaptura(QWidget *tela, const QKeyEvent *e, QAbstractButton *fechar)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Going through the button runs whatever is connected to it. A disabled button ignores the
        // click, yet the key is still consumed.
        fechar->click();
        return true;
    }
    return capturaNoCtrlK(tela, e);
}

bool teclaDoNavegador(int key, Qt::KeyboardModifiers modifiers)
{
    // Shift+F5, for example, gives false, as does any key held with a modifier.
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_F10:
    case Qt::Key_F11:
        return true;
    default:
        return false;
    }
}

void descartaPendentes(data::ClientDataSet *ds)
{
    // The edit in progress is dropped first, then the changes already pending are undone.
    ds->cancel();
    if (ds->changeCount() > 0)
        ds->cancelUpdates();
}

namespace {
// A toolbar button placed at `lugar` (the end when null).
QToolButton *botaoNaBarra(ui::RegisterScreen *tela, const char *nome, const QString &legenda, QAction *lugar)
{
    auto *b = new QToolButton(tela->toolBar());
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(legenda);
    // Clicking the button does not take the focus from the field being edited; the Tab key still
    // reaches it.
    b->setFocusPolicy(Qt::TabFocus);
    if (lugar)
        tela->toolBar()->insertWidget(lugar, b);
    else
        tela->toolBar()->addWidget(b);
    return b;
}

// The toolbar's action holding the button `nome`, or the one `desvio` places after it.
QAction *acaoDoBotao(ui::RegisterScreen *tela, const char *nome, int desvio = 0)
{
    const QList<QAction *> acoes = tela->toolBar()->actions();
    // The toolbar inserts before an action, not before a widget, so the button has to be traced
    // back to its action. An offset beyond the last action gives null, which botaoNaBarra takes as
    // the end.
    for (int i = 0; i < acoes.size(); ++i)
        if (tela->toolBar()->widgetForAction(acoes[i]) == tela->button(QString::fromLatin1(nome)))
            return acoes.value(i + desvio);
    return nullptr;
}
} // namespace

void BotoesDoCatalogo(ui::RegisterScreen *tela, BotoesDeNavegacao botoes)
{
    // Builds the click handler for a given dataset movement; the dataset and its state are read at
    // click time, not when the button is made.
    const auto vai = [tela](void (data::ClientDataSet::*para)()) {
        return [tela, para] {
            data::ClientDataSet *ds = tela->dataSet();
            if (ds->active() && !ds->isEditing())
                (ds->*para)();
        };
    };
    if (botoes.primeiro)
        QObject::connect(botaoNaBarra(tela, "ToolButton_Primeiro", QStringLiteral("Primeiro"), acaoDoBotao(tela, "ToolButton_Anterior")),
                         &QToolButton::clicked, tela, vai(&data::ClientDataSet::first));
    // The offset of 1 names the action after "Proximo", so inserting before it puts the button
    // right behind "Proximo".
    QObject::connect(botaoNaBarra(tela, "ToolButton_Ultimo", QStringLiteral("Ultimo"), acaoDoBotao(tela, "ToolButton_Proximo", 1)),
                     &QToolButton::clicked, tela, vai(&data::ClientDataSet::last));
    // The buttons just added missed earlier updates, so the enabled states are applied again.
    tela->habilitaBotoes(tela->navegando());
    BotaoDeAjuda(tela, QStringLiteral("Ajuda"), botoes.teclaF1);
}

// The button is returned with no action of its own for a click; the caller connects one, and F1
// then triggers it too.
QToolButton *BotaoDeAjuda(ui::RegisterScreen *tela, const QString &legenda, bool teclaF1)
{
    auto *ajuda = botaoNaBarra(tela, "ToolButton_Ajuda", legenda, acaoDoBotao(tela, "ToolButton_Sair"));
    if (!teclaF1)
        return ajuda;
    // F1 stays on the screen: left to the main window it would start the remote assistance
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), tela);
    // The shortcut works while the focus is on the screen or one of its children.
    f1->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f1, &QShortcut::activated, ajuda, &QToolButton::click);
    return ajuda;
}

void CodigoDoServidor(ui::RegisterScreen *tela, const QString &campo)
{
    auto esconde = [tela, campo] {
        QWidget *w = tela->control(campo);
        if (!w)
            return;
        const bool inserindo = tela->dataSet()->state() == data::DataSetState::Insert;
        // During an insert the field is hidden; in other states it is visible but disabled, so it
        // cannot be typed into.
        w->setVisible(!inserindo);
        w->setEnabled(false);
        // The caption is a separate widget and must be hidden along with the field; outside a form
        // layout only the field changes.
        if (auto *form = w->parentWidget() ? qobject_cast<QFormLayout *>(w->parentWidget()->layout()) : nullptr)
            if (QWidget *rotulo = form->labelForField(w))
                rotulo->setVisible(!inserindo);
    };
    QObject::connect(tela->dataSet(), &data::ClientDataSet::stateChanged, tela, esconde);
    // Applies the current state at once, since the signal covers later changes only.
    esconde();
}

} // namespace cv::registers
