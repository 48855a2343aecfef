#pragma once

#include <QFrame>

class CelulaChave;
class Grade;
class GruposDeChaves;
class QLabel;
class Times;

// The key grid of the " Chaves" tab laid out like the match grid: per match its number, the cells
// CChave1_n, CChaveX_n, CChave2_n inside their result markers PResultadoChave1_n …, and the team
// names TimeChaven_1 / TimeChaven_2. A view of the chosen key, the game grid's marks and the teams.
class GradeChaves : public QFrame {
    Q_OBJECT
public:
    // `grade` and `times` may be null (the cells then show no marks, the names stay empty).
    GradeChaves(GruposDeChaves* grupos, Grade* grade, Times* times, QWidget* parent = nullptr);

    // jogo 1 … 14, coluna 0/1/2 for the columns 1/X/2; null outside.
    CelulaChave* Celula(int jogo, int coluna) const;
    QFrame* Resultado(int jogo, int coluna) const;
    QLabel* Time(int jogo, int lado) const; // lado 1 (home) or 2 (away)

private:
    void AtualizaPesos();

    Times* m_times;
    struct Linha {
        QFrame* resultado[3] = {};
        CelulaChave* celula[3] = {};
        int peso[3] = {}; // as last painted
        QLabel* time[2] = {};
    };
    Linha m_linhas[14];
};
