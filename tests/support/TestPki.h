#pragma once
// A throwaway certificate authority and e-CNPJ certificates made once per test run (RSA-2048,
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
    QString validSubject;      // "NAME:CNPJ"
    QString validCnpj;
    QString expiredSubject;
    QString otherSubject;
};

const TestPki &testPki();

}  // namespace cv::test
