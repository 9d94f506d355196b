#include "platform/data/PacketStream.h"
#include "platform/data/Provider.h"
#include "platform/data/WallTime.h"

#include <QCborMap>
#include <QCborValue>
#include <gtest/gtest.h>
#include <limits>

using namespace cv::data;

namespace {

DataPacket sample()
{
    DataPacket detail;
    detail.fields = {FieldDef{QStringLiteral("Item"), FieldType::Integer}, FieldDef{QStringLiteral("Quando"), FieldType::DateTime}};
    detail.rows = {{qlonglong(1), wallDateTime(QDate(1899, 12, 30))}, {qlonglong(2), QVariant()}};
    FieldDef nested{QStringLiteral("Itens"), FieldType::Nested};
    nested.nestedFields = std::make_shared<QList<FieldDef>>(detail.fields);
    FieldDef code{QStringLiteral("Controle"), FieldType::FixedChar, 12};
    code.key = true;
    code.originTable = QStringLiteral("Cotacao");

    DataPacket p;
    p.fields = {code, FieldDef{QStringLiteral("Valor"), FieldType::Currency, 0, 2}, FieldDef{QStringLiteral("Ativo"), FieldType::Boolean},
                FieldDef{QStringLiteral("Emissao"), FieldType::Date}, FieldDef{QStringLiteral("Hora"), FieldType::Time},
                FieldDef{QStringLiteral("Registro"), FieldType::DateTime}, FieldDef{QStringLiteral("Imagem"), FieldType::Blob}, nested};
    p.rows = {{QStringLiteral("Ação  "), 10.25, true, QDate(2024, 2, 29), QTime(23, 59, 59, 999),
               wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 1)), QByteArray("\x00\xff", 2), QVariant::fromValue(detail)},
              {QVariant(), -1e300, false, QDate(1850, 1, 1), QTime(0, 0), wallDateTime(QDate(2015, 10, 18)), QByteArray(), QVariant()},
              {QString(), qlonglong(-9007199254740993LL), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
              {QStringLiteral(""), 0.0, QVariant(), QVariant(), QVariant(), QVariant(), QByteArray(""), QVariant()},
              {QStringLiteral(""), 0.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}};
    return p;
}

} // namespace

TEST(PacketStream, streamedPacketReadsBackEqualAndAsTheTreeForm)
{
    const DataPacket p = sample();
    const QByteArray bytes = encodePacket(p);
    EXPECT_EQ(decodePacket(bytes), p);
    // the same bytes as the tree codec writes, so either reader understands either writer
    EXPECT_EQ(dataPacketFromCbor(QCborValue::fromCbor(bytes)), p);
    EXPECT_EQ(decodePacket(toCbor(p).toCbor()), p);
}

TEST(PacketStream, emptyPacketsAndEmptyNestedPacketsReadBack)
{
    DataPacket p = sample();
    p.rows.clear();
    EXPECT_EQ(decodePacket(encodePacket(p)), p);
    DataPacket withEmptyDetail = sample();
    DataPacket none;
    none.fields = sample().fields;
    withEmptyDetail.rows[0][7] = QVariant::fromValue(none);
    EXPECT_EQ(decodePacket(encodePacket(withEmptyDetail)), withEmptyDetail);
    EXPECT_EQ(decodePacket(encodePacket(DataPacket())), DataPacket());
}

TEST(PacketStream, dateTimesComeBackAsWallValues)
{
    const DataPacket back = decodePacket(encodePacket(sample()));
    const QDateTime dt = back.rows[0][5].toDateTime();
    EXPECT_EQ(dt.timeSpec(), Qt::UTC);
    EXPECT_EQ(dt.time(), QTime(23, 59, 59, 1));
}

TEST(PacketStream, refusesWhatIsMalformedOrOverItsLimits)
{
    const QByteArray good = encodePacket(sample());
    struct Case {
        const char *what;
        QByteArray bytes;
        PacketLimits limits;
    };
    const Case cases[] = {
        {"empty", QByteArray(), {}},
        {"not a map", QCborValue(42).toCbor(), {}},
        {"cut short", good.left(good.size() / 2), {}},
        {"rows not an array", QCborValue(QCborMap{{QStringLiteral("r"), 1}}).toCbor(), {}},
        {"too many items", good, PacketLimits{10, 16}},
        {"nested too deep", good, PacketLimits{-1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodePacket(c.bytes, c.limits);
            ADD_FAILURE() << "accepted";
        } catch (const RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("protocol"));
        }
    }
    EXPECT_NO_THROW(decodePacket(good, PacketLimits{1000, 2}));
}

// The wire is deterministic and one: the streamed bytes are exactly the tree codec's, for every
// kind of value and every size of CBOR head (1, 2, 3, 5 and 9 bytes, both signs).
TEST(PacketStream, streamedBytesAreTheTreeCodecsBytes)
{
    const QVariant values[] = {
        qlonglong(0), qlonglong(23), qlonglong(24), qlonglong(255), qlonglong(256), qlonglong(65535),
        qlonglong(65536), qlonglong(4294967295LL), qlonglong(4294967296LL), qlonglong(-1), qlonglong(-24),
        qlonglong(-25), qlonglong(-256), qlonglong(-257), qlonglong(-65537), qlonglong(-4294967297LL),
        std::numeric_limits<qlonglong>::min(), std::numeric_limits<qlonglong>::max(), 42, 1.25, 0.5, -0.0, 1e300,
        std::numeric_limits<double>::infinity(), true, false, QVariant(), QString(), QStringLiteral("SAO PAULO"),
        QStringLiteral("Ação"), QString(300, u'x'), QString(70000, u'y'), QByteArray("\x00\x01", 2), QByteArray(300, 'z'),
        QDate(2024, 2, 29), QDate(1899, 12, 30), QTime(23, 59, 59, 999), QTime(0, 0),
        wallDateTime(QDate(1899, 12, 30)), wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 1)), QDateTime(),
    };
    for (const QVariant &v : values) {
        SCOPED_TRACE(v.toString().left(40).toStdString());
        DataPacket p;
        p.fields = {FieldDef{QStringLiteral("V"), FieldType::String}};
        p.rows = {{v}, {v, v}};
        EXPECT_EQ(encodePacket(p), toCbor(p).toCbor());
    }
    const DataPacket whole = sample();
    EXPECT_EQ(encodePacket(whole), toCbor(whole).toCbor());
}
