/*
 * Drives a DataSetModel laid over a ClientDataSet and checks that each side follows the other. The
 * fixture builds a fresh data set of three rows for each test, binds the model and then counts the
 * model's signals, so a test can tell small row changes from full resets. The tests act on one
 * end, by moving, sorting, filtering or editing, and read the result at the other. Expected texts
 * use Brazilian marks: a dot for thousands and a comma for decimals.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"

#include <QLocale>
#include <QSize>
#include <gtest/gtest.h>

using namespace cv::data;

namespace {

// The data set is declared before the model, so the model is destroyed first and never outlives
// the data it points to.
struct ModelFixture : ::testing::Test {
    ClientDataSet ds;
    DataSetModel model;
    int resets = 0, inserted = 0, removed = 0, changed = 0;
    QList<int> currentRows;

    void SetUp() override
    {
        FieldDef codigo, nome, valor;
        codigo.name = QStringLiteral("Codigo");
        codigo.type = FieldType::Integer;
        nome.name = QStringLiteral("Nome");
        nome.type = FieldType::String;
        nome.size = 20;
        valor.name = QStringLiteral("Valor");
        valor.type = FieldType::Currency;
        // The definitions must be in place before createDataSet, and the records below list their
        // values in this same order.
        ds.fieldDefs() = {codigo, nome, valor};
        ds.createDataSet();
        ds.appendRecord({1, QStringLiteral("CARLOS"), 1500.5});
        ds.appendRecord({2, QStringLiteral("ANA"), 20.0});
        ds.appendRecord({3, QStringLiteral("BEATRIZ"), QVariant()});
        // Folds the three appended rows into the base data, so that changeCount later counts only
        // what a test itself changes.
        ds.mergeChangeLog();
        // The pattern is written with a comma for thousands and a dot for decimals whatever the
        // output looks like: 1500.5 shows as 1.500,50.
        ds.fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("###,##0.00"));
        ds.fieldByName(QStringLiteral("Nome"))->setDisplayLabel(QStringLiteral("Razão Social"));
        model.setDataSet(&ds);
        // Connected after setDataSet, so the binding itself is not counted. The lambdas hold this,
        // which is sound because the model that sends the signals is a member too.
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this] { ++inserted; });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this] { ++removed; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this] { ++changed; });
        QObject::connect(&model, &DataSetModel::currentRowChanged, [this](int r) { currentRows << r; });
    }

    // The displayed texts of one column from top to bottom, with an empty text for a null.
    // Comparing the whole list checks order and row count at once.
    QStringList column(int col)
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.data(model.index(r, col)).toString();
        return out;
    }
};

} // namespace

TEST_F(ModelFixture, columnsCaptionsWidthsAndAlignment)
{
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Razão Social"));
    // The width hint comes from the field's size: 20 characters at 7 pixels plus a margin of 8
    // makes 148.
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::SizeHintRole).toSize().width(), 20 * 7 + 8);
    EXPECT_TRUE(model.data(model.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignLeft);

    // Each entry gives a field name, a caption, a width and a format. "nome" finds the field Nome
    // in spite of its case, and Sumiu names no field at all, yet its column is still counted.
    model.setColumns({{QStringLiteral("Valor"), QStringLiteral("Total"), 90, QStringLiteral("#0.0")},
                      {QStringLiteral("nome"), {}, 0, {}},
                      {QStringLiteral("Sumiu"), QStringLiteral("X"), 0, {}}});
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Total"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize().width(), 90);
    EXPECT_EQ(column(0), (QStringList{"1500,5", "20,0", ""})) << "the column's format wins";
    EXPECT_EQ(column(1), (QStringList{"CARLOS", "ANA", "BEATRIZ"}));
    EXPECT_EQ(column(2), (QStringList{"", "", ""})) << "a column without its field stays empty";
    EXPECT_EQ(model.columnOfField(QStringLiteral("NOME")), 1);
}

TEST_F(ModelFixture, rowsFollowTheDataSetOrderAndTitleClickSorts)
{
    EXPECT_EQ(column(2), (QStringList{"1.500,50", "20,00", ""}));
    model.sort(1, Qt::AscendingOrder);
    // The model does not sort rows itself: the click sets the data set's index, and the model
    // shows the resulting order.
    EXPECT_EQ(ds.indexFieldNames(), QStringLiteral("Nome"));
    EXPECT_EQ(column(1), (QStringList{"ANA", "BEATRIZ", "CARLOS"}));
    model.sort(2, Qt::DescendingOrder);
    // Descending by Valor gives 1500.5, 20 and then the null, so an empty value ranks below any
    // number here. The filter that follows keeps this order.
    EXPECT_EQ(column(0), (QStringList{"1", "2", "3"}));
    ds.setFilter(QStringLiteral("Codigo > 1"));
    ds.setFiltered(true);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(column(0), (QStringList{"2", "3"}));
}

TEST_F(ModelFixture, currentRowFollowsBothWaysWithoutResets)
{
    resets = 0;
    // Records count from 1 and model rows from 0, so record 3 is row 2.
    EXPECT_EQ(model.currentRow(), 2) << "on the last appended row";
    ds.setRecNo(1);
    ds.setRecNo(3);
    EXPECT_EQ(model.currentRow(), 2);
    model.setCurrentRow(0);
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->asString(), QStringLiteral("CARLOS"));
    ds.next();
    ds.next();
    // One entry per move: records 1 and 3 give rows 0 and 2, setCurrentRow gives 0, and the two
    // next calls give 1 and 2.
    EXPECT_EQ(currentRows, (QList<int>{0, 2, 0, 1, 2}));
    EXPECT_EQ(resets, 0) << "scrolling never resets the model";
    EXPECT_EQ(changed, 0);
}

TEST_F(ModelFixture, insertEditAndDeleteReachTheModelAsRowChanges)
{
    resets = 0;
    ds.setRecNo(2);
    // The new row takes the place of the current one: with the cursor on record 2 it appears at
    // model row 1 and pushes the others down.
    ds.insert();
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(model.rowCount(), 4);
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("NOVO"));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), QStringLiteral("NOVO"));
    // Cancelling an insert takes the unposted row away again, so the model reports a removal and
    // not a change.
    ds.cancel();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(model.rowCount(), 3);
    ds.last();
    ds.remove();
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(resets, 0);
}

TEST_F(ModelFixture, editsGoThroughTheDataSet)
{
    ASSERT_TRUE(model.setData(model.index(1, 2), QStringLiteral("1.234,50")));
    // setData moves the cursor to the edited row and leaves the record in Edit. Nothing enters the
    // change log until post.
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("Valor"))->asFloat(), 1234.5);
    ds.post();
    EXPECT_EQ(ds.changeCount(), 1);

    QString error;
    QObject::connect(&model, &DataSetModel::editFailed, [&](const QString &m) { error = m; });
    // The text is no number, so setData returns false and the reason arrives through editFailed,
    // naming the field.
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("abc")));
    EXPECT_TRUE(error.contains(QStringLiteral("Valor"))) << error.toStdString();

    ds.cancel();
    // A read-only field locks just its own column, while setReadOnly on the model refuses edits in
    // the others too.
    ds.fieldByName(QStringLiteral("Codigo"))->setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    model.setReadOnly(true);
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("X")));
}

TEST_F(ModelFixture, decimalsAreEditedAsBrazilianTextWhateverTheLocale)
{
    // setDefault acts on the whole process, so the former default is kept here and put back on the
    // last line.
    const QLocale antes;
    // United States marks are the reverse of the Brazilian ones, so text made or read with the
    // default locale would give a different result.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QModelIndex valor = model.index(0, 2);
    // text, so the grid's editor is a line edit and not a spin box in the system's format
    EXPECT_EQ(model.data(valor, Qt::EditRole), QVariant(QStringLiteral("1500,5")));
    EXPECT_EQ(model.data(model.index(2, 2), Qt::EditRole), QVariant(QString())) << "an empty value edits as empty text";
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole), QVariant(1)) << "integers keep their value";
    ds.fieldByName(QStringLiteral("Valor"))->setEditFormat(QStringLiteral("#,##0.00"));
    EXPECT_EQ(model.data(valor, Qt::EditRole), QVariant(QStringLiteral("1.500,50")));
    // what the editor shows goes back unchanged, and typed decimals keep their places
    ASSERT_TRUE(model.setData(valor, model.data(valor, Qt::EditRole)));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("Valor"))->asFloat(), 1500.5);
    // Read with a comma for thousands, this text could not give 2.5.
    ASSERT_TRUE(model.setData(valor, QStringLiteral("2,5")));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("Valor"))->asFloat(), 2.5);
    QLocale::setDefault(antes);
}

TEST_F(ModelFixture, reopeningRebindsTheColumns)
{
    // The packet is taken while the data set is open; after close the model has no rows, and
    // setData both opens it and refills it.
    const DataPacket p = ds.data();
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    ds.setData(p);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(column(1), (QStringList{"CARLOS", "ANA", "BEATRIZ"}));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Razão Social"))
        << "field settings survive reopening";
    EXPECT_EQ(column(2)[0], QStringLiteral("1.500,50"));
}
