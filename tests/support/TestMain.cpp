#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs inside a QApplication on the offscreen platform, so data, server
// and screen tests share one main.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // every fixture hashes the demo users' passwords: the full rounds would make each take seconds
    if (qEnvironmentVariableIsEmpty("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS"))
        qputenv("CARROVELOX_TEST_ONLY_PBKDF2_ROUNDS", "1000");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
