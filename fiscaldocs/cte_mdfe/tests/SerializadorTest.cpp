/*
 * Checks the JSON text that SerializarDataSets writes for a list of in-memory data sets. Each test
 * builds its tables with tabela, serializes raw pointers to them and reads the text back through
 * lido, so the asserts work on parsed arrays and objects. Between them the tests cover an empty
 * table, a master with two details and a list of unrelated tables. The unique_ptrs in the test
 * body own the tables and have to outlive the call.
 */
#include "fiscaldocs/cte_mdfe/Serializador.h"

#include "platform/data/ClientDataSet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

using namespace cv::fiscal;
using cv::data::ClientDataSet;
using cv::data::FieldDef;
using cv::data::FieldType;

namespace {

// Builds an empty table whose object name is what the tests later find as "Name" in the JSON.
std::unique_ptr<ClientDataSet> tabela(const char *nome, const QList<QPair<QString, FieldType>> &campos)
{
    auto ds = std::make_unique<ClientDataSet>();
    ds->setObjectName(QString::fromLatin1(nome));
    for (const auto &c : campos) {
        FieldDef d;
        d.name = c.first;
        d.type = c.second;
        // Only strings get a length; 30 is the "Size" that the first test expects in the text, and
        // the integer column expects 0.
        d.size = c.second == FieldType::String ? 30 : 0;
        ds->fieldDefs().append(d);
    }
    // The columns come from fieldDefs, so the definitions must be complete before the data set is
    // created.
    ds->createDataSet();
    return ds;
}

QJsonArray lido(const QString &texto)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    // EXPECT is used because ASSERT cannot return from a function with a result. After a parse
    // error the document is null and array() is empty, so the size checks in the callers fail as
    // well.
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << texto.toStdString();
    return doc.array();
}

}  // namespace

TEST(Serializador, EmptyDataSetGivesOneEntryWithEmptyValuesAndIntegerSizeZero)
{
    auto ds = tabela("vazio", {{QStringLiteral("Nome"), FieldType::String}, {QStringLiteral("Qtd"), FieldType::Integer}});
    QString texto;
    SerializarDataSets({ds.get()}, texto);
    // Members in the documented order, not the alphabetical one of a JSON object.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("[{\"Name\":\"vazio\",\"Items\":[[{\"Name\":\"Nome\",\"Value\":\"\",\"Size\":30,\"Type\":\"string\"}")))
        << texto.toStdString();
    const QJsonArray a = lido(texto);
    ASSERT_EQ(a.size(), 1);
    const QJsonArray itens = a[0].toObject()[QStringLiteral("Items")].toArray();
    ASSERT_EQ(itens.size(), 1);
    const QJsonArray reg = itens[0].toArray();
    ASSERT_EQ(reg.size(), 2);
    EXPECT_EQ(reg[1].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("Qtd"));
    EXPECT_EQ(reg[1].toObject()[QStringLiteral("Value")].toString(), QString());
    // The default of -1 separates a missing or non-numeric Size from a real 0.
    EXPECT_EQ(reg[1].toObject()[QStringLiteral("Size")].toInt(-1), 0);
}

TEST(Serializador, MasterAndDetailGiveOneElementWithEachMastersRowsInside)
{
    // mestre is declared before its details, so it is destroyed after them and their master link
    // never outlives it.
    auto mestre = tabela("mestre", {{QStringLiteral("HANDLE"), FieldType::Integer}, {QStringLiteral("Nome"), FieldType::String}});
    auto det = tabela("det", {{QStringLiteral("HANDLE_mestre"), FieldType::Integer}, {QStringLiteral("Item"), FieldType::String}});
    auto vazio = tabela("semlinhas", {{QStringLiteral("HANDLE_mestre"), FieldType::Integer}});
    mestre->appendRecord({1, QStringLiteral("um \"aspas\"")});
    mestre->appendRecord({2, QStringLiteral("dois")});
    // The detail rows are interleaved on purpose: 1, 2, 1. Master 1 must collect "a" and "c", and
    // master 2 only "b".
    det->appendRecord({1, QStringLiteral("a")});
    det->appendRecord({2, QStringLiteral("b")});
    det->appendRecord({1, QStringLiteral("c")});
    for (ClientDataSet *d : {det.get(), vazio.get()}) {
        // The index field of the detail is paired with the master field named on the next line:
        // HANDLE_mestre against HANDLE.
        d->setIndexFieldNames(QStringLiteral("HANDLE_mestre"));
        d->setMasterSource(mestre.get(), QStringLiteral("HANDLE"));
    }
    // The master stands in the middle, so finding its details must not depend on their coming
    // after it.
    const QList<ClientDataSet *> lista{det.get(), mestre.get(), vazio.get()};
    EXPECT_TRUE(EhDetalhe(lista, det.get()));
    EXPECT_FALSE(EhDetalhe(lista, mestre.get()));
    // A data set counts as a detail only when its master is in the same list; alone, det is
    // treated as a top-level table.
    EXPECT_FALSE(EhDetalhe({det.get()}, det.get()));

    QString texto;
    SerializarDataSets(lista, texto);
    const QJsonArray a = lido(texto);
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(a[0].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("mestre"));
    const QJsonArray itens = a[0].toObject()[QStringLiteral("Items")].toArray();
    ASSERT_EQ(itens.size(), 2);
    EXPECT_EQ(itens[0].toArray()[1].toObject()[QStringLiteral("Value")].toString(), QStringLiteral("um \"aspas\""));

    // Entries 0 and 1 of a record are the two fields of mestre; the details follow in list order,
    // det at 2 and semlinhas at 3.
    const QJsonObject d1 = itens[0].toArray()[2].toObject();
    EXPECT_EQ(d1[QStringLiteral("Name")].toString(), QStringLiteral("det"));
    EXPECT_EQ(d1[QStringLiteral("Type")].toString(), QStringLiteral("dataset"));
    EXPECT_EQ(d1[QStringLiteral("IndexFieldNames")].toString(), QStringLiteral("HANDLE_mestre"));
    EXPECT_EQ(d1[QStringLiteral("MasterFields")].toString(), QStringLiteral("HANDLE"));
    QStringList de1;
    for (const auto &r : d1[QStringLiteral("Items")].toArray())
        de1 << r.toArray()[1].toObject()[QStringLiteral("Value")].toString();
    EXPECT_EQ(de1, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    const QJsonArray d2 = itens[1].toArray()[2].toObject()[QStringLiteral("Items")].toArray();
    ASSERT_EQ(d2.size(), 1);
    EXPECT_EQ(d2[0].toArray()[1].toObject()[QStringLiteral("Value")].toString(), QStringLiteral("b"));
    // The empty detail still gives one entry inside each master record.
    for (const auto &r : itens)
        EXPECT_EQ(r.toArray()[3].toObject()[QStringLiteral("Items")].toArray().size(), 1);
}

TEST(Serializador, UnrelatedDataSetsInListOrderAndEmptyListLeavesText)
{
    auto b = tabela("b", {{QStringLiteral("X"), FieldType::String}});
    auto a = tabela("a", {{QStringLiteral("Y"), FieldType::String}});
    QString texto;
    SerializarDataSets({b.get(), a.get()}, texto);
    const QJsonArray arr = lido(texto);
    ASSERT_EQ(arr.size(), 2);
    EXPECT_EQ(arr[0].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("b"));
    EXPECT_EQ(arr[1].toObject()[QStringLiteral("Name")].toString(), QStringLiteral("a"));

    QString intocado = QStringLiteral("antes");
    // With no data sets the output variable is not even cleared, so the earlier text survives.
    SerializarDataSets({}, intocado);
    EXPECT_EQ(intocado, QStringLiteral("antes"));
}
