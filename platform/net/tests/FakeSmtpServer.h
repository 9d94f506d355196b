/*
 * Runs a small SMTP conversation on a thread of its own, so that a test can call a blocking sender
 * and afterwards read what it sent. The constructor returns once that thread listens, which makes
 * the port usable at once. The thread takes one connection at a time, reads a line, matches the
 * command and answers it. Each session is built in a local object and joins the shared list, under
 * the mutex, when it ends; the test's thread waits for it there. The behaviour switches are
 * atomics and have to be set before the client connects.
 */
#pragma once
// A loopback SMTP server for tests: speaks just enough SMTP (EHLO, AUTH PLAIN/LOGIN, MAIL,
// RCPT, DATA, QUIT) in its own thread and keeps what each session sent.

#include <QByteArray>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>
#include <future>
#include <mutex>
#include <chrono>
#include <thread>

namespace cv::net::test {

// Filled as the commands arrive. A refused login still leaves its user and password here, while a
// refused recipient is left out; whatever was not sent stays empty.
struct SmtpSession {
    QStringList commands;      // as received, AUTH lines included
    QString authUser, authPassword;
    QString mailFrom;
    QStringList recipients;    // addresses without < >
    QByteArray data;           // the message, dot-stuffing undone, without the final "."
};

class FakeSmtpServer {
public:
    // `rejectRecipient`: an address answered with 550; `rejectLogin`: every AUTH answered with 535.
    explicit FakeSmtpServer(QString rejectRecipient = {}, bool rejectLogin = false)
        : m_reject(std::move(rejectRecipient)), m_rejectLogin(rejectLogin)
    {
        std::promise<quint16> port;
        auto ready = port.get_future();
        // Started in the body, when every member is already built: the thread uses the mutex and
        // the list, which are declared after it.
        m_thread = std::thread([this, p = std::move(port)]() mutable { run(p); });
        // Blocks until run() is listening, so m_port is written once, before another thread can
        // read it.
        m_port = ready.get();
    }
    ~FakeSmtpServer()
    {
        // Must come before the join: run() looks at the flag between its 50 ms waits and would
        // otherwise never return.
        m_stop = true;
        m_thread.join();
    }
    quint16 port() const { return m_port; }
    // Later sessions answer DATA with 554 / offer STARTTLS and answer it with bytes that are no
    // TLS / never greet (the client waits for its timeout).
    void refuseData() { m_refuseData = true; }
    void offerBrokenStartTls() { m_brokenTls = true; }
    void stayMute() { m_mute = true; }
    // The sessions once `count` of them have ended (the client may return before its QUIT is read).
    QList<SmtpSession> sessions(int count = 1, int timeoutMs = 5000) const
    {
        // Polls every 10 ms, 500 times by default. On time-out the list comes back as it is,
        // perhaps shorter than `count`, so callers check its size.
        for (int waited = 0; waited < timeoutMs; waited += 10) {
            {
                std::lock_guard lock(m_mutex);
                if (m_sessions.size() >= count)
                    return m_sessions;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::lock_guard lock(m_mutex);
        return m_sessions;
    }

private:
    // An empty result means the client closed or was silent for 5 s. A blank line is not empty,
    // since its "\r\n" is kept.
    static QByteArray readLine(QTcpSocket &s)
    {
        while (!s.canReadLine())
            if (!s.waitForReadyRead(5000))
                return {};
        return s.readLine();
    }
    void run(std::promise<quint16> &port)
    {
        // Created here because Qt sockets belong to the thread that makes them; the waitFor calls
        // do without an event loop.
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        port.set_value(server.serverPort());
        while (!m_stop) {
            if (!server.waitForNewConnection(50))
                continue;
            // The server is the socket's parent and would keep it until the end; the unique_ptr
            // closes it after each session.
            std::unique_ptr<QTcpSocket> s(server.nextPendingConnection());
            serve(*s);
        }
    }
    void serve(QTcpSocket &s)
    {
        SmtpSession session;
        auto say = [&](const QByteArray &line) {
            s.write(line + "\r\n");
            s.waitForBytesWritten(5000);
        };
        auto decode = [](const QByteArray &b64) { return QString::fromUtf8(QByteArray::fromBase64(b64.trimmed())); };
        if (m_mute) {
            // Holds the connection open without a greeting until the client gives up or the server
            // stops. Such a session is not recorded.
            while (!m_stop && s.state() == QAbstractSocket::ConnectedState)
                s.waitForReadyRead(50);
            return;
        }
        say("220 localhost ESMTP teste");
        for (;;) {
            const QByteArray line = readLine(s);
            if (line.isEmpty())
                break;
            const QByteArray cmd = line.trimmed();
            session.commands << QString::fromUtf8(cmd);
            // Only for matching: arguments are cut from `cmd`, which keeps its case.
            const QByteArray upper = cmd.toUpper();
            if (upper.startsWith("EHLO")) {
                say("250-localhost");
                if (m_brokenTls)
                    say("250-STARTTLS");
                say("250 AUTH PLAIN LOGIN");
            } else if (upper == "STARTTLS" && m_brokenTls) {
                say("220 ready");
                say("this is no TLS handshake");
                break;
            } else if (upper.startsWith("AUTH PLAIN")) {
                // The credentials may follow on the same line or, after the 334, on the next one.
                QByteArray b64 = cmd.mid(10).trimmed();
                if (b64.isEmpty()) {
                    say("334 ");
                    b64 = readLine(s).trimmed();
                }
                // The decoded text is NUL, user, NUL, password: "\0tabelas\0x" splits into "",
                // "tabelas", "x". value() gives an empty array for a part that is absent.
                const QList<QByteArray> parts = QByteArray::fromBase64(b64).split('\0');
                session.authUser = QString::fromUtf8(parts.value(1));
                session.authPassword = QString::fromUtf8(parts.value(2));
                say(m_rejectLogin ? "535 5.7.8 authentication failed" : "235 2.7.0 ok");
            } else if (upper.startsWith("AUTH LOGIN")) {
                say("334 VXNlcm5hbWU6");
                session.authUser = decode(readLine(s));
                say("334 UGFzc3dvcmQ6");
                session.authPassword = decode(readLine(s));
                say(m_rejectLogin ? "535 5.7.8 authentication failed" : "235 2.7.0 ok");
            } else if (upper.startsWith("MAIL FROM:")) {
                session.mailFrom = QString::fromUtf8(cmd.mid(10)).section(u'>', 0, 0).remove(u'<').trimmed();
                say("250 ok");
            } else if (upper.startsWith("RCPT TO:")) {
                const QString to = QString::fromUtf8(cmd.mid(8)).section(u'>', 0, 0).remove(u'<').trimmed();
                if (!m_reject.isEmpty() && to == m_reject) {
                    say("550 5.1.1 mailbox unavailable");
                } else {
                    session.recipients << to;
                    say("250 ok");
                }
            } else if (upper == "DATA" && m_refuseData) {
                // Tested ahead of the plain DATA branch, which would otherwise take the command.
                say("554 5.6.0 message refused");
            } else if (upper == "DATA") {
                say("354 go ahead");
                for (;;) {
                    QByteArray l = readLine(s);
                    if (l.isEmpty() || l == ".\r\n")
                        break;
                    // A sender doubles a dot that starts a line, so "..linha" travels as
                    // "...linha" and loses one dot here.
                    if (l.startsWith(".."))
                        l.remove(0, 1);
                    session.data += l;
                }
                say("250 queued");
            } else if (upper == "QUIT") {
                say("221 bye");
                break;
            } else {
                say("250 ok");
            }
        }
        std::lock_guard lock(m_mutex);
        m_sessions << session;
    }

    QString m_reject;
    bool m_rejectLogin = false;
    std::atomic<bool> m_stop{false}, m_refuseData{false}, m_brokenTls{false}, m_mute{false};
    quint16 m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QList<SmtpSession> m_sessions;
};

} // namespace cv::net::test
