// The Paraná validator's file from rows, without a server: the whole file against its golden
// copy (two CT-e, one with two invoices and one without), the fields the rules fill (the
// installation's defaults for registrations, a CPF party, FOB, the company name cut or filled),
// what stops the file before anything is written, and the structure check refusing a bad file.
#include "tax/sintegra/ValidaPR.h"

#include "platform/text/FixedWidth.h"
#include "platform/text/TextFile.h"
#include "shell/Formatacao.h"
#include "tests/support/GoldenGrid.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace cv::tax::validapr;

namespace {

// The defaults for senders (twelve ones) and consignees (ten twos) differ on purpose, so that a
// field in the file shows which of them was used.
DadosDoValidaPR dadosDoParana()
{
    return {QStringLiteral("9012345678"), QStringLiteral("4133334444"), QStringLiteral("80010000"), QStringLiteral("SETOR FISCAL"),
            QStringLiteral("004133334444"), QStringLiteral("111111111111"), QStringLiteral("2222222222")};
}

// The default name has 40 characters and the field 35, so the cut falls just after "PARANA" and
// keeps the blank that follows it.
DeclaranteDoValidaPR declaranteDoParana(const QString &razao = QStringLiteral("TRANSPORTADORA DE CARGAS DO PARANA E SUL"))
{
    return {QStringLiteral("11.222.333/0001-81"), razao, QStringLiteral("CURITIBA"), QStringLiteral("PR"), QStringLiteral("RUA"),
            QStringLiteral("DAS FLORES"), QStringLiteral("150"), QStringLiteral("CENTRO")};
}

// The two lists are tied together by the CT-e number: a row of notas belongs to the CT-e whose
// number it repeats.
struct MovimentoDoParana {
    QList<CTeDoValidaPR> ctes;
    QList<NotaDoValidaPR> notas;
};

// CT-e 101 (CIF, a sender registered "ISENTO", a CPF consignee) with two invoices; CT-e 102 (FOB,
// a sender with no registration) with none.
MovimentoDoParana movimentoDoParana()
{
    const QDate dia(2026, 12, 10);
    MovimentoDoParana m;
    // The values are chosen to exercise the rules: "353 " carries a trailing blank that must go
    // before it joins the "6" to make 6353, and 1500.5 has a single decimal that must come out as
    // 150050 cents.
    m.ctes << CTeDoValidaPR{QStringLiteral("61.234.567/0001-17"), QStringLiteral("SP"), QStringLiteral("ISENTO"), QStringLiteral("00000101"),
                            QStringLiteral("6"), QStringLiteral("353 "), QStringLiteral("CIF"), QStringLiteral("DOCUMENTO IMPRESSO"), dia,
                            1500.5, 1500.5, 180.06}
           << CTeDoValidaPR{QStringLiteral("33.445.566/0001-86"), QStringLiteral("PR"), QString(), QStringLiteral("00000102"),
                            QStringLiteral("5"), QStringLiteral("353"), QStringLiteral("FOB"), QStringLiteral("DOCUMENTO IMPRESSO"),
                            dia.addDays(1), 80, 0, 0};
    const NotaDoValidaPR nota{QStringLiteral("61.234.567/0001-17"), QStringLiteral("SP"), QStringLiteral("ISENTO"),
                              QStringLiteral("123.456.789-09"), QStringLiteral("PR"), QString(), QStringLiteral("00000101"),
                              QStringLiteral("000045678"), dia, 2500.75};
    // A copy of the first invoice with another number and value, so both fall under CT-e 00000101.
    NotaDoValidaPR segunda = nota;
    segunda.notaFiscal = QStringLiteral("000045679");
    segunda.valor = 100;
    // A CT-e without invoices still comes as one row, with an empty invoice number and zero value.
    // That is why the file has three 71 records for two invoices.
    NotaDoValidaPR semNota{QStringLiteral("33.445.566/0001-86"), QStringLiteral("PR"), QStringLiteral("901.23456-78"),
                           QStringLiteral("61.234.567/0001-17"), QStringLiteral("SP"), QStringLiteral("123.456.789.012"), QStringLiteral("00000102"),
                           QString(), dia.addDays(1), 0};
    m.notas << nota << segunda << semNota;
    return m;
}

QStringList arquivoDoParana(const DeclaranteDoValidaPR &d = declaranteDoParana())
{
    // The movement is built anew on each call and the period is fixed, so the lines depend only on
    // the declarant passed in and can be compared with a stored copy.
    const MovimentoDoParana m = movimentoDoParana();
    return linhasDoValidaPR(d, dadosDoParana(), QDate(2026, 12, 1), QDate(2026, 12, 31), m.ctes, m.notas);
}

// The structure check works on bytes, line endings included, so the lines first go through the
// conversion that adds CR LF.
QByteArray bytesDoParana(const QStringList &linhas) { return cv::text::textFileBytes(linhas); }

}  // namespace

TEST(ValidaPR, theFileOfTwoCTeAgainstItsGoldenCopy)
{
    const QStringList l = arquivoDoParana();
    EXPECT_TRUE(cv::test::matchesGolden(l, QStringLiteral("tax/tests/golden/validapr-dois-cte.txt")));
    QStringList tipos;
    // Each line must fill the 126 positions exactly, and its first two characters give the record
    // type whose sequence is compared below.
    for (const QString &x : l) {
        EXPECT_EQ(x.size(), 126) << x.toStdString();
        tipos << x.left(2);
    }
    EXPECT_EQ(tipos, (QStringList{"10", "11", "70", "70", "71", "71", "71", "90", "90", "90"}));
    // the counts: two 70, three 71, and every line of the file
    EXPECT_EQ(l[7].mid(30, 10), QStringLiteral("7000000002"));
    EXPECT_EQ(l[8].mid(30, 10), QStringLiteral("7100000003"));
    EXPECT_EQ(l[9].mid(30, 10), QStringLiteral("9900000010"));
    // An empty string is the check's way of accepting the file.
    EXPECT_EQ(verificaArquivoValidaPR(bytesDoParana(l)), QString());
}

TEST(ValidaPR, theFieldsTheRulesFill)
{
    const QStringList l = arquivoDoParana();
    const struct {
        const char *caso;
        int linha, posicao, largura;
        const char *esperado;
    } casos[] = {
        {"a forty-character name cut to 35", 0, 31, 35, "TRANSPORTADORA DE CARGAS DO PARANA "},
        {"the declarant's registration", 0, 17, 14, "9012345678    "},
        {"the branch number zero-filled", 1, 37, 5, "00150"},
        {"an exempt sender takes the senders' default", 2, 17, 14, "111111111111  "},
        {"a sender without registration too", 3, 17, 14, "111111111111  "},
        {"the CFOP's class and the trimmed rest", 2, 52, 4, "6353"},
        {"the CT-e number's characters 3 to 8", 2, 46, 6, "000101"},
        {"the freight at 13 with the point removed", 2, 56, 13, "0000000150050"},
        {"CIF", 2, 125, 1, "1"},
        {"FOB", 3, 125, 1, "2"},
        {"a CPF consignee: 11 digits and 3 blanks", 4, 54, 14, "12345678909   "},
        {"a consignee without registration takes the consignees' default", 4, 68, 14, "2222222222    "},
        {"a registration's digits only", 6, 17, 14, "9012345678    "},
        {"the invoice's characters 3 to 8", 4, 95, 6, "004567"},
        {"a CT-e without invoices: a blank number", 6, 95, 6, "      "},
        {"and a zero value", 6, 101, 14, "00000000000000"},
    };
    // The 1 is taken off because mid() counts from 0: the name at position 31 with width 35 is
    // read as mid(30, 35).
    for (const auto &k : casos)
        EXPECT_EQ(l[k.linha].mid(k.posicao - 1, k.largura), QString::fromLatin1(k.esperado)) << k.caso;
    const QStringList curto = arquivoDoParana(declaranteDoParana(QStringLiteral("TRANSPORTES CURTOS L")));
    // The short name has 20 characters, so 15 blanks complete the field's 35.
    EXPECT_EQ(curto[0].mid(30, 35), QStringLiteral("TRANSPORTES CURTOS L") + QString(15, u' '));
}

TEST(ValidaPR, whatStopsTheFileBeforeAnythingIsWritten)
{
    DeclaranteDoValidaPR semNumero = declaranteDoParana();
    // The street number goes into a zero-filled numeric field of the 11, so text without a number
    // there stops the whole file with a conversion error.
    semNumero.numero = QStringLiteral("S/N");
    EXPECT_THROW(arquivoDoParana(semNumero), cv::shell::ErroDeConversao);
    MovimentoDoParana m = movimentoDoParana();
    // The excess must throw: dropping a digit to make the amount fit would produce a well-formed
    // line with a wrong value.
    m.ctes[0].frete = 123456789012.0;   // fourteen digits with the cents: wider than the field's 13
    // linhasDoValidaPR is called directly because arquivoDoParana builds its own movement and
    // would not see the changed freight.
    EXPECT_THROW(linhasDoValidaPR(declaranteDoParana(), dadosDoParana(), QDate(2026, 12, 1), QDate(2026, 12, 31), m.ctes, m.notas),
                 cv::text::FixedWidthError);

    // Every default is stored except the consignees' registration, so that is the key the message
    // has to name.
    QHash<QString, QString> guardados{{chave::Inscricao, "9012345678"}, {chave::Fax, "4133334444"}, {chave::Cep, "80010000"},
                                      {chave::Contato, "SETOR FISCAL"}, {chave::FoneDoContato, "004133334444"},
                                      {chave::InscricaoDoRemetente, "111111111111"}};
    DadosDoValidaPR d;
    // QHash::value gives an empty string for an absent key, and that is how the reader learns that
    // a setting is missing. The result is the complaint, or empty when all the settings were
    // found.
    const QString falta = leDadosDoValidaPR([&](const char *c) { return guardados.value(QLatin1String(c)); }, d);
    EXPECT_TRUE(falta.contains(QLatin1String(chave::InscricaoDoDestinatario))) << falta.toStdString();
    guardados.insert(chave::InscricaoDoDestinatario, QStringLiteral("2222222222"));
    EXPECT_EQ(leDadosDoValidaPR([&](const char *c) { return guardados.value(QLatin1String(c)); }, d), QString());
    // Read after the second call, which fills d once the missing key is there.
    EXPECT_EQ(d.inscricaoDoDestinatario, QStringLiteral("2222222222"));
}

TEST(ValidaPR, theCheckRefusesAFileTheValidatorWouldNot)
{
    const QStringList bom = arquivoDoParana();
    // Removes one line from a copy, so bom stays whole for the other cases. The index is 0-based
    // while the messages count from 1: without index 1, the 11, the first 70 becomes "linha 2".
    const auto sem = [&](int linha) {
        QStringList l = bom;
        l.removeAt(linha);
        return bytesDoParana(l);
    };
    QStringList curta = bom;
    // Index 3 is the fourth line; one character less makes it 125 long.
    curta[3].chop(1);
    QStringList trocada = bom;
    // Swapping the second 70 with the first 71 gives 10, 11, 70, 71, 70. The fourth line is still
    // acceptable, and the error appears at the fifth, a 70 after a 71.
    trocada.swapItemsAt(3, 4);
    QByteArray semCrLf = bytesDoParana(bom);
    // Only the final CR LF goes, so the lines before it are still well ended; soLf below loses
    // every CR instead.
    semCrLf.chop(2);
    QByteArray soLf = bytesDoParana(bom);
    soLf.replace("\r\n", "\n");
    // Each case spoils one thing in a file known to pass. Taking out index 3 leaves a single 70
    // while the totals still declare two, hence the expected count of 00000001.
    const struct {
        const char *caso;
        QByteArray conteudo;
        const char *diz;
    } casos[] = {
        {"a 125-character line", bytesDoParana(curta), "A linha 4 tem 125 caracteres"},
        {"a 71 before a 70", bytesDoParana(trocada), "A linha 5 traz o registro \"70\""},
        {"a 70 missing from the counts", sem(3), "deveria contar 00000001"},
        {"no 11", sem(1), "A linha 2 traz o registro \"70\""},
        {"two 90 only", sem(9), "três registros 90"},
        {"the last line without CR LF", semCrLf, "CR LF"},
        {"lines ended by LF alone", soLf, "não termina com CR LF"},
        {"nothing", QByteArray(), "vazio"},
    };
    for (const auto &k : casos) {
        // Only a fragment of the message is compared, enough to show that the right rule refused
        // the file.
        const QString r = verificaArquivoValidaPR(k.conteudo);
        EXPECT_TRUE(r.contains(QString::fromUtf8(k.diz))) << k.caso << ": " << r.toStdString();
    }
}
