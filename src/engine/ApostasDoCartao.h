#pragma once

#include "core/Cartao.h"

#include <array>
#include <cstdint>

// Walks the single bets of a card in ascending order: match 1 is the slowest loop, match 14 the
// fastest, and within a match the columns come as 2, X, 1 (digits 1, 2, 4). Each bet is available
// both as a packed card and as its base-3 index; both orders equal the text order of the bets.
//
//     for (ApostasDoCartao a(cartao); a.valida(); a.proxima()) use(a.aposta(), a.indice());
class ApostasDoCartao {
public:
    // A card with a match without columns (digit 0) has no bets.
    explicit ApostasDoCartao(Cartao cartao);

    bool valida() const { return m_valida; }
    Cartao aposta() const { return m_aposta; }
    uint32_t indice() const { return m_indice; }
    // Moves to the next bet; false (and valida() false) after the last one.
    bool proxima();

    // Number of bets of the card (its BetCount); 0 for a card with an empty match.
    static uint32_t Quantidade(Cartao cartao);

    // Calls f(aposta, indice) for every bet in order.
    template <class F> static void ParaCada(Cartao cartao, F&& f) {
        for (ApostasDoCartao a(cartao); a.valida(); a.proxima()) f(a.aposta(), a.indice());
    }

private:
    std::array<uint8_t, Cartao::Jogos> m_alternativas{}; // column bits of each match, as a digit
    std::array<uint8_t, Cartao::Jogos> m_atual{};        // column bit in use at each match
    Cartao m_aposta;
    uint32_t m_indice = 0;
    bool m_valida = false;
};
