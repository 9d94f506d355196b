/*
 * Checks how by-reference arguments write results back into local variables of different types,
 * and how a server identity is found by ProgID, by GUID or by both together.
 */
#include "platform/remote/RemoteCall.h"
#include "platform/remote/ServerIdentities.h"

#include <gtest/gtest.h>

using namespace cv::remote;

TEST(RemoteCall, ReferenceArgumentsTakeBackTheirVariablesType)
{
    QString text = QStringLiteral("antes");
    int port = 0;
    qint64 big = 0;
    double real = 0;
    bool flag = false;
    QDate date;
    QDateTime stamp;
    QVariant any;
    const Args args{Arg::ref(text), Arg::ref(port), Arg::ref(big), Arg::ref(real),
                    Arg::ref(flag), Arg::ref(date), Arg::ref(stamp), Arg::ref(any), Arg(QStringLiteral("by value"))};
    // The array holds the indexes of the by-reference arguments. The ninth argument, index 8, is
    // passed by value and so is missing from it.
    EXPECT_EQ(argRefsToCbor(args), QCborArray({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(args[0].value(), QVariant(QStringLiteral("antes")));

    const QDateTime when(QDate(2015, 7, 22), QTime(16, 30, 5));
    args[0].assign(QVariant());   // a null leaves an empty text
    args[1].assign(QVariant(qlonglong(211)));
    // 2^40 does not fit in 32 bits, so this shows that the value reaches the qint64 without being
    // narrowed on the way.
    args[2].assign(QVariant(qlonglong(1) << 40));
    args[3].assign(QVariant(12.5));
    args[4].assign(QVariant(true));
    args[5].assign(QVariant(when));   // a date-time into a date keeps the day
    // The reverse of the line above: a date put into a date-time comes out as midnight of that
    // day.
    args[6].assign(QVariant(when.date()));
    args[7].assign(QVariant(QStringLiteral("x")));
    // A by-value argument has no variable behind it; the call must simply be accepted.
    args[8].assign(QVariant(QStringLiteral("ignored")));
    EXPECT_TRUE(text.isNull());
    EXPECT_EQ(port, 211);
    EXPECT_EQ(big, qint64(1) << 40);
    EXPECT_EQ(real, 12.5);
    EXPECT_TRUE(flag);
    EXPECT_EQ(date, QDate(2015, 7, 22));
    EXPECT_EQ(stamp, QDateTime(QDate(2015, 7, 22), QTime(0, 0)));
    EXPECT_EQ(any, QVariant(QStringLiteral("x")));
}

TEST(ServerIdentities, FindsByGuidOrProgId)
{
    EXPECT_EQ(serverIdentities().size(), 14u);
    EXPECT_EQ(findServerIdentity(QStringLiteral("ServidorCarrovelox30.ServidorAcesso"), {})->guid,
              std::string_view(identity::Acesso.guid));
    EXPECT_EQ(findServerIdentity({}, QStringLiteral("{63ddf421-52d3-492e-bd5d-135dd01ec88a}"))->progId,
              std::string_view(identity::Edi.progId));
    // The GUID decides; a ProgID that belongs to another server makes it a mismatch.
    EXPECT_EQ(findServerIdentity(QStringLiteral("ServidorCarrovelox30.ServidorColeta"), QLatin1String(identity::Acesso.guid)), nullptr);
    // An unknown ProgID, and a search with neither key, both give a null pointer.
    EXPECT_EQ(findServerIdentity(QStringLiteral("ServidorCarrovelox30.Nada"), {}), nullptr);
    EXPECT_EQ(findServerIdentity({}, {}), nullptr);
}
