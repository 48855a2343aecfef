/*
 * Holds what the fuzz programs share: one temporary folder for their files, and a check of the
 * restriction filter against PassaTexto on a few bets derived from the input.
 */
#include "FuzzComum.h"

#include "engine/FiltroTexto.h"

#include "core/Cartao.h"
#include "engine/Filtro.h"

#include <QDir>
#include <QHashFunctions>
#include <QTemporaryDir>

#include <cstdlib>

namespace FuzzComum {

QString Arquivo(const QString& nome) {
    // A static made on the first call, so every input reuses one folder, removed when the program
    // exits.
    static const QTemporaryDir pasta(
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/palpitron-fuzz-XXXXXX"));
    return pasta.filePath(nome);
}

void ComparaFiltro(const Restricoes::Valores& restricoes, const std::vector<Grupo>& grupos,
                   const QByteArray& entrada) {
    size_t chaves = 0;
    for (const Grupo& g : grupos) chaves += g.chaves.size();
    if (chaves > 8 || !Filtro::ExistemRestricoes(restricoes, grupos, false)) return;
    const Filtro filtro(restricoes, grupos);
    // A linear congruential step seeded by the input's hash, so a replayed input checks the same
    // six bets.
    uint32_t semente = uint32_t(qHash(entrada));
    for (int i = 0; i < 6; ++i) {
        semente = semente * 1664525u + 1013904223u;
        const uint32_t indice = semente % Aposta::Total;
        const Cartao aposta = Aposta::DoIndice(indice);
        if (filtro.Passa(indice) != PassaTexto(aposta.toString(), restricoes, grupos, {})) std::abort();
    }
}

} // namespace FuzzComum
