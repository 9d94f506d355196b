#pragma once
// Enveloped XML signatures of the fiscal documents: C14N 2001-03-15, RSA-SHA1, SHA-1 digest,
// transforms enveloped-signature and C14N, KeyInfo/X509Data/X509Certificate holding the
// signing certificate. The Signature element follows the signed element inside its parent.
#include "platform/xml/Certificate.h"
#include "platform/xml/XmlDocument.h"

#include <QString>
#include <QStringList>

namespace cv::xml {

// Signs the element whose `Id` attribute equals `id`; raises XmlError when there is none
// or signing fails, CertificateError when the certificate has no private key.
void signEnveloped(Document &document, const QString &id, const Certificate &certificate);
// The same for `element` itself (by its Id attribute of no namespace), in a document that holds
// other signed elements: nothing else of the document is walked.
void signEnvelopedElement(Document &document, const Node &element, const Certificate &certificate);

struct VerifyResult
{
    bool valid = false;
    QString reason;          // why not, when not valid
    QString signerSubject;   // common name of the certificate in KeyInfo
    QString signerCnpj;      // its ICP-Brasil CNPJ (icpBrasilCnpj); empty when none
};

// Verifies the first Signature of the document. With trusted CA files (PEM), the
// certificate in KeyInfo must chain to one of them, valid at `at` (now when null: a document
// signed years ago is checked at its own date); without, only the signature and digests are
// checked against that certificate's key.
VerifyResult verifySignature(const Document &document, const QStringList &trustedCaPemFiles = {}, const QDateTime &at = {});

}  // namespace cv::xml
