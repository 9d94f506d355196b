/*
 * Drives the data-bound edits, the lookup field, the field validator, the mask edit and the
 * Enter-key helpers through simulated keys, clicks and focus events. The bound controls work on
 * small in-memory datasets, and the checks compare both sides: what the control shows and what the
 * field holds. Most edits reach the field only on commit or on loss of focus, so the order of
 * typing, committing and checking matters. Tests that count messages create a RecordingMessageSink
 * before the controls, so that a refusal is collected there.
 */
#include "platform/ui/DataControls.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/LookupField.h"
#include "platform/ui/MessageSink.h"

#include "FakeServer.h"
#include "platform/data/ClientDataSet.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv::ui;
using cv::data::ClientDataSet;
using cv::data::DataSetState;
using cv::data::FieldDef;
using cv::data::FieldType;

namespace {
// Two rows that differ in every column; the second has no date and no memo, which covers the null
// case. The cursor is put back on the first row, where the tests expect to start.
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
    // Declared before the controls, so it is destroyed after them and they never outlive the
    // dataset they are bound to.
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
    // A masked edit without a value may still show its punctuation, so the mask is asked whether
    // the text counts as empty instead of comparing it with an empty string.
    EXPECT_TRUE(date.editMask().isEmpty(date.value()));
    EXPECT_EQ(uf.currentText(), "RJ");

    // A click stores the custom or default texts at once.
    check.click();
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    EXPECT_EQ(ds->fieldByName("Ativo")->asString(), "SIM");
    uf.setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is raised by hand to stand for that choice.
    uf.activated(2);
    EXPECT_EQ(ds->fieldByName("Uf")->asString(), "MG");

    QTest::keyClick(&date, Qt::Key_Home);
    // Only digits are typed; the mask supplies the slashes, and the day comes first, so this is 1
    // March 2024.
    QTest::keyClicks(&date, "01032024");
    date.commit();
    EXPECT_EQ(ds->fieldByName("Emissao")->asDate(), QDate(2024, 3, 1));

    QTest::keyClick(&edit, Qt::Key_End);
    // Codigo holds four characters, so one has to go before another fits: 0002 becomes 000, then
    // 0009.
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
    // The first text is the one for checked. The row holds SIM, so the box starts unchecked, and
    // the click stores NAO.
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
    // Binding to a field name that does not exist, on a closed dataset, must leave the control
    // disabled and not throw.
    edit.setDataField(ds.get(), "NaoExiste");
    EXPECT_FALSE(edit.isEnabled());
}

TEST(LookupField, ShowsTheNameAndTakesTheSearchResult)
{
    auto ds = localDataSet();
    LookupSpec spec{"ESTADO", "Uf", "Nome", "DataSetProvider_Uf", "TForm_EstadoCadastro", {}};
    // The table, code column and name column of the spec go into the SQL; the code itself is a
    // parameter, not part of the text.
    EXPECT_EQ(lookupNameSql(spec), "Select Nome from ESTADO where Uf = :Codigo");
    LookupField f(spec);
    // The three hooks stand in for the database, the record screen and the search dialog. This one
    // knows SP alone, so any other code resolves to an empty name.
    f.resolveName = [](const QString &code) { return code == "SP" ? QString("SAO PAULO") : QString(); };
    QStringList opened;
    f.openRecord = [&](const QString &screen, const QString &code) { opened << screen + ":" + code; };
    f.search = [](const QString &) { return QString("RJ"); };
    f.setDataField(ds.get(), "Uf");
    EXPECT_EQ(f.name(), "SAO PAULO");

    f.runSearch();
    // The search result has to reach the dataset, not just the control. The name is looked up
    // again as well: RJ is unknown to the stub, so the old SAO PAULO must disappear.
    EXPECT_EQ(ds->fieldByName("Uf")->asString(), "RJ");
    EXPECT_EQ(f.name(), "");
    f.openCurrent();
    EXPECT_EQ(opened, QStringList{"TForm_EstadoCadastro:RJ"});
    // A cancelled search changes nothing.
    f.search = [](const QString &) { return QString(); };
    // An empty string from the search hook means cancelled, so the field keeps the RJ of the
    // previous search.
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
    // The focus events are sent directly, since the edit is never shown and could not get the real
    // focus.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&edit, &in);
    QTest::keyClick(&edit, Qt::Key_Home);
    // Eleven digits make a CPF, so leaving the edit must store 529.982.247-25 even though the edit
    // serves both document kinds.
    QTest::keyClicks(&edit, "52998224725");
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &out);
    EXPECT_EQ(local.fieldByName("CnpjCpf")->asString(), "529.982.247-25");
    local.post();
    // After the post the edit must still carry the CPF mask, or the stored value would be shown in
    // the wrong layout.
    EXPECT_EQ(edit.editMask().source(), masks::Cpf);
    EXPECT_EQ(edit.value(), "529.982.247-25");
}

// What a field can hold is checked as it is typed: the kind, the digits and the decimals of
// the field, with Brazilian separators.
TEST(FieldValidator, RefusesWhatTheFieldCannotHold)
{
    // Each row gives the field's type, size and precision, then the text and the expected state.
    // Intermediate marks text that may still become valid, such as a lone minus. 2147483648 is one
    // above the largest 32-bit integer, so Integer refuses it and LargeInt takes it. Decimal 5,2
    // leaves three digits before the comma, so 123,45 fits and 1234,5 does not.
    struct Case {
        FieldType type;
        int size, precision;
        const char *typed;
        QValidator::State expected;
    } cases[] = {
        {FieldType::Integer, 0, 0, "", QValidator::Acceptable},
        {FieldType::Integer, 0, 0, "123", QValidator::Acceptable},
        {FieldType::Integer, 0, 0, "-5", QValidator::Acceptable},
        {FieldType::Integer, 0, 0, "-", QValidator::Intermediate},
        {FieldType::Integer, 0, 0, "ABC", QValidator::Invalid},
        {FieldType::Integer, 0, 0, "12a", QValidator::Invalid},
        {FieldType::Integer, 0, 0, "1,5", QValidator::Invalid},
        {FieldType::Integer, 0, 0, "2147483648", QValidator::Invalid},
        {FieldType::LargeInt, 0, 0, "2147483648", QValidator::Acceptable},
        {FieldType::Currency, 0, 2, "1.234,56", QValidator::Acceptable},
        {FieldType::Currency, 0, 2, "1234,5", QValidator::Acceptable},
        {FieldType::Currency, 0, 2, "-0,50", QValidator::Acceptable},
        {FieldType::Currency, 0, 2, "1,234", QValidator::Invalid},
        {FieldType::Currency, 0, 2, "12,3x", QValidator::Invalid},
        {FieldType::Currency, 0, 2, "1,2,3", QValidator::Invalid},
        {FieldType::Currency, 0, 0, "9,999", QValidator::Invalid},
        {FieldType::Decimal, 5, 2, "123,45", QValidator::Acceptable},
        {FieldType::Decimal, 5, 2, "1234,5", QValidator::Invalid},
        {FieldType::Decimal, 5, 2, "12,345", QValidator::Invalid},
        {FieldType::Decimal, 4, 0, "1234", QValidator::Acceptable},
        {FieldType::Decimal, 4, 0, "12,5", QValidator::Invalid},
        {FieldType::Float, 0, 0, "3,14159", QValidator::Acceptable},
        {FieldType::Float, 0, 0, "% do Frete", QValidator::Invalid},
        {FieldType::Date, 0, 0, "01/02/2024", QValidator::Intermediate},
        {FieldType::Date, 0, 0, "ab/02/2024", QValidator::Invalid},
    };
    for (const Case &c : cases) {
        FieldDef def;
        def.name = "Campo";
        def.type = c.type;
        def.size = c.size;
        def.precision = c.precision;
        FieldValidator v(def);
        // validate takes the text and the cursor by non-const reference, so each case needs its
        // own copies.
        QString typed = QString::fromUtf8(c.typed);
        int pos = int(typed.size());
        EXPECT_EQ(v.validate(typed, pos), c.expected) << cv::data::fieldTypeName(c.type).toStdString() << ' ' << c.typed;
    }
}

namespace {
// One field of each kind that limits typing differently: an integer, an amount with two decimals,
// a five-character text and a date.
std::unique_ptr<ClientDataSet> typedDataSet()
{
    auto ds = std::make_unique<ClientDataSet>();
    auto def = [](const char *n, FieldType t, int size = 0, int precision = 0) {
        FieldDef f;
        f.name = n;
        f.type = t;
        f.size = size;
        f.precision = precision;
        return f;
    };
    ds->fieldDefs() = {def("Dependentes", FieldType::Integer), def("PercFrete", FieldType::Currency, 0, 2),
                       def("Nome", FieldType::String, 5), def("Emissao", FieldType::Date)};
    ds->createDataSet();
    ds->appendRecord({2, 1.5, "ANA", QDate(2024, 1, 2)});
    ds->first();
    return ds;
}
} // namespace

// Letters typed into a number and text past a field's size never reach the field.
TEST(DataControls, TypingFollowsTheFieldsKind)
{
    auto ds = typedDataSet();
    RecordingMessageSink sink;
    // Refused keys are dropped one at a time and typing goes on. In x1.250,755 the x and the third
    // decimal are lost, which leaves 1.250,75, stored as 1250.75; MARIANA stops at its fifth
    // letter.
    struct Case {
        const char *field;
        const char *keys;
        QVariant stored;
    } cases[] = {
        {"Dependentes", "1ABC2", 12},
        {"PercFrete", "x1.250,755", 1250.75},
        {"Nome", "MARIANA", "MARIA"},
    };
    for (const Case &c : cases) {
        // A new edit for each case, but the same dataset row: the three commits gather in one
        // pending edit, which is posted once after the loop.
        DBEdit edit;
        edit.setDataField(ds.get(), c.field);
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, c.keys);
        edit.commit();
        EXPECT_EQ(ds->fieldByName(c.field)->value(), c.stored) << c.field;
    }
    ds->post();
    // Dropped keys are no error, so neither the commits nor the post may have raised a message.
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.texts().join(u'|').toStdString();
}

// A date the field refuses when the edit is left: the field's message, no exception, the
// value unchanged and the typed text kept for a correction.
TEST(DataControls, ARefusedValueIsReportedAndKeptOnLeaving)
{
    auto ds = typedDataSet();
    RecordingMessageSink sink;
    QWidget window;
    auto *date = new DBDateEdit(&window);
    auto *other = new QLineEdit(&window);
    date->setDataField(ds.get(), "Emissao");
    window.show();
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, "99999999");
    // Sent by hand, so the edit handles leaving at a known moment while the real focus has not
    // moved yet.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // Qt does not support exceptions that escape an event handler, so the refusal has to end as a
    // message inside the control.
    EXPECT_NO_THROW(QApplication::sendEvent(date, &out));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("'99/99/9999' não é um valor válido para o campo 'Emissao'"));
    EXPECT_EQ(ds->fieldByName("Emissao")->asDate(), QDate(2024, 1, 2));
    EXPECT_EQ(date->value(), "99/99/9999");
    // Now the focus really moves, and pending events run before the correction is typed.
    other->setFocus();
    QApplication::processEvents();

    // Corrected, it goes in.
    QTest::keyClick(date, Qt::Key_Home);
    // Day first again: 5 June 2024. Typing from Home replaces the refused digits that were kept.
    QTest::keyClicks(date, "05062024");
    date->commit();
    EXPECT_EQ(ds->fieldByName("Emissao")->asDate(), QDate(2024, 6, 5));
}

// A key of blanks or a mask's bare punctuation is refused on post like an empty one; a blank
// field that is no key is kept.
TEST(DataControls, BlankOrBareMaskKeysAreRefusedOnPost)
{
    struct Case {
        QVariant key;
        bool refused;
    } cases[] = {
        {QVariant(), true}, {QString("   "), true}, {QString("  .   .   /    -  "), true},
        {QString("12.345.678/0001-95"), false},
    };
    for (const Case &c : cases) {
        ClientDataSet ds;
        FieldDef key;
        key.name = "Cnpj";
        key.type = FieldType::String;
        key.size = 18;
        key.key = true;
        key.required = true;
        FieldDef obs;
        obs.name = "Obs";
        obs.type = FieldType::String;
        obs.size = 10;
        ds.fieldDefs() = {key, obs};
        ds.createDataSet();
        ds.append();
        ds.fieldByName("Cnpj")->setValue(c.key);
        // Set in every case, so the last one also shows that blanks in a field that is no key do
        // not block the post.
        ds.fieldByName("Obs")->setValue(QString("   "));
        if (c.refused) {
            // Caught by hand because the message and the field name are checked too; ADD_FAILURE
            // covers a post that goes through.
            try {
                ds.post();
                ADD_FAILURE() << "posted " << c.key.toString().toStdString();
            } catch (const cv::data::DataSetError &e) {
                EXPECT_EQ(e.message(), "O campo 'Cnpj' precisa ter um valor");
                EXPECT_EQ(e.fieldName(), "Cnpj");
            }
        } else {
            EXPECT_NO_THROW(ds.post());
        }
    }
}

// A mask edit left with no digit stores no value, so a required field refuses it.
TEST(DataControls, AnUntouchedMaskStoresNoValue)
{
    ClientDataSet ds;
    FieldDef cnpj;
    cnpj.name = "Cnpj";
    cnpj.type = FieldType::String;
    // Exactly the length of a punctuated CNPJ: 14 digits and 4 separators.
    cnpj.size = 18;
    ds.fieldDefs() = {cnpj};
    ds.createDataSet();
    ds.appendRecord({"12.345.678/0001-95"});
    ds.first();
    DBEdit edit;
    edit.setEditMask(QString::fromLatin1(masks::Cnpj));
    edit.setDataField(&ds, "Cnpj");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    // Deleting the text already puts the row into edit state, before anything is committed.
    EXPECT_EQ(ds.state(), DataSetState::Edit);
    edit.commit();
    // The bare punctuation left in the mask must become null, not a string of dots and blanks that
    // would look like a value.
    EXPECT_TRUE(ds.fieldByName("Cnpj")->isNull()) << ds.fieldByName("Cnpj")->asString().toStdString();
}

// A click anywhere past what was typed into a mask starts typing at its first empty place,
// and the edit is never narrower than its whole mask.
TEST(MaskEdit, AClickIntoAnEmptyMaskTypesFromItsFirstPlace)
{
    struct Case {
        const char *mask;
        const char *keys;
        const char *value;
    } cases[] = {
        {masks::Cnpj, "11222333000181", "11.222.333/0001-81"},
        {masks::Cpf, "12345678909", "123.456.789-09"},
        {masks::Cep, "01310100", "01310-100"},
        {"(99)9999-9999;1;_", "1132345678", "(11)3234-5678"},
        {masks::Data, "05062024", "05/06/2024"},
    };
    for (const Case &c : cases) {
        QWidget window;
        auto *edit = new MaskEdit(&window);
        edit->setEditMask(QString::fromLatin1(c.mask));
        // Asks for far less than the mask needs; the width check below expects the edit to refuse
        // it.
        edit->resize(10, edit->sizeHint().height());
        window.show();
        // A widget gets the keyboard focus only in the active window, and the hasFocus check below
        // depends on that.
        QApplication::setActiveWindow(&window);
        const EditMask m = EditMask::parse(QString::fromLatin1(c.mask));
        EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance(m.display(QString()))) << c.mask;
        // Clicked in the middle, then near the end; and cleared by the screen once entered.
        for (bool clearedOnEntering : {false, true})
            for (int x : {edit->width() / 2, edit->width() - 4}) {
                // Every mask runs four times, at two click positions with and without clearing, so
                // each run starts from an empty value.
                edit->setValue(QString());
                QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, edit->height() / 2));
                if (clearedOnEntering) {
                    ASSERT_TRUE(edit->hasFocus());
                    // The cursor goes to the end before the clearing, the worst place to start;
                    // the first key must still land in the first empty place.
                    edit->setCursorPosition(int(edit->text().size()));
                    edit->setValue(QString());
                }
                QTest::keyClicks(edit, c.keys);
                EXPECT_EQ(edit->value().toStdString(), c.value) << c.mask << " clicked at " << x << (clearedOnEntering ? " and cleared" : "");
            }
    }
}

// Enter in a search text runs its search once, even inside a dialog whose default button
// would otherwise take the key.
TEST(KeyInput, EnterInASearchTextPressesItsSearchOnce)
{
    QDialog dialog;
    auto *text = new QLineEdit(&dialog);
    auto *search = new QPushButton("Pesquisar", &dialog);
    auto *ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    int searches = 0, oks = 0;
    // Counting clicks on both buttons shows a double search as well as a key that leaked to the
    // default button.
    QObject::connect(search, &QPushButton::clicked, [&] { ++searches; });
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    searchOnEnter(text, search);
    dialog.show();
    text->setFocus();
    QTest::keyClicks(text, "TRANS");
    // Key_Return is the main key and Key_Enter the one on the keypad. Two presses must give
    // exactly two searches, one each.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(text, Qt::Key(key));
    EXPECT_EQ(searches, 2);
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(dialog.isVisible());
    // With its button disabled, Enter must not start a search, so the count stays at 2.
    search->setEnabled(false);
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(searches, 2);
}

// Enter in a field moves on as Tab does: the dialog's default button is not pressed.
TEST(KeyInput, EnterMovesOnAsTabWithoutTheDefaultButton)
{
    QDialog dialog;
    // Creation order sets the tab order, so Tab from name leads to next.
    auto *name = new QLineEdit(&dialog);
    auto *next = new QLineEdit(&dialog);
    auto *ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    int oks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oks; });
    // Installed on name alone; next stays an ordinary edit for the check at the end.
    tabOnEnter(name);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(oks, 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(next->hasFocus());
    // elsewhere Enter keeps its meaning
    QTest::keyClick(next, Qt::Key_Return);
    // Return in next reaches the dialog, which presses its default button. This shows that the
    // earlier zero came from tabOnEnter and not from a button that never reacts.
    EXPECT_EQ(oks, 1);
}

// Two fields holding refused values: the focus one takes back does not make the other report,
// so the messages never chase each other.
TEST(DataControls, TwoRefusedFieldsDoNotPassTheFocusBackAndForth)
{
    auto ds = typedDataSet();
    RecordingMessageSink sink;
    QWidget window;
    auto *a = new DBDateEdit(&window);
    auto *b = new DBDateEdit(&window);
    // Both edits show the same field, so each refuses the same impossible date and the stored one
    // stays as it was.
    a->setDataField(ds.get(), "Emissao");
    b->setDataField(ds.get(), "Emissao");
    window.show();
    QApplication::setActiveWindow(&window);
    // In the second pass a->setFocus() takes the focus from b, which still holds refused text.
    // That loss must not report again, so the total is one message per edit.
    for (DBDateEdit *e : {b, a}) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_Home);
        QTest::keyClicks(e, "99999999");
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
    }
    ASSERT_EQ(sink.messages.size(), 2);
    // Several rounds, because a focus change queued by one event may queue another; a chase
    // between the two edits would show as more than two messages.
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_EQ(sink.messages.size(), 2);
    EXPECT_EQ(ds->fieldByName("Emissao")->asDate(), QDate(2024, 1, 2));
}
