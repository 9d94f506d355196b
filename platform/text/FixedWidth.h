#pragma once
// Fixed-width records: the one engine behind every positional file of the system (bank
// remittances and returns, EDI, tax and accounting exports).
//
// A file layout is a table, not code. It is a text file (usually a compiled-in resource):
//
//     # comment
//     layout 237-cnab400-remessa
//     width 400                       record width unless a record says otherwise
//     direction write                 write: fields cover the record; read: fields read
//     codes kind tiPessoaFisica=01 tiPessoaJuridica=02 *=03    a named value table
//     record header [width N]
//     1-11   11  C   "01REMESSA01"
//     12-26  15  A   "COBRANCA"
//     27-46  20  N   CodigoEmpresa
//     101-108 8  C   blanks            (also: zeros)
//     219-220 2  N   code:kind:TipoSacado
//     275-314 40 A   hook:EnderecoDoSacado
//     395     1  C   "1"
//
// Writing kinds: C constant as given; N right-aligned, "0" on the left; A left-aligned,
// blanks on the right; A0 (or Z) left-aligned, "0" on the right; NB (or R) right-aligned,
// blanks on the left; X as it is (no normalising, still padded with blanks and cut to the
// field); XR as it is and ragged: cut to the field but never padded, so the record ends with
// the text (only a record's last field; the record is then at most its width); D6 "ddmmyy", D8 "ddmmyyyy", DY8 "yyyymmdd" (no date is written as 30 December
// 1899); T6 "hhmmss"; V money in cents (value x 100, half to even through roundMoney) at the
// field's width. N, A, A0 and NB go through the layout's normaliser, which also cuts:
// right-aligned fields keep their last characters, left-aligned ones their first.
//
// Reading kinds: text (as read), trim, int (blanks around allowed), amount (digits / 100),
// amount-trim (blanks trimmed first, all blank reads 0), ddmmyy (yy above 69 is 19yy, else
// 20yy), ddmmyyyy, yymmdd (the same year rule). A date of zeros or blanks is no date (an invalid QDate), never an error.
// The received EDI files add: cnpj (14 digits given as "99.999.999/9999-99"), hhmm (given as
// "hh:mm"), ddmmyyyy-text (a ddmmyyyy date given as its "dd/mm/yyyy" text) and parts (an amount
// whose whole and decimal parts stand at positions of their own, whatever lies between them:
//     58-69  12  parts  ValorDoFrete  int 58-67 dec 68-69
// the field's positions span both parts). A text field may keep fewer characters than it reads
// ("column 35" after its name): the column it is stored in.
// Reading fields may skip positions and overlap; conversion happens when a field is asked
// for, and a malformed field raises FixedWidthError naming the line, positions and text.
//
// The loader checks every table: a written record's fields cover 1..width with no gap and
// no overlap, each field's width is end - start + 1, a constant has the field's width, a
// read field lies inside its record. A table that fails is refused naming table, record
// and position. Main thread or one thread per layout user: layouts are immutable once loaded.
//
// Delimited records (accounting and tax files whose fields are joined by a separator) share
// the kinds, cuts and fills; a field line gives its number and its width ("*": the text as it
// comes, neither cut nor filled), and an optional last quoted text for an empty value:
//
//     decimal point                   the amounts' decimal separator (point or comma)
//     record PAR delimited "|" after fields 32      after each field; or: between [quoted]
//     1   *  C    "PAR"
//     2   9  A    Codigo              cut to 9, blanks on the right
//     16  15 AMT  FreteTotal          the amount "000000000000.00" (this layout's separator)
//     23  5  MUN  CodigoIBGE "00000"  the municipality digits of a city's IBGE code
//
// The loader checks that the fields are numbered 1..n and, when the record declares it, that
// there are n of them. An amount or a date set to an empty text is an empty field. A separator
// or a double quote inside a value becomes a blank, so a value never adds a field. AMT and MUN
// serve fixed records too: AMT writes "-" and both decimals in its width for a negative amount
// (a value that does not fit is refused, as any field that comes out wider); MUN takes
// characters 4-6 and 8-9 of the code as typed under the mask "99.999.99" (the digits after the
// state's two when it holds digits only). A fixed field may also end with its quoted fallback.
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVarLengthArray>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace cv::text {

namespace detail { class LayoutParser; }

// (text, width, alignLeft, fill) -> the field's text; must come back exactly width long.
using FieldNormaliser = std::function<QString(const QString &, int, bool, QChar)>;
// Pads and cuts, nothing else (cut by the side as described above).
QString padAndCut(const QString &text, int width, bool alignLeft, QChar fill);

class FixedWidthError : public std::runtime_error {
public:
    enum class Problem {
        BadTable,   // the loader refused a table (table, record, start; detail)
        BadWidth,   // a written record or field came out another width (record, who, found)
        BadValue,   // a read field is malformed (line, start, end, found)
        ShortLine,  // a read field lies past the end of the line (line, start, end, found)
        NoValue,    // a written field's value was never given (record, who, field)
    };
    FixedWidthError(Problem p, const QString &message) : std::runtime_error(message.toStdString()), problem(p) {}

    Problem problem;
    QString table, record, who, field, found, detail;
    int line = 0, start = 0, end = 0, width = 0;
};

enum class FieldKind : std::uint8_t {
    Constant, Numeric, Alpha, AlphaZero, NumericBlank, AsIs, DateDmy2, DateDmy4, DateYmd4, TimeHms, Money,
    Amount, Municipality, AsIsRagged,
    // reading
    ReadText, ReadTrimmed, ReadInteger, ReadAmount, ReadAmountTrimmed, ReadDateDmy2, ReadDateDmy4, ReadDateYmd2,
    ReadCnpj, ReadHourMinute, ReadDateText, ReadParts,
};

struct FieldSpec {
    int start = 0, end = 0;   // 1-based, inclusive
    FieldKind kind = FieldKind::Constant;
    QString name;             // the value that fills it (writing) or the name it is read by
    QString literal;          // constants and literal values, already at the field's width for C
    bool hasLiteral = false;
    int codes = -1;           // index of the value table, -1: none
    QString hook;             // named hook computing the text
    int slot = -1;            // index of the value in a record's values
    int column = 0;           // reading text: the characters kept (0: the field's width)
    int wholeStart = 0, wholeEnd = 0, decimalStart = 0, decimalEnd = 0;   // parts
    // Delimited records: start = end = the field's number; `size` the width it is cut and
    // filled to, 0 for the text as it comes.
    int size = 0;
    QString fallback;         // written for an empty value, when the table gives one
    bool hasFallback = false;
    int width() const { return end - start + 1; }
    // The characters a read text keeps.
    int kept() const { return column > 0 ? column : width(); }
};

class RecordLayout {
public:
    const QString &name() const { return m_name; }
    int width() const { return m_width; }
    const std::vector<FieldSpec> &fields() const { return m_fields; }
    // The slot of a named value, -1 when the record has none by that name.
    int slot(QStringView name) const;
    int slotCount() const { return int(m_slotNames.size()); }
    const QString &slotName(int slot) const { return m_slotNames[size_t(slot)]; }
    // The field a name is read by (the first, for a name read twice), -1 when absent.
    int field(QStringView name) const;
    // Delimited records: the separator, after each field or between them, values in quotes.
    bool delimited() const { return m_delimited; }
    const QString &separator() const { return m_separator; }
    bool separatorAfterEach() const { return m_after; }
    bool quoted() const { return m_quoted; }

private:
    friend class FileLayout;
    friend class detail::LayoutParser;
    QString m_name;
    int m_width = 0;
    bool m_delimited = false, m_after = false, m_quoted = false;
    QString m_separator;
    int m_declaredFields = 0;
    std::vector<FieldSpec> m_fields;
    std::vector<QString> m_slotNames;
    QHash<QString, int> m_slots;
};

struct CodeTable {
    QString name;
    QHash<QString, QString> codes;
    QString fallback;
    bool hasFallback = false;
};

class FileLayout {
public:
    // Parses and checks a table; raises BadTable. `normaliser` empty: padAndCut.
    static std::shared_ptr<const FileLayout> parse(QStringView text, FieldNormaliser normaliser = {});
    // The same from a file or a resource (":/...", UTF-8).
    static std::shared_ptr<const FileLayout> load(const QString &path, FieldNormaliser normaliser = {});

    const QString &name() const { return m_name; }
    int width() const { return m_width; }
    bool forWriting() const { return m_writing; }
    const std::vector<std::unique_ptr<RecordLayout>> &records() const { return m_records; }
    // Raises BadTable naming the table when there is no such record.
    const RecordLayout &record(QStringView name) const;
    const FieldNormaliser &normaliser() const { return m_normaliser; }
    const CodeTable &codeTable(int index) const { return m_codeTables[size_t(index)]; }
    // The amounts' decimal separator the table states ("decimal point" or "decimal comma");
    // the Brazilian comma when it states none.
    QChar decimalSeparator() const { return m_decimal; }

private:
    QString m_name;
    int m_width = 0;
    bool m_writing = true;
    QChar m_decimal = u',';
    std::vector<std::unique_ptr<RecordLayout>> m_records;
    std::vector<CodeTable> m_codeTables;
    FieldNormaliser m_normaliser;
};

// One value of a written record: a text, a whole number, a number (money), a date or a moment.
struct FieldValue {
    enum class Type : std::uint8_t { None, Text, Integer, Number, Date, DateTime } type = Type::None;
    QString text;
    qint64 integer = 0;
    double number = 0;
    // Kept apart: a QDateTime in local time asks the time zone on every use.
    QDate date;
    QTime time;
};

class RecordWriter;
// A computed value: the hook's text, then laid into its field by the field's kind.
using FieldHook = std::function<QString(const RecordWriter &)>;
using FieldHooks = QHash<QString, FieldHook>;

// Builds one record from values set by name; reusable: clear() between records.
class RecordWriter {
public:
    RecordWriter(const FileLayout &layout, const RecordLayout &record, const FieldHooks *hooks = nullptr);
    RecordWriter(const FileLayout &layout, QStringView record, const FieldHooks *hooks = nullptr);

    // A name the record does not have is a programming fault: std::logic_error.
    RecordWriter &set(QStringView name, const QString &text);
    RecordWriter &set(QStringView name, const char *utf8) { return set(name, QString::fromUtf8(utf8)); }
    RecordWriter &setInteger(QStringView name, qint64 value);
    RecordWriter &setNumber(QStringView name, double value);
    RecordWriter &setDate(QStringView name, QDate value);            // invalid: no date
    RecordWriter &setDateTime(QStringView name, const QDateTime &value);
    const FieldValue &value(QStringView name) const;
    void clear();

    // The record at exactly its width (at most it, when it ends in a ragged field); `who` names
    // what it is written for in an error.
    QString write(QStringView who = {}) const;
    void appendTo(QString &out, QStringView who = {}) const;

    const RecordLayout &record() const { return *m_record; }

private:
    FieldValue &at(QStringView name);
    void appendDelimited(QString &out, QStringView who) const;
    // One field's text at width `w` (-1: as it comes) appended to `out`.
    void appendField(QString &out, const FieldSpec &f, int w, QStringView who) const;
    const FileLayout *m_layout;
    const RecordLayout *m_record;
    const FieldHooks *m_hooks;
    std::vector<FieldValue> m_values;
};

// One line read through a record's fields; converts on access. Holds a view of the line:
// the line must outlive it. A line may be the file's own bytes (Windows-1252): a field is then
// decoded when it is read, and a number or a date read from it with no text made for it.
class ParsedRecord {
public:
    ParsedRecord(const RecordLayout &record, QStringView line, int lineNumber, const QString &table = {});
    ParsedRecord(const RecordLayout &record, QByteArrayView line, int lineNumber, const QString &table = {});

    const RecordLayout &record() const { return *m_record; }
    int lineNumber() const { return m_lineNumber; }
    QString raw(int field) const;   // as it stands in the line (raises ShortLine)

    // By field index (RecordLayout::field) or by name; the field's kind must match the call.
    QString text(int field) const;
    qint64 integer(int field) const;
    qint64 cents(int field) const;      // amount kinds: the digits as they are
    double amount(int field) const;     // cents / 100
    QDate date(int field) const;        // invalid: no date
    QString text(QStringView name) const { return text(fieldOf(name)); }
    qint64 integer(QStringView name) const { return integer(fieldOf(name)); }
    qint64 cents(QStringView name) const { return cents(fieldOf(name)); }
    double amount(QStringView name) const { return amount(fieldOf(name)); }
    QDate date(QStringView name) const { return date(fieldOf(name)); }
    // Parts: the amount of the whole and decimal parts.
    double parts(int field) const;

    // Any field as its value: a text (cut to its column) for text, cnpj, hhmm and ddmmyyyy-text,
    // a qint64 for int, a double for amounts and parts, a QDate for dates (null for no date).
    // Strict: a malformed field raises; lenient: it is a null QVariant.
    QVariant value(int field) const;
    void setLenient(bool lenient) { m_lenient = lenient; }

private:
    // A field of a byte line is decoded into one of these, on the stack for the usual widths.
    using Characters = QVarLengthArray<QChar, 64>;
    int fieldOf(QStringView name) const;
    const FieldSpec &spec(int field, std::initializer_list<FieldKind> kinds) const;
    qsizetype length() const { return m_bytes ? m_byteLine.size() : m_line.size(); }
    // The field's characters (raises ShortLine): a view of a text line, or the field of a byte
    // line decoded into `room`.
    QStringView characters(const FieldSpec &f, Characters &room) const;
    [[noreturn]] void bad(const FieldSpec &f, QStringView found, const char *why) const;
    const RecordLayout *m_record;
    QStringView m_line;
    QByteArrayView m_byteLine;
    bool m_bytes = false;
    int m_lineNumber;
    QString m_table;
    bool m_lenient = false;
};

// The lines of a file's bytes, as views into them: a line ends at CR LF, at a lone LF or at a
// lone CR; the end of the last line adds no line.
std::vector<QByteArrayView> splitLines(QByteArrayView bytes);

// The two-digit year rule of the bank files: above 69 is 19yy, otherwise 20yy.
int fullYearOf(int twoDigits);

}  // namespace cv::text
