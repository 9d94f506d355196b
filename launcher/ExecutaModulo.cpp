/*
 * Prepares and starts the main program for one module, and tells whether such programs are
 * running. Path, arguments and environment are gathered into one Inicio, which inicia launches as
 * a process independent of the launcher. Running programs are found through their lock files: a
 * probe that cannot take one has met a live program.
 */
#include "launcher/ExecutaModulo.h"

#include "shell/Config.h"

#include "platform/os/InstallFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QFileInfo>
#include <QProcess>

namespace cv::launcher {

QString moduloDoBotao(const QString &Modulo)
{
    // Names are compared exactly, case included, after trimming: " Logística " becomes
    // "Logistica", while "Coleta" passes through unchanged.
    QString m = Modulo.trimmed();
    if (m == QLatin1String("Financeiro"))
        return QStringLiteral("Faturamento");
    if (m == QStringLiteral("Distribuição"))
        return QStringLiteral("Distribuicao");
    if (m == QStringLiteral("Logística"))
        return QStringLiteral("Logistica");
    return m;
}

QStringList argumentosDoMenu(const shell::TConfig &config, const QString &Modulo)
{
    // Values are told apart by position, so the empty entries must stay: without the one at index
    // 1, the branch would slide into its place.
    return {config.Login.trimmed(),
            QString(),   // the password: travels as the ticket
            config.Filial.trimmed(),
            config.Host,
            moduloDoBotao(Modulo),
            QString(),   // the database password: the ticket itself
            config.BancoDeDados.trimmed(),
            config.Compacta.trimmed()};
}

QString programaDoMenu(const QString &pastaDoLauncher)
{
#ifdef Q_OS_WIN
    const QString nome = QStringLiteral("carrovelox-menu.exe");
#else
    const QString nome = QStringLiteral("carrovelox-menu");
#endif
    return QDir(pastaDoLauncher).filePath(nome);
}

Inicio inicioDoModulo(const shell::TConfig &config, const QString &Modulo, const QString &pastaDoLauncher)
{
    Inicio i;
    i.programa = programaDoMenu(pastaDoLauncher);
    i.argumentos = argumentosDoMenu(config, Modulo);
    i.ambiente = ambienteComOTicket(config);
    return i;
}

QProcessEnvironment ambienteComOTicket(const shell::TConfig &config)
{
    // Setting a process environment replaces the inherited one, so the system's variables are
    // copied first.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QLatin1String(VariavelDoTicket), config.SenhaDoBancoDeDados);
    e.insert(QLatin1String(VariavelDaChaveDoTicket), config.ChaveDoTicket);
    return e;
}

bool inicia(const Inicio &inicio, QString *erro)
{
    if (!QFileInfo(inicio.programa).isExecutable()) {
        if (erro)
            *erro = QStringLiteral("Programa não encontrado: %1").arg(QDir::toNativeSeparators(inicio.programa));
        return false;
    }
    QProcess p;
    p.setProgram(inicio.programa);
    p.setArguments(inicio.argumentos);
    p.setProcessEnvironment(inicio.ambiente);
    p.setWorkingDirectory(QFileInfo(inicio.programa).absolutePath());
    if (!p.startDetached()) {
        if (erro)
            *erro = p.errorString();
        return false;
    }
    return true;
}

std::unique_ptr<QLockFile> registraMenuAberto(const QString &pasta)
{
    QDir().mkpath(pasta);
    auto lock = std::make_unique<QLockFile>(
        QDir(pasta).filePath(QStringLiteral("Menu-%1.lock").arg(QCoreApplication::applicationPid())));
    // Zero turns off expiry by age, so a program left open for days keeps its lock; a dead owner
    // process still makes the file stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    // Destroying the lock object releases the file, so the caller must hold it while the program
    // counts as open.
    return lock;
}

bool algumMenuAberto(const QString &pasta)
{
    const QStringList arquivos = QDir(pasta).entryList({QStringLiteral("Menu-*.lock")}, QDir::Files);
    for (const QString &a : arquivos) {
        QLockFile lock(QDir(pasta).filePath(a));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0)) {
            // Only a lock held by a running process counts; another error, such as missing
            // permission, says nothing about the program, and the next file is tried.
            if (lock.error() == QLockFile::LockFailedError)
                return true;
            continue;
        }
        lock.unlock();   // stale: its program is gone; the file goes with the unlock
    }
    return false;
}

QString pastaDeExecucao() { return os::installSubFolder(QStringLiteral("Execucao")); }

} // namespace cv::launcher
