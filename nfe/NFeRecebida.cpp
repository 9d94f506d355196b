/*
 * Turns the XML of an NF-e into an NFeRecebida and decides whether it may be accepted. Both public
 * readers go through leDoDocumento; leNFeRecebida stops there, while confereNFeRecebida adds the
 * checks. These run from the raw text to the schema, the key, the signature and the environment,
 * and the first that fails ends the work with its reason in recusa. Later checks rely on earlier
 * ones, so their order matters. An empty recusa is the only sign that the XML passed.
 */
#include "nfe/NFeRecebida.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/ProvaFiscal.h"
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"
#include "platform/os/InstallFolder.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace cv::nfe {

namespace {

// XPath 1.0 has no default namespace: a name without the n prefix would match nothing in an NF-e.
const xml::Namespaces &espacos()
{
    static const xml::Namespaces ns{{QStringLiteral("n"), fiscal::nfe::kNamespaceNFe}};
    return ns;
}

// Keeps the digits 0 to 9 only: 12.345.678/0001-95 gives 12345678000195.
QString so(const QString &s) { return QString(s).remove(QRegularExpression(QStringLiteral("\\D"))); }

// With several matches the first in document order counts; with none the result is an empty
// string, so a missing field needs no special case.
QString texto(const xml::Document &doc, const QString &caminho)
{
    return doc.evaluateString(QStringLiteral("normalize-space(%1)").arg(caminho), espacos());
}

// Adds every match, since an NF-e may carry several vol elements: 10.5 and 4.5 give 15. A text
// that is not a number counts as zero.
double soma(const xml::Document &doc, const QString &caminho)
{
    double total = 0;
    for (const xml::Node &n : doc.select(caminho, espacos()))
        total += n.text().trimmed().toDouble();
    return total;
}

// Reads emit and dest alike, as they differ only in the names of the element and of its address.
// Fields absent from the XML stay empty.
ParteDaNFe parte(const xml::Document &doc, const QString &elemento, const QString &endereco)
{
    const QString p = QStringLiteral("//n:infNFe/n:%1/").arg(elemento);
    const QString e = p + QStringLiteral("n:%1/").arg(endereco);
    ParteDaNFe r;
    r.cnpj = so(texto(doc, p + QStringLiteral("n:CNPJ")));
    // A party that is a person brings CPF in place of CNPJ; both land in the same field.
    if (r.cnpj.isEmpty())
        r.cnpj = so(texto(doc, p + QStringLiteral("n:CPF")));
    r.nome = texto(doc, p + QStringLiteral("n:xNome"));
    r.fantasia = texto(doc, p + QStringLiteral("n:xFant"));
    r.ie = texto(doc, p + QStringLiteral("n:IE"));
    r.logradouro = texto(doc, e + QStringLiteral("n:xLgr"));
    r.numero = texto(doc, e + QStringLiteral("n:nro"));
    r.complemento = texto(doc, e + QStringLiteral("n:xCpl"));
    r.bairro = texto(doc, e + QStringLiteral("n:xBairro"));
    r.codigoMunicipio = texto(doc, e + QStringLiteral("n:cMun"));
    r.municipio = texto(doc, e + QStringLiteral("n:xMun"));
    r.uf = texto(doc, e + QStringLiteral("n:UF"));
    r.cep = texto(doc, e + QStringLiteral("n:CEP"));
    r.fone = texto(doc, e + QStringLiteral("n:fone"));
    return r;
}

// Reads without judging, so the result may be partial. Without an infNFe everything keeps its
// default, and the empty key tells the caller so.
NFeRecebida leDoDocumento(const xml::Document &doc)
{
    NFeRecebida n;
    const xml::Node inf = doc.selectOne(QStringLiteral("//n:infNFe"), espacos());
    if (inf.isNull())
        return n;
    // The Id is the key with NFe in front, so three characters are dropped.
    n.chave = inf.attribute(QStringLiteral("Id")).mid(3);
    n.versao = inf.attribute(QStringLiteral("versao"));
    n.ambiente = texto(doc, QStringLiteral("//n:infNFe/n:ide/n:tpAmb"));
    n.numero = texto(doc, QStringLiteral("//n:infNFe/n:ide/n:nNF"));
    n.serie = texto(doc, QStringLiteral("//n:infNFe/n:ide/n:serie"));
    // Layout 3.10 gives dhEmi with an offset, the older ones dEmi with the date alone. Only the
    // first 19 characters are used, so 2015-04-30T23:30:00-03:00 stays on 30 April at 23:30; a
    // conversion could move it into May and make it disagree with the month in the key.
    const QString dh = texto(doc, QStringLiteral("//n:infNFe/n:ide/n:dhEmi"));
    if (!dh.isEmpty())
        n.emissao = QDateTime::fromString(dh.left(19), Qt::ISODate);
    else
        n.emissao = QDateTime(QDate::fromString(texto(doc, QStringLiteral("//n:infNFe/n:ide/n:dEmi")), Qt::ISODate), QTime(0, 0));
    n.valorTotal = texto(doc, QStringLiteral("//n:infNFe/n:total/n:ICMSTot/n:vNF")).toDouble();
    n.modFrete = texto(doc, QStringLiteral("//n:infNFe/n:transp/n:modFrete"));
    // the gross weight the shipper declared for the volumes; the net one when it gave no other
    n.peso = soma(doc, QStringLiteral("//n:infNFe/n:transp/n:vol/n:pesoB"));
    if (n.peso <= 0)
        n.peso = soma(doc, QStringLiteral("//n:infNFe/n:transp/n:vol/n:pesoL"));
    n.volumes = int(soma(doc, QStringLiteral("//n:infNFe/n:transp/n:vol/n:qVol")));
    // Only the first item's description is taken to stand for the goods.
    n.produtos = texto(doc, QStringLiteral("(//n:infNFe/n:det/n:prod/n:xProd)[1]"));
    n.emitente = parte(doc, QStringLiteral("emit"), QStringLiteral("enderEmit"));
    n.destinatario = parte(doc, QStringLiteral("dest"), QStringLiteral("enderDest"));
    // The protocol is taken only from an infProt that names this same key and has cStat 100; any
    // other leaves protocolo empty, and that alone refuses nothing.
    if (doc.root().localName() == QLatin1String("nfeProc")) {
        // the key holds only digits here (the caller checked it, or it is read back from the store)
        const QString p = QStringLiteral("/n:nfeProc/n:protNFe/n:infProt[normalize-space(n:chNFe)='%1']").arg(so(n.chave));
        if (texto(doc, p + QStringLiteral("/n:cStat")) == QLatin1String("100"))
            n.protocolo = texto(doc, p + QStringLiteral("/n:nProt"));
    }
    return n;
}

// The installation's copy of the official schema of the layout, laid from the program where missing.
QString esquemaDaNFe(const QString &versao, bool processada)
{
    // Called before the path is handed out, so that the caller finds the file there.
    fiscal::InstalarArquivosDoCTe();
    // Version 3.10 inside a nfeProc gives Esquemas/NFe/NFe_3.10/procNFe_v3.10.xsd; a bare NFe
    // takes nfe_v3.10.xsd in the same folder.
    return QDir(os::installFolder())
        .filePath(QStringLiteral("Esquemas/NFe/NFe_%1/%2_v%1.xsd").arg(versao, processada ? QStringLiteral("procNFe") : QStringLiteral("nfe")));
}

// The key's fields against ide and emit, as the published layout builds the key.
QString recusaDaChave(const NFeRecebida &n, const xml::Document &doc)
{
    const QString &k = n.chave;
    // Length and digits come first, because what follows reads fields at fixed positions of the
    // key.
    if (k.size() != 44 || so(k) != k)
        return QStringLiteral("a chave de acesso (Id do infNFe) não tem 44 dígitos");
    // Layout 1.10 builds its key differently: it has no tpEmis and its cNF is one digit longer.
    // The choice made here serves both the check digit and the decoding.
    const bool antiga = n.versao == QLatin1String("1.10");
    const auto manual = antiga ? fiscal::nfe::TVersaoManual::vm30 : fiscal::nfe::TVersaoManual::vm40;
    if (!fiscal::nfe::ValidaDigitoChaveNFe(k, manual))
        return QStringLiteral("o dígito verificador da chave de acesso %1 não confere").arg(k);
    const fiscal::nfe::TfdDecodeChaveNFe d = fiscal::nfe::DecodificaChaveNFe(k, manual);
    const QString ide = QStringLiteral("//n:infNFe/n:ide/n:");
    // The key holds fields of fixed width while the XML holds plain numbers: nNF 1234 must be
    // compared as 000001234.
    const auto com = [](const QString &v, int largura) { return v.rightJustified(largura, QLatin1Char('0')); };
    // April 2015 gives 1504. A date that could not be read gives an empty text, which never equals
    // the key's field and so counts as a difference.
    const QString emissao = n.emissao.isValid() ? n.emissao.toString(QStringLiteral("yyMM")) : QString();
    // Differences are gathered, not returned one by one, so that the message names all of them.
    QStringList diferentes;
    if (d.cUF != com(texto(doc, ide + QStringLiteral("cUF")), 2))
        diferentes << QStringLiteral("UF");
    if (d.AAMM != emissao)
        diferentes << QStringLiteral("ano e mês da emissão");
    if (d.CNPJ != com(n.emitente.cnpj, 14))
        diferentes << QStringLiteral("CNPJ do emitente");
    if (d.mod != texto(doc, ide + QStringLiteral("mod")))
        diferentes << QStringLiteral("modelo");
    if (d.serie != com(n.serie, 3))
        diferentes << QStringLiteral("série");
    if (d.nNF != com(n.numero, 9))
        diferentes << QStringLiteral("número");
    if (!antiga && d.tpEmis != texto(doc, ide + QStringLiteral("tpEmis")))
        diferentes << QStringLiteral("tipo de emissão");
    // The width follows the decoded field, which covers both lengths of cNF.
    if (d.cNF != com(texto(doc, ide + QStringLiteral("cNF")), d.cNF.size()))
        diferentes << QStringLiteral("código numérico");
    if (d.cDV != texto(doc, ide + QStringLiteral("cDV")))
        diferentes << QStringLiteral("dígito verificador");
    if (!diferentes.isEmpty())
        return QStringLiteral("a chave de acesso %1 não confere com a NF-e (%2)").arg(k, diferentes.join(QStringLiteral(", ")));
    return {};
}

}  // namespace

// Comparing only the start, before the accented letters, accepts Produção in upper or lower case.
// Any other text, an empty one included, counts as homologation.
QString tpAmbDoAmbiente(const QString &ambienteDaFilial)
{
    return ambienteDaFilial.trimmed().startsWith(QStringLiteral("Produ"), Qt::CaseInsensitive) ? QStringLiteral("1") : QStringLiteral("2");
}

NFeRecebida leNFeRecebida(const QString &xml)
{
    // A text that does not parse gives the same empty key as one without infNFe, so callers have
    // one case to test.
    try {
        return leDoDocumento(xml::Document::parse(xml));
    } catch (const xml::XmlError &) {
        return {};
    }
}

ConferenciaDaNFe confereNFeRecebida(const QString &xml, const QString &tpAmbDaFilial)
{
    ConferenciaDaNFe r;
    // The limit is on UTF-8 bytes, not characters: an accented letter counts as two. The same
    // bytes are then parsed.
    const QByteArray bytes = xml.toUtf8();
    // Exactly 2 MB still passes. A larger text is turned away before any parsing is spent on it.
    if (bytes.size() > kTamanhoMaximoDaNFe) {
        r.recusa = QStringLiteral("o XML tem mais de 2 MB");
        return r;
    }
    // Looked for in the raw text before parsing, because a document type can declare entities that
    // the parser would expand. The search covers the whole text, so the word inside a comment also
    // refuses the file.
    if (xml.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive)) {
        r.recusa = QStringLiteral("o XML traz uma declaração de tipo de documento (DOCTYPE)");
        return r;
    }
    xml::Document doc;
    try {
        doc = xml::Document::parse(bytes);
    } catch (const xml::XmlError &e) {
        r.recusa = QStringLiteral("o arquivo não é um XML válido (%1)").arg(QString::fromUtf8(e.what()));
        return r;
    }
    const xml::Node raiz = doc.root();
    const bool processada = raiz.localName() == QLatin1String("nfeProc");
    // The namespace is tested along with the name: an element called NFe from another namespace is
    // not an NF-e.
    if (raiz.namespaceUri() != fiscal::nfe::kNamespaceNFe || (!processada && raiz.localName() != QLatin1String("NFe"))) {
        r.recusa = QStringLiteral("o XML não é uma NF-e (NFe ou nfeProc do Portal da Nota Fiscal Eletrônica)");
        return r;
    }
    try {
        // Filled before the checks below, so even a refused NF-e can be shown with its number,
        // parties and value.
        r.nfe = leDoDocumento(doc);
        const QString versao = r.nfe.versao;
        if (versao != QLatin1String("1.10") && versao != QLatin1String("2.00") && versao != QLatin1String("3.10")) {
            r.recusa = QStringLiteral("leiaute da NF-e não aceito (%1): aceitam-se 1.10, 2.00 e 3.10").arg(versao);
            return r;
        }
        // One version picks the schema for the envelope and the NF-e, so the two must agree.
        if (processada && raiz.attribute(QStringLiteral("versao")) != versao) {
            r.recusa = QStringLiteral("a versão do nfeProc não é a da NF-e");
            return r;
        }
        const QString esquema = esquemaDaNFe(versao, processada);
        if (!QFileInfo(esquema).isFile()) {
            r.recusa = QStringLiteral("o esquema da NF-e %1 não foi encontrado (%2)").arg(versao, esquema);
            return r;
        }
        // Runs before the key and signature checks, which can then count on the mandatory fields
        // of ide and emit being present.
        const QList<xml::ValidationError> erros = xml::SchemaCache::instance().validate(doc, esquema);
        if (!erros.isEmpty()) {
            r.recusa = QStringLiteral("o XML não confere com o esquema da NF-e %1 (linha %2: %3)")
                           .arg(versao)
                           .arg(erros.first().line)
                           .arg(erros.first().message.trimmed());
            return r;
        }
        if (const QString recusa = recusaDaChave(r.nfe, doc); !recusa.isEmpty()) {
            r.recusa = recusa;
            return r;
        }
        // Comes after the key check because the Id the signature must refer to is built from the
        // key; the issuer's CNPJ goes along to be matched with the certificate.
        const xml::Node nfe = doc.selectOne(QStringLiteral("//n:NFe"), espacos());
        if (const QString recusa =
                fiscal::recusaDaAssinatura(doc, nfe, QStringLiteral("NFe") + r.nfe.chave, QStringLiteral("NF-e"), r.nfe.emitente.cnpj);
            !recusa.isEmpty()) {
            r.recusa = recusa;
            return r;
        }
        // The schema admits only 1 and 2 for tpAmb, so what is not production here is
        // homologation.
        if (!tpAmbDaFilial.isEmpty() && r.nfe.ambiente != tpAmbDaFilial) {
            r.recusa = r.nfe.ambiente == QLatin1String("1")
                           ? QStringLiteral("a NF-e é de produção e a filial emite em homologação")
                           : QStringLiteral("a NF-e é de homologação e a filial emite em produção");
            return r;
        }
    } catch (const xml::XmlError &e) {
        // A failure while checking must end as a refusal, since an empty recusa would mean that
        // the NF-e passed.
        r.recusa = QStringLiteral("o XML não pôde ser lido (%1)").arg(QString::fromUtf8(e.what()));
    } catch (const std::exception &e) {
        r.recusa = QString::fromUtf8(e.what());
    }
    return r;
}

}  // namespace cv::nfe
