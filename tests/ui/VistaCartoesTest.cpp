/*
 * Tests VistaCartoes over a list model with millions of rows. Numeros makes up each row's text
 * when it is read, and Medidor counts the view's row-size requests. The tests check that the
 * layout asks for at most one row size, that row rectangles, hit testing and the scroll bar range
 * all follow from one fixed row height, and that scrolling, keys, clicks and shrinking the model
 * keep the view consistent.
 */
#include "ui/VistaCartoes.h"

#include <gtest/gtest.h>

#include <QAbstractListModel>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

// Rows "0", "1", … of any count, made up when read.
class Numeros : public QAbstractListModel {
public:
    int total = 0;
    // A valid parent has no children, which keeps the model a flat list.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : total; }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(QString::number(index.row())) : QVariant();
    }
    // Changing the count inside a reset makes the view drop and recompute everything it derived
    // from the old count.
    void Troca(int n) {
        beginResetModel();
        total = n;
        endResetModel();
    }
};

// Counts how often the view asks for a row's size.
class Medidor : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Mutable because sizeHint is const but still has to count.
    mutable int medidas = 0;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++medidas;
        return QStyledItemDelegate::sizeHint(option, index);
    }
};

class VistaCartoesTest : public ::testing::Test {
protected:
    void SetUp() override {
        vista.setItemDelegate(medidor);
        vista.setModel(&modelo);
        vista.setSelectionMode(QAbstractItemView::SingleSelection);
        // The view is ten rows of 20 pixels high, so only a few rows are visible at a time.
        vista.resize(200, 10 * 20);
        modelo.Troca(4782969);
        vista.show();
        QApplication::processEvents();
    }
    Numeros modelo;
    VistaCartoes vista;
    // Declared after vista, so the view exists when the delegate takes it as parent, and the view
    // deletes the delegate when it is destroyed.
    Medidor* medidor = new Medidor(&vista);
};

} // namespace

// A list of millions of rows is laid out from one row's size, whatever its length.
TEST_F(VistaCartoesTest, OneRowGivesTheHeightOfAll) {
    // The counter is zeroed and the model reset again, so only requests made by this layout are
    // counted.
    medidor->medidas = 0;
    modelo.Troca(4782969);
    vista.doItemsLayout();
    EXPECT_LE(medidor->medidas, 1);
    const int h = vista.alturaLinha();
    EXPECT_EQ(vista.visualRect(modelo.index(3)), QRect(0, 3 * h, vista.viewport()->width(), h));
    EXPECT_EQ(vista.indexAt(QPoint(5, 3 * h + 1)).row(), 3);
    const int visiveis = vista.viewport()->height() / h;
    // The scroll bar moves one row per step. Its maximum leaves exactly one page of visible rows
    // after the top row, and a page is the count of whole rows that fit.
    EXPECT_EQ(vista.verticalScrollBar()->maximum(), 4782969 - visiveis);
    EXPECT_EQ(vista.verticalScrollBar()->pageStep(), visiveis);
}

TEST_F(VistaCartoesTest, ScrollsToARowAndReadsTheRowsShown) {
    const int h = vista.alturaLinha();
    vista.scrollTo(modelo.index(4000000), QAbstractItemView::PositionAtTop);
    EXPECT_EQ(vista.primeiraLinha(), 4000000);
    EXPECT_EQ(vista.indexAt(QPoint(2, 2)).row(), 4000000);
    vista.scrollTo(modelo.index(10));
    EXPECT_EQ(vista.primeiraLinha(), 10);
    vista.scrollTo(modelo.index(4782968));
    // Scrolling the last row into view puts its bottom on the last pixel of the last whole row
    // that fits in the viewport.
    EXPECT_EQ(vista.visualRect(modelo.index(4782968)).bottom(), vista.viewport()->height() / h * h - 1);
    // Past the last row nothing is there.
    vista.scrollTo(modelo.index(4782968), QAbstractItemView::PositionAtTop);
    // Seen from the top, the last row leaves empty space below it, and indexAt finds no row there.
    EXPECT_FALSE(vista.indexAt(QPoint(2, vista.viewport()->height() - 2)).isValid());
}

TEST_F(VistaCartoesTest, KeysAndClicksMoveTheSelection) {
    const int h = vista.alturaLinha();
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 2 * h + h / 2));
    EXPECT_EQ(vista.currentIndex().row(), 2);
    EXPECT_TRUE(vista.selectionModel()->isSelected(modelo.index(2)));
    QTest::keyClick(&vista, Qt::Key_Down);
    EXPECT_EQ(vista.currentIndex().row(), 3);
    QTest::keyClick(&vista, Qt::Key_PageDown);
    // Page Down moves by the count of whole rows that fit in the viewport.
    EXPECT_EQ(vista.currentIndex().row(), 3 + vista.viewport()->height() / h);
    QTest::keyClick(&vista, Qt::Key_End);
    EXPECT_EQ(vista.currentIndex().row(), 4782968);
    EXPECT_TRUE(vista.visualRect(vista.currentIndex()).intersects(vista.viewport()->rect()));
    QTest::keyClick(&vista, Qt::Key_Home);
    EXPECT_EQ(vista.currentIndex().row(), 0);
    EXPECT_EQ(vista.primeiraLinha(), 0);

    QSignalSpy duplo(&vista, &QAbstractItemView::doubleClicked);
    // A click before the double-click gives the press sequence a real user makes; exactly one
    // doubleClicked signal, for row 1, is expected.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, h + h / 2));
    QTest::mouseDClick(vista.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, h + h / 2));
    ASSERT_EQ(duplo.count(), 1);
    EXPECT_EQ(duplo.first().first().toModelIndex().row(), 1);
}

TEST_F(VistaCartoesTest, AShorterListPullsTheScrollBarBack) {
    vista.scrollTo(modelo.index(4000000), QAbstractItemView::PositionAtTop);
    modelo.Troca(3);
    QApplication::processEvents();
    // Shrinking to three rows removes all scrolling and brings the top row back to 0.
    EXPECT_EQ(vista.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(vista.primeiraLinha(), 0);
    EXPECT_EQ(vista.indexAt(QPoint(2, 2)).row(), 0);
    modelo.Troca(0);
    QApplication::processEvents();
    // With an empty model, no row is found at any point.
    EXPECT_FALSE(vista.indexAt(QPoint(2, 2)).isValid());
}
