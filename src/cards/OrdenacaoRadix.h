#pragma once

#include "core/Cartao.h"

#include <vector>

// Sorts packed cards ascending (their text order) in a few linear passes over the 42 bits of the
// 14 lanes; a list that is already in order is left as it is after one look. Bits above the lanes
// (marks a command puts on its cards) travel with their card and play no part in the order.
void OrdenaRadix(std::vector<Cartao>& cartoes);
