#pragma once
// A mail server that delivers nowhere: it listens on 127.0.0.1, takes what a sender on this
// machine hands it over SMTP (EHLO/HELO, AUTH PLAIN or LOGIN with any account, MAIL, RCPT, DATA,
// RSET, NOOP, QUIT) and keeps each message whole as an ".eml" file in one folder, so what a
// demonstration or training installation sends can be opened and read, and reaches nobody.
//
//   cv::net::MailSink sink(QDir(instalacao).filePath("Correio"));
//   sink.listen(2112);          // throws std::runtime_error when the port is taken
//
// A connection from anywhere but loopback is refused before its greeting. STARTTLS is not
// offered: a sender that insists on TLS stops before sending, and a password reaches this sink
// only from this machine (the product's sender sends one in the clear to loopback alone).
// Runs on the thread that created it, through its event loop.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace cv::net {

class MailSink : public QObject {
    Q_OBJECT
public:
    explicit MailSink(QString folder, QObject *parent = nullptr);
    ~MailSink() override;

    // 0: any free port. Throws std::runtime_error when it cannot listen.
    void listen(quint16 port);
    quint16 port() const;
    const QString &folder() const { return m_folder; }
    // A message larger than this is refused (552) and nothing is kept.
    void setMaximumSize(qint64 bytes) { m_maximo = bytes; }
    qint64 maximumSize() const { return m_maximo; }

    // The message as kept: the envelope's sender and recipients as trace headers in front of
    // the bytes received (dot-stuffing undone), CR LF line ends.
    static QByteArray keptMessage(const QByteArray &from, const QStringList &to, const QByteArray &data);
    // Writes `content` to a new file of `folder` (made when missing) named after `now` and a
    // counter, never over an existing file, whole or not at all; returns its path. Throws
    // std::runtime_error when it cannot.
    static QString storeNew(const QString &folder, const QByteArray &content);

signals:
    // A message was kept in `path` (from, recipients as the envelope gave them).
    void messageStored(const QString &path, const QString &from, const QStringList &to);

private:
    void accept();
    class Session;
    QString m_folder;
    qint64 m_maximo = 50LL * 1024 * 1024;
    QTcpServer *m_servidor = nullptr;
};

}  // namespace cv::net
