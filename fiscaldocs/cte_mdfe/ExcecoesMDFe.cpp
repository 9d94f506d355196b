#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"

#include "platform/os/InstallFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <mutex>

namespace cv::fiscal::mdfe {

namespace {

std::mutex &mdfeLogLock()
{
    static std::mutex lock;
    return lock;
}

std::mutex &mdfeFolderLock()
{
    static std::mutex lock;
    return lock;
}

QString &mdfeErrorFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

void DefinirPastaDoLogDeExcecaoMDFe(const QString &pasta)
{
    const std::lock_guard<std::mutex> guard(mdfeFolderLock());
    mdfeErrorFolder() = pasta;
}

QString PastaDoLogDeExcecaoMDFe()
{
    const std::lock_guard<std::mutex> guard(mdfeFolderLock());
    return mdfeErrorFolder();
}

QString ArquivoDeLogDeExcecao()
{
    QString folder = PastaDoLogDeExcecaoMDFe();
    // The installation folder directly: the program-folder routine raises MDF-e exceptions,
    // which would log again.
    if (folder.isEmpty())
        folder = cv::os::installFolder();
    QDir().mkpath(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QDir::separator();
    return folder + QStringLiteral("mdfe_exception.log");
}

void GravarLogDeExcecao(const QString &linha, const QString &arquivo)
{
    const QByteArray bytes = (linha + QStringLiteral("\r\n")).toUtf8();
    QFile out(QString(arquivo).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const std::lock_guard<std::mutex> guard(mdfeLogLock());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append) || out.write(bytes) != bytes.size() || !out.flush())
        throw EfdMDFeBaseException(QStringLiteral("Não foi possível gravar o log no arquivo %1.").arg(arquivo));
    out.close();
    if (out.error() != QFileDevice::NoError)
        throw EfdMDFeBaseException(QStringLiteral("Não foi possível fechar o arquivo %1.").arg(arquivo));
}

EfdMDFeException::EfdMDFeException(const char *className, const QString &message, bool formatted)
    : EfdMDFeBaseException(message), m_className(className)
{
    const QString form = formatted ? QStringLiteral("[%1] %2 - %3 : %4") : QStringLiteral("[%1] %2 -  %3 : %4");
    const QString line = form.arg(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss:zzz")))
                             .arg(reinterpret_cast<quintptr>(QThread::currentThreadId()))
                             .arg(QLatin1String(className), message);
    GravarLogDeExcecao(line, ArquivoDeLogDeExcecao());
}

}  // namespace cv::fiscal::mdfe
