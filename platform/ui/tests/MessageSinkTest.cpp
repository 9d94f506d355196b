/*
 * Checks how message boxes and modal dialogs are answered without a user. A recording sink takes
 * over the message functions while it lives, keeps each message and answers questions from a
 * queue. Without one, the box goes to the modal runner, which a test can replace too. Both
 * replacements are scoped: they nest, and the end of a scope brings back the one before, so they
 * have to be destroyed in reverse order of creation.
 */
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace cv::ui;

TEST(MessageSink, RecordsMessagesAndAnswersQuestionsInOrder)
{
    // Creating the sink is enough to redirect the free functions below; it is not passed to them.
    RecordingMessageSink sink;
    sink.answerYes();
    sink.answerNo();
    showMessage("Vendedor não Encontrado");
    EXPECT_TRUE(askYesNo("Deseja excluir este Vendedor?"));
    EXPECT_FALSE(askYesNo("Deseja excluir esta Filial?"));
    // Nothing queued: the default answer.
    sink.defaultAnswer = MessageResult::Yes;
    EXPECT_TRUE(askYesNo("Outra?"));

    ASSERT_EQ(sink.messages.size(), 4);
    EXPECT_EQ(sink.messages[0].text, "Vendedor não Encontrado");
    EXPECT_EQ(sink.messages[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(sink.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(sink.texts().at(2), "Deseja excluir esta Filial?");
}

// An Ok box takes no queued answer. Otherwise the notice would use up the Yes, and the question
// would fall back to the default.
TEST(MessageSink, OkMessagesDoNotConsumeQueuedAnswers)
{
    RecordingMessageSink sink;
    sink.answerYes();
    showMessage("aviso");
    EXPECT_TRUE(askYesNo("pergunta"));
}

TEST(MessageSink, NestedSinksRestoreThePreviousOne)
{
    RecordingMessageSink outer;
    {
        // While both exist the inner sink alone gets the message, so outer ends up with just
        // "fora".
        RecordingMessageSink inner;
        showMessage("dentro");
        EXPECT_EQ(inner.messages.size(), 1);
    }
    showMessage("fora");
    ASSERT_EQ(outer.messages.size(), 1);
    EXPECT_EQ(outer.messages[0].text, "fora");
}

// The default sink shows a real message box, so a test modal runner can answer it: this is
// the road every box takes when no recording sink is installed.
TEST(MessageSink, DefaultSinkGoesThroughTheModalRunner)
{
    QString seenText;
    ScopedModalRunner runner([&](QDialog &d) {
        // The cast is to a reference, so a dialog that is no message box throws instead of going
        // on with a null pointer.
        auto &box = dynamic_cast<QMessageBox &>(d);
        seenText = box.text();
        // The button is found by its caption, mnemonic "&" included. Clicking it sets the result
        // that is returned below, so no event loop has to run.
        for (QAbstractButton *b : box.buttons())
            if (b->text() == QStringLiteral("&Sim"))
                b->click();
        return d.result();
    });
    EXPECT_TRUE(askYesNo("Linha 1\rLinha 2"));
    // The carriage return that separates the lines reaches the box as a newline.
    EXPECT_EQ(seenText, "Linha 1\nLinha 2");
    EXPECT_EQ(runner.calls(), 1);
}

TEST(ModalRunner, ReplacedRunnerAnswersAndIsRestored)
{
    QDialog dialog;
    {
        ScopedModalRunner runner([](QDialog &d) {
            d.accept();
            return d.result();
        });
        EXPECT_EQ(runModal(dialog), QDialog::Accepted);
        {
            ScopedModalRunner inner([](QDialog &d) {
                d.reject();
                return d.result();
            });
            EXPECT_EQ(runModal(dialog), QDialog::Rejected);
            EXPECT_EQ(inner.calls(), 1);
        }
        EXPECT_EQ(runModal(dialog), QDialog::Accepted);
        // Each runner counts its own calls: the first and third dialogs went to this one, the
        // second to the inner.
        EXPECT_EQ(runner.calls(), 2);
    }
}
