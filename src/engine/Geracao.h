#pragma once

#include "core/Cartao.h"
#include "engine/ChavesCondicionadas.h"
#include "engine/Contadores.h"
#include "game/EntradaGeracao.h"

#include <QString>

#include <atomic>
#include <functional>
#include <vector>

// The two commands that produce or reduce the card list, "Gerar Volantes" and "Aplicar Restrições",
// as plain functions so the window and the command-line tool run the same code. They never touch the
// caller's card list: a finished run hands back the new list and counters, a refused or interrupted
// run hands back nothing new and the caller keeps what it has.

namespace Geracao {

// Status texts of the phases, shown beside the progress bar.
inline const QString MontandoCombinacoes = QStringLiteral("Montando as Combinações das Chaves");
inline const QString MontandoChavesCondicionadas = QStringLiteral("Montando as Chaves Condicionadas");
inline const QString AplicandoRestricoes = QStringLiteral("Aplicando as Restrições");
inline const QString ContandoApostas = QStringLiteral("Contando as Apostas");
inline const QString OrdenandoCartoes = QStringLiteral("Ordenando cartões");

// Refusal of "Gerar Volantes" when a match has no mark (caption "Informação").
inline const QString JogosSemPalpite = QStringLiteral("Todos os Jogos precisam ter pelo menos 1 palpite.");

} // namespace Geracao

// The restriction filter as the commands see it: reads a card list, writes the survivors, returns false
// when it was interrupted (the output is then ignored). Empty when no restriction, key or exclusion
// exists, and then the filter does not run.
using FiltroDeRestricoes =
    std::function<bool(const std::vector<Cartao>& entrada, std::vector<Cartao>& saida)>;

class Filtro;
// A compiled restriction filter as the commands take it (the filter must outlive the command); empty
// for a null filter, which is what the caller passes when no restriction, key or exclusion exists.
FiltroDeRestricoes FiltroDeRestricoesDe(const Filtro* filtro, const std::atomic<bool>& interromper,
                                        std::function<void(qint64 feitos, qint64 total)> progresso = {});

struct ParametrosGeracao {
    double valorAposta = 0.5;
    int quantidadeMinimaApostas = 2;
    // Crescente while the card list is sorted; Chegada once a minimum-bet run has switched it off.
    OrdemDosCartoes ordem = OrdemDosCartoes::Crescente;
};

// Feedback of a run; both may be empty. Called on the thread that runs the command.
struct AcompanhamentoGeracao {
    std::function<void(const QString& texto)> mensagem; // the status text; empty text clears it
    ProgressoGeracao progresso;                         // of the generation phase
};

enum class DesfechoGeracao { Concluida, Recusada, Interrompida };

struct ResultadoGeracao {
    DesfechoGeracao desfecho = DesfechoGeracao::Concluida;
    QString mensagem;            // the refusal text
    std::vector<Cartao> cartoes; // the new card list
    Contadores contadores;       // the counters after the command
    bool filtroAplicado = false;
    bool apostaMinima = false; // enable "Aposta Mínima": the new list holds an under-minimum card
};

// "Gerar Volantes". Refused, with counters and list unchanged, when a match has no mark. Interrupted
// while generating or filtering: counters returned unchanged and no list, the caller keeps its old one.
// The interruption flag is only read: the caller gives each run a flag of its own, clear at the start.
ResultadoGeracao GeraVolantes(const EntradaGeracao& entrada, const ParametrosGeracao& parametros,
                              const Contadores& atuais, const FiltroDeRestricoes& filtro,
                              const std::atomic<bool>& interromper,
                              const AcompanhamentoGeracao& acompanhamento = {});

// "Aplicar Restrições" over the current list. The flag is not cleared, so an Escape still pending makes
// the filter stop at once; the list then stays as it was (returned unchanged, outcome Interrompida)
// and only the "Após Preparação" and list counters and the time are recomputed.
ResultadoGeracao AplicaRestricoes(const std::vector<Cartao>& atual, const ParametrosGeracao& parametros,
                                  const Contadores& atuais, const FiltroDeRestricoes& filtro,
                                  const std::atomic<bool>& interromper,
                                  const AcompanhamentoGeracao& acompanhamento = {});
