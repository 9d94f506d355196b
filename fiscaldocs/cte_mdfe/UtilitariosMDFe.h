#pragma once
// The shared declarations of the MDF-e units: enumerations, event types, the e-mail settings,
// the constants and the small utility routines (state codes, layout version, print
// orientation, masks, paths, batch counts).
//
// They live in their own namespace: the CT-e units have enumerations of the same names.
// Paths follow the CT-e utilities' rules (relative names under the installation folder, a
// path that leaves it refused), with MDF-e exceptions.
#include "fiscaldocs/cte_mdfe/ConfiguracaoDeEmail.h"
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

class TfdEmailSettings : public cv::fiscal::ConfiguracaoDeEmail
{
public:
    bool AnexarDAMDFEPDF = false;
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
