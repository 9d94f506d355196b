/*
 * Runs the screen on which trips are searched, edited, saved and printed with their manifests,
 * bills, products and observations. ClientDataSet_Viagem holds the whole tree through nested
 * datasets: a search row only supplies the key, CarregaViagem loads that trip, and Confirmar posts
 * the levels with the trip last before aplica sends them. Dataset signals drive the display, so
 * row moves and state changes refresh totals, panels and buttons. The constructor opens an empty
 * trip before attaching the nested levels and building the pages bound to them. A read-only
 * configuration uses the same screen with changes refused at the datasets.
 */
#include "manifests/EmissaoDemanifesto.h"
#include "platform/ui/DateEdit.h"
#include "registers/RegrasFrota.h"
#include "manifests/TelasDaChegada.h"

#include "manifests/ControlesDaViagem.h"

#include "manifests/CarregaConhecimentos.h"
#include "manifests/ConsultaDemanifesto.h"
#include "manifests/ManifestoDeViagemImpressaoMaisNovo.h"
#include "manifests/Consultas.h"
#include "manifests/DetalhesNF.h"
#include "manifests/FonteDoManifesto.h"
#include "manifests/Instalacao.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/PesquisaDeManifestos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Mdi.h"
#include "registers/Comum.h"
#include "registers/FontePrazoDeEntregaRemota.h"
#include "registers/FrotaComum.h"
#include "registers/PesquisasFrota.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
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

namespace cv::manifests {

using data::ClientDataSet;
using data::DataSetState;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

QString sqlEmissao(const char *t) { return QString::fromUtf8(t); }

// The observation grid's editor turns each typed key to upper case.
class EdicaoEmMaiusculas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base delegate chooses the editor from the cell's data, so the cast lets an editor that
    // is not a line edit through unchanged.
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(pai, opcao, indice);
        // textEdited is emitted for the user's own changes and not for setText, so the slot does
        // not call itself again. setText sends the cursor to the end, so the position is saved and
        // restored: typing x after the A of "ABC" gives "AXBC" with the cursor still after the X.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
                const int cursor = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(cursor);
            });
        return w;
    }
};

} // namespace

// Passes a default ConfiguracaoDaEmissao on to the constructor below, so both ways of creating the
// screen share one set-up and differ only in the configuration.
TForm_EmissaoDemanifesto::TForm_EmissaoDemanifesto(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                   QWidget *parent)
    : TForm_EmissaoDemanifesto(ConfiguracaoDaEmissao{}, operacional, licenca, parent)
{
}

// The base class is built before m_configuracao, so the name and title are read from the
// parameter; the member would not be initialised yet at that point.
TForm_EmissaoDemanifesto::TForm_EmissaoDemanifesto(const ConfiguracaoDaEmissao &configuracao, remote::ConnectionBroker *operacional,
                                                   remote::ConnectionBroker *licenca, QWidget *parent)
    : BaseDaEmissao(configuracao.nome, QString::fromUtf8(configuracao.titulo), operacional, licenca, parent),
      m_configuracao(configuracao)
{
    // Printing goes through a callable that Imprimir tests before use, so an empty one means no
    // printing. The parameter order here is the one Imprimir has to follow.
    imprimeManifesto = [](const QString &filial, const QString &viagem, const QString &serie, const QString &manifesto,
                          bool visualizar, const QString &codigo, const QString &contrato, bool frete, int copias,
                          int copiasDoContrato) {
        // a server refusal ends the print with its message
        try {
            printouts::ImprimeManifestoNovo(filial, viagem, serie, manifesto, visualizar, codigo, contrato, frete, copias,
                                            copiasDoContrato);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    };

    auto novo = [this](const char *nome, const QString &provider = QLatin1String("DataSetProvider_Geral")) {
        return novoConjunto(nome, this->operacional(), provider);
    };
    ClientDataSet_Consulta = novo("ClientDataSet_Consulta");
    // Only the trip has a provider of its own. The levels created below with the general provider
    // take their rows from fields of the trip or of the manifest once setDataSetField has tied
    // them.
    ClientDataSet_Viagem = novo("ClientDataSet_Viagem", QStringLiteral("DataSetProvider_ViagemNovo"));
    ClientDataSet_ViagemObservacao = novo("ClientDataSet_ViagemObservacao");
    ClientDataSet_ViagemManifesto = novo("ClientDataSet_ViagemManifesto");
    ClientDataSet_ViagemManifestoConhecimento = novo("ClientDataSet_ViagemManifestoConhecimento");
    ClientDataSet_ViagemManifestoProduto = novo("ClientDataSet_ViagemManifestoProduto");
    ClientDataSet_FormularioSerieFilial = novo("ClientDataSet_FormularioSerieFilial");
    ClientDataSet_Filial = novo("ClientDataSet_Filial");
    ClientDataSet_TotalGeral = novo("ClientDataSet_TotalGeral");
    ClientDataSet_PesquisaProduto = novo("ClientDataSet_PesquisaProduto");
    ClientDataSet_Geral = novo("ClientDataSet_Geral");
    // The bill dataset is handed to the base class here, before the bill grid is built and before
    // acompanhaOsConhecimentos is called.
    defineConhecimentos(ClientDataSet_ViagemManifestoConhecimento);

    // opened empty: the nested levels and their fields exist from the start
    ClientDataSet_Viagem->setCommandText(sqlEmissao(consulta::ViagemVazia));
    ClientDataSet_Viagem->open();
    ClientDataSet_ViagemManifesto->setDataSetField(ClientDataSet_Viagem, QStringLiteral("SQLDataSet_ViagemManifestoNovo"));
    ClientDataSet_ViagemObservacao->setDataSetField(ClientDataSet_Viagem, QStringLiteral("SQLDataSet_ViagemObsNovo"));
    // Bills and products hang from the manifest level and not from the trip, so the manifests have
    // to be attached to the open trip first for these nested fields to be there.
    ClientDataSet_ViagemManifestoConhecimento->setDataSetField(ClientDataSet_ViagemManifesto,
                                                               QStringLiteral("SQLDataSet_ViagemManifestoNCnh"));
    ClientDataSet_ViagemManifestoProduto->setDataSetField(ClientDataSet_ViagemManifesto,
                                                          QStringLiteral("SQLDataSet_ViagemManifestoPrd"));
    // the keys the server gives are not typed
    for (auto [ds, campo] : {std::pair{ClientDataSet_Viagem, "NumeroDaViagem"}, {ClientDataSet_ViagemManifesto, "Manifesto"},
                             {ClientDataSet_ViagemObservacao, "Linha"}})
        if (auto *f = ds->findField(QLatin1String(campo)))
            f->setRequired(false);
    ClientDataSet_ViagemManifestoConhecimento->setAggregatesActive(true);
    // The refusal is placed on the dataset children that exist at this point. A dataset created
    // further down would not get it and would need the handlers set separately.
    if (m_configuracao.somenteLeitura)
        for (ClientDataSet *ds : findChildren<ClientDataSet *>(Qt::FindDirectChildrenOnly)) {
            auto recusa = [](ClientDataSet &) {
                // Throwing from the before handlers stops an insert, edit or delete before the row
                // changes, whichever control, key or method asked for it.
                throw data::DataSetError(QString::fromUtf8("Não é possível alterar um conjunto de dados somente leitura"));
            };
            ds->beforeInsert = recusa;
            ds->beforeEdit = recusa;
            ds->beforeDelete = recusa;
        }

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Abertos = botaoDaBarra(barra, "BitBtn_Abertos", QStringLiteral("Abertos"));
    BitBtn_ContratoDeFrete = botaoDaBarra(barra, "BitBtn_ContratoDeFrete", QStringLiteral("Contrato de Frete"));
    BitBtn_CancelarViagem = botaoDaBarra(barra, "BitBtn_CancelarViagem", QStringLiteral("Cancelar viagem"));
    BitBtn_Configurar = botaoDaBarra(barra, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Configurar->setVisible(false);
    barra->addSpacing(12);
    // The captions follow the order first, previous, next, last, new, delete, confirm, cancel. F10
    // and F11 are the keys that instalaTeclas ties to previous and next.
    montaBotoesDaViagem(barra, {QStringLiteral("|<"), QStringLiteral("F10"), QStringLiteral("F11"), QStringLiteral(">|"),
                                QStringLiteral("&Novo"), QStringLiteral("&Deletar"), QStringLiteral("&Confirmar"),
                                QStringLiteral("&Cancelar")});
    montaFimDaBarra(barra);

    PageControl_Viagem = nomeado(new QTabWidget(this), "PageControl_Viagem");
    raiz->addWidget(PageControl_Viagem);
    auto *consultaPg = nomeado(new QWidget, "TabSheet_Consulta");
    auto *cadastroPg = nomeado(new QWidget, "TabSheet_Cadastro");
    auto *manifestosPg = nomeado(new QWidget, "TabSheet_Manifestos");
    // The tab order has to agree with AbaConsulta, AbaCadastro and AbaManifestos, which the rest
    // of the class uses as tab indexes.
    PageControl_Viagem->addTab(consultaPg, QStringLiteral("Consulta"));
    PageControl_Viagem->addTab(cadastroPg, QStringLiteral("Cadastro de Viagem"));
    PageControl_Viagem->addTab(manifestosPg, QStringLiteral("Manifestos"));
    montaConsulta(consultaPg);
    montaCadastro(cadastroPg);
    montaManifestos(manifestosPg);

    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::Imprimir);
    connect(BitBtn_Abertos, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::Abertos);
    connect(BitBtn_ContratoDeFrete, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::ContratoDeFrete);
    connect(BitBtn_CancelarViagem, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::CancelarViagem);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // The four arrows move the search list, not the trip. MostraAba then loads the new row's trip
    // when a trip page is in front; on the search page only the row changes, and a trip being
    // edited stays loaded.
    connect(BitBtn_Primeiro, &QToolButton::clicked, this, [this] { ClientDataSet_Consulta->first(); MostraAba(PageControl_Viagem->currentIndex()); });
    connect(BitBtn_Ultimo, &QToolButton::clicked, this, [this] { ClientDataSet_Consulta->last(); MostraAba(PageControl_Viagem->currentIndex()); });
    connect(BitBtn_Anterior, &QToolButton::clicked, this, [this] { ClientDataSet_Consulta->prior(); MostraAba(PageControl_Viagem->currentIndex()); });
    connect(BitBtn_Proximo, &QToolButton::clicked, this, [this] { ClientDataSet_Consulta->next(); MostraAba(PageControl_Viagem->currentIndex()); });
    connect(BitBtn_Novo, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::Novo);
    connect(BitBtn_Deletar, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::Deletar);
    connect(BitBtn_Confirmar, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::Confirmar);
    connect(BitBtn_Cancelar, &QToolButton::clicked, this, &TForm_EmissaoDemanifesto::Cancelar);
    // only the user's own tab change loads the search row's trip
    connect(PageControl_Viagem->tabBar(), &QTabBar::tabBarClicked, this, [this](int i) {
        PageControl_Viagem->setCurrentIndex(i);
        MostraAba(i);
    });
    // AtualizaEstado touches controls made by the page builders, so these connections come after
    // them. A trip signal arriving earlier would reach pointers to widgets that do not exist yet.
    connect(ClientDataSet_Viagem, &ClientDataSet::stateChanged, this, &TForm_EmissaoDemanifesto::AtualizaEstado);
    connect(ClientDataSet_Viagem, &ClientDataSet::scrolled, this, &TForm_EmissaoDemanifesto::AtualizaEstado);
    // moving in the search list tests the search row's situation
    connect(ClientDataSet_Consulta, &ClientDataSet::scrolled, this, &TForm_EmissaoDemanifesto::SituacaoDaPesquisa);
    // Both signals are needed: a row move changes the manifest shown, while entering or leaving
    // insertion changes which of its controls may be used without the row necessarily moving.
    connect(ClientDataSet_ViagemManifesto, &ClientDataSet::scrolled, this, &TForm_EmissaoDemanifesto::ManifestoScroll);
    connect(ClientDataSet_ViagemManifesto, &ClientDataSet::stateChanged, this, &TForm_EmissaoDemanifesto::ManifestoScroll);
    acompanhaOsConhecimentos([this] { AtualizaTotais(); });
    // the manifest's totals also follow the bill row moved to or changed
    connect(ClientDataSet_ViagemManifestoConhecimento, &ClientDataSet::scrolled, this, &TForm_EmissaoDemanifesto::AtualizaTotais);
    connect(ClientDataSet_ViagemManifestoConhecimento, &ClientDataSet::recordChanged, this, &TForm_EmissaoDemanifesto::AtualizaTotais);

    // The look-ups are held as callables, so the methods that use them do not depend on a
    // particular search window.
    pesquisaVeiculo = [](QString &nome, QString &placa) { registers::PesquisaVeiculoPorMotorista(nome, placa); };
    pesquisaMotoristaCpf = [](QString &nome, QString &cpf) { registers::PesquisaVeiculoPorMotoristaCpf(nome, cpf); };
    consultaCliente = [](const QString &tipo, const QString &texto, const QString &titulo) {
        return shell::ConsultaClienteBasica(tipo, texto, titulo);
    };
    // The source is built for each calculation and lives only for that call, using the screen's
    // connections as they are at that moment.
    prazoDeEntrega = [this](const QString &origem, const QString &destino, const QString &cliente) {
        registers::FontePrazoDeEntregaRemota fonte(this->operacional(), this->licenca());
        return shell::CalculaPrazoDeEntrega(fonte, origem, destino, cliente);
    };

    instalaTeclas();

    // Opening.
    const shell::TConfig &c = shell::Config();
    // Both ends of the period start as the current day, so a search by period with untouched dates
    // covers that single day.
    DateEdit_Inicio->setDate(QDate::currentDate());
    DateEdit_Fim->setDate(QDate::currentDate());
    // A failure to read the city code must not keep the screen from opening. The origin code then
    // stays empty, and calculaPrevisao passes it on that way.
    try {
        CodigoDaCidadeOrigem = codigoDaCidade(c.Cidade, c.Uf);
    } catch (const std::exception &) {
        CodigoDaCidadeOrigem.clear();
    }
    PageControl_Viagem->setCurrentIndex(AbaConsulta);
    PageControl_Documentos->setCurrentIndex(0);
    // Index 1 is the products page, added second in montaManifestos; its tab is there only with
    // this setting.
    PageControl_Documentos->setTabVisible(1, c.ForcarCheckListSim);
    // Neither panel applies until a manifest calls for it: the partner panel for the partner
    // series, the city panel for a destination marked as off route.
    mostraPainel(Panel_Parceiro, false);
    mostraPainel(Panel_Cidade, false);
    CheckBox_AlterarPeso->setVisible(!m_configuracao.somenteLeitura && instalacao::alteraPesoDoConhecimento(c));
    Panel_Peso->setVisible(false);
    Label_DuploClique->setVisible(m_configuracao.somenteLeitura);
    if (m_configuracao.somenteLeitura) {
        // the bill entry exists with its own modes, never shown
        ComboBox_Acesso->clear();
        ComboBox_Acesso->addItems({QStringLiteral("CONHECIMENTO"), QStringLiteral("NOTA FISCAL")});
        DBGrid_Observacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    ComboBox_Acesso->setCurrentIndex(0);
    // QComboBox emits activated only for a choice made by the user, so setting the index by code
    // shows no panel. This call, and ModoDePesquisaChange further down, bring the panels in line
    // with the starting indexes.
    AcessoChange();
    Panel_NotaFiscal->setVisible(false);
    // The read-only variant has its bill entry hidden, so it does without reading the limit and
    // keeps 0.
    LimiteSegurado = m_configuracao.somenteLeitura ? 0 : leLimiteSegurado(c.Filial);
    ModoDePesquisaChange();
    AtualizaEstado();
    resize(980, 640);
}

TForm_EmissaoDemanifesto::~TForm_EmissaoDemanifesto() = default;

// ---------------------------------------------------------------------------------------------
// Building the pages.

void TForm_EmissaoDemanifesto::montaConsulta(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *linha = new QHBoxLayout;
    v->addLayout(linha);
    ComboBox_Pesquisa = nomeado(new QComboBox(pagina), "ComboBox_Pesquisa");
    // The order of the items is a contract: Pesquisar uses the index to pick from its table of
    // modes and ModoDePesquisaChange uses it to pick the panels. An item added or moved here has
    // to be moved there as well.
    ComboBox_Pesquisa->addItems({QStringLiteral("Numero da Viagem"), QString::fromUtf8("Aguardando Liberação"), QStringLiteral("Motorista"),
                                 QString::fromUtf8("Placa Veículo"), QString::fromUtf8("Período")});
    // The starting mode, "Aguardando Liberação", is the one that needs nothing typed, so the
    // search button works straight away.
    ComboBox_Pesquisa->setCurrentIndex(1);
    linha->addWidget(ComboBox_Pesquisa);

    Panel_Numero = nomeado(new QWidget(pagina), "Panel_Numero");
    auto *ln = new QHBoxLayout(Panel_Numero);
    ln->addWidget(new QLabel(QStringLiteral("Viagem")));
    Edit_NumeroDaViagem = nomeado(new QLineEdit(Panel_Numero), "Edit_NumeroDaViagem");
    ln->addWidget(Edit_NumeroDaViagem);

    Panel_Motorista = nomeado(new QWidget(pagina), "Panel_Motorista");
    auto *lm = new QHBoxLayout(Panel_Motorista);
    lm->addWidget(new QLabel(QStringLiteral("CPF")));
    MaskEdit_Cpf = nomeado(new ui::MaskEdit(Panel_Motorista), "MaskEdit_Cpf");
    MaskEdit_Cpf->setEditMask(QStringLiteral("999.999.999-99;1;_"));
    lm->addWidget(MaskEdit_Cpf);
    BitBtn_PesquisaMotorista = nomeado(new QPushButton(QStringLiteral("..."), Panel_Motorista), "BitBtn_PesquisaMotorista");
    BitBtn_PesquisaMotorista->setToolTip(QStringLiteral("Pesquisa Motorista por Nome"));
    lm->addWidget(BitBtn_PesquisaMotorista);

    Panel_Placa = nomeado(new QWidget(pagina), "Panel_Placa");
    auto *lp = new QHBoxLayout(Panel_Placa);
    lp->addWidget(new QLabel(QStringLiteral("Placa")));
    MaskEdit_Placa = nomeado(new ui::MaskEdit(Panel_Placa), "MaskEdit_Placa");
    MaskEdit_Placa->setEditMask(QLatin1String(registers::MascaraDePlaca));
    MaskEdit_Placa->setUpperCase(true);
    lp->addWidget(MaskEdit_Placa);

    Panel_Periodo = nomeado(new QWidget(pagina), "Panel_Periodo");
    auto *lt = new QHBoxLayout(Panel_Periodo);
    lt->addWidget(new QLabel(QString::fromUtf8("Período")));
    DateEdit_Inicio = nomeado(new cv::ui::DateEdit(Panel_Periodo), "DateEdit_Inicio");
    DateEdit_Fim = nomeado(new cv::ui::DateEdit(Panel_Periodo), "DateEdit_Fim");
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        // In a Qt date format the month is MM, since mm means minutes. The grid column further
        // down takes a dataset format instead, where the month is written mm.
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        lt->addWidget(d);
    }
    linha->addStretch();
    for (QWidget *p : {Panel_Numero, Panel_Motorista, Panel_Placa, Panel_Periodo})
        linha->addWidget(p);
    BitBtn_Pesquisar = nomeado(new QPushButton(QStringLiteral("Pesquisar"), pagina), "BitBtn_Pesquisar");
    linha->addWidget(BitBtn_Pesquisar);

    DBGrid_Consulta = registers::novaGrade(pagina, "DBGrid_Consulta", ClientDataSet_Consulta,
                                           {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                            {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
                                            {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                            {QStringLiteral("SegundaPlaca"), QString::fromUtf8("2º Placa"), 80, {}},
                                            {QStringLiteral("Nome"), QStringLiteral("Motorista"), 260, {}},
                                            {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 180, {}}},
                                           registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Consulta);
    v->addWidget(DBGrid_Consulta);

    connect(ComboBox_Pesquisa, &QComboBox::activated, this, &TForm_EmissaoDemanifesto::ModoDePesquisaChange);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_EmissaoDemanifesto::Pesquisar);
    connect(BitBtn_PesquisaMotorista, &QPushButton::clicked, this, &TForm_EmissaoDemanifesto::PesquisaMotoristaClick);
    ui::onFieldExit(Edit_NumeroDaViagem, [this] { NumeroDaViagemExit(); });
}

void TForm_EmissaoDemanifesto::montaCadastro(QWidget *pagina)
{
    ClientDataSet *v = ClientDataSet_Viagem;
    auto *raiz = new QVBoxLayout(pagina);
    auto *topo = new QHBoxLayout;
    raiz->addLayout(topo);
    Label_NumeroDaViagem = nomeado(new QLabel(QStringLiteral("Viagem"), pagina), "Label_NumeroDaViagem");
    DBEdit_NumeroDaViagem = editDe(pagina, "DBEdit_NumeroDaViagem", v, "NumeroDaViagem");
    DBEdit_NumeroDaViagem->setReadOnly(true);
    topo->addWidget(Label_NumeroDaViagem);
    topo->addWidget(DBEdit_NumeroDaViagem);
    topo->addStretch();

    // AtualizaEstado enables and disables the direct children of this box, sparing only the two
    // look-up buttons. A control given this box as its parent therefore follows the trip's edit
    // state without further code, while one nested in an inner widget follows through that widget.
    Panel_Viagem = nomeado(new QGroupBox(pagina), "Panel_Viagem");
    auto *g = new QGridLayout(Panel_Viagem);
    DBEdit_Placa = editDe(Panel_Viagem, "DBEdit_Placa", v, "Placa", QLatin1String(registers::MascaraDePlaca));
    DBEdit_Placa->setUpperCase(true);
    BitBtn_PesquisaPlaca = nomeado(new QPushButton(QStringLiteral("..."), Panel_Viagem), "BitBtn_PesquisaPlaca");
    BitBtn_PesquisaPlaca->setToolTip(QString::fromUtf8("Pesquisa Veículo por Nome do Motorista"));
    DBEdit_Nome = editDe(Panel_Viagem, "DBEdit_Nome", v, "Nome");
    DBEdit_SegundaPlaca = editDe(Panel_Viagem, "DBEdit_SegundaPlaca", v, "SegundaPlaca", QLatin1String(registers::MascaraDePlaca));
    DBEdit_SegundaPlaca->setUpperCase(true);
    BitBtn_PesquisaSegundaPlaca = nomeado(new QPushButton(QStringLiteral("..."), Panel_Viagem), "BitBtn_PesquisaSegundaPlaca");
    BitBtn_PesquisaSegundaPlaca->setToolTip(QString::fromUtf8("Pesquisa Veículo por Nome do Motorista"));
    for (QPushButton *b : {BitBtn_PesquisaPlaca, BitBtn_PesquisaSegundaPlaca})
        b->setMaximumWidth(32);
    DBDateEdit_Emissao = dataDe(Panel_Viagem, "DBDateEdit_Emissao", v, "Emissao");
    montaSaidaEEquipe(Panel_Viagem, QStringLiteral("99:99;1;_"));
    for (ui::DBEdit *e : {DBEdit_Nome, DBEdit_Conferente, DBEdit_Arrumador, DBEdit_Lacre})
        e->setUpperCase(true);
    int l = 0;
    // The row counter is captured by reference, so each ++l moves the next pairs down one row. A
    // pair takes up to three columns from the one given: coluna 3 puts the label in 3, the control
    // in 4 and the extra control in 5.
    auto par = [&](const QString &rotulo, QWidget *w, int coluna, QWidget *extra = nullptr) {
        g->addWidget(new QLabel(rotulo), l, coluna);
        g->addWidget(w, l, coluna + 1);
        if (extra)
            g->addWidget(extra, l, coluna + 2);
    };
    par(QStringLiteral("Placa"), DBEdit_Placa, 0, BitBtn_PesquisaPlaca);
    par(QStringLiteral("Motorista"), DBEdit_Nome, 3);
    ++l;
    par(QStringLiteral("2º Placa"), DBEdit_SegundaPlaca, 0, BitBtn_PesquisaSegundaPlaca);
    par(QString::fromUtf8("Emissão"), DBDateEdit_Emissao, 3);
    ++l;
    par(QString::fromUtf8("Saída"), DBDateEdit_DataSaida, 0, DBEdit_HoraSaida);
    par(QStringLiteral("Chegada"), DBDateEdit_DataPrevisaoChegada, 3, DBEdit_HoraPrevisaoChegada);
    ++l;
    par(QStringLiteral("Conferente"), DBEdit_Conferente, 0);
    par(QStringLiteral("Arrumador"), DBEdit_Arrumador, 3);
    ++l;
    par(QStringLiteral("Lacre"), DBEdit_Lacre, 0);
    raiz->addWidget(Panel_Viagem);

    raiz->addWidget(new QLabel(QString::fromUtf8("Observações")));
    DBGrid_Observacao = registers::novaGrade(pagina, "DBGrid_Observacao", ClientDataSet_ViagemObservacao,
                                             {{QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 700, {}}},
                                             registers::LinhaAtual::PelaSelecao, true);
    // Delete, Insert and the Down key on this grid are handled in eventFilter.
    DBGrid_Observacao->installEventFilter(this);
    DBGrid_Observacao->setItemDelegate(new EdicaoEmMaiusculas(DBGrid_Observacao));
    raiz->addWidget(DBGrid_Observacao);
    // typed in upper case; a new line belongs to the trip
    ClientDataSet_ViagemObservacao->onNewRecord = [this](ClientDataSet &o) {
        o.fieldByName(QStringLiteral("Filial"))->setValue(ClientDataSet_Viagem->fieldByName(QStringLiteral("Filial"))->value());
        o.fieldByName(QStringLiteral("NumeroDaViagem"))->setValue(ClientDataSet_Viagem->fieldByName(QStringLiteral("NumeroDaViagem"))->value());
    };
    ClientDataSet_ViagemObservacao->beforePost = [](ClientDataSet &o) {
        // This catches text that reached the row without passing through the grid's editor. The
        // field is written only when its text differs, so a line already in upper case is not set
        // again.
        data::Field *f = o.fieldByName(QStringLiteral("Observacao"));
        if (f->asString() != f->asString().toUpper())
            f->setValue(f->asString().toUpper());
    };

    connect(BitBtn_PesquisaPlaca, &QPushButton::clicked, this, [this] { PesquisaPlacaClick(false); });
    connect(BitBtn_PesquisaSegundaPlaca, &QPushButton::clicked, this, [this] { PesquisaPlacaClick(true); });
    // commit has to come first: PlacaExit reads the plate from the dataset, which would otherwise
    // still hold the value from before the typing. The other commit calls placed before an exit
    // handler serve the same purpose.
    ui::onFieldExit(DBEdit_Placa, [this] { DBEdit_Placa->commit(); PlacaExit(); }, {BitBtn_PesquisaPlaca, BitBtn_Cancelar});
    // Leaving the driver's name runs the same plate check as leaving the plate itself.
    ui::onFieldExit(DBEdit_Nome, [this] { PlacaExit(); }, {BitBtn_Cancelar});
    ui::onFieldExit(DBEdit_SegundaPlaca, [this] { DBEdit_SegundaPlaca->commit(); SegundaPlacaExit(); },
                    {BitBtn_PesquisaSegundaPlaca, BitBtn_Cancelar});
    ui::onFieldExit(DBDateEdit_Emissao, [this] { DBDateEdit_Emissao->commit(); EmissaoChange(); });
    ui::onFieldExit(DBEdit_Lacre, [this] { DBGrid_Observacao->setFocus(); });
    // The filter is what lets eventFilter see the focus arriving and suggest the departure hour.
    DBEdit_HoraPrevisaoChegada->installEventFilter(this);
}

void TForm_EmissaoDemanifesto::montaManifestos(QWidget *pagina)
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    auto *raiz = new QVBoxLayout(pagina);
    auto *cima = new QHBoxLayout;
    raiz->addLayout(cima);

    auto *esquerda = new QVBoxLayout;
    cima->addLayout(esquerda, 2);
    DBGrid_Manifesto = registers::novaGrade(pagina, "DBGrid_Manifesto", m,
                                            {{QStringLiteral("Serie"), QString::fromUtf8("Série"), 60, {}},
                                             {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                             {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 60, {}}},
                                            registers::LinhaAtual::PelaSelecao);
    // Pressing Delete on this grid reaches ExcluiManifesto through the event filter.
    DBGrid_Manifesto->installEventFilter(this);
    esquerda->addWidget(DBGrid_Manifesto);
    esquerda->addWidget(novoNavegadorDosManifestos(
        pagina, ui::DataNavigator::Prior | ui::DataNavigator::Next | ui::DataNavigator::Insert | ui::DataNavigator::Post, true,
        [this] { NovoManifesto(); }));

    auto *dados = nomeado(new QGroupBox(QStringLiteral("Manifesto"), pagina), "GroupBox_Manifesto");
    cima->addWidget(dados, 3);
    auto *f = new QFormLayout(dados);
    // The list is empty at this point; carregaSeries fills it later with the series of the
    // session's branch.
    DBComboBox_Serie = nomeado(new ui::DBComboBox(dados), "DBComboBox_Serie");
    DBComboBox_Serie->setDataField(m, QStringLiteral("Serie"));
    f->addRow(QString::fromUtf8("Série"), DBComboBox_Serie);
    Panel_Destino = nomeado(new QWidget(dados), "Panel_Destino");
    auto *ld = new QHBoxLayout(Panel_Destino);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->addWidget(novaFilialDestino(Panel_Destino));
    f->addRow(QStringLiteral("Destino"), Panel_Destino);
    Panel_Parceiro = nomeado(new QWidget(dados), "Panel_Parceiro");
    auto *lpar = new QHBoxLayout(Panel_Parceiro);
    lpar->setContentsMargins(0, 0, 0, 0);
    DBEdit_Parceiro = editDe(Panel_Parceiro, "DBEdit_Parceiro", m, "ParceiroFilialDestino", QStringLiteral("99.999.999/9999-99;1;_"));
    BitBtn_Parceiro = nomeado(new QPushButton(QStringLiteral("..."), Panel_Parceiro), "BitBtn_Parceiro");
    lpar->addWidget(DBEdit_Parceiro);
    lpar->addWidget(BitBtn_Parceiro);
    f->addRow(QStringLiteral("Parceiro"), Panel_Parceiro);
    // Kept so that mostraPainel can hide the whole form row. Hiding the panel alone would leave
    // its label standing beside an empty space.
    m_formularioDoManifesto = f;
    Panel_Cidade = nomeado(new QWidget(dados), "Panel_Cidade");
    auto *lc = new QHBoxLayout(Panel_Cidade);
    lc->setContentsMargins(0, 0, 0, 0);
    DBEdit_CidadeDestino = editDe(Panel_Cidade, "DBEdit_CidadeDestino", m, "CidadeDestino");
    DBEdit_CidadeDestino->setUpperCase(true);
    ComboBox_Uf = nomeado(new QComboBox(Panel_Cidade), "ComboBox_Uf");
    lc->addWidget(DBEdit_CidadeDestino);
    lc->addWidget(ComboBox_Uf);
    f->addRow(QStringLiteral("Cidade/UF"), Panel_Cidade);
    DBComboBox_Carga = nomeado(new ui::DBComboBox(dados), "DBComboBox_Carga");
    // The item texts are the values stored in the field. NovoManifesto writes "FRACIONADA" into
    // each new manifest, so the two spellings have to match.
    DBComboBox_Carga->addItems({QStringLiteral("FRACIONADA"), QStringLiteral("COMPLETA")});
    DBComboBox_Carga->setDataField(m, QStringLiteral("CargaFracionadaOuCompleta"));
    f->addRow(QStringLiteral("Carga"), DBComboBox_Carga);
    DBDateEdit_Previsao = dataDe(dados, "DBDateEdit_Previsao", m, "DataPrevisaoChegada");
    f->addRow(QString::fromUtf8("Previsão"), DBDateEdit_Previsao);

    auto *totais = nomeado(new QGroupBox(QStringLiteral("Totais do Manifesto"), pagina), "GroupBox_TotaisDoManifesto");
    cima->addWidget(totais, 2);
    montaTotaisDoManifesto(new QFormLayout(totais), QStringLiteral("Ctrc's"));
    auto *totaisViagem = nomeado(new QGroupBox(QStringLiteral("Totais do Viagem"), pagina), "GroupBox_TotaisDaViagem");
    cima->addWidget(totaisViagem, 2);
    // These labels cover the whole trip and are filled by AtualizaTotaisDaViagem, whereas the
    // group before them follows the current manifest.
    auto *fv = new QFormLayout(totaisViagem);
    Label_ViagemVolumes = rotuloDeTotal("Label_ViagemVolumes");
    Label_ViagemPeso = rotuloDeTotal("Label_ViagemPeso");
    Label_ViagemValorDaNota = rotuloDeTotal("Label_ViagemValorDaNota");
    Label_ViagemFreteTotal = rotuloDeTotal("Label_ViagemFreteTotal");
    fv->addRow(QStringLiteral("Volumes"), Label_ViagemVolumes);
    fv->addRow(QStringLiteral("Peso"), Label_ViagemPeso);
    fv->addRow(QStringLiteral("Valor NF"), Label_ViagemValorDaNota);
    fv->addRow(QStringLiteral("Frete"), Label_ViagemFreteTotal);

    PageControl_Documentos = nomeado(new QTabWidget(pagina), "PageControl_Documentos");
    raiz->addWidget(PageControl_Documentos, 1);
    auto *documentos = nomeado(new QWidget, "TabSheet_Documentos");
    auto *produtos = nomeado(new QWidget, "TabSheet_Produtos");
    PageControl_Documentos->addTab(documentos, QStringLiteral("Documentos"));
    PageControl_Documentos->addTab(produtos, QStringLiteral("Produtos"));

    auto *vd = new QVBoxLayout(documentos);
    auto *entrada = new QHBoxLayout;
    vd->addLayout(entrada);
    ComboBox_Acesso = nomeado(new QComboBox(documentos), "ComboBox_Acesso");
    // The indexes 0, 1 and 2 are read as bill number, bar code and DACTE by AcessoChange,
    // entradaDoModo and IncluirConhecimento, so the order here cannot change alone.
    ComboBox_Acesso->addItems({QStringLiteral("CT-E"), QStringLiteral("CODIGO DE BARRAS"), QStringLiteral("DACTE")});
    entrada->addWidget(ComboBox_Acesso);
    Panel_CTe = nomeado(new QWidget(documentos), "Panel_CTe");
    auto *lcte = new QHBoxLayout(Panel_CTe);
    lcte->setContentsMargins(0, 0, 0, 0);
    Edit_FilialOrigem = nomeado(new QLineEdit(Panel_CTe), "Edit_FilialOrigem");
    Edit_FilialOrigem->setMaximumWidth(40);
    // "UNI" is only the starting text; carregaSeries replaces it with the first bill series of the
    // branch, or puts it back when the branch has none.
    Edit_Serie = nomeado(new QLineEdit(QStringLiteral("UNI"), Panel_CTe), "Edit_Serie");
    Edit_Serie->setMaximumWidth(60);
    Edit_Numero = nomeado(new QLineEdit(Panel_CTe), "Edit_Numero");
    for (QWidget *w : {static_cast<QWidget *>(Edit_FilialOrigem), static_cast<QWidget *>(Edit_Serie), static_cast<QWidget *>(Edit_Numero)})
        lcte->addWidget(w);
    Panel_CodigoDeBarras = nomeado(new QWidget(documentos), "Panel_CodigoDeBarras");
    auto *lcb = new QHBoxLayout(Panel_CodigoDeBarras);
    lcb->setContentsMargins(0, 0, 0, 0);
    Edit_CodigoDeBarras = nomeado(new QLineEdit(Panel_CodigoDeBarras), "Edit_CodigoDeBarras");
    lcb->addWidget(Edit_CodigoDeBarras);
    Panel_Dacte = nomeado(new QWidget(documentos), "Panel_Dacte");
    auto *ldc = new QHBoxLayout(Panel_Dacte);
    ldc->setContentsMargins(0, 0, 0, 0);
    Edit_Dacte = nomeado(new QLineEdit(Panel_Dacte), "Edit_Dacte");
    ldc->addWidget(Edit_Dacte);
    for (QWidget *p : {Panel_CTe, Panel_CodigoDeBarras, Panel_Dacte})
        entrada->addWidget(p);
    BitBtn_Incluir = nomeado(new QPushButton(QStringLiteral("Incluir"), documentos), "BitBtn_Incluir");
    entrada->addWidget(BitBtn_Incluir);
    Panel_NotaFiscal = nomeado(new QWidget(documentos), "Panel_NotaFiscal");
    auto *lnf = new QHBoxLayout(Panel_NotaFiscal);
    lnf->setContentsMargins(0, 0, 0, 0);
    lnf->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), Panel_NotaFiscal));
    Edit_NotaFiscal = nomeado(new QLineEdit(Panel_NotaFiscal), "Edit_NotaFiscal");
    lnf->addWidget(Edit_NotaFiscal);
    MaskEdit_CnpjNota = nomeado(new ui::MaskEdit(Panel_NotaFiscal), "MaskEdit_CnpjNota");
    MaskEdit_CnpjNota->setEditMask(QStringLiteral("99.999.999/9999-99"));
    // The CNPJ box stays hidden until PesquisarNota is told that the invoice number alone is not
    // enough.
    MaskEdit_CnpjNota->setVisible(false);
    lnf->addWidget(MaskEdit_CnpjNota);
    BitBtn_PesquisarNota = nomeado(new QPushButton(QStringLiteral("Pesquisar"), Panel_NotaFiscal), "BitBtn_PesquisarNota");
    lnf->addWidget(BitBtn_PesquisarNota);
    entrada->addWidget(Panel_NotaFiscal);
    entrada->addStretch();
    CheckBox_AlterarPeso = nomeado(new QCheckBox(QStringLiteral("Alterar Peso"), documentos), "CheckBox_AlterarPeso");
    entrada->addWidget(CheckBox_AlterarPeso);
    Panel_Peso = nomeado(new QWidget(documentos), "Panel_Peso");
    auto *lpeso = new QHBoxLayout(Panel_Peso);
    lpeso->setContentsMargins(0, 0, 0, 0);
    Label_PesoAtual = nomeado(new QLabel(Panel_Peso), "Label_PesoAtual");
    Edit_NovoPeso = nomeado(new QLineEdit(QStringLiteral("0,000"), Panel_Peso), "Edit_NovoPeso");
    Edit_NovoPesoCubado = nomeado(new QLineEdit(QStringLiteral("0,000"), Panel_Peso), "Edit_NovoPesoCubado");
    BitBtn_Alterar = nomeado(new QPushButton(QStringLiteral("Alterar"), Panel_Peso), "BitBtn_Alterar");
    lpeso->addWidget(Label_PesoAtual);
    lpeso->addWidget(new QLabel(QStringLiteral("Novo Peso")));
    lpeso->addWidget(Edit_NovoPeso);
    lpeso->addWidget(new QLabel(QStringLiteral("N.Peso Cub")));
    lpeso->addWidget(Edit_NovoPesoCubado);
    lpeso->addWidget(BitBtn_Alterar);
    vd->addWidget(Panel_Peso);
    DBGrid_Conhecimento = novaGradeDosConhecimentos(documentos, "DBGrid_Conhecimento",
                                               {{QStringLiteral("Conhecimento"), QStringLiteral("Ctrc/Nota Fiscal"), 110, {}},
                                                {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                                                {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral("0.000")},
                                                {QStringLiteral("ValorDaNota"), QStringLiteral("ValorDaNota"), 110, QStringLiteral("###,##0.00")},
                                                {QStringLiteral("FreteTotal"), QStringLiteral("FreteTotal"), 100, QStringLiteral("###,##0.00")}});
    registers::ordenaPeloTitulo(DBGrid_Conhecimento);
    vd->addWidget(DBGrid_Conhecimento);
    Label_DuploClique = nomeado(new QLabel(QString::fromUtf8("Dê um duplo-clique sobre o conhecimento/nota fiscal para ver seus detalhes"),
                                           documentos),
                                "Label_DuploClique");
    vd->addWidget(Label_DuploClique);

    auto *vp = new QVBoxLayout(produtos);
    auto *lprod = new QHBoxLayout;
    vp->addLayout(lprod);
    ComboBox_TipoProduto = nomeado(new QComboBox(produtos), "ComboBox_TipoProduto");
    ComboBox_TipoProduto->addItems({QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO")});
    Edit_Produto = nomeado(new QLineEdit(produtos), "Edit_Produto");
    Label_Saldo = nomeado(new QLabel(produtos), "Label_Saldo");
    Edit_Quantidade = nomeado(new QLineEdit(QStringLiteral("0"), produtos), "Edit_Quantidade");
    Edit_ValorUnitario = nomeado(new QLineEdit(produtos), "Edit_ValorUnitario");
    BitBtn_IncluirProduto = nomeado(new QPushButton(QStringLiteral("Incluir"), produtos), "BitBtn_IncluirProduto");
    lprod->addWidget(ComboBox_TipoProduto);
    lprod->addWidget(Edit_Produto);
    lprod->addWidget(new QLabel(QStringLiteral("Saldo atual:")));
    lprod->addWidget(Label_Saldo);
    lprod->addWidget(new QLabel(QStringLiteral("Quantidade:")));
    lprod->addWidget(Edit_Quantidade);
    lprod->addWidget(new QLabel(QString::fromUtf8("Valor unitário:")));
    lprod->addWidget(Edit_ValorUnitario);
    lprod->addWidget(BitBtn_IncluirProduto);
    DBGrid_Produto = registers::novaGrade(produtos, "DBGrid_Produto", ClientDataSet_ViagemManifestoProduto,
                                          {{QStringLiteral("CodigoDoProduto"), QString::fromUtf8("Código"), 70, {}},
                                           {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 260, {}},
                                           {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 80, {}},
                                           {QStringLiteral("ValorUnitario"), QString::fromUtf8("Valor unitário"), 90, QStringLiteral("###,##0.00")}},
                                          registers::LinhaAtual::PelaSelecao);
    DBGrid_Produto->installEventFilter(this);
    vp->addWidget(DBGrid_Produto);

    // activated reports the user's choice only, so filling or refreshing the list by code does not
    // run SerieChange. The commit puts the chosen series into the row before SerieChange reads it
    // from there.
    connect(DBComboBox_Serie, &QComboBox::activated, this, [this] {
        DBComboBox_Serie->commit();
        SerieChange();
    });
    // As with the series, the destination is written to the row first, because FilialDestinoExit
    // takes it from the dataset and not from the combo box.
    connect(DBLookupComboBox_FilialDestino, &QComboBox::activated, this, [this] {
        DBLookupComboBox_FilialDestino->commit();
        FilialDestinoExit();
    });
    ui::onFieldExit(DBEdit_CidadeDestino, [this] { DBEdit_CidadeDestino->commit(); CidadeDestinoExit(); });
    connect(ComboBox_Uf, &QComboBox::activated, this, &TForm_EmissaoDemanifesto::UfExit);
    connect(BitBtn_Parceiro, &QPushButton::clicked, this, &TForm_EmissaoDemanifesto::ParceiroClick);
    ui::onFieldExit(DBEdit_Parceiro, [this] { DBEdit_Parceiro->commit(); ParceiroExit(); }, {BitBtn_Parceiro});
    connect(ComboBox_Acesso, &QComboBox::activated, this, &TForm_EmissaoDemanifesto::AcessoChange);
    connect(BitBtn_Incluir, &QPushButton::clicked, this, &TForm_EmissaoDemanifesto::IncluirConhecimento);
    connect(BitBtn_PesquisarNota, &QPushButton::clicked, this, &TForm_EmissaoDemanifesto::PesquisarNota);
    for (QLineEdit *e : {Edit_Numero, Edit_CodigoDeBarras, Edit_Dacte})
        ui::onFieldExit(e, [this] { NumeroExit(); }, {BitBtn_Incluir});
    connect(CheckBox_AlterarPeso, &QCheckBox::toggled, Panel_Peso, &QWidget::setVisible);
    connect(BitBtn_Alterar, &QPushButton::clicked, this, &TForm_EmissaoDemanifesto::AlterarPeso);
    connect(DBGrid_Conhecimento, &QTableView::doubleClicked, this, &TForm_EmissaoDemanifesto::DetalhesDoConhecimento);
    ui::onFieldExit(Edit_Produto, [this] { ProdutoExit(); }, {BitBtn_IncluirProduto});
    connect(BitBtn_IncluirProduto, &QPushButton::clicked, this, &TForm_EmissaoDemanifesto::IncluirProduto);
    // Keeps the weight panel naming the bill that AlterarPeso will act on. A weight of 1250.5 is
    // shown as "1.250,500" after the bill number; with no bills the label is blank.
    connect(ClientDataSet_ViagemManifestoConhecimento, &ClientDataSet::scrolled, this, [this] {
        Label_PesoAtual->setText(ClientDataSet_ViagemManifestoConhecimento->isEmpty()
                                     ? QString()
                                     : textoDaLinha(ClientDataSet_ViagemManifestoConhecimento, "Conhecimento") + QStringLiteral("  ") +
                                           numeroBr(ClientDataSet_ViagemManifestoConhecimento->fieldByName(QStringLiteral("Peso"))->asFloat(), 3));
    });
}

void TForm_EmissaoDemanifesto::instalaTeclas()
{
    auto tecla = [this](const QKeySequence &k, std::function<void()> f) {
        auto *s = new QShortcut(k, this);
        // The key works only while the focus is inside this screen, so several screens open in one
        // main window can use the same keys without clashing.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    tecla(QKeySequence(Qt::Key_Escape), [this] { close(); });
    // The keys go through click(), which does nothing on a disabled button. A key is therefore
    // refused in the same states as its button, with no second check to keep in step.
    tecla(QKeySequence(Qt::Key_F5), [this] { BitBtn_Novo->click(); });
    tecla(QKeySequence(Qt::Key_F6), [this] { BitBtn_Confirmar->click(); });
    tecla(QKeySequence(Qt::Key_F7), [this] { BitBtn_Cancelar->click(); });
    tecla(QKeySequence(Qt::Key_F8), [this] { BitBtn_Deletar->click(); });
    tecla(QKeySequence(Qt::Key_F10), [this] { BitBtn_Anterior->click(); });
    tecla(QKeySequence(Qt::Key_F11), [this] { BitBtn_Proximo->click(); });
    // Qt does not support exceptions leaving a slot, so a failed capture is turned into a message
    // here.
    tecla(QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    shell::TeclaDeAjuda(this);
}

// ---------------------------------------------------------------------------------------------
// Small helpers.

data::DataPacket TForm_EmissaoDemanifesto::le(const QString &sql, const QList<std::pair<QString, QVariant>> &params)
{
    // The parameter type comes from the value: a QDateTime goes as DateTime, a double as Float,
    // and anything else as String. An integer or a plain QDate is thus tagged String, so a query
    // that needs a real date has to be given a QDateTime.
    Params p;
    for (const auto &[nome, valor] : params) {
        FieldType tipo = FieldType::String;
        if (valor.typeId() == QMetaType::QDateTime)
            tipo = FieldType::DateTime;
        else if (valor.typeId() == QMetaType::Double)
            tipo = FieldType::Float;
        p.append(Param{nome, valor, tipo});
    }
    return registers::consulta(operacional(), sql, p);
}

// Returns the first column of the first row, trimmed, or an empty text when the city is not found.
// A server failure is not handled here and reaches the caller, which decides whether it matters,
// as the constructor does.
QString TForm_EmissaoDemanifesto::codigoDaCidade(const QString &cidade, const QString &uf)
{
    const data::DataPacket r = le(sqlEmissao(consulta::CodigoDaCidade), {{QStringLiteral("Cidade"), cidade}, {QStringLiteral("Uf"), uf}});
    return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed();
}

void TForm_EmissaoDemanifesto::abreComEspera(ClientDataSet *ds)
{
    // The namespace has to be written out because this member hides the free function of the same
    // name. A configuration without a waiting text passes an empty one.
    manifests::abreComEspera(ds, m_configuracao.espera ? QString::fromUtf8(m_configuracao.espera) : QString());
}

void TForm_EmissaoDemanifesto::aplicado()
{
    // The trip totals are read again only for an open trip that is out of edit. The manifest
    // totals and the control states are refreshed in either case.
    if (viagemAberta() && !viagemEmEdicao())
        AtualizaTotaisDaViagem();
    AtualizaTotais();
    AtualizaEstado();
}

// The server method takes its arguments by position, so callers pass nine texts in a fixed order:
// two empty ones, session branch, login, history text, key branch, series, trip number and
// manifest number. An empty last text addresses the whole trip, as Deletar does, and a number
// addresses one manifest.
void TForm_EmissaoDemanifesto::historico(const QStringList &a)
{
    remote::Args args;
    for (const QString &s : a)
        args.append(s);
    operacional()->appServer().call(QStringLiteral("GerarHistoricoCTeNovo"), args);
}

// ---------------------------------------------------------------------------------------------
// Search.

void TForm_EmissaoDemanifesto::ModoDePesquisaChange()
{
    const int modo = ComboBox_Pesquisa->currentIndex();
    Panel_Numero->setVisible(modo == 0);
    Panel_Motorista->setVisible(modo == 2);
    Panel_Placa->setVisible(modo == 3);
    // The period shows for modes 2, 3 and 4, so a search by driver or by plate is offered with
    // dates too; only the number and the waiting list go without.
    Panel_Periodo->setVisible(modo >= 2);
    if (modo == 0)
        Edit_NumeroDaViagem->setFocus();
    else if (modo == 1)
        BitBtn_Pesquisar->setFocus();
    else if (modo == 2)
        MaskEdit_Cpf->setFocus();
    else if (modo == 3)
        MaskEdit_Placa->setFocus();
    else
        DateEdit_Inicio->setFocus();
}

void TForm_EmissaoDemanifesto::NumeroDaViagemExit()
{
    const QString n = Edit_NumeroDaViagem->text().trimmed();
    // An empty box is left without complaint, so the user can move on to another control without
    // typing a number.
    if (n.isEmpty())
        return;
    try {
        // Text that is not a number raises ErroDeConversao; the box then keeps what was typed and
        // gets the focus back for correction.
        Edit_NumeroDaViagem->setText(shell::IncrementaComZeros(n, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QStringLiteral("Digite apenas Numero para este Campo!"));
        Edit_NumeroDaViagem->setFocus();
        return;
    }
    BitBtn_Pesquisar->setFocus();
}

void TForm_EmissaoDemanifesto::PesquisaMotoristaClick()
{
    // The CPF already in the box goes in with the call and comes back by reference, so a look-up
    // that leaves it untouched puts the same value back.
    QString nome, cpf = MaskEdit_Cpf->value();
    pesquisaMotoristaCpf(nome, cpf);
    MaskEdit_Cpf->setValue(cpf);
}

void TForm_EmissaoDemanifesto::Pesquisar()
{
    const int modo = ComboBox_Pesquisa->currentIndex();
    // The entries stand in the order of the combo box items. With nothing selected the index is
    // -1, which qBound turns into 0, the search by number, instead of reading outside the table.
    static const ModoDePesquisa modos[] = {ModoDePesquisa::NumeroDaViagem, ModoDePesquisa::AguardandoLiberacao, ModoDePesquisa::Motorista,
                                           ModoDePesquisa::Placa, ModoDePesquisa::Periodo};
    const QString texto = modo == 0 ? Edit_NumeroDaViagem->text() : modo == 2 ? MaskEdit_Cpf->text() : MaskEdit_Placa->text();
    PesquisaDeViagem p;
    // The query is built before the grid's dataset is closed, so a number that cannot be converted
    // leaves the previous results on screen.
    try {
        p = pesquisaDeViagem(modos[qBound(0, modo, 4)], shell::Config().Filial, texto, DateEdit_Inicio->date(), DateEdit_Fim->date(),
                             m_configuracao.todasAsFiliais ? AlcanceDaPesquisa::TodasAsFiliais : AlcanceDaPesquisa::FilialDaSessao);
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QStringLiteral("Digite apenas Numero para este Campo!"));
        Edit_NumeroDaViagem->setFocus();
        return;
    }
    // Query text and parameters are exchanged together while the dataset is closed, since each
    // mode brings its own parameter list.
    ClientDataSet_Consulta->close();
    ClientDataSet_Consulta->setCommandText(p.sql);
    ClientDataSet_Consulta->params() = p.params;
    abreComEspera(ClientDataSet_Consulta);
    if (ClientDataSet_Consulta->isEmpty()) {
        ui::showMessage(QStringLiteral("Não Existe Viagem para os Dados Informado!"));
        ComboBox_Pesquisa->setFocus();
    } else {
        DBGrid_Consulta->setFocus();
    }
    // Called directly so that the cancel button matches the first row of the new result even if
    // opening it reports no row move.
    SituacaoDaPesquisa();
}

void TForm_EmissaoDemanifesto::Abertos()
{
    // This search has its own fixed query and ignores the chosen mode and the typed fields, which
    // stay as they were. Changing the tab by code loads no trip.
    PageControl_Viagem->setCurrentIndex(AbaConsulta);
    const PesquisaDeViagem p = viagensAbertas(shell::Config().Filial);
    ClientDataSet_Consulta->close();
    ClientDataSet_Consulta->setCommandText(p.sql);
    ClientDataSet_Consulta->params() = p.params;
    ClientDataSet_Consulta->open();
    if (ClientDataSet_Consulta->isEmpty()) {
        ui::showMessage(QStringLiteral("Não Existe Viagem para os Dados Informado!"));
        ComboBox_Pesquisa->setFocus();
    }
    SituacaoDaPesquisa();
}

void TForm_EmissaoDemanifesto::carregaSeries()
{
    const QString filial = shell::Config().Filial;
    // One dataset serves two reads in turn: first the bill series, of which only the first is used
    // as the default in the entry box, then the manifest series that fill the combo box.
    ClientDataSet *s = ClientDataSet_FormularioSerieFilial;
    s->close();
    s->setCommandText(sqlEmissao(consulta::SeriesDaFilial));
    s->setParam(QStringLiteral("P0"), filial);
    s->setParam(QStringLiteral("P1"), QStringLiteral("CTRC"));
    s->open();
    Edit_Serie->setText(s->isEmpty() ? QStringLiteral("UNI") : textoDaLinha(s, "Serie"));
    Edit_FilialOrigem->setText(filial);
    s->close();
    // The two queries do not take the same parameters: SeriesDaFilialSemVia also wants P2, so the
    // test on TodasAsSeries is repeated below and both have to agree.
    s->setCommandText(sqlEmissao(TodasAsSeries ? consulta::SeriesDaFilial : consulta::SeriesDaFilialSemVia));
    s->setParam(QStringLiteral("P0"), filial);
    s->setParam(QStringLiteral("P1"), QStringLiteral("MANIFESTO DE VIAGEM"));
    if (!TodasAsSeries)
        s->setParam(QStringLiteral("P2"), QLatin1String(SerieOrdinaria));
    s->open();
    // Imprimir can call this method again after the series have been loaded; without the clear
    // each call would add them once more.
    DBComboBox_Serie->clear();
    for (int i = 0; i < s->recordCount(); ++i)
        DBComboBox_Serie->addItem(s->valueAt(i, s->fieldByName(QStringLiteral("Serie"))).toString().trimmed());
    // Emptying the list also drops the text shown, so the control is brought back to the series of
    // the current manifest.
    DBComboBox_Serie->refresh();
    recarregaFiliais(filial);
    // Set last, so that a server failure on the way leaves it false and the next visit to the
    // manifests tries again.
    m_seriesAbertas = true;
}

// Reloads the destination list for one parameter, either the session's branch or the special value
// used for SerieEC. The combo box keeps its own list, so it has to be told to reload after the
// query and then to show the current manifest's destination again.
void TForm_EmissaoDemanifesto::recarregaFiliais(const QString &parametro)
{
    ClientDataSet_Filial->close();
    ClientDataSet_Filial->setCommandText(sqlEmissao(consulta::FiliaisDestino));
    ClientDataSet_Filial->setParam(QStringLiteral("P0"), parametro);
    ClientDataSet_Filial->open();
    // Remembered so that ManifestoScroll can tell whether the next manifest needs another list,
    // and ask the server only then.
    m_listaDeFiliais = parametro;
    DBLookupComboBox_FilialDestino->reloadList();
    DBLookupComboBox_FilialDestino->refresh();
}

void TForm_EmissaoDemanifesto::MostraAba(int indice)
{
    // The series are read on the first visit to the manifests page, not when the screen opens.
    if (indice == AbaManifestos && !m_seriesAbertas)
        carregaSeries();
    // A trip being edited is never replaced here, because CarregaViagem starts by dropping unsent
    // changes. With no search result the trip already loaded stays. Otherwise the trip is read
    // again on each visit, so it reflects what the server has now.
    if ((indice == AbaCadastro || indice == AbaManifestos) && ClientDataSet_Consulta->active() && !ClientDataSet_Consulta->isEmpty()
        && !viagemEmEdicao())
        CarregaViagem(textoDaLinha(ClientDataSet_Consulta, "Filial"), textoDaLinha(ClientDataSet_Consulta, "NumeroDaViagem"));
}

void TForm_EmissaoDemanifesto::CarregaViagem(const QString &filial, const QString &numero)
{
    // Drops whatever was not sent for the trip that is leaving, so callers have to make sure
    // beforehand that no edit is under way.
    ClientDataSet_Viagem->cancelUpdates();
    ClientDataSet_Viagem->close();
    ClientDataSet_Viagem->setCommandText(sqlEmissao(consulta::ViagemPorChave));
    ClientDataSet_Viagem->setParam(QStringLiteral("P0"), filial);
    ClientDataSet_Viagem->setParam(QStringLiteral("P1"), numero);
    abreComEspera(ClientDataSet_Viagem);
    // reopening the trip closes the levels under the manifests: they follow the first manifest again
    ClientDataSet_ViagemManifesto->first();
    // Only the closed levels are opened, since one that already follows the manifest needs
    // nothing. This precedes the totals, which are summed from the bill rows.
    for (ClientDataSet *d : {ClientDataSet_ViagemManifestoConhecimento, ClientDataSet_ViagemManifestoProduto})
        if (!d->active())
            d->open();
    AtualizaTotaisDaViagem();
    AtualizaTotais();
    ManifestoScroll();
    AtualizaEstado();
}

// ---------------------------------------------------------------------------------------------
// The trip.

void TForm_EmissaoDemanifesto::Novo()
{
    // Starting another trip would lose the one being typed, so the request is ignored until that
    // one is confirmed or cancelled.
    if (viagemEmEdicao())
        return;
    // The emission date comes from the server and not from the workstation's clock, which may be
    // wrong.
    iniciaViagem(shell::Config().Filial, registers::DataDoServidor(licenca()));
    PageControl_Viagem->setCurrentIndex(AbaCadastro);
    DBEdit_Placa->setFocus();
    AtualizaEstado();
}

void TForm_EmissaoDemanifesto::EmissaoChange()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!viagemEmEdicao())
        return;
    const QDateTime emissao = v->fieldByName(QStringLiteral("Emissao"))->asDateTime();
    // A blank or incomplete emission date leaves the departure and arrival dates as they are.
    if (!emissao.isValid())
        return;
    v->fieldByName(QStringLiteral("DataSaida"))->setValue(emissao);
    // The expected arrival is the day after emission: 31/01 gives departure on 31/01 and arrival
    // on 01/02. Both dates are written each time the emission field is left, over whatever they
    // held.
    v->fieldByName(QStringLiteral("DataPrevisaoChegada"))->setValue(emissao.addDays(1));
}

void TForm_EmissaoDemanifesto::Confirmar()
{
    // F6 does not move the focus, so the control being typed in may still hold text its field
    // lacks. It is written to the dataset before the rows are posted, or the last entry would be
    // missing from the save.
    ui::commitDataControls(this);
    // Inner levels come before the ones that hold them, so the trip is posted when its bills,
    // products, manifests and observations are already complete.
    gravaOsNiveis({ClientDataSet_ViagemManifestoConhecimento, ClientDataSet_ViagemManifestoProduto, ClientDataSet_ViagemManifesto,
                   ClientDataSet_ViagemObservacao, ClientDataSet_Viagem});
    aplica();
}

void TForm_EmissaoDemanifesto::Cancelar()
{
    // The same order as in Confirmar: a row under a manifest is given up before the manifest it
    // belongs to. Nothing is sent to the server.
    cancelaOsNiveis({ClientDataSet_ViagemManifestoConhecimento, ClientDataSet_ViagemManifestoProduto, ClientDataSet_ViagemManifesto,
                     ClientDataSet_ViagemObservacao, ClientDataSet_Viagem});
    AtualizaEstado();
}

void TForm_EmissaoDemanifesto::Deletar()
{
    // Only a loaded trip at rest can be deleted; one still being edited has to be confirmed or
    // cancelled first.
    if (!viagemAberta() || viagemEmEdicao())
        return;
    const QString filial = textoDaLinha(ClientDataSet_Viagem, "Filial"), numero = textoDaLinha(ClientDataSet_Viagem, "NumeroDaViagem");
    const data::DataPacket contrato = le(sqlEmissao(consulta::ContratoDaViagem),
                                         {{QStringLiteral("Filial"), filial}, {QStringLiteral("NumeroDaViagem"), numero}});
    // A returned row is not enough to refuse: its first column must also hold text. The two
    // columns then go into the refusal message.
    if (!contrato.rows.isEmpty() && !contrato.rows.first().value(0).toString().trimmed().isEmpty()) {
        ui::showMessage(recusaViagemComContrato(contrato.rows.first().value(0).toString(), contrato.rows.first().value(1).toString()));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir esta Viagem?")))
        return;
    // The history is written before the removal, while the bill rows its text is read from are
    // still there.
    ClientDataSet *c = ClientDataSet_ViagemManifestoConhecimento;
    // the text names the current bill row's trip; the server writes it on every bill of the trip
    historico({QString(), QString(), shell::Config().Filial, shell::Config().Login,
               historicoExclusaoDaViagem(textoDaLinha(c, "Filial"), textoDaLinha(c, "NumeroDaViagem")), filial,
               QLatin1String(SerieOrdinaria), numero, QString()});
    ClientDataSet_Viagem->remove();
    // The removal so far exists only in the local dataset; this sends it.
    aplica();
}

void TForm_EmissaoDemanifesto::PlacaExit()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!viagemEmEdicao())
        return;
    // typed in either form, the plate is looked up as the vehicle register keeps it
    const QString placa = placaDigitadaNaViagem(v, QStringLiteral("Placa"));
    // The same test serves both plates: without a plate to look up there is nothing to check and
    // the trip stays as typed.
    if (semSegundaPlaca(placa))
        return;
    if (conferePlaca(placa, "Nome") == PlacaDaViagem::Recusada)
        AtualizaEstado();
}

void TForm_EmissaoDemanifesto::SegundaPlacaExit()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!viagemEmEdicao())
        return;
    const QString placa = v->fieldByName(QStringLiteral("SegundaPlaca"))->asString();
    if (semSegundaPlaca(placa))
        return;
    // The checks run from the general to the particular: registered, then active, then the owner.
    // A failed one shows its message, returns the focus to the plate and leaves
    // SegundoProprietario as it was.
    if (!operacional()->appServer().call(QStringLiteral("VerificaVeiculo"), {placa.trimmed()}).toBool()) {
        ui::showMessage(QString::fromUtf8("Segundo Veículo não Cadastrado"));
        DBEdit_SegundaPlaca->setFocus();
        return;
    }
    // Column 0 is the owner copied to the trip and column 1 the flag in which "NAO" marks an
    // inactive vehicle. Without a row the plate is accepted and the owner is left unchanged.
    const data::DataPacket r = le(sqlEmissao(consulta::SegundoVeiculo), {{QStringLiteral("P0"), placa.trimmed()}});
    if (!r.rows.isEmpty() && r.rows.first().value(1).toString().trimmed() == QLatin1String("NAO")) {
        ui::showMessage(QString::fromUtf8("Veiculo INATIVO. Selecione um veículo ativo para Continuar."));
        DBEdit_SegundaPlaca->setFocus();
        return;
    }
    if (!r.rows.isEmpty())
        v->fieldByName(QStringLiteral("SegundoProprietario"))->setValue(r.rows.first().value(0));
}

void TForm_EmissaoDemanifesto::PesquisaPlacaClick(bool segunda)
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!v->active())
        return;
    bool editou = false;
    // The look-up can also start from a saved trip at rest. It goes into edit here, but only while
    // it still awaits release; in any other situation the user is told that it can no longer be
    // changed.
    if (!viagemEmEdicao()) {
        if (v->isEmpty())
            return;
        if (textoDaLinha(v, "Situacao") != texto(SituacaoDaViagem::AguardandoLiberacao)) {
            ui::showMessage(QString::fromUtf8("Viagem não pode mais ser Alterada!"));
            return;
        }
        v->edit();
        // Remembers that the edit began here, so that giving up the look-up cancels just that
        // edit. A trip the user was already editing keeps its changes.
        editou = true;
    }
    QString nome, placa;
    pesquisaVeiculo(nome, placa);
    if (placa.trimmed().isEmpty()) {
        if (editou)
            v->cancel();
        return;
    }
    if (segunda) {
        v->fieldByName(QStringLiteral("SegundaPlaca"))->setValue(placa);
        return;
    }
    v->fieldByName(QStringLiteral("Placa"))->setValue(placa);
    v->fieldByName(QStringLiteral("Nome"))->setValue(nome);
    // a picked plate brings the trip's driver and owner as a typed one does
    PlacaExit();
}

void TForm_EmissaoDemanifesto::ExcluiObservacao()
{
    ClientDataSet *o = ClientDataSet_ViagemObservacao;
    if (!o->active() || o->isEmpty())
        return;
    // Observation lines can be removed only while the trip awaits release, the same condition that
    // PesquisaPlacaClick sets for changes.
    if (textoDaLinha(ClientDataSet_Viagem, "Situacao") != texto(SituacaoDaViagem::AguardandoLiberacao)) {
        ui::showMessage(QString::fromUtf8("Linha de Observação não pode ser excluido desta Viagem!"));
        return;
    }
    if (!ui::askYesNo(QString::fromUtf8("Confirma a exclusão desta linha de Obeservação?")))
        return;
    o->remove();
    // While the trip is being edited the removal waits for Confirmar with the rest; otherwise no
    // later step would send it, so it goes at once.
    if (!viagemEmEdicao())
        aplica();
}

void TForm_EmissaoDemanifesto::CancelarViagem()
{
    if (!viagemAberta())
        return;
    const QString filial = textoDaLinha(ClientDataSet_Viagem, "Filial"), numero = textoDaLinha(ClientDataSet_Viagem, "NumeroDaViagem");
    if (!ui::askYesNo(QStringLiteral("Deseja realmente cancelar essa viagem?")))
        return;
    // The server does the cancelling and answers whether it did. On false the method ends without
    // a message of its own and the trip on screen is not touched.
    const bool cancelada =
        operacional()->appServer().call(QStringLiteral("CancelarViagem"), {filial, numero, shell::Config().Login}).toBool();
    if (!cancelada)
        return;
    ui::showMessage(QStringLiteral("Viagem Cancelada!"));
    // The trip is read again by the key taken earlier, so the new situation shows and
    // AtualizaEstado switches the buttons accordingly.
    CarregaViagem(filial, numero);
}

// ---------------------------------------------------------------------------------------------
// Manifests.

void TForm_EmissaoDemanifesto::NovoManifesto()
{
    // Either condition is enough: a trip already loaded, or one still being typed that has not
    // been saved.
    if (!viagemAberta() && !viagemEmEdicao())
        return;
    // The series and destination lists are needed to fill in the new row, even when the manifests
    // page was never opened by a click on its tab.
    if (!m_seriesAbertas)
        carregaSeries();
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // A manifest still being edited is posted first, so its data is kept when the new row becomes
    // the current one.
    if (m->isEditing())
        m->post();
    m->append();
    m->fieldByName(QStringLiteral("Filial"))->setValue(ClientDataSet_Viagem->fieldByName(QStringLiteral("Filial"))->value());
    m->fieldByName(QStringLiteral("NumeroDaViagem"))->setValue(ClientDataSet_Viagem->fieldByName(QStringLiteral("NumeroDaViagem"))->value());
    // A provisional number stands in until the server assigns the real one; the field was made not
    // required in the constructor for the same reason.
    m->fieldByName(QStringLiteral("Manifesto"))->setValue(numeroProvisorio(8));
    m->fieldByName(QStringLiteral("CargaFracionadaOuCompleta"))->setValue(QStringLiteral("FRACIONADA"));
    // The signals raised by append arrive before the key fields are filled, so the panels and
    // controls are refreshed once more with the finished row.
    ManifestoScroll();
    DBComboBox_Serie->setFocus();
}

void TForm_EmissaoDemanifesto::SerieChange()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    const QString serie = textoDaLinha(m, "Serie");
    const bool parceiro = serie == QLatin1String(SerieParceiro);
    // Partner and destination panels exclude each other: the partner series shows one, and any
    // other series shows the other.
    mostraPainel(Panel_Parceiro, parceiro);
    mostraPainel(Panel_Destino, !parceiro);
    // With the destination box hidden the user cannot choose a branch, so the manifest's own
    // branch is written as its destination. Outside an edit the row is only displayed and must not
    // be written to.
    if (parceiro && m->isEditing())
        m->fieldByName(QStringLiteral("FilialDestino"))->setValue(m->fieldByName(QStringLiteral("Filial"))->value());
    // SerieEC loads the destination list with its own parameter instead of the session's branch.
    // ManifestoScroll makes the same choice when moving between manifests, so the two have to stay
    // alike.
    recarregaFiliais(serie == QLatin1String(SerieEC) ? QStringLiteral(".@") : shell::Config().Filial);
}

void TForm_EmissaoDemanifesto::calculaPrevisao()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // The forecast is calculated only for a manifest being inserted, so looking at a saved one or
    // editing it never replaces the date it was saved with.
    if (m->state() != DataSetState::Insert)
        return;
    const QDate d = prazoDeEntrega(CodigoDaCidadeOrigem, CodigoDaCidadeDestino, QStringLiteral("GENERICO"));
    // An invalid date means that no forecast was found, and the field keeps its value. A valid one
    // is stored at midnight, since the field holds date and time.
    if (d.isValid())
        m->fieldByName(QStringLiteral("DataPrevisaoChegada"))->setValue(QDateTime(d, QTime(0, 0)));
}

void TForm_EmissaoDemanifesto::FilialDestinoExit()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return;
    const QString destino = textoDaLinha(m, "FilialDestino");
    const data::DataPacket cidade = le(sqlEmissao(consulta::CidadeDaFilial), {{QStringLiteral("Filial"), destino}});
    // A branch without a city row leaves the code empty, so the code of the previously chosen
    // destination is not used by mistake.
    CodigoDaCidadeDestino = cidade.rows.isEmpty() ? QString() : cidade.rows.first().value(0).toString().trimmed();
    // The branch list already loaded is searched for the destination's Sigla, with no further trip
    // to the server; the value SiglaForaDeRota marks a destination for which a city must be given.
    const QVariant sigla = ClientDataSet_Filial->lookup(QStringLiteral("Filial"), destino, QStringLiteral("Sigla"));
    const bool foraDeRota = sigla.toString().trimmed() == QLatin1String(SiglaForaDeRota);
    if (!foraDeRota) {
        // For an ordinary branch the destination is the last thing needed, so a new manifest gets
        // its forecast and is saved at once. Bills can be added from then on, as
        // IncluirConhecimento refuses while the manifest is in edit.
        if (m->state() == DataSetState::Insert) {
            calculaPrevisao();
            Confirmar();
        }
        mostraPainel(Panel_Cidade, false);
        AcessoChange();
        return;
    }
    // Off route, only a manifest being inserted asks for its city; a saved one already has it.
    if (m->state() != DataSetState::Insert)
        return;
    mostraPainel(Panel_Cidade, true);
    DBEdit_CidadeDestino->setFocus();
    const data::DataPacket ufs = le(sqlEmissao(consulta::Estados), {{QStringLiteral("P0"), QString()}});
    // The states are read anew each time, so the earlier ones are cleared first to avoid repeated
    // entries.
    ComboBox_Uf->clear();
    for (const auto &r : ufs.rows)
        ComboBox_Uf->addItem(r.value(0).toString().trimmed());
    ComboBox_Uf->setCurrentIndex(0);
    // A first estimate from whatever city the row holds and the first state in the list.
    // CidadeDestinoExit and UfExit calculate it again as soon as the user fills in either part.
    CodigoDaCidadeDestino = codigoDaCidade(textoDaLinha(m, "CidadeDestino"), ComboBox_Uf->currentText());
    calculaPrevisao();
}

void TForm_EmissaoDemanifesto::CidadeDestinoExit()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->isEditing())
        return;
    const QString cidade = textoDaLinha(m, "CidadeDestino");
    // The city is compulsory for an off-route destination, so an empty one sends the focus back
    // and no forecast is calculated.
    if (cidade.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Quando a Filial Destino é Fora de Rota é preciso Digitar uma Cidade de Destino!"));
        DBEdit_CidadeDestino->setFocus();
        return;
    }
    CodigoDaCidadeDestino = codigoDaCidade(cidade, ComboBox_Uf->currentText());
    calculaPrevisao();
}

void TForm_EmissaoDemanifesto::UfExit()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->isEditing())
        return;
    // The state combo box is not bound to a field, so its choice has to be copied into the row by
    // hand.
    m->fieldByName(QStringLiteral("UfDestino"))->setValue(ComboBox_Uf->currentText());
    CodigoDaCidadeDestino = codigoDaCidade(textoDaLinha(m, "CidadeDestino"), ComboBox_Uf->currentText());
    calculaPrevisao();
    // City and state are both in place at this point, so a new off-route manifest is saved here,
    // the step FilialDestinoExit takes for ordinary ones.
    if (m->state() == DataSetState::Insert) {
        // a failure of this post is not reported
        try {
            Confirmar();
        } catch (const std::exception &) {
        }
    }
    // Moves the focus on to the bill entry box of the current mode, so that the user can go
    // straight on to adding bills.
    AcessoChange();
}

void TForm_EmissaoDemanifesto::ParceiroClick()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return;
    // The row has to be in edit before the chosen CNPJ can be written to it.
    if (!m->isEditing())
        m->edit();
    // The earlier CNPJ is kept because an empty answer from the search means nothing was picked,
    // and the partner then stays as it was.
    const QString antes = m->fieldByName(QStringLiteral("ParceiroFilialDestino"))->asString();
    const QString cnpj = consultaCliente(QStringLiteral("CNPJ"), antes.trimmed(), QStringLiteral("Selecione o parceiro"));
    m->fieldByName(QStringLiteral("ParceiroFilialDestino"))->setValue(cnpj.isEmpty() ? antes : cnpj);
}

void TForm_EmissaoDemanifesto::ParceiroExit()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->isEditing())
        return;
    const data::DataPacket r =
        le(sqlEmissao(consulta::Parceiro), {{QStringLiteral("Chave"), m->fieldByName(QStringLiteral("ParceiroFilialDestino"))->asString()}});
    // An unknown partner is refused with a warning and the focus returns to the box; the
    // destination code is not changed.
    if (r.rows.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Parceria não encontrada! Informe outro Cnpj!"), ui::applicationTitle(), ui::MessageButtons::Ok,
                       ui::MessageIcon::Warning);
        DBEdit_Parceiro->setFocus();
        return;
    }
    // The partner stands in for a destination branch: columns 1 and 2 of its row give the city and
    // state from which the destination code is found.
    CodigoDaCidadeDestino = codigoDaCidade(r.rows.first().value(1).toString().trimmed(), r.rows.first().value(2).toString().trimmed());
    // a failed forecast is not reported
    try {
        calculaPrevisao();
    } catch (const std::exception &) {
    }
}

void TForm_EmissaoDemanifesto::ManifestoScroll()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // The series, destination, load and forecast controls are open only while the manifest or the
    // whole trip is being inserted. In a saved trip they just show the saved manifest.
    const bool novo = m->active() && m->state() == DataSetState::Insert;
    for (QWidget *w : {static_cast<QWidget *>(DBComboBox_Serie), static_cast<QWidget *>(DBLookupComboBox_FilialDestino),
                       static_cast<QWidget *>(DBComboBox_Carga), static_cast<QWidget *>(DBDateEdit_Previsao)})
        w->setEnabled(novo || ClientDataSet_Viagem->state() == DataSetState::Insert);
    // With no manifest the totals still have to be brought up to date, or they would go on showing
    // those of the last one.
    if (!m->active() || m->isEmpty()) {
        AtualizaTotais();
        return;
    }
    const QString destino = textoDaLinha(m, "FilialDestino");
    // Until the branch list has been opened a destination cannot be recognised as off route, so
    // the city panel stays hidden.
    const bool foraDeRota =
        ClientDataSet_Filial->active()
        && ClientDataSet_Filial->lookup(QStringLiteral("Filial"), destino, QStringLiteral("Sigla")).toString().trimmed() ==
               QLatin1String(SiglaForaDeRota);
    mostraPainel(Panel_Cidade, foraDeRota);
    const bool parceiro = textoDaLinha(m, "Serie") == QLatin1String(SerieParceiro);
    mostraPainel(Panel_Parceiro, parceiro);
    mostraPainel(Panel_Destino, !parceiro);
    const QString lista = textoDaLinha(m, "Serie") == QLatin1String(SerieEC) ? QStringLiteral(".@") : shell::Config().Filial;
    // This slot runs on each row move and state change, so the server is asked only when the
    // manifest needs a different list from the one loaded. Before the series are opened nothing is
    // read, because carregaSeries will bring the list itself.
    if (m_seriesAbertas && lista != m_listaDeFiliais)
        recarregaFiliais(lista);
    AtualizaTotais();
}

void TForm_EmissaoDemanifesto::RetiraConhecimento()
{
    ClientDataSet *c = ClientDataSet_ViagemManifestoConhecimento;
    if (!c->active() || c->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Confirma a Retirada deste Conhecimento?")))
        return;
    // The history text is composed from the row while it is still the current bill, then handed to
    // the removal.
    retiraDoManifesto(historicoRetiradaDoConhecimento(textoDaLinha(c, "Filial"), textoDaLinha(c, "NumeroDaViagem"),
                                                      c->fieldByName(QStringLiteral("Manifesto"))->asString()));
}

void TForm_EmissaoDemanifesto::ExcluiManifesto()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return;
    if (!ui::askYesNo(QString::fromUtf8("Confirma a exclusão deste Manifesto de Viagem?")))
        return;
    ClientDataSet *c = ClientDataSet_ViagemManifestoConhecimento;
    // the text takes the current bill row's parts (empty when the manifest has none); the keys
    // name the manifest itself, so the server writes the line on each of its bills
    historico({QString(), QString(), shell::Config().Filial, shell::Config().Login,
               historicoExclusaoDoManifesto(textoDaLinha(c, "Filial"), textoDaLinha(c, "NumeroDaViagem"), textoDaLinha(c, "Manifesto")),
               textoDaLinha(m, "Filial"), QLatin1String(SerieOrdinaria), textoDaLinha(m, "NumeroDaViagem"), textoDaLinha(m, "Manifesto")});
    if (m->isEditing())
        m->cancel();
    if (!m->isEmpty())
        m->remove();
    aplica();
    ManifestoScroll();
}

// Panels of the manifest form are switched through here, so that a panel and its label appear and
// disappear together. The form pointer is tested because it is set only during montaManifestos.
void TForm_EmissaoDemanifesto::mostraPainel(QWidget *painel, bool visivel)
{
    painel->setVisible(visivel);
    if (m_formularioDoManifesto)
        m_formularioDoManifesto->setRowVisible(painel, visivel);
}

void TForm_EmissaoDemanifesto::AtualizaTotais() { mostraTotaisDoManifesto(); }

// Called after a trip is loaded and after changes are applied, not on row moves, since moving
// between manifests does not alter the trip's sums. Values have two decimals, the weight three,
// and volumes are shown as a whole number.
void TForm_EmissaoDemanifesto::AtualizaTotaisDaViagem()
{
    const TotaisDaViagem t = leTotaisDaViagem(QLatin1String(SerieOrdinaria));
    Label_ViagemFreteTotal->setText(numeroBr(t.frete, 2));
    Label_ViagemValorDaNota->setText(numeroBr(t.valor, 2));
    Label_ViagemVolumes->setText(QString::number(qint64(t.volumes)));
    Label_ViagemPeso->setText(numeroBr(t.peso, 3));
}

// Only a received or already cancelled trip is ruled out; any other text, an empty one included,
// allows the cancelling. The comparison is exact, so callers pass the text trimmed by
// textoDaLinha.
bool TForm_EmissaoDemanifesto::podeCancelar(const QString &situacao)
{
    return situacao != texto(SituacaoDaViagem::ViagemRecebida) && situacao != texto(SituacaoDaViagem::Cancelado);
}

void TForm_EmissaoDemanifesto::SituacaoDaPesquisa()
{
    // While a trip is being edited the button stays as AtualizaEstado left it, whichever search
    // row is current.
    if (!viagemEmEdicao() && ClientDataSet_Consulta->active() && !ClientDataSet_Consulta->isEmpty())
        BitBtn_CancelarViagem->setEnabled(podeCancelar(textoDaLinha(ClientDataSet_Consulta, "Situacao")));
}

void TForm_EmissaoDemanifesto::AtualizaEstado()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    const bool edicao = viagemEmEdicao();
    // The number is hidden during insertion because the server has not given one yet.
    const bool insercao = v->state() == DataSetState::Insert;
    if (!m_configuracao.somenteLeitura)
        BitBtn_Imprimir->setEnabled(!edicao);
    Label_NumeroDaViagem->setVisible(!insercao);
    DBEdit_NumeroDaViagem->setVisible(!insercao);
    // the look-up buttons stay usable: they are how a saved trip goes into edit
    for (QWidget *w : Panel_Viagem->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != BitBtn_PesquisaPlaca && w != BitBtn_PesquisaSegundaPlaca)
            w->setEnabled(edicao);
    // Cancelling needs a loaded trip at rest whose situation still allows it, the same rule that
    // SituacaoDaPesquisa applies to the search row.
    BitBtn_CancelarViagem->setEnabled(viagemAberta() && !edicao && podeCancelar(textoDaLinha(v, "Situacao")));
    // Which manifest controls may be used also depends on whether the trip is being inserted, so a
    // change in the trip's state has to pass on to them.
    ManifestoScroll();
}

// ---------------------------------------------------------------------------------------------
// Bills, weight, products.

void TForm_EmissaoDemanifesto::AcessoChange()
{
    if (m_configuracao.somenteLeitura) {
        // The read-only variant hides each way of entering a bill and returns early, so the focus
        // is not sent to a hidden box.
        for (QWidget *w : {static_cast<QWidget *>(ComboBox_Acesso), Panel_CTe, Panel_CodigoDeBarras, Panel_Dacte,
                           static_cast<QWidget *>(BitBtn_Incluir), Panel_NotaFiscal})
            w->setVisible(false);
        return;
    }
    // One entry panel shows at a time, and its box gets the focus so that a number can be typed or
    // a code scanned right away.
    const int modo = ComboBox_Acesso->currentIndex();
    Panel_CTe->setVisible(modo == 0);
    Panel_CodigoDeBarras->setVisible(modo == 1);
    Panel_Dacte->setVisible(modo == 2);
    QLineEdit *foco = modo == 0 ? Edit_Numero : modo == 1 ? Edit_CodigoDeBarras : Edit_Dacte;
    foco->setFocus();
}

// Gives the box that belongs to the chosen mode, to which the focus returns after an attempt. Any
// index other than 1 or 2 means the bill number.
QLineEdit *TForm_EmissaoDemanifesto::entradaDoModo() const
{
    const int modo = ComboBox_Acesso->currentIndex();
    return modo == 1 ? Edit_CodigoDeBarras : modo == 2 ? Edit_Dacte : Edit_Numero;
}

void TForm_EmissaoDemanifesto::NumeroExit()
{
    if (Edit_Numero->text().trimmed().isEmpty())
        return;
    const auto numero = numeroDoConhecimento(Edit_Numero->text(), Edit_Serie->text());
    if (!numero) {
        ui::showMessage(QStringLiteral("Digite apenas Numero para este Campo!"));
        entradaDoModo()->setFocus();
        return;
    }
    Edit_Numero->setText(*numero);
}

namespace {

// The look-up's columns the manifest row keeps.
const QStringList &camposDaEmissao()
{
    static const QStringList c{QStringLiteral("Conhecimento"), QStringLiteral("Peso"), QStringLiteral("ValorDaNota"),
                               QStringLiteral("FreteTotal"), QStringLiteral("Volumes")};
    return c;
}

} // namespace

// "Incluir" of every entry mode: the checks and their order are IncluiConhecimentoNoManifesto's;
// the server refuses again a bill that another workstation took meanwhile.
void TForm_EmissaoDemanifesto::IncluirConhecimento()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // The manifest has to be out of edit, hence already posted, before a bill can be placed under
    // it.
    if (!m->active() || m->isEmpty() || m->isEditing())
        return;
    const int modo = ComboBox_Acesso->currentIndex();
    const ModoDeAcesso acesso = modo == 1 ? ModoDeAcesso::CodigoDeBarras : modo == 2 ? ModoDeAcesso::Dacte : ModoDeAcesso::CTe;
    const QString texto = modo == 1 ? Edit_CodigoDeBarras->text() : modo == 2 ? Edit_Dacte->text() : Edit_Numero->text();
    FonteDoManifesto fonte(operacional(), ClientDataSet_ViagemManifestoConhecimento, camposDaEmissao());
    fonte.busca = consultaDoConhecimento(acesso, Edit_FilialOrigem->text(), Edit_Serie->text(), texto);
    // The look-up comes back empty when the typed text cannot be turned into a number, so nothing
    // is asked of the server and the box gets the focus again.
    if (!fonte.busca) {
        ui::showMessage(QStringLiteral("Digite apenas Numero para este Campo!"));
        entradaDoModo()->setFocus();
        return;
    }
    // Shows the number in the form in which it is searched for. It is taken from the third
    // parameter of the bill query, so that position has to remain the number.
    if (acesso == ModoDeAcesso::CTe)
        Edit_Numero->setText(fonte.busca->params.at(2).value.toString());
    ClientDataSet *c = ClientDataSet_ViagemManifestoConhecimento;
    // Adds up the invoice values of the bills on the manifest at the moment it is called, not when
    // it is defined, so it counts bills added in between. Values of 100 and 250.5 give 350.5; a
    // manifest without bills, or a dataset without the column, gives 0.
    fonte.total = [c]() -> std::optional<double> {
        data::Field *f = c->findField(QStringLiteral("ValorDaNota"));
        double t = 0;
        for (int i = 0; f && i < c->recordCount(); ++i)
            t += c->valueAt(i, f).toDouble();
        return t;
    };
    const DesfechoDaInclusao d = incluiNoManifesto(fonte, opcoesDaInclusao());
    // a "No" to the route leaves the focus where it is
    if (d.resultado == ResultadoDaInclusao::ForaDeRota)
        return;
    // Whether the bill was taken or refused, the focus goes back to the entry box for the next
    // one, and the beep tells that this one went in without a look at the screen.
    entradaDoModo()->setFocus();
    if (d.resultado == ResultadoDaInclusao::Incluido)
        QApplication::beep();
}

void TForm_EmissaoDemanifesto::PesquisarNota()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty() || m->isEditing())
        return;
    FonteDoManifesto fonte(operacional(), ClientDataSet_ViagemManifestoConhecimento, camposDaEmissao());
    // Gives the source the screen's own save routine, so an invoice included through it is sent in
    // the same way as other changes.
    fonte.aplica = [this] { return aplica(); };
    // isHidden tells whether the box itself was hidden, whereas isVisible would also be false when
    // a page around it is not in front. A CNPJ counts only when the box was shown to ask for it.
    const QString cnpj = !MaskEdit_CnpjNota->isHidden() ? MaskEdit_CnpjNota->text().trimmed() : QString();
    // Starts as refused, so that after an exception and its message the code below treats the
    // attempt as a refusal and hides the CNPJ box again.
    DesfechoDaNota d{ResultadoDaNota::Recusada, {}};
    try {
        d = IncluiNotaFiscalNoManifesto(fonte, fonte, manifestoAtual(), textoDaLinha(ClientDataSet_Viagem, "Situacao"),
                                        Edit_NotaFiscal->text(), cnpj, shell::Config().Filial);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    // First of two rounds: the box appears, the user types the CNPJ and presses the button again,
    // and this time the number and the CNPJ go together.
    if (d.resultado == ResultadoDaNota::PedeCnpj) {
        MaskEdit_CnpjNota->setVisible(true);
        MaskEdit_CnpjNota->setFocus();
        return;
    }
    // Any outcome other than a closed trip ends the question about the CNPJ, so the next invoice
    // starts with its number alone.
    if (d.resultado != ResultadoDaNota::ViagemFechada)
        MaskEdit_CnpjNota->setVisible(false);
    if (d.resultado == ResultadoDaNota::Incluido)
        Edit_NotaFiscal->setFocus();
}

void TForm_EmissaoDemanifesto::AlterarPeso()
{
    alteraPesoDoConhecimento(operacional(), ClientDataSet_ViagemManifestoConhecimento, Edit_NovoPeso->text(), Edit_NovoPesoCubado->text());
}

void TForm_EmissaoDemanifesto::DetalhesDoConhecimento()
{
    ClientDataSet *c = ClientDataSet_ViagemManifestoConhecimento;
    if (!c->active() || c->isEmpty())
        return;
    ClientDataSet *v = ClientDataSet_Viagem;
    // The dialog gets this screen's own bill dataset, so paging in it also moves the current bill
    // here.
    TForm_DetalhesNF dialogo(c, operacional(), this);
    // The title names the trip and the manifest but not the bill, so it remains true while the
    // dialog pages from one bill to another.
    dialogo.Titulo = QStringLiteral("Viagem [") + textoDaLinha(v, "Filial") + QStringLiteral("] ") + textoDaLinha(v, "NumeroDaViagem") +
                     QStringLiteral("- Manifesto ") + QStringLiteral(" => Manifesto [") + textoDaLinha(ClientDataSet_ViagemManifesto, "Serie") +
                     QStringLiteral("] ") + textoDaLinha(ClientDataSet_ViagemManifesto, "Manifesto");
    // The current bill's invoices are loaded before the dialog is shown, as its pager loads
    // invoices only after a move.
    dialogo.AbreNotas(textoDaLinha(c, "FilialLancamento"), textoDaLinha(c, "Controle"));
    dialogo.mostra();
}

void TForm_EmissaoDemanifesto::ProdutoExit()
{
    // Cleared before anything else, so that a search which finds nothing, or an emptied box,
    // cannot leave the previous product ready to be included.
    m_produtoAchado = false;
    const QString t = Edit_Produto->text().trimmed();
    if (t.isEmpty())
        return;
    const bool porCodigo = ComboBox_TipoProduto->currentIndex() == 0;
    ClientDataSet *p = ClientDataSet_PesquisaProduto;
    p->close();
    p->setCommandText(sqlEmissao(porCodigo ? consulta::ProdutoPorCodigo : consulta::ProdutoPorDescricao));
    p->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    // A code is searched for as typed, while a description goes through contemLiteral first,
    // matching the query chosen above.
    p->setParam(QStringLiteral("Texto"), porCodigo ? t : contemLiteral(t));
    p->open();
    if (p->isEmpty()) {
        ui::messageBox(QString::fromUtf8("Produto não encontrado!"), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        Edit_Produto->setFocus();
        return;
    }
    // When several products match, the first row is the one used for the balance, the price and
    // the inclusion.
    p->first();
    m_produtoAchado = true;
    Label_Saldo->setText(numeroBr(p->fieldByName(QStringLiteral("Saldo"))->asFloat(), 2));
    // The quantity goes back to 0, which IncluirProduto refuses, so it has to be typed for each
    // product.
    Edit_Quantidade->setText(QStringLiteral("0"));
    Edit_ValorUnitario->setText(numeroBr(p->fieldByName(QStringLiteral("Valor"))->asFloat(), 2));
}

void TForm_EmissaoDemanifesto::IncluirProduto()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m_produtoAchado) {
        if (Edit_Produto->text().trimmed().isEmpty())
            return;
        // the search the box runs on leaving it, then the checks below
        ProdutoExit();
        if (!m_produtoAchado)
            return;
    }
    if (!m->active() || m->isEmpty())
        return;
    ClientDataSet *p = ClientDataSet_PesquisaProduto;
    ClientDataSet *prd = ClientDataSet_ViagemManifestoProduto;
    const QString codigo = textoDaLinha(p, "CodigoDoProduto");
    auto aviso = [](const QString &t) { ui::messageBox(t, ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Warning); };
    // A product may appear only once in a manifest; a second entry is refused instead of being
    // added to the first.
    if (prd->locate(QStringLiteral("CodigoDoProduto"), codigo)) {
        aviso(QString::fromUtf8("Esse produto já consta neste manifesto!\rInforme outro produto."));
        return;
    }
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    // The number is read with Brazilian separators, so "1.234,5" is 1234.5. Text that is not a
    // number gives 0 and is refused by the check below.
    const double quantidade = br.toDouble(Edit_Quantidade->text());
    const double saldo = p->fieldByName(QStringLiteral("Saldo"))->asFloat();
    // The whole balance may be used but not exceeded: with a balance of 10, a quantity of 10
    // passes while 0 and 10,5 are refused. Written as a negation, the first test also refuses a
    // value that is not a number.
    if (!(quantidade > 0) || quantidade > saldo) {
        aviso(QString::fromUtf8("Quantidade inválida!\rA quantidade deve ser maior que 0 (zero) e menor ou igual ao saldo atual do "
                                "produto.\rTente novamente."));
        return;
    }
    prd->append();
    // The product line carries the full key of its manifest, copied from the current manifest row.
    for (const char *k : {"Filial", "NumeroDaViagem", "Serie", "Manifesto"})
        prd->fieldByName(QLatin1String(k))->setValue(m->fieldByName(QLatin1String(k))->value());
    prd->fieldByName(QStringLiteral("CodigoDoProduto"))->setValue(codigo);
    prd->fieldByName(QStringLiteral("ValorUnitario"))->setValue(br.toDouble(Edit_ValorUnitario->text()));
    prd->fieldByName(QStringLiteral("Descricao"))->setValue(p->fieldByName(QStringLiteral("Descricao"))->value());
    prd->fieldByName(QStringLiteral("Situacao"))->setValue(QStringLiteral("EM ABERTO"));
    prd->fieldByName(QStringLiteral("Quantidade"))->setValue(quantidade);
    // A new line is open and has had nothing written off yet, so this starts at zero beside the
    // full quantity.
    prd->fieldByName(QStringLiteral("QuantidadeBaixada"))->setValue(0.0);
    prd->post();
    // Unlike the typed fields of the trip, a product is sent as soon as it is added.
    aplica();
}

void TForm_EmissaoDemanifesto::ExcluiProduto()
{
    ClientDataSet *prd = ClientDataSet_ViagemManifestoProduto;
    if (!prd->active() || prd->isEmpty())
        return;
    // Nothing is sent here. Putting the trip into edit leaves the removal to be sent by Confirmar
    // together with the rest.
    if (!viagemEmEdicao() && viagemAberta())
        ClientDataSet_Viagem->edit();
    prd->remove();
}

// ---------------------------------------------------------------------------------------------
// Contract and printing.

void TForm_EmissaoDemanifesto::ContratoDeFrete()
{
    if (PageControl_Viagem->currentIndex() == AbaConsulta) {
        PageControl_Viagem->setCurrentIndex(AbaCadastro);
        // Changing the tab by code does not load the trip, so the loading step is called
        // explicitly before the contract is opened for it.
        MostraAba(AbaCadastro);
    }
    abreContratoDaViagemAtual();
}

void TForm_EmissaoDemanifesto::Imprimir()
{
    // Printing works from saved data, so a trip in edit has to be confirmed or cancelled first.
    if (viagemEmEdicao())
        return;
    // From the search page the loaded trip may not be the selected row's, so that row's trip is
    // loaded first. On the other pages the trip on screen is the one printed.
    if (PageControl_Viagem->currentIndex() == AbaConsulta && ClientDataSet_Consulta->active() && !ClientDataSet_Consulta->isEmpty()) {
        carregaSeries();
        CarregaViagem(textoDaLinha(ClientDataSet_Consulta, "Filial"), textoDaLinha(ClientDataSet_Consulta, "NumeroDaViagem"));
    }
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // Only the current manifest is printed; without one, or with no printing routine set, nothing
    // happens.
    if (!m->active() || m->isEmpty() || !imprimeManifesto)
        return;
    const QString layout = instalacao::manifestoNoLayout9998(shell::Config()) ? QStringLiteral("9998") : QStringLiteral("9999");
    // By the parameters of imprimeManifesto this asks for a preview, with freight, one copy of the
    // manifest and none of the contract.
    imprimeManifesto(textoDaLinha(m, "Filial"), textoDaLinha(m, "NumeroDaViagem"), textoDaLinha(m, "Serie"), textoDaLinha(m, "Manifesto"), true, layout,
                     QStringLiteral("9999"), true, 1, 0);
}

// ---------------------------------------------------------------------------------------------
// Keys and closing.

bool TForm_EmissaoDemanifesto::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Only a plain Delete is taken, so combinations such as Shift+Delete reach the grid.
        // Returning true ends the event, and the grid does not handle the same key a second time.
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            if (watched == DBGrid_Manifesto) {
                ExcluiManifesto();
                return true;
            }
            if (watched == DBGrid_Conhecimento) {
                RetiraConhecimento();
                return true;
            }
            if (watched == DBGrid_Observacao) {
                ExcluiObservacao();
                return true;
            }
            if (watched == DBGrid_Produto) {
                ExcluiProduto();
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && watched == DBGrid_Observacao) {
        auto *k = static_cast<QKeyEvent *>(event);
        ClientDataSet *o = ClientDataSet_ViagemObservacao;
        // Records count from 1 here: with three lines, Down adds another only from record 3, and
        // on records 1 and 2 it just moves. An empty grid counts as being at its end, so Down
        // starts the first line.
        const bool ultima = o->active() && (o->isEmpty() || o->recNo() == o->recordCount());
        // Insert works from any line, Down only from the last. A line still being edited blocks
        // both, so a second one is not begun before the first is posted.
        if (!m_configuracao.somenteLeitura && (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && ultima))
            && (viagemAberta() || viagemEmEdicao())
            && o->active() && !o->isEditing()) {
            o->append();
            // The appended line is the last one, at model row recordCount() - 1. Its editor opens
            // at once, so typing can start without another key.
            DBGrid_Observacao->setCurrentIndex(DBGrid_Observacao->model()->index(o->recordCount() - 1, 0));
            DBGrid_Observacao->edit(DBGrid_Observacao->currentIndex());
            return true;
        }
    }
    // entering the expected arrival hour of a new trip starts from the departure hour
    if (event->type() == QEvent::FocusIn && watched == DBEdit_HoraPrevisaoChegada
        && ClientDataSet_Viagem->state() == DataSetState::Insert)
        ClientDataSet_Viagem->fieldByName(QStringLiteral("HoraPrevisaoChegada"))
            ->setValue(ClientDataSet_Viagem->fieldByName(QStringLiteral("HoraSaida"))->value());
    // Events not consumed above, including the focus change just used, continue to their control
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void TForm_EmissaoDemanifesto::closeEvent(QCloseEvent *event)
{
    // what was not sent is dropped
    for (ClientDataSet *d : {ClientDataSet_ViagemManifestoConhecimento, ClientDataSet_ViagemManifestoProduto, ClientDataSet_ViagemManifesto,
                             ClientDataSet_ViagemObservacao, ClientDataSet_Viagem})
        if (d->active() && d->isEditing())
            d->cancel();
    // Cancelling the rows above covers only what was being typed; this also drops rows already
    // posted but not sent. One call on the trip is used, since the nested levels belong to it.
    if (ClientDataSet_Viagem->active())
        ClientDataSet_Viagem->cancelUpdates();
    QWidget::closeEvent(event);
}

// One call registers this screen and the consultation, printing and arrival screens. This screen
// is registered as a factory, so nothing is built or read from the server until it is asked for by
// name.
void registraTelasDeViagem()
{
    ui::registerScreen(QStringLiteral("TForm_EmissaoDemanifesto"), [] { return new TForm_EmissaoDemanifesto; });
    registraTelaDeConsultaDeManifesto();
    registraTelaDeImpressaoDeManifesto();
    registraTelasDaChegada();
}

} // namespace cv::manifests
