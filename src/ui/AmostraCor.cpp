#include "AmostraCor.h"

#include <QMouseEvent>
#include <QPainter>

AmostraCor::AmostraCor(const QString& texto, QWidget* parent)
    : QWidget(parent), m_texto(texto), m_cor(Qt::white) {
    if (ehTexto()) {
        QFont f = font();
        f.setBold(true);
        setFont(f);
    }
}

void AmostraCor::DefineCor(const QColor& cor) {
    if (cor == m_cor) return;
    m_cor = cor;
    update();
}

QSize AmostraCor::sizeHint() const {
    if (!ehTexto()) return {40, 40};
    return fontMetrics().size(0, m_texto) + QSize(4, 2);
}

void AmostraCor::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (ehTexto()) {
        p.setPen(m_cor);
        p.drawText(rect(), Qt::AlignCenter, m_texto);
        return;
    }
    p.fillRect(rect(), m_cor);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void AmostraCor::mousePressEvent(QMouseEvent* event) {
    // Taking the press makes the release come here too.
    event->accept();
}

void AmostraCor::mouseReleaseEvent(QMouseEvent* event) {
    // Taken here, so the shapes around this one do not take the same click as well.
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicado();
}
