/*
 * Builds the widgets of a card row on a parent and names them so other code can find them by name.
 * Each builder makes one child of pai, with bold text taken from the parent's font. MostraTimes
 * keeps a set of team labels in step with a Times model through its timesAlterados signal.
 */
#include "LinhasDoCartao.h"
#include "core/Loteca.h"

#include <QFrame>
#include <QLabel>

#include "game/Times.h"

namespace LinhasDoCartao {

namespace {

QFont Negrito(const QWidget* pai) {
    QFont f = pai->font();
    f.setBold(true);
    return f;
}

} // namespace

QLatin1String SufixoColuna(int coluna) {
    return Loteca::NomeColuna(coluna);
}

void CabecalhoColunas(QWidget* pai, const int (&x)[3], int largura, int y) {
    for (int c = 0; c < 3; ++c) {
        auto* l = new QLabel(SufixoColuna(c), pai);
        l->setFont(Negrito(pai));
        l->setAlignment(Qt::AlignCenter);
        // Each head is 16 px tall and as wide as its column, at that column's x.
        l->setGeometry(x[c], y, largura, 16);
    }
}

QLabel* Numero(QWidget* pai, int jogo, const QRect& area) {
    auto* numero = new QLabel(QString::number(jogo), pai);
    numero->setFont(Negrito(pai));
    numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    numero->setGeometry(area);
    return numero;
}

QFrame* MolduraResultado(QWidget* pai, const QString& prefixo, int jogo, int coluna, const QRect& area) {
    auto* moldura = new QFrame(pai);
    moldura->setObjectName(prefixo + SufixoColuna(coluna) + QLatin1Char('_') + QString::number(jogo));
    moldura->setGeometry(area);
    // Auto-fill lets the palette colour set on the frame show as its background.
    moldura->setAutoFillBackground(true);
    return moldura;
}

QLabel* Time(QWidget* pai, const QString& prefixo, int jogo, int lado, const QRect& area) {
    auto* time = new QLabel(pai);
    time->setObjectName(prefixo + QStringLiteral("%1_%2").arg(jogo).arg(lado));
    time->setGeometry(area);
    time->setAlignment((lado == 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return time;
}

void MostraTimes(QObject* vista, const Times* times, std::function<QLabel*(int jogo, int lado)> rotulo) {
    if (!times) return;
    // The lambda holds the label function by value and times by pointer, so it can run long after
    // this call; with vista as the connection's context, it stops being called once vista is
    // destroyed.
    const auto mostra = [times, rotulo = std::move(rotulo)] {
        for (int jogo = 1; jogo <= Times::Jogos; ++jogo) {
            for (int lado = 1; lado <= 2; ++lado) {
                QLabel* l = rotulo(jogo, lado);
                const QString nome = times->Nome(jogo, lado);
                // The width is read at each update, so labels must already have their final
                // geometry when names change.
                l->setText(l->fontMetrics().elidedText(nome, Qt::ElideRight, l->width()));
                l->setToolTip(nome);
            }
        }
    };
    QObject::connect(times, &Times::timesAlterados, vista, mostra);
    // Run once now so the labels are filled without waiting for the first change.
    mostra();
}

} // namespace LinhasDoCartao
