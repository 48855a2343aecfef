#pragma once

#include "core/Cartao.h"

#include <bit>
#include <cstdint>

// The bets of a card (its BetCount) without a loop over the matches: 2 to the number of doubles
// times 3 to the number of triples, found with bit counts over the whole packing. Checking and the
// distribution count the bets of millions of cards, where the per-match product is the bottleneck.
namespace ApostasDoVolante {

// Bit 0 of every match's three bits.
constexpr uint64_t Unidades = [] {
    uint64_t m = 0;
    for (int j = 0; j < Cartao::Jogos; ++j) m |= uint64_t(1) << (3 * j);
    return m;
}();

// Same value as Cartao::apostas(): 0 when a match has no column.
constexpr uint32_t Quantidade(Cartao cartao) {
    const uint64_t b = cartao.bits;
    if (((b | b >> 1 | b >> 2) & Unidades) != Unidades) return 0;
    const int marcas = std::popcount(b & (Unidades * 7));
    const int triplos = std::popcount(b & b >> 1 & b >> 2 & Unidades);
    const int duplos = marcas - Cartao::Jogos - 2 * triplos;
    return (uint32_t(1) << duplos) * Aposta::Potencias[size_t(triplos)];
}

} // namespace ApostasDoVolante
