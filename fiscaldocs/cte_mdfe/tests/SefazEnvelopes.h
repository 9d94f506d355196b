/*
 * Builds, as text, the CT-e, MDF-e and NF-e requests that tests send to the fake tax authority,
 * and reads single values back out of XML text. A signed request grows from the inside out: the
 * document or event is filled in, signedDocument signs it, a batch wraps the signed text, and
 * envelope puts the result in a SOAP 1.2 body. Signing has to come after the last change to the
 * signed element, since a later edit would break its digest. Status, receipt and situation queries
 * carry no signature. The builders insert their text arguments as given, without XML escaping.
 */
#pragma once
// Documents and SOAP envelopes the fiscal tests post to the fake tax authority.
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/TestPki.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace cv::test::sefaz {

inline const QString kCte = QStringLiteral("http://www.portalfiscal.inf.br/cte");
inline const QString kMdfe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
// Reads as 35 1205 11222333000181 57 001 000000123 1 00000456 3: state, year and month, CNPJ,
// model, series, number, emission form, code and check digit. cteEvent searches its fixture for
// exactly this key, so the constant and the fixture have to change together.
inline const QString kCteKey = QStringLiteral("35120511222333000181570010000001231000004563");
// Same layout with model 58, number 10 and code 789. The weighted sum of the first 43 digits is
// 387, and 387 mod 11 = 2, so the check digit is 11 - 2 = 9.
inline const QString kMdfeKey = QStringLiteral("35120511222333000181580010000000101000007899");

// Throws when the file cannot be opened, so a wrong name stops the test here instead of passing an
// empty document on. CV_FISCAL_FIXTURES must be a string literal, because it is joined to the
// slash at compile time.
inline QString fixture(const char *name)
{
    QFile f(QStringLiteral(CV_FISCAL_FIXTURES "/") + QString::fromUtf8(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture");
    return QString::fromUtf8(f.readAll());
}

// The one-line form signed on the Id of `idElement`, without the declaration, ready to be
// put inside a batch or an envelope.
inline QString signedDocument(const QString &xml, const QString &idElement)
{
    fiscal::Utilitarios u;
    // Whitespace inside the signed element counts in the digest, so the text gets its final form
    // before it is parsed and signed.
    const QString prepared = u.PrepareForSigning(xml);
    xml::Document doc = xml::Document::parse(prepared);
    // local-name() finds the element whatever its namespace or prefix, and the first one in
    // document order wins. XPath's string() of an empty node set is "", so a document without that
    // element or without an Id yields an empty id rather than an error at this line.
    const QString id = doc.evaluateString(QStringLiteral("string((//*[local-name()='%1'])[1]/@Id)").arg(idElement));
    const auto &pki = testPki();
    xml::signEnveloped(doc, id, xml::Certificate::openPkcs12(pki.validP12, pki.password));
    // Taking the markup of the root element is what leaves the XML declaration out; a declaration
    // in the middle of a batch would make it malformed.
    return doc.root().markup();
}

inline QString cteBatch(const QString &signedCte, const QString &idLote = QStringLiteral("1"))
{
    // The three values go into one arg() call, which replaces the markers in a single pass.
    // Chained calls would also replace any %1 or %2 that happened to stand inside the signed
    // document.
    return QStringLiteral("<enviCTe xmlns=\"%1\" versao=\"2.00\"><idLote>%2</idLote>%3</enviCTe>").arg(kCte, idLote, signedCte);
}

inline QString mdfeBatch(const QString &signedMdfe, const QString &idLote = QStringLiteral("1"))
{
    return QStringLiteral("<enviMDFe xmlns=\"%1\" versao=\"1.00\"><idLote>%2</idLote>%3</enviMDFe>").arg(kMdfe, idLote, signedMdfe);
}

// Wraps a request in the header and body of the given service. The version goes only into
// versaoDados of the header; the versao attribute inside the document is set by whoever built it,
// so a test can make the two agree or differ.
inline QString envelope(FakeSefaz::Service service, const QString &document, const QString &version)
{
    const bool mdfe = FakeSefaz::pathOf(service).startsWith(QLatin1String("/mdfe"));
    const bool nfe = FakeSefaz::pathOf(service).startsWith(QLatin1String("/nfe"));
    const QString ns = FakeSefaz::namespaceOf(service);
    // The element prefix follows the service path: /nfe gives nfeCabecMsg and nfeDadosMsg, /mdfe
    // gives mdfeCabecMsg and mdfeDadosMsg, and every other path falls back to the cte names.
    const QString prefix = nfe ? QStringLiteral("nfe") : mdfe ? QStringLiteral("mdfe") : QStringLiteral("cte");
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<soap12:Header><%1CabecMsg xmlns=\"%2\"><cUF>35</cUF><versaoDados>%3</versaoDados></%1CabecMsg></soap12:Header>"
                          "<soap12:Body><%1DadosMsg xmlns=\"%2\">%4</%1DadosMsg></soap12:Body></soap12:Envelope>")
        .arg(prefix, ns, version, document);
}

inline QString cteStatusRequest(const QString &version = QStringLiteral("2.00"))
{
    return QStringLiteral("<consStatServCte xmlns=\"%1\" versao=\"%2\"><tpAmb>2</tpAmb><xServ>STATUS</xServ></consStatServCte>")
        .arg(kCte, version);
}

// cteVersion counts only for CT-e; the MDF-e query is fixed at 1.00 and ignores it.
inline QString receiptQuery(bool mdfe, const QString &nRec, const QString &cteVersion = QStringLiteral("2.00"))
{
    return mdfe ? QStringLiteral("<consReciMDFe xmlns=\"%1\" versao=\"1.00\"><tpAmb>2</tpAmb><nRec>%2</nRec></consReciMDFe>").arg(kMdfe, nRec)
                : QStringLiteral("<consReciCTe xmlns=\"%1\" versao=\"%3\"><tpAmb>2</tpAmb><nRec>%2</nRec></consReciCTe>")
                      .arg(kCte, nRec, cteVersion);
}

inline QString mdfeSituationQuery(const QString &key)
{
    return QStringLiteral("<consSitMDFe xmlns=\"%1\" versao=\"1.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chMDFe>%2</chMDFe></consSitMDFe>")
        .arg(kMdfe, key);
}

// The CT-e cancellation fixture turned into another event type, signed.
inline QString cteEvent(const QString &type, const QString &key = kCteKey)
{
    QString xml = fixture("evCancCTe_v2.00.xml");
    // The type and key are part of the Id, so the Id must change together with tpEvento and chCTe.
    // What follows the key in the Id stays as the fixture has it. replace() does nothing when the
    // text is absent, so a fixture with another key or type would pass through unchanged and
    // without an error.
    xml.replace(QStringLiteral("ID110111") + kCteKey, QStringLiteral("ID") + type + key);
    xml.replace(QStringLiteral("<tpEvento>110111</tpEvento>"), QStringLiteral("<tpEvento>%1</tpEvento>").arg(type));
    xml.replace(QStringLiteral("<chCTe>") + kCteKey, QStringLiteral("<chCTe>") + key);
    return signedDocument(xml, QStringLiteral("infEvento"));
}

// A signed MDF-e event of that type, with the detail its own schema asks for.
inline QString mdfeEvent(const QString &type, const QString &key = kMdfeKey)
{
    // Fallback for a type with no branch below: a placeholder detail, still well formed, so the
    // event can be built and signed with an unknown type.
    QString detail = QStringLiteral("<evento><descEvento>Evento</descEvento></evento>");
    if (type == QLatin1String("110111"))
        detail = QStringLiteral("<evCancMDFe><descEvento>Cancelamento</descEvento><nProt>135120000000001</nProt>"
                                "<xJust>Erro na emissao do manifesto</xJust></evCancMDFe>");
    else if (type == QLatin1String("110112"))
        detail = QStringLiteral("<evEncMDFe><descEvento>Encerramento</descEvento><nProt>135120000000001</nProt>"
                                "<dtEnc>2012-05-12</dtEnc><cUF>35</cUF><cMun>3509502</cMun></evEncMDFe>");
    else if (type == QLatin1String("110114"))
        detail = QStringLiteral("<evIncCondutorMDFe><descEvento>Inclusao Condutor</descEvento><condutor><xNome>MOTORISTA TESTE</xNome>"
                                "<CPF>12345678909</CPF></condutor></evIncCondutorMDFe>");
    // The Id is "ID", type, key and the two-digit sequence "01", which matches nSeqEvento 1. Type
    // and key appear again as tpEvento and chMDFe through the same markers, so the copies cannot
    // drift apart.
    const QString xml = QStringLiteral(
        "<eventoMDFe xmlns=\"%1\" versao=\"1.00\"><infEvento Id=\"ID%2%3%4\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
        "<CNPJ>11222333000181</CNPJ><chMDFe>%3</chMDFe><dhEvento>2012-05-11T10:00:00</dhEvento><tpEvento>%2</tpEvento>"
        "<nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"1.00\">%5</detEvento>"
        "</infEvento></eventoMDFe>").arg(kMdfe, type, key, QStringLiteral("01"), detail);
    return signedDocument(xml, QStringLiteral("infEvento"));
}

// ---- NF-e ----------------------------------------------------------------------------------
inline const QString kNfe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

inline QString nfeStatusRequest(const QString &version)
{
    return QStringLiteral("<consStatServ xmlns=\"%1\" versao=\"%2\"><tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>"
                          "</consStatServ>").arg(kNfe, version);
}

// A batch of signed NF-e (each "<NFe ...>...</NFe>") of that layout.
inline QString nfeBatch(const QString &signedNfe, const QString &version, const QString &idLote = QStringLiteral("1"))
{
    // indSinc is written only for layout 3.10, with the value 0. For any other version the marker
    // becomes empty text and idLote is followed directly by the documents.
    const QString sync = version == QLatin1String("3.10") ? QStringLiteral("<indSinc>0</indSinc>") : QString();
    return QStringLiteral("<enviNFe xmlns=\"%1\" versao=\"%2\"><idLote>%3</idLote>%4%5</enviNFe>")
        .arg(kNfe, version, idLote, sync, signedNfe);
}

inline QString nfeReceiptQuery(const QString &nRec, const QString &version)
{
    return QStringLiteral("<consReciNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>2</tpAmb><nRec>%3</nRec></consReciNFe>")
        .arg(kNfe, version, nRec);
}

// Versions "1.07", "2.01" and "3.10".
inline QString nfeSituationQuery(const QString &key, const QString &version)
{
    return QStringLiteral("<consSitNFe xmlns=\"%1\" versao=\"%2\"><tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>%3</chNFe>"
                          "</consSitNFe>").arg(kNfe, version, key);
}

inline QString nfeCancellationRequest(const QString &key)
{
    // The key fills both the Id and chNFe before signing, and the signature refers to the Id of
    // infCanc.
    return signedDocument(QStringLiteral("<cancNFe xmlns=\"%1\" versao=\"2.00\"><infCanc Id=\"ID%2\"><tpAmb>2</tpAmb>"
                                         "<xServ>CANCELAR</xServ><chNFe>%2</chNFe><nProt>135140000000001</nProt>"
                                         "<xJust>Erro na emissao da nota fiscal</xJust></infCanc></cancNFe>").arg(kNfe, key),
                          QStringLiteral("infCanc"));
}

// One signed event (cancellation 110111 or correction letter 110110) in its batch.
inline QString nfeEvent(const QString &type, const QString &key)
{
    // Only 110111 selects the cancellation detail; any other type, not just 110110, gets the
    // correction letter text.
    const QString detail = type == QLatin1String("110111")
        ? QStringLiteral("<descEvento>Cancelamento</descEvento><nProt>135140000000001</nProt>"
                         "<xJust>Erro na emissao da nota fiscal</xJust>")
        : QStringLiteral("<descEvento>Carta de Correcao</descEvento><xCorrecao>Natureza da operacao corrigida</xCorrecao>"
                         "<xCondUso>A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de "
                         "dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento "
                         "fiscal, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto "
                         "tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da "
                         "prestacao; II - a correcao de dados cadastrais que implique mudanca do remetente ou do destinatario; "
                         "III - a data de emissao ou de saida.</xCondUso>");
    // The signature belongs to the inner evento, which declares the NF-e namespace itself. The
    // batch element is added around it afterwards and leaves the signed text as it was.
    const QString evento = signedDocument(
        QStringLiteral("<evento xmlns=\"%1\" versao=\"1.00\"><infEvento Id=\"ID%2%3%5\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
                       "<CNPJ>12345678000195</CNPJ><chNFe>%3</chNFe><dhEvento>2014-05-21T10:00:00-03:00</dhEvento>"
                       "<tpEvento>%2</tpEvento><nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento>"
                       "<detEvento versao=\"1.00\">%4</detEvento></infEvento></evento>").arg(kNfe, type, key, detail, QStringLiteral("01")),
        QStringLiteral("infEvento"));
    return QStringLiteral("<envEvento xmlns=\"%1\" versao=\"1.00\"><idLote>1</idLote>%2</envEvento>").arg(kNfe, evento);
}

// The text of the first element of that name in an answer.
inline QString tag(const QString &xml, const QString &name)
{
    // The group after the name lets attributes through but needs a space first, so asking for
    // "cStat" does not match <cStatX>. The value may hold no "<", so an element with children is
    // passed over, as are prefixed names and the short form <x/>. Entities stay undecoded.
    const QRegularExpression re(QStringLiteral("<%1(?:\\s[^>]*)?>([^<]*)</%1>").arg(name));
    // Without a match captured(1) is a null string, which compares equal to "", so an absent
    // element and an empty one look the same to the caller.
    return re.match(xml).captured(1);
}

}  // namespace cv::test::sefaz
