#pragma once
// The preview window shared by text jobs and page reports: page navigation, zoom (fit
// page, page width, percent), print and save from it.

#include <QDialog>
#include <QSizeF>
#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QPainter;
class QRectF;

namespace cv::print {

struct PreviewSource {
    std::function<int()> pageCount;
    std::function<QSizeF(int)> pageSizeMm;
    std::function<void(QPainter &, const QRectF &, int)> paint;
    std::function<void(QWidget *)> print;   // the print button; empty hides it
    std::function<void(QWidget *)> save;    // the save button; empty hides it
};

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { FitPage = -1, FitWidth = -2 };
    PreviewWindow(PreviewSource source, const QString &caption, int zoom, QWidget *parent = nullptr);

    int page() const { return m_page; }
    void setPage(int page);
    void setZoom(int zoomPercentOrMode);
    double scale() const;   // device pixels per millimetre on screen now

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void refresh();

    PreviewSource m_src;
    int m_page = 0;
    int m_zoom = -1;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_canvas = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
};

} // namespace cv::print
