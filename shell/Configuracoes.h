#pragma once
// "Configurações do Sistema" (Utilitários, menu row 0877, MASTER only): what this workstation is
// set to reach, read from its Host.Ini (each company's server, port, database and compression,
// the one in use marked), the session and the installation folder, and the way to the
// installation's data (TForm_DadosDaInstalacao), which the server keeps. Nothing is written here:
// the launcher's "Servidor" tile edits Host.Ini, and the database password key is never shown.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace cv::shell {

class TForm_Configuracoes : public QWidget {
    Q_OBJECT
public:
    // `hostIni`: the workstation's file (caminhoDoHostIni()) when empty.
    explicit TForm_Configuracoes(const QString &hostIni = {}, QWidget *parent = nullptr);

    QLabel *Label_HostIni, *Label_Usuario, *Label_Filial, *Label_Servidor, *Label_Porta, *Label_Instalacao;
    QTableWidget *Grid_Servidores;
    QPushButton *BitBtn_DadosDaInstalacao, *BitBtn_Fechar;

    // Opens "Dados da Instalação" inside the main window (on its own outside one); the screen.
    QWidget *AbreDadosDaInstalacao();
    // The main window's way to open a screen inside it, set by the main window, which lies
    // above this screen: `dentro` false when there is no main window to open it in.
    using AberturaNoMenu = std::function<QWidget *(const QString &classe, bool &dentro)>;
    static AberturaNoMenu &aberturaNoMenu();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace cv::shell
