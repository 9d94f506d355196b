#pragma once
// INI files as the workstation programs keep them: Windows-1252 text, sections and keys in
// the order they were written, comments and blank lines kept, keys compared without case.

#include <QList>
#include <QPair>
#include <QStringList>
#include <QString>

namespace cv::os {

class IniFile {
public:
    explicit IniFile(QString path);
    // A text held in memory (a grid layout kept inside a screen); save() has no file to write.
    static IniFile fromText(const QString &text);
    // The whole text as save() writes it, CR LF after every line.
    QString text() const;

    const QString &path() const { return m_path; }
    bool exists() const;

    // Section names and one section's key=value entries, in file order.
    QStringList sections() const;
    QList<QPair<QString, QString>> entries(const QString &section) const;

    QString readString(const QString &section, const QString &key, const QString &def = {}) const;
    bool hasKey(const QString &section, const QString &key) const;
    // Appends the section and key at the end of their place when new; keeps the order otherwise.
    void writeString(const QString &section, const QString &key, const QString &value);

    // Writes the whole file now (the set-up of a first start writes several keys at once).
    // Returns false when the file cannot be written.
    bool save() const;

private:
    struct Line {
        QString text;        // the raw line for comments and blanks
        QString key;         // empty for non-key lines
        QString value;
    };
    struct Section {
        QString name;
        QList<Line> lines;
    };
    IniFile() = default;
    void load();
    void parse(const QString &text);
    Section *find(const QString &section);
    const Section *find(const QString &section) const;

    QString m_path;
    QList<Line> m_head;         // lines before the first section
    QList<Section> m_sections;
};

} // namespace cv::os
