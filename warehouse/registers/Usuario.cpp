/*
 * Maintains the web users of one chosen customer, with the menu items and stock groups granted to
 * each. m_cnpj holds the chosen customer: localizaCliente sets it and abreUsuarios reloads the
 * users and the group tree for it. Grants are nested datasets of the user row, so they change
 * locally with that row and reach the server when confirmar applies the whole set; deletar applies
 * at once. The password takes a separate path, a remote call that needs a user already stored with
 * no changes waiting.
 */
#include "warehouse/registers/Usuario.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "warehouse/ArvoreDeGrupos.h"
#include "warehouse/Consultas.h"
#include "warehouse/RegrasDoArmazem.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::warehouse {

using data::ClientDataSet;

namespace {

// The accented captions in this code are UTF-8 literals, so they are converted here rather than
// with QLatin1String.
QString textoDoUsuario(const char *t) { return QString::fromUtf8(t); }
// Types the parameter explicitly as text, so a customer number made only of digits is still sent
// as a string.
data::Param parDoUsuario(const char *n, const QString &v) { return data::Param{QString::fromLatin1(n), v, data::FieldType::String}; }

// The catalogue as the web systems list it: the first system's items and the active items of a module.
constexpr auto CatalogoWeb =
    "SELECT M.CodigoDoMenu, M.CodigoDoSistema, (case when length(M.ContextoMenu) > 1 then M.ContextoMenu else M.Descricao end) as Descricao, "
    "S.NomeDoSistema FROM ClienteUsuarioMenu M LEFT JOIN SistemaWeb S ON M.CodigoDoSistema = S.CodigoDoSistema "
    "WHERE (M.CodigoDoSistema < '000002') OR ((length(M.Modulo) > 1) AND (M.Ativo = 'SIM')) ORDER BY M.CodigoDoSistema, M.Descricao";

// Creates a toolbar button owned by the bar. The name is converted as Latin-1 because it is plain
// ASCII, the caption as UTF-8 because it may carry accents.
QToolButton *botaoDoUsuario(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(textoDoUsuario(texto));
    barra->addWidget(b);
    return b;
}

} // namespace

TForm_Usuario::TForm_Usuario(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_Usuario"));
    setWindowTitle(textoDoUsuario("Cadastro de usuários"));
    // Closing the window deletes it, so it must be created with new, and a pointer kept by a
    // caller is no longer valid after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Usuario = registers::novoDataSet(this, "ClientDataSet_Usuario", m_logistica, QStringLiteral("DataSetProvider_Usuario"));
    // Both grant lists are nested in the user row: they show the grants of the current user and
    // travel with it when updates are applied.
    ClientDataSet_UsuarioMenu = new ClientDataSet(this);
    ClientDataSet_UsuarioMenu->setObjectName(QStringLiteral("ClientDataSet_UsuarioMenu"));
    ClientDataSet_UsuarioMenu->setDataSetField(ClientDataSet_Usuario, QStringLiteral("SQLDataSet_UsuarioMenu"));
    ClientDataSet_UsuarioResponsavel = new ClientDataSet(this);
    ClientDataSet_UsuarioResponsavel->setObjectName(QStringLiteral("ClientDataSet_UsuarioResponsavel"));
    ClientDataSet_UsuarioResponsavel->setDataSetField(ClientDataSet_Usuario, QStringLiteral("SQLDataSet_UsuarioResponsavel"));
    // In this catalogue a ContextoMenu longer than one character replaces the item's own
    // description. The left join keeps items whose system has no entry in SistemaWeb, with an
    // empty system name. Sorting uses the table's own description, so replaced texts may look out
    // of order.
    ClientDataSet_Menu = registers::novoDataSet(this, "ClientDataSet_Menu", m_logistica, QStringLiteral("DataSetProvider_Geral"),
                                                textoDoUsuario(CatalogoWeb));
    // the server numbers the user and carries the links into the details
    const auto livres = [](ClientDataSet &ds) {
        for (const char *c : {"Cnpj", "CodigoDoUsuario"})
            if (data::Field *f = ds.findField(QLatin1String(c)))
                f->setRequired(false);
    };
    ClientDataSet_Usuario->afterOpen = livres;
    ClientDataSet_UsuarioMenu->afterOpen = livres;
    ClientDataSet_UsuarioResponsavel->afterOpen = livres;
    // TrataErroDeAtualizacao's part here: the server's reason, the row left as it was
    ClientDataSet_Usuario->onReconcileError = [](data::ReconcileEvent &e) {
        ui::showMessage(e.error.message);
        return data::ReconcileAction::Cancel;
    };
    // Held as a replaceable function; localizaCliente expects it to return the customer's number,
    // or an empty text when none was chosen.
    escolheCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };

    auto *l = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    connect(botaoDoUsuario(barra, "ToolButton_Primeiro", "Primeiro"), &QToolButton::clicked, this, [this] { ClientDataSet_Usuario->first(); });
    connect(botaoDoUsuario(barra, "ToolButton_Anterior", "F10"), &QToolButton::clicked, this, [this] { ClientDataSet_Usuario->prior(); });
    connect(botaoDoUsuario(barra, "ToolButton_Proximo", "F11"), &QToolButton::clicked, this, [this] { ClientDataSet_Usuario->next(); });
    connect(botaoDoUsuario(barra, "ToolButton_Ultimo", "Ultimo"), &QToolButton::clicked, this, [this] { ClientDataSet_Usuario->last(); });
    connect(botaoDoUsuario(barra, "ToolButton_Novo", "Novo"), &QToolButton::clicked, this, &TForm_Usuario::novo);
    connect(botaoDoUsuario(barra, "ToolButton_Deletar", "Deletar"), &QToolButton::clicked, this, &TForm_Usuario::deletar);
    connect(botaoDoUsuario(barra, "ToolButton_Confirmar", "Confirmar"), &QToolButton::clicked, this, &TForm_Usuario::confirmar);
    connect(botaoDoUsuario(barra, "ToolButton_Cancelar", "Cancelar"), &QToolButton::clicked, this, &TForm_Usuario::cancelar);
    connect(botaoDoUsuario(barra, "ToolButton_Fechar", "&Fechar"), &QToolButton::clicked, this, &QWidget::close);
    l->addWidget(barra);
    auto *cliente = new QHBoxLayout;
    Edit_Cnpj = new QLineEdit(this);
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    // Both customer boxes only display the choice. Typing here would leave them out of step with
    // m_cnpj, which is what the queries use.
    Edit_Cnpj->setReadOnly(true);
    Edit_RazaoSocial = new QLineEdit(this);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    auto *localiza = new QPushButton(QStringLiteral("Localizar Cliente"), this);
    localiza->setObjectName(QStringLiteral("Button_LocalizarCliente"));
    connect(localiza, &QPushButton::clicked, this, &TForm_Usuario::localizaCliente);
    cliente->addWidget(new QLabel(QStringLiteral("Cliente"), this));
    cliente->addWidget(Edit_Cnpj);
    cliente->addWidget(Edit_RazaoSocial, 1);
    cliente->addWidget(localiza);
    l->addLayout(cliente);
    PageControl = new QTabWidget(this);
    l->addWidget(PageControl);

    auto *pesquisa = new QWidget;
    auto *lp = new QVBoxLayout(pesquisa);
    lp->addWidget(shell::CriaGradeConsulta(pesquisa, ClientDataSet_Usuario,
                                           {{QStringLiteral("CodigoDoUsuario"), textoDoUsuario("Código"), 70, {}},
                                            {QStringLiteral("Nome"), QStringLiteral("Nome"), 260, {}},
                                            {QStringLiteral("Usuario"), textoDoUsuario("Usuário"), 160, {}},
                                            {QStringLiteral("Ativo"), QStringLiteral("Ativo"), 50, {}}},
                                           QStringLiteral("DBGrid_Usuario")));
    PageControl->addTab(pesquisa, QStringLiteral("Pesquisa"));

    auto *acessos = new QWidget;
    auto *la = new QHBoxLayout(acessos);
    auto *esquerda = new QVBoxLayout;
    auto *f = new QFormLayout;
    // Names each box after its field, giving "DBEdit_Nome" for Nome; novo relies on that name to
    // place the cursor.
    const auto edit = [&](const char *campo) {
        auto *e = new cv::ui::DBEdit(acessos);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
        e->setDataField(ClientDataSet_Usuario, QLatin1String(campo));
        return e;
    };
    f->addRow(QStringLiteral("Nome"), edit("Nome"));
    f->addRow(textoDoUsuario("Usuário"), edit("Usuario"));
    auto *ativo = new cv::ui::DBComboBox(acessos);
    ativo->setObjectName(QStringLiteral("DBComboBox_Ativo"));
    ativo->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    ativo->setDataField(ClientDataSet_Usuario, QStringLiteral("Ativo"));
    f->addRow(QStringLiteral("Ativo"), ativo);
    auto *senha = new QHBoxLayout;
    // Not bound to a dataset field: the typed password never becomes part of the user row and is
    // sent only by gravaSenha.
    Edit_Senha = new QLineEdit(acessos);
    Edit_Senha->setObjectName(QStringLiteral("Edit_Senha"));
    Edit_Senha->setEchoMode(QLineEdit::Password);
    auto *grava = new QPushButton(QStringLiteral("Gravar Senha"), acessos);
    grava->setObjectName(QStringLiteral("Button_GravarSenha"));
    connect(grava, &QPushButton::clicked, this, &TForm_Usuario::gravaSenha);
    senha->addWidget(Edit_Senha, 1);
    senha->addWidget(grava);
    f->addRow(QStringLiteral("Senha"), senha);
    esquerda->addLayout(f);
    // The granted item's name lives in a field spelled "Descicao", while the catalogue spells it
    // "Descricao". concede copies from one to the other, so both spellings must be kept as they
    // are.
    DBGrid_UsuarioMenu = shell::CriaGradeConsulta(acessos, ClientDataSet_UsuarioMenu,
                                                  {{QStringLiteral("CodigoDoMenu"), textoDoUsuario("Usuário"), 70, {}},
                                                   {QStringLiteral("Descicao"), QStringLiteral("Menu"), 260, {}}},
                                                  QStringLiteral("DBGrid_UsuarioMenu"));
    // This grid, the catalogue, the group grid and the tree all pass their key presses through
    // eventFilter, which turns Enter into a grant and Delete into a removal.
    DBGrid_UsuarioMenu->installEventFilter(this);
    esquerda->addWidget(DBGrid_UsuarioMenu);
    la->addLayout(esquerda, 1);
    DBGrid_Menu = shell::CriaGradeConsulta(acessos, ClientDataSet_Menu,
                                           {{QStringLiteral("CodigoDoMenu"), textoDoUsuario("Código"), 70, {}},
                                            {QStringLiteral("Descricao"), textoDoUsuario("Descrição"), 240, {}},
                                            {QStringLiteral("CodigoDoSistema"), QStringLiteral("Sistema"), 70, {}},
                                            {QStringLiteral("NomeDoSistema"), QStringLiteral("Nome do Sistema"), 160, {}}},
                                           QStringLiteral("DBGrid_Menu"));
    DBGrid_Menu->installEventFilter(this);
    // A double click grants the row just as Enter does; both end in concedeItem, which works on
    // the catalogue's current row.
    connect(DBGrid_Menu, &QTableView::doubleClicked, this, &TForm_Usuario::concedeItem);
    la->addWidget(DBGrid_Menu, 1);
    PageControl->addTab(acessos, QStringLiteral("Usuarios e acessos"));

    auto *grupos = new QWidget;
    auto *lg = new QHBoxLayout(grupos);
    DBGrid_UsuarioResponsavel = shell::CriaGradeConsulta(grupos, ClientDataSet_UsuarioResponsavel,
                                                         {{QStringLiteral("CodigoDoResponsavel"), textoDoUsuario("Código"), 70, {}}},
                                                         QStringLiteral("DBGrid_UsuarioResponsavel"));
    DBGrid_UsuarioResponsavel->installEventFilter(this);
    lg->addWidget(DBGrid_UsuarioResponsavel, 1);
    TreeView_Grupos = new QTreeWidget(grupos);
    TreeView_Grupos->setObjectName(QStringLiteral("TreeView_Grupos"));
    TreeView_Grupos->setHeaderLabel(QStringLiteral("Grupo"));
    TreeView_Grupos->installEventFilter(this);
    lg->addWidget(TreeView_Grupos, 1);
    PageControl->addTab(grupos, QStringLiteral("Acesso aos grupos de estoque"));
    resize(980, 600);
}

// Opens the data on the first show only, as a window can be shown again after being hidden. The
// flag is set before opening, so a failure is reported once and not retried at the next show.
void TForm_Usuario::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberto)
        return;
    m_aberto = true;
    try {
        // The catalogue comes first and does not depend on the customer, so localizaCliente never
        // has to reload it. If it fails to open, the users are not opened either.
        ClientDataSet_Menu->open();
        abreUsuarios();
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
}

// Reloads what depends on the customer: the users, their nested grants and the group tree. The
// dataset is closed first so that the new Cnpj takes effect when it opens.
void TForm_Usuario::abreUsuarios()
{
    ClientDataSet_Usuario->close();
    ClientDataSet_Usuario->setParam(QStringLiteral("Cnpj"), m_cnpj);
    ClientDataSet_Usuario->open();
    // Cleared before the early return, so the groups of a former customer do not stay on screen
    // when none is chosen.
    TreeView_Grupos->clear();
    if (m_cnpj.isEmpty())
        return;
    const data::DataPacket g = registers::consulta(m_logistica, QStringLiteral("Select CodigoDoResponsavel, Parente, Nivel, Responsavel From ClienteResponsavel where Cnpj = :P0"),
                                                   {parDoUsuario("P0", m_cnpj)});
    // The columns serve as the node's code, its parent's code and its caption. concedeGrupo later
    // reads the code back from column 0 under Qt::UserRole.
    preencheArvore(TreeView_Grupos, g, QStringLiteral("CodigoDoResponsavel"), QStringLiteral("Parente"), QStringLiteral("Responsavel"));
}

// Dismissing the search also counts as a choice: the number becomes empty, both boxes are cleared
// and the list is reopened without a customer.
void TForm_Usuario::localizaCliente()
{
    m_cnpj = escolheCliente().trimmed();
    const data::DataPacket c = m_cnpj.isEmpty() ? data::DataPacket()
                                                : registers::consulta(m_logistica, QStringLiteral("Select Cnpj, RazaoSocial From Cliente where Cnpj = :P0"),
                                                                      {parDoUsuario("P0", m_cnpj)});
    Edit_Cnpj->setText(m_cnpj);
    // Column 1 of the query is RazaoSocial. When no row comes back, the name box is blanked while
    // the number stays shown.
    Edit_RazaoSocial->setText(c.rows.isEmpty() ? QString() : c.rows.first().value(1).toString().trimmed());
    abreUsuarios();
}

// Starts a user for the chosen customer, active by default, and leaves the row in insert; it is
// stored only when the user confirms. The code stays empty until then, because the server assigns
// it.
void TForm_Usuario::novo()
{
    if (m_cnpj.isEmpty()) {
        ui::showMessage(QStringLiteral("Localize primeiro o Cliente"));
        return;
    }
    PageControl->setCurrentIndex(1);
    ClientDataSet_Usuario->append();
    ClientDataSet_Usuario->fieldByName(QStringLiteral("Cnpj"))->setValue(m_cnpj);
    ClientDataSet_Usuario->fieldByName(QStringLiteral("Ativo"))->setValue(QStringLiteral("SIM"));
    if (QWidget *w = findChild<QWidget *>(QStringLiteral("DBEdit_Nome")))
        w->setFocus();
}

// Posts the row still being edited and then sends all waiting changes, nested grants included. The
// 0 tolerates no errors, so the server gives up at the first refused row.
void TForm_Usuario::confirmar()
{
    try {
        if (ClientDataSet_Usuario->isEditing())
            ClientDataSet_Usuario->post();
        ClientDataSet_Usuario->applyUpdates(0);
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
}

// Undoes on two levels: first the row in edit, then the changes already posted but not yet sent.
// Three grants given since the last confirmation disappear together.
void TForm_Usuario::cancelar()
{
    if (ClientDataSet_Usuario->isEditing())
        ClientDataSet_Usuario->cancel();
    ClientDataSet_Usuario->cancelUpdates();
}

void TForm_Usuario::deletar()
{
    // With no user there is nothing to ask about, so the question appears only when there is a row
    // to delete.
    if (ClientDataSet_Usuario->isEmpty() || !ui::askYesNo(textoDoUsuario("Confirma a exclusado deste Usuário ?")))
        return;
    // The grants are removed before the user, while that user is still the current row and the
    // nested datasets show its rows. Each removal shortens the list, so the loop ends when it is
    // empty.
    for (ClientDataSet *d : {ClientDataSet_UsuarioMenu, ClientDataSet_UsuarioResponsavel}) {
        d->first();
        while (!d->isEmpty())
            d->remove();
    }
    ClientDataSet_Usuario->remove();
    // Sends the deletion straight away, together with other changes still waiting in the same
    // dataset.
    confirmar();
}

// Adds one menu grant to the current user. The callers must already have put the user row in edit
// and made sure the code is not held, as neither is checked here.
void TForm_Usuario::concede(const QString &codigo)
{
    ClientDataSet *g = ClientDataSet_UsuarioMenu;
    g->append();
    g->fieldByName(QStringLiteral("Cnpj"))->setValue(m_cnpj);
    g->fieldByName(QStringLiteral("CodigoDoMenu"))->setValue(codigo);
    // The name is looked up by code because, for an item of a profile, the catalogue's current row
    // is the profile and not the item.
    const QVariant nome = ClientDataSet_Menu->lookup(QStringLiteral("CodigoDoMenu"), codigo, QStringLiteral("Descricao"));
    g->fieldByName(QStringLiteral("Descicao"))->setValue(nome.toString().trimmed());
    g->post();
}

void TForm_Usuario::concedeItem()
{
    if (ClientDataSet_Usuario->isEmpty() || ClientDataSet_Menu->isEmpty())
        return;
    const QString codigo = ClientDataSet_Menu->fieldByName(QStringLiteral("CodigoDoMenu"))->asString().trimmed();
    // Tests the code that was picked, before the user row is touched. A successful locate also
    // moves the grid to the grant already held.
    if (ClientDataSet_UsuarioMenu->locate(QStringLiteral("CodigoDoMenu"), codigo)) {
        ui::showMessage(textoDoUsuario("Item já dacadatrado, verifique !"));
        return;
    }
    // A grant is a change to the user, so the parent row goes into edit first; a row already in
    // insert or edit is left as it is.
    if (!ClientDataSet_Usuario->isEditing())
        ClientDataSet_Usuario->edit();
    // A code that stands for a profile yields its list of items, and an ordinary one yields an
    // empty list and is granted itself. If a profile gives A, B and C and the user holds B, only A
    // and C are added. The profile's own code is not added unless the list contains it.
    const QStringList perfil = itensDoPerfilWeb(codigo);
    // a profile's items already held are skipped by the server too
    for (const QString &item : perfil.isEmpty() ? QStringList{codigo} : perfil)
        if (perfil.isEmpty() || !ClientDataSet_UsuarioMenu->locate(QStringLiteral("CodigoDoMenu"), item))
            concede(item);
}

void TForm_Usuario::concedeGrupo()
{
    const QTreeWidgetItem *no = TreeView_Grupos->currentItem();
    // The tree may have no current node, for instance right after it is refilled for another
    // customer.
    if (!no || ClientDataSet_Usuario->isEmpty())
        return;
    // The group's code is kept in the node's data, as the visible text is only its description.
    // Only this node is granted here; its child groups are not added.
    const QString codigo = no->data(0, Qt::UserRole).toString();
    if (ClientDataSet_UsuarioResponsavel->locate(QStringLiteral("CodigoDoResponsavel"), codigo)) {
        ui::showMessage(QStringLiteral("Grupo ja cadastrado, verifique !"));
        return;
    }
    if (!ClientDataSet_Usuario->isEditing())
        ClientDataSet_Usuario->edit();
    ClientDataSet *g = ClientDataSet_UsuarioResponsavel;
    g->append();
    g->fieldByName(QStringLiteral("Cnpj"))->setValue(m_cnpj);
    g->fieldByName(QStringLiteral("CodigoDoResponsavel"))->setValue(codigo);
    g->post();
}

// Takes the selected menu grant from the user without a question; the removal stays local until it
// is confirmed and can still be undone by cancelar.
void TForm_Usuario::removeItem()
{
    if (ClientDataSet_UsuarioMenu->isEmpty())
        return;
    if (!ClientDataSet_Usuario->isEditing())
        ClientDataSet_Usuario->edit();
    ClientDataSet_UsuarioMenu->remove();
}

// The same steps as removeItem, applied to the stock groups.
void TForm_Usuario::removeGrupo()
{
    if (ClientDataSet_UsuarioResponsavel->isEmpty())
        return;
    if (!ClientDataSet_Usuario->isEditing())
        ClientDataSet_Usuario->edit();
    ClientDataSet_UsuarioResponsavel->remove();
}

// The typed password goes to the server alone, for the stored user; the box is emptied after.
void TForm_Usuario::gravaSenha()
{
    const QString codigo = ClientDataSet_Usuario->isEmpty() ? QString()
                                                            : ClientDataSet_Usuario->fieldByName(QStringLiteral("CodigoDoUsuario"))->asString().trimmed();
    // A new user has no code until the server has stored it, and waiting changes mean the shown
    // row may differ from the stored one; both cases ask for a confirmation first. The typed text
    // is kept, so it need not be entered again.
    if (codigo.isEmpty() || ClientDataSet_Usuario->changeCount() > 0) {
        ui::showMessage(textoDoUsuario("Confirme o usuário antes de gravar a senha"));
        return;
    }
    try {
        // The user is identified by customer and code together. A false answer means the server
        // did not find that pair, while a remote error is shown with its own message.
        const bool ok = m_logistica->appServer()
                            .call(QStringLiteral("GravaSenhaDoUsuarioWeb"), {remote::Arg(m_cnpj), remote::Arg(codigo), remote::Arg(Edit_Senha->text())})
                            .toBool();
        ui::showMessage(ok ? QStringLiteral("Senha gravada") : textoDoUsuario("Usuário não encontrado"));
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
    }
    // Reached after success, a false answer and a remote error alike, so the password does not
    // linger in the box once it has been sent.
    Edit_Senha->clear();
}

bool TForm_Usuario::eventFilter(QObject *o, QEvent *e)
{
    // The event type is tested before the cast to QKeyEvent, which is valid only for key events.
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        // Qt reports the main Enter key and the one on the numeric keypad as different codes, so
        // both are accepted.
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (o == DBGrid_Menu && enter) {
            concedeItem();
            // Returning true marks the key as handled and keeps the grid from acting on it as
            // well. Keys and widgets not matched here fall through to the base class.
            return true;
        }
        if (o == TreeView_Grupos && enter) {
            concedeGrupo();
            return true;
        }
        if (o == DBGrid_UsuarioMenu && tecla == Qt::Key_Delete) {
            removeItem();
            return true;
        }
        if (o == DBGrid_UsuarioResponsavel && tecla == Qt::Key_Delete) {
            removeGrupo();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace cv::warehouse
