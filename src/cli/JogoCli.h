#pragma once

#include "Cli.h"
#include "core/Cartao.h"
#include "engine/Contadores.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Filtro;
class Jogo;

// What the commands on a game file share: opening it as the window does, the exclusion list, the
// filter of the game's restrictions and the counters.
namespace JogoCli {

// What the commands on a game file take: the settings overrides, --saida, --exclusao (its cards read
// already) and the file arguments.
struct Opcoes {
    Cli::Ajustes ajustes;
    QString saida;
    std::vector<Cartao> exclusao;
    QStringList arquivos;
};

// Reads the options of `comando`, which takes exactly `arquivos` file arguments (`falta` says which
// when they are missing). Cli::Ok, or the status to end with after the message.
int LeOpcoes(const QString& comando, const QStringList& argumentos, int arquivos, const QString& falta,
             Opcoes* opcoes);

// Writes a card list to --saida (standard output when absent). Cli::Ok, Cli::Interrompido after Ctrl+C,
// or Cli::ErroEntrada after a message naming the target.
int EscreveCartoes(const QString& saida, const std::vector<Cartao>& cartoes);

// Opens a game file into `jogo` (new-game reset, then the file), choosing its draw from the register
// beside the program as the draw list would. Cli::Ok, or Cli::ErroEntrada after a message naming the
// file.
int Abre(const QString& arquivo, Jogo& jogo);

// Reads a card file (the exclusion list, a card list). Cli::Ok or Cli::ErroEntrada after its message.
int LeCartoes(const QString& arquivo, std::vector<Cartao>& cartoes);

// The restriction filter of the game, or null when there is nothing to filter (no restriction
// switched on, no key in any group, no exclusion).
std::unique_ptr<Filtro> FiltroDoJogo(const Jogo& jogo, const std::vector<Cartao>& exclusao);

// "Nome: valor" on standard error for each counter named.
void ImprimeContadores(const Contadores& contadores, const QStringList& nomes);

} // namespace JogoCli
