#pragma once

#include "core/Cartao.h"

#include <QStringList>

#include <algorithm>
#include <random>
#include <vector>

// Card lists as users have them, drawn at random: the survivors of a filter (dense inside a frame of
// marks, or thin over the whole space), cards with doubles and triples that overlap, lists after a
// minimum-bet run (in arrival order, with repeated cards).
namespace SorteioCartoes {

inline Cartao C(const char* texto) {
    return *Cartao::fromLatin1(texto, 14);
}

inline QStringList Textos(const std::vector<Cartao>& cartoes) {
    QStringList s;
    s.reserve(qsizetype(cartoes.size()));
    for (Cartao c : cartoes) s << c.toString();
    return s;
}

// A non-empty set of columns, triples and doubles as likely as asked.
inline int Digito(std::mt19937& rng, int chanceTriplo, int chanceDuplo) {
    const int r = int(rng() % 100);
    if (r < chanceTriplo) return 7;
    if (r < chanceTriplo + chanceDuplo) return std::array{3, 5, 6}[rng() % 3];
    return 1 << (rng() % 3);
}

// A column of a set of columns.
inline int UmaColuna(std::mt19937& rng, int digito) {
    for (;;) {
        const int c = 1 << (rng() % 3);
        if (digito & c) return c;
    }
}
// A non-empty subset of a set of columns.
inline int Subconjunto(std::mt19937& rng, int digito) {
    for (;;) {
        const int s = digito & int(1 + rng() % 7);
        if (s) return s;
    }
}

inline Cartao Moldura(std::mt19937& rng, int chanceTriplo, int chanceDuplo) {
    Cartao c;
    for (int j = 0; j < 14; ++j) c.setDigito(j, Digito(rng, chanceTriplo, chanceDuplo));
    return c;
}

// The bets of a frame, each kept with the given chance in a thousand, ascending.
inline void ApostasDaMoldura(std::mt19937& rng, Cartao moldura, int porMil, int jogo, Cartao atual,
                             std::vector<Cartao>& saida) {
    if (jogo == 14) {
        if (int(rng() % 1000) < porMil) saida.push_back(atual);
        return;
    }
    for (int coluna : {1, 2, 4}) {
        if (!(moldura.digito(jogo) & coluna)) continue;
        atual.setDigito(jogo, coluna);
        ApostasDaMoldura(rng, moldura, porMil, jogo + 1, atual, saida);
    }
}
inline std::vector<Cartao> ApostasDaMoldura(std::mt19937& rng, Cartao moldura, int porMil) {
    std::vector<Cartao> saida;
    ApostasDaMoldura(rng, moldura, porMil, 0, Cartao{}, saida);
    return saida;
}

// Bets drawn over the whole space.
inline std::vector<Cartao> ApostasEsparsas(std::mt19937& rng, size_t quantas) {
    std::vector<Cartao> saida;
    for (size_t i = 0; i < quantas; ++i) saida.push_back(Aposta::DoIndice(uint32_t(rng() % Aposta::Total)));
    return saida;
}

// Cards inside a frame, each with its own subset of the frame's columns: they overlap.
inline std::vector<Cartao> CartoesNaMoldura(std::mt19937& rng, Cartao moldura, size_t quantos,
                                            int chanceSimples) {
    std::vector<Cartao> saida;
    for (size_t i = 0; i < quantos; ++i) {
        Cartao c;
        for (int j = 0; j < 14; ++j) {
            const int d = moldura.digito(j);
            c.setDigito(j, int(rng() % 100) < chanceSimples ? UmaColuna(rng, d) : Subconjunto(rng, d));
        }
        saida.push_back(c);
    }
    return saida;
}

// A sorted card list's contents: ascending, each card once.
inline std::vector<Cartao> Ordenada(std::vector<Cartao> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// As after a minimum-bet run: shuffled, some cards repeated, some widened at one match.
inline std::vector<Cartao> Desordenada(std::mt19937& rng, std::vector<Cartao> v, int repetidosPorCem) {
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i)
        if (int(rng() % 100) < repetidosPorCem) v.push_back(v[rng() % n]);
    std::shuffle(v.begin(), v.end(), rng);
    const int jogo = int(rng() % 14), coluna = 1 << (rng() % 3);
    for (Cartao& c : v)
        if (rng() % 4 == 0) c.setDigito(jogo, c.digito(jogo) | coluna);
    return v;
}

} // namespace SorteioCartoes
