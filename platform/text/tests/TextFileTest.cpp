#include "platform/text/TextFile.h"
#include "tests/support/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace cv::text;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

const QByteArray kEarlier("01REMESSA anterior\r\n9\r\n");

struct Folder {
    QTemporaryDir dir;
    QString target = dir.filePath(QStringLiteral("remessa.rem"));
    Folder()
    {
        QFile f(target);
        if (f.open(QIODevice::WriteOnly))
            f.write(kEarlier);
    }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
};

}  // namespace

// Each encoding by its bytes: CR LF after every line, the last one included, and nothing after.
TEST(TextFile, linesAreWrittenInTheFilesEncodingWithCrLf)
{
    const QStringList lines{QString::fromUtf8("Ação €"), QString(), QStringLiteral("fim")};
    struct Case {
        const char *what;
        TextEncoding encoding;
        QByteArray expected;
    } cases[] = {
        {"Windows-1252", TextEncoding::Windows1252, QByteArray("A\xe7\xe3o \x80\r\n\r\nfim\r\n", 15)},
        {"UTF-8", TextEncoding::Utf8, QByteArray("A\xc3\xa7\xc3\xa3o \xe2\x82\xac\r\n\r\nfim\r\n")},
    };
    for (const Case &c : cases) {
        Folder f;
        TextFileOptions o;
        o.encoding = c.encoding;
        EXPECT_EQ(writeTextFile(f.target, lines, o), QString()) << c.what;
        EXPECT_EQ(bytesOf(f.target), c.expected) << c.what;
        EXPECT_EQ(textFileBytes(lines, o), c.expected) << c.what;
        EXPECT_EQ(f.entries(), QStringList{"remessa.rem"}) << c.what;
    }
    // Code page 850 carries "ç" and "ã" at other places and has no euro sign.
    TextFileOptions oem;
    oem.encoding = TextEncoding::CodePage850;
    EXPECT_EQ(textFileBytes({QString::fromUtf8("Ação")}, oem), QByteArray("A\x87\xc6o\r\n"));
    Folder empty;
    EXPECT_EQ(writeTextFile(empty.target, {}), QString());
    EXPECT_EQ(bytesOf(empty.target), QByteArray());
}

// A failure at the third line leaves the earlier file byte for byte and no temporary file,
// whether the encoding refuses a character or the producer of the lines gives up.
TEST(TextFile, aFailureOnTheWayLeavesTheEarlierFileWhole)
{
    {
        Folder f;
        const QString why = writeTextFile(f.target, {QStringLiteral("um"), QStringLiteral("dois"), QString::fromUtf8("três ł"), QStringLiteral("quatro")});
        EXPECT_EQ(why, QString::fromUtf8("a linha 3 tem o caractere \"ł\" (U+0142), que a codificação Windows-1252 do arquivo não representa"));
        EXPECT_EQ(bytesOf(f.target), kEarlier);
        EXPECT_EQ(f.entries(), QStringList{"remessa.rem"});
    }
    {
        Folder f;
        TextFileOptions oem;
        oem.encoding = TextEncoding::CodePage850;
        TextFileWriter w(f.target, oem);
        EXPECT_TRUE(w.writeLine(u"um"));
        EXPECT_TRUE(w.writeLine(u"dois"));
        EXPECT_FALSE(w.writeLine(u"tr\u00eas \u20ac"));
        // Refused at once: the temporary file is already gone while the caller reports it.
        EXPECT_EQ(f.entries(), QStringList{"remessa.rem"});
        EXPECT_FALSE(w.writeLine(u"quatro"));
        EXPECT_FALSE(w.commit());
        EXPECT_TRUE(w.error().contains(QStringLiteral("linha 3"))) << w.error().toStdString();
        EXPECT_TRUE(w.error().contains(QStringLiteral("U+20ac"))) << w.error().toStdString();
        EXPECT_EQ(w.linesWritten(), 2);
        EXPECT_EQ(bytesOf(f.target), kEarlier);
    }
    {
        Folder f;
        EXPECT_THROW(
            {
                TextFileWriter w(f.target);
                w.writeLine(u"um");
                w.writeLine(u"dois");
                throw std::runtime_error("a value that cannot be written in its field");
            },
            std::runtime_error);
        EXPECT_EQ(bytesOf(f.target), kEarlier);
        EXPECT_EQ(f.entries(), QStringList{"remessa.rem"});
    }
    {
        Folder f;
        const QString missing = f.dir.filePath(QStringLiteral("nao-existe/remessa.rem"));
        EXPECT_FALSE(writeTextFile(missing, {QStringLiteral("um")}).isEmpty());
        EXPECT_FALSE(QFile::exists(missing));
    }
}

// A file read by people may keep the system's old "?" for what the encoding cannot carry.
TEST(TextFile, aReplacementByteKeepsTheLine)
{
    TextFileOptions o;
    o.replacement = '?';
    QString why = QStringLiteral("unset");
    EXPECT_EQ(textFileBytes({QString::fromUtf8("a ł b"), QString::fromUtf8("\U0001F600")}, o, &why), QByteArray("a ? b\r\n?\r\n"));
    EXPECT_EQ(why, QString());
    EXPECT_EQ(textFileBytes({QStringLiteral("a"), QString::fromUtf8("ł")}, {}, &why), QByteArray());
    EXPECT_TRUE(why.startsWith(QStringLiteral("a linha 2 "))) << why.toStdString();
}
