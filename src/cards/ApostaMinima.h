#pragma once

#include "ResultadoCartoes.h"

#include <QString>

#include <atomic>
#include <optional>
#include <vector>

// What the "Aposta Mínima" dialog hands to the command.
struct ParametrosApostaMinima {
    int jogo = 0;   // 1 to 14
    int coluna = 0; // the column's bit in a mark digit: 4 column 1, 2 column X, 1 column 2
    bool limitarQuantidade = false;
    int quantidade = 0; // how many cards below the minimum to treat; 0 or less limits nothing

    friend bool operator==(const ParametrosApostaMinima&, const ParametrosApostaMinima&) = default;
};

// The status text of the widening.
inline const QString AplicandoApostaMinima = QStringLiteral("Aplicando Aposta Mínima");

// "Aposta Mínima": in card-list order, every card of fewer bets than the minimum gets the chosen
// column added to its mark at the chosen match, in place; a card that already holds that column
// stays as it is but counts as treated. With the quantity limited, the command stops after that many
// cards treated. No card is added, removed or moved, so two cards may become equal and both stay.
//
// The card list must already have its sorting switched off (ListaCartoes::desligaOrdenacao), which
// the command does as it starts, before the dialog, even when the dialog is cancelled.
//
// Returns nothing when `interromper` is set on entry or during the run (the caller's list is as it
// was); otherwise the widened list and its totals, the counters of grouping
// (PreencheContadoresAgrupamento). A match or column out of range changes nothing.
std::optional<ResultadoCartoes> AplicaApostaMinima(const std::vector<Cartao>& cartoes,
                                                   const ParametrosApostaMinima& parametros,
                                                   int quantidadeMinimaApostas,
                                                   const std::atomic<bool>& interromper,
                                                   const ProgressoCartoes& progresso = {});
