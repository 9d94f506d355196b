/*
 * Runs the payment of payables on one tab and the clearing of cheques on the other. Both tabs show
 * the payment list held by m_lista, which m_compensacao is built on, and changing tabs empties it.
 * The handlers read the controls, leave the work to one of these two objects, and then
 * atualizaTotais() shows the totals and the current row's value again. A payment goes from the
 * marked rows through a filter and the date dialog to paga(). The payables search registered at
 * the end borrows the same list, so it is tied to the life of this screen.
 */
#include "finance/payables/ContaPagarPagamento.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/payables/Compromisso.h"
#include "finance/payables/ConsultaConta.h"
#include "finance/payables/ConsultasDoPagamento.h"
#include "finance/payables/ContaPagarFormaDePagamento.h"
#include "finance/payables/Recibo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cstring>

namespace cv::finance::pagamento {

using contas::comum::protegido;
using contas::comum::u8;
using data::ClientDataSet;

namespace {

// pai owns the button while the layout only places it, so a button of a tab must be given that
// tab's page as pai.
QPushButton *botao(QWidget *pai, QLayout *l, const char *nome, const char *titulo)
{
    auto *b = new QPushButton(u8(titulo), pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

// "SIM" in the payment list, true in the cheque list's client mark.
bool marcado(const QVariant &v)
{
    // A boolean is answered as it is; anything else goes through its text, so " sim " counts as
    // marked, while "NAO", an empty text and a null value do not.
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    const QString t = v.toString().trimmed().toUpper();
    return t == QLatin1String("SIM") || t == QLatin1String("TRUE") || t == QLatin1String("VERDADEIRO");
}

// "Seleção" drawn as a check picture, ticked for "SIM".
class Selecao : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints in two passes: the cell's own background and selection first, then the check box over
    // it. It changes no data; the marks change through the grids' clicked handlers.
    void paint(QPainter *p, const QStyleOptionViewItem &opcao, const QModelIndex &i) const override
    {
        QStyleOptionViewItem fundo = opcao;
        initStyleOption(&fundo, i);
        // initStyleOption() has filled in the cell's text, which would otherwise be drawn beneath
        // the box.
        fundo.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &fundo, p);
        QStyleOptionButton marca;
        // The style gives the indicator's size but not its place in this cell, so the rectangle is
        // then moved to the cell's centre.
        marca.rect = QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &marca);
        marca.rect.moveCenter(opcao.rect.center());
        marca.state = QStyle::State_Enabled
                      | (marcado(i.data()) ? QStyle::State_On : QStyle::State_Off);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &marca, p);
    }
};

// The mask keeps at least one whole digit and two decimals, so zero still shows as an amount and
// not as an empty label.
QString dinheiro(double v) { return text::formatFloat(QStringLiteral("###,##0.00"), v); }

} // namespace

// Builds the two tabs, then loads the lists, and connects the signals after that, so filling the
// controls does not set off the handlers. m_compensacao is handed *m_lista, so the list has to be
// built before it.
TForm_ContaPagarPagamento::TForm_ContaPagarPagamento(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(contas::comum::ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento)),
      m_lista(std::make_unique<ListaDePagamento>(m_faturamento)),
      m_compensacao(std::make_unique<CompensacaoDeCheques>(*m_lista, m_faturamento, shell::dmConexao().ConnectionBroker_Licenca))
{
    setObjectName(QStringLiteral("Form_ContaPagarPagamento"));
    setWindowTitle(QStringLiteral("Pagamento de Contas"));
    // Closing the screen destroys it, and its destroyed signal is what closes a search opened over
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    Button_Localizar = botao(this, barra, "Button_Localizar", "Localizar Contas");
    Button_FormaDePagamento = botao(this, barra, "Button_FormaDePagamento", "Forma de Pagamento");
    Button_Deletar = botao(this, barra, "Button_Deletar", "Deletar");
    Button_Limpar = botao(this, barra, "Button_Limpar", "Limpar Contas");
    Button_SelecionarTudo = botao(this, barra, "Button_SelecionarTudo", "Selecionar Tudo");
    Button_TirarSelecao = botao(this, barra, "Button_TirarSelecao", "Tirar Selecao");
    Button_Anterior = botao(this, barra, "Button_Anterior", "F10");
    Button_Proximo = botao(this, barra, "Button_Proximo", "F11");
    barra->addStretch(1);
    Button_Fechar = botao(this, barra, "Button_Fechar", "&Fechar");
    v->addLayout(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *pagina = new QWidget(PageControl);
    pagina->setObjectName(QStringLiteral("TabSheet_Pagamento"));
    auto *pv = new QVBoxLayout(pagina);
    // One data set feeds DBGrid_Pagar here and DBGrid_PagarCompensacao on the other tab, so
    // whatever loads, filters or empties it shows in both.
    ClientDataSet *l = m_lista->ClientDataSet_DPPagar;
    // "Marcada" has to stay the first column: the delegate set by desenhaSelecao() and the click
    // handler both go by column 0, not by the field's name.
    DBGrid_Pagar = contas::gradeDeConsulta(l,
                                           {{"Marcada", "Seleção", 50},
                                            {"Diversos", "Fornecedor", 200},
                                            {"TipoDeConta", "Tipo de Conta", 110},
                                            {"SituacaoDaDuplicata", "Status", 70},
                                            {"Chave", "Documento", 80},
                                            {"Vencimento", "Vencimento", 80},
                                            {"ValorDaCompra", "Valor Compra", 80},
                                            {"Adiantamento", "Pgto Parcial", 80},
                                            {"Desconto", "Desconto", 70},
                                            {"Saldo", "Saldo", 70},
                                            {"ValorInformado", "Valor Pagar", 80}},
                                           "DBGrid_Pagar", pagina);
    desenhaSelecao(DBGrid_Pagar);
    // With this policy the grid emits customContextMenuRequested, which the print menu further
    // down answers.
    DBGrid_Pagar->setContextMenuPolicy(Qt::CustomContextMenu);
    pv->addWidget(DBGrid_Pagar, 1);
    auto *baixo = new QHBoxLayout;
    ListBox_Observacao = new QListWidget(pagina);
    ListBox_Observacao->setObjectName(QStringLiteral("ListBox_Observacao"));
    ListBox_Observacao->setMaximumHeight(60);
    baixo->addWidget(ListBox_Observacao, 1);
    baixo->addWidget(new QLabel(QStringLiteral("Valor a ser Pago"), pagina));
    Edit_ValorASerPago = new QLineEdit(pagina);
    Edit_ValorASerPago->setObjectName(QStringLiteral("Edit_ValorASerPago"));
    Edit_ValorASerPago->setAlignment(Qt::AlignRight);
    baixo->addWidget(Edit_ValorASerPago);
    pv->addLayout(baixo);
    auto *painel = new QHBoxLayout;
    CheckBox_De = new QCheckBox(QStringLiteral("Vencimento de"), pagina);
    CheckBox_De->setObjectName(QStringLiteral("CheckBox_De"));
    DateEdit_De = new cv::ui::DateEdit(pagina);
    DateEdit_De->setObjectName(QStringLiteral("DateEdit_De"));
    CheckBox_Ate = new QCheckBox(QString::fromUtf8("Até"), pagina);
    CheckBox_Ate->setObjectName(QStringLiteral("CheckBox_Ate"));
    DateEdit_Ate = new cv::ui::DateEdit(pagina);
    DateEdit_Ate->setObjectName(QStringLiteral("DateEdit_Ate"));
    for (QDateEdit *d : {DateEdit_De, DateEdit_Ate}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    ComboBox_Filial = new QComboBox(pagina);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    painel->addWidget(CheckBox_De);
    painel->addWidget(DateEdit_De);
    painel->addWidget(CheckBox_Ate);
    painel->addWidget(DateEdit_Ate);
    painel->addWidget(ComboBox_Filial);
    Button_Pesquisar = botao(pagina, painel, "Button_Pesquisar", "Pesquisar");
    painel->addStretch(1);
    painel->addWidget(new QLabel(QString::fromUtf8("Total Pagar Período"), pagina));
    Label_TotalPeriodo = new QLabel(pagina);
    Label_TotalPeriodo->setObjectName(QStringLiteral("Label_TotalPeriodo"));
    painel->addWidget(Label_TotalPeriodo);
    painel->addWidget(new QLabel(QStringLiteral("Total Selecionado"), pagina));
    Label_TotalSelecionado = new QLabel(pagina);
    Label_TotalSelecionado->setObjectName(QStringLiteral("Label_TotalSelecionado"));
    painel->addWidget(Label_TotalSelecionado);
    pv->addLayout(painel);
    PageControl->addTab(pagina, QStringLiteral("Pagamento"));

    // tab "Compensar Cheques"
    auto *compensar = new QWidget(PageControl);
    compensar->setObjectName(QStringLiteral("TabSheet_CompensarCheques"));
    auto *cv_ = new QVBoxLayout(compensar);
    ClientDataSet *cheques = m_compensacao->ClientDataSet_ChequesConsulta;
    // "Selecionado" has to stay first as well, for the check picture and for the click handler,
    // which tells clica() whether the click fell on column 0.
    DBGrid_Cheques = contas::gradeDeConsulta(cheques,
                                             {{"Selecionado", ".", 30},
                                              {"Cheque", "N.ºCheque", 80},
                                              {"Filial", "Fil", 40},
                                              {"Portador", "Portador", 220},
                                              {"Valor", "Valor", 90},
                                              {"DataDeCompensacao", "Compensação", 90},
                                              {"DataDeLancamento", "Dt Lancamento", 90},
                                              {"Situacao", "Situação Cheque", 150}},
                                             "DBGrid_Cheques", compensar);
    desenhaSelecao(DBGrid_Cheques);
    cv_->addWidget(DBGrid_Cheques, 1);
    DBGrid_PagarCompensacao = contas::gradeDeConsulta(l,
                                                      {{"Diversos", "Fornecedor", 200},
                                                       {"TipoDeConta", "Tipo de Conta", 110},
                                                       {"SituacaoDaDuplicata", "Status", 70},
                                                       {"Chave", "Documento", 80},
                                                       {"DataDaCompra", "Data Compra", 80},
                                                       {"Vencimento", "Vencimento", 80},
                                                       {"SaldoAnterior", "Sal. Anterior", 80},
                                                       {"ValorInformado", "Vlr Principal", 80},
                                                       {"Descontos", "Desc.", 60},
                                                       {"Juros", "Juros", 60},
                                                       {"ValorAPagar", "T. a Pagar", 80}},
                                                      "DBGrid_PagarCompensacao", compensar);
    cv_->addWidget(DBGrid_PagarCompensacao, 1);
    auto *busca = new QHBoxLayout;
    const auto rotulo = [&](const char *nome, const char *titulo) {
        busca->addWidget(new QLabel(u8(titulo), compensar));
        auto *r = new QLabel(compensar);
        r->setObjectName(QLatin1String(nome));
        r->setFrameShape(QFrame::Panel);
        // Compared with strcmp because nome is a plain char pointer and == would compare
        // addresses. The bank's label gets 220 pixels, the other two 80.
        r->setMinimumWidth(std::strcmp(nome, "Label_BancoCompensacao") == 0 ? 220 : 80);
        busca->addWidget(r);
        return r;
    };
    Label_BancoCompensacao = rotulo("Label_BancoCompensacao", "Banco");
    Label_AgenciaCompensacao = rotulo("Label_AgenciaCompensacao", "Ag");
    Label_ContaCompensacao = rotulo("Label_ContaCompensacao", "C/C");
    Button_ContaAnteriorCompensacao = botao(compensar, busca, "Button_ContaAnteriorCompensacao", "<");
    Button_ContaProximaCompensacao = botao(compensar, busca, "Button_ContaProximaCompensacao", ">");
    CheckBox_PeriodoCompensacao = new QCheckBox(u8("Período"), compensar);
    CheckBox_PeriodoCompensacao->setObjectName(QStringLiteral("CheckBox_PeriodoCompensacao"));
    CheckBox_PeriodoCompensacao->setChecked(true);
    busca->addWidget(CheckBox_PeriodoCompensacao);
    DateEdit_DeCompensacao = new cv::ui::DateEdit(QDate(2010, 1, 20), compensar);
    DateEdit_DeCompensacao->setObjectName(QStringLiteral("DateEdit_DeCompensacao"));
    DateEdit_AteCompensacao = new cv::ui::DateEdit(QDate(2010, 1, 20), compensar);
    DateEdit_AteCompensacao->setObjectName(QStringLiteral("DateEdit_AteCompensacao"));
    for (QDateEdit *d : {DateEdit_DeCompensacao, DateEdit_AteCompensacao}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        busca->addWidget(d);
    }
    busca->addWidget(new QLabel(u8("Situação"), compensar));
    ComboBox_SituacaoCompensacao = new QComboBox(compensar);
    ComboBox_SituacaoCompensacao->setObjectName(QStringLiteral("ComboBox_SituacaoCompensacao"));
    ComboBox_SituacaoCompensacao->addItem(QStringLiteral("CHEQUE IMPRESSO"));
    busca->addWidget(ComboBox_SituacaoCompensacao);
    busca->addWidget(new QLabel(QStringLiteral("Filial"), compensar));
    ComboBox_FilialCompensacao = new QComboBox(compensar);
    ComboBox_FilialCompensacao->setObjectName(QStringLiteral("ComboBox_FilialCompensacao"));
    busca->addWidget(ComboBox_FilialCompensacao);
    CheckBox_SelecionarTodos = new QCheckBox(QStringLiteral("Selecionar Todos"), compensar);
    CheckBox_SelecionarTodos->setObjectName(QStringLiteral("CheckBox_SelecionarTodos"));
    busca->addWidget(CheckBox_SelecionarTodos);
    Button_PesquisarCheques = botao(compensar, busca, "Button_PesquisarCheques", "&Pesquisar");
    busca->addStretch(1);
    cv_->addLayout(busca);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(u8("Data de Compensação"), compensar));
    DateEdit_DataDeCompensacao = new cv::ui::DateEdit(QDate::currentDate(), compensar);
    DateEdit_DataDeCompensacao->setObjectName(QStringLiteral("DateEdit_DataDeCompensacao"));
    DateEdit_DataDeCompensacao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit_DataDeCompensacao->setCalendarPopup(true);
    rodape->addWidget(DateEdit_DataDeCompensacao);
    rodape->addWidget(new QLabel(u8("N.º do Cheque"), compensar));
    Edit_NumeroDoCheque = new QLineEdit(compensar);
    Edit_NumeroDoCheque->setObjectName(QStringLiteral("Edit_NumeroDoCheque"));
    rodape->addWidget(Edit_NumeroDoCheque);
    Button_LocalizarCheque = botao(compensar, rodape, "Button_LocalizarCheque", "Localizar");
    Button_Compensar = botao(compensar, rodape, "Button_Compensar", "Compensar");
    // Nothing is loaded yet, so clearing starts disabled; from here on podeCompensar() decides,
    // after a search, after a clearing and whenever the cheque list moves or changes.
    Button_Compensar->setEnabled(false);
    rodape->addStretch(1);
    rodape->addWidget(new QLabel(QStringLiteral("Total Selecionado"), compensar));
    Label_TotalCompensacao = new QLabel(compensar);
    Label_TotalCompensacao->setObjectName(QStringLiteral("Label_TotalCompensacao"));
    rodape->addWidget(Label_TotalCompensacao);
    cv_->addLayout(rodape);
    PageControl->addTab(compensar, QStringLiteral("Compensar Cheques"));
    v->addWidget(PageControl, 1);

    // Opening: the empty list, the user's branch accounts, the branches, the period of the year.
    const QDate hoje = QDate::currentDate();
    // Opened on 14/05/2024, the period runs from 01/01/2024 to 14/05/2024. This day comes from the
    // local computer, whereas the limit of the payment date is asked of the server.
    DateEdit_De->setDate(QDate(hoje.year(), 1, 1));
    DateEdit_Ate->setDate(hoje);
    CheckBox_De->setChecked(true);
    CheckBox_Ate->setChecked(true);
    protegido([this] {
        m_lista->carregaContasBancarias(shell::Config().Filial);
        // Needed just to fill the combo. The screen is its parent, so it is still freed with the
        // screen if open() throws before the delete below.
        auto *filiais = new ClientDataSet(this);
        filiais->setRemoteServer(m_faturamento);
        filiais->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        filiais->setCommandText(QLatin1String(consultas::Filiais));
        filiais->setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
        filiais->open();
        // The branch code comes first in the item, as in "01-ABC" for code 01 and abbreviation
        // ABC. Pesquisar() and the dialog's account options cut the first two characters back out,
        // so a change of this format has to be made there too.
        for (filiais->first(); !filiais->eof(); filiais->next())
            ComboBox_Filial->addItem(filiais->fieldByName(QStringLiteral("Filial"))->asString().trimmed() + QLatin1Char('-')
                                     + filiais->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
        delete filiais;
        // Matched by prefix, since the item carries the abbreviation after the code. An unknown
        // branch gives -1 and falls back to the first item; on an empty combo, index 0 changes
        // nothing.
        const int minha = ComboBox_Filial->findText(shell::Config().Filial.trimmed(), Qt::MatchStartsWith);
        ComboBox_Filial->setCurrentIndex(minha >= 0 ? minha : 0);
    });
    protegido([this] {
        // The lists are loaded before mostraContaCorrente(), which shows the account the data set
        // then stands on, or blank labels when there is none.
        ComboBox_FilialCompensacao->addItems(m_compensacao->carregaListas());
        mostraContaCorrente();
    });
    // No handler here listens to the account data set's own moves, so the two arrow buttons have
    // to refresh the labels themselves.
    connect(Button_ContaAnteriorCompensacao, &QPushButton::clicked, this, [this] {
        m_compensacao->ClientDataSet_ContaCorrente->prior();
        mostraContaCorrente();
    });
    connect(Button_ContaProximaCompensacao, &QPushButton::clicked, this, [this] {
        m_compensacao->ClientDataSet_ContaCorrente->next();
        mostraContaCorrente();
    });
    connect(Button_PesquisarCheques, &QPushButton::clicked, this, &TForm_ContaPagarPagamento::PesquisarCheques);
    connect(Button_LocalizarCheque, &QPushButton::clicked, this, &TForm_ContaPagarPagamento::LocalizarCheque);
    connect(Button_Compensar, &QPushButton::clicked, this, &TForm_ContaPagarPagamento::Compensar);
    // clicked answers the user alone; setting the box from code would not mark or unmark any
    // cheque.
    connect(CheckBox_SelecionarTodos, &QCheckBox::clicked, this, [this](bool sim) { protegido([&] { m_compensacao->selecionaTodos(sim); }); });
    // clica() hears of a click on any column, with true just for the mark. After a mark is
    // clicked, the current cell moves to column 1 of the same row, so it does not rest on the
    // check picture. The totals follow because both tabs share the payment list.
    connect(DBGrid_Cheques, &QTableView::clicked, this, [this](const QModelIndex &i) {
        protegido([&] { m_compensacao->clica(i.column() == 0); });
        if (i.column() == 0)
            DBGrid_Cheques->setCurrentIndex(i.sibling(i.row(), 1));
        atualizaTotais();
    });
    // Moving to another cheque and changing the list's contents are announced by separate signals,
    // and either may change the answer of podeCompensar(), so both ask it again.
    connect(cheques, &ClientDataSet::scrolled, this, [this] { Button_Compensar->setEnabled(m_compensacao->podeCompensar()); });
    connect(cheques, &ClientDataSet::dataSetChanged, this, [this] { Button_Compensar->setEnabled(m_compensacao->podeCompensar()); });
    // Connected after both addTab() calls, because adding the first page already emits
    // currentChanged. The list is emptied on each change, so rows brought in for one tab are not
    // left for the other. The payment buttons work on tab 0 alone; F10, F11 and "Fechar" stay
    // enabled on both.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        m_lista->esvazia();
        for (QPushButton *b : {Button_Localizar, Button_FormaDePagamento, Button_Deletar, Button_Limpar, Button_SelecionarTudo, Button_TirarSelecao})
            b->setEnabled(i == 0);
        atualizaTotais();
    });

    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Button_Localizar, &QPushButton::clicked, this, [this] { LocalizarContas(); });
    connect(Button_FormaDePagamento, &QPushButton::clicked, this, [this] { FormaDePagamento(); });
    // The button passes true to deleta() and the Delete key passes false, so the list can tell the
    // two requests apart.
    connect(Button_Deletar, &QPushButton::clicked, this, [this] { protegido([this] { m_lista->deleta(true); }); atualizaTotais(); });
    connect(Button_Limpar, &QPushButton::clicked, this, [this] { m_lista->limpa(); atualizaTotais(); });
    connect(Button_SelecionarTudo, &QPushButton::clicked, this, [this] { m_lista->selecionaTudo(); atualizaTotais(); });
    connect(Button_TirarSelecao, &QPushButton::clicked, this, [this] { m_lista->tiraSelecao(); atualizaTotais(); });
    connect(Button_Anterior, &QPushButton::clicked, this, [l] { l->prior(); });
    connect(Button_Proximo, &QPushButton::clicked, this, [l] { l->next(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Just the mark column toggles the mark. A click elsewhere still refreshes the totals and the
    // value of the row now current.
    connect(DBGrid_Pagar, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            protegido([this] { m_lista->alternaMarca(); });
        atualizaTotais();
    });
    // Keeps the edit and the remarks on the current row. leObservacoes() queries the server each
    // time, so code that walks this list by moving its cursor can cost a query per row.
    connect(l, &ClientDataSet::scrolled, this, [this] {
        mostraValor();
        leObservacoes();
    });
    // Writes the typed value to the current row when the edit loses the focus or Enter is pressed.
    // Without a row there is nothing to write to.
    connect(Edit_ValorASerPago, &QLineEdit::editingFinished, this, [this] {
        ClientDataSet *d = m_lista->ClientDataSet_DPPagar;
        if (!d->active() || d->isEmpty())
            return;
        const std::optional<double> lido = text::parseNumber(Edit_ValorASerPago->text());
        // Text that is not a number is dropped and the row's own value put back.
        if (!lido)
            return mostraValor();
        const double v = *lido;
        // editingFinished also comes when nothing was typed, and the edit shows just two decimals,
        // so a gap below half a cent is taken as rounding. With 150.004 stored, the shown 150.00
        // differs by 0.004 and is left alone; a typed 150.01 differs by 0.006 and goes to the
        // list.
        if (std::abs(v - d->fieldByName(QStringLiteral("ValorInformado"))->asFloat()) < 0.005)
            return;
        protegido([&] { m_lista->saiDoValorInformado(v); });
        // Reads the row back, so the edit ends up with what saiDoValorInformado() left there,
        // whether or not that is the figure typed.
        atualizaTotais();
    });
    connect(DBGrid_Pagar, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m(this);
        const bool tem = !m_lista->ClientDataSet_DPPagar->isEmpty();
        // The first two entries are disabled without rows. The third stays enabled, and imprime()
        // returns at once on an empty list.
        m.addAction(QStringLiteral("Imprimir Compromisso Selecionado"), this, [this] { imprime(0); })->setEnabled(tem);
        m.addAction(QStringLiteral("Imprimir Todos os Compromissos"), this, [this] { imprime(1); })->setEnabled(tem);
        m.addAction(QStringLiteral("Imprimir Somente Compromissos Marcado"), this, [this] { imprime(2); });
        // For a scroll area the signal's point is in viewport coordinates; mapping it from the
        // grid would shift the menu by the headers. exec() blocks until the menu closes, so the
        // local QMenu outlives its use.
        m.exec(DBGrid_Pagar->viewport()->mapToGlobal(p));
    });
    atualizaTotais();
}

// Defined here and not inline because destroying the two objects made with make_unique needs their
// complete types, which this file includes.
TForm_ContaPagarPagamento::~TForm_ContaPagarPagamento() = default;

// To be called after whatever may change the rows, marks or values, as the labels are not bound to
// the data. The "Total Selecionado" labels of the two tabs show the same number because the list
// is the same. It is also called from outside, when the payables search finishes.
void TForm_ContaPagarPagamento::atualizaTotais()
{
    Label_TotalPeriodo->setText(dinheiro(m_lista->totalPago()));
    Label_TotalSelecionado->setText(dinheiro(m_lista->totalSelecionado()));
    Label_TotalCompensacao->setText(dinheiro(m_lista->totalSelecionado()));
    mostraValor();
}

// Shows the current row's value, or an empty edit when the list is closed or has no rows.
// setText() does not emit editingFinished, so this never comes back as if the user had typed it.
void TForm_ContaPagarPagamento::mostraValor()
{
    ClientDataSet *d = m_lista->ClientDataSet_DPPagar;
    Edit_ValorASerPago->setText(d->active() && !d->isEmpty() ? dinheiro(d->fieldByName(QStringLiteral("ValorInformado"))->asFloat())
                                                             : QString());
}

// Reads the remarks of the current payable, found by FilialLancamento and Controle together,
// through a data set that lives for this call alone.
void TForm_ContaPagarPagamento::leObservacoes()
{
    // Cleared before the checks and the query, so the remarks of the previous row do not stay
    // beside another one when there is no row or the query brings nothing.
    ListBox_Observacao->clear();
    ClientDataSet *d = m_lista->ClientDataSet_DPPagar;
    if (!d->active() || d->isEmpty())
        return;
    protegido([&] {
        ClientDataSet obs;
        obs.setRemoteServer(m_faturamento);
        obs.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        obs.setCommandText(QLatin1String(consultas::Observacoes));
        obs.setParam(QStringLiteral("FilialLancamento"), d->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed());
        obs.setParam(QStringLiteral("Controle"), d->fieldByName(QStringLiteral("Controle"))->asString().trimmed());
        obs.open();
        for (obs.first(); !obs.eof(); obs.next())
            ListBox_Observacao->addItem(obs.fieldByName(QStringLiteral("Observacao"))->asString().trimmed());
    });
}

// Searches by branch and due date. The branch is the first two characters of the combo, "01" from
// "01-ABC", and a date whose box is not ticked goes as an invalid QDate(). The remarks are read at
// the end, for the row the new list stands on.
void TForm_ContaPagarPagamento::Pesquisar()
{
    protegido([this] {
        m_lista->pesquisa(ComboBox_Filial->currentText().left(2), CheckBox_De->isChecked() ? DateEdit_De->date() : QDate(),
                          CheckBox_Ate->isChecked() ? DateEdit_Ate->date() : QDate());
    });
    atualizaTotais();
    leObservacoes();
}

// Starts from nothing before the search opens: selected total at zero, the search's data set
// closed, the payment list emptied and the remarks cleared. Rows found earlier are therefore gone
// even if the user then picks nothing.
void TForm_ContaPagarPagamento::LocalizarContas()
{
    m_lista->setTotalSelecionado(0);
    m_lista->ClientDataSet_DP->close();
    m_lista->esvazia();
    ListBox_Observacao->clear();
    // Stays empty when the search sets no key. aceita() is called in that case too, so it has to
    // cope with an empty key.
    QString chave;
    protegido([&] { chave = SelecionaContaPagar(*m_lista, true, this); });
    protegido([&] { m_lista->aceita(chave); });
    atualizaTotais();
}

// Pays the marked rows together, on one date and from one account. Returns true only when paga()
// reports success; no marks, no server date, a cancelled dialog or a refused payment give false.
bool TForm_ContaPagarPagamento::FormaDePagamento()
{
    ClientDataSet *l = m_lista->ClientDataSet_DPPagar;
    // Called before the total is tested, so that a row still being edited is settled first.
    l->checkBrowseMode();
    l->first();
    // Written as "not greater than zero", so that zero, a negative sum and a NaN are all turned
    // away.
    if (!(m_lista->totalSelecionado() > 0)) {
        ui::showMessage(u8("Marque quais as contas que você deseja pagar"));
        return false;
    }
    // Starts invalid and stays so if the call fails to set it. The test below comes before the
    // filter goes on, so leaving there does not leave the list filtered.
    QDate hoje;
    protegido([&] { hoje = shell::dmConexao().ConnectionBroker_Licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate(); });
    if (!hoje.isValid())
        return false;
    // From here until setFiltered(false) the list shows the marked rows alone, and Recibo(),
    // called from the dialog, relies on it. Each way out below has to take the filter off.
    l->setFilter(QStringLiteral("Marcada='SIM'"));
    l->setFiltered(true);
    // Created at the first payment and then kept, owned by the screen. The callbacks are set once
    // and capture this, which outlives the dialog as its parent.
    if (!Form_ContaPagarFormaDePagamento) {
        Form_ContaPagarFormaDePagamento = new lancamento::TForm_ContaPagarFormaDePagamento(this);
        Form_ContaPagarFormaDePagamento->aoRecibo = [this] { Recibo(); };
        Form_ContaPagarFormaDePagamento->aoEscolherContas = [this](int i) {
            // Option 0 gives the user's own branch, 1 the branch in the combo, as "01" from
            // "01-ABC", and 2 the pattern "%%" for all accounts.
            const QString padrao = i == 0 ? shell::Config().Filial.trimmed() : i == 1 ? ComboBox_Filial->currentText().left(2) : QStringLiteral("%%");
            protegido([&] { m_lista->carregaContasBancarias(padrao); });
        };
    }
    // Has to come before the dialog is shown. From the second payment on it returns at once, the
    // data set being the same, so the grid and the option chosen are kept.
    Form_ContaPagarFormaDePagamento->mostraContas(m_lista->ClientDataSet_Bancos);
    // this screen always shows and sends the sum of the marked rows, whichever screen opened last
    const double valor = m_lista->totalPago();
    // When cancelled, the filter goes off first, so Pesquisar() loads an unfiltered list with the
    // branch and period on the screen.
    if (!Form_ContaPagarFormaDePagamento->mostra(valor, hoje)) {
        l->setFiltered(false);
        Pesquisar();
        return false;
    }
    QString motivo;
    // Receives the same number the dialog showed, not one summed again, so the amount confirmed is
    // the amount sent. The date and account are read from the closed dialog, which keeps its
    // fields.
    const bool pago = m_lista->paga(Form_ContaPagarFormaDePagamento->dataDoPagamento(), Form_ContaPagarFormaDePagamento->contaEscolhida(),
                                    valor, &motivo);
    // Taken off whether the payment went through or not, and before the totals are shown again.
    l->setFiltered(false);
    // The reason filled in by paga(), when there is one, goes on a second line under the fixed
    // message.
    if (!pago)
        ui::showMessage(motivo.isEmpty() ? u8("Pagamento não Efetuado") : u8("Pagamento não Efetuado") + QLatin1Char('\r') + motivo);
    atualizaTotais();
    return pago;
}

// Issues a receipt for each row the list shows. Called from the open dialog, that means the marked
// rows, as the filter is on; with no filter it would go through the whole list.
void TForm_ContaPagarPagamento::Recibo()
{
    ClientDataSet *l = m_lista->ClientDataSet_DPPagar;
    if (!l->active())
        return;
    // The date on view in the dialog, confirmed or not; today's if no dialog has been created yet.
    const QDate data = Form_ContaPagarFormaDePagamento ? Form_ContaPagarFormaDePagamento->dataDoPagamento() : QDate::currentDate();
    protegido([&] {
        // the dialog's cheque list is never loaded: the receipts carry no cheque lines
        for (l->first(); !l->eof(); l->next())
            ImprimeReciboDePagamento(l->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed(),
                                     l->fieldByName(QStringLiteral("Chave"))->asString().trimmed(), data::DataPacket{},
                                     l->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat(), data,
                                     l->fieldByName(QStringLiteral("NomeFornecedor"))->asString().trimmed(), m_faturamento);
        // The loop ends past the last row, so the cursor is put back on a real one for the dialog
        // still open.
        l->first();
    });
}

// Mode 0 prints the commitment of the current row, 1 those of all the rows and 2 those of the
// marked ones. With marks SIM, NAO, SIM, mode 2 takes the first and third rows and mode 1 all
// three.
void TForm_ContaPagarPagamento::imprime(int modo)
{
    ClientDataSet *l = m_lista->ClientDataSet_DPPagar;
    if (!l->active() || l->isEmpty())
        return;
    protegido([&] {
        const data::Field *fl = l->fieldByName(QStringLiteral("FilialLancamento")), *ct = l->fieldByName(QStringLiteral("Controle")),
                          *mc = l->fieldByName(QStringLiteral("Marcada"));
        if (modo == 0) {
            lancamento::ImprimeCompromisso(fl->asString().trimmed(), ct->asString().trimmed(), QStringLiteral("SIM"), m_faturamento);
            return;
        }
        // Reads the rows by index and does not move the cursor, so the current row stays put and
        // its value and remarks are not fetched again along the way.
        for (int i = 0; i < l->recordCount(); ++i)
            if (modo == 1 || l->valueAt(i, mc).toString().trimmed() == QLatin1String("SIM"))
                lancamento::ImprimeCompromisso(l->valueAt(i, fl).toString().trimmed(), l->valueAt(i, ct).toString().trimmed(),
                                               QStringLiteral("NAO"), m_faturamento);
    });
}

// Shows the account the clearing's data set stands on. Without a row the three labels are blanked,
// so the details of an earlier account do not linger.
void TForm_ContaPagarPagamento::mostraContaCorrente()
{
    ClientDataSet *c = m_compensacao->ClientDataSet_ContaCorrente;
    const bool tem = c->active() && !c->isEmpty();
    Label_BancoCompensacao->setText(tem ? c->fieldByName(QStringLiteral("Banco"))->asString().trimmed() : QString());
    Label_AgenciaCompensacao->setText(tem ? c->fieldByName(QStringLiteral("Agencia"))->asString().trimmed() : QString());
    Label_ContaCompensacao->setText(tem ? c->fieldByName(QStringLiteral("ContaCorrente"))->asString().trimmed() : QString());
}

// Copies the search controls into one request. Both dates are sent even when the period box is not
// ticked; p.periodo tells whether it was. hoje is the local computer's day.
void TForm_ContaPagarPagamento::PesquisarCheques()
{
    CompensacaoDeCheques::Pesquisa p;
    p.numero = Edit_NumeroDoCheque->text();
    p.periodo = CheckBox_PeriodoCompensacao->isChecked();
    p.de = DateEdit_DeCompensacao->date();
    p.ate = DateEdit_AteCompensacao->date();
    p.situacao = ComboBox_SituacaoCompensacao->currentText();
    p.filial = ComboBox_FilialCompensacao->currentText();
    p.hoje = QDate::currentDate();
    protegido([&] { m_compensacao->pesquisa(p); });
    // Asked again here so that the button is right even if the search ended without a signal from
    // the cheque list.
    Button_Compensar->setEnabled(m_compensacao->podeCompensar());
    atualizaTotais();
}

// Looks for the typed number among the cheques and moves the focus by the result. When found, the
// grid takes the focus, where the Delete key acts on the current cheque, and the number stays
// selected; when not found, the focus returns to the number.
void TForm_ContaPagarPagamento::LocalizarCheque()
{
    // The starting value matches neither branch below, so the focus stays where it is if
    // localiza() gives no answer.
    CompensacaoDeCheques::Localizacao r = CompensacaoDeCheques::Localizacao::Ignorada;
    protegido([&] { r = m_compensacao->localiza(Edit_NumeroDoCheque->text()); });
    if (r == CompensacaoDeCheques::Localizacao::Achou) {
        Edit_NumeroDoCheque->selectAll();
        DBGrid_Cheques->setFocus();
    } else if (r == CompensacaoDeCheques::Localizacao::NaoAchou) {
        Edit_NumeroDoCheque->setFocus();
    }
    atualizaTotais();
}

// Clears with the date in the footer, which opens on today and may be changed. The button and the
// totals are worked out again afterwards, whatever the outcome.
void TForm_ContaPagarPagamento::Compensar()
{
    protegido([&] { m_compensacao->compensa(DateEdit_DataDeCompensacao->date()); });
    Button_Compensar->setEnabled(m_compensacao->podeCompensar());
    atualizaTotais();
}

// Receives the keys the focused child did not use; Delete inside a text field, for instance, is
// taken by the field. F5 to F8, F10 and F11 act on the payment list whichever tab is on view. What
// is not handled here goes to teclaDaTela() and then to QWidget.
void TForm_ContaPagarPagamento::keyPressEvent(QKeyEvent *e)
{
    ClientDataSet *l = m_lista->ClientDataSet_DPPagar;
    // Tested before the switch, because the same key means something else on the payment grid:
    // here retira() acts on the cheques, there deleta() on the payables.
    if (e->key() == Qt::Key_Delete && DBGrid_Cheques->hasFocus()) {
        protegido([this] { m_compensacao->retira(); });
        return;
    }
    switch (e->key()) {
    case Qt::Key_F10: protegido([l] { l->prior(); }); return;
    case Qt::Key_F11: protegido([l] { l->next(); }); return;
    // F5 to F8: the payment list's navigator (insert, save, cancel, delete); its delete asks the
    // navigator's question and leaves "Total Selecionado" as it stands
    case Qt::Key_F5: protegido([l] { if (l->active()) l->append(); }); return;
    // Posts only a row being edited. The totals are refreshed even when there was nothing to post.
    case Qt::Key_F6: protegido([l] { if (l->isEditing()) l->post(); }); atualizaTotais(); return;
    case Qt::Key_F7: protegido([l] { if (l->isEditing()) l->cancel(); }); return;
    case Qt::Key_F8:
        if (l->active() && !l->isEmpty() && ui::askYesNo(QStringLiteral("Excluir registro?")))
            protegido([l] { l->remove(); });
        return;
    case Qt::Key_Delete:
        if (DBGrid_Pagar->hasFocus()) {
            protegido([this] { m_lista->deleta(false); });
            atualizaTotais();
            return;
        }
        // With the focus on neither grid, Delete is left to the common handling below.
        break;
    default: break;
    }
    if (!contas::comum::teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

// The view does not take ownership of a delegate, so the grid is made its parent to free it. It is
// tied to column 0: the grid passed in must have its mark there.
void desenhaSelecao(QTableView *grade) { grade->setItemDelegateForColumn(0, new Selecao(grade)); }

// Registers the two screens by name, each with a function that creates it on demand. Nothing is
// opened here. The payment screen is created without a broker, which makes its constructor turn to
// the one in dmConexao().
void registraTelaDoPagamento()
{
    ui::registerScreen(QStringLiteral("TForm_ContaPagarPagamento"), [] { return new TForm_ContaPagarPagamento; });
    // The main window's payables shortcut opens the search by name, in its look-up mode. The
    // search works on the payment screen's lists, so that screen opens first when closed; the
    // search goes with it.
    ui::registerScreen(QStringLiteral("TForm_ConsultaConta"), []() -> QWidget * {
        shell::TFORM_MENU *menu = shell::FORM_MENU();
        // Without the main window the payment screen cannot be opened, so the search is refused
        // with a null pointer.
        if (!menu || !menu->Image_Principal)
            return nullptr;
        auto *pagamento = qobject_cast<TForm_ContaPagarPagamento *>(menu->despacho().abreTela(QStringLiteral("TForm_ContaPagarPagamento")));
        // Null when the screen did not open or is of another type; the search has no list to work
        // on then.
        if (!pagamento)
            return nullptr;
        // The search keeps working on a list it does not own, which is why the connections below
        // bind it to the payment screen.
        auto *busca = new TForm_ConsultaConta(&pagamento->lista());
        busca->setAttribute(Qt::WA_DeleteOnClose);
        // busca is also the connection's context, so nothing is called if the search goes first.
        // destroyed comes after the payment screen's own destructor has run, so the slot must use
        // busca alone. Inside an MDI area the subwindow is closed, as closing just the dialog
        // could leave its frame behind.
        QObject::connect(pagamento, &QObject::destroyed, busca, [busca] {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(busca->parentWidget()))
                sub->close();
            else
                busca->close();
        });
        // Ending the dialog hides it but not the subwindow around it, so that is closed here,
        // after the totals take in what the search changed in the list.
        QObject::connect(busca, &QDialog::finished, pagamento, [busca, pagamento] {
            pagamento->atualizaTotais();
            if (auto *sub = qobject_cast<QMdiSubWindow *>(busca->parentWidget()))
                sub->close();
        });
        // "Fechar" closes the search and the payment screen
        QObject::connect(busca->Button_Fechar, &QPushButton::clicked, pagamento, [pagamento] { pagamento->close(); });
        return busca;
    });
}

} // namespace cv::finance::pagamento
