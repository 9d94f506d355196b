/*
 * Checks how Enter and the arrow keys become focus moves, depending on the kind of control that
 * holds the focus. The Tela fixture shows a window with four controls, and creating a
 * NavegadorDeTeclas in a test is enough for it to act on the keys sent to them. The last test
 * calls tecla() directly, with no window shown, to read the decision and its direction.
 */
#include "platform/ui/KeyInput.h"
#include "shell/NavegadorDeTeclas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace cv::shell;

namespace {

struct Tela : ::testing::Test {
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&janela);
        // The order of insertion gives the focus order the tests rely on: primeiro, combo, grade,
        // ultimo. The layout also makes janela their parent, so it deletes them.
        for (auto *w : std::initializer_list<QWidget *>{primeiro, combo, grade, ultimo})
            l->addWidget(w);
        // The first item becomes current, so a Down that reached the combo box would change the
        // index from 0 to 1.
        combo->addItems({"A", "B", "C"});
        janela.show();
        // QApplication::focusWidget() answers for the active window, so the window must be active
        // before a test reads the focus.
        QApplication::setActiveWindow(&janela);
    }
    QWidget janela;
    QLineEdit *primeiro = new QLineEdit;
    QComboBox *combo = new QComboBox;
    QTableView *grade = new QTableView;
    QLineEdit *ultimo = new QLineEdit;
};

} // namespace

TEST_F(Tela, enterAndArrowsMoveLikeTabOnListedKinds)
{
    NavegadorDeTeclas nav;
    primeiro->setFocus();
    cv::ui::pressKey(primeiro, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), combo);
    // on a combo box Down moves the focus instead of changing the item
    cv::ui::pressKey(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    // a grid is not in the default lists: its keys keep their meaning
    cv::ui::pressKey(grade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    ultimo->setFocus();
    cv::ui::pressKey(ultimo, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    // left and right lists are empty
    primeiro->setText(QStringLiteral("abc"));
    primeiro->setFocus();
    cv::ui::pressKey(primeiro, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
}

TEST_F(Tela, theMainWindowsListsAddTheGridAndInactiveLeavesKeysAlone)
{
    NavegadorDeTeclas nav;
    nav.listasDoMenu();
    grade->setFocus();
    cv::ui::pressKey(grade, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), ultimo);
    nav.setActive(false);
    primeiro->setFocus();
    cv::ui::pressKey(primeiro, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
}

// A box that takes Enter itself (a scanner's key) keeps it under the navigator; its arrows and
// every other box's Enter still move on.
TEST_F(Tela, aBoxThatKeepsItsOwnEnterIsLeftItsEnterOnly)
{
    NavegadorDeTeclas nav;
    nav.listasDoMenu();
    int enters = 0;
    // Counting the signal proves that Enter reached the box, and not merely that the focus stayed.
    QObject::connect(primeiro, &QLineEdit::returnPressed, [&] { ++enters; });
    cv::ui::keepOwnEnter(primeiro);
    primeiro->setFocus();
    cv::ui::pressKey(primeiro, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    EXPECT_EQ(enters, 1);
    // The keypad's Enter has a key code of its own, so the exemption is checked for both.
    cv::ui::pressKey(primeiro, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), primeiro);
    EXPECT_EQ(enters, 2);
    cv::ui::pressKey(primeiro, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), combo);
    ultimo->setFocus();
    cv::ui::pressKey(ultimo, Qt::Key_Return);
    // ultimo ends the chain, so the test asks only that the focus leaves it, not where it lands.
    EXPECT_NE(QApplication::focusWidget(), ultimo);
}

TEST(NavegadorDeTeclas, kindsCompareTrimmedAndWithoutCase)
{
    NavegadorDeTeclas nav;
    QLineEdit e;
    // Output of tecla(): true when the move goes backwards. The return value says whether the key
    // moves the focus at all.
    bool tras = false;
    EXPECT_EQ(NavegadorDeTeclas::tipoDoControle(&e), QStringList{QStringLiteral("TEdit")});
    // The assignment replaces the whole list for Enter, so the match below has to come from this
    // padded, lower-case entry.
    nav.MudaEnter = QStringList{QStringLiteral("  tedit ")};
    EXPECT_TRUE(nav.tecla(&e, Qt::Key_Enter, tras));
    EXPECT_FALSE(tras);
    EXPECT_TRUE(nav.tecla(&e, Qt::Key_Up, tras));
    EXPECT_TRUE(tras);
    EXPECT_FALSE(nav.tecla(&e, Qt::Key_Tab, tras));
}
