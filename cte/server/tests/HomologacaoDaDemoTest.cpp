// The demo's branches take the certificate the homologation authority laid into the
// installation, once; the demo's seeded CT-e are never sent on their own.
#include "appserver/db/Database.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/server/HomologacaoDaDemo.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;

namespace {

class HomologacaoDaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
    }
    void grava(const QString &nome, const QByteArray &dados)
    {
        QDir(instalacao.path()).mkpath(QFileInfo(instalacao.filePath(nome)).path());
        QFile arquivo(instalacao.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(dados);
    }
    QString texto(const char *sql) { return db->scalar(QLatin1String(sql)).toString().trimmed(); }

    test::BancoDoTeste banco{"cvhomdemo_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QTemporaryDir instalacao;
};

TEST_F(HomologacaoDaDemo, theDemoBranchesTakeTheLaidOutCertificateOnceAndTheSeededCTeAreNotSentOnTheirOwn)
{
    // nothing laid out: nothing changes
    EXPECT_TRUE(cte::server::preparaDemoParaHomologacao(*db, instalacao.path()).isEmpty());
    const QByteArray pfx("PKCS12 DA DEMONSTRACAO");
    grava(QStringLiteral("Homologacao/certificado-demonstracao.pfx"), pfx);
    grava(QStringLiteral("Homologacao/certificado-demonstracao.senha"), "senha-da-demo\n");
    // a copy in "Certificados" that is not the laid-out one (someone else's file) stops it too
    grava(QStringLiteral("Certificados/certificado-demonstracao.pfx"), "OUTRO");
    EXPECT_TRUE(cte::server::preparaDemoParaHomologacao(*db, instalacao.path()).isEmpty());
    grava(QStringLiteral("Certificados/certificado-demonstracao.pfx"), pfx);

    db->exec(QString::fromUtf8("Update FILIAL set Ambiente='Produção' where Filial='02'"));
    EXPECT_EQ(cte::server::preparaDemoParaHomologacao(*db, instalacao.path()), QStringList{QStringLiteral("01")});
    const QString caminho = QDir::cleanPath(QDir(instalacao.path()).absoluteFilePath(QStringLiteral("Certificados/certificado-demonstracao.pfx")));
    EXPECT_EQ(texto("Select Ambiente from FILIAL where Filial='01'"), QString::fromUtf8("Homologação"));
    EXPECT_EQ(texto("Select CertificadoDigital from FILIAL where Filial='01'"), caminho);
    EXPECT_EQ(texto("Select CertificadoDigitalCaminho from FILIAL where Filial='01'"), caminho);
    // the workstations cannot open a certificate whose PIN stays on the server: its CT-e go through the server
    EXPECT_EQ(texto("Select EnvioRemotoCte from FILIAL where Filial='01'"), "SIM");
    EXPECT_NE(texto("Select Coalesce(EnvioRemotoCte, '') from FILIAL where Filial='02'"), "SIM");
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(*db, QStringLiteral("01"));
    EXPECT_EQ(s.certificado, pfx);
    EXPECT_EQ(s.senhaCertificado, QStringLiteral("senha-da-demo"));
    // kept encrypted, as the settings screen keeps them
    EXPECT_NE(texto("Select SenhaCertificado from FilialSegredoCTe where Filial='01'"), QStringLiteral("senha-da-demo"));
    // a branch in production is left alone
    EXPECT_EQ(texto("Select Ambiente from FILIAL where Filial='02'"), QString::fromUtf8("Produção"));
    EXPECT_TRUE(cte::server::leSegredosDoCTe(*db, QStringLiteral("02")).certificado.isEmpty());
    // nothing goes to the authority without a clerk: the seeded "authorised" and "cancelled" CT-e
    // keep their statuses with the demonstration's protocols, none is handed to the sender
    EXPECT_EQ(texto("Select CodigoDoErroCte from CONHECIMENTO where FilialLancamento='01' and Controle='000000009005'"), "100");
    EXPECT_EQ(texto("Select CodigoDoErroCte from CONHECIMENTO where FilialLancamento='01' and Controle='000000009006'"), "101");
    EXPECT_EQ(texto("Select NumeroDoProtocolo from CONHECIMENTO where FilialLancamento='01' and Controle='000000009005'"),
              "335260000000100");
    EXPECT_TRUE(texto("Select DescricaoDoErroCte from CONHECIMENTO where FilialLancamento='01' and Controle='000000009005'")
                    .contains(QString::fromUtf8("demonstração")));
    EXPECT_EQ(texto("Select DACTE from CONHECIMENTO where FilialLancamento='01' and Controle='000000009005'"),
              "35261211222333000181570010000001001000001004");
    EXPECT_EQ(texto("Select Count(*) from CONHECIMENTO where CodigoDoErroCte='ENV' or Coalesce(UsuarioEnvioRemotoCte, '')<>''"), "0");
    EXPECT_EQ(texto("Select CodigoDoErroCte from CONHECIMENTO where FilialLancamento='01' and Controle='000000009001'"), "000");
}

} // namespace
