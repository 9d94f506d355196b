/*
 * Turns text into printer bytes: two of the modes hand the whole string to the Windows-1252
 * converter, with or without its accents, and the third builds accented letters by overstriking.
 */
#include "platform/print/PrintEncoding.h"

#include "platform/print/TextJob.h"
#include "platform/text/Windows1252.h"

namespace cv::print {

namespace {
// The mark a dot-matrix printer overstrikes for a combining accent, 0 when it has none.
char markFor(char16_t combining)
{
    switch (combining) {
    case 0x0301: return '\'';
    case 0x0300: return '`';
    case 0x0302: return '^';
    case 0x0303: return '~';
    case 0x0308: return '"';
    case 0x0327: return ',';
    default: return 0;
    }
}
} // namespace

QByteArray encodeForPrinter(const QString &text, Accents accents)
{
    switch (accents) {
    case Accents::Keep:
        return cv::text::toWindows1252(text);
    case Accents::WithoutAccents:
        return cv::text::toWindows1252(cv::text::removeAccents(text));
    case Accents::Transliterate:
        break;
    }
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
            continue;
        }
        const QString d = QString(c).normalized(QString::NormalizationForm_D);
        const char mark = d.size() == 2 ? markFor(d[1].unicode()) : 0;
        // Overstriking needs an ASCII base letter with exactly one known mark: á (U+00E1) splits
        // into a and U+0301 and goes out as the bytes 61 08 27. The backspace must come between
        // them, or the mark would land in the next column.
        if (mark && d[0].unicode() < 0x80) {
            out += char(d[0].unicode());
            out += '\b';
            out += mark;
        } else {
            out += cv::text::toWindows1252(cv::text::removeAccents(QString(c)));
        }
    }
    return out;
}

} // namespace cv::print
