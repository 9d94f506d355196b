/*
 * Table-driven checks of the text helpers that build and clean fixed-width fields: zero and blank
 * padding, amounts with and without a decimal comma, digit extraction, accent removal and
 * delimiter copies. The helpers take a value and give back a string, so most cases are an input
 * beside its exact expected text. Bad numbers surface in two ways: IncrementaComZeros throws
 * ErroDeConversao, while TiraZerosAEsquerda reports through the message sink and still returns a
 * result.
 */
#include "shell/Formatacao.h"
#include "platform/ui/MessageSink.h"

#include <gtest/gtest.h>

using namespace cv::shell;

// It has to stand in the global namespace, where QString lives, because gtest finds PrintTo by
// argument-dependent lookup; with it a failed comparison shows the text in quotes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(FormatacaoTest, ZeroFilledNumbersAreNeverCut)
{
    // Width is a minimum, not a limit: 1234567 in a field of 6 keeps its 7 digits. Padding goes in
    // front of the finished text, sign included, so 5 - 10 = -5 in 4 places reads 00-5.
    struct Case {
        QString got, expected;
    } cases[] = {
        {IncrementaComZeros("", 1, 6), "000001"},
        {IncrementaComZeros("000099", 1, 6), "000100"},
        {IncrementaComZeros("1234567", 0, 6), "1234567"},
        {IncrementaComZeros("  42", 0, 5), "00042"},
        {IncrementaComZeros("+7", 0, 3), "007"},
        {IncrementaComZeros("5", -10, 4), "00-5"},          // zeros in front of the sign
        {IncrementaComZeros("999999999999", 1, 12), "1000000000000"},
        {ZerosAEsquerda("", 3), "000"},
        {ZerosAEsquerda("A1", 4), "00A1"},
        {ZerosAEsquerda(" 1", 3), "0 1"},
        {InteiroComZeros(42, 5), "00042"},
        {InteiroComZeros(-5, 4), "00-5"},
        {EspacosADireita("ABCDEF", 4), "ABCDEF"},
        {EspacosADireita("", 3), "   "},
        {EspacosADireita("ab", 4), "ab  "},
        {EspacosAEsquerda("ab", 4), "  ab"},
        {EspacosAntes("abcdef", 2), "  abcdef"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(FormatacaoTest, IncrementaComZerosRejectsWhatIsNotAnInteger)
{
    // Leading blanks and a plus sign are accepted above, but a trailing blank is not. The twenty
    // nines do not fit a 64-bit integer.
    for (const char *bad : {"12a", "1 ", "1.5", "abc", "-", "99999999999999999999"})
        EXPECT_THROW(IncrementaComZeros(bad, 0, 6), ErroDeConversao) << bad;
    // The text itself is the largest signed 64-bit value and converts; adding 1 must throw instead
    // of wrapping to a negative number.
    EXPECT_THROW(IncrementaComZeros("9223372036854775807", 1, 6), ErroDeConversao);
}

TEST(FormatacaoTest, AmountsAsImpliedDecimalAndPrintedFields)
{
    // One value goes through both layouts. With 2 decimals 12.5 becomes 1250, zero-filled to 9
    // places, or 12,50 after four blanks. 0.125 is an exact tie in binary and goes up to 0,13.
    struct Case {
        int largura, decimais;
        double valor;
        const char *semPonto, *comEspacos;
    } cases[] = {
        {9, 2, 12.5, "000001250", "    12,50"},
        {13, 3, 1234.567, "0000001234567", "     1234,567"},
        {5, 0, 123, "00123", "  123"},
        {9, 2, -12.5, "0000-1250", "   -12,50"},
        {13, 2, 0, "0000000000000", "         0,00"},
        {9, 2, 1234.5, "000123450", "  1234,50"},
        {9, 2, 0.125, "000000013", "     0,13"},
        {4, 2, 123456.78, "12345678", "123456,78"},          // too big: whole, longer than the field
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ValorSemPonto(c.largura, c.decimais, c.valor), QString(c.semPonto)) << c.valor;
        EXPECT_EQ(ValorComEspacos(c.largura, c.decimais, c.valor), QString(c.comEspacos)) << c.valor;
    }
}

TEST(FormatacaoTest, CleanUp)
{
    EXPECT_EQ(SoNumeros("99.999.999/9999-99"), "99999999999999");
    EXPECT_EQ(SoNumeros(""), "");
    EXPECT_EQ(ApenasDigitos("a1b2"), "12");
    EXPECT_EQ(ExtraiDigitos("(11) 5555-1234"), "1155551234");
    // Starts with text in it to show that the call leaves only the new digits behind.
    QString r = "lixo";
    AcrescentaDigitos("x9y8", r);
    EXPECT_EQ(r, "98");
    EXPECT_EQ(RemoveCaracteres("12.345-6/7 8", " ./-"), "12345678");
    EXPECT_EQ(TiraEspacosAEsquerda("  a b  "), "a b  ");
    EXPECT_EQ(TiraEspacosADireita("  a b  "), "  a b");
    EXPECT_EQ(TiraEspacosAEsquerda("\ta "), "\ta ");      // only the blank
    // A field of zeros ends up empty here, whereas TiraZerosAEsquerda keeps one zero.
    EXPECT_EQ(TiraZerosIniciais("000"), "");
    EXPECT_EQ(TiraZerosIniciais("00120"), "120");
    EXPECT_EQ(RemoveAcentos(QString::fromUtf8("AÇÃO")), "ACAO");
    EXPECT_EQ(RemoveAcentos(QString::fromUtf8("São João")), "Sao Joao");
    // capitals of a to z only, as the old reports' UpperCase gave them
    EXPECT_EQ(MaiusculasAZ(QString::fromUtf8("liquidação em cartório 15")), QString::fromUtf8("LIQUIDAçãO EM CARTóRIO 15"));
    EXPECT_EQ(MaiusculasAZ(QString()), QString());
    // The start position counts from 1 and the delimiter is left out; without a delimiter the copy
    // runs to the end.
    EXPECT_EQ(CopiaAteDelimitador("01 - Nome", 1, u'-'), "01 ");
    EXPECT_EQ(CopiaAteDelimitador("a-b-c", 3, u'-'), "b");
    EXPECT_EQ(CopiaAteDelimitador("abc", 2, u'x'), "bc");
    EXPECT_EQ(CopiaAteDelimitador("   ", 1, u'-'), "");
}

TEST(FormatacaoTest, TiraZerosAEsquerdaKeepsOneZeroAndComplainsAboutLetters)
{
    // The helper is not handed the sink, so it must exist before the calls to collect what they
    // report.
    cv::ui::RecordingMessageSink sink;
    EXPECT_EQ(TiraZerosAEsquerda("000123"), "123");
    EXPECT_EQ(TiraZerosAEsquerda("0000"), "0");
    EXPECT_EQ(TiraZerosAEsquerda("000"), "0");
    EXPECT_EQ(TiraZerosAEsquerda(" 0012 "), "12");
    EXPECT_EQ(TiraZerosAEsquerda(""), "");
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(TiraZerosAEsquerda("00A1"), "A1");
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Não foi possível extrair os zeros do campo recebido ..."));
}

}  // namespace
