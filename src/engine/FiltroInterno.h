#pragma once

// Pieces of the restriction filter shared by Filtro.cpp (setting up and gathering) and
// FiltroVarredura.cpp (the loops over the bets).

#include "Filtro.h"
#include "MedidasMetades.h"

#include <array>
#include <cstdint>
#include <vector>

namespace FiltroInterno {

using MedidasMetades::Total;

inline constexpr int JogosAposta = Cartao::Jogos;
inline constexpr size_t PalavrasDoMapa = (Aposta::Total + 63) / 64;
// Bets per unit of work: small enough to share a big card among the cores and to see a cancel soon.
inline constexpr uint32_t ApostasPorTarefa = 1u << 15;
// Below this many bets in all, a second thread costs more than it brings.
inline constexpr qint64 ApostasParaDividir = 1 << 17;

// The values of the first (alta) or second (baixa) half of a bet a card allows, ascending.
inline void Metades(Cartao cartao, int primeiro, std::vector<uint16_t>& saida) {
    saida.assign(1, 0);
    std::vector<uint16_t> prox;
    for (int j = primeiro; j < primeiro + MedidasMetades::Jogos; ++j) {
        const int d = cartao.digito(j);
        prox.clear();
        for (uint16_t v : saida)
            for (int t = 0; t < 3; ++t)
                if (d & (1 << t)) prox.push_back(uint16_t(v * 3 + t));
        saida.swap(prox);
    }
}

// Index of a single bet straight from its packed digits, or -1 for a card that is not one: looked up
// three and four matches at a time.
struct Indices {
    std::array<int16_t, 512> tres{};
    std::array<int16_t, 4096> quatro{};
    Indices() {
        auto preenche = [](auto& tabela, int jogos) {
            for (size_t bits = 0; bits < tabela.size(); ++bits) {
                int v = 0;
                for (int j = jogos - 1; j >= 0 && v >= 0; --j) {
                    const int d = int(bits >> (3 * j)) & 7;
                    v = (d == 1 || d == 2 || d == 4) ? v * 3 + Aposta::TrinarioDoValor(d) : -1;
                }
                tabela[bits] = int16_t(v);
            }
        };
        preenche(tres, 3);
        preenche(quatro, 4);
    }
    int metade(uint64_t bits) const { // 21 bits: 3 matches, then 4
        const int a = tres[(bits >> 12) & 511], b = quatro[bits & 4095];
        return (a | b) < 0 ? -1 : a * 81 + b;
    }
    int64_t indice(Cartao c) const {
        if (c.bits >> 42) return -1;
        const int a = metade(c.bits >> 21), b = metade(c.bits & 0x1FFFFF);
        return (a | b) < 0 ? -1 : int64_t(a) * Total + b;
    }
    // The first half of a single bet, -1 for a card that is not one (never the quotient of -1).
    int64_t alta(Cartao c) const {
        const int64_t i = indice(c);
        return i < 0 ? -1 : i / Total;
    }
};

inline const Indices& IndicesSimples() {
    static const Indices tabela;
    return tabela;
}

} // namespace FiltroInterno

struct Filtro::Chaves {
    struct Chave {
        int aceitaMinimo, aceitaMaximo; // the key accepts a score inside
        int minimoAcertos, maximoAcertos, minimoMargem, maximoMargem;
        bool negativa, margem;
    };
    struct Grupo {
        int inicio, fim;
        int minimoMargens, maximoMargens;
    };
    std::vector<Chave> chaves;
    std::vector<Grupo> grupos;
    std::vector<int> alta;  // [chave × 2187 + metade]
    std::vector<int> baixa; // [chave × 2187 + metade]
    // When every key's scores fit a small table, the verdict of each score is looked up instead:
    // Falha when the key rejects, plus 1 when it uses its margin. The first-half scores are then
    // kept relative to the key's lowest score.
    static constexpr uint32_t Falha = 0x10000;
    bool tabelado = false;
    std::vector<uint32_t> codigos; // every key's table, one after another; offsets folded into alta
};

// Scratch of one worker, kept while it stays on one card.
struct Filtro::Lote {
    size_t cartao = size_t(-1);
    std::vector<uint16_t> altas, baixas;
    std::vector<int> pontos;      // first-half score of each key
    std::vector<int> pontosBaixa; // [chave × baixas + i]
    std::vector<uint32_t> soma;
    std::vector<uint8_t> ok;
    std::vector<uint32_t> zeros{0}; // verdict table of a missing key: passes, no margin
    std::vector<int> zeros32;       // its scores
};

struct Filtro::Trabalho {
    struct Tarefa {
        uint32_t cartao;
        uint16_t inicio, fim; // slice of the card's first-half values
        // Single bets sharing their first half: the cards cartao … simplesAte - 1 (0 for a card).
        uint32_t simplesAte = 0;
        // Bets the task goes through: the progress shown is counted in them, so one big card moves
        // the bar as much as many small ones.
        uint32_t apostas = 0;
    };
    const std::vector<Cartao>* cartoes = nullptr;
    std::vector<Tarefa> tarefas;
};
