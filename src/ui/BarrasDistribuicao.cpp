/*
 * Draws a key row, then one row per match, every row AlturaLinha high. Each match row holds a
 * two-digit match number, a bar split by the three percentages, and the three numbers
 * right-aligned in columns of LarguraNumero width. sizeHint asks for room for a 260 px bar, and
 * minimumSizeHint only narrows that bar to 150 px. paintEvent instead gives the bar whatever width
 * is left, but no less than 10 px.
 */
#include "BarrasDistribuicao.h"
#include "core/Loteca.h"

#include <QPainter>

namespace {

constexpr int Margem = 6;
constexpr int LarguraBarraMinima = 150;
constexpr int LarguraBarraPreferida = 260;

// Width of one of the three number columns beside a bar.
int LarguraNumero(const QFontMetrics& m) {
    // The column is sized for the three-digit "100" plus 10 px of gap.
    return m.horizontalAdvance(QStringLiteral("100")) + 10;
}

} // namespace

BarrasDistribuicao::BarrasDistribuicao(const DistribuicaoPercentual& distribuicao, QWidget* parent)
    : QWidget(parent), m_distribuicao(distribuicao) {
    setObjectName(QStringLiteral("BarrasDistribuicao"));
}

QColor BarrasDistribuicao::Cor(int coluna) {
    // Blue, grey and orange stay apart for readers who do not tell red from green.
    static const QColor Cores[3] = {QColor(38, 99, 173), QColor(150, 150, 150), QColor(226, 128, 36)};
    // coluna indexes the three-entry array directly, so it must be 0, 1 or 2.
    return Cores[coluna];
}

int BarrasDistribuicao::AlturaLinha() const {
    return fontMetrics().height() + 5;
}

QSize BarrasDistribuicao::sizeHint() const {
    const QFontMetrics m = fontMetrics();
    const int texto =
        m.horizontalAdvance(QStringLiteral("00 ")) + m.horizontalAdvance(QStringLiteral(" 100 / 100 / 100"));
    return {2 * Margem + texto + LarguraBarraPreferida,
            2 * Margem + (DistribuicaoPercentual::Jogos + 1) * AlturaLinha()};
}

QSize BarrasDistribuicao::minimumSizeHint() const {
    const QSize preferido = sizeHint();
    return {preferido.width() - LarguraBarraPreferida + LarguraBarraMinima, preferido.height()};
}

void BarrasDistribuicao::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetrics m = fontMetrics();
    const int altura = AlturaLinha();
    const int xBarra = Margem + m.horizontalAdvance(QStringLiteral("00 "));
    const int larguraNumero = LarguraNumero(m);
    const int larguraNumeros = 3 * larguraNumero;
    const int larguraBarra = std::max(10, width() - xBarra - larguraNumeros - Margem);
    const QColor texto = palette().color(QPalette::WindowText);

    // Key: a square of each colour and its column, and the column of each number.
    int x = xBarra;
    for (int c = 0; c < 3; ++c) {
        const QRect quadrado(x, Margem + (altura - 10) / 2, 10, 10);
        p.fillRect(quadrado, Cor(c));
        p.setPen(texto);
        const QString nome = Loteca::NomeColuna(c);
        p.drawText(QRect(quadrado.right() + 4, Margem, m.horizontalAdvance(nome) + 2, altura),
                   Qt::AlignVCenter, nome);
        // The next key square starts 14 px after this name.
        x = quadrado.right() + 4 + m.horizontalAdvance(nome) + 14;
        // The same name heads its number column, right-aligned like the numbers below it.
        p.drawText(QRect(xBarra + larguraBarra + c * larguraNumero, Margem, larguraNumero, altura),
                   Qt::AlignRight | Qt::AlignVCenter, nome);
    }

    for (int jogo = 1; jogo <= DistribuicaoPercentual::Jogos; ++jogo) {
        const int y = Margem + jogo * altura;
        p.setPen(texto);
        p.drawText(QRect(Margem, y, xBarra - Margem, altura), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(jogo).rightJustified(2, u'0'));
        // Segment edges from the running sum, so the three always fill the bar exactly.
        const QRect barra(xBarra, y + 2, larguraBarra, altura - 4);
        int soma = 0, esquerda = barra.left();
        for (int c = 0; c < 3; ++c) {
            soma += m_distribuicao.percentual(jogo, c);
            // Example: percentages 50, 30 and 20 on a 200 px bar give right edges at 100, 160 and
            // 200 px from the bar's left, so the last edge lands on the bar's end when the three
            // add up to 100.
            const int direita = barra.left() + larguraBarra * soma / 100;
            // A zero share gives no width and draws nothing.
            if (direita > esquerda)
                p.fillRect(QRect(esquerda, barra.top(), direita - esquerda, barra.height()), Cor(c));
            esquerda = direita;
        }
        p.setPen(palette().color(QPalette::Mid));
        // The frame is drawn after the fills so it stays visible on top of them.
        p.drawRect(barra.adjusted(0, 0, -1, -1));
        p.setPen(texto);
        for (int c = 0; c < 3; ++c)
            p.drawText(QRect(xBarra + larguraBarra + c * larguraNumero, y, larguraNumero, altura),
                       Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(m_distribuicao.percentual(jogo, c)));
    }
}
