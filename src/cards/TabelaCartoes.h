#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// An open-addressing table from non-zero 64-bit keys (packed cards, card patterns) to a counter.
// Grouping looks keys up millions of times per pass, so it keeps keys and values in flat arrays and
// probes linearly from a multiplicative hash; it doubles when half full, which moves the values, so
// no reference into it is kept across an insertion.
class TabelaCartoes {
public:
    TabelaCartoes() { reserva(0); }

    // Empties the table, with room for `chaves` keys before it grows.
    void reserva(size_t chaves) {
        size_t capacidade = 16;
        while (capacidade < 2 * chaves) capacidade *= 2;
        m_deslocamento = 64 - std::countr_zero(capacidade);
        m_mascara = capacidade - 1;
        m_chaves.assign(capacidade, 0);
        m_valores.assign(capacidade, 0);
        m_tamanho = 0;
    }

    // The value of a key, or nullptr when the key is not in the table.
    uint32_t* procura(uint64_t chave) {
        for (size_t i = posicao(chave);; i = (i + 1) & m_mascara) {
            if (m_chaves[i] == chave) return &m_valores[i];
            if (m_chaves[i] == 0) return nullptr;
        }
    }
    const uint32_t* procura(uint64_t chave) const { return const_cast<TabelaCartoes*>(this)->procura(chave); }

    // The value of a key, inserted with 0 when new.
    uint32_t& insere(uint64_t chave) {
        if (2 * (m_tamanho + 1) > m_chaves.size()) cresce();
        for (size_t i = posicao(chave);; i = (i + 1) & m_mascara) {
            if (m_chaves[i] == chave) return m_valores[i];
            if (m_chaves[i] == 0) {
                m_chaves[i] = chave;
                ++m_tamanho;
                return m_valores[i];
            }
        }
    }

    size_t tamanho() const { return m_tamanho; }
    bool vazia() const { return m_tamanho == 0; }

    // Visits every key with its value.
    template <typename F> void paraCada(F&& f) {
        for (size_t i = 0; i < m_chaves.size(); ++i)
            if (m_chaves[i]) f(m_chaves[i], m_valores[i]);
    }

private:
    void cresce() {
        std::vector<uint64_t> chaves = std::move(m_chaves);
        std::vector<uint32_t> valores = std::move(m_valores);
        reserva(chaves.size());
        for (size_t i = 0; i < chaves.size(); ++i)
            if (chaves[i]) insere(chaves[i]) = valores[i];
    }

    size_t posicao(uint64_t chave) const { return size_t((chave * 0x9E3779B97F4A7C15ull) >> m_deslocamento); }

    std::vector<uint64_t> m_chaves;
    std::vector<uint32_t> m_valores;
    uint64_t m_mascara = 0;
    int m_deslocamento = 60;
    size_t m_tamanho = 0;
};
