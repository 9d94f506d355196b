/*
 * Checks the log lines that the NF-e exceptions write about themselves as they are constructed,
 * whether or not they are thrown. Tests build exceptions, then read the log back through linhas,
 * which cuts it into lines, and kLinha, which takes a line apart. Each test has its own temporary
 * home as the default log folder, so line counts start from zero and can be exact. The cases cover
 * which file a class writes to, a folder given by the caller, a write that fails and writers on
 * several threads.
 */
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace cv::fiscal::nfe;

namespace {

// Each log line ends in CR LF, so the split leaves an empty last piece, which is dropped. A final
// line lacking its CR LF would be dropped too and show up as a wrong count. A file that cannot be
// opened gives an empty list.
QStringList linhas(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// Groups 1 to 7 are day, month, year, hour, minute, second and milliseconds, 9 is the class name
// and 10 the message. The dot matches line breaks too, so a message spanning lines still fits.
const QRegularExpression kLinha(QStringLiteral(
    R"(^\[(\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d):(\d{3})\] (\d+) - (\w+) : (.*)$)"),
    QRegularExpression::DotMatchesEverythingOption);

class ExcecoesNFeTest : public ::testing::Test
{
protected:
    QString noPrograma(const char *arquivo) const { return QDir(m_home.path()).filePath(QLatin1String(arquivo)); }
    cv::test::TemporaryHome m_home;
};

TEST_F(ExcecoesNFeTest, EachBranchWritesItsOwnLogWithTheClassName)
{
    // The objects are built and never thrown. Their order is the order of the lines checked below,
    // and only the last one goes to the events log.
    const EfdNFeException a(QStringLiteral("x"));
    const EfdNFeCheckParams b(QStringLiteral("parâmetro"));
    // The placeholders are filled before the line is written, giving "um de 2". The object is
    // returned by value, yet the count of four shows a single line for it.
    const EfdSchemaValidationException c = EfdSchemaValidationException::CreateFmt(QStringLiteral("%s de %d"), {"um", 2});
    const EfdDataSetFieldNotFoundException d(QStringLiteral("campo"));
    const EfdEventoRetException e(QStringLiteral("evento"));

    const QStringList nfe = linhas(noPrograma("nfe_exception.log"));
    ASSERT_EQ(nfe.size(), 4);
    const auto m = kLinha.match(nfe.at(0));
    ASSERT_TRUE(m.hasMatch()) << nfe.at(0).toStdString();
    EXPECT_EQ(m.captured(9), "EfdNFeException");
    EXPECT_EQ(m.captured(10), "x");
    // The line has day, month, year while QDate takes the year first, hence groups 3, 2, 1. The
    // milliseconds are left out, which an hour's tolerance makes harmless.
    const QDateTime em(QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()),
                       QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()));
    EXPECT_LT(qAbs(em.secsTo(QDateTime::currentDateTime())), 3600);
    EXPECT_TRUE(nfe.at(1).endsWith(QStringLiteral(" - EfdNFeCheckParams : parâmetro")));
    EXPECT_TRUE(nfe.at(2).endsWith(QStringLiteral(" - EfdSchemaValidationException : um de 2")));
    EXPECT_TRUE(nfe.at(3).endsWith(QStringLiteral(" - EfdDataSetFieldNotFoundException : campo")));
    EXPECT_EQ(c.message(), "um de 2");

    const QStringList eventos = linhas(noPrograma("nfeeventos_exception.log"));
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_TRUE(eventos.at(0).endsWith(QStringLiteral(" - EfdEventoRetException : evento")));

    // Tell-apart by class, as callers catch them.
    try {
        throw EfdNFEConvertDateException(QStringLiteral("data"));
    } catch (const EfdNFeException &x) {
        // Caught by reference to the base, the object still reports the class it was thrown as.
        EXPECT_STREQ(x.className(), "EfdNFEConvertDateException");
        EXPECT_EQ(x.logFileName(), "nfe_exception.log");
    }
    EXPECT_EQ(linhas(noPrograma("nfe_exception.log")).size(), 5);   // the copies thrown wrote nothing
}

TEST_F(ExcecoesNFeTest, ThePlainBaseWritesNothing)
{
    const EfdException e(QStringLiteral("estrangeira"));
    EXPECT_EQ(e.logFileName(), "");
    EXPECT_FALSE(QFile::exists(noPrograma("nfe_exception.log")));
    EXPECT_FALSE(QFile::exists(noPrograma("nfeeventos_exception.log")));
}

TEST_F(ExcecoesNFeTest, AFolderIsJoinedToTheFileNameAsGiven)
{
    QTemporaryDir pasta;
    const QString semBarra = pasta.filePath(QStringLiteral("LogErro"));
    // Folder and name are joined with no separator, so the file is LogErronfe_exception.log beside
    // the folder, not inside it.
    EfdNFeException(QStringLiteral("sem barra"), semBarra);
    EXPECT_EQ(linhas(semBarra + QStringLiteral("nfe_exception.log")).size(), 1);
    QDir().mkpath(semBarra);
    EfdNFeEventosException(QStringLiteral("com barra"), semBarra + QLatin1Char('/'));
    EXPECT_EQ(linhas(semBarra + QStringLiteral("/nfeeventos_exception.log")).size(), 1);
    // A folder given by the caller replaces the default one; no second copy goes to the home.
    EXPECT_FALSE(QFile::exists(noPrograma("nfe_exception.log")));
}

TEST_F(ExcecoesNFeTest, ALogThatCannotBeWrittenRaisesOneNamingTheFile)
{
    QTemporaryDir pasta;
    const QString ocupado = pasta.filePath(QStringLiteral("nfe_exception.log"));
    // A folder in the way makes opening the file fail whatever rights the test runs with, which a
    // read-only file would not do for an administrator.
    QDir().mkpath(ocupado);   // a folder where the file should be
    // The failure must come out as an EfdException that is not an EfdNFeException, so the narrower
    // class is caught first; the wider handler would otherwise hide the difference.
    try {
        EfdNFeCheckParams(QStringLiteral("x"), pasta.path() + QLatin1Char('/'));
        FAIL() << "the write failure was swallowed";
    } catch (const EfdNFeException &) {
        FAIL() << "the exception being built came out";
    } catch (const EfdException &e) {
        EXPECT_TRUE(e.message().contains(ocupado)) << e.message().toStdString();
    }
}

TEST_F(ExcecoesNFeTest, LinesOfEightThreadsStayWhole)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([t] {
            // Eight threads with 50 lines each give the 400 expected below. Repeating the text 20
            // times makes messages of 380 characters or more, long enough for mixed writes to
            // show.
            for (int i = 0; i < 50; ++i)
                EfdNFeRuleException(QStringLiteral("regra %1 da linha %2 ").arg(t).arg(i).repeated(20));
        });
    for (auto &th : threads)
        th.join();
    const QStringList l = linhas(noPrograma("nfe_exception.log"));
    ASSERT_EQ(l.size(), 400);
    // The count alone could hold with pieces swapped between lines, so each line must also match
    // the full pattern.
    for (const QString &linha : l)
        ASSERT_TRUE(kLinha.match(linha).hasMatch()) << linha.left(120).toStdString();
}

}  // namespace
