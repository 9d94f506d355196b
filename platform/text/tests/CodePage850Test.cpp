#include "platform/text/CodePage850.h"

#include <gtest/gtest.h>

using namespace cv::text;

namespace {

TEST(CodePage850Test, EveryByteSurvivesARoundTrip)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCodePage850(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCodePage850(text), all);
}

TEST(CodePage850Test, PortugueseLettersAndWhatIsOutside)
{
    // the letters of the system's texts, where the OEM table puts them (not where Windows-1252 does)
    EXPECT_EQ(toCodePage850(QString::fromUtf8("ÇçãÃõÕáéíóúÁÉÍÓÚâêôÂÊÔàÀüº")),
              QByteArray("\x80\x87\xC6\xC7\xE4\xE5\xA0\x82\xA1\xA2\xA3\xB5\x90\xD6\xE0\xE9\x83\x88\x93\xB6\xD2\xE2\x85\xB7\x81\xA7"));
    EXPECT_EQ(toCodePage850(QString::fromUtf8("10€ – ok")), QByteArray("10? ? ok"));
    EXPECT_EQ(toCodePage850(QString::fromUtf8("a😀b"), '_'), QByteArray("a_b"));
}

} // namespace
