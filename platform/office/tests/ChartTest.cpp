/*
 * Checks charts through the two ways they are shown: as a widget, whose Qt Charts series are
 * inspected, and painted into an image, whose pixels are counted. The painting and colour tests
 * run flat and in 3D, because the bars are filled differently in each.
 */
#include "platform/office/Chart.h"

#include <gtest/gtest.h>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPainter>

using namespace cv::office;

namespace {
// One bar series and one line series over the same three categories, so both kinds of drawing are
// exercised.
ChartSpec spec(bool threeD)
{
    ChartSpec s;
    s.title = "Cotações por mês";
    s.categories = {"Jan", "Fev", "Mar"};
    s.series = {{"Fechadas", ChartSeries::Kind::Bar, {10, 25, 5}, true},
                {"Abertas", ChartSeries::Kind::Line, {4, 8, 12}, true}};
    s.threeD = threeD;
    return s;
}

} // namespace

TEST(Chart, WidgetHoldsEverySeries)
{
    std::unique_ptr<QWidget> w(createChartWidget(spec(false)));
    auto *view = qobject_cast<QChartView *>(w.get());
    ASSERT_NE(view, nullptr);
    // bars of all bar series are one series; each line is its own
    EXPECT_EQ(view->chart()->series().size(), 2);
    EXPECT_EQ(view->chart()->title(), "Cotações por mês");
}

TEST(Chart, PaintsIntoAReportArea)
{
    for (bool threeD : {false, true}) {
        QImage img(600, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            // The painter ends with this block, before the pixels are read.
            QPainter p(&img);
            paintChart(spec(threeD), p, QRectF(0, 0, 600, 400));
        }
        // Every second pixel both ways gives 300 x 200 = 60000 samples. The saturation limit
        // leaves out white, black and grey, so background, axes and text in those shades don't
        // count; more than 500 hits means coloured shapes were drawn.
        int coloured = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QColor c = img.pixelColor(x, y);
                if (c.saturation() > 80)
                    ++coloured;
            }
        EXPECT_GT(coloured, 500) << "threeD=" << threeD;
    }
}

TEST(Chart, SeriesColourReachesItsBarsFlatAndIn3D)
{
    ChartSpec s;
    s.categories = {"Cotações"};
    s.series = {{"Descartadas", ChartSeries::Kind::Bar, {2}, true, Qt::red},
                {"Abertas", ChartSeries::Kind::Bar, {5}, true, Qt::green},
                {"Sem cor", ChartSeries::Kind::Bar, {7}, true}};
    for (bool threeD : {false, true}) {
        s.threeD = threeD;
        std::unique_ptr<QWidget> w(createChartWidget(s));
        // Bar series are merged into one QBarSeries, so the three entries of the spec are found as
        // its three sets, in the same order.
        auto *bars = qobject_cast<QBarSeries *>(qobject_cast<QChartView *>(w.get())->chart()->series().value(0));
        ASSERT_NE(bars, nullptr);
        const QList<QBarSet *> sets = bars->barSets();
        ASSERT_EQ(sets.size(), 3);
        // 3D bars are a gradient around the colour: its hue is what the eye reads
        const auto hue = [&](int i) {
            const QBrush b = sets[i]->brush();
            return b.gradient() ? b.gradient()->stops().first().second.hue() : sets[i]->color().hue();
        };
        EXPECT_EQ(hue(0), QColor(Qt::red).hue()) << "threeD=" << threeD;
        EXPECT_EQ(hue(1), QColor(Qt::green).hue()) << "threeD=" << threeD;
        // The third series names no colour, so it gets one by default; it must not repeat the red
        // of the first.
        EXPECT_NE(hue(2), QColor(Qt::red).hue());
        EXPECT_TRUE(bars->isLabelsVisible());
        EXPECT_EQ(sets[0]->labelColor(), QColor(Qt::black)) << "counts above the bars must show on the white plot";
    }
}
