/*
 * Lets a user link accounts and cost centres to one supplier and sends each change to the server
 * at once. The constructor creates the datasets, builds the tabs around them and opens the two
 * trees; the supplier's two lists stay closed until PesquisarFornecedor finds a supplier and fills
 * m_cnpj and m_razao. After that, inclui copies a tree's current row into the matching list, and
 * exclui drops a list's current row. The current row of each dataset is the shared state: trees,
 * grids, buttons and methods work from it, so none of them passes a selection on.
 */
#include "finance/accounts/PlanoDeContasECentroDeCusto.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"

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

// The layout makes the group box the parent of conteudo, so the parent conteudo was created with
// holds only until this call.
QWidget *comTitulo(const char *titulo, QWidget *conteudo, QWidget *pai)
{
    auto *g = new QGroupBox(u8(titulo), pai);
    auto *l = new QVBoxLayout(g);
    l->addWidget(conteudo);
    return g;
}

} // namespace

// A null faturamento falls back to the application's shared connection; the tests pass their own
// broker. The order inside matters: datasets come before the grids and trees that show them, and
// the tabs before the connects, because abaDeInclusao is what sets the button members.
TForm_PlanoDeContasECentroDeCusto::TForm_PlanoDeContasECentroDeCusto(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    setObjectName(QStringLiteral("Form_PlanoDeContasECentroDeCusto"));
    setWindowTitle(QStringLiteral("Cadastro de Plano de Conta e Centro de Custos para os Fornecedores"));
    // close() deletes the widget, so an instance that is going to be closed has to live on the
    // heap and nobody may keep its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 560);
    const auto conjunto = [this](const char *nome, const char *provider, const char *sql) {
        return novoConjunto(this, m_faturamento, nome, provider, sql);
    };
    ClientDataSet_Fornecedor = conjunto("ClientDataSet_Fornecedor", "DataSetProvider_Geral", Fornecedor);
    ClientDataSet_CliPlanoConta = conjunto("ClientDataSet_CliPlanoConta", ProviderCliPanoConta, ContasDoFornecedor);
    ClientDataSet_CliCentroCusto = conjunto("ClientDataSet_CliCentroCusto", ProviderCliCentroCusto, CentrosDoFornecedor);
    // the trees are only read here
    ClientDataSet_PlanoDeContas = conjunto("ClientDataSet_PlanoDeContas", "DataSetProvider_Geral", ArvoreDeSaidas);
    ClientDataSet_CentroDeCusto = conjunto("ClientDataSet_CentroDeCusto", "DataSetProvider_Geral", ArvoreDeCentros);
    // Set before the first open and needed again for each supplier, since PesquisarFornecedor
    // closes and reopens the lists. inclui leaves Sequencia blank, and a field still marked
    // required could stop its post.
    for (ClientDataSet *lista : {ClientDataSet_CliPlanoConta, ClientDataSet_CliCentroCusto})
        lista->afterOpen = [](ClientDataSet &ds) {
            // the server gives Sequencia
            for (int i = 0; i < ds.fieldCount(); ++i)
                ds.field(i)->setRequired(false);
        };

    auto *lay = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl1"));
    lay->addWidget(PageControl);
    const auto cabecalho = [this](QWidget *aba, QVBoxLayout *l) {
        auto *rotulo = new QLabel(aba);
        // The number is taken before the label joins the list, so the tabs get Label_Fornecedor1,
        // 2 and 3 in the order they are built.
        rotulo->setObjectName(QStringLiteral("Label_Fornecedor%1").arg(Labels_Fornecedor.size() + 1));
        Labels_Fornecedor << rotulo;
        l->addWidget(rotulo);
    };

    auto *consulta = new QWidget(PageControl);
    auto *lc = new QVBoxLayout(consulta);
    Button_PesquisarFornecedor = new QPushButton(QStringLiteral("Pesquisar Fornecedor"), consulta);
    Button_PesquisarFornecedor->setObjectName(QStringLiteral("Button_PesquisarFornecedor"));
    lc->addWidget(Button_PesquisarFornecedor, 0, Qt::AlignLeft);
    cabecalho(consulta, lc);
    // Shared by the grid on the first tab and the one on the inclusion tab, so both show a list
    // with the same columns.
    const QList<ColunaDaGrade> colunasDoPlano{{"IdPlanoDeContas", "Código", 60}, {"Descricao", "Descrição do Plano de Contas", 300}, {"Tipo", "Tipo", 90}};
    const QList<ColunaDaGrade> colunasDoCentro{{"IdCentroDeCusto", "Código", 60}, {"Descricao", "Descrição do Centro de Custos", 300}};
    lc->addWidget(comTitulo("Plano de Contas cadastrados para este Fornecedor",
                            gradeDeConsulta(ClientDataSet_CliPlanoConta, colunasDoPlano, "DBGrid_PlanoDeContas", consulta), consulta));
    lc->addWidget(comTitulo("Centro de Custos cadastrados para este Fornecedor",
                            gradeDeConsulta(ClientDataSet_CliCentroCusto, colunasDoCentro, "DBGrid_CentroDeCusto", consulta), consulta));
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    // Builds one inclusion tab: tree on the left, buttons in the middle, the supplier's list on
    // the right. visao, incluir and excluir are references to members and are filled here, so both
    // calls have to come before the connects below.
    const auto abaDeInclusao = [&](const char *titulo, const char *rotuloDaArvore, ClientDataSet *arvore, ClientDataSet *lista,
                                   const QList<ColunaDaGrade> &colunas, const char *nomeDaArvore, const char *nomeDaGrade,
                                   ui::DataTreeView *&visao, QPushButton *&incluir, QPushButton *&excluir, const char *nomeIncluir,
                                   const char *nomeExcluir) {
        auto *aba = new QWidget(PageControl);
        auto *la = new QVBoxLayout(aba);
        cabecalho(aba, la);
        auto *meio = new QHBoxLayout;
        visao = new ui::DataTreeView(aba);
        visao->setObjectName(QLatin1String(nomeDaArvore));
        visao->setHeaderHidden(true);
        visao->setTextFields({QStringLiteral("Conta"), QStringLiteral("Descricao")});
        // Level-1 rows carry "0000" as their Parent, so this is the key the top of the tree hangs
        // from.
        visao->setRootKey(QStringLiteral("0000"));
        visao->setDataSet(arvore);
        meio->addWidget(comTitulo(rotuloDaArvore, visao, aba), 1);
        auto *botoes = new QVBoxLayout;
        incluir = new QPushButton(QStringLiteral(">>"), aba);
        incluir->setObjectName(QLatin1String(nomeIncluir));
        excluir = new QPushButton(QStringLiteral("<<"), aba);
        excluir->setObjectName(QLatin1String(nomeExcluir));
        botoes->addStretch();
        botoes->addWidget(incluir);
        botoes->addWidget(excluir);
        botoes->addStretch();
        meio->addLayout(botoes);
        // This grid reads the same dataset as the one on the first tab, so a row added or removed
        // here shows there too, and both share the current row that exclui deletes.
        meio->addWidget(gradeDeConsulta(lista, colunas, nomeDaGrade, aba), 1);
        la->addLayout(meio, 1);
        PageControl->addTab(aba, u8(titulo));
    };
    abaDeInclusao("Incluir/Excluir Plano de Contas", "Planos de Contas Disponíveis", ClientDataSet_PlanoDeContas, ClientDataSet_CliPlanoConta,
                  colunasDoPlano, "DBTreeView_PlanoDeContas", "DBGrid_IncluirPlano", DBTreeView_PlanoDeContas, BitBtn_IncluirPlano,
                  BitBtn_ExcluirPlano, "BitBtn_IncluirPlano", "BitBtn_ExcluirPlano");
    abaDeInclusao("Incluir/Excluir Centro de Custos", "Centros de Custos Disponíveis", ClientDataSet_CentroDeCusto, ClientDataSet_CliCentroCusto,
                  colunasDoCentro, "DBTreeView_CentroDeCusto", "DBGrid_IncluirCentro", DBTreeView_CentroDeCusto, BitBtn_IncluirCentro,
                  BitBtn_ExcluirCentro, "BitBtn_IncluirCentro", "BitBtn_ExcluirCentro");

    connect(Button_PesquisarFornecedor, &QPushButton::clicked, this, [this] { PesquisarFornecedor(); });
    connect(BitBtn_IncluirPlano, &QPushButton::clicked, this, [this] { IncluirPlano(); });
    connect(BitBtn_ExcluirPlano, &QPushButton::clicked, this, [this] { ExcluirPlano(); });
    connect(BitBtn_IncluirCentro, &QPushButton::clicked, this, [this] { IncluirCentro(); });
    connect(BitBtn_ExcluirCentro, &QPushButton::clicked, this, [this] { ExcluirCentro(); });
    // Either tree may fire, by a move or by a change of its data; habilitaInclusao recomputes both
    // buttons, so the handler needn't know which one it was.
    for (ClientDataSet *a : {ClientDataSet_PlanoDeContas, ClientDataSet_CentroDeCusto}) {
        connect(a, &ClientDataSet::scrolled, this, [this] { habilitaInclusao(); });
        connect(a, &ClientDataSet::dataSetChanged, this, [this] { habilitaInclusao(); });
    }
    // Called afresh on each search, so it can be replaced at any time after construction; the
    // tests put in a fixed CNPJ.
    consultaFornecedor = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta Cliente")); };

    // If the first open throws, the second is not reached and that tree stays closed;
    // habilitaInclusao then keeps the button of a closed tree disabled.
    protegido([this] {
        ClientDataSet_PlanoDeContas->open();
        ClientDataSet_CentroDeCusto->open();
    });
    // Called directly as well, so the buttons start in the right state even when the opens failed
    // and no signal came.
    habilitaInclusao();
    PageControl->setCurrentIndex(0);
}

// Allows adding only from a last-level row, known by a filled ContaReduzida ("000000" there, blank
// on groups). A closed or empty tree, or one without that field, counts as no leaf. Whether a
// supplier is chosen is not looked at here: inclui checks that through the list being open.
void TForm_PlanoDeContasECentroDeCusto::habilitaInclusao()
{
    const auto folha = [](ClientDataSet *a) {
        const data::Field *f = a->active() && !a->isEmpty() ? a->findField(QStringLiteral("ContaReduzida")) : nullptr;
        return f && !f->asString().trimmed().isEmpty();
    };
    BitBtn_IncluirPlano->setEnabled(folha(ClientDataSet_PlanoDeContas));
    BitBtn_IncluirCentro->setEnabled(folha(ClientDataSet_CentroDeCusto));
}

void TForm_PlanoDeContasECentroDeCusto::PesquisarFornecedor()
{
    // The cut to 20 characters comes before the trim; a formatted CNPJ has 18, so it fits whole.
    const QString cnpj = consultaFornecedor ? consultaFornecedor().left(20).trimmed() : QString();
    protegido([&] {
        // Closed first so that the open runs the query again with the new parameter.
        ClientDataSet_Fornecedor->close();
        ClientDataSet_Fornecedor->setParam(QStringLiteral("Cnpj"), cnpj);
        ClientDataSet_Fornecedor->open();
        if (ClientDataSet_Fornecedor->isEmpty()) {
            ui::showMessage(u8("Cliente não Encontrado!"));
            return;   // the lists keep their supplier
        }
        // Taken from the row found, not from the look-up's text: this value becomes the key of the
        // rows inclui adds. It is set after the empty check, so labels, lists and m_cnpj keep
        // agreeing when a search finds nothing.
        m_cnpj = ClientDataSet_Fornecedor->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
        m_razao = ClientDataSet_Fornecedor->fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed();
        const QString nome = ClientDataSet_Fornecedor->fieldByName(QStringLiteral("Fantasia"))->asString().trimmed();
        // A blank Fantasia falls back to RazaoSocial, so the label still shows a name after the
        // CNPJ.
        for (QLabel *l : Labels_Fornecedor)
            l->setText(m_cnpj + QStringLiteral(" - ") + (nome.isEmpty() ? m_razao : nome));
        for (ClientDataSet *lista : {ClientDataSet_CliPlanoConta, ClientDataSet_CliCentroCusto}) {
            lista->close();
            lista->setParam(QStringLiteral("Cnpj"), m_cnpj);
            lista->open();
        }
    });
}

// Adds the tree's current row to the list, with its Id going into the field named by campo. An
// open list means a supplier was found, so m_cnpj is filled. comTipo is false for cost centres,
// which have no Tipo to copy.
void TForm_PlanoDeContasECentroDeCusto::inclui(ClientDataSet *lista, ClientDataSet *arvore, const char *campo, bool comTipo)
{
    if (!lista->active() || !arvore->active() || arvore->isEmpty())
        return;
    // Repeats the button's rule, because IncluirPlano and IncluirCentro are public and can be
    // called without the button.
    if (arvore->fieldByName(QStringLiteral("ContaReduzida"))->asString().trimmed().isEmpty())
        return;
    protegido([&] {
        lista->append();
        lista->fieldByName(QStringLiteral("Cnpj"))->setAsString(m_cnpj);
        lista->fieldByName(QLatin1String(campo))->setAsString(arvore->fieldByName(QStringLiteral("Id"))->asString());
        // for display only: the provider stores none of these
        lista->fieldByName(QStringLiteral("Descricao"))->setAsString(arvore->fieldByName(QStringLiteral("Descricao"))->asString());
        if (comTipo)
            lista->fieldByName(QStringLiteral("Tipo"))->setAsString(arvore->fieldByName(QStringLiteral("Tipo"))->asString());
        lista->fieldByName(QStringLiteral("RazaoSocial"))->setAsString(m_razao);
        lista->post();
        // post keeps the row in the local change log and this sends it, with 0 as the number of
        // errors tolerated. A repeated account is refused by the server and reaches the reconcile
        // handler.
        lista->applyUpdates(0);
    });
}

// Removes the list's current row without asking; the check for an empty list matters because there
// is then no row to remove.
void TForm_PlanoDeContasECentroDeCusto::exclui(ClientDataSet *lista)
{
    if (!lista->active() || lista->isEmpty())
        return;
    protegido([&] {
        lista->remove();
        lista->applyUpdates(0);
    });
}

void TForm_PlanoDeContasECentroDeCusto::IncluirPlano() { inclui(ClientDataSet_CliPlanoConta, ClientDataSet_PlanoDeContas, "IdPlanoDeContas", true); }
void TForm_PlanoDeContasECentroDeCusto::ExcluirPlano() { exclui(ClientDataSet_CliPlanoConta); }
void TForm_PlanoDeContasECentroDeCusto::IncluirCentro() { inclui(ClientDataSet_CliCentroCusto, ClientDataSet_CentroDeCusto, "IdCentroDeCusto", false); }
void TForm_PlanoDeContasECentroDeCusto::ExcluirCentro() { exclui(ClientDataSet_CliCentroCusto); }

void TForm_PlanoDeContasECentroDeCusto::keyPressEvent(QKeyEvent *e)
{
    // teclaDaTela gets the key first; one it does not take goes to QWidget, which by default
    // leaves it for the parent widget.
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::contas
