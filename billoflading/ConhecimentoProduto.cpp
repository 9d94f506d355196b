/*
 * Turns a ConfiguracaoDoCatalogo into an editable grid for a small register, so that the two
 * concrete screens differ only in the configuration they hand to the base class. The constructor
 * wires the dataset hooks, toolbar, shortcuts and grid, and opens the dataset last. Edits stay in
 * ClientDataSet_Catalogo until confirmar posts the row and aplica sends it to the server. A new
 * row and a move to another row both go through confirmar first. Buttons and F-keys call the same
 * methods, which do nothing while the dataset is closed.
 */
#include "billoflading/ConhecimentoProduto.h"

#include "billoflading/ConsultasEmLote.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Erro.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billoflading {

using data::ClientDataSet;

// The values are matched to the members by position and all are strings, so a swapped pair would
// still compile. The last one is the code of the row that cannot be deleted.
ConfiguracaoDoCatalogo catalogoDeProdutos()
{
    return {QStringLiteral("Form_ConhecimentoProduto"),
            QStringLiteral("Cadastro de Produtos"),
            QStringLiteral("ClientDataSet_ConhecimentoProduto"),
            QLatin1String(ProviderConhecimentoProduto),
            QLatin1String(emlote::Produtos),
            QStringLiteral("CodigoDoProduto"),
            QStringLiteral("Deseja deletar o produto "),
            QStringLiteral("00000")};
}

ConfiguracaoDoCatalogo catalogoDeEmbalagens()
{
    return {QStringLiteral("Form_ConhecimentoEmbalagem"),
            QStringLiteral("Cadastro de Embalagens"),
            QStringLiteral("ClientDataSet_ConhecimentoEmbalagem"),
            QLatin1String(ProviderConhecimentoEmbalagem),
            QLatin1String(emlote::Embalagens),
            QStringLiteral("CodigoDaEmbalagem"),
            QStringLiteral("Deseja deletar a embalagem "),
            {}};
}

// The code is trimmed before the comparison, so "00000 " is refused as well. A product 00012
// described as CAIXA gives "Deseja deletar o produto CAIXA?". The empty result is the refusal that
// deletar tests for.
QString perguntaParaExcluir(const ConfiguracaoDoCatalogo &c, const QString &codigo, const QString &descricao)
{
    if (!c.codigoProtegido.isEmpty() && codigo.trimmed() == c.codigoProtegido)
        return {};
    return c.perguntaDeExclusao + descricao + u'?';
}

namespace {

QToolButton *botaoDoCatalogo(QToolBar *barra, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

} // namespace

// Without a broker given, the shared connection for the registers is used. If opening fails, the
// message is shown and the window stays usable with a closed dataset, which is why the methods
// below test active().
TForm_CadastroDeCatalogo::TForm_CadastroDeCatalogo(ConfiguracaoDoCatalogo config, remote::ConnectionBroker *cadastro,
                                                   QWidget *parent)
    : QWidget(parent), m_config(std::move(config))
{
    setObjectName(m_config.objectName);
    setWindowTitle(m_config.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(520, 420);

    ClientDataSet_Catalogo = new ClientDataSet(this);
    ClientDataSet_Catalogo->setObjectName(m_config.dataSetName);
    ClientDataSet_Catalogo->setRemoteServer(cadastro ? cadastro : shell::dmConexao().ConnectionBroker_OperacionalCadastro);
    ClientDataSet_Catalogo->setProviderName(m_config.provider);
    ClientDataSet_Catalogo->setCommandText(m_config.sql);
    const QString codigo = m_config.campoDoCodigo;
    // Runs on open because the fields are looked up in the opened dataset. The code must not be
    // required, since a new row is posted before the server has given it one.
    ClientDataSet_Catalogo->afterOpen = [codigo](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(codigo)) {
            f->setReadOnly(true);   // the server gives the code
            f->setRequired(false);
        }
    };
    ClientDataSet_Catalogo->beforePost = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Descricao")); f && !f->isNull())
            f->setAsString(f->asString().toUpper());
    };
    ClientDataSet_Catalogo->onReconcileError = [](data::ReconcileEvent &e) { return shell::TrataErroDeAtualizacao(e); };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton_Novo = botaoDoCatalogo(barra, "ToolButton_Novo", QStringLiteral("&Novo F5"));
    ToolButton_Confirmar = botaoDoCatalogo(barra, "ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "));
    ToolButton_Cancelar = botaoDoCatalogo(barra, "ToolButton_Cancelar", QStringLiteral("&Cancelar F7 "));
    ToolButton_Deletar = botaoDoCatalogo(barra, "ToolButton_Deletar", QStringLiteral("&Deletar  F8 "));
    ToolButton_Ajuda = botaoDoCatalogo(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = botaoDoCatalogo(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    layout->addWidget(barra);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    auto *modelo = new data::DataSetModel(DBGrid1);
    // Descricao must stay at column 1: novo opens its editor by that index.
    modelo->setColumns({{m_config.campoDoCodigo, QStringLiteral("Codigo"), 70, {}},
                        {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 380, {}}});
    modelo->setDataSet(ClientDataSet_Catalogo);
    DBGrid1->setModel(modelo);
    DBGrid1->setColumnWidth(0, 70);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGrid1);
    connect(modelo, &data::DataSetModel::editFailed, this, [](const QString &m) { ui::showMessage(m); });
    // The order matters: the edited row is saved while the dataset still stands on it, and only
    // then does the cursor move. The comparison with currentRow() keeps novo working, because the
    // grid is then moved to the row the dataset is already on and the row just appended must not
    // be posted while still blank.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, modelo](const QModelIndex &i) {
        // leaving an edited row saves it, as a grid in place does
        if (i.isValid() && i.row() != modelo->currentRow() && ClientDataSet_Catalogo->isEditing())
            confirmar();
        if (i.isValid())
            modelo->setCurrentRow(i.row());
    });

    connect(ToolButton_Novo, &QToolButton::clicked, this, &TForm_CadastroDeCatalogo::novo);
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, &TForm_CadastroDeCatalogo::confirmar);
    connect(ToolButton_Cancelar, &QToolButton::clicked, this, &TForm_CadastroDeCatalogo::cancelar);
    connect(ToolButton_Deletar, &QToolButton::clicked, this, &TForm_CadastroDeCatalogo::deletar);
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // The shortcut works only while the focus is in this window or one of its children, so two
    // catalogues open side by side do not answer each other's keys.
    const auto atalho = [this](QKeySequence k, auto fn) {
        auto *s = new QShortcut(k, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, fn);
    };
    atalho(QKeySequence(Qt::Key_F5), [this] { novo(); });
    atalho(QKeySequence(Qt::Key_F6), [this] { confirmar(); });
    atalho(QKeySequence(Qt::Key_F7), [this] { cancelar(); });
    atalho(QKeySequence(Qt::Key_F8), [this] { deletar(); });
    atalho(QKeySequence(Qt::Key_Escape), [this] { close(); });
    atalho(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { shell::CapturaTela(this); });

    // Enter in a cell's editor ends the typing in the grid; the program's Enter-as-Tab would take
    // the focus out of the screen, and its F-keys with it
    qApp->installEventFilter(this);

    try {
        ClientDataSet_Catalogo->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Sees the key presses of the whole application, so it lets through everything but Enter in a
// widget inside the grid. The grid itself is excluded, since there is no editor to end there, and
// targets that are not widgets fail the cast. Returning true keeps the key from going further.
// DBGrid1 must exist before the filter is installed.
bool TForm_CadastroDeCatalogo::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(e)->key();
    auto *w = qobject_cast<QWidget *>(alvo);
    if ((tecla != Qt::Key_Return && tecla != Qt::Key_Enter) || !w || w == DBGrid1 || !DBGrid1->isAncestorOf(w))
        return false;
    DBGrid1->setFocus();   // the editor commits as it loses the focus
    return true;
}

// With 0 errors tolerated, sending stops at the first refused row; true means that none was
// refused. Refused rows are handled in onReconcileError.
bool TForm_CadastroDeCatalogo::aplica() { return ClientDataSet_Catalogo->applyUpdates(0) == 0; }

// A row still being edited is saved first. The new row exists only locally until confirmar, and
// its editor opens on the description, as the code is read-only.
void TForm_CadastroDeCatalogo::novo()
{
    if (!ClientDataSet_Catalogo->active())
        return;
    confirmar();
    ClientDataSet_Catalogo->append();
    auto *m = static_cast<data::DataSetModel *>(DBGrid1->model());
    const QModelIndex i = m->index(m->currentRow(), 1);
    DBGrid1->setCurrentIndex(i);
    DBGrid1->edit(i);
}

// Does nothing unless a row is being edited, so novo and the row change can call it without
// checking. A failed post skips the sending and shows its message.
void TForm_CadastroDeCatalogo::confirmar()
{
    ClientDataSet *ds = ClientDataSet_Catalogo;
    if (!ds->active() || !ds->isEditing())
        return;
    try {
        ds->post();
        aplica();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Drops the changes of the row being edited; nothing goes to the server.
void TForm_CadastroDeCatalogo::cancelar()
{
    if (ClientDataSet_Catalogo->active())
        ClientDataSet_Catalogo->cancel();
}

// Asks first, then removes the row locally and sends the deletion at once, without waiting for
// confirmar. For a protected row the question is empty, and any edit in progress on it is dropped
// too.
void TForm_CadastroDeCatalogo::deletar()
{
    ClientDataSet *ds = ClientDataSet_Catalogo;
    if (!ds->active() || ds->isEmpty())
        return;
    const QString codigo = ds->fieldByName(m_config.campoDoCodigo)->asString();
    const QString pergunta = perguntaParaExcluir(m_config, codigo, ds->fieldByName(QStringLiteral("Descricao"))->asString());
    if (pergunta.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Este Produto foi Cadastrado pelo Sistema e não pode ser Excluido.."));
        ds->cancel();
        return;
    }
    if (!ui::askYesNo(pergunta))
        return;
    try {
        ds->remove();
        aplica();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

TForm_ConhecimentoProduto::TForm_ConhecimentoProduto(remote::ConnectionBroker *cadastro, QWidget *parent)
    : TForm_CadastroDeCatalogo(catalogoDeProdutos(), cadastro, parent)
{
}

TForm_ConhecimentoEmbalagem::TForm_ConhecimentoEmbalagem(remote::ConnectionBroker *cadastro, QWidget *parent)
    : TForm_CadastroDeCatalogo(catalogoDeEmbalagens(), cadastro, parent)
{
}

} // namespace cv::billoflading
