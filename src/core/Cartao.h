#pragma once

#include "core/Loteca.h"

#include <QString>
#include <QStringView>

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <optional>

// A card packed in an integer: 3 bits per match holding the mark digit's value (4 = column 1,
// 2 = column X, 1 = column 2), match 1 in the highest bits. Integer order is therefore the text order
// of card strings, and the union of two cards is a bitwise OR.
struct Cartao {
    static constexpr int Jogos = Loteca::Jogos;
    uint64_t bits = 0;

    static constexpr int Shift(int jogo) { return 3 * (Jogos - 1 - jogo); } // jogo counted from 0

    constexpr int digito(int jogo) const { return int((bits >> Shift(jogo)) & 7); }
    constexpr void setDigito(int jogo, int valor) {
        bits = (bits & ~(uint64_t(7) << Shift(jogo))) | (uint64_t(valor & 7) << Shift(jogo));
    }
    // Number of bets: the product of 1, 2 or 3 per match.
    constexpr uint32_t apostas() const {
        uint32_t n = 1;
        for (int j = 0; j < Jogos; ++j) n *= uint32_t(std::popcount(unsigned(digito(j))));
        return n;
    }
    // True when every match carries 1 to 3 columns (a digit '1'..'7').
    constexpr bool valido() const {
        if (bits >> (3 * Jogos)) return false;
        for (int j = 0; j < Jogos; ++j)
            if (digito(j) == 0) return false;
        return true;
    }
    constexpr bool aposta() const { return valido() && apostas() == 1; }
    constexpr Cartao uniao(Cartao o) const { return Cartao{bits | o.bits}; }

    // Exact conversions at the edges: text must be 14 digits '1'..'7'.
    static std::optional<Cartao> fromString(QStringView text);
    static std::optional<Cartao> fromLatin1(const char* text, size_t len);
    QString toString() const;
    // Writes the 14 digits into out (no terminator).
    void toLatin1(char* out) const;

    friend constexpr auto operator<=>(Cartao, Cartao) = default;
    friend constexpr bool operator==(Cartao, Cartao) = default;
};

struct CartaoHash {
    size_t operator()(Cartao c) const noexcept { return size_t(c.bits * 0x9E3779B97F4A7C15ull >> 16); }
};

// A single bet as its base-3 index: per match '1' -> 0, '2' -> 1, '4' -> 2, match 1 most significant,
// so index order is again the text order. 3^14 = 4,782,969 bets in all.
namespace Aposta {
constexpr uint32_t Total = 4782969;

constexpr std::array<uint32_t, 15> Potencias = [] {
    std::array<uint32_t, 15> p{};
    p[0] = 1;
    for (int i = 1; i < 15; ++i) p[i] = p[i - 1] * 3;
    return p;
}();

// Weight of match jogo (from 0) in the index.
constexpr uint32_t Peso(int jogo) {
    return Potencias[Cartao::Jogos - 1 - jogo];
}
// Base-3 digit (0, 1, 2) of a column bit value (1, 2, 4) and back.
constexpr int TrinarioDoValor(int valor) {
    return valor == 1 ? 0 : valor == 2 ? 1 : 2;
}
constexpr int ValorDoTrinario(int t) {
    return 1 << t;
}

constexpr uint32_t Indice(Cartao aposta) {
    uint32_t idx = 0;
    for (int j = 0; j < Cartao::Jogos; ++j) idx = idx * 3 + uint32_t(TrinarioDoValor(aposta.digito(j)));
    return idx;
}
constexpr Cartao DoIndice(uint32_t idx) {
    Cartao c;
    for (int j = Cartao::Jogos - 1; j >= 0; --j) {
        c.setDigito(j, ValorDoTrinario(int(idx % 3)));
        idx /= 3;
    }
    return c;
}
} // namespace Aposta
