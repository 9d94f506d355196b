// Every screen of the screen registry, opened on the demo database: closing it untouched asks
// nothing; with a change in one of its datasets it asks before discarding it, "No" keeps the
// screen and its change, "Yes" closes it. A screen registered later is covered as well.

#include "freight/telas/Telas.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Menu.h"
#include "shell/Padrao.h"
#include "shell/PaginaWeb.h"
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Application.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/KeyInput.h"
#include "registers/Telas.h"
#include "shell/Despacho.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace cv;

namespace {

const QString kPergunta = QString::fromUtf8("Existem alterações não gravadas. Deseja sair sem gravar?");

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

int perguntas(const ui::RecordingMessageSink &sink, qsizetype desde)
{
    int n = 0;
    for (qsizetype i = desde; i < sink.messages.size(); ++i)
        n += sink.messages[i].text == kPergunta;
    return n;
}

// A change as a user makes one: a text field of an open dataset of the screen typed over.
bool altera(QWidget *screen)
{
    for (data::ClientDataSet *ds : screen->findChildren<data::ClientDataSet *>()) {
        if (!ds->active() || ds->isEmpty())
            continue;
        for (int i = 0; i < ds->fieldCount(); ++i) {
            data::Field *f = ds->field(i);
            if (f->readOnly() || f->fieldKind() != data::FieldKind::Data || f->dataType() != data::FieldType::String || f->size() < 2)
                continue;
            try {
                if (!ds->isEditing())
                    ds->edit();
                f->setValue(f->asString().trimmed() == QLatin1String("ZZ") ? QStringLiteral("YY") : QStringLiteral("ZZ"));
                return ds->modified();
            } catch (const std::exception &) {
                return false;
            }
        }
    }
    return false;
}

// A change as a user types one: the first free text field of the screen entered and typed
// into, the focus left there (Escape does not move it, so the text is not stored yet).
bool digita(QWidget *screen)
{
    for (ui::DBEdit *e : screen->findChildren<ui::DBEdit *>()) {
        const data::Field *f = e->field();
        if (!f || !e->isVisible() || !e->isEnabled() || e->isReadOnly() || f->readOnly() || f->dataType() != data::FieldType::String
            || f->size() < 2 || !e->editMask().isNull())
            continue;
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        ui::typeText(e, QStringLiteral("ZY"));
        if (ui::hasUnsavedChanges(screen))
            return true;
    }
    return false;
}

} // namespace

// Escape, where a screen closes on it, asks as Fechar does before typed or changed work is lost:
// "No" keeps the screen and the work, "Yes" closes it.
TEST(FechamentoGuardado, EscapeAsksBeforeDiscardingWorkOnEveryScreen)
{
    test::ServerFixture f;
    test::abreSessaoDoDemo(f);
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::No;
    test::DialogosRecusados dialogos;

    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    QApplication::setActiveWindow(&area);
    shell::Despacho despacho(&area, {}, shell::Config());

    int perguntou = 0;
    for (const QString &name : ui::registeredScreens()) {
        SCOPED_TRACE(name.toStdString());
        QPointer<QWidget> screen = ui::createScreen(name);
        if (!screen)
            continue;
        ui::openInMdi(&area, screen);
        settle();
        if (!screen || !(digita(screen) || altera(screen))) {
            sink.defaultAnswer = ui::MessageResult::Yes;
            area.closeAllSubWindows();
            settle();
            continue;
        }
        const qsizetype antes = sink.messages.size();
        sink.defaultAnswer = ui::MessageResult::No;
        QWidget *alvo = QApplication::focusWidget() && screen->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget()
                                                                                                          : screen.data();
        ui::pressKey(alvo, Qt::Key_Escape);
        settle();
        const int n = perguntas(sink, antes);
        // asked or not, "No" or no closing: the screen and its work are still there
        ASSERT_FALSE(screen.isNull());
        EXPECT_TRUE(screen->isVisible());
        EXPECT_TRUE(ui::hasUnsavedChanges(screen));
        if (n > 0) {
            ++perguntou;
            sink.defaultAnswer = ui::MessageResult::Yes;
            ui::pressKey(screen->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : screen.data(),
                         Qt::Key_Escape);
            settle();
            EXPECT_TRUE(screen.isNull() || !screen->isVisible());
        }
        sink.defaultAnswer = ui::MessageResult::Yes;
        area.closeAllSubWindows();
        settle();
    }
    EXPECT_GE(perguntou, 10);
}

TEST(FechamentoGuardado, EveryScreenAsksBeforeDiscardingAChangeAndOnlyThen)
{
    test::ServerFixture f;
    test::abreSessaoDoDemo(f);
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::No;
    test::DialogosRecusados dialogos;

    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    // the menu dispatch sets the question every screen it opens asks
    shell::Despacho despacho(&area, {}, shell::Config());

    const QStringList screens = ui::registeredScreens();
    ASSERT_GE(screens.size(), 70);
    int guardadas = 0;
    for (const QString &name : screens) {
        SCOPED_TRACE(name.toStdString());
        // untouched: no question
        QPointer<QWidget> screen = ui::createScreen(name);
        if (!screen)
            continue;
        ui::openInMdi(&area, screen);
        settle();
        qsizetype antes = sink.messages.size();
        if (screen)
            screen->close();
        settle();
        EXPECT_EQ(perguntas(sink, antes), 0);
        area.closeAllSubWindows();
        settle();

        screen = ui::createScreen(name);
        ui::openInMdi(&area, screen);
        settle();
        if (!screen || !altera(screen)) {
            area.closeAllSubWindows();
            settle();
            continue;
        }
        ++guardadas;
        antes = sink.messages.size();
        sink.answerNo();
        screen->close();
        settle();
        EXPECT_EQ(perguntas(sink, antes), 1);
        ASSERT_FALSE(screen.isNull());
        EXPECT_TRUE(ui::hasUnsavedChanges(screen));
        antes = sink.messages.size();
        sink.answerYes();
        screen->close();
        settle();
        EXPECT_EQ(perguntas(sink, antes), 1);
        EXPECT_TRUE(screen.isNull() || !screen->isVisible());
        area.closeAllSubWindows();
        settle();
    }
    // the change reached the datasets of many screens: a floor, so a walk that changes nothing
    // does not pass unseen
    EXPECT_GE(guardadas, 25);
}
