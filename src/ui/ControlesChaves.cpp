#include "ControlesChaves.h"

#include "SpinEdit.h"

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
    auto* s = new SpinEdit(pai);
    s->setObjectName(nome);
    // The editors' bounds move with the key's weights; the models hold every value to them.
    s->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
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
