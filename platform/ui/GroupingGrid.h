#pragma once
// A read-only grid that regroups a client dataset's rows on the workstation: columns declared
// once (field, caption, width, alignment, display format, filterable), group levels each with
// its own order, rows sorted inside the innermost group, group rows carrying their summaries
// (a count or a sum after a prefix, through a mask), a group-by box the titles are dragged
// into, expand and collapse. Its layout travels as an INI text (one section for the view, one
// per column) so that presets kept in a screen and files a user stored are the same thing.
// The rows are read by position only: the dataset's cursor never moves while the grid regroups.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <vector>

class QTreeView;

namespace cv::data { class ClientDataSet; }

namespace cv::ui {

enum class ColumnSort { None, Ascending, Descending };

struct GroupingColumn {
    QString name;                 // the column's name in layout texts
    QString field;
    QString caption;
    int width = 64;
    Qt::Alignment alignment = Qt::AlignLeft;
    QString displayFormat;        // a number mask or a date pattern; empty: the field's own
    bool filterable = true;
    bool visible = true;
    int groupIndex = -1;          // level among the grouped columns, -1 when not grouped
    ColumnSort sortOrder = ColumnSort::None;
    int sortIndex = -1;           // place among the sorted columns
};

struct GroupSummary {
    enum Kind { Count, Sum };
    Kind kind = Count;
    QString field;                // summed field; unused by Count
    QString prefix;
    QString mask;                 // number mask; empty: the integer as it stands
    QStringList groupFields;      // group columns (by field) whose group rows show it; empty: all
};

// A layout text that cannot be applied; the message is fit for the user.
class GridLayoutError : public std::runtime_error {
public:
    explicit GridLayoutError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// The grid's state without widgets: columns, summaries and the tree of group rows.
class GroupingView {
public:
    struct Node {
        int parent = -1;          // -1: a top row
        int dataRow = -1;         // the dataset row (view order) of a data row; -1 for a group row
        int column = -1;          // the grouped column of a group row
        int level = 0;
        int rowInParent = 0;
        int firstRow = 0, rowCount = 0;   // the group's data rows in `order()`
        bool expanded = true;
        QString text;             // a group row's caption, value and summaries
        std::vector<int> children;
    };

    GroupingView();
    ~GroupingView();

    // `form` and `view` name the layout's sections ("Form.View: TcxGridDBTableView").
    void setNames(const QString &form, const QString &view);
    const QString &viewName() const { return m_view; }

    void setDataSet(const data::ClientDataSet *ds);   // regroups
    const data::ClientDataSet *dataSet() const { return m_ds; }
    void setColumns(QList<GroupingColumn> columns);
    const QList<GroupingColumn> &columns() const { return m_columns; }
    int columnIndex(const QString &name) const;       // by name, -1 when absent
    int columnOfField(const QString &field) const;
    void setSummaries(QList<GroupSummary> summaries);

    bool groupByBox = true;

    // Groups the rows by the columns' group indexes and orders; cheap to call again.
    void regroup();
    // Puts `column` at group level `level` (-1 removes it from the groups) and regroups.
    void groupBy(int column, int level);
    QList<int> groupedColumns() const;                // by level
    QList<int> visibleColumns() const;                // in display order, not grouped

    const std::vector<Node> &nodes() const { return m_nodes; }
    const std::vector<int> &topRows() const { return m_top; }
    const std::vector<int> &order() const { return m_order; }   // data rows, grouped and sorted
    void setExpanded(int node, bool expanded);
    void expandAll(bool expanded);

    // The cell of a data row as the grid shows it.
    QString cellText(int dataRow, int column) const;

    // The grid as it stands, one line per shown row: a group row as its text after two blanks
    // per level, a data row as its visible cells joined by " | "; a collapsed group's rows left out.
    QStringList outline() const;

    // Layout texts: stored without filter or summary settings; restored onto the columns the
    // text names (a column the view lacks is created on the dataset field its name ends with),
    // the columns it omits kept as they are. Throws GridLayoutError on a text that is no layout.
    QString storeLayout() const;
    void restoreLayout(const QString &text);

    // Exports of the grid as it stands (group rows with their texts, collapsed groups closed):
    // the visible columns and one row per shown row, data cells typed, for a spreadsheet
    // (shell::planilhaDaGrade), and an HTML page, texts escaped.
    struct Export {
        struct Column {
            QString caption;
            int width = 0;          // pixels
            QString numberFormat;   // of a number column with a display format
        };
        struct Row {
            int level = 0;
            QString group;          // a group row's text; empty for a data row
            QList<QVariant> cells;
        };
        QList<Column> columns;
        QList<Row> rows;
    };
    Export exportRows() const;
    QStringList html(const QString &title) const;
    // Empty when written, else why not.
    QString writeHtml(const QString &path, const QString &title) const;

private:
    struct Keys;
    void build();

    const data::ClientDataSet *m_ds = nullptr;
    QString m_form, m_view;
    QList<GroupingColumn> m_columns;
    QList<GroupSummary> m_summaries;
    std::vector<Node> m_nodes;
    std::vector<int> m_top;
    std::vector<int> m_order;
};

// The widget: the group-by box above a tree of the view's rows.
class GroupingGrid : public QWidget {
    Q_OBJECT
public:
    explicit GroupingGrid(QWidget *parent = nullptr);
    ~GroupingGrid() override;

    GroupingView &view() { return m_view; }
    const GroupingView &view() const { return m_view; }
    QTreeView *tree() const { return m_tree; }
    // The text the empty group-by box shows.
    void setGroupBoxPrompt(const QString &prompt);

    // Rebuilds the rows and the headers after the view's columns or rows changed.
    void refresh();
    void setDataSet(const data::ClientDataSet *ds);
    void applyLayout(const QString &text);     // throws GridLayoutError; the grid stays as it was
    void expandAll();
    void collapseAll();
    // The group-by box's drop: `column` joins the groups last.
    void dropOnGroupBox(int column);

private:
    class Model;
    class GroupBox;
    GroupingView m_view;
    Model *m_model = nullptr;
    GroupBox *m_box = nullptr;
    QTreeView *m_tree = nullptr;
};

} // namespace cv::ui
