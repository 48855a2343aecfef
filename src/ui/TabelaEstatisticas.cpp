/*
 * Lays out the statistics frequency table at absolute positions worked out from a few constants,
 * and refreshes it from an Estatisticas it does not own. The constructor creates the header, the
 * captions, the grid of Linhas × Valores cells and one sum label per row. It stores the cells and
 * sums in arrays, then calls Mostra once. Mostra rewrites texts, hints and backgrounds, and
 * eventFilter turns a left press on a cell into celulaClicada.
 */
#include "ui/TabelaEstatisticas.h"

#include "draws/Estatisticas.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Cells start to the right of the captions. Each is 40 pixels wide on a 41-pixel step, which
// leaves a 1-pixel gap; rows are 19 high on a 20-pixel step.
constexpr int XCelulas = 104;
constexpr int LCelula = 40, PassoCelula = 41;
constexpr int YLinhas = 18, ALinha = 19, PassoLinha = 20;
// The sum column starts 3 pixels past the last cell's step: with the 15 values the arrays hold,
// 104 + 15 × 41 + 3 = 722.
constexpr int XSoma = XCelulas + Estatisticas::Valores * PassoCelula + 3;
constexpr int LSoma = 46;

QLabel* Rotulo(QWidget* pai, const QString& texto, int x, int y, int largura, int altura,
               Qt::Alignment alinhamento = Qt::AlignCenter) {
    auto* l = new QLabel(texto, pai);
    l->setGeometry(x, y, largura, altura);
    l->setAlignment(alinhamento);
    return l;
}

} // namespace

TabelaEstatisticas::TabelaEstatisticas(const Estatisticas* estatisticas, QWidget* parent)
    : QFrame(parent), m_estatisticas(estatisticas) {
    setObjectName(QStringLiteral("TabelaEstatisticas"));
    // With the 9 rows the arrays hold, the height is 18 + 9 × 20 = 198.
    setFixedSize(XSoma + LSoma + 2, YLinhas + Estatisticas::Linhas * PassoLinha);

    for (int v = 0; v < Estatisticas::Valores; ++v)
        Rotulo(this, QString::number(v), XCelulas + v * PassoCelula, 0, LCelula, 16);
    Rotulo(this, QStringLiteral("%"), XSoma, 0, LSoma, 16);

    // "Col 1", "Col X" and "Col 2" each stand beside their two rows, "Total" and "Seguidas".
    const char* const colunas[3] = {"Col 1", "Col X", "Col 2"};
    for (int c = 0; c < 3; ++c) {
        // Each column caption spans its two rows: for c = 1 it starts at y 18 + 40 = 58 and is 39
        // pixels high.
        const int y = YLinhas + 2 * c * PassoLinha;
        Rotulo(this, QString::fromLatin1(colunas[c]), 0, y, 42, 2 * PassoLinha - 1);
        Rotulo(this, QStringLiteral("Total"), 44, y, 56, ALinha, Qt::AlignLeft | Qt::AlignVCenter);
        Rotulo(this, QStringLiteral("Seguidas"), 44, y + PassoLinha, 56, ALinha,
               Qt::AlignLeft | Qt::AlignVCenter);
    }
    const QString outras[3] = {QStringLiteral("Interrupções"), QStringLiteral("Trocas de Col."),
                               QStringLiteral("Diagonais")};
    // These captions sit at rows Interrup, Interrup + 1 and Interrup + 2.
    for (int i = 0; i < 3; ++i)
        Rotulo(this, outras[i], 0, YLinhas + (Estatisticas::Interrup + i) * PassoLinha, 100, ALinha,
               Qt::AlignLeft | Qt::AlignVCenter);

    for (int l = 0; l < Estatisticas::Linhas; ++l) {
        const int y = YLinhas + l * PassoLinha;
        for (int v = 0; v < Estatisticas::Valores; ++v) {
            QLabel* c = Rotulo(this, QString(), XCelulas + v * PassoCelula, y, LCelula, ALinha);
            c->setObjectName(Estatisticas::NomeCelula(l, v));
            c->setFrameStyle(QFrame::Panel | QFrame::Raised);
            c->setAutoFillBackground(true);
            c->setCursor(Qt::PointingHandCursor);
            // The table filters each cell's events, so a press on any cell reaches eventFilter.
            c->installEventFilter(this);
            m_celulas[size_t(l)][size_t(v)] = c;
        }
        QLabel* s = Rotulo(this, QString(), XSoma, y, LSoma, ALinha, Qt::AlignRight | Qt::AlignVCenter);
        s->setObjectName(Estatisticas::NomeSoma(l));
        m_somas[size_t(l)] = s;
    }
    Mostra();
}

// Indices are not checked here: linha must be below 9 and valor below 15.
QLabel* TabelaEstatisticas::Celula(int linha, int valor) const {
    return m_celulas[size_t(linha)][size_t(valor)];
}

QLabel* TabelaEstatisticas::Soma(int linha) const {
    return m_somas[size_t(linha)];
}

void TabelaEstatisticas::Mostra() {
    const QColor face = palette().color(QPalette::Button);
    // Hints show counts only when there is at least one result; otherwise they are cleared.
    const bool comResultados = m_estatisticas->Total() > 0;
    for (int l = 0; l < Estatisticas::Linhas; ++l) {
        for (int v = 0; v < Estatisticas::Valores; ++v) {
            QLabel* c = Celula(l, v);
            c->setText(m_estatisticas->TextoCelula(l, v));
            c->setToolTip(comResultados ? QString::number(m_estatisticas->Contagem(l, v)) : QString());
            QPalette p = c->palette();
            // The Window colour becomes the cell's background because auto-fill was switched on
            // for each cell.
            p.setColor(QPalette::Window, m_estatisticas->Selecionada(l, v) ? CorSelecionada() : face);
            c->setPalette(p);
        }
        Soma(l)->setText(m_estatisticas->TextoSoma(l));
    }
}

bool TabelaEstatisticas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        for (int l = 0; l < Estatisticas::Linhas; ++l)
            for (int v = 0; v < Estatisticas::Valores; ++v)
                if (objeto == Celula(l, v)) {
                    emit celulaClicada(l, v);
                    return true;
                }
    }
    return QFrame::eventFilter(objeto, evento);
}
