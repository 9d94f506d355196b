#include "platform/print/PageRender.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/TextJob.h"
#include "tests/support/TestPki.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every test binary runs inside a QApplication on the offscreen platform, so data, server
// and screen tests share one main.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // every fixture hashes the demo users' passwords: the full rounds would make each take seconds
    if (qEnvironmentVariableIsEmpty("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS"))
        qputenv("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS", "1000");
    // A program's own installation folder, never the developer's nor one named in the
    // environment, with the test CA as the installation's trusted root: the fake authority and
    // the test certificates chain to it.
    QTemporaryDir instalacao;
    qputenv("CARROVELOX_HOME", QFile::encodeName(instalacao.path()));
    QDir(instalacao.path()).mkpath(QStringLiteral("Certificados"));
    QFile::copy(cv::test::testCaPem(), QDir(instalacao.path()).filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
    // Nor does a test trust the machine's certificate authorities: the test PKI's are the only
    // ones. Each signature check loaded the machine's whole bundle, most of a fiscal test's CPU.
    QTemporaryDir acsDaMaquina;
    QFile nenhuma(QDir(acsDaMaquina.path()).filePath(QStringLiteral("nenhuma.pem")));
    nenhuma.open(QIODevice::WriteOnly);
    nenhuma.close();
    qputenv("SSL_CERT_FILE", QFile::encodeName(nenhuma.fileName()));
    qputenv("SSL_CERT_DIR", QFile::encodeName(acsDaMaquina.path()));
    QApplication app(argc, argv);
    // No test reaches a printer of the machine it runs on; a print that finds none opens no
    // modal preview and names no PDF unless the test itself stands in for them.
    cv::print::setPrinterListHook([] { return QStringList(); });
    cv::print::setPagePreviewHook([](const cv::print::PageDocument &) {});
    cv::print::setTextPreviewHook([](const cv::print::TextDocument &) {});
    cv::print::setPdfPathHook([](const QString &) { return QString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
