// The DataSul file both ways without a database: the carrier's return laid record by record
// against a file written by hand from the layout, and the shipper's remittance read into values.
#include "edi/export/RegistroEdi.h"
#include "edi/partners/DataSul.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::edi;

namespace {

// Feeds hand-built carrier returns to linhasDoRetorno and compares the records with lines spelled
// out column by column; the other way, it lays out remittance lines by position and checks what
// leLinhaDaRemessa and its helper functions make of them. cabecalhoDoRetorno and kCabecalho are
// the input and the expected text of one header, so a change to one needs the same change in the
// other. The tests share constants but no mutable state, so they can run in any order. b() pads on
// the right without cutting: a text longer than its width would widen the expected line.
QString b(const char *t, int largura) { return QString::fromUtf8(t).leftJustified(largura, u' '); }

// Fills only what the header record takes; a test appends its bills, instalments and occurrences
// to the copy it gets. The CNPJs go in with punctuation because the record must carry them as bare
// digits: 11.222.333/0001-81 becomes 11222333000181 in a field of 19.
datasul::RetornoDataSul cabecalhoDoRetorno()
{
    datasul::RetornoDataSul r;
    r.momento = QDateTime(QDate(2026, 12, 15), QTime(9, 30, 15));
    r.cnpjEmitente = QStringLiteral("11.222.333/0001-81");
    r.nomeEmitente = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    r.cnpjDestinatario = QStringLiteral("77.889.900/0001-66");
    return r;
}

// Type, date as ddMMyyyy, time as hhmmss, then the two documents around the name: 2 + 8 + 6 + 19 +
// 40 + 19 = 94 characters. The first document therefore starts at position 17, which the header
// test further down relies on when it takes the first 16 characters.
const QString kCabecalho = QStringLiteral("01") + QStringLiteral("15122026")
                           + QStringLiteral("093015") + b("11222333000181", 19) + b("TRANSPORTES DEMONSTRACAO LTDA", 40)
                           + b("77889900000166", 19);

// A recipient line of a remittance, each text at its 1-based position.
QString linhaDaRemessa(std::initializer_list<std::pair<int, const char *>> campos)
{
    // The line starts as blanks up to position 372, where the last field used, a two-letter state
    // at 371, ends. Fields that a test leaves out are thus blank, not missing.
    QString l(372, u' ');
    for (const auto &[inicio, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        // Replacing as many characters as the text has keeps every later column in place. The
        // position goes from 1-based to 0-based here; a text running past column 372 would
        // lengthen the line.
        l.replace(inicio - 1, t.size(), t);
    }
    return l;
}

}  // namespace

TEST(RetornoDataSul, theRecordsInTheirOrderAsTheLayoutLaysThem)
{
    // Worked through the first bill: 123456789012 is cut to 345678, 1234.5 becomes 00000123450,
    // the rate 12 becomes 01200 and 148.14 becomes 00000014814. The same cut bill number must come
    // back in the 05 records, since that is how an instalment points to its bills.
    datasul::RetornoDataSul r = cabecalhoDoRetorno();
    // a bill with three invoices, its amounts with implied decimals; the numbers are cut as the
    // layout says (the bill's characters 3-8, the invoice's 2-8, the code's 6-10)
    r.cts.append({QStringLiteral("123456789012"), QDate(2026, 12, 10), 1234.5, 1234.5, 12, 148.14, QStringLiteral("02"),
                  {QStringLiteral("12345678"), QStringLiteral("00009302"), QStringLiteral("00009303")}});
    // an invoice with two instalments, each followed by the invoice's bills
    for (const QDate &vence : {QDate(2027, 1, 10), QDate(2027, 2, 10)})
        r.parcelas.append({QStringLiteral("000123"), QDate(2026, 12, 11), vence, 617.25, 0, 0.5, {QStringLiteral("123456789012")}});
    // one occurrence on a bill of two invoices: one pair a invoice; a long text cut, a short one unpadded
    r.ocorrencias.append({QStringLiteral("12345678"), QStringLiteral("0000012345"), QString(250, u'X'), QDate(2026, 12, 12)});
    // This code, 0000000001, keeps its zeros when cut to 00001, and its 17-character text ends the
    // 07 record at its own length, while the 250 characters above stop at 200.
    r.ocorrencias.append({QStringLiteral("00009302"), QStringLiteral("0000000001"), QStringLiteral("ENTREGA REALIZADA"), QDate(2026, 12, 12)});

    // Fourteen lines: the header, one bill with three invoices, two instalments with a bill each,
    // two occurrences with a text each, and the trailer. The trailer's 13 leaves itself out of the
    // count.
    const QStringList esperado{
        kCabecalho,
        QStringLiteral("02") + QStringLiteral("1    ") + b("345678", 16) + QStringLiteral("10122026") + QStringLiteral("00000123450")
            + QStringLiteral("00000000000") + QStringLiteral("00000123450") + QStringLiteral("01200") + QStringLiteral("00000014814")
            + QStringLiteral("2"),
        QStringLiteral("03") + QStringLiteral("1    ") + b("2345678", 16),
        QStringLiteral("03") + QStringLiteral("1    ") + b("0009302", 16),
        QStringLiteral("03") + QStringLiteral("1    ") + b("0009303", 16),
        QStringLiteral("04") + QStringLiteral("1    ") + b("000123", 16) + QStringLiteral("11122026") + QStringLiteral("10012027")
            + QStringLiteral("00000061725") + QStringLiteral("00000000000") + QStringLiteral("00000000050") + QStringLiteral("00000000000"),
        QStringLiteral("05") + QStringLiteral("1    ") + b("345678", 16),
        QStringLiteral("04") + QStringLiteral("1    ") + b("000123", 16) + QStringLiteral("11122026") + QStringLiteral("10022027")
            + QStringLiteral("00000061725") + QStringLiteral("00000000000") + QStringLiteral("00000000050") + QStringLiteral("00000000000"),
        QStringLiteral("05") + QStringLiteral("1    ") + b("345678", 16),
        QStringLiteral("06") + QStringLiteral("1    ") + b("2345678", 16) + QStringLiteral("12345") + QStringLiteral("12122026") + QStringLiteral("000000"),
        QStringLiteral("07") + QString(200, u'X'),
        QStringLiteral("06") + QStringLiteral("1    ") + b("0009302", 16) + QStringLiteral("00001") + QStringLiteral("12122026") + QStringLiteral("000000"),
        QStringLiteral("07ENTREGA REALIZADA"),
        QStringLiteral("08000000013"),
    };
    const QStringList linhas = datasul::linhasDoRetorno(r);
    // The size is asserted first because the loop indexes both lists; a short result would
    // otherwise read past its end.
    ASSERT_EQ(linhas.size(), esperado.size()) << linhas.join(u'\n').toStdString();
    for (qsizetype i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(linhas[i], esperado[i]) << "line " << i + 1;
}

// Header, bill and invoice make three records, so the trailer in fourth place says 3. The bill's
// amounts are all zero and must still fill their fields: 2 + 5 + 16 + 8 + 3 × 11 + 5 + 11 + 1 = 81
// characters.
TEST(RetornoDataSul, theTrailerCountsWhatCameBeforeItAndAServiceOutsideTheThreeIsOne)
{
    datasul::RetornoDataSul r = cabecalhoDoRetorno();
    r.cts.append({QStringLiteral("000000000042"), QDate(2026, 12, 1), 0, 0, 0, 0, QStringLiteral("07"), {QStringLiteral("00000042")}});
    const QStringList linhas = datasul::linhasDoRetorno(r);
    ASSERT_EQ(linhas.size(), 4);
    // The service is the record's last character; 07 falls back to 1, whereas 02 in the test above
    // gives 2.
    EXPECT_EQ(linhas[1].right(1), QStringLiteral("1"));
    EXPECT_EQ(linhas[1].size(), 81);
    EXPECT_EQ(linhas[3], QStringLiteral("08000000003"));

    // an invoice number wider than its field stops the file, naming its record
    r.parcelas.append({QString(17, u'9'), QDate(2026, 12, 1), QDate(2026, 12, 31), 10, 0, 0, {}});
    try {
        (void)datasul::linhasDoRetorno(r);
        // Without this a writer that accepted the number would pass unnoticed. The field holds 16
        // characters, so 17 nines are one too many, and the number is refused instead of being cut
        // as a bill's is.
        ADD_FAILURE() << "a 17-character invoice number was written";
    } catch (const exporta::ErroDoArquivoEdi &e) {
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("Fatura"))) << e.mensagem.toStdString();
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("registro 04"))) << e.mensagem.toStdString();
    }
}

TEST(RetornoDataSul, theProposedNameAndItsExtension)
{
    // The name is trimmed, the date gives day and month, and the time is cut to the minute:
    // 08:07:59 gives 0807, not 0808.
    EXPECT_EQ(datasul::nomeProposto(QStringLiteral(" DEMONSTRACAO  "), QDateTime(QDate(2026, 12, 5), QTime(8, 7, 59))),
              QStringLiteral("Remessa_DEMONSTRACAO_0512_0807_HS"));
    EXPECT_EQ(datasul::comExtensao(QStringLiteral("C:/EDI/Remessa_X_0512_0807_HS")), QStringLiteral("C:/EDI/Remessa_X_0512_0807_HS.TXT"));
    // An extension that is already there stays, whatever it is; .TXT is added only to a name
    // without one.
    EXPECT_EQ(datasul::comExtensao(QStringLiteral("C:/EDI/retorno.dat")), QStringLiteral("C:/EDI/retorno.dat"));
}

TEST(RemessaDataSul, theRecipientLineReadIntoItsValues)
{
    // The 9311 at 200 has seven columns, up to 206, and the X's begin right after it at 207. They
    // are there to show up in the number if the reader ever took one column too many.
    const QString linha = linhaDaRemessa({{1, "02"}, {3, "93300111000102"}, {22, "ISENTO"}, {41, "ARMARINHOS DA PRACA LTDA"},
                                          {81, "RUA DA CONSOLACAO 2200"}, {121, "CONSOLACAO"}, {151, "SAO PAULO"}, {176, "SP"},
                                          {180, "01302001"}, {200, "9311"}, {207, "XXXXXXXXX"}, {224, "000012"}, {237, "00000012550"},
                                          {248, "00000185000"}, {259, "CARROVELOX"}, {283, "00000025000"}, {294, "RAPIDO SUL"},
                                          {306, "RUA DO PORTO 9"}, {346, "PORTO ALEGRE"}, {371, "RS"}});
    // The second argument is the line's number in its file; it serves the error message, as the
    // malformed line below shows with 7.
    const datasul::LinhaDaRemessa l = datasul::leLinhaDaRemessa(linha, 2);
    EXPECT_EQ(l.documento, QStringLiteral("93300111000102"));
    EXPECT_EQ(l.razaoSocial, QStringLiteral("ARMARINHOS DA PRACA LTDA"));
    EXPECT_EQ(l.cidade, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(l.cep, QStringLiteral("01302001"));
    EXPECT_EQ(l.notaFiscal, QStringLiteral("9311")) << "the number ends where the stored first half ends";
    EXPECT_EQ(l.volumes, 12);
    // Weight and value have two implied decimals, 12550 for 125.5 and 185000 for 1850, but the
    // cubic volume has four: 25000 is 2.5. Reading it with two would give 250.
    EXPECT_DOUBLE_EQ(l.peso, 125.5);
    EXPECT_DOUBLE_EQ(l.valorDaNota, 1850.0);
    EXPECT_DOUBLE_EQ(l.cubagem, 2.5);
    EXPECT_TRUE(l.temRedespacho());
    EXPECT_EQ(l.cidadeDoRedespacho, QStringLiteral("PORTO ALEGRE"));
    const datasul::AcertoDaLinha a = datasul::acertoDaLinha(l);
    // The correction takes the document formatted from its 14 bare digits, and the state
    // registration as it stands in the line.
    EXPECT_EQ(a.cnpj, QStringLiteral("93.300.111/0001-02"));
    EXPECT_EQ(a.incricaoEstadual, QStringLiteral("ISENTO"));

    // the same carrier on both places, or none named for the redispatch: no redispatch
    EXPECT_FALSE(datasul::leLinhaDaRemessa(linhaDaRemessa({{1, "02"}, {224, "1"}, {237, "0"}, {248, "0"}, {259, "CARROVELOX"},
                                                           {283, "0"}, {294, "CARROVELOX"}}), 3).temRedespacho());
    // The carrier at 294 is left blank here, so the rule needs a name that is present and differs
    // from the one at 259. The number fields are filled because a full read also parses them.
    EXPECT_FALSE(datasul::leLinhaDaRemessa(linhaDaRemessa({{1, "02"}, {224, "1"}, {237, "0"}, {248, "0"}, {259, "CARROVELOX"},
                                                           {283, "0"}}), 3).temRedespacho());
    // a malformed number names its line and positions; the texts alone still read
    const QString torta = linhaDaRemessa({{1, "02"}, {41, "LOJA"}, {224, "12A"}, {237, "0"}, {248, "0"}, {283, "0"}});
    try {
        (void)datasul::leLinhaDaRemessa(torta, 7);
        ADD_FAILURE() << "volumes \"12A\" were read";
    } catch (const std::runtime_error &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Linha 7"))) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("224-229"))) << e.what();
    }
    // The same line that has just thrown is read with its numbers left out, so the bad volumes no
    // longer matter and the name at 41 comes through.
    EXPECT_EQ(datasul::leLinhaDaRemessa(torta, 7, false).razaoSocial, QStringLiteral("LOJA"));
}

// Formatting depends on the trimmed length: 14 digits give a CNPJ, 11 a CPF. Thirteen digits, an
// empty text and 14 characters with a letter among them give an empty string, not an error.
TEST(RemessaDataSul, documentsHeaderAndTheTwoHalves)
{
    const struct {
        const char *digitos, *formatado;
    } documentos[] = {{"93300111000102", "93.300.111/0001-02"}, {" 12345678909 ", "123.456.789-09"}, {"9330011100010", ""},
                      {"", ""}, {"9330011100010X", ""}};
    for (const auto &d : documentos)
        EXPECT_EQ(datasul::documentoFormatado(QString::fromUtf8(d.digitos)), QString::fromUtf8(d.formatado)) << d.digitos;
    // The first 16 characters of the header are kept and a document is put at position 17, where
    // it is read from. No digits are required, unlike in documentoFormatado, as the letters below
    // show.
    EXPECT_EQ(datasul::cnpjDoCabecalho(kCabecalho.left(16) + QStringLiteral("77889900000166")), QStringLiteral("77.889.900/0001-66"));
    // a first line that is no header still gives whatever stands there
    EXPECT_EQ(datasul::cnpjDoCabecalho(QStringLiteral("02") + QString(14, u' ') + QStringLiteral("ABCDEFGHIJKLMN")),
              QStringLiteral("AB.CDE.FGH/IJKL-MN"));
    // 206 + 250 = 456 characters, the width of a whole line; the two letters make a cut in the
    // wrong column visible.
    const QString linha = QString(206, u'a') + QString(250, u'b');
    EXPECT_EQ(datasul::primeiraMetade(linha), QString(206, u'a'));
    EXPECT_EQ(datasul::segundaMetade(linha), QString(250, u'b'));
    // The first half is filled with blanks to 206 before the second is joined, so CD lands at
    // index 206 and not right after 02AB. An empty second half is filled as well, which keeps the
    // line at 456.
    EXPECT_EQ(datasul::linhaInteira(QStringLiteral("02AB"), QStringLiteral("CD")).mid(204, 6), QStringLiteral("  CD  "));
    EXPECT_EQ(datasul::linhaInteira(QStringLiteral("02AB"), {}).size(), 456);
}
