#include "fiscaldocs/cte_mdfe/Excecoes.h"

#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/os/InstallFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <mutex>

namespace cv::fiscal {

namespace {

std::mutex &logLock()
{
    static std::mutex lock;
    return lock;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QDir::separator();
    return folder;
}

void appendLogLine(const char *className, const QString &message, const QString &diretorioLog)
{
    const QString file = withSeparator(diretorioLog.isEmpty() ? DiretorioDoPrograma() : diretorioLog)
                         + EfdCTeException::logFileName();
    const QString line = QStringLiteral("[%1] %2 - %3 : %4\r\n")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss:zzz")))
                             .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()))
                             .arg(QLatin1String(className), message);
    const QByteArray bytes = line.toUtf8();
    QFile out(file);
    bool written = false;
    {
        const std::lock_guard<std::mutex> guard(logLock());
        written = out.open(QIODevice::WriteOnly | QIODevice::Append) && out.write(bytes) == bytes.size();
        written = written && out.flush();
    }
    if (!written)
        throw EfdCTeBaseException(QStringLiteral("Não foi possível gravar o log no arquivo %1.").arg(file));
    out.close();
    if (out.error() != QFileDevice::NoError)
        throw EfdCTeBaseException(QStringLiteral("Não foi possível fechar o arquivo %1.").arg(file));
}

}  // namespace

EfdCTeException::EfdCTeException(const char *className, const QString &message, const QString &diretorioLog)
    : EfdCTeBaseException(message), m_className(className)
{
    appendLogLine(className, message, diretorioLog);
}

QString DiretorioDoPrograma()
{
    const QString folder = withSeparator(QDir::toNativeSeparators(cv::os::installFolder()));
    if (!QFileInfo(folder).isDir())
        throw EfdDirNotFoundException(QStringLiteral("Não foi possível encontrar o Diretório Atual: %1").arg(folder));
    return folder;
}

QString RemoverAcentos(const QString &texto)
{
    QString out = TrocarAcentos(texto);
    out.replace(QLatin1Char('-'), QLatin1Char(' '));
    out.replace(QLatin1Char('/'), QLatin1Char(' '));
    out.replace(QChar(0x00A7), QStringLiteral("Par."));
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    return out;
}

}  // namespace cv::fiscal
