#pragma once

#include <QAbstractItemView>

// The view of the card list (ListCartoes): one column of rows of one height, scrolled a row at a time.
// It never lays its rows out one by one: the height comes from the delegate once, a row's place is its
// number times that height, so a list of millions of cards is shown, swapped and scrolled at once.
class VistaCartoes : public QAbstractItemView {
    Q_OBJECT
public:
    explicit VistaCartoes(QWidget* parent = nullptr);

    // Height of every row, in pixels.
    int alturaLinha() const { return m_altura; }
    // The first row shown.
    int primeiraLinha() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

private:
    int linhas() const;
    // Rows wholly inside the viewport.
    int linhasVisiveis() const;
    QRect retanguloDaLinha(int linha) const;

    int m_altura = 1;
};
