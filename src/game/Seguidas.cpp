/*
 * Builds the five run-count presets, each with zero minimums and one given maximum for all three
 * columns.
 */
#include "Seguidas.h"

TSeguida::TSeguida(int MaxCol1, int MaxColX, int MaxCol2) {
    ASeguidas[0].Max = uint8_t(MaxCol1);
    ASeguidas[1].Max = uint8_t(MaxColX);
    ASeguidas[2].Max = uint8_t(MaxCol2);
}

std::array<TSeguida, 5> TSeguida::Padroes() {
    return {TSeguida(5, 5, 5), TSeguida(3, 3, 3), TSeguida(3, 3, 3), TSeguida(2, 2, 2), TSeguida(2, 2, 2)};
}
