// An INI text held in memory: read as a file would be (sections and keys in their order,
// comments kept, keys without case), written back with CR LF, and with no file to save to.
#include "platform/os/IniFile.h"

#include <gtest/gtest.h>

using cv::os::IniFile;

TEST(IniFileText, aTextIsReadAndWrittenBackKeepingItsOrderAndComments)
{
    IniFile ini = IniFile::fromText(QStringLiteral("; modelo\n[B: Vista]\nLargura=58\n\n[A/Col: Coluna]\nIndice=0\r\n"));
    EXPECT_EQ(ini.sections(), (QStringList{"B: Vista", "A/Col: Coluna"}));
    EXPECT_EQ(ini.readString(QStringLiteral("b: vista"), QStringLiteral("LARGURA")), QStringLiteral("58"));
    ini.writeString(QStringLiteral("B: Vista"), QStringLiteral("Visivel"), QStringLiteral("True"));
    ini.writeString(QStringLiteral("C"), QStringLiteral("Novo"), QStringLiteral("1"));
    // the new key after the section's last key, before its blank line; the new section last
    EXPECT_EQ(ini.text(), QStringLiteral("; modelo\r\n[B: Vista]\r\nLargura=58\r\nVisivel=True\r\n\r\n[A/Col: Coluna]\r\nIndice=0\r\n"
                                         "[C]\r\nNovo=1\r\n"));
    EXPECT_EQ(IniFile::fromText(ini.text()).text(), ini.text());
    EXPECT_FALSE(ini.save());   // no file behind it
    EXPECT_TRUE(IniFile::fromText({}).text().isEmpty());
}
