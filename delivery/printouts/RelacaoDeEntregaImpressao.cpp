/*
 * Screen that finds delivery lists, prints or previews them and marks the waiting ones as printed.
 * ClientDataSet_RelacaoDeEntrega feeds the grid and is filled either by abreAguardando or by
 * Pesquisar, as the selection box decides. Both print buttons go through imprime, which checks
 * that there is something to print and then calls imprimeAtual for the current row or for each row
 * in turn. The cursor of that dataset says which list is meant, and the cursor of
 * ClientDataSet_Formulario says which form code is sent with it.
 */
#include "delivery/printouts/RelacaoDeEntregaImpressao.h"

#include "delivery/Instalacao.h"
#include "delivery/lists/CampoDaRE.h"
#include "delivery/lists/ConsultaAdicional.h"
#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "delivery/printouts/ConsultasDaImpressao.h"
#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

// Used both to fetch the waiting lists and to decide in imprimeAtual whether a printed list is to
// be marked, so it has to match the stored status letter for letter.
const QString AguardandoImpressao = QStringLiteral("AGUARDANDO IMPRESSAO");

// Without a focus policy, a click leaves the focus in the field being edited. The object name
// matters too: keyPressEvent finds the help button by it.
QPushButton *botao(const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The wait window has to go away on failure as well, so any exception closes it first and then
// travels on to the caller.
void abreComEspera(data::ClientDataSet &ds)
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Relação de Entrega"));
    try {
        ds.open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

} // namespace

// Builds the widgets, connects them and loads the first data, in that order. The registered
// factory passes no broker, so the argument goes through brokerOperacional and the rest of the
// form uses m_operacional.
TForm_RelacaoDeEntregaImpressao::TForm_RelacaoDeEntregaImpressao(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_RelacaoDeEntregaImpressao"));
    setWindowTitle(QString::fromUtf8("Impressão de Relação de Entrega"));
    // Closing the form also deletes it, so it has to be created with new, as the registered
    // factory does.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 480);
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_RelacaoDeEntrega = data::conjuntoNomeado(this, "ClientDataSet_RelacaoDeEntrega", m_operacional, geral);
    ClientDataSet_Formulario = data::conjuntoNomeado(this, "ClientDataSet_Formulario", m_operacional, geral);
    ClientDataSet_CnhCol = data::conjuntoNomeado(this, "ClientDataSet_CnhCol", m_operacional, geral);
    ClientDataSet_Adicional = data::conjuntoNomeado(this, "ClientDataSet_Adicional", m_operacional, geral);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ComboBox_Selecionar = new QComboBox;
    ComboBox_Selecionar->setObjectName(QStringLiteral("ComboBox_Selecionar"));
    // SelecionarChange goes by position, not by text: index 0 means the waiting lists, and any
    // other index the search by number.
    ComboBox_Selecionar->addItems({QString::fromUtf8("Não impressas"), QString::fromUtf8("Re impressão")});
    ComboBox_Imprimir = new QComboBox;
    ComboBox_Imprimir->setObjectName(QStringLiteral("ComboBox_Imprimir"));
    // imprime reads this by position as well: index 1 prints every row of the grid.
    ComboBox_Imprimir->addItems({QStringLiteral("SELECIONADO"), QStringLiteral("TODAS")});
    Button_ImprimeNaTela = botao(QStringLiteral("Imprime na Tela"), "Button_ImprimeNaTela");
    Button_Imprimir = botao(QStringLiteral("Imprimir"), "Button_Imprimir");
    Button_ConsultaAdicional = botao(QStringLiteral("Consulta adicional"), "Button_ConsultaAdicional");
    Button_Configurar = botao(QStringLiteral("Configurar"), "Button_Configurar");
    auto *ajuda = botao(QStringLiteral("Ajuda"), "Button_Ajuda");
    auto *fechar = botao(QStringLiteral("&Fechar"), "Button_Fechar");
    barra->addWidget(new QLabel(QStringLiteral("Selecionar")));
    barra->addWidget(ComboBox_Selecionar);
    barra->addWidget(Button_ImprimeNaTela);
    barra->addWidget(new QLabel(QStringLiteral("Imprimir")));
    barra->addWidget(ComboBox_Imprimir);
    barra->addWidget(Button_Imprimir);
    barra->addWidget(Button_ConsultaAdicional);
    barra->addWidget(Button_Configurar);
    barra->addWidget(ajuda);
    barra->addWidget(fechar);
    barra->addStretch();
    raiz->addLayout(barra);

    Panel_Intervalo = new QWidget;
    Panel_Intervalo->setObjectName(QStringLiteral("Panel_Intervalo"));
    auto *intervalo = new QHBoxLayout(Panel_Intervalo);
    intervalo->setContentsMargins(0, 0, 0, 0);
    Edit_REInicial = new QLineEdit;
    Edit_REInicial->setObjectName(QStringLiteral("Edit_REInicial"));
    Edit_REFinal = new QLineEdit;
    Edit_REFinal->setObjectName(QStringLiteral("Edit_REFinal"));
    for (QLineEdit *e : {Edit_REInicial, Edit_REFinal}) {
        e->setMaxLength(8);
        e->setMaximumWidth(110);
        // textEdited reports only what the user types, so the setText below does not call this
        // handler again.
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    }
    // Made without botao so that it keeps its normal focus policy; Edit_REFinalExit moves the
    // focus here once the range is complete.
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    intervalo->addWidget(new QLabel(QString::fromUtf8("R.E.:  do Nº ")));
    intervalo->addWidget(Edit_REInicial);
    intervalo->addWidget(new QLabel(QString::fromUtf8("Até")));
    intervalo->addWidget(Edit_REFinal);
    intervalo->addWidget(Button_Pesquisar);
    intervalo->addStretch();
    // Hidden to agree with the box's starting index 0, which shows the waiting lists.
    Panel_Intervalo->hide();
    raiz->addWidget(Panel_Intervalo);

    // These fields are more than display: Filial, Serie and RelacaoDeEntrega are read back as the
    // key of the list, and Situacao decides whether it gets marked. Both queries that fill the
    // grid therefore have to return them.
    DBGrid_RelacaoDeEntrega = shell::CriaGradeConsulta(this, ClientDataSet_RelacaoDeEntrega,
                                                       {{QStringLiteral("Filial"), QStringLiteral("Filial"), 45, {}},
                                                        {QStringLiteral("Serie"), QString::fromUtf8("Série"), 60, {}},
                                                        {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RE"), 80, {}},
                                                        {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, {}},
                                                        {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                                        {QStringLiteral("Nome"), QStringLiteral("Motorista"), 220, {}},
                                                        {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 170, {}}},
                                                       QStringLiteral("DBGrid_RelacaoDeEntrega"));
    raiz->addWidget(DBGrid_RelacaoDeEntrega, 1);

    auto *formulario = new QHBoxLayout;
    Label_Formulario = new QLabel(QString::fromUtf8("Formulário"));
    Label_Formulario->setObjectName(QStringLiteral("Label_Formulario"));
    DBEdit_Formulario = new QLineEdit;
    DBEdit_Formulario->setObjectName(QStringLiteral("DBEdit_Formulario"));
    // Shows the current form only; the choice itself is made by moving the dataset with the two
    // buttons beside it.
    DBEdit_Formulario->setReadOnly(true);
    DBEdit_Formulario->setMaximumWidth(60);
    DBNavigator_Formulario = new QWidget;
    DBNavigator_Formulario->setObjectName(QStringLiteral("DBNavigator_Formulario"));
    auto *navegador = new QHBoxLayout(DBNavigator_Formulario);
    navegador->setContentsMargins(0, 0, 0, 0);
    Button_FormularioAnterior = botao(QStringLiteral("<"), "Button_FormularioAnterior");
    Button_FormularioProximo = botao(QStringLiteral(">"), "Button_FormularioProximo");
    navegador->addWidget(Button_FormularioAnterior);
    navegador->addWidget(Button_FormularioProximo);
    CheckBox_VlrFrete = new QCheckBox(QStringLiteral("Vlr Frete"));
    CheckBox_VlrFrete->setObjectName(QStringLiteral("CheckBox_VlrFrete"));
    formulario->addWidget(Label_Formulario);
    formulario->addWidget(DBEdit_Formulario);
    formulario->addWidget(DBNavigator_Formulario);
    formulario->addWidget(CheckBox_VlrFrete);
    formulario->addStretch();
    raiz->addLayout(formulario);

    auto *status = new QHBoxLayout;
    StatusBar_Serie = new QLabel;
    StatusBar_Serie->setObjectName(QStringLiteral("StatusBar_Serie"));
    StatusBar_Descricao = new QLabel;
    StatusBar_Descricao->setObjectName(QStringLiteral("StatusBar_Descricao"));
    status->addWidget(StatusBar_Serie);
    status->addWidget(StatusBar_Descricao, 1);
    raiz->addLayout(status);

    // Connected after the items were added: the first item added to an empty box changes its index
    // and would run SelecionarChange before the other widgets exist.
    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this] { SelecionarChange(); });
    connect(Edit_REInicial, &QLineEdit::editingFinished, this, &TForm_RelacaoDeEntregaImpressao::Edit_REInicialExit);
    connect(Edit_REFinal, &QLineEdit::editingFinished, this, &TForm_RelacaoDeEntregaImpressao::Edit_REFinalExit);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaImpressao::Pesquisar);
    connect(Button_ImprimeNaTela, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaImpressao::ImprimeNaTela);
    connect(Button_Imprimir, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaImpressao::Imprimir);
    connect(Button_ConsultaAdicional, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaImpressao::ConsultaAdicional);
    connect(Button_Configurar, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaImpressao::Configurar);
    connect(Button_FormularioAnterior, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaImpressao::FormularioAnterior);
    connect(Button_FormularioProximo, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaImpressao::FormularioProximo);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    // "Ajuda" has no page of its own
    connect(ajuda, &QPushButton::clicked, this, [] {});

    // A failed query leaves the constructor as an exception, because abreComEspera passes it on.
    abreAguardando();
    ClientDataSet_Formulario->setCommandText(QString::fromUtf8(consulta::FormulariosDaFilial));
    ClientDataSet_Formulario->setParam(QStringLiteral("P0"), shell::Config().Filial);
    ClientDataSet_Formulario->open();
    mostraFormulario();
    const QString instalacao = shell::Config().NomeFantasia;
    // Hiding takes away the choice, not the values: imprimeAtual still sends the current form code
    // and the state of the freight box.
    if (instalacao::campanhasNaRelacaoImpressa(instalacao))
        for (QWidget *w : {static_cast<QWidget *>(Label_Formulario), static_cast<QWidget *>(DBEdit_Formulario), DBNavigator_Formulario,
                           static_cast<QWidget *>(CheckBox_VlrFrete)})
            w->hide();
    // Independent of the hiding above, so a box that is out of sight can still be checked and
    // print freight values.
    if (instalacao::freteMarcadoNaImpressaoDaRelacao(instalacao))
        CheckBox_VlrFrete->setChecked(true);
}

// The dataset is shared with Pesquisar, whose query has a third parameter. Clearing the list first
// keeps a P2 from an earlier search out of this two-parameter query.
void TForm_RelacaoDeEntregaImpressao::abreAguardando()
{
    data::ClientDataSet &ds = *ClientDataSet_RelacaoDeEntrega;
    ds.close();
    ds.params().clear();
    ds.setCommandText(QString::fromUtf8(consulta::REAguardandoImpressao));
    ds.setParam(QStringLiteral("P0"), AguardandoImpressao);
    ds.setParam(QStringLiteral("P1"), shell::Config().Filial);
    abreComEspera(ds);
}

// Has to follow every move of ClientDataSet_Formulario, because the labels are plain widgets
// filled by hand. With no form registered the code field is emptied, and imprimeAtual sends an
// empty code.
void TForm_RelacaoDeEntregaImpressao::mostraFormulario()
{
    data::ClientDataSet &f = *ClientDataSet_Formulario;
    if (f.isEmpty()) {
        DBEdit_Formulario->clear();
        return;
    }
    DBEdit_Formulario->setText(f.fieldByName(QStringLiteral("CodigoDoFormulario"))->asString().trimmed());
    StatusBar_Serie->setText(QString::fromUtf8("Série ") + f.fieldByName(QStringLiteral("Serie"))->asString().trimmed());
    StatusBar_Descricao->setText(QString::fromUtf8("Descrição Relatório ") + f.fieldByName(QStringLiteral("Descricao"))->asString().trimmed());
}

// Moving the dataset is what changes the form used for printing, since imprimeAtual reads the code
// from its current record; the call after it only refreshes the display.
void TForm_RelacaoDeEntregaImpressao::FormularioAnterior()
{
    ClientDataSet_Formulario->prior();
    mostraFormulario();
}

void TForm_RelacaoDeEntregaImpressao::FormularioProximo()
{
    ClientDataSet_Formulario->next();
    mostraFormulario();
}

void TForm_RelacaoDeEntregaImpressao::SelecionarChange()
{
    if (ComboBox_Selecionar->currentIndex() == 0) {
        Panel_Intervalo->hide();
        abreAguardando();
        return;
    }
    // Empties the grid, so the waiting lists cannot be taken for search results. Until Pesquisar
    // opens the dataset again, imprime answers with its message and ConsultaAdicional does
    // nothing.
    ClientDataSet_RelacaoDeEntrega->close();
    Panel_Intervalo->show();
    Edit_REInicial->setFocus();
}

// Copies the first number into the second field, so a single list needs only one entry: the range
// then runs from that number to itself. This also replaces an end number typed earlier. When
// completaNumeroDaRE refuses the field, nothing is copied and the focus is not moved on.
void TForm_RelacaoDeEntregaImpressao::Edit_REInicialExit()
{
    if (!completaNumeroDaRE(Edit_REInicial))
        return;
    Edit_REFinal->setText(Edit_REInicial->text());
    Edit_REFinal->setFocus();
}

void TForm_RelacaoDeEntregaImpressao::Edit_REFinalExit()
{
    if (completaNumeroDaRE(Edit_REFinal))
        Button_Pesquisar->setFocus();
}

// Looks for lists by number range, P0 to P1, within the session's branch in P2. The dataset stays
// open when nothing is found, so imprime tests for emptiness as well as for being open.
void TForm_RelacaoDeEntregaImpressao::Pesquisar()
{
    data::ClientDataSet &ds = *ClientDataSet_RelacaoDeEntrega;
    ds.close();
    ds.params().clear();
    ds.setCommandText(QString::fromUtf8(consulta::REParaReImpressao));
    ds.setParam(QStringLiteral("P0"), Edit_REInicial->text().trimmed());
    ds.setParam(QStringLiteral("P1"), Edit_REFinal->text().trimmed());
    ds.setParam(QStringLiteral("P2"), shell::Config().Filial);
    abreComEspera(ds);
    if (ds.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Relação de Entrega não encontrada para Re-Impressão"));
        Edit_REInicial->setFocus();
    }
}

// A preview takes the same path as a print, so a waiting list that was shown is marked as printed
// too.
void TForm_RelacaoDeEntregaImpressao::ImprimeNaTela()
{
    shell::MostraProcessa(QStringLiteral("Aguarde a Impressão da RE..."));
    imprime(true);
    shell::FechaProcessa();
}

void TForm_RelacaoDeEntregaImpressao::Imprimir() { imprime(false); }

// One list: printed or shown first, marked after, and only when it was waiting.
bool TForm_RelacaoDeEntregaImpressao::imprimeAtual(bool visualizar)
{
    data::ClientDataSet &ds = *ClientDataSet_RelacaoDeEntrega;
    // Reads the current row trimmed, so padding in the stored status cannot spoil the comparison
    // further down.
    const auto campo = [&](const char *c) { return ds.fieldByName(QLatin1String(c))->asString().trimmed(); };
    const QString filial = campo("Filial"), serie = campo("Serie"), numero = campo("RelacaoDeEntrega");
    const QString codigo = ClientDataSet_Formulario->isEmpty()
        ? QString()
        : ClientDataSet_Formulario->fieldByName(QStringLiteral("CodigoDoFormulario"))->asString().trimmed();
    // A list that was not printed or shown leaves here with its status untouched and stays
    // waiting.
    if (!ImprimeRelacaoDeEntrega(filial, serie, numero, visualizar, codigo, CheckBox_VlrFrete->isChecked()))
        return false;
    // Reprinted lists already have another status, so the server is not asked to change it again.
    if (campo("Situacao") != AguardandoImpressao)
        return true;
    // When the server answers false the grid keeps the old status, yet the result is true because
    // the list did come out.
    if (!m_operacional->appServer().call(QStringLiteral("AtualizaSituacaoRE"), {filial, serie, numero}).toBool())
        return true;
    // the grid shows what the server stored; nothing is sent from here
    ds.edit();
    // With the new text in the row, printing it again in this session skips the server call above.
    ds.fieldByName(QStringLiteral("Situacao"))->setAsString(QStringLiteral("DOCUMENTO IMPRESSO"));
    ds.post();
    return true;
}

// Checks first that the grid has a row and that the current list has items, and only then prints.
// Each failed check ends in a message and prints nothing.
void TForm_RelacaoDeEntregaImpressao::imprime(bool visualizar)
{
    data::ClientDataSet &ds = *ClientDataSet_RelacaoDeEntrega;
    // The open test comes first because the dataset is closed between choosing the reprint option
    // and the first search.
    if (!ds.active() || ds.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Relação de Entrega para ser impressa"));
        return;
    }
    data::ClientDataSet &itens = *ClientDataSet_CnhCol;
    itens.close();
    itens.params().clear();
    itens.setCommandText(QString::fromUtf8(consulta::ItensDaRESelecionada));
    const QString chave[] = {ds.fieldByName(QStringLiteral("Filial"))->asString().trimmed(),
                             ds.fieldByName(QStringLiteral("Serie"))->asString().trimmed(),
                             ds.fieldByName(QStringLiteral("RelacaoDeEntrega"))->asString().trimmed()};
    // The query takes the same three-part key twice: i % 3 puts Filial in P0 and P3, Serie in P1
    // and P4, and the number in P2 and P5.
    for (int i = 0; i < 6; ++i)
        itens.setParam(QStringLiteral("P%1").arg(i), chave[i % 3]);
    itens.open();
    if (itens.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Relação de Entrega Incompleta, Não Contém Itens para ser Impresso, digite as notas fiscais "
                                          "ou então faça o cancelamento da mesma"));
        return;
    }
    const bool todas = ComboBox_Imprimir->currentIndex() == 1;
    // One handler covers both modes, so an exception in the middle of a run over all rows ends the
    // run; rows marked before it keep their new status.
    try {
        if (!todas) {
            imprimeAtual(visualizar);
            return;
        }
        // imprimeAtual works on the cursor's row, so moving the cursor is what selects the next
        // list. Its result is ignored: a list that was not printed does not stop the ones after
        // it.
        for (ds.first(); !ds.eof(); ds.next())
            imprimeAtual(visualizar);
    } catch (const std::exception &e) {
        // The cast gives null for any other exception type; only a remote error has its own
        // message() with the text to show, the others use what().
        const data::RemoteError *remoto = dynamic_cast<const data::RemoteError *>(&e);
        // Closed before the message opens, so the wait notice does not stay up while the user
        // reads the error.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8("Não foi possível imprimir esta Relação de Entrega ")
                        + (remoto ? remoto->message() : QString::fromUtf8(e.what())));
    }
}

// Without a current list it returns silently, unlike imprime. The details are loaded before the
// window is built, and the window works on this form's dataset.
void TForm_RelacaoDeEntregaImpressao::ConsultaAdicional()
{
    data::ClientDataSet &ds = *ClientDataSet_RelacaoDeEntrega;
    if (!ds.active() || ds.isEmpty())
        return;
    data::ClientDataSet &a = *ClientDataSet_Adicional;
    a.close();
    a.params().clear();
    a.setCommandText(QString::fromUtf8(consulta::AdicionalDaRE));
    a.setParam(QStringLiteral("P0"), ds.fieldByName(QStringLiteral("Filial"))->asString().trimmed());
    a.setParam(QStringLiteral("P1"), ds.fieldByName(QStringLiteral("Serie"))->asString().trimmed());
    a.setParam(QStringLiteral("P2"), ds.fieldByName(QStringLiteral("RelacaoDeEntrega"))->asString().trimmed());
    a.open();
    // Can live on the stack because runModal returns only after the window is done.
    TForm_ConsultaAdicional janela(&a, this);
    ui::runModal(janela);
}

// The job serves only to reach the set-up dialog: nothing is rendered into it, and it ends with
// this method.
void TForm_RelacaoDeEntregaImpressao::Configurar()
{
    print::TextJob job;
    job.setup();
}

// Handled keys return at once and are not passed to the base class. Ctrl+K needs exactly that
// modifier, so Ctrl+Shift+K goes on to QWidget.
void TForm_RelacaoDeEntregaImpressao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    if (e->key() == Qt::Key_F1) {
        // The help button is a local of the constructor, so it is looked up by object name; both
        // places have to keep the same name, or findChild gives null.
        findChild<QPushButton *>(QStringLiteral("Button_Ajuda"))->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Registers the printing side along with the screen that calls it. The factory makes a new form on
// each call, which suits a form that deletes itself on closing.
void registraTelaDeImpressaoDaRelacaoDeEntrega()
{
    registraImpressaoDaRelacaoDeEntrega();
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeEntregaImpressao"), [] { return new TForm_RelacaoDeEntregaImpressao; });
}

} // namespace cv::delivery
