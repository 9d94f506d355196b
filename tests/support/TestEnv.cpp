/*
 * Answers what a test needs to know of its surroundings: folders, the PostgreSQL address, a free
 * port, peak memory and a temporary home.
 */
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QTcpServer>

namespace cv::test {

static QString envOr(const char *name, const char *fallback)
{
    // A variable set to nothing counts as unset.
    const QByteArray v = qgetenv(name);
    return v.isEmpty() ? QString::fromUtf8(fallback) : QString::fromLocal8Bit(v);
}

QString sourceDir() { return envOr("CARROVELOX_SOURCE_DIR", CV_SOURCE_DIR); }
QString binDir() { return envOr("CARROVELOX_BIN_DIR", CV_BIN_DIR); }
QString schemasDir() { return envOr("CARROVELOX_SCHEMAS_DIR", CV_SCHEMAS_DIR); }
QString postgresUrl() { return envOr("CARROVELOX_TEST_PG", ""); }

quint16 freeTcpPort()
{
    QTcpServer probe;
    // Port 0 makes the system choose; the probe lets go of the port on return.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace cv::test

qint64 cv::test::picoDeMemoriaKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // For example "VmHWM:   20480 kB" loses its six-character label and the blanks, and the first
    // word gives 20480.
    for (const QByteArray &linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

cv::test::TemporaryHome::TemporaryHome() : m_old(qgetenv("CARROVELOX_HOME"))
{
    qputenv("CARROVELOX_HOME", QFile::encodeName(m_dir.path()));
}

cv::test::TemporaryHome::~TemporaryHome()
{
    // An empty earlier value is restored as unset.
    if (m_old.isEmpty())
        qunsetenv("CARROVELOX_HOME");
    else
        qputenv("CARROVELOX_HOME", m_old);
}
