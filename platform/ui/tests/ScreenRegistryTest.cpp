/*
 * Checks the registry that creates screens by class name and the functions that place them in an
 * MDI area. A factory registered under a name is run by createScreen(), and openScreen() builds on
 * the same names to show the screen in a sub-window or return the one already open. Registrations
 * are global to the program, so each test uses names of its own.
 */
#include "platform/ui/Mdi.h"
#include "platform/ui/ScreenRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace cv::ui;

namespace {
// Q_OBJECT gives each class its own name and base in Qt's meta-object system; without it both
// would report themselves as QWidget. As they are declared in a .cpp, the generated .moc is
// included at the end.
class TForm_Base : public QWidget {
    Q_OBJECT
};
class TForm_Derivada : public TForm_Base {
    Q_OBJECT
};
} // namespace

TEST(ScreenRegistry, CreatesByNameIgnoringCase)
{
    int made = 0;
    registerScreen("TForm_RegistroTeste", [&] {
        ++made;
        auto *w = new QWidget;
        w->setObjectName("Form_RegistroTeste");
        return w;
    });
    EXPECT_TRUE(isScreenRegistered("tform_registroteste"));
    // Blanks after the name are ignored, as is its case.
    EXPECT_TRUE(isScreenRegistered("TForm_RegistroTeste  "));
    std::unique_ptr<QWidget> w(createScreen("TFORM_REGISTROTESTE"));
    ASSERT_TRUE(w);
    // Asking whether the name is registered did not run the factory; only createScreen() did.
    EXPECT_EQ(made, 1);
    // The name comes back as it was registered, not in the capitals used to create it, even though
    // the object is a plain QWidget.
    EXPECT_EQ(screenClassName(w.get()), "TForm_RegistroTeste");
    EXPECT_EQ(createScreen("TForm_NaoExiste"), nullptr);
    EXPECT_TRUE(registeredScreens().contains("TForm_RegistroTeste"));
}

TEST(ScreenRegistry, DerivedScreensMatchTheirBase)
{
    TForm_Derivada d;
    EXPECT_TRUE(screenIsA(&d, "TForm_Derivada"));
    EXPECT_TRUE(screenIsA(&d, "TForm_Base"));
    EXPECT_FALSE(screenIsA(&d, "TForm_Outra"));
}

// Half the size difference is added to the picture's corner, then the result is held inside the
// bounds. For the picture at 250,0 sized 50 x 20: x = 250 - 25 = 225, cut to 300 - 100 = 200, and
// y = -15, raised to 0.
TEST(Mdi, CentresOverThePictureInsideTheBounds)
{
    EXPECT_EQ(centredOver(QSize(100, 50), QRect(0, 0, 300, 150)), QPoint(100, 50));
    EXPECT_EQ(centredOver(QSize(100, 50), QRect(200, 100, 100, 50)), QPoint(200, 100));
    // Picture near the edge: kept inside.
    EXPECT_EQ(centredOver(QSize(100, 50), QRect(250, 0, 50, 20), QRect(0, 0, 300, 150)), QPoint(200, 0));
    // Too big: top-left of the bounds.
    EXPECT_EQ(centredOver(QSize(400, 50), QRect(0, 0, 300, 150), QRect(0, 0, 300, 150)), QPoint(0, 50));
}

namespace {
// A screen whose layout asks for more than the area has and can do with less.
class TelaGrande : public QWidget {
public:
    QSize sizeHint() const override { return {1200, 900}; }
    // The smaller minimum is what allows the sub-window to go below the 1200 x 900 hint.
    QSize minimumSizeHint() const override { return {200, 150}; }
};
} // namespace

TEST(Mdi, AScreenLargerThanTheAreaShrinksToItAsFarAsItsLayoutLets)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    auto *grande = new TelaGrande;
    QMdiSubWindow *sub = openInMdi(&area, grande);
    const QRect view = area.viewport()->rect();
    EXPECT_LE(sub->width(), view.width());
    EXPECT_LE(sub->height(), view.height());
    EXPECT_EQ(sub->pos(), view.topLeft());

    // a layout that would like more than the area still opens inside it
    auto *larga = new TelaGrande;
    larga->setObjectName("larga");
    auto *l = new QHBoxLayout(larga);
    auto *filho = new QWidget;
    // The child wants 900 pixels in an area 600 wide, and the sub-window must still not pass the
    // view.
    filho->setMinimumSize(900, 100);
    l->addWidget(filho);
    QMdiSubWindow *terceira = openInMdi(&area, larga);
    EXPECT_LE(terceira->width(), view.width());

    auto *rigida = new TelaGrande;
    rigida->setMinimumSize(700, 100);
    QMdiSubWindow *outra = openInMdi(&area, rigida);
    // An explicit minimum set on the screen is respected even though 700 is wider than the area.
    EXPECT_GE(outra->widget()->width(), 700) << "never below what its layout needs";
}

TEST(Mdi, OpensOnceAndScreensFreeThemselvesOnClose)
{
    registerScreen("TForm_MdiTeste", [] {
        auto *w = new QWidget;
        w->resize(120, 80);
        return w;
    });
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    QPointer<QWidget> first = openScreen(&area, "TForm_MdiTeste");
    ASSERT_TRUE(first);
    EXPECT_EQ(area.subWindowList().size(), 1);
    QPointer<QWidget> again = openScreen(&area, "TForm_MdiTeste");
    EXPECT_EQ(first.data(), again.data());
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(openScreen(&area, "TForm_Desconhecida"), nullptr);

    // Taken before the close, since the screen can no longer be asked for its parent once it is
    // gone.
    QPointer<QMdiSubWindow> sub = qobject_cast<QMdiSubWindow *>(first->parentWidget());
    first->close();
    // Handling one deletion may post another, for the sub-window after its screen, so events and
    // deferred deletes are delivered over several rounds.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

#include "ScreenRegistryTest.moc"
