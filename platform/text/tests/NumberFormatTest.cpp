/*
 * Pins down how numbers become text, how text becomes numbers, and how values are rounded and
 * summed, mostly through tables of input and exact expected result walked by a loop. Output has a
 * point between thousands and a comma before decimals unless the call passes other separators,
 * such as kPoint. The loops add the input to the failure message, so a broken row can be found in
 * its table.
 */
#include "platform/text/NumberFormat.h"
#include "LocaleGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace cv::text;

namespace {

// gtest builds a new fixture for each test, so the guard is constructed before the body runs and
// destroyed after it, even when an assertion fails. The FixedPoint4 test is a plain TEST and runs
// without it.
class NumberFormatTest : public ::testing::Test {
    test::ForeignLocale locale;
};

struct MaskCase {
    // In a mask ',' marks grouping and '.' the decimals, whatever separators the output gets:
    // "#,##0.00" writes 1234.5 as "1.234,50".
    const char16_t *mask;
    double value;
    const char16_t *expected;
};

TEST_F(NumberFormatTest, MasksWriteBrazilianSeparators)
{
    // Sections split by ';' serve positive, negative and zero values. A negative section brings
    // its own sign, so -1234.5 becomes "(1.234,50)", while an empty one falls back to the first
    // section with a minus in front. Digits fill placeholders from the right, so 12345 in
    // "000-000" gives "012-345".
    const MaskCase cases[] = {
        {u"###,##0.00", 1234.5, u"1.234,50"},
        {u"###,##0.00", 0, u"0,00"},
        {u"###,##0.00", -1234.567, u"-1.234,57"},
        {u"###,##0.00", 1234567.891, u"1.234.567,89"},       // more digits than placeholders
        {u"###,##0.00", 2.675, u"2,68"},                     // rounded on the typed value
        {u"###,##0.00", 0.1 + 0.2, u"0,30"},
        {u"###,##0.00", -0.004, u"0,00"},                    // no "-0,00"
        {u"###,##0.00", 999999999999.99, u"999.999.999.999,99"},
        {u"#####0.000", 12.3456, u"12,346"},
        {u"0000", 42, u"0042"},
        {u"0000", 41.5, u"0042"},                            // half away from zero
        {u"0000", 12345, u"12345"},                          // never cut
        {u"R$ ##,##0.00", 1234.5, u"R$ 1.234,50"},
        {u"R$ ##,##0.00", -5, u"-R$ 5,00"},                  // sign in front of everything
        {u"#,##0.00%", 12.5, u"12,50%"},
        {u"#", 0, u""},
        {u"###", 0, u""},
        {u"#.##", 0, u""},
        {u"#.##", 0.5, u",5"},
        {u"0.##", 1, u"1"},
        {u"0.0#", 1.2, u"1,2"},
        {u"0.0#", 1.256, u"1,26"},
        {u"#,##0.00;(#,##0.00)", -1234.5, u"(1.234,50)"},
        {u"0.00;-0.00;'zero'", 0, u"zero"},
        {u"0.00;;'zero'", -3, u"-3,00"},                     // empty negative section
        {u"'Total: '0.00", 3, u"Total: 3,00"},
        {u"\"0#\" 0", 7, u"0# 7"},                          // quoted placeholders stay literal
        {u"000-000", 12345, u"012-345"},
        {u"0.00E+00", 1234, u"1,23E+03"},
        {u"0.00E+00", 0.000123, u"1,23E-04"},
        {u"0", 1e15, u"1000000000000000"},
    };
    for (const MaskCase &c : cases) {
        EXPECT_EQ(formatFloat(c.mask, c.value), QString::fromUtf16(c.expected))
            << "mask " << QString::fromUtf16(c.mask).toStdString() << " value " << c.value;
        // The same row goes through a NumberMask object as well, so the one-call function and the
        // prepared mask cannot drift apart.
        EXPECT_EQ(NumberMask(c.mask).format(c.value), QString::fromUtf16(c.expected));
    }
}

TEST_F(NumberFormatTest, MaskSeparatorsCanBeAskedForOneOutput)
{
    EXPECT_EQ(formatFloat(u"#,##0.00", 1234.5, kPoint), u"1,234.50");
    // The first separator is the decimal one and the second the thousands one. A zero for
    // thousands drops the grouping although the mask asks for it.
    EXPECT_EQ(formatFloat(u"#,##0.00", 1234.5, Separators{u'.', 0}), u"1234.50");
    // The request does not stick to the next call.
    EXPECT_EQ(formatFloat(u"#,##0.00", 1234.5), u"1.234,50");
}

TEST_F(NumberFormatTest, MaskCacheKeepsMasksApart)
{
    // More masks than the per-thread cache holds, used in turns.
    for (int round = 0; round < 3; ++round)
        for (int width = 1; width <= 20; ++width) {
            // A mask of n zeros pads 7 to n characters, so width 5 gives "00007" and the length
            // alone shows whether another mask was used by mistake.
            const QString mask(width, u'0');
            EXPECT_EQ(formatFloat(mask, 7).size(), width);
        }
}

TEST_F(NumberFormatTest, AppendToAddsToExistingText)
{
    // A mask object can be kept and used again; appendTo() writes behind what the string already
    // holds.
    const NumberMask mask(u"#,##0.00");
    QString line = QStringLiteral("Valor: ");
    mask.appendTo(line, 1500);
    EXPECT_EQ(line, u"Valor: 1.500,00");
}

struct FormatCase {
    const char16_t *expected;
    const char16_t *fmt;
    // An initializer_list only refers to its elements. They live as long as the table because each
    // row is brace-initialised in place; a copied row would still point at the elements of the
    // first.
    std::initializer_list<FormatArg> args;
};

TEST_F(NumberFormatTest, SpecifiersFollowTheOriginalRuntime)
{
    const QString text = QStringLiteral("abcdef");
    // Precision means something else for each letter: least digits for d and x ("%.4d" of -7 is
    // "-0007", sign not counted), most characters for s, decimals for f and n. "%1:s" picks an
    // argument by its index, and '*' takes the width from the argument list, so {5, 42} gives 42
    // in five columns. The smallest long long is there because its positive counterpart does not
    // fit the type.
    const FormatCase cases[] = {
        {u"    3,14", u"%8.2f", {3.14159}},
        {u"1.234.567", u"%9.0n", {1234567.4}},
        {u"    1.235", u"%9.0n", {1234.5}},
        {u"1.234,57", u"%n", {1234.567}},
        {u"2,00", u"%f", {2}},                           // an integer where a float is asked
        {u"-0,50", u"%.2f", {-0.5}},
        {u"0,00", u"%.2f", {-0.001}},
        {u"    42", u"%6d", {42}},
        {u"42    |", u"%-6d|", {42}},
        {u"-0007", u"%.4d", {-7}},
        {u"-9223372036854775808", u"%d", {std::numeric_limits<long long>::min()}},
        {u"abc                 |", u"%-20s|", {u"abc"}},
        {u"São", u"%s", {"São"}},
        {u"abcdef", u"%3s", {text}},                      // width never cuts
        {u"abc", u"%.3s", {text}},
        {u"FF", u"%x", {255}},
        {u"00FF", u"%.4x", {255}},
        {u"R$ 1.234,50", u"%m", {1234.5}},
        {u"-R$ 1.234,50", u"%m", {-1234.5}},
        {u"1,23450000000000E+003", u"%e", {1234.5}},
        {u"1234,5", u"%g", {1234.5}},
        {u"1E-5", u"%g", {0.00001}},
        {u"b a", u"%1:s %0:s", {u"a", u"b"}},
        {u"   42", u"%*d", {5, 42}},
        {u"100%", u"%d%%", {100}},
        {u"NF 000123 serie 1  ", u"NF %.6d serie %-3s", {123, u"1"}},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(format(c.fmt, c.args), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.fmt).toStdString();
    // Separators go after the argument list and hold for this call.
    EXPECT_EQ(format(u"%.2f", {1234.5}, kPoint), u"1234.50");
}

TEST_F(NumberFormatTest, SpecifierErrorsThrow)
{
    // Refused are a fraction for %d, a missing argument, an unknown letter, text for %f and a '%'
    // with nothing after it. The opposite of the first, an integer for %f, is allowed above.
    EXPECT_THROW(format(u"%d", {1.5}), FormatError);
    EXPECT_THROW(format(u"%d %d", {1}), FormatError);
    EXPECT_THROW(format(u"%q", {1}), FormatError);
    EXPECT_THROW(format(u"%f", {u"x"}), FormatError);
    EXPECT_THROW(format(u"abc%", {}), FormatError);
}

TEST_F(NumberFormatTest, FloatToStrGeneralForm)
{
    EXPECT_EQ(floatToStr(1234.5), u"1234,5");
    EXPECT_EQ(floatToStr(0), u"0");
    EXPECT_EQ(floatToStr(-0.25), u"-0,25");
    // The sum is stored as 0.30000000000000004, so the general form must write fewer than 17
    // significant digits to give "0,3".
    EXPECT_EQ(floatToStr(0.1 + 0.2), u"0,3");
    EXPECT_EQ(floatToStr(1e20), u"1E20");
    EXPECT_EQ(floatToStr(0.0001), u"0,0001");
    EXPECT_EQ(floatToStr(1234.5, kPoint), u"1234.5");
}

TEST_F(NumberFormatTest, RoundingHalfEvenAndHalfUp)
{
    // The two roundings differ only on a tie: 2.665 goes to 2.66 (6 is even) or 2.67, while 2.675
    // goes to 2.68 in both because 7 is odd. The tie is judged on the decimal value as typed:
    // 1.005 is stored slightly below itself and still rounds up to 1.01. Half up moves away from
    // zero, so -2.665 gives -2.67, and negative decimals round left of the comma.
    struct Case {
        double value;
        int decimals;
        double even, up;
    } cases[] = {
        {2.675, 2, 2.68, 2.68},
        {2.665, 2, 2.66, 2.67},
        {-2.665, 2, -2.66, -2.67},
        {1.005, 2, 1.0, 1.01},
        {0.125, 2, 0.12, 0.13},
        {0.135, 2, 0.14, 0.14},
        {2.5, 0, 2.0, 3.0},
        {3.5, 0, 4.0, 4.0},
        {0.5, 0, 0.0, 1.0},
        {9.995, 2, 10.0, 10.0},
        {1234.5678, 2, 1234.57, 1234.57},
        {0.1 + 0.2, 2, 0.3, 0.3},
        {1250, -2, 1200, 1300},
    };
    for (const Case &c : cases) {
        // Compared exactly, not within a tolerance: the result must be the very double that the
        // expected literal denotes.
        EXPECT_EQ(roundHalfEven(c.value, c.decimals), c.even) << c.value;
        EXPECT_EQ(roundHalfUp(c.value, c.decimals), c.up) << c.value;
    }
    EXPECT_EQ(roundMoney(2.665), 2.66);
    // NaN differs from itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(roundMoney(std::nan(""))));
}

TEST_F(NumberFormatTest, ParsesBrazilianNumbers)
{
    struct Case {
        const char16_t *text;
        // nullopt stands for refused text, which keeps a refusal apart from a parsed zero.
        std::optional<double> value;
    } cases[] = {
        {u"1.234,56", 1234.56},
        {u"1234,56", 1234.56},
        {u" -0,5 ", -0.5},
        {u"+7", 7.0},
        {u"1.234.567", 1234567.0},
        {u",5", 0.5},
        {u"1,5E3", 1500.0},
        {u"12.34,5", std::nullopt},   // a point that is not a thousands separator
        {u"1.2345", std::nullopt},
        {u"1.", std::nullopt},
        {u"1234.50", std::nullopt},   // a foreign decimal point is not silently taken
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"abc", std::nullopt},
        {u"1 234", std::nullopt},
        {u"1,5E", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseNumber(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
    // With kPoint the two characters swap roles, and grouping stays optional.
    EXPECT_EQ(parseNumber(u"1,234.50", kPoint), 1234.5);
    EXPECT_EQ(parseNumber(u"1234.50", kPoint), 1234.5);
}

TEST(FixedPoint4, addsAmountsWithoutDriftAndKeepsFourDecimals)
{
    FixedPoint4 a;
    a.add(0.1);
    a.add(0.2);
    // The total counts ten-thousandths as an integer: 0.1 adds 1000 and 0.2 adds 2000.
    EXPECT_EQ(a.tenThousandths(), 3000);
    EXPECT_EQ(a.value(), 0.3);   // the double sum 0.1 + 0.2 is 0.30000000000000004
    FixedPoint4 b;
    for (int i = 0; i < 20000; ++i)
        b.add(0.01);
    EXPECT_EQ(b.tenThousandths(), 2000000);
    FixedPoint4 c;
    // 12345678.5 ten-thousandths round to 12345679; the next amount, -0.5, rounds to -1.
    c.add(1234.56785);   // a fifth decimal rounds half away from zero
    c.add(-0.00005);
    EXPECT_EQ(c.tenThousandths(), 12345679 - 1);
    EXPECT_EQ(FixedPoint4().value(), 0.0);
}

}  // namespace
