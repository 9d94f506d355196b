/*
 * Writes rows of QVariant as an .xlsx workbook through libxlsxwriter, or as a one-sheet .ods whose
 * XML is built here, and opens files through a replaceable opener. Both writers call checkWritable
 * first, build the result under a temporary name in the target's folder, then remove the old
 * target and rename the new file into place. kindOf decides for both formats how a value is
 * stored. In writeXlsx, markBlackAndWhite runs between closing the workbook and the rename. The
 * opener is a single shared value that setFileOpener replaces and openWithDesktop calls.
 */
#include "platform/office/Spreadsheet.h"
#include "platform/office/Zip.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>
#include <zip.h>

namespace cv::office {

namespace {

lxw_datetime toLxw(const QDateTime &dt)
{
    lxw_datetime d{};
    d.year = dt.date().year();
    d.month = dt.date().month();
    d.day = dt.date().day();
    d.hour = dt.time().hour();
    d.min = dt.time().minute();
    // Milliseconds travel as a fraction of the second: 5 s and 250 ms become 5.25.
    d.sec = dt.time().second() + dt.time().msec() / 1000.0;
    return d;
}

enum class CellKind { Empty, Date, DateTime, Number, Text };

// Sorts a value by its stored type, not by its content: the string "12" stays text. Bool counts as
// a number, so true is written as 1. Types not listed, QTime for instance, fall to text through
// toString.
CellKind kindOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return CellKind::Empty;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return CellKind::Date;
    case QMetaType::QDateTime:
        return CellKind::DateTime;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return CellKind::Number;
    default:
        return CellKind::Text;
    }
}

FileOpener &opener()
{
    // Built on first use and returned by reference, so the caller can both call it and replace it.
    static FileOpener o = [](const QString &path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return o;
}

QString cannotWrite(const QString &path)
{
    return QStringLiteral("Não foi possível gravar o arquivo %1.\rVerifique se ele está aberto em outro programa "
                          "ou se a pasta permite gravação.")
        .arg(QDir::toNativeSeparators(path));
}

// An office suite on the desktop marks a file it has open with a lock file beside it and holds
// no lock the system would refuse a write by: overwriting would pull the sheet from under the user.
bool heldOpenByOfficeSuite(const QFileInfo &target)
{
    // For contas.ods the lock file is .~lock.contas.ods# in the same folder.
    return QFileInfo::exists(target.absolutePath() + QStringLiteral("/.~lock.") + target.fileName() + QLatin1Char('#'));
}

void applyPage(lxw_worksheet *ws, const SheetPage &page)
{
    // Margins are in points, 72 to the inch: 36 gives 0.5. A negative value leaves the writer's
    // own margins alone.
    if (page.margins >= 0) {
        const double inches = page.margins / 72.0;
        worksheet_set_margins(ws, inches, inches, inches, inches);
    }
    if (page.centredHorizontally)
        worksheet_center_horizontally(ws);
    if (!page.footer.isEmpty())
        worksheet_set_footer(ws, (QStringLiteral("&C") + page.footer).toUtf8().constData());
    // Either orientation call makes the writer emit the page set-up element the black-and-white
    // flag is later added to.
    if (page.landscape)
        worksheet_set_landscape(ws);
    else if (page.blackAndWhite)
        worksheet_set_portrait(ws);
}

// The writer has no black-and-white print setting: the flag goes into each sheet's page set-up
// element after the workbook is written.
bool markBlackAndWhite(const QString &file, const QList<Sheet> &sheets)
{
    // Works on the finished file, so the workbook must be closed first. Returns false on any
    // failure, and the caller then drops the file.
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), 0, &code);
    if (!z)
        return false;
    bool ok = true;
    for (int i = 0; ok && i < sheets.size(); ++i) {
        if (!sheets[i].page.blackAndWhite)
            continue;
        // The writer numbers the sheet parts from 1 in the order they were added, so the list must
        // be the one the workbook was built from, in the same order.
        const QByteArray entry = "xl/worksheets/sheet" + QByteArray::number(i + 1) + ".xml";
        zip_stat_t st;
        zip_file_t *f = nullptr;
        // zip_stat comes first because its size sets the buffer and the read length below; the
        // entry is opened only if it is found.
        if (zip_stat(z, entry.constData(), 0, &st) != 0 || !(f = zip_fopen(z, entry.constData(), 0))) {
            ok = false;
            break;
        }
        QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
        ok = zip_fread(f, xml.data(), st.size) == zip_int64_t(st.size);
        zip_fclose(f);
        // applyPage makes the writer emit this element for a black-and-white sheet. If it is
        // absent there is nowhere to put the flag, and that counts as a failure instead of
        // silently losing the setting.
        if (!ok || !xml.contains("<pageSetup ")) {
            ok = false;
            break;
        }
        xml.replace("<pageSetup ", "<pageSetup blackAndWhite=\"1\" ");
        // libzip reads the buffer at close, so it must outlive this loop: it gets its own copy.
        void *copy = malloc(size_t(xml.size()));
        memcpy(copy, xml.constData(), size_t(xml.size()));
        // The last argument gives the buffer to libzip, which releases it with free(); that is why
        // it comes from malloc.
        zip_source_t *src = zip_source_buffer(z, copy, zip_uint64_t(xml.size()), 1);
        // Overwrite replaces the entry of the same name. A successful add takes over the source,
        // so it is freed here only when the add fails.
        if (!src || zip_file_add(z, entry.constData(), src, ZIP_FL_OVERWRITE) < 0) {
            if (src)
                zip_source_free(src);
            ok = false;
        }
    }
    if (!ok) {
        // Drops the pending changes and leaves the file on disk as it was.
        zip_discard(z);
        return false;
    }
    // libzip writes the changes only at close, so this result tells whether the flag reached the
    // file.
    return zip_close(z) == 0;
}

// Refuses a target another program holds before anything is written.
void checkWritable(const QString &path)
{
    const QFileInfo target(path);
    if (target.exists()) {
        if (heldOpenByOfficeSuite(target))
            throw SpreadsheetError(cannotWrite(path));
        // ReadWrite does not truncate, so the probe leaves the existing content alone; the
        // destructor closes it. A target that does not exist yet passes, and an unwritable folder
        // shows up when the temporary file is opened.
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite))
            throw SpreadsheetError(cannotWrite(path));
    }
}

// Writes one cell with its typed value in attributes and the readable form in a paragraph. The
// element is written for an empty value as well, since a cell's column follows from its position
// in the row.
void writeOdsCell(QXmlStreamWriter &x, const QVariant &v, const QString &style)
{
    x.writeStartElement(QStringLiteral("table:table-cell"));
    if (!style.isEmpty())
        x.writeAttribute(QStringLiteral("table:style-name"), style);
    // An empty text is an empty cell, not a text cell a program would count as filled.
    const CellKind kind = kindOf(v);
    if (kind != CellKind::Empty && !(kind == CellKind::Text && v.toString().isEmpty())) {
        QString text;
        switch (kind) {
        case CellKind::Date:
            x.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("date"));
            // Programs read the ISO date from the attribute; the dd/MM/yyyy text is only the
            // display form.
            x.writeAttribute(QStringLiteral("office:date-value"), v.toDate().toString(Qt::ISODate));
            text = v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
            break;
        case CellKind::DateTime:
            x.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("date"));
            x.writeAttribute(QStringLiteral("office:date-value"), v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
            text = v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
            break;
        case CellKind::Number:
            x.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("float"));
            // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
            x.writeAttribute(QStringLiteral("office:value"), QString::number(v.toDouble(), 'g', 15));
            text = QString::number(v.toDouble(), 'g', 15);
            break;
        default:
            x.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
            text = v.toString();
        }
        x.writeTextElement(QStringLiteral("text:p"), text);
    }
    x.writeEndElement();
}

// Builds content.xml for one sheet: first the bold title style, then the table with its column
// count, title row and data rows.
QByteArray odsContent(const Sheet &sheet)
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("office:document-content"));
    x.writeAttribute(QStringLiteral("xmlns:office"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0"));
    x.writeAttribute(QStringLiteral("xmlns:style"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0"));
    x.writeAttribute(QStringLiteral("xmlns:text"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0"));
    x.writeAttribute(QStringLiteral("xmlns:table"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0"));
    x.writeAttribute(QStringLiteral("xmlns:fo"), QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"));
    x.writeAttribute(QStringLiteral("office:version"), QStringLiteral("1.2"));
    x.writeStartElement(QStringLiteral("office:automatic-styles"));
    x.writeStartElement(QStringLiteral("style:style"));
    // The title cells below refer to the style by this name, so both places must change together.
    x.writeAttribute(QStringLiteral("style:name"), QStringLiteral("titulo"));
    x.writeAttribute(QStringLiteral("style:family"), QStringLiteral("table-cell"));
    // An empty element closes itself and takes the attribute that follows, so the two end calls
    // below close the style and the style list.
    x.writeEmptyElement(QStringLiteral("style:text-properties"));
    x.writeAttribute(QStringLiteral("fo:font-weight"), QStringLiteral("bold"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("office:body"));
    x.writeStartElement(QStringLiteral("office:spreadsheet"));
    x.writeStartElement(QStringLiteral("table:table"));
    x.writeAttribute(QStringLiteral("table:name"), sheet.name);
    // Rows may be longer than the column list: 3 titles and a row of 5 values declare 5 columns.
    // With a width of 0 the column element is left out, because a repeat count must be positive.
    qsizetype width = sheet.columns.size();
    for (const auto &row : sheet.rows)
        width = qMax(width, row.size());
    if (width > 0) {
        x.writeEmptyElement(QStringLiteral("table:table-column"));
        x.writeAttribute(QStringLiteral("table:number-columns-repeated"), QString::number(width));
    }
    if (!sheet.columns.isEmpty()) {
        x.writeStartElement(QStringLiteral("table:table-row"));
        for (const SheetColumn &c : sheet.columns)
            writeOdsCell(x, c.title, sheet.boldTitles ? QStringLiteral("titulo") : QString());
        x.writeEndElement();
    }
    for (const auto &row : sheet.rows) {
        x.writeStartElement(QStringLiteral("table:table-row"));
        // The format wants at least one cell in a row, so an empty row gets a blank one and still
        // takes its place in the sheet.
        if (row.isEmpty())
            x.writeEmptyElement(QStringLiteral("table:table-cell"));
        for (const QVariant &v : row)
            writeOdsCell(x, v, {});
        x.writeEndElement();
    }
    // Also closes the elements still open: table, spreadsheet, body and the document itself.
    x.writeEndDocument();
    return out;
}

} // namespace

void writeOds(const QString &path, const Sheet &sheet)
{
    checkWritable(path);
    static const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\">\n"
        " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
        " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
        "</manifest:manifest>\n";
    const QFileInfo target(path);
    // In the target's own folder, so the rename stays within one file system.
    QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.ods-XXXXXX"));
    if (!tmp.open())
        throw SpreadsheetError(cannotWrite(path));
    // The file stays on disk under its generated name, and the archive is then written to it by
    // name.
    tmp.close();
    // The type marker comes first and uncompressed, so programs recognise the file by its start.
    const QList<EntradaDoZip> entradas{
        {QStringLiteral("mimetype"), QByteArrayLiteral("application/vnd.oasis.opendocument.spreadsheet"), true},
        {QStringLiteral("META-INF/manifest.xml"), manifest, false},
        {QStringLiteral("content.xml"), odsContent(sheet), false},
    };
    // The order matters: the old target is removed only once the archive is written, and it has to
    // go before the rename because QFile::rename does not replace an existing file.
    if (!gravaZipDeConteudos(tmp.fileName(), entradas) || (target.exists() && !QFile::remove(path))
        || !QFile::rename(tmp.fileName(), path)) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    // The file now has the target's name, so the destructor has no temporary file left to delete.
    tmp.setAutoRemove(false);
}

void writeXlsx(const QString &path, const QList<Sheet> &sheets)
{
    const QFileInfo target(path);
    checkWritable(path);
    // Written beside the target and renamed over it, so a failure never leaves half a file.
    QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.xlsx-XXXXXX"));
    if (!tmp.open())
        throw SpreadsheetError(cannotWrite(path));
    const QByteArray tmpName = QFile::encodeName(tmp.fileName());
    // Only the reserved name is needed from here; the handle is closed before the library writes
    // to the same path.
    tmp.close();

    lxw_workbook *wb = workbook_new(tmpName.constData());
    if (!wb)
        throw SpreadsheetError(cannotWrite(path));
    for (const Sheet &sheet : sheets) {
        // A null name lets the library number the sheet itself. It returns null for a name it
        // refuses, such as a duplicate, one that is too long or one with forbidden characters.
        lxw_worksheet *ws = workbook_add_worksheet(wb, sheet.name.isEmpty() ? nullptr : sheet.name.toUtf8().constData());
        if (!ws) {
            // Closing is also what frees the workbook. The temporary file goes with tmp, whose
            // auto-remove is still on.
            workbook_close(wb);
            throw SpreadsheetError(QStringLiteral("Nome de planilha inválido: %1").arg(sheet.name));
        }
        const QByteArray font = sheet.fontName.toUtf8();
        lxw_format *body = workbook_add_format(wb);
        format_set_font_name(body, font.constData());
        format_set_font_size(body, sheet.fontSize);
        lxw_format *title = workbook_add_format(wb);
        format_set_font_name(title, font.constData());
        format_set_font_size(title, sheet.fontSize);
        if (sheet.boldTitles)
            format_set_bold(title);
        // Set after the general size, so a title size above 0 replaces it and 0 keeps the body
        // size.
        if (sheet.titleFontSize > 0)
            format_set_font_size(title, sheet.titleFontSize);
        if (sheet.centredTitles) {
            format_set_align(title, LXW_ALIGN_CENTER);
            format_set_align(title, LXW_ALIGN_VERTICAL_CENTER);
        }
        applyPage(ws, sheet.page);

        // Each column gets two formats. A date is stored as a serial number and needs a date
        // format to read as one, while numbers and text in the same column must not inherit that
        // default.
        QList<lxw_format *> colFormats;
        QList<lxw_format *> dateFormats;
        for (int c = 0; c < sheet.columns.size(); ++c) {
            const SheetColumn &col = sheet.columns[c];
            lxw_format *f = workbook_add_format(wb);
            format_set_font_name(f, font.constData());
            format_set_font_size(f, sheet.fontSize);
            if (!col.numberFormat.isEmpty())
                format_set_num_format(f, col.numberFormat.toUtf8().constData());
            colFormats.append(f);
            lxw_format *df = workbook_add_format(wb);
            format_set_font_name(df, font.constData());
            format_set_font_size(df, sheet.fontSize);
            // A column's own number format applies to its dates too; dd/mm/yyyy is used when it
            // has none.
            format_set_num_format(df, col.numberFormat.isEmpty() ? "dd/mm/yyyy" : col.numberFormat.toUtf8().constData());
            dateFormats.append(df);
            double width = col.width;
            if (width <= 0 && sheet.fitColumns) {
                // The title is measured in body-size characters: 10 characters at size 14 over a
                // body of 10 count as 14. If the longest value has 12, the width becomes 14 + 2 =
                // 16. A title smaller than the body is not scaled down.
                qsizetype longest = qsizetype(double(col.title.size()) * qMax(1.0, sheet.titleFontSize / sheet.fontSize));
                for (const auto &row : sheet.rows)
                    if (c < row.size())
                        longest = qMax(longest, row[c].toString().size());
                // A column with no text at all gives 0, which keeps the default width below.
                width = longest > 0 ? double(longest) + 2 : 0;
            }
            if (width > 0)
                worksheet_set_column(ws, c, c, width, nullptr);
            worksheet_write_string(ws, 0, c, col.title.toUtf8().constData(), title);
        }
        // Without columns there is no title row, so the data starts in row 0.
        const int firstRow = sheet.columns.isEmpty() ? 0 : 1;
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const auto &row = sheet.rows[r];
            for (int c = 0; c < row.size(); ++c) {
                const QVariant &v = row[c];
                // Values past the declared columns have no format of their own and use the sheet's
                // body font.
                lxw_format *f = c < colFormats.size() ? colFormats[c] : body;
                lxw_format *df = c < dateFormats.size() ? dateFormats[c] : nullptr;
                const lxw_row_t rr = lxw_row_t(firstRow + r);
                const lxw_col_t cc = lxw_col_t(c);
                switch (kindOf(v)) {
                case CellKind::Empty:
                    break;
                case CellKind::Date: {
                    // A pure date is written as midnight, so its serial number has no time part.
                    lxw_datetime d = toLxw(QDateTime(v.toDate(), QTime(0, 0)));
                    worksheet_write_datetime(ws, rr, cc, &d, df);
                    break;
                }
                case CellKind::DateTime: {
                    lxw_datetime d = toLxw(v.toDateTime());
                    worksheet_write_datetime(ws, rr, cc, &d, df);
                    break;
                }
                case CellKind::Number:
                    worksheet_write_number(ws, rr, cc, v.toDouble(), f);
                    break;
                default:
                    worksheet_write_string(ws, rr, cc, v.toString().toUtf8().constData(), f);
                }
            }
        }
    }
    // This call assembles and writes the file, so errors such as a full disk appear here. It also
    // frees the workbook, and wb and its formats must not be used afterwards.
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    // The archive is reopened only if some sheet asks for black and white; other workbooks skip
    // the second pass.
    if (std::any_of(sheets.begin(), sheets.end(), [](const Sheet &s) { return s.page.blackAndWhite; })
        && !markBlackAndWhite(tmp.fileName(), sheets)) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    // Done last, once the new file is complete: a failure in the earlier steps leaves the old
    // target untouched.
    if (target.exists() && !QFile::remove(path)) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    if (!QFile::rename(tmp.fileName(), path)) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    tmp.setAutoRemove(false);
    // QTemporaryFile creates its file for the owner alone and the rename keeps those permissions,
    // so read access for group and others is added here.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther);
}

FileOpener setFileOpener(FileOpener o)
{
    // The previous opener is returned so that a caller can put it back later. The shared value is
    // replaced without a lock.
    FileOpener prev = std::move(opener());
    opener() = std::move(o);
    return prev;
}

bool openWithDesktop(const QString &path)
{
    // An opener set to null counts as a failure to open and is not called.
    return opener() ? opener()(path) : false;
}

} // namespace cv::office
