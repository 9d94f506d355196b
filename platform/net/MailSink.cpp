/*
 * Runs a small SMTP server on the loopback address and writes each accepted message to its own
 * file. The sink accepts connections and gives each one a Session, which collects bytes into lines
 * and treats them as commands, answers to an AUTH challenge or message data, according to its
 * flags. MAIL, RCPT and DATA must come in that order; the line with a lone dot ends the data and
 * leads to storeNew, after which the transaction's state is cleared for the next message.
 * Everything is driven by socket and timer signals.
 */
#include "platform/net/MailSink.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QTimer>

#include <atomic>
#include <stdexcept>

namespace cv::net {

namespace {

// A line longer than this without its CR LF is no SMTP a sender of ours writes.
constexpr qsizetype kMaximoDaLinha = 64 * 1024;
// A connection silent this long is closed, so an idle client holds nothing for ever.
constexpr int kSilencioMs = 5 * 60 * 1000;

// Takes what follows the first colon and, inside angle brackets, only the part between them, so
// parameters such as SIZE are dropped. "FROM:<>" gives an empty address, which MAIL accepts as the
// null sender. Without brackets the address ends at the first space.
QByteArray enderecoDe(const QByteArray &argumento)
{
    // "FROM:<a@b> SIZE=123" -> "a@b"
    const qsizetype doisPontos = argumento.indexOf(':');
    QByteArray resto = argumento.mid(doisPontos + 1).trimmed();
    if (resto.startsWith('<')) {
        const qsizetype fim = resto.indexOf('>');
        return fim < 0 ? QByteArray() : resto.mid(1, fim - 1).trimmed();
    }
    const qsizetype espaco = resto.indexOf(' ');
    return espaco < 0 ? resto : resto.left(espaco);
}

// Addresses end up in header lines of the kept file, where a stray CR would break the line. The
// cast to uchar lets UTF-8 bytes above 127 through; as a signed char they would be negative and
// count as control characters.
bool semControle(const QByteArray &endereco)
{
    for (char c : endereco)
        if (uchar(c) < 32 || c == 127)
            return false;
    return true;
}

}  // namespace

// One client's conversation, in the order SMTP asks for it.
class MailSink::Session : public QObject {
public:
    Session(MailSink &sink, QTcpSocket *socket) : QObject(&sink), m_sink(sink), m_socket(socket)
    {
        // The socket comes from QTcpServer as the server's child. Reparented here, it is destroyed
        // with the session, and the session deletes itself once the socket disconnects.
        m_socket->setParent(this);
        m_silencio.setSingleShot(true);
        m_silencio.setInterval(kSilencioMs);
        connect(&m_silencio, &QTimer::timeout, this, [this] {
            diz("421 4.4.2 idle too long, closing");
            fecha();
        });
        connect(m_socket, &QTcpSocket::readyRead, this, &Session::le);
        connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        m_silencio.start();
        diz("220 localhost carrovelox-correio ESMTP (messages are kept, never delivered)");
    }

private:
    void diz(const QByteArray &linha) { m_socket->write(linha + "\r\n"); }
    // disconnectFromHost sends what is still waiting to be written before closing, so a reply
    // given just before reaches the client. The flag stops le() from handling lines that arrived
    // behind the closing one.
    void fecha()
    {
        m_fechando = true;
        m_socket->disconnectFromHost();
    }
    // Forgets one mail transaction but not the connection: the unread input and the AUTH state
    // stay as they are.
    void reinicia()
    {
        m_de.clear();
        m_para.clear();
        m_temRemetente = false;
        m_dados.clear();
        m_grande = false;
    }
    // TCP keeps no line boundaries: one read may bring half a line or several. The incomplete tail
    // stays in m_entrada until its LF arrives, and each whole line goes to dados() or comando()
    // according to the state the line before it left.
    void le()
    {
        m_silencio.start();
        m_entrada += m_socket->readAll();
        while (!m_fechando) {
            const qsizetype fim = m_entrada.indexOf("\n");
            if (fim < 0) {
                if (m_entrada.size() > kMaximoDaLinha && !m_lendoDados) {
                    diz("500 5.5.2 line too long");
                    fecha();
                }
                return;
            }
            QByteArray linha = m_entrada.left(fim + 1);
            m_entrada.remove(0, fim + 1);
            // Data lines keep their spaces and line end, since they are message content; command
            // lines are trimmed.
            if (m_lendoDados)
                dados(linha);
            else
                comando(linha.trimmed());
        }
    }
    void dados(QByteArray linha)
    {
        // The end mark must be looked for before the leading dot is removed. A sender doubles the
        // dot of a content line that starts with one, so "..x" arrives here and ".x" is kept.
        if (linha == ".\r\n" || linha == ".\n") {
            m_lendoDados = false;
            entrega();
            return;
        }
        if (linha.startsWith('.'))
            linha.remove(0, 1);
        // A line ending in a bare LF gets its CR: "abc\n" becomes "abc\r\n". The added byte counts
        // towards the size limit below.
        if (!linha.endsWith("\r\n"))
            linha.insert(linha.size() - 1, '\r');
        // Once over the limit the bytes are dropped, but lines are still consumed up to the final
        // dot; otherwise the rest of the message would be taken for commands. A message of exactly
        // the limit is kept.
        if (m_grande || m_dados.size() + linha.size() > m_sink.maximumSize()) {
            m_grande = true;
            m_dados.clear();
            return;
        }
        m_dados += linha;
    }
    void entrega()
    {
        if (m_grande) {
            diz("552 5.3.4 message too big, nothing kept");
            reinicia();
            return;
        }
        try {
            // The 250 reply is written only after storeNew has returned, so the client is not told
            // "kept" before the file has its final name.
            const QString caminho = storeNew(m_sink.folder(), keptMessage(m_de, m_para, m_dados));
            diz("250 2.0.0 kept as " + QFileInfo(caminho).fileName().toUtf8());
            emit m_sink.messageStored(caminho, QString::fromUtf8(m_de), m_para);
        } catch (const std::exception &e) {
            // A 4xx code tells the client the failure is temporary and it may try again. Line
            // breaks in the exception's text become spaces, because the reply has to stay on one
            // line.
            diz("451 4.3.0 cannot keep the message: " + QByteArray(e.what()).replace('\r', ' ').replace('\n', ' '));
        }
        reinicia();
    }
    void comando(const QByteArray &linha)
    {
        // While a challenge is open the next line is an answer, not a verb, so it must be caught
        // before the line is split.
        if (m_autenticando) {
            autentica(linha);
            return;
        }
        const qsizetype espaco = linha.indexOf(' ');
        const QByteArray verbo = (espaco < 0 ? linha : linha.left(espaco)).toUpper();
        const QByteArray argumento = espaco < 0 ? QByteArray() : linha.mid(espaco + 1).trimmed();
        if (verbo == "EHLO") {
            // In a multi-line SMTP reply "250-" announces a further line and "250 " with a space
            // marks the last.
            diz("250-localhost");
            diz("250-AUTH PLAIN LOGIN");
            diz("250-8BITMIME");
            diz("250 SIZE " + QByteArray::number(m_sink.maximumSize()));
        } else if (verbo == "HELO") {
            diz("250 localhost");
        } else if (verbo == "AUTH") {
            const QList<QByteArray> partes = argumento.simplified().split(' ');
            const QByteArray mecanismo = partes.value(0).toUpper();
            const QByteArray inicial = partes.value(1);
            if (mecanismo == "PLAIN") {
                // PLAIN may carry its credentials on the AUTH line itself, which completes it at
                // once; without them an empty challenge asks for them. LOGIN goes through both of
                // its challenges in either case.
                if (inicial.isEmpty()) {
                    m_autenticando = 1;
                    diz("334 ");
                } else {
                    diz("235 2.7.0 accepted");
                }
            } else if (mecanismo == "LOGIN") {
                m_autenticando = 2;
                diz("334 VXNlcm5hbWU6");
            } else {
                diz("504 5.5.4 use PLAIN or LOGIN");
            }
        } else if (verbo == "MAIL") {
            const QByteArray de = enderecoDe(argumento);
            if (!argumento.toUpper().startsWith("FROM:") || !semControle(de)) {
                diz("501 5.5.4 MAIL FROM:<address>");
                return;
            }
            // A new MAIL drops the sender and recipients of an unfinished transaction before
            // setting its own.
            reinicia();
            m_de = de;
            // A flag separate from m_de is needed because the null sender leaves m_de empty though
            // MAIL was given.
            m_temRemetente = true;
            diz("250 2.1.0 ok");
        } else if (verbo == "RCPT") {
            const QByteArray para = enderecoDe(argumento);
            if (!m_temRemetente) {
                diz("503 5.5.1 MAIL first");
            } else if (!argumento.toUpper().startsWith("TO:") || para.isEmpty() || !semControle(para)) {
                diz("501 5.5.4 RCPT TO:<address>");
            } else {
                m_para << QString::fromUtf8(para);
                diz("250 2.1.5 ok");
            }
        } else if (verbo == "DATA") {
            // Recipients exist only after an accepted MAIL, and both are cleared together, so this
            // check also covers a missing sender.
            if (m_para.isEmpty()) {
                diz("503 5.5.1 RCPT first");
                return;
            }
            m_lendoDados = true;
            diz("354 end with <CRLF>.<CRLF>");
        } else if (verbo == "RSET") {
            reinicia();
            diz("250 2.0.0 ok");
        } else if (verbo == "NOOP") {
            diz("250 2.0.0 ok");
        } else if (verbo == "QUIT") {
            diz("221 2.0.0 bye");
            fecha();
        } else {
            diz("502 5.5.2 not implemented");
        }
    }
    // The answers to AUTH's challenges: any account is accepted and nothing of it is kept.
    void autentica(const QByteArray &)
    {
        // LOGIN goes from 2 (user) to 3 (password) and then to 0; PLAIN goes from 1 straight to 0.
        if (m_autenticando == 2) {
            m_autenticando = 3;
            diz("334 UGFzc3dvcmQ6");
            return;
        }
        m_autenticando = 0;
        diz("235 2.7.0 accepted");
    }

    MailSink &m_sink;
    QTcpSocket *m_socket;
    QTimer m_silencio;
    QByteArray m_entrada, m_de, m_dados;
    QStringList m_para;
    bool m_temRemetente = false, m_lendoDados = false, m_grande = false, m_fechando = false;
    int m_autenticando = 0;   // 1 PLAIN waiting, 2 LOGIN user, 3 LOGIN password
};

MailSink::MailSink(QString folder, QObject *parent) : QObject(parent), m_folder(std::move(folder)), m_servidor(new QTcpServer(this))
{
    connect(m_servidor, &QTcpServer::newConnection, this, &MailSink::accept);
}

MailSink::~MailSink() = default;

void MailSink::listen(quint16 port)
{
    if (!m_servidor->listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(m_servidor->errorString()).toStdString());
}

quint16 MailSink::port() const
{
    return m_servidor->serverPort();
}

void MailSink::accept()
{
    // One newConnection signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *s = m_servidor->nextPendingConnection()) {
        // it listens on loopback only; a peer that is not (a forwarded port) is still refused
        if (!s->peerAddress().isLoopback()) {
            s->write("554 5.7.1 only this machine may send here\r\n");
            s->disconnectFromHost();
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            continue;
        }
        // The sink is the session's parent, so sessions still open are destroyed along with it.
        new Session(*this, s);
    }
}

// The headers come from the envelope, not from the message: from "a@b" to "c@d" puts "Return-Path:
// <a@b>" and "Delivered-To: c@d" in front. A blind recipient, absent from the message's own
// headers, is therefore visible here.
QByteArray MailSink::keptMessage(const QByteArray &from, const QStringList &to, const QByteArray &data)
{
    QByteArray out = "Return-Path: <" + from + ">\r\n";
    for (const QString &r : to)
        out += "Delivered-To: " + r.toUtf8() + "\r\n";
    return out + data;
}

QString MailSink::storeNew(const QString &folder, const QByteArray &content)
{
    static std::atomic<int> contador{0};
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("cannot make the folder %1").arg(folder).toStdString());
    const QDir pasta(folder);
    // The temporary file lies in the target folder so that the final step is a rename within one
    // file system. Until then it removes itself, so a throw leaves no partial message behind.
    QTemporaryFile temporario(pasta.filePath(QStringLiteral(".recebendo-XXXXXX")));
    if (!temporario.open() || temporario.write(content) != content.size() || !temporario.flush())
        throw std::runtime_error(QStringLiteral("cannot write in %1: %2").arg(folder, temporario.errorString()).toStdString());
    temporario.close();
    const QString carimbo = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    // rename never replaces a file that exists: a name taken (another sink, a clock set back)
    // moves on to the next number
    for (int tentativa = 0; tentativa < 10000; ++tentativa) {
        // Gives names such as "20240229-235959-123-0001.eml". The counter is shared by all sinks
        // of the process and advances on each attempt, so two messages of the same millisecond get
        // different names.
        const QString nome = pasta.filePath(QStringLiteral("%1-%2.eml").arg(carimbo).arg(++contador, 4, 10, QLatin1Char('0')));
        if (temporario.rename(nome)) {
            // Without this the destructor would delete the message just stored, since the object
            // follows the file to its new name.
            temporario.setAutoRemove(false);
            return nome;
        }
    }
    throw std::runtime_error(QStringLiteral("no free name for a message in %1").arg(folder).toStdString());
}

}  // namespace cv::net
