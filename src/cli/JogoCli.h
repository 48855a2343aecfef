#pragma once

#include "core/Cartao.h"
#include "engine/Contadores.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Filtro;
class Jogo;
struct InformacoesJogo;

// What the commands on a game file share: opening it as the window does, the exclusion list, the
// filter of the game's restrictions and the counters.
namespace JogoCli {

// Opens a game file into `jogo` (new-game reset, then the file), choosing its draw from the register
// beside the program as the draw list would. Cli::Ok, or Cli::ErroEntrada after a message naming the
// file.
int Abre(const QString& arquivo, Jogo& jogo);

// Reads a card file (the exclusion list, a card list). Cli::Ok or Cli::ErroEntrada after its message.
int LeCartoes(const QString& arquivo, std::vector<Cartao>& cartoes);

// The restriction filter of the game, or null when there is nothing to filter (no restriction
// switched on, no key in any group, no exclusion).
std::unique_ptr<Filtro> FiltroDoJogo(const Jogo& jogo, const std::vector<Cartao>& exclusao);

// The counters a game file keeps, as the engine's counter texts.
Contadores ContadoresDe(const InformacoesJogo& informacoes);

// "Nome: valor" on standard error for each counter named.
void ImprimeContadores(const Contadores& contadores, const QStringList& nomes);

} // namespace JogoCli
