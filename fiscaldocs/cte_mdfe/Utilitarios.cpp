/*
 * Helpers for log files, text search, XPath, path placement, schema validation and small string
 * checks. Relative names go through NormalizePath, which confines them to the installation folder,
 * before WriteLog, SaveText or ReadText touch the disk. Look-ups on XML text parse it through
 * parseText, which turns a parser error into UtilitariosError, whereas TagValue searches the raw
 * text and needs no well-formed document. The objects share one process-wide value, the time of
 * the last log name; the logging switch and the handlers belong to each object.
 */
#include "fiscaldocs/cte_mdfe/Utilitarios.h"

#include "platform/os/InstallFolder.h"
#include "platform/text/Windows1252.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace cv::fiscal {

namespace {

// WriteLog reads names back with this same format, and its pattern spells out the same shape, so
// the three change together. Milliseconds are left out because they are appended unpadded.
const QString kLogStamp = QStringLiteral("yyyy-MM-dd-HH-mm-ss");

// At 45 milliseconds, with id "77" and suffix "env", the name ends in "-45-77-env.xml"; without an
// id it ends in "-45-env.xml".
QString stampName(const QDateTime &at, const QString &suffix, const QString &id)
{
    QString name = at.toString(kLogStamp) + QLatin1Char('-') + QString::number(at.time().msec());
    if (!id.isEmpty())
        name += QLatin1Char('-') + id;
    return name + QLatin1Char('-') + suffix + QStringLiteral(".xml");
}

// Names handed out by this process, as milliseconds since the epoch: each one later than
// the last, so two logs of one second never share a name.
std::atomic<qint64> g_lastLogMs{0};

// With 1000 as the last value, a call at 1000 gets 1001 and a call at 1500 gets 1500. If the clock
// is set back, names go on counting from the last value, so the time in a name can run ahead of
// the clock.
QDateTime nextLogTime(QDateTime at)
{
    qint64 ms = at.toMSecsSinceEpoch();
    qint64 last = g_lastLogMs.load();
    do {
        // A failed exchange reloads `last` with the value another thread stored, so the comparison
        // has to be repeated inside the loop before the next try.
        if (ms <= last)
            ms = last + 1;
    } while (!g_lastLogMs.compare_exchange_weak(last, ms));
    return QDateTime::fromMSecsSinceEpoch(ms);
}

cv::xml::Document parseText(const QString &xml)
{
    try {
        return cv::xml::Document::parse(xml);
    } catch (const cv::xml::XmlError &e) {
        throw UtilitariosError(QStringLiteral("could not load xml: %1").arg(QString::fromUtf8(e.what())));
    }
}

QString oneLine(const QString &xml)
{
    static const QRegularExpression declaration(QStringLiteral(R"(<\?xml[^>]*\?>)"));
    static const QRegularExpression betweenTags(QStringLiteral(R"(>\s+<)"));
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QString text = xml;
    // Removed wherever it stands, not just at the start, since a declaration in the middle of an
    // envelope would make the whole text ill-formed.
    text.remove(declaration);
    QString joined;
    for (const QString &raw : text.split(lineBreak)) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // The blank keeps apart words, or attributes of one tag, that a line break separated:
        // "<a>foo" followed by "bar</a>" gives "<a>foo bar</a>". A line that opens with a tag
        // needs none.
        if (!joined.isEmpty() && !line.startsWith(QLatin1Char('<')))
            joined += QLatin1Char(' ');
        joined += line;
    }
    // Covers the blanks inside a single line, which trimming does not reach. An element holding
    // nothing but white space ends up empty too.
    joined.replace(betweenTags, QStringLiteral("><"));
    return joined;
}

}  // namespace

CarimboDeArquivo carimboDoArquivo(const QString &caminho)
{
    CarimboDeArquivo c;
    if (caminho.isEmpty())
        return c;
#ifdef Q_OS_WIN
    const QFileInfo info(caminho);
    c.arquivo = info.isFile();
    c.tamanho = info.exists() ? info.size() : -1;
    // Milliseconds are scaled to nanoseconds to keep the field's unit the same on both platforms.
    c.alterado = info.exists() ? info.lastModified().toMSecsSinceEpoch() * 1000000 : 0;
#else
    struct stat st;
    // A path that cannot be examined keeps the defaults (not a file, size -1, time 0), so a
    // missing file differs from an empty one, whose size is 0.
    if (::stat(QFile::encodeName(caminho).constData(), &st) != 0)
        return c;
    c.arquivo = S_ISREG(st.st_mode);
    c.tamanho = qint64(st.st_size);
    c.alterado = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
#endif
    return c;
}

QString Utilitarios::LogFileName(const QString &suffix, const QString &id)
{
    return stampName(nextLogTime(QDateTime::currentDateTime()), suffix, id);
}

QString Utilitarios::LogFileNameAt(const QDateTime &at, const QString &suffix, const QString &id)
{
    return stampName(at, suffix, id);
}

QString Utilitarios::WriteLog(const QString &xml, const QString &suffix, const QString &id, const QString &fileName,
                              const QString &folder)
{
    // NormalizePath raises for a folder outside the installation, before anything is created.
    const QString dirPath = NormalizePath(folder.isEmpty() ? QStringLiteral("Log") : folder);
    if (!QDir().mkpath(dirPath))
        throw UtilitariosError(QStringLiteral("cannot create the log folder %1").arg(dirPath));
    const QDir dir(dirPath);
    // A bare name either way: an id holding a separator cannot move the log out of the folder.
    QString name = QFileInfo(fileName.isEmpty() ? LogFileName(suffix, id) : fileName).fileName();

    // A clash takes the next millisecond (or, for a name not made here, a counter).
    static const QRegularExpression stamped(QStringLiteral(R"(^(\d{4}-\d\d-\d\d-\d\d-\d\d-\d\d)-(\d{1,3})(-.*)$)"));
    // Stays at 0 for stamped names and numbers the others: "x.xml" is followed by "x-1.xml", then
    // "x-2.xml".
    int counter = 0;
    while (QFileInfo::exists(dir.filePath(name))) {
        const auto m = stamped.match(name);
        if (m.hasMatch()) {
            QDateTime at = QDateTime::fromString(m.captured(1), kLogStamp);
            // The parsed moment has no milliseconds, so adding the captured ones plus one gives
            // the next free candidate. A taken "-999-" rolls over into the following second with
            // "-0-", which is why the whole stamp is rebuilt.
            at = at.addMSecs(m.captured(2).toInt() + 1);
            name = at.toString(kLogStamp) + QLatin1Char('-') + QString::number(at.time().msec()) + m.captured(3);
        } else {
            // Built from the asked name, not from the last candidate, so counters do not pile up
            // as "x-1-2.xml".
            const QFileInfo info(fileName);
            name = info.completeBaseName() + QStringLiteral("-%1.").arg(++counter) + info.suffix();
        }
    }
    const QString full = dir.filePath(name);
    QFile out(full);
    // NewOnly: a file made by someone else between the test and the open is not replaced.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw UtilitariosError(QStringLiteral("cannot write the log file %1: %2").arg(full, out.errorString()));
    const QByteArray bytes = xml.toUtf8();
    if (out.write(bytes) != bytes.size())
        throw UtilitariosError(QStringLiteral("cannot write the log file %1: %2").arg(full, out.errorString()));
    // Closed before the handlers run, so that they find the complete text when they open the file
    // by its name.
    out.close();
    if (m_logging) {
        if (OnLog)
            OnLog(suffix, id, full);
        if (OnLogContent)
            OnLogContent(suffix, id, full, xml);
    }
    return full;
}

void Utilitarios::SaveText(const QString &text, const QString &fileName)
{
    // An absolute name is used as given; only a relative one is placed in the installation folder.
    const QString full = QDir::isAbsolutePath(fileName) ? fileName : NormalizePath(fileName);
    QDir().mkpath(QFileInfo(full).absolutePath());
    // The text goes to a temporary file that replaces the target on commit, so a failed write
    // leaves the previous file as it was. A folder that could not be made shows up here as a
    // failed open.
    QSaveFile out(full);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit())
        throw UtilitariosError(QStringLiteral("cannot write %1: %2").arg(full, out.errorString()));
}

QString Utilitarios::ReadText(const QString &fileNameOrText)
{
    // XML or any text with a line break is content, not a name.
    if (fileNameOrText.isEmpty() || fileNameOrText.size() > 4096 || fileNameOrText.contains(QLatin1Char('<'))
        || fileNameOrText.contains(QLatin1Char('\n')))
        return fileNameOrText;
    QString path = fileNameOrText;
    if (!QDir::isAbsolutePath(path)) {
        // A text that NormalizePath refuses as a path is taken for content, so short values that
        // merely look like paths do not raise.
        try {
            path = NormalizePath(path);
        } catch (const UtilitariosError &) {
            return fileNameOrText;
        }
    }
    const QFileInfo info(path);
    if (!info.isFile())
        return fileNameOrText;
    QFile f(path);
    // An existing file that cannot be opened raises; returning the argument would pass its name
    // off as its content.
    if (!f.open(QIODevice::ReadOnly))
        throw UtilitariosError(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Storing the result in a QString is what runs the decoder, so hasError() has a meaning only
    // after this line.
    const QString text = utf8(bytes);
    // Older files of the system are Windows-1252.
    return utf8.hasError() ? cv::text::fromWindows1252(bytes) : text;
}

// The match is literal: a tag with attributes or a namespace prefix is not found. The parent is
// its first occurrence, and an absent parent leaves an empty source and so an empty result.
QString Utilitarios::TagValue(const QString &tag, const QString &xml, const QString &parent, int occurrence)
{
    const QString source = parent.isEmpty() ? xml : TagValue(parent, xml);
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + tag + QLatin1Char('>');
    qsizetype from = 0;
    QString value;
    for (int n = 0; n < std::max(occurrence, 1); ++n) {
        const qsizetype start = source.indexOf(open, from);
        const qsizetype end = source.indexOf(close, from);
        if (start < 0 || end < 0 || end < start)
            return {};
        value = source.mid(start + open.size(), end - start - open.size());
        // The next search starts behind the closing tag. In "<a>1</a><a>2</a>", occurrence 2 skips
        // the first pair and returns "2".
        from = end + close.size();
    }
    return value;
}

bool Utilitarios::SelectNode(const QString &xml, const QString &xpath, const QString &namespaces, int asText, QString &result)
{
    result.clear();
    return SelectNode(parseText(xml), xpath, namespaces, asText, result);
}

// The return value tells a missing node from an empty one: both leave `result` empty, but a node
// that was found gives true.
bool Utilitarios::SelectNode(const cv::xml::Document &doc, const QString &xpath, const QString &namespaces, int asText, QString &result)
{
    result.clear();
    try {
        const auto node = doc.selectOne(xpath, cv::xml::parseNamespaces(namespaces));
        if (node.isNull())
            return false;
        result = asText != 0 ? node.text() : node.markup();
        return true;
    } catch (const cv::xml::XmlError &e) {
        throw UtilitariosError(QString::fromUtf8(e.what()));
    }
}

cv::xml::Document Utilitarios::ParseXml(const QString &xml) { return parseText(xml); }

bool Utilitarios::SelectNodes(const QString &xml, const QString &xpath, QStringList &list, const QString &namespaces, int asText)
{
    list.clear();
    // Outside the try block because parseText already raises UtilitariosError; the block below is
    // for a bad expression or bad bindings.
    const auto doc = parseText(xml);
    try {
        for (const auto &node : doc.select(xpath, cv::xml::parseNamespaces(namespaces)))
            list << (asText != 0 ? node.text() : node.markup());
    } catch (const cv::xml::XmlError &e) {
        throw UtilitariosError(QString::fromUtf8(e.what()));
    }
    return !list.isEmpty();
}

QString Utilitarios::RootNamespace(const QString &xml) { return parseText(xml).root().namespaceUri(); }

QString Utilitarios::RootId(const QString &xml, const QString &)
{
    return parseText(xml).root().attribute(QStringLiteral("Id"));
}

QString Utilitarios::FirstChildName(const QString &xml) { return parseText(xml).root().firstChildElement().localName(); }

// A blank path stays empty instead of becoming the installation folder, so callers can still see
// that nothing was configured.
QString Utilitarios::NormalizePath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return {};
    const std::optional<QString> lugar = cv::os::installationPath(path.trimmed());
    if (!lugar)
        throw UtilitariosError(QStringLiteral("path outside the installation folder: %1").arg(path));
    // The folder's path alone: making the installation folder on every name resolved was a
    // system call per name, and whoever writes makes the folders it writes into.
    QString full = *lugar;
    // The disk decides: a folder that does not exist yet comes back without the final separator.
    // Code that appends a file name should join through QDir, as WriteLog does, and not rely on
    // it.
    if (!full.endsWith(QLatin1Char('/')) && QFileInfo(full).isDir())
        full += QLatin1Char('/');
    return QDir::toNativeSeparators(full);
}

QString Utilitarios::NormalizeComponentPath(const QString &path)
{
    QString relativo = path;
    // Every leading backslash goes, so "\Schemas\a.xsd" becomes "Schemas\a.xsd", and a
    // network-style name is made relative as well.
    while (relativo.startsWith(QLatin1Char('\\')))
        relativo.remove(0, 1);
    return NormalizePath(relativo);
}

QString Utilitarios::PrepareForSigning(const QString &xml) { return oneLine(xml); }
QString Utilitarios::PrepareXml(const QString &xml) { return oneLine(xml); }
QString Utilitarios::PrepareXmlForSending(const QString &xml) { return oneLine(xml); }
QString Utilitarios::NormalizeXml(const QString &xml, int) { return oneLine(xml); }

QString Utilitarios::PrettyPrint(const QString &xml)
{
    // Calls the parser directly because parseText would change the exception type and this handler
    // would no longer catch it.
    try {
        return cv::xml::Document::parse(xml).toString(cv::xml::Document::Format::Indented);
    } catch (const cv::xml::XmlError &) {
        return xml;
    }
}

// The checks go from cheap to costly: schema file, namespace, parsing, root namespace, schema. A
// failure in the first three raises with `messages` empty, since those are not findings about a
// parsed document. `schemaFile` is used as given, without NormalizePath.
void Utilitarios::ValidateSchema(const QString &xml, const QString &namespaceUri, const QString &schemaFile, QStringList *messages)
{
    if (messages)
        messages->clear();
    if (!QFileInfo(schemaFile).isFile())
        throw UtilitariosError(QStringLiteral("schema file not found: %1").arg(schemaFile));
    if (namespaceUri.isEmpty())
        throw UtilitariosError(QStringLiteral("a namespace is needed to validate against %1").arg(schemaFile));
    const auto doc = parseText(xml);
    QStringList reasons;
    // A root in another namespace is reported alone, and the schema is not run on it.
    if (doc.root().namespaceUri() != namespaceUri) {
        reasons << QStringLiteral("line %1: the root element's namespace \"%2\" is not \"%3\"")
                       .arg(QString::number(doc.root().line()), doc.root().namespaceUri(), namespaceUri);
    } else {
        try {
            for (const auto &e : cv::xml::SchemaCache::instance().validate(doc, schemaFile))
                reasons << QStringLiteral("line %1: %2").arg(e.line).arg(e.message);
        } catch (const cv::xml::XmlError &e) {
            throw UtilitariosError(QString::fromUtf8(e.what()));
        }
    }
    // Filled before the throw, so a caller that catches the exception still has the list.
    if (messages)
        *messages = reasons;
    if (!reasons.isEmpty())
        throw UtilitariosError(QStringLiteral("the document is not valid against %1:\n%2").arg(QFileInfo(schemaFile).fileName(), reasons.join(QLatin1Char('\n'))), reasons);
}

QString Utilitarios::RemoveAccents(const QString &text, const QString &characters)
{
    // A whole document comes through here: plain ASCII, which has no accent to take off, is
    // passed over without a look-up, and a text with nothing to change is returned as it is.
    const auto trocar = [&](QChar c) { return c.unicode() >= 0x80 && characters.contains(c); };
    const auto primeiro = std::find_if(text.cbegin(), text.cend(), trocar);
    if (primeiro == text.cend())
        return text;
    QString out;
    out.reserve(text.size());
    // The stretch before the first hit is copied in one go; only the rest is looked at character
    // by character.
    out.append(text.constData(), primeiro - text.cbegin());
    for (const QChar c : QStringView(text).mid(primeiro - text.cbegin())) {
        if (!trocar(c)) {
            out += c;
            continue;
        }
        QString plain = cv::text::removeAccents(QString(c));
        // Fallback for characters the table leaves alone: the two ordinal signs get their letter,
        // and others take the first character of their canonical decomposition, so U+0151 gives
        // "o". A character without a decomposition stays as it is.
        if (plain == QString(c)) {
            if (c == QChar(0x00BA))
                plain = QStringLiteral("o");
            else if (c == QChar(0x00AA))
                plain = QStringLiteral("a");
            else if (const QString d = QString(c).normalized(QString::NormalizationForm_D); !d.isEmpty())
                plain = d.at(0);
        }
        out += plain;
    }
    return out;
}

// Longer text is not cut: "7" at width 3 gives "007", while "1234" stays "1234".
QString Utilitarios::PadLeft(const QString &text, int width) { return text.rightJustified(width, QLatin1Char('0'), false); }

QString Utilitarios::NameValue(const QString &nameValueText, const QString &name)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    for (const QString &line : nameValueText.split(lineBreak)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The first matching line wins, and the value starts after the first "=", so "a=b=c"
        // yields "b=c". Blanks around the name count, and a line starting with "=" is skipped. An
        // absent name and an empty value look the same to the caller.
        if (eq > 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

bool Utilitarios::IsNumeric(const QString &text)
{
    // The explicit range keeps out digits of other scripts, which a Unicode-aware digit test could
    // accept; signs and separators fail too.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

bool Utilitarios::IsXml(const QString &text)
{
    try {
        cv::xml::Document::parse(text);
        return true;
    } catch (const cv::xml::XmlError &) {
        return false;
    }
}

bool Utilitarios::CheckTimeZone(const QString &text)
{
    // Only offsets behind UTC pass, with hours 00 to 23 and minutes 00 to 59: "-03:00" is
    // accepted, "+01:00" and "Z" are not.
    static const QRegularExpression zone(QStringLiteral("^-([01][0-9]|2[0-3]):[0-5][0-9]$"));
    return zone.match(text).hasMatch();
}

bool Utilitarios::CompareDigests(const QString &sendLog, const QString &answerLog)
{
    const QString sent = TagValue(QStringLiteral("DigestValue"), ReadText(sendLog));
    const QString answered = TagValue(QStringLiteral("digVal"), ReadText(answerLog));
    // The values are compared as text, so a line break or blank inside one of them makes them
    // differ. Testing one side for emptiness is enough, since equality covers the other.
    return !sent.isEmpty() && sent == answered;
}

QStringList Utilitarios::Split(const QString &text, const QString &separator)
{
    // Qt would split at every character for an empty separator; here the whole text comes back as
    // one piece. Otherwise "a;;b" at ";" gives "a", "" and "b".
    if (separator.isEmpty())
        return {text};
    return text.split(separator, Qt::KeepEmptyParts);
}

}  // namespace cv::fiscal
