/*
 * Pins the column positions that ConverteNotfis gives to a single line of a NOTFIS file. The tests
 * build a line from fixed-width parts, pass it with a version and a fixed current day, and compare
 * the result by position. The version and the first three characters choose the conversion: a
 * known record comes back padded with blanks to at least 240 characters, an unknown one as an
 * empty string. Filling fields with different letters makes a shifted or cut field visible.
 */
#include "shell/Notfis.h"

#include <gtest/gtest.h>

using namespace cv::shell;

// Must stay in the global namespace, where QString lives: GoogleTest finds PrintTo by argument
// lookup and would miss it inside the unnamed namespace.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QDate kHoje(2026, 2, 5);

QString campo(char c, int n) { return QString(n, QChar(c)); }

TEST(NotfisTest, Record010KeepsItsPositions)
{
    QString linha = "010";
    // i is the column counted from 1, so the line ends up 225 characters long. The letters change
    // from column to column, which exposes a shift.
    for (int i = 4; i <= 225; ++i)
        linha += QChar(u'A' + i % 26);
    const QString r = ConverteNotfis("NOTFIS 1.0", linha, kHoje);
    ASSERT_EQ(r.size(), 240);
    EXPECT_TRUE(r.startsWith("310"));
    EXPECT_EQ(r.mid(3, 217), linha.mid(3, 217));
    // The input has letters up to column 225, so blanks from 221 on mean that its last five
    // characters are dropped.
    EXPECT_EQ(r.right(20), QString(20, ' '));
}

TEST(NotfisTest, SmallFileConverted)
{
    // Header 000: sender (4-38), receiver (39-73), date (74-79), time (80-83), id (84-95).
    const QString h = "000" + campo('R', 35) + campo('D', 35) + "050226" + "1430" + "NOT050201234";
    // 011: CNPJ, IE, address, city, CEP, area code, date, name.
    const QString e = "011" + campo('C', 14) + campo('I', 15) + campo('E', 35) + campo('M', 35)
                      + campo('Z', 9) + campo('A', 9) + "311225" + campo('N', 35);
    // 017: six values of 15.
    const QString t = "017" + campo('1', 15) + campo('2', 15) + campo('3', 15) + campo('4', 15)
                      + campo('5', 15) + campo('6', 15);
    const QString esperadoH = ("000" + campo('R', 35) + campo('D', 35) + "050226" + "1430"
                               + "NOT050201234").leftJustified(240);
    // Two things move the fields: five blanks go in after the address, and the date grows from six
    // digits to eight. 311225 becomes 31122025.
    const QString esperadoE = ("311" + campo('C', 14) + campo('I', 15) + campo('E', 35) + "     "
                               + campo('M', 35) + campo('Z', 9) + campo('A', 9) + "31122025"
                               + campo('N', 35) + "     ").leftJustified(240);
    const QString esperadoT = ("318" + campo('1', 15) + campo('2', 15) + campo('3', 15)
                               + campo('4', 15) + campo('5', 15) + campo('6', 15)).leftJustified(240);
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", h, kHoje), esperadoH);
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", e, kHoje), esperadoE);
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", t, kHoje), esperadoT);
}

TEST(NotfisTest, Record011WithoutDateTakesToday)
{
    const QString e = "011" + campo('C', 14) + campo('I', 15) + campo('E', 35) + campo('M', 35)
                      + campo('Z', 9) + campo('A', 9) + "000000" + campo('N', 35);
    const QString r = ConverteNotfis("NOTFIS 1.0", e, kHoje);
    // The widths add up to 125, counting the five blanks inserted after the address.
    EXPECT_EQ(r.mid(3 + 14 + 15 + 35 + 5 + 35 + 9 + 9, 8), "05022026");
    // Two-digit years around the current one.
    QString antigo = e;
    // In the input the date starts at 120, because those five blanks are not there yet.
    antigo.replace(120, 6, "010199");
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", antigo, kHoje).mid(125, 8), "01011999");
}

TEST(NotfisTest, Record013ShiftsItsDateAndRejectsBadOnes)
{
    // The parts before the date add up to 40, the index where the loop below writes its bad dates.
    // 29 February 2024 is a real day and must pass.
    QString n = "013" + campo('n', 15) + campo('s', 7) + "abcd" + campo('o', 3) + campo('x', 8)
                + "290224" + campo('v', 104);
    const QString r = ConverteNotfis("NOTFIS 1.0", n, kHoje);
    EXPECT_TRUE(r.startsWith("313" + campo('n', 15) + campo('s', 7) + "abcd" + campo('o', 3)
                             + campo('x', 8) + "29022024" + campo('v', 15)));
    // Zeros mean today in record 011 but are an error here. 300224 has the right form but no such
    // day exists, and 99AB99 is not a number.
    for (const char *ruim : {"000000", "300224", "99AB99"}) {
        QString m = n;
        m.replace(40, 6, ruim);
        EXPECT_THROW(ConverteNotfis("NOTFIS 1.0", m, kHoje), ErroDeData) << ruim;
    }
}

TEST(NotfisTest, IdentifiersAndVersions)
{
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", "999 trailer", kHoje), "");
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", "", kHoje), "");
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", "310abc", kHoje), "");   // already 3.1
    const QString r314 = ConverteNotfis("NOTFIS 3.1", "314xyz", kHoje);
    EXPECT_EQ(r314, QString("314xyz").leftJustified(240));
    // Padding never cuts: a line of 250 characters keeps its length.
    EXPECT_EQ(ConverteNotfis("NOTFIS 3.1", QString(250, '3').replace(0, 3, "318"), kHoje).size(), 250);
    EXPECT_EQ(ConverteNotfis("NOTFIS 3.1", "320abc", kHoje), "");
    EXPECT_EQ(ConverteNotfis("NOTFIS 3.1", "010abc", kHoje), "");
    EXPECT_EQ(ConverteNotfis("NOTFIS 5.0", "000abc", kHoje), "");
    // A short line: the parts come out shorter, still padded to 240.
    EXPECT_EQ(ConverteNotfis("NOTFIS 1.0", "017ABC", kHoje), QString("318ABC").leftJustified(240));
}

}  // namespace
