#include "shell/Menu.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/CentralDeDownload.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Configuracoes.h"
#include "shell/DadosDaInstalacao.h"
#include "shell/Datas.h"
#include "shell/Despacho.h"
#include "shell/DiversosTela.h"
#include "shell/LogoDeCliente.h"
#include "shell/ModuloConexoes.h"
#include "shell/NavegadorDeTeclas.h"
#include "shell/PaginaWeb.h"
#include "shell/PainelFinanceiro.h"
#include "shell/Sobre.h"
#include "shell/TrocaFilial.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace cv::shell {

namespace {

TFORM_MENU *g_formMenu = nullptr;

const char *const kPerfilDoUsuario =
    "Select UA.Filial,UA.CodigoDoPerfil from UsuariosAcessos UA left join Perfis P on (UA.Filial=P.Filial and "
    "UA.CodigoDoPerfil=P.CodigoDoPerfil) where P.NomeDoModulo=:NomeDoModulo and UA.UserId=:UserId";
const char *const kMenuDoPerfil =
    "Select PA.Id,PA.Parent,PA.DescricaoDoMenu,PA.Comentario,PA.Conta,PA.Form from UsuariosAcessos UA left join PerfisAcessos PA "
    "on (UA.Filial=PA.Filial and UA.CodigoDoPerfil=PA.CodigoDoPerfil) where UA.Filial=:Filial and "
    "UA.CodigoDoPerfil=:CodigoDoPerfil and PA.Id<>:Id";
const char *const kMenuCompleto =
    "Select Id,Parent,DescricaoDoMenu,Comentario,Conta,Form,Endereco from Menu where (NomeDoModulo=:NomeDoModulo or "
    "NomeDoModulo=:Comum) and Id<>:Id";
const char *const kMenuDoMaster =
    "Select Id,Parent,DescricaoDoMenu,Comentario,Conta,Form,Endereco from Menu where NomeDoModulo=:NomeDoModulo or "
    "NomeDoModulo=:Comum";
const char *const kFavoritos =
    "Select UAF.*, M.DescricaoDoMenu, M.Form from UsuariosAcessosFavoritos UAF left join Menu M on (UAF.Id=M.Id) "
    "where UAF.UserId=:UserId and UAF.CodigoDoPerfil=:CodigoDoPerfil";
const char *const kJaFavorito =
    "Select UserId from UsuariosAcessosFavoritos where Id=:Id and Parent=:Parent and UserId=:UserId and "
    "CodigoDoPerfil=:CodigoDoPerfil";

// Download address of the remote-assistance program when it is not installed.
const char *const kBaixarRemoto = "https://www.carrovelox.com.br/suporte/AA_v3.4.exe";

QString texto(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QString::fromLatin1(campo));
    return f ? f->asString() : QString();
}

data::ClientDataSet *novoDataSetMenu(QObject *dono, const char *nome)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QString::fromLatin1(nome));
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

void abreMenu(data::ClientDataSet &ds, const char *sql, std::initializer_list<std::pair<const char *, QString>> params)
{
    ds.close();
    ds.setCommandText(QString::fromLatin1(sql));
    for (const auto &[nome, valor] : params)
        ds.setParam(QString::fromLatin1(nome), valor);
    ds.open();
}

bool semFavoritos(const TConfig &c) { return c.UserId == QLatin1String("0001") || c.UserId == QLatin1String("0002"); }

} // namespace

TFORM_MENU *FORM_MENU() { return g_formMenu; }

void registraTelasDoShell()
{
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    ui::registerScreen(QStringLiteral("TForm_AlteraFilial"), [] { return new TForm_AlteraFilial; });
    ui::registerScreen(QStringLiteral("TForm_CentralDeDownload"), [] { return new TForm_CentralDeDownload; });
    ui::registerScreen(QStringLiteral("TForm_Versao"), [] { return new TForm_Versao; });
    ui::registerScreen(QStringLiteral("TForm_Sobre"), [] { return new TForm_Sobre; });
    ui::registerScreen(QStringLiteral("TForm_LogoDeCliente"), [] { return new TForm_LogoDeCliente; });
    ui::registerScreen(QStringLiteral("TForm_DadosDaInstalacao"), [] { return new TForm_DadosDaInstalacao; });
    ui::registerScreen(QStringLiteral("TForm_Configuracoes"), [] { return new TForm_Configuracoes; });
    TForm_Configuracoes::aberturaNoMenu() = [](const QString &classe, bool &dentro) -> QWidget * {
        TFORM_MENU *menu = FORM_MENU();
        dentro = menu && menu->Image_Principal;
        return dentro ? menu->despacho().abreTela(classe) : nullptr;
    };
    registraPaginasWeb();
}

CaminhoDoMenu caminhoDoMenu(const TConfig &c)
{
    const QString login = c.Login.trimmed();
    if (login == QLatin1String("MASTER"))
        return CaminhoDoMenu::CompletoCom0877;
    if (login == QLatin1String("ADMINISTRADOR") || c.Nivel == QLatin1String("9"))
        return CaminhoDoMenu::Completo;
    return CaminhoDoMenu::Perfil;
}

const QList<Atalho> &atalhos()
{
    static const QList<Atalho> lista = {
        {"Image_Clientes", "Consulta de Clientes", "0002", "0001", "TForm_ClienteConsultaCompleta", nullptr, true},
        {"Image_Cep", "Consulta de Cep's e Ruas", "0003", "0001", "TForm_Cep", nullptr, true},
        {"Image_Cidades", "Consulta de Cidades", "0004", "0001", "TForm_CidadeConsulta", nullptr, true},
        {"Image_Conhecimento2", "Consulta Rápida de Conhecimento", "0006", "0001", "TForm_ConsultaCtrcVantorel", nullptr, true},
        {"Image_TabelaDeFrete", "Consulta Tabela de Frete", "0007", "0001", "TForm_ConsultaTabelaFrete", nullptr, true},
        {"Image_VeiculosMotorista", "Consulta Veículos & Motoristas", "0008", "0001", "TForm_Motorista", "ModoCadastro", true},
        {"Image_ManifestoDeViagem", "Consulta Manifesto de Viagem", "0008", "0001", "TForm_ConsultaDemanifesto", nullptr, true},
        {"Image_OrdemDeColeta", "Consulta Ordens de Coleta", "0009", "0001", "TForm_ColetaConsulta", nullptr, true},
        {"Image1", "Consulta Relação de Entrega", "0010", "0001", "TForm_RelacaoDeEntregaNovoVRK", "Completo", true},
        {"Image_ContasAReceber", "Consulta de Faturas a Receber", "0013", "0001", "TForm_ConsultaFaturas", nullptr, true},
        {"Image_ContasAPagar", "Consulta Faturas a Pagar", "0013", "0001", "TForm_ConsultaConta", "ParaPagamento", true},
        {"Image_PainelGerencial", "Painel Gerencial", "0533", "0001", "TForm_PainelGerencial", nullptr, true},
        {"Image_Conhecimento", "Consulta Completa de Conhecimento", nullptr, nullptr, "TForm_SAC", nullptr, false},
        {"Image_TrocarDeFilial", "Troca de Filial", nullptr, nullptr, "TForm_AlteraFilial", nullptr, true},
    };
    return lista;
}

TFORM_MENU::TFORM_MENU(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FORM_MENU"));
    g_formMenu = this;
    registraTelasDoShell();
    montaTela();
}

TFORM_MENU::~TFORM_MENU()
{
    if (g_formMenu == this)
        g_formMenu = nullptr;
}

void TFORM_MENU::usaConexoes(data::ProviderConnection *acesso, remote::ConnectionBroker *licenca, TConfig *config,
                             const QDate &dataDoServidor)
{
    m_acesso = acesso;
    m_licenca = licenca;
    m_config = config;
    m_dataDoServidor = dataDoServidor;
    m_programa = false;
    for (data::ClientDataSet *ds : findChildren<data::ClientDataSet *>())
        ds->setRemoteServer(m_acesso);
    m_despacho = std::make_unique<Despacho>(Image_Principal, [this] { return imagemPrincipal(); }, *m_config);
}

void TFORM_MENU::montaTela()
{
    setWindowState(Qt::WindowMaximized);
    setStyleSheet(QStringLiteral("QMainWindow { background: white; }"));

    ClientDataSet_Menu = novoDataSetMenu(this, "ClientDataSet_Menu");
    ClientDataSet_MenuFavoritos = novoDataSetMenu(this, "ClientDataSet_MenuFavoritos");
    ClientDataSet_Geral = novoDataSetMenu(this, "ClientDataSet_Geral");
    ClientDataSet_VencidasCP = novoDataSetMenu(this, "ClientDataSet_VencidasCP");
    ClientDataSet_HojeCP = novoDataSetMenu(this, "ClientDataSet_HojeCP");
    ClientDataSet_AVencer = novoDataSetMenu(this, "ClientDataSet_AVencer");
    ClientDataSet_VencidasCR = novoDataSetMenu(this, "ClientDataSet_VencidasCR");
    ClientDataSet_HojeCR = novoDataSetMenu(this, "ClientDataSet_HojeCR");
    ClientDataSet_AVencerCR = novoDataSetMenu(this, "ClientDataSet_AVencerCR");

    // top panel: shortcut pictures and the two panel boxes
    auto *botoes = new QToolBar(this);
    botoes->setObjectName(QStringLiteral("RzPanel_Botoes"));
    botoes->setMovable(false);
    addToolBar(Qt::TopToolBarArea, botoes);
    for (const Atalho &a : atalhos()) {
        auto *b = new QToolButton(botoes);
        b->setObjectName(QString::fromLatin1(a.imagem));
        b->setToolTip(QString::fromUtf8(a.dica));
        b->setText(QString::fromUtf8(a.dica).replace(QLatin1Char('&'), QStringLiteral("&&")));   // no mnemonic
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setAutoRaise(true);
        const QString nome = b->objectName();
        connect(b, &QToolButton::clicked, this, [this, nome] { abreAtalho(nome); });
        botoes->addWidget(b);
        m_atalhos << b;
    }
    auto extra = [&](const char *nome, const char *dica, auto slot) {
        auto *b = new QToolButton(botoes);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        b->setText(QString::fromUtf8(dica));
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        botoes->addWidget(b);
        m_atalhos << b;
    };
    extra("Image_Ajuda", "Obter Ajuda On-Line", [this] { iniciaAssistenciaRemota(); });
    extra("Image_AAV3", "Ajuda On-Line", [this] { iniciaAssistenciaRemota(); });
    extra("Image_Sobre", "Sobre Carrovelox 3.0", [this] { Image_SobreClick(); });
    extra("Image_Impressoras", "Impressoras", [this] {
        ConfiguraImpressora(this, QStringLiteral("PrinterSetupDialog_Menu"));
    });
    extra("RzURLLabel_Central", "Central de Download", [this] { abreCentralDeDownload(); });
    extra("Image_SaiDoSistema", "Fechar o Carrovelox 3.0", [this] { close(); });
    extra("RzSizePanel_MenuHotSpot", "«", [this] { RzSizePanel_MenuHotSpotClick(); });
    RzCheckBox_CP = new QCheckBox(QStringLiteral("Mostrar Obrigações a Pagar"), botoes);
    RzCheckBox_CP->setObjectName(QStringLiteral("RzCheckBox_CP"));
    connect(RzCheckBox_CP, &QCheckBox::clicked, this, &TFORM_MENU::RzCheckBox_CPClick);
    botoes->addWidget(RzCheckBox_CP);
    RzCheckBox_CR = new QCheckBox(QStringLiteral("Mostrar Recebimentos"), botoes);
    RzCheckBox_CR->setObjectName(QStringLiteral("RzCheckBox_CR"));
    connect(RzCheckBox_CR, &QCheckBox::clicked, this, &TFORM_MENU::RzCheckBox_CRClick);
    botoes->addWidget(RzCheckBox_CR);

    // side panel: tree and favourites
    auto *divisor = new QSplitter(this);
    RzSizePanel_Menu = new QWidget(divisor);
    RzSizePanel_Menu->setObjectName(QStringLiteral("RzSizePanel_Menu"));
    auto *lado = new QVBoxLayout(RzSizePanel_Menu);
    lado->setContentsMargins(0, 0, 0, 0);
    RzLabel_Modulo = new QLabel(RzSizePanel_Menu);
    RzLabel_Modulo->setObjectName(QStringLiteral("RzLabel_Modulo"));
    lado->addWidget(RzLabel_Modulo);
    const QString amarelo = QStringLiteral("background: #FFFFE1;");
    dxDBTreeView_Menu = new QTreeWidget(RzSizePanel_Menu);
    dxDBTreeView_Menu->setObjectName(QStringLiteral("dxDBTreeView_Menu"));
    dxDBTreeView_Menu->setHeaderHidden(true);
    dxDBTreeView_Menu->setStyleSheet(amarelo);
    dxDBTreeView_Menu->setToolTip(QStringLiteral("Menu's Disponíveis"));
    dxDBTreeView_Menu->setContextMenuPolicy(Qt::CustomContextMenu);
    lado->addWidget(dxDBTreeView_Menu, 3);
    auto *panelFav = new QWidget(RzSizePanel_Menu);
    panelFav->setObjectName(QStringLiteral("Panel_Favoritos"));
    auto *pf = new QHBoxLayout(panelFav);
    pf->setContentsMargins(2, 2, 2, 2);
    CheckBox_Favoritos = new QCheckBox(QStringLiteral("Menu's Favoritos"), panelFav);
    CheckBox_Favoritos->setObjectName(QStringLiteral("CheckBox_Favoritos"));
    CheckBox_Favoritos->setChecked(true);
    pf->addWidget(CheckBox_Favoritos);
    lado->addWidget(panelFav);
    RzSizePanel_Favoritos = new QWidget(RzSizePanel_Menu);
    RzSizePanel_Favoritos->setObjectName(QStringLiteral("RzSizePanel_Favoritos"));
    auto *fv = new QVBoxLayout(RzSizePanel_Favoritos);
    fv->setContentsMargins(0, 0, 0, 0);
    DBGrid_Favoritos = new QTableView(RzSizePanel_Favoritos);
    DBGrid_Favoritos->setObjectName(QStringLiteral("DBGrid_Favoritos"));
    DBGrid_Favoritos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Favoritos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Favoritos->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Favoritos->setStyleSheet(amarelo);
    DBGrid_Favoritos->verticalHeader()->hide();
    DBGrid_Favoritos->horizontalHeader()->setStretchLastSection(true);
    DBGrid_Favoritos->setContextMenuPolicy(Qt::CustomContextMenu);
    m_modeloFavoritos = new data::DataSetModel(DBGrid_Favoritos);
    m_modeloFavoritos->setDataSet(ClientDataSet_MenuFavoritos);
    m_modeloFavoritos->setColumns({{QStringLiteral("DescricaoDoMenu"), QStringLiteral("Descrição do Menu"), 206, {}}});
    m_modeloFavoritos->setReadOnly(true);
    DBGrid_Favoritos->setModel(m_modeloFavoritos);
    fv->addWidget(DBGrid_Favoritos);
    lado->addWidget(RzSizePanel_Favoritos, 1);
    connect(CheckBox_Favoritos, &QCheckBox::toggled, RzSizePanel_Favoritos, &QWidget::setVisible);

    Image_Principal = new QMdiArea(divisor);
    Image_Principal->setObjectName(QStringLiteral("Image_Principal"));
    const QPixmap fundo = ImagemDaInstalacao(QStringLiteral("Principal"));
    Image_Principal->setBackground(fundo.isNull() ? QBrush(Qt::white) : QBrush(fundo));
    // a screen whose fields need more than a small display (1366x768) scrolls into reach
    Image_Principal->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Image_Principal->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    divisor->addWidget(RzSizePanel_Menu);
    divisor->addWidget(Image_Principal);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({236, 1000});
    setCentralWidget(divisor);

    const char *paineis[] = {"Mensagem.:", "Filial", "Usuário", "Data", "Descrição do Menu"};
    const int larguras[] = {500, 150, 180, 150, 50};
    for (int i = 0; i < 5; ++i) {
        m_status[i] = new QLabel(QString::fromUtf8(paineis[i]), this);
        m_status[i]->setMinimumWidth(larguras[i]);
        statusBar()->addWidget(m_status[i], i == 4 ? 1 : 0);
    }
    statusBar()->setObjectName(QStringLiteral("StatusBar_Principal"));

    PopupMenu_Adiocionar = new QMenu(this);
    PopupMenu_Adiocionar->setObjectName(QStringLiteral("PopupMenu_Adiocionar"));
    Adicionar_Favoritos = PopupMenu_Adiocionar->addAction(QStringLiteral("Adicionar no Meus Menu's Favoritos"));
    Adicionar_Favoritos->setObjectName(QStringLiteral("Adicionar_Favoritos"));
    Adicionar_Favoritos->setEnabled(false);
    PopupMenu_Adiocionar->addSeparator();
    PopupMenu_Adiocionar->addAction(QStringLiteral("Fechar"));
    connect(Adicionar_Favoritos, &QAction::triggered, this, &TFORM_MENU::Adicionar_FavoritosClick);

    PopupMenu_Remover = new QMenu(this);
    PopupMenu_Remover->setObjectName(QStringLiteral("PopupMenu_Remover"));
    Removerdos_Favoritos = PopupMenu_Remover->addAction(QStringLiteral("Remover Item dos Favoritos"));
    Removerdos_Favoritos->setObjectName(QStringLiteral("Removerdos_Favoritos"));
    PopupMenu_Remover->addSeparator();
    Ordem_Alfabtica = PopupMenu_Remover->addAction(QStringLiteral("Ordem Alfabética"));
    Ordem_Alfabtica->setObjectName(QStringLiteral("Ordem_Alfabtica"));
    PopupMenu_Remover->addSeparator();
    PopupMenu_Remover->addAction(QStringLiteral("Fechar"));
    Removerdos_Favoritos->setEnabled(false);
    Ordem_Alfabtica->setEnabled(false);
    connect(Removerdos_Favoritos, &QAction::triggered, this, &TFORM_MENU::Removerdos_FavoritosClick);

    connect(dxDBTreeView_Menu, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (QTreeWidgetItem *item = dxDBTreeView_Menu->itemAt(p))
            dxDBTreeView_Menu->setCurrentItem(item);   // right click selects
        Adicionar_Favoritos->setEnabled(!texto(*ClientDataSet_Menu, "Form").trimmed().isEmpty() && !semFavoritos(*m_config));
        PopupMenu_Adiocionar->popup(dxDBTreeView_Menu->viewport()->mapToGlobal(p));
    });
    connect(DBGrid_Favoritos, &QTableView::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu_Remover->popup(DBGrid_Favoritos->viewport()->mapToGlobal(p)); });
    connect(dxDBTreeView_Menu, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            vaiParaLinha(item->data(0, Qt::UserRole).toString());
    });
    connect(dxDBTreeView_Menu, &QTreeWidget::itemDoubleClicked, this, [this] { dxDBTreeView_ContaDblClick(false); });
    connect(DBGrid_Favoritos, &QTableView::doubleClicked, this, [this] { dxDBTreeView_ContaDblClick(true); });
    // the favourite moved to by mouse or keys is the one removed or opened
    connect(DBGrid_Favoritos->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) {
        if (i.isValid())
            m_modeloFavoritos->setCurrentRow(i.row());
    });

    ClientDataSet_Menu->afterScroll = [this](data::ClientDataSet &ds) {
        setPainelDeStatus(4, QStringLiteral("Descrição do Menu -> ") + texto(ds, "Comentario"));
    };

    auto *consultaDeCtrc = new QAction(QStringLiteral("Consulta Rápida de Conhecimento"), this);
    consultaDeCtrc->setObjectName(QStringLiteral("Action_ConsultaDeCtrc"));
    consultaDeCtrc->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(consultaDeCtrc, &QAction::triggered, this, [this] { abreAtalho(QStringLiteral("Image_Conhecimento2")); });
    addAction(consultaDeCtrc);
    RzSizePanel_Menu->installEventFilter(this);

    m_navegador = new NavegadorDeTeclas(this);
    m_navegador->setObjectName(QStringLiteral("KeyNavigator_Coleta"));
    m_navegador->listasDoMenu();

    // The program's own connections until a test or embedding gives others.
    m_config = &Config();
}

QRect TFORM_MENU::imagemPrincipal() const { return Image_Principal->viewport()->rect(); }

int TFORM_MENU::janelasFilhas() const { return Image_Principal->subWindowList().size(); }

QWidget *TFORM_MENU::atalhoBotao(const QString &imagem) const { return findChild<QToolButton *>(imagem); }

bool TFORM_MENU::recolhido() const { return RzSizePanel_Menu->maximumWidth() == 8; }

QString TFORM_MENU::painelDeStatus(int i) const { return i >= 0 && i < 5 ? m_status[i]->text() : QString(); }

void TFORM_MENU::setPainelDeStatus(int i, const QString &t)
{
    if (i >= 0 && i < 5)
        m_status[i]->setText(t);
}

void TFORM_MENU::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!m_exibido) {
        m_exibido = true;
        FormShow();
    }
}

void TFORM_MENU::FormShow()
{
    TConfig &c = *m_config;
    if (m_programa) {
        TdmConexao &dm = dmConexao();
        m_acesso = dm.ConnectionBroker_Acesso;
        m_licenca = dm.ConnectionBroker_Licenca;
        for (data::ClientDataSet *ds : findChildren<data::ClientDataSet *>())
            ds->setRemoteServer(m_acesso);
        m_despacho = std::make_unique<Despacho>(Image_Principal, [this] { return imagemPrincipal(); }, c);
        if (!ConectaServidoresDoModulo(dm, c, m_dataDoServidor)) {
            close();
            return;
        }
    }
    setWindowTitle(legendaDoMenu(c));
    setPainelDeStatus(0, textoConexao(c));
    setPainelDeStatus(1, textoFilial(c));
    setPainelDeStatus(2, textoUsuario(c));
    setPainelDeStatus(3, DiaDaSemana(m_dataDoServidor));
    if (QWidget *troca = atalhoBotao(QStringLiteral("Image_TrocarDeFilial")))
        troca->setVisible(mostraTrocaDeFilial(c));

    try {
        CarregaMenu();
        CarregaFavoritos();
    } catch (const std::exception &) {
        // as the original's empty exception handler: the window stays, the tree stays empty
    }
    const QString modulo = c.Modulo.trimmed();
    const QString login = c.Login.trimmed();
    Image_Principal->setToolTip(QStringLiteral("Módulo ") + modulo);
    dxDBTreeView_Menu->setToolTip(QStringLiteral("Itens de Menu Disponíveis para o Usuário ") + login + QStringLiteral(" no Módulo ") + c.Modulo);
    DBGrid_Favoritos->setToolTip(QStringLiteral("Itens de Menu(s) Favorito(s) Disponíveis para o Usuário ") + login
                                 + QStringLiteral(" no Módulo ") + c.Modulo);
    RzLabel_Modulo->setText(QStringLiteral("Módulo ") + c.Modulo);

    if (m_programa) {
        m_vigia = new VigiaConexao(dmConexao(), c, this);
        connect(m_vigia, &VigiaConexao::statusPanel0, this, [this](const QString &t) { setPainelDeStatus(0, t); });
        m_vigia->inicia();
    }
    if (c.MostrarPagar.trimmed() == QLatin1String("SIM")) {
        RzCheckBox_CP->setChecked(true);
        RzCheckBox_CPClick();
    }
    if (c.MostrarReceber.trimmed() == QLatin1String("SIM")) {
        RzCheckBox_CR->setChecked(true);
        RzCheckBox_CRClick();
    }
}

void TFORM_MENU::CarregaMenu()
{
    TConfig &c = *m_config;
    const QString modulo = c.Modulo.trimmed();
    switch (caminhoDoMenu(c)) {
    case CaminhoDoMenu::Perfil: {
        abreMenu(*ClientDataSet_Geral, kPerfilDoUsuario, {{"NomeDoModulo", modulo}, {"UserId", c.UserId}});
        ClientDataSet_Geral->first();
        const QString filial = ClientDataSet_Geral->isEmpty() ? QString() : texto(*ClientDataSet_Geral, "Filial");
        c.CodigoDoPerfil = ClientDataSet_Geral->isEmpty() ? QString() : texto(*ClientDataSet_Geral, "CodigoDoPerfil");
        abreMenu(*ClientDataSet_Menu, kMenuDoPerfil, {{"Filial", filial}, {"CodigoDoPerfil", c.CodigoDoPerfil}, {"Id", QStringLiteral("0877")}});
        break;
    }
    case CaminhoDoMenu::Completo:
        abreMenu(*ClientDataSet_Menu, kMenuCompleto, {{"NomeDoModulo", modulo}, {"Comum", QStringLiteral("Comum")}, {"Id", QStringLiteral("0877")}});
        break;
    case CaminhoDoMenu::CompletoCom0877:
        abreMenu(*ClientDataSet_Menu, kMenuDoMaster, {{"NomeDoModulo", modulo}, {"Comum", QStringLiteral("Comum")}});
        break;
    }
    Adicionar_Favoritos->setEnabled(!semFavoritos(c) && !menuVazio());
    montaArvore();
}

bool TFORM_MENU::menuVazio() const { return !ClientDataSet_Menu->active() || ClientDataSet_Menu->isEmpty(); }

void TFORM_MENU::montaArvore()
{
    dxDBTreeView_Menu->blockSignals(true);
    dxDBTreeView_Menu->clear();
    data::ClientDataSet &ds = *ClientDataSet_Menu;
    QHash<QString, QTreeWidgetItem *> porId;
    QList<QPair<QTreeWidgetItem *, QString>> itens;
    const data::Field *id = ds.findField(QStringLiteral("Id"));
    const data::Field *parent = ds.findField(QStringLiteral("Parent"));
    const data::Field *descricao = ds.findField(QStringLiteral("DescricaoDoMenu"));
    for (int r = 0; id && r < ds.recordCount(); ++r) {
        auto *item = new QTreeWidgetItem;
        const QString chave = ds.valueAt(r, id).toString().trimmed();
        item->setText(0, ds.valueAt(r, descricao).toString().trimmed());
        item->setData(0, Qt::UserRole, chave);
        porId.insert(chave, item);
        itens.append({item, ds.valueAt(r, parent).toString().trimmed()});
    }
    // a row whose parent is not loaded shows at the first level
    for (const auto &[item, pai] : itens) {
        QTreeWidgetItem *p = porId.value(pai);
        if (p && p != item)
            p->addChild(item);
        else
            dxDBTreeView_Menu->addTopLevelItem(item);
    }
    if (itens.isEmpty() && m_config) {
        // An empty tree would look like a fault; say why it is empty.
        auto *aviso = new QTreeWidgetItem({QStringLiteral("Seu perfil não dá acesso a nenhum item do módulo ") + m_config->Modulo.trimmed()});
        aviso->setFlags(Qt::NoItemFlags);
        dxDBTreeView_Menu->addTopLevelItem(aviso);
    }
    dxDBTreeView_Menu->blockSignals(false);
}

void TFORM_MENU::vaiParaLinha(const QString &id)
{
    if (ClientDataSet_Menu->active())
        ClientDataSet_Menu->locate(QStringLiteral("Id"), id);
}

LinhaDoMenu TFORM_MENU::linhaAtual() const
{
    const data::ClientDataSet &ds = *ClientDataSet_Menu;
    if (menuVazio())
        return {};
    return {texto(ds, "Id"), texto(ds, "Parent"), texto(ds, "DescricaoDoMenu"), texto(ds, "Comentario"), texto(ds, "Conta"), texto(ds, "Form")};
}

void TFORM_MENU::CarregaFavoritos()
{
    const TConfig &c = *m_config;
    abreMenu(*ClientDataSet_MenuFavoritos, kFavoritos, {{"UserId", c.UserId}, {"CodigoDoPerfil", c.CodigoDoPerfil}});
    ClientDataSet_MenuFavoritos->setIndexFieldNames(QStringLiteral("DescricaoDoMenu"));
    favoritosAbertos();
}

void TFORM_MENU::favoritosAbertos()
{
    const bool tem = ClientDataSet_MenuFavoritos->active() && !ClientDataSet_MenuFavoritos->isEmpty();
    Removerdos_Favoritos->setEnabled(tem);
    Ordem_Alfabtica->setEnabled(tem);
}

void TFORM_MENU::Adicionar_FavoritosClick()
{
    const TConfig &c = *m_config;
    if (c.CodigoDoPerfil.trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("O Usuário ") + c.Login.trimmed() + QStringLiteral(" não esta cadastrado em nenhum perfil")
                        + QLatin1Char('\n') + QStringLiteral("para o Modulo ") + c.Modulo.trimmed()
                        + QStringLiteral(" e não poderá criar Menus Favoritos"));
        return;
    }
    const LinhaDoMenu linha = linhaAtual();
    if (linha.Id.isEmpty())
        return;
    try {
        abreMenu(*ClientDataSet_Geral, kJaFavorito,
             {{"Id", linha.Id}, {"Parent", linha.Parent}, {"UserId", c.UserId}, {"CodigoDoPerfil", c.CodigoDoPerfil}});
        if (!ClientDataSet_Geral->isEmpty()) {
            ui::showMessage(QStringLiteral("Você já possui este item nos Favoritos deste Módulo"));
            return;
        }
        m_licenca->appServer().call(QStringLiteral("AdicionarFavorito"), {c.UserId, c.CodigoDoPerfil, linha.Id, linha.Parent});
        CarregaFavoritos();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TFORM_MENU::Removerdos_FavoritosClick()
{
    data::ClientDataSet &fav = *ClientDataSet_MenuFavoritos;
    if (!fav.active() || fav.isEmpty())
        return;
    const TConfig &c = *m_config;
    try {
        m_licenca->appServer().call(QStringLiteral("RemoverFavorito"),
                                    {c.UserId, c.CodigoDoPerfil, texto(fav, "Id"), texto(fav, "Parent")});
        CarregaFavoritos();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TFORM_MENU::RzSizePanel_MenuHotSpotClick()
{
    // the hot spot toggles the panel first; a user who collapses it wants it to hide again
    // after each choice, one who opens it wants it to stay
    if (recolhido()) {
        RzSizePanel_Menu->setMinimumWidth(0);
        RzSizePanel_Menu->setMaximumWidth(QWIDGETSIZE_MAX);
        if (auto *divisor = qobject_cast<QSplitter *>(centralWidget()))
            divisor->setSizes({236, qMax(1, divisor->width() - 236)});
    } else {
        RzSizePanel_Menu->setMinimumWidth(8);
        RzSizePanel_Menu->setMaximumWidth(8);
    }
    m_config->MenuFixo = recolhido() ? QStringLiteral("NAO") : QStringLiteral("SIM");
}

void TFORM_MENU::recolheMenu()
{
    if (m_config->MenuFixo.trimmed() == QLatin1String("NAO")) {
        RzSizePanel_Menu->setMaximumWidth(8);
        RzSizePanel_Menu->setMinimumWidth(8);
    }
}

void TFORM_MENU::dxDBTreeView_ContaDblClick(bool doFavoritos)
{
    LinhaDoMenu linha;
    if (doFavoritos) {
        data::ClientDataSet &fav = *ClientDataSet_MenuFavoritos;
        if (!fav.active() || fav.isEmpty())
            return;
        const QString id = texto(fav, "Id"), parent = texto(fav, "Parent");
        if (ClientDataSet_Menu->active()
            && ClientDataSet_Menu->locate(QStringLiteral("Id;Parent"), QVariantList{id, parent}, data::LocateOption::PartialKey)) {
            linha = linhaAtual();
        } else {
            // the favourite's row is no longer in the menu: its own screen still opens
            linha = {id, parent, texto(fav, "DescricaoDoMenu"), {}, {}, texto(fav, "Form")};
        }
    } else {
        linha = linhaAtual();
    }
    recolheMenu();
    if (m_despacho)
        m_despacho->despacha(linha);
}

void TFORM_MENU::abreAtalho(const QString &imagem)
{
    const Atalho *a = nullptr;
    for (const Atalho &x : atalhos())
        if (imagem == QLatin1String(x.imagem))
            a = &x;
    if (!a || !m_despacho)
        return;
    if (a->id) {
        // The right behind a shortcut is the one behind the tree: the menu row it names, or
        // any loaded row that opens the same screen (menu ids differ between modules).
        const QString form = QString::fromLatin1(a->classe).mid(1);
        if (menuVazio()
            || (!ClientDataSet_Menu->locate(QStringLiteral("Id;Parent"), QVariantList{QString::fromLatin1(a->id), QString::fromLatin1(a->parent)},
                                            data::LocateOption::PartialKey)
                && !ClientDataSet_Menu->locate(QStringLiteral("Form"), form, data::LocateOption::CaseInsensitive))) {
            ui::showMessage(QStringLiteral("Desculpe! Seu Perfil não dá acesso a este item,\rFavor entrar em contato com o Administrador do Sistema."));
            return;
        }
    }
    if (a->recolheMenu)
        recolheMenu();
    QVariantMap ajustes;
    if (a->ajuste)
        ajustes[QString::fromLatin1(a->ajuste)] = false;
    if (!m_despacho->abreTela(QString::fromLatin1(a->classe), ajustes))
        ui::showMessage(QString::fromUtf8(kMensagemNaoConfigurado));
}

void TFORM_MENU::painelFinanceiro(bool pagar, bool marcado)
{
    TConfig &c = *m_config;
    QCheckBox *caixa = pagar ? RzCheckBox_CP : RzCheckBox_CR;
    const QString nome = pagar ? QStringLiteral("TForm_Form_CP") : QStringLiteral("TForm_Form_CR");
    const QString qual = pagar ? QStringLiteral("Pagar") : QStringLiteral("Receber");
    auto grava = [&](const QString &valor) {
        try {
            m_licenca->appServer().call(QStringLiteral("GravaMostrarFinanceiro"), {qual, valor});
            (pagar ? c.MostrarPagar : c.MostrarReceber) = valor;
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    };
    if (!marcado) {
        if (QWidget *aberto = ui::findOpenScreen(Image_Principal, nome))
            aberto->close();
        grava(QStringLiteral("NAO"));
        return;
    }
    if ((pagar ? c.InfoFinanceiraCP : c.InfoFinanceiraCR).trimmed() != QLatin1String("SIM")) {
        ui::showMessage(QStringLiteral("Seu usuário não esta configurado para mostrar estes dados!"));
        caixa->setChecked(false);
        painelFinanceiro(pagar, false);
        return;
    }
    auto *painel = qobject_cast<PainelFinanceiro *>(ui::findOpenScreen(Image_Principal, nome));
    if (painel) {
        ui::bringToFront(painel);
    } else {
        if (pagar)
            painel = new TForm_Form_CP(ClientDataSet_VencidasCP, ClientDataSet_HojeCP, ClientDataSet_AVencer, m_dataDoServidor, c);
        else
            painel = new TForm_Form_CR(ClientDataSet_VencidasCR, ClientDataSet_HojeCR, ClientDataSet_AVencerCR, m_dataDoServidor, c);
        painel->setProperty("cvScreenClass", nome);
        QMdiSubWindow *sub = ui::openInMdi(Image_Principal, painel);
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
        sub->resize(631, 221);
        sub->move(4, pagar ? 8 : 238);
        sub->show();
        // the lists are reread for a new window
        for (int i = 0; i < 3; ++i)
            painel->dataSet(Pagina(i))->close();
    }
    grava(QStringLiteral("SIM"));
    painel->mostraHoje();
}

void TFORM_MENU::RzCheckBox_CPClick() { painelFinanceiro(true, RzCheckBox_CP->isChecked()); }
void TFORM_MENU::RzCheckBox_CRClick() { painelFinanceiro(false, RzCheckBox_CR->isChecked()); }

void TFORM_MENU::abreCentralDeDownload()
{
    if (m_despacho && !m_despacho->abreTela(QStringLiteral("TForm_CentralDeDownload")))
        ui::showMessage(QString::fromUtf8(kMensagemNaoConfigurado));
}

void TFORM_MENU::Image_SobreClick()
{
    recolheMenu();
    if (QWidget *aberto = ui::findOpenScreen(Image_Principal, QStringLiteral("TForm_Sobre"))) {
        ui::bringToFront(aberto);
        return;
    }
    auto *sobre = new TForm_Sobre(this);
    sobre->setAttribute(Qt::WA_DeleteOnClose);
    sobre->show();
}

void TFORM_MENU::iniciaAssistenciaRemota()
{
    const QString programa = os::installFolder() + QStringLiteral("/AA_v3.4.exe");
    if (QFile::exists(programa))
        QProcess::startDetached(programa, {}, os::installFolder());
    else
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(kBaixarRemoto)));
}

bool TFORM_MENU::eventFilter(QObject *obj, QEvent *e)
{
    if (obj == RzSizePanel_Menu && e->type() == QEvent::Enter && m_config->MenuFixo.trimmed() == QLatin1String("NAO")
        && RzSizePanel_Menu->width() == 236 && !menuVazio())
        setPainelDeStatus(4, QStringLiteral("Descrição do Menu -> ") + texto(*ClientDataSet_Menu, "Comentario"));
    return QMainWindow::eventFilter(obj, e);
}

void TFORM_MENU::keyPressEvent(QKeyEvent *e)
{
    // A key a work screen left unhandled is not the main window's: Escape there would end the program.
    const QWidget *foco = QApplication::focusWidget();
    if (foco && Image_Principal->isAncestorOf(foco) && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_F1)) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        iniciaAssistenciaRemota();
        return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        try {
            CapturaTela();
        } catch (const std::exception &ex) {
            ui::showMessage(QString::fromStdString(ex.what()));
        }
        return;
    }
    QMainWindow::keyPressEvent(e);
}

} // namespace cv::shell
