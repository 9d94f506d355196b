#include "platform/data/PacketStream.h"
#include "platform/data/Provider.h"
#include "platform/data/WallTime.h"

#include <QCborMap>
#include <QCborStreamWriter>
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

// A row written value by value from raw column bytes is the row encodePacket writes for the
// values those bytes read as: texts in UTF-8 (broken sequences as QString mends them) and ISO
// readings in parts (impossible ones as invalid values).
TEST(PacketStream, rowsWrittenFromRawValuesAreTheCodecsBytes)
{
    struct Text { const char *what; QByteArray utf8; };
    const Text texts[] = {
        {"ascii", "SAO PAULO"},
        {"accents", "A\xc3\xa7\xc3\xa3o \xe2\x9c\x93 \xf0\x9f\x9a\x9a"},
        {"empty", ""},
        {"cut sequence", "Cami\xc3"},
        {"lone continuation", "\x80x"},
        {"overlong", "\xc0\xaf"},
        {"surrogate", "\xed\xa0\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80"},
        {"byte order mark", "\xef\xbb\xbfX"},
        {"embedded nul", QByteArray("a\0b", 3)},
    };
    for (const Text &t : texts) {
        SCOPED_TRACE(t.what);
        PacketWriter w;
        w.beginRow(1);
        w.utf8(t.utf8.constData(), t.utf8.size());
        DataPacket p;
        p.fields = {FieldDef{QStringLiteral("T"), FieldType::String}};
        p.rows = {{QString::fromUtf8(t.utf8)}};
        EXPECT_EQ(w.finish(p.fields), encodePacket(p));
    }

    struct Reading { const char *text; FieldType type; QVariant value; };
    const Reading readings[] = {
        {"2024-02-29", FieldType::Date, QDate(2024, 2, 29)},
        {"1899-12-30", FieldType::Date, QDate(1899, 12, 30)},
        {"2023-02-29", FieldType::Date, QDate()},
        {"0000-01-01", FieldType::Date, QDate()},
        {"23:59:59.999", FieldType::Time, QTime(23, 59, 59, 999)},
        {"00:00", FieldType::Time, QTime(0, 0)},
        {"24:00:00", FieldType::Time, QTime()},
        {"2015-07-22 16:30:00", FieldType::DateTime, wallDateTime(QDate(2015, 7, 22), QTime(16, 30))},
        {"1899-12-30", FieldType::DateTime, wallDateTime(QDate(1899, 12, 30))},
        {"2024-02-29T23:59:59.5-03:00", FieldType::DateTime, wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 500))},
        {"2024-13-01 00:00:00", FieldType::DateTime, QDateTime()},
        {"", FieldType::DateTime, QDateTime()},
    };
    for (const Reading &r : readings) {
        SCOPED_TRACE(r.text);
        const qsizetype n = qsizetype(strlen(r.text));
        PacketWriter w;
        w.beginRow(1);
        if (r.type == FieldType::Date)
            w.date(parseIsoDateParts(r.text, n));
        else if (r.type == FieldType::Time)
            w.time(parseIsoTimeParts(r.text, n));
        else
            w.dateTime(parseIsoDateTimeParts(r.text, n));
        DataPacket p;
        p.fields = {FieldDef{QStringLiteral("D"), r.type}};
        p.rows = {{r.value}};
        EXPECT_EQ(w.finish(p.fields), encodePacket(p));
    }
}

// A fixed-width column's text written from its raw bytes is the blank-padded text the codec
// writes: the width in UTF-16 units (a character past U+FFFF takes two), a longer text whole,
// broken bytes as QString mends them.
TEST(PacketStream, paddedTextsFromRawBytesAreTheCodecsBytes)
{
    struct Case { const char *what; QByteArray utf8; int width; QString expected; };
    const Case cases[] = {
        {"ascii", "SP", 5, QStringLiteral("SP   ")},
        {"exact", "ABCDE", 5, QStringLiteral("ABCDE")},
        {"longer", "ABCDEFG", 5, QStringLiteral("ABCDEFG")},
        {"empty", "", 3, QStringLiteral("   ")},
        {"no width", "AB", 0, QStringLiteral("AB")},
        {"accents", "S\xc3\x83O", 5, QString::fromUtf8("S\xc3\x83O  ")},
        {"past U+FFFF", "\xf0\x9f\x9a\x9aX", 4, QString::fromUtf8("\xf0\x9f\x9a\x9aX ")},
        {"cut sequence", "Cami\xc3", 7, QString::fromUtf8("Cami\xc3") + QStringLiteral("  ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PacketWriter w;
        w.beginRow(1);
        w.utf8Padded(c.utf8.constData(), c.utf8.size(), c.width);
        DataPacket p;
        p.fields = {FieldDef{QStringLiteral("T"), FieldType::FixedChar, c.width}};
        p.rows = {{c.expected}};
        EXPECT_EQ(w.finish(p.fields), encodePacket(p));
    }
}

// The server keeps one writer per connection: every packet after a bigger one, or after one
// given up half way, is the packet a fresh writer gives, with nothing of the one before.
TEST(PacketStream, aKeptWriterWritesEachPacketAsAFreshOne)
{
    const QList<FieldDef> fields = {FieldDef{QStringLiteral("N"), FieldType::Integer},
                                    FieldDef{QStringLiteral("T"), FieldType::String}};
    const auto packet = [&](std::initializer_list<std::pair<int, const char *>> rows) {
        DataPacket p;
        p.fields = fields;
        for (const auto &[n, t] : rows)
            p.rows.append(Row{n, QString::fromUtf8(t)});
        return encodePacket(p);
    };
    PacketWriter w;
    const auto row = [&](int n, const char *t) {
        w.beginRow(2);
        w.integer(n);
        w.utf8(t, qsizetype(strlen(t)));
    };
    for (int i = 0; i < 3; ++i)
        row(1000 + i, "S\xc3\x83O PAULO E REGI\xc3\x83O METROPOLITANA");
    EXPECT_EQ(w.finish(fields), packet({{1000, "S\xc3\x83O PAULO E REGI\xc3\x83O METROPOLITANA"},
                                        {1001, "S\xc3\x83O PAULO E REGI\xc3\x83O METROPOLITANA"},
                                        {1002, "S\xc3\x83O PAULO E REGI\xc3\x83O METROPOLITANA"}}));
    row(7, "RIO");
    EXPECT_EQ(w.rows(), 1);
    EXPECT_EQ(w.finish(fields), packet({{7, "RIO"}}));
    EXPECT_EQ(w.finish(fields), packet({}));

    row(8, "CURITIBA");
    w.beginRow(2);
    w.integer(9);   // a packet given up inside its second row
    w.clear();
    EXPECT_EQ(w.rows(), 0);
    row(10, "NATAL");
    EXPECT_EQ(w.finish(fields), packet({{10, "NATAL"}}));
}

// A big packet leaves in the writer's own buffer, with room in front for its frame's head;
// its bytes handed back once sent are the room of the next packet, unless someone still holds
// them, whose bytes then stay as they were.
TEST(PacketStream, aBigPacketsBufferComesBackAsTheRoomOfTheNext)
{
    const QList<FieldDef> fields = {FieldDef{QStringLiteral("N"), FieldType::Integer},
                                    FieldDef{QStringLiteral("T"), FieldType::String}};
    constexpr int kRows = 40000;   // over half a megabyte
    PacketWriter w;
    const auto write = [&](int from, int rows, const char *city) {
        DataPacket p;
        p.fields = fields;
        for (int i = from; i < from + rows; ++i) {
            w.beginRow(2);
            w.integer(i);
            w.utf8(city, qsizetype(strlen(city)));
            p.rows.append(Row{i, QString::fromUtf8(city)});
        }
        return encodePacket(p);
    };
    const QByteArray expected1 = write(0, kRows, "S\xc3\x83O PAULO");
    QByteArray first = w.finish(fields);
    ASSERT_EQ(first, expected1);
    const char *const at = first.constData();
    first.prepend(QByteArray(5, 'h'));
    EXPECT_EQ(first.constData() + 5, at);   // the frame's head went in front, the rows stayed

    const QByteArray held = first;   // still being sent
    w.recycle(std::move(first));
    const QByteArray expected2 = write(kRows, kRows, "CURITIBA");
    QByteArray second = w.finish(fields);
    EXPECT_EQ(second, expected2);
    EXPECT_EQ(held, QByteArray(5, 'h') + expected1);

    const char *const secondAt = second.constData();
    w.recycle(std::move(second));
    const QByteArray expected3 = write(2 * kRows, kRows, "NATAL");
    const QByteArray third = w.finish(fields);
    EXPECT_EQ(third, expected3);
    EXPECT_EQ(third.constData(), secondAt);   // in the buffer handed back

    // a small packet is a copy: the room stays
    const QByteArray expected4 = write(7, 1, "RIO");
    EXPECT_EQ(w.finish(fields), expected4);
    EXPECT_EQ(write(8, 2, "BELEM"), w.finish(fields));
}

// Packets in forms this system does not write (indefinite lengths, tags of others) still read
// as the general CBOR reader reads them.
TEST(PacketStream, packetsInOtherCborFormsReadAsBefore)
{
    QByteArray indefinite;
    {
        QCborStreamWriter w(&indefinite);
        w.startMap();
        w.append(QLatin1String("f"));
        toCbor(QList<FieldDef>{FieldDef{QStringLiteral("A"), FieldType::String}, FieldDef{QStringLiteral("B"), FieldType::Integer}})
            .toCbor(w);
        w.append(QLatin1String("r"));
        w.startArray();
        w.startArray();
        w.append(QLatin1String("x"));
        w.append(qint64(1));
        w.endArray();
        w.startArray(2);
        w.append(QCborTag(32));
        w.append(QLatin1String("http://a"));
        w.append(2.5f);
        w.endArray();
        w.endArray();
        w.endMap();
    }
    const DataPacket p = decodePacket(indefinite);
    EXPECT_EQ(p, dataPacketFromCbor(QCborValue::fromCbor(indefinite)));
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(p.rows[0], (Row{QStringLiteral("x"), qlonglong(1)}));
    EXPECT_EQ(p.rows[1][1].toDouble(), 2.5);
}

// Rows left packed read back as decodePacket reads them, every value kind with nulls and
// accents; a packet with nested packets, one cut short, one over its limits or in another CBOR
// form is not taken packed (decodePacket reads or refuses it as before).
TEST(PacketStream, packedRowsReadBackAsTheDecodedRows)
{
    DataPacket flat = sample();
    flat.fields.removeLast();
    for (Row &r : flat.rows)
        r.removeLast();
    flat.rows.append(Row{QStringLiteral("ÇÃO ✓"), qlonglong(std::numeric_limits<qint64>::min()), true, QDate(9999, 12, 31),
                         QTime(12, 0), wallDateTime(QDate(1, 1, 1)), QByteArray(300, 'z')});
    for (const DataPacket &p : {flat, DataPacket{flat.fields, {}}}) {
        const QByteArray bytes = encodePacket(p);
        PackedRows packed;
        ASSERT_TRUE(decodePackedRows(bytes, packed));
        EXPECT_EQ(packed.fields, p.fields);
        ASSERT_EQ(qsizetype(packed.rows.size()), p.rows.size());
        for (size_t i = 0; i < packed.rows.size(); ++i)
            EXPECT_EQ(unpackRow(packed, packed.rows[i]), p.rows[qsizetype(i)]) << i;
    }

    const QByteArray good = encodePacket(flat);
    PackedRows packed;
    EXPECT_TRUE(decodePackedRows(good, packed, PacketLimits{1000, 2}));
    const struct {
        const char *what;
        QByteArray bytes;
        PacketLimits limits;
    } refused[] = {
        {"nested packets", encodePacket(sample()), {}},
        {"cut short", good.left(good.size() - 3), {}},
        {"too many items", good, PacketLimits{10, 16}},
        {"tree form with other heads", toCbor(DataPacket{flat.fields, {Row{QString(30, u'x')}}}).toCbor() + QByteArray(), {}},
        {"not a map", QCborValue(42).toCbor(), {}},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        PackedRows none;
        if (decodePackedRows(c.bytes, none, c.limits)) {
            // a form the fast reader takes must still read as decodePacket reads it
            const DataPacket p = decodePacket(c.bytes);
            ASSERT_EQ(qsizetype(none.rows.size()), p.rows.size());
            for (size_t i = 0; i < none.rows.size(); ++i)
                EXPECT_EQ(unpackRow(none, none.rows[i]), p.rows[qsizetype(i)]);
        } else {
            EXPECT_TRUE(none.rows.empty());
        }
    }
    PackedRows cut;
    EXPECT_FALSE(decodePackedRows(good.left(good.size() - 3), cut));
    EXPECT_FALSE(decodePackedRows(encodePacket(sample()), cut));
    EXPECT_FALSE(decodePackedRows(good, cut, PacketLimits{10, 16}));
}
