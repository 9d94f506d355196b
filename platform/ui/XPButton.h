#pragma once
// A flat push button drawn by hand: a background that lights up under the mouse, a picture with
// a silhouette it lifts off while hot, a caption beside, above or below it, a frame while hot,
// and an optional drop-down menu. The colours are a small object of their own.

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPointer>

#include <QMenu>

namespace cv::ui {

class TtfXPColor : public QObject {
    Q_OBJECT
    Q_PROPERTY(QColor BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor BackHiColor READ backHiColor WRITE setBackHiColor)
    Q_PROPERTY(QColor ShadowColor READ shadowColor WRITE setShadowColor)
public:
    explicit TtfXPColor(QObject *parent = nullptr);
    QColor borderColor() const { return m_border; }
    QColor backColor() const { return m_back; }
    QColor backHiColor() const { return m_backHi; }
    QColor shadowColor() const { return m_shadow; }
    void setBorderColor(const QColor &c);
    void setBackColor(const QColor &c);
    void setBackHiColor(const QColor &c);
    void setShadowColor(const QColor &c);
signals:
    void OnChange();
private:
    QColor m_border, m_back, m_backHi, m_shadow;
};

// Pictures of one size, picked by index.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(QSize size, QObject *parent = nullptr) : QObject(parent), m_size(size) {}
    QSize size() const { return m_size; }
    int add(const QPixmap &p) { m_images.append(p); return int(m_images.size()) - 1; }
    QPixmap image(int index) const { return m_images.value(index); }
    int count() const { return int(m_images.size()); }
private:
    QSize m_size;
    QList<QPixmap> m_images;
};

enum class AlignPos { glLeft, glRight, glTop, glBottom };

// Where picture and caption stand on a button of `botao` pixels (integer divisions toward zero).
struct PosicoesDoXPButton {
    QPoint figura, texto;
};
PosicoesDoXPButton posicoesDoXPButton(QSize botao, QSize figura, QSize texto, int gap, AlignPos layout, bool comTexto);

class TtfXPButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setCaption)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int ImageIndex READ imageIndex WRITE setImageIndex)
    Q_PROPERTY(int GlyphTextGap READ glyphTextGap WRITE setGlyphTextGap)
    Q_PROPERTY(int ShadowSize READ shadowSize WRITE setShadowSize)
public:
    explicit TtfXPButton(QWidget *parent = nullptr);

    TtfXPColor *Colors() const { return m_colors; }
    void setCaption(const QString &s);
    QMenu *dropDownMenu() const { return m_menu; }
    void setDropDownMenu(QMenu *menu);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int w);
    QPixmap glyph() const { return m_glyph; }
    void setGlyph(const QPixmap &p);
    ImageList *images() const { return m_images; }
    void setImages(ImageList *list);
    int imageIndex() const { return m_imageIndex; }
    void setImageIndex(int i);
    AlignPos glyphLayout() const { return m_layout; }
    void setGlyphLayout(AlignPos l);
    int glyphTextGap() const { return m_gap; }
    void setGlyphTextGap(int g);
    int shadowSize() const { return m_shadowSize; }
    void setShadowSize(int s);

    bool hot() const { return m_hot; }
    bool pressed() const { return m_pressed; }
    void setHot(bool hot);
    // The button as it paints now, frame included.
    QImage renderiza() const;
    // Where the drop-down menu pops up, in global coordinates.
    QPoint posicaoDoMenu() const;

    QSize sizeHint() const override { return {23, 22}; }

protected:
    void paintEvent(QPaintEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void nextCheckState() override {}
    void checkStateSet() override {}

private:
    QPixmap figura() const;
    void refazMascara();
    void recalculaHot();
    TtfXPColor *m_colors;
    QPointer<QMenu> m_menu;
    QPointer<ImageList> m_images;
    QPixmap m_glyph;
    QImage m_mascara;      // the picture's silhouette in the shadow colour
    int m_borderWidth = 1, m_imageIndex = -1, m_gap = 4, m_shadowSize = 1;
    AlignPos m_layout = AlignPos::glLeft;
    bool m_hot = false, m_pressed = false;
};

} // namespace cv::ui
