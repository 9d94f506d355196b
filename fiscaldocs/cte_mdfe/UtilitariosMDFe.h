#pragma once
// The shared declarations of the MDF-e units: enumerations, event types, the e-mail settings,
// the constants and the small utility routines (state codes, layout version, print
// orientation, masks, paths, batch counts).
//
// They live in their own namespace: the CT-e units have enumerations of the same names.
// Paths follow the CT-e utilities' rules (relative names under the installation folder, a
// path that leaves it refused), with MDF-e exceptions.
#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace cv::data {
class ClientDataSet;
}

namespace cv::xml { class Document; }

namespace cv::fiscal::mdfe {

enum class TCertificadoKind { ckMemory, ckLocalMachine, ckFile, ckActiveDiretory, ckSmartCard };
enum class TAmbienteKind { akProducao, akHomologacao };
enum class TModoOperacaoMDFe { moNormal, moContingencia };
enum class TVersaoManualMDFe { vm10 };
enum class TTipoXMLDestinatario { tpEnvio, tpCancelamento, tpEncerramento, tpInclusaoCondutor };
enum class TTipoOperacaoMDFe { toEnvio, toConsultaRecibo, toConsulta, toCancelamento, toEncerramento, toStatusServico,
                               toInclusaoCondutor };

// (aSufix, aId, aFilename)
using TOnLogEventMDFe = std::function<void(const QString &, const QString &, const QString &)>;
// The handler may change the name it is given.
using TOnCheckCertificateEventMDFe = std::function<void(QString &)>;
using TOnProgressMDFe = std::function<void(const QString &)>;
// (aFileName, aXML, aTipo)
using TOnXmlDestinatarioEventMDFe = std::function<void(const QString &, const QString &, TTipoXMLDestinatario)>;

class TfdEmailSettings
{
public:
    virtual ~TfdEmailSettings() = default;

    virtual QString Assunto() const { return m_assunto; }
    virtual bool Autenticacao() const { return m_autenticacao; }
    virtual QString CC() const { return m_cc; }
    virtual QString CCo() const { return m_cco; }
    virtual QString EmailDestinatario() const { return m_emailDestinatario; }
    virtual QString EmailRemetente() const { return m_emailRemetente; }
    virtual QString Mensagem() const { return m_mensagem; }
    virtual int Porta() const { return m_porta; }
    virtual QString Senha() const { return m_senha; }
    virtual QString ServidorSmtp() const { return m_servidorSmtp; }
    virtual QString Usuario() const { return m_usuario; }
    virtual int TimeOut() const { return m_timeOut; }

    virtual void SetAssunto(const QString &v) { m_assunto = v; }
    virtual void SetAutenticacao(bool v) { m_autenticacao = v; }
    virtual void SetCC(const QString &v) { m_cc = v; }
    virtual void SetCCo(const QString &v) { m_cco = v; }
    virtual void SetEmailDestinatario(const QString &v) { m_emailDestinatario = v; }
    virtual void SetEmailRemetente(const QString &v) { m_emailRemetente = v; }
    virtual void SetMensagem(const QString &v) { m_mensagem = v; }
    virtual void SetPorta(int v) { m_porta = v; }
    virtual void SetSenha(const QString &v) { m_senha = v; }
    virtual void SetServidorSmtp(const QString &v) { m_servidorSmtp = v; }
    virtual void SetUsuario(const QString &v) { m_usuario = v; }
    virtual void SetTimeOut(int v) { m_timeOut = v; }

    bool AnexarDAMDFEPDF = false;

private:
    QString m_assunto, m_cc, m_cco, m_emailDestinatario, m_emailRemetente, m_mensagem, m_senha, m_servidorSmtp,
        m_usuario;
    bool m_autenticacao = false;
    int m_porta = 0;
    int m_timeOut = 0;
};

// ---- constants ----------------------------------------------------------------------
inline const QString kSecaoMDFe = QStringLiteral("MDFE");
inline const QString kSecaoMail = QStringLiteral("MAIL");
inline const QString kSecaoDAMDFE = QStringLiteral("DAMDFE");
inline constexpr int kMaximoDeMDFeNoLote = 1;
inline const QString kVersaoMDFe = QStringLiteral("1.00");
inline const QString kNamespaceMDFe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
// By the modal codes 1 to 4.
inline const QStringList kNomesDosModais = {QStringLiteral("rodo"), QStringLiteral("aereo"), QStringLiteral("aquav"),
                                            QStringLiteral("ferrov")};

// ---- routines -----------------------------------------------------------------------
QString NomeDaOperacaoMDFe(TTipoOperacaoMDFe operacao);
void PreencherCodigosUF(QStringList &lista);
QString CodigoDaUFMDFe(const QString &uf);   // empty for a state not in the list

int ContarMDFe(const QString &xml);
void VerificarQuantidadeNoLote(const QString &xml);
// The same over a document already parsed.
int ContarMDFe(const cv::xml::Document &doc);
void VerificarQuantidadeNoLote(const cv::xml::Document &doc);

TVersaoManualMDFe TextoParaVersaoManualMDFe(const QString &texto);
QString VersaoManualMDFeParaTexto(TVersaoManualMDFe versao);
int TextoParaOrientacao(const QString &texto);
QString OrientacaoParaTexto(int orientacao);

// "#" a digit, "&" a lower-case letter a-z, "@" an upper-case letter A-Z, anything else
// itself; lengths must agree.
bool ConfereMascara(const QString &texto, const QString &mascara);
void AjustarTamanhoDosCamposMDFe(cv::data::ClientDataSet &dataSet);

// The raw text of every child element of the root, in document order, exactly as written:
// a document cut this way keeps its signature. Empty for text that is not well-formed.
QStringList ElementosFilhosDaRaiz(const QString &xml);
// The raw text of the first element of that local name, empty when none.
QString PrimeiroElementoComoTexto(const QString &xml, const QString &nomeLocal);

class TfdMDFeUtils
{
public:
    TfdMDFeUtils() = delete;
    // "\" and drive-less names under the program folder; an existing folder ends with a
    // separator; a path that leaves the installation folder raises EfdMDFeException.
    static QString ResolverCaminho(const QString &caminho);
    static bool PastaExiste(const QString &caminho);
    static QString PastaDoPrograma();
    static void IncluirBarraFinal(QString &caminho);
    static QString PastaEspecial(int tipo);
};

}  // namespace cv::fiscal::mdfe
