/*
 * Exercises the XML form of a data packet: packets are built in memory, written, read back and
 * compared cell by cell, and hand-made texts show what the reader accepts or refuses. Small
 * helpers build field definitions and nested packets, and one sample packet with a wide mix of
 * values serves the round trip, the refusal cases and the file test. comparaPacotes does the
 * comparing and calls itself for nested packets, so a difference at depth is reported with its
 * path. The tests share no state and can run in any order.
 */
#include "platform/data/DataPacketXml.h"

#include "platform/data/WallTime.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv::data;

namespace {

// The name passes through QLatin1String, which makes one character of each byte, so give plain
// ASCII names: an accent in UTF-8 would become two wrong characters.
FieldDef campo(const char *nome, FieldType t, int tamanho = 0, int precisao = 0)
{
    FieldDef f;
    f.name = QLatin1String(nome);
    f.type = t;
    f.size = tamanho;
    f.precision = precisao;
    return f;
}

// The list is copied into a new one owned by the field, so build the innermost level first: fields
// added to campos afterwards do not reach the definition.
FieldDef aninhado(const char *nome, const QList<FieldDef> &campos)
{
    FieldDef f = campo(nome, FieldType::Nested);
    f.nestedFields = std::make_shared<QList<FieldDef>>(campos);
    return f;
}

// A cell is a QVariant, so a detail packet has to be wrapped to sit in a row. Give it the same
// field list as the aninhado field of its column, since the comparison also checks the fields
// inside the cell.
QVariant pacote(const QList<FieldDef> &campos, const QList<Row> &linhas)
{
    return QVariant::fromValue(DataPacket{campos, linhas});
}

// Integers read back as qlonglong; compare values, not the QVariant's storage type.
void comparaPacotes(const DataPacket &a, const DataPacket &b, const std::string &onde)
{
    // ASSERT leaves only this function, which keeps the loops below from indexing past the shorter
    // list. In a nested call the outer comparison still goes on with its next cell.
    ASSERT_EQ(a.fields.size(), b.fields.size()) << onde;
    for (int i = 0; i < a.fields.size(); ++i) {
        EXPECT_EQ(a.fields[i].name, b.fields[i].name) << onde;
        EXPECT_EQ(a.fields[i].type, b.fields[i].type) << onde << " " << a.fields[i].name.toStdString();
        EXPECT_EQ(a.fields[i].size, b.fields[i].size) << onde << " " << a.fields[i].name.toStdString();
        EXPECT_EQ(a.fields[i].precision, b.fields[i].precision) << onde;
        EXPECT_EQ(a.fields[i].required, b.fields[i].required) << onde;
        EXPECT_EQ(a.fields[i].key, b.fields[i].key) << onde;
    }
    ASSERT_EQ(a.rows.size(), b.rows.size()) << onde;
    for (int r = 0; r < a.rows.size(); ++r)
        for (int i = 0; i < a.fields.size(); ++i) {
            // value(i) gives an invalid QVariant past the end of a short row, so a cell that is
            // missing counts as null instead of stopping the test.
            const QVariant va = a.rows[r].value(i), vb = b.rows[r].value(i);
            // The label grows with the depth: starting from "tree", a difference two levels down
            // reads "tree row 0 Manifestos row 0 Cnhs" and then goes on with the inner row.
            const std::string aqui = onde + " row " + std::to_string(r) + " " + a.fields[i].name.toStdString();
            // Nested cells are handled before the null check. A null cell converts to a packet
            // without fields, so it equals another null cell but not an empty packet that still
            // carries its field list.
            if (a.fields[i].type == FieldType::Nested) {
                comparaPacotes(va.value<DataPacket>(), vb.value<DataPacket>(), aqui);
                continue;
            }
            EXPECT_EQ(va.isNull(), vb.isNull()) << aqui;
            if (va.isNull())
                continue;
            switch (a.fields[i].type) {
            case FieldType::Integer:
            case FieldType::LargeInt:
            case FieldType::AutoInc: EXPECT_EQ(va.toLongLong(), vb.toLongLong()) << aqui; break;
            case FieldType::Float:
            case FieldType::Currency:
            // The doubles are compared exactly, with no tolerance, so the text form has to keep
            // enough digits: 0.1 + 0.2 must not come back as 0.3.
            case FieldType::Decimal: EXPECT_EQ(va.toDouble(), vb.toDouble()) << aqui; break;
            // Only the left value goes through toWall. The expected packet therefore goes first
            // and the one read back second, which must already hold wall values.
            case FieldType::DateTime: EXPECT_EQ(toWall(va.toDateTime()), vb.toDateTime()) << aqui; break;
            default: EXPECT_EQ(va, vb) << aqui;
            }
        }
}

DataPacket todosOsTipos()
{
    // This is the only field with key and required set, so a flag that is lost, or spread to its
    // neighbours, shows up in the comparison.
    FieldDef chave = campo("Filial", FieldType::FixedChar, 2);
    chave.key = true;
    chave.required = true;
    const QList<FieldDef> campos{chave,
                                 campo("Nome", FieldType::String, 60),
                                 campo("Texto", FieldType::Memo),
                                 campo("Bytes", FieldType::Blob),
                                 campo("Volumes", FieldType::Integer),
                                 campo("Dependentes", FieldType::Integer, 2),
                                 campo("Grande", FieldType::LargeInt),
                                 campo("Id", FieldType::AutoInc),
                                 campo("Peso", FieldType::Float),
                                 campo("Valor", FieldType::Currency),
                                 campo("Taxa", FieldType::Decimal, 15, 4),
                                 campo("Ativo", FieldType::Boolean),
                                 campo("Dia", FieldType::Date),
                                 campo("Hora", FieldType::Time),
                                 campo("Emissao", FieldType::DateTime)};
    // The first row fills all the columns, the last one holds extremes. 9007199254740993 is 2^53 +
    // 1, which a double cannot hold, so a trip through floating point would return ...992. 32767
    // and -32768 are the ends of a two-byte integer, for the column of size 2, and 5e-324 is the
    // smallest positive double. The blob is given its length because its first byte is zero and
    // would end a plain C string.
    const QList<Row> linhas{
        {QStringLiteral("01"), QStringLiteral("Transportes \"Ação\" & Cia <Ltda> 'São João'"),
         QStringLiteral("linha 1\r\nlinha\t2\n  fim  "), QByteArray("\x00\x01\xfe\xff", 4), qlonglong(-7), qlonglong(32767),
         qlonglong(9007199254740993LL), qlonglong(1), 0.1 + 0.2, 1234.56, -0.000123456789, true, QDate(2024, 2, 29),
         QTime(23, 59, 58, 7), wallDateTime(QDate(2026, 12, 18), QTime(6, 5, 4, 321))},
        // nulls everywhere but the key, and texts that are only blanks or empty
        {QStringLiteral("05"), QStringLiteral(""), QStringLiteral("   "), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), QVariant(), QVariant(), false, QVariant(), QVariant(), QVariant()},
        {QStringLiteral("07"), QStringLiteral("€ ½ ç ã õ ü — 😀"), QVariant(), QByteArray(), qlonglong(0), qlonglong(-32768),
         qlonglong(0), qlonglong(0), 1e300, 0.0, 5e-324, QVariant(), QDate(1900, 1, 1), QTime(0, 0),
         wallDateTime(QDate(1899, 12, 30))},
    };
    return DataPacket{campos, linhas};
}

} // namespace

TEST(DataPacketXml, everyTypeWidthAndTextComesBackAsWritten)
{
    const DataPacket p = todosOsTipos();
    // A round trip cannot show a mistake that writer and reader share; aHandWrittenPacketReads
    // pins the format from outside.
    comparaPacotes(p, readDataPacketXml(writeDataPacketXml(p)), "all types");
}

TEST(DataPacketXml, nestedLevelsThreeDeepKeepTheirRowsUnderTheirParents)
{
    const QList<FieldDef> nota{campo("NotaFiscal", FieldType::FixedChar, 12), campo("Peso", FieldType::Float)};
    const QList<FieldDef> conhecimento{campo("Controle", FieldType::FixedChar, 12), aninhado("Notas", nota)};
    const QList<FieldDef> manifesto{campo("Manifesto", FieldType::FixedChar, 8), aninhado("Cnhs", conhecimento)};
    // Placa comes after the nested column, so its value must keep its place although the two are
    // written differently, one as an attribute and the other as a child element.
    const QList<FieldDef> viagem{campo("NumeroDaViagem", FieldType::FixedChar, 8), aninhado("Manifestos", manifesto),
                                 campo("Placa", FieldType::String, 8)};
    DataPacket p;
    p.fields = viagem;
    // The first trip has two manifests: one with two documents, of two notes and none, and one
    // with a single document and note. The second trip has no manifests and a null plate. Empty
    // packets at two different depths must come back with their fields.
    p.rows = {
        {QStringLiteral("00000001"),
         pacote(manifesto,
                {{QStringLiteral("00000010"),
                  pacote(conhecimento, {{QStringLiteral("000000000001"), pacote(nota, {{QStringLiteral("1"), 1.5},
                                                                                       {QStringLiteral("2"), 2.5}})},
                                        {QStringLiteral("000000000002"), pacote(nota, {})}})},
                 {QStringLiteral("00000011"), pacote(conhecimento, {{QStringLiteral("000000000003"),
                                                                     pacote(nota, {{QStringLiteral("3"), 3.0}})}})}}),
         QStringLiteral("ABC1234")},
        {QStringLiteral("00000002"), pacote(manifesto, {}), QVariant()},
    };
    const QByteArray xml = writeDataPacketXml(p);
    comparaPacotes(p, readDataPacketXml(xml), "tree");
    // the detail rows live inside their parent row, under the nested field's name
    EXPECT_TRUE(xml.contains("<Manifestos><ROW Manifesto=\"00000010\"><Cnhs><ROW Controle=\"000000000001\"><Notas>"))
        << xml.toStdString();
}

TEST(DataPacketXml, aHandWrittenPacketReads)
{
    // The raw string keeps its line breaks, so the reader also has to pass over blank text between
    // elements. The row leaves out Volumes, and the second detail row leaves out Observacao. The
    // line break inside a value is written as &#10; because an XML parser turns a bare one in an
    // attribute into a space.
    const QByteArray xml = R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET><METADATA><FIELDS>
<FIELD attrname="Filial" fieldtype="string" WIDTH="2" SUBTYPE="FixedChar"/>
<FIELD attrname="Dependentes" fieldtype="i2"/>
<FIELD attrname="Volumes" fieldtype="i4"/>
<FIELD attrname="Peso" fieldtype="r8"/>
<FIELD attrname="Emissao" fieldtype="SQLdateTime"/>
<FIELD attrname="SQLDataSet_VOXML" fieldtype="nested"><FIELDS>
  <FIELD attrname="Linha" fieldtype="string" WIDTH="3" SUBTYPE="FixedChar"/>
  <FIELD attrname="Observacao" fieldtype="string" WIDTH="120"/></FIELDS></FIELD>
</FIELDS></METADATA>
<ROWDATA><ROW Filial="01" Dependentes="2" Peso="10.5" Emissao="2026-12-18T08:30:00.000">
<SQLDataSet_VOXML><ROW Linha="001" Observacao="Carga fr&#225;gil&#10;cuidado"/><ROW Linha="002"/></SQLDataSet_VOXML>
</ROW></ROWDATA></DATAPACKET>)";
    const DataPacket p = readDataPacketXml(xml);
    // Only the top level counts: the nested column is one field, at index 5, and its two inner
    // fields belong to its own list.
    ASSERT_EQ(p.fields.size(), 6);
    EXPECT_EQ(p.fields[0].type, FieldType::FixedChar);
    EXPECT_EQ(p.fields[0].size, 2);
    EXPECT_EQ(p.fields[1].type, FieldType::Integer);
    // The width of an integer lives in its size: i2 reads as Integer with size 2, while i4 reads
    // as the same type with size 0.
    EXPECT_EQ(p.fields[1].size, 2);
    EXPECT_EQ(p.fields[2].size, 0);
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0][1].toInt(), 2);
    // An attribute left out of the row means null, not zero; the last check below asks the same of
    // a detail row.
    EXPECT_TRUE(p.rows[0][2].isNull());
    EXPECT_EQ(p.rows[0][3].toDouble(), 10.5);
    // The text has no time zone and must stay 08:30 wherever the test runs.
    EXPECT_EQ(p.rows[0][4].toDateTime(), wallDateTime(QDate(2026, 12, 18), QTime(8, 30)));
    const DataPacket obs = p.rows[0][5].value<DataPacket>();
    ASSERT_EQ(obs.rows.size(), 2);
    EXPECT_EQ(obs.rows[0][1].toString(), QString::fromUtf8("Carga frágil\ncuidado"));
    EXPECT_TRUE(obs.rows[1][1].isNull());
}

TEST(DataPacketXml, refusedFilesSayWhy)
{
    const QByteArray bom = writeDataPacketXml(todosOsTipos());
    struct Caso {
        const char *nome;
        QByteArray xml;
        // The most bytes the reader may accept. The bound is inclusive: the sample is refused at
        // its own size minus one and read at exactly its size.
        qint64 limite;
        // A piece of text the error message must contain, or nullptr where it is enough that the
        // read is refused.
        const char *motivo;
    };
    const Caso casos[] = {
        {"not XML", "MA010512 isto não é XML", DataPacketXmlMaxBytes, "not XML"},
        {"other XML", "<?xml version=\"1.0\"?><CTe><infCte/></CTe>", DataPacketXmlMaxBytes, "DATAPACKET"},
        {"no metadata", "<DATAPACKET><ROWDATA/></DATAPACKET>", DataPacketXmlMaxBytes, "METADATA"},
        {"unknown type", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"r16\"/></FIELDS></METADATA></DATAPACKET>",
         DataPacketXmlMaxBytes, "unknown type"},
        {"text without width", "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"string\"/></FIELDS></METADATA></DATAPACKET>",
         DataPacketXmlMaxBytes, "WIDTH"},
        {"value of another type",
         "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"i4\"/></FIELDS></METADATA><ROWDATA><ROW A=\"1x\"/></ROWDATA></DATAPACKET>",
         DataPacketXmlMaxBytes, "does not fit"},
        {"oversized", bom, bom.size() - 1, "over the bound"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE DATAPACKET [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
         "<DATAPACKET><METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"9\"/></FIELDS></METADATA>"
         "<ROWDATA><ROW A=\"&x;\"/></ROWDATA></DATAPACKET>",
         DataPacketXmlMaxBytes, nullptr},
        {"internal entity",
         "<?xml version=\"1.0\"?><!DOCTYPE DATAPACKET [<!ENTITY a \"aaaaaaaaaa\">]>"
         "<DATAPACKET><METADATA><FIELDS/></METADATA></DATAPACKET>",
         DataPacketXmlMaxBytes, "document type"},
    };
    for (const Caso &c : casos) {
        // Only DataPacketXmlError counts as a refusal. An exception of another type leaves the
        // loop and fails the test, and the cases after it do not run.
        try {
            readDataPacketXml(c.xml, c.limite);
            // Reached only when the read returned. ADD_FAILURE does not stop the test, so the
            // remaining cases still run.
            ADD_FAILURE() << c.nome << " was read";
        } catch (const DataPacketXmlError &e) {
            if (c.motivo) {
                EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << c.nome << ": " << e.what();
            }
            // An entity that was resolved would bring the named file's text into the value, and a
            // message quoting that value would show it.
            EXPECT_EQ(std::string(e.what()).find("root:"), std::string::npos) << c.nome << " leaked a file's text";
        }
    }
    // the same packet within the bound reads
    EXPECT_EQ(readDataPacketXml(bom, bom.size()).rows.size(), 3);
}

TEST(DataPacketXml, theShapeCheckNamesTheFirstColumnMissingOrOfAnotherTypeOrWidth)
{
    // The fields as the file has them. A dotted name such as Det.Obs in the expected list looks
    // for Obs among the fields nested in Det.
    const QList<FieldDef> arquivo{campo("Filial", FieldType::FixedChar, 2), campo("Peso", FieldType::Float),
                                  campo("Dependentes", FieldType::Integer, 2), campo("Extra", FieldType::String, 5),
                                  aninhado("Det", {campo("Linha", FieldType::FixedChar, 3), campo("Obs", FieldType::String, 120)})};
    struct Caso {
        QList<FieldDef> esperado;
        // The name that must be returned, spelled as in the expected list, or an empty text when
        // everything fits.
        const char *falta;
    };
    // Names match without regard to case, and columns nobody asked for, such as Extra, do no harm.
    // Type and size must be equal, not merely sufficient: Det.Obs has 120 in the file, so asking
    // for 100 is a mismatch. Peso.Obs fails because Peso has no nested fields to look in.
    const Caso casos[] = {
        {{campo("Filial", FieldType::FixedChar, 2), campo("Peso", FieldType::Float), campo("Det.Obs", FieldType::String, 120)}, ""},
        {{campo("filial", FieldType::FixedChar, 2)}, ""},
        {{campo("Placa", FieldType::String, 8)}, "Placa"},
        {{campo("Filial", FieldType::String, 2)}, "Filial"},
        {{campo("Filial", FieldType::FixedChar, 3)}, "Filial"},
        {{campo("Peso", FieldType::Integer)}, "Peso"},
        {{campo("Dependentes", FieldType::Integer)}, "Dependentes"},
        {{campo("Det.Obs", FieldType::String, 100)}, "Det.Obs"},
        {{campo("Det.Nada", FieldType::String, 1)}, "Det.Nada"},
        {{campo("Peso.Obs", FieldType::String, 120)}, "Peso.Obs"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(dataPacketShapeMismatch(arquivo, c.esperado), QLatin1String(c.falta)) << c.falta;
}

TEST(DataPacketXml, aFileIsOverwrittenWholeAndReadBack)
{
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("MA010512-00001234.XML"));
    DataPacket grande = todosOsTipos();
    saveDataPacketXml(grande, nome);
    DataPacket pequeno = grande;
    // One row in place of three makes the second file shorter than the first, so any tail left
    // from the first save would spoil the reading.
    pequeno.rows.resize(1);
    saveDataPacketXml(pequeno, nome);
    comparaPacotes(pequeno, loadDataPacketXml(nome), "file");
    // The file is longer than 100 bytes, so the bound applies to files as well. A file that does
    // not exist is reported with the same exception type.
    EXPECT_THROW(loadDataPacketXml(nome, 100), DataPacketXmlError);
    EXPECT_THROW(loadDataPacketXml(dir.filePath(QStringLiteral("none.XML"))), DataPacketXmlError);
}
