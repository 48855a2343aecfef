#pragma once

#include <QLatin1String>

#include <array>

// The pool itself: a card has 14 matches, each with the three columns "1" (home win), "X" (draw) and
// "2" (away win), counted 0, 1, 2 everywhere in the program.
namespace Loteca {

inline constexpr int Jogos = 14;
inline constexpr int Colunas = 3;

// The column names as cards, files, reports and the controls' names write them.
inline constexpr std::array<const char*, Colunas> NomesColunas{"1", "X", "2"};
inline QLatin1String NomeColuna(int coluna) {
    return QLatin1String(NomesColunas[static_cast<std::size_t>(coluna)]);
}

} // namespace Loteca
