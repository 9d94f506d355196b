/*
 * Lets a user pick a client and then browse, create, change and delete that client's product
 * groups at the session's branch. Choosing the client fills the tree, and the tree's current item
 * feeds the maintenance tab, whose fields go to the server in one call. After a save or a delete
 * the tree is read again, so the screen keeps no edited copy of the groups. m_cnpj scopes the
 * reads and writes of groups. m_editado is the edit state: empty when nothing is being edited,
 * "novo" for a group not yet stored, otherwise the code of the group being changed.
 */
#include "warehouse/products/ProdutoGrupo.h"

#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "warehouse/ArvoreDeGrupos.h"
#include "warehouse/Consultas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::warehouse {

namespace {
QString textoDoGrupo(const char *t) { return QString::fromUtf8(t); }
data::Param parDoGrupo(const char *n, const QString &v) { return data::Param{QString::fromLatin1(n), v, data::FieldType::String}; }
QString filialDoGrupo() { return shell::Config().Filial.trimmed(); }
} // namespace

TForm_ProdutoGrupo::TForm_ProdutoGrupo(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_ProdutoGrupo"));
    setWindowTitle(textoDoGrupo("Cadastro de Grupo de Produtos"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A replaceable function, so procurar depends only on the string it gives back, which is used
    // as the client's Cnpj.
    escolheCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    auto *l = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    const auto botao = [&](const char *nome, const char *texto, void (TForm_ProdutoGrupo::*acao)()) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(textoDoGrupo(texto));
        barra->addWidget(b);
        connect(b, &QToolButton::clicked, this, acao);
    };
    botao("ToolButton_Novo", "Novo", &TForm_ProdutoGrupo::novo);
    botao("ToolButton_Salvar", "Salvar", &TForm_ProdutoGrupo::salvar);
    botao("ToolButton_Cancelar", "Cancelar", &TForm_ProdutoGrupo::cancelar);
    botao("ToolButton_Deletar", "Deletar", &TForm_ProdutoGrupo::deletar);
    auto *fecha = new QToolButton(barra);
    fecha->setObjectName(QStringLiteral("ToolButton_Fechar"));
    fecha->setText(QStringLiteral("Fechar"));
    barra->addWidget(fecha);
    connect(fecha, &QToolButton::clicked, this, &QWidget::close);
    l->addWidget(barra);
    auto *cliente = new QHBoxLayout;
    Edit_Cliente = new QLineEdit(this);
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    Edit_Cliente->setReadOnly(true);
    auto *procura = new QPushButton(QStringLiteral("Procurar"), this);
    procura->setObjectName(QStringLiteral("Button_Procurar"));
    connect(procura, &QPushButton::clicked, this, &TForm_ProdutoGrupo::procurar);
    cliente->addWidget(Edit_Cliente, 1);
    cliente->addWidget(procura);
    l->addLayout(cliente);
    PageControl = new QTabWidget(this);
    l->addWidget(PageControl);
    auto *pesquisa = new QWidget;
    auto *lp = new QVBoxLayout(pesquisa);
    TreeView_Grupos = new QTreeWidget(pesquisa);
    TreeView_Grupos->setObjectName(QStringLiteral("TreeView_Grupos"));
    TreeView_Grupos->setHeaderHidden(true);
    lp->addWidget(TreeView_Grupos);
    PageControl->addTab(pesquisa, QStringLiteral("Pesquisa"));
    auto *manutencao = new QWidget;
    auto *f = new QFormLayout(manutencao);
    ComboBox_Tipo = new QComboBox(manutencao);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // activated fires only for a choice made by the user. mostraGrupo and novo set the index from
    // code and then call encheParentes themselves, so the parent they ask for is not reset by
    // tipoEscolhido.
    connect(ComboBox_Tipo, &QComboBox::activated, this, &TForm_ProdutoGrupo::tipoEscolhido);
    ComboBox_Parente = new QComboBox(manutencao);
    ComboBox_Parente->setObjectName(QStringLiteral("ComboBox_Parente"));
    Edit_Descricao = new QLineEdit(manutencao);
    Edit_Descricao->setObjectName(QStringLiteral("Edit_Descricao"));
    Edit_CodigoNoCliente = new QLineEdit(manutencao);
    Edit_CodigoNoCliente->setObjectName(QStringLiteral("Edit_CodigoNoCliente"));
    f->addRow(QStringLiteral("Tipo"), ComboBox_Tipo);
    f->addRow(QStringLiteral("Grupo pai"), ComboBox_Parente);
    f->addRow(textoDoGrupo("Descrição"), Edit_Descricao);
    f->addRow(textoDoGrupo("Código no cliente"), Edit_CodigoNoCliente);
    PageControl->addTab(manutencao, textoDoGrupo("Manutenção"));
    // Entering the maintenance tab loads the tree's current group, but only while nothing is being
    // edited. Going to the tree and back in the middle of an edit therefore keeps what was typed.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1 && m_editado.isEmpty() && TreeView_Grupos->currentItem())
            mostraGrupo();
    });
    resize(640, 480);
}

void TForm_ProdutoGrupo::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Qt sends show events again when a window is hidden and shown or restored. Without this guard
    // the kinds would be added to the combo a second time.
    if (m_aberto)
        return;
    m_aberto = true;
    // The order by Codigo matters beyond display: encheParentes takes the entry just above the
    // chosen kind as the kind its parents belong to.
    const data::DataPacket tipos = registers::consulta(m_logistica, QStringLiteral("Select * From PRODUTOGRUPOTIPO Order By Codigo"));
    if (tipos.rows.isEmpty())
        ui::showMessage(textoDoGrupo("Não existe tipo de grupos cadastrados! Favor cadastra-los."));
    for (const auto &r : tipos.rows)
        ComboBox_Tipo->addItem(r.value(tipos.indexOf(QStringLiteral("Descricao"))).toString().trimmed(),
                               r.value(tipos.indexOf(QStringLiteral("Codigo"))).toString().trimmed());
    PageControl->setCurrentIndex(0);
}

void TForm_ProdutoGrupo::leArvore()
{
    TreeView_Grupos->clear();
    if (m_cnpj.isEmpty())
        return;
    // The query is bound to both branch and client, so the tree never mixes groups of two clients.
    // With no client the function has already returned, leaving the tree empty.
    const data::DataPacket g = registers::consulta(m_logistica, textoDoGrupo(sql::GruposDoCliente),
                                                   {parDoGrupo("P0", filialDoGrupo()), parDoGrupo("P1", m_cnpj)});
    const int iTipo = g.indexOf(QStringLiteral("CodigoDoTipo")), iParente = g.indexOf(QStringLiteral("Parente")),
              iNoCliente = g.indexOf(QStringLiteral("CodigoNoCliente"));
    preencheArvore(TreeView_Grupos, g, QStringLiteral("Codigo"), QStringLiteral("Parente"), QStringLiteral("Conteudo"),
                   [&](QTreeWidgetItem *item, const data::Row &r) {
                       // Each item carries what mostraGrupo needs to fill the form without another
                       // query for the group: its kind, its parent's code and the client's own
                       // code for it, in the three roles after Qt::UserRole. The group's code is
                       // read from Qt::UserRole itself.
                       item->setData(0, Qt::UserRole + 1, r.value(iTipo).toString().trimmed());
                       item->setData(0, Qt::UserRole + 2, r.value(iParente).toString().trimmed());
                       item->setData(0, Qt::UserRole + 3, r.value(iNoCliente).toString().trimmed());
                   });
}

void TForm_ProdutoGrupo::procurar()
{
    // An empty answer is not ignored: it drops the current client, and the name box and the tree
    // are emptied with it.
    m_cnpj = escolheCliente().trimmed();
    const data::DataPacket c = m_cnpj.isEmpty() ? data::DataPacket()
                                                : registers::consulta(m_logistica, QStringLiteral("Select RazaoSocial From CLIENTE Where Cnpj = :P0"),
                                                                      {parDoGrupo("P0", m_cnpj)});
    Edit_Cliente->setText(c.rows.isEmpty() ? QString() : c.rows.first().value(0).toString().trimmed());
    // An edit begun for the previous client must end here, or salvar would send that group's code
    // together with the new client's Cnpj.
    m_editado.clear();
    leArvore();
}

// The groups of the kind before `tipo`: the choices of a parent.
void TForm_ProdutoGrupo::encheParentes(const QString &parente)
{
    ComboBox_Parente->clear();
    const int i = ComboBox_Tipo->currentIndex();
    // The first kind has none before it, so its groups have no parent: the box is disabled and
    // left empty, and salvar then sends an empty parent.
    ComboBox_Parente->setEnabled(i > 0);
    if (i <= 0)
        return;
    // With the third kind chosen, i is 2 and the groups listed are those of the entry at index 1,
    // limited to this branch and client.
    const data::DataPacket g = registers::consulta(m_logistica,
                                                   QStringLiteral("Select Conteudo, Codigo From PRODUTOGRUPO Where CodigoDoTipo = :P0 and Filial = :P1 "
                                                                  "and Cnpj = :P2 Order By Codigo"),
                                                   {parDoGrupo("P0", ComboBox_Tipo->itemData(i - 1).toString()), parDoGrupo("P1", filialDoGrupo()),
                                                    parDoGrupo("P2", m_cnpj)});
    for (const auto &r : g.rows)
        ComboBox_Parente->addItem(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
    const int escolhido = ComboBox_Parente->findData(parente);
    // A parent that is not among the choices, such as the empty one passed after a change of kind,
    // selects the first group listed.
    ComboBox_Parente->setCurrentIndex(escolhido >= 0 ? escolhido : 0);
}

void TForm_ProdutoGrupo::mostraGrupo()
{
    const QTreeWidgetItem *g = TreeView_Grupos->currentItem();
    if (!g)
        return;
    // Set before the form is filled; from here salvar changes this group instead of doing nothing.
    m_editado = g->data(0, Qt::UserRole).toString();
    ComboBox_Tipo->setCurrentIndex(ComboBox_Tipo->findData(g->data(0, Qt::UserRole + 1).toString()));
    // Must follow the choice of the kind, because the list of parents is built from the kind's
    // current index.
    encheParentes(g->data(0, Qt::UserRole + 2).toString());
    Edit_Descricao->setText(g->text(0));
    Edit_CodigoNoCliente->setText(g->data(0, Qt::UserRole + 3).toString());
}

// The former parent belongs to another level once the kind changes, so the list is rebuilt with no
// parent asked for.
void TForm_ProdutoGrupo::tipoEscolhido() { encheParentes({}); }

void TForm_ProdutoGrupo::novo()
{
    if (m_cnpj.isEmpty()) {
        ui::showMessage(QStringLiteral("Favor escolher um cliente!"));
        return;
    }
    m_editado.clear();
    // m_editado is empty at this point, so an unblocked tab change would run mostraGrupo and query
    // the parents of the selected group, only for the fields to be cleared right after.
    PageControl->blockSignals(true);
    PageControl->setCurrentIndex(1);
    PageControl->blockSignals(false);
    Edit_Descricao->clear();
    Edit_CodigoNoCliente->clear();
    ComboBox_Tipo->setCurrentIndex(0);
    // Setting the index from code does not emit activated, so the parents are refreshed by hand.
    encheParentes({});
    // The marker keeps a later change of tab from loading the selected group over the new one, and
    // lets salvar through its check for an edit in progress.
    m_editado = QStringLiteral("novo");
    ComboBox_Tipo->setFocus();
}

void TForm_ProdutoGrupo::salvar()
{
    // Returns without a message when there is no client, no kind or no edit in progress. A group
    // whose kind is not in the combo leaves the index at -1 and stops here too.
    if (m_cnpj.isEmpty() || ComboBox_Tipo->currentIndex() < 0 || m_editado.isEmpty())
        return;
    // The marker is never sent: a new group goes with an empty code, a changed one with its own.
    const QString codigo = m_editado == u"novo" ? QString() : m_editado;
    try {
        m_logistica->appServer().call(QStringLiteral("GravaGrupoDeProduto"),
                                      {remote::Arg(filialDoGrupo()), remote::Arg(m_cnpj), remote::Arg(codigo),
                                       remote::Arg(ComboBox_Tipo->currentData().toString()), remote::Arg(Edit_Descricao->text().trimmed().toUpper()),
                                       remote::Arg(ComboBox_Parente->currentData().toString()), remote::Arg(Edit_CodigoNoCliente->text().trimmed())});
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
        // The tab, the fields and m_editado stay as they are, so the user can correct the entry
        // and save again.
        return;
    }
    // With the edit ended, the next visit to the maintenance tab loads whatever group is then
    // current in the tree.
    m_editado.clear();
    leArvore();
    PageControl->setCurrentIndex(0);
}

void TForm_ProdutoGrupo::cancelar()
{
    // The fields keep their text, but with no edit in progress salvar ignores them, and they are
    // refilled when a current group is next shown.
    m_editado.clear();
    PageControl->setCurrentIndex(0);
}

void TForm_ProdutoGrupo::deletar()
{
    const QTreeWidgetItem *g = TreeView_Grupos->currentItem();
    if (!g || !ui::askYesNo(QStringLiteral("Deseja Excluir ") + g->text(0) + QStringLiteral("?")))
        return;
    try {
        m_logistica->appServer().call(QStringLiteral("ExcluiGrupoDeProduto"),
                                      {remote::Arg(filialDoGrupo()), remote::Arg(m_cnpj), remote::Arg(g->data(0, Qt::UserRole).toString())});
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
    }
    // Runs after a refusal as well: the edit is dropped and the tree shown again is what the
    // server holds now.
    m_editado.clear();
    leArvore();
}

} // namespace cv::warehouse
