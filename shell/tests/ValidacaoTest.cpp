/*
 * Checks the validators of CNPJ, CPF and state registrations against two sources: numbers
 * generated here with their own check-digit arithmetic, and tables of known numbers. The helpers
 * build a valid number, put its mask on, or spoil its last digit, and the tests expect the first
 * two to pass and the last to fail. Warnings are observed through a recording sink that must exist
 * before the call, since the validators are not handed one.
 */
#include "shell/Validacao.h"
#include "platform/ui/MessageSink.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace cv::shell;

// gtest finds this by argument-dependent lookup, so it has to stay in QString's own namespace,
// outside the unnamed one; failures then print text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The federal revenue's rule, written independently: (10 x weighted sum) mod 11, 10 -> 0.
// CNPJ weights run down to 2 and start again at 9.
int dv(const QString &d, int pesoInicial)
{
    int soma = 0, peso = pesoInicial;
    for (QChar c : d) {
        soma += (c.unicode() - '0') * peso;
        // For 12 digits starting at 5 the weights are 5 4 3 2 9 8 7 6 5 4 3 2, so the last digit
        // always weighs 2.
        peso = peso == 2 ? 9 : peso - 1;
    }
    // The final % 10 changes only a remainder of 10, to 0. Example: 112223330001 sums to 102, and
    // 1020 mod 11 is 8, the first check digit of 11.222.333/0001-81.
    return soma * 10 % 11 % 10;
}

// Expects exactly nine digits. For 529982247 the first sum is 295, and 2950 mod 11 gives 2; the
// second is 343 + 2 * 2 = 347, and 3470 mod 11 gives 5, hence 529.982.247-25.
QString cpfValido(const QString &base9)
{
    int s1 = 0, s2 = 0;
    for (int i = 0; i < 9; ++i)
        s1 += (base9[i].unicode() - '0') * (10 - i);
    const int d1 = s1 * 10 % 11 % 10;
    for (int i = 0; i < 9; ++i)
        s2 += (base9[i].unicode() - '0') * (11 - i);
    // The second digit also covers the first, which takes the lowest weight, 2, after the base's
    // 11 down to 3.
    s2 += d1 * 2;
    const int d2 = s2 * 10 % 11 % 10;
    return base9 + QString::number(d1) + QString::number(d2);
}

// The second digit is computed over 13 digits, the first check digit included, so its weights
// start one higher, at 6. For 1122233300018 the sum is 120, and 1200 mod 11 is 1.
QString cnpjValido(const QString &base12)
{
    const QString d1 = base12 + QString::number(dv(base12, 5));
    return d1 + QString::number(dv(d1, 6));
}

QString mascaraCnpj(const QString &d)
{
    return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12, 2);
}

QString mascaraCpf(const QString &d)
{
    return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
}

// Spoils a number without changing its length: the last digit goes up by one and 9 becomes 0, so
// the result always differs. The text must not be empty and must end in a digit.
QString trocaUltimo(const QString &s)
{
    QString r = s;
    const qsizetype i = r.size() - 1;
    r[i] = QChar(u'0' + (r[i].unicode() - u'0' + 1) % 10);
    return r;
}

TEST(ValidacaoTest, CnpjAndCpfOverGeneratedNumbers)
{
    quint32 semente = 12345;
    // A fixed seed and unsigned wrap-around make the sequence repeatable, so a failing number
    // turns up again on the next run.
    auto proximo = [&] { return semente = semente * 1103515245u + 12345u; };
    for (int i = 0; i < 200; ++i) {
        // The padding restores leading zeros that the conversion from a number loses; without it a
        // small value would give a base shorter than 12 digits.
        const QString cnpj = cnpjValido(QString::number(proximo() % 100000000).rightJustified(8, '0')
                                        + QString::number(proximo() % 10000).rightJustified(4, '0'));
        const QString cpf = cpfValido(QString::number(proximo() % 1000000000).rightJustified(9, '0'));
        EXPECT_TRUE(ValidaCnpjCpf(mascaraCnpj(cnpj))) << cnpj.toStdString();
        EXPECT_TRUE(ValidaCnpjCpf(mascaraCpf(cpf))) << cpf.toStdString();
        EXPECT_FALSE(ValidaCnpjCpf(mascaraCnpj(trocaUltimo(cnpj))));
        EXPECT_FALSE(ValidaCnpjCpf(mascaraCpf(trocaUltimo(cpf))));
        // ValidaDocumento takes the number with or without its mask, unlike ValidaCnpjCpf, which
        // refuses bare digits in the table below.
        EXPECT_TRUE(ValidaDocumento(cnpj));
        EXPECT_TRUE(ValidaDocumento(mascaraCpf(cpf)));
        EXPECT_FALSE(ValidaDocumento(trocaUltimo(cnpj)));
        // These take only the base, 12 or 9 digits, and return the two check digits as text.
        EXPECT_EQ(DigitosCnpj(cnpj.left(12)), cnpj.right(2));
        EXPECT_EQ(DigitosCpf(cpf.left(9)), cpf.right(2));
    }
}

TEST(ValidacaoTest, CnpjCpfMaskEdgeCases)
{
    struct Case {
        const char *texto;
        bool valido;
    } cases[] = {
        {"11.222.333/0001-81", true},       // published example
        {"529.982.247-25", true},           // published example
        {"00.000.000/0000-00", true},       // no list of forbidden numbers
        {"000.000.000-00", true},
        {"11222333000181", false},          // unmasked
        {"", false},
        {"52.998.224/725 -  ", true},       // a CPF typed into the CNPJ mask
        {"52.998.224/726 -  ", false},
        {"11.222.333/0001-8", false},       // one check digit missing
        {"11.222.333/0001-8X", false},      // a letter where a digit goes
        {"11.2A2.333/0001-81", false},
        {"529.982.247-2", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ValidaCnpjCpf(c.texto), c.valido) << c.texto;

    EXPECT_TRUE(ValidaDocumento("529.982.247-25"));
    EXPECT_TRUE(ValidaDocumento("911222333000181"));        // 15 digits: the rightmost 14
    EXPECT_FALSE(ValidaDocumento(""));
    EXPECT_FALSE(ValidaDocumento("abc"));
}

TEST(ValidacaoTest, WarningsOnlyWhenAsked)
{
    // Starts recording on construction, so it has to be declared before the first call that may
    // warn.
    cv::ui::RecordingMessageSink sink;
    EXPECT_TRUE(ValidaCnpj("11222333000181", true));
    EXPECT_TRUE(ValidaCnpj(" 11222333000181 ", true));
    EXPECT_TRUE(ValidaCpf("52998224725", true));
    EXPECT_TRUE(sink.messages.isEmpty());
    // The flag silences only the message; the result is false either way.
    EXPECT_FALSE(ValidaCnpj("11222333000182", false));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_FALSE(ValidaCnpj("11222333000182", true));
    EXPECT_FALSE(ValidaCpf("52998224726", true));
    // Fatal on purpose: the lines below index both messages.
    ASSERT_EQ(sink.messages.size(), 2);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Número de CNPJ inválido!"));
    EXPECT_EQ(sink.messages[0].caption, QString::fromUtf8("Atenção"));
    EXPECT_EQ(sink.messages[0].icon, cv::ui::MessageIcon::Warning);
    EXPECT_EQ(sink.messages[1].text, QString::fromUtf8("Número de CPF inválido!"));
}

TEST(ValidacaoTest, UfAndDocumentConversions)
{
    // Blank, lower case and "FN" are accepted too. "SPM", which begins with a state, passes, while
    // "PMG" below, which merely ends in one, fails.
    for (const char *uf : {"", "FN", "sp", "SPM", "RO", "AC", "MA", "AM"})
        EXPECT_TRUE(UfValida(uf)) << uf;
    for (const char *uf : {"PM", "XX", "GT", "PMG"})
        EXPECT_FALSE(UfValida(uf)) << uf;

    // These recognise a document by its mask: bare digits give an empty text here and type "O" in
    // TipoDePessoa. DesformataCnpjCpf instead always answers 14 digits in these cases,
    // left-padding a CPF with zeros.
    EXPECT_EQ(DesformataDocumento("11.222.333/0001-81"), "11222333000181");
    EXPECT_EQ(TiraMascaraDocumento("529.982.247-25"), "52998224725");
    EXPECT_EQ(DesformataDocumento("52998224725"), "");
    EXPECT_EQ(DesformataCnpjCpf("529.982.247-25"), "00052998224725");
    EXPECT_EQ(DesformataCnpjCpf("qualquer"), "00000000000000");
    EXPECT_EQ(TipoDePessoa("11.222.333/0001-81"), "J");
    EXPECT_EQ(TipoDePessoa("529.982.247-25"), "F");
    EXPECT_EQ(TipoDePessoa("52998224725"), "O");
    EXPECT_TRUE(EhCnpj("11.222.333/0001-81"));
    EXPECT_FALSE(EhCnpj("529.982.247-25"));
    // Here the digit count chooses the mask, 11 for a CPF and 14 for a CNPJ, after outer blanks
    // are dropped.
    EXPECT_EQ(FormataDocumento(" 52998224725 "), "529.982.247-25");
    EXPECT_EQ(FormataDocumento("11222333000181"), "11.222.333/0001-81");
}

// Published examples of each state's registration.
struct Inscricao {
    const char *uf, *numero;
};
// BA, PE, RN and RO appear twice because they have numbers of two lengths.
const Inscricao kPublicadas[] = {
    {"AC", "0100482300112"}, {"AL", "240000048"},     {"AP", "030123459"},
    {"AM", "999999990"},     {"BA", "12345663"},      {"BA", "100000306"},
    {"CE", "060000015"},     {"DF", "0730000100109"}, {"ES", "999999990"},
    {"GO", "109876547"},     {"MA", "120000385"},     {"MT", "00130000019"},
    {"MS", "283115947"},     {"MG", "0623079040081"}, {"PA", "159999995"},
    {"PB", "060000015"},     {"PR", "1234567850"},    {"PE", "032141840"},
    {"PE", "18100100000049"}, {"PI", "012345679"},    {"RJ", "99999993"},
    {"RN", "200400401"},     {"RN", "2000400400"},    {"RS", "2243658792"},
    {"RO", "101625213"},     {"RO", "00000000625213"}, {"RR", "240066281"},
    {"SC", "251040852"},     {"SP", "110042490114"},  {"SE", "271234563"},
    {"TO", "29010227836"},
};

// ConsisteInscricaoEstadual takes the number first and answers 0 for valid, 1 for invalid;
// ValidaInscricaoEstadual takes the state first and answers true for valid. Swapping one for the
// other inverts the meaning.
TEST(ValidacaoTest, ConsisteInscricaoEstadualEveryState)
{
    QSet<QString> estados;
    for (const Inscricao &i : kPublicadas) {
        estados.insert(i.uf);
        EXPECT_EQ(ConsisteInscricaoEstadual(i.numero, i.uf), 0) << i.uf << " " << i.numero;
        EXPECT_EQ(ConsisteInscricaoEstadual(trocaUltimo(i.numero), i.uf), 1) << i.uf << " " << i.numero;
    }
    // The set folds the repeated states, so this fails if a state drops out of the table.
    EXPECT_EQ(estados.size(), 27);
    EXPECT_EQ(ConsisteInscricaoEstadual("123.456-63", "ba"), 0);     // typed with its mask
    EXPECT_EQ(ConsisteInscricaoEstadual("P-01100424.3/002", "SP"), 0);   // rural producer
    EXPECT_EQ(ConsisteInscricaoEstadual("P-01100424.4/002", "SP"), 1);
    EXPECT_EQ(ConsisteInscricaoEstadual("130000019", "MT"), 0);      // without leading zeros
    EXPECT_EQ(ConsisteInscricaoEstadual(" isento ", "SP"), 0);
    EXPECT_EQ(ConsisteInscricaoEstadual("", "SP"), 1);
    EXPECT_EQ(ConsisteInscricaoEstadual("ABC", "SP"), 1);
    EXPECT_EQ(ConsisteInscricaoEstadual("110042490114", "XX"), 1);
    EXPECT_EQ(ConsisteInscricaoEstadual("110042490114", "RJ"), 1);   // another state's number
    EXPECT_EQ(ConsisteInscricaoEstadual("250000040", "AL"), 1);      // digits right, prefix wrong
    EXPECT_FALSE(ValidaInscricaoEstadual("AL", "250000040"));
}

TEST(ValidacaoTest, ValidaInscricaoEstadualRuleTable)
{
    // The system's table covers the states' classic formats.
    for (const Inscricao &i : kPublicadas) {
        const QString uf = i.uf, n = i.numero;
        // These formats are accepted by ConsisteInscricaoEstadual but are not expected of this
        // rule table, so neither result is asserted for them.
        if ((uf == "PE" && n.size() == 9) || (uf == "BA" && n.size() == 9)
            || (uf == "RN" && n.size() == 10) || uf == "AM")
            continue;
        EXPECT_TRUE(ValidaInscricaoEstadual(uf, n)) << i.uf << " " << i.numero;
        EXPECT_FALSE(ValidaInscricaoEstadual(uf, trocaUltimo(n))) << i.uf << " " << i.numero;
    }
    // BA: first digit 6, 7 or 9 takes divisor 11; fewer than 8 digits fail.
    EXPECT_TRUE(ValidaInscricaoEstadual("BA", "61234557"));
    // The table's valid 12345663 without its last digit.
    EXPECT_FALSE(ValidaInscricaoEstadual("BA", "1234566"));
    EXPECT_FALSE(ValidaInscricaoEstadual("BA", ""));
    // RO: a 14-digit registration with significant leading digits.
    EXPECT_TRUE(ValidaInscricaoEstadual("RO", "12345678901231"));
    EXPECT_FALSE(ValidaInscricaoEstadual("RO", "12345678901232"));
    // Both validators have to agree on the long form.
    EXPECT_EQ(ConsisteInscricaoEstadual("12345678901231", "RO"), 0);
    // Prefix rules; no digits at all reach the rules as zeros.
    EXPECT_FALSE(ValidaInscricaoEstadual("DF", "0830000100172"));   // digits right, prefix wrong
    EXPECT_EQ(ConsisteInscricaoEstadual("0830000100172", "DF"), 1);
    EXPECT_TRUE(ValidaInscricaoEstadual("SC", "ISENTO"));
    EXPECT_FALSE(ValidaInscricaoEstadual("XX", "123"));

    cv::ui::RecordingMessageSink sink;
    // Blanks around the state and the number are ignored.
    EXPECT_TRUE(ValidaInscricaoEstadualComAviso(" SP ", " 110042490114 ", true));
    EXPECT_FALSE(ValidaInscricaoEstadualComAviso("SP", "110042490115", false));
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_FALSE(ValidaInscricaoEstadualComAviso("SP", "110042490115", true));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Inscrição Estadual inválida!"));
}

}  // namespace
