#include "launcher/SenhaAlteracao.h"

#include "launcher/MenuCadastro.h"
#include "launcher/PerfilCadastro.h"
#include "launcher/UsuarioCadastro.h"

#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/FieldExit.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace cv::launcher {

namespace {
QLineEdit *senha(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setEchoMode(QLineEdit::Password);
    e->setMaxLength(15);
    // typed in upper case, as every stored password is
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        if (t != t.toUpper()) {
            const int pos = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(pos);
        }
    });
    return e;
}
} // namespace

TForm_SenhaAlteracao::TForm_SenhaAlteracao(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_SenhaAlteracao"));
    setWindowTitle(QStringLiteral("Alteração de Senha"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    const shell::TConfig &c = shell::Config();
    const QString login = c.Login.trimmed();
    m_administrador = login == QLatin1String("ADMINISTRADOR") || login == QLatin1String("MASTER");

    auto *v = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    v->addLayout(form);
    ComboBox_Usuario = new QComboBox(this);
    ComboBox_Usuario->setObjectName(QStringLiteral("ComboBox_Usuario"));
    Label_Login = new QLabel(login, this);
    Label_Login->setObjectName(QStringLiteral("Label_Login"));
    form->addRow(QStringLiteral("Usuário"), m_administrador ? static_cast<QWidget *>(ComboBox_Usuario) : Label_Login);
    (m_administrador ? static_cast<QWidget *>(Label_Login) : ComboBox_Usuario)->hide();
    Edit_SenhaAtual = senha(this, "Edit_SenhaAtual");
    Label_SenhaAtual = new QLabel(QStringLiteral("Digite a Senha Atual"), this);
    form->addRow(Label_SenhaAtual, Edit_SenhaAtual);
    Edit_NovaSenha = senha(this, "Edit_NovaSenha");
    form->addRow(QStringLiteral("Nova Senha"), Edit_NovaSenha);
    Edit_Confirmacao = senha(this, "Edit_Confirmacao");
    form->addRow(QStringLiteral("Confirme a Nova Senha"), Edit_Confirmacao);
    auto *botoes = new QHBoxLayout;
    Button_Alterar = new QPushButton(QStringLiteral("Alterar"), this);
    Button_Alterar->setObjectName(QStringLiteral("Button_Alterar"));
    Button_Fechar = new QPushButton(QStringLiteral("Fechar"), this);
    Button_Fechar->setObjectName(QStringLiteral("Button_Fechar"));
    botoes->addStretch();
    botoes->addWidget(Button_Alterar);
    botoes->addWidget(Button_Fechar);
    v->addLayout(botoes);
    Label_Rodape = new QLabel(QStringLiteral(" Filial (") + c.Filial + QStringLiteral(") Usuário Logado (") + login + QStringLiteral(")"), this);
    v->addWidget(Label_Rodape);
    StatusBar = new QStatusBar(this);
    v->addWidget(StatusBar);
    if (m_licenca && m_licenca->connected() && m_licenca->connection())
        StatusBar->showMessage(QStringLiteral(" Conectado em ") + m_licenca->connection()->host());

    connect(Button_Alterar, &QPushButton::clicked, this, [this] { Altera(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // leaving the confirmation changes the password as "Alterar" does; closing changes nothing
    ui::onFieldExit(Edit_Confirmacao, [this] { Altera(); }, {Button_Alterar, Button_Fechar});
    connect(Edit_SenhaAtual, &QLineEdit::editingFinished, this, [this] {
        Edit_NovaSenha->clear();
        Edit_Confirmacao->clear();
    });

    if (m_administrador) {
        try {
            const QString usuarios = m_licenca->appServer().call(QStringLiteral("UsuariosParaSenha")).toString();
            ComboBox_Usuario->addItems(usuarios.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        } catch (const std::exception &) {
        }
        ComboBox_Usuario->setCurrentIndex(-1);
        connect(ComboBox_Usuario, &QComboBox::currentIndexChanged, this, [this] { ComboBox_UsuarioChange(); });
        Label_SenhaAtual->hide();
        Edit_SenhaAtual->hide();
    }
}

QString TForm_SenhaAlteracao::filialEscolhida() const
{
    return m_administrador ? ComboBox_Usuario->currentText().left(2) : shell::Config().Filial;
}

QString TForm_SenhaAlteracao::loginEscolhido() const
{
    return m_administrador ? ComboBox_Usuario->currentText().mid(3, 15).trimmed() : shell::Config().Login.trimmed();
}

void TForm_SenhaAlteracao::ComboBox_UsuarioChange()
{
    Edit_SenhaAtual->clear();
    Edit_NovaSenha->clear();
    Edit_Confirmacao->clear();
    // an administrator changing his own password proves the current one
    const bool proprio = loginEscolhido() == shell::Config().Login.trimmed();
    Label_SenhaAtual->setVisible(proprio);
    Edit_SenhaAtual->setVisible(proprio);
    (proprio ? Edit_SenhaAtual : Edit_NovaSenha)->setFocus();
}

bool TForm_SenhaAlteracao::Altera()
{
    const QString nova = Edit_NovaSenha->text();
    if (nova.size() < 2) {
        ui::showMessage(QStringLiteral("Senha Deverá ter no minimo 2 digitos"));
        Edit_NovaSenha->setFocus();
        return false;
    }
    if (nova != Edit_Confirmacao->text()) {
        ui::showMessage(QStringLiteral("A Re-Digitação da Senha não Confere! Favor Digitar Novamente..."));
        Edit_NovaSenha->clear();
        Edit_Confirmacao->clear();
        Edit_NovaSenha->setFocus();
        return false;
    }
    const QString login = loginEscolhido();
    if (login.isEmpty()) {
        ui::showMessage(QStringLiteral("Usuário não Cadastrado"));
        return false;
    }
    bool ok = false;
    try {
        ok = m_licenca->appServer()
                 .call(QStringLiteral("AlteraSenha"), {login, shell::CredencialEmbaralhada(login, Edit_SenhaAtual->text()),
                                                       shell::CredencialEmbaralhada(login, nova)})
                 .toBool();
    } catch (const std::exception &) {
        ok = false;
    }
    if (!ok) {
        ui::showMessage(QStringLiteral("Senha do Usuário não Confere!"));
        if (Edit_SenhaAtual->isVisible())
            Edit_SenhaAtual->setFocus();
        return false;
    }
    ui::showMessage(QStringLiteral("OK - A Senha da Filial (") + filialEscolhida().trimmed() + QStringLiteral(") Usuário (") + login
                    + QStringLiteral(") foi Alterada com Sucesso!"));
    close();
    return true;
}

void TForm_SenhaAlteracao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() == Edit_Confirmacao) {
        Altera();
        return;
    }
    QWidget::keyPressEvent(e);
}

void registraTelasDoLauncher()
{
    ui::registerScreen(QStringLiteral("TForm_SenhaAlteracao"), [] { return new TForm_SenhaAlteracao; });
    ui::registerScreen(QStringLiteral("TForm_UsuarioCadastro"), [] { return new TForm_UsuarioCadastro; });
    ui::registerScreen(QStringLiteral("TForm_PerfilCadastro"), [] { return new TForm_PerfilCadastro; });
    ui::registerScreen(QStringLiteral("TForm_CadastroDeMenu"), [] { return new TForm_CadastroDeMenu; });
}

} // namespace cv::launcher
