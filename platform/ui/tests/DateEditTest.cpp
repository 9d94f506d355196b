// The screens' date field driven by keystrokes as a user types: digits fill the places in
// order, "/" ends a section, a pasted date goes in whole, Up/Down step the section under the
// cursor, and a text that is no date is kept as typed and refused on leaving.
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using cv::ui::DateEdit;

namespace {

// The window holds the date field and a plain line edit after it, so Tab has somewhere to go. Both
// widgets are children of janela, which deletes them. The sink is declared before the window and
// so outlives it, and a message raised during teardown still has a place to land.
class CampoDeData : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&janela);
        data = new DateEdit(QDate(2026, 2, 28), &janela);
        outro = new QLineEdit(&janela);
        l->addWidget(data);
        l->addWidget(outro);
        janela.show();
        QApplication::setActiveWindow(&janela);
        // Each test starts with the focus in the date field, and the pending show and focus events
        // are handled before the first key arrives.
        data->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Reads the inner line edit, because the text can differ from date() while what was typed is
    // no valid date.
    QString texto() const { return data->findChild<QLineEdit *>()->text(); }
    void sai() { QTest::keyClick(data, Qt::Key_Tab); QApplication::processEvents(); }

    cv::ui::RecordingMessageSink sink;
    QWidget janela;
    DateEdit *data = nullptr;
    QLineEdit *outro = nullptr;
};

// The date must be right as soon as the last digit is in, and again after leaving. The shown text
// is compared only after leaving, where "1/2/2027" has to read 01/02/2027.
TEST_F(CampoDeData, typedDatesAreKept)
{
    struct Caso { const char *digitado; QDate esperada; };
    const Caso casos[] = {
        {"10/02/2027", QDate(2027, 2, 10)},
        {"10022027", QDate(2027, 2, 10)},
        {"1/2/2027", QDate(2027, 2, 1)},
        {"29/02/2028", QDate(2028, 2, 29)},
        {"31/12/2026", QDate(2026, 12, 31)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        // Every round starts again from 28/02/2026, which none of the cases expects, so a field
        // that ignored the keys would fail.
        data->setDate(QDate(2026, 2, 28));
        data->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(data, QString::fromLatin1(c.digitado));
        EXPECT_EQ(data->date(), c.esperada);
        sai();
        EXPECT_EQ(data->date(), c.esperada);
        EXPECT_EQ(texto(), c.esperada.toString(QStringLiteral("dd/MM/yyyy")));
        // Accepting the date lets the focus move on, which is why each round has to bring it back
        // before typing.
        EXPECT_TRUE(outro->hasFocus());
    }
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(CampoDeData, aTextThatIsNoDateStaysAsTypedAndIsRefusedOnLeaving)
{
    // All three texts fill every place, so they fail as dates and not as unfinished input:
    // February has no 31st, 2027 is no leap year, and the last has day zero and month 13.
    for (const char *digitado : {"31/02/2026", "29/02/2027", "00/13/2026"}) {
        SCOPED_TRACE(digitado);
        // The check below compares the whole list of texts, so a message left from the round
        // before would break it.
        sink.clear();
        data->setDate(QDate(2026, 2, 28));
        data->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(data, QString::fromLatin1(digitado));
        EXPECT_EQ(texto(), QString::fromLatin1(digitado));
        EXPECT_EQ(data->date(), QDate(2026, 2, 28));   // never another date in its place
        EXPECT_FALSE(data->holdsTypedDate());
        sai();
        EXPECT_EQ(sink.texts(), QStringList{cv::ui::invalidDateMessage(QString::fromLatin1(digitado))});
        EXPECT_TRUE(data->hasFocus());                  // back in the field to correct it
        EXPECT_EQ(texto(), QString::fromLatin1(digitado));
    }
    // corrected: the day typed again
    QTest::keyClick(data, Qt::Key_Home);
    // The loop ended on "00/13/2026". Home goes back to the day, "28" replaces those two places
    // alone, and the next two digits fall into the month without any cursor key, which gives
    // 28/12/2026.
    QTest::keyClicks(data, QStringLiteral("28"));
    EXPECT_EQ(texto(), QStringLiteral("28/13/2026"));
    QTest::keyClicks(data, QStringLiteral("12"));
    EXPECT_EQ(data->date(), QDate(2026, 12, 28));
    EXPECT_TRUE(data->holdsTypedDate());
}

// Two Backspaces from the end turn 2026 into "20__", while date() keeps the last valid date.
// Return refuses the text without moving the cursor off the blanks, so typing "30" completes 2030.
TEST_F(CampoDeData, backspaceBlanksAndEnterRefusesAHalfTypedDate)
{
    QTest::keyClick(data, Qt::Key_End);
    QTest::keyClick(data, Qt::Key_Backspace);
    QTest::keyClick(data, Qt::Key_Backspace);
    EXPECT_EQ(texto(), QStringLiteral("28/02/20__"));
    EXPECT_EQ(data->date(), QDate(2026, 2, 28));
    QTest::keyClick(data, Qt::Key_Return);
    EXPECT_EQ(sink.texts(), QStringList{cv::ui::invalidDateMessage(QStringLiteral("28/02/20__"))});
    QTest::keyClicks(data, QStringLiteral("30"));
    EXPECT_EQ(data->date(), QDate(2030, 2, 28));
}

TEST_F(CampoDeData, pasteTakesAWholeDateOrTypesWhatItHolds)
{
    // The second case has spaces around it and one-digit day and month, yet must be read as 5
    // March 2027. The third has no separators at all.
    struct Caso { const char *colado; QDate esperada; };
    const Caso casos[] = {{"10/02/2027", QDate(2027, 2, 10)}, {" 5/3/2027 ", QDate(2027, 3, 5)}, {"10022027", QDate(2027, 2, 10)}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.colado);
        data->setDate(QDate(2026, 2, 28));
        data->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QString::fromLatin1(c.colado));
        QTest::keyClick(data, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(data->date(), c.esperada);
    }
    // what is no date stays as pasted, the date kept
    data->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("31/02/2026"));
    QTest::keyClick(data, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(texto(), QStringLiteral("31/02/2026"));
    // The date kept is that of the last case in the loop, 10/02/2027, and not the one the fixture
    // started with.
    EXPECT_EQ(data->date(), QDate(2027, 2, 10));
}

TEST_F(CampoDeData, upAndDownStepTheSectionUnderTheCursor)
{
    // In dd/MM/yyyy, cursor positions 0 to 2 touch the day, 3 to 5 the month and 6 to 10 the year.
    // Stepping the day carries into the month, so 28/02 goes up to 01/03, while stepping the month
    // or year keeps the day at 28.
    struct Caso { int posicao; int tecla; QDate esperada; };
    const Caso casos[] = {
        {0, Qt::Key_Up, QDate(2026, 3, 1)},     // the day after the end of February
        {1, Qt::Key_Down, QDate(2026, 2, 27)},
        {3, Qt::Key_Up, QDate(2026, 3, 28)},
        {4, Qt::Key_Down, QDate(2026, 1, 28)},
        {7, Qt::Key_Up, QDate(2027, 2, 28)},
        {9, Qt::Key_Down, QDate(2025, 2, 28)},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.posicao);
        data->setDate(QDate(2026, 2, 28));
        data->findChild<QLineEdit *>()->setCursorPosition(c.posicao);
        QTest::keyClick(data, Qt::Key(c.tecla));
        EXPECT_EQ(data->date(), c.esperada);
        EXPECT_EQ(texto(), c.esperada.toString(QStringLiteral("dd/MM/yyyy")));
    }
    // the section stays chosen: a second Up steps it again, and typing replaces it
    data->setDate(QDate(2026, 2, 28));
    data->findChild<QLineEdit *>()->setCursorPosition(3);
    QTest::keyClick(data, Qt::Key_Up);
    QTest::keyClick(data, Qt::Key_Up);
    EXPECT_EQ(data->date(), QDate(2026, 4, 28));
    // After two steps to April the month is still the chosen section, so "06" overwrites it and
    // leaves day and year alone.
    QTest::keyClicks(data, QStringLiteral("06"));
    EXPECT_EQ(data->date(), QDate(2026, 6, 28));
}

} // namespace
