#include "fiscaldocs/cte_mdfe/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <thread>
#include <vector>

using namespace cv::fiscal;

namespace {

class ExcecoesTest : public ::testing::Test
{
protected:
    static QStringList logLines(const QString &folder)
    {
        QFile f(QDir(folder).filePath(QStringLiteral("cte_exception.log")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.isEmpty() || text.endsWith(QStringLiteral("\r\n")));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }
    cv::test::TemporaryHome m_home;
    QTemporaryDir m_logs;
};

const QRegularExpression kLine(QStringLiteral(
    R"(^\[(\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d):(\d{3})\] (\d+) - (\w+) : (.*)$)"),
    QRegularExpression::DotMatchesEverythingOption);

TEST_F(ExcecoesTest, EachExceptionLeavesOneLineInTheGivenFolder)
{
    const QString folder = m_logs.path();   // no final separator
    ASSERT_FALSE(folder.endsWith(QLatin1Char('/')));
    EfdCTeCheckParams first(QStringLiteral("O parâmetro aCUF deve ter 2 caracteres."), folder);
    const EfdCTeException second(QStringLiteral("segunda"), folder);
    const QStringList lines = logLines(folder);
    ASSERT_EQ(lines.size(), 2);
    const auto m1 = kLine.match(lines.at(0));
    ASSERT_TRUE(m1.hasMatch()) << lines.at(0).toStdString();
    EXPECT_EQ(m1.captured(9), "EfdCTeCheckParams");
    EXPECT_EQ(m1.captured(10), QStringLiteral("O parâmetro aCUF deve ter 2 caracteres."));
    const auto m2 = kLine.match(lines.at(1));
    ASSERT_TRUE(m2.hasMatch());
    EXPECT_EQ(m2.captured(9), "EfdCTeException");
    EXPECT_EQ(m2.captured(10), "segunda");
    // The stamp is day first and a real moment.
    const QDateTime at(QDate(m1.captured(3).toInt(), m1.captured(2).toInt(), m1.captured(1).toInt()),
                       QTime(m1.captured(4).toInt(), m1.captured(5).toInt(), m1.captured(6).toInt()));
    EXPECT_TRUE(at.isValid());
    EXPECT_LT(qAbs(at.secsTo(QDateTime::currentDateTime())), 3600);
    EXPECT_TRUE(logLines(m_home.path()).isEmpty());
}

TEST_F(ExcecoesTest, WithoutAFolderTheLogIsBesideTheProgram)
{
    try {
        throw EfdCTeDirNotFoundException::CreateFmt(QStringLiteral("Pasta %s, tentativa %d"), {"Log", 3});
    } catch (const EfdCTeException &e) {
        EXPECT_EQ(e.message(), "Pasta Log, tentativa 3");
        EXPECT_STREQ(e.className(), "EfdCTeDirNotFoundException");
    }
    const QStringList lines = logLines(m_home.path());
    ASSERT_EQ(lines.size(), 1);   // copies made while throwing write nothing
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral(" - EfdCTeDirNotFoundException : Pasta Log, tentativa 3")));
    EXPECT_EQ(DiretorioDoPrograma(), QDir::toNativeSeparators(QDir(m_home.path()).absolutePath()) + QDir::separator());
}

TEST_F(ExcecoesTest, ClassNamesAndBasesFollowTheFamily)
{
    struct Case { std::function<void()> raise; const char *name; bool isEvento; };
    const Case cases[] = {
        {[] { throw EfdCTeEventosException("x"); }, "EfdCTeEventosException", true},
        {[] { throw EfdCTeAssinarEventoException("x"); }, "EfdCTeAssinarEventoException", true},
        {[] { throw EfdCTeXMLInvalidoException("x"); }, "EfdCTeXMLInvalidoException", true},
        {[] { throw EfdCTeChecaCertificadoException("x"); }, "EfdCTeChecaCertificadoException", true},
        {[] { throw EfdChaveCTeException("x"); }, "EfdChaveCTeException", false},
        {[] { throw EfdCTeQuebraDeLinhaException("x"); }, "EfdCTeQuebraDeLinhaException", false},
        {[] { throw EfdDataSetException("x"); }, "EfdDataSetException", false},
    };
    for (const auto &c : cases) {
        bool evento = false;
        try {
            try {
                c.raise();
            } catch (const EfdCTeEventosException &) {
                evento = true;
                throw;
            }
        } catch (const EfdCTeException &e) {
            EXPECT_STREQ(e.className(), c.name);
        }
        EXPECT_EQ(evento, c.isEvento) << c.name;
    }
    const QStringList lines = logLines(m_home.path());
    ASSERT_EQ(lines.size(), int(std::size(cases)));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(kLine.match(lines.at(i)).captured(9), cases[i].name);
}

TEST_F(ExcecoesTest, ALogThatCannotBeWrittenRaisesTheBaseException)
{
    struct Case { const char *what; std::function<bool(const QString &)> spoil; };
    const Case cases[] = {
        {"read-only file", [](const QString &file) {
             QFile f(file);
             f.open(QIODevice::WriteOnly);
             f.close();
             QFile::setPermissions(file, QFileDevice::ReadOwner);
             // Whoever may write anyway (an administrator) cannot see this failure.
             return !QFile(file).open(QIODevice::Append);
         }},
        {"a folder in its place", [](const QString &file) { return QDir().mkpath(file); }},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath(QStringLiteral("cte_exception.log"));
        if (!c.spoil(file)) {
            std::cout << "skipped: " << c.what << " (the log stays writable here)\n";
            continue;
        }
        try {
            EfdCTeCheckParams e(QStringLiteral("qualquer"), folder.path());
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const EfdCTeException &) {
            ADD_FAILURE() << c.what << ": the exception itself came out";
        } catch (const EfdCTeBaseException &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o log no arquivo %1.").arg(file)) << c.what;
            EXPECT_STREQ(e.className(), "EfdCTeBaseException");
        }
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

TEST_F(ExcecoesTest, LinesOfEightThreadsNeverInterleave)
{
    const QString folder = m_logs.path();
    constexpr int kThreads = 8;
    constexpr int kEach = 60;
    // A long message makes a torn write visible.
    const QString body = QString(300, QLatin1Char('x'));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                EfdCTeLogException(QStringLiteral("t%1 i%2 ").arg(t).arg(i) + body, folder);
        });
    }
    for (auto &th : threads)
        th.join();
    const QStringList lines = logLines(folder);
    ASSERT_EQ(lines.size(), kThreads * kEach);
    std::map<QString, int> perThreadId;
    std::map<int, int> perWorker;
    const QRegularExpression msg(QStringLiteral("^t(\\d) i(\\d+) x{300}$"));
    for (const QString &line : lines) {
        const auto m = kLine.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.left(120).toStdString();
        const auto mm = msg.match(m.captured(10));
        ASSERT_TRUE(mm.hasMatch()) << line.left(120).toStdString();
        ++perThreadId[m.captured(8)];
        ++perWorker[mm.captured(1).toInt()];
    }
    EXPECT_EQ(perThreadId.size(), size_t(kThreads));
    for (const auto &[worker, n] : perWorker)
        EXPECT_EQ(n, kEach) << worker;
}

TEST_F(ExcecoesTest, PlainFamilyWritesNoLog)
{
    try {
        throw EfdDirNotFoundException(QStringLiteral("sem pasta"));
    } catch (const EfdException &e) {
        EXPECT_EQ(e.message(), "sem pasta");
    }
    EXPECT_EQ(EfdException::CreateFmt(QStringLiteral("%s=%d"), {"a", 1}).message(), "a=1");
    EXPECT_TRUE(logLines(m_home.path()).isEmpty());
}

TEST(RemoverAcentos, Table)
{
    struct Case { QString in, out; };
    const Case cases[] = {
        {QStringLiteral(u"Ação/Região - Nº 5 & §2"), QStringLiteral("Acao Regiao   No 5 &amp; Par.2")},
        {QStringLiteral("&amp;"), QStringLiteral("&amp;amp;")},
        {QStringLiteral(u"ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª"), QStringLiteral("AEIOUAEIOUAEIOUAEIOUAONCoa")},
        {QStringLiteral(u"ýå<>"), QStringLiteral(u"ýå<>")},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RemoverAcentos(c.in), c.out) << c.in.toStdString();
}

}  // namespace
