/*
 * Builds the screen that links a branch's operations to chart accounts and splits each link among
 * cost centres by percentage. The link dataset is the master. The cost-centre dataset has no
 * provider of its own and reads the rows nested in the current link, so both tabs show the same
 * two datasets. Edits gather in the link dataset's change log until Confirmar or Deletar sends
 * them with one applyUpdates. Copiar instead hands the current link to the server and then
 * searches again. Look-ups go through short-lived datasets, and pickers are replaceable functions,
 * so the flow can run without their dialogs.
 */
#include "finance/accounts/ContaCentroDeCusto.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/accounts/ConsultasDaAssociacao.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::finance::contas {

using namespace comum;
using data::ClientDataSet;
namespace sqla = associacao;

namespace {

// Field name, title and width for each grid column. The titles are UTF-8 and the grid builder
// decodes them as such; field names are read as Latin-1 and must stay plain ASCII. The column
// titled "Conta" shows ContaPC, the account code, and not the link's own Conta field, which holds
// the id chosen in EscolheConta.
const QList<ColunaDaGrade> ColunasDasAssociacoes{{"Sigla", "Filial", 60}, {"ContaPC", "Conta", 90}, {"Sistema", "Sistema", 240},
                                                 {"Descricao", "Descrição da Conta", 260}};
const QList<ColunaDaGrade> ColunasDosCentros{{"ContaCC", "Conta", 90}, {"Descricao", "Descrição do Centro de Custos", 260},
                                             {"Percentual", "% Rateio", 70}};

// One read through the generic provider with :P0 ...
std::unique_ptr<ClientDataSet> leDaAssociacao(remote::ConnectionBroker *b, const char *texto, const QVariantList &p = {})
{
    // The dataset has no parent; the returned pointer is its only owner, so a caller must copy out
    // the values it needs before the pointer goes.
    auto ds = std::make_unique<ClientDataSet>();
    ds->setRemoteServer(b);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds->setCommandText(QLatin1String(texto));
    // Parameters are named by position: {filial, conta, sistema} becomes P0, P1 and P2, so the
    // list's order must match the numbering in the command text.
    for (int i = 0; i < p.size(); ++i)
        ds->setParam(QStringLiteral("P%1").arg(i), p[i]);
    ds->open();
    return ds;
}
// Reads by zero-based row without moving the dataset's cursor. Trimming removes the padding of
// fixed-width columns, which would otherwise spoil the joined texts and the two-character branch
// prefix used by Pesquisar and Copiar.
QString textoDaAssociacao(const ClientDataSet &ds, int linha, const char *campo)
{
    return ds.valueAt(linha, ds.fieldByName(QLatin1String(campo))).toString().trimmed();
}

} // namespace

// The chosen text itself is written to the link's Sistema field, with no separate code behind it.
// Sistema is also one of the three values used to total stored percentages, so rewording an entry
// here separates new links from those stored under the old wording.
QStringList operacoesDaAssociacao(remote::ConnectionBroker *financeiro)
{
    QStringList l{QStringLiteral("JUROS RECEBIDO"),
                  QStringLiteral("JUROS PAGO"),
                  QStringLiteral("DESCONTOS CONCEDIDO"),
                  QStringLiteral("DESCONTOS RECEBIDO"),
                  QStringLiteral("RECEBIMENTO DE FATURAS"),
                  QStringLiteral("TRANSFERENCIA DO BANCO PARA O CAIXA"),
                  QStringLiteral("TRANSFERENCIA DO CAIXA PARA O BANCO"),
                  QStringLiteral("FRETE CARRETEIRO"),
                  QStringLiteral("CAIXA"),
                  QStringLiteral("PAGAMENTO DE FATURAS"),
                  QStringLiteral("RPA"),
                  QStringLiteral("FOLHA DE PAGAMENTO")};
    // Bank accounts are read at call time, after the fixed entries, so index 0 is the same
    // operation whether or not an account exists. A row with code 15, bank 001, agency 1234 and
    // account 5678 gives "15 CONTA 001 1234 5678".
    const auto bancos = leDaAssociacao(financeiro, sqla::ContasDosBancos);
    for (int i = 0; i < bancos->recordCount(); ++i)
        l << textoDaAssociacao(*bancos, i, "CodigoDaConta") + QStringLiteral(" CONTA ") + textoDaAssociacao(*bancos, i, "Banco") + QLatin1Char(' ')
                 + textoDaAssociacao(*bancos, i, "Agencia") + QLatin1Char(' ') + textoDaAssociacao(*bancos, i, "ContaCorrente");
    return l;
}

// Order matters here: datasets come first because the navigator, grids and bound controls take
// pointers to them, signals are connected next, and data is opened last, when the controls that
// show it exist. Either broker may be left null, and the shell's connection is then the
// alternative.
TForm_ContaCentroDeCusto::TForm_ContaCentroDeCusto(remote::ConnectionBroker *financeiro, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_financeiro(ou(financeiro, shell::dmConexao().ConnectionBroker_Faturamento)),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca))
{
    setObjectName(QStringLiteral("Form_ContaCentroDeCusto"));
    setWindowTitle(u8("Associação de Contas ao Centro de Custo"));
    // Closing the window deletes it, so an instance must be created with new and not used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 600);
    // Default pickers return the chosen id, or an empty text when nothing was chosen. They read
    // the broker members when called, and a caller may replace them after construction.
    escolheConta = [this] { return SelecionaPlanoDeContas(QString(), m_financeiro); };
    escolheCentro = [this] { return SelecionaCentroDeCusto(m_licenca); };
    ClientDataSet_Contas = novoConjunto(this, m_financeiro, "ClientDataSet_Contas", sqla::ProviderContaPagarConta, sqla::Associacoes);
    // No server, provider or command is set: the rows arrive inside the link's own packet, once
    // setDataSetField ties this dataset to the nested field further down.
    ClientDataSet_CentroDeCusto = new ClientDataSet(this);
    ClientDataSet_CentroDeCusto->setObjectName(QStringLiteral("ClientDataSet_CentroDeCusto"));
    ClientDataSet_Filiais = novoConjunto(this, m_financeiro, "ClientDataSet_Filiais", "DataSetProvider_Geral", sqla::Filiais);
    ClientDataSet_Filiais->setParam(QStringLiteral("P0"), QStringLiteral("FR"));

    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    DBNavigator = new ui::DataNavigator(ClientDataSet_Contas,
                                        ui::DataNavigator::Insert | ui::DataNavigator::Post | ui::DataNavigator::Cancel
                                            | ui::DataNavigator::Delete | ui::DataNavigator::Prior | ui::DataNavigator::Next,
                                        this);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator"));
    // Insert, Post and Delete go to the form's methods because each has more to do than the plain
    // dataset action: switching the tab, storing the operation, sending the updates or removing
    // nested rows first.
    DBNavigator->setAction(ui::DataNavigator::Insert, [this] { Novo(); });
    DBNavigator->setAction(ui::DataNavigator::Post, [this] { Confirmar(); });
    DBNavigator->setAction(ui::DataNavigator::Delete, [this] { Deletar(); });
    // Two steps are needed: cancel drops the row being edited, while cancelUpdates drops changes
    // already posted locally but not yet sent, such as cost-centre rows.
    DBNavigator->setAction(ui::DataNavigator::Cancel, [this] { protegido([this] { ClientDataSet_Contas->cancel(); ClientDataSet_Contas->cancelUpdates(); }); });
    barra->addWidget(DBNavigator);
    Button_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    barra->addWidget(Button_Fechar);
    barra->addStretch(1);
    lay->addLayout(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    lay->addWidget(PageControl, 1);

    // "Contas Associadas a Centro de Custo"
    auto *aba1 = new QWidget(PageControl);
    auto *l1 = new QVBoxLayout(aba1);
    auto *pesquisa = new QHBoxLayout;
    ComboBox_PesquisaFilial = new QComboBox(aba1);
    ComboBox_PesquisaFilial->setObjectName(QStringLiteral("ComboBox_PesquisaFilial"));
    Button_Pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), aba1);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    ComboBox_CopiarFilial = new QComboBox(aba1);
    ComboBox_CopiarFilial->setObjectName(QStringLiteral("ComboBox_CopiarFilial"));
    Button_Copiar = new QPushButton(QStringLiteral("&Ok"), aba1);
    Button_Copiar->setObjectName(QStringLiteral("Button_Copiar"));
    pesquisa->addWidget(new QLabel(QStringLiteral("Pesquisa por Filial"), aba1));
    pesquisa->addWidget(ComboBox_PesquisaFilial);
    pesquisa->addWidget(Button_Pesquisar);
    pesquisa->addSpacing(30);
    pesquisa->addWidget(new QLabel(QStringLiteral("Copiar para Filial:"), aba1));
    pesquisa->addWidget(ComboBox_CopiarFilial);
    pesquisa->addWidget(Button_Copiar);
    pesquisa->addStretch(1);
    l1->addLayout(pesquisa);
    l1->addWidget(gradeDeConsulta(ClientDataSet_Contas, ColunasDasAssociacoes, "DBGrid_Contas", aba1), 2);
    l1->addWidget(gradeDeConsulta(ClientDataSet_CentroDeCusto, ColunasDosCentros, "DBGrid_CentrosConsulta", aba1), 1);
    PageControl->addTab(aba1, QStringLiteral("Contas Associadas a Centro de Custo"));

    // "Manuteção de Contas Associadas"
    auto *aba2 = new QWidget(PageControl);
    auto *l2 = new QVBoxLayout(aba2);
    auto *fl = new QFormLayout;
    DBLookupComboBox_Filial = new ui::DBLookupComboBox(aba2);
    DBLookupComboBox_Filial->setObjectName(QStringLiteral("DBLookupComboBox_Filial"));
    DBLookupComboBox_Filial->setListSource(ClientDataSet_Filiais, QStringLiteral("Filial"), QStringLiteral("Filial"));
    DBLookupComboBox_Filial->setDataField(ClientDataSet_Contas, QStringLiteral("Filial"));
    fl->addRow(QStringLiteral("Filial"), DBLookupComboBox_Filial);
    // The account fields are read-only because their values must come together from the chart
    // look-up in EscolheConta; typing into one would let code, id and description disagree.
    const auto edita = [&](const char *nome, const char *campo) {
        auto *e = new ui::DBEdit(aba2);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(ClientDataSet_Contas, QLatin1String(campo));
        e->setReadOnly(true);
        return e;
    };
    DBEdit_Conta = edita("DBEdit_Conta", "Conta");
    Button_Conta = new QPushButton(QStringLiteral("..."), aba2);
    Button_Conta->setObjectName(QStringLiteral("Button_Conta"));
    auto *conta = new QHBoxLayout;
    conta->addWidget(DBEdit_Conta);
    conta->addWidget(Button_Conta);
    fl->addRow(QString::fromUtf8("Código/Conta"), conta);
    DBEdit_Sigla = edita("DBEdit_Sigla", "Sigla");
    fl->addRow(QStringLiteral("Sigla da Filial"), DBEdit_Sigla);
    DBEdit_Descricao = edita("DBEdit_Descricao", "Descricao");
    fl->addRow(QString::fromUtf8("Conta/Descrição"), DBEdit_Descricao);
    ComboBox_Operacao = new QComboBox(aba2);
    ComboBox_Operacao->setObjectName(QStringLiteral("ComboBox_Operacao"));
    fl->addRow(QString::fromUtf8("Operacação"), ComboBox_Operacao);
    l2->addLayout(fl);
    Button_NovoCentro = new QPushButton(QStringLiteral("Novo C.Custo"), aba2);
    Button_NovoCentro->setObjectName(QStringLiteral("Button_NovoCentro"));
    l2->addWidget(Button_NovoCentro, 0, Qt::AlignLeft);
    l2->addWidget(gradeDeConsulta(ClientDataSet_CentroDeCusto, ColunasDosCentros, "DBGrid_Centros", aba2), 1);
    PageControl->addTab(aba2, QString::fromUtf8("Manuteção de Contas Associadas"));

    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Button_Copiar, &QPushButton::clicked, this, [this] { Copiar(); });
    connect(Button_Conta, &QPushButton::clicked, this, [this] { EscolheConta(); });
    connect(Button_NovoCentro, &QPushButton::clicked, this, [this] { NovoCentroDeCusto(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Branch and operation can be chosen only while a link is being inserted. Confirmar copies the
    // operation from the combo in that state alone, so for an existing link the combo is not a
    // view of the stored Sistema.
    connect(ClientDataSet_Contas, &ClientDataSet::stateChanged, this, [this] {
        const bool inserindo = ClientDataSet_Contas->state() == data::DataSetState::Insert;
        DBLookupComboBox_Filial->setEnabled(inserindo);
        ComboBox_Operacao->setEnabled(inserindo);
    });

    // The order follows the dependencies: branches must be open before the combos and the lookup
    // are filled, and the links must be open before their nested field is attached. If a step
    // throws, those after it are skipped.
    protegido([this] {
        ClientDataSet_Filiais->open();
        for (QComboBox *lista : {ComboBox_PesquisaFilial, ComboBox_CopiarFilial}) {
            lista->addItem(QStringLiteral("TODAS"));
            // Items read "01-ABC", branch code then sigla. Pesquisar and Copiar take the first two
            // characters back as the code, so the code must stay first. "TODAS" is added ahead of
            // the branches and selected by default.
            for (int i = 0; i < ClientDataSet_Filiais->recordCount(); ++i)
                lista->addItem(textoDaAssociacao(*ClientDataSet_Filiais, i, "Filial") + QLatin1Char('-') + textoDaAssociacao(*ClientDataSet_Filiais, i, "Sigla"));
            lista->setCurrentIndex(0);
        }
        DBLookupComboBox_Filial->reloadList();
        ComboBox_Operacao->addItems(operacoesDaAssociacao(m_financeiro));
        ComboBox_Operacao->setCurrentIndex(0);
        ClientDataSet_Contas->open();
        ClientDataSet_CentroDeCusto->setDataSetField(ClientDataSet_Contas, QLatin1String(sqla::CentrosDaAssociacao));
    });
    // Set outside the guarded block, so both start disabled even when opening the data failed and
    // no state change was signalled.
    ComboBox_Operacao->setEnabled(false);
    DBLookupComboBox_Filial->setEnabled(false);
    PageControl->setCurrentIndex(0);
}

// Text of the current link row, trimmed. A missing field gives an empty text instead of an error,
// so callers cannot tell it from a blank value.
QString TForm_ContaCentroDeCusto::campo(const char *nome) const
{
    const data::Field *f = ClientDataSet_Contas->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// Reloads the links for the branch in the search combo. Copiar also ends here, so this combo, and
// not the copy target, decides what is shown after a copy.
void TForm_ContaCentroDeCusto::Pesquisar()
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Contas Associadas"));
    protegido([this] {
        // The dataset is closed before its command changes, since the new text and parameter take
        // effect on the next open.
        ClientDataSet_Contas->close();
        const QString item = ComboBox_PesquisaFilial->currentText();
        // The command is rebuilt from the base text in both cases; otherwise a filter from an
        // earlier search would remain when "TODAS" is chosen. For "01-ABC" the filter clause is
        // appended and P0 receives "01".
        if (item == QLatin1String("TODAS")) {
            ClientDataSet_Contas->setCommandText(QLatin1String(sqla::Associacoes));
        } else {
            ClientDataSet_Contas->setCommandText(QLatin1String(sqla::Associacoes) + QLatin1String(sqla::DaFilial));
            ClientDataSet_Contas->setParam(QStringLiteral("P0"), item.left(2));
        }
        ClientDataSet_Contas->open();
    });
    shell::FechaProcessa();
    // The active test separates an empty answer from a failed open: only a query that ran and
    // found nothing brings up the message. The wait notice is already closed by then, so it does
    // not cover the box.
    if (ClientDataSet_Contas->active() && ClientDataSet_Contas->isEmpty()) {
        ui::showMessage(u8("Não Existe Contas Associadas para a Pesquisa Filial"));
        ComboBox_PesquisaFilial->setFocus();
    }
}

void TForm_ContaCentroDeCusto::Novo()
{
    protegido([this] {
        // The tab is switched before the focus call because the branch combo lives on the second
        // page, and append must come first too: entering the insert state is what enables the
        // combo, and a disabled widget does not take focus.
        PageControl->setCurrentIndex(1);
        ClientDataSet_Contas->append();
        DBLookupComboBox_Filial->setFocus();
    });
}

// Fills the link's account from the picker. A cancelled pick, or a null picker, changes nothing
// and returns the focus to the account box.
void TForm_ContaCentroDeCusto::EscolheConta()
{
    const QString id = escolheConta ? escolheConta().trimmed() : QString();
    if (id.isEmpty()) {
        DBEdit_Conta->setFocus();
        return;
    }
    protegido([&] {
        // An insert in progress counts as editing and is kept, so the same button serves a new
        // link and an existing one.
        if (!ClientDataSet_Contas->isEditing())
            ClientDataSet_Contas->edit();
        const auto ds = leDaAssociacao(m_financeiro, sqla::ContaEscolhida, {id});
        if (ds->isEmpty())
            return;
        // The picked id goes to Conta, while the look-up's own Conta column, the readable code,
        // goes to ContaPC. When the id finds no row, the block has already returned and the three
        // fields keep their values.
        ClientDataSet_Contas->fieldByName(QStringLiteral("Conta"))->setValue(id);
        ClientDataSet_Contas->fieldByName(QStringLiteral("ContaPC"))->setValue(textoDaAssociacao(*ds, 0, "Conta"));
        ClientDataSet_Contas->fieldByName(QStringLiteral("Descricao"))->setValue(textoDaAssociacao(*ds, 0, "Descricao"));
        ComboBox_Operacao->setFocus();
    });
}

// Stores the link and its cost-centre rows in one send. The result is true only when the block
// reaches its last line with no apply errors and nothing left in the change log; a step that
// throws leaves it false.
bool TForm_ContaCentroDeCusto::Confirmar()
{
    // Text still being typed in a bound control is written to its field first, or the post below
    // would miss it.
    ui::commitDataControls(this);
    bool feito = false;
    protegido([&] {
        ClientDataSet *c = ClientDataSet_Contas;
        // The operation combo is not bound to the dataset, so its text is copied by hand, and only
        // for a new link.
        if (c->state() == data::DataSetState::Insert)
            c->fieldByName(QStringLiteral("Sistema"))->setValue(ComboBox_Operacao->currentText());
        // The nested row is posted before its master, so the link's packet already contains it
        // when the updates are applied.
        if (ClientDataSet_CentroDeCusto->isEditing())
            ClientDataSet_CentroDeCusto->post();
        if (c->isEditing())
            c->post();
        feito = c->applyUpdates(0) == 0 && c->changeCount() == 0;
    });
    return feito;
}

// Adds a cost-centre row to the current link and proposes whatever percentage is still free. The
// row is only prepared here; Confirmar posts and sends it.
void TForm_ContaCentroDeCusto::NovoCentroDeCusto()
{
    ClientDataSet *c = ClientDataSet_Contas, *cc = ClientDataSet_CentroDeCusto;
    // An empty dataset is accepted if it is editing: that is the first link, inserted but not yet
    // posted.
    if (!c->active() || (c->isEmpty() && !c->isEditing()))
        return;
    protegido([&] {
        // A new link has no Sistema until the combo is copied, and the value is needed now, both
        // as the nested row's key and as a parameter of the sum.
        if (c->state() == data::DataSetState::Insert)
            c->fieldByName(QStringLiteral("Sistema"))->setValue(ComboBox_Operacao->currentText());
        const QString filial = campo("Filial"), conta = campo("Conta"), sistema = campo("Sistema");
        cc->append();
        cc->fieldByName(QStringLiteral("Filial"))->setValue(filial);
        cc->fieldByName(QStringLiteral("Conta"))->setValue(conta);
        cc->fieldByName(QStringLiteral("Sistema"))->setValue(sistema);
        // the sum as stored: rows added before the link is confirmed do not count
        const auto soma = leDaAssociacao(m_financeiro, sqla::SomaDosPercentuais, {filial, conta, sistema});
        // A sum over no rows comes back null, which means nothing is apportioned yet, unlike a sum
        // of 0 that was really stored.
        const QVariant s = soma->isEmpty() ? QVariant() : soma->field(0)->value();
        if (!s.isNull() && s.toDouble() == 100.0) {
            ui::showMessage(u8("Impossível...Percentual já atingiu 100%"));
            // Undone from the inside out: the new nested row, then an open edit of the link, then
            // the whole unsent change log. A link being inserted is therefore dropped as well, not
            // just its new row.
            cc->cancel();
            if (c->isEditing())
                c->cancel();
            c->cancelUpdates();
            return;
        }
        // The remainder is offered as the default: with 60 stored the row gets 40, and with a null
        // sum it gets 100.
        cc->fieldByName(QStringLiteral("Percentual"))->setValue(s.isNull() ? 100.0 : 100.0 - s.toDouble());
        if (cc->state() != data::DataSetState::Insert)
            return;
        const QString id = escolheCentro ? escolheCentro().trimmed() : QString();
        // Leaving the picker without a choice keeps the appended row in insert state with its keys
        // and percentage; the navigator's Cancel removes it.
        if (id.isEmpty())
            return;
        const auto centro = leDaAssociacao(m_financeiro, sqla::CentroEscolhido, {id});
        // The id is stored whether or not the look-up finds the centre; code, reduced code and
        // description are display values copied only from a row that exists.
        cc->fieldByName(QStringLiteral("CentroDeCusto"))->setValue(id);
        if (!centro->isEmpty()) {
            cc->fieldByName(QStringLiteral("ContaCC"))->setValue(textoDaAssociacao(*centro, 0, "Conta"));
            cc->fieldByName(QStringLiteral("ContaReduzida"))->setValue(textoDaAssociacao(*centro, 0, "ContaReduzida"));
            cc->fieldByName(QStringLiteral("Descricao"))->setValue(textoDaAssociacao(*centro, 0, "Descricao"));
        }
    });
}

// Asks first, then deletes the current link with its nested rows. A closed or empty dataset
// returns without asking.
void TForm_ContaCentroDeCusto::Deletar()
{
    ClientDataSet *c = ClientDataSet_Contas;
    if (!c->active() || c->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja excluir este Relacionamento ?")))
        return;
    // the link and its rows in one packet, stored whole or not at all
    protegido([&] {
        ClientDataSet_CentroDeCusto->first();
        // Each remove shortens the nested set, so the loop ends when it is empty. This must
        // precede removing the link, because the nested dataset shows the current link's rows and
        // would move to another link's afterwards.
        while (!ClientDataSet_CentroDeCusto->isEmpty())
            ClientDataSet_CentroDeCusto->remove();
        c->remove();
        // An apply that reports errors or leaves changes pending is rolled back locally, so the
        // link and its rows reappear in the grids.
        if (c->applyUpdates(0) != 0 || c->changeCount() != 0)
            c->cancelUpdates();
    });
}

// Copies the current link, with its cost-centre rows, to the branch picked in the copy combo. The
// server does the insertion; the local datasets are only read.
void TForm_ContaCentroDeCusto::Copiar()
{
    ClientDataSet *c = ClientDataSet_Contas;
    if (!c->active() || c->isEmpty()) {
        ui::showMessage(u8("Você Deve Selecionar um Registro para Copiar!"));
        return;
    }
    const QString item = ComboBox_CopiarFilial->currentText();
    // Only the code is compared: "01-ABC" gives "01", refused when the link already belongs to
    // branch 01. "TODAS" gives "TO" and so passes for numeric codes.
    if (item.left(2) == campo("Filial")) {
        ui::showMessage(u8("Você Deve Selecionar uma Filial Válida!"));
        return;
    }
    bool feito = false;
    protegido([&] {
        // The argument order is the server method's contract: target, account, operation, nested
        // rows as one data packet, then the source branch. The target is the combo's whole text,
        // not the two-character code.
        m_financeiro->appServer().call(QLatin1String(sqla::MetodoInsereConta),
                                       {item, campo("Conta"), campo("Sistema"), QVariant::fromValue(ClientDataSet_CentroDeCusto->data()),
                                        campo("Filial")});
        feito = true;
    });
    // A failed call skips both the success message and the reload, leaving the current rows on
    // screen.
    if (!feito)
        return;
    ui::showMessage(QStringLiteral("Registro(s) adicionado(s)."));
    Pesquisar();
}

void TForm_ContaCentroDeCusto::keyPressEvent(QKeyEvent *e)
{
    // Keys are offered to the navigator first, then to the form's general shortcuts, and reach
    // QWidget only when neither takes them; the && stops at the first that does.
    if (!contas::comum::teclaDoNavegador(e, DBNavigator, ClientDataSet_Contas) && !teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::contas
