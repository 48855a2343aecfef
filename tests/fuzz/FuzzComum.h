#pragma once

#include "game/Restricoes.h"
#include "keys/Grupo.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

// What several fuzz programs share: the input as bytes, and the restriction filter run on what a
// reader produced, bet by bet against the plain procedure of the tests.
namespace FuzzComum {

// Replaying seeds and findings in the ordinary test suite runs every check on every input; under the
// fuzzer the costliest ones run on a share of the inputs.
#ifdef PALPITRON_FUZZ_REPETE
inline constexpr bool TodasAsVerificacoes = true;
#else
inline constexpr bool TodasAsVerificacoes = false;
#endif

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A file of that name in a folder of the program's own, made once and removed at the end; in memory
// where the system has a memory file system, since every save syncs its file and folder, which on a
// disk costs more than the rest of a run.
QString Arquivo(const QString& nome);

// Builds the filter from settings and groups read from a file and checks a few bets chosen from the
// input against the plain procedure; any difference aborts. Games with many keys are left out: their
// tables cost time in proportion to the keys, and the sums per key are the same with a few.
void ComparaFiltro(const Restricoes::Valores& restricoes, const std::vector<Grupo>& grupos,
                   const QByteArray& entrada);

} // namespace FuzzComum
