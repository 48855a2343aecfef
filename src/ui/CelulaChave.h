#pragma once

#include <QWidget>

class Grade;
class GruposDeChaves;

// One cell of the key grid (CChave1_n, CChaveX_n, CChave2_n): the chosen key's weight on that match
// and column as its glyph, over the fill of the game grid's cell of the same match and column (black
// when marked, white when not). The left button toggles weight 1, the right one steps the weight.
class CelulaChave : public QWidget {
    Q_OBJECT
public:
    // jogo 1 … 14, coluna 0/1/2 for the columns 1/X/2.
    CelulaChave(GruposDeChaves* grupos, Grade* grade, int jogo, int coluna, QWidget* parent = nullptr);

    int Jogo() const { return m_jogo; }
    int Coluna() const { return m_coluna; }
    int Peso() const;     // 0 when the cell is empty
    bool Marcada() const; // the mirrored mark of the game grid
    // The weight's character of the key record ("u" … "~"); empty for an empty cell or a weight that
    // has no character.
    QString Texto() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    GruposDeChaves* m_grupos;
    Grade* m_grade;
    int m_jogo;
    int m_coluna;
};
