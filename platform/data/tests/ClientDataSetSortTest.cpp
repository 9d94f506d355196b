// The dataset's order is the order compareValues gives, stable among equal keys, whatever
// layout the sort reads the keys through.

#include "platform/data/ClientDataSet.h"
#include "platform/data/Expression.h"
#include "platform/data/WallTime.h"

#include <gtest/gtest.h>

using namespace cv::data;

namespace {

FieldDef campoDeOrdem(const char *name, FieldType t)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = t;
    return f;
}

// Columns: Id, Nome (case and nulls vary), Valor (integers and reals mixed, as an inferred
// column can come), Emissao, Quando, Misto (texts and numbers in one column).
DataPacket rows()
{
    DataPacket p;
    p.fields = {campoDeOrdem("Id", FieldType::Integer), campoDeOrdem("Nome", FieldType::String), campoDeOrdem("Valor", FieldType::LargeInt),
                campoDeOrdem("Emissao", FieldType::Date), campoDeOrdem("Quando", FieldType::DateTime), campoDeOrdem("Misto", FieldType::String)};
    const QString names[] = {QStringLiteral("beta"), QStringLiteral("Beta"), QStringLiteral("alfa"), QStringLiteral("BETA"),
                             QStringLiteral("Ômega"), QStringLiteral("zeta"), QString()};
    for (int i = 0; i < 60; ++i) {
        const int k = (i * 37) % 11;
        p.rows.append({qlonglong(i), names[k % 7].isNull() ? QVariant() : QVariant(names[k % 7]),
                       k % 3 == 0 ? QVariant(qlonglong(k)) : (k % 3 == 1 ? QVariant(k + 0.5) : QVariant()),
                       k % 4 ? QVariant(QDate(1899, 12, 30).addDays(k * 400)) : QVariant(),
                       wallDateTime(QDate(2024, 2, 29), QTime(k % 5, 0)),
                       k % 2 ? QVariant(QString::number(k)) : QVariant(qlonglong(k))});
    }
    return p;
}

} // namespace

TEST(ClientDataSetSort, orderIsCompareValuesOrderAndStable)
{
    struct Case {
        const char *fields;
        QList<std::pair<int, bool>> keys;   // column, descending
        bool caseInsensitive = false;
    };
    const Case cases[] = {
        {"Nome", {{1, false}}},
        {"Nome DESC;Valor", {{1, true}, {2, false}}},
        {"Nome;Emissao DESC", {{1, false}, {3, true}}, true},
        {"Valor;Quando DESC", {{2, false}, {4, true}}},
        {"Emissao;Nome", {{3, false}, {1, false}}},
        {"Misto;Valor DESC", {{5, false}, {2, true}}},
    };
    const DataPacket p = rows();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fields);
        QList<int> expected;
        for (int i = 0; i < p.rows.size(); ++i)
            expected.append(i);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            for (const auto &[col, desc] : c.keys) {
                const int r = expr::compareValues(p.rows[a][col], p.rows[b][col], c.caseInsensitive);
                if (r != 0)
                    return desc ? r > 0 : r < 0;
            }
            return false;
        });

        ClientDataSet ds;
        ds.setData(p);
        if (c.caseInsensitive) {
            QStringList desc;
            for (const auto &[col, d] : c.keys)
                if (d)
                    desc.append(p.fields[col].name);
            QStringList names;
            for (const auto &[col, d] : c.keys)
                names.append(p.fields[col].name);
            ds.addIndex({QStringLiteral("Ix"), names.join(u';'), desc.join(u';'), true});
            ds.setIndexName(QStringLiteral("Ix"));
        } else {
            ds.setIndexFieldNames(QString::fromLatin1(c.fields));
        }
        QList<int> got;
        for (ds.first(); !ds.eof(); ds.next())
            got.append(ds.fieldByName(QStringLiteral("Id"))->asInteger());
        EXPECT_EQ(got, expected);
    }
}

TEST(ClientDataSetSort, calculatedKeyIsComputedOnceAndOrdersTheRows)
{
    ClientDataSet ds;
    ds.addField(campoDeOrdem("Rotulo", FieldType::String), FieldKind::Calculated);
    int calls = 0;
    ds.onCalcFields = [&](ClientDataSet &d) {
        ++calls;
        d.fieldByName(QStringLiteral("Rotulo"))->setValue(QStringLiteral("R%1").arg(99 - d.fieldByName(QStringLiteral("Id"))->asInteger(), 2, 10, QLatin1Char('0')));
    };
    DataPacket p;
    p.fields = {campoDeOrdem("Id", FieldType::Integer)};
    for (int i = 0; i < 100; ++i)
        p.rows.append(Row{qlonglong(i)});
    ds.setData(p);
    calls = 0;
    ds.setIndexFieldNames(QStringLiteral("Rotulo"));
    ds.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Id"))->asInteger(), 99);
    ds.last();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Id"))->asInteger(), 0);
    EXPECT_LE(calls, 100 + 2);   // once per row for the sort, not once per comparison
}

// Editing a value outside the sort keys leaves the row where it stands, so a walk that edits
// as it goes still meets every row once.
TEST(ClientDataSetSort, anEditedRowKeepsItsPlaceAmongEqualKeys)
{
    DataPacket p;
    p.fields = {campoDeOrdem("Grupo", FieldType::Integer), campoDeOrdem("Nome", FieldType::String)};
    for (const char *n : {"a", "b", "c"})
        p.rows.append({qlonglong(1), QString::fromLatin1(n)});
    p.rows.append({qlonglong(0), QStringLiteral("z")});
    ClientDataSet ds;
    ds.setData(p);
    ds.setIndexFieldNames(QStringLiteral("Grupo"));
    QStringList visitados;
    for (ds.first(); !ds.eof(); ds.next()) {
        ds.edit();
        ds.fieldByName(QStringLiteral("Nome"))->setAsString(ds.fieldByName(QStringLiteral("Nome"))->asString().toUpper());
        ds.post();
        visitados << ds.fieldByName(QStringLiteral("Nome"))->asString();
    }
    EXPECT_EQ(visitados, (QStringList{QStringLiteral("Z"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // A changed key still moves the row to its new place.
    ds.first();
    ds.edit();
    ds.fieldByName(QStringLiteral("Grupo"))->setAsInteger(2);
    ds.post();
    ds.last();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->asString(), QStringLiteral("Z"));
}

// The keys are worked out once per change of the index or the fields and kept between view
// rebuilds: each kind of change must reach the next rebuild, even one that rebuilds nothing at once
// (an index redefined under the active name, fields bound anew on reopening).
TEST(ClientDataSetSort, everyChangeOfTheIndexOrTheFieldsReachesTheNextRebuild)
{
    DataPacket p;
    p.fields = {campoDeOrdem("Id", FieldType::Integer), campoDeOrdem("Nome", FieldType::String), campoDeOrdem("Valor", FieldType::Integer)};
    p.rows = {{qlonglong(1), QStringLiteral("c"), qlonglong(20)}, {qlonglong(2), QStringLiteral("a"), qlonglong(30)},
              {qlonglong(3), QStringLiteral("b"), qlonglong(10)}};
    ClientDataSet ds;
    ds.setData(p);
    const auto ids = [&ds] {
        QList<int> out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Id"))->asInteger();
        return out;
    };
    // A rebuild that changes nothing in the index: the filter switched on and off.
    const auto rebuild = [&ds] {
        ds.setFilter(QStringLiteral("Id > 0"));
        ds.setFiltered(true);
        ds.setFiltered(false);
    };

    ds.setIndexFieldNames(QStringLiteral("Nome"));
    EXPECT_EQ(ids(), (QList<int>{2, 3, 1}));
    ds.setIndexFieldNames(QStringLiteral("Valor DESC"));
    EXPECT_EQ(ids(), (QList<int>{2, 1, 3}));

    ds.addIndex({QStringLiteral("Ordem"), QStringLiteral("Valor"), QString(), false});
    ds.setIndexName(QStringLiteral("Ordem"));
    EXPECT_EQ(ids(), (QList<int>{3, 1, 2}));
    ds.addIndex({QStringLiteral("Ordem"), QStringLiteral("Nome"), QStringLiteral("Nome"), false});
    rebuild();
    EXPECT_EQ(ids(), (QList<int>{1, 3, 2}));

    // Reopened with the columns in another order: the key's slot moves with its field.
    DataPacket outra;
    outra.fields = {campoDeOrdem("Nome", FieldType::String), campoDeOrdem("Valor", FieldType::Integer), campoDeOrdem("Id", FieldType::Integer)};
    outra.rows = {{QStringLiteral("x"), qlonglong(5), qlonglong(7)}, {QStringLiteral("z"), qlonglong(6), qlonglong(8)},
                  {QStringLiteral("y"), qlonglong(4), qlonglong(9)}};
    ds.setIndexFieldNames(QStringLiteral("Id DESC"));
    ds.close();
    ds.setData(outra);
    EXPECT_EQ(ids(), (QList<int>{9, 8, 7}));

    // A local detail's range reads its index field through the same kept slots.
    ClientDataSet master;
    DataPacket chaves;
    chaves.fields = {campoDeOrdem("Codigo", FieldType::Integer)};
    chaves.rows = {{qlonglong(7)}, {qlonglong(9)}};
    master.setData(chaves);
    ds.setIndexFieldNames(QStringLiteral("Id"));
    ds.setMasterSource(&master, QStringLiteral("Codigo"));
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->asString(), QStringLiteral("x"));
    master.next();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->asString(), QStringLiteral("y"));
    ds.setIndexFieldNames(QStringLiteral("Valor"));
    master.first();
    EXPECT_EQ(ds.recordCount(), 0);   // the range now compares Valor with 7
}
