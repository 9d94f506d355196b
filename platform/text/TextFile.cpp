/*
 * Encodes lines of text, each closed by CR LF, and either saves them through a QSaveFile or
 * gathers them in a byte array. Both routes go through encodeLine, so they yield the same bytes
 * and refuse the same lines for the same reason. The writer remembers its first failure in
 * m_error; from then on writeLine and commit return false without touching the file. The target
 * changes only in a commit that succeeds.
 */
#include "platform/text/TextFile.h"

#include "platform/text/CodePage850.h"
#include "platform/text/Windows1252.h"

namespace cv::text {

namespace {

const char *nameOf(TextEncoding e)
{
    switch (e) {
    case TextEncoding::Windows1252: return "Windows-1252";
    case TextEncoding::CodePage850: return "página de código 850";
    case TextEncoding::Utf8: return "UTF-8";
    }
    return "";
}

// `replacement` has no effect under UTF-8.
QByteArray encodeWith(QStringView line, TextEncoding e, char replacement)
{
    switch (e) {
    case TextEncoding::Windows1252: return toWindows1252(line, replacement);
    case TextEncoding::CodePage850: return toCodePage850(line, replacement);
    case TextEncoding::Utf8: return line.toUtf8();
    }
    return {};
}

QString decodeWith(const QByteArray &bytes, TextEncoding e)
{
    switch (e) {
    case TextEncoding::Windows1252: return fromWindows1252(bytes);
    case TextEncoding::CodePage850: return fromCodePage850(bytes);
    case TextEncoding::Utf8: return QString::fromUtf8(bytes);
    }
    return {};
}

// The line's bytes and CR LF, or why the line cannot be written (`lineNumber` counts from 1).
std::optional<QByteArray> encodeLine(QStringView line, const TextFileOptions &o, int lineNumber, QString &why)
{
    // With no replacement set, '?' only fills the place: the check below refuses the line before
    // such a byte can leave.
    QByteArray bytes = encodeWith(line, o.encoding, o.replacement.value_or('?'));
    // For Windows-1252 the cheap test spares lines that fit the decoding; the other encodings are
    // decoded back every time.
    if (!o.replacement && (o.encoding != TextEncoding::Windows1252 || !fitsWindows1252(line))) {
        // A round trip shows the first character the encoding changed; what precedes it came back as it was.
        const QString back = decodeWith(bytes, o.encoding);
        qsizetype at = 0;
        while (at < line.size() && at < back.size() && line[at] == back[at])
            ++at;
        if (at < line.size()) {
            // A surrogate pair is joined first, so the message shows U+1f600 and not half a
            // character.
            const char32_t code = line[at].isHighSurrogate() && at + 1 < line.size()
                ? QChar::surrogateToUcs4(line[at], line[at + 1]) : char32_t(line[at].unicode());
            why = QString::fromUtf8("a linha %1 tem o caractere \"%2\" (U+%3), que a codificação %4 do arquivo não representa")
                      .arg(lineNumber)
                      .arg(QString::fromUcs4(&code, 1))
                      .arg(uint(code), 4, 16, QLatin1Char('0'))
                      .arg(QString::fromUtf8(nameOf(o.encoding)));
            return std::nullopt;
        }
    }
    bytes += "\r\n";
    return bytes;
}

}  // namespace

TextFileWriter::TextFileWriter(const QString &path, TextFileOptions options) : m_options(options), m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        fail(m_file.errorString());
}

// Keeps the first reason. An empty one gets a fallback text, because failed() is judged by m_error
// not being empty.
void TextFileWriter::fail(const QString &why)
{
    if (m_error.isEmpty())
        m_error = why.isEmpty() ? QString::fromUtf8("erro desconhecido") : why;
    // Not open when the constructor's open failed or after a commit, and then nothing is left to
    // cancel.
    if (m_file.isOpen()) {
        // Committing a cancelled file removes the temporary one at once, not when the writer goes.
        m_file.cancelWriting();
        m_file.commit();
    }
}

bool TextFileWriter::writeLine(QStringView line)
{
    if (failed())
        return false;
    QString why;
    const std::optional<QByteArray> bytes = encodeLine(line, m_options, m_lines + 1, why);
    if (!bytes) {
        fail(why);
        return false;
    }
    if (m_file.write(*bytes) != bytes->size()) {
        fail(m_file.errorString());
        return false;
    }
    // Counts written lines only, so m_lines + 1 above is the number of the line being tried.
    ++m_lines;
    return true;
}

bool TextFileWriter::commit()
{
    if (failed())
        return false;
    if (!m_file.commit()) {
        fail(m_file.errorString());
        return false;
    }
    return true;
}

// After a refused line commit() returns at once and the line's reason stands. An empty list still
// commits, leaving an empty file.
QString writeTextFile(const QString &path, const QStringList &lines, const TextFileOptions &options)
{
    TextFileWriter writer(path, options);
    for (const QString &line : lines)
        if (!writer.writeLine(line))
            break;
    writer.commit();
    return writer.error();
}

QByteArray textFileBytes(const QStringList &lines, const TextFileOptions &options, QString *error)
{
    QByteArray out;
    QString why;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> bytes = encodeLine(lines[i], options, int(i + 1), why);
        if (!bytes) {
            if (error)
                *error = why;
            return {};
        }
        out += *bytes;
    }
    // An empty list also gives empty bytes, so a cleared `*error` is what tells success from
    // refusal.
    if (error)
        error->clear();
    return out;
}

}  // namespace cv::text
