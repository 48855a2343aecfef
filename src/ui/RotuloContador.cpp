#include "RotuloContador.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

// Only values no real card list reaches come near it; below it the text is cut.
constexpr qreal MenorTamanho = 4;

} // namespace

RotuloContador::RotuloContador(QWidget* parent) : QLabel(parent) {}

QFont RotuloContador::FonteAjustada() const {
    QFont f = font();
    const qreal espaco = contentsRect().width();
    const qreal largura = QFontMetricsF(f).horizontalAdvance(text());
    if (largura <= espaco || text().isEmpty()) return f;
    const bool pixels = f.pixelSize() > 0;
    qreal tamanho = pixels ? f.pixelSize() : f.pointSizeF();
    // Widths grow about in proportion to the size; the loop absorbs the rounding of hinted fonts.
    tamanho = std::max(MenorTamanho, std::floor(tamanho * espaco / largura * 2) / 2);
    for (;;) {
        if (pixels)
            f.setPixelSize(int(tamanho));
        else
            f.setPointSizeF(tamanho);
        if (tamanho <= MenorTamanho || QFontMetricsF(f).horizontalAdvance(text()) <= espaco) return f;
        tamanho = std::max(MenorTamanho, tamanho - (pixels ? 1 : 0.5));
    }
}

void RotuloContador::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(FonteAjustada());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(contentsRect(), int(alignment()), text());
}
