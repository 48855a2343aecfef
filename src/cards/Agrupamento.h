#pragma once

#include "ListaCartoes.h"
#include "ResultadoCartoes.h"

#include <QString>

#include <atomic>
#include <optional>
#include <vector>

// The status text of every grouping pass.
inline const QString AgrupandoVolantes = QStringLiteral("Agrupando Volantes");

// "Agrupar" (AgrupaVolantes): packs the card list into fewer cards by merging two cards that differ
// at one match only into one card holding both marks there, pass after pass until a pass leaves the
// number of cards as it was. Each pass sorts the list into its working list, a sorted list that takes
// each card once, and takes it from its smallest card up; a card of 432 bets or more is passed on when
// its turn comes (it may still be taken in as another card's partner); a card of fewer bets merges
// with the first card still waiting that differs from it at one match (lowest match first, then
// lowest digit), and every card merges at most once per pass.
//
// Since every working list takes a card once, a card repeated in an unsorted list (after a
// minimum-bet run) is grouped once, and the passes end on a list without repeats: the result is
// ascending and the same whether the list was sorted or not.
//
// Returns nothing when `interromper` is set on entry or during the run: nothing is lost, the caller's
// list is as it was. `progresso` counts the cards of the current pass (a merge counts two); every
// pass starts again from 0. Cards must be valid (14 digits 1..7).
std::optional<ResultadoCartoes> AgrupaVolantes(const std::vector<Cartao>& cartoes,
                                               int quantidadeMinimaApostas,
                                               const std::atomic<bool>& interromper,
                                               const ProgressoCartoes& progresso = {});
inline std::optional<ResultadoCartoes> AgrupaVolantes(const ListaCartoes& lista, int quantidadeMinimaApostas,
                                                      const std::atomic<bool>& interromper,
                                                      const ProgressoCartoes& progresso = {}) {
    return AgrupaVolantes(lista.cartoes(), quantidadeMinimaApostas, interromper, progresso);
}
