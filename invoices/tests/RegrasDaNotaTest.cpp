// The entry's party and invoice-row rules without a window.
#include "invoices/RegrasDaNota.h"
#include "shell/Formatacao.h"

#include <gtest/gtest.h>

using namespace cv::invoices;

// Eleven digits typed into the CNPJ mask fill it only up to the 14th character. The digits
// 11144477735 are then regrouped as 111.444.777-35. The name and the customer code also have a
// blank in the 15th place, which shows that the kind of party is asked and not just the text's
// shape.
TEST(RegrasDaParte, elevenDigitsInTheCnpjMaskBecomeACpfAndOtherTextsStay)
{
    struct Caso {
        TipoDeParte tipo;
        const char *digitado, *esperado;
    } casos[] = {
        {TipoDeParte::Cnpj, "11.144.477/735 -  ", "111.444.777-35"},      // eleven digits: the 15th character is blank
        {TipoDeParte::Cnpj, "11.222.333/0001-81", "11.222.333/0001-81"},  // a whole CNPJ
        {TipoDeParte::Fantasia, "ALFA", "ALFA"},
        // a name with a blank as 15th character is no CPF (it has no CNPJ mask)
        {TipoDeParte::RazaoSocial, "TRANSPORTADORA BETA", "TRANSPORTADORA BETA"},
        {TipoDeParte::CodigoDoCliente, "00000000000001 X", "00000000000001 X"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(textoDaParte(c.tipo, QString::fromUtf8(c.digitado)), QString::fromUtf8(c.esperado));
    }
    // The test for the mask is also checked alone, since the conversion rests on it: the first
    // text has a blank where the whole CNPJ has a digit.
    EXPECT_TRUE(cpfNaMascaraDoCnpj(QStringLiteral("11.144.477/735 -  ")));
    EXPECT_FALSE(cpfNaMascaraDoCnpj(QStringLiteral("11.222.333/0001-81")));
}

// Two things decide: whether the kind has digits to check, and whether the session accepts wrong
// ones. "SIM" turns the check off even for a CNPJ, and for names "NAO" does not turn it on.
TEST(RegrasDaParte, digitsAreCheckedForEveryKindButNamesWhenTheSessionRefusesWrongOnes)
{
    struct Caso {
        const char *tipo, *aceita;
        TipoDeParte esperado;
        bool confere;
    } casos[] = {
        {"CNPJ", "NAO", TipoDeParte::Cnpj, true},
        {"CNPJ", "SIM", TipoDeParte::Cnpj, false},
        {"FANTASIA", "NAO", TipoDeParte::Fantasia, false},
        {"RAZÃO SOCIAL", "NAO", TipoDeParte::RazaoSocial, false},
        {"CÓDIGO DO CLIENTE", "NAO", TipoDeParte::CodigoDoCliente, true},
        {" FANTASIA ", "NAO", TipoDeParte::Fantasia, false},   // the kind is compared trimmed
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        // The kind found from the text is passed on to the second rule, so a kind read wrongly
        // would show in both expectations.
        const TipoDeParte t = tipoDeParte(QString::fromUtf8(c.tipo));
        EXPECT_EQ(t, c.esperado);
        EXPECT_EQ(confereDigitosDaParte(t, QString::fromUtf8(c.aceita)), c.confere);
    }
}

// What the user types travels only in the parameter's value. The condition holds just the
// placeholder, so a typed quote or percent sign cannot change the SQL.
TEST(RegrasDaParte, conditionsTakeTheTypedTextAsAParameterWithWildcardsLiteral)
{
    const CondicaoDaParte fantasia = condicaoDaParte(TipoDeParte::Fantasia, QStringLiteral("50%_OFF"));
    EXPECT_EQ(fantasia.parametro, "Fantasia");
    // The typed "%" and "_" are escaped and one bare "%" is added at the end: "50%_OFF" finds
    // names that begin with exactly that text.
    EXPECT_EQ(fantasia.valor, "50\\%\\_OFF%");
    EXPECT_TRUE(fantasia.condicao.contains(QLatin1String(":Fantasia")));
    EXPECT_FALSE(fantasia.condicao.contains(QLatin1String("50")));
    const CondicaoDaParte razao = condicaoDaParte(TipoDeParte::RazaoSocial, QStringLiteral("BETA'"));
    // The quote is not doubled, because a bound value needs no quoting.
    EXPECT_EQ(razao.valor, "BETA'%");
    EXPECT_TRUE(razao.condicao.contains(QLatin1String(":") + razao.parametro));
    const CondicaoDaParte cnpj = condicaoDaParte(TipoDeParte::Cnpj, QStringLiteral("11.222.333/0001-81"));
    // A CNPJ is compared for equality, so its value gets neither escapes nor a closing "%".
    EXPECT_EQ(cnpj.condicao, "Where Cnpj=:Cnpj");
    EXPECT_EQ(cnpj.valor, "11.222.333/0001-81");
    const CondicaoDaParte todos = condicaoDaParte(TipoDeParte::CodigoDoCliente, QStringLiteral("123"));
    // For a customer code both texts are empty; a caller has to expect a condition with no
    // parameter to bind.
    EXPECT_TRUE(todos.condicao.isEmpty());
    EXPECT_TRUE(todos.parametro.isEmpty());
}

// "ISENTO" is recognised with its trailing blanks, and an accepting session skips the check even
// for a real number.
TEST(RegrasDaParte, stateRegistrationIsCheckedUnlessExemptOrAccepted)
{
    EXPECT_TRUE(confereInscricaoDaParte(QStringLiteral("110.042.490.114"), QStringLiteral("NAO")));
    EXPECT_FALSE(confereInscricaoDaParte(QStringLiteral("ISENTO  "), QStringLiteral("NAO")));
    EXPECT_FALSE(confereInscricaoDaParte(QStringLiteral("110.042.490.114"), QStringLiteral("SIM")));
}

// Eight is a least width: "123" gets five zeros, and nine digits stay nine. An empty text counts
// as zero and does not raise, while a letter among the digits does.
TEST(RegrasDaNota, invoiceNumbersArePaddedToEightAndNonNumbersRaise)
{
    EXPECT_EQ(numeroDaNota(QStringLiteral("123")), "00000123");
    EXPECT_EQ(numeroDaNota(QStringLiteral("123456789")), "123456789");   // never cut
    EXPECT_EQ(numeroDaNota(QString()), "00000000");
    EXPECT_THROW(numeroDaNota(QStringLiteral("12a")), cv::shell::ErroDeConversao);
}

// Counted from 1, the issuer ends at character 20, the model at 22, the series at 25 and the
// nine-digit number at 34. Characters 27 to 34 are thus the last eight digits of the number:
// 000000123 gives 00000123.
TEST(RegrasDaNota, theAccessKeyGivesCharacters27To34AndOnlyAtExactly44)
{
    // state 35, 12/2026, issuer, model 55, series 1, number 000000123, normal issue, code, check digit
    const QString base = QStringLiteral("35261211222333000181550010000001231") + QStringLiteral("00000456");
    // The 43 characters get the digit computed by the function itself. That function is checked
    // against fixed results in the next test.
    const QString chave = base + digitoDaChaveDeAcesso(base);
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(numeroDaChave(chave), QStringLiteral("00000123"));
    // Blanks are removed before the length is counted; 43 and 45 characters then give no number.
    EXPECT_EQ(numeroDaChave(QStringLiteral("  ") + chave + QStringLiteral(" ")), QStringLiteral("00000123"));   // trimmed
    EXPECT_EQ(numeroDaChave(chave.left(43)), std::nullopt);
    EXPECT_EQ(numeroDaChave(chave + QLatin1Char('9')), std::nullopt);

    const auto k = leChaveDeAcesso(chave);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->uf, "35");
    EXPECT_EQ(k->cnpj, "11222333000181");
    EXPECT_EQ(k->modelo, "55");
    EXPECT_EQ(k->serie, "001");
    EXPECT_EQ(k->numero, "000000123");
    // The key keeps the number with nine digits, while the invoice form has eight, so the leading
    // one is dropped.
    EXPECT_EQ(k->notaFiscal(), "00000123");
    EXPECT_TRUE(k->digitoConfere());
    QString errada = chave;
    // One is added to the last digit, and modulo 10 turns 9 into 0, so the result is always a
    // digit and always a wrong one.
    errada[43] = QChar(u'0' + (chave.at(43).digitValue() + 1) % 10);
    // A wrong check digit still gives a readable key and only digitoConfere tells; a letter in the
    // key, as below, gives no key at all.
    EXPECT_FALSE(leChaveDeAcesso(errada)->digitoConfere());
    EXPECT_FALSE(leChaveDeAcesso(chave.left(43) + QLatin1Char('X')).has_value());
}

// With only the last digit set, the sum is that digit times its weight of 2: 1 gives 2 and 5 gives
// 10. All zeros leave remainder 0, where 11 - 0 would not fit in one digit.
TEST(RegrasDaNota, checkDigitOfAKnownKey)
{
    // remainder 0 or 1 gives 0; otherwise 11 - remainder
    EXPECT_EQ(digitoDaChaveDeAcesso(QStringLiteral("0000000000000000000000000000000000000000000")), "0");
    EXPECT_EQ(digitoDaChaveDeAcesso(QStringLiteral("0000000000000000000000000000000000000000001")), "9");   // 2 -> 11-2
    EXPECT_EQ(digitoDaChaveDeAcesso(QStringLiteral("0000000000000000000000000000000000000000005")), "1");   // 10 -> 11-10
}

// Positive amounts pass unrounded; 0.4, 0.5 and 0.6 would show a rounding to whole numbers.
// Negative amounts, a null variant and an empty text all become 0.
TEST(RegrasDaNota, weightsAndValuesKeepEveryPositiveAmount)
{
    struct Caso {
        QVariant digitado;
        double guardado;
    } casos[] = {
        {QVariant(0.4), 0.4}, {QVariant(0.5), 0.5}, {QVariant(0.6), 0.6}, {QVariant(12.345), 12.345},
        {QVariant(-1.0), 0},  {QVariant(0.0), 0},   {QVariant(), 0},      {QVariant(QString()), 0},
        {QVariant(7), 7},     {QVariant(-3), 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado.toString().toStdString());
        EXPECT_DOUBLE_EQ(quantiaDaNota(c.digitado), c.guardado);
    }
}

// One row is reused and only its status changes, so the differences in text and focus come from
// the status alone. Number and series are stored with trailing blanks and must appear trimmed in
// the message.
TEST(RegrasDaNota, repeatedInvoiceWarningsByTheOtherBillsStatus)
{
    NotaJaLancada n{QStringLiteral("01"), QStringLiteral("000000000007"), QStringLiteral("00000123    "), QStringLiteral("UNI  "),
                    QStringLiteral("01"), QStringLiteral("DOCUMENTO IMPRESSO")};
    AvisoDeNotaRepetida a = avisoDeNotaRepetida(n);
    EXPECT_EQ(a.mensagem, QString::fromUtf8("Nota Fiscal já esta cadastrada para o Filial nº 01 - CTRC nº 00000123 - Série UNI - "
                                            "Serviço nº 01 ... Você até pode cadastrar esta mesma nota fiscal para este cliente, "
                                            "mas com outro tipo de serviço, por Ex. Re-Entrega..."));
    EXPECT_EQ(a.foco, FocoDoAviso::Servico);

    // Before printing, the message names the control number 000000000007 and not the CTRC number,
    // and the focus goes to the invoice field, not to the service.
    n.situacao = QStringLiteral("AGUARDANDO IMPRESSAO");
    a = avisoDeNotaRepetida(n);
    EXPECT_EQ(a.mensagem,
              QString::fromUtf8("Nota Fiscal já esta cadastrada, porém o CTRC ainda não foi Impresso, segue o nº da filial 01 - "
                                "Controle nº 000000000007 - Série UNI - Serviço nº 01 ... Você até pode cadastrar esta mesma nota "
                                "fiscal para este cliente, mas com outro tipo de serviço, por Ex. Re-Entrega... ou até mesmo "
                                "excluir este cadastro, já que o mesmo ainda não foi impresso!"));
    EXPECT_EQ(a.foco, FocoDoAviso::NotaFiscal);

    // For these statuses an empty message and no focus go together, so the caller has nothing to
    // show and nowhere to move.
    for (const char *outra : {"CANCELADO", "CTRC AGRUPADO", ""}) {
        n.situacao = QLatin1String(outra);
        EXPECT_TRUE(avisoDeNotaRepetida(n).mensagem.isEmpty()) << outra;
        EXPECT_EQ(avisoDeNotaRepetida(n).foco, FocoDoAviso::Nenhum) << outra;
    }
}
