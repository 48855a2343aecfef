#pragma once

#include <QFrame>

class CelulaGrade;
class Grade;
class QLabel;
class QMenu;
class Times;

// Panel1 of the "Jogo" tab: the 14 match rows laid out like a printed Loteca card (number, cell 1,
// home team, cell X, away team, cell 2, kind of the match), a view of the grid and team models.
class PainelGrade : public QFrame {
    Q_OBJECT
public:
    PainelGrade(Grade* grade, Times* times, QWidget* parent = nullptr);

    // The menu the right button opens anywhere on the panel (PopupJogo).
    void DefineMenu(QMenu* menu) { m_menu = menu; }
    CelulaGrade* Celula(int jogo, int coluna) const;
    QLabel* PainelTipo(int jogo) const;            // Tn
    QFrame* Resultado(int jogo, int coluna) const; // PResultado1_n, PResultadoX_n, PResultado2_n

    // A colour as the program stores it (blue in the high byte, red in the low byte).
    static QColor Cor(int valor);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AtualizaJogo(int jogo);

    Grade* m_grade;
    Times* m_times;
    QMenu* m_menu = nullptr;
    struct Linha {
        QLabel* numero = nullptr;
        QFrame* resultado[3] = {};
        CelulaGrade* celula[3] = {};
        QLabel* time[2] = {};
        QLabel* tipo = nullptr;
    };
    Linha m_linhas[14];
};
