#pragma once

#include "TabelaCartoes.h"
#include "core/Cartao.h"

#include <QtGlobal>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// One pass of grouping: the working list is taken from its smallest card up; a card of fewer than 432
// bets merges with the first card still in the list that differs from it at one match only (lowest
// match first, then lowest digit), and every card merges at most once.
//
// Cards are kept by pattern (the card with its single marks cleared): two cards that differ at one
// match either share a pattern or have patterns that differ at that match. A pattern with many cards
// holds them as bits over the 3^k settings of its k single marks, so a partner of the same pattern is
// one bit away; the cards of thin patterns sit in one hash set, behind a filter that tells at once
// whether any of them agrees with a card at every match but one.
//
// A card the previous pass passed on unchanged found no partner then, and every card after it was
// still there, so two such cards never merge: only the cards a merge made, and the cards next to them,
// can merge in this pass. When those are few, the pass looks at them alone and passes the rest on.
class PassadaAgrupamento {
public:
    using Progresso = std::function<void(qint64 feitos, qint64 total)>;

    static constexpr uint32_t LimiteApostas = 432;
    // Set on a card of the pass's output that a merge made; it takes no part in the card's order.
    static constexpr uint64_t Novo = uint64_t(1) << 63;

    // A pattern gets a bitmap when it costs at most this many bytes per card of the pattern. Tests
    // change it to drive every card down either path; the result never depends on it.
    static constexpr size_t BytesPorCartaoPadrao = 32;
    static void DefineBytesPorCartao(size_t bytes);
    static size_t BytesPorCartao();

    // `trabalho`: the working list, ascending, each card once; with `marcados` its cards
    // carry Novo as the previous pass left it, otherwise every card counts as new. Appends the cards
    // the pass produces to `saida`. False, with `saida` incomplete, when interrupted.
    bool executa(const std::vector<Cartao>& trabalho, bool marcados, std::vector<Cartao>& saida,
                 const std::atomic<bool>& interromper, const Progresso& progresso);

private:
    static constexpr int32_t Esparso = -1;
    static constexpr int32_t Ausente = -2;
    static constexpr int32_t Proprio = -3;
    static constexpr uint32_t Ativo = uint32_t(1) << 31; // in a thin card's count

    struct Denso {
        uint64_t padrao = 0;
        std::array<uint32_t, Cartao::Jogos> peso{};   // 3^(single marks after the match)
        std::array<uint32_t, Cartao::Jogos> indice{}; // the same for single marks, 0 elsewhere
        size_t palavra = 0;                           // its first word in m_mapa
        bool grande = false;                          // 432 bets or more
        // Per match and digit, the pattern of a card with that digit there: Proprio, a dense pattern,
        // Esparso or Ausente; and the digits whose pattern exists, and those that are thin.
        std::array<std::array<int32_t, 8>, Cartao::Jogos> vizinho{};
        std::array<uint8_t, Cartao::Jogos> alvos{}, esparsos{};
    };

    // Where a card is: a bit of a dense pattern, or an entry of the thin cards.
    struct Local {
        const Denso* denso;
        uint32_t x;
        uint64_t cartao;
    };

    // False when interrupted.
    bool monta(const std::vector<Cartao>& trabalho, bool marcados, const std::atomic<bool>& interromper);
    void resolveVizinhos();
    bool marcaAtivos(const std::atomic<bool>& interromper);
    int32_t localiza(uint64_t padrao) const;
    uint32_t indiceNo(const Denso& g, uint64_t cartao) const;
    bool filtro(uint64_t cartao, int jogo, bool outro) const;

    bool presente(const Denso& g, uint32_t x) const { return m_mapa[g.palavra + (x >> 6)] >> (x & 63) & 1; }
    bool consome(const Local& l);
    bool ativo(size_t i) const;

    // Visits the cards still in the list that differ from a card at one match only, in the partner
    // order (match, then digit), until `visita` says stop; with `todos` the smaller digits too,
    // otherwise only the larger ones (every smaller card has left the list). True when it stopped.
    template <typename Visita>
    bool vizinhosDenso(uint64_t cartao, const Denso& g, uint32_t x, bool todos, Visita&& visita) const;
    template <typename Visita> bool vizinhosEsparso(uint64_t cartao, bool todos, Visita&& visita) const;
    template <typename Visita> bool vizinhos(size_t i, bool todos, Visita&& visita) const;

    const Cartao* m_cartoes = nullptr; // the working list as given
    size_t m_quantos = 0;
    std::vector<int32_t> m_grupo;   // per card: its dense pattern, or Esparso
    std::vector<uint32_t> m_indice; // per card: its bit in the dense pattern
    std::vector<Denso> m_densos;
    std::vector<uint64_t> m_mapa;
    std::vector<uint64_t> m_ativos; // beside m_mapa: the dense cards this pass looks at
    bool m_todosAtivos = true;
    TabelaCartoes m_padroes;             // pattern -> dense pattern + 1, or 0 for a thin one
    TabelaCartoes m_padroesDensos;       // dense pattern -> its index + 1
    TabelaCartoes m_chavesDensas;        // (dense pattern without one match, match)
    TabelaCartoes m_esparsos;            // card of a thin pattern -> 1 while in the list (and Ativo)
    std::vector<uint64_t> m_filtro;      // (card without one match, match) seen among the thin cards...
    std::vector<uint64_t> m_filtroDuplo; // ... and seen twice
    int m_deslocamentoFiltro = 64;
};
