/*
 * Builds the grouping screen in code and runs it as a chain from filters to list to server action.
 * A search fills the bill dataset, and the current row of that dataset drives the rest: the
 * invoice list and its totals are read for it, and an edited service is checked and sent for it.
 * Selecting a grid row moves the dataset cursor, so code that walks the dataset has to mind where
 * it leaves it. Changes go out as calls on the operational broker, not as applied dataset updates.
 * Changing the service filter or completing a grouping closes the lists, and a new search must
 * follow.
 */
#include "billoflading/AgrupaCTRC.h"
#include "platform/ui/DateEdit.h"

#include "billoflading/ConsultasEmLote.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace cv::billoflading {

using data::ClientDataSet;

namespace {

// The dataset is owned by dono and comes back closed, with no command text. Callers set the text
// and the parameters before each open, which lets one dataset serve several queries, as
// ClientDataSet_Geral does.
ClientDataSet *conjuntoDoAgrupamento(QObject *dono, const char *nome, remote::ConnectionBroker *b, const char *provider)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(QLatin1String(provider));
    return ds;
}

// The model is a child of the view, so both go away with pai. Whether the user can type is decided
// on the model through editavel; a dataset can narrow that further with read-only fields, as the
// bill list does.
QTableView *gradeDoAgrupamento(QWidget *pai, const char *nome, ClientDataSet *ds, const QList<data::DataSetModel::Column> &cols,
                               bool editavel)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    auto *m = new data::DataSetModel(g);
    m->setReadOnly(!editavel);
    m->setColumns(cols);
    m->setDataSet(ds);
    g->setModel(m);
    // Widths can only be set after setModel, because the header has no sections until the model
    // supplies its columns. A width of 0 leaves the column at the view's default.
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].width > 0)
            g->setColumnWidth(i, cols[i].width);
    g->verticalHeader()->hide();
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

QToolButton *botaoDoAgrupamento(QToolBar *barra, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// Both ends of the period start as today, so a search made without touching the dates covers the
// current day.
QDateEdit *dataDoAgrupamento(QWidget *pai, const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate(), pai);
    d->setObjectName(QLatin1String(nome));
    // In Qt formats MM is the month and mm the minutes, so the capitals matter here.
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// Adds up one numeric field by walking the whole dataset, then returns the cursor to the row it
// was on so that the user's current bill or invoice does not change. A closed dataset gives 0,
// which is how totals fall back to zero after fechaListas. Rows with 10.50 and 4.25 give 14.75.
double somaDoAgrupamento(ClientDataSet *ds, const char *campo)
{
    double total = 0;
    if (!ds->active())
        return total;
    // Must be read before first(), which moves the cursor and would lose the position to restore.
    const int atual = ds->recNo();
    for (ds->first(); !ds->eof(); ds->next())
        total += ds->fieldByName(QLatin1String(campo))->asFloat();
    ds->setRecNo(atual);
    return total;
}

} // namespace

// A null operacional falls back to the shared operational connection of the shell. The broker is
// not owned here and has to outlive the form, since the datasets and the direct remote calls both
// use it.
TForm_AgrupaCTRC::TForm_AgrupaCTRC(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional)
{
    setObjectName(QStringLiteral("Form_AgrupaCTRC"));
    setWindowTitle(QStringLiteral("Agrupamento de Notas"));
    // Closing destroys the form, so it must be created with new, and a pointer kept elsewhere is
    // invalid once the window has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(900, 560);

    // The datasets come before the widgets because the grids bind to them on creation. The bill
    // list has its own provider; the others share the general one.
    ClientDataSet_Conhecimento = conjuntoDoAgrupamento(this, "ClientDataSet_Conhecimento", m_operacional, ProviderAlteraServico);
    ClientDataSet_NotaFiscal = conjuntoDoAgrupamento(this, "ClientDataSet_NotaFiscal", m_operacional, "DataSetProvider_Geral");
    ClientDataSet_Geral = conjuntoDoAgrupamento(this, "ClientDataSet_Geral", m_operacional, "DataSetProvider_Geral");
    ClientDataSet_TotalDoFrete = conjuntoDoAgrupamento(this, "ClientDataSet_TotalDoFrete", m_operacional, "DataSetProvider_Geral");
    // The bill grid is editable as a whole, so the limit is set per field: after each open every
    // field except Servico becomes read-only. The name is compared without regard to case. A new
    // column in the query is therefore locked unless it is excepted here too.
    ClientDataSet_Conhecimento->afterOpen = [](ClientDataSet &ds) {
        for (int i = 0; i < ds.fieldCount(); ++i)
            if (data::Field *f = ds.field(i); f->fieldName().compare(QLatin1String("Servico"), Qt::CaseInsensitive) != 0)
                f->setReadOnly(true);
    };
    // the check runs once the grid has moved on: it goes back to the row that was posted
    ClientDataSet_Conhecimento->afterPost = [this](ClientDataSet &ds) {
        // The row number is kept because the cursor may already be on another row when the queued
        // check runs. A value of 0 means that no change is waiting.
        m_linhaAlterada = ds.recNo();
        QTimer::singleShot(0, this, &TForm_AgrupaCTRC::servicoAlterado);
    };

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar1"));
    ToolButton_Gerar = botaoDoAgrupamento(barra, "ToolButton_Gerar", QStringLiteral("Gerar Conhecimento"));
    ToolButton_Anterior = botaoDoAgrupamento(barra, "ToolButton_Anterior", QStringLiteral("F9 "));
    ToolButton_Proximo = botaoDoAgrupamento(barra, "ToolButton_Proximo", QStringLiteral("F10"));
    ToolButton_Ajuda = botaoDoAgrupamento(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = botaoDoAgrupamento(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    v->addWidget(barra);

    auto *topo = new QHBoxLayout;
    topo->setContentsMargins(6, 0, 6, 0);
    DateTimePicker_DataInicial = dataDoAgrupamento(this, "DateTimePicker_DataInicial");
    DateTimePicker_DataFinal = dataDoAgrupamento(this, "DateTimePicker_DataFinal");
    BitBtn_Pesquisa = new QPushButton(QStringLiteral("Pesquisar"), this);
    BitBtn_Pesquisa->setObjectName(QStringLiteral("BitBtn_Pesquisa"));
    Label_TotalFrete = new QLabel(this);
    Label_TotalFrete->setObjectName(QStringLiteral("Label_TotalFrete"));
    CheckBox_Notas = new QCheckBox(QStringLiteral("Mostrar NF(s)"), this);
    CheckBox_Notas->setObjectName(QStringLiteral("CheckBox_Notas"));
    // Stays hidden until a search has run without error, as there are no invoices to show before
    // that; pesquisar makes it visible.
    CheckBox_Notas->hide();
    topo->addWidget(new QLabel(QStringLiteral("Data do Mov.Período de "), this));
    topo->addWidget(DateTimePicker_DataInicial);
    topo->addWidget(new QLabel(QString::fromUtf8("até"), this));
    topo->addWidget(DateTimePicker_DataFinal);
    topo->addWidget(BitBtn_Pesquisa);
    topo->addSpacing(20);
    topo->addWidget(new QLabel(QStringLiteral("Total Frete"), this));
    topo->addWidget(Label_TotalFrete);
    topo->addStretch();
    topo->addWidget(CheckBox_Notas);
    v->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *disponiveis = new QWidget(PageControl1);
    disponiveis->setObjectName(QStringLiteral("TabSheet_Disponiveis"));
    auto *dv = new QVBoxLayout(disponiveis);
    auto *filtros = new QHBoxLayout;
    ComboBox_Serie = new QComboBox(disponiveis);
    ComboBox_Serie->setObjectName(QStringLiteral("ComboBox_Serie"));
    ComboBox_Serie->addItems({QStringLiteral("NF"), QStringLiteral("NFST")});
    ComboBox_Servico = new QComboBox(disponiveis);
    ComboBox_Servico->setObjectName(QStringLiteral("ComboBox_Servico"));
    ComboBox_Servico->setMinimumWidth(240);
    filtros->addWidget(new QLabel(QString::fromUtf8("Série"), disponiveis));
    filtros->addWidget(ComboBox_Serie);
    filtros->addWidget(new QLabel(QString::fromUtf8("Serviço"), disponiveis));
    filtros->addWidget(ComboBox_Servico);
    filtros->addStretch();
    dv->addLayout(filtros);
    // This is the one editable grid of the form, and Servico, shown under the title Divisao, is
    // the column that accepts typing.
    cxGrid_Ctrc = gradeDoAgrupamento(disponiveis, "cxGrid_Ctrc", ClientDataSet_Conhecimento,
                                     {{QStringLiteral("DataDeCadastro"), QStringLiteral("Cadastro"), 80, QStringLiteral("dd/mm/yyyy")},
                                      {QStringLiteral("SerieDoConhecimento"), QString::fromUtf8("Série"), 50, {}},
                                      {QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("Respons Frete"), 130, {}},
                                      {QStringLiteral("RazaoSocial"), QString::fromUtf8("Razão Social"), 260, {}},
                                      {QStringLiteral("Servico"), QStringLiteral("Divisao"), 60, {}},
                                      {QStringLiteral("Descricao"), QString::fromUtf8("Descrição Serviço"), 200, {}}},
                                     true);
    dv->addWidget(cxGrid_Ctrc, 2);
    cxGrid_Notas = gradeDoAgrupamento(disponiveis, "cxGrid_Notas", ClientDataSet_NotaFiscal,
                                      {{QStringLiteral("SerieDaNota"), QString::fromUtf8("Série"), 50, {}},
                                       {QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 130, {}},
                                       {QStringLiteral("RazaoSocial"), QString::fromUtf8("Destinatário"), 200, {}},
                                       {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 120, {}},
                                       {QStringLiteral("Uf"), QStringLiteral("Uf"), 30, {}},
                                       {QStringLiteral("NotaFiscal"), QStringLiteral("N.F."), 80, {}},
                                       {QStringLiteral("Volumes"), QStringLiteral("Vol"), 50, {}},
                                       {QStringLiteral("Peso"), QStringLiteral("Peso"), 70, QStringLiteral("###,##0.000")},
                                       {QStringLiteral("ValorDaNota"), QStringLiteral("R$ NF"), 90, QStringLiteral("###,##0.00")}},
                                      false);
    cxGrid_Notas->hide();
    dv->addWidget(cxGrid_Notas, 1);
    auto *totais = new QHBoxLayout;
    Label_TotaisDoCtrc = new QLabel(QStringLiteral("Totais do CTRC"), disponiveis);
    Label_TotaisDoCtrc->setObjectName(QStringLiteral("Label_TotaisDoCtrc"));
    Label_VolumesTotal = new QLabel(disponiveis);
    Label_VolumesTotal->setObjectName(QStringLiteral("Label_VolumesTotal"));
    Label_PesoTotal = new QLabel(disponiveis);
    Label_PesoTotal->setObjectName(QStringLiteral("Label_PesoTotal"));
    Label_ValorDaNotaTotal = new QLabel(disponiveis);
    Label_ValorDaNotaTotal->setObjectName(QStringLiteral("Label_ValorDaNotaTotal"));
    // These labels and the invoice grid start hidden, matching the unchecked box. mostraNotas
    // shows and hides the same set, so a label added to this loop has to be added there as well.
    for (QLabel *l : {Label_TotaisDoCtrc, Label_VolumesTotal, Label_PesoTotal, Label_ValorDaNotaTotal}) {
        totais->addWidget(l);
        l->hide();
    }
    totais->addStretch();
    dv->addLayout(totais);
    PageControl1->addTab(disponiveis, QString::fromUtf8("Notas Fiscais Disponíveis para serem Agrupadas"));

    auto *erradas = new QWidget(PageControl1);
    erradas->setObjectName(QStringLiteral("TabSheet_SerieErrada"));
    auto *ev = new QVBoxLayout(erradas);
    ev->addWidget(new QLabel(QStringLiteral("FILIAL CONTROLE            REMENTENTE"), erradas));
    Memo_ErrosDeSerie = new QPlainTextEdit(erradas);
    Memo_ErrosDeSerie->setObjectName(QStringLiteral("Memo_ErrosDeSerie"));
    ev->addWidget(Memo_ErrosDeSerie);
    BitBtn_AcertarSerie = new QPushButton(QString::fromUtf8("Acertar as Séries Erradas"), erradas);
    BitBtn_AcertarSerie->setObjectName(QStringLiteral("BitBtn_AcertarSerie"));
    ev->addWidget(BitBtn_AcertarSerie);
    PageControl1->addTab(erradas, QString::fromUtf8("Notas Fiscais c/ Série Errada"));
    PageControl1->setCurrentIndex(0);
    v->addWidget(PageControl1, 1);

    // Finishing the start date overwrites the end date with it. For a period of several days the
    // end has to be set last: entering 01/03 as the start makes the end 01/03, and only then can
    // it be moved to 05/03.
    connect(DateTimePicker_DataInicial, &QDateEdit::editingFinished, this,
            [this] { DateTimePicker_DataFinal->setDate(DateTimePicker_DataInicial->date()); });
    connect(BitBtn_Pesquisa, &QPushButton::clicked, this, &TForm_AgrupaCTRC::pesquisar);
    connect(BitBtn_AcertarSerie, &QPushButton::clicked, this, &TForm_AgrupaCTRC::acertarSeries);
    connect(ToolButton_Gerar, &QToolButton::clicked, this, &TForm_AgrupaCTRC::gerarConhecimento);
    // Moves the dataset rather than the grid selection. The check for an open dataset matters
    // because the button and F9 are available before the first search.
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [this] {
        if (ClientDataSet_Conhecimento->active())
            ClientDataSet_Conhecimento->prior();
    });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [this] {
        if (ClientDataSet_Conhecimento->active())
            ClientDataSet_Conhecimento->next();
    });
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(CheckBox_Notas, &QCheckBox::toggled, this, &TForm_AgrupaCTRC::mostraNotas);
    // Listed bills belong to the service they were searched with, so another choice closes them
    // instead of leaving rows that do not match the filter.
    connect(ComboBox_Servico, &QComboBox::currentIndexChanged, this, [this] { fechaListas(); });
    // The cast holds because gradeDoAgrupamento gives its views a DataSetModel and nothing
    // replaces it afterwards.
    auto *modelo = static_cast<data::DataSetModel *>(cxGrid_Ctrc->model());
    // Invoices follow the current bill, but the query is skipped while the box is unchecked, which
    // spares a server request per row when the user just browses.
    connect(modelo, &data::DataSetModel::currentRowChanged, this, [this] {
        if (CheckBox_Notas->isChecked())
            mostraNotas();
    });
    // Carries a row picked in the grid over to the dataset. The comparison with currentRow stops
    // the two from answering each other when the dataset moved first. A pending edit is posted
    // before the cursor leaves its row, and that post starts the service check through afterPost.
    connect(cxGrid_Ctrc->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, modelo](const QModelIndex &i) {
        if (i.isValid() && i.row() != modelo->currentRow()) {
            if (ClientDataSet_Conhecimento->isEditing())
                ClientDataSet_Conhecimento->post();
            modelo->setCurrentRow(i.row());
        }
    });
    // The shortcuts work while focus is in this form or one of its children, so other open windows
    // can use the same keys. F9 and F10 click the buttons, which keeps keyboard and mouse on one
    // path.
    const auto atalho = [this](QKeySequence k, auto fn) {
        auto *s = new QShortcut(k, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, fn);
    };
    atalho(QKeySequence(Qt::Key_Escape), [this] { close(); });
    atalho(QKeySequence(Qt::Key_F9), [this] { ToolButton_Anterior->click(); });
    atalho(QKeySequence(Qt::Key_F10), [this] { ToolButton_Proximo->click(); });
    atalho(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { shell::CapturaTela(this); });

    // A failure to load the services is reported and the form still opens, with whatever entries
    // the combo had received by then.
    try {
        ClientDataSet_Geral->setCommandText(QLatin1String(emlote::Servicos));
        ClientDataSet_Geral->setParam(QStringLiteral("P0"), QStringLiteral("99"));
        ClientDataSet_Geral->open();
        // Adding the first item to an empty combo changes its index and would fire fechaListas.
        // The blocker lasts until the end of the try block, so the setCurrentIndex below is silent
        // too.
        const QSignalBlocker sem(ComboBox_Servico);
        for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
            ComboBox_Servico->addItem(ClientDataSet_Geral->fieldByName(QStringLiteral("Servico"))->asString().trimmed() + u'-' +
                                      ClientDataSet_Geral->fieldByName(QStringLiteral("Descricao"))->asString().trimmed());
        ComboBox_Servico->setCurrentIndex(ComboBox_Servico->count() ? 0 : -1);
        ClientDataSet_Geral->close();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Entries are built as code, dash, description, and the first two characters are taken as the
// code: "12-ABC" gives "12". This depends on two-character service codes. With an empty combo the
// result is an empty string.
QString TForm_AgrupaCTRC::servico() const { return ComboBox_Servico->currentText().left(2); }

// Used when the rows shown no longer answer the filters or have just been grouped. The total is
// computed after the closing, so it drops to zero instead of keeping the old sum.
void TForm_AgrupaCTRC::fechaListas()
{
    ClientDataSet_Conhecimento->close();
    ClientDataSet_NotaFiscal->close();
    ClientDataSet_TotalDoFrete->close();
    totalDoFrete();
}

void TForm_AgrupaCTRC::totalDoFrete()
{
    Label_TotalFrete->setText(text::formatFloat(u"###,##0.00", somaDoAgrupamento(ClientDataSet_Conhecimento, "FreteTotal")));
}

// Reads the filters from the controls at the moment of the call. The waiting window is taken down
// on both the normal and the error path before a message appears.
void TForm_AgrupaCTRC::pesquisar()
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    shell::MostraProcessa(QStringLiteral("Aguarde... Pesquisando CTRC(s) para Agrupamento"));
    try {
        // Closing before anything else means that a failure further down leaves an empty list, not
        // the rows of the previous search under new filters.
        ds->close();
        ds->setCommandText(QLatin1String(emlote::AAgrupar));
        ds->setParam(QStringLiteral("P0"), shell::Config().Filial.trimmed());
        ds->setParam(QStringLiteral("P1"), QStringLiteral("AGUARDANDO AGRUPAR"));
        // Both limits are sent as midnight: an end date of 05/03 goes out as 05/03 00:00. Whether
        // later hours of that day count is up to the query text.
        ds->setParam(QStringLiteral("P2"), QDateTime(DateTimePicker_DataInicial->date(), QTime(0, 0)));
        ds->setParam(QStringLiteral("P3"), QDateTime(DateTimePicker_DataFinal->date(), QTime(0, 0)));
        ds->setParam(QStringLiteral("P4"), ComboBox_Serie->currentText().trimmed());
        ds->setParam(QStringLiteral("P5"), servico());
        ds->open();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    CheckBox_Notas->show();
    // Runs ahead of the empty check so that a search without results also resets the displayed
    // freight total.
    totalDoFrete();
    if (ds->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Conhecimento para Agrupar para Período Informado"));
        return;
    }
    cxGrid_Ctrc->setFocus();
    // The box did not change, so its toggled signal will not fire; the invoices of the new current
    // bill have to be requested here.
    if (CheckBox_Notas->isChecked())
        mostraNotas();
}

// Serves three triggers: the box being toggled, a change of current bill, and the end of a search.
// It reads the state of the box itself, so callers can invoke it without checking first.
void TForm_AgrupaCTRC::mostraNotas()
{
    const bool mostrar = CheckBox_Notas->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{cxGrid_Notas, Label_TotaisDoCtrc, Label_VolumesTotal, Label_PesoTotal,
                                                       Label_ValorDaNotaTotal})
        w->setVisible(mostrar);
    if (!mostrar)
        return;
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    try {
        // Closed before the test below, so that having no current bill leaves the invoice grid
        // empty instead of showing those of an earlier bill.
        ClientDataSet_NotaFiscal->close();
        if (!ds->active() || ds->isEmpty())
            return;
        ClientDataSet_NotaFiscal->setCommandText(QLatin1String(emlote::NotasDoAgrupamento));
        // A bill is identified by FilialLancamento together with Controle; the remote calls for a
        // single bill use the same pair.
        ClientDataSet_NotaFiscal->setParam(QStringLiteral("P0"), ds->fieldByName(QStringLiteral("FilialLancamento"))->asString());
        ClientDataSet_NotaFiscal->setParam(QStringLiteral("P1"), ds->fieldByName(QStringLiteral("Controle"))->asString());
        ClientDataSet_NotaFiscal->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    Label_VolumesTotal->setText(text::formatFloat(u"###,##0", somaDoAgrupamento(ClientDataSet_NotaFiscal, "Volumes")));
    Label_PesoTotal->setText(text::formatFloat(u"###,##0.000", somaDoAgrupamento(ClientDataSet_NotaFiscal, "Peso")));
    Label_ValorDaNotaTotal->setText(text::formatFloat(u"###,##0.00", somaDoAgrupamento(ClientDataSet_NotaFiscal, "ValorDaNota")));
}

// Goes back to the posted row, checks that the new service is registered, and then sends it to the
// server. A post that left the row unmodified ends without any request.
void TForm_AgrupaCTRC::servicoAlterado()
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    // Takes the row and clears the field in one step. If two posts were queued before the first
    // check ran, the second call finds 0 and returns.
    const int linha = std::exchange(m_linhaAlterada, 0);
    if (!ds->active() || ds->isEmpty() || linha <= 0)
        return;
    // The user may already be editing another row, and moving the cursor needs that edit finished.
    // Since linha was taken beforehand, the afterPost of this post can record its own row and
    // queue its own check.
    if (ds->isEditing())
        ds->post();
    ds->setRecNo(linha);
    if (ds->updateStatus() != data::UpdateStatus::Modified)
        return;
    const QString novo = ds->fieldByName(QStringLiteral("Servico"))->asString().trimmed();
    try {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QLatin1String(emlote::ServicoValido));
        ClientDataSet_Geral->setParam(QStringLiteral("P0"), novo);
        ClientDataSet_Geral->setParam(QStringLiteral("P2"), QStringLiteral("99"));
        ClientDataSet_Geral->open();
        // An unregistered code stops here: the local edit is undone and AlteraServico is not
        // called.
        if (ClientDataSet_Geral->isEmpty()) {
            ui::showMessage(QString::fromUtf8("Tipo de Serviço não Cadastrado...O Serviço não será Alterado!"));
            ds->cancelUpdates();
            return;
        }
        // This call is what saves the change; the dataset's own pending update is not applied
        // anywhere in the form. The argument order is branch, control number, new service.
        m_operacional->appServer().call(QStringLiteral("AlteraServico"),
                                        {ds->fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                                         ds->fieldByName(QStringLiteral("Controle"))->asString(), novo});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// An open, non-empty list is required, yet the rows themselves are not sent. The server receives
// login, branch, period, service and series, read from the controls as they stand at this moment,
// and does the grouping from those.
void TForm_AgrupaCTRC::gerarConhecimento()
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Conhecimento para Agrupar"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Agrupar os Conhecimento(s) Selecionado(s)?")))
        return;
    shell::MostraProcessa(QStringLiteral("Aguarde... Agrupando CTRC(s) Selecionados"));
    bool agrupou = false;
    try {
        agrupou = m_operacional->appServer()
                      .call(QStringLiteral("AgruparConhecimento"),
                            {shell::Config().Login, shell::Config().Filial, QDateTime(DateTimePicker_DataInicial->date(), QTime(0, 0)),
                             QDateTime(DateTimePicker_DataFinal->date(), QTime(0, 0)), servico(),
                             ComboBox_Serie->currentText().trimmed()})
                      .toBool();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    // A false result leaves the lists open and unchanged. After a grouping the rows shown are out
    // of date, so they are closed.
    if (agrupou)
        fechaListas();
}

// Calls AcertaSerieDaNota once for each listed bill, so it works on the rows of the last search
// and makes no call when the list is closed.
void TForm_AgrupaCTRC::acertarSeries()
{
    if (!ui::askYesNo(QString::fromUtf8("Deseja Acertar as Séries Erradas do dia Agrupar os Conhecimento(s) Selecionado(s)?")))
        return;
    // Turned off before the walk, because each step changes the current bill and would otherwise
    // reload the invoices. The direct call to mostraNotas covers the case where the box was
    // already unchecked and no signal fires.
    CheckBox_Notas->setChecked(false);
    mostraNotas();
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    const int total = ds->active() ? ds->recordCount() : 0;
    shell::MostraProcessa(QStringLiteral("Aguarde... Acertando Erros de Série em NF(s)"), total);
    Memo_ErrosDeSerie->clear();
    try {
        if (ds->active())
            for (ds->first(); !ds->eof(); ds->next()) {
                // The remote calls run in this thread, so pending events are handled between bills
                // to let the progress window repaint.
                QApplication::processEvents();
                m_operacional->appServer().call(QStringLiteral("AcertaSerieDaNota"),
                                                {ds->fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                                                 ds->fieldByName(QStringLiteral("Controle"))->asString()});
                // The progress window may not exist, hence the test before advancing it.
                if (shell::TForm_Processa *p = shell::Form_Processa())
                    p->stepIt();
            }
    } catch (const std::exception &e) {
        // The calls are separate, so an error ends the walk without undoing the earlier ones: if
        // the third of five bills fails, two have been handled and two were not tried.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    ui::showMessage(QString::fromUtf8("Você já pode Agrupar as Notas Normalmente, pois não há mais Erros de Série"));
}

} // namespace cv::billoflading
