/*
 * Checks that hashPassword and verifyPassword agree with each other, and that a stored text which
 * is not an intact hash is refused. No database is needed.
 */
#include "appserver/db/Password.h"

#include <gtest/gtest.h>

using namespace cv::db;

TEST(Password, HashVerifiesOnlyTheSameLoginAndPassword)
{
    // The third argument is the iteration count and is written into the text, so verifying needs
    // no setting from outside.
    const QString h = hashPassword(QStringLiteral("JOAO"), QStringLiteral("SEGREDO"), 1000);
    EXPECT_TRUE(h.startsWith(QLatin1String("pbkdf2-sha256$1000$")));
    EXPECT_FALSE(h.contains(QLatin1String("SEGREDO")));
    EXPECT_TRUE(verifyPassword(h, QStringLiteral("JOAO"), QStringLiteral("SEGREDO")));
    EXPECT_TRUE(verifyPassword(h, QStringLiteral(" joao "), QStringLiteral("SEGREDO")));   // logins are upper case, trimmed
    EXPECT_FALSE(verifyPassword(h, QStringLiteral("JOAO"), QStringLiteral("segredo")));
    EXPECT_FALSE(verifyPassword(h, QStringLiteral("MARIA"), QStringLiteral("SEGREDO")));
    EXPECT_FALSE(verifyPassword(h, QStringLiteral("JOAO"), QString()));
    // the same password twice gets two salts
    EXPECT_NE(h, hashPassword(QStringLiteral("JOAO"), QStringLiteral("SEGREDO"), 1000));
}

TEST(Password, RefusesStoredTextsThatAreNotOurHashes)
{
    const QString h = hashPassword(QStringLiteral("JOAO"), QStringLiteral("X"), 1000);
    QString tampered = h;
    // Swapping between A and B makes sure the character really changes, whatever the random salt
    // produced.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == u'A' ? u'B' : u'A';
    // Covers an empty text, plain passwords, zero iterations, another scheme, a count of 999 over
    // a key derived with 1000, and the altered key.
    const QString cases[] = {
        QString(), QStringLiteral("X"), QStringLiteral("JOAO           X              "),
        QStringLiteral("pbkdf2-sha256$0$AAAA$AAAA"), QStringLiteral("md5$1000$a$b"),
        QString(h).replace(QLatin1String("$1000$"), QLatin1String("$999$")), tampered,
    };
    for (const auto &c : cases)
        EXPECT_FALSE(verifyPassword(c, QStringLiteral("JOAO"), QStringLiteral("X"))) << qPrintable(c);
}
