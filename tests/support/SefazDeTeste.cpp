/*
 * Builds a test authority's identity from the test PKI and hands it to the base FakeSefaz at
 * construction; the default constructor forwards the PKI's own server pair.
 */
#include "tests/support/SefazDeTeste.h"

#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

namespace cv::test {

sefaz::FakeSefaz::Identidade identidadeDeTeste(const QString &serverPem, const QString &serverKeyPem)
{
    sefaz::FakeSefaz::Identidade id;
    id.serverPem = serverPem;
    id.serverKeyPem = serverKeyPem;
    // The test CA goes in whatever server pair was passed.
    id.caPem = testPki().caPem;
    id.schemasDir = schemasDir();
    id.recusaProducao = false;
    return id;
}

FakeSefaz::FakeSefaz() : FakeSefaz(testPki().serverPem, testPki().serverKeyPem) {}

FakeSefaz::FakeSefaz(const QString &serverPem, const QString &serverKeyPem)
    : sefaz::FakeSefaz(identidadeDeTeste(serverPem, serverKeyPem))
{
}

}  // namespace cv::test
