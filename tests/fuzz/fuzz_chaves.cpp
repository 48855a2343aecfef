// Any bytes as a keys file (".chv"), through the program's own reader: only the keys the file holds
// are made, whatever count it declares; choosing keys applies the editor's clamps without overflow;
// saving and reading settle on one save; the filter agrees with the plain procedure on the keys read.
#include "FuzzComum.h"

#include "core/ProfileFile.h"
#include "keys/ArquivoDeChaves.h"
#include "keys/GruposDeChaves.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

QByteArray Salva(const Grupo& grupo) {
    ProfileFile p;
    SalvaChaves(p, grupo);
    return p.toBytes();
}

// The save of the keys read from a save.
QByteArray SalvaRelido(const QByteArray& salvo) {
    ProfileFile p;
    p.fromBytes(salvo);
    GruposDeChaves grupos;
    AbreChaves(p, grupos);
    return Salva(*grupos.grupoAtual());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzComum::Bytes(data, size);
    ProfileFile perfil;
    perfil.fromBytes(bytes);
    GruposDeChaves grupos;
    QString aviso;
    AbreChaves(perfil, grupos, &aviso);
    if (grupos.grupos().size() != 1 || int(grupos.grupoAtual()->chaves.size()) > perfil.sections().size())
        std::abort();

    // Showing each key applies the key editor's clamps, which settle only on a second pass when a
    // key's maximum score lies below its minimum; from there on a save reads back to the same save.
    const QByteArray salvo = SalvaRelido(Salva(*grupos.grupoAtual()));
    if (SalvaRelido(salvo) != salvo) std::abort();

    FuzzComum::ComparaFiltro(Restricoes::Valores{}, grupos.grupos(), bytes);

    for (int j = 0; j < int(grupos.grupoAtual()->chaves.size()) && j < 4; ++j) {
        grupos.SelecionaChave(j);
        grupos.IncrementaPeso(13 - j % 14, j % 3);
        grupos.SetMaximoAcertos(
            int(std::min<qint64>(qint64(grupos.chaveAtual()->maximoAcertos()) + 1, INT_MAX)));
        grupos.SetMinimoMargem(grupos.chaveAtual()->minimoMargem());
        grupos.SetMaximoMargem(grupos.chaveAtual()->maximoMargem());
    }
    return 0;
}
