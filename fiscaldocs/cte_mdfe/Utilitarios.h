#pragma once
// The XML, text and file helpers of the CT-e and MDF-e components (each owns one object), in
// place of an outside utility server. Texts are Unicode; files are UTF-8. Failures raise
// UtilitariosError (English text; the components wrap it in their own exceptions).
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace cv::xml { class Document; }

namespace cv::fiscal {

class UtilitariosError : public std::runtime_error
{
public:
    explicit UtilitariosError(const QString &message, const QStringList &reasons = {})
        : std::runtime_error(message.toStdString()), m_reasons(reasons) {}
    QStringList reasons() const { return m_reasons; }

private:
    QStringList m_reasons;
};

// What tells that a file changed, taken with one look at it and no time-zone work: whether it
// is a file, its size and its modification time in nanoseconds.
struct CarimboDeArquivo
{
    bool arquivo = false;
    qint64 tamanho = -1;
    qint64 alterado = 0;
    bool operator==(const CarimboDeArquivo &) const = default;
};
CarimboDeArquivo carimboDoArquivo(const QString &caminho);

class Utilitarios
{
public:
    // Fired after every log write unless SetLogging(false): suffix, id, full file name
    // (and the text written).
    std::function<void(const QString &, const QString &, const QString &)> OnLog;
    std::function<void(const QString &, const QString &, const QString &, const QString &)> OnLogContent;

    // "YYYY-MM-DD-HH-NN-SS-Z[-id]-suffix.xml", milliseconds without leading zeros; two calls
    // of one process never give the same name.
    QString LogFileName(const QString &suffix, const QString &id);
    // The same form for a given moment, without the uniqueness (a component's own clock).
    static QString LogFileNameAt(const QDateTime &at, const QString &suffix, const QString &id);
    // Writes `xml` as UTF-8 into `folder` (created; relative to the installation folder)
    // under `fileName`, or under LogFileName(suffix, id) when empty. A name already taken is
    // never overwritten: the next free millisecond is taken. Returns the full name written,
    // which callers keep (it differs from the asked one only after such a clash).
    QString WriteLog(const QString &xml, const QString &suffix, const QString &id, const QString &fileName,
                     const QString &folder);
    // Whether writes are reported through OnLog/OnLogContent; the files are written anyway.
    void SetLogging(bool on) { m_logging = on; }
    bool logging() const { return m_logging; }

    void SaveText(const QString &text, const QString &fileName);   // UTF-8, folder created
    QString ReadText(const QString &fileNameOrText);                // a file's text, else the argument

    // Text search as the components' tag reader: the text between "<tag>" and "</tag>",
    // inside the parent's text when `parent` is given; occurrence 0 and 1 give the first,
    // 2 the second and so on. Empty when absent.
    QString TagValue(const QString &tag, const QString &xml, const QString &parent = {}, int occurrence = 0);

    // XPath over `xml` with bindings written as xmlns:p="uri"; asText -1 gives the node's
    // text, 0 its markup. Raise on text that is not XML or a bad expression.
    bool SelectNode(const QString &xml, const QString &xpath, const QString &namespaces, int asText, QString &result);
    // The same over a document already parsed.
    bool SelectNode(const cv::xml::Document &doc, const QString &xpath, const QString &namespaces, int asText, QString &result);
    // The document of `xml`, for several look-ups over one parse; raises as SelectNode does on
    // text that is not XML.
    cv::xml::Document ParseXml(const QString &xml);
    bool SelectNodes(const QString &xml, const QString &xpath, QStringList &list, const QString &namespaces, int asText);
    QString RootNamespace(const QString &xml);
    QString RootId(const QString &xml, const QString &namespaces = {});
    QString FirstChildName(const QString &xml);   // local name of the root's first child element

    // The path placed by os::installationPath (relative names and "C:\..." in the
    // installation folder), in the platform's separators; a folder ends with a separator.
    // What that routine refuses (a path leaving the installation folder) raises.
    QString NormalizePath(const QString &path);
    // NormalizePath of a component's configured folder or file: a leading "\" is relative to
    // the installation folder, as a drive-less name always was.
    QString NormalizeComponentPath(const QString &path);

    // The one-line form: every XML declaration removed, each line trimmed and joined (a
    // line of text keeps one blank in front), no white space between tags; entities stay as
    // written. PrepareForSigning gives it for the signer; PrepareXml and
    // PrepareXmlForSending are the MDF-e steps before signing, the second also for SOAP
    // envelopes (a filled template holding a document with its own declaration stays
    // well-formed); NormalizeXml gives it whatever the flag (-1 for signed XML, 0 for
    // envelopes): a signature made here holds no white space, so it survives.
    QString PrepareForSigning(const QString &xml);
    QString PrepareXml(const QString &xml);
    QString PrepareXmlForSending(const QString &xml);
    QString NormalizeXml(const QString &xml, int flag);
    // Indented for display; a text that is not XML comes back unchanged.
    QString PrettyPrint(const QString &xml);

    // Validates against `schemaFile` through the shared schema cache; the root element must
    // be in `namespaceUri`. Raises with every reason ("line N: message", document order),
    // which `messages` also receives.
    void ValidateSchema(const QString &xml, const QString &namespaceUri, const QString &schemaFile,
                        QStringList *messages = nullptr);

    QString RemoveAccents(const QString &text, const QString &characters);   // only those characters
    QString PadLeft(const QString &text, int width);                          // zeros in front
    QString NameValue(const QString &nameValueText, const QString &name);     // case of name ignored
    bool IsNumeric(const QString &text);                                      // digits only, not empty
    bool IsXml(const QString &text);
    bool CheckTimeZone(const QString &text);                                  // "-HH:MM"
    // The send log's DigestValue equals the answer's digVal; both texts or file names. Two
    // missing values do not agree.
    bool CompareDigests(const QString &sendLog, const QString &answerLog);
    // At every separator; pieces as they are, empty ones included.
    QStringList Split(const QString &text, const QString &separator);

private:
    bool m_logging = true;
};

}  // namespace cv::fiscal
