/*
 * Paints a flat button by hand and keeps the hot and pressed state that decides how it looks.
 * Mouse events and setters change that state and ask for a repaint; paintEvent then draws the
 * image that renderiza builds, with positions from posicoesDoXPButton. The silhouette under the
 * picture is cached in m_mascara, so whatever changes the picture or the shadow colour has to run
 * refazMascara before update.
 */
#include "platform/ui/XPButton.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace cv::ui {

// The background is read from the application palette once, here; a later palette change does not
// reach it.
TtfXPColor::TtfXPColor(QObject *parent)
    : QObject(parent), m_border(0x08, 0x24, 0x6B), m_back(QApplication::palette().color(QPalette::Button)), m_backHi(0xB5, 0xBE, 0xD6),
      m_shadow(0x84, 0x82, 0x84)
{
}

void TtfXPColor::setBorderColor(const QColor &c) { m_border = c; emit OnChange(); }
void TtfXPColor::setBackColor(const QColor &c) { m_back = c; emit OnChange(); }
void TtfXPColor::setBackHiColor(const QColor &c) { m_backHi = c; emit OnChange(); }
void TtfXPColor::setShadowColor(const QColor &c) { m_shadow = c; emit OnChange(); }

PosicoesDoXPButton posicoesDoXPButton(QSize botao, QSize figura, QSize texto, int g, AlignPos layout, bool comTexto)
{
    const int W = botao.width(), H = botao.height(), gw = figura.width(), gh = figura.height(), tw = texto.width(), th = texto.height();
    // Top of the stacked block of caption, gap and picture. With H = 40, th = 13, g = 4 and gh =
    // 16 it is (40 - 33) / 2 = 3, so glTop puts the picture at y = 4 and the caption at 4 + 16 + 4
    // = 24.
    const int c = (H - (th + g + gh)) / 2;
    PosicoesDoXPButton p;
    // Without a caption the gap is ignored. A 16x16 picture on a 23x22 button lands at (4, 4) with
    // glLeft and at (3, 4) with the other layouts.
    if (!comTexto) {
        p.figura = layout == AlignPos::glLeft ? QPoint((W - gw) / 2 + 1, (H - gh) / 2 + 1) : QPoint((W - gw) / 2, (H - gh) / 2 + 1);
        return p;
    }
    switch (layout) {
    case AlignPos::glLeft:
        p.figura = {(W - (tw + g + gw)) / 2, (H - gh) / 2 + 1};
        p.texto = {p.figura.x() + gw + g, (H - th) / 2};
        break;
    case AlignPos::glRight:
        p.texto = {(W - (tw + g + gw)) / 2, (H - th) / 2};
        p.figura = {p.texto.x() + tw + g, (H - gh) / 2 + 1};
        break;
    case AlignPos::glTop:
        p.figura = {(W - gw) / 2, c + 1};
        p.texto = {(W - tw) / 2, c + 1 + gh + g};
        break;
    case AlignPos::glBottom:
        p.figura = {(W - gw) / 2, c + th + g};
        p.texto = {(W - tw) / 2, c};
        break;
    }
    return p;
}

TtfXPButton::TtfXPButton(QWidget *parent) : QAbstractButton(parent), m_colors(new TtfXPColor(this))
{
    resize(23, 22);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    // The shadow colour is baked into the silhouette, so a colour change rebuilds it before
    // repainting.
    connect(m_colors, &TtfXPColor::OnChange, this, [this] {
        refazMascara();
        update();
    });
    // after the ordinary click
    connect(this, &QAbstractButton::clicked, this, [this] {
        m_pressed = false;
        recalculaHot();
        update();
    });
}

void TtfXPButton::setCaption(const QString &s)
{
    setText(s);
    update();
}

void TtfXPButton::setDropDownMenu(QMenu *menu)
{
    // Without this, destroying a menu that was already replaced would clear the pointer to the new
    // one.
    if (m_menu)
        disconnect(m_menu, nullptr, this, nullptr);
    m_menu = menu;
    if (menu)
        connect(menu, &QObject::destroyed, this, [this] { m_menu = nullptr; });
}

// Setters that touch only the frame, layout or state just repaint; those that can change the
// picture also rebuild the silhouette.
void TtfXPButton::setBorderWidth(int w) { m_borderWidth = w; update(); }
void TtfXPButton::setGlyph(const QPixmap &p) { m_glyph = p; refazMascara(); update(); }

void TtfXPButton::setImages(ImageList *list)
{
    if (m_images)
        disconnect(m_images, nullptr, this, nullptr);
    m_images = list;
    if (list)
        connect(list, &QObject::destroyed, this, [this] {
            // Cleared first, so that refazMascara falls back to m_glyph instead of the dying list.
            m_images = nullptr;
            refazMascara();
            update();
        });
    refazMascara();
    update();
}

void TtfXPButton::setImageIndex(int i) { m_imageIndex = i; refazMascara(); update(); }
void TtfXPButton::setGlyphLayout(AlignPos l) { m_layout = l; update(); }
void TtfXPButton::setGlyphTextGap(int g) { m_gap = g; update(); }
void TtfXPButton::setShadowSize(int s) { m_shadowSize = s; update(); }
void TtfXPButton::setHot(bool hot) { m_hot = hot; update(); }

QPixmap TtfXPButton::figura() const
{
    // The list wins over the glyph once an index is set. An index past its end gives a null
    // pixmap, not the glyph.
    if (m_images && m_imageIndex >= 0)
        return m_images->image(m_imageIndex);
    return m_glyph;
}

void TtfXPButton::refazMascara()
{
    const QPixmap p = figura();
    if (p.isNull()) {
        m_mascara = {};
        return;
    }
    // the picture's shape through its transparency, in one colour
    m_mascara = QImage(p.size(), QImage::Format_ARGB32_Premultiplied);
    m_mascara.fill(Qt::transparent);
    QPainter g(&m_mascara);
    g.drawPixmap(0, 0, p);
    // SourceIn keeps the alpha already drawn and replaces the colour, so soft edges stay soft in
    // the shadow.
    g.setCompositionMode(QPainter::CompositionMode_SourceIn);
    g.fillRect(m_mascara.rect(), m_colors->shadowColor());
}

QImage TtfXPButton::renderiza() const
{
    QImage quadro(size(), QImage::Format_ARGB32_Premultiplied);
    quadro.fill(m_hot ? m_colors->backHiColor() : m_colors->backColor());
    QPainter g(&quadro);
    const QPixmap p = figura();
    const QSize tamanhoDaFigura = m_images && m_imageIndex >= 0 ? m_images->size() : (p.isNull() ? QSize(0, 0) : p.size());
    const QFontMetrics fm(font());
    const QSize tamanhoDoTexto(fm.horizontalAdvance(text()), fm.height());
    const PosicoesDoXPButton pos = posicoesDoXPButton(size(), tamanhoDaFigura, tamanhoDoTexto, m_gap, m_layout, !text().isEmpty());
    if (!p.isNull()) {
        g.drawImage(pos.figura, m_mascara);
        // The shadow stays in place while the picture moves up and left by the shadow size;
        // pressing drops it back onto the shadow.
        const int lift = m_hot && !m_pressed ? m_shadowSize : 0;
        g.drawPixmap(pos.figura - QPoint(lift, lift), p);
    }
    if (!text().isEmpty()) {
        g.setFont(font());
        g.setPen(palette().color(QPalette::ButtonText));
        // drawText takes the baseline, while the layout gives the top of the text, hence the
        // ascent.
        g.drawText(pos.texto.x(), pos.texto.y() + fm.ascent(), text());
    }
    // Drawn last and inside the widget, so the frame covers anything that reaches the edge.
    if (m_hot && m_borderWidth > 0) {
        const int b = m_borderWidth, w = width(), h = height();
        const QColor cor = m_colors->borderColor();
        g.fillRect(0, 0, w, b, cor);
        g.fillRect(0, h - b, w, b, cor);
        g.fillRect(0, 0, b, h, cor);
        g.fillRect(w - b, 0, b, h, cor);
    }
    return quadro;
}

void TtfXPButton::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(0, 0, renderiza());
}

QPoint TtfXPButton::posicaoDoMenu() const { return mapToGlobal(QPoint(0, height())); }

void TtfXPButton::recalculaHot()
{
    // Reads the real cursor position, since after a click or a closed menu no enter, leave or move
    // event may have come to correct the state.
    m_hot = rect().contains(mapFromGlobal(QCursor::pos())) && underMouse();
}

void TtfXPButton::enterEvent(QEnterEvent *e)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(e);
}

void TtfXPButton::leaveEvent(QEvent *e)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void TtfXPButton::mouseMoveEvent(QMouseEvent *e)
{
    // in the parent's coordinates: the top edge itself does not count
    const QPoint q = mapToParent(e->position().toPoint());
    m_hot = x() <= q.x() && q.x() < x() + width() && y() < q.y() && q.y() < y() + height();
    update();
    QAbstractButton::mouseMoveEvent(e);
}

void TtfXPButton::mousePressEvent(QMouseEvent *e)
{
    m_pressed = true;
    m_hot = true;
    update();
    QAbstractButton::mousePressEvent(e);
    // exec returns only when the menu closes, and the menu takes the mouse meanwhile. The pressed
    // state is therefore undone here instead of waiting for mouseReleaseEvent.
    if (m_menu && e->button() == Qt::LeftButton) {
        m_menu->exec(posicaoDoMenu());
        m_pressed = false;
        setDown(false);
        recalculaHot();
        update();
    }
}

void TtfXPButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Cleared before the base class runs, because that call emits clicked and its handlers should
    // already see pressed() as false.
    m_pressed = false;
    update();
    QAbstractButton::mouseReleaseEvent(e);
}

} // namespace cv::ui
