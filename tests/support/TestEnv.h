#pragma once
#include <QString>

namespace cv::test {
QString sourceDir();          // the repository root
QString binDir();             // where the three programs are built
QString schemasDir();         // the official XML schemas beside the repository
QString postgresUrl();        // the throwaway cluster of the test command; empty when none
quint16 freeTcpPort();        // a loopback port nobody listens on right now
}

// Skips a PostgreSQL test when the test command started no cluster (a developer running
// one binary by hand); CI always has one.
#define CV_REQUIRE_POSTGRES()                                                     \
    do {                                                                          \
        if (cv::test::postgresUrl().isEmpty())                                    \
            GTEST_SKIP() << "CARROVELOX_TEST_PG not set";                         \
    } while (0)
