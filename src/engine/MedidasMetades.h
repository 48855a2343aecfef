#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Precomputed measures of the 3^7 halves of a bet (matches 1 … 7 and 8 … 14), from which the measures
// of a whole bet are put together with a few additions: a bet index is alta × 2187 + baixa.
//
// Counts are kept in 6-bit lanes of one 64-bit word (5 value bits and a guard bit), so a bet's counts
// are the sum of its two halves' words and the word of the pairs and windows that cross the middle,
// and every bound is checked at once (see Faixas).
namespace MedidasMetades {

constexpr int Jogos = 7;
constexpr uint32_t Total = 2187; // 3^7

enum Raia { Col1, ColX, Col2, Seg1, SegX, Seg2, Interrupcoes, Trocas, Diagonais, Raias };
constexpr int Largura = 6;
constexpr uint64_t Guardas = [] {
    uint64_t g = 0;
    for (int r = 0; r < Raias; ++r) g |= uint64_t(1) << (r * Largura + Largura - 1);
    return g;
}();
constexpr uint64_t Valor(int raia, uint64_t v) {
    return v << (raia * Largura);
}
constexpr int Le(uint64_t palavra, int raia) {
    return int((palavra >> (raia * Largura)) & 31);
}

struct Metade {
    uint64_t soma = 0;     // lanes Col1 … Col2, Interrupcoes, Trocas, Diagonais inside the half
    uint64_t seguidas = 0; // lanes Seg1 … Seg2: the longest run of each column inside the half
    uint8_t primeiros = 0; // first two base-3 digits, t0 × 3 + t1
    uint8_t ultimos = 0;   // last two, t5 × 3 + t6
    uint8_t prefixo = 0;   // length of the run the half starts with
    uint8_t sufixo = 0;    // length of the run it ends with
    uint8_t nCorridas = 0; // runs, each base-3 digit << 4 | length
    uint8_t corridas[Jogos] = {};
    uint32_t bits = 0; // the 7 mark digits packed as in Cartao (21 bits)
    uint8_t maior = 0; // longest run inside the half
    // Runs of each length 2 … 6 per column (4-bit lanes, see RaiaCorrida), leaving out the last run
    // of the half (for a first half) or the first (for a second half): those two may join.
    uint64_t corridasSemUltima = 0;
    uint64_t corridasSemPrimeira = 0;
    uint8_t chaveUltima = 0;   // base-3 digit × 8 + length of the last run
    uint8_t chavePrimeira = 0; // the same for the first run
};

// Lane of the run-length histogram for runs of length L (2 … 6) in a column (0, 1, 2).
constexpr int RaiaCorrida(int L, int coluna) {
    return (L - 2) * 3 + coluna;
}
constexpr int LarguraCorrida = 4;
constexpr uint64_t GuardasCorridas = 0x0888888888888888ull; // 15 lanes
// The runs where the halves meet: chaveUltima of the first half × 24 + chavePrimeira of the second.
const std::array<uint64_t, 576>& BordasCorridas();

const std::array<Metade, Total>& Tabela();
// Lanes Interrupcoes, Trocas and Diagonais of the pair 7-8 and the windows 6-8 and 7-9, indexed by
// ultimos of the first half × 9 + primeiros of the second.
const std::array<uint64_t, 81>& Fronteira();

// Base-3 digit of a column lane: '4' (column 1) is digit 2, '2' (X) is 1, '1' (column 2) is 0.
constexpr int RaiaDoTrinario(int t) {
    return 2 - t;
}

// The base-3 digits of a half, match by match (the half's first match is [0], the most significant).
constexpr std::array<int, Jogos> Trinarios(uint32_t metade) {
    std::array<int, Jogos> t{};
    for (int j = Jogos - 1; j >= 0; --j, metade /= 3) t[std::size_t(j)] = int(metade % 3);
    return t;
}

// The column counts, longest runs, interruptions, column changes and diagonals of a whole bet.
// `fronteira` is Fronteira(), passed in so that hot loops fetch it once.
inline uint64_t Palavra(const Metade& alta, const Metade& baixa, const uint64_t* fronteira) {
    uint64_t w = alta.soma + baixa.soma + fronteira[alta.ultimos * 9u + baixa.primeiros];
    // Longest runs: the larger of both halves, lane by lane, then the run across the middle.
    const uint64_t a = alta.seguidas, b = baixa.seguidas;
    const uint64_t ge = (((a | Guardas) - b) & Guardas) >> (Largura - 1);
    const uint64_t mascara = ge * 31;
    uint64_t s = (a & mascara) | (b & ~mascara & ~Guardas);
    const int t = alta.ultimos % 3;
    if (t == baixa.primeiros / 3) {
        const int raia = Seg1 + RaiaDoTrinario(t);
        const uint64_t junta = uint64_t(alta.sufixo + baixa.prefixo);
        if (junta > uint64_t(Le(s, raia))) s = (s & ~Valor(raia, 31)) | Valor(raia, junta);
    }
    return w | s;
}

// Per-lane bounds: a word passes when every lane lies in minimo … maximo.
struct Faixas {
    uint64_t minimo = 0;
    uint64_t maximo = 0;
    Faixas() {
        for (int r = 0; r < Raias; ++r) maximo |= Valor(r, 31);
    }
    void define(int raia, int menor, int maior) {
        menor = menor < 0 ? 0 : menor > 31 ? 31 : menor;
        maior = maior < 0 ? 0 : maior > 31 ? 31 : maior;
        minimo = (minimo & ~Valor(raia, 31)) | Valor(raia, uint64_t(menor));
        maximo = (maximo & ~Valor(raia, 31)) | Valor(raia, uint64_t(maior));
    }
    bool passa(uint64_t w) const {
        const uint64_t acima = (w | Guardas) - minimo;  // guard kept where w >= minimo
        const uint64_t abaixo = (maximo | Guardas) - w; // guard kept where w <= maximo
        return (acima & abaixo & Guardas) == Guardas;
    }
};

} // namespace MedidasMetades
