/*
 * A 24 x 17 cell that paints itself white or black from m_preta and emits clicada when a left
 * press is released inside it. m_pressionada ties each release to a press on this cell, so a
 * release after another button, or after a press that began elsewhere, is passed on.
 */
#include "CelulaColuna.h"

#include <QMouseEvent>
#include <QPainter>

CelulaColuna::CelulaColuna(const QString& nome, int tag, QWidget* parent) : QWidget(parent), m_tag(tag) {
    setObjectName(nome);
    setFixedSize(24, 17);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CelulaColuna::DefinePreta(bool preta) {
    // An unchanged colour skips the repaint.
    if (preta == m_preta) return;
    m_preta = preta;
    update();
}

void CelulaColuna::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_preta ? Qt::black : Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CelulaColuna::mousePressEvent(QMouseEvent* event) {
    m_pressionada = event->button() == Qt::LeftButton;
    if (!m_pressionada) event->ignore();
}

void CelulaColuna::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressionada) {
        event->ignore();
        return;
    }
    m_pressionada = false;
    if (rect().contains(event->position().toPoint())) emit clicada();
}

// The second press of a double-click arrives as this event alone: its release is a click too.
void CelulaColuna::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}
