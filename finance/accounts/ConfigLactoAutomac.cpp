/*
 * Builds the two-tab screen that edits the automatic-posting rules and copies branch "01"'s rules
 * to another branch. Both grids show the same rules dataset, so they share its current row, and a
 * reload shows in both. Edits reach the server in two ways: the navigator's Post sends what was
 * typed, and a double click on a tree node writes the account or cost centre into the current rule
 * and sends it at once. The copy runs on the server, after which the rules are read again. Loads
 * and server calls started here mostly run inside `protegido`, so a failure becomes a message and
 * the screen stays open.
 */
#include "finance/accounts/ConfigLactoAutomac.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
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

namespace {

// Shared by the grids of both tabs. The two columns headed "Conta" differ only by field: ContaPC
// and ContaCC are aliases that the `Lancamentos` statement gives to the joined tables' Conta, and
// each stands just before its own description.
const QList<ColunaDaGrade> ColunasDasRegras{{"Filial", "Filial", 40},          {"TipoDeLancamento", "Lançamento", 220},
                                            {"ContaPC", "Conta", 80},          {"DescricaoPC", "Plano de Contas", 200},
                                            {"ContaCC", "Conta", 80},          {"DescricaoCC", "Centro de Custos", 200}};

} // namespace

// The datasets are created first because the navigator, edits, grids and trees bind to them while
// being built; they are opened only at the end, once the widgets and connections exist. The
// connection module's broker is asked for only when no broker is given.
TForm_ConfigLactoAutomac::TForm_ConfigLactoAutomac(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    setObjectName(QStringLiteral("Form_ConfigLactoAutomac"));
    setWindowTitle(u8("Configuração de Lançamento Automático"));
    // Closing destroys the form together with its child widgets, so an instance must live on the
    // heap, and a pointer to it must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 620);
    const auto conjunto = [this](const char *nome, const char *provider, const char *sql) {
        return novoConjunto(this, m_faturamento, nome, provider, sql);
    };
    // Only the rules go through their own provider, the one whose changes this screen applies. The
    // three datasets below are read through the general provider with plain selects.
    ClientDataSet_Lancamentos = conjunto("ClientDataSet_Lancamentos", ProviderLanctoAntomatico, Lancamentos);
    ClientDataSet_PlanoDeContas = conjunto("ClientDataSet_PlanoDeContas", "DataSetProvider_Geral", PlanoComRaiz);
    ClientDataSet_CentroDeCusto = conjunto("ClientDataSet_CentroDeCusto", "DataSetProvider_Geral", CentroComRaiz);
    ClientDataSet_Filiais = conjunto("ClientDataSet_Filiais", "DataSetProvider_Geral", FiliaisParaReplicar);

    auto *lay = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    lay->addWidget(PageControl);

    // "Lançamentos Disponíveis"
    auto *aba1 = new QWidget(PageControl);
    auto *l1 = new QVBoxLayout(aba1);
    DBNavigator = new ui::DataNavigator(ClientDataSet_Lancamentos,
                                        ui::DataNavigator::First | ui::DataNavigator::Prior | ui::DataNavigator::Next |
                                            ui::DataNavigator::Last | ui::DataNavigator::Post | ui::DataNavigator::Cancel,
                                        aba1);
    DBNavigator->setObjectName(QStringLiteral("DBNavigator1"));
    // The order matters: text still sitting in an edit is first pushed into the dataset, then the
    // row is posted, then the change is sent. The post is skipped when no row is being edited, but
    // the send still runs, so a change left pending by an earlier attempt goes out again.
    DBNavigator->setAction(ui::DataNavigator::Post, [this] {
        ui::commitDataControls(this);
        if (ClientDataSet_Lancamentos->isEditing())
            ClientDataSet_Lancamentos->post();
        ClientDataSet_Lancamentos->applyUpdates(0);
    });
    l1->addWidget(DBNavigator);
    l1->addWidget(gradeDeConsulta(ClientDataSet_Lancamentos, ColunasDasRegras, "DBGrid_Lancamentos", aba1), 1);
    auto *parcelas = new QGroupBox(u8("Configurações de Vencimento das Parcelas"), aba1);
    auto *fp = new QFormLayout(parcelas);
    // Adds one bound edit to the instalment form. The field name also makes the object name:
    // "MaisDias" gives "DBEdit_MaisDias". It captures the constructor's locals by reference, so it
    // must not outlive the constructor.
    const auto edita = [&](const char *campo, const char *rotulo) {
        auto *e = new ui::DBEdit(parcelas);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
        e->setDataField(ClientDataSet_Lancamentos, QLatin1String(campo));
        fp->addRow(u8(rotulo), e);
    };
    edita("NumeroDeParcelas", "Número de Parcelas");
    edita("PrazoPrimeiraParcela", "Prazo da Primeira Parcela");
    edita("MaisDias", "Quantidade Dias p/ Vencto após a Primeira Parcela");
    auto *contar = new ui::DBComboBox(parcelas);
    contar->setObjectName(QStringLiteral("DBComboBox_ContarPrimeiraParcelaAPartirDe"));
    contar->addItems({QStringLiteral("PRIMEIRA PARCELA"), QStringLiteral("EMISSAO DOCUMENTO")});
    contar->setDataField(ClientDataSet_Lancamentos, QStringLiteral("ContarPrimeiraParcelaAPartirDe"));
    fp->addRow(u8("Calcular Dias após a Primeira contando a Partir da"), contar);
    auto *arvores = new QHBoxLayout;
    // Both trees show each node as Conta and Descricao and are placed side by side with equal
    // stretch. The dataset is still closed when it is attached; the nodes come with the open at
    // the end of the constructor.
    const auto arvore = [&](const char *nome, ClientDataSet *ds) {
        auto *t = new ui::DataTreeView(aba1);
        t->setObjectName(QLatin1String(nome));
        t->setHeaderHidden(true);
        t->setTextFields({QStringLiteral("Conta"), QStringLiteral("Descricao")});
        t->setDataSet(ds);
        arvores->addWidget(t, 1);
        return t;
    };
    auto *baixo = new QHBoxLayout;
    baixo->addWidget(parcelas);
    DBTreeView_PlanoDeContas = arvore("DBTreeView_PlanoDeContas", ClientDataSet_PlanoDeContas);
    DBTreeView_CentroDeCusto = arvore("DBTreeView_CentroDeCusto", ClientDataSet_CentroDeCusto);
    baixo->addLayout(arvores, 2);
    l1->addLayout(baixo, 1);
    Button_AtualizarContas = new QPushButton(QStringLiteral("Atualizar Contas"), aba1);
    Button_AtualizarContas->setObjectName(QStringLiteral("Button_AtualizarContas"));
    l1->addWidget(Button_AtualizarContas, 0, Qt::AlignRight);
    PageControl->addTab(aba1, u8("Lançamentos Disponíveis"));

    // "Replicar Itens para uma nova Filial"
    auto *aba2 = new QWidget(PageControl);
    auto *l2 = new QVBoxLayout(aba2);
    auto *linha = new QHBoxLayout;
    // The source branch is fixed: `Processar` sends only the destination, and the
    // `FiliaisParaReplicar` statement leaves "01" out of the list so that it cannot be copied onto
    // itself.
    linha->addWidget(new QLabel(QStringLiteral("Replicar da Filial 01 para a Filial"), aba2));
    ComboBox_Filial = new QComboBox(aba2);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    linha->addWidget(ComboBox_Filial, 1);
    l2->addLayout(linha);
    CheckBox_Deletar = new QCheckBox(u8("Deletar Itens da Filial escolhida para replicação?"), aba2);
    CheckBox_Deletar->setObjectName(QStringLiteral("CheckBox_Deletar"));
    l2->addWidget(CheckBox_Deletar);
    Button_Processar = new QPushButton(QStringLiteral("Processar"), aba2);
    Button_Processar->setObjectName(QStringLiteral("Button_Processar"));
    l2->addWidget(Button_Processar, 0, Qt::AlignLeft);
    l2->addWidget(gradeDeConsulta(ClientDataSet_Lancamentos, ColunasDasRegras, "DBGrid_Replicar", aba2), 1);
    PageControl->addTab(aba2, QStringLiteral("Replicar Itens para uma nova Filial"));

    connect(DBTreeView_PlanoDeContas, &ui::DataTreeView::nodeDoubleClicked, this, [this] { EscolheNo(true); });
    connect(DBTreeView_CentroDeCusto, &ui::DataTreeView::nodeDoubleClicked, this, [this] { EscolheNo(false); });
    connect(Button_AtualizarContas, &QPushButton::clicked, this, [this] { AtualizarContas(); });
    connect(Button_Processar, &QPushButton::clicked, this, [this] { Processar(); });

    // The rules load under their own `protegido`, so a failure in the trees or the branch list
    // below does not stop them from showing.
    abreLancamentos();
    protegido([this] {
        // These opens share one `protegido`: the first that throws skips the rest, so a failing
        // chart of accounts also leaves the cost centres closed and the branch list empty.
        ClientDataSet_PlanoDeContas->open();
        ClientDataSet_CentroDeCusto->open();
        ClientDataSet_Filiais->open();
        // Each item is the trimmed code, a hyphen and the trimmed short name, such as "02-ABC".
        // `Processar` takes the code back from the first two characters, so this format and that
        // cut must change together, and codes must be two characters long.
        for (int i = 0; i < ClientDataSet_Filiais->recordCount(); ++i)
            ComboBox_Filial->addItem(ClientDataSet_Filiais->valueAt(i, ClientDataSet_Filiais->fieldByName(QStringLiteral("Filial"))).toString().trimmed()
                                     + QLatin1Char('-')
                                     + ClientDataSet_Filiais->valueAt(i, ClientDataSet_Filiais->fieldByName(QStringLiteral("Sigla"))).toString().trimmed());
    });
    PageControl->setCurrentIndex(0);
}

// Loads or reloads the rules by closing and reopening the dataset. It serves the constructor and
// the end of `Processar`.
void TForm_ConfigLactoAutomac::abreLancamentos()
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Base de Dados..."));
    protegido([this] {
        ClientDataSet_Lancamentos->close();
        ClientDataSet_Lancamentos->open();
        // Done after every open, on the fields of the set just opened, so that a rule with blank
        // columns can be posted locally instead of being refused for a required field.
        for (int i = 0; i < ClientDataSet_Lancamentos->fieldCount(); ++i)
            ClientDataSet_Lancamentos->field(i)->setRequired(false);
    });
    // Stands outside `protegido` so that the wait message is removed even when the load failed.
    shell::FechaProcessa();
}

// Puts the current node of one tree into the current rule and sends it. It needs both datasets
// open and not empty, a last-level node, and no edit under way on the rule; otherwise nothing is
// written.
void TForm_ConfigLactoAutomac::EscolheNo(bool plano)
{
    ClientDataSet *arvore = plano ? ClientDataSet_PlanoDeContas : ClientDataSet_CentroDeCusto;
    if (!arvore->active() || arvore->isEmpty() || !ClientDataSet_Lancamentos->active() || ClientDataSet_Lancamentos->isEmpty())
        return;
    // A blank ContaReduzida marks a node that is not at the last level; the user gets the message
    // and the rule is left alone.
    if (arvore->fieldByName(QStringLiteral("ContaReduzida"))->asString().trimmed().isEmpty()) {
        ui::showMessage(u8("Conta inválida para uso ...\rVocê precisa esolher uma conta válida...\rOBS: A conta válida corresponde ao último nível da árvore."));
        return;
    }
    // a rule being edited keeps what is typed
    if (ClientDataSet_Lancamentos->isEditing())
        return;
    protegido([&] {
        ClientDataSet *r = ClientDataSet_Lancamentos;
        // The Id is the rule's own link; the description and Conta come from joined tables and are
        // filled in so the grid shows the choice at once. With `plano` true and a node of Id
        // "0012", IdPlanoDeConta becomes "0012", while DescricaoPC and ContaPC take the node's
        // texts. The refresh comes only when nothing failed and no change is pending, so a refused
        // choice is not overwritten.
        r->edit();
        r->fieldByName(plano ? QStringLiteral("IdPlanoDeConta") : QStringLiteral("IdCentroDeCusto"))
            ->setAsString(arvore->fieldByName(QStringLiteral("Id"))->asString());
        r->fieldByName(plano ? QStringLiteral("DescricaoPC") : QStringLiteral("DescricaoCC"))
            ->setAsString(arvore->fieldByName(QStringLiteral("Descricao"))->asString());
        r->fieldByName(plano ? QStringLiteral("ContaPC") : QStringLiteral("ContaCC"))
            ->setAsString(arvore->fieldByName(QStringLiteral("Conta"))->asString());
        r->post();
        // the joined descriptions as the server now has them
        if (r->applyUpdates(0) == 0 && r->changeCount() == 0)
            r->refresh();
    });
}

// Rereads only the chart of accounts; the rules and the cost-centre tree keep the rows they have.
void TForm_ConfigLactoAutomac::AtualizarContas()
{
    protegido([this] {
        ClientDataSet_PlanoDeContas->close();
        ClientDataSet_PlanoDeContas->open();
    });
}

void TForm_ConfigLactoAutomac::Processar()
{
    // "02-ABC" gives "02". A QComboBox selects its first item as soon as one is added, so the text
    // is empty only when no branch was loaded.
    const QString filial = ComboBox_Filial->currentText().left(2);
    if (filial.isEmpty())
        return;
    shell::MostraProcessa(QStringLiteral("Aguarde! Replicando Dados..."));
    protegido([&] {
        // The delete choice travels as the text "SIM" or "NAO", without the accent, so these
        // spellings are part of the agreement with the server method.
        m_faturamento->appServer().call(QLatin1String(MetodoReplicar),
                                        {filial, CheckBox_Deletar->isChecked() ? QStringLiteral("SIM") : QStringLiteral("NAO")});
    });
    // Closed before the reload because `abreLancamentos` shows and closes a wait message of its
    // own. The reload also runs after a failed copy, so the grids show what the server holds.
    shell::FechaProcessa();
    abreLancamentos();
}

// Shared screen keys come first; what they do not handle goes to QWidget, which lets the event
// travel on to the parent.
void TForm_ConfigLactoAutomac::keyPressEvent(QKeyEvent *e)
{
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::contas
