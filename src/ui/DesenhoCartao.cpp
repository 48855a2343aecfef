/*
 * Paints each card row itself: background from the palette by selection state, text in the
 * option's font, struck out by RiscadoRole and red by AbaixoDoMinimoRole, left-aligned and
 * vertically centred, with a size hint wide enough for the longest row text.
 */
#include "DesenhoCartao.h"

#include "cards/ModeloCartoes.h"

#include <QPainter>

QFont DesenhoCartao::Fonte() {
    QFont f(QStringLiteral("Courier New"));
    // Fallback families are used where Courier New is not installed.
    f.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                   QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

void DesenhoCartao::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    painter->save();
    // Only the background follows selection; a red row stays red when selected.
    const bool selecionado = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, option.palette.color(selecionado ? QPalette::Highlight : QPalette::Base));
    QFont fonte = option.font;
    fonte.setStrikeOut(index.data(ModeloCartoes::RiscadoRole).toBool());
    painter->setFont(fonte);
    const bool abaixo = index.data(ModeloCartoes::AbaixoDoMinimoRole).toBool();
    painter->setPen(abaixo ? QColor(Qt::red) : option.palette.color(QPalette::Text));
    const QFontMetrics medidas(fonte);
    // The text box is centred in the row: a row 20 high with a font 14 high starts at top + 3.
    const int y = option.rect.top() + (option.rect.height() - medidas.height()) / 2;
    painter->drawText(QRect(option.rect.left() + 1, y, option.rect.width() - 1, medidas.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize DesenhoCartao::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const QFontMetrics medidas(option.font);
    // Width fits the sample row text plus 4 pixels, height one line plus 1.
    return {medidas.horizontalAdvance(QStringLiteral("00000-00000000000000")) + 4, medidas.height() + 1};
}
