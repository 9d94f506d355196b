#include "shell/Acesso.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace cv::shell {

namespace {
const char *const kMsgServidor = "Houve um problema no acesso ao Servidor, o Sistema será encerrado...\r\rVerifique se o seu servidor é este: ";
const char *const kMsgNegado = "Acesso Negado! Login ou Senha Inválida...";

QString credencial(const QString &login, const QString &senha)
{
    return CredencialEmbaralhada(login, senha).left(200);
}

// A refusal the server explains (too many failed tries, an inactive user) is shown as it says.
bool existeLoginSenha(remote::ConnectionBroker &b, const QString &cred)
{
    try {
        return b.appServer().call(QStringLiteral("ExisteLoginSenha"), {cred, QString()}).toBool();
    } catch (const data::RemoteError &e) {
        if (e.code() != QLatin1String("throttled") && e.code() != QLatin1String("denied"))
            throw;
        ui::showMessage(e.message());
        return false;
    }
}

data::ClientDataSet *novoDataSet(QObject *parent, const char *nome)
{
    auto *ds = new data::ClientDataSet(parent);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(dmConexao().ConnectionBroker_Acesso);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

void abre(data::ClientDataSet &ds, const QString &sql, const QVariantList &params = {})
{
    ds.close();
    ds.setCommandText(sql);
    for (int i = 0; i < params.size(); ++i)
        ds.setParam(QStringLiteral("P%1").arg(i), params[i]);
    ds.open();
}

// The picture across the top of the login dialog.
QPixmap figuraDoLogin()
{
    QPixmap p(360, 70);
    p.fill(QColor(0x1f, 0x3b, 0x63));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"), 20, QFont::Bold);
    g.setFont(f);
    g.drawText(QRect(16, 0, 344, 70), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Carrovelox 3.0"));
    g.setPen(QPen(QColor(0xf2, 0xa9, 0x00), 4));
    g.drawLine(16, 56, 200, 56);
    return p;
}
} // namespace

QString &FilialLembrada()
{
    static QString filial;
    return filial;
}

TForm_Login::TForm_Login(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Login"));
    setWindowTitle(QStringLiteral("Login (Carrovelox 3.0)"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(figuraDoLogin());
    Image1->installEventFilter(this);
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Filial->installEventFilter(this);
    ComboBox_Login = new QComboBox(this);
    ComboBox_Login->setObjectName(QStringLiteral("ComboBox_Login"));
    Edit_Senha = new QLineEdit(this);
    Edit_Senha->setObjectName(QStringLiteral("Edit_Senha"));
    Edit_Senha->setEchoMode(QLineEdit::Password);
    // Upper case as the user types, as the old edit did.
    connect(Edit_Senha, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = Edit_Senha->cursorPosition();
        Edit_Senha->setText(t.toUpper());
        Edit_Senha->setCursorPosition(pos);
    });
    BitBtn_Ok = new QPushButton(QStringLiteral("Acessar"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Ok->setToolTip(QStringLiteral("Entrar no Sistema Carrovelox"));
    BitBtn_Ok->setDefault(true);
    BitBtn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    BitBtn_Cancelar->setToolTip(QStringLiteral("Cancela a Entrada no Sistema Carrovelox"));
    StatusBar_Login = new QStatusBar(this);
    StatusBar_Login->setObjectName(QStringLiteral("StatusBar_Login"));
    StatusBar_Login->setSizeGripEnabled(false);
    StatusBar_Login->showMessage(QStringLiteral("Conectado em"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    form->addRow(QStringLiteral("Login"), ComboBox_Login);
    form->addRow(QStringLiteral("Senha"), Edit_Senha);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn_Ok);
    botoes->addWidget(BitBtn_Cancelar);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Image1);
    auto *meio = new QVBoxLayout;
    meio->setContentsMargins(16, 8, 16, 8);
    meio->addLayout(form);
    meio->addLayout(botoes);
    l->addLayout(meio);
    l->addWidget(StatusBar_Login);

    ClientDataSet_Filial = novoDataSet(this, "ClientDataSet_Filial");
    ClientDataSet_Usuario = novoDataSet(this, "ClientDataSet_Usuario");
    ClientDataSet_Login = novoDataSet(this, "ClientDataSet_Login");

    connect(BitBtn_Ok, &QPushButton::clicked, this, &TForm_Login::BitBtn_OkClick);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &TForm_Login::BitBtn_CancelarClick);

    if (dmConexao().ConnectionBroker_Acesso->connected())
        CarregaLogins();
}

TForm_Login::~TForm_Login() = default;

void TForm_Login::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (dmConexao().ConnectionBroker_Acesso->connected())
        StatusBar_Login->showMessage(QStringLiteral(" Conectado em ") + dmConexao().SocketConnection_Acesso->host());
    ComboBox_Login->setFocus();
}

bool TForm_Login::eventFilter(QObject *o, QEvent *e)
{
    if (o == ComboBox_Filial && e->type() == QEvent::FocusOut)
        ComboBox_FilialExit();
    else if (o == Image1 && e->type() == QEvent::MouseButtonRelease)
        Image1Click();
    return QDialog::eventFilter(o, e);
}

void TForm_Login::CarregaLogins()
{
    abre(*ClientDataSet_Login, QStringLiteral("Select Login from USUARIO where Filial=:P0 or Filial=:P1 or Nivel=:P2 Order By Login"),
         {FilialLembrada(), QStringLiteral("00"), QStringLiteral("9")});
    ComboBox_Login->clear();
    int lembrado = -1;
    for (ClientDataSet_Login->first(); !ClientDataSet_Login->eof(); ClientDataSet_Login->next()) {
        const QString login = ClientDataSet_Login->field(0)->asString().trimmed();
        ComboBox_Login->addItem(login);
        if (login == LoginLembrado.trimmed())
            lembrado = ComboBox_Login->count() - 1;
    }
    ComboBox_Login->setCurrentIndex(lembrado);
}

void TForm_Login::ComboBox_FilialExit()
{
    FilialLembrada() = ComboBox_Filial->currentText().left(2);
    CarregaLogins();
}

void TForm_Login::Image1Click()
{
    if (ComboBox_Login->currentText().trimmed() != QLatin1String("ADMINISTRADOR"))
        return;
    // The server checks what was typed against the picture's shortcut and, when it is, has
    // logged the session in; the shortcut itself never comes here.
    bool entrou = false;
    try {
        entrou = dmConexao().ConnectionBroker_Acesso->appServer()
                     .call(QStringLiteral("SenhaDaImagemDeLogin"), {QStringLiteral("ADMINISTRADOR"), Edit_Senha->text()})
                     .toBool();
    } catch (const data::RemoteError &e) {
        if (e.code() == QLatin1String("throttled"))
            ui::showMessage(e.message());
    }
    if (!entrou)
        return;
    m_entrouPelaImagem = true;
    BitBtn_OkClick();
    m_entrouPelaImagem = false;
}

void TForm_Login::BitBtn_CancelarClick()
{
    Sucesso = false;
    Cancelado = true;
    done(QDialog::Rejected);
}

void TForm_Login::BitBtn_OkClick()
{
    Cancelado = false;
    if (ComboBox_Filial->currentText().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe a Filial de Login"));
        return;
    }
    TConfig &c = Config();
    c.Filial.clear();
    c.Login.clear();
    c.Senha.clear();
    ++Tentativas;
    const QString login = ComboBox_Login->currentText();
    const QString filial = ComboBox_Filial->currentText().left(2);
    Sucesso = m_entrouPelaImagem || existeLoginSenha(*dmConexao().ConnectionBroker_Acesso, credencial(login, Edit_Senha->text()));
    if (!Sucesso) {
        ui::showMessage(QString::fromUtf8(kMsgNegado));
        done(QDialog::Rejected);
        return;
    }
    abre(*ClientDataSet_Filial, QStringLiteral("Select Filial,Sigla from FILIAL where Filial=:P0"), {filial});
    const QString l = login.trimmed();
    if (l != QLatin1String("MASTER") && l != QLatin1String("ADMINISTRADOR")) {
        abre(*ClientDataSet_Usuario, QStringLiteral("Select Filial,Nivel from USUARIO where Login=:P0"), {login});
        const QString filialDoUsuario = ClientDataSet_Usuario->isEmpty() ? QString() : ClientDataSet_Usuario->field(0)->asString();
        const QString filialEscolhida = ClientDataSet_Filial->isEmpty() ? QString() : ClientDataSet_Filial->field(0)->asString();
        const QString nivel = ClientDataSet_Usuario->isEmpty() ? QString() : ClientDataSet_Usuario->field(1)->asString();
        if (filialDoUsuario != filialEscolhida && nivel != QLatin1String("3") && nivel != QLatin1String("9")) {
            ui::showMessage(QStringLiteral("Usuário não pode logar-se nesta Filial!\rEntre em contato com o administrador do "
                                           "Carrovelox\rpara provedênciar o Acesso!"));
            Sucesso = false;
            Cancelado = false;
            done(QDialog::Rejected);
            return;
        }
    }
    c.Filial = cortado(filial, 2);
    c.Login = cortado(l, 15);
    c.Senha = cortado(Edit_Senha->text().trimmed(), 200);
    if (!CarregaSessao(l, filial)) {
        Sucesso = false;
        Cancelado = true;
        done(QDialog::Rejected);
        return;
    }
    gravaLoginLembrado(caminhoDoHostIni(), login, filial);
    done(QDialog::Accepted);
}

bool TForm_Login::PodeFechar()
{
    if (!Sucesso && Cancelado && Tentativas < 4)
        return true;
    if (!Sucesso && !Cancelado) {
        if (Tentativas == 4)
            return true;
        if (Tentativas == 3) {
            ui::showMessage(QStringLiteral("O Usuário não tem Acesso ao Sistema!\rO Sistema será Fechado..."));
            return true;
        }
        ComboBox_Login->setCurrentIndex(-1);
        Edit_Senha->clear();
        ComboBox_Login->setFocus();
        return false;
    }
    return true;
}

void TForm_Login::done(int r)
{
    if (!PodeFechar())
        return;
    QDialog::done(r);
}

void TForm_Login::reject()
{
    // Escape and the window's own close act as the Cancel button.
    BitBtn_CancelarClick();
}

bool SolicitaLogin(const QString &Modulo)
{
    TConfig &c = Config();
    c.Filial.clear();
    c.Login.clear();
    c.Senha.clear();
    const LoginLembrado lembrado = leLoginLembrado(caminhoDoHostIni());
    FilialLembrada() = lembrado.filial;

    remote::ConnectionBroker &broker = *dmConexao().ConnectionBroker_Acesso;
    try {
        if (!broker.connected())
            broker.open();
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8(kMsgServidor) + c.Host);
        SolicitaTermino();
        return false;
    }
    TForm_Login dialogo;
    dialogo.LoginLembrado = lembrado.usuario;
    if (!Modulo.isEmpty())
        dialogo.setWindowTitle(QStringLiteral("Login (Carrovelox) - Módulo ") + Modulo);
    int indice = -1;
    try {
        abre(*dialogo.ClientDataSet_Filial, QStringLiteral("Select Filial,Sigla from FILIAL where Filial<>'FR' order by Filial"));
        for (dialogo.ClientDataSet_Filial->first(); !dialogo.ClientDataSet_Filial->eof(); dialogo.ClientDataSet_Filial->next()) {
            const QString filial = dialogo.ClientDataSet_Filial->field(0)->asString();
            dialogo.ComboBox_Filial->addItem(filial + QLatin1Char(' ') + dialogo.ClientDataSet_Filial->field(1)->asString().trimmed());
            if (filial == FilialLembrada())
                indice = dialogo.ComboBox_Filial->count() - 1;
        }
        dialogo.CarregaLogins();
    } catch (const std::exception &) {
        ui::showMessage(QString::fromUtf8(kMsgServidor) + c.Host);
        SolicitaTermino();
        return false;
    }
    dialogo.ComboBox_Filial->setCurrentIndex(indice);
    const int r = ui::runModal(dialogo);
    if (r != QDialog::Accepted) {
        c.Filial.clear();
        c.Login.clear();
        c.Senha.clear();
    }
    return r == QDialog::Accepted;
}

TForm_Host::TForm_Host(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Host"));
    setWindowTitle(QStringLiteral("Selecione a empresa desejada"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setMinimumWidth(280);
    ListBox_Host = new QListWidget(this);
    ListBox_Host->setObjectName(QStringLiteral("ListBox_Host"));
    ListBox_Host->hide();
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Empresa"), this));
    l->addWidget(ComboBox);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(BitBtn1);
    b->addWidget(BitBtn2);
    l->addLayout(b);
}

QString HostIniDialogos::perguntaTexto(const QString &titulo, const QString &pergunta)
{
    QInputDialog d;
    d.setWindowTitle(titulo);
    d.setLabelText(pergunta);
    d.setInputMode(QInputDialog::TextInput);
    return ui::runModal(d) == QDialog::Accepted ? d.textValue() : QString();
}

int HostIniDialogos::escolheHost(const QString &caption, const QStringList &nomes, int preselecionado, int &escolhido)
{
    TForm_Host d;
    d.setWindowTitle(caption);
    d.ComboBox->addItems(nomes);
    d.ListBox_Host->addItems(nomes);
    d.ComboBox->setCurrentIndex(preselecionado);
    const int r = ui::runModal(d);
    escolhido = d.ComboBox->currentIndex();
    return r == QDialog::Accepted ? escolhido : -1;
}

void HostIniDialogos::solicitaTermino() { SolicitaTermino(); }

QString LeHostIni(const QString &Modulo)
{
    HostIniDialogos ui;
    return LeHostIni(Modulo, Config(), ui, caminhoDoHostIni(), QDate::currentDate());
}

bool VerificaAcesso(const QString &Modulo, remote::SocketConnection &SocketAcesso, QString &SenhaDoBancoDeDados,
                    QString &BancoDeDados, const ArgumentosDoMenu &args, const QString &ticket, const QString &chave)
{
    TConfig &c = Config();
    c.Modulo = Modulo.trimmed();
    if (!args.Host.isEmpty())
        c.Host = args.Host.trimmed();
    else
        c.Host = LeHostIni(Modulo);
    if (c.Porta == 0)
        c.Porta = 211;
    if (c.Host.isEmpty())
        return false;
    c.ServidorAcesso = QStringLiteral("ServidorAcesso.Servidor_Acesso");
    c.ServidorAcessoGuid = QStringLiteral("{A372EC80-4363-48A7-8BA7-B65197CD0098}");
    SocketAcesso.setHost(c.Host);

    // The launcher's ticket stands where the database password stood.
    if (!ticket.isEmpty())
        SenhaDoBancoDeDados = ticket;
    c.SenhaDoBancoDeDados = SenhaDoBancoDeDados;
    c.ChaveDoTicket = ticket.isEmpty() ? QString() : chave;
    c.BancoDeDados = BancoDeDados;
    try {
        dmConexao().conecta(SocketAcesso, true, QStringLiteral("Carrovelox"));
        SenhaDoBancoDeDados = c.SenhaDoBancoDeDados;
        BancoDeDados = c.BancoDeDados;
    } catch (const std::exception &e) {
        const auto *remoto = dynamic_cast<const data::RemoteError *>(&e);
        if (remoto && remoto->code() == QLatin1String("denied")) {
            ui::showMessage(QString::fromUtf8(kMsgNegado));
            return false;
        }
        // Only to name the configured host in the message: nothing is asked here.
        struct SemPerguntas : HostIniInteracao {
            QString perguntaTexto(const QString &, const QString &) override { return {}; }
            int escolheHost(const QString &, const QStringList &, int, int &) override { return -1; }
            void solicitaTermino() override {}
        } silencioso;
        TConfig copia = c;
        QString configurado;
        try {
            configurado = cv::shell::LeHostIni(QString(), copia, silencioso, caminhoDoHostIni(), QDate::currentDate());
        } catch (const std::exception &) {
        }
        ui::showMessage(QString::fromUtf8(kMsgServidor) + configurado);
        return false;
    }

    bool autenticado = false;
    if (!args.Login.isEmpty() && !args.Filial.isEmpty() && (!args.Senha.isEmpty() || !ticket.isEmpty())) {
        bool aceito = false;
        try {
            if (!args.Senha.isEmpty()) {
                const QString cred = credencial(args.Login, args.Senha);
                aceito = SocketAcesso.appServer().call(QStringLiteral("ExisteLoginSenha"), {cred, QString()}).toBool();
            } else {
                // Started by the launcher: its ticket is already logged in; it must be this login's.
                const QString quem = SocketAcesso.appServer().call(QStringLiteral("UsuarioDaSessao")).toString();
                aceito = !quem.isEmpty() && quem.compare(args.Login.trimmed(), Qt::CaseInsensitive) == 0;
            }
        } catch (const std::exception &) {
            aceito = false;
        }
        if (!aceito) {
            ui::showMessage(QString::fromUtf8(kMsgNegado));
            return false;
        }
        autenticado = CarregaSessao(args.Login.trimmed(), args.Filial);
    } else {
        autenticado = SolicitaLogin(Modulo);
    }
    return autenticado && SocketAcesso.connected();
}

} // namespace cv::shell
