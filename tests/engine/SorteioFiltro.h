#pragma once

#include "core/Cartao.h"
#include "game/Restricoes.h"
#include "keys/Grupo.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// Random inputs of the restriction filter, of the kinds users have, for the comparisons with the plain
// procedure: settings with bounds at and past their ends, key groups with odd weights, and card lists
// that mix single bets with cards of doubles and triples, overlap, repeat and come in any order.
class SorteioFiltro {
public:
    explicit SorteioFiltro(uint32_t semente) : m_rng(semente) {}

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_rng); }
    bool moeda(int porCento) { return entre(1, 100) <= porCento; }
    std::mt19937& rng() { return m_rng; }

    Restricoes::Valores ajustes();
    std::vector<Grupo> grupos();
    // A card list of at most `limiteApostas` bets in all, never empty.
    std::vector<Cartao> cartoes(qint64 limiteApostas);
    // An exclusion list drawn from the bets of the cards (and a few cards with doubles).
    std::vector<Cartao> exclusao(const std::vector<Cartao>& cartoes);
    // Fixed marks on a match or two, or none.
    std::array<int, 14> fixo();

private:
    Cartao aposta(); // any single bet
    Cartao base();   // a bet a list gathers round: often runs of one digit
    Cartao vizinha(Cartao base);
    Cartao alarga(Cartao cartao, qint64 limiteApostas);

    std::mt19937 m_rng;
};
