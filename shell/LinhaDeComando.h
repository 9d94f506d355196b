#pragma once
// The main program's command line: eight positional arguments, each normally in double quotes
// (login, password, branch, host, module, database password, database name, compression).

#include <QString>
#include <QStringList>

namespace cv::shell {

struct TConfig;

struct ArgumentosDoMenu {
    QString Login;
    QString Senha;
    QString Filial;
    QString Host;
    QString Modulo;
    QString SenhaDoBancoDeDados;
    QString BancoDeDados;
    QString Compacta;
};

// Splits a raw command line as the workstation's runtime does: blanks separate, double quotes
// group and are dropped, `""` is an empty argument, a missing closing quote runs to the end.
QStringList separaLinhaDeComando(const QString &linha);

// The arguments after the program name; absent ones read as empty texts.
ArgumentosDoMenu argumentosDoMenu(const QStringList &argumentos);

// The first step of the main window's creation: arguments into the session record, with the
// record's widths (login 15, password 200, branch 2).
void copiaArgumentos(const ArgumentosDoMenu &a, TConfig &config);

} // namespace cv::shell
