/*
 * m_ordenada selects one of two modes, and every mutator checks it. While sorted, the vector is
 * kept ascending and unique by binary search, insertion and merge. Otherwise cards keep their
 * arrival order and repeats stay. Only desligaOrdenacao switches the mode, and only from sorted to
 * unsorted.
 */
#include "ListaCartoes.h"

#include <algorithm>
#include <iterator>

void ListaCartoes::substitui(std::vector<Cartao> cartoes) {
    m_cartoes = std::move(cartoes);
    if (m_ordenada) {
        // Grouping and ungrouping hand over lists already in order.
        if (!std::is_sorted(m_cartoes.begin(), m_cartoes.end()))
            std::sort(m_cartoes.begin(), m_cartoes.end());
        m_cartoes.erase(std::unique(m_cartoes.begin(), m_cartoes.end()), m_cartoes.end());
    }
}

void ListaCartoes::adiciona(Cartao cartao) {
    if (!m_ordenada) {
        m_cartoes.push_back(cartao);
        return;
    }
    const auto it = std::lower_bound(m_cartoes.begin(), m_cartoes.end(), cartao);
    // Inserting at the lower bound keeps the order, and an equal card already present is left
    // alone.
    if (it == m_cartoes.end() || *it != cartao) m_cartoes.insert(it, cartao);
}

void ListaCartoes::adiciona(const std::vector<Cartao>& cartoes) {
    if (!m_ordenada) {
        m_cartoes.insert(m_cartoes.end(), cartoes.begin(), cartoes.end());
        return;
    }
    // The argument is const, so it is copied to be sorted. The merge is linear in both sizes, and
    // unique drops repeats both within the new cards and across the two lists.
    std::vector<Cartao> novos = cartoes;
    std::sort(novos.begin(), novos.end());
    std::vector<Cartao> juntos;
    juntos.reserve(m_cartoes.size() + novos.size());
    std::merge(m_cartoes.begin(), m_cartoes.end(), novos.begin(), novos.end(), std::back_inserter(juntos));
    juntos.erase(std::unique(juntos.begin(), juntos.end()), juntos.end());
    m_cartoes = std::move(juntos);
}

bool ListaCartoes::exclui(Cartao cartao) {
    const auto it = m_ordenada ? std::lower_bound(m_cartoes.begin(), m_cartoes.end(), cartao)
                               : std::find(m_cartoes.begin(), m_cartoes.end(), cartao);
    if (it == m_cartoes.end() || *it != cartao) return false;
    m_cartoes.erase(it);
    return true;
}

void ListaCartoes::troca(size_t i, Cartao novo) {
    if (i >= m_cartoes.size()) return;
    if (!m_ordenada) {
        m_cartoes[i] = novo;
        return;
    }
    m_cartoes.erase(m_cartoes.begin() + std::ptrdiff_t(i));
    // The edited card is re-inserted in order. When an equal card is already present, adiciona
    // ignores it, and the list ends one card shorter.
    adiciona(novo);
}

std::vector<uint32_t> ListaCartoes::ordemDeExibicao(int quantidadeMinimaApostas) const {
    std::vector<uint32_t> abaixo, demais;
    for (uint32_t i = 0; i < m_cartoes.size(); ++i)
        (qint64(m_cartoes[i].apostas()) < quantidadeMinimaApostas ? abaixo : demais).push_back(i);
    abaixo.insert(abaixo.end(), demais.begin(), demais.end());
    return abaixo;
}

bool AtualizaInformacoesCartoes(const ListaCartoes& lista, double valorAposta, int quantidadeMinimaApostas,
                                Contadores& contadores) {
    const TotaisDeApostas t = lista.totais(quantidadeMinimaApostas);
    Contadores::Preenche(contadores.ApostasVolantes, contadores.QuantidadeVolantes, contadores.ValorVolantes,
                         t.apostas, qint64(lista.tamanho()), valorAposta);
    // This is true when at least one card is below the minimum.
    return t.abaixoDoMinimo > 0;
}
