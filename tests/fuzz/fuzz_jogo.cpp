// Any bytes as a game file, through the program's own loading: the models' rules hold for whatever the
// file says, saving and reading settle on one save, and the restriction filter of the
// game agrees with the plain procedure (hostile numbers neither overflow nor change a verdict).
#include "FuzzComum.h"

#include "core/ProfileFile.h"
#include "game/ArquivoJogo.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "keys/GruposDeChaves.h"

#include <QHashFunctions>

#include <cstdlib>

namespace {

void Confere(bool condicao) {
    if (!condicao) std::abort();
}

QByteArray Salva(const Jogo& jogo) {
    ProfileFile p;
    ArquivoJogo::Escreve(jogo, p, QStringLiteral("fuzz.vol"));
    return p.toBytes();
}

// The save of a game read from a save.
QByteArray SalvaRelido(const QByteArray& salvo) {
    ProfileFile p;
    p.fromBytes(salvo);
    Jogo jogo;
    ArquivoJogo::CarregaJogo(jogo, p);
    return Salva(jogo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = FuzzComum::Bytes(data, size);
    ProfileFile perfil;
    perfil.fromBytes(bytes);
    Jogo jogo;
    QString aviso;
    ArquivoJogo::CarregaJogo(jogo, perfil, {}, &aviso);

    const Grade& g = jogo.grade();
    for (int i = 1; i <= Grade::Letras; ++i)
        Confere(0 <= g.min(i) && g.min(i) <= g.max(i) && g.max(i) <= g.limite(i));
    Confere(0 <= g.minCC() && g.minCC() <= g.maxCC());
    const Restricoes& r = jogo.restricoes();
    for (const char* par : {"1", "X", "2"}) {
        const QString c = QLatin1Char('C') + QLatin1String(par), a = QLatin1Char('A') + QLatin1String(par);
        Confere(0 <= r.valor(c) && r.valor(c) <= r.valor(a) && r.valor(a) <= 14);
    }
    Confere(r.somaMinima() <= r.somaMaxima() && r.somaMaxima() <= 14 * 100);
    for (int n = 1; n <= Restricoes::Jogos; ++n)
        for (int c = 0; c < Restricoes::Colunas; ++c) {
            const QString& t = r.percentual(n, c);
            Confere(t.isEmpty() || Restricoes::PercentualCorrigido(t) == t);
        }

    // Showing the chosen key applies the key editor's clamps, which settle only on a second pass when
    // a key's maximum score lies below its minimum (the key then accepts nothing until corrected); from
    // there on a save reads back to the same save.
    // Reading a save twice costs most of a run, so one input in four, by its hash, takes that check.
    if (FuzzComum::TodasAsVerificacoes || qHash(bytes) % 4 == 0) {
        const QByteArray salvo = SalvaRelido(Salva(jogo));
        Confere(SalvaRelido(salvo) == salvo);
    }

    FuzzComum::ComparaFiltro(r.valores(), jogo.grupos().grupos(), bytes);
    return 0;
}
