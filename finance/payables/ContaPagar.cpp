/*
 * Runs the payables entry screen: one tab finds payables, the other enters or changes one with its
 * instalments and notes. ClientDataSet_CP holds the payables and, nested in them, instalments,
 * postings, apportionment and notes, so a single applyUpdates sends them together. A new entry
 * goes from Novo through the field exits to PropoeContaECentro and LancarParcelas, which generates
 * the instalments and stores through Confirmar; a bill already paid goes on to PagaJa. The
 * dataset's signals keep the screen in step: scrolled runs leNomes, stateChanged runs Habilita.
 * ClientDataSet_Geral is shared by the short look-ups, and leGeral replaces its rows at each call.
 */
#include "finance/payables/ContaPagar.h"
#include "platform/ui/DateEdit.h"

#include "finance/Consultas.h"
#include "finance/Instalacao.h"
#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/payables/Compromisso.h"
#include "finance/payables/ConsultasDoLancamento.h"
#include "finance/payables/ContaPagarFormaDePagamento.h"
#include "finance/payables/RegrasDoLancamento.h"
#include "pickups/ClienteColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Erro.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::finance::lancamento {

using contas::ColunaDaGrade;
using contas::gradeDeConsulta;
using contas::comum::novoConjunto;
using contas::comum::protegido;
using contas::comum::u8;
using data::ClientDataSet;

namespace {

// The Fornecedor value for a supplier named by hand: with it the user types the name into
// Diversos, with another CNPJ the name is copied there from CLIENTE.
constexpr auto Diverso = "00.000.000/0000-00";
// These two texts are for display. The code tests the combo box's index, 0 for the normal entry
// and 1 for the bill already paid, so the order in which they are added must stay.
const QString NormalTxt = QString::fromUtf8("Lançamento de Contas a Pagar (Normal)");
const QString JaPagaTxt = QString::fromUtf8("Lançamento de Contas a Pagar (Conta já Paga)");

// The button belongs to `pai`, which deletes it; adding it to a layout later places it without
// changing who owns it in the end.
QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// The trim lets a value padded with blanks compare equal to a literal such as "ABERTA", and makes
// a column holding blanks alone count as empty in the isEmpty tests below.
QString campo(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
// Writes into the current record, so the dataset has to be in edit or insert state already;
// callers test isEditing, or call edit() or append() first.
void poe(ClientDataSet *ds, const char *nome, const QVariant &v) { ds->fieldByName(QLatin1String(nome))->setValue(v); }

// The choice dialogs share their frame: a grid, "OK", "Cancelar" and any extra closing button.
void montaEscolha(QDialog *d, ClientDataSet *ds, const QList<ColunaDaGrade> &colunas, const char *nomeDaGrade, const QString &titulo,
                  const QString &extra)
{
    // The dialog hands back no value of its own: after an accept the caller reads the choice from
    // the current record of `ds`, so `ds` must stay open and outlive the dialog.
    d->setWindowTitle(titulo);
    auto *l = new QVBoxLayout(d);
    l->addWidget(gradeDeConsulta(ds, colunas, nomeDaGrade, d), 1);
    auto *b = new QHBoxLayout;
    auto *ok = botao(d, "Button_OK", QStringLiteral("OK"));
    auto *cancela = botao(d, "Button_Cancelar", QStringLiteral("Cancelar"));
    b->addStretch(1);
    b->addWidget(ok);
    b->addWidget(cancela);
    // The extra button rejects just as "Cancelar" does; the caller sees one and the same refusal
    // for both and cannot tell which was pressed.
    if (!extra.isEmpty()) {
        auto *x = botao(d, "Button_NaoEstaAqui", extra);
        b->addWidget(x);
        QObject::connect(x, &QPushButton::clicked, d, &QDialog::reject);
    }
    l->addLayout(b);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(cancela, &QPushButton::clicked, d, &QDialog::reject);
    d->resize(520, 300);
}

} // namespace

// Offered when a supplier has several usual accounts. The extra button lets the user say that none
// fits, and PropoeContaECentro answers a refusal by opening the full account picker.
TForm_MaisDeUmaConta::TForm_MaisDeUmaConta(ClientDataSet *contas, const QString &fornecedor, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_MaisDeUmaConta"));
    montaEscolha(this, contas, {{"IdPlanoDeContas", "Plano", 60}, {"Descricao", "Conta", 360}}, "DBGrid_Contas",
                 u8("Contas Disponíveis para ") + fornecedor.trimmed(), u8("A Conta que procuro não esta aqui"));
}

// Unlike the account's dialog it passes no extra button, and PropoeContaECentro opens no picker
// after a refusal: the cost centre keeps the value it had.
TForm_MaisDeUmCentro::TForm_MaisDeUmCentro(ClientDataSet *centros, const QString &fornecedor, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_MaisDeUmCentro"));
    montaEscolha(this, centros, {{"IdCentroDeCusto", "Centro", 60}, {"Descricao", "Centro de Custo", 360}}, "DBGrid_Centros",
                 u8("Centro de Custos Disponíveis para ") + fornecedor.trimmed(), {});
}

// A null `faturamento` falls back to the application's shared broker. The registered screen
// factory passes no arguments and takes that path, so the connection module has to exist before
// the screen is created.
TForm_ContaPagar::TForm_ContaPagar(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    setObjectName(QStringLiteral("Form_ContaPagar"));
    setWindowTitle(QStringLiteral("Cadastro de Contas a Pagar"));
    // Closing deletes the screen and, with it, its datasets and whatever was not yet applied; a
    // pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 660);
    // The statement given here serves the first open in abreListas. Localizar, PesquisarFornecedor
    // and PagaJa later put their own statements in its place on the same dataset.
    ClientDataSet_CP = novoConjunto(this, m_faturamento, "ClientDataSet_CP", ::cv::finance::consultas::ProviderCP, consultas::CompromissoConta);
    // The configuration is read once, at construction: an installation that enters receipts by
    // hand gets "RECIBO" in the list, and a change of that setting shows when the screen is next
    // created.
    ClientDataSet_Tipos = novoConjunto(this, m_faturamento, "ClientDataSet_Tipos", "DataSetProvider_Geral",
                                       instalacao::lancaReciboNoContasAPagar(shell::Config()) ? consultas::TiposDeContaComRecibo
                                                                                               : consultas::TiposDeConta);
    ClientDataSet_Filiais = novoConjunto(this, m_faturamento, "ClientDataSet_Filiais", "DataSetProvider_Geral", consultas::Filiais);
    ClientDataSet_Geral = novoConjunto(this, m_faturamento, "ClientDataSet_Geral", "DataSetProvider_Geral", consultas::NomeDoFornecedor);

    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    Button_Novo = botao(this, "Button_Novo", QStringLiteral("&Novo F5"));
    Button_Confirmar = botao(this, "Button_Confirmar", QStringLiteral("&Confirmar F6 "));
    Button_Cancelar = botao(this, "Button_Cancelar", QStringLiteral("&Cancelar F7 "));
    Button_Anterior = botao(this, "Button_Anterior", QStringLiteral("F10"));
    Button_Proximo = botao(this, "Button_Proximo", QStringLiteral("F11"));
    Button_Imprimir = botao(this, "Button_Imprimir", QStringLiteral("Imprimir Compromisso   "));
    Button_Ajuda = botao(this, "Button_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = botao(this, "Button_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {Button_Novo, Button_Confirmar, Button_Cancelar, Button_Anterior, Button_Proximo, Button_Imprimir, Button_Ajuda})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(Button_Fechar);
    lay->addLayout(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    lay->addWidget(PageControl, 1);

    // "Consulta"
    auto *consulta = new QWidget(PageControl);
    consulta->setObjectName(QStringLiteral("TabSheet_Consulta"));
    auto *lc = new QVBoxLayout(consulta);
    auto *filtro = new QHBoxLayout;
    ComboBox_ConsultarPor = new QComboBox(consulta);
    ComboBox_ConsultarPor->setObjectName(QStringLiteral("ComboBox_ConsultarPor"));
    ComboBox_ConsultarPor->addItems({QStringLiteral("DOCUMENTO"), QStringLiteral("CONTA"), QStringLiteral("FORNECEDOR")});
    ComboBox_FilialPesquisa = new QComboBox(consulta);
    ComboBox_FilialPesquisa->setObjectName(QStringLiteral("ComboBox_Filial"));
    CheckBox_UsarPeriodo = new QCheckBox(QString::fromUtf8("Usar Período"), consulta);
    CheckBox_UsarPeriodo->setObjectName(QStringLiteral("CheckBox_UsarPeriodo"));
    // The period starts ticked and both dates start on today, so a search on an untouched screen
    // is limited to documents dated today. The box is ticked before its toggled signal is
    // connected, which is harmless because the date fields start enabled.
    CheckBox_UsarPeriodo->setChecked(true);
    // From here to the end of the constructor `data` is this lambda, yet `data::` still reaches
    // the namespace, because a name before `::` is looked up among namespaces and types and skips
    // variables.
    const auto data = [&](const char *nome, const char *dica, QWidget *pai) {
        auto *e = new cv::ui::DateEdit(QDate::currentDate(), pai);
        e->setObjectName(QLatin1String(nome));
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        e->setToolTip(QLatin1String(dica));
        return e;
    };
    DateEdit_Inicial = data("DateEdit_Inicial", "Informe a Data Inicial", consulta);
    DateEdit_Final = data("DateEdit_Final", "Informe a Data Final", consulta);
    filtro->addWidget(new QLabel(QString::fromUtf8("Consultar pôr"), consulta));
    filtro->addWidget(ComboBox_ConsultarPor);
    filtro->addWidget(new QLabel(QStringLiteral("Filial"), consulta));
    filtro->addWidget(ComboBox_FilialPesquisa);
    filtro->addWidget(CheckBox_UsarPeriodo);
    filtro->addWidget(DateEdit_Inicial);
    filtro->addWidget(DateEdit_Final);
    filtro->addStretch(1);
    lc->addLayout(filtro);
    auto *paineis = new QHBoxLayout;
    Panel_Documento = new QGroupBox(QStringLiteral("Documento"), consulta);
    Panel_Documento->setObjectName(QStringLiteral("Panel_Documento"));
    auto *pd = new QHBoxLayout(Panel_Documento);
    Edit_Documento = new QLineEdit(Panel_Documento);
    Edit_Documento->setObjectName(QStringLiteral("Edit_Documento"));
    // A child of the tab and not of Panel_Documento, so hiding that panel does not hide it;
    // MudaTipoDePesquisa decides on it separately and keeps it visible for "CONTA" as well.
    CheckBox_DocumentoIdentico = new QCheckBox(QStringLiteral("Documento Identico"), consulta);
    CheckBox_DocumentoIdentico->setObjectName(QStringLiteral("CheckBox_DocumentoIdentico"));
    pd->addWidget(Edit_Documento, 1);
    Panel_Conta = new QGroupBox(QStringLiteral("Conta"), consulta);
    Panel_Conta->setObjectName(QStringLiteral("Panel_Conta"));
    auto *pc = new QHBoxLayout(Panel_Conta);
    auto *escolheConta = botao(Panel_Conta, "Button_ContaPesquisa", QStringLiteral("..."));
    Label_ContaPesquisa = new QLabel(Panel_Conta);
    Label_ContaPesquisa->setObjectName(QStringLiteral("Label_ContaPesquisa"));
    pc->addWidget(escolheConta);
    pc->addWidget(Label_ContaPesquisa, 1);
    Panel_Fornecedor = new QGroupBox(QStringLiteral("Fornecedor"), consulta);
    Panel_Fornecedor->setObjectName(QStringLiteral("Panel_Fornecedor"));
    auto *pf = new QHBoxLayout(Panel_Fornecedor);
    auto *escolheFornecedor = botao(Panel_Fornecedor, "Button_FornecedorPesquisa", QStringLiteral("..."));
    Label_FornecedorPesquisa = new QLabel(Panel_Fornecedor);
    Label_FornecedorPesquisa->setObjectName(QStringLiteral("Label_FornecedorPesquisa"));
    pf->addWidget(escolheFornecedor);
    pf->addWidget(Label_FornecedorPesquisa, 1);
    Button_Localizar = botao(consulta, "Button_Localizar", QStringLiteral("Localizar"));
    paineis->addWidget(Panel_Documento, 1);
    paineis->addWidget(Panel_Conta, 1);
    paineis->addWidget(Panel_Fornecedor, 1);
    paineis->addWidget(CheckBox_DocumentoIdentico);
    paineis->addWidget(Button_Localizar);
    lc->addLayout(paineis);
    // The grid shows the same dataset that the "Manutenção" tab edits, so moving to a row here
    // loads that payable into the other tab's fields.
    DBGrid_Consulta = gradeDeConsulta(ClientDataSet_CP,
                                      {{"FilialLancamento", "Filial", 50}, {"TipoDeConta", "Tipo de Conta", 150}, {"Chave", "Documento", 140},
                                       {"Diversos", "Fornecedor", 300}, {"DataDaCompra", "Data Compra", 100}, {"ValorDaCompra", "Valor", 110}},
                                      "DBGrid_Consulta", consulta);
    lc->addWidget(DBGrid_Consulta, 3);
    Label_ValorTotal = new QLabel(consulta);
    Label_ValorTotal->setObjectName(QStringLiteral("Label_ValorTotal"));
    lc->addWidget(Label_ValorTotal, 0, Qt::AlignRight);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    // "Manutenção"
    auto *manutencao = new QWidget(PageControl);
    manutencao->setObjectName(QStringLiteral("TabSheet_Manutencao"));
    auto *lm = new QVBoxLayout(manutencao);
    auto *topo = new QHBoxLayout;
    // The three combo boxes of this row are not bound to the dataset. The first steers the flow,
    // the second is handed to the generation of instalments, and the third is written to its field
    // by Confirmar.
    ComboBox_TipoLancamento = new QComboBox(manutencao);
    ComboBox_TipoLancamento->setObjectName(QStringLiteral("ComboBox_TipoLancamento"));
    ComboBox_TipoLancamento->addItems({NormalTxt, JaPagaTxt});
    ComboBox_RealEstimativa = new QComboBox(manutencao);
    ComboBox_RealEstimativa->setObjectName(QStringLiteral("ComboBox_RealEstimativa"));
    ComboBox_RealEstimativa->addItems({QStringLiteral("REAL"), QStringLiteral("ESTIMATIVA")});
    ComboBox_RealEstimativa->setToolTip(QString::fromUtf8("Se o valor Lançado é REAL o é um Valor Estimado"));
    ComboBox_Preferencia = new QComboBox(manutencao);
    ComboBox_Preferencia->setObjectName(QStringLiteral("ComboBox_Preferencia"));
    ComboBox_Preferencia->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("CHEQUE"), QStringLiteral("BOLETO"), QStringLiteral("DEPOSITO"),
                                    QStringLiteral("TRANSFERENCIA"), QStringLiteral("DEBITO EM CONTA"), QStringLiteral("OUTROS")});
    topo->addWidget(new QLabel(QString::fromUtf8("Tipo Lançam..."), manutencao));
    topo->addWidget(ComboBox_TipoLancamento, 2);
    topo->addWidget(new QLabel(QStringLiteral("Real/Estimativa"), manutencao));
    topo->addWidget(ComboBox_RealEstimativa);
    topo->addWidget(new QLabel(QString::fromUtf8("Preferência..."), manutencao));
    topo->addWidget(ComboBox_Preferencia, 1);
    lm->addLayout(topo);
    auto *form = new QFormLayout;
    // These edits are bound to fields of ClientDataSet_CP, but typed text may still be waiting in
    // the control. Code that reads the fields therefore calls ui::commitDataControls first.
    const auto edita = [&](const char *nome, const char *campoDoCP) {
        auto *e = new ui::DBEdit(manutencao);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(ClientDataSet_CP, QLatin1String(campoDoCP));
        return e;
    };
    // Not data-bound either: leNomes moves it to the stored type, and Confirmar writes the chosen
    // one back. Its object name differs from the member's, which matters to anything that finds it
    // by name.
    ComboBox_TipoDeConta = new QComboBox(manutencao);
    ComboBox_TipoDeConta->setObjectName(QStringLiteral("DBLookupComboBox_TipoDeConta"));
    DBEdit_Filial = edita("DBEdit_Filial", "Filial");
    DBEdit_Chave = edita("DBEdit_Chave", "Chave");
    DBEdit_DataDaCompra = edita("DBEdit_DataDaCompra", "DataDaCompra");
    DBEdit_Fornecedor = edita("DBEdit_Fornecedor", "Fornecedor");
    // Read-only, so that the CNPJ comes in through PesquisarFornecedor, which also fetches the
    // supplier's name and checks for a repeated document.
    DBEdit_Fornecedor->setReadOnly(true);
    DBEdit_Diversos = edita("DBEdit_Diversos", "Diversos");
    DBEdit_ValorDaCompra = edita("DBEdit_ValorDaCompra", "ValorDaCompra");
    DBEdit_Parcelas = edita("DBEdit_Parcelas", "Parcelas");
    DBEdit_Multa = edita("DBEdit_Multa", "MultaPorAtraso");
    DBEdit_Juros = edita("DBEdit_Juros", "JurosAoDia");
    DateEdit_PrimeiroVencimento = data("DateEdit_PrimeiroVencimento", "", manutencao);
    Button_Pesquisar = botao(manutencao, "Button_Pesquisar", QStringLiteral("Pesquisar"));
    Button_Pesquisar->setToolTip(QStringLiteral("Pesquisa o Fornecedor da Compra"));
    Label_RazaoSocial = new QLabel(manutencao);
    Label_RazaoSocial->setObjectName(QStringLiteral("Label_RazaoSocial"));
    auto *fornecedor = new QHBoxLayout;
    fornecedor->addWidget(DBEdit_Fornecedor);
    fornecedor->addWidget(Button_Pesquisar);
    fornecedor->addWidget(Label_RazaoSocial, 1);
    fornecedor->addWidget(DBEdit_Diversos, 1);
    form->addRow(QStringLiteral("Tipo de Conta"), ComboBox_TipoDeConta);
    form->addRow(QStringLiteral("Filial"), DBEdit_Filial);
    form->addRow(QStringLiteral("Documento"), DBEdit_Chave);
    form->addRow(QStringLiteral("Data Doc"), DBEdit_DataDaCompra);
    form->addRow(QStringLiteral("Fornecedor"), fornecedor);
    form->addRow(QStringLiteral("Valor da Compra"), DBEdit_ValorDaCompra);
    form->addRow(QStringLiteral("Parcelas"), DBEdit_Parcelas);
    form->addRow(QStringLiteral("Multa"), DBEdit_Multa);
    form->addRow(QStringLiteral("Juros dia"), DBEdit_Juros);
    form->addRow(QString::fromUtf8("1º Vencto"), DateEdit_PrimeiroVencimento);
    lm->addLayout(form);
    Panel_PlanoDeContas = new QGroupBox(manutencao);
    Panel_PlanoDeContas->setObjectName(QStringLiteral("Panel_PlanoDeContas"));
    auto *pp = new QFormLayout(Panel_PlanoDeContas);
    Button_Conta = botao(Panel_PlanoDeContas, "Button_Conta", QStringLiteral("..."));
    Button_Custo = botao(Panel_PlanoDeContas, "Button_Custo", QStringLiteral("..."));
    Label_Conta = new QLabel(Panel_PlanoDeContas);
    Label_Conta->setObjectName(QStringLiteral("Label_Conta"));
    Label_Custo = new QLabel(Panel_PlanoDeContas);
    Label_Custo->setObjectName(QStringLiteral("Label_Custo"));
    auto *lp = new QHBoxLayout;
    lp->addWidget(Button_Conta);
    lp->addWidget(Label_Conta, 1);
    auto *lcu = new QHBoxLayout;
    lcu->addWidget(Button_Custo);
    lcu->addWidget(Label_Custo, 1);
    pp->addRow(QStringLiteral("Plano de Conta"), lp);
    pp->addRow(QStringLiteral("Centro de Custo"), lcu);
    lm->addWidget(Panel_PlanoDeContas);
    Panel_PlanoDeContas->setVisible(shell::Config().UsaPlanoDeContas.trimmed() == QLatin1String("SIM"));
    Button_LancarParcelas = botao(manutencao, "Button_LancarParcelas", QString::fromUtf8("Lançar Parcelas - F8"));
    lm->addWidget(Button_LancarParcelas, 0, Qt::AlignLeft);
    // The two grids of this tab get their models in abreListas, since the nested datasets they
    // show exist once the payables are open.
    DBGrid_Parcelas = new QTableView(manutencao);
    DBGrid_Parcelas->setObjectName(QStringLiteral("DBGrid_Parcelas"));
    lm->addWidget(DBGrid_Parcelas, 1);
    auto *obs = new QHBoxLayout;
    DBGrid_Observacao = new QTableView(manutencao);
    DBGrid_Observacao->setObjectName(QStringLiteral("DBGrid_Observacao"));
    Button_NovaObservacao = botao(manutencao, "Button_NovaObservacao", QString::fromUtf8("Nova Observação"));
    obs->addWidget(DBGrid_Observacao, 1);
    obs->addWidget(Button_NovaObservacao, 0, Qt::AlignTop);
    lm->addLayout(obs, 1);
    PageControl->addTab(manutencao, QString::fromUtf8("Manutenção"));

    connect(Button_Novo, &QPushButton::clicked, this, [this] { Novo(); });
    connect(Button_Confirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(Button_Cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(Button_Anterior, &QPushButton::clicked, this, [this] { protegido([this] { ClientDataSet_CP->prior(); }); });
    connect(Button_Proximo, &QPushButton::clicked, this, [this] { protegido([this] { ClientDataSet_CP->next(); }); });
    connect(Button_Ajuda, &QPushButton::clicked, this, [this] { Ajuda(); });
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { ImprimeAtual(); });
    DBGrid_Consulta->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid_Consulta, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // The menu is built afresh at each request, so its entries are enabled by the rows present
        // at that moment. exec() blocks until a choice is made, which keeps the local menu alive
        // long enough.
        QMenu menu(this);
        const bool temLinhas = ClientDataSet_CP->active() && !ClientDataSet_CP->isEmpty();
        menu.addAction(QStringLiteral("Imprimir Compromisso Selecionado"), this, [this] { ImprimeAtual(); })->setEnabled(temLinhas);
        menu.addAction(QStringLiteral("Imprimir Todos os Compromissos"), this, [this] { ImprimeTodos(); })->setEnabled(temLinhas);
        menu.exec(DBGrid_Consulta->viewport()->mapToGlobal(p));
    });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(Button_Localizar, &QPushButton::clicked, this, [this] { Localizar(); });
    // `activated` fires for the user's choice even when the same item is picked again, so choosing
    // "CONTA" a second time reopens the account picker; changes made by code do not trigger it.
    connect(ComboBox_ConsultarPor, &QComboBox::activated, this, [this] { MudaTipoDePesquisa(); });
    connect(CheckBox_UsarPeriodo, &QCheckBox::toggled, this, [this](bool b) {
        DateEdit_Inicial->setEnabled(b);
        DateEdit_Final->setEnabled(b);
    });
    // Both "..." buttons can share one method because each sits in a panel shown for its own
    // search type, so the type in the combo box already says which picker to open.
    connect(escolheConta, &QPushButton::clicked, this, [this] { MudaTipoDePesquisa(); });
    connect(escolheFornecedor, &QPushButton::clicked, this, [this] { MudaTipoDePesquisa(); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { PesquisarFornecedor(); });
    connect(Button_Conta, &QPushButton::clicked, this, [this] { EscolheConta(); });
    connect(Button_Custo, &QPushButton::clicked, this, [this] { EscolheCentro(); });
    connect(Button_LancarParcelas, &QPushButton::clicked, this, [this] { LancarParcelas(); });
    connect(Button_NovaObservacao, &QPushButton::clicked, this, [this] { NovaObservacao(); });
    // Turning to the bill already paid during an edit forces one instalment: a payable typed with
    // Parcelas 3 goes back to 1, and Habilita then locks the field. This signal also fires when
    // code changes the index.
    connect(ComboBox_TipoLancamento, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i != 0 && ClientDataSet_CP->isEditing())
            poe(ClientDataSet_CP, "Parcelas", 1);
        Habilita();
    });
    // Moving between payables refreshes the names; entering or leaving insert or edit state
    // refreshes the enabling. Code that calls append(), edit(), post() or cancel() thus need not
    // call Habilita itself.
    connect(ClientDataSet_CP, &ClientDataSet::scrolled, this, [this] { leNomes(); });
    connect(ClientDataSet_CP, &ClientDataSet::stateChanged, this, [this] { Habilita(); });
    ui::onFieldExit(ComboBox_TipoDeConta, [this] { SaiDoTipo(); });
    // A number is demanded while editing a type that is numbered by hand. A type with automatic
    // numbering leaves it blank until the save.
    ui::onFieldExit(DBEdit_Chave, [this] {
        if (ClientDataSet_CP->isEditing() && !autoNumerado() && DBEdit_Chave->text().trimmed().isEmpty()) {
            ui::showMessage(QString::fromUtf8("Informe o Número do Documento!"));
            DBEdit_Chave->setFocus();
        }
    });
    // In a new entry, leaving the date opens the supplier look-up as the next step. On a stored
    // payable it does nothing, so passing through the field cannot change the supplier.
    ui::onFieldExit(DBEdit_DataDaCompra, [this] {
        if (ClientDataSet_CP->state() == data::DataSetState::Insert)
            PesquisarFornecedor();
    });
    ui::onFieldExit(DBEdit_Diversos, [this] { SaiDoNomeDiverso(); });
    // The commit comes first because the test reads the field and not the typed text. Writing it
    // as !(value > 0) refuses zero, negative amounts and a value that is not a number. A bill
    // already paid has its account and cost centre proposed right here.
    ui::onFieldExit(DBEdit_ValorDaCompra, [this] {
        ui::commitDataControls(this);
        if (!(ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat() > 0)) {
            ui::showMessage(QString::fromUtf8("Informe um valor válido para o campo (Valor da Compra)!"));
            DBEdit_ValorDaCompra->setFocus();
        } else if (ComboBox_TipoLancamento->currentIndex() == 1) {
            Button_LancarParcelas->setEnabled(true);
            if (ClientDataSet_CP->isEditing())
                PropoeContaECentro();
        }
    });
    // A count that reads as zero or less becomes 1 during an edit, so that the generation has at
    // least one instalment to make: 0 gives 1, while 4 stays 4.
    ui::onFieldExit(DBEdit_Parcelas, [this] {
        ui::commitDataControls(this);
        if (ClientDataSet_CP->isEditing() && ClientDataSet_CP->fieldByName(QStringLiteral("Parcelas"))->asInteger() <= 0)
            poe(ClientDataSet_CP, "Parcelas", 1);
    });
    // In a new entry this exit runs the rest of the chain: account and cost centre, then the
    // instalments, which LancarParcelas also stores. Moving the focus out of the first due date
    // can therefore save the payable, and not just fill in fields.
    ui::onFieldExit(DateEdit_PrimeiroVencimento, [this] {
        if (ClientDataSet_CP->state() != data::DataSetState::Insert)
            return;
        PropoeContaECentro();
        Button_LancarParcelas->setEnabled(true);
        LancarParcelas();
        DBGrid_Observacao->setFocus();
    });

    // The screen is not visible yet, so this call arranges the search panels without opening a
    // look-up.
    MudaTipoDePesquisa();
    abreListas();
}

// Gives the nested dataset behind a field of the parent's current record, opened if needed. Since
// the parent's record decides which rows come, it is called again after moving, as LancarParcelas
// does for the postings of each instalment. Code that adds rows goes through here, because it
// leaves the link columns blank and a required blank column would stop the post.
ClientDataSet *TForm_ContaPagar::aninhado(ClientDataSet *ds, const char *nome)
{
    ClientDataSet *d = ds->fieldByName(QLatin1String(nome))->nestedDataSet();
    if (!d->active())
        d->open();
    // the links come from the payable on the server
    for (const char *k : {"FilialLancamento", "Controle"})
        if (data::Field *f = d->findField(QLatin1String(k)))
            f->setRequired(false);
    return d;
}

// After every open of the payables: money in the Brazilian mask, the nested grids on the new
// nested datasets and the enabling that follows the current instalment.
void TForm_ContaPagar::formataValores()
{
    for (const char *nome : {"ValorDaCompra", "MultaPorAtraso", "JurosAoDia"})
        if (data::Field *f = ClientDataSet_CP->findField(QLatin1String(nome)))
            f->setDisplayFormat(QStringLiteral("###,##0.00"));
    ClientDataSet *dup = aninhado(ClientDataSet_CP, "SQLDataSet_CPDuplicata");
    // On the first call, from abreListas, the grids have no models yet: the cast gives null, the
    // step is skipped and abreListas attaches the datasets itself. Later opens need this step, or
    // the grids would stay on the previous nested datasets.
    if (auto *m = qobject_cast<data::DataSetModel *>(DBGrid_Parcelas->model()))
        m->setDataSet(dup);
    if (auto *m = qobject_cast<data::DataSetModel *>(DBGrid_Observacao->model()))
        m->setDataSet(aninhado(ClientDataSet_CP, "SQLDataSet_CPObs"));
    // each open brings new nested datasets: the enabling follows the current one only
    disconnect(m_parcelaAtual);
    m_parcelaAtual = connect(dup, &ClientDataSet::scrolled, this, [this] { Habilita(); });
    Habilita();
}

// Derives the enabling from two states. `entrando` is true while a new payable is inserted;
// `aberta` is also true in an edit, or when the current instalment is "ABERTA". Browsing with a
// "LIQUIDADA" instalment selected locks the type, branch and date, and moving to an open one frees
// them. The rules run in order and the last wins, so the block for a bill already paid must stay
// at the end.
void TForm_ContaPagar::Habilita()
{
    const bool entrando = ClientDataSet_CP->state() == data::DataSetState::Insert;
    bool aberta = ClientDataSet_CP->isEditing();
    if (!aberta && ClientDataSet_CP->active() && !ClientDataSet_CP->isEmpty()) {
        // Asks the field for the nested dataset directly instead of through aninhado, so that
        // working out the enabling does not itself open a dataset. One that is closed simply
        // counts as not open for changes.
        ClientDataSet *dup = ClientDataSet_CP->fieldByName(QStringLiteral("SQLDataSet_CPDuplicata"))->nestedDataSet();
        aberta = dup->active() && !dup->isEmpty() && campo(dup, "SituacaoDaDuplicata") == QLatin1String("ABERTA");
    }
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_Multa, DBEdit_Juros, ComboBox_TipoDeConta, DBEdit_Filial, DBEdit_DataDaCompra,
                                                       DBGrid_Parcelas})
        w->setEnabled(aberta);
    // Stays locked for a type with automatic numbering even on an open payable, because Confirmar
    // blanks the number and the server supplies it.
    DBEdit_Chave->setEnabled(aberta && !autoNumerado());
    // Amount, count, supplier, account and cost centre are what the instalments and their
    // apportionment are made from, so they can be touched while the payable is being inserted and
    // not on a stored one.
    for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_ValorDaCompra, DBEdit_Parcelas, Button_Conta, Button_Custo, Button_Pesquisar,
                                                       DBEdit_Diversos})
        w->setEnabled(entrando);
    // a bill already paid has one instalment, without fine or interest
    if (ComboBox_TipoLancamento->currentIndex() == 1)
        for (QWidget *w : std::initializer_list<QWidget *>{DBEdit_Parcelas, DBEdit_Multa, DBEdit_Juros})
            w->setEnabled(false);
}

// Opens the datasets in the order they depend on: the payables first, so that their fields and
// nested datasets exist, then the grid models over those, and last the lists behind the combo
// boxes.
void TForm_ContaPagar::abreListas()
{
    protegido([this] {
        ClientDataSet_CP->setParam(QStringLiteral("P0"), QString());
        ClientDataSet_CP->setParam(QStringLiteral("P1"), QString());
        ClientDataSet_CP->open();
        ClientDataSet_CP->fieldByName(QStringLiteral("Controle"))->setRequired(false);
        formataValores();
        auto *parcelas = new data::DataSetModel(DBGrid_Parcelas);
        parcelas->setColumns({{QStringLiteral("Ordem"), QStringLiteral("Ordem"), 80, {}},
                              {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 100, {}},
                              {QStringLiteral("Valor"), QStringLiteral("Valor"), 100, {}},
                              {QStringLiteral("SituacaoDaDuplicata"), QString::fromUtf8("Situação"), 120, {}},
                              {QStringLiteral("RealOuEstimativa"), QStringLiteral("Real/Estimativa"), 100, {}}});
        // Instalments come from LancarParcelas and are not typed here, hence the read-only grid.
        // The notes' model below is left editable, as the text of a new note is typed straight
        // into its row.
        parcelas->setReadOnly(true);
        parcelas->setDataSet(aninhado(ClientDataSet_CP, "SQLDataSet_CPDuplicata"));
        DBGrid_Parcelas->setModel(parcelas);
        auto *obs = new data::DataSetModel(DBGrid_Observacao);
        obs->setColumns({{QStringLiteral("Linha"), QStringLiteral("Linha"), 50, {}},
                         {QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 500, {}}});
        obs->setDataSet(aninhado(ClientDataSet_CP, "SQLDataSet_CPObs"));
        DBGrid_Observacao->setModel(obs);
        ClientDataSet_Tipos->open();
        ComboBox_TipoDeConta->clear();
        // The dataset stays open after the combo box is filled, because autoNumerado looks up the
        // chosen type in it later.
        for (ClientDataSet_Tipos->first(); !ClientDataSet_Tipos->eof(); ClientDataSet_Tipos->next())
            ComboBox_TipoDeConta->addItem(campo(ClientDataSet_Tipos, "TipoDeConta"));
        ClientDataSet_Filiais->open();
        QList<Filial> filiais;
        for (ClientDataSet_Filiais->first(); !ClientDataSet_Filiais->eof(); ClientDataSet_Filiais->next())
            filiais << Filial{campo(ClientDataSet_Filiais, "Filial"), campo(ClientDataSet_Filiais, "Sigla")};
        ComboBox_FilialPesquisa->addItems(filiaisDaPesquisa(filiais, shell::Config().Nivel, shell::Config().Filial));
    });
}

QString TForm_ContaPagar::tipoEscolhido() const { return ComboBox_TipoDeConta->currentText().trimmed(); }

// Goes by the type shown in the combo box, not by the payable's stored field, so it is right
// during an entry before Confirmar has written the type. Anything other than "SIM", blank
// included, means the number is typed by hand.
bool TForm_ContaPagar::autoNumerado() const
{
    const QVariant v = ClientDataSet_Tipos->lookup(QStringLiteral("TipoDeConta"), tipoEscolhido(), QStringLiteral("AutoNumeracaoDoc"));
    return v.toString().trimmed() == QLatin1String("SIM");
}

// The supplier look-up, with the inclusion of a new one on the spot; empty when none was chosen.
QString TForm_ContaPagar::escolheFornecedor()
{
    // At most the first 20 characters of the answer are taken as the CNPJ; a formatted one such as
    // 00.000.000/0000-00 has 18, and the trim drops the padding that is left.
    const QString cnpj = shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta Fornecedor")).left(20).trimmed();
    // The question is asked only when the look-up gave nothing, thanks to the short circuit. A
    // "no" returns the empty text, which callers treat as a cancelled choice.
    if (!cnpj.isEmpty() || !ui::askYesNo(QStringLiteral("Incluir o Fornecedor agora ? ")))
        return cnpj;
    return pickups::CadastraClienteDaColeta(QString::fromUtf8("Inclusão"), QString(), QStringLiteral("TELEFONE DE COMERCIAL"),
                                            QString::fromUtf8("Inclusão de Fornecedores"), QStringLiteral("Fornecedor"))
        .trimmed();
}

// The general dataset reopened on `sql` with its parameters.
void TForm_ContaPagar::leGeral(const char *sql, const data::Params &params)
{
    // The result stays open for the caller until the next call. leNomes also comes through here,
    // so whatever is needed from a row has to be read out before anything that may run it.
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QLatin1String(sql));
    for (const data::Param &k : params)
        ClientDataSet_Geral->setParam(k.name, k.value);
    ClientDataSet_Geral->open();
}

// First shows the panel of the chosen search type, then opens the matching picker and remembers
// the choice for Localizar. For "DOCUMENTO" there is nothing to pick.
void TForm_ContaPagar::MudaTipoDePesquisa()
{
    const QString tipo = ComboBox_ConsultarPor->currentText();
    Panel_Documento->setVisible(tipo == QLatin1String("DOCUMENTO"));
    Panel_Conta->setVisible(tipo == QLatin1String("CONTA"));
    Panel_Fornecedor->setVisible(tipo == QLatin1String("FORNECEDOR"));
    CheckBox_DocumentoIdentico->setVisible(tipo != QLatin1String("FORNECEDOR"));
    // Stops here while the screen is being built; without this test a picker could open before the
    // screen is shown.
    if (!isVisible())
        return;
    if (tipo == QLatin1String("CONTA")) {
        const QString id = contas::SelecionaPlanoDeContas(QStringLiteral("SAIDAS"), m_faturamento);
        // A cancelled picker keeps the account chosen earlier together with its label, so the two
        // go on matching; the supplier's branch below does the same.
        if (id.isEmpty())
            return;
        m_contaPesquisa = id;
        protegido([&] {
            leGeral(consultas::NomeDaConta, {{QStringLiteral("P0"), id}});
            Label_ContaPesquisa->setText(campo(ClientDataSet_Geral, "Descricao"));
        });
    } else if (tipo == QLatin1String("FORNECEDOR")) {
        const QString cnpj = escolheFornecedor();
        if (cnpj.isEmpty())
            return;
        m_fornecedorPesquisa = cnpj;
        protegido([&] {
            leGeral(consultas::FornecedorDaPesquisa, {{QStringLiteral("P0"), m_fornecedorPesquisa}});
            Label_FornecedorPesquisa->setText(campo(ClientDataSet_Geral, "RazaoSocial"));
        });
    }
}

// Copies the search tab into a Pesquisa, has consultaDeLocalizar turn it into a statement with
// parameters, and reopens the payables on it. The entry tab shares this dataset, so a search also
// replaces the payable shown there.
void TForm_ContaPagar::Localizar()
{
    Pesquisa p;
    const QString tipo = ComboBox_ConsultarPor->currentText();
    p.tipo = tipo == QLatin1String("CONTA") ? TipoDePesquisa::Conta
             : tipo == QLatin1String("FORNECEDOR") ? TipoDePesquisa::Fornecedor
                                                   : TipoDePesquisa::Documento;
    p.filial = ComboBox_FilialPesquisa->currentText();
    p.usarPeriodo = CheckBox_UsarPeriodo->isChecked();
    p.inicio = DateEdit_Inicial->date();
    p.fim = DateEdit_Final->date();
    // The document is read from its field and upper-cased, while supplier and account come from
    // the last picks kept by MudaTipoDePesquisa; without a pick those two are still empty.
    p.documento = Edit_Documento->text().toUpper();
    p.identico = CheckBox_DocumentoIdentico->isChecked();
    p.fornecedor = m_fornecedorPesquisa;
    p.conta = m_contaPesquisa;
    const Consulta q = consultaDeLocalizar(p);
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Base de Dados"));
    protegido([&] {
        ClientDataSet_CP->close();
        ClientDataSet_CP->setCommandText(q.sql);
        for (const data::Param &k : q.params)
            ClientDataSet_CP->paramByName(k.name) = k;
        ClientDataSet_CP->open();
        // Has to follow the open: the mask, the grids' datasets and the signal of the current
        // instalment all belong to the objects the new open created.
        formataValores();
    });
    shell::FechaProcessa();
    double total = 0;
    // With the dataset closed the total stays 0 and no "nothing found" message appears, since that
    // message is for a search that ran and brought no rows.
    if (ClientDataSet_CP->active()) {
        // Adds up by row index instead of stepping with next(), which would emit scrolled and make
        // leNomes query the names for row after row. Payables of 1000 and 250.5 give 1250.5, shown
        // with two decimals.
        for (int i = 0; i < ClientDataSet_CP->recordCount(); ++i)
            total += ClientDataSet_CP->valueAt(i, ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))).toDouble();
        ClientDataSet_CP->first();
    }
    Label_ValorTotal->setText(QStringLiteral("Valor Total de Contas ") + text::formatFloat(QStringLiteral("###,##0.00"), total));
    if (ClientDataSet_CP->active() && ClientDataSet_CP->isEmpty())
        ui::showMessage(QString::fromUtf8("Não foi Localizado nenhuma conta para os dados Informado"));
}

// Brings what is not data-bound in line with the current payable: the type combo box and the names
// of account and cost centre. It runs on each scroll and is called directly by the code that
// changes the account or cost centre, as those changes move no record.
void TForm_ContaPagar::leNomes()
{
    if (!ClientDataSet_CP->active() || ClientDataSet_CP->isEmpty()) {
        Label_RazaoSocial->clear();
        Label_Conta->clear();
        Label_Custo->clear();
        return;
    }
    protegido([this] {
        // a payable moved to shows its stored name in the name field
        Label_RazaoSocial->hide();
        DBEdit_Diversos->show();
        const int i = ComboBox_TipoDeConta->findText(campo(ClientDataSet_CP, "TipoDeConta"));
        if (i >= 0)
            ComboBox_TipoDeConta->setCurrentIndex(i);
        // isVisible() is also false while the other tab is in front, so the configuration has the
        // last word: the names are skipped when the panel is not on show and the installation does
        // not use the chart.
        if (!Panel_PlanoDeContas->isVisible() && shell::Config().UsaPlanoDeContas.trimmed() != QLatin1String("SIM"))
            return;
        // Fills four texts, in the order Id, Conta, ContaReduzida, Descricao, and the label. They
        // are cleared first, so an id that is empty, "0000" or without a record leaves destino[0]
        // empty; LancarParcelas takes that as "not found" and otherwise copies the four into the
        // apportionment rows. The order here and there must agree.
        const auto nome = [this](const char *sql, const QString &id, QString *destino, QLabel *rotulo) {
            for (int k = 0; k < 4; ++k)
                destino[k].clear();
            rotulo->clear();
            if (id.isEmpty() || id == QLatin1String("0000"))
                return;
            leGeral(sql, {{QStringLiteral("P0"), id}});
            if (ClientDataSet_Geral->isEmpty())
                return;
            destino[0] = campo(ClientDataSet_Geral, "Id");
            destino[1] = campo(ClientDataSet_Geral, "Conta");
            destino[2] = campo(ClientDataSet_Geral, "ContaReduzida");
            destino[3] = campo(ClientDataSet_Geral, "Descricao");
            rotulo->setText(destino[0] + QStringLiteral("  ") + destino[1] + QStringLiteral("  ") + destino[3]);
        };
        nome(consultas::NomeDaConta, campo(ClientDataSet_CP, "Conta"), m_nomeConta, Label_Conta);
        nome(consultas::NomeDoCentro, campo(ClientDataSet_CP, "Custo"), m_nomeCentro, Label_Custo);
    });
}

// Starts a payable with the defaults that contaNova derives from the user's branch, the local date
// and the server's date. Nothing is sent yet: the record stays in insert state until Confirmar
// posts and applies it.
void TForm_ContaPagar::Novo()
{
    PageControl->setCurrentIndex(1);
    protegido([this] {
        // An entry or edit under way is dropped without a question, so F5 in the middle of one
        // starts over.
        if (ClientDataSet_CP->isEditing())
            ClientDataSet_CP->cancel();
        const QDate servidor = m_faturamento->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        const ContaNova n = contaNova(shell::Config().Filial, QDate::currentDate(), servidor);
        // Entering insert state makes stateChanged run Habilita, which frees the fields reserved
        // for a new payable; the values can be written only after this line.
        ClientDataSet_CP->append();
        poe(ClientDataSet_CP, "FilialLancamento", n.filialLancamento);
        // a placeholder: the server's numbering gives the stored key on the apply
        poe(ClientDataSet_CP, "Controle", QTime::currentTime().toString(QStringLiteral("HHmmss")));
        poe(ClientDataSet_CP, "DataDaCompra", QDateTime(n.dataDaCompra, QTime(0, 0)));
        poe(ClientDataSet_CP, "Filial", n.filial);
        poe(ClientDataSet_CP, "Parcelas", n.parcelas);
        poe(ClientDataSet_CP, "MultaPorAtraso", n.multaPorAtraso);
        poe(ClientDataSet_CP, "JurosAoDia", n.jurosAoDia);
        poe(ClientDataSet_CP, "ValorDaCompra", n.valorDaCompra);
        poe(ClientDataSet_CP, "Conta", n.conta);
        poe(ClientDataSet_CP, "Custo", n.custo);
        // The date, the combo box and the labels are not bound to the record, so append() does not
        // reset them and they would go on showing the previous payable's values.
        DateEdit_PrimeiroVencimento->setDate(n.primeiroVencimento);
        ComboBox_RealEstimativa->setCurrentIndex(0);
        Label_Conta->clear();
        Label_Custo->clear();
        Label_RazaoSocial->clear();
    });
    ComboBox_TipoDeConta->setFocus();
}

// Checks, posts and applies the payable with all its nested rows. It returns true only when the
// server accepted everything; LancarParcelas relies on that before paying a bill at once. A closed
// dataset or a failed check gives false with nothing sent.
bool TForm_ContaPagar::Confirmar()
{
    if (!ClientDataSet_CP->active())
        return false;
    ui::commitDataControls(this);
    // The values are gathered after the commit, so the check sees what was just typed. The account
    // is later written back from this same copy, the one the check worked on.
    ContaParaGravar c{campo(ClientDataSet_CP, "Fornecedor"), campo(ClientDataSet_CP, "Conta"),     campo(ClientDataSet_CP, "Filial"),
                      campo(ClientDataSet_CP, "Chave"),      autoNumerado(),
                      ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat(),
                      ClientDataSet_CP->fieldByName(QStringLiteral("Parcelas"))->asInteger()};
    // A result here means a refusal: it carries the message and the field to return to. A missing
    // supplier opens the look-up instead of taking the focus, because that field cannot be typed
    // into.
    if (const auto r = verificaAntesDeGravar(c)) {
        ui::showMessage(r->mensagem);
        switch (r->campo) {
        case CampoDaVerificacao::Fornecedor: PesquisarFornecedor(); break;
        case CampoDaVerificacao::Filial: DBEdit_Filial->setFocus(); break;
        case CampoDaVerificacao::Documento:
            // The number may be locked at this point, and a disabled field cannot take the focus,
            // so it is enabled first.
            DBEdit_Chave->setEnabled(true);
            DBEdit_Chave->setFocus();
            break;
        case CampoDaVerificacao::ValorDaCompra: DBEdit_ValorDaCompra->setFocus(); break;
        case CampoDaVerificacao::Parcelas: DBEdit_Parcelas->setFocus(); break;
        }
        return false;
    }
    bool gravou = false;
    protegido([&] {
        if (!ClientDataSet_CP->isEditing())
            ClientDataSet_CP->edit();
        poe(ClientDataSet_CP, "Conta", c.conta);
        // The type and, further down, the preferred way of payment come from combo boxes that are
        // not bound to the record; without these lines the stored payable would not carry what the
        // screen shows.
        poe(ClientDataSet_CP, "TipoDeConta", tipoEscolhido());
        if (c.tipoAutoNumerado)
            poe(ClientDataSet_CP, "Chave", QString());   // the server gives the number
        poe(ClientDataSet_CP, "FreferenciaPagamento", ComboBox_Preferencia->currentText().trimmed());
        ClientDataSet_CP->post();
        // Set before the apply, since it is during applyUpdates that refused records are reported
        // through it.
        ClientDataSet_CP->onReconcileError = [](data::ReconcileEvent &e) { return shell::TrataRecusaDoServidor(e); };
        // Zero is the number of errors tolerated, and the result is the number found: one refused
        // record gives 1, so `gravou` stays false. It also stays false when an exception cuts the
        // block short before this line.
        gravou = ClientDataSet_CP->applyUpdates(0) == 0;
    });
    leNomes();
    return gravou;
}

// Two levels are undone. cancel() drops the record still being edited, and cancelUpdates() then
// discards changes already posted locally but not accepted by the server, such as generated
// instalments whose save was refused.
void TForm_ContaPagar::Cancelar()
{
    protegido([this] {
        if (ClientDataSet_CP->isEditing())
            ClientDataSet_CP->cancel();
        ClientDataSet_CP->cancelUpdates();
    });
}

// Puts the chosen supplier and name into the payable. It returns false in one case: the user
// declined a repeated document and the screen now lists the stored ones. A cancelled choice
// changes nothing and returns true.
bool TForm_ContaPagar::PesquisarFornecedor()
{
    const QString cnpj = escolheFornecedor();
    if (cnpj.isEmpty())
        return true;
    // Carries the answer out of the block below, where a `return` leaves the lambda and not the
    // method.
    bool segue = true;
    protegido([&] {
        if (!ClientDataSet_CP->isEditing())
            ClientDataSet_CP->edit();
        poe(ClientDataSet_CP, "Fornecedor", cnpj.trimmed());
        leGeral(consultas::NomeDoFornecedor, {{QStringLiteral("P0"), cnpj.trimmed()}});
        const QString razao = ClientDataSet_Geral->isEmpty() ? QString() : campo(ClientDataSet_Geral, "RazaoSocial");
        // A number given by the server is still blank here, so there is nothing to compare. For a
        // typed one, type, number and supplier together decide whether the document is a repeat;
        // the same number from another supplier is not.
        if (!autoNumerado()) {
            const data::Params doc{{QStringLiteral("TipoDeConta"), tipoEscolhido()},
                                   {QStringLiteral("Chave"), campo(ClientDataSet_CP, "Chave")},
                                   {QStringLiteral("Fornecedor"), cnpj.trimmed()}};
            leGeral(consultas::DocumentosRepetidos, doc);
            if (ClientDataSet_Geral->field(0)->asInteger() > 0) {
                if (!ui::askYesNo(QString::fromUtf8("Já existe um Documento com este número para este fornecedor!\rDeseja continuar mesmo assim?"))) {
                    // Declining discards the new entry and reopens the payables on the documents
                    // that match. The statement takes the same three parameters as the count, so
                    // `doc` serves both.
                    ClientDataSet_CP->cancel();
                    ClientDataSet_CP->close();
                    ClientDataSet_CP->setCommandText(QLatin1String(consultas::ContasDoDocumento));
                    for (const data::Param &k : doc)
                        ClientDataSet_CP->setParam(k.name, k.value);
                    ClientDataSet_CP->open();
                    formataValores();
                    segue = false;
                    return;
                }
                DBEdit_Chave->setFocus();
            }
        }
        // A registered supplier's name is copied into Diversos and shown as a label in the edit's
        // place, so it is not retyped. For the supplier named by hand the edit comes back and
        // takes the focus, with a reminder while it is blank.
        if (cnpj.trimmed() != QLatin1String(Diverso)) {
            Label_RazaoSocial->setText(razao);
            Label_RazaoSocial->show();
            DBEdit_Diversos->hide();
            poe(ClientDataSet_CP, "Diversos", razao);
            DBEdit_ValorDaCompra->setFocus();
        } else {
            Label_RazaoSocial->hide();
            DBEdit_Diversos->show();
            DBEdit_Diversos->setFocus();
            if (campo(ClientDataSet_CP, "Diversos").isEmpty())
                ui::showMessage(QStringLiteral("Voce precisa informar o nome deste Fornecedor!"));
        }
    });
    return segue;
}

// Sends a blank type back to its field. For a type with automatic numbering it locks the number
// and clears what was typed, so that a leftover number is not taken for the document's own.
void TForm_ContaPagar::SaiDoTipo()
{
    if (tipoEscolhido().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe o Tipo de Conta!"));
        ComboBox_TipoDeConta->setFocus();
        return;
    }
    const bool auto_ = autoNumerado();
    DBEdit_Chave->setEnabled(!auto_);
    if (auto_ && ClientDataSet_CP->isEditing())
        poe(ClientDataSet_CP, "Chave", QString());   // the number is given at the save
}

// Applies to the supplier named by hand; with another one, or outside an edit, it returns true at
// once. The name is committed before the test, and false means the focus was sent back to it.
bool TForm_ContaPagar::SaiDoNomeDiverso()
{
    if (!ClientDataSet_CP->isEditing() || campo(ClientDataSet_CP, "Fornecedor") != QLatin1String(Diverso))
        return true;
    ui::commitDataControls(this);
    if (campo(ClientDataSet_CP, "Diversos").isEmpty()) {
        ui::showMessage(QString::fromUtf8("Informe a Razão Social do Fornecedor!"));
        DBEdit_Diversos->setFocus();
        return false;
    }
    DBEdit_ValorDaCompra->setFocus();
    return true;
}

// An empty id becomes "0000", meaning no account, so cancelling the picker in EscolheConta clears
// the account instead of keeping the old one. leNomes then refreshes the label and the texts used
// for the apportionment. The payable must be in edit state.
void TForm_ContaPagar::poeConta(const QString &id)
{
    poe(ClientDataSet_CP, "Conta", id.isEmpty() ? QStringLiteral("0000") : id);
    leNomes();
}
// The same rule for the cost centre: an empty choice stores "0000" and empties the name texts.
void TForm_ContaPagar::poeCentro(const QString &id)
{
    poe(ClientDataSet_CP, "Custo", id.isEmpty() ? QStringLiteral("0000") : id);
    leNomes();
}

// Does nothing outside an edit. After the choice the focus moves to the cost centre's button, the
// next step of the entry, provided that button can take it.
void TForm_ContaPagar::EscolheConta()
{
    if (!ClientDataSet_CP->isEditing())
        return;
    poeConta(contas::SelecionaPlanoDeContas(QStringLiteral("SAIDAS"), m_faturamento));
    if (Button_Custo->isEnabled())
        Button_Custo->setFocus();
}

void TForm_ContaPagar::EscolheCentro()
{
    if (!ClientDataSet_CP->isEditing())
        return;
    poeCentro(contas::SelecionaCentroDeCusto());
}

// Proposes the supplier's usual account and then the usual cost centre, by the same rule: none
// opens the picker, exactly one is taken without asking, several open a choice dialog. A supplier
// with one account and three centres gets the account filled in silently and one dialog. The value
// is demanded first.
void TForm_ContaPagar::PropoeContaECentro()
{
    ui::commitDataControls(this);
    if (!(ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat() > 0)) {
        ui::showMessage(QString::fromUtf8("Informe um Valor válido para o campo Valor da Prestação !"));
        DBEdit_ValorDaCompra->setFocus();
        return;
    }
    if (!ClientDataSet_CP->isEditing())
        ClientDataSet_CP->edit();
    // Without the chart of accounts both ids are set to "0000", and no picker or dialog is opened.
    if (shell::Config().UsaPlanoDeContas.trimmed() != QLatin1String("SIM")) {
        poe(ClientDataSet_CP, "Conta", QStringLiteral("0000"));
        poe(ClientDataSet_CP, "Custo", QStringLiteral("0000"));
        return;
    }
    const QString fornecedor = campo(ClientDataSet_CP, "Fornecedor"), diversos = campo(ClientDataSet_CP, "Diversos");
    // A dataset of its own, not ClientDataSet_Geral: poeConta runs leNomes, which can reopen the
    // general one and would replace the list while it is still in use.
    ClientDataSet lista;
    lista.setRemoteServer(m_faturamento);
    lista.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    const auto abre = [&](const char *sql) {
        lista.close();
        lista.setCommandText(QLatin1String(sql));
        lista.setParam(QStringLiteral("Cnpj"), fornecedor);
        lista.open();
    };
    bool seguir = true;
    protegido([&] {
        abre(consultas::ContasDoFornecedor);
        if (lista.isEmpty()) {
            EscolheConta();
        } else if (lista.recordCount() == 1) {
            poeConta(campo(&lista, "IdPlanoDeContas"));
        } else {
            TForm_MaisDeUmaConta d(&lista, diversos, this);
            if (ui::runModal(d) == QDialog::Accepted) {
                // The row on which the dialog was accepted is the list's current record, so it is
                // read here, before `abre` reuses the list for the cost centres.
                poeConta(campo(&lista, "IdPlanoDeContas"));
            } else {
                if (DBEdit_Juros->isEnabled())
                    DBEdit_Juros->setFocus();
                EscolheConta();
            }
        }
        abre(consultas::CentrosDoFornecedor);
        if (lista.isEmpty()) {
            EscolheCentro();
        } else if (lista.recordCount() == 1) {
            poeCentro(campo(&lista, "IdCentroDeCusto"));
        } else {
            TForm_MaisDeUmCentro d(&lista, diversos, this);
            if (ui::runModal(d) == QDialog::Accepted)
                poeCentro(campo(&lista, "IdCentroDeCusto"));
            else if (DBEdit_Juros->isEnabled())
                DBEdit_Juros->setFocus();
        }
    });
    (void)seguir;
}

// Generates the instalments of the current payable and stores it. The checks come first, and any
// of them can stop the method: account and cost centre, the user's confirmation, the value, and
// payments already made. Old rows are removed after all have passed, so a refusal leaves the
// payable's instalments as they were.
void TForm_ContaPagar::LancarParcelas()
{
    if (!ClientDataSet_CP->active() || ClientDataSet_CP->isEmpty())
        return;
    ui::commitDataControls(this);
    // Refreshes m_nomeConta and m_nomeCentro from the current ids. Their first text tells the next
    // check whether the record exists, and all of them go into the apportionment rows; stale texts
    // would name another account.
    leNomes();
    const QString falta = faltaNoRateio(shell::Config().UsaPlanoDeContas.trimmed() == QLatin1String("SIM"),
                                        campo(ClientDataSet_CP, "Conta"), !m_nomeConta[0].isEmpty(),
                                        campo(ClientDataSet_CP, "Custo"), !m_nomeCentro[0].isEmpty());
    if (!falta.isEmpty()) {
        ui::showMessage(falta);
        return;
    }
    const QDate primeiro = DateEdit_PrimeiroVencimento->date();
    const QString pergunta = perguntaDaGeracao(DBEdit_Parcelas->text(), primeiro);
    // An empty question means there is nothing to confirm and the generation goes on; a "no"
    // returns to the first due date.
    if (!pergunta.isEmpty() && !ui::askYesNo(pergunta)) {
        DateEdit_PrimeiroVencimento->setFocus();
        return;
    }
    const double valor = ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat();
    if (!(valor > 0)) {
        ui::showMessage(QString::fromUtf8("Informe um valor válido para o campo (Valor da Prestação)!"));
        DBEdit_ValorDaCompra->setFocus();
        return;
    }
    ClientDataSet *dup = aninhado(ClientDataSet_CP, "SQLDataSet_CPDuplicata");
    QList<ParcelaExistente> existentes;
    for (dup->first(); !dup->eof(); dup->next()) {
        ClientDataSet *cc = aninhado(dup, "SQLDataSet_CPDuplicataCC");
        // "001" is the code of the opening posting that this method itself writes, so another code
        // shows that the instalment has moved since. Postings 001 and 002 give true, 001 alone
        // gives false.
        bool pagamento = false;
        for (cc->first(); !cc->eof(); cc->next())
            pagamento = pagamento || campo(cc, "CodigoDeLancamento") != QLatin1String("001");
        existentes << ParcelaExistente{campo(dup, "SituacaoDaDuplicata"), dup->fieldByName(QStringLiteral("Desconto"))->asFloat(),
                                       dup->fieldByName(QStringLiteral("Adiantamento"))->asFloat(), pagamento};
    }
    // The collected situations, discounts, advances and postings decide whether the instalments
    // may be replaced. This must stay ahead of the removals below, which also delete the postings.
    if (regeracaoRecusada(existentes)) {
        ui::showMessage(QString::fromUtf8(MensagemParcelasPagas));
        return;
    }
    shell::MostraProcessa(QString::fromUtf8("Agaurde o Lançamento das Plarcelas!"));
    protegido([&] {
        if (!ClientDataSet_CP->isEditing())
            ClientDataSet_CP->edit();
        int parcelas = ClientDataSet_CP->fieldByName(QStringLiteral("Parcelas"))->asInteger();
        if (parcelas < 1) {
            parcelas = 1;
            poe(ClientDataSet_CP, "Parcelas", 1);
        }
        // the server's day, read once for every posting of this generation
        const QDate hoje = m_faturamento->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        // Works out order, due date and value of each instalment before any old row is removed, so
        // a failure up to here finds them still in place.
        const Geracao g = geraParcelas(valor, parcelas, primeiro, ComboBox_RealEstimativa->currentText(), hoje);
        ClientDataSet *rateio = aninhado(ClientDataSet_CP, "SQLDataSet_CPCC");
        // Takes the first row until none is left; stepping forward while removing would skip rows,
        // since the ones behind move up.
        while (!rateio->isEmpty()) {
            rateio->first();
            rateio->remove();
        }
        // The postings go before the instalment that holds them, because their nested dataset can
        // be reached only while that instalment is the current record.
        while (!dup->isEmpty()) {
            dup->first();
            ClientDataSet *cc = aninhado(dup, "SQLDataSet_CPDuplicataCC");
            while (!cc->isEmpty()) {
                cc->first();
                cc->remove();
            }
            dup->remove();
        }
        const bool comPlano = shell::Config().UsaPlanoDeContas.trimmed() == QLatin1String("SIM");
        const QString filial = campo(ClientDataSet_CP, "Filial"), conta = campo(ClientDataSet_CP, "Conta"),
                      custo = campo(ClientDataSet_CP, "Custo");
        for (const ParcelaGerada &p : g.parcelas) {
            dup->append();
            poe(dup, "Ordem", p.ordem);
            poe(dup, "Vencimento", QDateTime(p.vencimento, QTime(0, 0)));
            poe(dup, "Valor", p.valor);
            // Nothing has been paid, so the balance starts equal to the value, and the opening
            // posting below debits the same amount: an instalment of 150.00 gets Valor, Saldo and
            // Debito 150.00 and Credito 0.
            poe(dup, "Saldo", p.valor);
            poe(dup, "SituacaoDaDuplicata", QStringLiteral("ABERTA"));
            poe(dup, "RealOuEstimativa", p.realOuEstimativa);
            poe(dup, "Adiantamento", 0.0);
            poe(dup, "Desconto", 0.0);
            poe(dup, "Juros", 0.0);
            // Posted before its nested postings are touched, so that the posting row hangs on a
            // complete instalment. The dataset stays on this record, which is the one aninhado
            // uses on the next line.
            dup->post();
            ClientDataSet *cc = aninhado(dup, "SQLDataSet_CPDuplicataCC");
            cc->append();
            poe(cc, "Ordem", p.ordem);
            poe(cc, "Sequencia", QStringLiteral("001"));
            poe(cc, "CodigoDeLancamento", QStringLiteral("001"));
            poe(cc, "DataDoLancamento", QDateTime(g.dataDoLancamento, QTime(0, 0)));
            poe(cc, "Debito", p.valor);
            poe(cc, "Credito", 0.0);
            cc->post();
            // a branch without the chart apportions nothing: there is no cost centre to name
            if (!comPlano)
                continue;
            // One apportionment row per instalment, carrying its full value to the single account
            // and cost centre chosen: three instalments give three rows.
            rateio->append();
            poe(rateio, "Filial", filial);
            poe(rateio, "Conta", conta);
            poe(rateio, "CentroDeCusto", custo);
            poe(rateio, "Ordem", p.ordem);
            poe(rateio, "Valor", p.valor);
            // These columns hold descriptive texts and are filled where the nested dataset has
            // them; findField gives null for an absent one, and it is passed over. The indexes
            // follow the order set in leNomes: Id, Conta, ContaReduzida, Descricao.
            for (const auto &[coluna, valorDaColuna] :
                 {std::pair{"IdConta", m_nomeConta[0]}, std::pair{"ContaConta", m_nomeConta[1]}, std::pair{"ContaReduzidaConta", m_nomeConta[2]},
                  std::pair{"DescricaoConta", m_nomeConta[3]}, std::pair{"IdCusto", m_nomeCentro[0]}, std::pair{"ContaCusto", m_nomeCentro[1]},
                  std::pair{"ContaReduzidaCusto", m_nomeCentro[2]}, std::pair{"DescricaoCusto", m_nomeCentro[3]}})
                if (data::Field *f = rateio->findField(QLatin1String(coluna)))
                    f->setValue(valorDaColuna);
            rateio->post();
        }
        // The field now shows the last due date instead of the first. With one instalment the two
        // come from the same row, and PagaJa sends this date along with the payment.
        DateEdit_PrimeiroVencimento->setDate(g.ultimoVencimento);
    });
    shell::FechaProcessa();
    const bool gravou = Confirmar();
    // a bill already paid is paid at once, once it is stored: the server settles its instalment
    if (gravou && ComboBox_TipoLancamento->currentIndex() == 1)
        PagaJa();
}

// Pays the single instalment of a bill just stored: asks for the way and date of payment, calls
// the server and reads the payable again. Giving up in the dialog leaves the payable stored and
// its instalment open.
void TForm_ContaPagar::PagaJa()
{
    if (!ClientDataSet_CP->active() || ClientDataSet_CP->isEmpty())
        return;
    // Copied at the start because the payable is closed and reopened by this key at the end.
    const QString filial = campo(ClientDataSet_CP, "FilialLancamento"), controle = campo(ClientDataSet_CP, "Controle");
    const double valor = ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat();
    QDate hoje;
    protegido([&] { hoje = m_faturamento->appServer().call(QStringLiteral("DataDoServidor")).toDate(); });
    // Without a valid day from the server nothing is offered or paid; the stored payable stays as
    // it is.
    if (!hoje.isValid())
        return;
    // Created at the first use and kept for later ones. As a child of this screen it is deleted
    // together with it.
    if (!Form_ContaPagarFormaDePagamento)
        Form_ContaPagarFormaDePagamento = new TForm_ContaPagarFormaDePagamento(this);
    if (!Form_ContaPagarFormaDePagamento->mostra(valor, hoje))
        return;
    ClientDataSet *dup = aninhado(ClientDataSet_CP, "SQLDataSet_CPDuplicata");
    dup->first();
    PagamentoImediato p{filial, controle, campo(dup, "Ordem"), tipoEscolhido(), campo(ClientDataSet_CP, "Chave"),
                        campo(ClientDataSet_CP, "Conta"), campo(ClientDataSet_CP, "Fornecedor"),
                        dup->fieldByName(QStringLiteral("Vencimento"))->asDate(), DateEdit_PrimeiroVencimento->date(), valor};
    // Caught here so that a refused payment shows its reason and the method still reaches the
    // reload below. The arguments are positional, so their number and order have to match the
    // server's "ContaPagar" method.
    try {
        m_faturamento->appServer().call(
            QStringLiteral("ContaPagar"),
            {QStringLiteral("PAGAMENTO EM DINHEIRO"), QString(), Form_ContaPagarFormaDePagamento->dataDoPagamento(),
             QVariant::fromValue(listaDoPagamentoImediato(p)), shell::Config().Filial, QString(), QString(), p.conta, 0,
             QVariant::fromValue(data::DataPacket{})});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8("Pagamento não Efetuado") + QLatin1Char('\r') + QString::fromUtf8(e.what()));
    }
    // what the server stored, paid or not
    protegido([&] {
        // The server settles the instalment on its own side, so the rows held here are out of
        // date. The statement is replaced as well, which narrows the list to this one payable
        // whatever search was on before.
        ClientDataSet_CP->close();
        ClientDataSet_CP->setCommandText(QLatin1String(consultas::CompromissoConta));
        ClientDataSet_CP->setParam(QStringLiteral("P0"), filial);
        ClientDataSet_CP->setParam(QStringLiteral("P1"), controle);
        ClientDataSet_CP->open();
        formataValores();
        aninhado(ClientDataSet_CP, "SQLDataSet_CPDuplicata");
    });
    leNomes();
}

void TForm_ContaPagar::ImprimeAtual()
{
    if (!ClientDataSet_CP->active() || ClientDataSet_CP->isEmpty())
        return;
    protegido([this] {
        ImprimeCompromisso(campo(ClientDataSet_CP, "FilialLancamento"), campo(ClientDataSet_CP, "Controle"), QStringLiteral("SIM"), m_faturamento);
    });
}

// Prints by row index, leaving the current payable where it is and sparing the name look-ups that
// moving would start. An empty list prints nothing.
void TForm_ContaPagar::ImprimeTodos()
{
    if (!ClientDataSet_CP->active())
        return;
    protegido([this] {
        const data::Field *fl = ClientDataSet_CP->fieldByName(QStringLiteral("FilialLancamento"));
        const data::Field *ct = ClientDataSet_CP->fieldByName(QStringLiteral("Controle"));
        for (int i = 0; i < ClientDataSet_CP->recordCount(); ++i)
            ImprimeCompromisso(ClientDataSet_CP->valueAt(i, fl).toString(), ClientDataSet_CP->valueAt(i, ct).toString(), QStringLiteral("NAO"),
                               m_faturamento);
    });
}

// Adds a note row whose number follows the one on the last row, so it counts on the notes being
// held in the order of Linha; with no notes yet proximaLinha gets an empty text. The row is left
// in insert state for the user to type its text in the grid, and goes to the server with the next
// save.
void TForm_ContaPagar::NovaObservacao()
{
    if (!ClientDataSet_CP->active() || ClientDataSet_CP->isEmpty())
        return;
    protegido([this] {
        ClientDataSet *obs = aninhado(ClientDataSet_CP, "SQLDataSet_CPObs");
        QString ultima;
        if (!obs->isEmpty()) {
            obs->last();
            ultima = campo(obs, "Linha");
        }
        obs->append();
        poe(obs, "Linha", proximaLinha(ultima));
        poe(obs, "Sistema", QStringLiteral("NAO"));
    });
}

// Despite its label the button shows no help: for the login MASTER it has the server renumber the
// documents of the type in the combo box, at once and without a question. For other logins, or
// with no type chosen, it does nothing.
void TForm_ContaPagar::Ajuda()
{
    if (shell::Config().Login.trimmed() != QLatin1String("MASTER"))
        return;
    const QString tipo = tipoEscolhido();
    if (tipo.isEmpty())
        return;
    protegido([&] { m_faturamento->appServer().call(QStringLiteral("RenumeraDocumentos"), {tipo}); });
}

// The function keys mirror the buttons and return without passing the event on. The rest goes to
// the handling shared with other screens, and to QWidget if that does not take it. Keys accepted
// by the control in focus do not arrive here.
void TForm_ContaPagar::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_F5: Novo(); return;
    case Qt::Key_F6: Confirmar(); return;
    case Qt::Key_F7: Cancelar(); return;
    case Qt::Key_F8: LancarParcelas(); return;
    case Qt::Key_F10: protegido([this] { ClientDataSet_CP->prior(); }); return;
    case Qt::Key_F11: protegido([this] { ClientDataSet_CP->next(); }); return;
    default: break;
    }
    if (!contas::comum::teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

// Has to run before the screen can be asked for by name. Each request creates a new screen on the
// shared broker, which deletes itself when closed.
void registraTelasDoContasAPagar()
{
    ui::registerScreen(QStringLiteral("TForm_ContaPagar"), [] { return new TForm_ContaPagar; });
}

} // namespace cv::finance::lancamento
