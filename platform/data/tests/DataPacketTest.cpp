/*
 * Builds packets, deltas and apply results in memory, encodes them to CBOR bytes, decodes those
 * bytes and compares the outcome with what went in. Single values go through valueToCbor and
 * valueFromCbor, while whole structures share one helper that takes the matching decoder as an
 * argument. The tests share no state, so they can run in any order.
 */
#include "platform/data/DataPacket.h"

#include <QCborValue>
#include <QDateTime>
#include <gtest/gtest.h>

using namespace cv::data;

namespace {
// The type of value selects the toCbor overload, and the caller must pass the decoder for that
// same type. The return type follows from the decoder, so a Delta sent with deltaFromCbor comes
// back as a Delta.
template <typename T, typename F>
auto throughBytes(const T &value, F decode)
{
    // Round trip through the encoded bytes, as the wire does.
    const QByteArray bytes = toCbor(value).toCbor();
    return decode(QCborValue::fromCbor(bytes));
}
} // namespace

TEST(DataPacket, valuesKeepTheirKindThroughCbor)
{
    // These are edge cases: -9007199254740993 is -(2^53 + 1), which a double cannot hold exactly,
    // so a detour through floating point would change it. The byte array states its length of 3
    // because its first byte is zero and would otherwise end the data at once.
    const QList<QVariant> values{
        QVariant(), QVariant(true), QVariant(false), QVariant(qlonglong(-9007199254740993LL)),
        QVariant(1234.5678), QVariant(QStringLiteral("Ação  ")), QVariant(QByteArray("\x00\x01\xff", 3)),
        QVariant(QDate(2024, 2, 29)), QVariant(QTime(23, 59, 58, 999)),
        QVariant(QDateTime(QDate(2026, 12, 31), QTime(0, 0)))};
    for (const auto &v : values) {
        const QVariant back = valueFromCbor(QCborValue::fromCbor(valueToCbor(v).toCbor()));
        EXPECT_EQ(back.isNull(), v.isNull()) << v.toString().toStdString();
        if (v.isNull())
            continue;
        EXPECT_EQ(back.metaType().id() == QMetaType::LongLong ? QVariant(back.toLongLong()) : back,
                  v.metaType().id() == QMetaType::LongLong ? QVariant(v.toLongLong()) : v)
            << v.typeName();
    }
}

TEST(DataPacket, nestedPacketAndMetadataRoundTrip)
{
    FieldDef item{QStringLiteral("Item"), FieldType::Integer};
    item.key = true;
    DataPacket detail;
    detail.fields = {item, FieldDef{QStringLiteral("Descricao"), FieldType::String, 40}};
    detail.rows = {{1, QStringLiteral("Caixa")}, {2, QVariant()}};

    FieldDef nested{QStringLiteral("Itens"), FieldType::Nested};
    // The shared pointer owns a copy of the list, so later edits to detail.fields would not reach
    // the nested definition.
    nested.nestedFields = std::make_shared<QList<FieldDef>>(detail.fields);
    FieldDef code{QStringLiteral("Controle"), FieldType::FixedChar, 12};
    code.key = true;
    code.required = true;
    code.originTable = QStringLiteral("Cotacao");
    code.originColumn = QStringLiteral("Controle");
    FieldDef total{QStringLiteral("Total"), FieldType::Decimal, 15, 2};
    total.readOnly = true;

    DataPacket master;
    master.fields = {code, total, nested};
    // Cells match fields by position, so the nested packet sits in cell 2, under Itens, wrapped in
    // a QVariant.
    master.rows = {{QStringLiteral("000000000001"), 10.25, QVariant::fromValue(detail)}};

    const DataPacket back = throughBytes(master, dataPacketFromCbor);
    EXPECT_EQ(back, master);
    // The field is named Total, so finding it as "total" at index 1 shows that the lookup ignores
    // case; an unknown name gives -1.
    EXPECT_EQ(back.indexOf(QStringLiteral("total")), 1);
    EXPECT_EQ(back.indexOf(QStringLiteral("Nada")), -1);
    const auto inner = back.rows[0][2].value<DataPacket>();
    // Stops the test here on a mismatch, because the next line indexes row 1.
    ASSERT_EQ(inner.rows.size(), 2);
    EXPECT_TRUE(inner.rows[1][1].isNull());
}

TEST(DataPacket, deltaKeepsKindsChangedBitsAndDetails)
{
    Delta detail;
    detail.fields = {FieldDef{QStringLiteral("Item"), FieldType::Integer}};
    DeltaRow ins;
    ins.rowId = 7;
    ins.kind = UpdateKind::Insert;
    ins.newValues = {3};
    detail.rows = {ins};

    Delta d;
    d.fields = {FieldDef{QStringLiteral("A"), FieldType::String, 5}, FieldDef{QStringLiteral("B"), FieldType::Integer}};
    DeltaRow mod;
    mod.rowId = 1;
    mod.kind = UpdateKind::Modify;
    mod.oldValues = {QStringLiteral("x"), 1};
    mod.newValues = {QStringLiteral("x"), 2};
    // A new QBitArray starts with all bits clear, so only bit 1 is set: B goes from 1 to 2 while A
    // stays "x".
    mod.changed = QBitArray(2);
    mod.changed.setBit(1);
    DeltaRow master;
    master.rowId = 2;
    master.kind = UpdateKind::Unmodified;
    master.oldValues = {QStringLiteral("y"), 5};
    // The row itself is unmodified but must survive encoding, since the insert with rowId 7 hangs
    // beneath it.
    master.details = {{2, detail}};
    d.rows = {mod, master};

    const Delta back = throughBytes(d, deltaFromCbor);
    ASSERT_EQ(back.rows.size(), 2);
    EXPECT_EQ(back.rows[0].kind, UpdateKind::Modify);
    EXPECT_FALSE(back.rows[0].changed.testBit(0));
    EXPECT_TRUE(back.rows[0].changed.testBit(1));
    EXPECT_EQ(back.rows[0].newValues[1].toInt(), 2);
    ASSERT_EQ(back.rows[1].details.size(), 1);
    EXPECT_EQ(back.rows[1].details[0].first, 2);
    EXPECT_EQ(back.rows[1].details[0].second.rows[0].rowId, 7);
    EXPECT_EQ(back.rows[1].details[0].second.rows[0].kind, UpdateKind::Insert);
}

TEST(DataPacket, applyResultCarriesErrorsAndAssignedValues)
{
    ApplyResult r;
    r.errorCount = 1;
    r.errors = {ReconcileError{4, UpdateKind::Delete, QStringLiteral("conflict"),
                               QStringLiteral("Registro alterado por outro usuário"), {QStringLiteral("z")}, {2}}};
    r.applied = {AppliedRow{5, {}, {qlonglong(99)}}};
    const ApplyResult back = throughBytes(r, applyResultFromCbor);
    EXPECT_EQ(back.errorCount, 1);
    ASSERT_EQ(back.errors.size(), 1);
    EXPECT_EQ(back.errors[0].kind, UpdateKind::Delete);
    EXPECT_EQ(back.errors[0].code, QStringLiteral("conflict"));
    EXPECT_EQ(back.errors[0].path, QList<int>{2});
    EXPECT_EQ(back.applied[0].values[0].toLongLong(), 99);
}
