/*
 * Checks the frame encoder and reader against each other and against frames built by hand. Whole
 * messages go through encodeFrame and come back through FrameReader, in one piece or byte by byte,
 * while broken input is put together from a raw length, flag and body so that each rule can be
 * violated alone. The last tests compare buffer addresses to show that a packet with room in front
 * of it is not copied into its frame.
 */
#include "platform/remote/Frame.h"

#include "platform/data/PacketStream.h"

#include <QCborArray>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace cv::remote;

namespace {

QCborMap sample(int rows)
{
    QCborMap m;
    m[QLatin1String("op")] = QStringLiteral("open");
    QCborArray a;
    // The repeated words make the body deflate well, which the size check in the round-trip test
    // relies on.
    for (int i = 0; i < rows; ++i)
        a.append(QStringLiteral("linha %1 com texto repetido repetido repetido").arg(i));
    m[QLatin1String("rows")] = a;
    return m;
}

// The length is taken as given, not computed, so a case can announce a wrong one. A correct length
// counts the flag byte: a body of 9 bytes announces 10.
QByteArray rawFrame(quint32 length, quint8 flags, const QByteArray &body)
{
    char len[4];
    qToBigEndian(length, len);
    return QByteArray(len, 4) + char(flags) + body;
}

QByteArray zlibOf(const QByteArray &raw)
{
    // compressBound gives the worst case; compress2 then sets size to what it really wrote, and
    // the array is cut to that.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

} // namespace

TEST(Frame, RoundTripsWithAndWithoutCompression)
{
    const QCborMap msg = sample(500);
    const QByteArray plain = encodeFrame(msg, false);
    const QByteArray packed = encodeFrame(msg, true);
    // The four length bytes take indexes 0 to 3, so index 4 is the flag byte.
    EXPECT_EQ(plain.at(4), 0);
    EXPECT_EQ(packed.at(4), 1);
    EXPECT_LT(packed.size(), plain.size() / 4);

    FrameReader reader;
    // Both frames arrive in one append, so the reader must split them at the first one's length,
    // handle a plain and a compressed frame in turn, and ask for more once the buffer is used up.
    reader.append(plain + packed);
    QCborMap a, b, c;
    ASSERT_EQ(reader.next(a), FrameReader::Status::Frame);
    ASSERT_EQ(reader.next(b), FrameReader::Status::Frame);
    EXPECT_EQ(reader.next(c), FrameReader::Status::NeedMore);
    EXPECT_EQ(a, msg);
    EXPECT_EQ(b, msg);
}

TEST(Frame, SmallBodiesStayUncompressed)
{
    QCborMap m;
    m[QLatin1String("id")] = 1;
    // One small entry encodes to a few bytes, below the size where compression starts, so the flag
    // stays 0 although compression was asked for.
    EXPECT_EQ(encodeFrame(m, true).at(4), 0);
}

TEST(Frame, AssemblesAFrameFedByteByByte)
{
    const QCborMap msg = sample(3);
    const QByteArray bytes = encodeFrame(msg, false);
    FrameReader reader;
    QCborMap out;
    // Stops one byte short of the end: each proper prefix, even one that ends inside the length,
    // must give NeedMore, and only the last byte completes the frame.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        reader.append(bytes.mid(i, 1));
        ASSERT_EQ(reader.next(out), FrameReader::Status::NeedMore) << "at byte " << i;
    }
    reader.append(bytes.right(1));
    ASSERT_EQ(reader.next(out), FrameReader::Status::Frame);
    EXPECT_EQ(out, msg);
}

TEST(Frame, RefusesBrokenFrames)
{
    const QByteArray cborMap = QCborValue(QCborMap{{QStringLiteral("id"), 1}}).toCbor();
    const QByteArray cborArray = QCborValue(QCborArray{1, 2}).toCbor();
    // Inflates to 2 MiB of zeros: over a 1 MiB limit although the frame itself is small.
    const QByteArray bomb = zlibOf(QByteArray(2 * 1024 * 1024, '\0'));
    // The reader below is limited to 1 MiB, 1048576 bytes. The first case announces 1048577 and
    // must fail on the length alone, with no body sent. A length of 1 is a complete frame that
    // holds just the flag byte and so no map. The cases with a bad flag or body announce their
    // true length, so the length cannot be the reason they fail.
    struct Case {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"announced length over the limit", rawFrame(1024 * 1024 + 1, 0, {})},
        {"length without a body", rawFrame(1, 0, {})},
        {"unknown flag bits", rawFrame(quint32(cborMap.size() + 1), 0x04, cborMap)},
        {"body that is not CBOR", rawFrame(4, 0, QByteArray("\xff\xff\xff", 3))},
        {"body that is not a map", rawFrame(quint32(cborArray.size() + 1), 0, cborArray)},
        {"compressed flag on plain bytes", rawFrame(quint32(cborMap.size() + 1), 1, cborMap)},
        {"inflates past the limit", rawFrame(quint32(bomb.size() + 1), 1, bomb)},
    };
    for (const auto &c : cases) {
        FrameReader reader(1024 * 1024);
        reader.append(c.bytes);
        QCborMap out;
        // An Error is expected and not NeedMore, since a reader that waited for more bytes would
        // keep a broken connection open.
        EXPECT_EQ(reader.next(out), FrameReader::Status::Error) << c.name;
        EXPECT_FALSE(reader.error().isEmpty()) << c.name;
        // Once broken it stays broken, even if good bytes follow.
        reader.append(encodeFrame(QCborMap{{QStringLiteral("id"), 2}}, false));
        EXPECT_EQ(reader.next(out), FrameReader::Status::Error) << c.name;
    }
}

TEST(Frame, InterceptorNamesTheCompressor)
{
    // Naming nothing is known but not the compressor. When both are given they must agree: the
    // right name with another GUID is unknown. GUIDs match in either letter case.
    struct Case {
        const char *name, *guid;
        bool compressor, known;
    } cases[] = {
        {"", "", false, true},
        {"intrcpt.DataCompressor", "", true, true},
        {"", "{B249776C-E429-11D1-AAA4-00C04FA35CFA}", true, true},
        {"intrcpt.DataCompressor", "{b249776c-e429-11d1-aaa4-00c04fa35cfa}", true, true},
        {"intrcpt.Other", "", false, false},
        {"intrcpt.DataCompressor", "{00000000-0000-0000-0000-000000000000}", false, false},
    };
    for (const auto &c : cases) {
        // Starts as the opposite of the expected value, so the check fails if the function leaves
        // it unwritten.
        bool known = !c.known;
        EXPECT_EQ(interceptorIsCompressor(QString::fromLatin1(c.name), QString::fromLatin1(c.guid), &known), c.compressor)
            << c.name << " " << c.guid;
        EXPECT_EQ(known, c.known) << c.name << " " << c.guid;
    }
}

// A frame carrying embedded CBOR reads as the message with that entry, whatever the size of
// the entry's head; the CBOR's own bytes become the frame's tail in place when they left room
// in front of them, and are copied otherwise.
TEST(Frame, EmbeddedCborIsTheFramesTailWithoutACopy)
{
    const QCborMap msg = sample(3);
    // The sizes vary the length of the embedded byte string's head. Encoded, they are 1, 11, 303
    // and 70005 bytes, which need heads of 1, 1, 3 and 5 bytes.
    for (const qsizetype size : {0, 10, 300, 70000}) {
        SCOPED_TRACE(size);
        const QByteArray cbor = QCborValue(QByteArray(size, 'x')).toCbor();
        QByteArray roomy(512 + cbor.size(), Qt::Uninitialized);
        memcpy(roomy.data() + 512, cbor.constData(), size_t(cbor.size()));
        // Removing from the front moves the array's start forward and leaves the bytes where they
        // are, so 512 free bytes stay in front of the CBOR. The address is taken after this step.
        roomy.remove(0, 512);
        const char *const rows = roomy.constData();
        // The pass with room comes first and moves roomy away; the second pass uses cbor, which
        // has to stay intact for the comparisons.
        for (bool withRoom : {true, false}) {
            const QByteArray frame = withRoom ? encodeFrameWithCbor(msg, QStringLiteral("pk"), std::move(roomy))
                                              : encodeFrameWithCbor(msg, QStringLiteral("pk"), cbor);
            // Equal addresses show that the frame's tail is the buffer passed in. Without room a
            // copy is allowed, so only the content is checked.
            if (withRoom)
                EXPECT_EQ(frame.constData() + frame.size() - cbor.size(), rows);
            FrameReader reader;
            reader.append(frame);
            QCborMap back;
            ASSERT_EQ(reader.next(back), FrameReader::Status::Frame);
            QCborMap expected = msg;
            expected[QLatin1String("pk")] = QCborValue(QCborKnownTags::EncodedCbor, cbor);
            EXPECT_EQ(back, expected);
            EXPECT_EQ(back.value(QLatin1String("pk")).taggedValue().toByteArray(), cbor);
        }
    }
}

// The packets the server's writer finishes leave that room: the rows travel in the bytes they
// were finished into.
TEST(Frame, FinishedPacketsBecomeTheFramesTail)
{
    cv::data::PacketWriter w;
    for (int i = 0; i < 1000; ++i) {
        w.beginRow(2);
        w.integer(i);
        w.text(u"SAO PAULO");
    }
    QByteArray packet = w.finish({cv::data::FieldDef{QStringLiteral("Id"), cv::data::FieldType::Integer},
                                  cv::data::FieldDef{QStringLiteral("Cidade"), cv::data::FieldType::String, 60}});
    // A deep copy made from pointer and size. A plain assignment would share the packet's buffer,
    // and writing the frame's head into a shared buffer would first detach it and move the rows.
    const QByteArray copy(packet.constData(), packet.size());
    // Taken before the move, as packet must not be read afterwards.
    const char *const rows = packet.constData();
    QCborMap msg;
    msg[QLatin1String("ok")] = true;
    msg[QLatin1String("id")] = 12345678;
    const QByteArray frame = encodeFrameWithCbor(msg, QStringLiteral("pk"), std::move(packet));
    EXPECT_EQ(frame.constData() + frame.size() - copy.size(), rows);
    FrameReader reader;
    reader.append(frame);
    QCborMap back;
    ASSERT_EQ(reader.next(back), FrameReader::Status::Frame);
    // Decoding the embedded entry shows that writing the head in front left the rows whole.
    EXPECT_EQ(cv::data::decodePacket(back.value(QLatin1String("pk")).taggedValue().toByteArray()).rows.size(), 1000);
}
