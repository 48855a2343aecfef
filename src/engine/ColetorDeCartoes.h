#pragma once

#include "core/Cartao.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Order in which a card list receives new cards: ascending and without duplicates while the list is
// sorted, in arrival order (first occurrence kept) once sorting has been switched off.
enum class OrdemDosCartoes { Crescente, Chegada };

// Gathers the cards that generation produces and drops the repeated ones on integers. In ascending
// order it sorts and deduplicates whenever the buffer doubles, so memory stays near twice the number of
// distinct cards; in arrival order a hash set remembers what was seen.
class ColetorDeCartoes {
public:
    explicit ColetorDeCartoes(OrdemDosCartoes ordem);

    void adiciona(Cartao c) {
        if (m_ordem == OrdemDosCartoes::Crescente) {
            m_cartoes.push_back(c);
            if (m_cartoes.size() >= m_limite) compacta();
        } else {
            adicionaNaChegada(c);
        }
    }

    // The distinct cards, in the collector's order.
    std::vector<Cartao> resultado();

private:
    void compacta();
    void adicionaNaChegada(Cartao c);
    void cresceTabela();

    OrdemDosCartoes m_ordem;
    std::vector<Cartao> m_cartoes;
    size_t m_limite = size_t(1) << 20;
    std::vector<uint64_t> m_tabela; // open addressing; 0 marks a free slot
    size_t m_ocupados = 0;
    bool m_temZero = false;
};
