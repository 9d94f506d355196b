#include "platform/print/PreviewWindow.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

using cv::print::PreviewSource;
using cv::print::PreviewWindow;

TEST(PreviewWindow, NavigatesZoomsAndOffersOnlyGivenActions)
{
    int printed = 0;
    QList<int> painted;
    PreviewSource src;
    src.pageCount = [] { return 3; };
    src.pageSizeMm = [](int) { return QSizeF(210, 297); };
    src.paint = [&](QPainter &, const QRectF &, int page) { painted << page; };
    src.print = [&](QWidget *) { ++printed; };

    PreviewWindow w(src, "Minuta", int(PreviewWindow::Zoom::FitPage));
    w.resize(1000, 800);
    w.show();
    auto *label = w.findChild<QLabel *>("Label_Pagina");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Página 1 de 3");
    w.findChild<QToolButton *>("Button_Ultima")->click();
    EXPECT_EQ(w.page(), 2);
    w.findChild<QToolButton *>("Button_Proxima")->click();   // stays on the last page
    EXPECT_EQ(label->text(), "Página 3 de 3");

    const double fit = w.scale();
    w.setZoom(int(PreviewWindow::Zoom::FitWidth));
    EXPECT_GT(w.scale(), fit);   // a portrait page fits its width at a larger scale
    w.setZoom(98);   // a layout's zoom that the list lacks is shown as chosen
    EXPECT_NEAR(w.scale(), w.logicalDpiX() / 25.4 * 0.98, 1e-9);
    EXPECT_EQ(w.findChild<QComboBox *>("ComboBox_Zoom")->currentText(), "98%");

    w.findChild<QToolButton *>("Button_Imprimir")->click();
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(w.findChild<QToolButton *>("Button_Salvar"), nullptr);
    w.grab();
    EXPECT_TRUE(painted.contains(2));
}

#include <QCoreApplication>
#include <QScrollArea>

TEST(PreviewWindow, FitsThePageToTheViewportOnFirstShow)
{
    PreviewSource src;
    src.pageCount = [] { return 1; };
    src.pageSizeMm = [](int) { return QSizeF(210, 297); };
    src.paint = [](QPainter &, const QRectF &, int) {};
    // sized before it is shown, with no later resize (no window manager to maximise it)
    PreviewWindow w(src, "Manifesto", int(PreviewWindow::Zoom::FitPage));
    w.show();
    QCoreApplication::processEvents();
    auto *area = w.findChild<QScrollArea *>();
    ASSERT_NE(area, nullptr);
    // a portrait page in a landscape window: its height fills the viewport
    EXPECT_NEAR(area->widget()->height(), area->viewport()->height(), 2);
}
