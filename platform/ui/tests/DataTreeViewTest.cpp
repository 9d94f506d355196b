// The data-aware tree: its shape from Id and Parent, and the dataset's current row and the
// selected node following each other, also after rows change.
#include "platform/ui/DataTreeView.h"

#include "platform/data/ClientDataSet.h"

#include <QApplication>
#include <gtest/gtest.h>

using cv::data::ClientDataSet;
using cv::data::FieldDef;
using cv::data::FieldType;
using cv::ui::DataTreeView;

namespace {

std::unique_ptr<ClientDataSet> arvore()
{
    auto ds = std::make_unique<ClientDataSet>();
    for (const char *n : {"Id", "Parent", "Conta", "Descricao"}) {
        FieldDef f;
        f.name = QLatin1String(n);
        f.type = FieldType::String;
        f.size = 30;
        ds->fieldDefs() << f;
    }
    ds->createDataSet();
    ds->appendRecord({"0000", "0000", "", "RAIZ"});
    ds->appendRecord({"0001", "0000", "1", "DESPESAS"});
    ds->appendRecord({"0002", "0001", "1.01", "GERAIS"});
    ds->appendRecord({"0003", "0003", "2", "SE CITA"});       // names itself
    ds->appendRecord({"0004", "0009", "3", "SEM PAI"});       // parent absent
    ds->first();
    return ds;
}

QStringList topo(const DataTreeView &t)
{
    QStringList l;
    for (int i = 0; i < t.topLevelItemCount(); ++i)
        l << t.topLevelItem(i)->data(0, DataTreeView::KeyRole).toString();
    return l;
}

TEST(DataTreeView, FormaPelaRaizETextoDosCampos)
{
    auto ds = arvore();
    DataTreeView t;
    t.setTextFields({QStringLiteral("Conta"), QStringLiteral("Descricao")});
    t.setHintField(QStringLiteral("Descricao"));
    t.fill(*ds);
    // without a root key the root row holds the level-1 rows
    EXPECT_EQ(topo(t), (QStringList{"0000", "0003", "0004"}));
    EXPECT_EQ(t.itemForKey(QStringLiteral("0002"))->parent(), t.itemForKey(QStringLiteral("0001")));
    EXPECT_EQ(t.itemForKey(QStringLiteral("0002"))->text(0), QStringLiteral("1.01 - GERAIS"));
    EXPECT_EQ(t.itemForKey(QStringLiteral("0002"))->toolTip(0), QStringLiteral("GERAIS"));
    // with it, the rows under the root are top-level beside it
    t.setRootKey(QStringLiteral("0000"));
    t.fill(*ds);
    EXPECT_EQ(topo(t), (QStringList{"0000", "0001", "0003", "0004"}));
    EXPECT_EQ(ds->recNo(), 1);   // filling does not move the dataset
}

TEST(DataTreeView, SegueOConjuntoNosDoisSentidos)
{
    auto ds = arvore();
    DataTreeView t;
    t.setRootKey(QStringLiteral("0000"));
    t.setTextFields({QStringLiteral("Descricao")});
    t.setAutoExpand(true);
    t.setDataSet(ds.get());
    ASSERT_TRUE(ds->locate(QStringLiteral("Id"), QStringLiteral("0002")));
    EXPECT_EQ(t.currentKey(), QStringLiteral("0002"));
    EXPECT_TRUE(t.itemForKey(QStringLiteral("0001"))->isExpanded());
    ASSERT_TRUE(t.selectKey(QStringLiteral("0004")));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Id"))->asString(), QStringLiteral("0004"));
    // a new row shows once posted, under its parent; the node of the current row stays selected
    ds->append();
    ds->fieldByName(QStringLiteral("Id"))->setAsString(QStringLiteral("0005"));
    ds->fieldByName(QStringLiteral("Parent"))->setAsString(QStringLiteral("0002"));
    ds->fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("NOVA"));
    ds->post();
    ASSERT_NE(t.itemForKey(QStringLiteral("0005")), nullptr);
    EXPECT_EQ(t.itemForKey(QStringLiteral("0005"))->parent(), t.itemForKey(QStringLiteral("0002")));
    EXPECT_EQ(t.currentKey(), QStringLiteral("0005"));
    // while a row is being edited a click on the tree leaves it where it is
    ds->edit();
    t.selectKey(QStringLiteral("0001"));
    EXPECT_EQ(ds->fieldByName(QStringLiteral("Id"))->asString(), QStringLiteral("0005"));
    ds->cancel();
    ds->remove();
    EXPECT_EQ(t.itemForKey(QStringLiteral("0005")), nullptr);
}

} // namespace
