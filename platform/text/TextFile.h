#pragma once
// The one writer of the text files the system exports (remittances, EDI, tax and accounting
// files, the screens' exports): each line in the file's encoding followed by CR LF, no
// end-of-file mark, and the file written whole or not at all. The lines go to a temporary
// file beside the target, renamed over it after the last one: a failure on the way leaves an
// earlier file byte for byte as it was, and no temporary file behind.
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace cv::text {

enum class TextEncoding { Windows1252, CodePage850, Utf8 };

struct TextFileOptions {
    TextEncoding encoding = TextEncoding::Windows1252;   // the layout's, when it names another
    // Unset: a character the encoding cannot carry stops the file, naming its line, since a
    // peer would read another value. Set: it becomes this byte, for files read by people
    // that the system always wrote so.
    std::optional<char> replacement;
};

class TextFileWriter {
public:
    explicit TextFileWriter(const QString &path, TextFileOptions options = {});
    // Without commit() the target stays as it was and the temporary file is removed.
    ~TextFileWriter() = default;
    TextFileWriter(const TextFileWriter &) = delete;
    TextFileWriter &operator=(const TextFileWriter &) = delete;

    // False once anything failed (the file could not be opened, a line could not be encoded
    // or written): the file is abandoned, later lines are ignored and error() says why.
    bool writeLine(QStringView line);
    // After the last line: the target replaced by what was written; false, with error(),
    // when that failed or an earlier step had.
    bool commit();

    bool failed() const { return !m_error.isEmpty(); }
    // Why the file was not written, in the user's words, without the file's name (callers
    // name the file their own way).
    const QString &error() const { return m_error; }
    int linesWritten() const { return m_lines; }

private:
    void fail(const QString &why);
    TextFileOptions m_options;
    QSaveFile m_file;
    QString m_error;
    int m_lines = 0;
};

// Every line through a TextFileWriter: empty when the file was written, else why not.
[[nodiscard]] QString writeTextFile(const QString &path, const QStringList &lines, const TextFileOptions &options = {});

// The bytes the writer lays down for `lines`, for a file that travels elsewhere than a disk
// (an attachment, a test's comparison). Empty, with `*error` set, when a line is refused.
QByteArray textFileBytes(const QStringList &lines, const TextFileOptions &options = {}, QString *error = nullptr);

}  // namespace cv::text
