/*
 * Escolhe stores its preset colour in a function-local static, then returns the oldest queued
 * colour if there is one. It opens QColorDialog only when the queue is empty, and queued colours
 * stay until they are used or cleared.
 */
#include "ColorDialog.h"

#include <QColorDialog>
#include <QQueue>

namespace {

QQueue<QColor>& Fila() {
    static QQueue<QColor> fila;
    return fila;
}

QColor& UltimaInicial() {
    static QColor cor;
    return cor;
}

} // namespace

QColor ColorDialog::Escolhe(QWidget* parent, const QColor& inicial) {
    UltimaInicial() = inicial;
    if (!Fila().isEmpty()) return Fila().dequeue();
    return QColorDialog::getColor(inicial, parent);
}

void ColorDialog::setNextColor(const QColor& cor) {
    Fila().enqueue(cor);
}

void ColorDialog::clearNextColors() {
    Fila().clear();
}

int ColorDialog::pendingColors() {
    return int(Fila().size());
}

QColor ColorDialog::ultimaInicial() {
    return UltimaInicial();
}
