/*
 * Validates an XML document against a schema and reports the findings as lines of text. The schema
 * comes from the registered namespace and file pairs or, when there are none, from the location
 * the document itself declares, confined to the schema folder. That folder must be set before a
 * declared location can be resolved. Validar only collects messages; the two TfdCteXmlUtils entry
 * points turn a non-empty list into an exception and hand the full list back through erros.
 */
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"

#include "platform/xml/SchemaCache.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal {

namespace {

// The attributes are matched by this namespace because a document may bind it to any prefix.
const QString kSchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The schema named by the document, as a file inside `pasta`; empty when the location
// leaves the folder in any way.
QString arquivoDentroDaPasta(const QString &pasta, const QString &local)
{
    if (local.isEmpty() || local.contains(QLatin1Char(':')) || QDir::isAbsolutePath(local)
        || local.startsWith(QLatin1Char('\\')))
        return {};
    const QString normalizado = QString(local).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Tested by path segment: "../a.xsd" is refused, but a file called "a..b.xsd" is not.
    if (normalizado.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    // The canonical path has symbolic links resolved and is empty for a file that does not exist,
    // so a link leading out of the folder fails the prefix test below.
    const QString candidato = QFileInfo(QDir(pasta).filePath(normalizado)).canonicalFilePath();
    const QString raiz = QFileInfo(pasta).canonicalFilePath();
    // The slash after the root keeps a sibling from matching: with root "/s", "/s2/a.xsd" must not
    // pass.
    if (candidato.isEmpty() || raiz.isEmpty() || !candidato.startsWith(raiz + QLatin1Char('/')))
        return {};
    return candidato;
}

}  // namespace

// A relative folder is taken from the application's directory, not the current one. The member is
// assigned only after the check, so a failed call keeps the previous folder.
void TfdSchemaValidator::SetPastaEsquemas(const QString &pasta)
{
    QString caminho = QString(pasta).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(caminho))
        caminho = QDir(DiretorioDaAplicacao()).filePath(caminho);
    caminho = QDir::cleanPath(caminho);
    if (!QFileInfo(caminho).isDir())
        throw EfdCTeSchemaNotFoundException(QStringLiteral(u"Invalid Schema Folder %1. Directory doesn´t exist.").arg(pasta));
    m_pastaEsquemas = caminho;
}

// Order counts: for a repeated namespace the first pair wins, and the first pair of all is the
// fallback when none matches.
void TfdSchemaValidator::AdicionarEsquema(const QString &namespaceUri, const QString &arquivo)
{
    m_esquemas.append({namespaceUri, arquivo});
}

QString TfdSchemaValidator::esquemaDoDocumento() const
{
    const cv::xml::Node raiz = m_document.root();
    const QString ns = raiz.namespaceUri();
    if (!m_esquemas.isEmpty()) {
        for (const auto &[uri, arquivo] : m_esquemas)
            if (uri == ns)
                return arquivo;
        // A document in an unlisted namespace is still checked, against the first schema, so the
        // mismatch can surface as validation errors.
        return m_esquemas.first().second;
    }
    // Pairs of namespace and location; a document without namespace uses the other attribute.
    const QString pares = m_document.evaluateString(
        QStringLiteral("string(/*/@*[local-name()='schemaLocation' and namespace-uri()='%1'])").arg(kSchemaInstance));
    QString local;
    const QStringList partes = pares.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Tokens alternate between namespace and location, and an odd one at the end is ignored. For
    // "nsA a.xsd nsB b.xsd" and a root in nsB, the result is "b.xsd".
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        if (partes[i] == ns) {
            local = partes[i + 1];
            break;
        }
    // With no pair for the root's namespace, the first declared location is used.
    if (local.isEmpty() && partes.size() >= 2)
        local = partes[1];
    if (local.isEmpty())
        local = m_document.evaluateString(
            QStringLiteral("string(/*/@*[local-name()='noNamespaceSchemaLocation' and namespace-uri()='%1'])").arg(kSchemaInstance)).trimmed();
    if (local.isEmpty())
        return {};
    const QString arquivo = arquivoDentroDaPasta(m_pastaEsquemas, local);
    // A refused location and a missing file raise the same exception; a document that declares no
    // location returned empty above and becomes an entry in Validar's list.
    if (arquivo.isEmpty())
        throw EfdCTeFileNotFoundException(QStringLiteral(u"Arquivo de esquema: %1 não encontrado.").arg(local));
    return arquivo;
}

// Appends to the list without clearing it; a null list is accepted and the findings are dropped.
void TfdSchemaValidator::Validar(QStringList *lista)
{
    if (m_document.isNull())
        throw cv::xml::XmlError(QStringLiteral("could not load xml: no document"));
    const QString esquema = esquemaDoDocumento();
    QStringList razoes;
    if (esquema.isEmpty()) {
        // A missing schema counts as an error, so a document cannot pass without having been
        // checked.
        razoes << QStringLiteral("the document names no schema");
    } else {
        for (const auto &e : cv::xml::SchemaCache::instance().validate(m_document, esquema))
            razoes << QStringLiteral("line %1: %2").arg(e.line).arg(e.message);
    }
    if (lista)
        lista->append(razoes);
}

QString TfdSchemaValidator::ErrosComoTexto()
{
    QStringList razoes;
    Validar(&razoes);
    return razoes.join(QString());
}

namespace {

// The exception carries only the first message, while erros receives all of them, one per line.
void validar(TfdSchemaValidator &validador, const QString &xml, QString &erros)
{
    QStringList lista;
    try {
        validador.LoadXml(xml);
        validador.Validar(&lista);
        if (!lista.isEmpty())
            throw EfdCTeSchemaValidationException(
                QStringLiteral(u"O arquivo contém 1 ou mais erros no de validação de esquema %1").arg(lista.first()));
    } catch (...) {
        // Filled before rethrowing, so the caller can read it in its handler. When loading itself
        // fails the list is still empty, and so is erros.
        erros = lista.join(QLatin1Char('\n'));
        throw;
    }
    erros.clear();
}

}  // namespace

void TfdCteXmlUtils::ValidarEsquema(const QString &xml, const QString &namespaceUri, QString &erros,
                                    const QString &arquivoEsquema)
{
    // Cleared first so that the early exceptions below do not leave text from a previous call.
    erros.clear();
    if (!QFileInfo(arquivoEsquema).isFile())
        throw EfdCTeFileNotFoundException(QStringLiteral(u"Arquivo de esquema: %1 não encontrado.").arg(arquivoEsquema));
    if (namespaceUri.isEmpty())
        throw EfdCTeCheckParams(QStringLiteral(u"URI deve ser informado para realizar a validação de Esquema"));
    TfdSchemaValidator validador;
    validador.SetPastaEsquemas(QFileInfo(arquivoEsquema).absolutePath());
    // With a pair registered, the locations declared in the document are not consulted.
    validador.AdicionarEsquema(namespaceUri, QFileInfo(arquivoEsquema).absoluteFilePath());
    validar(validador, xml, erros);
}

// Registers no pair, so the document's own schema location decides which file in the folder is
// used.
void TfdCteXmlUtils::ValidarEsquemaPorPasta(const QString &xml, const QString &pastaEsquemas, QString &erros)
{
    erros.clear();
    TfdSchemaValidator validador;
    validador.SetPastaEsquemas(pastaEsquemas);
    validar(validador, xml, erros);
}

}  // namespace cv::fiscal
