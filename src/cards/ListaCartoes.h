#pragma once

#include "core/Cartao.h"
#include "engine/ColetorDeCartoes.h"
#include "engine/Contadores.h"

#include <cstdint>
#include <vector>

// The card list of the game (SLApostas) as packed cards. It starts sorted: ascending, each card once,
// a card already present is ignored. The first minimum-bet run switches sorting off for good; from then
// on cards keep their arrival order and repeated cards stay. The position of a card (from 1) is its
// number in checking and printing.
class ListaCartoes {
public:
    bool ordenada() const { return m_ordenada; }
    // Sorting off for good (the minimum-bet command does this as it starts).
    void desligaOrdenacao() { m_ordenada = false; }
    OrdemDosCartoes ordem() const {
        return m_ordenada ? OrdemDosCartoes::Crescente : OrdemDosCartoes::Chegada;
    }

    const std::vector<Cartao>& cartoes() const { return m_cartoes; }
    size_t tamanho() const { return m_cartoes.size(); }
    bool vazia() const { return m_cartoes.empty(); }
    Cartao operator[](size_t i) const { return m_cartoes[i]; }

    void limpa() { m_cartoes.clear(); }
    // Replaces the whole list (opening a card file, generation); sorted and deduplicated while sorted.
    void substitui(std::vector<Cartao> cartoes);
    // Adds cards in their order; while sorted each lands in its place and repeated cards are ignored.
    void adiciona(Cartao cartao);
    void adiciona(const std::vector<Cartao>& cartoes);
    // Removes the first entry equal to the card; false when there is none.
    bool exclui(Cartao cartao);
    // Puts a card in the place of entry i (editing a card). While sorted the edited card moves to its
    // place in the order, and disappears when an equal card is already in the list.
    void troca(size_t i, Cartao novo);

    TotaisDeApostas totais(int quantidadeMinimaApostas) const {
        return ContaApostas(m_cartoes, quantidadeMinimaApostas);
    }
    // Positions for display (OrdenaCartoes): cards below the minimum first, then the others, each group in
    // list order.
    std::vector<uint32_t> ordemDeExibicao(int quantidadeMinimaApostas) const;

private:
    std::vector<Cartao> m_cartoes;
    bool m_ordenada = true;
};

// The "Volantes Gerados" counters (QuantidadeVolantes, ApostasVolantes, ValorVolantes) of the list;
// true when "Aposta Mínima" is to be enabled (an under-minimum card exists).
bool AtualizaInformacoesCartoes(const ListaCartoes& lista, double valorAposta, int quantidadeMinimaApostas,
                                Contadores& contadores);
