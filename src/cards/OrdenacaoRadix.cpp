/*
 * Sorts cards by their 42 lane bits. An already sorted list returns at once, and lists below 4096
 * cards use std::sort. Larger lists take three stable counting passes of 14 bits each, least
 * significant first.
 */
#include "OrdenacaoRadix.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {
constexpr int BitsPorDigito = 14;
constexpr int Digitos = 3; // 3 × 14 bits cover the 42 bits of a card
constexpr size_t Baldes = size_t(1) << BitsPorDigito;
constexpr uint64_t Lanes = (uint64_t(1) << (BitsPorDigito * Digitos)) - 1;

bool Menor(Cartao a, Cartao b) {
    return (a.bits & Lanes) < (b.bits & Lanes);
}
} // namespace

void OrdenaRadix(std::vector<Cartao>& cartoes) {
    if (std::is_sorted(cartoes.begin(), cartoes.end(), Menor)) return;
    if (cartoes.size() < 4096) {
        std::sort(cartoes.begin(), cartoes.end(), Menor);
        return;
    }
    // One read of the cards fills all three digit histograms.
    std::vector<std::array<uint32_t, Baldes>> contagem(Digitos);
    for (auto& c : contagem) c.fill(0);
    for (Cartao c : cartoes)
        for (int d = 0; d < Digitos; ++d)
            ++contagem[size_t(d)][(c.bits >> (BitsPorDigito * d)) & (Baldes - 1)];
    std::vector<Cartao> auxiliar(cartoes.size());
    for (int d = 0; d < Digitos; ++d) {
        auto& posicao = contagem[size_t(d)];
        uint32_t soma = 0;
        // Counts become start offsets: counts 2, 0, 3 give offsets 0, 2, 2.
        for (uint32_t& n : posicao) {
            const uint32_t k = n;
            n = soma;
            soma += k;
        }
        // Stable placement keeps the order set by the lower digits, and the swap leaves each
        // pass's result in cartoes.
        for (Cartao c : cartoes) auxiliar[posicao[(c.bits >> (BitsPorDigito * d)) & (Baldes - 1)]++] = c;
        cartoes.swap(auxiliar);
    }
}
