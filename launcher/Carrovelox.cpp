/*
 * Builds the launcher's main window and carries out its clicks: starting modules, opening
 * registers, editing the host settings and showing the help menu. Conecta comes first and opens
 * the connections and reads the version rows; Entra then logs the user in, from arguments or from
 * the login screen, and fills the session labels. Clicks on plain labels reach their actions
 * through one event filter and a map from widget to action. The first module started after a
 * connection triggers the version checks, which share the rows read by Conecta and a flag saying
 * they were done. Starting programs, updating, closing and opening addresses go through function
 * members, so a handler does not depend on how these are done.
 */
#include "launcher/Carrovelox.h"
#include "launcher/EditorHostIni.h"

#include "launcher/ArvoreDeMenu.h"
#include "launcher/AtualizaTudo.h"
#include "launcher/SenhaAlteracao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Acesso.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/HostIni.h"
#include "shell/Processa.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStatusBar>
#include <QIcon>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace cv::launcher {

// The first text is the title shown, the second the module name given to AbreModulo and used in
// the tile's object name, so accents belong only in the first. The constructor pairs these entries
// by index with its subtitles, icons and colours; moving an entry means moving it in all four
// lists.
const TileDeModulo TilesDeModulo[8] = {
    {"Coleta", "Coleta"},           {"Comercial", "Comercial"},     {"Contabil", "Contabil"},
    {"Financeiro", "Financeiro"},   {"Gerencial", "Gerencial"},     {"Logística", "Logistica"},
    {"Operacional", "Operacional"}, {"Distribuição", "Distribuicao"},
};

namespace {

const char *kMsgServidor = "Houve um problema no acesso ao Servidor, o Sistema será encerrado...\r\rVerifique se o seu servidor é este: ";
const char *kMsgDados = "Houve um problema no acesso aos dados\rO Sistema será encerrado...";
// Where the remote-assistance program is offered for download.
const char *kEnderecoSuporte = "https://www.carrovelox.com.br/suporte";

// A picture drawn here: a rounded plate in the tile's colour with its initial.
QPixmap figura(const QColor &cor, const QString &texto, int lado);

// The picture of a tile or selector: the icon theme's, drawn letters where the theme lacks it.
QPixmap icone(const char *nome, const QColor &cor, const QString &texto, int lado)
{
    const QIcon i = QIcon::fromTheme(QString::fromLatin1(nome));
    return i.isNull() ? figura(cor, texto, lado) : i.pixmap(lado, lado);
}

QPixmap figura(const QColor &cor, const QString &texto, int lado)
{
    QPixmap p(lado, lado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Everything scales with the side: 40 pixels give a 36-pixel plate with a corner radius of 8
    // and letters 16 pixels high.
    path.addRoundedRect(QRectF(2, 2, lado - 4, lado - 4), lado / 5.0, lado / 5.0);
    QLinearGradient grad(0, 0, 0, lado);
    grad.setColorAt(0, cor.lighter(130));
    grad.setColorAt(1, cor.darker(115));
    g.fillPath(path, grad);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(lado * 2 / 5);
    g.setFont(f);
    // Up to two characters are drawn, so "Ajuda" shows "Aj" and the exit picture its single "X".
    g.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, texto.left(2));
    return p;
}

QString textoDaData(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

shell::TdmConexao &conexao() { return shell::dmConexao(); }

// Reads the rows of a generic-provider query on a broker.
void abre(data::ClientDataSet &ds, remote::ConnectionBroker &broker, const QString &sql, const QVariantList &params = {})
{
    // Callers reuse one dataset for several queries, as leVersoes and Entra do, so the previous
    // one is closed before the command changes.
    ds.close();
    ds.setRemoteServer(&broker);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(sql);
    // Values are bound by position: the first goes to P0, the second to P1, and the SQL text has
    // to use exactly these names.
    for (int i = 0; i < params.size(); ++i)
        ds.setParam(QStringLiteral("P%1").arg(i), params[i]);
    ds.open();
}

// Keeps one window per instance name. An open window with that object name is restored from
// minimised and brought to the front; otherwise a new one is created, and nothing happens if
// createScreen returns null. A window closed by the user is deleted, so the next call builds a
// fresh one.
void abreTela(const QString &classe, const QString &instancia)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == instancia) {
            w->setWindowState(Qt::WindowNoState);
            w->show();
            w->raise();
            w->activateWindow();
            return;
        }
    QWidget *w = ui::createScreen(classe);
    if (!w)
        return;
    // The object name is the key the search above looks for; without it each click would open
    // another window.
    w->setObjectName(instancia);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowState(Qt::WindowNoState);
    w->show();
}

} // namespace

TForm_Carrovelox::TForm_Carrovelox(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form_Carrovelox"));
    registraTelasDoLauncher();
    setWindowTitle(QStringLiteral("Carrovelox 3.0 - Sistema de Gestão de Transporte e Logística"));
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("TForm_Carrovelox, QWidget#Fundo { background: white; }"));
    pastaDoPrograma = QCoreApplication::applicationDirPath();
    // Defaults for the actions that reach outside this window. The handlers call the members, so
    // assigning another function changes the effect without touching a handler.
    abreEndereco = [](const QString &e) { QDesktopServices::openUrl(QUrl::fromUserInput(e)); };
    encerra = [this] { close(); };
    editaHostIni = [this](const QString &caminho) {
        EditorHostIni editor(caminho, this);
        ui::runModal(editor);
    };
    // Uses the Licenca broker, so Conecta must have opened that connection first. The dialog lives
    // on the stack and the call returns when the modal run ends, which makes several outdated
    // files update one after another.
    atualiza = [this](const LinhaVersao &l) {
        // the server fetches the files with its own account, which never reaches a workstation
        TForm_AtualizaTudo janela(l, std::make_unique<TransportePeloServidor>(*conexao().ConnectionBroker_Licenca), this);
        ui::runModal(janela);
    };

    // the tiles' pictures come from the desktop's icon theme, or from the one the set-up installs
    // (a desktop-less session has no theme, or only the bare "hicolor", and may not even look
    // in the system's icon folders)
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
        QStringList pastas = QIcon::themeSearchPaths();
        for (const QString &p : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                          QStandardPaths::LocateDirectory))
            if (!pastas.contains(p))
                pastas << p;
        // Has to happen before the first call of icone below, which chooses between theme picture
        // and drawn letters at once; pictures already made would not change with the theme.
        QIcon::setThemeSearchPaths(pastas);
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    }

    auto *fundo = new QWidget(this);
    fundo->setObjectName(QStringLiteral("Fundo"));
    fundo->setAutoFillBackground(true);
    QPalette pal = fundo->palette();
    pal.setColor(QPalette::Window, Qt::white);
    fundo->setPalette(pal);
    setCentralWidget(fundo);
    auto *raiz = new QVBoxLayout(fundo);

    // header: logo (menu register for MASTER) and exit
    auto *topo = new QHBoxLayout;
    Image_Logo = new QLabel(fundo);
    Image_Logo->setObjectName(QStringLiteral("Image_Logo"));
    Image_Logo->setText(QStringLiteral("<span style='font-size:22pt;font-weight:bold;color:#1f4e8c'>Carrovelox</span>"
                                       "<span style='font-size:22pt;color:#e07b00'> 3.0</span>"));
    ligaClique(Image_Logo, [this] { LogoClick(); });
    Image_Sair = new QLabel(fundo);
    Image_Sair->setObjectName(QStringLiteral("Image_Sair"));
    Image_Sair->setPixmap(icone("application-exit", QColor(0xc0, 0x39, 0x2b), QStringLiteral("X"), 40));
    Image_Sair->setProperty("icone", QStringLiteral("application-exit"));
    Image_Sair->setToolTip(QStringLiteral("Sair"));
    ligaClique(Image_Sair, [this] { SairClick(); });
    topo->addWidget(Image_Logo);
    topo->addStretch();
    topo->addWidget(Image_Sair);
    raiz->addLayout(topo);

    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);
    auto *esquerda = new QVBoxLayout;
    corpo->addLayout(esquerda);
    // The number given to each selector is a tab index and must agree with the order in which the
    // pages are added below. Ajuda is 3 in both places, and SelecionaPagina also relies on 3 to
    // load the help tree.
    esquerda->addWidget(criaSeletor(Image_Modulos, QStringLiteral("Image_Modulos"), QStringLiteral("Módulos"),
                                    QStringLiteral("Aplicativos do Sistema"), 0, QColor(0x1f, 0x4e, 0x8c), "applications-other"));
    esquerda->addWidget(criaSeletor(Image_Usuario, QStringLiteral("Image_Usuario"), QStringLiteral("Usuários"),
                                    QStringLiteral("Controle de Usuários"), 1, QColor(0x2e, 0x8b, 0x57), "system-users"));
    esquerda->addWidget(criaSeletor(Image_Configuracao, QStringLiteral("Image_Configuracao"), QStringLiteral("Configurações"),
                                    QStringLiteral("Configurações do Sistema"), 2, QColor(0x6c, 0x6c, 0x6c), "preferences-system"));
    esquerda->addWidget(criaSeletor(Image_Ajuda, QStringLiteral("Image_Ajuda"), QStringLiteral("Ajuda"),
                                    QStringLiteral("Help do Sistema"), 3, QColor(0xe0, 0x7b, 0x00), "help-contents"));
    esquerda->addWidget(criaSeletor(Image_Sobre, QStringLiteral("Image_Sobre"), QStringLiteral("Sobre"),
                                    QStringLiteral("Sobre a Vantorel"), 4, QColor(0x7b, 0x3f, 0x9e), "help-about"));
    esquerda->addSpacing(12);
    // Creates a caption and a value label and stores only the value in the member passed by
    // reference. The caption is reachable through its object name, the value's name plus
    // "_Titulo", which mostraBancoDeDados uses to change the database caption.
    const auto sessao = [&](QLabel *&valor, const char *nome, const QString &rotulo) {
        auto *l = new QLabel(rotulo, fundo);
        l->setObjectName(QString::fromLatin1(nome) + QStringLiteral("_Titulo"));
        l->setStyleSheet(QStringLiteral("color:#555"));
        valor = new QLabel(fundo);
        valor->setObjectName(QString::fromLatin1(nome));
        valor->setStyleSheet(QStringLiteral("font-weight:bold"));
        esquerda->addWidget(l);
        esquerda->addWidget(valor);
    };
    sessao(Label_Usuario, "Label_Usuario", QStringLiteral("Usuário"));
    sessao(Label_Filial, "Label_Filial", QStringLiteral("Filial"));
    sessao(Label_Servidor, "Label_Servidor", QStringLiteral("Servidor"));
    sessao(Label_Porta, "Label_Porta", QStringLiteral("Porta"));
    // the engine is named once the server has told it (after the login)
    sessao(Label_BaseDeDados, "Label_BaseDeDados", QStringLiteral("Base de Dados"));
    esquerda->addStretch();

    RzPageControl_Selector = new QTabWidget(fundo);
    RzPageControl_Selector->setObjectName(QStringLiteral("RzPageControl_Selector"));
    corpo->addWidget(RzPageControl_Selector, 1);
    // Adds the page with an empty tab text and stores it in the member; the loop below sets the
    // titles by index, so titulos follows the order of these calls.
    const auto pagina = [&](QWidget *&w, const char *nome) {
        w = new QWidget;
        w->setObjectName(QString::fromLatin1(nome));
        RzPageControl_Selector->addTab(w, QString());
    };
    pagina(TabSheet_Modulos, "TabSheet_Modulos");
    pagina(TabSheet_Usuarios, "TabSheet_Usuarios");
    pagina(TabSheet_Configuracoes, "TabSheet_Configuracoes");
    pagina(TabSheet_Ajuda, "TabSheet_Ajuda");
    pagina(TabSheet_Sobre, "TabSheet_Sobre");
    static const char *titulos[] = {"Módulos", "Usuários", "Configurações", "Ajuda", "Sobre"};
    for (int k = 0; k < RzPageControl_Selector->count(); ++k)
        RzPageControl_Selector->setTabText(k, QString::fromUtf8(titulos[k]));

    // module tiles
    auto *gm = new QGridLayout(TabSheet_Modulos);
    // Indexed like TilesDeModulo, as are icones and cores below: entry 3 is Financeiro in each of
    // them.
    const QStringList subs[8] = {
        {QStringLiteral("Emissão e Impressão"), QStringLiteral("Coletas")},
        {QStringLiteral("Cadastro de Clientes"), QStringLiteral("Tabelas e Cotações")},
        {QStringLiteral("Integração Contabil"), QStringLiteral("com outros Sistemas")},
        {QStringLiteral("Contas a Pagar e"), QStringLiteral("Contas a Receber")},
        {QStringLiteral("Relatórios Gerenciais")},
        {QStringLiteral("Armazenagem")},
        {QStringLiteral("Transferência e "), QStringLiteral("Distribuição entre Filiais")},
        {QStringLiteral("Distribuição de Material"), QStringLiteral("Promocional")},
    };
    static const char *icones[8] = {"document-print", "contact-new", "accessories-calculator", "accessories-dictionary",
                                    "x-office-spreadsheet", "emblem-package", "network-transmit-receive", "emblem-mail"};
    const QColor cores[8] = {QColor(0x1f, 0x77, 0xb4), QColor(0x2c, 0xa0, 0x2c), QColor(0x8c, 0x56, 0x4b), QColor(0xd6, 0x27, 0x28),
                             QColor(0x94, 0x67, 0xbd), QColor(0xff, 0x7f, 0x0e), QColor(0x17, 0xbe, 0xcf), QColor(0xbc, 0xbd, 0x22)};
    for (int i = 0; i < 8; ++i) {
        // A local copy for the lambda, which runs long after this loop has ended.
        const QString modulo = QString::fromUtf8(TilesDeModulo[i].modulo);
        QWidget *t = criaTile(QString::fromUtf8(TilesDeModulo[i].titulo), subs[i], cores[i], [this, modulo] { AbreModulo(modulo); }, icones[i]);
        t->setObjectName(QStringLiteral("Tile_") + modulo);
        // Fills two columns row by row: index 5, Logística, lands in row 2, column 1.
        gm->addWidget(t, i / 2, i % 2);
    }

    auto *gu = new QGridLayout(TabSheet_Usuarios);
    gu->addWidget(criaTile(QStringLiteral("Usuários"), {QStringLiteral("Cadastro de Usuários")}, QColor(0x2e, 0x8b, 0x57), [this] { UsuariosClick(); }, "system-users"), 0, 0);
    gu->addWidget(criaTile(QStringLiteral("Perfil"), {QStringLiteral("Perfil de Usuário")}, QColor(0x3c, 0x9d, 0x6a), [this] { PerfilClick(); }, "user-info"), 0, 1);
    gu->addWidget(criaTile(QStringLiteral("Senhas"), {QStringLiteral("Gerenciamento de Senhas")}, QColor(0x4f, 0xaf, 0x7d), [this] { SenhasClick(); }, "dialog-password"), 1, 0);
    // The empty third row takes the spare height, so the tiles stay together at the top of the
    // page.
    gu->setRowStretch(2, 1);

    auto *gc = new QGridLayout(TabSheet_Configuracoes);
    gc->addWidget(criaTile(QStringLiteral("Servidor"), {QStringLiteral("Configuração do "), QStringLiteral("Servidor de Acesso")}, QColor(0x6c, 0x6c, 0x6c), [this] { ServidorClick(); }, "preferences-system-network"), 0, 0);
    gc->addWidget(criaTile(QStringLiteral("CarroveloxUpDate"), {QStringLiteral("Atualização do Carrovelox")}, QColor(0x55, 0x55, 0x88), [this] { AtualizacaoClick(); }, "system-software-update"), 0, 1);
    gc->addWidget(criaTile(QStringLiteral("Suporte OnLine"), {QStringLiteral("Solicitação de "), QStringLiteral("Suporte OnLIne")}, QColor(0x88, 0x55, 0x55), [this] { SuporteClick(); }, "help-browser"), 1, 0);
    gc->setRowStretch(2, 1);

    auto *ga = new QVBoxLayout(TabSheet_Ajuda);
    dxDBTreeView_Menu = new cv::ui::DataTreeView(TabSheet_Ajuda);
    dxDBTreeView_Menu->setObjectName(QStringLiteral("dxDBTreeView_Menu"));
    dxDBTreeView_Menu->setHeaderHidden(true);
    dxDBTreeView_Menu->setToolTip(QStringLiteral("Menu's Disponíveis"));
    RzURLLabel_Endereco = new QLabel(TabSheet_Ajuda);
    RzURLLabel_Endereco->setObjectName(QStringLiteral("RzURLLabel_Endereco"));
    RzURLLabel_Endereco->setStyleSheet(QStringLiteral("color:blue;text-decoration:underline"));
    RzURLLabel_Endereco->setCursor(Qt::PointingHandCursor);
    // The label is empty until a node with an address is selected, and a click on it then does
    // nothing.
    ligaClique(RzURLLabel_Endereco, [this] {
        if (!RzURLLabel_Endereco->text().isEmpty())
            abreEndereco(RzURLLabel_Endereco->text());
    });
    // The item is null when no node is current, for example once the tree has been emptied, and
    // the address is blanked with it. PapelId + 1 is the role that holds the row's Endereco.
    connect(dxDBTreeView_Menu, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        RzURLLabel_Endereco->setText(item ? item->data(0, PapelId + 1).toString().trimmed() : QString());
    });
    connect(dxDBTreeView_Menu, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const QString e = item->data(0, PapelId + 1).toString().trimmed();
        if (!e.isEmpty())
            abreEndereco(e);
    });
    ga->addWidget(dxDBTreeView_Menu, 1);
    ga->addWidget(RzURLLabel_Endereco);

    auto *gs = new QVBoxLayout(TabSheet_Sobre);
    auto *sobre = new QLabel(QStringLiteral("<h2>Carrovelox 3.0</h2><p>Sistema de Gestão de Transporte e Logística.</p>"
                                            "<p>Coletas, conhecimentos, manifestos, faturamento, financeiro e "
                                            "relatórios gerenciais de transportadoras com várias filiais.</p>"),
                             TabSheet_Sobre);
    sobre->setWordWrap(true);
    gs->addWidget(sobre);
    gs->addStretch();

    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(m_status);
    RzPageControl_Selector->setCurrentIndex(1);
    RzPageControl_Selector->setCurrentIndex(0);
    resize(900, 620);
}

TForm_Carrovelox::~TForm_Carrovelox() = default;

// Gives a click action to widgets such as QLabel that have no clicked signal. The window becomes
// the widget's event filter and looks the action up by the widget's address; a second call for the
// same widget replaces its action.
void TForm_Carrovelox::ligaClique(QWidget *w, std::function<void()> acao)
{
    w->installEventFilter(this);
    w->setCursor(Qt::PointingHandCursor);
    m_cliques.insert(w, std::move(acao));
}

// Reacts to the release of the left button on a registered widget and consumes that event, even if
// the action threw. Other events, and widgets missing from the map, get the normal treatment.
bool TForm_Carrovelox::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        const auto it = m_cliques.constFind(o);
        if (it != m_cliques.cend()) {
            // Copied out of the map, so the function being run stays alive whatever happens to the
            // map while a modal window opened by the action processes events.
            const auto acao = it.value();
            // exceptions escaping a tile are dropped, as the application handler does
            try {
                acao();
            } catch (...) {
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

// Builds one entry of the left column and hands the picture label back through the reference. The
// result has no parent yet; the layout it is added to gives it one.
QWidget *TForm_Carrovelox::criaSeletor(QLabel *&imagem, const QString &nome, const QString &titulo, const QString &subtitulo,
                                       int pagina, QColor cor, const char *tema)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    h->setContentsMargins(2, 2, 2, 2);
    imagem = new QLabel(w);
    imagem->setObjectName(nome);
    imagem->setPixmap(icone(tema, cor, titulo, 36));
    // Records the theme icon asked for, which the pixmap alone would not tell, since it may be the
    // drawn replacement.
    imagem->setProperty("icone", QString::fromLatin1(tema));
    auto *textos = new QVBoxLayout;
    auto *t = new QLabel(QStringLiteral("<b>%1</b>").arg(titulo), w);
    auto *s = new QLabel(subtitulo, w);
    s->setStyleSheet(QStringLiteral("color:#666"));
    textos->addWidget(t);
    textos->addWidget(s);
    h->addWidget(imagem);
    h->addLayout(textos);
    h->addStretch();
    // The filter sees only widgets it was installed on, so picture, title and subtitle are each
    // connected to the same page.
    for (QWidget *c : {static_cast<QWidget *>(imagem), static_cast<QWidget *>(t), static_cast<QWidget *>(s)})
        ligaClique(c, [this, pagina] { SelecionaPagina(pagina); });
    return w;
}

// Builds a tile with a picture, a title and one label per entry of sub. The picture has the same
// object name in each tile, so look for it inside one tile and not in the whole window. The caller
// sets the name of the tile itself.
QWidget *TForm_Carrovelox::criaTile(const QString &titulo, const QStringList &sub, QColor cor, std::function<void()> acao, const char *tema)
{
    auto *w = new QWidget;
    auto *h = new QHBoxLayout(w);
    auto *img = new QLabel(w);
    img->setObjectName(QStringLiteral("Imagem"));
    img->setPixmap(icone(tema, cor, titulo, 56));
    img->setProperty("icone", QString::fromLatin1(tema));
    auto *v = new QVBoxLayout;
    // The title is placed inside rich text, so it is escaped first; a "<" in it would otherwise be
    // read as markup.
    auto *t = new QLabel(QStringLiteral("<span style='font-size:13pt;font-weight:bold'>%1</span>").arg(titulo.toHtmlEscaped()), w);
    v->addWidget(t);
    QList<QWidget *> clicaveis{img, t};
    for (const QString &s : sub) {
        auto *l = new QLabel(s, w);
        l->setStyleSheet(QStringLiteral("color:#555"));
        v->addWidget(l);
        clicaveis << l;
    }
    v->addStretch();
    h->addWidget(img);
    h->addLayout(v, 1);
    // Each label gets its own copy of the action, so the empty space between labels does not
    // react.
    for (QWidget *c : clicaveis)
        ligaClique(c, acao);
    return w;
}

// Each selector click checks the launcher's own version first, which may start the update program
// and close this window. The help tree is read again each time its page is chosen, so it shows the
// current menu rows.
void TForm_Carrovelox::SelecionaPagina(int pagina)
{
    VerificaVersaoConsole();
    if (pagina == 3)
        CarregaAjuda();
    RzPageControl_Selector->setCurrentIndex(pagina);
}

// Both VERSAO reads are allowed before the login: they happen once, at creation.
static void leVersoes(TForm_Carrovelox &f)
{
    // Cleared first, so a second Conecta does not append the same rows again, and a launcher row
    // that has gone leaves no old date behind.
    f.VersaoAtualiza.clear();
    f.VersaoConsole = QDateTime();
    data::ClientDataSet ds;
    for (const char *sql : {"Select * From VERSAO where Modulo='Carrovelox'", "Select * From VERSAO where Modulo<>'Carrovelox'"}) {
        abre(ds, *conexao().ConnectionBroker_Acesso, QString::fromLatin1(sql));
        for (ds.first(); !ds.eof(); ds.next()) {
            LinhaVersao l;
            l.Modulo = ds.fieldByName(QStringLiteral("Modulo"))->asString();
            l.UltimaVersao = ds.fieldByName(QStringLiteral("UltimaVersao"))->asDateTime();
            l.ForcaAtualizacao = ds.fieldByName(QStringLiteral("ForcaAtualizacao"))->asString();
            l.Arquivo = ds.fieldByName(QStringLiteral("Arquivo"))->asString();
            l.Pasta = ds.fieldByName(QStringLiteral("Pasta"))->asString();
            l.PastaFTP = ds.fieldByName(QStringLiteral("PastaFTP"))->asString();
            l.Sha256 = ds.fieldByName(QStringLiteral("Sha256"))->asString();
            // The name decides again here, ignoring case and outer spaces, because the database
            // may compare differently: a row named "CARROVELOX" can come back from the second
            // query and must still count as the launcher, not as a module file to download.
            if (l.Modulo.trimmed().compare(QLatin1String("Carrovelox"), Qt::CaseInsensitive) == 0)
                f.VersaoConsole = l.UltimaVersao;
            else
                f.VersaoAtualiza.append(l);
        }
    }
}

// Opens what is needed before anyone has logged in: the access connection, then the licence
// connection, then the version rows. False means the launcher cannot go on; a message was shown
// unless the cause was that no host is configured.
bool TForm_Carrovelox::Conecta()
{
    shell::TConfig &c = shell::Config();
    // A new connection may bring other version rows, so the next module start has to check them
    // again.
    VersoesVerificadas = false;
    c.ServidorAcesso = QStringLiteral("ServidorLicencas.Server_Licencas");
    c.ServidorAcessoGuid = QStringLiteral("{F3D72825-4A66-441C-9B40-DB0830A1314C}");
    // Gives up only if both the ini entry and the host already in the configuration are blank;
    // either one is enough to try the connection.
    if (shell::LeHostIni(QStringLiteral("Console")).trimmed().isEmpty() && c.Host.trimmed().isEmpty())
        return false;
    shell::MostraProcessa(QStringLiteral("Aguarde! Abrindo conexão com o Banco de Dados."));
    QDate data;
    try {
        conexao().conecta(*conexao().SocketConnection_Acesso, true, QStringLiteral("Carrovelox"));
        // The call makes the server answer once, so one that accepts the connection but cannot
        // serve a request ends in the same message as one that is not there. The date is shown in
        // the status bar below.
        data = conexao().ConnectionBroker_Acesso->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
        // The waiting window is closed on the failing and on the succeeding path, and here before
        // the message appears.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(kMsgServidor) + c.Host);
        return false;
    }
    shell::FechaProcessa();
    m_status->showMessage(QStringLiteral("Data do Servidor ") + textoDaData(data));
    try {
        conexao().conecta(*conexao().SocketConnection_Licenca, false);
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8(kMsgDados));
        return false;
    }
    // The version rows are optional: if reading them fails, the connection still counts as good,
    // and only rows read before the failure can lead to an update.
    try {
        leVersoes(*this);
    } catch (const std::exception &) {
    }
    return true;
}

// Logs in without a screen when login, password and branch are all given, and through the login
// screen if one of them is missing or empty. The given values are checked in order: the branch
// exists, the user may use it, the server accepts the password, the session loads. The first
// failure returns false.
bool TForm_Carrovelox::Entra(const QStringList &argumentos)
{
    shell::TConfig &c = shell::Config();
    Label_Servidor->setText(c.Host);
    Label_Porta->setText(QString::number(c.Porta));
    Label_BaseDeDados->setText(c.BancoDeDados.trimmed());
    // value() returns an empty string for an index past the end, so a short argument list simply
    // leads to the login screen.
    const QString login = argumentos.value(0), senha = argumentos.value(1), filial = argumentos.value(2);
    remote::ConnectionBroker &acesso = *conexao().ConnectionBroker_Acesso;
    if (!login.isEmpty() && !senha.isEmpty() && !filial.isEmpty()) {
        const QString l = login.trimmed().toUpper();
        data::ClientDataSet ds;
        abre(ds, acesso, QStringLiteral("Select Filial from FILIAL where Filial=:P0"), {filial.trimmed()});
        if (ds.isEmpty()) {
            ui::showMessage(QStringLiteral("A Filial passada como Parametro não existe!\rO Sistema será encerrado..."));
            return false;
        }
        // MASTER and ADMINISTRADOR may enter at any existing branch. Others need it to be their
        // own or to have Nivel 3: a user of branch 02 asking for 01 is refused with Nivel 9 and
        // let through with Nivel 3.
        if (l != QLatin1String("MASTER") && l != QLatin1String("ADMINISTRADOR")) {
            abre(ds, acesso, QStringLiteral("Select Filial,Nivel from USUARIO where Login=:P0"), {l});
            if (ds.fieldByName(QStringLiteral("Filial"))->asString().trimmed() != filial.trimmed()
                && ds.fieldByName(QStringLiteral("Nivel"))->asString().trimmed() != QLatin1String("3")) {
                ui::showMessage(QStringLiteral("Usuário não pode logar-se nesta Filial!\rEntre em contato com o administrador do Carrovelox\rpara provedênciar o Acesso!"));
                return false;
            }
        }
        bool ok = false;
        try {
            ok = conexao().ConnectionBroker_Licenca->appServer()
                     .call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(l, senha.trimmed()), QString()})
                     .toBool();
        } catch (const data::RemoteError &e) {
            // too many failed tries, an inactive user: the server says which
            ui::showMessage(e.message());
            return false;
        }
        // Reached when the server answered without an error but did not confirm the pair; a
        // refusal with a reason of its own arrives as the RemoteError above.
        if (!ok) {
            ui::showMessage(QStringLiteral("Acesso Negado! Login ou Senha Inválida..."));
            return false;
        }
        // The session is loaded only after the password was accepted, because the labels and the
        // permission checks of the handlers read from it.
        if (!shell::CarregaSessao(l, filial))
            return false;
    } else if (!shell::SolicitaLogin(QString())) {
        return false;
    }
    try {
        // Conecta opened this connection already, so it is opened again only if it is no longer
        // connected after the login.
        if (!conexao().ConnectionBroker_Licenca->connected())
            conexao().conecta(*conexao().SocketConnection_Licenca, false);
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8(kMsgDados));
        return false;
    }
    // c refers to the shared configuration, so these lines show what the login has just stored
    // there and not the values from the start of the method.
    Label_Filial->setText(c.Filial);
    Label_Usuario->setText(c.Login);
    mostraBancoDeDados();
    return true;
}

// Starts a module with the current session. Before the first start after a connection the outdated
// files are updated, so the module runs from the new file; later starts skip this, because
// VerificaVersaoModulos sets VersoesVerificadas. A failed start is reported with the text the
// starter left in erro.
void TForm_Carrovelox::AbreModulo(const QString &Modulo)
{
    const QString modulo = moduloDoBotao(Modulo);
    if (!VersoesVerificadas) {
        VerificaVersaoConsole();
        VerificaVersaoModulos();
    }
    shell::FechaProcessa();
    QString erro;
    const Inicio inicio = inicioDoModulo(shell::Config(), modulo, pastaDoPrograma);
    if (!iniciador(inicio, &erro))
        ui::showMessage(QStringLiteral("Houve um problema na Execusão do Modulo\r") + erro);
}

void TForm_Carrovelox::VerificaVersaoConsole()
{
    // The running program's file name is looked for in pastaDoPrograma, which need not be the
    // folder it was started from if that member has been changed.
    const QString proprio = QDir(pastaDoPrograma).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!launcherDesatualizado(VersaoConsole, proprio))
        return;
    // the outside update program is a setting of the installation; none ships
    const QString programa = qEnvironmentVariable("CARROVELOX_ATUALIZA");
    if (programa.isEmpty())
        return;
    Inicio i;
    i.programa = programa;
    // No session ticket is added to this environment, unlike in AtualizacaoClick; this check can
    // also run when no user is involved.
    i.ambiente = QProcessEnvironment::systemEnvironment();
    // The launcher closes only if the update program did start; otherwise it carries on in its
    // present version without a message.
    if (iniciador(i, nullptr))
        encerra();
}

// Offers each outdated module file to the update action, one at a time. A row whose path
// caminhoLocal refuses is skipped before any download.
void TForm_Carrovelox::VerificaVersaoModulos()
{
    for (const LinhaVersao &l : std::as_const(VersaoAtualiza)) {
        const QString caminho = caminhoLocal(l);
        if (caminho.isEmpty() || !arquivoDesatualizado(l, caminho))
            continue;
        // A failure with one file must not keep the remaining rows from being updated or the
        // module from starting.
        try {
            if (atualiza)
                atualiza(l);
        } catch (...) {
        }
    }
    // Set even if an update failed, so the rows are tried once per connection and not before each
    // module.
    VersoesVerificadas = true;
}

void TForm_Carrovelox::CarregaAjuda()
{
    // Emptied before the query, so a failed read leaves a blank page instead of nodes from an
    // earlier visit.
    dxDBTreeView_Menu->clear();
    RzURLLabel_Endereco->clear();
    data::ClientDataSet ds;
    try {
        abre(ds, *conexao().ConnectionBroker_Acesso,
             QStringLiteral("Select Id,Parent,DescricaoDoMenu,Comentario,Conta,Form,Endereco from Menu where NomeDoModulo=:P0 and NomeDoModulo<>:P1"),
             {QStringLiteral("Ajuda"), QStringLiteral("Comum")});
    } catch (const std::exception &) {
        return;
    }
    preencheArvore(dxDBTreeView_Menu, ds);
}

// Adds the engine's name to the caption next to the database name. The caption is found by the
// object name the constructor gave it; a blank answer leaves it as it was.
void TForm_Carrovelox::mostraBancoDeDados()
{
    auto *titulo = findChild<QLabel *>(QStringLiteral("Label_BaseDeDados_Titulo"));
    try {
        const QString motor = conexao().ConnectionBroker_Acesso->appServer().call(QStringLiteral("BancoDeDadosDoServidor")).toString();
        if (titulo && !motor.trimmed().isEmpty())
            titulo->setText(QStringLiteral("Base de Dados ") + motor.trimmed());
    } catch (const std::exception &) {
        // an older server that cannot tell leaves the plain caption
    }
}

// MASTER may leave at any time, and for that login the search for open modules is not even made.
// Other users have to close their modules first. The closing itself goes through encerra, which by
// default closes this window.
void TForm_Carrovelox::SairClick()
{
    if (shell::Config().Login.trimmed() != QLatin1String("MASTER") && algumMenuAberto(pastaDeExecucao())) {
        ui::showMessage(QStringLiteral("Você precisa fechar todos os Módulos que estão Aberto \rno momento para depois fechar o Console do Carrovelox!"));
        return;
    }
    encerra();
}

// An existing file goes straight to the editor. Without one, the user is asked first, and a yes
// hands the work to LeHostIni.
void TForm_Carrovelox::ServidorClick()
{
    const QString ini = shell::caminhoDoHostIni();
    if (QFileInfo::exists(ini)) {
        editaHostIni(ini);
        return;
    }
    if (ui::askYesNo(QStringLiteral("Arquivo de configuração não foi encontrado! Deseja criar um agora?")))
        shell::LeHostIni(QString());
}

// Updates outdated module files if that has not been done since the connection, even where no
// outside program is configured. If CARROVELOX_UPDATE names one, it is started with arguments that
// count by position: login, the place of the password, branch, host and program name.
void TForm_Carrovelox::AtualizacaoClick()
{
    if (!VersoesVerificadas)
        VerificaVersaoModulos();
    const QString programa = qEnvironmentVariable("CARROVELOX_UPDATE");
    if (programa.isEmpty())
        return;
    const shell::TConfig &c = shell::Config();
    Inicio i;
    i.programa = programa;
    // the stored credential is a hash on the server now: the ticket stands for it
    i.argumentos = {c.Login.trimmed(), QString(), c.Filial.trimmed(), c.Host, QStringLiteral("CarroveloxUpDate")};
    // The session ticket travels in the environment, so it does not appear among the arguments.
    i.ambiente = ambienteComOTicket(c);
    iniciador(i, nullptr);
}

// Looks for the assistance program in the installation folder, not in pastaDoPrograma. If it is
// there it is started, and a failure to start shows nothing; if not, the user may have the
// download page opened.
void TForm_Carrovelox::SuporteClick()
{
    const QString programa = QDir(os::installFolder()).filePath(QStringLiteral("AA_v3.4.exe"));
    if (QFileInfo::exists(programa)) {
        Inicio i;
        i.programa = programa;
        i.ambiente = QProcessEnvironment::systemEnvironment();
        iniciador(i, nullptr);
        return;
    }
    if (ui::askYesNo(QStringLiteral("Você não possui o Software de comunicação para o suporte,\rDeseja Baixa-lo Agora?")))
        abreEndereco(QString::fromLatin1(kEnderecoSuporte));
}

// The permission comes from the session and has to be exactly SIM after trimming; a blank or
// lower-case value counts as no permission.
void TForm_Carrovelox::UsuariosClick()
{
    if (shell::Config().CadastraUsuario.trimmed() != QLatin1String("SIM")) {
        ui::showMessage(QStringLiteral("Você não tem Permissão de Cadastrar novos Usuários\rEntre em contato com o Administrador do Sistema..."));
        return;
    }
    abreTela(QStringLiteral("TForm_UsuarioCadastro"), QStringLiteral("Form_UsuarioCadastro"));
}

// Here the login itself decides, not a permission field. The comparison is case-sensitive and fits
// the upper-case login that Entra passes on from its arguments.
void TForm_Carrovelox::PerfilClick()
{
    const QString l = shell::Config().Login.trimmed();
    if (l != QLatin1String("ADMINISTRADOR") && l != QLatin1String("MASTER")) {
        ui::showMessage(QStringLiteral("Você não tem Permissão de Cadastrar novos Perfis\rEntre em contato com o Administrador do Sistema..."));
        return;
    }
    abreTela(QStringLiteral("TForm_PerfilCadastro"), QStringLiteral("Form_PerfilCadastro"));
}

void TForm_Carrovelox::SenhasClick()
{
    abreTela(QStringLiteral("TForm_SenhaAlteracao"), QStringLiteral("Form_SenhaAlteracao"));
}

// Opens the menu register for MASTER; for other users the logo does nothing and says nothing.
void TForm_Carrovelox::LogoClick()
{
    if (shell::Config().Login.trimmed() != QLatin1String("MASTER"))
        return;
    try {
        // Conecta does not open the Faturamento connection, so it is made here on demand. If that
        // fails, the register is not shown.
        conexao().conecta(*conexao().SocketConnection_Faturamento, true, QStringLiteral("Carrovelox"));
    } catch (const std::exception &) {
        return;
    }
    abreTela(QStringLiteral("TForm_CadastroDeMenu"), QStringLiteral("Form_CadastroDeMenu"));
}

} // namespace cv::launcher
