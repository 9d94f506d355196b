#include "platform/office/Spreadsheet.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>
#include <xlsxwriter.h>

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
    d.sec = dt.time().second() + dt.time().msec() / 1000.0;
    return d;
}

FileOpener &opener()
{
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
    return QFileInfo::exists(target.absolutePath() + QStringLiteral("/.~lock.") + target.fileName() + QLatin1Char('#'));
}

} // namespace

void writeXlsx(const QString &path, const QList<Sheet> &sheets)
{
    const QFileInfo target(path);
    // A file held open by another program must fail here, before anything is written.
    if (target.exists()) {
        if (heldOpenByOfficeSuite(target))
            throw SpreadsheetError(cannotWrite(path));
        QFile probe(path);
        if (!probe.open(QIODevice::ReadWrite))
            throw SpreadsheetError(cannotWrite(path));
    }
    // Written beside the target and renamed over it, so a failure never leaves half a file.
    QTemporaryFile tmp(target.absolutePath() + QStringLiteral("/.xlsx-XXXXXX"));
    if (!tmp.open())
        throw SpreadsheetError(cannotWrite(path));
    const QByteArray tmpName = QFile::encodeName(tmp.fileName());
    tmp.close();

    lxw_workbook *wb = workbook_new(tmpName.constData());
    if (!wb)
        throw SpreadsheetError(cannotWrite(path));
    for (const Sheet &sheet : sheets) {
        lxw_worksheet *ws = workbook_add_worksheet(wb, sheet.name.isEmpty() ? nullptr : sheet.name.toUtf8().constData());
        if (!ws) {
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
            format_set_num_format(df, col.numberFormat.isEmpty() ? "dd/mm/yyyy" : col.numberFormat.toUtf8().constData());
            dateFormats.append(df);
            if (col.width > 0)
                worksheet_set_column(ws, c, c, col.width, nullptr);
            worksheet_write_string(ws, 0, c, col.title.toUtf8().constData(), title);
        }
        const int firstRow = sheet.columns.isEmpty() ? 0 : 1;
        for (int r = 0; r < sheet.rows.size(); ++r) {
            const auto &row = sheet.rows[r];
            for (int c = 0; c < row.size(); ++c) {
                const QVariant &v = row[c];
                lxw_format *f = c < colFormats.size() ? colFormats[c] : body;
                lxw_format *df = c < dateFormats.size() ? dateFormats[c] : nullptr;
                const lxw_row_t rr = lxw_row_t(firstRow + r);
                const lxw_col_t cc = lxw_col_t(c);
                if (v.isNull() || !v.isValid())
                    continue;
                switch (v.typeId()) {
                case QMetaType::QDate: {
                    lxw_datetime d = toLxw(QDateTime(v.toDate(), QTime(0, 0)));
                    worksheet_write_datetime(ws, rr, cc, &d, df);
                    break;
                }
                case QMetaType::QDateTime: {
                    lxw_datetime d = toLxw(v.toDateTime());
                    worksheet_write_datetime(ws, rr, cc, &d, df);
                    break;
                }
                case QMetaType::Bool:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                case QMetaType::Double:
                case QMetaType::Float:
                    worksheet_write_number(ws, rr, cc, v.toDouble(), f);
                    break;
                default:
                    worksheet_write_string(ws, rr, cc, v.toString().toUtf8().constData(), f);
                }
            }
        }
    }
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    if (target.exists() && !QFile::remove(path)) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    if (!QFile::rename(tmp.fileName(), path)) {
        QFile::remove(tmp.fileName());
        throw SpreadsheetError(cannotWrite(path));
    }
    tmp.setAutoRemove(false);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                    | QFileDevice::ReadOther);
}

FileOpener setFileOpener(FileOpener o)
{
    FileOpener prev = std::move(opener());
    opener() = std::move(o);
    return prev;
}

bool openWithDesktop(const QString &path)
{
    return opener() ? opener()(path) : false;
}

} // namespace cv::office
