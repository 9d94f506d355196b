#pragma once
// TForm_SenhaAlteracao "Alteração de Senha": anybody changes his own password; "MASTER" and
// "ADMINISTRADOR" choose the user. The server method AlteraSenha (ConnectionBroker_Licenca)
// checks who may change whose password and the current password, and stores the hash.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace cv::remote { class ConnectionBroker; }

namespace cv::launcher {

class TForm_SenhaAlteracao : public QWidget {
    Q_OBJECT
public:
    // `licenca`: the broker of the general data server (dmConexao's by default).
    explicit TForm_SenhaAlteracao(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Usuario;
    QLabel *Label_Login;
    QLabel *Label_SenhaAtual;
    QLineEdit *Edit_SenhaAtual;
    QLineEdit *Edit_NovaSenha;
    QLineEdit *Edit_Confirmacao;
    QPushButton *Button_Alterar;
    QPushButton *Button_Fechar;
    QLabel *Label_Rodape;
    QStatusBar *StatusBar;

    // The chosen user's branch and login.
    QString filialEscolhida() const;
    QString loginEscolhido() const;
    void ComboBox_UsuarioChange();
    // Runs the change; true when the server stored the new password.
    bool Altera();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    bool m_administrador = false;
};

// Registers the launcher's screens by class name (the tiles open them through the registry).
void registraTelasDoLauncher();

} // namespace cv::launcher
