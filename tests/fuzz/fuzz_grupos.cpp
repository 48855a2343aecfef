// Any bytes as a groups file (".grc"), through the program's own reader: only the groups and keys the
// file holds are made, whatever counts it declares; choosing keys applies the editor's clamps without
// overflow; saving and reading settle on one save; the filter agrees with the plain procedure on the
// keys read.
#include "FuzzComum.h"

#include "core/ProfileFile.h"
#include "keys/ArquivoDeChaves.h"
#include "keys/GruposDeChaves.h"

#include <algorithm>
#include <cstdlib>

namespace {

QByteArray Salva(const std::vector<Grupo>& grupos) {
    ProfileFile p;
    SalvaGrupos(p, grupos);
    return p.toBytes();
}

// The save of the groups read from a save.
QByteArray SalvaRelido(const QByteArray& salvo) {
    ProfileFile p;
    p.fromBytes(salvo);
    GruposDeChaves grupos;
    AbreGrupos(p, grupos);
    return Salva(grupos.grupos());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzComum::Bytes(data, size);
    ProfileFile perfil;
    perfil.fromBytes(bytes);
    GruposDeChaves grupos;
    QString aviso;
    AbreGrupos(perfil, grupos, &aviso);
    const int secoes = int(perfil.sections().size());
    size_t chaves = 0;
    for (const Grupo& g : grupos.grupos()) chaves += g.chaves.size();
    if (int(grupos.grupos().size()) > std::max(secoes, 1) || int(chaves) > secoes) std::abort();

    // Showing the chosen key applies the key editor's clamps, which settle only on a second pass when
    // a key's maximum score lies below its minimum; from there on a save reads back to the same save.
    const QByteArray salvo = SalvaRelido(Salva(grupos.grupos()));
    if (SalvaRelido(salvo) != salvo) std::abort();

    FuzzComum::ComparaFiltro(Restricoes::Valores{}, grupos.grupos(), bytes);

    // The editor on what was read: the first groups and keys chosen in turn, a weight stepped.
    for (int i = 0; i < int(grupos.grupos().size()) && i < 4; ++i) {
        grupos.SelecionaGrupo(i);
        grupos.SetMaximoMargens(grupos.grupoAtual()->maximoMargens());
        for (int j = 0; j < int(grupos.grupoAtual()->chaves.size()) && j < 4; ++j) {
            grupos.SelecionaChave(j);
            grupos.IncrementaPeso(j % 14, j % 3);
        }
    }
    return 0;
}
