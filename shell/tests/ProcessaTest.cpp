#include "shell/Processa.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEvent>

using namespace cv::shell;

TEST(Processa, ShowsTheMessageWithAnEmptyBar)
{
    MostraProcessa("Aguarde! Pesquisando Filiais", 0);
    TForm_Processa *w = Form_Processa();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "P r o c e s s a n d o ");
    EXPECT_EQ(w->findChild<QLabel *>("Label_Mensagem")->text(), "Aguarde! Pesquisando Filiais");
    EXPECT_EQ(w->findChild<QLabel *>("Label1")->text(), "Aguarde...");
    auto *bar = w->findChild<QProgressBar *>("ProgressBar_Processo");
    EXPECT_EQ(bar->value(), 0);
    // Maximum 0 must not turn into a busy bar that moves by itself.
    EXPECT_GT(bar->maximum(), bar->minimum());
    FechaProcessa();
    EXPECT_EQ(Form_Processa(), nullptr);
}

TEST(Processa, CloseTwiceIsHarmlessAndFreesTheWindow)
{
    MostraProcessa("Selecionando registros...");
    QPointer<TForm_Processa> w = Form_Processa();
    FechaProcessa();
    // hidden at once, freed once the event loop has read the window system's queue
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    FechaProcessa();
    EXPECT_EQ(Form_Processa(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// A second show before the close reuses the window; one close then removes it, so nothing
// stays on screen.
TEST(Processa, NestedShowReusesTheWindow)
{
    MostraProcessa("primeiro", 10);
    QPointer<TForm_Processa> first = Form_Processa();
    first->stepIt();
    first->stepIt();
    EXPECT_EQ(first->ProgressBar_Processo->value(), 2);
    MostraProcessa("segundo", 5);
    EXPECT_EQ(Form_Processa(), first.data());
    EXPECT_EQ(first->Label_Mensagem->text(), "segundo");
    EXPECT_EQ(first->ProgressBar_Processo->value(), 0);
    EXPECT_EQ(first->ProgressBar_Processo->maximum(), 5);
    FechaProcessa();
    EXPECT_EQ(Form_Processa(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
}

TEST(Processa, BarFollowsTheLoopAndTheUserMayCloseIt)
{
    MostraProcessa("Gerando arquivo", 3);
    TForm_Processa *w = Form_Processa();
    for (int i = 0; i < 3; ++i)
        w->stepIt();
    EXPECT_EQ(w->ProgressBar_Processo->value(), 3);
    w->setPosition(99);
    EXPECT_EQ(w->ProgressBar_Processo->value(), 3);

    QPointer<TForm_Processa> guard = w;
    w->close();   // the window's own close releases it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(Form_Processa(), nullptr);
    FechaProcessa();
}
