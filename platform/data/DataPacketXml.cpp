// The data packet's XML file form; the choices are written in the header.

#include "platform/data/DataPacketXml.h"

#include "platform/data/WallTime.h"
#include "platform/xml/XmlDocument.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <libxml/tree.h>

namespace cv::data {

namespace {

// A null subtype matches only an empty SUBTYPE, which keeps a plain "r8" apart from an "r8" that
// carries a SUBTYPE.
struct TipoXml {
    FieldType type;
    const char *fieldtype;
    const char *subtype;   // nullptr: none
};

// One row per FieldType; the reader takes the first row whose fieldtype and subtype match.
const TipoXml tiposXml[] = {
    {FieldType::String, "string", nullptr},     {FieldType::FixedChar, "string", "FixedChar"},
    {FieldType::Memo, "text", nullptr},         {FieldType::Blob, "bytes", nullptr},
    {FieldType::Integer, "i4", nullptr},        {FieldType::LargeInt, "i8", nullptr},
    {FieldType::AutoInc, "i4", "AutoInc"},      {FieldType::Float, "r8", nullptr},
    {FieldType::Currency, "r8", "Currency"},       {FieldType::Decimal, "r8", "Decimal"},
    {FieldType::Boolean, "boolean", nullptr},   {FieldType::Date, "date", nullptr},
    {FieldType::Time, "time", nullptr},         {FieldType::DateTime, "SQLdateTime", nullptr},
    {FieldType::Nested, "nested", nullptr},
};

// Finds the row the writer spells out. A type without a row throws, so a new FieldType needs its
// row in tiposXml before a packet using it can be saved.
const TipoXml &tipoXml(FieldType t)
{
    for (const TipoXml &x : tiposXml)
        if (x.type == t)
            return x;
    throw DataPacketXmlError("field type without an XML form");
}

// Writer, reader and shape check share this test: a type listed here is written with a WIDTH,
// refused on reading without one, and compared by size.
bool comTamanho(FieldType t) { return t == FieldType::String || t == FieldType::FixedChar || t == FieldType::Decimal; }

// Calls itself for a nested field, so the FIELDS elements nest as deep as the definitions do.
// Flags are written only when set, because the reader takes an absent one as false.
void escreveCampos(QXmlStreamWriter &w, const QList<FieldDef> &fields)
{
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (const FieldDef &f : fields) {
        const TipoXml &x = tipoXml(f.type);
        w.writeStartElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), f.name);
        // i2 is the one fieldtype that does not come from the table; leCampos has the matching
        // special case.
        const bool pequeno = f.type == FieldType::Integer && f.size == 2;
        w.writeAttribute(QStringLiteral("fieldtype"), pequeno ? QStringLiteral("i2") : QLatin1String(x.fieldtype));
        if (comTamanho(f.type))
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.size));
        if (f.type == FieldType::Decimal)
            w.writeAttribute(QStringLiteral("DECIMALS"), QString::number(f.precision));
        if (x.subtype)
            w.writeAttribute(QStringLiteral("SUBTYPE"), QLatin1String(x.subtype));
        if (f.required)
            w.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
        if (f.key)
            w.writeAttribute(QStringLiteral("key"), QStringLiteral("true"));
        if (f.readOnly)
            w.writeAttribute(QStringLiteral("readonly"), QStringLiteral("true"));
        // Without nestedFields an empty FIELDS is still written, because leCampos refuses a nested
        // field that has none.
        if (f.type == FieldType::Nested)
            escreveCampos(w, f.nestedFields ? *f.nestedFields : QList<FieldDef>{});
        w.writeEndElement();
    }
    w.writeEndElement();
}

// Counterpart of valorDoTexto, so the two switches have to change together. escreveLinhas has
// already skipped nulls, which would otherwise come out as text such as 0 or FALSE.
QString textoDoValor(const FieldDef &f, const QVariant &v)
{
    switch (f.type) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        return QString::number(v.toLongLong());
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal:
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case FieldType::Boolean: return v.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FieldType::Date: return formatIsoDate(v.toDate());
    case FieldType::Time: return formatIsoTime(v.toTime(), true);
    case FieldType::DateTime: return formatIsoDateTime(toWall(v.toDateTime()), 'T', true);
    case FieldType::Blob: return QString::fromLatin1(v.toByteArray().toHex());
    default: return v.toString();
    }
}

// Goes over the fields twice, plain values first and nested rows second, because QXmlStreamWriter
// accepts attributes only until the first child element of the ROW is written.
void escreveLinhas(QXmlStreamWriter &w, const QList<FieldDef> &fields, const QList<Row> &rows)
{
    for (const Row &row : rows) {
        w.writeStartElement(QStringLiteral("ROW"));
        for (int i = 0; i < fields.size(); ++i) {
            const QVariant v = row.value(i);
            // An empty text that is not null still gets its attribute, with nothing between the
            // quotes, and so stays distinct from a null after reading.
            if (fields[i].type == FieldType::Nested || !v.isValid() || v.isNull())
                continue;
            w.writeAttribute(fields[i].name, textoDoValor(fields[i], v));
        }
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].type != FieldType::Nested || !row.value(i).canConvert<DataPacket>())
                continue;
            const DataPacket inner = row.value(i).value<DataPacket>();
            // Nothing is lost by leaving the element out: leLinhas gives every nested field an
            // empty packet with the declared layout before it looks for rows.
            if (inner.rows.isEmpty())
                continue;
            w.writeStartElement(fields[i].name);
            // The layout declared in METADATA comes first, since it is the one the reader applies
            // to these rows.
            escreveLinhas(w, fields[i].nestedFields ? *fields[i].nestedFields : inner.fields, inner.rows);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
}

// Input and file errors leave through here as one exception type. Being noreturn, it lets the code
// after a check assume that the check passed.
[[noreturn]] void recusa(const QString &porque) { throw DataPacketXmlError(porque.toStdString()); }

// Stops at the first thing it does not know instead of skipping it: a FIELD passed over here would
// take its column out of the packet without notice.
QList<FieldDef> leCampos(const xml::Node &fieldsNode, int nivel)
{
    // The recursion follows the depth of the input, so the bound protects the stack. The outermost
    // FIELDS is level 0, hence levels 0 to 32 are read and level 33 is refused.
    if (nivel > 32)
        recusa(QStringLiteral("nested fields too deep"));
    QList<FieldDef> out;
    for (const xml::Node &n : fieldsNode.childElements()) {
        if (n.name() != QLatin1String("FIELD"))
            recusa(QStringLiteral("unexpected element %1 in FIELDS").arg(n.name()));
        FieldDef f;
        f.name = n.attribute(QStringLiteral("attrname"));
        if (f.name.isEmpty())
            recusa(QStringLiteral("FIELD without attrname"));
        const QString ft = n.attribute(QStringLiteral("fieldtype"));
        const QString sub = n.attribute(QStringLiteral("SUBTYPE"));
        bool achou = false;
        // i2 has no row in the table and is settled before the search; achou then ends the loop on
        // its first pass.
        if (ft == QLatin1String("i2")) {
            f.type = FieldType::Integer;
            f.size = 2;
            achou = true;
        }
        for (const TipoXml &x : tiposXml) {
            if (achou)
                break;
            // Both parts must match: "r8" with no SUBTYPE is Float, "r8" with "Currency" is
            // Currency, and "r8" with a SUBTYPE not in the table is refused as unknown.
            if (ft == QLatin1String(x.fieldtype) && sub == QLatin1String(x.subtype ? x.subtype : "")) {
                f.type = x.type;
                achou = true;
            }
        }
        if (!achou)
            recusa(QStringLiteral("field %1 of unknown type %2").arg(f.name, ft));
        if (comTamanho(f.type)) {
            // toInt clears ok for a missing WIDTH as well as for one that is no number, so both
            // are refused along with negative values. A width of 0 passes.
            bool ok = false;
            f.size = n.attribute(QStringLiteral("WIDTH")).toInt(&ok);
            if (!ok || f.size < 0)
                recusa(QStringLiteral("field %1 without a valid WIDTH").arg(f.name));
        }
        if (f.type == FieldType::Decimal)
            f.precision = n.attribute(QStringLiteral("DECIMALS")).toInt();
        // Only the exact text "true" sets a flag; an absent attribute, "1" or "TRUE" leaves it
        // off.
        f.required = n.attribute(QStringLiteral("required")) == QLatin1String("true");
        f.key = n.attribute(QStringLiteral("key")) == QLatin1String("true");
        f.readOnly = n.attribute(QStringLiteral("readonly")) == QLatin1String("true");
        if (f.type == FieldType::Nested) {
            const xml::Node inner = n.firstChildElement();
            if (inner.isNull() || inner.name() != QLatin1String("FIELDS"))
                recusa(QStringLiteral("nested field %1 without FIELDS").arg(f.name));
            f.nestedFields = std::make_shared<QList<FieldDef>>(leCampos(inner, nivel + 1));
        }
        out.append(f);
    }
    return out;
}

// Each case that can fail records it in ok, and the one check after the switch names the field. It
// is called only for attributes that exist, so an empty attribute on a number column is an error
// and not a null.
QVariant valorDoTexto(const FieldDef &f, const QString &t)
{
    bool ok = true;
    QVariant v;
    switch (f.type) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        v = t.toLongLong(&ok);
        break;
    case FieldType::Float:
    case FieldType::Currency:
    case FieldType::Decimal:
        v = t.toDouble(&ok);
        break;
    case FieldType::Boolean:
        // The match is exact: "true" or "1" is refused rather than quietly read as FALSE.
        ok = t == QLatin1String("TRUE") || t == QLatin1String("FALSE");
        v = t == QLatin1String("TRUE");
        break;
    case FieldType::Date:
        v = parseIsoDate(t);
        ok = v.toDate().isValid();
        break;
    case FieldType::Time:
        v = parseIsoTime(t);
        ok = v.toTime().isValid();
        break;
    case FieldType::DateTime:
        v = parseIsoDateTime(t);
        ok = v.toDateTime().isValid();
        break;
    case FieldType::Blob: {
        const QByteArray hex = t.toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        ok = bytes.size() * 2 == hex.size();
        v = bytes;
        break;
    }
    default: v = t;
    }
    // The text is cut to 40 characters so that a long value does not flood the message.
    if (!ok)
        recusa(QStringLiteral("value \"%1\" of field %2 does not fit its type").arg(t.left(40), f.name));
    return v;
}

// Serves ROWDATA and the element of a nested field alike. Each step down needs a nested field in
// the layout, so the bound in leCampos limits this recursion too.
QList<Row> leLinhas(const xml::Node &parent, const QList<FieldDef> &fields)
{
    QList<Row> rows;
    for (const xml::Node &r : parent.childElements()) {
        if (r.name() != QLatin1String("ROW"))
            recusa(QStringLiteral("unexpected element %1 among rows").arg(r.name()));
        Row row(fields.size());
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].type == FieldType::Nested) {
                // The slot is filled even when the ROW has no element for this field; the loop
                // over child elements takes the layout of the inner rows from this packet.
                DataPacket inner;
                inner.fields = fields[i].nestedFields ? *fields[i].nestedFields : QList<FieldDef>{};
                row[i] = QVariant::fromValue(inner);
            } else if (r.hasAttribute(fields[i].name)) {
                row[i] = valorDoTexto(fields[i], r.attribute(fields[i].name));
            }
        }
        for (const xml::Node &n : r.childElements()) {
            int i = 0;
            // Only Nested fields are candidates and the name must match in case, so an element
            // named after a plain field runs i to the end and is refused.
            while (i < fields.size() && !(fields[i].type == FieldType::Nested && fields[i].name == n.name()))
                ++i;
            if (i == fields.size())
                recusa(QStringLiteral("rows of %1, which is no nested field").arg(n.name()));
            // value() returns a copy, so the extended packet has to be stored again. Appending
            // means that two elements of the same name in one ROW add up their rows.
            DataPacket inner = row[i].value<DataPacket>();
            inner.rows += leLinhas(n, inner.fields);
            row[i] = QVariant::fromValue(inner);
        }
        rows.append(row);
    }
    return rows;
}

// Takes one step of a dotted path per call: for "Itens.Peso" it finds Itens, then looks for Peso
// among its nestedFields. The result points into the given list, or is null when a step is
// missing.
const FieldDef *campoNoCaminho(const QList<FieldDef> &fields, const QString &caminho)
{
    const int ponto = caminho.indexOf(u'.');
    const QString parte = ponto < 0 ? caminho : caminho.left(ponto);
    for (const FieldDef &f : fields)
        if (f.name.compare(parte, Qt::CaseInsensitive) == 0) {
            if (ponto < 0)
                return &f;
            return f.nestedFields ? campoNoCaminho(*f.nestedFields, caminho.mid(ponto + 1)) : nullptr;
        }
    return nullptr;
}

} // namespace

QByteArray writeDataPacketXml(const DataPacket &packet)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeStartElement(QStringLiteral("METADATA"));
    escreveCampos(w, packet.fields);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    escreveLinhas(w, packet.fields, packet.rows);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// The order matters: size before parsing, the document type check before the tree is used, and
// fields before rows, since leLinhas needs their types to convert the attributes.
DataPacket readDataPacketXml(const QByteArray &xmlText, qint64 maxBytes)
{
    if (xmlText.size() > maxBytes)
        recusa(QStringLiteral("file of %1 bytes over the bound of %2").arg(xmlText.size()).arg(maxBytes));
    xml::Document doc;
    try {
        doc = xml::Document::parse(xmlText);
    } catch (const xml::XmlError &e) {
        // Translated so that callers handle malformed XML like any other refused packet.
        recusa(QStringLiteral("not XML: %1").arg(e.reason()));
    }
    // a document type declaration could bring entities: a data packet never has one
    if (doc.raw()->intSubset || doc.raw()->extSubset)
        recusa(QStringLiteral("document type declarations are not accepted"));
    const xml::Node root = doc.root();
    if (root.isNull() || root.name() != QLatin1String("DATAPACKET"))
        recusa(QStringLiteral("root element is not DATAPACKET"));
    xml::Node metadata, rowdata;
    // The two parts may come in either order, other elements are ignored, and a repeated part
    // replaces the earlier one.
    for (const xml::Node &n : root.childElements()) {
        if (n.name() == QLatin1String("METADATA"))
            metadata = n;
        else if (n.name() == QLatin1String("ROWDATA"))
            rowdata = n;
    }
    if (metadata.isNull() || metadata.firstChildElement().isNull() || metadata.firstChildElement().name() != QLatin1String("FIELDS"))
        recusa(QStringLiteral("no METADATA with FIELDS"));
    DataPacket p;
    p.fields = leCampos(metadata.firstChildElement(), 0);
    // A file without ROWDATA is a packet with fields and no rows, not an error.
    if (!rowdata.isNull())
        p.rows = leLinhas(rowdata, p.fields);
    return p;
}

void saveDataPacketXml(const DataPacket &packet, const QString &fileName)
{
    // Built before the file is opened, so an exception from the writer never reaches the disk.
    const QByteArray bytes = writeDataPacketXml(packet);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). A failed or
    // short write ends the chain before that, and the destructor discards the temporary.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        recusa(f.errorString());
}

DataPacket loadDataPacketXml(const QString &fileName, qint64 maxBytes)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        recusa(f.errorString());
    if (f.size() > maxBytes)
        recusa(QStringLiteral("file of %1 bytes over the bound of %2").arg(f.size()).arg(maxBytes));
    // Asks for one byte above the bound: a file that grew after the size check then arrives as
    // maxBytes + 1 bytes and is refused, instead of being cut off at the bound.
    return readDataPacketXml(f.read(maxBytes + 1), maxBytes);
}

QString dataPacketShapeMismatch(const QList<FieldDef> &fields, const QList<FieldDef> &expected)
{
    for (const FieldDef &e : expected) {
        const FieldDef *f = campoNoCaminho(fields, e.name);
        if (!f)
            return e.name;
        if (f->type != e.type)
            return e.name;
        // Sizes must be equal, not merely large enough: a String of 20 does not stand in for one
        // of 10. Integer is included because size 2 marks the small integer.
        if ((comTamanho(e.type) || e.type == FieldType::Integer) && f->size != e.size)
            return e.name;
    }
    return {};
}

} // namespace cv::data
