/*
 * Paints a sheet moving between two folders. The timer started by Ativa adds one to m_quadro every
 * 70 ms, wrapping from Quadros − 1 back to 0, and each step repaints. paintEvent draws both
 * folders on every frame but the sheet only on frames 1 … Quadros − 1, so frame 0, where Para
 * leaves it, shows no sheet.
 */
#include "ui/AnimacaoCopia.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace {

constexpr int Largura = 272;
constexpr int Altura = 60;

void PintaPasta(QPainter& p, const QPointF& canto, bool aberta) {
    const QColor contorno(128, 96, 0);
    QPainterPath aba;
    aba.addRoundedRect(QRectF(canto.x(), canto.y(), 18, 8), 2, 2);
    p.setPen(QPen(contorno, 1));
    p.setBrush(QColor(224, 176, 48));
    p.drawPath(aba);
    p.drawRect(QRectF(canto.x(), canto.y() + 5, 44, 30));
    // The folder that receives stands open: its front leans forward.
    QPolygonF frente;
    if (aberta)
        frente << QPointF(canto.x() + 4, canto.y() + 14) << QPointF(canto.x() + 50, canto.y() + 14)
               << QPointF(canto.x() + 44, canto.y() + 35) << QPointF(canto.x(), canto.y() + 35);
    else
        frente << QPointF(canto.x(), canto.y() + 10) << QPointF(canto.x() + 44, canto.y() + 10)
               << QPointF(canto.x() + 44, canto.y() + 35) << QPointF(canto.x(), canto.y() + 35);
    p.setBrush(QColor(248, 208, 88));
    p.drawPolygon(frente);
}

void PintaFolha(QPainter& p, const QPointF& centro, qreal angulo) {
    p.save();
    p.translate(centro);
    p.rotate(angulo);
    p.setPen(QPen(QColor(96, 96, 96), 1));
    p.setBrush(Qt::white);
    // The 16 x 20 sheet is centred on the translated origin, so the rotation turns it about its
    // own centre.
    p.drawRect(QRectF(-8, -10, 16, 20));
    p.setPen(QPen(QColor(64, 96, 192), 1));
    for (int l = 0; l < 4; ++l) p.drawLine(QPointF(-5, -6 + 4 * l), QPointF(5, -6 + 4 * l));
    p.restore();
}

} // namespace

AnimacaoCopia::AnimacaoCopia(QWidget* parent) : QWidget(parent), m_timer(new QTimer(this)) {
    setFixedSize(Largura, Altura);
    m_timer->setInterval(70);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_quadro = (m_quadro + 1) % Quadros;
        update();
    });
}

void AnimacaoCopia::Ativa() {
    m_timer->start();
}

void AnimacaoCopia::Para() {
    m_timer->stop();
    m_quadro = 0;
    update();
}

bool AnimacaoCopia::Ativo() const {
    return m_timer->isActive();
}

void AnimacaoCopia::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF origem(28, 20);
    // The right folder's corner sits 28 px plus its 50 px-wide open front in from the right edge,
    // the same 28 px gap as on the left.
    const QPointF destino(Largura - 28 - 50, 20);
    PintaPasta(p, origem, false);
    PintaPasta(p, destino, true);
    if (m_quadro == 0) return;
    // The sheet rises out of one folder, arcs over and drops into the other, turning as it goes.
    const qreal t = qreal(m_quadro) / Quadros;
    // Example: frame 11 gives t = 0.5, x = 50 + 0.5 × 166 = 133, y = 34 − 22 = 12 (the top of the
    // arc) and angle 0. t never reaches 1 because frame Quadros wraps to 0.
    const qreal x = origem.x() + 22 + t * (destino.x() - origem.x());
    const qreal y = origem.y() + 14 - std::sin(t * std::numbers::pi) * 22;
    PintaFolha(p, QPointF(x, y), -30 + 60 * t);
}
