/*
 * Checks two layout rules that work without the screen asking for them or with one call: a table
 * column is kept at least as wide as its title, and a dialog is centred over its parent within the
 * screen. The column tests set widths before and after the view is shown and compare the sections
 * with titleWidth(). Stretched and hidden columns are the exceptions.
 */
#include "platform/ui/GridTitles.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv::ui;

namespace {

// The model is declared before the view, so the view is destroyed first and never points at a dead
// model.
struct Grade {
    explicit Grade(const QStringList &titulos)
    {
        model.setColumnCount(int(titulos.size()));
        model.setHorizontalHeaderLabels(titulos);
        model.setRowCount(2);
        view.setModel(&model);
    }
    QStandardItemModel model;
    QTableView view;
};

} // namespace

// Every table view gets the guard when it is shown, whatever width its screen declared.
TEST(GridTitles, aColumnIsNeverNarrowerThanItsTitle)
{
    struct Caso {
        const char *titulo;
        int declarada;
        bool alargada;
    };
    const Caso casos[] = {
        {"Valor Minimo", 20, true},
        {"Peso Cubado", 30, true},
        {"Frete Peso / Frete Valor - Considerar maior valor", 60, true},
        {"UF", 200, false},   // a declared width wider than the title stays
    };
    QStringList titulos;
    for (const Caso &c : casos)
        titulos << QString::fromUtf8(c.titulo);
    Grade g(titulos);
    // The widths are set before show(), as a screen would declare them, because the guard comes in
    // when the view is shown.
    for (int i = 0; i < int(std::size(casos)); ++i)
        g.view.setColumnWidth(i, casos[i].declarada);
    g.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.view));
    QHeaderView *h = g.view.horizontalHeader();
    for (int i = 0; i < int(std::size(casos)); ++i) {
        SCOPED_TRACE(casos[i].titulo);
        const int titulo = titleWidth(h, i);
        // The title width includes room beyond the bare text. Comparing with the text alone proves
        // that titleWidth() is not simply its advance.
        EXPECT_GT(titulo, h->fontMetrics().horizontalAdvance(QString::fromUtf8(casos[i].titulo)));
        if (casos[i].alargada)
            EXPECT_EQ(h->sectionSize(i), titulo);
        else
            EXPECT_EQ(h->sectionSize(i), casos[i].declarada);
    }
    // a width set later, or a new title, is held to the same rule
    g.view.setColumnWidth(3, 5);
    // "UF" is so short that the header's own minimum section size may be the larger of the two,
    // hence the maximum.
    EXPECT_EQ(h->sectionSize(3), std::max(titleWidth(h, 3), h->minimumSectionSize()));
    g.model.setHorizontalHeaderItem(3, new QStandardItem(QStringLiteral("Unidade da Federação do Destino")));
    g.view.setColumnWidth(3, 40);
    EXPECT_EQ(h->sectionSize(3), titleWidth(h, 3));
    // Guards the check above: with the old short title still measured, both sides could agree on a
    // small width.
    EXPECT_GT(h->sectionSize(3), 100);
}

TEST(GridTitles, aStretchedLastColumnAndHiddenColumnsAreLeftAlone)
{
    Grade g({QStringLiteral("Código"), QStringLiteral("Descrição da Mercadoria Transportada")});
    g.view.setColumnHidden(0, true);
    // A stretched section takes its width from the view, here 120 pixels wide, which is too little
    // for this title. It must stay narrower than the title instead of being forced out of the
    // view.
    g.view.horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g.view.resize(120, 100);
    g.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.view));
    EXPECT_TRUE(g.view.isColumnHidden(0));
    EXPECT_LT(g.view.horizontalHeader()->sectionSize(1), titleWidth(g.view.horizontalHeader(), 1));
}

TEST(DialogPlacement, centredOverItsParentAndNoLargerThanTheScreen)
{
    QMainWindow janela;
    janela.setGeometry(60, 80, 900, 640);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    const QRect area = janela.screen()->availableGeometry();
    // The first size fits. The second is 500 pixels taller than the usable area, so it has to be
    // cut down and moved to the top.
    for (const QSize tamanho : {QSize(300, 200), QSize(400, area.height() + 500)}) {
        SCOPED_TRACE(tamanho.height());
        QDialog d(&janela);
        d.resize(tamanho);
        placeOverParent(d);
        EXPECT_LE(d.height(), area.height());
        EXPECT_LE(d.width(), area.width());
        if (tamanho.height() <= area.height()) {
            // For the dialog that fits this is 60 + 300 = 360 across and 80 + 220 = 300 down.
            EXPECT_EQ(d.pos(), QPoint(60 + (900 - 300) / 2, 80 + (640 - 200) / 2));
        } else {
            EXPECT_EQ(d.pos().y(), area.top());   // the whole dialog stays on the screen
        }
    }
}
