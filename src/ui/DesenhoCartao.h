#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// Draws a row of a card list (the card list and the exclusion list): "00001-<card>", red below the
// minimum, struck out when the card does not score 14 against the result entered, on the selection
// colour when selected.
class DesenhoCartao : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The lists' look: a fixed-pitch 9-point face, as on the printed cards.
    static QFont Fonte();

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
