#pragma once

#include <QWidget>

// A column cell of a dialog (the "Aposta Mínima" columns): white, or black when chosen, with the
// column's bit as its tag. Every click, each click of a double-click included, reports itself; the
// dialog decides what the cell shows.
class CelulaColuna : public QWidget {
    Q_OBJECT
public:
    CelulaColuna(const QString& nome, int tag, QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    bool Preta() const { return m_preta; }
    void DefinePreta(bool preta);

signals:
    void clicada();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_tag;
    bool m_preta = false;
    bool m_pressionada = false;
};
