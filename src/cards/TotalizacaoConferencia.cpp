/*
 * Scores every card against the result in one pass, counting cards per score, tracking the first
 * card of the best score and collecting the 1-based numbers of 13- and 14-point cards into two
 * ascending lists. The row accessors then read those two lists as one, 13-point rows first, and
 * the text helpers format the stored counts.
 */
#include "TotalizacaoConferencia.h"

#include "ApostasDoVolante.h"

#include <algorithm>

namespace {

// Cards per block: the interrupt flag is polled and progress reported once per 65536 cards.
constexpr size_t Bloco = size_t(1) << 16;

} // namespace

std::optional<TotalizacaoConferencia> TotalizacaoConferencia::Totaliza(const std::vector<Cartao>& cartoes,
                                                                       const Conferencia& resultado,
                                                                       const std::atomic<bool>& interromper,
                                                                       const Progresso& progresso) {
    TotalizacaoConferencia t;
    const size_t total = cartoes.size();
    std::array<qint64, 15> acertos{};
    qint64 apostasVivas = 0;
    // Starts below any score so the first card sets it; the strict comparison below keeps the
    // earliest card of a tied best score.
    int melhor = -1;
    size_t primeiroDoMelhor = 0;
    // With no result yet every card scores 14: one allocation instead of a growing list.
    if (resultado.vazia()) t.m_vivos14.reserve(total);
    for (size_t inicio = 0; inicio < total; inicio += Bloco) {
        if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
        if (progresso) progresso(qint64(inicio), qint64(total));
        const size_t fim = std::min(total, inicio + Bloco);
        for (size_t i = inicio; i < fim; ++i) {
            const Cartao c = cartoes[i];
            const int p = resultado.PontosDoCartao(c);
            ++acertos[size_t(p)];
            if (p > melhor) {
                melhor = p;
                primeiroDoMelhor = i;
            }
            if (p >= PontosVivos) {
                apostasVivas += ApostasDoVolante::Quantidade(c);
                (p == PontosVivos ? t.m_vivos13 : t.m_vivos14).push_back(uint32_t(i + 1));
            }
        }
    }
    // Checked again so an interrupt during the last block still returns nothing.
    if (interromper.load(std::memory_order_relaxed)) return std::nullopt;
    if (progresso) progresso(qint64(total), qint64(total));
    t.m_acertos = acertos;
    t.m_apostasVivas = apostasVivas;
    t.m_melhorPontos = melhor;
    // Card numbers start at 1; 0 is left only when the list was empty.
    t.m_melhorVolante = melhor < 0 ? 0 : qint64(primeiroDoMelhor) + 1;
    return t;
}

int TotalizacaoConferencia::pontosDaLinha(qint64 linha) const {
    if (linha < 0 || linha >= linhasVivas()) return 0;
    // Rows of the 13-point list come first: with three 13-point cards, row 3 is the first 14-point
    // card.
    return linha < qint64(m_vivos13.size()) ? PontosVivos : PontosVivos + 1;
}

qint64 TotalizacaoConferencia::volanteDaLinha(qint64 linha) const {
    if (linha < 0 || linha >= linhasVivas()) return 0;
    const qint64 n13 = qint64(m_vivos13.size());
    return linha < n13 ? m_vivos13[size_t(linha)] : m_vivos14[size_t(linha - n13)];
}

QString TotalizacaoConferencia::LinhaViva(int pontos, qint64 volante) {
    return QString::number(pontos).rightJustified(2, u'0') + QStringLiteral(" - ") +
           QString::number(volante).rightJustified(5, u'0');
}

QString TotalizacaoConferencia::dica(int pontos) const {
    if (m_melhorPontos < 0 || pontos != m_melhorPontos) return {};
    return QStringLiteral("Volante: ") + QString::number(m_melhorVolante);
}

QString TotalizacaoConferencia::textoCartoesVivos() const {
    return QString::number(cartoesVivos()) + QStringLiteral(" Cartões");
}

QString TotalizacaoConferencia::textoApostasVivas() const {
    return QString::number(m_apostasVivas) + QStringLiteral(" Apostas");
}
