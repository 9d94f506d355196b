/*
 * Builds the invoice screen with its four tabs and drives searching, printing, releasing,
 * cancelling and maintaining invoices. A search by order or by number range ends in abreLista,
 * which loads ClientDataSet_NotaFiscal; the current row of that dataset is the state that most
 * methods here work on. When the row changes, linhaMudou refreshes the tab headers and, where the
 * installation has maintenance, reopens the detail datasets and proposes the next number. Printing
 * goes through imprimeLinha, which has the server number the invoice before it is printed and mark
 * it afterwards. Typed changes stay in the datasets until a save method posts and sends them,
 * while marks kept for the screen go in through marcaLocal and are not sent.
 */
#include "invoices/NfImprime.h"

#include "freight/telas/InformaFrete.h"
#include "invoices/Consultas.h"
#include "invoices/Instalacao.h"
#include "invoices/NFSaidaImpressao.h"
#include "invoices/PesquisasDaNota.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace cv::invoices {

namespace {

// The line buttons of the invoice's tabs: cancel the typing, or delete the current line and
// store the deletion at once.
void cancelaAoClicar(QPushButton *botao, data::ClientDataSet *ds)
{
    // The button is the context object of the connection, so the lambda dies with it. The dataset
    // is held as a bare pointer and has to live as long as the button; on this screen both belong
    // to the form.
    QObject::connect(botao, &QPushButton::clicked, botao, [ds] {
        // A click with nothing being typed leaves the dataset as it is.
        if (ds->isEditing())
            ds->cancel();
    });
}

void apagaAoClicar(QPushButton *botao, data::ClientDataSet *ds)
{
    QObject::connect(botao, &QPushButton::clicked, botao, [ds] {
        // The open test comes first, since a closed dataset has no rows to ask about.
        if (!ds->active() || ds->isEmpty())
            return;
        // The removal alone is a local change; the next call is what takes it to the server.
        ds->remove();
        ds->applyUpdates(0);
    });
}

namespace sqlNf = cv::invoices::consulta::nfimprime;
using Parametros = QList<QPair<QString, QVariant>>;

// These two texts are compared with Situacao and passed as query parameters, so they have to match
// the stored values letter by letter.
constexpr auto Aguardando = "AGUARDANDO IMPRESSAO";
constexpr auto Impressa = "NOTA FISCAL IMPRESSA";
constexpr auto MensagemSoNumerosProximo = "Utilize apenas Números para este campo!";
constexpr auto MensagemSoNumeros = "Utiliza apenas Númeos para Nota Fiscal!!!";

// The literals with accents are UTF-8. Read as Latin-1, the "ú" of "Números" would become two
// characters, so such texts come through here, while QLatin1String is kept for plain ASCII names.
QString txt(const char *t) { return QString::fromUtf8(t); }

// The dataset belongs to dono and is deleted with it. It is only prepared here, not opened.
// Without sql the command text stays unset, which suits ClientDataSet_Geral because consultaGeral
// gives it a new text before each opening.
data::ClientDataSet *dataSetDaTela(QObject *dono, remote::ConnectionBroker *broker, const char *nome, const char *provider,
                                   const char *sql = nullptr)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QLatin1String(provider));
    if (sql)
        ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

// The button is returned without a parent; the layout it is added to hands it to the widget that
// owns the layout.
QPushButton *botao(const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto));
    b->setObjectName(QLatin1String(nome));
    // Inside a dialog a QPushButton becomes an auto-default button, and Enter in an edit could
    // press it; this keeps Enter for the fields.
    b->setAutoDefault(false);
    return b;
}

// As with botao, the parent comes from the layout. The width is a maximum in pixels, so a crowded
// row may still shrink the edit.
QLineEdit *edit(const char *nome, int largura = 110)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setMaximumWidth(largura);
    return e;
}

// The object name is derived from the field: "Placa" gives "DBEdit_Placa". A second edit on the
// same field would therefore carry the same name.
ui::DBEdit *dbEdit(data::ClientDataSet *ds, const char *campo, int largura = 110)
{
    auto *e = new ui::DBEdit;
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
    e->setDataField(ds, QLatin1String(campo));
    e->setMaximumWidth(largura);
    return e;
}

// The items go in before the field is bound, so the list is complete by the time the field's value
// has to be matched with it.
ui::DBComboBox *dbCombo(data::ClientDataSet *ds, const char *campo, const QStringList &itens)
{
    auto *c = new ui::DBComboBox;
    c->setObjectName(QStringLiteral("DBComboBox_") + QLatin1String(campo));
    c->addItems(itens);
    c->setDataField(ds, QLatin1String(campo));
    return c;
}

// IncrementaComZeros over typed text; nullopt for a text that is no number.
std::optional<QString> normaliza(const QString &texto, int largura)
{
    try {
        // An increment of 0 only pads: "123" with a width of 8 gives "00000123". Callers for which
        // an empty text is a case of its own test for it themselves.
        return shell::IncrementaComZeros(texto.trimmed(), 0, largura);
    } catch (const shell::ErroDeConversao &) {
        // Only the conversion error turns into nullopt; other exceptions pass on to the caller.
        return std::nullopt;
    }
}

} // namespace

// A null broker falls back to the application's own one, so the two pointers are set in either
// case. The brokers are used, not owned, and must outlive the screen.
TForm_NfImprime::TForm_NfImprime(remote::ConnectionBroker *logistica, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_logistica(logistica ? logistica : &BrokerDaLogistica()), m_licenca(licenca ? licenca : &shell::BrokerLicenca())
{
    setObjectName(QStringLiteral("Form_NfImprime"));
    setWindowTitle(QStringLiteral("Impressão de Nota Fiscal"));
    // The screen deletes itself when closed. It has to be created with new, and a pointer to it
    // must not be used after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    // The datasets come before the tabs because the grids and edits built further down are bound
    // to them. The command text given here is replaced by abreLista at each search.
    ClientDataSet_NotaFiscal = dataSetDaTela(this, m_logistica, "ClientDataSet_NotaFiscal", "DataSetProvider_NotaFiscal", sqlNf::ListaInicial);
    // This dataset and ClientDataSet_ItensVRK get neither broker nor provider: their rows are
    // nested in the invoice row, and abreLista attaches them once the list is open.
    ClientDataSet_NotaFiscalItem = new data::ClientDataSet(this);
    ClientDataSet_NotaFiscalItem->setObjectName(QStringLiteral("ClientDataSet_NotaFiscalItem"));
    ClientDataSet_ItensVRK = new data::ClientDataSet(this);
    ClientDataSet_ItensVRK->setObjectName(QStringLiteral("ClientDataSet_ItensVRK"));
    ClientDataSet_NotaFiscalDeSaidaCfop = dataSetDaTela(this, m_logistica, "ClientDataSet_NotaFiscalDeSaidaCfop",
                                                        "DataSetProvider_NFSaidaCfop", sqlNf::CfopsDaNota);
    ClientDataSet_SaidaNfEntrada = dataSetDaTela(this, m_logistica, "ClientDataSet_SaidaNfEntrada", "DataSetProvider_NFSaidaNfEntrada",
                                                 sqlNf::NotasDeOrigem);
    ClientDataSet_NFSaidaObs = dataSetDaTela(this, m_logistica, "ClientDataSet_NFSaidaObs", "DataSetProvider_NFSaidaObs",
                                             sqlNf::ObservacoesDaNota);
    // The item weights come through the licence broker, unlike the invoice and its detail lines,
    // which use the logistics one.
    ClientDataSet_ProdutoEmbalagem = dataSetDaTela(this, m_licenca, "ClientDataSet_ProdutoEmbalagem", "DataSetProvider_Geral",
                                                   sqlNf::PesosDosItens);
    // One dataset serves the single-value look-ups of the whole screen; consultaGeral closes it
    // again after each use.
    ClientDataSet_Geral = dataSetDaTela(this, m_licenca, "ClientDataSet_Geral", "DataSetProvider_Geral");

    data::FieldDef nome;
    // The field name is repeated, with this spelling, in the calculation below and in the
    // read-only edit of the transport tab, so the three have to change together.
    nome.name = QStringLiteral("NomeTranportadora");
    nome.size = 100;
    ClientDataSet_NotaFiscal->addField(nome, data::FieldKind::Calculated);
    // The carrier's name is not part of the invoice row, only its number is. This looks the name
    // up whenever the dataset calculates a row, so it must not move or edit the dataset it is
    // called for.
    ClientDataSet_NotaFiscal->onCalcFields = [this](data::ClientDataSet &ds) {
        // Without maintenance the name is left unset, which spares a server query per carrier.
        if (instalacao::impressaoDeNotaSemManutencao(shell::Config()))
            return;
        const QString cnpj = ds.fieldByName(QStringLiteral("Transportadora"))->asString().trimmed();
        if (cnpj.isEmpty())
            return;
        // Names are kept per carrier number, so a list of fifty invoices with two carriers asks
        // the server twice. A carrier that is not found is kept as an empty name and not asked for
        // again until SalvaNota clears the cache.
        auto it = m_nomesDeTransportadora.constFind(cnpj);
        if (it == m_nomesDeTransportadora.cend())
            it = m_nomesDeTransportadora.insert(cnpj, consultaGeral(txt(sqlNf::NomeDaTransportadora), {{QStringLiteral("P0"), cnpj}})
                                                          .toString()
                                                          .trimmed());
        ds.fieldByName(QStringLiteral("NomeTranportadora"))->setValue(*it);
    };

    auto *raiz = new QVBoxLayout(this);
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The order of the pages is relied on elsewhere: SalvaCfop commits the edits of page 1,
    // SalvaNotaDeOrigem those of page 2 and the transport tab's save button those of page 3.
    const char *abas[][2] = {{"TabSheet_NotasFiscais", "Notas Fiscais"}, {"TabSheet_Manutencao", "Manutenção"},
                             {"TabSheet_NotasDeOrigem", "Notas de Origem"}, {"TabSheet_Transporte", "Transporte"}};
    QWidget *paginas[4];
    for (int i = 0; i < 4; ++i) {
        paginas[i] = new QWidget;
        paginas[i]->setObjectName(QLatin1String(abas[i][0]));
        PageControl->addTab(paginas[i], QString::fromUtf8(abas[i][1]));
    }
    // The four builders create the edits and buttons that the connections further down use, so
    // they have to run before those.
    criaAbaNotas(paginas[0]);
    criaAbaManutencao(paginas[1]);
    criaAbaOrigem(paginas[2]);
    criaAbaTransporte(paginas[3]);
    raiz->addWidget(PageControl, 1);

    auto *barra = new QHBoxLayout;
    BitBtn_Imprimir = botao("BitBtn_Imprimir", "Imprimir     ");
    BitBtn_Configurar = botao("BitBtn_Configurar", "  Configurar    ");
    BitBtn_Ajuda = botao("BitBtn_Ajuda", "Ajuda");
    BitBtn_Fechar = botao("BitBtn_Fechar", "&Fechar");
    for (QPushButton *b : {BitBtn_Imprimir, BitBtn_Configurar})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(BitBtn_Ajuda);
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);

    // the edits' exits name the buttons a click on which is no exit
    ui::onFieldExit(Edit_NotaFiscal, [this] {
        // The focus moves to the grid only for an accepted number; after a refusal numeroNoCampo
        // has already put it back in the edit.
        if (Edit_NotaFiscalExit())
            DBGrid_NotaFiscal->setFocus();
    });
    ui::onFieldExit(Edit_Nota, [this] { Edit_NotaExit(); });
    // Leaving the end of the range starts the search by itself. The search button is on the list
    // of exceptions because its own click runs PesquisaFaixa, and one click should not search
    // twice.
    ui::onFieldExit(Edit_NotaFim, [this] {
        if (Edit_NotaFimExit())
            PesquisaFaixa();
    }, {BitBtn_PesquisarFaixa, BitBtn_Fechar});
    // The search, release and print buttons check the order themselves when clicked, and the combo
    // closes the list, so going to one of them must not start a search first.
    ui::onFieldExit(Edit_Pedido, [this] {
        // An empty order is passed over silently, so the user can tab through the field without an
        // error message.
        if (!Edit_Pedido->text().trimmed().isEmpty())
            PesquisaPedido();
    }, {BitBtn_PesquisarPedido, BitBtn_Fechar, BitBtn_Disponibilizar, BitBtn_Imprimir, ComboBox_Selecionar});
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_NfImprime::Imprimir);
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this);
    });
    connect(BitBtn_Ajuda, &QPushButton::clicked, this, [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("NfImprime")); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // The header is built anew on each tab change, so an edit made to the invoice on one tab shows
    // on the next without a row change.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { atualizaCabecalhos(); });
    // This signal is what makes the other tabs follow the grid. It also arrives while code walks
    // the list, which is why abreLista silences it with m_abrindo.
    connect(ClientDataSet_NotaFiscal, &data::ClientDataSet::scrolled, this, [this] { linhaMudou(); });
    shell::TeclaDeAjuda(this, [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("NfImprime")); });

    // Run last because it touches panels, datasets and headers, which must exist by now. The combo
    // stands at index 0, so the screen opens on the unprinted invoices with the range panel
    // hidden.
    ComboBox_SelecionarChange();
    resize(980, 620);
}

TForm_NfImprime::~TForm_NfImprime() = default;

void TForm_NfImprime::criaAbaNotas(QWidget *aba)
{
    auto *v = new QVBoxLayout(aba);
    auto *topo = new QHBoxLayout;
    ComboBox_Selecionar = new QComboBox;
    ComboBox_Selecionar->setObjectName(QStringLiteral("ComboBox_Selecionar"));
    // selecao() reads the choice by position: 0 is unprinted, 1 is reprint and 2 is all invoices.
    // Reordering or inserting texts here means changing the switch there.
    ComboBox_Selecionar->addItems({QStringLiteral("Não impressas"), QStringLiteral("Re impressão"), QStringLiteral("Todas as Notas")});
    topo->addWidget(new QLabel(QStringLiteral("Selecionar")));
    topo->addWidget(ComboBox_Selecionar);
    topo->addSpacing(12);
    topo->addWidget(new QLabel(QStringLiteral("Pedido")));
    Edit_Pedido = edit("Edit_Pedido");
    topo->addWidget(Edit_Pedido);
    BitBtn_PesquisarPedido = botao("BitBtn_PesquisarPedido", "Pesquisar");
    topo->addWidget(BitBtn_PesquisarPedido);
    // Label and edit share a frame so that ComboBox_SelecionarChange can hide them in one step.
    Panel_ProximoNumero = new QFrame;
    Panel_ProximoNumero->setObjectName(QStringLiteral("Panel_ProximoNumero"));
    auto *proximo = new QHBoxLayout(Panel_ProximoNumero);
    proximo->setContentsMargins(0, 0, 0, 0);
    proximo->addWidget(new QLabel(QStringLiteral("Próximo Número")));
    Edit_NotaFiscal = edit("Edit_NotaFiscal");
    proximo->addWidget(Edit_NotaFiscal);
    topo->addSpacing(12);
    topo->addWidget(Panel_ProximoNumero);
    topo->addStretch(1);
    v->addLayout(topo);

    // The range edits, the reprint box and the cancel button sit in one frame, shown for the
    // reprint and all-invoices selections.
    Panel_Faixa = new QFrame;
    Panel_Faixa->setObjectName(QStringLiteral("Panel_Faixa"));
    auto *faixa = new QHBoxLayout(Panel_Faixa);
    faixa->setContentsMargins(0, 0, 0, 0);
    faixa->addWidget(new QLabel(QStringLiteral("Nota Fiscal de")));
    Edit_Nota = edit("Edit_Nota");
    Edit_NotaFim = edit("Edit_NotaFim");
    faixa->addWidget(Edit_Nota);
    faixa->addWidget(new QLabel(QStringLiteral("até")));
    faixa->addWidget(Edit_NotaFim);
    BitBtn_PesquisarFaixa = botao("BitBtn_PesquisarFaixa", "Pesquisar");
    faixa->addWidget(BitBtn_PesquisarFaixa);
    CheckBox_ReImprime = new QCheckBox(QStringLiteral("Re-Imprime a Nota"));
    CheckBox_ReImprime->setObjectName(QStringLiteral("CheckBox_ReImprime"));
    faixa->addWidget(CheckBox_ReImprime);
    BitBtn_CancelaNota = botao("BitBtn_CancelaNota", "Cancela Nota Atual");
    // ReImprimeClick enables it, and only while the current invoice is printed and the reprint box
    // is checked.
    BitBtn_CancelaNota->setEnabled(false);
    faixa->addWidget(BitBtn_CancelaNota);
    faixa->addStretch(1);
    v->addWidget(Panel_Faixa);

    auto *radios = new QHBoxLayout;
    RadioButton_UmaNota = new QRadioButton(QStringLiteral("Uma Nota"));
    RadioButton_UmaNota->setObjectName(QStringLiteral("RadioButton_UmaNota"));
    // The three radio buttons end up with the same parent, and Qt then keeps exactly one checked.
    // MarcaDesmarca relies on this: checking one there releases the others.
    RadioButton_UmaNota->setChecked(true);
    RadioButton_TodasAsNotas = new QRadioButton(QStringLiteral("Imprime Todas as NF's"));
    RadioButton_TodasAsNotas->setObjectName(QStringLiteral("RadioButton_TodasAsNotas"));
    RadioButton_SomenteMarcadas = new QRadioButton(QStringLiteral("Somente Marcadas"));
    RadioButton_SomenteMarcadas->setObjectName(QStringLiteral("RadioButton_SomenteMarcadas"));
    for (QRadioButton *r : {RadioButton_UmaNota, RadioButton_TodasAsNotas, RadioButton_SomenteMarcadas})
        radios->addWidget(r);
    radios->addStretch(1);
    v->addLayout(radios);

    // Among the columns, Marcada is a mark of this screen alone: abreLista sets it to "NAO" for
    // each row and marcaLocal keeps its changes from being sent.
    DBGrid_NotaFiscal = shell::CriaGradeConsulta(aba, ClientDataSet_NotaFiscal,
                                                 {{QStringLiteral("NumeroDaLoja"), QStringLiteral("Loja"), 60, {}},
                                                  {QStringLiteral("Fantasia"), QStringLiteral("Fantasia"), 130, {}},
                                                  {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 80, {}},
                                                  {QStringLiteral("SerieDaNotaFiscal"), QStringLiteral("Série"), 45, {}},
                                                  {QStringLiteral("Destinatario"), QStringLiteral("Destinatário"), 135, {}},
                                                  {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 210, {}},
                                                  {QStringLiteral("Situacao"), QStringLiteral("Situação"), 160, {}},
                                                  {QStringLiteral("NumeroDoRoteiro"), QStringLiteral("Roteiro"), 60, {}},
                                                  {QStringLiteral("Marcada"), QStringLiteral("Marcada"), 60, {}}},
                                                 QStringLiteral("DBGrid_NotaFiscal"));
    v->addWidget(DBGrid_NotaFiscal, 1);

    auto *acoes = new QHBoxLayout;
    BitBtn_Marca = botao("BitBtn_Marca", "Marca e Desmarcar NF p/ Impressão");
    BitBtn_Disponibilizar = botao("BitBtn_Disponibilizar", "Disponibilizar Notas não Impressa");
    BitBtn_AlterarQuantidade = botao("BitBtn_AlterarQuantidade", "Alterar Quantidade da Nota Fiscal");
    for (QPushButton *b : {BitBtn_Marca, BitBtn_Disponibilizar, BitBtn_AlterarQuantidade})
        acoes->addWidget(b);
    acoes->addStretch(1);
    v->addLayout(acoes);

    Panel_Quantidade = new QFrame;
    Panel_Quantidade->setObjectName(QStringLiteral("Panel_Quantidade"));
    auto *q = new QVBoxLayout(Panel_Quantidade);
    q->setContentsMargins(0, 0, 0, 0);
    // The grid can be bound before the dataset has data; its rows arrive when abreLista attaches
    // the nested items.
    DBGrid_ItensVRK = shell::CriaGradeConsulta(Panel_Quantidade, ClientDataSet_ItensVRK,
                                               {{QStringLiteral("CodigoDoProduto"), QStringLiteral("Código"), 80, {}},
                                                {QStringLiteral("DescricaoDoProduto"), QStringLiteral("Descrição"), 260, {}},
                                                {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 80, {}},
                                                {QStringLiteral("Unidade"), QStringLiteral("Unidade"), 50, {}},
                                                {QStringLiteral("ValorUnitario"), QStringLiteral("Valor Unitário"), 90, QStringLiteral("0.0000")},
                                                {QStringLiteral("TotalDoItem"), QStringLiteral("Total"), 90, QStringLiteral("0.00")}},
                                               QStringLiteral("DBGrid_ItensVRK"));
    ui::makeGridEditable(DBGrid_ItensVRK);
    q->addWidget(DBGrid_ItensVRK);
    BitBtn_ConfirmaAlteracao = botao("BitBtn_ConfirmaAlteracao", "Confirma Alteração");
    // AlteraQuantidade enables it after changing an item, and ConfirmaAlteracao switches it off
    // again.
    BitBtn_ConfirmaAlteracao->setEnabled(false);
    q->addWidget(BitBtn_ConfirmaAlteracao, 0, Qt::AlignRight);
    Panel_Quantidade->setVisible(false);
    v->addWidget(Panel_Quantidade);

    // Connected after the texts were added: the first item moves the index from -1 to 0, and that
    // signal would otherwise call the handler before the rest of the screen exists.
    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SelecionarChange(); });
    connect(BitBtn_PesquisarPedido, &QPushButton::clicked, this, [this] { PesquisaPedido(); });
    connect(BitBtn_PesquisarFaixa, &QPushButton::clicked, this, [this] { PesquisaFaixa(); });
    connect(BitBtn_Marca, &QPushButton::clicked, this, &TForm_NfImprime::MarcaDesmarca);
    connect(BitBtn_Disponibilizar, &QPushButton::clicked, this, &TForm_NfImprime::Disponibilizar);
    connect(CheckBox_ReImprime, &QCheckBox::clicked, this, &TForm_NfImprime::ReImprimeClick);
    connect(BitBtn_CancelaNota, &QPushButton::clicked, this, &TForm_NfImprime::CancelaNotaAtual);
    // The button can be clicked only while its tab is on view, so isVisible() gives the panel's
    // own state and the click toggles it.
    connect(BitBtn_AlterarQuantidade, &QPushButton::clicked, this, [this] { Panel_Quantidade->setVisible(!Panel_Quantidade->isVisible()); });
    connect(BitBtn_ConfirmaAlteracao, &QPushButton::clicked, this, &TForm_NfImprime::ConfirmaAlteracao);
    // The signal is clicked and not toggled because setChecked() does not emit clicked.
    // MarcaDesmarca checks "Somente Marcadas" by code, and a rewind at that point would move the
    // user off the row being marked.
    for (QRadioButton *r : {RadioButton_TodasAsNotas, RadioButton_SomenteMarcadas})
        connect(r, &QRadioButton::clicked, this, [this] {
            // A batch starts at the top of the list, so choosing one goes to the first row. "Uma
            // Nota" has no such step and keeps the current row.
            if (ClientDataSet_NotaFiscal->active())
                ClientDataSet_NotaFiscal->first();
        });
}

// Each call makes a new frame for one tab and remembers its label, so atualizaCabecalhos can write
// the same text to them all. The layout of the tab takes ownership of the frame; m_cabecalhos only
// points at the labels.
QWidget *TForm_NfImprime::cabecalho()
{
    auto *f = new QFrame;
    f->setFrameShape(QFrame::StyledPanel);
    auto *h = new QHBoxLayout(f);
    auto *rotulo = new QLabel;
    // Lets the user copy a number or name out of the header with the mouse.
    rotulo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    h->addWidget(rotulo);
    m_cabecalhos.append(rotulo);
    return f;
}

void TForm_NfImprime::atualizaCabecalhos()
{
    // The test also protects the calls of campo below, which need an open dataset with a current
    // row. Without one the headers are blanked.
    const bool tem = ClientDataSet_NotaFiscal->active() && !ClientDataSet_NotaFiscal->isEmpty();
    // The three values go into a single arg() call, which replaces them in one pass. Chained calls
    // would read a "%2" inside a name as a placeholder.
    const QString texto = tem ? QStringLiteral("Nota Fiscal: %1    Destinatário: %2    %3")
                                    .arg(campo("NotaFiscal"), campo("Destinatario"), campo("RazaoSocial"))
                              : QString();
    for (QLabel *l : m_cabecalhos)
        l->setText(texto);
}

void TForm_NfImprime::criaAbaManutencao(QWidget *aba)
{
    auto *v = new QVBoxLayout(aba);
    v->addWidget(cabecalho());
    auto *obs = new QGroupBox(QStringLiteral("Observações"));
    auto *vo = new QVBoxLayout(obs);
    // The observations have no save button: NovaObservacao and the delete button each send their
    // change at once.
    DBGrid_Obs = shell::CriaGradeConsulta(obs, ClientDataSet_NFSaidaObs,
                                          {{QStringLiteral("Sequencia"), QStringLiteral("Seq."), 45, {}},
                                           {QStringLiteral("CodigoDaObs"), QStringLiteral("Código"), 60, {}},
                                           {QStringLiteral("Observacao"), QStringLiteral("Observação"), 500, {}}},
                                          QStringLiteral("DBGrid_Obs"));
    vo->addWidget(DBGrid_Obs);
    auto *bo = new QHBoxLayout;
    BitBtn_NovaObs = botao("BitBtn_NovaObs", "Novo");
    BitBtn_DeletaObs = botao("BitBtn_DeletaObs", "Deletar");
    bo->addWidget(BitBtn_NovaObs);
    bo->addWidget(BitBtn_DeletaObs);
    bo->addStretch(1);
    vo->addLayout(bo);
    v->addWidget(obs, 1);

    auto *cfop = new QGroupBox(QStringLiteral("CFOP"));
    auto *vc = new QVBoxLayout(cfop);
    DBGrid_Cfop = shell::CriaGradeConsulta(cfop, ClientDataSet_NotaFiscalDeSaidaCfop,
                                           {{QStringLiteral("TipoDeOperacao"), QStringLiteral("Operação"), 80, {}},
                                            {QStringLiteral("ClasseCfop"), QStringLiteral("Classe"), 50, {}},
                                            {QStringLiteral("Cfop"), QStringLiteral("Cfop"), 80, {}}},
                                           QStringLiteral("DBGrid_Cfop"));
    vc->addWidget(DBGrid_Cfop);
    auto *bc = new QHBoxLayout;
    bc->addWidget(new QLabel(QStringLiteral("Cfop")));
    // The CFOP itself is the only part of a line that is typed here; NovoCfop fills in the keys,
    // the operation and the class.
    DBEdit_Cfop = dbEdit(ClientDataSet_NotaFiscalDeSaidaCfop, "Cfop", 80);
    bc->addWidget(DBEdit_Cfop);
    BitBtn_NovoCfop = botao("BitBtn_NovoCfop", "Novo");
    BitBtn_SalvaCfop = botao("BitBtn_SalvaCfop", "Salvar");
    BitBtn_CancelaCfop = botao("BitBtn_CancelaCfop", "Cancelar");
    BitBtn_DeletaCfop = botao("BitBtn_DeletaCfop", "Deletar");
    for (QPushButton *b : {BitBtn_NovoCfop, BitBtn_SalvaCfop, BitBtn_CancelaCfop, BitBtn_DeletaCfop})
        bc->addWidget(b);
    bc->addStretch(1);
    vc->addLayout(bc);
    v->addWidget(cfop);

    connect(BitBtn_NovaObs, &QPushButton::clicked, this, &TForm_NfImprime::NovaObservacao);
    apagaAoClicar(BitBtn_DeletaObs, ClientDataSet_NFSaidaObs);
    connect(BitBtn_NovoCfop, &QPushButton::clicked, this, &TForm_NfImprime::NovoCfop);
    connect(BitBtn_SalvaCfop, &QPushButton::clicked, this, &TForm_NfImprime::SalvaCfop);
    // Cancelling gives up the line that NovoCfop appended, or the typing in an existing one, as
    // long as it has not been posted.
    cancelaAoClicar(BitBtn_CancelaCfop, ClientDataSet_NotaFiscalDeSaidaCfop);
    apagaAoClicar(BitBtn_DeletaCfop, ClientDataSet_NotaFiscalDeSaidaCfop);
}

void TForm_NfImprime::criaAbaOrigem(QWidget *aba)
{
    auto *v = new QVBoxLayout(aba);
    v->addWidget(cabecalho());
    data::ClientDataSet *o = ClientDataSet_SaidaNfEntrada;
    DBGrid_NfEntrada = shell::CriaGradeConsulta(aba, o,
                                                {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 80, {}},
                                                 {QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("Código Do Produto"), 110, {}},
                                                 {QStringLiteral("Emissao"), QStringLiteral("Data de Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                                 {QStringLiteral("Quantidade"), QStringLiteral("Qdade da NF"), 80, {}},
                                                 {QStringLiteral("Unidade"), QStringLiteral("Unidade"), 50, {}},
                                                 {QStringLiteral("ValorUnitario"), QStringLiteral("Valor Unitário"), 90, QStringLiteral("###,##0.00")},
                                                 {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 90, QStringLiteral("###,##0.00")}},
                                                QStringLiteral("DBGrid_NfEntrada"));
    v->addWidget(DBGrid_NfEntrada, 1);
    auto *g = new QGridLayout;
    // A plain edit, not bound to the dataset: the user types one code and CodigoDoProdutoExit
    // stores another one, looked up from it, in the row.
    Edit_CodigoDoProduto = edit("Edit_CodigoDoProduto");
    const QList<QPair<const char *, QWidget *>> campos{{"Nota Fiscal", dbEdit(o, "NotaFiscal")},
                                                       {"Código do Produto", Edit_CodigoDoProduto},
                                                       {"Data de Emissão", dbEdit(o, "Emissao")},
                                                       {"Quantidade", dbEdit(o, "Quantidade")},
                                                       {"Unidade", dbEdit(o, "Unidade", 50)},
                                                       {"Valor Unitário", dbEdit(o, "ValorUnitario")},
                                                       {"Valor da Nota", dbEdit(o, "ValorDaNota")}};
    for (int i = 0; i < campos.size(); ++i) {
        // Each field takes one column, with its label in row 0 and its edit in row 1.
        g->addWidget(new QLabel(QString::fromUtf8(campos[i].first)), 0, i);
        g->addWidget(campos[i].second, 1, i);
    }
    v->addLayout(g);
    auto *b = new QHBoxLayout;
    BitBtn_NovaOrigem = botao("BitBtn_NovaOrigem", "Novo");
    BitBtn_SalvaOrigem = botao("BitBtn_SalvaOrigem", "Salvar");
    BitBtn_CancelaOrigem = botao("BitBtn_CancelaOrigem", "Cancelar");
    BitBtn_DeletaOrigem = botao("BitBtn_DeletaOrigem", "Deletar");
    BitBtn_PesquisaProduto = botao("BitBtn_PesquisaProduto", "Pesquisa Produto por Descrição");
    for (QPushButton *x : {BitBtn_NovaOrigem, BitBtn_SalvaOrigem, BitBtn_CancelaOrigem, BitBtn_DeletaOrigem, BitBtn_PesquisaProduto})
        b->addWidget(x);
    b->addStretch(1);
    v->addLayout(b);

    connect(BitBtn_NovaOrigem, &QPushButton::clicked, this, &TForm_NfImprime::NovaNotaDeOrigem);
    connect(BitBtn_SalvaOrigem, &QPushButton::clicked, this, &TForm_NfImprime::SalvaNotaDeOrigem);
    cancelaAoClicar(BitBtn_CancelaOrigem, ClientDataSet_SaidaNfEntrada);
    apagaAoClicar(BitBtn_DeletaOrigem, ClientDataSet_SaidaNfEntrada);
    connect(BitBtn_PesquisaProduto, &QPushButton::clicked, this, &TForm_NfImprime::PesquisaProdutoPorDescricao);
    ui::onFieldExit(Edit_CodigoDoProduto, [this] { CodigoDoProdutoExit(); });
    // the note's value follows quantity and unit value once both are there
    const auto valorDaNota = [this] {
        data::ClientDataSet &d = *ClientDataSet_SaidaNfEntrada;
        // Field changes outside an edit must not calculate anything, since the result could not be
        // written to the row.
        if (!d.isEditing())
            return;
        const data::Field *q = d.fieldByName(QStringLiteral("Quantidade"));
        const data::Field *u = d.fieldByName(QStringLiteral("ValorUnitario"));
        // With one of the two missing the value stays as it was; 10 units at 2.50 give 25. Writing
        // ValorDaNota does not come back here, because only the other two fields carry the hook.
        if (!q->isNull() && !u->isNull())
            d.fieldByName(QStringLiteral("ValorDaNota"))->setValue(q->asFloat() * u->asFloat());
    };
    // The hooks are set at each opening because abreManutencao closes and reopens this dataset for
    // every invoice row. A field that the query does not deliver is skipped.
    ClientDataSet_SaidaNfEntrada->afterOpen = [valorDaNota](data::ClientDataSet &d) {
        for (const char *c : {"Quantidade", "ValorUnitario"})
            if (data::Field *f = d.findField(QLatin1String(c)))
                f->onChange = [valorDaNota](data::Field &) { valorDaNota(); };
    };
}

void TForm_NfImprime::criaAbaTransporte(QWidget *aba)
{
    auto *v = new QVBoxLayout(aba);
    v->addWidget(cabecalho());
    // These controls edit the invoice row itself, not a detail dataset. Typing here is therefore
    // saved or cancelled together with the freight values and the carrier.
    data::ClientDataSet *n = ClientDataSet_NotaFiscal;
    auto *g = new QGridLayout;
    DBComboBox_Especie = dbCombo(n, "Especie", {QStringLiteral("UNIDADE"), QStringLiteral("CAIXA"), QStringLiteral("MILEIRO"), QStringLiteral("PALETE")});
    // EntrarComFrete accepts exactly these two texts and decides by them who pays the freight.
    DBComboBox_CifFob = dbCombo(n, "CifFob", {QStringLiteral("CIF"), QStringLiteral("FOB")});
    // ModalChange compares with "RODOVIARIO" and "AEREO" to choose the cubed weight; the other two
    // texts fall through to the plain gross weight.
    DBComboBox_Modal = dbCombo(n, "ModalDeTransporte",
                               {QStringLiteral("RODOVIARIO"), QStringLiteral("AEREO"), QStringLiteral("EXCLUSIVO"), QStringLiteral("CARRO PROPRIO")});
    DBEdit_Transportadora = dbEdit(n, "Transportadora", 175);
    DBEdit_AliquotaDeIcms = dbEdit(n, "AliquotaDeIcms", 70);
    DBEdit_AliquotaDeIss = dbEdit(n, "AliquotaDeIss", 70);
    BitBtn_Transportadora = botao("BitBtn_Transportadora", "...");
    BitBtn_Transportadora->setMaximumWidth(32);
    auto *transp = new QHBoxLayout;
    transp->addWidget(DBEdit_Transportadora);
    transp->addWidget(BitBtn_Transportadora);
    auto *nomeTransp = new ui::DBEdit;
    nomeTransp->setObjectName(QStringLiteral("DBEdit_NomeTranportadora"));
    nomeTransp->setDataField(n, QStringLiteral("NomeTranportadora"));
    // The name is a calculated value, so typing in it would have nowhere to go; the carrier is
    // changed through its number.
    nomeTransp->setReadOnly(true);
    transp->addWidget(nomeTransp, 1);
    // The number, its search button and the name are wrapped in one widget because the list below
    // holds a single widget per label.
    auto *wTransp = new QWidget;
    wTransp->setLayout(transp);
    const QList<QPair<const char *, QWidget *>> campos{
        {"Valor do Frete", dbEdit(n, "ValorDoFrete")}, {"Placa", dbEdit(n, "Placa", 90)},
        {"Peso Bruto", dbEdit(n, "PesoBruto")},        {"Peso Líquido", dbEdit(n, "PesoLiquido")},
        {"Espécie", DBComboBox_Especie},               {"Volumes", dbEdit(n, "Volumes", 70)},
        {"Cif/Fob", DBComboBox_CifFob},                {"Modal", DBComboBox_Modal},
        {"Metragem Cúbica", dbEdit(n, "MetragemCubica")}, {"Peso Cubado", dbEdit(n, "PesoCubado")},
        {"Alíquota ICMS", DBEdit_AliquotaDeIcms},      {"Alíquota ISS", DBEdit_AliquotaDeIss},
        {"Transportadora", wTransp}};
    for (int i = 0; i < campos.size(); ++i) {
        // Two fields share a grid row. For i = 3 the label is in row 1, column 2 and the edit in
        // column 3. The carrier, i = 12, starts row 6 and spans three columns, which fills the
        // line.
        g->addWidget(new QLabel(QString::fromUtf8(campos[i].first)), i / 2, (i % 2) * 2);
        g->addWidget(campos[i].second, i / 2, (i % 2) * 2 + 1, 1, campos[i].second == wTransp ? 3 : 1);
    }
    v->addLayout(g);
    auto *fretes = new QGroupBox(QStringLiteral("Frete"));
    auto *gf = new QGridLayout(fretes);
    // The texts serve both as field names and, shortened, as labels. The loop below counts to 20,
    // so adding or removing a name means changing that bound too.
    const char *componentes[] = {"FretePeso", "FreteValor", "FretePercentual", "FretePesoExcedente", "FreteCat", "FreteDespacho",
                                 "FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FretePedagio", "FreteSeguro", "FreteColeta",
                                 "FreteEntrega", "FreteOutros", "FreteIcmsIss", "FreteBaseDeCalculo", "FreteAliquotaIcms",
                                 "FreteIcms", "FreteAliquotaIss", "FreteIss"};
    for (int i = 0; i < 20; ++i) {
        // mid(5) drops the leading "Frete", and five fields share a row: for i = 7 "FreteTaxas"
        // gives the label "Taxas" in row 1, column 4, with its edit in column 5.
        gf->addWidget(new QLabel(QString::fromLatin1(componentes[i]).mid(5)), i / 5, (i % 5) * 2);
        gf->addWidget(dbEdit(n, componentes[i], 80), i / 5, (i % 5) * 2 + 1);
    }
    v->addWidget(fretes);
    auto *b = new QHBoxLayout;
    BitBtn_EntrarComFrete = botao("BitBtn_EntrarComFrete", "Entrar c/ Frete");
    BitBtn_SalvaTransporte = botao("BitBtn_SalvaTransporte", "Salvar");
    BitBtn_CancelaTransporte = botao("BitBtn_CancelaTransporte", "Cancelar");
    for (QPushButton *x : {BitBtn_EntrarComFrete, BitBtn_SalvaTransporte, BitBtn_CancelaTransporte})
        b->addWidget(x);
    b->addStretch(1);
    v->addLayout(b);
    v->addStretch(1);

    connect(BitBtn_Transportadora, &QPushButton::clicked, this, &TForm_NfImprime::EscolheTransportadora);
    connect(BitBtn_EntrarComFrete, &QPushButton::clicked, this, &TForm_NfImprime::EntrarComFrete);
    connect(BitBtn_SalvaTransporte, &QPushButton::clicked, this, [this] {
        // Text still in an edit is not in the dataset yet; committing it first lets SalvaNota post
        // what the user sees.
        ui::commitDataControls(PageControl->widget(3));
        SalvaNota();
    });
    cancelaAoClicar(BitBtn_CancelaTransporte, ClientDataSet_NotaFiscal);
    // activated is emitted for a choice made by the user and not when the row changes under the
    // combo, so browsing invoices does not recalculate their weights.
    connect(DBComboBox_Modal, &QComboBox::activated, this, [this] {
        // ModalChange reads the mode from the field and not from the combo, so the new choice has
        // to be committed first.
        ui::DataControl::of(DBComboBox_Modal)->commit();
        ModalChange();
    });
}

// ---- helpers -------------------------------------------------------------------------------

QString TForm_NfImprime::campo(const char *nome) const
{
    // Trimming lets callers compare with fixed texts such as "SIM" whatever blanks surround the
    // stored value. The dataset has to be open and on a row. The keys FilialLancamento and
    // Controle are read without this method, so they reach the server as stored.
    return ClientDataSet_NotaFiscal->fieldByName(QLatin1String(nome))->asString().trimmed();
}

// Runs sql and returns one column of its first row, or an invalid QVariant when there is none.
// Callers that test isNull() treat this as not found; those that go on with toString() get an
// empty text.
QVariant TForm_NfImprime::consultaGeral(const QString &sql, const Parametros &params, int coluna)
{
    data::ClientDataSet &g = *ClientDataSet_Geral;
    g.close();
    // The text is set before the parameters, since these belong to the query that names them.
    g.setCommandText(sql);
    for (const auto &[nome, valor] : params)
        g.setParam(nome, valor);
    g.open();
    // The value is taken into a variable before the close, because the field has no row to read
    // from afterwards.
    const QVariant v = g.isEmpty() ? QVariant() : g.field(coluna)->value();
    g.close();
    return v;
}

TForm_NfImprime::Selecao TForm_NfImprime::selecao() const
{
    switch (ComboBox_Selecionar->currentIndex()) {
    case 1: return Selecao::Reimpressao;
    case 2: return Selecao::Todas;
    // Covers index 0 and also -1, a combo without a choice.
    default: return Selecao::NaoImpressas;
    }
}

double TForm_NfImprime::TotalDaNota() const
{
    // The sum goes over the nested items of the current invoice and serves as base for the freight
    // and for both taxes.
    data::ClientDataSet &i = *ClientDataSet_NotaFiscalItem;
    // No attached items count as a total of 0, not as an error.
    if (!i.active())
        return 0;
    double soma = 0;
    const data::Field *total = i.fieldByName(QStringLiteral("TotalDoItem"));
    // Reading by row number leaves the current item where it is, so a grid or edit on this dataset
    // does not jump. An empty total adds 0.
    for (int r = 0; r < i.recordCount(); ++r)
        soma += i.valueAt(r, total).toDouble();
    return soma;
}

// Marks and statuses the server already holds (or that live only on the screen) go into the
// row without a change to send.
void TForm_NfImprime::marcaLocal(const char *nome, const QVariant &valor)
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    // This works on the current row, so the caller has to be on the right one.
    n.edit();
    n.fieldByName(QLatin1String(nome))->setValue(valor);
    n.post();
    // Without the merge the value would count as a pending change, and the next applyUpdates would
    // send it.
    n.mergeChangeLog();
}

void TForm_NfImprime::fechaLista()
{
    ClientDataSet_NotaFiscal->close();
    for (data::ClientDataSet *d : {ClientDataSet_NotaFiscalDeSaidaCfop, ClientDataSet_SaidaNfEntrada, ClientDataSet_NFSaidaObs})
        d->close();
    // Comes after the closes, so the headers find no invoice and go blank instead of keeping the
    // last one.
    atualizaCabecalhos();
}

void TForm_NfImprime::abreLista(const QString &sql, const Parametros &params)
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    // Closing, opening and marking the rows all move the dataset. While the flag is set linhaMudou
    // returns at once; otherwise every step would reopen three detail datasets and query the next
    // number.
    m_abrindo = true;
    fechaLista();
    n.setCommandText(sql);
    for (const auto &[nome, valor] : params)
        n.setParam(nome, valor);
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Notas Fiscais..."));
    try {
        n.open();
    } catch (...) {
        // A failed query must take the waiting window down and lift the flag, or the window would
        // stay up and later row changes would be ignored. The exception then goes on to the
        // caller.
        shell::FechaProcessa();
        m_abrindo = false;
        throw;
    }
    shell::FechaProcessa();
    // Set after each opening, once the field is there. The mask asks for three characters, a
    // hyphen and four digits, as in ABC-1234.
    n.fieldByName(QStringLiteral("Placa"))->setEditMask(QStringLiteral("ccc-0000;1;_"));
    // The nested rows come with the invoice, so the two item datasets can be attached only now
    // that the list is open.
    ClientDataSet_NotaFiscalItem->setDataSetField(&n, QStringLiteral("SQLDataSet_NotaFiscalItem"));
    ClientDataSet_ItensVRK->setDataSetField(&n, QStringLiteral("SQLDataSet_ItensVRK"));
    // Keeps the grid from redrawing at every step of the loop.
    n.disableControls();
    // Each row starts with an explicit "NAO", so a new search also drops the marks of the former
    // one.
    for (n.first(); !n.eof(); n.next())
        marcaLocal("Marcada", QStringLiteral("NAO"));
    n.first();
    n.enableControls();
    // The flag has to be lifted before linhaMudou, which would otherwise return. This one call
    // stands in for all the row changes held back above, and with an empty list it clears the
    // other tabs.
    m_abrindo = false;
    linhaMudou();
}

void TForm_NfImprime::linhaMudou()
{
    if (m_abrindo)
        return;
    atualizaCabecalhos();
    // The header is refreshed in every installation; the detail lines and the proposed number only
    // where invoices are maintained on this screen.
    if (instalacao::impressaoDeNotaSemManutencao(shell::Config()))
        return;
    abreManutencao();
    CalculaProximoNumero();
}

void TForm_NfImprime::abreManutencao()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    // The three detail queries take the same two keys, so one loop can serve them. Each is closed
    // before it gets new parameters, and opening it again loads the lines of the current invoice.
    for (data::ClientDataSet *d : {ClientDataSet_NotaFiscalDeSaidaCfop, ClientDataSet_SaidaNfEntrada, ClientDataSet_NFSaidaObs}) {
        d->close();
        // continue and not return, so that with an empty list the remaining datasets are closed
        // too and show no lines of an earlier invoice.
        if (!n.active() || n.isEmpty())
            continue;
        d->setParam(QStringLiteral("P0"), n.fieldByName(QStringLiteral("FilialLancamento"))->asString());
        d->setParam(QStringLiteral("P1"), n.fieldByName(QStringLiteral("Controle"))->asString());
        d->open();
    }
}

// ---- numbers and searches --------------------------------------------------------------------

// A number typed in `edit`, padded to `largura` digits; anything else shows `mensagem` and keeps
// the focus there.
bool TForm_NfImprime::numeroNoCampo(QLineEdit *edit, int largura, const char *mensagem)
{
    // For a width of 8, "12" becomes "00000012".
    const auto n = normaliza(edit->text(), largura);
    if (!n) {
        ui::showMessage(txt(mensagem));
        edit->setFocus();
        return false;
    }
    // The padded text is written back because the searches, the printing and the server calls read
    // the edit again and must get the padded form.
    edit->setText(*n);
    return true;
}

// The next number has its own message; the range and the order share the other one.
bool TForm_NfImprime::Edit_NotaFiscalExit() { return numeroNoCampo(Edit_NotaFiscal, 8, MensagemSoNumerosProximo); }

bool TForm_NfImprime::Edit_NotaExit()
{
    if (!numeroNoCampo(Edit_Nota, 8, MensagemSoNumeros))
        return false;
    // Copying the start into the end makes a search for a single invoice a matter of one number.
    // It also replaces an end typed earlier.
    Edit_NotaFim->setText(Edit_Nota->text());
    return true;
}

bool TForm_NfImprime::Edit_NotaFimExit() { return numeroNoCampo(Edit_NotaFim, 8, MensagemSoNumeros); }

// Order numbers have ten digits, against eight for invoices. The search, the release and the
// printing call this themselves, because the field's exit is not run when their buttons are
// clicked.
bool TForm_NfImprime::Edit_PedidoExit() { return numeroNoCampo(Edit_Pedido, 10, MensagemSoNumeros); }

void TForm_NfImprime::CalculaProximoNumero()
{
    // Numbers run per series, so the series of the current invoice goes into the query; without a
    // row it is empty.
    const QString serie = ClientDataSet_NotaFiscal->active() && !ClientDataSet_NotaFiscal->isEmpty() ? campo("SerieDaNotaFiscal") : QString();
    const QString maior = consultaGeral(txt(sqlNf::MaiorNumero), {{QStringLiteral("P0"), shell::Config().Filial},
                                                                  {QStringLiteral("P1"), serie}})
                              .toString()
                              .trimmed();
    // A highest number of "00000123" proposes "00000124", and a result that is not a number starts
    // at "00000001". It is only a proposal: the user may type another one, which Imprimir checks.
    Edit_NotaFiscal->setText(normaliza(maior, 8) ? shell::IncrementaComZeros(maior, 1, 8) : QStringLiteral("00000001"));
}

void TForm_NfImprime::ComboBox_SelecionarChange()
{
    const bool naoImpressas = selecao() == Selecao::NaoImpressas;
    Panel_Faixa->setVisible(!naoImpressas);
    Panel_ProximoNumero->setVisible(naoImpressas);
    // The rows on view were found for the former selection, so they are dropped and the user has
    // to search again.
    fechaLista();
    // The other two selections start from a range of numbers, so the typing continues there.
    if (!naoImpressas)
        Edit_Nota->setFocus();
}

bool TForm_NfImprime::PesquisaPedido()
{
    // Has to come before the text is read below, as it pads the order to the ten digits the
    // queries get.
    if (!Edit_PedidoExit())
        return false;
    const QString pedido = Edit_Pedido->text();
    const QString filial = shell::Config().Filial;
    // The order is checked first, so that an unknown order and an order without invoices to list
    // get different messages.
    if (consultaGeral(txt(sqlNf::Campanha), {{QStringLiteral("Filial"), filial}, {QStringLiteral("CodigoDaCampanha"), pedido}}).isNull()) {
        ui::showMessage(QStringLiteral("Pedido não Cadastrado..."));
        Edit_Pedido->setFocus();
        return false;
    }
    QString sql = txt(sqlNf::ListaDoPedido);
    Parametros p{{QStringLiteral("Filial"), filial}, {QStringLiteral("FilialVRK"), filial}, {QStringLiteral("CodigoDaCampanhaVRK"), pedido}};
    // The filter and its parameter go in together: the extra condition is what names Situacao, so
    // one without the other would not fit the query.
    if (selecao() == Selecao::NaoImpressas) {
        sql += QLatin1String(sqlNf::ListaDoPedidoNaoImpressas);
        p.append({QStringLiteral("Situacao"), QLatin1String(Aguardando)});
    }
    // The sort clause closes the statement and therefore follows the optional condition.
    sql += QLatin1String(sqlNf::ListaDoPedidoOrdem);
    abreLista(sql, p);
    // An empty list has two causes. If the order has printed invoices their first and last numbers
    // are shown; if it has none, its invoices have not been generated yet.
    if (ClientDataSet_NotaFiscal->isEmpty()) {
        const Parametros q{{QStringLiteral("FilialLancamento"), filial}, {QStringLiteral("CodigoDaCampanhaVRK"), pedido},
                           {QStringLiteral("Situacao"), QLatin1String(Impressa)}};
        const QString primeira = consultaGeral(txt(sqlNf::PrimeiraImpressa), q).toString().trimmed();
        const QString ultima = consultaGeral(txt(sqlNf::UltimaImpressa), q).toString().trimmed();
        // The last number alone decides: an order with a printed invoice has both, an order
        // without one has neither.
        if (ultima.isEmpty())
            ui::showMessage(QStringLiteral("As notas ainda não foram Geradas para este Pedido ") + pedido + QStringLiteral("!"));
        else
            ui::showMessage(QStringLiteral("Todas as Notas deste Pedido já foram Impressas...Nota(s) Número ") + primeira +
                            QStringLiteral(" até ") + ultima);
        Edit_Pedido->setFocus();
        return false;
    }
    // linhaMudou loads the CFOP lines and the next number only in installations with maintenance.
    // Repeating both steps here gives them to the other installations as well after a search by
    // order.
    ClientDataSet_NotaFiscalDeSaidaCfop->close();
    ClientDataSet_NotaFiscalDeSaidaCfop->setParam(QStringLiteral("P0"), ClientDataSet_NotaFiscal->fieldByName(QStringLiteral("FilialLancamento"))->asString());
    ClientDataSet_NotaFiscalDeSaidaCfop->setParam(QStringLiteral("P1"), ClientDataSet_NotaFiscal->fieldByName(QStringLiteral("Controle"))->asString());
    ClientDataSet_NotaFiscalDeSaidaCfop->open();
    CalculaProximoNumero();
    DBGrid_NotaFiscal->setFocus();
    return true;
}

bool TForm_NfImprime::PesquisaFaixa()
{
    // Both ends are padded again because a click on the search button does not count as leaving
    // the field, so they may still be as typed.
    const auto de = normaliza(Edit_Nota->text(), 8);
    const auto ate = normaliza(Edit_NotaFim->text(), 8);
    if (!de || !ate) {
        // If both ends are wrong, the focus goes to the start of the range first.
        ui::showMessage(txt(MensagemSoNumeros));
        (de ? Edit_NotaFim : Edit_Nota)->setFocus();
        return false;
    }
    Edit_Nota->setText(*de);
    Edit_NotaFim->setText(*ate);
    abreLista(txt(sqlNf::ListaDaFaixa), {{QStringLiteral("P0"), shell::Config().Filial}, {QStringLiteral("P1"), Edit_Nota->text()},
                                        {QStringLiteral("P2"), Edit_NotaFim->text()}, {QStringLiteral("P3"), QStringLiteral("NF")}});
    if (ClientDataSet_NotaFiscal->isEmpty()) {
        ui::showMessage(QStringLiteral("Nota Fiscal não Cadastrada!!!"));
        Edit_Nota->setFocus();
        return false;
    }
    return true;
}

// ---- printing --------------------------------------------------------------------------------

bool TForm_NfImprime::imprimeLinha(QString &numero)
{
    // The order of steps matters: the server numbers the invoice, its carrier may call for a
    // further document, it is printed and only then marked. numero goes in as the number to use
    // and may come back changed, and the caller sees the change. False means that a message was
    // shown and a batch should stop.
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    const QString filial = n.fieldByName(QStringLiteral("FilialLancamento"))->asString();
    const QString controle = n.fieldByName(QStringLiteral("Controle"))->asString();
    // Read once at the start, because the row's Situacao changes further down. An invoice that is
    // already printed keeps its number and is not marked a second time.
    const bool jaImpressa = campo("Situacao") == QLatin1String(Impressa);
    try {
        // Fetched inside the try, so that a failed connection is reported like a failed print.
        remote::AppServer servidor = m_logistica->appServer();
        if (!jaImpressa) {
            // The number goes by reference: what the server leaves in it is shown in the row,
            // named in an error message and used to count on.
            servidor.call(QStringLiteral("AtualizaNota"), {filial, controle, remote::Arg::ref(numero), campo("SerieDaNotaFiscal")});
            // The server has stored the number already, so the row takes it without a change to
            // send.
            marcaLocal("NotaFiscal", numero);
            const QString transportadora = campo("Transportadora");
            // Only a carrier whose query answers "SIM" gets this document, and only at the first
            // printing, so a reprint does not create a second one.
            if (consultaGeral(txt(sqlNf::GerarCtrcDaTransportadora), {{QStringLiteral("P0"), transportadora}}).toString().trimmed()
                == QLatin1String("SIM"))
                servidor.call(QStringLiteral("GerarCtrc"), {filial, controle, shell::Config().Login});
        }
        // The last argument depends on the selection of the screen, not on the state of this
        // invoice. A result of false is turned into an exception, so that both kinds of failure
        // end in the same message.
        if (!ImprimeNotaFiscalDeSaida(filial, controle, QStringLiteral("0003"),
                                      selecao() == Selecao::Reimpressao ? QStringLiteral("SIM") : QStringLiteral("NAO")))
            throw std::runtime_error("impressão não entregue");
        // printed: only now is the invoice stored as printed
        if (!jaImpressa) {
            servidor.call(QStringLiteral("MarcaNotaImpressa"), {filial, controle});
            marcaLocal("Situacao", QLatin1String(Impressa));
        }
        // Moves the proposal on for the next invoice, from "00000123" to "00000124". In the other
        // selections the edit is not the source of the number and is left alone.
        if (selecao() == Selecao::NaoImpressas)
            Edit_NotaFiscal->setText(shell::IncrementaComZeros(numero.trimmed(), 1, 8));
        return true;
    } catch (const std::exception &) {
        // Server errors and failed prints alike end here; the exception goes no further, and the
        // caller decides by the false result.
        ui::showMessage(QStringLiteral("Ocorreu um problema na impressão da Nota Fiscal Nº ") + numero +
                        QStringLiteral(", Favor Re-Imprimir a Nota"));
        return false;
    }
}

void TForm_NfImprime::Imprimir()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    const bool todas = RadioButton_TodasAsNotas->isChecked();
    const bool marcadas = RadioButton_SomenteMarcadas->isChecked();
    // The checks below look at the current row. A batch starts at the top, so it is the first
    // invoice that they have to test.
    if ((todas || marcadas) && n.active())
        n.first();
    const Selecao s = selecao();
    // A reprint uses the number already in the invoice, so it needs neither a next number nor an
    // order.
    if (s != Selecao::Reimpressao) {
        const auto proximo = normaliza(Edit_NotaFiscal->text(), 8);
        // Empty, non-numeric and zero texts are refused alike: "0" is padded to "00000000" and
        // fails the last test.
        if (Edit_NotaFiscal->text().trimmed().isEmpty() || !proximo || *proximo == QLatin1String("00000000")) {
            ui::showMessage(QStringLiteral("Indique o Numero da Próxima Nota Fiscal a ser Impressa..."));
            return;
        }
        Edit_NotaFiscal->setText(*proximo);
        // Without an order printing stops here without a message.
        if (Edit_Pedido->text().trimmed().isEmpty())
            return;
        if (!Edit_PedidoExit())
            return;
    }
    if (!n.active() || n.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Nota Fiscal para ser Impressa..."));
        return;
    }
    QString numero;
    // For unprinted invoices the number comes from the edit, for a reprint from the row itself.
    if (s == Selecao::NaoImpressas) {
        numero = Edit_NotaFiscal->text();
        if (campo("Situacao") == QLatin1String(Impressa)) {
            ui::showMessage(QStringLiteral("Nota Fiscal já foi Impressa..."));
            return;
        }
    } else if (s == Selecao::Reimpressao) {
        numero = campo("NotaFiscal");
    }
    // Outside a reprint the current row must still be waiting. In a batch that is the first row;
    // the later ones go to imprimeLinha, which leaves the number of a printed invoice alone.
    if (campo("Situacao") != QLatin1String(Aguardando) && s != Selecao::Reimpressao)
        return;
    // With "Uma Nota" chosen, the current row is the one printed.
    if (!todas && !marcadas) {
        if (ui::messageBox(QStringLiteral("Confirma Impressão da Nota Fiscal Nº ") + numero + QStringLiteral(" ?"), ui::applicationTitle(),
                           ui::MessageButtons::YesNo, ui::MessageIcon::Question)
            == ui::MessageResult::Yes)
            imprimeLinha(numero);
        return;
    }
    if (todas) {
        if (!ui::askYesNo(QStringLiteral("Confirma Impressão de todas as Notas Fiscais?")))
            return;
        for (n.first(); !n.eof(); n.next()) {
            // The first failure ends the batch, so the invoices after it stay as they were until
            // the user prints again.
            if (!imprimeLinha(numero))
                return;
            // For unprinted invoices imprimeLinha has just put the following number in the edit.
            // It has to be read before n.next(), because the row change may recalculate the edit.
            numero = Edit_NotaFiscal->text();
        }
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma Impressão de todas as Notas Fiscais que estão Marcadas?")))
        return;
    for (n.first(); !n.eof(); n.next()) {
        // Unmarked rows use up no number: with the first and third of three rows marked and a
        // start of "00000010", the two get "00000010" and "00000011".
        if (campo("Marcada") != QLatin1String("SIM"))
            continue;
        // break and not return, so that the marks are cleared after a failure too.
        if (!imprimeLinha(numero))
            break;
        numero = Edit_NotaFiscal->text();
    }
    // The marks hold for one run. A second click on print therefore does not send the same
    // invoices again.
    for (n.first(); !n.eof(); n.next())
        marcaLocal("Marcada", QStringLiteral("NAO"));
    n.first();
}

void TForm_NfImprime::MarcaDesmarca()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    // Marking an invoice implies printing by mark, so the mode is switched along with it, even if
    // the row then turns out not to be markable.
    RadioButton_SomenteMarcadas->setChecked(true);
    if (!n.active() || n.isEmpty())
        return;
    // Only waiting invoices can be marked; a printed one has to go through the reprint.
    if (campo("Situacao") != QLatin1String(Aguardando)) {
        ui::showMessage(QStringLiteral("Esta nota Fiscal já foi Impressa...\rUtilize o botão (Re-Imp NF) para re-imprimir esta nota!"));
        return;
    }
    // Toggles the mark: "SIM" becomes "NAO", and every other content becomes "SIM". The change
    // lives on the screen only.
    marcaLocal("Marcada", campo("Marcada") == QLatin1String("SIM") ? QStringLiteral("NAO") : QStringLiteral("SIM"));
}

void TForm_NfImprime::ReImprimeClick()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    // The box makes sense for a printed invoice only. It then does no more than switch the cancel
    // button on or off.
    if (n.active() && !n.isEmpty() && campo("Situacao") == QLatin1String(Impressa)) {
        BitBtn_CancelaNota->setEnabled(CheckBox_ReImprime->isChecked());
        return;
    }
    ui::showMessage(QStringLiteral("Impossível...Esta Nota esta disponível para Impressão!\rvocê não precisa re-imprimi-la, faça a "
                                   "impressão normalmente!"));
    // The box goes back to unchecked for an unprinted invoice or an empty list. setChecked() does
    // not emit clicked, so this does not call the method again.
    CheckBox_ReImprime->setChecked(false);
    BitBtn_CancelaNota->setEnabled(false);
}

void TForm_NfImprime::CancelaNotaAtual()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Confirma o Cancelamento da desta Nota para ser re-impressas com outro número?")))
        return;
    // The server does the cancelling; the row on the screen is not touched. If it answers false
    // the list and the buttons stay as they are.
    const QVariant ok = m_logistica->appServer().call(QStringLiteral("CancelaNF"),
                                                      {n.fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                                                       n.fieldByName(QStringLiteral("Controle"))->asString(), campo("NotaFiscal")});
    if (!ok.toBool())
        return;
    ui::showMessage(QStringLiteral("As notas já estão prontas para serem re-impressa com outro número!\rEscolha notas não impressas desta "
                                   "mesma campanha..."));
    // Box and button go back to their starting state, since they referred to the invoice that has
    // just been cancelled.
    CheckBox_ReImprime->setChecked(false);
    BitBtn_CancelaNota->setEnabled(false);
    // The list still shows the old number and status, so it is closed and the user searches again.
    fechaLista();
}

void TForm_NfImprime::Disponibilizar()
{
    // An empty order ends quietly, a wrong one with the message of Edit_PedidoExit.
    if (Edit_Pedido->text().trimmed().isEmpty() || !Edit_PedidoExit())
        return;
    const QString filial = shell::Config().Filial;
    QString sql = txt(sqlNf::ListaDoPedido);
    Parametros p{{QStringLiteral("Filial"), filial}, {QStringLiteral("FilialVRK"), filial},
                 {QStringLiteral("CodigoDaCampanhaVRK"), Edit_Pedido->text()}};
    // The list is built as in PesquisaPedido, with the condition and its parameter added together,
    // but without checking first that the order exists.
    if (selecao() == Selecao::NaoImpressas) {
        sql += QLatin1String(sqlNf::ListaDoPedidoNaoImpressas);
        p.append({QStringLiteral("Situacao"), QLatin1String(Aguardando)});
    }
    sql += QLatin1String(sqlNf::ListaDoPedidoOrdem);
    abreLista(sql, p);
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (n.isEmpty()) {
        ui::showMessage(QStringLiteral("Todas as Notas deste Pedido já foram Impressas..."));
        Edit_Pedido->setFocus();
        return;
    }
    // The list is already open at this point, so the user can look at the invoices before
    // answering.
    if (!ui::askYesNo(QStringLiteral("Deseja liberar as notas não impressas para carregamento?")))
        return;
    // One server call per invoice, each with the keys of the row the loop stands on.
    for (n.first(); !n.eof(); n.next())
        m_logistica->appServer().call(QStringLiteral("AtualizaNotaNaoImpressa"),
                                      {n.fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                                       n.fieldByName(QStringLiteral("Controle"))->asString()});
    ui::showMessage(QStringLiteral("Processo efetuado com Sucesso..."));
    fechaLista();
}

// ---- quantity change -------------------------------------------------------------------------

void TForm_NfImprime::AlteraQuantidade(double quantidade)
{
    data::ClientDataSet &i = *ClientDataSet_ItensVRK;
    if (!i.active() || i.isEmpty())
        return;
    // The item stays in edit mode at the end of this method; ConfirmaAlteracao posts and sends it.
    i.edit();
    i.fieldByName(QStringLiteral("Quantidade"))->setValue(quantidade);
    const double total = quantidade * i.fieldByName(QStringLiteral("ValorUnitario"))->asFloat();
    // The total is rounded to four decimals: 3 units at 1.23456 give 3.70368, which is stored as
    // 3.7037.
    i.fieldByName(QStringLiteral("TotalDoItem"))->setValue(std::round(total * 10000.0) / 10000.0);
    BitBtn_ConfirmaAlteracao->setEnabled(true);
}

void TForm_NfImprime::ConfirmaAlteracao()
{
    data::ClientDataSet &i = *ClientDataSet_ItensVRK;
    // A change still being typed has to be posted first, or the update below would leave it out.
    if (i.isEditing())
        i.post();
    BitBtn_ConfirmaAlteracao->setEnabled(false);
    // The items are nested in the invoice and have no provider of their own, so their changes are
    // sent through the invoice dataset.
    ClientDataSet_NotaFiscal->applyUpdates(0);
}

// ---- maintenance tabs ------------------------------------------------------------------------

void TForm_NfImprime::NovaObservacao()
{
    data::ClientDataSet &o = *ClientDataSet_NFSaidaObs;
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    // The detail dataset is tested as well, because linhaMudou does not open it in installations
    // without maintenance.
    if (!n.active() || n.isEmpty() || !o.active())
        return;
    // Seven is the limit per invoice, so the eighth is refused before the search window opens.
    if (o.recordCount() >= 7) {
        ui::showMessage(QStringLiteral("Não é possivel colocar mais de sete observações"));
        return;
    }
    QString observacao, codigo;
    PesquisaObservacaoDeNotaFiscal(observacao, codigo);
    // An empty code means that nothing was chosen; no line has been appended yet, so there is
    // nothing to undo.
    if (codigo.isEmpty())
        return;
    const QString filial = n.fieldByName(QStringLiteral("FilialLancamento"))->asString();
    const QString controle = n.fieldByName(QStringLiteral("Controle"))->asString();
    // the next free sequence of this invoice: a counter of the screen would repeat stored ones
    const QString maior = consultaGeral(txt(sqlNf::MaiorSequenciaDeObservacao),
                                        {{QStringLiteral("FilialLancamento"), filial}, {QStringLiteral("Controle"), controle}})
                              .toString()
                              .trimmed();
    o.append();
    // The two keys tie the line to its invoice; abreManutencao finds it again by them.
    o.fieldByName(QStringLiteral("FilialLancamento"))->setValue(filial);
    o.fieldByName(QStringLiteral("Controle"))->setValue(controle);
    // A highest sequence of "004" gives "005". A result that is not a number is replaced by an
    // empty text before it is raised by one.
    o.fieldByName(QStringLiteral("Sequencia"))->setValue(shell::IncrementaComZeros(normaliza(maior, 3) ? maior : QString(), 1, 3));
    o.fieldByName(QStringLiteral("CodigoDaObs"))->setValue(codigo);
    o.fieldByName(QStringLiteral("Observacao"))->setValue(observacao);
    o.post();
    // Sent at once, so the next call finds this sequence on the server when it asks for the
    // highest one.
    o.applyUpdates(0);
}

void TForm_NfImprime::NovoCfop()
{
    data::ClientDataSet &c = *ClientDataSet_NotaFiscalDeSaidaCfop;
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty() || !c.active())
        return;
    // An invoice takes two CFOP lines at most.
    if (c.recordCount() >= 2) {
        ui::showMessage(QStringLiteral("Nao é possivel colocar mais de dois Cfop"));
        return;
    }
    // The line is left in edit mode with its keys and fixed values filled in. The user types the
    // CFOP and then saves or cancels.
    c.append();
    c.fieldByName(QStringLiteral("FilialLancamento"))->setValue(n.fieldByName(QStringLiteral("FilialLancamento"))->asString());
    c.fieldByName(QStringLiteral("Controle"))->setValue(n.fieldByName(QStringLiteral("Controle"))->asString());
    c.fieldByName(QStringLiteral("TipoDeOperacao"))->setValue(QStringLiteral("SAIDA"));
    c.fieldByName(QStringLiteral("ClasseCfop"))->setValue(QStringLiteral("5"));
    DBEdit_Cfop->setFocus();
}

// A maintenance tab's rows: what its edits hold, posted and sent.
void TForm_NfImprime::salvaAba(data::ClientDataSet &ds, int aba)
{
    // The commit has to come before the test below, since text still in an edit has not reached
    // the dataset.
    ui::commitDataControls(PageControl->widget(aba));
    if (ds.isEditing())
        ds.post();
    // Also runs when no row is being edited, so changes posted earlier and not yet sent go out as
    // well.
    ds.applyUpdates(0);
}

// Page 1 is the maintenance tab, which holds the CFOP edit.
void TForm_NfImprime::SalvaCfop() { salvaAba(*ClientDataSet_NotaFiscalDeSaidaCfop, 1); }

void TForm_NfImprime::NovaNotaDeOrigem()
{
    data::ClientDataSet &o = *ClientDataSet_SaidaNfEntrada;
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty() || !o.active())
        return;
    const QString filial = n.fieldByName(QStringLiteral("FilialLancamento"))->asString();
    const QString controle = n.fieldByName(QStringLiteral("Controle"))->asString();
    // The highest sequence is asked of the server for this invoice, as for the observations, so
    // the new line cannot repeat a stored one.
    const QString maior = consultaGeral(txt(sqlNf::MaiorSequenciaDeOrigem),
                                        {{QStringLiteral("FilialLancamento"), filial}, {QStringLiteral("Controle"), controle}})
                              .toString()
                              .trimmed();
    o.append();
    o.fieldByName(QStringLiteral("FilialLancamento"))->setValue(filial);
    o.fieldByName(QStringLiteral("Controle"))->setValue(controle);
    // "009" is followed by "010"; an invoice without lines, or a result that is not a number,
    // starts at "001".
    o.fieldByName(QStringLiteral("Sequencia"))->setValue(normaliza(maior, 3) && !maior.isEmpty() ? shell::IncrementaComZeros(maior, 1, 3)
                                                                                                 : QStringLiteral("001"));
    // This is the branch of the configuration, while FilialLancamento above is a key of the
    // invoice. They are separate fields, and both are filled.
    o.fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
    o.fieldByName(QStringLiteral("SerieDaNotaFiscal"))->setValue(QStringLiteral("NFS"));
    // The edit is not bound to the row, so it would go on showing the product of the previous
    // line.
    Edit_CodigoDoProduto->clear();
}

// Page 2 is the tab of the source invoices.
void TForm_NfImprime::SalvaNotaDeOrigem() { salvaAba(*ClientDataSet_SaidaNfEntrada, 2); }

void TForm_NfImprime::CodigoDoProdutoExit()
{
    const QString codigo = Edit_CodigoDoProduto->text().trimmed();
    if (codigo.isEmpty())
        return;
    // The typed code is looked up for the configured branch, and what is stored in the row is the
    // query's result, not the typed text.
    const QVariant produto = consultaGeral(txt(sqlNf::ProdutoPeloCodigo), {{QStringLiteral("P0"), codigo}, {QStringLiteral("P1"), shell::Config().Filial}});
    if (produto.isNull()) {
        ui::showMessage(QStringLiteral("Produto não Cadastrado!"));
        return;
    }
    data::ClientDataSet &o = *ClientDataSet_SaidaNfEntrada;
    if (!o.active())
        return;
    // Leaving the field may be the first change to the row, so the edit is started here if need
    // be.
    if (!o.isEditing())
        o.edit();
    o.fieldByName(QStringLiteral("CodigoDoProduto"))->setValue(produto.toString().trimmed());
}

void TForm_NfImprime::PesquisaProdutoPorDescricao()
{
    // a look-up of the branch's products by a part of the description
    QDialog d(this);
    d.setObjectName(QStringLiteral("Form_PesquisaProdutoPorDescricao"));
    d.setWindowTitle(QStringLiteral("Pesquisa Produto por Descrição"));
    auto *v = new QVBoxLayout(&d);
    auto *texto = edit("Edit_Descricao", 400);
    v->addWidget(texto);
    // The dataset belongs to the dialog, which lives on the stack, so both are gone when this
    // method returns.
    auto *lista = dataSetDaTela(&d, m_licenca, "ClientDataSet_ProdutoPorDescricao", "DataSetProvider_Geral", sqlNf::ProdutoPelaDescricao);
    QTableView *grade = shell::CriaGradeConsulta(&d, lista,
                                                 {{QStringLiteral("NossoCodigo"), QStringLiteral("Código"), 90, {}},
                                                  {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 320, {}}},
                                                 QStringLiteral("DBGrid_Produto"));
    v->addWidget(grade);
    QPushButton *ok = nullptr, *cancelar = nullptr;
    v->addLayout(shell::LinhaOkCancelar(&d, ok, cancelar));
    // The captures by reference hold because the dialog runs to its end inside this method, and
    // the connection ends with the dialog. ok was filled in by LinhaOkCancelar just above.
    connect(texto, &QLineEdit::returnPressed, &d, [&] {
        lista->close();
        lista->setParam(QStringLiteral("Filial"), shell::Config().Filial);
        // The text may stand anywhere in the description: "cabo" becomes "%cabo%". It passes
        // through EscapaLike first, so that wildcard characters in it are taken as typed.
        lista->setParam(QStringLiteral("Descricao"), QStringLiteral("%") + shell::EscapaLike(texto->text().trimmed()) + QStringLiteral("%"));
        lista->open();
        // Without a hit there is no row to take over, so the choice cannot be confirmed.
        ok->setEnabled(!lista->isEmpty());
    });
    // The dialog can also be accepted before a search was made, so the list is tested again before
    // its row is read.
    if (ui::runModal(d) != QDialog::Accepted || !lista->active() || lista->isEmpty())
        return;
    // The list carries two codes: NossoCodigo is the one shown in the edit, CodigoDoProduto the
    // one stored in the row.
    Edit_CodigoDoProduto->setText(lista->fieldByName(QStringLiteral("NossoCodigo"))->asString().trimmed());
    data::ClientDataSet &o = *ClientDataSet_SaidaNfEntrada;
    // The row is filled only if it is already being edited; otherwise the code just appears in the
    // edit.
    if (o.isEditing())
        o.fieldByName(QStringLiteral("CodigoDoProduto"))->setValue(lista->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed());
}

void TForm_NfImprime::EscolheTransportadora()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty())
        return;
    QString cnpj;
    PesquisaTransportadora(cnpj);
    // An empty number means that no carrier was chosen, and the present one is kept.
    if (cnpj.isEmpty())
        return;
    if (!n.isEditing())
        n.edit();
    // Only the number is written; the name beside it comes from the calculated field. The change
    // waits for SalvaNota to send it.
    n.fieldByName(QStringLiteral("Transportadora"))->setValue(cnpj);
}

void TForm_NfImprime::ModalChange()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty())
        return;
    // The weights depend on the transport mode, so they are worked out again from the items each
    // time another one is chosen.
    const QString modal = campo("ModalDeTransporte");
    data::ClientDataSet &e = *ClientDataSet_ProdutoEmbalagem;
    e.close();
    e.setParam(QStringLiteral("FilialLancamento"), n.fieldByName(QStringLiteral("FilialLancamento"))->asString());
    e.setParam(QStringLiteral("Controle"), n.fieldByName(QStringLiteral("Controle"))->asString());
    e.open();
    double bruto = 0, liquido = 0;
    for (e.first(); !e.eof(); e.next()) {
        const double q = e.fieldByName(QStringLiteral("Quantidade"))->asFloat();
        const double pesoBruto = e.fieldByName(QStringLiteral("PesoBruto"))->asFloat();
        // Modes other than road and air have no cubed weight here, and the comparison below then
        // ends in the gross weight.
        double cubado = pesoBruto;
        if (modal == QLatin1String("RODOVIARIO"))
            cubado = e.fieldByName(QStringLiteral("PesoCubadoRodoviario"))->asFloat();
        else if (modal == QLatin1String("AEREO"))
            cubado = e.fieldByName(QStringLiteral("PesoCubadoAereo"))->asFloat();
        // The larger weight is chosen per item, not on the totals. With 10 units of gross weight
        // 2, a cubed weight of 3 adds 30, while one of 1.5 adds 20.
        bruto += q * (cubado >= pesoBruto ? cubado : pesoBruto);
        liquido += q * e.fieldByName(QStringLiteral("PesoLiquido"))->asFloat();
    }
    e.close();
    if (!n.isEditing())
        n.edit();
    // Weights typed by hand before are replaced. They reach the server with the next SalvaNota.
    n.fieldByName(QStringLiteral("PesoBruto"))->setValue(bruto);
    n.fieldByName(QStringLiteral("PesoLiquido"))->setValue(liquido);
}

void TForm_NfImprime::EntrarComFrete()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty())
        return;
    const QString cifFob = campo("CifFob");
    // This is required because it decides which side is responsible for the freight further down.
    if (cifFob != QLatin1String("CIF") && cifFob != QLatin1String("FOB")) {
        ui::showMessage(QStringLiteral("Favor Informar se é Cif ou Fob!"));
        return;
    }
    // An invoice without a sender of its own counts as sent by the client.
    const QString remetente = campo("Remetente").isEmpty() ? campo("Cliente") : campo("Remetente");
    const QString destinatario = campo("Destinatario");
    // consultaGeral returns a single value, so the same query runs twice, for column 0, the city,
    // and for column 1, the state.
    const auto cidade = [this](const QString &cnpj) {
        return std::pair{consultaGeral(txt(sqlNf::CidadeDoCliente), {{QStringLiteral("P0"), cnpj}}, 0).toString().trimmed(),
                         consultaGeral(txt(sqlNf::CidadeDoCliente), {{QStringLiteral("P0"), cnpj}}, 1).toString().trimmed()};
    };
    const auto [cidadeDe, ufDe] = cidade(remetente);
    const auto [cidadeAte, ufAte] = cidade(destinatario);
    freight::EntradaInformaFrete e;
    e.CidadeDe = cidadeDe;
    e.UfDe = ufDe;
    e.CidadeAte = cidadeAte;
    e.UfAte = ufAte;
    e.UfRemetente = ufDe;
    e.UfDestinatario = ufAte;
    e.CifFob = cifFob;
    // With CIF the sender answers for the freight, with FOB the recipient.
    e.CnpjResponsavelPeloFrete = cifFob == QLatin1String("CIF") ? remetente : destinatario;
    e.NotaFiscalServico = QStringLiteral("NAO");
    const auto valor = [&](const char *c) { return n.fieldByName(QLatin1String(c))->asFloat(); };
    // A reference into e, so the values copied below travel with it and the window can start from
    // the present freight.
    freight::TFrete &a = e.atual;
    a.FretePeso = valor("FretePeso"); a.FreteValor = valor("FreteValor"); a.FretePercentual = valor("FretePercentual");
    a.FretePesoExcedente = valor("FretePesoExcedente"); a.FreteCat = valor("FreteCat"); a.FreteDespacho = valor("FreteDespacho");
    a.FretePorNotaFiscal = valor("FretePorNotaFiscal"); a.FreteTaxas = valor("FreteTaxas"); a.FreteGris = valor("FreteGris");
    a.FretePedagio = valor("FretePedagio"); a.FreteSeguro = valor("FreteSeguro"); a.FreteColeta = valor("FreteColeta");
    a.FreteEntrega = valor("FreteEntrega"); a.FreteOutros = valor("FreteOutros"); a.FreteIcmsIss = valor("FreteIcmsIss");
    a.FreteBaseDeCalculo = valor("FreteBaseDeCalculo"); a.FreteAliquotaIcms = valor("FreteAliquotaIcms");
    a.FreteIcms = valor("FreteIcms"); a.FreteAliquotaIss = valor("FreteAliquotaIss"); a.FreteIss = valor("FreteIss");
    // The total has another name in the invoice: ValorDoFrete there is FreteTotal here. The list
    // at the end maps it back the same way.
    a.FreteTotal = valor("ValorDoFrete");
    const freight::BaseDoFreteInformado base{valor("PesoBruto"), valor("PesoCubado"), TotalDaNota()};
    freight::TFrete r;
    // If the window is not confirmed the invoice stays untouched; it is not even put into edit
    // mode.
    if (!freight::InformaFrete(e, base, r))
        return;
    if (!n.isEditing())
        n.edit();
    // The counterpart of the copying above: a freight component added in one place has to be added
    // in the other, or it would be lost on the way.
    const QList<QPair<const char *, double>> novos{
        {"FretePeso", r.FretePeso}, {"FreteValor", r.FreteValor}, {"FretePercentual", r.FretePercentual},
        {"FretePesoExcedente", r.FretePesoExcedente}, {"FreteCat", r.FreteCat}, {"FreteDespacho", r.FreteDespacho},
        {"FretePorNotaFiscal", r.FretePorNotaFiscal}, {"FreteTaxas", r.FreteTaxas}, {"FreteGris", r.FreteGris},
        {"FretePedagio", r.FretePedagio}, {"FreteSeguro", r.FreteSeguro}, {"FreteColeta", r.FreteColeta},
        {"FreteEntrega", r.FreteEntrega}, {"FreteOutros", r.FreteOutros}, {"FreteIcmsIss", r.FreteIcmsIss},
        {"FreteBaseDeCalculo", r.FreteBaseDeCalculo}, {"FreteAliquotaIcms", r.FreteAliquotaIcms}, {"FreteIcms", r.FreteIcms},
        {"FreteAliquotaIss", r.FreteAliquotaIss}, {"FreteIss", r.FreteIss}, {"ValorDoFrete", r.FreteTotal}};
    for (const auto &[nome, v] : novos)
        n.fieldByName(QLatin1String(nome))->setValue(v);
}

void TForm_NfImprime::SalvaNota()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty() || instalacao::impressaoDeNotaSemManutencao(shell::Config()))
        return;
    // Even when nothing was typed the row goes into edit mode, because the taxes below may have to
    // be written to it.
    if (!n.isEditing())
        n.edit();
    data::Field *icms = n.fieldByName(QStringLiteral("ValorDoIcms"));
    data::Field *iss = n.fieldByName(QStringLiteral("ValorDoIss"));
    // The ISS is worked out before the ICMS, whose base includes it. Items of 1000 at a rate of 5
    // give 50.
    if (!DBEdit_AliquotaDeIss->text().trimmed().isEmpty() && icms->asFloat() == 0)
        iss->setValue(TotalDaNota() * n.fieldByName(QStringLiteral("AliquotaDeIss"))->asFloat() / 100);
    // With the ISS of 50 from above and a rate of 12, the result is (1000 + 50) * 12 / 100 = 126.
    // An ICMS already in the row is kept.
    if (!DBEdit_AliquotaDeIcms->text().trimmed().isEmpty() && icms->asFloat() == 0)
        icms->setValue((TotalDaNota() + iss->asFloat()) * n.fieldByName(QStringLiteral("AliquotaDeIcms"))->asFloat() / 100);
    n.post();
    n.applyUpdates(0);
    // Drops the cached carrier names, so the next calculation asks the server for them again.
    m_nomesDeTransportadora.clear();
}

void TForm_NfImprime::DeletaNota()
{
    data::ClientDataSet &n = *ClientDataSet_NotaFiscal;
    if (!n.active() || n.isEmpty() || instalacao::impressaoDeNotaSemManutencao(shell::Config()))
        return;
    // Only a waiting invoice may be deleted; with another status the server is not called.
    if (campo("Situacao") != QLatin1String(Aguardando)) {
        ui::showMessage(QStringLiteral("A Nota Fiscal não pode ser deletada!"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir esta Nota Fiscal?")))
        return;
    // the order back to "ABERTO" and the invoice removed in one server transaction
    m_logistica->appServer().call(QStringLiteral("ExcluiNotaFiscalDeSaida"), {n.fieldByName(QStringLiteral("FilialLancamento"))->asString(),
                                                                             n.fieldByName(QStringLiteral("Controle"))->asString()});
    // The local row goes only after the server call: if that throws, the invoice stays in the
    // list.
    n.remove();
    // The server has already deleted the invoice, so the local removal must not be left as a
    // change for applyUpdates to send.
    n.mergeChangeLog();
}

void TForm_NfImprime::keyPressEvent(QKeyEvent *e)
{
    // Only with the focus in the grid does the key delete an invoice, so Delete pressed elsewhere
    // on the screen cannot remove one.
    if (e->key() == Qt::Key_Delete && DBGrid_NotaFiscal->hasFocus()) {
        DeletaNota();
        return;
    }
    QWidget::keyPressEvent(e);
}

void registraTelaNfImprime()
{
    // The screen is created without arguments and so takes the application's brokers. Nobody needs
    // to delete it, as it does this itself on closing.
    ui::registerScreen(QStringLiteral("TForm_NfImprime"), [] { return new TForm_NfImprime; });
}

} // namespace cv::invoices
