// The grouping grid on a small fixed dataset: group levels with their own order and the rows
// sorted inside them, group summaries, the layout text stored and restored (unknown columns
// created, omitted ones kept, a broken text refused whole), the exports as the grid stands and
// the dataset's cursor left where it was.
#include "platform/ui/GroupingGrid.h"

#include "platform/data/ClientDataSet.h"

#include <QTemporaryDir>
#include <QTreeView>
#include <gtest/gtest.h>

using cv::data::ClientDataSet;
using cv::data::FieldDef;
using cv::data::FieldType;
using cv::ui::ColumnSort;
using cv::ui::GroupingColumn;
using cv::ui::GroupingGrid;
using cv::ui::GroupingView;
using cv::ui::GroupSummary;

namespace {

// Five freight rows, chosen so that grouping by branch or year gives more than one row in some
// groups. The cursor is parked on the second record, neither first nor last, so code that walks
// the dataset and fails to return it shows up in recNo().
std::unique_ptr<ClientDataSet> fretes()
{
    auto ds = std::make_unique<ClientDataSet>();
    const std::pair<const char *, FieldType> campos[] = {
        {"Filial", FieldType::String}, {"Ano", FieldType::Integer}, {"Dia", FieldType::Integer}, {"Frete", FieldType::Float}};
    for (const auto &[n, t] : campos) {
        FieldDef f;
        f.name = QLatin1String(n);
        f.type = t;
        // Only text fields are given a size; the numeric ones get 0.
        f.size = t == FieldType::String ? 6 : 0;
        ds->fieldDefs() << f;
    }
    ds->createDataSet();
    ds->appendRecord({"SPO", 2025, 3, 100.5});
    ds->appendRecord({"CPS", 2026, 1, 1000.0});
    ds->appendRecord({"SPO", 2026, 9, 20.25});
    ds->appendRecord({"cps", 2025, 7, 1.0});      // the same group as "CPS": texts group without case
    ds->appendRecord({"SPO", 2026, 2, 3.0});
    ds->setRecNo(2);
    return ds;
}

// The order matters: the tests refer to these columns by index, with gFilial 0, gAno 1, gDia 2 and
// gFrete 3.
QList<GroupingColumn> colunas()
{
    return {{"gFilial", "Filial", "Filial", 58},
            {"gAno", "Ano", "Ano", 64, Qt::AlignRight},
            {"gDia", "Dia", "Dia", 64, Qt::AlignRight},
            {"gFrete", "Frete", "Frete", 116, Qt::AlignRight, "###,###0.00", false}};
}

// Sets up a view with no grouping yet. The names given here become the section headings of the
// stored layout. The count is declared for both Filial and Ano, the sum of Frete for Filial alone.
// The view is handed the dataset's address, so each test declares the dataset first and it
// outlives the view.
void configura(GroupingView &v, const ClientDataSet &ds)
{
    v.setNames(QStringLiteral("Form_Teste"), QStringLiteral("gView"));
    v.setColumns(colunas());
    v.setSummaries({{GroupSummary::Count, {}, QStringLiteral(" Cnhs "), {}, {QStringLiteral("Filial"), QStringLiteral("Ano")}},
                    {GroupSummary::Sum, QStringLiteral("Frete"), QStringLiteral(" R$ "), QStringLiteral("###,###0.00"), {QStringLiteral("Filial")}}});
    v.setDataSet(&ds);
}

// Groups by one column, level 0 being the outermost. It edits a copy of the column list and sets
// the whole list back, since changing the copy alone does nothing to the view. The column must
// exist, as its index is used without a check.
void agrupa(GroupingView &v, const char *coluna, int nivel, ColumnSort ordem)
{
    QList<GroupingColumn> cols = v.columns();
    GroupingColumn &c = cols[v.columnIndex(QLatin1String(coluna))];
    c.groupIndex = nivel;
    c.sortOrder = ordem;
    v.setColumns(cols);
}

} // namespace

TEST(GroupingGrid, groupsRunInTheirOwnOrderWithSummariesAndSortedRowsInside)
{
    auto ds = fretes();
    GroupingView v;
    configura(v, *ds);
    agrupa(v, "gFilial", 0, ColumnSort::Ascending);
    agrupa(v, "gAno", 1, ColumnSort::Descending);
    QList<GroupingColumn> cols = v.columns();
    cols[v.columnIndex(QStringLiteral("gDia"))].sortOrder = ColumnSort::Descending;
    // Sort index 0 makes Dia the first sort key for the rows inside a group, which is why day 9
    // comes before day 2 under SPO 2026.
    cols[v.columnIndex(QStringLiteral("gDia"))].sortIndex = 0;
    v.setColumns(cols);
    v.expandAll(true);
    // the summary of Frete only on the branch level, as declared; the year level counts only
    EXPECT_EQ(v.outline(), (QStringList{
                               "Filial : CPS Cnhs 2 R$ 1.001,00",
                               "  Ano : 2026 Cnhs 1",
                               "    1 | 1.000,00",
                               "  Ano : 2025 Cnhs 1",
                               "    7 | 1,00",
                               "Filial : SPO Cnhs 3 R$ 123,75",
                               "  Ano : 2026 Cnhs 2",
                               "    9 | 20,25",
                               "    2 | 3,00",
                               "  Ano : 2025 Cnhs 1",
                               "    3 | 100,50",
                           }));
    EXPECT_EQ(ds->recNo(), 2);   // regrouping reads by position only

    // collapsed: only the top rows; one branch opened shows its years, still closed
    v.expandAll(false);
    // outline() lists what is open at the moment, so closing everything leaves the two branch
    // lines with their summaries unchanged.
    EXPECT_EQ(v.outline(), (QStringList{"Filial : CPS Cnhs 2 R$ 1.001,00", "Filial : SPO Cnhs 3 R$ 123,75"}));
    // The second top row is SPO. As it is also the last, its years follow from the third line on,
    // which is where mid(2) starts.
    v.setExpanded(v.topRows()[1], true);
    EXPECT_EQ(v.outline().mid(2), (QStringList{"  Ano : 2026 Cnhs 2", "  Ano : 2025 Cnhs 1"}));
}

TEST(GroupingGrid, aLayoutRoundTripsAndRestoresOntoTheColumnsItNames)
{
    auto ds = fretes();
    GroupingView v;
    configura(v, *ds);
    agrupa(v, "gAno", 0, ColumnSort::Descending);
    const QString texto = v.storeLayout();
    // The text is compared literally, with its CRLF line ends and the order of its keys, because
    // stored layouts have to keep this form.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("[Form_Teste.gView: TcxGridDBTableView]\r\nFooter=False\r\nGroupByBox=True\r\n"
                                                "GroupFooters=gfInvisible\r\nNewItemRow=False\r\n")));
    // A grouped column carries its direction in SortOrder, while SortIndex stays -1, as it is no
    // sort key for the rows inside the groups.
    EXPECT_TRUE(texto.contains(QStringLiteral("[Form_Teste.gView/gAno: TcxGridDBColumn]\r\nGroupIndex=0\r\nWidth=64\r\n"
                                              "AlignmentHorz=taRightJustify\r\nIndex=1\r\nVisible=True\r\nSortOrder=soDescending\r\n"
                                              "SortIndex=-1\r\n")));
    // restored onto a plain view, the text comes back the same
    GroupingView outra;
    configura(outra, *ds);
    outra.restoreLayout(texto);
    // The second view starts ungrouped, so the same text can come out only if the grouping and its
    // direction were really taken from it.
    EXPECT_EQ(outra.storeLayout(), texto);
    EXPECT_EQ(outra.groupedColumns(), QList<int>{1});

    // a text naming a column the view lacks creates it on its dataset field; the columns it
    // omits keep their settings; the order follows the text's indexes
    GroupingView parcial;
    configura(parcial, *ds);
    parcial.setColumns(parcial.columns().mid(0, 3));   // no Frete column
    // The sections start with "F." and not with the view's own form name, and still apply.
    // "gViewFrete" is the view's name followed by a field, which is how the missing column finds
    // its field. "gViewInexistente" matches no field, so no column is made for it.
    parcial.restoreLayout(QStringLiteral("[F.gView: TcxGridDBTableView]\r\nGroupByBox=False\r\n"
                                         "[F.gView/gViewFrete: TcxGridDBColumn]\r\nWidth=90\r\nIndex=0\r\n"
                                         "[F.gView/gDia: TcxGridDBColumn]\r\nSortOrder=soAscending\r\nSortIndex=0\r\nIndex=1\r\n"
                                         "[F.gView/gViewInexistente: TcxGridDBColumn]\r\nWidth=10\r\n"));
    QStringList nomes;
    for (const GroupingColumn &c : parcial.columns())
        nomes << c.name + u'=' + c.field + u'/' + QString::number(c.width);
    // The text puts gViewFrete at 0 and gDia at 1, and the two columns it omits follow in their
    // former order. gDia was named without a width and keeps its 64.
    EXPECT_EQ(nomes, (QStringList{"gViewFrete=Frete/90", "gDia=Dia/64", "gFilial=Filial/58", "gAno=Ano/64"}));
    EXPECT_FALSE(parcial.groupByBox);
    // Nothing is grouped here, so the first line is the row with the lowest Dia. section() cuts
    // off the leading Frete cell and leaves day, branch and year.
    EXPECT_EQ(parcial.outline().value(0).section(QStringLiteral(" | "), 1), QStringLiteral("1 | CPS | 2026"));   // by Dia
}

TEST(GroupingGrid, aTextThatIsNoLayoutIsRefusedAndTheGridStaysAsItWas)
{
    auto ds = fretes();
    GroupingView v;
    configura(v, *ds);
    agrupa(v, "gFilial", 0, ColumnSort::Ascending);
    const QString antes = v.storeLayout();
    // One text has no section at all, one has a width that is no number, and one has an unknown
    // sort order. In the second, a valid GroupIndex comes before the bad width, so an unchanged
    // layout afterwards shows that nothing is applied until the whole text has been read.
    for (const char *texto : {"qualquer coisa\r\n",
                              "[F.gView: TcxGridDBTableView]\r\n[F.gView/gAno: TcxGridDBColumn]\r\nGroupIndex=0\r\n"
                              "[F.gView/gDia: TcxGridDBColumn]\r\nWidth=largo\r\n",
                              "[F.gView: TcxGridDBTableView]\r\n[F.gView/gAno: TcxGridDBColumn]\r\nSortOrder=soSideways\r\n"}) {
        SCOPED_TRACE(texto);
        EXPECT_THROW(v.restoreLayout(QLatin1String(texto)), cv::ui::GridLayoutError);
        EXPECT_EQ(v.storeLayout(), antes);
    }
}

TEST(GroupingGrid, theExportsCarryTheGroupRowsAsTheGridStandsWithTextsEscaped)
{
    auto ds = fretes();
    // Record 1 is the SPO row of 100.5. Renamed to "<SP&" it forms a group of its own that sorts
    // before CPS, which moves SPO to the third top row.
    ds->setRecNo(1);
    // A field takes a new value between edit() and post(), and post() is what stores it in the
    // record.
    ds->edit();
    ds->fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("<SP&"));
    ds->post();
    GroupingView v;
    configura(v, *ds);
    agrupa(v, "gFilial", 0, ColumnSort::Ascending);
    v.expandAll(true);
    v.setExpanded(v.topRows()[2], false);   // "SPO" closed
    // The export follows the open and closed state: SPO appears as its group line, with the sum
    // 20.25 + 3 = 23,25, and without its rows.
    const GroupingView::Export ex = v.exportRows();
    QStringList linhas;
    for (const auto &r : ex.rows)
        linhas << (r.group.isEmpty() ? QString::number(r.cells.value(2).toDouble()) : r.group);
    EXPECT_EQ(linhas, (QStringList{"Filial : <SP& Cnhs 1 R$ 100,50", "100.5", "Filial : CPS Cnhs 2 R$ 1.001,00", "1000", "1",
                                   "Filial : SPO Cnhs 2 R$ 23,25"}));
    // Stops the test here on a wrong count, because the next lines index the third column.
    ASSERT_EQ(ex.columns.size(), 3);   // the grouped column is not a column of the export
    EXPECT_EQ(ex.columns[2].caption, QStringLiteral("Frete"));
    EXPECT_EQ(ex.columns[2].numberFormat, QStringLiteral("###,###0.00"));

    // Both the title passed in and the texts from the data hold characters that mean something in
    // HTML, so each way in is checked for escaping.
    const QString html = v.html(QStringLiteral("Fretes <hoje>")).join(u'\n');
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Fretes &lt;hoje&gt;</title>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Filial : &lt;SP&amp; Cnhs 1 R$ 100,50</b>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<SP&")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td align=\"right\">1.000,00</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("20,25")));   // inside the closed group

    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("grade.html"));
    // writeHtml() returns an error text, and an empty one means that the file was written.
    EXPECT_EQ(v.writeHtml(arquivo, QStringLiteral("Fretes")), QString());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("Filial : CPS Cnhs 2 R$ 1.001,00")));
}

TEST(GroupingGrid, aTitleDroppedOnTheGroupBoxGroupsByItAndHidesIt)
{
    auto ds = fretes();
    GroupingGrid g;
    configura(g.view(), *ds);
    // configura() works on the view directly, so the tree is brought up to date before its columns
    // are counted.
    g.refresh();
    EXPECT_EQ(g.tree()->model()->columnCount(), 4);
    // The order of the drops sets the levels: Ano becomes the outer group and Filial the inner
    // one. groupedColumns() lists column indexes by level, hence {1, 0}. Both columns leave the
    // tree, which goes from four columns to two without another refresh().
    g.dropOnGroupBox(g.view().columnIndex(QStringLiteral("gAno")));
    g.dropOnGroupBox(g.view().columnIndex(QStringLiteral("gFilial")));
    EXPECT_EQ(g.view().groupedColumns(), (QList<int>{1, 0}));
    EXPECT_EQ(g.tree()->model()->columnCount(), 2);
    EXPECT_EQ(g.tree()->model()->rowCount(), 2);   // the two years
    g.expandAll();
    const QModelIndex ano = g.tree()->model()->index(0, 0);
    // A dropped title groups in ascending order, so 2025 comes first. It holds the SPO row of day
    // 3 and the "cps" row, thus a count of 2 and two branch groups beneath it. The sum is not
    // declared for years and is missing from the line.
    EXPECT_EQ(ano.data().toString(), QStringLiteral("Ano : 2025 Cnhs 2"));
    EXPECT_EQ(g.tree()->model()->rowCount(ano), 2);
    EXPECT_TRUE(g.tree()->isExpanded(ano));
    EXPECT_EQ(ds->recNo(), 2);
}
