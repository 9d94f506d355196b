#pragma once
// The exception family of the NF-e units.
//
// Creating an EfdNFeException or any class below it appends one line to "nfe_exception.log";
// a class below EfdNFeEventosException to "nfeeventos_exception.log". The line goes to the
// given log folder joined to the file name as it is (callers pass DiretorioLogErro, which
// ends with a separator), or to the program folder (the installation folder) when the folder
// is empty. EfdException itself writes nothing. When the line cannot be written, an
// EfdException naming the file is thrown in place of the exception being created.
//
// The CT-e and MDF-e families keep classes of some of these names in their own namespaces;
// the log prints the class name, so each family keeps its own.
#include "platform/text/NumberFormat.h"

#include <QString>

#include <initializer_list>
#include <stdexcept>

namespace cv::fiscal::nfe {

class EfdException : public std::runtime_error
{
public:
    explicit EfdException(const QString &message, const QString &diretorioLog = {})
        : EfdException("EfdException", message, diretorioLog, {}) {}
    // The platform's format specifiers ("%s", "%d", ...).
    static EfdException CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args,
                                  const QString &diretorioLog = {})
    {
        return EfdException(cv::text::format(fmt, args), diretorioLog);
    }
    QString message() const { return m_message; }
    const char *className() const { return m_className; }
    // Empty for EfdException itself.
    QString logFileName() const { return m_logFileName; }

protected:
    // The line is written here, before any descendant's constructor could answer a virtual
    // call, so each class passes its own name and its branch's file.
    EfdException(const char *className, const QString &message, const QString &diretorioLog,
                 const QString &logFileName);

private:
    QString m_message;
    const char *m_className;
    QString m_logFileName;
};

#define CV_NFE_EXCEPTION_BODY(Name, Base)                                                               \
public:                                                                                                  \
    explicit Name(const QString &message, const QString &diretorioLog = {})                             \
        : Base(#Name, message, diretorioLog) {}                                                          \
    static Name CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args,          \
                          const QString &diretorioLog = {})                                              \
    {                                                                                                    \
        return Name(cv::text::format(fmt, args), diretorioLog);                                          \
    }                                                                                                    \
                                                                                                         \
protected:                                                                                               \
    Name(const char *className, const QString &message, const QString &diretorioLog)                    \
        : Base(className, message, diretorioLog) {}

// The two branches: each names its log file.
class EfdNFeException : public EfdException
{
public:
    explicit EfdNFeException(const QString &message, const QString &diretorioLog = {})
        : EfdNFeException("EfdNFeException", message, diretorioLog) {}
    static EfdNFeException CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args,
                                     const QString &diretorioLog = {})
    {
        return EfdNFeException(cv::text::format(fmt, args), diretorioLog);
    }
    static QString arquivoDeLog() { return QStringLiteral("nfe_exception.log"); }

protected:
    EfdNFeException(const char *className, const QString &message, const QString &diretorioLog)
        : EfdException(className, message, diretorioLog, arquivoDeLog()) {}
};

class EfdNFeEventosException : public EfdException
{
public:
    explicit EfdNFeEventosException(const QString &message, const QString &diretorioLog = {})
        : EfdNFeEventosException("EfdNFeEventosException", message, diretorioLog) {}
    static EfdNFeEventosException CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args,
                                            const QString &diretorioLog = {})
    {
        return EfdNFeEventosException(cv::text::format(fmt, args), diretorioLog);
    }
    static QString arquivoDeLog() { return QStringLiteral("nfeeventos_exception.log"); }

protected:
    EfdNFeEventosException(const char *className, const QString &message, const QString &diretorioLog)
        : EfdException(className, message, diretorioLog, arquivoDeLog()) {}
};

#define CV_NFE_EXCEPTION(Name, Base)                                                                    \
    class Name : public Base                                                                            \
    {                                                                                                   \
        CV_NFE_EXCEPTION_BODY(Name, Base)                                                               \
    };

CV_NFE_EXCEPTION(EfdNFeConfigException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeLogNotFoundException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeAddressException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeMaxSizeException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeCheckParams, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeXmlDestinatario, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeNotaCanceladaDestinatario, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeVersaoManualException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeVersaoEsquemaException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFEConvertDateException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFEConvertHoraException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeCheckTXT, EfdNFeException)
CV_NFE_EXCEPTION(EfdChaveNFeException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeRuleException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeModoOperacaoException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeDirNotFoundException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeDataSetException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeGerarIdCCeException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeExportarPreverDanfeException, EfdNFeException)
CV_NFE_EXCEPTION(EfdFileNotFoundException, EfdNFeException)
CV_NFE_EXCEPTION(EfdCheckParams, EfdNFeException)
CV_NFE_EXCEPTION(EfdTemplateNotFoundException, EfdNFeException)
CV_NFE_EXCEPTION(EfdLogException, EfdNFeException)
CV_NFE_EXCEPTION(EfdSchemaValidationException, EfdNFeException)
CV_NFE_EXCEPTION(EfdCertStoreException, EfdNFeException)
CV_NFE_EXCEPTION(EfdSignatureException, EfdNFeException)
CV_NFE_EXCEPTION(EfdConfigINIException, EfdNFeException)
CV_NFE_EXCEPTION(EfdNFeReportException, EfdNFeException)

CV_NFE_EXCEPTION(EfdDataSetException, EfdNFeDataSetException)
CV_NFE_EXCEPTION(EfdDataSetLoadTemplateException, EfdNFeDataSetException)
CV_NFE_EXCEPTION(EfdDataSetFileNotFoundException, EfdNFeDataSetException)
CV_NFE_EXCEPTION(EfdNfeDataSetConfigException, EfdNFeDataSetException)
CV_NFE_EXCEPTION(EfdDataSetFieldNotFoundException, EfdNFeDataSetException)

CV_NFE_EXCEPTION(EfdNFeEventosFusoHorarioInvalidException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdNFeEventosDataHoraInvalidException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdNFeEventosUFInvalidException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdNFeEventosChaveInvalidException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdNFeEventosCodigoOrgaoInvalidException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdNFeEventosNumeroProtException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventosException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventoCheckParams, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventoFileNotFoundException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventoXmlDestinatario, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventoMaxSizeException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventoInvalidSigner, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventosAddressException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventoLogNotFoundException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdEventoRetException, EfdNFeEventosException)
CV_NFE_EXCEPTION(EfdCCeReportException, EfdNFeEventosException)

#undef CV_NFE_EXCEPTION
#undef CV_NFE_EXCEPTION_BODY

}  // namespace cv::fiscal::nfe
