#include "ControlesChaves.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <limits>

namespace ControlesChaves {

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai, int x, int y) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setGeometry(x, y, 62, 24);
    return b;
}

QSpinBox* Spin(const QString& nome, QWidget* pai, int x, int y, int largura) {
    auto* s = new QSpinBox(pai);
    s->setObjectName(nome);
    s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // A typed number is clamped once it is complete (Enter, leaving the edit, the arrows), not digit
    // by digit: "20" typed over a minimum of 10 would otherwise become 10, then 100.
    s->setKeyboardTracking(false);
    s->setGeometry(x, y, largura, 21);
    return s;
}

QLabel* Rotulo(const QString& texto, QWidget* pai, int x, int y) {
    auto* l = new QLabel(texto, pai);
    l->adjustSize();
    l->move(x, y);
    return l;
}

} // namespace ControlesChaves
