/*
 * Holds the MDF-e error folder for the whole process and logs each EfdMDFeException while it is
 * being built. The constructor gets the path from ArquivoDeLogDeExcecao, which copies the folder
 * under the lock, and GravarLogDeExcecao then appends the line. A failed write raises
 * EfdMDFeBaseException, whose own constructor logs nothing, so the failure cannot loop.
 */
#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"

#include "fiscaldocs/cte_mdfe/LogDeExcecao.h"
#include "platform/os/InstallFolder.h"

#include <QDir>

#include <mutex>

namespace cv::fiscal::mdfe {

namespace {

std::mutex &mdfeFolderLock()
{
    // Built on first use, so an exception raised during another unit's static initialisation finds
    // the mutex ready.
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
    const QString falha = gravaNoLogDeExcecao(linha, arquivo, QString(arquivo).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!falha.isEmpty())
        throw EfdMDFeBaseException(falha);
}

// Only the className pointer is kept, so the text must outlive the exception, as the string
// literals passed by the header do.
EfdMDFeException::EfdMDFeException(const char *className, const QString &message, bool formatted)
    : EfdMDFeBaseException(message), m_className(className)
{
    GravarLogDeExcecao(linhaDoLogDeExcecao(className, message, !formatted), ArquivoDeLogDeExcecao());
}

}  // namespace cv::fiscal::mdfe
