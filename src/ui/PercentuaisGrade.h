#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class Restricoes;
class Times;

// The percentage grid of the " Percentuais / Colunagem" tab: per match its number, the home and away
// team (TimePercentualn_1, TimePercentualn_2) and the edits Percentualn_1, Percentualn_X, Percentualn_2
// inside their result markers PResultadoPercentual1_n … A view of the restriction and team models:
// typing reaches Percentual1_1Change, leaving an edit Percentual1_1Exit, and the model's texts come
// back without running the change handler.
class PercentuaisGrade : public QFrame {
    Q_OBJECT
public:
    PercentuaisGrade(Restricoes* restricoes, Times* times, QWidget* parent = nullptr);

    // jogo 1 … 14, coluna 0, 1, 2 for "1", "X", "2"; lado 1 (home) or 2 (away). Null outside.
    QLineEdit* Percentual(int jogo, int coluna) const;
    QFrame* Resultado(int jogo, int coluna) const;
    QLabel* Time(int jogo, int lado) const;

    // True while the edit holds a text that is not a whole number (it is shown in red until left).
    static bool Invalido(const QLineEdit* edit);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Percentual1_1Change(int jogo, int coluna, const QString& texto);
    void Percentual1_1Exit(int jogo, int coluna);
    void MostraPercentual(int jogo, int coluna, const QString& texto);
    void MarcaInvalido(QLineEdit* edit);

    Restricoes* m_restricoes;
    Times* m_times;
    struct Linha {
        QFrame* resultado[3] = {};
        QLineEdit* percentual[3] = {};
        QLabel* time[2] = {};
    };
    Linha m_linhas[14];
};
