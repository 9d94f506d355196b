/*
 * Tests the dBASE reader against tables built byte by byte in memory, so that the expected layout
 * does not depend on the reader's own code. One test goes through a file on disk and checks each
 * field type, blanks and deletion flags; the other loads bytes directly and checks refusals and a
 * table cut short.
 */
#include "platform/office/Dbf.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using cv::office::DbfTable;

namespace {

struct Campo { const char *nome; char tipo; int tamanho; int decimais; };

// A dBASE III table as a writer lays it out: header, 32-byte field descriptors, 0x0D, rows with
// their deletion flag, 0x1A.
QByteArray tabela(const QList<Campo> &campos, const QList<QList<QByteArray>> &linhas, const QList<bool> &apagadas = {})
{
    // Starts at 1 for the deletion flag in front of each row: a single field of 5 characters makes
    // rows of 6 bytes.
    int registro = 1;
    for (const auto &c : campos)
        registro += c.tamanho;
    // One field gives 32 + 32 + 1 = 65 bytes, the last one for the 0x0D that closes the
    // descriptors.
    const int cabecalho = 32 + 32 * int(campos.size()) + 1;
    QByteArray b(32, '\0');
    b[0] = 0x03;
    b[1] = 126; b[2] = 5; b[3] = 4;
    // Header numbers are stored with the low byte first, whatever the machine's own order.
    const auto poe32 = [&](int at, quint32 v) { for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xff); };
    const auto poe16 = [&](int at, quint16 v) { b[at] = char(v & 0xff); b[at + 1] = char(v >> 8); };
    poe32(4, quint32(linhas.size()));
    poe16(8, quint16(cabecalho));
    poe16(10, quint16(registro));
    for (const auto &c : campos) {
        QByteArray d(32, '\0');
        d.replace(0, int(qstrlen(c.nome)), c.nome);
        d[11] = c.tipo;
        d[16] = char(c.tamanho);
        d[17] = char(c.decimais);
        b += d;
    }
    b += '\r';
    for (int r = 0; r < linhas.size(); ++r) {
        b += (r < apagadas.size() && apagadas[r]) ? '*' : ' ';
        for (int i = 0; i < campos.size(); ++i) {
            QByteArray v = linhas[r].value(i);
            // Numbers sit at the right of their field. The next step pads or cuts the value to the
            // exact width, since rows have no separators and one wrong length would shift all that
            // follows.
            if (campos[i].tipo == 'N')
                v = v.rightJustified(campos[i].tamanho, ' ');
            b += v.leftJustified(campos[i].tamanho, ' ', true);
        }
    }
    b += '\x1a';
    return b;
}

} // namespace

TEST(Dbf, readsTextNumbersDatesAndLogicalsInWindows1252)
{
    // The byte 0xC3 is Ã in Windows-1252; followed by "O" it is not valid UTF-8, so a reader using
    // the wrong character set fails the name check.
    const QByteArray bytes = tabela({{"CGCCLI", 'C', 14, 0}, {"NOMCLI", 'C', 20, 0}, {"FONE", 'N', 10, 0}, {"LIMITE", 'N', 9, 2},
                                     {"DESDE", 'D', 8, 0}, {"ATIVO", 'L', 1, 0}},
                                    {{"61234567000117", "S\xc3O JO\xc3O", "32321000", "1500.50", "20240131", "T"},
                                     {"12345678909", "ACOUGUE", "", "", "", "?"}},
                                    {false, true});
    QTemporaryDir dir;
    const QString path = dir.filePath("CLIE.DBF");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    DbfTable t;
    QString erro;
    ASSERT_TRUE(t.open(path, &erro)) << erro.toStdString();
    ASSERT_EQ(t.recordCount(), 2);
    ASSERT_EQ(t.fields().size(), 6);
    // Field names are found whatever their case.
    EXPECT_EQ(t.fieldIndex("nomcli"), 1);
    EXPECT_EQ(t.text(0, "NOMCLI"), QString::fromUtf8("SÃO JOÃO"));
    EXPECT_EQ(t.value(0, "FONE").toLongLong(), 32321000);
    EXPECT_DOUBLE_EQ(t.value(0, "LIMITE").toDouble(), 1500.50);
    EXPECT_EQ(t.value(0, "DESDE").toDate(), QDate(2024, 1, 31));
    EXPECT_EQ(t.value(0, "ATIVO"), QVariant(true));
    EXPECT_FALSE(t.isDeleted(0));

    // A deleted row is still counted and its values stay readable; skipping it is left to the
    // caller.
    EXPECT_TRUE(t.isDeleted(1));
    EXPECT_EQ(t.text(1, "CGCCLI"), "12345678909");
    EXPECT_TRUE(t.value(1, "FONE").isNull());      // blank number
    EXPECT_TRUE(t.value(1, "DESDE").isNull());
    EXPECT_TRUE(t.value(1, "ATIVO").isNull());     // "?" is not set
    EXPECT_TRUE(t.value(1, "NAOEXISTE").isNull());
    EXPECT_EQ(t.text(5, "NOMCLI"), "");            // past the last row
}

TEST(Dbf, refusesWhatIsNotATableAndKeepsTheWholeRowsOfATruncatedOne)
{
    DbfTable t;
    QString erro;
    EXPECT_FALSE(t.load("not a table", &erro));
    EXPECT_FALSE(erro.isEmpty());
    // The lengths agree with each other, 32 + 0 + 1 = 33 for the header and 1 for a row with just
    // its flag, so the refusal comes from having no fields.
    QByteArray semCampos(40, '\0');
    semCampos[8] = 33;
    semCampos[10] = 1;
    EXPECT_FALSE(t.load(semCampos, &erro));

    QByteArray b = tabela({{"NOME", 'C', 5, 0}}, {{"ANA"}, {"BIA"}, {"CAIO"}});
    // Three rows of 6 bytes plus the end mark make 19. Removing 9 leaves 10: one whole row and 4
    // bytes of the second. The header still announces three rows, so the count must come from the
    // bytes present.
    b.chop(1 + 6 + 2);   // the end mark, the last row and part of the one before
    ASSERT_TRUE(t.load(b, &erro)) << erro.toStdString();
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.text(0, "NOME"), "ANA");
}
