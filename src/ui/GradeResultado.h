#pragma once

#include "draws/Resultados.h"

#include <QGroupBox>

#include <array>

class QFrame;
class QLabel;

// The selected result of the statistics window on a small 14 x 3 grid (A1_1 … A2_14, the result's
// cell of each match black) with its measures: "Quantidade" Total1 … Total2 and "Seguidas"
// Seguidas1 … Seguidas2 as two digits, Interrupcoes, Trocas and Diagonais as plain numbers. With no
// result every cell is white and every measure "00".
class GradeResultado : public QGroupBox {
    Q_OBJECT

public:
    explicit GradeResultado(QWidget* parent = nullptr);

    // jogo 1 … 14, coluna 0, 1, 2 for "1", "X", "2".
    QFrame* Celula(int jogo, int coluna) const { return m_celulas[size_t(jogo - 1)][size_t(coluna)]; }
    bool Marcada(int jogo, int coluna) const;
    // A valid line, or nothing (null or a line that is no result).
    void Mostra(const Resultados::Linha* linha);

private:
    std::array<std::array<QFrame*, 3>, Resultados::Jogos> m_celulas{};
    std::array<QLabel*, 9> m_medidas{}; // in the order of the table's rows
};
