/*
 * Exercises the fixed-width and delimited text library through small layout tables written inline.
 * FileLayout::parse turns a table into records; a RecordWriter takes values by field name and
 * builds a line, and a ParsedRecord reads typed values out of one. The write tests compare whole
 * lines, so fill, cut, order and width are proved together. The read tests check the values and,
 * on failure, the line, positions and text that the error carries. Expected errors go through
 * erroDe, which turns a thrown FixedWidthError into a value to compare.
 */
#include "platform/text/FixedWidth.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::text;

namespace {

// Runs f and hands back the FixedWidthError it throws, so that a test can compare its members one
// by one. Exceptions of an unrelated type are not caught here, which is why the std::logic_error
// cases use EXPECT_THROW instead.
FixedWidthError erroDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const FixedWidthError &e) {
        return e;
    }
    // Reached when f throws nothing. The fallback is itself a BadTable error, so a test that
    // expects BadTable has to compare something more than the problem, such as the position or the
    // message.
    return FixedWidthError(FixedWidthError::Problem::BadTable, QStringLiteral("(no error)"));
}

// A normaliser that upper-cases, as a subsystem brings its own.
QString maiusculas(const QString &t, int w, bool left, QChar fill) { return padAndCut(t.toUpper(), w, left, fill); }

}  // namespace

TEST(FixedWidthWrite, EveryKindFillsAndCutsByItsSide)
{
    struct Caso {
        const char *kind;
        int width;
        std::function<void(RecordWriter &)> valor;
        const char *esperado;
    };
    // V writes cents without a separator and keeps the last digits: 12345.67 becomes 1234567,
    // which at width 3 leaves 567. T6 takes the time part of what was set, so after setDate, which
    // carries no time, it writes midnight.
    const Caso casos[] = {
        {"N", 6, [](RecordWriter &w) { w.set(u"v", "123"); }, "000123"},
        {"N", 4, [](RecordWriter &w) { w.set(u"v", "123456"); }, "3456"},            // keeps the last
        {"N", 5, [](RecordWriter &w) { w.setInteger(u"v", 42); }, "00042"},
        {"A", 6, [](RecordWriter &w) { w.set(u"v", "abc"); }, "ABC   "},
        {"A", 4, [](RecordWriter &w) { w.set(u"v", "abcdef"); }, "ABCD"},            // keeps the first
        {"A0", 6, [](RecordWriter &w) { w.set(u"v", "12"); }, "120000"},
        {"Z", 3, [](RecordWriter &w) { w.set(u"v", "12345"); }, "123"},
        {"NB", 4, [](RecordWriter &w) { w.set(u"v", "7"); }, "   7"},
        {"R", 2, [](RecordWriter &w) { w.set(u"v", "SPX"); }, "PX"},
        {"X", 6, [](RecordWriter &w) { w.set(u"v", "são"); }, "são   "},          // not normalised
        {"X", 2, [](RecordWriter &w) { w.set(u"v", "abc"); }, "ab"},
        {"D6", 6, [](RecordWriter &w) { w.setDate(u"v", QDate(2026, 2, 5)); }, "050226"},
        {"D8", 8, [](RecordWriter &w) { w.setDate(u"v", QDate(2026, 2, 5)); }, "05022026"},
        {"DY8", 8, [](RecordWriter &w) { w.setDate(u"v", QDate(2026, 2, 5)); }, "20260205"},
        {"D8", 8, [](RecordWriter &w) { w.setDate(u"v", QDate()); }, "30121899"},    // date 0
        {"D6", 6, [](RecordWriter &w) { w.setDate(u"v", QDate()); }, "301299"},
        {"T6", 6, [](RecordWriter &w) { w.setDateTime(u"v", QDateTime(QDate(2026, 2, 5), QTime(9, 8, 7))); }, "090807"},
        {"T6", 6, [](RecordWriter &w) { w.setDate(u"v", QDate(2026, 2, 5)); }, "000000"},
        {"V", 13, [](RecordWriter &w) { w.setNumber(u"v", 1234.56); }, "0000000123456"},
        {"V", 5, [](RecordWriter &w) { w.setNumber(u"v", 0.125); }, "00012"},       // half a cent to even
        {"V", 5, [](RecordWriter &w) { w.setNumber(u"v", 0.135); }, "00014"},
        {"V", 5, [](RecordWriter &w) { w.setNumber(u"v", 0); }, "00000"},
        {"V", 3, [](RecordWriter &w) { w.setNumber(u"v", 12345.67); }, "567"},
    };
    for (const Caso &c : casos) {
        // arg replaces every %1 with the width, then %2 with the kind. The single field has to
        // span the whole record, or parse refuses the table; N at width 6 gives "1-6 6 N v".
        const QString tabela = QStringLiteral("layout t\nwidth %1\nrecord r\n1-%1 %1 %2 v\n").arg(c.width).arg(c.kind);
        // The upper-casing normaliser shows which kinds pass through it: abc comes out as ABC for
        // A but stays abc for X.
        const auto layout = FileLayout::parse(tabela, maiusculas);
        RecordWriter w(*layout, u"r");
        c.valor(w);
        EXPECT_EQ(w.write(), QString::fromUtf8(c.esperado)) << c.kind << " " << c.esperado;
    }
}

TEST(FixedWidthWrite, ConstantsCodesHooksAndTheRecordWidth)
{
    // The widths 1, 2, 3, 4 and 2 add up to the record's 12. Field 2-3 looks its value up in the
    // codes line, where * stands for a value not listed, and 7-10 takes its text from the hook of
    // that name.
    const auto layout = FileLayout::parse(u"layout t\n"
                                          "width 12\n"
                                          "codes tipo PF=01 PJ=02 *=99\n"
                                          "record r\n"
                                          "1     1 C \"1\"\n"
                                          "2-3   2 N code:tipo:Tipo\n"
                                          "4-6   3 C zeros\n"
                                          "7-10  4 A hook:Nome\n"
                                          "11-12 2 C blanks\n");
    // The hook reads the value as it was set, not the code written for it, so PJ gives 02 in
    // positions 2-3 and PJ-X in 7-10. The map is declared before the writer, which is given its
    // address, and so outlives it.
    const FieldHooks ganchos{{"Nome", [](const RecordWriter &w) { return w.value(u"Tipo").text + "-X"; }}};
    RecordWriter w(*layout, u"r", &ganchos);
    w.set(u"Tipo", "PJ");
    EXPECT_EQ(w.write(), "102000PJ-X  ");
    w.set(u"Tipo", "XY");
    EXPECT_EQ(w.write(), "199000XY-X  ");
    w.clear();
    // After clear the earlier Tipo is gone, and write reports the field as having no value instead
    // of filling it with zeros or taking the * code. The title passed in comes back in the error's
    // who.
    const FixedWidthError e = erroDe([&] { w.write(u"título 7"); });
    EXPECT_EQ(e.problem, FixedWidthError::Problem::NoValue);
    EXPECT_EQ(e.field, "Tipo");
    EXPECT_EQ(e.who, QString::fromUtf8("título 7"));
    // A name the record does not have is a mistake in the calling code, not in the data, so set
    // raises std::logic_error before any line is built.
    EXPECT_THROW(w.set(u"Inexistente", "x"), std::logic_error);
}

// A free text that ends its record: cut to its field, never padded, the characters kept as
// they are (no normaliser); the fields before it keep their widths.
TEST(FixedWidthWrite, ARaggedLastFieldIsCutButNeverPadded)
{
    const auto layout = FileLayout::parse(u"layout t\nwidth 8\nrecord r\n1-2 2 C \"07\"\n3-4 2 N n\n5-8 4 XR texto\n",
                                          maiusculas);
    RecordWriter w(*layout, u"r");
    const struct {
        const char *texto, *esperado;
    } casos[] = {{"ab", "0709ab"}, {"abcdef", "0709abcd"}, {"", "0709"}, {"a b ", "0709a b "}};
    for (const auto &c : casos) {
        // One writer serves all the cases, so set has to replace the former value: after abcdef,
        // an empty text must give 0709 with nothing left over.
        w.set(u"n", "9").set(u"texto", c.texto);
        EXPECT_EQ(w.write(), QString::fromUtf8(c.esperado)) << c.texto;
    }
}

TEST(FixedWidthWrite, ANormaliserThatMissesTheWidthIsRefusedNamingRecordAndTitle)
{
    // This normaliser ignores the width and returns its input, so a field of 4 receives six
    // characters. The writer has to check the length it gets back, and the error's width is that
    // length, 6, not the 4 of the table.
    const auto layout = FileLayout::parse(u"layout t\nwidth 4\nrecord detalhe\n1-4 4 A v\n",
                                          [](const QString &t, int, bool, QChar) { return t; });
    RecordWriter w(*layout, u"detalhe");
    w.set(u"v", "abcdef");
    const FixedWidthError e = erroDe([&] { w.write(u"título 12"); });
    EXPECT_EQ(e.problem, FixedWidthError::Problem::BadWidth);
    EXPECT_EQ(e.record, "detalhe");
    EXPECT_EQ(e.who, QString::fromUtf8("título 12"));
    EXPECT_EQ(e.width, 6);
}

TEST(FixedWidthTable, TheCheckRefusesWhatDoesNotAddUp)
{
    struct Caso {
        const char *tabela;
        int posicao;
        const char *trecho;
    };
    // A table for writing must cover each position once: 1-4 followed by 6-10 leaves 5 uncovered,
    // and 1-5 followed by 5-10 claims it twice. When the end is missing, the error starts at the
    // first uncovered position, 10 for fields that stop at 9 of 10. The faults within one field
    // are reported at that field's start. Reading has its own kinds, so N is refused there.
    const Caso casos[] = {
        {"layout t\nwidth 10\nrecord r\n1-4 4 N a\n6-10 5 N b\n", 5, "gap: positions 5-5"},
        {"layout t\nwidth 10\nrecord r\n1-5 5 N a\n5-10 6 N b\n", 5, "overlap: position 5"},
        {"layout t\nwidth 10\nrecord r\n1-5 6 N a\n6-10 5 N b\n", 1, "width 6 differs from positions 1-5"},
        {"layout t\nwidth 10\nrecord r\n1-5 5 N a\n6-9 4 N b\n", 10, "cover 9 characters, the record has 10"},
        {"layout t\nwidth 4\nrecord r\n1-4 4 C \"AB\"\n", 1, "constant \"AB\" has 2 characters"},
        {"layout t\nwidth 6\nrecord r\n1-6 6 D8 d\n", 1, "kind D8 has 8 characters"},
        {"layout t\nwidth 6\nrecord r\n1-6 6 Q d\n", 1, "unknown kind Q"},
        {"layout t\nwidth 6\ndirection read\nrecord r\n3-8 6 text d\n", 3, "lies outside the record of 6"},
        {"layout t\nwidth 6\ndirection read\nrecord r\n1-6 6 N d\n", 1, "kind N in a table for reading"},
        {"layout t\nwidth 6\nrecord r\n1-6 6 N code:nada:x\n", 1, "no value table nada"},
        {"layout t\nwidth 9\ndirection read\nrecord r\n1-6 6 text a column 7\n", 1, "column 7 is not inside the field"},
        {"layout t\nwidth 9\ndirection read\nrecord r\n1-6 6 int a column 3\n", 1, "unexpected \"column\""},
        {"layout t\nwidth 9\ndirection read\nrecord r\n1-6 6 parts a int 1-4\n", 1, "parts need"},
        {"layout t\nwidth 9\ndirection read\nrecord r\n1-6 6 parts a int 1-4 dec 5-7\n", 1, "part 5-7 lies outside the field"},
        {"layout t\nwidth 19\ndirection read\nrecord r\n1-13 13 cnpj a\n", 1, "kind cnpj has 14 characters"},
        {"layout t\nwidth 9\nrecord r\n1-4 4 XR a\n5-9 5 N b\n", 1, "a ragged field must be the record's last"},
    };
    for (const Caso &c : casos) {
        const FixedWidthError e = erroDe([&] { FileLayout::parse(QString::fromUtf8(c.tabela)); });
        EXPECT_EQ(e.problem, FixedWidthError::Problem::BadTable) << c.tabela;
        EXPECT_EQ(e.table, "t") << c.tabela;
        EXPECT_EQ(e.record, "r") << c.tabela;
        EXPECT_EQ(e.start, c.posicao) << c.tabela;
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.trecho))) << e.what();
    }
    // Reading fields may skip and overlap.
    EXPECT_NO_THROW(FileLayout::parse(u"layout t\nwidth 9\ndirection read\nrecord r\n2-3 2 text a\n2-3 2 int b\n9 1 text c\n"));
}

TEST(FixedWidthRead, ConversionsAndTheErrorsThatNameLineAndPositions)
{
    // Two kinds read positions 38-40, trim and text, so the same characters can be compared with
    // and without their blanks. amount and amount-trim differ on a blank field: the first refuses
    // it, the second reads it as 0.
    const auto layout = FileLayout::parse(u"layout t\nwidth 40\ndirection read\nrecord r\n"
                                          "1-13  13 amount valor\n"
                                          "14-19 6  ddmmyy dia\n"
                                          "20-27 8  ddmmyyyy dia8\n"
                                          "28-32 5  int numero\n"
                                          "33-37 5  amount-trim outros\n"
                                          "38-40 3  trim nome\n"
                                          "38-40 3  text cru\n");
    const RecordLayout &r = layout->record(u"r");
    // The line's six fields, joined: 13 + 6 + 8 + 5 + 5 + 3 characters.
    auto linha = [](std::initializer_list<const char *> partes) {
        QString l;
        for (const char *p : partes)
            l += QLatin1String(p);
        return l;
    };
    struct Leitura {
        QString linha;
        double valor;
        QDate dia, dia8;
        qint64 numero;
        double outros;
    };
    // Amounts carry two implied decimals: 0000000012345 is 123.45. The two-digit years turn
    // between 69 and 70, so 311269 is in 2069 and 010170 in 1970. Dates of zeros or blanks give a
    // null QDate, and int accepts blanks on either side of the digits.
    const Leitura boas[] = {
        {linha({"0000000012345", "311269", "01012026", "00042", "00000", " A "}), 123.45, QDate(2069, 12, 31),
         QDate(2026, 1, 1), 42, 0},
        {linha({"0000000000000", "010170", "00000000", "    7", "  120", " A "}), 0, QDate(1970, 1, 1), QDate(), 7, 1.20},
        {linha({"0000000000001", "      ", "        ", " 12  ", "     ", "AB "}), 0.01, QDate(), QDate(), 12, 0},
    };
    for (const Leitura &l : boas) {
        // Fields are found by position, so a part of the wrong length would shift those after it;
        // ASSERT ends the test here before such a line is read.
        ASSERT_EQ(l.linha.size(), 40);
        const ParsedRecord p(r, l.linha, 5);
        EXPECT_DOUBLE_EQ(p.amount(u"valor"), l.valor) << l.linha.toStdString();
        EXPECT_EQ(p.date(u"dia"), l.dia) << l.linha.toStdString();
        EXPECT_EQ(p.date(u"dia8"), l.dia8) << l.linha.toStdString();
        EXPECT_EQ(p.integer(u"numero"), l.numero) << l.linha.toStdString();
        EXPECT_DOUBLE_EQ(p.amount(u"outros"), l.outros) << l.linha.toStdString();
    }
    const QString comNome = linha({"0000000000000", "010170", "00000000", "    7", "     ", "ab "});
    const ParsedRecord nomes(r, comNome, 1);
    EXPECT_EQ(nomes.text(u"nome"), "ab");
    EXPECT_EQ(nomes.text(u"cru"), "ab ");

    struct Ruim {
        QString linha;
        const char *campo;
        int inicio, fim;
        const char *achado;
        FixedWidthError::Problem problema;
    };
    const auto BadValue = FixedWidthError::Problem::BadValue;
    const Ruim ruins[] = {
        {linha({"00000000ABC45", "010170", "00000000", "    7", "     ", "ab "}), "valor", 1, 13, "00000000ABC45", BadValue},
        {linha({"             ", "010170", "00000000", "    7", "     ", "ab "}), "valor", 1, 13, "             ", BadValue},
        {linha({"0000000012345", "320199", "00000000", "    7", "     ", "ab "}), "dia", 14, 19, "320199", BadValue},
        {linha({"0000000012345", "011399", "00000000", "    7", "     ", "ab "}), "dia", 14, 19, "011399", BadValue},
        {linha({"0000000012345", "0101a9", "00000000", "    7", "     ", "ab "}), "dia", 14, 19, "0101a9", BadValue},
        {linha({"0000000012345", "010199", "00000000", "     ", "     ", "ab "}), "numero", 28, 32, "     ", BadValue},
        {linha({"0000000012345", "010199", "00000000", "  1x ", "     ", "ab "}), "numero", 28, 32, "  1x ", BadValue},
        {linha({"0000000012345", "010199", "00000000", "    7", "     ", "a"}), "nome", 38, 40, "a",
         FixedWidthError::Problem::ShortLine},
    };
    for (const Ruim &x : ruins) {
        // Building the record does not refuse the line, not even the short one; the error comes
        // when the field is read.
        const ParsedRecord p(r, x.linha, 3, QStringLiteral("t"));
        const QString campo = QLatin1String(x.campo);
        const FixedWidthError e = erroDe([&] {
            if (campo == QLatin1String("valor"))
                p.amount(campo);
            else if (campo == QLatin1String("dia"))
                p.date(campo);
            else if (campo == QLatin1String("numero"))
                p.integer(campo);
            else
                p.text(campo);
        });
        EXPECT_EQ(e.problem, x.problema) << x.linha.toStdString();
        EXPECT_EQ(e.line, 3) << x.linha.toStdString();
        EXPECT_EQ(e.start, x.inicio) << x.linha.toStdString();
        EXPECT_EQ(e.end, x.fim) << x.linha.toStdString();
        EXPECT_EQ(e.found, QString::fromLatin1(x.achado)) << x.linha.toStdString();
    }
    EXPECT_THROW(nomes.integer(u"nome"), std::logic_error);   // read as text, not as a number
}

TEST(FixedWidthRead, YearFirstDatesTakeTheBankYearRule)
{
    const auto layout = FileLayout::parse(u"layout t\nwidth 6\ndirection read\nrecord r\n1-6 6 yymmdd dia\n");
    const RecordLayout &r = layout->record(u"r");
    const struct {
        const char *linha;
        QDate dia;
    } boas[] = {{"261231", QDate(2026, 12, 31)}, {"700101", QDate(1970, 1, 1)}, {"000000", QDate()}, {"      ", QDate()}};
    for (const auto &b : boas) {
        const QString linha = QLatin1String(b.linha);
        EXPECT_EQ(ParsedRecord(r, linha, 1).date(u"dia"), b.dia) << b.linha;
    }
    // 261232 has day 32 and 261301 month 13. 261200 is refused as well, because zeros mean no date
    // only when the whole field is zero.
    for (const char *ruim : {"261232", "261301", "2612a1", "261200"}) {
        const QString linha = QLatin1String(ruim);
        const FixedWidthError e = erroDe([&] { ParsedRecord(r, linha, 7).date(u"dia"); });
        EXPECT_EQ(e.problem, FixedWidthError::Problem::BadValue) << ruim;
        EXPECT_EQ(e.line, 7) << ruim;
    }
}

TEST(FixedWidthRead, AByteLineReadsAsItsDecodedTextAndFailsTheSameWay)
{
    // In Windows-1252 one byte is one character, so the table's positions hold for the raw bytes
    // and for the decoded text alike.
    const auto layout = FileLayout::parse(u"layout t\nwidth 30\ndirection read\nrecord r\n"
                                          u"1-8 8 trim nome\n1-8 8 text cru\n9-14 6 ddmmyy dia\n"
                                          u"15-19 5 int numero\n20-26 7 amount-trim valor\n27-30 4 text fim\n");
    const RecordLayout &r = layout->record(u"r");
    // Windows-1252: 0xC7 is Ç, 0x80 the euro sign, 0xA0 a no-break space that trimming takes
    const QByteArray boa = QByteArray("\xA0" "A\xC7" "\x80" "O   ") + "311299" + "  042" + "  12345" + "FIM!";
    const QString texto = QString::fromUtf8("\u00A0AÇ€O   ") + "311299" + "  042" + "  12345" + "FIM!";
    const ParsedRecord b(r, QByteArrayView(boa), 4), t(r, texto, 4);
    for (const char16_t *campo : {u"nome", u"cru", u"fim"})
        EXPECT_EQ(b.text(campo), t.text(campo)) << QString::fromUtf16(campo).toStdString();
    EXPECT_EQ(b.text(u"nome"), QString::fromUtf8("AÇ€O"));
    EXPECT_EQ(b.date(u"dia"), QDate(1999, 12, 31));
    EXPECT_EQ(b.integer(u"numero"), 42);
    EXPECT_EQ(b.cents(u"valor"), 12345);
    EXPECT_EQ(b.raw(r.field(u"cru")), t.raw(r.field(u"cru")));

    const QByteArray ruim = QByteArray("NOME    ") + "3112x9" + "  4\xC7" "2" + "       " + "FIM!";
    const QString ruimEmTexto = QString::fromUtf8("NOME    3112x9  4Ç2       FIM!");
    for (const char16_t *campo : {u"dia", u"numero"}) {
        const auto le = [&](const ParsedRecord &p) {
            return erroDe([&] { campo == std::u16string_view(u"dia") ? (void)p.date(campo) : (void)p.integer(campo); });
        };
        // Both records get the same line number and title, so the two messages can be compared
        // whole. The text found must also match, which means the bad byte has to be reported
        // decoded, as Ç.
        const FixedWidthError eb = le(ParsedRecord(r, QByteArrayView(ruim), 9, QStringLiteral("t")));
        const FixedWidthError et = le(ParsedRecord(r, ruimEmTexto, 9, QStringLiteral("t")));
        EXPECT_EQ(eb.problem, FixedWidthError::Problem::BadValue);
        EXPECT_EQ(QString::fromUtf8(eb.what()), QString::fromUtf8(et.what()));
        EXPECT_EQ(eb.found, et.found);
        EXPECT_EQ(eb.line, 9);
    }
    // The line has 12 bytes and fim starts at 27, so none of the field is there; the error's width
    // is the length of the line.
    const FixedWidthError curta = erroDe([&] { ParsedRecord(r, QByteArrayView("NOME    3112"), 2).text(u"fim"); });
    EXPECT_EQ(curta.problem, FixedWidthError::Problem::ShortLine);
    EXPECT_EQ(curta.width, 12);
}

TEST(FixedWidthRead, TheLinesOfAFileEndAtCrLfALoneLfOrALoneCr)
{
    const auto linhas = [](const char *bytes) {
        QStringList r;
        for (const QByteArrayView l : splitLines(QByteArrayView(bytes)))
            r << QString::fromLatin1(l);
        return r.join(u'|');
    };
    EXPECT_EQ(linhas("a\r\nb\nc\rd"), "a|b|c|d");
    EXPECT_EQ(linhas("a\r\n"), "a");         // the end of the last line adds no line
    // b ends at the first CR, and the CR LF after it ends an empty line, so there are four lines,
    // two of them empty.
    EXPECT_EQ(linhas("a\n\nb\r\r\n"), "a||b|");
    EXPECT_EQ(linhas("\r\r"), "|");
    EXPECT_EQ(linhas("semfim"), "semfim");
    // Checked on the list itself, because the joined text cannot tell no lines from one empty
    // line.
    EXPECT_TRUE(splitLines(QByteArrayView("")).empty());
    // lone CRs across a long stretch with no LF at all
    QByteArray muitas;
    for (int i = 0; i < 1000; ++i)
        muitas += QByteArray::number(i) + '\r';
    const std::vector<QByteArrayView> l = splitLines(muitas);
    ASSERT_EQ(l.size(), 1000u);
    EXPECT_EQ(l[999], QByteArrayView("999"));
}

TEST(FixedWidthRead, TheReceivedFilesKindsStrictAndLenient)
{
    // The value indexes below count from 0 in the order of this list. Valor is put together from
    // 27-30 for the whole part and 32-33 for the decimals, skipping the comma at 31: 0012,75 gives
    // 12.75. Column 3 ends Nome early, leaving ABC of ABCDEFG.
    const auto layout = FileLayout::parse(u"layout t\nwidth 40\ndirection read\nrecord r\n1-14 14 cnpj Cnpj\n15-18 4 hhmm Hora\n"
                                          u"19-26 8 ddmmyyyy-text Vence\n27-33 7 parts Valor int 27-30 dec 32-33\n34-40 7 text Nome column 3\n");
    const RecordLayout &r = layout->record(u"r");
    const QString boa = QStringLiteral("778899000001661430300620260012,75ABCDEFG");
    ParsedRecord p(r, QStringView(boa), 1);
    EXPECT_EQ(p.value(0), QVariant(QStringLiteral("77.889.900/0001-66")));
    EXPECT_EQ(p.value(1), QVariant(QStringLiteral("14:30")));
    EXPECT_EQ(p.value(2), QVariant(QStringLiteral("30/06/2026")));
    EXPECT_DOUBLE_EQ(p.value(3).toDouble(), 12.75);
    EXPECT_EQ(p.value(4), QVariant(QStringLiteral("ABC")));
    // a bad time and a short line: strict raises naming the field, lenient gives no value or what is there
    const QString ruim = QStringLiteral("77889900000166996130062026");
    ParsedRecord estrito(r, QStringView(ruim), 4);
    const FixedWidthError e = erroDe([&] { estrito.value(1); });
    EXPECT_EQ(e.problem, FixedWidthError::Problem::BadValue);
    EXPECT_EQ(e.line, 4);
    EXPECT_EQ(e.start, 15);
    EXPECT_EQ(erroDe([&] { estrito.value(3); }).problem, FixedWidthError::Problem::ShortLine);
    ParsedRecord leniente(r, QStringView(ruim), 4);
    // From here a bad time or a missing amount is a null value and a missing text an empty one,
    // while the date at 19-26 still reads in full.
    leniente.setLenient(true);
    EXPECT_TRUE(leniente.value(1).isNull());
    EXPECT_TRUE(leniente.value(3).isNull());
    EXPECT_EQ(leniente.value(4), QVariant(QString()));
    EXPECT_EQ(leniente.value(2), QVariant(QStringLiteral("30/06/2026")));
}

TEST(FixedWidthDelimited, SeparatorsQuotesAndTheValuesThatWouldOpenAField)
{
    // In a delimited record the first number is the field's place in the line, not a character
    // position, and * sets no width. With after, the last field is followed by the separator too;
    // with between, it is not.
    const auto layout = FileLayout::parse(uR"(
layout delimitados
decimal point
record APOS delimited "|" after fields 4
1  *  C    "PAR"
2  9  A    Codigo
3  *  X    Nome
4  15 AMT  Valor
record ENTRE delimited ";" between quoted
1  *  C    "NCT"
2  *  X    Nome
3  5  MUN  Ibge "04400"
4  8  DY8  Emissao
)");
    struct Caso {
        const char *record, *nome, *ibge;
        double valor;
        const char *esperado;
    };
    const Caso casos[] = {
        // terminator style: the line ends with the separator; a "|" in a value is a blank
        {"APOS", "ACME | FILIAL", "", 1234.5, "PAR|000001234|ACME   FILIAL|000000001234.50|"},
        // a negative amount keeps both decimals inside its fifteen characters
        {"APOS", "X", "", -12.345, "PAR|000001234|X|-00000000012.35|"},
        // between style in quotes: a quote and the separator in a value become blanks; an empty
        // code takes the table's fallback; the municipality from the masked code
        {"ENTRE", "SAO \"X\";Y", "35.503.08", 0, "\"NCT\";\"SAO  X  Y\";\"50308\";\"20261210\""},
        {"ENTRE", "", "", 0, "\"NCT\";\"\";\"04400\";\"20261210\""},
        {"ENTRE", "A", "3550308", 0, "\"NCT\";\"A\";\"50308\";\"20261210\""},
    };
    for (const Caso &c : casos) {
        RecordWriter w(*layout, QString::fromLatin1(c.record));
        // The two records have different fields, and set refuses a name its record lacks, so each
        // needs its own calls. MUN keeps the last five digits: 35.503.08 is 3550308 and gives
        // 50308.
        if (QLatin1String(c.record) == QLatin1String("APOS")) {
            w.set(u"Codigo", QStringLiteral("000001234xyz")).set(u"Nome", QString::fromUtf8(c.nome)).setNumber(u"Valor", c.valor);
        } else {
            w.set(u"Nome", QString::fromUtf8(c.nome)).set(u"Ibge", QString::fromLatin1(c.ibge)).setDate(u"Emissao", QDate(2026, 12, 10));
        }
        EXPECT_EQ(w.write(), QString::fromUtf8(c.esperado)) << c.record << " " << c.nome;
    }
    // an amount too large for its field is refused, never cut into another value
    RecordWriter w(*layout, u"APOS");
    // 1e13 has 14 digits before the separator; with the point and two decimals that makes 17
    // characters for a field of 15.
    w.set(u"Codigo", QStringLiteral("1")).set(u"Nome", QStringLiteral("N")).setNumber(u"Valor", 1e13);
    EXPECT_EQ(erroDe([&] { w.write(u"conhecimento 1"); }).problem, FixedWidthError::Problem::BadWidth);
}

TEST(FixedWidthDelimited, TheLoaderCountsAndOrdersTheFields)
{
    // The leading numbers must run from 1 without a break, and a stated count must match the
    // fields listed; after may also stand without a count.
    const struct {
        const char *table;
        const char *detail;
    } casos[] = {
        {"layout t\nrecord R delimited \"|\" after fields 3\n1 * C \"A\"\n2 * X B\n", "declares 3 fields and lists 2"},
        {"layout t\nrecord R delimited \"|\" after\n1 * C \"A\"\n3 * X B\n", "field 3 stands where field 2 belongs"},
        {"layout t\nrecord R delimited \"|\" around\n1 * C \"A\"\n", "after or between"},
        {"layout t\nrecord R delimited \"|\" after\n1 4 MUN B\n", "MUN has 5 characters"},
        {"layout t\ndecimal dot\n", "point or comma"},
    };
    for (const auto &c : casos) {
        const FixedWidthError e = erroDe([&] { FileLayout::parse(QString::fromUtf8(c.table)); });
        EXPECT_EQ(e.problem, FixedWidthError::Problem::BadTable) << c.table;
        EXPECT_TRUE(e.detail.contains(QString::fromUtf8(c.detail))) << e.detail.toStdString();
    }
    // fixed records keep their own checks and take the shared kinds at their width
    const auto fixo = FileLayout::parse(u"layout f\nwidth 20\nrecord R\n1-15 15 AMT V\n16-20 5 MUN I \"00000\"\n");
    RecordWriter w(*fixo, u"R");
    // 7.005 becomes 000000000007,01 in 15 characters and the null code takes its fallback 00000 in
    // 5, which fills the record's 20.
    w.setNumber(u"V", 7.005).set(u"I", QString());
    // the format picture rounds the written half up, as the screens' amounts always did; no separator stated: the comma
    EXPECT_EQ(w.write(), QStringLiteral("000000000007,0100000"));
}
