#pragma once
// The plain routines of the NF-e units: the 44-digit access key and the other published check
// digits, state codes, the component's enumerations and their texts, the NF-e date and time
// texts, the text and XPath look-ups over NF-e XML, and the component's folders.
//
// They live in their own namespace: the CT-e and MDF-e units have routines and enumerations
// of the same names. Where the rule is the same, each calls the fiscal layer's routine (the
// key's mod-11 digit and zero fill, the tag reader, the digest comparison, the folders).
// Every failure raises an exception of the NF-e family with an empty log folder, so it leaves
// its line in the program folder's "nfe_exception.log".
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace cv::fiscal::nfe {

enum class TVersaoManual { vm202a, vm30, vm40, vm50, vm50a };
enum class TVersaoEsquema {
    pl_005a, pl_005b, pl_005c, pl_005d, pl_005f, pl_006e, pl_006f, pl_006g, pl_006i, pl_006j, pl_006m, pl_006n,
    pl_006p, pl_006q, pl_006r, pl_006s, pl_006t, pl_006u, pl_006v, pl_008a, pl_008b, pl_008c, pl_008d, pl_008e,
    pl_008f
};
enum class TModoOperacao { moNormal, moSVCAN, moSVCRS, moEPEC };
enum class TAmbienteKind { akProducao, akHomologacao };
enum class TCertificadoKind { ckMemory, ckLocalMachine, ckFile, ckActiveDiretory, ckSmartCard };

inline const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// The fields of the access key as the published layout names them.
struct TfdDecodeChaveNFe
{
    QString cUF, AAMM, CNPJ, mod, serie, nNF, tpEmis, cNF, cDV;
};

// ---- key and check digits ------------------------------------------------------------
// Weights 2 .. pesoMaximo from the right; `bruto` gives the remainder itself. A character
// that is not a digit raises std::invalid_argument.
QString DigitoMod11(const QString &digitos, int pesoMaximo = 9, bool bruto = false);
void ChecaTamanhoChave(const QString &chave);
TfdDecodeChaveNFe DecodificaChaveNFe(const QString &chave, TVersaoManual versao);
QString DataDoAnoMes(const QString &aamm);
bool ValidaDigitoChaveNFe(const QString &chave, TVersaoManual versao);
// The key of the layout before manual 4.0 (nine-digit cNF, no tpEmis).
QString GeraChaveNFeManual3(const QString &dataEmissao, const QString &cUF, const QString &cnpj, const QString &mod,
                            const QString &serie, const QString &nNF, const QString &cNF);
QString GeraChaveNFe(const QString &dataEmissao, const QString &cUF, const QString &cnpj, const QString &mod,
                     const QString &serie, const QString &nNF, const QString &tpEmis, const QString &cNF);
// The 36-digit "dados da NF-e" of a DANFE printed in contingency.
QString GeraDadosNFeContingencia(const QString &cUF, const QString &tpEmis, const QString &cnpjCpf,
                                 const QString &dia, const QString &icmsProprio, const QString &icmsSt,
                                 const QString &valorTotal);
bool ValidaCodigoMunicipio(const QString &codigo);
QString DigitoCodigoMunicipio(const QString &seisDigitos);
bool ValidaGTIN(const QString &codigo);
bool SomenteZeros(const QString &texto);
bool ValorNaTolerancia(double valor, double referencia, double tolerancia);
QString CodigoUF(const QString &uf);   // letter case ignored; empty for an unknown state
QStringList ParesCodigoUF();           // the 28 "UF=code" pairs, in CodigoUF's order

// ---- enumeration texts ---------------------------------------------------------------
QString VersaoManualToStr(TVersaoManual versao);
TVersaoManual StrToVersaoManual(const QString &texto);
QString VersaoEsquemaToStr(TVersaoEsquema versao);   // "pl_006j"
TVersaoManual VersaoManualDoEsquema(TVersaoEsquema versao);
TModoOperacao StrToModoOperacao(const QString &texto);
QString ModoOperacaoToStr(TModoOperacao modo);
TCertificadoKind StrToTipoCertificado(const QString &texto);
QString AmbienteToStr(TAmbienteKind ambiente);

// ---- dates and times -----------------------------------------------------------------
int AnoDaData(const QString &data);
int MesDaData(const QString &data);
int DiaDaData(const QString &data);
QDate StrToDataNFe(const QString &data);
QString DataNFeToStr(const QString &data);                                // "DD/MM/YYYY"
QString DataNFeVersaoToStr(const QString &data, const QString &versaoLayout);
QString HoraNFeToStr(const QString &dataHora);                            // "hh:mm:ss"

// ---- text look-ups -------------------------------------------------------------------
// First occurrence, letter case counts; an opening tag with attributes is not found, and a
// closing tag without its opening one gives an empty text.
QString ValorDaTag(const QString &tag, const QString &xml);
QString ValorDaTagInternaNFe(const QString &tagExterna, const QString &tagInterna, const QString &xml);
QString NumeroRecibo(const QString &xml);
// Two missing digests do not agree.
bool DigestConfere(const QString &xmlAssinado, const QString &xmlProtocolo);
// The Signature element exactly as the signer writes it: default namespace, no other attribute.
bool PossuiAssinatura(const QString &xml);
QString IdDoXml(const QString &xml);

// The utilities' XPath look-ups as the NF-e units ask them: a relative XPath is evaluated from
// the document element, so "*" gives each child of the root. `namespaces` binds prefixes as
// xmlns:p="uri". The value look-up gives the text with `comoTexto`, else the markup; the list
// always gives markup. A text that is not XML finds nothing.
bool SelecionaNo(const QString &xml, const QString &xpath, bool comoTexto, const QString &namespaces, QString &valor);
QStringList SelecionaNos(const QString &xml, const QString &xpath, const QString &namespaces = {});

class TfdNFeXmlUtils
{
public:
    virtual ~TfdNFeXmlUtils() = default;

    static QString IdDaNFe(const QString &xml, bool completo);
    static QString AtributoDaTag(const QString &xml, const QString &tag, const QString &atributo);
    // From index 0; through "</protNFe>" with the protocol flag, else "</infNFe>".
    virtual QString InfNFeDoLote(int indice, const QString &xml, bool comProtocolo) const;
    static QString NFeDoLote(int indice, const QString &xml, bool processada);
    static int ContaInfNFe(const QString &xml);
    static int ContaInfNFeXPath(const QString &xml);
};

// ---- folders -------------------------------------------------------------------------
void IncluiBarra(QString &caminho);
bool DiretorioExiste(const QString &caminho);
QString DiretorioDoPrograma();
// A component's folder or file placed by os::installationPath (relative names and "C:\..."
// in the installation folder); an existing folder ends with a separator, a missing one does
// not. What that routine refuses (a path leaving the installation folder) raises
// EfdNFeDirNotFoundException.
QString NormalizaDiretorio(const QString &caminho);
// Cuts a "vm30", "vm40" or "vm50" subfolder (either separator, any case), then IncluiBarra.
void RemovePastaVersao(QString &pasta);

}  // namespace cv::fiscal::nfe
