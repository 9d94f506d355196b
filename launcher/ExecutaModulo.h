#pragma once
// Starting the main program in a module. The password never goes on the command line (every
// user of the workstation can read it in the process list): positions 2 and 6 stay empty, and
// the program receives the launcher's login ticket in CARROVELOX_TICKET instead, with the
// ticket's key in CARROVELOX_TICKET_KEY (without the key the server refuses the ticket). The
// environment is readable only by the program's own user; the program reads both once and
// removes them, so its children never see them.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

class QLockFile;

namespace cv::shell { struct TConfig; }

namespace cv::launcher {

inline constexpr auto VariavelDoTicket = "CARROVELOX_TICKET";
inline constexpr auto VariavelDaChaveDoTicket = "CARROVELOX_TICKET_KEY";

// The module a tile starts: trimmed; "Financeiro" is module "Faturamento", accents dropped.
QString moduloDoBotao(const QString &Modulo);

// The eight values of the main program's command line, each trimmed (the host as it stands).
QStringList argumentosDoMenu(const shell::TConfig &config, const QString &Modulo);

// The main program beside the launcher's own executable.
QString programaDoMenu(const QString &pastaDoLauncher);

struct Inicio {
    QString programa;
    QStringList argumentos;
    QProcessEnvironment ambiente;
};

// What to start for the module: program, arguments, and the environment with the ticket
// (`TConfig.SenhaDoBancoDeDados` after Conectar) and its key (`TConfig.ChaveDoTicket`).
Inicio inicioDoModulo(const shell::TConfig &config, const QString &Modulo, const QString &pastaDoLauncher);

// The launcher's login for a program it starts: the system environment with the ticket and its key.
QProcessEnvironment ambienteComOTicket(const shell::TConfig &config);

// Starts the program detached, without a shell. False with `erro` set when it could not start.
bool inicia(const Inicio &inicio, QString *erro = nullptr);

// Which main programs are running: each holds a lock file of its own, "Menu-<pid>.lock" in
// the installation folder's "Execucao" sub-folder, for as long as it runs (several modules may
// run at once). A crashed program's file is stale and counts as closed.
std::unique_ptr<QLockFile> registraMenuAberto(const QString &pasta);
bool algumMenuAberto(const QString &pasta);
QString pastaDeExecucao();   // the installation's "Execucao"

} // namespace cv::launcher
