/*
 * Logs each CT-e exception while it is being constructed, and supplies the folder and text helpers
 * used around it. A failed log write is thrown as EfdCTeBaseException, whose constructor logs
 * nothing, so the failure cannot set off another log attempt.
 */
#include "fiscaldocs/cte_mdfe/Excecoes.h"

#include "fiscaldocs/cte_mdfe/LogDeExcecao.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal {

namespace {

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QDir::separator();
    return folder;
}

void appendLogLine(const char *className, const QString &message, const QString &diretorioLog)
{
    // Without a log folder, a missing installation folder raises EfdDirNotFoundException from
    // here, which handlers for EfdCTeBaseException do not catch.
    const QString file = withSeparator(diretorioLog.isEmpty() ? DiretorioDoPrograma() : diretorioLog)
                         + EfdCTeException::logFileName();
    const QString falha = gravaNoLogDeExcecao(linhaDoLogDeExcecao(className, message), file, file);
    if (!falha.isEmpty())
        throw EfdCTeBaseException(falha);
}

}  // namespace

// Only the className pointer is kept, so it must outlive the exception and its copies, as a string
// literal does.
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
    // Each replacement is one for one, without merging blanks: "S/N - A&B" becomes "S N", three
    // blanks, "A&amp;B".
    out.replace(QLatin1Char('-'), QLatin1Char(' '));
    out.replace(QLatin1Char('/'), QLatin1Char(' '));
    out.replace(QChar(0x00A7), QStringLiteral("Par."));
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    return out;
}

}  // namespace cv::fiscal
