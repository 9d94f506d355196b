#include "collection/engine/Rotinas.h"
#include "shell/Formatacao.h"

#include <gtest/gtest.h>

using namespace cv::collection;

namespace {

struct CasoFormatar {
    QString texto;
    int tamanho;
    bool esquerda;
    QChar preenchimento;
    QString esperado;
};

}  // namespace

TEST(BoletoFormatar, CamposDeLarguraFixa)
{
    const CasoFormatar casos[] = {
        {QStringLiteral("ação"), 6, true, u'0', "ACAO00"},
        {"  12 ", 5, false, u'0', "00012"},
        {"ABCDEFG", 3, false, u'0', "EFG"},
        {"ABCDEFG", 3, true, u'0', "ABC"},
        {"x?y", 3, true, u' ', "X Y"},
        {"12", 5, false, u'*', "   12"},
        {"12", 5, true, u'\0', "12   "},
        {"ab", 4, true, u'x', "ABXX"},   // the fill is upper-cased with the rest
        {"", 0, true, u'0', ""},
        {"", 3, false, u'0', "000"},
        {"\t\r\nAB\x01 ", 2, true, u' ', "AB"},   // control characters trimmed
        {"A\x01" "B", 3, true, u' ', "A B"},      // and blanked inside
        {"!\"#$%&'()*+,-./:;<=>@[\\]^_`{|}~", 31, true, u' ', "!\"#$%&'()*+,-./:;<=>@[\\]^_`{|}~"},
    };
    for (const CasoFormatar &c : casos)
        EXPECT_EQ(Formatar(c.texto, c.tamanho, c.esquerda, c.preenchimento), c.esperado)
            << c.texto.toStdString() << " " << c.tamanho;
}

TEST(BoletoFormatar, DobraDosAcentos)
{
    struct Caso {
        char16_t codigo;
        char esperado;
    };
    const Caso casos[] = {
        {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC4, 'A'}, {0xC7, 'C'},
        {0xC8, 'E'}, {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'}, {0xCC, 'I'}, {0xCD, 'I'},
        {0xCE, 'I'}, {0xCF, 'I'}, {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'},
        {0xD5, 'O'}, {0xD6, 'O'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'},
        // lower case first becomes its capital
        {0xE0, 'A'}, {0xE7, 'C'}, {0xE9, 'E'}, {0xED, 'I'}, {0xF1, 'N'}, {0xF5, 'O'}, {0xFC, 'U'},
        // everything else is a blank
        {0xC5, ' '}, {0xC6, ' '}, {0xD0, ' '}, {0xD7, ' '}, {0xD8, ' '}, {0xAA, ' '}, {0xBA, ' '},
        {0xE5, ' '}, {0xDF, ' '}, {0xB5, ' '}, {0x20AC, ' '}, {0xFF, ' '},
    };
    for (const Caso &c : casos) {
        const QString texto = QStringLiteral("X") + QChar(c.codigo) + QStringLiteral("X");
        EXPECT_EQ(Formatar(texto, 3, true, u' '), QStringLiteral("X") + QChar(c.esperado) + QStringLiteral("X"))
            << std::hex << int(c.codigo);
    }
}

TEST(BoletoDigitosVerificadores, Mod10)
{
    const std::pair<QString, QString> casos[] = {
        {"123", "0"}, {"12", "5"}, {"", "0"}, {"0", "0"}, {"9", "1"}, {"237912345", "4"},
    };
    for (const auto &[numero, digito] : casos)
        EXPECT_EQ(Mod10(numero), digito) << numero.toStdString();
}

TEST(BoletoDigitosVerificadores, Mod11)
{
    struct Caso {
        QString numero;
        int base;
        bool resto;
        QString esperado;
    };
    const Caso casos[] = {
        {"0019", 9, false, "1"},   // 9*2 + 1*3 = 21, remainder 10
        {"0019", 9, true, "10"},
        {"0", 9, false, "0"},      // remainder 0
        {"", 9, true, "0"},
        {"6", 9, false, "0"},      // 12: remainder 1
        {"6", 9, true, "1"},
        {"001", 9, false, "9"},
        {"237", 9, false, "2"},
        {"341", 9, false, "7"},
        {"104", 9, false, "0"},
        {"1111111111", 3, true, "3"},   // weights 2,3,2,3... sum 25
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Mod11(c.numero, c.base, c.resto), c.esperado) << c.numero.toStdString();
}

TEST(BoletoDigitosVerificadores, Mod11AjustadoCorrigeOTextoDoChamador)
{
    QString numero = "149";   // 9*2 + 4*3 + 1*4 = 34, remainder 1
    EXPECT_EQ(Mod11Ajustado(numero, 7, true), "6");
    EXPECT_EQ(numero, "140");

    QString semAjuste = "0019";
    EXPECT_EQ(Mod11Ajustado(semAjuste, 9, true), "10");
    EXPECT_EQ(semAjuste, "0019");
}

TEST(BoletoDigitosVerificadores, LetraEhErroDeConversaoComTextoEPosicao)
{
    const auto confere = [](const std::function<void()> &chamada) {
        try {
            chamada();
            ADD_FAILURE() << "no conversion error";
        } catch (const cv::shell::ErroDeConversao &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("'12A4' não é um valor inteiro válido (posição 3)"));
        }
    };
    confere([] { Mod10("12A4"); });
    confere([] { Mod11("12A4", 9, false); });
    confere([] {
        QString n = "12A4";
        Mod11Ajustado(n, 9, false);
    });
}

TEST(BoletoFormatarMascara, RegrasDaMascara)
{
    struct Caso {
        QString mascara, texto, esperado;
    };
    const Caso casos[] = {
        {"00\\.000\\.000\\/0000\\-00;0; ", "12345678000190", "12.345.678/0001-90"},
        {"000\\.000\\.000\\-00;0; ", "12345678901", "123.456.789-01"},
        {"00000\\-000;0; ", "1234", "1234 -   "},        // missing on the right
        {"!00000\\-000;0; ", "1234", "    1-234"},       // "!": missing on the left
        {"##\\-##;0;_", "12", "12-__"},
        {"0000\\-0;0; ", "123456789", "1234-5"},          // extra characters are dropped
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FormatarMascara(c.mascara, c.texto), c.esperado) << c.mascara.toStdString();
}

TEST(BoletoFatorVencimento, ContagemEVirada)
{
    const std::pair<QDate, QString> casos[] = {
        {QDate(1997, 10, 7), "0"},
        {QDate(1997, 10, 6), "-1"},
        {QDate(2000, 7, 3), "1000"},
        {QDate(2025, 2, 21), "9999"},
        {QDate(2025, 2, 22), "1000"},
        {QDate(2025, 2, 23), "1001"},
        {QDate(2049, 10, 13), "9999"},
        {QDate(2049, 10, 14), "1000"},
    };
    for (const auto &[dia, fator] : casos)
        EXPECT_EQ(FatorVencimento(Data::de(dia)), fator) << dia.toString(Qt::ISODate).toStdString();
    // The time of day never moves the factor.
    EXPECT_EQ(FatorVencimento(Data::de(QDateTime(QDate(2025, 2, 21), QTime(23, 59, 59)))), "9999");
    // The count itself, independently of the code: days between the two calendar dates.
    EXPECT_EQ(QDate(1997, 10, 7).daysTo(QDate(2025, 2, 21)), 9999);
    EXPECT_EQ(QDate(2025, 2, 22).daysTo(QDate(2049, 10, 14)), 9000);
}

TEST(BoletoValores, DinheiroEData)
{
    EXPECT_EQ(Dinheiro::deDouble(100.07).dezMilesimos(), 1000700);
    EXPECT_EQ(Dinheiro::deDouble(2.675).centavos(), 268);   // the decimal text, not the binary neighbour
    EXPECT_EQ(Dinheiro::deDezMilesimos(12345).centavos(), 123);
    EXPECT_EQ(Dinheiro::deDezMilesimos(12350).centavos(), 124);   // half away from zero
    EXPECT_EQ(Dinheiro::deDezMilesimos(-12350).centavos(), -124);
    EXPECT_EQ(Data::de(QDate(1899, 12, 30)).valor(), 0);
    EXPECT_TRUE(Data::de(QDate()).vazia());
    EXPECT_EQ(Data::de(QDate(2000, 7, 3)).valor(), 36710);
    const Data manha = Data::de(QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    const Data tarde = Data::de(QDateTime(QDate(2026, 1, 5), QTime(16, 30, 15)));
    EXPECT_LT(manha, tarde);   // same day, later time
    EXPECT_EQ(manha.dia(), tarde.dia());
    EXPECT_EQ(tarde.paraQDateTime(), QDateTime(QDate(2026, 1, 5), QTime(16, 30, 15)));
}
