#pragma once
// The road from the main program's start to a logged-in session: the access check, the login
// dialog shared with the launcher, and the company choice of Host.Ini.
// Provider: DataSetProvider_Geral on ConnectionBroker_Acesso (the login dialog's pre-login reads).

#include "shell/HostIni.h"
#include "shell/LinhaDeComando.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class SocketConnection; }

namespace cv::shell {

// The branch remembered in Host.Ini and, after the branch box is left, the branch chosen there.
QString &FilialLembrada();

class TForm_Login : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Login(QWidget *parent = nullptr);
    ~TForm_Login() override;

    QComboBox *ComboBox_Filial;
    QComboBox *ComboBox_Login;
    QLineEdit *Edit_Senha;
    QPushButton *BitBtn_Ok;
    QPushButton *BitBtn_Cancelar;
    QLabel *Image1;
    QStatusBar *StatusBar_Login;
    data::ClientDataSet *ClientDataSet_Filial;
    data::ClientDataSet *ClientDataSet_Usuario;
    data::ClientDataSet *ClientDataSet_Login;

    bool Sucesso = false;
    bool Cancelado = false;
    int Tentativas = 0;
    QString LoginLembrado;

    void CarregaLogins();
    void ComboBox_FilialExit();
    void Image1Click();
    void BitBtn_OkClick();
    void BitBtn_CancelarClick();
    // The close rule: whether a closing dialog really closes.
    bool PodeFechar();

    void done(int r) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool m_entrouPelaImagem = false;   // the picture's shortcut already logged the session in
};

// Runs the login dialog; true when the user was accepted and the session loaded.
bool SolicitaLogin(const QString &Modulo);

class TForm_Host : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Host(QWidget *parent = nullptr);
    QComboBox *ComboBox;
    QListWidget *ListBox_Host;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
};

// The dialogs LeHostIni asks through: input boxes, the company choice, termination.
class HostIniDialogos : public HostIniInteracao {
public:
    QString perguntaTexto(const QString &titulo, const QString &pergunta) override;
    int escolheHost(const QString &caption, const QStringList &nomes, int preselecionado, int &escolhido) override;
    void solicitaTermino() override;
};

// LeHostIni on the installation's Host.Ini with the dialogs (a new file is dated by the workstation).
QString LeHostIni(const QString &Modulo);

// The access check of the main program's start (Modulo: argument 5, untrimmed).
// `args` are the command-line arguments; `ticket` the launcher's login ticket (empty when the
// program was started by hand), presented to Conectar in place of the database password and
// proved with `chave`, the ticket's key the launcher got with it. A ticket the server refuses
// (presented without its key) is "Acesso Negado!".
bool VerificaAcesso(const QString &Modulo, remote::SocketConnection &SocketAcesso, QString &SenhaDoBancoDeDados,
                    QString &BancoDeDados, const ArgumentosDoMenu &args, const QString &ticket = {},
                    const QString &chave = {});

} // namespace cv::shell
