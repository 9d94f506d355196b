// The file's routines against the tables they stand for; the state registrations against
// check digits worked out here, by a routine of the test's own over each mask's published
// weights and rule, so that a slip in the production table shows.
#include "tax/sintegra/FuncoesSintegra.h"

#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <gtest/gtest.h>

#include <vector>

using namespace cv::tax::sintegra;

// Both fillers give a text of exactly the asked width: a short one is padded on the named side, a
// long one is cut at its right end whichever side is filled. So "1234567" at width 6 gives
// "123456" and not "234567", and an empty text becomes all padding.
TEST(FuncoesSintegra, fillsCutKeepingTheLeftmostCharacters)
{
    EXPECT_EQ(PreencheAEsquerda(QStringLiteral("1234"), u'0', 6), QStringLiteral("001234"));
    EXPECT_EQ(PreencheAEsquerda(QStringLiteral("1234567"), u'0', 6), QStringLiteral("123456"));
    EXPECT_EQ(PreencheADireita(QStringLiteral("AB"), u' ', 4), QStringLiteral("AB  "));
    EXPECT_EQ(PreencheADireita(QStringLiteral("ABCDEF"), u' ', 4), QStringLiteral("ABCD"));
    EXPECT_EQ(PreencheADireita(QString(), u'0', 3), QStringLiteral("000"));
}

TEST(FuncoesSintegra, codesOfTheEnumerations)
{
    // Codes are joined before they are compared, so one expected string covers a whole enumeration
    // and also fails if two codes are swapped.
    EXPECT_EQ(CodigoNatureza(TCodIdentificaOper::opeInterestaduais) + CodigoNatureza(TCodIdentificaOper::opeInterestSubTributaria)
                  + CodigoNatureza(TCodIdentificaOper::opeTotal),
              QStringLiteral("213"));
    EXPECT_EQ(CodigoFinalidade(TCodFinalidade::finNormal) + CodigoFinalidade(TCodFinalidade::finRetificacaoTotal)
                  + CodigoFinalidade(TCodFinalidade::finRetificacaoAditiva) + CodigoFinalidade(TCodFinalidade::finDesfazimento),
              QStringLiteral("1235"));
    EXPECT_EQ(CodigoModeloECF(TModDocumento::modMaqRegistradora) + CodigoModeloECF(TModDocumento::modPDV) + CodigoModeloECF(TModDocumento::modECF),
              QStringLiteral("2B2C2D"));
    EXPECT_EQ(CodigoEmitente(TTipoEmitente::tpeProprio) + CodigoEmitente(TTipoEmitente::tpeTerceiros), QStringLiteral("PT"));
    EXPECT_EQ(CodigoSituacao(TSitNotaFiscal::nfNormal) + CodigoSituacao(TSitNotaFiscal::nfCancelado) + CodigoSituacao(TSitNotaFiscal::nfExtNormal)
                  + CodigoSituacao(TSitNotaFiscal::nfExtCancelado),
              QStringLiteral("NSEX"));
    EXPECT_EQ(CodigoModalidadeFrete(TModalidadeFrete::frCIF) + CodigoModalidadeFrete(TModalidadeFrete::frFOB) + CodigoModalidadeFrete(TModalidadeFrete::frOUTRO),
              QStringLiteral("120"));
    EXPECT_EQ(CodigoTipoPosse(TTipoPosse::tpo1) + CodigoTipoPosse(TTipoPosse::tpo2) + CodigoTipoPosse(TTipoPosse::tpo3), QStringLiteral("123"));
    // A number outside the enumeration, forced in by a cast, must give an empty text rather than
    // some neighbour's code.
    EXPECT_TRUE(CodigoSituacao(TSitNotaFiscal(9)).isEmpty());
}

TEST(FuncoesSintegra, statesCfopCstAndSeriesTables)
{
    int estados = 0;
    // All 676 pairs of capital letters are tried and each accepted one adds 1 through the bool, so
    // a missing state or an extra one changes the total.
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            estados += EstadoValido(QString(QChar(a)) + QChar(b));
    EXPECT_EQ(estados, 27);
    // The lookup neither upper-cases nor shortens its argument: "sp" and "SPX" fail although "SP"
    // is a state.
    for (const char *uf : {"sp", "EX", "", "SPX"})
        EXPECT_FALSE(EstadoValido(QString::fromLatin1(uf))) << uf;

    // The sizes are pinned because the samples below touch only a few entries; a row lost or added
    // elsewhere in either table shows here.
    EXPECT_EQ(quantidadeDeCfops(), 523);
    EXPECT_EQ(quantidadeDeCsts(), 33);
    // The flag is the expected answer for all three loops below, the tax situation codes and the
    // series included, not for the CFOP alone.
    struct Caso { const char *codigo; bool cfop; };
    // Codes are compared as they come: "5.353" fails on its dot although "5353" is in the table.
    for (const Caso &c : {Caso{"5353", true}, {"5.353", false}, {"1101", true}, {"1949", true}, {"2111", true}, {"6353", true},
                          {"7949", true}, {"7101", true}, {"7102", true}, {"1103", false}, {"2403", true}, {"2402", false},
                          {"6203", false}, {"5921", true}, {"5930", false}, {"", false}})
        EXPECT_EQ(CFOPValido(QString::fromLatin1(c.codigo)), c.cfop) << c.codigo;
    for (const Caso &c : {Caso{"060", true}, {"060 ", false}, {"290", true}, {"041", true}, {"300", false}, {"042", false}})
        EXPECT_EQ(CSTValido(QString::fromLatin1(c.codigo)), c.cfop) << c.codigo;
    // An empty series is valid, but a letter prefix without a number is not: "U" and "UU" fail
    // where "U1" and "UU1" pass. "U0" shows that a zero does not serve as the number, and "1234"
    // is too long.
    for (const Caso &c : {Caso{"", true}, {"1", true}, {"U1", true}, {"E12", true}, {"U", false}, {"B1", false}, {"UU", false},
                          {"U0", false}, {"1234", false}, {"UU1", true}, {"A1", false}})
        EXPECT_EQ(SerieValida(QString::fromLatin1(c.codigo)), c.cfop) << c.codigo;
}

TEST(FuncoesSintegra, postalCodesByStateRange)
{
    struct Caso { const char *cep, *uf; bool valido; };
    // The hyphen is optional, but eight digits must remain and fall in the state's range.
    // "ABC12345" is refused instead of being read as its digits, an empty code passes, and
    // 70000000 belongs to two states' ranges, so a code does not determine its state.
    const Caso casos[] = {
        {"01310-100", "SP", true}, {"01310100", "SP", true}, {"20000-000", "SP", false}, {"20000-000", "RJ", true},
        {"01310", "SP", false}, {"ABC", "SP", false}, {"ABC12345", "SP", false}, {"69300000", "RR", true},
        {"69300000", "AM", false}, {"70000000", "GO", true}, {"70000000", "DF", true}, {"99999999", "RS", true},
        {"", "SP", true}, {"00999000", "SP", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(CEPValido(QString::fromLatin1(c.cep), QString::fromLatin1(c.uf)), c.valido) << c.cep << " " << c.uf;
}

TEST(FuncoesSintegra, numbersWithImpliedDecimals)
{
    struct Caso { const char *texto; int decimais; double valor; };
    // Separators and letters are dropped and the remaining digits are divided by the power of ten,
    // so a typed comma does not set the scale: "7,5" with 2 decimals is 75 / 100 = 0.75, while
    // "T17,00" is 1700 / 100 = 17. No digits at all gives zero.
    const Caso casos[] = {{"1700", 2, 17.0}, {"0700", 2, 7.0}, {"F", 2, 0.0}, {"7,5", 2, 0.75}, {"", 2, 0.0},
                          {"5", 2, 0.05}, {"12345", 3, 12.345}, {"1.234", 0, 1234.0}, {"T17,00", 2, 17.0}};
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(TextoParaValor(QString::fromUtf8(c.texto), c.decimais), c.valor) << c.texto;
    // A hyphen between digits is not dropped like the comma; the text is refused with an exception
    // instead of being read as 12.
    EXPECT_THROW(TextoParaValor(QStringLiteral("1-2"), 2), cv::shell::ErroDeConversao);
}

namespace {

// One check of a mask as published: weights over the registration's digits (left to right,
// 0 where a digit does not count), the rule, the divisor and which digit it gives.
struct Conta {
    // Needs one weight for each digit of the mask, check places included, since the sum below
    // indexes it by digit position without a bounds check.
    std::vector<int> pesos;
    char regra;
    int divisor;
    int digito;   // 0-based among the digits
};
struct MascaraPublicada {
    const char *uf;
    const char *base;   // the digits, check places as '?'
    // The digit given when the rule's result is above 10; under rule '1' it also enters the sum.
    int especial;
    std::vector<Conta> contas;
};

int digitoPublicado(const Conta &c, int especial, const QString &digitos)
{
    // Both sums are built in one pass and the rule picks one. For "01234567" with the weights 9
    // down to 2 the plain sum is 112; 112 % 11 is 2, and rule 'E' gives 11 - 2 = 9.
    int soma = 0, somaDosAlgarismos = 0;
    for (int i = 0; i < digitos.size(); ++i) {
        const int p = c.pesos[size_t(i)] * (digitos[i].unicode() - u'0');
        soma += p;
        // Taking 9 from a two-digit product adds its digits, as 12 becomes 3. This holds up to 18,
        // which is enough for the weights 1 and 2 of the one mask using rule '2'.
        somaDosAlgarismos += p >= 10 ? p - 9 : p;
    }
    int v = 0;
    switch (c.regra) {
    case 'E': v = c.divisor - soma % c.divisor; break;         // divisor minus the remainder
    case 'D': v = soma % c.divisor; break;                     // the remainder
    case '0': v = (10 * soma) % c.divisor; break;              // ten times the sum
    case '1': v = c.divisor - (soma + 5 + 4 * especial) % c.divisor; break;
    case '2': v = c.divisor - somaDosAlgarismos % c.divisor; break;
    }
    // Subtracting from the divisor can leave 10 or 11, which are not digits. 10 becomes 0; 11,
    // reached when the sum is a multiple of 11, becomes the mask's special digit.
    return v < 10 ? v : v == 10 ? 0 : especial;
}

QString comDigitos(const MascaraPublicada &m)
{
    // Zero stands in the check places until they are computed.
    QString d = QString::fromLatin1(m.base).replace(u'?', u'0');
    // The order of the checks matters, because a later one may weigh a digit set by an earlier
    // one. Bahia's last digit comes first: "123456" sums 77, giving 3, and that 3 enters the other
    // sum, 98 + 6 = 104, giving 6, so the result is "12345663".
    for (const Conta &c : m.contas)
        d[c.digito] = QChar(u'0' + digitoPublicado(c, m.especial, d));
    return d;
}

// The final 0 keeps the check digit out of its own sum, so the same weights serve to compute a
// digit and to verify one.
const std::vector<int> k9a2{9, 8, 7, 6, 5, 4, 3, 2, 0};

const std::vector<MascaraPublicada> &mascaras()
{
    // A state with several masks has several rows, and CNPJ and CPF are listed as if they were
    // states because the routine under test takes them in the same argument.
    static const std::vector<MascaraPublicada> m = {
        {"AC", "01234567?", 0, {{k9a2, 'E', 11, 8}}},
        {"AC", "01234567890??", 0, {{{4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 11}, {{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 12}}},
        {"AL", "24012345?", 0, {{k9a2, '0', 11, 8}}},
        {"AP", "03012345?", 0, {{k9a2, '1', 11, 8}}},
        {"AP", "03017500?", 1, {{k9a2, '1', 11, 8}}},
        {"AP", "03912345?", 0, {{k9a2, 'E', 11, 8}}},
        {"AM", "04123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"BA", "123456??", 0, {{{7, 6, 5, 4, 3, 2, 0, 0}, 'E', 10, 7}, {{8, 7, 6, 5, 4, 3, 0, 2}, 'E', 10, 6}}},
        {"BA", "623456??", 0, {{{7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 7}, {{8, 7, 6, 5, 4, 3, 0, 2}, 'E', 11, 6}}},
        {"CE", "01234567?", 0, {{k9a2, 'E', 11, 8}}},
        {"DF", "07312345678??", 0, {{{4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 11}, {{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 12}}},
        {"ES", "08123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"GO", "10987654?", 1, {{k9a2, 'E', 11, 8}}},
        {"GO", "15123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"MA", "12345678?", 0, {{k9a2, 'E', 11, 8}}},
        {"MT", "1234567890?", 0, {{{3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 10}}},
        {"MS", "28123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"MG", "06210123456??", 0, {{{1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 0, 0}, '2', 10, 11}, {{3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 12}}},
        {"PA", "15123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"PB", "16123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"PR", "12345678??", 0, {{{3, 2, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 8}, {{4, 3, 2, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 9}}},
        {"PE", "1812345678901?", 1, {{{5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 13}}},
        {"PI", "19123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"RJ", "7123456?", 0, {{{2, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 7}}},
        {"RN", "20012345?", 0, {{k9a2, '0', 11, 8}}},
        {"RS", "024123456?", 0, {{{2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 9}}},
        {"RO", "10112345?", 1, {{{0, 0, 0, 6, 5, 4, 3, 2, 0}, 'E', 11, 8}}},
        {"RO", "0000000062521?", 0, {{{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 13}}},
        {"RR", "24123456?", 0, {{{1, 2, 3, 4, 5, 6, 7, 8, 0}, 'D', 9, 8}}},
        {"SC", "25104083?", 0, {{k9a2, 'E', 11, 8}}},
        {"SP", "11004249?11?", 0, {{{1, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0, 0}, 'D', 11, 8}, {{3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'D', 11, 11}}},
        {"SP", "11004249?113", 0, {{{1, 3, 4, 5, 6, 7, 8, 10, 0, 0, 0, 0}, 'D', 11, 8}}},
        {"SE", "27123456?", 0, {{k9a2, 'E', 11, 8}}},
        {"TO", "2901123456?", 0, {{{9, 8, 0, 0, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 10}}},
        {"CNPJ", "112223330001??", 0, {{{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 12}, {{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 13}}},
        {"CPF", "123456789??", 0, {{{10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 0}, 'E', 11, 9}, {{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0}, 'E', 11, 10}}},
    };
    return m;
}

// Whether some published mask of the state, worked out here, takes these digits.
bool aceitaPorAlgumaMascara(const char *uf, const QString &digitos)
{
    for (const MascaraPublicada &m : mascaras()) {
        // Only the state and the length choose a mask; its fixed leading digits are not compared.
        // That makes this helper broad, so a number it refuses fails the check digits of every
        // mask of that length.
        if (qstrcmp(m.uf, uf) != 0 || int(qstrlen(m.base)) != digitos.size())
            continue;
        QString d = digitos;
        bool ok = true;
        for (const Conta &c : m.contas)
            ok = ok && digitoPublicado(c, m.especial, d) == d[c.digito].unicode() - u'0';
        if (ok)
            return true;
    }
    return false;
}

}  // namespace

TEST(InscEstadualValida, everyMaskTakesItsPublishedCheckDigitsAndRefusesAnother)
{
    // Guards the loop below against a row dropped from the table, which would otherwise pass
    // unnoticed.
    ASSERT_EQ(mascaras().size(), 36u);
    for (const MascaraPublicada &m : mascaras()) {
        const QString certa = comDigitos(m);
        const QString uf = QString::fromLatin1(m.uf);
        EXPECT_TRUE(InscEstadualValida(certa, uf)) << m.uf << " " << qPrintable(certa);
        // A check digit changed (the last one first) to one no mask of the state takes: Sao
        // Paulo's twelfth digit never qualifies, its second mask ignoring it.
        QString errada;
        // Both loops stop at the first candidate that no mask takes. For Sao Paulo the nine
        // changes of the twelfth digit all fail to qualify, and the ninth digit going from 0 to 1
        // does.
        for (auto c = m.contas.rbegin(); c != m.contas.rend() && errada.isEmpty(); ++c)
            for (int k = 1; k < 10 && errada.isEmpty(); ++k) {
                QString candidata = certa;
                // Adding 1 to 9 modulo 10 visits every digit other than the right one.
                candidata[c->digito] = QChar(u'0' + (certa[c->digito].unicode() - u'0' + k) % 10);
                if (!aceitaPorAlgumaMascara(m.uf, candidata))
                    errada = candidata;
            }
        // Without a wrong number the refusal below would be tested on an empty text, which is
        // refused anyway.
        ASSERT_FALSE(errada.isEmpty()) << m.uf;
        EXPECT_FALSE(InscEstadualValida(errada, uf)) << m.uf << " " << qPrintable(errada);
    }
}

TEST(InscEstadualValida, punctuationDigitCountsExemptAndSaoPauloSecondMask)
{
    // Punctuation is skipped before the digits are counted.
    EXPECT_TRUE(InscEstadualValida(QStringLiteral("110.042.490.114"), QStringLiteral("SP")));
    EXPECT_TRUE(InscEstadualValida(QStringLiteral("11.222.333/0001-81"), QStringLiteral("CNPJ")));
    EXPECT_TRUE(InscEstadualValida(QStringLiteral("123.456.789-09"), QStringLiteral("CPF")));
    EXPECT_FALSE(InscEstadualValida(QStringLiteral("1100424901140"), QStringLiteral("SP"))) << "one digit more than every mask";
    EXPECT_FALSE(InscEstadualValida(QStringLiteral("11004249011"), QStringLiteral("SP"))) << "one digit fewer";
    EXPECT_TRUE(InscEstadualValida(QStringLiteral("ISENTO"), QStringLiteral("SP")));
    // The exempt word is trimmed and is accepted before the state matters: "XX" is no state, and a
    // number given with it is refused further down.
    EXPECT_TRUE(InscEstadualValida(QStringLiteral("  ISENTO "), QStringLiteral("XX")));
    EXPECT_FALSE(InscEstadualValida(QStringLiteral("isento"), QStringLiteral("SP")));
    EXPECT_FALSE(InscEstadualValida(QStringLiteral("110042490114"), QStringLiteral("XX")));
    EXPECT_FALSE(InscEstadualValida(QString(), QStringLiteral("SP")));
    // Only the first 30 characters are read: digits past them do not count.
    EXPECT_TRUE(InscEstadualValida(QStringLiteral("110042490114") + QString(18, u'-') + QStringLiteral("99"), QStringLiteral("SP")));

    // Mask SP 2 checks the ninth digit only: the twelfth may be anything; a wrong ninth fails.
    for (QChar d12 : QStringLiteral("0123456789"))
        EXPECT_TRUE(InscEstadualValida(QStringLiteral("11004249011") + d12, QStringLiteral("SP"))) << d12.toLatin1();
    // The digits "11004249" sum 164, and 164 % 11 is 10, which becomes 0; a ninth digit of 1
    // therefore fails both masks.
    EXPECT_FALSE(InscEstadualValida(QStringLiteral("110042491114"), QStringLiteral("SP")));
}

TEST(InscEstadualValida, disagreesWithTheSystemsOtherChecksWhereTheirRulesDiffer)
{
    // The file takes a Sao Paulo registration whose twelfth digit is wrong (its second mask);
    // the registers' checks, which compute both digits, refuse it.
    const QString segundoDigitoErrado = QStringLiteral("110042490115");
    EXPECT_TRUE(InscEstadualValida(segundoDigitoErrado, QStringLiteral("SP")));
    // This check answers 0 for a good registration and 1 here for a bad one, the reverse of a
    // bool, while the next one answers a bool and takes the state first.
    EXPECT_EQ(cv::shell::ConsisteInscricaoEstadual(segundoDigitoErrado, QStringLiteral("SP")), 1);
    EXPECT_FALSE(cv::shell::ValidaInscricaoEstadual(QStringLiteral("SP"), segundoDigitoErrado));
    // Both agree on the right one.
    EXPECT_TRUE(InscEstadualValida(QStringLiteral("110042490114"), QStringLiteral("SP")));
    EXPECT_EQ(cv::shell::ConsisteInscricaoEstadual(QStringLiteral("110042490114"), QStringLiteral("SP")), 0);
    // The file's check is case-sensitive on the state; the registers' upper-case it.
    EXPECT_FALSE(InscEstadualValida(QStringLiteral("110042490114"), QStringLiteral("sp")));
    EXPECT_EQ(cv::shell::ConsisteInscricaoEstadual(QStringLiteral("110042490114"), QStringLiteral("sp")), 0);
}
