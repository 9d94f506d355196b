#include "shell/Sobre.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv::shell;

TEST(Sobre, showsTheProgramFilesLastChange)
{
    QTemporaryDir dir;
    const QString programa = dir.filePath(QStringLiteral("programa"));
    QFile f(programa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // The byte is written and the file closed first, so no later flush replaces the time set here;
    // setFileTime needs an open file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2015, 7, 22), QTime(16, 30, 5)), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_EQ(TForm_Sobre::textoDeCompilacao(programa), QStringLiteral("Compilação em 22/07/2015 16:30:05"));
    TForm_Sobre sobre;
    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Sobre o Carrovelox 3.0"));
    EXPECT_TRUE(sobre.windowFlags() & Qt::WindowStaysOnTopHint);
    sobre.show();
    EXPECT_TRUE(sobre.Label_Complilacao->text().startsWith(QStringLiteral("Compilação em ")));
}
