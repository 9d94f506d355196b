// Zip archives for attachments: entries named by the files' own names, contents read back
// intact, and a missing file leaves no archive behind.
#include "platform/office/Zip.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

namespace {

// Reads an entry through libzip itself rather than through the functions under test, so the
// contents are checked independently. An archive that does not open, or an entry that is not in
// it, gives an empty array, which cannot equal the non-empty contents the first test expects.
QByteArray leEntradaDoZip(const QString &arquivo, const char *nome)
{
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, nome, 0, &st) == 0) {
        zip_file_t *f = zip_fopen(z, nome, 0);
        out.resize(qsizetype(st.size));
        zip_fread(f, out.data(), st.size);
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

// WriteOnly truncates, so whatever the path held before is gone; the data is flushed when f closes
// on return.
void escreveArquivoDoZip(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

} // namespace

TEST(Zip, entriesAreTheFilesOwnNamesWithTheirContents)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("PDF_CTe"));
    const QString xml = dir.filePath(QStringLiteral("3512-cte.xml")), pdf = dir.filePath(QStringLiteral("PDF_CTe/CT-e_1.pdf"));
    // The two bytes of the non-ASCII letter and the CR LF would come back changed if the contents
    // passed through a text conversion.
    escreveArquivoDoZip(xml, "<cteProc>\xc3\xa7</cteProc>\r\n");
    escreveArquivoDoZip(pdf, QByteArray(5000, 'p'));
    const QString zip = dir.filePath(QStringLiteral("cte.zip"));
    escreveArquivoDoZip(zip, "old archive");   // written anew, not appended to
    QString erro;
    ASSERT_TRUE(cv::office::gravaZip(zip, {xml, pdf}, &erro)) << erro.toStdString();
    // The second file lies in PDF_CTe, yet its entry carries no folder. The list comparison also
    // fixes the order: entries come as the files were given.
    EXPECT_EQ(cv::office::entradasDoZip(zip), (QStringList{QStringLiteral("3512-cte.xml"), QStringLiteral("CT-e_1.pdf")}));
    EXPECT_EQ(leEntradaDoZip(zip, "3512-cte.xml"), QByteArray("<cteProc>\xc3\xa7</cteProc>\r\n"));
    EXPECT_EQ(leEntradaDoZip(zip, "CT-e_1.pdf"), QByteArray(5000, 'p'));
}

TEST(Zip, aMissingFileIsNamedAndLeavesNoArchive)
{
    QTemporaryDir dir;
    const QString xml = dir.filePath(QStringLiteral("a-cte.xml"));
    escreveArquivoDoZip(xml, "<a/>");
    const QString zip = dir.filePath(QStringLiteral("cte.zip"));
    QString erro;
    // The existing file comes first, so the failure is met with one good file already in the list.
    EXPECT_FALSE(cv::office::gravaZip(zip, {xml, dir.filePath(QStringLiteral("falta.pdf"))}, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("falta.pdf")));
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_TRUE(cv::office::entradasDoZip(zip).isEmpty());
}
