/*
 * Builds the base of the NF-e exceptions and, when the class names a log file, writes its log line
 * during construction.
 */
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"

#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/LogDeExcecao.h"

namespace cv::fiscal::nfe {

EfdException::EfdException(const char *className, const QString &message, const QString &diretorioLog,
                           const QString &logFileName)
    : std::runtime_error(message.toStdString()), m_message(message), m_className(className),
      m_logFileName(logFileName)
{
    if (logFileName.isEmpty())
        return;
    // Joined as given: a folder without its final separator gives a file beside it.
    QString arquivo;
    try {
        arquivo = (diretorioLog.isEmpty() ? cv::fiscal::DiretorioDoPrograma() : diretorioLog) + logFileName;
    } catch (const cv::fiscal::EfdException &e) {
        // This constructor passes an empty file name, so the replacement exception returns before
        // logging and a failing log cannot recurse.
        throw EfdException(e.message());
    }
    const QString falha = gravaNoLogDeExcecao(linhaDoLogDeExcecao(className, message), arquivo,
                                              QString(arquivo).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // An empty text means the line was written.
    if (!falha.isEmpty())
        throw EfdException(falha);
}

}  // namespace cv::fiscal::nfe
