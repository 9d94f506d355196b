/*
 * Runs the screen that searches trips with their electronic manifests and maintains them: new
 * trips, manifests, CT-e, cancellation and previews. The data is one nested dataset, in which a
 * trip holds its manifests and observation lines and a manifest holds its CT-e rows, so moving at
 * an upper level changes what the lower ones show. Handlers change and post rows locally, then
 * call aplica() to send them, and a manifest is stored before CT-e are added to it. The status
 * code in the current manifest row decides which changes and previews are accepted. Searching and
 * reloading replace the statement of the trip dataset and then refresh totals and XML.
 */
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "platform/ui/DateEdit.h"
#include "registers/RegrasFrota.h"
#include "manifests/mdfe/ComponenteDoMDFe.h"

#include "manifests/ControlesDaViagem.h"

#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "manifests/CarregaConhecimentos.h"
#include "manifests/Consultas.h"
#include "manifests/FonteDoManifesto.h"
#include "manifests/Instalacao.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/mdfe/RegrasDoMDFe.h"
#include "manifests/mdfe/UFCidadeMDFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests::mdfe {

using data::ClientDataSet;

namespace {

// Positions follow the addTab calls in the constructor; a tab inserted before them shifts these
// values.
constexpr int AbaConsultaMDFe = 0, AbaManutencaoMDFe = 1;
// Positions inside PageControl_Documentos, in the addTab order of montaManutencao. The handlers
// there load the CT-e's XML for the first two.
constexpr int AbaCTe = 0, AbaXMLCTe = 1, AbaXMLMDFe = 2;

} // namespace

// The order is fixed: datasets, the empty opening that brings the nested fields into being, the
// widgets bound to them, the signals and last the opening values, which already use the widgets.
// Failures in reading the branch list or the server date are absorbed and the screen still opens;
// a failure of the first trip query is not caught here and ends the construction.
TForm_EmissaoDeMDFe::TForm_EmissaoDeMDFe(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : BaseDaEmissao("Form_EmissaoDeMDFe", QString::fromUtf8("Emissão de MDF-e (Manifesto Eletrônico de Documento Fiscal)"),
                    operacional, licenca, parent)
{
    ClientDataSet_Viagem = novoConjunto("ClientDataSet_Viagem", this->licenca(), QStringLiteral("DataSetProvider_Viagem"));
    ClientDataSet_ViagemManifesto = novoConjunto("ClientDataSet_ViagemManifesto", this->licenca());
    ClientDataSet_ViagemManifestoCTe = novoConjunto("ClientDataSet_ViagemManifestoCTe", this->licenca());
    ClientDataSet_ViagemOBS = novoConjunto("ClientDataSet_ViagemOBS", this->licenca());
    ClientDataSet_Filial = novoConjunto("ClientDataSet_Filial", this->licenca());
    ClientDataSet_XMLCTe = novoConjunto("ClientDataSet_XMLCTe", this->licenca());
    // The one dataset of this group on the operational connection; the others use the licence
    // connection.
    ClientDataSet_TotalGeral = novoConjunto("ClientDataSet_TotalGeral", this->operacional());
    defineConhecimentos(ClientDataSet_ViagemManifestoCTe);

    // opened empty: the nested levels and their fields exist from the start
    ClientDataSet_Viagem->setCommandText(sqlDaViagemMDFe(consulta::ViagemMDFeVazia));
    // The statement text from sqlDaViagemMDFe expects these parameters, so they are bound here and
    // again in RecarregaManifesto.
    for (const auto &p : paramsDoSped())
        ClientDataSet_Viagem->setParam(p.name, p.value);
    ClientDataSet_Viagem->open();
    // Each nested level is attached to a dataset field of its parent, which exists only once the
    // parent is open. The CT-e level hangs from the manifest level and is therefore attached after
    // it.
    ClientDataSet_ViagemManifesto->setDataSetField(ClientDataSet_Viagem, QStringLiteral("SQLDataSet_ViagemManifesto"));
    ClientDataSet_ViagemOBS->setDataSetField(ClientDataSet_Viagem, QStringLiteral("SQLDataSet_ViagemOBS"));
    ClientDataSet_ViagemManifestoCTe->setDataSetField(ClientDataSet_ViagemManifesto, QStringLiteral("SQLDataSet_ViagemManifestoCTe"));
    // the server numbers them; the bill's own columns are read-only beside the row's
    for (auto [ds, campo] : {std::pair{ClientDataSet_Viagem, "NumeroDaViagem"}, {ClientDataSet_ViagemManifesto, "Manifesto"},
                             {ClientDataSet_ViagemOBS, "Linha"}, {ClientDataSet_ViagemManifestoCTe, "SerieDoConhecimento"},
                             {ClientDataSet_Viagem, "Manifesto"}})
        if (auto *f = ds->findField(QLatin1String(campo)))
            f->setRequired(false);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    montaBotoesDaViagem(barra, {QStringLiteral("Primeiro"), QStringLiteral("F9 "), QStringLiteral("F10 "), QStringLiteral("Ultimo"),
                                QStringLiteral("&Novo F5"), QStringLiteral("&Deletar  F8 "), QStringLiteral("&Confirmar F6 "),
                                QStringLiteral("&Cancelar F7 ")});
    BitBtn_ContratoDeFrete = botaoDaBarra(barra, "BitBtn_ContratoDeFrete", QStringLiteral("Contrato de Frete"));
    montaFimDaBarra(barra);

    PageControl_MDFe = nomeado(new QTabWidget(this), "PageControl_MDFe");
    raiz->addWidget(PageControl_MDFe, 1);
    auto *consulta = nomeado(new QWidget, "TabSheet_Consulta");
    auto *manutencao = nomeado(new QWidget, "TabSheet_Manutencao");
    PageControl_MDFe->addTab(consulta, QStringLiteral("Consulta MDF-e"));
    PageControl_MDFe->addTab(manutencao, QString::fromUtf8("Inclusão e Manuteção de MDF-e"));
    montaConsulta(consulta);
    montaManutencao(manutencao);

    connect(BitBtn_Primeiro, &QToolButton::clicked, this, [this] { ClientDataSet_Viagem->first(); });
    connect(BitBtn_Anterior, &QToolButton::clicked, this, [this] { ClientDataSet_Viagem->prior(); });
    connect(BitBtn_Proximo, &QToolButton::clicked, this, [this] { ClientDataSet_Viagem->next(); });
    connect(BitBtn_Ultimo, &QToolButton::clicked, this, [this] { ClientDataSet_Viagem->last(); });
    connect(BitBtn_Novo, &QToolButton::clicked, this, &TForm_EmissaoDeMDFe::Novo);
    connect(BitBtn_Deletar, &QToolButton::clicked, this, &TForm_EmissaoDeMDFe::Deletar);
    connect(BitBtn_Confirmar, &QToolButton::clicked, this, &TForm_EmissaoDeMDFe::Confirmar);
    connect(BitBtn_Cancelar, &QToolButton::clicked, this, &TForm_EmissaoDeMDFe::Cancelar);
    connect(BitBtn_ContratoDeFrete, &QToolButton::clicked, this, &TForm_EmissaoDeMDFe::ContratoDeFrete);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // The keys go through click(), which does nothing on a disabled button, so a shortcut is
    // refused whenever its button is.
    for (auto [tecla, botao] : {std::pair{Qt::Key_F5, BitBtn_Novo}, {Qt::Key_F6, BitBtn_Confirmar}, {Qt::Key_F7, BitBtn_Cancelar},
                                {Qt::Key_F8, BitBtn_Deletar}, {Qt::Key_F9, BitBtn_Anterior}, {Qt::Key_F10, BitBtn_Proximo}})
        connect(new QShortcut(QKeySequence(tecla), this), &QShortcut::activated, botao, &QToolButton::click);
    // the user's own change of the outer tab reloads the current manifest's trip
    connect(PageControl_MDFe, &QTabWidget::tabBarClicked, this, [this](int) {
        // tabBarClicked comes from the mouse and not from setCurrentIndex, so Novo and
        // MostraManutencao can change the page without a reload. The edit test matters because the
        // reload closes the dataset, which would lose a trip still being typed.
        if (!viagemEmEdicao() && ClientDataSet_Viagem->active() && !ClientDataSet_Viagem->isEmpty())
            RecarregaManifesto(textoDaLinha(ClientDataSet_Viagem, "Manifesto"));
    });
    // All four levels are followed, since a move in any of them can change what the totals and the
    // XML memo should show. Outside an edit each move also reads the trip's totals again, so a
    // walk through rows by code costs one read per step.
    for (ClientDataSet *d : {ClientDataSet_Viagem, ClientDataSet_ViagemManifesto, ClientDataSet_ViagemManifestoCTe, ClientDataSet_ViagemOBS})
        connect(d, &ClientDataSet::scrolled, this, [this] {
            AtualizaTotais();
            mostraXMLDoMDFe();
        });
    acompanhaOsConhecimentos([this] { AtualizaTotais(); });
    shell::TeclaDeAjuda(this);

    // The prompt and the two previews are held as replaceable functions. FilialDestinoExit tests
    // whether the prompt is set before calling it; the previews are called without such a test and
    // must stay assigned.
    solicitaUfCidade = [] { return SolicitaUfCidade(); };
    visualizaDamdfe = [](const QString &xml) {
        // Files and page renderer are installed before the component is asked to render. The
        // component is local, so no setting of one preview carries over to the next.
        fiscal::InstalarArquivosDoCTe();
        fiscal::InstalarRenderizadorDePaginas();
        fiscal::mdfe::TfdMDFe componente;
        modelosDoDamdfe(componente);
        componente.VisualizarMDFe(xml);
    };
    visualizaDacte = [](const QString &xml) {
        fiscal::InstalarRenderizadorDePaginas();
        fiscal::TfdCTe componente;
        componente.DacteSettings().LogotipoEmitente = logoDoEmitente();
        componente.VisualizarDacte(xml, QString());
    };

    // Opening.
    const shell::TConfig &c = shell::Config();
    PageControl_MDFe->setCurrentIndex(AbaConsultaMDFe);
    ClientDataSet_Filial->setCommandText(QString::fromUtf8(consulta::FiliaisDoMDFe));
    ClientDataSet_Filial->setParam(QStringLiteral("Filial"), c.Filial.trimmed());
    try {
        ClientDataSet_Filial->open();
        DBLookupComboBox_FilialDestino->reloadList();
    } catch (const std::exception &) {
        // an empty list: the destination is picked as typed
    }
    ComboBox_Acesso->setCurrentText(QStringLiteral("DACTE"));
    try {
        // The server's date is preferred to the workstation's, because it is the base of the
        // search period and of a new trip whose own date read fails.
        DataDoServidor = registers::DataDoServidor(this->licenca());
    } catch (const std::exception &) {
        DataDoServidor = QDate::currentDate();
    }
    // With 15 March as the server date the period opens as 5 to 15 March.
    RzDateTimeEdit_Inicio->setDate(DataDoServidor.addDays(-10));
    RzDateTimeEdit_Fim->setDate(DataDoServidor);
    // always compared at this installation
    if (instalacao::sempreConfereRotaDoCTe(c)) {
        // Ticked and hidden, so the user cannot switch the comparison off. IncluirCTe also asks
        // the installation rule directly and does not depend on the box alone.
        CheckBox_ForaDeRota->setChecked(true);
        CheckBox_ForaDeRota->setVisible(false);
    }
    LimiteSegurado = leLimiteSegurado(c.Filial.trimmed());
    // setChecked() does not emit clicked(), so the change handler is called by hand to set up
    // mask, period and focus for the initial type.
    RadioButton_Motorista->setChecked(true);
    TipoDePesquisaChange();
    resize(1000, 680);
    if (QScreen *tela = QGuiApplication::primaryScreen(); tela && tela->geometry().width() <= 1024)
        setWindowState(windowState() | Qt::WindowMaximized);
}

TForm_EmissaoDeMDFe::~TForm_EmissaoDeMDFe() = default;

// ---------------------------------------------------------------------------------------------
// Building the pages.

void TForm_EmissaoDeMDFe::montaConsulta(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *tipos = new QHBoxLayout;
    v->addLayout(tipos);
    RadioButton_Motorista = nomeado(new QRadioButton(QStringLiteral("Motorista"), pagina), "RadioButton_Motorista");
    RadioButton_Placa = nomeado(new QRadioButton(QStringLiteral("Placa"), pagina), "RadioButton_Placa");
    RadioButton_Viagem = nomeado(new QRadioButton(QStringLiteral("Viagem"), pagina), "RadioButton_Viagem");
    RadioButton_Manifesto = nomeado(new QRadioButton(QStringLiteral("Manifesto"), pagina), "RadioButton_Manifesto");
    RadioButton_ChaveDamdfe = nomeado(new QRadioButton(QStringLiteral("Chave DAMDFE"), pagina), "RadioButton_ChaveDamdfe");
    // clicked() fires once per choice. toggled() would fire twice, for the button switched off and
    // for the one switched on, and clear the entry twice.
    for (QRadioButton *r : {RadioButton_Motorista, RadioButton_Placa, RadioButton_Viagem, RadioButton_Manifesto, RadioButton_ChaveDamdfe}) {
        tipos->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &TForm_EmissaoDeMDFe::TipoDePesquisaChange);
    }
    tipos->addStretch();
    auto *linha = new QHBoxLayout;
    v->addLayout(linha);
    RzMaskEdit_Dados = nomeado(new ui::MaskEdit(pagina), "RzMaskEdit_Dados");
    RzMaskEdit_Dados->setMinimumWidth(260);
    linha->addWidget(RzMaskEdit_Dados);
    linha->addWidget(new QLabel(QString::fromUtf8("Período"), pagina));
    RzDateTimeEdit_Inicio = nomeado(new cv::ui::DateEdit(pagina), "RzDateTimeEdit_Inicio");
    RzDateTimeEdit_Fim = nomeado(new cv::ui::DateEdit(pagina), "RzDateTimeEdit_Fim");
    for (QDateEdit *d : {RzDateTimeEdit_Inicio, RzDateTimeEdit_Fim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        linha->addWidget(d);
    }
    RzBitBtn_Enviar = nomeado(new QPushButton(QStringLiteral("Enviar"), pagina), "RzBitBtn_Enviar");
    linha->addWidget(RzBitBtn_Enviar);
    linha->addStretch();
    auto *opcoes = new QHBoxLayout;
    v->addLayout(opcoes);
    // the option buttons do not change the period
    for (int dias : {10, 30, 60, 90, 120}) {
        // These buttons share the parent page with the search-type buttons. Qt makes sibling radio
        // buttons exclusive by default, so without this line choosing a period option would
        // uncheck the chosen search type.
        auto *r = new QRadioButton(QString::fromUtf8("%1 dias atrás").arg(dias), pagina);
        r->setObjectName(QStringLiteral("RadioButton_%1Dias").arg(dias));
        r->setAutoExclusive(false);
        OpcoesDePeriodo.append(r);
        opcoes->addWidget(r);
    }
    opcoes->addStretch();
    auto *grupo = new QGroupBox(QString::fromUtf8("MDF-e (Manifesto Eletrônico)"), pagina);
    auto *lg = new QVBoxLayout(grupo);
    DBGrid_Consulta = registers::novaGrade(grupo, "DBGrid_Consulta", ClientDataSet_Viagem, colunasDasViagensDoMDFe(),
                                           registers::LinhaAtual::PelaSelecao);
    lg->addWidget(DBGrid_Consulta);
    v->addWidget(grupo, 1);
    connect(RzBitBtn_Enviar, &QPushButton::clicked, this, &TForm_EmissaoDeMDFe::Pesquisar);
    connect(DBGrid_Consulta, &QTableView::doubleClicked, this, &TForm_EmissaoDeMDFe::MostraManutencao);
}

// Builds the page from top to bottom: trip fields with the observation grid, then the manifests
// with destination and CT-e entry, then the inner tabs. The handlers are connected at the end,
// when the widgets they name exist.
void TForm_EmissaoDeMDFe::montaManutencao(QWidget *pagina)
{
    ClientDataSet *v = ClientDataSet_Viagem;
    auto *raiz = new QVBoxLayout(pagina);
    auto *viagem = new QGroupBox(QStringLiteral("Viagem"), pagina);
    auto *g = new QGridLayout(viagem);
    raiz->addWidget(viagem);
    DBEdit_NumeroDaViagem = editDe(viagem, "DBEdit_NumeroDaViagem", v, "NumeroDaViagem");
    DBEdit_NumeroDaViagem->setReadOnly(true);
    DBDateEdit_Emissao = dataDe(viagem, "DBDateEdit_Emissao", v, "Emissao");
    DBEdit_Placa = editDe(viagem, "DBEdit_Placa", v, "Placa", QLatin1String(registers::MascaraDePlaca));
    DBEdit_SegundaPlaca = editDe(viagem, "DBEdit_SegundaPlaca", v, "SegundaPlaca", QLatin1String(registers::MascaraDePlaca));
    DBEdit_NomeDoMotorista = editDe(viagem, "DBEdit_NomeDoMotorista", v, "NomeDoMotorista");
    DBEdit_NomeDoMotorista->setReadOnly(true);
    // The departure, forecast, crew and seal editors placed by the table below are not created
    // elsewhere in this method, so this call has to precede the table, which copies their
    // pointers.
    montaSaidaEEquipe(viagem, QStringLiteral("99:99"));
    DBEdit_Situacao = editDe(viagem, "DBEdit_Situacao", v, "Situacao");
    DBEdit_Situacao->setReadOnly(true);
    const std::pair<const char *, QWidget *> campos[] = {
        {"Viagem", DBEdit_NumeroDaViagem},       {"Emissão", DBDateEdit_Emissao},     {"Placa", DBEdit_Placa},
        {"2ª Placa", DBEdit_SegundaPlaca},        {"Motorista", DBEdit_NomeDoMotorista}, {"Saída", DBDateEdit_DataSaida},
        {"Hora", DBEdit_HoraSaida},               {"Previsão", DBDateEdit_DataPrevisaoChegada},
        {"Hora", DBEdit_HoraPrevisaoChegada},     {"Conferente", DBEdit_Conferente},   {"Arrumador", DBEdit_Arrumador},
        {"Lacre", DBEdit_Lacre},                  {"Situação", DBEdit_Situacao}};
    int i = 0;
    // Four fields per row, each taking a label column and an editor column. The sixth field has i
    // = 5: row 1, label in column 2, editor in column 3.
    for (const auto &[rotulo, w] : campos) {
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), viagem), i / 4, (i % 4) * 2);
        g->addWidget(w, i / 4, (i % 4) * 2 + 1);
        ++i;
    }
    DBGrid_Observacao = registers::novaGrade(viagem, "DBGrid_Observacao", ClientDataSet_ViagemOBS,
                                             {{QStringLiteral("Observacao"), QString::fromUtf8("Observação"), 500, {}}},
                                             registers::LinhaAtual::PelaSelecao, true);
    DBGrid_Observacao->setMaximumHeight(70);
    // After the 13 fields i is 13: they end on row 3 and the grid goes to row 4, across all 8
    // columns. The + 1 keeps the grid below a partly filled last row when fields are added.
    g->addWidget(DBGrid_Observacao, i / 4 + 1, 0, 1, 8);

    auto *manifestos = new QGroupBox(QString::fromUtf8("MDF-e's (Manifesto Eletrônico de Documento Fiscal)"), pagina);
    auto *lm = new QVBoxLayout(manifestos);
    raiz->addWidget(manifestos, 1);
    auto *linha = new QHBoxLayout;
    lm->addLayout(linha);
    linha->addWidget(new QLabel(QStringLiteral("Série: MDFe"), manifestos));
    linha->addWidget(new QLabel(QStringLiteral("Filial Destino"), manifestos));
    linha->addWidget(novaFilialDestino(manifestos));
    // Insertion is handed to NovoManifesto, which fills the keys a manifest needs. Delete is not
    // among the buttons: a manifest is cancelled with the Delete key on its grid, which leads to
    // CancelaManifesto.
    linha->addWidget(novoNavegadorDosManifestos(manifestos,
                                                ui::DataNavigator::Prior | ui::DataNavigator::Next | ui::DataNavigator::Insert |
                                                    ui::DataNavigator::Post | ui::DataNavigator::Cancel,
                                                false, [this] { NovoManifesto(); }));
    linha->addStretch();
    DBGrid_Manifesto = registers::novaGrade(manifestos, "DBGrid_Manifesto", ClientDataSet_ViagemManifesto,
                                            {{QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                             {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 60, {}},
                                             {QStringLiteral("CidadeDestino"), QStringLiteral("Cidade"), 180, {}},
                                             {QStringLiteral("UfDestino"), QStringLiteral("UF"), 40, {}},
                                             {QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("Status"), 50, {}},
                                             {QStringLiteral("DescricaoDoErro"), QString::fromUtf8("Descrição"), 280, {}},
                                             {QStringLiteral("DAMDFE"), QStringLiteral("Chave DAMDFE"), 300, {}}},
                                            registers::LinhaAtual::PelaSelecao);
    DBGrid_Manifesto->setMaximumHeight(110);
    // Lets eventFilter see the keys of this grid before the grid does; without it Delete would not
    // reach CancelaManifesto.
    DBGrid_Manifesto->installEventFilter(this);
    lm->addWidget(DBGrid_Manifesto);

    auto *entrada = new QHBoxLayout;
    lm->addLayout(entrada);
    entrada->addWidget(new QLabel(QStringLiteral("CT-e"), manifestos));
    ComboBox_Acesso = nomeado(new QComboBox(manifestos), "ComboBox_Acesso");
    ComboBox_Acesso->addItems({QStringLiteral("CT-e"), QStringLiteral("DACTE")});
    entrada->addWidget(ComboBox_Acesso);
    RzMaskEdit_Dado = nomeado(new QLineEdit(manifestos), "RzMaskEdit_Dado");
    RzMaskEdit_Dado->setMinimumWidth(340);
    entrada->addWidget(RzMaskEdit_Dado);
    BitBtn_Incluir = nomeado(new QPushButton(QStringLiteral("Incluir"), manifestos), "BitBtn_Incluir");
    entrada->addWidget(BitBtn_Incluir);
    CheckBox_ForaDeRota = nomeado(new QCheckBox(QStringLiteral("Avisar-me quando CT-e estiver fora de rota."), manifestos),
                                      "CheckBox_ForaDeRota");
    entrada->addWidget(CheckBox_ForaDeRota);
    entrada->addStretch();

    PageControl_Documentos = nomeado(new QTabWidget(manifestos), "PageControl_Documentos");
    lm->addWidget(PageControl_Documentos, 1);
    auto *ctes = nomeado(new QWidget, "TabSheet_CTe");
    auto *xmlCTe = nomeado(new QWidget, "TabSheet_XMLCTe");
    auto *xmlMDFe = nomeado(new QWidget, "TabSheet_XMLMDFe");
    auto *peso = nomeado(new QWidget, "TabSheet_AlteracaoDePeso");
    PageControl_Documentos->addTab(ctes, QStringLiteral("CT-e's"));
    PageControl_Documentos->addTab(xmlCTe, QStringLiteral("XML do CT-e"));
    PageControl_Documentos->addTab(xmlMDFe, QStringLiteral("XML do MDF-e"));
    PageControl_Documentos->addTab(peso, QString::fromUtf8("Alteração de Peso"));

    auto *lc = new QHBoxLayout(ctes);
    DBGrid_CTe = novaGradeDosConhecimentos(ctes, "DBGrid_CTe",
                                      {{QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 80, {}},
                                       {QStringLiteral("SerieDoConhecimento"), QString::fromUtf8("Série"), 50, {}},
                                       {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 90, {}},
                                       {QStringLiteral("RazaoSocialRem"), QStringLiteral("Remetente"), 180, {}},
                                       {QStringLiteral("RazaoSocialDes"), QString::fromUtf8("Destinatário"), 180, {}},
                                       {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60, {}},
                                       {QStringLiteral("Peso"), QStringLiteral("Peso"), 80, QString::fromLatin1(MascaraDoPeso)},
                                       {QStringLiteral("ValorDaNota"), QStringLiteral("Valor NF"), 90, QString::fromLatin1(MascaraDoValor)},
                                       {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QString::fromLatin1(MascaraDoValor)},
                                       {QStringLiteral("DACTE"), QStringLiteral("Chave DACTE"), 300, {}}});
    lc->addWidget(DBGrid_CTe, 1);
    auto *totais = new QFormLayout;
    lc->addLayout(totais);
    montaTotaisDoManifesto(totais, QStringLiteral("CT-e's"));
    Label_ViagemValorDaNota = rotuloDeTotal("Label_ViagemValorDaNota");
    Label_ViagemPeso = rotuloDeTotal("Label_ViagemPeso");
    totais->addRow(QStringLiteral("Viagem NF"), Label_ViagemValorDaNota);
    totais->addRow(QStringLiteral("Viagem Peso"), Label_ViagemPeso);
    auto *dica = new QLabel(QStringLiteral("Para retirar um CT-e deste MDF-e\nclick na grade de CT-e e pressione\na tecla <DEL> e confirme."),
                            ctes);
    totais->addRow(dica);

    auto *lx = new QVBoxLayout(xmlCTe);
    BitBtn_VisualizarCTe = nomeado(new QPushButton(QStringLiteral("Vizualizar CT-e"), xmlCTe), "BitBtn_VisualizarCTe");
    lx->addWidget(BitBtn_VisualizarCTe, 0, Qt::AlignLeft);
    Memo_XMLCTe = nomeado(new QPlainTextEdit(xmlCTe), "Memo_XMLCTe");
    Memo_XMLCTe->setReadOnly(true);
    lx->addWidget(Memo_XMLCTe);
    // Never shown and in no layout. It holds the second XML text of the CT-e, which VisualizarCTe
    // takes in place of the visible memo when the CT-e is marked as altered.
    Memo_XMLFisco = nomeado(new QPlainTextEdit(xmlCTe), "Memo_XMLFisco");
    Memo_XMLFisco->setVisible(false);
    auto *lmx = new QVBoxLayout(xmlMDFe);
    BitBtn_VisualizarMDFe = nomeado(new QPushButton(QStringLiteral("Vizualizar MDF-e"), xmlMDFe), "BitBtn_VisualizarMDFe");
    lmx->addWidget(BitBtn_VisualizarMDFe, 0, Qt::AlignLeft);
    Memo_XMLMDFe = nomeado(new QPlainTextEdit(xmlMDFe), "Memo_XMLMDFe");
    Memo_XMLMDFe->setReadOnly(true);
    lmx->addWidget(Memo_XMLMDFe);
    auto *lp = new QFormLayout(peso);
    Edit_Peso = nomeado(new QLineEdit(QStringLiteral("0,000"), peso), "Edit_Peso");
    Edit_PesoCubado = nomeado(new QLineEdit(QStringLiteral("0,000"), peso), "Edit_PesoCubado");
    BitBtn_AlterarPeso = nomeado(new QPushButton(QStringLiteral("Alterar"), peso), "BitBtn_AlterarPeso");
    lp->addRow(QStringLiteral("Novo Peso"), Edit_Peso);
    lp->addRow(QStringLiteral("Novo Peso Cubado"), Edit_PesoCubado);
    lp->addRow(BitBtn_AlterarPeso);

    // The editor is committed first because PlacaExit reads the plate from the trip row, not from
    // the widget; otherwise it would check the previous value. The second plate follows the same
    // rule.
    ui::onFieldExit(DBEdit_Placa, [this] { DBEdit_Placa->commit(); PlacaExit(); });
    ui::onFieldExit(DBEdit_SegundaPlaca, [this] { DBEdit_SegundaPlaca->commit(); SegundaPlacaExit(); });
    // activated() is emitted for a choice by the user and not for a change made by code. Moving to
    // another manifest therefore does not run FilialDestinoExit, which posts and applies.
    connect(DBLookupComboBox_FilialDestino, &QComboBox::activated, this, [this] {
        DBLookupComboBox_FilialDestino->commit();
        FilialDestinoExit();
    });
    connect(BitBtn_Incluir, &QPushButton::clicked, this, &TForm_EmissaoDeMDFe::IncluirCTe);
    // leaving the entry with a text presses "Incluir"
    ui::onFieldExit(RzMaskEdit_Dado, [this] {
        // A blank entry is skipped, so merely passing through the field starts no inclusion.
        if (!RzMaskEdit_Dado->text().trimmed().isEmpty())
            IncluirCTe();
    }, {BitBtn_Incluir});
    connect(BitBtn_VisualizarCTe, &QPushButton::clicked, this, &TForm_EmissaoDeMDFe::VisualizarCTe);
    connect(BitBtn_VisualizarMDFe, &QPushButton::clicked, this, &TForm_EmissaoDeMDFe::VisualizarMDFe);
    connect(DBGrid_Manifesto, &QTableView::doubleClicked, this, &TForm_EmissaoDeMDFe::VisualizarMDFe);
    // The XML is loaded again before the preview, because the selected row may have changed since
    // the tab was last opened and VisualizarCTe works from what was loaded last.
    connect(DBGrid_CTe, &QTableView::doubleClicked, this, [this] {
        const int aba = PageControl_Documentos->currentIndex();
        if (aba == AbaCTe || aba == AbaXMLCTe) {
            CarregaXMLDoCTe();
            VisualizarCTe();
        }
    });
    // The XML is fetched when one of these tabs comes up instead of on each row move, which spares
    // a query per step. Changes made by code count too, as when NovoManifesto returns to the CT-e
    // tab.
    connect(PageControl_Documentos, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == AbaCTe || aba == AbaXMLCTe)
            CarregaXMLDoCTe();
    });
    connect(BitBtn_AlterarPeso, &QPushButton::clicked, this, &TForm_EmissaoDeMDFe::AlterarPeso);
}

// Delete means withdrawal on the CT-e grid and cancellation on the manifest grid. Returning true
// keeps the grid from handling the key as well; everything else goes on to the default filter. The
// cast is valid only because the event type is tested before it.
bool TForm_EmissaoDeMDFe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        if (watched == DBGrid_CTe) {
            RetiraCTe();
            return true;
        }
        if (watched == DBGrid_Manifesto) {
            CancelaManifesto();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Helpers.

QString TForm_EmissaoDeMDFe::codigoDoManifesto() const { return textoDaLinha(ClientDataSet_ViagemManifesto, "CodigoDoErroMDFe"); }

void TForm_EmissaoDeMDFe::aplicado() { AtualizaTotais(); }

// Shows two scopes, the current manifest and the whole trip. The trip's read is skipped without a
// trip or while it is being edited, and then the labels show zero instead of the figures of the
// trip displayed before.
void TForm_EmissaoDeMDFe::AtualizaTotais()
{
    mostraTotaisDoManifesto();
    // the trip's totals, read again
    TotaisDaViagem viagem;
    if (!textoDaLinha(ClientDataSet_Viagem, "Filial").isEmpty() && !viagemEmEdicao()) {
        try {
            viagem = leTotaisDaViagem(QLatin1String(SerieMDFe));
        } catch (const std::exception &) {
            // the trip's totals stay at zero
            viagem = {};
        }
    }
    Label_ViagemValorDaNota->setText(numeroBr(viagem.valor, 2));
    Label_ViagemPeso->setText(numeroBr(viagem.peso, 3));
}

// Formats the XML stored in the current manifest row. A blank one empties the memo, so the
// previous manifest's text does not stay behind. The memo is more than display: VisualizarMDFe
// passes its text to the preview.
void TForm_EmissaoDeMDFe::mostraXMLDoMDFe()
{
    const QString xml = ClientDataSet_ViagemManifesto->active() && !ClientDataSet_ViagemManifesto->isEmpty()
                            ? ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("XML_MDFe"))->asString()
                            : QString();
    Memo_XMLMDFe->setPlainText(xml.trimmed().isEmpty() ? QString() : fiscal::FormatarXml(xml));
}

// ---------------------------------------------------------------------------------------------
// Search.

namespace {
// Asks the buttons on each call instead of keeping a copy, so TipoDePesquisaChange and Pesquisar
// work from the same choice. Motorista is the answer when none of the four tested buttons is
// checked.
TipoDePesquisa tipoMarcado(const TForm_EmissaoDeMDFe &t)
{
    if (t.RadioButton_Placa->isChecked())
        return TipoDePesquisa::Placa;
    if (t.RadioButton_Viagem->isChecked())
        return TipoDePesquisa::Viagem;
    if (t.RadioButton_Manifesto->isChecked())
        return TipoDePesquisa::Manifesto;
    if (t.RadioButton_ChaveDamdfe->isChecked())
        return TipoDePesquisa::ChaveDamdfe;
    return TipoDePesquisa::Motorista;
}
} // namespace

// The old mask is removed before the text is cleared and the plate mask is set afterwards, so text
// of the former type is never fitted into the new mask. The dates and the period options are
// enabled together, according to whether the type uses a period.
void TForm_EmissaoDeMDFe::TipoDePesquisaChange()
{
    const TipoDePesquisa tipo = tipoMarcado(*this);
    RzMaskEdit_Dados->setEditMask(QString());
    RzMaskEdit_Dados->clear();
    RzMaskEdit_Dados->setEnabled(true);
    if (tipo == TipoDePesquisa::Placa)
        RzMaskEdit_Dados->setEditMask(QLatin1String(registers::MascaraDePlaca));
    const bool periodo = usaPeriodo(tipo);
    RzDateTimeEdit_Inicio->setEnabled(periodo);
    RzDateTimeEdit_Fim->setEnabled(periodo);
    for (QRadioButton *r : std::as_const(OpcoesDePeriodo))
        r->setEnabled(periodo);
    RzMaskEdit_Dados->setFocus();
}

// pesquisaDeMDFe returns the whole decision as one value: a refusal text stops the search,
// confirmaCurto asks the user first, and otherwise its statement and parameters go to the trip
// dataset. The wait window is closed on both the normal and the failing path before any message
// appears. An empty result is announced, and the totals and XML are still refreshed so they match
// it.
void TForm_EmissaoDeMDFe::Pesquisar()
{
    const PesquisaDeMDFe p = pesquisaDeMDFe(tipoMarcado(*this), shell::Config().Filial, RzMaskEdit_Dados->text(),
                                            RzDateTimeEdit_Inicio->date(), RzDateTimeEdit_Fim->date());
    if (!p.recusa.isEmpty()) {
        ui::showMessage(p.recusa);
        RzMaskEdit_Dados->setFocus();
        return;
    }
    if (p.confirmaCurto &&
        !ui::askYesNo(QString::fromUtf8("É recomendado digitar acima de 5 (Cinco) caracateres para esta pesquisa...\r"
                                        "Deseja continuar assim mesmo?")))
        return;
    // The rules may have changed the typed text; the entry then shows the one that is really
    // searched.
    if (p.texto != RzMaskEdit_Dados->text())
        RzMaskEdit_Dados->setText(p.texto);
    ClientDataSet *v = ClientDataSet_Viagem;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando MDF-e"));
    try {
        v->close();
        v->setCommandText(p.sql);
        for (const auto &par : p.params)
            v->setParam(par.name, par.value);
        v->open();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    if (v->isEmpty())
        ui::showMessage(QString::fromUtf8("Nenhum documento foi encontrado para os dados informado na pesquisa!"));
    AtualizaTotais();
    mostraXMLDoMDFe();
}

void TForm_EmissaoDeMDFe::MostraManutencao() { PageControl_MDFe->setCurrentIndex(AbaManutencaoMDFe); }

// Replaces the loaded search result with the trip found by the session's branch, the MDF-e series
// and this number, and the nested levels follow the new row. The caller's unsaved changes would be
// lost by the close, so the trip must not be in edit. An exception from open() goes to the caller.
void TForm_EmissaoDeMDFe::RecarregaManifesto(const QString &manifesto)
{
    ClientDataSet *v = ClientDataSet_Viagem;
    v->close();
    v->setCommandText(sqlDaViagemMDFe(consulta::ViagemMDFeDoManifesto));
    for (const auto &p : paramsDoSped())
        v->setParam(p.name, p.value);
    v->setParam(QStringLiteral("Filial"), shell::Config().Filial.trimmed());
    v->setParam(QStringLiteral("Serie"), QLatin1String(SerieMDFe));
    v->setParam(QStringLiteral("Manifesto"), manifesto.trimmed());
    v->open();
    // on the reloaded manifest's own row
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    // A trip may have several manifests and reopening does not select the requested one. Both
    // sides are trimmed, so padding does not prevent the match.
    for (m->first(); !m->eof(); m->next())
        if (m->fieldByName(QStringLiteral("Manifesto"))->asString().trimmed() == manifesto.trimmed())
            break;
    AtualizaTotais();
    mostraXMLDoMDFe();
}

// ---------------------------------------------------------------------------------------------
// The trip.

void TForm_EmissaoDeMDFe::Novo()
{
    // A trip being typed is left alone, so a second F5 does not discard it.
    if (viagemEmEdicao())
        return;
    const shell::TConfig &c = shell::Config();
    // Read again for each new trip, since the screen can stay open past midnight.
    QDate hoje = DataDoServidor;
    try {
        hoje = registers::DataDoServidor(licenca());
    } catch (const std::exception &) {
        // the date read at opening
    }
    iniciaViagem(c.Filial.trimmed(), hoje, {{"Usuario", c.Login.trimmed()}, {"DescricaoDoErro", QLatin1String(AguardandoEnvio)}});
    // The page is switched before the focus is set, so the plate editor is visible when it
    // receives it.
    PageControl_MDFe->setCurrentIndex(AbaManutencaoMDFe);
    DBEdit_Placa->setFocus();
}

void TForm_EmissaoDeMDFe::Confirmar()
{
    // F6 leaves the focus inside the editor, so its text has to be written to the row first or the
    // last field typed would be missing. The levels then go from the innermost outwards, CT-e,
    // manifest, observations and trip, so a nested row is complete before the row that holds it.
    ui::commitDataControls(this);
    gravaOsNiveis({ClientDataSet_ViagemManifestoCTe, ClientDataSet_ViagemManifesto, ClientDataSet_ViagemOBS, ClientDataSet_Viagem});
    aplica();
}

void TForm_EmissaoDeMDFe::Cancelar()
{
    // The same inner-to-outer order as in Confirmar: a nested row is undone while the row that
    // holds it is still there.
    cancelaOsNiveis({ClientDataSet_ViagemManifestoCTe, ClientDataSet_ViagemManifesto, ClientDataSet_ViagemOBS, ClientDataSet_Viagem});
}

void TForm_EmissaoDeMDFe::Deletar()
{
    // Refused while a trip is in edit, so an unfinished one has to be confirmed or cancelled
    // first. After the confirmation, remove() takes the row out locally and aplica() sends the
    // removal.
    if (!ClientDataSet_Viagem->active() || ClientDataSet_Viagem->isEmpty() || viagemEmEdicao())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir esta Viagem?")))
        return;
    ClientDataSet_Viagem->remove();
    aplica();
}

// Does nothing outside an edit or for a blank plate. Of the four outcomes of the check, a refusal
// brings the focus back to the plate and an acceptance moves it on to DBEdit_Conferente; the other
// two leave it where the user went.
void TForm_EmissaoDeMDFe::PlacaExit()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!viagemEmEdicao())
        return;
    // typed in either form, the plate is looked up as the vehicle register keeps it
    const QString placa = placaDigitadaNaViagem(v, QStringLiteral("Placa"));
    if (semSegundaPlaca(placa))
        return;
    switch (conferePlaca(placa, "NomeDoMotorista")) {
    case PlacaDaViagem::Recusada:
        DBEdit_Placa->setFocus();
        break;
    case PlacaDaViagem::Aceita:
        DBEdit_Conferente->setFocus();
        break;
    case PlacaDaViagem::Volta:
    case PlacaDaViagem::SemNomes:
        break;
    }
}

// Checks less than PlacaExit: the vehicle only has to exist. An unknown plate is cleared from the
// row and the focus returns, while a blank one is accepted because the trailer is optional.
void TForm_EmissaoDeMDFe::SegundaPlacaExit()
{
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!viagemEmEdicao())
        return;
    const QString placa = placaDigitadaNaViagem(v, QStringLiteral("SegundaPlaca"));
    if (semSegundaPlaca(placa))
        return;
    const data::DataPacket r = registers::consulta(operacional(), QString::fromUtf8(consulta::PlacaDoVeiculo),
                                                   {data::Param{QStringLiteral("Placa"), placa.trimmed()}});
    if (r.rows.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Veículo não Cadastrado..."));
        v->fieldByName(QStringLiteral("SegundaPlaca"))->clear();
        DBEdit_SegundaPlaca->setFocus();
    }
}

// ---------------------------------------------------------------------------------------------
// Manifests.

// A destination chosen before "+" begins a manifest row of its own that has none of the keys;
// "+" puts a manifest of the trip in its place, with the chosen destination.
QString TForm_EmissaoDeMDFe::desfazLinhaSemViagem()
{
    // Such a row is recognised by its insert state together with an empty Filial, since
    // NovoManifesto fills Filial right after its append. The destination is read before cancel(),
    // which drops the row and the choice with it. An empty result means there is nothing to carry
    // over.
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->state() != data::DataSetState::Insert || !textoDaLinha(m, "Filial").isEmpty())
        return {};
    const QString destino = textoDaLinha(m, "FilialDestino");
    m->cancel();
    return destino;
}

// Works in a fixed order: save an early destination choice, store the trip, append the manifest
// with the trip's keys. With an early choice it ends in FilialDestinoExit, which posts and applies
// the row; without one the row stays in insert until a destination is chosen. A trip that cannot
// be applied gets no manifest.
void TForm_EmissaoDeMDFe::NovoManifesto()
{
    const QString escolhido = desfazLinhaSemViagem();
    ClientDataSet *v = ClientDataSet_Viagem;
    if (!v->active() || v->isEmpty()) {
        // Without a trip the early choice has just been cancelled, so the combo is refreshed to
        // match the dataset again.
        DBLookupComboBox_FilialDestino->refresh();
        return;
    }
    // the trip is stored first: its manifests follow its final number
    if (viagemEmEdicao()) {
        v->post();
        if (!aplica())
            return;
    }
    const shell::TConfig &c = shell::Config();
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    m->append();
    // Branch and trip number come from the stored trip row and tie the manifest to it. The
    // manifest number is a provisional value of width 8, because the server assigns the final one.
    const std::pair<const char *, QVariant> valores[] = {
        {"Filial", textoDaLinha(v, "Filial")},
        {"NumeroDaViagem", textoDaLinha(v, "NumeroDaViagem")},
        {"Serie", QLatin1String(SerieMDFe)},
        {"Manifesto", numeroProvisorio(8)},
        {"Situacao", texto(SituacaoDoManifesto::AguardandoImpressao)},
        {"CargaFracionadaOuCompleta", QStringLiteral("FRACIONADA")},
        {"Usuario", c.Login.trimmed()},
        {"DescricaoDoErro", QLatin1String(AguardandoEnvioSefaz)}};
    // A column the dataset does not have is skipped, so the list may name more than the statement
    // returns.
    for (const auto &[campo, valor] : valores)
        if (data::Field *f = m->findField(QLatin1String(campo)))
            f->setValue(valor);
    PageControl_Documentos->setCurrentIndex(AbaCTe);
    DBLookupComboBox_FilialDestino->setFocus();
    if (!escolhido.isEmpty()) {
        // Setting the field by code does not emit the combo's activated(), so the exit handler is
        // called explicitly to fill city and state and to store the row.
        m->fieldByName(QStringLiteral("FilialDestino"))->setValue(escolhido);
        FilialDestinoExit();
    }
}

// Completes the manifest with the city and state of its destination, then posts and applies it.
// "FR" is not looked up as a branch: the user is asked for the place, and an empty state stops
// here with the row still in edit and unsent. Any other value is searched among the branches, and
// one that is not found clears both columns.
void TForm_EmissaoDeMDFe::FilialDestinoExit()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return;
    // chosen before "+": the choice waits in its row for "+", which makes the manifest with it
    if (m->state() == data::DataSetState::Insert && textoDaLinha(m, "Filial").isEmpty())
        return;
    const QString filial = textoDaLinha(m, "FilialDestino");
    if (filial.isEmpty())
        return;
    if (filial == QLatin1String("FR")) {
        if (!m->isEditing())
            m->edit();
        // With no prompt assigned the pair is empty, which is treated like an answer without a
        // state.
        const auto [uf, cidade] = solicitaUfCidade ? solicitaUfCidade() : std::pair<QString, QString>{};
        if (uf.trimmed().isEmpty()) {
            DBLookupComboBox_FilialDestino->setFocus();
            return;
        }
        m->fieldByName(QStringLiteral("CidadeDestino"))->setValue(cidade);
        m->fieldByName(QStringLiteral("UfDestino"))->setValue(uf);
    } else {
        // The lookup runs before the row enters edit, so a failing query leaves the row's state as
        // it was.
        const data::DataPacket r = registers::consulta(operacional(), QString::fromUtf8(consulta::CidadeUfDaFilial),
                                                       {data::Param{QStringLiteral("Filial"), filial}});
        if (!m->isEditing())
            m->edit();
        // the row carries the city and state to the server: the trip tables take no client SQL
        m->fieldByName(QStringLiteral("CidadeDestino"))->setValue(r.rows.isEmpty() ? QVariant() : r.rows.first().value(0));
        // Read by position: CidadeUfDaFilial must keep the city in column 0 and the state in
        // column 1.
        m->fieldByName(QStringLiteral("UfDestino"))->setValue(r.rows.isEmpty() ? QVariant() : r.rows.first().value(1));
    }
    m->post();
    aplica();
    RzMaskEdit_Dado->setFocus();
}

// ---------------------------------------------------------------------------------------------
// CT-e.

void TForm_EmissaoDeMDFe::IncluirCTe()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return;
    // A manifest still in edit is stored first, so the CT-e goes under a row the server already
    // knows. If that fails, nothing is included.
    if (m->isEditing()) {
        m->post();
        if (!aplica())
            return;
    }
    const QString texto = RzMaskEdit_Dado->text();
    const shell::TConfig &c = shell::Config();
    FonteDoManifesto fonte(operacional(), ClientDataSet_ViagemManifestoCTe,
                           {QStringLiteral("Peso"), QStringLiteral("PesoCubado"), QStringLiteral("Volumes"), QStringLiteral("FilialDestino"),
                            QStringLiteral("Conhecimento"), QStringLiteral("SerieDoConhecimento"), QStringLiteral("DataDeEmissao"),
                            QStringLiteral("CnpjRemetente"), QStringLiteral("CnpjDestinatario"), QStringLiteral("RazaoSocialRem"),
                            QStringLiteral("RazaoSocialDes"), QStringLiteral("DACTE"), QStringLiteral("FreteTotal"),
                            QStringLiteral("FreteIcms"), QStringLiteral("ValorDaNota")});
    fonte.busca = consultaDoCTe(texto, c.Filial);
    if (!fonte.busca) {
        ui::showMessage(QString::fromUtf8("Utilize apenas números para este campo!"));
        RzMaskEdit_Dado->setFocus();
        return;
    }
    // A DACTE key has 44 digits, so shorter text is taken as a CT-e number and the entry is
    // rewritten in the form being searched. That form is the parameter at index 2, which ties this
    // line to the parameter order of consultaDoCTe.
    if (texto.size() < 44)
        RzMaskEdit_Dado->setText(fonte.busca->params.at(2).value.toString());
    // The status code belongs to the current manifest row, and the test comes before anything is
    // inserted.
    if (mdfeRecusaInclusao(codigoDoManifesto())) {
        ui::showMessage(QString::fromUtf8("Não é mais possível Incluir CT-e neste Manifesto! Motivo...") +
                        textoDaLinha(m, "DescricaoDoErro"));
        return;
    }
    // Given as a function so the total is read when the inclusion asks for it. An empty optional
    // says the total is unknown, which a 0 could not express.
    fonte.total = [this]() -> std::optional<double> {
        // the trip's insured total; a failure skips the notice
        try {
            return leTotaisDaViagem(QLatin1String(SerieMDFe)).valor;
        } catch (const std::exception &) {
            return std::nullopt;
        }
    };
    OpcoesDaInclusao opcoes = opcoesDaInclusao();
    opcoes.perguntaAntesDeDisponibilizar = false;
    // Either source is enough: with the box cleared, the route is still compared where the
    // installation requires it.
    opcoes.confereRota = CheckBox_ForaDeRota->isChecked() || instalacao::sempreConfereRotaDoCTe(c);
    opcoes.textosDoCTe = true;
    const DesfechoDaInclusao d = incluiNoManifesto(fonte, opcoes);
    RzMaskEdit_Dado->setFocus();
    // After any other outcome the text stays in the entry, so the user can correct it or try
    // again.
    if (d.resultado == ResultadoDaInclusao::Incluido) {
        RzMaskEdit_Dado->clear();
        QApplication::beep();
    }
}

void TForm_EmissaoDeMDFe::RetiraCTe()
{
    ClientDataSet *c = ClientDataSet_ViagemManifestoCTe;
    if (!c->active() || c->isEmpty())
        return;
    // The code tested is the manifest's, not the CT-e's, because a withdrawal changes what the
    // manifest contains.
    if (mdfeRecusaRetirada(codigoDoManifesto())) {
        ui::showMessage(QString::fromUtf8("Manifesto não pode mais ser Excluído! Motivo...") + textoDaLinha(ClientDataSet_Viagem, "DescricaoDoErro"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma a Retirada deste Conhecimento?")))
        return;
    try {
        // The history text is composed from the row's keys before the withdrawal starts, while the
        // row still exists. A failure is shown and goes no further.
        retiraDoManifesto(historicoRetiradaDoCTe(textoDaLinha(c, "Filial"), textoDaLinha(c, "NumeroDaViagem"),
                                                 c->fieldByName(QStringLiteral("Manifesto"))->asString()));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Marks the manifest as cancelled instead of deleting it: the row remains, with the code and text
// of a cancellation before sending. The history is recorded on the server first, and a failure
// there returns with the manifest unchanged, so no cancellation is stored without its history. The
// reload at the end shows what the server holds.
void TForm_EmissaoDeMDFe::CancelaManifesto()
{
    ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return;
    const QString codigo = codigoDoManifesto();
    // a registered MDF-e (authorised, processing, closed or cancelled at SEFAZ) or one already
    // cancelled here keeps its code
    if (!mdfePodeCancelarAntesDoEnvio(codigo)) {
        ui::showMessage(QString::fromUtf8("Manifesto não pode mais ser Excluído! Motivo...") + textoDaLinha(ClientDataSet_Viagem, "DescricaoDoErro"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma o Cancelamento deste Manifesto de Viagem?")))
        return;
    const shell::TConfig &cfg = shell::Config();
    const QString filial = textoDaLinha(m, "Filial"), viagem = textoDaLinha(m, "NumeroDaViagem"),
                  manifesto = m->fieldByName(QStringLiteral("Manifesto"))->asString();
    try {
        // The arguments go by position, so their order and number have to match what the server's
        // method takes.
        operacional()->appServer().call(QStringLiteral("GerarHistoricoCTeNovo"),
                                        {QString(), QString(), cfg.Filial, cfg.Login,
                                         historicoCancelamentoAntesDoEnvio(filial, viagem, manifesto), filial,
                                         QString::fromLatin1(SerieMDFe), viagem, manifesto.trimmed()});
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    m->edit();
    m->fieldByName(QStringLiteral("CodigoDoErroMDFe"))->setValue(QLatin1String(CodigoCanceladoAntesDoEnvio));
    m->fieldByName(QStringLiteral("DescricaoDoErro"))->setValue(QLatin1String(CanceladoAntesDoEnvio));
    m->post();
    aplica();
    RecarregaManifesto(textoDaLinha(ClientDataSet_Viagem, "Manifesto"));
}

// Codes 100 and 135 go straight to the preview and a failure is reported. 101, a cancelled
// manifest, asks first and keeps a failure silent. Any other code does nothing, so a manifest
// still waiting to be sent has no preview.
void TForm_EmissaoDeMDFe::VisualizarMDFe()
{
    const QString codigo = codigoDoManifesto();
    const QString xml = Memo_XMLMDFe->toPlainText();
    if (codigo == QLatin1String("100") || codigo == QLatin1String("135")) {
        shell::MostraProcessa(QString::fromUtf8("Aguarde a Visualização do MDF-e"));
        try {
            visualizaDamdfe(xml);
        } catch (const std::exception &e) {
            shell::FechaProcessa();
            ui::showMessage(QString::fromUtf8(e.what()));
            return;
        }
        shell::FechaProcessa();
    } else if (codigo == QLatin1String("101")) {
        if (!ui::askYesNo(QStringLiteral("Este MDF-e esta Cancelado, deseja Visualizar mesmo assim?")))
            return;
        shell::MostraProcessa(QStringLiteral("Aguarde! Visualizando o MDF-e"));
        try {
            visualizaDamdfe(xml);
        } catch (const std::exception &) {
            // a preview that fails shows nothing
        }
        shell::FechaProcessa();
    }
}

// The memos are emptied before any early return, so the XML of the previous CT-e cannot be
// previewed as if it were the current one. A single row, found by FilialLancamento and Controle,
// fills both memos. The dataset stays open afterwards because VisualizarCTe reads CTEAlterado from
// it.
void TForm_EmissaoDeMDFe::CarregaXMLDoCTe()
{
    ClientDataSet *c = ClientDataSet_ViagemManifestoCTe;
    Memo_XMLCTe->clear();
    Memo_XMLFisco->clear();
    if (!c->active() || c->isEmpty())
        return;
    ClientDataSet *x = ClientDataSet_XMLCTe;
    shell::MostraProcessa(QStringLiteral("Aguarde! Resgatando XML do CT-e..."));
    try {
        x->close();
        x->setCommandText(QString::fromUtf8(consulta::XMLDoCTe));
        x->setParam(QStringLiteral("FilialLancamento"), textoDaLinha(c, "FilialLancamento"));
        x->setParam(QStringLiteral("Controle"), textoDaLinha(c, "Controle"));
        x->open();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    if (x->isEmpty())
        return;
    // Blank text is kept away from the formatter and gives an empty memo.
    auto formatado = [](const QString &t) { return t.trimmed().isEmpty() ? QString() : fiscal::FormatarXml(t); };
    Memo_XMLFisco->setPlainText(formatado(x->fieldByName(QStringLiteral("XMLFisco"))->asString()));
    Memo_XMLCTe->setPlainText(formatado(x->fieldByName(QStringLiteral("XML_CTe"))->asString()));
}

// Works from what CarregaXMLDoCTe loaded last. "SIM" in CTEAlterado selects the hidden
// Memo_XMLFisco, and anything else, or no row, the visible memo. If the selected text is blank the
// method returns without opening the wait window.
void TForm_EmissaoDeMDFe::VisualizarCTe()
{
    const bool alterado = ClientDataSet_XMLCTe->active() && !ClientDataSet_XMLCTe->isEmpty() &&
                          textoDaLinha(ClientDataSet_XMLCTe, "CTEAlterado") == QLatin1String("SIM");
    const QString xml = alterado ? Memo_XMLFisco->toPlainText() : Memo_XMLCTe->toPlainText();
    if (xml.trimmed().isEmpty())
        return;
    shell::MostraProcessa(QStringLiteral("Aguarde! Visualizando o CT-e"));
    try {
        visualizaDacte(xml);
    } catch (const std::exception &) {
        // a preview that fails shows nothing
    }
    shell::FechaProcessa();
}

void TForm_EmissaoDeMDFe::AlterarPeso()
{
    // Both weights are passed as typed, with no conversion here; the fields start as "0,000", with
    // a decimal comma.
    alteraPesoDoConhecimento(operacional(), ClientDataSet_ViagemManifestoCTe, Edit_Peso->text(), Edit_PesoCubado->text());
}

void TForm_EmissaoDeMDFe::ContratoDeFrete() { abreContratoDaViagemAtual(); }

// Registers a factory, so the screen, with its queries at opening, is built only when it is asked
// for by this name. The constructor is called without arguments and uses its default connections
// and parent.
void registraTelaDeMDFe()
{
    ui::registerScreen(QStringLiteral("TForm_EmissaoDeMDFe"), [] { return new TForm_EmissaoDeMDFe; });
}

} // namespace cv::manifests::mdfe
