#include "platform/office/Chart.h"

#include <gtest/gtest.h>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QPainter>

using namespace cv::office;

namespace {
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
            QPainter p(&img);
            paintChart(spec(threeD), p, QRectF(0, 0, 600, 400));
        }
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
