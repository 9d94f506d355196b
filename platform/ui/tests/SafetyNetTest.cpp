#include "platform/ui/Application.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WaitWindow.h"

#include "platform/data/ClientDataSet.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cv::ui;

// An exception thrown in a slot, a timer or an event handler is shown through the message
// sink and the event loop goes on with the next event.
TEST(SafetyNet, AnExceptionInASlotIsShownAndTheProgramGoesOn)
{
    RecordingMessageSink sink;
    const int before = escapedExceptionCount();
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked, [] {
        throw cv::data::DataSetError(QString::fromUtf8("'ABC' não é um valor válido para o campo 'Dependentes'"));
    });
    bool after = false;
    QTimer::singleShot(0, [&] { button.click(); });
    QTimer::singleShot(0, [] { throw std::runtime_error("falha no temporizador"); });
    QTimer::singleShot(0, [] { cv::data::abortOperation(); });
    QTimer::singleShot(0, [&] {
        after = true;
        QCoreApplication::exit(0);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(after);
    EXPECT_EQ(escapedExceptionCount() - before, 2);
    ASSERT_EQ(sink.messages.size(), 2);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("'ABC' não é um valor válido para o campo 'Dependentes'"));
    EXPECT_EQ(sink.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(sink.messages[1].text, QStringLiteral("falha no temporizador"));
}

// The wait window stays on top of everything; while a message is up it steps aside, the
// message is the window on top and its answer comes back, then the wait window returns.
TEST(WaitWindow, StepsAsideWhileAMessageIsShown)
{
    QWidget wait(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    markAsWaitWindow(&wait);
    wait.show();
    wait.activateWindow();
    bool waitVisibleDuring = true;
    bool boxVisible = false;
    QString boxText;
    ScopedModalRunner runner([&](QDialog &d) {
        d.show();
        waitVisibleDuring = wait.isVisible();
        boxVisible = d.isVisible();
        auto &box = static_cast<QMessageBox &>(d);
        boxText = box.text();
        for (QAbstractButton *b : box.buttons())
            if (b->text() == QStringLiteral("&Sim"))
                b->click();
        return 0;
    });
    const bool yes = askYesNo(QString::fromUtf8("Não há Tabela Cadastrada para esta Rota"));
    EXPECT_TRUE(yes);
    EXPECT_EQ(runner.calls(), 1);
    EXPECT_FALSE(waitVisibleDuring);
    EXPECT_TRUE(boxVisible);
    EXPECT_EQ(boxText, QString::fromUtf8("Não há Tabela Cadastrada para esta Rota"));
    EXPECT_TRUE(wait.isVisible());

    // Closed while the message was up, it stays closed.
    ScopedModalRunner closing([&](QDialog &) {
        markAsWaitWindow(&wait, false);
        return 0;
    });
    showMessage(QStringLiteral("Fim"));
    EXPECT_FALSE(wait.isVisible());
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
