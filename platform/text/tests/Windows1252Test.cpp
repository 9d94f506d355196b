/*
 * Checks the conversion between QString and Windows-1252 bytes in both directions, the replacement
 * of characters the code page lacks, and the removal of accents. Expected bytes are written as
 * escapes, so the tests do not lean on the converter to judge itself.
 */
#include "platform/text/Windows1252.h"
#include "LocaleGuard.h"

#include <gtest/gtest.h>

using namespace cv::text;

namespace {

TEST(Windows1252Test, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    // Includes the zero byte and the five positions Windows-1252 leaves undefined; they too must
    // map to one character each and back.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromWindows1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toWindows1252(text), all);
    EXPECT_TRUE(fitsWindows1252(text));
}

TEST(Windows1252Test, KnownCharacters)
{
    const QString text = QString::fromUtf8("São João – 10€ “ok” ç");
    // A hex escape swallows following hex digits, so a letter from a to f right after one needs a
    // split literal.
    const QByteArray bytes("S\xE3o Jo\xE3o \x96 10\x80 \x93ok\x94 \xE7");
    EXPECT_EQ(toWindows1252(text), bytes);
    EXPECT_EQ(fromWindows1252(bytes), text);
}

TEST(Windows1252Test, CharactersOutsideBecomeTheReplacement)
{
    EXPECT_EQ(toWindows1252(QString::fromUtf8("a日b")), QByteArray("a?b"));
    // One replacement for a character outside the basic plane, not two.
    EXPECT_EQ(toWindows1252(QString::fromUtf8("x\U0001F600y"), '_'), QByteArray("x_y"));
    EXPECT_FALSE(fitsWindows1252(QString::fromUtf8("日")));
}

TEST(Windows1252Test, RemoveAccentsUsesTheSystemTable)
{
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"AÇÃO", "ACAO"},
        {"São João", "Sao Joao"},
        {"áéíóúàèìòùâêîôûäëïöüãõñç", "aeiouaeiouaeiouaeiouaonc"},
        {"ÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ", "AEIOUAEIOUAEIOUAEIOUAONC"},
        {"ý å º ª / \\ % & + ÿ €", "ý å º ª / \\ % & + ÿ €"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(removeAccents(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

}  // namespace
