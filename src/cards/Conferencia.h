#pragma once

#include "core/Cartao.h"

#include <QString>
#include <QStringView>

#include <bit>
#include <cstdint>
#include <optional>

// The result entered for checking: for each match the column of its outcome, or none yet. It is held
// as the card packing of a bet with only the entered matches present, so the points of a card are one
// AND and one bit count, cheap enough to strike out rows while a list of millions scrolls.
class Conferencia {
public:
    static constexpr int Jogos = Cartao::Jogos;
    static constexpr int SemResultado = -1;

    // jogo 1..14: the column of its result, 0 (1), 1 (X) or 2 (2), or SemResultado.
    int coluna(int jogo) const;
    // The result as a card digit's column bit: 4, 2 or 1; 0 without result.
    int mascara(int jogo) const;
    // Sets the result of a match (one column, replacing any other) or clears it with SemResultado;
    // out-of-range values change nothing.
    void defineColuna(int jogo, int coluna);
    void limpa() { *this = Conferencia(); }
    // No match has a result: every card scores 14.
    bool vazia() const { return m_bits == 0; }

    // PontosDoCartao: a match without result counts as hit; a match with a result counts when the
    // card marks its column, so a double or a triple scores on any of its columns.
    int PontosDoCartao(Cartao cartao) const { return m_semResultado + std::popcount(cartao.bits & m_bits); }
    bool QuatorzePontos(Cartao cartao) const { return PontosDoCartao(cartao) == Jogos; }

    // 14 characters "1", "X" (or "x"), "2", or "-" for a match without result; nothing for any
    // other text.
    static std::optional<Conferencia> DoTexto(QStringView texto);
    // The same form, "-" where there is no result.
    QString texto() const;

    friend bool operator==(const Conferencia&, const Conferencia&) = default;

private:
    uint64_t m_bits = 0;
    int m_semResultado = Jogos;
};
