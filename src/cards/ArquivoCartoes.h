#pragma once

#include "cards/ListaCartoes.h"
#include "core/Cartao.h"

#include <QByteArray>
#include <QString>

#include <vector>

// Card files (".vol"): one card per line, 14 digits "1".."7", every line ended by CR LF, ASCII (so
// Windows-1252 as well). Reading is strict: a line that is not a card refuses the whole file, with the
// file and the line named; blank lines, LF-only line ends and a UTF-8 byte-order mark are accepted.
// The "Texto 1X2" export writes the same lines with single marks as the column they stand for.
namespace ArquivoCartoes {

// Parses a card file's bytes. False on the first line that is not a card; *linhaRuim (from 1) names it.
bool LeBytes(const QByteArray& bytes, std::vector<Cartao>& saida, int* linhaRuim = nullptr);
// Reads a card file. False with a message naming the file (and the line) when it cannot be used.
bool Le(const QString& caminho, std::vector<Cartao>& saida, QString* erro = nullptr);

QByteArray Bytes(const std::vector<Cartao>& cartoes);
// Per line: 4 → "1", 2 → "X", 1 → "2"; the digits of doubles and triples stay as they are.
QByteArray BytesTexto1X2(const std::vector<Cartao>& cartoes);

// Write through a temporary file renamed over the target; false with a message, the old file whole.
bool Grava(const QString& caminho, const std::vector<Cartao>& cartoes, QString* erro = nullptr);
bool GravaTexto1X2(const QString& caminho, const std::vector<Cartao>& cartoes, QString* erro = nullptr);

enum class Abertura { Aberto, NaoExiste, Recusado };
// AbreVolantes: the list's contents become the file's cards. A missing file changes nothing
// (NaoExiste, no message: a game without cards beside it); a file that cannot be used changes nothing
// and gives its message.
Abertura AbreVolantes(ListaCartoes& lista, const QString& caminho, QString* erro = nullptr);
// "Adicionar Volantes...": the file's cards are added to the list (while sorted, repeated ones are
// dropped). False, and the list unchanged, when the file cannot be used.
bool AdicionaVolantes(ListaCartoes& lista, const QString& caminho, QString* erro = nullptr);

} // namespace ArquivoCartoes
