#pragma once
// The homologation authority beside a demo road test: inside the test, having laid the
// installation out as its program does (its root, the demo company's certificate, every state's
// address list), or its program itself, started as run.sh starts it.

#include "fiscaldocs/sefaz/FakeSefaz.h"
#include "fiscaldocs/sefaz/InstalacaoDeHomologacao.h"
#include "fiscaldocs/sefaz/PkiDeHomologacao.h"
#include "platform/os/InstallFolder.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace cv::test {

inline std::unique_ptr<sefaz::FakeSefaz> autoridadeDaDemo()
{
    const QString instalacao = os::installFolder();
    const sefaz::PkiDeHomologacao pki = sefaz::preparaPki(QDir(instalacao).filePath(QStringLiteral("Homologacao")),
                                                          QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"),
                                                          QStringLiteral("11.222.333/0001-81"));
    sefaz::FakeSefaz::Identidade id;
    id.serverPem = pki.servidorPem;
    id.serverKeyPem = pki.servidorChave;
    id.caPem = pki.raizPem;
    id.schemasDir = schemasDir();
    auto autoridade = std::make_unique<sefaz::FakeSefaz>(id);
    sefaz::preparaInstalacao(instalacao, *autoridade, pki, sefaz::todosOsEstados());
    return autoridade;
}

// Success once the program says it listens (it has laid the installation out by then).
inline ::testing::AssertionResult iniciaAutoridadeDaDemo(QProcess &sefaz)
{
    sefaz.setProgram(QDir(binDir()).filePath(QStringLiteral("carrovelox-sefaz")));
    sefaz.setArguments({QStringLiteral("--port"), QString::number(freeTcpPort())});
    sefaz.setProcessChannelMode(QProcess::MergedChannels);
    sefaz.start();
    if (!sefaz.waitForStarted(30000))
        return ::testing::AssertionFailure() << "carrovelox-sefaz did not start";
    QByteArray saida;
    while (!saida.contains("listening on port") && sefaz.state() == QProcess::Running && sefaz.waitForReadyRead(60000))
        saida += sefaz.readAll();
    if (!saida.contains("listening on port"))
        return ::testing::AssertionFailure() << saida.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace cv::test
