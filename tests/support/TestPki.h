#pragma once
// A throwaway certificate authority and e-CNPJ certificates made once per test program (RSA-2048,
// password-protected PKCS#12 plus PEM copies of the certificates for command-line checks).
// Nothing here is committed; the folder disappears with the process.
#include <QString>

namespace cv::test {

struct TestPki
{
    QString folder;
    QString password;          // random per run
    QString caPem;             // the test CA, trusted by the checks
    QString otherCaPem;        // a CA nobody trusts
    QString validP12, validPem;
    QString expiredP12, expiredPem;
    QString otherCaP12, otherCaCertPem;
    // e-CNPJ certificates carry their CNPJ in the ICP-Brasil otherName (2.16.76.1.3.3) too.
    // One of the test CA for a CNPJ of another root (another company), and a self-signed one
    // that claims the valid CNPJ in its name and otherName (a throwaway key of a workstation).
    QString otherRootP12, otherRootCnpj;
    QString selfSignedP12;
    QString serverPem, serverKeyPem;             // TLS server on 127.0.0.1 of the test CA
    QString otherServerPem, otherServerKeyPem;   // the same, of the CA nobody trusts
    QString validSubject;      // "NAME:CNPJ"
    QString validCnpj;
    QString expiredSubject;
    QString otherSubject;
};

const TestPki &testPki();
// The test CA's certificate (testPki().caPem) without making the rest of the PKI.
const QString &testCaPem();

// Runs the independent `xmlsec1 --verify` on a file, with `Id` registered as the ID
// attribute of `idElement` ("infCte" or "uri:infCte") and `trustedPem` as the trusted CA.
// True when the command accepts the signature; `output` receives what it printed.
bool xmlsecVerifies(const QString &file, const QString &idElement, const QString &trustedPem, QString *output = nullptr);

}  // namespace cv::test
