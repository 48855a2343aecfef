#pragma once

#include <QString>

class QAbstractButton;
class QAbstractSpinBox;
class QLineEdit;
class QSpinBox;

// Setting a control from code without running its change handler: clamps of minimum/maximum pairs
// and showing stored records would otherwise call the handlers again. The signals come back even when
// setting throws (QSignalBlocker restores them on leaving the scope).
void DefineSemEvento(QSpinBox* spin, int valor);
void DefineSemEvento(QAbstractButton* botao, bool marcado);
void DefineSemEvento(QLineEdit* edit, const QString& texto);
// The bounds of a spin box; its value may move into them, silently as well.
void DefineLimitesSemEvento(QSpinBox* spin, int minimo, int maximo);

// The hourglass during long operations; calls nest, so every On needs its Off, also on failure.
void WaitCursorOn();
void WaitCursorOff();
