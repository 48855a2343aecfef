#pragma once

#include "ListaCartoes.h"
#include "ResultadoCartoes.h"

#include <atomic>
#include <optional>
#include <vector>

// "Desagrupar" (DesagrupaVolantes): every card expanded into its single bets; the result is every
// bet of the list once, ascending, whatever the order of the list was.
//
// Returns nothing when `interromper` is set on entry or during the run; the caller's list stays
// whole, nothing expanded is lost. `progresso` counts the cards expanded.
std::optional<ResultadoCartoes> DesagrupaVolantes(const std::vector<Cartao>& cartoes,
                                                  int quantidadeMinimaApostas,
                                                  const std::atomic<bool>& interromper,
                                                  const ProgressoCartoes& progresso = {});
inline std::optional<ResultadoCartoes> DesagrupaVolantes(const ListaCartoes& lista,
                                                         int quantidadeMinimaApostas,
                                                         const std::atomic<bool>& interromper,
                                                         const ProgressoCartoes& progresso = {}) {
    return DesagrupaVolantes(lista.cartoes(), quantidadeMinimaApostas, interromper, progresso);
}
