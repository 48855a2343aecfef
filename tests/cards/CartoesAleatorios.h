#pragma once

#include "core/Cartao.h"

#include <random>
#include <vector>

// Card lists as users have them: mostly single bets, cards with a few doubles and triples, copies and
// near-copies of earlier cards, now and then a card with a triple on every match, in no order.
inline std::vector<Cartao> CartoesAleatorios(std::mt19937& rng, size_t quantidade) {
    std::vector<Cartao> cartoes;
    cartoes.reserve(quantidade);
    const auto digito = [&](int maximoDeColunas) {
        static constexpr int Simples[] = {1, 2, 4};
        static constexpr int Duplos[] = {3, 5, 6};
        const int colunas = 1 + int(rng() % unsigned(maximoDeColunas));
        return colunas == 1 ? Simples[rng() % 3] : colunas == 2 ? Duplos[rng() % 3] : 7;
    };
    while (cartoes.size() < quantidade) {
        Cartao c;
        const unsigned tipo = rng() % 20;
        if (tipo < 3 && !cartoes.empty()) {
            // A copy of an earlier card, sometimes with one match changed.
            c = cartoes[rng() % cartoes.size()];
            if (rng() % 2) c.setDigito(int(rng() % 14), digito(3));
        } else if (tipo == 3) {
            c.bits = Cartao{}.bits;
            for (int j = 0; j < Cartao::Jogos; ++j) c.setDigito(j, 7);
        } else {
            const int largos = tipo < 12 ? 0 : int(rng() % 6);
            for (int j = 0; j < Cartao::Jogos; ++j) c.setDigito(j, digito(1));
            for (int k = 0; k < largos; ++k) c.setDigito(int(rng() % 14), digito(3));
        }
        cartoes.push_back(c);
    }
    return cartoes;
}
