#include "CelulaMarca.h"

#include <QMouseEvent>
#include <QPainter>

CelulaMarca::CelulaMarca(const QString& nome, int jogo, int coluna, const QSize& tamanho, QWidget* parent)
    : QWidget(parent), m_jogo(jogo), m_coluna(coluna) {
    setObjectName(nome);
    setFixedSize(tamanho);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void CelulaMarca::DefineMarcada(bool marcada) {
    if (marcada == m_marcada) return;
    m_marcada = marcada;
    update();
}

void CelulaMarca::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_marcada ? Qt::black : Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Qt sends the second press of a double-click as a double-click event, which QWidget hands to
// mousePressEvent, so both clicks of a double-click toggle.
void CelulaMarca::mousePressEvent(QMouseEvent* event) {
    m_pressionada = event->button() == Qt::LeftButton;
    if (!m_pressionada) event->ignore();
}

void CelulaMarca::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressionada) {
        event->ignore();
        return;
    }
    m_pressionada = false;
    if (rect().contains(event->position().toPoint())) emit Clicada(m_jogo, m_coluna);
}
