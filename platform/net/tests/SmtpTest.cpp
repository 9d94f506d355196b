/*
 * Drives the mail sender against fake servers on this machine and checks both what arrives and how
 * failures are reported. A typical test takes an account from contaLocal() and a message from
 * mensagem(), calls sendMail(), then reads the recorded session or the SmtpError raised. The
 * building of the message, the check of addresses and the loopback rule are also tested directly,
 * without a connection. Servers run on their own threads, so the blocking send needs no event loop
 * here.
 */
#include "platform/net/Smtp.h"
#include "platform/net/tests/FakeSmtpServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QTimeZone>

using namespace cv::net;
using cv::net::test::FakeSmtpServer;
using cv::net::test::SmtpSession;

namespace {

// The attachment's bytes as the recipient decodes them from the message.
QByteArray anexo(const QByteArray &mime, const QByteArray &fileName)
{
    const qsizetype at = mime.indexOf("filename=\"" + fileName + "\"");
    // An unknown name gives empty bytes, so the caller's comparison fails instead of decoding some
    // other part.
    if (at < 0)
        return {};
    // Searching from the file name finds the blank line that ends this part's own headers; 4 is
    // the length of "\r\n\r\n".
    const qsizetype start = mime.indexOf("\r\n\r\n", at) + 4;
    // The base64 alphabet has no "-", so the first "--" is the boundary that follows the content.
    const qsizetype end = mime.indexOf("--", start);
    return QByteArray::fromBase64(mime.mid(start, end - start).replace("\r\n", ""));
}

// With no user given the sender makes no login. A password may travel without TLS here only
// because the host is a loopback address.
SmtpAccount contaLocal(quint16 porta, const QString &usuario = {}, const QString &senha = {})
{
    SmtpAccount c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = porta;
    c.user = usuario;
    c.password = senha;
    c.timeoutSeconds = 10;
    return c;
}

// The values are chosen for what they exercise: the accents in the name need an encoded header,
// and the first body line ends in a space that must survive.
MailMessage mensagem()
{
    MailMessage m;
    m.fromName = QStringLiteral("Transportes Ação");
    m.fromAddress = QStringLiteral("tabelas@transportes.com.br");
    m.to = {QStringLiteral("cliente@exemplo.com.br")};
    m.subject = QStringLiteral("Tabela de Frete");
    m.organization = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    // A fixed offset of -10800 s makes the header read "-0300" whatever the time zone of the
    // machine that runs the test.
    m.date = QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9), QTimeZone(-3 * 3600));
    m.bodyLines = {QStringLiteral("Olá, tudo bem? "), QStringLiteral("Segue Anexo a Tabela de frete solicitada.")};
    return m;
}

TEST(Smtp, sendsToTheRecipientWithTheAttachmentAndAuthenticates)
{
    FakeSmtpServer servidor;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Tabela_61234567000117.pdf"));
    QByteArray conteudo("%PDF-1.4\n");
    conteudo += QByteArray(5000, '\x7f') + "\n.\n..linha\n";   // long, binary, and with dots at line starts
    {
        // The inner block closes the file, which flushes it, before fromFile() reads it back.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    MailMessage m = mensagem();
    m.attachments.append(MailAttachment::fromFile(pdf));
    sendMail(contaLocal(servidor.port(), QStringLiteral("tabelas"), QStringLiteral("s3nh@ forte")), m);

    const auto sessoes = servidor.sessions();
    // ASSERT rather than EXPECT, because first() on an empty list is not allowed.
    ASSERT_EQ(sessoes.size(), 1);
    const SmtpSession &s = sessoes.first();
    EXPECT_EQ(s.recipients, QStringList{"cliente@exemplo.com.br"});
    EXPECT_EQ(s.mailFrom, "tabelas@transportes.com.br");
    EXPECT_EQ(s.authUser, "tabelas");
    EXPECT_EQ(s.authPassword, "s3nh@ forte");
    // Compared after decoding: equality shows that the binary bytes, the bare line feeds and the
    // leading dots all came through unchanged.
    EXPECT_EQ(anexo(s.data, "Tabela_61234567000117.pdf"), conteudo);
    EXPECT_TRUE(s.data.contains("Content-Type: application/pdf"));
    EXPECT_TRUE(s.data.contains("Subject: Tabela de Frete\r\n"));
    EXPECT_TRUE(s.data.contains("Organization: TRANSPORTES DEMONSTRACAO LTDA\r\n"));
    EXPECT_TRUE(s.data.contains("Date: Mon, 02 Mar 2026 14:05:09 -0300\r\n"));
    // A name outside ASCII goes as base64 of its UTF-8 bytes between "=?UTF-8?B?" and "?=", while
    // the address stays plain; the ASCII subject above is not encoded.
    EXPECT_TRUE(s.data.contains("From: =?UTF-8?B?" + QStringLiteral("Transportes Ação").toUtf8().toBase64() + "?= <tabelas@transportes.com.br>"));
}

TEST(Smtp, messageWithoutAttachmentIsPlainUtf8Text)
{
    const QByteArray mime = buildMime(mensagem());
    EXPECT_FALSE(mime.contains("multipart"));
    // With a single part, the first blank line ends the message's headers and everything after it
    // is the body.
    const qsizetype corpo = mime.indexOf("\r\n\r\n") + 4;
    // Body lines are joined by CRLF with none after the last, and the space at the end of the
    // first is kept.
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(mime.mid(corpo).replace("\r\n", ""))),
              QStringLiteral("Olá, tudo bem? \r\nSegue Anexo a Tabela de frete solicitada."));
}

TEST(Smtp, failuresRaiseWithTheirReason)
{
    // Refuses exactly the address that mensagem() writes to.
    FakeSmtpServer servidor(QStringLiteral("cliente@exemplo.com.br"));
    const SmtpAccount conta = contaLocal(servidor.port());
    try {
        sendMail(conta, mensagem());
        ADD_FAILURE() << "a refused recipient is a failure";
    } catch (const SmtpError &e) {
        EXPECT_TRUE(e.message().contains("550")) << e.message().toStdString();
        EXPECT_EQ(e.kind(), SmtpError::Kind::Other);
    }
    // A copy, so the sends further down do not change it. The failed attempt counts as a session
    // too, since the server records one however it ends.
    const auto sessoes = servidor.sessions();
    ASSERT_EQ(sessoes.size(), 1);
    EXPECT_TRUE(sessoes.first().data.isEmpty()) << "nothing was delivered";
    EXPECT_TRUE(sessoes.first().recipients.isEmpty());
    EXPECT_TRUE(sessoes.first().authUser.isEmpty()) << "no user: no authentication";

    MailMessage semDestino = mensagem();
    semDestino.to.clear();
    // No recipient at all is an error, not a send that does nothing.
    EXPECT_THROW(sendMail(conta, semDestino), SmtpError);
    // TLS asked for and the server offers no STARTTLS: the message is not sent in the clear
    SmtpAccount tls = conta;
    tls.tls = true;
    EXPECT_THROW(sendMail(tls, mensagem()), SmtpError);
    // A missing file already fails while the attachment is loaded, before there is a message to
    // send.
    EXPECT_THROW(MailAttachment::fromFile(QStringLiteral("/nao/existe.pdf")), SmtpError);
}

// A refused login and a server nobody answers at are told apart from other failures, so a
// sender can say which happened.
TEST(Smtp, theFailuresKindSaysWhetherTheLoginOrTheConnectionFailed)
{
    // The empty first argument refuses no recipient; `true` makes every login fail.
    FakeSmtpServer recusaLogin({}, true);
    SmtpAccount conta = contaLocal(recusaLogin.port());
    conta.user = QStringLiteral("usuario");
    conta.password = QStringLiteral("errada");
    try {
        sendMail(conta, mensagem());
        ADD_FAILURE() << "a refused login is a failure";
    } catch (const SmtpError &e) {
        EXPECT_EQ(e.kind(), SmtpError::Kind::Authentication) << e.message().toStdString();
    }
    // value(0) returns an empty session if none was recorded, where first() would need one to
    // exist.
    EXPECT_TRUE(recusaLogin.sessions().value(0).data.isEmpty());
    quint16 fechada = 0;
    {
        // Starting and destroying a server yields a port number that was free a moment ago and on
        // which nobody listens any more.
        FakeSmtpServer aberta;
        fechada = aberta.port();
    }
    try {
        sendMail(contaLocal(fechada), mensagem());
        ADD_FAILURE() << "nobody listens there";
    } catch (const SmtpError &e) {
        EXPECT_EQ(e.kind(), SmtpError::Kind::Connection) << e.message().toStdString();
    }
}

// Each failure reaches the clerk as its cause in Portuguese, naming the server, with the
// server's reply (or libcurl's text) only after it in parentheses.
TEST(Smtp, eachFailureSaysItsCauseInPortuguese)
{
    using C = SmtpError::Cause;
    quint16 fechada = 0;
    {
        FakeSmtpServer aberta;
        fechada = aberta.port();
    }
    // One server per behaviour, since the switches hold for the server's whole life.
    // recusaMensagem also serves the case without STARTTLS: it does not offer it, and that attempt
    // must end before DATA is reached.
    FakeSmtpServer recusaLogin({}, true), recusaDestino(QStringLiteral("cliente@exemplo.com.br")), recusaMensagem, tlsQuebrado,
        mudo;
    recusaMensagem.refuseData();
    tlsQuebrado.offerBrokenStartTls();
    mudo.stayMute();
    // One way of failing with everything the error must say about it: cause, kind and text.
    struct Caso {
        const char *nome;
        SmtpAccount conta;
        C causa;
        SmtpError::Kind tipo;
        QString inicio;     // the message starts with it
        QString detalhe;    // the message then has it in parentheses (empty: any text)
    };
    const auto porta = [](quint16 p) { return QString::number(p); };
    SmtpAccount login = contaLocal(recusaLogin.port(), QStringLiteral("tabelas"), QStringLiteral("errada"));
    SmtpAccount tls = contaLocal(tlsQuebrado.port());
    tls.tls = true;
    SmtpAccount semTls = contaLocal(recusaMensagem.port());
    semTls.tls = true;
    SmtpAccount lento = contaLocal(mudo.port());
    // The mute server never answers, so this case lasts as long as the time-out; 1 s keeps it
    // short.
    lento.timeoutSeconds = 1;
    SmtpAccount inexistente = contaLocal(25);
    // The top-level domain "invalid" is reserved and does not resolve, so the lookup fails and
    // port 25 is never contacted.
    inexistente.host = QStringLiteral("smtp.exemplo.invalid");
    // Where the detail is known, `inicio` stops before the parenthesis. Where the detail is any
    // text, `inicio` already includes the opening "(", which the check in the loop relies on.
    const Caso casos[] = {
        {"closed port", contaLocal(fechada), C::ConnectionRefused, SmtpError::Kind::Connection,
         QString::fromUtf8("Não foi possível conectar ao servidor de e-mail 127.0.0.1 porta %1: conexão recusada (").arg(porta(fechada)), {}},
        {"unknown host", inexistente, C::HostNotFound, SmtpError::Kind::Connection,
         QString::fromUtf8("Não foi possível conectar ao servidor de e-mail smtp.exemplo.invalid porta 25: servidor não encontrado ("), {}},
        {"login refused", login, C::Authentication, SmtpError::Kind::Authentication,
         QString::fromUtf8("O servidor de e-mail 127.0.0.1 recusou o usuário ou a senha da conta"), "535 5.7.8 authentication failed"},
        {"recipient refused", contaLocal(recusaDestino.port()), C::RecipientRefused, SmtpError::Kind::Other,
         QString::fromUtf8("O servidor de e-mail 127.0.0.1 recusou o destinatário cliente@exemplo.com.br"), "550 5.1.1 mailbox unavailable"},
        {"message refused", contaLocal(recusaMensagem.port()), C::MessageRefused, SmtpError::Kind::Other,
         QString::fromUtf8("O servidor de e-mail 127.0.0.1 recusou a mensagem"), "554 5.6.0 message refused"},
        {"no STARTTLS", semTls, C::TlsNotOffered, SmtpError::Kind::Other,
         QString::fromUtf8("O servidor de e-mail 127.0.0.1 porta %1 não oferece conexão segura (TLS) (").arg(porta(recusaMensagem.port())), {}},
        {"broken TLS", tls, C::TlsFailed, SmtpError::Kind::Other,
         QString::fromUtf8("Falha na conexão segura (TLS) com o servidor de e-mail 127.0.0.1 porta %1 (").arg(porta(tlsQuebrado.port())), {}},
        {"silent server", lento, C::Timeout, SmtpError::Kind::Connection,
         QString::fromUtf8("O servidor de e-mail 127.0.0.1 porta %1 não respondeu a tempo (").arg(porta(mudo.port())), {}},
    };
    for (const Caso &c : casos) {
        try {
            sendMail(c.conta, mensagem());
            ADD_FAILURE() << c.nome << ": sent";
        } catch (const SmtpError &e) {
            EXPECT_EQ(e.cause(), c.causa) << c.nome << ": " << e.message().toStdString();
            EXPECT_EQ(e.kind(), c.tipo) << c.nome;
            EXPECT_TRUE(e.message().startsWith(c.inicio)) << c.nome << ": " << e.message().toStdString();
            // With a detail the whole text must match, as in "... recusou a mensagem (554 5.6.0
            // message refused)". Without one, the text must close with ")" and be at least two
            // characters longer than `inicio`, so the parentheses cannot be empty.
            if (!c.detalhe.isEmpty())
                EXPECT_EQ(e.message(), c.inicio + QStringLiteral(" (") + c.detalhe + u')') << c.nome;
            else
                EXPECT_TRUE(e.message().endsWith(u')') && e.message().size() > c.inicio.size() + 1) << c.nome;
            // "errada" is the password of the login case, the one most likely to be echoed with
            // the server's reply.
            EXPECT_FALSE(e.message().contains(QLatin1String("errada"))) << "the password reached the message";
        }
    }
    EXPECT_EQ(recusaDestino.sessions().value(0).data, QByteArray()) << "nothing was delivered";
}

// Addresses are one plain address each; anything else is refused before a connection, since a
// line break in one would add SMTP commands to the company's authenticated session.
TEST(Smtp, addressesThatCouldCarryCommandsAreRefusedBeforeAnyConnection)
{
    struct Caso {
        const char *endereco;
        const char *motivo;   // empty: accepted
    };
    const Caso casos[] = {
        {"cliente@exemplo.com.br", ""},
        {"nome.sobrenome+tag@sub.exemplo.com.br", ""},
        {"cliente@exemplo.com.br\r\nRCPT TO:<espiao@atacante.example>", "caracteres de controle"},
        {"cliente@exemplo.com.br\nBcc: espiao@atacante.example", "caracteres de controle"},
        {"cliente\t@exemplo.com.br", "caracteres de controle"},
        {"Cliente <cliente@exemplo.com.br>", "contém < ou >"},
        {"cliente@exemplo.com.br>", "contém < ou >"},
        {"cliente @exemplo.com.br", "contém espaços"},
        {"cliente@exemplo.com.br@atacante.example", "mais de um @"},
        {"cliente.exemplo.com.br", "falta o usuário, o @ ou o domínio"},
        {"@exemplo.com.br", "falta o usuário, o @ ou o domínio"},
    };
    for (const Caso &c : casos) {
        const QString problema = mailAddressProblem(QString::fromUtf8(c.endereco));
        // An empty reason marks an address that must be accepted, for which the function returns
        // an empty text.
        if (*c.motivo == 0)
            EXPECT_TRUE(problema.isEmpty()) << c.endereco << ": " << problema.toStdString();
        else
            EXPECT_TRUE(problema.startsWith(QString::fromUtf8("Endereço de e-mail inválido: \"")) && problema.endsWith(QString::fromUtf8(c.motivo) + u')'))
                << c.endereco << ": " << problema.toStdString();
    }
    EXPECT_EQ(mailAddressProblem(QStringLiteral("a@b.com\r\nX")), QString::fromUtf8("Endereço de e-mail inválido: \"a@b.com??X\" (caracteres de controle)"));

    FakeSmtpServer servidor;
    const SmtpAccount conta = contaLocal(servidor.port(), QStringLiteral("tabelas"), QStringLiteral("s3nh@"));
    MailMessage copia = mensagem();
    // Blind copies never show in the message's headers but do become RCPT commands, so they need
    // the same check as `to`.
    copia.bcc = {QStringLiteral("cliente@exemplo.com.br\r\nDATA")};
    MailMessage remetente = mensagem();
    // The ">" would close the address in MAIL FROM and the line break would begin a second
    // command.
    remetente.fromAddress = QStringLiteral("tabelas@transportes.com.br>\r\nRCPT TO:<espiao@atacante.example");
    for (const MailMessage &m : {copia, remetente})
        EXPECT_THROW(sendMail(conta, m), SmtpError);
    // Waits 300 ms for a session that must not come; an empty list is the expected result.
    EXPECT_TRUE(servidor.sessions(1, 300).isEmpty()) << "a refused address opened a connection";
}

TEST(Smtp, thePasswordGoesOnlyOverTlsOrToThisMachine)
{
    SmtpAccount longe;
    // This host cannot be resolved, so getting the message about TLS, and not one about the
    // lookup, shows that the password rule is applied before connecting.
    longe.host = QStringLiteral("smtp.exemplo.invalid");
    longe.port = 587;
    longe.user = QStringLiteral("tabelas");
    longe.password = QStringLiteral("s3nh@");
    longe.timeoutSeconds = 2;
    try {
        sendMail(longe, mensagem());
        ADD_FAILURE() << "AUTH without TLS to another host";
    } catch (const SmtpError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("A senha do e-mail só é enviada com conexão segura: marque a conexão segura (TLS) da conta"));
    }
    // a user whose password was cleared logs in to nothing
    FakeSmtpServer servidor;
    // Must not throw: with a user but an empty password the mail goes out without a login,
    // although the server offers AUTH.
    sendMail(contaLocal(servidor.port(), QStringLiteral("tabelas"), QString()), mensagem());
    ASSERT_EQ(servidor.sessions().size(), 1);
    EXPECT_TRUE(servidor.sessions().first().authUser.isEmpty());
    for (const QString &c : servidor.sessions().first().commands)
        EXPECT_FALSE(c.startsWith(QLatin1String("AUTH"))) << c.toStdString();

    struct Caso {
        const char *host;
        bool local;
    };
    for (const Caso &c : {Caso{"127.0.0.1", true}, Caso{"127.1.2.3", true}, Caso{"localhost", true}, Caso{"::1", true}, Caso{"[::1]", true},
                          Caso{"127.0.0.1.atacante.example", false}, Caso{"128.0.0.1", false}, Caso{"localhost.atacante.example", false},
                          Caso{"10.0.0.1", false}, Caso{"", false}})
        EXPECT_EQ(isLoopbackHost(QString::fromLatin1(c.host)), c.local) << c.host;
}

} // namespace
