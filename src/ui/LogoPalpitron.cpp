/*
 * Paints the logo from the widget's current rect on each paint event: a green gradient strip near
 * the bottom, a shaded football standing on it, the name with a soft shadow beside the ball and
 * "Loteca" small above. Sizes follow the widget's height up to a cap on the ball's radius.
 */
#include "LogoPalpitron.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

void DesenhaBola(QPainter& p, const QPointF& c, qreal raio) {
    // Saving and restoring keeps the clip path and brush set here from leaking into the rest of
    // the paint event.
    p.save();
    p.setPen(QPen(QColor(30, 30, 30), 1.6));
    // The highlight is offset up and left by 0.35 of the radius, so the ball looks lit from the
    // top left.
    QRadialGradient brilho(c - QPointF(raio * 0.35, raio * 0.35), raio * 1.4);
    brilho.setColorAt(0, Qt::white);
    brilho.setColorAt(1, QColor(205, 205, 205));
    p.setBrush(brilho);
    p.drawEllipse(c, raio, raio);

    // The black pentagon in the middle and the five seams that leave its corners.
    QPolygonF centro;
    const qreal r5 = raio * 0.36;
    for (int i = 0; i < 5; ++i) {
        // Starting at -pi/2 puts the first corner straight up; corners follow every 72 degrees.
        const qreal a = -M_PI / 2 + 2 * M_PI * i / 5;
        centro << c + QPointF(r5 * std::cos(a), r5 * std::sin(a));
    }
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(centro);
    QPainterPath borda;
    borda.addEllipse(c, raio - 0.8, raio - 0.8);
    // Clipping to just inside the outline cuts the outer patches at the ball's edge without
    // painting over its stroke.
    p.setClipPath(borda);
    for (int i = 0; i < 5; ++i) {
        const qreal a = -M_PI / 2 + 2 * M_PI * i / 5;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF fora = c + dir * (raio * 0.82);
        p.drawLine(centro[i], fora);
        // Pieces of the outer patches, cut by the ball's edge.
        QPolygonF pedaco;
        for (int k = 0; k < 5; ++k) {
            // Each outer patch is a pentagon 0.26 radius wide, centred 1.10 radius from the middle
            // (0.82 + 0.28) and turned to face back along its seam, so about half of it is
            // clipped; for radius 34 the centre is 37.4 px out.
            const qreal b = a + M_PI + 2 * M_PI * k / 5;
            pedaco << fora + dir * (raio * 0.28) + QPointF(std::cos(b), std::sin(b)) * (raio * 0.26);
        }
        p.drawPolygon(pedaco);
    }
    p.restore();
}

} // namespace

LogoPalpitron::LogoPalpitron(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    // Not opaque, so the parent's background shows wherever nothing is painted.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void LogoPalpitron::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF area = rect();

    // A green pitch stripe under the name, like the lawn the ball rolls on.
    QRectF gramado(area.left() + 8, area.bottom() - 22, area.width() - 16, 8);
    QLinearGradient verde(gramado.topLeft(), gramado.topRight());
    verde.setColorAt(0, QColor(0, 120, 40));
    verde.setColorAt(1, QColor(120, 200, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawRoundedRect(gramado, 4, 4);

    // The radius is 34 percent of the height, capped at 34 px: an 80-px-tall widget gets 27.2, one
    // 120 px tall gets 34.
    const qreal raio = std::min(area.height() * 0.34, 34.0);
    // The ball sits 14 px from the left edge and 2 px above the strip.
    const QPointF bola(area.left() + 14 + raio, gramado.top() - raio - 2);
    DesenhaBola(p, bola, raio);

    QFont fonte(QStringLiteral("Arial"));
    fonte.setBold(true);
    fonte.setItalic(true);
    // Font height is 1.45 times the radius, e.g. 49 px for radius 34.
    fonte.setPixelSize(int(raio * 1.45));
    p.setFont(fonte);
    // The name's box starts 10 px right of the ball and ends 2 px above the strip, so bottom
    // alignment seats the name just over the lawn.
    const QRectF texto(bola.x() + raio + 10, area.top(), area.right() - bola.x() - raio - 14,
                       gramado.top() - 2);
    // A soft shadow first, then the name in the pool's blue.
    p.setPen(QColor(0, 0, 0, 60));
    // The shadow is the same text 2 px right and down in translucent black.
    p.drawText(texto.translated(2, 2), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Palpitron"));
    p.setPen(QColor(0, 60, 150));
    p.drawText(texto, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Palpitron"));

    QFont menor(QStringLiteral("Arial"));
    menor.setPixelSize(12);
    p.setFont(menor);
    p.setPen(QColor(70, 70, 70));
    p.drawText(QRectF(texto.left() + 2, area.top() + 4, texto.width(), 16), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Loteca"));
}
