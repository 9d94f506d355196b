// The pickup order e-mailed from the register against the in-process server with the demo
// database and a loopback mail server: the account's status line, the recipient list, the
// message as the mail server received it, and each refusal that sends nothing.
#include "appserver/db/Database.h"
#include "pickups/Col.h"
#include "pickups/ColetaCadastro.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/MinutaDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

// This client and its pickup contact come from the demo database; no test here stores them. A
// change to that data breaks the expected recipient.
const char *const kRemetenteDoEmail = "77.889.900/0001-66";
const char *const kContatoDoEmail = "expedicao@cemporcentoalgodao.com.br";

// Runs the register screen with a temporary home folder for the PDF and a fake mail server created
// by each test. Messages from the screen and from the PDF exporter are kept in two separate lists.
class ColetaEmailTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole configuration is copied because it is shared by the process; TearDown writes
        // the copy back.
        antes = shell::Config();
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia = QStringLiteral("DEMO");
        // The trailing space is deliberate: the mail's Organization header is expected without it.
        c.RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA ");
        c.Fone = QStringLiteral("(11)3333-4444");
        // A fixed server time keeps the stored orders independent of the day on which the tests
        // run.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 41, 5)));
        DefineBrokerDaImpressaoDeColeta(coleta);
        shell::DefineBrokersDasConsultas(licenca, &f.broker(remote::identity::Comercial));
        // An empty preview hook keeps a preview window from opening during the tests.
        previewAntes = print::setPagePreviewHook([](const print::PageDocument &) {});
        mensagemAntes = print::setPrintMessageHook([this](const QString &m) { doExportador << m; });
    }
    void TearDown() override
    {
        // The message hook captures this fixture and would be left pointing at a destroyed object,
        // so the earlier hooks are put back first.
        print::setPagePreviewHook(previewAntes);
        print::setPrintMessageHook(mensagemAntes);
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        DefineBrokerDaImpressaoDeColeta(nullptr);
        LiberaForm_Col();
        shell::Config() = antes;
    }

    // Stores the pickup mail account of branch 01 through the server, pointing at the loopback
    // address and the given port. The arguments go by position. The blanks around the user, the
    // subject and the sender's name are there to be trimmed, while the blanks inside the password
    // must survive.
    void conta(quint16 porta)
    {
        f.socket(remote::identity::Coleta)
            .appServer()
            .call("GravarContaDeEmailDeEnvio", {"01", "COLETA", "coletas@demonstracao.com.br", "COLETAS DEMONSTRACAO ", "127.0.0.1", "",
                                                int(porta), " coletas ", "s3nh@ da conta", " Ordem de Coleta ", "NAO"});
    }

    std::unique_ptr<TForm_ColetaCadastro> tela()
    {
        auto t = std::make_unique<TForm_ColetaCadastro>(coleta, licenca);
        // The unique_ptr owns the screen; if closing also deleted it, it would be destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(t->Abertura());
        return t;
    }

    // A stored order of the demo sender, shown on the order-data page.
    QString gravada(TForm_ColetaCadastro &t)
    {
        // The order gets its number when it is stored, so the number is read after Confirmar. A
        // failed store prints the screen's messages.
        t.Novo();
        t.ClientDataSet_Coleta->fieldByName("CnpjRemetente")->setValue(kRemetenteDoEmail);
        EXPECT_TRUE(t.Confirmar()) << sink.texts().join(u'|').toStdString();
        t.PageControl->setCurrentWidget(t.TabSheet_Dados);
        return t.ClientDataSet_Coleta->fieldByName("Coleta")->asString();
    }

    static QString arquivo(const QString &coleta) { return arquivoDaMinutaDeColeta(coleta) + ".PDF"; }

    // Declared ahead of the server fixture, so the temporary home exists before anything else is
    // built and goes away last.
    test::TemporaryHome casa;
    test::ServerFixture f;
    remote::ConnectionBroker *coleta = &f.broker(remote::identity::Coleta);
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    ui::RecordingMessageSink sink;
    shell::TConfig antes;
    print::PagePreviewHook previewAntes;
    print::MessageHook mensagemAntes;
    QStringList doExportador;
};

// The text part of a message as sent (base64 between its headers and the next boundary).
QString textoDaMensagem(const QByteArray &dados)
{
    const QByteArray marca = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const qsizetype i = dados.indexOf(marca);
    // With no text part the result is empty, and the comparison in the test then fails on the text
    // itself.
    if (i < 0)
        return {};
    const qsizetype inicio = i + marca.size();
    // A line starting with two hyphens ends the part. Base64 has no hyphen in its alphabet, so the
    // encoded text cannot end the search early.
    const qsizetype fim = dados.indexOf("\r\n--", inicio);
    return QString::fromUtf8(QByteArray::fromBase64(dados.mid(inicio, fim - inicio).replace("\r\n", "")));
}

} // namespace

TEST_F(ColetaEmailTela, theOrderGoesAsItsPdfToTheSendersPickupAddress)
{
    net::test::FakeSmtpServer smtp;
    // The account is stored before the screen opens, because the status line is checked right
    // after opening.
    conta(smtp.port());
    auto t = tela();
    EXPECT_EQ(t->StatusBar_Email->text(), "email utilizado para envio de Coletas coletas@demonstracao.com.br");
    const QString numero = gravada(*t);
    // The one entry is the sender's registered pickup contact, put there without anyone typing it.
    ASSERT_EQ(t->ComboBox_Email->count(), 1);
    EXPECT_EQ(t->ComboBox_Email->currentText(), kContatoDoEmail);
    EXPECT_TRUE(t->ComboBox_Email->isEditable());

    sink.clear();
    t->ToolButton_Email->click();
    EXPECT_EQ(sink.texts(), QStringList{"email envido com sucesso!"});
    const auto sessoes = smtp.sessions(1);
    ASSERT_EQ(sessoes.size(), 1);
    const net::test::SmtpSession &s = sessoes[0];
    EXPECT_EQ(s.recipients, QStringList{kContatoDoEmail});
    EXPECT_EQ(s.mailFrom, "coletas@demonstracao.com.br");
    // The account was stored with blanks around the user, and they must be gone; the password
    // keeps its blanks and its @.
    EXPECT_EQ(s.authUser, "coletas");
    EXPECT_EQ(s.authPassword, "s3nh@ da conta");
    const QString dados = QString::fromUtf8(s.data);
    for (const char *esperado : {"Subject: Ordem de Coleta\r\n", "Organization: TRANSPORTES DEMONSTRACAO LTDA\r\n",
                                 "From: COLETAS DEMONSTRACAO <coletas@demonstracao.com.br>\r\n",
                                 "To: <expedicao@cemporcentoalgodao.com.br>\r\n"})
        EXPECT_TRUE(dados.contains(QString::fromUtf8(esperado))) << esperado << "\n" << dados.left(1500).toStdString();
    // The trailing blanks in the first, third and fourth lines belong to the text. The telephone
    // comes from the configuration set in SetUp.
    EXPECT_EQ(textoDaMensagem(s.data).split("\r\n"),
              (QStringList{"Olá, tudo bem? ", "Segue Anexo a coleta solicitada.", "Qualquer dúvida, entre em contato conosco no ",
                           "SAC - Serviço de Atendimento ao Cliente ", "Fone (11)3333-4444"}));

    // the attachment is the file written, byte for byte
    QFile pdf(arquivo(numero));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The mail breaks the base64 into lines, while toBase64 gives one long line, so the line
    // breaks are removed before looking for it.
    EXPECT_TRUE(QByteArray(s.data).replace("\r\n", "").contains(bytes.toBase64()));
    EXPECT_TRUE(dados.contains("Coleta_" + numero + ".PDF"));
    QProcess texto;
    // Needs the pdftotext program on the machine running the tests; if it cannot be started, the
    // check below fails. Reading the text back shows that the page holds words and not just an
    // image.
    texto.start("pdftotext", {"-layout", pdf.fileName(), "-"});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains(numero));
    EXPECT_TRUE(lido.contains("CEM POR CENTO")) << lido.left(800).toStdString();
    EXPECT_TRUE(lido.contains(QString::fromUtf8("AUTORIZAÇÃO DE COLETA")));

    // nothing of the order changes and no history line is written
    EXPECT_EQ(f.connection()->scalar("SELECT COUNT(*) FROM ColetaHistorico WHERE Controle=:C",
                                     {{"C", t->ClientDataSet_Coleta->fieldByName("Controle")->asString()}}).toInt(), 0);
}

TEST_F(ColetaEmailTela, sendingAgainReplacesTheFileAndATypedAddressIsUsed)
{
    net::test::FakeSmtpServer smtp;
    conta(smtp.port());
    auto t = tela();
    const QString numero = gravada(*t);
    QFile velho(arquivo(numero));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    // Content that is not a PDF, so a file left in place would fail the check on its first bytes.
    velho.write("arquivo antigo");
    velho.close();
    // The typed address takes the place of the registered contact and is sent without its outer
    // blanks.
    t->ComboBox_Email->setEditText(" outro@cliente.com.br ");
    ASSERT_TRUE(t->EnviarEmail());
    // The first sending replaces the planted file and the second replaces a real PDF, so both
    // cases of an existing file are covered.
    ASSERT_TRUE(t->EnviarEmail());
    const auto sessoes = smtp.sessions(2);
    ASSERT_EQ(sessoes.size(), 2);
    EXPECT_EQ(sessoes[1].recipients, QStringList{"outro@cliente.com.br"});
    QFile pdf(arquivo(numero));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The second mail is compared with the file as it now stands on disk, so the attachment must
    // come from the latest writing.
    EXPECT_TRUE(QByteArray(sessoes[1].data).replace("\r\n", "").contains(bytes.toBase64()));
}

TEST_F(ColetaEmailTela, refusalsSendNothing)
{
    // A server is listening throughout, so the absence of sessions at the end means that nothing
    // was sent, not that nothing could be.
    net::test::FakeSmtpServer smtp;
    {
        // This screen lives in its own block and is gone before the account is stored; the next
        // one opens with the account in place.
        auto semConta = tela();
        EXPECT_EQ(semConta->StatusBar_Email->text(), QString::fromUtf8("NÃO EXISTE UM E-MAIL DE ENVIO DE COLETA CONFIGURADO NA SUA FILIAL"));
        gravada(*semConta);
        sink.clear();
        EXPECT_FALSE(semConta->EnviarEmail());
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("NÃO EXISTE UM E-MAIL DE ENVIO DE COTAÇÃO CONFIGURADO NA SUA FILIAL")});
    }
    conta(smtp.port());
    auto t = tela();
    // The cases share one screen and run in this order: the second leaves an unsaved order behind,
    // which the third cancels before storing its own.
    const struct {
        const char *nome;
        std::function<void()> prepara;
        const char *mensagem;
    } casos[] = {
        {"no order", [] {}, "Não há Cotação para ser enviada!"},
        {"an order not stored yet", [&] {
             t->Novo();
             // An address is typed in, so the missing stored order is the one reason left for the
             // refusal.
             t->ComboBox_Email->setEditText("alguem@cliente.com.br");
         }, "Coleta não Encontrada"},
        {"no recipient", [&] {
             t->Cancelar();
             gravada(*t);
             // clear also drops the registered contact from the list, and the blanks typed next
             // must count as no address.
             t->ComboBox_Email->clear();
             t->ComboBox_Email->setEditText("   ");
         }, "Você precisa indicar um e-mail de destino da Cotação!"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        // Emptied after the preparation, so that messages from storing the order are not counted
        // as part of the refusal.
        sink.clear();
        EXPECT_FALSE(t->EnviarEmail());
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
    EXPECT_TRUE(smtp.sessions(1, 200).isEmpty());
}

TEST_F(ColetaEmailTela, aPdfThatCannotBeWrittenStopsTheMail)
{
    net::test::FakeSmtpServer smtp;
    conta(smtp.port());
    auto t = tela();
    gravada(*t);
    // rmdir removes the folder if it exists and is empty. Its result is ignored, because the file
    // could not be opened below if the folder were still there.
    QDir(casa.path()).rmdir("Coleta");
    QFile bloqueio(QDir(casa.path()).filePath("Coleta"));   // a file where the folder should be
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    sink.clear();
    EXPECT_FALSE(t->EnviarEmail());
    ASSERT_FALSE(sink.texts().isEmpty());
    // The screen's own message comes last and only its beginning is compared, since the rest
    // depends on the order and its path.
    EXPECT_TRUE(sink.texts().last().startsWith(QString::fromUtf8("Não foi possível gerar o PDF da Coleta "))) << sink.texts().join('|').toStdString();
    EXPECT_FALSE(sink.texts().contains("email envido com sucesso!"));
    EXPECT_EQ(doExportador.size(), 1);   // the exporter said why
    // The failed PDF has to stop the sending before any connection is made, not lead to a mail
    // without its attachment.
    EXPECT_TRUE(smtp.sessions(1, 200).isEmpty());
}

TEST_F(ColetaEmailTela, aRecipientTheServerRefusesGivesItsErrorAndNoSuccess)
{
    // The address given here is the one the fake server turns down; the account and the PDF are in
    // order, so the recipient is the sole cause of failure.
    net::test::FakeSmtpServer smtp(QStringLiteral("recusado@cliente.com.br"));
    conta(smtp.port());
    auto t = tela();
    gravada(*t);
    t->ComboBox_Email->setEditText("recusado@cliente.com.br");
    sink.clear();
    EXPECT_FALSE(t->EnviarEmail());
    ASSERT_EQ(sink.texts().size(), 1);
    // The error's wording is left open. It must be a single message, not blank and not the one for
    // success, with the error icon.
    EXPECT_NE(sink.texts().first(), "email envido com sucesso!");
    EXPECT_FALSE(sink.texts().first().trimmed().isEmpty());
    EXPECT_EQ(sink.messages.first().icon, ui::MessageIcon::Error);
}

// The demo's mailbox with nothing listening: the clerk reads why in Portuguese, naming the
// server and port, not libcurl's English alone.
TEST_F(ColetaEmailTela, aMailServerNobodyRunsIsToldInPortugueseWithItsAddress)
{
    // The port is learned from a server that really listened and is closed at the end of the
    // block, so connecting to it is refused at once instead of timing out.
    quint16 fechada = 0;
    {
        net::test::FakeSmtpServer aberta;
        fechada = aberta.port();
    }
    conta(fechada);
    auto t = tela();
    gravada(*t);
    t->ComboBox_Email->setEditText("cliente@cliente.com.br");
    sink.clear();
    EXPECT_FALSE(t->EnviarEmail());
    ASSERT_EQ(sink.texts().size(), 1);
    // Compared up to the opening bracket only: the detail after it is not fixed by this test,
    // while host, port and reason are.
    EXPECT_TRUE(sink.texts().first().startsWith(
        QStringLiteral("Não foi possível conectar ao servidor de e-mail 127.0.0.1 porta %1: conexão recusada (").arg(fechada)))
        << sink.texts().first().toStdString();
    EXPECT_EQ(sink.messages.first().icon, ui::MessageIcon::Error);
}
