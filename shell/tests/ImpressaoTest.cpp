/*
 * Prints through TImpressao onto an in-memory page and inspects the item each call adds: its
 * rectangle, font and text. Positions come from a line step and a column step that the tests
 * change along the way, so each expected coordinate depends on the steps set before it. Fonts and
 * styles are also state of the helper; the tests show which calls restore them and which leave
 * them changed.
 */
#include "shell/Impressao.h"

#include "platform/print/Report.h"

#include <gtest/gtest.h>
#include <QImage>

using cv::print::Canvas;
using cv::print::PageDocument;
using cv::print::PageItem;
using cv::print::PageSetup;
using cv::shell::TImpressao;

namespace {

// A report page with the helper bound to it, as a print event would have it.
struct Pagina {
    // Declaration order matters: the canvas is built on doc, and imp is then bound to the canvas,
    // so doc has to come first.
    PageDocument doc;
    Canvas canvas{doc};
    TImpressao imp;
    Pagina()
    {
        doc.setup = PageSetup::a4();
        imp.DefineSistema(&canvas);
    }
    // Needs at least one printed item. The reference points into the page's list, so fetch it
    // again after the next print rather than keeping it.
    const PageItem &ultimo() const { return doc.pages.last().items.last(); }
};

} // namespace

TEST(TImpressao, GridPositionsFollowTheSteps)
{
    Pagina p;
    EXPECT_DOUBLE_EQ(p.imp.passoDaLinha(), 4.0);
    EXPECT_DOUBLE_EQ(p.imp.passoDaColuna(), 1.0);
    EXPECT_EQ(p.imp.fonte().family, "Courier New");
    EXPECT_EQ(p.imp.fonte().pointSize, 10);
    // Courier New 10 pt: a "W" is a few millimetres high
    EXPECT_GT(p.imp.alturaDaLinha(), 2.0);
    EXPECT_LT(p.imp.alturaDaLinha(), 5.0);

    struct Caso { double passoLinha, passoColuna, linha, coluna, x, y; };
    const Caso casos[] = {
        {4.0, 1.0, 5, 10, 10, 20},
        {4.5, 2.1, 3, 10, 21, 13.5},
        {3.0, 1.8, 0, 0, 0, 0},
    };
    for (const Caso &c : casos) {
        p.imp.DefineAlturaDaLinha(c.passoLinha);
        p.imp.DefineLarguraDaColuna(c.passoColuna);
        p.imp.Imprime("TEXTO", c.linha, c.coluna);
        EXPECT_NEAR(p.ultimo().rectMm.left(), c.x, 1e-9);
        EXPECT_NEAR(p.ultimo().rectMm.top(), c.y, 1e-9);
        EXPECT_TRUE(p.ultimo().baseline);
    }
    // ImprimeComFonte ignores the steps: 4 units per line, the column in page units; the font stays
    p.imp.ImprimeComFonte("CTe", "Arial", 10, 35.5, 14);
    EXPECT_NEAR(p.ultimo().rectMm.left(), 35.5, 1e-9);
    EXPECT_NEAR(p.ultimo().rectMm.top(), 40.0, 1e-9);
    EXPECT_EQ(p.ultimo().font.family, "Arial");
    EXPECT_EQ(p.ultimo().font.pointSize, 14);
    p.imp.Imprime("DEPOIS", 1, 1);
    EXPECT_EQ(p.ultimo().font.family, "Arial");

    p.imp.RestauraPadrao();
    p.imp.Imprime("PADRAO", 2, 3);
    EXPECT_NEAR(p.ultimo().rectMm.top(), 8.0, 1e-9);
    EXPECT_EQ(p.ultimo().font.family, "Courier New");
    EXPECT_FALSE(p.ultimo().font.bold);
}

TEST(TImpressao, StylesOnlyLastForTheirPrint)
{
    Pagina p;
    // ImprimeNegrito affects its own text alone, while Italico and DefineCorDaFonte below stay in
    // force for the prints that follow.
    p.imp.ImprimeNegrito("NEGRITO", 1, 1);
    EXPECT_TRUE(p.ultimo().font.bold);
    p.imp.Imprime("NORMAL", 2, 1);
    EXPECT_FALSE(p.ultimo().font.bold);
    p.imp.Italico(true);
    p.imp.DefineCorDaFonte(Qt::red);
    p.imp.Imprime("ITALICO", 3, 1);
    EXPECT_TRUE(p.ultimo().font.italic);
    EXPECT_EQ(p.ultimo().font.color, QColor(Qt::red));
    p.imp.ImprimeComFonte("X", "Verdana", 1, 1, 8);   // turns italic and bold off
    EXPECT_FALSE(p.ultimo().font.italic);
    // The font is at 8 points here, left by ImprimeComFonte, so going to 20 must raise the
    // measured height well beyond half as much again.
    const double antes = p.imp.alturaDaLinha();
    p.imp.DefineTamanhoDaFonte(20);
    EXPECT_GT(p.imp.alturaDaLinha(), antes * 1.5);   // measured again
}

TEST(TImpressao, ValuesAlignRightWithinTheWidthAndAreNeverCut)
{
    Pagina p;
    // Masks use the point for decimals, the output uses the comma. 1.234,50 has 8 characters, so a
    // width of 12 puts 4 blanks in front; the blanks are part of the text and the left edge stays
    // at 50.
    struct Caso { QString mascara; int largura; double valor; QString texto; };
    const Caso casos[] = {
        {"###,##0.00", 12, 1234.5, "    1.234,50"},
        {"#####0.000", 10, 2.5, "     2,500"},
        {"#####00", 7, 5, "     05"},
        {"###,##0.00", 4, 1234567.891, "1.234.567,89"},   // wider than Largura: printed whole
    };
    for (const Caso &c : casos) {
        p.imp.ImprimeValor(c.mascara, c.largura, 7, 50, c.valor);
        EXPECT_EQ(p.ultimo().text, c.texto) << c.mascara.toStdString();
        EXPECT_NEAR(p.ultimo().rectMm.left(), 50, 1e-9);
    }
}

TEST(TImpressao, RulesAndPicturesOnTheGrid)
{
    Pagina p;
    p.imp.DefineAlturaDaLinha(5.0);
    p.imp.DefineLarguraDaColuna(2.0);

    p.imp.LinhaHorizontal(true, 10, 5, 40);
    QRectF r = p.ultimo().rectMm;
    // On the grid the rule sits above its line by the step over 3.6: 50 - 1.39 = 48.61. Columns 5
    // and 40 times 2 give 10 and 80.
    EXPECT_NEAR(r.top(), 50 - 5 / 3.6, 1e-9);
    EXPECT_NEAR(r.bottom(), r.top(), 1e-9);
    EXPECT_NEAR(r.left(), 10, 1e-9);
    EXPECT_NEAR(r.right(), 80, 1e-9);

    // With false the same numbers are page units and no step or offset applies.
    p.imp.LinhaHorizontal(false, 10, 5, 40);
    r = p.ultimo().rectMm;
    EXPECT_NEAR(r.top(), 10, 1e-9);
    EXPECT_NEAR(r.right(), 40, 1e-9);

    p.imp.LinhaVertical(true, 20, 2, 8);
    r = p.ultimo().rectMm;
    // 20 * 2 = 40 plus half a column step.
    EXPECT_NEAR(r.left(), 41, 1e-9);   // between columns 20 and 21
    EXPECT_NEAR(r.top(), 10, 1e-9);
    EXPECT_NEAR(r.bottom(), 40, 1e-9);

    // The arguments run column, line, column, line, unlike ImprimeImagem below, which takes top,
    // left, bottom, right.
    p.imp.Linha(true, 1, 1, 3, 2);
    r = p.ultimo().rectMm;
    EXPECT_EQ(r.topLeft(), QPointF(2, 5));
    EXPECT_EQ(r.bottomRight(), QPointF(6, 10));

    QImage logo(10, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    p.imp.DefineLarguraDaColuna(1.5);
    p.imp.ImprimeImagem(logo, true, 1, 3, 7, 33);   // 4.5,5 .. 49.5,35 -> whole units
    r = p.ultimo().rectMm;
    // The fractions are dropped, not rounded: 49.5 becomes 49.
    EXPECT_EQ(r, QRectF(QPointF(4, 5), QPointF(49, 35)));
    EXPECT_TRUE(p.ultimo().snapToPixels);
    EXPECT_EQ(p.ultimo().kind, PageItem::Kind::Image);

    p.imp.NovaPagina();
    // The earlier prints are on the first page, so one NovaPagina makes two, and the next text
    // goes to the second.
    EXPECT_EQ(p.doc.pages.size(), 2);
    p.imp.Imprime("PAGINA 2", 1, 1);
    EXPECT_EQ(p.doc.pages[1].items.size(), 1);
}
