/*
 * Steps an odometer over a card's single bets: each match keeps its allowed column bits and the
 * bit in use, and proxima advances the last match first and carries into earlier ones. The base-3
 * index is adjusted by each changed digit times its match's weight instead of being recomputed.
 */
#include "ApostasDoCartao.h"

#include <bit>

namespace {
// Lowest set bit: 6 (X and 1) gives 2.
int MenorBit(int bits) {
    return bits & -bits;
}
} // namespace

ApostasDoCartao::ApostasDoCartao(Cartao cartao) {
    m_valida = cartao.valido();
    if (!m_valida) return;
    for (int j = 0; j < Cartao::Jogos; ++j) {
        m_alternativas[j] = uint8_t(cartao.digito(j));
        m_atual[j] = uint8_t(MenorBit(cartao.digito(j)));
        m_aposta.setDigito(j, m_atual[j]);
    }
    m_indice = Aposta::Indice(m_aposta);
}

bool ApostasDoCartao::proxima() {
    if (!m_valida) return false;
    for (int j = Cartao::Jogos - 1; j >= 0; --j) {
        const int atual = m_atual[j];
        // With all three columns (7) and X in use (2), (2 << 1) - 1 is 3 and restantes is 4.
        const int restantes = m_alternativas[j] & ~((atual << 1) - 1); // bits above the current one
        const int peso = int(Aposta::Peso(j));
        if (restantes) {
            const int nova = MenorBit(restantes);
            m_indice += uint32_t((Aposta::TrinarioDoValor(nova) - Aposta::TrinarioDoValor(atual)) * peso);
            m_atual[j] = uint8_t(nova);
            m_aposta.setDigito(j, nova);
            return true;
        }
        // This match wraps round to its first column and the next slower match moves on.
        const int primeira = MenorBit(m_alternativas[j]);
        m_indice -= uint32_t((Aposta::TrinarioDoValor(atual) - Aposta::TrinarioDoValor(primeira)) * peso);
        m_atual[j] = uint8_t(primeira);
        m_aposta.setDigito(j, primeira);
    }
    m_valida = false;
    return false;
}

uint32_t ApostasDoCartao::Quantidade(Cartao cartao) {
    return cartao.valido() ? cartao.apostas() : 0;
}
