#pragma once

#include <array>

// What generation reads from the game grid, copied out so the engine never touches the model (and
// can run on another thread). Matches are indexed from 0 (match 1 is [0]); letters from 0 (A is [0]).
struct EntradaGeracao {
    // Mark digit of each match: 4 = column "1", 2 = "X", 1 = "2"; 0 when the match has no mark.
    std::array<int, 14> digito{};
    // Letter on each cell: 0 or 'A'..'G'; column 0 = "1", 1 = "X", 2 = "2".
    std::array<std::array<char, 3>, 14> letra{};
    // Hit range of each letter A..G (Min1..Min7, Max1..Max7).
    std::array<int, 7> min{}, max{};
    // Range of conditioned keys (MinCC, MaxCC).
    int minCC = 0, maxCC = 0;
    // Matches carrying each letter (a match counts once however many of its cells carry it).
    std::array<int, 7> contagem{};
    // Letters whose count is above 0 (the tag of LabelCC).
    int letrasUsadas = 0;
    // Digit of the fixed cells of each match (same bit values as digito); 0 when none is fixed.
    std::array<int, 14> fixo{};
};
