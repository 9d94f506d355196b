#pragma once
// The exception family of the CT-e units and the small general helpers beside it.
//
// Creating an EfdCTeException (or any descendant) appends one line to "cte_exception.log"
// in the given log folder, or in the program folder (the installation folder,
// CARROVELOX_HOME) when none is given, so a failure is on record even when no screen shows
// it. When that write fails, the constructor throws EfdCTeBaseException in place of the
// exception being created. The log is UTF-8, lines end with CR LF, and it only grows.
//
// The NF-e components keep their own family in their own namespace; these class names are
// printed in the log, so they stay as they are.
#include "fiscaldocs/cte_mdfe/ClasseDeExcecao.h"
#include "platform/text/NumberFormat.h"

#include <QString>

#include <initializer_list>
#include <stdexcept>

namespace cv::fiscal {

class EfdCTeBaseException : public std::runtime_error
{
public:
    explicit EfdCTeBaseException(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }
    virtual const char *className() const { return "EfdCTeBaseException"; }

private:
    QString m_message;
};

class EfdCTeException : public EfdCTeBaseException
{
public:
    explicit EfdCTeException(const QString &message, const QString &diretorioLog = {})
        : EfdCTeException("EfdCTeException", message, diretorioLog) {}
    // The platform's format specifiers ("%s", "%d", ...).
    static EfdCTeException CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args,
                                     const QString &diretorioLog = {})
    {
        return EfdCTeException(cv::text::format(fmt, args), diretorioLog);
    }
    const char *className() const override { return m_className; }
    static QString logFileName() { return QStringLiteral("cte_exception.log"); }

protected:
    // Every descendant passes its own name: the log line is written here, before any
    // descendant's constructor could answer a virtual call.
    EfdCTeException(const char *className, const QString &message, const QString &diretorioLog);

private:
    const char *m_className;
};

CV_FISCAL_EXCEPTION(EfdCTeEventosException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeAddressException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeCheckParams, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeMaxSizeException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdChaveCTeException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeXmlTomadorServico, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeVersaoManualException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeFileNotFoundException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeDataSetError, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeDataSetNaoEncontradoException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeNotaCanceladaDestinatario, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeLoadLogCancelamento, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeDuplicidadeCTeLote, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeSchemaValidationException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeDirNotFoundException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeTemplateNotFoundException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeCertStoreException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeSignatureException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeLogException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeSchemaNotFoundException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdDataSetException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeReportException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeQuebraDeLinhaException, EfdCTeException)
CV_FISCAL_EXCEPTION(EfdCTeAssinarEventoException, EfdCTeEventosException)
CV_FISCAL_EXCEPTION(EfdCTeXMLInvalidoException, EfdCTeEventosException)
CV_FISCAL_EXCEPTION(EfdCTeChecaCertificadoException, EfdCTeEventosException)


// The plainer family of the general helpers: no log line.
class EfdException : public std::runtime_error
{
public:
    explicit EfdException(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    static EfdException CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args)
    {
        return EfdException(cv::text::format(fmt, args));
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

class EfdDirNotFoundException : public EfdException
{
public:
    using EfdException::EfdException;
};

class EfdLogException : public EfdException
{
public:
    using EfdException::EfdException;
};

// The installation folder with a final separator; EfdDirNotFoundException when it is gone.
QString DiretorioDoPrograma();

// For free text that goes into the XML: accents and º ª to plain letters, "-" and "/" to
// blanks, "§" to "Par.", and "&" to "&amp;" (an "&amp;" already there is escaped again).
QString RemoverAcentos(const QString &texto);

}  // namespace cv::fiscal
