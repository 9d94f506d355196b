// Every screen of the screen registry, opened on the demo database and handled carelessly:
// letters and over-long text typed into every editable control, each field left, then F5, F6,
// F7, F8 and Escape. Nothing may escape an event handler; a screen registered later is
// covered without touching this test.

#include "freight/telas/Telas.h"
#include "launcher/SenhaAlteracao.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Telas.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Menu.h"
#include "shell/Padrao.h"
#include "shell/PaginaWeb.h"
#include "apps/tests/SessaoDoDemo.h"
#include "tests/support/ServerFixture.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cv;

namespace {

bool editable(QWidget *w)
{
    if (!w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus))
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly() && !qobject_cast<QComboBox *>(w->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget());
    if (auto *e = qobject_cast<QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<QTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->isEditable();
    return qobject_cast<QAbstractSpinBox *>(w) != nullptr;
}

// The tab pages between `w` and its window come forward, so the control can take the focus.
void bringForward(QWidget *w)
{
    for (QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (QWidget *stack = p->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()); tabs && tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QWidget *keyTarget(QWidget *screen)
{
    QWidget *f = QApplication::focusWidget();
    return f ? f : screen;
}

} // namespace

TEST(Monkey, NoKeyOrLetterInAnyScreenLetsAnExceptionEscape)
{
    test::ServerFixture f;
    test::abreSessaoDoDemo(f);
    // the launcher's screens are in the registry too
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f.socket(remote::identity::Acesso));
    launcher::registraTelasDoLauncher();

    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::No;
    test::DialogosRecusados dialogos;

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    area.activateWindow();

    const QString overLong = QStringLiteral("ABCxyz-1,5/") + QString(90, u'W');
    const QStringList screens = ui::registeredScreens();
    ASSERT_GE(screens.size(), 70);
    int controlsTyped = 0;
    for (const QString &name : screens) {
        const int escapedBefore = ui::escapedExceptionCount();
        const int messagesBefore = int(sink.messages.size());
        QPointer<QWidget> screen = ui::createScreen(name);
        if (!screen)
            continue;
        ui::openInMdi(&area, screen);
        settle();
        // Once over the row shown, then over a new one.
        for (bool novo : {false, true}) {
            if (novo && screen)
                ui::pressKey(keyTarget(screen), Qt::Key_F5);
            settle();
            QList<QPointer<QWidget>> controls;
            if (screen)
                for (QWidget *w : screen->findChildren<QWidget *>())
                    if (editable(w))
                        controls.append(w);
            for (const QPointer<QWidget> &w : controls) {
                if (!w || !screen || !w->isEnabled())
                    continue;
                bringForward(w);
                w->setFocus(Qt::TabFocusReason);
                ui::typeText(w, overLong);
                ++controlsTyped;
                if (w)
                    ui::pressKey(w, Qt::Key_Tab);
                settle();
            }
            if (screen)
                ui::pressKey(keyTarget(screen), Qt::Key_F7);
            settle();
        }
        for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_Escape}) {
            if (!screen)
                break;
            ui::pressKey(keyTarget(screen), key);
            settle();
        }
        const int escaped = ui::escapedExceptionCount() - escapedBefore;
        QStringList said;
        for (int i = messagesBefore; i < sink.messages.size(); ++i)
            said << sink.messages[i].text;
        EXPECT_EQ(escaped, 0) << name.toStdString() << ": " << said.join(u'|').toStdString();
        for (QMdiSubWindow *s : area.subWindowList())
            s->close();
        area.closeAllSubWindows();
        settle();
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != &area && t->isVisible())
                t->close();
        settle();
    }
    // The letters reached the controls of many screens: a floor, so a loop that types
    // nowhere does not pass unseen.
    EXPECT_GE(controlsTyped, 300);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
