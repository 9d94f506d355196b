#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace cv::test {
QString sourceDir();          // the repository root
QString binDir();             // where the three programs are built
QString schemasDir();         // the official XML schemas beside the repository
QString postgresUrl();        // the throwaway cluster of the test command; empty when none
quint16 freeTcpPort();        // a loopback port nobody listens on right now
// The engine of this test program: a test built for both engines is compiled once and linked
// into a folder's SQLite program and its PostgreSQL one, which answers true.
bool onPostgres();
// The process's peak resident memory in KB (VmHWM); 0 where the system does not tell.
qint64 picoDeMemoriaKb();

// An installation folder of the test's own (CARROVELOX_HOME) for as long as it lives; the
// previous setting comes back afterwards.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();
    TemporaryHome(const TemporaryHome &) = delete;
    TemporaryHome &operator=(const TemporaryHome &) = delete;
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};
}

// Skips a PostgreSQL test when the test command started no cluster (a developer running
// one binary by hand); CI always has one.
#define CV_REQUIRE_POSTGRES()                                                     \
    do {                                                                          \
        if (cv::test::postgresUrl().isEmpty())                                    \
            GTEST_SKIP() << "CARROVELOX_TEST_PG not set";                         \
    } while (0)

// A test of both engines: on the PostgreSQL program, skipped without a cluster.
#define CV_REQUIRE_ENGINE()                                                       \
    do {                                                                          \
        if (cv::test::onPostgres())                                               \
            CV_REQUIRE_POSTGRES();                                                \
    } while (0)
