#pragma once

#include "engine/VolantePadrao.h"
#include "game/EntradaGeracao.h"

#include <array>
#include <string>
#include <vector>

// A grid written compactly for tests: one 3-character text per match for the columns 1, X, 2, each
// '.' (unmarked), '*' (marked) or 'A'..'G' (marked and carrying that letter). Matches not given are
// marked on column 1 only.
inline EntradaGeracao GradeDeTeste(const std::vector<std::string>& jogos) {
    EntradaGeracao e;
    for (int j = 0; j < 14; ++j) {
        const std::string celulas = j < int(jogos.size()) ? jogos[size_t(j)] : std::string("*..");
        for (int c = 0; c < 3; ++c) {
            const char ch = celulas[size_t(c)];
            if (ch == '.') continue;
            e.digito[size_t(j)] |= ValorDaColuna[size_t(c)];
            if (ch >= 'A' && ch <= 'G') e.letra[size_t(j)][size_t(c)] = ch;
        }
    }
    e.contagem = ContagemDasLetras(e);
    for (int n : e.contagem) e.letrasUsadas += n > 0;
    return e;
}
