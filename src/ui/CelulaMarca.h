#pragma once

#include <QWidget>

// A cell that is either marked (black) or not (white), as on a printed card: the cells of the card
// viewer (C1_n, CX_n, C2_n) and of the checking panel (A1_n, AX_n, A2_n). It paints its own fill so
// the style never changes those colours; what a click means is its owner's business.
class CelulaMarca : public QWidget {
    Q_OBJECT
public:
    CelulaMarca(const QString& nome, int jogo, int coluna, const QSize& tamanho, QWidget* parent = nullptr);

    int Jogo() const { return m_jogo; }
    int Coluna() const { return m_coluna; }
    bool Marcada() const { return m_marcada; }
    void DefineMarcada(bool marcada);

signals:
    // A left click released on the cell; every click of a double-click counts.
    void Clicada(int jogo, int coluna);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_jogo;
    int m_coluna;
    bool m_marcada = false;
    bool m_pressionada = false;
};
