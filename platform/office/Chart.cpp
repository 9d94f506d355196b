/*
 * Builds a Qt chart from a ChartSpec and shows it in a widget or renders it through a painter.
 * buildChart does the whole mapping of series, colours, labels and axis ranges; createChartWidget
 * and paintChart both start from it, so screen and report share the same scales. Bar series are
 * gathered into one QBarSeries on the category axis, while each line is a series of its own with a
 * hidden value axis lined up with the categories.
 */
#include "platform/office/Chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace cv::office {

namespace {

// The returned chart has no owner yet, so the caller must hand it to a view or a scene. Axes and
// series belong to the chart once they are added to it.
QChart *buildChart(const ChartSpec &spec)
{
    auto *chart = new QChart;
    chart->setTitle(spec.title);
    chart->legend()->setVisible(spec.showLegend);
    chart->setAnimationOptions(QChart::NoAnimation);

    auto *axisX = new QBarCategoryAxis;
    axisX->append(spec.categories);
    auto *axisY = new QValueAxis;
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    // Starting both at 0 keeps the zero line in the range: values 5 to 9 give lo 0 and hi 9, and
    // all-negative values give hi 0.
    double lo = 0, hi = 0;
    QBarSeries *bars = nullptr;
    for (const ChartSeries &s : spec.series) {
        for (double v : s.values) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        if (s.kind == ChartSeries::Kind::Bar) {
            if (!bars)
                bars = new QBarSeries;
            auto *set = new QBarSet(s.name);
            // The theme paints labels white, for inside the bar; ours stand above it.
            set->setLabelColor(Qt::black);
            for (double v : s.values)
                set->append(v);
            if (s.color.isValid() && !spec.threeD)
                set->setColor(s.color);
            if (spec.threeD) {
                // Coordinates 0 to 1 in bounding mode stretch the shading over the width of each
                // bar, whatever its size in pixels.
                QLinearGradient g(0, 0, 1, 0);
                g.setCoordinateMode(QGradient::ObjectBoundingMode);
                // count() is the number of sets already added, so sets without a colour get hues
                // 0, 67, 134 and so on, wrapping at 360. It must be read before this set is
                // appended.
                const QColor base = s.color.isValid() ? s.color : QColor::fromHsv((bars->count() * 67) % 360, 160, 220);
                g.setColorAt(0, base.lighter(130));
                g.setColorAt(1, base.darker(150));
                set->setBrush(g);
            }
            bars->append(set);
        } else {
            auto *line = new QLineSeries;
            line->setName(s.name);
            if (s.color.isValid())
                line->setColor(s.color);
            for (int i = 0; i < s.values.size(); ++i)
                line->append(i, s.values[i]);
            line->setPointsVisible(true);
            line->setPointLabelsVisible(s.showLabels);
            line->setPointLabelsFormat(QStringLiteral("@yPoint"));
            chart->addSeries(line);
            // Category axes place points at 0..n-1 through a value axis of the same range.
            auto *lx = new QValueAxis;
            // Four categories give -0.5 to 3.5, so index 0 falls in the middle of the first
            // category. The minimum of 1 keeps the range from collapsing when there are no
            // categories.
            lx->setRange(-0.5, std::max<qsizetype>(1, spec.categories.size()) - 0.5);
            lx->setVisible(false);
            chart->addAxis(lx, Qt::AlignBottom);
            line->attachAxis(lx);
            line->attachAxis(axisY);
        }
    }
    if (bars) {
        chart->addSeries(bars);
        // Label settings made before the series joins the chart are not drawn.
        bars->setLabelsVisible(std::any_of(spec.series.begin(), spec.series.end(), [](const ChartSeries &s) {
            return s.kind == ChartSeries::Kind::Bar && s.showLabels;
        }));
        bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        bars->setLabelsFormat(QStringLiteral("@value"));
        bars->attachAxis(axisX);
        bars->attachAxis(axisY);
    }
    // Counts read as counts: whole-number ticks when every value is whole.
    bool inteiros = true;
    for (const ChartSeries &s : spec.series)
        for (double v : s.values)
            inteiros = inteiros && v == std::floor(v);
    if (inteiros) {
        // About five steps, none smaller than 1, with the top on the first multiple above hi: 0 to
        // 23 gives step 5 and top 25, 0 to 20 gives step 4 and top 24. The top is thus above the
        // highest bar, which leaves space for its label. Without values the range is 0 to 1.
        const double passo = std::max(1.0, std::ceil((hi - lo) / 5));
        axisY->setRange(lo, std::floor(hi / passo) * passo + passo);
        axisY->setLabelFormat(QStringLiteral("%.0f"));
        axisY->setTickType(QValueAxis::TicksDynamic);
        // Anchored at 0, the ticks fall on multiples of the step even when lo is negative.
        axisY->setTickAnchor(0);
        axisY->setTickInterval(passo);
    } else {
        // A tenth above the highest value leaves room for its label: 2.5 gives 2.75.
        axisY->setRange(lo, hi == lo ? lo + 1 : hi * 1.1);
    }
    if (spec.threeD)
        chart->setDropShadowEnabled(true);
    return chart;
}

} // namespace

QWidget *createChartWidget(const ChartSpec &spec, QWidget *parent)
{
    // The view takes ownership of the chart, and the parent, if given, owns the view.
    auto *view = new QChartView(buildChart(spec), parent);
    view->setRenderHint(QPainter::Antialiasing);
    if (spec.threeD) {
        auto *shadow = new QGraphicsDropShadowEffect(view);
        shadow->setOffset(4, 4);
        shadow->setBlurRadius(8);
        view->setGraphicsEffect(shadow);
    }
    return view;
}

void paintChart(const ChartSpec &spec, QPainter &painter, const QRectF &target)
{
    QGraphicsScene scene;
    QChart *chart = buildChart(spec);
    // The scene owns the chart from here and deletes it when it goes out of scope, after the
    // rendering.
    scene.addItem(chart);
    // Laid out at a screen-like size so fonts keep their proportion, then scaled into target.
    const QSizeF layoutSize(800, 800 * target.height() / std::max(1.0, target.width()));
    // The layout has the proportions of the target, so the scaling does not distort: a target of
    // 400 by 200 is laid out as 800 by 400 and halved.
    chart->resize(layoutSize);
    scene.setSceneRect(QRectF(QPointF(0, 0), layoutSize));
    scene.render(&painter, target, scene.sceneRect());
}

} // namespace cv::office
