/*
 * Builds the selection screen shared by the two cash-flow reports and runs the chosen report. The
 * constructor lays out the widgets and loads the cost centres, the account mask and the chart tree
 * from the server. Printing then takes a snapshot of the widgets, turns it into a statement with
 * its parameters, opens that into the screen's own data set and hands the rows to a report.
 * Searching has to come before building the report, because the report takes whatever the data set
 * holds. The two concrete screens differ only in the future/consolidated flag, the object name and
 * the title.
 */
#include "finance/reports/CaixaFluxo.h"

#include "finance/accounts/Comum.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

namespace {

// the tree's root "0000" left out, as the chart's: the first item, "0001", is every cost centre
constexpr auto CentrosDoFluxo = "Select Id,Descricao from CentroDeCusto where Id<>'0000' order by Id";
// Ordered by account number, so siblings in the tree appear in that order. Leaving out "0000" also
// means that accounts whose Parent is "0000" find no parent item and become top-level nodes.
constexpr auto ContasDoFluxo = "Select Id, Parent, Conta, ContaReduzida, Descricao from PlanoDeContas where Id<>'0000' order by Conta";
// Item data roles on column 0. They keep the raw fields apart from the displayed "number -
// description" text, so nothing has to be parsed back out of it.
enum PapelDaConta { PapelConta = Qt::UserRole, PapelReduzida, PapelDescricao };

} // namespace

TForm_SelecaoDoFluxo::TForm_SelecaoDoFluxo(bool futuro, remote::ConnectionBroker *financeiro, QWidget *parent)
    : QWidget(parent), m_futuro(futuro), m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento))
{
    // Closing destroys the screen along with its child widgets, so an instance must be created
    // with new and not used after it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 560);
    ClientDataSet_Relatorio = novoConjunto(this, m_financeiro, "ClientDataSet_Relatorio", "DataSetProvider_Geral", "");
    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Imprimir = botao("ToolButton_Imprimir", QStringLiteral("Imprimir"));
    Button_Ajuda = botao("ToolButton_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = botao("ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    lay->addLayout(barra);
    auto *campos = new QFormLayout;
    ComboBox_CentroDeCusto = new QComboBox(this);
    ComboBox_CentroDeCusto->setObjectName(QStringLiteral("ComboBox_CentroDeCusto"));
    campos->addRow(QStringLiteral("Centro de Custo"), ComboBox_CentroDeCusto);
    auto *periodo = linhaDoPeriodo(this, DateEdit_Inicio, "DateEdit_Inicio", DateEdit_Fim, "DateEdit_Fim");
    campos->addRow(u8("Período"), periodo);
    ComboBox_Modelo = new QComboBox(this);
    ComboBox_Modelo->setObjectName(QStringLiteral("ComboBox_Modelo"));
    // The order is significant: Selecao() casts the index straight to ModeloDoFluxo, so
    // "Semi-Sintético", at index 2, becomes ModeloDoFluxo(2). Reorder the list and the enum
    // together.
    ComboBox_Modelo->addItems({u8("Analítico"), u8("Super Analítico"), u8("Semi-Sintético"), u8("Sintético"), u8("Super Sintético")});
    campos->addRow(u8("Modelo do Realatório"), ComboBox_Modelo);
    // On the future screen this list is never created and its pointer stays null; Selecao() tests
    // for that. Its item order has to match the ReceitaDespesa enum, for the same reason as the
    // models.
    if (!m_futuro) {
        ComboBox_ReceitaDespesa = new QComboBox(this);
        ComboBox_ReceitaDespesa->setObjectName(QStringLiteral("ComboBox_ReceitaDespesa"));
        ComboBox_ReceitaDespesa->addItems({QStringLiteral("Receita e Despesa"), QStringLiteral("Receita"), QStringLiteral("Despesa")});
        campos->addRow(QStringLiteral("Receita/Despesa"), ComboBox_ReceitaDespesa);
    }
    lay->addLayout(campos);
    auto *filtro = new QHBoxLayout;
    CheckBox_TodasAsContas = new QCheckBox(QStringLiteral("Todas as Contas"), this);
    CheckBox_TodasAsContas->setObjectName(QStringLiteral("CheckBox_TodasAsContas"));
    CheckBox_TodasAsContas->setChecked(true);
    Label_Conta = new QLabel(QStringLiteral("TODAS"), this);
    Label_Conta->setObjectName(QStringLiteral("Label_Conta"));
    filtro->addWidget(new QLabel(QStringLiteral("Filtrar por Conta Contábil"), this));
    filtro->addWidget(CheckBox_TodasAsContas);
    filtro->addWidget(Label_Conta, 1);
    lay->addLayout(filtro);
    TreeView_Contas = new QTreeWidget(this);
    TreeView_Contas->setObjectName(QStringLiteral("TreeView_Contas"));
    TreeView_Contas->setHeaderHidden(true);
    TreeView_Contas->setEnabled(false);
    lay->addWidget(TreeView_Contas, 1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    lay->addWidget(ProgressBar);
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Disabling the tree does not clear its current item, so unticking the box brings back the
    // account selected before.
    connect(CheckBox_TodasAsContas, &QCheckBox::toggled, this, [this](bool todas) {
        TreeView_Contas->setEnabled(!todas);
        mostraConta();
    });
    connect(TreeView_Contas, &QTreeWidget::currentItemChanged, this, [this] { mostraConta(); });
    protegido([this] {
        data::ClientDataSet centros;
        centros.setRemoteServer(m_financeiro);
        centros.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        centros.setCommandText(QLatin1String(CentrosDoFluxo));
        centros.open();
        // The Id must come first in the item text, because Selecao() takes the leading four
        // characters as the centre: an item starting "0001 " yields "0001".
        for (centros.first(); !centros.eof(); centros.next())
            ComboBox_CentroDeCusto->addItem(textoDoCampo(&centros, "Id") + QLatin1Char(' ') + textoDoCampo(&centros, "Descricao"));
        ComboBox_CentroDeCusto->setCurrentIndex(ComboBox_CentroDeCusto->count() ? 0 : -1);
        m_mascara = mascaraDoPlano(m_financeiro);
        data::ClientDataSet contas;
        contas.setRemoteServer(m_financeiro);
        contas.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        contas.setCommandText(QLatin1String(ContasDoFluxo));
        contas.open();
        // The tree is built in two passes. Ordering by number does not guarantee that a parent row
        // precedes its children, so every item is created and indexed by Id before being linked.
        QHash<QString, QTreeWidgetItem *> porId;
        QList<std::pair<QString, QTreeWidgetItem *>> pendentes;
        for (contas.first(); !contas.eof(); contas.next()) {
            auto *i = new QTreeWidgetItem({textoDoCampo(&contas, "Conta") + QStringLiteral(" - ") + textoDoCampo(&contas, "Descricao")});
            i->setData(0, PapelConta, textoDoCampo(&contas, "Conta"));
            i->setData(0, PapelReduzida, textoDoCampo(&contas, "ContaReduzida"));
            i->setData(0, PapelDescricao, textoDoCampo(&contas, "Descricao"));
            porId.insert(textoDoCampo(&contas, "Id"), i);
            pendentes << std::pair{textoDoCampo(&contas, "Parent"), i};
        }
        for (const auto &[pai, i] : pendentes) {
            // value() returns null for an unknown Id, so an account whose parent was not read
            // still shows, at the top level.
            if (QTreeWidgetItem *p = porId.value(pai))
                p->addChild(i);
            else
                TreeView_Contas->addTopLevelItem(i);
        }
        TreeView_Contas->expandAll();
        // A current item from the start means that unticking "Todas as Contas" already has an
        // account to filter by.
        if (TreeView_Contas->topLevelItemCount())
            TreeView_Contas->setCurrentItem(TreeView_Contas->topLevelItem(0));
    });
    mostraConta();
}

// The label is also what the report receives through rotuloDaConta(). The ticked box wins over a
// selected account.
void TForm_SelecaoDoFluxo::mostraConta()
{
    QTreeWidgetItem *i = TreeView_Contas->currentItem();
    if (CheckBox_TodasAsContas->isChecked() || !i)
        Label_Conta->setText(QStringLiteral("TODAS"));
    else
        Label_Conta->setText(i->data(0, PapelConta).toString().trimmed() + QStringLiteral(" - ") + i->data(0, PapelDescricao).toString().trimmed());
}

// These four answer from the widgets at the moment of the call, not from the snapshot Pesquisa()
// worked with.
QString TForm_SelecaoDoFluxo::itemDoCentro() const { return ComboBox_CentroDeCusto->currentText(); }
QString TForm_SelecaoDoFluxo::rotuloDaConta() const { return Label_Conta->text(); }
QDate TForm_SelecaoDoFluxo::inicioDoFluxo() const { return DateEdit_Inicio->date(); }
QDate TForm_SelecaoDoFluxo::fimDoFluxo() const { return DateEdit_Fim->date(); }

SelecaoDoFluxo TForm_SelecaoDoFluxo::Selecao() const
{
    SelecaoDoFluxo s;
    s.futuro = m_futuro;
    // An empty choice gives index -1, which qMax turns into the first model.
    s.modelo = ModeloDoFluxo(qMax(0, ComboBox_Modelo->currentIndex()));
    s.centro = ComboBox_CentroDeCusto->currentText().left(4);
    s.inicio = DateEdit_Inicio->date();
    s.fim = DateEdit_Fim->date();
    s.todasAsContas = CheckBox_TodasAsContas->isChecked();
    // The account is filled in even when all accounts are wanted, so users of the snapshot must
    // check todasAsContas before filtering by it.
    if (QTreeWidgetItem *i = TreeView_Contas->currentItem()) {
        s.numero = i->data(0, PapelConta).toString();
        s.reduzida = i->data(0, PapelReduzida).toString();
    }
    if (ComboBox_ReceitaDespesa)
        s.receitaDespesa = ReceitaDespesa(qMax(0, ComboBox_ReceitaDespesa->currentIndex()));
    s.mascara = m_mascara;
    return s;
}

// Returns true only with the data set open and holding rows. An empty result leaves it open but
// returns false, which stops Imprimir() before a report is built.
bool TForm_SelecaoDoFluxo::Pesquisa()
{
    const SelecaoDoFluxo s = Selecao();
    if (!s.todasAsContas && s.numero.trimmed().isEmpty()) {
        ui::showMessage(u8("Escolha uma Conta Válida..."));
        TreeView_Contas->setFocus();
        return false;
    }
    const std::optional<ConsultaDoFluxo> q = consultaDoFluxo(s);
    if (!q)
        return false;   // the consolidated "Super Analítico" has no report
    data::ClientDataSet *ds = ClientDataSet_Relatorio;
    {
        // The block limits the waiting notice to the query, so it is gone before the "Sem
        // Movimento" message can appear.
        const shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando Movimento."));
        ds->close();
        ds->setCommandText(q->sql);
        for (const data::Param &p : q->params)
            ds->setParam(p.name, p.value);
        ds->open();
    }
    // A QProgressBar with minimum and maximum both 0 shows a busy animation, hence the floor of 1:
    // no rows gives 0 of 1, 40 rows give 40 of 40.
    ProgressBar->setMaximum(qMax(1, ds->recordCount()));
    ProgressBar->setValue(ds->recordCount());
    if (ds->isEmpty()) {
        ui::showMessage(u8("Sem Movimento neste Período"));
        return false;
    }
    return true;
}

std::unique_ptr<TForm_FluxoDeCaixaFamilia> TForm_SelecaoDoFluxo::Relatorio()
{
    // what is overdue is decided by the server's day
    const QDate hoje = m_financeiro->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    // The model is read from the screen again here, so it must still be the one Pesquisa() opened
    // the rows for; Imprimir() calls the two back to back.
    return relatorioDoFluxo(m_futuro, Selecao().modelo, ClientDataSet_Relatorio->data(), *this, shell::Config(), hoje, QDateTime::currentDateTime());
}

void TForm_SelecaoDoFluxo::Imprimir()
{
    protegido([this] {
        if (!Pesquisa())
            return;
        // The result may be null, and the report is destroyed as soon as this statement ends.
        if (std::unique_ptr<TForm_FluxoDeCaixaFamilia> r = Relatorio())
            r->Mostra();
    });
}

void TForm_SelecaoDoFluxo::keyPressEvent(QKeyEvent *e)
{
    // Keys the shared handler does not take go on to QWidget for the default handling.
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

// Passing true selects the future statements and leaves out the "Receita/Despesa" list.
TForm_CaixaFluxo::TForm_CaixaFluxo(remote::ConnectionBroker *financeiro, QWidget *parent) : TForm_SelecaoDoFluxo(true, financeiro, parent)
{
    setObjectName(QStringLiteral("Form_CaixaFluxo"));
    setWindowTitle(QStringLiteral("Relatorio de Fluxo de Caixa (Futuro)"));
}

// Passing false selects the cash-book statements and adds the "Receita/Despesa" list.
TForm_ReceitaDespesa::TForm_ReceitaDespesa(remote::ConnectionBroker *financeiro, QWidget *parent) : TForm_SelecaoDoFluxo(false, financeiro, parent)
{
    setObjectName(QStringLiteral("Form_ReceitaDespesa"));
    setWindowTitle(QStringLiteral("Relatorio de Fluxo de Caixa (Consolidado)"));
}

} // namespace cv::finance::relatorios
