#pragma once
// The service centre's result grids written out as the user sees them: a workbook, an
// OpenDocument sheet or an HTML page, each opened with the desktop's program afterwards.
// The rows are read from the grid's model, never by moving the result, so no scroll handler
// loads a detail and the current row stays where it was.

#include "platform/office/Spreadsheet.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTableView;
class QWidget;

namespace cv::service {

// Every column of the grid in its position; one without field keeps its place empty.
struct GradeDaCentral {
    struct Coluna {
        QString campo;     // trimmed; empty: the column takes no part
        QString titulo;
        int largura = 0;   // pixels
    };
    QList<Coluna> colunas;
    QList<QStringList> linhas;   // display texts, one per column
    bool aberta = false;         // the result had been searched
};

// Needs a grid over a data::DataSetModel.
GradeDaCentral gradeDaCentral(const QTableView &grade);

// Sheet "Carrovelox": field names in row 1 (16 points, centred), then the rows.
office::Sheet planilhaExcelDaCentral(const GradeDaCentral &grade);
// Sheet for the OpenDocument file: field names in bold in row 1, row 2 empty, rows from row 3.
office::Sheet planilhaOdsDaCentral(const GradeDaCentral &grade);
// The page's lines, without line ends; texts escaped.
QStringList htmlDaCentral(const GradeDaCentral &grade, const QDate &hoje);

// "C:\a\b.ods" -> "file:///C:/a/b.ods"; a name already starting "file:///" keeps its start.
QString CaminhoParaURL(const QString &arquivo);
// The name with `extensao` ("xlsx") appended unless it already ends with it.
QString comExtensao(const QString &arquivo, const QString &extensao);

// The toolbar's three exports; each asks the file through its save dialog (empty: cancelled)
// and tells the user how it went. Tests replace the dialog and the clock.
struct ExportacaoDaCentral {
    std::function<QString(QWidget *pai, const QString &tipo)> escolheArquivo;   // "xlsx", "ods", "html"
    std::function<QDate()> hoje;
    ExportacaoDaCentral();

    void excel(QWidget *pai, const QTableView &grade) const;
    void ods(QWidget *pai, const QTableView &grade) const;
    void html(QWidget *pai, const QTableView &grade) const;
};

} // namespace cv::service
