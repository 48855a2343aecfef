/*
 * Paints one of the five 16 x 16 tab images on a fresh transparent pixmap with antialiasing.
 * Nothing is cached, so each call draws a new icon. Imagem rejects indices outside 0..Quantidade-1
 * and picks one painter function per index, the default case taking index 4.
 */
#include "ImageListTabs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int Lado = 16;

void Grade(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // A 3 x 3 pattern of 3-pixel squares with 1-pixel gaps starting at (3, 3); even i + j is dark,
    // so the corners and centre are dark.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const QRectF c(3 + j * 4, 3 + i * 4, 3, 3);
            p.fillRect(c, (i + j) % 2 == 0 ? QColor(20, 20, 20) : QColor(200, 200, 200));
        }
    }
}

void Chave(QPainter& p) {
    p.setPen(QPen(QColor(150, 110, 20), 1.2));
    p.setBrush(QColor(230, 190, 60));
    p.drawEllipse(QRectF(1.5, 4.5, 7, 7));
    p.drawRect(QRectF(8, 7, 7, 2));
    p.drawRect(QRectF(11, 9, 1.5, 3));
    p.drawRect(QRectF(13.5, 9, 1.5, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3.5, 6.5, 3, 3));
}

void Percentual(QPainter& p) {
    p.setPen(QPen(QColor(30, 100, 180), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 2, 4, 4));
    p.drawEllipse(QRectF(10, 10, 4, 4));
    p.drawLine(QPointF(13, 2.5), QPointF(3, 13.5));
}

void Cartoes(QPainter& p) {
    // Back card first (i = 2) so the white front card ends on top, each step 2 px right and 2 px
    // up.
    for (int i = 2; i >= 0; --i) {
        const QRectF r(1.5 + i * 2, 1.5 + (2 - i) * 2, 9, 11);
        p.setPen(QColor(90, 90, 90));
        p.setBrush(i == 0 ? QColor(255, 255, 255) : QColor(225, 225, 225));
        p.drawRect(r);
    }
    p.setPen(QPen(QColor(200, 30, 30), 1.2));
    // Three red lines across the front card, at y = 8, 10.5 and 13.
    for (int k = 0; k < 3; ++k) p.drawLine(QPointF(3.5, 8 + k * 2.5), QPointF(8.5, 8 + k * 2.5));
}

void Impressora(QPainter& p) {
    p.setPen(QColor(70, 70, 70));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    // A small green light on the printer's body.
    p.fillRect(QRectF(12, 8, 1.5, 1.5), QColor(40, 180, 40));
}

} // namespace

QIcon ImageListTabs::Imagem(int indice) {
    if (indice < 0 || indice >= Quantidade) return {};
    QPixmap pm(Lado, Lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (indice) {
    case 0:
        Grade(p);
        break;
    case 1:
        Chave(p);
        break;
    case 2:
        Percentual(p);
        break;
    case 3:
        Cartoes(p);
        break;
    default:
        Impressora(p);
        break;
    }
    p.end();
    return QIcon(pm);
}
