/*
 * Checks rendered lines against a text file under the source root and stops at the first
 * difference, reporting its line number counted from 1 and both texts. In update mode the file is
 * written from the lines and nothing is compared.
 */
#include "tests/support/GoldenGrid.h"

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cv::test {

::testing::AssertionResult matchesGolden(const QStringList &lines, const QString &relativePath)
{
    const QString path = sourceDir() + u'/' + relativePath;
    if (qEnvironmentVariableIntValue("CARROVELOX_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        out.write((lines.join(u'\n') + u'\n').toUtf8());
        return ::testing::AssertionSuccess();
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << path.toStdString()
                                             << " (CARROVELOX_UPDATE_GOLDEN=1 writes it)";
    QStringList expected = QString::fromUtf8(in.readAll()).split(u'\n');
    // The final newline leaves one empty piece after the split: "a\nb\n" gives three, and two are
    // compared.
    if (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    // Runs to the longer list, so missing and extra lines both fail. Past the end value() gives an
    // empty string, which would equal a blank line without the size tests.
    for (qsizetype i = 0; i < qMax(expected.size(), lines.size()); ++i) {
        const QString want = expected.value(i), got = lines.value(i);
        if (want != got || i >= expected.size() || i >= lines.size())
            return ::testing::AssertionFailure()
                   << relativePath.toStdString() << " line " << (i + 1) << ":\n  expected \"" << want.toStdString()
                   << "\"" << (i >= expected.size() ? " (past the end)" : "") << "\n  rendered \"" << got.toStdString()
                   << "\"" << (i >= lines.size() ? " (past the end)" : "");
    }
    return ::testing::AssertionSuccess();
}

} // namespace cv::test
