// The flat button: the position table, the picture and its silhouette as rendered, the frame
// while hot, the click and the drop-down menu, and the references it forgets.
#include "platform/ui/XPButton.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace cv::ui;

namespace {

const QColor Vermelho(0xFF, 0x00, 0x00);

// One solid colour with no transparency, so a single pixel tells whether the picture, its
// silhouette or the background was drawn there.
QPixmap quadrado(int lado, const QColor &cor = Vermelho)
{
    QPixmap p(lado, lado);
    p.fill(cor);
    return p;
}

// With a caption at the left, picture, gap and text take 16 + 4 + 30 = 50, so the picture starts
// at (100 - 50) / 2 = 25 and the text at 25 + 16 + 4 = 45. The picture's y is (40 - 16) / 2 + 1 =
// 13; the text gets no extra pixel.
TEST(XPButton, thePositionTableOfEachLayout)
{
    // a 100 x 40 button, a 16 x 16 picture, a 30 x 13 caption, gap 4: c = (40 - 33) / 2 = 3
    const QSize b(100, 40), g(16, 16), t(30, 13);
    struct Caso {
        AlignPos layout;
        bool comTexto;
        QPoint figura, texto;
    } casos[] = {
        {AlignPos::glLeft, true, {25, 13}, {45, 13}},   {AlignPos::glRight, true, {59, 13}, {25, 13}},
        {AlignPos::glTop, true, {42, 4}, {35, 24}},     {AlignPos::glBottom, true, {42, 20}, {35, 3}},
        {AlignPos::glLeft, false, {43, 13}, {0, 0}},    {AlignPos::glRight, false, {42, 13}, {0, 0}},
        {AlignPos::glTop, false, {42, 13}, {0, 0}},     {AlignPos::glBottom, false, {42, 13}, {0, 0}},
    };
    for (const Caso &c : casos) {
        // Gives each pair of layout and caption flag its own number in a failure report.
        SCOPED_TRACE(int(c.layout) * 2 + c.comTexto);
        const PosicoesDoXPButton p = posicoesDoXPButton(b, g, t, 4, c.layout, c.comTexto);
        EXPECT_EQ(p.figura, c.figura);
        // Without a caption the text position has no meaning, and the zeros in the table are only
        // fillers.
        if (c.comTexto)
            EXPECT_EQ(p.texto, c.texto);
    }
    // divisions round toward zero when the picture is wider than the button
    EXPECT_EQ(posicoesDoXPButton({10, 10}, {13, 13}, {}, 4, AlignPos::glRight, false).figura, QPoint(-1, 0));
}

TEST(XPButton, theDefaultsOfThePropertiesAndColours)
{
    TtfXPButton b;
    EXPECT_EQ(b.size(), QSize(23, 22));
    EXPECT_EQ(b.borderWidth(), 1);
    EXPECT_EQ(b.imageIndex(), -1);
    EXPECT_EQ(b.glyphTextGap(), 4);
    EXPECT_EQ(b.shadowSize(), 1);
    EXPECT_EQ(b.glyphLayout(), AlignPos::glLeft);
    EXPECT_EQ(b.Colors()->borderColor(), QColor(0x08, 0x24, 0x6B));
    EXPECT_EQ(b.Colors()->backHiColor(), QColor(0xB5, 0xBE, 0xD6));
    EXPECT_EQ(b.Colors()->shadowColor(), QColor(0x84, 0x82, 0x84));
    // This default follows the application's palette, so it is compared with the palette and not
    // with a fixed colour.
    EXPECT_EQ(b.Colors()->backColor(), QApplication::palette().color(QPalette::Button));
    QSignalSpy mudou(b.Colors(), &TtfXPColor::OnChange);
    b.Colors()->setBackColor(Qt::white);
    b.Colors()->setShadowColor(Qt::black);
    // Each of the two setters announces its change once.
    EXPECT_EQ(mudou.count(), 2);
}

TEST(XPButton, thePictureItsSilhouetteAndTheFrameAsRendered)
{
    TtfXPButton b;
    // A fixed white keeps the background apart from the red picture and the other colours,
    // whatever the palette is.
    b.Colors()->setBackColor(Qt::white);
    b.setGlyph(quadrado(16));
    const QColor fundo = b.Colors()->backColor(), sombra = b.Colors()->shadowColor(), claro = b.Colors()->backHiColor();
    QImage i = b.renderiza();
    // no caption, glLeft, on 23 x 22: the picture at 4,4; no frame while not hot
    EXPECT_EQ(i.pixelColor(4, 4), Vermelho);
    // The picture covers 4 to 19 in both directions, as 4 + 16 - 1 = 19, so 3 and 20 are the first
    // pixels outside it.
    EXPECT_EQ(i.pixelColor(19, 19), Vermelho);
    EXPECT_EQ(i.pixelColor(3, 3), fundo);
    EXPECT_EQ(i.pixelColor(20, 20), fundo);
    EXPECT_EQ(i.pixelColor(0, 0), fundo);

    // hot, ShadowSize 2: the picture lifted 2 up and left, its silhouette where it stood, the frame
    b.setShadowSize(2);
    b.setHot(true);
    i = b.renderiza();
    // Lifted by 2, the picture covers 2 to 17, while the silhouette keeps 4 to 19 and shows only
    // in the strip at 18 and 19.
    EXPECT_EQ(i.pixelColor(2, 2), Vermelho);
    EXPECT_EQ(i.pixelColor(17, 17), Vermelho);
    EXPECT_EQ(i.pixelColor(18, 18), sombra);
    EXPECT_EQ(i.pixelColor(19, 19), sombra);
    EXPECT_EQ(i.pixelColor(20, 20), claro);
    EXPECT_EQ(i.pixelColor(0, 0), b.Colors()->borderColor());
    EXPECT_EQ(i.pixelColor(22, 21), b.Colors()->borderColor());
    // With a border of 1, this pixel is already inside the frame; with the border of 2 set below,
    // it becomes part of it.
    EXPECT_EQ(i.pixelColor(1, 1), claro);
    b.setBorderWidth(2);
    EXPECT_EQ(b.renderiza().pixelColor(1, 1), b.Colors()->borderColor());

    // pressed: the picture stays on its silhouette
    QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(b.pressed());
    i = b.renderiza();
    // Pixel 19 is red again, so the picture is back at 4 to 19 and covers the silhouette entirely.
    EXPECT_EQ(i.pixelColor(19, 19), Vermelho);
    EXPECT_EQ(i.pixelColor(3, 3), claro);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(b.pressed());
}

TEST(XPButton, theImageListWinsOverTheGlyphAndIsForgottenWhenRemoved)
{
    TtfXPButton b;
    b.setGlyph(quadrado(16));
    // Made without a parent so that the test can delete it while the button still refers to it.
    auto *lista = new ImageList(QSize(8, 8));
    lista->add(quadrado(8, Qt::blue));
    b.setImages(lista);
    EXPECT_EQ(b.renderiza().pixelColor(4, 4), Vermelho);   // ImageIndex -1: still the glyph
    b.setImageIndex(0);
    // an 8 x 8 picture: (23 - 8) / 2 + 1 = 8, (22 - 8) / 2 + 1 = 8
    QImage i = b.renderiza();
    EXPECT_EQ(i.pixelColor(8, 8), QColor(Qt::blue));
    // The glyph would cover this pixel, so the background here shows that the list's picture
    // replaces it and is not drawn over it.
    EXPECT_EQ(i.pixelColor(4, 4), b.Colors()->backColor());
    delete lista;
    EXPECT_EQ(b.images(), nullptr);
    // The image index was never set back, yet the glyph returns as soon as the list is gone.
    EXPECT_EQ(b.renderiza().pixelColor(4, 4), Vermelho);
}

TEST(XPButton, aClickRunsOnClickOnceAndTheMenuPopsUpUnderTheButton)
{
    QWidget janela;
    janela.resize(200, 100);
    auto *b = new TtfXPButton(&janela);
    b->move(30, 20);
    b->setCaption(QStringLiteral("Baixar"));
    janela.show();
    QSignalSpy clique(b, &QAbstractButton::clicked);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clique.count(), 1);
    EXPECT_FALSE(b->pressed());

    // the mouse's moves: hot inside, and the top edge is outside
    QMouseEvent dentro(QEvent::MouseMove, QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(b, &dentro);
    EXPECT_TRUE(b->hot());
    // y = 0 lies within the widget's rectangle, yet the button treats it as outside and stops
    // being hot.
    QMouseEvent topo(QEvent::MouseMove, QPointF(5, 0), b->mapToGlobal(QPointF(5, 0)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(b, &topo);
    EXPECT_FALSE(b->hot());

    auto *menu = new QMenu(&janela);
    menu->addAction(QStringLiteral("Uma"));
    b->setDropDownMenu(menu);
    // The button is at 30,20 in the window and keeps its default height of 22, so the menu belongs
    // at 30,42, its bottom left corner.
    EXPECT_EQ(b->posicaoDoMenu(), janela.mapToGlobal(QPoint(30, 20 + 22)));
    QPoint onde;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&] {
        // The press does not return until the menu closes, so the closing must be queued
        // beforehand. The zero timer fires once the menu is up, when its final position can be
        // read.
        QTimer::singleShot(0, menu, [&] {
            onde = menu->pos();
            menu->close();
        });
    });
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(onde, b->posicaoDoMenu());
    // The menu leaves the button unpressed, so the release that follows finds no press to complete
    // as a click.
    EXPECT_FALSE(b->pressed());
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
    delete menu;
    EXPECT_EQ(b->dropDownMenu(), nullptr);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));   // no menu any more: a plain click
    // One click from the start and one from the line above: the press that opened the menu added
    // none.
    EXPECT_EQ(clique.count(), 2);
}

} // namespace
