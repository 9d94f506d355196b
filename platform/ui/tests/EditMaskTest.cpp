/*
 * Checks input masks at two levels: the parsed mask by itself, which lays typed characters into a
 * stored value, turns that into the shown text and reads it back, and the line edit built on it,
 * driven by key and focus events. A blank place is a space in the stored value and the mask's
 * blank character on screen, and much of what is checked is that neither form loses it. The last
 * test follows a field that changes between the Cnpj and Cpf masks as the focus enters and leaves.
 */
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv::ui;

// With literals saved, value and display have the same length and differ only in the blank places:
// "0131 -   " is stored where "0131_-___" is shown.
struct LayoutCase {
    const char *mask;
    const char *typed;
    const char *value;     // what the field stores
    const char *display;   // what the edit shows
    bool complete;
};

class MaskLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MaskLayout, LaysTypedCharactersIntoTheMask)
{
    const auto &c = GetParam();
    const EditMask m = EditMask::parse(QString::fromUtf8(c.mask));
    const QString value = m.layout(QString::fromUtf8(c.typed));
    EXPECT_EQ(value, QString::fromUtf8(c.value));
    EXPECT_EQ(m.display(value), QString::fromUtf8(c.display));
    // Reading the display back must give the identical value, trailing spaces included, or showing
    // a record would be enough to change it.
    EXPECT_EQ(m.valueFromDisplay(m.display(value)), value);
    EXPECT_EQ(m.isComplete(value), c.complete);
}

// Complete means that the required places are filled, not all places: eleven digits satisfy the
// Cnpj mask, while "BRA" fails for want of the fifth letter. A character that does not fit its
// place is dropped and the next one tried. In "AB1C234" the 1 is refused as third letter, C takes
// the place, and 234 fills three of the four digits. Text that already carries its literals does
// not get them twice.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskLayout,
    ::testing::Values(
        LayoutCase{masks::Cnpj, "12345678000195", "12.345.678/0001-95", "12.345.678/0001-95", true},
        LayoutCase{masks::Cnpj, "12345678901", "12.345.678/901 -  ", "12.345.678/901_-__", true},
        LayoutCase{masks::Cnpj, "12.345.678/0001-95", "12.345.678/0001-95", "12.345.678/0001-95", true},
        LayoutCase{masks::Cpf, "12345678901", "123.456.789-01", "123.456.789-01", true},
        LayoutCase{masks::Cep, "01310100", "01310-100", "01310-100", true},
        LayoutCase{masks::Cep, "0131", "0131 -   ", "0131_-___", true},
        // Old plates: three letters, four digits; letters refused where digits go.
        LayoutCase{masks::Placa, "ABC1234", "ABC-1234", "ABC-1234", true},
        LayoutCase{masks::Placa, "AB1C234", "ABC-234 ", "ABC-234_", true},
        // Mercosul plates: letter in the fifth place.
        LayoutCase{masks::PlacaMercosul, "BRA2E19", "BRA2E19", "BRA2E19", true},
        LayoutCase{masks::PlacaMercosul, "BRA", "BRA    ", "BRA____", false},
        LayoutCase{masks::Data, "31122024", "31/12/2024", "31/12/2024", true},
        LayoutCase{"!>LLL-0000;1;_", "abc12", "ABC-12  ", "ABC-12__", false}));

TEST(EditMask, ParsesSaveLiteralsAndBlank)
{
    // Without saved literals the field keeps only the places, and such a value lays back.
    const EditMask plate = EditMask::parse("!>LLL-0000;0;_");
    EXPECT_EQ(plate.valueFromDisplay("ABC-12__"), "ABC12  ");
    EXPECT_EQ(plate.display("ABC12  "), "ABC-12__");

    const EditMask m = EditMask::parse("999.999;0;*");
    EXPECT_FALSE(m.saveLiterals());
    EXPECT_EQ(m.blank(), QChar('*'));
    EXPECT_EQ(m.length(), 7);
    // The dot is a literal and is dropped, and each "*" becomes a space, so seven shown characters
    // give six stored ones.
    EXPECT_EQ(m.valueFromDisplay("12*.4**"), "12 4  ");
    // A value of nothing but spaces and literals counts as empty.
    EXPECT_TRUE(m.isEmpty("   .   "));
    EXPECT_EQ(m.typedCharacters("12 .4  "), "124");
}

// In a Qt input mask 9 is a required digit and 0 an optional one. The required 0 of the source
// mask therefore turns into 9, as ">LL-00" does in becoming ">AA-99".
TEST(EditMask, QtInputMaskKeepsRequiredAndOptionalPlaces)
{
    EXPECT_EQ(EditMask::parse(masks::Cnpj).qtInputMask(), "00.000.000/0000-00;_");
    EXPECT_EQ(EditMask::parse(masks::PlacaMercosul).qtInputMask(), "AAA0A00;_");
    EXPECT_EQ(EditMask::parse(">LL-00;1;_").qtInputMask(), ">AA-99;_");
    // A literal that Qt would read as a place is escaped.
    EXPECT_EQ(EditMask::parse("\\A-0").qtInputMask(), "\\A-9;_");
}

// A value counts as a Cpf when nothing stands beyond the eleventh digit. This takes in the blank
// value, which turns into a blank Cpf. With fourteen digits the answer is no, and the null pointer
// skips the conversion.
TEST(EditMask, CnpjFieldWithElevenDigitsBecomesCpf)
{
    const struct {
        const char *value;
        bool holdsCpf;
        const char *cpf;
    } cases[] = {
        {"12.345.678/901 -  ", true, "123.456.789-01"},
        {"12.345.678/0001-95", false, nullptr},
        {"  .   .   /    -  ", true, "   .   .   -  "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(cnpjFieldHoldsCpf(c.value), c.holdsCpf);
        if (c.cpf) {
            EXPECT_EQ(cnpjValueAsCpf(c.value), c.cpf);
        }
    }
}

// The fifth character is D in "ABC1D23" and a digit in "ABC-1234", where the hyphen counts as a
// character. A text too short to have one gets the Placa mask.
TEST(EditMask, PlateMaskFollowsTheFifthCharacter)
{
    EXPECT_EQ(plateMaskFor("ABC1D23"), masks::PlacaMercosul);
    EXPECT_EQ(plateMaskFor("ABC-1234"), masks::Placa);
    EXPECT_EQ(plateMaskFor("AB"), masks::Placa);
}

TEST(MaskEdit, TypedKeysGiveTheStoredValue)
{
    MaskEdit edit;
    edit.setEditMask(masks::Cnpj);
    // Keys go in at the cursor, so it is first brought to the first place of the mask.
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "12345678901");
    EXPECT_EQ(edit.displayText(), "12.345.678/901_-__");
    EXPECT_EQ(edit.value(), "12.345.678/901 -  ");

    // A stored value with blank places comes back exactly.
    edit.setValue("12.345.678/901 -  ");
    EXPECT_EQ(edit.value(), "12.345.678/901 -  ");

    edit.setEditMask(masks::Cep);
    edit.setValue("01310-100");
    EXPECT_EQ(edit.value(), "01310-100");
    edit.clear();
    QTest::keyClick(&edit, Qt::Key_Home);
    // The mask survives clear(), and the letter is refused without using up a place, so 9 and 8
    // end up side by side.
    QTest::keyClicks(&edit, "9a8");
    EXPECT_EQ(edit.value(), "98   -   ");
}

TEST(MaskEdit, UpperCaseEdit)
{
    MaskEdit edit;
    edit.setUpperCase(true);
    QTest::keyClicks(&edit, "centro 1");
    EXPECT_EQ(edit.value(), "CENTRO 1");
}

namespace {
// Sends the focus event straight to the widget, so the edit need not be shown or sit in an active
// window.
void focus(QWidget *w, bool in)
{
    QFocusEvent e(in ? QEvent::FocusIn : QEvent::FocusOut);
    QApplication::sendEvent(w, &e);
}
} // namespace

// Typing is done under the Cnpj mask and the choice falls on focus out. An untouched field keeps
// Cnpj, although cnpjFieldHoldsCpf() accepts a blank value.
TEST(MaskEdit, CnpjFieldSwitchesToCpfOnElevenDigits)
{
    struct Case {
        const char *typed;
        const char *value;
        const char *mask;
    } cases[] = {
        {"12345678901", "123.456.789-01", masks::Cpf},
        {"12345678000195", "12.345.678/0001-95", masks::Cnpj},
        {"", "  .   .   /    -  ", masks::Cnpj},   // nothing typed: nothing rebuilt
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        MaskEdit edit;
        edit.setCnpjCpf(true);
        focus(&edit, true);
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClicks(&edit, c.typed);
        focus(&edit, false);
        EXPECT_EQ(edit.value(), c.value);
        EXPECT_EQ(edit.editMask().source(), c.mask);
    }

    // Entering a CPF field again offers the CNPJ mask with the digits kept.
    MaskEdit edit;
    // The value is there before the mode is turned on, so setCnpjCpf() has to pick the mask from
    // what the field already holds.
    edit.setValue("123.456.789-01");
    edit.setCnpjCpf(true);
    EXPECT_EQ(edit.editMask().source(), masks::Cpf);
    focus(&edit, true);
    EXPECT_EQ(edit.editMask().source(), masks::Cnpj);
    EXPECT_EQ(edit.value(), "12.345.678/901 -  ");
}
