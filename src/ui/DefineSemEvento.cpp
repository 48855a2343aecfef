/*
 * Each setter blocks the control's signals only for its own call, so handlers on valueChanged,
 * toggled or textChanged do not run; the cursor pair pushes and pops the application's override
 * cursor.
 */
#include "DefineSemEvento.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

void DefineSemEvento(QSpinBox* spin, int valor) {
    const QSignalBlocker bloqueio(spin);
    spin->setValue(valor);
}

void DefineSemEvento(QAbstractButton* botao, bool marcado) {
    const QSignalBlocker bloqueio(botao);
    botao->setChecked(marcado);
}

void DefineSemEvento(QLineEdit* edit, const QString& texto) {
    const QSignalBlocker bloqueio(edit);
    edit->setText(texto);
}

void DefineLimitesSemEvento(QSpinBox* spin, int minimo, int maximo) {
    const QSignalBlocker bloqueio(spin);
    spin->setRange(minimo, maximo);
}

void WaitCursorOn() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void WaitCursorOff() {
    // Off only pops when an override is active, so an Off without a matching On does nothing.
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}
