#pragma once

#include <QString>

#include <functional>

class QFrame;
class QLabel;
class QObject;
class Times;
class QRect;
class QWidget;

// The pieces of a match row that the Chaves and Percentuais grids share with the printed card: the
// column heads, the match number, the result frame behind a column and the team names.
namespace LinhasDoCartao {

// "1", "X", "2": the suffix the controls of column 0, 1, 2 take in their names.
QLatin1String SufixoColuna(int coluna);

// Bold, centred heads "1", "X" and "2" over the three columns.
void CabecalhoColunas(QWidget* pai, const int (&x)[3], int largura, int y);
// The bold match number at the start of a row.
QLabel* Numero(QWidget* pai, int jogo, const QRect& area);
// The result frame of a column, named prefixo + column suffix + "_" + match (PResultadoChave1_5).
QFrame* MolduraResultado(QWidget* pai, const QString& prefixo, int jogo, int coluna, const QRect& area);
// A team label named prefixo + match + "_" + side (TimeChave5_2); the away team is right-aligned.
QLabel* Time(QWidget* pai, const QString& prefixo, int jogo, int lado, const QRect& area);

// Shows the 28 team names in the labels `rotulo` gives, now and whenever the names change, for as long
// as `vista` lives: each cut to its label's width, the whole name in the hover text. Nothing without a
// Times model.
void MostraTimes(QObject* vista, const Times* times, std::function<QLabel*(int jogo, int lado)> rotulo);

} // namespace LinhasDoCartao
