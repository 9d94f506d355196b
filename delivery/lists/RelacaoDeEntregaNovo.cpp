/*
 * Creates, changes, prints and cancels delivery lists. The consultation tab queries lists, and the
 * maintenance tab holds one of them as a header data set with three nested sets: observation
 * lines, bills and pickups. Edits gather in the header's change log until Confirmar sends them
 * through aplica. Typed numbers go to InclusaoNaRelacao, which hands back a row for the acrescenta
 * methods to append. AtualizaEstado derives locks and buttons from the list's state and must run
 * after each change. While anything is pending, browsing loads no other list.
 */
#include "delivery/lists/RelacaoDeEntregaNovo.h"

#include "delivery/Instalacao.h"
#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/lists/Consultas.h"
#include "delivery/lists/DetalhesCnh.h"
#include "delivery/lists/InclusaoRemota.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"
#include "registers/RegrasFrota.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

using data::ClientDataSet;

namespace {

// The static inside the function is created on first use, so defineImpressaoDaRelacaoNova can fill
// it at any moment. Each form copies it when it is built.
TForm_RelacaoDeEntregaNovo::Impressao &impressaoPadrao()
{
    static TForm_RelacaoDeEntregaNovo::Impressao f;
    return f;
}

QString u8Novo(const char *t) { return QString::fromUtf8(t); }

// Gives back the same pointer with its type, so a widget can be created and named within one
// expression.
template <class W> W *nomeadoNovo(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Reads the current row as trimmed text. A closed or empty set and a field that does not exist all
// give an empty text, so callers need no check of their own, but cannot tell these cases apart
// either.
QString campoNovo(const ClientDataSet *ds, const char *nome)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// The workstation's provisional number until the server gives the list its own.
QString numeroProvisorioRE()
{
    static qint64 ultimo = 0;
    // Two calls in the same millisecond still differ, because the value always grows by at least
    // one. At 1700000012345 the number is "00012345", and a second call in that millisecond gives
    // "00012346".
    ultimo = std::max(ultimo + 1, QDateTime::currentMSecsSinceEpoch());
    return QString::number(ultimo).right(8);
}

// Observation lines are typed in upper case.
class ObservacaoEmMaiusculas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(pai, o, i);
        // Only line edits are touched; an editor of another kind is returned as the base class
        // made it.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                // setText moves the cursor to the end, so its position is kept and put back;
                // otherwise typing in the middle of a line would jump. setText does not emit
                // textEdited, so the handler does not call itself.
                const int cursor = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(cursor);
            });
        return w;
    }
};

QToolButton *botaoNovo(QHBoxLayout *barra, const char *nome, const char *texto)
{
    auto *b = nomeadoNovo(new QToolButton, nome);
    b->setText(u8Novo(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    barra->addWidget(b);
    return b;
}

ui::DBEdit *editNovo(const char *nome, ClientDataSet *ds, const char *campoDoEdit, bool somenteLeitura)
{
    auto *e = nomeadoNovo(new ui::DBEdit, nome);
    e->setDataField(ds, QLatin1String(campoDoEdit));
    e->setReadOnly(somenteLeitura);
    // A read-only field can still be clicked to copy its text, but Tab passes over it.
    if (somenteLeitura)
        e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

QLabel *totalNovo(const char *nome)
{
    auto *l = nomeadoNovo(new QLabel(QStringLiteral("0")), nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

} // namespace

// The order here matters. The data sets are opened first because the pages bind their grids and
// edits to them, the toolbar is built before the maintenance page collects its buttons, and the
// signals that run AtualizaEstado are connected once all the widgets it touches exist.
TForm_RelacaoDeEntregaNovo::TForm_RelacaoDeEntregaNovo(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                       QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_RelacaoDeEntregaNovo"));
    setWindowTitle(u8Novo("Cadastro de Relação de Entrega"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The search is kept as a function object, and escolheVeiculo calls whatever this member
    // holds.
    pesquisaVeiculo = [](QString &nome, QString &placa) { registers::PesquisaVeiculoPorMotorista(nome, placa); };
    imprimeRelacaoDeEntrega = impressaoPadrao();

    // Sets with no provider named use the generic one, which runs the SQL given to them; the
    // others name a provider of their own.
    auto novo = [this](const char *nome, const char *provider = "DataSetProvider_Geral") {
        return registers::novoDataSet(this, nome, m_operacional, QLatin1String(provider));
    };
    ClientDataSet_RelacaoDeEntrega = novo("ClientDataSet_RelacaoDeEntrega", "DataSetProvider_RENova");
    ClientDataSet_RelacaoDeEntregaConsulta = novo("ClientDataSet_RelacaoDeEntregaConsulta");
    ClientDataSet_FormularioSerieFilial = novo("ClientDataSet_FormularioSerieFilial");
    ClientDataSet_Formulario = novo("ClientDataSet_Formulario");
    ClientDataSet_Veiculo = novo("ClientDataSet_Veiculo", "DataSetProvider_ConsultaVeiculo");
    ClientDataSet_TabelaPagtoAutonomo = novo("ClientDataSet_TabelaPagtoAutonomo", "DataSetProvider_ConsultaTabPagAut");
    ClientDataSet_Geral = novo("ClientDataSet_Geral");

    // Opening: the series of new lists, the empty list to insert into, the branch's layout.
    const shell::TConfig &c = shell::Config();
    // Read once for the life of the form, so the screen locks, the cancelling and the adding of
    // items all follow the same value.
    m_impressaAberta = instalacao::impressaAbertaNaTelaBase(c);
    abrePeloGeral(ClientDataSet_FormularioSerieFilial,
                  "Select Serie from FORMULARIOSERIEFILIAL where Filial=:P0 and TipoDeFormulario=:P1",
                  {{"P0", c.Filial}, {"P1", QStringLiteral("RELACAO DE ENTREGA")}});
    // Stays empty when the branch has no series for delivery lists; Novo then refuses to start
    // one.
    SerieDaRE = campoNovo(ClientDataSet_FormularioSerieFilial, "Serie");
    // The call with a blank key comes before the open, the same order CarregaRE follows: the call
    // says which list is wanted and the open brings it.
    m_operacional->appServer().call(QStringLiteral("ConsultaRelacaoDeEntregaNova"),
                                    {QString(), QString(), QString(), QStringLiteral("RE")});
    ClientDataSet_RelacaoDeEntrega->open();
    // The nested sets are taken from the opened header, and their rows reach the server through
    // it; none of them is sent by itself.
    ClientDataSet_REObs = data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_REObs", "SQLDataSet_REObs");
    ClientDataSet_RECNova = data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_RECNova", "SQLDataSet_RECNova");
    ClientDataSet_RECLNova = data::conjuntoAninhado(ClientDataSet_RelacaoDeEntrega, "ClientDataSet_RECLNova", "SQLDataSet_RECLNova");
    // the number and the line the server gives are never typed
    for (auto [ds, nome] : {std::pair{ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega"}, {ClientDataSet_REObs, "Linha"}})
        if (data::Field *f = ds->findField(QLatin1String(nome)))
            f->setRequired(false);
    // The data set keeps these sums up to date itself. mostraTotais asks for them by name, so a
    // renamed aggregate must be renamed there too.
    ClientDataSet_RECNova->addAggregate({QStringLiteral("TotalVolumes"), QStringLiteral("SUM(Volumes)"), QStringLiteral("#0")});
    ClientDataSet_RECNova->addAggregate({QStringLiteral("TotalValor"), QStringLiteral("SUM(ValorDaNota)"), QStringLiteral("0.00")});
    ClientDataSet_RECNova->addAggregate({QStringLiteral("TotalPeso"), QStringLiteral("SUM(Peso)"), QStringLiteral("0.000")});
    ClientDataSet_RECNova->addAggregate({QStringLiteral("QtdeNotas"), QStringLiteral("COUNT(*)"), QStringLiteral("#0")});
    ClientDataSet_RECNova->setAggregatesActive(true);
    ClientDataSet_RECLNova->addAggregate({QStringLiteral("PesoTotal"), QStringLiteral("SUM(Peso)"), QStringLiteral("0.000")});
    ClientDataSet_RECLNova->addAggregate({QStringLiteral("VolumeTotal"), QStringLiteral("SUM(Volumes)"), QStringLiteral("#0")});
    ClientDataSet_RECLNova->addAggregate({QStringLiteral("TotalDeColetas"), QStringLiteral("COUNT(*)"), QStringLiteral("#0")});
    ClientDataSet_RECLNova->setAggregatesActive(true);
    // Kept open for Imprimir, which takes CodigoDoFormulario from it.
    abrePeloGeral(ClientDataSet_Formulario,
                  "Select * From FORMULARIOSERIEFILIAL where Filial=:P0 and TipoDeFormulario='RELACAO DE ENTREGA'",
                  {{"P0", c.Filial}});

    // The server side is made first because the conversation receives a pointer to it. Both belong
    // to the form and are used again for every lookup.
    m_servidorDaInclusao = std::make_unique<ServidorDaInclusaoRemoto>(this, m_operacional, m_licenca);
    m_conversa = std::make_unique<ConversaDaTela>(this, m_servidorDaInclusao.get());

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Novo = botaoNovo(barra, "BitBtn_Novo", "&Novo F5");
    BitBtn_Confirmar = botaoNovo(barra, "BitBtn_Confirmar", "&Confirmar F6 ");
    BitBtn_Cancelar = botaoNovo(barra, "BitBtn_Cancelar", "&Cancelar F7 ");
    // Not to be confused with BitBtn_Cancelar: that one drops the edits on screen, while this one
    // changes the list itself to cancelled.
    BitBtn_CancelarRE = botaoNovo(barra, "BitBtn_CancelarRE", "Cancelar");
    BitBtn_CancelarRE->setToolTip(u8Novo("Cancelar esta Relação de Entrega (F8)"));
    barra->addSpacing(12);
    BitBtn_Primeiro = botaoNovo(barra, "BitBtn_Primeiro", "Primeiro");
    // The ampersand only makes the digit the button's Alt key; the function keys are set up in
    // instalaTeclas.
    BitBtn_Anterior = botaoNovo(barra, "BitBtn_Anterior", "F1&0");
    BitBtn_Proximo = botaoNovo(barra, "BitBtn_Proximo", "F1&1");
    BitBtn_Ultimo = botaoNovo(barra, "BitBtn_Ultimo", "Ultimo");
    barra->addSpacing(12);
    BitBtn_Imprimir = botaoNovo(barra, "BitBtn_Imprimir", "Imprimir");
    BitBtn_Configurar = botaoNovo(barra, "BitBtn_Configurar", "Configurar");
    barra->addStretch();
    BitBtn_Ajuda = botaoNovo(barra, "BitBtn_Ajuda", "Ajuda");
    BitBtn_Fechar = botaoNovo(barra, "BitBtn_Fechar", "&Fechar");

    PageControl_RE = nomeadoNovo(new QTabWidget(this), "PageControl_RE");
    raiz->addWidget(PageControl_RE, 1);
    auto *consultaPg = nomeadoNovo(new QWidget, "TabSheet_Consulta");
    auto *manutencaoPg = nomeadoNovo(new QWidget, "TabSheet_Manutencao");
    PageControl_RE->addTab(consultaPg, QStringLiteral("Consulta"));
    PageControl_RE->addTab(manutencaoPg, u8Novo("Manutenção"));
    montaConsulta(consultaPg);
    montaManutencao(manutencaoPg);

    connect(BitBtn_Novo, &QToolButton::clicked, this, &TForm_RelacaoDeEntregaNovo::Novo);
    connect(BitBtn_Confirmar, &QToolButton::clicked, this, &TForm_RelacaoDeEntregaNovo::Confirmar);
    connect(BitBtn_Cancelar, &QToolButton::clicked, this, &TForm_RelacaoDeEntregaNovo::Cancelar);
    connect(BitBtn_CancelarRE, &QToolButton::clicked, this, &TForm_RelacaoDeEntregaNovo::CancelarRE);
    connect(BitBtn_Primeiro, &QToolButton::clicked, this, [this] { Navega(0); });
    connect(BitBtn_Anterior, &QToolButton::clicked, this, [this] { Navega(1); });
    connect(BitBtn_Proximo, &QToolButton::clicked, this, [this] { Navega(2); });
    connect(BitBtn_Ultimo, &QToolButton::clicked, this, [this] { Navega(3); });
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_RelacaoDeEntregaNovo::Imprimir);
    connect(BitBtn_Configurar, &QToolButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this);
    });
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("Carrovelox"), QStringLiteral("Prg0203")); };
    connect(BitBtn_Ajuda, &QToolButton::clicked, this, ajuda);
    shell::TeclaDeAjuda(this, ajuda);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // only the user's own tab change loads the consultation's list
    connect(PageControl_RE->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
        PageControl_RE->setCurrentIndex(i);
        MostraAba(i);
    });
    // stateChanged covers the start and end of an edit, dataSetChanged a reload. Only the header
    // is connected here, so methods that change nested rows call AtualizaEstado themselves.
    connect(ClientDataSet_RelacaoDeEntrega, &ClientDataSet::stateChanged, this, &TForm_RelacaoDeEntregaNovo::AtualizaEstado);
    connect(ClientDataSet_RelacaoDeEntrega, &ClientDataSet::dataSetChanged, this, &TForm_RelacaoDeEntregaNovo::AtualizaEstado);
    // A new, removed or changed row moves the totals as much as a reload does, so each of the two
    // item sets is followed through all four signals.
    for (ClientDataSet *d : {ClientDataSet_RECNova, ClientDataSet_RECLNova}) {
        connect(d, &ClientDataSet::dataSetChanged, this, &TForm_RelacaoDeEntregaNovo::mostraTotais);
        connect(d, &ClientDataSet::rowsInserted, this, &TForm_RelacaoDeEntregaNovo::mostraTotais);
        connect(d, &ClientDataSet::rowsRemoved, this, &TForm_RelacaoDeEntregaNovo::mostraTotais);
        connect(d, &ClientDataSet::recordChanged, this, &TForm_RelacaoDeEntregaNovo::mostraTotais);
    }
    instalaTeclas();

    PageControl_RE->setCurrentIndex(AbaConsulta);
    PageControl_Itens->setCurrentIndex(AbaNotasFiscais);
    // An index set by code does not emit the combo's activated signal, so the mode change is
    // called by hand. The screen thus opens on the lists awaiting printing.
    ComboBox_Pesquisa->setCurrentIndex(AguardandoImpressao);
    ModoDePesquisaChange();
    Pesquisar();
    Edit_FilialColeta->setText(c.Filial);
    AtualizaEstado();
    resize(960, 620);
}

// Deleting through unique_ptr needs the complete types of what it holds, and they are known here.
TForm_RelacaoDeEntregaNovo::~TForm_RelacaoDeEntregaNovo() = default;

// ---------------------------------------------------------------------------------------------
// Pages.

void TForm_RelacaoDeEntregaNovo::montaConsulta(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *linha = new QHBoxLayout;
    v->addLayout(linha);
    linha->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_Pesquisa = nomeadoNovo(new QComboBox(pagina), "ComboBox_Pesquisa");
    // The mode is read by index and compared with PorRelacao, AguardandoImpressao and
    // PlacaPeriodo, so the order of these texts must follow that enum.
    ComboBox_Pesquisa->addItems({u8Novo("Relação de Entrega"), u8Novo("Aguardando Impressão"), u8Novo("Placa + Período")});
    linha->addWidget(ComboBox_Pesquisa);

    Panel_RE = nomeadoNovo(new QWidget(pagina), "Panel_RE");
    auto *lr = new QHBoxLayout(Panel_RE);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->addWidget(new QLabel(QStringLiteral("R.E")));
    Edit_RE = nomeadoNovo(new QLineEdit(Panel_RE), "Edit_RE");
    Edit_RE->setMaxLength(8);
    lr->addWidget(Edit_RE);
    linha->addWidget(Panel_RE);

    Panel_Placa = nomeadoNovo(new QWidget(pagina), "Panel_Placa");
    auto *lp = new QHBoxLayout(Panel_Placa);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Placa")));
    MaskEdit_Placa = nomeadoNovo(new ui::MaskEdit(Panel_Placa), "MaskEdit_Placa");
    MaskEdit_Placa->setEditMask(QLatin1String(registers::MascaraDePlaca));
    lp->addWidget(MaskEdit_Placa);
    lp->addWidget(new QLabel(u8Novo("Período")));
    MaskEdit_Inicio = nomeadoNovo(new ui::MaskEdit(Panel_Placa), "MaskEdit_Inicio");
    MaskEdit_Fim = nomeadoNovo(new ui::MaskEdit(Panel_Placa), "MaskEdit_Fim");
    for (ui::MaskEdit *d : {MaskEdit_Inicio, MaskEdit_Fim}) {
        // Pesquisar reads the value as dd/MM/yyyy, so the slashes must remain part of it.
        d->setEditMask(QStringLiteral("!99/99/9999;1;_"));
        d->setMaximumWidth(100);
        lp->addWidget(d);
    }
    linha->addWidget(Panel_Placa);
    BitBtn_Pesquisar = nomeadoNovo(new QPushButton(QStringLiteral("Pesquisar"), pagina), "BitBtn_Pesquisar");
    linha->addWidget(BitBtn_Pesquisar);
    linha->addStretch();

    DBGrid_Consulta = registers::novaGrade(pagina, "DBGrid_Consulta", ClientDataSet_RelacaoDeEntregaConsulta,
                                           {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                            {QStringLiteral("Serie"), u8Novo("Série"), 50, {}},
                                            {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("R.E"), 80, {}},
                                            {QStringLiteral("Emissao"), u8Novo("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                            {QStringLiteral("Nome"), QStringLiteral("Motorista"), 280, {}},
                                            {QStringLiteral("Situacao"), u8Novo("Situação"), 180, {}}},
                                           registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Consulta);
    // The filter makes Enter on a row open that list on the maintenance page.
    DBGrid_Consulta->installEventFilter(this);
    v->addWidget(DBGrid_Consulta, 1);

    connect(ComboBox_Pesquisa, &QComboBox::activated, this, &TForm_RelacaoDeEntregaNovo::ModoDePesquisaChange);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaNovo::Pesquisar);
    // Leaving the number searches at once. The button is listed as an exception so that going to
    // it does not search a first time before its click does.
    ui::onFieldExit(Edit_RE, [this] { Pesquisar(); }, {BitBtn_Pesquisar});
}

void TForm_RelacaoDeEntregaNovo::montaManutencao(QWidget *pagina)
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    auto *raiz = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    raiz->addLayout(g);
    Label_RE = nomeadoNovo(new QLabel(QStringLiteral("R.E")), "Label_RE");
    DBEdit_RelacaoDeEntrega = editNovo("DBEdit_RelacaoDeEntrega", re, "RelacaoDeEntrega", true);
    DBEdit_Serie = editNovo("DBEdit_Serie", re, "Serie", true);
    DBDateEdit_Emissao = nomeadoNovo(new ui::DBDateEdit, "DBDateEdit_Emissao");
    DBDateEdit_Emissao->setDataField(re, QStringLiteral("Emissao"));
    DBEdit_Situacao = editNovo("DBEdit_Situacao", re, "Situacao", true);
    // Created as editable, but AtualizaEstado locks it unless the list is awaiting printing.
    DBEdit_Placa = editNovo("DBEdit_Placa", re, "Placa", false);
    DBEdit_Placa->setEditMask(QLatin1String(registers::MascaraDePlaca));
    DBEdit_Placa->setUpperCase(true);
    BitBtn_PesquisaVeiculo = nomeadoNovo(new QPushButton(QStringLiteral("...")), "BitBtn_PesquisaVeiculo");
    BitBtn_PesquisaVeiculo->setToolTip(u8Novo("Pesquisa Veículo por Nome do Motorista"));
    BitBtn_PesquisaVeiculo->setMaximumWidth(32);
    DBEdit_Descricao = editNovo("DBEdit_Descricao", re, "Descricao", true);
    DBEdit_NomeDoMotorista = editNovo("DBEdit_NomeDoMotorista", re, "NomeDoMotorista", true);
    ComboBox_TabelaPagto = nomeadoNovo(new QComboBox, "ComboBox_TabelaPagto");
    ComboBox_TabelaPagto->setMinimumWidth(260);
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_RelacaoDeEntrega), static_cast<QWidget *>(DBEdit_Serie)})
        w->setMaximumWidth(110);
    DBEdit_Situacao->setMinimumWidth(200);
    // The label goes in the given column and the field in the next, across `largura` columns. In
    // row 1 the vehicle's label is in column 2 and its description spans columns 3 to 5, just
    // before the driver's label in column 6.
    auto par = [g](int linha, int coluna, QWidget *rotulo, QWidget *w, int largura = 1) {
        g->addWidget(rotulo, linha, coluna);
        g->addWidget(w, linha, coluna + 1, 1, largura);
    };
    auto *placa = new QWidget;
    auto *lp = new QHBoxLayout(placa);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(DBEdit_Placa);
    lp->addWidget(BitBtn_PesquisaVeiculo);
    par(0, 0, Label_RE, DBEdit_RelacaoDeEntrega);
    par(0, 2, new QLabel(u8Novo("Série")), DBEdit_Serie);
    par(0, 4, new QLabel(u8Novo("Emissão")), DBDateEdit_Emissao);
    par(0, 6, new QLabel(u8Novo("Situação")), DBEdit_Situacao);
    par(1, 0, new QLabel(QStringLiteral("Placa")), placa);
    par(1, 2, new QLabel(u8Novo("Veículo")), DBEdit_Descricao, 3);
    par(1, 6, new QLabel(QStringLiteral("Motorista")), DBEdit_NomeDoMotorista);
    par(2, 0, new QLabel(QStringLiteral("Tabela")), ComboBox_TabelaPagto, 3);
    g->setColumnStretch(5, 1);
    g->setColumnStretch(7, 2);

    raiz->addWidget(new QLabel(u8Novo("Observações")));
    DBGrid_Observacao = registers::novaGrade(pagina, "DBGrid_Observacao", ClientDataSet_REObs,
                                             {{QStringLiteral("Observacao"), u8Novo("Observação"), 760, {}}},
                                             registers::LinhaAtual::PelaSelecao, true);
    // This turns the text to upper case during typing; the beforePost handler below does it again
    // for text that did not come through the editor.
    DBGrid_Observacao->setItemDelegate(new ObservacaoEmMaiusculas(DBGrid_Observacao));
    DBGrid_Observacao->setMaximumHeight(110);
    DBGrid_Observacao->installEventFilter(this);
    raiz->addWidget(DBGrid_Observacao);
    // a new line belongs to the list; the server numbers it
    ClientDataSet_REObs->onNewRecord = [this](ClientDataSet &o) {
        // The key is copied from the header as it stands, so a line added to a new list carries
        // the same provisional number as the header.
        for (const char *k : {"Filial", "Serie", "RelacaoDeEntrega"})
            o.fieldByName(QLatin1String(k))->setValue(ClientDataSet_RelacaoDeEntrega->fieldByName(QLatin1String(k))->value());
    };
    ClientDataSet_REObs->beforePost = [](ClientDataSet &o) {
        data::Field *f = o.fieldByName(QStringLiteral("Observacao"));
        // The value is set only when it differs, which keeps a line already in upper case from
        // being rewritten.
        if (f->asString() != f->asString().toUpper())
            f->setValue(f->asString().toUpper());
    };

    // "Lançar por" and its two panels.
    Panel_LancarPor = nomeadoNovo(new QWidget(pagina), "Panel_LancarPor");
    auto *ll = new QHBoxLayout(Panel_LancarPor);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(u8Novo("Lançar por")));
    ComboBox_LancarPor = nomeadoNovo(new QComboBox(Panel_LancarPor), "ComboBox_LancarPor");
    // AtualizaEstado, FocaLancamento and LancarPorChange compare the combo's current text with
    // these words, so a changed caption must be changed there too.
    ComboBox_LancarPor->addItems({QStringLiteral("Nota Fiscal"), QStringLiteral("Conhecimento")});
    ll->addWidget(ComboBox_LancarPor);
    Panel_NotaFiscal = nomeadoNovo(new QWidget(Panel_LancarPor), "Panel_NotaFiscal");
    auto *ln = new QHBoxLayout(Panel_NotaFiscal);
    ln->setContentsMargins(0, 0, 0, 0);
    ln->addWidget(new QLabel(QStringLiteral("Nota Fiscal")));
    Edit_NotaFiscal = nomeadoNovo(new QLineEdit(Panel_NotaFiscal), "Edit_NotaFiscal");
    Edit_NotaFiscal->setMaxLength(8);
    ln->addWidget(Edit_NotaFiscal);
    BitBtn_PesquisarNota = nomeadoNovo(new QPushButton(QStringLiteral("Pesquisar"), Panel_NotaFiscal), "BitBtn_PesquisarNota");
    // Without focus of its own, the button can be clicked while the cursor stays in the number
    // field, so the click does not count as leaving it.
    BitBtn_PesquisarNota->setFocusPolicy(Qt::NoFocus);
    ln->addWidget(BitBtn_PesquisarNota);
    Panel_Conhecimento = nomeadoNovo(new QWidget(Panel_LancarPor), "Panel_Conhecimento");
    auto *lc = new QHBoxLayout(Panel_Conhecimento);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(new QLabel(QStringLiteral("Conhecimento")));
    Edit_FilialOrigem = nomeadoNovo(new QLineEdit(Panel_Conhecimento), "Edit_FilialOrigem");
    Edit_FilialOrigem->setMaxLength(2);
    Edit_SerieConhecimento = nomeadoNovo(new QLineEdit(Panel_Conhecimento), "Edit_SerieConhecimento");
    Edit_SerieConhecimento->setMaxLength(12);
    Edit_Conhecimento = nomeadoNovo(new QLineEdit(Panel_Conhecimento), "Edit_Conhecimento");
    Edit_Conhecimento->setMaxLength(8);
    for (QLineEdit *e : {Edit_FilialOrigem, Edit_SerieConhecimento, Edit_Conhecimento})
        lc->addWidget(e);
    Edit_FilialOrigem->setMaximumWidth(40);
    Edit_SerieConhecimento->setMaximumWidth(60);
    Edit_Conhecimento->setMaximumWidth(100);
    BitBtn_PesquisarConhecimento = nomeadoNovo(new QPushButton(QStringLiteral("Pesquisar"), Panel_Conhecimento),
                                               "BitBtn_PesquisarConhecimento");
    BitBtn_PesquisarConhecimento->setFocusPolicy(Qt::NoFocus);
    lc->addWidget(BitBtn_PesquisarConhecimento);
    ll->addWidget(Panel_NotaFiscal);
    ll->addWidget(Panel_Conhecimento);
    ll->addStretch();
    connect(ComboBox_LancarPor, &QComboBox::activated, this, [this] { LancarPorChange(); });

    PageControl_Itens = nomeadoNovo(new QTabWidget(pagina), "PageControl_Itens");
    raiz->addWidget(PageControl_Itens, 1);
    auto *notas = nomeadoNovo(new QWidget, "TabSheet_NotasFiscais");
    auto *coletas = nomeadoNovo(new QWidget, "TabSheet_Coleta");
    PageControl_Itens->addTab(notas, QStringLiteral("Notas Fiscais"));
    PageControl_Itens->addTab(coletas, QStringLiteral("Coleta"));

    auto *vn = new QVBoxLayout(notas);
    vn->addWidget(Panel_LancarPor);
    // The installation chooses whether the grid shows the invoice or the bill number in this
    // column. Only the display differs: the rows hold both.
    const bool pelaNota = instalacao::gradeMostraNotaFiscal(shell::Config());
    DBGrid_Conhecimento = registers::novaGrade(
        notas, "DBGrid_Conhecimento", ClientDataSet_RECNova,
        {{QStringLiteral("FilialOrigem"), QStringLiteral("Filial"), 45, {}},
         {QStringLiteral("SerieDoConhecimento"), u8Novo("Série"), 60, {}},
         pelaNota ? data::DataSetModel::Column{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 100, {}}
                  : data::DataSetModel::Column{QStringLiteral("Conhecimento"), QStringLiteral("CTRC/NF"), 100, {}},
         {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
         {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral("0.000")},
         {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 110, QStringLiteral("0.00")}},
        registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Conhecimento);
    // The right button shows the grid's own actions; the single action does the same as a double
    // click.
    DBGrid_Conhecimento->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *detalhes = new QAction(u8Novo("Detalhes do conhecimento (Duplo-Clique)"), DBGrid_Conhecimento);
    detalhes->setObjectName(QStringLiteral("Detalhesdoconhecimento1"));
    DBGrid_Conhecimento->addAction(detalhes);
    connect(detalhes, &QAction::triggered, this, &TForm_RelacaoDeEntregaNovo::DetalhesDoConhecimento);
    connect(DBGrid_Conhecimento, &QTableView::doubleClicked, this, &TForm_RelacaoDeEntregaNovo::DetalhesDoConhecimento);
    vn->addWidget(DBGrid_Conhecimento, 1);
    auto *tn = new QHBoxLayout;
    tn->addStretch();
    Label_QtdeNotas = totalNovo("Label_QtdeNotas");
    Label_TotalVolumes = totalNovo("Label_TotalVolumes");
    Label_TotalPeso = totalNovo("Label_TotalPeso");
    Label_TotalValor = totalNovo("Label_TotalValor");
    for (auto [rotulo, l] : {std::pair{"Qtde", Label_QtdeNotas}, {"Volumes", Label_TotalVolumes}, {"Peso", Label_TotalPeso},
                             {"Valor", Label_TotalValor}}) {
        tn->addWidget(new QLabel(QLatin1String(rotulo)));
        tn->addWidget(l);
    }
    vn->addLayout(tn);

    auto *vc = new QVBoxLayout(coletas);
    auto *lcol = new QHBoxLayout;
    lcol->addWidget(new QLabel(QStringLiteral("Filial")));
    Edit_FilialColeta = nomeadoNovo(new QLineEdit(coletas), "Edit_FilialColeta");
    Edit_FilialColeta->setMaxLength(2);
    Edit_FilialColeta->setMaximumWidth(40);
    lcol->addWidget(Edit_FilialColeta);
    lcol->addWidget(new QLabel(QStringLiteral("Coleta")));
    Edit_Coleta = nomeadoNovo(new QLineEdit(coletas), "Edit_Coleta");
    Edit_Coleta->setMaxLength(8);
    Edit_Coleta->setMaximumWidth(100);
    lcol->addWidget(Edit_Coleta);
    lcol->addStretch();
    CheckBox_AlterarPeso = nomeadoNovo(new QCheckBox(QStringLiteral("Alterar peso"), coletas), "CheckBox_AlterarPeso");
    BitBtn_Gravar = nomeadoNovo(new QPushButton(QStringLiteral("Gravar"), coletas), "BitBtn_Gravar");
    lcol->addWidget(CheckBox_AlterarPeso);
    lcol->addWidget(BitBtn_Gravar);
    vc->addLayout(lcol);
    DBGrid_Coleta = registers::novaGrade(coletas, "DBGrid_Coleta", ClientDataSet_RECLNova,
                                         {{QStringLiteral("FilialOrigem"), QStringLiteral("Filial"), 45, {}},
                                          {QStringLiteral("Coleta"), QStringLiteral("Coleta"), 80, {}},
                                          {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 280, {}},
                                          {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                                          {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral("0.000")},
                                          {QStringLiteral("SituacaoDaColeta"), u8Novo("Situação"), 160, {}}},
                                         registers::LinhaAtual::PelaSelecao, true);
    registers::ordenaPeloTitulo(DBGrid_Coleta);
    // only the weight is typed, and only with "Alterar peso"
    for (const char *c : {"FilialOrigem", "Coleta", "Remetente", "Volumes", "SituacaoDaColeta"})
        if (data::Field *f = ClientDataSet_RECLNova->findField(QLatin1String(c)))
            f->setReadOnly(true);
    // Opened by AlterarPesoClick. A disabled grid takes no focus, so Delete also reaches a pickup
    // row only while "Alterar peso" is ticked.
    DBGrid_Coleta->setEnabled(false);
    vc->addWidget(DBGrid_Coleta, 1);
    auto *tc = new QHBoxLayout;
    tc->addStretch();
    Label_TotalDeColetas = totalNovo("Label_TotalDeColetas");
    Label_VolumeTotal = totalNovo("Label_VolumeTotal");
    Label_PesoTotal = totalNovo("Label_PesoTotal");
    for (auto [rotulo, l] : {std::pair{"Qtde", Label_TotalDeColetas}, {"Volumes", Label_VolumeTotal}, {"Peso", Label_PesoTotal}}) {
        tc->addWidget(new QLabel(QLatin1String(rotulo)));
        tc->addWidget(l);
    }
    vc->addLayout(tc);

    // entering a number field clears it; Delete on the item grids removes the row
    for (QWidget *w : {static_cast<QWidget *>(Edit_NotaFiscal), static_cast<QWidget *>(Edit_Conhecimento),
                       static_cast<QWidget *>(DBGrid_Conhecimento), static_cast<QWidget *>(DBGrid_Coleta)})
        w->installEventFilter(this);
    // the toolbar's buttons take no focus: a click on them leaves no field, as with the keys
    QList<QWidget *> barra;
    // All of these exist already, because the constructor builds the toolbar before it calls this
    // method.
    for (QToolButton *b : {BitBtn_Novo, BitBtn_Confirmar, BitBtn_Cancelar, BitBtn_CancelarRE, BitBtn_Primeiro, BitBtn_Anterior,
                           BitBtn_Proximo, BitBtn_Ultimo, BitBtn_Imprimir, BitBtn_Configurar, BitBtn_Ajuda, BitBtn_Fechar})
        barra.append(b);
    // The exceptions are the toolbar and the field's own search button, which calls PesquisarNota
    // directly.
    ui::onFieldExit(Edit_NotaFiscal, [this] { NotaFiscalExit(); }, barra + QList<QWidget *>{BitBtn_PesquisarNota});
    connect(BitBtn_PesquisarNota, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaNovo::PesquisarNota);
    // Branch and series only pass the cursor on; the search waits for the number, the last part of
    // the key.
    ui::onFieldExit(Edit_FilialOrigem, [this] { Edit_SerieConhecimento->setFocus(); }, barra);
    ui::onFieldExit(Edit_SerieConhecimento, [this] { Edit_Conhecimento->setFocus(); }, barra);
    ui::onFieldExit(Edit_Conhecimento, [this] { ConhecimentoExit(); }, barra + QList<QWidget *>{BitBtn_PesquisarConhecimento});
    connect(BitBtn_PesquisarConhecimento, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaNovo::ConhecimentoExit);
    ui::onFieldExit(Edit_Coleta, [this] { ColetaExit(); }, barra);
    for (QLineEdit *e : {Edit_NotaFiscal, Edit_Conhecimento, Edit_Coleta})
        connect(e, &QLineEdit::textEdited, this, [this, e] { m_tentados.remove(e); });

    connect(BitBtn_PesquisaVeiculo, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaNovo::PesquisaVeiculoClick);
    // PlacaExit reads the plate from the data set, so the typed text is committed first. Going to
    // the vehicle search or to Cancelar is an exception: the first brings another plate and the
    // second drops the edit.
    ui::onFieldExit(DBEdit_Placa, [this] { DBEdit_Placa->commit(); PlacaExit(); }, {BitBtn_PesquisaVeiculo, BitBtn_Cancelar});
    connect(ComboBox_TabelaPagto, &QComboBox::activated, this, &TForm_RelacaoDeEntregaNovo::TabelaPagtoChange);
    // After the pay table the header is complete, so the cursor goes on to the items.
    ui::onFieldExit(ComboBox_TabelaPagto, [this] { FocaLancamento(); });
    connect(CheckBox_AlterarPeso, &QCheckBox::toggled, this, &TForm_RelacaoDeEntregaNovo::AlterarPesoClick);
    connect(BitBtn_Gravar, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaNovo::Gravar);
}

void TForm_RelacaoDeEntregaNovo::instalaTeclas()
{
    auto tecla = [this](const QKeySequence &k, std::function<void()> f) {
        auto *s = new QShortcut(k, this);
        // The keys work only while the focus is inside this form, so two of these screens open at
        // once do not compete for them.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    tecla(QKeySequence(Qt::Key_Escape), [this] { close(); });
    // A key reaches its method even when the matching button is disabled, so the methods check for
    // themselves whether they may act: Novo, for one, returns when something is pending.
    tecla(QKeySequence(Qt::Key_F5), [this] { Novo(); });
    tecla(QKeySequence(Qt::Key_F6), [this] { Confirmar(); });
    tecla(QKeySequence(Qt::Key_F7), [this] { Cancelar(); });
    tecla(QKeySequence(Qt::Key_F8), [this] { CancelarRE(); });
    tecla(QKeySequence(Qt::Key_F10), [this] { Navega(1); });
    tecla(QKeySequence(Qt::Key_F11), [this] { Navega(2); });
    tecla(QKeySequence(Qt::CTRL | Qt::Key_K), [this] { shell::CapturaTela(this); });
}

// ---------------------------------------------------------------------------------------------
// Small helpers.

void TForm_RelacaoDeEntregaNovo::abrePeloGeral(ClientDataSet *ds, const char *sql,
                                               const QList<std::pair<const char *, QVariant>> &params)
{
    // Everything left from an earlier use is replaced before the open: provider, parameters and
    // command. The pay table set depends on this, since it is shared between this provider and its
    // own.
    ds->close();
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds->params().clear();
    ds->setCommandText(u8Novo(sql));
    for (const auto &[nome, valor] : params)
        ds->setParam(QLatin1String(nome), valor);
    ds->open();
}

// Looks at the header alone. For the question whether anything could be lost, pendente is the one
// to ask.
bool TForm_RelacaoDeEntregaNovo::emEdicao() const { return ClientDataSet_RelacaoDeEntrega->isEditing(); }

bool TForm_RelacaoDeEntregaNovo::pendente() const
{
    // Work can be pending in two ways: a row still open in any of the four sets, or rows already
    // posted but not sent. A bill just added is the second kind: nothing is being edited, but the
    // header's change log is not empty.
    for (ClientDataSet *d : {ClientDataSet_RelacaoDeEntrega, ClientDataSet_REObs, ClientDataSet_RECNova, ClientDataSet_RECLNova})
        if (d->active() && d->isEditing())
            return true;
    return ClientDataSet_RelacaoDeEntrega->active() && ClientDataSet_RelacaoDeEntrega->changeCount() > 0;
}

QString TForm_RelacaoDeEntregaNovo::situacaoNaTela() const { return campoNovo(ClientDataSet_RelacaoDeEntrega, "Situacao"); }

// Every refused row reaches the reconcile handler and stays in the change log.
bool TForm_RelacaoDeEntregaNovo::aplica()
{
    int erros = 0;
    try {
        // With -1 no number of errors stops the sending, so one refused row does not hold back the
        // rest.
        erros = ClientDataSet_RelacaoDeEntrega->applyUpdates(-1);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        // An exception, such as a lost connection, counts as an error, so callers need to look
        // only at the result.
        erros = 1;
    }
    AtualizaEstado();
    mostraTotais();
    // Success needs both no error and an empty change log. On false the edits are still there, and
    // the caller chooses whether to keep them on screen or undo them.
    return erros == 0 && ClientDataSet_RelacaoDeEntrega->changeCount() == 0;
}

void TForm_RelacaoDeEntregaNovo::mostraTotais()
{
    const auto valor = [](ClientDataSet *d, const char *nome) {
        // A closed set shows zeros, and so does an aggregate with no value, because a null
        // converts to 0.0.
        return d->active() ? d->aggregateValue(QLatin1String(nome)).toDouble() : 0.0;
    };
    Label_QtdeNotas->setText(text::formatFloat(u"#0", valor(ClientDataSet_RECNova, "QtdeNotas")));
    Label_TotalVolumes->setText(text::formatFloat(u"#0", valor(ClientDataSet_RECNova, "TotalVolumes")));
    Label_TotalPeso->setText(text::formatFloat(u"0.000", valor(ClientDataSet_RECNova, "TotalPeso")));
    Label_TotalValor->setText(text::formatFloat(u"0.00", valor(ClientDataSet_RECNova, "TotalValor")));
    Label_TotalDeColetas->setText(text::formatFloat(u"#0", valor(ClientDataSet_RECLNova, "TotalDeColetas")));
    Label_VolumeTotal->setText(text::formatFloat(u"#0", valor(ClientDataSet_RECLNova, "VolumeTotal")));
    Label_PesoTotal->setText(text::formatFloat(u"0.000", valor(ClientDataSet_RECLNova, "PesoTotal")));
}

// The combo shows each table's description and daily rate; its value is the table's code.
void TForm_RelacaoDeEntregaNovo::preencheTabelas()
{
    // The list is rebuilt from whatever the pay table set holds now; a closed set leaves the combo
    // empty.
    ComboBox_TabelaPagto->clear();
    ClientDataSet *t = ClientDataSet_TabelaPagtoAutonomo;
    if (t->active())
        for (int i = 0; i < t->recordCount(); ++i) {
            // valueAt reads row i without moving the set's current row.
            const auto valor = [&](const char *c) { return t->valueAt(i, t->fieldByName(QLatin1String(c))); };
            ComboBox_TabelaPagto->addItem(valor("Descricao").toString().trimmed() + QStringLiteral("  ")
                                              + text::formatFloat(u"0.00", valor("Diaria").toDouble()),
                                          valor("Codigo").toString().trimmed());
        }
    // The entry is found by the list's code and not by position. A code that is not among the
    // entries gives -1, which shows no selection.
    ComboBox_TabelaPagto->setCurrentIndex(ComboBox_TabelaPagto->findData(campoNovo(ClientDataSet_RelacaoDeEntrega, "CodigoTabelaPagto")));
}

void TForm_RelacaoDeEntregaNovo::AtualizaEstado()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    const bool haLista = re->active() && !re->isEmpty();
    const bool inserindo = re->state() == data::DataSetState::Insert;
    // With no list on screen there is no state, and telaDaRE then locks the plate and the header
    // and hides the adding panel.
    const TelaDaRE tela = telaDaRE(haLista ? situacaoDaRE(situacaoNaTela()) : std::nullopt, inserindo, m_impressaAberta);
    Label_RE->setVisible(tela.numeroVisivel);
    DBEdit_RelacaoDeEntrega->setVisible(tela.numeroVisivel);
    DBEdit_Placa->setReadOnly(!tela.placaEditavel);
    BitBtn_PesquisaVeiculo->setEnabled(tela.placaEditavel);
    DBDateEdit_Emissao->setReadOnly(!tela.cabecalhoEditavel);
    // A new list has no pay tables until its vehicle is known, so the combo stays disabled until
    // PlacaExit fills it.
    ComboBox_TabelaPagto->setEnabled(tela.cabecalhoEditavel && ComboBox_TabelaPagto->count() > 0);
    // The editing is turned off rather than the grid, so the observations of a locked list can
    // still be selected and scrolled.
    DBGrid_Observacao->setEditTriggers(tela.cabecalhoEditavel ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    Panel_LancarPor->setVisible(tela.lancamentoVisivel);
    Panel_NotaFiscal->setVisible(ComboBox_LancarPor->currentText() == QLatin1String("Nota Fiscal"));
    Panel_Conhecimento->setVisible(ComboBox_LancarPor->currentText() == QLatin1String("Conhecimento"));
    // Novo is open exactly when Confirmar and Cancelar are not: a new list cannot start over
    // unsaved work.
    const bool editando = pendente();
    BitBtn_Novo->setEnabled(!editando);
    BitBtn_Confirmar->setEnabled(editando);
    BitBtn_Cancelar->setEnabled(editando);
    // Brings the combo back in line when the code changed elsewhere, for example after a cancelled
    // edit. The comparison avoids setting it again when it already agrees.
    if (ComboBox_TabelaPagto->currentData().toString() != campoNovo(re, "CodigoTabelaPagto"))
        ComboBox_TabelaPagto->setCurrentIndex(ComboBox_TabelaPagto->findData(campoNovo(re, "CodigoTabelaPagto")));
}

void TForm_RelacaoDeEntregaNovo::FocaLancamento()
{
    // The pickup tab comes first because "Lançar por" belongs to the other tab and says nothing
    // about pickups.
    if (PageControl_Itens->currentIndex() == AbaColeta)
        Edit_Coleta->setFocus();
    else if (ComboBox_LancarPor->currentText() == QLatin1String("Nota Fiscal"))
        Edit_NotaFiscal->setFocus();
    else if (ComboBox_LancarPor->currentText() == QLatin1String("Conhecimento"))
        Edit_Conhecimento->setFocus();
    // back from a message the field still has focus: the next number typed replaces the last
    for (QLineEdit *e : {Edit_NotaFiscal, Edit_Conhecimento, Edit_Coleta})
        if (e->hasFocus())
            e->selectAll();
}

// ---------------------------------------------------------------------------------------------
// Consultation.

void TForm_RelacaoDeEntregaNovo::ModoDePesquisaChange()
{
    const int modo = ComboBox_Pesquisa->currentIndex();
    // Lists awaiting printing need no input, so in that mode both panels are hidden and the focus
    // is not moved.
    Panel_RE->setVisible(modo == PorRelacao);
    Panel_Placa->setVisible(modo == PlacaPeriodo);
    if (modo == PorRelacao)
        Edit_RE->setFocus();
    else if (modo == PlacaPeriodo)
        MaskEdit_Placa->setFocus();
}

void TForm_RelacaoDeEntregaNovo::Pesquisar()
{
    const int modo = ComboBox_Pesquisa->currentIndex();
    const QString placa = MaskEdit_Placa->value().trimmed();
    // Missing input is passed over without a message, because leaving the empty number field also
    // comes through here.
    if ((modo == PlacaPeriodo && placa.isEmpty()) || (modo == PorRelacao && Edit_RE->text().trimmed().isEmpty()))
        return;
    // The query text must end where a condition can follow. P0 is always the session's branch;
    // every mode adds its own condition starting at P1.
    QString sql = u8Novo(consulta::ConsultaDaRE);
    QList<std::pair<const char *, QVariant>> params{{"P0", shell::Config().Filial}};
    if (modo == AguardandoImpressao) {
        sql += QStringLiteral("RE.Situacao=:P1");
        params.append({"P1", texto(SituacaoDaRE::AguardandoImpressao)});
    } else if (modo == PorRelacao) {
        const std::optional<QString> numero = numeroDaRE(Edit_RE->text());
        if (!numero) {
            ui::showMessage(u8Novo("Utilize apenas números para este Campo!"));
            Edit_RE->setFocus();
            return;
        }
        // The padded number goes back to the field, so the user sees what was searched: "123"
        // becomes "00000123".
        Edit_RE->setText(*numero);
        sql += QStringLiteral(" RE.RelacaoDeEntrega=:P1");
        params.append({"P1", *numero});
    } else {
        // an empty or unreadable date is today's
        const auto dia = [](ui::MaskEdit *e) {
            QDate d = QDate::fromString(e->value().trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) {
                d = QDate::currentDate();
                // Today's date is written to the field as well, so the period shown is the period
                // used.
                e->setValue(d.toString(QStringLiteral("dd/MM/yyyy")));
            }
            return d;
        };
        // The first day counts from midnight and the last up to 23:59:59. From 01/03 to 05/03, a
        // list issued on 05/03 at 14:00 is still found.
        const QDate inicio = dia(MaskEdit_Inicio), fim = dia(MaskEdit_Fim);
        sql += QStringLiteral("RE.Placa=:P1 and (RE.Emissao between :P2 and :P3)");
        params.append({"P1", placa});
        params.append({"P2", QDateTime(inicio, QTime(0, 0))});
        params.append({"P3", QDateTime(fim, QTime(23, 59, 59))});
    }
    ClientDataSet *c = ClientDataSet_RelacaoDeEntregaConsulta;
    c->close();
    c->params().clear();
    c->setCommandText(sql);
    for (const auto &[nome, valor] : params)
        c->setParam(QLatin1String(nome), valor);
    shell::AbreComEspera(*c, u8Novo("Aguarde! Pesquisando Relação de Entrega"));
    // If the set did not open there is no result to judge, so the message about a missing list is
    // not shown.
    if (!c->active())
        return;
    if (c->isEmpty()) {
        ui::showMessage(u8Novo("Relacao de Entrega não Encontrada!"));
        if (modo == PorRelacao)
            Edit_RE->setFocus();
        return;
    }
    // With the focus on the grid, Enter opens the current row.
    DBGrid_Consulta->setFocus();
}

void TForm_RelacaoDeEntregaNovo::MostraAba(int)
{
    ClientDataSet *c = ClientDataSet_RelacaoDeEntregaConsulta;
    // a pending edit stays on screen rather than being dropped by another list
    if (!c->active() || c->isEmpty() || pendente())
        return;
    // The list already on screen is not fetched again. The series is compared too, since the
    // number alone does not identify a list; the branch need not be, as the consultation only
    // brings the session's.
    if (campoNovo(c, "RelacaoDeEntrega") == campoNovo(ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega")
        && campoNovo(c, "Serie") == campoNovo(ClientDataSet_RelacaoDeEntrega, "Serie"))
        return;
    CarregaRE(campoNovo(c, "Serie"), campoNovo(c, "RelacaoDeEntrega"));
}

void TForm_RelacaoDeEntregaNovo::CarregaRE(const QString &serie, const QString &numero)
{
    const QString filial = shell::Config().Filial;
    // The call passes the key and the reopening brings the list, so the two must stay in this
    // order. The nested sets come along with the header.
    m_operacional->appServer().call(QStringLiteral("ConsultaRelacaoDeEntregaNova"), {filial, serie, numero, QStringLiteral("RE")});
    ClientDataSet_RelacaoDeEntrega->close();
    ClientDataSet_RelacaoDeEntrega->open();
    // Only the pay table the list already uses is read, by branch and code. This leaves the set on
    // the generic provider, which is why PlacaExit sets its own again.
    abrePeloGeral(ClientDataSet_TabelaPagtoAutonomo, "Select * from TABELAPAGAMENTOAUTONOMOS where Filial=:P0 and Codigo=:P1",
                  {{"P0", campoNovo(ClientDataSet_RelacaoDeEntrega, "Filial")},
                   {"P1", campoNovo(ClientDataSet_RelacaoDeEntrega, "CodigoTabelaPagto")}});
    preencheTabelas();
    AtualizaEstado();
    mostraTotais();
}

void TForm_RelacaoDeEntregaNovo::Navega(int movimento)
{
    ClientDataSet *c = ClientDataSet_RelacaoDeEntregaConsulta;
    // A pending edit stops the move itself, so the consultation row and the list on screen do not
    // drift apart.
    if (!c->active() || c->isEmpty() || pendente())
        return;
    switch (movimento) {
    case 0: c->first(); break;
    case 1: c->prior(); break;
    case 2: c->next(); break;
    default: c->last(); break;
    }
    // The list of the new row is loaded whichever tab is open.
    MostraAba(PageControl_RE->currentIndex());
}

// ---------------------------------------------------------------------------------------------
// The list.

void TForm_RelacaoDeEntregaNovo::Novo()
{
    if (pendente())
        return;
    if (SerieDaRE.isEmpty()) {
        ui::showMessage(u8Novo("Não há Série de Relação de Entrega cadastrada para esta Filial"));
        return;
    }
    // The issue date comes from the server, so a wrong clock at the workstation does not reach the
    // list.
    const QDate hoje = registers::DataDoServidor(m_licenca);
    PageControl_RE->setCurrentIndex(AbaManutencao);
    // The tables of the list shown before do not apply to a vehicle not chosen yet, so the set is
    // closed and the combo emptied.
    ClientDataSet_TabelaPagtoAutonomo->close();
    preencheTabelas();
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    re->append();
    const shell::TConfig &c = shell::Config();
    // The number is provisional. The driver and the owner start with a filler text, which
    // PlacaExit replaces with the vehicle's own data once the plate is accepted.
    const std::pair<const char *, QVariant> valores[] = {
        {"RelacaoDeEntrega", numeroProvisorioRE()}, {"Filial", c.Filial}, {"Serie", SerieDaRE},
        {"Emissao", QDateTime(hoje, QTime(0, 0))}, {"Situacao", texto(SituacaoDaRE::AguardandoImpressao)},
        {"TipoDeVeiculo", QStringLiteral("Nada")}, {"Motorista", QStringLiteral("Nada")}, {"Proprietario", QStringLiteral("Nada")},
        {"Usuario", c.Login}};
    for (const auto &[nome, valor] : valores)
        re->fieldByName(QLatin1String(nome))->setValue(valor);
    PageControl_Itens->setCurrentIndex(AbaNotasFiscais);
    AtualizaEstado();
    // The plate comes first because leaving it completes the header: driver, owner, RPA holder and
    // pay table.
    DBEdit_Placa->setFocus();
}

bool TForm_RelacaoDeEntregaNovo::Confirmar()
{
    // Text still in a control is not in the data set yet; without this step the field being typed
    // would be left out.
    ui::commitDataControls(this);
    try {
        // The nested rows are posted before the header, and only then is the change log complete
        // for aplica. A row that cannot be posted shows its reason and nothing is sent.
        for (ClientDataSet *d : {ClientDataSet_REObs, ClientDataSet_RECNova, ClientDataSet_RECLNova, ClientDataSet_RelacaoDeEntrega})
            if (d->active() && d->isEditing())
                d->post();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // Nothing to send counts as success, so Imprimir and closeEvent can go on.
    if (ClientDataSet_RelacaoDeEntrega->changeCount() == 0) {
        AtualizaEstado();
        return true;
    }
    return aplica();
}

void TForm_RelacaoDeEntregaNovo::Cancelar()
{
    // Open rows are cancelled first. cancelUpdates then takes back what was already posted: added
    // rows vanish and removed rows return.
    for (ClientDataSet *d : {ClientDataSet_REObs, ClientDataSet_RECNova, ClientDataSet_RECLNova, ClientDataSet_RelacaoDeEntrega})
        if (d->active() && d->isEditing())
            d->cancel();
    if (ClientDataSet_RelacaoDeEntrega->active())
        ClientDataSet_RelacaoDeEntrega->cancelUpdates();
    preencheTabelas();
    AtualizaEstado();
    mostraTotais();
}

bool TForm_RelacaoDeEntregaNovo::recusaPeloLimite(const QString &placa)
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // the list itself does not hold its vehicle back
    abrePeloGeral(ClientDataSet_Geral, consulta::ListasDoVeiculoNaTela,
                  {{"P0", campoNovo(re, "Filial")}, {"P1", placa}, {"P2", texto(SituacaoDaRE::DocumentoImpresso)},
                   {"P3", texto(SituacaoDaRE::AguardandoImpressao)}, {"P4", campoNovo(re, "Serie")}, {"P5", campoNovo(re, "RelacaoDeEntrega")}});
    // The rows are counted before Cancelar below and the count is reused in the message. With a
    // limit of 2, a vehicle with two other open lists is refused.
    const int quantidade = ClientDataSet_Geral->recordCount();
    if (!limiteAtingido(quantidade, shell::Config().QuantidadeDeRE))
        return false;
    ui::showMessage(mensagemDoLimite(quantidade));
    // The whole edit is dropped, not just the plate. A true result tells PlacaExit to stop, since
    // there is no row left to fill.
    Cancelar();
    PageControl_RE->setCurrentIndex(AbaConsulta);
    DBGrid_Consulta->setFocus();
    return true;
}

RecusaDoVeiculo TForm_RelacaoDeEntregaNovo::consultaVeiculo(const QString &placa)
{
    // The call hands the plate to the server and the reopening brings the answer. The vehicle set
    // stays on that row, and PlacaExit reads the other fields from it.
    m_operacional->appServer().call(QStringLiteral("ConsultaVeiculo"), {placa});
    ClientDataSet *v = ClientDataSet_Veiculo;
    v->close();
    v->open();
    return recusaDoVeiculo({!v->isEmpty(), campoNovo(v, "NomeMotorista"), campoNovo(v, "Motorista"), campoNovo(v, "VeiculoAtivo")});
}

bool TForm_RelacaoDeEntregaNovo::veiculoProcurado(RecusaDoVeiculo recusa)
{
    // Only an unregistered plate leads to the search; the other refusals are left to the caller.
    if (recusa != RecusaDoVeiculo::NaoCadastrado)
        return false;
    ui::showMessage(mensagem(recusa));
    // A vehicle picked in this search goes through PlacaExit again inside this call. The true
    // returned below makes the outer PlacaExit stop, so the list is not filled a second time from
    // the first plate.
    PesquisaVeiculoClick();
    DBEdit_Placa->setFocus();
    return true;
}

void TForm_RelacaoDeEntregaNovo::PlacaExit()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // Only a header being edited has its plate checked, so passing through the field of a loaded
    // list queries nothing.
    if (!emEdicao())
        return;
    const QString placa = campoNovo(re, "Placa");
    if (placa.isEmpty())
        return;
    const shell::TConfig &c = shell::Config();
    // The limit is checked before the vehicle is read; when it refuses, the edit is already gone.
    if (recusaPeloLimite(placa))
        return;
    ClientDataSet *v = ClientDataSet_Veiculo;
    const RecusaDoVeiculo recusa = consultaVeiculo(placa);
    if (veiculoProcurado(recusa))
        return;
    // For an inactive vehicle the description and the driver's name are on screen while the
    // message explains the refusal; the Cancelar that follows drops them.
    if (recusa == RecusaDoVeiculo::Nenhuma || recusa == RecusaDoVeiculo::Inativo) {
        re->fieldByName(QStringLiteral("Descricao"))->setValue(campoNovo(v, "Descricao"));
        re->fieldByName(QStringLiteral("NomeDoMotorista"))->setValue(campoNovo(v, "NomeMotorista"));
    }
    if (recusa != RecusaDoVeiculo::Nenhuma) {
        ui::showMessage(mensagem(recusa));
        Cancelar();
        return;
    }
    // From here on the vehicle is accepted, and its codes replace the filler texts set by Novo.
    re->fieldByName(QStringLiteral("Motorista"))->setValue(campoNovo(v, "Motorista"));
    re->fieldByName(QStringLiteral("Proprietario"))->setValue(campoNovo(v, "Proprietario"));
    re->fieldByName(QStringLiteral("TitularRPA"))
        ->setValue(titularRPA(campoNovo(v, "TitularRPA"), campoNovo(v, "Motorista"), campoNovo(v, "Proprietario")));
    m_operacional->appServer().call(QStringLiteral("ConsultaTabPagtoAut"), {c.Filial, campoNovo(v, "Tipo")});
    ClientDataSet *t = ClientDataSet_TabelaPagtoAutonomo;
    t->close();
    // CarregaRE may have left this set on the generic provider with SQL and parameters, so its own
    // provider is restored and both are emptied before the open.
    t->setProviderName(QStringLiteral("DataSetProvider_ConsultaTabPagAut"));
    t->params().clear();
    t->setCommandText(QString());
    t->open();
    // A vehicle type with no pay table ends the edit, because the list needs a code from one.
    if (t->isEmpty()) {
        ui::showMessage(u8Novo("É necessário Cadastrar uma Tabela de Preço para este Veículo"));
        Cancelar();
        DBEdit_Placa->setFocus();
        return;
    }
    // The first table is the default; the combo is then filled with all that came, so the user can
    // choose another.
    t->first();
    re->fieldByName(QStringLiteral("CodigoTabelaPagto"))->setValue(campoNovo(t, "Codigo"));
    preencheTabelas();
    AtualizaEstado();
    FocaLancamento();
}

bool TForm_RelacaoDeEntregaNovo::editaListaAberta(bool &abriu)
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    abriu = false;
    // An edit already under way is accepted as it is, and abriu stays false so that the caller
    // does not undo work it did not start.
    if (emEdicao())
        return true;
    if (!re->active() || re->isEmpty() || situacaoDaRE(situacaoNaTela()) != SituacaoDaRE::AguardandoImpressao) {
        ui::showMessage(u8Novo("Relação de Entrega não pode mais ser Alterada!"));
        return false;
    }
    re->edit();
    // Tells the caller that the edit began here and may be cancelled if nothing comes of it.
    abriu = true;
    return true;
}

void TForm_RelacaoDeEntregaNovo::PesquisaVeiculoClick() { escolheVeiculo(false); }

void TForm_RelacaoDeEntregaNovo::escolheVeiculo(bool cancelaSemEscolha)
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    bool abriu = false;
    if (!editaListaAberta(abriu))
        return;
    QString nome, placa;
    pesquisaVeiculo(nome, placa);
    // An empty plate means nothing was chosen. Depending on the parameter the whole edit is
    // dropped; otherwise only an edit opened by this method is cancelled, and one already under
    // way goes on with its data.
    if (placa.trimmed().isEmpty()) {
        if (cancelaSemEscolha)
            Cancelar();
        else if (abriu)
            re->cancel();
        DBEdit_Placa->setFocus();
        return;
    }
    re->fieldByName(QStringLiteral("Placa"))->setValue(placa.trimmed());
    re->fieldByName(QStringLiteral("NomeDoMotorista"))->setValue(nome.trimmed());
    DBEdit_Placa->setFocus();
    // a chosen plate is checked as a typed one is
    PlacaExit();
}

void TForm_RelacaoDeEntregaNovo::TabelaPagtoChange()
{
    const QString codigo = ComboBox_TabelaPagto->currentData().toString();
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // Choosing the entry already in use does not open an edit, so the list does not become pending
    // for nothing.
    if (codigo.isEmpty() || !re->active() || re->isEmpty() || codigo == campoNovo(re, "CodigoTabelaPagto"))
        return;
    if (!emEdicao())
        re->edit();
    re->fieldByName(QStringLiteral("CodigoTabelaPagto"))->setValue(codigo);
}

void TForm_RelacaoDeEntregaNovo::Imprimir()
{
    PageControl_RE->setCurrentIndex(AbaManutencao);
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // what is on screen is what gets printed: a pending edit is stored first
    if (pendente() && !Confirmar())
        return;
    const bool haLista = re->active() && !re->isEmpty();
    // Bills and pickups count together: a list with no bill and one pickup has one item and can be
    // printed.
    const int itens = haLista ? ClientDataSet_RECNova->recordCount() + ClientDataSet_RECLNova->recordCount() : 0;
    // The state is read after the pending edit was stored, so the check is made on what the server
    // accepted.
    const QString recusa = recusaDaImpressao(haLista, itens, situacaoDaRE(situacaoNaTela()));
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    // The function is empty until one is supplied through defineImpressaoDaRelacaoNova, and
    // calling an empty std::function would throw.
    if (!imprimeRelacaoDeEntrega) {
        ui::showMessage(u8Novo("Impressão de Relação de Entrega não disponível nesta versão"));
        return;
    }
    bool impressa = false;
    try {
        impressa = imprimeRelacaoDeEntrega(campoNovo(re, "Filial"), campoNovo(re, "Serie"), campoNovo(re, "RelacaoDeEntrega"), false,
                                           campoNovo(ClientDataSet_Formulario, "CodigoDoFormulario"), false);
        // The state changes only after the printing reports success, so a list that did not print
        // keeps awaiting it. If the server refuses the new state, cancelUpdates puts the old one
        // back on screen.
        if (impressa) {
            re->edit();
            re->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::DocumentoImpresso));
            re->post();
            if (!aplica()) {
                re->cancelUpdates();
                impressa = false;
            }
        }
    } catch (const std::exception &) {
        // An exception may come with the header still open; it is cancelled so that the form is
        // not left pending.
        if (re->isEditing())
            re->cancel();
        impressa = false;
    }
    // One message serves a printing that did not happen, a refused state and an exception, since
    // impressa is false in all three.
    if (!impressa)
        ui::showMessage(u8Novo("Não foi possível atualizar a situação desta Relação de Entrega!"));
    AtualizaEstado();
}

void TForm_RelacaoDeEntregaNovo::CancelarRE()
{
    if (pendente())
        return;
    ClientDataSet *c = ClientDataSet_RelacaoDeEntregaConsulta;
    const bool haLinha = c->active() && !c->isEmpty();
    // The row of the consultation is judged, not the list on the other page; with no row there is
    // no state, and the cancelling is refused.
    const QString recusa = recusaDoCancelamento(haLinha ? situacaoDaRE(campoNovo(c, "Situacao")) : std::nullopt, m_impressaAberta);
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    // The list is read again before the question, so the change is made on the list as the server
    // holds it now and not on an older copy.
    CarregaRE(campoNovo(c, "Serie"), campoNovo(c, "RelacaoDeEntrega"));
    if (!ui::askYesNo(u8Novo("Deseja Cancelar esta Relação de Entrega?")))
        return;
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    re->edit();
    re->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::Cancelada));
    re->post();
    if (!aplica()) {
        // refused by the server (a freight contract, a receipt): the list stays as stored
        re->cancelUpdates();
        AtualizaEstado();
        return;
    }
    // the consultation row shows it too, without a change of its own to send
    c->edit();
    // Without this the consultation would show the old state until the next search.
    c->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::Cancelada));
    c->post();
    c->mergeChangeLog();
}

void TForm_RelacaoDeEntregaNovo::ExcluiObservacao()
{
    ClientDataSet *o = ClientDataSet_REObs;
    if (!o->active() || o->isEmpty())
        return;
    // Only a list awaiting printing may lose a line; an installation that keeps printed lists open
    // makes no difference here.
    if (situacaoDaRE(situacaoNaTela()) != SituacaoDaRE::AguardandoImpressao) {
        ui::showMessage(u8Novo("Linha de Observação não pode ser excluída desta Relação de Entrega!"));
        return;
    }
    if (!ui::askYesNo(u8Novo("Confirma a exclusão desta linha de Observação?")))
        return;
    // The removal stays in the change log until Confirmar, and Cancelar can bring the line back.
    // Bills and pickups differ: their removal is sent at once.
    o->remove();
    AtualizaEstado();
}

void TForm_RelacaoDeEntregaNovo::AlterarPesoClick()
{
    DBGrid_Coleta->setEnabled(CheckBox_AlterarPeso->isChecked());
}

// The weights typed on the list's pickups go to the pickup orders in one server call, all or
// none; the list keeps them as its own copy where its state lets its pickups change.
void TForm_RelacaoDeEntregaNovo::Gravar()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega, *col = ClientDataSet_RECLNova;
    if (!re->active() || re->isEmpty() || !col->active() || col->isEmpty())
        return;
    // A weight still being typed is posted first, or the values read below would miss it.
    if (col->isEditing())
        col->post();
    // The arguments form one flat row: three for the list's key, then three for each pickup. Two
    // pickups make 3 + 2 × 3 = 9, in an order the server must read the same way.
    remote::Args args{campoNovo(re, "Filial"), campoNovo(re, "Serie"), campoNovo(re, "RelacaoDeEntrega")};
    for (int i = 0; i < col->recordCount(); ++i)
        for (const char *c : {"FilialLancamento", "Controle", "Peso"})
            args.append(col->valueAt(i, col->fieldByName(QLatin1String(c))));
    try {
        m_operacional->appServer().call(QStringLiteral("GravaPesoDasColetasDaRE"), args);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        // When the call fails, the typed weights stay on screen for another try.
        return;
    }
    // The weights typed are also changes of the list's own rows, so they are either confirmed with
    // it or taken back.
    if (re->changeCount() > 0 || re->isEditing()) {
        const AlteracoesPermitidas pode = alteracoesPermitidas(situacaoDaRE(situacaoNaTela()), m_impressaAberta,
                                                               instalacao::excluiConhecimentoDeImpressa(shell::Config()));
        // Where the state closes the pickups, or the server refuses the list, it is loaded again
        // and its local changes go with it.
        if (!pode.incluiItens || !Confirmar())
            CarregaRE(campoNovo(re, "Serie"), campoNovo(re, "RelacaoDeEntrega"));
    }
}

void TForm_RelacaoDeEntregaNovo::DetalhesDoConhecimento()
{
    ClientDataSet *cnh = ClientDataSet_RECNova;
    if (!cnh->active() || cnh->isEmpty())
        return;
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // The dialog works on the bill set itself, positioned on the current row. Being modal, it
    // keeps the user from moving that row behind it.
    TForm_DetalhesCnh dlg(cnh, m_licenca, this);
    dlg.setWindowTitle(tituloDosDetalhes(campoNovo(re, "Filial"), campoNovo(re, "Serie"), campoNovo(re, "RelacaoDeEntrega"),
                                         campoNovo(cnh, "FilialLancamento"), campoNovo(cnh, "Conhecimento")));
    dlg.abre();
    ui::runModal(dlg);
}

// ---------------------------------------------------------------------------------------------
// Adding and removing items.

AmbienteDaInclusao TForm_RelacaoDeEntregaNovo::ambienteDaInclusao() const
{
    const shell::TConfig &c = shell::Config();
    // Built from the configuration at every call. The regime is compared trimmed but with exact
    // case, so only "Automatico" written this way counts.
    return {c.Filial, c.NomeFantasia, c.RegimePagtoAutonomo.trimmed() == QLatin1String("Automatico"), m_impressaAberta, false};
}

InclusaoNaRelacao TForm_RelacaoDeEntregaNovo::inclusao()
{
    // A new object for each lookup, on the server side and conversation the form keeps, so it
    // starts from the current surroundings.
    return InclusaoNaRelacao(*m_servidorDaInclusao, *m_conversa, ambienteDaInclusao());
}

ListaEmInclusao TForm_RelacaoDeEntregaNovo::listaEmInclusao() const
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    ListaEmInclusao l{campoNovo(re, "Filial"), campoNovo(re, "Serie"), campoNovo(re, "RelacaoDeEntrega"), campoNovo(re, "Placa"),
                      situacaoNaTela(), {}, {}};
    // Collects the key pair of each row already on the list. Rows are read by index, which leaves
    // the grids' current rows where they are.
    const auto itens = [](ClientDataSet *d, const char *a, const char *b, QList<std::pair<QString, QString>> &out) {
        if (!d->active())
            return;
        for (int i = 0; i < d->recordCount(); ++i)
            out.append({d->valueAt(i, d->fieldByName(QLatin1String(a))).toString().trimmed(),
                        d->valueAt(i, d->fieldByName(QLatin1String(b))).toString().trimmed()});
    };
    // The two kinds are identified differently: a bill by its entry branch and control, a pickup
    // by its origin branch and number.
    itens(ClientDataSet_RECNova, "FilialLancamento", "Controle", l.conhecimentos);
    itens(ClientDataSet_RECLNova, "FilialOrigem", "Coleta", l.coletas);
    return l;
}

namespace {

// A row of a detail of the list, its key from the list on screen.
void novaLinhaDaLista(ClientDataSet *re, ClientDataSet *d, std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    // The header is posted before a nested row is added to it, and the new row then copies its
    // key. This is still local; nothing goes to the server here.
    if (re->isEditing())
        re->post();
    d->append();
    // the columns the user may not type are still the program's to fill
    const auto poe = [](data::Field *f, const QVariant &v) {
        // The flag is lifted just for this value and then restored, so the grid goes on refusing
        // typing in that column.
        const bool somenteLeitura = f->readOnly();
        f->setReadOnly(false);
        f->setValue(v);
        f->setReadOnly(somenteLeitura);
    };
    for (const char *k : {"Filial", "Serie", "RelacaoDeEntrega"})
        poe(d->fieldByName(QLatin1String(k)), re->fieldByName(QLatin1String(k))->value());
    // A name the set does not have is skipped, whereas the key fields above are required to exist.
    for (const auto &[nome, valor] : valores)
        if (data::Field *f = d->findField(QLatin1String(nome)))
            poe(f, valor);
    d->post();
}

} // namespace

bool TForm_RelacaoDeEntregaNovo::acrescentaConhecimento(const LinhaDeConhecimento &l)
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    try {
        novaLinhaDaLista(re, ClientDataSet_RECNova,
                         {{"FilialLancamento", l.filialLancamento}, {"Controle", l.controle}, {"NotaFiscal", l.notaFiscal},
                          {"Volumes", l.volumes}, {"Peso", l.peso}, {"ValorDaNota", l.valorDaNota}, {"FilialOrigem", l.filialOrigem},
                          {"SerieDoConhecimento", l.serieDoConhecimento}, {"Conhecimento", l.conhecimento}});
    } catch (const std::exception &e) {
        // A half-filled row is cancelled; left open, it would keep the whole form pending.
        if (ClientDataSet_RECNova->isEditing())
            ClientDataSet_RECNova->cancel();
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // The header's signals do not report a change in a nested set, so buttons and totals are
    // refreshed here. The new row waits in the change log for Confirmar.
    AtualizaEstado();
    mostraTotais();
    return true;
}

bool TForm_RelacaoDeEntregaNovo::acrescentaColeta(const LinhaDeColeta &l)
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // Normally the row takes weight, volumes and sender from the pickup found. With "Alterar peso"
    // ticked these are left out, and the list's branch is used as the origin branch.
    const bool copia = !CheckBox_AlterarPeso->isChecked();
    try {
        if (copia)
            novaLinhaDaLista(re, ClientDataSet_RECLNova,
                             {{"FilialLancamento", l.filialLancamento}, {"Controle", l.controle}, {"FilialOrigem", l.filialOrigem},
                              {"Coleta", l.coleta}, {"SituacaoDaColeta", l.situacaoDaColeta}, {"Peso", l.peso},
                              {"Volumes", l.volumes}, {"CnpjRemetente", l.cnpjRemetente}, {"Remetente", l.remetente}});
        else
            novaLinhaDaLista(re, ClientDataSet_RECLNova,
                             {{"FilialLancamento", l.filialLancamento}, {"Controle", l.controle}, {"FilialOrigem", campoNovo(re, "Filial")},
                              {"Coleta", l.coleta}, {"SituacaoDaColeta", l.situacaoDaColeta}});
    } catch (const std::exception &e) {
        if (ClientDataSet_RECLNova->isEditing())
            ClientDataSet_RECLNova->cancel();
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    AtualizaEstado();
    mostraTotais();
    return true;
}

void TForm_RelacaoDeEntregaNovo::LancarPorChange()
{
    // the bill fields start, the first time, at the session's branch and its first bill series
    if (ComboBox_LancarPor->currentText() == QLatin1String("Conhecimento") && !m_serieDoConhecimentoLida) {
        // Set before the query, so this happens once; later switches keep whatever the user has
        // left in the two fields.
        m_serieDoConhecimentoLida = true;
        const shell::TConfig &c = shell::Config();
        Edit_FilialOrigem->setText(c.Filial);
        abrePeloGeral(ClientDataSet_Geral, "Select Serie from FORMULARIOSERIEFILIAL where Filial=:P0 and TipoDeFormulario=:P1",
                      {{"P0", c.Filial}, {"P1", QStringLiteral("CTRC")}});
        Edit_SerieConhecimento->setText(campoNovo(ClientDataSet_Geral, "Serie"));
    }
    AtualizaEstado();
    FocaLancamento();
}

bool TForm_RelacaoDeEntregaNovo::jaTentado(QLineEdit *campo)
{
    // leaving the field again without typing does not search the same number twice
    if (m_tentados.value(campo) == campo->text())
        return true;
    // Remembers the text just tried for this field. A field never tried reads as an empty text, so
    // callers must turn away empty input before asking.
    m_tentados[campo] = campo->text();
    return false;
}

void TForm_RelacaoDeEntregaNovo::NotaFiscalExit()
{
    if (Edit_NotaFiscal->text().trimmed().isEmpty() || jaTentado(Edit_NotaFiscal))
        return;
    const std::optional<QString> n = numeroComZeros(Edit_NotaFiscal->text(), 8);
    if (!n) {
        ui::showMessage(u8Novo("Utilize apenas números para este Campo!"));
        Edit_NotaFiscal->setFocus();
        return;
    }
    Edit_NotaFiscal->setText(*n);
    // The padded text replaces the one just remembered. After typing "123" the field holds
    // "00000123", and leaving it again is recognised as the same attempt.
    m_tentados[Edit_NotaFiscal] = *n;
    PesquisarNota();
}

void TForm_RelacaoDeEntregaNovo::PesquisarNota()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // an empty field is no attempt: the focus goes where the user sent it
    if (Edit_NotaFiscal->text().trimmed().isEmpty())
        return;
    if (re->active() && !re->isEmpty()) {
        try {
            // No row back means there is nothing to add. The list is described afresh on each
            // lookup, so it includes the bills added a moment ago.
            if (const auto linha = inclusao().porNota(listaEmInclusao(), Edit_NotaFiscal->text()))
                acrescentaConhecimento(*linha);
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    // The cursor returns to the entry field whatever the result, ready for the next number.
    FocaLancamento();
}

void TForm_RelacaoDeEntregaNovo::ConhecimentoExit()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // The search button is connected straight to this method, so sender() tells its click from
    // leaving the field. A click may repeat a search that leaving the field would skip.
    if (Edit_Conhecimento->text().trimmed().isEmpty() || (sender() != BitBtn_PesquisarConhecimento && jaTentado(Edit_Conhecimento)))
        return;
    if (re->active() && !re->isEmpty()) {
        // Text that is not a number is left as typed and goes to the lookup in that form.
        if (const auto n = numeroComZeros(Edit_Conhecimento->text(), 8))
            Edit_Conhecimento->setText(*n);
        // Remembered after the padding, so the text in the field and the attempt agree the next
        // time it is left.
        m_tentados[Edit_Conhecimento] = Edit_Conhecimento->text();
        try {
            if (const auto linha = inclusao().porConhecimento(listaEmInclusao(), Edit_FilialOrigem->text(),
                                                              Edit_SerieConhecimento->text(), Edit_Conhecimento->text()))
                acrescentaConhecimento(*linha);
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    FocaLancamento();
}

void TForm_RelacaoDeEntregaNovo::ColetaExit()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (Edit_Coleta->text().trimmed().isEmpty() || jaTentado(Edit_Coleta))
        return;
    if (re->active() && !re->isEmpty()) {
        // Taken before the lookup and used after it too, so the state tested below is the one the
        // lookup worked with.
        const ListaEmInclusao lista = listaEmInclusao();
        try {
            const auto linha = inclusao().porColeta(lista, Edit_FilialColeta->text(), Edit_Coleta->text());
            // Without a row the number normally stays for correction. It is cleared only when the
            // list is printed and the installation does not keep such lists open, as no other
            // number would be accepted.
            if (linha)
                acrescentaColeta(*linha);
            else if (situacaoDaRE(lista.situacao) == SituacaoDaRE::DocumentoImpresso && !m_impressaAberta)
                Edit_Coleta->clear();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    // The focus stays on the pickup number with its text selected, so several pickups can be typed
    // in a row.
    Edit_Coleta->setFocus();
    Edit_Coleta->selectAll();
}

void TForm_RelacaoDeEntregaNovo::ExcluiConhecimento()
{
    ClientDataSet *cnh = ClientDataSet_RECNova;
    // The letter picks the rules and texts: 'C' for a bill here, 'L' for a pickup in ExcluiColeta.
    const QString recusa = recusaDaExclusao('C', cnh->active() && !cnh->isEmpty(), situacaoNaTela(), ambienteDaInclusao());
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (!ui::askYesNo(perguntaDaExclusao('C')))
        return;
    cnh->remove();
    // The removal goes to the server at once, together with anything else pending on the list. If
    // it is refused, the change stays in the log until Cancelar takes it back.
    if (!aplica())
        ui::showMessage(falhaDaExclusao('C'));
}

void TForm_RelacaoDeEntregaNovo::ExcluiColeta()
{
    ClientDataSet *col = ClientDataSet_RECLNova;
    // The same steps as for a bill, but a pickup answers to its own rule about printed lists.
    const QString recusa = recusaDaExclusao('L', col->active() && !col->isEmpty(), situacaoNaTela(), ambienteDaInclusao());
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    if (!ui::askYesNo(perguntaDaExclusao('L')))
        return;
    col->remove();
    if (!aplica())
        ui::showMessage(falhaDaExclusao('L'));
}

// ---------------------------------------------------------------------------------------------
// Window.

bool TForm_RelacaoDeEntregaNovo::eventFilter(QObject *watched, QEvent *event)
{
    // clear() does not emit textEdited, so the number remembered as tried is forgotten only when
    // the user really types.
    if (event->type() == QEvent::FocusIn && (watched == Edit_NotaFiscal || watched == Edit_Conhecimento))
        static_cast<QLineEdit *>(watched)->clear();
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Returning true keeps the key from the grid, which would otherwise handle Enter itself.
        if (watched == DBGrid_Consulta && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            PageControl_RE->setCurrentIndex(AbaManutencao);
            MostraAba(AbaManutencao);
            return true;
        }
        // Only Delete without modifiers removes a row; other combinations go on to the grid.
        if (watched == DBGrid_Conhecimento && k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            ExcluiConhecimento();
            return true;
        }
        if (watched == DBGrid_Coleta && k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            ExcluiColeta();
            return true;
        }
        if (watched == DBGrid_Observacao && k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            ExcluiObservacao();
            return true;
        }
        if (watched == DBGrid_Observacao) {
            ClientDataSet *o = ClientDataSet_REObs;
            // An empty grid counts as being on the last line, so Down can start the first
            // observation.
            const bool ultima = o->active() && (o->isEmpty() || o->recNo() == o->recordCount());
            const bool aberta = ClientDataSet_RelacaoDeEntrega->active() && !ClientDataSet_RelacaoDeEntrega->isEmpty()
                                && situacaoDaRE(situacaoNaTela()) == SituacaoDaRE::AguardandoImpressao;
            // Insert adds a line from any row, Down only from the last. Neither works on a list
            // that is not awaiting printing or while a line is still open.
            if ((k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && ultima)) && aberta && o->active() && !o->isEditing()) {
                o->append();
                DBGrid_Observacao->setCurrentIndex(DBGrid_Observacao->model()->index(o->recordCount() - 1, 0));
                // The new line opens for typing directly, so the key press alone starts the
                // observation.
                DBGrid_Observacao->edit(DBGrid_Observacao->currentIndex());
                AtualizaEstado();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_RelacaoDeEntregaNovo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Applies only inside an MDI area: the window keeps its horizontal place and moves near the
    // top.
    if (auto *janela = qobject_cast<QMdiSubWindow *>(parentWidget()))
        janela->move(janela->x(), 5);
}

void TForm_RelacaoDeEntregaNovo::closeEvent(QCloseEvent *event)
{
    // Commits first, so that text still in a control is seen by pendente and included in the
    // question.
    ui::commitDataControls(this);
    // The order of the tests decides: no question without pending work or with "Alterar peso"
    // ticked, and Confirmar runs only after a Yes. After a No the window closes.
    if (pendente() && !CheckBox_AlterarPeso->isChecked()
        && ui::askYesNo(u8Novo("Exite dados que não foram salvos! Deseja salva-los agora?")) && !Confirmar()) {
        // what the server refused stays on screen, not lost with the window
        event->ignore();
        return;
    }
    // Whatever is still pending is dropped here, before the base class closes the window.
    Cancelar();
    QWidget::closeEvent(event);
}

void registraTelaDeRelacaoDeEntregaNovo()
{
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeEntregaNovo"), [] { return new TForm_RelacaoDeEntregaNovo; });
}

// Only screens opened after this call use the new function, since each copies it in its
// constructor.
void defineImpressaoDaRelacaoNova(TForm_RelacaoDeEntregaNovo::Impressao impressao) { impressaoPadrao() = std::move(impressao); }

} // namespace cv::delivery
