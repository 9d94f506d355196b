/*
 * Checks that a fiscal XML matches an access key and a branch, is signed by the branch's company
 * and, for the full proof, carries an authorisation protocol. Both entry points that take XML text
 * run the same sequence of key format, parsing and document checks, the signature among them; the
 * full proof then searches the protocols. The refusal functions return the reason as text, and an
 * empty string means the check passed, so the first non-empty answer ends the sequence. The model
 * objects supply the namespace and element names, which lets the same code serve CT-e, MDF-e and
 * NF-e.
 */
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"

#include "platform/os/InstallFolder.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal {

namespace {

// Lets formatted and plain numbers be compared: "12.345.678/0001-95" becomes "12345678000195".
QString soDigitosDaProvaFiscal(const QString &texto)
{
    QString d;
    for (const QChar ch : texto)
        if (ch.isDigit())
            d += ch;
    return d;
}

ProvaDeAutorizacao recusaDaProvaFiscal(const QString &motivo) { return ProvaDeAutorizacao{false, motivo, {}}; }

} // namespace

QString arquivoDasRaizesConfiaveis(const QString &pastaDosCertificados)
{
    const QString pasta = pastaDosCertificados.isEmpty() ? os::installSubFolder(QStringLiteral("Certificados")) : pastaDosCertificados;
    return QDir(pasta).filePath(QStringLiteral("ac-confiaveis.pem"));
}

QString recusaDaAssinatura(const xml::Document &doc, const xml::Node &assinado, const QString &id, const QString &documento,
                           const QString &cnpjDaFilial)
{
    const xml::Namespaces ns{{QStringLiteral("ds"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#")}};
    const QList<xml::Node> assinaturas = doc.select(QStringLiteral("//ds:Signature"), ns);
    // Comparing raw() tests for the same node, not equal content: the signature must be a direct
    // child of the signed element. The empty test comes first because first() needs a non-empty
    // list.
    if (assinaturas.isEmpty() || assinaturas.first().parent().raw() != assinado.raw())
        return QStringLiteral("o %1 não está assinado").arg(documento);
    // The parentheses pick the first signature of the whole document; without them [1] would apply
    // within each parent. A missing Reference gives an empty string, which cannot equal "#" plus
    // the id.
    if (doc.evaluateString(QStringLiteral("string((//ds:Signature)[1]/ds:SignedInfo/ds:Reference/@URI)"), ns) != QLatin1Char('#') + id)
        return QStringLiteral("a assinatura não cobre o %1").arg(documento);
    // Must stay ahead of the XPath built from the id below, where a quote character would end the
    // literal and change the expression.
    for (const QChar ch : id)
        if (!ch.isLetterOrNumber())
            return QStringLiteral("identificador do %1 inválido").arg(documento);
    const QString raizes = arquivoDasRaizesConfiaveis();
    if (!QFileInfo(raizes).isFile())
        return QStringLiteral("o arquivo das autoridades certificadoras confiáveis não foi encontrado (%1)").arg(raizes);
    // letters and digits only (checked above): safe inside the expression
    const QDateTime assinadoEm = QDateTime::fromString(
        doc.evaluateString(QStringLiteral("normalize-space((//*[@Id='%1']//*[local-name()='dhEmi' or local-name()='dhEvento'])[1])").arg(id)),
        Qt::ISODate);
    // assinadoEm comes from the first dhEmi or dhEvento inside the element with this Id, so the
    // certificate is judged at the document's own time and not at today's.
    const xml::VerifyResult v = xml::verifySignature(doc, {raizes}, assinadoEm);
    if (!v.valid)
        return QStringLiteral("a assinatura do %1 não confere (").arg(documento) + v.reason + u')';
    // The first eight digits of a CNPJ identify the company and the next four the establishment,
    // so a certificate of 12.345.678/0001-95 may sign for another branch that starts with
    // 12345678.
    const QString raizDaFilial = soDigitosDaProvaFiscal(cnpjDaFilial).left(8);
    // The length tests are needed as well as the comparison: startsWith is true for an empty
    // string, so a branch without a CNPJ would otherwise match every signer.
    if (v.signerCnpj.size() != 14 || raizDaFilial.size() != 8 || !v.signerCnpj.startsWith(raizDaFilial))
        return QStringLiteral("o certificado que assinou o %1 não é de um CNPJ da empresa da filial").arg(documento);
    return {};
}

const ModeloDaProva &modeloDoCTe()
{
    // The fields are filled by position and are all strings, so swapped values would still
    // compile: namespace, document, information element, protocol, key element, display name. The
    // static object is built on the first call and outlives the returned reference.
    static const ModeloDaProva m{QStringLiteral("http://www.portalfiscal.inf.br/cte"), QStringLiteral("CTe"),
                                 QStringLiteral("infCte"), QStringLiteral("protCTe"), QStringLiteral("chCTe"),
                                 QStringLiteral("CT-e")};
    return m;
}

const ModeloDaProva &modeloDoMDFe()
{
    static const ModeloDaProva m{QStringLiteral("http://www.portalfiscal.inf.br/mdfe"), QStringLiteral("MDFe"),
                                 QStringLiteral("infMDFe"), QStringLiteral("protMDFe"), QStringLiteral("chMDFe"),
                                 QStringLiteral("MDF-e")};
    return m;
}

const ModeloDaProva &modeloDaNFe()
{
    static const ModeloDaProva m{QStringLiteral("http://www.portalfiscal.inf.br/nfe"), QStringLiteral("NFe"),
                                 QStringLiteral("infNFe"), QStringLiteral("protNFe"), QStringLiteral("chNFe"),
                                 QStringLiteral("NF-e")};
    return m;
}

namespace {

// The parsed XML, or why not.
QString recusaDoTexto(const QString &xml, xml::Document &doc)
{
    if (xml.trimmed().isEmpty())
        return QStringLiteral("XML vazio");
    // doc is replaced only when parsing succeeds. Only XmlError becomes a refusal; other
    // exceptions pass through.
    try {
        doc = xml::Document::parse(xml);
    } catch (const xml::XmlError &e) {
        return QStringLiteral("XML inválido: ") + e.reason();
    }
    return {};
}

// Spaces around the key are tolerated, but the trimmed key is not handed back, so callers trim it
// again before using it.
QString recusaDaChave(const QString &chave)
{
    const QString k = chave.trimmed();
    return k.size() != 44 || soDigitosDaProvaFiscal(k) != k ? QStringLiteral("chave de acesso inválida") : QString();
}

const xml::Namespaces espacosDoModelo(const ModeloDaProva &modelo)
{
    // These prefixes belong to the queries only; the XML may use other prefixes or a default
    // namespace, since matching goes by namespace URI.
    return {{QStringLiteral("f"), modelo.espaco}, {QStringLiteral("ds"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#")}};
}

// The key was checked by the caller.
QString recusaDoDocumento(const xml::Document &doc, const QString &k, const QString &cnpjDaFilial, const ModeloDaProva &modelo)
{
    const xml::Namespaces ns = espacosDoModelo(modelo);
    const QString &nome = modelo.nome;
    const QList<xml::Node> docs = doc.select(QStringLiteral("//f:") + modelo.documento, ns);
    const QList<xml::Node> infs = doc.select(QStringLiteral("//f:") + modelo.informacoes, ns);
    // With exactly one document and one information element, nested in each other, the Id,
    // signature and issuer checks below all speak of the same element. A second one anywhere in
    // the XML would leave it open which was checked.
    if (docs.size() != 1 || infs.size() != 1 || infs.first().parent().raw() != docs.first().raw())
        return QStringLiteral("o XML não contém exatamente um ") + nome;
    const QString id = modelo.documento + k;
    if (infs.first().attribute(QStringLiteral("Id")) != id)
        return QStringLiteral("o %1 do XML é de outra chave de acesso").arg(nome);
    // the first signature of the document is the one verified: it must be the document's
    // own, over this information element
    if (const QString recusa = recusaDaAssinatura(doc, docs.first(), id, nome, cnpjDaFilial); !recusa.isEmpty())
        return recusa;
    // The issuer must match the branch in every digit, while the signer needs only the same first
    // eight: a head office certificate can sign, but a document issued by the head office is
    // refused for a branch. The empty test keeps two missing numbers from counting as equal.
    const QString emitente = soDigitosDaProvaFiscal(
        doc.evaluateString(QStringLiteral("string(//f:%1/f:emit/f:CNPJ)").arg(modelo.informacoes), ns));
    if (emitente.isEmpty() || emitente != soDigitosDaProvaFiscal(cnpjDaFilial))
        return QStringLiteral("o emitente do %1 não é a filial").arg(nome);
    return {};
}

} // namespace

QString recusaDoDocumentoAssinado(const QString &xml, const QString &chave, const QString &cnpjDaFilial, const ModeloDaProva &modelo)
{
    if (const QString recusa = recusaDaChave(chave); !recusa.isEmpty())
        return recusa;
    xml::Document doc;
    if (const QString recusa = recusaDoTexto(xml, doc); !recusa.isEmpty())
        return recusa;
    // An XmlError raised by the queries also becomes a refusal text, so callers handle one kind of
    // answer.
    try {
        return recusaDoDocumento(doc, chave.trimmed(), cnpjDaFilial, modelo);
    } catch (const xml::XmlError &e) {
        return e.reason();
    }
}

ProvaDeAutorizacao provaDeAutorizacao(const QString &xml, const QString &chave, const QString &cnpjDaFilial,
                                      const ModeloDaProva &modelo)
{
    if (const QString recusa = recusaDaChave(chave); !recusa.isEmpty())
        return recusaDaProvaFiscal(recusa);
    const QString k = chave.trimmed();
    xml::Document doc;
    if (const QString recusa = recusaDoTexto(xml, doc); !recusa.isEmpty())
        return recusaDaProvaFiscal(recusa);
    const xml::Namespaces ns = espacosDoModelo(modelo);
    try {
        // The protocols are read only after the document itself has passed, so a matching protocol
        // cannot make up for a bad signature or another issuer.
        if (const QString recusa = recusaDoDocumento(doc, k, cnpjDaFilial, modelo); !recusa.isEmpty())
            return recusaDaProvaFiscal(recusa);
        // the key holds only digits (checked above): safe inside the expression
        for (const xml::Node &prot : doc.select(
                 QStringLiteral("//f:%1/f:infProt[normalize-space(f:%2)='%3']").arg(modelo.protocolo, modelo.chave, k), ns)) {
            // Declared inside the loop so that the status of one protocol is never paired with the
            // number of another.
            QString cStat, nProt;
            for (const xml::Node &filho : prot.childElements()) {
                if (filho.localName() == QLatin1String("cStat"))
                    cStat = filho.text().trimmed();
                else if (filho.localName() == QLatin1String("nProt"))
                    nProt = filho.text().trimmed();
            }
            // A protocol with another status or without a number does not end the search; a later
            // one for the same key may still qualify.
            if (cStat == QLatin1String("100") && !nProt.isEmpty())
                return ProvaDeAutorizacao{true, {}, nProt};
        }
        return recusaDaProvaFiscal(QStringLiteral("não há protocolo de autorização (100) para esta chave"));
    } catch (const xml::XmlError &e) {
        return recusaDaProvaFiscal(e.reason());
    }
}

} // namespace cv::fiscal
