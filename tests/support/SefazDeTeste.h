#pragma once
// The loopback tax authority under the test PKI, answering production as well as homologation
// (the component tests set either environment).
#include "fiscaldocs/sefaz/FakeSefaz.h"

namespace cv::test {

class FakeSefaz : public sefaz::FakeSefaz
{
public:
    // The server certificate of the test CA; `serverPem`/`serverKeyPem` give another one
    // (a server that the client's trusted file does not know).
    FakeSefaz();
    FakeSefaz(const QString &serverPem, const QString &serverKeyPem);
};

// The test PKI's identity of the authority: its server certificate, the test CA and the schemas.
sefaz::FakeSefaz::Identidade identidadeDeTeste(const QString &serverPem, const QString &serverKeyPem);

}  // namespace cv::test
