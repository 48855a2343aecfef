/*
 * Benchmarks saving and opening a fully filled game together with a file of a million cards beside
 * it. PreencheJogo fills the grid, letters, percentages, team names, every restriction switch and
 * 20 groups of 10 keys. MilhaoDeCartoes makes a million distinct cards in ascending order.
 * AbreJogo writes both files once, then reloads them into the same Jogo and ListaCartoes on every
 * pass.
 */
#include "cards/ArquivoCartoes.h"
#include "cards/ListaCartoes.h"
#include "game/ArquivoJogo.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "game/Times.h"
#include "keys/GruposDeChaves.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

namespace {

// A full game: every match marked, letters, restrictions, percentages, names, and 20 groups of 10 keys
// with marks on every match.
void PreencheJogo(Jogo& jogo) {
    Grade& g = jogo.grade();
    g.MarcarTodos();
    // The letter argument cycles 2, 3, …, 7, 1, 2 over matches 1..14, and the last argument cycles
    // 1, 2, 0.
    for (int n = 1; n <= 14; ++n) g.SoltaLetra(Grade::Letra(1 + n % 7), n, n % 3);
    Restricoes& r = jogo.restricoes();
    for (int n = 1; n <= 14; ++n) {
        // Each match gets 50, 30 and 20, which sum to 100.
        r.Percentual1_1Change(n, 0, QStringLiteral("50"));
        r.Percentual1_1Change(n, 1, QStringLiteral("30"));
        r.Percentual1_1Change(n, 2, QStringLiteral("20"));
        jogo.times().DefineNome(n, 1, QStringLiteral("Mandante %1").arg(n));
        jogo.times().DefineNome(n, 2, QStringLiteral("Visitante %1").arg(n));
    }
    // Turns on every switch Interruptores names.
    for (const QString& nome : Restricoes::Interruptores()) r.UsarQuantidadeClick(nome, true);
    GruposDeChaves& k = jogo.grupos();
    std::mt19937 aleatorio(7);
    for (int grupo = 0; grupo < 20; ++grupo) {
        k.NovoGrupo(true, 0, 2, QStringLiteral("Grupo de teste %1").arg(grupo + 1));
        for (int chave = 0; chave < 10; ++chave) {
            QStringList marcas;
            for (int n = 1; n <= 14; ++n)
                marcas << QStringLiteral("%1_%2=%3")
                              .arg(n)
                              .arg(1 << (aleatorio() % 3))
                              .arg(1 + aleatorio() % 10);
            // Even keys pass true for that flag. Keys 0, 3, 6 and 9 are negative; the rest are
            // positive.
            k.NovaChave(true, 5, 40, 2, 45, chave % 2 == 0,
                        chave % 3 ? Chave::Tipo::Positiva : Chave::Tipo::Negativa,
                        QStringLiteral("Chave %1").arg(chave + 1), marcas.join(u' '));
        }
    }
}

// A million distinct cards of every kind of digit, in ascending order as the list keeps them.
std::vector<Cartao> MilhaoDeCartoes() {
    std::mt19937_64 aleatorio(11);
    std::vector<Cartao> c;
    // Drawing 1.1 million leaves room for duplicates. With 7^14 possible cards, about one
    // duplicate is expected among them.
    c.reserve(1'100'000);
    while (c.size() < 1'100'000) {
        uint64_t bits = 0;
        // Packs fourteen digits 1..7 into three bits each, first match highest. Fourteen 7s give
        // 42 one-bits.
        for (int j = 0; j < 14; ++j) bits = (bits << 3) | (1 + aleatorio() % 7);
        c.push_back(Cartao{bits});
    }
    // Sorting by bits gives the ascending order, and std::unique needs equal cards next to each
    // other.
    std::sort(c.begin(), c.end(), [](Cartao a, Cartao b) { return a.bits < b.bits; });
    c.erase(std::unique(c.begin(), c.end(), [](Cartao a, Cartao b) { return a.bits == b.bits; }), c.end());
    // Cuts the list to exactly a million after duplicates are removed.
    c.resize(1'000'000);
    return c;
}

// "Salvar": the game file and the cards beside it.
void SalvaJogo(benchmark::State& state) {
    Jogo jogo;
    PreencheJogo(jogo);
    const std::vector<Cartao> cartoes = MilhaoDeCartoes();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("jogo.jgo"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArquivoJogo::GravaJogo(jogo, arquivo));
        // The card file's path is derived from the game file's path.
        benchmark::DoNotOptimize(ArquivoCartoes::Grava(ArquivoJogo::ArquivoVolantes(arquivo), cartoes));
    }
}
BENCHMARK(SalvaJogo)->Unit(benchmark::kMillisecond);

// "Abrir...": the new-game reset, the game file, then the cards beside it.
void AbreJogo(benchmark::State& state) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("jogo.jgo"));
    {
        Jogo origem;
        PreencheJogo(origem);
        ArquivoJogo::GravaJogo(origem, arquivo);
        ArquivoCartoes::Grava(ArquivoJogo::ArquivoVolantes(arquivo), MilhaoDeCartoes());
    }
    Jogo jogo;
    ListaCartoes lista;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ArquivoJogo::AbreJogo(jogo, arquivo));
        // Cleared so each pass loads into an empty list.
        lista.limpa();
        ArquivoCartoes::AbreVolantes(lista, ArquivoJogo::ArquivoVolantes(arquivo));
    }
    // Counters report what the last pass loaded.
    state.counters["grupos"] = double(jogo.grupos().grupos().size());
    state.counters["cartoes"] = double(lista.tamanho());
}
BENCHMARK(AbreJogo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
