#pragma once

#include <QString>
#include <QStringList>

class Documento;

// What the commands on a card file share: the file argument, --nao-ordenada, and the file read into
// the card list of a document, whose commands then run as the window runs them.
namespace VolantesCli {

// Takes --nao-ordenada out of args; any other option left is wrong usage, and exactly one file must
// remain. Cli::Ok with *arquivo set, or the status to end with after the usage message.
int LeArgumentos(const QString& comando, QStringList& args, QString* arquivo, bool* ordenada);

// The card list becomes the file's cards: sorted and each card once, as "Abrir..." reads a card file,
// or, not `ordenada`, in the file's order with its repeats, as the list is after a minimum-bet run (a
// card's number is then its line). Cli::Ok, or Cli::ErroEntrada after a message naming the file.
int Abre(const QString& arquivo, bool ordenada, Documento& documento);

} // namespace VolantesCli
