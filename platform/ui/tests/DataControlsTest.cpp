#include "platform/ui/DataControls.h"
#include "platform/ui/LookupField.h"

#include "FakeServer.h"
#include "platform/data/ClientDataSet.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv::ui;
using cv::data::ClientDataSet;
using cv::data::DataSetState;
using cv::data::FieldDef;
using cv::data::FieldType;

namespace {
std::unique_ptr<ClientDataSet> localDataSet()
{
    auto ds = std::make_unique<ClientDataSet>();
    auto def = [](const char *n, FieldType t, int size = 0) {
        FieldDef f;
        f.name = n;
        f.type = t;
        f.size = size;
        return f;
    };
    ds->fieldDefs() = {def("Codigo", FieldType::String, 4), def("Ativo", FieldType::String, 3),
                       def("Emissao", FieldType::Date), def("Obs", FieldType::Memo), def("Uf", FieldType::String, 2)};
    ds->createDataSet();
    ds->appendRecord({"0001", "SIM", QDate(2024, 2, 29), "linha", "SP"});
    ds->appendRecord({"0002", "NAO", QVariant(), QVariant(), "RJ"});
    ds->first();
    return ds;
}
} // namespace

TEST(DataControls, FollowTheCurrentRowAndStoreWhatIsTyped)
{
    auto ds = localDataSet();
    DBEdit edit;
    DBCheckBox check("Ativo");
    DBDateEdit date;
    DBMemo memo;
    DBComboBox uf;
    uf.addItems({"SP", "RJ", "MG"});
    edit.setDataField(ds.get(), "Codigo");
    check.setDataField(ds.get(), "Ativo");
    date.setDataField(ds.get(), "Emissao");
    memo.setDataField(ds.get(), "Obs");
    uf.setDataField(ds.get(), "Uf");

    EXPECT_EQ(edit.value(), "0001");
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(date.value(), "29/02/2024");
    EXPECT_EQ(memo.toPlainText(), "linha");
    EXPECT_EQ(uf.currentText(), "SP");

    ds->next();
    EXPECT_EQ(edit.value(), "0002");
    EXPECT_FALSE(check.isChecked());
    EXPECT_TRUE(date.editMask().isEmpty(date.value()));
    EXPECT_EQ(uf.currentText(), "RJ");

    // A click stores the custom or default texts at once.
    check.click();
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    EXPECT_EQ(ds->fieldByName("Ativo")->asString(), "SIM");
    uf.setCurrentIndex(2);
    uf.activated(2);
    EXPECT_EQ(ds->fieldByName("Uf")->asString(), "MG");

    QTest::keyClick(&date, Qt::Key_Home);
    QTest::keyClicks(&date, "01032024");
    date.commit();
    EXPECT_EQ(ds->fieldByName("Emissao")->asDate(), QDate(2024, 3, 1));

    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "9");
    // Nothing reaches the field until the edit lets go of it.
    EXPECT_EQ(ds->fieldByName("Codigo")->asString(), "0002");
    edit.commit();
    EXPECT_EQ(ds->fieldByName("Codigo")->asString(), "0009");

    // Cancelling puts the row's values back into the controls.
    ds->cancel();
    EXPECT_EQ(edit.value(), "0002");
    EXPECT_FALSE(check.isChecked());
}

TEST(DataControls, CheckBoxWithCustomValues)
{
    auto ds = localDataSet();
    DBCheckBox check;
    check.setValues("NAO", "SIM");   // a box that reads "no" when checked
    check.setDataField(ds.get(), "Ativo");
    EXPECT_FALSE(check.isChecked());
    check.click();
    EXPECT_EQ(ds->fieldByName("Ativo")->asString(), "NAO");
}

TEST(DataControls, ControlsOfAClosedDatasetAreDisabled)
{
    auto ds = localDataSet();
    DBEdit edit;
    edit.setDataField(ds.get(), "Codigo");
    ds->close();
    EXPECT_FALSE(edit.isEnabled());
    edit.setDataField(ds.get(), "NaoExiste");
    EXPECT_FALSE(edit.isEnabled());
}

TEST(LookupField, ShowsTheNameAndTakesTheSearchResult)
{
    auto ds = localDataSet();
    LookupSpec spec{"ESTADO", "Uf", "Nome", "DataSetProvider_Uf", "TForm_EstadoCadastro", {}};
    EXPECT_EQ(lookupNameSql(spec), "Select Nome from ESTADO where Uf = :Codigo");
    LookupField f(spec);
    f.resolveName = [](const QString &code) { return code == "SP" ? QString("SAO PAULO") : QString(); };
    QStringList opened;
    f.openRecord = [&](const QString &screen, const QString &code) { opened << screen + ":" + code; };
    f.search = [](const QString &) { return QString("RJ"); };
    f.setDataField(ds.get(), "Uf");
    EXPECT_EQ(f.name(), "SAO PAULO");

    f.runSearch();
    EXPECT_EQ(ds->fieldByName("Uf")->asString(), "RJ");
    EXPECT_EQ(f.name(), "");
    f.openCurrent();
    EXPECT_EQ(opened, QStringList{"TForm_EstadoCadastro:RJ"});
    // A cancelled search changes nothing.
    f.search = [](const QString &) { return QString(); };
    f.runSearch();
    EXPECT_EQ(ds->fieldByName("Uf")->asString(), "RJ");
}

TEST(DataControls, CnpjEditStoresTheCpfLayout)
{
    FieldDef cnpj;
    cnpj.name = "CnpjCpf";
    cnpj.type = FieldType::String;
    cnpj.size = 20;
    ClientDataSet local;
    local.fieldDefs() = {cnpj};
    local.createDataSet();
    local.append();
    DBEdit edit;
    edit.setCnpjCpf(true);
    edit.setDataField(&local, "CnpjCpf");
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&edit, &in);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "52998224725");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(local.fieldByName("CnpjCpf")->asString(), "529.982.247-25");
    local.post();
    EXPECT_EQ(edit.editMask().source(), masks::Cpf);
    EXPECT_EQ(edit.value(), "529.982.247-25");
}
