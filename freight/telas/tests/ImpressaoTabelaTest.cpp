// Freight-table prints as PDF (their text read back with pdftotext) and the e-mail of the
// table to a loopback SMTP server.
#include "freight/telas/ImpressaoTabela.h"
#include "freight/telas/tests/TextoDoPdf.h"
#include "platform/net/Smtp.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;

namespace {

const QString kDemo = QStringLiteral("61.234.567/0001-17");

class ImpressaoTabela : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CARROVELOX_HOME", home.path().toLocal8Bit());
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        shell::Config().Cidade = QStringLiteral("SAO PAULO");
        shell::Config().Uf = QStringLiteral("SP");
        shell::Config().Fone = QStringLiteral("(11)3333-4444");
        tela.reset(new TForm_TipoDeImpressaoTF(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca)));
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override { qunsetenv("CARROVELOX_HOME"); }

    static QString texto(const QString &pdf) { return textoDoPdf(pdf); }
    // Keeps the first page of a PDF as a picture for a look by eye.
    static void foto(const QString &pdf, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                                                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
                                                      test::binDir() + "/shots/" + nome});
    }
    void conta(quint16 porta)
    {
        f.socket(remote::identity::Comercial)
            .appServer()
            .call("GravarContaDeEmailDeEnvio", {"01", "TABELA DE FRETE", "tabelas@demonstracao.com.br", "TABELAS DEMONSTRACAO", "127.0.0.1",
                                                "", int(porta), "tabelas", "s3gr3d0", "Tabela de Frete", "NAO"});
    }

    QTemporaryDir home;
    test::ServerFixture f;
    ui::RecordingMessageSink sink;
    std::unique_ptr<TForm_TipoDeImpressaoTF> tela;
};

TEST_F(ImpressaoTabela, layoutsWriteOnePdfPerTableWithItsPrices)
{
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    const QString pdf = tela->GeraPdf();
    EXPECT_EQ(QFileInfo(pdf).fileName().toLower(), "tabela_61234567000117.pdf");
    EXPECT_EQ(QFileInfo(pdf).dir().dirName(), "Tabela");
    foto(pdf, "TabelaInteira");
    const QString inteira = texto(pdf);
    for (const char *esperado : {"TABELA DE FRETE/ROTAS E TARIFAS", "TRANSPORTES DEMONSTRACAO LTDA", "METALURGICA PAULISTA LTDA",
                                 "Rota/Percurso", "SAO PAULO/SP - CAMPINAS/SP", "48,9000", "0,5680", "28000,00", "Observações da Tabela",
                                 "PRECOS VALIDOS PARA CARGA SECA", "OS PRECOS NAO INCLUEM DESCARGA", "Frete", "Minimo", "PECAS METALICAS"})
        EXPECT_TRUE(inteira.contains(QString::fromUtf8(esperado))) << esperado;

    tela->setLayout(LayoutDaTabela::PrincipaisTarifas);
    const QString principais = texto(tela->GeraPdf());
    EXPECT_TRUE(principais.contains("TX COLETA"));
    EXPECT_TRUE(principais.contains("AD-VALORE"));
    EXPECT_FALSE(principais.contains("Complemento"));

    // one bracket: route 00003, bracket 00002
    tela->Define(kDemo, QStringLiteral("00003"), QStringLiteral("00002"), QStringLiteral("METALURGICA PAULISTA LTDA"));
    tela->setLayout(LayoutDaTabela::TarifaSelecionada);
    const QString umaPdf = tela->GeraPdf();
    foto(umaPdf, "TarifaSelecionada");
    const QString uma = texto(umaPdf);
    for (const char *esperado : {"TARIFA PARA O PERCURSO", "X 0,6720", "101,00", "500,00", "Atenciosamente,",
                                 "OBSERVAÇÕES GERAIS"})
        EXPECT_TRUE(uma.contains(QString::fromUtf8(esperado))) << esperado;

    EXPECT_TRUE(uma.contains(QRegularExpression("T\\s*A\\s*B\\s*E\\s*L\\s*A\\s+D\\s*E\\s+F\\s*R\\s*E\\s*T\\s*E"))) << uma.left(600).toStdString();

    // opened from the print choice: no route, no bracket, no values
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    const QString vazia = texto(tela->GeraPdf());
    EXPECT_TRUE(vazia.contains("TARIFA PARA O PERCURSO"));
    EXPECT_FALSE(vazia.contains("0,6720"));
}

TEST_F(ImpressaoTabela, emailCarriesTheTablesPdfToTheAddressOfThatTableOnly)
{
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    EXPECT_FALSE(tela->EnviarEmail());
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("NÃO EXISTE UM E-MAIL DE ENVIO DE TABELA DE FRETE CONFIGURADO NA SUA FILIAL"));

    net::test::FakeSmtpServer smtp;
    conta(smtp.port());
    ASSERT_EQ(tela->ComboBox_Email->currentText(), "compras@metalurgicapaulista.com.br");
    ASSERT_TRUE(tela->EnviarEmail()) << sink.texts().join('|').toStdString();
    EXPECT_EQ(sink.texts().last(), "email envido com sucesso!");
    const auto sessoes = smtp.sessions();
    ASSERT_EQ(sessoes.size(), 1);
    EXPECT_EQ(sessoes[0].recipients, QStringList{"compras@metalurgicapaulista.com.br"});
    EXPECT_EQ(sessoes[0].authUser, "tabelas");
    EXPECT_EQ(sessoes[0].authPassword, "s3gr3d0");
    const QByteArray &mime = sessoes[0].data;
    EXPECT_TRUE(mime.contains("filename=\"Tabela_61234567000117.pdf\""));
    EXPECT_TRUE(mime.contains("Subject: Tabela de Frete"));
    const qsizetype inicio = mime.indexOf("\r\n\r\n", mime.indexOf("filename=\"Tabela_61234567000117.pdf\"")) + 4;
    const QByteArray anexo = QByteArray::fromBase64(mime.mid(inicio, mime.indexOf("--", inicio) - inicio).replace("\r\n", ""));
    QFile arquivo(QDir(home.path()).filePath("Tabela/Tabela_61234567000117.PDF"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(anexo, arquivo.readAll());

    // another table on the same open screen: the first client's address is gone
    tela->Define(QStringLiteral("GERAL SP"), QString(), QString(), QStringLiteral("TABELA GERAL"));
    EXPECT_EQ(tela->ComboBox_Email->count(), 0);
    EXPECT_FALSE(tela->EnviarEmail());
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Você precisa indicar um e-mail de destino da Tabela de Frete!"));
    EXPECT_EQ(smtp.sessions(1, 200).size(), 1);

    // a refused send is reported, not taken for success
    tela->Define(kDemo, QString(), QString(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    tela->envia = [](const net::SmtpAccount &, const net::MailMessage &) { throw net::SmtpError(QStringLiteral("550 caixa cheia")); };
    EXPECT_FALSE(tela->EnviarEmail());
    EXPECT_EQ(sink.texts().last(), "550 caixa cheia");
}

} // namespace
