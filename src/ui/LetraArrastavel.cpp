/*
 * A coloured letter label that starts a copy drag carrying its letter once the mouse moves far
 * enough with the left button held. mousePressEvent records where the press happened,
 * mouseMoveEvent measures from that point, and Dados builds the payload the grid cells read.
 */
#include "LetraArrastavel.h"

#include "CelulaGrade.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

LetraArrastavel::LetraArrastavel(QChar letra, const QColor& fundo, QWidget* parent)
    : QLabel(QString(letra), parent), m_letra(letra) {
    setObjectName(QString(letra));
    setAlignment(Qt::AlignCenter);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(19);
    fonte.setBold(true);
    setFont(fonte);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, fundo);
    // Text colour chosen for contrast: black on backgrounds lighter than 0.6, white on darker
    // ones.
    pal.setColor(QPalette::WindowText, fundo.lightnessF() > 0.6 ? Qt::black : Qt::white);
    setPalette(pal);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setCursor(Qt::OpenHandCursor);
    setToolTip(QStringLiteral("Arraste a letra %1 para cima da coluna desejada").arg(letra));
}

QMimeData* LetraArrastavel::Dados(QChar letra) {
    auto* dados = new QMimeData;
    // The letter as one Latin-1 byte under the cells' MIME type, with plain text as well for other
    // drop targets.
    dados->setData(QLatin1String(CelulaGrade::MimeLetra), QByteArray(1, char(letra.toLatin1())));
    dados->setText(QString(letra));
    return dados;
}

void LetraArrastavel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) m_inicio = event->position().toPoint();
    QLabel::mousePressEvent(event);
}

void LetraArrastavel::mouseMoveEvent(QMouseEvent* event) {
    // Until the Manhattan distance from the press reaches the platform drag distance the move is
    // handled as usual, so a click or a small jitter never starts a drag.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - m_inicio).manhattanLength() < QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(Dados(m_letra));
    // The drag image is a snapshot of the label, held at the point where it was grabbed; exec runs
    // until the drop or cancel.
    QPixmap imagem(size());
    render(&imagem);
    drag->setPixmap(imagem);
    drag->setHotSpot(m_inicio);
    drag->exec(Qt::CopyAction);
}
