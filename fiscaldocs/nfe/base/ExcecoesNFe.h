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
#include "fiscaldocs/cte_mdfe/ClasseDeExcecao.h"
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

// The two branches: each names its log file.
#define CV_NFE_BRANCH(Name, File)                                                                       \
    class Name : public EfdException                                                                    \
    {                                                                                                   \
    public:                                                                                             \
        explicit Name(const QString &message, const QString &diretorioLog = {})                        \
            : Name(#Name, message, diretorioLog) {}                                                     \
        static Name CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args,     \
                              const QString &diretorioLog = {})                                         \
        {                                                                                               \
            return Name(cv::text::format(fmt, args), diretorioLog);                                     \
        }                                                                                               \
        static QString arquivoDeLog() { return QStringLiteral(File); }                                  \
                                                                                                        \
    protected:                                                                                          \
        Name(const char *className, const QString &message, const QString &diretorioLog)               \
            : EfdException(className, message, diretorioLog, arquivoDeLog()) {}                         \
    };

CV_NFE_BRANCH(EfdNFeException, "nfe_exception.log")
CV_NFE_BRANCH(EfdNFeEventosException, "nfeeventos_exception.log")

#undef CV_NFE_BRANCH

CV_FISCAL_EXCEPTION(EfdNFeConfigException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeLogNotFoundException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeAddressException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeMaxSizeException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeCheckParams, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeXmlDestinatario, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeNotaCanceladaDestinatario, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeVersaoManualException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeVersaoEsquemaException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFEConvertDateException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFEConvertHoraException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeCheckTXT, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdChaveNFeException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeRuleException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeModoOperacaoException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeDirNotFoundException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeDataSetException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeGerarIdCCeException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeExportarPreverDanfeException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdFileNotFoundException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdCheckParams, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdTemplateNotFoundException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdLogException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdSchemaValidationException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdCertStoreException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdSignatureException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdConfigINIException, EfdNFeException)
CV_FISCAL_EXCEPTION(EfdNFeReportException, EfdNFeException)

CV_FISCAL_EXCEPTION(EfdDataSetException, EfdNFeDataSetException)
CV_FISCAL_EXCEPTION(EfdDataSetLoadTemplateException, EfdNFeDataSetException)
CV_FISCAL_EXCEPTION(EfdDataSetFileNotFoundException, EfdNFeDataSetException)
CV_FISCAL_EXCEPTION(EfdNfeDataSetConfigException, EfdNFeDataSetException)
CV_FISCAL_EXCEPTION(EfdDataSetFieldNotFoundException, EfdNFeDataSetException)

CV_FISCAL_EXCEPTION(EfdNFeEventosFusoHorarioInvalidException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdNFeEventosDataHoraInvalidException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdNFeEventosUFInvalidException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdNFeEventosChaveInvalidException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdNFeEventosCodigoOrgaoInvalidException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdNFeEventosNumeroProtException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventosException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventoCheckParams, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventoFileNotFoundException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventoXmlDestinatario, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventoMaxSizeException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventoInvalidSigner, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventosAddressException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventoLogNotFoundException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdEventoRetException, EfdNFeEventosException)
CV_FISCAL_EXCEPTION(EfdCCeReportException, EfdNFeEventosException)

}  // namespace cv::fiscal::nfe
