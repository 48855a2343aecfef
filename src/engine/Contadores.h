#pragma once

#include "core/Cartao.h"
#include "game/Contadores.h"

#include <vector>

// Bets of a card list and how many of its cards stand for fewer bets than the minimum per card.
// Totals are 64-bit: a few hundred full cards already pass the 32-bit range.
struct TotaisDeApostas {
    qint64 apostas = 0;
    qint64 abaixoDoMinimo = 0;
};
TotaisDeApostas ContaApostas(const std::vector<Cartao>& cartoes, int quantidadeMinimaApostas);
