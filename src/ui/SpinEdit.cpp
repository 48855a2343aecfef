#include "SpinEdit.h"

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    // A number counts once it is complete: clamped digit by digit, "12" typed over a minimum of 5
    // would become 5 and then 52.
    setKeyboardTracking(false);
}

QValidator::State SpinEdit::validate(QString& texto, int& posicao) const {
    const QValidator::State estado = QSpinBox::validate(texto, posicao);
    if (estado != QValidator::Invalid) return estado;
    bool ok = false;
    locale().toInt(texto.trimmed(), &ok);
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinEdit::valueFromText(const QString& texto) const {
    bool ok = false;
    const int valor = locale().toInt(texto.trimmed(), &ok);
    return ok ? valor : QSpinBox::valueFromText(texto);
}
