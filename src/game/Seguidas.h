#pragma once

#include <array>
#include <cstdint>

// Allowed range of the number of runs of one length in one column.
struct ASeguida {
    uint8_t Min = 0;
    uint8_t Max = 0;
    friend bool operator==(const ASeguida&, const ASeguida&) = default;
};

// The run-count limits of one run length (2 … 6), per column in the order 1, X, 2. One of these stands
// behind each item 1 … 5 of ComboSeguidas.
class TSeguida {
public:
    static constexpr int Colunas = 3;

    TSeguida() = default;
    // Every minimum 0, each maximum the given value.
    TSeguida(int MaxCol1, int MaxColX, int MaxCol2);

    std::array<ASeguida, Colunas> ASeguidas{};

    // The presets made at start-up, for the run lengths 2, 3, 4, 5 and 6.
    static std::array<TSeguida, 5> Padroes();

    friend bool operator==(const TSeguida&, const TSeguida&) = default;
};
