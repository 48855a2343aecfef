#pragma once

#include <QLabel>

class QMimeData;

// A letter A..G of the basic keys: a big coloured label the user drags onto a grid cell.
class LetraArrastavel : public QLabel {
    Q_OBJECT
public:
    LetraArrastavel(QChar letra, const QColor& fundo, QWidget* parent = nullptr);
    QChar Letra() const { return m_letra; }

    // The drag payload of a letter, as the grid cells read it.
    static QMimeData* Dados(QChar letra);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QChar m_letra;
    QPoint m_inicio;
};
