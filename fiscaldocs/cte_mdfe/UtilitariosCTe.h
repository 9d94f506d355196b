#pragma once
// The utility layer of the CT-e units: tag text, access keys and check digits, layout
// versions, folders, files another process may hold, SOAP answers and batches, and the
// small text classes.
//
// Platform choices:
// - The program folder is the installation folder (CARROVELOX_HOME): "Esquemas", "Templates",
//   "Log" and "cteConfig.ini" live there. ResolverCaminho accepts "\" and drive-less names,
//   resolves them under that folder (through Utilitarios::NormalizePath, so the XML helpers
//   and the components agree) and refuses with EfdCTeException a path that leaves it.
//   IncluirBarraFinal and the folders given back end with this platform's separator.
// - PastaEspecial: 0 the user's documents folder, 2 the user's local data folder, 1, 3 and
//   4 the folders "DadosComuns", "Programas" and "DocumentosComuns" inside the
//   installation folder (created on demand).
// - ArquivoEmUso tests an advisory lock (cv::os::fileLockedElsewhere); this system's own
//   writers (GravarArquivo, TfdStringList::SaveToFile) write to a temporary name and rename,
//   so a reader never sees half a file. LerArquivoLiberado and GravarArquivo wait at most
//   30 seconds for a held file, then raise EfdCTeException "Arquivo %s em uso por outro
//   processo." instead of freezing for ever.
// - Text is Unicode; files are written as UTF-8 and read as UTF-8, or as Windows-1252
//   when they are not valid UTF-8 (older files of the system).
// - CompactarXml here and in TfdCteXmlUtils is one routine (DocumentoXml.h); it keeps the
//   declaration and the blanks between tags on one line, unlike Utilitarios::NormalizeXml,
//   the one-line form the signer gets.
// - DigestConfere is Utilitarios::CompareDigests: two missing digests do not agree.
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <functional>

namespace cv::data {
class ClientDataSet;
}

namespace cv::fiscal {

enum class TVersaoManualCTe { vm103, vm104, vm200 };
enum class TModoOperacao { moNormal, moFSDA, moSVC, moEPEC };

// (aFileName, aXML), fired after the file is written.
using TOnGenerateXMLTomadorServico = std::function<void(const QString &, const QString &)>;
using TOnXmlcanDestinatarioEvent = std::function<void(const QString &, const QString &)>;
using TOnXmlEveDestinatarioEvent = std::function<void(const QString &, const QString &)>;

// ---- free routines -----------------------------------------------------------------
int PosicaoNoTexto(const QString &subTexto, const QString &texto);   // from 1; 0 when absent
// Plain text search between "<tag>" and "</tag>"; a tag with attributes is not found.
QString ValorDaTag(const QString &tag, const QString &xml);
QString ValorDaTagInterna(const QString &tagExterna, const QString &tagInterna, const QString &xml);
QString ChaveDoIdCTe(const QString &xml);   // the 44 characters after Id="CTe
void IncluirBarraFinal(QString &caminho);
QString TrocarAcentos(const QString &texto);
QString DiretorioDaAplicacao();
QString DecodificarEntidades(const QString &texto);
// Texto keeps only its escaped piece; the result is that piece decoded (empty when there
// is no "&lt;", and Texto is then left alone).
QString ExtrairXmlEscapado(QString &texto);
// The first declaration written exactly as <?xml version="1.0"?> and every CR-LF pair removed.
QString SemDeclaracaoNemQuebras(const QString &xml);
// The KeyInfo and SignatureValue texts without their pairs of blanks, wherever they recur.
QString CompactarTextoDaAssinatura(const QString &xml);
QDateTime XsdDateTimeParaDateTime(const QString &texto);   // local time; a zone is ignored

// ---- TfdCTEUtils -------------------------------------------------------------------
class TfdCTEUtils
{
public:
    TfdCTEUtils() = delete;

    static constexpr std::chrono::milliseconds kEsperaPorArquivo{30000};

    static QString ValorDaTag(const QString &tag, const QString &xml) { return cv::fiscal::ValorDaTag(tag, xml); }
    static QString CompletarComZeros(const QString &texto, int tamanho);
    static QString PastaEspecial(int tipo);
    static bool ArquivoEmUso(const QString &arquivo);
    static QString LerArquivoLiberado(const QString &arquivo,
                                      std::chrono::milliseconds espera = kEsperaPorArquivo);
    static void GravarArquivo(const QString &texto, const QString &arquivo,
                              std::chrono::milliseconds espera = kEsperaPorArquivo);
    static QString SufixoDoEvento(int tipo);
    static bool ApenasNumeros(const QString &texto);
    static QString VersaoManualParaTexto(TVersaoManualCTe versao);
    static TVersaoManualCTe TextoParaVersaoManual(const QString &texto);
    static bool DigestConfere(const QString &xmlEnvio, const QString &xmlProtocolo);
    // Mod-11; a character that is not a digit raises std::invalid_argument.
    static QString DigitoVerificador(const QString &numero, int pesoMaximo);
    static QString ChaveDeAcesso(const QString &cUF, const QString &dataEmissao, const QString &cnpj,
                                 const QString &modelo, const QString &serie, const QString &numero,
                                 const QString &tipoEmissao, const QString &codigoNumerico);
    static QString ChaveDeAcessoVersao103(const QString &cUF, const QString &dataEmissao, const QString &cnpj,
                                          const QString &modelo, const QString &serie, const QString &numero,
                                          const QString &codigo);
    static QString ChaveDeContingencia(const QString &aCUF, const QString &aTpEmis, const QString &aCNPJ,
                                       const QString &valor, const QString &aICMSp, const QString &aICMSs,
                                       const QString &aDD);
    static QString ResolverCaminho(const QString &caminho);
    static QString PastaDoPrograma();
    static bool PastaExiste(const QString &caminho);
};

// The general helper unit offers the same file operations as plain routines.
inline bool ArquivoEmUso(const QString &arquivo) { return TfdCTEUtils::ArquivoEmUso(arquivo); }
inline QString LerArquivoLiberado(const QString &arquivo,
                                  std::chrono::milliseconds espera = TfdCTEUtils::kEsperaPorArquivo)
{
    return TfdCTEUtils::LerArquivoLiberado(arquivo, espera);
}

// ---- TfdCteXmlUtils ----------------------------------------------------------------
class TfdCteXmlUtils
{
public:
    static QString LimparXmlAssinado(const QString &xml);
    // Modelo holds three "%s": state code, layout version, the XML.
    static QString MontarEnvelopeSoap(const QString &xml, const QString &modelo, const QString &codigoUF,
                                      TVersaoManualCTe versao);
    static QString CompactarXml(const QString &xml) { return cv::fiscal::CompactarXml(xml); }
    static void AjustarTamanhoDosCampos(cv::data::ClientDataSet &dataSet);

    // The element infCte itself (followed by a blank or ">"), not infCteComp and the like.
    QString ExtrairCTeDoLote(int indice, const QString &lote, bool comProtocolo) const;
    // ExtrairCTeDoLote of 0 .. quantos-1 in one walk of the batch: each call walks it from the
    // start, and a batch of fifty walked it fifty times over.
    QStringList ExtrairCTesDoLote(int quantos, const QString &lote, bool comProtocolo) const;
    int ContarCTeNoLote(const QString &lote) const;
    bool XmlBemFormado(const QString &xml) const { return cv::fiscal::XmlBemFormado(xml); }
    QString ExtrairCorpoSoap(const QString &xml);
    QString ExtrairChaveDoRetorno(const QString &retorno);
    bool ValorPorXPath(const QString &xml, const QString &xpath, QString &valor);
    QString ExtrairNRec(const QString &retorno);

    // Every reason goes to Erros, one per line, also when the call raises with the first.
    static void ValidarEsquema(const QString &xml, const QString &namespaceUri, QString &erros,
                               const QString &arquivoEsquema);
    // The document names its schema in schemaLocation; only that name inside PastaEsquemas
    // is used (never an absolute path, "..", or a URL).
    static void ValidarEsquemaPorPasta(const QString &xml, const QString &pastaEsquemas, QString &erros);

private:
    QString chaveDeUmaResposta(const QString &texto);
    static qsizetype inicioDoCTe(const QString &lote, int salto, qsizetype from);
    Utilitarios m_utilitarios;
};

// ---- TfdSchemaValidator -----------------------------------------------------------
// Schemas are read from their own folder by the shared schema cache; the process's current
// folder is never changed, so validations may run at the same time.
class TfdSchemaValidator : public TfdCustomXML
{
public:
    QString PastaEsquemas() const { return m_pastaEsquemas; }
    // A relative folder is taken under the program folder; a missing one raises
    // EfdCTeSchemaNotFoundException.
    void SetPastaEsquemas(const QString &pasta);
    void AdicionarEsquema(const QString &namespaceUri, const QString &arquivo);
    void Validar(QStringList *lista);
    QString ErrosComoTexto();

private:
    QString esquemaDoDocumento() const;
    QString m_pastaEsquemas;
    QList<QPair<QString, QString>> m_esquemas;   // (namespace, file)
};

// ---- text classes ------------------------------------------------------------------
// A byte stream in memory that counts the lines written through EscreverLinha.
class TfdStringStream
{
public:
    void EscreverLinha(const QString &texto);   // the text and one CR, at the position
    int Linhas() const { return m_linhas; }
    // Line n is the piece after the n-th CR; a last piece without CR is no line. Linha is
    // left alone when there is no such line.
    void LerLinha(int indice, QString &linha) const;
    void CarregarArquivo(const QString &arquivo);   // a file that cannot be opened raises std::runtime_error
    QString DataString() const;
    qint64 Position() const { return m_position; }
    void SetPosition(qint64 position) { m_position = std::clamp<qint64>(position, 0, m_data.size()); }

private:
    void write(const QByteArray &bytes);
    QByteArray m_data;
    qint64 m_position = 0;
    int m_linhas = 0;
};

class TfdStringParse
{
public:
    QString Delimitador() const { return m_delimitador; }
    void SetDelimitador(const QString &delimitador) { m_delimitador = delimitador; }
    QString Texto() const { return m_texto; }
    void SetTexto(const QString &texto);
    int Quantidade() const;
    QString Campo(int indice) const { return ExtrairCampo(m_delimitador, m_texto, indice); }
    static QString ExtrairCampo(const QString &delim, const QString &texto, int indice);

private:
    QString m_delimitador = QStringLiteral(";");
    QString m_texto;
};

// Lines written and read whole, separated by CR LF.
class TfdStringList : public QStringList
{
public:
    using QStringList::QStringList;
    QString Text() const;
    void SetText(const QString &text);
    void LoadFromFile(const QString &arquivo);
    void SaveToFile(const QString &arquivo) const;
};

}  // namespace cv::fiscal
