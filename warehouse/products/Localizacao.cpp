/*
 * Builds a four-tab screen on which the configured branch's stock positions are searched, edited,
 * generated in bulk and cleared of duplicates. Searches pass through abreComPadrao, which changes
 * the statement of the same data set that the edit tab is bound to, so list and form share one
 * current record. Edits and their nested items stay in the client data set until confirmar or
 * deletar applies them. Generation and duplicate removal call server methods directly and then
 * reopen the lists. The constructor only wires things up; the first showEvent runs the queries.
 */
#include "warehouse/products/Localizacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "warehouse/Consultas.h"
#include "warehouse/RegrasDoArmazem.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::warehouse {

using data::ClientDataSet;

namespace {

// Decodes literals as UTF-8, which accented captions such as "Posição" need; QLatin1String would
// turn each accented letter into two wrong ones.
QString textoDaPosicao(const char *t) { return QString::fromUtf8(t); }
// Asks Config at every use instead of keeping a copy, and trims the value before it becomes a
// query parameter or a field value.
QString filialDaPosicao() { return shell::Config().Filial.trimmed(); }

// The toolbar takes ownership of the button through addWidget; the returned pointer serves only to
// connect it. The name must be Latin-1 text, while the caption may hold UTF-8.
QToolButton *botaoDaPosicao(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(textoDaPosicao(texto));
    barra->addWidget(b);
    return b;
}

// The object name is derived from the field, so "Descricao" gives DBEdit_Descricao. A second edit
// for the same field would repeat that name.
cv::ui::DBEdit *editDaPosicao(QWidget *pai, ClientDataSet *ds, const char *campo, bool somenteLeitura = false)
{
    auto *e = new cv::ui::DBEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
    e->setDataField(ds, QLatin1String(campo));
    e->setReadOnly(somenteLeitura);
    return e;
}

// SIM and NAO are the texts of the bound field as well as the captions. The picking handler
// compares with SIM and novo() writes both words, so they must change together.
cv::ui::DBComboBox *simNao(QWidget *pai, ClientDataSet *ds, const char *campo)
{
    auto *c = new cv::ui::DBComboBox(pai);
    c->setObjectName(QStringLiteral("DBComboBox_") + QLatin1String(campo));
    c->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    c->setDataField(ds, QLatin1String(campo));
    return c;
}

} // namespace

// The data sets are made first because the edits, grids and handlers below bind to them. They are
// children of the form and are destroyed with it.
TForm_Localizacao::TForm_Localizacao(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_Localizacao"));
    setWindowTitle(textoDaPosicao("Composição da Localização"));
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Localizacao = registers::novoDataSet(this, "ClientDataSet_Localizacao", m_logistica, QStringLiteral("DataSetProvider_Localizacao"),
                                                       textoDaPosicao(sql::PosicaoComItens));
    ClientDataSet_LocalizacaoItem = new ClientDataSet(this);
    ClientDataSet_LocalizacaoItem->setObjectName(QStringLiteral("ClientDataSet_LocalizacaoItem"));
    // The items have no query of their own: they are read from a field nested in the position's
    // row. The item set therefore shows the items of the current position, which refazNomes,
    // incluiItem and deletar depend on.
    ClientDataSet_LocalizacaoItem->setDataSetField(ClientDataSet_Localizacao, QStringLiteral("SQLDataSet_LocalizacaoItem"));
    ClientDataSet_Duplicidade = registers::novoDataSet(this, "ClientDataSet_Duplicidade", m_logistica, QStringLiteral("DataSetProvider_Geral"),
                                                       textoDaPosicao(sql::PosicoesRepetidas));
    m_tipos = registers::novoDataSet(this, "ClientDataSet_LocalizacaoTipo", m_logistica, QStringLiteral("DataSetProvider_Geral"),
                                     textoDaPosicao(sql::TiposDeLocalizacao));
    // the server gives a new position its code and branch
    const auto livres = [](ClientDataSet &ds) {
        // Runs after each opening, since abreComPadrao reopens the set with different statements
        // and the fields are then looked up again. Without it a new row could not be posted while
        // its code is still blank. Fields absent from a result are skipped.
        for (const char *c : {"CodigoDeLocalizacao", "Filial"})
            if (data::Field *f = ds.findField(QLatin1String(c)))
                f->setRequired(false);
    };
    ClientDataSet_Localizacao->afterOpen = livres;
    ClientDataSet_LocalizacaoItem->afterOpen = livres;
    // Each record refused while updates are applied shows the server's message and answers Cancel,
    // so nothing here tries the record again.
    ClientDataSet_Localizacao->onReconcileError = [](data::ReconcileEvent &e) {
        ui::showMessage(e.error.message);
        return data::ReconcileAction::Cancel;
    };
    // A position counts in the total as soon as it is posted locally, before it is sent to the
    // server.
    ClientDataSet_Localizacao->afterPost = [this](ClientDataSet &) { mostraTotal(); };

    auto *l = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    connect(botaoDaPosicao(barra, "ToolButton_Primeiro", "Primeiro"), &QToolButton::clicked, this, [this] { ClientDataSet_Localizacao->first(); });
    // Key names in these captions are plain text. The keys themselves are handled in
    // keyPressEvent, so a changed shortcut has to be changed in both places.
    connect(botaoDaPosicao(barra, "ToolButton_Anterior", "F10"), &QToolButton::clicked, this, [this] { ClientDataSet_Localizacao->prior(); });
    connect(botaoDaPosicao(barra, "ToolButton_Proximo", "F11"), &QToolButton::clicked, this, [this] { ClientDataSet_Localizacao->next(); });
    connect(botaoDaPosicao(barra, "ToolButton_Ultimo", "Ultimo"), &QToolButton::clicked, this, [this] { ClientDataSet_Localizacao->last(); });
    connect(botaoDaPosicao(barra, "ToolButton_Novo", "&Novo F5"), &QToolButton::clicked, this, &TForm_Localizacao::novo);
    connect(botaoDaPosicao(barra, "ToolButton_Deletar", "&Deletar  F8 "), &QToolButton::clicked, this, &TForm_Localizacao::deletar);
    connect(botaoDaPosicao(barra, "ToolButton_Confirmar", "&Confirmar F6 "), &QToolButton::clicked, this, &TForm_Localizacao::confirmar);
    connect(botaoDaPosicao(barra, "ToolButton_Cancelar", "&Cancelar F7 "), &QToolButton::clicked, this, &TForm_Localizacao::cancelar);
    botaoDaPosicao(barra, "ToolButton_Ajuda", "Ajuda");
    connect(botaoDaPosicao(barra, "ToolButton_Fechar", "&Fechar"), &QToolButton::clicked, this, &QWidget::close);
    l->addWidget(barra);
    PageControl = new QTabWidget(this);
    l->addWidget(PageControl);

    // Consulta
    auto *consulta = new QWidget;
    auto *lc = new QVBoxLayout(consulta);
    auto *linha = new QHBoxLayout;
    ComboBox_Pesquisa = new QComboBox(consulta);
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    // pesquisar() chooses its statement by index: 0 is picking, 1 is by position and the rest
    // lists them all. Reordering these entries would swap the searches.
    ComboBox_Pesquisa->addItems({QStringLiteral("PICKING"), textoDaPosicao("POR POSIÇÃO"), textoDaPosicao("TODAS POSIÇÕES")});
    ComboBox_Filtro = new QComboBox(consulta);
    ComboBox_Filtro->setObjectName(QStringLiteral("ComboBox_Filtro"));
    // The caption itself is handed to padraoDaPosicao to build the search pattern, so these words
    // are input to that rule and not just labels.
    ComboBox_Filtro->addItems({QStringLiteral("Inicia"), QStringLiteral("Termina"), textoDaPosicao("Contém")});
    ComboBox_Filtro->setCurrentIndex(2);
    Edit_Pesquisa = new QLineEdit(consulta);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *pesquisa = new QPushButton(QStringLiteral("Pesquisar"), consulta);
    pesquisa->setObjectName(QStringLiteral("Button_Pesquisar"));
    connect(pesquisa, &QPushButton::clicked, this, &TForm_Localizacao::pesquisar);
    auto *refaz = new QPushButton(QStringLiteral("Refazer Nomes"), consulta);
    refaz->setObjectName(QStringLiteral("Button_RefazNomes"));
    connect(refaz, &QPushButton::clicked, this, &TForm_Localizacao::refazNomes);
    linha->addWidget(ComboBox_Pesquisa);
    linha->addWidget(ComboBox_Filtro);
    linha->addWidget(Edit_Pesquisa, 1);
    linha->addWidget(pesquisa);
    linha->addWidget(refaz);
    lc->addLayout(linha);
    // The grid shows the same data set that the Cadastro edits use, so the row chosen here is the
    // record edited there.
    lc->addWidget(shell::CriaGradeConsulta(consulta, ClientDataSet_Localizacao,
                                           {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                            {QStringLiteral("Descricao"), textoDaPosicao("Descrição"), 300, {}},
                                            {QStringLiteral("AreaDeColeta"), QStringLiteral("Picking"), 70, {}},
                                            {QStringLiteral("OrdemDeColeta"), QStringLiteral("Ordem"), 70, {}}},
                                           QStringLiteral("DBGrid_Consulta")));
    Label_Total = new QLabel(consulta);
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    lc->addWidget(Label_Total);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    // Cadastro
    auto *cadastro = new QWidget;
    auto *lf = new QVBoxLayout(cadastro);
    auto *f = new QFormLayout;
    f->addRow(textoDaPosicao("Posição"), editDaPosicao(cadastro, ClientDataSet_Localizacao, "Descricao"));
    f->addRow(textoDaPosicao("Código"), editDaPosicao(cadastro, ClientDataSet_Localizacao, "CodigoDeLocalizacao", true));
    f->addRow(QStringLiteral("Filial"), editDaPosicao(cadastro, ClientDataSet_Localizacao, "Filial", true));
    cv::ui::DBComboBox *area = simNao(cadastro, ClientDataSet_Localizacao, "AreaDeColeta");
    f->addRow(QStringLiteral("Area de Coleta"), area);
    cv::ui::DBEdit *ordem = editDaPosicao(cadastro, ClientDataSet_Localizacao, "OrdemDeColeta");
    f->addRow(QStringLiteral("Ordem"), ordem);
    // the picking order belongs to picking positions only
    connect(area, &QComboBox::activated, this, [this, area, ordem] {
        // The activated signal comes only from a choice made by the user. Moving to another record
        // changes the combo without running this code, so stored picking orders are not cleared by
        // browsing.
        const bool picking = area->currentText() == u"SIM";
        ordem->setEnabled(picking);
        // A field can be set only while the record is being edited. The invalid QVariant stores
        // null, not zero, as the order.
        if (!picking && ClientDataSet_Localizacao->isEditing())
            ClientDataSet_Localizacao->fieldByName(QStringLiteral("OrdemDeColeta"))->setValue(QVariant());
    });
    f->addRow(QStringLiteral("Ativo"), simNao(cadastro, ClientDataSet_Localizacao, "Ativo"));
    f->addRow(QStringLiteral("Multiplos produtos"), simNao(cadastro, ClientDataSet_Localizacao, "Ordem"));
    lf->addLayout(f);
    auto *li = new QHBoxLayout;
    ComboBox_TipoItem = new QComboBox(cadastro);
    ComboBox_TipoItem->setObjectName(QStringLiteral("ComboBox_TipoItem"));
    Edit_ConteudoItem = new QLineEdit(cadastro);
    Edit_ConteudoItem->setObjectName(QStringLiteral("Edit_ConteudoItem"));
    auto *mais = new QPushButton(QStringLiteral("+"), cadastro);
    mais->setObjectName(QStringLiteral("Button_IncluiItem"));
    connect(mais, &QPushButton::clicked, this, &TForm_Localizacao::incluiItem);
    li->addWidget(new QLabel(textoDaPosicao("Tipo de Localização"), cadastro));
    li->addWidget(ComboBox_TipoItem);
    li->addWidget(new QLabel(QStringLiteral("Conteudo"), cadastro));
    li->addWidget(Edit_ConteudoItem, 1);
    li->addWidget(mais);
    lf->addLayout(li);
    lf->addWidget(shell::CriaGradeConsulta(cadastro, ClientDataSet_LocalizacaoItem,
                                           {{QStringLiteral("TipoDeLocalizacao"), textoDaPosicao("Tipo de Localização"), 140, {}},
                                            {QStringLiteral("Conteudo"), QStringLiteral("Conteudo"), 240, {}}},
                                           QStringLiteral("DBGrid_Itens")));
    PageControl->addTab(cadastro, textoDaPosicao("Cadastro de  Localização   "));

    // Geração
    auto *geracao = new QWidget;
    auto *lg = new QVBoxLayout(geracao);
    // Columns are type code, type name, start and end. Rows are added in showEvent, one for each
    // location type.
    Grid_Geracao = new QTableWidget(0, 4, geracao);
    Grid_Geracao->setObjectName(QStringLiteral("Grid_Geracao"));
    Grid_Geracao->setHorizontalHeaderLabels({textoDaPosicao("Tipo"), textoDaPosicao("Descrição"), QStringLiteral("Inicio"), QStringLiteral("Final")});
    Grid_Geracao->horizontalHeader()->setStretchLastSection(true);
    lg->addWidget(Grid_Geracao);
    auto *gera = new QPushButton(QStringLiteral("Gerar"), geracao);
    gera->setObjectName(QStringLiteral("Button_Gerar"));
    connect(gera, &QPushButton::clicked, this, &TForm_Localizacao::gerar);
    lg->addWidget(gera);
    PageControl->addTab(geracao, textoDaPosicao("Geração Automatica de Localizações"));

    // Duplicidade
    auto *dup = new QWidget;
    auto *ld = new QVBoxLayout(dup);
    DBGrid_Duplicidade = shell::CriaGradeConsulta(dup, ClientDataSet_Duplicidade,
                                                  {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                                                   {QStringLiteral("CodigoDeLocalizacao"), textoDaPosicao("Código"), 90, {}},
                                                   {QStringLiteral("Descricao"), textoDaPosicao("Descrição"), 300, {}}},
                                                  QStringLiteral("DBGrid_Duplicidade"));
    // In this mode each click switches one row on or off without Ctrl, so several duplicates can
    // be gathered for excluiSelecionados.
    DBGrid_Duplicidade->setSelectionMode(QAbstractItemView::MultiSelection);
    ld->addWidget(DBGrid_Duplicidade);
    auto *exclui = new QPushButton(QStringLiteral("Deletar Selecionados"), dup);
    exclui->setObjectName(QStringLiteral("Button_DeletarSelecionados"));
    connect(exclui, &QPushButton::clicked, this, &TForm_Localizacao::excluiSelecionados);
    ld->addWidget(exclui);
    PageControl->addTab(dup, QStringLiteral("Excluir Duplicidade"));
    resize(900, 600);
}

// Loads the types, the first list and the duplicates on the first showing only; Qt sends further
// show events whenever the window is hidden and shown again.
void TForm_Localizacao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberto)
        return;
    // Set before the queries run, so a failed load is reported once and is not repeated at the
    // next show.
    m_aberto = true;
    try {
        m_tipos->open();
        // The rows must exist before setItem, because QTableWidget does not place items outside
        // its current size.
        Grid_Geracao->setRowCount(m_tipos->recordCount());
        for (int i = 0; i < m_tipos->recordCount(); ++i) {
            // valueAt reads row i directly, so the loop leaves the data set's cursor where it was.
            const QString tipo = m_tipos->valueAt(i, m_tipos->fieldByName(QStringLiteral("TipoDeLocalizacao"))).toString().trimmed();
            const QString nome = m_tipos->valueAt(i, m_tipos->fieldByName(QStringLiteral("Descricao"))).toString().trimmed();
            for (int c = 0; c < 2; ++c) {
                auto *item = new QTableWidgetItem(c == 0 ? tipo : nome);
                // Code and name are read-only because gerar() sends column 0 back as the type; the
                // user fills in only the start and end.
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                Grid_Geracao->setItem(i, c, item);
            }
            Grid_Geracao->setItem(i, 2, new QTableWidgetItem);
            Grid_Geracao->setItem(i, 3, new QTableWidgetItem);
            // The name is what the user sees and the code travels as item data, where incluiItem
            // reads it with currentData().
            ComboBox_TipoItem->addItem(nome, tipo);
        }
        // The pattern % matches any name, so the first list holds all the branch's picking
        // positions. This agrees with the search box, which starts at index 0, PICKING.
        abreComPadrao(textoDaPosicao(sql::PosicoesDePickingPorNome), QStringLiteral("%"), QStringLiteral("SIM"));
        abreDuplicidade();
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    PageControl->setCurrentIndex(0);
}

// Reopens the position list with another statement. The set is closed before its text changes, and
// the parameters are filled in before it opens. Errors are left to the caller, and the total is
// refreshed only after a successful opening.
void TForm_Localizacao::abreComPadrao(const QString &sqlTexto, const QString &descricao, const QString &area)
{
    ClientDataSet *ds = ClientDataSet_Localizacao;
    ds->close();
    ds->setCommandText(sqlTexto);
    ds->setParam(QStringLiteral("Filial"), filialDaPosicao());
    // The statements differ in their parameters, so each optional one is set only where it exists.
    // The plain select uses just Filial, and its callers pass {} for the other two.
    if (ds->findParam(QStringLiteral("Descricao")))
        ds->setParam(QStringLiteral("Descricao"), descricao);
    if (ds->findParam(QStringLiteral("AreaDeColeta")))
        ds->setParam(QStringLiteral("AreaDeColeta"), area);
    ds->open();
    mostraTotal();
}

void TForm_Localizacao::mostraTotal()
{
    // Counts the rows now loaded, so after a search it is the number of hits and not of all the
    // branch's positions.
    Label_Total->setText(textoDaPosicao("Total de Localizações: ") + QString::number(ClientDataSet_Localizacao->recordCount()));
}

// Closing first forces a new query. Without that, codes just removed or generated on the server
// would not be reflected in the grid.
void TForm_Localizacao::abreDuplicidade()
{
    ClientDataSet_Duplicidade->close();
    ClientDataSet_Duplicidade->setParam(QStringLiteral("Filial"), filialDaPosicao());
    ClientDataSet_Duplicidade->open();
}

void TForm_Localizacao::pesquisar()
{
    // The pattern joins the filter caption and the typed text. It is used by the first two
    // searches; the one for all positions ignores it.
    const QString padrao = padraoDaPosicao(ComboBox_Filtro->currentText(), Edit_Pesquisa->text());
    const int i = ComboBox_Pesquisa->currentIndex();
    try {
        if (i == 0)
            abreComPadrao(textoDaPosicao(sql::PosicoesDePickingPorNome), padrao, QStringLiteral("SIM"));
        else if (i == 1)
            abreComPadrao(textoDaPosicao(sql::PosicoesPorNome), padrao, {});
        else
            abreComPadrao(QStringLiteral("Select * From LOCALIZACAO where Filial = :Filial Order By Descricao"), {}, {});
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
        // Leaving here keeps a failed query from also being reported as a search without results.
        return;
    }
    if (ClientDataSet_Localizacao->isEmpty()) {
        ui::showMessage(textoDaPosicao("Localização não Encontrada"));
        Edit_Pesquisa->setFocus();
    }
}

// Each listed position's name becomes its items' contents joined, sent with the next Confirmar.
void TForm_Localizacao::refazNomes()
{
    ClientDataSet *ds = ClientDataSet_Localizacao;
    ds->first();
    while (!ds->eof()) {
        QString nome;
        ClientDataSet *it = ClientDataSet_LocalizacaoItem;
        // The item set follows the position under the cursor, so it is read again on each turn.
        // Items with the contents "A", "01" and "03" give the name "A0103", with no separator. A
        // position without items gets an empty name.
        for (int i = 0; i < it->recordCount(); ++i)
            nome += it->valueAt(i, it->fieldByName(QStringLiteral("Conteudo"))).toString().trimmed();
        ds->edit();
        ds->fieldByName(QStringLiteral("Descricao"))->setValue(nome);
        ds->post();
        // Lets the window repaint and react while a long list is being renamed.
        QApplication::processEvents();
        ds->next();
    }
}

// Sends the filled ranges as one flat list of triples: type, start, end. Two filled rows therefore
// make six arguments, and the server method has to read them in threes.
void TForm_Localizacao::gerar()
{
    remote::Args args;
    for (int i = 0; i < Grid_Geracao->rowCount(); ++i) {
        const QString inicio = Grid_Geracao->item(i, 2) ? Grid_Geracao->item(i, 2)->text().trimmed() : QString();
        const QString fim = Grid_Geracao->item(i, 3) ? Grid_Geracao->item(i, 3)->text().trimmed() : QString();
        // A range needs both ends. A type with either of them blank takes no part in the
        // generation.
        if (inicio.isEmpty() || fim.isEmpty())
            continue;
        args << remote::Arg(Grid_Geracao->item(i, 0)->text()) << remote::Arg(inicio) << remote::Arg(fim);
    }
    try {
        m_logistica->appServer().call(QStringLiteral("GeraLocalizacoes"), args);
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
        return;
    }
    ui::showMessage(textoDaPosicao("Concluído!"));
    // Lists all positions of the branch, whatever was searched before, so that the generated ones
    // are in view.
    abreComPadrao(QStringLiteral("Select * From LOCALIZACAO where Filial = :Filial Order By Descricao"), {}, {});
    abreDuplicidade();
}

// Starts a record with the branch and two defaults: not for picking, and active. It exists only
// locally until confirmar() sends it.
void TForm_Localizacao::novo()
{
    PageControl->setCurrentIndex(1);
    ClientDataSet_Localizacao->append();
    ClientDataSet_Localizacao->fieldByName(QStringLiteral("Filial"))->setValue(filialDaPosicao());
    ClientDataSet_Localizacao->fieldByName(QStringLiteral("AreaDeColeta"))->setValue(QStringLiteral("NAO"));
    ClientDataSet_Localizacao->fieldByName(QStringLiteral("Ativo"))->setValue(QStringLiteral("SIM"));
}

// An open edit is posted first because applyUpdates sends only posted changes. The 0 means that no
// failed record is tolerated. Refusals of single records are shown by onReconcileError, other
// failures by the catch.
void TForm_Localizacao::confirmar()
{
    ClientDataSet *ds = ClientDataSet_Localizacao;
    try {
        if (ds->isEditing())
            ds->post();
        ds->applyUpdates(0);
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    mostraTotal();
}

// Undoes two levels: cancel() drops the record being edited, then cancelUpdates() drops every
// posted change not yet sent. Names rebuilt by refazNomes are lost too, not just the current
// record's.
void TForm_Localizacao::cancelar()
{
    if (ClientDataSet_Localizacao->isEditing())
        ClientDataSet_Localizacao->cancel();
    ClientDataSet_Localizacao->cancelUpdates();
}

void TForm_Localizacao::deletar()
{
    ClientDataSet *ds = ClientDataSet_Localizacao;
    if (ds->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja excluir este Tipo de Localizacao")))
        return;
    // the items go in the same delta, before the position
    ClientDataSet_LocalizacaoItem->first();
    // Removing an item brings another one under the cursor, so the loop tests for emptiness and
    // never calls next().
    while (!ClientDataSet_LocalizacaoItem->isEmpty())
        ClientDataSet_LocalizacaoItem->remove();
    ds->remove();
    try {
        // The deletion is sent at once, without waiting for Confirmar. Other posted changes still
        // waiting in the data set go with it.
        ds->applyUpdates(0);
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    mostraTotal();
}

// Adds an item to the current position and leaves both unsent until confirmar().
void TForm_Localizacao::incluiItem()
{
    ClientDataSet *ds = ClientDataSet_Localizacao;
    // An empty list offers no position to hold the item, unless a new one is just being typed:
    // then the set is already editing and the item is accepted.
    if (ds->isEmpty() && !ds->isEditing())
        return;
    // The position is put into edit first, so that the item is added under a record open for
    // change.
    if (!ds->isEditing())
        ds->edit();
    ClientDataSet *it = ClientDataSet_LocalizacaoItem;
    it->append();
    it->fieldByName(QStringLiteral("TipoDeLocalizacao"))->setValue(ComboBox_TipoItem->currentData().toString());
    it->fieldByName(QStringLiteral("Conteudo"))->setValue(Edit_ConteudoItem->text().trimmed());
    it->post();
    Edit_ConteudoItem->clear();
}

void TForm_Localizacao::excluiSelecionados()
{
    remote::Args codigos;
    const QModelIndexList linhas = DBGrid_Duplicidade->selectionModel()->selectedRows();
    for (const QModelIndex &i : linhas)
        codigos << remote::Arg(ClientDataSet_Duplicidade->valueAt(i.row(), ClientDataSet_Duplicidade->fieldByName(QStringLiteral("CodigoDeLocalizacao")))
                                   .toString()
                                   .trimmed());
    if (codigos.isEmpty())
        return;
    try {
        m_logistica->appServer().call(QStringLiteral("ExcluiLocalizacoes"), codigos);
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
    }
    // Runs after a refusal as well, so the grid shows what the server really holds.
    abreDuplicidade();
}

// Handled keys return without reaching QWidget. Escape closes the form, which also deletes it
// because of WA_DeleteOnClose. Ctrl+K is taken only when a capture hook is installed; otherwise it
// goes to the base class.
void TForm_Localizacao::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5: novo(); return;
    case Qt::Key_F6: confirmar(); return;
    case Qt::Key_F7: cancelar(); return;
    case Qt::Key_F8: deletar(); return;
    case Qt::Key_F10: ClientDataSet_Localizacao->prior(); return;
    case Qt::Key_F11: ClientDataSet_Localizacao->next(); return;
    default: break;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier) && ui::screenHooks().capture) {
        ui::screenHooks().capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::warehouse
