/*
 * Screen that searches CT-es, lets the user mark rows and acts on them with SEFAZ and the server.
 * The constructor only builds widgets, datasets and connections; the first show runs abertura,
 * which sets up the component, the certificate and the server date. Pesquisar then fills
 * ClientDataSet_CTe, and row changes lead to linhaMudou, which sets the actions by the row's
 * status code. Actions work on the dataset's current record or on the marked rows. The number of
 * marks lives in marcadas, kept by hand, so code that changes marks must update it and then call
 * atualizaContador.
 */
#include "cte/CTe.h"
#include "platform/ui/DateEdit.h"

#include "cte/TelaDeSefaz.h"

#include "cte/AcoesDoDacte.h"

#include "cte/CheckListCTe.h"
#include "cte/ConfiguraCte.h"
#include "cte/Consultas.h"
#include "cte/FalhaNoSchema.h"
#include "cte/LoteRegras.h"
#include "cte/MontagemDoCTe.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// Without `sql` the command text is left unset, and whoever opens the dataset gives it first, as
// abertura does for ClientDataSet_Geral. `pai` owns the result, so it is never deleted by hand.
data::ClientDataSet *conjuntoDoCTe(QObject *pai, const char *nome, remote::ConnectionBroker *broker, const char *provider,
                                   const char *sql = nullptr)
{
    auto *ds = new data::ClientDataSet(pai);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    ds->setPacketRecords(-1);
    if (sql)
        ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

// Made without a parent; the layout in painelDePeriodo adopts it, so a picker that goes into no
// panel would have no owner.
QDateEdit *dataDoCTe(const char *nome)
{
    auto *d = new cv::ui::DateEdit(QDate::currentDate());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// The pickers passed in become children of this panel, and hiding the panel hides the whole
// period. The panel itself gets its parent when the search bar's layout is installed.
QWidget *painelDePeriodo(const char *nome, QDateEdit *inicio, QDateEdit *fim)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    auto *h = new QHBoxLayout(p);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(QString::fromUtf8("Pereído de")));
    h->addWidget(inicio);
    h->addWidget(new QLabel(QString::fromUtf8("até")));
    h->addWidget(fim);
    return p;
}

// Lines are not wrapped, so an XML or a log keeps its own line structure and scrolls sideways.
QPlainTextEdit *memoDoCTe(const char *nome, bool somenteLeitura = true)
{
    auto *m = new QPlainTextEdit;
    m->setObjectName(QLatin1String(nome));
    m->setReadOnly(somenteLeitura);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// Both colours are needed: a selected row is painted with HighlightedText, and with Text alone the
// status would lose its red as soon as the row is selected. The paler red stays readable on the
// highlight.
class TextoVermelhoDoCTe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->palette.setColor(QPalette::Text, Qt::red);
        o->palette.setColor(QPalette::HighlightedText, QColor(255, 200, 200));
    }
};

class CentradoDoCTe : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        // The base call comes first because it fills the option from the model, alignment
        // included; set before it, the centring could be overwritten.
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignCenter;
    }
};

// A null, closed or empty dataset and an unknown field all give an empty text, so callers can
// compare status codes without checks of their own. The trim matters for those comparisons: a
// stored "100 " still equals "100".
QString textoDoCampoCTe(data::ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// The comparison is exact apart from outer blanks: "MASTER " passes, "Master" does not. linhaMudou
// uses it to enable the two restricted menu items.
bool ehMasterDoCTe() { return shell::Config().Login.trimmed() == QLatin1String("MASTER"); }

} // namespace

// The broker goes through tela::brokerOperacional first, and the datasets below are tied to that
// result rather than to the argument. Nothing is opened or asked of the server here; that waits
// for abertura, so building the screen does not depend on a reply.
TForm_CTe::TForm_CTe(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_CTe"));
    setWindowTitle(QString::fromUtf8("Envio de CT-e (Sefaz) - Versão 2.0 "));
    // Closing destroys the screen, so it must be created with new, and a pointer kept elsewhere is
    // no longer valid after close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1120, 720);

    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    zazCTeDataSet1 = std::make_unique<fiscal::TfdCTeDataSet>();

    ClientDataSet_CTe = conjuntoDoCTe(this, "ClientDataSet_CTe", m_operacional, ProviderImpCTe);
    // Only the condition is set here; it has no effect until CheckList switches filtering on, and
    // Pesquisar and CheckList switch it off again.
    ClientDataSet_CTe->setFilter(QStringLiteral("Marcada='SIM'"));
    // This second dataset is the batch list. Pesquisar opens it with this query and empties it,
    // which leaves the columns ready for preencheListaDoLote.
    ClientDataSet_CloneCTe = conjuntoDoCTe(this, "ClientDataSet_CloneCTe", m_operacional, "DataSetProvider_Geral", consulta::LoteVazio);
    ClientDataSet_Geral = conjuntoDoCTe(this, "ClientDataSet_Geral", m_operacional, "DataSetProvider_Geral");
    ClientDataSet_CTeRemoto = conjuntoDoCTe(this, "ClientDataSet_CTeRemoto", m_operacional, "DataSetProvider_Geral",
                                            "Select FilialLancamento,Controle from Conhecimento where FilialLancamento is Null");

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);

    ToolBar_CTe = tela::barra(this, "ToolBar_CTe");
    // The order of these calls is the order of the buttons. The toolbar owns the actions, and the
    // object name is set so that they can be found by name.
    auto acao = [this](const char *nome, const QString &texto) {
        QAction *a = ToolBar_CTe->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    Action_Enviar = acao("Action_Enviar", QStringLiteral("Enviar CT-e SEFAZ"));
    Action_ObterResultado = acao("Action_ObterResultado", QStringLiteral("Obter Resultado do Lote"));
    Action_SelecionarTudo = acao("Action_SelecionarTudo", QStringLiteral("Selecionar Tudo"));
    Action_TirarSelecao = acao("Action_TirarSelecao", QString::fromUtf8("Tirar Seleção"));
    Action_Dacte = acao("Action_Dacte", QStringLiteral("DACTE"));
    Action_CheckList = acao("Action_CheckList", QStringLiteral("Check List CT-e"));
    Action_FalhaNoSchema = acao("Action_FalhaNoSchema", QStringLiteral("Falha no Schema"));
    Action_ObterXmlLocal = acao("Action_ObterXmlLocal", QStringLiteral("Obter XML Local"));
    Action_Fechar = acao("Action_Fechar", QStringLiteral("&Fechar"));
    // Stays off until linhaMudou meets a row with status 103 or 105.
    Action_ObterResultado->setEnabled(false);
    Action_Dacte->setVisible(false);
    // shown so a batch SEFAZ refused for its schema can be inspected; usable on those rows only
    Action_FalhaNoSchema->setEnabled(false);
    Action_ObterXmlLocal->setEnabled(false);
    raiz->addWidget(ToolBar_CTe);

    // the search bar
    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    // The order must follow TipoDePesquisa: trocaTipoDePesquisa and Pesquisar cast the combo's
    // index straight to that enum, so an entry inserted in the middle would run another search.
    ComboBox_TipoDePesquisa->addItems({QStringLiteral("Por Lote de CT-e"), QStringLiteral("CT-e Aguardando Envio (Sefaz)"),
                                       QStringLiteral("CT-e(s) Rejeitado(s)")});
    barra->addWidget(ComboBox_TipoDePesquisa);
    Panel_Lote = new QWidget(this);
    Panel_Lote->setObjectName(QStringLiteral("Panel_Lote"));
    {
        auto *h = new QHBoxLayout(Panel_Lote);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Numero do Lote")));
        Edit_Lote = new QLineEdit;
        Edit_Lote->setObjectName(QStringLiteral("Edit_Lote"));
        // Nine characters, the same width saiDoLote passes when it rewrites the number.
        Edit_Lote->setMaxLength(9);
        h->addWidget(Edit_Lote);
    }
    DateTimePicker_LoteInicial = dataDoCTe("DateTimePicker_LoteInicial");
    DateTimePicker_LoteFinal = dataDoCTe("DateTimePicker_LoteFinal");
    DateTimePicker_AguardandoInicial = dataDoCTe("DateTimePicker_AguardandoInicial");
    DateTimePicker_AguardandoFinal = dataDoCTe("DateTimePicker_AguardandoFinal");
    DateTimePicker_RejeitadoInicial = dataDoCTe("DateTimePicker_RejeitadoInicial");
    DateTimePicker_RejeitadoFinal = dataDoCTe("DateTimePicker_RejeitadoFinal");
    Panel_PeriodoDoLote = painelDePeriodo("Panel_PeriodoDoLote", DateTimePicker_LoteInicial, DateTimePicker_LoteFinal);
    Panel_AguardandoEnvio = painelDePeriodo("Panel_AguardandoEnvio", DateTimePicker_AguardandoInicial, DateTimePicker_AguardandoFinal);
    Panel_Rejeitados = painelDePeriodo("Panel_Rejeitados", DateTimePicker_RejeitadoInicial, DateTimePicker_RejeitadoFinal);
    barra->addStretch(1);
    // The four panels share one place in the bar. They are all added visible, and
    // trocaTipoDePesquisa, first called by abertura, leaves at most one showing.
    for (QWidget *p : {Panel_Lote, Panel_PeriodoDoLote, Panel_AguardandoEnvio, Panel_Rejeitados})
        barra->addWidget(p);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    barra->addWidget(Button_Pesquisar);
    raiz->addLayout(barra);

    PageControl_CTe = new QTabWidget(this);
    PageControl_CTe->setObjectName(QStringLiteral("PageControl_CTe"));
    auto *paginaCTe = new QWidget;
    paginaCTe->setObjectName(QStringLiteral("TabSheet_CTe"));
    auto *v = new QVBoxLayout(paginaCTe);
    DBGrid_CTe = new QTableView(paginaCTe);
    DBGrid_CTe->setObjectName(QStringLiteral("DBGrid_CTe"));
    DBGrid_CTe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_CTe->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row at a time mirrors the dataset's single current record, on which the row
    // actions work. Marking several CT-es goes through the Marcada column, not through the
    // selection.
    DBGrid_CTe->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_CTe->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(255, 255, 176); font-weight: bold; }"));
    DBGrid_CTe->verticalHeader()->setDefaultSectionSize(20);
    DBGrid_CTe->setContextMenuPolicy(Qt::CustomContextMenu);
    modeloDaGrade = new data::DataSetModel(this);
    // The grid never writes to the dataset itself; a click on it goes to clicaNaGrade, which
    // applies the rules for marking.
    modeloDaGrade->setReadOnly(true);
    modeloDaGrade->setDataSet(ClientDataSet_CTe);
    // The positions count: the delegates below are attached by index, with Marcada at 0,
    // CodigoDoErroCte at 6 and DescricaoDoErro at 7. A column inserted before them shifts those
    // numbers.
    modeloDaGrade->setColumns({{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                               {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 80, {}},
                               {QStringLiteral("DataDeCadastro"), QStringLiteral("Cadastro"), 80, QStringLiteral("dd/mm/yyyy")},
                               {QStringLiteral("Controle"), QStringLiteral("Controle"), 110, {}},
                               {QStringLiteral("RazaoSocialRemetente"), QStringLiteral("Remetente"), 200, {}},
                               {QString::fromUtf8("RazaoSocialDestinatario"), QString::fromUtf8("Destinatário"), 200, {}},
                               {QStringLiteral("CodigoDoErroCte"), QStringLiteral("Cod."), 40, {}},
                               {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status"), 260, {}},
                               {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("###,##0.00")}});
    DBGrid_CTe->setModel(modeloDaGrade);
    // the declared widths, again whenever the model resets on an open
    auto larguras = [this] {
        const auto colunas = modeloDaGrade->columns();
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].width > 0)
                DBGrid_CTe->setColumnWidth(i, colunas[i].width);
    };
    // Applied once by hand, because the model and its columns were set before the reset signal was
    // connected.
    larguras();
    connect(modeloDaGrade, &QAbstractItemModel::modelReset, this, larguras);
    // A view does not take ownership of its delegates, so each gets the grid as parent and is
    // destroyed with it.
    DBGrid_CTe->setItemDelegateForColumn(0, tela::marcaDaGrade(DBGrid_CTe));
    DBGrid_CTe->setItemDelegateForColumn(6, new CentradoDoCTe(DBGrid_CTe));
    DBGrid_CTe->setItemDelegateForColumn(7, new TextoVermelhoDoCTe(DBGrid_CTe));
    DBGrid_CTe->horizontalHeader()->setSectionsClickable(true);
    v->addWidget(DBGrid_CTe, 3);

    auto *contadores = new QHBoxLayout;
    Label_Selecionados = new QLabel(QStringLiteral("Ct-e(s)  Selecionado(s) 0"));
    Label_Selecionados->setObjectName(QStringLiteral("Label_Selecionados"));
    Label_Encontrados = new QLabel(QStringLiteral("Encontrados 0"));
    Label_Encontrados->setObjectName(QStringLiteral("Label_Encontrados"));
    Label_Versao = new QLabel;
    Label_Versao->setObjectName(QStringLiteral("Label_Versao"));
    Label_Ambiente = new QLabel;
    Label_Ambiente->setObjectName(QStringLiteral("Label_Ambiente"));
    Label_Certificado = new QLabel;
    Label_Certificado->setObjectName(QStringLiteral("Label_Certificado"));
    for (QLabel *l : {Label_Selecionados, Label_Encontrados, Label_Versao, Label_Ambiente, Label_Certificado})
        contadores->addWidget(l);
    contadores->addStretch(1);
    v->addLayout(contadores);

    TabSet_Xml = new QTabWidget(paginaCTe);
    TabSet_Xml->setObjectName(QStringLiteral("TabSet_Xml"));
    TabSet_Xml->setTabPosition(QTabWidget::West);
    mmoLog = memoDoCTe("mmoLog");
    mFmtOutput = memoDoCTe("mFmtOutput");
    DBMemo_XMLCTe = memoDoCTe("DBMemo_XMLCTe");
    // Keeps the return exactly as received, while mFmtOutput shows the formatted text. It goes
    // into no tab or layout, so it needs the screen as explicit parent to be destroyed with it,
    // and it is hidden so as not to float over the other widgets.
    mOutput = memoDoCTe("mOutput");
    mOutput->setParent(this);
    mOutput->hide();
    TabSet_Xml->addTab(mmoLog, QStringLiteral("Log"));
    TabSet_Xml->addTab(mFmtOutput, QStringLiteral("XML Retorno"));
    TabSet_Xml->addTab(DBMemo_XMLCTe, QStringLiteral("XML CT-e"));
    TabSet_Xml->setMinimumHeight(280);
    v->addWidget(TabSet_Xml, 2);
    PageControl_CTe->addTab(paginaCTe, QStringLiteral("CT-e"));

    auto *paginaErros = new QWidget;
    paginaErros->setObjectName(QStringLiteral("TabSheet_Erros"));
    auto *ve = new QVBoxLayout(paginaErros);
    auto *titulo = new QLabel(QStringLiteral("Listagem de Erros Encontrados no Lote"));
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    ve->addWidget(titulo);
    RzMemo_Erros = memoDoCTe("RzMemo_Erros");
    ve->addWidget(RzMemo_Erros);
    RzPanel_Erros = new QLabel(QStringLiteral("ERROS ENCONTRADOS 0"));
    RzPanel_Erros->setObjectName(QStringLiteral("RzPanel_Erros"));
    ve->addWidget(RzPanel_Erros);
    PageControl_CTe->addTab(paginaErros, QStringLiteral("Erros Encontrados no Lote"));
    raiz->addWidget(PageControl_CTe, 1);

    // Hidden store for the XML of the last batch assembled; MontaLoteCTe replaces its content each
    // time.
    Memo_LoteFalhaNoSchema = memoDoCTe("Memo_LoteFalhaNoSchema");
    Memo_LoteFalhaNoSchema->setParent(this);
    Memo_LoteFalhaNoSchema->hide();
    mStatus = memoDoCTe("mStatus");
    mStatus->setMaximumHeight(60);
    raiz->addWidget(mStatus);

    PopupMenu_CTe = new QMenu(this);
    PopupMenu_CTe->setObjectName(QStringLiteral("PopupMenu_CTe"));
    // Same helper as for the toolbar, with the menu as owner; the calls and separators below give
    // the menu its order.
    auto item = [this](const char *nome, const QString &texto) {
        QAction *a = PopupMenu_CTe->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    MenuItem_RetornarRegistro = item("MenuItem_RetornarRegistro", QStringLiteral("Retornar este Registro para o Status de Envio"));
    PopupMenu_CTe->addSeparator();
    MenuItem_ObterXmlDoCTe = item("MenuItem_ObterXmlDoCTe", QStringLiteral("Obter XML Apenas deste CT-e"));
    PopupMenu_CTe->addSeparator();
    MenuItem_RetornarTodos = item("MenuItem_RetornarTodos", QStringLiteral("Retornar todos os Registros para o Status de Envio"));
    PopupMenu_CTe->addSeparator();
    MenuItem_RetornarMaster =
        item("MenuItem_RetornarMaster", QStringLiteral("Retornar este Registro para o Status de Envio - Somente  MASTER"));
    PopupMenu_CTe->addSeparator();
    MenuItem_DeletarLote = item("MenuItem_DeletarLote", QStringLiteral("Deletar o Lote"));
    // Both stay off until a row change lets linhaMudou check the login.
    MenuItem_RetornarMaster->setEnabled(false);
    MenuItem_DeletarLote->setEnabled(false);

    // Connected after the combo was filled, so adding the entries does not run trocaTipoDePesquisa
    // on a half-built screen.
    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, &TForm_CTe::trocaTipoDePesquisa);
    connect(Edit_Lote, &QLineEdit::editingFinished, this, &TForm_CTe::saiDoLote);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_CTe::Pesquisar);
    // Only the column is passed. Pressing the mouse has already made the row current through the
    // selection link below, so clicaNaGrade can work on the dataset's current record.
    connect(DBGrid_CTe, &QTableView::clicked, this, [this](const QModelIndex &i) { clicaNaGrade(i.column()); });
    // A scroll area reports this position in viewport coordinates, hence the mapping through the
    // viewport; mapped from the grid itself, the menu would be off by the size of the headers.
    connect(DBGrid_CTe, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu_CTe->popup(DBGrid_CTe->viewport()->mapToGlobal(p)); });
    connect(DBGrid_CTe->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (ClientDataSet_CTe->active())
            modeloDaGrade->sort(coluna);
    });
    // With the next connection this ties three parties: the view's selection moves the model's
    // current row, and the model's signal refreshes the buttons. Moves made by code on the dataset
    // and moves made by the user thus end in the same linhaMudou.
    connect(modeloDaGrade, &data::DataSetModel::currentRowChanged, this, [this](int) { linhaMudou(); });
    // Must come after setModel, which gives the view a new selection model; a connection to the
    // earlier one would be lost. The comparison with currentRow keeps the two sides from setting
    // each other again and again.
    connect(DBGrid_CTe->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                if (atual.isValid() && modeloDaGrade->currentRow() != atual.row())
                    modeloDaGrade->setCurrentRow(atual.row());
            });
    connect(Action_SelecionarTudo, &QAction::triggered, this, &TForm_CTe::SelecionarTudo);
    connect(Action_TirarSelecao, &QAction::triggered, this, &TForm_CTe::TirarSelecao);
    connect(Action_Dacte, &QAction::triggered, this, &TForm_CTe::VisualizarDacte);
    connect(Action_CheckList, &QAction::triggered, this, &TForm_CTe::CheckList);
    // The row's branch and batch number are read at the click, not when connecting, so they belong
    // to the record current at that moment.
    connect(Action_FalhaNoSchema, &QAction::triggered, this, [this] {
        abreFalhaNoSchema(textoDoCampoCTe(ClientDataSet_CTe, "FilialLancamento"), textoDoCampoCTe(ClientDataSet_CTe, "NumeroDoLote"),
                          QStringLiteral("CT-e"), m_operacional);
    });
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(MenuItem_RetornarRegistro, &QAction::triggered, this, &TForm_CTe::RetornarRegistro);
    connect(MenuItem_RetornarTodos, &QAction::triggered, this, &TForm_CTe::RetornarTodos);
    connect(MenuItem_RetornarMaster, &QAction::triggered, this, &TForm_CTe::RetornarMaster);
    connect(MenuItem_DeletarLote, &QAction::triggered, this, &TForm_CTe::DeletarLote);
    connect(Action_Enviar, &QAction::triggered, this, &TForm_CTe::EnviarCTe);
    connect(Action_ObterResultado, &QAction::triggered, this, &TForm_CTe::ObterResultadoDoLote);
    connect(MenuItem_ObterXmlDoCTe, &QAction::triggered, this, &TForm_CTe::ObterXmlDesteCTe);
    connect(Action_ObterXmlLocal, &QAction::triggered, this, &TForm_CTe::ObterXmlLocal);
}

TForm_CTe::~TForm_CTe()
{
    // the datasets go before the model: no row change may reach a half-destroyed screen
    modeloDaGrade->disconnect(this);
}

// Show events also come when a window is restored or shown again, but the opening must run once.
// The flag is set before abertura because that method shows messages and may maximize the parent,
// which can deliver another show event while it is still running.
void TForm_CTe::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_aberta)
        return;
    m_aberta = true;
    abertura();
}

// The steps depend on each other: the component is configured before its certificate is asked for
// a validity, and that validity and the server date are both needed for the warning. If the date
// fails, steps 8 to 10 are not reached either: the averbação folder is not read and the menu items
// are not adjusted.
void TForm_CTe::abertura()
{
    shell::TConfig &c = shell::Config();
    // 1
    for (QDateEdit *d : {DateTimePicker_LoteInicial, DateTimePicker_LoteFinal, DateTimePicker_AguardandoInicial,
                         DateTimePicker_AguardandoFinal, DateTimePicker_RejeitadoInicial, DateTimePicker_RejeitadoFinal})
        d->setDate(QDate::currentDate());
    // 2
    Label_Versao->setText(QStringLiteral("Versão ") + c.VersaoManualCTe.trimmed());
    Label_Ambiente->setText(QStringLiteral("Ambiente ") + c.Ambiente.trimmed());
    ComboBox_TipoDePesquisa->setCurrentIndex(int(TipoDePesquisa::AguardandoEnvio));
    // Called directly as well, since setCurrentIndex emits nothing when the index is already the
    // wanted one. When it does emit, the method runs twice with the same result.
    trocaTipoDePesquisa(int(TipoDePesquisa::AguardandoEnvio));
    // 3, 4: a branch whose certificate the server keeps gets no PIN here and its certificate is
    // not opened here (the server signs and sends)
    const CertificadoDaEstacao certificado = certificadoDaEstacao(*m_operacional, c.CertificadoDigital);
    validadeNoServidor = certificado.validadeNoServidor;
    // Must come before step 6, where ValidadeCertificado asks this component about the certificate
    // configured here.
    preparaComponenteCTe(*zazCTe1, *zazCTeDataSet1, {certificado.nome, c.CnpjFilial, c.Uf, c.Ambiente, c.VersaoManualCTe, certificado.senha});
    // 5
    TabSet_Xml->setCurrentWidget(mFmtOutput);
    marcadas = 0;
    atualizaContador();
    // 6
    QDateTime validade;
    try {
        // A valid date from the server wins and the local certificate is not touched. Otherwise
        // the component is asked, and a failure there only leaves the date invalid: no label text,
        // and the opening goes on with that invalid date.
        validade = validadeNoServidor.isValid() ? validadeNoServidor : zazCTe1->ValidadeCertificado();
        if (validade.isValid())
            Label_Certificado->setText(QStringLiteral("Certificado Válido até ") + validade.date().toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const std::exception &) {
        validade = {};
    }
    // 7: a failure of the server date stops the opening here
    try {
        // Kept in a member because MontaLoteCTe later hands the same date to the batch assembly,
        // so the batch follows the server's calendar and not the station's clock.
        dataDoServidor = m_operacional->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (const auto aviso = avisoDoCertificado(validade, dataDoServidor))
        ui::showMessage(*aviso);
    // 8
    PageControl_CTe->setCurrentIndex(0);
    // On a screen up to 1024 pixels wide the parent window is maximized, not this widget; without
    // a parent nothing happens.
    if (const QScreen *tela = screen(); tela && tela->geometry().width() <= 1024 && parentWidget())
        parentWidget()->showMaximized();
    // 9
    try {
        // ClientDataSet_Geral is a shared work dataset: close it before giving it a new command
        // and again after reading. No row, or a failure, leaves the folder empty without a
        // message, so the opening does not stop on it.
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::PastaDeAverbacao));
        ClientDataSet_Geral->setParam(QStringLiteral("Filial"), c.Filial);
        ClientDataSet_Geral->open();
        pastaDeAverbacao = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->field(0)->asString().trimmed();
        ClientDataSet_Geral->close();
    } catch (const std::exception &) {
        pastaDeAverbacao.clear();
    }
    // 10
    const bool remoto = c.EnvioRemotoCte.trimmed() == QLatin1String("SIM");
    for (QAction *a : {MenuItem_RetornarRegistro, MenuItem_ObterXmlDoCTe, MenuItem_RetornarTodos})
        a->setEnabled(!remoto);
}

// Everything is hidden first and one panel is then shown, so the previous choice needs no memory.
// An index outside the three cases, such as -1 for no selection, leaves all panels hidden. The
// batch search shows only the number, not its period panel.
void TForm_CTe::trocaTipoDePesquisa(int indice)
{
    for (QWidget *p : {Panel_Lote, Panel_PeriodoDoLote, Panel_AguardandoEnvio, Panel_Rejeitados})
        p->hide();
    switch (TipoDePesquisa(indice)) {
    case TipoDePesquisa::PorLote:
        Panel_Lote->show();
        Edit_Lote->setFocus();
        break;
    case TipoDePesquisa::AguardandoEnvio:
        Panel_AguardandoEnvio->show();
        DateTimePicker_AguardandoInicial->setFocus();
        break;
    case TipoDePesquisa::Rejeitados:
        Panel_Rejeitados->show();
        DateTimePicker_RejeitadoInicial->setFocus();
        break;
    }
}

// Runs when editing ends, by Enter or by loss of focus. An empty field is let through in silence,
// so the user can leave it without typing a batch; a text IncrementaComZeros rejects brings the
// focus back to the field.
void TForm_CTe::saiDoLote()
{
    const QString t = Edit_Lote->text().trimmed();
    if (t.isEmpty())
        return;
    try {
        Edit_Lote->setText(shell::IncrementaComZeros(t, 0, 9));
        Button_Pesquisar->setFocus();
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8("Utilize apenas números para este campo..."));
        Edit_Lote->setFocus();
    }
}

// `anexa` continues the last line instead of starting one: after "Enviando", the text "..." gives
// "Enviando..." with it and a second line without it. On an empty memo, also just after `limpa`,
// there is nothing to continue and the text becomes the first line.
void TForm_CTe::escreveStatus(const QString &texto, bool limpa, bool anexa)
{
    if (limpa)
        mStatus->clear();
    if (anexa && mStatus->document()->blockCount() > 0 && !mStatus->toPlainText().isEmpty()) {
        QTextCursor cursor(mStatus->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(texto);
    } else {
        mStatus->appendPlainText(texto);
    }
    // Painted at once, because a caller busy with a long operation does not return to the event
    // loop, where an ordinary update would wait.
    mStatus->repaint();
}

// The two memos must hold the same return, one raw and one formatted for reading, so set them
// together through here.
void TForm_CTe::mostraRetorno(const QString &xml)
{
    mOutput->setPlainText(xml);
    mFmtOutput->setPlainText(fiscal::FormatarXml(xml));
}

void TForm_CTe::atualizaContador()
{
    Label_Selecionados->setText(QStringLiteral("Ct-e(s)  Selecionado(s) ") + QString::number(marcadas));
}

// Clears the old result first, so a failed or empty search leaves no earlier rows, count or log on
// the screen. The dataset stays closed after a failure, and the actions check active() for that.
void TForm_CTe::Pesquisar()
{
    // 1
    marcadas = 0;
    atualizaContador();
    Label_Encontrados->setText(QStringLiteral("Encontrados 0"));
    mmoLog->clear();
    mFmtOutput->clear();
    // The mark filter goes off before the reopening, so that the new rows are counted and walked
    // whole and not only where Marcada is 'SIM'.
    ClientDataSet_CTe->setFiltered(false);
    ClientDataSet_CTe->close();
    // 2
    const auto tipo = TipoDePesquisa(ComboBox_TipoDePesquisa->currentIndex());
    // The batch period is the starting value and serves the batch search; the other two searches
    // replace both dates with those of their own panel.
    QDate inicio = DateTimePicker_LoteInicial->date(), fim = DateTimePicker_LoteFinal->date();
    if (tipo == TipoDePesquisa::AguardandoEnvio) {
        inicio = DateTimePicker_AguardandoInicial->date();
        fim = DateTimePicker_AguardandoFinal->date();
    } else if (tipo == TipoDePesquisa::Rejeitados) {
        inicio = DateTimePicker_RejeitadoInicial->date();
        fim = DateTimePicker_RejeitadoFinal->date();
    }
    const shell::TConfig &c = shell::Config();
    const PesquisaDoCTe p = pesquisaDoCTe(tipo, c.Ambiente, inicio, fim, c.Filial, Edit_Lote->text());
    try {
        // The dataset carries no command of its own, so ImpressaoCTe, with the period, branch and
        // batch as arguments, has to go to the server before the open. When pesquisaDoCTe says no
        // call is needed, the open alone fetches the rows.
        ClientDataSet_CTe->setCommandText(QString());
        if (p.chamaServidor)
            m_operacional->appServer().call(QStringLiteral("ImpressaoCTe"), {p.tipo, p.inicio, p.fim, p.filial, p.lote, p.serie});
        shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando CT-e"));
        ClientDataSet_CTe->open();
        shell::FechaProcessa();
    } catch (const std::exception &e) {
        // The wait notice is closed before the message on this path too, so it does not stay up
        // behind the dialog.
        shell::FechaProcessa();
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(p.mensagemVazia);
        mFmtOutput->clear();
        mmoLog->clear();
        // The chosen search did not change; this call puts the focus back in its first field,
        // ready for another try.
        trocaTipoDePesquisa(int(tipo));
        return;
    }
    // 3
    Label_Encontrados->setText(QStringLiteral("Encontrados ") + QString::number(ClientDataSet_CTe->recordCount()));
    // An earlier row may have switched sending off. It is allowed again here, and linhaMudou at
    // the end withdraws it if the first row has status 103 or 105.
    Action_Enviar->setEnabled(true);
    // 4
    try {
        // Opened and emptied to get a dataset with columns and no rows. A failure is swallowed, as
        // the search result is still usable; the test below then takes the branch without a batch
        // list.
        ClientDataSet_CloneCTe->close();
        ClientDataSet_CloneCTe->open();
        ClientDataSet_CloneCTe->emptyDataSet();
    } catch (const std::exception &) {
    }
    if (ClientDataSet_CloneCTe->active())
        preencheListaDoLote(*ClientDataSet_CTe, *ClientDataSet_CloneCTe, c.VersaoManualCTe);
    else
        tiraSelecao(*ClientDataSet_CTe);
    // The calls above may have moved the cursor. linhaMudou is called explicitly because returning
    // to a row that was already current need not raise the model's signal.
    ClientDataSet_CTe->first();
    linhaMudou();
}

// The column is turned into a field name by the model, so the marking rule depends on the field
// and not on its position. clicaNaLinha receives the present count and answers the new one; when
// it answers a message instead, the message is shown and the label is left alone.
void TForm_CTe::clicaNaGrade(int coluna)
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    const data::Field *f = modeloDaGrade->fieldAt(coluna);
    const CliqueNaLinha r = clicaNaLinha(*ClientDataSet_CTe, f ? f->def().name : QString(), marcadas);
    marcadas = r.marcadas;
    if (!r.mensagem.isEmpty())
        ui::showMessage(r.mensagem);
    else
        atualizaContador();
}

void TForm_CTe::SelecionarTudo()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado..."));
        return;
    }
    // The count is the one selecionaTudo answers, not recordCount, so marcadas follows what was
    // really marked. Sending is enabled again even if the current row had switched it off.
    marcadas = selecionaTudo(*ClientDataSet_CTe);
    Action_Enviar->setEnabled(true);
    atualizaContador();
}

void TForm_CTe::TirarSelecao()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado..."));
        return;
    }
    // Marks and count must go to zero together: CheckList trusts marcadas and does not look at the
    // rows.
    tiraSelecao(*ClientDataSet_CTe);
    marcadas = 0;
    atualizaContador();
}

// Status 103 or 105 allows fetching the result and blocks sending, but other codes leave those two
// buttons as they were. Moving from a 105 row to a 225 row, for example, keeps fetching on and
// sending off, while the local XML action goes off and the schema action on. Pesquisar and
// SelecionarTudo turn sending on again.
void TForm_CTe::linhaMudou()
{
    const QString codigo = textoDoCampoCTe(ClientDataSet_CTe, "CodigoDoErroCte");
    if (codigo == QLatin1String("105") || codigo == QLatin1String("103")) {
        Action_ObterResultado->setEnabled(true);
        Action_Enviar->setEnabled(false);
    }
    Action_ObterXmlLocal->setEnabled(codigo == QLatin1String("105"));
    Action_FalhaNoSchema->setEnabled(codigo == QLatin1String("225"));
    // The state is tested first because this also runs with the dataset closed or empty, and
    // fieldByName needs a record. The XML is shown as stored, without the trim textoDoCampoCTe
    // makes.
    DBMemo_XMLCTe->setPlainText(ClientDataSet_CTe->active() && !ClientDataSet_CTe->isEmpty()
                                    ? ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTe"))->asString()
                                    : QString());
    MenuItem_RetornarMaster->setEnabled(ehMasterDoCTe());
    MenuItem_DeletarLote->setEnabled(ehMasterDoCTe());
}

// The filter narrows the dataset to the marked rows while the report reads it, and comes off
// afterwards whether or not a report was made; left on, it would hide the unmarked rows from the
// grid.
void TForm_CTe::CheckList()
{
    if (ClientDataSet_CTe->active()) {
        ClientDataSet_CTe->first();
        ClientDataSet_CTe->setFiltered(true);
    }
    // Tested before the report is created, because with no marks the filtered dataset would give
    // it no rows.
    if (marcadas <= 0) {
        ui::showMessage(QString::fromUtf8("Não CT-e marcado para ser gerado o Relatório de Check-List..."));
    } else {
        auto *lista = new TForm_CTeErros(this);
        lista->Visualiza(*ClientDataSet_CTe);
        lista->close();
    }
    if (ClientDataSet_CTe->active())
        ClientDataSet_CTe->setFiltered(false);
}

// The status code decides: 100 is shown and may be marked printed, 101 is shown only after a
// question, and other codes are refused with the row's own reason. Errors from the rendering and
// from the server call end in the one catch below.
void TForm_CTe::VisualizarDacte()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Visualizado..."));
        return;
    }
    const QString codigo = textoDoCampoCTe(ClientDataSet_CTe, "CodigoDoErroCte");
    const QString xml = ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTe"))->asString();
    try {
        // Must come before either preview, since the component draws its pages through the
        // renderer installed here.
        fiscal::InstalarRenderizadorDePaginas();
        // a stored CT-e is drawn in its own layout version
        aplicaVersaoDaLinha(*zazCTe1, textoDoCampoCTe(ClientDataSet_CTe, "VersaoManualCTe"));
        if (codigo == QLatin1String("100")) {
            // marked printed only once the DACTE was shown: a preview that failed prints nothing
            shell::MostraProcessa(QStringLiteral("Aguarde! Visualizando o CT-e"));
            const bool aguardando =
                textoDoCampoCTe(ClientDataSet_CTe, "SituacaoDaImpressaoDoCtrc") == QLatin1String("AGUARDANDO IMPRESSAO");
            // The notice covers only the reading of the row; it is taken down before the preview
            // opens so as not to lie over it.
            shell::FechaProcessa();
            zazCTe1->VisualizarDacte(xml, QString());
            if (aguardando)
                m_operacional->appServer().call(QStringLiteral("CTeImpresso"), {textoDoCampoCTe(ClientDataSet_CTe, "FilialLancamento"),
                                                                              textoDoCampoCTe(ClientDataSet_CTe, "Controle")});
        } else if (codigo == QLatin1String("101")) {
            // A cancelled CT-e never gets the print mark, whatever its print status; answering no
            // shows nothing.
            if (ui::askYesNo(QStringLiteral("Este CT-e esta Cancelado, Deseja Visualizar mesmo assim?")))
                zazCTe1->VisualizarDacte(xml, QString());
        } else {
            ui::showMessage(QString::fromUtf8("Uso do CT-e não esta autorizado pelo SEFAZ...") + u'\r' + QStringLiteral("Motivo -> ") +
                            textoDoCampoCTe(ClientDataSet_CTe, "DescricaoDoErro"));
        }
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

// The return and its history line in one server call; the grid row follows when it went.
bool TForm_CTe::retornaNoServidor(ModoDeRetorno modo)
{
    // A failing call throws to the caller before the next line, so the row keeps its status
    // whenever the server did not accept the return. Success is the only normal way out, hence the
    // constant true.
    m_operacional->appServer().call(QStringLiteral("RetornaCTeParaEnvio"),
                                    {textoDoCampoCTe(ClientDataSet_CTe, "FilialLancamento"),
                                     textoDoCampoCTe(ClientDataSet_CTe, "Controle"), textoDoModo(modo)});
    marcaLinhaRetornada(*ClientDataSet_CTe);
    return true;
}

void TForm_CTe::RetornarRegistro()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    if (!statusPermiteRetorno(textoDoCampoCTe(ClientDataSet_CTe, "CodigoDoErroCte"), ModoDeRetorno::Registro)) {
        ui::showMessage(QString::fromUtf8("O Status deste registro não permite esta ação!"));
        return;
    }
    try {
        retornaNoServidor(ModoDeRetorno::Registro);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    // Closing empties the grid, so no action can run on the old rows; the user has to search again
    // to see the CT-e with its new status.
    ClientDataSet_CTe->close();
    ui::showMessage(QString::fromUtf8("Status alterado com sucesso...Você já pode Re-enviar o CT-e para o SEFAZ!"));
}

// Goes through all rows, marked or not, and skips without a word those whose status does not allow
// a return. Each row is its own server call and the first failure stops the loop: if the third of
// five fails, the first two stay returned and the last two are untouched. Unlike the single
// return, the dataset stays open afterwards.
void TForm_CTe::RetornarTodos()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    shell::MostraProcessa(QStringLiteral("Retornando para status - Aguardando Envio"));
    try {
        // Keeps the grid from following every step of the loop. Each call needs its
        // enableControls, so the catch has one too; without it the grid would stay frozen after an
        // error.
        ClientDataSet_CTe->disableControls();
        for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next())
            if (statusPermiteRetorno(textoDoCampoCTe(ClientDataSet_CTe, "CodigoDoErroCte"), ModoDeRetorno::Todos))
                retornaNoServidor(ModoDeRetorno::Todos);
        ClientDataSet_CTe->enableControls();
    } catch (const std::exception &e) {
        ClientDataSet_CTe->enableControls();
        shell::FechaProcessa();
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    shell::FechaProcessa();
}

// Same course as RetornarRegistro under the Master rule for the status. The login is not asked
// here; linhaMudou enables the menu item for it.
void TForm_CTe::RetornarMaster()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    if (!statusPermiteRetorno(textoDoCampoCTe(ClientDataSet_CTe, "CodigoDoErroCte"), ModoDeRetorno::Master)) {
        ui::showMessage(QString::fromUtf8("Status do registro não permite esta operação!"));
        return;
    }
    try {
        retornaNoServidor(ModoDeRetorno::Master);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    ClientDataSet_CTe->close();
    ui::showMessage(QString::fromUtf8("Status alterado com sucesso...Você já pode Re-enviar o CT-e para o SEFAZ!"));
}

// Takes no confirmation: the rows are chosen by linhasParaExclusao and sent in one call. The
// dataset is closed whatever the outcome, so a new search is needed to see what is left.
void TForm_CTe::DeletarLote()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    shell::MostraProcessa(QStringLiteral("Deletando Registros..."));
    QString mantidos;
    try {
        // The keys go as one text parted by semicolons, so two rows with 101 and 102 are sent as
        // "101;102". An empty list makes no call, and the user then gets no message.
        const QStringList controles = linhasParaExclusao(*ClientDataSet_CTe);
        if (!controles.isEmpty())
            mantidos = m_operacional->appServer().call(QStringLiteral("DeletarLoteCTe"), {controles.join(u';')}).toString();
    } catch (const std::exception &e) {
        // The error text takes the place of the server's answer, so both come out through the one
        // message below, after the wait notice is closed.
        mantidos = QString::fromLocal8Bit(e.what());
    }
    ClientDataSet_CTe->close();
    shell::FechaProcessa();
    if (!mantidos.isEmpty())
        ui::showMessage(mantidos);
}

void TForm_CTe::keyPressEvent(QKeyEvent *event)
{
    // Returns at once, because close() schedules the screen's deletion and nothing more should be
    // done with the key.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // The modifiers must be exactly Ctrl; with Shift or Alt added, the key goes on to the base
    // class.
    if (event->key() == Qt::Key_K && event->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void registraTelaCTe()
{
    // The factory gives neither broker nor parent: the constructor finds the broker through
    // tela::brokerOperacional, and the screen deletes itself on close. The name is the key by
    // which the registry finds the screen, so it must stay as it is.
    ui::registerScreen(QStringLiteral("TForm_CTe"), [] { return new TForm_CTe; });
}

// Copies the session's settings into a plain structure and runs the assembly over the found rows
// and the batch list, so the assembly gets its settings as data. Exceptions from it go to the
// caller, and the stored XML is then still that of the previous batch.
QString TForm_CTe::MontaLoteCTe(const QString &lote)
{
    const shell::TConfig &c = shell::Config();
    ConfiguracaoDoLote cfg;
    cfg.filial = c.Filial;
    cfg.uf = c.Uf;
    cfg.cidade = c.Cidade;
    cfg.cnpjFilial = c.CnpjFilial;
    cfg.inscricao = c.Inscricao;
    cfg.razaoSocial = c.RazaoSocial;
    cfg.tipoDeEndereco = c.TipoDeEndereco;
    cfg.endereco = c.Endereco;
    cfg.numero = c.Numero;
    cfg.bairro = c.Bairro;
    cfg.cep = c.Cep;
    cfg.fone = c.Fone;
    cfg.nomeFantasia = c.NomeFantasia;
    cfg.login = c.Login;
    cfg.versaoManualCTe = c.VersaoManualCTe;
    cfg.ambiente = c.Ambiente;
    cfg.tipoDeImpressao = c.TipoDeImpressao;
    cfg.optanteSimplesNacional = c.OptanteSimplesNacional;
    cfg.regimeDeApuracao = c.RegimeDeApuracao;
    cfg.diasDeTolerancia = c.DiasDeTolerancia;
    cfg.tipoDeCobertura = c.TipoDeCobertura;
    cfg.nomeDaSeguradora = c.NomeDaSeguradora;
    cfg.numeroDaApolice = c.NumeroDaApolice;
    cfg.dataDoServidor = dataDoServidor;
    ConsultasNoServidor consultas(*m_operacional);
    NumeracaoNoServidor servidor(*m_operacional);
    // The full name is needed: inside the class, MontaLoteCTe alone means this method and hides
    // the class of the same name. The two server helpers are declared before it, so they are
    // destroyed after it.
    cv::cte::MontaLoteCTe montagem(*zazCTeDataSet1, cfg, consultas, servidor);
    const QString xml = montagem.monta(*ClientDataSet_CTe, ClientDataSet_CloneCTe, lote);
    // The XML is kept as well as returned, so the last batch remains at hand when its schema has
    // to be looked into.
    Memo_LoteFalhaNoSchema->clear();
    Memo_LoteFalhaNoSchema->setPlainText(xml);
    return xml;
}

} // namespace cv::cte
