#pragma once

#include "engine/Contadores.h"

#include <QtGlobal>

#include <functional>
#include <vector>

// What a command over the whole card list hands back: the new list in the order the list takes it,
// and its totals, so the caller only swaps the list in and formats the counters.
struct ResultadoCartoes {
    std::vector<Cartao> cartoes;
    TotaisDeApostas totais; // ContaApostas of the cards, with the minimum the command was given

    qint64 volantes() const { return qint64(cartoes.size()); }
    // Aposta Mínima is enabled exactly when a card below the minimum remains.
    bool abaixoDoMinimo() const { return totais.abaixoDoMinimo > 0; }
};

// Cards done so far and cards in all, called on the thread that runs the command.
using ProgressoCartoes = std::function<void(qint64 feitos, qint64 total)>;

// The "Após Preparação" box (ApostasAgrupamento, VolantesAgrupados, ValorAgrupamento) and the
// "Volantes Gerados" box from a grouped or widened list, as grouping and the minimum bet leave them.
void PreencheContadoresAgrupamento(const ResultadoCartoes& resultado, double valorAposta,
                                   Contadores& contadores);
// The "Após Restrições" box (ApostasDepois, VolantesDepois, ValorDepois and Desconto against the
// ApostasAntes already shown) and the "Volantes Gerados" box, as ungrouping leaves them.
void PreencheContadoresDesagrupamento(const ResultadoCartoes& resultado, double valorAposta,
                                      Contadores& contadores);
