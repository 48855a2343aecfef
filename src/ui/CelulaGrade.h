#pragma once

#include <QWidget>

class Grade;
class QMimeData;

// One cell of the match grid (C1_n, CX_n, C2_n): white when unmarked, black when marked, the letter
// of its basic key in bold white, and a raised bevel when the mark is fixed. It paints its own fill
// so the application style never changes those colours. Clicks and dropped letters go to the model.
class CelulaGrade : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* MimeLetra = "application/x-palpitron-letra";

    CelulaGrade(Grade* grade, int jogo, int coluna, QWidget* parent = nullptr);

    int Jogo() const { return m_jogo; }
    int Coluna() const { return m_coluna; }
    // The caption: the letter it carries, or an empty text.
    QString Texto() const;
    bool Marcada() const;
    bool Fixa() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool AceitaLetra(const QMimeData* dados) const;

    Grade* m_grade;
    int m_jogo;
    int m_coluna;
    bool m_pressionada = false;
};
