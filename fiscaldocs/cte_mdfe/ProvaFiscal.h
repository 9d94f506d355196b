#pragma once
// The proof that SEFAZ authorised one fiscal document (a CT-e or an MDF-e): the server stores
// an authorised status only with an XML that passes it, so no client can mark a document
// authorised with an XML it made up or took from another document.

#include <QString>

namespace cv::xml { class Document; class Node; }

namespace cv::fiscal {

// Where the proof looks, per kind of document.
struct ModeloDaProva {
    QString espaco;       // namespace of the document
    QString documento;    // "CTe", "MDFe", "NFe": also the prefix of the Id
    QString informacoes;  // "infCte", "infMDFe"
    QString protocolo;    // "protCTe", "protMDFe"
    QString chave;        // "chCTe", "chMDFe"
    QString nome;         // "CT-e", "MDF-e": in the refusals
};
const ModeloDaProva &modeloDoCTe();
const ModeloDaProva &modeloDoMDFe();
const ModeloDaProva &modeloDaNFe();

struct ProvaDeAutorizacao {
    bool valida = false;
    QString motivo;      // why not, when not valid
    QString protocolo;   // nProt of the authorising protocol
};

// The XML must hold exactly one document whose information element's Id is the document's
// prefix + `chave`, whose enveloped signature covers it and passes recusaDaAssinatura, whose issuer CNPJ is
// `cnpjDaFilial` (digits compared), and a protocol for the same key with cStat "100" and a
// protocol number.
ProvaDeAutorizacao provaDeAutorizacao(const QString &xml, const QString &chave, const QString &cnpjDaFilial,
                                      const ModeloDaProva &modelo);

// The installation's trusted roots: "ac-confiaveis.pem" in the installation's "Certificados"
// folder (or in `pastaDosCertificados`, a signer's own setting). The SOAP client checks the
// authority's servers against it and the server checks every proof's signature against it.
QString arquivoDasRaizesConfiaveis(const QString &pastaDosCertificados = {});

// The first half of the proof, for a document whose protocol the server asks the authority
// itself: exactly one document of the key, signed as recusaDaAssinatura asks, issued by
// `cnpjDaFilial`. Empty when it passes, else why not.
QString recusaDoDocumentoAssinado(const QString &xml, const QString &chave, const QString &cnpjDaFilial, const ModeloDaProva &modelo);

// The document's first signature must be `assinado`'s own, over the element `id`, and verify
// with a certificate that chains to the trusted roots (valid at the document's dhEmi or
// dhEvento) and whose ICP-Brasil CNPJ has the CNPJ root (first eight digits) of
// `cnpjDaFilial`; empty when it does, else why not. `documento` names the signed document in
// the reasons.
QString recusaDaAssinatura(const xml::Document &doc, const xml::Node &assinado, const QString &id, const QString &documento,
                           const QString &cnpjDaFilial);

} // namespace cv::fiscal
