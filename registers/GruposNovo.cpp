/*
 * Keeps the sector groups of a branch: it lists them, creates, renames, orders, deletes and prints
 * them, and moves sectors in and out. Three datasets are shared by the tabs: the groups of one
 * branch, the sectors nested in the current group row, and a local list of free sectors found by a
 * search. Row edits end in confirmar, which checks and posts the group, sends the pending changes
 * and rebuilds the order list. Saving the order and deleting a group are server calls instead,
 * followed by a reload through BitBtn_OkClick. Printing collects groups and sectors first and then
 * hands plain data to ImprimeGrupos.
 */
#include "registers/GruposNovo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "shell/DiversosTela.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using data::Param;

namespace {

// The left join keeps a group whose branch has no FILIAL row, with an empty Sigla. The sort by
// OrdemDoGrupo matters beyond the grid: reconstroiLista fills the order list by walking the rows
// as they come.
const QString kGrupos = QStringLiteral(
    "Select Gru.ChaveDoGrupo,Gru.Filial,Gru.OrdemDoGrupo,Gru.NomeDoGrupo,Fil.Sigla from GRUPO Gru left join FILIAL Fil on "
    "(Fil.Filial=Gru.Filial) where Gru.Filial = :Filial order by Gru.Filial, Gru.OrdemDoGrupo");

// The level is compared as text, so "3" and "4" pass while "2" or a blank level does not. It
// decides who may switch branch and who may delete a group.
bool nivelDeFilial() { return shell::Config().Nivel.trimmed() >= QLatin1String("3"); }

} // namespace

void ImprimeGrupos(print::TextJob &job, const QList<GrupoImpresso> &grupos, const QDateTime &agora)
{
    int pagina = 0;
    // Starting past the limit of 64 makes the first group print the header, with no special case
    // for page one.
    int linha = 99;
    const auto cabecalho = [&] {
        // The first header goes on the page the job already has; asking for a new one there would
        // leave a blank sheet in front.
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        job.printCentered(1, 65, QStringLiteral("RELATORIO DE GRUPOS"));
        job.printRight(1, 130, QStringLiteral("Pagina: %1").arg(pagina), print::RightEdge::EndsAt);
        job.print(2, 1, QString(129, u'-'));
        job.print(3, 1, QStringLiteral(" CODIGO     ORDEM                 NOME DO GRUPO                                                                   VALOR ADICIONAL"));
        job.print(4, 1, QString(129, u'-'));
        linha = 5;
    };
    for (const GrupoImpresso &g : grupos) {
        if (linha >= 64)
            cabecalho();
        job.print(linha, 13, g.ordem);
        job.print(linha, 35, g.nome);
        if (g.setores.isEmpty())
            ++linha;
        for (const SetorImpresso &s : g.setores) {
            // Checked again for each sector, since a long group can cross the page end. The rest
            // continues under the new header without repeating the group's name.
            if (linha >= 64)
                cabecalho();
            job.print(linha, 70, s.codigo);
            job.print(linha, 80, s.nome);
            job.printNumber(linha, 119, QStringLiteral("#######0.00"), s.valorAdicional);
            ++linha;
        }
        ++linha;   // a blank line after each group
    }
}

// Builds the datasets first, as the grids and edits bind to them, then the three tabs, and loads
// the groups last. The tabs depend on each other's order too: the second copies its branch items
// from the combo of the first.
TForm_Grupos_Novo::TForm_Grupos_Novo(remote::ConnectionBroker *cadastro, QWidget *parent)
    : QWidget(parent), m_cadastro(conexao(cadastro, Servidor::OperacionalCadastro))
{
    setObjectName(QStringLiteral("Form_Grupos_Novo"));
    shell::TeclaDeAjuda(this);
    setWindowTitle(QStringLiteral("Cadastro de Grupos"));
    // Closing the window destroys it, along with the datasets and widgets parented to it.
    setAttribute(Qt::WA_DeleteOnClose);
    const shell::TConfig &cfg = shell::Config();

    ClientDataSet_Grupo = new ClientDataSet(this);
    ClientDataSet_Grupo->setObjectName(QStringLiteral("ClientDataSet_Grupo"));
    ClientDataSet_Grupo->setRemoteServer(m_cadastro);
    ClientDataSet_Grupo->setProviderName(QStringLiteral("DataSetProvider_Grupo_Novo"));
    ClientDataSet_Grupo->setCommandText(kGrupos);
    ClientDataSet_GrupoSetor = new ClientDataSet(this);
    ClientDataSet_GrupoSetor->setObjectName(QStringLiteral("ClientDataSet_GrupoSetor"));
    // The sectors live in a field of the group row, so this dataset follows the current group and
    // is given no server or provider of its own. Its changes are sent with the group's, which is
    // why the methods below put the group in edit before touching a sector.
    ClientDataSet_GrupoSetor->setDataSetField(ClientDataSet_Grupo, QStringLiteral("SQLDataSet_GrupoSetor_Novo"));
    // each sector of the group shows its name, code, city and kind, read per row
    camposPorLinha(ClientDataSet_GrupoSetor, m_cadastro, QStringLiteral("ChaveDoSetor"),
                   QStringLiteral("Select * From SETOR where ChaveDoSetor=:ChaveDoSetor"),
                   {{QStringLiteral("NomeDoSetor"), 72}, {QStringLiteral("CodigoDoSetor"), 6}, {QStringLiteral("CodigoDaCidade"), 6},
                    {QStringLiteral("TipoDeSetor"), 3}},
                   [](ClientDataSet &d, const ColunaLida &l) {
                       // The name shown comes from the Bairro column of SETOR; the other three
                       // fields have the same name on both sides.
                       d.fieldByName(QStringLiteral("NomeDoSetor"))->setValue(l(QStringLiteral("Bairro")));
                       for (const char *c : {"CodigoDoSetor", "CodigoDaCidade", "TipoDeSetor"})
                           d.fieldByName(QString::fromLatin1(c))->setValue(l(QString::fromLatin1(c)));
                   });
    ClientDataSet_Livres = new ClientDataSet(this);
    ClientDataSet_Livres->setObjectName(QStringLiteral("ClientDataSet_Livres"));
    ClientDataSet_Livres->setRemoteServer(m_cadastro);
    // No command is set here: preparaLivres or retiraSetor supplies text and parameters just
    // before the dataset is opened.
    ClientDataSet_Livres->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    for (auto [nome, texto] : {std::pair{"ToolButton_Novo", "&Novo F5"}, {"ToolButton_Salvar", "&Confirmar F6 "},
                               {"ToolButton_Cancelar", "&Cancelar F7 "}, {"ToolButton_Deletar", "&Deletar  F8 "},
                               {"ToolButton_Imprimir", "Imprimir     "}, {"ToolButton_Sair", "&Fechar"}})
        barra->addWidget(novoBotao(this, nome, QString::fromUtf8(texto)));
    barra->addStretch();
    v->addLayout(barra);
    // Buttons are found by object name, so they must be created before this runs and the names
    // here must match those in the list above.
    const auto liga = [this](const char *nome, auto slot) { connect(findChild<QPushButton *>(QString::fromLatin1(nome)), &QPushButton::clicked, this, slot); };
    liga("ToolButton_Novo", [this] { novo(); });
    liga("ToolButton_Salvar", [this] { confirmar(); });
    liga("ToolButton_Cancelar", [this] { cancelar(); });
    liga("ToolButton_Deletar", [this] { deletar(); });
    liga("ToolButton_Imprimir", [this] { BitBtn_ImprimirClick(); });
    liga("ToolButton_Sair", [this] { close(); });

    PageControl = new QTabWidget(this);
    v->addWidget(PageControl);
    // "Consulta Grupos"
    {
        auto *p = new QWidget;
        auto *pv = new QVBoxLayout(p);
        auto *h = new QHBoxLayout;
        ComboBox_Filial = new QComboBox(p);
        ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
        // The configured branch goes in first, because filialDaCaixa falls back to index 0. The
        // form "code-Sigla" is read back by position elsewhere: two characters of code, one dash,
        // then the Sigla. The query below leaves this branch out so it is not listed twice.
        ComboBox_Filial->addItem(cfg.Filial + u'-' + cfg.Sigla.trimmed());
        // If the server can't be read, the combo keeps the branches it already has, at least the
        // configured one, and the screen still opens.
        try {
            for (const auto &r : consulta(m_cadastro, QStringLiteral("Select Filial,Sigla from FILIAL where Filial<>:Filial order by Filial"),
                                          {Param{QStringLiteral("Filial"), cfg.Filial}}).rows)
                ComboBox_Filial->addItem(r.value(0).toString().trimmed() + u'-' + r.value(1).toString().trimmed());
        } catch (const data::RemoteError &) {
        }
        // Below level 3 the user stays on the configured branch, which is the item selected at the
        // start.
        ComboBox_Filial->setEnabled(nivelDeFilial());
        auto *ok = novoBotao(p, "BitBtn_Ok", QStringLiteral("OK"));
        h->addWidget(ComboBox_Filial);
        h->addWidget(ok);
        h->addStretch();
        pv->addLayout(h);
        auto *grade = novaGrade(p, "DBGrid_Grupos", ClientDataSet_Grupo,
                                {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}}, {QStringLiteral("Sigla"), QStringLiteral("Sigla"), 70, {}},
                                 {QStringLiteral("NomeDoGrupo"), QStringLiteral("Nome"), 300, {}}});
        ordenaPeloTitulo(grade);
        pv->addWidget(grade);
        PageControl->addTab(p, QStringLiteral("Consulta Grupos"));
        connect(ok, &QPushButton::clicked, this, &TForm_Grupos_Novo::pesquisaGrupos);
    }
    // "Cadastrar Grupo"
    {
        auto *p = new QWidget;
        auto *f = new QFormLayout(p);
        Edit_Nome = new cv::ui::DBEdit(p);
        Edit_Nome->setObjectName(QStringLiteral("DBEdit_NomeDoGrupo"));
        static_cast<cv::ui::DBEdit *>(Edit_Nome)->setUpperCase(true);
        static_cast<cv::ui::DBEdit *>(Edit_Nome)->setDataField(ClientDataSet_Grupo, QStringLiteral("NomeDoGrupo"));
        auto *ordem = new cv::ui::DBEdit(p);
        ordem->setObjectName(QStringLiteral("DBEdit_OrdemDoGrupo"));
        ordem->setDataField(ClientDataSet_Grupo, QStringLiteral("OrdemDoGrupo"));
        ComboBox_FilialDoGrupo = new QComboBox(p);
        ComboBox_FilialDoGrupo->setObjectName(QStringLiteral("ComboBox_FilialDoGrupo"));
        // Copied from the search combo so that both hold the same "code-Sigla" texts, which
        // mostraFilial searches by their start.
        for (int i = 0; i < ComboBox_Filial->count(); ++i)
            ComboBox_FilialDoGrupo->addItem(ComboBox_Filial->itemText(i));
        f->addRow(QStringLiteral("Filial"), ComboBox_FilialDoGrupo);
        f->addRow(QStringLiteral("Nome"), Edit_Nome);
        f->addRow(QStringLiteral("Ordem"), ordem);
        ListBox_Grupos = new QListWidget(p);
        ListBox_Grupos->setObjectName(QStringLiteral("ListBox_Grupos"));
        // Dragging changes the order in this list alone. Nothing is stored until
        // BitBtn_GravarOrdemClick sends the keys.
        ListBox_Grupos->setDragDropMode(QAbstractItemView::InternalMove);
        ListBox_Grupos->setDefaultDropAction(Qt::MoveAction);
        f->addRow(QStringLiteral("Ordem dos grupos"), ListBox_Grupos);
        auto *h = new QHBoxLayout;
        auto *sobe = novoBotao(p, "BitBtn_Sobe", QStringLiteral("▲"));
        auto *desce = novoBotao(p, "BitBtn_Desce", QStringLiteral("▼"));
        auto *grava = novoBotao(p, "BitBtn_GravarOrdem", QStringLiteral("Gravar ordem atual "));
        h->addWidget(sobe);
        h->addWidget(desce);
        h->addWidget(grava);
        h->addStretch();
        f->addRow(QString(), h);
        PageControl->addTab(p, QStringLiteral("Cadastrar Grupo"));
        connect(sobe, &QPushButton::clicked, this, [this] { moveGrupo(-1); });
        connect(desce, &QPushButton::clicked, this, [this] { moveGrupo(1); });
        connect(grava, &QPushButton::clicked, this, &TForm_Grupos_Novo::BitBtn_GravarOrdemClick);
        // a new group's branch is chosen here; the row takes its code and its Sigla
        connect(ComboBox_FilialDoGrupo, QOverload<int>::of(&QComboBox::activated), this, [this] {
            ClientDataSet *g = ClientDataSet_Grupo;
            // The branch can be set only while the group is being inserted. The activated signal
            // comes from a choice by the user, not from setCurrentIndex, so mostraFilial can move
            // the combo without writing to the row.
            if (g->state() != data::DataSetState::Insert)
                return;
            const QString item = ComboBox_FilialDoGrupo->currentText();
            // For the item "01-ABC", left(2) gives "01" and mid(3) gives "ABC", skipping the dash.
            g->fieldByName(QStringLiteral("Filial"))->setValue(item.left(2));
            g->fieldByName(QStringLiteral("Sigla"))->setValue(item.mid(3).trimmed());
        });
        // Keeps the branch combo in step with the current group. It is connected to state, scroll
        // and data changes, since each of them can alter which branch to show or whether it may be
        // changed.
        const auto mostraFilial = [this] {
            ClientDataSet *g = ClientDataSet_Grupo;
            const bool inserindo = g->state() == data::DataSetState::Insert;
            ComboBox_FilialDoGrupo->setEnabled(inserindo && nivelDeFilial());
            const QString filial = g->active() && !g->isEmpty() ? g->fieldByName(QStringLiteral("Filial"))->asString().trimmed() : QString();
            // The dash is part of the search so that a code matches as a whole: "1-" does not find
            // "10-ABC". With no row, or a branch not in the list, the combo shows nothing (-1).
            ComboBox_FilialDoGrupo->setCurrentIndex(filial.isEmpty() ? -1 : ComboBox_FilialDoGrupo->findText(filial + u'-', Qt::MatchStartsWith));
        };
        connect(ClientDataSet_Grupo, &ClientDataSet::stateChanged, this, mostraFilial);
        connect(ClientDataSet_Grupo, &ClientDataSet::scrolled, this, mostraFilial);
        connect(ClientDataSet_Grupo, &ClientDataSet::dataSetChanged, this, mostraFilial);
        // A click in the list makes that group current in the dataset, by the key that
        // reconstroiLista stored in the item. The other tabs then follow it.
        connect(ListBox_Grupos, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) {
            ClientDataSet_Grupo->locate(QStringLiteral("ChaveDoGrupo"), i->data(Qt::UserRole));
        });
    }
    // "Agrupar Setores"
    {
        auto *p = new QWidget;
        auto *pv = new QVBoxLayout(p);
        auto *h = new QHBoxLayout;
        ComboBox_Tipo = new QComboBox(p);
        // These texts are more than captions: preparaLivres takes the first three letters as
        // TipoDeSetor, and several places compare with "BAIRRO" exactly. Changing a text changes
        // the search.
        ComboBox_Tipo->addItems({QStringLiteral("CIDADE"), QStringLiteral("GEOMAPAS"), QStringLiteral("CLIENTE"), QStringLiteral("BAIRRO"),
                                 QStringLiteral("CEP UF+CIDADE"), QStringLiteral("CEP UF+CIDADE+SETOR")});
        Edit_NomeDoSetor = new QLineEdit(p);
        Edit_NomeDoSetor->setToolTip(QStringLiteral("Entre com o nome do setor"));
        CheckBox_Incremental = new QCheckBox(QStringLiteral("Pesquisa incremental"), p);
        CheckBox_Incremental->setChecked(true);
        Edit_Cidade = new QLineEdit(p);
        ComboBox_Uf = new QComboBox(p);
        // A blank first item means no state is preselected.
        ComboBox_Uf->addItem(QString());
        try {
            for (const auto &r : consulta(m_cadastro, QStringLiteral("select distinct Uf from Cidade order by Uf")).rows)
                ComboBox_Uf->addItem(r.value(0).toString().trimmed());
        } catch (const data::RemoteError &) {
        }
        ComboBox_Ordem = new QComboBox(p);
        ComboBox_Ordem->addItems({QStringLiteral("Setor"), QStringLiteral("Bairro")});
        auto *localizar = novoBotao(p, "BitBtn_Localizar", QStringLiteral("Localizar"));
        for (QWidget *w : {static_cast<QWidget *>(ComboBox_Tipo), static_cast<QWidget *>(Edit_NomeDoSetor), static_cast<QWidget *>(CheckBox_Incremental),
                           static_cast<QWidget *>(Edit_Cidade), static_cast<QWidget *>(ComboBox_Uf), static_cast<QWidget *>(ComboBox_Ordem),
                           static_cast<QWidget *>(localizar)})
            h->addWidget(w);
        pv->addLayout(h);
        auto *meio = new QHBoxLayout;
        auto *livres = new QVBoxLayout;
        Label_TotalSetores = new QLabel(QStringLiteral("0"), p);
        Label_TotalSetores->setObjectName(QStringLiteral("TotalSetores"));
        livres->addWidget(new QLabel(QStringLiteral("Setores disponíveis"), p));
        livres->addWidget(novaGrade(p, "DBGrid_Livres", ClientDataSet_Livres,
                                {{QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"), 70, {}},
                                 {QStringLiteral("NomeDoSetor"), QStringLiteral("Nome"), 220, {}}}));
        livres->addWidget(Label_TotalSetores);
        auto *botoes = new QVBoxLayout;
        auto *add = novoBotao(p, "BitBtn_Adiciona", QStringLiteral(">"), QStringLiteral("Adicionar a Cidade selecionada para uma Filial"));
        auto *rem = novoBotao(p, "BitBtn_Retira", QStringLiteral("<"), QStringLiteral("Retirar a Cidade marcada do cadastro da Filial"));
        botoes->addStretch();
        botoes->addWidget(add);
        botoes->addWidget(rem);
        botoes->addStretch();
        auto *escolhidos = new QVBoxLayout;
        escolhidos->addWidget(new QLabel(QStringLiteral("Setores selecionados"), p));
        // Sorting by OrdemDoSetor is what lets moveSetor treat the row above or below as the
        // neighbour in the order.
        ClientDataSet_GrupoSetor->setIndexFieldNames(QStringLiteral("OrdemDoSetor"));
        escolhidos->addWidget(novaGrade(p, "DBGrid_Selecionados", ClientDataSet_GrupoSetor,
                                    {{QStringLiteral("OrdemDoSetor"), QStringLiteral("Ordem"), 50, {}},
                                     {QStringLiteral("CodigoDoSetor"), QStringLiteral("Setor"), 60, {}},
                                     {QStringLiteral("NomeDoSetor"), QStringLiteral("Nome do Setor"), 200, {}},
                                     {QStringLiteral("CodigoDaCidade"), QStringLiteral("Cidade"), 60, {}},
                                     {QStringLiteral("TipoDeSetor"), QStringLiteral("Tipo"), 40, {}},
                                     {QStringLiteral("ValorAdicional"), QStringLiteral("Valor Adicional"), 90, QStringLiteral(",0.000")},
                                     {QStringLiteral("ValorPorEntrega"), QStringLiteral("Entrega"), 80, QStringLiteral(",0.000")},
                                     {QStringLiteral("ValorPorColeta"), QStringLiteral("Coleta"), 80, QStringLiteral(",0.000")},
                                     {QStringLiteral("DistanciaEmKM"), QStringLiteral("Distancia (Km)"), 90, QStringLiteral(",0.000")}},
                                    LinhaAtual::PeloClique, true));
        auto *hs = new QHBoxLayout;
        auto *sobe = novoBotao(p, "BitBtn_SobeSetor", QStringLiteral("▲"));
        auto *desce = novoBotao(p, "BitBtn_DesceSetor", QStringLiteral("▼"));
        hs->addWidget(sobe);
        hs->addWidget(desce);
        hs->addStretch();
        escolhidos->addLayout(hs);
        meio->addLayout(livres, 1);
        meio->addLayout(botoes);
        meio->addLayout(escolhidos, 1);
        pv->addLayout(meio);
        PageControl->addTab(p, QStringLiteral("Agrupar Setores"));
        connect(localizar, &QPushButton::clicked, this, &TForm_Grupos_Novo::BitBtn_LocalizarClick);
        connect(add, &QPushButton::clicked, this, &TForm_Grupos_Novo::adicionaSetor);
        if (auto *g = p->findChild<QTableView *>(QStringLiteral("DBGrid_Livres"))) {
            // Sends the grid's key presses through eventFilter, where Enter adds the sector.
            g->installEventFilter(this);
            connect(g, &QTableView::doubleClicked, this, &TForm_Grupos_Novo::adicionaSetor);
        }
        if (auto *g = p->findChild<QTableView *>(QStringLiteral("DBGrid_Selecionados")))
            connect(g, &QTableView::doubleClicked, this, [this, g](const QModelIndex &i) {
                // the amounts are typed into the grid; a double-click elsewhere takes the sector out
                if (!(g->model()->flags(i) & Qt::ItemIsEditable) || g->model()->headerData(i.column(), Qt::Horizontal).toString() == u"Ordem")
                    retiraSetor();
            });
        connect(rem, &QPushButton::clicked, this, &TForm_Grupos_Novo::retiraSetor);
        connect(sobe, &QPushButton::clicked, this, [this] { moveSetor(-1); });
        connect(desce, &QPushButton::clicked, this, [this] { moveSetor(1); });
        // City, state and sort order enter the BAIRRO query alone; the other kinds search with "%"
        // for city and state, so the boxes are disabled or hidden for them.
        const auto regraDoTipo = [this](const QString &t) {
            const bool bairro = t == u"BAIRRO";
            Edit_Cidade->setEnabled(bairro);
            ComboBox_Uf->setEnabled(bairro);
            ComboBox_Ordem->setVisible(bairro);
        };
        connect(ComboBox_Tipo, &QComboBox::currentTextChanged, this, regraDoTipo);
        // The signal fires on a change only, so the rule is applied once by hand for the kind
        // selected at the start.
        regraDoTipo(ComboBox_Tipo->currentText());
    }
    // Loads the first branch's groups. It has to come after the tabs are built because it also
    // fills ListBox_Grupos.
    BitBtn_OkClick();
}

// Receives the keys that the focused control did not use. Escape closes, F5 to F8 repeat the
// toolbar buttons, and F10 and F11 step to the previous and next group.
void TForm_Grupos_Novo::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5: novo(); return;
    case Qt::Key_F6: confirmar(); return;
    case Qt::Key_F7: cancelar(); return;
    case Qt::Key_F8: deletar(); return;
    case Qt::Key_F10: ClientDataSet_Grupo->prior(); return;
    case Qt::Key_F11: ClientDataSet_Grupo->next(); return;
    case Qt::Key_K:
        // When the helper does not take the key, it goes on to the base class like an ordinary K.
        if (capturaNoCtrlK(this, e))
            return;
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

bool TForm_Grupos_Novo::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a free sector adds it to the group
    if (event->type() == QEvent::KeyPress && watched->objectName() == u"DBGrid_Livres") {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            adicionaSetor();
            // Returning true stops the event here, so the grid does not act on Enter as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Gives the two-character code of the branch chosen for the search, "01" for "01-ABC". Although
// const, it can change the screen: with a blank choice it selects the first item, the configured
// branch.
QString TForm_Grupos_Novo::filialDaCaixa() const
{
    if (ComboBox_Filial->currentText().trimmed().isEmpty())
        ComboBox_Filial->setCurrentIndex(0);
    return ComboBox_Filial->currentText().left(2);
}

// Refills the order list from the groups dataset in its present row order, with the name as text
// and the key in UserRole. It discards an order arranged by hand and not yet stored. With the
// dataset closed the list is left empty.
void TForm_Grupos_Novo::reconstroiLista()
{
    ListBox_Grupos->clear();
    ClientDataSet *g = ClientDataSet_Grupo;
    if (!g->active())
        return;
    // The walk moves the dataset's current row, so the place is kept and restored afterwards;
    // otherwise the user would be left past the last group.
    const auto marca = g->getBookmark();
    for (g->first(); !g->eof(); g->next()) {
        auto *item = new QListWidgetItem(g->fieldByName(QStringLiteral("NomeDoGrupo"))->asString().trimmed(), ListBox_Grupos);
        item->setData(Qt::UserRole, g->fieldByName(QStringLiteral("ChaveDoGrupo"))->asString());
    }
    if (g->bookmarkValid(marca))
        g->gotoBookmark(marca);
}

// Reloads the groups of the chosen branch and rebuilds the list. It serves the start of the screen
// and the reload after ordering or deleting, so it says nothing when no group is found;
// pesquisaGrupos adds that message for the OK button.
void TForm_Grupos_Novo::BitBtn_OkClick()
{
    ClientDataSet *g = ClientDataSet_Grupo;
    g->close();
    // The parameter has to be in place before open, which runs the query with it.
    g->setParam(QStringLiteral("Filial"), filialDaCaixa());
    if (ui::screenHooks().showWait)
        ui::screenHooks().showWait(QStringLiteral("Aguarde! Pesquisando grupos da filial ") + filialDaCaixa());
    try {
        g->open();
        // a new group's key is the server's, given when the row is stored
        if (auto *chave = g->findField(QStringLiteral("ChaveDoGrupo")))
            chave->setRequired(false);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Placed after the catch so that the wait notice goes away on a failed load too.
    if (ui::screenHooks().hideWait)
        ui::screenHooks().hideWait();
    reconstroiLista();
}

// The OK button's version of the load: it moves the focus to the grid when there are groups, or
// reports none and goes back to the branch combo.
void TForm_Grupos_Novo::pesquisaGrupos()
{
    BitBtn_OkClick();
    if (ClientDataSet_Grupo->active() && !ClientDataSet_Grupo->isEmpty()) {
        if (auto *g = findChild<QWidget *>(QStringLiteral("DBGrid_Grupos")))
            g->setFocus();
        return;
    }
    ui::showMessage(QStringLiteral("Nenhum Grupo foi Encontrado para esta pesquisa"));
    ComboBox_Filial->setFocus();
}

// Moves the selected item one place, with passo -1 for up and 1 for down. It changes the list
// alone, like dragging does; the order is stored by BitBtn_GravarOrdemClick.
void TForm_Grupos_Novo::moveGrupo(int passo)
{
    const int de = ListBox_Grupos->currentRow();
    const int para = de + passo;
    // currentRow is -1 with nothing selected. The first item going up gives -1 and the last of
    // five going down gives 5, so both are left where they are.
    if (de < 0 || para < 0 || para >= ListBox_Grupos->count())
        return;
    // takeItem hands the item over to the caller and insertItem gives it back to the list, with
    // its key still attached. The selection is then set again so that repeated clicks move the
    // same group.
    QListWidgetItem *item = ListBox_Grupos->takeItem(de);
    ListBox_Grupos->insertItem(para, item);
    ListBox_Grupos->setCurrentRow(para);
}

// Sends the keys from top to bottom as one text, one key per line, together with the branch. The
// position in that text is the new order; the rows of the dataset are not edited here.
void TForm_Grupos_Novo::BitBtn_GravarOrdemClick()
{
    QStringList chaves;
    for (int i = 0; i < ListBox_Grupos->count(); ++i)
        chaves << ListBox_Grupos->item(i)->data(Qt::UserRole).toString();
    if (chaves.isEmpty())
        return;
    // Taken before the reload, which closes the dataset and loses the current row, so that the
    // same group can be found again afterwards.
    const QString atual = ClientDataSet_Grupo->isEmpty() ? QString() : ClientDataSet_Grupo->fieldByName(QStringLiteral("ChaveDoGrupo"))->asString();
    if (ui::screenHooks().showWait)
        ui::screenHooks().showWait(QStringLiteral("Alterando ordem dos grupos..."));
    try {
        // one transaction on the server: the whole order or none of it
        m_cadastro->appServer().call(QStringLiteral("GravarOrdemDosGrupos"), {filialDaCaixa(), chaves.join(u'\n')});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    if (ui::screenHooks().hideWait)
        ui::screenHooks().hideWait();
    // Done after a failure as well, so the list returns to what the server holds instead of
    // showing an order that was not stored.
    BitBtn_OkClick();
    if (!atual.isEmpty())
        ClientDataSet_Grupo->locate(QStringLiteral("ChaveDoGrupo"), atual);
}

// Runs a new search for free sectors. The dataset is closed first, then given its command and
// parameters, then opened. After an error the method ends with the message and does not touch the
// count.
void TForm_Grupos_Novo::BitBtn_LocalizarClick()
{
    ClientDataSet *l = ClientDataSet_Livres;
    l->close();
    preparaLivres();
    try {
        l->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    Label_TotalSetores->setText(QString::number(l->recordCount()));
    if (l->isEmpty())
        ui::showMessage(QStringLiteral("Não há Setores com esse Critério de Pesquisa ou todos eles já pertencem à algum Grupo nessa Filial.\r\r"
                                       "Não é possível colocar um mesmo setor em dois Grupos na mesma filial!"));
}

// Sets the command and parameters for the kind chosen but does not open the dataset; the callers
// do that. Both queries must return ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor and
// NomeDoSetor, because the grid, adicionaSetor and retiraSetor use these names.
void TForm_Grupos_Novo::preparaLivres()
{
    const QString tipo = ComboBox_Tipo->currentText();
    const bool incremental = CheckBox_Incremental->isChecked();
    // The typed text is escaped before the "%" wildcards are added around it, so those keep their
    // meaning. The ESCAPE clauses in the queries belong to this step.
    const QString nome = shell::EscapaLike(Edit_NomeDoSetor->text().trimmed());
    ClientDataSet *l = ClientDataSet_Livres;
    QString sql;
    if (tipo != u"BAIRRO") {
        // Leaves out sectors already in a group of this branch, and those belonging to another
        // branch. The null tests on Cid keep sectors whose city has no row in Cidade, which the
        // left join would otherwise lose to the conditions.
        sql = QStringLiteral(
                  "Select Sts.ChaveDoSetor, Sts.TipoDeSetor, Sts.CodigoDaCidade, Sts.CodigoDoSetor, Sts.Bairro NomeDoSetor from SETOR Sts "
                  "left join Cidade Cid on (Cid.CodigoDaCidade = Sts.CodigoDaCidade) where (Sts.TipoDeSetor=:TipoDeSetor) and "
                  "(Sts.Bairro like :NomeDoSetor ESCAPE '\\') and (Sts.Filial is null or Sts.Filial = :Filial) and "
                  "(Cid.Uf is null or Cid.Uf like :Uf) and (Cid.Cidade is null or Cid.Cidade like :Cidade) and not Sts.ChaveDoSetor in "
                  "(Select ChaveDoSetor from GrupoSetor where Filial = :Filial) Order by Sts.Bairro");
        l->setCommandText(sql);
        // "CIDADE" becomes "CID" and "CLIENTE" becomes "CLI".
        l->setParam(QStringLiteral("TipoDeSetor"), tipo.left(3));
        // With "CENTRO" typed, the incremental search looks for "%CENTRO%", anywhere in the name,
        // and the plain one for "CENTRO%", at its start. A blank name gives a pattern of wildcards
        // alone and so does not narrow the search.
        l->setParam(QStringLiteral("NomeDoSetor"), (incremental ? QStringLiteral("%") : QString()) + nome + u'%');
        l->setParam(QStringLiteral("Filial"), filialDaCaixa());
        l->setParam(QStringLiteral("Uf"), QStringLiteral("%"));
        l->setParam(QStringLiteral("Cidade"), QStringLiteral("%"));
    } else {
        // The join with SetorCep can repeat a sector once for each of its rows there, and Distinct
        // folds them into one. City and state are compared for equality here, so the full city
        // name is needed.
        sql = QStringLiteral("Select Distinct S.Bairro NomeDoSetor,S.CodigoDoSetor ,S.ChaveDoSetor,C.CodigoDaCidade,S.TipoDeSetor from Setor S "
                             "inner join SetorCep SC on (S.ChaveDoSetor=SC.ChaveDoSetor) inner join Cidade C on (S.CodigoDaCidade=C.CodigoDaCidade) "
                             "where C.Cidade=:Cidade and C.Uf=:Uf and S.TipoDeSetor=:TipoDeSetor ");
        // The condition is added only when a name was typed. The parameter further down has the
        // same test, and the two must stay alike so that :Bairro is set exactly when the query has
        // it.
        if (!nome.isEmpty())
            sql += QStringLiteral(" and S.Bairro like :Bairro ESCAPE '\\' ");
        sql += ComboBox_Ordem->currentText() == u"Bairro" ? QStringLiteral(" Order By S.Bairro,S.CodigoDoSetor") : QStringLiteral(" Order By S.CodigoDoSetor,S.Bairro");
        l->setCommandText(sql);
        l->setParam(QStringLiteral("Cidade"), Edit_Cidade->text().trimmed());
        l->setParam(QStringLiteral("Uf"), ComboBox_Uf->currentText().left(2));
        l->setParam(QStringLiteral("TipoDeSetor"), QStringLiteral("BAI"));
        if (!nome.isEmpty())
            l->setParam(QStringLiteral("Bairro"), incremental ? u'%' + nome + u'%' : nome + u'%');
    }
}

// Adds the current free sector to the end of the current group and stores it at once through
// confirmar. It does nothing without a searched sector or a group, or while the group is being
// edited, so a half-typed group has to be confirmed or cancelled first.
void TForm_Grupos_Novo::adicionaSetor()
{
    ClientDataSet *g = ClientDataSet_Grupo;
    ClientDataSet *l = ClientDataSet_Livres;
    if (!l->active() || l->isEmpty() || g->isEmpty() || g->isEditing())
        return;
    ClientDataSet *s = ClientDataSet_GrupoSetor;
    // Counted before the append, so a group with four sectors gives the new one order 5.
    const int n = s->recordCount();
    // confirmar posts the group only when it is in edit, so this must come before the sector is
    // added.
    g->edit();
    s->append();
    s->fieldByName(QStringLiteral("Filial"))->setValue(g->fieldByName(QStringLiteral("Filial"))->value());
    s->fieldByName(QStringLiteral("ChaveDoGrupo"))->setValue(g->fieldByName(QStringLiteral("ChaveDoGrupo"))->value());
    s->fieldByName(QStringLiteral("ChaveDoSetor"))->setValue(l->fieldByName(QStringLiteral("ChaveDoSetor"))->value());
    s->fieldByName(QStringLiteral("OrdemDoSetor"))->setValue(n + 1);
    s->fieldByName(QStringLiteral("ValorAdicional"))->setValue(0.0);
    s->post();
    confirmar();
    l->remove();   // the free list is local: the sector is no longer free
    Label_TotalSetores->setText(QString::number(l->recordCount()));
}

// Takes the current sector out of the group, shows it among the free ones again, and stores the
// change at once. The copy comes first because it reads the sector's current row, which is gone
// after the removal.
void TForm_Grupos_Novo::retiraSetor()
{
    ClientDataSet *g = ClientDataSet_Grupo;
    ClientDataSet *s = ClientDataSet_GrupoSetor;
    if (!s->active() || s->isEmpty())
        return;
    ClientDataSet *l = ClientDataSet_Livres;
    try {
        if (!l->active()) {
            // opened empty, with the columns of the kind chosen
            if (ComboBox_Tipo->currentText() == u"BAIRRO") {
                preparaLivres();
            } else {
                l->setCommandText(QStringLiteral(
                    "Select Setr.ChaveDoSetor, Setr.TipoDeSetor, Setr.CodigoDaCidade, Setr.CodigoDoSetor, Setr.Bairro NomeDoSetor from SETOR Setr "
                    "where (Setr.TipoDeSetor=:TipoDeSetor) and (Setr.Bairro like :NomeDoSetor) and not Setr.ChaveDoSetor in "
                    "(Select GS.ChaveDoSetor from GrupoSetor GS left join Grupo Grp on (Grp.ChaveDoGrupo=GS.ChaveDoGrupo) where Grp.Filial = :Filial)"));
                // "@@@" is not one of the kinds offered by the combo, so the query is there to
                // bring the columns and not to find sectors.
                l->setParam(QStringLiteral("TipoDeSetor"), QStringLiteral("@@@"));
                l->setParam(QStringLiteral("NomeDoSetor"), QStringLiteral("@@@"));
                l->setParam(QStringLiteral("Filial"), filialDaCaixa());
            }
            l->open();
        }
        // the sector is free again: back in the list
        l->append();
        for (const char *c : {"ChaveDoSetor", "TipoDeSetor", "CodigoDaCidade", "CodigoDoSetor", "NomeDoSetor"})
            if (data::Field *f = l->findField(QString::fromLatin1(c)))
                f->setValue(s->fieldByName(QString::fromLatin1(c))->value());
        l->post();
    } catch (const std::exception &e) {
        // A failure here concerns the free list alone: the message is shown and the removal from
        // the group goes on below.
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // The open above may have failed, in which case the list is still closed and the count shown
    // is 0.
    Label_TotalSetores->setText(QString::number(l->active() ? l->recordCount() : 0));
    // Unlike adicionaSetor, this goes ahead on a group already being edited, and confirmar then
    // stores those edits along with the removal.
    if (!g->isEditing())
        g->edit();
    s->remove();
    confirmar();
}

// Swaps the current sector with its neighbour by changing both order numbers, with passo -1 for up
// and 1 for down. With A=1, B=2, C=3, moving C up makes B 2-(-1)=3 and C 3+(-1)=2, so the order
// becomes A, C, B.
void TForm_Grupos_Novo::moveSetor(int passo)
{
    ClientDataSet *g = ClientDataSet_Grupo;
    ClientDataSet *s = ClientDataSet_GrupoSetor;
    if (!s->active() || s->isEmpty())
        return;
    // recNo counts from 1, so going up from the first row gives 0, and going down from the third
    // of three gives 4; both end here before anything is put in edit.
    const int vizinho = s->recNo() + passo;
    if (vizinho < 1 || vizinho > s->recordCount())
        return;   // the first row goes no higher, the last no lower
    if (!g->isEditing())
        g->edit();
    // up: the neighbour above goes one down and the sector one up; down the other way round
    const QVariant chave = s->fieldByName(QStringLiteral("ChaveDoSetor"))->value();
    // The neighbour is reached by position while the order is still untouched. Once its number is
    // posted the sorted rows may shift, so the sector itself is found again by key and not by
    // position.
    s->setRecNo(vizinho);
    s->edit();
    s->fieldByName(QStringLiteral("OrdemDoSetor"))->setValue(s->fieldByName(QStringLiteral("OrdemDoSetor"))->asInteger() - passo);
    s->post();
    s->locate(QStringLiteral("ChaveDoSetor"), chave);
    s->edit();
    s->fieldByName(QStringLiteral("OrdemDoSetor"))->setValue(s->fieldByName(QStringLiteral("OrdemDoSetor"))->asInteger() + passo);
    s->post();
    confirmar();
    // confirmar walks through the groups to rebuild the list, so the sector is located once more.
    // That keeps it current, and another click moves the same one.
    s->locate(QStringLiteral("ChaveDoSetor"), chave);
}

// Starts a new group with default values and leaves it in insert state; confirmar stores it and
// cancelar drops it. It needs the groups loaded, because the order number comes from their count.
void TForm_Grupos_Novo::novo()
{
    ClientDataSet *g = ClientDataSet_Grupo;
    if (!g->active())
        return;
    const int n = g->recordCount();
    g->append();
    const shell::TConfig &cfg = shell::Config();
    g->fieldByName(QStringLiteral("Filial"))->setValue(cfg.Filial);
    g->fieldByName(QStringLiteral("Sigla"))->setValue(cfg.Sigla.trimmed());
    // Set by hand because the row receives its branch only after the append. A user of level 3 can
    // still pick another branch before confirming.
    ComboBox_FilialDoGrupo->setCurrentIndex(ComboBox_FilialDoGrupo->findText(cfg.Filial.trimmed() + u'-', Qt::MatchStartsWith));
    // Padded with zeros to ten digits: after seven groups the new one gets "0000000008". The
    // padding keeps text order equal to number order, with "0000000009" ahead of "0000000010".
    g->fieldByName(QStringLiteral("OrdemDoGrupo"))->setValue(QStringLiteral("%1").arg(n + 1, 10, 10, QLatin1Char('0')));
    // Index 1 is "Cadastrar Grupo", by the order in which the tabs were added. It is brought
    // forward before the name box takes the focus.
    PageControl->setCurrentIndex(1);
    Edit_Nome->setFocus();
}

// The common end of the edits on this screen, called by the button and F6 and by the methods that
// add, remove or move a sector. A missing branch or name stops it with a message and leaves the
// row in edit, with nothing posted or sent.
void TForm_Grupos_Novo::confirmar()
{
    ClientDataSet *g = ClientDataSet_Grupo;
    // Text still being typed reaches the row first. F6 does not move the focus, so without this
    // the checks below could read the old value.
    cv::ui::commitDataControls(this);
    if (g->isEditing()) {
        if (g->fieldByName(QStringLiteral("Filial"))->asString().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Informe a Filial"));
            return;
        }
        if (g->fieldByName(QStringLiteral("NomeDoGrupo"))->asString().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Informe o Nome do Grupo"));
            return;
        }
        g->post();
    }
    // Outside the test above, so changes posted earlier and still pending are sent even when the
    // group is not in edit now.
    gravaPendentes(g);
    // A new or renamed group has to appear in the order list too.
    reconstroiLista();
}

// The order list is not rebuilt here, so an arrangement made by hand and not yet stored remains.
void TForm_Grupos_Novo::cancelar()
{
    descartaPendentes(ClientDataSet_Grupo);
}

// Deletes the current group on the server by its key, after the level check and the confirmation.
// The local row is not removed; the reload at the end makes it disappear. On a server error the
// method ends before the reload and the group stays on the screen.
void TForm_Grupos_Novo::deletar()
{
    ClientDataSet *g = ClientDataSet_Grupo;
    if (!g->active() || g->isEmpty())
        return;
    if (!nivelDeFilial()) {
        ui::showMessage(QStringLiteral("Somente Usuário com direitos de Administrador está autorizado a deletar Setores"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja excluir este Grupo")))
        return;
    try {
        m_cadastro->appServer().call(QStringLiteral("ExcluirGrupo"), {g->fieldByName(QStringLiteral("ChaveDoGrupo"))->asString()});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    BitBtn_OkClick();
}

// Prints from the current group to the last, so the user chooses where the report starts by
// selecting a group. The data is collected before the job is opened, and the layout is left to
// ImprimeGrupos.
void TForm_Grupos_Novo::BitBtn_ImprimirClick()
{
    ClientDataSet *g = ClientDataSet_Grupo;
    if (!g->active() || g->isEmpty())
        return;
    print::TextJob job;
    print::TextSettings &s = job.settings();
    s.lines = 66;
    s.columns = 130;
    s.pitch = print::Pitch::S17cpp;
    s.title = QStringLiteral("Reltório de Grupos");
    if (!job.setup())
        return;
    // The workstation's clock is the fallback: the server's time replaces it when the call
    // succeeds, and a remote error does not prevent the printing.
    QDateTime agora = QDateTime::currentDateTime();
    try {
        agora = m_cadastro->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    } catch (const data::RemoteError &) {
    }
    // from the current group to the last
    QList<GrupoImpresso> grupos;
    const auto marca = g->getBookmark();
    // There is no first() before the loop, which is what makes it begin at the current group. The
    // bookmark brings the screen back to that group afterwards.
    for (; !g->eof(); g->next()) {
        GrupoImpresso gi{g->fieldByName(QStringLiteral("OrdemDoGrupo"))->asString(), g->fieldByName(QStringLiteral("NomeDoGrupo"))->asString(), {}};
        // Reads the sectors from the database for each group instead of from the nested dataset,
        // so it shows them as stored. The column order here must match the three values taken in
        // the loop below: code, name, additional amount.
        const data::DataPacket setores = consulta(
            m_cadastro,
            QStringLiteral("Select S.CodigoDoSetor, S.Bairro, GS.ValorAdicional from GrupoSetor GS left join SETOR S on "
                           "(S.ChaveDoSetor=GS.ChaveDoSetor) where GS.ChaveDoGrupo=:K order by GS.OrdemDoSetor"),
            {Param{QStringLiteral("K"), g->fieldByName(QStringLiteral("ChaveDoGrupo"))->asString()}});
        for (const auto &r : setores.rows)
            gi.setores << SetorImpresso{r.value(0).toString(), r.value(1).toString(), r.value(2).toDouble()};
        grupos << gi;
    }
    if (g->bookmarkValid(marca))
        g->gotoBookmark(marca);
    job.open();
    ImprimeGrupos(job, grupos, agora);
    job.close();
}

} // namespace cv::registers
