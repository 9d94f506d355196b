/*
 * Checks the text scramblers against values worked by hand, against round trips and against a
 * second scrambler written out in the test. The tests run from fixed vectors to seeded output,
 * then to broken input, and end with the login and password pair packed into a single scrambled
 * text. The system key is shared state: the last test changes it and puts the default back, so
 * tests that use it do not depend on their order.
 */
#include "shell/Cifras.h"
#include "shell/Formatacao.h"
#include "platform/text/Windows1252.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace cv::shell;

// Lets googletest print a QString as quoted text when a comparison fails.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each output byte is the seed of the next. In the second vector 0x11 is 17, 17 xor 64 is 81, and
// 81 - 16 gives 65; the next byte is 19, 19 xor 65 is 82, and 82 - 17 gives 65 again.
TEST(CifrasTest, EmbaralhaKnownValues)
{
    // Worked by hand: seed 00, "A" (65) with key "@" (64): (0 + 65) mod 255 xor 64 = 1.
    EXPECT_EQ(Embaralha("D", "0001", "@"), "A");
    // Two key characters cycle: seed 16, "AAA" with "@A" -> 17, 19, 20.
    EXPECT_EQ(Embaralha("D", "10111314", "@A"), "AAA");
    EXPECT_EQ(Embaralha("D", "0001F", "@"), "A");             // a lone digit at the end is ignored
    EXPECT_EQ(Embaralha("D", "0001", "@").size(), 1);
    // The operation letter is case-sensitive, and an unknown one gives an empty text instead of
    // throwing.
    EXPECT_EQ(Embaralha("e", "abc", "@"), "");
    EXPECT_EQ(Embaralha("X", "abc", "@"), "");
}

TEST(CifrasTest, EmbaralhaScramblesWithASeedAndComesBack)
{
    const QString chave = ChaveDoSistema();
    const QString vazio = Embaralha("E", "", chave);
    // An empty text still gives the seed, two hex digits.
    EXPECT_EQ(vazio.size(), 2);
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{2}$").match(vazio).hasMatch());

    QByteArray todos;
    // The sum is taken mod 255, where 0 and 255 are the same, so neither of them is in the round
    // trip.
    for (int c = 1; c <= 254; ++c)
        todos.append(char(c));
    const QString texto = cv::text::fromWindows1252(todos);
    QSet<QString> saidas;
    for (int i = 0; i < 20; ++i) {
        const QString e = Embaralha("E", texto, chave);
        ASSERT_EQ(e.size(), 2 + 2 * texto.size());
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]+$").match(e).hasMatch());
        EXPECT_EQ(Embaralha("D", e, chave), texto);
        saidas.insert(e);
    }
    EXPECT_GT(saidas.size(), 1);   // the seed changes the text
    const QString acentos = QString::fromUtf8("SENHA çãé€");
    EXPECT_EQ(Embaralha("D", Embaralha("E", acentos, "k"), "k"), acentos);
}

TEST(CifrasTest, EmbaralhaDRejectsBrokenText)
{
    // A seed with no data after it is refused, as are an empty text and digits that are not hex.
    EXPECT_THROW(Embaralha("D", "AB", "@"), ErroDeConversao);
    EXPECT_THROW(Embaralha("D", "", "@"), ErroDeConversao);
    EXPECT_THROW(Embaralha("D", "ABZZ", "@"), ErroDeConversao);
}

// The scrambler whose output Embaralha16 reads: its key advances with what it writes.
QByteArray embaralhaPelaSaida(const QByteArray &plano, quint16 chave, int mult, int soma)
{
    QByteArray out;
    for (char ch : plano) {
        // The high byte of the key masks the character: "B" (0x42) under 0xB7E1 gives 0x42 xor
        // 0xB7 = 0xF5.
        const auto c = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ (chave >> 8));
        out.append(char(c));
        chave = quint16((chave + c) * mult + soma);
    }
    return out;
}

TEST(CifrasTest, Embaralha16ReadsTheOutputDrivenScrambler)
{
    const QByteArray plano("BANCO_CARROVELOX_01");
    const QByteArray guardado = embaralhaPelaSaida(plano, 0xB7E1, 52845, 22719);
    ASSERT_NE(guardado, plano);
    EXPECT_EQ(Embaralha16(cv::text::fromWindows1252(guardado), 0xB7E1, 52845, 22719),
              QString::fromLatin1(plano));
    EXPECT_EQ(Embaralha16("", 1, 2, 3), "");
    // Another key reads something else.
    EXPECT_NE(Embaralha16(cv::text::fromWindows1252(guardado), 0xB7E2, 52845, 22719),
              QString::fromLatin1(plano));
}

TEST(CifrasTest, SystemKeyIsASettingWithTheOldDefault)
{
    EXPECT_EQ(ChaveDoSistema(), "@KV@Dorbela@QWNPLZTE@");
    const QString credencial = CredencialEmbaralhada("MASTER", "segredo");
    // Login and password are padded to 15 characters each, so 30 characters give 60 hex digits
    // after the 2 of the seed.
    EXPECT_EQ(credencial.size(), 2 + 60);
    QString login, senha;
    ASSERT_TRUE(DesembaralhaCredencial(credencial, login, senha));
    EXPECT_EQ(login, "MASTER         ");
    EXPECT_EQ(senha, "segredo        ");

    DefineChaveDoSistema("outra");
    EXPECT_EQ(ChaveDoSistema(), "outra");
    // Success means only that the text has the right form: with another key the call still returns
    // true, but the login read is different.
    ASSERT_TRUE(DesembaralhaCredencial(credencial, login, senha));
    EXPECT_NE(login, "MASTER         ");                  // scrambled with the other key
    // An empty key brings the default back, which also leaves the shared key as the other tests
    // expect it.
    DefineChaveDoSistema("");
    EXPECT_EQ(ChaveDoSistema(), "@KV@Dorbela@QWNPLZTE@");
    EXPECT_FALSE(DesembaralhaCredencial("XYZ", login, senha));
    // Valid hex, but 5 characters cannot hold the 30 of a login and password.
    EXPECT_FALSE(DesembaralhaCredencial(Embaralha("E", "curto", ChaveDoSistema()), login, senha));
}

}  // namespace
