/*
 * Checks check-digit routines against small numbers whose weighted sums can be worked out by hand.
 * The fixed-weight routines share one signature and run from a single table; the cycling modulo 11
 * routine also takes a highest weight and a flag for the plain remainder, and may change the
 * number it is given. Input of the wrong length or with a character that is not a digit must throw
 * instead of giving a digit.
 */
#include "shell/DigitoVerificador.h"
#include "shell/Formatacao.h"

#include <gtest/gtest.h>

using namespace cv::shell;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(DigitoVerificadorTest, FixedWeightDigits)
{
    // For 00000016 the first digit is 6, because 6x2=12 counts as 3 and 1x1 makes 4. The second
    // sum is 6x2 + 6x3 + 1x4 = 34, remainder 1, so the 6 becomes 7. The new sum is 36, remainder
    // 3, and 11-3 gives 8: "78".
    struct Case {
        QString (*rotina)(const QString &);
        const char *numero, *digito;
    } cases[] = {
        {DigitoModulo10, "0", "0"},
        {DigitoModulo10, "1", "8"},
        {DigitoModulo10, "5", "9"},                         // 10 counts as 1
        {DigitoModulo10, "123", "0"},
        {DigitoModulo10, "261533", "4"},
        {DigitoModulo10De20, "00000000000000000001", "8"},
        {DigitoModulo10De20, "10000000000000000000", "9"},
        {DigitoModulo10De20, "00000000000000000009", "1"},  // 18 counts as 9
        {DigitoModulo11De14, "00000000000000", "0"},
        {DigitoModulo11De14, "00000000000001", "9"},
        {DigitoModulo11De14, "00000000000006", "0"},        // remainder 1
        {DigitoModulo11De8, "00000000", "1"},               // remainder 0
        {DigitoModulo11De8, "00000006", "0"},               // remainder 1
        {DigitoModulo11De8, "00000001", "9"},
        {DigitoNossoNumeroP, "0000000000006", "P"},         // remainder 1
        {DigitoNossoNumeroP, "0000000000000", "0"},
        {DigitoNossoNumeroP, "0000000000001", "9"},
        {DigitoDuploNossoNumero, "00000001", "83"},         // total 2 gives 10 - 2
        {DigitoDuploNossoNumero, "00000000", "00"},
        {DigitoDuploNossoNumero, "00000005", "90"},
        {DigitoDuploNossoNumero, "00000020", "89"},
        {DigitoDuploNossoNumero, "00000016", "78"},         // remainder 1 bumps the first digit 6
        {DigitoDuploNossoNumero, "00000019", "02"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.rotina(c.numero), QString(c.digito)) << c.numero;
}

TEST(DigitoVerificadorTest, Modulo11CyclesWeightsAndBumpsTheNumber)
{
    struct Case {
        const char *numero;
        int pesoMaximo;
        bool restoDireto;
        const char *digito, *numeroDepois;
    } cases[] = {
        {"0000001", 9, false, "9", "0000001"},
        {"1000000", 7, false, "9", "1000000"},     // weights 2..7 then 2 again
        {"1000000", 9, false, "3", "1000000"},
        {"0000005", 9, true, "10", "0000005"},     // the plain remainder
        {"0000006", 9, false, "8", "0000007"},     // remainder 1: last digit bumped
        {"0000006", 9, true, "8", "0000007"},      // ... and no longer the plain remainder
        {"0000000", 9, false, "0", "0000000"},
    };
    for (const Case &c : cases) {
        // A fresh variable for each case, since the routine works on the caller's string and may
        // rewrite its last digit. With 0000006 the sum 12 leaves 1, so the number becomes 0000007
        // and 14 leaves 3, giving 8.
        QString numero = c.numero;
        EXPECT_EQ(DigitoModulo11(numero, c.pesoMaximo, c.restoDireto), QString(c.digito)) << c.numero;
        EXPECT_EQ(numero, QString(c.numeroDepois));
    }
    QString nove = "0000099";   // remainder 1 on a last 9: it becomes 0, nothing carries
    // 9x2 + 9x3 = 45 leaves 1. With the last digit at 0 the sum is 27, which leaves 5, and 11-5
    // gives 6.
    EXPECT_EQ(DigitoModulo11(nove, 9, false), "6");
    EXPECT_EQ(nove, "0000090");
}

TEST(DigitoVerificadorTest, ShortOrNonNumericInputThrows)
{
    // The lengths are strict for the fixed-size routines: a short number is not padded with zeros.
    // In the free-length routine a blank in the middle is refused too.
    EXPECT_THROW(DigitoModulo11De8("123"), ErroDeConversao);
    EXPECT_THROW(DigitoModulo11De8("1234567a"), ErroDeConversao);
    EXPECT_THROW(DigitoModulo10De20("1234"), ErroDeConversao);
    EXPECT_THROW(DigitoModulo10("12 3"), ErroDeConversao);
}

}  // namespace
