#pragma once
// The server's side of the CT-e tests that talk to the loopback authority: the test certificate
// kept on the server as the CT-e settings screen stores it, so that the server confirms with
// SEFAZ itself what the workstations report.

#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>

namespace cv::cte::teste {

// The test certificate kept on the server for branch 01.
inline void certificadoNoServidor(db::Connection &c)
{
    QFile p12(test::testPki().validP12);
    if (!p12.open(QIODevice::ReadOnly))
        return;
    db::Transaction tx(c);
    server::gravaCertificadoDoCTe(c, QStringLiteral("01"), QStringLiteral("certificado.pfx"), p12.readAll());
    server::gravaSenhasDoCTe(c, QStringLiteral("01"), test::testPki().password, QString());
    tx.commit();
}

// The installation `instalacao` trusts the test root (a fixture's own installation folder
// replaces the one the test program laid).
inline void confiaNaRaizDeTeste(const QString &instalacao)
{
    QDir(instalacao).mkpath(QStringLiteral("Certificados"));
    QFile::copy(test::testPki().caPem, QDir(instalacao).filePath(QStringLiteral("Certificados/ac-confiaveis.pem")));
}

// The installation `instalacao` trusts the test root and sends the CT-e and MDF-e services of SP
// to `sefaz`; branch 01 (SP, homologation) keeps the test certificate on the server.
inline void servidorNaSefaz(const QString &instalacao, const sefaz::FakeSefaz &sefaz, db::Connection &c)
{
    confiaNaRaizDeTeste(instalacao);
    sefaz.writeCteServerList(QDir(instalacao).filePath(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
    sefaz.writeMdfeServerList(QDir(instalacao).filePath(QStringLiteral("mdfeServidoresHom.ini")), {QStringLiteral("SP")});
    c.exec(QString::fromUtf8("UPDATE FILIAL SET Ambiente='Homologação', Uf='SP' WHERE Filial='01'"));
    certificadoNoServidor(c);
}

} // namespace cv::cte::teste
