/*
 * Gathers generated cards without duplicates in one of two ways. In ascending order cards are
 * appended until the buffer reaches m_limite, then sorted and deduplicated. In arrival order an
 * open-addressing table of card bits rejects repeats at once. Because 0 marks a free slot, the
 * all-zero card is tracked by its own flag instead. resultado compacts a last time and hands over
 * the list.
 */
#include "ColetorDeCartoes.h"

#include <algorithm>

ColetorDeCartoes::ColetorDeCartoes(OrdemDosCartoes ordem) : m_ordem(ordem) {
    // 4096 slots: table sizes stay powers of two, so a hash masked by size minus one is always a
    // valid slot.
    if (m_ordem == OrdemDosCartoes::Chegada) m_tabela.assign(size_t(1) << 12, 0);
}

void ColetorDeCartoes::compacta() {
    std::sort(m_cartoes.begin(), m_cartoes.end());
    m_cartoes.erase(std::unique(m_cartoes.begin(), m_cartoes.end()), m_cartoes.end());
    // Example: 700k distinct cards after compacting raise the limit from 1<<20 to 1.4M, so
    // compaction is not repeated at once.
    m_limite = std::max(m_limite, 2 * m_cartoes.size());
}

void ColetorDeCartoes::cresceTabela() {
    // The table doubles, and every old key is reinserted by linear probing under the wider mask.
    std::vector<uint64_t> antiga(m_tabela.size() * 2, 0);
    antiga.swap(m_tabela);
    const size_t mascara = m_tabela.size() - 1;
    for (uint64_t chave : antiga) {
        if (!chave) continue;
        size_t i = CartaoHash{}(Cartao{chave}) & mascara;
        while (m_tabela[i]) i = (i + 1) & mascara;
        m_tabela[i] = chave;
    }
}

void ColetorDeCartoes::adicionaNaChegada(Cartao c) {
    if (c.bits == 0) {
        if (!m_temZero) m_cartoes.push_back(c);
        m_temZero = true;
        return;
    }
    const size_t mascara = m_tabela.size() - 1;
    size_t i = CartaoHash{}(c)&mascara;
    while (m_tabela[i]) {
        if (m_tabela[i] == c.bits) return;
        i = (i + 1) & mascara;
    }
    m_tabela[i] = c.bits;
    m_cartoes.push_back(c);
    // Growing past half full keeps probe runs short and always leaves a free slot, so the probing
    // loops end.
    if (++m_ocupados * 2 > m_tabela.size()) cresceTabela();
}

std::vector<Cartao> ColetorDeCartoes::resultado() {
    if (m_ordem == OrdemDosCartoes::Crescente) compacta();
    m_tabela.clear();
    m_ocupados = 0;
    return std::move(m_cartoes);
}
