#pragma once

#include "core/Cartao.h"

#include <QString>

#include <array>
#include <cstdint>

// Sequence measures of a bet: column counts, longest runs, runs of a given length, interruptions,
// column changes and diagonals. Triples are in the column order 1, X, 2.
//
// The text forms take a bet written as digits 4 (column 1), 2 (column X) and 1 (column 2), and work
// exactly as the statistics window and the plain filter read them (at most the first 14 characters
// where it matters). The fast forms take a single bet as its base-3 index (Cartao.h) or packed.
namespace Medidas {

using Trio = std::array<int, 3>;
constexpr int MenorSeguida = 2; // ContaSeguidas takes run lengths 2 … 6
constexpr int MaiorSeguida = 6;
constexpr int MaximoSeguidas = 5; // a column counts at most five runs of a length
// The largest count ContaSeguidas gives for a run length L (index 2 … 6) in any column of any bet;
// the presets of ComboSeguidas are these, so with them the runs by length reject nothing.
constexpr std::array<int, 7> MaximoPossivel{0, 0, 5, 3, 3, 2, 2};

// --- Text forms ---------------------------------------------------------------------------------
Trio ContaColunas(const QString& aposta);
Trio MaioresSeguidas(const QString& aposta);
// ContaColunas followed by MaioresSeguidas, in one pass.
std::array<int, 6> ColunasESeguidas(const QString& aposta);
// Runs of exactly `comprimento` per column, after longer runs are deleted and their neighbours closed
// up, at most five per column.
Trio ContaSeguidas(const QString& aposta, int comprimento);
int ContaInterrupcoes(const QString& aposta);
int ContaTrocas(const QString& aposta);
int ContaDiagonais(const QString& aposta);
// The percentage of the column the bet takes in each match ('4' → column 1, '2' → X, any other → 2),
// summed; `percentual[jogo][coluna]`.
int SomaPercentuais(const QString& aposta, const std::array<std::array<int, 3>, 14>& percentual);

// --- Fast forms on a bet index (0 … 3^14 - 1) ---------------------------------------------------
Trio ContaColunas(uint32_t indice);
Trio MaioresSeguidas(uint32_t indice);
Trio ContaSeguidas(uint32_t indice, int comprimento);
int ContaInterrupcoes(uint32_t indice);
int ContaTrocas(uint32_t indice);
int ContaDiagonais(uint32_t indice);
int SomaPercentuais(uint32_t indice, const std::array<std::array<int, 3>, 14>& percentual);

// The same on a packed single bet.
inline Trio ContaColunas(Cartao aposta) {
    return ContaColunas(Aposta::Indice(aposta));
}
inline Trio MaioresSeguidas(Cartao aposta) {
    return MaioresSeguidas(Aposta::Indice(aposta));
}
inline Trio ContaSeguidas(Cartao aposta, int comprimento) {
    return ContaSeguidas(Aposta::Indice(aposta), comprimento);
}
inline int ContaInterrupcoes(Cartao aposta) {
    return ContaInterrupcoes(Aposta::Indice(aposta));
}
inline int ContaTrocas(Cartao aposta) {
    return ContaTrocas(Aposta::Indice(aposta));
}
inline int ContaDiagonais(Cartao aposta) {
    return ContaDiagonais(Aposta::Indice(aposta));
}

} // namespace Medidas
