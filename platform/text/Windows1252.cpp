/*
 * Converts between UTF-16 and Windows-1252 and strips accents. Bytes 0x80..0x9F go through kHigh,
 * read by index to decode and searched to encode, so the two directions agree; all other bytes
 * equal their code point. Encoding does not fail but substitutes, so callers who must not lose a
 * character ask fitsWindows1252 first.
 */
#include "platform/text/Windows1252.h"

#include <array>

namespace cv::text {

namespace {

// 0x80..0x9F; the unassigned bytes keep their own code point.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The position found is the byte's offset: U+017D is entry 14, hence 0x8E. -1 when no byte stands
// for `c`.
int encodeHigh(char16_t c)
{
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == c)
            return 0x80 + k;
    return -1;
}

// Paired by position with kPlain: both need the same length and order, and each letter here must
// lie below 256 to index the map.
constexpr std::u16string_view kAccented =
    u"áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ";
constexpr std::u16string_view kPlain =
    u"aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC";

struct AccentTable {
    std::array<char16_t, 256> map{};
    constexpr AccentTable()
    {
        // Starts as identity, so characters not listed come out unchanged.
        for (int c = 0; c < 256; ++c)
            map[c] = char16_t(c);
        for (size_t k = 0; k < kAccented.size(); ++k)
            map[kAccented[k]] = kPlain[k];
    }
};
constexpr AccentTable kAccents;

}  // namespace

QByteArray toWindows1252(QStringView text, char replacement)
{
    // Room for one byte per UTF-16 unit is enough; a pair takes two units and gives one byte, so
    // truncate() drops the rest.
    QByteArray out(text.size(), Qt::Uninitialized);
    char *o = out.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            o[n++] = char(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size()
                   && QChar::isLowSurrogate(text[i + 1].unicode())) {
            o[n++] = replacement;
            ++i;
        } else {
            const int b = encodeHigh(c);
            o[n++] = b < 0 ? replacement : char(b);
        }
    }
    out.truncate(n);
    return out;
}

void fromWindows1252(QByteArrayView bytes, QChar *o)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, 0xE3 would otherwise be negative and widen to U+FFE3.
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        o[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    fromWindows1252(bytes, out.data());
    return out;
}

// Must accept the same ranges toWindows1252 writes without replacement; surrogates are in none of
// them.
bool fitsWindows1252(QStringView text)
{
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!(c < 0x80 || (c >= 0xA0 && c <= 0xFF) || encodeHigh(c) >= 0))
            return false;
    }
    return true;
}

QString removeAccents(QStringView text)
{
    QString out = text.toString();
    for (QChar &ch : out)
        if (ch.unicode() < 256)
            ch = QChar(kAccents.map[ch.unicode()]);
    return out;
}

}  // namespace cv::text
