#pragma once
// The exception family of the MDF-e units.
//
// Creating an EfdMDFeException (or any descendant) appends one line to "mdfe_exception.log" in
// the process-wide error folder (DefinirPastaDoLogDeExcecaoMDFe, set by TfdMDFe's
// DiretorioLogErro), or in the program folder (the installation folder) while that is empty.
// A plain message is logged as "[stamp] thread -  Class : message" (two blanks), a formatted
// one with one blank, so the log tells which way the exception was made. When the line
// cannot be written, EfdMDFeBaseException is thrown in place of the exception being created.
// The log is UTF-8, lines end with CR LF, and one lock keeps concurrent lines whole.
#include "platform/text/NumberFormat.h"

#include <QString>

#include <initializer_list>
#include <stdexcept>

namespace cv::fiscal::mdfe {

class EfdMDFeBaseException : public std::runtime_error
{
public:
    explicit EfdMDFeBaseException(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }
    virtual const char *className() const { return "EfdMDFeBaseException"; }

private:
    QString m_message;
};

class EfdMDFeException : public EfdMDFeBaseException
{
public:
    explicit EfdMDFeException(const QString &message) : EfdMDFeException("EfdMDFeException", message, false) {}
    // The platform's format specifiers ("%s", "%d", ...).
    static EfdMDFeException CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args)
    {
        return EfdMDFeException("EfdMDFeException", cv::text::format(fmt, args), true);
    }
    const char *className() const override { return m_className; }

protected:
    // The line is written here, before any descendant's constructor could answer a virtual
    // call, so each descendant passes its own name.
    EfdMDFeException(const char *className, const QString &message, bool formatted);

private:
    const char *m_className;
};

#define CV_MDFE_EXCEPTION(Name)                                                                      \
    class Name : public EfdMDFeException                                                             \
    {                                                                                                \
    public:                                                                                          \
        explicit Name(const QString &message) : EfdMDFeException(#Name, message, false) {}           \
        static Name CreateFmt(const QString &fmt, std::initializer_list<cv::text::FormatArg> args)  \
        {                                                                                            \
            return Name(cv::text::format(fmt, args), true);                                          \
        }                                                                                            \
                                                                                                     \
    private:                                                                                         \
        Name(const QString &message, bool formatted) : EfdMDFeException(#Name, message, formatted) {} \
    };

CV_MDFE_EXCEPTION(EfdMDFeVersaoManualException)
CV_MDFE_EXCEPTION(EfdMDFeXMLInvalidoException)
CV_MDFE_EXCEPTION(EfdMDFeEnderecoNaoEncontradoException)
CV_MDFE_EXCEPTION(EfdMDFeCheckParamsException)
CV_MDFE_EXCEPTION(EfdMDFeEventoCheckParamsException)
CV_MDFE_EXCEPTION(EfdMDFeTamanhoLoteException)
CV_MDFE_EXCEPTION(EfdMDFeAssinaturaException)
CV_MDFE_EXCEPTION(EfdMDFeFalhaEsquemaException)
CV_MDFE_EXCEPTION(EfdMDFeDataSetException)
CV_MDFE_EXCEPTION(EfdMDFeArquivoNaoEncontradoException)
CV_MDFE_EXCEPTION(EfdMDFeGerarXMLDestinatarioException)
CV_MDFE_EXCEPTION(EfdMDFeTamanhoMaximoException)
CV_MDFE_EXCEPTION(EfdMDFeTamanhoMinimoException)
CV_MDFE_EXCEPTION(EfdMDFeCancelarEventoException)
CV_MDFE_EXCEPTION(EfdMDFeXMLEventoDestinatarioException)
CV_MDFE_EXCEPTION(EfdMDFeEncerrarEventoException)
CV_MDFE_EXCEPTION(EfdMDFeTipoOperacaoXMLDestinatarioException)
CV_MDFE_EXCEPTION(EfdMDFeEnviarMDFeException)
CV_MDFE_EXCEPTION(EfdMDFeChavesTemporariasException)
CV_MDFE_EXCEPTION(EfdMDFeReportException)
CV_MDFE_EXCEPTION(EfdMDFeChecaCertificadoException)
CV_MDFE_EXCEPTION(EfdMDFeCheckConfigException)
CV_MDFE_EXCEPTION(EfdMDFeDirNotFoundException)

#undef CV_MDFE_EXCEPTION

// The process-wide error folder; empty means the program folder.
void DefinirPastaDoLogDeExcecaoMDFe(const QString &pasta);
QString PastaDoLogDeExcecaoMDFe();
// The error folder (created with its parents) followed by "mdfe_exception.log".
QString ArquivoDeLogDeExcecao();
// Appends the line and a line break; EfdMDFeBaseException when that fails.
void GravarLogDeExcecao(const QString &linha, const QString &arquivo);

}  // namespace cv::fiscal::mdfe
