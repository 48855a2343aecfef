#pragma once

#include "core/Cartao.h"

#include <array>
#include <bit>
#include <cstdint>

// Whole-card tests on the packed form, one 3-bit lane per match, without a loop over the matches.
// Every lane must hold a mark digit 1..7.
namespace MascarasCartao {

// The lowest bit of every match's lane.
constexpr uint64_t Base = [] {
    uint64_t m = 0;
    for (int j = 0; j < Cartao::Jogos; ++j) m |= uint64_t(1) << (3 * j);
    return m;
}();

// The lanes of the matches marked with a double or a triple, all three bits set.
constexpr uint64_t LanesNaoSimples(uint64_t bits) {
    const uint64_t a = bits & Base, b = (bits >> 1) & Base, c = (bits >> 2) & Base;
    return ((a & b) | (a & c) | (b & c)) * 7;
}

// The card with every single mark cleared: cards that agree here differ only in their single marks.
constexpr uint64_t Padrao(uint64_t bits) {
    return bits & LanesNaoSimples(bits);
}

constexpr std::array<uint32_t, 15> Potencias3 = Aposta::Potencias;

// Bets of a card: 2 per double, 3 per triple.
constexpr uint32_t Apostas(uint64_t bits) {
    const uint64_t a = bits & Base, b = (bits >> 1) & Base, c = (bits >> 2) & Base;
    const uint64_t triplos = a & b & c;
    const uint64_t duplos = ((a & b) | (a & c) | (b & c)) & ~triplos;
    return Potencias3[size_t(std::popcount(triplos))] << std::popcount(duplos);
}

constexpr bool Simples(int digito) {
    return (digito & (digito - 1)) == 0;
}

// Lane shift of match j (from 0), as in Cartao.
constexpr int Shift(int jogo) {
    return Cartao::Shift(jogo);
}

} // namespace MascarasCartao
