#pragma once

#include "Cli.h"
#include "core/Cartao.h"
#include "InterlocutorCli.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Contadores;
class Documento;

// What the commands on a game file share: the document they drive, as the window drives it, and how
// its answers, progress and outcome reach standard error and the exit status.
namespace JogoCli {

// What the commands on a game file take: the settings overrides, --saida, --exclusao and the file
// arguments.
struct Opcoes {
    Cli::Ajustes ajustes;
    QString saida;
    QString exclusao;
    QStringList arquivos;
};

// Reads the options of `comando`, which takes exactly `arquivos` file arguments (`falta` says which
// when they are missing). Cli::Ok, or the status to end with after the message.
int LeOpcoes(const QString& comando, const QStringList& argumentos, int arquivos, const QString& falta,
             Opcoes* opcoes);

// The document with the settings of the options, the exclusion list of --exclusao and the game file,
// whose card file is not opened. Cli::Ok, or the status to end with after the message.
int Abre(Documento& documento, const InterlocutorCli& interlocutor, const Opcoes& opcoes,
         const QString& arquivoJogo);
// Opens a game file alone (no settings, no exclusion list).
int Abre(Documento& documento, const QString& arquivoJogo);

// Starts one of the document's long commands with `inicia` (true when it started) and waits for its
// end, with a progress line on a terminal; Ctrl+C stops it. False when it did not start.
bool Acompanha(Documento& documento, const std::function<bool()>& inicia);
// Runs one of the document's generation commands (GeraVolantes, AplicaRestricoes) to its end.
// Cli::Ok, Cli::Recusado after the program's notice, or Cli::Interrompido.
int Executa(Documento& documento, bool (Documento::*comando)());

// Writes a card list to --saida (standard output when absent). Cli::Ok, Cli::Interrompido after Ctrl+C,
// or Cli::ErroEntrada after a message naming the target.
int EscreveCartoes(const QString& saida, const std::vector<Cartao>& cartoes);

// Reads a card file. Cli::Ok or Cli::ErroEntrada after its message.
int LeCartoes(const QString& arquivo, std::vector<Cartao>& cartoes);

// "Nome: valor" on standard error for each counter named.
void ImprimeContadores(const Contadores& contadores, const QStringList& nomes);

} // namespace JogoCli
