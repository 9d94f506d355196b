/*
 * Edits a check list by moving conditions between two grids: those still available, read by a
 * query, and those selected, nested in the check list's own row. Moving a condition changes both
 * client datasets, but only the nested items are part of the check list and are stored with it;
 * the available set is a working copy that is read again when needed. Each scroll of the check
 * lists binds the selected grid, the Reprova combo and the edit link to the nested items again.
 * The check list has to be in edition before its items change, so the moves open it themselves.
 */
#include "registers/CheckList.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using data::ClientDataSet;

namespace {

ui::RegisterConfig configuracaoCheckList(remote::ConnectionBroker *cadastro)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CheckList");
    c.caption = QStringLiteral("Check List");
    c.dataSet = new ClientDataSet;
    c.connection = cadastro;
    c.provider = QStringLiteral("DataSetProvider_ChkList");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.captions.novo = QStringLiteral("Novo F5");
    c.captions.deletar = QStringLiteral("Deletar F8");
    c.captions.confirmar = QStringLiteral("Salvar F6");
    c.captions.cancelar = QStringLiteral("Cancelar F7");
    c.captions.fechar = QStringLiteral("Fechar");
    c.deleteQuestion = QStringLiteral("Deseja Excluir este Check-List?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Check-List");
    c.columns = {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                 {QStringLiteral("Codigo"), QStringLiteral("Codigo"), 90, {}},
                 {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 260, {}}};
    c.fields = {campo("Filial", "Filial"), campo("Codigo", "Codigo"), campo("Descricao", "Descrição")};
    return c;
}

// Makes a grid whose model is its child and is freed with it. No dataset is bound yet: the callers
// reach the model again by casting model() to DataSetModel, so a grid made here must keep this
// kind of model.
QTableView *gradeSimples(QWidget *pai, const char *nome, const QList<data::DataSetModel::Column> &colunas)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto *m = new data::DataSetModel(g);
    m->setColumns(colunas);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

} // namespace

// The connection is resolved twice because the base class is built before m_cadastro exists and
// needs it for its configuration.
TForm_CheckList::TForm_CheckList(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoCheckList(conexao(cadastro, Servidor::OperacionalCadastro)), parent),
      m_cadastro(conexao(cadastro, Servidor::OperacionalCadastro))
{
    ClientDataSet_ChkList = dataSet();
    ClientDataSet_ChkList->setObjectName(QStringLiteral("ClientDataSet_ChkList"));
    pageControl()->setTabText(1, QStringLiteral("Manutenção"));
    ChaveDoServidor(this, "Codigo");
    BotaoDeAjuda(this, QStringLiteral("Help"));
    // the branch is the session's, set on insert
    if (auto *w = qobject_cast<QLineEdit *>(control(QStringLiteral("Filial"))))
        w->setReadOnly(true);
    // "Procurar" only lays the typed number in eight digits; it searches nothing, and
    // "Check-List's Disponível" has no work of its own
    auto *barra = new QWidget(gridPage());
    auto *bh = new QHBoxLayout(barra);
    bh->setContentsMargins(0, 0, 0, 0);
    bh->addWidget(new QLabel(QStringLiteral("Check List Numero"), barra));
    Edit_CheckListNumero = new QLineEdit(barra);
    Edit_CheckListNumero->setObjectName(QStringLiteral("Edit_CheckListNumero"));
    bh->addWidget(Edit_CheckListNumero);
    auto *procurar = new QPushButton(QStringLiteral("Procurar"), barra);
    procurar->setObjectName(QStringLiteral("BitBtn_Procurar"));
    bh->addWidget(procurar);
    bh->addStretch(1);
    auto *disponivel = new QPushButton(QStringLiteral("Check-List's Disponível"), barra);
    disponivel->setObjectName(QStringLiteral("BitBtn_CheckListDisponivel"));
    bh->addWidget(disponivel);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    connect(procurar, &QPushButton::clicked, this, [this] {
        try {
            // Adding 0 keeps the number and changes only its width: 123 becomes 00000123.
            Edit_CheckListNumero->setText(shell::IncrementaComZeros(Edit_CheckListNumero->text().trimmed(), 0, 8));
        } catch (const shell::ErroDeConversao &) {
            // not a number: left as typed
        }
    });

    ClientDataSet_Disponiveis = new ClientDataSet(this);
    ClientDataSet_Disponiveis->setObjectName(QStringLiteral("ClientDataSet_Disponiveis"));
    ClientDataSet_Disponiveis->setRemoteServer(m_cadastro);
    ClientDataSet_Disponiveis->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Lists the conditions the given check list does not have yet. Both parameters are filled by
    // LeDisponiveis() just before it opens the set.
    ClientDataSet_Disponiveis->setCommandText(QStringLiteral(
        "select * from checklistcondicao where not condicao in (select condicao from checklistitemcondicao where filial = :filial and codigo = :codigo)"));

    auto *abas = new QTabWidget(editPage());
    abas->setObjectName(QStringLiteral("PageControl_Condicoes"));
    auto *pagina = new QWidget;
    abas->addTab(pagina, QStringLiteral("Condições"));
    auto *g = new QGridLayout(pagina);
    g->addWidget(new QLabel(QStringLiteral("Disponíveis")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Selecionados")), 0, 2);
    DBGrid_Disponiveis = gradeSimples(pagina, "DBGrid_Disponiveis", {{QStringLiteral("Descricao"), QStringLiteral("Descrição"), 220, {}}});
    static_cast<data::DataSetModel *>(DBGrid_Disponiveis->model())->setDataSet(ClientDataSet_Disponiveis);
    DBGrid_Selecionados = gradeSimples(pagina, "DBGrid_Selecionados",
                                       {{QStringLiteral("Descricao"), QStringLiteral("Descrição"), 220, {}},
                                        {QStringLiteral("Reprova"), QStringLiteral("Reprova"), 60, {}}});
    // Both grids span rows 1 to 5 so the four buttons, in rows 1 to 4 of the middle column, stand
    // between them. Row 5 takes the spare height and keeps the buttons together at the top.
    g->addWidget(DBGrid_Disponiveis, 1, 0, 5, 1);
    g->addWidget(DBGrid_Selecionados, 1, 2, 5, 1);
    g->setRowStretch(5, 1);
    // Runs only inside this constructor, so holding the locals by reference is enough. Its
    // parameter texto hides the helper of the same name that reads a field.
    const auto botao = [&](const char *nome, const char *texto, int linha, void (TForm_CheckList::*slot)()) {
        auto *b = new QPushButton(QString::fromLatin1(texto), pagina);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFixedWidth(40);
        g->addWidget(b, linha, 1);
        connect(b, &QPushButton::clicked, this, slot);
    };
    botao("SpeedButton_Adiciona", ">", 1, &TForm_CheckList::SpeedButton_AdicionaClick);
    botao("SpeedButton_AdicionaTodos", ">>", 2, &TForm_CheckList::SpeedButton_AdicionaTodosClick);
    botao("SpeedButton_Remove", "<", 3, &TForm_CheckList::SpeedButton_RemoveClick);
    botao("SpeedButton_RemoveTodos", "<<", 4, &TForm_CheckList::SpeedButton_RemoveTodosClick);
    auto *reprova = new ui::DBComboBox(pagina);
    reprova->setObjectName(QStringLiteral("DBComboBox_Reprova"));
    reprova->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    g->addWidget(new QLabel(QStringLiteral("Reprova")), 6, 0);
    g->addWidget(reprova, 6, 2);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(abas);
    // A double click on a row does the same as the ">" or "<" button.
    connect(DBGrid_Disponiveis, &QTableView::doubleClicked, this, &TForm_CheckList::SpeedButton_AdicionaClick);
    connect(DBGrid_Selecionados, &QTableView::doubleClicked, this, &TForm_CheckList::SpeedButton_RemoveClick);

    // The nested items belong to one check list, so everything that shows or watches them is bound
    // again when the row changes. The old edit link is dropped first; otherwise one more would
    // pile up at each scroll.
    connect(dataSet(), &ClientDataSet::scrolled, this, [this, reprova] {
        ClientDataSet *s = Selecionados();
        static_cast<data::DataSetModel *>(DBGrid_Selecionados->model())->setDataSet(s);
        reprova->setDataField(s, QStringLiteral("Reprova"));
        // changing an item's "Reprova" is changing the check list: it goes with "Salvar F6"
        disconnect(m_itemEditado);
        if (s)
            m_itemEditado = EditaMestreComODetalhe(this, s, dataSet(), [this] { habilitaBotoes(false); });
        // The query knows only the stored items. Reading it again during an edition would offer
        // once more a condition already moved to the selected side, so it waits for the browse
        // state.
        if (dataSet()->state() == data::DataSetState::Browse)
            LeDisponiveis();
    });
    // A new check list is in insertion, where the scroll handler does not read the available
    // conditions, so they are read here. The branch is set first because the query takes it from
    // the row.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
        LeDisponiveis();
        static_cast<data::DataSetModel *>(DBGrid_Selecionados->model())->setDataSet(Selecionados());
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setFocus();
    });
    // "Cancelar" drops everything since the last save, items included.
    connect(this, &RegisterScreen::afterCancel, this, [this] {
        // The change log belongs to the check list and does not cover the moves made in the
        // available set, which is why that set is read again afterwards, whether or not there were
        // changes.
        if (dataSet()->changeCount() > 0)
            dataSet()->cancelUpdates();
        LeDisponiveis();
    });
}

// Returns null while the check lists are closed or when the row has no nested field, so callers
// that may run then must test it. The set is looked up at each call instead of being kept, and the
// two key fields are released each time, so that an item can be posted before the check list has
// its final code.
ClientDataSet *TForm_CheckList::Selecionados() const
{
    ClientDataSet *ds = ClientDataSet_ChkList;
    if (!ds->active())
        return nullptr;
    data::Field *f = ds->findField(QStringLiteral("SQLDataSet_ChkListItemCond"));
    ClientDataSet *s = f ? f->nestedDataSet() : nullptr;
    if (s)
        for (const char *k : {"Codigo", "Filial"})
            if (auto *c = s->findField(QString::fromLatin1(k)))
                c->setRequired(false);   // carried from the check list when it is stored
    return s;
}

void TForm_CheckList::LeDisponiveis()
{
    ClientDataSet *ds = ClientDataSet_ChkList;
    ClientDataSet_Disponiveis->close();
    // Parameters take effect at the next open, hence the close before them. Without a current
    // check list there is no row to read, so the branch goes empty and the code goes as -1.
    ClientDataSet_Disponiveis->setParam(QStringLiteral("filial"), ds->active() && !ds->isEmpty() ? texto(ds, "Filial") : QString());
    ClientDataSet_Disponiveis->setParam(QStringLiteral("codigo"),
                                        ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("Codigo"))->value() : QVariant(-1));
    try {
        // A failure is shown and goes no further, so it does not interrupt the scroll, insertion
        // or cancellation that asked for the list.
        ClientDataSet_Disponiveis->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// The item belongs to the check list being edited, at its own branch.
void TForm_CheckList::adiciona()
{
    ClientDataSet *ds = ClientDataSet_ChkList;
    ClientDataSet *d = ClientDataSet_Disponiveis;
    // A move needs a row on both sides: a check list to receive the condition and an available
    // condition to give.
    if (!ds->active() || ds->isEmpty() || !d->active() || d->isEmpty())
        return;
    // Only a check list at rest is opened. One already in insertion or edition stays in that
    // state, so a new one is still sent as new.
    if (ds->state() == data::DataSetState::Browse)
        ds->edit();
    ClientDataSet *s = Selecionados();
    s->append();
    s->fieldByName(QStringLiteral("Filial"))->setValue(ds->fieldByName(QStringLiteral("Filial"))->value());
    s->fieldByName(QStringLiteral("Codigo"))->setValue(ds->fieldByName(QStringLiteral("Codigo"))->value());
    s->fieldByName(QStringLiteral("Condicao"))->setValue(d->fieldByName(QStringLiteral("Condicao"))->value());
    // The description is copied too, because it is the column the selected grid shows.
    s->fieldByName(QStringLiteral("Descricao"))->setValue(d->fieldByName(QStringLiteral("Descricao"))->value());
    s->post();
    // Comes last, since the values above are read from this row.
    d->remove();
}

// The reverse of adiciona(). Only the condition and its description go back, so the item's Reprova
// mark is lost, and adding the condition again does not bring it back.
void TForm_CheckList::remove()
{
    ClientDataSet *ds = ClientDataSet_ChkList;
    ClientDataSet *s = Selecionados();
    if (!s || s->isEmpty())
        return;
    if (ds->state() == data::DataSetState::Browse)
        ds->edit();
    ClientDataSet *d = ClientDataSet_Disponiveis;
    // The available row is written before the item is deleted, because its values come from the
    // item that is still current.
    d->append();
    d->fieldByName(QStringLiteral("Condicao"))->setValue(s->fieldByName(QStringLiteral("Condicao"))->value());
    d->fieldByName(QStringLiteral("Descricao"))->setValue(s->fieldByName(QStringLiteral("Descricao"))->value());
    d->post();
    s->remove();
}

void TForm_CheckList::SpeedButton_AdicionaClick() { adiciona(); }

void TForm_CheckList::SpeedButton_AdicionaTodosClick()
{
    ClientDataSet *d = ClientDataSet_Disponiveis;
    while (d->active() && !d->isEmpty()) {
        d->first();
        adiciona();
    }
}

void TForm_CheckList::SpeedButton_RemoveClick() { remove(); }

// Each pass moves the first item, so three items take three passes and reach the available side in
// their original order. The nested set is asked for again at each turn, and a closed check list
// ends the loop.
void TForm_CheckList::SpeedButton_RemoveTodosClick()
{
    while (ClientDataSet *s = Selecionados()) {
        if (s->isEmpty())
            break;
        s->first();
        remove();
    }
}

} // namespace cv::registers
