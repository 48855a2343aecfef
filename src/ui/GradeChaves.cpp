/*
 * Builds the rows of the keys grid once, one per match, each with its number, three result frames
 * holding a CelulaChave, and two team labels, at fixed pixel positions shared with the match grid
 * through LinhasDoCartao. The accessors return those widgets by one-based match number. After each
 * model change AtualizaPesos compares every cell's weight with the one recorded at its last
 * repaint and repaints only the cells that differ.
 */
#include "GradeChaves.h"
#include "core/Loteca.h"

#include "CelulaChave.h"
#include "LinhasDoCartao.h"

#include "game/Times.h"
#include "keys/GruposDeChaves.h"

#include <QLabel>

namespace {

// The columns of a row sit where they sit on the match grid, so the two tabs read alike.
constexpr int XNumero = 3, LNumero = 20;
constexpr int XResultado[3] = {25, 139, 253};
constexpr int LResultado = 28;
constexpr int XTime[2] = {55, 171};
constexpr int LTime = 80;
constexpr int YCabecalho = 3;
constexpr int YPrimeiraLinha = 21;
constexpr int Passo = 24;

} // namespace

GradeChaves::GradeChaves(GruposDeChaves* grupos, Grade* grade, Times* times, QWidget* parent)
    : QFrame(parent), m_times(times) {
    setObjectName(QStringLiteral("PanelChaves"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);

    LinhasDoCartao::CabecalhoColunas(this, XResultado, LResultado, YCabecalho);

    for (int jogo = 1; jogo <= Loteca::Jogos; ++jogo) {
        Linha& linha = m_linhas[jogo - 1];
        // Match n sits at y = 21 + (n − 1) × 24, so match 14 is at 333.
        const int y = YPrimeiraLinha + (jogo - 1) * Passo;
        LinhasDoCartao::Numero(this, jogo, QRect(XNumero, y, LNumero, 22));

        for (int c = 0; c < 3; ++c) {
            auto* moldura = LinhasDoCartao::MolduraResultado(this, QStringLiteral("PResultadoChave"), jogo, c,
                                                             QRect(XResultado[c], y, LResultado, 22));
            moldura->setBackgroundRole(QPalette::Button);
            linha.resultado[c] = moldura;
            auto* celula = new CelulaChave(grupos, grade, jogo, c, moldura);
            // The cell is a child of its result frame, placed 2 px in from the frame's corner.
            celula->move(2, 2);
            linha.celula[c] = celula;
        }
        for (int t = 0; t < 2; ++t)
            linha.time[t] = LinhasDoCartao::Time(this, QStringLiteral("TimeChave"), jogo, t + 1,
                                                 QRect(XTime[t], y, LTime, 22));
    }

    connect(grupos, &GruposDeChaves::alterado, this, &GradeChaves::AtualizaPesos);
    // The lambda turns the one-based match and side into the row's label, so MostraTimes writes
    // names straight into them.
    LinhasDoCartao::MostraTimes(this, m_times,
                                [this](int jogo, int lado) { return m_linhas[jogo - 1].time[lado - 1]; });
}

CelulaChave* GradeChaves::Celula(int jogo, int coluna) const {
    if (jogo < 1 || jogo > 14 || coluna < 0 || coluna > 2) return nullptr;
    return m_linhas[jogo - 1].celula[coluna];
}

QFrame* GradeChaves::Resultado(int jogo, int coluna) const {
    if (jogo < 1 || jogo > 14 || coluna < 0 || coluna > 2) return nullptr;
    return m_linhas[jogo - 1].resultado[coluna];
}

QLabel* GradeChaves::Time(int jogo, int lado) const {
    if (jogo < 1 || jogo > 14 || lado < 1 || lado > 2) return nullptr;
    return m_linhas[jogo - 1].time[lado - 1];
}

// The model reports every change, many per key read from a file; only a cell whose weight changed
// is repainted.
void GradeChaves::AtualizaPesos() {
    for (Linha& linha : m_linhas) {
        for (int c = 0; c < 3; ++c) {
            const int peso = linha.celula[c]->Peso();
            // Each recorded weight starts at 0, so the first update repaints every cell whose
            // weight is not 0.
            if (linha.peso[c] == peso) continue;
            linha.peso[c] = peso;
            linha.celula[c]->update();
        }
    }
}
