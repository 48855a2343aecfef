#pragma once

#include "game/Restricoes.h"
#include "keys/Grupo.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <optional>
#include <vector>

// The restriction filter as the program describes it, bet by bet on texts: cards taken from the last
// to the first, their bets in ascending order, the tests in their order stopping at the first
// failure, survivors kept in a sorted list without repeats. The fast filter must give the same list.
std::optional<QStringList> AplicaRestricoesTexto(QStringList cartoes, const Restricoes::Valores& restricoes,
                                                 const std::vector<Grupo>& grupos,
                                                 const QStringList& exclusao, const std::array<int, 14>& fixo,
                                                 const std::atomic<bool>& interromper);

// Whether one bet text passes the tests 1 to 10.
bool PassaTexto(const QString& aposta, const Restricoes::Valores& restricoes,
                const std::vector<Grupo>& grupos, const QStringList& exclusaoOrdenada);
