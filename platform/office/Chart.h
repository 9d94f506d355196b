#pragma once
// Bar and line charts with labels, shown in a window or drawn into a report.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QImage;
class QWidget;
class QPainter;
class QRectF;

namespace cv::office {

struct ChartSeries {
    enum class Kind { Bar, Line };
    QString name;
    Kind kind = Kind::Bar;
    QList<double> values;      // one per category
    bool showLabels = true;    // value labels on the bars / points
    QColor color = {};         // invalid: the chart picks one
};

struct ChartSpec {
    QString title;
    QStringList categories;
    QList<ChartSeries> series;
    bool threeD = false;       // depth look: shaded bars with a shadow
    bool showLegend = true;
};

// A chart view owned by `parent`, ready to be placed in a screen or shown as a window.
QWidget *createChartWidget(const ChartSpec &spec, QWidget *parent = nullptr);

// Draws the chart into `target` (device units of the painter): reports and PDF use this.
void paintChart(const ChartSpec &spec, QPainter &painter, const QRectF &target);

} // namespace cv::office
