// The demonstration mail server against the product's own sender: what is sent arrives whole as
// a file, each message in a file of its own.
#include "platform/net/MailSink.h"
#include "platform/net/Smtp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <future>

#include <gtest/gtest.h>

using namespace cv::net;

namespace {

// Runs the blocking send on another thread while this one serves the sink.
void enviaPelo(MailSink &sink, const SmtpAccount &conta, const MailMessage &m)
{
    auto envio = std::async(std::launch::async, [&] { sendMail(conta, m); });
    while (envio.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    envio.get();
}

QByteArray conteudoDe(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList mensagensEm(const QString &pasta)
{
    return QDir(pasta).entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
}

MailMessage fatura()
{
    MailMessage m;
    m.fromName = QStringLiteral("TRANSPORTADORA DEMONSTRACAO");
    m.fromAddress = QStringLiteral("faturamento@demonstracao.com.br");
    m.to = {QStringLiteral("cliente@exemplo.com.br")};
    m.bcc = {QStringLiteral("copia@demonstracao.com.br")};
    m.subject = QStringLiteral("Fatura 000123");
    m.bodyLines = {QStringLiteral("Segue a fatura."), QStringLiteral(".linha que começa com ponto")};
    return m;
}

SmtpAccount contaDe(const MailSink &sink)
{
    SmtpAccount c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = sink.port();
    c.user = QStringLiteral("faturamento@demonstracao.com.br");
    c.password = QStringLiteral("senha da demo");
    c.timeoutSeconds = 10;
    return c;
}

}  // namespace

TEST(MailSink, aMessageWithItsAttachmentArrivesWholeAsAFileOfItsOwn)
{
    QTemporaryDir dir;
    const QString pasta = dir.filePath(QStringLiteral("Correio"));
    MailSink sink(pasta);
    sink.listen(0);
    QStringList guardadas;
    QObject::connect(&sink, &MailSink::messageStored, [&](const QString &p, const QString &, const QStringList &) { guardadas << p; });

    MailMessage m = fatura();
    MailAttachment pdf;
    pdf.fileName = QStringLiteral("Fatura_000123.pdf");
    pdf.mimeType = QStringLiteral("application/pdf");
    pdf.content = "%PDF-1.4\n" + QByteArray(70000, '\x01') + "\n.\r\n..\r\nfim";
    m.attachments << pdf;
    enviaPelo(sink, contaDe(sink), m);
    enviaPelo(sink, contaDe(sink), fatura());

    const QStringList arquivos = mensagensEm(pasta);
    ASSERT_EQ(arquivos.size(), 2) << arquivos.join(u' ').toStdString();
    ASSERT_EQ(guardadas.size(), 2);
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files | QDir::Hidden).size(), 2) << "a temporary file was left behind";
    const QByteArray primeira = conteudoDe(guardadas.first());
    // the envelope in front (the blind copy is only there), then the message as it was built
    EXPECT_TRUE(primeira.startsWith("Return-Path: <faturamento@demonstracao.com.br>\r\n"
                                    "Delivered-To: cliente@exemplo.com.br\r\nDelivered-To: copia@demonstracao.com.br\r\n"));
    const qsizetype inicio = primeira.indexOf("Date: ");
    ASSERT_GT(inicio, 0);
    const QByteArray corpo = primeira.mid(inicio);
    const QByteArray esperado = buildMime(m);
    // the boundary is random per build: compare what the recipient decodes
    const auto anexo = [](const QByteArray &mime) {
        const qsizetype at = mime.indexOf("filename=\"Fatura_000123.pdf\"");
        const qsizetype start = mime.indexOf("\r\n\r\n", at) + 4;
        return QByteArray::fromBase64(mime.mid(start, mime.indexOf("--", start) - start).replace("\r\n", ""));
    };
    EXPECT_EQ(anexo(corpo), pdf.content);
    EXPECT_TRUE(corpo.contains("Subject: Fatura 000123\r\n"));
    // the boundary is drawn anew for each build of the message
    const auto semFronteira = [](QByteArray mime) {
        const qsizetype i = mime.indexOf("boundary=\"") + 10;
        return mime.replace(mime.mid(i, mime.indexOf('"', i) - i), "FRONTEIRA");
    };
    EXPECT_EQ(semFronteira(corpo).replace(QByteArray("Date: ") + corpo.mid(6, corpo.indexOf("\r\n") - 6), "Date: x"),
              semFronteira(esperado).replace(QByteArray("Date: ") + esperado.mid(6, esperado.indexOf("\r\n") - 6), "Date: x"));
    EXPECT_TRUE(corpo.endsWith("--\r\n"));
    EXPECT_FALSE(primeira.contains("senha da demo")) << "the account's password was kept";
    EXPECT_FALSE(conteudoDe(guardadas.last()).contains("multipart"));
}

// A file that holds a name is never written over: each message takes a name of its own, and
// the one stored first stays as it was.
TEST(MailSink, storingNeverReplacesAFile)
{
    QTemporaryDir dir;
    const QString a = MailSink::storeNew(dir.path(), "primeira\r\n");
    const QString b = MailSink::storeNew(dir.path(), "segunda\r\n");
    EXPECT_NE(a, b);
    EXPECT_EQ(conteudoDe(a), "primeira\r\n");
    EXPECT_EQ(conteudoDe(b), "segunda\r\n");
    EXPECT_EQ(mensagensEm(dir.path()).size(), 2);
}

// What a sender does out of order is answered as SMTP answers it, and nothing is kept.
TEST(MailSink, commandsOutOfOrderAreRefusedAndKeepNothing)
{
    QTemporaryDir dir;
    MailSink sink(dir.path());
    sink.listen(0);
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, sink.port());
    const auto resposta = [&](const QByteArray &comando) {
        if (!comando.isEmpty())
            s.write(comando + "\r\n");
        while (!s.canReadLine())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return s.readLine().left(3);
    };
    EXPECT_EQ(resposta({}), "220");
    EXPECT_EQ(resposta("HELO teste"), "250");
    EXPECT_EQ(resposta("RCPT TO:<a@b.com>"), "503");
    EXPECT_EQ(resposta("DATA"), "503");
    EXPECT_EQ(resposta("MAIL FROM:<x@y.com>"), "250");
    EXPECT_EQ(resposta("DATA"), "503");
    EXPECT_EQ(resposta("RCPT TO:<a@b.com\x01>"), "501");
    EXPECT_EQ(resposta("VRFY a"), "502");
    EXPECT_EQ(resposta("QUIT"), "221");
    EXPECT_TRUE(mensagensEm(dir.path()).isEmpty());
}
