/*
 * Drives the yes/no question window through its buttons, its keys and the application's focus, and
 * checks the answer that comes back. Confirma() opens the window as a modal dialog, and a
 * ScopedModalRunner takes the place of the modal loop: its callback shows the window, acts on it
 * and returns the result. The second test uses the window directly, for keys that give no answer
 * and for the state without buttons.
 */
#include "shell/PadraoMessage.h"

#include "platform/ui/ModalRunner.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/ui/KeyInput.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv::shell;

TEST(PadraoMessage, ButtonsAndKeysAnswer)
{
    struct Case {
        const char *what;
        std::function<void(TForm_PadraoMessage &)> act;
        bool answer;
    } cases[] = {
        {"Sim", [](TForm_PadraoMessage &d) { d.btnsim->click(); }, true},
        {"Não", [](TForm_PadraoMessage &d) { d.btnnao->click(); }, false},
        {"Enter", [](TForm_PadraoMessage &d) { cv::ui::pressKey(d.txtfoco, Qt::Key_Return); }, true},
        {"Escape", [](TForm_PadraoMessage &d) { cv::ui::pressKey(d.txtfoco, Qt::Key_Escape); }, false},
        // Keys typed on the memo reach the same handler.
        {"Enter on memo", [](TForm_PadraoMessage &d) { cv::ui::pressKey(d.Memo, Qt::Key_Enter); }, true},
        {"closed", [](TForm_PadraoMessage &d) { d.reject(); }, false},
        // Through the application, on whatever holds the focus: the hidden edit.
        {"Enter typed", [](TForm_PadraoMessage &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, true},
        {"Escape typed", [](TForm_PadraoMessage &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {"Alt+S", [](TForm_PadraoMessage &) {
             // the mnemonic clicks a moment later
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
             // The wait keeps the event loop running until the delayed click has happened. Without
             // it the window would still be visible when the callback checks that it closed.
             QTest::qWait(300);
         }, true},
        {"Alt+N", [](TForm_PadraoMessage &) {
             // the mnemonic clicks a moment later
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
             QTest::qWait(300);
         }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Filled inside the callback, the one place where the test has the window at hand.
        QString shown;
        cv::ui::ScopedModalRunner runner([&](QDialog &d) {
            // A dialog of another type makes this cast throw, so the case cannot pass by accident.
            auto &m = dynamic_cast<TForm_PadraoMessage &>(d);
            shown = m.Memo->toPlainText();
            EXPECT_EQ(m.windowTitle(), "Carrovelox");
            // isVisibleTo() tells whether the panel would appear with its window, which can be
            // asked before show().
            EXPECT_TRUE(m.Panel_Botoes->isVisibleTo(&m));
            EXPECT_EQ(m.btnsim->text(), "&Sim");
            EXPECT_EQ(m.btnnao->text(), "&Não");
            m.show();
            QApplication::setActiveWindow(&m);
            // The typed cases send their keys to the focus widget, so they depend on the hidden
            // edit having the focus.
            EXPECT_EQ(QApplication::focusWidget(), m.txtfoco);
            c.act(m);
            EXPECT_FALSE(m.isVisible());
            return m.result();
        });
        EXPECT_EQ(Confirma("Deseja excluir esse registro?"), c.answer);
        // The five line breaks that push the question down are part of the memo's text.
        EXPECT_EQ(shown, "\n\n\n\n\nDeseja excluir esse registro?");
        EXPECT_EQ(runner.calls(), 1);
    }
}

TEST(PadraoMessage, OtherKeysOnlyClearTheHiddenEdit)
{
    TForm_PadraoMessage d;
    d.show();
    cv::ui::typeText(d.txtfoco, "abc");
    EXPECT_TRUE(d.txtfoco->text().isEmpty());
    EXPECT_TRUE(d.isVisible());
    // Without the button panel Enter and Escape just close.
    d.Panel_Botoes->hide();
    cv::ui::pressKey(d.txtfoco, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    // The same key answered yes while the panel was visible; with it hidden, closing leaves the
    // answer at false.
    EXPECT_FALSE(d.resposta());
}
