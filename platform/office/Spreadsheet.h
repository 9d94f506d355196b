#pragma once
// Spreadsheet files for the "Exportar para Excel" buttons: typed cells, column titles,
// fonts, then the file opened with the desktop's program.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <stdexcept>

namespace cv::office {

class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }
private:
    QString m_message;
};

struct SheetColumn {
    QString title;
    double width = 0;          // characters; 0 leaves the default
    QString numberFormat;      // for numbers ("#,##0.00") and dates ("dd/mm/yyyy"); empty: general / dd/mm/yyyy
};

// How the sheet prints; unset values leave the program's defaults.
struct SheetPage {
    double margins = -1;            // points, all four sides
    bool centredHorizontally = false;
    QString footer;                 // the centre section; "&P" is the page number
    bool landscape = false;
    bool blackAndWhite = false;
};

// Cell values by QVariant type: null -> empty; QDate/QDateTime -> date cell; bool, integers,
// double -> number; anything else -> text.
struct Sheet {
    QString name = QStringLiteral("Plan1");
    QList<SheetColumn> columns;
    QList<QList<QVariant>> rows;
    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;
    bool boldTitles = true;
    double titleFontSize = 0;       // 0: fontSize
    bool centredTitles = false;     // horizontally and vertically
    bool fitColumns = false;        // a column without width takes its longest text
    SheetPage page;
};

// Writes an .xlsx file. Throws SpreadsheetError with a message fit for the user when the
// file is in use or cannot be written; a failed write leaves no half-written file behind.
void writeXlsx(const QString &path, const QList<Sheet> &sheets);

// Writes an OpenDocument spreadsheet (.ods) of the sheet's titles and cells (an empty text is an
// empty cell); fonts, widths and page set-up are left to the program that opens it. Same
// failures as writeXlsx.
void writeOds(const QString &path, const Sheet &sheet);

// Opens a file with the desktop's default program. Tests replace the opener.
using FileOpener = std::function<bool(const QString &path)>;
FileOpener setFileOpener(FileOpener opener);   // returns the previous one
bool openWithDesktop(const QString &path);

} // namespace cv::office
