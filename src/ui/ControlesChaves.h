#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// The small controls the key and group editors are built from, so both editors look alike.
namespace ControlesChaves {

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai, int x, int y);
// A bound spin edit that takes any number: the model's clamps keep the bounds in order.
QSpinBox* Spin(const QString& nome, QWidget* pai, int x, int y, int largura);
// A caption sized to its text.
QLabel* Rotulo(const QString& texto, QWidget* pai, int x, int y);

} // namespace ControlesChaves
