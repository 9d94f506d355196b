/*
 * Builds the maintenance screen for payables and carries out its operations through the server
 * connection. A search fills ClientDataSet_Consulta; a change of tab then loads the payable of the
 * current search row into ClientDataSet_CP, whose nested lists hold the instalments, their entries
 * and the history. The flag m_carregada tells the methods whether that local copy can be used, and
 * fechaConta() and carrega() are the pair that drop and rebuild it. An operation checks its rule,
 * asks the user, calls the server, and after a success either repeats the change on the local copy
 * or closes it. The page for the chosen operation and the reversal list follow the text of
 * ComboBox_Tipo.
 */
#include "finance/payables/Manutencao.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/payables/Compromisso.h"
#include "finance/payables/ConsultasDaManutencao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::finance::manutencao {

using contas::comum::protegido;
using contas::comum::u8;
using data::ClientDataSet;
namespace sql = consultas;

namespace {

// The values are tab positions, so they must stay in the order of the addTab() calls in the
// constructor: mudouDeAba() compares the index it receives with AbaPlano, and F2 jumps to
// AbaConsulta.
enum Aba { AbaConsulta, AbaManutencao, AbaHistorico, AbaPlano };

// `pai` owns the button through Qt's parent link and the layout only places it, so callers keep a
// plain pointer and delete nothing.
QPushButton *botao(QWidget *pai, QLayout *l, const char *nome, const char *titulo)
{
    auto *b = new QPushButton(u8(titulo), pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

QLineEdit *leitura(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

// The parameter is declared as String whatever the variant holds; the callers here pass key and
// status texts.
data::Param par(const char *nome, const QVariant &v) { return data::Param{QLatin1String(nome), v, data::FieldType::String}; }
QString dinheiro(double v) { return text::formatFloat(QStringLiteral("###,##0.00"), v); }
// Dates travel to the server as a count of days from 30 December 1899, so 1 January 1900 gives 2.
// The time of day is not part of it, and an invalid date gives 0 because daysTo() does.
QVariant diaEmNumero(const QDate &d) { return double(QDate(1899, 12, 30).daysTo(d)); }

// The money columns of a list in the screens' picture; the grid's widths and its last column stretched.
void formataDinheiro(ClientDataSet *ds, std::initializer_list<const char *> campos)
{
    // A name the dataset does not know is skipped without notice, so a misspelt field shows up
    // only as a column without its format.
    for (const char *c : campos)
        if (data::Field *f = ds->fieldByName(QLatin1String(c)))
            f->setDisplayFormat(QStringLiteral("###,##0.00"));
}
// Widths go to the columns from the left, and columns beyond the list keep what they had. The last
// column takes the remaining space, which is why callers list one width fewer than the grid has
// columns: {60} on the two-column history sets the first and lets the text fill the rest.
void larguras(QTableView *g, std::initializer_list<int> ls)
{
    int i = 0;
    for (int l : ls)
        g->setColumnWidth(i++, l);
    g->horizontalHeader()->setStretchLastSection(true);
}

// A null, closed or empty dataset and an unknown field all give an empty text, so callers can fill
// labels and parameters without testing first. The price is that a missing row cannot be told from
// a blank value here.
QString texto(const ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->fieldByName(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

} // namespace

TForm_Manutencao::TForm_Manutencao(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(contas::comum::ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_Manutencao"));
    setWindowTitle(u8("Manutenção em Contas a Pagar"));
    // Closing the screen destroys it, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The datasets come before the pages because montaConsulta() hands ClientDataSet_Consulta to
    // the grid it builds.
    ClientDataSet_Consulta = contas::comum::novoConjunto(this, m_faturamento, "ClientDataSet_Consulta", "DataSetProvider_Geral", sql::Base);
    ClientDataSet_CP = contas::comum::novoConjunto(this, m_faturamento, "ClientDataSet_CP", "DataSetProvider_CP", sql::Conta);

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    Button_Consulta = botao(this, barra, "Button_Consulta", "Consulta F2");
    barra->addStretch(1);
    v->addLayout(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->addTab(montaConsulta(), QStringLiteral("Consulta"));
    PageControl->addTab(montaManutencao(), u8("Manutenção"));
    PageControl->addTab(montaHistorico(), QStringLiteral("Historico"));
    PageControl->addTab(montaPlano(), QStringLiteral("Plano de Contas e Centro de Custos"));
    v->addWidget(PageControl, 1);
    resize(980, 640);

    connect(Button_Consulta, &QPushButton::clicked, this, [this] { PageControl->setCurrentIndex(AbaConsulta); });
    // Connected after the four addTab() calls on purpose: adding the first tab already emits
    // currentChanged, and mudouDeAba() would then reach the grids of pages not yet built.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int aba) { mudouDeAba(aba); });
    // Moving to another search row reads that payable's observations from the server, so code that
    // walks this dataset with next() costs one query per row.
    connect(ClientDataSet_Consulta, &ClientDataSet::scrolled, this, [this] { leObservacoes(); });
    // ComboBox_Tipo received its items before its signal was connected, so the matching operation
    // page has to be chosen once by hand.
    escolheOperacao();
}

// Builds the search page, fills the two server-fed lists and sets the starting criteria before
// connecting the signals that react to them. The helper lambdas that capture by reference serve
// only during construction; whatever a connection keeps captures `this` or a copy, since it
// outlives this method.
QWidget *TForm_Manutencao::montaConsulta()
{
    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabSheet_Consulta"));
    auto *v = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    const auto combo = [&](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(pagina);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    const auto edita = [&](const char *nome) {
        auto *e = new QLineEdit(pagina);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    ComboBox_Filial = combo("ComboBox_Filial", {});
    ComboBox_TipoDeConta = combo("ComboBox_TipoDeConta", {QStringLiteral("TODAS"), QStringLiteral("CONTRATO DE FRETE")});
    ComboBox_PesquisarPor = combo("ComboBox_PesquisarPor", {QStringLiteral("SEM FILTRO"), QStringLiteral("DOCUMENTO"), QStringLiteral("FORNECEDOR"),
                                                            QStringLiteral("PLANO DE CONTAS"), QStringLiteral("R. SOCIAL FORNECEDOR")});
    ComboBox_Situacao = combo("ComboBox_Situacao", {QStringLiteral("ABERTAS"), QStringLiteral("LIQUIDADAS"), QStringLiteral("TODAS")});
    ComboBox_FiltroDatas = combo("ComboBox_FiltroDatas", {QStringLiteral("SEM FILTRO"), QStringLiteral("VENCIMENTO EM"), QStringLiteral("LIQUIDADO EM")});
    Edit_Documento = edita("Edit_Documento");
    CheckBox_NumeroExato = new QCheckBox(QStringLiteral("Numero Exato"), pagina);
    CheckBox_NumeroExato->setObjectName(QStringLiteral("CheckBox_NumeroExato"));
    Edit_Fornecedor = edita("Edit_Fornecedor");
    Edit_Conta = edita("Edit_Conta");
    Edit_RazaoSocial = edita("Edit_RazaoSocial");
    CheckBox_Periodo = new QCheckBox(QStringLiteral("Vencto no Período de"), pagina);
    CheckBox_Periodo->setText(u8("Vencto no Período de"));
    CheckBox_Periodo->setObjectName(QStringLiteral("CheckBox_Periodo"));
    CheckBox_Periodo->setChecked(true);
    const QDate hoje = QDate::currentDate();
    // Both ends of the period start today. With the defaults set further down, the criteria begin
    // as open accounts, filtered by due date, with the period ticked from today to today.
    DateEdit_De = new cv::ui::DateEdit(hoje, pagina);
    DateEdit_De->setObjectName(QStringLiteral("DateEdit_De"));
    DateEdit_Ate = new cv::ui::DateEdit(hoje, pagina);
    DateEdit_Ate->setObjectName(QStringLiteral("DateEdit_Ate"));
    for (QDateEdit *d : {DateEdit_De, DateEdit_Ate}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    int linha = 0;
    // The label goes into `coluna` and the control into the column to its right, so the second
    // pair of a row is placed with 2 and fills columns 2 and 3. `linha` is captured by reference,
    // and the increments between the calls move the next pair down.
    const auto poe = [&](const char *rotulo, QWidget *w, int coluna = 0) {
        g->addWidget(new QLabel(u8(rotulo), pagina), linha, coluna);
        g->addWidget(w, linha, coluna + 1);
    };
    poe("Filial", ComboBox_Filial);
    poe("Tipo de Conta", ComboBox_TipoDeConta, 2);
    ++linha;
    poe("Pesquisar Por", ComboBox_PesquisarPor);
    poe("Contas Aberta/Liquidada?", ComboBox_Situacao, 2);
    ++linha;
    // The four search fields share one grid cell. That works because mostraCriterio() shows at
    // most one of them, the one that fits the chosen mode; a new search mode needs its field added
    // there too.
    g->addWidget(Edit_Documento, linha, 1);
    g->addWidget(CheckBox_NumeroExato, linha, 2);
    g->addWidget(Edit_Fornecedor, linha, 1);
    g->addWidget(Edit_Conta, linha, 1);
    g->addWidget(Edit_RazaoSocial, linha, 1);
    ++linha;
    poe("Filtro Datas", ComboBox_FiltroDatas);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(CheckBox_Periodo);
    periodo->addWidget(DateEdit_De);
    periodo->addWidget(DateEdit_Ate);
    Button_Pesquisar = botao(pagina, periodo, "Button_Pesquisar", "Pesquisar");
    g->addLayout(periodo, linha, 2, 1, 2);
    v->addLayout(g);
    DBGrid_Consulta = contas::gradeDeConsulta(ClientDataSet_Consulta,
                                              {{"FilialLancamento", "Filial", 40},
                                               {"TipoDeConta", "Tipo de Conta", 120},
                                               {"Chave", "Documento", 90},
                                               {"Ordem", "Ordem", 60},
                                               {"Vencimento", "Vencimento", 80},
                                               {"Valor", "R$ Valor", 80},
                                               {"Diversos", "Fornecedor", 260}},
                                              "DBGrid_Consulta", pagina);
    // Without this policy the grid would not emit customContextMenuRequested, and the print menu
    // connected below would not open.
    DBGrid_Consulta->setContextMenuPolicy(Qt::CustomContextMenu);
    v->addWidget(DBGrid_Consulta, 1);
    ListBox_Observacao = new QListWidget(pagina);
    ListBox_Observacao->setObjectName(QStringLiteral("ListBox_Observacao"));
    ListBox_Observacao->setMaximumHeight(70);
    v->addWidget(ListBox_Observacao);

    protegido([this] {
        ClientDataSet c;
        c.setRemoteServer(m_faturamento);
        c.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        c.setCommandText(QLatin1String(sql::Filiais));
        c.setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
        c.open();
        // The branch code has to lead the item text, because criterios() takes it back as the
        // first two characters: an item "01 ABC" is searched as "01".
        for (c.first(); !c.eof(); c.next())
            ComboBox_Filial->addItem(c.fieldByName(QStringLiteral("Filial"))->asString().trimmed() + QLatin1Char(' ')
                                     + c.fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
        c.close();
        // The same dataset runs the second query, so the Filial parameter of the first one is
        // removed before the text changes.
        c.params().clear();
        c.setCommandText(QLatin1String(sql::Tipos));
        c.open();
        for (c.first(); !c.eof(); c.next())
            ComboBox_TipoDeConta->addItem(c.fieldByName(QStringLiteral("TipoDeConta"))->asString().trimmed());
        // The list opens on the configured branch, found by the start of the item text. findText()
        // answers -1 when there is none, and the first item is taken instead.
        const int minha = ComboBox_Filial->findText(shell::Config().Filial.trimmed(), Qt::MatchStartsWith);
        ComboBox_Filial->setCurrentIndex(minha >= 0 ? minha : 0);
    });
    // Set before the filter's signal is connected, so the status list does not follow by itself
    // here and gets its own starting value on the next line.
    ComboBox_FiltroDatas->setCurrentIndex(1);
    ComboBox_Situacao->setCurrentIndex(0);

    // Captures `this` alone because a copy of it lives on in the connection below. "SEM FILTRO"
    // matches none of the texts and hides the whole set of fields. The comparisons use the item
    // texts, so renaming an item in ComboBox_PesquisarPor means changing it here as well.
    const auto mostraCriterio = [this] {
        const QString modo = ComboBox_PesquisarPor->currentText();
        Edit_Documento->setVisible(modo == QLatin1String("DOCUMENTO"));
        CheckBox_NumeroExato->setVisible(modo == QLatin1String("DOCUMENTO"));
        Edit_Fornecedor->setVisible(modo == QLatin1String("FORNECEDOR"));
        Edit_Conta->setVisible(modo == QLatin1String("PLANO DE CONTAS"));
        Edit_RazaoSocial->setVisible(modo == QLatin1String("R. SOCIAL FORNECEDOR"));
    };
    // Run once by hand for the initial mode; abreCriterio() is reached only by later changes of
    // the list.
    mostraCriterio();
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [this, mostraCriterio] {
        mostraCriterio();
        pagamento::abreCriterio(ComboBox_PesquisarPor->currentText(), Edit_Documento, Edit_Fornecedor, Edit_Conta, QStringLiteral("SAIDAS"),
                                m_faturamento);
    });
    connect(ComboBox_FiltroDatas, &QComboBox::currentIndexChanged, this, [this](int i) {
        // the date filter moves the status list with it
        for (QWidget *w : std::initializer_list<QWidget *>{CheckBox_Periodo, DateEdit_De, DateEdit_Ate})
            w->setVisible(i != 0);
        // The two lists are ordered differently: "SEM FILTRO" (0) selects "TODAS" (2), "VENCIMENTO
        // EM" (1) selects "ABERTAS" (0) and "LIQUIDADO EM" (2) selects "LIQUIDADAS" (1). Nothing
        // is connected the other way, so the user can still choose another status afterwards.
        ComboBox_Situacao->setCurrentIndex(i == 0 ? 2 : i == 1 ? 0 : 1);
    });
    // Unticking only disables the two dates. criterios() still passes them on together with the
    // state of the tick.
    connect(CheckBox_Periodo, &QCheckBox::toggled, this, [this](bool b) {
        DateEdit_De->setEnabled(b);
        DateEdit_Ate->setEnabled(b);
    });
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(DBGrid_Consulta, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m(this);
        // The same condition under which ImprimirCompromisso() returns without printing, so the
        // menu does not offer an action that would do nothing.
        const bool tem = ClientDataSet_Consulta->active() && !ClientDataSet_Consulta->isEmpty();
        m.addAction(QStringLiteral("Imprimir Compromisso Selecionado"), this, [this] { ImprimirCompromisso(false); })->setEnabled(tem);
        m.addAction(QStringLiteral("Imprimir Todos os Compromissos"), this, [this] { ImprimirCompromisso(true); })->setEnabled(tem);
        // For a scrolling view the position of this signal is relative to the viewport, not to the
        // grid's frame, so it is mapped from there. exec() blocks until the menu closes, which
        // lets `m` live on the stack.
        m.exec(DBGrid_Consulta->viewport()->mapToGlobal(p));
    });
    return pagina;
}

// Builds the page that shows the loaded payable and offers the operations on it. The fields are
// read-only and get their content from mostraConta(); the instalment grid stays without a model
// until a payable is loaded.
QWidget *TForm_Manutencao::montaManutencao()
{
    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabSheet_Manutencao"));
    auto *v = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    int n = 0;
    // Four pairs of label and field fit in a row, placed by a running counter. The sixth call has
    // n = 5, which gives row 5 / 4 = 1 and columns (5 % 4) * 2 = 2 for the label and 3 for the
    // field. Inserting a field shifts the ones after it.
    const auto campo_ = [&](const char *rotulo, const char *nome) {
        QLineEdit *e = leitura(pagina, nome);
        g->addWidget(new QLabel(u8(rotulo), pagina), n / 4, (n % 4) * 2);
        g->addWidget(e, n / 4, (n % 4) * 2 + 1);
        ++n;
        return e;
    };
    Edit_Filial = campo_("Filial", "Edit_Filial");
    Edit_TipoDeConta = campo_("Tipo de Conta", "Edit_TipoDeConta");
    Edit_NotaFiscal = campo_("NotaFiscal", "Edit_NotaFiscal");
    Edit_DataDocumento = campo_("Data Documento", "Edit_DataDocumento");
    Edit_CnpjFornecedor = campo_("Fornecedor", "Edit_CnpjFornecedor");
    Edit_Diversos = campo_("", "Edit_Diversos");
    Edit_ValorDaCompra = campo_("Valor da Compra", "Edit_ValorDaCompra");
    Edit_Parcelas = campo_("Parcelas", "Edit_Parcelas");
    Edit_Multa = campo_("Multa por Atraso", "Edit_Multa");
    Edit_JurosAoDia = campo_("Juros ao Dia", "Edit_JurosAoDia");
    Edit_Ordem = campo_("Ordem", "Edit_Ordem");
    Edit_Vencimento = campo_("Vencimento", "Edit_Vencimento");
    Edit_Valor = campo_("Valor", "Edit_Valor");
    v->addLayout(g);
    auto *grades = new QHBoxLayout;
    // the instalments are a nested list of the payable: the grid follows it once it is open
    DBGrid_Duplicatas = new QTableView(pagina);
    DBGrid_Duplicatas->setObjectName(QStringLiteral("DBGrid_Duplicatas"));
    DBGrid_Duplicatas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Duplicatas->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Duplicatas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grades->addWidget(DBGrid_Duplicatas, 3);
    // This table is not bound to a dataset. mostraLancamentos() copies the rows in, because the
    // description column is looked up per code by descricaoDoCodigo() and is not read from the
    // entry itself.
    DBGrid_Lancamentos = new QTableWidget(0, 5, pagina);
    DBGrid_Lancamentos->setObjectName(QStringLiteral("DBGrid_Lancamentos"));
    DBGrid_Lancamentos->setHorizontalHeaderLabels({QStringLiteral("Codigo"), u8("Descrição"), QStringLiteral("Data"), QStringLiteral("Debito"),
                                                   QStringLiteral("Credito")});
    DBGrid_Lancamentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Lancamentos->verticalHeader()->hide();
    DBGrid_Lancamentos->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid_Lancamentos->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grades->addWidget(DBGrid_Lancamentos, 2);
    v->addLayout(grades, 1);

    auto *tipo = new QHBoxLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo"), pagina));
    ComboBox_Tipo = new QComboBox(pagina);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    ComboBox_Tipo->setEditable(true);
    // The text can be typed as well as picked, but typed text does not become a new item. Each
    // change of the text runs escolheOperacao(), while typing too.
    ComboBox_Tipo->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Tipo->addItems(itensDasOperacoes());
    ComboBox_Tipo->setMinimumWidth(220);
    tipo->addWidget(ComboBox_Tipo);
    // A page's position here is its operation's number: escolheOperacao() casts the Operacao value
    // straight to the page index. The painel() calls below must therefore keep the order of that
    // enumeration, from the discount at 0 to the reversal at 8.
    Paineis = new QStackedWidget(pagina);
    Paineis->setObjectName(QStringLiteral("Paineis"));
    const auto painel = [&](const char *nome) {
        auto *p = new QWidget(Paineis);
        p->setObjectName(QLatin1String(nome));
        auto *l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        Paineis->addWidget(p);
        return std::pair{p, l};
    };
    {
        auto [p, l] = painel("Panel_Desconto");
        l->addWidget(new QLabel(QStringLiteral("Valor do Desconto"), p));
        Edit_ValorDoDesconto = new QLineEdit(p);
        Edit_ValorDoDesconto->setObjectName(QStringLiteral("Edit_ValorDoDesconto"));
        Edit_ValorDoDesconto->setAlignment(Qt::AlignRight);
        l->addWidget(Edit_ValorDoDesconto);
        Button_Lancar = botao(p, l, "Button_Lancar", "Lancar");
        // Enter, or leaving the field, moves the focus to the button; nothing is sent until the
        // button itself is pressed. qOverload<>() selects the setFocus() that takes no arguments.
        connect(Edit_ValorDoDesconto, &QLineEdit::editingFinished, Button_Lancar, qOverload<>(&QWidget::setFocus));
    }
    Button_CancelarPagamento = botao(painel("Panel_RemoverConta").first, Paineis->widget(1)->layout(), "Button_CancelarPagamento", "Cancelar Pagamento");
    {
        auto [p, l] = painel("Panel_AlterarVencimento");
        l->addWidget(new QLabel(QStringLiteral("Novo Vencimento"), p));
        DateEdit_NovoVencimento = new cv::ui::DateEdit(QDate::currentDate(), p);
        DateEdit_NovoVencimento->setObjectName(QStringLiteral("DateEdit_NovoVencimento"));
        DateEdit_NovoVencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        l->addWidget(DateEdit_NovoVencimento);
        Button_AlterarVencimento = botao(p, l, "Button_AlterarVencimento", "Alterar");
    }
    Button_ReAtivarPagamento = botao(painel("Panel_ReAtivarConta").first, Paineis->widget(3)->layout(), "Button_ReAtivarPagamento", "Re-Ativar Pagamento");
    {
        auto [p, l] = painel("Panel_AlterarEmissao");
        l->addWidget(new QLabel(u8("Nova Data de Emissão"), p));
        DateEdit_NovaEmissao = new cv::ui::DateEdit(QDate::currentDate(), p);
        DateEdit_NovaEmissao->setObjectName(QStringLiteral("DateEdit_NovaEmissao"));
        DateEdit_NovaEmissao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        l->addWidget(DateEdit_NovaEmissao);
        Button_AlterarEmissao = botao(p, l, "Button_AlterarEmissao", "Alterar");
    }
    Button_CancelarDuplicata = botao(painel("Panel_RemoverParcela").first, Paineis->widget(5)->layout(), "Button_CancelarDuplicata", "Cancelar uma Duplicata");
    Button_ReAtivarParcela = botao(painel("Panel_ReAtivarParcela").first, Paineis->widget(6)->layout(), "Button_ReAtivarParcela", "Re-Ativar uma Parcela");
    Button_DesativarConta = botao(painel("Panel_DesativarConta").first, Paineis->widget(7)->layout(), "Button_DesativarConta", "Desativar Conta");
    {
        auto [p, l] = painel("Panel_Estorno");
        l->addWidget(new QLabel(QStringLiteral("Lancamento"), p));
        ComboBox_Lancamento = new QComboBox(p);
        ComboBox_Lancamento->setObjectName(QStringLiteral("ComboBox_Lancamento"));
        ComboBox_Lancamento->setMinimumWidth(360);
        l->addWidget(ComboBox_Lancamento);
        Button_Estornar = botao(p, l, "Button_Estornar", "Estornar");
    }
    // Added after the controls so that they stay together at the left of their page. The cast
    // relies on painel() giving each page a QHBoxLayout.
    for (int i = 0; i < Paineis->count(); ++i)
        static_cast<QHBoxLayout *>(Paineis->widget(i)->layout())->addStretch(1);
    tipo->addWidget(Paineis, 1);
    v->addLayout(tipo);

    connect(ComboBox_Tipo, &QComboBox::currentTextChanged, this, [this] { escolheOperacao(); });
    connect(Button_Lancar, &QPushButton::clicked, this, [this] { Lancar(); });
    connect(Button_CancelarPagamento, &QPushButton::clicked, this, [this] { CancelarPagamento(); });
    connect(Button_AlterarVencimento, &QPushButton::clicked, this, [this] { AlterarVencimento(); });
    connect(Button_ReAtivarPagamento, &QPushButton::clicked, this, [this] { ReAtivarPagamento(); });
    connect(Button_AlterarEmissao, &QPushButton::clicked, this, [this] { AlterarEmissao(); });
    connect(Button_CancelarDuplicata, &QPushButton::clicked, this, [this] { CancelarDuplicata(); });
    connect(Button_ReAtivarParcela, &QPushButton::clicked, this, [this] { ReAtivarParcela(); });
    connect(Button_DesativarConta, &QPushButton::clicked, this, [this] { DesativarConta(); });
    connect(Button_Estornar, &QPushButton::clicked, this, [this] { Estornar(); });
    return pagina;
}

// Builds the history page. The grid receives its editable model in mostraConta(), and
// habilitaHistorico() decides which of the three buttons can be used.
QWidget *TForm_Manutencao::montaHistorico()
{
    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabSheet_Historico"));
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(new QLabel(u8("Histórico"), pagina));
    DBGrid_Historico = new QTableView(pagina);
    DBGrid_Historico->setObjectName(QStringLiteral("DBGrid_Historico"));
    DBGrid_Historico->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(DBGrid_Historico, 1);
    auto *b = new QHBoxLayout;
    Button_NovaObs = botao(pagina, b, "Button_NovaObs", "Nova OBS");
    Button_SalvarObs = botao(pagina, b, "Button_SalvarObs", "Salvar OBS");
    Button_ApagarObs = botao(pagina, b, "Button_ApagarObs", "Apagar OBS");
    b->addStretch(1);
    v->addLayout(b);
    connect(Button_NovaObs, &QPushButton::clicked, this, [this] { NovaObs(); });
    connect(Button_SalvarObs, &QPushButton::clicked, this, [this] { SalvarObs(); });
    connect(Button_ApagarObs, &QPushButton::clicked, this, [this] { ApagarObs(); });
    return pagina;
}

// Builds the page with the two account trees. The trees stay empty until mudouDeAba() sees this
// tab for the first time, and the labels above them show the accounts of the loaded payable.
QWidget *TForm_Manutencao::montaPlano()
{
    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabSheet_Plano"));
    auto *v = new QVBoxLayout(pagina);
    const auto rotulo = [&](const char *nome) {
        auto *l = new QLabel(pagina);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    Label_Fornecedor = rotulo("Label_Fornecedor");
    Label_Parcela = rotulo("Label_Parcela");
    v->addWidget(Label_Fornecedor);
    v->addWidget(Label_Parcela);
    auto *g = new QGridLayout;
    Label_ContaPC = rotulo("ContaPC");
    Label_DescricaoPC = rotulo("DescricaoPC");
    Label_ContaCC = rotulo("ContaCC");
    Label_DescricaoCC = rotulo("DescricaoCC");
    g->addWidget(new QLabel(QStringLiteral("Plano de Contas"), pagina), 0, 0);
    g->addWidget(Label_ContaPC, 0, 1);
    g->addWidget(Label_DescricaoPC, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Centro de Custos"), pagina), 0, 3);
    g->addWidget(Label_ContaCC, 0, 4);
    g->addWidget(Label_DescricaoCC, 0, 5);
    v->addLayout(g);
    auto *arvores = new QHBoxLayout;
    const auto arvore = [&](const char *nome) {
        auto *t = new ui::DataTreeView(pagina);
        t->setObjectName(QLatin1String(nome));
        t->setKeyField(QStringLiteral("Id"));
        t->setParentField(QStringLiteral("Parent"));
        t->setRootKey(QStringLiteral("0000"));
        t->setHeaderHidden(true);
        t->setTextFields({QStringLiteral("Conta"), QStringLiteral("Descricao")});
        // The order matters: alteraPlano() and alteraCentro() read these values by position,
        // ContaReduzida at KeyRole + 1, Descricao at KeyRole + 2 and Conta at KeyRole + 3.
        t->setRoleFields({QStringLiteral("ContaReduzida"), QStringLiteral("Descricao"), QStringLiteral("Conta")});
        arvores->addWidget(t, 1);
        return t;
    };
    TreeView_Plano = arvore("TreeView_Plano");
    TreeView_Centro = arvore("TreeView_Centro");
    v->addLayout(arvores, 1);
    v->addWidget(new QLabel(u8("OBS: Um duplo click no item efetua a alteração"), pagina));
    connect(TreeView_Plano, &ui::DataTreeView::nodeDoubleClicked, this, [this](const QString &id) { alteraPlano(id); });
    connect(TreeView_Centro, &ui::DataTreeView::nodeDoubleClicked, this, [this](const QString &id) { alteraCentro(id); });
    return pagina;
}

// Collects the whole search page, including text left in a field that is hidden at the moment.
// `pesquisarPor` tells montaConsulta() which mode is chosen, so stale text in another field has to
// be judged by the mode and not by being empty.
pagamento::CriteriosDaConsulta TForm_Manutencao::criterios() const
{
    pagamento::CriteriosDaConsulta c;
    c.manutencao = true;
    c.login = shell::Config().Login;
    c.filial = ComboBox_Filial->currentText().left(2);
    c.tipo = ComboBox_TipoDeConta->currentText();
    c.pesquisarPor = ComboBox_PesquisarPor->currentText();
    c.documento = Edit_Documento->text();
    c.identico = CheckBox_NumeroExato->isChecked();
    c.fornecedor = Edit_Fornecedor->text();
    c.conta = Edit_Conta->text();
    c.razaoSocial = Edit_RazaoSocial->text();
    c.situacao = ComboBox_Situacao->currentText();
    c.filtroDatas = ComboBox_FiltroDatas->currentText();
    c.periodo = CheckBox_Periodo->isChecked();
    c.de = DateEdit_De->date();
    c.ate = DateEdit_Ate->date();
    return c;
}

// Runs the search by joining the fixed query text with the condition built from the criteria. The
// loaded payable is closed first, because it belongs to a row of the result that is about to be
// replaced.
void TForm_Manutencao::Pesquisar()
{
    const pagamento::ConsultaMontada m = pagamento::montaConsulta(criterios());
    ClientDataSet *r = ClientDataSet_Consulta;
    fechaConta();
    protegido([&] {
        r->close();
        // The condition brings its own set of parameters with each search, so those of the
        // previous one must not stay behind.
        r->params().clear();
        r->setCommandText(QLatin1String(sql::Base) + m.condicao);
        for (const data::Param &p : m.params)
            r->setParam(p.name, p.value);
        r->open();
        formataDinheiro(r, {"Valor"});
        // Six widths for seven columns: Diversos, the supplier, takes the rest.
        larguras(DBGrid_Consulta, {40, 130, 100, 70, 90, 100});
        if (r->isEmpty())
            ui::showMessage(u8("Conta não Localizada..."));
    });
    // Called directly so that the observations are refreshed, or cleared on an empty result,
    // without depending on the scrolled signal.
    leObservacoes();
}

// The list is cleared before the test, so an empty result leaves no lines of an earlier row. The
// query is keyed by FilialLancamento and Controle without Ordem, so the instalments of one payable
// show the same observations.
void TForm_Manutencao::leObservacoes()
{
    ListBox_Observacao->clear();
    if (!ClientDataSet_Consulta->active() || ClientDataSet_Consulta->isEmpty())
        return;
    protegido([this] {
        ClientDataSet o;
        o.setRemoteServer(m_faturamento);
        o.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        o.setCommandText(QLatin1String(sql::Observacoes));
        o.setParam(QStringLiteral("FilialLancamento"), texto(ClientDataSet_Consulta, "FilialLancamento"));
        o.setParam(QStringLiteral("Controle"), texto(ClientDataSet_Consulta, "Controle"));
        o.open();
        for (o.first(); !o.eof(); o.next())
            ListBox_Observacao->addItem(o.fieldByName(QStringLiteral("Observacao"))->asString().trimmed());
    });
}

// The instalments of the loaded payable, or null when none is open. The list is nested in the
// payable's row; the signal handlers ask for it again instead of keeping the pointer, which would
// be stale after fechaConta().
ClientDataSet *TForm_Manutencao::duplicatas() const
{
    if (!ClientDataSet_CP->active() || ClientDataSet_CP->isEmpty())
        return nullptr;
    return ClientDataSet_CP->fieldByName(QStringLiteral("SQLDataSet_CPDuplicata"))->nestedDataSet();
}

// The entries of the current instalment, so the result changes as duplicatas() moves. It may come
// back not yet open: carrega() opens the instalments and the history but not this level, which
// mostraLancamentos() does.
ClientDataSet *TForm_Manutencao::lancamentos() const
{
    ClientDataSet *d = duplicatas();
    if (!d || !d->active() || d->isEmpty())
        return nullptr;
    return d->fieldByName(QStringLiteral("SQLDataSet_CPDuplicataCC"))->nestedDataSet();
}

// Nested in the payable and not in an instalment, so moving between instalments leaves the history
// where it is.
ClientDataSet *TForm_Manutencao::historico() const
{
    if (!ClientDataSet_CP->active() || ClientDataSet_CP->isEmpty())
        return nullptr;
    return ClientDataSet_CP->fieldByName(QStringLiteral("SQLDataSet_CPObs"))->nestedDataSet();
}

// Loads the payable of the current search row and shows it. The previous copy is dropped first,
// and m_carregada turns true only after the last step, so an empty answer ends with blank pages
// and false. The signal links were removed by fechaConta(), so positioning the lists here does not
// repaint; mostraConta() does it once at the end.
bool TForm_Manutencao::carrega()
{
    fechaConta();
    ClientDataSet *r = ClientDataSet_Consulta;
    if (!r->active() || r->isEmpty())
        return false;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Contas a Pagar"));
    protegido([&] {
        ClientDataSet_CP->setParam(QStringLiteral("P0"), texto(r, "FilialLancamento"));
        ClientDataSet_CP->setParam(QStringLiteral("P1"), texto(r, "Controle"));
        ClientDataSet_CP->open();
        if (ClientDataSet_CP->isEmpty())
            return;
        // The nested lists must be open before the instalment is located, since the search runs
        // over their rows.
        for (ClientDataSet *n : {duplicatas(), historico()})
            if (n && !n->active())
                n->open();
        // The payable arrives with its whole set of instalments, while the search row stands for
        // one. Locating its Ordem makes the operations act on the instalment the user picked.
        ClientDataSet *d = duplicatas();
        if (d && !d->isEmpty())
            d->locate(QStringLiteral("Ordem"), texto(r, "Ordem"));
        m_carregada = true;
    });
    shell::FechaProcessa();
    mostraConta();
    return m_carregada;
}

// Drops the loaded payable and blanks the pages. The order counts: the flag goes first so that
// handlers still running see no payable, then the signal links, then the grid models, and the
// dataset closes last because the models read from its nested lists. It also works when nothing is
// loaded, since deleting a null model does nothing.
void TForm_Manutencao::fechaConta()
{
    m_carregada = false;
    for (const QMetaObject::Connection &l : std::as_const(m_ligacoes))
        disconnect(l);
    m_ligacoes.clear();
    for (QTableView *g : {DBGrid_Duplicatas, DBGrid_Historico}) {
        QAbstractItemModel *m = g->model();
        // The view lets go of the model before it is deleted. A null model is also the sign by
        // which mostraConta() knows that it must build a new one for the next payable.
        g->setModel(nullptr);
        delete m;
    }
    ClientDataSet_CP->close();
    mostraConta();
}

QString TForm_Manutencao::campo(const char *nome) const { return texto(ClientDataSet_CP, nome); }

// Repaints the screen from the local copy, or blanks it when nothing is loaded. It runs again at
// each move between instalments, so the grids are set up only while they have no model; otherwise
// a move would rebuild the grid that caused it.
void TForm_Manutencao::mostraConta()
{
    const bool tem = m_carregada;
    // campo() copes with a closed dataset by itself, while this lambda and the next read the field
    // directly and so need a test first. A missing amount shows as an empty text and not as 0,00.
    const auto data_ = [&](const char *nome) {
        return tem ? text::dateToStr(ClientDataSet_CP->fieldByName(QLatin1String(nome))->asDateTime().date()) : QString();
    };
    const auto valor = [&](const ClientDataSet *ds, const char *nome, const char *mascara = "###,##0.00") {
        return ds && ds->active() && !ds->isEmpty() ? text::formatFloat(QString::fromLatin1(mascara), ds->fieldByName(QLatin1String(nome))->asFloat()) : QString();
    };
    Edit_Filial->setText(campo("Filial"));
    Edit_TipoDeConta->setText(campo("TipoDeConta"));
    Edit_NotaFiscal->setText(campo("Chave"));
    Edit_CnpjFornecedor->setText(campo("Fornecedor"));
    Edit_Diversos->setText(campo("Diversos"));
    Edit_DataDocumento->setText(data_("DataDaCompra"));
    Edit_ValorDaCompra->setText(tem ? valor(ClientDataSet_CP, "ValorDaCompra") : QString());
    Edit_Parcelas->setText(tem ? valor(ClientDataSet_CP, "Parcelas", "0") : QString());
    Edit_Multa->setText(tem ? valor(ClientDataSet_CP, "MultaPorAtraso") : QString());
    Edit_JurosAoDia->setText(tem ? valor(ClientDataSet_CP, "JurosAoDia", "##0.0000") : QString());
    ClientDataSet *d = tem ? duplicatas() : nullptr;
    Edit_Ordem->setText(texto(d, "Ordem"));
    Edit_Vencimento->setText(d && !d->isEmpty() ? text::dateToStr(d->fieldByName(QStringLiteral("Vencimento"))->asDateTime().date()) : QString());
    Edit_Valor->setText(valor(d, "Valor"));
    if (tem && d && DBGrid_Duplicatas->model() == nullptr) {
        QTableView *g = contas::gradeDeConsulta(d,
                                                {{"Ordem", "Ordem", 60},
                                                 {"Vencimento", "Vencimento", 80},
                                                 {"SituacaoDaDuplicata", "Situação", 90},
                                                 {"RealOuEstimativa", "Real/Estimativa", 90},
                                                 {"Valor", "Valor", 80},
                                                 {"Saldo", "Saldo", 80}},
                                                "DBGrid_Duplicatas_", nullptr);
        // the grid's model and its row links move onto the screen's grid
        QAbstractItemModel *modelo = g->model();
        // The helper grid `g` exists only for the columns and model it sets up. Deleting it would
        // take a model it owns along, so the model gets its new parent before that.
        modelo->setParent(DBGrid_Duplicatas);
        DBGrid_Duplicatas->setModel(modelo);
        delete g;
        formataDinheiro(d, {"Valor", "Saldo"});
        larguras(DBGrid_Duplicatas, {70, 90, 90, 100, 90});
        // Grid rows count from 0 and records from 1, so row 0 is record 1. The comparison stops
        // the echo: when the dataset moved first and the grid followed, the record already matches
        // and nothing is set again.
        m_ligacoes << connect(DBGrid_Duplicatas->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
            ClientDataSet *dd = duplicatas();
            if (i.isValid() && dd && dd->active() && dd->recNo() != i.row() + 1)
                dd->setRecNo(i.row() + 1);
        });
        // Moving to another instalment changes the single fields, the entries, the labels and
        // possibly the reversal list, so the whole page is repainted.
        m_ligacoes << connect(d, &ClientDataSet::scrolled, this, [this] {
            if (!m_carregada)
                return;
            mostraConta();
        });
        // Puts the grid on the instalment that carrega() located: record 3 is row 2.
        if (d->recNo() > 0)
            DBGrid_Duplicatas->setCurrentIndex(modelo->index(d->recNo() - 1, 0));
    }
    ClientDataSet *h = tem ? historico() : nullptr;
    if (tem && h && DBGrid_Historico->model() == nullptr) {
        auto *modelo = new data::DataSetModel(DBGrid_Historico);
        modelo->setColumns({{QStringLiteral("Linha"), QStringLiteral("Linha"), 50, {}}, {QStringLiteral("Observacao"), u8("Histórico"), 600, {}}});
        modelo->setDataSet(h);
        DBGrid_Historico->setModel(modelo);
        larguras(DBGrid_Historico, {60});
        ui::makeGridEditable(DBGrid_Historico);
        // The record does not follow the grid while a line is being edited or inserted, so a click
        // on another row does not move the dataset off the unsaved line.
        m_ligacoes << connect(DBGrid_Historico->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
            ClientDataSet *hh = historico();
            if (i.isValid() && hh && hh->active() && !hh->isEditing() && hh->recNo() != i.row() + 1)
                hh->setRecNo(i.row() + 1);
        });
        // The buttons depend on the current line's Sistema value as well as on the editing state,
        // so both signals are needed.
        m_ligacoes << connect(h, &ClientDataSet::scrolled, this, [this] { habilitaHistorico(); });
        m_ligacoes << connect(h, &ClientDataSet::stateChanged, this, [this] { habilitaHistorico(); });
    }
    mostraLancamentos();
    habilitaHistorico();
    Label_Fornecedor->setText(tem ? u8("Fornecedor: ") + campo("Fornecedor") + QStringLiteral("  ") + campo("Diversos") : QString());
    // The form of arg() with several texts replaces the markers in one pass, so a percent sign
    // inside a value is not taken for another marker.
    Label_Parcela->setText(d && !d->isEmpty() ? QStringLiteral("Ordem: %1   Vencimento: %2   Valor: %3   %4")
                                                    .arg(Edit_Ordem->text(), Edit_Vencimento->text(), Edit_Valor->text(), texto(d, "SituacaoDaDuplicata"))
                                              : QString());
    Label_ContaPC->setText(campo("ContaPC"));
    Label_DescricaoPC->setText(campo("DescricaoPC"));
    Label_ContaCC->setText(campo("ContaCC"));
    Label_DescricaoCC->setText(campo("DescricaoCC"));
    // The entries that can be reversed belong to one instalment, so the list is read again when
    // the instalment changes, but only while that operation is chosen, to spare the query
    // otherwise.
    if (operacaoDoTexto(ComboBox_Tipo->currentText()) == Operacao::Estornar)
        preencheEstornos();
}

// Looks up the description of an entry code once and keeps it in m_descricoes. Repainting the
// entries at each move would otherwise query the server for every line. A code without a
// description is kept as an empty text and is not asked for again either.
QString TForm_Manutencao::descricaoDoCodigo(const QString &codigo)
{
    if (!m_descricoes.contains(codigo))
        m_descricoes.insert(codigo, conta(sql::DescricaoDoLancamento, {par("P0", codigo)}).toString().trimmed());
    return m_descricoes.value(codigo);
}

// Copies the entries of the current instalment into the table, starting from an empty one so that
// nothing of the previous instalment remains. The walk does not repaint the screen, because the
// scrolled link is on the instalment list and not on this nested one.
void TForm_Manutencao::mostraLancamentos()
{
    DBGrid_Lancamentos->setRowCount(0);
    ClientDataSet *l = m_carregada ? lancamentos() : nullptr;
    if (!l)
        return;
    if (!l->active())
        l->open();
    protegido([&] {
        const int atual = l->recNo();
        int i = 0;
        for (l->first(); !l->eof(); l->next(), ++i) {
            DBGrid_Lancamentos->insertRow(i);
            const QString codigo = l->fieldByName(QStringLiteral("CodigoDeLancamento"))->asString().trimmed();
            const QStringList celulas{codigo, descricaoDoCodigo(codigo),
                                      text::dateToStr(l->fieldByName(QStringLiteral("DataDoLancamento"))->asDateTime().date()),
                                      dinheiro(l->fieldByName(QStringLiteral("Debito"))->asFloat()),
                                      dinheiro(l->fieldByName(QStringLiteral("Credito"))->asFloat())};
            for (int k = 0; k < celulas.size(); ++k)
                DBGrid_Lancamentos->setItem(i, k, new QTableWidgetItem(celulas[k]));
        }
        // The walk ends past the last entry, so the earlier position is restored. An empty list
        // has no record to return to.
        if (atual > 0)
            l->setRecNo(atual);
    });
}

// Runs for each tab, the search tab included. Without a search row carrega() just leaves the pages
// blank.
void TForm_Manutencao::mudouDeAba(int aba)
{
    // every change of tab reads the payable again: what a success mirrored locally goes
    carrega();
    // The two trees are read at the first visit to their tab and then kept, unlike the payable,
    // which is read at each change.
    if (aba == AbaPlano && !m_arvorePlano)
        protegido([this] {
            m_arvorePlano = contas::comum::novoConjunto(this, m_faturamento, "ClientDataSet_ArvorePlano", "DataSetProvider_Geral", sql::ArvoreDoPlano);
            m_arvorePlano->open();
            TreeView_Plano->fill(*m_arvorePlano);
            m_arvoreCentro = contas::comum::novoConjunto(this, m_faturamento, "ClientDataSet_ArvoreCentro", "DataSetProvider_Geral", sql::ArvoreDoCentro);
            m_arvoreCentro->open();
            TreeView_Centro->fill(*m_arvoreCentro);
        });
}

void TForm_Manutencao::escolheOperacao()
{
    Paineis->setCurrentIndex(int(operacaoDoTexto(ComboBox_Tipo->currentText())));
    if (operacaoDoTexto(ComboBox_Tipo->currentText()) == Operacao::Estornar)
        preencheEstornos();
}

// Lists the entries of the current instalment that the query returns as reversible. Without a
// payable or instalment the list stays empty, and the button is disabled whenever there is nothing
// to pick. Estornar() sends the first three characters of the chosen item to the server, so the
// start of the text made by itemDoEstorno() matters and not just its look.
void TForm_Manutencao::preencheEstornos()
{
    ComboBox_Lancamento->clear();
    ClientDataSet *d = m_carregada ? duplicatas() : nullptr;
    if (d && !d->isEmpty())
        protegido([&] {
            ClientDataSet e;
            e.setRemoteServer(m_faturamento);
            e.setProviderName(QStringLiteral("DataSetProvider_Geral"));
            e.setCommandText(QLatin1String(sql::Estornaveis));
            e.setParam(QStringLiteral("P0"), QStringLiteral("SIM"));
            e.setParam(QStringLiteral("P1"), campo("FilialLancamento"));
            e.setParam(QStringLiteral("P2"), campo("Controle"));
            e.setParam(QStringLiteral("P3"), texto(d, "Ordem"));
            e.setParam(QStringLiteral("P4"), QStringLiteral("NAO"));
            e.open();
            for (e.first(); !e.eof(); e.next())
                ComboBox_Lancamento->addItem(itemDoEstorno(e.fieldByName(QStringLiteral("Sequencia"))->asString(),
                                                           e.fieldByName(QStringLiteral("CodigoDeLancamento"))->asString(),
                                                           e.fieldByName(QStringLiteral("Descricao"))->asString(),
                                                           e.fieldByName(QStringLiteral("Credito"))->asFloat()));
        });
    Button_Estornar->setEnabled(ComboBox_Lancamento->count() > 0);
}

// Takes a snapshot of the values the refusal rules look at, so that the rules need no dataset.
// Without an instalment the status stays empty, which Estornar() uses to tell that case from a
// status other than "ABERTA".
ParcelaEmManutencao TForm_Manutencao::parcela() const
{
    ParcelaEmManutencao p;
    ClientDataSet *d = duplicatas();
    p.lancadoPeloSistema = campo("LancadoPeloSistema");
    if (m_carregada)
        p.dataDaCompra = ClientDataSet_CP->fieldByName(QStringLiteral("DataDaCompra"))->asDateTime().date();
    if (d && d->active() && !d->isEmpty()) {
        p.situacao = texto(d, "SituacaoDaDuplicata");
        p.realOuEstimativa = texto(d, "RealOuEstimativa");
        p.saldo = d->fieldByName(QStringLiteral("Saldo"))->asFloat();
        p.vencimento = d->fieldByName(QStringLiteral("Vencimento"))->asDateTime().date();
    }
    return p;
}

// Runs a query and returns the first field of its first row. No row gives an invalid variant,
// which the callers turn into 0 with toInt() or an empty text with toString(). A new dataset per
// call keeps parameters from mixing between queries.
QVariant TForm_Manutencao::conta(const char *texto_, const data::Params &params)
{
    ClientDataSet c;
    c.setRemoteServer(m_faturamento);
    c.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    c.setCommandText(QLatin1String(texto_));
    for (const data::Param &p : params)
        c.setParam(p.name, p.value);
    c.open();
    return c.isEmpty() ? QVariant() : c.field(0)->value();
}

// An empty message means the rule has no objection. True means stop, so in the conditions
// `recusa(...) || !askYesNo(...)` the user is asked only after the rule has passed, and a refusal
// shows one message without a question.
bool TForm_Manutencao::recusa(const QString &mensagem)
{
    if (mensagem.isEmpty())
        return false;
    ui::showMessage(mensagem);
    return true;
}

// A False answer says so with the server's reason; nothing of the local copy changes then.
bool TForm_Manutencao::chama(const char *metodo, const QList<QVariant> &args, QString *motivoDevolvido)
{
    QString motivo;
    bool feito = false;
    QList<remote::Arg> a;
    for (const QVariant &v : args)
        a << remote::Arg(v);
    // The reason goes last and by reference, so the methods called through here must take it as
    // their final parameter. `motivo` has to live until the call returns.
    a << remote::Arg::ref(motivo);
    try {
        feito = m_faturamento->appServer().call(QLatin1String(metodo), a).toBool();
    } catch (const std::exception &e) {
        // An exception ends as a refusal with its text as the reason, so callers have a single
        // failure path to handle.
        motivo = QString::fromUtf8(e.what());
    }
    // A caller that passes a pointer words its own failure message, as alteraPlano() and
    // alteraCentro() do; for the others the refusal is shown here.
    if (motivoDevolvido)
        *motivoDevolvido = motivo;
    else if (!feito)
        ui::showMessage(operacaoNaoEfetuada(motivo));
    return feito;
}

// Posts a discount on the current instalment. The server call comes before the change to the local
// copy, so a refusal leaves the screen as it was.
void TForm_Manutencao::Lancar()
{
    if (!m_carregada)
        return;
    // Text that cannot be read as a number counts as 0 and is left to recusaDoDesconto() to judge.
    const double valor = text::parseNumber(Edit_ValorDoDesconto->text()).value_or(0);
    if (recusa(recusaDoDesconto(parcela(), valor)) || !ui::askYesNo(perguntaDoDesconto(valor)))
        return;
    ClientDataSet *d = duplicatas();
    if (!chama("DescontoCP", {campo("FilialLancamento"), campo("Controle"), texto(d, "Ordem"), shell::Config().Login, valor}))
        return;
    protegido([&] {
        ClientDataSet *l = lancamentos();
        l->append();
        l->fieldByName(QStringLiteral("FilialLancamento"))->setValue(campo("FilialLancamento"));
        l->fieldByName(QStringLiteral("Controle"))->setValue(campo("Controle"));
        l->fieldByName(QStringLiteral("Ordem"))->setValue(texto(d, "Ordem"));
        // The call returns no sequence number, so the local row carries 999 until carrega() reads
        // the payable again.
        l->fieldByName(QStringLiteral("Sequencia"))->setValue(QStringLiteral("999"));
        l->fieldByName(QStringLiteral("CodigoDeLancamento"))->setValue(QStringLiteral("004"));
        l->fieldByName(QStringLiteral("Credito"))->setValue(valor);
        l->post();
        // Fills the description cache in advance, so that showing the new row needs no query.
        m_descricoes.insert(QStringLiteral("004"), QStringLiteral("DESCONTO"));
        // The server has stored the entry already. Merging the change log makes the row part of
        // the loaded data; otherwise the applyUpdates() of SalvarObs() or ApagarObs() would send
        // it a second time.
        ClientDataSet_CP->mergeChangeLog();
    });
    mostraLancamentos();
}

// Deletes the whole payable, not just a payment. The number of settled instalments is asked from
// the server at that moment and handed to the rule. Afterwards the local copy is closed, since its
// record is gone, while the row stays in the search result until the next search.
void TForm_Manutencao::CancelarPagamento()
{
    if (!m_carregada)
        return;
    const data::Params k{par("FilialLancamento", campo("FilialLancamento")), par("Controle", campo("Controle"))};
    const int liquidadas = conta(sql::Liquidadas, k + data::Params{par("SituacaoDaDuplicata", QStringLiteral("LIQUIDADA"))}).toInt();
    if (recusa(recusaDaRemocaoDaConta(parcela(), liquidadas)) || !ui::askYesNo(QStringLiteral("Deseja excluir esta Conta?")))
        return;
    if (!chama("DeletarContaAPagar", {campo("FilialLancamento"), campo("Controle")}))
        return;
    ui::showMessage(QStringLiteral("Conta Excluida com Sucesso..."));
    fechaConta();
}

// Changes the due date of the current instalment. The server gets the date as a day number, the
// local row as a date at midnight, and the merged change log keeps the row from being sent again
// later.
void TForm_Manutencao::AlterarVencimento()
{
    if (!m_carregada)
        return;
    const QDate novo = DateEdit_NovoVencimento->date();
    if (recusa(recusaDoVencimento(parcela(), novo)) || !ui::askYesNo(QStringLiteral("Confirma o Novo Vencimento para ") + text::dateToStr(novo)))
        return;
    ClientDataSet *d = duplicatas();
    if (!chama("AlterarVencimentoCP", {campo("FilialLancamento"), campo("Controle"), texto(d, "Ordem"), shell::Config().Login, diaEmNumero(novo)}))
        return;
    protegido([&] {
        d->edit();
        d->fieldByName(QStringLiteral("Vencimento"))->setValue(QDateTime(novo, QTime(0, 0)));
        d->post();
        ClientDataSet_CP->mergeChangeLog();
    });
    mostraConta();
}

// Re-activates the payable. Nothing is repeated on the local copy: it is closed, and the pages
// stay blank until the next carrega() reads the new state.
void TForm_Manutencao::ReAtivarPagamento()
{
    if (!m_carregada)
        return;
    const int parcelas = conta(sql::Parcelas, {par("FilialLancamento", campo("FilialLancamento")), par("Controle", campo("Controle"))}).toInt();
    if (recusa(recusaDaReativacaoDaConta(parcela(), parcelas)) || !ui::askYesNo(u8("Confirma a Re-Ativação desta Conta?")))
        return;
    const double valor = ClientDataSet_Consulta->fieldByName(QStringLiteral("Valor"))->asFloat();
    if (!chama("ReAtivarConta", {campo("FilialLancamento"), campo("Controle"), texto(duplicatas(), "Ordem"), valor, shell::Config().Login}))
        return;
    ui::showMessage(QStringLiteral("Conta Re-Ativada...."));
    fechaConta();
}

// The document date through a method of the server, which checks the same on the stored rows.
void TForm_Manutencao::AlterarEmissao()
{
    if (!m_carregada)
        return;
    const QDate nova = DateEdit_NovaEmissao->date();
    if (recusa(recusaDaEmissao(parcela(), nova)) || !ui::askYesNo(QStringLiteral("Confirma o Novo Vencimento para ") + text::dateToStr(nova)))
        return;
    if (!chama("AlterarEmissaoCP", {campo("FilialLancamento"), campo("Controle"), texto(duplicatas(), "Ordem"), shell::Config().Login, diaEmNumero(nova)}))
        return;
    protegido([&] {
        // The document date is a field of the payable itself, so the outer dataset is edited here
        // and not the instalment list.
        ClientDataSet_CP->edit();
        ClientDataSet_CP->fieldByName(QStringLiteral("DataDaCompra"))->setValue(QDateTime(nova, QTime(0, 0)));
        ClientDataSet_CP->post();
        ClientDataSet_CP->mergeChangeLog();
    });
    mostraConta();
}

// Cancels one instalment and removes it from the local list. The dataset then stands on another
// instalment, or on none, and mostraConta() shows whichever it is.
void TForm_Manutencao::CancelarDuplicata()
{
    if (!m_carregada)
        return;
    if (recusa(recusaDaRemocaoDaParcela(parcela())) || !ui::askYesNo(QStringLiteral("Deseja Cancelar esta Duplicata?")))
        return;
    ClientDataSet *d = duplicatas();
    if (!chama("DeletarApenasUmaPrestacaoCP", {campo("FilialLancamento"), campo("Controle"), texto(d, "Ordem")}))
        return;
    protegido([&] {
        d->remove();
        ClientDataSet_CP->mergeChangeLog();
    });
    mostraConta();
    ui::showMessage(QStringLiteral("Duplicata Cancelada com Sucesso..."));
}

// Re-activates the current instalment with its own amount, then closes the local copy so that the
// next load shows the server's state.
void TForm_Manutencao::ReAtivarParcela()
{
    if (!m_carregada)
        return;
    if (recusa(recusaDaReativacaoDaParcela(parcela())) || !ui::askYesNo(QStringLiteral("Deseja Re-Ativar esta Parcela?")))
        return;
    ClientDataSet *d = duplicatas();
    const double valor = d->fieldByName(QStringLiteral("Valor"))->asFloat();
    if (!chama("ReAtivarParcelaCP", {campo("FilialLancamento"), campo("Controle"), texto(d, "Ordem"), shell::Config().Login, valor}))
        return;
    ui::showMessage(QStringLiteral("Parcela Re-Ativada com Sucesso..."));
    fechaConta();
}

// The number of open instalments, counted on the server just before, feeds both the refusal and
// the wording of the question, so the user confirms the same figure the rule saw.
void TForm_Manutencao::DesativarConta()
{
    if (!m_carregada)
        return;
    const int abertas = conta(sql::Abertas, {par("SituacaoDaDuplicata", QStringLiteral("ABERTA")), par("FilialLancamento", campo("FilialLancamento")),
                                             par("Controle", campo("Controle"))})
                            .toInt();
    if (recusa(recusaDaDesativacao(abertas)) || !ui::askYesNo(perguntaDaDesativacao(abertas)))
        return;
    if (!chama("DesativarContaCP", {campo("FilialLancamento"), campo("Controle"), texto(duplicatas(), "Ordem")}))
        return;
    ui::showMessage(QStringLiteral("Conta desativada com Sucesso..."));
    fechaConta();
}

// Reverses the chosen entry of the current instalment. The refusal is tested apart from recusa()
// because it also moves the focus.
void TForm_Manutencao::Estornar()
{
    if (!m_carregada)
        return;
    const QString item = ComboBox_Lancamento->currentText();
    if (const QString r = recusaDoEstorno(parcela(), item); !r.isEmpty()) {
        ui::showMessage(r);
        // When the instalment has a status other than "ABERTA" no entry of it will do, so the
        // focus goes back to the choice of operation. An empty status means there is no
        // instalment, and the focus stays.
        if (!parcela().situacao.isEmpty() && parcela().situacao != QLatin1String("ABERTA"))
            ComboBox_Tipo->setFocus();
        return;
    }
    if (!ui::askYesNo(u8("Confirma o Estorno do Lançamento ") + item))
        return;
    if (!chama("EstornoLancamentoCP", {campo("FilialLancamento"), campo("Controle"), texto(duplicatas(), "Ordem"), item.left(3), shell::Config().Login,
                                       shell::Config().Filial}))
        return;
    fechaConta();
    // With the payable closed this empties the list and disables the button, so the same entry
    // cannot be picked again before the payable is loaded anew.
    preencheEstornos();
}

// Sets the history buttons from the current line and the editing state: new and delete are blocked
// during an edit, save works only during one. Delete needs Sistema to be "NAO" and the read-only
// lock needs "SIM", so a line with any other value can be edited but not deleted.
void TForm_Manutencao::habilitaHistorico()
{
    ClientDataSet *h = m_carregada ? historico() : nullptr;
    const bool editando = h && h->isEditing();
    Button_NovaObs->setEnabled(h && !editando);
    Button_SalvarObs->setEnabled(editando);
    const bool doSistema = h && !h->isEmpty() && texto(h, "Sistema") == QLatin1String("SIM");
    Button_ApagarObs->setEnabled(h && !editando && !h->isEmpty() && texto(h, "Sistema") == QLatin1String("NAO"));
    // The lock spares a line that is being inserted, whose text must stay open for typing.
    if (h && h->active())
        if (data::Field *f = h->fieldByName(QStringLiteral("Observacao")))
            f->setReadOnly(doSistema && h->state() != data::DataSetState::Insert);
}

// Starts a new history line and leaves it unsaved for the user to type in; SalvarObs() posts it.
// The key fields are copied from the payable, and "NAO" marks the line as one that ApagarObs() may
// remove.
void TForm_Manutencao::NovaObs()
{
    ClientDataSet *h = m_carregada ? historico() : nullptr;
    if (!h)
        return;
    protegido([&] {
        QString ultima;
        for (h->first(); !h->eof(); h->next())
            ultima = std::max(ultima, texto(h, "Linha"));
        h->append();
        h->fieldByName(QStringLiteral("FilialLancamento"))->setValue(campo("FilialLancamento"));
        h->fieldByName(QStringLiteral("Controle"))->setValue(campo("Controle"));
        h->fieldByName(QStringLiteral("Linha"))->setValue(shell::IncrementaComZeros(ultima, 1, 3));
        h->fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("NAO"));
    });
    habilitaHistorico();
    DBGrid_Historico->setFocus();
}

// Saves the line being edited. A line without text is cancelled instead, so an abandoned new line
// disappears. The `return` there leaves only the lambda, and the buttons are still refreshed
// below.
void TForm_Manutencao::SalvarObs()
{
    ClientDataSet *h = m_carregada ? historico() : nullptr;
    if (!h || !h->isEditing())
        return;
    protegido([&] {
        if (h->fieldByName(QStringLiteral("Observacao"))->asString().trimmed().isEmpty()) {
            h->cancel();
            return;
        }
        h->post();
        // The nested history is sent through the payable's dataset, which holds the changes of its
        // nested lists. The 0 means that no error is tolerated.
        ClientDataSet_CP->applyUpdates(0);
    });
    habilitaHistorico();
}

// Repeats the test that enables the button, so a line not marked "NAO" is refused here as well.
// The removal is sent to the server at once, without waiting for a save.
void TForm_Manutencao::ApagarObs()
{
    ClientDataSet *h = m_carregada ? historico() : nullptr;
    if (!h || h->isEmpty() || texto(h, "Sistema") != QLatin1String("NAO"))
        return;
    if (!ui::askYesNo(u8("Confirma a Exclusão desta linha de Observação?")))
        return;
    protegido([&] {
        h->remove();
        ClientDataSet_CP->applyUpdates(0);
    });
    habilitaHistorico();
}

// Gives the payable the account of the double-clicked node. The server receives the node's key,
// while the labels show its account and description.
void TForm_Manutencao::alteraPlano(const QString &id)
{
    QTreeWidgetItem *i = TreeView_Plano->itemForKey(id);
    if (!i || !m_carregada)
        return;
    // A node without a reduced account cannot be assigned, so the double click ends with a message
    // before anything is asked.
    if (i->data(0, ui::DataTreeView::KeyRole + 1).toString().trimmed().isEmpty())
        return (void)ui::showMessage(u8("Conta não pode ser Utilizada..."));
    const QString descricao = i->data(0, ui::DataTreeView::KeyRole + 2).toString().trimmed();
    if (!ui::askYesNo(u8("Deseja alterar o Plano de Contas desta Duplicata para ") + descricao + QLatin1Char('?')))
        return;
    QString motivo;
    if (!chama("AlterarPlanoDeContas", {campo("FilialLancamento"), campo("Controle"), id}, &motivo))
        return (void)ui::showMessage(u8("Houve um Erro ao tentar alterar o Plano de Contas desta Duplicata...")
                                     + (motivo.isEmpty() ? QString() : QLatin1Char('\r') + motivo));
    // Only the labels change, not ClientDataSet_CP. The dataset gets the new account at the next
    // change of tab, which reads the payable again.
    Label_ContaPC->setText(i->data(0, ui::DataTreeView::KeyRole + 3).toString().trimmed());
    Label_DescricaoPC->setText(descricao);
}

// The cost centre counterpart of alteraPlano(), with the same steps on the other tree and the same
// role positions. A change to the rule for usable nodes or to the role fields concerns both.
void TForm_Manutencao::alteraCentro(const QString &id)
{
    QTreeWidgetItem *i = TreeView_Centro->itemForKey(id);
    if (!i || !m_carregada)
        return;
    if (i->data(0, ui::DataTreeView::KeyRole + 1).toString().trimmed().isEmpty())
        return (void)ui::showMessage(u8("Centro não pode ser Utilizada..."));
    const QString descricao = i->data(0, ui::DataTreeView::KeyRole + 2).toString().trimmed();
    if (!ui::askYesNo(u8("Deseja alterar o Centro de Custos desta Duplicata para ") + descricao + QLatin1Char('?')))
        return;
    QString motivo;
    if (!chama("AlterarCentroDeCusto", {campo("FilialLancamento"), campo("Controle"), id}, &motivo))
        return (void)ui::showMessage(u8("Houve um Erro ao tentar alterar o Centro de Custo desta Duplicata...")
                                     + (motivo.isEmpty() ? QString() : QLatin1Char('\r') + motivo));
    Label_ContaCC->setText(i->data(0, ui::DataTreeView::KeyRole + 3).toString().trimmed());
    Label_DescricaoCC->setText(descricao);
}

void TForm_Manutencao::ImprimirCompromisso(bool todos)
{
    ClientDataSet *r = ClientDataSet_Consulta;
    if (!r->active() || r->isEmpty())
        return;
    protegido([&] {
        if (!todos) {
            lancamento::ImprimeCompromisso(texto(r, "FilialLancamento"), texto(r, "Controle"), QStringLiteral("SIM"), m_faturamento);
            return;
        }
        // The rows are read by index instead of being walked with next(), which would run
        // leObservacoes(), and with it a query, for each row through the scrolled link. The index
        // starts at 0, unlike recNo().
        const data::Field *fl = r->fieldByName(QStringLiteral("FilialLancamento")), *ct = r->fieldByName(QStringLiteral("Controle"));
        for (int i = 0; i < r->recordCount(); ++i)
            lancamento::ImprimeCompromisso(r->valueAt(i, fl).toString().trimmed(), r->valueAt(i, ct).toString().trimmed(), QStringLiteral("NAO"),
                                           m_faturamento);
    });
}

// F2 returns to the search tab, and if that changes the tab it also reads the payable again. Other
// keys go to the handling shared by the screens first; what that does not take goes to Qt's
// default, which lets the parent see it.
void TForm_Manutencao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F2) {
        PageControl->setCurrentIndex(AbaConsulta);
        return;
    }
    if (!contas::comum::teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

// Makes the screen available by name; nothing is built until the factory is called. The instance
// has no parent and relies on its delete-on-close attribute to be freed.
void registraTelaDaManutencao()
{
    ui::registerScreen(QStringLiteral("TForm_Manutencao"), [] { return new TForm_Manutencao; });
}

} // namespace cv::finance::manutencao
