#pragma once
// Host.Ini: where the application servers are. It lives in the installation folder.
// Sections Host (Servidor, Nome, Porta, BancoDeDados, SenhaDoBancoDeDados, Compacta, and the
// same keys numbered 1, 2, ... for further companies), TipoDeConexao, Login, Atualização.

#include "shell/Formatacao.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace cv::shell {

struct TConfig;

// What LeHostIni asks of the user; the screens give dialogs, tests give answers.
class HostIniInteracao {
public:
    virtual ~HostIniInteracao() = default;
    // An input box; an empty text when cancelled.
    virtual QString perguntaTexto(const QString &titulo, const QString &pergunta) = 0;
    // The company choice: returns the index chosen (OK) or -1 (Cancel); `escolhido` receives
    // the index selected in the list when the dialog closed, OK or not.
    virtual int escolheHost(const QString &caption, const QStringList &nomes, int preselecionado, int &escolhido) = 0;
    virtual void solicitaTermino() = 0;
};

// A port key that holds no whole number raises the shared routines' ErroDeConversao.

// Host.Ini's path: the installation folder plus "Host.Ini".
QString caminhoDoHostIni();

// Reads (creating it on a first start) the file at `caminho`, fills the connection fields of
// `config` and returns the chosen host (empty when none). `hoje` dates a new file.
QString LeHostIni(const QString &Modulo, TConfig &config, HostIniInteracao &ui, const QString &caminho, const QDate &hoje);

// Records the last successful login ([Login] Usuario and Filial).
bool gravaLoginLembrado(const QString &caminho, const QString &usuario, const QString &filial);

// The remembered login and branch ([Login] Usuario cut to 15, Filial's first two characters).
struct LoginLembrado {
    QString usuario;
    QString filial;
};
LoginLembrado leLoginLembrado(const QString &caminho);

// One company of [Host]: the unnumbered keys are the first, "Servidor1", "Nome1"... the next.
// The database password key is not read: it is the server's, never shown.
struct ServidorDoHostIni {
    QString nome, servidor, porta, bancoDeDados, compacta;
};
// The companies of the file at `caminho` in file order, as LeHostIni offers them; empty when
// the file does not exist.
QList<ServidorDoHostIni> servidoresDoHostIni(const QString &caminho);

} // namespace cv::shell
