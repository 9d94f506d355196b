/*
 * Keeps an INI file in memory as lines grouped by section, so that comments, blanks and order
 * survive a change of values. The constructor fills it through load and parse; after that, reads
 * and writes touch memory alone, and nothing reaches the disk until save writes what text builds.
 * Lookups by name go through find, and every comparison of names ignores case.
 */
#include "platform/os/IniFile.h"

#include "platform/text/Windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace cv::os {

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
    load();
}

bool IniFile::exists() const { return QFile::exists(m_path); }

IniFile IniFile::fromText(const QString &text)
{
    IniFile ini;
    ini.parse(text);
    return ini;
}

void IniFile::load()
{
    // A file that cannot be opened leaves the object empty without an error; values written later
    // can still create it through save.
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    parse(cv::text::fromWindows1252(f.readAll()));
}

void IniFile::parse(const QString &text)
{
    Section *current = nullptr;
    for (QString raw : text.split(QLatin1Char('\n'))) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString t = raw.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            m_sections.append(Section{t.mid(1, t.size() - 2).trimmed(), {}});
            // Taken afresh after each append, because growing the list may move its sections and
            // leave an older pointer dangling.
            current = &m_sections.last();
            continue;
        }
        Line line{raw, {}, {}};
        const int eq = raw.indexOf(QLatin1Char('='));
        // A line that starts with "=" has no key, and "; a=1" is a comment despite its "="; both
        // stay as raw text and are written back unchanged.
        if (eq > 0 && !t.startsWith(QLatin1Char(';'))) {
            line.key = raw.left(eq).trimmed();
            line.value = raw.mid(eq + 1).trimmed();
        }
        (current ? current->lines : m_head).append(line);
    }
    // The split leaves one empty line after the last line break; don't grow the file on each save.
    QList<Line> &tail = m_sections.isEmpty() ? m_head : m_sections.last().lines;
    // "a=1\n" splits into "a=1" and "", and the second is dropped here. Only one is removed, so
    // blank lines that really stand at the end of the file remain.
    if (!tail.isEmpty() && tail.last().key.isEmpty() && tail.last().text.isEmpty())
        tail.removeLast();
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names.append(s.name);
    return names;
}

QList<QPair<QString, QString>> IniFile::entries(const QString &section) const
{
    QList<QPair<QString, QString>> out;
    if (const Section *s = find(section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                out.append({l.key, l.value});
    return out;
}

IniFile::Section *IniFile::find(const QString &section)
{
    // The first match wins. When a name occurs twice, sections() lists both, but reads and writes
    // reach only the first.
    for (auto &s : m_sections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::find(const QString &section) const
{
    return const_cast<IniFile *>(this)->find(section);
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    if (const Section *s = find(section))
        for (const auto &l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    if (const Section *s = find(section))
        for (const auto &l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return l.value;
    return def;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    Section *s = find(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    for (auto &l : s->lines)
        if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0) {
            l.value = value;
            l.text.clear();
            return;
        }
    // New keys go after the section's last key, before any trailing blank lines.
    int at = s->lines.size();
    // With the lines "Largura=58" and "", at goes from 2 to 1 and the new key lands between them.
    // A comment is not blank, so the walk stops there and the key goes below it.
    while (at > 0 && s->lines[at - 1].key.isEmpty() && s->lines[at - 1].text.trimmed().isEmpty())
        --at;
    s->lines.insert(at, Line{{}, key, value});
}

QString IniFile::text() const
{
    QString out;
    const auto put = [&out](const Line &l) {
        // Key lines are rebuilt from key and value, so "a = 1" is written as "a=1" even when
        // nobody changed it.
        out += l.key.isEmpty() ? l.text : l.key + QLatin1Char('=') + l.value;
        out += QLatin1String("\r\n");
    };
    for (const auto &l : m_head)
        put(l);
    for (const auto &s : m_sections) {
        out += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
        for (const auto &l : s.lines)
            put(l);
    }
    return out;
}

bool IniFile::save() const
{
    if (m_path.isEmpty())
        return false;
    const QString out = text();
    // QSaveFile writes to a temporary file that commit() puts in place of the target; if a write
    // failed, commit() returns false and the old file stays.
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(cv::text::toWindows1252(out));
    return f.commit();
}

} // namespace cv::os
